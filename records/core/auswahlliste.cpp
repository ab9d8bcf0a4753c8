#include "records/core/auswahlliste.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string_view>
#include <vector>

namespace {

const char16_t* zeichen(const QString& text) { return reinterpret_cast<const char16_t*>(text.constData()); }

// Writes the folded text `gefaltet` to `aus` with umlauts and ß written out
// as their base letters; returns the end.
template <typename Aus>
Aus grundform_schreiben(std::u16string_view gefaltet, Aus aus) {
  for (char16_t c : gefaltet) {
    switch (c) {
      case u'ä': *aus++ = u'a'; break;
      case u'ö': *aus++ = u'o'; break;
      case u'ü': *aus++ = u'u'; break;
      case u'ß': *aus++ = u's', *aus++ = u's'; break;
      default: *aus++ = c; break;
    }
  }
  return aus;
}

// The base form of a folded text; most texts have no umlaut and share the
// folded text.
QString ohne_umlaute(const QString& gefaltet) {
  const std::u16string_view text(zeichen(gefaltet), size_t(gefaltet.size()));
  const auto umlaut = [](char16_t c) { return c == u'ä' || c == u'ö' || c == u'ü' || c == u'ß'; };
  if (std::none_of(text.begin(), text.end(), umlaut)) return gefaltet;
  QString out(gefaltet.size() + std::count(text.begin(), text.end(), u'ß'), Qt::Uninitialized);
  grundform_schreiben(text, reinterpret_cast<char16_t*>(out.data()));
  return out;
}

// QString::compare of two texts (UTF-16 code units in order), without the
// calls: the sort compares long common beginnings millions of times.
int vergleichen(const char16_t* pa, qsizetype na, const char16_t* pb, qsizetype nb) {
  const qsizetype n = std::min(na, nb);
  qsizetype i = 0;
  for (; i + 4 <= n; i += 4) {
    quint64 x, y;
    std::memcpy(&x, pa + i, 8);
    std::memcpy(&y, pb + i, 8);
    if (x != y) break;
  }
  for (; i < n; ++i)
    if (pa[i] != pb[i]) return int(pa[i]) - int(pb[i]);
  return na < nb ? -1 : na > nb ? 1 : 0;
}

int vergleichen(const QString& a, const QString& b) { return vergleichen(zeichen(a), a.size(), zeichen(b), b.size()); }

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
// value's key built once; false when no value moved. The first keys of all
// values lie in one array and the sort moves small entries, so that a
// comparison reads two places of memory, not six.
bool ordnen(QStringList& werte, QStringList& gefaltet) {
  struct Eintrag {
    quint32 anfang, laenge;  // the key in `grund`
    quint32 index;           // the place of arrival
  };
  const qsizetype n = werte.size();
  std::vector<char16_t> grund;
  grund.reserve(size_t(std::accumulate(gefaltet.cbegin(), gefaltet.cend(), qsizetype(0),
                                       [](qsizetype summe, const QString& g) { return summe + g.size() + 1; })));
  std::vector<Eintrag> folge;
  folge.reserve(size_t(n));
  for (qsizetype i = 0; i < n; ++i) {
    const size_t anfang = grund.size();
    grundform_schreiben(std::u16string_view(zeichen(gefaltet[i]), size_t(gefaltet[i].size())),
                        std::back_inserter(grund));
    folge.push_back({quint32(anfang), quint32(grund.size() - anfang), quint32(i)});
  }
  // Two values of one list never fold alike, so their keys never tie; the
  // place of arrival decides all the same, as in a stable sort.
  const auto vor = [&](const Eintrag& a, const Eintrag& b) {
    int c = vergleichen(grund.data() + a.anfang, a.laenge, grund.data() + b.anfang, b.laenge);
    if (c == 0) c = vergleichen(gefaltet[a.index], gefaltet[b.index]);
    if (c == 0) c = vergleichen(werte[b.index], werte[a.index]);
    return c != 0 ? c < 0 : a.index < b.index;
  };
  if (std::is_sorted(folge.begin(), folge.end(), vor)) return false;
  std::sort(folge.begin(), folge.end(), vor);
  QStringList w, g;
  w.reserve(n);
  g.reserve(n);
  for (const Eintrag& e : folge) {
    w.append(werte[e.index]);
    g.append(gefaltet[e.index]);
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
  schluessel_.reserve(schluessel_.size() + werte.size());  // one growth for the batch, not one per doubling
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
