#pragma once
// SANE for tests without a scanner. libsane reads SANE_CONFIG_DIR once per
// process, so every test of a process shares one folder and rewrites its
// files, which libsane reads afresh at each use. The variable is put back
// when the object goes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class SaneKonfiguration {
 public:
  // `mit_test`: dll.conf names SANE's own `test` backend (sources "test:0"
  // and "test:1"); otherwise SANE knows no scanner.
  explicit SaneKonfiguration(bool mit_test) {
    if (qEnvironmentVariableIsSet("SANE_CONFIG_DIR")) alt_ = qgetenv("SANE_CONFIG_DIR");
    QFile::remove(QDir(ordner()).filePath(QStringLiteral("test.conf")));
    schreiben(QStringLiteral("dll.conf"), mit_test ? QByteArray("test\n") : QByteArray());
    qputenv("SANE_CONFIG_DIR", QFile::encodeName(ordner()));
  }
  ~SaneKonfiguration() {
    if (alt_)
      qputenv("SANE_CONFIG_DIR", *alt_);
    else
      qunsetenv("SANE_CONFIG_DIR");
  }
  SaneKonfiguration(const SaneKonfiguration&) = delete;
  SaneKonfiguration& operator=(const SaneKonfiguration&) = delete;

  static QString ordner() {
    static QTemporaryDir dir;
    return dir.path();
  }
  static bool schreiben(const QString& name, const QByteArray& text) {
    QFile datei(QDir(ordner()).filePath(name));
    return datei.open(QIODevice::WriteOnly | QIODevice::Truncate) && datei.write(text) == text.size();
  }

 private:
  std::optional<QByteArray> alt_;
};
