/*
 * Turns typed values into a record's raw bytes; numbers are split by shifts, lowest byte first, so
 * the layout is the same on a machine of either byte order.
 */
#include "platform/core/record.h"

#include "platform/core/cp1252.h"

QString readKurztext(const char* field, int maxLength) {
  return cp1252::decode(field + 1, kurztextLength(field, maxLength));
}

void Record::assign(const char* src, qsizetype length) {
  const qsizetype n = qMin<qsizetype>(length, bytes_.size());
  std::memcpy(bytes_.data(), src, size_t(n));
  std::memset(bytes_.data() + n, 0, size_t(bytes_.size() - n));
}

void Record::setText(TextField f, QStringView value) {
  QByteArray encoded = cp1252::encode(value);
  // The cut comes before the length byte is written, so that byte never counts more than the field
  // holds. A field longer than 255 would not fit it.
  if (encoded.size() > f.length) encoded.truncate(f.length);
  char* p = data() + f.offset;
  p[0] = char(quint8(encoded.size()));
  std::memcpy(p + 1, encoded.constData(), size_t(encoded.size()));
}

void Record::setInt32(Int32Field f, qint32 value) {
  const quint32 v = quint32(value);
  char* p = data() + f.offset;
  for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}

void Record::setNumber(DoubleField f, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  char* p = data() + f.offset;
  for (int i = 0; i < 8; ++i) p[i] = char((bits >> (8 * i)) & 0xFF);
}
