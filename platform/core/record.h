#pragma once
// A fixed-size record as raw bytes, with typed access to fields at fixed
// offsets. Bytes that no field setter touches (reserved areas, alignment
// gaps, bytes behind a text's length) keep what was read, so a
// read-change-write leaves them as they were.
#include <QByteArray>
#include <QString>
#include <cstring>

// Kurztext of `length` characters: one length byte, then `length` bytes.
struct TextField {
  int offset;
  int length;
  constexpr int end() const { return offset + 1 + length; }
};
struct Int32Field {
  int offset;
  constexpr int end() const { return offset + 4; }
};
struct DoubleField {
  int offset;
  constexpr int end() const { return offset + 8; }
};

// Field access on raw memory, for scans over mapped files.
inline qint32 readInt32(const char* p) {
  quint32 v =
      quint32(quint8(p[0])) | quint32(quint8(p[1])) << 8 | quint32(quint8(p[2])) << 16 | quint32(quint8(p[3])) << 24;
  return qint32(v);
}
inline double readDouble(const char* p) {
  quint64 bits = 0;
  for (int i = 7; i >= 0; --i) bits = bits << 8 | quint8(p[i]);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
// Stored length of a Kurztext, clamped to the field: a damaged length byte
// never reads past the field.
inline int kurztextLength(const char* field, int maxLength) {
  const int n = quint8(field[0]);
  return n > maxLength ? maxLength : n;
}
QString readKurztext(const char* field, int maxLength);
inline QString readText(const char* record, TextField f) { return readKurztext(record + f.offset, f.length); }
inline qint32 readInt32(const char* record, Int32Field f) { return readInt32(record + f.offset); }
inline double readDouble(const char* record, DoubleField f) { return readDouble(record + f.offset); }

class Record {
 public:
  explicit Record(int size) : bytes_(size, '\0') {}

  int size() const { return int(bytes_.size()); }
  const QByteArray& bytes() const { return bytes_; }
  const char* data() const { return bytes_.constData(); }
  char* data() { return bytes_.data(); }

  // Takes the first size() bytes; a shorter source leaves the rest zero.
  void assign(const char* src, qsizetype length);
  void assign(const QByteArray& src) { assign(src.constData(), src.size()); }
  void clear() { bytes_.fill('\0'); }

  QString text(TextField f) const { return readText(data(), f); }
  // Cuts to the field's length; characters outside Windows-1252 become "?".
  void setText(TextField f, QStringView value);
  qint32 int32(Int32Field f) const { return readInt32(data(), f); }
  void setInt32(Int32Field f, qint32 value);
  double number(DoubleField f) const { return readDouble(data(), f); }
  void setNumber(DoubleField f, double value);

  bool operator==(const Record& o) const { return bytes_ == o.bytes_; }

 private:
  QByteArray bytes_;
};

template <int N>
class FixedRecord : public Record {
 public:
  static constexpr int Size = N;
  FixedRecord() : Record(N) {}
};
