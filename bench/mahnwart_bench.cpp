// Mahnwart as a whole process, from the start to its end, in a data folder of
// 50 houses of 2,000 bookings each (200 MB) with nothing due: every tenth
// booking is watched, with a due date of last year, and 20 appointments of
// last year stand in "Termin.trm". The program's folder is its data folder,
// so the built program is copied into the folder. Beside it the floor: `cat`
// of the same files to /dev/null, as a process too, which runs first. Each
// carries
//   floor_ms  the floor's time per iteration,
//   x_floor   Mahnwart's time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them.
//
// Both run on the offscreen platform with the files in the page cache (one
// run of each before the timing); each iteration is timed by hand from the
// start of the process to its end.

#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"

#include "bench/messung.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "platform/core/dates.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"

namespace {

constexpr int kHaeuser = 50;
constexpr int kBuchungen = 2000;
constexpr int kTermine = 20;
constexpr double kZiel = 1.5;
constexpr int kHoechstdauerMs = 30'000;

QStringList dateien;  // every file Mahnwart reads, in full paths
QString programm;     // the copy of Mahnwart in the data folder

QByteArray buchungen(const QDate& heute) {
  QByteArray out;
  out.reserve(qsizetype(kBuchungen) * Objektsatz::Size);
  for (int i = 0; i < kBuchungen; ++i) {
    Objektsatz s = Beispielbuchung(i, QDate(2015, 1, 1).addDays(i));
    if (i % 10 == 0) {
      // Watched, but due a year ago: read and parsed, never shown.
      s.setInt32(Objektsatz::Termin_ueberwacht, 1);
      s.setInt32(Objektsatz::Vorlauf, 14);
      s.setText(Objektsatz::Termindatum, dates::format(heute.addYears(-1).addDays(-(i % 200))));
    } else {
      s.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
    }
    out += s.bytes();
  }
  return out;
}

QByteArray termine(const QDate& heute) {
  QByteArray out;
  for (int i = 0; i < kTermine; ++i) {
    TerminSatz s;
    s.setText(TerminSatz::Name, QStringLiteral("Termin %1").arg(i));
    s.setText(TerminSatz::Datum, dates::format(heute.addYears(-1).addDays(-i)));
    s.setInt32(TerminSatz::Vorlauf, 7);
    out += s.bytes();
  }
  return out;
}

bool ordnerAnlegen() {
  const QString pfad = ordner().path() + QLatin1Char('/');
  const QDate heute = QDate::currentDate();
  const QByteArray haus = buchungen(heute);
  for (int h = 1; h <= kHaeuser; ++h) {
    const QString datei = pfad + QStringLiteral("Haus %1.kvd").arg(h);
    if (!schreiben(datei, haus)) return false;
    dateien << datei;
  }
  dateien << pfad + QStringLiteral("Termin.trm");
  if (!schreiben(dateien.last(), termine(heute))) return false;
  programm = pfad + QStringLiteral("Mahnwart");
  return QFile::copy(QStringLiteral(MAHNWART_PROGRAMM), programm);
}

// Runs the program to its end; false when it did not start, did not end in
// time or ended with a failure.
bool laufen(const QString& name, const QStringList& argumente, double& sekunden) {
  QProcess p;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(umgebung);
  p.setWorkingDirectory(ordner().path());
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  const auto start = Uhr::now();
  p.start(name, argumente);
  const bool beendet = p.waitForStarted(kHoechstdauerMs) && p.waitForFinished(kHoechstdauerMs);
  sekunden = sekundenSeit(start);
  if (!beendet) {
    p.kill();
    p.waitForFinished();
    return false;
  }
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool katze(double& s) { return laufen(QStringLiteral("cat"), dateien, s); }
bool mahnwart(double& s) { return laufen(programm, {}, s); }

double bodenMs = 0;  // cat of the files, ms per iteration

double mittelMs(benchmark::State& state, bool (*lauf)(double&)) {
  double s = 0;
  if (!lauf(s)) {
    state.SkipWithError("Das Programm ist gescheitert oder hat nicht geendet.");
    return 0;
  }
  double summe = 0;
  for (auto _ : state) {
    if (!lauf(s)) {
      state.SkipWithError("Das Programm ist gescheitert oder hat nicht geendet.");
      return 0;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  return summe / double(state.iterations()) * 1e3;
}

void BM_Cat(benchmark::State& state) {
  bodenMs = mittelMs(state, katze);
  state.SetLabel("floor: cat of the same files");
}

void BM_Mahnwart(benchmark::State& state) {
  const double ms = mittelMs(state, mahnwart);
  if (ms <= 0 || bodenMs <= 0) return;
  state.counters["floor_ms"] = bodenMs;
  state.counters["x_floor"] = ms / bodenMs;
  state.counters["aim_x"] = kZiel;
  state.SetLabel("50 houses of 2,000 bookings, nothing due");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  if (!ordnerAnlegen()) {
    std::fprintf(stderr, "Der Datenordner konnte nicht angelegt werden.\n");
    return 1;
  }
  const auto register_ = [](const char* name, auto fn) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  register_("floor_cat", BM_Cat);
  register_("Mahnwart_nichts_faellig", BM_Mahnwart);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
