#pragma once
// German dates "dd.mm.yyyy", independent of the system locale: day and month
// of one or two digits, a four-digit year, separated by points.
#include <QDate>
#include <QString>
#include <optional>

namespace dates {

// The text of an empty date input: two blanks, point, two blanks, point, four blanks.
inline constexpr char kEmptyMask[] = "  .  .    ";

std::optional<QDate> parse(QStringView text);
// The same for a date as stored in a record (Windows-1252 bytes).
std::optional<QDate> parse(const char* bytes, int length);

// "dd.mm.yyyy".
QString format(const QDate& date);

// Day number counted from 30.12.1899 (day 0), the serial of the stored dates.
inline qint64 dayNumber(const QDate& date) { return date.toJulianDay() - 2415019; }
inline QDate fromDayNumber(qint64 day) { return QDate::fromJulianDay(day + 2415019); }

// German weekday name, "Montag" to "Sonntag".
QString weekdayName(const QDate& date);

}  // namespace dates
