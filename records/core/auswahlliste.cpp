#include "records/core/auswahlliste.h"

#include <algorithm>

namespace {

// Lower case with umlauts and ß written out as their base letters.
QString sortierschluessel(const QString& wert) {
  QString out;
  out.reserve(wert.size() + 2);
  for (QChar c : wert.toCaseFolded()) {
    switch (c.unicode()) {
      case u'ä': out += u'a'; break;
      case u'ö': out += u'o'; break;
      case u'ü': out += u'u'; break;
      case u'ß': out += QStringLiteral("ss"); break;
      default: out += c; break;
    }
  }
  return out;
}

}  // namespace

QString Auswahlschluessel(const QString& wert) { return wert.toCaseFolded(); }

bool Deutsch_vor(const QString& a, const QString& b) {
  const int c = sortierschluessel(a).compare(sortierschluessel(b));
  if (c != 0) return c < 0;
  // "Mull" before "Müll", then lower case before upper case: a fixed order.
  const int d = a.toCaseFolded().compare(b.toCaseFolded());
  return d != 0 ? d < 0 : a.compare(b) > 0;
}

bool Auswahlliste::aufnehmen(const QString& wert) {
  if (wert.isEmpty() || wert == QLatin1String(" ")) return false;
  const QString schluessel = Auswahlschluessel(wert);
  if (schluessel_.contains(schluessel)) return false;
  schluessel_.insert(schluessel);
  const int zeile = sortiert_ ? int(std::upper_bound(werte_.begin(), werte_.end(), wert, Deutsch_vor) - werte_.begin())
                              : int(werte_.size());
  beginInsertRows(QModelIndex(), zeile, zeile);
  werte_.insert(zeile, wert);
  endInsertRows();
  return true;
}

bool Auswahlliste::enthaelt(const QString& wert) const { return schluessel_.contains(Auswahlschluessel(wert)); }

void Auswahlliste::leeren() {
  beginResetModel();
  werte_.clear();
  schluessel_.clear();
  endResetModel();
}

void Auswahlliste::setSortiert(bool sortiert) {
  sortiert_ = sortiert;
  if (sortiert_) sortieren();
}

void Auswahlliste::sortieren() {
  beginResetModel();
  std::stable_sort(werte_.begin(), werte_.end(), Deutsch_vor);
  endResetModel();
}

int Auswahlliste::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(werte_.size()); }

QVariant Auswahlliste::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= werte_.size()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) return werte_[index.row()];
  return {};
}
