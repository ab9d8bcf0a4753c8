/*
 * Checks the commands that calculate energy costs: the period dialog they open, the action number
 * and period they leave in globals, and the report that comes out. The fixture gives "EG links" a
 * power and a gas book and leaves the other flats without any. Screen, print and self-configured
 * print share one dialog and differ in Aktion; the last goes on through the hook
 * Auswahl_Energiedruck, which a test fills with a counter or with the real print function.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "energy/core/energieberechnung.h"
#include "energy/widgets/energie_auswahl.h"
#include "energy/widgets/energie_berechnen.h"
#include "printing/widgets/bericht_auswahl.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"
#include "tests/support/pdf_text.h"

namespace {

using namespace Qt::StringLiterals;

class EnergyCalculationCommandTest : public DialogTest {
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
    // Lower-case ending on purpose, beside the .Seg above: the book must still be found and listed
    // as "Gas".
    writeFile(u"Haus Sonnenweg_EG links.geg"_s, energiebuecher::Buchbytes(energiebuecher::Gas()));
    fenster_ = std::make_unique<TForm1>();
    auswahl_ = std::make_unique<TE_ausw>(fenster_.get());
    berech_ = std::make_unique<TE_berech>(fenster_.get());
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    answerer_.shown.clear();
  }
  void TearDown() override {
    // Reports are opened by the commands and held by no member, so they are collected here; one
    // left over could be taken for the new report by the next test's search. The list is a copy,
    // so deleting while looping over it is fine.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* bericht = qobject_cast<TForm14*>(w)) delete bericht;
    berech_.reset();
    auswahl_.reset();
    fenster_.reset();
    // The hook is global, and one test's lambda counts in a local variable, so it must be gone
    // before the next test.
    Auswahl_Energiedruck = nullptr;
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TE_ausw> auswahl_;
  std::unique_ptr<TE_berech> berech_;
  bool quitOnClose_ = true;
};

TEST_F(EnergyCalculationCommandTest, TheThreeCommandsOpenThePeriodDialogForTheirAction) {
  int hilfe = -1;
  const struct {
    const char* name;
    // Pointer to member, so the loop can call the three commands alike. The two numbers are the
    // expected Aktion and help topic; -1 means that the help button passes nothing on for the
    // self-configured print.
    void (TForm1::*befehl)();
    qint32 aktion;
    int hilfe;
  } faelle[] = {{"on screen", &TForm1::Hausenergieberechnen1Click, 0, 1350},
                {"print", &TForm1::Energiedateiberechnendrucken1Click, 2, 1350},
                {"self-configured print", &TForm1::AuswahlHausenergiedrucken1Click, 9, -1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    hilfe = -1;
    Im_Dialog(*auswahl_, [&] {
      // Set once the dialog is open, to catch the number that Button3Click hands to the help
      // service.
      Hauptfenster_Dienste_setzen({.Hilfe = [&](int k) { hilfe = k; }});
      // The kinds of the flat's books, a lower-case ending as its kind word.
      ASSERT_EQ(auswahl_->ComboBox1->count(), 2);
      EXPECT_EQ(auswahl_->ComboBox1->itemText(0), u"Strom"_s);
      EXPECT_EQ(auswahl_->ComboBox1->itemText(1), u"Gas"_s);
      EXPECT_EQ(Aktion, f.aktion);
      // Asks for help first, then Button2Click closes the dialog so that the command can return.
      auswahl_->Button3Click();
      auswahl_->Button2Click();
    });
    (fenster_.get()->*f.befehl)();
    EXPECT_EQ(hilfe, f.hilfe);
  }
}

TEST_F(EnergyCalculationCommandTest, PrintOpensTheReportAndTheHookTakesTheSelfConfiguredOne) {
  Im_Dialog(*auswahl_, [&] {
    auswahl_->ComboBox1->setCurrentIndex(0);
    // Qt sends no activated signal when code changes the index, so the handler is called directly,
    // as after a user's choice.
    auswahl_->ComboBox1Click();
    auswahl_->CheckBox4->click();
    auswahl_->Button1->click();
  });
  fenster_->Energiedateiberechnendrucken1Click();
  TForm14* bericht = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<TForm14*>(w)) bericht = b;
  ASSERT_TRUE(bericht);
  EXPECT_EQ(bericht->windowTitle(), u"> Voruzazavizazer berechen <"_s);
  EXPECT_EQ(bericht->NicePreview1->PageCount(), 1);
  // CheckBox4 stands for period kind 3, and CheckBox5 in the second half for kind 4.
  EXPECT_EQ(Zeitraumart, 3);
  EXPECT_EQ(Jahr_von, 2022);
  EXPECT_EQ(Energieart_Auswahl, u"Strom"_s);

  // Counts the calls of the hook: exactly one shows that the command passed the chosen period on,
  // and berech_ must stay closed.
  int gerufen = 0;
  Auswahl_Energiedruck = [&] { ++gerufen; };
  Im_Dialog(*auswahl_, [&] {
    auswahl_->CheckBox5->click();
    auswahl_->Button1->click();
  });
  fenster_->AuswahlHausenergiedrucken1Click();
  EXPECT_EQ(gerufen, 1);
  EXPECT_EQ(Zeitraumart, 4);
  EXPECT_FALSE(berech_->isVisible());
}

TEST_F(EnergyCalculationCommandTest, TheSelfConfiguredPrintShowsTheReportOfTheChosenPeriod) {
  // As the program installs it.
  Auswahl_Energiedruck = [] { Auswahl_Energie_drucken(); };
  Im_Dialog(*auswahl_, [&] {
    auswahl_->ComboBox1->setCurrentIndex(0);
    auswahl_->ComboBox1Click();
    auswahl_->CheckBox4->click();
    auswahl_->Button1->click();
  });
  fenster_->AuswahlHausenergiedrucken1Click();
  TForm14* bericht = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<TForm14*>(w)) bericht = b;
  ASSERT_TRUE(bericht);
  EXPECT_TRUE(bericht->isVisible());
  // Not modal, so the command returns while the report stays open and the test can go on to read
  // it.
  EXPECT_FALSE(bericht->isModal());
  EXPECT_EQ(bericht->windowTitle(), u"Auswahl Hausenergie berechnen"_s);
  ASSERT_EQ(bericht->NicePreview1->PageCount(), 1);
  const QString datei = path(u"auswahl.pdf"_s);
  ASSERT_TRUE(bericht->Pdf_schreiben(datei));
  // Reads the text back from the written PDF: the book's file name, the month of December and the
  // lines with the totals show that the pages hold the calculation.
  const QString text = Pdftext(datei);
  EXPECT_TRUE(text.contains(u"Haus Sonnenweg_EG links.Seg"_s));
  EXPECT_TRUE(text.contains(u"Dezember"_s));
  EXPECT_TRUE(text.contains(u"Summen"_s));
  EXPECT_TRUE(text.contains(u"Zahlbar Gesamt"_s));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(EnergyCalculationCommandTest, AFlatWithoutBooksOpensNothing) {
  // "OG" exists as a flat but has no book, so the command has to stop at the message without
  // opening the period dialog.
  AktiveWohnung = u"OG"_s;
  fenster_->Hausenergieberechnen1Click();
  EXPECT_EQ(texte(), QStringList{Keine_Energiedaten_Text});
  EXPECT_FALSE(auswahl_->isVisible());
}

}  // namespace
