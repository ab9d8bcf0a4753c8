#pragma once
// Shared state of the data module: the data folder, the active house and
// flat and the working variables the dialogs pass each other, the date
// check and the module initialisation. A feature with state of its own
// keeps it in its own header and registers its reset here.
#include <QDate>
#include <QString>

// Folder of the program file, ending in "/"; every data file lives there.
extern QString Datenordner;
extern QString AktivesObjekt;
extern QString AktiveWohnung;
// Extension of the current energy book kind (".Seg", ".Geg", ".Weg", ".Heg").
extern QString Energieendung;

extern QString Pruefdatum;  // the text Datum_pruefen tests
extern QString Jahrtext;    // current year "yyyy"
extern QString Datumtext;   // today "dd.mm.yyyy"
// The record a window hands to the next (1-based) and the count it saw.
extern qint32 Satznummer;
extern qint32 Satzanzahl;
extern qint32 Backup_anzeigen;

// True when Pruefdatum holds a valid date "d.m.yyyy".
bool Datum_pruefen();

// Runs once before the main window exists; the data folder is the folder
// of the program file. Reads the version record, the colour record, the
// field captions, the active house's master record and the data-screen
// layout, in this order.
void Datenhaltung_Initialisieren();
// The same with another data folder (tests, and a program moved elsewhere).
void Datenhaltung_Initialisieren(const QString& ordner);

// Every module with state of its own registers, once, how that state goes
// back to its start values (at namespace scope of its own file, so that
// the hub never has to know the modules).
using Ruecksetzer = void (*)();
bool Zuruecksetzen_anmelden(Ruecksetzer zuruecksetzen);
// Every variable of the data module and of every registered module back
// to its start value.
void Datenhaltung_Zuruecksetzen();

// The main window's caption for the day `heute`.
QString Titelzeile(const QDate& heute);

// Path of a data file: the existing file of that name in any letter case,
// else Datenordner + name as given.
QString Datenpfad(const QString& dateiname);
