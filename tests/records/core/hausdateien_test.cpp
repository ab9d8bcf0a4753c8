/*
 * Checks how flat and house records travel between memory and the files of a real data folder. A
 * typical test lays out files, names the house and flat in the globals AktivesObjekt and
 * AktiveWohnung, calls a read, save or create function, and then compares the return value, the
 * record in memory, the bytes on disk and the folder listing. The names must be set before the
 * call because they select the file: house "Haus" and flat "A" lead to Haus.sti and Haus_A.Bew.
 * Wohnungspuffer and Objektstamm are globals that outlive a test, so the fixture empties them
 * before and after. Further tests cover the byte layout of the records, the listing of a house's
 * files and the rules for new names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objektstamm.h"
#include "records/core/wohnung.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/record_fields.h"

namespace {

QString u(const char16_t* s) { return QString::fromUtf16(s); }
QString s8(const char* s) { return QString::fromUtf8(s); }

// Fills in just the two names and leaves the rest of the record as constructed. Comparing a whole
// record or its bytes with this result therefore also shows any field left over from another flat.
WohnungsSatz flat(const QString& wohnung, const QString& bewohner) {
  WohnungsSatz s;
  s.setText(WohnungsSatz::Wohnungsname, wohnung);
  s.setText(WohnungsSatz::Name, bewohner);
  return s;
}

// Sets one text and one number, so that a comparison of whole records covers both kinds of field.
ObjektStammSatz master(const QString& inhaber) {
  ObjektStammSatz s;
  s.setText(ObjektStammSatz::Inhaber_Name, inhaber);
  s.setInt32(ObjektStammSatz::Termin_Nachlauftage, 7);
  return s;
}

// The data folder lies one level below the temporary folder, so that a name
// climbing out of it would leave a file where the test can see it.
class FlatHouseTest : public DataFolderTest {
 protected:
  // The base class goes first because dir_ is used right after it. A failed ASSERT here keeps the
  // test body from running, so no test works on a missing folder. Datenordner must end in a slash,
  // since file and folder names are appended to it directly.
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("daten")));
    Datenordner = dir_.path() + QStringLiteral("/daten/");
    Wohnungspuffer_leeren();
    Objektstamm_leeren();
  }
  // The records are emptied while the base fixture is still set up, in the reverse order of SetUp,
  // so the next test in the same process starts without this one's data.
  void TearDown() override {
    Wohnungspuffer_leeren();
    Objektstamm_leeren();
    DataFolderTest::TearDown();
  }
  // Lists files only, so folders made by a test do not count. Hidden files are included because a
  // file made from an empty house name, ".sti", would be hidden on Unix. The order by name lets
  // tests compare with a fixed list: "Haus.sti" comes before "Haus_A.Bew" because the dot sorts
  // before the underscore.
  QStringList folder() const { return QDir(Datenordner).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  // Looks at the folder above the data folder. The folder "daten" itself is no file and is left
  // out, so an empty list means that nothing climbed out.
  QStringList outside() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  // The files are empty: tests that use this depend on the names alone, or on an empty flat file
  // still being readable.
  void touch(const QStringList& names) const {
    for (const QString& n : names) writeFile(n, {});
  }
};

// ---------------------------------------------------------------- layouts

// Field by field against the hand-made record: offsets, text encoding and
// number formats, both ways.
TEST_F(FlatHouseTest, FlatRecordMatchesHandMadeBytes) {
  // Two records are compared with the fixture: "gelesen" takes its bytes and is read through the
  // getters, "neu" is filled through the setters and compared byte for byte. An offset wrong in
  // both directions would survive a mere round trip, but not a comparison with fixed bytes.
  const QByteArray bytes = fixture(QStringLiteral("flat.Bew"));
  ASSERT_EQ(bytes.size(), WohnungsSatz::Size);
  WohnungsSatz gelesen;
  gelesen.assign(bytes);
  WohnungsSatz neu;

  struct Text {
    TextField feld;
    const char16_t* wert;
  };
  // Vermietet_bis is a date without digits: blanks around two dots, ten characters like
  // "01.04.2019". Its blanks belong to the value, so trimming the text would break the comparison.
  const Text texte[] = {
      {WohnungsSatz::Wohnungsname, u"EG links"},
      {WohnungsSatz::Nr, u"W-07"},
      {WohnungsSatz::Name, u"Müller"},
      {WohnungsSatz::Vorname, u"Jürgen"},
      {WohnungsSatz::Strasse, u"Schloßallee 123, Hinterhaus 4"},
      {WohnungsSatz::PLZ, u"50667"},
      {WohnungsSatz::Ort, u"Köln"},
      {WohnungsSatz::Telefon, u"0221 123456"},
      {WohnungsSatz::Fax, u"0221 123457"},
      {WohnungsSatz::Mobil, u"0170 9876543"},
      {WohnungsSatz::Etage, u"Erdgeschoss, Eingang über Hof"},
      {WohnungsSatz::EMail, u"jmueller.eg-links@beispiel-hausverwaltung-linde.de"},
      {WohnungsSatz::Vermietet_am, u"01.04.2019"},
      {WohnungsSatz::Vermietet_bis, u"  .  .    "},
  };
  for (const Text& t : texte) expectTextField(bytes, t.feld, u(t.wert));

  struct Zahl {
    DoubleField feld;
    double wert;
  };
  // Each value has an exact binary form, such as 78.25 or 180.5, which is why the doubles can be
  // compared with EXPECT_EQ and their bytes with the fixture.
  const Zahl zahlen[] = {
      {WohnungsSatz::Raeume, 3.5},        {WohnungsSatz::Wohnflaeche, 78.25}, {WohnungsSatz::Miete, 650.0},
      {WohnungsSatz::Nebenkosten, 180.5}, {WohnungsSatz::Kaution, 1950.0},    {WohnungsSatz::Personen, 2.0},
  };
  for (const Zahl& z : zahlen) {
    SCOPED_TRACE(z.feld.offset);
    EXPECT_EQ(gelesen.number(z.feld), z.wert);
    neu.setNumber(z.feld, z.wert);
    // Only the eight bytes of this double are compared, because "neu" holds nothing yet in the
    // fields that have not been set.
    EXPECT_EQ(neu.bytes().mid(z.feld.offset, 8), bytes.mid(z.feld.offset, 8));
  }
  EXPECT_EQ(gelesen.int32(WohnungsSatz::Schluessel), 3);
  // Each reserve slot holds a value made from its index, for example 1002 and 0.75 for index 2. An
  // accessor with a wrong start or step therefore meets a neighbour's value and fails.
  for (int i = 0; i < WohnungsSatz::Reservefelder; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(gelesen.int32(WohnungsSatz::Reservezahl(i)), 1000 + i);
    EXPECT_EQ(gelesen.number(WohnungsSatz::Reservewert(i)), 0.25 * (i + 1));
  }
  for (int i = 0; i < WohnungsSatz::Reservetexte; ++i)
    EXPECT_EQ(gelesen.text(WohnungsSatz::Reservetext(i)), QStringLiteral("Reserve %1").arg(i));
}

TEST_F(FlatHouseTest, HouseRecordMatchesHandMadeBytes) {
  const QByteArray bytes = fixture(QStringLiteral("house.sti"));
  ASSERT_EQ(bytes.size(), ObjektStammSatz::Size);
  ObjektStammSatz gelesen;
  gelesen.assign(bytes);
  ObjektStammSatz neu;

  using S = ObjektStammSatz;
  struct Text {
    TextField feld;
    const char16_t* wert;
  };
  // The euro sign and the en dash have no place in Latin-1, so a conversion that handles only
  // umlauts correctly would still fail on these rows.
  const Text texte[] = {
      {S::Inhaber_Name, u"Schneider"},
      {S::Inhaber_Vorname, u"Anna"},
      {S::Inhaber_Strasse, u"Lindenstraße 5"},
      {S::Inhaber_PLZ, u"80331"},
      {S::Inhaber_Ort, u"München"},
      {S::Inhaber_Telefon, u"089 445566"},
      {S::Inhaber_Fax, u"089 445567"},
      {S::Inhaber_Mobiltelefon, u"0151 2233445"},
      {S::Inhaber_Wert_1, u"DE12 3456 7890 1234 5678 90"},
      {S::Inhaber_Wert_2, u"143/555/12345"},
      {S::Inhaber_Beschriftung_1, u"IBAN"},
      {S::Inhaber_Beschriftung_2, u"Steuernummer"},
      {S::Verwalter_Name, u"Hausverwaltung Öztürk u. Söhne"},
      {S::Verwalter_Vorname, u"Mehmet"},
      {S::Verwalter_Strasse, u"Marktplatz 1"},
      {S::Verwalter_PLZ, u"80333"},
      {S::Verwalter_Ort, u"München"},
      {S::Verwalter_Telefon, u"089 1000"},
      {S::Verwalter_Fax, u"089 1001"},
      {S::Verwalter_Mobiltelefon, u"0160 1000"},
      {S::Verwalter_Wert_1, u"Notruf 24 h"},
      {S::Verwalter_Wert_2, u"Büro Mo–Fr 9–12"},
      {S::Verwalter_Beschriftung_1, u"Notdienst"},
      {S::Verwalter_Beschriftung_2, u"Sprechzeiten"},
      {S::Objekt_Bezeichnung, u"Mehrfamilienhaus Linde"},
      {S::Reserveslot, u"frei"},
      {S::Objekt_Strasse, u"Lindenstraße 5"},
      {S::Objekt_PLZ, u"80331"},
      {S::Objekt_Ort, u"München"},
      {S::Anzahl_Wohnungen, u"6"},
      {S::Objekt_Wert(0), u"1962"},
      {S::Objekt_Wert(1), u"Gas-Brennwert"},
      {S::Objekt_Wert(2), u"2015"},
      {S::Objekt_Wert(3), u"2008"},
      {S::Objekt_Wert(4), u"€ 1.250 Rücklage"},
      {S::Objekt_Beschriftung(0), u"Baujahr"},
      {S::Objekt_Beschriftung(1), u"Heizung"},
      {S::Objekt_Beschriftung(2), u"Dach"},
      {S::Objekt_Beschriftung(3), u"Fenster"},
      {S::Objekt_Beschriftung(4), u"Rücklage"},
  };
  // Ties the table to the record: a slot added to the class without a row here stops the build. It
  // compares the number of rows only, so a slot listed twice in place of another would go
  // unnoticed.
  static_assert(std::size(texte) == S::Slots);
  for (const Text& t : texte) expectTextField(bytes, t.feld, u(t.wert));
  EXPECT_EQ(gelesen.int32(S::Terminzeilenhoehe), 26);
  EXPECT_EQ(gelesen.int32(S::Termin_Nachlauftage), 14);
  EXPECT_EQ(gelesen.int32(S::Termine_farbig), 1);
  neu.setInt32(S::Terminzeilenhoehe, 26);
  neu.setInt32(S::Termin_Nachlauftage, 14);
  neu.setInt32(S::Termine_farbig, 1);
  // The offsets are written as plain numbers instead of being taken from the fields, so a field
  // moved within the class fails here and does not shift the expectation along with it. The second
  // slice spans two 32-bit numbers, bytes 1296 to 1303.
  EXPECT_EQ(neu.bytes().mid(1280, 4), bytes.mid(1280, 4));
  EXPECT_EQ(neu.bytes().mid(1296, 8), bytes.mid(1296, 8));
}

// The rows 0 and 1 mark the border: 0 becomes 22, while 1 is kept as it is. The fallback replaces
// unusable values and is no minimum height.
TEST(HouseRecord, RowHeightOfZeroOrLessIsTwentyTwo) {
  const struct {
    qint32 gespeichert;
    int hoehe;
  } faelle[] = {{-5, 22}, {0, 22}, {1, 1}, {30, 30}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    ObjektStammSatz s;
    s.setInt32(ObjektStammSatz::Terminzeilenhoehe, f.gespeichert);
    EXPECT_EQ(s.zeilenhoehe(), f.hoehe);
  }
}

// Read, change one field, write: every byte no setter touched stays, the
// filler behind the texts' lengths and the reserved areas included.
TEST_F(FlatHouseTest, ReadChangeWriteKeepsUntouchedBytes) {
  struct Fall {
    const char* name;
    const char* fixture;
    const char* datei;
    std::function<bool()> lesen;
    std::function<void()> aendern;
    std::function<bool()> speichern;
    // The range is half-open: 408 to 416 are the eight bytes of the rent, a double, and 1296 to
    // 1300 the four bytes of a 32-bit number.
    int von, bis;  // the changed bytes
  };
  const Fall faelle[] = {
      {"flat", "flat.Bew", "Haus_A.Bew", Bew_lesen, [] { Wohnungspuffer.setNumber(WohnungsSatz::Miete, 700.0); },
       Bew_speichern, 408, 416},
      {"house", "house.sti", "Haus.sti", stamminh_lesen,
       [] { Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 30); }, stamminh_speichern, 1296, 1300},
  };
  // The flat fixture stores the flat name "EG links" although it is read as flat "A". The file is
  // found by the active names, and the name stored inside has to come back unchanged like the
  // other untouched bytes.
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("A");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const QByteArray original = fixture(s8(f.fixture));
    writeFile(s8(f.datei), original);
    ASSERT_TRUE(f.lesen());
    f.aendern();
    ASSERT_TRUE(f.speichern());
    const QByteArray danach = readFile(s8(f.datei));
    // Has to be fatal, because the loop below indexes both arrays up to the original's size.
    ASSERT_EQ(danach.size(), original.size());
    for (int i = 0; i < original.size(); ++i) {
      if (i < f.von || i >= f.bis) {
        ASSERT_EQ(danach[i], original[i]) << "byte " << i;
      }
    }
    // Proves that the save took place. Without it, a save that returned true but wrote nothing
    // would pass the loop above, since all bytes would still be equal.
    EXPECT_NE(danach.mid(f.von, f.bis - f.von), original.mid(f.von, f.bis - f.von));
  }
  EXPECT_EQ(readDouble(readFile(QStringLiteral("Haus_A.Bew")).constData(), WohnungsSatz::Miete), 700.0);
  // The full listing also shows that saving left no temporary or backup file behind.
  EXPECT_EQ(folder(), (QStringList{QStringLiteral("Haus.sti"), QStringLiteral("Haus_A.Bew")}));
}

// ---------------------------------------------------------------- flat files

struct FlatReadCase {
  const char* name;
  const char* datei;                  // flat file before the read, nullptr: none
  std::vector<const char*> bewohner;  // residents of its records
  int rest;                           // bytes behind the last whole record
  const char* bewohner_danach;        // in Wohnungspuffer after the read
  const char* wohnung_danach;
  const char* datei_danach;  // the only file of the folder afterwards
};
// GoogleTest finds this function through the type of its argument and uses it in messages. Without
// it, a failing case would be printed as a dump of the struct's bytes. The other case types below
// have one for the same reason.
void PrintTo(const FlatReadCase& c, std::ostream* os) { *os << c.name; }

class FlatRead : public FlatHouseTest, public ::testing::WithParamInterface<FlatReadCase> {};

// Before each read the buffer holds the flat read last, of another house.
TEST_P(FlatRead, ReadsTheFlatsOwnRecordAndSaveLeavesOne) {
  const FlatReadCase& c = GetParam();
  QByteArray vorher;
  if (c.datei) {
    // The records share the flat name "A" and differ in the resident, so the resident's name tells
    // which of them the read picked.
    for (const char* b : c.bewohner) vorher += flat(QStringLiteral("A"), s8(b)).bytes();
    // The filler is not zero, so a partial record taken for a whole one would put visible
    // characters into the buffer instead of looking like a cleared record.
    vorher += QByteArray(c.rest, char(0x5A));
    writeFile(s8(c.datei), vorher);
  }
  Wohnungspuffer = flat(QStringLiteral("B"), QStringLiteral("Fremd"));
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("A");

  EXPECT_TRUE(Bew_lesen());

  EXPECT_EQ(Wohnungspuffer.text(WohnungsSatz::Name), s8(c.bewohner_danach));
  EXPECT_EQ(Wohnungspuffer.text(WohnungsSatz::Wohnungsname), s8(c.wohnung_danach));
  EXPECT_EQ(folder(), QStringList{s8(c.datei_danach)});
  if (c.datei) {
    EXPECT_EQ(readFile(s8(c.datei)), vorher) << "a read never writes an existing file";
  } else {
    // Created for the flat's name alone: nothing else of any record.
    EXPECT_EQ(readFile(s8(c.datei_danach)), flat(QStringLiteral("A"), QString()).bytes());
  }

  Wohnungspuffer.setText(WohnungsSatz::Telefon, QStringLiteral("0221 1"));
  // Saving replaces the whole file by the buffer. In the case with two records the file shrinks to
  // one, and in the case with 100 extra bytes those disappear as well.
  ASSERT_TRUE(Bew_speichern());
  EXPECT_EQ(folder(), QStringList{s8(c.datei_danach)});
  EXPECT_EQ(readFile(s8(c.datei_danach)), Wohnungspuffer.bytes());
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// The last whole record counts: "Erster" followed by "Zweiter" gives "Zweiter". An empty file and
// a missing one differ: the empty file yields a record without even a flat name and stays empty,
// while the missing file is created with a record named "A". With the extension in capitals, the
// save has to go back to Haus_A.BEW and not add a second file. The case names become test names,
// so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlatRead,
    ::testing::Values(
        FlatReadCase{"OneRecord", "Haus_A.Bew", {"Erster"}, 0, "Erster", "A", "Haus_A.Bew"},
        FlatReadCase{"TwoRecordsTheLastStays", "Haus_A.Bew", {"Erster", "Zweiter"}, 0, "Zweiter", "A", "Haus_A.Bew"},
        FlatReadCase{"PartRecordBehindIsNoRecord", "Haus_A.Bew", {"Erster"}, 100, "Erster", "A", "Haus_A.Bew"},
        FlatReadCase{"ExtensionInCapitals", "Haus_A.BEW", {"Erster"}, 0, "Erster", "A", "Haus_A.BEW"},
        FlatReadCase{"EmptyFile", "Haus_A.Bew", {}, 0, "", "", "Haus_A.Bew"},
        FlatReadCase{"MissingFile", nullptr, {}, 0, "", "A", "Haus_A.Bew"}),
    [](const auto& info) { return std::string(info.param.name); });

// A flat file that cannot be read (here a folder of that name) does not
// leave the flat read before in memory as if it were this flat.
TEST_F(FlatHouseTest, UnreadableFlatFileGivesNoOtherFlatsRecord) {
  // A folder cannot be read as a file by any user, whereas withdrawn file rights would not stop a
  // test running as root.
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("Haus_A.Bew")));
  Wohnungspuffer = flat(QStringLiteral("B"), QStringLiteral("Fremd"));
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("A");
  EXPECT_FALSE(Bew_lesen());
  // The read fails, yet the buffer changes: it now holds a record with the active flat's name and
  // nothing else. This differs from a refused name, where the buffer stays as it was.
  EXPECT_EQ(Wohnungspuffer, flat(QStringLiteral("A"), QString()));
}

// Bew_anlegen writes the record the flat dialog filled, replacing what the
// file held.
TEST_F(FlatHouseTest, CreateWritesTheBufferAsOnlyRecord) {
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("A");
  // Three old records make the file longer than the new content, so any remainder left behind by
  // the create would show.
  writeFile(QStringLiteral("Haus_A.Bew"), flat(QStringLiteral("A"), QStringLiteral("Alt")).bytes().repeated(3));
  Wohnungspuffer = flat(QStringLiteral("A"), QStringLiteral("Neu"));
  ASSERT_TRUE(Bew_anlegen());
  EXPECT_EQ(readFile(QStringLiteral("Haus_A.Bew")), Wohnungspuffer.bytes());
}

// ---------------------------------------------------------------- names

struct NameCase {
  const char* name;
  const char* objekt;
  const char* wohnung;
  bool objekt_abgelehnt;  // the house name itself is refused
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class RefusedNames : public FlatHouseTest, public ::testing::WithParamInterface<NameCase> {};

// A name that cannot be part of a file name is refused: nothing is read or
// written, in the data folder or beside it, and the records in memory stay.
TEST_P(RefusedNames, NoFileIsTouched) {
  const NameCase& c = GetParam();
  // Folders that a climbing name would pass through.
  QDir(Datenordner).mkdir(QStringLiteral("Haus_x"));
  // These folders make the climbing paths resolvable. Flat "x/../../escape" of "Haus" gives
  // Haus_x/../../escape.Bew, which passes through Haus_x and ends one level above the data folder.
  // If Haus_x did not exist, Unix would reject the path by itself and the test would pass without
  // any check of the name.
  QDir(Datenordner).mkdir(QStringLiteral("sub"));
  AktivesObjekt = s8(c.objekt);
  AktiveWohnung = s8(c.wohnung);
  const WohnungsSatz wohnung = flat(QStringLiteral("B"), QStringLiteral("Fremd"));
  Wohnungspuffer = wohnung;

  EXPECT_FALSE(Bew_lesen());
  EXPECT_FALSE(Bew_speichern());
  EXPECT_FALSE(Bew_anlegen());
  EXPECT_EQ(Wohnungspuffer, wohnung);
  // Where only the flat name is refused, the house "Haus" is valid and its master file may be
  // used. The case with an empty house name is not flagged either, because stamminh_lesen then
  // clears the record, as EmptyHouseNameMakesNoMasterFile shows, and "Fremd" would not stay.
  if (c.objekt_abgelehnt) {
    Objektstamm = master(QStringLiteral("Fremd"));
    EXPECT_FALSE(stamminh_speichern());
    EXPECT_FALSE(stamminh_anlegen());
    EXPECT_FALSE(stamminh_lesen());
    EXPECT_EQ(Objektstamm.text(ObjektStammSatz::Inhaber_Name), QStringLiteral("Fremd"));
  }
  // The two folders made above are not files and do not appear here, so they are checked for
  // content separately.
  EXPECT_TRUE(folder().isEmpty()) << folder().join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(outside().isEmpty()) << outside().join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(QDir(Datenordner + QStringLiteral("Haus_x")).isEmpty());
  EXPECT_TRUE(QDir(Datenordner + QStringLiteral("sub")).isEmpty());
  // A refused name shows in the return value alone and is not reported as a write error.
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// In the running program "A\\B" contains one backslash, a path separator on Windows, and "A\tB" a
// real tab.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedNames,
                         ::testing::Values(NameCase{"NoHouse", "", "A", false}, NameCase{"NoFlat", "Haus", "", false},
                                           NameCase{"FlatClimbsOut", "Haus", "x/../../escape", false},
                                           NameCase{"FlatWithBackslash", "Haus", "A\\B", false},
                                           NameCase{"FlatWithControlCharacter", "Haus", "A\tB", false},
                                           NameCase{"FlatWithLeadingBlank", "Haus", " A", false},
                                           NameCase{"FlatDotDot", "Haus", "..", false},
                                           NameCase{"HouseClimbsOut", "sub/../../escape", "A", true},
                                           NameCase{"HouseWithTrailingBlank", "Haus ", "A", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- flat lists

struct ListCase {
  const char* name;
  std::vector<const char*> dateien;
  const char* objekt;
  std::vector<const char*> wohnungen;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class FlatList : public FlatHouseTest, public ::testing::WithParamInterface<ListCase> {};

// Every name listed opens the file it came from: reading it creates no
// other flat.
TEST_P(FlatList, ListsTheHousesOwnFlatsSorted) {
  const ListCase& c = GetParam();
  QStringList dateien;
  for (const char* d : c.dateien) dateien << s8(d);
  touch(dateien);
  AktivesObjekt = s8(c.objekt);

  const QStringList namen = Wohnungen_lesen();

  QStringList erwartet;
  for (const char* w : c.wohnungen) erwartet << s8(w);
  EXPECT_EQ(namen, erwartet);
  // The listing is taken before the reads because Bew_lesen creates a missing flat file. A name
  // cut short or assigned to the wrong house would therefore add a file and change the listing.
  const QStringList vorher = folder();
  for (const QString& n : namen) {
    SCOPED_TRACE(n.toStdString());
    AktiveWohnung = n;
    EXPECT_TRUE(Bew_lesen());
    EXPECT_EQ(folder(), vorher);
  }
}

// The book files (.kvd) decide whose flat a file is. With A_B.kvd present, A_B_2.Bew is flat "2"
// of house "A_B"; without it, the same file is flat "B_2" of house "A". A_B.Bew stays flat "B" of
// "A" in either case. Sorting ignores letter case, so "b" stands between "A" and "C", where a
// plain character order would put it last. A flat name of 26 characters is listed whole, one of 46
// is left out.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlatList,
    ::testing::Values(ListCase{"HouseWithoutFlats", {"Haus.kvd", "Haus.sti", "Anders_A.Bew"}, "Haus", {}},
                      ListCase{"OneLetterFlatInFourLetterHouse", {"Haus.kvd", "Haus_X.Bew"}, "Haus", {"X"}},
                      ListCase{"SortedWithoutLetterCase",
                               {"Haus.kvd", "Haus_b.Bew", "Haus_C.Bew", "Haus_A.Bew"},
                               "Haus",
                               {"A", "b", "C"}},
                      ListCase{"ExtensionInCapitals", {"Haus.kvd", "Haus_A.BEW", "Haus_B.bew"}, "Haus", {"A", "B"}},
                      ListCase{"ShorterHouseLeavesTheLongerHousesFlats",
                               {"A.kvd", "A_B.kvd", "A_1.Bew", "A_B_2.Bew", "A_B.Bew"},
                               "A",
                               {"1", "B"}},
                      ListCase{"LongerHouse", {"A.kvd", "A_B.kvd", "A_1.Bew", "A_B_2.Bew", "A_B.Bew"}, "A_B", {"2"}},
                      ListCase{"WithoutTheLongerHouseTheFlatIsTheShorterOnes", {"A.kvd", "A_B_2.Bew"}, "A", {"B_2"}},
                      ListCase{"EmptyFlatNameIsSkipped", {"Haus.kvd", "Haus_.Bew", "Haus_A.Bew"}, "Haus", {"A"}},
                      ListCase{"LongFlatNameIsListedWhole",
                               {"Haus.kvd", "Haus_Dachgeschoss rechts hinten.Bew"},
                               "Haus",
                               {"Dachgeschoss rechts hinten"}},
                      ListCase{"NameTooLongToKeepIsLeftOut",
                               {"Haus.kvd", "Haus_Sehr langer Wohnungsname ueber vierzig Zeichen.Bew", "Haus_A.Bew"},
                               "Haus",
                               {"A"}},
                      ListCase{"NoActiveHouse", {"_A.Bew", "Haus_A.Bew"}, "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- master files

// At start no house is active: nothing is read, no ".sti" is made, and the
// record in memory belongs to no house, so it never reaches a house's file.
TEST_F(FlatHouseTest, EmptyHouseNameMakesNoMasterFile) {
  // No house is set before the first calls, so this test needs AktivesObjekt to be empty when it
  // begins. The file of "Haus" is there to show that it is neither read nor overwritten.
  writeFile(QStringLiteral("Haus.sti"), master(QStringLiteral("Schneider")).bytes());
  Objektstamm = master(QStringLiteral("Vorher"));
  EXPECT_FALSE(stamminh_lesen());
  // The read returns false but still clears the record, so "Vorher" cannot linger in memory.
  EXPECT_EQ(Objektstamm, ObjektStammSatz());
  EXPECT_FALSE(stamminh_speichern());
  EXPECT_FALSE(stamminh_anlegen());
  EXPECT_EQ(folder(), QStringList{QStringLiteral("Haus.sti")});

  AktivesObjekt = QStringLiteral("Haus");  // the options read makes a house active
  EXPECT_FALSE(stamminh_speichern());      // the report window's "Beenden"
  EXPECT_EQ(readFile(QStringLiteral("Haus.sti")), master(QStringLiteral("Schneider")).bytes());
}

TEST_F(FlatHouseTest, MissingMasterFileGetsAClearedRecord) {
  writeFile(QStringLiteral("Alt.sti"), master(QStringLiteral("Schneider")).bytes());
  AktivesObjekt = QStringLiteral("Alt");
  // Reading an existing house first fills the memory with real data. If the next read failed to
  // clear it, "Schneider" would turn up in the new house's record.
  ASSERT_TRUE(stamminh_lesen());
  ASSERT_EQ(Objektstamm.text(ObjektStammSatz::Inhaber_Name), QStringLiteral("Schneider"));

  AktivesObjekt = QStringLiteral("Neu");
  ASSERT_TRUE(stamminh_lesen());

  EXPECT_EQ(Objektstamm, ObjektStammSatz());
  // Objektstamm_Objekt names the house the record in memory belongs to, and it has to move along
  // with each successful read.
  EXPECT_EQ(Objektstamm_Objekt, QStringLiteral("Neu"));
  EXPECT_EQ(readFile(QStringLiteral("Neu.sti")), ObjektStammSatz().bytes());
  EXPECT_EQ(readFile(QStringLiteral("Alt.sti")), master(QStringLiteral("Schneider")).bytes());
}

struct SaveCase {
  const char* name;
  const char* gelesen_fuer;  // the house the record was read for
  bool datei_geloescht;      // the active house's file removed after the read
  const char* aktiv;         // the active house when saving
  bool gespeichert;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class MasterSave : public FlatHouseTest, public ::testing::WithParamInterface<SaveCase> {};

// The record in memory reaches only the file of the house it was read for.
TEST_P(MasterSave, WritesOnlyIntoTheFileOfTheHouseReadFor) {
  const SaveCase& c = GetParam();
  writeFile(QStringLiteral("Alt.sti"), master(QStringLiteral("Alt-Inhaber")).bytes());
  writeFile(QStringLiteral("Haus.sti"), master(QStringLiteral("Haus-Inhaber")).bytes());
  AktivesObjekt = s8(c.gelesen_fuer);
  // The result is not checked because the case without a house name is expected to fail here. It
  // leaves a record that belongs to no house.
  stamminh_lesen();
  // The removal comes after the read and before the listing is taken, so a refused save that
  // creates the file again is noticed.
  if (c.datei_geloescht) QFile::remove(path(QStringLiteral("Haus.sti")));
  const QStringList vorher = folder();
  const QByteArray haus = readFile(QStringLiteral("Haus.sti"));
  // Changes the record in memory, so that a save can be told from the file's earlier content.
  Objektstamm.setInt32(ObjektStammSatz::Termine_farbig, 1);  // the settings dialog
  // The house is switched without a new read, so memory and active house can disagree. This is the
  // state in which a save must be refused.
  AktivesObjekt = s8(c.aktiv);

  EXPECT_EQ(stamminh_speichern(), c.gespeichert);

  if (c.gespeichert) {
    EXPECT_EQ(readFile(QStringLiteral("Haus.sti")), Objektstamm.bytes());
    EXPECT_EQ(Objektstamm.int32(ObjektStammSatz::Termine_farbig), 1);
  } else {
    EXPECT_EQ(folder(), vorher);
    EXPECT_EQ(readFile(QStringLiteral("Haus.sti")), haus);
  }
  EXPECT_EQ(readFile(QStringLiteral("Alt.sti")), master(QStringLiteral("Alt-Inhaber")).bytes());
}

// A missing file alone is no reason to refuse: for the house it was read for, the save creates the
// file again. What counts is the house of the record, so "Alt" read and "Haus" active is refused
// whether or not Haus.sti exists.
INSTANTIATE_TEST_SUITE_P(Cases, MasterSave,
                         ::testing::Values(SaveCase{"SameHouse", "Haus", false, "Haus", true},
                                           SaveCase{"SameHouseFileGone", "Haus", true, "Haus", true},
                                           SaveCase{"OtherHouse", "Alt", false, "Haus", false},
                                           SaveCase{"OtherHouseFileMissing", "Alt", true, "Haus", false},
                                           SaveCase{"StartRecordOfNoHouse", "", false, "Haus", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A new house's master file never starts as a copy of the house read
// before: its owner and manager are not the new house's.
TEST_F(FlatHouseTest, CreateForAnotherHouseStartsCleared) {
  writeFile(QStringLiteral("Alt.sti"), master(QStringLiteral("Schneider")).bytes());
  AktivesObjekt = QStringLiteral("Alt");
  ASSERT_TRUE(stamminh_lesen());
  // There is deliberately no read between the switch and the create, so the memory still holds the
  // record of "Alt" when stamminh_anlegen is called.
  AktivesObjekt = QStringLiteral("Neu");
  ASSERT_TRUE(stamminh_anlegen());
  EXPECT_EQ(readFile(QStringLiteral("Neu.sti")), ObjektStammSatz().bytes());
  // The create has also made the record in memory the new house's own. That is why the second call
  // below writes "Weber" instead of clearing the record again.
  EXPECT_EQ(Objektstamm_Objekt, QStringLiteral("Neu"));

  // For its own house it writes the record in memory, as the only record.
  Objektstamm.setText(ObjektStammSatz::Inhaber_Name, QStringLiteral("Weber"));
  writeFile(QStringLiteral("Neu.sti"), master(QStringLiteral("x")).bytes().repeated(2));
  ASSERT_TRUE(stamminh_anlegen());
  EXPECT_EQ(readFile(QStringLiteral("Neu.sti")), Objektstamm.bytes());
}

// A master file in other letter case and longer than one record: the first
// record is read, and the save rewrites that file with one record.
TEST_F(FlatHouseTest, MasterFileInCapitalsWithTwoRecords) {
  // Here the first record counts, unlike in flat files, where the last one does. The second
  // owner's name shows if the two rules get mixed up.
  const QByteArray zwei = master(QStringLiteral("Erster")).bytes() + master(QStringLiteral("Zweiter")).bytes();
  writeFile(QStringLiteral("Haus.STI"), zwei);
  AktivesObjekt = QStringLiteral("Haus");
  ASSERT_TRUE(stamminh_lesen());
  EXPECT_EQ(Objektstamm.text(ObjektStammSatz::Inhaber_Name), QStringLiteral("Erster"));
  EXPECT_EQ(readFile(QStringLiteral("Haus.STI")), zwei);
  ASSERT_TRUE(stamminh_speichern());
  // The name on disk is kept. A save that built its own name would leave a Haus.sti beside the old
  // file.
  EXPECT_EQ(folder(), QStringList{QStringLiteral("Haus.STI")});
  EXPECT_EQ(readFile(QStringLiteral("Haus.STI")), master(QStringLiteral("Erster")).bytes());
}

// ---------------------------------------------------------------- write errors

// A failed write is reported and never taken for success; the old file stays.
TEST_F(FlatHouseTest, FailedWriteIsReportedAndKeepsTheFile) {
  struct Fall {
    const char* name;
    const char* datei;
    QByteArray inhalt;
    std::function<bool()> speichern;
    // The largest file size in bytes allowed during the save. It has to be smaller than one
    // record, so that the write starts but cannot finish: the house record reaches beyond byte
    // 1300, and its limit is 1000.
    rlim_t grenze;
  };
  const Fall faelle[] = {
      {"flat", "Haus_A.Bew", flat(QStringLiteral("A"), QStringLiteral("Alt")).bytes(),
       [] {
         Bew_lesen();
         Wohnungspuffer.setText(WohnungsSatz::Name, QStringLiteral("Neu"));
         return Bew_speichern();
       },
       500},
      {"house", "Haus.sti", master(QStringLiteral("Alt")).bytes(),
       [] {
         // The read is needed before the change: without it the record would belong to no house,
         // and the save would be refused before it tried to write.
         stamminh_lesen();
         Objektstamm.setText(ObjektStammSatz::Inhaber_Name, QStringLiteral("Neu"));
         return stamminh_speichern();
       },
       1000},
  };
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("A");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The list is emptied for each case because exactly one report per failed save is expected
    // below.
    writeErrors_.clear();
    writeFile(s8(f.datei), f.inhalt);
    bool ok = true;
    {
      // The limit lives only inside this block, so the checks and the next case's writeFile run
      // without it.
      FileSizeLimit limit(f.grenze);
      ASSERT_TRUE(limit.ok());
      ok = f.speichern();
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(readFile(s8(f.datei)), f.inhalt);
    EXPECT_EQ(writeErrors_.size(), 1);
  }
}

// ---------------------------------------------------------------- a house's files

struct FilesCase {
  const char* name;
  const char* objekt;
  std::vector<const char*> erwartet;
};
void PrintTo(const FilesCase& c, std::ostream* os) { *os << c.name; }

class HouseFiles : public FlatHouseTest, public ::testing::WithParamInterface<FilesCase> {};

// Houses "A", "A_B" and "Termin" side by side with the program's own files:
// each house owns only its booking, master, flat and energy files.
TEST_P(HouseFiles, OwnsOnlyItsOwnFiles) {
  // A_B.Bew and A_B_2.Bew look alike but belong to different houses: the first is flat "B" of "A",
  // the second flat "2" of "A_B". A.kvz and Termin.trm carry a house's name before the dot, yet
  // their extensions are not among those a house owns.
  touch({s8("A.kvd"), s8("A.sti"), s8("A_1.Bew"), s8("A_1.Seg"), s8("A_1.heg"), s8("A_1.Ste"), s8("A_B.Bew"),
         s8("A_B.kvd"), s8("A_B.sti"), s8("A_B_2.Bew"), s8("A_B_2.Weg"), s8("A_B_2.Ste"), s8("A.kvz"), s8("Termin.kvd"),
         s8("Termin.trm"), s8("Termin_druck.ald"), s8("Domivo.opt"), s8("Sortdatei.kvz")});
  const FilesCase& c = GetParam();
  QStringList erwartet;
  for (const char* d : c.erwartet) erwartet << s8(d);
  QStringList dateien = Objektdateien(s8(c.objekt));
  // Both lists are sorted, so the order in which Objektdateien returns the names is left open.
  dateien.sort(Qt::CaseInsensitive);
  erwartet.sort(Qt::CaseInsensitive);
  EXPECT_EQ(dateien, erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HouseFiles,
    ::testing::Values(
        FilesCase{"ShorterHouse", "A", {"A.kvd", "A.sti", "A_1.Bew", "A_1.Seg", "A_1.heg", "A_1.Ste", "A_B.Bew"}},
        FilesCase{"LongerHouse", "A_B", {"A_B.kvd", "A_B.sti", "A_B_2.Bew", "A_B_2.Weg", "A_B_2.Ste"}},
        FilesCase{"HouseNamedLikeAProgramFile", "Termin", {"Termin.kvd"}}, FilesCase{"NoSuchHouse", "Z", {}},
        FilesCase{"UnsafeName", "../A", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlatHouseTest, EnergyFilesOfAFlat) {
  touch({s8("A.kvd"), s8("A_B.kvd"), s8("A_1.Bew"), s8("A_1.seg"), s8("A_1.Heg"), s8("A_1.Ste"), s8("A_12.Weg"),
         s8("A_B_1.Geg")});
  // The last argument decides whether the .Ste file is included. The lists are compared without
  // sorting, so their order counts here, and the names come back in the letter case they have on
  // disk. A_12.Weg must not match flat "1", although its name starts the same way.
  EXPECT_EQ(Energiedateien(s8("A"), s8("1"), false), (QStringList{s8("A_1.seg"), s8("A_1.Heg")}));
  EXPECT_EQ(Energiedateien(s8("A"), s8("1"), true), (QStringList{s8("A_1.seg"), s8("A_1.Heg"), s8("A_1.Ste")}));
  // Flat "B_1" of house "A" would name house "A_B"'s book.
  EXPECT_TRUE(Energiedateien(s8("A"), s8("B_1"), true).isEmpty());
  EXPECT_TRUE(Energiedateien(s8("A"), s8("../1"), true).isEmpty());
}

TEST(NewNames, RefusedWhenTheyCannotNameAFile) {
  struct Fall {
    QString name;
    bool objekt_ok;
    bool wohnung_ok;
  };
  // An empty error text means that the name is accepted. "EG_links" is refused for a house but
  // allowed for a flat, because the underscore separates house and flat in file names: a house
  // "A_B" could be confused with flat "B" of house "A". A dot within a name is fine, while "." and
  // ".." alone are refused.
  const Fall faelle[] = {
      {s8("Haus A"), true, true},   {s8("Müllerstraße 5"), true, true}, {s8("EG_links"), false, true},
      {s8("a/b"), false, false},    {s8("a\\b"), false, false},         {s8(".."), false, false},
      {s8("."), false, false},      {s8(" Haus"), false, false},        {s8("Haus "), false, false},
      {s8("Ha\tus"), false, false}, {QString(), false, false},          {s8("a.b"), true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name.toStdString());
    EXPECT_EQ(Objektname_Fehler(f.name).isEmpty(), f.objekt_ok);
    EXPECT_EQ(Wohnungsname_Fehler(f.name).isEmpty(), f.wohnung_ok);
  }
}

}  // namespace
