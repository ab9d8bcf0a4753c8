// The cost chart sums over one house of 100,000 bookings: a whole-house
// chart of every flat over a range of years, a whole-house chart of the
// forty Rubrik values in one year, and a single flat's twelve months,
// each beside the plain read of the same file into memory, which runs
// first. Each chart carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   chart time / floor time,
//   aim_x     the factor we aim to stay within.
// Every iteration is timed by hand around the operation alone
// (UseManualTime). These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"
#include "bench/messung.h"

#include <QCoreApplication>
#include <QDir>

#include "records/core/datenhaltung.h"
#include "records/core/kostendiagramm.h"

namespace {

constexpr double kZielFaktor = 2;
constexpr int kBuchungen = 100'000;
const QString kHaus = QStringLiteral("Haus");

QString dateiname() { return ordner().path() + QLatin1Char('/') + kHaus + QStringLiteral(".kvd"); }

bool hausAnlegen() { return schreiben(dateiname(), Beispielhaus(kBuchungen)); }

double bodenMs = 0;

void BM_Lesen(benchmark::State& state) {
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!ganzLesen(dateiname())) state.SkipWithError("Lesen fehlgeschlagen.");
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  bodenMs = summe / double(state.iterations()) * 1e3;
}

void BM_Diagramm(benchmark::State& state, Diagrammwahl w) {
  double summe = 0;
  size_t punkte = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Kostendiagramm k = Kostendiagramm_berechnen(kHaus, w);
    const double s = sekundenSeit(start);
    punkte = k.Bild.Punkte.size();
    benchmark::DoNotOptimize(punkte);
    summe += s;
    state.SetIterationTime(s);
  }
  if (punkte == 0) state.SkipWithError("Das Diagramm hat keinen Punkt.");
  const double ms = summe / double(state.iterations()) * 1e3;
  if (bodenMs > 0) {
    state.counters["floor_ms"] = bodenMs;
    state.counters["x_floor"] = ms / bodenMs;
  }
  state.counters["aim_x"] = kZielFaktor;
  state.counters["points"] = double(punkte);
  state.SetLabel("floor: plain read");
}

Diagrammwahl wohnungen_jahre() {
  Diagrammwahl w;
  w.Gruppe = 1;
  w.Zeitraum = 2;
  w.Zeitraum_von = QStringLiteral("2000");
  w.Zeitraum_bis = QStringLiteral("2020");
  for (int i = 1; i <= 12; ++i) w.Eintraege << QStringLiteral("Wohnung %1").arg(i);
  return w;
}

Diagrammwahl rubriken_jahr() {
  Diagrammwahl w;
  w.Gruppe = 2;
  w.Zeitraum_bis = QStringLiteral("2010");
  for (int i = 0; i < 40; ++i) w.Eintraege << QStringLiteral("Rubrik %1").arg(i);
  return w;
}

Diagrammwahl wohnung_monate() {
  Diagrammwahl w;
  w.Bereich = 2;
  w.Begriff = QStringLiteral("Wohnung 3");
  w.Zeitraum_bis = QStringLiteral("2010");
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  if (!hausAnlegen()) return 1;

  const auto messen = [](const char* name, auto fn, auto... args) {
    return benchmark::RegisterBenchmark(name, fn, args...)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  messen("plain_read_100k", BM_Lesen)->Iterations(5);
  messen("flats_over_years_100k", BM_Diagramm, wohnungen_jahre())->Iterations(5);
  messen("rubrik_values_in_a_year_100k", BM_Diagramm, rubriken_jahr())->Iterations(5);
  messen("one_flat_twelve_months_100k", BM_Diagramm, wohnung_monate())->Iterations(5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
