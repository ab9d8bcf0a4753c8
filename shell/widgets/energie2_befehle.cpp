// The main window's commands over one energy book of the active flat: list
// it, search it, print it (all through the list chooser) and take over the
// energy data of the sibling program.
#include "energy/widgets/energie_uebernahme.h"
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/wohnung.h"
#include "records/widgets/listenwahl.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/hauptfenster.h"

namespace {

void Buch_waehlen(qint32 modus) {
  Befehl_vorbereiten(false);
  if (BtnRightDlg2)
    BtnRightDlg2->Oeffnen(modus);
  else
    Datenbild_wieder_zeigen();
}

}  // namespace

void TForm1::Hausenergiedateibearbeiten1Click() { Buch_waehlen(3); }

void TForm1::Hausenergiesuchen1Click() { Buch_waehlen(4); }

void TForm1::Energiedateidrucken1Click() { Buch_waehlen(5); }

void TForm1::EnergiedatenausKalventobernehmen1Click() {
  Befehl_vorbereiten(true);
  // The records go into a book of the active flat: that flat must be there.
  if (AktivesObjekt.isEmpty() || AktiveWohnung.isEmpty() || !Wohnungen_lesen().contains(AktiveWohnung)) {
    messages::information(Keine_Wohnung_Text(Beschriftungen.slot(1)));
    Datenbild_wieder_zeigen();
    return;
  }
  if (E_uebern)
    E_uebern->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
