#pragma once
// The start password on screen: the login at the end of start-up and the
// password settings of the menu "Passwort".
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The login. The main block creates it last and calls FormCreate(); the main
// loop may run only when Passwort_ok is 1 afterwards.
class TPasswort : public QDialog {
  Q_OBJECT
 public:
  explicit TPasswort(QWidget* parent = nullptr);

  // Reads the options; without a stored password sets Passwort_ok to 1,
  // otherwise applies the style, hides the data screen and asks modally.
  void FormCreate();

  QFrame* Panel1;
  QFrame* Panel2;
  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QPushButton* Button2;

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
};

// The password settings: set a password, or remove the stored one.
class TPassw : public QDialog {
  Q_OBJECT
 public:
  explicit TPassw(QWidget* parent = nullptr);
  ~TPassw() override;

  // The command "Passwort": hides the data screen, colours and places the
  // dialog, empties both entries, sets the status and the instruction by
  // whether a password is stored and shows it modally.
  void Oeffnen();
  // The panel colours from the colour record.
  void Farben_setzen();

  QFrame* Panel1;
  QFrame* Panel2;
  QFrame* Panel3;
  QFrame* Panel4;
  QFrame* Panel5;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QLabel* Label17;
  QLabel* Label6;
  QLabel* Label4;
  QLabel* Label3;
  QLineEdit* Edit1;
  QCheckBox* CheckBox1;
  QLabel* Label5;
  QLineEdit* Edit2;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

 public Q_SLOTS:
  void CheckBox1Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void Datenbild_nach_Einstellung();
};

// The password settings of the run (created once at start).
extern TPassw* Passw;
