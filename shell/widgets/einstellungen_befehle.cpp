// The main window's settings commands: the general settings and the field
// captions.
#include "records/core/optionen.h"
#include "records/widgets/eingabefeldbeschriftung.h"
#include "shell/widgets/einstellungen.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Einstellungen1Click() {
  Befehl_vorbereiten();
  if (!Einst) return Datenbild_wieder_zeigen();
  // The width spin edit acts on the toolbar while the dialog is open.
  Einst->Knopfbreite_anwenden = [this](int breite) { Knopfbreite_setzen(breite); };
  Einst->Oeffnen();
}

void TForm1::Eingabefeldbeschriftungndern1Click() {
  if (!Form3) return;
  // The dialog hides the data screen itself, once the caption file is there.
  if (!Form3->Oeffnen()) return;
  // Every caption built from the unit term, as the next start shows them,
  // and the toolbar fitted to the new button caption.
  Beschriftungen_setzen();
  Knopfbreite_setzen(Optionen.int32(Optionssatz::Knopfbreite));
}
