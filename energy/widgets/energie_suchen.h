#pragma once
// The energy search TE_such "Daten suchen.": by month name or comment, exact
// or by part, optionally within a range of years; "Suchen >>" lists the
// hits in the energy list. Created once per run, shown modally.
#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TE_such : public QDialog {
  Q_OBJECT

 public:
  explicit TE_such(QWidget* parent = nullptr);
  ~TE_such() override;

  // The list chooser's mode 4, after the chosen book was scanned: the
  // dialog preset for the book's kind and years, shown modally.
  void Oeffnen();

  QFrame* Panel2;
  QGroupBox* GroupBox2;        // "Energieart > ..."
  QRadioButton* RadioButton1;  // "Monat"
  QRadioButton* RadioButton2;  // "Bemerkung"
  QLabel* Label1;
  QLineEdit* Edit1;
  QCheckBox* CheckBox1;  // "Exakte suche."
  QCheckBox* CheckBox2;  // "Jahr"
  QSpinBox* RxSpinEdit1;
  QSpinBox* RxSpinEdit2;
  QLabel* Label2;
  QLabel* Label3;
  QGroupBox* GroupBox1;   // "Monat" / "Bemerkung"
  QListWidget* ListBox1;  // months
  QListWidget* ListBox2;  // the book's comments
  QFrame* Panel1;
  QPushButton* Button1;  // "Suchen >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void RadioButton1Click();
  void RadioButton2Click();
  void CheckBox2Click();
  void ListBoxClick(QListWidgetItem* eintrag);
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Suchfeld_freigeben(bool monat);
  void Knoepfe_legen();
};

extern TE_such* E_such;
