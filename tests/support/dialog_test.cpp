#include "tests/support/dialog_test.h"

void DialogTest::SetUp() {
  DataFolderTest::SetUp();
  messages::setAnswerer(&answerer_);
}

void DialogTest::TearDown() {
  messages::setAnswerer(nullptr);
  DataFolderTest::TearDown();
}
