/*
 * Runs the program's exit steps in the fixture's data folder and checks which of them happen, in
 * what order, and what they leave on disk. The news and the backup are callbacks that append to
 * one list, so the list itself records the order. The stored date is read back from the options
 * file rather than from the global Optionen, so a date changed only in memory fails the test.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/dates.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "shell/core/programmende.h"
#include "tests/support/data_folder.h"

namespace {

class ProgramEndTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    opt_lesen();
  }
  // Runs "Beenden" on `heute` and gives the steps in the order they ran.
  QStringList beenden(const QDate& heute) {
    QStringList schritte;
    // The entry carries the date Optionen holds at this moment. It matches today's date only if
    // the exit sets the new date before it shows the news.
    Programm_beenden(heute, {[&] { schritte << "Nachrichten " + Optionen.text(Optionssatz::Nachrichtendatum); },
                             [&] {
                               schritte << QStringLiteral("Sicherung");
                               if (QFile::exists(path("Version.ver"))) schritte << QStringLiteral("Version schon da");
                             }});
    return schritte;
  }
  QString gespeichertesDatum() const {
    Optionssatz datei;
    datei.assign(readFile("Domivo.opt"));
    return datei.text(Optionssatz::Nachrichtendatum);
  }
};

TEST_F(ProgramEndTest, NewsAtMostOnceADayAndNeverOnTheFirstExit) {
  const struct {
    const char* fall;
    const char* vorher;  // the last exit stored
    QDate heute;
    bool nachrichten;
  } faelle[] = {
      {"first exit", "", QDate(2026, 12, 21), false},
      {"again the same day", "21.12.2026", QDate(2026, 12, 21), false},
      {"a later day", "20.12.2026", QDate(2026, 12, 21), true},
      {"clock set back", "22.12.2026", QDate(2026, 12, 21), false},
      {"stored date does not convert", "31.02.2026", QDate(2026, 12, 21), true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Optionen.setText(Optionssatz::Nachrichtendatum, QString::fromUtf8(f.vorher));
    const QStringList schritte = beenden(f.heute);
    EXPECT_EQ(schritte.contains("Nachrichten " + dates::format(f.heute)), f.nachrichten);
    EXPECT_EQ(gespeichertesDatum(), dates::format(f.heute));
  }
}

TEST_F(ProgramEndTest, BackupRunsOnlyWhenSwitchedOnAndBeforeTheVersionRecord) {
  EXPECT_EQ(beenden(QDate(2026, 12, 21)), QStringList{});
  EXPECT_EQ(readFile("Version.ver").mid(16, 4), QByteArray::fromHex("93010000"));

  // The first exit already wrote Version.ver; left in place, it would make the callback add
  // "Version schon da" and hide the order.
  QFile::remove(path("Version.ver"));
  Optionen.setInt32(Optionssatz::Automatische_Sicherung, 1);
  EXPECT_EQ(beenden(QDate(2026, 12, 21)), QStringList{"Sicherung"});
  EXPECT_TRUE(QFile::exists(path("Version.ver")));
}

}  // namespace
