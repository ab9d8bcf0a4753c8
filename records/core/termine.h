#pragma once
// The appointment file "Termin.trm": one list for the whole program of
// 896-byte records in ascending order of the appointment date. A record's
// number is its 1-based place in the file. The watcher program reads the
// same file.
#include <QString>
#include <QStringList>

#include "platform/core/record.h"

class TerminSatz : public FixedRecord<896> {
 public:
  static constexpr TextField Ort{0, 80};
  static constexpr TextField Name{81, 80};
  static constexpr TextField Terminbezeichnung{162, 80};
  static constexpr TextField Datum{801, 10};    // "dd.mm.yyyy", or the blank mask when left empty
  static constexpr TextField Uhrzeit{812, 10};  // "hh:mm", or "  :  "
  static constexpr Int32Field Vorlauf{856};     // days of warning before the date
};
static_assert(TerminSatz::Terminbezeichnung.end() == 243);
static_assert(TerminSatz::Uhrzeit.end() == 823);

extern TerminSatz Terminpuffer;      // the appointment to store, filled by the dialog
extern TerminSatz Terminlesepuffer;  // the record read last

// Path of "Termin.trm" in the data folder.
QString Termindateiname();

// What became of a change or removal of a record picked by its number.
enum class Terminstatus {
  Erledigt,
  Nummer_fehlt,    // no record of that number (or no file): nothing written
  Satz_geaendert,  // the record of that number is not the one shown: nothing written
  Dateifehler,     // reading or writing failed; the user was told, the file is as it was
};

// Inserts Terminpuffer before the first record with a later date, or
// behind the last dated record when none is later, so that it goes behind
// the appointments of its own date; a missing file is created. Records
// whose date does not convert stay at the end of the file: the scan passes
// over them, and a new appointment without a valid date goes behind all.
bool Termin_speichern();
// Creates the file empty (an existing one is emptied), with Terminpuffer as
// its only record when `einfuegen` is set.
bool Termindatei_anlegen(bool einfuegen);
// Writes Terminpuffer at the 0-based place `p` of a file that held `n`
// records, later records one place back; p ≥ n appends. Does nothing, and
// returns false, when the file does not exist.
bool Termin_einfuegen(qint64 p, qint64 n);
// Removes record `satznummer` (1-based) when it still holds what `gezeigt`
// holds; otherwise nothing is written.
Terminstatus Termin_loeschen(qint32 satznummer, const TerminSatz& gezeigt);
// Replaces record `satznummer` by Terminpuffer at the place its date gives
// it, in one rewrite, when the record still holds what `gezeigt` holds;
// otherwise nothing is written.
Terminstatus Termin_aendern(qint32 satznummer, const TerminSatz& gezeigt);
// Reads record `satznummer` (1-based) into Terminlesepuffer; false when the
// file has no such record.
bool Termin_lesen(qint32 satznummer);
// Adds every place of the file that is more than a lone blank and that
// `orte` does not hold yet (compared without regard to case) to `orte`,
// in the order of first appearance. A missing file is created empty.
void Terminorte_lesen(QStringList& orte);

// The caption of appointment text n (1 Name, 2 Ort, 3 Terminbezeichnung) from
// the options record. A new options file holds none until the settings set
// them; the fields then carry the names the appointment report prints, so
// no window shows inputs or columns without a name.
QString Terminspalte(int n);

// True when two records hold the same appointment: the same texts, date,
// time and days of warning. Bytes behind a text's length and the reserved
// areas do not count.
bool Gleicher_Termin(const char* a, const char* b);
