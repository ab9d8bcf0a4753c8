/*
 * Converts between Windows-1252 bytes and Unicode text with one table for both directions.
 * Decoding maps each byte to one UTF-16 unit. Encoding and length counting share one walk over the
 * code points, so storedLength(text) equals the size of encode(text).
 */
#include "platform/core/cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

template <typename Fn>
void forEachCodePoint(QStringView text, Fn fn) {
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    // A surrogate pair counts as one character. A lone surrogate is passed on by itself and ends
    // up as "?" when encoded.
    if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
      fn(QChar::surrogateToUcs4(c, text[i + 1]));
      ++i;
    } else {
      fn(char32_t(c.unicode()));
    }
  }
}

}  // namespace

char16_t toUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

unsigned char fromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  // U+20AC is found at index 0 and gives 0x80; U+0080 is not in the table and gives "?".
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

QString decode(const char* data, int length) {
  QString out(length, Qt::Uninitialized);
  QChar* dst = out.data();
  for (int i = 0; i < length; ++i) dst[i] = QChar(toUnicode(static_cast<unsigned char>(data[i])));
  return out;
}

QByteArray encode(QStringView text) {
  QByteArray out;
  out.reserve(text.size());
  forEachCodePoint(text, [&](char32_t cp) { out.append(static_cast<char>(fromUnicode(cp))); });
  return out;
}

int storedLength(QStringView text) {
  int n = 0;
  forEachCodePoint(text, [&](char32_t) { ++n; });
  return n;
}

}  // namespace cp1252
