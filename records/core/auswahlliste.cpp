#include "records/core/auswahlliste.h"

#include <array>
#include <functional>

#include "platform/core/cp1252.h"
#include "platform/core/parallel.h"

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

// ---- Values as stored bytes ----

namespace {

// The tables that fold, order and reduce Windows-1252 bytes exactly as
// Auswahlschluessel and the German order treat the decoded text. Every
// byte decodes to one UTF-16 unit and folds to one; a rank numbers those
// units in their order, so comparing rank bytes compares the texts.
struct Bytetafeln {
  std::array<char, 256> schluessel{};            // the rank of the folded unit
  std::array<std::array<char, 2>, 256> grund{};  // the ranks of the base form, one or two
  std::array<quint8, 256> grundlaenge{};
  bool tauglich = true;  // false if some byte breaks the rule above; never seen

  Bytetafeln() {
    std::array<char16_t, 256> gefaltet{};
    std::vector<char16_t> einheiten;
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      const QString g = Auswahlschluessel(cp1252::decode(&c, 1));
      if (g.size() != 1) {
        tauglich = false;
        return;
      }
      gefaltet[size_t(b)] = g.front().unicode();
      einheiten.push_back(gefaltet[size_t(b)]);
    }
    std::sort(einheiten.begin(), einheiten.end());
    einheiten.erase(std::unique(einheiten.begin(), einheiten.end()), einheiten.end());
    const auto rang = [&](char16_t u) {
      return char(std::lower_bound(einheiten.begin(), einheiten.end(), u) - einheiten.begin());
    };
    for (int b = 0; b < 256; ++b) {
      schluessel[size_t(b)] = rang(gefaltet[size_t(b)]);
      char16_t basis[2];
      const char16_t* ende = grundform_schreiben(std::u16string_view(&gefaltet[size_t(b)], 1), basis);
      grundlaenge[size_t(b)] = quint8(ende - basis);
      for (int i = 0; i < grundlaenge[size_t(b)]; ++i) {
        // The base letters a, o, u and s are folded units themselves.
        if (!std::binary_search(einheiten.begin(), einheiten.end(), basis[i])) tauglich = false;
        grund[size_t(b)][size_t(i)] = rang(basis[i]);
      }
    }
  }
};

const Bytetafeln& tafeln() {
  static const Bytetafeln t;
  return t;
}

// Rank texts compare as their bytes, unsigned, the shorter first on a tie.
int rangvergleich(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  if (const int c = n ? std::memcmp(a.data(), b.data(), n) : 0) return c;
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// The German order of two values of different keys: base form, then key.
int bytevergleich(const Bytewerte& a, const Bytewerte::Eintrag& ea, const Bytewerte& b, const Bytewerte::Eintrag& eb) {
  if (const int c = rangvergleich(a.grundform(ea), b.grundform(eb))) return c;
  return rangvergleich(a.schluessel(ea), b.schluessel(eb));
}

quint32 streuwert(std::string_view s) { return quint32(std::hash<std::string_view>{}(s)); }

}  // namespace

void Bytewerte::aufnehmen(std::string_view gespeichert) {
  if (gespeichert.empty() || gespeichert == " ") return;
  const Bytetafeln& t = tafeln();
  puffer_.resize(gespeichert.size());
  for (size_t i = 0; i < gespeichert.size(); ++i) puffer_[i] = t.schluessel[quint8(gespeichert[i])];
  const std::string_view schluessel_neu(puffer_.data(), puffer_.size());
  const quint32 s = streuwert(schluessel_neu);
  if ((eintraege_.size() + 1) * 2 > plaetze_.size()) wachsen();
  const size_t maske = plaetze_.size() - 1;
  size_t i = s & maske;
  for (; plaetze_[i].eintrag != 0; i = (i + 1) & maske)
    if (plaetze_[i].streuwert == s && schluessel(eintraege_[plaetze_[i].eintrag - 1]) == schluessel_neu) return;
  // The stored bytes, the key and the base form (at most two bytes for one)
  // are written behind one another in one step.
  const size_t laenge = gespeichert.size();
  const size_t anfang = daten_.size();
  daten_.resize(anfang + (ordnen_ ? 4 : 2) * laenge);
  char* p = daten_.data() + anfang;
  std::memcpy(p, gespeichert.data(), laenge);
  std::memcpy(p + laenge, puffer_.data(), laenge);
  char* g = p + 2 * laenge;
  if (ordnen_) {
    for (char c : gespeichert) {
      const quint8 b = quint8(c);
      g[0] = t.grund[b][0];
      g[1] = t.grund[b][1];
      g += t.grundlaenge[b];
    }
  }
  daten_.resize(size_t(g - daten_.data()));
  const Eintrag e{quint32(anfang), quint16(laenge), quint16(g - (p + 2 * laenge))};
  eintraege_.push_back(e);
  plaetze_[i] = {quint32(eintraege_.size()), s};
}

void Bytewerte::wachsen() {
  std::vector<Platz> neu(std::max<size_t>(plaetze_.size() * 2, 64));
  const size_t maske = neu.size() - 1;
  for (const Platz& p : plaetze_) {
    if (p.eintrag == 0) continue;
    size_t i = p.streuwert & maske;
    while (neu[i].eintrag != 0) i = (i + 1) & maske;
    neu[i] = p;
  }
  plaetze_.swap(neu);
}

void Bytewerte::abschliessen() {
  // Keys are the places of the table; the sorted entries no longer match them.
  plaetze_ = {};
  puffer_ = {};
  if (!ordnen_) return;
  std::sort(eintraege_.begin(), eintraege_.end(),
            [&](const Eintrag& a, const Eintrag& b) { return bytevergleich(*this, a, *this, b) < 0; });
}

QString Bytewerte::text(qsizetype i) const {
  const std::string_view w = wert(eintraege_[size_t(i)]);
  return cp1252::decode(w.data(), int(w.size()));
}

namespace {

// The values of sorted sources in German order, each key once in the
// spelling of the first source that has it. The merge is cut into ranges
// of keys that run side by side: equal keys never straddle two ranges, so
// each range decides its keys alone; the texts are then made side by side,
// each into its place of the list.
QStringList geordnet_vereinen(std::span<const Bytewerte* const> teile) {
  qsizetype gesamt = 0;
  size_t groesster = 0;
  for (size_t t = 0; t < teile.size(); ++t) {
    gesamt += teile[t]->size();
    if (teile[t]->size() > teile[groesster]->size()) groesster = t;
  }
  const Bytewerte& gross = *teile[groesster];
  // Small ranges keep the threads evenly busy.
  const int bereiche = int(std::clamp<qsizetype>(gesamt / 2048 + 1, 1, std::max<qsizetype>(gross.size(), 1)));
  // The first entry of `teil` not before the k-th divider.
  const auto grenze = [&](const Bytewerte& teil, int k) -> qsizetype {
    if (k <= 0) return 0;
    if (k >= bereiche) return teil.size();
    const Bytewerte::Eintrag& teiler = gross.eintrag(k * gross.size() / bereiche);
    qsizetype unten = 0, oben = teil.size();
    while (unten < oben) {
      const qsizetype mitte = unten + (oben - unten) / 2;
      if (bytevergleich(teil, teil.eintrag(mitte), gross, teiler) < 0)
        unten = mitte + 1;
      else
        oben = mitte;
    }
    return unten;
  };
  struct Stelle {
    quint32 teil;
    quint32 index;
  };
  std::vector<std::vector<Stelle>> eindeutig(static_cast<size_t>(bereiche));
  parallel::run(bereiche, [&](int k) {
    // Each source's stretch is in order already: the stretches, one behind
    // the other in the order of the sources, are merged in pairs, which
    // keeps the earlier source first among equal keys.
    std::vector<Stelle> stellen, puffer;
    std::vector<size_t> laeufe{0};
    for (size_t t = 0; t < teile.size(); ++t) {
      const Bytewerte& teil = *teile[t];
      const qsizetype bis = grenze(teil, k + 1);
      for (qsizetype i = grenze(teil, k); i < bis; ++i) stellen.push_back({quint32(t), quint32(i)});
      if (stellen.size() > laeufe.back()) laeufe.push_back(stellen.size());
    }
    const auto vor = [&](const Stelle& a, const Stelle& b) {
      return bytevergleich(*teile[a.teil], teile[a.teil]->eintrag(a.index), *teile[b.teil],
                           teile[b.teil]->eintrag(b.index)) < 0;
    };
    puffer.resize(stellen.size());
    while (laeufe.size() > 2) {
      std::vector<size_t> naechste{0};
      for (size_t l = 0; l + 1 < laeufe.size(); l += 2) {
        const size_t anfang = laeufe[l], mitte = laeufe[l + 1];
        const size_t ende = l + 2 < laeufe.size() ? laeufe[l + 2] : mitte;
        std::merge(stellen.begin() + anfang, stellen.begin() + mitte, stellen.begin() + mitte, stellen.begin() + ende,
                   puffer.begin() + anfang, vor);
        naechste.push_back(ende);
      }
      stellen.swap(puffer);
      laeufe.swap(naechste);
    }
    std::vector<Stelle>& behalten = eindeutig[size_t(k)];
    behalten.reserve(stellen.size());
    std::string_view voriger;
    for (const Stelle& s : stellen) {
      const Bytewerte& teil = *teile[s.teil];
      const std::string_view schluessel = teil.schluessel(teil.eintrag(s.index));
      if (!behalten.empty() && schluessel == voriger) continue;
      voriger = schluessel;
      behalten.push_back(s);
    }
  });
  std::vector<qsizetype> anfang(eindeutig.size() + 1, 0);
  for (size_t k = 0; k < eindeutig.size(); ++k) anfang[k + 1] = anfang[k] + qsizetype(eindeutig[k].size());
  QStringList werte;
  werte.resize(anfang.back());
  QString* ziel = werte.data();  // detached once here, written apart by each range
  parallel::run(bereiche, [&](int k) {
    qsizetype i = anfang[size_t(k)];
    for (const Stelle& s : eindeutig[size_t(k)]) ziel[i++] = teile[s.teil]->text(s.index);
  });
  return werte;
}

// The values of the sources in their order, each key once in its first
// spelling.
QStringList folge_vereinen(std::span<const Bytewerte* const> teile) {
  if (teile.size() == 1) {
    QStringList werte;
    werte.reserve(teile[0]->size());
    for (qsizetype i = 0; i < teile[0]->size(); ++i) werte.append(teile[0]->text(i));
    return werte;
  }
  Bytewerte alle;
  for (const Bytewerte* teil : teile)
    for (qsizetype i = 0; i < teil->size(); ++i) alle.aufnehmen(teil->wert(teil->eintrag(i)));
  const Bytewerte* einer[] = {&alle};
  return folge_vereinen(einer);
}

}  // namespace

// ---- The list ----

bool Wertefolge::aufnehmen(const QString& wert) {
  if (!aufnehmbar(wert)) return false;
  QString schluessel = Auswahlschluessel(wert);
  const qsizetype vorher = schluessel_.size();
  schluessel_.insert(schluessel);
  if (schluessel_.size() == vorher) return false;
  werte_.append(wert);
  gefaltet_.append(std::move(schluessel));
  return true;
}

const QStringList& Auswahlliste::gefaltet() const {
  if (!gefaltet_aktuell_) {
    gefaltet_.clear();
    gefaltet_.reserve(werte_.size());
    for (const QString& w : werte_) gefaltet_.append(Auswahlschluessel(w));
    gefaltet_aktuell_ = true;
  }
  return gefaltet_;
}

const QSet<QString>& Auswahlliste::schluessel() const {
  if (!schluessel_aktuell_) {
    const QStringList& g = gefaltet();
    schluessel_ = QSet<QString>(g.cbegin(), g.cend());
    schluessel_aktuell_ = true;
  }
  return schluessel_;
}

bool Auswahlliste::aufnehmen(const QString& wert) {
  if (!aufnehmbar(wert)) return false;
  const QString schluessel = Auswahlschluessel(wert);
  if (this->schluessel().contains(schluessel)) return false;
  const QStringList& gefaltet = this->gefaltet();
  int zeile = int(werte_.size());
  if (sortiert_) {
    const Deutscher_Sortierschluessel neu(wert, schluessel);
    int unten = 0, oben = zeile;  // the first place whose value sorts after the new one
    while (unten < oben) {
      const int mitte = unten + (oben - unten) / 2;
      if (neu < Deutscher_Sortierschluessel(werte_[mitte], gefaltet[mitte]))
        oben = mitte;
      else
        unten = mitte + 1;
    }
    zeile = unten;
  }
  beginInsertRows(QModelIndex(), zeile, zeile);
  schluessel_.insert(schluessel);
  werte_.insert(zeile, wert);
  gefaltet_.insert(zeile, schluessel);
  endInsertRows();
  return true;
}

Auswahlliste::Stand Auswahlliste::vorbereiten(const Wertefolge& dazu, bool einsortieren) const {
  Stand stand;
  stand.werte = werte_;
  stand.gefaltet = gefaltet();
  stand.mit_gefaltet = true;
  const QSet<QString>& alt = schluessel();
  for (qsizetype i = 0; i < dazu.size(); ++i) {
    if (alt.contains(dazu.gefaltet()[i])) continue;
    stand.werte.append(dazu.werte()[i]);
    stand.gefaltet.append(dazu.gefaltet()[i]);
  }
  stand.neu = stand.werte.size() - werte_.size();
  if (einsortieren || sortiert_) {
    if (ordnen(stand.werte, stand.gefaltet) || stand.neu > 0) stand.aenderung = Stand::Aenderung::Neu;
  } else if (stand.neu > 0) {
    stand.aenderung = Stand::Aenderung::Angehaengt;
  }
  return stand;
}

Auswahlliste::Stand Auswahlliste::vorbereiten(std::span<const Bytewerte* const> teile, bool einsortieren) const {
  const bool sortiert = einsortieren || sortiert_;
  std::vector<const Bytewerte*> quellen;
  for (const Bytewerte* teil : teile)
    if (teil->size() > 0) quellen.push_back(teil);
  const bool geordnet = std::all_of(quellen.begin(), quellen.end(), [](const Bytewerte* t) { return t->ordnet(); });
  if (!werte_.isEmpty() || (sortiert && !geordnet) || !tafeln().tauglich) {
    // Beside values of its own the list takes the texts as one batch.
    Wertefolge dazu;
    for (const Bytewerte* teil : quellen)
      for (qsizetype i = 0; i < teil->size(); ++i) dazu.aufnehmen(teil->text(i));
    return vorbereiten(dazu, einsortieren);
  }
  Stand stand;
  if (quellen.empty()) return stand;
  stand.werte = sortiert ? geordnet_vereinen(quellen) : folge_vereinen(quellen);
  stand.neu = stand.werte.size();
  stand.aenderung = sortiert ? Stand::Aenderung::Neu : Stand::Aenderung::Angehaengt;
  return stand;
}

qsizetype Auswahlliste::uebernehmen(Stand stand) {
  switch (stand.aenderung) {
    case Stand::Aenderung::Keine: return 0;
    case Stand::Aenderung::Angehaengt: {
      const int erste = int(werte_.size());
      beginInsertRows(QModelIndex(), erste, erste + int(stand.neu) - 1);
      break;
    }
    case Stand::Aenderung::Neu: beginResetModel(); break;
  }
  werte_ = std::move(stand.werte);
  gefaltet_ = std::move(stand.gefaltet);
  gefaltet_aktuell_ = stand.mit_gefaltet;
  schluessel_.clear();
  schluessel_aktuell_ = false;
  if (stand.aenderung == Stand::Aenderung::Neu)
    endResetModel();
  else
    endInsertRows();
  return stand.neu;
}

qsizetype Auswahlliste::alle_aufnehmen(const QStringList& werte, bool einsortieren) {
  Wertefolge dazu;
  for (const QString& wert : werte) dazu.aufnehmen(wert);
  return uebernehmen(vorbereiten(dazu, einsortieren));
}

bool Auswahlliste::enthaelt(const QString& wert) const { return schluessel().contains(Auswahlschluessel(wert)); }

void Auswahlliste::leeren() {
  beginResetModel();
  werte_.clear();
  gefaltet_.clear();
  schluessel_.clear();
  gefaltet_aktuell_ = schluessel_aktuell_ = true;
  endResetModel();
}

void Auswahlliste::setSortiert(bool sortiert) {
  sortiert_ = sortiert;
  if (sortiert_) sortieren();
}

void Auswahlliste::sortieren() {
  // The reset comes only when a value moves; a view keeps its place otherwise.
  QStringList werte = werte_, gefaltet = this->gefaltet();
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
  gefaltet_aktuell_ = quelle.gefaltet_aktuell_;
  schluessel_aktuell_ = quelle.schluessel_aktuell_;
  if (sortiert_ && !quelle.sortiert_) {
    gefaltet();
    ordnen(werte_, gefaltet_);
  }
  endResetModel();
}

int Auswahlliste::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(werte_.size()); }

QVariant Auswahlliste::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= werte_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return werte_[index.row()];
  return {};
}
