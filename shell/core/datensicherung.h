#pragma once
// The automatic backup: the data files of every kind from the top level
// of the data folder, and the receipt pictures of "Belege", into a folder
// named by the day ("dd_mm_yyyy") below the backup target. A second run on the same day replaces the copies in
// that folder; files it no longer finds in the data folder stay there.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

// The backup target when the stored one is empty or cannot be used on this
// system (a Windows drive or network path, a relative path): a folder in
// the user's home.
QString Standard_Sicherungsziel();

// The folder, ending in "/", that a stored backup target names here:
// backslashes become "/"; see Standard_Sicherungsziel for the rest.
QString Sicherungsordner(const QString& sicherungsziel);

// The masks of the files backed up, in the order they are copied; matched
// without regard to letter case.
const QStringList& Sicherungsmasken();

// Name of the day's backup folder, "15_12_2026".
QString Datumsordner(const QDate& heute);

enum class Sicherungsergebnis {
  Erledigt,
  Keine_Diskette,      // a target on drive A, which has no disk here
  Zielfehler,          // the target folder cannot be made
  Datumsordnerfehler,  // the day's folder cannot be made
  Kopierfehler,        // a file could not be copied; the run stopped there
};

struct Sicherungsstatus {
  Sicherungsergebnis Ergebnis = Sicherungsergebnis::Erledigt;
  QString Meldung;      // the German message for the user; empty when done
  QString Ziel;         // the folder the files go to (so far)
  QStringList Kopiert;  // names of the files copied, in order
  bool ok() const { return Ergebnis == Sicherungsergebnis::Erledigt; }
};

struct Sicherungsmelder {
  // After the drive probe, before any folder is made.
  std::function<void()> Beginn{};
  // Before each copy: the file and where it goes.
  std::function<void(const QString& quelle, const QString& ziel)> Datei{};
};

// The floppy probe. This system has no floppy drive to ask: every drive
// answers "no disk", with its message in `meldung`.
bool DiskInDrive(QChar laufwerk, QString* meldung);

// Copies every plain file of the folder `quelle` (no sub-folders) that
// matches `maske` into the folder `ziel` (both ending in "/"), in name
// order; stops at the first failed copy. False then, with the status set.
bool Dir_lesen(const QString& quelle, const QString& ziel, const QString& maske, const Sicherungsmelder& melder,
               Sicherungsstatus& status);

// The whole run: the stored target `sicherungsziel` (probed when it is on
// drive A), its day's folder for `heute`, the files of every mask of the
// data folder `datenordner`, then its folder "Belege" as a whole. The
// names in the status are relative to the day's folder ("Belege/1.jpg").
Sicherungsstatus Automatische_Datensicherung(const QString& sicherungsziel, const QString& datenordner,
                                             const QDate& heute, const Sicherungsmelder& melder = {});
