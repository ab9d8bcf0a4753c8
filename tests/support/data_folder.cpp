/*
 * Resets the data layer before and after each test; Datenordner ends in a slash so that path() can
 * simply append.
 */
#include "tests/support/data_folder.h"

#include "records/core/datenhaltung.h"

void DataFolderTest::SetUp() {
  Testordner::SetUp();
  Datenhaltung_Zuruecksetzen();
  Datenordner = dir_.path() + QLatin1Char('/');
}

void DataFolderTest::TearDown() {
  Testordner::TearDown();
  Datenhaltung_Zuruecksetzen();
}

QString DataFolderTest::path(const QString& name) const { return Datenordner + name; }
