// The main window's command that opens the data screen's layout editor.
#include <QLabel>

#include "shell/widgets/datenbild_aendern.h"
#include "shell/widgets/hauptfenster.h"

void TForm1::Datenbildschirmbewegen1Click() {
  // The panel stays in sight while it is moved; the title labels would hide behind it.
  Panel2->show();
  for (QLabel* l : {Label1, Label2, Label3}) l->hide();
  if (Form52)
    Form52->Oeffnen();
  else
    Datenbild_wieder_zeigen();
}
