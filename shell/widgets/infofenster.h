#pragma once
// The information windows: the about box TInv ("Info"), the acknowledgement
// TForm25 ("Danksagung"), the special offer TSonder and the list of the
// maker's programs TProgramm. Each is made for its call, shown modally and
// deleted.
#include <QDialog>
#include <QUrl>
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Opens a web page in the desktop's browser; an address that is not
// configured is said so. Tests install a recorder.
void Webseite_oeffnen(const QUrl& adresse);
using Webseitenoeffner = std::function<void(const QUrl&)>;
void Webseitenoeffner_setzen(Webseitenoeffner oeffner);

class TInv : public QDialog {
  Q_OBJECT
 public:
  // The main window's commands the buttons lead to.
  struct Befehle {
    std::function<void()> Homepage;
    std::function<void()> Weitere_Programme;
    std::function<void()> Updates;
  };
  explicit TInv(QWidget* parent = nullptr);
  // The command "Info": fills the labels and shows the box.
  static void Oeffnen(const Befehle& befehle);

  Befehle Befehle_;
  QFrame* Panel1;
  QLabel* Label2;  // program name
  QLabel* Label4;  // version
  QLabel* Label5;  // what it does
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label3;  // "Autor:"
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button6;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button6Click();
};

class TForm25 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm25(QWidget* parent = nullptr);
  QPlainTextEdit* Memo1;
  QFrame* Panel1;
  QPushButton* Button1;
 public Q_SLOTS:
  void Button1Click();
};

class TSonder : public QDialog {
  Q_OBJECT
 public:
  explicit TSonder(QWidget* parent = nullptr);
  // The special-offer command: the greeting and the offer lines.
  static void Oeffnen();

  QLabel* Panel1;         // the heading
  QLabel* Label1;         // "Hallo"
  QList<QLabel*> Zeilen;  // Label2 … Label9
  QPushButton* Button1;
  QPushButton* Button2;
 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
};

class TProgramm : public QDialog {
  Q_OBJECT
 public:
  explicit TProgramm(QWidget* parent = nullptr);
  // The command "Weitere Programme des Autors".
  static void Oeffnen();

  QFrame* Panel1;
  QFrame* Panel4;
  QLabel* Label1;
  QLabel* Label14;
  QLabel* Label15;
  QLabel* Label2;  // Domivo
  QLabel* Label3;  // Mahnwart
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button1;   // "Webseite"
  QPushButton* Button2;   // "Beenden"
  QPushButton* Button15;  // "Hilfe"
 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button15Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};
