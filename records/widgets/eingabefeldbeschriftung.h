#pragma once
// The field caption editor TForm3: the captions of the booking input fields
// and the unit term (slots 1 to 13 of "Beschriftung.men"), each line the
// caption in use beside an input for the new one. Created once at start;
// shown modally.
#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  // The field caption command: the caption file read (a missing one is
  // created, and the command ends with its message), the lines filled from
  // the captions, shown modally. Returns false when the dialog was not shown.
  bool Oeffnen();

  // --- controls -------------------------------------------------------------

  QGroupBox* GroupBox2;
  QLabel* Label14;  // "Jetzige Beschriftung"
  QLabel* Label13;  // "Neue Beschriftung"
  QLabel* Label1;
  QComboBox* ComboBox1;  // unit term
  QLabel* Label2;
  QLineEdit* Edit2;
  QLabel* Label3;
  QLineEdit* Edit3;
  QLabel* Label4;
  QLineEdit* Edit4;
  QLabel* Label15;
  QLineEdit* Edit13;
  QLabel* Label5;
  QLineEdit* Edit5;
  QLabel* Label6;
  QLineEdit* Edit6;
  QLabel* Label7;
  QLineEdit* Edit7;
  QLabel* Label8;
  QLineEdit* Edit8;
  QLabel* Label9;
  QLineEdit* Edit9;
  QLabel* Label10;
  QLineEdit* Edit10;
  QLabel* Label11;
  QLineEdit* Edit11;
  QLabel* Label12;
  QLineEdit* Edit12;
  QLabel* Label16;       // "Für Ausgaben"
  QLabel* Label17;       // "Für Einnahmen"
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Grundeinstellung"
  QPushButton* Button4;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void ComboBox1Change();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  // One line: the caption in use, its input and its slot.
  struct Zeile {
    QLabel* beschriftung;
    QWidget* eingabe;
    int slot;
    QString grundeinstellung;
  };
  QString Eingabetext(const Zeile& z) const;
  void Eingabe_setzen(const Zeile& z, const QString& text);
  // The unit terms the list offers, added when missing, in sorted order.
  void Einheiten_ergaenzen();
  // The inputs into their slots and the caption file written.
  bool Eingaben_speichern();
  // The live preview: the focused input's text into the caption of its line.
  void Vorschau();

  QList<Zeile> zeilen_;  // in the order of the lines, top to bottom
};

extern TForm3* Form3;
