/*
 * Reads a file whole or up to a bound, cuts the bytes at line feeds and decodes each line by
 * itself; writing joins the encoded lines in memory first, so the file is replaced in one go.
 */
#include "platform/core/text_file.h"

#include <QFile>
#include <QSaveFile>

#include "platform/core/cp1252.h"
#include "platform/core/files.h"

namespace textfile {

namespace {

// "a", CR LF, CR LF, "b" gives "a", an empty line and "b". A line end at the very end adds no
// further line, and an empty file gives an empty list.
QStringList splitLines(const QByteArray& bytes) {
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

}  // namespace

std::optional<QStringList> readLines(const QString& path) {
  QFile f;
  if (!files::openRead(f, path).ok()) return std::nullopt;
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  return splitLines(bytes);
}

std::optional<QStringList> readLines(const QString& path, qint64 maxBytes) {
  QFile f;
  if (!files::openRead(f, path).ok()) return std::nullopt;
  // With a bound of 10, "abcd", CR LF, "efghij" is cut behind its line feed at index 5 and gives
  // "abcd" alone. A bound of 0 is treated apart because lastIndexOf takes -1 as the last byte.
  const qint64 grenze = qMax<qint64>(maxBytes, 0);
  // One byte more tells whether the file goes on behind the bound.
  QByteArray bytes = f.read(grenze + 1);
  if (f.error() != QFileDevice::NoError) return std::nullopt;
  // A line cut by the bound is no line of the file.
  if (bytes.size() > grenze) bytes.truncate(grenze == 0 ? 0 : bytes.lastIndexOf('\n', grenze - 1) + 1);
  return splitLines(bytes);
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
