/*
 * Paints a push button entirely by itself, so that its face keeps its own colour whatever the
 * platform style does. Each paint event turns the widget's state into a DrawState and hands it to
 * DrawButton, which works from the outside in: frame, face, caption, the OnDrawButton hook, focus
 * line. One rectangle is carried through and narrowed by the frames, so the order of the steps
 * decides where the later ones land.
 */
#include "shell/widgets/farbknopf.h"

#include <qdrawutil.h>
#include <QPaintEvent>
#include <QPainter>

TColorButton::TColorButton(QWidget* parent) : TColorButton(QString(), parent) {}

TColorButton::TColorButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), Color_(palette().color(QPalette::Button)) {}

void TColorButton::setColor(const QColor& farbe) {
  if (farbe == Color_) return;
  Color_ = farbe;
  update();
}

void TColorButton::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  DrawButton(canvas, rect(), {isDown(), !isEnabled(), hasFocus()});
}

void TColorButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TColorButton::DrawButton(QPainter& canvas, QRect r, DrawState state) {
  const QPalette& pal = palette();
  const QColor fensterrahmen = pal.color(QPalette::Shadow);
  // A QRect outline drawn with a 1-pixel pen covers one pixel more to the
  // right and below; the frames must stay inside r.
  auto rahmen = [&canvas](const QRect& r) { canvas.drawRect(r.adjusted(0, 0, -1, -1)); };

  if (IsFocused() || state.focused) {
    canvas.setPen(QPen(fensterrahmen, 1));
    canvas.setBrush(Qt::NoBrush);
    rahmen(r);
    r.adjust(1, 1, -1, -1);
  }
  if (state.selected) {
    canvas.setPen(QPen(pal.color(QPalette::Dark), 1));
    canvas.setBrush(pal.color(QPalette::Button));
    rahmen(r);
    r.adjust(1, 1, -1, -1);
    // The shift carries on into the caption, the hook's rectangle and the focus line, since all of
    // them use r from here on.
    r.translate(1, 1);
  } else {
    qDrawWinButton(&canvas, r, pal, false, nullptr);
    r.adjust(2, 2, -2, -2);
  }

  canvas.fillRect(r, Color_);

  const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
  if (state.disabled) {
    // Embossed: the light copy one pixel lower right, the dark one on top.
    const QSize text = canvas.fontMetrics().size(flags, this->text());
    // Centred by hand, because both copies need one common corner to be offset by exactly one
    // pixel.
    const QRect platz(r.left() + (r.width() - text.width()) / 2, r.top() + (r.height() - text.height()) / 2,
                      text.width(), text.height());
    canvas.setPen(pal.color(QPalette::Light));
    canvas.drawText(platz.translated(1, 1), flags, this->text());
    canvas.setPen(pal.color(QPalette::Dark));
    canvas.drawText(platz, flags, this->text());
  } else {
    canvas.setPen(pal.color(QPalette::Active, QPalette::ButtonText));
    canvas.drawText(r, flags | Qt::AlignCenter, this->text());
  }

  if (OnDrawButton) OnDrawButton(this, canvas, r, state);

  if (IsFocused() && state.focused) {
    r.adjust(4, 4, -4, -4);
    canvas.setPen(QPen(fensterrahmen, 1, Qt::DotLine));
    canvas.setBrush(Qt::NoBrush);
    rahmen(r);
  }
}
