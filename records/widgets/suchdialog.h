#pragma once
// The booking search dialog TForm9: one criterion (a text field, the
// amount, the booking date, the due date or the booking year), its value
// and "Suchen >>", which leaves the criterion in records/core/buchungssuche.h
// and shows the hits of the active house in the booking list or those of
// every house in the window of the search over all houses. Created once at
// start; shown modally.
#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TCurrencyEdit;
class TDateEdit;

class TForm9 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm9(QWidget* parent = nullptr);
  ~TForm9() override;

  // The commands "Daten im aktuellen Objekt suchen" (`suchart` 1) and
  // "Daten in allen Objekten suchen" (2): Suchart, Suchdialog_offen, the
  // pick lists and the year preset from the bookings read, the captions,
  // colours and presets, then the dialog modally. Afterwards Suchdialog_offen
  // is 0 and, for all houses, the house active before is active again.
  void Oeffnen(int suchart);

  QGroupBox* GroupBox1;  // "Auswahlkriterien"
  QGroupBox* GroupBox2;  // the pick lists
  QGroupBox* GroupBox3;  // "Suchkriterien"
  // RadioButton[1] ... RadioButton[12]; [0] is unused.
  std::array<QRadioButton*, 13> RadioButton{};
  QComboBox* ComboBox1;  // booking date
  QComboBox* ComboBox2;  // due date
  QComboBox* ComboBox3;  // amount
  TCurrencyEdit* Edit2;  // amount
  QLabel* Label2;        // currency text
  TDateEdit* DateEdit1;
  TDateEdit* DateEdit2;
  QSpinBox* RxSpinEdit1;  // year
  // ListBox[1] ... ListBox[8]; [0] is unused.
  std::array<QListView*, 9> ListBox{};
  QLabel* Label1;
  QLineEdit* Edit1;      // the search text
  QCheckBox* CheckBox1;  // "Exakte Suche ?"
  QPushButton* Button1;  // "Suchen >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  // The criterion of radio button `n` chosen.
  void RadioButtonClick(int n);
  // An entry of pick list `n` chosen.
  void ListBoxClick(int n);
  void FormCreate();
  // The close box and Escape leave the dialog as "Beenden" does.
  void reject() override;

 private:
  void Eingaben_freigeben(int n);
  void Liste_zeigen(int liste);
  // The checked radio button's number.
  int Kriterium() const;
  QButtonGroup* gruppe_;
};

extern TForm9* Form9;
