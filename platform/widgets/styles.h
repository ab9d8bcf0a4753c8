#pragma once
// The named visual styles of the program. Each name is a palette (with a
// short style sheet where a palette is not enough) over Qt's Fusion style;
// "Windows" means no style: the program's own colours apply.
#include <QString>
#include <QStringList>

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
