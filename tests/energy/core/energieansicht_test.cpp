/*
 * Checks the yearly energy overview against figures computed separately from the same fixture
 * books. Each test writes a book into the temporary data folder, has the overview calculated from
 * it and compares rows, sums, cell texts or titles. The expected values come from a plain loop
 * over the fixture's months, so a mistake in the calculation is not repeated in the expectation.
 * The edge cases cover missing years, an empty book, a price of zero, damaged years and an absent
 * file.
 */
#include "energy/core/energieansicht.h"

#include <gtest/gtest.h>

#include "tests/support/data_folder.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

// The year rows worked out on their own from the fixture, VAT `p`.
Energiejahr Jahr_erwartet(const QList<Monat>& buch, qint32 jahr, double p, bool gas) {
  Energiejahr j;
  j.jahr = jahr;
  double vorher = 0;
  for (const Monat& m : buch) {
    // A start reading replaces the previous one, and -1 means there is none. With 200 before, a
    // start of 0 and a reading of 50, the use is 50 and not -150.
    if (m.anfang != -1) vorher = m.anfang;
    if (m.jahr == jahr && m.stand > 0) {
      const double v = (m.stand - vorher) * (gas ? m.gasfaktor : 1);
      ++j.monate;
      j.verbrauch += v;
      // The base price is added once per counted month: 100 units at 0.3 plus 10 give 40 before
      // VAT.
      j.kosten += v * m.preis + m.grundpreis;
      j.abschlag += m.abschlag;
      j.guthaben += m.guthaben * (1 + p / 100);
    }
    // Set for records of other years and for skipped ones too, so the first month of a year is
    // measured from the last reading before it.
    vorher = m.stand;
  }
  // VAT on costs and payments is applied once to the totals; the credits already received theirs
  // in the loop.
  j.kosten *= 1 + p / 100;
  j.abschlag *= 1 + p / 100;
  j.differenz = j.abschlag - j.kosten + j.guthaben;
  // Payments of 50 against costs of 40 give 20 percent. Without payments the division is
  // impossible and the value is fixed at -100.
  j.prozent = j.abschlag == 0 ? -100 : j.differenz / j.abschlag * 100;
  return j;
}

void Gleich(const Energiejahr& a, const Energiejahr& b) {
  EXPECT_EQ(a.jahr, b.jahr);
  // Counts and years must match exactly; the amounts get a tolerance because the order of
  // floating-point operations may differ.
  EXPECT_EQ(a.monate, b.monate);
  EXPECT_NEAR(a.verbrauch, b.verbrauch, 1e-8);
  EXPECT_NEAR(a.kosten, b.kosten, 1e-8);
  EXPECT_NEAR(a.abschlag, b.abschlag, 1e-8);
  EXPECT_NEAR(a.guthaben, b.guthaben, 1e-8);
  EXPECT_NEAR(a.differenz, b.differenz, 1e-8);
  EXPECT_NEAR(a.prozent, b.prozent, 1e-8);
}

class EnergieansichtTest : public DataFolderTest {
 protected:
  EnergieStammsatz stamm() {
    EnergieStammsatz s;
    s.assign(Stammbytes());
    return s;
  }
};

TEST_F(EnergieansichtTest, EveryYearOfTheBookGetsItsRowAndTheSums) {
  // The electricity book's stray gas record counts as the view has no kind test.
  QList<Monat> strom = Strom();
  writeFile(u"a.Seg"_s, Buchbytes(strom));
  writeFile(u"a.Geg"_s, Buchbytes(Gas()));
  // p is the VAT rate in percent and has to agree with the master record that stamm() supplies;
  // jahre lists the rows expected, in order.
  const struct {
    const char* datei;
    const char* art;
    QList<Monat> buch;
    double p;
    QList<qint32> jahre;
  } faelle[] = {{"a.Seg", "Strom", strom, 19, {2021, 2022}}, {"a.Geg", "Gas", Gas(), 7, {2022}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    const Energieansicht a =
        Energieansicht_berechnen(path(QString::fromLatin1(f.datei)), QString::fromUtf8(f.art), stamm());
    ASSERT_TRUE(a.vorhanden);
    // A wrong number of rows must end the test here, because the loop below indexes both lists.
    ASSERT_EQ(a.jahre.size(), f.jahre.size());
    Energiejahr summe;
    for (qsizetype i = 0; i < f.jahre.size(); ++i) {
      const Energiejahr e = Jahr_erwartet(f.buch, f.jahre[i], f.p, QByteArray(f.art) == "Gas");
      Gleich(a.jahre[i], e);
      summe.monate += e.monate;
      summe.verbrauch += e.verbrauch;
      summe.kosten += e.kosten;
      summe.abschlag += e.abschlag;
      summe.guthaben += e.guthaben;
    }
    ASSERT_TRUE(a.summen);
    EXPECT_EQ(a.summen->monate, summe.monate);
    EXPECT_NEAR(a.summen->kosten, summe.kosten, 1e-8);
    // The difference of the sum row must follow from the summed payments, costs and credits.
    EXPECT_NEAR(a.summen->differenz, summe.abschlag - summe.kosten + summe.guthaben, 1e-8);
    // The row index just past the last year addresses the sum row.
    EXPECT_EQ(Energieansicht_zelle(a, int(a.jahre.size()), 0, u"€"_s), u"Summen"_s);
  }
}

TEST_F(EnergieansichtTest, GapYearsEmptyBooksLastPriceZeroAndDamagedYears) {
  // Builds a month without a start reading, with a payment of 50 and a base price of 10.
  const auto monat = [](qint32 j, int m, double stand, double preis) {
    return Monat{j, m, u"Strom"_s, stand, -1, preis, 50, 10, 0, 0};
  };
  // 2019 and 2021 only: 2020 shows zeros and -100.
  writeFile(u"luecke.Seg"_s, Buchbytes({monat(2019, 1, 100, 0.3), monat(2021, 1, 200, 0.3)}));
  Energieansicht a = Energieansicht_berechnen(path(u"luecke.Seg"_s), u"Strom"_s, stamm());
  ASSERT_EQ(a.jahre.size(), 3);
  EXPECT_EQ(a.jahre[1].jahr, 2020);
  EXPECT_EQ(a.jahre[1].monate, 0);
  EXPECT_EQ(a.jahre[1].prozent, -100);
  EXPECT_EQ(Energieansicht_zelle(a, 1, 7, u"€"_s), u" -100,00 %"_s);

  // The last month with price 0 keeps the sums of every year.
  writeFile(u"preis0.Seg"_s, Buchbytes({monat(2021, 1, 100, 0.3), monat(2021, 2, 200, 0.0)}));
  a = Energieansicht_berechnen(path(u"preis0.Seg"_s), u"Strom"_s, stamm());
  ASSERT_TRUE(a.summen);
  // Both months count, the one with price 0 included.
  EXPECT_EQ(a.summen->monate, 2);

  // An empty book: the one row of year 0, no sums.
  writeFile(u"leer.Seg"_s, {});
  a = Energieansicht_berechnen(path(u"leer.Seg"_s), u"Strom"_s, stamm());
  ASSERT_EQ(a.jahre.size(), 1);
  EXPECT_EQ(a.jahre[0].jahr, 0);
  EXPECT_FALSE(a.summen);

  // A damaged year widens no range: two rows, not thousands.
  for (const qint32 kaputt : {0, 99999, std::numeric_limits<qint32>::max(), std::numeric_limits<qint32>::min()}) {
    SCOPED_TRACE(kaputt);
    writeFile(u"kaputt.Seg"_s,
              Buchbytes({monat(2020, 1, 100, 0.3), monat(kaputt, 2, 150, 0.3), monat(2021, 3, 200, 0.3)}));
    a = Energieansicht_berechnen(path(u"kaputt.Seg"_s), u"Strom"_s, stamm());
    ASSERT_EQ(a.jahre.size(), 2);
    // 200 - 150 = 50; skipping the damaged record would give 100.
    EXPECT_EQ(a.jahre[1].verbrauch, 50.0);  // measured from the damaged record's reading
  }

  // A year whose difference is exactly 0 shows 0 %.
  writeFile(u"null.Seg"_s, Buchbytes({Monat{2022, 1, u"Strom"_s, 100, 0, 0.4, 50, 10, 0, 0}}));
  // 100 units at 0.4 plus the base price of 10 cost 50, exactly the payment. VAT scales both sides
  // alike, so the rate in the default master record does not matter.
  a = Energieansicht_berechnen(path(u"null.Seg"_s), u"Strom"_s, EnergieStammsatz::Vorgabe());
  EXPECT_EQ(a.jahre[0].prozent, 0);

  // An absent file is reported through vorhanden, whereas the empty book above still yields a row.
  EXPECT_FALSE(Energieansicht_berechnen(path(u"fehlt.Seg"_s), u"Strom"_s, stamm()).vorhanden);
}

TEST_F(EnergieansichtTest, TitlesAndUnitsFollowTheKind) {
  writeFile(u"a.Heg"_s, Buchbytes(Heizoel()));
  const Energieansicht a = Energieansicht_berechnen(path(u"a.Heg"_s), u"Heizöl"_s, stamm());
  EXPECT_EQ(a.einheit, u"h"_s);
  EXPECT_TRUE(Energieansicht_zelle(a, 0, 2, u"€"_s).endsWith(u" h"_s));
  // The second argument selects the title line, the third the column.
  EXPECT_EQ(Energieansicht_titel(a, 0, 0), u"Jahr"_s);
  EXPECT_EQ(Energieansicht_titel(a, 0, 3), u"Heizöl"_s);
  EXPECT_EQ(Energieansicht_titel(a, 1, 5), u"Nachzahlung"_s);
  EXPECT_EQ(Energieansicht_titel(a, 1, 7), u"% Differenz"_s);
}

}  // namespace
