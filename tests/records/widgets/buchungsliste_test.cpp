/*
 * Drives a Tbearbeiten booking list through its house, flat and Rubrik views and checks the grid,
 * the message boxes, the exported CSV and the global state it leaves behind. The tests write a
 * booking file of concatenated Objektsatz records, set globals such as AktivesObjekt,
 * AktiveWohnung and Kriterium, open a view and read the grid back as texts. A booking's number is
 * its position in the file, counted from 1, so inserting a booking renumbers those behind it.
 * Globals have to be set before the view is opened or Aktiv_gewechselt is called, and events have
 * to be processed before a refresh after a write is checked.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/record_file.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchungsliste.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// The texts are unowned pointers to literals. The last two members have defaults, so an
// initialiser may stop after the date and still gives a booking of Rubrik "Heizung" without a
// note.
struct Buchung {
  const char16_t* wohnung;
  const char16_t* bezeichnung;
  double betrag;
  const char16_t* datum;
  const char16_t* bemerkung = u"";
  const char16_t* rubrik = u"Heizung";
};

// Fields not set here keep what a fresh Objektsatz holds; the grid shows such a booking as
// unwatched ("Nein") with 0 days of warning.
Objektsatz satz(const Buchung& b) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QString::fromUtf16(b.wohnung));
  s.setText(Objektsatz::Rubrik, QString::fromUtf16(b.rubrik));
  s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(b.bezeichnung));
  s.setText(Objektsatz::Zahlungspartner, QStringLiteral("Müller"));
  s.setNumber(Objektsatz::Betrag, b.betrag);
  s.setText(Objektsatz::Datum, QString::fromUtf16(b.datum));
  // A due date without digits still has its dots: the grid shows this text unchanged, and the
  // export trims it to ".  .".
  s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
  s.setText(Objektsatz::Bemerkung, QString::fromUtf16(b.bemerkung));
  return s;
}

// Compared as a whole text, so the blanks at both ends count.
const QString kExportiert = QStringLiteral(" Die Daten wurden exportiert.  ");

// Gives the tests one list with house "Haus" and flat "EG" active; a test that needs other values
// sets the globals itself before opening a view.
class BookingListTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    liste_ = std::make_unique<Tbearbeiten>();
    // Replaces the choice of an export file, so no file dialog waits for a user. The lambda reads
    // exportname_ when it is called, so a test may set the name after SetUp and change it between
    // exports.
    liste_->Exportdatei_waehlen = [this](const QString&) { return exportname_; };
  }
  // The list goes first, while everything DialogTest::SetUp prepared is still there.
  void TearDown() override {
    liste_.reset();
    DialogTest::TearDown();
  }

  // The records are joined without header or separator, so the first element becomes booking 1.
  // Nothing is announced to an open list here, which lets tests change the file behind its back.
  void speichern(const std::vector<Buchung>& buchungen, const QString& datei = QStringLiteral("Haus.kvd")) {
    QByteArray bytes;
    for (const Buchung& b : buchungen) bytes += satz(b).bytes();
    writeFile(datei, bytes);
  }
  // The cells of one column, data rows top to bottom, trimmed.
  QStringList spalte(int c) const {
    QStringList out;
    const TFilterGrid& g = *liste_->FilterGrid1;
    // Starting at FixedRows leaves out the title row. The rows come in their displayed order, so
    // spalte(0) shows the sort order as booking numbers.
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(c, r).trimmed();
    return out;
  }
  // The texts of the boxes recorded so far, oldest first. Tests that repeat an action clear
  // answerer_.shown between rounds.
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }

  std::unique_ptr<Tbearbeiten> liste_;
  // Name handed to the list at the next export; it may lack the ending, which the list then adds.
  QString exportname_;
};

// Record 1 is dated last but sorts first by flat; amounts of both signs and
// widths that sort differently as texts.
const std::vector<Buchung> kDrei = {
    {u"OG", u"Öl", -1234.56, u"15.03.2024"},
    {u"EG", u"Miete", 200.0, u"01.02.2023"},
    {u"EG", u"Strom", -5.0, u"10.01.2024"},
};

TEST_F(BookingListTest, HouseViewShowsEveryBookingSortedByTheUnitTerm) {
  speichern(kDrei);
  liste_->daten_ansehen();
  const TFilterGrid& g = *liste_->FilterGrid1;

  ASSERT_EQ(g.ColCount(), 15);
  const QStringList titel = g.Rows(0);
  EXPECT_EQ(titel, (QStringList{"Nr.", "Wohnung", "Rubrik", "Bezeichnung", "Gezahlt an / Erhalten von", "Betrag",
                                "Gekauft am", "Termindatum", "Bild Beleg", "Temin", "Vorlauf", "Sonstiges",
                                "Hersteller", "Kundendienst", "Bemerkung"}));
  // Bookings 2 and 3 share flat EG and keep their file order; booking 1 in OG moves behind them.
  EXPECT_EQ(spalte(0), (QStringList{"2", "3", "1"}));
  EXPECT_EQ(spalte(1), (QStringList{"EG", "EG", "OG"}));

  // The row of record 1, as displayed: padded, never cut.
  const QStringList zeile = g.Rows(3);
  EXPECT_EQ(zeile[0], QStringLiteral("    1"));
  EXPECT_EQ(zeile[1], QStringLiteral("OG").leftJustified(25));
  // The amount has 11 characters, so padding to 12 puts one blank in front.
  EXPECT_EQ(zeile[5], QStringLiteral("-1.234,56 €").rightJustified(12));
  EXPECT_EQ(zeile[6], QStringLiteral("15.03.2024"));
  EXPECT_EQ(zeile[7], QStringLiteral("  .  .    "));
  EXPECT_EQ(zeile[9], QStringLiteral("Nein"));
  EXPECT_EQ(zeile[10], QStringLiteral("   0"));
  EXPECT_EQ(zeile[14], QString().leftJustified(40));
  // Opening a view leaves no booking chosen; the number is set when one is opened for change.
  EXPECT_EQ(Satznummer, 0);
}

TEST_F(BookingListTest, TitleClickSortsDatesAndAmountsByValue) {
  speichern(kDrei);
  liste_->daten_ansehen();
  liste_->show();
  TFilterGrid& g = *liste_->FilterGrid1;
  struct Fall {
    int spalte;
    QStringList nummern;
  };
  // The cases build on each other: the third clicks the same title as the second and gets the
  // opposite direction only because of that earlier click.
  const Fall faelle[] = {
      {6, {"2", "3", "1"}},  // by date, not by the text "01.02." < "10.01." < "15.03."
      {5, {"1", "3", "2"}},  // -1.234,56 < -5,00 < 200,00
      {5, {"2", "3", "1"}},  // the second click reverses
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spalte);
    // The click position below is computed from the header's sections, so outstanding grid changes
    // have to be applied first.
    g.applyPendingChanges();
    QHeaderView* kopf = g.horizontalHeader();
    // The middle of the section is used because a press near a section's edge can start a resize
    // instead of a click.
    const QPoint mitte(kopf->sectionViewportPosition(f.spalte) + kopf->sectionSize(f.spalte) / 2, kopf->height() / 2);
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, mitte);
    // Column 0 moves with its row, so the booking numbers show the new order whichever column was
    // sorted.
    EXPECT_EQ(spalte(0), f.nummern);
  }
}

// Bookings whose every column differs from row to row: texts in both cases
// and with umlauts, a text longer than its column's padding, damaged length
// bytes, amounts of both signs, dates that are and are not dates, watched
// and unwatched due dates, days of warning of one to three digits.
QByteArray bunteBuchungen() {
  struct Zeile {
    const char16_t* wohnung;
    const char16_t* rubrik;
    const char16_t* text;
    double betrag;
    const char16_t* datum;
    const char16_t* termin;
    qint32 ueberwacht;
    qint32 vorlauf;
  };
  const Zeile zeilen[] = {
      {u"OG", u"Öl", u"Zählerstand", -1234.56, u"15.03.2024", u"01.04.2024", 1, 7},
      {u"eg", u"miete", u"apfel", 200.0, u"01.02.2023", u"  .  .    ", 0, 0},
      {u"EG", u"Strom", u"Eine Bezeichnung, die länger ist als ihre Spalte", -5.0, u"10.01.2024", u"31.12.2023", 1,
       120},
      {u"Dach", u"Ölkessel", u"Émile", 0.0, u"kein Datum", u"15.06.2022", 0, -3},
      {u"Ärger", u"Wasser", u"Birne", 99999.99, u"1.1.2024", u"  .  .    ", 2, 30},
      {u"EG", u"strom", u"Obst", -0.01, u"31.02.2024", u"01.01.2020", 1, 7},
  };
  QByteArray bytes;
  for (const Zeile& z : zeilen) {
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, QString::fromUtf16(z.wohnung));
    s.setText(Objektsatz::Rubrik, QString::fromUtf16(z.rubrik));
    s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(z.text));
    s.setText(Objektsatz::Zahlungspartner, QString(QString::fromUtf16(z.rubrik) + QStringLiteral(" GmbH")));
    s.setNumber(Objektsatz::Betrag, z.betrag);
    s.setText(Objektsatz::Datum, QString::fromUtf16(z.datum));
    s.setText(Objektsatz::Termindatum, QString::fromUtf16(z.termin));
    s.setInt32(Objektsatz::Termin_ueberwacht, z.ueberwacht);
    s.setInt32(Objektsatz::Vorlauf, z.vorlauf);
    // Several columns take different slices of the same text, here "Zähle.jpg" from "Zählerstand"
    // and further down "tand" and "hlerstand", so that columns filled from one source still sort
    // differently.
    s.setText(Objektsatz::Belegbild, QString(QString::fromUtf16(z.text).left(5) + QStringLiteral(".jpg")));
    s.setText(Objektsatz::Sonstiges, QString::fromUtf16(z.wohnung));
    s.setText(Objektsatz::Hersteller, QString::fromUtf16(z.text).right(4));
    s.setText(Objektsatz::Kundendienst, QString::fromUtf16(z.rubrik).toUpper());
    s.setText(Objektsatz::Bemerkung, QString::fromUtf16(z.text).mid(2));
    // The order of the records matters: the damaged byte set after the loop lies one record size
    // into the buffer and so hits the second booking, flat "eg".
    bytes += s.bytes();
  }
  // A damaged length byte reads as the whole field.
  bytes[Objektsatz::Size + Objektsatz::Hersteller.offset] = char(200);
  return bytes;
}

// The list makes its cells when they are shown; sorting by any column must
// still give the order the same texts gave when every cell was stored.
TEST_F(BookingListTest, EveryColumnSortsAsItsStoredTextsWould) {
  writeFile(QStringLiteral("Haus.kvd"), bunteBuchungen());
  for (const bool objektansicht : {true, false}) {
    SCOPED_TRACE(objektansicht ? "house view" : "flat view");
    AktiveWohnung = QStringLiteral("EG");
    if (objektansicht)
      liste_->daten_ansehen();
    else
      liste_->wohnung_ansehen();
    TFilterGrid& g = *liste_->FilterGrid1;
    // One title row plus six bookings in the house view. The flat view has the title and the two
    // bookings spelled exactly "EG"; "eg" does not count.
    ASSERT_EQ(g.RowCount(), objektansicht ? 7 : 3);
    // The reference grid holds real copies of the cells, against which the cells made on demand
    // are compared.
    TFilterGrid gespeichert;
    gespeichert.setColCount(g.ColCount());
    gespeichert.setRowCount(g.RowCount());
    // Filled as the list used to fill itself: in file order, every cell stored.
    g.forEachStoredRow([&](int r, const QString* zellen, int anzahl) {
      for (int c = 0; c < anzahl; ++c) gespeichert.setCells(c, r, zellen[c]);
    });
    // The column types are copied before sorting, so that both grids sort under the same settings.
    for (int c = 0; c < g.ColCount(); ++c) gespeichert.ColInfo(c).Typ = g.findColInfo(c)->Typ;
    // Both grids go through the same sequence of sorts. If rows with equal cells keep an order
    // from the sort before, it is the same order in both.
    for (int c = 0; c < g.ColCount(); ++c) {
      for (const TSortDirection richtung : {sdAufsteigend, sdAbsteigend}) {
        SCOPED_TRACE(testing::Message() << "column " << c
                                        << (richtung == sdAufsteigend ? " ascending" : " descending"));
        g.sortBy(c, richtung);
        gespeichert.sortBy(c, richtung);
        // Whole rows are compared, not just the sorted column, so two rows with equal sort cells
        // in swapped places are noticed too. Row 0 is included to show that the titles stay on
        // top.
        for (int r = 0; r < g.RowCount(); ++r)
          EXPECT_EQ(g.Rows(r).join('|').toStdString(), gespeichert.Rows(r).join('|').toStdString()) << "row " << r;
      }
    }
    liste_->hide();
  }
}

// Descending by amount gives 200,00, then -5,00, then -1.234,56, which differs from the file order
// and so shows that the export follows the grid and not the file.
TEST_F(BookingListTest, ExportOfASortedListWritesTheRowsAsShown) {
  speichern(kDrei);
  liste_->daten_ansehen();
  liste_->FilterGrid1->sortBy(5, sdAbsteigend);
  exportname_ = path(QStringLiteral("liste.csv"));
  liste_->Button4Click();
  const QList<QByteArray> zeilen = readFile(QStringLiteral("liste.csv")).split('\n');
  // Title, three bookings and the empty piece behind the last line break.
  ASSERT_EQ(zeilen.size(), 5);
  EXPECT_TRUE(zeilen[0].startsWith("Wohnung#Rubrik#"));
  // Cells are trimmed and the number column is left out. \xFC is ü and \x80 is the euro sign in
  // code page 1252. The row of # after the 0 is its own separator plus those of four empty
  // columns.
  EXPECT_EQ(zeilen[1], QByteArray("EG#Heizung#Miete#M\xFC"
                                  "ller#200,00 \x80#01.02.2023#.  .#"
                                  "#Nein#0#####\r"));
  EXPECT_TRUE(zeilen[2].startsWith("EG#Heizung#Strom#M\xFCller#-5,00 \x80#"));
  EXPECT_TRUE(zeilen[3].startsWith("OG#Heizung#\xD6l#M\xFCller#-1.234,56 \x80#"));
  EXPECT_EQ(zeilen[4], QByteArray());
}

// A refresh after a write in the house view keeps a sort the user chose by
// clicking a title, in its direction.
TEST_F(BookingListTest, RefreshAfterAWriteKeepsTheChosenSort) {
  speichern(kDrei);
  liste_->daten_ansehen();
  liste_->show();
  TFilterGrid& g = *liste_->FilterGrid1;
  g.sortBy(6, sdAbsteigend);
  ASSERT_EQ(spalte(0), (QStringList{"1", "3", "2"}));
  // The new booking has the latest date, so it is stored as number 4 and has to appear on top of
  // the descending date sort. In the view's own order by flat it would come first as well, but the
  // rows behind it would be 2, 3, 1.
  Neuer_Objektsatz = satz({u"DG", u"neu", 50.0, u"01.01.2025"});
  ASSERT_TRUE(Objektsatz_speichern());
  // The open list may refresh only once events are processed, so this has to come before the grid
  // is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(spalte(0), (QStringList{"4", "1", "3", "2"}));
  EXPECT_EQ(spalte(1), (QStringList{"DG", "OG", "EG", "EG"}));
  EXPECT_EQ(g.sortedColumn(), 6);
  EXPECT_EQ(g.SortDirection(), sdAbsteigend);
}

// Flats are matched with their case: booking 2 in "eg" stays out, and the remaining rows keep
// their file numbers 1 and 4 instead of being counted anew.
TEST_F(BookingListTest, FlatViewListsOnlyTheActiveFlatExactly) {
  speichern({{u"EG", u"a", -1.5, u"01.01.2024"},
             {u"eg", u"b", 2.0, u"02.01.2024"},
             {u"OG", u"c", 3.0, u"03.01.2024"},
             {u"EG", u"d", 4.0, u"04.01.2024"}});
  liste_->wohnung_ansehen();
  const TFilterGrid& g = *liste_->FilterGrid1;
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Nr"));
  EXPECT_EQ(spalte(0), (QStringList{"1", "4"}));
  EXPECT_EQ(spalte(3), (QStringList{"a", "d"}));
  // Seven blanks before seven characters: this view pads amounts to 14, the house view to 12.
  EXPECT_EQ(g.Cells(5, 1), QStringLiteral("       -1,50 €"));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(BookingListTest, FlatWithoutBookingsSaysSoAndStaysClosed) {
  speichern({{u"OG", u"a", 1.0, u"01.01.2024"}});
  liste_->wohnung_ansehen();
  EXPECT_FALSE(liste_->isVisible());
  EXPECT_EQ(meldungen(), QStringList{"      Keine Daten vorhanden.      \n                                        "});
  // Even without bookings the grid keeps its title row and one row below it.
  EXPECT_EQ(liste_->FilterGrid1->RowCount(), 2);
}

// Rubrik "Miete" in two spellings and with a trailing blank, among others.
const std::vector<Buchung> kRubriken = {
    {u"EG", u"Januar", 500.0, u"01.01.2024", u"", u"Miete"},   {u"OG", u"Januar", 450.0, u"01.01.2024", u"", u"miete"},
    {u"EG", u"Brenner", -1.5, u"02.01.2024", u"", u"Heizung"}, {u"DG", u"Februar", 500.0, u"01.02.2024", u"", u"Miete"},
    {u"EG", u"März", 500.0, u"01.03.2024", u"", u"Miete "},
};

// Case and a trailing blank both count, so the three spellings of "Miete" pick three separate sets
// of bookings. The window stays open between rounds, so this also covers filling it again with
// another Rubrik.
TEST_F(BookingListTest, RubrikViewListsOnlyTheChosenRubrikExactly) {
  speichern(kRubriken);
  struct Fall {
    const char* kriterium;
    QStringList nummern;
  };
  const Fall faelle[] = {
      {"Miete", {"1", "4"}},
      {"miete", {"2"}},
      {"Miete ", {"5"}},
      {"Heizung", {"3"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kriterium);
    // The list takes the criterion from this global when it is opened, so it has to be set first.
    Kriterium = QString::fromLatin1(f.kriterium);
    liste_->Rubrik_oeffnen();
    EXPECT_TRUE(liste_->isVisible());
    EXPECT_EQ(spalte(0), f.nummern);  // file order, from every flat
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
  EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Wohnung ansehen/bearbeiten"));
  EXPECT_EQ(Ansichtsart, 3);
  EXPECT_EQ(Satznummer, 0);

  // The columns of the Rubrik view: every one of them text but the number and the note.
  const TFilterGrid& g = *liste_->FilterGrid1;
  EXPECT_EQ(g.Rows(0), (QStringList{"Nr", "Wohnung", "Rubrik", "Bezeichnung", "Gezahlt an / Erhalten von", "Betrag",
                                    "Gekauft am", "Termindatum", "Bild Beleg", "Temin", "Vorlauf", "Sonstiges",
                                    "Hersteller", "Kundendienst", "Bemerkung"}));
  // The grid still holds the last case, "Heizung", so row 1 is booking 3 with -1.5.
  EXPECT_EQ(g.Cells(5, 1), QStringLiteral("       -1,50 €"));
  EXPECT_EQ(g.Cells(2, 1), QStringLiteral("Heizung").leftJustified(25));
  for (int c = 0; c < g.ColCount(); ++c) {
    SCOPED_TRACE(c);
    const TColInfo* info = g.findColInfo(c);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Typ, c == 0 || c == 14 ? 'I' : ' ');
    // Amounts are aligned left like other texts; the blanks in front of them come from the padding
    // of the cell text, not from the column setting.
    EXPECT_EQ(info->DatAlign, c == 0 ? alRechts : c == 14 ? alZentriert : alLinks);
    EXPECT_EQ(info->TitAlign, alZentriert);
  }
}

TEST_F(BookingListTest, RubrikWithoutBookingsSaysSoAndStaysClosed) {
  int datenbild = 0;
  Hauptfenster_Dienste_setzen({.Datenbild_zeigen = [&] { ++datenbild; }});
  speichern(kRubriken);
  // A part of the name and another spelling are no match; the search accepts the full text of the
  // Rubrik only.
  for (const char* kriterium : {"Mie", "MIETE", ""}) {
    SCOPED_TRACE(kriterium);
    // Boxes and counter start anew each round, so the checks below prove one message and one call
    // of Datenbild_zeigen per attempt.
    answerer_.shown.clear();
    datenbild = 0;
    Kriterium = QString::fromLatin1(kriterium);
    liste_->Rubrik_oeffnen();
    EXPECT_FALSE(liste_->isVisible());
    EXPECT_EQ(meldungen(), QStringList{"      Keine Daten vorhanden.      \n                                        "});
    EXPECT_EQ(datenbild, 1);
    EXPECT_EQ(liste_->FilterGrid1->RowCount(), 2);
  }
}

// The colour record's drawing settings reach the Rubrik view by itself.
TEST_F(BookingListTest, RubrikViewTakesTheGridGradientsOfTheColourRecord) {
  speichern(kRubriken);
  Kriterium = QStringLiteral("Miete");
  // Two different colours, so the check of the end colour fails if the header colour was taken by
  // mistake.
  Farbwerte.setInt32(Farbsatz::Ausgabe_Kopfgrund, 0x0000ff);
  Farbwerte.setInt32(Farbsatz::Ausgabe_Endfarbe, 0x00ff00);
  // On first, then off with the same grid: the second round shows that filling the view also takes
  // a gradient back and does not just add one.
  for (const qint32 an : {1, 0}) {
    SCOPED_TRACE(an);
    Farbwerte.setInt32(Farbsatz::Ausgabe_Kopf3D, an);
    Farbwerte.setInt32(Farbsatz::Ausgabe_Daten3D, an);
    liste_->rubrik_ansehen();
    const TFilterGrid& g = *liste_->FilterGrid1;
    EXPECT_EQ(g.DrawingStyle(), an ? gdsGradient : gdsClassic);
    EXPECT_EQ(g.GradientToAllCells(), an == 1);
    if (an) {
      EXPECT_EQ(g.GradientEndColor(), Farbe(Farbsatz::Ausgabe_Endfarbe));
    }
  }
}

TEST_F(BookingListTest, RubrikViewFollowsWritesAndOpensTheChangeDialog) {
  speichern(kRubriken);
  Kriterium = QStringLiteral("Miete");
  liste_->Rubrik_oeffnen();
  ASSERT_EQ(spalte(0), (QStringList{"1", "4"}));

  // A booking of the Rubrik stored in date order goes first; another Rubrik stays out.
  Neuer_Objektsatz = satz({u"EG", u"Dezember", 500.0, u"01.12.2023", u"", u"Miete"});
  ASSERT_TRUE(Objektsatz_speichern());
  Neuer_Objektsatz = satz({u"EG", u"Gas", -3.0, u"02.12.2023", u"", u"Heizung"});
  ASSERT_TRUE(Objektsatz_speichern());
  QCoreApplication::processEvents();
  // The two inserts go to places 1 and 2, ahead of the 2024 bookings. The old numbers 1 and 4 thus
  // become 3 and 6, and "Gas" with number 2 belongs to another Rubrik.
  EXPECT_EQ(spalte(0), (QStringList{"1", "3", "6"}));
  EXPECT_EQ(spalte(3), (QStringList{"Dezember", "Januar", "Februar"}));

  SaneKonfiguration sane(false);
  TForm13 aendern;
  bool geoeffnet = false;
  // Has to be in place before the button is clicked: the callback closes the dialog again, and
  // without it the click could wait for a user.
  Im_Dialog(aendern, [&] {
    geoeffnet = true;
    aendern.reject();
  });
  TFilterGrid& g = *liste_->FilterGrid1;
  QCoreApplication::processEvents();
  // Model rows count from 0 without the title, so index 2 is the third booking shown, number 6 in
  // the file. That the row and the number differ is the point of the check on Satznummer.
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 3)).center());
  ASSERT_TRUE(liste_->Button1->isEnabled());
  liste_->Button1->click();
  EXPECT_TRUE(geoeffnet);
  EXPECT_EQ(Satznummer, 6);
  EXPECT_FALSE(liste_->isVisible());
}

// The Rubrik view belongs to the house, not to the active flat.
TEST_F(BookingListTest, RubrikViewFollowsTheActiveHouseOnly) {
  speichern(kRubriken);
  speichern({{u"Dach", u"Mai", 300.0, u"01.05.2024", u"", u"Miete"}, {u"Dach", u"Gas", -3.0, u"02.05.2024"}},
            QStringLiteral("Anders.kvd"));
  Kriterium = QStringLiteral("Miete");
  liste_->Rubrik_oeffnen();
  Kriterium = QStringLiteral("Heizung");  // the evaluation may use it meanwhile
  AktiveWohnung = QStringLiteral("OG");
  liste_->Aktiv_gewechselt();
  // Neither the new flat nor the new criterion changes the list. With "Heizung" it would show
  // booking 3 alone.
  EXPECT_EQ(spalte(0), (QStringList{"1", "4"}));
  AktivesObjekt = QStringLiteral("Anders");
  AktiveWohnung.clear();
  liste_->Aktiv_gewechselt();
  EXPECT_TRUE(liste_->isVisible());
  // The other house is still searched for "Miete", the Rubrik the view was opened with; the
  // current criterion would have found "Gas" instead.
  EXPECT_EQ(spalte(3), QStringList{"Mai"});
}

// The grid shows bookings 2, 3, 1 in rows 1 to 3, so clicking row 3 has to open booking 1 and row
// 2 booking 3. Taking the row for the booking number would open the wrong one.
TEST_F(BookingListTest, EditOpensTheBookingNumberedInColumnZero) {
  speichern(kDrei);
  SaneKonfiguration sane(false);
  TForm13 aendern;
  int geoeffnet = 0;
  struct Fall {
    const char* name;
    int zeile;  // clicked data row, 0 for none
    bool doppelt;
    qint32 satznummer;
  };
  const Fall faelle[] = {
      {"third row after the sort", 3, false, 1},
      {"double click", 2, true, 3},
      {"no row clicked: row 1", 0, false, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Filling the grid again also forgets the row clicked in the round before; the last case
    // relies on this and expects row 1, not the row 2 of the double click.
    liste_->daten_ansehen();
    liste_->show();
    QCoreApplication::processEvents();
    Im_Dialog(aendern, [&] {
      ++geoeffnet;
      aendern.reject();
    });
    TFilterGrid& g = *liste_->FilterGrid1;
    if (f.zeile > 0) {
      const QModelIndex zelle = g.model()->index(f.zeile - 1, 3);
      const QPoint p = g.visualRect(zelle).center();
      if (f.doppelt) {
        // A user's double click begins with a single one, so both are sent. This case does not use
        // Button1 at all.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
      } else {
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
        EXPECT_TRUE(liste_->Button1->isEnabled());
        liste_->Button1->click();
      }
    } else {
      // Called directly, because click() does nothing on a disabled button and no row has been
      // clicked here.
      liste_->Button1Click();
    }
    EXPECT_EQ(Satznummer, f.satznummer);
    EXPECT_FALSE(liste_->isVisible());
    EXPECT_EQ(geoeffnet, 1);
    geoeffnet = 0;
  }
}

TEST_F(BookingListTest, BottomButtonsSitAroundTheMiddleFiveApart) {
  liste_->resize(1000, 600);
  liste_->show();
  QCoreApplication::processEvents();
  const int h = liste_->Panel1->width() / 2;
  const int w = liste_->Button1->width();
  // The expected positions use one width for all four buttons, so they hold only if the widths are
  // equal.
  for (QPushButton* k : {liste_->Button2, liste_->Button3, liste_->Button4}) ASSERT_EQ(k->width(), w);
  // Left edges that leave gaps of 5. With h = 500 and w = 100 they are 285, 390, 495 and 600, and
  // the buttons end at 385, 490, 595 and 700.
  const std::pair<QPushButton*, int> faelle[] = {
      {liste_->Button1, h - (2 * w + 15)},
      {liste_->Button2, h - (w + 10)},
      {liste_->Button3, h - 5},
      {liste_->Button4, h + w},
  };
  for (const auto& [knopf, x] : faelle) {
    SCOPED_TRACE(knopf->text().toStdString());
    // One pixel of tolerance, since halving an odd panel width rounds.
    EXPECT_NEAR(knopf->x(), x, 1);
  }
}

TEST_F(BookingListTest, HelpContextFollowsTheViewKind) {
  int kontext = -1;
  Hauptfenster_Dienste_setzen({.Hilfe = [&](int k) { kontext = k; }});
  // Kinds 1 to 3 have a help context of their own. For 0 and 4 the help must not be called, which
  // shows as the -1 set before each click.
  const std::pair<qint32, int> faelle[] = {{1, 750}, {2, 850}, {3, 900}, {0, -1}, {4, -1}};
  for (const auto& [art, erwartet] : faelle) {
    SCOPED_TRACE(art);
    kontext = -1;
    Ansichtsart = art;
    liste_->Button3->click();
    EXPECT_EQ(kontext, erwartet);
  }
}

TEST_F(BookingListTest, ExportWritesTitleAndRowsInCp1252WithCrLf) {
  speichern({{u"EG", u"Öl für März", -1234.56, u"15.03.2024", u"  Notiz  "}, {u"EG", u"Miete", 200.0, u"01.02.2023"}});
  liste_->daten_ansehen();
  // Chosen without an ending; the file has to appear as liste.csv.
  exportname_ = path(QStringLiteral("liste"));
  liste_->Button4->click();

  EXPECT_EQ(meldungen(), QStringList{kExportiert});
  const QByteArray bytes = readFile(QStringLiteral("liste.csv"));
  // CR LF behind every line, the last one included, and no other line break.
  ASSERT_TRUE(bytes.endsWith("#\r\n"));
  EXPECT_EQ(bytes.count('\n'), 3);
  EXPECT_EQ(bytes.count("\r\n"), 3);
  // Cutting off the last CR LF avoids an empty piece at the end. The title and the first booking
  // keep their \r, the last line has lost it.
  const QList<QByteArray> zeilen = bytes.chopped(2).split('\n');
  ASSERT_EQ(zeilen.size(), 3);
  // 14 of the 15 columns are written, without the number, and each is followed by a #, the last
  // one too.
  for (const QByteArray& z : zeilen) EXPECT_EQ(z.count('#'), 14) << z.constData();
  EXPECT_TRUE(zeilen[0].startsWith("Wohnung#Rubrik#Bezeichnung#Gezahlt an / Erhalten von#Betrag#"));
  // Sorted by flat, then file order; record numbers are not written.
  EXPECT_EQ(zeilen[1], QByteArray("EG#Heizung#\xD6l f\xFCr M\xE4rz#M\xFCller#-1.234,56 \x80#15.03.2024#.  .#"
                                  "#Nein#0####Notiz#\r"));
  EXPECT_TRUE(zeilen[2].startsWith("EG#Heizung#Miete#M\xFCller#200,00 \x80#01.02.2023#"));
}

TEST_F(BookingListTest, ExportKeepsACsvNameInAnyCase) {
  // Only the end of the name counts: "a.csv.txt" contains .csv but still gets the ending added.
  const std::pair<const char*, const char*> faelle[] = {
      {"Liste.CSV", "Liste.CSV"},
      {"liste.csv", "liste.csv"},
      {"a.csv.txt", "a.csv.txt.csv"},
      {"daten", "daten.csv"},
  };
  for (const auto& [gewaehlt, erwartet] : faelle) {
    SCOPED_TRACE(gewaehlt);
    EXPECT_EQ(Exportname(QString::fromLatin1(gewaehlt)), QString::fromLatin1(erwartet));
  }
  speichern(kDrei);
  liste_->daten_ansehen();
  exportname_ = path(QStringLiteral("Liste.CSV"));
  liste_->Button4Click();
  // Name filters of QDir ignore case by default, so a second file such as liste.csv or
  // Liste.CSV.csv would be found as well.
  EXPECT_EQ(QDir(Datenordner).entryList({"Liste*"}), QStringList{"Liste.CSV"});
}

// The separator inside a cell becomes a question mark, and CR and LF become one blank each, so
// "a\r\nb" turns into "a  b". The line keeps its 14 separators and stays a single line.
TEST_F(BookingListTest, HashAndLineBreakInACellCannotShiftTheColumns) {
  speichern({{u"EG", u"Rohr #3", 1.0, u"01.01.2024", u"a\r\nb"}});
  liste_->daten_ansehen();
  const QList<QByteArray> zeilen = Exportdaten(*liste_->FilterGrid1).split('\n');
  ASSERT_EQ(zeilen.size(), 3);  // two lines and nothing behind the last line break
  EXPECT_EQ(zeilen[1].count('#'), 14);
  EXPECT_TRUE(zeilen[1].contains("#Rohr ?3#"));
  EXPECT_TRUE(zeilen[1].endsWith("#a  b#\r"));
}

TEST_F(BookingListTest, FailedExportIsReportedAndLeavesNoFile) {
  speichern(kDrei);
  liste_->daten_ansehen();
  enum class Stelle { Frei, Pipe, Verknuepfung_auf_Datei, Verknuepfung_auf_Pipe };
  struct Fall {
    const char* name;
    QString datei;
    bool begrenzt;
    Stelle stelle = Stelle::Frei;  // what the chosen name already is
  };
  const Fall faelle[] = {
      {"folder missing", path(QStringLiteral("fehlt/liste.csv")), false},
      {"disk full", path(QStringLiteral("voll.csv")), true},
      // The chosen name may lie anywhere, but a link is never written
      // through and a pipe never opened.
      {"pipe in place", path(QStringLiteral("rohr.csv")), false, Stelle::Pipe},
      {"link to a file", path(QStringLiteral("verweis.csv")), false, Stelle::Verknuepfung_auf_Datei},
      {"link to a pipe", path(QStringLiteral("verweis2.csv")), false, Stelle::Verknuepfung_auf_Pipe},
  };
  // Target of both link cases. It is removed at the start of each round, so that the file from one
  // case is not in the way of the pipe in the next.
  const QString draussen = path(QStringLiteral("draussen"));
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    writeErrors_.clear();
    answerer_.shown.clear();
    exportname_ = f.datei;
    QFile::remove(draussen);
    switch (f.stelle) {
      case Stelle::Frei: break;
      case Stelle::Pipe: ASSERT_TRUE(Pipe_anlegen(f.datei)); break;
      case Stelle::Verknuepfung_auf_Datei:
        writeFile(QStringLiteral("draussen"), "fremd");
        ASSERT_TRUE(QFile::link(draussen, f.datei));
        break;
      case Stelle::Verknuepfung_auf_Pipe:
        ASSERT_TRUE(Pipe_anlegen(draussen));
        ASSERT_TRUE(QFile::link(draussen, f.datei));
        break;
    }
    {
      // The limit lives in this block only, so it is gone again before the results are checked.
      std::optional<FileSizeLimit> grenze;
      if (f.begrenzt) {
        // The first four titles with their separators already take 53 characters, so a limit of 40
        // stops the export partway.
        grenze.emplace(40);
        ASSERT_TRUE(grenze->ok());
      }
      liste_->Button4Click();
    }
    // Exactly one reported write error per case, and no message of success beside it.
    EXPECT_EQ(writeErrors_.size(), 1);
    EXPECT_FALSE(meldungen().contains(kExportiert));
    // Where nothing was before, nothing may remain, not even part of a list. Where a pipe or a
    // link stood, it or its target has to be as before: still a pipe, or still holding "fremd".
    switch (f.stelle) {
      case Stelle::Frei: EXPECT_FALSE(QFile::exists(f.datei)); break;
      case Stelle::Pipe: EXPECT_TRUE(Ist_Pipe(f.datei)); break;
      case Stelle::Verknuepfung_auf_Datei: EXPECT_EQ(readFile(QStringLiteral("draussen")), "fremd"); break;
      case Stelle::Verknuepfung_auf_Pipe: EXPECT_TRUE(Ist_Pipe(draussen)); break;
    }
  }
}

TEST_F(BookingListTest, ExportNeedsTheBookingFileAndAName) {
  speichern(kDrei);
  liste_->daten_ansehen();
  // A name without any visible character ends the export quietly, like a cancelled choice.
  for (const char* name : {"", " "}) {
    SCOPED_TRACE(name);
    exportname_ = QString::fromLatin1(name);
    liste_->Button4Click();
  }
  // The grid still holds the bookings, but without the file behind them the export does not take
  // place.
  QFile::remove(path(QStringLiteral("Haus.kvd")));
  exportname_ = path(QStringLiteral("x.csv"));
  liste_->Button4Click();
  // Covers all three attempts at once, since the boxes are not cleared in between.
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_FALSE(QFile::exists(exportname_));
}

TEST_F(BookingListTest, OpenListFollowsWritesToItsHouseOnly) {
  speichern(kDrei);
  speichern(kDrei, QStringLiteral("Anderes.kvd"));
  liste_->wohnung_ansehen();
  TFilterGrid& g = *liste_->FilterGrid1;
  g.sortBy(5, sdAbsteigend);
  ASSERT_EQ(spalte(0), (QStringList{"2", "3"}));

  // The file changes behind the list's back; a write to another house is no reason to look.
  speichern({{u"EG", u"neu", 50.0, u"01.01.2020"}, kDrei[0], kDrei[1], kDrei[2]});
  // Had the list read its file again, it would show 3, 1, 4 under the same sort, so the unchanged
  // 2, 3 proves that it did not look.
  files::WriteNotifier::instance().announce(path(QStringLiteral("Anderes.kvd")));
  QCoreApplication::processEvents();
  EXPECT_EQ(spalte(0), (QStringList{"2", "3"}));

  // A booking stored in date order goes first: every number behind it moves.
  speichern(kDrei);
  Neuer_Objektsatz = satz({u"EG", u"neu", 50.0, u"01.01.2020"});
  ASSERT_TRUE(Objektsatz_speichern());
  // Any value that the refresh would not produce by itself; finding it again below shows that a
  // refresh leaves the chosen booking alone.
  Satznummer = 7;
  QCoreApplication::processEvents();
  EXPECT_EQ(spalte(0), (QStringList{"3", "1", "4"}));  // the flat view, sorted by amount descending
  EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Nr"));
  EXPECT_EQ(Satznummer, 7);
  // After the refill no row counts as clicked, so there is nothing to open until the user picks
  // one.
  EXPECT_FALSE(liste_->Button1->isEnabled());
}

// The list was filled but not shown. The file now holds one booking and its own house is
// announced, yet the three old rows remain, as a closed list is filled when it is next opened.
TEST_F(BookingListTest, ClosedListDoesNotRefill) {
  speichern(kDrei);
  liste_->daten_ansehen();
  speichern({kDrei[0]});
  files::WriteNotifier::instance().announce(path(QStringLiteral("Haus.kvd")));
  QCoreApplication::processEvents();
  EXPECT_EQ(spalte(0).size(), 3);
}

// A switch of house or flat (the main window's title refresh tells the
// list): an open list shows the active house's, or in the flat view the
// active flat's, bookings, or closes when there is none to show.
TEST_F(BookingListTest, OpenListFollowsTheActiveHouseAndFlat) {
  speichern(kDrei);
  speichern({{u"Dach", u"Gas", -3.0, u"01.01.2024"}}, QStringLiteral("Anders.kvd"));
  struct Fall {
    const char* name;
    bool wohnungsansicht;
    QString objekt;
    QString wohnung;
    bool offen;
    QStringList wohnungen;
  };
  const Fall faelle[] = {
      {"SameHouseAnotherFlatInTheHouseView", false, "Haus", "OG", true, {"EG", "EG", "OG"}},
      {"AnotherHouse", false, "Anders", "", true, {"Dach"}},
      {"NoHouse", false, "", "", false, {}},
      {"AnotherFlat", true, "Haus", "OG", true, {"OG"}},
      {"NoFlatAfterAHouseSwitch", true, "Anders", "", false, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The round before has changed both globals, so they go back to Haus and EG before the view is
    // opened again.
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    if (f.wohnungsansicht)
      liste_->wohnung_ansehen();
    else {
      liste_->daten_ansehen();
      liste_->show();
    }
    ASSERT_TRUE(liste_->isVisible());
    AktivesObjekt = f.objekt;
    AktiveWohnung = f.wohnung;
    // The list reads the globals when told of the switch, so both have to be set by then.
    liste_->Aktiv_gewechselt();
    EXPECT_EQ(liste_->isVisible(), f.offen);
    // A closed list's rows are not checked; what they hold does not matter until it is opened
    // again.
    if (f.offen) {
      EXPECT_EQ(spalte(1), f.wohnungen);
    }
    liste_->hide();
  }
}

}  // namespace
