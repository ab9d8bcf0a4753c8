#pragma once
// The energy charts of one book, worked out without a window: the monthly
// chart (one point per record of the period) and the yearly chart (one
// point per year of a range), each with its average point and its three
// texts. The values come from the monthly energy calculation, so a chart
// and the calculation tables never differ: the monthly chart takes the
// amounts without VAT, the yearly chart sums the raised months of a year
// as the yearly totals do. The chart frame draws what this returns.
#include <QString>

#include "energy/core/energiebuch.h"
#include "records/core/diagrammbild.h"

// What the chart selection left for the chart window.
extern qint32 Jahr_bis_Diagramm;  // last year of a range
extern qint32 Diagramminhalt;     // 1 to 8
// The texts of the last chart that built them.
extern QString Diagrammtitel;
extern QString Diagrammachse;
extern QString Diagrammfuss;

struct Energiediagrammwahl {
  // 1 a month of a year, 2 a month over a range of years, 3 a range of
  // months of a year, 4 a range of years (the yearly chart).
  qint32 zeitraumart = 0;
  qint32 inhalt = 1;  // Diagramminhalt
  qint32 jahr_von = 0;
  qint32 jahr_bis = 0;  // Jahr_bis_Diagramm
  qint32 monat_von = 1;
  qint32 monat_bis = 12;
  QString energieart;      // the book's kind word
  QString auswahl;         // the Art a record of the monthly chart must carry
  qint32 diagrammart = 1;  // options +140: 1 bars, 2 lines; 0 counts as 1, others add no points
  QString waehrung;        // currency text, blanks trimmed
  // The texts of the selection's single-month, "Jahr von" and "bis" boxes, for the headers.
  QString monatstext;
  QString jahr_von_text;
  QString jahr_bis_text;
};

// The chart of `w` from the book at `pfad` with the flat's master record
// `stamm` (VAT and heating-oil unit). A content without texts for its
// period (a single month of content 8) gives a chart without points and
// without texts.
Diagrammbild Energiediagramm_berechnen(const QString& pfad, const Energiediagrammwahl& w,
                                       const EnergieStammsatz& stamm);

// A value as a chart label writes it: thousands points and at most
// `hoechstens` decimals ("#,##0." is 0, "#,##0.##" 2, "#,##0.####" 4).
QString Energiediagrammzahl(double wert, int hoechstens);

// The unit text of a chart of `energieart` ("kwh", "kWh", "m ³", or by
// the heating-oil unit "Liter", "kW/h", "h").
QString Diagrammeinheit(const QString& energieart, qint32 heizoel_einheit);
