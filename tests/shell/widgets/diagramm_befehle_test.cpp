/*
 * Drives the cost chart command from the main window: a menu item or toolbar button opens the
 * selection dialog, whose buttons either go back or open a chart window. Steps to be taken inside
 * the dialog are handed over before the command is triggered, and the state of the main window is
 * checked during and after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "records/core/auswahlliste.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/widgets/diagrammauswahl.h"
#include "records/widgets/kostendiagramm_fenster.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

class ChartCommandTest : public DialogTest {
 protected:
  // Quitting on the last closed window is switched off, since closing windows here could otherwise
  // end the application in the middle of the tests.
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    fenster_ = std::make_unique<TForm1>();
    dialog_ = std::make_unique<TDiagr>(fenster_.get());
    fenster_->Titel_setzen();
    answerer_.shown.clear();
  }
  void TearDown() override {
    // The dialog was given the main window as parent but is held by its own pointer. It has to go
    // first, or the window would delete it as a child and the pointer a second time.
    dialog_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TDiagr> dialog_;
  bool quitOnClose_ = true;
};

// The menu item and the toolbar button open the selection with the data
// screen and the title labels away; "Beenden" brings the data screen back;
// "Weiter >>" leaves a chart window of the main window open.
TEST_F(ChartCommandTest, MenuAndToolbarOpenTheSelection) {
  // One record for the flat \"EG\" is the whole data set: it gives the single entry of the list
  // and later the single point of the chart.
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QStringLiteral("EG"));
  s.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
  s.setNumber(Objektsatz::Betrag, 100.0);
  writeFile(QStringLiteral("Haus.kvd"), s.bytes());
  writeFile(QStringLiteral("Haus_EG.Bew"), QByteArray(840, '\0'));
  AktivesObjekt = QStringLiteral("Haus");
  for (const bool knopf : {false, true}) {
    SCOPED_TRACE(knopf);
    // The checks run while the dialog is open, the only time at which panel and label are hidden.
    Im_Dialog(*dialog_, [&] {
      EXPECT_TRUE(fenster_->Panel2->isHidden());
      EXPECT_TRUE(fenster_->Label1->isHidden());
      EXPECT_EQ(TDiagr_ListBox1.werte(), QStringList{QStringLiteral("EG")});
      dialog_->Button2->click();
    });
    if (knopf)
      fenster_->SpeedButton9->click();
    else
      fenster_->Kosten1->trigger();
    EXPECT_FALSE(fenster_->Panel2->isHidden());
  }
  Im_Dialog(*dialog_, [&] { dialog_->Button1->click(); });
  fenster_->Kosten1->trigger();
  TForm17* f = dialog_->Letztes_Diagramm();
  // Stops before the pointer is used if no chart window was opened.
  ASSERT_TRUE(f);
  EXPECT_EQ(f->parentWidget(), fenster_.get());
  EXPECT_EQ(f->Diagramm().Bild.Punkte.size(), 1u);
  delete f;
}

}  // namespace
