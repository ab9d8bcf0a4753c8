#pragma once
// The form TE_uebern "Daten übernehmen": the energy records and the master
// data of one kind taken over from a file of the sibling program Kalvento
// into the active flat. Created once per run, shown modally.
#include <QDialog>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class TE_uebern : public QDialog {
  Q_OBJECT

 public:
  explicit TE_uebern(QWidget* parent = nullptr);
  ~TE_uebern() override;

  // The main window's command: the flat's master data read, the records
  // ticked, the form shown modally.
  void Oeffnen();

  // The open-file dialog: the chosen file, empty when cancelled. Tests replace it.
  std::function<QString()> Datei_waehlen;

  QFrame* Panel2;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QCheckBox* CheckBox1;  // "Daten aus Kalvento übernehmen"
  QCheckBox* CheckBox2;  // "Stammdaten aus Kalvento übernehmen"
  QFrame* Panel1;
  QPushButton* Button1;  // "Übernehmen"
  QPushButton* Button2;  // "Abbrechen"
  QPushButton* Button3;  // "Hilfe"

 public Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The picked file's records into the current book, after its checks and
  // the question before records are replaced.
  void energiedaten_konvertieren(const QString& quelle);
  void Knoepfe_legen();
};

extern TE_uebern* E_uebern;
