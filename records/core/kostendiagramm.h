#pragma once
// The cost chart of a house: what the chart selection dialog chose, kept
// for the whole run between charts, and the sums behind every chart. A
// chart sums the signed amounts of the bookings per entry of a grouping
// (the whole house) or per month or year of one entry; the chart window
// only draws what Kostendiagramm_berechnen gives.
//
// The booking file is read once per chart, whatever the number of points.
// A booking whose date does not convert belongs to no point: it is left
// out and counted, and the pass goes on with the next booking.
#include <QDate>
#include <QString>
#include <QStringList>

#include "records/core/diagrammbild.h"

// Grouping: 1 flat, 2 Rubrik, 3 Bezeichnung, 4 payee.
extern qint32 Diagrammgruppe;
// Scope: 1 the whole house, 2 a single entry.
extern qint32 Diagrammbereich;
// Period kind: 1 month and year, 2 years from..to, 3 dates from..to.
extern qint32 Diagrammzeitraum;
// Kind 1: the month name (or empty) and the year; kind 2: the two years;
// kind 3: the years of the two date texts.
extern QString Zeitraum_von;
extern QString Zeitraum_bis;
// Kind 3: the two dates; invalid until a valid date is chosen.
extern QDate Diagrammdatum_von;
extern QDate Diagrammdatum_bis;
// The single entry charted.
extern QString Diagrammbegriff;
// The month of a whole-house chart of kind 1, "01" to "12", or empty.
extern QString Monatstext;
// The first month of a single-entry chart of kind 1, 1 to 12.
extern qint32 Diagrammmonat;

// "01" to "12" for "Januar" to "Dezember" (exact text); empty otherwise.
QString monate2(const QString& monatsname);
// 1 to 12 for "Januar" to "Dezember" (exact text); 1 otherwise.
qint32 monate1(const QString& monatsname);
// "Jan", "Feb", "Mär" ... "Dez" for 1 to 12; empty otherwise.
QString Monatskuerzel_von(qint32 monat);

// Everything one chart is computed from.
struct Diagrammwahl {
  qint32 Gruppe = 1;
  qint32 Bereich = 1;
  qint32 Zeitraum = 1;
  QString Zeitraum_von;
  QString Zeitraum_bis;
  QDate Datum_von;
  QDate Datum_bis;
  // The texts of the two date fields, as the title shows them.
  QString Datumstext_von;
  QString Datumstext_bis;
  QString Begriff;        // scope 2
  QStringList Eintraege;  // scope 1: one point per entry, in this order
  // The options' chart kind: 2 a line, any other bars.
  qint32 Diagrammart = 1;
  QString Waehrung;  // the options' currency text
};

// The state above as a chart takes it; the entries, the date texts, the
// chart kind and the currency are the caller's.
Diagrammwahl Diagrammwahl_aus_Zustand();

struct Kostendiagramm {
  Diagrammbild Bild;
  // A single-entry chart whose year text is no whole number computes
  // nothing: `Jahr_ungueltig` names the text.
  bool Jahr_gueltig = true;
  QString Jahr_ungueltig;
  bool vorhanden = false;  // the booking file is there
  bool unlesbar = false;   // the file is there but could not be read whole
  qint64 saetze = 0;
  qint64 uebergangen = 0;  // bookings of the chart's entries left out for their date
};

// The chart of house `objekt` for `wahl`. A missing or unreadable booking
// file gives no points and no texts.
Kostendiagramm Kostendiagramm_berechnen(const QString& objekt, const Diagrammwahl& wahl);

// What the chart lacks, for the user, once: empty when nothing is missing.
QString Diagrammluecken_Text(const Kostendiagramm& diagramm, const QString& objekt);
