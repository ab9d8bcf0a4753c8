#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

namespace {

// Any byte read from a data file must be written back unchanged, or a plain
// read-change-write would damage texts the program does not understand.
TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));

  const QString text = cp1252::decode(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(cp1252::storedLength(text), 256);
  EXPECT_EQ(cp1252::encode(text), all);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(quint8(cp1252::encode(text.mid(b, 1))[0]), b) << "byte " << b;
}

struct Mapping {
  const char16_t* text;
  quint8 byte;
};

TEST(Cp1252, CharactersOfGermanTextsHaveTheirWindowsBytes) {
  const Mapping cases[] = {
      {u"€", 0x80}, {u"„", 0x84}, {u"“", 0x93}, {u"–", 0x96}, {u"Ÿ", 0x9F}, {u"ä", 0xE4}, {u"ö", 0xF6},
      {u"ü", 0xFC}, {u"ß", 0xDF}, {u"Ä", 0xC4}, {u"Ö", 0xD6}, {u"Ü", 0xDC}, {u"A", 0x41},
  };
  for (const Mapping& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(cp1252::encode(text), QByteArray(1, char(c.byte)));
    EXPECT_EQ(cp1252::decode(QByteArray(1, char(c.byte))), text);
  }
}

TEST(Cp1252, CharacterOutsideTheCodePageBecomesOneQuestionMark) {
  const char16_t* const cases[] = {
      u"ł", u"→",
      u"😀",       // one code point, two UTF-16 units
      u"\xD83D",  // a lone high surrogate
  };
  for (const char16_t* c : cases) {
    const QString inner = QStringView(c).toString();  // units as they are, unchecked
    SCOPED_TRACE(inner.toStdString());
    const QString text = u"a" + inner + u"b";
    EXPECT_EQ(cp1252::encode(text), QByteArray("a?b"));
    EXPECT_EQ(cp1252::storedLength(text), 3);
  }
}

}  // namespace
