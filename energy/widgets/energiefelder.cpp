/*
 * Supplies the shared parts of the energy record forms: a number input, focus stepping by keys,
 * the row layout and the transfer of inputs into a record. The input's validator only limits the
 * characters; whether the text is a number is decided when Wert() parses it. Zahlen_uebernehmen
 * builds on that difference to tell an empty input from a wrong one.
 */
#include "energy/widgets/energiefelder.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "platform/core/record.h"
#include "platform/widgets/messages.h"

// The pattern also admits unfinished text such as a lone "-", so callers must still check Wert()
// for a missing number.
TEnergiezahl::TEnergiezahl(int nachkommastellen, QWidget* parent) : QLineEdit(parent), stellen_(nachkommastellen) {
  // Digits, grouping points, blanks, one sign and the decimal comma.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9. ]*(,[0-9 ]*)?")), this));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<double> TEnergiezahl::Wert() const { return Energiezahl(text()); }

void TEnergiezahl::Wert_setzen(double wert) { setText(numbers::grouped(wert, stellen_)); }

// The base class places the cursor first, so a receiver of geklickt that changes the selection has
// the last word.
void TEnergiezahl::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  Q_EMIT geklickt();
}

Formtasten::Formtasten(QObject* parent, QList<QWidget*> felder, QList<QWidget*> pfeilfelder)
    : QObject(parent), felder_(std::move(felder)), pfeilfelder_(std::move(pfeilfelder)) {
  // Only `felder` are watched; a widget listed in `pfeilfelder` alone would get no arrow steps.
  for (QWidget* w : felder_) w->installEventFilter(this);
}

void Formtasten::weiter(QWidget* von, int schritt) const {
  const qsizetype i = felder_.indexOf(von);
  if (i < 0 || felder_.isEmpty()) return;
  const qsizetype n = felder_.size();
  for (qsizetype k = 1; k <= n; ++k) {
    // The remainder keeps its sign in C++, hence the added n: with four inputs, from index 0 one
    // step back, -1 becomes 3, the last input. Disabled and hidden inputs are passed over, and k =
    // n comes back to the start.
    QWidget* w = felder_.at(((i + schritt * k) % n + n) % n);
    if (w->isEnabled() && w->isVisible()) {
      w->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

// Return is consumed on the press, so it does not reach a dialog's default button. The arrows act
// on release and are passed on, leaving the input's own handling intact.
bool Formtasten::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  if (e->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      weiter(w, 1);
      return true;
    }
  } else if (e->type() == QEvent::KeyRelease && pfeilfelder_.contains(w)) {
    const int taste = static_cast<QKeyEvent*>(e)->key();
    if (taste == Qt::Key_Up) weiter(w, -1);
    if (taste == Qt::Key_Down) weiter(w, 1);
  }
  return false;
}

QGridLayout* Formzeilen(const QList<Formzeile>& zeilen, QWidget* knopf) {
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(5);
  int z = 0;
  for (const Formzeile& r : zeilen) {
    g->addWidget(r.beschriftung, z, 0);
    g->addWidget(r.feld, z, 1);
    if (r.danach) g->addWidget(r.danach, z, 2);
    ++z;
  }
  // z now stands one past the last row, so three rows put the button in row 3.
  g->addWidget(knopf, z, 1, Qt::AlignLeft);
  g->setColumnMinimumWidth(1, 170);
  g->setColumnMinimumWidth(2, 40);
  return g;
}

QString Keine_Zahl_Text() { return QStringLiteral("  Bitte geben Sie eine gültige Zahl ein.  "); }

// Works in list order and stops at the first wrong input: "12,5", "" and "-" store 12.5 and 0,
// then the third shows the hint and nothing after it is written.
bool Zahlen_uebernehmen(Record& satz, const QList<std::pair<TEnergiezahl*, DoubleField>>& felder) {
  for (const auto& [feld, f] : felder) {
    const std::optional<double> wert = feld->Wert();
    if (!wert && !feld->text().trimmed().isEmpty()) {
      messages::hint(Keine_Zahl_Text());
      feld->setFocus();
      return false;
    }
    satz.setNumber(f, wert.value_or(0.0));
  }
  return true;
}

bool Bemerkung_voll(const QLineEdit* bemerkung, const QKeyEvent* taste) {
  if (taste->key() == Qt::Key_Backspace || taste->text().isEmpty() || !taste->text().at(0).isPrint()) return false;
  // Selected text is exempt because the typed character replaces it. With 39 characters the key
  // still passes, with 40 it is refused.
  if (bemerkung->text().size() < 40 || bemerkung->hasSelectedText()) return false;
  messages::information(QStringLiteral("\n  Es sind nur 40 Zeichen möglich.  \n"));
  return true;
}
