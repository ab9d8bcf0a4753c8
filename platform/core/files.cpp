#include "platform/core/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace files {
namespace {

WriteErrorHandler& handler() {
  static WriteErrorHandler h;
  return h;
}

QStringList plainNames(const QString& folder) {
  QStringList names;
  QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
  while (it.hasNext()) names.append(it.nextFileInfo().fileName());
  return names;
}

// Sorted without regard to case, names equal so in their exact order. The
// folded keys are made once per name: a data folder of many houses holds
// thousands of files, and folding in every comparison cost more than the
// listing itself.
QStringList sortedNames(const QString& folder) {
  const QStringList names = plainNames(folder);
  std::vector<std::pair<QString, qsizetype>> keys;
  keys.reserve(size_t(names.size()));
  for (qsizetype i = 0; i < names.size(); ++i) keys.emplace_back(names[i].toCaseFolded(), i);
  std::sort(keys.begin(), keys.end(), [&names](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return names[a.second] < names[b.second];
  });
  QStringList out;
  out.reserve(names.size());
  for (const auto& k : keys) out.append(names[k.second]);
  return out;
}

}  // namespace

QString resolve(const QString& folder, const QString& name) {
  const QString exact = folder + name;
  if (QFileInfo::exists(exact)) return exact;
  // Of several spellings the first in sorted order, as listings give them.
  QString found;
  for (const QString& n : plainNames(folder))
    if (n.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || n < found)) found = n;
  return found.isEmpty() ? exact : folder + found;
}

bool existsAnyCase(const QString& folder, const QString& name) { return QFileInfo::exists(resolve(folder, name)); }

QStringList listBySuffix(const QString& folder, const QString& suffix) {
  QStringList out;
  for (const QString& n : sortedNames(folder))
    if (n.size() > suffix.size() && n.endsWith(suffix, Qt::CaseInsensitive)) out.append(n);
  return out;
}

bool isSafeName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  if (name.front() == QLatin1Char(' ') || name.back() == QLatin1Char(' ')) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return false;
  return true;
}

void setWriteErrorHandler(WriteErrorHandler h) { handler() = std::move(h); }

namespace {

QString writeErrorReason(QFileDevice::FileError error) {
  QString reason;
  switch (error) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError:
      reason = QStringLiteral("Die Datei kann nicht angelegt oder geöffnet werden (fehlende Schreibrechte?).");
      break;
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
      reason = QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?).");
      break;
    case QFileDevice::RenameError:
      reason = QStringLiteral("Die neue Datei konnte nicht an die Stelle der alten treten.");
      break;
    case QFileDevice::RemoveError:
      reason = QStringLiteral("Die vorhandene Datei dieses Namens konnte nicht gelöscht werden.");
      break;
    case QFileDevice::ReadError: reason = QStringLiteral("Die bisherige Datei konnte nicht gelesen werden."); break;
    default: reason = QStringLiteral("Unbekannter Dateifehler."); break;
  }
  return reason;
}

}  // namespace

QString writeErrorMessage(const QString& path, QFileDevice::FileError error) {
  const QString reason = writeErrorReason(error);
  return QStringLiteral(
             "Die Datei \"%1\" konnte nicht gespeichert werden.\n%2\nDer bisherige Inhalt der Datei ist unverändert.")
      .arg(QFileInfo(path).fileName(), reason);
}

bool openRewrite(QSaveFile& out) {
  if (out.open(QIODevice::WriteOnly)) return true;
  reportWriteError(out.fileName(), out.error());
  return false;
}

bool commitRewrite(QSaveFile& out) {
  // Qt's commit() can report success after the final flush failed, leaving
  // a cut file in place of the old one: flush first and check.
  if (out.flush() && out.error() == QFileDevice::NoError && out.commit()) {
    WriteNotifier::instance().announce(out.fileName());
    return true;
  }
  const QFileDevice::FileError err = out.error() == QFileDevice::NoError ? QFileDevice::RenameError : out.error();
  out.cancelWriting();
  reportWriteError(out.fileName(), err);
  return false;
}

QString partialWriteErrorMessage(const QString& path, QFileDevice::FileError error) {
  return QStringLiteral(
             "Die Datei \"%1\" konnte nicht vollständig gespeichert werden.\n%2\n"
             "Ein Teil der neuen Angaben steht bereits in der Datei, der Rest hat noch den bisherigen Inhalt.")
      .arg(QFileInfo(path).fileName(), writeErrorReason(error));
}

namespace {

void report(const QString& text) {
  if (handler())
    handler()(text);
  else
    QTextStream(stderr) << text << '\n';
}

}  // namespace

void reportWriteError(const QString& path, QFileDevice::FileError error) { report(writeErrorMessage(path, error)); }

void reportPartialWriteError(const QString& path, QFileDevice::FileError error) {
  report(partialWriteErrorMessage(path, error));
}

WriteNotifier& WriteNotifier::instance() {
  static WriteNotifier notifier;
  return notifier;
}

bool samePath(const QString& a, const QString& b) {
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

}  // namespace files
