#include <gtest/gtest.h>

#include <QDir>

#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "tests/support/data_folder.h"

namespace {

class ModuleInitTest : public DataFolderTest {
 protected:
  void TearDown() override { DataFolderTest::TearDown(); }
};

// The first start in an empty folder: the colour record, the captions and
// the layout are created with their defaults; nothing else, and no master
// file for the house that is not active yet.
TEST_F(ModuleInitTest, FirstStartCreatesTheSettingsFilesWithTheirDefaults) {
  Datenhaltung_Initialisieren(dir_.path());
  QStringList dateien = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
  dateien.sort();
  EXPECT_EQ(dateien, (QStringList{"Beschriftung.men", "Datenbild.dtb", "farben.frb"}));
  EXPECT_EQ(readFile("farben.frb"), fixture("default_colours.frb"));
  EXPECT_EQ(readFile("Datenbild.dtb"), fixture("default_layout.dtb"));
  EXPECT_EQ(Farbwerte.bytes(), fixture("default_colours.frb"));
  EXPECT_EQ(Datenbild.bytes(), fixture("default_layout.dtb"));
}

}  // namespace
