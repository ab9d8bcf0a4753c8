#pragma once
// What every benchmark program needs: a clock, one data folder for the
// run, and the plain file operations the routines are measured against.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>

using Uhr = std::chrono::steady_clock;

inline double sekundenSeit(Uhr::time_point start) { return std::chrono::duration<double>(Uhr::now() - start).count(); }

// One data folder for the whole run, removed at exit.
inline QTemporaryDir& ordner() {
  static QTemporaryDir dir;
  return dir;
}

// Writes the file anew (flushed, not synced).
inline bool schreiben(const QString& datei, const QByteArray& inhalt) {
  QFile f(datei);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool ok = f.write(inhalt) == inhalt.size() && f.flush();
  f.close();
  return ok && f.error() == QFileDevice::NoError;
}

// The plain read: the whole file into memory once.
inline bool ganzLesen(const QString& datei) {
  QFile f(datei);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray inhalt = f.readAll();
  benchmark::DoNotOptimize(inhalt.constData());
  return inhalt.size() == f.size();
}

// Notes the first paint of a table's cells.
class Malzeichen : public QObject {
 public:
  bool gemalt = false;
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint) gemalt = true;
    return QObject::eventFilter(object, event);
  }
};

// Runs the event loop until `tabelle` painted its cells (at most 10 s);
// `neu` asks for a fresh paint first.
inline void bisGemalt(QAbstractScrollArea& tabelle, Malzeichen& zeichen, bool neu = true) {
  if (neu) {
    zeichen.gemalt = false;
    tabelle.viewport()->update();
  }
  QElapsedTimer guard;
  guard.start();
  while (!zeichen.gemalt && guard.elapsed() < 10'000) QCoreApplication::processEvents();
}
