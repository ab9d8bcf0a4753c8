/*
 * Runs the main window's list, search and evaluation commands through their click handlers and
 * checks what the user would end up with. A test writes booking records to a house's .kvd file,
 * sets the global active house and flat, and calls one handler. It then compares the recorded
 * messages, the windows on screen, the grid rows and whether the data screen in Panel2 is showing.
 * Where a command opens a modal dialog, the steps to take inside it are handed to Im_Dialog before
 * the command is called, because the handler does not return until the dialog is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/listenwahl.h"
#include "records/widgets/objektsuche.h"
#include "records/widgets/suchdialog.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// The blanks and line breaks belong to the expected value: the tests compare the whole message
// character by character, so reflowing this literal breaks them.
const QString kKeinObjekt = QStringLiteral(
    "                         Es ist keine aktives Objekt vorhanden.\n   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" "
    "ein Objekt aus,  \n    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
    "                                    ein neues Objekt an.\n"
    "                                                                ");
// This is the wording of the house list; the flat list and the Rubrik chooser report missing
// bookings with a differently padded text.
const QString kKeineBuchungen = QStringLiteral("      Keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ");

// The list window has no parent here, so both windows are owned by the fixture and have to be
// taken down explicitly. Message boxes do not wait for a user; they are collected in
// answerer_.shown.
class ListCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    // The setting belongs to the whole application, so the old value is kept for TearDown. With it
    // switched on, closing the list as the last visible window could make Qt quit in the middle of
    // a test.
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    fenster_ = std::make_unique<TForm1>();
    liste_ = std::make_unique<Tbearbeiten>();
    fenster_->Titel_setzen();
    answerer_.shown.clear();  // the main window's own notices at its start
  }
  void TearDown() override {
    // Both windows go before the quit setting is restored and before the base class clears up what
    // they were working on.
    liste_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  // Writes one record per entry, in the order given and all with the same date, so a test can tell
  // sorted output from file order. An empty list gives a file without any record.
  void buchungen(const QString& haus, const QStringList& wohnungen) {
    QByteArray bytes;
    for (const QString& w : wohnungen) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, w);
      s.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
      bytes += s.bytes();
    }
    writeFile(haus + QStringLiteral(".kvd"), bytes);
  }
  // Comparing this list with a one-element list checks the wording and also that exactly one
  // message came up.
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // isHidden() reports the panel's own state. isVisible() would be false whenever the main window
  // itself is not on screen, whatever a command did to the panel.
  bool datenbild() const { return !fenster_->Panel2->isHidden(); }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<Tbearbeiten> liste_;
  bool quitOnClose_ = true;
};

// Covers the three reasons for refusing the house list. Each one must give a single message, leave
// the list closed and keep the data screen in place.
TEST_F(ListCommandTest, HouseListNeedsAHouseWithBookings) {
  struct Fall {
    const char* name;
    const char* haus;
    bool datei;
    QString meldung;
  };
  const Fall faelle[] = {
      {"no house", "", false, kKeinObjekt},
      {"no booking file", "Haus", false, kKeineBuchungen},
      {"empty booking file", "Haus", true, kKeineBuchungen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // Every pass starts without a booking file; only the third case then creates one, with no
    // records in it.
    QFile::remove(path(QStringLiteral("Haus.kvd")));
    if (f.datei) buchungen(QStringLiteral("Haus"), {});
    AktivesObjekt = QString::fromUtf8(f.haus);
    // A count above zero must not get the command past its check, so the refusal has to rest on
    // the current house's own file.
    Objektsaetze = 5;  // left over from another house
    fenster_->Objektbearbeiten1Click();
    EXPECT_EQ(texte(), QStringList{f.meldung});
    EXPECT_FALSE(liste_->isVisible());
    // Never an empty main window after the message.
    EXPECT_TRUE(datenbild());
  }
}

// The handler returns with the list still open, so the checks on the open window can follow it
// directly. Closing the list by its own button then has to bring Panel2 back.
TEST_F(ListCommandTest, HouseListOpensWithoutBlockingAndClosesBackToTheDataScreen) {
  buchungen(QStringLiteral("Haus"), {"OG", "EG"});
  AktivesObjekt = QStringLiteral("Haus");
  // Enabled beforehand, so that finding it disabled after the command shows that the command did
  // it.
  liste_->Button1->setEnabled(true);
  fenster_->Objektbearbeiten1Click();
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_FALSE(datenbild());
  EXPECT_FALSE(liste_->Button1->isEnabled());
  EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Datensatz bearbeiten"));
  EXPECT_EQ(Bearbeitungsart, 1);
  // OG was written first, so EG in row 1 shows that the list is sorted instead of following the
  // file.
  EXPECT_EQ(liste_->FilterGrid1->Cells(1, 1).trimmed(), QStringLiteral("EG"));
  EXPECT_EQ(liste_->FilterGrid1->DefaultRowHeight(), Optionen.int32(Optionssatz::Zeilenhoehe));

  liste_->Button2->click();
  EXPECT_FALSE(liste_->isVisible());
  EXPECT_TRUE(datenbild());
}

TEST_F(ListCommandTest, EditFromTheListKeepsTheDataScreenAwayWhileTheChangeDialogIsOpen) {
  buchungen(QStringLiteral("Haus"), {"EG"});
  AktivesObjekt = QStringLiteral("Haus");
  fenster_->Objektbearbeiten1Click();
  ASSERT_TRUE(liste_->isVisible());
  // Another command of the main window brought the data screen back meanwhile.
  fenster_->Panel2->show();
  fenster_->Label1->show();
  SaneKonfiguration sane(false);
  // The dialog is a stack object with a Qt parent. It is destroyed at the end of the test, before
  // TearDown deletes the main window, and so is not deleted a second time by its parent.
  TForm13 aendern(fenster_.get());
  // Both flags start as true, so the checks below also fail if the steps inside the dialog are not
  // run at all.
  bool datenbild_beim_oeffnen = true;
  bool titel_beim_oeffnen = true;
  // The state is recorded while the dialog is open, since that is the moment in question; reject()
  // then lets Button1Click return.
  Im_Dialog(aendern, [&] {
    datenbild_beim_oeffnen = datenbild();
    titel_beim_oeffnen = !fenster_->Label1->isHidden();
    aendern.reject();
  });
  liste_->Button1Click();
  EXPECT_FALSE(liste_->isVisible());
  EXPECT_FALSE(datenbild_beim_oeffnen);
  EXPECT_FALSE(titel_beim_oeffnen);
}

// The house is set but no booking file is written, so the expected text also shows that a missing
// flat is reported ahead of missing bookings.
TEST_F(ListCommandTest, FlatListNeedsAFlatAndNamesItByTheUnitTerm) {
  struct Fall {
    const char* term;
    QString meldung;
  };
  // Puts the unit term into its five places and takes the words that depend on its gender as
  // arguments. For "Konto" these are "kein aktives", "ein", "Neues" and "ein neues". The closing
  // 64 blanks are part of the message.
  const auto text = [](const char* erste, const char* t, const char* ein, const char* neu,
                       const char* einneu) -> QString {
    return QString::fromUtf8(erste) + t + " vorhanden.\n   Wählen im Menüpunkt >Datei< \"" + t + " wechseln\"" + ein +
           t + " aus,  \n    oder legen Sie im Menüpunkt >Datei< \"" + neu + t + " anlegen\"    \n" +
           "                                    " + einneu + t + " an.\n" + QString(64, QLatin1Char(' '));
  };
  const char* keine = "                         Es ist keine aktive ";
  const char* kein = "                         Es ist kein aktives ";
  // "Einheit" is a term without a wording of its own: the message then speaks of "Wohnung"
  // throughout, which is why its text is spelled out instead of built from the term.
  const Fall faelle[] = {
      {"Wohnung", text(keine, "Wohnung", " eine ", "Neue ", "eine neue ")},
      {"Kostenstelle", text(keine, "Kostenstelle", " eine ", "Neue ", "eine neue ")},
      {"Konto", text(kein, "Konto", " ein ", "Neues ", "ein neues ")},
      {"Einheit",
       QStringLiteral("                         Es ist keine aktive Wohnung vorhanden.\n   Wählen im Menüpunkt >Datei< "
                      "\"Wohnung wechseln\" eine Wohnung aus,  \n    oder legen Sie im Menüpunkt >Datei< \"Neue "
                      "Wohnung anlegen\"    \n                                    eine neue Wohnung an.\n") +
           QString(64, QLatin1Char(' '))},
  };
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung.clear();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.term);
    answerer_.shown.clear();
    Beschriftungen.setSlot(1, QString::fromUtf8(f.term));
    fenster_->Wohnungbearbeiten1Click();
    EXPECT_EQ(texte(), QStringList{f.meldung});
    EXPECT_TRUE(datenbild());
    EXPECT_FALSE(liste_->isVisible());
  }
}

TEST_F(ListCommandTest, FlatListShowsTheActiveFlat) {
  buchungen(QStringLiteral("Haus"), {"OG", "EG", "EG"});
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  fenster_->Wohnungbearbeiten1Click();
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Aktuelle Konto ansehen/bearbeiten"));
  EXPECT_EQ(Bearbeitungsart, 2);
  // Two bookings of EG plus one heading row; the booking of OG is left out.
  EXPECT_EQ(liste_->FilterGrid1->RowCount(), 3);

  // DG has no booking, although the house has three. The flat is known this time, so the complaint
  // is about the data.
  AktiveWohnung = QStringLiteral("DG");
  answerer_.shown.clear();
  // The list from the first command is closed here, so that finding it invisible below is a
  // statement about the second command.
  liste_->close();
  fenster_->Wohnungbearbeiten1Click();
  EXPECT_EQ(texte(), QStringList{"      Keine Daten vorhanden.      \n                                        "});
  EXPECT_FALSE(liste_->isVisible());
  EXPECT_TRUE(datenbild());
}

// "Rubrik bearbeiten": the chooser lists the house's Rubrik values; the
// chosen one's bookings open in the list, without blocking; an empty house
// says so and the data screen comes back.
TEST_F(ListCommandTest, RubrikChooserOpensTheChosenRubriksBookings) {
  TBtnRightDlg2 wahl(fenster_.get());
  QByteArray bytes;
  // "Miete" occurs twice and comes first in the file. The expected "Heizung", "Miete" therefore
  // shows both that duplicates are merged and that the values are sorted.
  for (const char* rubrik : {"Miete", "Heizung", "Miete"}) {
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, QStringLiteral("EG"));
    s.setText(Objektsatz::Rubrik, QString::fromUtf8(rubrik));
    s.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
    bytes += s.bytes();
  }
  writeFile(QStringLiteral("Haus.kvd"), bytes);
  AktivesObjekt = QStringLiteral("Haus");
  QStringList liste_im_dialog;
  Im_Dialog(wahl, [&] {
    const QAbstractItemModel& m = *wahl.ListBox1->model();
    for (int r = 0; r < m.rowCount(); ++r) liste_im_dialog << m.index(r, 0).data().toString();
    // Item views take their mouse events on the viewport, so the click is sent there. Row 1 is
    // "Miete" once the values are sorted.
    QTest::mouseClick(wahl.ListBox1->viewport(), Qt::LeftButton, {}, wahl.ListBox1->visualRect(m.index(1, 0)).center());
    wahl.Button1->click();
  });
  fenster_->Rubrikbearbeiten1Click();
  EXPECT_EQ(liste_im_dialog, (QStringList{"Heizung", "Miete"}));
  ASSERT_TRUE(liste_->isVisible());
  EXPECT_EQ(Bearbeitungsart, 3);
  // Taking off the heading rows leaves the two "Miete" bookings.
  EXPECT_EQ(liste_->FilterGrid1->RowCount() - liste_->FilterGrid1->FixedRows(), 2);
  EXPECT_FALSE(datenbild());
  liste_->close();

  // No dialog steps are prepared for this second call: with no bookings the command has to stop at
  // the message and not open the chooser.
  writeFile(QStringLiteral("Haus.kvd"), QByteArray());
  answerer_.shown.clear();
  fenster_->Rubrikbearbeiten1Click();
  EXPECT_EQ(texte(), QStringList{"      Keine Daten vorhanden.      \n                                        "});
  EXPECT_FALSE(wahl.isVisible());
  EXPECT_TRUE(datenbild());
}

// Both search commands open the search dialog in their kind; the search
// over all houses finds the hits of every house and, however it is left,
// the house active before is active again, in the title and the status
// line of the real main window.
TEST_F(ListCommandTest, SearchCommandsOpenTheDialogAndLeaveTheActiveHouse) {
  TForm9 suche(fenster_.get());
  Tobj_such treffer(fenster_.get());
  buchungen(QStringLiteral("Altbau"), {"EG", "OG"});
  buchungen(QStringLiteral("Neubau"), {"DG"});
  AktivesObjekt = QStringLiteral("Neubau");
  // Brings title and status line in step with the house just set; the texts read next are what the
  // search must leave behind.
  fenster_->Titel_setzen();
  const QString titel = fenster_->windowTitle();
  const QString status = fenster_->StatusBar1_Panels[0]->text();

  QString dialogtitel;
  Im_Dialog(suche, [&] {
    dialogtitel = suche.windowTitle();
    suche.Button2->click();
  });
  fenster_->Objektsuchen1Click();
  EXPECT_EQ(dialogtitel, QStringLiteral("Daten im aktuellen Objekt suchen"));
  EXPECT_TRUE(datenbild());

  // -1 cannot be a hit count, so the check fails if the dialog steps are not run.
  int hits = -1;
  Im_Dialog(suche, [&] {
    dialogtitel = suche.windowTitle();
    suche.Edit1->setText(QStringLiteral("EG"));
    suche.Button1->click();
    // Read straight after the click, while the results window is still open. The only EG is in
    // Altbau and the active house is Neubau, so one hit shows that the search went beyond the
    // active house.
    hits = treffer.Trefferzahl();
    treffer.close();
  });
  fenster_->DateninallenObjektensuchen1Click();
  EXPECT_EQ(dialogtitel, QStringLiteral("Daten in allen Objekten suchen"));
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Neubau"));
  EXPECT_EQ(fenster_->windowTitle(), titel);
  EXPECT_EQ(fenster_->StatusBar1_Panels[0]->text(), status);
}

// The evaluation commands on screen: the whole-house total lists every
// booking in the result grid; the flat evaluation goes through the
// criteria dialog and its "Berechnen >>" into the same grid.
TEST_F(ListCommandTest, EvaluationCommandsShowTheResultGrid) {
  TForm5 kriterien(fenster_.get());
  TForm7 ergebnis(fenster_.get());
  Auswertungsfenster f;
  f.Berechnen = Auswertung_zeigen;
  // This hook connects the evaluation commands to the result window. It is global, so the test
  // sets it back to an empty one at its end.
  Auswertungsfenster_setzen(f);
  buchungen(QStringLiteral("Haus"), {"EG", "OG", "EG"});
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");

  fenster_->Gesamtberechnen1Click();
  ASSERT_TRUE(ergebnis.isVisible());
  EXPECT_EQ(ergebnis.windowTitle(), QStringLiteral("Gesamtberechnen"));
  // All three bookings count although EG is the active flat; the flat evaluation below gets only
  // the two of EG.
  EXPECT_EQ(ergebnis.FilterGrid1->RowCount() - ergebnis.FilterGrid1->FixedRows(), 3);
  EXPECT_FALSE(datenbild());
  // Closed so that the next visibility check speaks for the flat evaluation alone.
  ergebnis.close();

  Im_Dialog(kriterien, [&] { kriterien.Button1->click(); });
  fenster_->Wohnungberechnen1Click();
  ASSERT_TRUE(ergebnis.isVisible());
  EXPECT_EQ(ergebnis.FilterGrid1->RowCount() - ergebnis.FilterGrid1->FixedRows(), 2);
  ergebnis.close();
  Auswertungsfenster_setzen({});
}

TEST_F(ListCommandTest, TableStyleFollowsTheColourRecord) {
  buchungen(QStringLiteral("Haus"), {"EG"});
  AktivesObjekt = QStringLiteral("Haus");
  // Switched on first and off second: the second pass shows that the same grid goes back to the
  // classic style when the list is opened again.
  for (qint32 an : {1, 0}) {
    SCOPED_TRACE(an);
    Farbwerte.setInt32(Farbsatz::Ausgabe_Kopf3D, an);
    Farbwerte.setInt32(Farbsatz::Ausgabe_Daten3D, an);
    // Red sits in the lowest byte of these colour values, so 0x0000FF is expected as red and
    // 0xFF0000 as blue.
    Farbwerte.setInt32(Farbsatz::Ausgabe_Kopfgrund, 0x0000FF);
    Farbwerte.setInt32(Farbsatz::Ausgabe_Endfarbe, 0xFF0000);
    fenster_->Objektbearbeiten1Click();
    const TFilterGrid& g = *liste_->FilterGrid1;
    EXPECT_EQ(g.DrawingStyle(), an ? gdsGradient : gdsClassic);
    EXPECT_EQ(g.GradientToAllCells(), an == 1);
    EXPECT_EQ(g.FixedColor(), QColor(Qt::red));
    if (an) {
      EXPECT_EQ(g.GradientStartColor(), QColor(Qt::red));
      EXPECT_EQ(g.GradientEndColor(), QColor(Qt::blue));
    }
  }
}

}  // namespace
