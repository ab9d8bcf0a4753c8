// Deleting a house with 10 flats (each with its flat file, one energy book
// and its energy master file: 32 files with the booking and master files)
// from a data folder of 50 such houses, beside the floor: QFile::remove of
// the same 32 files, whose names the floor is given. The house's files are
// found by listing the folder, which the floor does not do. Each operation
// carries
//   floor_ms  the floor's time per iteration,
//   x_floor   operation time / floor time,
//   aim_x     the factor we aim to stay within,
//   x_list_and_remove  operation time / (one plain listing of the folder
//             plus the removals), the file work a deletion cannot avoid.
// These are figures to read; nothing is checked against them.
//
// Each iteration is timed by hand around the deletion alone; putting the
// house's files back runs with the timers paused.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "records/core/datenhaltung.h"
#include "records/core/loeschen.h"

namespace {

constexpr int kHaeuser = 50;
constexpr int kWohnungen = 10;
constexpr double kZiel = 2.0;
const QString kHaus = QStringLiteral("Haus 25");

QString haus(int i) { return QStringLiteral("Haus %1").arg(i, 2, 10, QLatin1Char('0')); }

// Every file of a house, with its size: a year of bookings, the master
// record, and per flat the flat record, a year of electricity readings and
// the energy master record.
QList<std::pair<QString, qsizetype>> dateien(const QString& objekt) {
  QList<std::pair<QString, qsizetype>> out{{objekt + QStringLiteral(".kvd"), 200 * 2000},
                                           {objekt + QStringLiteral(".sti"), 1688}};
  for (int w = 1; w <= kWohnungen; ++w) {
    const QString stamm = objekt + QStringLiteral("_Wohnung %1").arg(w);
    out.append({stamm + QStringLiteral(".Bew"), 840});
    out.append({stamm + QStringLiteral(".Seg"), 12 * 440});
    out.append({stamm + QStringLiteral(".Ste"), 416});
  }
  return out;
}

bool anlegen(const QString& objekt) {
  for (const auto& [name, groesse] : dateien(objekt))
    if (!schreiben(Datenordner + name, QByteArray(groesse, 'x'))) return false;
  return true;
}

bool ordnerAnlegen() {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  for (int i = 1; i <= kHaeuser; ++i)
    if (!anlegen(haus(i))) return false;
  return true;
}

// The floor: the same files removed by their known names.
bool entfernen(const QString& objekt) {
  bool ok = true;
  for (const auto& [name, groesse] : dateien(objekt)) ok = QFile::remove(Datenordner + name) && ok;
  return ok;
}

double bodenMs = NAN;
double listeMs = NAN;

// The second floor: the folder listed once by name, then the removals.
bool auflistenUndEntfernen(const QString& objekt) {
  const QStringList namen = QDir(Datenordner).entryList(QDir::Files, QDir::NoSort);
  benchmark::DoNotOptimize(namen.constData());
  return !namen.isEmpty() && entfernen(objekt);
}

template <typename Operation>
double messen(benchmark::State& state, Operation operation) {
  if (!ordnerAnlegen()) {
    state.SkipWithError("Der Datenordner konnte nicht angelegt werden.");
    return NAN;
  }
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool da = anlegen(kHaus);
    state.ResumeTiming();
    if (!da) {
      state.SkipWithError("Die Dateien des Hauses konnten nicht angelegt werden.");
      return NAN;
    }
    const auto start = Uhr::now();
    const bool ok = operation();
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Das Löschen ist gescheitert.");
      return NAN;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  return summe / double(state.iterations()) * 1e3;
}

void BM_Boden(benchmark::State& state) {
  bodenMs = messen(state, [] { return entfernen(kHaus); });
  state.SetLabel("floor: QFile::remove");
}

void BM_Liste(benchmark::State& state) {
  listeMs = messen(state, [] { return auflistenUndEntfernen(kHaus); });
  state.SetLabel("floor: one listing and QFile::remove");
}

void BM_Haus_loeschen(benchmark::State& state) {
  if (std::isnan(bodenMs)) {
    state.SkipWithError("Der Boden wurde nicht gemessen (floor_remove mit auswählen).");
    return;
  }
  const double ms = messen(state, [] {
    const Loeschergebnis e = Objekt_loeschen(kHaus);
    return e.ok() && e.geloescht.size() == 2 + 3 * kWohnungen;
  });
  state.counters["floor_ms"] = bodenMs;
  state.counters["x_floor"] = ms / bodenMs;
  state.counters["aim_x"] = kZiel;
  if (!std::isnan(listeMs)) state.counters["x_list_and_remove"] = ms / listeMs;
  state.SetLabel("floor: QFile::remove");
  std::printf("Objekt_loeschen: %.3f ms, QFile::remove: %.3f ms, ratio %.2f (aim %.1f)\n", ms, bodenMs, ms / bodenMs,
              kZiel);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  const auto fall = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  fall("floor_remove", BM_Boden);
  fall("floor_list_remove", BM_Liste);
  fall("delete_house", BM_Haus_loeschen);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
