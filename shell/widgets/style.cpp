/*
 * Turns stored appearance settings into what Qt shows: colour values, font block, style,
 * backgrounds and window positions. Stilname links the parts: style_lesen sets it to the style
 * really applied, and Hintergrund_setzen asks through Eigene_Farben_aktiv whether the program's
 * colours may be used. Backgrounds set before style_lesen therefore follow the earlier name.
 */
#include "shell/widgets/style.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/widgets/styles.h"
#include "records/core/farben.h"

// Red sits in the lowest byte: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF.
QColor Farbe(qint32 wert) { return QColor(wert & 0xFF, (wert >> 8) & 0xFF, (wert >> 16) & 0xFF); }

qint32 Farbwert(const QColor& farbe) {
  const QColor rgb = farbe.toRgb();
  return qint32(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

int Schriftblock(const QWidget* fenster) {
  const QScreen* screen = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  if (!screen) return Schriftblock(0, 0, 96);
  // The rule counts device pixels and their density, not Qt's scaled ones.
  const double faktor = screen->devicePixelRatio();
  const QSize groesse = screen->geometry().size();
  // With a ratio of 1.5, a screen Qt reports as 1280 x 720 at 96 dpi counts as 1920 x 1080 at 144
  // dpi.
  return Schriftblock(int(std::lround(groesse.width() * faktor)), int(std::lround(groesse.height() * faktor)),
                      int(std::lround(screen->logicalDotsPerInch() * faktor)));
}

void Eigene_Farben_laden() {
  const Farbliste farben = Eigene_Farben_lesen();
  for (int i = 0; i < int(farben.size()); ++i)
    QColorDialog::setCustomColor(i, farben[size_t(i)] ? Farbe(*farben[size_t(i)]) : QColor(Qt::white));
}

bool Eigene_Farben_sichern() {
  Farbliste farben;
  // The loop ends at the shorter of the file's list and Qt's slots; entries beyond stay empty.
  for (int i = 0; i < int(farben.size()) && i < QColorDialog::customCount(); ++i)
    farben[size_t(i)] = Farbwert(QColorDialog::customColor(i));
  return Eigene_Farben_speichern(farben);
}

bool farbe_waehlen(qint32& farbe, QWidget* parent) {
  Eigene_Farben_laden();
  QColorDialog dialog(Farbe(farbe), parent);
  // Qt's own dialog: it shows and keeps the custom colours.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  farbe = Farbwert(dialog.selectedColor());
  Eigene_Farben_sichern();
  return true;
}

void style_lesen(QWidget* hauptfenster) {
  Stilname_lesen();
  Stilname = styles::apply(Stilname);
  if (hauptfenster) hauptfenster->setWindowState(hauptfenster->windowState() | Qt::WindowMaximized);
}

bool Eigene_Farben_aktiv() { return Stilname.isEmpty() || Stilname == QLatin1String("Windows"); }

void Hintergrund_setzen(QWidget* w, const QColor& farbe) {
  w->setAutoFillBackground(true);
  if (!Eigene_Farben_aktiv()) {
    // An empty palette takes back a colour set earlier, so the widget follows the style again.
    w->setPalette(QPalette());
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::Window, farbe);
  w->setPalette(p);
}

void Hintergrund_setzen(QWidget* w, qint32 farbwert) { Hintergrund_setzen(w, Farbe(farbwert)); }

// A 425 x 300 window on a 1920 x 1080 screen goes to x = 1495 / 2 = 747 and y = 390 + 50 = 440.
QPoint Befehlsplatz(QSize bildschirm, QSize fenster, int tiefer) {
  // Integer division cuts towards zero, also for a window wider than the screen.
  return QPoint((bildschirm.width() - fenster.width()) / 2, (bildschirm.height() - fenster.height()) / 2 + tiefer);
}

void Dialog_platzieren(QWidget* dialog, int tiefer) {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;
  // The size the dialog will show with.
  if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
  const QRect flaeche = schirm->geometry();
  // The primary screen need not begin at 0,0, so its corner is added to the place worked out from
  // the sizes alone.
  dialog->move(flaeche.topLeft() + Befehlsplatz(flaeche.size(), dialog->frameGeometry().size(), tiefer));
}
