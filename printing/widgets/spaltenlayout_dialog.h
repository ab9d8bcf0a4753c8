#pragma once
// The column layout dialog Ta_druck: the 14 columns of the account, object
// or house-energy layout (name and print step each), the orientation, and
// the save, the defaults and the way to the print settings. Created once at
// start; shown beside the main window without a modal wait. While it
// exists, the print settings' "Ausdrucke konfigurieren" opens it
// (Spaltenlayout_oeffnen).
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The main window's print settings command, which "Druckereinstellung
// aufrufen" runs; installed at start.
void Druckeinstellung_aufrufen_setzen(std::function<void()> befehl);

class Ta_druck : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Zeilen = 14;

  explicit Ta_druck(QWidget* parent = nullptr);
  ~Ta_druck() override;

  // The print settings dialog's way in ("Ausdrucke konfigurieren"): the
  // account layout read and shown.
  void Konto_oeffnen();
  // A kind read (its defaults created when its file is missing) and shown
  // in the rows, with the caption and radio buttons of that kind.
  void Laden(qint32 art);

  // Row i, 1 to 14.
  QLineEdit* N(int i) const { return nummern_[size_t(i)]; }
  QComboBox* C(int i) const { return spalten_[size_t(i)]; }
  QSpinBox* k(int i) const { return positionen_[size_t(i)]; }

  QFrame* Panel1;  // the rows
  QFrame* Panel3;  // orientation
  QFrame* Panel4;  // kind
  QFrame* Panel2;  // the button bar
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label2;
  QPushButton* Button5;        // "Druckereinstellung aufrufen"
  QRadioButton* RadioButton1;  // "Druckrichtung Hoch"
  QRadioButton* RadioButton2;  // "Druckrichtung Quer"
  QRadioButton* RadioButton3;  // account
  QRadioButton* RadioButton4;  // object
  QRadioButton* RadioButton5;  // house energy
  QPushButton* Button1;        // "Speichern"
  QPushButton* Button2;        // "Beenden"
  QPushButton* Button3;        // "Hilfe"
  QPushButton* Button4;        // "Grundeinst."

 public Q_SLOTS:
  void FormCreate();
  void RadioButton1Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // Escape closes nothing: the dialog is left with "Beenden" only.
  void reject() override {}

 private:
  void Farben_setzen();
  // Rows 1 to 14 from Spaltenlayout, each offering the choices of `art`.
  void Zeilen_fuellen(qint32 art);
  // The orientation buttons as Spaltenlayout holds it; neither for a value
  // that names no orientation.
  void Richtung_zeigen();
  // The kind of the checked kind button; 0 for none.
  qint32 Gewaehlte_art() const;

  std::array<QLineEdit*, Zeilen + 1> nummern_{};
  std::array<QComboBox*, Zeilen + 1> spalten_{};
  std::array<QSpinBox*, Zeilen + 1> positionen_{};
};

extern Ta_druck* a_druck;
