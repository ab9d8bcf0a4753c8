#pragma once
// Windows-1252, the code page of every text in the data files.
#include <QByteArray>
#include <QString>

namespace cp1252 {

// The character a byte stands for. The five bytes Windows-1252 leaves
// undefined map to the control characters of the same number, so that
// they survive a read and write.
char16_t toUnicode(unsigned char byte);

// The byte for a character, or '?' when Windows-1252 cannot hold it.
unsigned char fromUnicode(char32_t codePoint);

QString decode(const char* data, int length);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), int(bytes.size())); }

// One byte per character; a character outside the code page becomes "?".
QByteArray encode(QStringView text);

// Number of characters (code points) of a text, as it would be stored.
int storedLength(QStringView text);

}  // namespace cp1252
