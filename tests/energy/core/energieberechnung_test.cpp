/*
 * Checks that Energie_berechnen turns a stored energy book into the expected rows and sums. The
 * fixture writes three books and a master record, and a test then names a file, a period and an
 * energy kind and examines the Energieberechnung it gets back. In the large table the expected
 * values come from Erwartet, fed with the book in memory and a month predicate, and Vergleichen
 * holds the two results against each other. Other tests use amounts worked out by hand, or check
 * the texts that Energiezelle, Energiespaltentitel and Energieexportzeilen make from the same
 * result.
 */
#include "energy/core/energieberechnung.h"

#include <gtest/gtest.h>

#include "platform/core/cp1252.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "tests/support/data_folder.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

// Describes one flat both in the globals and on disk. The file names are AktivesObjekt, an
// underscore, AktiveWohnung and the ending; Ste_lesen takes no arguments, so the master record is
// found only while the globals and the file name agree.
class EnergieberechnungTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Seg"), Buchbytes(Strom()));
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Geg"), Buchbytes(Gas()));
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Heg"), Buchbytes(Heizoel()));
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Ste"), Stammbytes());
  }
  // Builds the record from the same bytes that SetUp wrote, without Ste_lesen, so a calculation
  // that uses it does not depend on what the global EnergieStammdaten holds.
  EnergieStammsatz stamm() {
    EnergieStammsatz s;
    s.assign(Stammbytes());
    return s;
  }
};

void Vergleichen(const Energieberechnung& b, const Ergebnis& e) {
  // A failed ASSERT leaves only this helper, not the calling test, but it does so before the loop
  // indexes b.zeilen with positions counted in e.zeilen.
  ASSERT_EQ(b.zeilen.size(), e.zeilen.size());
  for (qsizetype i = 0; i < e.zeilen.size(); ++i) {
    SCOPED_TRACE(i);
    const Energiezeile& z = b.zeilen[i];
    const Zeile& x = e.zeilen[i];
    EXPECT_EQ(z.jahr, x.jahr);
    EXPECT_EQ(Monatsnummer(z.monat), x.monat);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place. The amounts below pass through
    // products and sums that may be rounded in another order than in Erwartet, so they get an
    // absolute tolerance.
    EXPECT_DOUBLE_EQ(z.zaehlerstand, x.stand);
    EXPECT_NEAR(z.verbrauch, x.verbrauch, 1e-9);
    EXPECT_NEAR(z.preis, x.preis, 1e-12);
    EXPECT_NEAR(z.zwsumme, x.zw, 1e-9);
    EXPECT_NEAR(z.grundpreis, x.grund, 1e-9);
    EXPECT_NEAR(z.gessumme, x.ges, 1e-9);
    EXPECT_NEAR(z.abschlag, x.abschlag, 1e-9);
    EXPECT_NEAR(z.guthaben, x.guthaben, 1e-9);
    EXPECT_NEAR(z.diff, x.diff, 1e-9);
  }
  // The tolerance for summed values is ten times that of a row, because the rounding errors of the
  // rows add up.
  EXPECT_NEAR(b.verbrauch, e.verbrauch, 1e-8);
  EXPECT_NEAR(b.preis, e.preis, 1e-12);
  EXPECT_NEAR(b.zwsumme, e.zw, 1e-8);
  EXPECT_NEAR(b.grundpreis, e.grund, 1e-8);
  EXPECT_NEAR(b.gessumme, e.ges, 1e-8);
  EXPECT_NEAR(b.abschlag, e.abschlag, 1e-8);
  EXPECT_NEAR(b.guthaben, e.guthaben, 1e-8);
  EXPECT_NEAR(b.diff, e.diff, 1e-8);
}

// Joins year and month into one number that sorts by time: October 2021 gives 202110, which is
// less than 202203 for March 2022.
int ym(qint32 j, int m) { return j * 100 + m; }

TEST_F(EnergieberechnungTest, EveryPeriodKindComputesTheRowsAndSumsOfTheFormulas) {
  const struct {
    const char* name;
    const char* endung;
    const char* art;
    double mwst;
    // The fields are period kind, first year, last year, first month, last month and energy kind;
    // 0 stands where a kind does not need the field. The energy kind stays empty here because the
    // loop fills it from art, so the two cannot differ.
    Energiezeitraum z;
    // States the same period a second time as a predicate over year and month. Erwartet selects by
    // it, so the selection inside Energie_berechnen is checked against separate logic.
    std::function<bool(qint32, int)> im;
    // Counted by hand, so that a predicate with the same mistake as the calculation does not pass.
    // The range from October 2020 to February 2022 spans 17 months, but the book has no records
    // for 2020, which leaves 12 + 2 = 14.
    int zeilen;
  } faelle[] = {
      {"year", ".Seg", "Strom", 19, {3, 2022, 0, 0, 0, {}}, [](qint32 j, int) { return j == 2022; }, 12},
      {"year range", ".Seg", "Strom", 19, {4, 2021, 2022, 0, 0, {}}, [](qint32, int) { return true; }, 24},
      {"one month measured from the month before",
       ".Seg",
       "Strom",
       19,
       {5, 2022, 0, 3, 0, {}},
       [](qint32 j, int m) { return j == 2022 && m == 3; },
       1},
      {"the meter change",
       ".Seg",
       "Strom",
       19,
       {7, 2022, 0, 6, 8, {}},
       [](qint32 j, int m) { return j == 2022 && m >= 6 && m <= 8; },
       3},
      {"one month in every year",
       ".Seg",
       "Strom",
       19,
       {6, 2021, 2022, 4, 0, {}},
       [](qint32, int m) { return m == 4; },
       2},
      {"range across the new year",
       ".Seg",
       "Strom",
       19,
       {8, 2021, 2022, 10, 3, {}},
       [](qint32 j, int m) { return ym(j, m) >= 202110 && ym(j, m) <= 202203; },
       6},
      {"range within one year takes only its months",
       ".Seg",
       "Strom",
       19,
       {8, 2022, 2022, 3, 5, {}},
       [](qint32 j, int m) { return j == 2022 && m >= 3 && m <= 5; },
       3},
      {"range over three years keeps the middle year",
       ".Seg",
       "Strom",
       19,
       {8, 2020, 2022, 10, 2, {}},
       [](qint32 j, int m) { return ym(j, m) >= 202010 && ym(j, m) <= 202202; },
       14},
      {"gas converted by the gas factor",
       ".Geg",
       "Gas",
       7,
       {3, 2022, 0, 0, 0, {}},
       [](qint32 j, int) { return j == 2022; },
       6},
      {"heating oil", ".Heg", "Heizöl", 19, {4, 2022, 2022, 0, 0, {}}, [](qint32, int) { return true; }, 3},
      {"a year without records", ".Seg", "Strom", 19, {3, 2023, 0, 0, 0, {}}, [](qint32, int) { return false; }, 0},
      {"unknown period kind", ".Seg", "Strom", 19, {1, 2022, 0, 3, 0, {}}, [](qint32, int) { return false; }, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString art = QString::fromUtf8(f.art);
    Energiezeitraum z = f.z;
    z.energieart = art;
    const QString endung = QString::fromLatin1(f.endung);
    // The book in memory must be the one SetUp stored under this ending, otherwise expected and
    // computed rows come from different records. An ending other than .Seg and .Geg falls through
    // to heating oil.
    const QList<Monat> buch = endung == QLatin1String(".Seg")   ? Strom()
                              : endung == QLatin1String(".Geg") ? Gas()
                                                                : Heizoel();
    const Energieberechnung b =
        Energie_berechnen(path(QStringLiteral("Haus Sonnenweg_EG links") + endung), z, art, stamm());
    // These two hold for the cases without rows as well: a book that exists but has nothing in the
    // period still reports vorhanden and the VAT rate of its kind.
    EXPECT_TRUE(b.vorhanden);
    EXPECT_DOUBLE_EQ(b.mwst, f.mwst);
    const Ergebnis e = Erwartet(buch, art, f.mwst, f.im);
    EXPECT_EQ(e.zeilen.size(), f.zeilen);
    Vergleichen(b, e);
  }
}

TEST_F(EnergieberechnungTest, WorkedCasesOfTheFormulas) {
  // VAT 19, price 0.30, consumption 100, base price 10, advance 50.
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, u"Januar");
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setInt32(Energiedatensatz::Jahr, 2022);
  // Consumption is the difference of the two readings, 500 - 400 = 100.
  s.setNumber(Energiedatensatz::Anfangszaehlerstand, 400);
  s.setNumber(Energiedatensatz::Zaehlerstand, 500);
  s.setNumber(Energiedatensatz::Preis, 0.30);
  s.setNumber(Energiedatensatz::Grundpreis, 10);
  s.setNumber(Energiedatensatz::Abschlag, 50);
  Energiedatensatz g = s;  // gas: 100 m³ at factor 10.5
  g.setText(Energiedatensatz::Art, u"Gas");
  g.setNumber(Energiedatensatz::Gasfaktor, 10.5);
  Energiedatensatz ganz = s;  // taken over: the whole readings stand for the doubles
  ganz.setInt32(Energiedatensatz::Zaehlerstand_ganz, 1234);
  ganz.setInt32(Energiedatensatz::Anfangszaehlerstand_ganz, 1200);
  writeFile(QStringLiteral("a.Seg"), s.bytes());
  writeFile(QStringLiteral("a.Geg"), g.bytes());
  writeFile(QStringLiteral("b.Seg"), ganz.bytes());
  EnergieStammsatz stamm = EnergieStammsatz::Vorgabe();
  // Only the electricity rate is set in this copy. The later calls pass a new Vorgabe() and so
  // compute with VAT 0.
  stamm.setNumber(EnergieStammsatz::MwSt_Strom, 19);

  Energieberechnung b = Energie_berechnen(path(u"a.Seg"_s), {3, 2022, 0, 0, 0, u"Strom"_s}, u"Strom"_s, stamm);
  ASSERT_EQ(b.zeilen.size(), 1);
  // Consumption costs 100 x 0.30 = 30, with VAT 35.70, and the base price 10 becomes 11.90,
  // together 47.60. The advance is raised by VAT too, from 50 to 59.50, so the difference is 59.50
  // - 47.60 = 11.90.
  EXPECT_NEAR(b.zeilen[0].zwsumme, 35.70, 1e-9);
  EXPECT_NEAR(b.zeilen[0].grundpreis, 11.90, 1e-9);
  EXPECT_NEAR(b.zeilen[0].gessumme, 47.60, 1e-9);
  EXPECT_NEAR(b.zeilen[0].abschlag, 59.50, 1e-9);
  EXPECT_NEAR(b.zeilen[0].diff, 11.90, 1e-9);
  // What the self-configured report prints beside them: the VAT amount,
  // price and credit as stored.
  EXPECT_NEAR(b.zeilen[0].mwst_betrag, 7.60, 1e-9);
  EXPECT_DOUBLE_EQ(b.zeilen[0].preis_gespeichert, 0.30);
  EXPECT_DOUBLE_EQ(b.zeilen[0].guthaben_gespeichert, 0.0);
  const QString eur = QStringLiteral("€");
  // Columns count from 0 in the order of the export titles: 3 is the reading, 4 the consumption, 5
  // the price, 11 the difference. The price cell has four decimals and includes VAT, 0.30 x 1.19 =
  // 0.3570. Blanks at either end belong to the cell text.
  EXPECT_EQ(Energiezelle(b, 0, 5, eur), QStringLiteral("0,3570 €"));
  EXPECT_EQ(Energiezelle(b, 0, 11, eur), QStringLiteral("11,90 €  "));
  EXPECT_EQ(Energiezelle(b, 0, 3, eur), QStringLiteral("500,00 kWh"));
  EXPECT_EQ(Energiezelle(b, 0, 0, eur), QStringLiteral("2022"));
  // Row 1 is one past the single data row and selects the sum line, where the price is marked as
  // an average.
  EXPECT_EQ(Energiezelle(b, 1, 0, eur), QStringLiteral("Sum."));
  EXPECT_EQ(Energiezelle(b, 1, 5, eur), QStringLiteral("Ø 0,3570 €"));
  EXPECT_EQ(Energiezelle(b, 1, 2, eur), QStringLiteral("  Strom"));
  EXPECT_EQ(Energiespaltentitel(b, 5, eur), QStringLiteral("€/kWh"));
  EXPECT_EQ(Energiespaltentitel(b, 11, eur), QStringLiteral("Diff €"));

  // VAT 0: the stored amounts unchanged.
  b = Energie_berechnen(path(u"a.Seg"_s), {3, 2022, 0, 0, 0, u"Strom"_s}, u"Strom"_s, EnergieStammsatz::Vorgabe());
  ASSERT_EQ(b.zeilen.size(), 1);
  EXPECT_DOUBLE_EQ(b.zeilen[0].gessumme, 40.0);
  EXPECT_DOUBLE_EQ(b.zeilen[0].diff, 10.0);
  EXPECT_DOUBLE_EQ(b.zeilen[0].mwst_betrag, 0.0);

  b = Energie_berechnen(path(u"a.Geg"_s), {3, 2022, 0, 0, 0, u"Gas"_s}, u"Gas"_s, EnergieStammsatz::Vorgabe());
  ASSERT_EQ(b.zeilen.size(), 1);
  // 100 m³ x 10.5 = 1050 kWh. Only the consumption is converted; the reading stays in m³, so the
  // two cells of a gas row carry different units.
  EXPECT_DOUBLE_EQ(b.zeilen[0].verbrauch, 1050.0);
  EXPECT_EQ(Energiezelle(b, 0, 4, eur), QStringLiteral("1.050,00 kWh"));
  EXPECT_EQ(Energiezelle(b, 0, 3, eur), QStringLiteral("500,00  m³"));

  b = Energie_berechnen(path(u"b.Seg"_s), {3, 2022, 0, 0, 0, u"Strom"_s}, u"Strom"_s, EnergieStammsatz::Vorgabe());
  ASSERT_EQ(b.zeilen.size(), 1);
  // The whole readings win over the doubles still in the record: 1234 - 1200 = 34, where 500 - 400
  // would give 100.
  EXPECT_DOUBLE_EQ(b.zeilen[0].zaehlerstand, 1234.0);
  EXPECT_DOUBLE_EQ(b.zeilen[0].verbrauch, 34.0);
}

TEST_F(EnergieberechnungTest, HeatingOilCellsAndTitlesFollowTheUnit) {
  const QString eur = QStringLiteral("€");
  EnergieStammsatz s = stamm();
  // Unit 7 has no title of its own and gives an empty one, not that of another unit. Only the
  // first element names std::pair; the other braces are converted to its type.
  for (const auto& [einheit, titel] : {std::pair{1, "€/Liter"}, {2, "€/kWh"}, {3, "€/h"}, {7, ""}}) {
    SCOPED_TRACE(einheit);
    s.setInt32(EnergieStammsatz::Heizoel_Einheit, einheit);
    const Energieberechnung b =
        Energie_berechnen(path(u"Haus Sonnenweg_EG links.Heg"_s), {3, 2022, 0, 0, 0, u"Heizöl"_s}, u"Heizöl"_s, s);
    ASSERT_EQ(b.zeilen.size(), 3);
    EXPECT_EQ(Energiespaltentitel(b, 5, eur), QString::fromUtf8(titel));
    EXPECT_EQ(Energiezelle(b, 0, 3, eur), QStringLiteral("300,00 "));
    EXPECT_EQ(Energiezelle(b, 0, 4, eur), QStringLiteral("300,00 "));
  }
}

TEST_F(EnergieberechnungTest, AFlatWithoutMasterDataComputesWithTheDefaults) {
  // The flat read before has VAT 19; "OG" has no master file.
  EXPECT_EQ(Ste_lesen(), Stammdatenstatus::Gelesen);
  // The same records as in the first flat's book, so a difference in the amounts can come only
  // from the master data.
  writeFile(QStringLiteral("Haus Sonnenweg_OG.Seg"), Buchbytes(Strom()));
  // Ste_lesen goes by this global, so it has to change before the second call. That call must
  // replace EnergieStammdaten, or the rate of 19 would show up in b.mwst.
  AktiveWohnung = QStringLiteral("OG");
  EXPECT_EQ(Ste_lesen(), Stammdatenstatus::Vorgabe);
  const Energieberechnung b = Energie_berechnen(path(u"Haus Sonnenweg_OG.Seg"_s), {3, 2022, 0, 0, 0, u"Strom"_s},
                                                u"Strom"_s, EnergieStammdaten);
  EXPECT_EQ(b.mwst, 0.0);
  Vergleichen(b, Erwartet(Strom(), u"Strom"_s, 0, [](qint32 j, int) { return j == 2022; }));
}

TEST_F(EnergieberechnungTest, TheChosenKindNotASearchTextFiltersTheRecords) {
  // Energiezeitraum_gewaehlt takes no arguments and builds the period from these globals.
  Zeitraumart = 3;
  Jahr_von = 2022;
  Energieart_Auswahl = QStringLiteral("Strom");
  const Energiezeitraum z = Energiezeitraum_gewaehlt();
  EXPECT_EQ(z.art, 3);
  EXPECT_EQ(z.jahr_von, 2022);
  EXPECT_EQ(z.energieart, QStringLiteral("Strom"));
  // A record of another kind in the book never counts, in no period kind.
  for (int art = 3; art <= 8; ++art) {
    SCOPED_TRACE(art);
    // Year 2022 and month 4 lie inside the period for all six kinds, as the next check confirms,
    // so the energy kind alone makes this one false.
    EXPECT_FALSE(Im_Zeitraum({art, 2022, 2022, 4, 4, u"Strom"_s}, 2022, 4, u"Gas"_s));
    EXPECT_TRUE(Im_Zeitraum({art, 2022, 2022, 4, 4, u"Strom"_s}, 2022, 4, u"Strom"_s));
  }
}

TEST_F(EnergieberechnungTest, MissingEmptyAndOtherKindBooksHaveNoRows) {
  // The years 2000 to 2100 cover the whole book, so missing rows are due to the file and not to
  // the period.
  const Energiezeitraum z{4, 2000, 2100, 0, 0, u"Strom"_s};
  Energieberechnung b = Energie_berechnen(path(u"fehlt.Seg"_s), z, u"Strom"_s, stamm());
  // Missing and empty books both give no rows; vorhanden is what tells them apart.
  EXPECT_FALSE(b.vorhanden);
  EXPECT_TRUE(b.zeilen.isEmpty());
  writeFile(QStringLiteral("leer.Seg"), {});
  b = Energie_berechnen(path(u"leer.Seg"_s), z, u"Strom"_s, stamm());
  EXPECT_TRUE(b.vorhanden);
  EXPECT_TRUE(b.zeilen.isEmpty());
  // A cut last record is not read.
  writeFile(QStringLiteral("kurz.Seg"), Buchbytes(Strom()).left(440 * 3 + 100));
  b = Energie_berechnen(path(u"kurz.Seg"_s), z, u"Strom"_s, stamm());
  // The file has 440 x 3 + 100 = 1420 bytes: three whole records and 100 bytes of a fourth, which
  // are dropped.
  EXPECT_EQ(b.zeilen.size(), 3);
}

TEST_F(EnergieberechnungTest, TheExportHoldsTitlesRowsAndSumLikeTheCells) {
  const Energieberechnung b =
      Energie_berechnen(path(u"Haus Sonnenweg_EG links.Seg"_s), {5, 2022, 0, 3, 0, u"Strom"_s}, u"Strom"_s, stamm());
  const QStringList z = Energieexportzeilen(b, u"€"_s);
  // One title line, one row for March 2022 and the sum line.
  ASSERT_EQ(z.size(), 3);
  EXPECT_EQ(z[0], QStringLiteral("Jahr#Monat#Energieart#Zähler#Verbrauch#€/kWh#Zw-Summe#Grundpreis#Ges.Summe#"
                                 "Abschlag#Guth./Nachz.#Diff €#"));
  EXPECT_TRUE(z[1].startsWith(QStringLiteral("2022#März#Strom#")));
  EXPECT_TRUE(z[2].startsWith(QStringLiteral("Sum.##Strom#")));
  // An exported field is the cell text without its outer blanks, so a change to the format of a
  // cell reaches the export as well.
  for (int c = 0; c < kEnergiespalten; ++c) EXPECT_EQ(z[1].split(u'#')[c], Energiezelle(b, 0, c, u"€"_s).trimmed());
}

}  // namespace
