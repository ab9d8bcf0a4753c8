/*
 * Checks date parsing, formatting, day numbers and weekday names. One table of inputs serves both
 * parse overloads, so text and stored bytes are held to the same rules.
 */
#include "platform/core/dates.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/core/cp1252.h"

namespace {

struct ParseCase {
  const char* text;
  int year, month, day;  // 0: refused
};

// Days and months may have one or two digits, the year needs exactly four, and the date must exist
// in the calendar.
const ParseCase kParseCases[] = {
    {"1.2.2024", 2024, 2, 1},
    {"01.02.2024", 2024, 2, 1},
    {"29.02.2024", 2024, 2, 29},
    {"31.12.1899", 1899, 12, 31},
    {"31.02.2024", 0, 0, 0},
    {"29.02.2023", 0, 0, 0},
    {"29.02.1900", 0, 0, 0},  // no leap year: divisible by 100
    {"32.01.2024", 0, 0, 0},
    {"00.01.2024", 0, 0, 0},
    {"1.13.2024", 0, 0, 0},
    {"01.01.24", 0, 0, 0},
    {"01.01.02024", 0, 0, 0},
    {"001.01.2024", 0, 0, 0},
    {"01.01.2024x", 0, 0, 0},
    {"01-01-2024", 0, 0, 0},
    {"1..2024", 0, 0, 0},
    {dates::kEmptyMask, 0, 0, 0},
    {"", 0, 0, 0},
};

TEST(Dates, ParseAcceptsOnlyRealDatesWithAFourDigitYear) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.text);
    const std::optional<QDate> d = dates::parse(QString::fromLatin1(c.text));
    if (c.year == 0) {
      // The streamed text is built only when the expectation fails, that is when d holds a date,
      // so the dereference never meets an empty optional.
      EXPECT_FALSE(d.has_value()) << d->toString(Qt::ISODate).toStdString();
    } else {
      ASSERT_TRUE(d.has_value());
      EXPECT_EQ(*d, QDate(c.year, c.month, c.day));
    }
  }
}

TEST(Dates, ParseOfStoredBytesAgreesWithParseOfText) {
  for (const ParseCase& c : kParseCases) {
    SCOPED_TRACE(c.text);
    const QByteArray bytes(c.text);
    EXPECT_EQ(dates::parse(bytes.constData(), int(bytes.size())), dates::parse(cp1252::decode(bytes)));
  }
  // A character that is no digit in text must be none as a byte either ("²").
  EXPECT_FALSE(dates::parse("01.01.202\xB2", 10).has_value());
  // Guards against a digit test by Unicode properties, which could let the superscript two
  // through.
  EXPECT_FALSE(dates::parse(u"01.01.202²").has_value());
}

TEST(Dates, FormatWritesTwoDigitDayAndMonth) {
  const struct {
    QDate date;
    const char* text;
  } cases[] = {
      {QDate(2024, 2, 1), "01.02.2024"},
      {QDate(2036, 11, 21), "21.11.2036"},
      {QDate(1899, 12, 30), "30.12.1899"},
  };
  // Parsing the formatted text must give the same date back.
  for (const auto& c : cases) {
    EXPECT_EQ(dates::format(c.date).toStdString(), c.text);
    EXPECT_EQ(dates::parse(dates::format(c.date)), c.date);
  }
}

// Day 0 is 30 December 1899, so 1 January 1900 is day 2, and earlier dates count below zero.
TEST(Dates, DayNumbersCountFrom30December1899) {
  const struct {
    QDate date;
    qint64 day;
  } cases[] = {
      {QDate(1899, 12, 30), 0},
      {QDate(1900, 1, 1), 2},
      {QDate(2036, 11, 21), 50000},
      {QDate(1899, 12, 29), -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(dates::dayNumber(c.date), c.day);
    EXPECT_EQ(dates::fromDayNumber(c.day), c.date);
  }
}

TEST(Dates, WeekdayNamesAreGermanWhateverTheLocale) {
  // The default locale is shared by the whole process, so it is put back at the end; the EXPECT
  // checks in between do not leave the test early.
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const char* const names[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
  const QDate monday(2024, 2, 5);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dates::weekdayName(monday.addDays(i)).toStdString(), names[i]);
  EXPECT_EQ(dates::format(monday).toStdString(), "05.02.2024");
  QLocale::setDefault(before);
}

}  // namespace
