// Storing an appointment into a file of 5,000 appointments (4.5 MB), shown
// beside the plain read of the same file as its floor. An appointment dated
// in the middle rewrites the whole file (a new file that replaces the old
// one once it is on the disk); one dated behind all others is appended in
// place. Every operation carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   operation time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them. The wait for
// the disk is part of the rewrite and not of the floor, so the middle insert
// may well stand above its aim: the gap between time and CPU shows that wait.
//
// Each iteration is timed by hand around the call alone (UseManualTime);
// putting the file back between iterations runs untimed.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/core/dates.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/termine.h"

namespace {

constexpr int kTermine = 5'000;
constexpr int kTermineJeTag = 2;
constexpr double kZiel = 3.0;
const QDate kErsterTag(2020, 1, 1);

QString termindatei() { return ordner().path() + QStringLiteral("/Termin.trm"); }

TerminSatz termin(qint64 i) {
  static const char16_t* const kOrte[] = {u"Rathaus", u"Haus Lindenstraße", u"Notar Dr. Weiß", u"Stadtwerke", u"Büro"};
  TerminSatz satz;
  satz.setText(TerminSatz::Ort, QStringView(kOrte[i % 5]));
  satz.setText(TerminSatz::Name, QStringLiteral("Mieter %1").arg(i % 12 + 1));
  satz.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Ablesung Zähler %1").arg(i));
  satz.setText(TerminSatz::Datum, dates::format(kErsterTag.addDays(i / kTermineJeTag)));
  satz.setText(TerminSatz::Uhrzeit, QStringLiteral("%1:30").arg(8 + i % 10, 2, 10, QLatin1Char('0')));
  satz.setInt32(TerminSatz::Vorlauf, int(i % 14));
  return satz;
}

const QByteArray& termine() {
  static const QByteArray inhalt = [] {
    QByteArray b;
    b.reserve(qsizetype(kTermine) * TerminSatz::Size);
    for (qint64 i = 0; i < kTermine; ++i) b.append(termin(i).bytes());
    return b;
  }();
  return inhalt;
}

bool schreiben(const QByteArray& inhalt) { return schreiben(termindatei(), inhalt); }

bool lesen() { return ganzLesen(termindatei()); }

double gemessenerBoden = 0;  // ms per iteration

// The floor measured earlier in this run; when its benchmark was filtered
// out, measured now a few times on the file in place.
double bodenMs() {
  if (gemessenerBoden > 0) return gemessenerBoden;
  constexpr int kMal = 5;
  double summe = 0;
  for (int i = 0; i < kMal; ++i) {
    const auto start = Uhr::now();
    if (!lesen()) return NAN;
    summe += sekundenSeit(start);
  }
  gemessenerBoden = summe / kMal * 1e3;
  return gemessenerBoden;
}

void einrichten(benchmark::State& state) {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  if (!schreiben(termine())) state.SkipWithError("Die Termindatei konnte nicht angelegt werden.");
}

void BM_Lesen(benchmark::State& state) {
  einrichten(state);
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const bool ok = lesen();
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Die Termindatei konnte nicht gelesen werden.");
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  gemessenerBoden = summe / double(state.iterations()) * 1e3;
}

void speichern(benchmark::State& state, const TerminSatz& neu) {
  einrichten(state);
  bodenMs();
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool zurueck = schreiben(termine());
    Terminpuffer = neu;
    state.ResumeTiming();
    if (!zurueck) {
      state.SkipWithError("Die Termindatei konnte nicht zurückgeschrieben werden.");
      return;
    }
    const auto start = Uhr::now();
    const bool ok = Termin_speichern();
    const double s = sekundenSeit(start);
    if (!ok || QFile(termindatei()).size() != qint64(kTermine + 1) * TerminSatz::Size) {
      state.SkipWithError("Termin_speichern ist gescheitert.");
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  const double ms = summe / double(state.iterations()) * 1e3;
  state.counters["floor_ms"] = bodenMs();
  state.counters["x_floor"] = ms / bodenMs();
  state.counters["aim_x"] = kZiel;
  state.SetLabel("floor: plain read");
}

// Dated like the appointments in the middle of the file: it goes behind
// them, about halfway in.
void BM_EinfuegenMitte(benchmark::State& state) {
  TerminSatz neu = termin(kTermine / 2);
  neu.setText(TerminSatz::Terminbezeichnung, u"Eigentümerversammlung");
  speichern(state, neu);
}

void BM_EinfuegenEnde(benchmark::State& state) {
  TerminSatz neu = termin(kTermine + kTermineJeTag);
  neu.setText(TerminSatz::Terminbezeichnung, u"Eigentümerversammlung");
  speichern(state, neu);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  const auto datei = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  datei("floor_plain_read", BM_Lesen);
  datei("insert_middle", BM_EinfuegenMitte);
  datei("insert_latest", BM_EinfuegenEnde);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
