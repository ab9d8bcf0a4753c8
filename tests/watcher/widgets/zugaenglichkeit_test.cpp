/*
 * Applies one check, that the window and its inputs carry names, to both windows of the watcher.
 * The table at the end holds a builder for each; the fixture creates a Tanzeigen before a builder
 * runs and publishes it through `anzeige`, since the builders are plain lambdas without access to
 * the fixture.
 */
#include "tests/support/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include "platform/widgets/styles.h"
#include "tests/support/dialog_test.h"
#include "watcher/core/waechter.h"
#include "watcher/widgets/anzeigefenster.h"
#include "watcher/widgets/farbwahl.h"

namespace {

using namespace waechter;

// The watcher window of the running test; the settings dialog belongs to it.
Tanzeigen* anzeige = nullptr;

class WatcherWindowNames : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    anzeige_ = std::make_unique<Tanzeigen>();
    // Only a view; anzeige_ owns the window.
    anzeige = anzeige_.get();
  }
  void TearDown() override {
    // Cleared first, so that the global never points to a deleted window.
    anzeige = nullptr;
    anzeige_.reset();
    // Reading the watcher's settings applies its style to the whole program.
    styles::apply(QStringLiteral("Windows"));
    DialogTest::TearDown();
  }

  std::unique_ptr<Tanzeigen> anzeige_;
};

TEST_P(WatcherWindowNames, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Fenster, WatcherWindowNames,
    ::testing::Values(Bau<Tanzeigen>("Tanzeigen",
                                     [](Tanzeigen& f) {
                                       // As the run shows its first due item.
                                       f.Daten_setzen();
                                       // Four captions with four values, so the window is checked
                                       // with its fields filled.
                                       Faelliges termin;
                                       termin.art = Faelliges::Art::Termin;
                                       termin.beschriftungen = {"Name", "Ort", "Bezeichnung", "Datum"};
                                       termin.werte = {"Anna", "Berlin", "Zahnarzt", "15.03.2027"};
                                       f.Zeigen(termin, Fenstertitel(QDate(2027, 3, 15)));
                                     }),
                      // As "Style/Schrift" opens it.
                      Fensterbau{"TForm15",
                                 [] {
                                   // `anzeige` is read when the builder runs. When the table is
                                   // set up it is still null.
                                   auto d = std::make_unique<TForm15>(anzeige);
                                   d->Oeffnen();
                                   return std::unique_ptr<QWidget>(std::move(d));
                                 }}),
    Fenstertestname);

}  // namespace
