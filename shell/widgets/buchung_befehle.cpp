// The main window's command "Daten erfassen": the booking entry dialog for
// the active house.
#include "platform/widgets/messages.h"
#include "records/core/datenhaltung.h"
#include "records/widgets/buchung_erfassen.h"
#include "shell/widgets/hauptfenster.h"

namespace {

const QString kKeinObjekt = QStringLiteral(
                                "                         Es ist kein aktives Objekt vorhanden.\n"
                                "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
                                "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
                                "                                    ein neues Objekt an.\n") +
                            QString(64, QLatin1Char(' '));

}  // namespace

void TForm1::Datenerfassen1Click() {
  Befehl_vorbereiten(true);
  if (AktivesObjekt.isEmpty()) {
    messages::information(kKeinObjekt);
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  if (Form2)
    Form2->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
