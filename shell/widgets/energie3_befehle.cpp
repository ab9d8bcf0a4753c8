// The main window's commands of the monthly energy calculation: computed on
// screen, printed, and the self-configured energy report. Each opens the
// period dialog for the active flat's books; the dialog does the rest.
#include "energy/widgets/energie_auswahl.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Hausenergieberechnen1Click() { Energiezeitraum_waehlen(0); }

void TForm1::Energiedateiberechnendrucken1Click() { Energiezeitraum_waehlen(2); }

void TForm1::AuswahlHausenergiedrucken1Click() { Energiezeitraum_waehlen(9); }
