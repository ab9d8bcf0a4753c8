#pragma once
// The house energy book of a flat: one book per kind ("<house>_<flat>" with
// ".Seg", ".Geg", ".Weg" or ".Heg") of 440-byte monthly records in year and
// month order, and the flat's energy master file ".Ste" with one 416-byte
// record of default prices, VAT rates, gas factor and heating-oil unit.
// Every change of a book is one atomic rewrite; a failed one leaves the
// book as it was and has been reported by the file layer.
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/record.h"
#include "records/core/auswertungskriterien.h"  // Monatsname

// One monthly record of a book.
class Energiedatensatz : public FixedRecord<440> {
 public:
  static constexpr TextField Monat{0, 15};
  static constexpr TextField Art{16, 10};
  static constexpr TextField Bemerkung{27, 60};
  static constexpr DoubleField Preis{88};
  static constexpr DoubleField Abschlag{96};
  static constexpr DoubleField Grundpreis{104};
  static constexpr DoubleField Zaehlerstand{112};
  // -1.0: no initial reading.
  static constexpr DoubleField Anfangszaehlerstand{120};
  static constexpr DoubleField Guthaben{152};
  static constexpr DoubleField Gasfaktor{160};
  static constexpr TextField Reserve_Text10{168, 10};
  static constexpr TextField Reserve_Text12{179, 12};
  static constexpr Int32Field Jahr{192};
  // Whole readings of a record taken over from the sibling program: a
  // meter reading > 0 and an initial reading != 0 stand for the doubles.
  static constexpr Int32Field Zaehlerstand_ganz{196};
  static constexpr Int32Field Anfangszaehlerstand_ganz{200};
  static constexpr Int32Field Reserve_Zahl1{204};
  static constexpr Int32Field Reserve_Zahl2{208};
  static constexpr TextField Reserve_Text40[5] = {{212, 40}, {253, 40}, {294, 40}, {335, 40}, {376, 40}};

  // A new record: every byte zero, no initial reading.
  static Energiedatensatz Neu();
  // The meter and initial reading a reader takes (the whole readings where set).
  double Stand() const;
  double Anfangsstand() const;
};
static_assert(Energiedatensatz::Reserve_Text40[4].end() == 417);

// The energy master record of a flat. Prices, advance payments and base
// prices are only the defaults of a new record.
class EnergieStammsatz : public FixedRecord<416> {
 public:
  static constexpr DoubleField Preis_Gas{232};
  static constexpr DoubleField Preis_Strom{240};
  static constexpr DoubleField Preis_Wasser{248};
  static constexpr DoubleField Preis_Heizoel{256};
  static constexpr DoubleField Abschlag_Gas{264};
  static constexpr DoubleField Abschlag_Strom{272};
  static constexpr DoubleField Abschlag_Wasser{280};
  static constexpr DoubleField Abschlag_Heizoel{288};
  static constexpr DoubleField Grundpreis_Gas{296};
  static constexpr DoubleField Grundpreis_Strom{304};
  static constexpr DoubleField Grundpreis_Wasser{312};
  static constexpr DoubleField Grundpreis_Heizoel{320};
  static constexpr DoubleField Gasfaktor{360};
  static constexpr DoubleField MwSt_Strom{376};
  static constexpr DoubleField MwSt_Gas{384};
  static constexpr DoubleField MwSt_Wasser{392};
  static constexpr DoubleField MwSt_Heizoel{400};
  // 1 Liter, 2 kW/h, 3 operating hours.
  static constexpr Int32Field Heizoel_Einheit{408};

  // The defaults of a flat without master data: all zero, unit Liter.
  static EnergieStammsatz Vorgabe();
};
static_assert(EnergieStammsatz::Heizoel_Einheit.end() == 412);

// The master record of the flat whose ".Ste" was read last.
extern EnergieStammsatz EnergieStammdaten;

// Results of the last scan of the current book (Energiedateiname).
extern qint32 Energiesaetze;
extern qint32 Jahr_min_Energie;
extern qint32 Jahr_bis;
// Month (1 to 12; 0 when the book was missing) and year proposed next.
extern qint32 Folgemonat;
extern qint32 Folgejahr;
// The distinct comments of the book (no regard to case, the first spelling
// found), in file order; the windows show them sorted.
extern QStringList Energiebemerkungen;

// Years a record may carry.
inline constexpr qint32 kJahr_min = 1900;
inline constexpr qint32 kJahr_max = 2100;

// The month number of a text compared exactly with the twelve names; 0 for none.
int Monatsnummer(const QString& text);

// Kind word and book extension of each other ("Strom" ".Seg", "Gas" ".Geg",
// "Wasser" ".Weg", "Heizöl" ".Heg"); an extension is taken in the two forms
// with its first letter upper or lower case. Empty for anything else.
QString Energieendung_von_Art(const QString& art);
QString Energieart_von_Endung(const QString& endung);
// The kind words of the books of flat `wohnung` of house `objekt`, each
// once, in the order of the folder listing; a book of no known ending is
// listed by its ending.
QStringList Energiearten_der_Wohnung(const QString& objekt, const QString& wohnung);

// A number typed into an energy input: every blank left out, then German
// notation ("1.234,5", "4712,3", "-12"). None for an empty text or no number.
std::optional<double> Energiezahl(const QString& text);
// The initial reading typed into the change or entry dialog: -1.0 (none)
// for an empty text and for a negative number; 0 and above is a reading.
// None for a text that is no number.
std::optional<double> Anfangsstand_aus_Text(const QString& text);

// The current flat's ".Ste" (AktivesObjekt, AktiveWohnung).
QString Energiestammpfad();

enum class Stammdatenstatus {
  Gelesen,
  Vorgabe,  // no master file (or none readable): the defaults are in memory
};
// The current flat's master record into EnergieStammdaten (unit 0 read as
// 1). A flat without one gets the defaults, never the record of the flat
// read before.
Stammdatenstatus Ste_lesen();
// Writes EnergieStammdaten as the current flat's only master record.
bool Ste_speichern();

enum class Buchanlage {
  Angelegt,
  Keine_Wohnung,  // no such flat in the active house, or no name that can name files
  Dateifehler,    // reported by the file layer
};
// Creates the empty book AktivesObjekt + "_" + `wohnung` + Energieendung for
// an existing flat of the active house; an existing book is emptied.
Buchanlage Energiebuch_anlegen(const QString& wohnung);
// Path of the current book (Energiedateiname), any letter case.
QString Energiebuchpfad();
// Scans the current book into the scan results; false when it is missing
// or unreadable (the results are then those of an empty scan with
// Folgemonat 0).
bool Energiebuch_lesen();

enum class Energiesatzstatus {
  Erledigt,
  Buch_fehlt,      // the current book does not exist (or cannot be read)
  Jahr_ungueltig,  // outside kJahr_min..kJahr_max
  Veraltet,        // the record number is not in the book or the record changed meanwhile
  Dateifehler,     // reported by the file layer; the book is as it was
};
// The place of `satz` in a book of year and month order: before the first
// record that comes later (a later year, or the same year and a later
// month); an unknown month counts as month 0 in the new record and as the
// month of the record before it in the book.
qint64 Einfuegestelle(const char* saetze, qint64 anzahl, const Energiedatensatz& satz);
// Inserts `satz` at its place in the current book in one rewrite and shows
// "Datensatz erfolgreich gespeichert." in the status line on success.
Energiesatzstatus Energiesatz_einfuegen(const Energiedatensatz& satz);
// Writes `satz` at 0-based place `p` of the current book of `n` records,
// later records one place back (p >= n appends).
Energiesatzstatus Energiesatz_schreiben(const Energiedatensatz& satz, qint64 p, qint64 n);
// Record `satznummer` (1-based) of the current book; none when there is no such record.
std::optional<Energiedatensatz> Energiesatz_lesen(qint32 satznummer);
// What a change writes besides the fields the window sets: the reserve
// texts' lengths (but the last), the reserve integers and the whole readings 0.
void Aenderung_vorbereiten(Energiedatensatz& satz);
// Replaces record `satznummer` in place by `neu` when it still holds what
// `gezeigt` holds; otherwise nothing is written.
Energiesatzstatus Energiesatz_aendern(qint32 satznummer, const Energiedatensatz& gezeigt, const Energiedatensatz& neu);
// Removes record `satznummer` when it still holds what `gezeigt` holds.
Energiesatzstatus Energiesatz_loeschen(qint32 satznummer, const Energiedatensatz& gezeigt);
