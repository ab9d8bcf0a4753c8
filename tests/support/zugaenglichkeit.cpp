#include "tests/support/zugaenglichkeit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace {

QString Klasse(const QWidget& w) { return QString::fromLatin1(w.metaObject()->className()); }

// A control without an object name is found by its nearest named
// ancestor, or by the class of its window.
QString Bezeichnung(const QWidget& w) {
  if (!w.objectName().isEmpty()) return Klasse(w) + QLatin1Char(' ') + w.objectName();
  if (w.isWindow()) return Klasse(w);
  const QWidget* p = w.parentWidget();
  while (p->objectName().isEmpty() && !p->isWindow()) p = p->parentWidget();
  return Klasse(w) +
         QStringLiteral(" (ohne Objektnamen, in %1)").arg(p->objectName().isEmpty() ? Klasse(*p) : p->objectName());
}

bool Eingabe(const QWidget& w) {
  if (qobject_cast<const QScrollBar*>(&w) || qobject_cast<const QHeaderView*>(&w)) return false;
  return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
         qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QTextEdit*>(&w) ||
         qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QAbstractSlider*>(&w);
}

// Controls whose children are their own inner parts (a combo box's line
// edit, a spin box's arrows, a view's viewport and corner button, a tab
// bar's scroll buttons, a line edit's clear button).
bool Zusammengesetzt(const QWidget& w) {
  return qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
         qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QTabBar*>(&w) ||
         qobject_cast<const QLineEdit*>(&w);
}

QString Name(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name).trimmed() : QString();
}

void Sammeln(const QWidget& eltern, QStringList& ohne) {
  for (QWidget* kind : eltern.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (kind->isWindow()) continue;
    // Qt's own containers (a scroll area's viewport) may still hold our controls.
    const bool eigenes = !kind->objectName().startsWith(QLatin1String("qt_"));
    if (eigenes && Eingabe(*kind) && Name(kind).isEmpty()) ohne << Bezeichnung(*kind);
    if (!Zusammengesetzt(*kind)) Sammeln(*kind, ohne);
  }
}

}  // namespace

QStringList Namenlose_Eingaben(const QWidget& fenster) {
  QStringList ohne;
  if (fenster.windowTitle().trimmed().isEmpty()) ohne << Bezeichnung(fenster) + QStringLiteral(": Fenstertitel");
  Sammeln(fenster, ohne);
  return ohne;
}

void PrintTo(const Fensterbau& fenster, std::ostream* os) { *os << fenster.name; }

std::string Fenstertestname(const ::testing::TestParamInfo<Fensterbau>& info) { return info.param.name; }

void Alle_Eingaben_benannt(const Fensterbau& bau) {
  const std::unique_ptr<QWidget> fenster = bau.bauen();
  ASSERT_TRUE(fenster);
  const QStringList ohne = Namenlose_Eingaben(*fenster);
  EXPECT_TRUE(ohne.isEmpty()) << "ohne Namen:\n" << ohne.join(QLatin1Char('\n')).toStdString();
}
