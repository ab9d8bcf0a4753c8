// Domivo as a whole program on damaged data folders: the built program,
// started as a process on a realistic folder with one file damaged at a
// time, ends or waits at its first window, never crashes or hangs, and
// leaves every byte of the user's files as it was.
#include <gtest/gtest.h>

#include "records/core/optionen.h"
#include "tests/support/startproben.h"

namespace {

using startproben::Bericht;

class DomivoStartprobe : public startproben::Vorlage {};
class DomivoStartproben : public startproben::Tabelle {};

const QString kProgramm = QStringLiteral(DOMIVO_PROGRAMM);

TEST_F(DomivoStartprobe, TheIntactFolderReachesTheMainWindowAndStaysAsItWas) {
  const startproben::Ergebnis e = startproben::Unversehrt_pruefen(kProgramm, vorlage(), Grenze_ms());
  EXPECT_TRUE(e.ok()) << Bericht({e}).toStdString() << "\n" << e.ausgabe.toStdString();
  // The main window, no message on the way.
  EXPECT_TRUE(startproben::Hauptfenster_erreicht(e)) << e.ende.toStdString();
  EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join(u'\n').toStdString();
}

// With a start password stored, no damage of the options file opens the
// main window without the login, unless the damage took the password's
// field away (cut before it, emptied) or made it another file (random).
TEST_F(DomivoStartprobe, NoDamageOfTheOptionsFilePassesTheStoredPassword) {
  ASSERT_NO_FATAL_FAILURE(startproben::Passwort_setzen(vorlage(), QStringLiteral("Sonnenweg4")));
  const startproben::Ergebnis intakt = startproben::Unversehrt_pruefen(kProgramm, vorlage(), Grenze_ms());
  EXPECT_TRUE(intakt.ende.contains(QStringLiteral("Domivo Zugangskontrolle"))) << intakt.ende.toStdString();

  const QList<startproben::Ergebnis> ergebnisse =
      startproben::Tabelle_pruefen(kProgramm, vorlage(), QStringLiteral("Domivo.opt"), Grenze_ms());
  EXPECT_FALSE(ergebnisse.isEmpty());
  for (const startproben::Ergebnis& e : ergebnisse) {
    SCOPED_TRACE(e.probe.toStdString());
    EXPECT_TRUE(e.ok()) << Bericht({e}).toStdString();
    using startproben::Schaden;
    const bool ohne_passwortfeld =
        e.art.schaden == Schaden::Leer || e.art.schaden == Schaden::Zufall ||
        (e.art.schaden == Schaden::Gekuerzt && e.art.laenge <= Optionssatz::Passworttext.offset);
    if (!ohne_passwortfeld) {
      EXPECT_FALSE(startproben::Hauptfenster_erreicht(e)) << e.ende.toStdString();
    }
  }
}

TEST_P(DomivoStartproben, EveryDamageEndsOrWaitsWithoutACrashAndKeepsEveryByte) {
  const QList<startproben::Ergebnis> ergebnisse =
      startproben::Tabelle_pruefen(kProgramm, vorlage(), GetParam(), Grenze_ms());
  bool alle_ok = true;
  for (const startproben::Ergebnis& e : ergebnisse) alle_ok = alle_ok && e.ok();
  EXPECT_TRUE(alle_ok) << Bericht(ergebnisse).toStdString();
  std::printf("Tabelle %s: %s\n", GetParam().toStdString().c_str(),
              Bericht(ergebnisse).section(u'\n', -1).toStdString().c_str());
}

INSTANTIATE_TEST_SUITE_P(Dateien, DomivoStartproben, ::testing::ValuesIn(startproben::Dateiarten()),
                         startproben::Testname);

}  // namespace
