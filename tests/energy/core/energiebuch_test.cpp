/*
 * Exercises the energy book as a file of 440-byte records kept in month order, together with the
 * master record of a flat. The fixture sets the active house and flat, and buch() derives the
 * book's ending and file name from them; the functions under test take their target from these
 * globals, so buch() has to run before they are called. Tests write a starting book, call one
 * operation, and compare the whole file with bytes built by satz and saetze, so that an unwanted
 * change elsewhere in the book shows up too. Status messages are collected in status_.
 */
#include "energy/core/energiebuch.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>

#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "tests/support/data_folder.h"

namespace {

// The month is UTF-8 text and goes through QString::fromUtf8 before use; otherwise "März" would
// not match its month name.
struct Monatswerte {
  const char* monat;
  qint32 jahr;
};

// Makes a record that differs from its neighbours in more than the month name, so that a byte
// comparison notices a mix-up.
Energiedatensatz satz(const QString& monat, qint32 jahr, const QString& bemerkung = {}) {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, monat);
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setText(Energiedatensatz::Bemerkung, bemerkung);
  s.setInt32(Energiedatensatz::Jahr, jahr);
  // The reading rises by one per month, across the new year too: December 2023 gives 1000 + 23 x
  // 12 + 12 = 1288 and January 2024 gives 1000 + 24 x 12 + 1 = 1289. An unknown month counts as 0.
  s.setNumber(Energiedatensatz::Zaehlerstand, 1000.0 + jahr % 100 * 12 + Monatsnummer(monat));
  return s;
}

// The two records of tests/data/energy_book.Seg, set field by field as the entry dialog sets them.
Energiedatensatz fixture_satz(int k) {
  // Starting from Neu() matters for the byte comparison, since fields that are not set below keep
  // its defaults, such as an initial reading of -1.
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, k == 0 ? u"Januar" : u"März");
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setText(Energiedatensatz::Bemerkung, k == 0 ? u"Ablesung" : u"Zählerwechsel");
  s.setNumber(Energiedatensatz::Preis, k == 0 ? 0.3012 : 0.3125);
  s.setNumber(Energiedatensatz::Abschlag, 45.0);
  s.setNumber(Energiedatensatz::Grundpreis, 12.5);
  s.setNumber(Energiedatensatz::Zaehlerstand, k == 0 ? 4712.3 : 60.0);
  // Only the second record starts its meter at a real 0. The first keeps -1, which means that no
  // initial reading was entered.
  if (k == 1) s.setNumber(Energiedatensatz::Anfangszaehlerstand, 0.0);
  s.setNumber(Energiedatensatz::Guthaben, k == 0 ? 0.0 : -12.34);
  s.setNumber(Energiedatensatz::Gasfaktor, 10.123456);
  s.setInt32(Energiedatensatz::Jahr, 2024);
  return s;
}

// Provides a house with three flats, a choice of book through buch(), and a record of the status
// messages.
class EnergiebuchTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    // The house and its flats exist as files. "Keller" gets no .Bew file here, and
    // Energiebuch_anlegen refuses it in the last test.
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(QStringLiteral("Haus Sonnenweg_%1.Bew").arg(QLatin1String(w)), QByteArray(4096, '\0'));
    // Both callbacks append to one list, and the prefix "rot: " keeps the red messages apart, so a
    // test can check order, count and colour together.
    Hauptfenster_Dienste_setzen(
        {.Statustext = [this](const QString& t) { status_ << t; },
         .Statustext_rot = [this](const QString& t) { status_ << QStringLiteral("rot: ") + t; }});
  }
  // Only sets the two globals and creates no file. The name uses AktiveWohnung as it is at the
  // time of the call, so a later change of flat does not reach it.
  void buch(const QString& endung = QStringLiteral(".Seg")) {
    Energieendung = endung;
    Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + endung;
  }
  QString buchname() const { return Energiedateiname; }
  // Joins the records without header or separator, which is the layout of a book file.
  QByteArray saetze(std::initializer_list<Energiedatensatz> s) const {
    QByteArray b;
    for (const Energiedatensatz& x : s) b += x.bytes();
    return b;
  }
  // Reads month and year straight from the file bytes, not through Energiesatz_lesen, so the order
  // is checked independently of the reading code.
  QStringList monate() const {
    QStringList m;
    const QByteArray b = readFile(buchname());
    // The bound i + 440 <= size leaves out an incomplete record at the end and gives an empty list
    // for an empty file.
    for (qsizetype i = 0; i + 440 <= b.size(); i += 440)
      m << readText(b.constData() + i, Energiedatensatz::Monat) + QLatin1Char(' ') +
               QString::number(readInt32(b.constData() + i, Energiedatensatz::Jahr));
    return m;
  }
  QStringList status_;
};

TEST_F(EnergiebuchTest, RecordsAreByteExactWithTheHandMadeFixture) {
  const QByteArray f = fixture(QStringLiteral("energy_book.Seg"));
  ASSERT_EQ(f.size(), 2 * 440);
  // Compares all 440 bytes, so the fields that fixture_satz does not set must match the fixture as
  // well.
  EXPECT_EQ(fixture_satz(0).bytes(), f.left(440));
  EXPECT_EQ(fixture_satz(1).bytes(), f.mid(440));
  // Read back field by field.
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Seg"), f);
  buch();
  const std::optional<Energiedatensatz> r = Energiesatz_lesen(2);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->text(Energiedatensatz::Monat), QStringLiteral("März"));
  EXPECT_EQ(r->text(Energiedatensatz::Bemerkung), QStringLiteral("Zählerwechsel"));
  EXPECT_DOUBLE_EQ(r->number(Energiedatensatz::Guthaben), -12.34);
  EXPECT_DOUBLE_EQ(r->Anfangsstand(), 0.0);
  EXPECT_EQ(r->int32(Energiedatensatz::Jahr), 2024);
  // Record numbers start at 1. With two records in the book, 3 is past the end and 0 is before the
  // first; both give no record.
  EXPECT_FALSE(Energiesatz_lesen(3));
  EXPECT_FALSE(Energiesatz_lesen(0));
}

TEST_F(EnergiebuchTest, WholeReadingsStandForTheDoublesWhereSet) {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setNumber(Energiedatensatz::Zaehlerstand, 12.5);
  // While the whole reading is 0, the double counts.
  EXPECT_DOUBLE_EQ(s.Stand(), 12.5);
  EXPECT_DOUBLE_EQ(s.Anfangsstand(), -1.0);
  s.setInt32(Energiedatensatz::Zaehlerstand_ganz, 4711);
  s.setInt32(Energiedatensatz::Anfangszaehlerstand_ganz, 4000);
  EXPECT_DOUBLE_EQ(s.Stand(), 4711.0);
  EXPECT_DOUBLE_EQ(s.Anfangsstand(), 4000.0);
  Aenderung_vorbereiten(s);
  // Both whole readings must be 0 before a record is edited, because a value left there would keep
  // hiding the doubles the user enters.
  EXPECT_EQ(s.int32(Energiedatensatz::Zaehlerstand_ganz), 0);
  EXPECT_EQ(s.int32(Energiedatensatz::Anfangszaehlerstand_ganz), 0);
}

TEST_F(EnergiebuchTest, TwelveMonthsOfEachKindLandInMonthOrder) {
  // The order is mixed so that inserts fall at the front, in the middle and at the end of the
  // growing book.
  const char* reihenfolge[] = {"Mai",     "Januar",   "Dezember", "März", "Juli",      "Februar",
                               "Oktober", "November", "April",    "Juni", "September", "August"};
  for (const char* endung : {".Seg", ".Geg", ".Weg", ".Heg"}) {
    SCOPED_TRACE(endung);
    buch(QString::fromLatin1(endung));
    ASSERT_EQ(Energiebuch_anlegen(AktiveWohnung), Buchanlage::Angelegt);
    // A new book has no header; it is an empty file until the first insert.
    EXPECT_EQ(readFile(buchname()).size(), 0);
    for (const char* m : reihenfolge)
      ASSERT_EQ(Energiesatz_einfuegen(satz(QString::fromUtf8(m), 2024)), Energiesatzstatus::Erledigt);
    const QByteArray b = readFile(buchname());
    ASSERT_EQ(b.size(), 12 * 440);
    // Month m must start at byte (m - 1) x 440, so December is at 4840, and each record must be
    // unchanged after the moves made by later inserts.
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(b.mid((m - 1) * 440, 440), satz(Monatsname(m), 2024).bytes()) << m;
    ASSERT_TRUE(Energiebuch_lesen());
    EXPECT_EQ(Energiesaetze, 12);
    // The last record is December 2024, so the next month wraps to 1 and the year goes up to 2025.
    EXPECT_EQ(Folgemonat, 1);
    EXPECT_EQ(Folgejahr, 2025);
  }
  // August, the last one entered, moved September to December back.
  EXPECT_EQ(status_.last(), QStringLiteral("rot: Datensatz erfolgreich gespeichert."));
}

TEST_F(EnergiebuchTest, InsertPlacesByYearAndMonth) {
  struct Fall {
    const char* name;
    std::vector<Monatswerte> buch;
    Monatswerte neu;
    std::vector<const char*> danach;
  };
  // An unknown month sorts in two ways. In the new record "Ostern" counts as 0 and lands before
  // January; in a stored record it takes the month before it, so it counts as 3 here and April
  // goes behind it. A month that is already present is added again and not replaced.
  const Fall faelle[] = {
      {"between years",
       {{"November", 2019}, {"Januar", 2020}, {"Februar", 2020}},
       {"Dezember", 2019},
       {"November 2019", "Dezember 2019", "Januar 2020", "Februar 2020"}},
      {"before all",
       {{"Januar", 2020}, {"Februar", 2020}, {"März", 2020}, {"April", 2020}},
       {"März", 2019},
       {"März 2019", "Januar 2020", "Februar 2020", "März 2020", "April 2020"}},
      {"empty book", {}, {"Mai", 2024}, {"Mai 2024"}},
      {"after the same month", {{"Mai", 2024}, {"Juni", 2024}}, {"Mai", 2024}, {"Mai 2024", "Mai 2024", "Juni 2024"}},
      {"unknown new month counts as 0", {{"Januar", 2024}}, {"Ostern", 2024}, {"Ostern 2024", "Januar 2024"}},
      {"unknown stored month takes the one before",
       {{"März", 2024}, {"Ostern", 2024}, {"Mai", 2024}},
       {"April", 2024},
       {"März 2024", "Ostern 2024", "April 2024", "Mai 2024"}},
  };
  buch();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QByteArray b;
    for (const Monatswerte& m : f.buch) b += satz(QString::fromUtf8(m.monat), m.jahr).bytes();
    writeFile(buchname(), b);
    ASSERT_EQ(Energiesatz_einfuegen(satz(QString::fromUtf8(f.neu.monat), f.neu.jahr)), Energiesatzstatus::Erledigt);
    QStringList erwartet;
    for (const char* d : f.danach) erwartet << QString::fromUtf8(d);
    // The list covers the whole book, so a lost or doubled record fails as well as a wrong place.
    EXPECT_EQ(monate(), erwartet);
    // The status line turns red when later months moved to make room.
    const bool verschoben =
        erwartet.last() != QString::fromUtf8(f.neu.monat) + QLatin1Char(' ') + QString::number(f.neu.jahr);
    EXPECT_EQ(status_.last(), (verschoben ? QStringLiteral("rot: ") : QString()) +
                                  QStringLiteral("Datensatz erfolgreich gespeichert."));
  }
}

TEST_F(EnergiebuchTest, InsertRefusesBadYearsAndMissingBooksAndWritesNothing) {
  buch();
  writeFile(buchname(), satz(u"Januar"_qs, 2024).bytes());
  // 1899 and 2101 lie just outside the accepted years, and 0 is a year that was never filled in.
  // The accepted 1900 below marks the lower limit.
  for (const qint32 jahr : {0, 1899, 2101}) {
    EXPECT_EQ(Energiesatz_einfuegen(satz(u"Februar"_qs, jahr)), Energiesatzstatus::Jahr_ungueltig) << jahr;
  }
  EXPECT_EQ(readFile(buchname()), satz(u"Januar"_qs, 2024).bytes());
  EXPECT_EQ(Energiesatz_einfuegen(satz(u"Februar"_qs, 1900)), Energiesatzstatus::Erledigt);
  buch(QStringLiteral(".Geg"));
  // A missing book is reported and not created; Energiebuch_anlegen is the way to make one.
  EXPECT_EQ(Energiesatz_einfuegen(satz(u"Februar"_qs, 2024)), Energiesatzstatus::Buch_fehlt);
  EXPECT_FALSE(QFileInfo::exists(path(buchname())));
  // Only the insert for 1900 succeeded, so the refused calls have sent no status message.
  EXPECT_TRUE(status_.size() == 1);
}

TEST_F(EnergiebuchTest, ScanGivesYearsCountsCommentsAndTheNextMonth) {
  struct Fall {
    const char* name;
    std::vector<Monatswerte> buch;
    // Expected values in the order smallest year, largest year, next month, next year.
    qint32 min, bis, folgemonat, folgejahr;
  };
  const qint32 heute = QDate::currentDate().year();
  // The next month follows the last record, while the next year follows the largest year. For
  // years out of order the last record is March 2022, yet the proposal is month 4 of 2023. An
  // unknown last month counts as 0 and gives month 1, and an empty book proposes January of the
  // current year.
  const Fall faelle[] = {
      {"December wraps", {{"November", 2023}, {"Dezember", 2023}}, 2023, 2023, 1, 2024},
      {"years out of order", {{"Januar", 2021}, {"Februar", 2023}, {"März", 2022}}, 2021, 2023, 4, 2023},
      {"unknown last month", {{"Januar", 2022}, {"Ostern", 2022}}, 2022, 2022, 1, 2022},
      {"empty book", {}, 0, 0, 1, heute},
      // A damaged year at the end of the range does not run over.
      {"December of the largest year", {{"Dezember", 2147483647}}, 2147483647, 2147483647, 1, 2147483647},
  };
  buch();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QByteArray b;
    for (const Monatswerte& m : f.buch) b += satz(QString::fromUtf8(m.monat), m.jahr).bytes();
    writeFile(buchname(), b);
    ASSERT_TRUE(Energiebuch_lesen());
    EXPECT_EQ(Energiesaetze, qint32(f.buch.size()));
    EXPECT_EQ(Jahr_min_Energie, f.min);
    EXPECT_EQ(Jahr_bis, f.bis);
    EXPECT_EQ(Folgemonat, f.folgemonat);
    EXPECT_EQ(Folgejahr, f.folgejahr);
  }
  // Comments: each once, the first spelling found.
  writeFile(buchname(), saetze({satz(u"Januar"_qs, 2024, u"Ablesung"_qs), satz(u"Februar"_qs, 2024),
                                satz(u"März"_qs, 2024, u"ABLESUNG"_qs), satz(u"April"_qs, 2024, u"Zählerwechsel"_qs),
                                satz(u"Mai"_qs, 2024, u"Ablesung"_qs)}));
  ASSERT_TRUE(Energiebuch_lesen());
  // Spellings that differ only in case count as one comment, and the record without a comment adds
  // no empty entry.
  EXPECT_EQ(Energiebemerkungen, QStringList({u"Ablesung"_qs, u"Zählerwechsel"_qs}));
  // A missing book: the empty results with month 0.
  buch(QStringLiteral(".Heg"));
  EXPECT_FALSE(Energiebuch_lesen());
  EXPECT_EQ(Energiesaetze, 0);
  // Month 0 marks a missing book, whereas an empty one gives 1.
  EXPECT_EQ(Folgemonat, 0);
  EXPECT_TRUE(Energiebemerkungen.isEmpty());
}

TEST_F(EnergiebuchTest, GermanNumbersAndInitialReadings) {
  struct Zahl {
    const char* text;
    std::optional<double> wert;
  };
  // Points and blanks are dropped as thousands separators and the comma is the decimal sign. Empty
  // or unreadable text gives no value, not 0.
  const Zahl zahlen[] = {{"1.234,5", 1234.5}, {"4712,3", 4712.3}, {"1 234,5", 1234.5},  {"-12", -12.0},
                         {"0,2845", 0.2845},  {"", std::nullopt}, {"abc", std::nullopt}};
  for (const Zahl& z : zahlen) EXPECT_EQ(Energiezahl(QString::fromUtf8(z.text)), z.wert) << z.text;
  // Here an empty text is valid and means no initial reading, stored as -1, and negative input
  // becomes -1 too. A typed 0 stays 0, since a new meter can start there. Text that is not a
  // number is still refused.
  const Zahl anfang[] = {{"", -1.0},    {"-1", -1.0},         {"-5", -1.0},       {"0", 0.0},
                         {"0,00", 0.0}, {"12345,6", 12345.6}, {"x", std::nullopt}};
  for (const Zahl& z : anfang) EXPECT_EQ(Anfangsstand_aus_Text(QString::fromUtf8(z.text)), z.wert) << z.text;
  EXPECT_EQ(Monatsnummer(u"März"_qs), 3);
  // Month names must match exactly: neither case nor a trailing blank is forgiven, and the result
  // is then 0. File endings are just as strict about case.
  EXPECT_EQ(Monatsnummer(u"märz"_qs), 0);
  EXPECT_EQ(Monatsnummer(u"März "_qs), 0);
  EXPECT_EQ(Energieart_von_Endung(u".seg"_qs), QStringLiteral("Strom"));
  EXPECT_EQ(Energieart_von_Endung(u".SEG"_qs), QString());
  EXPECT_EQ(Energieendung_von_Art(u"Heizöl"_qs), QStringLiteral(".Heg"));
}

TEST_F(EnergiebuchTest, ChangeInPlaceKeepsSizeAndUnsetBytes) {
  buch();
  Energiedatensatz mitte = satz(u"Februar"_qs, 2024, u"Eine lange Bemerkung"_qs);
  mitte.data()[300] = 'r';  // a reserve text's character
  mitte.setInt32(Energiedatensatz::Reserve_Zahl1, 7);
  writeFile(buchname(), saetze({satz(u"Januar"_qs, 2024), mitte, satz(u"März"_qs, 2024)}));
  // The new record starts as a copy of the stored one, so bytes that no field sets are carried
  // over, such as the character at 300.
  Energiedatensatz neu = mitte;
  Aenderung_vorbereiten(neu);
  neu.setText(Energiedatensatz::Monat, u"Juli");
  neu.setText(Energiedatensatz::Bemerkung, u"Kurz");
  // Takes the record number, the record as it was read and the new content; the second lets the
  // function notice that the book has changed in between.
  ASSERT_EQ(Energiesatz_aendern(2, mitte, neu), Energiesatzstatus::Erledigt);
  const QByteArray b = readFile(buchname());
  ASSERT_EQ(b.size(), 3 * 440);
  // A change leaves the record in its place: July stays between January and March, because only
  // inserting sorts.
  EXPECT_EQ(monate(), QStringList({u"Januar 2024"_qs, u"Juli 2024"_qs, u"März 2024"_qs}));
  // Start of the second record. Its comment's characters begin at 27 + 1, and "Kurz" covers the
  // first four of "Eine lange Bemerkung", so the next four are still " lan".
  const char* r = b.constData() + 440;
  EXPECT_EQ(r[300], 'r');
  EXPECT_EQ(readInt32(r, Energiedatensatz::Reserve_Zahl1), 0);
  // The characters behind the shortened comment stay as read.
  EXPECT_EQ(QByteArray(r + 27 + 1 + 4, 4), QByteArray(" lan"));
  EXPECT_EQ(b.left(440), satz(u"Januar"_qs, 2024).bytes());
}

TEST_F(EnergiebuchTest, StaleRecordNumbersWriteNothing) {
  buch();
  const QByteArray vorher = saetze({satz(u"Januar"_qs, 2024), satz(u"Februar"_qs, 2024)});
  writeFile(buchname(), vorher);
  // Equal to record 2, so number 2 together with this content is the one pair that would be
  // accepted.
  const Energiedatensatz gezeigt = satz(u"Februar"_qs, 2024);
  const Energiedatensatz anderer = satz(u"April"_qs, 2024);
  // Numbers 0, 3 and -1 are outside the book. Number 1 exists but holds January, and number 2 is
  // paired with a record that is not stored there.
  struct Fall {
    qint32 nummer;
    const Energiedatensatz* gezeigt;
  };
  for (const Fall f :
       {Fall{0, &gezeigt}, Fall{3, &gezeigt}, Fall{-1, &gezeigt}, Fall{1, &gezeigt}, Fall{2, &anderer}}) {
    SCOPED_TRACE(f.nummer);
    EXPECT_EQ(Energiesatz_aendern(f.nummer, *f.gezeigt, anderer), Energiesatzstatus::Veraltet);
    EXPECT_EQ(Energiesatz_loeschen(f.nummer, *f.gezeigt), Energiesatzstatus::Veraltet);
    EXPECT_EQ(readFile(buchname()), vorher);
  }
  // Number and shown record match this time, so the year 2200 is the sole reason for the refusal.
  EXPECT_EQ(Energiesatz_aendern(2, gezeigt, satz(u"Februar"_qs, 2200)), Energiesatzstatus::Jahr_ungueltig);
  EXPECT_EQ(readFile(buchname()), vorher);
}

TEST_F(EnergiebuchTest, DeleteFirstMiddleLastAndOnly) {
  buch();
  const Energiedatensatz a = satz(u"Januar"_qs, 2024), b = satz(u"Februar"_qs, 2024), c = satz(u"März"_qs, 2024),
                         d = satz(u"April"_qs, 2024);
  struct Fall {
    qint32 nummer;
    const Energiedatensatz* weg;
    QByteArray danach;
  };
  // Deleting closes the gap: the records behind move forward by 440 bytes and the file gets
  // shorter, while the order stays.
  const Fall faelle[] = {{1, &a, saetze({b, c, d})}, {2, &b, saetze({a, c, d})}, {4, &d, saetze({a, b, c})}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    // Each case starts from the full book again, because the delete before has changed the file.
    writeFile(buchname(), saetze({a, b, c, d}));
    ASSERT_EQ(Energiesatz_loeschen(f.nummer, *f.weg), Energiesatzstatus::Erledigt);
    EXPECT_EQ(readFile(buchname()), f.danach);
  }
  writeFile(buchname(), a.bytes());
  ASSERT_EQ(Energiesatz_loeschen(1, a), Energiesatzstatus::Erledigt);
  // Deleting the only record leaves an empty book and does not remove the file.
  EXPECT_TRUE(QFileInfo::exists(path(buchname())));
  EXPECT_EQ(readFile(buchname()).size(), 0);
}

TEST_F(EnergiebuchTest, MasterRecordReadAndWrittenByteExact) {
  const QByteArray f = fixture(QStringLiteral("energy_master.Ste"));
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Ste"), f);
  ASSERT_EQ(Ste_lesen(), Stammdatenstatus::Gelesen);
  EXPECT_EQ(EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit), 1);  // 0 is Liter
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Gas), 0.1234);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Strom), 0.3012);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Abschlag_Heizoel), 150.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Gasfaktor), 10.123456);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 19.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Gas), 7.0);
  // Saving without an edit must return the bytes as read, apart from the unit, which was already
  // normalised from 0 to 1 when reading.
  ASSERT_TRUE(Ste_speichern());
  QByteArray erwartet = f;
  erwartet[408] = 1;  // only the unit changed; the int at 208 is written back as read
  EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg_EG links.Ste")), erwartet);
}

TEST_F(EnergiebuchTest, AFlatWithoutMasterDataGetsTheDefaultsNotTheFlatBefore) {
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Ste"), fixture(QStringLiteral("energy_master.Ste")));
  // Fills EnergieStammdaten with values that are not defaults; without this the checks below could
  // pass even if the second read left the global alone.
  ASSERT_EQ(Ste_lesen(), Stammdatenstatus::Gelesen);
  AktiveWohnung = QStringLiteral("OG");
  EXPECT_EQ(Ste_lesen(), Stammdatenstatus::Vorgabe);
  EXPECT_EQ(EnergieStammdaten, EnergieStammsatz::Vorgabe());
  EXPECT_EQ(EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit), 1);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 0.0);
  // Reading falls back to the defaults in memory only and creates no master file for the flat.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Haus Sonnenweg_OG.Ste"))));
}

TEST_F(EnergiebuchTest, BooksOnlyForAnExistingFlatOfTheActiveHouse) {
  buch();
  writeFile(buchname(), saetze({satz(u"Januar"_qs, 2024)}));
  ASSERT_EQ(Energiebuch_anlegen(AktiveWohnung), Buchanlage::Angelegt);
  EXPECT_EQ(readFile(buchname()).size(), 0);  // an existing book is emptied
  // The name must be exactly that of an existing flat. A relative path is refused although it ends
  // in a real name, and " OG" is not trimmed to "OG".
  for (const char* w : {"Keller", "", "../EG links", " OG"}) {
    SCOPED_TRACE(w);
    EXPECT_EQ(Energiebuch_anlegen(QString::fromUtf8(w)), Buchanlage::Keine_Wohnung);
  }
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Haus Sonnenweg_Keller.Seg"))));
  // The flat exists here, so the unknown ending alone causes the refusal, which is reported with
  // the same Keine_Wohnung.
  Energieendung = QStringLiteral(".xyz");
  EXPECT_EQ(Energiebuch_anlegen(u"OG"_qs), Buchanlage::Keine_Wohnung);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Haus Sonnenweg_OG.xyz"))));
}

}  // namespace
