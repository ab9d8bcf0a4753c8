// Renaming a house of 10 flats, each with its flat file, one energy book
// and its energy master file (32 files with the booking and master file),
// in a data folder that holds two more houses of the same size. Shown beside
// the plain QFile::rename of the same 32 files, which is its floor: the
// routine adds the checks before the first rename (the house's files found,
// no target taken) on top of it. The floor runs first, and the rename
// carries
//   floor_ms  the floor's time per iteration,
//   x_floor   rename time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them.
//
// Each iteration is timed by hand around the call alone (UseManualTime);
// the files get their old names back between iterations with the timers
// paused.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "records/core/datenhaltung.h"
#include "records/core/objekte.h"

namespace {

constexpr int kWohnungen = 10;
constexpr double kZiel = 2.0;
const QString kAlt = QStringLiteral("Haus Sonnenweg");
const QString kNeu = QStringLiteral("Haus Sonnenhang");

QString pfad(const QString& name) { return ordner().path() + QLatin1Char('/') + name; }

// The files of a house, without folder.
QStringList hausdateien(const QString& haus) {
  QStringList d{haus + QStringLiteral(".kvd"), haus + QStringLiteral(".sti")};
  for (int i = 1; i <= kWohnungen; ++i) {
    const QString wohnung = haus + QStringLiteral("_Wohnung %1").arg(i);
    d << wohnung + QStringLiteral(".Bew") << wohnung + QStringLiteral(".Seg") << wohnung + QStringLiteral(".Ste");
  }
  return d;
}

bool ordnerEinrichten() {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  AktivesObjekt = QStringLiteral("Gartenhaus");
  for (const QString& haus : {kAlt, QStringLiteral("Gartenhaus"), QStringLiteral("Altbau")})
    for (const QString& d : hausdateien(haus))
      if (!QFile::exists(pfad(d)) && !schreiben(pfad(d), QByteArray(440, 'x'))) return false;
  return true;
}

// Every file of the house from `von` to `nach` by plain QFile::rename.
bool umbenennen(const QString& von, const QString& nach) {
  for (const QString& d : hausdateien(von))
    if (!QFile::rename(pfad(d), pfad(nach + d.mid(von.size())))) return false;
  return true;
}

double gemessenerBoden = 0;  // ms per iteration

// Times `operation` (the house from kAlt to kNeu) per iteration, the files
// back under their old names in between; ms per iteration, or a negative
// value after the error was set.
template <typename Operation>
double messen(benchmark::State& state, Operation operation, const char* fehler) {
  if (!ordnerEinrichten()) {
    state.SkipWithError("Die Dateien konnten nicht angelegt werden.");
    return -1;
  }
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const bool ok = operation();
    const double s = sekundenSeit(start);
    state.PauseTiming();
    const bool zurueck = umbenennen(kNeu, kAlt);
    state.ResumeTiming();
    if (!ok || !zurueck) {
      state.SkipWithError(fehler);
      return -1;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  return summe / double(state.iterations()) * 1e3;
}

void BM_Boden(benchmark::State& state) {
  gemessenerBoden = messen(
      state, [] { return umbenennen(kAlt, kNeu); }, "QFile::rename ist gescheitert.");
  state.SetLabel("32 files");
}

void BM_Umbenennen(benchmark::State& state) {
  const double ms = messen(
      state, [] { return Objekt_umbenennen(kAlt, kNeu).ok(); }, "Objekt_umbenennen ist gescheitert.");
  if (ms < 0) return;
  state.counters["floor_ms"] = gemessenerBoden > 0 ? gemessenerBoden : NAN;
  state.counters["x_floor"] = gemessenerBoden > 0 ? ms / gemessenerBoden : NAN;
  state.counters["aim_x"] = kZiel;
  state.SetLabel("floor: QFile::rename of the same files");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  benchmark::RegisterBenchmark("floor_rename_files", BM_Boden)
      ->Iterations(200)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("rename_house", BM_Umbenennen)
      ->Iterations(200)
      ->UseManualTime()
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
