#pragma once
// The dialog TWechseln "Objekt auswählen": one of the houses of the data
// folder becomes the active house, without an active flat, and the flat
// chooser follows. Created once at start; shown modally.
#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class TWechseln : public QDialog {
  Q_OBJECT

 public:
  explicit TWechseln(QWidget* parent = nullptr);
  ~TWechseln() override;

  // The command "Objekt wechseln": the houses of the data folder, the
  // colours and fonts, shown modally where its creation placed it.
  void Oeffnen();
  // The list and the colours as the command leaves them before it shows
  // the dialog.
  void Vorbereiten();

  QFrame* Panel2;  // inner surface
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QListWidget* FileListBox1;  // "<house>.kvd"
  QFrame* Panel1;             // button bar
  QPushButton* Button1;       // "Wechseln >>"
  QPushButton* Button2;       // "Abbrechen"
  QPushButton* Button3;       // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void FileListBox1DblClick();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
};

extern TWechseln* Wechseln;
