/*
 * Checks the result window TForm7 against bookings whose correct rows and totals can be worked out
 * by hand. The fixture writes the bookings of kHaus as records to Haus.kvd, makes Haus the active
 * house and EG the active flat, and replaces the window's outside calls with lambdas that log to a
 * list or hand back a prepared name. A test then describes a selection with wahl() for
 * Auswertung_zeigen, or calls a filling method directly, and reads the grid back. The filling
 * methods take their selection from global variables, which have to be set before the call.
 */
#include "records/widgets/auswertungsergebnis.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <vector>

#include "platform/core/numbers.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/buchungsliste.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

// The position of a booking in kHaus is also its zero-based record position in the file, and the
// tests name the expected rows by it. Inserting a booking anywhere but at the end shifts those
// indices.
struct Buchung {
  const char16_t* wohnung;
  const char16_t* rubrik;
  const char16_t* bezeichnung;  // one of its own per booking: it names the row
  double betrag;
  const char16_t* datum;
};

// Two flats (and one spelt "eg") over three years, income and expenses,
// Rubrik texts differing in letter case, one booking whose date does not
// convert.
const std::vector<Buchung> kHaus = {
    {u"EG", u"Miete", u"Miete Jan 21", 800.0, u"15.01.2021"},
    {u"OG", u"Wasser", u"Abschlag Feb 21", -45.5, u"03.02.2021"},
    {u"EG", u"wasser", u"Abschlag März", -50.0, u"01.03.2022"},
    {u"OG", u"Miete", u"Miete Mär 22", 650.0, u"01.03.2022"},
    {u"EG", u"Wasser", u"Nachzahlung", -1234.56, u"31.12.2022"},
    {u"OG", u"Miete", u"ohne Datum", 100.0, u"  .  .    "},
    {u"EG", u"Miete", u"Miete Mär 23", 820.0, u"01.03.2023"},
    {u"eg", u"Miete", u"klein eg", 5.0, u"15.03.2023"},
};

class ResultGridTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    Berechnungsansicht = 0;
    // Both services only append to ablauf_, so a test can compare which calls the window made and
    // in which order.
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { ablauf_ << QStringLiteral("Datenbild"); },
        .Hilfe = [this](int k) { ablauf_ << QStringLiteral("Hilfe %1").arg(k); },
    });
    QByteArray bytes;
    for (const Buchung& b : kHaus) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, QString::fromUtf16(b.wohnung));
      s.setText(Objektsatz::Rubrik, QString::fromUtf16(b.rubrik));
      s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(b.bezeichnung));
      s.setNumber(Objektsatz::Betrag, b.betrag);
      s.setText(Objektsatz::Datum, QString::fromUtf16(b.datum));
      // The due date is left blank in every record, so Datum is the only date a selection can go
      // by.
      s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
      bytes += s.bytes();
    }
    writeFile(QStringLiteral("Haus.kvd"), bytes);
    // The window is built once the booking file and the global state are in place. Its two hooks
    // stand in for the file chooser and the criteria dialog, so no test waits for a user.
    fenster_ = std::make_unique<TForm7>();
    fenster_->Exportdatei_waehlen = [this](const QString&) { return exportname_; };
    fenster_->Neue_Berechnung = [this] { ablauf_ << QStringLiteral("Neue Berechnung"); };
  }
  void TearDown() override {
    // The window has to go first, while everything the base class set up still exists.
    fenster_.reset();
    DialogTest::TearDown();
  }

  // Returns one column without the title rows. The padding is trimmed here, so tests about
  // alignment read Cells themselves.
  QStringList spalte(int c) const {
    QStringList out;
    const TFilterGrid& g = *fenster_->FilterGrid1;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(c, r).trimmed();
    return out;
  }
  // The list of shown boxes grows over a whole test. A test that looks at a later step clears
  // answerer_.shown first.
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }

  std::unique_ptr<TForm7> fenster_;
  QStringList ablauf_;
  // Handed back by the replaced file chooser; it stays empty until a test sets it, as if no name
  // had been chosen.
  QString exportname_;
};

// Builds a selection in one line. Here bereich 0 means the active flat and 1 all flats; feld -1
// stands for a criterion without a chosen field. Month, year or dates that a kind of evaluation
// does not use are passed as 0 or as null dates.
Auswertungswahl wahl(qint32 bereich, qint32 art, qint32 monat, qint32 jahr, QDate von, QDate bis,
                     const char* kriterium = "", qint32 feld = 0) {
  Auswertungswahl w;
  w.Wohnungsbereich = bereich;
  w.Berechnungsart = art;
  w.Auswahlmonat = monat;
  w.Berechnungsjahr = jahr;
  w.Datum_von = von;
  w.Datum_bis = bis;
  w.Kriterium = QString::fromUtf8(kriterium);
  w.Kriterienfeld = feld;
  return w;
}

TEST_F(ResultGridTest, RowsAndRunningTotalsAreThoseOfTheEvaluation) {
  const QDate von(2022, 3, 1), bis(2022, 12, 31), anfang(2021, 1, 1), ende(2023, 12, 31);
  struct Fall {
    const char* name;
    Auswertungswahl wahl;
    std::vector<int> buchungen;  // indices into kHaus, in file order
    bool luecke;                 // the undated booking is in the scope and named
  };
  // Each case is built to leave out a near miss. For EG in March 2023 only booking 6 counts,
  // because booking 7 is spelt "eg"; "Wasser" in 2022 finds booking 4 but not booking 2 with its
  // small "wasser". The range from 1 March to 31 December 2022 keeps the bookings on both of its
  // end days.
  const Fall faelle[] = {
      {"flat, year", wahl(0, 3, 0, 2022, {}, {}), {2, 4}, false},
      {"flat, month of a year", wahl(0, 1, 3, 2023, {}, {}), {6}, false},
      {"all flats, year and exact Rubrik", wahl(1, 4, 0, 2022, {}, {}, "Wasser", 0), {4}, false},
      {"all flats, range with both ends", wahl(1, 5, 0, 0, von, bis), {2, 3, 4}, true},
      {"all flats, range, criterion without field is Rubrik",
       wahl(1, 6, 0, 0, anfang, ende, "Miete", -1),
       {0, 3, 6, 7},
       true},
      {"flat, month within a range", wahl(0, 7, 3, 0, anfang, ende), {2, 6}, false},
      {"flat, Bezeichnung criterion", wahl(0, 2, 3, 2022, {}, {}, "Abschlag März", 1), {2}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    Auswertung_zeigen(f.wahl);
    ASSERT_TRUE(fenster_->isVisible());
    QStringList bezeichnungen;
    QStringList summen;
    // The expected totals are added up in file order, as a running sum. For EG in 2022 that gives
    // -50,00 and then -50,00 - 1.234,56 = -1.284,56.
    double summe = 0;
    for (const int i : f.buchungen) {
      bezeichnungen << QString::fromUtf16(kHaus[size_t(i)].bezeichnung);
      summe += kHaus[size_t(i)].betrag;
      summen << numbers::formatN(summe, 12, 2).trimmed() + QStringLiteral(" €");
    }
    EXPECT_EQ(spalte(kSpalteBezeichnung), bezeichnungen);
    EXPECT_EQ(spalte(kSpalteGesamt), summen);
    // Every cell as the evaluation gives it, the same the reports print.
    const TFilterGrid& g = *fenster_->FilterGrid1;
    // Has to stop the test on a mismatch, since the loop below uses the row count of the
    // evaluation to index the grid.
    ASSERT_EQ(Auswertung.anzahl(), int(f.buchungen.size()));
    for (int i = 0; i < Auswertung.anzahl(); ++i)
      for (int c = 0; c < kAuswertungsspalten; ++c)
        EXPECT_EQ(g.Cells(c, g.FixedRows() + i), Auswertungszelle(Auswertung, i, c, QStringLiteral("€")));
    // The undated booking belongs to OG and has the Rubrik "Miete". It is therefore named for date
    // ranges over all flats that let "Miete" through, while the selections limited to EG stay
    // silent.
    const QString luecken = Auswertungsluecken_Text(Auswertung);
    EXPECT_EQ(!luecken.isEmpty(), f.luecke);
    EXPECT_EQ(meldungen(), f.luecke ? QStringList{luecken} : QStringList{});
  }
}

TEST_F(ResultGridTest, PeriodFillingsReadTheDialogsStateAlikeWithoutAField) {
  // A criterion with no field chosen compares the Rubrik in both scopes.
  Berechnungsart = 4;
  Berechnungsjahr = 2022;
  Kriterium = QStringLiteral("Miete");
  Kriterienfeld = -1;
  fenster_->zeitraum_alle_wohnungen_berechnen();
  EXPECT_EQ(spalte(kSpalteBezeichnung), QStringList{"Miete Mär 22"});
  // For the active flat EG the same criterion rule leaves one row: "Nachzahlung" matches exactly,
  // "Abschlag März" is filed under "wasser" and drops out.
  Kriterium = QStringLiteral("Wasser");
  fenster_->zeitraum_aktuelle_wohnung_berechnen();
  EXPECT_EQ(spalte(kSpalteBezeichnung), QStringList{"Nachzahlung"});
  EXPECT_EQ(spalte(kSpalteWohnung), QStringList{"EG"});
}

// The whole house ignores flat, period and criterion, so the undated booking is listed as well and
// no message about it appears. The amounts are compared with their padding, because the number
// part is 12 characters wide.
TEST_F(ResultGridTest, WholeHouseTotalListsEveryBookingAndFormatsTheColumns) {
  fenster_->gesamt_berechnen();
  ASSERT_TRUE(fenster_->isVisible());
  const TFilterGrid& g = *fenster_->FilterGrid1;
  EXPECT_EQ(g.Rows(0), (QStringList{"Nr", Beschriftungen.slot(1), Beschriftungen.slot(2), Beschriftungen.slot(3),
                                    Beschriftungen.slot(6), Beschriftungen.slot(5), "Gesamt"}));
  // One title row plus the eight bookings; grid row 5 is therefore kHaus[4], the -1.234,56 checked
  // below.
  EXPECT_EQ(g.RowCount(), 1 + int(kHaus.size()));
  EXPECT_EQ(spalte(kSpalteBezeichnung).last(), QStringLiteral("klein eg"));
  // 800 - 45,50 - 50 + 650 - 1.234,56 + 100 + 820 + 5, undated booking included.
  EXPECT_EQ(g.Cells(kSpalteGesamt, g.RowCount() - 1), QStringLiteral("    1.044,94 €"));
  EXPECT_EQ(g.Cells(kSpalteBetrag, 5), QStringLiteral("   -1.234,56 €"));
  EXPECT_EQ(g.Cells(kSpalteNr, 1), QStringLiteral("    1"));
  EXPECT_EQ(g.Cells(kSpalteWohnung, 1), QStringLiteral("EG").leftJustified(15));
  EXPECT_TRUE(meldungen().isEmpty());

  // All flats right-align the flat within 25 characters.
  Auswertung_zeigen(wahl(1, 3, 0, 2021, {}, {}));
  EXPECT_EQ(g.Cells(kSpalteWohnung, 1), QStringLiteral("EG").rightJustified(25));
}

TEST_F(ResultGridTest, NothingFoundSaysSoAndKeepsAnOpenWindowEmpty) {
  Auswertung_zeigen(wahl(0, 3, 0, 2019, {}, {}));
  // With the window still closed, an empty result does not open it. The user gets the message and
  // is sent back to the data screen.
  EXPECT_FALSE(fenster_->isVisible());
  EXPECT_EQ(meldungen(), QStringList{Keine_Auswertung_Text});
  EXPECT_EQ(ablauf_, QStringList{"Datenbild"});

  // A criterion differing only in letter case matches nothing; the window
  // still open from the evaluation before keeps only its titles.
  Auswertung_zeigen(wahl(0, 3, 0, 2022, {}, {}));
  ASSERT_TRUE(fenster_->isVisible());
  answerer_.shown.clear();
  Auswertung_zeigen(wahl(0, 4, 0, 2022, {}, {}, "WASSER", 0));
  EXPECT_TRUE(fenster_->isVisible());
  EXPECT_EQ(meldungen(), QStringList{Keine_Auswertung_Text});
  const TFilterGrid& g = *fenster_->FilterGrid1;
  // Empty means the title row plus one blank row, not a grid of titles alone.
  EXPECT_EQ(g.RowCount(), 2);
  EXPECT_EQ(g.Rows(1).join(QString()).trimmed(), QString());
  EXPECT_EQ(g.Cells(kSpalteGesamt, 0), QStringLiteral("Gesamt"));
}

TEST_F(ResultGridTest, CaptionButtonsAndHelp) {
  Auswertungswahl w = wahl(0, 3, 0, 2022, {}, {});
  w.Titel = QStringLiteral("Berechnungszeitraum 2022");
  Auswertung_zeigen(w);
  EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Berechnungszeitraum 2022"));

  // The help page follows the view number in steps of 50, from 1200 for view 0 to 1300 for view 2.
  // View 3 has no page, and the click must then ask for nothing.
  for (const auto& [ansicht, erwartet] : std::vector<std::pair<int, QStringList>>{
           {0, {"Hilfe 1200"}}, {1, {"Hilfe 1250"}}, {2, {"Hilfe 1300"}}, {3, {}}}) {
    ablauf_.clear();
    Berechnungsansicht = ansicht;
    fenster_->Button3->click();
    EXPECT_EQ(ablauf_, erwartet) << ansicht;
  }

  // "Neue Berechnung ?" leaves the data screen to the criteria dialog.
  ablauf_.clear();
  fenster_->Button1->click();
  EXPECT_FALSE(fenster_->isVisible());
  EXPECT_EQ(ablauf_, QStringList{"Neue Berechnung"});

  // Leaving by Button2 differs from "Neue Berechnung": it sets the view back to 0, asks for the
  // data screen and empties the grid, so old rows do not show up at the next opening.
  Auswertung_zeigen(w);
  ablauf_.clear();
  Berechnungsansicht = 1;
  fenster_->Button2->click();
  EXPECT_FALSE(fenster_->isVisible());
  EXPECT_EQ(Berechnungsansicht, 0);
  EXPECT_EQ(ablauf_, QStringList{"Datenbild"});
  EXPECT_EQ(fenster_->FilterGrid1->RowCount(), 2);
  EXPECT_TRUE(fenster_->FilterGrid1->Cells(kSpalteBezeichnung, 1).isEmpty());
}

TEST_F(ResultGridTest, ExportWritesTheShownRowsWithoutTitleOrNumber) {
  Auswertung_zeigen(wahl(0, 3, 0, 2022, {}, {}));
  // The name is given without an extension, and the file is expected under auswertung.csv.
  exportname_ = path(QStringLiteral("auswertung"));
  fenster_->Button4->click();
  EXPECT_EQ(meldungen(), QStringList{Exportiert_Text});
  // The expected bytes are Windows-1252, where ä is E4 and the euro sign 80. Each field ends with
  // #, the last one too, padding is gone, and a line ends with CR LF.
  EXPECT_EQ(readFile(QStringLiteral("auswertung.csv")),
            QByteArray("EG#wasser#Abschlag M\xE4rz#01.03.2022#-50,00 \x80#-50,00 \x80#\r\n"
                       "EG#Wasser#Nachzahlung#31.12.2022#-1.234,56 \x80#-1.284,56 \x80#\r\n"));

  // Sorted by the user: the rows as shown, each keeping its total.
  fenster_->FilterGrid1->sortBy(kSpalteBetrag, sdAufsteigend);
  // Totals belong to the booking, not to the position: after sorting, -1.284,56 stands in the
  // first line and -50,00 in the second. Adding them up again in shown order would give other
  // figures.
  EXPECT_EQ(Auswertungsexport(*fenster_->FilterGrid1),
            QByteArray("EG#Wasser#Nachzahlung#31.12.2022#-1.234,56 \x80#-1.284,56 \x80#\r\n"
                       "EG#wasser#Abschlag M\xE4rz#01.03.2022#-50,00 \x80#-50,00 \x80#\r\n"));
}

TEST_F(ResultGridTest, FailedExportIsReportedAndLeavesNoFile) {
  Auswertung_zeigen(wahl(1, 5, 0, 0, QDate(2021, 1, 1), QDate(2023, 12, 31)));
  // This range over all flats names the undated booking, and that message must not be mixed up
  // with those of the export.
  answerer_.shown.clear();
  exportname_ = path(QStringLiteral("voll.csv"));
  {
    // The fault object lives for this one click, so the steps after the block do not run under it.
    Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
    fenster_->Button4Click();
  }
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_FALSE(meldungen().contains(Exportiert_Text));
  EXPECT_FALSE(QFile::exists(exportname_));

  // Without the booking file or a name nothing is written and nothing said.
  writeErrors_.clear();
  // An empty name and one made of a blank both count as no choice.
  for (const char* name : {"", " "}) {
    exportname_ = QString::fromLatin1(name);
    fenster_->Button4Click();
  }
  QFile::remove(path(QStringLiteral("Haus.kvd")));
  exportname_ = path(QStringLiteral("x.csv"));
  fenster_->Button4Click();
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_TRUE(writeErrors_.isEmpty());
  EXPECT_FALSE(QFile::exists(exportname_));
}

}  // namespace
