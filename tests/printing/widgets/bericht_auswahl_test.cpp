/*
 * Prints the self-configured booking reports, one for the active flat and one for all flats, and
 * checks the text of the PDF pages against a fixture house whose matching bookings were picked by
 * hand. SetUp() saves the same ten-column layout for both reports. A test builds a choice with
 * wahl() and hands it to drucken(), which stores it in Auswahlbericht, calls the report for the
 * wanted scope and returns one text per page. zeile(), summe(), seite() and kKopfzeile describe
 * what these pages must hold, from single rows to page breaks and footers.
 */
#include "printing/widgets/bericht_auswahl.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "platform/core/numbers.h"
#include "printing/core/drucklayout.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "tests/support/auswertung_haus.h"
#include "tests/support/bericht_test.h"

namespace {

using namespace auswertung_haus;

// The ten columns both layouts get: every field kind once, the amount
// right-aligned and the dates centred, in an order no default has.
const struct {
  const char* name;
  // A step for the column, not an absolute place: the 130 of Betrag is followed by 55, and the
  // headings are still expected from left to right.
  qint32 schritt;
} kZehnSpalten[] = {{"Gekauft am", 40}, {"Wohnung", 45},  {"Rubrik", 35},      {"Bezeichnung", 60},
                    {"Gezahlt an", 75}, {"Betrag", 130},  {"Termindatum", 55}, {"Hersteller", 55},
                    {"Sonstiges", 75},  {"Bemerkung", 60}};

// The fixture house with a due date, Sonstiges and Bemerkung in every booking.
QByteArray haus_mit_allen_feldern() {
  QByteArray bytes;
  for (size_t i = 0; i < kHaus.size(); ++i) {
    Objektsatz s;
    s.assign(satz(kHaus[i]));
    s.setText(Objektsatz::Termindatum, QStringLiteral("01.06.2030"));
    // The running number in this field and the next makes each row unmistakable, so zeile(n)
    // cannot match another booking that shares date and amount.
    s.setText(Objektsatz::Sonstiges, QStringLiteral("S%1").arg(i + 1));
    s.setText(Objektsatz::Bemerkung, QStringLiteral("B%1").arg(i + 1));
    bytes += s.bytes();
  }
  return bytes;
}

// Both reports start from one booking file and equal layouts, so they differ only where a test
// makes them differ.
class SelfConfiguredPrintTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    writeFile(QStringLiteral("Haus.kvd"), haus_mit_allen_feldern());
    // Reading fills the shared Spaltenlayout and saving stores it under art, so one layout goes
    // through the whole cycle before the next is read.
    for (const qint32 art : {Layout_Konto, Layout_Objekt}) {
      Drucklayout_lesen(art);
      for (int k = 1; k <= Drucklayout::Spalten; ++k) {
        // Columns after the tenth get a valid name too. kKopfzeile ends with Bemerkung, so a
        // report that printed an eleventh column would fail.
        const bool belegt = k <= 10;
        Spaltenlayout.setText(Drucklayout::Spaltenname(k),
                              belegt ? QString::fromUtf8(kZehnSpalten[k - 1].name) : QStringLiteral("Rubrik"));
        Spaltenlayout.setInt32(Drucklayout::Druckposition(k), belegt ? kZehnSpalten[k - 1].schritt : 30);
      }
      Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Hoch);
      // A fatal failure in SetUp() keeps the test body from running, so no test prints with a
      // layout that was not saved.
      ASSERT_TRUE(Drucklayout_speichern(art));
    }
    Hauptfenster_Dienste_setzen({});
  }

  // The report methods take no argument, so the choice has to be in Auswahlbericht before the
  // call. alle alone picks the method and with it the scope; Wohnungsbereich in w is left as the
  // caller set it.
  QStringList drucken(const Auswertungswahl& w, bool alle, TForm14& fenster) {
    Auswahlbericht = w;
    if (alle)
      fenster.auswahl_zeitraum_alle_wohnungen_berechnen();
    else
      fenster.auswahl_zeitraum_aktuelle_wohnung_berechnen();
    return Seitentexte(pdf(fenster));
  }

  // A null array means the file is to be missing: only its name is entered. An empty array that is
  // not null writes a file without content.
  void fusszeile(const QString& name, const QByteArray& inhalt) {
    if (!inhalt.isNull()) writeFile(name, inhalt);
    Optionen.setText(Optionssatz::Fusszeilendatei, name);
  }
};

// Odd kinds choose by period alone, even ones by a criterion as well: 1 and 2 take month and year,
// 3 and 4 a year, 5 and 6 a range of dates. feld names the field the criterion is compared with: 0
// is the Rubrik, 2 the payee, and -1 means none was chosen.
Auswertungswahl wahl(qint32 art, qint32 monat, qint32 jahr, QDate von = {}, QDate bis = {},
                     const char16_t* kriterium = u"", qint32 feld = 0) {
  Auswertungswahl w;
  w.Berechnungsart = art;
  w.Auswahlmonat = monat;
  w.Auswahlmonatsname = Monatsname(monat);
  w.Berechnungsjahr = jahr;
  w.Datum_von = von;
  w.Datum_bis = bis;
  // A default QDate is invalid, so choices without a range leave both texts untouched.
  if (von.isValid()) w.Von_Text = von.toString(QStringLiteral("dd.MM.yyyy"));
  if (bis.isValid()) w.Bis_Text = bis.toString(QStringLiteral("dd.MM.yyyy"));
  w.Kriterium = QString::fromUtf16(kriterium);
  w.Kriterienfeld = feld;
  return w;
}

// The printed row of booking n (from 1) of the fixture, its cells in the
// layout's order.
QRegularExpression zeile(int n) {
  // Bookings are numbered from 1 in the case tables, the array from 0.
  const Buchung& b = kHaus[size_t(n - 1)];
  QStringList teile;
  // An empty cell leaves only a wider gap on the page, which a single \s+ already covers, so it is
  // dropped from the pattern instead of asking for a second run of white space.
  for (const QString& t :
       QStringList{b.datumstext(), QString::fromUtf16(b.wohnung).trimmed(), QString::fromUtf16(b.rubrik).trimmed(),
                   QString::fromUtf16(b.bezeichnung), QString::fromUtf16(b.zahlungspartner),
                   QString(numbers::grouped(b.betrag) + QStringLiteral(" €")), QStringLiteral("01.06.2030"),
                   QString::fromUtf16(b.hersteller), QStringLiteral("S%1").arg(n), QStringLiteral("B%1").arg(n)})
    if (!t.isEmpty()) teile << QRegularExpression::escape(t);
  return QRegularExpression(QStringLiteral("^\\s*") + teile.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
                            QRegularExpression::MultilineOption);
}

// Open at the start but closed by $, so nothing may follow Bemerkung on the heading line.
const QRegularExpression kKopfzeile(
    QStringLiteral("Gekauft am\\s+Wohnung\\s+Rubrik\\s+Bezeichnung\\s+Gezahlt an\\s+Betrag\\s+Termindatum\\s+"
                   "Hersteller\\s+Sonstiges\\s+Bemerkung\\s*$"),
    QRegularExpression::MultilineOption);

// \b keeps page 1 from being found in "Seite : 10".
QRegularExpression seite(int n) { return QRegularExpression(QStringLiteral("Seite\\s+:\\s*%1\\b").arg(n)); }

// The amount is escaped because dots group its thousands, and it has to end its line, so a
// currency sign after the total would not match.
QRegularExpression summe(double wert) {
  return QRegularExpression(
      QStringLiteral("Summe:\\s+") + QRegularExpression::escape(numbers::grouped(wert)) + QStringLiteral("\\s*$"),
      QRegularExpression::MultilineOption);
}

// Ten layout columns in their order, the bookings of the evaluation for the
// same choice and its total, for the active flat and for every flat.
TEST_F(SelfConfiguredPrintTest, TenColumnsInLayoutOrderAndTheEvaluationsTotal) {
  const struct {
    const char* name;
    bool alle;
    Auswertungswahl w;
    // Example for the date range: of the bookings 1 to 5 of 2022, the lower bound of 3 March drops
    // 1 and 2 and leaves 3, 4 and 5.
    std::vector<int> buchungen;  // fixture numbers, worked out by hand
    const char* titel;
  } faelle[] = {
      {"flat, year", false, wahl(3, 0, 2023), {6, 8, 12}, "Wohnung berechnen für Jahr 2023"},
      {"flat, year, no field chosen is the Rubrik",
       false,
       wahl(4, 0, 2023, {}, {}, u"Heizung", -1),
       {8},
       "Wohnung berechnen für Jahr 2023 Rubrik Heizung"},
      {"all, month and year",
       true,
       wahl(1, 3, 2023),
       {8, 10, 11},
       "Alle Wohnungen berechnen für Monat März und Jahr 2023"},
      {"all, month and Rubrik names the month",
       true,
       wahl(2, 3, 2022, {}, {}, u"heizung"),
       {3},
       "Alle Wohnungen berechnen für Monat März und Jahr 2022 Rubrik heizung"},
      {"all, range with both bounds",
       true,
       wahl(5, 0, 0, QDate(2022, 3, 3), QDate(2022, 12, 31)),
       {3, 4, 5},
       "Alle Wohnungen berechnen vom 03.03.2022 bis 31.12.2022"},
      {"all, range and payee",
       true,
       wahl(6, 0, 0, QDate(2022, 1, 1), QDate(2024, 12, 31), u"Öl-Müller", 2),
       {2, 7, 8, 15},
       "Alle Wohnungen berechnen von Rubrik Öl-Müller vom 01.01.2022 bis 31.12.2024"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Messages pile up over the cases; clearing them lets the count at the end of the round stand
    // for this case alone.
    answerer_.shown.clear();
    TForm14 fenster;
    const QStringList seiten = drucken(f.w, f.alle, fenster);
    ASSERT_EQ(seiten.size(), 1);
    const QString& s = seiten[0];
    EXPECT_TRUE(s.contains(QString::fromUtf8(f.titel))) << s.toStdString();
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8(f.titel));
    EXPECT_TRUE(s.contains(kKopfzeile)) << s.toStdString();
    // The headings stand on one line, left to right in the layout's order.
    QList<Wort> band;
    const QList<Wort> woerter = Woerter(path(QStringLiteral("bericht.pdf")));
    // Marks the heading line: the rows hold the due date itself, not this word. Words whose top
    // edge lies within 0.5 of it count as the same line.
    const Wort termin = Erstes_Wort(woerter, QStringLiteral("Termindatum"));
    for (const Wort& w : woerter)
      if (std::abs(w.y0 - termin.y0) < 0.5) band << w;
    // Sorting by the left edge makes the check independent of the order in which Woerter()
    // delivers the words.
    std::sort(band.begin(), band.end(), [](const Wort& a, const Wort& b) { return a.x0 < b.x0; });
    QStringList reihe;
    for (const Wort& w : band) reihe << w.text;
    EXPECT_EQ(reihe.join(u' '), QStringLiteral("Gekauft am Wohnung Rubrik Bezeichnung Gezahlt an Betrag Termindatum "
                                               "Hersteller Sonstiges Bemerkung"));
    EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("Wohnung\\s+: EG"))));
    EXPECT_TRUE(s.contains(QRegularExpression(QStringLiteral("Objektname\\s+: Haus"))));
    EXPECT_TRUE(s.contains(seite(1)));

    int bis = 0;
    double gesamt = 0;
    for (const int n : f.buchungen) {
      SCOPED_TRACE(n);
      // The search begins where the previous row ended, so the rows have to appear in the listed
      // order and not merely somewhere on the page.
      const auto m = zeile(n).match(s, bis);
      ASSERT_TRUE(m.hasMatch()) << s.toStdString();
      bis = int(m.capturedEnd());
      gesamt += kHaus[size_t(n - 1)].betrag;
    }
    // Each row carries one euro sign and the total none, so this count also catches rows that are
    // not on the list.
    EXPECT_EQ(s.count(QStringLiteral(" €")), int(f.buchungen.size()));
    // The same total as the evaluation's for the same choice.
    Auswertungswahl w = f.w;
    // The evaluation takes its scope from the choice itself, 1 for all flats and 0 for the active
    // one, whereas the report got it through alle.
    w.Wohnungsbereich = f.alle ? 1 : 0;
    const Auswertungsergebnis e = Auswertung_berechnen(AktivesObjekt, Auswertungskriterien_von(w));
    EXPECT_NEAR(e.Saldo, gesamt, 1e-9);
    EXPECT_TRUE(s.contains(summe(e.Saldo))) << s.toStdString();
    EXPECT_FALSE(s.contains(QStringLiteral("Summme")));
    // The undated booking is named once where it would have counted.
    const bool ohne_datum = f.alle && f.w.Berechnungsart % 2 == 1;
    EXPECT_EQ(answerer_.shown.size(), ohne_datum ? 1u : 0u);
  }
}

TEST_F(SelfConfiguredPrintTest, EachReportReadsItsOwnLayoutAndSettings) {
  // The object layout shows two columns only; the account layout stays.
  Drucklayout_lesen(Layout_Objekt);
  // Columns 1 and 2 keep Gekauft am and Wohnung from SetUp(); the rest become blank.
  for (int k = 3; k <= Drucklayout::Spalten; ++k) {
    Spaltenlayout.setText(Drucklayout::Spaltenname(k), QString());
    Spaltenlayout.setInt32(Drucklayout::Druckposition(k), 0);
  }
  Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Quer);
  ASSERT_TRUE(Drucklayout_speichern(Layout_Objekt));
  // Set for the object entry only. The account report has three bookings in 2022 and would need
  // two pages if it took this limit, but is expected on one.
  einstellen(Druck_Auswahl_Objekt, &Druckersatzdaten::Anzahl_Zeilen, 2);

  TForm14 konto, objekt;
  // Each orientation is checked right after its own report, because the next one sets the same
  // printer again.
  const QStringList k = drucken(wahl(3, 0, 2022), false, konto);
  EXPECT_EQ(Aktueller_Drucker().pageLayout().orientation(), QPageLayout::Portrait);
  const QStringList o = drucken(wahl(3, 0, 2022), true, objekt);
  EXPECT_EQ(Aktueller_Drucker().pageLayout().orientation(), QPageLayout::Landscape);
  ASSERT_EQ(k.size(), 1);
  EXPECT_TRUE(k[0].contains(kKopfzeile));
  ASSERT_EQ(o.size(), 3);  // five bookings of 2022, two a page
  for (const QString& s : o) {
    EXPECT_TRUE(s.contains(
        QRegularExpression(QStringLiteral("Gekauft am\\s+Wohnung\\s*$"), QRegularExpression::MultilineOption)))
        << s.toStdString();
    EXPECT_FALSE(s.contains(QStringLiteral("Rubrik")));
  }
  // The printer outlives this test, so without the reset a later one could start in landscape.
  Aktueller_Drucker().setPageOrientation(QPageLayout::Portrait);
}

// Page breaks repeat the header with the next page number; a full last
// page is followed by a page with the header, the band and the footer.
TEST_F(SelfConfiguredPrintTest, PageBreaksRepeatTheHeader) {
  // Replaces the fixture's file with n equal bookings of 10.00. The day 1 + i % 28 stays between 1
  // and 28, so even 120 bookings all have valid dates in March 2020.
  const auto haus = [this](int n) {
    std::vector<Buchung> b;
    for (int i = 0; i < n; ++i) b.push_back({u"EG", u"Miete", u"Miete", u"", u"", 1 + i % 28, 3, 2020, 10.0});
    writeFile(QStringLiteral("Haus.kvd"), datei(b));
  };
  fusszeile(QStringLiteral("Bank.txt"), "Zahlbar auf das Konto 1234\r\n");
  const struct {
    const char* name;
    int buchungen;
    int zeilen;  // rows per page of entry 10
    // Rows on each page, the length being the page count; an empty list checks only a minimum.
    // Seven rows at three a page give 3, 3, 1. Six give 3, 3, 0, since the second page is full and
    // the total moves to a third.
    std::vector<int> je_seite;
  } faelle[] = {
      {"three a page", 7, 3, {3, 3, 1}},
      {"the last row fills its page", 6, 3, {3, 3, 0}},
      {"none at all", 0, 3, {0}},
      {"zero rows a page: one each", 3, 0, {1, 1, 1, 0}},
      {"negative rows a page: one each", 2, -4, {1, 1, 0}},
      // More rows than the page holds break where the page ends.
      {"more than a page holds", 120, 500, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    einstellen(Druck_Auswahl_Konto, &Druckersatzdaten::Anzahl_Zeilen, f.zeilen);
    haus(f.buchungen);
    TForm14 fenster;
    const QStringList seiten = drucken(wahl(1, 3, 2020), false, fenster);
    if (!f.je_seite.empty()) {
      ASSERT_EQ(seiten.size(), int(f.je_seite.size()));
    }
    ASSERT_GT(seiten.size(), 0);
    int alle = 0;
    for (int s = 0; s < seiten.size(); ++s) {
      SCOPED_TRACE(s + 1);
      const QString& text = seiten[s];
      EXPECT_TRUE(text.contains(seite(s + 1)));
      EXPECT_TRUE(text.contains(QStringLiteral("Wohnung berechnen für Monat März und Jahr 2020")));
      EXPECT_TRUE(text.contains(kKopfzeile));
      const int hier = int(text.count(QStringLiteral(" €")));
      if (!f.je_seite.empty()) {
        EXPECT_EQ(hier, f.je_seite[size_t(s)]);
      }
      alle += hier;
      const bool letzte = s == seiten.size() - 1;
      // Comparing with letzte checks both directions: the total stands on the last page and on no
      // earlier one. Seven bookings make 70,00.
      EXPECT_EQ(text.contains(summe(10.0 * f.buchungen)), letzte);
      EXPECT_EQ(text.contains(QStringLiteral("Zahlbar auf das Konto 1234")), letzte);
    }
    // No booking may be lost or printed twice at a break, including the case without a fixed
    // number per page.
    EXPECT_EQ(alle, f.buchungen);
    if (f.je_seite.empty()) {
      EXPECT_GE(seiten.size(), 3);
    }
  }
}

// The footer follows the total band, on further pages with the header when
// the page ends; a missing footer is named where the footer would stand.
TEST_F(SelfConfiguredPrintTest, FooterFollowsTheTotalOnTheLastPages) {
  const struct {
    const char* name;
    int zeilen;          // footer lines; -1: the file is missing
    int seiten;          // pages printed
    const char* erste;   // the first footer line
    const char* letzte;  // the last footer line
  } faelle[] = {
      {"short", 3, 1, "Fuß 1", "Fuß 3"},
      {"longer than the page", 120, 3, "Fuß 1", "Fuß 120"},
      {"missing", -1, 1, "Datei Fehlt.txt ist nicht vorhanden.", "Datei Fehlt.txt ist nicht vorhanden."},
      {"empty file", 0, 1, "", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.zeilen < 0) {
      fusszeile(QStringLiteral("Fehlt.txt"), QByteArray());
    } else {
      // Built from "" so that it is empty but not null. A default QByteArray would make
      // fusszeile() skip writing, and the empty-file case would test a missing file instead.
      QByteArray inhalt("");
      for (int i = 1; i <= f.zeilen; ++i) inhalt += QStringLiteral("Fuß %1\r\n").arg(i).toLatin1();
      fusszeile(QStringLiteral("Fuss.txt"), inhalt);
    }
    TForm14 fenster;
    const QStringList seiten = drucken(wahl(3, 0, 2023), false, fenster);
    ASSERT_EQ(seiten.size(), f.seiten);
    const QString erste = seiten.first(), letzte = seiten.last();
    // The flat's three bookings come to 170, and their total is expected on the first page even
    // when the footer runs on.
    const qsizetype band = erste.indexOf(summe(500 - 310 - 20));  // the flat's bookings of 2023
    ASSERT_GE(band, 0) << erste.toStdString();
    // The line about a missing file belongs to the missing case alone; an empty file does not
    // count as missing.
    EXPECT_FALSE(erste.contains(QStringLiteral("nicht vorhanden")) && f.zeilen >= 0);
    if (*f.erste) {
      // Below the band, and never over the title.
      EXPECT_GT(erste.indexOf(QString::fromUtf8(f.erste)), band);
      EXPECT_GT(erste.indexOf(QString::fromUtf8(f.erste)), erste.indexOf(kKopfzeile));
      // There is no MultilineOption here, so $ means the end of the page text: nothing may follow
      // the last footer line.
      EXPECT_TRUE(letzte.contains(
          QRegularExpression(QRegularExpression::escape(QString::fromUtf8(f.letzte)) + QStringLiteral("\\s*$"))));
    } else {
      EXPECT_FALSE(erste.contains(QStringLiteral("Fuß")));
    }
    for (int s = 1; s < seiten.size(); ++s) {
      SCOPED_TRACE(s + 1);
      EXPECT_TRUE(seiten[s].contains(kKopfzeile));
      EXPECT_TRUE(seiten[s].contains(seite(s + 1)));
    }
    if (f.zeilen > 0) {
      int gedruckt = 0;
      // Added up over all pages, this shows a footer line that was dropped or repeated at a page
      // break.
      for (const QString& s : seiten) gedruckt += int(s.count(QStringLiteral("Fuß ")));
      EXPECT_EQ(gedruckt, f.zeilen);
    }
  }
}

// Without a readable booking file the page holds the header alone: no
// total and no footer. A file that is there but cannot be read is named,
// so that the empty page is not taken for a complete report.
TEST_F(SelfConfiguredPrintTest, NoReadableBookingFileGivesTheHeaderAlone) {
  // A footer is set up on purpose, so its absence below shows that the report left it out.
  fusszeile(QStringLiteral("Bank.txt"), "Zahlbar sofort\r\n");
  const struct {
    const char* name;
    bool ordner;
    const char* meldung;  // empty: none
  } faelle[] = {
      {"missing", false, ""},
      {"a folder in its place", true, "Die Datei \"Haus.kvd\" konnte nicht ganz gelesen werden."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // Clears away the file SetUp() wrote. The folder case has to stay last, because
    // QFile::remove() does not delete a folder.
    QFile::remove(path(QStringLiteral("Haus.kvd")));
    if (f.ordner) {
      ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("Haus.kvd")));
    }
    TForm14 fenster;
    const QStringList seiten = drucken(wahl(3, 0, 2023), false, fenster);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(kKopfzeile));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Summe")));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Zahlbar")));
    if (*f.meldung) {
      ASSERT_EQ(answerer_.shown.size(), 1);
      EXPECT_TRUE(answerer_.shown[0].text.contains(QString::fromUtf8(f.meldung)));
    } else {
      EXPECT_TRUE(answerer_.shown.isEmpty());
    }
  }
}

// Each print call prints its own scope, whatever scope the choice names.
TEST_F(SelfConfiguredPrintTest, EachCallPrintsItsOwnScope) {
  for (const bool alle : {false, true}) {
    SCOPED_TRACE(alle);
    Auswertungswahl w = wahl(3, 0, 2022);
    // The choice names the opposite scope, so the counts below come out right only if the argument
    // alle decides.
    w.Wohnungsbereich = alle ? 0 : 1;
    // The window is handed over to the caller, who has to delete it.
    TForm14* fenster = Auswahl_drucken(w, alle);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    const QString text = Pdftext(pdf(*fenster));
    // 2022: EG 1, 3, 5; OG 2, 4.
    EXPECT_EQ(text.count(QStringLiteral(" €")), alle ? 5 : 3);
    // Among the bookings of 2022 only number 2 has this payee, and it belongs to OG, so the name
    // must not appear in the report on EG.
    EXPECT_EQ(text.contains(QStringLiteral("Öl-Müller")), alle);
    delete fenster;
  }
}

TEST_F(SelfConfiguredPrintTest, TheCaptionServesAsTitleWhereThePeriodHasNone) {
  // Slot 1 holds the word for a flat; the header line must then read "Raum : EG" instead of
  // "Wohnung : EG".
  Beschriftungen.setSlot(1, QStringLiteral("Raum"));
  Auswertungswahl w = wahl(3, 0, 2023);
  w.Titel = QStringLiteral("> Aktuelle Raum  berechen <");
  TForm14 fenster;
  const QStringList seiten = drucken(w, false, fenster);
  ASSERT_EQ(seiten.size(), 1);
  // With Titel set, the window shows that text unchanged, both blanks included, in place of the
  // title built from the period.
  EXPECT_EQ(fenster.windowTitle(), *w.Titel);
  // pdftotext may join the two blanks of the caption.
  EXPECT_TRUE(seiten[0].contains(QRegularExpression(QStringLiteral("> Aktuelle Raum\\s+berechen <"))));
  EXPECT_TRUE(seiten[0].contains(QRegularExpression(QStringLiteral("Raum\\s+: EG"))));
}

}  // namespace
