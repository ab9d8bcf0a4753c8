// The program's start, from the module initialisation to the main window
// shown (offscreen), in an empty data folder and in one with 50 houses of
// 2,000 bookings each. Measured inside one process: loading the libraries
// and creating the application object come before and are not counted.
#include <benchmark/benchmark.h>

#include "bench/beispielbuchung.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/dates.h"
#include "platform/core/record_file.h"
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptprogramm.h"

namespace {

// Nobody sits at the keyboard: every question is answered "Nein".
class Nein : public messages::Answerer {
 public:
  messages::Answer answer(const messages::Box&) override { return messages::Answer::No; }
};

void leeren(const QString& ordner) {
  for (const char* name : {"Domivo.opt", "farben.frb", "Beschriftung.men", "Datenbild.dtb", "Version.ver"})
    QFile::remove(ordner + QLatin1Char('/') + QString::fromLatin1(name));
}

void vieleHaeuser(const QString& ordner) {
  Datenhaltung_Zuruecksetzen();
  Datenordner = ordner + QLatin1Char('/');
  QByteArray buchungen;
  for (int i = 0; i < 2000; ++i) {
    buchungen += Beispielbuchung(i, QDate(2015, 1, 1).addDays(i)).bytes();
  }
  for (int h = 1; h <= 50; ++h) {
    RecordFile(Datenordner + QStringLiteral("Haus %1.kvd").arg(h), Objektsatz::Size).rewrite(buchungen);
    for (int w = 1; w <= 12; ++w) {
      QFile f(Datenordner + QStringLiteral("Haus %1_Wohnung %2.Bew").arg(h).arg(w));
      if (f.open(QIODevice::WriteOnly)) f.write(QByteArray(840, '\0'));
    }
  }
  Optionen.clear();
  opt_anlegen();
  Optionen.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus 1"));
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("Wohnung 1"));
  opt_speichern();
}

void BM_Start(benchmark::State& state) {
  QTemporaryDir dir;
  QFile hilfe(dir.path() + QStringLiteral("/Domivo-Hilfe.chm"));
  hilfe.open(QIODevice::WriteOnly);
  hilfe.close();
  const bool voll = state.range(0) == 1;
  if (voll) vieleHaeuser(dir.path());
  Nein nein;
  messages::setAnswerer(&nein);
  for (auto _ : state) {
    state.PauseTiming();
    if (!voll) leeren(dir.path());
    Datenhaltung_Zuruecksetzen();
    state.ResumeTiming();
    if (Hauptprogramm(*qApp, dir.path(), false) != 0) state.SkipWithError("Der Start ist gescheitert.");
  }
  messages::setAnswerer(nullptr);
  state.SetLabel(voll ? "50 houses of 2,000 bookings" : "empty folder");
}
BENCHMARK(BM_Start)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
