#pragma once
// Which files of the data folder belong to which house. A house's files
// start with "<house>_"; a file "A_B_X.Bew" belongs to house "A_B" when that
// house exists, not to house "A".
#include <QString>
#include <QStringList>

// Names of the houses: the booking files ".kvd" of the data folder, sorted.
// Names that cannot be used in a path are left out.
QStringList Objektnamen();

// File names (without folder) of the flat files ".Bew" of a house, sorted.
QStringList Wohnungsdateien(const QString& objekt);

// The flat name in a flat file name of that house: without "<house>_" and
// without the extension, cut to 40 characters.
QString Wohnungsname_aus_Datei(const QString& objekt, const QString& dateiname);

// True when `dateiname` starts with "<objekt>_" and no longer house of
// `objekte` claims it.
bool Datei_gehoert_zu_Objekt(const QString& objekt, const QString& dateiname, const QStringList& objekte);
