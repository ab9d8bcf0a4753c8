#pragma once
// Fixture of the window tests: a fresh data folder and message boxes
// answered by script.
#include <functional>

#include "tests/support/antworten.h"
#include "tests/support/data_folder.h"

class QDialog;

// Runs `schritte` once `dialog` shows (modally), with the dialog active. A
// dialog the steps leave open is a failure and is closed, so a fault never
// hangs the test.
void Im_Dialog(QDialog& dialog, std::function<void()> schritte);

class DialogTest : public DataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedAnswerer answerer_;
};
