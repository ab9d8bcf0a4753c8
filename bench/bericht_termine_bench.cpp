// The appointment list drawn into the report window and written as a PDF,
// for 2,000 and 4,000 appointments (38 and 76 pages at the default 53 rows).
// Each iteration creates a new window, as the main window's command does,
// draws every page and writes the PDF. Counters:
//   aim_s     the time we aim to stay within for 2,000 appointments,
//   x_2000    time / time for 2,000 (the 4,000 run; aim at most 2.2).
// These are figures to read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <cstdio>

#include "platform/core/dates.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/termine.h"

namespace {

constexpr double kZielSekunden = 2.0;
constexpr double kZielFaktor = 2.2;

QByteArray termine(int n) {
  QByteArray b;
  b.reserve(qsizetype(n) * TerminSatz::Size);
  for (int i = 0; i < n; ++i) {
    TerminSatz t;
    t.setText(TerminSatz::Ort, QStringLiteral("Haus Lindenstraße %1").arg(i % 7));
    t.setText(TerminSatz::Name, QStringLiteral("Mieter %1").arg(i % 12 + 1));
    t.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Ablesung Zähler %1").arg(i));
    t.setText(TerminSatz::Datum, dates::format(QDate(2020, 1, 1).addDays(i / 2)));
    t.setText(TerminSatz::Uhrzeit, QStringLiteral("%1:30").arg(8 + i % 10, 2, 10, QLatin1Char('0')));
    t.setInt32(TerminSatz::Vorlauf, i % 14);
    b.append(t.bytes());
  }
  return b;
}

double sekunden2000 = 0;  // mean of the 2,000 run

void BM_TermineDrucken(benchmark::State& state) {
  const int n = int(state.range(0));
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  if (!schreiben(Termindateiname(), termine(n))) {
    state.SkipWithError("Die Termindatei konnte nicht angelegt werden.");
    return;
  }
  const QString pdf = ordner().filePath(QStringLiteral("termine.pdf"));
  double summe = 0;
  int seiten = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    TForm14 fenster;
    fenster.Termine_Drucken();
    const bool ok = fenster.Pdf_schreiben(pdf);
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError("Die PDF-Datei konnte nicht geschrieben werden.");
      return;
    }
    seiten = fenster.NicePreview1->PageCount();
    state.SetIterationTime(s);
    summe += s;
  }
  const double mittel = summe / double(state.iterations());
  if (n == 2000) sekunden2000 = mittel;
  state.counters["pages"] = seiten;
  state.counters["pdf_kB"] = double(QFile(pdf).size()) / 1024;
  state.counters["aim_s"] = kZielSekunden;
  if (n != 2000 && sekunden2000 > 0) {
    state.counters["x_2000"] = mittel / sekunden2000;
    state.counters["aim_x"] = kZielFaktor;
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
  benchmark::RegisterBenchmark("termine_drucken", BM_TermineDrucken)
      ->Arg(2000)
      ->Arg(4000)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
