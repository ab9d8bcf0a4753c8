// The booking scans that fill the pick lists, on a generated file of 100,000
// bookings (200 MB) with the repetition of a real house: 20 flats, 50
// categories, 2,000 descriptions, 300 payees, a receipt name of its own on
// every tenth booking, a few hundred other texts, some of them repeated in
// other letter case. Each scan is shown beside the plain read of the same
// file into memory, which runs first, and carries
//   floor_ms  the plain read's time per iteration,
//   x_floor   scan time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them.
//
// Emptying the lists between iterations runs with the timers paused; each
// iteration is timed by hand around the scan alone (UseManualTime).

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "platform/core/dates.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

namespace {

constexpr int kBuchungen = 100'000;
constexpr int kBuchungenJeTag = 10;
constexpr double kZiel = 3.0;
const QDate kErsterTag(2000, 1, 1);

QString hausdatei() { return ordner().path() + QStringLiteral("/Haus.kvd"); }

// Booking i; the prime strides spread the values over the file as a house's
// years of bookings do.
Objektsatz buchung(int i) {
  static const char16_t* const kRubriken[] = {u"Miete",      u"Nebenkosten", u"Heizung",      u"Wasser",
                                              u"Müllabfuhr", u"Grundsteuer", u"Versicherung", u"Reparatur",
                                              u"Hausstrom",  u"Gartenpflege"};
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QStringLiteral("Wohnung %1").arg(i % 20 + 1));
  s.setText(Objektsatz::Rubrik, QString(QString::fromUtf16(kRubriken[i % 10]) + QStringLiteral(" %1").arg(i / 10 % 5)));
  QString bezeichnung = QStringLiteral("Bezeichnung Nr. %1 für Öl").arg(i * 7 % 2000);
  if (i % 13 == 0) bezeichnung = bezeichnung.toUpper();  // the same value in other letter case
  s.setText(Objektsatz::Bezeichnung, bezeichnung);
  s.setText(Objektsatz::Zahlungspartner, QStringLiteral("Firma Müller %1").arg(i * 11 % 300));
  if (i % 10 == 0) s.setText(Objektsatz::Belegbild, QStringLiteral("Beleg%1.jpg").arg(i, 6, 10, QLatin1Char('0')));
  if (i % 5 < 2) s.setText(Objektsatz::Sonstiges, QStringLiteral("Garantie %1 Jahre").arg(i * 3 % 500));
  if (i % 4 == 0) s.setText(Objektsatz::Hersteller, QStringLiteral("Hersteller %1").arg(i * 17 % 100));
  if (i % 4 == 1) s.setText(Objektsatz::Kundendienst, QStringLiteral("Kundendienst %1").arg(i * 19 % 80));
  s.setText(Objektsatz::Datum, dates::format(kErsterTag.addDays(i / kBuchungenJeTag)));
  s.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
  s.setNumber(Objektsatz::Betrag, i % 10 == 0 ? 650.0 : -(12.5 + double(i % 300)));
  return s;
}

bool dateiAnlegen() {
  QByteArray inhalt;
  inhalt.reserve(qsizetype(kBuchungen) * Objektsatz::Size);
  for (int i = 0; i < kBuchungen; ++i) inhalt.append(buchung(i).bytes());
  QFile f(hausdatei());
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhalt) == inhalt.size() && f.flush();
}

double bodenMs = 0;  // the plain read, ms per iteration

bool lesen() { return ganzLesen(hausdatei()); }

void BM_Lesen(benchmark::State& state) {
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    if (!lesen()) {
      state.SkipWithError("Die Buchungsdatei konnte nicht gelesen werden.");
      return;
    }
    const double s = sekundenSeit(start);
    state.SetIterationTime(s);
    summe += s;
  }
  bodenMs = summe / double(state.iterations()) * 1e3;
}

// Entries of every list the scans fill: a scan that lists nothing is no
// measurement.
int eintraege() {
  int n = TForm1_ListBox1.size();
  for (const Auswahlliste* l : TForm9_Listen.alle()) n += l->size();
  for (const Auswahlliste* l : TForm2_Listen.alle()) n += l->size();
  return n;
}

// `zaehlt`: the scan counts the bookings into Objektsaetze.
void BM_Scan(benchmark::State& state, void (*scan)(), bool zaehlt) {
  if (bodenMs <= 0) {
    const auto start = Uhr::now();
    lesen();
    bodenMs = sekundenSeit(start) * 1e3;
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
  if ((zaehlt && Objektsaetze != kBuchungen) || eintraege() == 0) {
    state.SkipWithError("Der Durchlauf hat nicht alle Buchungen gezählt oder nichts aufgelistet.");
    return;
  }
  const double ms = summe / double(state.iterations()) * 1e3;
  state.counters["floor_ms"] = bodenMs;
  state.counters["x_floor"] = ms / bodenMs;
  state.counters["aim_x"] = kZiel;
  state.counters["entries"] = double(eintraege());
  state.SetLabel("floor: plain read");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  AktivesObjekt = QStringLiteral("Haus");
  Jahrtext = QStringLiteral("2024");
  if (!dateiAnlegen()) {
    std::fprintf(stderr, "Die Buchungsdatei konnte nicht angelegt werden.\n");
    return 1;
  }
  const auto register_ = [](const char* name, auto fn) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
  };
  register_("floor_plain_read", BM_Lesen);
  register_("Suchlisten_fuellen", [](benchmark::State& s) { BM_Scan(s, Suchlisten_fuellen, true); });
  register_("Auswahllisten_fuellen", [](benchmark::State& s) { BM_Scan(s, Auswahllisten_fuellen, false); });
  register_("Objektwerte_sammeln", [](benchmark::State& s) { BM_Scan(s, Objektwerte_sammeln, true); });
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
