// The booking search: a text search over 50 houses of 2,000 bookings each
// and over one house of 1,000 and of 100,000 bookings, each beside the plain
// read of the same files into memory, which runs first; and the hits of
// 10,000 bookings shown, from "Suchen >>" to the first paint of the grid, in
// the booking list's search view (the active house) and in the window of the
// search over all houses. Each search carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   search time / floor time,
//   aim_x     the factor we aim to stay within;
// the grids carry aim_ms, the time we aim to stay within. Offscreen; every
// iteration is timed by hand around the operation alone (UseManualTime).
// These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"
#include "bench/messung.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <map>
#include <memory>
#include <vector>

#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/hausdateien.h"
#include "records/core/optionen.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/objektsuche.h"

namespace {

constexpr int kHaeuser = 50;
constexpr int kJeHaus = 2'000;
// Bookings of the hits house; the amount search finds those whose amount
// is 162,50 or more, kTreffer of them.
constexpr int kTrefferhaus = 20'100;
constexpr int kTreffer = [] {
  int n = 0;
  for (int i = 0; i < kTrefferhaus; ++i) n += i % 300 >= 150;
  return n;
}();
static_assert(kTreffer >= 10'000);
constexpr double kZielFaktor = 2;
constexpr double kZielGitterMs = 300;

class Stumm : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::Ok; }
};

QString unterordner(const QString& name) { return ordner().path() + QLatin1Char('/') + name + QLatin1Char('/'); }
QString haeuser() { return unterordner(QStringLiteral("haeuser")); }
QString einzeln() { return unterordner(QStringLiteral("einzeln")); }
QString treffer() { return unterordner(QStringLiteral("treffer")); }
QString hausname(int n) { return QStringLiteral("Haus %1").arg(n); }

bool hausAnlegen(const QString& datei, int buchungen) { return schreiben(datei, Beispielhaus(buchungen)); }

bool anlegen() {
  for (const QString& o : {haeuser(), einzeln(), treffer()})
    if (!QDir().mkpath(o)) return false;
  for (int h = 1; h <= kHaeuser; ++h)
    if (!hausAnlegen(haeuser() + QStringLiteral("Haus %1.kvd").arg(h, 2, 10, QLatin1Char('0')), kJeHaus)) return false;
  for (const int n : {1'000, 100'000})
    if (!hausAnlegen(einzeln() + hausname(n) + QStringLiteral(".kvd"), n)) return false;
  return hausAnlegen(treffer() + QStringLiteral("Treffer.kvd"), kTrefferhaus);
}

// "Buchung 4", "Buchung 40" ... "Buchung 499": a fifth of the bookings.
Suchkriterium textsuche() {
  Suchkriterium k;
  k.Feld = Objektsatz::Bezeichnung;
  k.Suchbegriff = QStringLiteral("buchung 4");
  return k;
}

std::vector<QString> dateien(const QString& o, const QString& haus) {
  if (!haus.isEmpty()) return {o + haus + QStringLiteral(".kvd")};
  std::vector<QString> alle;
  for (const QString& n : QDir(o).entryList({QStringLiteral("*.kvd")}, QDir::Files)) alle.push_back(o + n);
  return alle;
}

std::map<QString, double> bodenMs;

void BM_Lesen(benchmark::State& state, QString o, QString haus) {
  const auto liste = dateien(o, haus);
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    for (const QString& d : liste)
      if (!ganzLesen(d)) state.SkipWithError("Lesen fehlgeschlagen.");
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  bodenMs[o + haus] = summe / double(state.iterations()) * 1e3;
}

// `haus` empty: every house of the folder, side by side.
void BM_Suchen(benchmark::State& state, QString o, QString haus) {
  Datenordner = o;
  const Suchkriterium k = textsuche();
  double summe = 0;
  qint64 gefunden = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    gefunden = 0;
    if (haus.isEmpty()) {
      for (const Objekttreffer& t : Objekte_durchsuchen(Objektnamen(), k)) gefunden += t.treffer.anzahl();
    } else {
      gefunden = Objekt_durchsuchen(haus, k).treffer.anzahl();
    }
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  if (gefunden == 0) state.SkipWithError("Die Suche fand nichts.");
  const double ms = summe / double(state.iterations()) * 1e3;
  const double boden = bodenMs[o + haus];
  if (boden > 0) {
    state.counters["floor_ms"] = boden;
    state.counters["x_floor"] = ms / boden;
  }
  state.counters["aim_x"] = kZielFaktor;
  state.counters["hits"] = double(gefunden);
  state.SetLabel("floor: plain read");
}

// "<= -162,50": the kTreffer hits of the hits house.
void betragssuche_setzen() {
  Suchmodus = kBetragBis;
  Suchbetrag = -16250;
}

template <class Fenster, class Zeigen>
void gitter_messen(benchmark::State& state, Zeigen zeigen, int (*zeilen)(Fenster&)) {
  Datenordner = treffer();
  AktivesObjekt = QStringLiteral("Treffer");
  betragssuche_setzen();
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto fenster = std::make_unique<Fenster>();
    fenster->resize(1400, 900);
    Malzeichen zeichen;
    fenster->FilterGrid1->viewport()->installEventFilter(&zeichen);
    state.ResumeTiming();
    const auto start = Uhr::now();
    zeigen(*fenster);
    bisGemalt(*fenster->FilterGrid1, zeichen, false);
    const double s = sekundenSeit(start);
    if (!zeichen.gemalt || zeilen(*fenster) != kTreffer) {
      state.SkipWithError("Die Treffer wurden nicht gezeigt.");
      return;
    }
    summe += s;
    state.SetIterationTime(s);
    state.PauseTiming();
    fenster.reset();
    state.ResumeTiming();
  }
  state.counters["ms"] = summe / double(state.iterations()) * 1e3;
  state.counters["aim_ms"] = kZielGitterMs;
}

void BM_Suchansicht(benchmark::State& state) {
  gitter_messen<Tbearbeiten>(
      state, [](Tbearbeiten& l) { l.Suche_oeffnen(); }, [](Tbearbeiten& l) { return l.FilterGrid1->RowCount() - 1; });
}

void BM_Alle_Objekte(benchmark::State& state) {
  gitter_messen<Tobj_such>(
      state, [](Tobj_such& s) { s.Suche_oeffnen(); }, [](Tobj_such& s) { return s.Trefferzahl(); });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  Stumm stumm;
  messages::setAnswerer(&stumm);
  Menuetexte_anlegen();
  opt_anlegen();
  if (!anlegen()) return 1;

  const auto messen = [](const char* name, auto fn, auto... args) {
    return benchmark::RegisterBenchmark(name, fn, args...)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  messen("plain_read_50_houses", BM_Lesen, haeuser(), QString())->Iterations(10);
  messen("text_search_50_houses", BM_Suchen, haeuser(), QString())->Iterations(10);
  for (const int n : {1'000, 100'000}) {
    const int mal = n == 1'000 ? 50 : 5;
    messen(n == 1'000 ? "plain_read_1k" : "plain_read_100k", BM_Lesen, einzeln(), hausname(n))->Iterations(mal);
    messen(n == 1'000 ? "text_search_1k" : "text_search_100k", BM_Suchen, einzeln(), hausname(n))->Iterations(mal);
  }
  messen("hits_10k_search_view", BM_Suchansicht)->Iterations(5);
  messen("hits_10k_all_houses", BM_Alle_Objekte)->Iterations(5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  messages::setAnswerer(nullptr);
  return 0;
}
