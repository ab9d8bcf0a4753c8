// Mahnwart as a whole program on damaged data folders: the built program,
// started as a process on a realistic folder with one file damaged at a
// time, ends or waits at its first window, never crashes or hangs, and
// leaves every byte of the user's files as it was.
#include <gtest/gtest.h>

#include "tests/support/startproben.h"

namespace {

using startproben::Bericht;

class MahnwartStartprobe : public startproben::Vorlage {};
class MahnwartStartproben : public startproben::Tabelle {};

const QString kProgramm = QStringLiteral(MAHNWART_PROGRAMM);

TEST_F(MahnwartStartprobe, TheIntactFolderShowsTheDueItemsAndStaysAsItWas) {
  const startproben::Ergebnis e = startproben::Unversehrt_pruefen(kProgramm, vorlage(), Grenze_ms());
  EXPECT_TRUE(e.ok()) << Bericht({e}).toStdString() << "\n" << e.ausgabe.toStdString();
  // The window of the due items.
  EXPECT_TRUE(e.ende.contains(QStringLiteral("Heute ist"))) << e.ende.toStdString();
  EXPECT_TRUE(e.meldungen.isEmpty()) << e.meldungen.join(u'\n').toStdString();
}

TEST_P(MahnwartStartproben, EveryDamageEndsOrWaitsWithoutACrashAndKeepsEveryByte) {
  const QList<startproben::Ergebnis> ergebnisse =
      startproben::Tabelle_pruefen(kProgramm, vorlage(), GetParam(), Grenze_ms());
  bool alle_ok = true;
  for (const startproben::Ergebnis& e : ergebnisse) alle_ok = alle_ok && e.ok();
  EXPECT_TRUE(alle_ok) << Bericht(ergebnisse).toStdString();
  std::printf("Tabelle %s: %s\n", GetParam().toStdString().c_str(),
              Bericht(ergebnisse).section(u'\n', -1).toStdString().c_str());
}

INSTANTIATE_TEST_SUITE_P(Dateien, MahnwartStartproben, ::testing::ValuesIn(startproben::Dateiarten()),
                         startproben::Testname);

}  // namespace
