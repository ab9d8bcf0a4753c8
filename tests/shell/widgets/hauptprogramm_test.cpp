/*
 * Runs the program's start function on a test folder and checks what is left behind: the files in
 * the folder, the message boxes shown, and globals such as Passwort_ok and AktivesObjekt. A test
 * first writes its files, then sets the scripted answers or dialog steps, and calls starten()
 * last, because the dialogs of the start block until something operates them. Files are compared
 * as bytes or read back as records, so the checks concern what reached the disk and not only what
 * is in memory.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/widgets/eingabefelder.h"
#include "printing/core/drucker.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/startpasswort.h"
#include "records/core/wohnung.h"
#include "records/widgets/energieansicht.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "shell/widgets/hauptprogramm.h"
#include "shell/widgets/passwort_dialoge.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kKeinObjekt = QStringLiteral("Es ist kein aktives Objekt vorhanden.");

class StartupTest : public DialogTest {
 protected:
  void TearDown() override { DialogTest::TearDown(); }
  int starten() { return Hauptprogramm(*qApp, dir_.path(), false); }
  // Counts boxes of every kind, not only questions. A box counts once even if its text holds the
  // part twice.
  int fragen(const QString& teil) const {
    int n = 0;
    for (const messages::Box& b : answerer_.shown) n += b.text.contains(teil) ? 1 : 0;
    return n;
  }
  // Reads the options back from the file, so a value that the program changed only in memory does
  // not show up here.
  Optionssatz optionen() const {
    Optionssatz s;
    s.assign(readFile("Domivo.opt"));
    return s;
  }
};

TEST_F(StartupTest, EmptyFolderGetsTheSettingsFilesAndOneNoHouseQuestion) {
  answerer_.script = {messages::Answer::No};
  EXPECT_EQ(starten(), 0);
  // The entries are sorted again so that the comparison does not depend on QDir's own order. This
  // sort is case-sensitive, which puts the lower-case farben.frb after the capitals.
  QStringList dateien = QDir(dir_.path()).entryList(QDir::Files);
  dateien.sort();
  // The print settings dialog, created at start, writes the print settings' defaults.
  EXPECT_EQ(dateien, (QStringList{"Beschriftung.men", "Datenbild.dtb", "Domivo.opt", "Drucker.drk", "farben.frb"}));
  EXPECT_EQ(readFile("Drucker.drk").size(), Druckersatzdaten::Size);
  EXPECT_EQ(readFile("Beschriftung.men"), fixture("default_captions.men"));
  EXPECT_EQ(readFile("farben.frb"), fixture("default_colours.frb"));
  EXPECT_EQ(readFile("Datenbild.dtb"), fixture("default_layout.dtb"));
  const Optionssatz o = optionen();
  EXPECT_EQ(o.int32(Optionssatz::Zeilenhoehe), 22);
  EXPECT_EQ(o.int32(Optionssatz::Mehrwertsteuer), 19);
  EXPECT_EQ(o.text(Optionssatz::Waehrungstext), QStringLiteral("€"));
  EXPECT_EQ(fragen(kKeinObjekt), 1);
  // The folder held no settings and the test enters no password, yet the run must end with the
  // login counted as passed.
  EXPECT_EQ(Passwort_ok, 1);
}

// The windows that hand their work on to another find it installed: the
// criteria dialog's screen and print evaluations, the data screen's energy
// view.
TEST_F(StartupTest, TheHandOversBetweenWindowsAreInstalled) {
  answerer_.script = {messages::Answer::No};
  EXPECT_EQ(starten(), 0);
  const Auswertungsfenster a = Auswertungsfenster_holen();
  EXPECT_TRUE(a.Berechnen);
  EXPECT_TRUE(a.Drucken);
  const Energieansicht& e = Energieansicht_eingerichtet();
  EXPECT_TRUE(e.fuellen);
  EXPECT_TRUE(e.Doppelklick);
  // The view is reached through a free function and so outlives starten(). Setting an empty one
  // keeps later tests from finding the functions of this start.
  Energieansicht_setzen({});
}

// The house of the options was deleted meanwhile: the question is asked,
// and the stored names stay in the file.
TEST_F(StartupTest, VanishedHouseAsksAndKeepsTheStoredName) {
  Optionssatz o;
  o.assign(fixture("default_options.opt"));
  o.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Altbau"));
  o.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("DG"));
  writeFile("Domivo.opt", o.bytes());
  // Only the flat's file exists. There is no Altbau.kvd, the file by which the other tests here
  // make a house exist, so a flat's file alone must not bring the house back.
  writeFile("Altbau_DG.Bew", QByteArray(840, '\0'));
  answerer_.script = {messages::Answer::No};
  starten();
  EXPECT_EQ(fragen(kKeinObjekt), 1);
  EXPECT_TRUE(AktivesObjekt.isEmpty());
  EXPECT_TRUE(AktiveWohnung.isEmpty());
  // Read from the file again: the active names are empty in memory, but that emptiness must not be
  // saved over the stored ones.
  EXPECT_EQ(optionen().text(Optionssatz::Objekt_gespeichert), QStringLiteral("Altbau"));
  EXPECT_EQ(optionen().text(Optionssatz::Wohnung_gespeichert), QStringLiteral("DG"));
}

TEST_F(StartupTest, LoginDecidesWhetherTheProgramRuns) {
  // The stored password is the same in each case. The wrong entry differs from it only in the case
  // of its first letter, so the comparison has to be case-sensitive.
  const struct {
    const char* fall;
    const char* eingabe;
    int passwort_ok;
  } faelle[] = {{"right", "Geheim7", 1}, {"wrong", "geheim7", 0}, {"empty", "", 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The house named in the options exists, which keeps the no-house question, for which no
    // answer is scripted here, out of this test.
    writeFile("Haus.kvd", {});
    Optionssatz o;
    o.assign(fixture("default_options.opt"));
    o.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
    o.setText(Optionssatz::Passworttext, Passwort_verschluesseln(u"Geheim7"));
    writeFile("Domivo.opt", o.bytes());
    // The global keeps its value between the cases. Without the reset, the 1 of the first case
    // would still stand when the next one starts.
    Passwort_ok = 0;
    // The start lets queued events run before the login, so wait for it.
    bool gefragt = false;
    // The login blocks inside starten(), so the timer has to operate it from the dialog's own
    // event loop. It looks every 5 ms and goes on looking while no modal window, or a different
    // one, is active.
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* login = qobject_cast<TPasswort*>(QApplication::activeModalWidget());
      if (!login) return;
      // Stopped before the click, so that events handled during the click cannot run these steps a
      // second time.
      warten.stop();
      gefragt = true;
      login->Edit1->setText(QString::fromUtf8(f.eingabe));
      login->Button1->click();
    });
    warten.start(5);
    starten();
    // If no login came, the timer is still running here. The flag gefragt then reports the missing
    // dialog.
    warten.stop();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(Passwort_ok, f.passwort_ok);
  }
}

// Settings that exist but cannot be read may hide a start password: the
// program does not start, says so once naming the file, and writes nothing.
TEST_F(StartupTest, UnreadableSettingsStopTheStartWithOneMessage) {
  const QString pfad = dir_.filePath(QStringLiteral("Domivo.opt"));
  // Three things that bear the file's name without being a readable file. A plain blocking open of
  // a pipe without a writer would hang the start, and QFile::exists() is false for a link to
  // nothing, so a mere existence check would take the settings for missing.
  const struct {
    const char* fall;
    std::function<void()> anlegen;
  } faelle[] = {
      {"folder", [&] { QDir(dir_.path()).mkdir(QStringLiteral("Domivo.opt")); }},
      {"pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0); }},
      {"link to nothing", [&] { QFile::link(dir_.filePath(QStringLiteral("fehlt.opt")), pfad); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Clears away the previous case: remove() takes the pipe or the link, rmdir() the folder. The
    // call that does not fit fails, and that is ignored.
    QFile::remove(pfad);
    QDir(dir_.path()).rmdir(QStringLiteral("Domivo.opt"));
    f.anlegen();
    // QDir::System is needed because QDir otherwise leaves out pipes and broken links. The lists
    // hold names only, so they show files that were added or removed.
    const QStringList vorher = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
    answerer_.shown.clear();
    Passwort_ok = 0;
    EXPECT_NE(starten(), 0);
    // Ends the test if the number is wrong, since the next check reads the first box.
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("\"Domivo.opt\" kann nicht gelesen werden")))
        << answerer_.shown[0].text.toStdString();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), vorher);
    EXPECT_EQ(Passwort_ok, 0);
  }
}

// A settings file that can be read but not written: every save at start
// fails, and the user hears of it once.
TEST_F(StartupTest, AFileThatCannotBeWrittenIsReportedOnceAtStart) {
  writeFile("Haus.kvd", {});
  Optionssatz o;
  o.assign(fixture("default_options.opt"));
  o.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
  writeFile("Domivo.opt", o.bytes());
  for (const char* name : {"Beschriftung.men", "farben.frb", "Datenbild.dtb"}) {
    writeFile(name, {});
  }
  answerer_.script = {messages::Answer::No};
  {
    // Below every settings file's size: each of their writes fails.
    FileSizeLimit grenze(100);
    // Without the limit the writes would succeed and the test would prove nothing.
    ASSERT_TRUE(grenze.ok());
    starten();
  }
  for (const char* name : {"Domivo.opt", "Beschriftung.men", "farben.frb", "Datenbild.dtb"}) {
    // The quotes belong to the searched text, so a message counts only if it names the file in
    // quotes. Together with the lower bound after the loop, Domivo.opt must be reported exactly
    // once, however many of its saves fail.
    SCOPED_TRACE(name);
    EXPECT_LE(fragen(QStringLiteral("\"%1\"").arg(QString::fromUtf8(name))), 1);
  }
  EXPECT_GE(fragen(QStringLiteral("\"Domivo.opt\"")), 1);
  // A failed save must leave the old content whole, neither cut off at the limit nor emptied.
  EXPECT_EQ(readFile("Domivo.opt"), o.bytes());
}

// A new user in an empty folder: "Ja" to the no-house question leads to
// the new house and its first flat, with nothing typed twice.
TEST_F(StartupTest, NewUserCreatesTheFirstHouseAndFlatFromTheNoHouseQuestion) {
  answerer_.script = {messages::Answer::Yes};
  bool angelegt = false;
  // The steps are registered before starten(), which does not return while the dialog is open. The
  // dialog is picked by its class name, so the name and the type in the cast must be changed
  // together.
  Im_neuen_Dialog("TAnlegen", [&](QDialog& d) {
    auto& anlegen = static_cast<TAnlegen&>(d);
    QTest::keyClicks(anlegen.Edit1, QStringLiteral("Haus A"));
    // Registered before the click on Button1 below, because that click opens the flat's dialog and
    // the steps must be waiting by then.
    Im_neuen_Dialog("Tmieter", [&](QDialog& m) {
      auto& mieter = static_cast<Tmieter&>(m);
      QTest::keyClicks(mieter.Edit1, QStringLiteral("EG links"));
      mieter.Button4->click();
      // German notation: the point groups thousands and the comma starts the decimals, so the
      // record must hold 1250.0.
      mieter.CurrencyEdit3->setText(QStringLiteral("1.250,00"));
      mieter.Button1->click();
      // Set in the inner steps, so it proves that both dialogs appeared.
      angelegt = true;
    });
    anlegen.Button1->click();
  });
  EXPECT_EQ(starten(), 0);
  EXPECT_TRUE(angelegt);

  EXPECT_EQ(fragen(kKeinObjekt), 1);
  EXPECT_EQ(fragen(QStringLiteral("Zu jedem neuen Objekt muss mindestens eine Wohnung")), 1);
  EXPECT_EQ(readFile("Haus A.kvd").size(), 0);
  EXPECT_EQ(readFile("Haus A.sti").size(), 1688);
  WohnungsSatz wohnung;
  // The flat's file name joins house and flat with an underscore.
  wohnung.assign(readFile("Haus A_EG links.Bew"));
  EXPECT_EQ(wohnung.text(WohnungsSatz::Wohnungsname), QStringLiteral("EG links"));
  EXPECT_EQ(wohnung.number(WohnungsSatz::Miete), 1250.0);
  const Optionssatz o = optionen();
  EXPECT_EQ(o.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Haus A"));
  EXPECT_EQ(o.text(Optionssatz::Wohnung_gespeichert), QStringLiteral("EG links"));
}

}  // namespace
