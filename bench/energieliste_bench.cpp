// The energy list of a book of 1,200 monthly records (100 years of months,
// an upper bound): listed (the book read, the grid filled and fitted, shown
// until its first paint) and exported to a text file. Offscreen; every
// iteration is timed by hand around the operation alone (UseManualTime).
// The aim is under 0.1 s each (aim_ms); nothing is checked against it.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QFile>
#include <memory>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energieliste.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

// Also the row count that daten_ansehen must return for a listing to count as valid.
constexpr int kSaetze = 1'200;
constexpr double kZielMs = 100;

// Answers each message box with Ok, so that no box waits for a click that cannot come offscreen.
class Stumm : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::Ok; }
};

// The window the export benchmark works on. Being global it would outlive main's QApplication, so
// main builds and destroys it by hand.
std::unique_ptr<TE_bearbeiten> g_liste;

// Needs Datenordner and Energiedateiname set, as they form the path. Remarks repeat after 37
// records, and only December records (i % 12 == 11) carry a credit other than zero.
void buchAnlegen() {
  QByteArray b;
  for (int i = 0; i < kSaetze; ++i) {
    Energiedatensatz s = Energiedatensatz::Neu();
    s.setText(Energiedatensatz::Monat, Monatsname(i % 12 + 1));
    s.setText(Energiedatensatz::Art, u"Strom");
    s.setText(Energiedatensatz::Bemerkung, QStringLiteral("Ablesung Nr. %1").arg(i % 37));
    s.setInt32(Energiedatensatz::Jahr, 1950 + i / 12);
    s.setNumber(Energiedatensatz::Zaehlerstand, 1000.0 + 123.4 * i);
    s.setNumber(Energiedatensatz::Preis, 0.3012);
    s.setNumber(Energiedatensatz::Abschlag, 45.0 + i % 7);
    s.setNumber(Energiedatensatz::Grundpreis, 12.5);
    s.setNumber(Energiedatensatz::Guthaben, i % 12 == 11 ? -34.56 : 0.0);
    b += s.bytes();
  }
  schreiben(Datenordner + Energiedateiname, b);
}

void BM_Auflisten(benchmark::State& state) {
  for (auto _ : state) {
    // A new window each time, so no iteration finds its grid already filled; building and
    // destroying it stay outside the timed span.
    auto liste = std::make_unique<TE_bearbeiten>();
    Malzeichen zeichen;
    // Installed before the clock starts, so that the first paint cannot be missed. The viewport is
    // watched because a scroll area's contents are painted there.
    liste->FilterGrid1->viewport()->installEventFilter(&zeichen);
    const auto start = Uhr::now();
    const int zeilen = liste->daten_ansehen();
    bisGemalt(*liste->FilterGrid1, zeichen, false);
    state.SetIterationTime(sekundenSeit(start));
    if (zeilen != kSaetze || !zeichen.gemalt) state.SkipWithError("not listed");
  }
  state.counters["aim_ms"] = kZielMs;
}

void BM_Exportieren(benchmark::State& state) {
  // Fills the grid once, untimed, so that the loop measures the export alone.
  g_liste->daten_ansehen();
  const QString datei = Datenordner + QStringLiteral("energie.csv");
  // Supplies the path in place of a file dialog. It captures by value because the function stays
  // in g_liste after this benchmark returns.
  g_liste->Exportdatei_waehlen = [datei](const QString&) { return datei; };
  for (auto _ : state) {
    // Without this, a file left by the previous iteration would satisfy the exists check even if
    // the export wrote nothing.
    QFile::remove(datei);
    const auto start = Uhr::now();
    g_liste->Button4Click();
    state.SetIterationTime(sekundenSeit(start));
    if (!QFile::exists(datei)) state.SkipWithError("no export");
  }
  state.counters["aim_ms"] = kZielMs;
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede the QApplication, which picks its platform plugin while being constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  Stumm stumm;
  messages::setAnswerer(&stumm);
  Menuetexte_anlegen();
  opt_anlegen();
  AktivesObjekt = QStringLiteral("Haus Sonnenweg");
  AktiveWohnung = QStringLiteral("EG links");
  Energieendung = QStringLiteral(".Seg");
  Energieart = QStringLiteral("Strom");
  // Matches the settings above: house, underscore, flat, then Energieendung. These globals have to
  // be in place before the book is written and the window built.
  Energiedateiname = QStringLiteral("Haus Sonnenweg_EG links.Seg");
  buchAnlegen();
  g_liste = std::make_unique<TE_bearbeiten>();

  benchmark::RegisterBenchmark("energy_list_1200", BM_Auflisten)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  benchmark::RegisterBenchmark("energy_export_1200", BM_Exportieren)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(20);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Widgets must be gone before the QApplication is destroyed, and the answerer is withdrawn
  // before the local stumm goes out of scope.
  g_liste.reset();
  messages::setAnswerer(nullptr);
  return 0;
}
