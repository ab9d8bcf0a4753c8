/*
 * Serves the grid's data rows to Qt's view classes without storing any of them: data() reads texts
 * and looks from the grid on each call, and headerData() hands out the title texts. A model row is
 * a stored data row, so adding fixedRows_ gives its storage row; the proxy changes only the order,
 * by comparing ranks worked out beforehand. The view learns of a change through resetNow() or
 * announceAll().
 */
#include "platform/widgets/filter_grid_model.h"

#include <QBrush>
#include <algorithm>
#include <optional>

#include "platform/widgets/filter_grid.h"

// For a descending sort Qt calls this with the arguments swapped, so the tie test must turn round
// too: stored rows 2 and 5 with equal ranks arrive as (5, 2), 5 > 2 holds, and row 2 stays first.
bool FilterGridProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const int a = left.row();
  const int b = right.row();
  if (size_t(std::max(a, b)) < ranks.size() && ranks[size_t(a)] != ranks[size_t(b)])
    return ranks[size_t(a)] < ranks[size_t(b)];
  // Equal values keep their stored order in either direction.
  return sortOrder() == Qt::AscendingOrder ? a < b : a > b;
}

int FilterGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.dataRows(); }

int FilterGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.colCount_; }

Qt::ItemFlags FilterGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QVariant FilterGridModel::data(const QModelIndex& index, int role) const {
  // The view may still ask for rows of a shape that has just been changed.
  if (!index.isValid() || index.row() >= grid_.dataRows() || index.column() >= grid_.colCount_) return {};
  const int storage = index.row() + grid_.fixedRows_;
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole: return grid_.cellText(storage, col);
    case Qt::TextAlignmentRole: return int(grid_.dataAlignment(col));
    case Qt::FontRole:
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
      // While unsorted, model and proxy rows agree, so the row is used as it is without a mapping.
      const QModelIndex viewIndex =
          grid_.sorted_ ? grid_.proxy_->mapFromSource(index) : grid_.proxy_->index(index.row(), col);
      const TCellLook look = grid_.cellLook(storage, col, viewIndex, std::nullopt);
      if (role == Qt::FontRole) return look.Font;
      return QBrush(role == Qt::ForegroundRole ? look.FontColor : look.BrushColor);
    }
    default: return {};
  }
}

QVariant FilterGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= grid_.colCount_) return {};
  return grid_.titleText(section);
}

void FilterGridModel::resetNow() {
  beginResetModel();
  endResetModel();
}

void FilterGridModel::announceAll() {
  if (rowCount() > 0 && columnCount() > 0) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}
