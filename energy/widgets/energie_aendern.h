#pragma once
// The form Te_aendern "Daten ändern": one record of the current energy book
// (Energiedateiname) with a navigator through the book; the shown record is
// changed in place or deleted. Created once per run, shown modally.
#include <QDialog>

#include "energy/core/energiebuch.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class TEnergiezahl;

class Te_aendern : public QDialog {
  Q_OBJECT

 public:
  explicit Te_aendern(QWidget* parent = nullptr);
  ~Te_aendern() override;

  // The energy list's way in: record `satznummer` (1-based) of the scanned
  // current book shown, the dialog shown modally.
  void Oeffnen(qint32 satznummer);
  // Shows record Satznummer (clamped to the book); with `zeigen` the dialog
  // is shown modally afterwards. False when the book has no such record.
  bool ausgeben(bool zeigen);

  QLineEdit* Edit1;  // kind, read-only
  QLabel* Label2;
  QLineEdit* Edit2;  // month
  QLabel* Label3;
  QSpinBox* RxSpinEdit1;
  QLabel* Label4;
  TEnergiezahl* CurrencyEdit3;  // meter reading
  QLabel* Label5;
  QLabel* Label12;
  TEnergiezahl* CurrencyEdit1;  // price
  QLabel* Label6;
  QLabel* Label10;
  TEnergiezahl* CurrencyEdit2;  // advance payment
  QLabel* Label7;
  QLabel* Label11;
  TEnergiezahl* CurrencyEdit4;  // base price
  QLabel* Label16;
  QLabel* Label17;
  TEnergiezahl* CurrencyEdit6;  // credit
  QLabel* Label9;
  QLabel* Label21;
  TEnergiezahl* CurrencyEdit7;  // gas factor
  QLabel* Label20;
  QLineEdit* Edit3;  // comment
  QLabel* Label8;
  TEnergiezahl* CurrencyEdit5;  // initial reading
  QLabel* Label18;
  QLabel* Label19;
  QPushButton* Button9;  // "Einschalten"
  QGroupBox* GroupBox1;  // "Datensatz wählen"
  QLabel* Label1;
  QLabel* Label13;  // shown number
  QLabel* Label14;
  QLabel* Label15;       // record count
  QPushButton* Button8;  // "<<"
  QPushButton* Button7;  // "<"
  QPushButton* Button6;  // ">"
  QPushButton* Button5;  // ">>"
  QGroupBox* GroupBox3;
  QListWidget* ListBox1;  // months
  QFrame* Panel2;
  QFrame* Panel1;
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Löschen !!"
  QPushButton* Button3;  // "Abbrechen"
  QPushButton* Button4;  // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void ListBox1Click();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Knoepfe_setzen();
  void Veraltet();
  Energiedatensatz gezeigt_;  // the shown record as read from the book
};

extern Te_aendern* E_aendern;
