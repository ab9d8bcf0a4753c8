#pragma once
// The cost chart selection dialog TDiagr: grouping, whole house or a single
// entry, and the period. "Weiter >>" checks the choice, leaves it in the
// chart state (records/core/kostendiagramm.h) and opens a new chart window
// with it. Created once at start; keeps its month and its entry between
// openings; shown modally.
#include <QDialog>
#include <QPointer>

#include "records/widgets/kostendiagramm_fenster.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class Auswahlliste;
class TDateEdit;

// The list of the dialog: a copy of a booking dialog's pick list.
extern Auswahlliste TDiagr_ListBox1;

class TDiagr : public QDialog {
  Q_OBJECT

 public:
  explicit TDiagr(QWidget* parent = nullptr);
  ~TDiagr() override;

  // The chart command's way in: the active house's bookings scanned for
  // the pick lists and the presets, grouping 1 and the whole house, the
  // month and year period with the smallest booking year, colours and
  // captions set, then shown modally.
  void Oeffnen();

  // The chart window "Weiter >>" opened last; null before.
  TForm17* Letztes_Diagramm() const { return letztes_.data(); }

  // --- controls -------------------------------------------------------------

  QFrame* Panel2;  // the panel over the button bar
  QGroupBox* GroupBox4;
  QRadioButton* RadioButton6;
  QRadioButton* RadioButton7;
  QGroupBox* GroupBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QGroupBox* GroupBox2;
  QRadioButton* RadioButton8;
  QComboBox* ComboBox1;  // the month names and an empty entry
  QSpinBox* RxSpinEdit3;
  QRadioButton* RadioButton9;
  QSpinBox* RxSpinEdit1;
  QLabel* Label2;
  QSpinBox* RxSpinEdit2;
  QRadioButton* RadioButton10;
  TDateEdit* DateEdit1;
  QToolButton* SpeedButton1;
  QLabel* Label1;
  TDateEdit* DateEdit2;
  QToolButton* SpeedButton2;
  QGroupBox* GroupBox3;
  QListView* ListBox1;
  QLineEdit* Edit1;
  QFrame* Panel1;        // the button bar
  QPushButton* Button1;  // "Weiter >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  void RadioButton10Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Gruppe_waehlen(int gruppe);
  QPointer<TForm17> letztes_;
};

extern TDiagr* Diagr;

// The main window's chart command: the data screen and the title labels
// away, then the dialog opened (or the data screen back without one).
void Kostendiagramm_Befehl();
