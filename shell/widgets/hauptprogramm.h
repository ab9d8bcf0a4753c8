#pragma once
class QApplication;

// The program's start in its fixed order: module initialisation, main
// window, splash, dialogs, style, options with the no-house question,
// login, first showing and the main loop. Returns the exit code.
// Without `hauptschleife` it returns once the main window is shown (the
// start-up benchmark).
int Hauptprogramm(QApplication& app, bool hauptschleife = true);
