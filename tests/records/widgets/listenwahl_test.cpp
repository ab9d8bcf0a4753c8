/*
 * Tests the chooser TBtnRightDlg2, which lists either the Rubrik values of the bookings or the
 * energy books of the active flat, depending on the mode number given to Oeffnen. The choice
 * travels on through globals such as Listenindex, Kriterium and Energiedateiname to the booking
 * list or to an installed energy window. The fixture sets the active house and flat and logs the
 * requests to the main window in ablauf_. Since the globals outlast a single opening, tests plant
 * old values first and check afterwards what was reset and what was kept.
 */
#include "records/widgets/listenwahl.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/core/numbers.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/buchungsliste.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kKeineRubriken =
    QStringLiteral("      Keine Daten vorhanden.      \n                                        ");
const QString kKeineEnergiedaten =
    QStringLiteral("     Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. ");

class ListChooserTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    // House and flat decide which files count: bookings come from "Haus.kvd", and energy books
    // must be named "Haus_EG." plus their ending.
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    // The flag of Befehl_vorbereiten is kept in the log as "weg+Titel" or "weg", so a test can
    // tell both kinds of call apart.
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { ablauf_ << QStringLiteral("Datenbild"); },
        .Befehl_vorbereiten =
            [this](bool titel) { ablauf_ << (titel ? QStringLiteral("weg+Titel") : QStringLiteral("weg")); },
        .Hilfe = [this](int k) { ablauf_ << QStringLiteral("Hilfe %1").arg(k); },
    });
    liste_ = std::make_unique<Tbearbeiten>();
    wahl_ = std::make_unique<TBtnRightDlg2>();
  }
  void TearDown() override {
    // Reverse order of creation, and before the base class cleans up; the members would otherwise
    // live until the fixture's destructor.
    wahl_.reset();
    liste_.reset();
    DialogTest::TearDown();
  }

  // Bookings of the Rubrik values given, one each, in file order.
  void buchungen(const std::vector<const char*>& rubriken) {
    // The records are simply joined, so a booking's place in the argument list, counted from 1, is
    // the number that bookingRecords later finds in the grid.
    QByteArray bytes;
    for (const char* r : rubriken) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, QStringLiteral("EG"));
      s.setText(Objektsatz::Rubrik, QString::fromLatin1(r));
      s.setText(Objektsatz::Bezeichnung, QString(QString::fromLatin1(r) + QStringLiteral(" Januar")));
      s.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
      s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
      bytes += s.bytes();
    }
    writeFile(QStringLiteral("Haus.kvd"), bytes);
  }
  // Reads the list kept outside the dialog, not the widget, so it also shows whether the entries
  // were dropped after closing.
  QStringList eintraege() const { return TBtnRightDlg2_ListBox1.werte(); }
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }
  // The point is in viewport coordinates and needs a laid-out list, so call it while the dialog is
  // shown.
  QPoint zeile(int r) const { return wahl_->ListBox1->visualRect(wahl_->ListBox1->model()->index(r, 0)).center(); }
  // As the mouse does it: a click, then the second press of the double click.
  void doppelklick(QPoint p) {
    QTest::mouseClick(wahl_->ListBox1->viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(wahl_->ListBox1->viewport(), Qt::LeftButton, {}, p);
  }
  // A point below the last entry.
  QPoint leer() const { return {20, wahl_->ListBox1->viewport()->height() - 5}; }
  // Column 0 holds the record number. Starting at FixedRows skips the heading rows, and trimming
  // removes the padding of the cells.
  QStringList bookingRecords() const {
    QStringList out;
    const TFilterGrid& g = *liste_->FilterGrid1;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(0, r).trimmed();
    return out;
  }

  std::unique_ptr<Tbearbeiten> liste_;
  std::unique_ptr<TBtnRightDlg2> wahl_;
  QStringList ablauf_;  // what the main window was asked for, in order
};

// The command "Rubrik bearbeiten" as the main window runs it.
TEST_F(ListChooserTest, RubrikCommandListsTheRubrikValuesAndOpensTheChosenOnesBookings) {
  // Six bookings give three entries: the blank Rubrik is left out, "miete" joins "Miete" under the
  // spelling met first, and the rest is sorted.
  buchungen({"Miete", "Heizung", "miete", "Miete", " ", "Wasser"});
  // A leftover index from an earlier list; it must be gone before it can pass for a choice.
  Listenindex = 5;
  Im_Dialog(*wahl_, [&] {
    EXPECT_EQ(wahl_->windowTitle(), QStringLiteral("Rubrik auswählen"));
    EXPECT_EQ(wahl_->Label1->text(), QStringLiteral("  Bitte eine Rubrik"));
    EXPECT_EQ(wahl_->Label2->text(), QStringLiteral("zum bearbeiten auswählen."));
    EXPECT_EQ(wahl_->Button1->text(), QStringLiteral("Weiter >>"));
    EXPECT_FALSE(wahl_->Button1->isEnabled());
    EXPECT_EQ(eintraege(), (QStringList{"Heizung", "Miete", "Wasser"}));

    // Nothing chosen: a double click on the empty part only asks for a choice.
    doppelklick(leer());
    EXPECT_EQ(Listenindex, -1);
    // The helper sends a plain click before the double click, yet only one message may appear.
    EXPECT_EQ(meldungen(), QStringList{" Bitte einen Eintrag markieren. "});
    EXPECT_TRUE(wahl_->isVisible());
    EXPECT_FALSE(wahl_->Button1->isEnabled());

    // Row 1 of the sorted list is "Miete". A single click already stores index and criterion and
    // enables the button, but opens nothing.
    QTest::mouseClick(wahl_->ListBox1->viewport(), Qt::LeftButton, {}, zeile(1));
    EXPECT_EQ(Listenindex, 1);
    EXPECT_EQ(Kriterium, QStringLiteral("Miete"));
    ASSERT_TRUE(wahl_->Button1->isEnabled());
    wahl_->Button1->click();
  });
  // Starts the log afresh, so that the comparison below covers this command alone.
  ablauf_.clear();
  Befehl_vorbereiten(true);
  // The command reaches the dialog through this global pointer, so it must name the fixture's
  // object before it is used.
  ASSERT_EQ(BtnRightDlg2, wahl_.get());
  BtnRightDlg2->Oeffnen(1);

  EXPECT_FALSE(wahl_->isVisible());
  ASSERT_TRUE(liste_->isVisible());
  EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Wohnung ansehen/bearbeiten"));
  EXPECT_EQ(bookingRecords(), (QStringList{"1", "4"}));  // "miete" is another Rubrik
  EXPECT_EQ(Bearbeitungsart, 3);
  // The data screen stays away behind the list.
  EXPECT_EQ(ablauf_, (QStringList{"weg+Titel", "weg"}));
  // Mode and entries are cleared once the choice is carried out, while Kriterium must survive, as
  // the open booking list was filtered by it.
  EXPECT_EQ(Listenwahlart, 0);
  EXPECT_TRUE(eintraege().isEmpty());
  EXPECT_EQ(Kriterium, QStringLiteral("Miete"));
}

TEST_F(ListChooserTest, EmptyListSaysSoInsteadOfOpening) {
  // Both bookings have a blank or empty Rubrik, so the house has a data file and still nothing to
  // choose from.
  buchungen({" ", ""});
  writeFile(QStringLiteral("Haus_OG.Seg"), QByteArray(440, '\0'));  // another flat's
  writeFile(QStringLiteral("Haus_EG.Ste"), QByteArray(416, '\0'));  // master data, no book
  const std::pair<qint32, QString> faelle[] = {
      {1, kKeineRubriken}, {3, kKeineEnergiedaten}, {6, kKeineEnergiedaten}, {8, kKeineEnergiedaten}};
  for (const auto& [modus, meldung] : faelle) {
    SCOPED_TRACE(modus);
    answerer_.shown.clear();
    ablauf_.clear();
    // No steps are registered because the chooser must return without opening.
    wahl_->Oeffnen(modus);
    EXPECT_FALSE(wahl_->isVisible());
    EXPECT_EQ(meldungen(), QStringList{meldung});
    // The data screen is the only request; nothing was hidden beforehand.
    EXPECT_EQ(ablauf_, QStringList{"Datenbild"});
  }
}

// Each energy mode: its captions, what it sets before the energy book's
// window and which window it asks for.
TEST_F(ListChooserTest, EnergyModesSetTheBookStateAndCallTheirWindow) {
  buchungen({"Miete"});
  // Two of the four files belong to house and flat. They are listed as ".geg" before ".Seg", an
  // order that ignores case, for by character code the capital S would come first. Row 0 is
  // therefore the gas book that each case below picks.
  for (const char* n : {"Haus_EG.Seg", "Haus_EG.geg", "Haus_OG.Weg", "Anders_EG.Heg"})
    writeFile(QString::fromLatin1(n), QByteArray(440, '\0'));
  struct Fall {
    qint32 modus;
    const char* label1;
    const char* label2;
    const char* fenster;
    const char* art;      // Energieart afterwards
    const char* einheit;  // Energieeinheit afterwards
    qint32 aktion;
    QStringList ablauf;  // of the main window, after the chooser closed
  };
  // "alt" in the last text columns means that the mode leaves the global as it was. Mode 3 does so
  // throughout and asks nothing of the main window either.
  const Fall faelle[] = {
      {3, "  Bitte eine Energiedatei ", " zum bearbeiten auswählen.", "Bearbeiten", "alt", "alt", 0, {}},
      {4, "  Bitte eine Hausenergiedatei ", "      zum suchen auswählen.", "Suchen", "alt", "€kWh", 0, {"weg"}},
      {5, "  Bitte eine Energiedatei ", " zum bearbeiten auswählen.", "Drucken", "Gas", "€/kWh", 1, {"weg"}},
      {6, "  Bitte eine Energiedatei ", " zum berechnen auswählen.", "Gesamt_berechnen", "Gas", "€kWh", 0, {"weg"}},
      {7,
       "  Bitte eine Energiedatei ",
       " zum bearbeiten auswählen.",
       "Alle_Jahre_vergleichen",
       "Gas",
       "€kWh",
       0,
       {"weg"}},
      {8, "  Bitte eine Energiedatei ", " zum berechnen auswählen.", "Gesamt_drucken", "Gas", " kWh", 3, {"weg+Titel"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus);
    // Planted anew for each mode, so a value set by the previous one cannot pass for the result of
    // this one.
    Energieart = Energieeinheit = Energiedateiname = QStringLiteral("alt");
    Aktion = 0;
    QStringList aufrufe;
    QString titel_im_fenster;
    // Builds one callback per window. The name is captured by copy because the parameter ends with
    // the outer call; the two results are captured by reference and live for the whole pass.
    const auto fenster = [&](const char* name) {
      return [&, name] {
        aufrufe << QString::fromLatin1(name);
        // Noted at the moment of the call, which proves that the file name was set before the
        // window was asked for, not only afterwards.
        titel_im_fenster = Energiedateiname;
      };
    };
    // Installed again on each pass, since the callbacks write into that pass's own aufrufe.
    Energiefenster_setzen({.Energiebuch_lesen = fenster("lesen"),
                           .Zeitraum_betiteln = [&](const QString& t) { aufrufe << t; },
                           .Bearbeiten = fenster("Bearbeiten"),
                           .Suchen = fenster("Suchen"),
                           .Drucken = fenster("Drucken"),
                           .Gesamt_berechnen = fenster("Gesamt_berechnen"),
                           .Alle_Jahre_vergleichen = fenster("Alle_Jahre_vergleichen"),
                           .Gesamt_drucken = fenster("Gesamt_drucken")});
    Im_Dialog(*wahl_, [&] {
      EXPECT_EQ(wahl_->windowTitle(), QStringLiteral("Energiedatei auswählen"));
      EXPECT_EQ(wahl_->Label1->text(), QString::fromUtf8(f.label1));
      EXPECT_EQ(wahl_->Label2->text(), QString::fromUtf8(f.label2));
      EXPECT_FALSE(wahl_->Button1->isEnabled());
      // Only the active flat's books, whatever the list held before.
      ASSERT_EQ(eintraege(), (QStringList{"Haus_EG.geg", "Haus_EG.Seg"}));
      // A double click on an entry runs the mode at once.
      doppelklick(zeile(0));
    });
    ablauf_.clear();
    wahl_->Oeffnen(f.modus);

    // Mode 3 expects the window alone and modes 4, 5 and 8 "lesen" before it. Modes 6 and 7 expect
    // the period title, then "lesen", then the window. The comparison starts at the last
    // occurrence of the first expected call, so earlier repeats of the title do no harm.
    QStringList erwartet;
    if (f.modus == 6 || f.modus == 7) erwartet << QStringLiteral("Daten berechnen für Energieart > Gas");
    if (f.modus >= 4) erwartet << QStringLiteral("lesen");
    erwartet << QString::fromLatin1(f.fenster);
    // A click may title the period dialog more than once; the calls end so.
    EXPECT_EQ(aufrufe.mid(aufrufe.lastIndexOf(erwartet.front())), erwartet);
    EXPECT_EQ(titel_im_fenster, QStringLiteral("Haus_EG.geg"));
    if (f.modus == 6 || f.modus == 7) {
      EXPECT_EQ(wahl_->windowTitle(), QStringLiteral("Haus_EG.geg"));
    }
    EXPECT_EQ(Energieart, QString::fromUtf8(f.art));
    EXPECT_EQ(Energieeinheit, QString::fromUtf8(f.einheit));
    EXPECT_EQ(Aktion, f.aktion);
    EXPECT_EQ(ablauf_, f.ablauf);
    EXPECT_EQ(Listenwahlart, 0);
    EXPECT_TRUE(eintraege().isEmpty());
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
}

// Until the energy book installs its windows, a chosen book brings the
// data screen back instead of leaving the main window empty.
TEST_F(ListChooserTest, EnergyModeWithoutItsWindowBringsTheDataScreenBack) {
  // The only book of the flat, so row 0 is this file in each mode.
  writeFile(QStringLiteral("Haus_EG.Heg"), QByteArray(440, '\0'));
  for (const qint32 modus : {3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(modus);
    // Registered again for each mode, as the steps belong to one opening.
    Im_Dialog(*wahl_, [&] { doppelklick(zeile(0)); });
    ablauf_.clear();
    wahl_->Oeffnen(modus);
    // Must stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(ablauf_.isEmpty());
    // Only the last request is compared; what comes before it may differ from mode to mode.
    EXPECT_EQ(ablauf_.back(), QStringLiteral("Datenbild"));
    EXPECT_EQ(Listenwahlart, 0);
  }
}

TEST_F(ListChooserTest, BeendenAndTheCloseBoxBringTheDataScreenBack) {
  buchungen({"Miete"});
  struct Fall {
    const char* name;
    std::function<void()> schliessen;
  };
  const Fall faelle[] = {
      {"Beenden", [&] { wahl_->Button2->click(); }},
      {"close box", [&] { wahl_->close(); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Im_Dialog(*wahl_, [&] {
      // Help is asked for first, which also shows that it leaves the chooser open for the closing
      // step.
      wahl_->Button3->click();
      f.schliessen();
    });
    ablauf_.clear();
    wahl_->Oeffnen(1);
    EXPECT_FALSE(wahl_->isVisible());
    EXPECT_FALSE(liste_->isVisible());
    // No "weg" between the two entries: leaving without a choice hides nothing and opens no list.
    EXPECT_EQ(ablauf_, (QStringList{"Hilfe 2950", "Datenbild"}));
  }
}

TEST_F(ListChooserTest, ButtonsSitAroundTheMiddleOfTheBar) {
  // Shown directly instead of through Oeffnen, which would need a mode and data; the event pass
  // lets the layout settle before positions are read.
  wahl_->show();
  QCoreApplication::processEvents();
  EXPECT_GE(wahl_->width(), 273);
  EXPECT_GE(wahl_->height(), 337);
  const int m = numbers::half(wahl_->width());
  const int w = wahl_->Button1->width();
  // One width w enters all three formulas, so they hold only if the buttons are equally wide.
  for (QPushButton* k : {wahl_->Button2, wahl_->Button3}) ASSERT_EQ(k->width(), w);
  // Halves go to the even neighbour: with w = 75, 1.5 w = 112.5 becomes 112 and w/2 = 37.5 becomes
  // 38. Ordinary rounding would give 113 for the first and miss by a pixel.
  const auto r = [](double x) { return int(numbers::roundHalfEven(x)); };
  // With m = 200 and w = 90 the buttons start at 200 - 150 = 50, 200 - 55 = 145 and 200 + 40 =
  // 240, which leaves gaps of 5 pixels.
  EXPECT_EQ(wahl_->Button1->x(), m - (r(1.5 * w) + 15));
  EXPECT_EQ(wahl_->Button2->x(), m - (r(w / 2.0) + 10));
  EXPECT_EQ(wahl_->Button3->x(), m + r(w / 3.0) + 10);
  // The offsets depend on the button width alone, so a narrow dialog could push the outer buttons
  // over its edges; these two checks rule that out.
  EXPECT_GE(wahl_->Button1->x(), 0);
  EXPECT_LE(wahl_->Button3->geometry().right(), wahl_->width());
  wahl_->hide();
}

}  // namespace
