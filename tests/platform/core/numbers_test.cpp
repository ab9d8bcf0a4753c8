/*
 * Checks how values become German text, how such text is read back, and how cells get their sort
 * keys and ranks. Writing is compared with fixed texts and with a slow expansion built digit by
 * digit. Reading runs through tables that pair a text with the value expected, where an empty
 * optional means the text must be refused. Both directions meet where an amount written by formatM
 * is read again by leading and numberKey, which have to agree. The tables for grouped and parse
 * run a second time under an English default locale, which is global state and must be set back.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/dates.h"

namespace {

// Ties go to the even neighbour on both sides of zero: 1.5 and 2.5 both give 2, -2.5 gives -2. The
// values 2.4999 and 2.5001 show that the rule applies to exact ties only.
TEST(Numbers, RoundHalfEvenTakesTheEvenNeighbour) {
  const struct {
    double value;
    qint64 rounded;
  } cases[] = {
      {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3},
  };
  for (const auto& c : cases) EXPECT_EQ(numbers::roundHalfEven(c.value), c.rounded) << c.value;

  // half follows the same rule: 5 / 2 = 2.5 goes down to 2, 7 / 2 = 3.5 goes up to 4, and 8 / 2
  // needs no rounding.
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

// Long lists format their amounts on a quicker road than the exact decimal
// expansion; it must give the same digits for every value, ties, values a
// hair off a tie and amounts too large for it included.
TEST(Numbers, GroupedGivesTheDigitsOfTheExactExpansion) {
  // The slow reference: it takes Qt's fixed-point digits of the absolute value, groups the whole
  // part itself and puts the sign back last. It shares no step with grouped, so a mistake there
  // cannot hide in both.
  const auto exact = [](double value, int decimals) -> QString {
    const QString digits = QString::number(std::fabs(value), 'f', decimals);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? digits : digits.left(point);
    QString out;
    for (qsizetype i = 0; i < whole.size(); ++i) {
      // A point goes in wherever a multiple of three digits is still to come. "1234567" gets one
      // before index 1 (six left) and one before index 4 (three left), giving "1.234.567"; i > 0
      // keeps "123" from starting with a point.
      if (i > 0 && (whole.size() - i) % 3 == 0) out += QLatin1Char('.');
      out += whole[i];
    }
    if (point >= 0) out += QLatin1Char(',') + digits.mid(point + 1);
    // The sign depends on the rounded digits, not on the value: -0.001 at two places has become
    // "0.00", so the minus is dropped, while at three places it stays.
    const bool zero = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0' || c == u'.'; });
    return (value < 0 && !zero ? QStringLiteral("-") : QString()) + out;
  };
  // Chosen edges: 0.125 is an exact tie in binary, whereas 2.675 is stored slightly below its tie
  // and rounds down to 2,67 at two places. 5e-324 and 1e300 lie at the far ends of the double
  // range.
  std::vector<double> values = {0.125,     0.375,  2.675,  1.005,  1.015, 0.045,     1e15, 4e15, 123456789012.345,
                                0.0049999, -0.005, -0.125, 5e-324, 1e300, 99999.995, 0.5,  2.5,  1234.5};
  // A fixed start value makes the sequence the same on each run, so a failing value can be
  // reproduced.
  quint64 state = 12345;
  const auto next = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, so converting the
    // result loses nothing.
    return state >> 11;
  };
  for (int i = 0; i < 50000; ++i) {
    // The remainder lies between 0 and 2,000,000,000; less 1,000,000,000 and divided by 100 it
    // gives amounts from -10,000,000.00 to 10,000,000.00 in steps of a cent.
    const double cents = double(qint64(next() % 2000000001ULL) - 1000000000) / 100.0;
    values.push_back(cents);
    values.push_back(cents + 0.005);                        // about a tie at two places
    values.push_back(std::nextafter(cents + 0.005, 1e20));  // a hair off it
    // 53 random bits divided by 2 to the 40th give values from 0 to just under 8192 with long
    // binary fractions, unlike the cent amounts above.
    values.push_back(double(next()) / double(1ULL << 40));
  }
  // ASSERT ends the test at the first difference; with over a million comparisons, EXPECT could
  // flood the output.
  for (const double v : values)
    for (const int d : {0, 1, 2, 3, 4, 6}) ASSERT_EQ(numbers::grouped(v, d), exact(v, d)) << v << " " << d;
}

// A positive width pads on the left, a negative one on the right. For formatM the width includes
// the blank and the unit: "7,00 €" has six characters, so width 8 adds two blanks.
TEST(Numbers, FormatNAndFormatMPadToTheWidthButNeverCut) {
  EXPECT_EQ(numbers::formatN(1234.5, 10, 2).toStdString(), "  1.234,50");
  EXPECT_EQ(numbers::formatN(1234.5, -10, 2).toStdString(), "1.234,50  ");
  EXPECT_EQ(numbers::formatN(1234567.5, 5, 2).toStdString(), "1.234.567,50");
  EXPECT_EQ(numbers::formatM(-1234.5, 0, 2, "€").toStdString(), "-1.234,50 €");
  EXPECT_EQ(numbers::formatM(7, 8, 2, "€").toStdString(), "  7,00 €");
  EXPECT_EQ(numbers::formatM(1234567.5, 4, 2, "€").toStdString(), "1.234.567,50 €");
  EXPECT_EQ(numbers::money(0.5, "EUR").toStdString(), "0,50 EUR");
}

// A text and the number read from it, none when it must not be read.
struct NumberCase {
  const char16_t* text;
  std::optional<double> value;
};

// Takes the reader as a function pointer, so one table can serve several readers. A failed ASSERT
// in here leaves only this helper, and the calling loop goes on with its next case.
void expectReads(std::optional<double> (*read)(QStringView), const NumberCase& c) {
  const QString text = QString::fromUtf16(c.text);
  SCOPED_TRACE('"' + text.toStdString() + '"');
  const std::optional<double> v = read(text);
  // Presence is compared first, because the values may be dereferenced only when both optionals
  // hold one.
  ASSERT_EQ(v.has_value(), c.value.has_value()) << (v ? *v : 0.0);
  if (v) {
    EXPECT_DOUBLE_EQ(*v, *c.value);
  }
}

// Points are accepted only where they part groups of three behind a first group of one to three
// digits. So "1.234" is 1234, while "1.23,4" has a short group, "1234.567" a first group that is
// too long and ".123" none at all.
const NumberCase kParseCases[] = {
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
  for (const NumberCase& c : kParseCases) expectReads(numbers::parse, c);
}

// Unlike parse, leading lets other text follow the number and a currency sign precede it. What
// belongs to the number must still be well formed: "12.03.2024" is refused as a whole and not read
// as 12.
const NumberCase kLeadingCases[] = {
    {u"    1.234,56 €", 1234.56},
    {u"-1.000,00€", -1000},
    {u"  -12,50 %", -12.5},
    {u"- 12", -12},  // a blank between minus and digits, as a width pads it
    {u"+5", 5},
    {u"€ 7,25", 7.25},
    {u"\t300,00 kWh", 300},
    {u"12.345.678,90 EUR", 12345678.9},
    {u"0,3570", 0.357},
    {u"-0,00 €", 0},
    {u",5", 0.5},
    {u"12,", 12},
    {u"1.000", 1000},
    {u"100%", 100},
    {u"1e5", 1},  // the number ends at the letter
    {u"123456789012345678901234567890123456789012345678901234567890", 1.2345678901234568e59},
    {u"", std::nullopt},
    {u"   ", std::nullopt},
    {u"€", std::nullopt},
    {u"Summen", std::nullopt},
    {u"Ø 0,35 €", std::nullopt},  // a sign that is no currency hides the number
    {u"--1", std::nullopt},
    {u"-", std::nullopt},
    {u"12.03.2024", std::nullopt},  // a date is no number
    {u"1234.56", std::nullopt},     // points group thousands only
    {u"1.23 €", std::nullopt},
    {u"1..000", std::nullopt},
    {u"1,2,3", std::nullopt},
    {u"1,2.5", std::nullopt},
};

// The sort key takes a quicker way to the same value; both must agree on
// every form a cell may hold.
TEST(Numbers, LeadingNumberAndItsSortKeyReadTheNumberAtTheStart) {
  for (const NumberCase& c : kLeadingCases) {
    expectReads(numbers::leading, c);
    expectReads(numbers::numberKey, c);
  }
}

TEST(Numbers, SortKeyIsExactlyTheLeadingNumberOfWrittenAmounts) {
  for (const double magnitude : {0.01, 1.0, 999.99, 1234.5, 1e6 + 0.07, 98765432.1, 1e15})
    for (const double value : {magnitude, -magnitude})
      for (const int decimals : {0, 2, 4}) {
        // Zero decimals round the amount, so 0.01 is written as "0 €". The key is therefore
        // compared with what leading reads from the text, not with the original value.
        const QString text = numbers::formatM(value, 16, decimals, QStringLiteral("€"));
        SCOPED_TRACE(text.toStdString());
        const std::optional<double> key = numbers::numberKey(text);
        ASSERT_TRUE(key.has_value());
        // Exact equality on purpose: expectReads tolerates a few units in the last place, but two
        // keys that differ even by that much would order equal amounts apart.
        EXPECT_EQ(*key, *numbers::leading(text));
      }
}

// Day 0 is 30.12.1899, which makes 01.01.1900 day 2. Blanks around the date and missing leading
// zeros are accepted; a two-digit year and days the calendar lacks, such as 29.02.2023, are not.
TEST(Numbers, DateKeyIsTheDayNumberOfValidDatesOnly) {
  const struct {
    const char* text;
    std::optional<double> key;
  } cases[] = {
      {"30.12.1899", 0},
      {"01.01.1900", 2},
      {"1.1.2024", double(dates::dayNumber(QDate(2024, 1, 1)))},
      {" 29.02.2024 ", double(dates::dayNumber(QDate(2024, 2, 29)))},
      {"31.02.2024", std::nullopt},
      {"29.02.2023", std::nullopt},
      {dates::kEmptyMask, std::nullopt},
      {"2024-01-01", std::nullopt},
      {"01.01.24", std::nullopt},
      {"", std::nullopt},
      {"12,50", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numbers::dateKey(QString::fromUtf8(c.text)), c.key);
  }
}

// Folding trims, lowers the case, strips accents and writes ß as ss. The ligature œ is only
// lowered and not split into two letters.
TEST(Numbers, TextKeyFoldsToTheGermanDictionaryOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"  Müllabfuhr ", "mullabfuhr"},
      {"STRAßE", "strasse"},
      {"Émile Zoë", "emile zoe"},
      {"ÄÖÜäöü", "aouaou"},
      {"Œuvre", "œuvre"},
      {"   ", ""},
  };
  for (const auto& [text, key] : cases) EXPECT_EQ(numbers::textKey(QString::fromUtf8(text)).toStdString(), key) << text;
}

struct RanksCase {
  const char* name;
  char kind;
  std::vector<const char*> cells;
  std::vector<int> ranks;
};

// A rank is the number of cells with a smaller key, so equal cells share one and the next rank
// skips ahead. In the money case the two unreadable cells take 0, -1,00 € takes 2 and both 5,00 €
// take 3.
TEST(Numbers, SortRanksPlaceEachCellByTheKeyOfItsKind) {
  const RanksCase cases[] = {
      {"money, unreadable cells first and sharing their rank",
       'C',
       {"  5,00 €", "", "-1,00 €", "offen", "5,00 €"},
       {3, 0, 2, 0, 3}},
      {"whole numbers by value", 'I', {"9", "10", "  100", "-5"}, {1, 2, 3, 0}},
      {"the same cells as text", ' ', {"9", "10", "  100", "-5"}, {3, 1, 2, 0}},
      {"an unknown kind sorts as text", '?', {"b", "A", "a"}, {2, 0, 0}},
      {"dates, the invalid ones first", 'D', {"01.02.2024", "31.12.2023", "31.02.2024", "1.2.2024"}, {2, 1, 0, 2}},
      {"case, umlauts and ß do not part texts", ' ', {"Straße", "Öl", "strasse", "ol", "Apfel"}, {3, 1, 3, 1, 0}},
      {"texts alike beyond their first twelve letters",
       ' ',
       {"Reparatur Heizung Keller", "Reparatur Heizung Dach", "Reparatur Heizung", "reparatur heizung dach"},
       {3, 1, 0, 1}},
      {"no cells", 'F', {}, {}},
  };
  for (const RanksCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<QString> cells;
    for (const char* text : c.cells) cells.push_back(QString::fromUtf8(text));
    // The callback hands out views into cells, so that vector must be complete before the call and
    // stay unchanged during it.
    EXPECT_EQ(numbers::sortRanks(c.kind, int(cells.size()), [&](int i) { return QStringView(cells[size_t(i)]); }),
              c.ranks);
  }
}

// The ranks compare the first letters packed into integers and only the rest
// as text: texts of about that length, and letters beyond Latin-1, must
// still sort as their keys compare.
TEST(Numbers, TextRanksFollowTheTextKeys) {
  const QStringList texts = {
      "abcdefghijkl",
      "abcdefghijk",
      "abcdefghijklm",
      "abcdefghijkla",
      "ABCDEFGHIJKL ",
      "abcdefghijkz",
      "abcdefghijka",
      "abcdefghijkl€",
      "Zürich",
      "zurich",
      "Ärger",
      "arger",
      "b",
      "",
      "  ",
      "abcd",
      "abcdé",
      "abcde",
      "Lœwe",
      "Lowe",
      "M",
      "Preis €",
      "Preis z",
  };
  std::vector<int> order(size_t(texts.size()));
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  const auto key = [&](int i) { return numbers::textKey(texts[i]); };
  // The expected order comes from comparing whole text keys, without any packing, which makes it
  // an independent reference for sortRanks.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  std::vector<int> expected(order.size());
  for (size_t place = 0; place < order.size(); ++place) {
    // Places are filled in sorted order, so the predecessor's rank is already known when a tie
    // copies it. "" and "  " both fold to an empty key and get 0; "abcd" comes next and gets 2.
    const bool tie = place > 0 && key(order[place - 1]) == key(order[place]);
    expected[size_t(order[place])] = tie ? expected[size_t(order[place - 1])] : int(place);
  }
  EXPECT_EQ(numbers::sortRanks(' ', int(texts.size()), [&](int i) { return QStringView(texts[i]); }), expected);
}

// Reports and inputs must not follow an English system.
TEST(Numbers, ResultsDoNotDependOnTheLocale) {
  // Keeps the current default locale for the last line. The checks in between use EXPECT, since a
  // failing ASSERT would return early and leave the English locale set for later tests.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  for (const GroupedCase& c : kGroupedCases)
    EXPECT_EQ(numbers::grouped(c.value, c.decimals).toStdString(), c.text) << c.value;
  for (const NumberCase& c : kParseCases)
    EXPECT_EQ(numbers::parse(QString::fromUtf16(c.text)).has_value(), c.value.has_value())
        << QString::fromUtf16(c.text).toStdString();
  QLocale::setDefault(before);
}

// %n groups thousands while %f does not: 1234.5 becomes "1.234,50" or "1234,50". A precision cuts
// text, as in %.3s, but a width never cuts. %% yields one percent sign, and a lone % at the end is
// kept.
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
