// The main window's command "Daten erfassen": the booking entry dialog for
// the active house.
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/widgets/buchung_erfassen.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Datenerfassen1Click() {
  Befehl_vorbereiten(true);
  if (AktivesObjekt.isEmpty()) {
    messages::information(Kein_Objekt_Text());
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  if (Form2)
    Form2->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
