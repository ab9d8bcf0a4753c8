#include "platform/core/numbers.h"

#include <cmath>

namespace numbers {

qint64 roundHalfEven(double value) { return qint64(std::nearbyint(value)); }

QString grouped(double value, int decimals) {
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  bool zero = true;
  for (QChar c : digits)
    if (c != QLatin1Char('0') && c != QLatin1Char('.')) zero = false;
  const qsizetype point = digits.indexOf(QLatin1Char('.'));
  QString intPart = point < 0 ? digits : digits.left(point);
  QString out;
  out.reserve(digits.size() + digits.size() / 3 + 2);
  if (value < 0 && !zero) out += QLatin1Char('-');
  const qsizetype n = intPart.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
    out += intPart[i];
  }
  if (point >= 0) out += QLatin1Char(',') + digits.mid(point + 1);
  return out;
}

namespace {
QString pad(const QString& s, int width) {
  if (width < 0) return s.leftJustified(-width, QLatin1Char(' '));
  return s.rightJustified(width, QLatin1Char(' '));
}
}  // namespace

QString formatN(double value, int width, int decimals) { return pad(grouped(value, decimals), width); }

QString formatM(double value, int width, int decimals, const QString& currency) {
  return pad(grouped(value, decimals) + QLatin1Char(' ') + currency, width);
}

std::optional<double> parse(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
    negative = text.front() == QLatin1Char('-');
    text = text.mid(1).trimmed();
  }
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  QStringView intPart = comma < 0 ? text : text.left(comma);
  QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
  if (intPart.isEmpty() && fraction.isEmpty()) return std::nullopt;
  QString plain;
  if (intPart.contains(QLatin1Char('.'))) {
    const auto groups = intPart.split(QLatin1Char('.'));
    for (qsizetype g = 0; g < groups.size(); ++g) {
      const qsizetype len = groups[g].size();
      if ((g == 0 && (len < 1 || len > 3)) || (g > 0 && len != 3)) return std::nullopt;
    }
    plain = intPart.toString().remove(QLatin1Char('.'));
  } else {
    plain = intPart.toString();
  }
  for (QChar c : plain)
    if (!c.isDigit()) return std::nullopt;
  for (QChar c : fraction)
    if (!c.isDigit()) return std::nullopt;
  if (plain.isEmpty()) plain = QStringLiteral("0");
  bool ok = false;
  const QString zahl = plain + QLatin1Char('.') + fraction.toString() + QLatin1Char('0');
  const double v = zahl.toDouble(&ok);
  if (!ok) return std::nullopt;
  return negative ? -v : v;
}

QString format(QStringView pattern, const QVariantList& args, const QString& currency) {
  QString out;
  qsizetype next = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c != QLatin1Char('%')) {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('%')) {
      out += QLatin1Char('%');
      ++i;
      continue;
    }
    const qsizetype start = i;
    ++i;
    bool left = false;
    if (i < pattern.size() && pattern[i] == QLatin1Char('-')) {
      left = true;
      ++i;
    }
    int width = 0;
    while (i < pattern.size() && pattern[i].isDigit()) width = width * 10 + pattern[i++].digitValue();
    int precision = -1;
    if (i < pattern.size() && pattern[i] == QLatin1Char('.')) {
      ++i;
      precision = 0;
      while (i < pattern.size() && pattern[i].isDigit()) precision = precision * 10 + pattern[i++].digitValue();
    }
    if (i >= pattern.size()) {
      out += pattern.mid(start);
      break;
    }
    const QChar kind = pattern[i].toLower();
    const QVariant arg = next < args.size() ? args[next++] : QVariant();
    QString piece;
    switch (kind.unicode()) {
      case 'd': {
        piece = QString::number(qAbs(arg.toLongLong()));
        if (precision > 0) piece = piece.rightJustified(precision, QLatin1Char('0'));
        if (arg.toLongLong() < 0) piece.prepend(QLatin1Char('-'));
        break;
      }
      case 's':
        piece = arg.toString();
        if (precision >= 0) piece.truncate(precision);
        break;
      case 'f': piece = grouped(arg.toDouble(), precision < 0 ? 2 : precision).remove(QLatin1Char('.')); break;
      case 'n': piece = grouped(arg.toDouble(), precision < 0 ? 2 : precision); break;
      case 'm': piece = grouped(arg.toDouble(), precision < 0 ? 2 : precision) + QLatin1Char(' ') + currency; break;
      default: piece = arg.toString(); break;
    }
    out += pad(piece, left ? -width : width);
  }
  return out;
}

}  // namespace numbers
