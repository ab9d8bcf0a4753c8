/*
 * Checks how the data layer starts in a folder and what it keeps there: global state, the version
 * record, the title line, file lookup and the settings files created on first use. Most tests call
 * Datenhaltung_Initialisieren on a temporary folder and then look at the globals and at the bytes
 * on disk. The version file is the exception among the created files, since it appears only with
 * Version_speichern.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/version.h"
#include "tests/support/data_folder.h"

namespace {

class DatenhaltungTest : public DataFolderTest {};

TEST_F(DatenhaltungTest, DateCheck) {
  const struct {
    const char* text;
    bool gueltig;
  } faelle[] = {
      {"31.02.2024", false}, {"1.2.2024", true},    {"01.02.2024", true}, {"29.02.2024", true},
      {"29.02.2023", false}, {"  .  .    ", false}, {"", false},          {"01.02.24", false},
  };
  for (const auto& f : faelle) {
    // Datum_pruefen takes its input from this global. It must leave the text as it was, so
    // "1.2.2024" passes without being rewritten with leading zeros; a two-digit year fails.
    Pruefdatum = QString::fromUtf8(f.text);
    EXPECT_EQ(Datum_pruefen(), f.gueltig) << f.text;
    EXPECT_EQ(Pruefdatum, QString::fromUtf8(f.text));
  }
}

TEST_F(DatenhaltungTest, InitialisationSetsStateAndLeavesTheVersionRecordToTheFirstSave) {
  Datenhaltung_Initialisieren(dir_.path());
  // The stored folder ends in a slash, so file names can be appended directly.
  EXPECT_EQ(Datenordner, dir_.path() + QLatin1Char('/'));
  EXPECT_EQ(Versionstext, QStringLiteral("4.03"));
  EXPECT_EQ(Programmversion, 403);
  EXPECT_EQ(Backup_anzeigen, 1);
  EXPECT_EQ(Beschriftungen.slot(1), QStringLiteral("Wohnung"));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("Beschriftung.men"))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Version.ver"))));
  EXPECT_EQ(Versionsdaten.int32(Versionssatz::Version), 0);
}

TEST_F(DatenhaltungTest, VersionRecordIsCreatedAtTheFirstSave) {
  Datenhaltung_Initialisieren(dir_.path());
  ASSERT_TRUE(Version_speichern());
  // The version 403 is 0x0193 and is stored at byte 16 with the low byte first, hence 93 01; the
  // other bytes of the new record are zero.
  QByteArray erwartet(104, '\0');
  erwartet[16] = char(0x93);
  erwartet[17] = char(0x01);
  EXPECT_EQ(readFile(QStringLiteral("Version.ver")), erwartet);
}

// An older or longer version file: the first record is rewritten in place,
// its reserved bytes and everything behind it stay.
TEST_F(DatenhaltungTest, VersionSaveKeepsTheRestOfALongerFile) {
  QByteArray alt(150, '\0');
  // Byte i holds i + 1, so bytes 16 to 19 are 11 12 13 14 in hex and read as 0x14131211.
  for (int i = 0; i < alt.size(); ++i) alt[i] = char(i + 1);
  writeFile(QStringLiteral("Version.ver"), alt);
  Datenhaltung_Initialisieren(dir_.path());
  EXPECT_EQ(Versionsdaten.int32(Versionssatz::Version), 0x14131211);
  ASSERT_TRUE(Version_speichern());
  QByteArray erwartet = alt;
  erwartet.replace(16, 4, QByteArray::fromHex("93010000"));
  EXPECT_EQ(readFile(QStringLiteral("Version.ver")), erwartet);
}

TEST_F(DatenhaltungTest, CaptionOfTheMainWindow) {
  Datenhaltung_Initialisieren(dir_.path());
  EXPECT_EQ(
      Titelzeile(QDate(2026, 12, 21)),
      QString(102, QLatin1Char(' ')) + QStringLiteral("Domivo V  4.03      -      Heute ist  Montag der  21.12.2026"));
}

TEST_F(DatenhaltungTest, DataFilesAreFoundInAnyLetterCase) {
  writeFile(QStringLiteral("DOMIVO.OPT"), {});
  EXPECT_EQ(Datenpfad(QStringLiteral("Domivo.opt")), path(QStringLiteral("DOMIVO.OPT")));
  // When nothing matches, the path keeps the requested spelling, so a file can be created under
  // it.
  EXPECT_EQ(Datenpfad(QStringLiteral("Termin.trm")), path(QStringLiteral("Termin.trm")));
}

// The first start in an empty folder: the colour record, the captions and
// the layout are created with their defaults; nothing else, and no master
// file for the house that is not active yet.
TEST_F(DatenhaltungTest, FirstStartCreatesTheSettingsFilesWithTheirDefaults) {
  Datenhaltung_Initialisieren(dir_.path());
  // Hidden files are listed too, so a leftover of that kind would fail the comparison.
  QStringList dateien = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
  dateien.sort();
  EXPECT_EQ(dateien, (QStringList{"Beschriftung.men", "Datenbild.dtb", "farben.frb"}));
  EXPECT_EQ(readFile("farben.frb"), fixture("default_colours.frb"));
  EXPECT_EQ(readFile("Datenbild.dtb"), fixture("default_layout.dtb"));
  EXPECT_EQ(Farbwerte.bytes(), fixture("default_colours.frb"));
  EXPECT_EQ(Datenbild.bytes(), fixture("default_layout.dtb"));
}

}  // namespace
