/*
 * Checks the text encoder and its decoder against known bit layouts, lengths, round trips and
 * incomplete input. Expected encodings are written as positions in Kodiertabelle and turned into
 * characters by symbole, so the cases do not depend on which characters the table holds. Both
 * directions return their result and also leave a shortened copy in the global Kodiertext, which
 * the fixture therefore clears before and after each test.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <vector>

#include "platform/core/cp1252.h"
#include "records/core/datenhaltung.h"
#include "records/core/kodierer.h"

namespace {

constexpr int F = Kodierfuellzeichen;

QString symbole(const std::vector<int>& werte) {
  QString out;
  for (int w : werte) out += QLatin1Char(Kodiertabelle[w]);
  return out;
}

class EncoderTest : public ::testing::Test {
 protected:
  void SetUp() override { Kodiertext.clear(); }
  void TearDown() override { Kodiertext.clear(); }
};

TEST_F(EncoderTest, TableHoldsSixtyFiveDistinctPrintableSymbols) {
  QSet<QChar> gesehen;
  for (int i = 0; i <= F; ++i) {
    const QChar c = QLatin1Char(Kodiertabelle[i]);
    SCOPED_TRACE(i);
    EXPECT_TRUE(c.isPrint());
    EXPECT_NE(c, QLatin1Char(' '));
    gesehen.insert(c);
  }
  // A symbol that occurred twice would collapse in the set, so with positions 0 to 64 a size of 65
  // means that no two are equal.
  EXPECT_EQ(gesehen.size(), 65);
}

// The bit layout of three bytes in four symbols, as the positions of the
// common Base64 encodings of the same bytes ("Man" is "TWFu" there).
TEST_F(EncoderTest, BitLayoutOfTheGroups) {
  // "Man" is 01001101 01100001 01101110, cut into six bits each: 19, 22, 5, 46. With "M" alone the
  // second symbol is filled up with zero bits, 01 0000 = 16, and two fill symbols complete the
  // group.
  const struct {
    const char* name;
    QString text;
    std::vector<int> werte;
  } faelle[] = {
      {"three", QStringLiteral("Man"), {19, 22, 5, 46}},
      {"two", QStringLiteral("Ma"), {19, 22, 4, F}},
      {"one", QStringLiteral("M"), {19, 16, F, F}},
      {"euro is its code page byte 0x80", QStringLiteral("€"), {32, 0, F, F}},
      {"highest byte", QString(3, QChar(0xFF)), {63, 63, 63, 63}},
      {"outside the code page is ?", QString(QChar(0x0100)), {15, 48, F, F}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString erwartet = symbole(f.werte);
    EXPECT_EQ(Text_kodieren(f.text), erwartet);
    EXPECT_EQ(Kodiertext, erwartet);
  }
}

// Length of the encoding, its fill symbols, what fits in Kodiertext (70),
// and the way back.
TEST_F(EncoderTest, LengthsFillAndRoundTrip) {
  // Each started group of three characters gives four symbols: 37 characters are 13 groups, so 52
  // symbols, and the single character in the last group leaves two fills.
  const struct {
    int laenge;
    int symbole;
    int fuellzeichen;
  } faelle[] = {{0, 0, 0},   {1, 4, 2},   {2, 4, 1},   {3, 4, 0},  {4, 8, 2},
                {36, 48, 0}, {37, 52, 2}, {51, 68, 0}, {52, 72, 2}};
  const QString vorrat = QStringLiteral("Passwort-äöüß€Ÿ 0123456789 Hausverwaltung Linde xyz Ende");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.laenge);
    const QString text = vorrat.left(f.laenge);
    // left() returns the whole text when it is too short, so this guards the supply, which has to
    // hold at least 52 characters.
    ASSERT_EQ(text.size(), f.laenge);
    const QString kodiert = Text_kodieren(text);
    EXPECT_EQ(kodiert.size(), f.symbole);
    EXPECT_EQ(kodiert.count(QLatin1Char(Kodiertabelle[F])), f.fuellzeichen);
    EXPECT_TRUE(kodiert.endsWith(QString(f.fuellzeichen, QLatin1Char(Kodiertabelle[F]))));
    EXPECT_EQ(Kodiertext, kodiert.left(70));
    // The returned text goes back in, not Kodiertext, which has lost two of the 72 symbols at
    // length 52.
    EXPECT_EQ(Text_dekodieren(kodiert), text);
  }
}

// Every byte value in each of the three places of a group comes back.
TEST_F(EncoderTest, EveryByteInEveryPlaceComesBack) {
  QByteArray alle;
  for (int b = 0; b < 256; ++b) alle.append(char(b));
  // The leading x characters shift byte b to place (b + vorn) % 3. The lengths 256, 257 and 258
  // also end in each of the three possible last groups.
  for (int vorn = 0; vorn < 3; ++vorn) {
    SCOPED_TRACE(vorn);
    const QString text = QString(vorn, QLatin1Char('x')) + cp1252::decode(alle);
    EXPECT_EQ(Text_dekodieren(Text_kodieren(text)), text);
  }
}

TEST_F(EncoderTest, DecodingEdgeCases) {
  const QString man = symbole({19, 22, 5, 46});
  // A lone symbol carries six bits, too few for a byte. Position 0 in place of 19 leaves 000000 01
  // of the first byte, hence the character 1 before "an".
  const struct {
    const char* name;
    QString kodiert;
    QString text;
  } faelle[] = {
      {"empty", QString(), QString()},
      {"one character emits nothing", symbole({19}), QString()},
      {"two characters make a group", symbole({19, 16}), QStringLiteral("M")},
      {"a fifth character is not decoded", man + symbole({19}), QStringLiteral("Man")},
      {"missing fill symbols count as fill", man + symbole({24, 16}), QStringLiteral("Mana")},
      {"a character outside the table counts as the first symbol", QLatin1Char('?') + man.mid(1),
       QChar(1) + QStringLiteral("an")},
      {"an umlaut is outside the table too", QStringLiteral("ä") + man.mid(1), QChar(1) + QStringLiteral("an")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Text_dekodieren(f.kodiert), f.text);
  }
}

// The result keeps its blanks; Kodiertext gets it trimmed and cut to 70.
TEST_F(EncoderTest, KodiertextOfTheDecodedText) {
  const struct {
    const char* name;
    QString text;
    QString kodiertext;
  } faelle[] = {
      {"blanks at both ends", QStringLiteral("  Geheim 1  "), QStringLiteral("Geheim 1")},
      {"only blanks", QStringLiteral("   "), QString()},
      {"longer than 70", QString(80, QLatin1Char('k')), QString(70, QLatin1Char('k'))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Text_dekodieren(Text_kodieren(f.text)), f.text);
    // Encoding writes Kodiertext too, but it runs first as the inner call, so the value seen here
    // is the decoder's.
    EXPECT_EQ(Kodiertext, f.kodiertext);
  }
}

}  // namespace
