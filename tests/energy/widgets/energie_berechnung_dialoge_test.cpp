/*
 * Tests the way from choosing a period to the table of computed energy costs. TE_ausw turns its
 * ticks into the global Zeitraumart and starts the calculation, which TE_berech shows and exports;
 * a double click in the energy view leads to the same table. The test creates TE_berech itself and
 * does not pass it on, so the window must exist before a calculation starts. Steps given to
 * Im_Dialog run while Oeffnen has the dialog open, which is why they are set up before that call.
 * Expected figures come from Erwartet and are compared with the grid's texts.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "energy/core/energieansicht.h"
#include "energy/core/energieberechnung.h"
#include "energy/widgets/energie_auswahl.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/energieansicht_anzeige.h"
#include "platform/core/cp1252.h"
#include "platform/core/numbers.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"
#include "tests/support/zugaenglichkeit.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

class EnergieberechnungDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    // The house has three flats, but only "EG links" gets books, for electricity and gas. The
    // tests for a missing book switch to "OG".
    writeFile(u"Haus Sonnenweg.kvd"_s, {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(u"Haus Sonnenweg_%1.Bew"_s.arg(QLatin1String(w)), QByteArray(4096, '\0'));
    writeFile(u"Haus Sonnenweg_EG links.Seg"_s, Buchbytes(Strom()));
    writeFile(u"Haus Sonnenweg_EG links.Geg"_s, Buchbytes(Gas()));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    // Has to follow the writing of the file, since it loads the master data into memory.
    Ste_lesen();
    // Stands in for the main window and counts how often the data view is asked for.
    Hauptfenster_Dienste_setzen({.Datenbild_zeigen = [this] { ++datenbild_; }});
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  int datenbild_ = 0;
};

// Walks through the ticks in one dialog, each step starting from the state the last one left, so
// the order of the clicks matters. The period kinds for months are 5 for a month with a year, 6
// for a month with "Jahr von", 7 for "Monat von" with a year, and 8 for "Monat von" with "Jahr
// von".
TEST_F(EnergieberechnungDialogTest, TicksExcludeEachOtherAndNameThePeriodKind) {
  TE_ausw d;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.windowTitle(), u"Daten berechnen"_s);
    EXPECT_EQ(d.ComboBox1->currentText(), u"Strom"_s);
    EXPECT_EQ(Energiedateiname, u"Haus Sonnenweg_EG links.Seg"_s);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2022);
    EXPECT_EQ(d.RxSpinEdit2->value(), 2021);
    EXPECT_EQ(d.RxSpinEdit3->value(), 2022);
    EXPECT_EQ(d.ComboBox4->currentText(), u"Dezember"_s);
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_FALSE(d.RxSpinEdit1->isEnabled());
    EXPECT_EQ(Zeitraumart, 0);

    // Clicks near the left edge, where the box is drawn. The default position is the middle of the
    // widget, which can lie beyond the label and then would not toggle it.
    const auto klick = [](QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2)); };
    klick(d.CheckBox2);  // "Monat" ticks "Jahr"
    EXPECT_TRUE(d.CheckBox4->isChecked());
    EXPECT_TRUE(d.ComboBox2->isEnabled());
    EXPECT_TRUE(d.RxSpinEdit1->isEnabled());
    EXPECT_EQ(Zeitraumart, 5);
    klick(d.CheckBox5);  // "Jahr von" unticks "Jahr"
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_EQ(Zeitraumart, 6);
    // "Jahr von" goes off as well, because it and "Jahr" exclude each other.
    klick(d.CheckBox3);  // "Monat von" unticks "Monat", ticks "Jahr"
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_TRUE(d.CheckBox4->isChecked());
    EXPECT_FALSE(d.CheckBox5->isChecked());
    EXPECT_EQ(Zeitraumart, 7);
    klick(d.CheckBox5);
    EXPECT_EQ(Zeitraumart, 8);
    klick(d.CheckBox3);  // unticking a month unticks "Jahr": "Jahr von" stays
    EXPECT_FALSE(d.ComboBox3->isEnabled());
    EXPECT_TRUE(d.CheckBox5->isChecked());
    // "Jahr von" alone is enough to compute; without it, no period is left and the button goes
    // grey again.
    EXPECT_TRUE(d.Button1->isEnabled());
    klick(d.CheckBox5);
    EXPECT_FALSE(d.Button1->isEnabled());
    // A year outside the book's years goes to the nearest one.
    d.RxSpinEdit1->setValue(2030);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2022);
    d.RxSpinEdit1->setValue(1990);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2021);
    d.Button2Click();
  });
  d.Oeffnen({u"Strom"_s, u"Gas"_s}, 0);
  // Closing without computing still stores the kind of book and asks for the data view once.
  EXPECT_EQ(Optionen.text(Optionssatz::Energieendung_gespeichert), u".Seg"_s);
  EXPECT_EQ(datenbild_, 1);
}

TEST_F(EnergieberechnungDialogTest, AMonthWithoutAYearComputesNothing) {
  TE_ausw d;
  TE_berech b;
  Im_Dialog(d, [&] {
    d.CheckBox2->click();
    d.CheckBox4->click();  // the year away again
    // Enables the button by hand and calls its handler, so that the handler's own check for a year
    // is what answers.
    d.Button1->setEnabled(true);
    d.Button1Click();
  });
  d.Oeffnen({u"Strom"_s}, 0);
  EXPECT_EQ(texte(), QStringList{u" Sie müssen erst noch ein Jahr auswählen.  "_s});
  EXPECT_FALSE(b.isVisible());
}

TEST_F(EnergieberechnungDialogTest, TheTableShowsWhatTheCalculationReturnsAndExportsIt) {
  // Each case pairs the clicks that choose a period with a predicate for the same months. The
  // lists count from 0, so index 2 is March and index 9 October. Across a year's end the predicate
  // compares year * 100 + month: October 2021 is 202110 and March 2022 is 202203. The gas
  // predicate accepts any record, which fits the year 2022 only as long as Gas() holds no other
  // year.
  const struct {
    const char* name;
    const char* art;
    std::function<void(TE_ausw&)> waehlen;
    std::function<bool(qint32, int)> im;
    const char* titel;
  } faelle[] = {
      {"March to May 2022", "Strom",
       [](TE_ausw& d) {
         d.CheckBox3->click();
         d.ComboBox3->setCurrentIndex(2);
         d.ComboBox4->setCurrentIndex(4);
       },
       [](qint32 j, int m) { return j == 2022 && m >= 3 && m <= 5; }, "Hausenergie >Strom berechnen<"},
      {"October 2021 to March 2022", "Strom",
       [](TE_ausw& d) {
         d.CheckBox3->click();
         d.CheckBox5->click();
         d.ComboBox3->setCurrentIndex(9);
         d.ComboBox4->setCurrentIndex(2);
       },
       [](qint32 j, int m) { return j * 100 + m >= 202110 && j * 100 + m <= 202203; }, "Hausenergie >Strom berechnen<"},
      {"gas of 2022", "Gas", [](TE_ausw& d) { d.CheckBox4->click(); }, [](qint32, int) { return true; },
       "Hausenergie >Gas berechnen<"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString art = QString::fromUtf8(f.art);
    TE_ausw d;
    TE_berech b;
    QString datei = path(u"aus"_s);
    // Takes the place of the file picker. The name has no ending; the export adds ".csv", as the
    // reading below shows.
    b.Exportdatei_waehlen = [&](const QString&) { return datei; };
    Im_Dialog(d, [&] {
      if (art == u"Gas"_s) {
        d.ComboBox1->setCurrentIndex(1);
        d.ComboBox1Click();
      }
      f.waehlen(d);
      d.Button1->click();
    });
    d.Oeffnen({u"Strom"_s, u"Gas"_s}, 0);
    // Gas is reckoned with 7 % value added tax, electricity with 19 %.
    const Ergebnis e = Erwartet(art == u"Gas"_s ? Gas() : Strom(), art, art == u"Gas"_s ? 7 : 19, f.im);
    ASSERT_TRUE(b.isVisible());
    EXPECT_EQ(b.windowTitle(), QString::fromUtf8(f.titel));
    ASSERT_TRUE(b.Ergebnis());
    const Energieberechnung& r = *b.Ergebnis();
    ASSERT_EQ(r.zeilen.size(), e.zeilen.size());
    TFilterGrid& g = *b.FilterGrid1;
    // One title row, the computed rows and one sum row: three computed rows make a grid of 5, with
    // the sum in row 4.
    ASSERT_EQ(g.RowCount(), 1 + e.zeilen.size() + 1);
    for (qsizetype i = 0; i < e.zeilen.size(); ++i) {
      // Row 0 holds the titles, so result i stands in grid row i + 1. The year is trimmed before
      // it is read as a number.
      EXPECT_EQ(g.Cells(0, int(i) + 1).trimmed().toInt(), e.zeilen[i].jahr);
      EXPECT_EQ(g.Cells(8, int(i) + 1), numbers::formatM(e.zeilen[i].ges, 6, 2, u"€"_s));
      // Cells of this column end in two blanks, in the sum row as well.
      EXPECT_EQ(g.Cells(11, int(i) + 1), numbers::formatM(e.zeilen[i].diff, 6, 2, u"€"_s) + u"  "_s);
    }
    const int sum = int(e.zeilen.size()) + 1;
    EXPECT_EQ(g.Cells(0, sum), u"Sum."_s);
    EXPECT_EQ(g.Cells(5, sum), u"Ø "_s + numbers::formatM(e.preis, 6, 4, u"€"_s));
    EXPECT_EQ(g.Cells(8, sum), numbers::formatM(e.ges, 6, 2, u"€"_s));
    EXPECT_EQ(g.Cells(11, sum), numbers::formatM(e.diff, 6, 2, u"€"_s) + u"  "_s);

    b.Button4Click();
    const QStringList zeilen = cp1252::decode(readFile(u"aus.csv"_s)).split(u"\r\n"_s);
    ASSERT_EQ(zeilen.size(), e.zeilen.size() + 3);  // titles, rows, sum, the end of the last line
    EXPECT_TRUE(zeilen[0].startsWith(u"Jahr#Monat#Energieart#"_s));
    for (int r = 1; r < g.RowCount(); ++r) {
      QString erwartet;
      // An exported line is the trimmed cells with a "#" after each one, the last included.
      for (int c = 0; c < kEnergiespalten; ++c) erwartet += g.Cells(c, r).trimmed() + u"#"_s;
      EXPECT_EQ(zeilen[r], erwartet);
    }
    EXPECT_EQ(texte().last(), u" Die Daten wurden exportiert.  "_s);
    b.Button2Click();
  }
}

TEST_F(EnergieberechnungDialogTest, APeriodWithoutRecordsSaysSoAndShowsNoTable) {
  TE_berech b;
  Energiedateiname = u"Haus Sonnenweg_EG links.Seg"_s;
  Energieart = u"Strom"_s;
  // Called without the selection dialog, so the test sets the book's name and kind itself. The
  // result 0 is the number of rows found.
  EXPECT_EQ(b.berechnen({3, 2030, 0, 0, 0, u"Strom"_s}), 0);
  EXPECT_FALSE(b.isVisible());
  EXPECT_EQ(texte(), QStringList{Keine_Energiedaten_Text});
  EXPECT_EQ(datenbild_, 1);
}

TEST_F(EnergieberechnungDialogTest, NegativeDifferencesAreColouredOnlyWhenSwitchedOn) {
  writeFile(u"Haus Sonnenweg_EG links.Heg"_s, Buchbytes(Heizoel()));
  TE_berech b;
  Energiedateiname = u"Haus Sonnenweg_EG links.Heg"_s;
  Energieart = u"Heizöl"_s;
  ASSERT_GT(b.berechnen({3, 2022, 0, 0, 0, u"Heizöl"_s}), 0);
  const Energieberechnung& r = *b.Ergebnis();
  // The colour check below means something only if the first row really has a negative difference.
  ASSERT_LT(r.zeilen[0].diff, 0);
  const QColor minus = QColor(0x12, 0x34, 0x56);
  // The stored number has red in its lowest byte: 0x563412 is red 0x12, green 0x34 and blue 0x56,
  // the same colour as minus.
  Farbwerte.setInt32(Farbsatz::Minusgrund, 0x563412);
  for (const int an : {0, 1}) {
    SCOPED_TRACE(an);
    Optionen.setInt32(Optionssatz::Minusfarbe_Energiewerte, an);
    b.FilterGrid1->applyPendingChanges();
    // The model does not count the title row, so its row 0 is the first computed row; column 11
    // holds the difference.
    const QVariant grund = b.FilterGrid1->model()->index(0, 11).data(Qt::BackgroundRole);
    // One comparison covers both rounds: the colour must be absent with the option at 0 and
    // present at 1.
    EXPECT_EQ(grund.value<QBrush>().color() == minus, an == 1);
  }
}

TEST_F(EnergieberechnungDialogTest, TheCommandWithoutBooksSaysSo) {
  TE_ausw d;
  AktiveWohnung = u"OG"_s;
  Energiezeitraum_waehlen(0);
  EXPECT_EQ(texte(), QStringList{Keine_Energiedaten_Text});
  EXPECT_FALSE(d.isVisible());
}

// Needs no books: the windows are merely built and their inputs looked through.
class EnergieberechnungFensterNamen : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
  }
};

TEST_P(EnergieberechnungFensterNamen, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

// A new window of this area has to be added here to have its names checked.
INSTANTIATE_TEST_SUITE_P(Fenster, EnergieberechnungFensterNamen,
                         ::testing::Values(Bau<TE_ausw>("TE_ausw"), Bau<TE_berech>("TE_berech")));

}  // namespace

namespace {

TEST_F(EnergieberechnungDialogTest, TheEnergyViewShowsTheYearsAndItsDoubleClickComputesOne) {
  TFilterGrid grid;
  TE_berech b;
  Energieendung = u".Seg"_s;
  ASSERT_EQ(datenbildschirm_energie(grid), Energieansichtstatus::Gezeigt);
  const Energieansicht a =
      Energieansicht_berechnen(path(u"Haus Sonnenweg_EG links.Seg"_s), u"Strom"_s, EnergieStammdaten);
  // Two title rows, the years 2021 and 2022, and the sums, so row r of the view stands in grid row
  // 2 + r.
  ASSERT_EQ(grid.RowCount(), 2 + 3);
  EXPECT_EQ(grid.Cells(0, 2), u"2021"_s);
  EXPECT_EQ(grid.Cells(0, 3), u"2022"_s);
  for (int c = 0; c < kEnergieansichtspalten; ++c) {
    EXPECT_EQ(grid.Cells(c, 1), Energieansicht_titel(a, 1, c));
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid.Cells(c, 2 + r), Energieansicht_zelle(a, r, c, u"€"_s));
  }
  EXPECT_EQ(grid.Cells(0, 4), u"Summen"_s);
  EXPECT_EQ(Energieart_Auswahl, u"Strom"_s);

  // A search or a period dialog choosing another kind since does not change what the click computes.
  Energieart_Auswahl = u"Gas"_s;
  Energieendung = u".Geg"_s;
  grid.setRow(4);  // "Summen"
  // The sum row stands for no single year, so nothing opens.
  Energieansicht_Doppelklick(grid);
  EXPECT_FALSE(b.isVisible());
  grid.setRow(3);
  Energieansicht_Doppelklick(grid);
  ASSERT_TRUE(b.isVisible());
  EXPECT_EQ(Energiedateiname, u"Haus Sonnenweg_EG links.Seg"_s);
  ASSERT_TRUE(b.Ergebnis());
  // The whole of 2022 gives one row for each month.
  EXPECT_EQ(b.Ergebnis()->zeilen.size(), 12);
  EXPECT_EQ(b.Ergebnis()->zeilen[0].jahr, 2022);
  b.Button2Click();

  // A flat without the book: the old rows go and the user is told.
  AktiveWohnung = u"OG"_s;
  Energieendung = u".Seg"_s;
  EXPECT_EQ(datenbildschirm_energie(grid), Energieansichtstatus::Kein_Buch);
  EXPECT_EQ(texte(), QStringList{Keine_Energiedatei_Text});
  for (int r = 0; r < grid.RowCount(); ++r) {
    // Old rows left standing would show another flat's figures.
    for (int c = 0; c < grid.ColCount(); ++c) EXPECT_TRUE(grid.Cells(c, r).isEmpty());
  }
  grid.setRow(2);
  Energieansicht_Doppelklick(grid);  // nothing shown, nothing to compute
  EXPECT_FALSE(b.isVisible());
}

}  // namespace
