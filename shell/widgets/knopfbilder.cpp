/*
 * Paints the toolbar pictures in code, so no image files are needed for them. Knopfbild_zeichnen
 * prepares a transparent pixmap and scales the painter, and zeichnen then draws the chosen motif
 * on the 40 × 40 grid, using the small helpers for shapes that recur. Pen and brush stay in the
 * painter from one shape to the next, so a shape has to set what it needs before it is drawn.
 * Later shapes cover earlier ones, which makes the order of the calls part of the picture.
 */
#include "shell/widgets/knopfbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {

// Drawn on a 40 × 40 grid and scaled; dark outlines read on light and on
// dark toolbars alike because every shape is filled.
const QColor kLinie(0x2b, 0x3a, 0x4a);
const QColor kPapier(0xfb, 0xfb, 0xf4);
const QColor kDach(0xc0, 0x44, 0x2e);
const QColor kWand(0xe9, 0xc9, 0x8b);
const QColor kBlau(0x3a, 0x78, 0xb5);
const QColor kGruen(0x3e, 0x9a, 0x5a);
const QColor kGelb(0xf0, 0xc0, 0x30);
const QColor kGrau(0x8a, 0x93, 0x9c);

// Sets just the pen; the brush stays as the last shape left it.
void stift(QPainter& p, qreal breite = 1.6) {
  p.setPen(QPen(kLinie, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// All parts are fractions of the rectangle, so the house keeps its form at any size. The wall
// starts at 45 % of the height and the roof ends at 50 %, so the roof, drawn later, covers the
// wall's upper edge. Wall and door both end at the full height.
void haus(QPainter& p, QRectF r) {
  const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
  stift(p);
  p.setBrush(kWand);
  p.drawRect(QRectF(x + w * 0.15, y + h * 0.45, w * 0.7, h * 0.55));
  QPainterPath dach;
  dach.moveTo(x, y + h * 0.5);
  dach.lineTo(x + w / 2, y);
  dach.lineTo(x + w, y + h * 0.5);
  dach.closeSubpath();
  p.setBrush(kDach);
  p.drawPath(dach);
  p.setBrush(QColor(0x7a, 0x4a, 0x28));
  p.drawRect(QRectF(x + w * 0.42, y + h * 0.68, w * 0.18, h * 0.32));
}

void blatt(QPainter& p, QRectF r) {
  stift(p);
  p.setBrush(kPapier);
  QPainterPath b;
  const qreal ecke = r.width() * 0.3;
  b.moveTo(r.left(), r.top());
  b.lineTo(r.right() - ecke, r.top());
  b.lineTo(r.right(), r.top() + ecke);
  b.lineTo(r.right(), r.bottom());
  b.lineTo(r.left(), r.bottom());
  b.closeSubpath();
  p.drawPath(b);
  p.setPen(QPen(kGrau, 1.2));
  // Text lines start at 35 % of the height and stop 3 units above the edge. A sheet from 3 to 36
  // gets four, at about 14.6, 19.8, 25.1 and 30.4; the next would lie at 35.7, beyond 33.
  for (qreal y = r.top() + r.height() * 0.35; y < r.bottom() - 3; y += r.height() * 0.16)
    p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void pfeil(QPainter& p, QPointF von, QPointF nach, const QColor& farbe) {
  p.setPen(QPen(farbe, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(von, nach);
  // The two strokes of the head run back from the tip, 0.6 radians to either side of the shaft, so
  // the arrow can point in any direction.
  const qreal winkel = std::atan2(nach.y() - von.y(), nach.x() - von.x());
  const qreal l = 6;
  p.drawLine(nach, nach - QPointF(l * std::cos(winkel - 0.6), l * std::sin(winkel - 0.6)));
  p.drawLine(nach, nach - QPointF(l * std::cos(winkel + 0.6), l * std::sin(winkel + 0.6)));
}

// The order makes the paper path: the upper sheet goes behind the body, the lower one comes out in
// front of it. `dy` moves the whole printer down.
void drucker(QPainter& p, qreal dy) {
  blatt(p, QRectF(11, 3 + dy, 18, 14));
  stift(p);
  p.setBrush(kGrau.lighter(130));
  p.drawRoundedRect(QRectF(4, 15 + dy, 32, 14), 3, 3);
  p.setBrush(kPapier);
  p.drawRect(QRectF(10, 25 + dy, 20, 10));
  p.setBrush(kGruen);
  p.drawEllipse(QPointF(31, 19 + dy), 1.6, 1.6);
}

void zeichnen(QPainter& p, Knopfbild art) {
  // There is no default branch: a value without a case leaves the picture transparent.
  switch (art) {
    case Knopfbild::Erfassen: {
      blatt(p, QRectF(6, 3, 24, 33));
      // A pen across the sheet.
      p.save();
      // The pen is drawn upright around its own origin and then turned by 40 degrees, which puts
      // its tip (0, 11) at about (20, 32) on the sheet. The enclosing save and restore keep the
      // turn from reaching other shapes.
      p.translate(27, 24);
      p.rotate(40);
      stift(p);
      p.setBrush(kGelb);
      p.drawRect(QRectF(-3, -16, 6, 22));
      p.setBrush(kLinie);
      QPainterPath spitze;
      spitze.moveTo(-3, 6);
      spitze.lineTo(3, 6);
      spitze.lineTo(0, 11);
      spitze.closeSubpath();
      p.drawPath(spitze);
      p.restore();
      break;
    }
    case Knopfbild::Objekt: haus(p, QRectF(3, 4, 34, 32)); break;
    case Knopfbild::Einheit: {
      // A block of flats: one window highlighted.
      stift(p);
      p.setBrush(kWand);
      p.drawRect(QRectF(8, 3, 24, 34));
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
          // The lit window is in the second row and second column, at (18, 13.5).
          p.setBrush(r == 1 && c == 1 ? kGelb : kBlau.lighter(160));
          p.drawRect(QRectF(11 + c * 7, 6 + r * 7.5, 4.5, 4.5));
        }
      break;
    }
    case Knopfbild::Objektwechsel:
      haus(p, QRectF(2, 2, 22, 21));
      // Drawn second, so it stands in front of the first house where they overlap.
      haus(p, QRectF(17, 17, 21, 20));
      pfeil(p, QPointF(28, 4), QPointF(35, 12), kBlau);
      break;
    case Knopfbild::Wohnungswechsel:
      pfeil(p, QPointF(6, 13), QPointF(34, 13), kBlau);
      pfeil(p, QPointF(34, 27), QPointF(6, 27), kGruen);
      break;
    case Knopfbild::Berechnen: {
      stift(p);
      p.setBrush(kGrau.lighter(120));
      p.drawRoundedRect(QRectF(8, 2, 24, 36), 3, 3);
      p.setBrush(QColor(0xd8, 0xe8, 0xc8));
      p.drawRect(QRectF(11, 5, 18, 8));
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
          // The bottom right key alone is red.
          p.setBrush(c == 2 && r == 3 ? kDach : kPapier);
          p.drawRect(QRectF(11 + c * 6.5, 16 + r * 5.2, 4.5, 3.6));
        }
      break;
    }
    case Knopfbild::Gesamt: {
      QFont f(QStringLiteral("DejaVu Serif"));
      // A size in pixels follows the painter's scale like the other shapes; a size in points would
      // also depend on the screen's resolution.
      f.setPixelSize(34);
      f.setBold(true);
      p.setFont(f);
      p.setPen(kBlau);
      p.drawText(QRectF(0, 0, 40, 40), Qt::AlignCenter, QString(QChar(0x03A3)));
      break;
    }
    case Knopfbild::Suchen:
      stift(p, 2.4);
      p.setBrush(QColor(0xd6, 0xea, 0xf8));
      p.drawEllipse(QPointF(16, 16), 11, 11);
      p.setPen(QPen(kLinie, 5.5, Qt::SolidLine, Qt::RoundCap));
      // The handle starts about 12 units from the centre, just outside the lens radius of 11, so
      // it does not run into the glass.
      p.drawLine(QPointF(24.5, 24.5), QPointF(35, 35));
      break;
    case Knopfbild::Drucken: drucker(p, 2); break;
    case Knopfbild::Alles_drucken:
      blatt(p, QRectF(17, 1, 18, 14));
      drucker(p, 3);
      break;
    case Knopfbild::Diagramm: {
      stift(p);
      p.drawLine(QPointF(4, 36), QPointF(37, 36));
      p.drawLine(QPointF(4, 36), QPointF(4, 3));
      const qreal hoehen[] = {12, 22, 16, 29};
      const QColor farben[] = {kBlau, kGruen, kGelb, kDach};
      for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        // y grows downwards, so a bar's top is the base line minus its height: the last one, 29
        // high, reaches from 7 to 36.
        p.drawRect(QRectF(8 + i * 7.5, 36 - hoehen[i], 5.5, hoehen[i]));
      }
      break;
    }
    case Knopfbild::Gestalten: {
      stift(p);
      p.setBrush(kWand.lighter(110));
      QPainterPath palette;
      palette.addEllipse(QRectF(3, 5, 34, 30));
      QPainterPath loch;
      loch.addEllipse(QRectF(22, 22, 7, 7));
      // The hole is cut out of the path and not painted over, so the toolbar's own colour shows
      // through.
      p.drawPath(palette.subtracted(loch));
      const QPointF punkte[] = {{11, 14}, {19, 11}, {27, 13}, {10, 23}};
      const QColor farben[] = {kDach, kGelb, kGruen, kBlau};
      for (int i = 0; i < 4; ++i) {
        p.setBrush(farben[i]);
        p.drawEllipse(punkte[i], 3.3, 3.3);
      }
      break;
    }
    case Knopfbild::Einstellungen: {
      stift(p);
      p.setBrush(kGrau);
      QPainterPath rad;
      const int zaehne = 8;
      for (int i = 0; i < zaehne * 2; ++i) {
        // Sixteen steps of 22.5 degrees alternate between tooth (radius 17) and gap (12.5). Each
        // adds two points, 0.18 radians to either side, which gives flat teeth: the first runs
        // from about (36.7, 17) to (36.7, 23).
        const qreal w = i * M_PI / zaehne;
        const qreal r = i % 2 == 0 ? 17 : 12.5;
        const QPointF a(20 + r * std::cos(w - 0.18), 20 + r * std::sin(w - 0.18));
        const QPointF b(20 + r * std::cos(w + 0.18), 20 + r * std::sin(w + 0.18));
        if (i == 0)
          rad.moveTo(a);
        else
          rad.lineTo(a);
        rad.lineTo(b);
      }
      rad.closeSubpath();
      QPainterPath nabe;
      nabe.addEllipse(QPointF(20, 20), 5, 5);
      p.drawPath(rad.subtracted(nabe));
      break;
    }
    case Knopfbild::Sicherung:
      stift(p);
      p.setBrush(kBlau);
      p.drawRoundedRect(QRectF(4, 4, 32, 32), 3, 3);
      p.setBrush(kPapier);
      p.drawRect(QRectF(10, 4, 20, 12));
      p.setBrush(kGrau.lighter(140));
      p.drawRect(QRectF(9, 22, 22, 14));
      p.setBrush(kLinie);
      p.drawRect(QRectF(23, 6, 4, 8));
      break;
    case Knopfbild::Angebot: {
      stift(p);
      p.setBrush(kGelb);
      QPainterPath stern;
      for (int i = 0; i < 10; ++i) {
        // Starting at minus 90 degrees puts the first point at the top, (20, 3). The lowest points
        // reach only about 35.6, so the centre lies at 21 to balance the star in the square.
        const qreal w = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? 18 : 7.5;
        const QPointF q(20 + r * std::cos(w), 21 + r * std::sin(w));
        if (i == 0)
          stern.moveTo(q);
        else
          stern.lineTo(q);
      }
      stern.closeSubpath();
      p.drawPath(stern);
      break;
    }
    case Knopfbild::Beenden:
      // A door, open, with an arrow leaving.
      stift(p);
      p.setBrush(QColor(0x7a, 0x4a, 0x28));
      p.drawRect(QRectF(5, 3, 18, 34));
      p.setBrush(kWand);
      // This case has no braces of its own; a case added after it would need them here, because a
      // jump may not pass this initialisation.
      QPainterPath tuer;
      tuer.moveTo(5, 3);
      tuer.lineTo(15, 7);
      tuer.lineTo(15, 40);
      tuer.lineTo(5, 37);
      tuer.closeSubpath();
      p.drawPath(tuer);
      pfeil(p, QPointF(20, 20), QPointF(37, 20), kDach);
      break;
  }
}

}  // namespace

QIcon Knopfbild_zeichnen(Knopfbild art, int groesse) {
  QIcon icon;
  // Two sizes go into one icon: 24 gives pictures of 24 and 48 pixels, so a dense screen gets a
  // sharp one without enlarging.
  for (int faktor : {1, 2}) {
    QPixmap bild(groesse * faktor, groesse * faktor);
    // A new pixmap has undefined content, so it is cleared before painting.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor 40.0 keeps the fraction: 48 pixels give a scale of 1.2, where whole numbers
    // would give 1.
    p.scale(groesse * faktor / 40.0, groesse * faktor / 40.0);
    zeichnen(p, art);
    // Painting must be finished before the pixmap is passed on.
    p.end();
    icon.addPixmap(bild);
  }
  return icon;
}
