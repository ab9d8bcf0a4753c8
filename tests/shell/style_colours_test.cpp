/*
 * Checks where the main window's panel takes its background from: the colour record under the
 * "Windows" style, the application palette under a named one. One window is switched there and
 * back, so the return to the record's colour is tested too.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/style.h"
#include "tests/support/data_folder.h"

namespace {

class StyleColoursTest : public DataFolderTest {
 protected:
  void TearDown() override {
    // The style applies to the whole application and would otherwise carry over into later tests.
    styles::apply(QStringLiteral("Windows"));
    DataFolderTest::TearDown();
  }
};

// "Windows" shows the colour record's colours; a named style its own.
TEST_F(StyleColoursTest, NamedStyleColoursThePanelsInsteadOfTheColourRecord) {
  Datenhaltung_Initialisieren(dir_.path());
  farben_anlegen(Farbwerte);
  TForm1 w;
  const QColor leiste = Farbe(Farbwerte.int32(Farbsatz::Menueleiste));
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());

  Stilname = styles::apply(QStringLiteral("Carbon"));
  w.Farben_setzen();
  QCoreApplication::processEvents();  // the new application palette reaches the widgets
  // Any wrong colour would pass this check alone; the next one ties the panel to the palette.
  EXPECT_NE(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), QApplication::palette().color(QPalette::Window).rgb());

  Stilname = styles::apply(QStringLiteral("Windows"));
  w.Farben_setzen();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());
}

}  // namespace
