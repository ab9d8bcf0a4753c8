#pragma once
// The take-over of energy data from the sibling program Kalvento: its
// monthly energy records (files with the book extensions, 672-byte records)
// become the active flat's book of that kind, its master record of one kind
// (".Sts", ".Stg", ".Stw", ".Sth", 160 bytes) that kind's defaults in the
// flat's energy master record. Both foreign files are only read.
#include <QByteArray>
#include <QString>

#include "energy/core/energiebuch.h"
#include "platform/core/record.h"

// One monthly record of Kalvento; the fields taken over.
class Uebernahme_Energiesatz : public FixedRecord<672> {
 public:
  static constexpr TextField Monat{0, 89};
  static constexpr TextField Art{90, 123};
  static constexpr TextField Bemerkung{214, 255};
  static constexpr DoubleField Preis{472};
  static constexpr DoubleField Abschlag{480};
  static constexpr DoubleField Grundpreis{488};
  static constexpr DoubleField Gasfaktor{496};
  static constexpr DoubleField Guthaben{504};
  static constexpr Int32Field Jahr{548};
  static constexpr Int32Field Zaehlerstand_ganz{552};
  // 0 for none.
  static constexpr Int32Field Anfangszaehlerstand_ganz{556};
};
static_assert(Uebernahme_Energiesatz::Bemerkung.end() <= Uebernahme_Energiesatz::Preis.offset);
static_assert(Uebernahme_Energiesatz::Anfangszaehlerstand_ganz.end() <= 672);

// The master record of one kind of Kalvento.
class Uebernahme_Stammsatz : public FixedRecord<160> {
 public:
  static constexpr Int32Field Heizoel_Einheit{84};
  static constexpr DoubleField Preis{104};
  static constexpr DoubleField Gasfaktor{112};
  static constexpr DoubleField Abschlag{128};
  static constexpr DoubleField Grundpreis{136};
};

// The record of the book a Kalvento record becomes: its fields copied (texts
// cut to the book's lengths, a whole initial reading of 0 as -1), every other
// field 0.
Energiedatensatz Energiesatz_aus_Kalvento(const char* satz);

enum class Pruefstatus {
  Gut,
  Fehlt,            // no such file (or none readable): nothing to take over
  Eigenes_Buch,     // the file is the book it would replace
  Falsche_Groesse,  // empty, or not whole 672-byte records
  Unplausibel,      // a record of no month name or of a year out of range
};
struct Quelldaten {
  Pruefstatus status = Pruefstatus::Fehlt;
  QByteArray buch;        // the converted records, for the book
  qint64 saetze = 0;      // their number
  qint64 fehlerhaft = 0;  // 1-based number of the first implausible record
};
// Reads and checks the Kalvento energy file `quelle` as the records of the
// book at `ziel`; nothing is written.
Quelldaten Kalvento_Energiedaten_lesen(const QString& quelle, const QString& ziel);
// Replaces the book at `ziel` by the checked records in one atomic rewrite;
// false after the file layer has reported the failure.
bool Energiebuch_ersetzen(const QString& ziel, const Quelldaten& daten);

// The Kalvento master file beside an energy file: its path with the book
// extension replaced (".Seg" → ".Sts", ".Geg" → ".Stg", ".Weg" → ".Stw",
// ".Heg" → ".Sth", the first letter in either case), found in any letter
// case in that folder; empty when there is none.
QString Kalvento_Stammdatei(const QString& energiedatei);
// The book extension of a Kalvento master file by its last three characters
// ("Sts"/"sts" → ".Seg" ...); empty for another name.
QString Endung_von_Kalvento_Stammdatei(const QString& datei);

enum class Stammuebernahme {
  Erledigt,
  Fehlt,        // no master file, or shorter than one record: nothing changed
  Keine_Art,    // `endung` names no kind: nothing changed, nothing written
  Dateifehler,  // reported by the file layer
};
// Copies price, advance payment and base price of the kind of `endung` (gas
// also its conversion factor, heating oil its unit) from the first record
// of `stammdatei` into EnergieStammdaten and writes them as the active
// flat's master record.
Stammuebernahme Kalvento_Stammdaten_uebernehmen(const QString& stammdatei, const QString& endung);
