// The backup by hand of a data folder of 200 MB (50 houses with their
// flats, settings and 150 receipt pictures of 1 MB), beside the floor:
// `cp -r` of the same folder. Each operation carries
//   floor_ms  the floor's time per iteration,
//   x_floor   backup time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them. The copy is
// removed between iterations with the timers paused; the source stays in
// the page cache for both, so the figures compare the copying itself.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QString>
#include <cmath>
#include <cstdio>

#include "shell/core/sicherung.h"

namespace {

constexpr double kZiel = 1.5;
constexpr qint64 kMiB = 1024 * 1024;

QString quelle() { return ordner().path() + QStringLiteral("/daten"); }
QString ziel() { return ordner().path() + QStringLiteral("/Sicherung_15_12_2026"); }

bool anlegen() {
  if (!QDir().mkpath(quelle() + QStringLiteral("/Belege/2026"))) return false;
  const QByteArray mib(kMiB, 'b');
  for (int h = 1; h <= 50; ++h) {
    const QString haus = quelle() + QStringLiteral("/Haus %1").arg(h);
    if (!schreiben(haus + QStringLiteral(".kvd"), QByteArray(800 * 1024, 'k'))) return false;
    if (!schreiben(haus + QStringLiteral(".sti"), QByteArray(1688, 's'))) return false;
    for (int w = 1; w <= 3; ++w) {
      const QString wohnung = haus + QStringLiteral("_Wohnung %1").arg(w);
      for (const char* endung : {".Bew", ".Seg", ".Ste"})
        if (!schreiben(wohnung + QLatin1String(endung), QByteArray(4000, 'w'))) return false;
    }
  }
  for (const char* name : {"Domivo.opt", "Termin.trm", "Beschriftung.men", "Datenbild.dtb", "farben.frb"})
    if (!schreiben(quelle() + QLatin1Char('/') + QLatin1String(name), QByteArray(2000, 'o'))) return false;
  for (int b = 1; b <= 150; ++b)
    if (!schreiben(quelle() + QStringLiteral("/Belege/2026/Beleg %1.jpg").arg(b), mib)) return false;
  return true;
}

double bodenMs = NAN;

template <typename Operation>
double messen(benchmark::State& state, Operation operation) {
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool weg = QDir(ziel()).removeRecursively();
    state.ResumeTiming();
    if (!weg) {
      state.SkipWithError("Die alte Sicherung konnte nicht entfernt werden.");
      return NAN;
    }
    const auto start = Uhr::now();
    const bool ok = operation();
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Das Kopieren ist gescheitert.");
      return NAN;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  return summe / double(state.iterations()) * 1e3;
}

void BM_Boden(benchmark::State& state) {
  bodenMs = messen(state, [] {
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), quelle(), ziel()}) == 0;
  });
  state.SetLabel("floor: cp -r");
}

void BM_Handsicherung(benchmark::State& state) {
  if (std::isnan(bodenMs)) {
    state.SkipWithError("Der Boden wurde nicht gemessen (floor_cp mit auswählen).");
    return;
  }
  const double ms = messen(state, [] { return CopyDir(quelle(), ziel()).ok(); });
  state.counters["floor_ms"] = bodenMs;
  state.counters["x_floor"] = ms / bodenMs;
  state.counters["aim_x"] = kZiel;
  state.SetLabel("floor: cp -r");
  std::printf("Datensicherung von 200 MB: %.1f ms, cp -r: %.1f ms, ratio %.2f (aim %.1f)\n", ms, bodenMs, ms / bodenMs,
              kZiel);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid() || !anlegen()) {
    std::fprintf(stderr, "Der Datenordner konnte nicht angelegt werden.\n");
    return 1;
  }
  const auto fall = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  fall("floor_cp", BM_Boden);
  fall("backup_by_hand", BM_Handsicherung);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
