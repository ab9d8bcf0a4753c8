/*
 * Opens the print settings dialog through the main window's command and through its menu item, and
 * checks what it shows, what it leaves in Drucker.drk and which colours its panels take. A test
 * first hands Im_Dialog the steps to run inside the dialog, then starts the command, which returns
 * after those steps have closed it. What is seen while the dialog is open goes into locals and is
 * checked afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QSpinBox>
#include <memory>

#include "platform/widgets/styles.h"
#include "printing/core/drucker.h"
#include "printing/widgets/druckeinstellung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

class PrintOptionsCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    fenster_ = std::make_unique<TForm1>();
    // The main window is the parent and deletes the dialog under Qt's ownership rule, so this
    // stays a plain pointer and TearDown resets fenster_ alone.
    dialog_ = new TForm15(fenster_.get());
    // The main window's start (no help file here) is not under test.
    answerer_.shown.clear();
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }
  std::unique_ptr<TForm1> fenster_;
  TForm15* dialog_ = nullptr;
};

TEST_F(PrintOptionsCommandTest, OpensOnEntryTwoWithTheDataScreenAwayAndLeavesTheFileAsItWas) {
  // Entry 3 holds the user's own values; opening stores them unchanged.
  Drucker_lesen();
  Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(Druck_Termine), 20);
  // The 11 must turn up in RxSpinEdit1; the 20 is covered by the byte comparison alone.
  Druckersatz.setInt32(Druckersatzdaten::Zeichengroesse(Druck_Energie_gesamt), 11);
  ASSERT_TRUE(Drucker_speichern());
  const QByteArray vorher = readFile(QStringLiteral("Drucker.drk"));

  for (const bool speichern : {false, true}) {
    SCOPED_TRACE(speichern ? "Speichern, then Beenden" : "Beenden");
    fenster_->Panel2->show();
    // Starts as the opposite of the expected value, so the check fails if the steps did not run.
    bool datenbild = true;
    QString titel;
    int zeichengroesse = 0;
    Im_Dialog(*dialog_, [&] {
      // Has to be read in here: once the command returns, Panel2 is visible again.
      datenbild = !fenster_->Panel2->isHidden();
      titel = dialog_->windowTitle();
      zeichengroesse = dialog_->RxSpinEdit1->value();
      if (speichern) dialog_->Button1->click();
      dialog_->Button14->click();
    });
    fenster_->Druckoptionen1Click();
    EXPECT_FALSE(datenbild);
    EXPECT_EQ(titel, QStringLiteral("Einstellung für \"Energie gesamt berechnen drucken\""));
    EXPECT_EQ(zeichengroesse, 11);
    EXPECT_EQ(Druckauswahl, 6);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_FALSE(fenster_->Panel2->isHidden());
    EXPECT_EQ(readFile(QStringLiteral("Drucker.drk")), vorher);
  }
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(PrintOptionsCommandTest, TheMenuItemOpensTheDialogInTheColoursOfTheColourRecord) {
  Farbwerte.setInt32(Farbsatz::Umrandung, 0x00336699);
  Farbwerte.setInt32(Farbsatz::Innenflaechen, 0x00CCDDEE);
  ASSERT_TRUE(Eigene_Farben_aktiv());
  bool offen = false;
  QList<QColor> umrandung;
  QColor innen;
  Im_Dialog(*dialog_, [&] {
    offen = true;
    TForm15& d = *dialog_;
    // Seven panels take the border colour, hence the list of seven below; Panel7 alone is checked
    // for the inner colour.
    for (QFrame* p : {d.Panel1, d.Panel2, d.Panel3, d.Panel4, d.Panel5, d.Panel6, d.Panel8})
      umrandung << p->palette().color(p->backgroundRole());
    innen = d.Panel7->palette().color(d.Panel7->backgroundRole());
    d.Button14->click();
  });
  fenster_->Druckoptionen1->trigger();
  EXPECT_TRUE(offen);
  EXPECT_EQ(umrandung, QList<QColor>(7, Farbe(0x00336699)));
  EXPECT_EQ(innen, Farbe(0x00CCDDEE));
}

}  // namespace
