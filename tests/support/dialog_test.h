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
// The same for a dialog that the code under test creates itself: `schritte`
// runs once the active modal window is a dialog of class `klasse`. A
// dialog left open is a failure and is closed; so is one that never shows
// within 5 seconds.
void Im_neuen_Dialog(const char* klasse, std::function<void(QDialog&)> schritte);

class DialogTest : public DataFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedAnswerer answerer_;
};
