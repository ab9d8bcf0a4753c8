#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

TEST(Numbers, RoundHalfEvenTakesTheEvenNeighbour) {
  const struct {
    double value;
    qint64 rounded;
  } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers::roundHalfEven(c.value), c.rounded) << c.value;

  EXPECT_EQ(numbers::half(5), 2);
  EXPECT_EQ(numbers::half(7), 4);
  EXPECT_EQ(numbers::half(8), 4);
}

struct GroupedCase {
  double value;
  int decimals;
  const char* text;
};

const GroupedCase kGroupedCases[] = {
    {1234.56, 2, "1.234,56"},
    {-1234.5, 2, "-1.234,50"},
    {1234567.891, 2, "1.234.567,89"},
    {-0.001, 2, "0,00"},  // never "-0,00"
    {-0.0, 2, "0,00"},
    {0, 2, "0,00"},
    {999.99, 2, "999,99"},
    {1000, 2, "1.000,00"},
    {-100000, 2, "-100.000,00"},
    {1234.4, 0, "1.234"},
    {7, 3, "7,000"},
};

TEST(Numbers, GroupedWritesThousandsPointsAndDecimalComma) {
  for (const GroupedCase& c : kGroupedCases)
    EXPECT_EQ(numbers::grouped(c.value, c.decimals).toStdString(), c.text) << c.value;
}

TEST(Numbers, FormatNAndFormatMPadToTheWidthButNeverCut) {
  EXPECT_EQ(numbers::formatN(1234.5, 10, 2).toStdString(), "  1.234,50");
  EXPECT_EQ(numbers::formatN(1234.5, -10, 2).toStdString(), "1.234,50  ");
  EXPECT_EQ(numbers::formatN(1234567.5, 5, 2).toStdString(), "1.234.567,50");
  EXPECT_EQ(numbers::formatM(-1234.5, 0, 2, "€").toStdString(), "-1.234,50 €");
  EXPECT_EQ(numbers::formatM(7, 8, 2, "€").toStdString(), "  7,00 €");
  EXPECT_EQ(numbers::formatM(1234567.5, 4, 2, "€").toStdString(), "1.234.567,50 €");
  EXPECT_EQ(numbers::money(0.5, "EUR").toStdString(), "0,50 EUR");
}

struct ParseCase {
  const char16_t* text;
  std::optional<double> value;
};

const ParseCase kParseCases[] = {
    {u"1234,56", 1234.56},
    {u"1.234,56", 1234.56},
    {u"1.234.567,89", 1234567.89},
    {u"1.234", 1234},
    {u"-12", -12},
    {u"12,5", 12.5},
    {u" 7 ", 7},
    {u",5", 0.5},
    {u"0", 0},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
    {u"-", std::nullopt},
    {u"12.50", std::nullopt},  // a point is no decimal separator
    {u"1.23,4", std::nullopt},
    {u"1234.567", std::nullopt},
    {u".123", std::nullopt},
    {u"1,2,3", std::nullopt},
    {u"abc", std::nullopt},
    {u"12a", std::nullopt},
    {u"1e5", std::nullopt},
    {u"--1", std::nullopt},
};

TEST(Numbers, ParseAcceptsGermanAmountsOnly) {
  for (const ParseCase& c : kParseCases) {
    const QString text = QString::fromUtf16(c.text);
    SCOPED_TRACE('"' + text.toStdString() + '"');
    const std::optional<double> v = numbers::parse(text);
    ASSERT_EQ(v.has_value(), c.value.has_value()) << (v ? *v : 0.0);
    if (v) {
      EXPECT_DOUBLE_EQ(*v, *c.value);
    }
  }
}

// Reports and inputs must not follow an English system.
TEST(Numbers, ResultsDoNotDependOnTheLocale) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const GroupedCase& c : kGroupedCases)
    EXPECT_EQ(numbers::grouped(c.value, c.decimals).toStdString(), c.text) << c.value;
  for (const ParseCase& c : kParseCases)
    EXPECT_EQ(numbers::parse(QString::fromUtf16(c.text)).has_value(), c.value.has_value())
        << QString::fromUtf16(c.text).toStdString();
  QLocale::setDefault(before);
}

TEST(Numbers, FormatFillsPascalDirectives) {
  EXPECT_EQ(numbers::format(u"%5d|%-6s|%10.2n|%8.2m", {42, "ab", 1234.5, 7.0}, "€").toStdString(),
            "   42|ab    |  1.234,50|  7,00 €");
  EXPECT_EQ(numbers::format(u"100%% von %d", {3}).toStdString(), "100% von 3");
  EXPECT_EQ(numbers::format(u"%.1f|%-4d|%.3s", {-2.26, 7, "abcdef"}).toStdString(), "-2,3|7   |abc");
  EXPECT_EQ(numbers::format(u"%3d", {12345}).toStdString(), "12345");
  EXPECT_EQ(numbers::format(u"%.2f|%.2f", {-0.001, 1234.5}).toStdString(), "0,00|1234,50");
  EXPECT_EQ(numbers::format(u"100%", {}).toStdString(), "100%");
}

}  // namespace
