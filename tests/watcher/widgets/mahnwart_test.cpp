// Mahnwart as a whole program: the built program copied into the data folder
// (its own folder is its data folder), run on the offscreen platform, seen
// from outside through its exit and the libraries it has loaded.
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <functional>

#include "platform/core/dates.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"
#include "watcher/core/waechter.h"

namespace {

// Takes a real date because the started program reads the system clock; a fixed day would be due
// only once.
QByteArray Buchung(const QDate& termin) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, u"W1");
  s.setText(Objektsatz::Termindatum, dates::format(termin));
  s.setInt32(Objektsatz::Termin_ueberwacht, 1);
  return s.bytes();
}

QByteArray Optionsdatei(qint32 melodie) {
  Optionssatz satz;
  waechter::Grundwerte_setzen(satz);
  // Set after the defaults, which could otherwise overwrite the case's value.
  satz.setInt32(Optionssatz::Melodie, melodie);
  return satz.bytes();
}

class MahnwartTest : public DataFolderTest {
 protected:
  void TearDown() override {
    // The program runs from a copy inside the data folder, so it has to end before the base class
    // tears down.
    Beenden();
    DataFolderTest::TearDown();
  }

  void Starten() {
    const QString programm = path(QStringLiteral("Mahnwart"));
    // Copied on the first start only; later starts in the same test reuse the copy. A failed
    // ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(QFile::exists(programm) || QFile::copy(QStringLiteral(MAHNWART_PROGRAMM), programm));
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    prozess_.setProcessEnvironment(umgebung);
    prozess_.setStandardErrorFile(QProcess::nullDevice());
    prozess_.start(programm, {});
    ASSERT_TRUE(prozess_.waitForStarted(10'000));
  }

  void Beenden() {
    // Makes a second call harmless, so TearDown can follow a test that already ended the program.
    if (prozess_.state() == QProcess::NotRunning) return;
    prozess_.kill();
    // kill() does not wait for the end, and the same QProcess can be started again only once it is
    // no longer running.
    prozess_.waitForFinished(10'000);
  }

  // The memory map of the running program: every library it loaded.
  QByteArray Geladen() const {
    QFile karte(QStringLiteral("/proc/%1/maps").arg(prozess_.processId()));
    // An unreadable map gives an empty array, in which no library is found.
    return karte.open(QIODevice::ReadOnly) ? karte.readAll() : QByteArray();
  }

  // Waits at most 10 s for `bedingung`.
  bool Warten_bis(const std::function<bool()>& bedingung) const {
    // 1000 pauses of 10 ms. The check after the loop catches a condition that came true during the
    // last pause.
    for (int i = 0; i < 1000; ++i) {
      if (bedingung()) return true;
      QThread::msleep(10);
    }
    return bedingung();
  }

  QProcess prozess_;
};

TEST_F(MahnwartTest, NothingDueEndsAtOnce) {
  // Yesterday's booking is no longer due. The melody is on, so the early end does not come from a
  // silent setting.
  writeFile("Haus.kvd", Buchung(QDate::currentDate().addDays(-1)));
  writeFile("Domivo.opt", Optionsdatei(1));
  Starten();
  ASSERT_TRUE(prozess_.waitForFinished(10'000));
  EXPECT_EQ(prozess_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(prozess_.exitCode(), 0);
}

TEST_F(MahnwartTest, ADueBookingKeepsTheWindowAndTheSoundLoadsOnlyToPlay) {
  struct Fall {
    const char* name;
    qint32 melodie;
    bool wav;
    bool klang;
  } const faelle[] = {
      {"sound on, with its file", 1, true, true},
      {"sound off", 0, true, false},
      {"sound on, no file", 1, false, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    writeFile("Haus.kvd", Buchung(QDate::currentDate()));
    writeFile("Domivo.opt", Optionsdatei(fall.melodie));
    QFile::remove(path("termin.wav"));
    // Not a playable sound, but enough: the test looks at whether the library is loaded, not at
    // playback.
    if (fall.wav) writeFile("termin.wav", QByteArray("RIFF"));
    Starten();
    // Only bookings: the window stays until it is closed.
    EXPECT_TRUE(Warten_bis([&] { return Geladen().contains("Mahnwart_Fenster"); }));
    // An expected load can be polled for. That nothing loads can only be seen by giving it time,
    // here 500 ms.
    if (fall.klang)
      EXPECT_TRUE(Warten_bis([&] { return Geladen().contains("libQt6Multimedia"); }));
    else
      QThread::msleep(500);
    // Checked before the map, as an ended process would also show no library.
    EXPECT_EQ(prozess_.state(), QProcess::Running);
    EXPECT_EQ(Geladen().contains("libQt6Multimedia"), fall.klang);
    Beenden();
  }
}

}  // namespace
