#pragma once
// Flats of the active house: a new flat, and the data of one flat taken
// over by another (its resident record, its energy master record).
#include <QString>

enum class Wohnungsanlage {
  Angelegt,
  Name_leer,
  Name_unzulaessig,  // cannot be part of a file name (Wohnungsname_Fehler)
  Name_vorhanden,    // a flat of that name, or its file, exists
  Name_fremd,        // its file name would belong to a longer house "<house>_..."
  Kein_Objekt,       // no active house whose name can name files
  Dateifehler,       // the flat file could not be written (the user was told)
};

// Creates the flat `name` in AktivesObjekt: its file holds a cleared record
// with only the flat's name; the flat becomes AktiveWohnung and the options'
// stored flat, and Wohnungspuffer holds its record. The names of the
// house's flats are compared with blanks trimmed and without regard to
// letter case, as the data folder finds files in any case. Any other
// status leaves the active flat, Wohnungspuffer, the options and every
// file as they were.
Wohnungsanlage Wohnung_anlegen(const QString& name);

// The German text of a refusal (empty for Angelegt, Kein_Objekt and
// Dateifehler, which say nothing or have been reported).
QString Wohnungsanlage_Meldung(Wohnungsanlage status, const QString& name);

enum class Uebernahme {
  Kopiert,
  Selbst,        // source and target are the same file: nothing written
  Quelle_fehlt,  // no source file, or none with a whole record: nothing written
  Kein_Ziel,     // no active house or flat that can name files
  Dateifehler,   // the source could not be read or the target not written
};

// The flat file of flat `quelle` of the active house, every whole record in
// order, as the active flat's file (created or replaced in one rewrite).
// Each record keeps the active flat's own name at its name field: the
// resident data are taken over, not the other flat's identity.
Uebernahme Bewohner_uebernehmen(const QString& quelle);

// The first record of the energy master file ".Ste" of flat `quelle` of the
// active house as the only record of the active flat's energy master file,
// which is created or replaced in one rewrite.
Uebernahme Energiestammdaten_uebernehmen(const QString& quelle);

// Size of the energy master record ".Ste", copied without looking into it.
inline constexpr int Energiestammdaten_Groesse = 416;
