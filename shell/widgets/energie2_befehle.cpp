// The main window's commands over one energy book of the active flat: list
// it, search it, print it (all through the list chooser) and take over the
// energy data of the sibling program.
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/listenwahl.h"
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
