/*
 * Checks the views that share the data screen's one grid: units with sums, appointments, watched
 * due dates and energy. The fixture writes one house's bookings and an appointment file, fixes
 * today's date and replaces the main window's services with counters. A test calls a view method,
 * which fills the grid from the files and globals, and compares whole columns. Double clicks go
 * through one handler that acts according to the view shown last: it evaluates a flat, opens its
 * bookings, opens an appointment or hands on a year.
 */
#include "shell/widgets/datenbild_ansichten.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/core/dates.h"
#include "platform/widgets/styles.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/energieansicht.h"
#include "shell/widgets/datenbildschirm.h"
#include "shell/widgets/termin_dialog.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kHaus = QStringLiteral("Haus Sonnenweg");
// Every count of days left is taken from this date, so 20.06.2024 gives 5 and 12.06.2024 gives -3.
const QDate kHeute(2024, 6, 15);

// Without the last two arguments the booking has a blank due date and is not watched, which keeps
// it out of the due-date view.
Objektsatz buchung(const char* wohnung, const char* rubrik, double betrag, const char* datum,
                   const char* termin = dates::kEmptyMask, qint32 ueberwacht = 0) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QString::fromUtf8(wohnung));
  s.setText(Objektsatz::Rubrik, QString::fromUtf8(rubrik));
  s.setText(Objektsatz::Bezeichnung, QStringLiteral("Posten"));
  s.setText(Objektsatz::Datum, QString::fromUtf8(datum));
  s.setText(Objektsatz::Termindatum, QString::fromUtf8(termin));
  s.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht);
  s.setNumber(Objektsatz::Betrag, betrag);
  return s;
}

TerminSatz termin(const char* name, const char* datum) {
  TerminSatz t;
  t.setText(TerminSatz::Name, QString::fromUtf8(name));
  t.setText(TerminSatz::Ort, QStringLiteral("Keller"));
  t.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Ablesung"));
  t.setText(TerminSatz::Datum, QString::fromUtf8(datum));
  t.setText(TerminSatz::Uhrzeit, QStringLiteral("09:00"));
  return t;
}

// Joins the records without anything between them. A record's place in this list, counted from 1,
// is the number the appointment view shows.
template <class Satz>
QByteArray bytes_von(std::initializer_list<Satz> saetze) {
  QByteArray b;
  for (const auto& s : saetze) b += s.bytes();
  return b;
}

// The views object gets the panel and a callback for opening a flat's bookings; here the callback
// just counts. Window, panel and services are set anew for each test.
class DataScreenViewsWindowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenbild.assign(fixture(QStringLiteral("default_layout.dtb")));
    opt_lesen();
    Menuetexte_lesen();
    AktivesObjekt = kHaus;
    AktiveWohnung = QStringLiteral("EG links");
    // The amounts add up to 670 for EG links, -100 for OG rechts and 600 for DG. Of the due dates,
    // 20.06. and 15.06. qualify; 01.07. is not watched and 10.06. is past.
    writeFile(kHaus + QStringLiteral(".kvd"), bytes_von<Objektsatz>({
                                                  buchung("EG links", "Miete", 750, "01.01.2024"),
                                                  buchung("OG rechts", "Heizung", -300, "05.01.2024", "20.06.2024", 1),
                                                  buchung("EG links", "Wasser", -80, "10.02.2024", "15.06.2024", 1),
                                                  buchung("DG", "Miete", 600, "01.03.2024", "01.07.2024", 0),
                                                  buchung("OG rechts", "Miete", 200, "01.04.2024", "10.06.2024", 1),
                                              }));
    // Seen from 15.06. these lie at -14, -3, 0, 15 and 5 days. The last two are out of date order
    // in the file, so sorted rows and file numbers differ.
    writeFile(QStringLiteral("Termin.trm"), bytes_von<TerminSatz>({
                                                termin("Schornsteinfeger", "01.06.2024"),
                                                termin("Heizung", "12.06.2024"),
                                                termin("Zähler", "15.06.2024"),
                                                termin("Versammlung", "30.06.2024"),
                                                termin("Dach", "20.06.2024"),
                                            }));
    // Appointments stay listed for 7 days after their date, which keeps the one at -3 and drops
    // the one at -14.
    Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 7);
    Farbwerte.setInt32(Farbsatz::Minusgrund, 0x8080FF);
    Farbwerte.setInt32(Farbsatz::Haupt_Datengrund, 0xFFFFFF);
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; }, .Datenbild_zeigen = [this] { ++zurueck_; }});
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(1280, 1024);
    schirm_ = new TDatenbildschirm(fenster_.get());
    schirm_->resize(830, 460);
    ansichten_ = new Datenbildansichten(*schirm_, [this] { ++wohnungsliste_; });
    // Set before any view is filled, so the expected day counts do not depend on the real date.
    ansichten_->Heute_geben = [] { return kHeute; };
  }
  void TearDown() override {
    fenster_.reset();
    // The services installed in SetUp refer to this fixture, so they must be taken out before it
    // is destroyed.
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }

  TFilterGrid& grid() const { return *schirm_->FilterGrid1; }
  // Leaves out the heading rows and trims the cells, so that padding in the grid does not matter
  // to the comparison.
  QStringList spalte(int c) const {
    QStringList out;
    for (int r = grid().FixedRows(); r < grid().RowCount(); ++r) out << grid().Cells(c, r).trimmed();
    return out;
  }
  // The row is counted as in the grid, headings included, while the model has data rows only: with
  // two headings, row 3 is model row 1. Pending changes are applied first so that the model is up
  // to date when asked.
  QColor grund(int row, int col) const {
    grid().applyPendingChanges();
    return grid().model()->index(row - grid().FixedRows(), col).data(Qt::BackgroundRole).value<QBrush>().color();
  }
  // No mouse event is sent. The handler works on the current row, so that is set first, again
  // counted with the headings.
  void doppelklick_auf(int row) {
    grid().setRow(row);
    ansichten_->FilterGrid1DblClick();
  }

  std::unique_ptr<QWidget> fenster_;
  TDatenbildschirm* schirm_ = nullptr;
  Datenbildansichten* ansichten_ = nullptr;
  int titel_ = 0, zurueck_ = 0, wohnungsliste_ = 0;
};

// One string covers content, order and number of rows together, and a failed comparison prints it
// in readable form.
std::string verbunden(const QStringList& l) { return l.join(QStringLiteral("|")).toStdString(); }

TEST_F(DataScreenViewsWindowTest, UnitViewShowsEachUnitAndTheSumsWithMinusColours) {
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, 1);
  Optionen.setInt32(Optionssatz::Datenbildansicht, 2);
  ansichten_->datenbildschirm_objekte();

  EXPECT_EQ(grid().ColCount(), 7);
  EXPECT_EQ(grid().FixedRows(), 2);
  EXPECT_EQ(grid().Cells(0, 1), Beschriftungen.slot(1));
  EXPECT_EQ(grid().Cells(1, 0), QStringLiteral("Anzahl"));
  EXPECT_EQ(grid().Cells(3, 0), Optionen.text(Optionssatz::Waehrungstext));
  EXPECT_EQ(grid().Cells(6, 1), QStringLiteral("Differenz"));
  // The units appear in the order of their first booking, not alphabetically.
  EXPECT_EQ(verbunden(spalte(0)), "EG links|OG rechts|DG|Summen");
  EXPECT_EQ(verbunden(spalte(1)), "2|2|1|");
  EXPECT_EQ(verbunden(spalte(5)), "670,00 €|-100,00 €|600,00 €|1.170,00 €");
  // The difference is set against the income: 670 of 750 is 89.33 %, -100 of 200 is -50 %, and for
  // the sums 1170 of 1550 is 75.48 %.
  EXPECT_EQ(verbunden(spalte(6)), "89,33 %|-50,00 %|100,00 %|75,48 %");
  EXPECT_EQ(grid().ColInfo(3).Typ, 'C');
  // Sorting by mouse is off in this view; it would move the row "Summen" away from the end.
  EXPECT_FALSE(grid().SortMouseEd());

  const QColor minus = Farbe(Farbsatz::Minusgrund);
  EXPECT_EQ(grund(3, 0), minus);  // OG rechts: difference below 0
  EXPECT_NE(grund(2, 0), minus);
  // The view is not filled again here, so the colour must be decided when a cell is asked for it
  // and not when the rows are built.
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, 0);
  EXPECT_NE(grund(3, 0), minus);
}

TEST_F(DataScreenViewsWindowTest, UnitViewOfAHouseWithoutBookingsHasNoSumRow) {
  QFile::remove(path(kHaus + QStringLiteral(".kvd")));
  ansichten_->datenbildschirm_objekte();
  // Two heading rows and one blank data row.
  EXPECT_EQ(grid().RowCount(), 3);
  EXPECT_EQ(verbunden(spalte(0)), "");
}

TEST_F(DataScreenViewsWindowTest, AppointmentViewIsSortedByTheDaysLeftAndColoursThePast) {
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, 1);
  Optionen.setInt32(Optionssatz::Datenbildansicht, 3);
  Objektstamm.setInt32(ObjektStammSatz::Terminzeilenhoehe, 30);
  ansichten_->Dir_lesen_term();

  EXPECT_EQ(schirm_->Panel4->text(), QStringLiteral("Übersicht aktuelle Termine"));
  EXPECT_EQ(grid().Cells(0, 0), QStringLiteral("Nr."));
  EXPECT_EQ(grid().Cells(6, 0), QStringLiteral("Noch Anz. Tage"));
  EXPECT_EQ(grid().DefaultRowHeight(), 30);
  // The appointment of 14 days ago is too old; numbers stay places in the file.
  EXPECT_EQ(verbunden(spalte(0)), "2|3|5|4");
  EXPECT_EQ(verbunden(spalte(6)), "-3|0|5|15");
  EXPECT_TRUE(grid().SortMouseEd());
  const QColor minus = Farbe(Farbsatz::Minusgrund);
  EXPECT_EQ(grund(1, 1), minus);
  EXPECT_EQ(grund(2, 1), minus);  // today counts as due
  EXPECT_NE(grund(3, 1), minus);

  // With no days of grace the appointment at -3 goes as well, while today's stays. A row height of
  // 0 stands for the standard 22.
  Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 0);
  Objektstamm.setInt32(ObjektStammSatz::Terminzeilenhoehe, 0);
  ansichten_->Dir_lesen_term();
  EXPECT_EQ(verbunden(spalte(0)), "3|5|4");
  EXPECT_EQ(grid().DefaultRowHeight(), 22);
}

TEST_F(DataScreenViewsWindowTest, DueDateViewComesUpSortedAfterAnUnsortedView) {
  ansichten_->datenbildschirm_objekte();
  // The unit view before it leaves the grid unsorted, so this call has to establish the order by
  // days itself: EG links comes after OG rechts in the file but is due first.
  ansichten_->datenbildschirm_garantie();
  EXPECT_EQ(grid().ColCount(), 6);
  EXPECT_EQ(grid().Cells(4, 0), Beschriftungen.slot(7));
  // Past, unwatched and blank due dates stay out; today shows 0.
  EXPECT_EQ(verbunden(spalte(0)), "EG links|OG rechts");
  EXPECT_EQ(verbunden(spalte(5)), "0|5");
  EXPECT_EQ(verbunden(spalte(4)), "15.06.2024|20.06.2024");
}

// A view left open follows what is written elsewhere: a booking, an
// appointment, a flat's booking list changed by another window.
TEST_F(DataScreenViewsWindowTest, ViewsFollowWritesOfTheirFiles) {
  // None of the views is called again after a write. The saving functions alone must cause the
  // refresh, in whichever view is showing at the time.
  ansichten_->datenbildschirm_objekte();
  Neuer_Objektsatz = buchung("DG", "Strom", -50, "01.05.2024");
  ASSERT_TRUE(Objektsatz_speichern());
  // The refresh arrives through the event loop, so the test has to let it run before reading the
  // grid.
  QTest::qWait(20);
  EXPECT_EQ(verbunden(spalte(1)), "2|2|2|");

  ansichten_->datenbildschirm_garantie();
  Neuer_Objektsatz = buchung("DG", "Dach", -50, "02.05.2024", "16.06.2024", 1);
  ASSERT_TRUE(Objektsatz_speichern());
  QTest::qWait(20);
  // The new watched date of 16.06. is one day away and takes its place between today's and the one
  // in 5 days.
  EXPECT_EQ(verbunden(spalte(5)), "0|1|5");

  ansichten_->Dir_lesen_term();
  Terminpuffer = termin("Neu", "16.06.2024");
  ASSERT_TRUE(Termin_speichern());
  QTest::qWait(20);
  EXPECT_EQ(verbunden(spalte(6)), "-3|0|1|5|15");
  // The new appointment went in before "Versammlung" and "Dach": their numbers moved.
  EXPECT_EQ(verbunden(spalte(0)), "2|3|4|6|5");
}

TEST_F(DataScreenViewsWindowTest, DoubleClickOnSumsOrAnEmptyRowOpensNothing) {
  ansichten_->datenbildschirm_objekte();
  // The last row is "Summen", which does not stand for a flat.
  doppelklick_auf(grid().RowCount() - 1);
  QFile::remove(path(kHaus + QStringLiteral(".kvd")));
  // Without the booking file the table has just a blank row, and double-clicking it must not
  // change the active flat.
  ansichten_->datenbildschirm_garantie();
  doppelklick_auf(1);
  EXPECT_EQ(AktiveWohnung, QStringLiteral("EG links"));
  EXPECT_EQ(titel_, 0);
  EXPECT_EQ(wohnungsliste_, 0);
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// The unit and due-date views change the active flat on a double click and
// say so through the title refresh; the flat is stored in the options.
TEST_F(DataScreenViewsWindowTest, DoubleClickOnAUnitEvaluatesItOverTheWholePeriod) {
  TForm7 form7(fenster_.get());
  ansichten_->datenbildschirm_objekte();
  doppelklick_auf(3);  // OG rechts
  EXPECT_EQ(AktiveWohnung, QStringLiteral("OG rechts"));
  EXPECT_EQ(Optionen.text(Optionssatz::Wohnung_gespeichert), QStringLiteral("OG rechts"));
  EXPECT_EQ(titel_, 1);
  EXPECT_EQ(Berechnungsart, 5);
  // The period is that of the whole house, from its first booking to its last. The first booking
  // of OG rechts itself is on 05.01.
  EXPECT_EQ(Datum_von, QDate(2024, 1, 1));
  EXPECT_EQ(Datum_bis, QDate(2024, 4, 1));
  EXPECT_TRUE(form7.isVisible());
  EXPECT_EQ(form7.windowTitle(), QStringLiteral("Berechnen"));
  // The period covers all five bookings, but only the two of OG rechts are evaluated.
  EXPECT_EQ(form7.FilterGrid1->RowCount() - form7.FilterGrid1->FixedRows(), 2);
  form7.close();

  // The same flat again: no refresh needed.
  doppelklick_auf(3);
  EXPECT_EQ(titel_, 1);
}

TEST_F(DataScreenViewsWindowTest, DoubleClickOnADueDateOpensTheFlatsBookings) {
  ansichten_->datenbildschirm_garantie();
  doppelklick_auf(2);  // OG rechts, 5 days
  EXPECT_EQ(AktiveWohnung, QStringLiteral("OG rechts"));
  EXPECT_EQ(titel_, 1);
  // The view does not open the list itself; it calls the function passed to its constructor, and
  // it does so once.
  EXPECT_EQ(wohnungsliste_, 1);
}

TEST_F(DataScreenViewsWindowTest, DoubleClickOnAnAppointmentOpensItOrRefreshesWhenItChanged) {
  TTermi termi(fenster_.get());
  ansichten_->Dir_lesen_term();
  Im_Dialog(termi, [&] {
    // Satznummer is the appointment's place in the file, not the grid row: "Dach" stands in row 3
    // but is the fifth record.
    EXPECT_EQ(Satznummer, 5);
    termi.close();
  });
  doppelklick_auf(3);  // "Dach", number 5

  // The file changed behind the view's back: the row's number holds another appointment.
  writeFile(QStringLiteral("Termin.trm"), bytes_von<TerminSatz>({
                                              termin("Heizung", "12.06.2024"),
                                              termin("Zähler", "15.06.2024"),
                                              termin("Versammlung", "30.06.2024"),
                                              termin("Dach", "20.06.2024"),
                                          }));
  // The grid still shows number 5, but the file now has four records. The handler has to notice
  // this, say so and fill the view again, which gives "Dach" the number 4, instead of opening the
  // dialog.
  doppelklick_auf(3);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown.front().text, Datenbild_Termin_veraltet);
  EXPECT_EQ(verbunden(spalte(0)), "1|2|4|3");
  EXPECT_FALSE(termi.isVisible());
}

// The energy view comes from the energy book's hook: it fills the table, and
// a double click on a year row hands it the year; the row "Summen" opens nothing.
TEST_F(DataScreenViewsWindowTest, EnergyViewAndItsDoubleClickGoThroughTheHook) {
  QStringList jahre;
  // The filler makes two heading rows, so row 2 is the year and row 3 the sums. The table layout
  // comes entirely from the hook.
  Energieansicht_setzen({.fuellen =
                             [](TFilterGrid& g) {
                               g.clearCells();
                               g.setRowCount(4);
                               g.setFixedRows(2);
                               g.setCells(0, 2, QStringLiteral("2024"));
                               g.setCells(0, 3, QStringLiteral("Summen"));
                             },
                         .Doppelklick = [&](const QString& jahr) { jahre << jahr; }});
  ansichten_->datenbildschirm_energie();
  doppelklick_auf(2);
  doppelklick_auf(3);
  // The hook refers to the local list jahre, so it is removed before the test ends.
  Energieansicht_setzen({});
  EXPECT_EQ(jahre, QStringList{QStringLiteral("2024")});

  // Without the hook the view shows its empty table.
  ansichten_->datenbildschirm_energie();
  // The "2024" filled in by the hook must be gone, even though the same grid is used again.
  EXPECT_EQ(grid().Cells(0, 2), QString());
}

}  // namespace
