#include <QApplication>

#include "shell/widgets/hauptprogramm.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return Hauptprogramm(app, QCoreApplication::applicationDirPath());
}
