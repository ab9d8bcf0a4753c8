#include "platform/core/text_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"

namespace textfile {

std::optional<QStringList> readLines(const QString& path) {
  QFile f;
  if (!files::openRead(f, path).ok()) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  QStringList lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    const bool last = end < 0;
    if (last) end = bytes.size();
    qsizetype stop = end;
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.append(cp1252::decode(bytes.constData() + start, int(stop - start)));
    start = end + 1;
  }
  return lines;
}

bool writeLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += cp1252::encode(line) + "\r\n";
  QSaveFile out(path);
  if (!files::openRewrite(out)) return false;
  int e = 0;
  if (!files::writeAll(out, bytes, &e)) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}

}  // namespace textfile
