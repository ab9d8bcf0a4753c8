#pragma once
// The appearance settings on screen: the colour dialog with the custom
// colours of "farb.txt", and the visual style of "Styledat.txt".
#include <QtGlobal>

class QWidget;

// The custom colours of the colour dialog from "farb.txt"; slots the file
// leaves empty get the dialog's own empty colour.
void Eigene_Farben_laden();
// The dialog's custom colours into "farb.txt".
bool Eigene_Farben_sichern();

// Runs the colour dialog on `farbe` with the custom colours of "farb.txt".
// On OK the chosen colour goes into `farbe`, the custom colours are saved
// and the result is true; on Cancel nothing changes.
bool farbe_waehlen(qint32& farbe, QWidget* parent = nullptr);

// Reads Stilname from "Styledat.txt" and applies that style ("Windows" when
// the file is missing, its line empty or the name unknown; Stilname then
// names what was applied). Maximises `hauptfenster` when one is given.
void style_lesen(QWidget* hauptfenster = nullptr);
