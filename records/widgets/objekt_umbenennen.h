#pragma once
// The dialog TForm23 "Medorin umbenennen": another house than the active one
// gets a new name, and every file of it with it. Created anew for each
// call; shown modally.
#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class TForm23 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm23(QWidget* parent = nullptr);

  // The command "Objekt umbenennen": a new dialog under the main window,
  // centred 45 pixels low, shown modally and dropped when it closes.
  static void Oeffnen();
  // The list, colours and fonts as the command leaves them before it shows
  // the dialog; "Umbenennen" disabled.
  void Vorbereiten();

  QFrame* Panel1;             // inner surface
  QPlainTextEdit* Memo1;      // what to do, step by step
  QListWidget* FileListBox1;  // "<house>.kvd"
  QLabel* Label3;             // "Alter Objektname"
  QLineEdit* Edit2;           // the old name, read only
  QLabel* Label1;             // "Neuer Objektname"
  QLineEdit* Edit1;           // the new name
  QLabel* Label2;             // "Bitte ohne Dateiendung *.kvd eingeben."
  QFrame* Panel2;             // button bar
  QPushButton* Button1;       // "Umbenennen"
  QPushButton* Button2;       // "Beenden"

 public Q_SLOTS:
  void FormCreate();
  void FileListBox1Click();
  void Edit1KeyUp();
  void Button1Click();
  void Button2Click();

 public:
  // True when the key is dropped.
  bool Edit1KeyPress(const QKeyEvent* taste);

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
  void Anleitung_einpassen();

  // Set while the chosen house is the active one.
  bool verweigert_ = false;
};
