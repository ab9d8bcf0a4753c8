// The main window's commands that open the booking list of the house, of
// the active flat and of one Rubrik, and the booking search.
#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/listenwahl.h"
#include "records/widgets/suchdialog.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/hauptfenster.h"

namespace {

const QString kKeinObjekt = QStringLiteral(
                                "                         Es ist keine aktives Objekt vorhanden.\n"
                                "   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein Objekt aus,  \n"
                                "    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
                                "                                    ein neues Objekt an.\n") +
                            QString(64, QLatin1Char(' '));

}  // namespace

void TForm1::Objektbearbeiten1Click() {
  Befehl_vorbereiten(true);
  if (AktivesObjekt.isEmpty()) {
    messages::information(kKeinObjekt);
    // Not an empty main window after the message.
    Datenbild_wieder_zeigen();
    return;
  }
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  bearbeiten->Objekt_oeffnen();
}

void TForm1::Wohnungbearbeiten1Click() {
  Bearbeitungsart = 2;
  if (AktiveWohnung.isEmpty()) {
    messages::information(Keine_Wohnung_Text(Beschriftungen.slot(1)));
    return;
  }
  Befehl_vorbereiten(true);
  if (!bearbeiten) return Datenbild_wieder_zeigen();
  bearbeiten->Wohnung_oeffnen();
}

void TForm1::Rubrikbearbeiten1Click() {
  // The chooser fills its Rubrik list from the active house and says so
  // when it stays empty.
  Befehl_vorbereiten(true);
  if (!BtnRightDlg2) return Datenbild_wieder_zeigen();
  BtnRightDlg2->Oeffnen(1);
}

// The search dialog presets itself, fills its pick lists (of the active
// house, or of every house) and brings the house that was active before
// back on every way out.
void TForm1::Objektsuchen1Click() {
  if (!Form9) return Datenbild_wieder_zeigen();
  Form9->Oeffnen(1);
}

void TForm1::DateninallenObjektensuchen1Click() {
  if (!Form9) return Datenbild_wieder_zeigen();
  Form9->Oeffnen(2);
}
