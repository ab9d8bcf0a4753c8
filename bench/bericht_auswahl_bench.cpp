// The self-configured booking report of every flat over houses of 10,000
// and 100,000 bookings: every booking of the house in the date range, in
// the object layout's default columns. Each iteration creates a new report
// window as the print command does, draws every page and writes the PDF.
// Counters:
//   x_10k  time / time of the same report over 10,000 bookings (aim: within
//          11 for 100,000, ten times the pages).
// These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"
#include "bench/messung.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <map>

#include "printing/widgets/bericht_auswahl.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"

namespace {

constexpr double kZielLinear = 11;

QString hausname(int n) { return QStringLiteral("Haus %1").arg(n); }
QString dateiname(int n) { return ordner().path() + QLatin1Char('/') + hausname(n) + QStringLiteral(".kvd"); }

Auswertungswahl alles() {
  Auswertungswahl w;
  w.Wohnungsbereich = 1;
  w.Berechnungsart = 5;
  w.Datum_von = QDate(2000, 1, 1);
  w.Datum_bis = QDate(2099, 12, 31);
  w.Von_Text = QStringLiteral("01.01.2000");
  w.Bis_Text = QStringLiteral("31.12.2099");
  return w;
}

std::map<int, double> berichtMs;  // bookings → ms

void BM_Bericht(benchmark::State& state, int n) {
  AktivesObjekt = hausname(n);
  Auswahlbericht = alles();
  const QString pdf = ordner().filePath(QStringLiteral("auswahl.pdf"));
  double summe = 0;
  int seiten = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    TForm14 fenster;
    fenster.auswahl_zeitraum_alle_wohnungen_berechnen();
    const bool ok = fenster.Pdf_schreiben(pdf);
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Der Bericht wurde nicht geschrieben.");
      return;
    }
    seiten = fenster.NicePreview1->PageCount();
    state.SetIterationTime(s);
    summe += s;
  }
  const double ms = summe / double(state.iterations()) * 1e3;
  berichtMs[n] = ms;
  state.counters["pages"] = seiten;
  state.counters["pdf_kB"] = double(QFile(pdf).size()) / 1024;
  const auto zehntausend = berichtMs.find(10'000);
  if (n > 10'000 && zehntausend != berichtMs.end() && zehntausend->second > 0) {
    state.counters["x_10k"] = ms / zehntausend->second;
    state.counters["aim_x"] = kZielLinear * n / 100'000;
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  if (!opt_anlegen() || !Menuetexte_anlegen()) return 1;
  for (const int n : {10'000, 100'000})
    if (!schreiben(dateiname(n), Beispielhaus(n))) return 1;

  for (const int n : {10'000, 100'000})
    benchmark::RegisterBenchmark(n == 10'000 ? "self_configured_report_10k" : "self_configured_report_100k", BM_Bericht,
                                 n)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(n == 100'000 ? 2 : 5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
