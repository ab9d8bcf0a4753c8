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
  bool enthaelt(const QString& wert) const;
  void leeren();
  // German order: without letter case, umlauts beside their base letters.
  void sortieren();
  const QStringList& werte() const { return werte_; }
  int size() const { return int(werte_.size()); }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  QStringList werte_;
  QSet<QString> schluessel_;
  bool sortiert_ = false;
};

// The key under which two spellings count as one value.
QString Auswahlschluessel(const QString& wert);
// German sort order of two texts (dictionary order: "ä" sorts as "a").
bool Deutsch_vor(const QString& a, const QString& b);
