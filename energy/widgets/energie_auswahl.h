#pragma once
// The dialog TE_ausw "Hausenergiedaten berechnen": the kind of the active
// flat's book and a period (a year, a range of years, a month, a range of
// months) before a book is computed on screen or printed. Created once per
// run, shown modally by the commands; "Berechnen >>" leaves the period in
// the state of energy/core/energieberechnung.h and starts what Aktion names.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "energy/widgets/zeitraumfelder.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Aktion 9: the self-configured energy report, installed by whoever builds it.
extern std::function<void()> Auswahl_Energiedruck;

class TE_ausw : public QDialog, public Zeitraumfelder {
  Q_OBJECT

 public:
  explicit TE_ausw(QWidget* parent = nullptr);
  ~TE_ausw() override;

  // The commands' way in: the kind list filled with `arten` (the first one
  // chosen), Aktion := `aktion`, the presets; shown modally.
  void Oeffnen(const QStringList& arten, qint32 aktion);

  QComboBox* ComboBox1;  // kind
  // GroupBox1 to RxSpinEdit3: the month and year boxes of Zeitraumfelder.
  QFrame* Panel5;        // inner surface
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Berechnen >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void ComboBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void CheckBox5Click();
  void ButtonCheck();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void reject() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Sets a box as a click would, running its rule.
  void ankreuzen(QCheckBox* box, bool an);
};

extern TE_ausw* E_Auswahl;

// The period dialog's commands: the kinds of the active flat's books into
// its kind list and the dialog shown for `aktion` (0 compute on screen,
// 2 print the calculation, 9 the self-configured report); with no book the
// no-data message and the data screen back.
void Energiezeitraum_waehlen(qint32 aktion);
