// The monthly energy calculation of a book of 1,200 records (100 years of
// months) over its whole span, the data screen's energy view, the yearly
// totals and the all-years comparison of the same book. Aim: under 50 ms
// each; every one reads the book once. Every
// iteration is timed by hand around the call alone (UseManualTime).
// These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <cstdio>

#include "energy/core/energieansicht.h"
#include "energy/core/energieberechnung.h"
#include "energy/core/energiegesamt.h"

namespace {

// Keep this a multiple of 12: the three yearly benchmarks expect kSaetze / 12 = 100 years, and a
// remainder would be cut off by the integer division although the book then holds a part year.
constexpr int kSaetze = 1'200;
constexpr double kZielMs = 50;

QString buchdatei() { return ordner().path() + QStringLiteral("/Haus_EG.Seg"); }

// Writes the records in order of time with no gap, from January 1950 to December 2049. The meter
// reading climbs by 100 with each record, from 100 to 120,000, while prices and instalments stay
// the same.
bool buch_anlegen() {
  QByteArray b;
  // The cast comes before the product so that it is computed in qsizetype; reserving the whole
  // size spares the appends from regrowing the buffer.
  b.reserve(qsizetype(kSaetze) * Energiedatensatz::Size);
  for (int i = 0; i < kSaetze; ++i) {
    Energiedatensatz s = Energiedatensatz::Neu();
    s.setText(Energiedatensatz::Monat, Monatsname(i % 12 + 1));
    s.setText(Energiedatensatz::Art, u"Strom");
    // Month and year come from the same index: i = 13 gives month 13 % 12 + 1 = 2 and year 1950 +
    // 13 / 12 = 1951.
    s.setInt32(Energiedatensatz::Jahr, 1950 + i / 12);
    s.setNumber(Energiedatensatz::Zaehlerstand, 100.0 * (i + 1));
    s.setNumber(Energiedatensatz::Preis, 0.3);
    s.setNumber(Energiedatensatz::Abschlag, 50);
    s.setNumber(Energiedatensatz::Grundpreis, 10);
    b.append(s.bytes());
  }
  return schreiben(buchdatei(), b);
}

EnergieStammsatz stamm() {
  EnergieStammsatz s = EnergieStammsatz::Vorgabe();
  s.setNumber(EnergieStammsatz::MwSt_Strom, 19);
  return s;
}

void BM_Monatsberechnung(benchmark::State& state) {
  // 1950 and 2049 are the years of the first and last record. They are written out, so they must
  // follow kSaetze: the loop expects one row for each record.
  const Energiezeitraum z{8, 1950, 2049, 1, 12, QStringLiteral("Strom")};
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Energieberechnung b = Energie_berechnen(buchdatei(), z, QStringLiteral("Strom"), stamm());
    // The table shows every cell: they count too.
    QString zellen;
    // The bound is inclusive: r runs from 0 to 1,200, one index more than b.zeilen has entries.
    for (int r = 0; r <= b.zeilen.size(); ++r)
      for (int c = 0; c < kEnergiespalten; ++c) zellen = Energiezelle(b, r, c, QStringLiteral("€"));
    // Makes the last text count as used, so the optimiser may not treat the formatting as dead
    // work.
    benchmark::DoNotOptimize(zellen.data());
    if (b.zeilen.size() != kSaetze) state.SkipWithError("rows missing");
    // With UseManualTime the library reports only what is handed over here, in seconds, so every
    // iteration has to set it.
    state.SetIterationTime(sekundenSeit(start));
  }
  state.counters["aim_ms"] = kZielMs;
}

void BM_Energieansicht(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Energieansicht a = Energieansicht_berechnen(buchdatei(), QStringLiteral("Strom"), stamm());
    QString zellen;
    for (int r = 0; r < Energieansicht_zeilen(a); ++r)
      for (int c = 0; c < kEnergieansichtspalten; ++c) zellen = Energieansicht_zelle(a, r, c, QStringLiteral("€"));
    benchmark::DoNotOptimize(zellen.data());
    if (a.jahre.size() != kSaetze / 12) state.SkipWithError("years missing");
    state.SetIterationTime(sekundenSeit(start));
  }
  state.counters["aim_ms"] = kZielMs;
}

void BM_Jahressummen(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Energiegesamt g = Energie_gesamt_berechnen(buchdatei(), QStringLiteral("Strom"), stamm());
    QString zellen;
    // Inclusive again, 101 rows for 100 years; the comparison further down stops at its 100
    // entries.
    for (int r = 0; r <= g.jahre.size(); ++r)
      for (int c = 0; c < kGesamtspalten; ++c) zellen = Gesamtzelle(g, r, c, QStringLiteral("€"));
    benchmark::DoNotOptimize(zellen.data());
    if (g.jahre.size() != kSaetze / 12) state.SkipWithError("years missing");
    state.SetIterationTime(sekundenSeit(start));
  }
  state.counters["aim_ms"] = kZielMs;
}

void BM_Jahresvergleich(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = Uhr::now();
    const Jahresvergleich v = Alle_Jahre_vergleichen(buchdatei(), QStringLiteral("Strom"), stamm());
    QString zellen;
    for (int r = 0; r < v.jahre.size(); ++r)
      for (int c = 0; c < kVergleichsspalten; ++c) zellen = Vergleichszelle(v, r, c, QStringLiteral("€"));
    benchmark::DoNotOptimize(zellen.data());
    if (v.jahre.size() != kSaetze / 12) state.SkipWithError("years missing");
    state.SetIterationTime(sekundenSeit(start));
  }
  state.counters["aim_ms"] = kZielMs;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The folder is tested first, so no write is tried without one. The book must exist before any
  // benchmark runs, since each opens it by name.
  if (!ordner().isValid() || !buch_anlegen()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  // Only registers; nothing runs until RunSpecifiedBenchmarks. The fixed count of 20 replaces the
  // library's own choice of iterations.
  const auto lauf = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  lauf("monthly_calculation_1200", BM_Monatsberechnung);
  lauf("energy_view_1200", BM_Energieansicht);
  lauf("yearly_totals_1200", BM_Jahressummen);
  lauf("all_years_comparison_1200", BM_Jahresvergleich);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
