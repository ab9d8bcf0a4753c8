/*
 * Takes the chart commands from the main window through the selection dialog to the finished
 * chart, and checks the dialog for the chart kind. SetUp gives one flat an electricity and a
 * heating oil book and leaves the others without. The chart window is reached through the shared
 * pointer E_diagr rather than a fixture member, so TearDown deletes it separately.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "energy/core/energiediagramm.h"
#include "energy/widgets/diagrammart_dialog.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/energiediagramm_auswahl.h"
#include "energy/widgets/energiediagramm_fenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace Qt::StringLiterals;

class EnergyChartCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    writeFile(u"Haus Sonnenweg.kvd"_s, {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(u"Haus Sonnenweg_%1.Bew"_s.arg(QLatin1String(w)), QByteArray(840, 0));
    writeFile(u"Haus Sonnenweg_EG links.Seg"_s, energiebuecher::Buchbytes(energiebuecher::Strom()));
    writeFile(u"Haus Sonnenweg_EG links.Heg"_s, energiebuecher::Buchbytes(energiebuecher::Heizoel()));
    fenster_ = std::make_unique<TForm1>();
    auswahl_ = std::make_unique<TE_Dia_ausw>(fenster_.get());
    art_ = std::make_unique<TE_Diagr_art>(fenster_.get());
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    answerer_.shown.clear();
  }
  void TearDown() override {
    // Deleting null does nothing, so tests that drew no chart pass through here as well. It goes
    // before the main window and the dialogs.
    delete E_diagr;
    art_.reset();
    auswahl_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TE_Dia_ausw> auswahl_;
  std::unique_ptr<TE_Diagr_art> art_;
  bool quitOnClose_ = true;
};

TEST_F(EnergyChartCommandTest, TheChartCommandOffersTheFlatsBooksAndDrawsTheChart) {
  int hilfe = -1;
  Im_Dialog(*auswahl_, [&] {
    // Replaces the main window's services only once the dialog is open; the help button then
    // reports its context number to the local variable.
    Hauptfenster_Dienste_setzen({.Hilfe = [&](int k) { hilfe = k; }});
    ASSERT_EQ(auswahl_->ComboBox1->count(), 2);
    EXPECT_EQ(auswahl_->ComboBox1->itemText(0), u"Strom"_s);
    EXPECT_EQ(auswahl_->ComboBox1->itemText(1), u"Heizöl"_s);
    EXPECT_EQ(auswahl_->windowTitle(), u"Daten als Diagramm ausgeben"_s);
    auswahl_->Button3Click();
    // The book is left at the first entry, "Strom", and this box selects the yearly period: both
    // show up below in the chart title and in Zeitraumart 4.
    auswahl_->CheckBox5->click();
    auswahl_->Button1->click();
  });
  fenster_->Diagrammauswhlen1Click();
  EXPECT_EQ(hilfe, 2200);
  ASSERT_TRUE(E_diagr);
  EXPECT_EQ(Zeitraumart, 4);
  EXPECT_EQ(E_diagr->Bild().Titel, u"Berechnungen für Strom jährlich"_s);
  // "Neues Diagramm zeigen" runs the command again.
  bool wieder = false;
  // Queued before the click, because Button2Click() opens the selection again within its own call.
  Im_Dialog(*auswahl_, [&] {
    wieder = true;
    auswahl_->Button2Click();
  });
  E_diagr->Button2Click();
  EXPECT_TRUE(wieder);
}

TEST_F(EnergyChartCommandTest, AFlatWithoutBooksOpensNothing) {
  // "OG" exists as a flat but has no book, so only the check for energy data can stop the command.
  AktiveWohnung = u"OG"_s;
  fenster_->Diagrammauswhlen1Click();
  EXPECT_EQ(texte(), QStringList{Keine_Energiedaten_Text});
  EXPECT_FALSE(auswahl_->isVisible());
}

TEST_F(EnergyChartCommandTest, TheKindCommandShowsTheStoredKind) {
  // The stored number matches the radio button's: 2 ticks RadioButton2, and choosing RadioButton1
  // stores 1.
  Optionen.setInt32(Optionssatz::Diagrammart, 2);
  Im_Dialog(*art_, [&] {
    EXPECT_TRUE(art_->RadioButton2->isChecked());
    art_->RadioButton1->click();
    art_->Button1Click();
  });
  fenster_->Diagrammartauswhlen1Click();
  EXPECT_EQ(Optionen.int32(Optionssatz::Diagrammart), 1);
}

}  // namespace
