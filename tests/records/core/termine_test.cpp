/*
 * Tests the appointment file, a plain row of records of fixed size kept in date order, with
 * undated ones added at the end. The tests lay the file down byte by byte, put the new appointment
 * into the global Terminpuffer, call the routine and read the file back by itself. Deleting and
 * changing also take the record the window showed, and refuse to write if the file no longer holds
 * it at that number. Further tests cover failed writes, reading into Terminlesepuffer and the list
 * of places.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <vector>

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/termine.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kDatei = QStringLiteral("Termin.trm");
// An entry mask with no digits filled in. For sorting it counts as no date, just like an empty
// text or a day that does not exist.
const char* const kOhneDatum = "  .  .    ";

// An appointment known by its Name; the other fields as the dialog fills them.
TerminSatz termin(const char* id, const char* datum, const char* ort = "") {
  TerminSatz s;
  s.setText(TerminSatz::Name, QString::fromUtf8(id));
  s.setText(TerminSatz::Ort, QString::fromUtf8(ort));
  s.setText(TerminSatz::Datum, QString::fromUtf8(datum));
  s.setText(TerminSatz::Uhrzeit, QStringLiteral("10:00"));
  // The tests for changed records rely on this 3 and the 10:00 above: they alter them to 4 and
  // 11:00 and expect the record to be taken for another one.
  s.setInt32(TerminSatz::Vorlauf, 3);
  return s;
}

}  // namespace

// Stands outside the unnamed namespace so that gtest finds it by the type of its argument and
// prints the name of a status rather than its number.
void PrintTo(Terminstatus status, std::ostream* os) {
  // Indexed by the value of the status without a range check, so the names must keep the order of
  // the enum and a new status needs a name here.
  static const char* const kNamen[] = {"Erledigt", "Nummer_fehlt", "Satz_geaendert", "Dateifehler"};
  *os << kNamen[int(status)];
}

namespace {

// Short form of a record for tests in which only name and date matter; the place stays empty.
struct Eintrag {
  const char* id;
  const char* datum;
};

class AppointmentFileTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Both buffers are global and outlive a test. Cleared, they leave no bytes of an earlier
    // appointment behind shorter texts, which the byte comparisons would notice.
    Terminpuffer = TerminSatz();
    Terminlesepuffer = TerminSatz();
  }
  // Writes past the program's own routines and in the order given, so a test can also set up files
  // with undated records in the middle.
  void store(const std::vector<TerminSatz>& saetze) {
    QByteArray bytes;
    for (const auto& s : saetze) bytes += s.bytes();
    writeFile(kDatei, bytes);
  }
  void store(const std::vector<Eintrag>& eintraege) {
    std::vector<TerminSatz> saetze;
    for (const Eintrag& e : eintraege) saetze.push_back(termin(e.id, e.datum));
    store(saetze);
  }
  // Reads the file and not a buffer, so it shows what was really stored and in which order. The
  // tests often check the file size beside it, which also catches stray bytes behind the last
  // record.
  QStringList ids() const {
    QStringList out;
    const RecordScan scan(path(kDatei), TerminSatz::Size);
    for (qint64 i = 0; i < scan.count(); ++i) out << readText(scan.record(i), TerminSatz::Name);
    return out;
  }
  static QStringList liste(const std::vector<const char*>& ids) {
    QStringList out;
    for (const char* id : ids) out << QString::fromUtf8(id);
    return out;
  }
};

// The record against the hand-made one: read field by field, and a record
// filled as the dialog fills it and stored into a new file gives the same
// bytes, zeros behind the texts and in the reserved areas included.
TEST_F(AppointmentFileTest, LayoutMatchesHandMadeRecord) {
  const QByteArray bytes = fixture(QStringLiteral("appointment.trm"));
  // The fixture holds exactly one record; any other size would mean the layout has moved, and the
  // fields below would be read from wrong places.
  ASSERT_EQ(bytes.size(), TerminSatz::Size);
  TerminSatz gelesen;
  gelesen.assign(bytes);
  EXPECT_EQ(gelesen.text(TerminSatz::Ort), QStringLiteral("Rathaus Köln, Zimmer 3"));
  EXPECT_EQ(gelesen.text(TerminSatz::Name), QStringLiteral("Frau Müller"));
  EXPECT_EQ(gelesen.text(TerminSatz::Terminbezeichnung), QStringLiteral("Übergabe Wohnung 3 – Schlüssel, 50 € Pfand"));
  EXPECT_EQ(gelesen.text(TerminSatz::Datum), QStringLiteral("15.12.2026"));
  EXPECT_EQ(gelesen.text(TerminSatz::Uhrzeit), QStringLiteral("09:30"));
  EXPECT_EQ(gelesen.int32(TerminSatz::Vorlauf), 14);

  // The buffer is empty from SetUp on, so every byte not set here is zero, as in the fixture. The
  // dash and the euro sign put characters beyond Latin-1 to the test in writing as well.
  Terminpuffer.setText(TerminSatz::Ort, QStringLiteral("Rathaus Köln, Zimmer 3"));
  Terminpuffer.setText(TerminSatz::Name, QStringLiteral("Frau Müller"));
  Terminpuffer.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Übergabe Wohnung 3 – Schlüssel, 50 € Pfand"));
  Terminpuffer.setText(TerminSatz::Datum, QStringLiteral("15.12.2026"));
  Terminpuffer.setText(TerminSatz::Uhrzeit, QStringLiteral("09:30"));
  Terminpuffer.setInt32(TerminSatz::Vorlauf, 14);
  ASSERT_TRUE(Termin_speichern());
  EXPECT_EQ(readFile(kDatei), bytes);
}

// The old records, the date of the new one and the order expected afterwards. All new records are
// called N, so no old one may use that name.
struct InsertCase {
  const char* name;
  // If false, the old records are ignored and the write has to create the file.
  bool datei_da;
  std::vector<Eintrag> vorher;
  const char* neues_datum;
  std::vector<const char*> nachher;  // ids; "N" is the new appointment
};
// Without it gtest would print the raw bytes of the case.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class AppointmentInsert : public AppointmentFileTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(AppointmentInsert, GoesBehindItsDateAndUndatedOnesStayAtTheEnd) {
  const InsertCase& c = GetParam();
  if (c.datei_da) store(c.vorher);
  Terminpuffer = termin("N", c.neues_datum);
  ASSERT_TRUE(Termin_speichern());
  EXPECT_EQ(ids(), liste(c.nachher));
  // Catches a partial record or leftover bytes that the list of names may not show: four names
  // mean 4 times 896, that is 3584 bytes.
  EXPECT_EQ(readFile(kDatei).size(), qsizetype(c.nachher.size()) * TerminSatz::Size);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// The new record goes behind the dated ones that are not later. With dates 01, 02, 02 and 03
// March, a new 02 March lands in fourth place, before the 03. Later than all dated ones, it still
// goes before undated records at the end, but behind one that has a dated record after it. The
// case names become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppointmentInsert,
    ::testing::Values(
        InsertCase{"MissingFile", false, {}, "15.12.2026", {"N"}},
        InsertCase{"EmptyFile", true, {}, "15.12.2026", {"N"}},
        InsertCase{"UndatedIntoEmptyFile", true, {}, kOhneDatum, {"N"}},
        InsertCase{
            "EarlierDateGoesFirst", true, {{"a", "10.03.2026"}, {"b", "20.03.2026"}}, "01.03.2026", {"N", "a", "b"}},
        InsertCase{"SameDateGoesBehindAllOfThatDate",
                   true,
                   {{"a", "01.03.2026"}, {"b", "02.03.2026"}, {"c", "02.03.2026"}, {"d", "03.03.2026"}},
                   "02.03.2026",
                   {"a", "b", "c", "N", "d"}},
        // As texts "01.02.2027" would come before "15.12.2026".
        InsertCase{
            "DatesCompareAsDates", true, {{"a", "15.12.2026"}, {"b", "01.03.2027"}}, "01.02.2027", {"a", "N", "b"}},
        InsertCase{
            "OneDigitDayAndMonth", true, {{"a", "01.02.2027"}, {"b", "02.02.2027"}}, "1.2.2027", {"a", "N", "b"}},
        InsertCase{"LaterThanAllGoesBeforeTheUndated",
                   true,
                   {{"a", "01.03.2026"}, {"x", kOhneDatum}, {"y", "31.02.2026"}},
                   "05.03.2026",
                   {"a", "N", "x", "y"}},
        InsertCase{"OnlyUndatedRecords", true, {{"x", kOhneDatum}, {"y", ""}}, "05.03.2026", {"N", "x", "y"}},
        InsertCase{"UndatedInTheMiddleIsPassedOver",
                   true,
                   {{"a", "01.03.2026"}, {"x", kOhneDatum}, {"c", "05.03.2026"}},
                   "06.03.2026",
                   {"a", "x", "c", "N"}},
        InsertCase{"UndatedGoesBehindAll", true, {{"a", "01.03.2026"}, {"x", kOhneDatum}}, kOhneDatum, {"a", "x", "N"}},
        InsertCase{"DateThatDoesNotConvertIsUndated",
                   true,
                   {{"a", "01.03.2026"}, {"b", "05.03.2026"}},
                   "32.03.2026",
                   {"a", "b", "N"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every record is carried whole, the bytes no reader looks at included.
TEST_F(AppointmentFileTest, InsertCarriesRecordsByteForByte) {
  std::vector<TerminSatz> vorher = {termin("a", "01.03.2026"), termin("b", "05.03.2026"), termin("c", "09.03.2026")};
  for (size_t i = 0; i < vorher.size(); ++i) {
    // A different letter for each record, so a mix-up between neighbours shows and not just a
    // loss.
    vorher[i].data()[500] = char(0x41 + i);                          // reserved
    // The name is a single letter, so the sixth byte of its field lies behind the text, where only
    // a copy of the raw record keeps it.
    vorher[i].data()[TerminSatz::Name.offset + 5] = char(0x61 + i);  // behind the text's length
  }
  store(vorher);
  Terminpuffer = termin("N", "03.03.2026");
  ASSERT_TRUE(Termin_speichern());
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), 4 * TerminSatz::Size);
  // 896 is the record size. The new date falls between the first and second record, so the old
  // ones are expected at 0, 1792 and 2688 and the new one at 896.
  EXPECT_EQ(datei.mid(0, 896), vorher[0].bytes());
  EXPECT_EQ(datei.mid(896, 896), Terminpuffer.bytes());
  EXPECT_EQ(datei.mid(2 * 896, 896), vorher[1].bytes());
  EXPECT_EQ(datei.mid(3 * 896, 896), vorher[2].bytes());
}

// A file that exists but cannot be read is never taken for an empty one.
TEST_F(AppointmentFileTest, UnreadableFileIsNeverTakenForEmpty) {
  // A folder under the file's name exists but cannot be read as a file. Unlike withdrawn
  // permissions, this also works when the tests run as root.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kDatei));
  Terminpuffer = termin("N", "01.03.2026");
  // Taken for empty, the old appointments would be replaced by a file with the new one alone.
  EXPECT_FALSE(Termin_speichern());
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_TRUE(QFileInfo(path(kDatei)).isDir());
}

TEST_F(AppointmentFileTest, FileInOtherLetterCaseIsUsed) {
  const TerminSatz a = termin("a", "01.03.2026");
  writeFile(QStringLiteral("TERMIN.TRM"), a.bytes());
  Terminpuffer = termin("N", "02.03.2026");
  ASSERT_TRUE(Termin_speichern());
  // On a file system that tells letter case apart, a second file in the usual spelling would show
  // up here, with the appointments split between the two.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("TERMIN.TRM")});
  EXPECT_EQ(readFile(QStringLiteral("TERMIN.TRM")), a.bytes() + Terminpuffer.bytes());
}

TEST_F(AppointmentFileTest, InsertRoutineOnMissingFileWritesNothing) {
  Terminpuffer = termin("N", "01.03.2026");
  // Called directly, without Termin_speichern in front. The missing file is then a failure,
  // whereas Termin_speichern creates it.
  EXPECT_FALSE(Termin_einfuegen(0, 0));
  EXPECT_FALSE(QFileInfo::exists(path(kDatei)));
}

TEST_F(AppointmentFileTest, RemovalClosesTheGap) {
  struct Fall {
    const char* name;
    std::vector<Eintrag> vorher;
    // Record numbers count from 1, hence the minus 1 wherever the vector is indexed.
    qint32 nummer;
    std::vector<const char*> nachher;
  };
  const std::vector<Eintrag> drei = {{"a", "01.03.2026"}, {"b", "02.03.2026"}, {"c", "03.03.2026"}};
  const Fall faelle[] = {
      {"First", drei, 1, {"b", "c"}},
      {"Middle", drei, 2, {"a", "c"}},
      {"Last", drei, 3, {"a", "b"}},
      {"OnlyRecord", {{"a", "01.03.2026"}}, 1, {}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    store(c.vorher);
    // Built in the same way as the stored record, so all fields agree and the deletion is let
    // through.
    const TerminSatz gezeigt = termin(c.vorher[size_t(c.nummer - 1)].id, c.vorher[size_t(c.nummer - 1)].datum);
    EXPECT_EQ(Termin_loeschen(c.nummer, gezeigt), Terminstatus::Erledigt);
    EXPECT_EQ(ids(), liste(c.nachher));
    EXPECT_EQ(readFile(kDatei).size(), qsizetype(c.nachher.size()) * TerminSatz::Size);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// The window showed a record and its number; the file must still hold that
// record there, or nothing is written and the caller learns why.
TEST_F(AppointmentFileTest, StaleRecordNumberWritesNothing) {
  // Record 2 of the file as a window showed it.
  const auto b = [] { return termin("b", "02.03.2026", "Bonn"); };
  struct Fall {
    const char* name;
    bool datei_da;
    qint32 nummer;
    // A function rather than a finished record, so each row can start from the shown record and
    // alter one field.
    std::function<TerminSatz()> gezeigt;
    Terminstatus status;
  };
  const Fall faelle[] = {
      {"NumberZero", true, 0, b, Terminstatus::Nummer_fehlt},
      {"NegativeNumber", true, -1, b, Terminstatus::Nummer_fehlt},
      {"NumberBeyondTheFile", true, 4, b, Terminstatus::Nummer_fehlt},
      {"MissingFile", false, 1, b, Terminstatus::Nummer_fehlt},
      {"OtherAppointmentAtThatNumber", true, 2, [] { return termin("c", "03.03.2026"); }, Terminstatus::Satz_geaendert},
      {"TimeChangedMeanwhile", true, 2,
       [&] {
         TerminSatz s = b();
         s.setText(TerminSatz::Uhrzeit, QStringLiteral("11:00"));
         return s;
       },
       Terminstatus::Satz_geaendert},
      {"DaysOfWarningChangedMeanwhile", true, 2,
       [&] {
         TerminSatz s = b();
         s.setInt32(TerminSatz::Vorlauf, 4);
         return s;
       },
       Terminstatus::Satz_geaendert},
      {"PlaceChangedOnlyInCase", true, 2, [] { return termin("b", "02.03.2026", "BONN"); },
       Terminstatus::Satz_geaendert},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // Removes the file of the row before, otherwise the row without a file would find one.
    QFile::remove(path(kDatei));
    if (c.datei_da) store(std::vector<TerminSatz>{termin("a", "01.03.2026"), b(), termin("c", "03.03.2026")});
    const QByteArray vorher = readFile(kDatei);
    // A complete new appointment, so a refused change is due to the number or the shown record and
    // not to an empty buffer.
    Terminpuffer = termin("neu", "01.01.2026");
    EXPECT_EQ(Termin_loeschen(c.nummer, c.gezeigt()), c.status);
    // Both routines must refuse with the same status. The second call meets an untouched file only
    // because the first one wrote nothing.
    EXPECT_EQ(Termin_aendern(c.nummer, c.gezeigt()), c.status);
    EXPECT_EQ(readFile(kDatei), vorher);
    // The refused calls must not create a missing file either.
    EXPECT_EQ(QFileInfo::exists(path(kDatei)), c.datei_da);
  }
  // The record as shown is still there, and goes.
  EXPECT_EQ(Termin_loeschen(2, b()), Terminstatus::Erledigt);
  EXPECT_EQ(ids(), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// What no reader looks at does not make a record another one.
TEST_F(AppointmentFileTest, OnlyTheFieldsDecideWhetherTheRecordIsTheOneShown) {
  TerminSatz imFenster = termin("b", "02.03.2026");
  TerminSatz inDatei = imFenster;
  inDatei.data()[300] = 'r';                             // reserved
  // The first byte past the time field, which belongs to no field.
  inDatei.data()[TerminSatz::Uhrzeit.end()] = 'z';       // reserved behind the time
  // The time has five characters, so this byte is within the field but behind its text.
  inDatei.data()[TerminSatz::Uhrzeit.offset + 7] = 'u';  // behind the time's length
  inDatei.data()[TerminSatz::Name.offset + 40] = 'n';    // behind the name's length
  store(std::vector<TerminSatz>{termin("a", "01.03.2026"), inDatei});
  // Must succeed despite the four differing bytes. A comparison of whole records would refuse it,
  // and an appointment from such a file could never be deleted.
  EXPECT_EQ(Termin_loeschen(2, imFenster), Terminstatus::Erledigt);
  EXPECT_EQ(ids(), QStringList{QStringLiteral("a")});
}

TEST_F(AppointmentFileTest, ChangeMovesTheRecordToItsDatePlace) {
  struct Fall {
    const char* name;
    qint32 nummer;
    const char* neues_datum;
    std::vector<const char*> nachher;  // "x" is the changed appointment
  };
  const std::vector<Eintrag> vier = {
      {"a", "01.03.2026"}, {"b", "03.03.2026"}, {"c", "05.03.2026"}, {"d", "07.03.2026"}};
  // The old record is taken out first and the new one placed among the rest. In the first case a
  // goes, b, c and d of 3, 5 and 7 March remain, and 6 March puts x before d.
  const Fall faelle[] = {
      {"MovesBack", 1, "06.03.2026", {"b", "c", "x", "d"}},
      {"MovesForward", 4, "02.03.2026", {"a", "x", "b", "c"}},
      {"SameDateStaysInPlace", 2, "03.03.2026", {"a", "x", "c", "d"}},
      {"GoesBehindAnotherOfItsNewDate", 1, "05.03.2026", {"b", "c", "x", "d"}},
      {"BecomesFirst", 3, "28.02.2026", {"x", "a", "b", "d"}},
      {"LosesItsDateAndGoesToTheEnd", 2, kOhneDatum, {"a", "c", "d", "x"}},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    store(vier);
    const Eintrag& alt = vier[size_t(c.nummer - 1)];
    Terminpuffer = termin("x", c.neues_datum);
    // The second argument is the record before the change, as the window showed it; the new
    // content comes from Terminpuffer.
    EXPECT_EQ(Termin_aendern(c.nummer, termin(alt.id, alt.datum)), Terminstatus::Erledigt);
    EXPECT_EQ(ids(), liste(c.nachher));
    EXPECT_EQ(readFile(kDatei).size(), 4 * TerminSatz::Size);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// Removing the old record and inserting the new one is one rewrite: when
// it fails, the appointment is not lost half way.
TEST_F(AppointmentFileTest, FailedChangeLeavesTheFileWhole) {
  store(std::vector<Eintrag>{{"a", "01.03.2026"}, {"b", "03.03.2026"}, {"c", "05.03.2026"}});
  const QByteArray vorher = readFile(kDatei);
  Terminpuffer = termin("x", "06.03.2026");
  Terminstatus status;
  {
    // The changed file again has three records, 2688 bytes, and the limit is 2687, so the write
    // fails only on its last byte. The block lifts the limit before the file is read back.
    FileSizeLimit limit(rlim_t(vorher.size() - 1));
    ASSERT_TRUE(limit.ok());
    status = Termin_aendern(1, termin("a", "01.03.2026"));
  }
  // Not Satz_geaendert: the shown record did match, and the failure came from writing.
  EXPECT_EQ(status, Terminstatus::Dateifehler);
  EXPECT_EQ(readFile(kDatei), vorher);
  ASSERT_EQ(writeErrors_.size(), 1);
  EXPECT_TRUE(writeErrors_[0].contains(kDatei));
  // Nothing but the old file may be left, so the broken-off new one has been cleared away.
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{kDatei});
}

TEST_F(AppointmentFileTest, ReadGivesTheRecordOfThatNumber) {
  store(std::vector<Eintrag>{{"a", "01.03.2026"}, {"b", "03.03.2026"}});
  ASSERT_TRUE(Termin_lesen(2));
  EXPECT_EQ(Terminlesepuffer.text(TerminSatz::Name), QStringLiteral("b"));
  // Two records, so 3 is past the end, and 0 is no number as they count from 1. Both return false
  // and leave the buffer alone, which the last check confirms: it still holds record 2.
  EXPECT_FALSE(Termin_lesen(3));
  EXPECT_FALSE(Termin_lesen(0));
  EXPECT_EQ(Terminlesepuffer.text(TerminSatz::Name), QStringLiteral("b"));
}

TEST_F(AppointmentFileTest, PlaceListMissingFileIsCreatedEmpty) {
  QStringList orte{QStringLiteral("Bonn")};
  // Reading the places has a side effect: it creates the missing appointment file with 0 bytes,
  // while the list keeps what it held.
  Terminorte_lesen(orte);
  EXPECT_EQ(orte, QStringList{QStringLiteral("Bonn")});
  ASSERT_TRUE(QFileInfo::exists(path(kDatei)));
  EXPECT_EQ(readFile(kDatei).size(), 0);
}

// Each place once, compared without case, the first spelling met kept, in
// the order of first appearance behind what the list held; empty places
// and a lone blank are no place.
TEST_F(AppointmentFileTest, PlaceListAddsEachPlaceOnce) {
  const char* const orte_der_datei[] = {"Berlin", "", " ", "berlin", "Hamburg", "BERLIN", "Köln", "KÖLN", "Bonn"};
  std::vector<TerminSatz> saetze;
  // Name and date are the same in all records; only the place can decide what enters the list.
  for (const char* ort : orte_der_datei) saetze.push_back(termin("t", "01.03.2026", ort));
  store(saetze);

  QStringList orte{QStringLiteral("hamburg")};
  // Berlin is added, the empty text and the blank are skipped, and the other spellings of Berlin
  // dropped. Hamburg is already held in small letters and keeps that spelling. Köln comes in and
  // its capital form does not, so the comparison covers umlauts as well; Bonn follows last.
  Terminorte_lesen(orte);
  const QStringList erwartet{QStringLiteral("hamburg"), QStringLiteral("Berlin"), QStringLiteral("Köln"),
                             QStringLiteral("Bonn")};
  EXPECT_EQ(orte, erwartet);
  // A second call on the filled list adds nothing, so it may be refreshed without being emptied
  // first.
  Terminorte_lesen(orte);
  EXPECT_EQ(orte, erwartet);
}

}  // namespace
