#include "platform/core/record_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/core/files.h"

RecordScan::RecordScan(const QString& path, int recordSize) : recordSize_(recordSize), file_(path) {
  exists_ = QFileInfo::exists(path);
  if (!exists_ || !file_.open(QIODevice::ReadOnly)) return;
  opened_ = true;
  const qint64 whole = file_.size() / recordSize_ * recordSize_;
  if (whole == 0) return;
  map_ = file_.map(0, whole);
  if (map_) {
    base_ = reinterpret_cast<const char*>(map_);
  } else {
    fallback_ = file_.read(whole);
    base_ = fallback_.constData();
  }
  count_ = (map_ ? whole : fallback_.size()) / recordSize_;
}

RecordScan::~RecordScan() {
  if (map_) file_.unmap(map_);
}

RecordBlocks::RecordBlocks(const QString& path, int recordSize, int recordsPerBlock)
    : recordSize_(recordSize), perBlock_(qMax(1, recordsPerBlock)), file_(path) {
  exists_ = QFileInfo::exists(path);
  if (!exists_ || !file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return;
  opened_ = true;
  count_ = file_.size() / recordSize_;
}

qint64 RecordBlocks::next(const char*& records) {
  const qint64 n = qMin(perBlock_, count_ - done_);
  if (n <= 0 || failed_) return 0;
  buffer_.resize(n * recordSize_);
  qint64 got = 0;
  while (got < buffer_.size()) {
    const qint64 r = file_.read(buffer_.data() + got, buffer_.size() - got);
    if (r <= 0) {
      failed_ = true;
      return 0;
    }
    got += r;
  }
  done_ += n;
  records = buffer_.constData();
  return n;
}

bool RecordFile::exists() const { return QFileInfo::exists(path_); }

qint64 RecordFile::count() const {
  const QFileInfo info(path_);
  return info.exists() ? info.size() / size_ : 0;
}

bool RecordFile::read(qint64 index, Record& rec) const {
  QFile f(path_);
  if (index < 0 || !f.open(QIODevice::ReadOnly) || !f.seek(index * size_)) return false;
  const QByteArray bytes = f.read(size_);
  if (bytes.size() != size_) return false;
  rec.assign(bytes);
  return true;
}

bool RecordFile::readFirst(Record& rec) const {
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = f.read(size_);
  if (f.error() != QFileDevice::NoError) return false;
  rec.assign(bytes);
  return true;
}

QByteArray RecordFile::readAll() const {
  RecordScan scan(path_, size_);
  return QByteArray(scan.data(), scan.count() * size_);
}

namespace {

bool writeAll(QSaveFile& out, const char* p, qint64 n) {
  // Large chunks keep the copy at the speed of the file system.
  constexpr qint64 kChunk = qint64(8) << 20;
  while (n > 0) {
    const qint64 w = out.write(p, qMin(n, kChunk));
    if (w <= 0) return false;
    p += w;
    n -= w;
  }
  return true;
}

bool failWrite(QSaveFile& out) {
  const QFileDevice::FileError err = out.error() == QFileDevice::NoError ? QFileDevice::WriteError : out.error();
  out.cancelWriting();
  files::reportWriteError(out.fileName(), err);
  return false;
}

}  // namespace

bool RecordFile::rewrite(QByteArrayView records) const {
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  const qint64 whole = records.size() / size_ * size_;
  if (!writeAll(out, records.data(), whole)) return failWrite(out);
  return files::commitRewrite(out);
}

bool RecordFile::append(QByteArrayView records) const {
  // Unbuffered, so that a failed write can be cut off again at once.
  QFile f(path_);
  if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
    files::reportWriteError(path_, f.error());
    return false;
  }
  const qint64 end = f.size() / size_ * size_;
  const qint64 n = records.size() / size_ * size_;
  if (!f.seek(end) || f.write(records.data(), n) != n) {
    const QFileDevice::FileError err = f.error();
    // A partly written record is no record.
    f.resize(end);
    files::reportWriteError(path_, err == QFileDevice::NoError ? QFileDevice::WriteError : err);
    return false;
  }
  files::WriteNotifier::instance().announce(path_);
  return true;
}

bool RecordFile::insert(qint64 index, QByteArrayView records) const {
  RecordScan scan(path_, size_);
  if (scan.unreadable()) {
    files::reportWriteError(path_, QFileDevice::ReadError);
    return false;
  }
  const qint64 n = scan.count();
  if (index >= n) return scan.exists() ? append(records) : rewrite(records);
  if (index < 0) index = 0;
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  const bool ok = writeAll(out, scan.data(), index * size_) &&
                  writeAll(out, records.data(), records.size() / size_ * size_) &&
                  writeAll(out, scan.record(index), (n - index) * size_);
  if (!ok) return failWrite(out);
  return files::commitRewrite(out);
}

bool RecordFile::removeAndInsert(qint64 removeIndex, qint64 insertIndex, QByteArrayView records) const {
  RecordScan scan(path_, size_);
  if (scan.unreadable()) {
    files::reportWriteError(path_, QFileDevice::ReadError);
    return false;
  }
  const qint64 n = scan.count();
  const qint64 neu = records.size() / size_;
  if (removeIndex >= n) removeIndex = -1;
  if (removeIndex < 0 && neu == 0) return true;
  // The pieces of the new file: what lies before the insert place and what
  // lies behind it, each without the removed record.
  const qint64 rest = removeIndex >= 0 ? n - 1 : n;
  const qint64 at = neu == 0 ? rest : qBound<qint64>(0, insertIndex, rest);
  auto kopieren = [&](QSaveFile& out, qint64 von, qint64 bis) {  // indices in the file without the removed record
    if (removeIndex < 0 || bis <= removeIndex) return writeAll(out, scan.record(0) + von * size_, (bis - von) * size_);
    if (von >= removeIndex) return writeAll(out, scan.record(0) + (von + 1) * size_, (bis - von) * size_);
    return writeAll(out, scan.record(0) + von * size_, (removeIndex - von) * size_) &&
           writeAll(out, scan.record(removeIndex + 1), (bis - removeIndex) * size_);
  };
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  const bool ok = kopieren(out, 0, at) && writeAll(out, records.data(), neu * size_) && kopieren(out, at, rest);
  if (!ok) return failWrite(out);
  return files::commitRewrite(out);
}

bool RecordFile::replaceFirst(const Record& rec) const {
  QByteArray content;
  {
    QFile f(path_);
    if (f.exists()) {
      if (!f.open(QIODevice::ReadOnly)) {
        files::reportWriteError(path_, QFileDevice::ReadError);
        return false;
      }
      content = f.readAll();
    }
  }
  if (content.size() < size_) content.resize(size_);
  std::memcpy(content.data(), rec.data(), size_t(size_));
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  if (!writeAll(out, content.constData(), content.size())) return failWrite(out);
  return files::commitRewrite(out);
}
