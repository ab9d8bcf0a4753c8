// The booking list of a house with 100,000 bookings: opened (the file read,
// the grid filled, sorted by flat and fitted, shown until its first paint)
// and exported to a text file, the export set against writing the same
// bytes plainly. Offscreen; every iteration is timed by hand around the
// operation alone (UseManualTime). The aims (open 0.5 s, export at most
// three times the plain write) are figures to read; nothing is checked
// against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QSaveFile>

#include "platform/core/dates.h"
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/buchungsliste.h"

namespace {

constexpr int kBuchungen = 100'000;
constexpr double kZielOeffnenMs = 500;

// Answers the export's confirmation without a window.
class Stumm : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::Ok; }
};

void hausAnlegen() {
  static const char16_t* const kWohnungen[] = {u"EG links", u"EG rechts", u"1. OG links", u"1. OG rechts",
                                               u"Dachgeschoss"};
  static const char16_t* const kRubriken[] = {u"Miete", u"Wasser", u"Müllabfuhr", u"Grundsteuer", u"Reparatur"};
  QByteArray bytes;
  bytes.reserve(qsizetype(kBuchungen) * Objektsatz::Size);
  Objektsatz s;
  for (int i = 0; i < kBuchungen; ++i) {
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
  schreiben(Datenordner + QStringLiteral("Haus.kvd"), bytes);
}

void BM_Oeffnen(benchmark::State& state) {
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
    if (!zeichen.gemalt || liste->FilterGrid1->RowCount() != kBuchungen + 1) {
      state.SkipWithError("Die Liste wurde nicht gezeigt.");
      return;
    }
    state.SetIterationTime(s);
    state.PauseTiming();
    liste.reset();
    state.ResumeTiming();
  }
  state.counters["aim_ms"] = kZielOeffnenMs;
}

// Made on first use and destroyed in main before the application object.
std::unique_ptr<Tbearbeiten> g_liste;

Tbearbeiten& offeneListe() {
  static std::unique_ptr<Tbearbeiten>& liste = g_liste = [] {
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
  if (f.size() < kBuchungen * 50) state.SkipWithError("Die Datei wurde nicht geschrieben.");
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
  AktivesObjekt = QStringLiteral("Haus");
  hausAnlegen();

  const auto messen = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  messen("open_house_list_100k", BM_Oeffnen);
  messen("export_100k", BM_Exportieren);
  messen("export_text_only_100k", BM_Formatieren);
  messen("write_same_bytes_100k", BM_BytesSchreiben);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_liste.reset();
  messages::setAnswerer(nullptr);
  return 0;
}
