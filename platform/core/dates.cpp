/*
 * Parses and formats German dates without the system locale. Both parse overloads hand parseWith a
 * function that returns the character at an index, so text and stored bytes follow the same rules
 * without a conversion. Bad input gives nullopt.
 */
#include "platform/core/dates.h"

namespace dates {
namespace {

template <typename CharAt>
std::optional<QDate> parseWith(int length, CharAt at) {
  int i = 0;
  while (i < length && at(i) == ' ') ++i;
  int end = length;
  while (end > i && at(end - 1) == ' ') --end;
  // Reads at most maxDigits digits from i onwards and leaves i behind them; -1 means too few. The
  // empty mask fails here, as a point follows the trimmed blanks.
  auto number = [&](int minDigits, int maxDigits) -> int {
    int v = 0, digits = 0;
    while (i < end && digits < maxDigits && at(i) >= '0' && at(i) <= '9') {
      v = v * 10 + (at(i) - '0');
      ++i;
      ++digits;
    }
    return digits >= minDigits ? v : -1;
  };
  const int day = number(1, 2);
  if (day < 0 || i >= end || at(i++) != '.') return std::nullopt;
  const int month = number(1, 2);
  if (month < 0 || i >= end || at(i++) != '.') return std::nullopt;
  const int start = i;
  const int year = number(4, 4);
  // "15.06.20261" fails because i stops after four digits, short of end; year 0000 fails on year <
  // 1.
  if (year < 0 || i != end || i - start != 4 || year < 1) return std::nullopt;
  if (!QDate::isValid(year, month, day)) return std::nullopt;
  return QDate(year, month, day);
}

}  // namespace

std::optional<QDate> parse(QStringView text) {
  return parseWith(int(text.size()), [&](int i) { return text[i].unicode(); });
}

std::optional<QDate> parse(const char* bytes, int length) {
  return parseWith(length, [&](int i) { return static_cast<unsigned char>(bytes[i]); });
}

QString format(const QDate& date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }

QString weekdayName(const QDate& date) {
  static const char16_t* const kNames[] = {u"Montag",  u"Dienstag", u"Mittwoch", u"Donnerstag",
                                           u"Freitag", u"Samstag",  u"Sonntag"};
  // dayOfWeek() is 1 for Monday but 0 for an invalid date, which would index before the table.
  return date.isValid() ? QString::fromUtf16(kNames[date.dayOfWeek() - 1]) : QString();
}

}  // namespace dates
