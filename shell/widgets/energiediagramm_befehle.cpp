// The main window's energy chart commands: the chart selection of the
// active flat's books and the choice between bars and lines.
#include "energy/widgets/diagrammart_dialog.h"
#include "energy/widgets/energiediagramm_auswahl.h"
#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Diagrammauswhlen1Click() { Energiediagramm_waehlen(); }

void TForm1::Diagrammartauswhlen1Click() {
  Befehl_vorbereiten(true);
  if (E_Diagr_art)
    E_Diagr_art->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
