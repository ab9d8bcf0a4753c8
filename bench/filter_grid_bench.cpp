// The table grid with 100,000 bookings of 12 columns, as the booking list
// shows them: filled cell by cell and row by row, then shown until the first
// paint is done; the columns fitted to their longest texts; sorted by the
// money column and by the date column, each until the sorted rows are
// painted. Offscreen; every iteration is timed by hand around the operation
// alone (UseManualTime). The aims (show 0.1 s, sort 0.3 s) are figures to
// read; nothing is checked against them.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/filter_grid.h"

namespace {

constexpr int kZeilen = 100'000;
constexpr int kSpalten = 12;
constexpr int kBetrag = 5;
constexpr int kDatum = 6;
constexpr double kZielZeigenMs = 100;
constexpr double kZielSortierenMs = 300;

// The cells of booking i, formatted as the booking list formats them; the
// dates and amounts are scattered so that sorting has work to do.
QStringList buchung(int i) {
  static const char16_t* const kWohnungen[] = {u"EG links", u"EG rechts", u"1. OG links", u"1. OG rechts",
                                               u"Dachgeschoss"};
  static const char16_t* const kRubriken[] = {u"Miete",       u"Wasser",    u"Müllabfuhr",
                                              u"Grundsteuer", u"Reparatur", u"Hausstrom"};
  const qint64 streu = (qint64(i) * 7919) % 100'003;
  const double betrag = i % 4 == 0 ? 650.0 + double(streu % 200) : -(double(streu % 250'000) / 100.0);
  const QDate datum = QDate(2000, 1, 1).addDays(streu % 9000);
  const QString euro = QStringLiteral("€");
  return {numbers::format(u"%5d", {i + 1}),
          numbers::format(u"%-25s", {QString::fromUtf16(kWohnungen[i % 5])}),
          numbers::format(u"%-25s", {QString::fromUtf16(kRubriken[i % 6])}),
          numbers::format(u"%-25s", {QStringLiteral("Buchung %1").arg(streu)}),
          numbers::format(u"%-25s", {QStringLiteral("Firma %1").arg(streu % 97)}),
          numbers::formatN(betrag, 12) + QLatin1Char(' ') + euro,
          dates::format(datum),
          i % 3 == 0 ? dates::format(datum.addYears(2)) : QString::fromLatin1(dates::kEmptyMask),
          numbers::format(u"%-25s", {QString()}),
          i % 3 == 0 ? QStringLiteral("  Ja") : QStringLiteral("Nein"),
          numbers::format(u"%4d", {int(streu % 30)}),
          numbers::format(u"%15s", {QString()})};
}

// The texts of all bookings, row after row, made afresh for each filling:
// the windows hand over strings they have just formatted.
std::vector<QString> buchungen() {
  std::vector<QString> texte;
  texte.reserve(size_t(kZeilen) * kSpalten);
  for (int i = 0; i < kZeilen; ++i) {
    QStringList zeile = buchung(i);
    for (QString& text : zeile) texte.push_back(std::move(text));
  }
  return texte;
}

void spaltenEinrichten(TFilterGrid& grid) {
  const char kinds[kSpalten] = {'I', ' ', ' ', ' ', ' ', 'C', 'D', 'D', ' ', ' ', 'I', ' '};
  for (int c = 0; c < kSpalten; ++c) {
    TColInfo& info = grid.ColInfo(c);
    info.Typ = kinds[c];
    info.TitAlign = alZentriert;
    info.DatAlign = c == kBetrag || c == 0 ? alRechts : alLinks;
  }
}

// As the windows fill it: the grid cut to one data row, then one row more
// for every booking after the first.
void fuellen(TFilterGrid& grid, std::vector<QString>&& texte) {
  grid.setColCount(kSpalten);
  grid.setRowCount(2);
  grid.clearCells();
  for (int c = 0; c < kSpalten; ++c) grid.setCells(c, 0, QStringLiteral("Spalte %1").arg(c + 1));
  for (int i = 0; i < kZeilen; ++i) {
    if (i > 0) grid.setRowCount(grid.RowCount() + 1);
    for (int c = 0; c < kSpalten; ++c) grid.setCells(c, i + 1, std::move(texte[size_t(i) * kSpalten + c]));
  }
}

std::unique_ptr<TFilterGrid> neuesGrid() {
  auto grid = std::make_unique<TFilterGrid>();
  grid->resize(1400, 800);
  grid->setOptions(goFixedLines | goCellLines | goRowSelect | goColSizing);
  grid->setOnRowColor([](const TFilterGrid& g, TGridDrawState, int row, int col, TCellLook& look) {
    if (col == kBetrag && g.GetAsCurr(col, row) < 0) look.FontColor = Qt::red;
  });
  spaltenEinrichten(*grid);
  return grid;
}

void BM_FuellenUndZeigen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<QString> texte = buchungen();
    auto grid = neuesGrid();
    Malzeichen zeichen;
    grid->viewport()->installEventFilter(&zeichen);
    state.ResumeTiming();
    const auto start = Uhr::now();
    fuellen(*grid, std::move(texte));
    grid->show();
    bisGemalt(*grid, zeichen);
    const double s = sekundenSeit(start);
    if (!zeichen.gemalt || grid->model()->rowCount() != kZeilen) {
      state.SkipWithError("Das Gitter wurde nicht gezeigt.");
      return;
    }
    state.SetIterationTime(s);
    state.PauseTiming();
    grid.reset();
    state.ResumeTiming();
  }
  state.counters["aim_ms"] = kZielZeigenMs;
}

void BM_Spaltenbreiten(benchmark::State& state) {
  auto grid = neuesGrid();
  fuellen(*grid, buchungen());
  grid->show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int c = 0; c < kSpalten; ++c) grid->setColWidths(c, 0);
    const auto start = Uhr::now();
    grid->ColSetMaxWidths();
    QCoreApplication::processEvents();
    state.SetIterationTime(sekundenSeit(start));
  }
  if (grid->ColWidths(3) <= 0) state.SkipWithError("Die Spalten wurden nicht angepasst.");
}

// Each iteration sorts the other way round, so none finds its rows sorted.
void sortieren(benchmark::State& state, int spalte) {
  auto grid = neuesGrid();
  Malzeichen zeichen;
  grid->viewport()->installEventFilter(&zeichen);
  fuellen(*grid, buchungen());
  grid->show();
  bisGemalt(*grid, zeichen);
  TSortDirection richtung = sdAufsteigend;
  for (auto _ : state) {
    const auto start = Uhr::now();
    grid->sortBy(spalte, richtung);
    bisGemalt(*grid, zeichen);
    state.SetIterationTime(sekundenSeit(start));
    richtung = richtung == sdAufsteigend ? sdAbsteigend : sdAufsteigend;
  }
  if (grid->sortedColumn() != spalte) state.SkipWithError("Das Gitter wurde nicht sortiert.");
  state.counters["aim_ms"] = kZielSortierenMs;
}

void BM_NachBetragSortieren(benchmark::State& state) { sortieren(state, kBetrag); }
void BM_NachDatumSortieren(benchmark::State& state) { sortieren(state, kDatum); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const auto messen = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  messen("fill_and_show_100k_x12", BM_FuellenUndZeigen);
  messen("fit_widths_100k_x12", BM_Spaltenbreiten);
  messen("sort_by_money_100k", BM_NachBetragSortieren);
  messen("sort_by_date_100k", BM_NachDatumSortieren);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
