#pragma once
// The energy list and its search without a window: the cells of a record's
// row, the price column's title, the search's match test and the export's
// header line. The list and search windows show what these work out.
#include <QString>
#include <QStringList>
#include <vector>

#include "energy/core/energiebuch.h"

// Columns of the list: "Nr.", "Jahr", "Monat", "Energieart", "Zähler", price,
// " Abschlag", "Grundpreis", "Guth./Nachz.", "Bemerkung".
inline constexpr int kEnergielistenspalten = 10;
QStringList Energielistentitel(const QString& preistitel);

// The cell `spalte` of the row of `satz`, record `nummer` (1-based) of a book
// of the kind `energieart`, amounts with the currency text `waehrung`.
// The meter reading is the whole reading of taken-over data where set.
QString Energielistenzelle(const Energiedatensatz& satz, qint32 nummer, int spalte, const QString& energieart,
                           const QString& waehrung);

// The price column's title after reading `satz`: by its kind word, the
// heating-oil unit choosing "Liter", "kw/h" or "h"; `bisher` for another word.
QString Preistitel(const Energiedatensatz& satz, qint32 heizoel_einheit, const QString& bisher);

// What the search dialog hands to the list.
struct Energiesuche {
  qint32 Suchart = 1;  // 1 month name, 2 comment, 4 neither
  QString Text;        // the search text
  bool Exakt = false;  // "Exakte suche."
  bool Zeitraum = false;
  qint32 Jahr_von = 0;  // both included
  qint32 Jahr_bis = 0;
};
// The search as the dialog left it last; kept after the search.
extern Energiesuche Aktuelle_Energiesuche;

// Trimmed at both ends, the letters a to z upper-cased (ä, ö, ü stay).
QString Suchform(const QString& text);
bool Energiesatz_passt(const Energiedatensatz& satz, const Energiesuche& suche);

// One row of the list: the record and its number in the book.
struct Energielistenzeile {
  qint32 nummer = 0;
  Energiedatensatz satz;
};
struct Energieliste {
  std::vector<Energielistenzeile> zeilen;
  QString preistitel;      // the price column's title after the last record read
  bool vorhanden = false;  // the book is there
  bool unlesbar = false;   // it is there but could not be read: no rows
};
// The records of the book at `pfad`, in file order, that match `suche`
// (every record without one); the price title starts as `preistitel`.
Energieliste Energieliste_lesen(const QString& pfad, const Energiesuche* suche, const QString& preistitel,
                                qint32 heizoel_einheit);

// The export's first line (without line end): "Jahr#Monat#Energieart#Zähler#",
// the unit text, "#Abschlag#Grundpreis#Guth./Nachz.#Bemerkung#".
QString Energieexport_Kopf(const QString& energieeinheit);
