/*
 * Runs the main window's energy book commands from the call to the window they end in. The fixture
 * creates a house with three flats and the dialogs as children of the main window; a test writes a
 * book for the flat "EG links", hands over the steps for the book chooser and then calls the
 * command. Results are read from the list's grid, the report window, the global Energieart and the
 * messages shown. Commands without a book or with an unknown flat must end in a message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_aendern.h"
#include "energy/widgets/energie_suchen.h"
#include "energy/widgets/energie_uebernahme.h"
#include "energy/widgets/energieliste.h"
#include "platform/widgets/filter_grid.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/listenwahl.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

class EnergyBookCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    // Closing the last visible window would otherwise make Qt end the test application; the former
    // setting is kept and put back in TearDown.
    QApplication::setQuitOnLastWindowClosed(false);
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    // A flat exists through its .Bew file. "Keller" has none, which the take-over test relies on.
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(QStringLiteral("Haus Sonnenweg_%1.Bew").arg(QLatin1String(w)), QByteArray(840, 0));
    fenster_ = std::make_unique<TForm1>();
    wahl_ = std::make_unique<TBtnRightDlg2>(fenster_.get());
    liste_ = std::make_unique<TE_bearbeiten>(fenster_.get());
    such_ = std::make_unique<TE_such>(fenster_.get());
    aendern_ = std::make_unique<Te_aendern>(fenster_.get());
    Energiefenster_setzen({.Energiebuch_lesen = [] { Energiebuch_lesen(); }});
    Energieliste_anmelden();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    answerer_.shown.clear();
  }
  void TearDown() override {
    // Children go before their parent. Were fenster_ reset first, it would delete the dialogs and
    // these pointers would delete them a second time.
    aendern_.reset();
    such_.reset();
    liste_.reset();
    wahl_.reset();
    fenster_.reset();
    Energiefenster_setzen({});
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  // Writes a book for "EG links" with one record per month, all in 2023 and in the order given.
  // The ending decides both the file name and the kind stored in the records, so the two cannot
  // disagree.
  void buch(const QString& endung, std::initializer_list<const char*> monate) {
    QByteArray b;
    for (const char* m : monate) {
      Energiedatensatz s = Energiedatensatz::Neu();
      s.setText(Energiedatensatz::Monat, QString::fromUtf8(m));
      s.setText(Energiedatensatz::Art, Energieart_von_Endung(endung));
      s.setInt32(Energiedatensatz::Jahr, 2023);
      b += s.bytes();
    }
    writeFile(QStringLiteral("Haus Sonnenweg_EG links") + endung, b);
  }
  // The chooser's first entry chosen and "Weiter >>".
  void erstes_buch() {
    // Clicks the middle of the first row, as a user would, so that the list has a selection before
    // the handler for "Weiter >>" runs.
    const QPoint p = wahl_->ListBox1->visualRect(wahl_->ListBox1->model()->index(0, 0)).center();
    QTest::mouseClick(wahl_->ListBox1->viewport(), Qt::LeftButton, {}, p);
    wahl_->Button1Click();
  }
  // Texts of column 2 below the fixed rows, top to bottom; for these books they are the months.
  QStringList nummern() const {
    QStringList out;
    const TFilterGrid& g = *liste_->FilterGrid1;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(2, r).trimmed();
    return out;
  }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TBtnRightDlg2> wahl_;
  std::unique_ptr<TE_bearbeiten> liste_;
  std::unique_ptr<TE_such> such_;
  std::unique_ptr<Te_aendern> aendern_;
  bool quitOnClose_ = true;
};

TEST_F(EnergyBookCommandTest, EditCommandListsTheChosenBook) {
  buch(QStringLiteral(".Weg"), {"Januar", "Februar"});
  // Handed over before the command, which waits in the chooser until a book is taken.
  Im_Dialog(*wahl_, [&] { erstes_buch(); });
  fenster_->Hausenergiedateibearbeiten1Click();
  ASSERT_TRUE(liste_->isVisible());
  EXPECT_EQ(nummern(), (QStringList{QStringLiteral("Januar"), QStringLiteral("Februar")}));
  // The ending .Weg leads to water, which also gives the unit m³ in the next check; a new record
  // holds no reading and shows 0,00.
  EXPECT_EQ(Energieart, QStringLiteral("Wasser"));
  EXPECT_EQ(liste_->FilterGrid1->Cells(4, 1), QStringLiteral("  0,00  m³"));
  liste_->Button2Click();
  EXPECT_FALSE(liste_->isVisible());
}

TEST_F(EnergyBookCommandTest, SearchCommandSearchesTheChosenBook) {
  buch(QStringLiteral(".Seg"), {"Januar", "Mai", "Juni"});
  Im_Dialog(*wahl_, [&] {
    // The search dialog opens within the same command after the choice of the book, so its steps
    // must be in place before erstes_buch() lets the command go on.
    Im_Dialog(*such_, [&] {
      EXPECT_EQ(such_->windowTitle(), QStringLiteral("Daten suchen für Energieart > Strom"));
      such_->RadioButton1->click();
      // Lower case on purpose: "ju" has to find "Juni", while "Januar" and "Mai" do not contain
      // it.
      such_->Edit1->setText(QStringLiteral("ju"));
      such_->Button1->click();
    });
    erstes_buch();
  });
  fenster_->Hausenergiesuchen1Click();
  ASSERT_TRUE(liste_->isVisible());
  EXPECT_EQ(nummern(), QStringList{QStringLiteral("Juni")});
}

TEST_F(EnergyBookCommandTest, PrintCommandShowsTheBooksListing) {
  buch(QStringLiteral(".Geg"), {"Januar", "Februar", "März"});
  Im_Dialog(*wahl_, [&] { erstes_buch(); });
  fenster_->Energiedateidrucken1Click();
  TForm14* bericht = nullptr;
  // The command returns no pointer to its report, so the test looks for a visible one among the
  // application's windows.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<TForm14*>(w); f && f->isVisible()) bericht = f;
  ASSERT_NE(bericht, nullptr);
  EXPECT_EQ(bericht->windowTitle(), QStringLiteral("Gesamtübersicht"));
  EXPECT_EQ(bericht->NicePreview1->PageCount(), 1);
  EXPECT_EQ(Energieart, QStringLiteral("Gas"));
  bericht->close();
}

TEST_F(EnergyBookCommandTest, TakeOverCommandNeedsAnActiveFlat) {
  // Belongs to this test alone; as a local it is destroyed before TearDown deletes its parent.
  TE_uebern uebern(fenster_.get());
  bool gezeigt = false;
  Im_Dialog(uebern, [&] {
    gezeigt = true;
    EXPECT_TRUE(uebern.CheckBox1->isChecked());
    uebern.Button2Click();
  });
  fenster_->EnergiedatenausKalventobernehmen1Click();
  EXPECT_TRUE(gezeigt);
  EXPECT_TRUE(answerer_.shown.isEmpty());

  AktiveWohnung = QStringLiteral("Keller");  // no such flat
  fenster_->EnergiedatenausKalventobernehmen1Click();
  EXPECT_EQ(answerer_.shown.size(), 1);
  uebern.reject();
}

TEST_F(EnergyBookCommandTest, WithoutABookTheCommandsSaySoAndOpenNothing) {
  // No book is written here, so the three commands must stop at the message before a chooser or
  // list appears.
  for (auto befehl : {&TForm1::Hausenergiedateibearbeiten1Click, &TForm1::Hausenergiesuchen1Click,
                      &TForm1::Energiedateidrucken1Click}) {
    answerer_.shown.clear();
    (fenster_.get()->*befehl)();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(
        answerer_.shown.front().text,
        QStringLiteral("     Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. "));
    EXPECT_FALSE(liste_->isVisible());
  }
}

}  // namespace
