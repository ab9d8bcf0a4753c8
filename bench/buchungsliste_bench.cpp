// The booking list of houses with 1,000, 10,000 and 100,000 bookings:
// opened (the file read, the grid filled, sorted by flat and fitted, shown
// until its first paint) and, at 100,000, exported to a text file, the
// export set against writing the same bytes plainly. Each opening is shown
// beside the plain read of the same file into memory, which runs first, and
// carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   open time / floor time,
//   aim_x     the factor we aim to stay within,
//   aim_ms    the time we aim to stay within at 100,000.
// The whole-process run starts this program anew in a mode of its own,
// which opens the list of the 100,000-booking house as the command does and
// reports the time from the command to the first paint of the shown window
// and its memory from /proc/self/status: private (RssAnon) before the
// command and once the list is shown, and the peak resident size (VmHWM,
// which counts the booking file's pages too). Offscreen; every iteration is
// timed by hand around the operation alone (UseManualTime). The export's
// aim is three times the plain write of its bytes. These are figures to
// read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <map>

#include "platform/core/dates.h"
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/buchungsliste.h"

namespace {

constexpr int kGross = 100'000;
constexpr double kZielOeffnenMs = 200;
constexpr double kZielFaktor = 3;
const char kKindModus[] = "--liste-im-neuen-prozess";

// Answers the export's confirmation without a window.
class Stumm : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::Ok; }
};

QString hausname(int n) { return QStringLiteral("Haus%1").arg(n); }
QString hausdatei(int n) { return Datenordner + hausname(n) + QStringLiteral(".kvd"); }

void hausAnlegen(int n) {
  static const char16_t* const kWohnungen[] = {u"EG links", u"EG rechts", u"1. OG links", u"1. OG rechts",
                                               u"Dachgeschoss"};
  static const char16_t* const kRubriken[] = {u"Miete", u"Wasser", u"Müllabfuhr", u"Grundsteuer", u"Reparatur"};
  QByteArray bytes;
  bytes.reserve(qsizetype(n) * Objektsatz::Size);
  Objektsatz s;
  for (int i = 0; i < n; ++i) {
    const qint64 streu = (qint64(i) * 7919) % 100'003;
    s.clear();
    s.setText(Objektsatz::Wohnung, QString::fromUtf16(kWohnungen[i % 5]));
    s.setText(Objektsatz::Rubrik, QString::fromUtf16(kRubriken[i % 5]));
    s.setText(Objektsatz::Bezeichnung, QStringLiteral("Buchung %1").arg(streu));
    s.setText(Objektsatz::Zahlungspartner, QStringLiteral("Firma %1").arg(streu % 97));
    s.setNumber(Objektsatz::Betrag, i % 4 == 0 ? 650.0 + double(streu % 200) : -(double(streu % 250'000) / 100.0));
    s.setText(Objektsatz::Datum, dates::format(QDate(2000, 1, 1).addDays(i / 12)));
    s.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
    s.setText(Objektsatz::Bemerkung, QStringLiteral("Bemerkung %1").arg(i % 13));
    bytes += s.bytes();
  }
  schreiben(hausdatei(n), bytes);
}

// Milliseconds of the plain read per size, set by the floor runs.
std::map<int, double>& bodenMs() {
  static std::map<int, double> m;
  return m;
}

void BM_Lesen(benchmark::State& state) {
  const int n = int(state.range(0));
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!ganzLesen(hausdatei(n))) state.SkipWithError("Lesen fehlgeschlagen.");
    const double s = sekundenSeit(start);
    summe += s;
    state.SetIterationTime(s);
  }
  bodenMs()[n] = summe / double(state.iterations()) * 1e3;
}

void BM_Oeffnen(benchmark::State& state) {
  const int n = int(state.range(0));
  AktivesObjekt = hausname(n);
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto liste = std::make_unique<Tbearbeiten>();
    liste->resize(1400, 900);
    Malzeichen zeichen;
    liste->FilterGrid1->viewport()->installEventFilter(&zeichen);
    state.ResumeTiming();
    const auto start = Uhr::now();
    liste->daten_ansehen();
    liste->show();
    bisGemalt(*liste->FilterGrid1, zeichen, false);
    const double s = sekundenSeit(start);
    if (!zeichen.gemalt || liste->FilterGrid1->RowCount() != n + 1) {
      state.SkipWithError("Die Liste wurde nicht gezeigt.");
      return;
    }
    summe += s;
    state.SetIterationTime(s);
    state.PauseTiming();
    liste.reset();
    state.ResumeTiming();
  }
  const double ms = summe / double(state.iterations()) * 1e3;
  const double boden = bodenMs()[n];
  if (boden > 0) {
    state.counters["floor_ms"] = boden;
    state.counters["x_floor"] = ms / boden;
  }
  state.counters["aim_x"] = kZielFaktor;
  if (n == kGross) state.counters["aim_ms"] = kZielOeffnenMs;
  state.SetLabel("floor: plain read");
}

// Made on first use and destroyed in main before the application object.
std::unique_ptr<Tbearbeiten> g_liste;

Tbearbeiten& offeneListe() {
  static std::unique_ptr<Tbearbeiten>& liste = g_liste = [] {
    AktivesObjekt = hausname(kGross);
    auto l = std::make_unique<Tbearbeiten>();
    l->daten_ansehen();
    const QString ziel = Datenordner + QStringLiteral("liste.csv");
    l->Exportdatei_waehlen = [ziel](const QString&) { return ziel; };
    return l;
  }();
  return *liste;
}

void BM_Exportieren(benchmark::State& state) {
  Tbearbeiten& liste = offeneListe();
  for (auto _ : state) {
    const auto start = Uhr::now();
    liste.Button4Click();
    state.SetIterationTime(sekundenSeit(start));
  }
  QFile f(Datenordner + QStringLiteral("liste.csv"));
  state.counters["bytes"] = double(f.size());
  if (f.size() < kGross * 50) state.SkipWithError("Die Datei wurde nicht geschrieben.");
}

// The export's text alone, without the file.
void BM_Formatieren(benchmark::State& state) {
  const TFilterGrid& grid = *offeneListe().FilterGrid1;
  for (auto _ : state) {
    const auto start = Uhr::now();
    const QByteArray bytes = Exportdaten(grid);
    benchmark::DoNotOptimize(bytes.constData());
    state.SetIterationTime(sekundenSeit(start));
  }
}

// The same bytes, formatted beforehand, written at once the way the export
// writes: a new file that replaces the old one after its data reached the
// disk (QSaveFile syncs before the rename).
void BM_BytesSchreiben(benchmark::State& state) {
  const QByteArray bytes = Exportdaten(*offeneListe().FilterGrid1);
  const QString datei = Datenordner + QStringLiteral("roh.csv");
  for (auto _ : state) {
    const auto start = Uhr::now();
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
      state.SkipWithError("Schreiben fehlgeschlagen.");
    state.SetIterationTime(sekundenSeit(start));
  }
  state.counters["bytes"] = double(bytes.size());
}

// A figure of /proc/self/status in kB ("VmHWM", "RssAnon"), 0 when missing.
double statusKb(const char* feld) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray name = QByteArray(feld) + ':';
  for (const QByteArray& zeile : f.readAll().split('\n'))
    if (zeile.startsWith(name)) return zeile.mid(name.size()).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// The fresh process: the list of `haus` in `ordner` opened as the command
// opens it, one line of figures on standard output.
int kindprozess(int argc, char** argv, const QString& ordner, const QString& haus) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner;
  Stumm stumm;
  messages::setAnswerer(&stumm);
  Menuetexte_lesen();
  opt_lesen();
  AktivesObjekt = haus;
  // The program creates the list at its start, before any command.
  auto liste = std::make_unique<Tbearbeiten>();
  Malzeichen zeichen;
  liste->FilterGrid1->viewport()->installEventFilter(&zeichen);
  const double vorher = statusKb("RssAnon");
  const auto start = Uhr::now();
  liste->Objekt_oeffnen();
  bisGemalt(*liste->FilterGrid1, zeichen, false);
  const double ms = sekundenSeit(start) * 1e3;
  std::printf("ms=%.3f rows=%d anon_before_kb=%.0f anon_shown_kb=%.0f hwm_kb=%.0f\n", ms,
              liste->FilterGrid1->RowCount() - 1, vorher, statusKb("RssAnon"), statusKb("VmHWM"));
  std::fflush(stdout);
  liste.reset();
  messages::setAnswerer(nullptr);
  return zeichen.gemalt ? 0 : 1;
}

void BM_NeuerProzess(benchmark::State& state) {
  std::map<QString, double> summe;
  for (auto _ : state) {
    QProcess p;
    const auto start = Uhr::now();
    p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kKindModus), Datenordner, hausname(kGross)});
    if (!p.waitForFinished(60'000) || p.exitCode() != 0) {
      state.SkipWithError("Der Prozess zeigte die Liste nicht.");
      return;
    }
    state.SetIterationTime(sekundenSeit(start));
    std::map<QString, double> werte;
    for (const QByteArray& teil : p.readAllStandardOutput().trimmed().split(' ')) {
      const QList<QByteArray> kv = teil.split('=');
      if (kv.size() == 2) werte[QString::fromLatin1(kv[0])] = kv[1].toDouble();
    }
    if (werte["rows"] != kGross) {
      state.SkipWithError("Die Liste hatte nicht alle Buchungen.");
      return;
    }
    for (const auto& [k, v] : werte) summe[k] += v;
  }
  const double n = double(state.iterations());
  state.counters["click_to_shown_ms"] = summe["ms"] / n;
  state.counters["aim_ms"] = kZielOeffnenMs;
  state.counters["private_before_MB"] = summe["anon_before_kb"] / n / 1024;
  state.counters["private_shown_MB"] = summe["anon_shown_kb"] / n / 1024;
  state.counters["private_list_MB"] = (summe["anon_shown_kb"] - summe["anon_before_kb"]) / n / 1024;
  state.counters["aim_list_MB"] = 40;
  state.counters["peak_rss_MB"] = summe["hwm_kb"] / n / 1024;
  state.SetLabel("time: process start to exit");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], kKindModus) == 0)
    return kindprozess(1, argv, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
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
  const int groessen[] = {1'000, 10'000, kGross};
  for (const int n : groessen) hausAnlegen(n);

  const auto messen = [](const char* name, void (*fn)(benchmark::State&)) {
    return benchmark::RegisterBenchmark(name, fn)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  for (const int n : groessen) {
    const int mal = n == kGross ? 5 : 20;
    messen("plain_read", BM_Lesen)->Arg(n)->Iterations(mal);
    messen("open_house_list", BM_Oeffnen)->Arg(n)->Iterations(mal);
  }
  messen("open_house_list_new_process_100k", BM_NeuerProzess)->Iterations(3);
  messen("export_100k", BM_Exportieren)->Iterations(5);
  messen("export_text_only_100k", BM_Formatieren)->Iterations(5);
  messen("write_same_bytes_100k", BM_BytesSchreiben)->Iterations(5);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_liste.reset();
  messages::setAnswerer(nullptr);
  return 0;
}
