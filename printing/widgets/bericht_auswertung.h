#pragma once
// The printed cost evaluations: the bookings of the active flat or of every
// flat that count for the period and criterion of the criteria dialog, one
// row each with its amount and the running total. They evaluate with the
// same routine as the result grid, so the totals on paper and on screen are
// the same.
#include <QString>

#include "records/core/auswertungskriterien.h"

class TForm14;

// What the report being drawn evaluates: the last hand-over of the
// criteria dialog's "Berechnen >>".
extern Auswertungswahl Auswertungsbericht;

// The centred line of the page header that names the period: month and
// year, year, or the range as the date fields show it, each with
// " Rubrik > " and the criterion when one is given.
QString Zeitraumzeile(const Auswertungswahl& wahl);
// The title above it in the all-flats report, by the unit term; empty for
// a term other than "Wohnung", "Kostenstelle" and "Konto".
QString Alle_Wohnungen_Titel(const QString& einheit);

// The print call of the criteria dialog: a new report window with the
// flat report (Wohnungsbereich 0) or the all-flats report (1). Without a
// booking to print it says so, brings the data screen back and returns
// null; the window is then never shown.
TForm14* Auswertung_drucken(const Auswertungswahl& wahl);
