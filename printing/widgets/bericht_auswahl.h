#pragma once
// The self-configured booking reports: the bookings of the active flat or
// of every flat that the evaluation lists for the criteria dialog's period
// and criterion, in the columns of the column layout ("konto_druck.ald",
// "Objekt_druck.ald"), then the band with their total and the footer text
// the options name.
#include <QStringList>
#include <functional>
#include <vector>

#include "printing/core/auswahlbericht.h"
#include "printing/core/drucker.h"
#include "records/core/auswertungskriterien.h"

class TForm14;

// What the report being drawn prints: the last hand-over of the criteria
// dialog's "Berechnen >>" to a self-configured report.
extern Auswertungswahl Auswahlbericht;

// The print calls of the criteria dialog: a new report window with the
// report of the active flat (`alle_wohnungen` false) or of every flat,
// whatever scope `wahl` names, shown without blocking.
TForm14* Auswahl_drucken(const Auswertungswahl& wahl, bool alle_wohnungen);

// The self-configured energy report of the current energy book over the
// period the period dialog left, in a new report window shown without
// blocking (null when it has nothing to show).
TForm14* Auswahl_Energie_drucken();

// Shared by the self-configured reports.
// Nothing is drawn below this line of the page.
int Auswahl_Unterkante();
// Draws one text per column at Druck_Y, each column's step taken before it
// and its text aligned as the column says; an empty text draws nothing.
void Auswahlspalten_ausgeben(const Druckeintrag& e, const std::vector<Auswahlspalte>& spalten,
                             const QStringList& texte);
// The footer the options name, or the line that it is missing, from
// Druck_Y on, one line per step; `passend(hoehe)` breaks the page first
// when a line would end below the bottom margin.
void Auswahl_Fusszeilen_ausgeben(const Druckeintrag& e, const std::function<void(int hoehe)>& passend);
