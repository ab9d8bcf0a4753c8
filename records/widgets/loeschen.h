#pragma once
// The delete dialog Tloeschen: by Loeschart it deletes a house with every
// file of its own (1), an energy book of the active flat (2), a flat of the
// active house with its energy files (3) or an appointment file (4). Each
// delete command creates it anew; it is shown modally and stays open for
// further deletions until "Abbrechen".
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

// The mode, set by the opener: 1 house, 2 energy book, 3 flat, 4 appointment file.
extern qint32 Loeschart;

class Tloeschen : public QDialog {
  Q_OBJECT

 public:
  explicit Tloeschen(QWidget* parent = nullptr);
  ~Tloeschen() override;

  // The delete commands' way in: Loeschart := `loeschart`, a new dialog
  // under the main window set up for that mode, shown modally and deleted
  // when it closes.
  static void Oeffnen(qint32 loeschart);

  // What the openers set for Loeschart: the files into the list, its red
  // font one point above the list size, the panels' colours, caption and
  // labels, "Löschen !!" red and disabled, then Skalieren.
  void Einrichten();
  // The files of the mode, read anew; nothing is chosen afterwards.
  void Dateien_lesen();
  // In the middle of the primary screen, 50 pixels low; the buttons about
  // the dialog's middle.
  void Skalieren();

  // --- controls -------------------------------------------------------------

  QFrame* Panel2;  // inner surface: the question and the list
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QListWidget* FileListBox1;
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Löschen !!"
  QPushButton* Button2;  // "Abbrechen"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FileListBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 public:
  // However the dialog is closed (Escape, the close box), the main window
  // shows what the deletions left, as after "Abbrechen".
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Haus_loeschen();
  void Energiebuch_loeschen();
  void Wohnung_loeschen();
  void Termindatei_loeschen();

  // The file chosen in the list (a house's booking file in mode 1).
  QString gewaehlt_;
};

// The dialog while one exists, else null.
extern Tloeschen* loeschen;
