#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"

namespace {

class OptionsTest : public DataFolderTest {
 protected:
  QByteArray optionsFile() const { return readFile(QStringLiteral("Domivo.opt")); }
};

TEST_F(OptionsTest, FirstStartWritesTheDefaultRecord) {
  opt_lesen();
  EXPECT_EQ(optionsFile(), fixture(QStringLiteral("default_options.opt")));
  EXPECT_EQ(Waehrung(), QStringLiteral("€"));
  EXPECT_TRUE(AktivesObjekt.isEmpty());
}

TEST_F(OptionsTest, SaveTurnsChartKindZeroIntoBars) {
  Optionen.setInt32(Optionssatz::Diagrammart, 0);
  ASSERT_TRUE(opt_speichern());
  EXPECT_EQ(Optionen.int32(Optionssatz::Diagrammart), 1);
  Optionssatz datei;
  datei.assign(optionsFile());
  EXPECT_EQ(datei.int32(Optionssatz::Diagrammart), 1);
  Optionen.setInt32(Optionssatz::Diagrammart, 2);
  ASSERT_TRUE(opt_speichern());
  datei.assign(optionsFile());
  EXPECT_EQ(datei.int32(Optionssatz::Diagrammart), 2);
}

struct RepairCase {
  const char* name;
  qint32 zeilenhoehe;
  const char* waehrung;
  qint32 mwst;
  qint32 zeilenhoehe_danach;
  const char* waehrung_danach;
  qint32 mwst_danach;
};
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class OptionsRepair : public OptionsTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(OptionsRepair, ReadRepairsOnlyEmptyFieldsAndWritesBack) {
  const RepairCase& c = GetParam();
  Optionssatz satz;
  satz.setInt32(Optionssatz::Zeilenhoehe, c.zeilenhoehe);
  satz.setText(Optionssatz::Waehrungstext, QString::fromUtf8(c.waehrung));
  satz.setInt32(Optionssatz::Mehrwertsteuer, c.mwst);
  satz.setText(Optionssatz::Passworttext, QStringLiteral("$1$abc"));
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes());

  opt_lesen();

  Optionssatz datei;
  datei.assign(optionsFile());
  for (const Optionssatz* s : std::initializer_list<const Optionssatz*>{&Optionen, &datei}) {
    EXPECT_EQ(s->int32(Optionssatz::Zeilenhoehe), c.zeilenhoehe_danach);
    EXPECT_EQ(s->text(Optionssatz::Waehrungstext), QString::fromUtf8(c.waehrung_danach));
    EXPECT_EQ(s->int32(Optionssatz::Mehrwertsteuer), c.mwst_danach);
    EXPECT_EQ(s->text(Optionssatz::Passworttext), QStringLiteral("$1$abc"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionsRepair,
                         ::testing::Values(RepairCase{"AllEmpty", 0, "", 0, 22, "€", 19},
                                           RepairCase{"AllSet", 30, "CHF", 7, 30, "CHF", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes 204-207 and 592-651 belong to the watcher, which may have saved them
// after Domivo read the file: Domivo's save keeps them as the file holds them.
TEST_F(OptionsTest, SaveKeepsTheWatchersBytesFromTheFile) {
  opt_lesen();
  Optionssatz waechter;
  waechter.assign(optionsFile());
  waechter.setInt32(Optionssatz::Eigene_Farben, 1);
  waechter.setInt32(Optionssatz::Melodie, 1);
  waechter.setText(Optionssatz::Schriftname, QStringLiteral("DejaVu Sans"));
  waechter.setInt32(Optionssatz::Farbe_Termine, 0x0000FF);
  waechter.data()[647] = char(0x5A);  // alignment gap inside the watcher's area
  writeFile(QStringLiteral("Domivo.opt"), waechter.bytes());

  Optionen.setText(Optionssatz::Terminspalte_1, QStringLiteral("Ort"));
  Optionen.setInt32(Optionssatz::Melodie, 0);
  ASSERT_TRUE(opt_speichern());

  const QByteArray datei = optionsFile();
  ASSERT_EQ(datei.size(), 1076);
  EXPECT_EQ(datei.mid(204, 4), waechter.bytes().mid(204, 4));
  EXPECT_EQ(datei.mid(592, 60), waechter.bytes().mid(592, 60));
  Optionssatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.text(Optionssatz::Terminspalte_1), QStringLiteral("Ort"));
  EXPECT_EQ(gelesen.int32(Optionssatz::Melodie), 1);
  EXPECT_EQ(Optionen.int32(Optionssatz::Melodie), 1);
}

// A file cut short (for example while the watcher wrote it) keeps what it
// holds; only the repaired fields get defaults.
TEST_F(OptionsTest, ShortFileKeepsItsBytes) {
  writeFile(QStringLiteral("Haus.kvd"), {});
  Optionssatz satz;
  satz.setInt32(Optionssatz::Automatische_Sicherung, 1);
  satz.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
  satz.setInt32(Optionssatz::Zeilenhoehe, 28);
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes().left(300));

  opt_lesen();

  EXPECT_EQ(AktivesObjekt, QStringLiteral("Haus"));
  const QByteArray datei = optionsFile();
  ASSERT_EQ(datei.size(), 1076);
  Optionssatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.int32(Optionssatz::Automatische_Sicherung), 1);
  EXPECT_EQ(gelesen.int32(Optionssatz::Zeilenhoehe), 28);
  EXPECT_EQ(gelesen.int32(Optionssatz::Mehrwertsteuer), 19);
  EXPECT_EQ(gelesen.text(Optionssatz::Waehrungstext), QStringLiteral("€"));
  EXPECT_EQ(gelesen.int32(Optionssatz::Diagrammart), 1);
  EXPECT_EQ(gelesen.int32(Optionssatz::Minusfarbe_Datenbild), 0);
}

// Bytes behind the record are no part of it, but they are not ours to drop.
TEST_F(OptionsTest, SaveKeepsTheBytesBehindTheRecord) {
  Optionssatz satz;
  satz.setText(Optionssatz::Terminspalte_1, QStringLiteral("Ort"));
  const QByteArray dahinter("von einem anderen Programm angehaengt");
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes() + dahinter);

  opt_lesen();

  const QByteArray datei = optionsFile();
  ASSERT_EQ(datei.size(), 1076 + dahinter.size());
  EXPECT_EQ(datei.mid(1076), dahinter);
  Optionssatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.text(Optionssatz::Terminspalte_1), QStringLiteral("Ort"));
  EXPECT_EQ(gelesen.int32(Optionssatz::Mehrwertsteuer), 19);
}

// Every start saves the options: an unchanged record is not written again.
TEST_F(OptionsTest, SavingUnchangedOptionsLeavesTheFileUntouched) {
  opt_lesen();
  const QDateTime frueher = QDateTime::currentDateTime().addDays(-3);
  {
    QFile f(path(QStringLiteral("Domivo.opt")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(frueher, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(opt_speichern());
  EXPECT_EQ(QFileInfo(path(QStringLiteral("Domivo.opt"))).lastModified().toSecsSinceEpoch(),
            frueher.toSecsSinceEpoch());

  Optionen.setInt32(Optionssatz::Zeilenhoehe, 30);
  ASSERT_TRUE(opt_speichern());
  Optionssatz gelesen;
  gelesen.assign(optionsFile());
  EXPECT_EQ(gelesen.int32(Optionssatz::Zeilenhoehe), 30);
}

struct ActiveCase {
  const char* name;
  const char* objekt;
  const char* wohnung;
  std::vector<const char*> dateien;
  const char* aktives_objekt;
  const char* aktive_wohnung;
};
void PrintTo(const ActiveCase& c, std::ostream* os) { *os << c.name; }

class OptionsActive : public OptionsTest, public ::testing::WithParamInterface<ActiveCase> {};

TEST_P(OptionsActive, RestoresHouseAndFlatOnlyWhenTheirFilesExist) {
  const ActiveCase& c = GetParam();
  for (const char* d : c.dateien) writeFile(QString::fromUtf8(d), {});
  Optionssatz satz;
  satz.setText(Optionssatz::Objekt_gespeichert, QString::fromUtf8(c.objekt));
  satz.setText(Optionssatz::Wohnung_gespeichert, QString::fromUtf8(c.wohnung));
  satz.setText(Optionssatz::Energieendung_gespeichert, QStringLiteral(".Geg"));
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes());

  opt_lesen();

  EXPECT_EQ(AktivesObjekt, QString::fromUtf8(c.aktives_objekt));
  EXPECT_EQ(AktiveWohnung, QString::fromUtf8(c.aktive_wohnung));
  EXPECT_EQ(Energieendung, QStringLiteral(".Geg"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsActive,
    ::testing::Values(ActiveCase{"Both", "Haus", "EG", {"Haus.kvd", "Haus_EG.Bew"}, "Haus", "EG"},
                      ActiveCase{"FlatMissing", "Haus", "EG", {"Haus.kvd"}, "Haus", ""},
                      ActiveCase{"HouseMissing", "Haus", "EG", {"Haus_EG.Bew"}, "", ""},
                      ActiveCase{"OtherLetterCase", "Haus", "EG", {"Haus.KVD", "Haus_EG.bew"}, "Haus", "EG"},
                      ActiveCase{"NameLeavesTheFolder", "../Haus", "", {"Haus.kvd"}, "", ""},
                      ActiveCase{
                          "FlatNameLeavesTheFolder", "Haus", "x/../EG", {"Haus.kvd", "Haus_EG.Bew"}, "Haus", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, LongBackupTargetIsStoredWholeAndLeavesOwnColoursAlone) {
  opt_lesen();
  const QString ziel = QStringLiteral("/home/vermieter/Sicherungen/Domivo/").leftJustified(70, QLatin1Char('x'));
  Optionen.setText(Optionssatz::Sicherungsziel, ziel);
  ASSERT_TRUE(opt_speichern());
  Optionssatz gelesen;
  gelesen.assign(optionsFile());
  EXPECT_EQ(gelesen.text(Optionssatz::Sicherungsziel), ziel);
  EXPECT_EQ(gelesen.int32(Optionssatz::Eigene_Farben), 0);
}

}  // namespace
