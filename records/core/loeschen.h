#pragma once
// Deleting whole files of the data folder: a house with every file of its
// own, a flat with its energy files, one energy book, one appointment file.
// A file that is missing is skipped; a symbolic link is removed itself,
// never the file it points to.
#include <QString>
#include <QStringList>
#include <functional>

enum class Loeschstatus {
  Erledigt,          // every file there was is gone
  Aktiv,             // the active house or flat: nothing deleted
  Name_unzulaessig,  // the name cannot name such a file of the data folder: nothing deleted
  Fehlgeschlagen,    // an existing file could not be deleted
};

struct Loeschergebnis {
  Loeschstatus status = Loeschstatus::Erledigt;
  QStringList geloescht;        // names (without folder) of the files deleted
  QStringList nicht_geloescht;  // files that exist and could not be deleted
  // The file that makes the house or flat exist (".kvd", ".Bew"), left in
  // place because another of its files could not be deleted: the rest stays
  // its own, and deleting again finds it.
  QString behalten;

  bool ok() const { return status == Loeschstatus::Erledigt; }
  // The German message for a failure, naming each file that is still
  // there; empty when nothing failed.
  QString Meldung() const;
};

// House `objekt`: its flat files, energy books and energy master files, its
// master file ".sti" and last its booking file ".kvd". Files of a longer
// house name ("A_B" for "A") are not among them. The active house is
// refused.
Loeschergebnis Objekt_loeschen(const QString& objekt);
// One energy book (".Seg", ".Geg", ".Weg", ".Heg") by its file name.
Loeschergebnis energie_loeschen(const QString& datei);
// Flat `wohnung` of house `objekt`: its energy books and energy master
// file, then its flat file ".Bew". The active flat is refused.
Loeschergebnis wohnung_loeschen(const QString& objekt, const QString& wohnung);
// An appointment file (".trm") by its file name.
Loeschergebnis Termin_loeschen(const QString& datei);

// The removal of one file, true when it is gone. Tests put in one that
// fails for chosen files (a read-only folder does not stop root); an empty
// function restores the real removal.
using Dateientferner = std::function<bool(const QString& pfad)>;
void Dateientferner_setzen(Dateientferner entferner);
