#include "platform/widgets/filter_grid_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <functional>

#include "platform/widgets/filter_grid.h"

namespace {

void addRows(TFilterGrid& grid, int count) {
  for (int i = 0; i < count; ++i) {
    grid.setRowCount(grid.RowCount() + 1);
    const int row = grid.RowCount() - 1;
    grid.setCells(0, row, QString::number((row * 37) % 101));
    grid.setCells(1, row, QStringLiteral("%1,50 €").arg(row % 2 ? -row : row));
    grid.setCells(2, row, QStringLiteral("Name %1").arg((row * 13) % 7));
  }
}

// What the view reads must be the grid as it is now: a change that reached
// the models without its signal leaves the proxy with rows of the old shape.
void expectViewShowsGrid(const TFilterGrid& grid) {
  const QAbstractItemModel* model = grid.model();
  ASSERT_EQ(model->rowCount(), grid.RowCount() - grid.FixedRows());
  ASSERT_EQ(model->columnCount(), grid.ColCount());
  for (int r = 0; r < model->rowCount(); ++r)
    for (int c = 0; c < model->columnCount(); ++c)
      ASSERT_EQ(model->index(r, c).data().toString(), grid.Cells(c, r + grid.FixedRows()))
          << "row " << r << ", column " << c;
}

// The checker cannot see a model change its shape behind a signal that
// promises none: the rows and columns may change only across a reset, or
// by the rows and columns an insertion or removal names.
class ShapeWatch {
 public:
  explicit ShapeWatch(const QAbstractItemModel& model) : model_(model) {
    keep();
    using M = QAbstractItemModel;
    const auto same = [this](const char* signal) { return [this, signal] { expectShape(signal, 0, 0); }; };
    QObject::connect(&model, &M::dataChanged, &context_, same("dataChanged"));
    QObject::connect(&model, &M::headerDataChanged, &context_, same("headerDataChanged"));
    QObject::connect(&model, &M::layoutAboutToBeChanged, &context_, same("layoutAboutToBeChanged"));
    QObject::connect(&model, &M::layoutChanged, &context_, same("layoutChanged"));
    QObject::connect(&model, &M::modelReset, &context_, [this] { keep(); });
    const auto counted = [this](const char* signal, int rowSign, int columnSign) {
      return [this, signal, rowSign, columnSign](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid()) expectShape(signal, rowSign * (last - first + 1), columnSign * (last - first + 1));
      };
    };
    QObject::connect(&model, &M::rowsInserted, &context_, counted("rowsInserted", 1, 0));
    QObject::connect(&model, &M::rowsRemoved, &context_, counted("rowsRemoved", -1, 0));
    QObject::connect(&model, &M::columnsInserted, &context_, counted("columnsInserted", 0, 1));
    QObject::connect(&model, &M::columnsRemoved, &context_, counted("columnsRemoved", 0, -1));
  }

 private:
  void keep() {
    rows_ = model_.rowCount();
    columns_ = model_.columnCount();
  }
  void expectShape(const char* signal, int moreRows, int moreColumns) {
    EXPECT_EQ(model_.rowCount(), rows_ + moreRows) << signal;
    EXPECT_EQ(model_.columnCount(), columns_ + moreColumns) << signal;
    keep();
  }

  const QAbstractItemModel& model_;
  QObject context_;
  int rows_ = 0;
  int columns_ = 0;
};

struct Step {
  const char* name;
  std::function<void(TFilterGrid&)> change;
};

// Qt's model checker watches the model and the proxy over it through the
// changes the windows make; any signal that does not fit the model's answers
// ends the test program with the checker's message.
TEST(FilterGridModel, SignalsFitTheRowsThroughEveryChange) {
  TFilterGrid grid;
  grid.resize(400, 300);
  grid.setOptions(goRowSelect);
  grid.ColInfo(0).Typ = 'I';
  grid.ColInfo(1).Typ = 'C';
  // The hook reads cells while the checker asks for colours.
  grid.setOnRowColor([](const TFilterGrid& g, TGridDrawState, int row, int col, TCellLook& look) {
    if (col == 1 && g.GetAsFloat(col, row) < 0) look.FontColor = Qt::red;
  });
  grid.show();

  auto* proxy = qobject_cast<QAbstractProxyModel*>(grid.model());
  ASSERT_NE(proxy, nullptr);
  ASSERT_NE(dynamic_cast<FilterGridProxy*>(proxy), nullptr);
  ASSERT_NE(dynamic_cast<FilterGridModel*>(proxy->sourceModel()), nullptr);
  const auto mode = QAbstractItemModelTester::FailureReportingMode::Fatal;
  QAbstractItemModelTester sourceChecker(proxy->sourceModel(), mode);
  QAbstractItemModelTester proxyChecker(proxy, mode);
  const ShapeWatch sourceShape(*proxy->sourceModel());
  const ShapeWatch proxyShape(*proxy);

  const Step steps[] = {
      {"filled row by row", [](TFilterGrid& g) { addRows(g, 300); }},
      {"cells written in place", [](TFilterGrid& g) { g.setCells(2, 5, "geändert"); }},
      {"more columns", [](TFilterGrid& g) { g.setColCount(6); }},
      {"sorted by a number column", [](TFilterGrid& g) { g.sortBy(0, sdAufsteigend); }},
      {"sorted by money, descending", [](TFilterGrid& g) { g.sortBy(1, sdAbsteigend); }},
      {"written while sorted", [](TFilterGrid& g) { g.setCells(0, 1, "-1"); }},
      {"rows added while sorted", [](TFilterGrid& g) { addRows(g, 20); }},
      {"sorted as text", [](TFilterGrid& g) { g.sortBy(2, sdAufsteigend); }},
      {"fewer rows while sorted", [](TFilterGrid& g) { g.setRowCount(50); }},
      {"a title row more", [](TFilterGrid& g) { g.setFixedRows(2); }},
      {"fewer columns", [](TFilterGrid& g) { g.setColCount(3); }},
      {"cleared", [](TFilterGrid& g) { g.clearCells(); }},
      {"cut to one data row and refilled",
       [](TFilterGrid& g) {
         g.setRowCount(0);
         g.setFixedRows(1);
         addRows(g, 100);
       }},
      {"refilled and sorted before the view saw it",
       [](TFilterGrid& g) {
         g.setRowCount(2);
         addRows(g, 40);
         g.sortBy(1, sdAufsteigend);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change(grid);
    QCoreApplication::processEvents();
    expectViewShowsGrid(grid);
  }
}

}  // namespace
