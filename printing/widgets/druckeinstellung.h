#pragma once
// The print settings dialog TForm15 "Druckereinstellung": one entry of
// "Drucker.drk" at a time, chosen by the report buttons; every switch
// stores the entry shown before. Created once at start; shown modally.
#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

// The entry the fields show and the write-back stores into: 4 to 14 name
// entry Druckauswahl - 4, 15 names entry 3, any other value none. Kept
// between openings; 0 at start.
extern qint32 Druckauswahl;

// The entry of "Drucker.drk" that Druckauswahl names, -1 for none.
int Druckauswahl_Eintrag(qint32 auswahl);

// "Ausdrucke konfigurieren": opens the column layout dialog on the account
// layout once this dialog has closed. Empty until that dialog exists.
extern std::function<void()> Spaltenlayout_oeffnen;

class TForm15 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm15(QWidget* parent = nullptr);
  ~TForm15() override;

  // The print options command, after the data screen went away: the file
  // read again, entry 3 stored as it is, entry 2 shown, modally.
  void Oeffnen();

  // The write-back: the six fields into the entry Druckauswahl names, then
  // "Drucker.drk" written. All five numbers are checked first: one that is
  // no whole number is named in a message and nothing is stored. False then,
  // and when the file could not be written (the record in memory is then as
  // before).
  bool Button_was();

  // --- controls -------------------------------------------------------------

  QFrame* Panel7;  // the inner surface
  QFrame* Panel1;  // the five label panels
  QFrame* Panel2;
  QFrame* Panel3;
  QFrame* Panel4;
  QFrame* Panel5;
  QFrame* Panel6;  // the report buttons
  QFrame* Panel8;  // the button bar
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QSpinBox* RxSpinEdit1;  // "Zeichengröße"
  QSpinBox* RxSpinEdit2;  // "Linienstärke"
  QSpinBox* RxSpinEdit3;  // "Anzahl Zeilen"
  QSpinBox* RxSpinEdit4;  // "Zeilenabstand"
  QSpinBox* RxSpinEdit5;  // "Linker Rand"
  QComboBox* ComboBox1;   // the font

  QPushButton* Button5;   // "Wohnung berechnen"
  QPushButton* Button6;   // "A. Wohnungen berechnen"
  QPushButton* Button8;   // "Energie berechnen"
  QPushButton* Button4;   // "Energie Gesamt berechnen"
  QPushButton* Button7;   // "Energiedatendatei drucken"
  QPushButton* Button9;   // "Datensatz"
  QPushButton* Button15;  // "Termine drucken"
  QPushButton* Button10;  // "Auswahl Konto drucken"
  QPushButton* Button12;  // "Auswahl Objekt drucken"
  QPushButton* Button13;  // "Auswahl Hausenergie drucken"
  QPushButton* Button11;  // "Ausdrucke konfigurieren"

  QPushButton* Button1;   // "Speichern >>"
  QPushButton* Button14;  // "Beenden"
  QPushButton* Button2;   // "Grundeinstellung"
  QPushButton* Button3;   // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();
  void Button15Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // One report button: the shown entry stored, then entry `eintrag` shown
  // under `titel` with Druckauswahl `auswahl`. Nothing changes when the
  // store fails.
  void Bericht_waehlen(int eintrag, const QString& titel, qint32 auswahl);
  // The six fields from entry `eintrag` as stored.
  void Eintrag_zeigen(int eintrag);
  // The two-character rule of font size and line width; true when the key
  // is refused.
  bool Zwei_Zeichen_Regel(QSpinBox* feld, const QString& zeichen, bool rueckschritt);

  bool konfigurieren_ = false;
};

extern TForm15* Form15;
