/*
 * Carries the colour dialog's custom colours between Qt and their file and applies the stored
 * window style. farbe_waehlen loads the colours before its dialog is built and writes them back
 * only after OK.
 */
#include "shell/widgets/stil.h"

#include <QColorDialog>
#include <QWidget>

#include "platform/widgets/styles.h"
#include "records/core/farben.h"

void Eigene_Farben_laden() { Eigene_Farben_setzen(Eigene_Farben_lesen()); }

bool Eigene_Farben_sichern() {
  Farbliste farben;
  for (int i = 0; i < int(farben.size()) && i < QColorDialog::customCount(); ++i)
    farben[size_t(i)] = Farbwert(QColorDialog::customColor(i));
  return Eigene_Farben_speichern(farben);
}

bool farbe_waehlen(qint32& farbe, QWidget* parent) {
  Eigene_Farben_laden();
  QColorDialog dialog(Farbe(farbe), parent);
  // Qt's own dialog: it shows and keeps the custom colours.
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) return false;
  farbe = Farbwert(dialog.selectedColor());
  Eigene_Farben_sichern();
  return true;
}

void style_lesen(QWidget* hauptfenster) {
  Stilname_lesen();
  Stilname = styles::apply(Stilname);
  // The flag is added to the present state, so other state flags of the window stay set.
  if (hauptfenster) hauptfenster->setWindowState(hauptfenster->windowState() | Qt::WindowMaximized);
}
