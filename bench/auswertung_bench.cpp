// The booking evaluation over one house of 1,000 and of 100,000 bookings:
// the whole-house total (every booking a row) and a year of all flats,
// each beside the plain read of the same file into memory, which runs
// first. Each evaluation carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   evaluation time / floor time,
//   aim_x     the factor we aim to stay within.
// Every iteration is timed by hand around the operation alone
// (UseManualTime). These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"
#include "bench/messung.h"

#include <QCoreApplication>
#include <QDir>
#include <map>

#include "records/core/auswertung.h"
#include "records/core/datenhaltung.h"

namespace {

constexpr double kZielFaktor = 2;

QString hausname(int n) { return QStringLiteral("Haus %1").arg(n); }
QString dateiname(int n) { return ordner().path() + QLatin1Char('/') + hausname(n) + QStringLiteral(".kvd"); }

bool hausAnlegen(int buchungen) { return schreiben(dateiname(buchungen), Beispielhaus(buchungen)); }

std::map<int, double> bodenMs;

void BM_Lesen(benchmark::State& state, int n) {
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!ganzLesen(dateiname(n))) state.SkipWithError("Lesen fehlgeschlagen.");
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  bodenMs[n] = summe / double(state.iterations()) * 1e3;
}

void BM_Auswerten(benchmark::State& state, int n, Auswertungskriterien k) {
  double summe = 0;
  int zeilen = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Auswertungsergebnis e = Auswertung_berechnen(hausname(n), k);
    const double s = sekundenSeit(start);
    zeilen = e.anzahl();
    benchmark::DoNotOptimize(e.Saldo);
    summe += s;
    state.SetIterationTime(s);
  }
  if (zeilen == 0) state.SkipWithError("Die Auswertung listete nichts.");
  const double ms = summe / double(state.iterations()) * 1e3;
  const double boden = bodenMs[n];
  if (boden > 0) {
    state.counters["floor_ms"] = boden;
    state.counters["x_floor"] = ms / boden;
  }
  state.counters["aim_x"] = kZielFaktor;
  state.counters["rows"] = double(zeilen);
  state.SetLabel("floor: plain read");
}

Auswertungskriterien gesamt() {
  Auswertungskriterien k;
  k.Bereich = Auswertungsbereich::Gesamt;
  return k;
}

Auswertungskriterien jahr() {
  Auswertungskriterien k;
  k.Bereich = Auswertungsbereich::Alle_Wohnungen;
  k.Berechnungsart = 3;
  k.Berechnungsjahr = 2000;
  return k;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  for (const int n : {1'000, 100'000})
    if (!hausAnlegen(n)) return 1;

  const auto messen = [](const char* name, auto fn, auto... args) {
    return benchmark::RegisterBenchmark(name, fn, args...)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  for (const int n : {1'000, 100'000}) {
    const int mal = n == 1'000 ? 50 : 5;
    const bool klein = n == 1'000;
    messen(klein ? "plain_read_1k" : "plain_read_100k", BM_Lesen, n)->Iterations(mal);
    messen(klein ? "whole_house_total_1k" : "whole_house_total_100k", BM_Auswerten, n, gesamt())->Iterations(mal);
    messen(klein ? "year_all_flats_1k" : "year_all_flats_100k", BM_Auswerten, n, jahr())->Iterations(mal);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
