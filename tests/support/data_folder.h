#pragma once
// Fixture: a fresh data folder per test; every module of the data layer
// starts from its start values and is reset again afterwards.
#include "tests/support/testordner.h"

class DataFolderTest : public Testordner {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Path of a file in the data folder (Datenordner, which a test may move).
  QString path(const QString& name) const override;
};
