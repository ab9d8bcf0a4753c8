#include "energy/widgets/energiefelder.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"

TEnergiezahl::TEnergiezahl(int nachkommastellen, QWidget* parent) : QLineEdit(parent), stellen_(nachkommastellen) {
  // Digits, grouping points, blanks, one sign and the decimal comma.
  setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9. ]*(,[0-9 ]*)?")), this));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<double> TEnergiezahl::Wert() const { return Energiezahl(text()); }

void TEnergiezahl::Wert_setzen(double wert) { setText(numbers::grouped(wert, stellen_)); }

void TEnergiezahl::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  Q_EMIT geklickt();
}

Formtasten::Formtasten(QObject* parent, QList<QWidget*> felder, QList<QWidget*> pfeilfelder)
    : QObject(parent), felder_(std::move(felder)), pfeilfelder_(std::move(pfeilfelder)) {
  for (QWidget* w : felder_) w->installEventFilter(this);
}

void Formtasten::weiter(QWidget* von, int schritt) const {
  const qsizetype i = felder_.indexOf(von);
  if (i < 0 || felder_.isEmpty()) return;
  const qsizetype n = felder_.size();
  for (qsizetype k = 1; k <= n; ++k) {
    QWidget* w = felder_.at(((i + schritt * k) % n + n) % n);
    if (w->isEnabled() && w->isVisible()) {
      w->setFocus(schritt > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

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
