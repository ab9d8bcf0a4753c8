#pragma once
// What the evaluation criteria dialog decides and where it hands it over:
// the state the result grid and the reports read (Datum_von and Datum_bis
// of the booking search, Kriterium and Aktion of the list chooser are the
// rest of it), and one call per Aktion, installed by the result grid and
// the report window. Until a call is installed (and in tests that install
// none) "Berechnen >>" brings the data screen back instead.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>

#include "records/core/auswertung.h"

class Auswahlliste;

// Flat scope: 0 the active flat, 1 all flats.
extern qint32 Wohnungsbereich;
// Help page of the result grid: 0 active flat, 1 all flats, 2 whole-house total.
extern qint32 Berechnungsansicht;
// Chosen month 1 to 12; 0 when none is chosen.
extern qint32 Auswahlmonat;
// "Januar" to "Dezember"; keeps its last value when no month is chosen.
extern QString Auswahlmonatsname;
extern qint32 Berechnungsjahr;
// Period mode 1 to 8; 0 until one is found.
extern qint32 Berechnungsart;
// The booking field the criterion is compared with: 0 Rubrik, 1
// Bezeichnung, 2 payee, 3 Hersteller.
extern qint32 Kriterienfeld;

// The booking field of a criterion field position (0 to 3); none for any
// other position.
enum class Kriterienart { Rubrik = 0, Bezeichnung = 1, Zahlungspartner = 2, Hersteller = 3 };
std::optional<Kriterienart> Kriterienart_von(qint32 position);
// The position a criterion is compared at: a position that names no field
// (nothing chosen, a typed text) is the first field, Rubrik, so that every
// evaluation compares the same field whatever its scope.
qint32 Kriterienfeld_von(qint32 position);

// The period mode of the choices: a month, a year or a complete range, a
// criterion. 0 when neither a year nor a range is chosen.
qint32 Berechnungsart_von(bool monat, bool jahr, bool zeitraum, bool kriterium);

// The German month name of 1 to 12 ("Januar" ... "Dezember"); empty otherwise.
QString Monatsname(qint32 monat);

// The year held within the booking years: above `jahr_max` it becomes
// `jahr_max`, below `jahr_min` then `jahr_min`. When the house has no
// dated booking the bounds contradict each other (`jahr_min` above
// `jahr_max`); the year then stays as typed.
qint32 Jahr_begrenzt(qint32 jahr, qint32 jahr_min, qint32 jahr_max);

// `liste` emptied and filled with the distinct texts of the field at
// `position` of the bookings of house `objekt`, once each without letter
// case in the spelling met first, sorted. A position that names no field
// and a missing file leave it empty; a file that cannot be read keeps it
// empty too, without a message.
void Kriterienwerte_lesen(const QString& objekt, qint32 position, Auswahlliste& liste);

// Caption of the result window for a period mode: month and year, year, or
// the two date texts as the fields show them.
QString Ergebnistitel(qint32 berechnungsart, const QString& monatsname, qint32 jahr, const QString& von,
                      const QString& bis);
// Caption of the report window for a scope, a period mode and the unit term
// (caption slot 1); none where the window keeps its own caption.
std::optional<QString> Berichtstitel(qint32 wohnungsbereich, qint32 berechnungsart, const QString& einheit);

// Everything "Berechnen >>" decided, as it hands it over.
struct Auswertungswahl {
  qint32 Aktion = 0;
  qint32 Wohnungsbereich = 0;
  qint32 Berechnungsart = 0;
  qint32 Auswahlmonat = 0;
  QString Auswahlmonatsname;
  qint32 Berechnungsjahr = 0;
  QDate Datum_von;  // modes 5 to 8
  QDate Datum_bis;
  // The two date fields as typed, which the report's period line shows.
  QString Von_Text;
  QString Bis_Text;
  QString Kriterium;         // empty: no criterion
  qint32 Kriterienfeld = 0;  // 0 to 3, see Kriterienfeld
  // The caption the result or report window takes; none: its own caption stays.
  std::optional<QString> Titel;
};

// The criteria of what the criteria dialog handed over: the scope (the
// active flat or every flat), the period and the criterion, compared in the
// criterion field it names (Rubrik when it names none).
Auswertungskriterien Auswertungskriterien_von(const Auswertungswahl& wahl);

// One call per Aktion. Each runs after the dialog has closed and the state
// above is set; a print call runs with the data screen put away.
struct Auswertungsfenster {
  // Aktion 0: the result grid of the scope, on screen.
  std::function<void(const Auswertungswahl&)> Berechnen{};
  // Aktion 4: the flat report or the all-flats report, by scope.
  std::function<void(const Auswertungswahl&)> Drucken{};
  // Aktion 7: the self-configured report of the active flat.
  std::function<void(const Auswertungswahl&)> Auswahl_Wohnung_drucken{};
  // Aktion 8: the self-configured report of all flats.
  std::function<void(const Auswertungswahl&)> Auswahl_Objekt_drucken{};
};
void Auswertungsfenster_setzen(Auswertungsfenster fenster);
Auswertungsfenster Auswertungsfenster_holen();
