#pragma once
// The colour record on screen: the font block of a window's screen and the
// look of the table grids.
#include <QColor>

#include "platform/core/record.h"

class QWidget;
class TFilterGrid;
struct TCellLook;

// The colour of a colour field of Farbwerte.
QColor Farbe(Int32Field feld);

// The block of Farbsatz::Schriftsaetze for the screen that shows `fenster`
// (the primary screen when there is none), counted in device pixels.
int Schriftblock(const QWidget* fenster);
// Table font of the screen's font block and the gradient or classic style
// of the colour record's table roles.
void Tabellenschrift_und_Stil(TFilterGrid& grid, int schriftblock);
// The look of a cell holding a minus value: the minus ground of the colour
// record, the main data font colour, and unless the cell is selected a
// plain font (no bold, italic, underline or strike-out).
void Minuszelle(TCellLook& look, bool gewaehlt);
