#pragma once
// The self-configured booking reports: the bookings of the active flat or
// of every flat that the evaluation lists for the criteria dialog's period
// and criterion, in the columns of the column layout ("konto_druck.ald",
// "Objekt_druck.ald"), then the band with their total and the footer text
// the options name.
#include "records/core/auswertungskriterien.h"

class TForm14;

// What the report being drawn prints: the last hand-over of the criteria
// dialog's "Berechnen >>" to a self-configured report.
extern Auswertungswahl Auswahlbericht;

// The print calls of the criteria dialog: a new report window with the
// report of the active flat (`alle_wohnungen` false) or of every flat,
// whatever scope `wahl` names, shown without blocking.
TForm14* Auswahl_drucken(const Auswertungswahl& wahl, bool alle_wohnungen);
