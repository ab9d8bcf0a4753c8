#pragma once
// Fixture of the window tests: a fresh data folder and message boxes
// answered by script.
#include "tests/support/antworten.h"
#include "tests/support/data_folder.h"

class DialogTest : public DataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedAnswerer answerer_;
};
