// The main window's commands whose dialogs belong to later work. Each is
// connected to its menu item or toolbar button and does nothing yet; the
// work that brings its dialog replaces it here, using the command frame of
// hauptfenster.h.
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/passwort_dialoge.h"

// Colours and fonts; about box.
void TForm1::FarbenSchrifteneinstellen1Click() {}
void TForm1::Info1Click() {}

// Booking, search and chart commands.
void TForm1::Kosten1Click() {}
void TForm1::Eingabefeldbeschriftungndern1Click() {}

// Energy book commands.
void TForm1::Hausenergieberechnen1Click() {}
void TForm1::HausenergieGesamtberechnen1Click() {}
void TForm1::HausenergieGesamtberechnungnachJahrundMonaten1Click() {}
void TForm1::Energiedateiberechnendrucken1Click() {}
void TForm1::EnergiedateiGesamtberechnendrucken1Click() {}
void TForm1::AuswahlHausenergiedrucken1Click() {}
void TForm1::Diagrammauswhlen1Click() {}
void TForm1::Diagrammartauswhlen1Click() {}

// Evaluation and print commands.
void TForm1::Wohnungdrucken1Click() {}
void TForm1::AlleWohnungenberechnen1Click() {}
void TForm1::AuswahlWohnungberechnendrucken1Click() {}
void TForm1::AuswahlObjektberechnendrucken1Click() {}
void TForm1::Druckoptionen1Click() {}

// Settings; news, vendor, password and backup commands; data-screen layout.
void TForm1::Einstellungen1Click() {}
void TForm1::PasswortEinstellungen1Click() {
  // The dialog hides the data screen, sets its texts and shows itself.
  if (Passw) Passw->Oeffnen();
}
void TForm1::Datensicherung2Click() {}
void TForm1::SpeedButton17Click() {}
void TForm1::Autor2Click() {}
void TForm1::WebseitedesAutorsbesuchen1Click() {}
void TForm1::WeitereProgrammedesAutors2Click() {}
void TForm1::Datenbildschirmbewegen1Click() {}
