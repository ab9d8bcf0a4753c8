#pragma once
// The appointment dialog TTermi: a new appointment on the tab "Termin
// erfassen", the appointment numbered Satznummer on the tab "Termin
// bearbeiten/löschen" with buttons to step through "Termin.trm". Created
// once at start; shown modally.
#include <QDialog>
#include <QStringList>

#include "records/core/termine.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;
class TDateEdit;
class TTimeEdit;

class TTermi : public QDialog {
  Q_OBJECT

 public:
  explicit TTermi(QWidget* parent = nullptr);
  ~TTermi() override;

  // --- what the openers call ----------------------------------------------

  // The command "Termin erfassen": the entry tab with the places of the
  // file and the captions of the settings, shown modally.
  void Erfassen_oeffnen();
  // The appointment list's way in: appointment `nummer` on the change tab.
  void Bearbeiten_oeffnen(qint32 nummer);

  // The places of "Termin.trm" not listed yet into both place lists.
  void Terminorte_lesen();
  // The six field captions from the options' three appointment captions.
  void Spalten_beschriften();
  // Shows record Satznummer on the change tab and, when the dialog is not
  // open yet, opens it modally.
  void ausgeben();
  // Steps 3 and 4 of ausgeben: record Satznummer from the file into the
  // change tab, the counter and the navigation buttons.
  void Datensatz_zeigen();
  // Centred on the primary screen, 50 pixels low, each half rounded to the
  // nearest pixel (a half to the even one).
  void Mitte_platzieren();

  // --- controls -------------------------------------------------------------

  QFrame* Panel1;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QFrame* Panel3;
  QWidget* TabSheet2;
  QFrame* Panel4;
  QFrame* Panel2;
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QComboBox* ComboBox1;
  QLabel* Label3;
  QLineEdit* Edit3;
  QLabel* Label4;
  TDateEdit* DateEdit1;
  QToolButton* SpeedButton1;
  QLabel* Label5;
  TTimeEdit* MaskEdit2;
  QToolButton* SpeedButton2;
  QLabel* Label6;
  QSpinBox* RxSpinEdit1;
  QLabel* Label7;

  QLabel* Label12;
  QLineEdit* Edit4;
  QLabel* Label13;
  QComboBox* ComboBox2;
  QLabel* Label14;
  QLineEdit* Edit6;
  QLabel* Label8;
  TDateEdit* DateEdit2;
  QToolButton* SpeedButton4;
  QLabel* Label10;
  TTimeEdit* MaskEdit4;
  QToolButton* SpeedButton5;
  QLabel* Label11;
  QSpinBox* RxSpinEdit2;
  QLabel* Label9;
  QPushButton* Button4;  // "Datensatz löschen"
  QGroupBox* GroupBox1;
  QLabel* Label18;
  QLabel* Label15;  // number of the record shown
  QLabel* Label16;
  QLabel* Label17;  // record count
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QPushButton* Button10;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void PageControl1MouseDown();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton4Click();
  void SpeedButton5Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Knopfregel();
  // The change tab's fields emptied (nothing of the file is shown any more).
  void Bearbeiten_leeren();
  // The inputs of the active tab into Terminpuffer; false (after the
  // message) when they cannot be stored.
  bool Eingaben_uebernehmen();
  void Eingaben_leeren();
  // After a refused change or removal: the file as it is now, and why.
  void Veraltet_melden();

  QStringList orte_;
  // Number of the record the change tab shows; Satznummer may be moved by
  // other windows meanwhile.
  qint32 nummer_ = 0;
  // The record the change tab shows as it was read: a change or removal
  // goes ahead only while the file still holds it at that number.
  TerminSatz gezeigt_;
  bool satz_gezeigt_ = false;
};

extern TTermi* Termi;
