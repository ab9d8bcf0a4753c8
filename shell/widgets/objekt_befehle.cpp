// The main window's house and flat commands: create, switch, rename,
// delete, describe and sort a house; create, switch, delete and describe a
// flat. Each hides the data screen, checks what it needs and opens its
// dialog; the dialog does the rest.
#include <QFileInfo>

#include "platform/widgets/messages.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/widgets/loeschen.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/objekt_stammdaten.h"
#include "records/widgets/objekt_umbenennen.h"
#include "records/widgets/objekt_wechseln.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "records/widgets/wohnung_wahl.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/datensicherung.h"
#include "shell/widgets/hauptfenster.h"

namespace {

const QString kSortfrage = QStringLiteral(
    "Sollten die Daten Ihres aktuellen Objektes aus irgend welchen Gründen nicht\n"
    "nach dem Datum sortiert sein, können Sie ihre Daten hier neu sortieren lassen.\n"
    "Vor dem Sortieren werden Ihre Daten automatische gesichert.               \n"
    "Möchten Sie jetzt Ihr aktuelles Objekt sortieren?       \n");
// Shown when the safety copy failed or could not be started; the house file has not been touched
// by then.
const QString kNichtSortiert = QStringLiteral(
    "Die Datensicherung vor dem Sortieren ist nicht gelungen.\n"
    "Ihre Daten wurden deshalb nicht sortiert.");

}  // namespace

// The commands below call this after Befehl_vorbereiten. On failure it reports the missing house
// and brings the data screen back itself, so a caller that gets false has only to return.
bool TForm1::Objekt_vorhanden() {
  if (!AktivesObjekt.isEmpty()) return true;
  messages::information(Kein_Objekt_Text());
  Datenbild_wieder_zeigen();
  return false;
}

// The house is checked first, so only one message appears when both are missing. A flat counts as
// present only if it has a name, a file name, and a file that exists on disk; a name left over
// from a deleted file is not enough.
bool TForm1::Wohnung_vorhanden() {
  if (!Objekt_vorhanden()) return false;
  const QString datei = Wohnungsdateiname();
  if (!AktiveWohnung.isEmpty() && !datei.isEmpty() && QFileInfo::exists(datei)) return true;
  messages::information(Keine_Wohnung_Text(Beschriftungen.slot(1)));
  Datenbild_wieder_zeigen();
  return false;
}

// Like the other commands that use a dialog pointer, this one restores the data screen when the
// dialog doesn't exist, since no dialog will then do so.
void TForm1::NeuesObjektanlegen1Click() {
  Befehl_vorbereiten(true);
  if (Anlegen)
    Anlegen->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::Objektwechseln1Click() {
  Befehl_vorbereiten(true);
  if (Wechseln)
    Wechseln->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

// The deletion dialog is shared: 1 is passed for a house here, 3 for a flat in
// Wohnunglschen1Click.
void TForm1::Objektlschen1Click() {
  Befehl_vorbereiten(false);
  Tloeschen::Oeffnen(1);
}

void TForm1::Objektumbenennen1Click() {
  Befehl_vorbereiten(true);
  TForm23::Oeffnen();
}

// Checks for a house itself instead of using Objekt_vorhanden, because the data screen has not
// been put away here and needs no restoring. Sorting starts only after consent and a successful
// safety copy.
void TForm1::AktuellesObjektsortieren1Click() {
  if (AktivesObjekt.isEmpty()) {
    messages::information(Kein_Objekt_Text());
    return;
  }
  if (!messages::informationQuestion(kSortfrage)) return;
  // The safety copy runs whatever the setting for the exit says.
  const qint32 vorher = Optionen.int32(Optionssatz::Automatische_Sicherung);
  Optionen.setInt32(Optionssatz::Automatische_Sicherung, 1);
  // A missing Datensicherung counts as a failed copy, so nothing is sorted without one.
  const bool gesichert = Datensicherung && Datensicherung->Lesen();
  // The user's setting is put back before the result is looked at, so it also survives a failed
  // copy.
  Optionen.setInt32(Optionssatz::Automatische_Sicherung, vorher);
  if (!gesichert) {
    messages::error(kNichtSortiert);
    return;
  }
  Objektdatei_sortieren();
  Titel_setzen();
}

void TForm1::Stammdaten1Click() {
  Befehl_vorbereiten(false);
  if (!Objekt_vorhanden()) return;
  if (stammd)
    stammd->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::NeueWohnunganlegen1Click() {
  Befehl_vorbereiten(true);
  if (!Objekt_vorhanden()) return;
  if (mieter)
    mieter->Neu_oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::Wohnungwechseln1Click() {
  Befehl_vorbereiten(true);
  if (!Objekt_vorhanden()) return;
  TWWechseln::Oeffnen(1);
}

// Needs a house but no current flat, so the dialog also opens when no flat is selected.
void TForm1::Wohnunglschen1Click() {
  Befehl_vorbereiten(true);
  if (!Objekt_vorhanden()) return;
  Tloeschen::Oeffnen(3);
}

// The flat's file must exist, unlike in NeueWohnunganlegen1Click, which uses the same dialog
// object but needs only a house.
void TForm1::StammdatenMieter1Click() {
  Befehl_vorbereiten(false);
  if (!Wohnung_vorhanden()) return;
  if (mieter)
    mieter->Stammdaten_oeffnen();
  else
    Datenbild_wieder_zeigen();
}

void TForm1::BewohnerWohnungndern1Click() { StammdatenMieter1Click(); }
