#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <QDir>
#include <QRect>

#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"

namespace {

const QString kDatei = QStringLiteral("Datenbild.dtb");

// A table whose every field differs from the defaults and from each other.
Datenbildsatz eigeneWerte() {
  Datenbildsatz satz;
  for (int k = 0; k < Datenbildsatz::Eintraege; ++k) {
    satz.setInt32(Datenbildsatz::Breite(k), 1000 + k);
    satz.setInt32(Datenbildsatz::Hoehe(k), 2000 + k);
    satz.setInt32(Datenbildsatz::Oben(k), -30 - k);
    satz.setInt32(Datenbildsatz::Links(k), 40 + k);
  }
  return satz;
}

class LayoutRecordTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Datenbild = Datenbildsatz();
  }
  QStringList dateien() const { return QDir(dir_.path()).entryList(QDir::Files); }
};

// The defaults against the hand-made table, byte by byte, on the file and
// in memory.
TEST_F(LayoutRecordTest, FirstReadWritesTheDefaultTable) {
  const QByteArray standard = fixture(QStringLiteral("default_layout.dtb"));
  ASSERT_EQ(standard.size(), 160);
  Datenbild_lesen();
  EXPECT_EQ(readFile(kDatei), standard);
  EXPECT_EQ(Datenbild.bytes(), standard);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

struct ReadCase {
  const char* name;
  const char* datei;  // file name in the folder
  QByteArray inhalt;
  QByteArray erwartet;      // Datenbild afterwards
  QByteArray datei_danach;  // the file afterwards
};

TEST_F(LayoutRecordTest, ReadKeepsWhatTheFileHolds) {
  const QByteArray standard = fixture(QStringLiteral("default_layout.dtb"));
  const QByteArray eigen = eigeneWerte().bytes();
  const QByteArray kurz = eigen.left(100);
  const QByteArray lang = eigen + QByteArray(40, '\x7F');
  const ReadCase faelle[] = {
      {"WholeRecord", "Datenbild.dtb", eigen, eigen, eigen},
      {"LongerFileGivesItsFirstRecord", "Datenbild.dtb", lang, eigen, lang},
      // A short file keeps its bytes and is not replaced with defaults.
      {"ShortFileKeepsItsBytes", "Datenbild.dtb", kurz, kurz + QByteArray(60, '\0'), kurz},
      {"EmptyFileHoldsNothingAndGetsTheDefaults", "Datenbild.dtb", QByteArray(), standard, standard},
      {"FileInOtherLetterCase", "DATENBILD.DTB", eigen, eigen, eigen},
  };
  for (const ReadCase& c : faelle) {
    SCOPED_TRACE(c.name);
    for (const QString& alt : dateien()) QFile::remove(path(alt));
    const QString name = QString::fromLatin1(c.datei);
    writeFile(name, c.inhalt);
    Datenbild = Datenbildsatz();

    Datenbild_lesen();

    EXPECT_EQ(Datenbild.bytes(), c.erwartet);
    EXPECT_EQ(dateien(), QStringList{name});
    EXPECT_EQ(readFile(name), c.datei_danach);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// A file that cannot be read is left alone; the screen works with the defaults.
TEST_F(LayoutRecordTest, UnreadableFileIsNotReplaced) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kDatei));
  Datenbild_lesen();
  EXPECT_EQ(Datenbild.bytes(), fixture(QStringLiteral("default_layout.dtb")));
  EXPECT_TRUE(QFileInfo(path(kDatei)).isDir());
}

struct SaveCase {
  const char* name;
  bool vorhanden;
  QByteArray vorher;
  QByteArray nachher;
};

TEST_F(LayoutRecordTest, SaveWritesTheFirstRecordAndKeepsTheRest) {
  const Datenbildsatz alt;
  const Datenbildsatz neu = eigeneWerte();
  const QByteArray rest(40, '\x7F');
  const SaveCase faelle[] = {
      {"WholeRecord", true, alt.bytes(), neu.bytes()},
      {"BytesBehindTheRecordStay", true, alt.bytes() + rest, neu.bytes() + rest},
      {"ShortFileBecomesWhole", true, alt.bytes().left(30), neu.bytes()},
      // The change the user saved is not lost because the file went missing.
      {"MissingFileIsCreated", false, QByteArray(), neu.bytes()},
  };
  for (const SaveCase& c : faelle) {
    SCOPED_TRACE(c.name);
    QFile::remove(path(kDatei));
    if (c.vorhanden) writeFile(kDatei, c.vorher);
    Datenbild = neu;
    EXPECT_TRUE(Datenbild_speichern());
    EXPECT_EQ(readFile(kDatei), c.nachher);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// "Grundeinstellung": the defaults replace a changed table in memory and
// the file, which afterwards holds exactly one record.
TEST_F(LayoutRecordTest, CreateResetsMemoryAndFile) {
  writeFile(kDatei, eigeneWerte().bytes() + QByteArray(200, '\x01'));
  Datenbild = eigeneWerte();
  ASSERT_TRUE(Datenbild_anlegen());
  const QByteArray standard = fixture(QStringLiteral("default_layout.dtb"));
  EXPECT_EQ(Datenbild.bytes(), standard);
  EXPECT_EQ(readFile(kDatei), standard);
}

struct ScreenCase {
  const char* name;
  int breite, hoehe;
  double ppi;
  QList<int> eintraege;  // every class that holds
  QRect panel;           // placed from the defaults by the last one
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class ScreenEntry : public LayoutRecordTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenEntry, PicksTheLastClassThatHoldsAndCentresThePanel) {
  const ScreenCase& c = GetParam();
  Datenbild_anlegen();
  EXPECT_EQ(Datenbild_Eintraege(c.breite, c.hoehe, c.ppi), c.eintraege);
  const int k = Datenbild_Index(c.breite, c.hoehe, c.ppi);
  EXPECT_EQ(k, c.eintraege.last());
  EXPECT_EQ(Datenbild_Platz(Datenbild, k, c.breite, c.hoehe), c.panel);
}

// Left = (W - width) / 2 + Links, top = (H - height) / 2 + Oben, with the
// default entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenEntry,
    ::testing::Values(ScreenCase{"S1024x768", 1024, 768, 96, {5}, QRect(155, 178, 696, 452)},
                      ScreenCase{"S1024x768HighDensity", 1024, 768, 120, {4}, QRect(80, 159, 850, 480)},
                      ScreenCase{"S1280x1024", 1280, 1024, 96, {5, 7}, QRect(213, 282, 830, 460)},
                      ScreenCase{"S1920x1080", 1920, 1080, 96, {5, 7}, QRect(533, 310, 830, 460)},
                      ScreenCase{"S2560x1440", 2560, 1440, 96, {5, 7, 9}, QRect(770, 410, 1000, 650)},
                      ScreenCase{"S2560x1440HighDensity", 2560, 1440, 144, {4, 6, 8}, QRect(743, 410, 1050, 650)},
                      ScreenCase{"S1600x1200", 1600, 1200, 96, {5, 7, 9}, QRect(290, 290, 1000, 650)},
                      ScreenCase{"S1599x1200", 1599, 1200, 96, {5, 7}, QRect(372, 370, 830, 460)},
                      ScreenCase{"S800x600", 800, 600, 96, {3}, QRect(60, 120, 650, 380)},
                      ScreenCase{"S800x600HighDensity", 800, 600, 120, {2}, QRect(27, 81, 740, 420)},
                      ScreenCase{"S801x600IsNoClass", 801, 600, 96, {1}, QRect(-25, 100, 800, 430)},
                      ScreenCase{"S1024x600", 1024, 600, 96, {1}, QRect(87, 100, 800, 430)},
                      ScreenCase{"S1024x600HighDensity", 1024, 600, 97, {0}, QRect(37, 85, 900, 460)},
                      ScreenCase{"S1280x720", 1280, 720, 96, {1}, QRect(215, 160, 800, 430)},
                      ScreenCase{"S1366x768", 1366, 768, 96, {5}, QRect(326, 178, 696, 452)},
                      // 669 / 2 = 334.5 goes to 334, the even neighbour.
                      ScreenCase{"S1365x768HalfToEven", 1365, 768, 96, {5}, QRect(325, 178, 696, 452)},
                      ScreenCase{"S1280x800", 1280, 800, 96, {5}, QRect(283, 194, 696, 452)}),
    [](const auto& info) { return std::string(info.param.name); });

struct HalfCase {
  int bildschirm, panel, versatz, erwartet;
};

// Each half goes to the nearest integer, a half to the even neighbour,
// before the offset is added; nothing keeps the panel on the screen.
TEST(LayoutPlacement, HalvesRoundToEvenBeforeTheOffset) {
  const HalfCase faelle[] = {
      {1366, 1000, 0, 183}, {1365, 1000, 0, 182}, {1367, 1000, 0, 184}, {1366, 999, 0, 184},
      {1366, 999, -7, 177}, {800, 1001, 0, -100}, {800, 1003, 0, -102}, {800, 1003, 5, -97},
  };
  for (const HalfCase& c : faelle) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.bildschirm).arg(c.panel).arg(c.versatz).toStdString());
    Datenbildsatz satz;
    satz.setInt32(Datenbildsatz::Breite(3), c.panel);
    satz.setInt32(Datenbildsatz::Hoehe(3), c.panel);
    satz.setInt32(Datenbildsatz::Links(3), c.versatz);
    satz.setInt32(Datenbildsatz::Oben(3), c.versatz);
    const QRect r = Datenbild_Platz(satz, 3, c.bildschirm, c.bildschirm);
    EXPECT_EQ(r.left(), c.erwartet);
    EXPECT_EQ(r.top(), c.erwartet);
    EXPECT_EQ(r.width(), c.panel);
  }
}

// A damaged entry may hold any number: the place and size stay within what
// a widget can hold, so that QRect's own sums cannot wrap (checked by the
// sanitizer build as well).
TEST(LayoutPlacement, ExtremeNumbersStayWithinWhatAWidgetHolds) {
  constexpr qint32 kMax = std::numeric_limits<qint32>::max(), kMin = std::numeric_limits<qint32>::min();
  constexpr int kGrenze = (1 << 24) - 1;
  const qint32 werte[] = {kMax, kMin, -1, 0, kGrenze + 1};
  for (const qint32 groesse : werte)
    for (const qint32 versatz : werte) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(groesse).arg(versatz).toStdString());
      Datenbildsatz satz;
      satz.setInt32(Datenbildsatz::Breite(5), groesse);
      satz.setInt32(Datenbildsatz::Hoehe(5), groesse);
      satz.setInt32(Datenbildsatz::Links(5), versatz);
      satz.setInt32(Datenbildsatz::Oben(5), versatz);
      const QRect r = Datenbild_Platz(satz, 5, 1366, 768);
      EXPECT_EQ(r.width(), std::clamp(groesse, -kGrenze, kGrenze));
      EXPECT_EQ(r.height(), std::clamp(groesse, -kGrenze, kGrenze));
      for (const int zahl : {r.left(), r.top()}) {
        EXPECT_LE(zahl, kGrenze);
        EXPECT_GE(zahl, -kGrenze);
      }
    }
}

}  // namespace
