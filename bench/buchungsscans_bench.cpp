// The booking scans that fill the pick lists, on generated booking files
// with the repetition of a real house: 20 flats, 50 categories, 2,000
// descriptions, 300 payees, a receipt name of its own on every tenth
// booking, a few hundred other texts, some of them repeated in other letter
// case. A house's scans run at 1,000, 10,000 and 100,000 bookings (2 MB to
// 200 MB); the search over all houses at 10 and 50 houses of 2,000 bookings,
// each house with values of its own. Every list is bound to a hidden list
// view, as the dialogs and the main window bind them. Each scan is shown
// beside the plain read of the same files into memory, which runs first,
// and carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   scan time / floor time,
//   aim_x     the factor we aim to stay within,
//   ms, aim_ms  at 1,000 bookings, where a read costs next to nothing: the
//             scan's own time and the time we aim to stay under.
// These are figures to read; nothing is checked against them.
//
// Emptying the lists between iterations runs with the timers paused; each
// iteration is timed by hand around the scan alone (UseManualTime).

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/dates.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

namespace {

constexpr int kGroessen[] = {1'000, 10'000, 100'000};
constexpr int kHaeuser[] = {10, 50};
constexpr int kBuchungenJeHaus = 2'000;
constexpr int kBuchungenJeTag = 10;
constexpr double kZiel = 2.0;
constexpr double kZielMsKlein = 2.0;  // at 1,000 bookings
const QDate kErsterTag(2000, 1, 1);

// The folder of the single houses and one folder per number of houses.
QString einzelordner() { return ordner().path() + QStringLiteral("/einzeln/"); }
QString haeuserordner(int haeuser) { return ordner().path() + QStringLiteral("/haeuser%1/").arg(haeuser); }
QString hausname(int buchungen) { return QStringLiteral("Haus %1").arg(buchungen); }
QString hausname_von(int haus) { return QStringLiteral("Haus %1").arg(haus, 2, 10, QLatin1Char('0')); }

// Booking i; the prime strides spread the values over the file as a house's
// years of bookings do. `eigen` (empty for a single house) makes every
// value one of this house alone.
Objektsatz buchung(int i, const QString& eigen) {
  static const char16_t* const kRubriken[] = {u"Miete",      u"Nebenkosten", u"Heizung",      u"Wasser",
                                              u"Müllabfuhr", u"Grundsteuer", u"Versicherung", u"Reparatur",
                                              u"Hausstrom",  u"Gartenpflege"};
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QStringLiteral("Wohnung %1%2").arg(i % 20 + 1).arg(eigen));
  s.setText(Objektsatz::Rubrik,
            QString(QString::fromUtf16(kRubriken[i % 10]) + QStringLiteral(" %1%2").arg(i / 10 % 5).arg(eigen)));
  QString bezeichnung = QStringLiteral("Bezeichnung Nr. %1 für Öl%2").arg(i * 7 % 2000).arg(eigen);
  if (i % 13 == 0) bezeichnung = bezeichnung.toUpper();  // the same value in other letter case
  s.setText(Objektsatz::Bezeichnung, bezeichnung);
  s.setText(Objektsatz::Zahlungspartner, QStringLiteral("Firma Müller %1%2").arg(i * 11 % 300).arg(eigen));
  if (i % 10 == 0)
    s.setText(Objektsatz::Belegbild, QStringLiteral("Beleg%1%2.jpg").arg(i, 6, 10, QLatin1Char('0')).arg(eigen));
  if (i % 5 < 2) s.setText(Objektsatz::Sonstiges, QStringLiteral("Garantie %1 Jahre%2").arg(i * 3 % 500).arg(eigen));
  if (i % 4 == 0) s.setText(Objektsatz::Hersteller, QStringLiteral("Hersteller %1%2").arg(i * 17 % 100).arg(eigen));
  if (i % 4 == 1) s.setText(Objektsatz::Kundendienst, QStringLiteral("Kundendienst %1%2").arg(i * 19 % 80).arg(eigen));
  s.setText(Objektsatz::Datum, dates::format(kErsterTag.addDays(i / kBuchungenJeTag)));
  s.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
  s.setNumber(Objektsatz::Betrag, i % 10 == 0 ? 650.0 : -(12.5 + double(i % 300)));
  return s;
}

bool dateiAnlegen(const QString& datei, int buchungen, const QString& eigen) {
  QByteArray inhalt;
  inhalt.reserve(qsizetype(buchungen) * Objektsatz::Size);
  for (int i = 0; i < buchungen; ++i) inhalt.append(buchung(i, eigen).bytes());
  return schreiben(datei, inhalt);
}

bool anlegen() {
  if (!QDir().mkpath(einzelordner())) return false;
  for (int n : kGroessen)
    if (!dateiAnlegen(einzelordner() + hausname(n) + QStringLiteral(".kvd"), n, {})) return false;
  for (int haeuser : kHaeuser) {
    if (!QDir().mkpath(haeuserordner(haeuser))) return false;
    for (int h = 1; h <= haeuser; ++h)
      if (!dateiAnlegen(haeuserordner(haeuser) + hausname_von(h) + QStringLiteral(".kvd"), kBuchungenJeHaus,
                        QStringLiteral(" (%1)").arg(hausname_von(h))))
        return false;
  }
  return true;
}

// The plain read of what a scan reads: one house's file, or every house's.
std::vector<QString> dateien_von(const QString& ordnerpfad, const QString& haus) {
  if (!haus.isEmpty()) return {ordnerpfad + haus + QStringLiteral(".kvd")};
  std::vector<QString> alle;
  for (const QString& name : QDir(ordnerpfad).entryList({QStringLiteral("*.kvd")}, QDir::Files))
    alle.push_back(ordnerpfad + name);
  return alle;
}

bool lesen(const std::vector<QString>& dateien) {
  for (const QString& d : dateien)
    if (!ganzLesen(d)) return false;
  return true;
}

std::map<QString, double> bodenMs;  // the plain read per folder and house, ms per iteration

QString bodenname(const QString& ordnerpfad, const QString& haus) { return ordnerpfad + QLatin1Char('|') + haus; }

// `haus` empty: every house of the folder.
void BM_Lesen(benchmark::State& state, QString ordnerpfad, QString haus) {
  const auto dateien = dateien_von(ordnerpfad, haus);
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!lesen(dateien)) {
      state.SkipWithError("Die Buchungsdatei konnte nicht gelesen werden.");
      return;
    }
    const double s = sekundenSeit(start);
    state.SetIterationTime(s);
    summe += s;
  }
  bodenMs[bodenname(ordnerpfad, haus)] = summe / double(state.iterations()) * 1e3;
}

// Entries of every list the scans fill: a scan that lists nothing is no
// measurement.
int eintraege() {
  int n = TForm1_ListBox1.size();
  for (const Auswahlliste* l : TForm9_Listen.alle()) n += l->size();
  for (const Auswahlliste* l : TForm2_Listen.alle()) n += l->size();
  return n;
}

// `buchungen`: the bookings the scan counts into Objektsaetze, 0 when it
// counts none. `haus` empty: the scan goes over every house of the folder.
void BM_Scan(benchmark::State& state, void (*scan)(), QString ordnerpfad, QString haus, int buchungen, int klein) {
  Datenordner = ordnerpfad;
  AktivesObjekt = haus.isEmpty() ? hausname_von(1) : haus;
  const QString boden = bodenname(ordnerpfad, haus);
  if (bodenMs[boden] <= 0) {
    const auto start = Uhr::now();
    lesen(dateien_von(ordnerpfad, haus));
    bodenMs[boden] = sekundenSeit(start) * 1e3;
  }
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Buchungsscans_Zuruecksetzen();
    Objektsaetze = 0;
    Jahr_min = QStringLiteral("0000");
    state.ResumeTiming();
    const auto start = Uhr::now();
    scan();
    const double s = sekundenSeit(start);
    state.SetIterationTime(s);
    summe += s;
  }
  if ((buchungen > 0 && Objektsaetze != buchungen) || eintraege() == 0) {
    state.SkipWithError("Der Durchlauf hat nicht alle Buchungen gezählt oder nichts aufgelistet.");
    return;
  }
  const double ms = summe / double(state.iterations()) * 1e3;
  state.counters["floor_ms"] = bodenMs[boden];
  state.counters["x_floor"] = ms / bodenMs[boden];
  state.counters["aim_x"] = kZiel;
  state.counters["entries"] = double(eintraege());
  if (klein) {
    state.counters["ms"] = ms;
    state.counters["aim_ms"] = kZielMsKlein;
  }
  state.SetLabel(haus.isEmpty() ? "floor: plain read of every house" : "floor: plain read");
}

// Hidden list views bound to every list, as the dialogs and the main window
// bind them: each change of a list reaches a view.
std::vector<std::unique_ptr<QListView>> ansichten;

void ansichten_binden() {
  std::vector<Auswahlliste*> listen = {&TForm1_ListBox1, &TForm5_ListBox1, &TBtnRightDlg2_ListBox1};
  for (Auswahlliste* l : TForm2_Listen.alle()) listen.push_back(l);
  for (Auswahlliste* l : TForm13_Listen.alle()) listen.push_back(l);
  for (Auswahlliste* l : TForm9_Listen.alle()) listen.push_back(l);
  for (Auswahlliste* l : listen) {
    auto ansicht = std::make_unique<QListView>();
    ansicht->setModel(l);
    ansicht->setUniformItemSizes(true);
    ansichten.push_back(std::move(ansicht));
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
  Jahrtext = QStringLiteral("2024");
  if (!anlegen()) {
    std::fprintf(stderr, "Die Buchungsdateien konnten nicht angelegt werden.\n");
    return 1;
  }
  ansichten_binden();
  const auto register_ = [](const QString& name, int iterationen, auto fn) {
    benchmark::RegisterBenchmark(name.toStdString().c_str(), fn)
        ->Iterations(iterationen)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  };
  for (int n : kGroessen) {
    const QString haus = hausname(n);
    const int iterationen = n <= 10'000 ? 50 : 10;
    const int klein = n == kGroessen[0];
    register_(QStringLiteral("floor_plain_read/%1").arg(n), iterationen,
              [haus](benchmark::State& s) { BM_Lesen(s, einzelordner(), haus); });
    register_(QStringLiteral("Suchlisten_fuellen/%1").arg(n), iterationen,
              [=](benchmark::State& s) { BM_Scan(s, Suchlisten_fuellen, einzelordner(), haus, n, klein); });
    register_(QStringLiteral("Auswahllisten_fuellen/%1").arg(n), iterationen,
              [=](benchmark::State& s) { BM_Scan(s, Auswahllisten_fuellen, einzelordner(), haus, 0, klein); });
    register_(QStringLiteral("Objektwerte_sammeln/%1").arg(n), iterationen,
              [=](benchmark::State& s) { BM_Scan(s, Objektwerte_sammeln, einzelordner(), haus, n, klein); });
  }
  for (int haeuser : kHaeuser) {
    register_(QStringLiteral("floor_plain_read_all_houses/%1").arg(haeuser), 5,
              [haeuser](benchmark::State& s) { BM_Lesen(s, haeuserordner(haeuser), {}); });
    register_(QStringLiteral("Suchlisten_alle_Objekte/%1").arg(haeuser), haeuser > 10 ? 2 : 5,
              [haeuser](benchmark::State& s) {
                BM_Scan(s, Suchlisten_alle_Objekte, haeuserordner(haeuser), {}, haeuser * kBuchungenJeHaus, 0);
              });
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ansichten.clear();  // while the application still runs
  return 0;
}
