// Mahnwart's files under write faults and in place of its files what is
// no plain file: refused with one message naming the file, nothing
// written through a link, no read that blocks.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"
#include "watcher/core/waechter.h"

namespace {

// Adds a second folder, aussen_, outside the data folder. A link placed in the data folder points
// to ziel() there, so a write that follows the link shows up.
class WatcherFilesTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_TRUE(aussen_.isValid());
  }
  void TearDown() override {
    // The injector outlives the fixture, so a fault left in it would reach the next test.
    files::setFaultInjector({});
    DataFolderTest::TearDown();
  }
  // QDir::System is needed to list pipes and links to nowhere, which the cases put here.
  QStringList eintraege() const {
    return QDir(Datenordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Resets both folders and the recorded messages between cases of one test, since SetUp runs only
  // once for all of them.
  void leeren() {
    for (const QString& n : eintraege()) {
      // An entry may be a folder or a file, pipe or link, so both ways of removal are tried and
      // the one that does not fit has no effect.
      QDir(Datenordner + n).removeRecursively();
      QFile::remove(Datenordner + n);
    }
    QFile::remove(ziel());
    writeErrors_.clear();
  }
  QString ziel() const { return aussen_.path() + QStringLiteral("/ziel"); }
  void ziel_anlegen(const QByteArray& bytes) const {
    QFile f(ziel());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // The marker keeps a missing target apart from an empty one.
  QByteArray ziel_lesen() const {
    QFile f(ziel());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
  }
  QTemporaryDir aussen_;
};

// One write to be tried under each fault: the bytes the file holds before, the call, and in grenze
// the file size in bytes at which the size-limit fault stops it.
struct Schreibfall {
  const char* name;
  QByteArray vorher;  // empty: the file is missing before the write
  std::function<bool()> schreiben;
  rlim_t grenze;
  // Patched in place: a read-only folder is no obstacle.
  bool an_ort_und_stelle;
};

TEST_F(WatcherFilesTest, EveryWriteFaultIsRefusedAndNamed) {
  // Each limit lies inside what is written: 500 is below the 1076 bytes of an options record, 8
  // below the 16 letters of the style name.
  const Schreibfall faelle[] = {
      {"Domivo.opt", {}, [] { return waechter::opt_speichern(); }, 500, false},
      // Too short: it grows to a whole record before its bytes are patched.
      {"Domivo.opt", QByteArray(300, 'd'), [] { return waechter::opt_speichern(); }, 500, true},
      {"Styledat1.txt", "Carbon", [] { return waechter::Stildatei_schreiben(QStringLiteral("Aqua Light Slate")); }, 8,
       false},
  };
  const QByteArray aussen_vorher = "ausserhalb";
  for (const Schreibfall& fall : faelle) {
    for (const Dateifehler fehler : kAlleDateifehler) {
      const bool fehlt = fall.vorher.isEmpty();
      SCOPED_TRACE(std::string(fall.name) + (fehlt ? " (missing)" : "") + " × " + Fehlername(fehler));
      leeren();
      Optionen.clear();
      Optionen.setInt32(Optionssatz::Groesse_Termine, 14);
      const QString name = QString::fromLatin1(fall.name);
      const QString pfad = Datenordner + name;
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Dateifehler::Verknuepfung_nach_aussen:
          ziel_anlegen(aussen_vorher);
          ASSERT_TRUE(QFile::link(ziel(), pfad));
          break;
        default:
          if (!fehlt) writeFile(name, fall.vorher);
          break;
      }
      // Taken after the obstacle is in place, so the comparison below finds a lost entry as well
      // as a leftover one.
      const QStringList vorher = eintraege();
      bool geschrieben;
      {
        // Lives only for this block, so the checks below read the folder without the fault.
        const Dateifehler_simulieren simuliert(fehler);
        if (fehler == Dateifehler::Groessengrenze) {
          const FileSizeLimit grenze(fall.grenze);
          ASSERT_TRUE(grenze.ok());
          geschrieben = fall.schreiben();
        } else {
          geschrieben = fall.schreiben();
        }
      }
      // These two put something at the path even in a "missing" case, so the exceptions below do
      // not apply to them.
      const bool besonders = fehler == Dateifehler::Pipe_statt_Datei || fehler == Dateifehler::Verknuepfung_nach_aussen;
      if (!besonders && fehlt && fehler == Dateifehler::Datei_schreibgeschuetzt) {
        // No file yet: nothing is read-only.
        EXPECT_TRUE(geschrieben);
        continue;
      }
      if (!besonders && fall.an_ort_und_stelle && fehler == Dateifehler::Ordner_schreibgeschuetzt) {
        EXPECT_TRUE(geschrieben);
        continue;
      }
      EXPECT_FALSE(geschrieben);
      // Exactly one message: a failure reported at two levels would count twice.
      ASSERT_EQ(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
      EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert").arg(name)))
          << writeErrors_[0].toStdString();
      EXPECT_TRUE(writeErrors_[0].contains(files::failureReason(Fehlernummer(fehler))))
          << writeErrors_[0].toStdString();
      // For a file that was missing this also means that no part of it was left behind.
      EXPECT_EQ(eintraege(), vorher);
      if (fehler == Dateifehler::Pipe_statt_Datei) {
        EXPECT_TRUE(Ist_Pipe(pfad));
      } else if (fehler == Dateifehler::Verknuepfung_nach_aussen) {
        EXPECT_TRUE(QFileInfo(pfad).isSymLink());
        // The link is still a link and its target is untouched, so the write neither replaced it
        // nor went through it.
        EXPECT_EQ(ziel_lesen(), aussen_vorher);
      } else if (!fehlt) {
        // In place too: what the write changed is put back.
        EXPECT_EQ(readFile(name), fall.vorher);
      }
    }
  }
}

// What stands in place of a plain file. The link points to ziel(), which leeren has removed.
enum class Eintrag { Pipe, Ordner, Verknuepfung_ins_Leere };

// The scan and the settings read never block on a pipe and take nothing
// from what is no plain file.
TEST_F(WatcherFilesTest, ReadersPassByWhatIsNoPlainFile) {
  for (const char* name : {"Domivo.opt", "Termin.trm", "Haus.kvd", "Styledat1.txt"}) {
    for (const Eintrag e : {Eintrag::Pipe, Eintrag::Ordner, Eintrag::Verknuepfung_ins_Leere}) {
      SCOPED_TRACE(std::string(name) + " × " + std::to_string(int(e)));
      leeren();
      Optionen.clear();
      // An empty booking file gives the scan a house without records, except where the obstacle
      // itself takes that name.
      if (QString::fromLatin1(name) != QStringLiteral("Haus.kvd")) writeFile(QStringLiteral("Haus.kvd"), {});
      const QString pfad = Datenordner + QString::fromLatin1(name);
      switch (e) {
        case Eintrag::Pipe: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Eintrag::Ordner: ASSERT_TRUE(QDir().mkdir(pfad)); break;
        case Eintrag::Verknuepfung_ins_Leere: ASSERT_TRUE(QFile::link(ziel(), pfad)); break;
      }
      waechter::opt_lesen();
      // Still the bytes of a fresh record, so nothing was taken over from the obstacle.
      EXPECT_EQ(Optionen.bytes(), Optionssatz().bytes());
      EXPECT_TRUE(waechter::Faellige_Eintraege(QDate(2027, 3, 15)).isEmpty());
      EXPECT_EQ(waechter::Stildatei_lesen(), QString());
      // Opening a link to nowhere for writing would have created its target.
      EXPECT_FALSE(QFileInfo::exists(ziel()));
      EXPECT_TRUE(writeErrors_.isEmpty());
    }
  }
}

}  // namespace
