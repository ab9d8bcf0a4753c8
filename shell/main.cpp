/*
 * Starts Qt, runs the set-up step and returns Hauptprogramm's result as exit code.
 */
#include <QApplication>

#include "platform/widgets/probelauf.h"
#include "shell/widgets/hauptprogramm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Probelauf_einrichten();
  return Hauptprogramm(app, QCoreApplication::applicationDirPath());
}
