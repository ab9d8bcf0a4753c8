/*
 * Prints the evaluation report into PDF files and checks the text and the word positions read back
 * from them. wahl() builds a selection, drucken() passes it on through the global
 * Auswertungsbericht and runs the calculation for one flat or all flats, and zeilen() turns the
 * page texts back into numbered rows with amount and running total. Expected rows come from record
 * numbers in kHaus or from bookings a test writes itself. Selection, captions, print settings and
 * booking file are shared state, so a test has to set them before the window draws.
 */
#include "printing/widgets/bericht_auswertung.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <vector>

#include "platform/core/numbers.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "tests/support/auswertung_haus.h"
#include "tests/support/bericht_test.h"

namespace {

using namespace auswertung_haus;

class EvaluationReportTest : public BerichtTest {
 protected:
  // Base setup runs first, then texts and options are created, and only then are the object and
  // flat named. "Haus" has to match the name of the booking file written here, and "EG" is the
  // flat that the single-flat reports pick.
  void SetUp() override {
    BerichtTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    writeFile(QStringLiteral("Haus.kvd"), datei(kHaus));
    // The callback counts its calls in the fixture, which lets a test assert that the data view
    // was requested exactly once.
    Hauptfenster_Dienste_setzen({.Datenbild_zeigen = [this] { ++datenbild_; }});
  }

  // Draws the report of `w` into a window of its own and writes it as PDF.
  QStringList drucken(const Auswertungswahl& w, TForm14& fenster) {
    // The calculation methods take no argument and get their selection from this global, so it
    // must be set before either of them is called.
    Auswertungsbericht = w;
    // Area 1 covers all flats; any other value takes the path for the active flat.
    if (w.Wohnungsbereich == 1)
      fenster.zeitraum_alle_wohnung_berechnen();
    else
      fenster.zeitraum_aktuelle_wohnung_berechnen();
    // Without a drawn report there is nothing to export, so the caller gets an empty list. A test
    // that expects pages therefore checks the page count before it indexes.
    if (!fenster.Anzeigen) return {};
    return Seitentexte(pdf(fenster));
  }

  int datenbild_ = 0;
};

// Odd values of art select by period alone, the even value after each adds the criterion: 1 and 2
// month with year, 3 and 4 year, 5 and 6 date range. 7 takes one month within a range. Arguments
// that a kind does not use are passed as 0 or an invalid date.
Auswertungswahl wahl(qint32 bereich, qint32 art, qint32 monat, qint32 jahr, QDate von = {}, QDate bis = {},
                     const char16_t* kriterium = u"", qint32 feld = 0) {
  Auswertungswahl w;
  w.Wohnungsbereich = bereich;
  w.Berechnungsart = art;
  w.Auswahlmonat = monat;
  w.Auswahlmonatsname = Monatsname(monat);
  w.Berechnungsjahr = jahr;
  w.Datum_von = von;
  w.Datum_bis = bis;
  // The texts are set only for valid dates; otherwise the field keeps its default instead of being
  // assigned the empty text an invalid date would give.
  if (von.isValid()) w.Von_Text = von.toString(QStringLiteral("dd.MM.yyyy"));
  if (bis.isValid()) w.Bis_Text = bis.toString(QStringLiteral("dd.MM.yyyy"));
  w.Kriterium = QString::fromUtf16(kriterium);
  w.Kriterienfeld = feld;
  return w;
}

// The printed rows: number, the amount and the running total of each row,
// in the order of the pages.
struct Zeile {
  int nummer;
  QString betrag, gesamt;
};
std::vector<Zeile> zeilen(const QStringList& seiten) {
  // MultilineOption lets ^ and $ match at each line of a page. A row needs a leading number and,
  // at its end, two amounts with two decimals and a euro sign, so headings and the period line
  // drop out. The lazy middle part skips the texts and the date, which has no comma, and stops
  // before a minus sign, so the sign stays in the captured amount.
  static const QRegularExpression muster(
      QStringLiteral("^\\s*(\\d+)\\s.*?(-?[\\d.]+,\\d\\d) €\\s+(-?[\\d.]+,\\d\\d) €\\s*$"),
      QRegularExpression::MultilineOption);
  std::vector<Zeile> out;
  for (const QString& s : seiten)
    for (auto it = muster.globalMatch(s); it.hasNext();) {
      const auto m = it.next();
      out.push_back({m.captured(1).toInt(), m.captured(2), m.captured(3)});
    }
  return out;
}

TEST_F(EvaluationReportTest, RowsAndRunningTotalsOnPaperAreThoseOfTheFixture) {
  const QDate d2022(2022, 1, 1), e2022(2022, 12, 31);
  const struct {
    const char* name;
    Auswertungswahl w;
    // The numbers count from 1 and stand in the order in which the rows must be printed.
    std::vector<int> buchungen;  // record numbers in kHaus, worked out by hand
    const char* zeitraum;        // the period line
  } faelle[] = {
      {"flat, year", wahl(0, 3, 0, 2023), {6, 8, 12}, "Berechnen für Jahr 2023"},
      {"flat, year, Rubrik exact in case and blank",
       wahl(0, 4, 0, 2023, {}, {}, u"Heizung"),
       {8},
       "Berechnen für Jahr 2023 Rubrik > Heizung"},
      {"all, month and year, undated left out",
       wahl(1, 1, 3, 2023),
       {8, 10, 11},
       "Berechnen für Monat März und Jahr 2023"},
      {"all, month with Rubrik names the month",
       wahl(1, 2, 3, 2022, {}, {}, u"heizung"),
       {3},
       "Berechnen für Monat März und Jahr 2022 Rubrik > heizung"},
      {"all, range with both bounds",
       wahl(1, 5, 0, 0, d2022, e2022),
       {1, 2, 3, 4, 5},
       "Berechnen vom 01.01.2022 bis 31.12.2022"},
      {"all, range and payee",
       wahl(1, 6, 0, 0, d2022, QDate(2024, 12, 31), u"Öl-Müller", 2),
       {2, 7, 8, 15},
       "Berechnen von Rubrik Öl-Müller vom 01.01.2022 bis 31.12.2024"},
      {"flat, no field chosen compares the Rubrik",
       wahl(0, 4, 0, 2023, {}, {}, u"Heizung", -1),
       {8},
       "Berechnen für Jahr 2023 Rubrik > Heizung"},
      {"all, month within a range",
       wahl(1, 7, 1, 0, d2022, QDate(2023, 12, 31)),
       {1, 2, 6},
       "Berechnen für Monat Januar vom 01.01.2022 bis 31.12.2023"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Messages pile up in the shared answerer, and the count at the end of the loop must cover
    // this case alone.
    answerer_.shown.clear();
    TForm14 fenster;
    const QStringList seiten = drucken(f.w, fenster);
    ASSERT_TRUE(fenster.Anzeigen);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(f.zeitraum))) << seiten[0].toStdString();

    const std::vector<Zeile> gedruckt = zeilen(seiten);
    // Has to be an ASSERT, because the loop below uses the index of a printed row to look up
    // f.buchungen.
    ASSERT_EQ(gedruckt.size(), f.buchungen.size()) << seiten[0].toStdString();
    double summe = 0;
    for (size_t i = 0; i < gedruckt.size(); ++i) {
      SCOPED_TRACE(i);
      // Record numbers start at 1, the vector at 0: record 6 is kHaus[5].
      const Buchung& b = kHaus[size_t(f.buchungen[i] - 1)];
      summe += b.betrag;
      // The printed number counts the rows of the report and is not the record number: records 6,
      // 8 and 12 are printed as 1, 2 and 3.
      EXPECT_EQ(gedruckt[i].nummer, int(i + 1));
      EXPECT_EQ(gedruckt[i].betrag, numbers::grouped(b.betrag));
      // The total is summed from the unrounded amounts and formatted only for the comparison.
      EXPECT_EQ(gedruckt[i].gesamt, numbers::grouped(summe));
    }
    // The undated booking is named once where it would have counted.
    const bool ohne_datum =
        f.w.Wohnungsbereich == 1 && f.w.Berechnungsart % 2 == 1 && (f.w.Berechnungsart != 1 || f.w.Auswahlmonat == 3);
    // An all-flats range (1, 5) expects one message, the same range with a payee (1, 6) none. For
    // kind 1 the month must be 3, and reports on a single flat expect no message at all.
    EXPECT_EQ(answerer_.shown.size(), ohne_datum ? 1 : 0);
  }
}

// Both reports use the same dates, so the difference in rows comes from the flat alone.
TEST_F(EvaluationReportTest, OnlyTheActiveFlatInItsReportEveryFlatInTheOther) {
  TForm14 eine, alle;
  const QStringList e = drucken(wahl(0, 5, 0, 0, QDate(2022, 1, 1), QDate(2024, 12, 31)), eine);
  const QStringList a = drucken(wahl(1, 5, 0, 0, QDate(2022, 1, 1), QDate(2024, 12, 31)), alle);
  ASSERT_EQ(e.size(), 1);
  ASSERT_EQ(a.size(), 1);
  // EG: 1, 3, 5, 6, 8, 12, 14, 16; every flat: all but the undated one.
  EXPECT_EQ(zeilen(e).size(), 8u);
  EXPECT_EQ(zeilen(a).size(), 15u);
  EXPECT_FALSE(e[0].contains(QStringLiteral("OG ")));
  EXPECT_TRUE(a[0].contains(QStringLiteral("OG ")));
  // The label is padded up to its colon, so the pattern accepts any run of blanks there.
  EXPECT_TRUE(e[0].contains(QRegularExpression(QStringLiteral("Wohnung\\s+: EG"))));
  EXPECT_TRUE(e[0].contains(QRegularExpression(QStringLiteral("Objektname\\s+: Haus"))));
  EXPECT_TRUE(a[0].contains(QStringLiteral("Alle Wohnungen berechnen")));
  EXPECT_FALSE(e[0].contains(QStringLiteral("Alle Wohnungen berechnen")));
  EXPECT_TRUE(
      a[0].contains(QRegularExpression(QStringLiteral("Nr.\\s+Wohnung\\s+Rubrik\\s+Bezeichnung\\s+Gekauft "
                                                      "am\\s+Betrag\\s+Gesamt"))));
  // One term for each of the eight rows, in print order; the last running total must come to
  // 1154.60.
  EXPECT_EQ(zeilen(e).back().gesamt, numbers::grouped(500 - 89.9 - 45.5 + 500 - 310 - 20 + 520 + 100));
}

// The table checks the title function directly, including a term it has no plural for. One printed
// report then shows that page title and column heading both take the term from caption slot 1.
TEST_F(EvaluationReportTest, TheAllFlatsTitleFollowsTheUnitTerm) {
  const struct {
    const char* einheit;
    const char* titel;  // empty: no title line
  } faelle[] = {{"Wohnung", "Alle Wohnungen berechnen"},
                {"Kostenstelle", "Alle Kostenstellen berechnen"},
                {"Konto", "Alle Konten berechnen"},
                {"Raum", ""}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einheit);
    EXPECT_EQ(Alle_Wohnungen_Titel(QString::fromUtf8(f.einheit)), QString::fromUtf8(f.titel));
  }
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  TForm14 fenster;
  const QStringList s = drucken(wahl(1, 3, 0, 2024), fenster);
  ASSERT_EQ(s.size(), 1);
  EXPECT_TRUE(s[0].contains(QStringLiteral("Alle Konten berechnen")));
  EXPECT_TRUE(s[0].contains(QRegularExpression(QStringLiteral("Nr.\\s+Konto\\s+Rubrik"))));
}

// Goes through Auswertung_drucken() instead of drucken(), since its result, a null pointer, is
// part of what is checked.
TEST_F(EvaluationReportTest, NothingToPrintSaysSoAndShowsNoWindow) {
  const struct {
    const char* name;
    bool datei;
    Auswertungswahl w;
  } faelle[] = {
      {"a year without bookings", true, wahl(0, 3, 0, 2025)},
      {"a criterion no booking holds", true, wahl(1, 4, 0, 2023, {}, {}, u"Strom")},
      {"no booking file", false, wahl(1, 3, 0, 2023)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    datenbild_ = 0;
    // The booking file is written once in SetUp and not restored between cases, so the case
    // without it has to stay last.
    if (!f.datei) QFile::remove(path(QStringLiteral("Haus.kvd")));
    Auswertungsbericht = f.w;
    TForm14* fenster = Auswertung_drucken(f.w);
    EXPECT_EQ(fenster, nullptr);
    // Only the first message is pinned; further ones do not fail the test.
    ASSERT_GE(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("Es sind keine Daten vorhanden."));
    EXPECT_EQ(datenbild_, 1);
  }
}

// A page is full once twice its rows reach the setting. With 60 that is 30 rows; with 61, 30 rows
// make just 60, so a 31st still fits. A full last page must not open another one, and settings of
// 2 or less still give one row a page.
TEST_F(EvaluationReportTest, EveryRowCountsTwiceAgainstTheRowsPerPage) {
  // One flat with n bookings in March 2020.
  const auto haus = [this](int n) {
    std::vector<Buchung> b;
    // The day runs from 1 to 28 and starts over, so each date is valid and lies in March: i = 30
    // gives the 3rd. All n bookings therefore fall into the month that is printed.
    for (int i = 0; i < n; ++i) b.push_back({u"EG", u"Miete", u"Miete", u"", u"", 1 + i % 28, 3, 2020, 10.0});
    writeFile(QStringLiteral("Haus.kvd"), datei(b));
  };
  const struct {
    const char* name;
    int buchungen;
    int zeilen;  // rows per page of entry 4; 0 keeps the default 60
    std::vector<int> je_seite;
  } faelle[] = {
      {"thirty fill a page, no page of the header alone", 30, 0, {30}},
      {"thirty-one take two pages", 31, 0, {30, 1}},
      {"sixty-one rows per page hold thirty-one", 32, 61, {31, 1}},
      {"two or less: one row a page", 3, 2, {1, 1, 1}},
      {"no positive count: one row a page", 2, -5, {1, 1}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Removes the print settings of the case before; otherwise its row count would also apply to a
    // case that wants the default.
    QFile::remove(path(QStringLiteral("Drucker.drk")));
    if (f.zeilen != 0) einstellen(Druck_Wohnung, &Druckersatzdaten::Anzahl_Zeilen, f.zeilen);
    haus(f.buchungen);
    TForm14 fenster;
    const QStringList seiten = drucken(wahl(0, 1, 3, 2020), fenster);
    ASSERT_EQ(seiten.size(), int(f.je_seite.size()));
    // Declared outside the page loop because numbering runs on across pages: the second page of 31
    // bookings starts with 31.
    int nummer = 0;
    for (int s = 0; s < seiten.size(); ++s) {
      SCOPED_TRACE(s + 1);
      // The word boundary keeps "Seite 1" from matching "Seite 10".
      EXPECT_TRUE(seiten[s].contains(QRegularExpression(QStringLiteral("Seite %1\\b").arg(s + 1))));
      EXPECT_TRUE(seiten[s].contains(QStringLiteral("Berechnen für Monat März und Jahr 2020")));
      const std::vector<Zeile> z = zeilen({seiten[s]});
      ASSERT_EQ(int(z.size()), f.je_seite[size_t(s)]);
      for (const Zeile& r : z) EXPECT_EQ(r.nummer, ++nummer);
    }
    EXPECT_EQ(zeilen(seiten).back().gesamt, numbers::grouped(10.0 * f.buchungen));
  }
}

// Draws both reports before and after entry 6 is changed. The all-flats report must follow the
// change, the single-flat report must stay where it was.
TEST_F(EvaluationReportTest, EachReportTakesItsOwnPrintSettingsAndTheMarginTwice) {
  const Auswertungswahl jahr_eg = wahl(0, 3, 0, 2023), jahr_alle = wahl(1, 3, 0, 2023);
  TForm14 a, b;
  drucken(jahr_eg, a);
  drucken(jahr_alle, b);
  // Each PDF gets its own name because the earlier ones are read again after the later ones have
  // been written.
  const QString eg_vorher = pdf(a, QStringLiteral("eg1.pdf")), alle_vorher = pdf(b, QStringLiteral("alle1.pdf"));

  // Entry 6 belongs to the all-flats report alone.
  einstellen(Druck_Alle_Wohnungen, &Druckersatzdaten::Linker_Rand, 15);
  einstellen(Druck_Alle_Wohnungen, &Druckersatzdaten::Anzahl_Zeilen, 2);
  TForm14 c, d;
  drucken(jahr_eg, c);
  const QStringList alle_seiten = drucken(jahr_alle, d);
  const QString eg_nachher = pdf(c, QStringLiteral("eg2.pdf")), alle_nachher = pdf(d, QStringLiteral("alle2.pdf"));
  // The flat has three bookings in 2023, so a row setting leaking over from entry 6 would give
  // three pages.
  EXPECT_EQ(c.NicePreview1->PageCount(), 1);
  EXPECT_EQ(alle_seiten.size(), 6);  // one row a page: 6, 7, 8, 10, 11, 12
  EXPECT_EQ(d.NicePreview1->PageCount(), int(zeilen(alle_seiten).size()));

  const QList<Wort> w1 = Woerter(alle_vorher), w2 = Woerter(alle_nachher);
  // Scale from page units to PDF units, needed because the margin is set in the former and words
  // are measured in the latter.
  const double k = massstab(w1, "Erstellt");
  for (const char* wort : {"Nr.", "Rubrik", "Gesamt"}) {
    SCOPED_TRACE(wort);
    // Table columns move by twice the margin, 2 × 15 = 30 units. The line with "Erstellt" moves by
    // 15, and "Seite" does not move at all.
    EXPECT_NEAR(Erstes_Wort(w2, wort).x0 - Erstes_Wort(w1, wort).x0, 30 * k, 0.5);
  }
  EXPECT_NEAR(Erstes_Wort(w2, "Erstellt").x0 - Erstes_Wort(w1, "Erstellt").x0, 15 * k, 0.5);
  EXPECT_NEAR(Erstes_Wort(w2, "Seite").x0, Erstes_Wort(w1, "Seite").x0, 0.01);
  // Rows stand below the band, the headings inside it.
  EXPECT_GT(Erstes_Wort(w1, "Heizöl").y0, Erstes_Wort(w1, "Nr.").y1);

  const QList<Wort> e1 = Woerter(eg_vorher), e2 = Woerter(eg_nachher);
  for (const char* wort : {"Nr.", "Erstellt", "Gesamt"}) {
    SCOPED_TRACE(wort);
    EXPECT_NEAR(Erstes_Wort(e2, wort).x0, Erstes_Wort(e1, wort).x0, 0.01);
  }
}

// The title is optional: when set it must appear unchanged, double blank included, and without one
// the window is called "Drucken".
TEST_F(EvaluationReportTest, TheCaptionIsTheHandedOverOne) {
  Auswertungswahl w = wahl(0, 3, 0, 2023);
  w.Titel = QStringLiteral("> Aktuelle Wohnung  berechen <");
  TForm14 fenster;
  drucken(w, fenster);
  EXPECT_EQ(fenster.windowTitle(), *w.Titel);
  TForm14 ohne;
  drucken(wahl(0, 3, 0, 2023), ohne);
  EXPECT_EQ(ohne.windowTitle(), QStringLiteral("Drucken"));
}

}  // namespace
