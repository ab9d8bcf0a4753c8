#pragma once
// The named visual styles of the program. Each name is a palette (with a
// short style sheet where a palette is not enough) over Qt's Fusion style;
// "Windows" means no style: the program's own colours apply.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

class QWidget;

namespace styles {

// Every name the program offers, "Windows" first.
QStringList names();
bool isKnown(const QString& name);
// Applies the style to the whole application at once (open windows take
// it when the event loop next runs). "Windows", and any name that is not
// offered, restores the look the program had before its first style.
// Returns the name applied.
QString apply(const QString& name);

}  // namespace styles

// Colours are stored as Windows colour values 0x00BBGGRR (red in the low
// byte); these turn them into Qt colours and back.
QColor Farbe(qint32 wert);
qint32 Farbwert(const QColor& farbe);

// The custom colours of the colour dialog: each slot a colour value, an
// empty slot shows the dialog's own empty colour (white).
void Eigene_Farben_setzen(std::span<const std::optional<qint32>> farben);

// A panel's or window's background: the colour value, or the visual
// style's own background when there is none (a named style is active).
void Hintergrund_setzen(QWidget* w, std::optional<qint32> farbwert);
