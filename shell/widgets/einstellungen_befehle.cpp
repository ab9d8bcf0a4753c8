// The main window's settings commands: the general settings and the field
// captions.
#include "shell/widgets/einstellungen.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Einstellungen1Click() {
  Befehl_vorbereiten();
  if (!Einst) return Datenbild_wieder_zeigen();
  // The width spin edit acts on the toolbar while the dialog is open.
  Einst->Knopfbreite_anwenden = [this](int breite) { Knopfbreite_setzen(breite); };
  Einst->Oeffnen();
}
