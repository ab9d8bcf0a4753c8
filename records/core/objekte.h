#pragma once
// Houses as a whole: creating one, making another the active one and
// renaming one with all its files. The dialogs call these and show the
// message they return.
#include <QString>
#include <functional>

enum class Objektstatus {
  Erledigt,
  Name_fehlt,        // no name given (or no house chosen)
  Name_unzulaessig,  // the name cannot name the house's files
  Objekt_vorhanden,  // a house of that name exists (in any letter case)
  Objekt_fehlt,      // the house has no booking file (any more)
  Aktives_Objekt,    // the active house may not be renamed
  Datei_vorhanden,   // a file the house's files would be renamed to exists
  Dateifehler,       // a file could not be written or renamed
};

struct Objektergebnis {
  Objektstatus status = Objektstatus::Erledigt;
  // What the user is told: empty when done, and when the file layer has
  // already reported a failed write.
  QString meldung;
  bool ok() const { return status == Objektstatus::Erledigt; }
};

// A new house `name` with an empty booking file and a master file holding
// the master record in memory (the data of the house last loaded); it
// becomes the active house, stored in the options record in memory, and no
// flat is active any more. Refused, with nothing changed, when the name is
// empty or cannot name files, or a house of that name exists in any letter
// case. When a file cannot be written the house is not made active and
// no file of it is left behind.
Objektergebnis Objekt_anlegen(const QString& name);

// Makes the existing house `name` the active one: stored in the options
// (written), without an active flat, its bookings counted and its master
// file read. Refused, with nothing changed, for a name that cannot name a
// file or whose booking file is gone.
Objektergebnis Objekt_wechseln(const QString& name);

// True when `name` is the active house: the same name, or another spelling
// of it that reaches the same booking file.
bool Ist_aktives_Objekt(const QString& name);

// Gives the house `alt` the name `neu`: every file of it (booking and master
// file, flat files, energy books and energy master files) keeps the rest of
// its name behind the house name. Refused before any file is touched when
// `alt` is empty, missing or the active house, when `neu` cannot name a
// house, or when a house `neu` or any target file exists (in any letter
// case). Files are renamed one by one and never over an existing file;
// when one fails, the files renamed before it take their old names again.
Objektergebnis Objekt_umbenennen(const QString& alt, const QString& neu);

// Tests: runs before each single rename of Objekt_umbenennen with the file
// names (without folder), so that a test can make one of them fail. Empty
// by default.
using Umbenennschritt = std::function<void(const QString& quelle, const QString& ziel)>;
void Umbenennschritt_setzen(Umbenennschritt schritt);
