#pragma once
// The dialog TAnlegen "Neues Objekt anlegen.": the name of a new house; it
// creates the house, makes it active and leads on to its first flat.
// Created once at start; shown modally.
#include <QDialog>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TAnlegen : public QDialog {
  Q_OBJECT

 public:
  explicit TAnlegen(QWidget* parent = nullptr);
  ~TAnlegen() override;

  // The command "Neues Objekt anlegen": colours, an empty name, centred
  // 50 pixels low, shown modally.
  void Oeffnen();

  QFrame* Panel2;  // inner surface
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;      // the new house's name
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Abbrechen"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();

 public:
  // True when the key is dropped.
  bool Edit1KeyPress(const QKeyEvent* taste);

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
};

extern TAnlegen* Anlegen;
