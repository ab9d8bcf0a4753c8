#pragma once
// The data folder of a fuzz target. Each input meets its reader as a file
// in a folder of its own that holds nothing else, with every module of the
// data layer at its start values, as a program start would meet it.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

// Empties the folder, resets every module and makes the folder the data
// folder. The first call sets the process up: an application object, the
// folder, a write error handler that only counts, and Qt's messages dropped.
void Neuer_Lauf();

// Writes `bytes` as the file `name` of the folder and returns its path.
QString Datei_schreiben(const QString& name, const QByteArray& bytes);
inline QString Datei_schreiben(const QString& name, const uint8_t* data, size_t size) {
  return Datei_schreiben(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
}
// The bytes of the file `name` of the folder; empty when it cannot be read.
QByteArray Datei_lesen(const QString& name);

// Ends the run as a finding when the file `name` no longer holds `bytes`:
// a reader never changes or loses a byte of a file it only reads.
void Unveraendert(const QString& name, const QByteArray& bytes);

// Write errors reported since the last Neuer_Lauf.
int Schreibfehler();

// A day to scan for: the first stored date of the records of `bytes`
// (record size `satzgroesse`, the date a Kurztext of `laenge` at `offset`)
// that converts, so that the scan finds something due; else a fixed day.
QDate Stichtag(const QByteArray& bytes, int satzgroesse, int offset, int laenge);

// Keeps the optimiser from dropping a result nobody looks at.
void Verwenden(const QString& text);

}  // namespace fuzz
