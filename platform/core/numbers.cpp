/*
 * Turns doubles into German number text and back, fills Pascal-style patterns and ranks table
 * cells for sorting. Writing builds on grouped(), which has a quick integer road and a slower one
 * through Qt's own digits, and on pad() for the width. Reading builds on the strict parse(); for
 * table cells leadingText() first cuts out the part that looks like a number. Sorting turns each
 * cell into a key, sorts compact items and gives back one integer rank per row. No state is kept
 * between calls.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "platform/core/dates.h"

namespace numbers {

// Relies on the default floating-point rounding mode, in which nearbyint takes 2.5 to 2 and 3.5 to
// 4.
qint64 roundHalfEven(double value) { return qint64(std::nearbyint(value)); }

namespace {

// |value| rounded to `decimals` places, as a whole number of the last place,
// when that rounding is plain: the value is not within a millionth of a unit
// of a tie (where the exact decimal expansion decides) and the whole number
// fits a double exactly. The quick road for the amounts of long lists.
std::optional<quint64> plainScaled(double value, int decimals) {
  static constexpr std::array<double, 5> kScale = {1, 10, 100, 1000, 10000};
  if (decimals < 0 || decimals >= int(kScale.size()) || !std::isfinite(value)) return std::nullopt;
  const double scaled = std::fabs(value) * kScale[size_t(decimals)];
  // The limit lies below 2^53, so the whole number is exact in a double. Written as a negated
  // comparison, it also turns away a product that overflowed to infinity.
  if (!(scaled < 4e15)) return std::nullopt;
  const double whole = std::nearbyint(scaled);
  // The exact remainder of the exact product, rounded once.
  const double rest = std::fma(std::fabs(value), kScale[size_t(decimals)], -whole);
  // 1.005 at two places gives a rest of about 0.49999999999999, too close to a half to trust the
  // rounded product, so the caller must use the slower road.
  if (!(std::fabs(rest) < 0.5 - 1e-6)) return std::nullopt;
  return quint64(whole);
}

}  // namespace

// Four places at most, and no value near a tie, take the quick road: 1234.5 at two places becomes
// 123450 and is written from the right as "1.234,50". Whatever plainScaled() declines is formatted
// by QString::number and regrouped below.
QString grouped(double value, int decimals) {
  if (const std::optional<quint64> scaled = plainScaled(value, decimals)) {
    // Digits right to left: decimals, the comma, groups of three with points.
    char16_t buffer[48];
    char16_t* const end = buffer + std::size(buffer);
    char16_t* p = end;
    quint64 rest = *scaled;
    // Runs once per decimal place even when `rest` is already 0, which supplies the leading zeros:
    // 0.05 is scaled to 5 and gives "05" behind the comma.
    for (int i = 0; i < decimals; ++i, rest /= 10) *--p = char16_t(u'0' + rest % 10);
    if (decimals > 0) *--p = u',';
    int inGroup = 0;
    // The body runs before the test, so a value below 1 still gets its "0" in front of the comma.
    do {
      if (inGroup == 3) {
        *--p = u'.';
        inGroup = 0;
      }
      *--p = char16_t(u'0' + rest % 10);
      rest /= 10;
      ++inGroup;
    } while (rest > 0);
    // The sign depends on the rounded number: -0.001 at two places is scaled to 0 and appears as
    // "0,00".
    if (value < 0 && *scaled != 0) *--p = u'-';
    return QString(reinterpret_cast<const QChar*>(p), end - p);
  }
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  // Looks at the rounded digits, not at `value`, so that a negative amount rounded to nothing
  // loses its minus here too.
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
    // A point goes where the count of digits still to come is a multiple of three: with seven
    // digits, before the second and the fifth, as in "1.234.567".
    if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
    out += intPart[i];
  }
  if (point >= 0) out += QLatin1Char(',') + digits.mid(point + 1);
  return out;
}

namespace {
// Pads only: text longer than the width is kept whole, and a width of 0 changes nothing.
QString pad(const QString& s, int width) {
  if (width < 0) return s.leftJustified(-width, QLatin1Char(' '));
  return s.rightJustified(width, QLatin1Char(' '));
}
}  // namespace

QString formatN(double value, int width, int decimals) { return pad(grouped(value, decimals), width); }

// The width covers the currency as well: 1234.5 with "€" takes ten characters, so a width of 12
// puts two blanks in front.
QString formatM(double value, int width, int decimals, const QString& currency) {
  return pad(grouped(value, decimals) + QLatin1Char(' ') + currency, width);
}

// Strict: the whole text must be a number. A point only ever groups thousands, so "1.234" is 1234,
// while "1.23" and "1234.567" are refused.
std::optional<double> parse(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == QLatin1Char('-') || text.front() == QLatin1Char('+'))) {
    negative = text.front() == QLatin1Char('-');
    // Trimming again allows blanks between sign and digits, as in "- 12".
    text = text.mid(1).trimmed();
  }
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  QStringView intPart = comma < 0 ? text : text.left(comma);
  QStringView fraction = comma < 0 ? QStringView() : text.mid(comma + 1);
  // Refuses an empty text, a lone sign and a lone comma; one side of the comma is enough, so ",5"
  // and "12," pass.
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
  // Only the first comma splits the text, so a second one ends up in the fraction and is refused
  // here.
  for (QChar c : fraction)
    if (!c.isDigit()) return std::nullopt;
  if (plain.isEmpty()) plain = QStringLiteral("0");
  bool ok = false;
  // The added zero keeps a digit behind the point when the fraction is empty: "12," becomes
  // "12.0", and "1.234,56" becomes "1234.560".
  const QString zahl = plain + QLatin1Char('.') + fraction.toString() + QLatin1Char('0');
  const double v = zahl.toDouble(&ok);
  if (!ok) return std::nullopt;
  return negative ? -v : v;
}

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The leading number of a cell as written; empty when the text starts with
// no number.
QStringView leadingText(QStringView text) {
  // The result is a view into `text`, sign included, and is valid only as long as the caller's
  // characters are.
  const qsizetype n = text.size();
  qsizetype i = 0;
  while (i < n && (text[i].isSpace() || text[i].category() == QChar::Symbol_Currency)) ++i;
  const qsizetype start = i;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    ++i;
    while (i < n && text[i] == QLatin1Char(' ')) ++i;
  }
  bool digit = false;
  // Takes digits, points and commas in any order and leaves the judgement to the reader of the
  // number: "12.03.2024" is taken whole, then refused by parse() because "03" is no group of
  // three.
  while (i < n && (isAsciiDigit(text[i]) || text[i] == QLatin1Char('.') || text[i] == QLatin1Char(','))) {
    digit = digit || isAsciiDigit(text[i]);
    ++i;
  }
  return digit ? text.mid(start, i - start) : QStringView();
}

}  // namespace

std::optional<double> leading(QStringView text) {
  const QStringView number = leadingText(text);
  if (number.isEmpty()) return std::nullopt;
  return parse(number);
}

// Sorting converts 100,000 cells: the usual forms are read here without the
// copies parse() makes; any other form is left to parse().
std::optional<double> numberKey(QStringView text) {
  const QStringView number = leadingText(text);
  if (number.isEmpty()) return std::nullopt;
  // Collects the number in the form from_chars reads, without grouping points and with "." for the
  // comma. A number too long for it goes to parse().
  std::array<char, 48> plain;
  size_t length = 0;
  qsizetype i = 0;
  const qsizetype n = number.size();
  // Only a minus directly before the digits is handled here; a plus or a blank after the sign ends
  // in the fallback to parse().
  if (number[0] == QLatin1Char('-')) {
    plain[length++] = '-';
    ++i;
  }
  // `group` counts the digits since the last point. It may grow freely while no point has been
  // seen, so "1234567" is still a usual form.
  int group = 0;
  int digits = 0;
  bool points = false;
  bool usual = true;
  for (; usual && i < n && number[i] != QLatin1Char(','); ++i) {
    if (isAsciiDigit(number[i])) {
      // Stops early enough to leave room for the decimal point, which is added below without a
      // check of its own.
      if (length + 2 >= plain.size())
        usual = false;
      else
        plain[length++] = char(number[i].unicode());
      ++group;
      ++digits;
    } else if (number[i] == QLatin1Char('.') && group >= 1 && group <= 3 && (!points || group == 3)) {
      points = true;
      group = 0;
    } else {
      usual = false;
    }
  }
  // The last group must be full once points were used. "1.23" therefore goes to parse(), which
  // refuses it, so both roads agree.
  usual = usual && digits > 0 && (!points || group == 3);
  if (usual && i < n) {
    plain[length++] = '.';
    for (++i; usual && i < n; ++i) {
      if (!isAsciiDigit(number[i]) || length + 1 >= plain.size())
        usual = false;
      else
        plain[length++] = char(number[i].unicode());
    }
  }
  if (!usual) return parse(number);
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + length, value);
  // A partly read or out-of-range number is not used; parse() decides.
  if (error != std::errc() || end != plain.data() + length) return parse(number);
  return value;
}

// Day numbers let dates share the numeric ranking of keyRanks().
std::optional<double> dateKey(QStringView text) {
  const auto date = dates::parse(text);
  if (!date) return std::nullopt;
  return double(dates::dayNumber(*date));
}

namespace {

// One character of a text key, handed to `push` as one or two code units.
template <typename Push>
void fold(QChar c, Push push) {
  const char16_t u = c.unicode();
  // ASCII is settled without the Unicode tables, which matters when a whole column is folded.
  if (u < 0x80) {
    push(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u);
    return;
  }
  if (u == 0x00df) {  // ß
    push(u's');
    push(u's');
    return;
  }
  QChar base = c;
  // Only canonical decompositions are followed: "Ä" splits into "A" and its dots and keeps the
  // "A", while "²" stays itself instead of turning into "2".
  if (c.decompositionTag() == QChar::Canonical) base = c.decomposition().front();
  push(base.toCaseFolded().unicode());
}

// Ranking works out one rank per row first (equal keys share a rank), by
// sorting compact items that carry their key with them; a sort by the ranks
// then compares two integers per step. Sorting rows by the keys themselves
// would jump through memory on every comparison.

struct KeyItem {
  double value;
  int row;
  // When false, `value` is a mere filler and is not compared.
  bool valid;
};

// Sorts `items` in place; their `row` values must be exactly 0 to size - 1, as they index the
// result. Keys 5, none, 3, 5 give the ranks 2, 0, 1, 2.
std::vector<int> keyRanks(std::vector<KeyItem>& items) {
  const auto before = [](const KeyItem& x, const KeyItem& y) {
    if (x.valid != y.valid) return !x.valid;  // what cannot be read comes first
    return x.valid && x.value < y.value;
  };
  std::sort(items.begin(), items.end(),
            [&](const KeyItem& x, const KeyItem& y) { return before(x, y) || (!before(y, x) && x.row < y.row); });
  std::vector<int> ranks(items.size());
  // Going in sorted order, an item equal to the one before copies that one's rank, which is
  // already written; otherwise its own position is the rank.
  for (size_t i = 0; i < items.size(); ++i)
    ranks[size_t(items[i].row)] = i > 0 && !before(items[i - 1], items[i]) ? ranks[size_t(items[i - 1].row)] : int(i);
  return ranks;
}

// The order of textKey(). An item holds the first twelve code units of its
// key; only longer equal beginnings look further, into the pool of all keys.
class TextRanks {
 public:
  explicit TextRanks(size_t rows) {
    items_.reserve(rows);
    pool_.reserve(rows * 16);
  }

  // The row is the number of earlier calls, so cells must be added in row order.
  void add(QStringView text) {
    text = text.trimmed();
    Item item;
    // An offset rather than a pointer, because the pool may move when it grows.
    item.offset = quint32(pool_.size());
    for (QChar c : text) fold(c, [this](char16_t u) { pool_.push_back(u); });
    item.length = quint32(pool_.size() - item.offset);
    item.row = int(items_.size());
    // Packs four code units into each integer, the first in the highest bits, so that comparing
    // integers compares text. Unused places are zero, which puts "ab" before "abc".
    for (quint32 i = 0; i < kInline; ++i)
      item.head[i / 4] = (item.head[i / 4] << 16) | (i < item.length ? pool_[item.offset + i] : char16_t(0));
    items_.push_back(item);
  }

  std::vector<int> ranks() {
    std::sort(items_.begin(), items_.end(), [this](const Item& x, const Item& y) {
      const int c = compare(x, y);
      return c < 0 || (c == 0 && x.row < y.row);
    });
    std::vector<int> ranks(items_.size());
    for (size_t i = 0; i < items_.size(); ++i)
      ranks[size_t(items_[i].row)] =
          i > 0 && compare(items_[i - 1], items_[i]) == 0 ? ranks[size_t(items_[i - 1].row)] : int(i);
    return ranks;
  }

 private:
  static constexpr quint32 kInline = 12;
  struct Item {
    quint64 head[3] = {0, 0, 0};
    quint32 offset = 0;
    quint32 length = 0;
    int row = 0;
  };

  // Must order items as their whole keys would; both the sort and the sharing of ranks rest on it.
  int compare(const Item& x, const Item& y) const {
    for (int i = 0; i < 3; ++i)
      if (x.head[i] != y.head[i]) return x.head[i] < y.head[i] ? -1 : 1;
    return tail(x).compare(tail(y));
  }
  std::u16string_view tail(const Item& item) const {
    // A key that fits into the head has an empty tail, so it comes before a longer key with the
    // same first twelve units.
    if (item.length <= kInline) return {};
    return std::u16string_view(pool_.data() + item.offset + kInline, item.length - kInline);
  }

  std::vector<Item> items_;
  std::vector<char16_t> pool_;
};

}  // namespace

// Uses the same trimming and fold() as TextRanks, which keeps both orders alike: "Straße" and
// "Strasse" both give "strasse".
QString textKey(QStringView text) {
  text = text.trimmed();
  QString key;
  key.reserve(text.size());
  for (QChar c : text) fold(c, [&key](char16_t u) { key.append(QChar(u)); });
  return key;
}

// Each text(i) is used up before the next call, so the callback may return a view into a buffer it
// reuses. A negative count gives an empty result.
std::vector<int> sortRanks(char kind, int count, const std::function<QStringView(int)>& text) {
  count = std::max(count, 0);
  const bool number = kind == 'I' || kind == 'F' || kind == 'C';
  if (!number && kind != 'D') {
    TextRanks texts{size_t(count)};
    for (int i = 0; i < count; ++i) texts.add(text(i));
    return texts.ranks();
  }
  std::vector<KeyItem> items(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const std::optional<double> key = number ? numberKey(text(i)) : dateKey(text(i));
    items[size_t(i)] = KeyItem{key.value_or(0), i, key.has_value()};
  }
  return keyRanks(items);
}

// Arguments are used in order, one per complete directive; "%%" takes none.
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
    // -1 means no precision was given, which differs from 0: "%s" keeps the whole text, "%.0s"
    // keeps nothing.
    int precision = -1;
    if (i < pattern.size() && pattern[i] == QLatin1Char('.')) {
      ++i;
      precision = 0;
      while (i < pattern.size() && pattern[i].isDigit()) precision = precision * 10 + pattern[i++].digitValue();
    }
    if (i >= pattern.size()) {
      // A pattern that ends inside a directive is copied as it stands, so the sign in "50 %"
      // survives.
      out += pattern.mid(start);
      break;
    }
    const QChar kind = pattern[i].toLower();
    // A directive without an argument gets an empty value: "%d" then shows "0", "%n" shows "0,00"
    // and "%s" nothing.
    const QVariant arg = next < args.size() ? args[next++] : QVariant();
    QString piece;
    switch (kind.unicode()) {
      case 'd': {
        // The sign is set aside until the zeros are in place, so -42 with "%.5d" gives "-00042".
        piece = QString::number(qAbs(arg.toLongLong()));
        if (precision > 0) piece = piece.rightJustified(precision, QLatin1Char('0'));
        if (arg.toLongLong() < 0) piece.prepend(QLatin1Char('-'));
        break;
      }
      case 's':
        piece = arg.toString();
        if (precision >= 0) piece.truncate(precision);
        break;
      // The points in grouped() text are only thousands marks, the decimal sign being a comma, so
      // removing them turns "1.234,50" into "1234,50".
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
