/*
 * Paints the start picture in memory and hands it to QSplashScreen, which shows it as the whole
 * window. A QPixmap needs the running QGuiApplication, so a TSplash can be created only after the
 * application object.
 */
#include "shell/widgets/startbild.h"

#include <QLinearGradient>
#include <QPainter>

#include "records/core/datenhaltung.h"
#include "records/core/version.h"

namespace {

QPixmap bild() {
  // The rectangles below are laid out for this height: title from 40 to 140, subtitle to 170,
  // version from 200 to 224, start message from 232 to 256.
  QPixmap pixmap(520, 280);
  QPainter p(&pixmap);
  QLinearGradient verlauf(0, 0, 0, pixmap.height());
  verlauf.setColorAt(0, QColor(0x2E, 0x5E, 0x6E));
  verlauf.setColorAt(1, QColor(0x12, 0x2E, 0x38));
  p.fillRect(pixmap.rect(), verlauf);
  p.setPen(QColor(0xF2, 0xE6, 0xC8));
  QFont gross(QStringLiteral("DejaVu Serif"));
  gross.setPixelSize(72);
  gross.setBold(true);
  p.setFont(gross);
  p.drawText(QRect(0, 40, pixmap.width(), 100), Qt::AlignCenter, QStringLiteral("Domivo"));
  QFont klein(QStringLiteral("DejaVu Sans"));
  klein.setPixelSize(17);
  p.setFont(klein);
  p.drawText(QRect(0, 140, pixmap.width(), 30), Qt::AlignCenter,
             QStringLiteral("Kosten, Einnahmen und Energie Ihrer Häuser"));
  p.setPen(QColor(0xC8, 0xD8, 0xDC));
  klein.setPixelSize(14);
  // The painter holds its own copy of the font, so the new size counts only once it is set again.
  p.setFont(klein);
  p.drawText(QRect(0, 200, pixmap.width(), 24), Qt::AlignCenter, QStringLiteral("Version ") + Versionstext);
  p.drawText(QRect(0, 232, pixmap.width(), 24), Qt::AlignCenter, QStringLiteral("Das Programm wird gestartet …"));
  return pixmap;
}

}  // namespace

TSplash::TSplash() : QSplashScreen(bild()) {
  setObjectName(QStringLiteral("TSplash"));
  // Never shown on the frameless picture; it names the window for screen readers.
  setWindowTitle(QStringLiteral("Domivo"));
}
