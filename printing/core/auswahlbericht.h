#pragma once
// The self-configured booking reports: the bookings that the cost
// evaluation lists for a period and criterion, printed in the columns of a
// column layout. The bookings and their total come from the evaluation
// itself, so paper and screen agree; this module only turns a listed
// booking into the texts of the layout's columns.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "records/core/auswertung.h"

class Drucklayout;

// The layout columns a report prints: rows 1 to 10 of the layout.
inline constexpr int kAuswahlspalten = 10;

// Text alignment of a column: x is its left edge, its right edge or its middle.
enum Spaltenausrichtung : int { Ausrichtung_Links = 0, Ausrichtung_Rechts = 2, Ausrichtung_Mitte = 6 };

// One printed column: its heading, the step taken before it, its
// alignment and the caption slots (1 to 12) whose booking field it shows.
struct Auswahlspalte {
  QString name;
  qint32 schritt = 0;
  int ausrichtung = Ausrichtung_Links;
  std::vector<int> slots;
};

// The columns of `layout` against the current captions of Beschriftungen:
// a name selects every slot whose caption equals it exactly; the amount
// (slot 5) is right-aligned, the two dates (slots 6 and 7) centred, the
// later of these deciding; every other column is left-aligned.
std::vector<Auswahlspalte> Auswahlspalten(const Drucklayout& layout);

// The cell text of caption slot `slot` for the booking record `satz`:
// texts trimmed, the amount "%12.2m" with `waehrung`, the dates "%10s";
// empty for a slot without a field.
QString Auswahlzelle(const char* satz, int slot, const QString& waehrung);

// The evaluation of house `objekt` for `kriterien`, and for each listed
// booking, in file order, its cells (one per column; the texts of several
// slots of one column joined by a blank) and its amount. A booking file
// that changed so that a listed booking can no longer be read ends the
// rows and marks the result unreadable.
Auswertungsergebnis Auswahlbericht_lesen(const QString& objekt, const Auswertungskriterien& kriterien,
                                         const std::vector<Auswahlspalte>& spalten, const QString& waehrung,
                                         const std::function<void(const QStringList& zellen, double betrag)>& zeile);

// The page title of a report: the unit term (the active flat's report) or
// "Alle Wohnungen", "Alle Kostenstellen", "Alle Konten" (every flat), then
// the period; empty when the unit term is another text or the period kind
// has no title (7, 8 and any other).
QString Auswahlbericht_Titel(bool alle_wohnungen, const QString& einheit, qint32 berechnungsart,
                             const QString& monatsname, qint32 jahr, const QString& kriterium, const QString& von,
                             const QString& bis);
