#pragma once
// Programs the program starts (the updater, the watcher's change program).
#include <QString>

// The German text for a failed start, by the error number Windows gave
// such a start; "" for a number without text.
QString Startfehlertext(int fehler);

// Starts `pfad` without waiting, in `arbeitsordner`, only when it is an
// executable file. 0 when it started, 2 when there is no such file, 11 when
// it is not executable or would not start.
int Programm_starten(const QString& pfad, const QString& arbeitsordner);
