/*
 * Checks the watcher's scan for due entries, the way its run ends, and its reading and saving of
 * Domivo.opt. Buchung and Termin build records that are written into a fresh data folder, scanned
 * against the fixed day kHeute and shortened to strings by Gezeigt. The options tests share the
 * global Optionen: opt_lesen fills it from the file and opt_speichern writes the watcher's ranges
 * back, so fields are set after the read. Muster supplies recognisable file bytes, and
 * Waechterbyte tells the watcher's bytes from Domivo's.
 */
#include "watcher/core/waechter.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>

#include "platform/core/files.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/startpasswort.h"
#include "records/core/termine.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"

using waechter::Faelliges;
using waechter::Laufende;

namespace {

// Fixed, so that no result depends on the system clock.
const QDate kHeute(2027, 3, 15);

// One booking record. Only termin, vorlauf and ueberwacht decide whether it is due; Datum is long
// past on kHeute, so a scan that took it for the due date would find nothing.
QByteArray Buchung(QStringView wohnung, QStringView termin, qint32 vorlauf, qint32 ueberwacht = 1) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, wohnung);
  s.setText(Objektsatz::Rubrik, u"Heizung");
  s.setText(Objektsatz::Bezeichnung, u"Wartung");
  s.setText(Objektsatz::Datum, u"01.01.2027");
  s.setText(Objektsatz::Termindatum, termin);
  s.setInt32(Objektsatz::Vorlauf, vorlauf);
  s.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht);
  return s.bytes();
}

// One appointment record. Unlike a booking it gets no watch flag: date and advance days alone make
// it due.
QByteArray Termin(QStringView name, QStringView datum, qint32 vorlauf) {
  TerminSatz s;
  s.setText(TerminSatz::Name, name);
  s.setText(TerminSatz::Ort, u"Rathaus");
  s.setText(TerminSatz::Terminbezeichnung, u"Abnahme");
  s.setText(TerminSatz::Datum, datum);
  s.setText(TerminSatz::Uhrzeit, u"10:30");
  s.setInt32(TerminSatz::Vorlauf, vorlauf);
  return s.bytes();
}

// The first value of each item, with its house (or "T" for an appointment).
QStringList Gezeigt(const QList<Faelliges>& eintraege) {
  QStringList out;
  // value(0) yields an empty string for an item without values, where an index would abort the
  // test.
  for (const Faelliges& e : eintraege)
    out << (e.art == Faelliges::Art::Termin ? QStringLiteral("T:") : e.objekt + QLatin1Char(':')) + e.werte.value(0);
  return out;
}

class WaechterTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Optionen is global and would otherwise carry bytes over from the test before.
    Optionen.clear();
  }
};

struct Faelligkeitsfall {
  const char* name;
  const char* termin;
  qint32 vorlauf;
  qint32 ueberwacht;
  bool faellig;
};

TEST_F(WaechterTest, DueDateCasesAgainstAFixedDay) {
  // An entry is due from vorlauf days before its date up to the date itself, and only with the
  // flag at exactly 1. With 3 days, 18.03. opens on 15.03. and is due, while 19.03. opens on
  // 16.03. and is not. A past date is not due however many advance days it has. The one-digit date
  // 5.4. with 30 days opens on 06.03.
  const Faelligkeitsfall faelle[] = {
      {"due today", "15.03.2027", 0, 1, true},
      {"due within the advance days", "17.03.2027", 3, 1, true},
      {"first day of the window", "18.03.2027", 3, 1, true},
      {"the day before the window opens", "19.03.2027", 3, 1, false},
      {"past", "14.03.2027", 5, 1, false},
      {"blank mask", "  .  .    ", 0, 1, false},
      {"empty", "", 0, 1, false},
      {"unwatched", "15.03.2027", 0, 0, false},
      {"flag neither 0 nor 1", "15.03.2027", 0, 2, false},
      {"no date", "3x.03.2027", 0, 1, false},
      {"one-digit day and month", "5.4.2027", 30, 1, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A due booking behind the case shows that nothing after it is lost.
    writeFile("Haus.kvd", Buchung(u"Fall", QString::fromLatin1(fall.termin), fall.vorlauf, fall.ueberwacht) +
                              Buchung(u"Danach", u"15.03.2027", 0));
    const QStringList erwartet = fall.faellig ? QStringList{"Haus:Fall", "Haus:Danach"} : QStringList{"Haus:Danach"};
    EXPECT_EQ(Gezeigt(waechter::Faellige_Eintraege(kHeute)), erwartet);
  }
}

// Houses are ordered without regard to case, so ahaus comes before Bhaus although its file is
// written second. Within a file the order of the records is kept.
TEST_F(WaechterTest, BookingsOfEveryHouseComeBeforeTheAppointments) {
  writeFile("Bhaus.kvd", Buchung(u"B1", u"15.03.2027", 0) + Buchung(u"B2", u"16.03.2027", 1));
  writeFile("ahaus.kvd",
            Buchung(u"A1", u"20.03.2027", 10) + Buchung(u"A2", u"01.01.2027", 0) + Buchung(u"A3", u"15.03.2027", 0));
  // The blank date and the impossible one are skipped without ending the scan: Schulz behind them
  // is still found.
  writeFile("Termin.trm", Termin(u"Meier", u"15.03.2027", 0) + Termin(u"Leer", u"  .  .    ", 0) +
                              Termin(u"Kaputt", u"99.99.2027", 0) + Termin(u"Schulz", u"16.03.2027", 2));
  const QList<Faelliges> e = waechter::Faellige_Eintraege(kHeute);
  EXPECT_EQ(Gezeigt(e), (QStringList{"ahaus:A1", "ahaus:A3", "Bhaus:B1", "Bhaus:B2", "T:Meier", "T:Schulz"}));
  ASSERT_EQ(e.size(), 6);
  EXPECT_EQ(e[0].beschriftungen, (QStringList{"Wohnung", "Rubrik", "Bezeichnung", "Termin"}));
  EXPECT_EQ(e[0].werte, (QStringList{"A1", "Heizung", "Wartung", "20.03.2027"}));
  // Date and time share the fourth column, so bookings and appointments both have four captions
  // and four values.
  EXPECT_EQ(e[4].beschriftungen, (QStringList{"Name", "Ort", "Terminbezeichnung", "Datum              Zeit"}));
  EXPECT_EQ(e[4].werte, (QStringList{"Meier", "Rathaus", "Abnahme", "15.03.2027         10:30"}));
}

// A due appointment decides the end whether or not bookings are due; bookings alone keep the
// window open.
TEST_F(WaechterTest, HowTheRunEnds) {
  struct Fall {
    const char* name;
    bool buchung, termin;
    Laufende ende;
  } const faelle[] = {
      {"nothing due", false, false, Laufende::Sofort_beenden},
      {"only bookings", true, false, Laufende::Fenster_bleibt},
      {"only appointments", false, true, Laufende::Nach_letztem_beenden},
      {"both", true, true, Laufende::Nach_letztem_beenden},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QFile::remove(path("Haus.kvd"));
    QFile::remove(path("Termin.trm"));
    // With no advance days 01.03.2027 is past on kHeute, so the file holds a record but nothing
    // due.
    writeFile("Haus.kvd", Buchung(u"W", fall.buchung ? u"15.03.2027" : u"01.03.2027", 0));
    writeFile("Termin.trm", Termin(u"N", fall.termin ? u"15.03.2027" : u"01.03.2027", 0));
    EXPECT_EQ(waechter::Laufende_bestimmen(waechter::Faellige_Eintraege(kHeute)), fall.ende);
  }
}

// A remainder shorter than a record is not filled up and shown. The 400 bytes behind the whole
// booking add no second "Haus:W", and 1999 bytes of a booking alone show nothing.
TEST_F(WaechterTest, OnlyWholeRecordsOfAFileAreScanned) {
  const QByteArray faellig = Buchung(u"W", u"15.03.2027", 0);
  struct Fall {
    const char* name;
    QByteArray buchungen, termine;
    QStringList gezeigt;
  } const faelle[] = {
      {"empty files", QByteArray(), QByteArray(), {}},
      {"a part of a record behind the last",
       faellig + faellig.left(400),
       Termin(u"N", u"15.03.2027", 0).left(850),
       {"Haus:W"}},
      {"less than one record", faellig.left(1999), QByteArray(10, 'x'), {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    writeFile("Haus.kvd", fall.buchungen);
    writeFile("Termin.trm", fall.termine);
    EXPECT_EQ(Gezeigt(waechter::Faellige_Eintraege(kHeute)), fall.gezeigt);
  }
}

// The closing slash lets a file name be appended directly.
TEST(Programmordner, TheFolderOfTheRunningProgram) {
  EXPECT_EQ(waechter::Programmordner(), QCoreApplication::applicationDirPath() + QLatin1Char('/'));
}

// A missing part and a missing entry in an existing part both give null, so a caller has one check
// to make. The entry is only looked up here, not called.
TEST(Teil_laden, AnEntryOfAPartOrNull) {
  EXPECT_NE(waechter::Teil_laden(QStringLiteral("Mahnwart_Klang"), "Klang_spielen"), nullptr);
  EXPECT_EQ(waechter::Teil_laden(QStringLiteral("Mahnwart_Klang"), "Kein_Einstieg"), nullptr);
  EXPECT_EQ(waechter::Teil_laden(QStringLiteral("Kein_Teil"), "Klang_spielen"), nullptr);
}

// The two blanks before the date belong to the title.
TEST(Fenstertitel, WeekdayAndDate) {
  EXPECT_EQ(waechter::Fenstertitel(QDate(2027, 3, 15)), QStringLiteral("Heute ist Montag der  15.03.2027"));
  EXPECT_EQ(waechter::Fenstertitel(QDate(2027, 3, 17)), QStringLiteral("Heute ist Mittwoch der  17.03.2027"));
}

// Bytes that differ from file to file and from any default.
QByteArray Muster(int laenge, char start) {
  QByteArray b(laenge, '\0');
  // The value wraps at 256. Two patterns with starts 1 and 3 differ by 2 at every position, so
  // each byte shows which file it came from.
  for (int i = 0; i < laenge; ++i) b[i] = char(start + i * 7);
  return b;
}

// The ranges are half-open: the end given in bereich[1] already belongs to Domivo.
bool Waechterbyte(int i) {
  for (const auto& bereich : Optionssatz::WaechterBereiche)
    if (i >= bereich[0] && i < bereich[1]) return true;
  return false;
}

// Three sources of bytes must stay apart: the file as first read, the file as Domivo rewrote it
// since, and Optionen in memory. The save may take only the watcher's ranges from memory; all else
// has to be what is on disk now, not what was there at the read.
TEST_F(WaechterTest, SavingChangesOnlyTheWatchersBytes) {
  struct Fall {
    const char* name;
    int laenge;
    int laenge_danach;
  } const faelle[] = {
      {"a whole record", 1076, 1076},
      {"a longer file", 1500, 1500},
      {"a short file", 300, 1076},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Optionen.clear();
    writeFile("Domivo.opt", Muster(fall.laenge, 1));
    waechter::opt_lesen();
    // Domivo rewrites its record while the watcher runs.
    const QByteArray domivo = Muster(fall.laenge, 3);
    writeFile("Domivo.opt", domivo);
    Optionen.setInt32(Optionssatz::Groesse_Termine, 14);
    Optionen.setText(Optionssatz::Schriftname, u"Arial");
    ASSERT_TRUE(waechter::opt_speichern());
    const QByteArray danach = readFile("Domivo.opt");
    ASSERT_EQ(danach.size(), fall.laenge_danach);
    // In the short file Domivo's bytes from 300 on were never there, so they must come out as zero
    // once it has grown to 1076.
    for (int i = 0; i < danach.size(); ++i) {
      if (Waechterbyte(i))
        ASSERT_EQ(danach[i], Optionen.bytes()[i]) << "watcher byte " << i;
      else
        ASSERT_EQ(danach[i], i < domivo.size() ? domivo[i] : '\0') << "Domivo byte " << i;
    }
    EXPECT_TRUE(writeErrors_.isEmpty());
  }
}

TEST_F(WaechterTest, ReadingTakesOnlyTheLeadingBytes) {
  writeFile("Domivo.opt", Muster(1076, 5));
  waechter::opt_lesen();
  EXPECT_EQ(Optionen.bytes().left(Optionssatz::WaechterLaenge), Muster(1076, 5).left(Optionssatz::WaechterLaenge));
  // The bytes from 656 on stay zero in memory although the file has them. Optionen is therefore no
  // full copy of the file and must not be written over it whole.
  EXPECT_EQ(Optionen.bytes().mid(Optionssatz::WaechterLaenge), QByteArray(1076 - 656, '\0'));

  // A short file: what is there is kept, the rest reads as zero.
  writeFile("Domivo.opt", Muster(600, 9));
  waechter::opt_lesen();
  EXPECT_EQ(Optionen.bytes().left(600), Muster(600, 9));
  // Four neighbouring pattern bytes are never all zero, so a 0 here means that Melodie lies behind
  // the 600 bytes read.
  EXPECT_EQ(Optionen.int32(Optionssatz::Melodie), 0);
}

TEST_F(WaechterTest, AMissingFileIsCreatedWhole) {
  waechter::opt_lesen();  // nothing to read: Optionen stays zero
  Optionen.setInt32(Optionssatz::Melodie, 1);
  ASSERT_TRUE(waechter::opt_speichern());
  const QByteArray b = readFile("Domivo.opt");
  ASSERT_EQ(b.size(), 1076);
  // With no file to patch, the whole record is written, zeros included.
  EXPECT_EQ(b, Optionen.bytes());
}

TEST_F(WaechterTest, DefaultsResetOnlyTheWatchersFields) {
  const QByteArray alt = Muster(1076, 2);
  writeFile("Domivo.opt", alt);
  waechter::opt_lesen();
  // Belongs to the watcher's share but has no default: opt_anlegen has to leave it as read.
  const qint32 eigene = Optionen.int32(Optionssatz::Eigene_Farben);
  ASSERT_TRUE(waechter::opt_anlegen());
  // Clearing and reading again makes the checks below look at the file, not at what opt_anlegen
  // left in memory.
  Optionen.clear();
  waechter::opt_lesen();
  EXPECT_EQ(Optionen.int32(Optionssatz::Groesse_Ueberschrift), 18);
  EXPECT_EQ(Optionen.int32(Optionssatz::Groesse_Termine), 10);
  EXPECT_EQ(Optionen.int32(Optionssatz::Dialogmodus), 2);
  EXPECT_EQ(Optionen.int32(Optionssatz::Melodie), 0);
  EXPECT_EQ(Optionen.int32(Optionssatz::Farbe_Termine), 0x896B5C);
  EXPECT_EQ(Optionen.int32(Optionssatz::Farbe_Ueberschrift), 0x533D1E);
  EXPECT_EQ(Optionen.int32(Optionssatz::Farbe_Terminueberschrift), 0x644924);
  EXPECT_EQ(Optionen.text(Optionssatz::Schriftname), QStringLiteral("Book Antiqua"));
  EXPECT_EQ(Optionen.int32(Optionssatz::Eigene_Farben), eigene);
  const QByteArray neu = readFile("Domivo.opt");
  ASSERT_EQ(neu.size(), 1076);
  for (int i = 0; i < 1076; ++i) {
    if (!Waechterbyte(i)) {
      ASSERT_EQ(neu[i], alt[i]) << i;
    }
  }
}

// A file that is there but cannot be read is named, never taken for empty;
// the due items of the readable files still come.
TEST_F(WaechterTest, FilesThatCannotBeReadAreNamed) {
  // Each case puts an obstacle into a folder that is otherwise readable. Booking and appointment
  // files are reported through the unlesbar list, under the name as spelled on disk
  // ("termin.TRM"); the options file is reported only by the result of opt_lesen.
  const struct {
    const char* fall;
    std::function<void(const QDir& d)> anlegen;
    QStringList unlesbar;
    bool optionen_gelesen;
  } faelle[] = {
      {"all readable", [](const QDir&) {}, {}, true},
      {"appointments a folder", [](const QDir& d) { d.mkdir(QStringLiteral("Termin.trm")); }, {"Termin.trm"}, true},
      {"appointments a link to nothing",
       [](const QDir& d) { QFile::link(d.filePath("weg.trm"), d.filePath("termin.TRM")); },
       {"termin.TRM"},
       true},
      {"booking file a link to nothing",
       [](const QDir& d) { QFile::link(d.filePath("weg.kvd"), d.filePath("Altbau.kvd")); },
       {"Altbau.kvd"},
       true},
      {"options a folder",
       [](const QDir& d) {
         QFile::remove(d.filePath("Domivo.opt"));
         d.mkdir(QStringLiteral("Domivo.opt"));
       },
       {},
       false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // QDir::System also lists links to nowhere. Each entry is tried as a file and as an empty
    // folder, since a case may have left either.
    for (const QString& name : QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
      QFile::remove(dir_.filePath(name));
      QDir(dir_.path()).rmdir(name);
    }
    // The plain files come first, because a case may replace one of them, as the options folder
    // does.
    writeFile("Haus.kvd", Buchung(u"W1", u"15.03.2027", 0));
    writeFile("Domivo.opt", QByteArray(1076, '\0'));
    f.anlegen(QDir(dir_.path()));
    Optionen.clear();
    EXPECT_EQ(waechter::opt_lesen(), f.optionen_gelesen);
    QStringList unlesbar;
    // The due booking must appear in each case, whatever else is unreadable.
    EXPECT_EQ(Gezeigt(waechter::Faellige_Eintraege(kHeute, unlesbar)), QStringList{"Haus:W1"});
    EXPECT_EQ(unlesbar, f.unlesbar);
  }
  const QString meldung = waechter::Lesefehler_Meldung({"Termin.trm", "Haus.kvd"});
  // The message puts each name on its own line, while the one-line form separates them with
  // commas.
  EXPECT_TRUE(meldung.contains(QStringLiteral("Termin.trm\nHaus.kvd"))) << meldung.toStdString();
  EXPECT_EQ(waechter::Lesefehler_Zeile({"Termin.trm", "Haus.kvd"}),
            QStringLiteral("Nicht lesbar: Termin.trm, Haus.kvd"));
}

// Needs a real permission: root reads every file.
TEST_F(WaechterTest, AFileWithoutReadPermissionIsNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  writeFile("Termin.trm", Termin(u"Meier", u"15.03.2027", 0));
  // Leaves the owner write permission only, so opening the file for reading fails although it
  // exists.
  QFile::setPermissions(path("Termin.trm"), QFile::WriteOwner);
  QStringList unlesbar;
  waechter::Faellige_Eintraege(kHeute, unlesbar);
  EXPECT_EQ(unlesbar, QStringList{"Termin.trm"});
}

// The in-place write stopped midway by a file-size limit: what it wrote is
// undone, so the message that the file is unchanged is true.
TEST_F(WaechterTest, AWriteStoppedMidwayLeavesTheFileAsItWas) {
  // A size limit also stops writes inside an existing file once they reach that offset, so the
  // 1076-byte file fails at 206 or 620 without growing. The 700-byte file has to grow to 1076
  // first and fails at 800.
  const struct {
    const char* fall;
    int laenge;
    rlim_t grenze;
  } faelle[] = {
      {"inside the first area", 1076, 206},
      {"inside the second area", 1076, 620},
      {"short file that cannot grow", 700, 800},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    writeErrors_.clear();
    const QByteArray vorher = Muster(f.laenge, 4);
    writeFile("Domivo.opt", vorher);
    waechter::opt_lesen();
    // New values after the read make the record differ from the file, so a patch that was not
    // undone can show up in the comparison.
    Optionen.setInt32(Optionssatz::Eigene_Farben, 0x11223344);
    Optionen.setText(Optionssatz::Schriftname, u"Ein neuer Schriftname");
    Optionen.setInt32(Optionssatz::Melodie, 7);
    {
      // Lifted at the end of the block, before the file is read back and compared.
      FileSizeLimit grenze(f.grenze);
      ASSERT_TRUE(grenze.ok());
      EXPECT_FALSE(waechter::opt_speichern());
    }
    // Length and bytes both count: the short file must be back at 700.
    EXPECT_EQ(readFile("Domivo.opt"), vorher);
    ASSERT_EQ(writeErrors_.size(), 1);
    EXPECT_TRUE(writeErrors_[0].contains(QStringLiteral("unverändert"))) << writeErrors_[0].toStdString();
  }
}

// The counterpart of the message above: when the file may have been changed, the text must not
// call it unchanged. It names the file without its folder.
TEST(Schreibfehler, APartialWriteIsNamedAsSuch) {
  const QString text = files::partialWriteErrorMessage(QStringLiteral("/x/Domivo.opt"), QFileDevice::WriteError);
  EXPECT_TRUE(text.contains(QStringLiteral("\"Domivo.opt\" konnte nicht vollständig gespeichert werden")));
  EXPECT_FALSE(text.contains(QStringLiteral("unverändert")));
}

// A file cut around the start password, as both programs see it: the
// watcher's save keeps every byte it does not own, and Domivo's login asks
// exactly when the password's bytes are there.
TEST_F(WaechterTest, AFileCutAroundThePasswordKeepsItThroughTheWatchersSave) {
  Optionssatz domivo;
  domivo.setText(Optionssatz::Passworttext, Passwort_verschluesseln(u"Geheim7"));
  // The password field starts at byte 802. A file of 802 bytes ends just before it, one of 803
  // keeps only its first byte, and 830 and 1076 keep more.
  for (const int laenge : {700, 802, 803, 830, 1076}) {
    SCOPED_TRACE(laenge);
    const QByteArray vorher = domivo.bytes().left(laenge);
    writeFile("Domivo.opt", vorher);
    Optionen.clear();
    // Reads only the first 656 bytes, so the password is not in Optionen and the save can keep it
    // only by leaving it in the file.
    waechter::opt_lesen();
    Optionen.setInt32(Optionssatz::Melodie, 1);
    ASSERT_TRUE(waechter::opt_speichern());
    const QByteArray danach = readFile("Domivo.opt");
    // The save may lengthen a cut file but never shorten it.
    ASSERT_GE(danach.size(), laenge);
    // Compares just the bytes the cut file had: 44 of them for a length of 700.
    EXPECT_EQ(danach.mid(656, laenge - 656), vorher.mid(656)) << "bytes behind the watcher's share";
    Optionssatz gelesen;
    gelesen.assign(danach);
    // Empty for 700 and 802, set from 803 on: even one byte of the password keeps the field from
    // reading as empty.
    EXPECT_EQ(gelesen.text(Optionssatz::Passworttext).isEmpty(), laenge <= 802);
  }
}

}  // namespace
