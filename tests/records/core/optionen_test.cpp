/*
 * Checks how the options record is read from and saved to "Domivo.opt". Most tests write a
 * prepared file, call opt_lesen or opt_speichern, and then compare the global Optionen with what
 * the file holds. Reading fills in a few empty fields and restores the active house and flat;
 * saving merges the record in memory with bytes of the file that must survive. The later tests
 * cover cut files, stored passwords, files that cannot be read, and names whose files are gone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/startpasswort.h"
#include "tests/support/data_folder.h"

namespace {

class OptionsTest : public DataFolderTest {
 protected:
  // Reads from disk at every call, so a test sees what was really written and not what Optionen
  // holds.
  QByteArray optionsFile() const { return readFile(QStringLiteral("Domivo.opt")); }
};

TEST_F(OptionsTest, FirstStartWritesTheDefaultRecord) {
  opt_lesen();
  // No file exists at this point, so reading has to create it. The comparison covers every byte,
  // not just the fields that have a default.
  EXPECT_EQ(optionsFile(), fixture(QStringLiteral("default_options.opt")));
  EXPECT_EQ(Waehrung(), QStringLiteral("€"));
  EXPECT_TRUE(AktivesObjekt.isEmpty());
}

TEST_F(OptionsTest, SaveTurnsChartKindZeroIntoBars) {
  Optionen.setInt32(Optionssatz::Diagrammart, 0);
  ASSERT_TRUE(opt_speichern());
  // The correction has to reach the record in memory as well as the file; otherwise the two would
  // differ after a save.
  EXPECT_EQ(Optionen.int32(Optionssatz::Diagrammart), 1);
  Optionssatz datei;
  datei.assign(optionsFile());
  EXPECT_EQ(datei.int32(Optionssatz::Diagrammart), 1);
  // Only 0 is replaced. Another kind such as 2 has to be stored as set.
  Optionen.setInt32(Optionssatz::Diagrammart, 2);
  ASSERT_TRUE(opt_speichern());
  datei.assign(optionsFile());
  EXPECT_EQ(datei.int32(Optionssatz::Diagrammart), 2);
}

// The first three values go into the file, and those ending in `_danach` are expected after
// reading.
struct RepairCase {
  const char* name;
  qint32 zeilenhoehe;
  const char* waehrung;
  qint32 mwst;
  qint32 zeilenhoehe_danach;
  const char* waehrung_danach;
  qint32 mwst_danach;
};
// Found by GoogleTest when it prints a parameter. Without it a failure would show the raw bytes of
// the struct instead of the case's name.
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class OptionsRepair : public OptionsTest, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(OptionsRepair, ReadRepairsOnlyEmptyFieldsAndWritesBack) {
  const RepairCase& c = GetParam();
  Optionssatz satz;
  satz.setInt32(Optionssatz::Zeilenhoehe, c.zeilenhoehe);
  satz.setText(Optionssatz::Waehrungstext, QString::fromUtf8(c.waehrung));
  satz.setInt32(Optionssatz::Mehrwertsteuer, c.mwst);
  // The password needs no repair and is there to show that writing the repaired record back leaves
  // it alone.
  satz.setText(Optionssatz::Passworttext, QStringLiteral("$1$abc"));
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes());

  opt_lesen();

  Optionssatz datei;
  datei.assign(optionsFile());
  // Runs the same checks on the record in memory and on the file, since a repair must show in
  // both.
  for (const Optionssatz* s : std::initializer_list<const Optionssatz*>{&Optionen, &datei}) {
    EXPECT_EQ(s->int32(Optionssatz::Zeilenhoehe), c.zeilenhoehe_danach);
    EXPECT_EQ(s->text(Optionssatz::Waehrungstext), QString::fromUtf8(c.waehrung_danach));
    EXPECT_EQ(s->int32(Optionssatz::Mehrwertsteuer), c.mwst_danach);
    EXPECT_EQ(s->text(Optionssatz::Passworttext), QStringLiteral("$1$abc"));
  }
}

// Row height 0 becomes 22, an empty currency "€" and tax 0 becomes 19. In the second case all
// three are set and stay as they are.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsRepair,
                         ::testing::Values(RepairCase{"AllEmpty", 0, "", 0, 22, "€", 19},
                                           RepairCase{"AllSet", 30, "CHF", 7, 30, "CHF", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// Bytes 204-207 and 592-651 belong to the watcher, which may have saved them
// after Domivo read the file: Domivo's save keeps them as the file holds them.
TEST_F(OptionsTest, SaveKeepsTheWatchersBytesFromTheFile) {
  // Creates the file and fills Optionen, so that the changes made to the file below are unknown to
  // the record in memory.
  opt_lesen();
  Optionssatz waechter;
  waechter.assign(optionsFile());
  waechter.setInt32(Optionssatz::Eigene_Farben, 1);
  waechter.setInt32(Optionssatz::Melodie, 1);
  waechter.setText(Optionssatz::Schriftname, QStringLiteral("DejaVu Sans"));
  waechter.setInt32(Optionssatz::Farbe_Termine, 0x0000FF);
  // No field covers this byte, so the save has to carry the area over byte by byte; copying field
  // by field would lose it.
  waechter.data()[647] = char(0x5A);  // alignment gap inside the watcher's area
  writeFile(QStringLiteral("Domivo.opt"), waechter.bytes());

  Optionen.setText(Optionssatz::Terminspalte_1, QStringLiteral("Ort"));
  // Memory now says 0 and the file says 1. For the watcher's fields the file wins, while the
  // column title set above is Domivo's own and must be written.
  Optionen.setInt32(Optionssatz::Melodie, 0);
  ASSERT_TRUE(opt_speichern());

  const QByteArray datei = optionsFile();
  ASSERT_EQ(datei.size(), 1076);
  // Bytes 204 to 207 are 4 bytes, and 592 to 651 are 60.
  EXPECT_EQ(datei.mid(204, 4), waechter.bytes().mid(204, 4));
  EXPECT_EQ(datei.mid(592, 60), waechter.bytes().mid(592, 60));
  Optionssatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.text(Optionssatz::Terminspalte_1), QStringLiteral("Ort"));
  EXPECT_EQ(gelesen.int32(Optionssatz::Melodie), 1);
  // The save also takes the watcher's value over into memory, so the old 0 is gone there too.
  EXPECT_EQ(Optionen.int32(Optionssatz::Melodie), 1);
}

// A file cut short (for example while the watcher wrote it) keeps what it
// holds; only the repaired fields get defaults, in memory. Without the
// start password's bytes the file stays as it is until a setting is saved.
TEST_F(OptionsTest, ShortFileKeepsItsBytes) {
  // The stored house is restored only if its .kvd file exists; an empty one is enough.
  writeFile(QStringLiteral("Haus.kvd"), {});
  Optionssatz satz;
  satz.setInt32(Optionssatz::Automatische_Sicherung, 1);
  satz.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
  satz.setInt32(Optionssatz::Zeilenhoehe, 28);
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes().left(300));

  opt_lesen();

  EXPECT_EQ(AktivesObjekt, QStringLiteral("Haus"));
  // Tax and currency were empty and have been repaired in memory, yet the 300 bytes on disk must
  // not change through reading alone.
  EXPECT_EQ(optionsFile(), satz.bytes().left(300));
  ASSERT_TRUE(opt_speichern());
  const QByteArray datei = optionsFile();
  ASSERT_EQ(datei.size(), 1076);
  Optionssatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.int32(Optionssatz::Automatische_Sicherung), 1);
  EXPECT_EQ(gelesen.int32(Optionssatz::Zeilenhoehe), 28);
  // Tax and currency come from the repair, and chart kind 1 from the save, which turns 0 into 1.
  // The colour checked last has no such default and stays 0.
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

  // Row height, currency and tax are empty in this file, so reading repairs them and writes the
  // record back. That write has to leave the bytes from 1076 on in place.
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
  // Three days back is far enough that any rewrite would show as a clearly newer time.
  const QDateTime frueher = QDateTime::currentDateTime().addDays(-3);
  {
    // The block closes the file before the save. Opening it for reading and writing does not cut
    // its content.
    QFile f(path(QStringLiteral("Domivo.opt")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(frueher, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(opt_speichern());
  // Compared in whole seconds, because a file system may store times more coarsely than QDateTime
  // holds them.
  EXPECT_EQ(QFileInfo(path(QStringLiteral("Domivo.opt"))).lastModified().toSecsSinceEpoch(),
            frueher.toSecsSinceEpoch());

  // The opposite case: once a value differs, the save must write again.
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 30);
  ASSERT_TRUE(opt_speichern());
  Optionssatz gelesen;
  gelesen.assign(optionsFile());
  EXPECT_EQ(gelesen.int32(Optionssatz::Zeilenhoehe), 30);
}

// A file cut somewhere around the start password: what the login asks and
// what the start writes. The field begins with its length byte at 802.
TEST_F(OptionsTest, FileCutAroundThePasswordKeepsWhatItHolds) {
  // The field takes bytes 802 to 852. A file of 802 bytes ends just before the length byte, one of
  // 803 holds nothing but that byte, and one of 853 holds the whole field. `fragt` says whether a
  // password counts as present, `bleibt_wie_es_ist` whether reading leaves the file unchanged.
  const struct {
    const char* fall;
    int laenge;
    bool fragt;
    bool bleibt_wie_es_ist;
  } faelle[] = {
      {"before the field", 700, false, true},    {"just before the length byte", 802, false, true},
      {"only the length byte", 803, true, true}, {"inside the password", 830, true, true},
      {"whole field", 853, true, false},         {"whole record", 1076, true, false},
  };
  Optionssatz satz;
  satz.assign(fixture(QStringLiteral("default_options.opt")));
  satz.setText(Optionssatz::Passworttext, QStringLiteral("$1$abcdefghijk$ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Empties the record so that the password read in the previous row cannot pass for one read in
    // this row.
    Optionen.clear();
    const QByteArray geschrieben = satz.bytes().left(f.laenge);
    writeFile(QStringLiteral("Domivo.opt"), geschrieben);
    opt_lesen();
    const QByteArray datei = optionsFile();
    if (f.bleibt_wie_es_ist) {
      EXPECT_EQ(datei, geschrieben);
    } else {
      ASSERT_EQ(datei.size(), 1076);
      EXPECT_EQ(datei.mid(802, 51), satz.bytes().mid(802, 51));
    }
    // A length byte alone is enough for a password to count as present, so a file cut inside the
    // field still makes the login ask.
    EXPECT_EQ(Passwort_vorhanden(), f.fragt);
    // A later save writes the whole record and keeps every password byte
    // that was there.
    ASSERT_TRUE(opt_speichern());
    const QByteArray danach = optionsFile();
    ASSERT_EQ(danach.size(), 1076);
    // Number of password bytes the cut file still held: 0 for 700, 1 for 803, 28 for 830, and 51
    // for 853 as well as 1076.
    const int da = qMax(0, qMin(f.laenge, 853) - 802);
    EXPECT_EQ(danach.mid(802, da), satz.bytes().mid(802, da));
  }
}

// A password the file holds and Optionen lacks (read from a short file, or
// stored by another program since) survives every save but its removal.
TEST_F(OptionsTest, SaveNeverDropsAStoredPassword) {
  opt_lesen();
  const QString passwort = Passwort_verschluesseln(u"Geheim7");
  Optionssatz datei;
  datei.assign(optionsFile());
  datei.setText(Optionssatz::Passworttext, passwort);
  writeFile(QStringLiteral("Domivo.opt"), datei.bytes());
  // Makes sure of the starting point: the file holds a password and the record in memory does not.
  ASSERT_TRUE(Optionen.text(Optionssatz::Passworttext).isEmpty());

  ASSERT_TRUE(opt_speichern());
  Optionssatz gelesen;
  gelesen.assign(optionsFile());
  EXPECT_EQ(gelesen.text(Optionssatz::Passworttext), passwort);
  // The save brings the password into memory too, so both hold it afterwards.
  EXPECT_EQ(Optionen.text(Optionssatz::Passworttext), passwort);

  Optionen.setText(Optionssatz::Passworttext, QString());
  // An empty field in memory does not remove a password by itself, as the first save showed. The
  // caller has to ask for the removal with Entfernen.
  ASSERT_TRUE(opt_speichern(Passwortfeld::Entfernen));
  gelesen.assign(optionsFile());
  EXPECT_TRUE(gelesen.text(Optionssatz::Passworttext).isEmpty());
}

// A "Domivo.opt" that is there but cannot be read is named; a missing or
// readable one is no error. Nothing is opened that could block.
TEST_F(OptionsTest, UnreadableFileIsNamed) {
  const QString pfad = dir_.filePath(QStringLiteral("Domivo.opt"));
  // Each row builds its own state in a function, because a folder, a pipe or a dangling link
  // cannot be described by file contents.
  const struct {
    const char* fall;
    std::function<void()> anlegen;
    const char* grund;  // empty: no error
  } faelle[] = {
      {"missing", [] {}, ""},
      {"readable", [&] { writeFile(QStringLiteral("Domivo.opt"), QByteArray(1076, '\0')); }, ""},
      {"empty", [&] { writeFile(QStringLiteral("Domivo.opt"), {}); }, ""},
      {"folder", [&] { QDir(dir_.path()).mkdir(QStringLiteral("Domivo.opt")); }, "keine gewöhnliche Datei"},
      {"pipe", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0); }, "keine gewöhnliche Datei"},
      {"link to nothing", [&] { QFile::link(dir_.filePath(QStringLiteral("fehlt")), pfad); }, "Ziel nicht vorhanden"},
      {"pipe in other letter case",
       [&] { ASSERT_EQ(mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("DOMIVO.OPT"))).constData(), 0600), 0); },
       "keine gewöhnliche Datei"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Empties the folder between rows. QDir::System is needed to list pipes and links without a
    // target. Whether an entry is a file or a folder is not asked: one of the two calls removes it
    // and the other fails without effect.
    for (const QString& name : QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
      QFile::remove(dir_.filePath(name));
      QDir(dir_.path()).rmdir(name);
    }
    f.anlegen();
    const QString text = Optionsdatei_Lesefehler(Datenordner);
    if (*f.grund == '\0') {
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
      continue;
    }
    EXPECT_TRUE(text.contains(QString::fromUtf8(f.grund))) << text.toStdString();
    // Letter case is ignored because the last row's file is called "DOMIVO.OPT".
    EXPECT_TRUE(text.contains(QStringLiteral("Domivo.opt"), Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Domivo wird beendet"))) << text.toStdString();
  }
}

// Needs a real permission: root reads every file.
TEST_F(OptionsTest, FileWithoutReadPermissionIsNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads a file without read permission";
  // A whole record, so that the missing permission is the only thing wrong with the file.
  writeFile(QStringLiteral("Domivo.opt"), QByteArray(1076, '\0'));
  QFile::setPermissions(dir_.filePath(QStringLiteral("Domivo.opt")), QFile::WriteOwner);
  EXPECT_TRUE(Optionsdatei_Lesefehler(Datenordner).contains(QStringLiteral("Berechtigung zum Lesen")));
}

// `objekt` and `wohnung` are the names stored in the options, `dateien` the files present in the
// folder, and the last two what must be active after reading.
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
  // Empty files will do, because only their presence decides.
  for (const char* d : c.dateien) writeFile(QString::fromUtf8(d), {});
  Optionssatz satz;
  satz.setText(Optionssatz::Objekt_gespeichert, QString::fromUtf8(c.objekt));
  satz.setText(Optionssatz::Wohnung_gespeichert, QString::fromUtf8(c.wohnung));
  satz.setText(Optionssatz::Energieendung_gespeichert, QStringLiteral(".Geg"));
  writeFile(QStringLiteral("Domivo.opt"), satz.bytes());

  opt_lesen();

  EXPECT_EQ(AktivesObjekt, QString::fromUtf8(c.aktives_objekt));
  EXPECT_EQ(AktiveWohnung, QString::fromUtf8(c.aktive_wohnung));
  // The energy ending does not depend on the house or flat and is restored in every case, even
  // when both are dropped.
  EXPECT_EQ(Energieendung, QStringLiteral(".Geg"));
}

// Without its house a flat is dropped too, even if its .Bew file exists. Endings may differ in
// letter case. A stored name with path parts is not restored: in the house name it empties both,
// in the flat name only the flat.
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
  // Pads the path with x to exactly 70 characters, so that a field keeping fewer would show in the
  // comparison.
  const QString ziel = QStringLiteral("/home/vermieter/Sicherungen/Domivo/").leftJustified(70, QLatin1Char('x'));
  Optionen.setText(Optionssatz::Sicherungsziel, ziel);
  ASSERT_TRUE(opt_speichern());
  Optionssatz gelesen;
  gelesen.assign(optionsFile());
  EXPECT_EQ(gelesen.text(Optionssatz::Sicherungsziel), ziel);
  // A long text must not run over into another field, so this value stays at 0.
  EXPECT_EQ(gelesen.int32(Optionssatz::Eigene_Farben), 0);
}

}  // namespace
