#pragma once
// The list chooser's state and what it works out without a window: its
// mode, the entry chosen, the Rubrik it hands to the booking list, and the
// energy book state its energy modes hand to the energy windows and
// reports (the book, its kind and the unit text beside prices and
// quantities). The windows read that state after the chooser has closed.
#include <QString>
#include <QStringList>
#include <optional>

// The mode the opener set: 1 Rubrik list, 3 energy book to edit, 4 energy
// search, 5 print of the book overview, 6 yearly totals, 7 all-years
// comparison, 8 print of the yearly totals; 0 after each choice.
extern qint32 Listenwahlart;
// Row of the entry the last click on the list chose; -1 when it chose none.
extern qint32 Listenindex;
// The chosen Rubrik (the evaluation uses the same variable for its criterion).
extern QString Kriterium;
// The chosen energy book without folder: house, "_", flat and extension.
extern QString Energiedateiname;
// "Strom", "Gas", "Wasser" or "Heizöl".
extern QString Energieart;
// The unit text the energy windows and reports show.
extern QString Energieeinheit;
// What the report window is asked for: 1 the book overview, 3 the yearly totals.
extern qint32 Aktion;

enum class Energiesorte { Strom, Gas, Wasser, Heizoel };

// The kind of an energy book by the last four characters of its name
// (".Seg", ".Geg", ".Weg", ".Heg" in any letter case); none for another name.
std::optional<Energiesorte> Energiesorte_von(const QString& dateiname);
// "Strom", "Gas", "Wasser", "Heizöl".
QString Energieartwort(Energiesorte sorte);

// The unit text of a kind in a mode: `waehrung` (the options' currency
// text, trimmed here) with the kind's unit, as modes 4, 6 and 7, mode 5
// and mode 8 word it; `heizoel_einheit` (1 litre, 2 kW/h, 3 operating
// hours) chooses the heating-oil unit. None where the mode sets no unit
// text (mode 3, modes outside 4 to 8) or the heating-oil unit is unknown:
// Energieeinheit then stays as it is.
std::optional<QString> Energieeinheit_fuer(qint32 modus, Energiesorte sorte, const QString& waehrung,
                                           qint32 heizoel_einheit);

// The heating-oil unit of a flat's energy master file "<house>_<flat>.Ste"
// (0 counts as 1); 1 when the flat has none, so that a flat without master
// data never shows the unit of another flat.
qint32 Heizoel_Einheit_lesen(const QString& objekt, const QString& wohnung);

// The energy books of a flat the chooser offers: the books of the four
// kinds that exist for "<house>_<flat>", any letter case, each once, only
// files of that house (a longer house's files are not its), in German order.
QStringList Energiebuecher(const QString& objekt, const QString& wohnung);

// The title the energy period dialog gets in modes 6 and 7:
// "Daten berechnen für Energieart > " and the kind word.
QString Zeitraumtitel(Energiesorte sorte);

// What "Weiter >>" sets in the energy modes 4 to 8 for the chosen entry
// before the energy window runs: Energieendung from its last four
// characters, Energieart (modes 5 to 8) and Energieeinheit (modes 4 to 8)
// from its kind, Energiedateiname := AktivesObjekt + "_" + AktiveWohnung +
// Energieendung; Satznummer := 0 (mode 4); Aktion := 1 (mode 5) or 3 (mode
// 8). False, with nothing set, for an entry of no known kind or another mode.
bool Energiebuch_waehlen(qint32 modus, const QString& eintrag);
