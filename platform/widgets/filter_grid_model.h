#pragma once
// The models between TFilterGrid and its view: the grid's data rows as a
// table model, read in place from the grid's cells, and the proxy that
// sorts them.
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

class TFilterGrid;

// Sorts by the ranks worked out before each sort (numbers::sortRanks).
class FilterGridProxy final : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  std::vector<int> ranks;  // of the source rows, for the sort in progress

 protected:
  bool filterAcceptsRow(int, const QModelIndex&) const override { return true; }
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The data rows of the grid; title rows are not part of it, they are the
// header's text. Shape changes reach it only through resetNow(), cell
// changes through announceAll(): the grid calls them once for many changes.
class FilterGridModel final : public QAbstractTableModel {
 public:
  explicit FilterGridModel(TFilterGrid& grid) : grid_(grid) {}

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void resetNow();
  void announceAll();

 private:
  TFilterGrid& grid_;
};
