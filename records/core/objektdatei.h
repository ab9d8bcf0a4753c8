#pragma once
// The booking file of a house, "<house>.kvd": 2000-byte records in
// ascending order of the booking date.
#include <QDate>
#include <optional>

class RecordScan;

#include "platform/core/record.h"

class Objektsatz : public FixedRecord<2000> {
 public:
  static constexpr TextField Wohnung{0, 40};
  static constexpr TextField Rubrik{41, 40};
  static constexpr TextField Bezeichnung{82, 40};
  static constexpr TextField Zahlungspartner{123, 40};  // "Gezahlt an" or "Erhalten von"
  static constexpr TextField Belegbild{164, 40};        // file in "Belege/", empty = none
  static constexpr TextField Hersteller{205, 40};
  static constexpr TextField Kundendienst{246, 40};
  static constexpr TextField Datum{287, 10};        // booking date, the sort key
  static constexpr TextField Termindatum{298, 10};  // due date or the blank mask
  static constexpr TextField Sonstiges{309, 40};
  static constexpr TextField Reservetext{350, 40};
  static constexpr Int32Field Vorlauf{392};            // days of warning before the due date
  static constexpr Int32Field Termin_ueberwacht{396};  // 1 = due date watched
  static constexpr TextField Bemerkung{400, 60};
  static constexpr DoubleField Betrag{464};  // negative for an expense
  static constexpr TextField Hersteller_Name{472, 40};
  static constexpr TextField Hersteller_Firma{513, 40};
  static constexpr TextField Hersteller_Vorname{554, 25};
  static constexpr TextField Hersteller_Ort{580, 30};
  static constexpr TextField Hersteller_Strasse{611, 30};
  static constexpr TextField Kundendienst_Name{642, 40};
  static constexpr TextField Kundendienst_Firma{683, 40};
  static constexpr TextField Kundendienst_Vorname{724, 25};
  static constexpr TextField Kundendienst_Ort{750, 30};
  static constexpr TextField Kundendienst_Strasse{781, 30};
  static constexpr TextField Hersteller_EMail{812, 40};
  static constexpr TextField Hersteller_Internet{853, 40};
  static constexpr TextField Kundendienst_EMail{894, 40};
  static constexpr TextField Kundendienst_Internet{935, 40};
  static constexpr TextField Hersteller_Telefon{976, 20};
  static constexpr TextField Hersteller_Fax{997, 20};
  static constexpr TextField Hersteller_Mobil{1018, 20};
  static constexpr TextField Kundendienst_Telefon{1039, 20};
  static constexpr TextField Kundendienst_Fax{1060, 20};
  static constexpr TextField Kundendienst_Mobil{1081, 20};
  static constexpr TextField Hersteller_Bemerkung{1102, 40};
  static constexpr TextField Kundendienst_Bemerkung{1143, 40};
};
static_assert(Objektsatz::Kundendienst_Bemerkung.end() == 1184);

extern Objektsatz Neuer_Objektsatz;  // the booking Objektsatz_speichern inserts
extern Objektsatz Uebertragssatz;    // the record Objektsatz_einfuegen writes
extern Objektsatz Objektpuffer;      // read buffer of the scans
extern qint32 Einfuegeposition;      // 0-based index where the booking goes
extern qint32 Dateisatzzahl;         // records in the file when the insert began

// The booking file of the active house.
QString Objektdateiname();

// Each routine works on the booking file of AktivesObjekt; a failed write
// is reported to the user and leaves the file as it was.
bool Objektdatei_anlegen();
// Inserts Neuer_Objektsatz before the first record with a strictly later
// date; a stored date that does not convert counts as the nearest valid
// date before it; a new date that does not convert goes to the end.
bool Objektsatz_speichern();
// A changed booking: record `alt` (0-based) goes and Neuer_Objektsatz goes
// in at its place in date order, in one rewrite.
bool Objektsatz_ersetzen(qint64 alt);
// Writes Uebertragssatz at Einfuegeposition, later records move back by one.
bool Objektsatz_einfuegen();
// Stores Neuer_Objektsatz once for each flat of the active house, each copy
// carrying that flat's name. Returns false when a write failed.
bool Objektsatz_verteilen();
// Stable sort by booking date. A copy of the file as it was before is left
// in "Sortdatei.kvz".
bool Objektdatei_sortieren();
// Bookings of the active house, as last counted or read.
extern qint32 Objektsaetze;
// Objektsaetze := record count, when the file exists.
void Objektsaetze_zaehlen();

// Day number of a stored booking date, when it converts.
std::optional<qint64> Buchungstag(const char* satz);
// Where a booking dated `tag` goes in the file of `scan`, counted without
// its record `ohne` (none when negative): before the first record whose
// date (or, when it does not convert, the last valid date before it) is
// strictly later; at the end when `tag` is no date.
qint64 Einfuegestelle(const RecordScan& scan, std::optional<qint64> tag, qint64 ohne = -1);

void Objektdatei_Puffer_leeren();
