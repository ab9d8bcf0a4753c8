// The main window's evaluation commands on screen: the criteria dialog for
// the active flat or every flat, and the whole-house total straight into
// the result grid.
#include <QPushButton>

#include "records/core/auswertungskriterien.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Wohnungberechnen1Click() {
  // The dialog hides the data screen, sets Aktion and its scope and
  // presets itself from the bookings.
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Wohnung_berechnen);
}

void TForm1::AlleWohnungendesObjektesberechnen1Click() {
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Alle_Wohnungen_berechnen);
}

void TForm1::Gesamtberechnen1Click() {
  Berechnungsansicht = 2;
  Befehl_vorbereiten();
  if (!Form7) return Datenbild_wieder_zeigen();
  Form7->setWindowTitle(QStringLiteral("Gesamtberechnen"));
  Form7->Button1->setText(QStringLiteral("Neue Berechnung?"));
  Form7->gesamt_berechnen();
}

// The print commands open the criteria dialog for printing: the flat
// report or the all-flats report (Aktion 4), or a self-configured report
// (Aktion 7, 8); the dialog's "Berechnen >>" prints.
void TForm1::Wohnungdrucken1Click() {
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Wohnung_drucken);
}

void TForm1::AlleWohnungenberechnen1Click() {
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Alle_Wohnungen_drucken);
}

void TForm1::AuswahlWohnungberechnendrucken1Click() {
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Auswahl_Wohnung_drucken);
}

void TForm1::AuswahlObjektberechnendrucken1Click() {
  if (!Form5) return Datenbild_wieder_zeigen();
  Form5->Oeffnen(Auswertungsbefehl::Auswahl_Objekt_drucken);
}
