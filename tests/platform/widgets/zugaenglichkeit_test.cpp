/*
 * Builds small windows in code and checks the lines Namenlose_Eingaben returns for them. A table
 * pairs each builder with the exact lines expected, and a second test covers windows whose title
 * is missing or blank. A reported control reads as class name then object name, which is why the
 * builders name nearly everything they create. An empty expectation means that nothing may be
 * reported.
 */
#include "tests/support/zugaenglichkeit.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/filter_grid.h"

namespace {

// What the window tests rely on: the controls a screen reader cannot name
// are listed, the inner parts of the toolkit's controls are not.
TEST(Namenlose_Eingaben, ListsEveryInputWithoutANameAndOnlyThose) {
  const struct {
    const char* fall;
    std::function<void(QWidget&)> bauen;
    // Expected lines in the order they are returned, since both lists are joined before they are
    // compared.
    QStringList ohne;
  } faelle[] = {
      {"the label beside it names an input",
       [](QWidget& f) {
         // Label and field share the parent f here; the case with two panels differs in just that.
         Beschriftung(QStringLiteral("Datum"), &f, QStringLiteral("L"),
                      Benannt(new TDateEdit(&f), QStringLiteral("Feld")));
       },
       {}},
      {"an input without its label",
       [](QWidget& f) { Benannt(new TCurrencyEdit(&f), QStringLiteral("Betrag")); },
       {QStringLiteral("TCurrencyEdit Betrag")}},
      {"a label in another panel names nothing",
       [](QWidget& f) {
         // The label is handed this field, yet the two sit in different panels, so the field is
         // still listed.
         auto* feld = Benannt(new QLineEdit(Farbpanel(&f, QStringLiteral("Links"))), QStringLiteral("Feld"));
         Beschriftung(QStringLiteral("Name"), Farbpanel(&f, QStringLiteral("Rechts")), QStringLiteral("L"), feld);
       },
       {QStringLiteral("QLineEdit Feld")}},
      {"a tooltip is no name",
       [](QWidget& f) {
         auto* knopf = Benannt(new QToolButton(&f), QStringLiteral("Laden"));
         knopf->setToolTip(QStringLiteral("Bild laden"));
       },
       {QStringLiteral("QToolButton Laden")}},
      {"an accessible name is one, blanks are none",
       [](QWidget& f) {
         Benannt(new QToolButton(&f), QStringLiteral("Laden"))->setAccessibleName(QStringLiteral("Bild laden"));
         // Two blanks count as no name, so Leer is listed while Laden is not.
         Benannt(new QToolButton(&f), QStringLiteral("Leer"))->setAccessibleName(QStringLiteral("  "));
       },
       {QStringLiteral("QToolButton Leer")}},
      {"a caption names a button",
       [](QWidget& f) { Knopf(QStringLiteral("Beenden"), &f, QStringLiteral("Ende")); },
       {}},
      {"hidden controls count, found by a named parent",
       [](QWidget& f) { (new QListWidget(Farbpanel(&f, QStringLiteral("Panel"))))->hide(); },
       {QStringLiteral("QListWidget (ohne Objektnamen, in Panel)")}},
      {"only the composite itself, not its parts",
       [](QWidget& f) {
         auto* orte = Benannt(new QComboBox(&f), QStringLiteral("Orte"));
         // An editable combo box holds a QLineEdit of its own, as a spin box does; neither may add
         // a line.
         orte->setEditable(true);
         Benannt(new QSpinBox(&f), QStringLiteral("Tage"));
         auto* grid = Benannt(new TFilterGrid(&f), QStringLiteral("Grid"));
         grid->setColCount(30);
         grid->setRowCount(200);
       },
       {QStringLiteral("QComboBox Orte"), QStringLiteral("QSpinBox Tage"), QStringLiteral("TFilterGrid Grid")}},
      {"inside a scroll area and on a tab page",
       [](QWidget& f) {
         auto* flaeche = new QScrollArea(&f);
         // setWidget moves the field below the scroll area's viewport, so the search has to go
         // deeper than direct children.
         flaeche->setWidget(Benannt(new QLineEdit, QStringLiteral("Gerollt")));
         auto* seiten = new QTabWidget(&f);
         for (int i = 0; i < 20; ++i) seiten->addTab(new QWidget, QStringLiteral("Seite %1").arg(i));
         // The first page added is the current one, so page 3 is hidden and its field must still
         // be found.
         Benannt(new QLineEdit(seiten->widget(3)), QStringLiteral("Auf_Seite"));
       },
       {QStringLiteral("QLineEdit Gerollt"), QStringLiteral("QLineEdit Auf_Seite")}},
      {"a child window is a window of its own",
       [](QWidget& f) { Benannt(new QLineEdit(new QDialog(&f)), QStringLiteral("Im_Dialog")); },
       {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.fall);
    QWidget fenster;
    // Without a title the window itself would add a line to every case.
    fenster.setWindowTitle(QStringLiteral("Fenster"));
    fall.bauen(fenster);
    EXPECT_EQ(Namenlose_Eingaben(fenster).join(QLatin1Char('\n')).toStdString(),
              fall.ohne.join(QLatin1Char('\n')).toStdString());
  }
}

TEST(Namenlose_Eingaben, ListsAWindowWithoutTitle) {
  // A null title and a single blank must give the same line.
  for (const QString& titel : {QString(), QStringLiteral(" ")}) {
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("Dialog"));
    fenster.setWindowTitle(titel);
    EXPECT_EQ(Namenlose_Eingaben(fenster), QStringList{QStringLiteral("QDialog Dialog: Fenstertitel")});
  }
}

}  // namespace
