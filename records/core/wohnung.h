#pragma once
// The flat file of a flat, "<house>_<flat>.Bew": one 840-byte record with
// the flat's and its resident's master data. A flat exists exactly when its
// flat file exists.
#include <QStringList>

#include "platform/core/record.h"

class WohnungsSatz : public FixedRecord<840> {
 public:
  static constexpr TextField Wohnungsname{0, 30};  // written when the flat is created
  static constexpr TextField Nr{31, 30};
  static constexpr TextField Name{62, 30};
  static constexpr TextField Vorname{93, 30};
  static constexpr TextField Strasse{124, 30};
  static constexpr TextField PLZ{155, 30};
  static constexpr TextField Ort{186, 30};
  static constexpr TextField Telefon{217, 30};
  static constexpr TextField Fax{248, 30};
  static constexpr TextField Mobil{279, 30};
  static constexpr TextField Etage{310, 30};
  static constexpr TextField EMail{341, 50};
  static constexpr DoubleField Raeume{392};
  static constexpr DoubleField Wohnflaeche{400};  // m²
  static constexpr DoubleField Miete{408};
  static constexpr DoubleField Nebenkosten{416};
  static constexpr DoubleField Kaution{424};
  static constexpr DoubleField Personen{432};
  static constexpr TextField Vermietet_am{440, 10};   // "dd.mm.yyyy"
  static constexpr TextField Vermietet_bis{451, 10};  // "dd.mm.yyyy"
  // 462, 463: alignment gap
  static constexpr Int32Field Schluessel{464};
  // Reserved, written as 0 and empty.
  static constexpr int Reservefelder = 5;
  static constexpr Int32Field Reservezahl(int i) { return Int32Field{468 + 4 * i}; }
  static constexpr DoubleField Reservewert(int i) { return DoubleField{488 + 8 * i}; }
  static constexpr int Reservetexte = 10;
  static constexpr TextField Reservetext(int i) { return TextField{528 + 31 * i, 30}; }
  // 838, 839: alignment gap
};
static_assert(WohnungsSatz::Reservetext(WohnungsSatz::Reservetexte - 1).end() == 838);

// The flat record in memory, always that of the file of AktivesObjekt and
// AktiveWohnung.
extern WohnungsSatz Wohnungspuffer;

// Path of the active flat's file; empty when house or flat name cannot be
// part of a file name (empty, separators, control characters, blanks at
// an end).
QString Wohnungsdateiname();

// Each routine works on the flat file of AktivesObjekt and AktiveWohnung and
// returns false when a name is refused or the file could not be read or
// written; a failed write is reported to the user.

// Writes Wohnungspuffer as the file's only record, creating the file.
bool Bew_anlegen();
// Reads the file's last whole record into Wohnungspuffer. A missing file is
// created holding a cleared record with only the flat's name, which then is
// the record in memory too: a flat never takes over the data of the flat
// read before.
bool Bew_lesen();
// Writes Wohnungspuffer as the file's only record.
bool Bew_speichern();

// Names of the flats of the active house, from their file names, sorted,
// each once. Files of a longer house "<house>_..." are not among them.
QStringList Wohnungen_lesen();

// Clears Wohnungspuffer.
void Wohnungspuffer_leeren();
