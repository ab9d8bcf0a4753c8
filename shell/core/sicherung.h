#pragma once
// Copying the data folder: the backup by hand (the whole folder, sub-folders
// included, to "<target>_dd_mm_yyyy"), the restore of chosen files from a
// backup, and the file copy with progress and cancel that both of them and
// the automatic backup use.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One file to copy: its path, where it goes, its size for the progress.
struct Kopierpaar {
  QString Quelle;
  QString Ziel;
  qint64 Groesse = 0;
};

struct Kopierstand {
  int Datei = 0;  // files done so far
  int Dateien = 0;
  qint64 Bytes = 0;  // bytes done so far
  qint64 Bytes_gesamt = 0;
  QString Quelle;  // the file about to be copied
  QString Ziel;
};

struct Kopiermelder {
  // Before each file; false cancels the copy there (files done stay).
  std::function<bool(const Kopierstand&)> Fortschritt{};
};

enum class Kopierergebnis { Erledigt, Abgebrochen, Fehler };

struct Kopierstatus {
  Kopierergebnis Ergebnis = Kopierergebnis::Erledigt;
  QString Meldung;       // German, for a failure
  int Fehlernummer = 0;  // errno or a refusal of the file layer, for a failed copy
  QStringList Kopiert;   // target paths of the files copied, in order
  bool ok() const { return Ergebnis == Kopierergebnis::Erledigt; }
};

// Every plain file below `quelle`, sub-folders included, paired with its
// place below `ziel` (both folders, with or without a trailing "/"), in
// name order. Links to folders are not followed, so a loop of links never
// makes the copy endless.
QList<Kopierpaar> Ordnerdateien(const QString& quelle, const QString& ziel);

enum class Kopierart {
  Jede_Datei_auf_Platte,  // each copy on the disk before the next begins
  Am_Ende_auf_Platte,     // the caller syncs once at the end (many new files)
};

// Copies the pairs in order, making the folders of the targets as needed.
// A target is replaced only once its copy is whole. Stops at the first
// failure (its message names the file) or when the melder cancels.
Kopierstatus Dateien_kopieren(const QList<Kopierpaar>& paare, const Kopiermelder& melder = {},
                              Kopierart art = Kopierart::Jede_Datei_auf_Platte);

// The whole folder `quelle` into `ziel`, on the disk when it reports
// success.
Kopierstatus CopyDir(const QString& quelle, const QString& ziel, const Kopiermelder& melder = {});

// The folder of a backup by hand of the target `ziel` on `heute`:
// "/home/anna/Sicherung" gives "/home/anna/Sicherung_15_12_2026".
QString Handsicherungsordner(const QString& ziel, const QDate& heute);

// Why `ziel` cannot take a backup by hand of the data folder `datenordner`
// (a German "Hinweis" text), or empty: a target must be given, be a full
// path of this system, and neither it nor its dated folder may lie in the
// data folder (the copy would copy itself).
QString Sicherungsziel_Fehler(const QString& ziel, const QString& datenordner, const QDate& heute);

// The backup folder that `ordner` belongs to: `ordner` itself or the
// nearest of the two folders above it whose name ends in a date
// "dd_mm_yyyy" (both kinds of backup name their folders so) or that holds
// a booking file "*.kvd". Empty when there is none.
QString Sicherungswurzel(const QString& ordner);

// Where the files of the backup folder `ordner` go back to: the same place
// below the data folder as below the backup's root ("Belege" of a backup
// into the data folder's "Belege", the backup's top level into the data
// folder itself). A folder outside any backup restores into the data
// folder. Ends in "/".
QString Wiederherstellungsziel(const QString& ordner, const QString& datenordner);

// The files `namen` of the backup folder `ordner` into `ziel`.
Kopierstatus Dateien_wiederherstellen(const QString& ordner, const QStringList& namen, const QString& ziel,
                                      const Kopiermelder& melder = {});
