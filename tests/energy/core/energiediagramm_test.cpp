/*
 * Checks the charts made from energy books: the points, colours, labels, titles and number texts
 * that Energiediagramm_berechnen returns. The fixture writes three books into the test folder and
 * fills stamm; Wahl then builds a selection, and the calculation reads the book at the given path.
 * For the broad table of cases, Erwarten works out the same series by a second route, from the
 * month lists, and Vergleichen compares the two point by point. The other tests use small books or
 * literal texts that can be followed by hand. Erwarten repeats the chart rules, so a changed rule
 * has to be changed there too.
 */
#include "energy/core/energiediagramm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;

// The three books are in place before a test body runs. A test that needs other figures writes a
// further book under its own name, such as B.Seg, and leaves these as they are.
class EnergiediagrammTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    writeFile(QStringLiteral("Strom.Seg"), Buchbytes(Strom()));
    writeFile(QStringLiteral("Gas.Geg"), Buchbytes(Gas()));
    writeFile(QStringLiteral("Heizoel.Heg"), Buchbytes(Heizoel()));
    stamm.assign(Stammbytes());
  }
  // Plain concatenation, so Datenordner has to end with a separator. The file need not exist:
  // fehlt.Seg is asked for on purpose.
  QString pfad(const QString& name) const { return Datenordner + name; }
  EnergieStammsatz stamm;
};

// Ties a book file to the month list it was written from. The expected yearly values use mwst, in
// percent, while the calculation is handed only stamm, so both have to hold the same rate for the
// kind.
struct Buch {
  const char* datei;
  const char* art;
  QList<Monat> (*monate)();
  double mwst;
};
const Buch kStrom{"Strom.Seg", "Strom", &Strom, 19};
const Buch kGas{"Gas.Geg", "Gas", &Gas, 7};
const Buch kHeizoel{"Heizoel.Heg", "Heizöl", &Heizoel, 19};

// Period 1 is one month of jahr_von, 2 the same month in jahr_von to jahr_bis, 3 the months
// monat_von to monat_bis of jahr_von, and 4 whole years. Fields a period does not use are passed
// as 0 or ignored.
Energiediagrammwahl Wahl(const Buch& b, qint32 zeitraum, qint32 inhalt, qint32 von, qint32 bis, qint32 mv, qint32 mb) {
  Energiediagrammwahl w;
  w.zeitraumart = zeitraum;
  w.inhalt = inhalt;
  w.jahr_von = von;
  w.jahr_bis = bis;
  w.monat_von = mv;
  w.monat_bis = mb;
  w.energieart = QString::fromUtf8(b.art);
  w.auswahl = w.energieart;
  w.waehrung = QStringLiteral("€");
  return w;
}

// The points a chart of `w` must show, worked out from the independent
// month formulas: the monthly chart on the amounts without VAT, the
// yearly chart on the raised months of each year.
struct Erwartung {
  // The second series is filled for contents 5 and 7 alone and stays empty otherwise, which
  // Vergleichen checks as well.
  std::vector<std::pair<QString, double>> erste, zweite;
};
Erwartung Erwarten(const Buch& b, const Energiediagrammwahl& w) {
  Erwartung e;
  const QList<Monat> buch = b.monate();
  const qint32 c = w.inhalt;
  if (w.zeitraumart == 4) {
    double s = 0;
    for (qint32 y = w.jahr_von; y <= w.jahr_bis; ++y) {
      const Ergebnis r = Erwartet(buch, w.energieart, b.mwst, [&](qint32 j, int) { return j == y; });
      // The yearly difference takes in the credits, whereas the monthly one further down is
      // advance less costs only. Without any advance the yearly percentage is 0, not the -100 of a
      // month.
      const double d = r.abschlag - r.ges + r.guthaben;
      const double p = d != 0 && r.abschlag != 0 ? d / r.abschlag * 100 : 0;
      // Indexed by content 1 to 8, with slot 0 as filler. Slots 5 and 7 are 0 because those
      // contents push two series of their own, yet the sum below still reads the slot.
      const double werte[] = {0, std::round(r.verbrauch), r.ges, d, p, 0, r.preis, 0, r.guthaben};
      const QString y_text = QString::number(y);
      if (c == 5) {
        e.erste.push_back({y_text, std::round(r.verbrauch)});
        e.zweite.push_back({y_text, r.ges});
      } else if (c == 7) {
        e.erste.push_back({y_text, r.ges});
        e.zweite.push_back({y_text, r.abschlag});
      } else {
        e.erste.push_back({y_text, werte[c]});
      }
      s += werte[c];
    }
    // Divides by the years asked for, not by those with records: 2020 to 2023 divides by 4 even if
    // two of them are empty. The consumption averaged here is already rounded per year. The range
    // must not be reversed, or the divisor becomes 0.
    if (c <= 4) e.erste.push_back({QStringLiteral("Ø Jahre"), s / (w.jahr_bis - w.jahr_von + 1)});
    return e;
  }
  // Chooses the records by period. In period 3 a range of 12 to 1 matches no month, as none is
  // both at least 12 and at most 1; it does not wrap into the next year.
  const auto im = [&](qint32 j, int m) {
    if (w.zeitraumart == 1) return m == w.monat_von && j == w.jahr_von;
    if (w.zeitraumart == 2) return m == w.monat_von && w.jahr_von <= j && j <= w.jahr_bis;
    return w.monat_von <= m && m <= w.monat_bis && j == w.jahr_von;
  };
  const Ergebnis r = Erwartet(buch, w.auswahl, 0, im);
  double s = 0, verbrauch = 0;
  for (const Zeile& z : r.zeilen) {
    const QString name = QString::fromUtf8(kMonate[z.monat - 1]);
    // Period 2 needs the year in the label, since its points share one month. The other periods
    // shorten September to December, so month 9 reads index 0 of the short list, and earlier
    // months keep their full name.
    const QString text = w.zeitraumart == 2 ? name + QLatin1Char(' ') + QString::number(z.jahr)
                         : z.monat >= 9     ? QStringList{"Sept.", "Okt.", "Nov.", "Dez."}[z.monat - 9]
                                            : name;
    const double d = z.abschlag - z.ges;
    // The order of the tests matters: no difference gives 0 even when the advance is 0 too, and
    // only then does a missing advance give -100. This also keeps the division from meeting a 0.
    const double q = d == 0 ? 0 : z.abschlag == 0 ? -100 : d / z.abschlag * 100;
    // Slot 5 holds the costs so that s ends up as their sum, which the second average of content 5
    // needs; verbrauch is summed apart for the first.
    const double werte[] = {0, z.verbrauch, z.ges, d, q, z.ges, z.preis, z.ges, z.guthaben};
    if (c == 5 || c == 7) {
      e.erste.push_back({text, c == 5 ? z.verbrauch : z.ges});
      e.zweite.push_back({text, c == 5 ? z.ges : z.abschlag});
    } else {
      e.erste.push_back({text, werte[c]});
    }
    s += werte[c];
    verbrauch += z.verbrauch;
  }
  // A double, so the averages are not cut to whole numbers. With no rows the average is still
  // pushed, as 0, instead of 0 / 0.
  const double n = r.zeilen.size();
  const QString o = QStringLiteral("Ø Monat");
  if (c == 5) {
    e.erste.push_back({o, n > 0 ? verbrauch / n : 0});
    e.zweite.push_back({o, n > 0 ? s / n : 0});
  } else if (c <= 6) {
    // Reached by contents 1 to 4 and 6. Contents 7 and 8 get no average, and the yearly chart has
    // none for 6 either.
    e.erste.push_back({o, n > 0 ? s / n : 0});
  }
  return e;
}

void Vergleichen(const std::vector<Diagrammpunkt>& ist, const std::vector<std::pair<QString, double>>& soll) {
  // A fatal assertion leaves only this function. It stops the loop from indexing past the shorter
  // list, while the calling test goes on to its next series or case.
  ASSERT_EQ(ist.size(), soll.size());
  for (size_t i = 0; i < ist.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ist[i].Beschriftung, soll[i].first);
    EXPECT_NEAR(ist[i].Wert, soll[i].second, 1e-9);
  }
}

TEST_F(EnergiediagrammTest, EveryKindContentAndPeriodChartsTheValuesOfTheCalculation) {
  const struct {
    const Buch* buch;
    qint32 zeitraum, von, bis, mv, mb;
    int punkte;  // first series, average included
  } faelle[] = {
      {&kStrom, 1, 2022, 0, 3, 3, 2},     // one month of a year
      {&kStrom, 1, 2022, 0, 7, 7, 2},     // the month of the meter change
      {&kStrom, 2, 2021, 2022, 9, 9, 3},  // September over two years
      {&kStrom, 3, 2021, 0, 1, 12, 13},   // a whole year
      {&kStrom, 3, 2022, 0, 3, 5, 4},     // the stray gas record of April left out
      {&kStrom, 3, 2022, 0, 12, 1, 1},    // December to January: only the average
      {&kStrom, 4, 2021, 2022, 0, 0, 3},  // yearly
      {&kStrom, 4, 2020, 2023, 0, 0, 5},  // years without records count as 0
      {&kGas, 3, 2022, 0, 1, 12, 7},      // gas factor per record
      {&kGas, 4, 2022, 2022, 0, 0, 2},    // one year
      {&kHeizoel, 3, 2022, 0, 1, 12, 4}, {&kHeizoel, 4, 2021, 2022, 0, 0, 3},
  };
  for (const auto& f : faelle)
    for (qint32 inhalt = 1; inhalt <= 8; ++inhalt) {
      // A single month has no chart of its credit: it comes back without texts and points, which a
      // later test checks. Erwarten knows nothing of that and would still list the records.
      if (inhalt == 8 && f.zeitraum < 3) continue;
      const Energiediagrammwahl w = Wahl(*f.buch, f.zeitraum, inhalt, f.von, f.bis, f.mv, f.mb);
      SCOPED_TRACE(QStringLiteral("%1 Zeitraum %2 Inhalt %3 %4-%5")
                       .arg(QString::fromUtf8(f.buch->art))
                       .arg(f.zeitraum)
                       .arg(inhalt)
                       .arg(f.mv)
                       .arg(f.mb)
                       .toStdString());
      const Diagrammbild bild = Energiediagramm_berechnen(pfad(QString::fromUtf8(f.buch->datei)), w, stamm);
      const Erwartung e = Erwarten(*f.buch, w);
      EXPECT_TRUE(bild.Texte);
      Vergleichen(bild.Punkte, e.erste);
      Vergleichen(bild.Punkte2, e.zweite);
      // Contents 1 to 4 carry an average in monthly and yearly charts alike, so one count per case
      // fits them. The fixed number also notices a record that both calculations drop.
      if (inhalt <= 4) {
        EXPECT_EQ(int(bild.Punkte.size()), f.punkte);
      }
    }
}

TEST_F(EnergiediagrammTest, ColoursLabelsAndTheSentinelsOfThePercentage) {
  // A month without advance is -100 %, one without difference 0 %.
  QList<Monat> buch = {{2022, 1, "Strom", 100, 0, 0.5, 0, 0, 0, 0},
                       {2022, 2, "Strom", 200, -1, 0.5, 50, 0, -50, 0},
                       {2022, 9, "Strom", 300, -1, -0.1, 60, 0, 0, 0}};
  writeFile(QStringLiteral("B.Seg"), Buchbytes(buch));
  Energiediagrammwahl w = Wahl(kStrom, 3, 4, 2022, 0, 1, 12);
  Diagrammbild b = Energiediagramm_berechnen(pfad("B.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte.size(), 4u);
  EXPECT_DOUBLE_EQ(b.Punkte[0].Wert, -100);
  EXPECT_TRUE(b.Punkte[0].Negativ);
  EXPECT_DOUBLE_EQ(b.Punkte[1].Wert, 0);
  EXPECT_FALSE(b.Punkte[1].Negativ);
  EXPECT_EQ(b.Punkte[2].Beschriftung, QStringLiteral("Sept."));
  EXPECT_EQ(b.Werttexte[0], QStringLiteral("-100"));

  // Content 8: the credit by its sign; a back-payment in the second colour.
  w.inhalt = 8;
  b = Energiediagramm_berechnen(pfad("B.Seg"), w, stamm);
  // Three months and no average, unlike the four points of content 4.
  ASSERT_EQ(b.Punkte.size(), 3u);
  EXPECT_DOUBLE_EQ(b.Punkte[1].Wert, -50);
  EXPECT_TRUE(b.Punkte[1].Negativ);

  // Content 6 over a range of years keeps every price in the first colour.
  w = Wahl(kStrom, 2, 6, 2022, 2022, 9, 9);
  b = Energiediagramm_berechnen(pfad("B.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte.size(), 2u);
  EXPECT_EQ(b.Punkte[0].Beschriftung, QStringLiteral("September 2022"));
  EXPECT_DOUBLE_EQ(b.Punkte[0].Wert, -0.1);
  EXPECT_FALSE(b.Punkte[0].Negativ);
  EXPECT_EQ(b.Werttexte[0], QStringLiteral("-0,1"));

  // Contents 5 and 7 keep each series in its colour whatever the sign.
  w = Wahl(kStrom, 3, 7, 2022, 0, 1, 12);
  b = Energiediagramm_berechnen(pfad("B.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte2.size(), 3u);
  // Negativ marks the series here, not the sign: September costs -10 in the first series and stays
  // unmarked, while the advances 0, 50 and 60 of the second are all marked.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(b.Punkte[i].Negativ);
    EXPECT_TRUE(b.Punkte2[i].Negativ);
  }
}

TEST_F(EnergiediagrammTest, TheYearlyPercentageIsNotRaisedByTheTaxAndEqualsTheTotals) {
  // 2022: advance 100, costs 90 net: D = 10 % of the advance with VAT 19 as without.
  QList<Monat> buch = {{2022, 1, "Strom", 100, 0, 0.8, 100, 10, 0, 0},
                       {2023, 1, "Strom", 1334.4, 100, 0, 0, 0, 0, 0},
                       {2024, 1, "Strom", 1334.6, 100, 0, 0, 0, 0, 0}};
  writeFile(QStringLiteral("J.Seg"), Buchbytes(buch));
  Energiediagrammwahl w = Wahl(kStrom, 4, 4, 2022, 2022, 0, 0);
  Diagrammbild b = Energiediagramm_berechnen(pfad("J.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte.size(), 2u);
  // Costs are 100 * 0.8 + 10 = 90. The tax raises 100 and 90 to 119 and 107.1, and 11.9 / 119 is
  // still 10 %.
  EXPECT_NEAR(b.Punkte[0].Wert, 10, 1e-9);
  EXPECT_EQ(b.Punkte[1].Beschriftung, QStringLiteral("Ø Jahre"));
  EXPECT_NEAR(b.Punkte[1].Wert, 10, 1e-9);
  // Costs and the difference on the raised amounts, as the yearly totals.
  w.inhalt = 2;
  EXPECT_NEAR(Energiediagramm_berechnen(pfad("J.Seg"), w, stamm).Punkte[0].Wert, 90 * 1.19, 1e-9);
  w.inhalt = 3;
  EXPECT_NEAR(Energiediagramm_berechnen(pfad("J.Seg"), w, stamm).Punkte[0].Wert, 10 * 1.19, 1e-9);
  // The yearly consumption is rounded to a whole number.
  w = Wahl(kStrom, 4, 1, 2023, 2024, 0, 0);
  b = Energiediagramm_berechnen(pfad("J.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte.size(), 3u);
  // 1334.4 - 100 is 1234.4 and 1334.6 - 100 is 1234.6, so the two years fall on either side of the
  // half.
  EXPECT_DOUBLE_EQ(b.Punkte[0].Wert, 1234);
  EXPECT_DOUBLE_EQ(b.Punkte[1].Wert, 1235);
  EXPECT_EQ(b.Werttexte[1], QStringLiteral("1.235"));
}

TEST_F(EnergiediagrammTest, MissingBooksReversedRangesAndChartsWithoutTexts) {
  // A reversed range walks no year instead of looping for ever.
  Energiediagrammwahl w = Wahl(kStrom, 4, 1, 2022, 2021, 0, 0);
  Diagrammbild b = Energiediagramm_berechnen(pfad("Strom.Seg"), w, stamm);
  EXPECT_TRUE(b.Punkte.empty());
  // No book: no year and no average, never 0 / 0.
  w = Wahl(kStrom, 4, 2, 2021, 2022, 0, 0);
  b = Energiediagramm_berechnen(pfad("fehlt.Seg"), w, stamm);
  // Differs from a book that exists but lacks some years: those years are charted as 0 and share
  // in the average.
  EXPECT_TRUE(b.Punkte.empty());
  EXPECT_TRUE(b.Texte);
  // The monthly chart of a missing book still gets its average of 0.
  w = Wahl(kStrom, 3, 2, 2022, 0, 1, 12);
  b = Energiediagramm_berechnen(pfad("fehlt.Seg"), w, stamm);
  ASSERT_EQ(b.Punkte.size(), 1u);
  EXPECT_EQ(b.Punkte[0].Beschriftung, QStringLiteral("Ø Monat"));
  EXPECT_DOUBLE_EQ(b.Punkte[0].Wert, 0);
  // Content 8 of a single month has no texts and no points.
  w = Wahl(kStrom, 1, 8, 2022, 0, 3, 3);
  b = Energiediagramm_berechnen(pfad("Strom.Seg"), w, stamm);
  EXPECT_FALSE(b.Texte);
  EXPECT_TRUE(b.Punkte.empty());
  // A stored chart kind beyond 1 and 2 adds no points; 2 draws lines.
  w = Wahl(kStrom, 3, 1, 2022, 0, 1, 12);
  // Wahl leaves diagrammart at its default, and the tests above depend on that default giving
  // points.
  w.diagrammart = 3;
  EXPECT_TRUE(Energiediagramm_berechnen(pfad("Strom.Seg"), w, stamm).Punkte.empty());
  w.diagrammart = 2;
  EXPECT_EQ(Energiediagramm_berechnen(pfad("Strom.Seg"), w, stamm).Form, Diagrammform::Linie);
}

TEST_F(EnergiediagrammTest, TitlesAxisTextsAndFeet) {
  const struct {
    const Buch* buch;
    qint32 zeitraum, inhalt;
    const char *titel, *achse, *fuss;
  } faelle[] = {
      {&kStrom, 1, 1, "Berechnungen für Strom im Monat März 2022", "kwh Monat", "Monatlicher Stromverbrauch in kwh."},
      {&kStrom, 1, 5, "Berechnungen für Strom monatlich im Jahr 2022.",
       "Darstellung Verbrauch in kWh & Kosten in  € per Monat.",
       "Darstellung von monatlichen Stromverbrauch und den monatlichen Kosten."},
      {&kStrom, 2, 3, "Berechnungen für Strom für Monat März von Jahr 2021 bis 2022", "Differenz in € im Monat.",
       "Differenz in €zwischen Kosten für monatlichen Stromverbrauch und gezahltem Abschlag."},
      {&kGas, 3, 2, "Berechnungen für Gas monatlich im Jahr 2022.", "Werte in  € im Monat",
       "Monatliche Kosten in  € für Gasverbrauch."},
      {&kHeizoel, 3, 1, "Berechnungen für Heizöl monatlich im Jahr 2022.", "h / Monat",
       "Monatlicher Heizölverbrauch in Betriebsstunden."},
      {&kHeizoel, 1, 1, "Berechnungen für Heizöl im Monat März 2022", "h Monat",
       "Monatlicher Heizölverbrauch in Betriebstunden."},
      {&kHeizoel, 3, 6, "Berechnungen für Heizöl monatlich im Jahr 2022.", "€ per h",
       "Preisentwicklung € per h Heizöl."},
      {&kGas, 3, 8, "Berechnungen für Gas monatlich im Jahr 2022.", "Werte in €",
       "Monatliche Guthaben oder Nachzahlungen in  € für Gasverbrauch von Jahr "},
      {&kStrom, 4, 1, "Berechnungen für Strom jährlich", "kwh Jahr",
       "Jährlicher Stromverbrauch in kwh von Jahr 2021 bis 2022"},
      {&kHeizoel, 4, 3, "Berechnungen für Heizöl jährlich", "Werte in €",
       "Differenz € zwischen Kosten für jährlichen Heizölverbrauch und gezahltem Abschlag inkl. Guthaben oder "
       "Nachsczahlung von Jahr 2021 bis 2022"},
      {&kGas, 4, 2, "Berechnungen für Gas jährlich", "Werte in €",
       "Jährliche Kosten in  € für Gasverbrauch von Jahr 2021 bis 2022"},
      {&kStrom, 4, 5, "Berechnungen für Strom jährlich", "Verbrauch in kwh & Kosten in  € per Jahr.",
       "Darstellung von jährlichem Stromverbrauch und den jährlichen Kosten."},
  };
  for (const auto& f : faelle) {
    // Periods 1 and 3 look at the single year 2022, the other two at 2021 to 2022.
    Energiediagrammwahl w =
        Wahl(*f.buch, f.zeitraum, f.inhalt, f.zeitraum == 3 || f.zeitraum == 1 ? 2022 : 2021, 2022, 3, 3);
    w.monatstext = QStringLiteral("März");
    // Kept at 2021 even where jahr_von is 2022, so the 2022 in the titles of periods 1 and 3
    // cannot have come from this text.
    w.jahr_von_text = QStringLiteral("2021");
    w.jahr_bis_text = QStringLiteral("2022");
    const Diagrammbild b = Energiediagramm_berechnen(pfad(QString::fromUtf8(f.buch->datei)), w, stamm);
    SCOPED_TRACE(f.titel);
    EXPECT_EQ(b.Titel, QString::fromUtf8(f.titel));
    EXPECT_EQ(b.Achsentitel, QString::fromUtf8(f.achse));
    EXPECT_EQ(b.Fusszeile, QString::fromUtf8(f.fuss));
  }
}

TEST(Energiediagrammzahl, GroupsThousandsAndDropsTrailingZeros) {
  // The second number is the most decimals shown. 1234.5 with none becomes 1.235, so a half is
  // rounded up and not to the even 1.234. A value that rounds to nothing loses its minus sign, and
  // NAN reads as 0.
  const struct {
    double wert;
    int stellen;
    const char* text;
  } faelle[] = {{1234.5, 0, "1.235"}, {1234.5, 2, "1.234,5"}, {0.2875, 4, "0,2875"}, {12, 2, "12"},
                {-0.001, 2, "0"},     {-1500, 2, "-1.500"},   {NAN, 2, "0"}};
  for (const auto& f : faelle) EXPECT_EQ(Energiediagrammzahl(f.wert, f.stellen), QString::fromUtf8(f.text)) << f.wert;
}

}  // namespace
