#pragma once
// A pick list: the distinct values of a field as the dialogs offer them.
// A value is taken when it is neither empty nor one blank, and only once,
// compared without letter case ("Ä" equals "ä"); the first spelling stays.
#include <QAbstractListModel>
#include <QSet>
#include <QStringList>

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
  QStringList werte_;
  QStringList gefaltet_;  // Auswahlschluessel of each value, shared with schluessel_
  QSet<QString> schluessel_;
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
