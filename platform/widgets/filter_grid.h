#pragma once
// The table grid of every window, TFilterGrid: a QTableView over our own
// table model, sorted through a QSortFilterProxyModel, coloured per cell
// through model roles and the row-colour hook.
//
// Cells are addressed as the windows fill them, Cells(col, row): rows
// 0 .. FixedRows()-1 are the title rows, drawn as the header; the data rows
// follow. Reading and writing a data row always means the row as displayed,
// after any sort, as in a grid whose sort moves its rows.
//
// Changes reach the view in one step when control returns to the event loop
// (or at applyPendingChanges()), so filling 100,000 rows one cell and one
// row at a time costs no more than setting them at once.
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FilterGridModel;
class FilterGridProxy;
class FilterGridHeader;
class FilterGridDelegate;

// Alignment codes of the column features (titles and data).
enum : int { alLinks = 36, alZentriert = 37, alRechts = 38 };

struct TColFont {
  QFont Font;
  QColor Color;
};

// The feature record of one column. The value kind `Typ` decides how the
// column sorts and reads: ' ' text, 'I' whole number, 'F' number, 'C' money
// amount, 'D' date "dd.mm.yyyy".
struct TColInfo {
  QString Titel;  // when not empty, ColInfo_Set writes it into title row 0
  int TitAlign = alLinks;
  TColFont TitFont;
  QColor TitColor;
  int Width = 0;  // when above 0, ColInfo_Set starts the column at this width
  char Typ = ' ';
  int Dez = 0;  // decimals of the column's numbers; kept for the windows, not used by the grid
  int DatAlign = alLinks;
  TColFont DatFont;
  QColor DatColor;
};

enum TSortDirection { sdAufsteigend, sdAbsteigend };
enum TGridDrawingStyle { gdsClassic, gdsGradient };

enum TGridOption {
  goFixedLines = 0x1,  // lines between the title cells
  goCellLines = 0x2,   // lines between the data cells
  goColSizing = 0x4,   // the user may drag column widths
  goRowSelect = 0x8,   // whole rows are selected
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

// The state of a data cell as it is drawn.
struct TGridDrawState {
  bool gdSelected = false;  // part of the selection (the current row with goRowSelect)
  bool gdFocused = false;   // the current cell while the grid has the focus
  bool gdFixed = false;     // in one of the fixed columns
};

// What the row-colour hook may change for one cell; it starts as the
// column's data font, font colour and background.
struct TCellLook {
  QFont Font;
  QColor FontColor;
  QColor BrushColor;
};

// The texts of a grid, in blocks of rows: adding a row never moves the rows
// before it, so a grid grows to 100,000 rows one row at a time cheaply.
class GridCells {
 public:
  // Keeps the cells that fit both shapes; new cells are empty.
  void reshape(int rows, int cols);
  void clear();
  QString& at(int row, int col) {
    return blocks_[size_t(row) / kBlockRows][size_t(row) % kBlockRows * cols_ + size_t(col)];
  }
  const QString& at(int row, int col) const {
    return blocks_[size_t(row) / kBlockRows][size_t(row) % kBlockRows * cols_ + size_t(col)];
  }
  void swap(GridCells& other) noexcept {
    blocks_.swap(other.blocks_);
    std::swap(rows_, other.rows_);
    std::swap(cols_, other.cols_);
  }

 private:
  static constexpr size_t kBlockRows = 1024;
  std::vector<std::unique_ptr<QString[]>> blocks_;
  int rows_ = 0;
  size_t cols_ = 0;
};

// Data rows whose texts are made when they are read, for grids too large to
// hold every text: text(row, col) is the cell of data row `row` (0 for the
// first, in the source's order) in column `col`. widest(col), when set, names
// data rows that may hold the column's widest texts; fitting the widths
// measures them beside a bounded sample of the rows. fillRow(row, texts),
// when set, writes all ColCount() cells of a row into `texts` at once, using
// their room again, for walks over every row (exports). The source must give
// the same text for a cell every time it is asked.
struct TCellSource {
  int rows = 0;
  std::function<QString(int row, int col)> text;
  std::function<std::vector<int>(int col)> widest;
  std::function<void(int row, QString* texts)> fillRow;
};

class TFilterGrid;
// Called for every data cell before it is drawn or its look is read from the
// model; row is the displayed grid row (FixedRows() for the first data row).
using TRowColorProc =
    std::function<void(const TFilterGrid& grid, TGridDrawState state, int row, int col, TCellLook& look)>;

class TFilterGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TFilterGrid(QWidget* parent = nullptr);
  ~TFilterGrid() override;

  // Shape. RowCount counts the title rows; there is always one data row.
  int ColCount() const { return colCount_; }
  void setColCount(int count);
  int RowCount() const { return rowCount_; }
  void setRowCount(int count);
  int FixedRows() const { return fixedRows_; }
  void setFixedRows(int count);  // keeps RowCount, as rows turn into title rows or back
  int FixedCols() const { return fixedCols_; }
  void setFixedCols(int count);  // drawn like titles, never selected

  QString Cells(int col, int row) const;
  void setCells(int col, int row, QString text);
  // The cells of one row, column 0 first.
  QStringList Rows(int row) const;
  // For exports of large grids: every row in the order it is stored (the
  // order it was filled in, title rows first), `zeile` getting its stored
  // index and its ColCount() cells in place, without copies; and for each
  // row as shown, the stored row it shows.
  void forEachStoredRow(const std::function<void(int gespeichert, const QString* zellen, int anzahl)>& zeile) const;
  std::vector<int> shownOrder() const;
  // Every cell of every row emptied, titles included; the shape stays.
  void clearCells();
  // The data rows become the source's (one empty row when it has none), in
  // its order; title rows stay, a sort ends. A sort by a column works its
  // keys out once for as long as the source stays. Writing a data cell or
  // changing the shape turns the rows into stored texts first; a source
  // without `text` leaves one empty data row of stored texts.
  void setCellSource(TCellSource source);
  bool hasCellSource() const { return bool(source_.text); }

  // A cell read as a number: the leading German number of the text ("1.234,56",
  // "-12"), blanks and a currency sign in front and any unit text behind it
  // ignored ("1.234,56 €", "12,50 %", "300,00 kWh"). 0 when there is none.
  double GetAsFloat(int col, int row) const;
  double GetAsCurr(int col, int row) const { return GetAsFloat(col, row); }
  // The whole part of that number.
  int GetAsInteger(int col, int row) const;

  // The current cell: always a data row, and a column.
  int Row() const;
  void setRow(int row);
  int Col() const;
  void setCol(int col);

  TGridOptions Options() const { return options_; }
  void setOptions(TGridOptions options);

  // Looks of the whole grid.
  int DefaultRowHeight() const { return rowHeight_; }
  void setDefaultRowHeight(int height);  // every row, title rows included
  QColor Color() const { return color_; }
  void setColor(const QColor& color);  // background of the cells and of the area beyond them
  QColor FontColor() const { return fontColor_; }
  void setFontColor(const QColor& color);
  QColor FixedColor() const { return fixedColor_; }
  void setFixedColor(const QColor& color);
  QColor SelectRowColor() const { return selectRowColor_; }
  void setSelectRowColor(const QColor& color);
  TGridDrawingStyle DrawingStyle() const { return drawingStyle_; }
  void setDrawingStyle(TGridDrawingStyle style);  // gradient or flat titles
  QColor GradientStartColor() const { return gradientStart_; }
  void setGradientStartColor(const QColor& color);
  QColor GradientEndColor() const { return gradientEnd_; }
  void setGradientEndColor(const QColor& color);
  bool GradientToAllCells() const { return gradientToAllCells_; }
  void setGradientToAllCells(bool on);  // data cells from their colour to the end colour

  void setOnRowColor(TRowColorProc proc);

  // Column features. ColInfo creates the record when the column has none,
  // with the grid's font and font colour, FixedColor and Color. Features take
  // effect at once for sorting and reading; ColInfo_Set redraws the grid with
  // them and fits the columns.
  TColInfo& ColInfo(int col);
  const TColInfo* findColInfo(int col) const;
  void ColInfo_Set();

  int ColWidths(int col) const;
  void setColWidths(int col, int width);
  // Widens every column to its longest text, titles included; a column that
  // is wider already keeps its width.
  void ColSetMaxWidths();

  // Sorting. SortierCols names the sort column by its title; a click on a
  // title sorts by that column when SortMouseEd is on (ascending first, a
  // second click reverses). SortiereIndex sorts now, in SortDirection, by the
  // SortierCols column or else by the column sorted last, and only when
  // SortierenEd is on.
  QString SortierCols() const { return sortierCols_; }
  void setSortierCols(const QString& title);
  TSortDirection SortDirection() const { return sortDirection_; }
  void setSortDirection(TSortDirection direction);
  bool ShowSortIcon() const { return showSortIcon_; }
  void setShowSortIcon(bool on);
  bool SortierenEd() const { return sortierenEd_; }
  void setSortierenEd(bool on) { sortierenEd_ = on; }
  bool SortMouseEd() const { return sortMouseEd_; }
  void setSortMouseEd(bool on) { sortMouseEd_ = on; }
  void SortiereIndex();
  // Sorts the data rows by one column now. Values that cannot be read for the
  // column's kind come before all others (after them when descending); rows
  // with equal values keep their order.
  void sortBy(int col, TSortDirection direction);
  // The column the rows are sorted by, -1 when they are in the order filled.
  int sortedColumn() const { return sorted_ ? sortCol_ : -1; }

  // Hands the changes made since the last call to the view now.
  void applyPendingChanges();

 Q_SIGNALS:
  // A click on a data cell, or the current cell moved by the keyboard.
  void Click();
  void DblClick();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class FilterGridModel;
  friend class FilterGridProxy;
  friend class FilterGridHeader;
  friend class FilterGridDelegate;

  int dataRows() const { return rowCount_ - fixedRows_; }
  // Storage row of a grid row as displayed (title rows map to themselves).
  int storageRow(int row) const;
  const QString& cell(int storageRow, int col) const { return cells_.at(storageRow, col); }
  QString& cell(int storageRow, int col) { return cells_.at(storageRow, col); }
  // The text of a cell, stored or made by the source.
  QString cellText(int storageRow, int col) const;
  void materialize();
  QString titleText(int col) const;

  TCellLook baseLook(int col) const;
  TCellLook cellLook(int storageRow, int col, const QModelIndex& viewIndex, std::optional<bool> selected) const;
  Qt::Alignment dataAlignment(int col) const;

  void paintCell(QPainter* painter, const QRect& rect, const QModelIndex& viewIndex, bool selected) const;
  void paintTitle(QPainter* painter, const QRect& rect, int col) const;
  void fillFixed(QPainter* painter, const QRect& rect, const QColor& flat) const;

  void beginShapeChange();
  void fixSortedOrder();
  void structureChanged();
  void scheduleFlush();
  void flush();
  void applyWidths();
  void applyBackground();
  void applyHeaderHeight();
  void applySelectionBehaviour();
  void restoreCurrent();
  void repaintAll();
  void onTitleClicked(int col);
  std::vector<int> fittedWidths() const;
  // `rowAt(i)` gives the ColCount() texts of the i-th of `n` rows measured.
  std::vector<int> fitWidths(int n, const std::function<const QString*(int)>& rowAt) const;

  GridCells cells_;  // with a source, the title rows only
  TCellSource source_;
  // Per column, the sort ranks of the source's rows and the kind they are for.
  std::vector<std::pair<char, std::vector<int>>> sourceRanks_;
  int colCount_ = 5;
  int rowCount_ = 5;
  int fixedRows_ = 1;
  int fixedCols_ = 0;
  std::vector<int> colWidths_;
  std::vector<std::optional<TColInfo>> colInfos_;

  TGridOptions options_ = TGridOptions(goFixedLines | goCellLines);
  int rowHeight_ = 22;
  QColor color_;
  QColor fontColor_;
  QColor fixedColor_;
  QColor selectRowColor_;
  TGridDrawingStyle drawingStyle_ = gdsClassic;
  QColor gradientStart_;
  QColor gradientEnd_;
  bool gradientToAllCells_ = false;
  TRowColorProc onRowColor_;

  QString sortierCols_;
  TSortDirection sortDirection_ = sdAufsteigend;
  bool showSortIcon_ = false;
  bool sortierenEd_ = false;
  bool sortMouseEd_ = false;
  int sortCol_ = -1;
  bool sorted_ = false;

  // The current cell while the view is being reset.
  int row_ = 1;
  int col_ = 0;

  bool pendingReset_ = false;
  bool pendingData_ = false;
  bool flushQueued_ = false;
  bool keyMove_ = false;
  bool resetting_ = false;
  mutable int busy_ = 0;  // painting or answering the model: no flush then

  FilterGridModel* model_;
  FilterGridProxy* proxy_;
  FilterGridHeader* header_;
  FilterGridDelegate* delegate_;
};

// The column look the windows give their tables: fonts, colours and title
// alignment of column `spalte`. A size of 0, an empty font name or an
// invalid colour keeps what the column has; so does a data alignment below 0.
void Spalte_gestalten(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse, const QColor& titelSchrift,
                      const QColor& titelGrund, const QColor& datenSchrift, const QColor& datenGrund,
                      int titelAusrichtung, int datenAusrichtung, const QString& titelSchriftart,
                      const QString& datenSchriftart);
// Data alignment and kind of column `spalte`.
void Spaltenart_setzen(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ);
