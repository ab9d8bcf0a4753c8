#pragma once
// What the main window's data screen shows of the active house, without a
// window: the units with their booking totals, the coming appointments and
// the watched due dates of the bookings, each with the cell texts of its
// rows. The screen (shell/widgets) only puts the texts into its table.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// --- units --------------------------------------------------------------------

struct Einheitensumme {
  QString Einheit;       // the unit name as listed
  qint32 Buchungen = 0;  // bookings of the unit
  qint32 Rubriken = 0;   // distinct categories, letter case not counted
  double Einnahmen = 0;  // sum of the positive amounts
  double Ausgaben = 0;   // sum of the negative amounts (negative)
  double Differenz() const { return Einnahmen + Ausgaben; }
  double Prozent() const;  // see Einheitenprozent
};

struct Einheitenuebersicht {
  std::vector<Einheitensumme> Einheiten;  // in the order of the list given
  double Einnahmen = 0;
  double Ausgaben = 0;
  double Differenz = 0;
  bool vorhanden = false;  // the booking file is there
  bool unlesbar = false;   // it is there but could not be read: no counts
  double Prozent() const;  // see Summenprozent
};

// The percentage of a unit: difference ÷ income × 100 when neither is 0;
// −100 when there is no income; otherwise 0.
double Einheitenprozent(double differenz, double einnahmen);
// The percentage of the sum row: 0 when the difference is 0; −100 when
// there is no income; otherwise difference ÷ income × 100.
double Summenprozent(double differenz, double einnahmen);

// The bookings of the file at `pfad` summed per unit of `einheiten`: a
// booking counts for the unit whose name equals its unit field exactly. A
// category counts when it compares greater than a lone blank. The file is
// read once, whatever the number of units.
Einheitenuebersicht Einheiten_berechnen(const QString& pfad, const QStringList& einheiten);

// The seven cells of a unit row and of the row "Summen" (counts left empty),
// with the currency text `waehrung`.
QStringList Einheitenzellen(const Einheitensumme& einheit, const QString& waehrung);
QStringList Einheitensummenzellen(const Einheitenuebersicht& uebersicht, const QString& waehrung);

// --- appointments --------------------------------------------------------------

struct Terminzeile {
  qint32 Nummer = 0;   // place in the file, from 1
  qint64 Tage = 0;     // date − today; negative for the last days
  QByteArray Satz;     // the record as read, to check it before it is opened
  QStringList Zellen;  // the seven cells
};

// The appointments of "Termin.trm" at `pfad` whose date is valid and, moved
// on by `nachlauftage`, is not before `heute`, in file order. Every record
// takes its number, shown or not.
std::vector<Terminzeile> Termine_sammeln(const QString& pfad, const QDate& heute, qint32 nachlauftage);

// --- due dates -------------------------------------------------------------------

struct Garantiezeile {
  qint32 Satznummer = 0;  // place in the booking file, from 1
  QString Einheit;        // the unit, trimmed
  qint64 Tage = 0;        // due date − today
  QByteArray Satz;        // the record as read
  QStringList Zellen;     // the six cells
};

// The bookings of the file at `pfad` with a valid due date of `heute` or
// later whose due date is watched, in file order.
std::vector<Garantiezeile> Garantien_sammeln(const QString& pfad, const QDate& heute);

// The days left as a cell: at least three characters, then right-aligned to ten.
QString Tagezelle(qint64 tage);
// The leading whole number of a key ("12" of "12 "), 0 when there is none.
qint32 Fuehrende_Nummer(const QString& schluessel);
