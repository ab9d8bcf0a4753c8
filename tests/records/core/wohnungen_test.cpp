/*
 * Checks creating a flat and copying resident or energy data from one flat to another, by
 * comparing the files in the data folder byte for byte. The fixture starts with house "H" and an
 * options file. A test then plants flat files, sets the active flat and the shared record buffer,
 * makes the call and looks at the returned status, the files and those globals together. Refused
 * and failing calls are held to a stricter rule: the file contents and the active flat must be the
 * same as before. The house and the active flat have to be set before the call, because the
 * functions under test get only the new or the source flat's name.
 */
#include "records/core/wohnungen.h"

#include <gtest/gtest.h>

#include <QDir>

#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_size_limit.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

// The texts and numbers besides the two names are the same for every caller, so two such records
// differ only in flat and resident. Being non-zero, they also show up if they leak into a record
// that should be cleared.
WohnungsSatz flat(const QString& wohnung, const QString& bewohner) {
  WohnungsSatz s;
  s.setText(WohnungsSatz::Wohnungsname, wohnung);
  s.setText(WohnungsSatz::Name, bewohner);
  s.setText(WohnungsSatz::Strasse, QStringLiteral("Sonnenweg 3"));
  s.setNumber(WohnungsSatz::Miete, 650.0);
  s.setInt32(WohnungsSatz::Schluessel, 3);
  return s;
}

// 416 bytes that no layout would make: a copy must take them as they are.
QByteArray energy(char seed) {
  // With seed 3 the bytes run 3, 10, 17 and so on, wrapping round within a byte. Another seed
  // shifts every byte by the same amount, so energy(3) and energy(9) differ at every position and
  // a mix-up of records cannot go unnoticed.
  QByteArray b(Energiestammdaten_Groesse, '\0');
  for (int i = 0; i < b.size(); ++i) b[i] = char(seed + i * 7);
  return b;
}

class FlatsTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // The house name is the prefix of the flat files: house "H" and flat "W1" give "H_W1.Bew". The
    // base class set-up has to come first, as the calls after it write files.
    AktivesObjekt = QStringLiteral("H");
    writeFile(QStringLiteral("H.kvd"), {});
    opt_anlegen();
  }
  QStringList folder() const { return QDir(Datenordner).entryList(QDir::Files, QDir::Name); }
  // Reads the flat from the bytes on disk, not from Optionen in memory, so it shows what was
  // really saved. The temporary byte array lives until the end of the whole expression, which
  // keeps the pointer from constData() valid while readText uses it.
  QString storedFlat() const {
    return readText(readFile(QStringLiteral("Domivo.opt")).constData(), Optionssatz::Wohnung_gespeichert);
  }
};

// ---------------------------------------------------------------- a new flat

TEST_F(FlatsTest, NewFlatGetsAClearedRecordAndBecomesActive) {
  // The buffer is filled with another flat and a reserved number on purpose: a creation that
  // reused it without clearing would carry "Vorige Bewohnerin" or the 77 into the new file.
  AktiveWohnung = QStringLiteral("alt");
  Wohnungspuffer = flat(QStringLiteral("alt"), QStringLiteral("Vorige Bewohnerin"));
  Wohnungspuffer.setInt32(WohnungsSatz::Reservezahl(2), 77);

  EXPECT_EQ(Wohnung_anlegen(QStringLiteral("W1")), Wohnungsanlage::Angelegt);

  const QByteArray datei = readFile(QStringLiteral("H_W1.Bew"));
  ASSERT_EQ(datei.size(), WohnungsSatz::Size);
  // The expected record is an empty one with nothing but the flat name set, and both the file and
  // the buffer must equal it in every byte.
  WohnungsSatz erwartet;
  erwartet.setText(WohnungsSatz::Wohnungsname, QStringLiteral("W1"));
  // Nothing of the flat read before, reserved fields included.
  EXPECT_EQ(datei, erwartet.bytes());
  EXPECT_EQ(Wohnungspuffer.bytes(), erwartet.bytes());
  EXPECT_EQ(AktiveWohnung, QStringLiteral("W1"));
  // The options file: length byte 2, "W1" at offset 90.
  const QByteArray optionen = readFile(QStringLiteral("Domivo.opt"));
  ASSERT_EQ(optionen.size(), Optionssatz::Size);
  // The hex escape ends before "W", which is no hex digit, so the literal is the byte 2 followed
  // by two letters. The explicit length 3 takes just these.
  EXPECT_EQ(optionen.mid(90, 3), QByteArray("\x02W1", 3));
}

TEST_F(FlatsTest, LongNamesAreCutInTheRecordAndTheOptionsOnly) {
  // The 35 characters are five more than the record's name field gives back. The file name, the
  // active flat and the text stored in the options keep all 35, so code that looks for the file
  // must not use the name from the record.
  const QString name(35, QLatin1Char('x'));
  ASSERT_EQ(Wohnung_anlegen(name), Wohnungsanlage::Angelegt);
  const QByteArray datei = readFile(QStringLiteral("H_") + name + QStringLiteral(".Bew"));
  ASSERT_EQ(datei.size(), WohnungsSatz::Size);
  EXPECT_EQ(readText(datei.constData(), WohnungsSatz::Wohnungsname), QString(30, QLatin1Char('x')));
  EXPECT_EQ(AktiveWohnung, name);
  EXPECT_EQ(storedFlat(), name);
}

TEST_F(FlatsTest, RefusedNamesChangeNothing) {
  writeFile(QStringLiteral("H_W1.Bew"), flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes());
  writeFile(QStringLiteral("H_Dachgeschoss.Bew"), flat(QStringLiteral("Dachgeschoss"), QStringLiteral("Kurz")).bytes());
  // A file of another letter case than the house's prefix: the data folder
  // would open it for "H_eg.Bew".
  writeFile(QStringLiteral("h_EG.Bew"), flat(QStringLiteral("EG"), QStringLiteral("Lang")).bytes());
  // House "H_B" claims "H_B_X.Bew".
  writeFile(QStringLiteral("H_B.kvd"), {});
  // Blanks alone count as an empty name, but a blank before or after a real name is refused and
  // not trimmed away. Existing names are matched without regard to letter case: "w1" meets
  // "H_W1.Bew". "B_X" would give "H_B_X.Bew", which belongs to house "H_B" because "H_B.kvd"
  // exists.
  const struct {
    const char* name;
    Wohnungsanlage status;
  } faelle[] = {
      {"", Wohnungsanlage::Name_leer},
      {"   ", Wohnungsanlage::Name_leer},
      {"W1", Wohnungsanlage::Name_vorhanden},
      {"w1", Wohnungsanlage::Name_vorhanden},
      {"DACHGESCHOSS", Wohnungsanlage::Name_vorhanden},
      {"eg", Wohnungsanlage::Name_vorhanden},
      {" W1", Wohnungsanlage::Name_unzulaessig},
      {"W1 ", Wohnungsanlage::Name_unzulaessig},
      {"../W1", Wohnungsanlage::Name_unzulaessig},
      {"a\\b", Wohnungsanlage::Name_unzulaessig},
      {"..", Wohnungsanlage::Name_unzulaessig},
      {"B_X", Wohnungsanlage::Name_fremd},
  };
  AktiveWohnung = QStringLiteral("W1");
  Wohnungspuffer = flat(QStringLiteral("W1"), QStringLiteral("Meier"));
  const QStringList vorher = folder();
  // The contents are kept in the order of the file list, so index i means the same file in both.
  // The list alone would miss a file rewritten under its old name.
  QList<QByteArray> inhalte;
  for (const QString& n : vorher) inhalte << readFile(n);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Wohnung_anlegen(s8(f.name)), f.status);
    EXPECT_FALSE(Wohnungsanlage_Meldung(f.status, s8(f.name)).isEmpty());
    EXPECT_EQ(folder(), vorher);
    for (int i = 0; i < vorher.size(); ++i) EXPECT_EQ(readFile(vorher[i]), inhalte[i]) << vorher[i].toStdString();
    EXPECT_EQ(AktiveWohnung, QStringLiteral("W1"));
    EXPECT_EQ(Wohnungspuffer.text(WohnungsSatz::Name), QStringLiteral("Meier"));
  }
  // These two messages are complete without the name, hence the empty argument. For a name that is
  // not allowed, the reason comes from Wohnungsname_Fehler, so both must give the same text.
  EXPECT_EQ(Wohnungsanlage_Meldung(Wohnungsanlage::Name_vorhanden, {}),
            s8("  Der Name ist bereits vorhanden. \n    Bitte ändern Sie den Namen.   "));
  EXPECT_EQ(Wohnungsanlage_Meldung(Wohnungsanlage::Name_leer, {}),
            s8("     Das Eingabefeld ist leer.      \n Bitte geben Sie einen Namen ein.   "));
  EXPECT_EQ(Wohnungsanlage_Meldung(Wohnungsanlage::Name_unzulaessig, QStringLiteral("..")),
            Wohnungsname_Fehler(QStringLiteral("..")));
}

TEST_F(FlatsTest, NewFlatWithoutAHouseWritesNothing) {
  // An empty house name, one with a leading blank and one with a path separator all count as no
  // house. "W1" itself would be accepted, so the status can only come from the house.
  for (const char* objekt : {"", " H", "a/b"}) {
    SCOPED_TRACE(objekt);
    AktivesObjekt = s8(objekt);
    EXPECT_EQ(Wohnung_anlegen(QStringLiteral("W1")), Wohnungsanlage::Kein_Objekt);
    EXPECT_EQ(folder(), (QStringList{QStringLiteral("Domivo.opt"), QStringLiteral("H.kvd")}));
  }
}

TEST_F(FlatsTest, FailedWriteOfTheNewFlatLeavesThePreviousFlatActive) {
  AktiveWohnung = QStringLiteral("W0");
  // Memory and disk are both brought to "W0" before the snapshot. Otherwise a difference found
  // later could stem from the preparation and not from the failed creation.
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("W0"));
  opt_speichern();
  const QByteArray optionen = readFile(QStringLiteral("Domivo.opt"));
  Wohnungspuffer = flat(QStringLiteral("W0"), QStringLiteral("Meier"));
  Wohnungsanlage status;
  {
    // A flat record is longer than 100 bytes, so it cannot be written whole. The limit applies
    // inside the block only, which is why the status is declared outside and checked after it.
    FileSizeLimit limit(100);
    ASSERT_TRUE(limit.ok());
    status = Wohnung_anlegen(QStringLiteral("W1"));
  }
  EXPECT_EQ(status, Wohnungsanlage::Dateifehler);
  EXPECT_EQ(writeErrors_.size(), 1);
  // No partial file may stay behind: it would occupy the name, and a second try with "W1" would be
  // refused as already present.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("H_W1.Bew"))));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("W0"));
  EXPECT_EQ(Optionen.text(Optionssatz::Wohnung_gespeichert), QStringLiteral("W0"));
  EXPECT_EQ(readFile(QStringLiteral("Domivo.opt")), optionen);
  EXPECT_EQ(Wohnungspuffer.text(WohnungsSatz::Name), QStringLiteral("Meier"));
}

// ---------------------------------------------------------------- taking data over

TEST_F(FlatsTest, ResidentDataOfAnotherFlatReplaceTheActiveFlatsFile) {
  WohnungsSatz zweiter = flat(QStringLiteral("W2"), QStringLiteral("Schulz"));
  zweiter.setText(WohnungsSatz::Vorname, QStringLiteral("Erika"));
  // Two records: both are taken over, in order.
  writeFile(QStringLiteral("H_W2.Bew"), flat(QStringLiteral("W2"), QStringLiteral("Alt")).bytes() + zweiter.bytes());
  writeFile(QStringLiteral("H_W1.Bew"), flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes());
  AktiveWohnung = QStringLiteral("W1");

  EXPECT_EQ(Bewohner_uebernehmen(QStringLiteral("W2")), Uebernahme::Kopiert);

  const QByteArray datei = readFile(QStringLiteral("H_W1.Bew"));
  ASSERT_EQ(datei.size(), 2 * WohnungsSatz::Size);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const char* r = datei.constData() + i * WohnungsSatz::Size;
    // The flat name is rewritten in both records, not only in the first. The resident names show
    // the order kept: "Alt" at index 0, "Schulz" at index 1.
    EXPECT_EQ(readText(r, WohnungsSatz::Wohnungsname), QStringLiteral("W1"));
    EXPECT_EQ(readText(r, WohnungsSatz::Name), i == 0 ? QStringLiteral("Alt") : QStringLiteral("Schulz"));
  }
  // Apart from the name field the bytes are the other flat's.
  WohnungsSatz erwartet = zweiter;
  erwartet.setText(WohnungsSatz::Wohnungsname, QStringLiteral("W1"));
  EXPECT_EQ(datei.mid(WohnungsSatz::Size), erwartet.bytes());
  EXPECT_EQ(readFile(QStringLiteral("H_W2.Bew")).size(), 2 * WohnungsSatz::Size);
}

TEST_F(FlatsTest, EnergyMasterRecordIsCopiedAsItIs) {
  // The source holds more than one record: only the first goes over.
  writeFile(QStringLiteral("H_W2.Ste"), energy(3) + energy(9));
  writeFile(QStringLiteral("H_W1.Bew"), flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes());
  AktiveWohnung = QStringLiteral("W1");
  const struct {
    const char* fall;
    QByteArray ziel;  // empty: no energy master file yet
  } faelle[] = {{"created", {}}, {"replaced", energy(50) + energy(60) + "rest"}};
  // The second target is 836 bytes long, two records of 416 and four more bytes. Exactly 416 must
  // remain, so a longer old file leaves no tail behind the copied record.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The case before left its copy under this name. Without the removal the "created" situation
    // would depend on the order of the table.
    QFile::remove(path(QStringLiteral("H_W1.Ste")));
    if (!f.ziel.isEmpty()) writeFile(QStringLiteral("H_W1.Ste"), f.ziel);
    EXPECT_EQ(Energiestammdaten_uebernehmen(QStringLiteral("W2")), Uebernahme::Kopiert);
    EXPECT_EQ(readFile(QStringLiteral("H_W1.Ste")), energy(3));
  }
  EXPECT_EQ(readFile(QStringLiteral("H_W2.Ste")), energy(3) + energy(9));
}

TEST_F(FlatsTest, CopyOntoItselfOrFromNothingWritesNothing) {
  // The odd bytes at the end are a marker. A copy that rewrote the file from its whole records
  // would drop "xyz", so their survival proves that the file was not written at all.
  writeFile(QStringLiteral("H_W1.Bew"), flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes() + "xyz");
  writeFile(QStringLiteral("H_W1.Ste"), energy(1) + "abc");
  // Shorter than one record: nothing whole to take over.
  writeFile(QStringLiteral("H_Kurz.Bew"), QByteArray(100, 'k'));
  // One byte short of a whole energy record, the closest case that must still count as a missing
  // source.
  writeFile(QStringLiteral("H_Kurz.Ste"), QByteArray(415, 'k'));
  AktiveWohnung = QStringLiteral("W1");
  using Kopie = Uebernahme (*)(const QString&);
  // The function pointer lets both copy functions run through the same checks. Selbst is expected
  // for "w1" too, since it names the active flat's own file when letter case is ignored.
  const struct {
    const char* fall;
    Kopie kopie;
    const char* quelle;
    Uebernahme status;
  } faelle[] = {
      {"residents, itself", Bewohner_uebernehmen, "W1", Uebernahme::Selbst},
      {"residents, itself in another case", Bewohner_uebernehmen, "w1", Uebernahme::Selbst},
      {"residents, no file", Bewohner_uebernehmen, "W9", Uebernahme::Quelle_fehlt},
      {"residents, no whole record", Bewohner_uebernehmen, "Kurz", Uebernahme::Quelle_fehlt},
      {"residents, unsafe name", Bewohner_uebernehmen, "../W1", Uebernahme::Quelle_fehlt},
      {"energy, itself", Energiestammdaten_uebernehmen, "W1", Uebernahme::Selbst},
      {"energy, no file", Energiestammdaten_uebernehmen, "W9", Uebernahme::Quelle_fehlt},
      {"energy, no whole record", Energiestammdaten_uebernehmen, "Kurz", Uebernahme::Quelle_fehlt},
  };
  const QStringList vorher = folder();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    EXPECT_EQ(f.kopie(s8(f.quelle)), f.status);
    EXPECT_EQ(folder(), vorher);
    EXPECT_EQ(readFile(QStringLiteral("H_W1.Bew")),
              flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes() + "xyz");
    EXPECT_EQ(readFile(QStringLiteral("H_W1.Ste")), energy(1) + "abc");
  }
  // Without an active flat there is no target.
  AktiveWohnung.clear();
  // "W1" still has its files, so the source is there and Kein_Ziel can only be due to the cleared
  // active flat.
  EXPECT_EQ(Bewohner_uebernehmen(QStringLiteral("W1")), Uebernahme::Kein_Ziel);
  EXPECT_EQ(Energiestammdaten_uebernehmen(QStringLiteral("W1")), Uebernahme::Kein_Ziel);
  EXPECT_EQ(folder(), vorher);
}

// A source that cannot be read is a failure, not an empty flat; a source
// with a broken last record gives its whole records only.
TEST_F(FlatsTest, UnreadableOrRaggedSourceNeverSpoilsTheTarget) {
  const QByteArray bew = flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes();
  writeFile(QStringLiteral("H_W1.Bew"), bew);
  writeFile(QStringLiteral("H_W1.Ste"), energy(1));
  // A folder under the source's file name exists but cannot be read as a file. That separates
  // Dateifehler from Quelle_fehlt, which stands for a source that is absent or holds no whole
  // record.
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("H_Ordner.Bew")));
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("H_Ordner.Ste")));
  AktiveWohnung = QStringLiteral("W1");
  EXPECT_EQ(Bewohner_uebernehmen(QStringLiteral("Ordner")), Uebernahme::Dateifehler);
  EXPECT_EQ(Energiestammdaten_uebernehmen(QStringLiteral("Ordner")), Uebernahme::Dateifehler);
  EXPECT_EQ(readFile(QStringLiteral("H_W1.Bew")), bew);
  EXPECT_EQ(readFile(QStringLiteral("H_W1.Ste")), energy(1));

  writeFile(QStringLiteral("H_W2.Bew"), flat(QStringLiteral("W2"), QStringLiteral("Schulz")).bytes() + "xy");
  writeFile(QStringLiteral("H_W2.Ste"), energy(3) + "xy");
  EXPECT_EQ(Bewohner_uebernehmen(QStringLiteral("W2")), Uebernahme::Kopiert);
  EXPECT_EQ(Energiestammdaten_uebernehmen(QStringLiteral("W2")), Uebernahme::Kopiert);
  const QByteArray kopiert = readFile(QStringLiteral("H_W1.Bew"));
  // The two stray bytes of the source are left out: one whole record arrives, not one record and
  // "xy".
  ASSERT_EQ(kopiert.size(), WohnungsSatz::Size);
  WohnungsSatz satz;
  satz.assign(kopiert);
  EXPECT_EQ(satz.text(WohnungsSatz::Name), QStringLiteral("Schulz"));
  EXPECT_EQ(satz.text(WohnungsSatz::Wohnungsname), QStringLiteral("W1"));
  EXPECT_EQ(readFile(QStringLiteral("H_W1.Ste")), energy(3));
}

TEST_F(FlatsTest, FailedCopyLeavesTheTargetWhole) {
  writeFile(QStringLiteral("H_W2.Bew"), flat(QStringLiteral("W2"), QStringLiteral("Schulz")).bytes());
  writeFile(QStringLiteral("H_W2.Ste"), energy(3));
  const QByteArray bew = flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes();
  writeFile(QStringLiteral("H_W1.Bew"), bew);
  writeFile(QStringLiteral("H_W1.Ste"), energy(1));
  AktiveWohnung = QStringLiteral("W1");
  Uebernahme bewohner, energie;
  {
    // Both kinds of record exceed 100 bytes, so both copies fail while writing, after their
    // sources were read. Each failure is reported once, which makes two errors.
    FileSizeLimit limit(100);
    ASSERT_TRUE(limit.ok());
    bewohner = Bewohner_uebernehmen(QStringLiteral("W2"));
    energie = Energiestammdaten_uebernehmen(QStringLiteral("W2"));
  }
  EXPECT_EQ(bewohner, Uebernahme::Dateifehler);
  EXPECT_EQ(energie, Uebernahme::Dateifehler);
  EXPECT_EQ(writeErrors_.size(), 2);
  // The old target must survive in full, so a copy may not empty or shorten the existing file
  // before the new contents are completely written.
  EXPECT_EQ(readFile(QStringLiteral("H_W1.Bew")), bew);
  EXPECT_EQ(readFile(QStringLiteral("H_W1.Ste")), energy(1));
}

}  // namespace
