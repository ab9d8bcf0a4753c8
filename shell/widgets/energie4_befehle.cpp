// The main window's commands over all years of one energy book of the
// active flat: its yearly totals, the comparison of every year month by
// month, and the printed yearly totals, each through the list chooser.
#include "energy/widgets/energie_gesamt.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::HausenergieGesamtberechnen1Click() { Gesamtwahl_oeffnen(6); }

void TForm1::HausenergieGesamtberechnungnachJahrundMonaten1Click() { Gesamtwahl_oeffnen(7); }

void TForm1::EnergiedateiGesamtberechnendrucken1Click() { Gesamtwahl_oeffnen(8); }
