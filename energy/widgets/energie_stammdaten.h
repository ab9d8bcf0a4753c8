#pragma once
// The form TE_stamm "Stammdaten Hausenergie": the active flat's energy
// master record, per kind the default price, advance payment, base price
// and VAT, the gas factor and the heating-oil unit. Created once per run,
// shown modally; written only on "Speichern >>".
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TEnergiezahl;

class TE_stamm : public QDialog {
  Q_OBJECT

 public:
  explicit TE_stamm(QWidget* parent = nullptr);
  ~TE_stamm() override;

  // The command's way in: the master data read (the defaults, and a word in
  // the status line, for a flat without any), every field filled, the tab
  // "Strom" open; shown modally, or only refilled when already open.
  void Oeffnen();

  QTabWidget* PageControl1;
  // Prices, advance payments, base prices, VAT and the gas factor, numbered as the record table.
  TEnergiezahl* CurrencyEdit[18];  // [1] to [17]
  QLabel* Label15;                 // heating-oil price caption
  QLabel* Label22;                 // heating-oil unit
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QPushButton* Button4;  // "Energie-Stammdaten aus anderer Wohnung übernehmen."
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Fuellen();
  QList<QLabel*> waehrung_;  // beside prices, advances, base prices and the gas factor
};

extern TE_stamm* E_stamm;
