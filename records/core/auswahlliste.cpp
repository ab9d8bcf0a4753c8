#include "records/core/auswahlliste.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// `gefaltet` with umlauts and ß written out as their base letters; most
// texts have none and share the folded text.
QString ohne_umlaute(const QString& gefaltet) {
  const char16_t* const anfang = reinterpret_cast<const char16_t*>(gefaltet.constData());
  const char16_t* const ende = anfang + gefaltet.size();
  const auto umlaut = [](char16_t c) { return c == u'ä' || c == u'ö' || c == u'ü' || c == u'ß'; };
  const char16_t* erster = std::find_if(anfang, ende, umlaut);
  if (erster == ende) return gefaltet;
  QString out(gefaltet.size() + std::count(erster, ende, u'ß'), Qt::Uninitialized);
  char16_t* q = std::copy(anfang, erster, reinterpret_cast<char16_t*>(out.data()));
  for (const char16_t* p = erster; p != ende; ++p) {
    switch (*p) {
      case u'ä': *q++ = u'a'; break;
      case u'ö': *q++ = u'o'; break;
      case u'ü': *q++ = u'u'; break;
      case u'ß': *q++ = u's', *q++ = u's'; break;
      default: *q++ = *p; break;
    }
  }
  return out;
}

// QString::compare of two texts (UTF-16 code units in order), without the
// calls: the sort compares long common beginnings millions of times.
int vergleichen(const QString& a, const QString& b) {
  const char16_t* pa = reinterpret_cast<const char16_t*>(a.constData());
  const char16_t* pb = reinterpret_cast<const char16_t*>(b.constData());
  const qsizetype n = std::min(a.size(), b.size());
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    quint64 x, y;
    std::memcpy(&x, pa + i, 8);
    std::memcpy(&y, pb + i, 8);
    if (x != y) break;
  }
  for (; i < n; ++i)
    if (pa[i] != pb[i]) return int(pa[i]) - int(pb[i]);
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The case folding of a Latin-1 letter: capitals A-Z, À-Ö and Ø-Þ take the
// small letter 32 places on; µ folds outside Latin-1 and is left to Qt.
constexpr bool latin1_faltbar(char16_t c) { return c < 0x100 && c != 0xB5; }
constexpr char16_t latin1_gefaltet(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? char16_t(c + 0x20) : c;
}

bool aufnehmbar(const QString& wert) { return !wert.isEmpty() && wert != QLatin1String(" "); }

}  // namespace

// Folded once per value met; nearly every value is Latin-1 (Windows-1252
// texts), folded here by table, the rest by Qt.
QString Auswahlschluessel(const QString& wert) {
  const char16_t* const anfang = reinterpret_cast<const char16_t*>(wert.constData());
  const char16_t* const ende = anfang + wert.size();
  const char16_t* p = anfang;
  while (p != ende && latin1_faltbar(*p) && latin1_gefaltet(*p) == *p) ++p;
  if (p == ende) return wert;
  if (!std::all_of(p, ende, latin1_faltbar)) return wert.toCaseFolded();
  QString out(wert.size(), Qt::Uninitialized);
  char16_t* q = reinterpret_cast<char16_t*>(out.data());
  std::transform(anfang, ende, q, latin1_gefaltet);
  return out;
}

Deutscher_Sortierschluessel::Deutscher_Sortierschluessel(const QString& w)
    : Deutscher_Sortierschluessel(w, Auswahlschluessel(w)) {}

Deutscher_Sortierschluessel::Deutscher_Sortierschluessel(const QString& w, const QString& g)
    : gefaltet(g), grundform(ohne_umlaute(g)), wert(w) {}

namespace {

// Below, at or above 0 as a sorts before, with or after b.
int reihenfolge(const Deutscher_Sortierschluessel& a, const Deutscher_Sortierschluessel& b) {
  if (const int c = vergleichen(a.grundform, b.grundform)) return c;
  if (const int d = vergleichen(a.gefaltet, b.gefaltet)) return d;
  return vergleichen(b.wert, a.wert);
}

}  // namespace

bool Deutscher_Sortierschluessel::operator<(const Deutscher_Sortierschluessel& b) const {
  return reihenfolge(*this, b) < 0;
}

bool Deutsch_vor(const QString& a, const QString& b) {
  return Deutscher_Sortierschluessel(a) < Deutscher_Sortierschluessel(b);
}

namespace {

// Sorts `werte` and their folded keys beside them in German order, each
// value's key built once; false when no value moved.
bool ordnen(QStringList& werte, QStringList& gefaltet) {
  const size_t n = size_t(werte.size());
  std::vector<Deutscher_Sortierschluessel> schluessel;
  schluessel.reserve(n);
  for (size_t i = 0; i < n; ++i) schluessel.emplace_back(werte[qsizetype(i)], gefaltet[qsizetype(i)]);
  std::vector<quint32> folge(n);
  std::iota(folge.begin(), folge.end(), 0u);
  // Two values of one list never fold alike, so their keys never tie; the
  // place of arrival decides all the same, as in a stable sort.
  const auto vor = [&](quint32 a, quint32 b) {
    const int c = reihenfolge(schluessel[a], schluessel[b]);
    return c != 0 ? c < 0 : a < b;
  };
  if (std::is_sorted(folge.begin(), folge.end(), vor)) return false;
  std::sort(folge.begin(), folge.end(), vor);
  QStringList w, g;
  w.reserve(qsizetype(n));
  g.reserve(qsizetype(n));
  for (quint32 i : folge) {
    w.append(std::move(schluessel[i].wert));
    g.append(std::move(schluessel[i].gefaltet));
  }
  werte = std::move(w);
  gefaltet = std::move(g);
  return true;
}

}  // namespace

bool Auswahlliste::aufnehmen(const QString& wert) {
  if (!aufnehmbar(wert)) return false;
  const QString schluessel = Auswahlschluessel(wert);
  if (schluessel_.contains(schluessel)) return false;
  schluessel_.insert(schluessel);
  int zeile = int(werte_.size());
  if (sortiert_) {
    const Deutscher_Sortierschluessel neu(wert, schluessel);
    int unten = 0, oben = zeile;  // the first place whose value sorts after the new one
    while (unten < oben) {
      const int mitte = unten + (oben - unten) / 2;
      if (neu < Deutscher_Sortierschluessel(werte_[mitte], gefaltet_[mitte]))
        oben = mitte;
      else
        unten = mitte + 1;
    }
    zeile = unten;
  }
  beginInsertRows(QModelIndex(), zeile, zeile);
  werte_.insert(zeile, wert);
  gefaltet_.insert(zeile, schluessel);
  endInsertRows();
  return true;
}

qsizetype Auswahlliste::alle_aufnehmen(const QStringList& werte, bool einsortieren) {
  QStringList neu, neu_gefaltet;
  for (const QString& wert : werte) {
    if (!aufnehmbar(wert)) continue;
    QString schluessel = Auswahlschluessel(wert);
    const qsizetype vorher = schluessel_.size();
    schluessel_.insert(schluessel);
    if (schluessel_.size() == vorher) continue;
    neu.append(wert);
    neu_gefaltet.append(std::move(schluessel));
  }
  if (neu.isEmpty()) {
    if (einsortieren) sortieren();
    return 0;
  }
  if (einsortieren || sortiert_) {
    beginResetModel();
    werte_.append(neu);
    gefaltet_.append(neu_gefaltet);
    ordnen(werte_, gefaltet_);
    endResetModel();
  } else {
    const int erste = int(werte_.size());
    beginInsertRows(QModelIndex(), erste, erste + int(neu.size()) - 1);
    werte_.append(neu);
    gefaltet_.append(neu_gefaltet);
    endInsertRows();
  }
  return neu.size();
}

bool Auswahlliste::enthaelt(const QString& wert) const { return schluessel_.contains(Auswahlschluessel(wert)); }

void Auswahlliste::leeren() {
  beginResetModel();
  werte_.clear();
  gefaltet_.clear();
  schluessel_.clear();
  endResetModel();
}

void Auswahlliste::setSortiert(bool sortiert) {
  sortiert_ = sortiert;
  if (sortiert_) sortieren();
}

void Auswahlliste::sortieren() {
  // The reset comes only when a value moves; a view keeps its place otherwise.
  QStringList werte = werte_, gefaltet = gefaltet_;
  if (!ordnen(werte, gefaltet)) return;
  beginResetModel();
  werte_ = std::move(werte);
  gefaltet_ = std::move(gefaltet);
  endResetModel();
}

void Auswahlliste::uebernehmen(const Auswahlliste& quelle) {
  if (&quelle == this) return;
  beginResetModel();
  werte_ = quelle.werte_;
  gefaltet_ = quelle.gefaltet_;
  schluessel_ = quelle.schluessel_;
  if (sortiert_ && !quelle.sortiert_) ordnen(werte_, gefaltet_);
  endResetModel();
}

int Auswahlliste::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(werte_.size()); }

QVariant Auswahlliste::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= werte_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return werte_[index.row()];
  return {};
}
