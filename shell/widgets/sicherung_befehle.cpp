// The main window's backup, information and vendor commands.
#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/sicherung_dialog.h"

void TForm1::Datensicherung2Click() {
  // The dialog hides the data screen, reads the options and presets itself.
  if (!Back5) return Datenbild_wieder_zeigen();
  Back5->Oeffnen();
}
