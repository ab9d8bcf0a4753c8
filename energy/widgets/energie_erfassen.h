#pragma once
// The form TE_energie "Dateneingabe": new monthly records of the active
// flat's energy books, one kind at a time; each save inserts one record in
// year and month order and proposes the month after the book's last one.
// Created once per run, shown modally.
#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class Formtasten;
class TEnergiezahl;

class TE_energie : public QDialog {
  Q_OBJECT

 public:
  explicit TE_energie(QWidget* parent = nullptr);
  ~TE_energie() override;

  // The command's way in: the kind words of the flat's books into the kind
  // list, the first chosen (ComboBox1Click), the initial-reading entry off;
  // centred and shown modally.
  void Oeffnen(const QStringList& arten);

  QComboBox* ComboBox1;  // kind
  QLabel* Label1;
  QLineEdit* Edit2;  // month
  QLabel* Label2;
  QSpinBox* RxSpinEdit1;  // year
  QLabel* Label3;
  TEnergiezahl* CurrencyEdit3;  // meter reading
  QLabel* Label4;
  QLabel* Label11;              // meter unit
  TEnergiezahl* CurrencyEdit1;  // price
  QLabel* Label5;
  QLabel* Label8;
  TEnergiezahl* CurrencyEdit2;  // advance payment
  QLabel* Label6;
  QLabel* Label10;
  TEnergiezahl* CurrencyEdit4;  // base price
  QLabel* Label12;
  QLabel* Label13;
  TEnergiezahl* CurrencyEdit6;  // credit or back-payment
  QLabel* Label9;
  QLabel* Label16;
  TEnergiezahl* CurrencyEdit7;  // gas factor, display only
  QLabel* Label17;
  QLineEdit* Edit3;  // comment
  QLabel* Label7;
  TEnergiezahl* CurrencyEdit5;  // initial reading
  QLabel* Label14;
  QLabel* Label15;
  QPushButton* Button4;  // "Einschalten"
  QGroupBox* GroupBox1;
  QListWidget* ListBox1;  // months
  QListWidget* ListBox2;  // comments
  QFrame* Panel2;         // inner surface
  QFrame* Panel1;         // button bar
  QPushButton* Button1;   // "Speichern >>"
  QPushButton* Button2;   // "Beenden"
  QPushButton* Button3;   // "Hilfe"

  // The initial-reading switch ("Einschalten" answered with Yes).
  bool Anfangsstand_ein = false;

 public Q_SLOTS:
  void ComboBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void ListBox1Click();
  void ListBox2Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Monatsliste_zeigen();
  void Bemerkungsliste_zeigen();
  void Bemerkungen_fuellen();
  void Anfangsstand_aus();
  Formtasten* tasten_;
};

extern TE_energie* E_energie;
