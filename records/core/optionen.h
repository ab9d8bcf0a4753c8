#pragma once
// The options record "Domivo.opt". The watcher program shares the file and
// keeps its own settings in it (offsets 204 to 207 and 592 to 651).
#include "platform/core/record.h"

class Optionssatz : public FixedRecord<1076> {
 public:
  static constexpr Int32Field Automatische_Sicherung{0};
  static constexpr TextField Objekt_gespeichert{8, 40};
  static constexpr TextField Energiebuchname{49, 40};
  static constexpr TextField Wohnung_gespeichert{90, 40};
  static constexpr Int32Field Zeilenhoehe{136};
  static constexpr Int32Field Diagrammart{140};    // 1 bars, 2 lines
  static constexpr Int32Field Eigene_Farben{204};  // watcher
  static constexpr TextField Waehrungstext{215, 4};
  static constexpr TextField Energieendung_gespeichert{220, 4};
  static constexpr Int32Field Minusfarbe_Datenbild{232};
  static constexpr Int32Field Minusfarbe_Energietabellen{236};
  static constexpr Int32Field Datenbild_aus{240};
  static constexpr Int32Field Bildmassstab{244};
  static constexpr Int32Field Minusfarbe_Energiewerte{248};
  static constexpr TextField Fusszeilendatei{252, 50};
  static constexpr TextField Reservetext_1{303, 50};
  static constexpr TextField Reservetext_2{354, 50};
  static constexpr TextField Sicherungsziel{405, 70};
  static constexpr Int32Field Mehrwertsteuer{508};
  static constexpr Int32Field Datenbildansicht{512};  // 1 energy, 2 houses, 3 appointments, 4 due dates
  static constexpr Int32Field Datenbild_Rahmen{516};
  static constexpr Int32Field Knopfbreite{520};
  static constexpr Int32Field Groesse_Ueberschrift{592};      // watcher
  static constexpr Int32Field Groesse_Termine{596};           // watcher
  static constexpr Int32Field Dialogmodus{600};               // watcher
  static constexpr Int32Field Farbe_Termine{604};             // watcher
  static constexpr Int32Field Farbe_Ueberschrift{608};        // watcher
  static constexpr Int32Field Farbe_Terminueberschrift{612};  // watcher
  static constexpr TextField Schriftname{616, 30};            // watcher
  static constexpr Int32Field Melodie{648};                   // watcher
  static constexpr TextField Passworttext{802, 50};
  static constexpr TextField Terminspalte_1{853, 50};
  static constexpr TextField Terminspalte_2{904, 50};
  static constexpr TextField Terminspalte_3{955, 50};
  static constexpr Int32Field Sicherung_Merker{1060};
  static constexpr TextField Nachrichtendatum{1064, 10};

  // The bytes that belong to the watcher: [first, end) pairs.
  static constexpr int WaechterBereiche[2][2] = {{204, 208}, {592, 652}};
  // The watcher reads and writes only this many leading bytes.
  static constexpr int WaechterLaenge = 656;
};

extern Optionssatz Optionen;

// Sets the defaults in Optionen (every other field keeps its value) and
// writes the record as the file's only record.
bool opt_anlegen();
// What a save does with a start password that the file holds and Optionen
// does not (the file was read short, or another program stored one since).
enum class Passwortfeld {
  Behalten,  // the file's password stays
  Entfernen  // the password settings removed it: Optionen's empty field is written
};
// Writes Optionen as the first record, with the watcher's settings as the
// file holds them now; bytes behind the record stay. A stored start
// password is never dropped unless `passwort` says so. A file whose first
// record holds these bytes already is left untouched.
bool opt_speichern(Passwortfeld passwort = Passwortfeld::Behalten);
// Reads the file into Optionen and repairs it: the active house and flat
// when their files still exist, the row height, the currency text and the
// value added tax; then writes it back. A missing file is created. A file
// too short to hold the start password's field is repaired in memory only
// and kept on disk as it is.
void opt_lesen();

// The German message for a "Domivo.opt" in `ordner` (ending in "/") that
// exists but cannot be read (not a regular file, a link to nothing, no read
// permission, a read error), naming the file; empty when the file is missing
// or readable. Opens nothing that is not a regular file, so a pipe never
// blocks.
QString Optionsdatei_Lesefehler(const QString& ordner);

// The currency text shown behind amounts.
QString Waehrung();
