/*
 * Checks how energy records and master data in the Kalvento format are turned into the book's own
 * records. The source bytes go into files in the test's data folder, are judged by
 * Kalvento_Energiedaten_lesen and, if found good, written over the book by Energiebuch_ersetzen;
 * master data go through Kalvento_Stammdaten_uebernehmen instead. The fixture first sets the
 * global names of house, flat and book, because the target files follow from them. The master data
 * also live in the global EnergieStammdaten, so the last test resets both the global and its file
 * for each case.
 */
#include "energy/core/energieuebernahme.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstring>

#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "tests/support/data_folder.h"

namespace {

// A Kalvento record made byte by byte at the offsets of its format, not
// through the layout under test.
struct Kalvento {
  // The defaults form a plausible record, so a test names just the fields it wants different. They
  // must stay plausible, or the refusal cases below would blame the wrong record.
  const char* monat = "Januar";
  const char* art = "Strom";
  const char* bemerkung = "";
  qint32 jahr = 2022;
  double preis = 0.3012, abschlag = 45.0, grundpreis = 12.5, gasfaktor = 10.5, guthaben = -3.25;
  // An anfang of 0 means that the source has no initial reading; the book marks this with -1
  // instead.
  qint32 stand = 4711, anfang = 0;
};

// Stores a text as one length byte followed by its Latin-1 bytes, without a terminator. "März" is
// 5 bytes in UTF-8 but is stored as the length 4 and four bytes. The bounds are not checked, so a
// text must end before the next field: at offset 0 it may have 89 characters, because the next
// text starts at 90.
void text_setzen(QByteArray& b, int offset, const char* utf8) {
  const QByteArray t = QString::fromUtf8(utf8).toLatin1();  // the month names and words here are Latin-1
  b[offset] = char(t.size());
  std::memcpy(b.data() + offset + 1, t.constData(), size_t(t.size()));
}
// The type of the argument decides how many bytes are written: 4 for a qint32, 8 for a double. An
// integer passed where the format has a double would fill half the field and leave filler in the
// rest.
template <class T>
void zahl_setzen(QByteArray& b, int offset, T wert) {
  qToLittleEndian(wert, b.data() + offset);
}

// Builds one source record of 672 bytes. The texts are copied into the result, so the strings that
// k points to need to live only until the call returns.
QByteArray kalvento(const Kalvento& k) {
  QByteArray b(672, '\x5a');  // bytes the take-over never reads are anything
  text_setzen(b, 0, k.monat);
  text_setzen(b, 90, k.art);
  text_setzen(b, 214, k.bemerkung);
  zahl_setzen(b, 472, k.preis);
  zahl_setzen(b, 480, k.abschlag);
  zahl_setzen(b, 488, k.grundpreis);
  zahl_setzen(b, 496, k.gasfaktor);
  zahl_setzen(b, 504, k.guthaben);
  zahl_setzen(b, 548, k.jahr);
  zahl_setzen(b, 552, k.stand);
  zahl_setzen(b, 556, k.anfang);
  return b;
}

// Builds one master record of 160 bytes. The gaps hold 0x11, so a value read from a wrong offset
// does not come out as a harmless zero.
QByteArray kalvento_stamm(qint32 einheit, double preis, double faktor, double abschlag, double grundpreis) {
  QByteArray b(160, '\x11');
  zahl_setzen(b, 84, einheit);
  zahl_setzen(b, 104, preis);
  zahl_setzen(b, 112, faktor);
  zahl_setzen(b, 128, abschlag);
  zahl_setzen(b, 136, grundpreis);
  return b;
}

class UebernahmeTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // These globals lead the code under test to the book Haus_EG.Seg and the master file
    // Haus_EG.Ste.
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    Energiedateiname = QStringLiteral("Haus_EG.Seg");
  }
};

TEST_F(UebernahmeTest, ARecordBecomesABookRecordWithEveryOtherByteZero) {
  const QByteArray q = kalvento({.monat = "März", .bemerkung = "Zählerwechsel", .anfang = 3500});
  const Energiedatensatz s = Energiesatz_aus_Kalvento(q.constData());
  Energiedatensatz erwartet;  // all zero, also the readings
  erwartet.setText(Energiedatensatz::Monat, u"März");
  erwartet.setText(Energiedatensatz::Art, u"Strom");
  erwartet.setText(Energiedatensatz::Bemerkung, u"Zählerwechsel");
  erwartet.setNumber(Energiedatensatz::Preis, 0.3012);
  erwartet.setNumber(Energiedatensatz::Abschlag, 45.0);
  erwartet.setNumber(Energiedatensatz::Grundpreis, 12.5);
  erwartet.setNumber(Energiedatensatz::Gasfaktor, 10.5);
  erwartet.setNumber(Energiedatensatz::Guthaben, -3.25);
  erwartet.setInt32(Energiedatensatz::Jahr, 2022);
  erwartet.setInt32(Energiedatensatz::Zaehlerstand_ganz, 4711);
  erwartet.setInt32(Energiedatensatz::Anfangszaehlerstand_ganz, 3500);
  // Comparing whole records also finds bytes that belong to no field: one 0x5a of the source's
  // filler copied along would differ from the zero here.
  EXPECT_EQ(s.bytes(), erwartet.bytes());
  // No whole initial reading is none.
  EXPECT_EQ(Energiesatz_aus_Kalvento(kalvento({}).constData()).int32(Energiedatensatz::Anfangszaehlerstand_ganz), -1);
  // Texts longer than the book's fields are cut to them.
  const Energiedatensatz lang =
      Energiesatz_aus_Kalvento(kalvento({.art = "Stromstromstrom",
                                         .bemerkung = "Eine sehr lange Bemerkung, die viel länger als sechzig "
                                                      "Zeichen ist und weitergeht"})
                                   .constData());
  // 15 characters are cut to 10, and below 81 characters to 60.
  EXPECT_EQ(lang.text(Energiedatensatz::Art), QStringLiteral("Stromstrom"));
  EXPECT_EQ(lang.text(Energiedatensatz::Bemerkung).size(), 60);
}

TEST_F(UebernahmeTest, TwentyFourRecordsReplaceTheBookInSourceOrder) {
  // An old book of five records with other content shows that the new records replace it and are
  // not appended.
  writeFile(Energiedateiname, QByteArray(5 * 440, '\x01'));
  QByteArray quelle;
  QByteArray erwartet;
  // Not in calendar order: the take-over keeps the source's order.
  for (int i = 0; i < 24; ++i) {
    // Runs from December down to January twice: i = 0 gives month 12, i = 11 month 1, and i = 12
    // month 12 again, now in 2021. The bytes need a named variable because Kalvento keeps just a
    // pointer to them.
    const QByteArray monat = Monatsname(12 - i % 12).toUtf8();
    const QByteArray q = kalvento({.monat = monat.constData(), .jahr = 2020 + i / 12, .stand = 100 * i, .anfang = i});
    quelle += q;
    // The expected bytes come from the converter itself, whose fields the test above checks. What
    // is tested here is the number and order of the records.
    erwartet += Energiesatz_aus_Kalvento(q.constData()).bytes();
  }
  writeFile(QStringLiteral("kalvento.Seg"), quelle);
  const Quelldaten d = Kalvento_Energiedaten_lesen(path(QStringLiteral("kalvento.Seg")), Energiebuchpfad());
  ASSERT_EQ(d.status, Pruefstatus::Gut);
  EXPECT_EQ(d.saetze, 24);
  ASSERT_TRUE(Energiebuch_ersetzen(Energiebuchpfad(), d));
  const QByteArray buch = readFile(Energiedateiname);
  ASSERT_EQ(buch, erwartet);
  Energiedatensatz erster;
  erster.assign(buch.left(440));
  EXPECT_EQ(erster.text(Energiedatensatz::Monat), QStringLiteral("Dezember"));
  EXPECT_EQ(erster.int32(Energiedatensatz::Anfangszaehlerstand_ganz), -1);  // 0 is none
}

TEST_F(UebernahmeTest, WrongSourcesAreRefusedBeforeAnythingIsWritten) {
  const QByteArray buch = QByteArray(3 * 440, '\x07');
  writeFile(Energiedateiname, buch);
  struct Fall {
    const char* name;
    QString datei;
    QByteArray bytes;  // written under `datei` unless it is the book
    Pruefstatus status;
    // Number of the first bad record, counted from 1; 0 when the file is refused as a whole.
    qint64 fehlerhaft = 0;
  };
  const QByteArray gut = kalvento({});
  // Neither 440 nor 2 * 672 + 1 = 1345 is a multiple of 672; an empty file is refused by size as
  // well, although 0 would divide evenly. The file of 672 * 440 / 8 = 36960 bytes is both 55 * 672
  // and 84 * 440, so its size fits either format and the content of the first record has to
  // decide.
  const Fall faelle[] = {
      {"a book record of 440 bytes", QStringLiteral("a.Seg"), QByteArray(440, '\0'), Pruefstatus::Falsche_Groesse},
      {"not whole records", QStringLiteral("b.Seg"), gut + gut + "x", Pruefstatus::Falsche_Groesse},
      {"empty", QStringLiteral("c.Seg"), {}, Pruefstatus::Falsche_Groesse},
      {"the book itself", Energiedateiname, {}, Pruefstatus::Eigenes_Buch},
      {"the book in other letter case", QStringLiteral("haus_eg.seg"), {}, Pruefstatus::Eigenes_Buch},
      {"no month name", QStringLiteral("d.Seg"), gut + kalvento({.monat = "Mär"}), Pruefstatus::Unplausibel, 2},
      {"year out of range", QStringLiteral("e.Seg"), kalvento({.jahr = 0}) + gut, Pruefstatus::Unplausibel, 1},
      {"440-byte records of a multiple of 672", QStringLiteral("f.Seg"), QByteArray(672 * 440 / 8, '\0'),
       Pruefstatus::Unplausibel, 1},
      {"missing", QStringLiteral("fehlt.Seg"), {}, Pruefstatus::Fehlt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QString pfad = path(f.datei);
    // Where file names differ by letter case, the lower-case name would not exist, so a link makes
    // it lead to the book.
    if (f.status == Pruefstatus::Eigenes_Buch && f.datei != Energiedateiname) {
      ASSERT_TRUE(QFile::link(path(Energiedateiname), pfad));  // the same file under another name
    } else if (f.status != Pruefstatus::Eigenes_Buch && f.status != Pruefstatus::Fehlt) {
      writeFile(f.datei, f.bytes);
    }
    const Quelldaten d = Kalvento_Energiedaten_lesen(pfad, Energiebuchpfad());
    EXPECT_EQ(d.status, f.status);
    EXPECT_EQ(d.fehlerhaft, f.fehlerhaft);
    // Replacing with refused data returns false and leaves the book untouched, which the following
    // cases rely on as well.
    EXPECT_FALSE(Energiebuch_ersetzen(Energiebuchpfad(), d));
    EXPECT_EQ(readFile(Energiedateiname), buch);
  }
}

TEST_F(UebernahmeTest, MasterDataOfOneKindFromTheFileBesideOrPicked) {
  // The factor 99 and the unit 7 must not end up in the gas factor or the heating oil unit.
  writeFile(QStringLiteral("strom.sts"), kalvento_stamm(7, 0.31, 99.0, 60.0, 9.5));
  // The file is 320 bytes long, and the values are taken from its first 160.
  writeFile(QStringLiteral("oel.Sth"), kalvento_stamm(3, 1.05, 99.0, 80.0, 0.0) + QByteArray(160, '\0'));
  writeFile(QStringLiteral("gas.Stg"), kalvento_stamm(2, 0.09, 10.75, 70.0, 14.0));
  writeFile(QStringLiteral("kurz.Stw"), QByteArray(159, '\x01'));

  // The master file beside an energy file, found in any letter case.
  EXPECT_EQ(Kalvento_Stammdatei(path(QStringLiteral("strom.seg"))), path(QStringLiteral("strom.sts")));
  // The path comes back in the spelling of the file on disk. No master file, or an ending that
  // belongs to no energy book, gives an empty string, even with strom.sts lying beside strom.txt.
  EXPECT_EQ(Kalvento_Stammdatei(path(QStringLiteral("gas.Geg"))), path(QStringLiteral("gas.Stg")));
  EXPECT_EQ(Kalvento_Stammdatei(path(QStringLiteral("ohne.Weg"))), QString());
  EXPECT_EQ(Kalvento_Stammdatei(path(QStringLiteral("strom.txt"))), QString());
  EXPECT_EQ(Endung_von_Kalvento_Stammdatei(QStringLiteral("x.Sth")), QStringLiteral(".Heg"));
  EXPECT_EQ(Endung_von_Kalvento_Stammdatei(QStringLiteral("x.stw")), QStringLiteral(".Weg"));
  EXPECT_EQ(Endung_von_Kalvento_Stammdatei(QStringLiteral("x.STW")), QString());

  // Starting values that differ from those in the source files, so a field overwritten by mistake
  // shows up, whichever kind it belongs to.
  const auto vorher = [] {
    EnergieStammsatz s = EnergieStammsatz::Vorgabe();
    s.setNumber(EnergieStammsatz::MwSt_Strom, 19.0);
    s.setNumber(EnergieStammsatz::MwSt_Heizoel, 7.0);
    s.setNumber(EnergieStammsatz::Preis_Gas, 0.08);
    s.setNumber(EnergieStammsatz::Gasfaktor, 10.0);
    s.setInt32(EnergieStammsatz::Heizoel_Einheit, 1);
    return s;
  };
  struct Fall {
    const char* name;
    QString datei;
    QString endung;
    Stammuebernahme status;
    // Applies the expected changes to the starting values; left empty where nothing may change.
    std::function<void(EnergieStammsatz&)> erwartet;
  };
  const Fall faelle[] = {
      {"electricity, a unit that is not its own", path(QStringLiteral("strom.sts")), QStringLiteral(".Seg"),
       Stammuebernahme::Erledigt,
       [](EnergieStammsatz& s) {
         s.setNumber(EnergieStammsatz::Preis_Strom, 0.31);
         s.setNumber(EnergieStammsatz::Abschlag_Strom, 60.0);
         s.setNumber(EnergieStammsatz::Grundpreis_Strom, 9.5);
       }},
      {"heating oil with its unit", path(QStringLiteral("oel.Sth")), QStringLiteral(".Heg"), Stammuebernahme::Erledigt,
       [](EnergieStammsatz& s) {
         s.setNumber(EnergieStammsatz::Preis_Heizoel, 1.05);
         s.setNumber(EnergieStammsatz::Abschlag_Heizoel, 80.0);
         s.setInt32(EnergieStammsatz::Heizoel_Einheit, 3);
       }},
      {"gas with its factor", path(QStringLiteral("gas.Stg")), QStringLiteral(".geg"), Stammuebernahme::Erledigt,
       [](EnergieStammsatz& s) {
         s.setNumber(EnergieStammsatz::Preis_Gas, 0.09);
         s.setNumber(EnergieStammsatz::Abschlag_Gas, 70.0);
         s.setNumber(EnergieStammsatz::Grundpreis_Gas, 14.0);
         s.setNumber(EnergieStammsatz::Gasfaktor, 10.75);
       }},
      {"shorter than a record", path(QStringLiteral("kurz.Stw")), QStringLiteral(".Weg"), Stammuebernahme::Fehlt, {}},
      {"no master file", QString(), QStringLiteral(".Weg"), Stammuebernahme::Fehlt, {}},
      {"no kind", path(QStringLiteral("strom.sts")), QStringLiteral(".txt"), Stammuebernahme::Keine_Art, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A successful case leaves this file behind, which would spoil the check for its absence in a
    // later one.
    QFile::remove(path(QStringLiteral("Haus_EG.Ste")));
    EnergieStammdaten = vorher();
    EXPECT_EQ(Kalvento_Stammdaten_uebernehmen(f.datei, f.endung), f.status);
    EnergieStammsatz erwartet = vorher();
    // Calling an empty std::function throws, hence the test before the call.
    if (f.erwartet) f.erwartet(erwartet);
    EXPECT_EQ(EnergieStammdaten.bytes(), erwartet.bytes());
    if (f.status == Stammuebernahme::Erledigt) {
      EXPECT_EQ(readFile(QStringLiteral("Haus_EG.Ste")), erwartet.bytes());
    } else {
      EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus_EG.Ste"))));
    }
  }
}

}  // namespace
