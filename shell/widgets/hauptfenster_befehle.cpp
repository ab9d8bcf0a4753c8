// The main window's commands whose dialogs belong to later work. Each is
// connected to its menu item or toolbar button and does nothing yet; the
// work that brings its dialog replaces it here, using the command frame of
// hauptfenster.h.
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/passwort_dialoge.h"

// The password command.
void TForm1::PasswortEinstellungen1Click() {
  // The dialog hides the data screen, sets its texts and shows itself.
  if (Passw) Passw->Oeffnen();
}
