/*
 * Checks the yearly totals and the comparison of years month by month, from the book file to the
 * finished cell and export texts. A test turns a list of months into a book with buch, takes rates
 * and heating oil unit from stamm, and passes both to Energie_gesamt_berechnen or
 * Alle_Jahre_vergleichen. The result goes through the cell, title and export functions, which add
 * units and padding. Expected amounts come from the independent month rows of Erwartet, summed by
 * year or by month. Damaged years, gap years, empty books and missing books have cases of their
 * own.
 */
#include "energy/core/energiegesamt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMap>

#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

// The currency text handed to the cell, title and export functions.
const QString kW = u"€"_s;

class EnergiegesamtTest : public DataFolderTest {
 protected:
  // The name is the same on each call, so a test that calls this in a loop works on one file in
  // turn. The ending stays .Seg for Gas, Wasser and Heizöl too, because the kind is passed to the
  // calculation separately.
  QString buch(const QByteArray& bytes, const QString& endung = u".Seg"_s) {
    const QString name = u"Haus Sonnenweg_EG links"_s + endung;
    writeFile(name, bytes);
    return path(name);
  }
  // Gives all four kinds the same rate, so a test need not care which one is read. A rate of 0
  // leaves the amounts as written in the book, which keeps sums easy to follow.
  static EnergieStammsatz stamm(double mwst = 19, qint32 heizoel = 1) {
    EnergieStammsatz s = EnergieStammsatz::Vorgabe();
    for (auto f : {EnergieStammsatz::MwSt_Strom, EnergieStammsatz::MwSt_Gas, EnergieStammsatz::MwSt_Wasser,
                   EnergieStammsatz::MwSt_Heizoel})
      s.setNumber(f, mwst);
    s.setInt32(EnergieStammsatz::Heizoel_Einheit, heizoel);
    return s;
  }
};

// The year sums worked out from the independent month rows.
QMap<qint32, Ergebnis> Jahressummen(const QList<Monat>& b, double mwst) {
  QMap<qint32, Ergebnis> jahre;
  for (const Zeile& z : Erwartet(b, u"Strom"_s, mwst, [](qint32, int) { return true; }).zeilen) {
    Ergebnis& e = jahre[z.jahr];
    e.zeilen.append(z);
    e.verbrauch += z.verbrauch;
    e.preis += z.preis;
    e.zw += z.zw;
    e.grund += z.grund;
    e.ges += z.ges;
    e.abschlag += z.abschlag;
    e.guthaben += z.guthaben;
    e.diff += z.diff;
  }
  return jahre;
}

TEST_F(EnergiegesamtTest, YearlyTotalsEqualTheMonthlyRowsOfEachYearAndAGapYearIsARowOfZeros) {
  const QList<Monat> b = Jahresbuch();
  const Energiegesamt g = Energie_gesamt_berechnen(buch(Buchbytes(b)), u"Strom"_s, stamm());
  const QMap<qint32, Ergebnis> erwartet = Jahressummen(b, 19);
  ASSERT_TRUE(g.vorhanden);
  ASSERT_EQ(g.jahre.size(), 4);
  double diff = 0, abschlag = 0;
  for (int i = 0; i < 4; ++i) {
    const Gesamtjahr& j = g.jahre[i];
    SCOPED_TRACE(j.jahr);
    // The years run without a break from the first to the last, so the gap year 2021 has to stand
    // at index 1.
    EXPECT_EQ(j.jahr, 2020 + i);
    const Ergebnis e = erwartet.value(j.jahr);
    EXPECT_EQ(j.saetze, e.zeilen.size());
    // Counts records, not different months: a repeated month counts twice, and a record without a
    // month name counts as well.
    EXPECT_EQ(j.monate, e.zeilen.size());
    EXPECT_NEAR(j.verbrauch, e.verbrauch, 1e-8);
    EXPECT_NEAR(j.zwsumme, e.zw, 1e-8);
    EXPECT_NEAR(j.grundpreis, e.grund, 1e-8);
    EXPECT_NEAR(j.gessumme, e.ges, 1e-8);
    EXPECT_NEAR(j.abschlag, e.abschlag, 1e-8);
    EXPECT_NEAR(j.guthaben, e.guthaben, 1e-8);
    EXPECT_NEAR(j.diff, e.diff, 1e-8);
    // The plain mean of the record prices, not weighted by consumption, and 0 for a year without
    // records.
    EXPECT_NEAR(j.mittelpreis(), e.zeilen.isEmpty() ? 0 : e.preis / e.zeilen.size(), 1e-12);
    const QString prozent = Gesamtzelle(g, i, 11, kW);
    // Without an advance there is nothing to take a percentage of, so the cell shows a dash and no
    // number.
    if (e.abschlag == 0) {
      EXPECT_EQ(prozent, u"–"_s);
    } else {
      EXPECT_EQ(prozent, numbers::formatN(e.diff / e.abschlag * 100, 6, 2) + u" %"_s);
    }
    EXPECT_EQ(Gesamtzelle(g, i, 10, kW), numbers::formatM(e.diff, 6, 2, kW));
    diff += e.diff;
    abschlag += e.abschlag;
  }
  // The gap year: a row of zeros and no percentage.
  EXPECT_EQ(Gesamtzelle(g, 1, 0, kW), u"2021"_s);
  EXPECT_EQ(Gesamtzelle(g, 1, 2, kW), u"   0"_s);
  EXPECT_EQ(Gesamtzelle(g, 1, 3, kW), u"  0,00 kWh"_s);
  EXPECT_EQ(Gesamtzelle(g, 1, 11, kW), u"–"_s);
  // "Summen" totals the years; its percentage is that of the totals.
  EXPECT_EQ(g.summe.saetze, b.size());
  EXPECT_EQ(Gesamtzelle(g, 4, 0, kW), u"Summen"_s);
  EXPECT_EQ(Gesamtzelle(g, 4, 1, kW), u"  Strom"_s);
  EXPECT_EQ(Gesamtzelle(g, 4, 10, kW), numbers::formatM(diff, 6, 2, kW));
  // Not the mean of the yearly percentages: differences of 10 on 100 and 0 on 300 would give 10 /
  // 400 = 2.5 %, where the mean of 10 and 0 is 5.
  EXPECT_EQ(Gesamtzelle(g, 4, 11, kW), numbers::formatN(diff / abschlag * 100, 6, 2) + u" %"_s);
  EXPECT_TRUE(Gesamtzelle(g, 4, 4, kW).startsWith(u"Ø "_s));
  EXPECT_EQ(g.gezaehlt, b.size());
}

TEST_F(EnergiegesamtTest, ComparisonLaysOutEachYearsMonthsAndAddsADuplicateIntoItsSlot) {
  const QList<Monat> b = Jahresbuch();
  const Jahresvergleich v = Alle_Jahre_vergleichen(buch(Buchbytes(b)), u"Strom"_s, stamm());
  ASSERT_TRUE(v.vorhanden);
  ASSERT_EQ(v.jahre.size(), 4);
  // Month by month from the independent rows; the record without a month name counts nowhere.
  QMap<qint32, std::array<Vergleichsmonat, 12>> monate;
  // The last month with a record in each year. Months up to it are shown even when empty, later
  // ones are left blank.
  QMap<qint32, int> letzter;
  for (const Zeile& z : Erwartet(b, u"Strom"_s, 19, [](qint32, int) { return true; }).zeilen) {
    // Month 0 would turn into index -1, which as size_t lies far outside the twelve slots.
    if (z.monat == 0) continue;
    Vergleichsmonat& m = monate[z.jahr][size_t(z.monat - 1)];
    // Adding instead of assigning puts a second record of the same month into the same slot.
    m.verbrauch += z.verbrauch;
    m.kosten += z.ges;
    m.abschlag += z.abschlag;
    letzter[z.jahr] = std::max(letzter[z.jahr], z.monat);
  }
  for (int i = 0; i < 4; ++i) {
    const qint32 jahr = 2020 + i;
    SCOPED_TRACE(jahr);
    EXPECT_EQ(Vergleichszelle(v, i, 0, kW), QString::number(jahr));
    double verbrauch = 0, kosten = 0, abschlag = 0;
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(m);
      // Copied out on purpose, as value() returns a temporary array. For the gap year that array
      // is empty, and letzter gives 0, so no month counts as written.
      const Vergleichsmonat e = monate.value(jahr)[size_t(m - 1)];
      const bool geschrieben = m <= letzter.value(jahr);
      // Column 0 is the year and each month takes four: consumption, costs, advance and
      // difference. March starts at 4 * 3 - 4 + 1 = 9, December ends at 48, and the totals follow
      // from 49.
      const auto zelle = [&](int k) { return Vergleichszelle(v, i, 4 * m - 4 + k, kW); };
      EXPECT_EQ(zelle(1), geschrieben ? numbers::formatN(e.verbrauch, 10, 2) + u" kWh"_s : QString());
      EXPECT_EQ(zelle(2), geschrieben ? numbers::formatM(e.kosten, 10, 2, kW) : QString());
      EXPECT_EQ(zelle(3), geschrieben ? numbers::formatM(e.abschlag, 10, 2, kW) : QString());
      // The difference of a month leaves the credit out; only that of the year includes it.
      EXPECT_EQ(zelle(4), geschrieben ? numbers::formatM(e.abschlag - e.kosten, 4, 2, kW) : QString());
      verbrauch += e.verbrauch;
      kosten += e.kosten;
      abschlag += e.abschlag;
    }
    EXPECT_EQ(Vergleichszelle(v, i, 49, kW), numbers::formatN(verbrauch, 6, 2) + u" kWh"_s);
    EXPECT_EQ(Vergleichszelle(v, i, 50, kW), numbers::formatM(kosten, 4, 2, kW));
    EXPECT_EQ(Vergleichszelle(v, i, 51, kW), numbers::formatM(abschlag, 4, 2, kW));
  }
  // 2020 starts in March: January and February read as empty months.
  EXPECT_EQ(Vergleichszelle(v, 0, 1, kW), u"      0,00 kWh"_s);
  EXPECT_NE(Vergleichszelle(v, 0, 9, kW), Vergleichszelle(v, 0, 1, kW));
  // 2022: March is empty, October to December blank; the gap year has no months.
  EXPECT_EQ(Vergleichszelle(v, 2, 9, kW), u"      0,00 kWh"_s);
  // Column 37 is the consumption of October, the first month after the last record of 2022.
  EXPECT_EQ(Vergleichszelle(v, 2, 37, kW), QString());
  EXPECT_EQ(Vergleichszelle(v, 1, 1, kW), QString());
  EXPECT_EQ(Vergleichszelle(v, 1, 53, kW), numbers::formatM(0, 4, 2, kW));
  EXPECT_EQ(Vergleichszelle(v, 1, 54, kW), u"–"_s);
  // The year's difference takes in the credits; the percentage is of the advances.
  const Vergleichsjahr& j = v.jahre[0];
  // Credits are raised by the tax like the other amounts: 35 becomes 41.65.
  EXPECT_NEAR(j.guthaben, 35 * 1.19, 1e-9);
  EXPECT_EQ(Vergleichszelle(v, 0, 54, kW),
            numbers::formatN((j.abschlag - j.kosten + j.guthaben) / j.abschlag * 100, 4, 2) + u" %"_s);
  EXPECT_EQ(Vergleichstitel(v, 0, 1, kW), u"Januar"_s);
  EXPECT_EQ(Vergleichstitel(v, 1, 48, kW), u"Differenz"_s);
  EXPECT_EQ(Vergleichstitel(v, 0, 45, kW), u"Dezember"_s);
  EXPECT_EQ(Vergleichstitel(v, 1, 53, kW), u"Gesamt €"_s);
  EXPECT_EQ(Vergleichstitel(v, 1, 54, kW), u"Gesamt %"_s);
}

TEST_F(EnergiegesamtTest, ExportsHoldEveryRowWithTheirCellCounts) {
  const QString pfad = buch(Buchbytes(Jahresbuch()));
  const QStringList gesamt = Gesamtexportzeilen(Energie_gesamt_berechnen(pfad, u"Strom"_s, stamm()), kW);
  ASSERT_EQ(gesamt.size(), 6);  // titles, four years, "Summen"
  for (const QString& z : gesamt) {
    // Each cell is closed by its own separator, so the double one at the end stands for an empty
    // last cell.
    EXPECT_EQ(z.count(u'#'), 13) << z.toStdString();
    EXPECT_TRUE(z.endsWith(u"##"_s));
  }
  EXPECT_TRUE(gesamt[0].startsWith(u"Jahr#Energieart#Monate#Verbrauch/kWh#€/kWh#Zw-Summe#"_s));
  // The export drops the padding: the table shows the kind with two blanks in front.
  EXPECT_TRUE(gesamt[5].startsWith(u"Summen#Strom#"_s));
  const QStringList vergleich = Vergleichsexportzeilen(Alle_Jahre_vergleichen(pfad, u"Strom"_s, stamm()), kW);
  ASSERT_EQ(vergleich.size(), 6);  // two title rows, four years
  for (const QString& z : vergleich) EXPECT_EQ(z.count(u'#'), kVergleichsspalten) << z.toStdString();
  // The month name is repeated over each of its four columns, as the export has no joined cells.
  EXPECT_TRUE(vergleich[0].startsWith(u"Jahr#Januar#Januar#"_s));
  EXPECT_TRUE(vergleich[1].startsWith(u"#Verbrauch#Kosten#Abschlag#Differenz#"_s));
  // Index 3 is the second year after two title rows. The gap year keeps its empty cells, so later
  // columns stay in line.
  EXPECT_TRUE(vergleich[3].startsWith(u"2021############"_s));
}

TEST_F(EnergiegesamtTest, DamagedYearsWidenNothingAndAnEmptyBookHasNoYearRows) {
  QList<Monat> b = {{2022, 1, u"Strom"_s, 100, -1, 0.3, 40, 9, 0, 0},
                    {0, 2, u"Strom"_s, 200, -1, 0.3, 40, 9, 0, 0},
                    {2147483647, 3, u"Strom"_s, 300, -1, 0.3, 40, 9, 0, 0},
                    {2022, 4, u"Strom"_s, 400, -1, 0.3, 40, 9, 0, 0}};
  QElapsedTimer uhr;
  uhr.start();
  const QString pfad = buch(Buchbytes(b));
  const Energiegesamt g = Energie_gesamt_berechnen(pfad, u"Strom"_s, stamm(0));
  const Jahresvergleich v = Alle_Jahre_vergleichen(pfad, u"Strom"_s, stamm(0));
  // The years in the book reach from 0 to 2147483647. Building a row for each year between them
  // would run far past this limit.
  EXPECT_LT(uhr.elapsed(), 1000);
  ASSERT_EQ(g.jahre.size(), 1);
  EXPECT_EQ(g.jahre[0].jahr, 2022);
  EXPECT_EQ(g.jahre[0].saetze, 2);
  // April is measured from the damaged record before it, as the monthly calculation does.
  EXPECT_DOUBLE_EQ(g.jahre[0].verbrauch, 100 + 100);
  ASSERT_EQ(v.jahre.size(), 1);
  // Here monate is the last month with a record, not the number of records, which is 2.
  EXPECT_EQ(v.jahre[0].monate, 4);

  // An empty file and a book with nothing but a damaged year behave alike: the book is there but
  // has no years.
  for (const QByteArray& bytes : {QByteArray(), Buchbytes({{0, 1, u"Strom"_s, 5, -1, 1, 1, 1, 0, 0}})}) {
    const QString leer = buch(bytes);
    const Energiegesamt lg = Energie_gesamt_berechnen(leer, u"Strom"_s, stamm());
    EXPECT_TRUE(lg.vorhanden);
    EXPECT_TRUE(lg.jahre.isEmpty());
    EXPECT_EQ(lg.gezaehlt, 0);
    // With no years, index 0 is already the row of totals. The export then holds just the titles
    // and that row.
    EXPECT_EQ(Gesamtzelle(lg, 0, 11, kW), u"–"_s);
    EXPECT_EQ(Gesamtexportzeilen(lg, kW).size(), 2);
    EXPECT_TRUE(Alle_Jahre_vergleichen(leer, u"Strom"_s, stamm()).jahre.isEmpty());
  }
  // No file with this ending was written, so the book counts as missing and not as empty.
  const QString fehlt = path(u"Haus Sonnenweg_EG links.Weg"_s);
  EXPECT_FALSE(Energie_gesamt_berechnen(fehlt, u"Wasser"_s, stamm()).vorhanden);
  EXPECT_FALSE(Alle_Jahre_vergleichen(fehlt, u"Wasser"_s, stamm()).vorhanden);
}

TEST_F(EnergiegesamtTest, KindAndHeatingOilUnitDecideTitlesAndUnits) {
  const struct {
    QString art;
    qint32 heizoel;
    // Expected column titles and the units in the total and comparison cells. The unit number
    // matters for Heizöl only, and a number outside 1 to 3 leaves titles and units empty.
    QString titel3, titel4, verbrauch, vergleich;
  } faelle[] = {
      {u"Strom"_s, 1, u"Verbrauch/kWh"_s, u"€/kWh"_s, u"kWh"_s, u"kWh"_s},
      {u"Gas"_s, 1, u"Verbrauch/kWh"_s, u"€/kWh"_s, u"kWh"_s, u"kWh"_s},
      {u"Wasser"_s, 1, u"Verbrauch/m³"_s, u"€/m³"_s, u" m³"_s, u"m³"_s},
      {u"Heizöl"_s, 1, u"Liter"_s, u"€/Liter"_s, u""_s, u"Ltr."_s},
      {u"Heizöl"_s, 2, u"kWh"_s, u"€/kWh"_s, u""_s, u"kwh"_s},
      {u"Heizöl"_s, 3, u"h"_s, u"€/h"_s, u""_s, u"h"_s},
      {u"Heizöl"_s, 9, u""_s, u""_s, u""_s, u""_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art.toStdString() + std::to_string(f.heizoel));
    QList<Monat> b = {{2022, 1, f.art, 100, 0, 1, 50, 0, 0, 2.5}};
    const QString pfad = buch(Buchbytes(b));
    const Energiegesamt g = Energie_gesamt_berechnen(pfad, f.art, stamm(0, f.heizoel));
    EXPECT_EQ(Gesamtspaltentitel(g, 3, kW), f.titel3);
    EXPECT_EQ(Gesamtspaltentitel(g, 4, kW), f.titel4);
    // The last value of the record, 2.5, is the gas factor: 100 units become 250. The other kinds
    // ignore it.
    const double verbrauch = f.art == u"Gas"_s ? 250 : 100;
    EXPECT_EQ(Gesamtzelle(g, 0, 3, kW), numbers::formatN(verbrauch, 6, 2) + u" "_s + f.verbrauch);
    // With one year, row 1 is the row of totals. Its average price disappears together with the
    // price title.
    EXPECT_EQ(Gesamtzelle(g, 1, 4, kW).isEmpty(), f.titel4.isEmpty());
    const Jahresvergleich v = Alle_Jahre_vergleichen(pfad, f.art, stamm(0, f.heizoel));
    EXPECT_EQ(Vergleichszelle(v, 0, 1, kW), numbers::formatN(verbrauch, 10, 2) + u" "_s + f.vergleich);
  }
}

TEST(Energieprozent, ZeroAdvanceHasNoPercentage) {
  const struct {
    double diff, abschlag;
    // No value when the advance is 0, even with no difference, so that callers can tell it from a
    // true 0 %. The monthly chart uses -100 or 0 in that place.
    std::optional<double> prozent;
  } faelle[] = {{60, 600, 10.0}, {0, 600, 0.0}, {-30, 300, -10.0}, {50, 0, std::nullopt}, {0, 0, std::nullopt}};
  for (const auto& f : faelle) EXPECT_EQ(Energieprozent(f.diff, f.abschlag), f.prozent) << f.diff << " " << f.abschlag;
}

}  // namespace
