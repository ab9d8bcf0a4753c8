// Mahnwart's windows, a library of its own: the program scans without them
// and loads them, with the widget libraries and the display connection, only
// when something is due. The part keeps its own copy of the shared state; it
// gets the data folder and the items from the program.
#include <QApplication>

#include "platform/core/files.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/probelauf.h"
#include "records/core/datenhaltung.h"
#include "watcher/widgets/anzeigefenster.h"

extern "C" Q_DECL_EXPORT int Fenster_zeigen(int* argc, char** argv, const QString& datenordner, const QDate& heute,
                                            const QList<waechter::Faelliges>& eintraege, const QStringList& unlesbar) {
  QApplication app(*argc, argv);
  Probelauf_einrichten();
  // The settings dialog writes from here: its failures reach the user.
  files::setWriteErrorHandler([](const QString& text) { messages::error(text); });
  Datenordner = datenordner;
  waechter::opt_lesen();
  // The run shows the items before the message loop; when it says the run is
  // over, the loop is never entered (a quit before exec() would be lost).
  if (!waechter::Waechter_zeigen(heute, eintraege, unlesbar)) return 0;
  return app.exec();
}
