#pragma once
// The messages of the commands that need an active house or flat.
#include <QString>

// "Es ist kein aktives Objekt vorhanden." with the way to choose or create one.
QString Kein_Objekt_Text();
// "Es ist keine aktive Wohnung vorhanden." in the grammatical gender of the
// unit term `t` ("Wohnung", "Kostenstelle", "Konto"; any other term gives
// the "Wohnung" text).
QString Keine_Wohnung_Text(QString t);
