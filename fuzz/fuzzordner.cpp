/*
 * Keeps one scratch folder for the whole process and clears it for each input. The file functions
 * build their paths from ordner(), whose first call also sets up the process. Neuer_Lauf has to
 * come first in a run, since it also resets the data layer and the count that the write error
 * handler raises.
 */
#include "fuzz/fuzzordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/record.h"
#include "records/core/datenhaltung.h"

namespace fuzz {
namespace {

int schreibfehler = 0;

void meldungen_verwerfen(QtMsgType typ, const QMessageLogContext&, const QString&) {
  if (typ == QtFatalMsg) std::abort();
}

// Qt keeps references to argc and argv, so they must be static and live as long as the application
// object. The path ends in a slash, which lets callers append a bare file name.
const QString& ordner() {
  static int argc = 1;
  static char name[] = "domivo_fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/domivo-fuzz-XXXXXX"));
  static const QString pfad = []() -> QString {
    if (!dir.isValid()) std::abort();
    qInstallMessageHandler(meldungen_verwerfen);
    files::setWriteErrorHandler([](const QString&) { ++schreibfehler; });
    return QDir::cleanPath(dir.path()) + QLatin1Char('/');
  }();
  return pfad;
}

}  // namespace

void Neuer_Lauf() {
  const QString& pfad = ordner();
  QDir dir(pfad);
  for (const QFileInfo& eintrag :
       dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    // isDir() follows links, so a link to a folder is removed as a link and its target stays
    // untouched.
    if (eintrag.isDir() && !eintrag.isSymLink())
      QDir(eintrag.filePath()).removeRecursively();
    else
      QFile::remove(eintrag.filePath());
  }
  Datenhaltung_Zuruecksetzen();
  Datenordner = pfad;
  Jahrtext = QStringLiteral("2026");
  Datumtext = QStringLiteral("15.06.2026");
  schreibfehler = 0;
}

QString Datei_schreiben(const QString& name, const QByteArray& bytes) {
  const QString pfad = ordner() + name;
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) std::abort();
  return pfad;
}

QByteArray Datei_lesen(const QString& name) {
  QFile f(ordner() + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Unveraendert(const QString& name, const QByteArray& bytes) {
  if (Datei_lesen(name) != bytes) std::abort();
}

int Schreibfehler() { return schreibfehler; }

QDate Stichtag(const QByteArray& bytes, int satzgroesse, int offset, int laenge) {
  // Only whole records count: with a record size of 100, 250 bytes give records at 0 and 100, and
  // the last 50 bytes are skipped.
  for (qsizetype satz = 0; satz + satzgroesse <= bytes.size(); satz += satzgroesse) {
    const char* feld = bytes.constData() + satz + offset;
    // The first byte of the field holds the length, the text starts after it.
    if (const auto d = dates::parse(feld + 1, kurztextLength(feld, laenge))) return *d;
  }
  return QDate(2026, 6, 15);
}

void Verwenden(const QString& text) {
  static volatile qsizetype summe = 0;
  summe = summe + text.size();
}

}  // namespace fuzz
