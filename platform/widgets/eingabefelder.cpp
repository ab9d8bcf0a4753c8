/*
 * Input fields for masked text and for amounts, which keep no value beside their text: emptiness
 * and number are worked out from it at each call. Both kinds report a mouse press through a
 * signal.
 */
#include "platform/widgets/eingabefelder.h"

#include <QMouseEvent>
#include <optional>

#include "platform/core/numbers.h"

TMaskEdit::TMaskEdit(const QString& maske, QWidget* parent) : QLineEdit(parent) {
  // The blank after ";" is the mask character: untyped places stay blanks.
  setInputMask(maske + QStringLiteral("; "));
}

void TMaskEdit::Leeren() { setText(QString()); }

// The mask's dots and colons are part of the text even when nothing was typed, so they are taken
// out before the test.
bool TMaskEdit::Leer() const { return text().remove(QLatin1Char('.')).remove(QLatin1Char(':')).trimmed().isEmpty(); }

void TMaskEdit::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  // Sent after the base class has set the cursor, so a receiver can still change cursor or
  // selection.
  Q_EMIT geklickt();
}

TDateEdit::TDateEdit(QWidget* parent) : TMaskEdit(QStringLiteral("99.99.9999"), parent) {}

TTimeEdit::TTimeEdit(QWidget* parent) : TMaskEdit(QStringLiteral("99:99"), parent) {}

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Wert_setzen(0);
}

std::optional<double> TCurrencyEdit::Wert() const {
  QString t = text();
  t.remove(QLatin1Char(' '));
  if (t.isEmpty()) return std::nullopt;
  return numbers::parse(t);
}

void TCurrencyEdit::Wert_setzen(double wert) { setText(numbers::grouped(wert, 2)); }

void TCurrencyEdit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // Only an entry that gives a number is written anew; an empty or unreadable one stays as typed.
  if (const auto w = Wert()) Wert_setzen(*w);
}

void TCurrencyEdit::mousePressEvent(QMouseEvent* e) {
  QLineEdit::mousePressEvent(e);
  Q_EMIT geklickt();
}
