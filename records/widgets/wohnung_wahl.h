#pragma once
// The flat chooser TWWechseln "Wohnung auswählen": lists the flats of the
// active house; "Wechseln >>" makes the chosen one active (mode 1), copies
// its energy master data (mode 2) or its resident data (mode 3) onto the
// active flat. Created anew for every call and shown modally.
#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The chooser's mode (1, 2 or 3), set when it opens.
extern qint32 Wechselart;

class TWWechseln : public QDialog {
  Q_OBJECT

 public:
  explicit TWWechseln(QWidget* parent = nullptr);

  // A new chooser in mode `wechselart` under the main window: the flats of
  // the active house, the captions of the mode and the unit term, the
  // colours; shown modally, deleted when it closes.
  static void Oeffnen(qint32 wechselart);

  // The flats of the active house, sorted, into ListBox1; "Wechseln >>"
  // waits for a choice.
  void Liste_fuellen();
  // Caption, house and last label of mode Wechselart.
  void Beschriften();
  // Panels and list from the colour record.
  void Farben_setzen();

  QFrame* Panel2;  // inner surface: labels and list
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;  // the house
  QLabel* Label4;
  QListWidget* ListBox1;
  QFrame* Panel1;        // the button bar
  QPushButton* Button1;  // "Wechseln >>"
  QPushButton* Button2;  // "Abbrechen"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void ListBox1Click();
  void ListBox1DblClick();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
};
