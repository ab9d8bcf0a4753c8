/*
 * Checks how houses are created, switched and renamed, where a house is a group of files in one
 * data folder that share the house's name. The tests put small made-up files into the folder, call
 * the operation, and compare the folder's names and bytes with a snapshot or with a worked-out
 * expectation. Besides the files they watch the program's state: the active house and flat, the
 * loaded master data and the options record. Refused or failed operations have to leave what they
 * are checked against as it was. A step callback lets two tests disturb a rename while it is
 * running.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <vector>

#include "platform/core/cp1252.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/objektdatei.h"
#include "records/core/objekte.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

// The messages are compared as whole strings, so leading blanks, line breaks and trailing blanks
// count. A change to the program's wording has to be repeated here.
const QString kNameFehlt =
    s8(" Sie müssen Ihrem neuen Objekt zuerst einen \n Namen geben bevor Sie es speichern könnnen.    \n");
const QString kVorhanden =
    s8(" Dieser Dateiname ist bereits vorhanden, \n   wählen Sie bitte einen anderen Namen.  \n");
const QString kMarkieren = s8(" Bitte markieren Sie ein Objekt.  ");
const QString kAktiv = s8(" Sie dürfen nicht das aktive Objekt auswählen.  ");

using Ordner = QMap<QString, QByteArray>;

// Bytes of a file that tell it from every other file of the fixture.
QByteArray inhalt(const QString& name, int groesse) {
  // Encoding to cp1252 gives one byte per character. A shorter name is filled up with 0x5a and a
  // longer one is cut: "A.kvd" at size 100 becomes 5 name bytes and 95 filler bytes. Since the
  // name leads the content, a file that ends up under the wrong name shows in a byte comparison.
  QByteArray b = cp1252::encode(name);
  b.append(QByteArray(groesse > b.size() ? groesse - b.size() : 0, '\x5a'));
  return b.left(groesse);
}

// A file of its kind's record size, holding its own name.
QByteArray datei(const QString& name) {
  // The ending is lowered first, so "A_EG.Bew" and "A_EG.BEW" would get the same size.
  const QString endung = name.mid(name.lastIndexOf(QLatin1Char('.'))).toLower();
  if (endung == QLatin1String(".kvd")) return inhalt(name, 2 * Objektsatz::Size);
  if (endung == QLatin1String(".sti")) return inhalt(name, ObjektStammSatz::Size);
  if (endung == QLatin1String(".bew")) return inhalt(name, 840);
  if (endung == QLatin1String(".ste")) return inhalt(name, 416);
  // One test covers .Seg, .Weg, .Geg and .Heg, each with three records of 440 bytes, 1320 in all.
  if (endung.endsWith(QLatin1String("eg"))) return inhalt(name, 3 * 440);
  // Any other ending lands here, such as "Domivo.opt", "Termin.trm" and "farben.frb".
  return inhalt(name, 100);
}

class HouseTest : public DataFolderTest {
 protected:
  void SetUp() override {
    // The base fixture comes first; the master data is then emptied so that a test does not start
    // with what an earlier one loaded.
    DataFolderTest::SetUp();
    Objektstamm_leeren();
  }
  void anlegen(const QStringList& namen) {
    for (const QString& n : namen) writeFile(n, datei(n));
  }
  // The folder as it is: every file with its bytes.
  Ordner ordner() const {
    Ordner o;
    // Hidden files are listed too, so a stray one left behind by an operation would also break the
    // comparison. Subfolders are not part of the snapshot.
    for (const QString& n : QDir(Datenordner).entryList(QDir::Files | QDir::Hidden, QDir::Name)) o[n] = readFile(n);
    return o;
  }
  // Sorted by name, so a literal list compared with it has to be in that order as well.
  QStringList namen() const { return QDir(Datenordner).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// ------------------------------------------------------------------ creating

TEST_F(HouseTest, NewHouseGetsEmptyBookingsACopyOfTheMasterDataAndNoFlat) {
  // The master data of the house loaded before, and a flat of it active.
  Objektstamm.setText(ObjektStammSatz::Inhaber_Name, s8("Jürgen Müller"));
  Objektstamm.setText(ObjektStammSatz::Objekt_Ort, s8("Köln"));
  Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 7);
  Objektstamm_Objekt = QStringLiteral("Alt");
  // Taken before the call, because the new house's .sti file must hold exactly these bytes
  // although they were loaded for "Alt".
  const QByteArray stamm = Objektstamm.bytes();
  AktivesObjekt = QStringLiteral("Alt");
  AktiveWohnung = QStringLiteral("EG");
  Optionen.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Alt"));
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("EG"));

  const Objektergebnis r = Objekt_anlegen(QStringLiteral("Haus A"));
  ASSERT_TRUE(r.ok()) << r.meldung.toStdString();
  EXPECT_TRUE(r.meldung.isEmpty());
  EXPECT_EQ(namen(), (QStringList{QStringLiteral("Haus A.kvd"), QStringLiteral("Haus A.sti")}));
  EXPECT_EQ(readFile(QStringLiteral("Haus A.kvd")).size(), 0);
  EXPECT_EQ(readFile(QStringLiteral("Haus A.sti")), stamm);
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Haus A"));
  EXPECT_EQ(Objektstamm_Objekt, QStringLiteral("Haus A"));
  EXPECT_TRUE(AktiveWohnung.isEmpty());
  // The options record: the house at 8 (length byte, then the text), no flat at 90.
  const QByteArray opt = Optionen.bytes();
  // "Haus A" has 6 characters, so its text fills bytes 9 to 14.
  EXPECT_EQ(opt.at(8), char(6));
  EXPECT_EQ(opt.mid(9, 6), QByteArray("Haus A"));
  EXPECT_EQ(opt.at(90), char(0));
  EXPECT_TRUE(writeErrors_.isEmpty());
}

TEST_F(HouseTest, NewHouseNameIsStoredInTheOptionsCutToFortyCharacters) {
  // With 45 characters the name is 5 longer than the options keep. The file name must still carry
  // all 45; only the stored text is cut.
  const QString lang = QString(45, QLatin1Char('h'));
  ASSERT_TRUE(Objekt_anlegen(lang).ok());
  EXPECT_TRUE(QFile::exists(path(lang + QStringLiteral(".kvd"))));
  EXPECT_EQ(Optionen.text(Optionssatz::Objekt_gespeichert), lang.left(40));
}

TEST_F(HouseTest, ExistingHouseInAnyLetterCaseIsRefusedAndNothingChanges) {
  anlegen({QStringLiteral("Haus A.kvd"), QStringLiteral("Haus A.sti"), QStringLiteral("Haus A_EG.Bew")});
  AktivesObjekt = QStringLiteral("Alt");
  AktiveWohnung = QStringLiteral("EG");
  // One snapshot serves all three spellings, so a change made by any of the calls shows up in its
  // own round or a later one.
  const Ordner vorher = ordner();
  // On a case-sensitive file system "haus a.kvd" would be a new file, so the refusal cannot rest
  // on a plain check for that exact file name.
  for (const char* name : {"Haus A", "haus a", "HAUS A"}) {
    SCOPED_TRACE(name);
    const Objektergebnis r = Objekt_anlegen(s8(name));
    EXPECT_EQ(r.status, Objektstatus::Objekt_vorhanden);
    EXPECT_EQ(r.meldung, kVorhanden);
    EXPECT_EQ(ordner(), vorher);
    EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
    EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
  }
}

TEST_F(HouseTest, NamesThatCannotNameTheHouseFilesAreRefused) {
  // Blanks inside a name are fine, but not at its start or end. "A_B" is refused because the
  // underscore separates house and flat in names such as "A_EG.Bew", so a house with one could be
  // mistaken for a flat of house "A".
  const struct {
    const char* name;
    Objektstatus status;
  } faelle[] = {
      {"", Objektstatus::Name_fehlt},
      {" Haus", Objektstatus::Name_unzulaessig},
      {"Haus ", Objektstatus::Name_unzulaessig},
      {"../Haus", Objektstatus::Name_unzulaessig},
      {"a/b", Objektstatus::Name_unzulaessig},
      {"a\\b", Objektstatus::Name_unzulaessig},
      {".", Objektstatus::Name_unzulaessig},
      {"..", Objektstatus::Name_unzulaessig},
      {"Haus\tA", Objektstatus::Name_unzulaessig},
      {"A_B", Objektstatus::Name_unzulaessig},
  };
  AktivesObjekt = QStringLiteral("Alt");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString name = s8(f.name);
    const Objektergebnis r = Objekt_anlegen(name);
    EXPECT_EQ(r.status, f.status);
    // For names that are present but inadmissible, the expected text comes from the name check
    // itself. The test therefore proves that its message is passed on, not how it is worded.
    EXPECT_EQ(r.meldung, name.isEmpty() ? kNameFehlt : Objektname_Fehler(name));
    EXPECT_FALSE(r.meldung.isEmpty());
    EXPECT_TRUE(namen().isEmpty());
    EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
  }
}

TEST_F(HouseTest, NewHouseWhoseMasterFileCannotBeWrittenIsNotMadeActive) {
  AktivesObjekt = QStringLiteral("Alt");
  AktiveWohnung = QStringLiteral("EG");
  Objektstamm_Objekt = QStringLiteral("Alt");
  Optionen.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Alt"));
  {
    // The empty booking file fits, the 1688-byte master record does not.
    FileSizeLimit voll(1000);
    // Without a working limit the creation could succeed, and the checks below would say nothing
    // about a failed write.
    ASSERT_TRUE(voll.ok());
    const Objektergebnis r = Objekt_anlegen(QStringLiteral("Neu"));
    EXPECT_EQ(r.status, Objektstatus::Dateifehler);
  }
  EXPECT_EQ(writeErrors_.size(), 1);
  // Not even the empty booking file, which fits under the limit, may stay behind.
  EXPECT_TRUE(namen().isEmpty());
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
  EXPECT_EQ(Objektstamm_Objekt, QStringLiteral("Alt"));
  EXPECT_EQ(Optionen.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Alt"));
}

// ----------------------------------------------------------------- switching

TEST_F(HouseTest, SwitchMakesTheHouseActiveWithoutAFlatAndReadsItsData) {
  anlegen({QStringLiteral("A.kvd"), QStringLiteral("A_EG.Bew")});
  // Three whole records, which is where the record count of 3 expected after the switch comes
  // from.
  writeFile(QStringLiteral("B.kvd"), QByteArray(3 * Objektsatz::Size, '\0'));
  ObjektStammSatz b;
  b.setText(ObjektStammSatz::Objekt_Bezeichnung, s8("Haus am Bach"));
  writeFile(QStringLiteral("B.sti"), b.bytes());
  // The same flat name in both houses.
  anlegen({QStringLiteral("B_EG.Bew")});
  AktivesObjekt = QStringLiteral("A");
  AktiveWohnung = QStringLiteral("EG");
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("EG"));

  ASSERT_TRUE(Objekt_wechseln(QStringLiteral("B")).ok());
  EXPECT_EQ(AktivesObjekt, QStringLiteral("B"));
  // House "B" has a flat "EG" as well, so keeping the old flat name would point at an existing
  // file of the other house. The switch has to empty it regardless.
  EXPECT_TRUE(AktiveWohnung.isEmpty());
  EXPECT_EQ(Objektsaetze, 3);
  EXPECT_EQ(Objektstamm.bytes(), b.bytes());
  EXPECT_EQ(Objektstamm_Objekt, QStringLiteral("B"));
  // Written: the house stored, the flat emptied.
  const QByteArray opt = readFile(QStringLiteral("Domivo.opt"));
  ASSERT_EQ(opt.size(), Optionssatz::Size);
  // The literal is split because a hex escape takes every hex digit that follows: "\x01B" would be
  // the single byte 0x1B instead of the length 1 and the letter B.
  EXPECT_EQ(opt.mid(8, 2), QByteArray("\x01"
                                      "B"));
  EXPECT_EQ(opt.at(90), char(0));
}

TEST_F(HouseTest, SwitchToAHouseWithoutMasterFileCreatesAClearedOne) {
  anlegen({QStringLiteral("B.kvd")});
  // Master data of another house is in memory. Creating a house copies such data, but switching
  // must not: the file made for "B" has to be all zero.
  Objektstamm.setText(ObjektStammSatz::Inhaber_Name, QStringLiteral("Vorher"));
  Objektstamm_Objekt = QStringLiteral("A");
  ASSERT_TRUE(Objekt_wechseln(QStringLiteral("B")).ok());
  EXPECT_EQ(readFile(QStringLiteral("B.sti")), QByteArray(ObjektStammSatz::Size, '\0'));
}

TEST_F(HouseTest, SwitchToAMissingOrUnsafeHouseChangesNothing) {
  anlegen({QStringLiteral("A.kvd"), QStringLiteral("A.sti")});
  AktivesObjekt = QStringLiteral("A");
  AktiveWohnung = QStringLiteral("EG");
  const Ordner vorher = ordner();
  // "Weg" is a well-formed name without files, while the other three cannot name a house at all.
  // Only the failure is checked here, not which status it has.
  for (const char* name : {"Weg", "../A", " A", ""}) {
    SCOPED_TRACE(name);
    const Objektergebnis r = Objekt_wechseln(s8(name));
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.meldung.isEmpty());
    EXPECT_EQ(AktivesObjekt, QStringLiteral("A"));
    EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
    EXPECT_EQ(ordner(), vorher);
  }
}

// ------------------------------------------------------------------ renaming

// Houses "A" and "A_B", each with flats and energy files, the program's own
// files and a house "B".
const QStringList kHaeuser = {"A.kvd",    "A.sti",    "A_EG.Bew",   "A_EG.Seg",   "A_EG.Weg",  "A_EG.Ste",  "A_OG.Bew",
                              "A_OG.Heg", "A_B.kvd",  "A_B.sti",    "A_B_1.Bew",  "A_B_1.Geg", "A_B_1.Ste", "B.kvd",
                              "B.sti",    "B_EG.Bew", "Domivo.opt", "Termin.trm", "farben.frb"};

// `fall` becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct Umbenennung {
  const char* fall;
  const char* alt;
  const char* neu;
  QStringList umbenannt;  // the files of `alt`, renamed; every other file stays as it is
};

class HouseRenameTest : public HouseTest, public ::testing::WithParamInterface<Umbenennung> {};

TEST_P(HouseRenameTest, EveryFileOfTheHouseAndNoOtherTakesTheNewName) {
  const Umbenennung& u = GetParam();
  anlegen(kHaeuser);
  // This house shares its name with the program's own "Termin.trm", which must keep its name when
  // the house is renamed.
  anlegen({QStringLiteral("Termin.kvd"), QStringLiteral("Termin.sti"), QStringLiteral("Termin_1.Bew"),
           QStringLiteral("Termin_1.Ste")});
  // The active house cannot be renamed, so a house that no case touches is made active.
  AktivesObjekt = QStringLiteral("B");
  const Ordner vorher = ordner();
  const QString alt = s8(u.alt);
  const QString neu = s8(u.neu);
  // The files the program counts as the house's, wherever it lists them.
  QStringList dateien = Objektdateien(alt);
  // Both lists are sorted because only the set of files matters here, not the order in which they
  // are found.
  dateien.sort();
  QStringList umbenannt = u.umbenannt;
  umbenannt.sort();
  EXPECT_EQ(dateien, umbenannt);

  const Objektergebnis r = Objekt_umbenennen(alt, neu);
  ASSERT_TRUE(r.ok()) << r.meldung.toStdString();

  Ordner erwartet = vorher;
  for (const QString& q : u.umbenannt) {
    ASSERT_TRUE(erwartet.contains(q)) << q.toStdString();
    // Moves the entry to its new key and keeps its bytes. With `alt` "A" and `neu` "C", "A_EG.Bew"
    // loses its first character and becomes "C" + "_EG.Bew".
    erwartet.insert(neu + q.mid(alt.size()), erwartet.take(q));
  }
  // The names are compared first, so a wrong set of files is reported without their contents. The
  // full comparison then finds files whose bytes were changed or exchanged.
  EXPECT_EQ(ordner().keys(), erwartet.keys());
  EXPECT_EQ(ordner(), erwartet);
}

// "A_B_1.Bew" also starts with "A_", but since "A_B.kvd" exists it belongs to the longer house:
// renaming "A" has to leave it alone, and renaming "A_B" has to take it along.
INSTANTIATE_TEST_SUITE_P(
    Objekte, HouseRenameTest,
    ::testing::Values(
        Umbenennung{"KeepsTheLongerHousesFiles",
                    "A",
                    "C",
                    {"A.kvd", "A.sti", "A_EG.Bew", "A_EG.Seg", "A_EG.Weg", "A_EG.Ste", "A_OG.Bew", "A_OG.Heg"}},
        Umbenennung{"TheLongerHouse", "A_B", "D", {"A_B.kvd", "A_B.sti", "A_B_1.Bew", "A_B_1.Geg", "A_B_1.Ste"}},
        Umbenennung{"KeepsTheProgramsOwnFiles",
                    "Termin",
                    "Kalender",
                    {"Termin.kvd", "Termin.sti", "Termin_1.Bew", "Termin_1.Ste"}},
        Umbenennung{"ToANameWithABlankInside",
                    "A",
                    "a neu",
                    {"A.kvd", "A.sti", "A_EG.Bew", "A_EG.Seg", "A_EG.Weg", "A_EG.Ste", "A_OG.Bew", "A_OG.Heg"}}),
    [](const ::testing::TestParamInfo<Umbenennung>& info) { return std::string(info.param.fall); });

TEST_F(HouseTest, RefusedRenamesTouchNoFile) {
  // Each row is meant to fail for one reason. An empty new name counts as inadmissible here,
  // whereas creating a house reports an empty name as missing.
  const struct {
    const char* fall;
    const char* alt;
    const char* neu;
    Objektstatus status;
    const char* meldung;  // null: the name check's text
  } faelle[] = {
      {"no house chosen", "", "C", Objektstatus::Name_fehlt, " Bitte markieren Sie ein Objekt.  "},
      {"the active house", "B", "C", Objektstatus::Aktives_Objekt, " Sie dürfen nicht das aktive Objekt auswählen.  "},
      {"the active house spelt otherwise", "b", "C", Objektstatus::Aktives_Objekt,
       " Sie dürfen nicht das aktive Objekt auswählen.  "},
      {"a house that is gone", "X", "C", Objektstatus::Objekt_fehlt, " Das Objekt \"X\" ist nicht mehr vorhanden.  "},
      {"onto an existing house", "A", "B", Objektstatus::Objekt_vorhanden, nullptr},
      {"onto an existing house in another case", "A", "b", Objektstatus::Objekt_vorhanden, nullptr},
      {"onto itself", "A", "A", Objektstatus::Objekt_vorhanden, nullptr},
      {"onto itself in another case", "A", "a", Objektstatus::Objekt_vorhanden, nullptr},
      {"a name with an underscore", "A", "C_D", Objektstatus::Name_unzulaessig, nullptr},
      {"an empty new name", "A", "", Objektstatus::Name_unzulaessig, nullptr},
      {"a new name with a slash", "A", "../C", Objektstatus::Name_unzulaessig, nullptr},
      {"a new name with a blank at its end", "A", "C ", Objektstatus::Name_unzulaessig, nullptr},
      {"files left with the new name", "A", "Rest", Objektstatus::Datei_vorhanden,
       " Die Datei \"Rest_EG.Ste\" ist bereits vorhanden. \n Das Objekt wurde nicht umbenannt.  \n"},
      {"a target in another case", "A", "Klein", Objektstatus::Datei_vorhanden,
       " Die Datei \"Klein_OG.Heg\" ist bereits vorhanden. \n Das Objekt wurde nicht umbenannt.  \n"},
      {"a flat that would fall to a longer house", "A", "E", Objektstatus::Datei_vorhanden,
       " Die Datei \"E_EG_2.Bew\" gehörte mit dem neuen Namen zu einem anderen Objekt. \n"
       " Das Objekt wurde nicht umbenannt.  \n"},
  };
  anlegen(kHaeuser);
  // Each extra file serves one row. "Rest_EG.Ste" is where "A_EG.Ste" would go, and "klein_og.heg"
  // differs from the target "Klein_OG.Heg" only in case. "A_EG_2.Bew" is a flat of "A", but as
  // "E_EG_2.Bew" it would belong to the house "E_EG", whose .kvd file is there.
  anlegen({QStringLiteral("A_EG_2.Bew"), QStringLiteral("E_EG.kvd"), QStringLiteral("Rest_EG.Ste"),
           QStringLiteral("klein_og.heg")});
  AktivesObjekt = QStringLiteral("B");
  const Ordner vorher = ordner();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const Objektergebnis r = Objekt_umbenennen(s8(f.alt), s8(f.neu));
    EXPECT_EQ(r.status, f.status);
    if (f.meldung) {
      EXPECT_EQ(r.meldung, s8(f.meldung));
    } else {
      // A null text stands for two messages: the fixed one for a name already in use, otherwise
      // the one the name check gives for the new name.
      EXPECT_EQ(r.meldung, f.status == Objektstatus::Objekt_vorhanden ? kVorhanden : Objektname_Fehler(s8(f.neu)));
    }
    // All rows run on the same folder, so a rename that went through would also spoil the rows
    // after it.
    EXPECT_EQ(ordner(), vorher);
  }
  // Ties the texts spelt out in the table to the constants at the top, so that the two cannot
  // drift apart.
  EXPECT_EQ(kMarkieren, s8(faelle[0].meldung));
  EXPECT_EQ(kAktiv, s8(faelle[1].meldung));
}

TEST_F(HouseTest, ARenameThatFailsMidwayGivesEveryFileItsOldNameBack) {
  anlegen(kHaeuser);
  AktivesObjekt = QStringLiteral("B");
  const Ordner vorher = ordner();
  const QStringList dateien = Objektdateien(QStringLiteral("A"));
  // Eight files put the fourth step in the middle: three are already renamed and others have not
  // been reached.
  ASSERT_EQ(dateien.size(), 8);
  // The fourth target appears after the checks, as another program could make it.
  int schritt = 0;
  QString blockiert;
  // The callback is told the target before the file is renamed. Writing a file there makes that
  // one rename fail, although the checks made beforehand found the name free.
  Umbenennschritt_setzen([&](const QString&, const QString& ziel) {
    if (++schritt == 4) {
      blockiert = ziel;
      writeFile(ziel, QByteArray("fremd"));
    }
  });
  const Objektergebnis r = Objekt_umbenennen(QStringLiteral("A"), QStringLiteral("C"));
  EXPECT_EQ(r.status, Objektstatus::Dateifehler);
  // Index 3 is the fourth file. This relies on the rename going through the files in the order in
  // which Objektdateien lists them.
  EXPECT_EQ(r.meldung, s8(" Die Datei \"%1\" konnte nicht umbenannt werden. \n"
                          " Das Objekt wurde nicht umbenannt, alle seine Dateien tragen ihren alten Namen.  \n")
                           .arg(dateien.at(3)));
  Ordner erwartet = vorher;
  // The foreign file stays as the other program wrote it. Apart from it the folder is back to its
  // snapshot.
  erwartet.insert(blockiert, QByteArray("fremd"));
  EXPECT_EQ(ordner(), erwartet);
}

TEST_F(HouseTest, ARollBackThatFailsTooNamesTheFilesLeftWithTheNewName) {
  anlegen(kHaeuser);
  AktivesObjekt = QStringLiteral("B");
  int schritt = 0;
  Umbenennschritt_setzen([&](const QString&, const QString& ziel) {
    // At the third call "A.kvd" and "A.sti" already have their new names and "A_EG.Bew" is next.
    // Only now is the name "A.kvd" free, so a foreign file can take it and block the way back.
    if (++schritt != 3) return;
    writeFile(ziel, QByteArray("fremd"));
    // The first file's old name is taken meanwhile too.
    writeFile(QStringLiteral("A.kvd"), QByteArray("auch fremd"));
  });
  const Objektergebnis r = Objekt_umbenennen(QStringLiteral("A"), QStringLiteral("C"));
  EXPECT_EQ(r.status, Objektstatus::Dateifehler);
  // Just "C.kvd" is listed: "A.sti" could be given its old name again, and the files from the
  // third on never lost theirs.
  EXPECT_EQ(r.meldung, s8(" Die Datei \"A_EG.Bew\" konnte nicht umbenannt werden. \n"
                          " Diese Dateien tragen schon den neuen Namen und konnten ihren alten nicht "
                          "zurückerhalten: \n   C.kvd\n"));
  // Nothing was overwritten: the file in the way and the renamed one both keep their bytes.
  EXPECT_EQ(readFile(QStringLiteral("A.kvd")), QByteArray("auch fremd"));
  EXPECT_EQ(readFile(QStringLiteral("C.kvd")), datei(QStringLiteral("A.kvd")));
  EXPECT_EQ(readFile(QStringLiteral("A.sti")), datei(QStringLiteral("A.sti")));
}

}  // namespace
