// The data screen's unit view over a house of 100,000 bookings in twenty
// flats, beside the plain read of the same booking file into memory, which
// runs first:
//   unit_sums_100k  the flats of the house and their totals (the two scans
//                   the view makes: the flat list, then the sums), no window;
//   unit_view_100k  the same put into the data screen's table, as the main
//                   window shows it.
// Each carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   time / floor time,
//   aim_x     the factor we aim to stay within.
// Every iteration is timed by hand around the operation alone
// (UseManualTime). These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QWidget>
#include <memory>

#include "platform/core/dates.h"
#include "records/core/auswahlliste.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenbild_ansichten.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "shell/widgets/datenbild_ansichten.h"
#include "shell/widgets/datenbildschirm.h"

namespace {

constexpr double kZielFaktor = 2;
constexpr int kBuchungen = 100'000;
const QString kHaus = QStringLiteral("Haus Sonnenweg");

QString dateiname() { return ordner().path() + QLatin1Char('/') + kHaus + QStringLiteral(".kvd"); }

bool hausAnlegen() {
  QByteArray inhalt;
  inhalt.reserve(qsizetype(kBuchungen) * Objektsatz::Size);
  for (int i = 0; i < kBuchungen; ++i) {
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, QStringLiteral("Wohnung %1").arg(i % 20 + 1));
    s.setText(Objektsatz::Rubrik, QStringLiteral("Rubrik %1").arg(i % 40));
    s.setText(Objektsatz::Bezeichnung, QStringLiteral("Buchung %1").arg(i % 500));
    s.setText(Objektsatz::Datum, dates::format(QDate(2000, 1, 1).addDays(i / 20)));
    s.setNumber(Objektsatz::Betrag, i % 7 == 0 ? 650.0 : -12.5 - i % 300);
    inhalt.append(s.bytes());
  }
  return schreiben(dateiname(), inhalt);
}

double bodenMs = 0;

void zaehlen(benchmark::State& state, double summe) {
  const double ms = summe / double(state.iterations()) * 1e3;
  if (bodenMs > 0) {
    state.counters["floor_ms"] = bodenMs;
    state.counters["x_floor"] = ms / bodenMs;
  }
  state.counters["aim_x"] = kZielFaktor;
  state.SetLabel("floor: plain read");
}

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

void BM_Summen(benchmark::State& state) {
  double summe = 0;
  qint64 gezaehlt = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    Objektwerte_sammeln();
    const Einheitenuebersicht u = Einheiten_berechnen(Objektdateiname(), TForm1_ListBox1.werte());
    const double s = sekundenSeit(start);
    gezaehlt = 0;
    for (const Einheitensumme& e : u.Einheiten) gezaehlt += e.Buchungen;
    benchmark::DoNotOptimize(u.Differenz);
    summe += s;
    state.SetIterationTime(s);
  }
  if (gezaehlt != kBuchungen) state.SkipWithError("Die Summen zählten nicht jede Buchung.");
  zaehlen(state, summe);
}

void BM_Ansicht(benchmark::State& state) {
  QWidget fenster;
  fenster.resize(1280, 1024);
  auto* schirm = new TDatenbildschirm(&fenster);
  schirm->resize(830, 460);
  auto* ansichten = new Datenbildansichten(*schirm, [] {});
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    ansichten->datenbildschirm_objekte();
    schirm->FilterGrid1->applyPendingChanges();
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  // Twenty flats and the row "Summen" below the two title rows.
  if (schirm->FilterGrid1->RowCount() != 2 + 20 + 1) state.SkipWithError("Die Ansicht zeigt nicht jede Wohnung.");
  zaehlen(state, summe);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  AktivesObjekt = kHaus;
  if (!hausAnlegen()) return 1;

  const auto messen = [](const char* name, auto fn) {
    return benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
  };
  messen("plain_read_100k", BM_Lesen);
  messen("unit_sums_100k", BM_Summen);
  messen("unit_view_100k", BM_Ansicht);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
