/*
 * Reads and changes files that are nothing but records of one size, so each position is index
 * times record size. RecordScan offers the whole file as one piece of memory, RecordBlocks hands
 * it out in portions, and RecordFile does single reads and the changes. Insertions and removals
 * take a RecordScan of the old file, refuse to go on when it is unreadable, and copy its pieces
 * around the new records into a QSaveFile. Only append writes into the existing file.
 */
#include "platform/core/record_file.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/core/files.h"

RecordScan::RecordScan(const QString& path, int recordSize) : recordSize_(recordSize) {
  const files::ReadOpen open = files::openRead(file_, path);
  exists_ = open.exists;
  error_ = open.errnum;
  if (!open.ok()) return;
  opened_ = true;
  // Dividing and multiplying again drops a partial record at the end: of 250 bytes with records of
  // 100, 200 are mapped.
  const qint64 whole = file_.size() / recordSize_ * recordSize_;
  if (whole == 0) return;
  map_ = file_.map(0, whole);
  if (map_) {
    base_ = reinterpret_cast<const char*>(map_);
  } else {
    fallback_ = file_.read(whole);
    base_ = fallback_.constData();
  }
  // A read may deliver less than was asked for, so without a mapping the count follows the bytes
  // that arrived, not the file's size.
  count_ = (map_ ? whole : fallback_.size()) / recordSize_;
}

RecordScan::~RecordScan() {
  if (map_) file_.unmap(map_);
}

RecordBlocks::RecordBlocks(const QString& path, int recordSize, int recordsPerBlock)
    : recordSize_(recordSize), perBlock_(qMax(1, recordsPerBlock)) {
  const files::ReadOpen open = files::openRead(file_, path);
  exists_ = open.exists;
  if (!open.ok()) return;
  opened_ = true;
  count_ = file_.size() / recordSize_;
}

qint64 RecordBlocks::next(const char*& records) {
  // The last block may be smaller: 150 records in blocks of 64 come as 64, 64 and 22.
  const qint64 n = qMin(perBlock_, count_ - done_);
  if (n <= 0 || failed_) return 0;
  buffer_.resize(n * recordSize_);
  qint64 got = 0;
  // One read may bring only part of the block. Getting nothing before the block is full means the
  // file no longer holds what its size promised at opening, so that counts as a failure and not as
  // the end.
  while (got < buffer_.size()) {
    const qint64 r = file_.read(buffer_.data() + got, buffer_.size() - got);
    if (r <= 0) {
      failed_ = true;
      return 0;
    }
    got += r;
  }
  done_ += n;
  // The pointer leads into the buffer that the next call fills anew, so callers must be done with
  // these records, or have copied them, by then.
  records = buffer_.constData();
  return n;
}

bool RecordFile::exists() const { return files::entryExists(path_); }

qint64 RecordFile::count() const {
  // A folder has a size too, but no records.
  const QFileInfo info(path_);
  return info.isFile() ? info.size() / size_ : 0;
}

bool RecordFile::read(qint64 index, Record& rec) const {
  QFile f;
  if (index < 0 || !files::openRead(f, path_).ok() || !f.seek(index * size_)) return false;
  const QByteArray bytes = f.read(size_);
  // An index behind the end is caught here, because the read then brings too few bytes; `rec`
  // keeps its old content.
  if (bytes.size() != size_) return false;
  rec.assign(bytes);
  return true;
}

bool RecordFile::readFirst(Record& rec) const {
  QFile f;
  if (!files::openRead(f, path_).ok()) return false;
  const QByteArray bytes = f.read(size_);
  if (f.error() != QFileDevice::NoError) return false;
  rec.assign(bytes);
  return true;
}

QByteArray RecordFile::readAll() const {
  RecordScan scan(path_, size_);
  // Has to be a copy, since the scan's memory ends with this function.
  return QByteArray(scan.data(), scan.count() * size_);
}

namespace {

bool writeAll(QSaveFile& out, const char* p, qint64 n, int& errnum) {
  return files::writeAll(out, QByteArrayView(p, n), &errnum);
}

// A file that is there but cannot be read is never rewritten as if empty.
bool unreadable(const RecordScan& scan, const QString& path) {
  if (!scan.unreadable()) return false;
  files::reportWriteError(path, QFileDevice::ReadError, scan.error());
  return true;
}

}  // namespace

bool RecordFile::rewrite(QByteArrayView records) const {
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  const qint64 whole = records.size() / size_ * size_;
  int e = 0;
  if (!writeAll(out, records.data(), whole, e)) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}

bool RecordFile::append(QByteArrayView records) const {
  // Unbuffered, so that a failed write can be cut off again at once.
  QFile f;
  if (!files::openModify(f, path_, true)) return false;
  // Writing starts behind the last whole record and so covers leftover bytes: with records of 100,
  // a file of 250 bytes goes on at 200.
  const qint64 end = f.size() / size_ * size_;
  const qint64 n = records.size() / size_ * size_;
  int e = 0;
  if (!f.seek(end) || !files::writeAll(f, QByteArrayView(records.data(), n), &e)) {
    // Fetched before the resize below, which can change the file's error state.
    const QFileDevice::FileError err = f.error();
    // A partly written record is no record.
    f.resize(end);
    files::reportWriteError(path_, err == QFileDevice::NoError ? QFileDevice::WriteError : err, e);
    return false;
  }
  files::WriteNotifier::instance().announce(path_);
  return true;
}

bool RecordFile::insert(qint64 index, QByteArrayView records) const {
  RecordScan scan(path_, size_);
  if (unreadable(scan, path_)) return false;
  const qint64 n = scan.count();
  // At or behind the end no record has to move, so appending is enough; a missing file is created
  // by a rewrite instead.
  if (index >= n) return scan.exists() ? append(records) : rewrite(records);
  if (index < 0) index = 0;
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  int e = 0;
  const bool ok = writeAll(out, scan.data(), index * size_, e) &&
                  writeAll(out, records.data(), records.size() / size_ * size_, e) &&
                  writeAll(out, scan.record(index), (n - index) * size_, e);
  if (!ok) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}

bool RecordFile::removeAndInsert(qint64 removeIndex, qint64 insertIndex, QByteArrayView records) const {
  RecordScan scan(path_, size_);
  if (unreadable(scan, path_)) return false;
  const qint64 n = scan.count();
  const qint64 neu = records.size() / size_;
  // A removal index behind the end means no removal. If there is nothing to insert either, the
  // call succeeds without touching the file.
  if (removeIndex >= n) removeIndex = -1;
  if (removeIndex < 0 && neu == 0) return true;
  // The pieces of the new file: what lies before the insert place and what
  // lies behind it, each without the removed record.
  const qint64 rest = removeIndex >= 0 ? n - 1 : n;
  // For a removal alone the split lies at the end, so the first copy does all the work; otherwise
  // the insert place is held within 0 and `rest`.
  const qint64 at = neu == 0 ? rest : qBound<qint64>(0, insertIndex, rest);
  int e = 0;
  // Of five records, with 2 removed and an insert at 3, the first call (0 to 3) spans the gap and
  // copies 0, 1 and 3; after the new records the second call (3 to 4) copies 4.
  auto kopieren = [&](QSaveFile& out, qint64 von, qint64 bis) {  // indices in the file without the removed record
    if (removeIndex < 0 || bis <= removeIndex)
      return writeAll(out, scan.record(0) + von * size_, (bis - von) * size_, e);
    // From the gap on, an index is one lower than in the old file, hence the + 1.
    if (von >= removeIndex) return writeAll(out, scan.record(0) + (von + 1) * size_, (bis - von) * size_, e);
    return writeAll(out, scan.record(0) + von * size_, (removeIndex - von) * size_, e) &&
           writeAll(out, scan.record(removeIndex + 1), (bis - removeIndex) * size_, e);
  };
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  const bool ok = kopieren(out, 0, at) && writeAll(out, records.data(), neu * size_, e) && kopieren(out, at, rest);
  if (!ok) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}

bool RecordFile::replaceFirst(const Record& rec) const {
  QByteArray content;
  {
    QFile f;
    const files::ReadOpen open = files::openRead(f, path_);
    if (open.unreadable()) {
      files::reportWriteError(path_, QFileDevice::ReadError, open.errnum);
      return false;
    }
    if (open.ok()) {
      content = f.readAll();
      if (f.error() != QFileDevice::NoError) {
        files::reportWriteError(path_, QFileDevice::ReadError);
        return false;
      }
    }
  }
  // The copy below needs room for a full record, also when the file was missing or short. It
  // overwrites all of that first record, and `rec` must hold at least `size_` bytes.
  if (content.size() < size_) content.resize(size_);
  std::memcpy(content.data(), rec.data(), size_t(size_));
  QSaveFile out(path_);
  if (!files::openRewrite(out)) return false;
  int e = 0;
  if (!writeAll(out, content.constData(), content.size(), e)) return files::failRewrite(out, e);
  return files::commitRewrite(out);
}
