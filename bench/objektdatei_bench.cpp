// The booking file routines on generated files of 10,000 and 100,000
// bookings (20 MB and 200 MB), each shown beside the plain file operation it
// is measured against: inserting and sorting rewrite the whole file, so
// theirs is one copy of it; the scan reads every record, so its is one plain
// read. The floors run first in the same process, on a file of the same
// size in the same folder, and every operation carries
//   floor_ms  the floor's time per iteration,
//   x_floor   operation time / floor time,
//   aim_x     the factor we aim to stay within.
// These are figures to read; nothing is checked against them.
//
// Each file iteration is timed by hand around the call alone (UseManualTime);
// putting the file back between iterations runs with the timers paused, so
// it is neither in the time nor in the CPU column. A rewrite of the booking
// file waits until the new file is on the disk before it replaces the old
// one, so the copy floor syncs its file the same way; that wait shows as the
// gap between time and CPU.

#include <benchmark/benchmark.h>

#include "bench/messung.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include <unistd.h>

#include "platform/core/dates.h"
#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

namespace {

constexpr int kBuchungenJeTag = 4;
constexpr double kZielEinfuegen = 3.0;  // insert and sort: times the copy
constexpr double kZielDurchlauf = 2.0;  // scan: times the plain read
const QDate kErsterTag(2000, 1, 1);

QString pfad(const QString& name) { return ordner().path() + QLatin1Char('/') + name; }
QString hausdatei() { return pfad(QStringLiteral("Haus.kvd")); }
QString kopiedatei() { return pfad(QStringLiteral("Kopie.kvd")); }
QString sortdatei() { return pfad(QStringLiteral("Sortdatei.kvz")); }

void datenordnerEinrichten() {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner().path() + QLatin1Char('/');
  AktivesObjekt = QStringLiteral("Haus");
}

// Booking number i of a generated file: kBuchungenJeTag bookings per day
// from kErsterTag on, rent coming in, costs going out.
Objektsatz buchung(qint64 i) {
  static const char16_t* const kBezeichnungen[] = {
      u"Miete", u"Wasser", u"Müllabfuhr", u"Grundsteuer", u"Reparatur Heizung", u"Hausstrom"};
  const int art = int(i % 6);
  Objektsatz satz;
  satz.setText(Objektsatz::Wohnung, QStringLiteral("Wohnung %1").arg(i % 8 + 1));
  satz.setText(Objektsatz::Bezeichnung, QStringView(kBezeichnungen[art]));
  satz.setText(Objektsatz::Datum, dates::format(kErsterTag.addDays(i / kBuchungenJeTag)));
  satz.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
  satz.setNumber(Objektsatz::Betrag, art == 0 ? 650.0 + double(i % 50) : -(12.5 + double(i % 300)));
  return satz;
}

struct Buchungen {
  QByteArray aufsteigend;  // the file as the program keeps it
  QByteArray absteigend;   // the same records in reverse order
};

// Generated once per size and kept in memory: putting a file back between
// iterations is then a single write.
const Buchungen& buchungen(int n) {
  static std::map<int, std::unique_ptr<Buchungen>> vorrat;
  auto& b = vorrat[n];
  if (!b) {
    b = std::make_unique<Buchungen>();
    const qsizetype groesse = qsizetype(n) * Objektsatz::Size;
    b->aufsteigend.reserve(groesse);
    for (qint64 i = 0; i < n; ++i) b->aufsteigend.append(buchung(i).bytes());
    b->absteigend.reserve(groesse);
    for (qint64 i = n - 1; i >= 0; --i)
      b->absteigend.append(b->aufsteigend.constData() + i * Objektsatz::Size, Objektsatz::Size);
  }
  return *b;
}

// The floors, on the booking file as it lies in the folder.

// Read it whole and write it once to a new file beside it.
bool kopieren() {
  QFile quelle(hausdatei());
  if (!quelle.open(QIODevice::ReadOnly)) return false;
  const QByteArray inhalt = quelle.readAll();
  quelle.close();
  QFile ziel(kopiedatei());
  if (!ziel.open(QIODevice::WriteOnly)) return false;
  const bool ok = ziel.write(inhalt) == inhalt.size() && ziel.flush() && ::fdatasync(ziel.handle()) == 0;
  ziel.close();
  return ok && ziel.error() == QFileDevice::NoError;
}

// Read it whole into memory.
bool lesen() { return ganzLesen(hausdatei()); }

enum class Boden { Kopie, Lesen };
std::map<std::pair<Boden, int>, double> gemesseneBoeden;  // ms per iteration

// Each copy goes to a new file; the one before is removed untimed.
void bodenVorbereiten(Boden art) {
  if (art == Boden::Kopie) QFile::remove(kopiedatei());
}

bool bodenMessen(Boden art, double& sekunden) {
  const auto start = Uhr::now();
  const bool ok = art == Boden::Kopie ? kopieren() : lesen();
  sekunden = sekundenSeit(start);
  return ok;
}

// The floor measured earlier in this run; when its benchmark was filtered
// out, measured now a few times on the file in place.
double bodenMs(Boden art, int n) {
  double& wert = gemesseneBoeden[{art, n}];
  if (wert > 0) return wert;
  constexpr int kMal = 3;
  double summe = 0;
  for (int i = 0; i < kMal; ++i) {
    double s;
    bodenVorbereiten(art);
    if (!bodenMessen(art, s)) return NAN;
    summe += s;
  }
  wert = summe / kMal * 1e3;
  return wert;
}

void mitBodenVergleichen(benchmark::State& state, double summeSekunden, Boden art, double ziel) {
  const int n = int(state.range(0));
  const double ms = summeSekunden / double(state.iterations()) * 1e3;
  const double boden = bodenMs(art, n);
  state.counters["floor_ms"] = boden;
  state.counters["x_floor"] = ms / boden;
  state.counters["aim_x"] = ziel;
  state.SetLabel(art == Boden::Kopie ? "floor: copy" : "floor: plain read");
}

void BM_Boden(benchmark::State& state, Boden art) {
  const int n = int(state.range(0));
  datenordnerEinrichten();
  if (!schreiben(hausdatei(), buchungen(n).aufsteigend)) {
    state.SkipWithError("Die Buchungsdatei konnte nicht angelegt werden.");
    return;
  }
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bodenVorbereiten(art);
    state.ResumeTiming();
    double s;
    const bool ok = bodenMessen(art, s);
    if (!ok) {
      state.SkipWithError("Die Datei konnte nicht gelesen oder geschrieben werden.");
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  gemesseneBoeden[{art, n}] = summe / double(state.iterations()) * 1e3;
}

void BM_Kopie(benchmark::State& state) { BM_Boden(state, Boden::Kopie); }
void BM_Lesen(benchmark::State& state) { BM_Boden(state, Boden::Lesen); }

// Times `operation` on a fresh copy of `inhalt` in the booking file per
// iteration and sets it beside the copy floor.
template <typename Vorbereiten, typename Operation>
void dateiOperation(benchmark::State& state, const QByteArray& inhalt, Vorbereiten vorbereiten, Operation operation,
                    const char* name) {
  const int n = int(state.range(0));
  datenordnerEinrichten();
  if (!schreiben(hausdatei(), inhalt)) {
    state.SkipWithError("Die Buchungsdatei konnte nicht angelegt werden.");
    return;
  }
  bodenMs(Boden::Kopie, n);
  double summe = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const bool zurueck = schreiben(hausdatei(), inhalt);
    vorbereiten();
    state.ResumeTiming();
    if (!zurueck) {
      state.SkipWithError("Die Buchungsdatei konnte nicht zurückgeschrieben werden.");
      return;
    }
    const auto start = Uhr::now();
    const bool ok = operation();
    const double s = sekundenSeit(start);
    if (!ok) {
      state.SkipWithError(name);
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  mitBodenVergleichen(state, summe, Boden::Kopie, kZielEinfuegen);
}

// A booking dated in the middle of the range goes behind the bookings of
// that day, about halfway into the file.
void BM_Einfuegen(benchmark::State& state) {
  const int n = int(state.range(0));
  dateiOperation(
      state, buchungen(n).aufsteigend,
      [n] {
        Neuer_Objektsatz = buchung(n / 2);
        Neuer_Objektsatz.setText(Objektsatz::Bezeichnung, u"Sonderumlage");
      },
      [] { return Objektsatz_speichern(); }, "Objektsatz_speichern ist gescheitert.");
}

// A copy left by an earlier sort lies there already, as it does after the
// first sort in use, so every iteration removes one.
void BM_Sortieren(benchmark::State& state) {
  const QByteArray& inhalt = buchungen(int(state.range(0))).absteigend;
  dateiOperation(
      state, inhalt, [&] { schreiben(sortdatei(), inhalt); }, [] { return Objektdatei_sortieren(); },
      "Objektdatei_sortieren ist gescheitert.");
}

void BM_Zaehlen(benchmark::State& state) {
  const int n = int(state.range(0));
  datenordnerEinrichten();
  if (!schreiben(hausdatei(), buchungen(n).aufsteigend)) {
    state.SkipWithError("Die Buchungsdatei konnte nicht angelegt werden.");
    return;
  }
  for (auto _ : state) {
    Objektsaetze_zaehlen();
    benchmark::DoNotOptimize(Objektsaetze);
  }
  if (Objektsaetze != n) state.SkipWithError("Objektsaetze_zaehlen zählt falsch.");
}

// Every record read, its date decoded and its amount taken, as the
// evaluations over a whole file do.
void BM_Durchlauf(benchmark::State& state) {
  const int n = int(state.range(0));
  datenordnerEinrichten();
  if (!schreiben(hausdatei(), buchungen(n).aufsteigend)) {
    state.SkipWithError("Die Buchungsdatei konnte nicht angelegt werden.");
    return;
  }
  bodenMs(Boden::Lesen, n);
  double summe = 0;
  for (auto _ : state) {
    const auto start = Uhr::now();
    qint64 gelesen = 0;
    {
      const RecordScan scan(Objektdateiname(), Objektsatz::Size);
      qint64 tage = 0;
      double betraege = 0;
      for (qint64 i = 0; i < scan.count(); ++i) {
        const char* satz = scan.record(i);
        tage += Buchungstag(satz).value_or(0);
        betraege += readDouble(satz, Objektsatz::Betrag);
      }
      benchmark::DoNotOptimize(tage);
      benchmark::DoNotOptimize(betraege);
      gelesen = scan.count();
    }
    const double s = sekundenSeit(start);
    if (gelesen != n) {
      state.SkipWithError("RecordScan liest nicht alle Sätze.");
      return;
    }
    state.SetIterationTime(s);
    summe += s;
  }
  mitBodenVergleichen(state, summe, Boden::Lesen, kZielDurchlauf);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!ordner().isValid()) {
    std::fprintf(stderr, "Kein temporärer Ordner: %s\n", qPrintable(ordner().errorString()));
    return 1;
  }
  // By size, the floors before the operations that are compared with them.
  // The large files get few iterations: each rewrites 200 MB.
  for (const int n : {10'000, 100'000}) {
    const int mal = n <= 10'000 ? 20 : 4;
    const auto datei = [&](const char* name, void (*fn)(benchmark::State&)) {
      benchmark::RegisterBenchmark(name, fn)->Arg(n)->Iterations(mal)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    datei("floor_copy", BM_Kopie);
    datei("floor_plain_read", BM_Lesen);
    datei("insert_middle", BM_Einfuegen);
    datei("sort_reversed", BM_Sortieren);
    benchmark::RegisterBenchmark("count", BM_Zaehlen)->Arg(n)->UseRealTime()->Unit(benchmark::kMillisecond);
    datei("scan", BM_Durchlauf);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
