#pragma once
// The chart selection TE_Dia_ausw "Daten als Diagramm ausgeben": the kind of
// the active flat's book, what the chart shows (eight contents) and the
// period (a month or a month range in one year or over years, one year, a
// range of years). "Berechnen " leaves the choice in the chart state of
// energy/core/energiediagramm.h and opens a new chart window. Created once
// per run, shown modally by the chart command.
#include <QDialog>
#include <QStringList>

#include "energy/widgets/zeitraumfelder.h"

#include "energy/core/energiediagramm.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TE_Dia_ausw : public QDialog, public Zeitraumfelder {
  Q_OBJECT

 public:
  explicit TE_Dia_ausw(QWidget* parent = nullptr);
  ~TE_Dia_ausw() override;

  // The command's way in: the kind list filled with `arten` (the first one
  // chosen), the presets; shown modally.
  void Oeffnen(const QStringList& arten);

  // The choice as the chart window takes it, from the shared chart state
  // and the texts of the period boxes.
  Energiediagrammwahl Wahl() const;

  QFrame* Panel4;  // inner surface
  QComboBox* ComboBox1;
  QGroupBox* GroupBox3;  // "Auswahl"
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  // GroupBox1 to RxSpinEdit3: the month and year boxes of Zeitraumfelder.
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Berechnen "
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void ComboBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void ButtonCheck();
  void RadioButtonClick(qint32 inhalt);
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ankreuzen(QCheckBox* box, bool an);
  QList<QRadioButton*> inhalte_;
};

extern TE_Dia_ausw* E_Dia_ausw;

// The chart command (also "Neues Diagramm zeigen"): the kinds of the
// active flat's books into the kind list and the selection shown; with no
// book the no-data message and the data screen back.
void Energiediagramm_waehlen();
