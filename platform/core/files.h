#pragma once
// Files and folders as the data folder needs them: names matched without
// regard to case (the data may come from a Windows installation), listings
// sorted by name, and one place where a failed write reaches the user.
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

// Write failures: every writer calls reportWriteError; the program installs
// a handler that shows the text, tests one that records it.
using WriteErrorHandler = std::function<void(const QString& message)>;
void setWriteErrorHandler(WriteErrorHandler handler);
void reportWriteError(const QString& path, QFileDevice::FileError error);

// A write in place that failed midway and could not be undone: the file
// now holds part of the new bytes, and the message says so.
QString partialWriteErrorMessage(const QString& path, QFileDevice::FileError error);
void reportPartialWriteError(const QString& path, QFileDevice::FileError error);

// A whole-file rewrite through QSaveFile: open, and commit so that the new
// file replaces the old one only when every byte reached it. Both report
// a failure.
bool openRewrite(QSaveFile& out);
bool commitRewrite(QSaveFile& out);

// The German message for a failed write of `path`.
QString writeErrorMessage(const QString& path, QFileDevice::FileError error);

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
