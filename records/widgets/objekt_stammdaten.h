#pragma once
// The master data dialog Tstammd of the active house: the house, its owner
// and its manager on a page each, every field one text slot of Objektstamm.
// Created once at start; shown modally.
#include <QDialog>
#include <QList>
#include <utility>

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class Tstammd : public QDialog {
  Q_OBJECT

 public:
  explicit Tstammd(QWidget* parent = nullptr);
  ~Tstammd() override;

  // The command "Stammdaten Objekt/Inhaber/Verwalter": the active house's
  // master file read into Objektstamm and every slot but 25 into its field,
  // the house page first, shown modally. Without an active house nothing
  // opens.
  void Oeffnen();

  // --- controls -------------------------------------------------------------

  QFrame* Panel1;  // around the pages
  QTabWidget* PageControl1;
  QWidget* TabSheet1;  // "Stammdaten Objekt"
  QFrame* Panel3;
  QWidget* TabSheet2;  // "Stammdaten Inhaber"
  QFrame* Panel10;
  QWidget* TabSheet4;  // "Stammdaten Verwalter"
  QFrame* Panel16;
  QFrame* Panel2;        // button bar
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe"

  // House: name, street, postcode and town, number of flats.
  QLineEdit* Edit10;
  QLineEdit* Edit11;
  QLineEdit* Edit12;
  QLineEdit* Edit29;
  QLineEdit* Edit13;
  // The house's five free lines: the user's label left, its value right.
  QLineEdit* Edit48;
  QLineEdit* Edit14;
  QLineEdit* Edit49;
  QLineEdit* Edit15;
  QLineEdit* Edit50;
  QLineEdit* Edit16;
  QLineEdit* Edit51;
  QLineEdit* Edit17;
  QLineEdit* Edit28;
  QLineEdit* Edit18;

  // Owner.
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  QLineEdit* Edit4;
  QLineEdit* Edit30;
  QLineEdit* Edit5;
  QLineEdit* Edit6;
  QLineEdit* Edit7;
  QLineEdit* Edit46;
  QLineEdit* Edit8;
  QLineEdit* Edit47;
  QLineEdit* Edit9;

  // Manager.
  QLineEdit* Edit19;
  QLineEdit* Edit20;
  QLineEdit* Edit21;
  QLineEdit* Edit22;
  QLineEdit* Edit31;
  QLineEdit* Edit23;
  QLineEdit* Edit24;
  QLineEdit* Edit25;
  QLineEdit* Edit52;
  QLineEdit* Edit26;
  QLineEdit* Edit53;
  QLineEdit* Edit27;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void TabSheet1Show();
  void TabSheet2Show();
  // Arrow up and down move the focus to the previous and next control;
  // true when the key was used.
  bool FormKeyDown(int taste);

 protected:
  void closeEvent(QCloseEvent* event) override;  // FormCloseQuery
  bool eventFilter(QObject* objekt, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();

  // Each field with its slot, in the order the fields are stored: owner,
  // house, the house's free lines, manager.
  QList<std::pair<int, QLineEdit*>> felder_;
};

extern Tstammd* stammd;
