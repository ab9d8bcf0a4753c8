#pragma once
class QApplication;

// The program's start in its fixed order: module initialisation, main
// window, splash, dialogs, style, options with the no-house question,
// login, first showing and the main loop. Returns the exit code.
// `ordner` is the data folder, the folder of the program file. Without
// `hauptschleife` it returns once the main window is shown (tests and the
// start-up benchmark).
#include <QString>
int Hauptprogramm(QApplication& app, const QString& ordner, bool hauptschleife = true);
