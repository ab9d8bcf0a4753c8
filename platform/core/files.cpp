#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace files {
namespace {

WriteErrorHandler& handler() {
  static WriteErrorHandler h;
  return h;
}

FaultInjector& injector() {
  static FaultInjector f;
  return f;
}

int fault(const QString& path, Access access) { return injector() ? injector()(path, access) : 0; }

// Why an open for writing failed when Qt does not say: QSaveFile reports a
// read-only file as a write error, which read like a full disk.
int openFailure(const QString& path, int saved) {
  const QByteArray name = QFile::encodeName(path);
  if (entryExists(path) && ::access(name.constData(), W_OK) != 0) return errno;
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  if (::access(folder.constData(), W_OK | X_OK) != 0) return errno;
  return saved;
}

// Adopts an open descriptor into `file`, keeping the path as its name.
int adopt(QFile& file, const QString& path, int fd, QIODevice::OpenMode mode) {
  struct stat st {};
  const int e = ::fstat(fd, &st) != 0 ? errno : (S_ISREG(st.st_mode) ? 0 : kNotRegularFile);
  if (e != 0) {
    ::close(fd);
    return e;
  }
  file.setFileName(path);
  if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return EIO;
  }
  return 0;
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

void setFaultInjector(FaultInjector f) { injector() = std::move(f); }

bool entryExists(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

ReadOpen openRead(QFile& file, const QString& path) {
  ReadOpen r;
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) {
    r.errnum = errno;
    r.exists = errno != ENOENT && errno != ENOTDIR;
    return r;
  }
  r.exists = true;
  if ((r.errnum = fault(path, Access::Read)) != 0) return r;
  // Decided before opening: opening a device may do something of its own.
  if (::stat(name.constData(), &st) != 0) {
    r.errnum = errno;
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.errnum = kNotRegularFile;
    return r;
  }
  // Non-blocking, and checked again on the descriptor: the name may have
  // been swapped for a pipe in between.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  r.errnum = fd < 0 ? errno : adopt(file, path, fd, QIODevice::ReadOnly);
  return r;
}

int writeTarget(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (S_ISLNK(st.st_mode)) return kSymbolicLink;
  if (!S_ISREG(st.st_mode)) return kNotRegularFile;
  return 0;
}

bool openModify(QFile& file, const QString& path, bool create) {
  const bool there = entryExists(path);
  int e = there ? writeTarget(path) : (create ? 0 : ENOENT);
  if (e == 0) e = fault(path, there ? Access::Modify : Access::Create);
  if (e == 0) {
    // O_NOFOLLOW: a link put in place since the check is refused too.
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0666);
    if (fd < 0)
      e = errno == ELOOP ? kSymbolicLink : errno;
    else
      e = adopt(file, path, fd, QIODevice::ReadWrite | QIODevice::Unbuffered);
  }
  if (e == 0) return true;
  reportWriteError(path, QFileDevice::OpenError, e);
  return false;
}

bool writeAll(QFileDevice& out, QByteArrayView bytes, int* errnum) {
  // Large chunks keep the copy at the speed of the file system.
  constexpr qint64 kChunk = qint64(8) << 20;
  const char* p = bytes.data();
  qint64 n = bytes.size();
  if (const int f = fault(out.fileName(), Access::Write)) {
    out.write(p, n / 2);
    if (errnum) *errnum = f;
    return false;
  }
  while (n > 0) {
    errno = 0;
    const qint64 w = out.write(p, qMin(n, kChunk));
    if (w <= 0) {
      if (errnum) *errnum = errno;
      return false;
    }
    p += w;
    n -= w;
  }
  return true;
}

QString failureReason(int errnum) {
  switch (errnum) {
    case kNotRegularFile:
      return QStringLiteral(
          "Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.");
    case kSymbolicLink:
      return QStringLiteral("Sie ist eine symbolische Verknüpfung; durch eine Verknüpfung wird nicht geschrieben.");
    case EACCES:
    case EPERM:
      return QStringLiteral("Der Zugriff wurde verweigert (fehlende Berechtigung für die Datei oder ihren Ordner).");
    case EROFS: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("Der Datenträger ist voll.");
    case EFBIG: return QStringLiteral("Die Datei würde größer, als das System für eine Datei erlaubt.");
    case ENOENT: return QStringLiteral("Die Datei oder ihr Ordner ist nicht vorhanden.");
    case EIO: return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang.");
    case EISDIR: return failureReason(kNotRegularFile);
    default: return {};
  }
}

QString readErrorMessage(const QString& path, int errnum) {
  const QString reason = failureReason(errnum);
  return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QFileInfo(path).fileName()) +
         (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason);
}

namespace {

// What went wrong, from Qt's error class; a known cause from the system
// replaces the guess, and a failed read keeps saying what failed.
QString writeErrorReason(QFileDevice::FileError error, int errnum) {
  const QString cause = failureReason(errnum);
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
  if (!cause.isEmpty()) reason = error == QFileDevice::ReadError ? reason + QLatin1Char('\n') + cause : cause;
  return reason;
}

void report(const QString& text) {
  if (handler())
    handler()(text);
  else
    QTextStream(stderr) << text << '\n';
}

}  // namespace

QString writeErrorMessage(const QString& path, QFileDevice::FileError error, int errnum) {
  return QStringLiteral(
             "Die Datei \"%1\" konnte nicht gespeichert werden.\n%2\nDer bisherige Inhalt der Datei ist unverändert.")
      .arg(QFileInfo(path).fileName(), writeErrorReason(error, errnum));
}

QString partialWriteErrorMessage(const QString& path, QFileDevice::FileError error, int errnum) {
  return QStringLiteral(
             "Die Datei \"%1\" konnte nicht vollständig gespeichert werden.\n%2\n"
             "Ein Teil der neuen Angaben steht bereits in der Datei, der Rest hat noch den bisherigen Inhalt.")
      .arg(QFileInfo(path).fileName(), writeErrorReason(error, errnum));
}

namespace {

// Opens a rewrite without reporting: 0, or errno / a refusal.
int startRewrite(QSaveFile& out) {
  const QString path = out.fileName();
  // QSaveFile writes a link's target; checked here, the name QSaveFile
  // resolves at open is the name itself.
  int e = writeTarget(path);
  if (e == 0 && entryExists(path)) e = fault(path, Access::Modify);
  if (e == 0) e = fault(path, Access::Create);
  if (e != 0) return e;
  errno = 0;
  if (out.open(QIODevice::WriteOnly)) return 0;
  return openFailure(path, errno);
}

}  // namespace

bool openRewrite(QSaveFile& out) {
  const int e = startRewrite(out);
  if (e == 0) return true;
  reportWriteError(out.fileName(), out.error() == QFileDevice::NoError ? QFileDevice::OpenError : out.error(), e);
  return false;
}

int copyFile(const QString& from, const QString& to) {
  QFile in;
  const ReadOpen open = openRead(in, from);
  if (!open.ok()) return open.errnum;
  QSaveFile out(to);
  if (const int e = startRewrite(out)) return e;
  constexpr qint64 kStueck = qint64(1) << 20;
  int e = 0;
  while (!in.atEnd()) {
    const QByteArray stueck = in.read(kStueck);
    if (in.error() != QFileDevice::NoError) {
      e = EIO;
      break;
    }
    if (!writeAll(out, stueck, &e)) {
      if (e == 0) e = EIO;
      break;
    }
  }
  if (e == 0) e = fault(to, Access::Write);
  if (e == 0) {
    // Qt's commit() may report success after its final flush failed.
    errno = 0;
    if (!out.flush() || out.error() != QFileDevice::NoError) e = errno != 0 ? errno : EIO;
  }
  if (e == 0) {
    errno = 0;
    if (out.commit()) {
      WriteNotifier::instance().announce(to);
      return 0;
    }
    return errno != 0 ? errno : EIO;
  }
  out.cancelWriting();
  return e;
}

int writeFresh(const QString& path, const std::function<bool(const QString& fresh)>& produce) {
  int e = writeTarget(path);
  if (e == 0 && entryExists(path)) e = fault(path, Access::Modify);
  if (e == 0) e = fault(path, Access::Create);
  if (e != 0) return e;
  const QFileInfo info(path);
  QTemporaryFile fresh(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("-XXXXXX"));
  errno = 0;
  if (!fresh.open()) return openFailure(path, errno);
  fresh.close();
  // The old file's permissions, or what a new file gets, not the temporary 0600.
  struct stat st {};
  mode_t modus;
  if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
    modus = st.st_mode & 07777;
  } else {
    const mode_t maske = ::umask(0);
    ::umask(maske);
    modus = 0666 & ~maske;
  }
  ::chmod(QFile::encodeName(fresh.fileName()).constData(), modus);
  if (!produce(fresh.fileName())) return EIO;
  if (const int f = fault(path, Access::Write)) return f;
  // rename() replaces the name itself, never a link's target.
  if (::rename(QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData()) != 0) return errno;
  fresh.setAutoRemove(false);
  WriteNotifier::instance().announce(path);
  return 0;
}

bool commitRewrite(QSaveFile& out) {
  const QString path = out.fileName();
  if (const int f = fault(path, Access::Write)) return failRewrite(out, f);
  // Qt's commit() can report success after the final flush failed, leaving
  // a cut file in place of the old one: flush first and check.
  errno = 0;
  if (!out.flush() || out.error() != QFileDevice::NoError) return failRewrite(out, errno);
  errno = 0;
  if (out.commit()) {
    WriteNotifier::instance().announce(path);
    return true;
  }
  const int e = errno;
  const QFileDevice::FileError err = out.error() == QFileDevice::NoError ? QFileDevice::RenameError : out.error();
  out.cancelWriting();
  reportWriteError(path, err, e);
  return false;
}

bool failRewrite(QSaveFile& out, int errnum) {
  const QFileDevice::FileError err = out.error() == QFileDevice::NoError ? QFileDevice::WriteError : out.error();
  out.cancelWriting();
  reportWriteError(out.fileName(), err, errnum);
  return false;
}

void reportWriteError(const QString& path, QFileDevice::FileError error, int errnum) {
  report(writeErrorMessage(path, error, errnum));
}

void reportPartialWriteError(const QString& path, QFileDevice::FileError error, int errnum) {
  report(partialWriteErrorMessage(path, error, errnum));
}

WriteNotifier& WriteNotifier::instance() {
  static WriteNotifier notifier;
  return notifier;
}

bool samePath(const QString& a, const QString& b) {
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

}  // namespace files
