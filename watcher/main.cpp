// Mahnwart: shows what falls due today, then ends or waits for the user.
#include <QApplication>
#include <QLocale>

#include "records/core/datenhaltung.h"
#include "watcher/widgets/anzeigefenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Datenordner = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  // The scan runs before the message loop; when it says the run is over,
  // the loop is never entered (a quit before exec() would be lost).
  if (!waechter::Waechter_starten(QDate::currentDate())) return 0;
  return app.exec();
}
