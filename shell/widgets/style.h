#pragma once
// The appearance settings on screen: colour values of the colour record as
// Qt colours, the font block for a window's screen, the colour dialog with
// the custom colours of "farb.txt", and the visual style of "Styledat.txt".
#include <QColor>
#include <QPoint>
#include <QSize>

class QWidget;

// A Windows colour value 0x00BBGGRR as a colour, and back.
QColor Farbe(qint32 wert);
qint32 Farbwert(const QColor& farbe);

// True while the program's own colours apply: no visual style, "Windows".
// Under a named style the style's palette colours the windows.
bool Eigene_Farben_aktiv();

// A panel's or window's background in a colour value of the colour record;
// under a named style the style's own background.
void Hintergrund_setzen(QWidget* w, const QColor& farbe);
void Hintergrund_setzen(QWidget* w, qint32 farbwert);

// Where a window of `fenster` size goes on a screen of `bildschirm` size:
// each half cut towards zero, then `tiefer` pixels down.
QPoint Befehlsplatz(QSize bildschirm, QSize fenster, int tiefer = 50);
// Places a window in the middle of the primary screen, `tiefer` pixels low.
void Dialog_platzieren(QWidget* dialog, int tiefer = 50);

// The block of Farbsatz::Schriftsaetze for the screen that shows `fenster`
// (the primary screen when there is none), counted in device pixels.
int Schriftblock(const QWidget* fenster);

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
