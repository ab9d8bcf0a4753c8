#pragma once
// The settings dialog TEinst: currency, table row height, value added tax,
// the colouring of negative values and the toolbar width on the first page,
// the footer text of the reports on the second, the appointment settings of
// the active house and the three appointment captions on the third. Created
// once at start; shown modally.
#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

// Opens the footer text editor on the footer file named (empty for none);
// installed by whoever builds the editor. Unset, the button only closes the
// settings dialog.
extern std::function<void(const QString& fusszeilendatei)> Fusszeileneditor_oeffnen;

class TEinst : public QDialog {
  Q_OBJECT

 public:
  explicit TEinst(QWidget* parent = nullptr);
  ~TEinst() override;

  // The settings command: every field from the records, shown modally.
  void Oeffnen();
  // Gives every toolbar button of the main window this width, at once.
  std::function<void(int breite)> Knopfbreite_anwenden;

  // The footer files of the data folder into ListBox1.
  void Fusszeilen_lesen();

  // --- controls -------------------------------------------------------------

  QFrame* Panel1;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QFrame* Panel3;
  QFrame* Panel8;  // the toolbar width
  QWidget* TabSheet2;
  QFrame* Panel4;
  QWidget* TabSheet3;
  QFrame* Panel5;
  QFrame* Panel2;
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

  QLabel* Label1;
  QLineEdit* Edit3;
  QPushButton* Button4;  // "€"
  QLabel* Label2;
  QSpinBox* RxSpinEdit1;
  QLabel* Label3;
  QSpinBox* RxSpinEdit2;
  QLabel* Label4;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  QCheckBox* CheckBox4;
  QRadioButton* RadioButton4;
  QSpinBox* RxSpinEdit4;

  QLabel* Label5;
  QLabel* Label6;
  QListWidget* ListBox1;
  QLabel* Label7;
  QLineEdit* Edit1;
  QToolButton* SpeedButton1;
  QPushButton* Button8;

  QLabel* Label8;
  QSpinBox* RxSpinEdit3;
  QLabel* Label9;
  QCheckBox* CheckBox1;
  QLabel* Label10;
  QLineEdit* Edit2;
  QLabel* Label11;
  QLineEdit* Edit4;
  QLabel* Label12;
  QLineEdit* Edit5;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button8Click();
  void ListBox1Click();
  void SpeedButton1Click();
  void RadioButton4Click();
  void RxSpinEdit4Change(int breite);

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // The stored toolbar width, set to the standard when the main window
  // would not take it, into RxSpinEdit4.
  void Knopfbreite_zeigen();
  // Every number field holds a whole number of its range; otherwise the
  // message, the field shown and false.
  bool Zahlen_pruefen();
};

extern TEinst* Einst;
