/*
 * Drives the backup dialog TBack5 against a real data folder and checks both what it says and what
 * lands on disk. The fixture builds the folder and the dialog; all tests but the one for the main
 * window hand their steps to oeffnen, which runs them while the dialog is open and goes on once it
 * is closed. Message boxes are answered from answerer_.script and collected in answerer_.shown, so
 * a test clears that list before it counts new messages. Stored settings are checked after
 * opt_lesen, which makes the file count and not the copy in memory.
 */
#include "shell/widgets/sicherung_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <memory>
#include <utility>

#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "shell/core/datensicherung.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kGesichert = QStringLiteral("Ihr Verzeichnis wurde komplett gesichert");
const QString kWiederhergestellt = QStringLiteral("Dateien wurden wieder hergestellt");

// A data folder of the house "Haus Sonnenweg" with three flats, settings,
// appointments and receipts; backups go to a folder of the test's own, and
// the home (where the default target lies) is the test's too.
class BackupDialogTest : public DialogTest {
 protected:
  // HOME is redirected before the options and the dialog are made, because the default target lies
  // in the home; done later, either could already have taken the real one.
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(aussen_.isValid());
    home_ = qgetenv("HOME");
    qputenv("HOME", (aussen_.path() + QStringLiteral("/home")).toLocal8Bit());
    ASSERT_TRUE(opt_anlegen());
    // Each file holds its own name 40 times, which makes 400 bytes for Termin.trm. As the contents
    // differ, a file copied under a wrong name shows up in a comparison.
    for (const char* n : {"Haus Sonnenweg.kvd", "Haus Sonnenweg.sti", "Haus Sonnenweg_EG.Bew", "Haus Sonnenweg_OG.Bew",
                          "Haus Sonnenweg_DG.Bew", "Termin.trm", "Beschriftung.men", "farben.frb"})
      writeFile(QString::fromUtf8(n), QByteArray(n).repeated(40));
    ASSERT_TRUE(QDir(Datenordner).mkpath(QStringLiteral("Belege")));
    writeFile(QStringLiteral("Belege/Rechnung.jpg"), QByteArray(5000, 'j'));
    Backup_anzeigen = 1;
    Hauptfenster_Dienste_setzen({.Hilfe = [this](int k) { hilfe_ = k; }});
    dialog_ = std::make_unique<TBack5>();
    // Counts the requests to end the program, so that the test run goes on.
    dialog_->Ohne_Speichern_beenden = [this] { ++beendet_; };
  }
  // The dialog goes first, while the services it may call are still set. HOME belongs to the whole
  // process, so later tests would otherwise see a folder that is deleted together with aussen_.
  void TearDown() override {
    dialog_.reset();
    Hauptfenster_Dienste_setzen({});
    qputenv("HOME", home_);
    DialogTest::TearDown();
  }

  QString aussen(const QString& name) const { return aussen_.path() + QLatin1Char('/') + name; }
  QString heute(const QString& ziel) const { return Handsicherungsordner(ziel, QDate::currentDate()); }
  // Stores the target without the dialog. A failed ASSERT leaves only this helper, not the test
  // that called it.
  void ziel_speichern(const QString& ziel) {
    Optionen.setText(Optionssatz::Sicherungsziel, ziel);
    ASSERT_TRUE(opt_speichern());
  }
  static QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    // The marker keeps a missing file apart from an empty one in a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
  }
  // Compares two folders with their subfolders. The result is the output of diff followed by its
  // exit code: equal folders give exactly "0", while a difference gives the lines that name it and
  // then 1, so the failed expectation shows the cause.
  static QString diff(const QString& a, const QString& b) {
    QProcess p;
    p.start(QStringLiteral("diff"), {QStringLiteral("-r"), a, b});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::number(p.exitCode());
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // The backup command with `schritte` run in the dialog.
  void oeffnen(std::function<void()> schritte) {
    // The steps must be in place before Oeffnen, which does not return until the dialog is closed.
    // They may therefore capture a test's locals by reference, but they have to leave the dialog
    // closed.
    Im_Dialog(*dialog_, std::move(schritte));
    dialog_->Oeffnen();
  }
  // The backup of the data folder by hand into `ziel`, inside the dialog.
  void sichern(const QString& ziel) {
    oeffnen([&] {
      dialog_->Edit2->setText(ziel);
      // setText sends no key event, so the handler that follows typing is called by hand.
      dialog_->Edit2KeyUp();
      dialog_->Button1->click();
      // The click may already have closed the dialog. If it is still open, Button2 has to end it,
      // for otherwise Oeffnen would go on waiting.
      if (dialog_->isVisible()) dialog_->Button2->click();
    });
  }
  // On the restore page: the folder `ordner` picked in the tree.
  void ordner_waehlen(const QString& ordner) {
    auto* modell = static_cast<QFileSystemModel*>(dialog_->RzShellTree1->model());
    dialog_->RzShellTree1->setCurrentIndex(modell->index(ordner));
    dialog_->RzShellTree1Click();
  }
  void auswaehlen(const QStringList& namen) {
    for (int i = 0; i < dialog_->RzFileListBox1->count(); ++i) {
      QListWidgetItem* item = dialog_->RzFileListBox1->item(i);
      // Sets the state of each item and not just of the named ones, so a selection left from
      // before does not survive. A name that is not in the list goes unnoticed.
      item->setSelected(namen.contains(item->text()));
    }
  }

  QTemporaryDir aussen_;
  QByteArray home_;
  int hilfe_ = 0;
  int beendet_ = 0;
  std::unique_ptr<TBack5> dialog_;
};

// The stored target is shown and kept, however often the dialog opens; the
// default (in the home) only when none is stored.
TEST_F(BackupDialogTest, TheStoredTargetIsShownAndKept) {
  const QString ziel = aussen(QStringLiteral("Sicherung"));
  ziel_speichern(ziel);
  // The second round catches a dialog that replaces the stored target while it opens or closes.
  for (int mal = 0; mal < 2; ++mal) {
    oeffnen([&] {
      EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Domivo Datensicherung"));
      EXPECT_EQ(dialog_->Edit2->text(), ziel);
      EXPECT_EQ(dialog_->Edit1->text(), QDir::toNativeSeparators(dir_.path()));
      EXPECT_TRUE(dialog_->Edit1->isReadOnly());
      EXPECT_EQ(dialog_->Button1->text(), QStringLiteral("Daten sichern >>"));
      EXPECT_EQ(dialog_->PageControl1->currentIndex(), 0);
      dialog_->Button2->click();
    });
  }
  opt_lesen();
  EXPECT_EQ(Optionen.text(Optionssatz::Sicherungsziel), ziel);

  // An empty target counts as none stored. HOME points to "home" below aussen_, so the default has
  // to be home/Domivo-Sicherung there.
  ziel_speichern(QString());
  oeffnen([&] {
    EXPECT_EQ(dialog_->Edit2->text(), aussen(QStringLiteral("home/Domivo-Sicherung")));
    // A target typed is kept when the dialog closes.
    dialog_->Edit2->setText(aussen(QStringLiteral("neu")));
    dialog_->Edit2KeyUp();
    dialog_->close();
  });
  EXPECT_EQ(Backup_anzeigen, 1);
  opt_lesen();
  EXPECT_EQ(Optionen.text(Optionssatz::Sicherungsziel), aussen(QStringLiteral("neu")));
}

TEST_F(BackupDialogTest, ABackupByHandCopiesTheWholeDataFolder) {
  const QString ziel = aussen(QStringLiteral("Sicherung"));
  sichern(ziel);
  EXPECT_EQ(texte(), QStringList{kGesichert});
  EXPECT_FALSE(dialog_->isVisible());
  // Compared after the dialog has closed: the options file, which by now holds the new target,
  // must equal its copy. The target therefore has to be stored before that file is copied.
  EXPECT_EQ(diff(dir_.path(), heute(ziel)), QStringLiteral("0"));
  opt_lesen();
  EXPECT_EQ(Optionen.text(Optionssatz::Sicherungsziel), ziel);

  // The same day again: asked first; "Nein" copies nothing.
  writeFile(QStringLiteral("Termin.trm"), "neu");
  answerer_.shown.clear();
  answerer_.script = {messages::Answer::No};
  sichern(ziel);
  // The question is the only box; a success message after the "Nein" would be a second one.
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("Das Verzeichnis %1 ist bereits vorhanden.\n"
                                                    "Sollen gleichnamige Dateien darin durch die aktuellen ersetzt "
                                                    "werden?")
                                         .arg(heute(ziel)));
  EXPECT_EQ(lesen(heute(ziel) + QStringLiteral("/Termin.trm")), QByteArray("Termin.trm").repeated(40));
  answerer_.shown.clear();
  answerer_.script = {messages::Answer::Yes};
  sichern(ziel);
  EXPECT_EQ(texte().last(), kGesichert);
  EXPECT_EQ(lesen(heute(ziel) + QStringLiteral("/Termin.trm")), "neu");
}

// A refused target is told under "Hinweis"; nothing is copied and the
// dialog stays open for another one.
TEST_F(BackupDialogTest, RefusedTargetsCopyNothing) {
  // Three kinds of target are refused: none at all, a relative path, and a folder within the data
  // folder, where a backup would be written into its own source.
  for (const QString& ziel :
       QStringList{QString(), QStringLiteral("Sicherung"), dir_.path() + QStringLiteral("/innen")}) {
    SCOPED_TRACE(ziel.toStdString());
    answerer_.shown.clear();
    oeffnen([&] {
      dialog_->Edit2->setText(ziel);
      dialog_->Button1->click();
      EXPECT_TRUE(dialog_->isVisible());
      EXPECT_TRUE(dialog_->Button1->isEnabled());
      dialog_->Button2->click();
    });
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
    // The expected text comes from the checking function itself, so this proves that the dialog
    // passes its verdict on unchanged; the wording is not tested here.
    EXPECT_EQ(answerer_.shown[0].text, Sicherungsziel_Fehler(ziel, Datenordner, QDate::currentDate()));
  }
  EXPECT_FALSE(QFileInfo::exists(heute(dir_.path() + QStringLiteral("/innen"))));
  EXPECT_FALSE(QFileInfo::exists(heute(QStringLiteral("Sicherung"))));
}

// While it copies the dialog takes no input and cannot be closed; a cancel
// in the progress window stops the copy and says the backup is not whole.
TEST_F(BackupDialogTest, ACopyShowsItsProgressAndCanBeCancelled) {
  // Gives the copy enough work to be interrupted. These 30 files, the 8 from SetUp and Domivo.opt
  // make the 39 that a whole backup would have at the top level.
  for (int i = 0; i < 30; ++i) writeFile(QStringLiteral("Haus Sonnenweg_%1.Seg").arg(i), QByteArray(20000, 's'));
  const QString ziel = aussen(QStringLiteral("Sicherung"));
  bool gesperrt = false;
  bool offen = false;
  oeffnen([&] {
    dialog_->Edit2->setText(ziel);
    // Queued before the click, the timer fires when the copy lets events through, so these steps
    // see the dialog in the middle of its work.
    QTimer::singleShot(0, dialog_.get(), [&] {
      gesperrt =
          !dialog_->PageControl1->isEnabled() && !dialog_->Button1->isEnabled() && !dialog_->Button2->isEnabled();
      dialog_->close();
      offen = dialog_->isVisible();
      auto* fortschritt = dialog_->findChild<QProgressDialog*>(QStringLiteral("Fortschritt"));
      ASSERT_NE(fortschritt, nullptr);
      fortschritt->cancel();
    });
    dialog_->Button1->click();
    // A click on a disabled button does nothing, so this closes the dialog only if the cancelled
    // copy has unlocked it again.
    dialog_->Button2->click();
  });
  EXPECT_TRUE(gesperrt);
  EXPECT_TRUE(offen);
  EXPECT_EQ(texte(), QStringList{QStringLiteral("Die Datensicherung wurde abgebrochen.\n"
                                                "Die Sicherung in %1 ist unvollständig.")
                                     .arg(heute(ziel))});
  EXPECT_LT(QDir(heute(ziel)).entryList(QDir::Files).size(), 39);
}

// Ticking the automatic backup keeps the target shown and writes the
// options; the default only fills an empty field.
TEST_F(BackupDialogTest, TheAutomaticBackupBoxKeepsTheTarget) {
  const QString ziel = aussen(QStringLiteral("Sicherung"));
  ziel_speichern(ziel);
  oeffnen([&] {
    EXPECT_FALSE(dialog_->CheckBox1->isChecked());
    dialog_->CheckBox1->click();
    EXPECT_EQ(dialog_->Edit2->text(), ziel);
    dialog_->Button2->click();
  });
  opt_lesen();
  EXPECT_EQ(Optionen.int32(Optionssatz::Automatische_Sicherung), 1);
  EXPECT_EQ(Optionen.int32(Optionssatz::Sicherung_Merker), 1);
  EXPECT_EQ(Optionen.text(Optionssatz::Sicherungsziel), ziel);
  oeffnen([&] {
    EXPECT_TRUE(dialog_->CheckBox1->isChecked());
    dialog_->Edit2->clear();
    // The box is ticked, so the first click clears it and the second sets it again. By then the
    // emptied field must hold the default, and the option must be back at 1.
    dialog_->CheckBox1->click();
    dialog_->CheckBox1->click();
    EXPECT_EQ(dialog_->Edit2->text(), aussen(QStringLiteral("home/Domivo-Sicherung")));
    dialog_->Button2->click();
  });
  opt_lesen();
  EXPECT_EQ(Optionen.int32(Optionssatz::Automatische_Sicherung), 1);
  EXPECT_EQ(Optionen.text(Optionssatz::Sicherungsziel), aussen(QStringLiteral("home/Domivo-Sicherung")));
}

// Chosen files of a backup go back where they came from; the settings
// restored are not written over afterwards, for the program ends unsaved.
TEST_F(BackupDialogTest, ARestoreBringsBackTheChosenFilesAndEndsWithoutWriting) {
  const QString ziel = aussen(QStringLiteral("Sicherung"));
  sichern(ziel);
  const QByteArray alte_optionen = lesen(Datenordner + QStringLiteral("Domivo.opt"));
  writeFile(QStringLiteral("Haus Sonnenweg_EG.Bew"), "verdorben");
  writeFile(QStringLiteral("Termin.trm"), "neu");
  writeFile(QStringLiteral("Belege/Rechnung.jpg"), "kaputt");
  // Makes the options file differ from the one in the backup. If the program wrote its options
  // once more after the restore, this 1 would be back in the file and the comparison with
  // alte_optionen would fail.
  Optionen.setInt32(Optionssatz::Datenbild_aus, 1);
  ASSERT_TRUE(opt_speichern());
  answerer_.shown.clear();
  answerer_.script = {messages::Answer::Yes, messages::Answer::Yes};

  oeffnen([&] {
    dialog_->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(Backup_anzeigen, 0);
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Domivo Datenwiederherstellung"));
    EXPECT_EQ(dialog_->Button1->text(), QStringLiteral("Wiederherstellen"));
    EXPECT_EQ(dialog_->Edit3->text(), ziel);
    ordner_waehlen(heute(ziel) + QStringLiteral("/Belege"));
    // The destination is the data folder plus the path below the folder of the day, here /Belege.
    // For the folder of the day itself it is the data folder alone.
    EXPECT_EQ(dialog_->Edit4->text(), dir_.path() + QStringLiteral("/Belege"));
    dialog_->RadioButton2->click();
    EXPECT_EQ(dialog_->RzFileListBox1->selectedItems().size(), 1);
    dialog_->Button1->click();
    EXPECT_EQ(beendet_, 0);  // pictures only: the records in memory are still those of the files

    ordner_waehlen(heute(ziel));
    EXPECT_EQ(dialog_->Edit4->text(), dir_.path());
    // RadioButton2 is still on, so the newly picked folder comes with its files selected.
    EXPECT_EQ(dialog_->RzFileListBox1->selectedItems().size(), dialog_->RzFileListBox1->count());
    dialog_->RadioButton1->click();
    EXPECT_TRUE(dialog_->RzFileListBox1->selectedItems().isEmpty());
    auswaehlen({QStringLiteral("Haus Sonnenweg_EG.Bew"), QStringLiteral("Domivo.opt")});
    dialog_->Button1->click();
  });
  EXPECT_EQ(lesen(Datenordner + QStringLiteral("Belege/Rechnung.jpg")), QByteArray(5000, 'j'));
  EXPECT_EQ(lesen(Datenordner + QStringLiteral("Haus Sonnenweg_EG.Bew")),
            QByteArray("Haus Sonnenweg_EG.Bew").repeated(40));
  EXPECT_EQ(lesen(Datenordner + QStringLiteral("Termin.trm")), "neu");
  EXPECT_EQ(lesen(Datenordner + QStringLiteral("Domivo.opt")), alte_optionen);
  EXPECT_EQ(beendet_, 1);
  EXPECT_FALSE(dialog_->isVisible());
  // Five boxes in this order: question and success for the picture, question and success for the
  // records, then the notice that the program ends. Positions 1, 3 and 4 are compared below.
  EXPECT_EQ(answerer_.shown.size(), 5);
  EXPECT_EQ(texte().mid(1, 1), QStringList{kWiederhergestellt});
  EXPECT_EQ(texte().mid(3),
            (QStringList{kWiederhergestellt,
                         QStringLiteral("Domivo wird jetzt beendet, damit beim nächsten Start die wiederhergestellten "
                                        "Daten gelesen werden.\nBitte starten Sie das Programm danach wieder.")}));
  // The files go back into the data folder itself; the folder of the day must not appear inside
  // it.
  EXPECT_FALSE(QFileInfo::exists(Datenordner + QFileInfo(heute(ziel)).fileName()));
}

// Nothing chosen: said so, nothing asked, nothing copied.
TEST_F(BackupDialogTest, ARestoreWithoutChosenFilesSaysSo) {
  sichern(aussen(QStringLiteral("Sicherung")));
  answerer_.shown.clear();
  oeffnen([&] {
    dialog_->PageControl1->setCurrentIndex(1);
    ordner_waehlen(heute(aussen(QStringLiteral("Sicherung"))));
    // No radio button was clicked and no item picked, so the selection is still empty here.
    dialog_->Button1->click();
    EXPECT_TRUE(dialog_->isVisible());
    dialog_->Button2->click();
  });
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
  EXPECT_EQ(beendet_, 0);
}

// Closed on the restore page, the dialog opens again on the backup page;
// the help follows the page.
TEST_F(BackupDialogTest, PagesHelpAndReopening) {
  oeffnen([&] {
    dialog_->Button3->click();
    EXPECT_EQ(hilfe_, 1850);
    dialog_->PageControl1->setCurrentIndex(1);
    dialog_->Button3->click();
    EXPECT_EQ(hilfe_, 1900);
    dialog_->close();
  });
  EXPECT_EQ(Backup_anzeigen, 1);
  // Proves that the steps ran; had the dialog not opened, the expectations inside them would be
  // skipped without a failure.
  bool offen = false;
  oeffnen([&] {
    offen = true;
    EXPECT_EQ(dialog_->PageControl1->currentIndex(), 0);
    EXPECT_EQ(dialog_->Sicherungsmodus, 0);
    EXPECT_FALSE(dialog_->Edit2->isReadOnly());
    dialog_->Button2->click();
  });
  EXPECT_TRUE(offen);
  EXPECT_GE(dialog_->width(), 518);
  EXPECT_GE(dialog_->height(), 455);
}

// The menu's command and the toolbar's "Backup" open the dialog.
TEST_F(BackupDialogTest, TheMainWindowsCommandsOpenTheDialog) {
  Datenhaltung_Initialisieren(dir_.path());
  Backup_anzeigen = 1;
  TForm1 haupt;
  // The main window is not handed a dialog here, so its commands have to reach the fixture's
  // dialog_ by themselves. The steps are attached to that one, and offen stays false if another or
  // none opens.
  for (const auto befehl : {&TForm1::Datensicherung2Click, &TForm1::SpeedButton13Click}) {
    bool offen = false;
    Im_Dialog(*dialog_, [&] {
      offen = true;
      EXPECT_EQ(dialog_->PageControl1->currentIndex(), 0);
      dialog_->Button2->click();
    });
    (haupt.*befehl)();
    EXPECT_TRUE(offen);
  }
}

}  // namespace
