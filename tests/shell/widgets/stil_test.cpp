/*
 * Checks the colour choice with its 16 custom colours in farb.txt, and the style read from
 * Styledat.txt. farbe_waehlen blocks while its dialog is open, so imDialog has to queue the steps
 * beforehand. Custom colours and the style are shared by the whole process, which is why tests set
 * a known state first or put it back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/widgets/styles.h"
#include "records/core/farben.h"
#include "shell/widgets/stil.h"
#include "tests/support/dialog_test.h"

namespace {

class StyleTest : public DialogTest {
 protected:
  // Tests that follow would otherwise start with the style and the name the last case left.
  void TearDown() override {
    styles::apply(QStringLiteral("Windows"));
    Stilname.clear();
    DialogTest::TearDown();
  }
  // Runs `was` on the colour dialog once it is open.
  static void imDialog(std::function<void(QColorDialog*)> was) {
    // The timer queues itself again until the active modal window is a QColorDialog, so the steps
    // do not run too early.
    QTimer::singleShot(0, [was] {
      if (auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
        was(d);
      } else {
        imDialog(was);
      }
    });
  }
};

TEST_F(StyleTest, ConfirmedChoiceTakesTheColourAndSavesTheCustomColours) {
  // Values are written blue, green, red: 0000FF is red, and the choice 12, 34, 56 below becomes
  // 0x563412. The letter gives the place, B is 1 and P is 15; A has no line and loads as white.
  writeFile(QStringLiteral("farb.txt"), "ColorB=0000FF\r\nColorP=C1E6DE\r\n");
  qint32 farbe = 0x80F0EB;
  QColor start;
  QColor geladen_b, geladen_p, geladen_leer;
  imDialog([&](QColorDialog* d) {
    start = d->currentColor();
    geladen_b = QColorDialog::customColor(1);
    geladen_p = QColorDialog::customColor(15);
    geladen_leer = QColorDialog::customColor(0);
    QColorDialog::setCustomColor(5, QColor(0, 0xFF, 0));
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });

  ASSERT_TRUE(farbe_waehlen(farbe));

  EXPECT_EQ(start, Farbe(0x80F0EB));
  EXPECT_EQ(geladen_b, QColor(Qt::red));
  EXPECT_EQ(geladen_p, Farbe(0xC1E6DE));
  EXPECT_EQ(geladen_leer, QColor(Qt::white));
  EXPECT_EQ(farbe, 0x563412);
  const Farbliste gespeichert = Eigene_Farben_lesen();
  EXPECT_EQ(gespeichert[1], 0x0000FF);
  EXPECT_EQ(gespeichert[5], 0x00FF00);
  EXPECT_EQ(gespeichert[15], 0xC1E6DE);
}

TEST_F(StyleTest, CancelledChoiceChangesNeitherColourNorFile) {
  const QByteArray vorher("ColorA=123456\r\n");
  writeFile(QStringLiteral("farb.txt"), vorher);
  qint32 farbe = 0x80F0EB;
  imDialog([](QColorDialog* d) {
    // This takes effect in QColorDialog at once and reject does not undo it, so only the unchanged
    // file shows that a cancel saves nothing.
    QColorDialog::setCustomColor(3, QColor(Qt::blue));
    d->setCurrentColor(QColor(Qt::red));
    d->reject();
  });

  EXPECT_FALSE(farbe_waehlen(farbe));

  EXPECT_EQ(farbe, 0x80F0EB);
  EXPECT_EQ(readFile(QStringLiteral("farb.txt")), vorher);
}

TEST_F(StyleTest, MissingCustomColoursFileStartsWithoutCustomColours) {
  // Black beforehand, so that the white expected below can only come from the loading.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor(Qt::black));
  Eigene_Farben_laden();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white)) << i;

  ASSERT_TRUE(Eigene_Farben_sichern());
  const Farbliste gespeichert = Eigene_Farben_lesen();
  for (const auto& f : gespeichert) EXPECT_EQ(f, 0xFFFFFF);
}

struct StilCase {
  const char* name;
  const char* inhalt;  // nullptr: no file
  const char* angewandt;
};

TEST_F(StyleTest, StyleFromTheFileIsAppliedAndTheMainWindowMaximised) {
  // "unknown" follows "known" on purpose of the check: with Carbon still set, the fallback must
  // really switch back to Windows.
  const StilCase faelle[] = {
      {"missing", nullptr, "Windows"},
      {"empty line", "\r\n", "Windows"},
      {"known", "Carbon\r\n", "Carbon"},
      {"unknown", "Kein Stil\r\n", "Windows"},
  };
  for (const StilCase& c : faelle) {
    SCOPED_TRACE(c.name);
    QFile::remove(path(QStringLiteral("Styledat.txt")));
    if (c.inhalt) writeFile(QStringLiteral("Styledat.txt"), c.inhalt);
    QWidget hauptfenster;
    style_lesen(&hauptfenster);
    EXPECT_EQ(Stilname, QString::fromUtf8(c.angewandt));
    EXPECT_TRUE(hauptfenster.windowState() & Qt::WindowMaximized);
  }
}

}  // namespace
