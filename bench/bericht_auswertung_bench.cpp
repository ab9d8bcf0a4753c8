// The printed evaluation of all flats over houses of 1,000, 10,000 and
// 100,000 bookings: every booking of the house in the date range (one row
// each, 30 rows a page) and a year of it. Each iteration creates a new
// report window as the print command does, draws every page and writes the
// PDF. The evaluation on screen (the result grid filled and shown) runs
// beside the plain read of the same file into memory. Counters:
//   x_10k     time / time of the same report over 10,000 bookings
//             (aim: within 11 for 100,000, ten times the pages),
//   floor_ms  the plain read of the file plus the fill of a bare grid with
//             the same rows and texts, its columns fitted, shown; x_floor time / floor (the
//             result grid with its evaluation, colours and fonts; aim
//             within 2).
// These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"
#include "bench/messung.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <map>
#include <utility>

#include "printing/widgets/bericht_auswertung.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/buchungsliste.h"

namespace {

constexpr double kZielLinear = 11;
constexpr double kZielBoden = 2;

QString hausname(int n) { return QStringLiteral("Haus %1").arg(n); }
QString dateiname(int n) { return ordner().path() + QLatin1Char('/') + hausname(n) + QStringLiteral(".kvd"); }

bool hausAnlegen(int buchungen) { return schreiben(dateiname(buchungen), Beispielhaus(buchungen)); }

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

Auswertungswahl jahr() {
  Auswertungswahl w;
  w.Wohnungsbereich = 1;
  w.Berechnungsart = 3;
  w.Berechnungsjahr = 2000;
  return w;
}

std::map<std::pair<int, int>, double> berichtMs;  // (kind, bookings) → ms
std::map<int, double> bodenMs;                    // bookings × 10 + kind → ms

void BM_Bericht(benchmark::State& state, int n, Auswertungswahl w) {
  AktivesObjekt = hausname(n);
  Auswertungsbericht = w;
  const QString pdf = ordner().filePath(QStringLiteral("auswertung.pdf"));
  double summe = 0;
  int seiten = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    TForm14 fenster;
    fenster.zeitraum_alle_wohnung_berechnen();
    const bool ok = fenster.Anzeigen && fenster.Pdf_schreiben(pdf);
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
  berichtMs[{w.Berechnungsart, n}] = ms;
  state.counters["pages"] = seiten;
  state.counters["pdf_kB"] = double(QFile(pdf).size()) / 1024;
  const auto zehntausend = berichtMs.find({w.Berechnungsart, 10'000});
  if (n > 10'000 && zehntausend != berichtMs.end() && zehntausend->second > 0) {
    state.counters["x_10k"] = ms / zehntausend->second;
    state.counters["aim_x"] = kZielLinear * n / 100'000;
  }
}

// The floor: the file read whole, and a bare grid given the rows of the
// evaluation (worked out beforehand) and shown.
void BM_Boden(benchmark::State& state, int n, Auswertungswahl w) {
  AktivesObjekt = hausname(n);
  const Auswertungsergebnis e = Auswertung_berechnen(AktivesObjekt, Auswertungskriterien_von(w));
  const QString waehrung = QStringLiteral("€");
  QWidget fenster;
  TFilterGrid* gitter = Buchungstabelle(&fenster, QStringLiteral("Boden"), kAuswertungsspalten);
  fenster.resize(1200, 800);
  fenster.show();
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!ganzLesen(dateiname(n))) state.SkipWithError("Lesen fehlgeschlagen.");
    gitter->setCellSource({});
    gitter->setCellSource({.rows = e.anzahl(),
                           .text = [&](int r, int c) { return Auswertungszelle(e, r, c, waehrung); },
                           .widest = {},
                           .fillRow = {}});
    gitter->ColInfo_Set();  // the column widths fitted to the rows
    QCoreApplication::processEvents();
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  bodenMs[n * 10 + w.Berechnungsart] = summe / double(state.iterations()) * 1e3;
}

// The result grid filled and shown, as "Berechnen >>" on screen does.
void BM_Ergebnisgitter(benchmark::State& state, int n, Auswertungswahl w) {
  AktivesObjekt = hausname(n);
  TForm7 gitter;
  double summe = 0;
  int zeilen = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    zeilen = gitter.berechnen(Auswertungskriterien_von(w));
    QCoreApplication::processEvents();
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  if (zeilen == 0) state.SkipWithError("Die Auswertung listete nichts.");
  const double ms = summe / double(state.iterations()) * 1e3;
  const double boden = bodenMs[n * 10 + w.Berechnungsart];
  if (boden > 0) {
    state.counters["floor_ms"] = boden;
    state.counters["x_floor"] = ms / boden;
  }
  state.counters["aim_x"] = kZielBoden;
  state.counters["rows"] = zeilen;
  state.SetLabel("floor: plain read + bare grid fill");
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
  for (const int n : {1'000, 10'000, 100'000})
    if (!hausAnlegen(n)) return 1;

  const auto messen = [](const std::string& name, auto fn, auto... args) {
    return benchmark::RegisterBenchmark(name.c_str(), fn, args...)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  const char* groesse[] = {"1k", "10k", "100k"};
  int g = 0;
  for (const int n : {1'000, 10'000, 100'000}) {
    const int mal = n == 100'000 ? 2 : 5;
    messen(std::string("report_all_bookings_") + groesse[g], BM_Bericht, n, alles())->Iterations(mal);
    messen(std::string("report_year_") + groesse[g], BM_Bericht, n, jahr())->Iterations(mal);
    if (n != 10'000) {
      for (const auto& [name, w] : {std::pair{"all_bookings_", alles()}, std::pair{"year_", jahr()}}) {
        messen(std::string("floor_") + name + groesse[g], BM_Boden, n, w)->Iterations(5);
        messen(std::string("grid_") + name + groesse[g], BM_Ergebnisgitter, n, w)->Iterations(n == 1000 ? 50 : 5);
      }
    }
    ++g;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
