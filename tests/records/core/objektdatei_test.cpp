/*
 * Checks the booking file of a house, a row of 2000-byte records without separators: field layout,
 * insertion by date, one copy per flat, sorting and counting. The fixture makes "Haus" the active
 * house, so the routines under test work on Haus.kvd in the test's data folder. A typical test
 * writes records there, fills the global Neuer_Objektsatz, calls the routine and reads the file
 * back as ids or raw bytes. Insertion defines the order, and sorting is measured against it. The
 * failure tests cap the file size and expect the old file to survive byte for byte.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "platform/core/dates.h"

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/record_fields.h"

namespace {

// The id goes into Bezeichnung, where ids() finds it again, so a file's order can be compared as a
// list of short names. The date is stored as plain text, which lets the tests store dates that do
// not convert.
Objektsatz booking(const QString& id, const QString& datum, double betrag = -10.0) {
  Objektsatz s;
  s.setText(Objektsatz::Bezeichnung, id);
  s.setText(Objektsatz::Datum, datum);
  s.setNumber(Objektsatz::Betrag, betrag);
  return s;
}

// AktivesObjekt has to match the default file name of store() and ids(): the routines under test
// take no house name and find their file through that global.
class BookingFileTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    AktivesObjekt = QStringLiteral("Haus");
  }
  // An empty list still calls writeFile, so store({}) stands for an existing booking file without
  // records, which is a different case from a missing file.
  void store(const std::vector<Objektsatz>& saetze, const QString& name = QStringLiteral("Haus.kvd")) {
    QByteArray bytes;
    for (const auto& s : saetze) bytes += s.bytes();
    writeFile(name, bytes);
  }
  // Gives the ids in the order of the records on disk. Damage inside a record or behind the last
  // one does not show here, which is why several tests also compare sizes or bytes.
  QStringList ids(const QString& name = QStringLiteral("Haus.kvd")) const {
    QStringList out;
    const RecordScan scan(path(name), Objektsatz::Size);
    for (qint64 i = 0; i < scan.count(); ++i) out << readText(scan.record(i), Objektsatz::Bezeichnung);
    return out;
  }
};

// Field by field against the hand-made fixture: the offsets, the text
// encoding and the number formats, both ways.
TEST_F(BookingFileTest, LayoutMatchesHandMadeRecord) {
  const QByteArray bytes = fixture(QStringLiteral("booking.kvd"));
  ASSERT_EQ(bytes.size(), Objektsatz::Size);
  Objektsatz gelesen;
  gelesen.assign(bytes);

  // The expected text is held as UTF-16, so umlauts and the euro sign do not depend on the
  // record's own encoding, which is what is being tested.
  struct Feld {
    TextField feld;
    const char16_t* wert;
  };
  const Feld texte[] = {
      {Objektsatz::Wohnung, u"EG links"},
      {Objektsatz::Rubrik, u"Heizung"},
      {Objektsatz::Bezeichnung, u"Wartung Brenner"},
      {Objektsatz::Zahlungspartner, u"Müller & Söhne GmbH"},
      {Objektsatz::Belegbild, u"rechnung1.jpg"},
      {Objektsatz::Hersteller, u"Viessmann"},
      {Objektsatz::Kundendienst, u"Kundendienst Nord"},
      {Objektsatz::Datum, u"15.03.2024"},
      {Objektsatz::Termindatum, u"15.03.2025"},
      {Objektsatz::Sonstiges, u"Garantie 2 Jahre"},
      {Objektsatz::Reservetext, u"alt"},
      {Objektsatz::Bemerkung, u"Bemerkung: Ölfilter getauscht für 12 €"},
      {Objektsatz::Hersteller_Name, u"Schmidt"},
      {Objektsatz::Hersteller_Firma, u"Viessmann Werke"},
      {Objektsatz::Hersteller_Vorname, u"Anna"},
      {Objektsatz::Hersteller_Ort, u"35108 Allendorf"},
      {Objektsatz::Hersteller_Strasse, u"Viessmannstraße 1"},
      {Objektsatz::Kundendienst_Name, u"Weber"},
      {Objektsatz::Kundendienst_Firma, u"Heizungsbau Weber"},
      {Objektsatz::Kundendienst_Vorname, u"Jörg"},
      {Objektsatz::Kundendienst_Ort, u"20095 Hamburg"},
      {Objektsatz::Kundendienst_Strasse, u"Hauptstraße 7"},
      {Objektsatz::Hersteller_EMail, u"info@viessmann.de"},
      {Objektsatz::Hersteller_Internet, u"www.viessmann.de"},
      {Objektsatz::Kundendienst_EMail, u"weber@heizung.de"},
      {Objektsatz::Kundendienst_Internet, u"www.heizung-weber.de"},
      {Objektsatz::Hersteller_Telefon, u"06452 700"},
      {Objektsatz::Hersteller_Fax, u"06452 701"},
      {Objektsatz::Hersteller_Mobil, u"0170 1234567"},
      {Objektsatz::Kundendienst_Telefon, u"040 123456"},
      {Objektsatz::Kundendienst_Fax, u"040 123457"},
      {Objektsatz::Kundendienst_Mobil, u"0171 7654321"},
      {Objektsatz::Hersteller_Bemerkung, u"Wartungsvertrag"},
      {Objektsatz::Kundendienst_Bemerkung, u"Notdienst 24 h"},
  };
  // Starts as a fresh record, apart from the fixture's bytes, so that the numbers compared below
  // can only have come from the setters.
  Objektsatz neu;
  for (const Feld& f : texte) expectTextField(bytes, f.feld, QString::fromUtf16(f.wert));
  EXPECT_EQ(gelesen.int32(Objektsatz::Vorlauf), 14);
  EXPECT_EQ(gelesen.int32(Objektsatz::Termin_ueberwacht), 1);
  EXPECT_DOUBLE_EQ(gelesen.number(Objektsatz::Betrag), -249.9);
  neu.setInt32(Objektsatz::Vorlauf, 14);
  neu.setInt32(Objektsatz::Termin_ueberwacht, 1);
  neu.setNumber(Objektsatz::Betrag, -249.9);
  // Raw bytes are compared instead of reading the values back: a getter and a setter that shared
  // the same wrong offset would agree with each other, but not with the hand-made record.
  EXPECT_EQ(neu.bytes().mid(392, 8), bytes.mid(392, 8));
  EXPECT_EQ(neu.bytes().mid(464, 8), bytes.mid(464, 8));
}

// A booking read, changed and inserted keeps every byte no field setter
// touched: gaps, reserved areas and the bytes behind each text's length.
TEST_F(BookingFileTest, InsertKeepsUntouchedBytesOfTheRecord) {
  const QByteArray original = fixture(QStringLiteral("booking.kvd"));
  // The whole fixture record becomes the new booking, and Haus.kvd does not exist yet, so the
  // stored file is this one record and can be compared with the fixture index by index.
  Neuer_Objektsatz.assign(original);
  Neuer_Objektsatz.setText(Objektsatz::Bezeichnung, QStringLiteral("Neu"));
  ASSERT_TRUE(Objektsatz_speichern());

  const QByteArray gespeichert = readFile(QStringLiteral("Haus.kvd"));
  ASSERT_EQ(gespeichert.size(), 2000);
  for (int i = 0; i < 2000; ++i) {
    // Four bytes may change: the length byte at the offset and the three letters of "Neu". The
    // fixture's text there is "Wartung Brenner", so the old "tung Brenner" behind the new text has
    // to stay in the file.
    if (i >= Objektsatz::Bezeichnung.offset && i <= Objektsatz::Bezeichnung.offset + 3) continue;
    ASSERT_EQ(gespeichert[i], original[i]) << "byte " << i;
  }
  EXPECT_EQ(readText(gespeichert.constData(), Objektsatz::Bezeichnung), QStringLiteral("Neu"));
}

// One insertion: vorher is the file in its stored order, and nachher the order expected after "N"
// has been added. No id in vorher may be "N", or the two could not be told apart.
struct InsertCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> vorher;  // id, date
  const char* neues_datum;
  std::vector<const char*> nachher;  // ids, "N" is the new booking
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class InsertOrder : public BookingFileTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertOrder, PlacesBookingBeforeFirstStrictlyLaterDate) {
  const InsertCase& c = GetParam();
  std::vector<Objektsatz> vorher;
  for (const auto& [id, datum] : c.vorher) vorher.push_back(booking(QString::fromUtf8(id), QString::fromUtf8(datum)));
  store(vorher);
  Neuer_Objektsatz = booking(QStringLiteral("N"), QString::fromUtf8(c.neues_datum), -99.5);
  ASSERT_TRUE(Objektsatz_speichern());

  QStringList erwartet;
  for (const char* id : c.nachher) erwartet << QString::fromUtf8(id);
  EXPECT_EQ(ids(), erwartet);
  // The size catches what ids() cannot, such as stray bytes behind the last whole record.
  EXPECT_EQ(readFile(QStringLiteral("Haus.kvd")).size(), qsizetype(c.nachher.size()) * 2000);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// The new booking goes before the first record with a strictly later day, else to the end. With
// days 1, 2, 2, 3 and a new day 2, only "d" is later, so "N" lands at index 3, behind both equal
// ones. The case names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertOrder,
    ::testing::Values(
        InsertCase{"EmptyFile", {}, "01.01.2024", {"N"}},
        InsertCase{"BeforeAll", {{"a", "05.01.2024"}}, "01.01.2024", {"N", "a"}},
        InsertCase{"SameDateAsLastGoesLast", {{"a", "01.01.2024"}, {"b", "02.01.2024"}}, "02.01.2024", {"a", "b", "N"}},
        InsertCase{"SameDateInTheMiddleGoesBehindAllOfThatDate",
                   {{"a", "01.01.2024"}, {"b", "02.01.2024"}, {"c", "02.01.2024"}, {"d", "03.01.2024"}},
                   "02.01.2024",
                   {"a", "b", "c", "N", "d"}},
        InsertCase{"OneDigitDayAndMonthAreTheSameDate",
                   {{"a", "01.02.2024"}, {"b", "02.02.2024"}},
                   "1.2.2024",
                   {"a", "N", "b"}},
        InsertCase{"YearDecidesBeforeMonth", {{"a", "31.12.2023"}, {"b", "01.01.2025"}}, "15.06.2024", {"a", "N", "b"}},
        // A stored date that does not convert counts as the valid date before it.
        InsertCase{"BrokenDateCountsAsPreviousValidDate",
                   {{"a", "01.01.2024"}, {"x", "kaputt"}, {"c", "05.01.2024"}},
                   "03.01.2024",
                   {"a", "x", "N", "c"}},
        InsertCase{"BrokenDateWithEqualPrevious",
                   {{"a", "01.01.2024"}, {"x", "31.02.2024"}, {"c", "05.01.2024"}},
                   "01.01.2024",
                   {"a", "x", "N", "c"}},
        InsertCase{"BrokenDateBeforeEarlierBooking",
                   {{"a", "01.01.2024"}, {"x", "  .  .    "}, {"c", "05.01.2024"}},
                   "31.12.2023",
                   {"N", "a", "x", "c"}},
        InsertCase{"BrokenFirstDateCountsAsEarliest", {{"x", ""}, {"a", "01.01.2024"}}, "01.01.2024", {"x", "a", "N"}},
        InsertCase{"NewDateThatDoesNotConvertGoesLast",
                   {{"a", "01.01.2024"}, {"b", "02.01.2024"}},
                   "32.01.2024",
                   {"a", "b", "N"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookingFileTest, InsertIntoMissingFileCreatesIt) {
  Neuer_Objektsatz = booking(QStringLiteral("N"), QStringLiteral("01.01.2024"));
  ASSERT_TRUE(Objektsatz_speichern());
  EXPECT_EQ(ids(), QStringList{QStringLiteral("N")});
  // Both values describe the file as it was before the insertion: place 0 in a file of 0 records,
  // although one record is stored by now.
  EXPECT_EQ(Einfuegeposition, 0);
  EXPECT_EQ(Dateisatzzahl, 0);
}

// The record bytes survive the move, not only their dates; a partial record
// at the end of a damaged file is no booking and is not carried along.
TEST_F(BookingFileTest, InsertMovesWholeRecordsAndDropsPartialTail) {
  std::vector<Objektsatz> vorher = {booking("a", "01.01.2024", -1.5), booking("b", "03.01.2024", 2.25)};
  // Gives "b" content besides its date and amount, so the byte comparison below would notice a
  // move that carried only some fields.
  vorher[1].setText(Objektsatz::Bemerkung, QStringLiteral("bleibt"));
  store(vorher);
  {
    // The inner block closes the file before the insertion reads it; otherwise the appended bytes
    // could still sit in the buffer of QFile.
    QFile f(path(QStringLiteral("Haus.kvd")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(700, 'z'));
  }
  Neuer_Objektsatz = booking(QStringLiteral("N"), QStringLiteral("02.01.2024"));
  ASSERT_TRUE(Objektsatz_speichern());

  const QByteArray datei = readFile(QStringLiteral("Haus.kvd"));
  // Two old records and the new one make 6000 bytes. Had the 700 stray bytes been carried along,
  // it would be 6700.
  ASSERT_EQ(datei.size(), 6000);
  EXPECT_EQ(datei.mid(0, 2000), vorher[0].bytes());
  EXPECT_EQ(datei.mid(2000, 2000), Neuer_Objektsatz.bytes());
  EXPECT_EQ(datei.mid(4000, 2000), vorher[1].bytes());
}

// The new date is the latest, so the record goes to the end. The file has 2300 bytes, and the
// record must start at 2000, over the partial tail: at 2300 every later read in steps of 2000
// would see shifted fields.
TEST_F(BookingFileTest, AppendOntoPartialTailWritesAtRecordBoundary) {
  store({booking("a", "01.01.2024")});
  {
    QFile f(path(QStringLiteral("Haus.kvd")));
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(300, 'z'));
  }
  Neuer_Objektsatz = booking(QStringLiteral("N"), QStringLiteral("02.01.2024"));
  ASSERT_TRUE(Objektsatz_speichern());
  EXPECT_EQ(readFile(QStringLiteral("Haus.kvd")).size(), 4000);
  EXPECT_EQ(ids(), (QStringList{"a", "N"}));
}

TEST_F(BookingFileTest, FailedInsertLeavesOldFileWholeAndIsReported) {
  store({booking("a", "01.01.2024"), booking("b", "03.01.2024"), booking("c", "05.01.2024")});
  const QByteArray vorher = readFile(QStringLiteral("Haus.kvd"));
  Neuer_Objektsatz = booking(QStringLiteral("N"), QStringLiteral("02.01.2024"));
  bool ok;
  {
    // The old file has 6000 bytes and the new one would need 8000, so a limit of 5000 makes the
    // write fail partway. The limit ends with the block, before the checks run.
    FileSizeLimit limit(5000);
    ASSERT_TRUE(limit.ok());
    ok = Objektsatz_speichern();
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(readFile(QStringLiteral("Haus.kvd")), vorher);
  ASSERT_EQ(writeErrors_.size(), 1);
  EXPECT_TRUE(writeErrors_[0].contains(QStringLiteral("Haus.kvd")));
  // No half-written temporary file may stay behind in the data folder.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Haus.kvd")});
}

TEST_F(BookingFileTest, DistributeStoresOneCopyPerFlatOfThisHouseOnly) {
  store({});
  // The mere existence of this empty booking file makes "Haus_2" a house, so Haus_2_X.Bew is its
  // flat "X" and not flat "2_X" of "Haus".
  writeFile(QStringLiteral("Haus_2.kvd"), {});
  // Three of these six count as flats of "Haus": the extension may be in any letter case and the
  // name may hold a blank. "Hausboot_Y" has no underscore directly after "Haus", and "Haus_" has
  // no flat name.
  for (const char* datei : {"Haus_A.Bew", "Haus_Bb.BEW", "Haus_C D.Bew", "Haus_2_X.Bew", "Hausboot_Y.Bew", "Haus_.Bew"})
    writeFile(QString::fromUtf8(datei), QByteArray(840, '\0'));
  Neuer_Objektsatz = booking(QStringLiteral("Umlage"), QStringLiteral("01.03.2024"), -300.0);
  ASSERT_TRUE(Objektsatz_verteilen());

  const RecordScan scan(path(QStringLiteral("Haus.kvd")), Objektsatz::Size);
  QStringList wohnungen;
  for (qint64 i = 0; i < scan.count(); ++i) {
    wohnungen << readText(scan.record(i), Objektsatz::Wohnung);
    EXPECT_EQ(readText(scan.record(i), Objektsatz::Bezeichnung), QStringLiteral("Umlage"));
    // Every copy carries the full amount; -300 is not divided among the three flats.
    EXPECT_DOUBLE_EQ(readDouble(scan.record(i), Objektsatz::Betrag), -300.0);
  }
  EXPECT_EQ(wohnungen, (QStringList{"A", "Bb", "C D"}));
  EXPECT_TRUE(readFile(QStringLiteral("Haus_2.kvd")).isEmpty());
}

// Nothing to store counts as success, and no empty booking file is created on the way.
TEST_F(BookingFileTest, DistributeWithoutFlatsStoresNothing) {
  Neuer_Objektsatz = booking(QStringLiteral("Umlage"), QStringLiteral("01.03.2024"));
  EXPECT_TRUE(Objektsatz_verteilen());
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus.kvd"))));
}

TEST_F(BookingFileTest, SortOfReversedFileIsAscendingAndStable) {
  store({booking("d1", "04.01.2024"), booking("c1", "03.01.2024"), booking("c2", "03.01.2024"),
         booking("b1", "02.01.2024"), booking("a1", "01.01.2023")});
  const QByteArray vorher = readFile(QStringLiteral("Haus.kvd"));
  QStringList status;
  int titel = 0;
  // The first two callbacks record the status text and count the title calls; the third is left
  // empty.
  Hauptfenster_Dienste_setzen({[&](const QString& t) { status << t; }, [&] { ++titel; }, {}});

  ASSERT_TRUE(Objektdatei_sortieren());

  EXPECT_EQ(ids(), (QStringList{"a1", "b1", "c1", "c2", "d1"}));
  // The sort leaves the unsorted records in Sortdatei.kvz, byte for byte as they were before.
  EXPECT_EQ(readFile(QStringLiteral("Sortdatei.kvz")), vorher);
  EXPECT_EQ(status, QStringList{QStringLiteral("Bitte warten . . .Datendatei wird sortiert.")});
  EXPECT_EQ(titel, 1);
}

// The sort must give exactly what re-inserting every record in file order
// gives, broken dates included. The reference is that insertion, done
// naively on a list.
TEST_F(BookingFileTest, SortEqualsRepeatedInsertion) {
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937 zufall(20241);
  // Ten values for 300 records force many equal dates, which tests stability. The list also holds
  // one day in short form, texts that are no date, and 29 February in a leap year and in a common
  // year.
  const QStringList daten = {"03.01.2024", "1.1.2024",   "02.01.2024", "31.12.2023", "kaputt",
                             "  .  .    ", "29.02.2024", "29.02.2023", "01.03.2024", "15.06.2020"};
  std::vector<Objektsatz> saetze;
  for (int i = 0; i < 300; ++i) saetze.push_back(booking(QString::number(i), daten[int(zufall() % daten.size())]));
  store(saetze);

  // Two parallel lists, ids and dates; both inserts below must use the same index or later dates
  // would be read for the wrong record.
  QStringList referenz;
  QList<QString> referenzDaten;
  for (const auto& s : saetze) {
    const auto neu = Buchungstag(s.data());
    // The end is the default: it holds for a new date that does not convert and when no stored
    // date is later.
    qsizetype stelle = referenz.size();
    if (neu) {
      // Undated records ahead of the first valid date count as day 0, so they are not taken for
      // later ones and the new record goes behind them.
      qint64 letzter = 0;
      for (qsizetype i = 0; i < referenz.size(); ++i) {
        Objektsatz r = booking(QString(), referenzDaten[i]);
        // A date that does not convert leaves letzter at the day before it. With 01.01., "kaputt",
        // 05.01. and a new 03.01., the broken record counts as 01.01. and the place found is index
        // 2.
        if (const auto t = Buchungstag(r.data())) letzter = *t;
        // Strictly less: with <= a new record would go before those of the same day, and the
        // reference would no longer be stable.
        if (*neu < letzter) {
          stelle = i;
          break;
        }
      }
    }
    referenz.insert(stelle, s.text(Objektsatz::Bezeichnung));
    referenzDaten.insert(stelle, s.text(Objektsatz::Datum));
  }

  ASSERT_TRUE(Objektdatei_sortieren());
  EXPECT_EQ(ids(), referenz);
}

// The sort file bears no house name, so one left by another house must be replaced entirely: "x"
// may appear neither in it nor in the sorted result.
TEST_F(BookingFileTest, SortReplacesSortFileOfAnotherHouse) {
  store({booking("x", "01.01.2020")}, QStringLiteral("Sortdatei.kvz"));
  store({booking("b", "02.01.2024"), booking("a", "01.01.2024")});
  ASSERT_TRUE(Objektdatei_sortieren());
  EXPECT_EQ(ids(), (QStringList{"a", "b"}));
  EXPECT_EQ(ids(QStringLiteral("Sortdatei.kvz")), (QStringList{"b", "a"}));
}

TEST_F(BookingFileTest, SortOfMissingFileCreatesEmptyFile) {
  ASSERT_TRUE(Objektdatei_sortieren());
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("Haus.kvd"))));
  EXPECT_EQ(readFile(QStringLiteral("Haus.kvd")).size(), 0);
}

TEST_F(BookingFileTest, FailedSortLeavesBookingFileWhole) {
  store({booking("b", "02.01.2024"), booking("a", "01.01.2024"), booking("c", "03.01.2024")});
  const QByteArray vorher = readFile(QStringLiteral("Haus.kvd"));
  bool ok;
  {
    // Three records need 6000 bytes, so neither a full copy nor the sorted file fits within the
    // limit.
    FileSizeLimit limit(3000);
    ASSERT_TRUE(limit.ok());
    ok = Objektdatei_sortieren();
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(readFile(QStringLiteral("Haus.kvd")), vorher);
  EXPECT_FALSE(writeErrors_.isEmpty());
}

TEST_F(BookingFileTest, CountTakesWholeRecordsAndLeavesValueWhenFileIsMissing) {
  // 7 is an arbitrary mark: without a booking file the count must leave the old value alone and
  // not set it to 0.
  Objektsaetze = 7;
  Objektsaetze_zaehlen();
  EXPECT_EQ(Objektsaetze, 7);
  // 7999 bytes hold three whole records; the last 1999 bytes are one short of a fourth.
  writeFile(QStringLiteral("Haus.kvd"), QByteArray(3 * 2000 + 1999, '\0'));
  Objektsaetze_zaehlen();
  EXPECT_EQ(Objektsaetze, 3);
}

// The booking file of a house whose files came from a system that ignores
// letter case is found under any case.
TEST_F(BookingFileTest, BookingFileIsFoundInAnyLetterCase) {
  store({booking("a", "01.01.2024")}, QStringLiteral("Haus.KVD"));
  Neuer_Objektsatz = booking(QStringLiteral("N"), QStringLiteral("02.01.2024"));
  ASSERT_TRUE(Objektsatz_speichern());
  EXPECT_EQ(ids(QStringLiteral("Haus.KVD")), (QStringList{"a", "N"}));
  // A second file under the usual spelling would split the house's bookings between two files.
  // This check needs a file system that tells letter cases apart.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus.kvd"))));
}

TEST(BookingInsertPlace, CountsWithoutTheRemovedRecord) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString datei = dir.path() + "/h.kvd";
  QByteArray bytes;
  for (const char* d : {"01.01.2024", "02.01.2024", "kein Datum", "03.01.2024"}) {
    Objektsatz s;
    s.setText(Objektsatz::Datum, QString::fromLatin1(d));
    bytes += s.bytes();
  }
  ASSERT_TRUE(RecordFile(datei, Objektsatz::Size).rewrite(bytes));
  const RecordScan scan(datei, Objektsatz::Size);
  // Dereferences the parse result unchecked, so it may be given valid dates only; the case without
  // a day passes std::nullopt itself.
  auto tag = [](const char* d) { return dates::dayNumber(*dates::parse(QString::fromLatin1(d))); };
  // The place counts among the records left, not in the file. Without record 0, the file leaves
  // 02.01., the undated one and 03.01.; for a new 02.01. the first later record is number 3 in the
  // file but place 2 of those left.
  struct Fall {
    qint64 ohne;
    std::optional<qint64> tag;
    qint64 stelle;
  } faelle[] = {
      {0, tag("01.01.2024"), 0},                        // alone before the rest
      {0, tag("02.01.2024"), 2},                        // behind the undated record that counts as the 2nd
      {3, tag("05.01.2024"), 3},                        // the last one taken out: the end of the three left
      {1, tag("31.12.2023"), 0}, {1, std::nullopt, 3},  // no day: the end
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ohne);
    EXPECT_EQ(Einfuegestelle(scan, f.tag, f.ohne), f.stelle);
  }
}

}  // namespace
