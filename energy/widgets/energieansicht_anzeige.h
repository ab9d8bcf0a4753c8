#pragma once
// The data screen's energy view drawn into its grid, and its double click:
// the calls the data screen's hooks take. The rows come from
// Energieansicht_berechnen (energy/core/energieansicht.h).
#include <QString>

class TFilterGrid;

inline const QString Keine_Energiedatei_Text = QStringLiteral(
    "Die Energiedateiist nicht vorhanden oder defekt.    \n"
    "Wählen Sie bitte eine andere Energiedatei oder      \n"
    "         legen Sie die Energiedatei neu an.         \n"
    "                                                    ");

enum class Energieansichtstatus { Gezeigt, Kein_Buch };

// The active flat's book of the kind Energieendung into `grid`: two title
// rows, a row per year and "Summen"; the kind, Energieart,
// Energieart_Auswahl and Energieeinheit set, the book scanned and the
// master data read. A missing book leaves the grid empty (never the rows of
// the flat or kind shown before) and, with `melden`, says so.
Energieansichtstatus datenbildschirm_energie(TFilterGrid& grid, bool melden = true);

// A double click on the view's current row: a year row computes that year
// of the book the view shows (its kind, whatever a search or period dialog
// chose since) in the calculation window; "Summen" or an empty row does nothing.
void Energieansicht_Doppelklick(const TFilterGrid& grid);
