/*
 * Checks that the record windows and the inputs in them carry a name for assistive technology. One
 * parameterised test runs once per window in the list at the end; each entry gives the window
 * class, its name and, where needed, steps that fill the window first. The fixture sets up
 * captions, options, an active house and flat and a scanner configuration before the window is
 * built, as the windows work on these shared globals.
 */
#include "tests/support/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include <optional>

#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/bildanzeige.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchung_erfassen.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/eingabefeldbeschriftung.h"
#include "records/widgets/listenwahl.h"
#include "records/widgets/loeschen.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/objekt_stammdaten.h"
#include "records/widgets/objekt_umbenennen.h"
#include "records/widgets/objekt_wechseln.h"
#include "records/widgets/objektsuche.h"
#include "records/widgets/suchdialog.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "records/widgets/wohnung_wahl.h"
#include "tests/support/dialog_test.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// DialogTest brings the test environment and WithParamInterface the GetParam call; TEST_P needs
// both in one class.
class RecordWindowNames : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Must stand before the test body builds a window, because the source search begins when the
    // window is created.
    sane_.emplace(false);  // no scanner: the source search at creation ends at once
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
  }
  void TearDown() override {
    // Taken down before the base class, in the reverse order of SetUp.
    sane_.reset();
    DialogTest::TearDown();
  }

  // Optional, so that the configuration begins in SetUp after the base class is ready and ends in
  // TearDown, not with the fixture object itself.
  std::optional<SaneKonfiguration> sane_;
};

// The builder is passed on unopened: Alle_Eingaben_benannt gets the whole entry, and the window
// comes into being only then, after SetUp.
TEST_P(RecordWindowNames, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

// The entries are made when the tests are registered, before any SetUp has run. Whatever needs the
// captions, the options or the active house therefore belongs inside a lambda, which runs later.
// Entries without a lambda are checked just as they are created.
INSTANTIATE_TEST_SUITE_P(Fenster, RecordWindowNames,
                         ::testing::Values(Bau<TForm2>("TForm2",
                                                       [](TForm2& d) {
                                                         // Lets the source search started at creation finish
                                                         // before the window is filled. With no scanner
                                                         // configured it is over at once.
                                                         d.Scanner1->Warten();
                                                         d.Wohnungsliste_fuellen();
                                                         d.Beschriftungen_setzen();
                                                       }),
                                           Bau<TForm13>("TForm13",
                                                        [](TForm13& d) {
                                                          // Same wait as for TForm2, again ahead of the
                                                          // filling.
                                                          d.Scanner1->Warten();
                                                          d.Vorbereiten();
                                                        }),
                                           Bau<Tbearbeiten>("Tbearbeiten", [](Tbearbeiten& l) { l.daten_ansehen(); }),
                                           Bau<TForm9>("TForm9",
                                                       [](TForm9& d) {
                                                         // Registered before Oeffnen, so that Button2Click
                                                         // runs while the dialog is open and Oeffnen can
                                                         // return. The names are then checked on a window
                                                         // that has been through its opening.
                                                         Im_Dialog(d, [&d] { d.Button2Click(); });
                                                         d.Oeffnen(1);
                                                       }),
                                           Bau<Tobj_such>("Tobj_such", [](Tobj_such& s) { s.Suche_oeffnen(); }),
                                           Bau<TBild>("TBild"), Bau<TForm3>("TForm3"), Bau<Tstammd>("Tstammd"),
                                           Bau<TAnlegen>("TAnlegen"),
                                           Bau<TWechseln>("TWechseln", [](TWechseln& d) { d.Vorbereiten(); }),
                                           Bau<TForm23>("TForm23", [](TForm23& d) { d.Vorbereiten(); }),
                                           Bau<Tmieter>("Tmieter",
                                                        [](Tmieter& d) {
                                                          d.show();
                                                          d.Stammdaten_oeffnen();
                                                        }),
                                           Bau<TWWechseln>("TWWechseln",
                                                           [](TWWechseln& w) {
                                                             // These steps stand in for TWWechseln::Oeffnen, so
                                                             // the mode it would leave in Wechselart is set by
                                                             // hand. It has to come before Beschriften, since the
                                                             // captions depend on the mode.
                                                             Wechselart = 1;
                                                             w.Farben_setzen();
                                                             w.Beschriften();
                                                             w.Liste_fuellen();
                                                           }),
                                           Bau<TBtnRightDlg2>("TBtnRightDlg2",
                                                              [](TBtnRightDlg2& d) {
                                                                // A global like Wechselart: set before the list and
                                                                // the captions are made, so they do not take over a
                                                                // value left by another test.
                                                                Listenwahlart = 1;
                                                                d.Liste_fuellen();
                                                                d.Beschriften();
                                                                d.Farben_setzen();
                                                              }),
                                           Bau<TForm5>("TForm5",
                                                       [](TForm5& d) {
                                                         // As with TForm9, the step for the open dialog has
                                                         // to be in place before Oeffnen is called.
                                                         Im_Dialog(d, [&d] { d.Button2Click(); });
                                                         d.Oeffnen(Auswertungsbefehl::Wohnung_berechnen);
                                                       }),
                                           Bau<TForm7>("TForm7", [](TForm7& f) { f.gesamt_berechnen(); }),
                                           Bau<Tloeschen>("Tloeschen",
                                                          [](Tloeschen& d) {
                                                            // Set ahead of Einrichten, so the dialog is arranged
                                                            // for a known kind and not for whatever an earlier
                                                            // test left in the global.
                                                            Loeschart = 3;
                                                            d.Einrichten();
                                                          })),
                         Fenstertestname);

}  // namespace
