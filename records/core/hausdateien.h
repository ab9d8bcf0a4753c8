#pragma once
// Which files of the data folder belong to which house. A house's files
// start with "<house>_"; a file "A_B_X.Bew" belongs to house "A_B" when that
// house exists, not to house "A".
#include <QSet>
#include <QString>
#include <QStringList>

// The data folder listed once, sorted case-insensitively, for work that
// asks it several questions (a rename checks every target first).
class Ordnerbild {
 public:
  Ordnerbild();
  // A file of that name in any letter case.
  bool enthaelt(const QString& name) const;
  // What Objektnamen() gives.
  const QStringList& objekte() const { return objekte_; }
  // What Objektdateien(objekt) gives.
  QStringList dateien_von(const QString& objekt) const;
  // The file of that name, preferably in exactly its letter case; empty
  // when there is none.
  QString vorhanden(const QString& name) const;

 private:
  QStringList namen_;
  QSet<QString> klein_;
  QStringList objekte_;
};

// Names of the houses: the booking files ".kvd" of the data folder, sorted.
// Names that cannot be used in a path are left out.
QStringList Objektnamen();

// File names (without folder) of the flat files ".Bew" of a house, sorted.
QStringList Wohnungsdateien(const QString& objekt);

// The flat name in a flat file name of that house: without "<house>_" and
// without the extension, cut to 40 characters.
QString Wohnungsname_aus_Datei(const QString& objekt, const QString& dateiname);

// True when `dateiname` starts with "<objekt>_" and no longer house of
// `objekte` claims it.
bool Datei_gehoert_zu_Objekt(const QString& objekt, const QString& dateiname, const QStringList& objekte);

// Extensions of the four energy books (electricity, gas, water, heating
// oil) and of a flat's energy master file.
const QStringList& Energiebuchendungen();
QString Energiestammendung();

// Every file of a house, names without folder: its booking file ".kvd",
// its master file ".sti", and of its flats the flat files ".Bew", energy
// books and energy master files. Other files that merely start with the
// house's name (a longer house's files, the program's own files such as
// "Termin.trm" for a house "Termin") are not among them.
QStringList Objektdateien(const QString& objekt);

// The energy books of a flat that exist (names without folder), with its
// energy master file when `mit_stammdaten`.
QStringList Energiedateien(const QString& objekt, const QString& wohnung, bool mit_stammdaten);

// Why a name typed for a new house or flat cannot name its files, as the
// text of the "Hinweis" message; empty when it can. A house name also may
// not hold "_", which separates it from the flat names.
QString Objektname_Fehler(const QString& name);
QString Wohnungsname_Fehler(const QString& name);
