#pragma once
// The list chooser TBtnRightDlg2: a small modal list from which the user
// picks one entry and goes on with "Weiter >>". In mode 1 it lists the
// Rubrik values of the active house and opens the booking list of the
// chosen one; in modes 3 to 8 it lists the energy books of the active flat
// and hands the chosen book to the energy book's window or report of the
// mode (records/core/energiefenster.h). Created once at start.
#include <QDialog>

class QFrame;
class QLabel;
class QListView;
class QPushButton;

class TBtnRightDlg2 : public QDialog {
  Q_OBJECT

 public:
  explicit TBtnRightDlg2(QWidget* parent = nullptr);
  ~TBtnRightDlg2() override;

  // The commands' way in, with their mode: 1 "Rubrik bearbeiten", 3
  // "Hausenergiedatei bearbeiten", 4 "Hausenergie suchen", 5
  // "Energiedatei drucken", 6 "Hausenergie gesamt berechnen", 7
  // "Hausenergie Gesamtberechnung nach Jahr und Monaten", 8 "Energiedatei
  // gesamt berechnen drucken". Fills the list (mode 1: the pick lists of
  // the booking dialogs with it), captions and colours the dialog and shows
  // it modally; with an empty list it says so instead and brings the data
  // screen back. The command has put the data screen away before.
  void Oeffnen(qint32 modus);

  // The list of mode Listenwahlart emptied and filled; its number of entries.
  int Liste_fuellen();
  // Caption, the two prompt lines and "Weiter >>" of mode Listenwahlart.
  void Beschriften();
  // Panels and list from the colour record.
  void Farben_setzen();

  QFrame* Panel2;  // labels and list
  QLabel* Label1;
  QLabel* Label2;
  QListView* ListBox1;
  QFrame* Panel1;        // the button bar
  QPushButton* Button1;  // "Weiter >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void ListBox1Click();
  void ListBox1DblClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  // Runs mode `modus` on the chosen entry once the dialog has closed.
  void Modus_ausfuehren(qint32 modus, const QString& eintrag);
  QString Eintrag(int zeile) const;
};

extern TBtnRightDlg2* BtnRightDlg2;
