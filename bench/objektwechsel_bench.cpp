// Switching the active house among 50 houses: the switch itself and the
// main window refreshed afterwards (caption, status line, data screen),
// beside its floor, one plain read of the booking file of the house
// switched to. The switched-to house holds 1,000, 2,000 or 100,000
// bookings; the other 48 houses 2,000 each, 12 flats per house.
//   floor_ms  the floor's time per iteration,
//   x_floor   switch time / floor time,
//   aim_x     the factor we aim to stay within,
//   x_read_and_store  switch time / (the plain read plus one atomic
//             rewrite of the options record, which the switch must store).
// These are figures to read; nothing is checked against them.
#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"

#include "bench/messung.h"

#include <QApplication>
#include <QFile>
#include <cmath>
#include <map>

#include "platform/core/dates.h"
#include "platform/core/record_file.h"
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/objekte.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"

namespace {

constexpr double kZiel = 2.0;
constexpr int kHaeuser = 50;

QByteArray buchungen(int n) {
  QByteArray out;
  out.reserve(qsizetype(n) * Objektsatz::Size);
  for (int i = 0; i < n; ++i) {
    out += Beispielbuchung(i, QDate(2015, 1, 1).addDays(i / 10)).bytes();
  }
  return out;
}

// The two houses switched between: "Ziel 1" and "Ziel 2", of n bookings each.
QString ziel(int i) { return QStringLiteral("Ziel %1").arg(i % 2 + 1); }

void einrichten(int n) {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  static int eingerichtet = -1;
  if (eingerichtet == n) return;
  eingerichtet = n;
  QDir(ordner().path()).removeRecursively();
  QDir().mkpath(ordner().path());
  const QByteArray viele = buchungen(2000);
  const QByteArray ziele = buchungen(n);
  QStringList haeuser;
  for (int h = 1; h <= kHaeuser - 2; ++h) haeuser << QStringLiteral("Haus %1").arg(h);
  for (const QString& haus : haeuser << ziel(0) << ziel(1)) {
    RecordFile(Datenordner + haus + QStringLiteral(".kvd"), Objektsatz::Size)
        .rewrite(haus.startsWith(QLatin1String("Ziel")) ? ziele : viele);
    QFile(Datenordner + haus + QStringLiteral(".sti")).open(QIODevice::WriteOnly);
    for (int w = 1; w <= 12; ++w) {
      QFile f(Datenordner + haus + QStringLiteral("_Wohnung %1.Bew").arg(w));
      if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(840, '\0'));
    }
  }
}

std::map<int, double> gemesseneBoeden;  // ms per iteration
double gemessenesSpeichern = 0;         // ms per atomic rewrite of the options record

// One atomic rewrite of a record of the options' size, as the switch
// stores the options.
double speichernMs() {
  if (gemessenesSpeichern > 0) return gemessenesSpeichern;
  constexpr int kMal = 20;
  const QByteArray satz(1076, '\0');
  const RecordFile datei(Datenordner + QStringLiteral("Boden.opt"), 1076);
  double summe = 0;
  for (int i = 0; i < kMal; ++i) {
    const auto start = Uhr::now();
    if (!datei.rewrite(satz)) return NAN;
    summe += sekundenSeit(start);
  }
  QFile::remove(Datenordner + QStringLiteral("Boden.opt"));
  gemessenesSpeichern = summe / kMal * 1e3;
  return gemessenesSpeichern;
}

double bodenMs(int n) {
  double& wert = gemesseneBoeden[n];
  if (wert > 0) return wert;
  constexpr int kMal = 5;
  double summe = 0;
  for (int i = 0; i < kMal; ++i) {
    const auto start = Uhr::now();
    if (!ganzLesen(Datenordner + ziel(i) + QStringLiteral(".kvd"))) return NAN;
    summe += sekundenSeit(start);
  }
  wert = summe / kMal * 1e3;
  return wert;
}

void BM_Lesen(benchmark::State& state) {
  const int n = int(state.range(0));
  einrichten(n);
  double summe = 0;
  int i = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const bool ok = ganzLesen(Datenordner + ziel(i++) + QStringLiteral(".kvd"));
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Die Buchungsdatei konnte nicht gelesen werden.");
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  gemesseneBoeden[n] = summe / double(state.iterations()) * 1e3;
}
BENCHMARK(BM_Lesen)->Arg(1000)->Arg(2000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Nobody sits at the keyboard.
class Nein : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::No; }
};

void BM_Objekt_wechseln(benchmark::State& state) {
  const int n = int(state.range(0));
  einrichten(n);
  Nein nein;
  messages::setAnswerer(&nein);
  opt_anlegen();
  TForm1 fenster;
  fenster.show();
  QCoreApplication::processEvents();
  bodenMs(n);
  speichernMs();
  double summe = 0;
  int i = 0;
  for (auto _ : state) {
    const QString haus = ziel(i++);
    const auto start = Uhr::now();
    const bool ok = Objekt_wechseln(haus).ok();
    fenster.Titel_setzen();
    const double s = sekundenSeit(start);
    if (!ok || AktivesObjekt != haus) {
      state.SkipWithError("Der Wechsel ist gescheitert.");
      break;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  messages::setAnswerer(nullptr);
  const double ms = summe / double(std::max<benchmark::IterationCount>(state.iterations(), 1)) * 1e3;
  state.counters["floor_ms"] = bodenMs(n);
  state.counters["x_floor"] = ms / bodenMs(n);
  state.counters["aim_x"] = kZiel;
  state.counters["x_read_and_store"] = ms / (bodenMs(n) + speichernMs());
  state.SetLabel("floor: plain read");
}
BENCHMARK(BM_Objekt_wechseln)->Arg(1000)->Arg(2000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
