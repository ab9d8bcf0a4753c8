// The main window's print options command: the print settings dialog on
// the settings of the appointment list, showing those of the yearly
// energy totals first.
#include "printing/widgets/druckeinstellung.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Druckoptionen1Click() {
  Befehl_vorbereiten();
  if (!Form15) return Datenbild_wieder_zeigen();
  // The dialog reads "Drucker.drk" again, fills its fields from entry 3,
  // stores them through its first report button (which shows entry 2),
  // lays out its button bar and shows itself modally, centred 50 pixels low.
  Form15->Oeffnen();
}
