#include <QApplication>
#include <QLocale>
#include <QTemporaryFile>

#include "platform/core/files.h"
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "shell/core/shell_modul.h"
#include "shell/widgets/hauptfenster.h"

namespace {

// Every data file lives beside the program file; without write access
// nothing could be kept.
bool ordner_beschreibbar(const QString& ordner) {
  QTemporaryFile probe(ordner + QStringLiteral(".domivo-probe-XXXXXX"));
  return probe.open();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Domivo"));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  files::setWriteErrorHandler([](const QString& text) { messages::error(text); });

  const QString ordner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  if (!ordner_beschreibbar(ordner)) {
    messages::error(QStringLiteral("In den Programmordner\n%1\nkann nicht geschrieben werden.\n\n"
                                   "Domivo speichert alle Daten in seinem Programmordner. Bitte kopieren Sie "
                                   "das Programm in einen eigenen Ordner und starten Sie es dort.")
                        .arg(ordner));
    return 1;
  }

  Shell_Initialisierung_anmelden();
  Datenhaltung_Initialisieren();
  TForm1 hauptfenster;
  hauptfenster.showMaximized();
  return app.exec();
}
