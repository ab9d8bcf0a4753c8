/*
 * Runs one naming check, Alle_Eingaben_benannt, over a list of shell windows as a parameterised
 * suite. An entry pairs a window type with its label and, where needed, a step that brings the
 * window into the state to be checked. The fixture prepares a fresh data folder before each case,
 * and a further window joins the check through one more entry.
 */
#include "tests/support/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include "records/core/datenhaltung.h"
#include "shell/widgets/datenbild_aendern.h"
#include "shell/widgets/datensicherung.h"
#include "shell/widgets/einstellungen.h"
#include "shell/widgets/farben_dialog.h"
#include "shell/widgets/farbknopf.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/hintergrund_dialog.h"
#include "shell/widgets/infofenster.h"
#include "shell/widgets/nachrichten.h"
#include "shell/widgets/passwort_dialoge.h"
#include "shell/widgets/sicherung_dialog.h"
#include "shell/widgets/startbild.h"
#include "shell/widgets/termin_dialog.h"
#include "shell/widgets/terminliste.h"
#include "tests/support/dialog_test.h"

namespace {

// WithParamInterface instead of TestWithParam, which would add a second testing::Test base beside
// the one inherited through DialogTest.
class ShellWindowNames : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  // The start's data files: the toolbar takes its captions from them.
  void SetUp() override {
    // The base resets the data layer, so it has to run before the initialisation, not after it.
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
  }
};

TEST_P(ShellWindowNames, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

// GoogleTest evaluates these values while registering the tests, before SetUp has run. Calls that
// need a built window or the data files therefore belong inside the lambdas. Fenstertestname forms
// the name of each case.
INSTANTIATE_TEST_SUITE_P(Fenster, ShellWindowNames,
                         ::testing::Values(Bau<TForm1>("TForm1",
                                                       [](TForm1& f) {
                                                         // With its data screen, as the start leaves it.
                                                         f.datenbildschirm_objekte();
                                                         f.Titel_setzen();
                                                       }),
                                           Bau<TTermi>("TTermi", [](TTermi& d) { d.Spalten_beschriften(); }),
                                           Bau<TTerm_anz>("TTerm_anz"), Bau<TPassw>("TPassw"),
                                           Bau<TPasswort>("TPasswort"), Bau<TWebs>("TWebs"), Bau<TSplash>("TSplash"),
                                           Bau<TDatensicherung>("TDatensicherung"), Bau<TEinst>("TEinst"),
                                           Bau<TForm52>("TForm52"), Bau<TBack5>("TBack5"), Bau<TInv>("TInv"),
                                           Bau<TForm25>("TForm25"), Bau<TSonder>("TSonder"),
                                           Bau<TProgramm>("TProgramm"),
                                           // Every page with its font page opened once.
                                           Bau<TFarbe>("TFarbe",
                                                       [](TFarbe& d) {
                                                         d.RadioButton5Click();
                                                         d.Button30Click();
                                                       }),
                                           Bau<TF_Hb>("TF_Hb"),
                                           // The colour button as a control of a window.
                                           Bau<QWidget>("TColorButton",
                                                        [](QWidget& w) {
                                                          // A bare QWidget starts without a title, and the
                                                          // check covers the window as well as its inputs.
                                                          w.setWindowTitle(QStringLiteral("Farben"));
                                                          // The host window is the parent and deletes the
                                                          // button with itself.
                                                          new TColorButton(QStringLiteral("Endfarbe wählen"), &w);
                                                        })),
                         Fenstertestname);

}  // namespace
