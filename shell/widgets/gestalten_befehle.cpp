// The main window's appearance command: colours, fonts, the visual style
// and, from that dialog, the background picture.
#include "shell/widgets/farben_dialog.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::FarbenSchrifteneinstellen1Click() {
  Befehl_vorbereiten(true);
  if (Farbdialog)
    Farbdialog->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
