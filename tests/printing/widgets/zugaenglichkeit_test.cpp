/*
 * Runs one accessibility check, that the window and its inputs carry a name, over the printing
 * windows. Each Bau entry in the instantiation becomes one test run.
 */
#include "tests/support/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include "printing/widgets/berichtsfenster.h"
#include "printing/widgets/druckeinstellung.h"
#include "printing/widgets/fusszeilen_editor.h"
#include "printing/widgets/spaltenlayout_dialog.h"
#include "tests/support/dialog_test.h"

namespace {

class PrintWindowNames : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {};

TEST_P(PrintWindowNames, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

// A window is covered only if it is listed here.
INSTANTIATE_TEST_SUITE_P(Fenster, PrintWindowNames,
                         ::testing::Values(Bau<TForm14>("TForm14"), Bau<TForm15>("TForm15"),
                                           Bau<TErweiterteFusszeilen>("TErweiterteFusszeilen"),
                                           Bau<Ta_druck>("Ta_druck")),
                         Fenstertestname);

}  // namespace
