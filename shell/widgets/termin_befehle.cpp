// The main window's appointment commands: enter, list, print and delete
// the appointment file.
#include "platform/core/numbers.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/style.h"
#include "shell/widgets/termin_dialog.h"
#include "shell/widgets/terminliste.h"

#include <QLineEdit>
#include <QTabWidget>

void TForm1::erminerfassen1Click() {
  Befehl_vorbereiten(true);
  TTermi* dialog = Termi;
  if (!dialog) {
    Datenbild_wieder_zeigen();
    return;
  }
  dialog->Terminorte_lesen();
  Hintergrund_setzen(dialog->Panel2, Farbwerte.int32(Farbsatz::Umrandung));
  dialog->Mitte_platzieren();
  stamminh_lesen();
  dialog->Spalten_beschriften();
  Hintergrund_setzen(dialog->Panel3, Farbwerte.int32(Farbsatz::Innenflaechen));
  Hintergrund_setzen(dialog->Panel4, Farbwerte.int32(Farbsatz::Innenflaechen));
  dialog->Edit1->clear();
  dialog->PageControl1->setCurrentIndex(0);
  Dialog_zeigen(dialog, false);
}

void TForm1::erminlisteanzeigenbearbeiten1Click() {
  Befehl_vorbereiten(true);
  TTerm_anz* liste = Term_anz;
  if (!liste) {
    Datenbild_wieder_zeigen();
    return;
  }
  liste->Tabelle_einrichten(Schriftblock(this));
  liste->daten_ansehen();
}

void TForm1::erminedrucken1Click() {
  Befehl_vorbereiten(true);
  // A report window of its own per print, shown without blocking.
  auto* bericht = new TForm14(this);
  bericht->setAttribute(Qt::WA_DeleteOnClose);
  Hintergrund_setzen(bericht->Panel1, Farbwerte.int32(Farbsatz::Umrandung));
  bericht->Termine_Drucken();
  bericht->show();
}

void TForm1::ermindateilschen1Click() {
  Befehl_vorbereiten(true);
  if (Termindatei_loeschen_oeffnen)
    Termindatei_loeschen_oeffnen();
  else
    Datenbild_wieder_zeigen();
}
