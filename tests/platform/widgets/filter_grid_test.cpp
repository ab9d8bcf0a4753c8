/*
 * Exercises TFilterGrid from outside: the tests fill it with texts, set kinds, fonts and colours
 * per column, and often compare two readings, the grid's own cells and what its model gives the
 * view. They cover sorting, number reading, looks, widths, changes of shape, input events and rows
 * supplied by a source. Grid rows count the title rows and model rows do not, so model row r is
 * grid row r + FixedRows(). Changes of shape can wait before they reach the view, so tests call
 * applyPendingChanges before they rely on the model's rows.
 */
#include "platform/widgets/filter_grid.h"

#include <gtest/gtest.h>

#include <limits>

#include <QAbstractItemModel>
#include <QBrush>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// A grid with one title row and the given columns of data, filled as the
// windows fill it: one row more for every record after the first.
void fill(TFilterGrid& grid, const std::vector<std::vector<QString>>& columns) {
  grid.setColCount(int(columns.size()));
  // Row 0 is the title and row 1 takes the first record, so n records end in n + 1 rows.
  grid.setRowCount(2);
  // The first column's length sets the number of records, so there must be at least one column and
  // none may be shorter than the first.
  for (size_t r = 0; r < columns.front().size(); ++r) {
    if (r > 0) grid.setRowCount(grid.RowCount() + 1);
    for (size_t c = 0; c < columns.size(); ++c) grid.setCells(int(c), int(r) + 1, columns[c][r]);
  }
}

std::vector<QString> texts(std::initializer_list<const char*> list) {
  std::vector<QString> out;
  for (const char* s : list) out.push_back(QString::fromUtf8(s));
  return out;
}

// The data cells as the grid itself reads them, in displayed order and without the title rows;
// shown() reads the same column through the model.
std::vector<QString> column(const TFilterGrid& grid, int col) {
  std::vector<QString> out;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) out.push_back(grid.Cells(col, r));
  return out;
}

// What the view shows in one column, top to bottom.
std::vector<QString> shown(TFilterGrid& grid, int col) {
  // Without this the model could still have the rows from before the last change of shape.
  grid.applyPendingChanges();
  const QAbstractItemModel* model = grid.model();
  std::vector<QString> out;
  for (int r = 0; r < model->rowCount(); ++r) out.push_back(model->index(r, col).data().toString());
  return out;
}

// The brackets make empty cells and outer blanks visible in a failure message: an empty text
// becomes [] and "a " becomes [a ].
std::string joined(const std::vector<QString>& cells) {
  QStringList list;
  for (const QString& c : cells) list.append(QLatin1Char('[') + c + QLatin1Char(']'));
  return list.join(QLatin1Char(' ')).toStdString();
}

struct SortCase {
  const char* name;
  // Goes into ColInfo().Typ and decides how the cells compare: 'C' as money, 'F' as numbers that
  // may carry a unit, 'D' as dates, 'I' as whole numbers, a blank as text.
  char kind;
  std::vector<QString> cells;  // in file order
  TSortDirection direction;
  std::vector<QString> expected;
};

// Every case gets a fresh grid and sets the kind before sortBy, since the kind decides the keys.
// The result is read twice, from the grid and from its model, because both must give the same
// order.
TEST(FilterGridSort, SortsByTheValueOfTheColumnKind) {
  const std::vector<QString> money =
      texts({"    1.234,56 €", "     -12,00 €", "  999,99 €", "-1.000,00 €", "0,00 €", "12.345,00 EUR"});
  const std::vector<QString> moneyAscending =
      texts({"-1.000,00 €", "     -12,00 €", "0,00 €", "  999,99 €", "    1.234,56 €", "12.345,00 EUR"});
  // Reversing is right only because no two of these amounts are equal; equal ones would keep their
  // file order in both directions.
  const std::vector<QString> moneyDescending(moneyAscending.rbegin(), moneyAscending.rend());
  // Used as numbers and as text. By value 9 comes before 10; as text the 1 of 10 and 100 comes
  // before 9, and the blanks in front of 100 do not count.
  const std::vector<QString> counts = texts({"9", "10", "  100", "-5"});
  const SortCase cases[] = {
      {"money with thousands points and minus", 'C', money, sdAufsteigend, moneyAscending},
      {"money descending", 'C', money, sdAbsteigend, moneyDescending},
      {"numbers followed by a unit", 'F', texts({"  12,50 %", " -3,00 %", "100,00 %", "   2,00 kWh"}), sdAufsteigend,
       texts({" -3,00 %", "   2,00 kWh", "  12,50 %", "100,00 %"})},
      {"dates across years", 'D', texts({"01.02.2024", "31.12.2023", "1.1.2024", "15.06.2022"}), sdAufsteigend,
       texts({"15.06.2022", "31.12.2023", "1.1.2024", "01.02.2024"})},
      {"whole numbers by value", 'I', counts, sdAufsteigend, texts({"-5", "9", "10", "  100"})},
      {"the same cells as text", ' ', counts, sdAufsteigend, texts({"-5", "10", "  100", "9"})},
      {"text without regard to case, umlauts in their letter's place", ' ',
       texts({"Zahnarzt", "Öl", "apfel", "Birne", "Obst"}), sdAufsteigend,
       texts({"apfel", "Birne", "Obst", "Öl", "Zahnarzt"})},
      {"ß as ss, accents on their base letter, blanks at the ends ignored", ' ',
       texts({"Strausz", "Émile", "Strauß", "  Straub", "Eva"}), sdAufsteigend,
       texts({"Émile", "Eva", "  Straub", "Strauß", "Strausz"})},
      {"long texts alike at the start, equal texts in file order, descending", ' ',
       texts({"Reparatur Heizung Dach", "müllabfuhr", "Reparatur Heizung Keller", "Müllabfuhr", "Reparatur Heizung"}),
       sdAbsteigend,
       texts({"Reparatur Heizung Keller", "Reparatur Heizung Dach", "Reparatur Heizung", "müllabfuhr", "Müllabfuhr"})},
      {"amounts that cannot be read come first in file order", 'C',
       texts({"  5,00 €", "", "Ø 0,35 €", "-1,00 €", "offen"}), sdAufsteigend,
       texts({"", "Ø 0,35 €", "offen", "-1,00 €", "  5,00 €"})},
      {"and last when descending", 'C', texts({"  5,00 €", "", "-1,00 €", "offen"}), sdAbsteigend,
       texts({"  5,00 €", "-1,00 €", "", "offen"})},
      {"dates that are no dates come first", 'D', texts({"31.02.2024", "  .  .    ", "01.01.2020", "2024-01-01"}),
       sdAufsteigend, texts({"31.02.2024", "  .  .    ", "2024-01-01", "01.01.2020"})},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFilterGrid grid;
    fill(grid, {c.cells});
    grid.ColInfo(0).Typ = c.kind;
    grid.sortBy(0, c.direction);
    EXPECT_EQ(joined(column(grid, 0)), joined(c.expected));
    EXPECT_EQ(joined(shown(grid, 0)), joined(c.expected));
    EXPECT_EQ(grid.sortedColumn(), 0);
  }
}

TEST(FilterGridSort, EqualValuesKeepTheirFileOrderInBothDirections) {
  struct Case {
    const char* name;
    TSortDirection direction;
    const char* expected;
  };
  // Rows a, c and e hold 5,00 and rows b and d hold 1,00. Ascending gives b d, then a c e;
  // descending gives a c e, then b d. The second is not the first reversed, because each group
  // stays in file order.
  const Case cases[] = {{"ascending", sdAufsteigend, "bdace"}, {"descending", sdAbsteigend, "acebd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TFilterGrid grid;
    fill(grid, {texts({"5,00 €", "1,00 €", "5,00 €", "1,00 €", "5,00 €"}), texts({"a", "b", "c", "d", "e"})});
    grid.ColInfo(0).Typ = 'C';
    // A sort by another column before must not decide the order of equal amounts.
    grid.sortBy(1, sdAbsteigend);
    grid.sortBy(0, c.direction);
    QString order;
    for (const QString& id : column(grid, 1)) order += id;
    EXPECT_EQ(order.toStdString(), c.expected);
  }
}

TEST(FilterGridSort, CellsAreReadAndWrittenInTheDisplayedOrder) {
  TFilterGrid grid;
  fill(grid, {texts({"1", "2", "3", "4"}), texts({"  10,00 €", " -20,00 €", "1.000,00 €", "   5,50 €"})});
  grid.setCells(0, 0, "Nr");
  grid.setCells(1, 0, "Betrag");
  grid.ColInfo(1).Typ = 'C';
  // The amounts now stand as 1.000,00, 10,00, 5,50 and -20,00, which is records 3, 1, 4, 2. Row
  // arguments from here on mean displayed rows: row 2 is record 1 and row 4 is record 2.
  grid.sortBy(1, sdAbsteigend);

  EXPECT_EQ(grid.Cells(0, 0).toStdString(), "Nr");  // the title row stays
  EXPECT_EQ(joined(column(grid, 0)), "[3] [1] [4] [2]");
  EXPECT_EQ(grid.Rows(1).join('|').toStdString(), "3|1.000,00 €");
  EXPECT_EQ(grid.GetAsFloat(1, 4), -20.0);
  EXPECT_EQ(grid.GetAsInteger(0, 2), 1);

  // Writing goes to the row the user sees there.
  grid.setCells(0, 2, "eins");
  // Index 1 of the shown rows is grid row 2, as the title row is not among them.
  EXPECT_EQ(shown(grid, 0)[1].toStdString(), "eins");

  // A change of shape keeps the displayed order; the new row comes last.
  grid.setRowCount(grid.RowCount() + 1);
  grid.setCells(0, 5, "5");
  EXPECT_EQ(joined(column(grid, 0)), "[3] [eins] [4] [2] [5]");
  EXPECT_EQ(joined(shown(grid, 0)), "[3] [eins] [4] [2] [5]");
  // The added row was not sorted in, so the grid no longer names a sorted column, even though the
  // older rows keep their order.
  EXPECT_EQ(grid.sortedColumn(), -1);
}

TEST(FilterGridRead, CellsReadAsNumbersAndSortByThatNumber) {
  struct Case {
    const char* text;
    // False for texts that cannot be read. They give 0 like a real zero would, but sorting must
    // still tell them apart and put them before even the negative numbers.
    bool number;
    double asFloat;
    // The fraction is cut, not rounded: 1.050,75 gives 1050 and -12,50 gives -12.
    int asInteger;
  };
  const Case cases[] = {
      {"    1.234,56 €", true, 1234.56, 1234},
      {"  -12,50 %", true, -12.5, -12},
      {"1.050,75 kWh", true, 1050.75, 1050},
      {"   -3", true, -3, -3},
      {"- 12", true, -12, -12},
      {"+5", true, 5, 5},
      {",5", true, 0.5, 0},
      {"€ 7,25", true, 7.25, 7},
      {"12.345.678,90 EUR", true, 12345678.9, 12345678},
      {"1.234", true, 1234, 1234},
      {"Ø 0,3570 €", false, 0, 0},
      {"12.03.2024", false, 0, 0},  // a date is no number
      {"1234.56", false, 0, 0},     // points group thousands only
      {"1.23", false, 0, 0},
      {"", false, 0, 0},
      {"Summen", false, 0, 0},
  };
  // Collects every case in one 'F' column for the sort at the end, while the loop reads each text
  // in a grid of its own.
  TFilterGrid all;
  all.setRowCount(int(std::size(cases)) + 1);
  all.ColInfo(0).Typ = 'F';
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    TFilterGrid grid;
    grid.setCells(1, 1, QString::fromUtf8(c.text));
    EXPECT_DOUBLE_EQ(grid.GetAsFloat(1, 1), c.asFloat);
    EXPECT_DOUBLE_EQ(grid.GetAsCurr(1, 1), c.asFloat);
    EXPECT_EQ(grid.GetAsInteger(1, 1), c.asInteger);
    all.setCells(0, int(i) + 1, QString::fromUtf8(c.text));
  }

  // Sorting reads the same numbers: the unreadable texts first in their
  // order, then the numbers by value.
  all.sortBy(0, sdAufsteigend);
  std::vector<const Case*> expected;
  for (const Case& c : cases)
    if (!c.number) expected.push_back(&c);
  std::vector<const Case*> numbers;
  for (const Case& c : cases)
    if (c.number) numbers.push_back(&c);
  // Stable like the grid's own sort, so cases with equal values would stand in file order on both
  // sides of the comparison.
  std::stable_sort(numbers.begin(), numbers.end(),
                   [](const Case* a, const Case* b) { return a->asFloat < b->asFloat; });
  expected.insert(expected.end(), numbers.begin(), numbers.end());
  std::vector<QString> expectedTexts;
  for (const Case* c : expected) expectedTexts.push_back(QString::fromUtf8(c->text));
  EXPECT_EQ(joined(column(all, 0)), joined(expectedTexts));
}

// The minus colouring of the energy and evaluation tables, as a window sets
// it: the hook reads the cell of the row it is given.
TEST(FilterGridLook, RowColourHookReachesTheCellsInDisplayedOrder) {
  const QColor data(0xff, 0xff, 0xf0), ink(0x10, 0x10, 0x10), minus(0xff, 0xc0, 0xc0), selectedInk(Qt::white);
  TFilterGrid grid;
  grid.setOptions(goRowSelect);
  fill(grid,
       {texts({"Januar", "Februar", "März", "April"}), texts({"  12,00 €", " -40,00 €", "   3,00 €", "  -1,00 €"})});
  grid.setFixedRows(2);  // the first data row becomes the second title row
  // Of the five rows two are titles now, which leaves three data rows; Mai in grid row 5 becomes
  // the fourth.
  grid.setRowCount(grid.RowCount() + 1);
  grid.setCells(0, 5, "Mai");
  grid.setCells(1, 5, "-7,00 €");
  for (int c = 0; c < 2; ++c) {
    grid.ColInfo(c).DatColor = data;
    grid.ColInfo(c).DatFont.Color = ink;
  }
  grid.ColInfo(1).Typ = 'C';
  // The grid rows the hook was called with. The list is cleared before a cell is read, so its
  // first entry belongs to that read and not to earlier painting or sorting.
  std::vector<int> rows;
  // The hook changes only what it has a reason to change; a colour it leaves alone stays the
  // column's DatColor or DatFont.Color. The selection sets the ink and a negative amount sets the
  // brush, so a selected negative cell shows both.
  grid.setOnRowColor([&](const TFilterGrid& g, TGridDrawState state, int row, int col, TCellLook& look) {
    rows.push_back(row);
    if (state.gdSelected) look.FontColor = selectedInk;
    if (col == 1 && g.GetAsFloat(1, row) < 0) look.BrushColor = minus;
  });
  // Orders the four data rows as -40, -7, -1 and 3. The 12,00 in grid row 1 is a title by now and
  // takes no part.
  grid.sortBy(1, sdAufsteigend);
  grid.applyPendingChanges();
  // This is grid row 3 and so model row 1. With goRowSelect the whole row is selected, so both of
  // its columns expect selectedInk in the loop.
  grid.setRow(grid.FixedRows() + 1);

  const QAbstractItemModel* model = grid.model();
  ASSERT_EQ(model->rowCount(), 4);
  for (int r = 0; r < model->rowCount(); ++r) {
    const QModelIndex amount = model->index(r, 1);
    const QString text = amount.data().toString();
    SCOPED_TRACE(text.toStdString());
    const bool negative = text.contains('-');
    rows.clear();
    EXPECT_EQ(amount.data(Qt::BackgroundRole).value<QBrush>().color(), negative ? minus : data);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front(), r + 2);  // grid rows count the two title rows
    EXPECT_EQ(model->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color(), data);
    const QColor expectedInk = r == 1 ? selectedInk : ink;
    EXPECT_EQ(amount.data(Qt::ForegroundRole).value<QBrush>().color(), expectedInk);
    EXPECT_EQ(model->index(r, 0).data(Qt::ForegroundRole).value<QBrush>().color(), expectedInk);
  }
  EXPECT_EQ(joined(shown(grid, 1)), joined(texts({" -40,00 €", "-7,00 €", "  -1,00 €", "   3,00 €"})));
  EXPECT_EQ(grid.Cells(1, 1).toStdString(), "  12,00 €");  // now a title
}

TEST(FilterGridLook, ColumnAlignmentAndFontReachTheModel) {
  TFilterGrid grid;
  grid.setCells(0, 1, "links");
  grid.setCells(1, 1, "Mitte");
  grid.setCells(2, 1, "rechts");
  grid.ColInfo(1).DatAlign = alZentriert;
  grid.ColInfo(2).DatAlign = alRechts;
  grid.ColInfo(2).DatFont.Font.setPointSize(17);
  const QAbstractItemModel* model = grid.model();
  const Qt::Alignment expected[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    // The role holds the horizontal and the vertical flags in one int; the mask leaves only the
    // horizontal part for the comparison.
    const auto align = Qt::Alignment(model->index(0, c).data(Qt::TextAlignmentRole).toInt());
    EXPECT_EQ(align & Qt::AlignHorizontal_Mask, expected[c]);
    EXPECT_TRUE(align & Qt::AlignVCenter);
  }
  EXPECT_EQ(model->index(0, 2).data(Qt::FontRole).value<QFont>().pointSize(), 17);
}

TEST(FilterGridWidths, ColumnsWidenToTheirLongestText) {
  TFilterGrid grid;
  const QFontMetrics metrics(grid.font());
  // Pixel width decides, not the number of characters.
  const QString wide = "WWWWWWWWWWWW";
  // Nineteen characters against twelve: a fit that chose the text with the most characters would
  // measure this one and come out too narrow for the W text.
  const QString narrow = "iiiiiiiiiiiiiiiiiii";
  // With the widest text at index 15000 of 20000, a fit that looked only at the first rows would
  // miss it.
  std::vector<QString> names(20000, "Miete");
  names[12345] = narrow;
  names[15000] = wide;
  fill(grid, {names, std::vector<QString>(20000, "1,00 €"), std::vector<QString>(20000, "x")});
  grid.setCells(0, 0, "Bezeichnung");
  grid.setCells(1, 0, "Ein sehr langer Titel über dem Betrag");
  grid.setCells(2, 0, "");
  // ColSetMaxWidths only widens, so the columns start at 0 to let the texts alone decide.
  for (int c = 0; c < 3; ++c) grid.setColWidths(c, 0);
  grid.ColSetMaxWidths();

  EXPECT_GE(grid.ColWidths(0), metrics.horizontalAdvance(wide));
  // Leaves less than 20 pixels for whatever the fit adds around the text.
  EXPECT_LT(grid.ColWidths(0), metrics.horizontalAdvance(wide) + 20);
  EXPECT_GE(grid.ColWidths(1), metrics.horizontalAdvance("Ein sehr langer Titel über dem Betrag"));
  // One-letter cells under an empty title must stay narrow: the wide text of column 0 may not
  // spill over into another column's width.
  EXPECT_LT(grid.ColWidths(2), metrics.horizontalAdvance(wide) / 2);

  // A column that is wider already keeps its width.
  grid.setColWidths(2, 300);
  grid.ColSetMaxWidths();
  EXPECT_EQ(grid.ColWidths(2), 300);

  // A larger data font widens the column.
  const int before = grid.ColWidths(0);
  // From 0, the new width has to come from the text in the larger font and cannot be left over
  // from the earlier fit.
  grid.setColWidths(0, 0);
  grid.ColInfo(0).DatFont.Font.setPointSize(grid.font().pointSize() * 2);
  grid.ColInfo_Set();
  // Twice the point size should give about twice the width; asking for half as much again leaves
  // room for rounding and for the margin, which need not grow with the font.
  EXPECT_GT(grid.ColWidths(0), before * 3 / 2);

  // The widths reach the view, which was reset for the new rows meanwhile.
  const int fitted = grid.ColWidths(0);
  grid.applyPendingChanges();
  EXPECT_EQ(grid.ColWidths(0), fitted);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(grid.horizontalHeader()->sectionSize(c), grid.ColWidths(c));
}

struct GradientCase {
  const char* name;
  bool titles;  // the title row, else a data cell
  TGridDrawingStyle style;
  bool allCells;
  QColor top;
  QColor bottom;
};

// Allows 24 of 255 steps in each channel, because the pixels compared lie a little inside the
// cell, where a gradient has already moved away from its end colour.
bool near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
         std::abs(a.blue() - b.blue()) <= 24;
}

TEST(FilterGridLook, GradientOrFlatTitlesAndCells) {
  const QColor start(0x20, 0x40, 0x90), end(0xf0, 0xf8, 0xff), fixed(0x80, 0x80, 0x40), data(0xff, 0xe0, 0xa0);
  // A title gradient runs from the start colour to the end colour, a cell gradient from the grid's
  // own colour to the end colour. Flat drawing is recognised by top and bottom being the same.
  const GradientCase cases[] = {
      {"gradient titles", true, gdsGradient, false, start, end},
      {"classic titles", true, gdsClassic, false, fixed, fixed},
      {"gradient in all cells", false, gdsGradient, true, data, end},
      {"flat cells", false, gdsGradient, false, data, data},
  };
  for (const GradientCase& c : cases) {
    SCOPED_TRACE(c.name);
    TFilterGrid grid;
    grid.resize(300, 200);
    grid.setDefaultRowHeight(30);
    grid.setFixedColor(fixed);
    grid.setColor(data);
    grid.setGradientStartColor(start);
    grid.setGradientEndColor(end);
    grid.setDrawingStyle(c.style);
    grid.setGradientToAllCells(c.allCells);
    grid.setRow(3);  // keep the selection off the cell looked at
    grid.show();
    grid.applyPendingChanges();
    // The header paints the titles and the grid's viewport the data cells. In both images y counts
    // from the top of the row under test, so the same two heights serve for all cases.
    QWidget* surface = c.titles ? grid.horizontalHeader()->viewport() : grid.viewport();
    const QImage image = surface->grab().toImage();
    const int x = grid.ColWidths(0) / 2;
    const QColor top = image.pixelColor(x, 1);
    // With rows 30 pixels high this is y 27, and the top sample is y 1; both keep off the
    // outermost pixels of the row, where a dividing line may be drawn.
    const QColor bottom = image.pixelColor(x, grid.DefaultRowHeight() - 3);
    EXPECT_TRUE(near(top, c.top)) << top.name().toStdString() << " != " << c.top.name().toStdString();
    EXPECT_TRUE(near(bottom, c.bottom)) << bottom.name().toStdString() << " != " << c.bottom.name().toStdString();
  }
}

// A row height from a damaged settings file: every row stays within 1000
// pixels, so that the header's int sum of many rows cannot wrap.
TEST(FilterGridLook, ExtremeRowHeightsAreBounded) {
  // Heights end up between 1 and 1000: the largest int becomes 1000, the smallest and -1 become 1,
  // and 22 stays as it is.
  const struct {
    int gesetzt, hoehe;
  } faelle[] = {{std::numeric_limits<int>::max(), 1000}, {std::numeric_limits<int>::min(), 1}, {-1, 1}, {22, 22}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gesetzt);
    TFilterGrid grid;
    // At the upper bound 5000 rows add up to 5,000,000 pixels, well within an int, while two rows
    // of the largest int would already overflow it.
    grid.setRowCount(5000);
    grid.setDefaultRowHeight(f.gesetzt);
    EXPECT_EQ(grid.DefaultRowHeight(), f.hoehe);
    EXPECT_EQ(grid.verticalHeader()->defaultSectionSize(), f.hoehe);
  }
}

TEST(FilterGridSort, TitleClickSortsOnlyWhenAllowed) {
  TFilterGrid grid;
  fill(grid, {texts({"b", "c", "a"}), texts({"2", "1", "10"})});
  grid.setCells(1, 0, "Noch Anz. Tage");
  // As whole numbers 2 comes before 10; as text the order would be the other way round.
  grid.ColInfo(1).Typ = 'I';
  grid.resize(400, 200);
  grid.show();
  grid.applyPendingChanges();
  QHeaderView* header = grid.horizontalHeader();
  // Section positions are viewport coordinates, so the click goes to the header's viewport; the
  // grid must be shown and its changes applied before they mean anything.
  const auto clickTitle = [&](int col) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(col) + 5, header->height() / 2));
  };

  clickTitle(1);
  EXPECT_EQ(joined(column(grid, 1)), "[2] [1] [10]") << "sorting by a click is off";

  grid.setSortMouseEd(true);
  clickTitle(1);
  EXPECT_EQ(joined(column(grid, 1)), "[1] [2] [10]");
  // A second click on the same title turns the direction round, while a click on another title
  // starts ascending.
  clickTitle(1);
  EXPECT_EQ(joined(column(grid, 1)), "[10] [2] [1]");
  clickTitle(0);
  EXPECT_EQ(joined(column(grid, 0)), "[a] [b] [c]");

  // Sorting by a named title, only when the grid's sorting is on.
  grid.setSortierCols("Noch Anz. Tage");
  grid.setSortDirection(sdAufsteigend);
  grid.SortiereIndex();
  // Unchanged from the click on column 0: its rows a, b, c carry 10, 2 and 1. SortiereIndex needs
  // setSortierenEd, a switch apart from the setSortMouseEd that lets clicks sort.
  EXPECT_EQ(joined(column(grid, 1)), "[10] [2] [1]");
  grid.setSortierenEd(true);
  grid.SortiereIndex();
  EXPECT_EQ(joined(column(grid, 1)), "[1] [2] [10]");
}

TEST(FilterGridShape, ChangesOfShapeReachTheView) {
  TFilterGrid grid;
  grid.setOptions(goRowSelect);
  std::vector<QString> many;
  for (int i = 0; i < 1000; ++i) many.push_back(QString::number(i));
  fill(grid, {many, many});
  grid.setRow(500);
  EXPECT_EQ(joined(shown(grid, 0)), joined(column(grid, 0)));
  // Grid row 500 less the one title row.
  EXPECT_EQ(grid.currentIndex().row(), 499);

  // Cut back to the title row and one data row, then refilled with three.
  grid.setRowCount(2);
  grid.clearCells();
  grid.setCells(0, 1, "neu");
  grid.setRowCount(4);
  grid.setCells(0, 3, "letzte");
  EXPECT_EQ(joined(shown(grid, 0)), "[neu] [] [letzte]");
  // Row 3 is the last of four. The old 500 was therefore fitted to the final number of rows;
  // fitted to the two rows in between, it would have ended at 1.
  EXPECT_EQ(grid.Row(), 3) << "the current row stays within the rows";
  EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, QModelIndex()));

  // Fewer columns than before; the grid keeps at least one data row.
  grid.setColCount(1);
  grid.setRowCount(0);
  grid.applyPendingChanges();
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.model()->rowCount(), 1);
  EXPECT_EQ(grid.model()->columnCount(), 1);
  // The data row that remains is the old first one with its text, not a new blank one.
  EXPECT_EQ(grid.Cells(0, 1).toStdString(), "neu");
}

TEST(FilterGridEvents, ClicksAndKeysReportTheCurrentRow) {
  TFilterGrid grid;
  grid.setOptions(goRowSelect);
  fill(grid, {texts({"1", "2", "3"})});
  grid.resize(300, 200);
  grid.show();
  grid.applyPendingChanges();
  // The spies count from here on, so nothing that happened while the grid was filled and shown is
  // included.
  QSignalSpy clicks(&grid, &TFilterGrid::Click);
  QSignalSpy doubles(&grid, &TFilterGrid::DblClick);

  grid.setRow(2);  // set by the program: no click
  EXPECT_EQ(clicks.count(), 0);

  // Model row 2 is grid row 3. The rectangle is used again for the double click, which works as
  // long as the grid does not scroll in between.
  const QRect third = grid.visualRect(grid.model()->index(2, 0));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(clicks.count(), 1);
  EXPECT_EQ(grid.Row(), 3);

  QTest::keyClick(&grid, Qt::Key_Up);
  // Moving the current row by key reports a Click just as the mouse does; only setRow stays
  // silent.
  EXPECT_EQ(clicks.count(), 2);
  EXPECT_EQ(grid.Row(), 2);

  // The key left the current row at 2, so the final check for 3 shows that the mouse moved it
  // again.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, third.center());
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, third.center());
  EXPECT_EQ(doubles.count(), 1);
  EXPECT_EQ(grid.Row(), 3);
}

}  // namespace

namespace {

// A source over texts held by the test, counting the texts it makes per column.
struct Quelle {
  explicit Quelle(std::vector<std::vector<QString>> c) : columns(std::move(c)) {}
  std::vector<std::vector<QString>> columns;
  // Room for eight columns; text() indexes it by column, so a test may not use more.
  std::vector<int> asked = std::vector<int>(8, 0);
  std::vector<int> widest;  // rows named as widest of column 0

  // The functions keep a pointer to this object, so it has to outlive every grid that holds the
  // source and must stay where it is. The number of rows is fixed at the call, whereas the texts
  // and the widest rows are looked up each time they are asked for.
  TCellSource source() {
    return {.rows = int(columns.front().size()),
            .text =
                [this](int row, int col) {
                  ++asked[size_t(col)];
                  return columns[size_t(col)][size_t(row)];
                },
            .widest = [this](int col) { return col == 0 ? widest : std::vector<int>(); },
            .fillRow = {}};
  }
};

}  // namespace

// A grid whose data rows come from a source reads, sorts and hands out its
// rows exactly as the same texts stored in it, and works a sort's keys out
// once per column.
TEST(FilterGridSource, ReadsAndSortsLikeTheSameStoredTexts) {
  // The data is full of ties and unreadable cells: a twice, b and B equal without case, an empty
  // amount, an x among the dates and one date twice. The order within such groups is therefore
  // compared as well.
  Quelle quelle{{texts({"b", "a", "c", "a", "B"}), texts({"  10,00 €", " -20,00 €", "1.000,00 €", "", "   5,50 €"}),
                 texts({"01.02.2024", "31.12.2023", "x", "01.02.2024", "1.1.2024"})}};
  TFilterGrid stored;
  fill(stored, quelle.columns);
  TFilterGrid grid;
  grid.setColCount(3);
  grid.setCellSource(quelle.source());
  ASSERT_TRUE(grid.hasCellSource());
  for (TFilterGrid* g : {&stored, &grid}) {
    g->setCells(0, 0, "Text");
    g->ColInfo(1).Typ = 'C';
    g->ColInfo(2).Typ = 'D';
  }
  // Five rows from the source and the title row, which the grid still stores itself.
  EXPECT_EQ(grid.RowCount(), 6);
  EXPECT_EQ(grid.Cells(0, 0).toStdString(), "Text");

  // Compares the two grids through each way of reading them: cells, model, whole rows, numbers,
  // the displayed order and the rows handed out by forEachStoredRow.
  const auto same = [&] {
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(joined(column(grid, c)), joined(column(stored, c))) << c;
      EXPECT_EQ(joined(shown(grid, c)), joined(shown(stored, c))) << c;
    }
    EXPECT_EQ(grid.Rows(2), stored.Rows(2));
    EXPECT_EQ(grid.GetAsFloat(1, 3), stored.GetAsFloat(1, 3));
    EXPECT_EQ(grid.shownOrder(), stored.shownOrder());
    std::vector<std::string> a, b;
    // The braces build a vector from the range z to z + n, the n cells of row r. The row number
    // goes in front, so a difference in numbering shows too.
    grid.forEachStoredRow([&](int r, const QString* z, int n) { a.push_back(std::to_string(r) + joined({z, z + n})); });
    stored.forEachStoredRow([&](int r, const QString* z, int n) {
      b.push_back(std::to_string(r) + joined({z, z + n}));
    });
    EXPECT_EQ(a, b);
  };
  same();
  for (int c = 0; c < 3; ++c) {
    bool first = true;
    for (const TSortDirection d : {sdAufsteigend, sdAbsteigend, sdAufsteigend}) {
      SCOPED_TRACE(testing::Message() << "column " << c << " direction " << d);
      // Taken right before the sort, because same() reads cells as well and raises the counters;
      // only the texts asked for by sortBy itself may count.
      const int before = quelle.asked[size_t(c)];
      grid.sortBy(c, d);
      // The keys of a column are made on its first sort only.
      EXPECT_EQ(quelle.asked[size_t(c)] - before, first ? 5 : 0);
      first = false;
      stored.sortBy(c, d);
      EXPECT_EQ(grid.sortedColumn(), c);
      same();
    }
  }
  // A new column kind is a new key.
  grid.ColInfo(1).Typ = ' ';
  stored.ColInfo(1).Typ = ' ';
  grid.sortBy(1, sdAufsteigend);
  stored.sortBy(1, sdAufsteigend);
  same();
}

// Writing a data cell or changing the shape turns a source's rows into
// stored texts, as they stand; emptying the grid or a new source drops them.
TEST(FilterGridSource, WritingOrReshapingKeepsWhatTheRowsShowed) {
  Quelle quelle{{texts({"1", "2", "3", "4"}), texts({"  10,00 €", " -20,00 €", "1.000,00 €", "   5,50 €"})}};
  TFilterGrid grid;
  grid.setColCount(2);
  grid.setCellSource(quelle.source());
  grid.ColInfo(1).Typ = 'C';
  grid.sortBy(1, sdAbsteigend);

  // Displayed row 2 is record 1, so its text is the one replaced. The other rows must keep both
  // their texts and their sorted places when the source is given up.
  grid.setCells(0, 2, "eins");
  EXPECT_FALSE(grid.hasCellSource());
  EXPECT_EQ(joined(column(grid, 0)), "[3] [eins] [4] [2]");
  EXPECT_EQ(joined(shown(grid, 0)), "[3] [eins] [4] [2]");
  EXPECT_EQ(grid.sortedColumn(), 1);

  // The new source replaces the stored texts, so eins is gone and record 1 reads 1 again.
  grid.setCellSource(quelle.source());
  grid.sortBy(1, sdAbsteigend);
  grid.setRowCount(grid.RowCount() + 1);
  EXPECT_FALSE(grid.hasCellSource());
  EXPECT_EQ(joined(column(grid, 0)), "[3] [1] [4] [2] []");
  // Unlike the single cell written above, an added row ends the sorted state.
  EXPECT_EQ(grid.sortedColumn(), -1);

  struct Fall {
    const char* name;
    std::function<void(TFilterGrid&)> tun;
  };
  const Fall faelle[] = {
      {"cells emptied", [](TFilterGrid& g) { g.clearCells(); }},
      {"no source", [](TFilterGrid& g) { g.setCellSource({}); }},
      {"a source without rows",
       [](TFilterGrid& g) {
         // The text function would answer x for any cell, so an empty data row afterwards proves
         // that a source of 0 rows is not asked.
         g.setCellSource({.rows = 0, .text = [](int, int) { return QString("x"); }, .widest = {}, .fillRow = {}});
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    grid.setCellSource(quelle.source());
    grid.sortBy(1, sdAufsteigend);
    f.tun(grid);
    // The names are compared as pointers, which holds because f refers to an element of faelle.
    // clearCells keeps the shape, four records and a title making 5 rows; the other two leave the
    // title and one empty data row.
    EXPECT_EQ(grid.RowCount(), f.name == faelle[0].name ? 5 : 2);
    for (const QString& text : column(grid, 0)) EXPECT_TRUE(text.isEmpty());
    // The displayed order has one entry for each grid row, title included, so none may remain from
    // the sort of the dropped rows.
    EXPECT_EQ(grid.shownOrder().size(), size_t(grid.RowCount()));
  }
}

// Fitting a source's columns measures a bounded sample of its rows and the
// rows it names as widest, never every row.
TEST(FilterGridSource, WidthsFitASampleAndTheWidestRows) {
  const QString wide = "WWWWWWWWWWWW";
  for (const bool named : {false, true}) {
    SCOPED_TRACE(named ? "widest row named" : "widest row not named");
    Quelle quelle{{std::vector<QString>(20000, "Miete"), std::vector<QString>(20000, "1,00 €")}};
    // The sample has to pass over this row, or the run without a named row would find the wide
    // text as well.
    quelle.columns[0][15001] = wide;
    if (named) quelle.widest = {15001};
    TFilterGrid grid;
    grid.setColCount(2);
    grid.setCellSource(quelle.source());
    const QFontMetrics metrics(grid.font());
    grid.setColWidths(0, 0);
    grid.ColSetMaxWidths();
    // Leaves room for the sample and the named row, yet lies far below the 20000 texts that
    // measuring every row would ask for.
    EXPECT_LT(quelle.asked[0], 1100);
    if (named)
      EXPECT_GE(grid.ColWidths(0), metrics.horizontalAdvance(wide));
    else
      EXPECT_LT(grid.ColWidths(0), metrics.horizontalAdvance(wide));
    // Holds in both runs: the ordinary text fits even when the wide one went unseen.
    EXPECT_GE(grid.ColWidths(0), metrics.horizontalAdvance("Miete"));
  }
}
