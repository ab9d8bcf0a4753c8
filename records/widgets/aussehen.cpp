/*
 * Turns the stored colour record into what a grid paints with. A window's screen is measured in
 * device pixels to pick a font block; that block's index then goes to the table styling, which
 * reads font, header and gradient settings from Farbwerte. Cells with a minus value are styled one
 * at a time through the look passed in.
 */
#include "records/widgets/aussehen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "platform/widgets/filter_grid.h"
#include "platform/widgets/styles.h"
#include "records/core/farben.h"

int Schriftblock(const QWidget* fenster) {
  const QScreen* screen = fenster && fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
  if (!screen) return Schriftblock(0, 0, 96);
  // The rule counts device pixels and their density, not Qt's scaled ones.
  const double faktor = screen->devicePixelRatio();
  // At a ratio of 1.25, a screen Qt reports as 1536 by 864 with 96 dpi is looked up as 1920 by
  // 1080 with 120.
  const QSize groesse = screen->geometry().size();
  return Schriftblock(int(std::lround(groesse.width() * faktor)), int(std::lround(groesse.height() * faktor)),
                      int(std::lround(screen->logicalDotsPerInch() * faktor)));
}

QColor Farbe(Int32Field feld) { return Farbe(Farbwerte.int32(feld)); }

void Tabellenschrift_und_Stil(TFilterGrid& grid, int schriftblock) {
  // An index outside the table, such as -1, keeps the grid's font; the colours below are set all
  // the same.
  if (schriftblock >= 0 && schriftblock < int(Farbsatz::Schriftsaetze.size())) {
    const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(schriftblock)];
    QFont schrift = grid.font();
    const QString name = Farbwerte.text(block.Ausgabe_Datenschriftart);
    if (!name.isEmpty()) schrift.setFamily(name);
    const qint32 groesse = Schriftgroesse(block.Ausgabe_Datengroesse);
    if (groesse > 0) schrift.setPointSize(groesse);
    grid.setFont(schrift);
  }
  const QColor kopf = Farbe(Farbsatz::Ausgabe_Kopfgrund);
  const QColor ende = Farbe(Farbsatz::Ausgabe_Endfarbe);
  grid.setFixedColor(kopf);
  if (Farbwerte.int32(Farbsatz::Ausgabe_Kopf3D) == 1) {
    grid.setDrawingStyle(gdsGradient);
    grid.setGradientStartColor(kopf);
    grid.setGradientEndColor(ende);
  } else {
    grid.setDrawingStyle(gdsClassic);
  }
  grid.setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  grid.setGradientToAllCells(Farbwerte.int32(Farbsatz::Ausgabe_Daten3D) == 1);
  // The classic branch sets no end colour, so the data gradient needs it here.
  if (grid.GradientToAllCells()) grid.setGradientEndColor(ende);
}

void Minuszelle(TCellLook& look, bool gewaehlt) {
  look.BrushColor = Farbe(Farbsatz::Minusgrund);
  look.FontColor = Farbe(Farbsatz::Haupt_Datenschrift);
  if (gewaehlt) return;
  look.Font.setBold(false);
  look.Font.setItalic(false);
  look.Font.setUnderline(false);
  look.Font.setStrikeOut(false);
}
