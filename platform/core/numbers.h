#pragma once
// German numbers and money, whatever the system locale: "1.234,56" and
// "1.234,56 €", plus the Pascal-style format widths the reports use.
#include <QString>
#include <QVariant>
#include <optional>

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

// Pascal Format for the directives d, s, f, n, m and %%, with "-", width
// and precision ("%5d", "%-25s", "%10.2n", "%8.2m").
QString format(QStringView pattern, const QVariantList& args, const QString& currency = QString());

}  // namespace numbers
