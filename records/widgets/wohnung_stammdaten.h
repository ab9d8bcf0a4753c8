#pragma once
// The flat dialog Tmieter "Stammdaten Bewohner/Wohnung ": a new flat of the
// active house on the page "Neue Wohnung erfassen", the active flat's
// master data on "Stammdaten Wohnung" and its resident's on "Stammdaten
// Bewohner". Created once at start; shown modally.
#include <QDialog>
#include <QString>

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TCurrencyEdit;
class TDateEdit;
class WohnungsSatz;

// Which kind of page was shown last, for the help: 1 the new flat (context
// 500), 2 the master data (context 2300).
extern qint32 Mieterseite;

class Tmieter : public QDialog {
  Q_OBJECT

 public:
  explicit Tmieter(QWidget* parent = nullptr);
  ~Tmieter() override;

  // --- what the openers call ----------------------------------------------

  // The command "Neue Wohnung anlegen": the new-flat page with the name
  // input emptied, the house's address proposed for the resident's empty
  // address fields, "Speichern >>" disabled; shown modally.
  void Neu_oeffnen();
  // The commands "Stammdaten Wohnung" and "Wohnung/Bewohner bearbeiten":
  // the active flat's record on the page "Stammdaten Wohnung", shown
  // modally; when the dialog is open already (a chooser opened from it
  // took data over) it is refilled and stays open.
  void Stammdaten_oeffnen();

  // --- controls -------------------------------------------------------------

  QFrame* Panel1;
  QTabWidget* PageControl1;

  QWidget* TabSheet1;  // the new flat
  QFrame* Panel3;
  QLabel* Label4;  // <unit> + " erfassen"
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  QLabel* Label1;  // "Objekt"
  QLabel* Label3;  // the house
  QLabel* Label2;  // "Name"
  QLabel* Label9;  // "Dateiname"
  QLineEdit* Edit1;
  QPushButton* Button4;

  QWidget* TabShee2;  // "Stammdaten Wohnung"
  QFrame* Panel4;
  QLabel* Label28;
  QLineEdit* Edit13;
  QLabel* Label11;
  TCurrencyEdit* CurrencyEdit3;  // rent
  QLabel* Label25;
  QLabel* Label12;
  TCurrencyEdit* CurrencyEdit4;  // service charges
  QLabel* Label26;
  QLabel* Label13;
  TCurrencyEdit* CurrencyEdit5;  // deposit
  QLabel* Label27;
  QLabel* Label14;
  TCurrencyEdit* CurrencyEdit1;  // rooms
  QLabel* Label15;
  TCurrencyEdit* CurrencyEdit2;  // living area
  QLabel* Label21;               // " m²"
  QLabel* Label16;
  QSpinBox* RxSpinEdit5;  // keys
  QLabel* Label17;
  TDateEdit* DateEdit1;
  QToolButton* SpeedButton5;
  QLabel* Label18;
  TDateEdit* DateEdit2;
  QToolButton* SpeedButton7;
  QLabel* Label19;
  QLineEdit* Edit14;  // floor

  QWidget* TabSheet2;  // "Stammdaten Bewohner"
  QFrame* Panel5;
  QLabel* Label29;
  QLineEdit* Edit12;
  QLabel* Label20;
  QLineEdit* Edit2;  // number
  QLabel* Label22;
  QLineEdit* Edit3;  // first name
  QLineEdit* Edit4;  // name
  QLabel* Label23;
  QLineEdit* Edit5;  // street
  QLabel* Label24;
  QLineEdit* Edit6;  // postcode
  QLineEdit* Edit7;  // town
  QLabel* Label30;
  QLineEdit* Edit8;  // telephone
  QLineEdit* Edit9;  // fax
  QLabel* Label31;
  QLineEdit* Edit10;  // mobile
  QLineEdit* Edit11;  // e-mail
  QLabel* Label32;
  QDoubleSpinBox* RxSpinEdit1;  // persons
  QPushButton* Button5;

  QFrame* Panel2;
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void SpeedButton1Click();
  void SpeedButton3Click();
  void TabSheet1Show();
  void TabShee2Show();
  void TabSheet2Show();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // Captions by the unit term and the currency text.
  void Beschriften();
  void Farben_setzen(bool aussen);
  void Felder_fuellen(const WohnungsSatz& satz);
  // The page, with its show handler run even when it is the current page already.
  void Seite_zeigen(QWidget* seite);
  // The inputs show the record of the active flat, so "Speichern >>" may
  // write them into its file.
  bool Felder_der_aktiven_Wohnung() const;
  // Edit1KeyPress: false when the key is refused.
  bool Edit1KeyPress(QKeyEvent* taste);
  // The key-release table: where the focus goes once more.
  void Taste_losgelassen(QObject* objekt, int taste);

  // The house and flat whose record the master-data inputs show.
  QString felder_objekt_;
  QString felder_wohnung_;
};

extern Tmieter* mieter;
