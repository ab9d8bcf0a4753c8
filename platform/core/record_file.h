#pragma once
// A file of fixed-size records without header. The record count is the file
// size divided by the record size; bytes behind the last whole record are no
// record and are never read. Every rewrite goes through a new file that
// replaces the old one only when it is complete, so a failed write leaves the
// old file whole; failures are reported through files::reportWriteError.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>

#include "platform/core/record.h"

// Read-only view of all whole records of a file, mapped when possible.
class RecordScan {
 public:
  RecordScan(const QString& path, int recordSize);
  ~RecordScan();
  RecordScan(const RecordScan&) = delete;
  RecordScan& operator=(const RecordScan&) = delete;

  // The file is there (readable or not).
  bool exists() const { return exists_; }
  // The file is there but could not be read: callers must not take it for empty.
  bool unreadable() const { return exists_ && !opened_; }
  // Why it could not be read: errno or a refusal of the file layer.
  int error() const { return error_; }
  qint64 count() const { return count_; }
  const char* record(qint64 index) const { return base_ + index * recordSize_; }
  const char* data() const { return base_; }
  int recordSize() const { return recordSize_; }

 private:
  int recordSize_;
  bool exists_ = false;
  bool opened_ = false;
  int error_ = 0;
  qint64 count_ = 0;
  const char* base_ = nullptr;
  QFile file_;
  uchar* map_ = nullptr;
  QByteArray fallback_;
};

// All whole records of a file read block by block into a buffer of its
// own, for scans that run on several threads at once: files mapped and
// unmapped by many threads make them wait on one another.
class RecordBlocks {
 public:
  RecordBlocks(const QString& path, int recordSize, int recordsPerBlock = 64);
  RecordBlocks(const RecordBlocks&) = delete;
  RecordBlocks& operator=(const RecordBlocks&) = delete;

  bool exists() const { return exists_; }
  // The file is there but could not be read, or a read failed on the way:
  // callers must not take what they saw for the whole file.
  bool unreadable() const { return exists_ && (!opened_ || failed_); }
  qint64 count() const { return count_; }
  // The next whole records, `records` pointing at the first; 0 at the end
  // and after a failed read.
  qint64 next(const char*& records);

 private:
  int recordSize_;
  qint64 perBlock_;
  bool exists_ = false;
  bool opened_ = false;
  bool failed_ = false;
  qint64 count_ = 0;
  qint64 done_ = 0;
  QFile file_;
  QByteArray buffer_;
};

class RecordFile {
 public:
  RecordFile(QString path, int recordSize) : path_(std::move(path)), size_(recordSize) {}

  const QString& path() const { return path_; }
  int recordSize() const { return size_; }
  bool exists() const;
  qint64 count() const;

  // Record `index` into `rec`; false when it does not exist whole.
  bool read(qint64 index, Record& rec) const;
  // The first record of a settings file. A file shorter than one record
  // gives its bytes and zeros behind them. False when missing or unreadable.
  bool readFirst(Record& rec) const;
  // All whole records; an empty array when missing.
  QByteArray readAll() const;

  // Atomic: the file afterwards holds exactly `records` (whole records).
  bool rewrite(QByteArrayView records) const;
  bool create() const { return rewrite({}); }
  // Writes records behind the last whole record, in place.
  bool append(QByteArrayView records) const;
  bool append(const Record& rec) const { return append(QByteArrayView(rec.bytes())); }
  // Atomic: `records` (whole records) go in at `index`, later records move
  // back behind them.
  bool insert(qint64 index, QByteArrayView records) const;
  bool insert(qint64 index, const Record& rec) const { return insert(index, QByteArrayView(rec.bytes())); }
  // Atomic, one rewrite: record `removeIndex` goes (none when negative) and
  // `records` go in at `insertIndex`, counted in the file without the
  // removed record (none when `records` is empty). Changing a record to a
  // new place in date order is one such call.
  bool removeAndInsert(qint64 removeIndex, qint64 insertIndex, QByteArrayView records = {}) const;
  bool remove(qint64 index) const { return removeAndInsert(index, -1); }
  // Atomic: replaces the first record and keeps everything behind it.
  bool replaceFirst(const Record& rec) const;

 private:
  QString path_;
  int size_;
};
