#pragma once
// The form TE_Anlegen "Neue Hausenergiedatei anlegen.": an empty energy book
// of one kind for the active flat, then the offer to take the energy master
// data over from another flat. Created once per run, shown without blocking.
#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TE_Anlegen : public QDialog {
  Q_OBJECT

 public:
  explicit TE_Anlegen(QWidget* parent = nullptr);
  ~TE_Anlegen() override;

  // The command's way in: the active flat in the flat field, the unit term
  // beside it, "Strom" chosen; placed and shown beside the main window.
  void Oeffnen();
  // The flat chooser in the mode that copies another flat's master file.
  void Daten_uebernehmen();

  QFrame* Panel2;  // inner surface
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QFrame* Panel1;        // button bar
  QPushButton* Button1;  // "Speichern >>"
  QPushButton* Button2;  // "Abbrechen"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Knoepfe_legen();
};

extern TE_Anlegen* E_Anlegen;
