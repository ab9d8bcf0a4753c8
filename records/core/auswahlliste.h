#pragma once
// A pick list: the distinct values of a field as the dialogs offer them.
// A value is taken when it is neither empty nor one blank, and only once,
// compared without letter case ("Ä" equals "ä"); the first spelling stays.
#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <span>
#include <string_view>
#include <vector>

// A batch of values for a list: each fold key once with its first
// spelling, in the order given.
class Wertefolge {
 public:
  // True when taken: a listable value whose key was not met yet.
  bool aufnehmen(const QString& wert);
  const QStringList& werte() const { return werte_; }
  const QStringList& gefaltet() const { return gefaltet_; }
  qsizetype size() const { return werte_.size(); }

 private:
  QStringList werte_;
  QStringList gefaltet_;  // Auswahlschluessel of each value
  QSet<QString> schluessel_;
};

// The values one source gives a list as a scan meets them in a file:
// Windows-1252 bytes, each fold key once with its first spelling, in the
// order met. Folding and the German order work on the bytes through tables
// that give the same result as on the decoded text, so a value becomes a
// QString only when it reaches its list, and only once for every source.
// Sources are gathered apart, on threads of their own if need be, and
// reach their list in one step (Auswahlliste::vorbereiten).
class Bytewerte {
 public:
  // `ordnen`: the source of a sorted list, which keeps the order keys and
  // sorts its values when it is complete.
  explicit Bytewerte(bool ordnen = false) : ordnen_(ordnen) {}
  // Takes the stored text unless it is empty, one blank, or its key is here.
  void aufnehmen(std::string_view gespeichert);
  // Sorts a source that orders; to be called once every value is in.
  void abschliessen();
  qsizetype size() const { return qsizetype(eintraege_.size()); }
  bool ordnet() const { return ordnen_; }

  // Value i: the stored bytes, its fold key and base form (as order ranks),
  // in the order met or, once a source that orders is complete, sorted.
  struct Eintrag {
    quint32 anfang;       // the stored bytes, the key ranks and the base form ranks follow one another
    quint16 laenge;       // of the stored bytes and of the key
    quint16 grundlaenge;  // of the base form
  };
  const Eintrag& eintrag(qsizetype i) const { return eintraege_[size_t(i)]; }
  std::string_view wert(const Eintrag& e) const { return {daten_.data() + e.anfang, e.laenge}; }
  std::string_view schluessel(const Eintrag& e) const { return {daten_.data() + e.anfang + e.laenge, e.laenge}; }
  std::string_view grundform(const Eintrag& e) const {
    return {daten_.data() + e.anfang + 2 * e.laenge, e.grundlaenge};
  }
  // Value i as text.
  QString text(qsizetype i) const;

 private:
  struct Platz {
    quint32 eintrag = 0;  // index + 1; 0: free
    quint32 streuwert = 0;
  };
  void wachsen();

  bool ordnen_;
  std::vector<char> daten_;
  std::vector<Eintrag> eintraege_;
  std::vector<Platz> plaetze_;  // open addressing on the keys, a power of two, at most half full
  std::vector<char> puffer_;
};

class Auswahlliste : public QAbstractListModel {
  Q_OBJECT
 public:
  explicit Auswahlliste(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // A sorted list keeps every value it takes in German order.
  void setSortiert(bool sortiert);
  bool sortiert() const { return sortiert_; }

  // True when the value was added.
  bool aufnehmen(const QString& wert);
  // Takes each value as aufnehmen does, in their order, and shows the batch
  // in one step: appended behind the list, or, with `einsortieren` or in a
  // sorted list, with the whole list sorted (one reset; `einsortieren`
  // sorts even when nothing is added). Returns the number of values added.
  qsizetype alle_aufnehmen(const QStringList& werte, bool einsortieren = false);

  // What taking the values of `teile`, in their order, as alle_aufnehmen
  // takes a batch, makes of this list. Worked out without changing the list
  // or signalling, so that several lists can be worked out on other threads
  // while nothing else changes them; `uebernehmen` shows it.
  struct Stand {
    enum class Aenderung { Keine, Angehaengt, Neu };
    Aenderung aenderung = Aenderung::Keine;
    qsizetype neu = 0;  // values added
    QStringList werte;
    QStringList gefaltet;  // empty: not built yet
    bool mit_gefaltet = false;
  };
  Stand vorbereiten(std::span<const Bytewerte* const> teile, bool einsortieren) const;
  // Shows `stand` in one step (rows appended or one reset, nothing when
  // nothing changed); returns the number of values added.
  qsizetype uebernehmen(Stand stand);
  qsizetype aufnehmen(std::span<const Bytewerte* const> teile, bool einsortieren) {
    return uebernehmen(vorbereiten(teile, einsortieren));
  }
  bool enthaelt(const QString& wert) const;
  void leeren();
  // German order: without letter case, umlauts beside their base letters.
  // Each value's key is built once; nothing is signalled when no value moves.
  void sortieren();
  // This list := the values of quelle in their order (sorted, when this
  // list is), in one step.
  void uebernehmen(const Auswahlliste& quelle);
  const QStringList& werte() const { return werte_; }
  int size() const { return int(werte_.size()); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  Stand vorbereiten(const Wertefolge& dazu, bool einsortieren) const;
  // The fold keys and their set are built when they are first needed: a
  // scan that lists a hundred thousand values would otherwise pay for them
  // while the user waits, and most lists are never asked.
  const QStringList& gefaltet() const;
  const QSet<QString>& schluessel() const;

  QStringList werte_;
  mutable QStringList gefaltet_;  // Auswahlschluessel of each value, shared with schluessel_
  mutable QSet<QString> schluessel_;
  mutable bool gefaltet_aktuell_ = true;
  mutable bool schluessel_aktuell_ = true;
  bool sortiert_ = false;
};

// The key under which two spellings count as one value: the text case-folded
// (QString::toCaseFolded).
QString Auswahlschluessel(const QString& wert);

// A text's place in German order, built once so that comparing two texts
// builds nothing: case-folded with umlauts and ß as their base letters,
// then case-folded, then the text itself in reverse ("Mull" before "Müll",
// lower case before upper case), a fixed order of any two different texts.
struct Deutscher_Sortierschluessel {
  explicit Deutscher_Sortierschluessel(const QString& wert);
  // `gefaltet` is Auswahlschluessel(wert), when it is known already.
  Deutscher_Sortierschluessel(const QString& wert, const QString& gefaltet);
  QString gefaltet;
  QString grundform;
  QString wert;
  bool operator<(const Deutscher_Sortierschluessel& b) const;
};

// German sort order of two texts (dictionary order: "ä" sorts as "a").
bool Deutsch_vor(const QString& a, const QString& b);
