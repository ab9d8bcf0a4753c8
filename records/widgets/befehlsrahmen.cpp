#include "records/widgets/befehlsrahmen.h"

#include <QDialog>

#include "platform/widgets/dialogbausteine.h"
#include "records/core/hauptfenster_dienste.h"

int Dialog_zeigen(QDialog* dialog, bool zentrieren, int tiefer) {
  if (zentrieren) Dialog_platzieren(dialog, tiefer);
  const int ergebnis = dialog->exec();
  // However the dialog was closed, the window is not left empty.
  Datenbild_wieder_zeigen();
  return ergebnis;
}
