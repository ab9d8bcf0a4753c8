/*
 * Shows a grid of texts on a table view: the fixed rows are painted as the header, the data rows
 * pass through a model and a sorting proxy. Texts lie in cells_ in storage order or are asked of
 * source_ when needed; storageRow turns a shown row into its storage row, and the model and proxy
 * count without the fixed rows. A change of shape runs beginShapeChange, the change, then
 * structureChanged; a changed data text sets pendingData_. Both end in a queued flush, which tells
 * the model once for many changes. While pendingReset_ is set, row_ and col_ stand for the current
 * cell, and busy_ keeps flush away during painting.
 */
#include "platform/widgets/filter_grid.h"

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/core/numbers.h"
#include "platform/widgets/filter_grid_model.h"

namespace {

constexpr int kPadding = 3;  // between a cell's edge and its text
constexpr int kDefaultColWidth = 64;
constexpr int kSortIconWidth = 9;
constexpr int kExactMeasures = 64;  // texts per column measured exactly when fitting
constexpr int kSampleRows = 1000;   // rows of a cell source measured besides its widest
const QColor kCellLine(0xc0, 0xc0, 0xc0);
const QColor kFixedLine(0x80, 0x80, 0x80);

// Codes other than centre and right, unknown ones included, give left.
Qt::Alignment horizontal(int code) {
  switch (code) {
    case alZentriert: return Qt::AlignHCenter;
    case alRechts: return Qt::AlignRight;
    default: return Qt::AlignLeft;
  }
}

// The gradient runs over the rect's own height, so a cell or title band starts with `from` at its
// top edge whatever its place in the grid.
void fillGradient(QPainter* painter, const QRect& rect, const QColor& from, const QColor& to) {
  QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
  gradient.setColorAt(0, from);
  gradient.setColorAt(1, to);
  painter->fillRect(rect, gradient);
}

// Text widths for fitting a column over many rows: every text is first
// estimated from cached character advances, then the few that may be the
// widest are measured exactly.
class WidthMeter {
 public:
  // -1 marks an advance not yet measured; 0 cannot, as a character may really have no width.
  explicit WidthMeter(const QFont& font) : metrics_(font) { latin_.fill(-1); }

  // Adds up single UTF-16 units, so kerning is left out and the halves of a surrogate pair are
  // counted apart. fitWidths allows for this with slack().
  int estimate(const QString& text) {
    int width = 0;
    for (QChar c : text) width += advance(c);
    return width;
  }
  int exact(const QString& text) const { return metrics_.horizontalAdvance(text); }
  // Kerning and shaping move a text's width a little off its estimate.
  int slack() const { return std::max(4, metrics_.averageCharWidth()); }

 private:
  // Codes below 256 are looked up in an array, the others in a hash; a character reaches the font
  // metrics once per meter.
  int advance(QChar c) {
    const char16_t u = c.unicode();
    if (u < latin_.size()) {
      int& w = latin_[u];
      if (w < 0) w = metrics_.horizontalAdvance(c);
      return w;
    }
    auto it = other_.find(u);
    if (it == other_.end()) it = other_.insert(u, metrics_.horizontalAdvance(c));
    return *it;
  }

  QFontMetrics metrics_;
  std::array<int, 256> latin_;
  QHash<char16_t, int> other_;
};

}  // namespace

// ---------------------------------------------------------------------------

class FilterGridHeader final : public QHeaderView {
 public:
  explicit FilterGridHeader(TFilterGrid& grid) : QHeaderView(Qt::Horizontal, &grid), grid_(grid) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
    // After a change of shape the header keeps its old sections until the flush, so a section may
    // lie beyond the grid's columns.
    if (!rect.isValid() || logicalIndex >= grid_.colCount_) return;
    // The header paints apart from the grid's own paintEvent, so it has to hold off flush itself.
    ++grid_.busy_;
    painter->save();
    grid_.paintTitle(painter, rect, logicalIndex);
    painter->restore();
    --grid_.busy_;
  }

 private:
  TFilterGrid& grid_;
};

class FilterGridDelegate final : public QAbstractItemDelegate {
 public:
  explicit FilterGridDelegate(TFilterGrid& grid) : QAbstractItemDelegate(&grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    painter->save();
    grid_.paintCell(painter, option.rect, index, option.state & QStyle::State_Selected);
    painter->restore();
  }
  // Built from the set width and row height, not from the text; fitting to texts is the work of
  // fittedWidths.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return QSize(grid_.ColWidths(index.column()), grid_.DefaultRowHeight());
  }

 private:
  TFilterGrid& grid_;
};

// ---------------------------------------------------------------------------

void GridCells::reshape(int rows, int cols) {
  rows = std::max(rows, 0);
  const size_t width = size_t(std::max(cols, 0));
  // Rounded up to whole blocks: kBlockRows rows need one block, kBlockRows + 1 rows need two.
  const size_t blocks = (size_t(rows) + kBlockRows - 1) / kBlockRows;
  // A row's texts lie side by side, so another width shifts the place of the cells in a block. New
  // storage is built and the part common to both shapes is moved over.
  if (width != cols_) {
    GridCells other;
    other.cols_ = width;
    other.rows_ = rows;
    for (size_t b = 0; b < blocks; ++b) other.blocks_.emplace_back(new QString[kBlockRows * width]);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = int(std::min(width, cols_));
    for (int r = 0; r < keepRows; ++r)
      for (int c = 0; c < keepCols; ++c) other.at(r, c) = std::move(at(r, c));
    // `other` now holds the old blocks and gives them up on return.
    swap(other);
    return;
  }
  if (rows < rows_) {
    // Rows given up inside a kept block are emptied, so growing again finds them empty.
    const int end = std::min(rows_, int(blocks * kBlockRows));
    // From 2 * kBlockRows rows down to 3, one block is kept: its rows from 3 on are emptied here,
    // and the second block is dropped whole by the resize.
    for (int r = rows; r < end; ++r)
      for (size_t c = 0; c < cols_; ++c) at(r, int(c)) = QString();
    blocks_.resize(blocks);
  }
  while (blocks_.size() < blocks) blocks_.emplace_back(new QString[kBlockRows * cols_]);
  rows_ = rows;
}

// Empties the texts but keeps the shape and its blocks.
void GridCells::clear() {
  for (int r = 0; r < rows_; ++r)
    for (size_t c = 0; c < cols_; ++c) at(r, int(c)) = QString();
}

// ---------------------------------------------------------------------------

TFilterGrid::TFilterGrid(QWidget* parent)
    : QTableView(parent),
      color_(Qt::white),
      fontColor_(Qt::black),
      fixedColor_(0xf0, 0xf0, 0xf0),
      selectRowColor_(palette().color(QPalette::Highlight)),
      gradientStart_(Qt::white),
      gradientEnd_(0xf0, 0xf0, 0xf0) {
  // Texts and widths get their shape before the model is made, as the model reads them from the
  // grid.
  cells_.reshape(rowCount_, colCount_);
  colWidths_.assign(size_t(colCount_), kDefaultColWidth);

  model_ = new FilterGridModel(*this);
  proxy_ = new FilterGridProxy;
  // Rows move when sort() is called and not when a text changes, so a cell written under a sort
  // stays where the user sees it.
  proxy_->setDynamicSortFilter(false);
  proxy_->setSourceModel(model_);

  header_ = new FilterGridHeader(*this);
  setHorizontalHeader(header_);
  // A title click sorts; it must not select the column.
  disconnect(header_, &QHeaderView::sectionPressed, this, nullptr);
  disconnect(header_, &QHeaderView::sectionEntered, this, nullptr);
  disconnect(header_, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
  // setColWidths allows a width of 0, which the header's own minimum would otherwise raise.
  header_->setMinimumSectionSize(0);
  header_->setDefaultSectionSize(kDefaultColWidth);
  // Without this the header sends no sectionClicked, on which onTitleClicked depends.
  header_->setSectionsClickable(true);
  header_->setHighlightSections(false);
  header_->setStretchLastSection(false);

  delegate_ = new FilterGridDelegate(*this);
  setItemDelegate(delegate_);
  setModel(proxy_);

  // Uniform rows: the view never measures a row.
  verticalHeader()->hide();
  // The row height may go down to 1, see setDefaultRowHeight.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(rowHeight_);

  setShowGrid(false);  // the delegate draws the lines
  setWordWrap(false);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setSortingEnabled(false);

  // These steps use header_, and restoreCurrent needs the selection model too, so they come after
  // setHorizontalHeader and setModel.
  applyBackground();
  applySelectionBehaviour();
  applyHeaderHeight();
  applyWidths();
  restoreCurrent();

  connect(header_, &QHeaderView::sectionClicked, this, &TFilterGrid::onTitleClicked);
  // A width dragged by the user becomes the grid's own. While resetting_ is set, the resizes come
  // from applyWidths or a model reset and must not be written back to colWidths_.
  connect(header_, &QHeaderView::sectionResized, this, [this](int col, int, int width) {
    if (!resetting_ && col >= 0 && col < colCount_) colWidths_[size_t(col)] = width;
  });
  // Mouse clicks arrive here; moves by key send Click from currentChanged.
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) Q_EMIT Click();
  });
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.isValid()) Q_EMIT DblClick();
  });
}

TFilterGrid::~TFilterGrid() {
  // The view lets go of the models while the grid they read is still whole.
  setModel(nullptr);
  // The proxy goes first, as the model is its source.
  delete proxy_;
  delete model_;
}

// --- shape ------------------------------------------------------------------

void TFilterGrid::fixSortedOrder() {
  // Stores the rows in the order shown, then drops the sort, so the user sees no change. With one
  // fixed row and the storage rows 3, 1, 2 shown in that order, they become storage rows 1, 2, 3.
  if (!sorted_) return;
  GridCells reordered;
  reordered.reshape(rowCount_, colCount_);
  for (int r = 0; r < rowCount_; ++r) {
    // Asks the proxy for the mapping, so the loop has to finish before sorted_ is cleared and the
    // proxy's sort is taken back.
    const int from = storageRow(r);
    for (int c = 0; c < colCount_; ++c) reordered.at(r, c) = std::move(cell(from, c));
  }
  cells_.swap(reordered);
  sorted_ = false;
  proxy_->sort(-1);
}

// Before a change of shape: the current cell is kept where the user sees it
// and a sort becomes the stored order, as in a grid whose sort moves rows.
void TFilterGrid::beginShapeChange() {
  // Comes first: under a source cells_ holds just the fixed rows, and fixSortedOrder moves texts
  // within cells_.
  materialize();
  // With a reset already pending the view's index belongs to the old shape, and row_ and col_ are
  // the ones to keep. Otherwise the shown row is noted; fixSortedOrder then makes it the storage
  // row of the same number.
  if (!pendingReset_ && currentIndex().isValid()) {
    row_ = currentIndex().row() + fixedRows_;
    col_ = currentIndex().column();
  }
  fixSortedOrder();
}

// After it: the view is reset once, when control returns to the event loop.
void TFilterGrid::structureChanged() {
  // Until the flush, setRow and setCol note their values without touching the view.
  pendingReset_ = true;
  scheduleFlush();
}

void TFilterGrid::setColCount(int count) {
  // At least one column remains, which the clamps in Col and setCol rely on.
  count = std::max(count, 1);
  if (count == colCount_) return;
  beginShapeChange();
  cells_.reshape(rowCount_, count);
  colCount_ = count;
  // Added columns get the default width; the others keep theirs.
  colWidths_.resize(size_t(count), kDefaultColWidth);
  if (colInfos_.size() > size_t(count)) colInfos_.resize(size_t(count));
  // The remembered sort column is gone, so SortiereIndex without a title has nothing to sort by.
  if (sortCol_ >= count) sortCol_ = -1;
  structureChanged();
  header_->viewport()->update();
}

void TFilterGrid::setRowCount(int count) {
  // At least one data row remains, so fixedRows_ <= rowCount_ - 1 holds; std::clamp in Row and
  // setRow needs its lower bound not above the upper.
  count = std::max(count, fixedRows_ + 1);
  if (count == rowCount_) return;
  beginShapeChange();
  cells_.reshape(count, colCount_);
  rowCount_ = count;
  structureChanged();
}

void TFilterGrid::setFixedRows(int count) {
  count = std::max(count, 0);
  if (count == fixedRows_) return;
  beginShapeChange();
  // The texts stay in their storage rows while the border between titles and data moves. If no
  // data row would be left, one is added: 4 fixed rows in a grid of 3 rows give 5 rows.
  if (count >= rowCount_) {
    rowCount_ = count + 1;
    cells_.reshape(rowCount_, colCount_);
  }
  fixedRows_ = count;
  applyHeaderHeight();
  structureChanged();
  header_->viewport()->update();
}

void TFilterGrid::setFixedCols(int count) {
  // A fixed column is a matter of colour, lines and selection when painting; it stays a normal
  // column of the model, so no reset is needed.
  fixedCols_ = std::max(count, 0);
  repaintAll();
}

// --- cells ------------------------------------------------------------------

int TFilterGrid::storageRow(int row) const {
  // With one fixed row, shown row 4 is proxy row 3; if that maps to source row 0, the storage row
  // is 1. Fixed rows take no part in the sort and map to themselves.
  if (!sorted_ || row < fixedRows_) return row;
  const QModelIndex source = proxy_->mapToSource(proxy_->index(row - fixedRows_, 0));
  return source.isValid() ? source.row() + fixedRows_ : row;
}

QString TFilterGrid::cellText(int storage, int col) const {
  // Title texts come from cells_ even when a source supplies the data.
  if (!source_.text || storage < fixedRows_) return cell(storage, col);
  const int row = storage - fixedRows_;
  // A source without rows still leaves one data row in the grid, which reads as empty.
  return row < source_.rows ? source_.text(row, col) : QString();
}

// The source's texts become stored ones, in the same storage rows, so a
// sort in force stays as it is.
void TFilterGrid::materialize() {
  if (!source_.text) return;
  const TCellSource source = std::move(source_);
  // A moved-from callable may still test as set; the fresh value makes sure that cellText reads
  // from cells_ from now on.
  source_ = TCellSource();
  sourceRanks_.clear();
  // Up to here cells_ held the fixed rows alone, so the data rows have to be made before they are
  // filled.
  cells_.reshape(rowCount_, colCount_);
  const int rows = std::min(source.rows, dataRows());
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < colCount_; ++c) cell(fixedRows_ + r, c) = source.text(r, c);
}

void TFilterGrid::setCellSource(TCellSource source) {
  // Noted before the sort is dropped and the rows change; with a reset pending, row_ and col_ are
  // already the valid ones.
  if (!pendingReset_ && currentIndex().isValid()) {
    row_ = currentIndex().row() + fixedRows_;
    col_ = currentIndex().column();
  }
  // The stored rows go, so their order need not be kept.
  if (sorted_) {
    sorted_ = false;
    proxy_->sort(-1);
  }
  sourceRanks_.clear();
  source_ = TCellSource();
  // Keeps the titles and gives up the stored data rows.
  cells_.reshape(fixedRows_, colCount_);
  if (source.text) {
    source.rows = std::max(source.rows, 0);
    // An empty source still gets one data row: with one fixed row, 0 source rows make rowCount_ 2.
    rowCount_ = fixedRows_ + std::max(source.rows, 1);
    source_ = std::move(source);
  } else {
    // Without a text function the grid goes back to stored texts, with a single blank data row.
    rowCount_ = fixedRows_ + 1;
    cells_.reshape(rowCount_, colCount_);
  }
  structureChanged();
}

QString TFilterGrid::Cells(int col, int row) const {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return QString();
  return cellText(storageRow(row), col);
}

void TFilterGrid::setCells(int col, int row, QString text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= rowCount_) return;
  // Titles are painted by the header straight from cells_, so a repaint is enough and the model
  // need not be told.
  if (row < fixedRows_) {
    cell(row, col) = std::move(text);
    header_->viewport()->update();
    return;
  }
  // Writing one data cell ends the source: its texts are first copied into cells_, as a source
  // cannot be written to.
  materialize();
  cell(storageRow(row), col) = std::move(text);
  // A pending reset makes the view read its texts anew, so it covers this change as well.
  if (!pendingReset_) {
    pendingData_ = true;
    scheduleFlush();
  }
}

QStringList TFilterGrid::Rows(int row) const {
  QStringList cells;
  if (row < 0 || row >= rowCount_) return cells;
  const int storage = storageRow(row);
  cells.reserve(colCount_);
  for (int c = 0; c < colCount_; ++c) cells.append(cellText(storage, c));
  return cells;
}

// Hands over the rows by storage number, not as shown; shownOrder gives the matching display
// order. The pointer leads to colCount_ texts and, for a source's data rows, to one buffer reused
// from row to row, so it must not be kept after the call.
void TFilterGrid::forEachStoredRow(const std::function<void(int, const QString*, int)>& zeile) const {
  if (colCount_ <= 0) return;
  if (!source_.text) {
    for (int r = 0; r < rowCount_; ++r) zeile(r, &cell(r, 0), colCount_);
    return;
  }
  for (int r = 0; r < fixedRows_; ++r) zeile(r, &cell(r, 0), colCount_);
  std::vector<QString> texts(static_cast<size_t>(colCount_));
  for (int r = fixedRows_; r < rowCount_; ++r) {
    const int row = r - fixedRows_;
    // fillRow delivers a row in one call. The buffer still holds the row before, so fillRow has to
    // set all columns.
    if (source_.fillRow && row < source_.rows)
      source_.fillRow(row, texts.data());
    else
      for (int c = 0; c < colCount_; ++c) texts[size_t(c)] = cellText(r, c);
    zeile(r, texts.data(), colCount_);
  }
}

// Entry r is the storage row shown at row r; the fixed rows come first and stand for themselves.
std::vector<int> TFilterGrid::shownOrder() const {
  std::vector<int> folge(static_cast<size_t>(std::max(rowCount_, 0)));
  for (int r = 0; r < rowCount_; ++r) folge[size_t(r)] = storageRow(r);
  return folge;
}

void TFilterGrid::clearCells() {
  // A source is dropped instead of emptied, and blank stored rows take its place; the number of
  // rows stays the same.
  if (source_.text) {
    source_ = TCellSource();
    sourceRanks_.clear();
    cells_.reshape(rowCount_, colCount_);
  }
  cells_.clear();
  header_->viewport()->update();
  if (!pendingReset_) {
    pendingData_ = true;
    scheduleFlush();
  }
}

QString TFilterGrid::titleText(int col) const {
  QStringList lines;
  for (int r = 0; r < fixedRows_; ++r) lines.append(cell(r, col));
  return lines.join(QLatin1Char('\n'));
}

// Reads the number at the start of the text; a text without one, or a cell outside the grid,
// counts as 0.
double TFilterGrid::GetAsFloat(int col, int row) const { return numbers::leading(Cells(col, row)).value_or(0.0); }

int TFilterGrid::GetAsInteger(int col, int row) const {
  // Cuts towards zero, so -2.7 gives -2. The clamp comes before the cast, as converting a double
  // beyond the int range is undefined: 1e12 gives 2147483647.
  const double value = std::trunc(GetAsFloat(col, row));
  return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

// --- current cell -----------------------------------------------------------

int TFilterGrid::Row() const { return std::clamp(row_, fixedRows_, rowCount_ - 1); }
// A smaller shape leaves row_ and col_ as they were until restoreCurrent, so Row and Col clamp on
// reading: col_ 5 in a grid of 3 columns reads as 2.
int TFilterGrid::Col() const { return std::clamp(col_, 0, colCount_ - 1); }

void TFilterGrid::setRow(int row) {
  row_ = std::clamp(row, fixedRows_, rowCount_ - 1);
  // With a reset pending the view does not have the new rows yet; flush calls restoreCurrent when
  // it has.
  if (!pendingReset_) restoreCurrent();
}

void TFilterGrid::setCol(int col) {
  col_ = std::clamp(col, 0, colCount_ - 1);
  if (!pendingReset_) restoreCurrent();
}

void TFilterGrid::restoreCurrent() {
  if (dataRows() <= 0 || colCount_ <= 0 || !selectionModel()) return;
  row_ = Row();
  col_ = Col();
  // With goRowSelect the selection takes in the whole row, otherwise the one cell.
  QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
  if (options_ & goRowSelect) flags |= QItemSelectionModel::Rows;
  selectionModel()->setCurrentIndex(proxy_->index(row_ - fixedRows_, col_), flags);
}

void TFilterGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // During a reset the view loses its current cell; row_ and col_ must outlast that, as
  // restoreCurrent sets the cell again from them.
  if (resetting_ || !current.isValid()) return;
  row_ = current.row() + fixedRows_;
  col_ = current.column();
  if (keyMove_) Q_EMIT Click();
}

void TFilterGrid::keyPressEvent(QKeyEvent* event) {
  // The base class moves the current cell within this call, so currentChanged can tell a move by
  // key from one by mouse or by setRow.
  keyMove_ = true;
  QTableView::keyPressEvent(event);
  keyMove_ = false;
}

// --- looks ------------------------------------------------------------------

void TFilterGrid::setOptions(TGridOptions options) {
  options_ = options;
  // The behaviour is set before restoreCurrent, which selects the row or the cell anew by the same
  // option.
  applySelectionBehaviour();
  if (!pendingReset_) restoreCurrent();
  repaintAll();
}

void TFilterGrid::applySelectionBehaviour() {
  setSelectionBehavior(options_ & goRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  header_->setSectionResizeMode(options_ & goColSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TFilterGrid::setDefaultRowHeight(int height) {
  // A height from a damaged settings file may be any number; the header adds
  // the rows' heights up in an int.
  constexpr int kHoechsteZeile = 1000;
  // At 1000 pixels a row, 2,147,483 rows still add up within an int.
  rowHeight_ = std::clamp(height, 1, kHoechsteZeile);
  verticalHeader()->setDefaultSectionSize(rowHeight_);
  applyHeaderHeight();
  repaintAll();
}

void TFilterGrid::applyHeaderHeight() {
  if (fixedRows_ == 0) {
    header_->hide();
    return;
  }
  // The header holds the fixed rows one above the other: two of them at 20 pixels make it 40 high.
  header_->setFixedHeight(fixedRows_ * rowHeight_);
  header_->show();
}

void TFilterGrid::setColor(const QColor& color) {
  // A column whose ColInfo already exists keeps its own DatColor; the new colour reaches the other
  // columns and the background.
  color_ = color;
  applyBackground();
  repaintAll();
}

// The area beyond the last row and column, title row included, shows the
// grid's colour.
void TFilterGrid::applyBackground() {
  QPalette pal = palette();
  // The view fills its free area with the palette's Base role, the header may use Window or
  // Button, so the header gets the colour in three roles.
  pal.setColor(QPalette::Base, color_);
  setPalette(pal);
  QPalette titles = header_->palette();
  for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) titles.setColor(role, color_);
  header_->setPalette(titles);
}

void TFilterGrid::setFontColor(const QColor& color) {
  fontColor_ = color;
  repaintAll();
}

void TFilterGrid::setFixedColor(const QColor& color) {
  fixedColor_ = color;
  repaintAll();
}

void TFilterGrid::setSelectRowColor(const QColor& color) {
  selectRowColor_ = color;
  repaintAll();
}

void TFilterGrid::setDrawingStyle(TGridDrawingStyle style) {
  drawingStyle_ = style;
  repaintAll();
}

void TFilterGrid::setGradientStartColor(const QColor& color) {
  gradientStart_ = color;
  repaintAll();
}

void TFilterGrid::setGradientEndColor(const QColor& color) {
  gradientEnd_ = color;
  repaintAll();
}

void TFilterGrid::setGradientToAllCells(bool on) {
  gradientToAllCells_ = on;
  repaintAll();
}

void TFilterGrid::setOnRowColor(TRowColorProc proc) {
  onRowColor_ = std::move(proc);
  repaintAll();
}

void TFilterGrid::repaintAll() {
  viewport()->update();
  header_->viewport()->update();
}

TColInfo& TFilterGrid::ColInfo(int col) {
  // A negative column gets a throwaway entry, reset on each call, so that callers can write to it
  // without effect.
  if (col < 0) {
    static TColInfo discarded;
    discarded = TColInfo();
    return discarded;
  }
  // The column may lie beyond colCount_. The list can grow here, so a reference from an earlier
  // call should not be held across a call for a higher column.
  if (colInfos_.size() <= size_t(col)) colInfos_.resize(size_t(col) + 1);
  std::optional<TColInfo>& info = colInfos_[size_t(col)];
  // The grid's font and colours are copied at the first request; later changes to the grid's
  // colours do not reach this column.
  if (!info) {
    info.emplace();
    info->TitFont = TColFont{font(), fontColor_};
    info->DatFont = TColFont{font(), fontColor_};
    info->TitColor = fixedColor_;
    info->DatColor = color_;
  }
  return *info;
}

// Looks without creating an entry; null means that the column follows the grid's own font and
// colours.
const TColInfo* TFilterGrid::findColInfo(int col) const {
  if (col < 0 || size_t(col) >= colInfos_.size() || !colInfos_[size_t(col)]) return nullptr;
  return &*colInfos_[size_t(col)];
}

void TFilterGrid::ColInfo_Set() {
  for (int c = 0; c < colCount_; ++c) {
    const TColInfo* info = findColInfo(c);
    if (!info) continue;
    // The title goes into the first fixed row; an empty one leaves the text there untouched.
    if (!info->Titel.isEmpty() && fixedRows_ > 0) cell(0, c) = info->Titel;
    // Works as a lower limit, as ColSetMaxWidths below can widen the column but not narrow it.
    if (info->Width > 0) colWidths_[size_t(c)] = info->Width;
  }
  ColSetMaxWidths();
  repaintAll();
}

TCellLook TFilterGrid::baseLook(int col) const {
  const TColInfo* info = findColInfo(col);
  // This is the fallback: a valid DatColor of the column takes its place, in a fixed column too.
  const QColor background = col < fixedCols_ ? fixedColor_ : color_;
  if (!info) return TCellLook{font(), fontColor_, background};
  return TCellLook{info->DatFont.Font, info->DatFont.Color.isValid() ? info->DatFont.Color : fontColor_,
                   info->DatColor.isValid() ? info->DatColor : background};
}

TCellLook TFilterGrid::cellLook(int storage, int col, const QModelIndex& viewIndex,
                                std::optional<bool> selected) const {
  TCellLook look = baseLook(col);
  if (!onRowColor_) return look;
  TGridDrawState state;
  state.gdFixed = col < fixedCols_;
  // A fixed column is not reported as selected, which matches how paintCell draws it.
  if (!state.gdFixed)
    state.gdSelected =
        selected ? *selected : viewIndex.isValid() && selectionModel() && selectionModel()->isSelected(viewIndex);
  state.gdFocused = viewIndex.isValid() && viewIndex == currentIndex() && hasFocus();
  // The hook gets the row as shown; without a view index the storage row stands in.
  const int row = viewIndex.isValid() ? viewIndex.row() + fixedRows_ : storage;
  // Should the hook lead to a flush, it is put off, so the model is not reset in the middle of
  // painting.
  ++busy_;
  onRowColor_(*this, state, row, col, look);
  --busy_;
  return look;
}

Qt::Alignment TFilterGrid::dataAlignment(int col) const {
  const TColInfo* info = findColInfo(col);
  return horizontal(info ? info->DatAlign : alLinks) | Qt::AlignVCenter;
}

void TFilterGrid::fillFixed(QPainter* painter, const QRect& rect, const QColor& flat) const {
  // In the gradient style the flat colour is not used, not even one set by a column or the hook.
  if (drawingStyle_ == gdsGradient)
    fillGradient(painter, rect, gradientStart_, gradientEnd_);
  else
    painter->fillRect(rect, flat);
}

void TFilterGrid::paintCell(QPainter* painter, const QRect& rect, const QModelIndex& viewIndex, bool selected) const {
  const int col = viewIndex.column();
  const QModelIndex source = proxy_->mapToSource(viewIndex);
  // Before a pending flush the view can still ask for rows or columns that the grid has given up.
  if (!source.isValid() || col < 0 || col >= colCount_ || source.row() >= dataRows()) return;
  const int storage = source.row() + fixedRows_;
  const bool fixed = col < fixedCols_;
  selected = selected && !fixed;
  // Kept beside the hook's result to tell whether the hook changed the background.
  const TCellLook base = baseLook(col);
  const TCellLook look = cellLook(storage, col, viewIndex, selected);

  // The order decides: in a selected cell the selection colour hides the hook's background, while
  // the hook's font and font colour still apply.
  if (fixed)
    fillFixed(painter, rect, look.BrushColor);
  else if (selected)
    painter->fillRect(rect, selectRowColor_);
  else if (gradientToAllCells_ && look.BrushColor == base.BrushColor)
    fillGradient(painter, rect, look.BrushColor, gradientEnd_);
  else
    painter->fillRect(rect, look.BrushColor);  // the hook's colour stays plain, so it stands out

  if (options_ & (fixed ? goFixedLines : goCellLines)) {
    painter->setPen(fixed ? kFixedLine : kCellLine);
    // Drawing the right and bottom edges alone gives one line between neighbours instead of two.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
  }
  painter->setFont(look.Font);
  painter->setPen(look.FontColor);
  painter->drawText(rect.adjusted(kPadding, 0, -kPadding, 0), int(dataAlignment(col)) | Qt::TextSingleLine,
                    cellText(storage, col));
}

void TFilterGrid::paintTitle(QPainter* painter, const QRect& rect, int col) const {
  const TColInfo* info = findColInfo(col);
  const QColor flat = info && info->TitColor.isValid() ? info->TitColor : fixedColor_;
  const QFont titleFont = info ? info->TitFont.Font : font();
  const QColor titleColor = info && info->TitFont.Color.isValid() ? info->TitFont.Color : fontColor_;
  const Qt::Alignment align = horizontal(info ? info->TitAlign : alLinks) | Qt::AlignVCenter;
  const bool icon = showSortIcon_ && sorted_ && sortCol_ == col;
  painter->setFont(titleFont);
  for (int r = 0; r < fixedRows_; ++r) {
    QRect band(rect.left(), rect.top() + r * rowHeight_, rect.width(), rowHeight_);
    // The last band runs to the bottom of the section, so no strip stays unpainted if the section
    // is higher than the rows.
    if (r == fixedRows_ - 1) band.setBottom(rect.bottom());
    fillFixed(painter, band, flat);
    if (options_ & goFixedLines) {
      painter->setPen(kFixedLine);
      painter->drawLine(band.topRight(), band.bottomRight());
      painter->drawLine(band.bottomLeft(), band.bottomRight());
    }
    QRect text = band.adjusted(kPadding, 0, -kPadding, 0);
    // Keeps 9 + 3 = 12 pixels free at the right, so the title does not run under the triangle.
    if (icon) text.setRight(text.right() - kSortIconWidth - kPadding);
    painter->setPen(titleColor);
    painter->drawText(text, int(align) | Qt::TextSingleLine, cell(r, col));
  }
  if (icon) {
    // A small triangle at the right: point up for ascending.
    const int x = rect.right() - kPadding - kSortIconWidth;
    // Centred in the first title row. At a row height of 20 and top 0, y is 10 and h is 4:
    // ascending puts the base at 13 and the tip at 7, descending the reverse.
    const int y = rect.top() + std::min(rect.height(), rowHeight_) / 2;
    const int h = kSortIconWidth / 2;
    QPolygon triangle;
    const int base = sortDirection_ == sdAufsteigend ? y + h / 2 + 1 : y - h / 2 - 1;
    const int tip = sortDirection_ == sdAufsteigend ? y - h / 2 - 1 : y + h / 2 + 1;
    triangle << QPoint(x, base) << QPoint(x + kSortIconWidth - 1, base) << QPoint(x + h, tip);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(titleColor);
    painter->drawPolygon(triangle);
  }
}

void TFilterGrid::paintEvent(QPaintEvent* event) {
  // A flush reached while the cells are painted would reset the model under the view; busy_ makes
  // it wait.
  ++busy_;
  QTableView::paintEvent(event);
  --busy_;
}

// --- widths -----------------------------------------------------------------

int TFilterGrid::ColWidths(int col) const { return col >= 0 && col < colCount_ ? colWidths_[size_t(col)] : 0; }

void TFilterGrid::setColWidths(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[size_t(col)] = std::max(width, 0);
  // With a reset pending the header may not have this column yet; flush applies the widths
  // afterwards.
  if (!pendingReset_) applyWidths();
}

void TFilterGrid::applyWidths() {
  // The old value is put back at the end, so a call made while resetting_ is already set does not
  // clear it too early.
  const bool was = resetting_;
  resetting_ = true;
  // Until the flush the header may have more or fewer sections than the grid has columns.
  const int n = std::min(header_->count(), colCount_);
  for (int c = 0; c < n; ++c)
    if (header_->sectionSize(c) != colWidths_[size_t(c)]) header_->resizeSection(c, colWidths_[size_t(c)]);
  resetting_ = was;
}

// One pass over the rows in storage order for all columns, which keeps the
// walk through 100,000 rows of texts in memory order.
std::vector<int> TFilterGrid::fittedWidths() const {
  if (!source_.text) return fitWidths(dataRows(), [this](int i) { return &cell(fixedRows_ + i, 0); });
  // A source's rows: an even sample of them and the rows it names as widest.
  const int n = std::min(source_.rows, dataRows());
  std::vector<int> rows;
  // 100,000 rows give a step of 100 and so 1000 samples; 1500 rows give a step of 1, so all of
  // them are read.
  const int step = std::max(1, n / kSampleRows);
  for (int r = 0; r < n; r += step) rows.push_back(r);
  if (n > 0) rows.push_back(n - 1);
  if (source_.widest)
    for (int c = 0; c < colCount_; ++c)
      for (const int r : source_.widest(c))
        if (r >= 0 && r < n) rows.push_back(r);
  // The last row and the widest ones may already be in the sample; sorting puts duplicates side by
  // side for unique to remove.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  // The source returns its texts by value, while fitWidths goes over the rows twice by pointer, so
  // they are held here until it is done.
  std::vector<QString> texts(rows.size() * size_t(colCount_));
  for (size_t i = 0; i < rows.size(); ++i)
    for (int c = 0; c < colCount_; ++c) texts[i * size_t(colCount_) + size_t(c)] = source_.text(rows[i], c);
  return fitWidths(int(rows.size()), [&](int i) { return &texts[size_t(i) * size_t(colCount_)]; });
}

// Works in two passes: the first estimates the texts and finds the widest estimate per column, the
// second measures those close to it. rowAt(i) must point to colCount_ texts and give the same ones
// in both passes.
std::vector<int> TFilterGrid::fitWidths(int n, const std::function<const QString*(int)>& rowAt) const {
  const size_t cols = size_t(colCount_);
  std::vector<WidthMeter> meters;
  meters.reserve(cols);
  // Measures with the column's own font; a font that the row colour hook sets is not taken into
  // account.
  for (int c = 0; c < colCount_; ++c) meters.emplace_back(baseLook(c).Font);
  std::vector<int> estimates(size_t(std::max(n, 0)) * cols);
  std::vector<int> widestEstimate(cols, 0);
  for (int i = 0; i < n; ++i) {
    const QString* row = rowAt(i);
    int* estimate = &estimates[size_t(i) * cols];
    for (size_t c = 0; c < cols; ++c) {
      estimate[c] = meters[c].estimate(row[c]);
      widestEstimate[c] = std::max(widestEstimate[c], estimate[c]);
    }
  }

  std::vector<int> widths(cols, 0);
  for (int c = 0; c < colCount_; ++c) {
    const TColInfo* info = findColInfo(c);
    int widest = 0;
    if (fixedRows_ > 0) {
      const QFontMetrics title(info ? info->TitFont.Font : font());
      for (int r = 0; r < fixedRows_; ++r) widest = std::max(widest, title.horizontalAdvance(cell(r, c)));
      // Room for the triangle is added to unsorted columns too, so that a later sort does not cut
      // the title.
      if (showSortIcon_) widest += kSortIconWidth + kPadding;
    }
    // With a widest estimate of 200 and a slack of 8, texts estimated at 192 or more are
    // candidates.
    const int threshold = widestEstimate[size_t(c)] - meters[size_t(c)].slack();
    int measured = 0;
    for (int i = 0; i < n; ++i) {
      const int estimate = estimates[size_t(i) * cols + size_t(c)];
      if (estimate < threshold) continue;
      // Many rows can share nearly the same width; after 64 exact measurements the estimate has to
      // do, which bounds the cost per column.
      if (measured < kExactMeasures) {
        widest = std::max(widest, meters[size_t(c)].exact(rowAt(i)[c]));
        ++measured;
      } else {
        widest = std::max(widest, estimate);
      }
    }
    // Padding on both sides and one pixel more: a widest text of 50 gives 57.
    widths[size_t(c)] = widest + 2 * kPadding + 1;
  }
  return widths;
}

void TFilterGrid::ColSetMaxWidths() {
  const std::vector<int> fitted = fittedWidths();
  // Only widens; a column already wider than its texts keeps its width.
  for (int c = 0; c < colCount_; ++c) colWidths_[size_t(c)] = std::max(colWidths_[size_t(c)], fitted[size_t(c)]);
  if (!pendingReset_) applyWidths();
}

// --- sorting ----------------------------------------------------------------

void TFilterGrid::setSortierCols(const QString& title) { sortierCols_ = title; }

void TFilterGrid::setSortDirection(TSortDirection direction) {
  sortDirection_ = direction;
  header_->viewport()->update();
}

void TFilterGrid::setShowSortIcon(bool on) {
  showSortIcon_ = on;
  header_->viewport()->update();
}

void TFilterGrid::SortiereIndex() {
  if (!sortierenEd_) return;
  int col = sortCol_;
  // A title set by setSortierCols goes before the last sort column. It is looked for in the fixed
  // rows, the leftmost match wins, and without a match nothing is sorted.
  if (!sortierCols_.isEmpty()) {
    col = -1;
    const QString wanted = sortierCols_.trimmed();
    for (int c = 0; c < colCount_ && col < 0; ++c)
      for (int r = 0; r < fixedRows_; ++r)
        if (cell(r, c).trimmed() == wanted) {
          col = c;
          break;
        }
  }
  if (col >= 0) sortBy(col, sortDirection_);
}

void TFilterGrid::sortBy(int col, TSortDirection direction) {
  if (col < 0 || col >= colCount_) return;
  // The proxy must know the present rows before it sorts them, so pending changes are handed over
  // now.
  flush();
  if (pendingReset_) return;  // asked while the view paints: its rows are not the grid's yet
  const TColInfo* info = findColInfo(col);
  const char kind = info ? info->Typ : ' ';
  const int first = fixedRows_;
  if (source_.text) {
    // The keys of a source's column are worked out once; its texts never change.
    if (sourceRanks_.size() < size_t(colCount_)) sourceRanks_.resize(size_t(colCount_));
    auto& [cachedKind, ranks] = sourceRanks_[size_t(col)];
    // The ranks are worked out again when the column's kind has changed since or the number of
    // rows does not fit.
    if (ranks.size() != size_t(dataRows()) || cachedKind != kind) {
      // Declared outside the lambda because the returned view points into it; a local text would
      // be gone on return. The view holds until the next row is asked for.
      QString text;
      ranks = numbers::sortRanks(kind, dataRows(), [&](int i) {
        text = cellText(first + i, col);
        return QStringView(text);
      });
      cachedKind = kind;
    }
    proxy_->ranks = ranks;
  } else {
    // Stored texts can be viewed in place, without a copy.
    proxy_->ranks = numbers::sortRanks(kind, dataRows(), [&](int i) { return QStringView(cell(first + i, col)); });
  }
  sortCol_ = col;
  sortDirection_ = direction;
  sorted_ = true;
  proxy_->sort(col, direction == sdAufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
  // The ranks are needed during the sort alone; for a source a copy stays in sourceRanks_.
  proxy_->ranks = {};
  // The current cell moved with its row.
  if (currentIndex().isValid()) row_ = currentIndex().row() + fixedRows_;
  header_->viewport()->update();
}

void TFilterGrid::onTitleClicked(int col) {
  if (!sortMouseEd_ || col < 0 || col >= colCount_) return;
  // Clicks on the same title alternate: ascending, descending, ascending. Another column, or one
  // no longer sorted, starts ascending.
  const TSortDirection direction =
      col == sortCol_ && sorted_ && sortDirection_ == sdAufsteigend ? sdAbsteigend : sdAufsteigend;
  // Otherwise the next SortiereIndex would return to the column set by title instead of the one
  // clicked.
  sortierCols_.clear();
  sortBy(col, direction);
}

// --- handing changes to the view --------------------------------------------

void TFilterGrid::scheduleFlush() {
  // One queued call serves the changes made before it runs.
  if (flushQueued_) return;
  flushQueued_ = true;
  // The grid is the call's context object, so Qt drops the call if the grid is destroyed first.
  QMetaObject::invokeMethod(
      this, [this] { flush(); }, Qt::QueuedConnection);
}

// For callers that need the view up to date now rather than at the next turn of the event loop.
void TFilterGrid::applyPendingChanges() { flush(); }

void TFilterGrid::flush() {
  if (busy_ > 0) {
    // Not while the view paints or the model answers it; right after.
    flushQueued_ = false;
    if (pendingReset_ || pendingData_) scheduleFlush();
    return;
  }
  flushQueued_ = false;
  if (pendingReset_) {
    // Cleared before the reset, so that a change made by something reacting to it queues a new
    // flush. The reset covers changed texts as well, hence both flags.
    pendingReset_ = false;
    pendingData_ = false;
    resetting_ = true;
    model_->resetNow();
    resetting_ = false;
    // Widths and the current cell follow the reset, as they need the new sections and rows.
    applyWidths();
    restoreCurrent();
  } else if (pendingData_) {
    pendingData_ = false;
    model_->announceAll();
  }
}

// Changes just what is given: a size of 0 or less, an empty font name, an invalid colour and a
// negative data alignment leave the column's value as it is. The title alignment is set in any
// case.
void Spalte_gestalten(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse, const QColor& titelSchrift,
                      const QColor& titelGrund, const QColor& datenSchrift, const QColor& datenGrund,
                      int titelAusrichtung, int datenAusrichtung, const QString& titelSchriftart,
                      const QString& datenSchriftart) {
  TColInfo& info = grid.ColInfo(spalte);
  const auto schrift = [](TColFont& f, int groesse, const QString& name, const QColor& farbe) {
    if (groesse > 0) f.Font.setPointSize(groesse);
    if (!name.isEmpty()) f.Font.setFamily(name);
    if (farbe.isValid()) f.Color = farbe;
  };
  schrift(info.TitFont, titelGroesse, titelSchriftart, titelSchrift);
  if (titelGrund.isValid()) info.TitColor = titelGrund;
  schrift(info.DatFont, datenGroesse, datenSchriftart, datenSchrift);
  if (datenGrund.isValid()) info.DatColor = datenGrund;
  info.TitAlign = titelAusrichtung;
  if (datenAusrichtung >= 0) info.DatAlign = datenAusrichtung;
}

// `typ` is the kind by which sortBy ranks the column's texts; a new one takes effect at the next
// sort, not on the order now shown.
void Spaltenart_setzen(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ) {
  TColInfo& info = grid.ColInfo(spalte);
  info.DatAlign = datenAusrichtung;
  info.Typ = typ;
}
