/*
 * Checks the colour record and the two small text files beside it: reading, creating defaults,
 * changing and saving, and the choice of fonts for a screen. The functions under test work on the
 * globals Farbwerte and Stilname, which the fixture clears around each test. Most cases compare
 * whole files byte by byte, because a save must preserve whatever it does not change. Damaged,
 * short, missing and unwritable files are included, and each must leave usable values in memory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <limits>
#include <string_view>
#include <vector>

#include "records/core/farben.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kFarbdatei = QStringLiteral("farben.frb");

class ColourRecordTest : public DataFolderTest {
 protected:
  // The globals outlive a test, so they are cleared before and after it; otherwise one test's
  // colours or style name could make the next one pass or fail.
  void SetUp() override {
    DataFolderTest::SetUp();
    Farbwerte.clear();
    Stilname.clear();
  }
  void TearDown() override {
    Farbwerte.clear();
    Stilname.clear();
    DataFolderTest::TearDown();
  }
  static QByteArray standard() { return fixture(QStringLiteral("default_colours.frb")); }
  // Bytes that tell something: each byte index i holds (i * 7 + 3) mod 256.
  static QByteArray muster(int laenge) {
    QByteArray b(laenge, '\0');
    // The step of 7 is odd, so all 256 values occur before the pattern repeats and bytes moved by
    // a small distance show up as a difference.
    for (int i = 0; i < laenge; ++i) b[i] = char((i * 7 + 3) & 0xFF);
    return b;
  }
};

TEST_F(ColourRecordTest, FirstStartWritesTheDefaultRecord) {
  farben_lesen();
  EXPECT_EQ(readFile(kFarbdatei), standard());
  EXPECT_EQ(Farbwerte.bytes(), standard());
}

// Every Kurztext of the record, for the bytes behind a text's length.
std::vector<TextField> textfelder() {
  // A text field is a length byte followed by its characters; the room behind the current length
  // has no defined content, which is why the comparison below needs the full list of such fields.
  std::vector<TextField> t{Farbsatz::Reserveschrift1,        Farbsatz::Reserveschrift2,
                           Farbsatz::Listbox_Schriftart,     Farbsatz::Chart_Titelschriftart,
                           Farbsatz::Chart_Achsenschriftart, Farbsatz::Hintergrundbild};
  for (const Schriftsatz& b : Farbsatz::Schriftsaetze)
    t.insert(t.end(), {b.Daten_Schriftart, b.Kopf_Schriftart, b.Ausgabe_Kopfschriftart, b.Ausgabe_Datenschriftart});
  for (const Schriftwahl& w : {Farbsatz::Ausgabe_Schrift, Farbsatz::Haupt_Schrift})
    t.insert(t.end(), {w.Kopf_Schriftart, w.Daten_Schriftart});
  t.insert(t.end(), Farbsatz::Reservetexte.begin(), Farbsatz::Reservetexte.end());
  return t;
}

// The basic settings on a record full of other values: every field with a
// default gets it; the int32 at 1932 and the alignment gaps stay; a longer
// file is cut to the one record.
TEST_F(ColourRecordTest, BasicSettingsResetEveryDefaultedField) {
  // Longer than the record on purpose: the result must be cut to Farbsatz::Size.
  writeFile(kFarbdatei, muster(3000));
  // Every byte starts as 0x5A, so a byte that the defaults do not touch can be recognised
  // afterwards.
  Farbwerte.assign(QByteArray(Farbsatz::Size, char(0x5A)));
  Farbwerte.setInt32(Farbsatz::Reserve_1932, 12345);

  ASSERT_TRUE(farben_anlegen(Farbwerte));

  const QByteArray datei = readFile(kFarbdatei);
  ASSERT_EQ(datei.size(), Farbsatz::Size);
  EXPECT_EQ(datei, Farbwerte.bytes());
  std::vector<char> frei(Farbsatz::Size, 0);  // bytes no default covers
  // These are the alignment gaps and the int32 at 1932 to 1935, which keep their old content
  // instead of taking a default.
  for (int i : {239, 1166, 1167, 1218, 1219, 1905, 1906, 1907, 1932, 1933, 1934, 1935}) frei[size_t(i)] = 1;
  const QByteArray soll = standard();
  for (const TextField& f : textfelder())
    for (int i = f.offset + 1 + quint8(soll[f.offset]); i < f.end(); ++i) frei[size_t(i)] = 1;
  for (int i = 0; i < Farbsatz::Size; ++i) {
    if (frei[size_t(i)]) continue;
    // Asserting stops at the first wrong byte, which names the offset without a long run of
    // follow-up failures.
    ASSERT_EQ(quint8(datei[i]), quint8(soll[i])) << "byte " << i;
  }
  Farbsatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.int32(Farbsatz::Reserve_1932), 12345);
  for (int i : {239, 1166, 1167, 1218, 1219, 1905, 1906, 1907}) EXPECT_EQ(datei[i], char(0x5A)) << "gap " << i;
}

// Reserved fields, gaps, bytes behind texts and bytes behind the record
// survive a read-change-save; only the changed fields differ.
TEST_F(ColourRecordTest, ReadChangeSaveKeepsEveryOtherByte) {
  // 100 bytes more than the record, to show that a save leaves the tail of the file alone.
  const QByteArray alt = muster(Farbsatz::Size + 100);
  writeFile(kFarbdatei, alt);

  farben_lesen();
  EXPECT_EQ(Farbwerte.bytes(), alt.left(Farbsatz::Size));
  // Reading must not write to a file that already exists.
  EXPECT_EQ(readFile(kFarbdatei), alt);

  Farbwerte.setInt32(Farbsatz::Haupt_Endfarbe, 0x123456);
  Farbwerte.setInt32(Farbsatz::Schriftsaetze[5].Kopf_Groesse, 14);
  ASSERT_TRUE(farben_speichern());

  QByteArray soll = alt;
  // Numbers are stored with the low byte first, so 0x123456 becomes 56 34 12 00. The explicit
  // length of 4 is needed because the literal contains a zero byte; without it the text would end
  // there and the replacement would shorten the file.
  soll.replace(1908, 4, QByteArray("\x56\x34\x12\x00", 4));
  // The head size of font block 5 lies at 316 + 500 + 88 = 904, and 14 is 0E in hex.
  soll.replace(316 + 500 + 88, 4, QByteArray("\x0E\x00\x00\x00", 4));
  EXPECT_EQ(readFile(kFarbdatei), soll);
}

// A file cut short is never replaced with the defaults: what it holds is
// used, the rest reads as zeros, and a later save completes the record.
TEST_F(ColourRecordTest, ShortFileKeepsItsBytes) {
  // Covers an empty file, a cut in the middle and a record that lacks just its last byte. Even the
  // empty file is kept and reads as zeros, unlike the layout file, which gets its defaults when it
  // is empty.
  for (int laenge : {0, 1000, Farbsatz::Size - 1}) {
    SCOPED_TRACE(laenge);
    Farbwerte.clear();
    const QByteArray kurz = muster(laenge);
    writeFile(kFarbdatei, kurz);

    farben_lesen();

    EXPECT_EQ(readFile(kFarbdatei), kurz);
    EXPECT_EQ(Farbwerte.bytes().left(laenge), kurz);
    EXPECT_EQ(Farbwerte.bytes().mid(laenge), QByteArray(Farbsatz::Size - laenge, '\0'));

    ASSERT_TRUE(farben_speichern());
    // After the save the file holds the complete record, with zeros where the short file ended.
    EXPECT_EQ(readFile(kFarbdatei), Farbwerte.bytes());
  }
}

TEST_F(ColourRecordTest, SaveAfterTheFileWasDeletedWritesItAgain) {
  farben_lesen();
  Farbwerte.setInt32(Farbsatz::Hintergrundart, 1);
  // The file goes away between reading and saving, so the save has to create it from the values in
  // memory.
  ASSERT_TRUE(QFile::remove(path(kFarbdatei)));

  ASSERT_TRUE(farben_speichern());

  EXPECT_EQ(readFile(kFarbdatei), Farbwerte.bytes());
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Hintergrundart), 1);
}

TEST_F(ColourRecordTest, ReadingAnExistingFileMatchesItsNameInAnyCase) {
  QByteArray eigene = standard();
  eigene[0] = char(0x11);
  writeFile(QStringLiteral("FARBEN.FRB"), eigene);

  farben_lesen();

  EXPECT_EQ(Farbwerte.bytes(), eigene);
  // The existing file is used under its own spelling and no second one appears beside it. The
  // check relies on a file system that tells letter case apart.
  EXPECT_FALSE(QFile::exists(path(kFarbdatei)));
}

// Neither reading nor writing works: the defaults serve this run, the
// user's file stays, and reading and creating do not call each other again.
TEST_F(ColourRecordTest, UnusableFileGivesTheDefaultsForThisRun) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kFarbdatei));  // there, but no file one can read
  farben_lesen();
  EXPECT_EQ(Farbwerte.bytes(), standard());
  EXPECT_TRUE(QFileInfo(path(kFarbdatei)).isDir());
  EXPECT_TRUE(writeErrors_.isEmpty());
}

TEST_F(ColourRecordTest, FailedCreationStillGivesTheDefaults) {
  {
    // The default record is larger than 100 bytes, so writing it fails partway. The inner block
    // ends the limit before the results are checked.
    FileSizeLimit limit(100);
    ASSERT_TRUE(limit.ok());
    farben_lesen();
  }
  EXPECT_EQ(Farbwerte.bytes(), standard());
  // One failed attempt is reported once, and no partly written file may stay, since a later start
  // would read it as a short record.
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_FALSE(QFile::exists(path(kFarbdatei)));
}

struct BlockCase {
  int breite, hoehe, dpi, block;
};

// A damaged font size reaches no window above the font dialog's largest
// size; 0 and less still mean the window's own.
TEST_F(ColourRecordTest, FontSizesAreCutToTheLargestOffered) {
  // The cut works on the upper side alone: Hoechste_Schriftgroesse + 1 becomes the maximum, while
  // 0 and negative numbers pass through unchanged down to the smallest qint32.
  const struct {
    qint32 gespeichert, gezeigt;
  } faelle[] = {
      {std::numeric_limits<qint32>::max(), Hoechste_Schriftgroesse},
      {Hoechste_Schriftgroesse + 1, Hoechste_Schriftgroesse},
      {12, 12},
      {0, 0},
      {-1, -1},
      {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::min()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    Farbwerte.setInt32(Farbsatz::Listbox_Groesse, f.gespeichert);
    EXPECT_EQ(Schriftgroesse(Farbsatz::Listbox_Groesse), f.gezeigt);
  }
}

// A density above 96 picks the odd block of a pair, so 1024 x 768 gives 2 at 96 and 3 at 97. The
// sizes sit on both sides of each limit: 1279 x 1024 still gives 2, 1280 x 1024 gives 4, and 1600
// needs a height of 1200 to reach 6. Blocks 0 and 1 need exactly 800 x 600; 801 x 600 falls to 4.
TEST(FontBlock, ScreenAndDpiPickTheBlock) {
  const BlockCase faelle[] = {
      {800, 600, 96, 0},   {800, 600, 120, 1},   {801, 600, 96, 4},    {800, 480, 96, 4},    {1024, 600, 96, 4},
      {1024, 768, 96, 2},  {1024, 768, 97, 3},   {1023, 768, 96, 4},   {1024, 767, 120, 5},  {1280, 800, 96, 2},
      {1280, 1024, 96, 4}, {1280, 1024, 120, 5}, {1279, 1024, 96, 2},  {1600, 1200, 96, 6},  {1600, 1200, 120, 7},
      {1600, 1199, 96, 4}, {1920, 1080, 96, 4},  {1920, 1080, 120, 5}, {2560, 1440, 144, 7},
  };
  for (const BlockCase& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.breite << " x " << c.hoehe << " @ " << c.dpi);
    EXPECT_EQ(Schriftblock(c.breite, c.hoehe, c.dpi), c.block);
  }
}

// Each working copy takes its own pairs of the block, sizes and names
// each to their own field.
TEST_F(ColourRecordTest, WorkingCopiesTakeTheirPairsOfTheBlock) {
  farben_lesen();
  const Schriftsatz& b = Farbsatz::Schriftsaetze[5];
  // The four names and the four sizes are all different, so a pair copied to the wrong field shows
  // up.
  Farbwerte.setText(b.Daten_Schriftart, QStringLiteral("Daten"));
  Farbwerte.setText(b.Kopf_Schriftart, QStringLiteral("Kopf"));
  Farbwerte.setText(b.Ausgabe_Kopfschriftart, QStringLiteral("Ausgabekopf"));
  Farbwerte.setText(b.Ausgabe_Datenschriftart, QStringLiteral("Ausgabedaten"));
  Farbwerte.setInt32(b.Daten_Groesse, 21);
  Farbwerte.setInt32(b.Kopf_Groesse, 22);
  Farbwerte.setInt32(b.Ausgabe_Kopfgroesse, 23);
  Farbwerte.setInt32(b.Ausgabe_Datengroesse, 24);

  Haupt_Schrift_aus_Block(5);
  Ausgabe_Schrift_aus_Block(5);

  // The block lists data before head, so 21 must arrive as the data size and 22 as the head size.
  const Schriftwahl& h = Farbsatz::Haupt_Schrift;
  EXPECT_EQ(Farbwerte.int32(h.Kopf_Groesse), 22);
  EXPECT_EQ(Farbwerte.int32(h.Daten_Groesse), 21);
  EXPECT_EQ(Farbwerte.text(h.Kopf_Schriftart), QStringLiteral("Kopf"));
  EXPECT_EQ(Farbwerte.text(h.Daten_Schriftart), QStringLiteral("Daten"));
  const Schriftwahl& a = Farbsatz::Ausgabe_Schrift;
  // For the output fonts the order in the block is head first, so 23 is the head size and 24 the
  // data size.
  EXPECT_EQ(Farbwerte.int32(a.Kopf_Groesse), 23);
  EXPECT_EQ(Farbwerte.int32(a.Daten_Groesse), 24);
  EXPECT_EQ(Farbwerte.text(a.Kopf_Schriftart), QStringLiteral("Ausgabekopf"));
  EXPECT_EQ(Farbwerte.text(a.Daten_Schriftart), QStringLiteral("Ausgabedaten"));
}

// ---- "farb.txt" ----

TEST_F(ColourRecordTest, CustomColoursRoundTrip) {
  Farbliste farben;
  // Black is a colour in its own right: slot 0 is written as 000000, while a slot that was never
  // set leaves nothing behind the equals sign.
  farben[0] = 0x000000;
  farben[2] = 0xC1E6DE;
  farben[15] = 0xFFFFFF;
  ASSERT_TRUE(Eigene_Farben_speichern(farben));

  const QByteArray datei = readFile(QStringLiteral("farb.txt"));
  EXPECT_TRUE(datei.startsWith("ColorA=000000\r\nColorB=\r\nColorC=C1E6DE\r\n")) << datei.constData();
  EXPECT_TRUE(datei.endsWith("ColorO=\r\nColorP=FFFFFF\r\n")) << datei.constData();
  // One line per slot, empty ones included, from ColorA for slot 0 to ColorP for slot 15.
  EXPECT_EQ(datei.count('\n'), 16);
  EXPECT_EQ(Eigene_Farben_lesen(), farben);
}

struct FarbtextCase {
  const char* name;
  const char* inhalt;  // nullptr: no file
  std::vector<std::pair<int, qint32>> farben;
};

TEST_F(ColourRecordTest, MissingOrGarbledCustomColoursGiveEmptySlots) {
  // Names and hex digits are read in either case, blanks around them are ignored and short values
  // such as 12AB are valid. Signs and values above FFFFFF are refused, so 1FFFFFF leaves its slot
  // empty instead of being cut to six digits. An unusable line does not stop the reading: ColorP
  // is still found after two unknown names.
  const FarbtextCase faelle[] = {
      {"missing", nullptr, {}},
      {"empty", "", {}},
      {"names without values", "ColorA\r\nColorB=\r\n", {}},
      {"garbage", "\xFF\xFE\x01garbage\n==\n=FF\n\r\r\n", {}},
      {"LF and letter case", "colorc=0000ff\nColorD = 12AB \n", {{2, 0x0000FF}, {3, 0x12AB}}},
      {"not a colour", "ColorA=zz\nColorB=FFFFFFFF\nColorC=80000005\nColorD=-5\nColorE=1FFFFFF\n", {}},
      {"unknown name", "ColorQ=123456\nColor=654321\nColorP=010203\n", {{15, 0x010203}}},
  };
  for (const FarbtextCase& c : faelle) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's file, because a null content means that none may exist.
    QFile::remove(path(QStringLiteral("farb.txt")));
    if (c.inhalt) writeFile(QStringLiteral("farb.txt"), c.inhalt);
    Farbliste soll;
    for (auto [slot, wert] : c.farben) soll[size_t(slot)] = wert;
    EXPECT_EQ(Eigene_Farben_lesen(), soll);
  }
}

// ---- "Styledat.txt" ----

struct StilCase {
  const char* name;
  const char* inhalt;  // nullptr: no file
  const char* stilname;
};

TEST_F(ColourRecordTest, StyleNameIsTheFirstLineOrWindows) {
  // An empty first line gives "Windows" as well; the name on the second line is not used in its
  // place.
  const StilCase faelle[] = {
      {"missing", nullptr, "Windows"},
      {"empty file", "", "Windows"},
      {"empty line", "\r\nCarbon\r\n", "Windows"},
      {"named", "Aqua Light Slate\r\nCarbon\r\n", "Aqua Light Slate"},
      {"LF only, no end", "Luna", "Luna"},
      {"Windows", "Windows\r\n", "Windows"},
      {"a name longer than any style", "", "Windows"},
  };
  for (const StilCase& c : faelle) {
    SCOPED_TRACE(c.name);
    QFile::remove(path(QStringLiteral("Styledat.txt")));
    if (c.inhalt) writeFile(QStringLiteral("Styledat.txt"), c.inhalt);
    // The content of this case is too long for the table, so it is recognised by its name and
    // replaces the empty file written just before.
    if (std::string_view(c.name) == "a name longer than any style")
      writeFile(QStringLiteral("Styledat.txt"), QByteArray(300000, 'A') + "\r\nCarbon\r\n");
    // Cleared so that the name from the previous case cannot satisfy this one.
    Stilname.clear();
    Stilname_lesen();
    EXPECT_EQ(Stilname, QString::fromUtf8(c.stilname));
  }
}

TEST_F(ColourRecordTest, StyleNameIsWrittenAsTheOnlyLine) {
  // Starts with two lines, so any remainder of the old content would be seen after the save.
  writeFile(QStringLiteral("Styledat.txt"), "Carbon\r\nalt\r\n");
  Stilname = QStringLiteral("Metropolis UI Blue");
  ASSERT_TRUE(style_speichern());
  EXPECT_EQ(readFile(QStringLiteral("Styledat.txt")), QByteArray("Metropolis UI Blue\r\n"));
}

}  // namespace
