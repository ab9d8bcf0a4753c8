/*
 * Checks the cost chart computed from a house's booking file: its points, labels, texts and the
 * handling of bad input. For the parameterised cases, Haus_Sonnenweg builds bookings, datei turns
 * them into record bytes, and the fixture writes them to the data folder before berechnen asks for
 * the chart by house name. The result is compared with erwartet, a second calculation over the
 * same bookings in memory. The second fixture starts without a booking file, so its tests write
 * small ones for sums worked out by hand, failures and texts. Both fixtures set up the menu texts
 * before a chart is computed.
 */
#include "records/core/kostendiagramm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <functional>
#include <vector>

#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "tests/support/data_folder.h"

namespace {

// The order of felder is fixed by the group numbers 1 to 4: group g compares felder[g - 1], so
// group 2 sums by Rubrik.
struct Buchung {
  QString felder[4];  // flat, Rubrik, Bezeichnung, payee
  QString datum;      // as stored
  double betrag;
};

// Five flats over three years: rent every quarter, heating and water, a
// Rubrik whose income and expenses cancel out, a trailing blank, another
// letter case, bookings on the bounds 15.03.2021 and 10.02.2023, and one
// booking in the middle whose date does not convert.
std::vector<Buchung> Haus_Sonnenweg() {
  const QString wohnungen[] = {QStringLiteral("EG links"), QStringLiteral("EG rechts"), QStringLiteral("OG links"),
                               QStringLiteral("OG rechts"), QStringLiteral("DG")};
  std::vector<Buchung> b;
  // The Bezeichnung is made of the Rubrik and the month, so "Heizung 3" gathers the March heating
  // bookings of all years and flats.
  const auto dazu = [&b](const QString& w, const QString& r, const QString& z, int t, int m, int j, double betrag) {
    b.push_back({{w, r, r + QStringLiteral(" ") + QString::number(m), z},
                 QString::asprintf("%02d.%02d.%04d", t, m, j),
                 betrag});
  };
  for (int j = 2021; j <= 2023; ++j)
    for (int m = 1; m <= 12; ++m)
      for (int n = 0; n < 5; ++n) {
        // The rent months are staggered by flat: "EG links" (n = 0) pays in 3, 6, 9 and 12, "EG
        // rechts" in 2, 5, 8 and 11. The amount differs by flat and year, so a booking put in the
        // wrong place changes a sum: "EG rechts" pays 450 + 25 + 10.5 = 485.5 in 2022.
        if ((m + n) % 3 == 0)
          dazu(wohnungen[n], QStringLiteral("Miete"), QStringLiteral("Mieter"), 1, m, j,
               450.0 + 25 * n + (j - 2021) * 10.5);
        // The year shifts the pattern, so the heating months differ between years. March 2021
        // gives 21 + 2 + 2021 = 2044 for "OG links", divisible by 4, which puts a booking of
        // -129.25 on the bound 15.03.2021.
        if ((m * 7 + n + j) % 4 == 0)
          dazu(wohnungen[n], QStringLiteral("Heizung"), QStringLiteral("Öl-Müller"), 15, m, j, -(120.25 + 3 * m));
        // With n from 0 to 4 the remainder 5 is not met, so May and November have no water
        // booking.
        if (m % 6 == n % 6) dazu(wohnungen[n], QStringLiteral("Wasser"), QStringLiteral("Stadtwerke"), 28, m, j, -45.5);
      }
  // Income and expense fall in the same month and cancel exactly. A chart over a list drops such
  // an entry, while a chart of a single term keeps its point with the value 0.
  dazu(QStringLiteral("DG"), QStringLiteral("Kaution"), QStringLiteral("Bank"), 10, 9, 2022, 500.0);
  dazu(QStringLiteral("DG"), QStringLiteral("Kaution"), QStringLiteral("Bank"), 20, 9, 2022, -500.0);
  // The blank after the Rubrik ends up inside the Bezeichnung, "Heizung  3" with two blanks.
  // Trimming does not remove it there, so this booking counts for the flat and the Rubrik but not
  // for "Heizung 3".
  dazu(QStringLiteral("EG links "), QStringLiteral("Heizung "), QStringLiteral("Ista"), 15, 3, 2021, -20.0);
  dazu(QStringLiteral("eg links"), QStringLiteral("heizung"), QStringLiteral("Ista"), 10, 2, 2023, -33.0);
  // This booking and the next lie one day before and one day after the date range of the cases, so
  // a bound that is too wide by a day brings "Garten 3" or "Garten 2" into the chart.
  dazu(QStringLiteral("OG links"), QStringLiteral("Garten"), QStringLiteral("Gärtner"), 14, 3, 2021, -60.0);
  dazu(QStringLiteral("OG links"), QStringLiteral("Garten"), QStringLiteral("Gärtner"), 11, 2, 2023, -70.0);
  // Booking files are in date order; the undated one sits in the middle.
  std::stable_sort(b.begin(), b.end(), [](const Buchung& x, const Buchung& y) {
    // Turns "15.03.2021" into "20210315", so that comparing the texts orders them by date.
    const QString a = x.datum.mid(6) + x.datum.mid(3, 2) + x.datum.left(2);
    const QString c = y.datum.mid(6) + y.datum.mid(3, 2) + y.datum.left(2);
    return a < c;
  });
  // Inserted after sorting, which would otherwise place it by its text. Half of the bookings
  // follow it, so a calculation that stopped at the bad date would lose them, and -999 would show
  // in a sum if it were counted.
  b.insert(b.begin() + qsizetype(b.size() / 2), Buchung{{QStringLiteral("EG links"), QStringLiteral("Heizung"),
                                                         QStringLiteral("Heizöl"), QStringLiteral("Öl-Müller")},
                                                        QStringLiteral("31.02.2022"),
                                                        -999.0});
  return b;
}

QByteArray datei(const std::vector<Buchung>& buchungen) {
  QByteArray bytes;
  for (const Buchung& b : buchungen) {
    // A new record for each booking keeps fields from carrying over. The records are then joined
    // without a separator or header.
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, b.felder[0]);
    s.setText(Objektsatz::Rubrik, b.felder[1]);
    s.setText(Objektsatz::Bezeichnung, b.felder[2]);
    s.setText(Objektsatz::Zahlungspartner, b.felder[3]);
    s.setText(Objektsatz::Datum, b.datum);
    // Termindatum gets only the blanks and dots of an empty date mask, so a chart that took its
    // dates from this field would find none.
    s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
    s.setNumber(Objektsatz::Betrag, b.betrag);
    bytes += s.bytes();
  }
  return bytes;
}

// gruppe picks the field to sum by. bereich 1 gives one point for each of eintraege, bereich 2 one
// point per month or year for begriff alone. zeitraum 1 takes the year in bis and an optional
// month name in von, 2 the years von to bis, and 3 the two dates, where von and bis still name the
// years of the points in bereich 2.
struct Fall {
  const char* name;
  qint32 gruppe;
  qint32 bereich;
  qint32 zeitraum;
  QString von, bis;
  QDate datum_von, datum_bis;
  QString begriff;
  QStringList eintraege;
  QStringList beschriftungen;  // expected labels; empty: not checked by hand
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in messages instead
// of the raw bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// The chart's rules written out plainly, one booking at a time, one point
// at a time.
std::vector<Diagrammpunkt> erwartet(const std::vector<Buchung>& haus, const Fall& f) {
  // Blanks at both ends are ignored but letter case counts: "EG links " belongs to "EG links", "eg
  // links" does not.
  const auto gehoert = [&](const Buchung& b, const QString& begriff) {
    return b.felder[f.gruppe - 1].trimmed() == begriff.trimmed();
  };
  // A date such as 31.02.2022 gives an invalid QDate, which both branches below leave out of the
  // sums.
  const auto datum = [](const Buchung& b) { return QDate::fromString(b.datum, QStringLiteral("dd.MM.yyyy")); };
  std::vector<Diagrammpunkt> punkte;
  if (f.bereich == 1) {
    // Empty unless von is an exact month name. With "Sept." the month condition therefore falls
    // away and the whole year counts.
    const QString monat = monate2(f.von);
    for (const QString& e : f.eintraege) {
      double s = 0;
      for (const Buchung& b : haus) {
        const QDate d = datum(b);
        if (!gehoert(b, e) || !d.isValid()) continue;
        bool zaehlt = false;
        if (f.zeitraum == 1) zaehlt = d.year() == f.bis.toInt() && (monat.isEmpty() || d.month() == monat.toInt());
        // Years in reverse order, 2023 to 2021, are met by no booking, so the chart over a list
        // has no points then.
        if (f.zeitraum == 2) zaehlt = d.year() >= f.von.toInt() && d.year() <= f.bis.toInt();
        if (f.zeitraum == 3) zaehlt = d >= f.datum_von && d <= f.datum_bis;
        if (zaehlt) s += b.betrag;
      }
      // Entries without bookings and entries that cancel out get no point at all.
      if (s != 0) punkte.push_back({e, s, s < 0});
    }
    return punkte;
  }
  // Unlike the list above, this adds a point even when nothing matches. Its sum is then 0 and
  // Negativ stays false.
  const auto punkt = [&](const QString& label, const std::function<bool(const QDate&)>& im_punkt) {
    double s = 0;
    for (const Buchung& b : haus)
      if (gehoert(b, f.begriff) && datum(b).isValid() && im_punkt(datum(b))) s += b.betrag;
    punkte.push_back({label, s, s < 0});
  };
  if (f.zeitraum == 1) {
    // An empty month runs from 1 to 12 and "Oktober" from 10 to 10. An unknown name such as
    // "Sept." falls back to 1 in monate1, so only January is drawn, where the chart over a list
    // takes the whole year.
    const int erster = monate1(f.von);
    const int letzter = f.von.isEmpty() ? 12 : erster;
    for (int m = erster; m <= letzter; ++m)
      punkt(Monatskuerzel_von(m), [&](const QDate& d) { return d.year() == f.bis.toInt() && d.month() == m; });
  } else {
    // Reversed years still give one point: from 2023 to 2021 the loop covers 2023 alone.
    const int bis = std::max(f.von.toInt(), f.bis.toInt());
    for (int j = f.von.toInt(); j <= bis; ++j)
      punkt(QString::number(j), [&](const QDate& d) {
        // With a date range the first and last year are only partly counted, 2021 from 15.03. on
        // and 2023 up to 10.02.
        return d.year() == j && (f.zeitraum != 3 || (d >= f.datum_von && d <= f.datum_bis));
      });
  }
  return punkte;
}

// Runs each case of kFaelle against the same house, written afresh for every test.
class CostChartTest : public DataFolderTest, public ::testing::WithParamInterface<Fall> {
 protected:
  void SetUp() override {
    // The base set-up comes first because writeFile below needs the data folder.
    DataFolderTest::SetUp();
    Menuetexte_anlegen();
    haus_ = Haus_Sonnenweg();
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), datei(haus_));
  }
  // Datumstext_von and Datumstext_bis stay empty, as the parameterised test does not look at
  // titles.
  Kostendiagramm berechnen(const Fall& f) {
    Diagrammwahl w;
    w.Gruppe = f.gruppe;
    w.Bereich = f.bereich;
    w.Zeitraum = f.zeitraum;
    w.Zeitraum_von = f.von;
    w.Zeitraum_bis = f.bis;
    w.Datum_von = f.datum_von;
    w.Datum_bis = f.datum_bis;
    w.Begriff = f.begriff;
    w.Eintraege = f.eintraege;
    w.Waehrung = QStringLiteral("€");
    return Kostendiagramm_berechnen(QStringLiteral("Haus Sonnenweg"), w);
  }
  // The bookings that were written to the file, kept so that erwartet sums the same ones.
  std::vector<Buchung> haus_;
};

const QStringList kWohnungen = {QStringLiteral("DG"), QStringLiteral("EG links"), QStringLiteral("EG rechts"),
                                QStringLiteral("OG links"), QStringLiteral("OG rechts")};
// No booking has the Rubrik "Strom", so it must not appear in a chart over this list, and as a
// single term it gives zero points for each year.
const QStringList kRubriken = {QStringLiteral("Garten"), QStringLiteral("Heizung"), QStringLiteral("Kaution"),
                               QStringLiteral("Miete"),  QStringLiteral("Wasser"),  QStringLiteral("Strom")};
const QStringList kMonate = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"),
                             QStringLiteral("Apr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                             QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                             QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};

// The order of eintraege is the order of the expected points, not that of the sums.
// "HausJahreVerkehrt" has entries but no expected labels, so only erwartet checks that it yields
// no points. "HausLeereListe" has no entries and must give neither points nor texts.
const Fall kFaelle[] = {
    {"HausJahr", 1, 1, 1, {}, QStringLiteral("2021"), {}, {}, {}, kWohnungen, kWohnungen},
    {"HausSeptember",
     2,
     1,
     1,
     QStringLiteral("September"),
     QStringLiteral("2022"),
     {},
     {},
     {},
     kRubriken,
     // Kaution cancels out, Garten and Strom have none in September.
     {QStringLiteral("Heizung"), QStringLiteral("Miete"), QStringLiteral("Wasser")}},
    {"HausKeinMonatsname",
     1,
     1,
     1,
     QStringLiteral("Sept."),
     QStringLiteral("2023"),
     {},
     {},
     {},
     kWohnungen,
     kWohnungen},
    {"HausJahre",
     4,
     1,
     2,
     QStringLiteral("2022"),
     QStringLiteral("2023"),
     {},
     {},
     {},
     {QStringLiteral("Mieter"), QStringLiteral("Öl-Müller"), QStringLiteral("Ista"), QStringLiteral("Niemand")},
     {QStringLiteral("Mieter"), QStringLiteral("Öl-Müller"), QStringLiteral("Ista")}},
    {"HausJahreVerkehrt", 2, 1, 2, QStringLiteral("2023"), QStringLiteral("2021"), {}, {}, {}, kRubriken, {}},
    {"HausDaten",
     3,
     1,
     3,
     QStringLiteral("2021"),
     QStringLiteral("2023"),
     QDate(2021, 3, 15),
     QDate(2023, 2, 10),
     {},
     {QStringLiteral("Heizung 3"), QStringLiteral("Garten 3"), QStringLiteral("Garten 2"), QStringLiteral("Miete 1")},
     // Both Garten bookings lie a day outside the range.
     {QStringLiteral("Heizung 3"), QStringLiteral("Miete 1")}},
    {"HausLeereListe", 1, 1, 1, {}, QStringLiteral("2022"), {}, {}, {}, {}, {}},
    {"EinzelnZwoelfMonate", 2, 2, 1, {}, QStringLiteral("2022"), {}, {}, QStringLiteral("Heizung"), {}, kMonate},
    {"EinzelnOktober",
     1,
     2,
     1,
     QStringLiteral("Oktober"),
     QStringLiteral("2021"),
     {},
     {},
     QStringLiteral("DG"),
     {},
     {QStringLiteral("Okt")}},
    {"EinzelnKeinMonatsname",
     1,
     2,
     1,
     QStringLiteral("Sept."),
     QStringLiteral("2021"),
     {},
     {},
     QStringLiteral("DG"),
     {},
     {QStringLiteral("Jan")}},
    {"EinzelnJahre",
     2,
     2,
     2,
     QStringLiteral("2021"),
     QStringLiteral("2023"),
     {},
     {},
     QStringLiteral(" Miete "),
     {},
     {QStringLiteral("2021"), QStringLiteral("2022"), QStringLiteral("2023")}},
    {"EinzelnJahreVerkehrt",
     4,
     2,
     2,
     QStringLiteral("2023"),
     QStringLiteral("2021"),
     {},
     {},
     QStringLiteral("Ista"),
     {},
     {QStringLiteral("2023")}},
    {"EinzelnDaten",
     1,
     2,
     3,
     QStringLiteral("2021"),
     QStringLiteral("2023"),
     QDate(2021, 3, 15),
     QDate(2023, 2, 10),
     QStringLiteral("EG links"),
     {},
     {QStringLiteral("2021"), QStringLiteral("2022"), QStringLiteral("2023")}},
    {"EinzelnOhneBuchung",
     2,
     2,
     2,
     QStringLiteral("2021"),
     QStringLiteral("2022"),
     {},
     {},
     QStringLiteral("Strom"),
     {},
     {QStringLiteral("2021"), QStringLiteral("2022")}},
};

TEST_P(CostChartTest, SumsAndLabelsOfEveryScopeGroupAndPeriod) {
  const Fall& f = GetParam();
  const Kostendiagramm k = berechnen(f);
  ASSERT_TRUE(k.Jahr_gueltig);
  EXPECT_TRUE(k.vorhanden);
  const std::vector<Diagrammpunkt> soll = erwartet(haus_, f);
  // Has to stop the test on a difference, since the loop below uses the same index for both lists.
  ASSERT_EQ(k.Bild.Punkte.size(), soll.size());
  for (size_t i = 0; i < soll.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(k.Bild.Punkte[i].Beschriftung, soll[i].Beschriftung);
    // The tolerance allows for rounding when the amounts are added in another order.
    EXPECT_NEAR(k.Bild.Punkte[i].Wert, soll[i].Wert, 1e-9);
    EXPECT_EQ(k.Bild.Punkte[i].Negativ, soll[i].Negativ);
  }
  QStringList labels;
  for (const Diagrammpunkt& p : k.Bild.Punkte) labels << p.Beschriftung;
  // Labels given by hand guard against a mistake shared by erwartet and the chart. An empty label
  // list is still compared when there are no entries, where it means that no point is expected.
  if (!f.beschriftungen.isEmpty() || f.eintraege.isEmpty()) {
    EXPECT_EQ(labels, f.beschriftungen);
  }
  EXPECT_EQ(k.Bild.Form, f.bereich == 1 ? Diagrammform::Balken_waagrecht : Diagrammform::Balken_senkrecht);
  // Texts depend on what was asked for, not on the points: reversed years over a filled list give
  // no points but still have texts.
  EXPECT_EQ(k.Bild.Texte, f.bereich == 2 || !f.eintraege.isEmpty());
  EXPECT_EQ(k.Bild.Einheit, QStringLiteral("€"));
}

// The case name becomes part of the test name, so it must be unique within kFaelle and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fixture, CostChartTest, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

class CostChartFileTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Menuetexte_anlegen();
  }
  // Fills only what all choices share. The test itself adds the term or the entries and, for
  // zeitraum 3, the dates.
  static Diagrammwahl wahl(qint32 gruppe, qint32 bereich, qint32 zeitraum, const QString& von, const QString& bis) {
    Diagrammwahl w;
    w.Gruppe = gruppe;
    w.Bereich = bereich;
    w.Zeitraum = zeitraum;
    w.Zeitraum_von = von;
    w.Zeitraum_bis = bis;
    return w;
  }
};

// The sums worked out by hand over a few bookings: bounds count, a
// trailing blank matches, another letter case does not, a date that does
// not convert is left out and counted while the bookings after it count.
TEST_F(CostChartFileTest, HandWorkedSums) {
  // 2021 gives 500 - 120.5 = 379.5. The "eg" booking is another flat, -7 has no usable date, and
  // 9999 lies one day after the range.
  writeFile(QStringLiteral("Haus.kvd"), datei({{{"EG", "Miete", "", ""}, "15.03.2021", 500.0},
                                               {{"EG ", "Heizung", "", ""}, "16.03.2021", -120.5},
                                               {{"eg", "Miete", "", ""}, "17.03.2021", 1000.0},
                                               {{"EG", "Wasser", "", ""}, "kein Datum", -7.0},
                                               {{"EG", "Wasser", "", ""}, "10.02.2023", -45.25},
                                               {{"EG", "Miete", "", ""}, "11.02.2023", 9999.0}}));
  Diagrammwahl w = wahl(1, 2, 3, QStringLiteral("2021"), QStringLiteral("2023"));
  w.Begriff = QStringLiteral("EG");
  w.Datum_von = QDate(2021, 3, 15);
  w.Datum_bis = QDate(2023, 2, 10);
  const Kostendiagramm k = Kostendiagramm_berechnen(QStringLiteral("Haus"), w);
  // One point for each year from 2021 to 2023, although 2022 has no booking.
  ASSERT_EQ(k.Bild.Punkte.size(), 3u);
  // Halves and quarters are exact in binary, so no tolerance is needed here.
  EXPECT_DOUBLE_EQ(k.Bild.Punkte[0].Wert, 379.5);
  EXPECT_FALSE(k.Bild.Punkte[1].Negativ);  // a zero year is drawn positive
  EXPECT_DOUBLE_EQ(k.Bild.Punkte[1].Wert, 0.0);
  EXPECT_DOUBLE_EQ(k.Bild.Punkte[2].Wert, -45.25);
  EXPECT_TRUE(k.Bild.Punkte[2].Negativ);
  EXPECT_EQ(k.uebergangen, 1);
  // One omitted booking takes the singular sentence.
  EXPECT_EQ(Diagrammluecken_Text(k, QStringLiteral("Haus")),
            QStringLiteral("Die gefundenen Daten sind nicht vollständig.\n"
                           "Eine Buchung wurde übergangen, weil ihr Datum kein gültiges Datum ist."));
}

TEST_F(CostChartFileTest, MissingFileAndBadYearGiveNoPointsAndNoTexts) {
  // Nothing has been written yet, so the house has no file. The choice itself is valid and names
  // an entry, which shows that the absent file alone turns the texts off.
  Diagrammwahl w = wahl(1, 1, 1, {}, QStringLiteral("2022"));
  w.Eintraege = {QStringLiteral("EG")};
  Kostendiagramm k = Kostendiagramm_berechnen(QStringLiteral("Haus"), w);
  EXPECT_FALSE(k.vorhanden);
  EXPECT_TRUE(k.Bild.Punkte.empty());
  EXPECT_FALSE(k.Bild.Texte);

  // The file exists from here on, so the empty result below can only come from the year text. That
  // text is handed back in Jahr_ungueltig.
  writeFile(QStringLiteral("Haus.kvd"), datei({{{"EG", "Miete", "", ""}, "15.03.2021", 500.0}}));
  w = wahl(1, 2, 2, QStringLiteral("20x1"), QStringLiteral("2022"));
  w.Begriff = QStringLiteral("EG");
  k = Kostendiagramm_berechnen(QStringLiteral("Haus"), w);
  EXPECT_FALSE(k.Jahr_gueltig);
  EXPECT_EQ(k.Jahr_ungueltig, QStringLiteral("20x1"));
  EXPECT_TRUE(k.Bild.Punkte.empty());
}

TEST_F(CostChartFileTest, TitleFootAndAxisTexts) {
  writeFile(QStringLiteral("Haus.kvd"), datei({{{"EG", "Miete", "", ""}, "15.03.2021", 500.0}}));
  // The expected texts are UTF-16 literals and von is read as UTF-8, so the umlauts arrive as
  // single characters on both sides.
  struct Text {
    qint32 gruppe, bereich, zeitraum;
    const char* von;
    const char* bis;
    const char16_t* titel;
    const char16_t* fuss;
    const char16_t* achse;
  };
  // The title follows the period, while foot line and axis follow group and scope. With a single
  // term the axis reads "Summen" for every group, and a month name in von also changes the foot
  // line.
  const Text texte[] = {
      {1, 1, 1, "", "2021", u"Berechnung von Jahr 2021 für Objekt Haus", u"Gesamtkosten je Wohnung und Zeitraum",
       u"Wohnung"},
      {2, 1, 1, "März", "2021", u"Berechnung von Monat März im Jahr 2021 für Objekt Haus",
       u"Gesamtkosten für Rubriken für Objekt Haus", u"Rubriken"},
      {3, 1, 2, "2020", "2021", u"Berechnung von Jahr 2020 bis Jahr 2021 für Objekt Haus",
       u"Gesamtkosten pro Wohnung für Bezeichnung", u"Bezeichnung"},
      {4, 1, 3, "2021", "2021", u"Berechnung vom 01.01.2021 bis zum31.12.2021 für Objekt Haus",
       u"Gesamtkosten >Gezahlt an< für Objekt Haus im oben genannten Zeitraum", u"Gezahlt an"},
      {1, 2, 1, "März", "2021", u"Berechnung von Monat März im Jahr 2021 für Objekt Haus",
       u"Gesamtkosten für Monat März für Wohnung > EG < aus Objekt Haus", u"Summen"},
      {2, 2, 1, "März", "2021", u"Berechnung von Monat März im Jahr 2021 für Objekt Haus",
       u"Gesamtkosten Monat März für Rubrik > EG < für Objekt Haus", u"Summen"},
      {3, 2, 1, "", "2021", u"Berechnung von Jahr 2021 für Objekt Haus",
       u"Gesamtkosten je Monat für Bezeichnung > EG < aus Objekt Haus", u"Summen"},
      {4, 2, 2, "2020", "2021", u"Berechnung von Jahr 2020 bis Jahr 2021 für Objekt Haus",
       u"Gesamtkosten für Gezahlt an > EG < im oben genannten Zeitraum aus Objekt Haus", u"Summen"},
  };
  for (const Text& t : texte) {
    SCOPED_TRACE(std::to_string(t.gruppe) + "/" + std::to_string(t.bereich) + "/" + std::to_string(t.zeitraum));
    Diagrammwahl w = wahl(t.gruppe, t.bereich, t.zeitraum, QString::fromUtf8(t.von), QString::fromUtf8(t.bis));
    // Term, entries and dates are set for every case, so one loop serves both scopes and all three
    // periods.
    w.Begriff = QStringLiteral("EG");
    w.Eintraege = {QStringLiteral("EG")};
    w.Datumstext_von = QStringLiteral("01.01.2021");
    w.Datumstext_bis = QStringLiteral("31.12.2021");
    w.Datum_von = QDate(2021, 1, 1);
    w.Datum_bis = QDate(2021, 12, 31);
    const Kostendiagramm k = Kostendiagramm_berechnen(QStringLiteral("Haus"), w);
    EXPECT_TRUE(k.Bild.Texte);
    EXPECT_EQ(k.Bild.Titel, QString::fromUtf16(t.titel));
    EXPECT_EQ(k.Bild.Fusszeile, QString::fromUtf16(t.fuss));
    EXPECT_EQ(k.Bild.Achsentitel, QString::fromUtf16(t.achse));
  }
  // Another caption than "Rubrik" stands unchanged.
  Beschriftungen.setSlot(2, u"Kostenart");
  // The caption is changed only after the loop, whose second case still expects "Rubriken" for
  // this group.
  Diagrammwahl w = wahl(2, 1, 1, {}, QStringLiteral("2021"));
  w.Eintraege = {QStringLiteral("Miete")};
  const Kostendiagramm k = Kostendiagramm_berechnen(QStringLiteral("Haus"), w);
  EXPECT_EQ(k.Bild.Achsentitel, QStringLiteral("Kostenart"));
  EXPECT_EQ(k.Bild.Fusszeile, QStringLiteral("Gesamtkosten für Kostenart für Objekt Haus"));
}

TEST(CostChartNames, MonthsAndValueTexts) {
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(monate1(Monatsname(m)), m);
    EXPECT_EQ(monate2(Monatsname(m)), QString::asprintf("%02d", m));
  }
  // Only the exact name counts: neither lower case nor a trailing blank is accepted. monate1 then
  // answers 1 and monate2 an empty text.
  for (const QString& kein : {QString(), QStringLiteral("januar"), QStringLiteral("Mai ")}) {
    EXPECT_EQ(monate1(kein), 1);
    EXPECT_EQ(monate2(kein), QString());
  }
  EXPECT_EQ(Monatskuerzel_von(3), QStringLiteral("Mär"));
  EXPECT_EQ(Monatskuerzel_von(12), QStringLiteral("Dez"));
  EXPECT_EQ(Monatskuerzel_von(13), QString());

  // Values are rounded to at most stellen decimals, then trailing zeros go, but one decimal stays:
  // 1234.0 becomes "1234,0". A value that rounds to zero loses its sign, so -0.001 reads "0,0",
  // and thousands are not separated.
  const struct {
    double wert;
    int stellen;
    const char* text;
  } zahlen[] = {{1234.5, 2, "1234,5"}, {1234.0, 2, "1234,0"},    {-45.257, 2, "-45,26"},         {0.0, 2, "0,0"},
                {-0.001, 2, "0,0"},    {12.34567, 4, "12,3457"}, {-1000000.25, 4, "-1000000,25"}};
  for (const auto& z : zahlen) EXPECT_EQ(Diagrammzahl(z.wert, z.stellen), QString::fromUtf8(z.text)) << z.wert;
}

}  // namespace
