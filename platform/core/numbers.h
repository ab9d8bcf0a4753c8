#pragma once
// German numbers and money, whatever the system locale: "1.234,56" and
// "1.234,56 €", plus the Pascal-style format widths the reports use.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace numbers {

// Nearest integer, a half to the even neighbour.
qint64 roundHalfEven(double value);
// Half of a width, taken the same way (centring).
inline int half(int width) { return int(roundHalfEven(width / 2.0)); }

// "1.234,56": thousands points, decimal comma; never "-0,00".
QString grouped(double value, int decimals = 2);
// Pascal "%<width>.<decimals>n": grouped, right-aligned to width
// (a negative width aligns left).
QString formatN(double value, int width, int decimals = 2);
// Pascal "%<width>.<decimals>m": grouped, a blank and the currency text.
QString formatM(double value, int width, int decimals, const QString& currency);
// "1.234,56 €" with the given currency text.
inline QString money(double value, const QString& currency) { return formatM(value, 0, 2, currency); }

// Amount input: "1234,56", "1.234,56", "-12", "12,5"; blanks around are
// ignored. Thousands points must group three digits.
std::optional<double> parse(QStringView text);

// The leading German number of a table cell, as the windows write them:
// blanks and a currency sign in front and whatever follows the number
// (currency, unit, "%") left out, so "  1.234,56 €" is 1234.56 and
// "12,50 %" is 12.5. None when the text starts with no number or the number
// is no amount parse() accepts.
std::optional<double> leading(QStringView text);

// The sort keys of the tables' column kinds: ' ' text, 'I' whole number,
// 'F' number, 'C' money amount, 'D' date "dd.mm.yyyy".
//
// The key of the number kinds: the value of leading(), worked out many times
// quicker for the usual forms ("-1.234,56", "12", "0,5000").
std::optional<double> numberKey(QStringView text);
// The key of the date kind: the day number of the date; none when the text
// is no valid date.
std::optional<double> dateKey(QStringView text);
// The key of the text kind, the German dictionary order: blanks at the ends
// left out, no regard to case, umlauts and accented letters folded to their
// base letter, "ß" as "ss". Texts sort as their keys compare.
QString textKey(QStringView text);

// The ranks `count` cells of a column of `kind` sort by, text(i) the i-th:
// each cell's place in ascending order, cells of equal key sharing the
// place of the first of them. Number and date cells without a key come
// before all others; any kind not named above sorts as text.
std::vector<int> sortRanks(char kind, int count, const std::function<QStringView(int)>& text);

// Pascal Format for the directives d, s, f, n, m and %%, with "-", width
// and precision ("%5d", "%-25s", "%10.2n", "%8.2m").
QString format(QStringView pattern, const QVariantList& args, const QString& currency = QString());

}  // namespace numbers
