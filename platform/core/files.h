#pragma once
// Files and folders as the data folder needs them: names matched without
// regard to case (the data may come from a Windows installation), listings
// sorted by name, and one place where a failed write reaches the user.
#include <QByteArrayView>
#include <QFile>
#include <QFileDevice>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <functional>

namespace files {

// Path of the file `name` in `folder` (which ends in "/"): the file that
// exists under that name in any letter case, or folder + name when none does.
QString resolve(const QString& folder, const QString& name);
bool existsAnyCase(const QString& folder, const QString& name);

// Names of the plain files in `folder` whose name ends in `suffix`
// (compared without case), sorted case-insensitively.
QStringList listBySuffix(const QString& folder, const QString& suffix);

// A name typed by the user or read from data that may become part of a path:
// no "/", "\", control character, not "." or "..", no blank at either end.
bool isSafeName(const QString& name);

// The one way data files are opened. Only regular files are read or
// written; a pipe, device, socket or folder in place of a file is refused
// before it could block or be changed. Reading may follow a symbolic link
// to a regular file; writing never goes through a link (Qt's QSaveFile
// and QFile::open would write the link's target, wherever it lies).
//
// Failures carry the system's errno or one of these refusals of our own:
inline constexpr int kNotRegularFile = -1;  // a folder, pipe, device or socket
inline constexpr int kSymbolicLink = -2;    // a link where a file is to be written

// There is an entry of that name, even a link that leads nowhere.
bool entryExists(const QString& path);

struct ReadOpen {
  bool exists = false;  // an entry of that name is there
  int errnum = 0;       // 0 when open, else errno or a refusal above
  bool ok() const { return errnum == 0; }
  // There but not readable: never to be taken for an empty file.
  bool unreadable() const { return exists && errnum != 0; }
};
// Opens `path` for reading without blocking.
ReadOpen openRead(QFile& file, const QString& path);

// 0 when `path` may be written: missing, or a regular file that is no link.
int writeTarget(const QString& path);

// Opens `path` for writing in place (appends, patches of single fields):
// an existing regular file, or a new one when `create`. Reports a failure.
bool openModify(QFile& file, const QString& path, bool create);

// Writes all of `bytes` (in chunks); on failure false, with errno in
// `*errnum` when given. Does not report: the caller knows what to undo.
bool writeAll(QFileDevice& out, QByteArrayView bytes, int* errnum = nullptr);

// A write in place that failed midway and could not be undone: the file
// now holds part of the new bytes, and the message says so.
QString partialWriteErrorMessage(const QString& path, QFileDevice::FileError error, int errnum = 0);
void reportPartialWriteError(const QString& path, QFileDevice::FileError error, int errnum = 0);

// A whole-file rewrite through QSaveFile: open, and commit so that the new
// file replaces the old one only when every byte reached it. Both report
// a failure. A failed write is abandoned with failRewrite, which reports
// it (with errno when known) and returns false.
bool openRewrite(QSaveFile& out);
bool commitRewrite(QSaveFile& out);
bool failRewrite(QSaveFile& out, int errnum = 0);

// Copies the regular file `from` to `to` through a new file that takes
// the place of `to` only when complete (never through a link at `to`).
// 0, or errno / a refusal; nothing is reported.
int copyFile(const QString& from, const QString& to);

// For a writer that opens its file by name itself (the PDF printer):
// `produce` writes a fresh file beside `path`, named by its argument, which
// takes the place of `path` only when `produce` succeeded. 0, or errno / a
// refusal; nothing is reported.
int writeFresh(const QString& path, const std::function<bool(const QString& fresh)>& produce);

// Write failures: every writer calls reportWriteError; the program installs
// a handler that shows the text, tests one that records it. `errnum`
// (errno or a refusal above, 0 when unknown) says what happened.
using WriteErrorHandler = std::function<void(const QString& message)>;
void setWriteErrorHandler(WriteErrorHandler handler);
void reportWriteError(const QString& path, QFileDevice::FileError error, int errnum = 0);

// The German message for a failed write of `path`.
QString writeErrorMessage(const QString& path, QFileDevice::FileError error, int errnum = 0);
// What happened, in German, for an errno or a refusal above; empty when
// there is nothing more to say than the operation's own text.
QString failureReason(int errnum);
// The German message for a file that is there but cannot be read.
QString readErrorMessage(const QString& path, int errnum);

// Test seam: a fault the file layer acts as if the system had returned,
// as an errno value (0: none), asked before each step on `path`. Works
// where real permissions would not (tests running as root).
enum class Access {
  Read,    // opening for reading
  Create,  // a new file in the folder: a rewrite's new file, a file made anew
  Modify,  // opening an existing file to change or replace it
  Write,   // writing bytes: half of them are written, then the fault
};
using FaultInjector = std::function<int(const QString& path, Access access)>;
void setFaultInjector(FaultInjector injector);

// Every completed write of a whole file (rewrite or append) is announced
// here, so that a window showing record numbers of that file can refresh
// before they go stale.
class WriteNotifier : public QObject {
  Q_OBJECT
 public:
  static WriteNotifier& instance();
  void announce(const QString& path) { Q_EMIT written(path); }
 Q_SIGNALS:
  void written(const QString& path);
};

// True when both paths name the same file (compared as absolute, clean paths).
bool samePath(const QString& a, const QString& b);

}  // namespace files
