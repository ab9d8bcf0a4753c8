#pragma once
// The backup and restore dialog TBack5: on "Datensicherung" the whole data
// folder is copied to "<target>_dd_mm_yyyy", on "Datenwiederherstellung"
// chosen files of a backup go back into the data folder. Created once at
// start; shown modally by the backup command.
#include <QDialog>
#include <functional>

#include "shell/core/sicherung.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

class TBack5 : public QDialog {
  Q_OBJECT

 public:
  explicit TBack5(QWidget* parent = nullptr);
  ~TBack5() override;

  // --- what the openers call ----------------------------------------------

  // The backup command: the backup page with the stored target, shown
  // modally unless the dialog is open already.
  void Oeffnen();
  // The set-up of the backup page.
  void Sicherung_vorbereiten();
  // The set-up of the restore page: the stored target as the backup folder.
  void Datenwiederherstellung_vorbereiten();

  // After a restore into the data folder the records in memory are older
  // than the files: the program ends without writing them. The main
  // window installs how; empty does nothing.
  std::function<void()> Ohne_Speichern_beenden;

  // --- state ----------------------------------------------------------------

  QString Quelle;              // the data folder, or the backup folder picked
  QString Ziel;                // the backup target, or where the restore goes
  qint32 Sicherungsmodus = 0;  // 0 backup page, 1 restore page

  // --- controls -------------------------------------------------------------

  QFrame* Panel1;  // the button bar
  QPushButton* Button1;
  QPushButton* Button2;  // "Beenden"
  QPushButton* Button3;  // "Hilfe ?"
  QFrame* Innen;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QFrame* Panel2;
  QLabel* Panel4;
  QTreeView* RzShellTree2;
  QCheckBox* CheckBox1;
  QLabel* Label3;
  QLineEdit* Edit1;
  QLabel* Label4;
  QLineEdit* Edit2;
  QWidget* TabSheet2;
  QFrame* Panel3;
  QLabel* Panel5;
  QTreeView* RzShellTree1;
  QListWidget* RzFileListBox1;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QLabel* Label5;
  QLineEdit* Edit3;
  QLabel* Label6;
  QLineEdit* Edit4;

 public Q_SLOTS:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void CheckBox1Click();
  void Edit2KeyUp();
  void RzShellTree1Click();
  void RzShellTree2Click();
  void RzFileListBox1Click();
  void RadioButton1Click();
  void RadioButton2Click();
  void PageControl1Change(int seite);
  void reject() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Knoepfe_legen();
  void Daten_sichern();
  void Dateien_zuruecklegen();
  // Copies with a progress window that can cancel; this dialog takes no
  // input meanwhile.
  Kopierstatus Mit_Fortschritt(const QString& titel, const std::function<Kopierstatus(const Kopiermelder&)>& kopie);
  void Beim_Schliessen();

  bool kopiert_ = false;            // a copy is running
  bool wiederhergestellt_ = false;  // files went back into the data folder
  QFileSystemModel* ordner_sicherung_;
  QFileSystemModel* ordner_wiederherstellung_;
};

extern TBack5* Back5;
