// The main window's appointment commands: enter, list, print and delete
// the appointment file.
#include "printing/widgets/berichtsfenster.h"
#include "records/widgets/loeschen.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/termin_dialog.h"
#include "shell/widgets/terminliste.h"

// Termi is null while no appointment dialog exists; then there is nothing to open and the data
// view comes back instead.
void TForm1::erminerfassen1Click() {
  Befehl_vorbereiten(true);
  if (Termi)
    Termi->Erfassen_oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::erminlisteanzeigenbearbeiten1Click() {
  Befehl_vorbereiten(true);
  if (Term_anz)
    Term_anz->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::erminedrucken1Click() {
  Befehl_vorbereiten(true);
  // The report goes along as a pointer to the member function, so Bericht_zeigen receives the
  // method itself and not a result.
  TForm14::Bericht_zeigen(&TForm14::Termine_Drucken);
}

void TForm1::ermindateilschen1Click() {
  Befehl_vorbereiten(true);
  Tloeschen::Oeffnen(4);
}
