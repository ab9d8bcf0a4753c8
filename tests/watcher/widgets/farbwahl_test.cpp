/*
 * Tests the settings dialog as the watcher's window opens it. Each test prepares Optionen or the
 * files first, because the dialog fills its controls from them on opening, then operates the
 * controls and looks at where the effect lands: in the globals Optionen, Stilname and
 * Naechster_Signal, in Domivo.opt, Styledat1.txt or farb.txt, or on the window behind the dialog.
 */
#include "watcher/widgets/farbwahl.h"

#include <QFile>
#include <QTest>

#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "tests/support/dialog_test.h"
#include "watcher/widgets/anzeigefenster.h"

namespace {

using namespace waechter;

class FarbwahlTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Optionen.clear();
    Stilname = QStringLiteral("Windows");
    // Saving sets this to 1 to release the watcher's wait, so each test has to start from 0.
    Naechster_Signal = 0;
    fenster_ = new Tanzeigen;
  }
  void TearDown() override {
    delete fenster_;
    styles::apply(QStringLiteral("Windows"));
    DialogTest::TearDown();
  }
  TForm15* Oeffnen() {
    // Returns with the dialog still open, so the test can go on to operate it. The dialog belongs
    // to fenster_ and is not deleted by the tests.
    fenster_->Button4Click();
    return fenster_->Einstellungen();
  }
  Tanzeigen* fenster_;
};

TEST_F(FarbwahlTest, OpensInStyleModeFromTheSettings) {
  Optionen.setInt32(Optionssatz::Melodie, 1);
  Optionen.setInt32(Optionssatz::Dialogmodus, 2);
  Optionen.setInt32(Optionssatz::Groesse_Ueberschrift, 16);
  TForm15* d = Oeffnen();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Farb- und Schriftwahl"));
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Aktiver Style"));
  EXPECT_EQ(d->ListBox1->count(), styles::names().size());
  EXPECT_FALSE(d->RxSpinEdit1->isEnabled());
  // The size is locked in style mode but still shows the stored value.
  EXPECT_EQ(d->RxSpinEdit1->value(), 16);
  EXPECT_TRUE(d->CheckBox1->isChecked());
  // The text names what a click will do, not the current state: with the melody on it offers to
  // switch it off.
  EXPECT_EQ(d->CheckBox1->text(), QStringLiteral("Melodie ausschalten"));
  EXPECT_FALSE(d->SpeedButton1->isEnabled());  // Eigene_Farben 0
  QTest::mouseClick(d->CheckBox1, Qt::LeftButton);
  // The click changes the option at once, without Button1.
  EXPECT_EQ(Optionen.int32(Optionssatz::Melodie), 0);
  EXPECT_EQ(d->CheckBox1->text(), QStringLiteral("Melodie einschalten"));
}

TEST_F(FarbwahlTest, FontModeSaveCutsTheNameAndReleasesTheWait) {
  // A filler byte that makes any write outside the watcher's own fields visible.
  writeFile("Domivo.opt", QByteArray(1076, 'x'));
  TForm15* d = Oeffnen();
  QTest::mouseClick(d->Button6, Qt::LeftButton);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("Aktive Schrift"));
  EXPECT_TRUE(d->RxSpinEdit1->isEnabled());
  d->RxSpinEdit1->setValue(20);
  d->RxSpinEdit2->setValue(12);
  // Five characters more than the 30 that are kept.
  d->Edit5->setText(QString(35, QLatin1Char('S')));
  QTest::mouseClick(d->Button1, Qt::LeftButton);
  EXPECT_EQ(Naechster_Signal, 1);
  // Cleared and read again, so the checks see what reached the file and not what the dialog left
  // in memory.
  Optionen.clear();
  waechter::opt_lesen();
  EXPECT_EQ(Optionen.int32(Optionssatz::Groesse_Ueberschrift), 20);
  EXPECT_EQ(Optionen.int32(Optionssatz::Groesse_Termine), 12);
  EXPECT_EQ(Optionen.text(Optionssatz::Schriftname), QString(30, QLatin1Char('S')));
  // The last 424 bytes are not the dialog's to change and must survive the save.
  EXPECT_EQ(readFile("Domivo.opt").mid(652), QByteArray(1076 - 652, 'x'));
  EXPECT_EQ(fenster_->Label2->font().pointSize(), 20);
}

TEST_F(FarbwahlTest, StyleModeStoresOnlyOfferedNames) {
  const QString bekannt = styles::names().value(2);
  struct Fall {
    const char* name;
    QString text;
    bool gespeichert;
  } const faelle[] = {
      {"a style of the list", bekannt, true},
      {"typed text", QStringLiteral("../Irgendwas"), false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Without this, the file saved by the first case would make the second one fail.
    QFile::remove(path("Styledat1.txt"));
    TForm15* d = Oeffnen();
    d->Edit5->setText(fall.text);
    QTest::mouseClick(d->Button1, Qt::LeftButton);
    EXPECT_EQ(QFile::exists(path("Styledat1.txt")), fall.gespeichert);
    if (fall.gespeichert) {
      // The bare name, without a line end.
      EXPECT_EQ(readFile("Styledat1.txt"), fall.text.toLatin1());
    }
  }
}

TEST_F(FarbwahlTest, ColourChoiceWorksWithoutFarbTxt) {
  Optionen.setInt32(Optionssatz::Eigene_Farben, 1);
  // Stored with red in the lowest byte, so 0x0000FF is QColor(255, 0, 0), the colour expected
  // after a cancel.
  Optionen.setInt32(Optionssatz::Farbe_Termine, 0x0000FF);
  TForm15* d = Oeffnen();
  struct Fall {
    const char* name;
    std::optional<QColor> wahl;
    QColor erwartet;
  } const faelle[] = {
      {"cancelled: the current colour is previewed", std::nullopt, QColor(255, 0, 0)},
      {"chosen", QColor(0, 128, 0), QColor(0, 128, 0)},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Removed for each case: farb.txt has to be created again even when the choice is cancelled.
    QFile::remove(path("farb.txt"));
    // Stands in for the colour dialog, which would otherwise wait for a user; no value means
    // cancelled.
    d->Farbe_waehlen = [&] { return fall.wahl; };
    QTest::mouseClick(d->SpeedButton3, Qt::LeftButton);
    EXPECT_EQ(d->Label6->palette().color(QPalette::WindowText), fall.erwartet);
    EXPECT_EQ(fenster_->Panel7->palette().color(QPalette::WindowText), fall.erwartet);
    EXPECT_TRUE(QFile::exists(path("farb.txt")));
  }
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(FarbwahlTest, DefaultsKeepTheDialogOpenAndTheWaitRunning) {
  // Every 32-bit field now reads 0x01010101, so a field the defaults leave alone can be
  // recognised.
  writeFile("Domivo.opt", QByteArray(1076, '\x01'));
  waechter::opt_lesen();
  TForm15* d = Oeffnen();
  QTest::mouseClick(d->Button3, Qt::LeftButton);
  EXPECT_TRUE(d->isVisible());
  // Unlike Button1, the defaults do not release the wait.
  EXPECT_EQ(Naechster_Signal, 0);
  EXPECT_EQ(d->RxSpinEdit1->value(), 18);
  EXPECT_EQ(d->RxSpinEdit2->value(), 10);
  EXPECT_EQ(d->Edit5->text(), QStringLiteral("Book Antiqua"));
  EXPECT_FALSE(d->CheckBox1->isChecked());
  EXPECT_EQ(Stilname, QStringLiteral("Lavender Classico"));
  // The default style is written at once, without a save.
  EXPECT_EQ(readFile("Styledat1.txt"), QByteArray("Lavender Classico"));
  // Still the filler value: whether own colours are used is not part of the defaults.
  EXPECT_EQ(Optionen.int32(Optionssatz::Eigene_Farben), 0x01010101);
  EXPECT_EQ(readFile("Domivo.opt").size(), 1076);
}

}  // namespace
