#pragma once
// The booking list's connection to the shell: its look from the colour
// record, and the main window's services it calls.
#include "records/widgets/buchungsliste.h"

class TForm1;

// Fonts and colours of the booking list from Farbwerte; under a named
// visual style the button bar keeps the style's colour.
Listenaussehen Buchungsliste_Aussehen();
// Gives the list its look, the main window's help and the hiding of its data screen.
void Buchungsliste_anbinden(Tbearbeiten& liste, TForm1& hauptfenster);
// Table font of the screen's font block and the gradient or classic style
// of the colour record's table roles.
void Tabellenschrift_und_Stil(TFilterGrid& grid, int schriftblock);
