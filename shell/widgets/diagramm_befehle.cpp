// The main window's chart command "Diagramm Objekt" (toolbar "Diagramm"):
// the cost chart selection for the active house.
#include "records/widgets/diagrammauswahl.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Kosten1Click() { Kostendiagramm_Befehl(); }
