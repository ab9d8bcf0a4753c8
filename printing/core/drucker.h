#pragma once
// Print settings of every report, "Drucker.drk": one 680-byte record of
// eleven 52-byte entries, one per report, then 108 reserved bytes that are
// written back as read.
#include <QString>

#include "platform/core/record.h"

// One entry's values as a report uses them.
struct Druckeintrag {
  static constexpr int Size = 52;
  // Each number of an entry is cut to ±Grenze: a damaged file may hold any,
  // and a report adds them up line by line in an int (rows × step).
  static constexpr qint32 Grenze = 10000;
  qint32 Zeichengroesse = 0;  // points; the report title is 3 points larger
  qint32 Linienstaerke = 0;   // pen width of lines and boxes
  qint32 Linker_Rand = 0;     // page units of the preview page
  qint32 Anzahl_Zeilen = 0;   // rows per page
  qint32 Zeilenabstand = 0;   // page units added to every line step
  QString Schriftart;
  bool operator==(const Druckeintrag&) const = default;
};

class Druckersatzdaten : public FixedRecord<680> {
 public:
  static constexpr int Eintraege = 11;
  static constexpr int Eintragsbeginn(int k) { return Druckeintrag::Size * k; }
  static constexpr Int32Field Zeichengroesse(int k) { return Int32Field{Eintragsbeginn(k) + 0}; }
  static constexpr Int32Field Linienstaerke(int k) { return Int32Field{Eintragsbeginn(k) + 4}; }
  static constexpr Int32Field Linker_Rand(int k) { return Int32Field{Eintragsbeginn(k) + 8}; }
  static constexpr Int32Field Anzahl_Zeilen(int k) { return Int32Field{Eintragsbeginn(k) + 12}; }
  static constexpr Int32Field Zeilenabstand(int k) { return Int32Field{Eintragsbeginn(k) + 16}; }
  static constexpr TextField Schriftart(int k) { return TextField{Eintragsbeginn(k) + 20, 30}; }
  // Byte 51 of each entry aligns the next one; 572 to 679 are reserved.
  static constexpr int Reserviert = 572;

  // Entry `k` (0 to 10) as stored, each number cut to ±Druckeintrag::Grenze.
  Druckeintrag Eintrag(int k) const;
};
static_assert(Druckersatzdaten::Schriftart(0).end() == 51);
static_assert(Druckersatzdaten::Eintragsbeginn(Druckersatzdaten::Eintraege) == Druckersatzdaten::Reserviert);

// The entry each report reads. Entry 7 belongs to no report and no button:
// it keeps what the file holds.
enum Druckbericht : int {
  Druck_Energieberechnung = 0,  // "Energie berechnen"
  Druck_Energiedatendatei = 1,  // "Energiedatendatei drucken"
  Druck_Energie_gesamt = 2,     // "Energie Gesamt berechnen"
  Druck_Termine = 3,            // "Termine drucken"
  Druck_Wohnung = 4,            // "Wohnung berechnen"
  Druck_Datensatz = 5,          // "Datensatz"
  Druck_Alle_Wohnungen = 6,     // "A. Wohnungen berechnen"
  Druck_unbenutzt = 7,
  Druck_Auswahl_Objekt = 8,       // "Auswahl Objekt drucken"
  Druck_Auswahl_Hausenergie = 9,  // "Auswahl Hausenergie drucken"
  Druck_Auswahl_Konto = 10,       // "Auswahl Konto drucken"
};

// The one record in memory: zero until the first Drucker_lesen.
extern Druckersatzdaten Druckersatz;

// Sets the five numbers and the font name of every entry to the defaults
// (the bytes behind each name, the alignment bytes and the reserved bytes
// stay as held) and writes the record as the file's only content. False
// when the write failed; the old file is then whole.
bool Drucker_anlegen();
// Reads the record; every report calls it before it draws. A missing or
// empty file is created with the defaults. A file shorter than one record
// keeps its bytes (the rest reads as zeros), a longer one gives its first
// record; neither is rewritten. A file that cannot be read is left alone
// and the defaults serve in memory.
void Drucker_lesen();
// Writes the record in memory as the file's only content. False when the
// write failed; the old file is then whole.
bool Drucker_speichern();
