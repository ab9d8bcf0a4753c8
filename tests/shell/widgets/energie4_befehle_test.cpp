/*
 * Runs the main window's yearly energy commands (totals, month-by-month comparison, printing) on a
 * small house written to the fixture's directory. SetUp lays down the files, builds the windows
 * and registers the callback that reads a book. A test then queues steps for the chooser, fires a
 * command and checks which window is left visible. The active house and flat are shared state that
 * the commands depend on, so they must be set before a command runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTest>
#include <memory>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_gesamt.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/listenwahl.h"
#include "records/widgets/listenwahl.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace Qt::StringLiterals;

class YearlyEnergyCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    // Qt would otherwise quit the application once the last visible window closes; TearDown puts
    // the saved setting back.
    QApplication::setQuitOnLastWindowClosed(false);
    writeFile(u"Haus Sonnenweg.kvd"_s, {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(u"Haus Sonnenweg_%1.Bew"_s.arg(QLatin1String(w)), QByteArray(840, 0));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, energiebuecher::Stammbytes());
    writeFile(u"Haus Sonnenweg_EG links.Weg"_s, energiebuecher::Buchbytes(energiebuecher::Jahresbuch()));
    fenster_ = std::make_unique<TForm1>();
    wahl_ = std::make_unique<TBtnRightDlg2>(fenster_.get());
    gesamt_ = std::make_unique<TE_ges>(fenster_.get());
    vergleich_ = std::make_unique<Tallesvergleichen>(fenster_.get());
    // Inside the lambda the name finds the free function Energiebuch_lesen(), not the field being
    // set. TearDown replaces the set with an empty one.
    Energiefenster_setzen({.Energiebuch_lesen = [] { Energiebuch_lesen(); }});
    Energiegesamt_anmelden();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    answerer_.shown.clear();
  }
  void TearDown() override {
    // The windows were built with the main window as parent, so they go first; a parent deleted
    // earlier would take its children along and the pointers would delete them twice.
    vergleich_.reset();
    gesamt_.reset();
    wahl_.reset();
    fenster_.reset();
    Energiefenster_setzen({});
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  // The chooser's first entry chosen and "Weiter >>".
  void erstes_buch() {
    // Item views take mouse input on their viewport, and visualRect() is in viewport coordinates,
    // so the centre of row 0 can be clicked as it stands.
    const QPoint p = wahl_->ListBox1->visualRect(wahl_->ListBox1->model()->index(0, 0)).center();
    QTest::mouseClick(wahl_->ListBox1->viewport(), Qt::LeftButton, {}, p);
    wahl_->Button1Click();
  }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TBtnRightDlg2> wahl_;
  std::unique_ptr<TE_ges> gesamt_;
  std::unique_ptr<Tallesvergleichen> vergleich_;
  bool quitOnClose_ = true;
};

TEST_F(YearlyEnergyCommandTest, TotalsCommandShowsTheChosenBookPerYear) {
  Im_Dialog(*wahl_, [&] { erstes_buch(); });
  fenster_->HausenergieGesamtberechnen1Click();
  ASSERT_TRUE(gesamt_->isVisible());
  EXPECT_EQ(gesamt_->windowTitle(), u"Hausenergie >Wasser Gesamt berechnen<"_s);
  // The first index is the column. Years run down column 0 from 2020 in row 1 and the sums stand
  // in row 5, which leaves rows 1 to 4 for years.
  EXPECT_EQ(gesamt_->FilterGrid1->Cells(0, 1), u"2020"_s);
  EXPECT_EQ(gesamt_->FilterGrid1->Cells(0, 5), u"Summen"_s);
  // "Eine neue Auswahl? " offers the chooser of the same mode again.
  bool wieder = false;
  Im_Dialog(*wahl_, [&] {
    wieder = true;
    EXPECT_EQ(Listenwahlart, 6);
    wahl_->reject();
  });
  gesamt_->Button1Click();
  EXPECT_TRUE(wieder);
  EXPECT_FALSE(gesamt_->isVisible());
}

TEST_F(YearlyEnergyCommandTest, ComparisonCommandShowsEveryYearMonthByMonth) {
  Im_Dialog(*wahl_, [&] { erstes_buch(); });
  fenster_->HausenergieGesamtberechnungnachJahrundMonaten1Click();
  ASSERT_TRUE(vergleich_->isVisible());
  EXPECT_EQ(vergleich_->FilterGrid1->RowCount(), 2 + 4);
  EXPECT_TRUE(vergleich_->FilterGrid1->Cells(9, 2).endsWith(u" m³"_s));
  vergleich_->Button2Click();
  EXPECT_FALSE(vergleich_->isVisible());
}

TEST_F(YearlyEnergyCommandTest, PrintCommandShowsTheYearlyTotalsReport) {
  Im_Dialog(*wahl_, [&] { erstes_buch(); });
  fenster_->EnergiedateiGesamtberechnendrucken1Click();
  // The fixture holds no pointer to the report window, so it is looked up among the top-level
  // widgets by type and visibility.
  TForm14* bericht = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TForm14*>(w); f && f->isVisible()) bericht = f;
  ASSERT_NE(bericht, nullptr);
  EXPECT_EQ(bericht->windowTitle(), u"Voruzazavizazer Gesamtberechnen"_s);
  EXPECT_EQ(bericht->NicePreview1->PageCount(), 1);
  EXPECT_EQ(Energieart, u"Wasser"_s);
  bericht->close();
}

TEST_F(YearlyEnergyCommandTest, WithoutABookTheCommandsSaySoAndOpenNothing) {
  // The master data file stays, so the message depends on the book alone.
  QFile::remove(path(u"Haus Sonnenweg_EG links.Weg"_s));
  for (auto befehl :
       {&TForm1::HausenergieGesamtberechnen1Click, &TForm1::HausenergieGesamtberechnungnachJahrundMonaten1Click,
        &TForm1::EnergiedateiGesamtberechnendrucken1Click}) {
    answerer_.shown.clear();
    (fenster_.get()->*befehl)();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.front().text,
              u"     Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. "_s);
    EXPECT_FALSE(gesamt_->isVisible());
    EXPECT_FALSE(vergleich_->isVisible());
  }
}

}  // namespace
