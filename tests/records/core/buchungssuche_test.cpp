/*
 * Checks the booking search against a small house file of seven records that is written afresh for
 * every fixture test. Helpers build either a record or one kind of search criterion, and a table
 * of cases runs each criterion through Objekt_durchsuchen and compares the record numbers that
 * come back. Those numbers are places in kHaus counted from 1, so inserting or moving a booking
 * there shifts the expected lists. Further tests cover reading an amount, searching several houses
 * at once, the text about gaps and the year preset, which lives in global state and so depends on
 * the order of the calls.
 */
#include "records/core/buchungssuche.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "tests/support/data_folder.h"

namespace {

struct Buchung {
  const char16_t* wohnung;
  const char16_t* bezeichnung;
  double betrag;
  const char16_t* datum;
  // The blank date mask stands for "no due date", so a booking without one can simply leave this
  // out.
  const char16_t* termin = u"  .  .    ";
};

// The category is the same in every record because no criterion in these tests searches it.
QByteArray satz(const Buchung& b) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QString::fromUtf16(b.wohnung));
  s.setText(Objektsatz::Rubrik, QStringLiteral("Garten"));
  s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(b.bezeichnung));
  s.setNumber(Objektsatz::Betrag, b.betrag);
  s.setText(Objektsatz::Datum, QString::fromUtf16(b.datum));
  s.setText(Objektsatz::Termindatum, QString::fromUtf16(b.termin));
  return s.bytes();
}

// The fixture house: texts in both cases, umlauts, blanks around, amounts
// with cents of both signs, dates that are and are not dates.
const std::vector<Buchung> kHaus = {
    {u"EG", u"Gartenhaus", -150.0, u"01.02.2023", u"01.03.2024"},  // 1
    {u"EG", u"  haus ", 12.0, u"15.02.2023"},                      // 2
    {u"OG", u"Äpfel", 12.5, u"15.02.2023"},                        // 3
    {u"OG", u"", -12.5, u"31.02.2023"},                            // 4: the date does not convert
    {u"DG", u"HAUS", 0.0, u"1.3.2024", u"15.04.2024"},             // 5
    {u"DG", u"Dach", -1234.56, u"  .  .    "},                     // 6: no date
    {u"EG", u"Hausmeister", 99.99, u"31.12.2024"},                 // 7
};

class BookingSearchTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    QByteArray b;
    // Records follow each other without a separator, so the place in kHaus decides the number a
    // hit reports.
    for (const Buchung& x : kHaus) b += satz(x);
    writeFile(QStringLiteral("Haus.kvd"), b);
  }
};

// Suchmodus keeps its default here: a criterion searches text unless one of the other helpers sets
// a mode.
Suchkriterium text(TextField feld, const QString& begriff, bool exakt = false) {
  Suchkriterium k;
  k.Feld = feld;
  k.Suchbegriff = begriff;
  k.Exakt = exakt;
  return k;
}
// Amounts are given in whole cents, so 1250 has to match the booking stored as 12.5.
Suchkriterium betrag(qint32 modus, qint64 cent) {
  Suchkriterium k;
  k.Suchmodus = modus;
  k.Suchbetrag = cent;
  return k;
}
// Both ends get the same day, so one helper serves the "from", "to" and "equal" modes, whichever
// end a mode reads.
Suchkriterium datum(qint32 modus, const QDate& tag) {
  Suchkriterium k;
  k.Suchmodus = modus;
  k.Datum_von = tag;
  k.Datum_bis = tag;
  return k;
}
Suchkriterium jahr(const QString& j) {
  Suchkriterium k;
  k.Suchmodus = kJahr;
  k.Suchbegriff = j;
  return k;
}

// Keeps the order of the hits, so comparing the lists checks the file order as well as the
// selection.
std::vector<qint32> nummern(const Objekttreffer& t) {
  std::vector<qint32> n;
  for (int i = 0; i < t.treffer.anzahl(); ++i) n.push_back(t.treffer.nummer(i));
  return n;
}

TEST_F(BookingSearchTest, EveryKindOfCriterionFindsItsBookings) {
  struct Fall {
    const char* name;
    Suchkriterium kriterium;
    std::vector<qint32> treffer;
    qint64 uebergangen = 0;
  };
  // The last number counts bookings passed over because their date does not convert. Booking 4
  // (31.02.2023) is such a case: the year search for 2023 does not return it but reports 1.
  // Booking 6 has a blank date and is neither a hit nor counted, and the same goes for blank due
  // dates. Amounts of 0 count as income, which is why booking 5 appears under ">= 0".
  const Fall faelle[] = {
      {"text anywhere, a to z in any case", text(Objektsatz::Bezeichnung, QStringLiteral("haus")), {1, 2, 5, 7}},
      {"exact text after trimming", text(Objektsatz::Bezeichnung, QStringLiteral("haus"), true), {2, 5}},
      {"umlauts keep their case", text(Objektsatz::Bezeichnung, QStringLiteral("äpfel")), {}},
      {"umlaut in its own case", text(Objektsatz::Bezeichnung, QStringLiteral("Äpfel")), {3}},
      {"blanks alone find nothing", text(Objektsatz::Bezeichnung, QStringLiteral("  ")), {}},
      {"blanks, exact: the empty fields", text(Objektsatz::Bezeichnung, QStringLiteral("  "), true), {4}},
      {"another field", text(Objektsatz::Wohnung, QStringLiteral("og")), {3, 4}},
      {"a character no booking holds", text(Objektsatz::Bezeichnung, QStringLiteral("haus\u4e00")), {}},
      {"amount = with cents", betrag(kBetragGleich, 1250), {3}},
      {"amount = whole", betrag(kBetragGleich, 1200), {2}},
      {"amount = an expense", betrag(kBetragGleich, -1250), {4}},
      {"amount >= 0: income only", betrag(kBetragAb, 0), {2, 3, 5, 7}},
      {"amount <= -12,50", betrag(kBetragBis, -1250), {1, 4, 6}},
      {"amount >= 12,01", betrag(kBetragAb, 1201), {3, 7}},
      {"booking date >=", datum(kDatumAb, QDate(2023, 2, 15)), {2, 3, 5, 7}, 1},
      {"booking date <=", datum(kDatumBis, QDate(2023, 2, 15)), {1, 2, 3}, 1},
      {"booking date =, one digit day and month", datum(kDatumGleich, QDate(2024, 3, 1)), {5}, 1},
      {"due date <=: none without a due date", datum(kTerminBis, QDate(2024, 12, 31)), {1, 5}},
      {"year", jahr(QStringLiteral(" 2023 ")), {1, 2, 3}, 1},
      {"no year", jahr(QStringLiteral("1999")), {}, 1},
      {"no hits", text(Objektsatz::Bezeichnung, QStringLiteral("Keller")), {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Objekttreffer t = Objekt_durchsuchen(QStringLiteral("Haus"), f.kriterium);
    EXPECT_EQ(nummern(t), f.treffer);
    EXPECT_EQ(t.uebergangen, f.uebergangen);
    // Every record read is counted, whether it matched, did not match or was passed over.
    EXPECT_EQ(t.saetze, qint64(kHaus.size()));
    EXPECT_FALSE(t.unlesbar);
  }
}

TEST_F(BookingSearchTest, AHitKeepsTheFieldsOfItsRow) {
  // -15000 cents is -150.00, which booking 1 alone holds; the size is asserted first because the
  // lines below read hit 0.
  const Objekttreffer t = Objekt_durchsuchen(QStringLiteral("Haus"), betrag(kBetragGleich, -15000));
  ASSERT_EQ(t.treffer.anzahl(), 1);
  EXPECT_EQ(t.dateiname, QStringLiteral("Haus.kvd"));
  EXPECT_EQ(t.treffer.feld(0, 2), "Gartenhaus");
  EXPECT_EQ(t.treffer.feld(0, 4), "01.02.2023");
  EXPECT_EQ(t.treffer.feld(0, 5), "01.03.2024");
  EXPECT_DOUBLE_EQ(t.treffer.betrag(0), -150.0);
}

TEST(BookingSearchAmount, TakesASignAndCentsInGermanNotation) {
  struct Fall {
    const char* text;
    std::optional<qint64> cent;
  };
  // The dot is accepted as a thousands separator and the comma starts the cents, so "1.234,56"
  // gives 123456 while "12.50" gives no value. Three decimals are refused rather than rounded, and
  // " 0 " must give 0, which differs from no value.
  const Fall faelle[] = {
      {"12", 1200},  {"12,5", 1250}, {"-12,50", -1250}, {"1.234,56", 123456}, {" 0 ", 0}, {"12,505", {}},
      {"12.50", {}}, {"abc", {}},    {"", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Suchbetrag_lesen(QString::fromLatin1(f.text)), f.cent);
  }
}

TEST_F(BookingSearchTest, HousesAreSearchedSideBySideAndComeBackInTheirOrder) {
  // A house whose name only differs in case from its file, one without
  // hits, one with a file that is no booking file at all.
  writeFile(QStringLiteral("alt.KVD"), satz({u"EG", u"Haus alt", 1.0, u"01.01.2020"}));
  writeFile(QStringLiteral("Leer.kvd"), satz({u"EG", u"Keller", 1.0, u"01.01.2020"}));
  const std::vector<Objekttreffer> alle = Objekte_durchsuchen(
      {QStringLiteral("alt"), QStringLiteral("Haus"), QStringLiteral("Leer"), QStringLiteral("../x")},
      text(Objektsatz::Bezeichnung, QStringLiteral("haus")));
  ASSERT_EQ(alle.size(), 4u);
  // The name reported is the one found on disk, not the spelling that was asked for.
  EXPECT_EQ(alle[0].dateiname, QStringLiteral("alt.KVD"));
  EXPECT_EQ(nummern(alle[0]), (std::vector<qint32>{1}));
  EXPECT_EQ(nummern(alle[1]), (std::vector<qint32>{1, 2, 5, 7}));
  EXPECT_EQ(nummern(alle[2]), std::vector<qint32>{});
  // A name that yields no records still takes its place in the result, so results and requested
  // names can be paired by index.
  EXPECT_EQ(alle[3].saetze, 0);
}

// No gaps give an empty text. One booking and several are worded differently, and a file name
// appears in quotes.
TEST(BookingSearchGaps, TheHitsSayWhatIsMissing) {
  EXPECT_EQ(Suchluecken_Text(0, {}), QString());
  EXPECT_TRUE(Suchluecken_Text(1, {}).contains(QStringLiteral("Eine Buchung wurde übergangen")));
  EXPECT_TRUE(Suchluecken_Text(3, {}).contains(QStringLiteral("3 Buchungen wurden übergangen")));
  EXPECT_TRUE(Suchluecken_Text(0, {QStringLiteral("A.kvd")}).contains(QStringLiteral("\"A.kvd\"")));
}

TEST_F(BookingSearchTest, TheYearPresetComesFromTheBookingsRead) {
  // Jahrtext is the fallback year. Suchlisten_vorbereiten resets what earlier reads left behind,
  // and Suchlisten_fuellen then reads the house named in AktivesObjekt.
  Jahrtext = QStringLiteral("2026");
  Suchlisten_vorbereiten();
  EXPECT_EQ(Suchjahr_Vorgabe(), QStringLiteral("2026"));  // nothing read yet
  AktivesObjekt = QStringLiteral("Haus");
  Suchlisten_fuellen();
  EXPECT_EQ(Objektsaetze, qint32(kHaus.size()));
  // 2023 is the earliest year among the bookings and 2024 the latest; the preset is the former.
  EXPECT_EQ(Suchjahr_Vorgabe(), QStringLiteral("2023"));
  EXPECT_EQ(Jahr_max, QStringLiteral("2024"));
  // A house without bookings presets the current year, not "3000" or "0000".
  Suchlisten_vorbereiten();
  // No file was written for this house, so filling finds no years and the preset falls back to
  // Jahrtext.
  AktivesObjekt = QStringLiteral("Neu");
  Suchlisten_fuellen();
  EXPECT_EQ(Suchjahr_Vorgabe(), QStringLiteral("2026"));
}

}  // namespace
