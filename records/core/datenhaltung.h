#pragma once
// Shared state of the data module: the data folder, the active house and
// flat and the working variables the dialogs pass each other, the date
// check, the version record and the module initialisation.
#include <QDate>
#include <QString>
#include <functional>

#include "platform/core/record.h"

// Folder of the program file, ending in "/"; every data file lives there.
extern QString Datenordner;
extern QString AktivesObjekt;
extern QString AktiveWohnung;
// Extension of the current energy book kind (".Seg", ".Geg", ".Weg", ".Heg").
extern QString Energieendung;

extern QString Pruefdatum;  // the text Datum_pruefen tests
extern QString Jahrtext;    // current year "yyyy"
extern QString Datumtext;   // today "dd.mm.yyyy"
extern qint32 Objektsaetze;
extern QString Jahr_min, Jahr_max, Datum_erstes, Datum_letztes;
extern QString Gemerktes_Objekt;
extern QString Belegname;
// A scanned receipt waiting in a booking dialog: its name without ".bmp",
// 1 while it waits to be saved, and 1 when the receipt file list already
// holds Belegname.
extern QString Scanname;
extern qint32 Scan_offen;
extern qint32 Bild_in_Liste;
extern qint32 Satznummer;
extern qint32 Satzanzahl;
extern QString Kodiertext;
extern qint32 Programmversion;
extern QString Versionstext;
extern qint32 Backup_anzeigen;

// "Version.ver": the program version at offset 16, the rest reserved.
class Versionssatz : public FixedRecord<104> {
 public:
  static constexpr Int32Field Version{16};
};
extern Versionssatz Versionsdaten;

// True when Pruefdatum holds a valid date "d.m.yyyy".
bool Datum_pruefen();

void Version_lesen();
bool Version_speichern();
bool Version_anlegen();

// The readers of the shell's records (colour record, data-screen layout),
// which the initialisation runs at their place in its order; the shell
// registers them.
struct Initialisierungsschritte {
  std::function<void()> farben_lesen;
  std::function<void()> Datenbild_lesen;
};
void Initialisierungsschritte_setzen(Initialisierungsschritte schritte);

// Runs once before the main window exists; the data folder is the folder
// of the program file.
void Datenhaltung_Initialisieren();
// The same with another data folder (tests, and a program moved elsewhere).
void Datenhaltung_Initialisieren(const QString& ordner);
// Every variable of the data module back to its start value.
void Datenhaltung_Zuruecksetzen();

// The main window's caption for the day `heute`.
QString Titelzeile(const QDate& heute);

// Path of a data file: the existing file of that name in any letter case,
// else Datenordner + name as given.
QString Datenpfad(const QString& dateiname);

// What the data routines need of the main window. Until a main window
// installs its own, they do nothing.
struct Hauptfenster_Dienste {
  std::function<void(const QString&)> Statustext;  // status panel 0
  std::function<void()> Titel_setzen;
  // The data screen back after a dialog (or the title labels when the
  // options switch the data screen off).
  std::function<void()> Datenbild_zeigen;
};
void Hauptfenster_Dienste_setzen(Hauptfenster_Dienste dienste);

// Refresh of the main window's caption, status line and data screen.
void Titel_setzen();
// The main window's data screen back, as its command frame does after a dialog.
void Datenbild_wieder_zeigen();
// Shows a text in panel 0 of the status bar and lets it paint once.
void Statustext_zeigen(const QString& text);
