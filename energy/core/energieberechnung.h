#pragma once
// The monthly energy calculation of one book over a period: one row per
// record of the period with consumption, costs raised by the kind's VAT,
// advance, credit and difference, then the sums and the mean price. The
// calculation window, its export and the printed report show only what
// this returns, so screen and paper never differ. The period state the
// period dialog leaves for the calculation and the reports lives here too.
#include <QList>
#include <QString>

#include "energy/core/energiebuch.h"

// The period the period dialog chose last (the book's largest year is
// Jahr_bis of the scan, which the dialog sets as well).
// 3 year, 4 year range, 5 month of a year, 6 month over a year range,
// 7 month range of a year, 8 from (Jahr_von, Monat_von) to (Jahr_bis, Monat_bis).
extern qint32 Zeitraumart;
extern qint32 Jahr_von;
extern qint32 Monat_von;
extern qint32 Monat_bis;
// The month names of the ticked month boxes, for the report header.
extern QString Monatsname_von;
extern QString Monatsname_bis;
// The kind word the calculation and the reports compare the records with.
extern QString Energieart_Auswahl;

struct Energiezeitraum {
  qint32 art = 0;  // Zeitraumart
  qint32 jahr_von = 0;
  qint32 jahr_bis = 0;
  qint32 monat_von = 0;
  qint32 monat_bis = 0;
  // The kind word a record's Art must equal; "Gas" also converts by the gas factor.
  QString energieart;
};

// The period the dialog left: Zeitraumart, the years, the months and
// Energieart_Auswahl (never a search text).
Energiezeitraum Energiezeitraum_gewaehlt();

// Whether a record of `jahr`, month `monat` and kind `art` lies in the
// period. A range of kind 8 takes every month from its first to its last,
// the years in between included; every kind takes only records of the kind.
bool Im_Zeitraum(const Energiezeitraum& z, qint32 jahr, int monat, const QString& art);

// One computed record; the amounts are raised by the VAT.
struct Energiezeile {
  qint32 jahr = 0;
  QString monat;  // as stored
  QString art;
  double zaehlerstand = 0;
  double verbrauch = 0;  // converted by the gas factor for gas
  double preis = 0;
  double zwsumme = 0;  // consumption × price
  double grundpreis = 0;
  double gessumme = 0;  // consumption × price + base price
  double abschlag = 0;
  double guthaben = 0;
  double diff = 0;  // advance − total + credit
  // As stored, for the self-configured report, which prints them unraised.
  double preis_gespeichert = 0;
  double guthaben_gespeichert = 0;
  double mwst_betrag = 0;  // the VAT on consumption × price + base price
  QString bemerkung;
};

struct Energieberechnung {
  bool vorhanden = false;  // the book exists and could be read
  bool lesefehler = false;
  QString energieart;  // kind of the book: VAT and unit texts
  QString auswahl;     // kind of the period
  double mwst = 0;
  qint32 heizoel_einheit = 1;
  QList<Energiezeile> zeilen;
  QString letzte_art;  // Art of the last record read, shown in the sum row
  double verbrauch = 0;
  double preis = 0;  // plain mean of the rows' raised prices
  double zwsumme = 0;
  double grundpreis = 0;
  double gessumme = 0;  // sum of Zw-Summe + sum of base prices
  double abschlag = 0;
  double guthaben = 0;
  double diff = 0;
  double zahlbar = 0;  // sum of (total − credit)
};

// One record by the monthly formula: its consumption measured from its own
// initial reading (when not -1), else from `vorher` (the reading before it),
// converted by its gas factor when `gas`; the amounts raised by `mwst`
// percent. `vorher` becomes the record's reading. The yearly totals and the
// all-years comparison take their values from here too.
Energiezeile Energiesatz_berechnen(const char* satz, double& vorher, bool gas, double mwst);

// The VAT percent of `energieart` in `stamm`; 0 for another word.
double Mehrwertsteuer_von(const QString& energieart, const EnergieStammsatz& stamm);

// Computes the book at `pfad` (440-byte records in file order) for
// period `z`; `energieart` is the book's kind, `stamm` the flat's master
// record (the defaults for a flat without one). A record's consumption is
// measured from its own initial reading, else from the reading of the
// record before it in the file (in the period or not), else from 0.
Energieberechnung Energie_berechnen(const QString& pfad, const Energiezeitraum& z, const QString& energieart,
                                    const EnergieStammsatz& stamm);

// The table's twelve columns.
inline constexpr int kEnergiespalten = 12;
QString Energiespaltentitel(const Energieberechnung& b, int spalte, const QString& waehrung);
// The text of a cell; `zeile` == zeilen.size() is the row "Sum.".
QString Energiezelle(const Energieberechnung& b, int zeile, int spalte, const QString& waehrung);
// The export lines: titles, rows and "Sum.", every cell trimmed and followed by "#".
QStringList Energieexportzeilen(const Energieberechnung& b, const QString& waehrung);
