#pragma once
// Footer texts: plain text files of the data folder whose lines a report
// prints after its rows. The options name the one to print
// (Fusszeilendatei); the footer editor writes, loads and deletes them.
#include <QString>
#include <QStringList>
#include <optional>

// The longest file name the options can hold as the footer to print.
inline constexpr int kFusszeilenname_Laenge = 50;

// A settings file of the data folder that shares the footers' extension
// ("farb.txt", "Styledat.txt", "Styledat1.txt", in any letter case): never
// offered, written or deleted as a footer.
bool Ist_Einstellungsdatei(const QString& name);
// The footer files of the data folder: the plain files ending in ".txt",
// sorted by name, without the settings files and without names that could
// not serve as a path.
QStringList Fusszeilendateien();
// Why `name` cannot be saved as a footer (German, for a "Hinweis"), or
// empty when it can.
QString Fusszeilenname_Fehler(const QString& name);
// The footer exists in the data folder (any letter case).
bool Fusszeile_vorhanden(const QString& name);

// The lines of the footer `name`; nullopt when it is missing, unreadable
// or no footer name at all. Of a very large file only the first
// kFusszeile_Hoechstgroesse bytes are read.
inline constexpr qint64 kFusszeile_Hoechstgroesse = 1 << 20;
std::optional<QStringList> Fusszeile_lesen(const QString& name);
// Writes the lines, each ended by CR LF, in Windows-1252, atomically, as
// the footer `name`. False when the name is refused or the write failed
// (which was reported); the old file is then whole.
bool Fusszeile_speichern(const QString& name, const QStringList& zeilen);
// Deletes the footer `name`. False when it is no footer, missing, or could
// not be deleted.
bool Fusszeile_loeschen(const QString& name);

// What a report prints at its end.
struct Fusszeilendruck {
  enum Stand { Keine, Gelesen, Fehlt } stand = Keine;
  QStringList zeilen;  // the footer's lines; when it is missing, the one line that says so
};
// The footer the options name (Fusszeilendatei): none when the field is
// empty; when the file is missing or cannot be read, the line
// "Datei <name> ist nicht vorhanden.".
Fusszeilendruck Fusszeilen_zum_Drucken();
