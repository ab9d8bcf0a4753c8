#pragma once
// The evaluation criteria dialog TForm5: flat scope, month, year or date
// range and an optional criterion of one booking field. "Berechnen >>"
// turns the choice into a period mode and hands it to the result grid or a
// report by Aktion (records/core/auswertungskriterien.h). Created once at
// start; keeps its month choice between openings; shown modally.
#include <QDialog>
#include <array>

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
class TDateEdit;

// The main window's commands that open the dialog.
enum class Auswertungsbefehl {
  Wohnung_berechnen,         // "Aktuelle Wohnung berechnen": Aktion 0, active flat
  Alle_Wohnungen_berechnen,  // "Alle Wohnungen berechnen": Aktion 0, all flats
  Wohnung_drucken,           // "Wohnung berechnen drucken": Aktion 4, active flat
  Alle_Wohnungen_drucken,    // "Alle Wohnungen berechnen drucken": Aktion 4, all flats
  Auswahl_Wohnung_drucken,   // "Auswahl Wohnung berechnen drucken": Aktion 7, active flat
  Auswahl_Objekt_drucken,    // "Auswahl Objekt berechnen drucken": Aktion 8, all flats
};

class TForm5 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* parent = nullptr);
  ~TForm5() override;

  // The commands' way in: the data screen away, Aktion and the scope of
  // `befehl` set, the active house's bookings scanned for the presets
  // (largest year, first and last date, the Rubrik values), colours and
  // captions set, then shown modally. "Berechnen >>" hands over what was
  // chosen; every other way out brings the data screen back.
  void Oeffnen(Auswertungsbefehl befehl);

  // --- controls -------------------------------------------------------------

  QFrame* Panel3;  // scope
  QRadioButton* RadioButton17;
  QRadioButton* RadioButton18;
  QFrame* Panel2;  // the panel over the button bar, holding the three boxes
  QGroupBox* GroupBox1;
  std::array<QRadioButton*, 14> RadioButton{};  // 1 to 12 the months, 13 "Alle Monate"
  QGroupBox* GroupBox2;
  QRadioButton* RadioButton14;
  QLabel* Label3;
  QSpinBox* RxSpinEdit1;
  QRadioButton* RadioButton15;
  QLabel* Label4;
  TDateEdit* DateEdit1;
  QToolButton* SpeedButton1;
  QLabel* Label5;
  TDateEdit* DateEdit2;
  QToolButton* SpeedButton3;
  QGroupBox* GroupBox3;
  QComboBox* ComboBox1;  // the criterion field
  QListView* ListBox1;   // its values
  QLineEdit* Edit1;      // the criterion text
  QRadioButton* RadioButton16;
  QFrame* Panel1;        // the button bar
  QPushButton* Button1;  // "Berechnen >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void RadioButton14Click();
  void RadioButton15Click();
  void RadioButton16Click();
  void RadioButton17Click();
  void RadioButton18Click();
  void RxSpinEdit1Change();
  void SpeedButton1Click();
  void SpeedButton3Click();
  void ComboBox1Click();
  void ComboBox1Change();
  void ListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // The position of the field list's text among its four entries; -1 for
  // a typed text or none.
  int Feldposition() const;
  void Bereich_beschriften(Auswertungsbefehl befehl);
  bool begrenzt_ = false;
};

extern TForm5* Form5;
