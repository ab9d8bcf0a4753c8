#pragma once
// The column layouts of the self-configured reports: one 1612-byte
// Drucklayout record per layout, each in a file of its own
// ("konto_druck.ald", "Objekt_druck.ald", "Hausenergie_druck.ald").
#include <QString>
#include <QStringList>

#include "platform/core/record.h"

class Drucklayout : public FixedRecord<1612> {
 public:
  static constexpr int Spalten = 14;
  // Column i counts from 1 to Spalten.
  static constexpr TextField Spaltennummer(int i) { return TextField{3 * (i - 1), 2}; }
  static constexpr Int32Field Druckposition(int i) { return Int32Field{48 + 4 * (i - 1)}; }
  static constexpr TextField Spaltenname(int i) { return TextField{112 + 31 * (i - 1), 30}; }
  static constexpr Int32Field Druckrichtung{1604};
  static constexpr Int32Field Layoutart{1608};

  QString name(int i) const { return text(Spaltenname(i)); }
  qint32 position(int i) const { return int32(Druckposition(i)); }
};
static_assert(Drucklayout::Spaltennummer(Drucklayout::Spalten).end() == 42);
static_assert(Drucklayout::Druckposition(Drucklayout::Spalten).end() == 104);
static_assert(Drucklayout::Spaltenname(Drucklayout::Spalten).end() == 546);
static_assert(Drucklayout::Layoutart.end() == Drucklayout::Size);

// The kinds, as stored in Layoutart.
enum Layoutart : qint32 {
  Layout_Konto = 1,        // the bookings of the current flat
  Layout_Objekt = 2,       // the bookings of all flats of the house
  Layout_Hausenergie = 3,  // the energy calculation
};
// Druckrichtung: any other value leaves the printer as it is.
enum Layoutrichtung : qint32 { Richtung_Quer = 0, Richtung_Hoch = 1 };

// The one layout in memory, shared by the dialog and the reports: whoever
// uses a layout reads its file into it first. Zero at program start.
extern Drucklayout Spaltenlayout;

// The file of a kind ("konto_druck.ald" ...); empty for no kind.
QString Layoutdatei(qint32 art);
// The thirteen names the energy layout's columns select.
const QStringList& Hausenergie_Spaltennamen();
// What a column box of the kind offers: the captions of slots 1 to 13 (or
// the energy names) and one empty entry.
QStringList Layout_Auswahlliste(qint32 art);

enum class Layoutlesung {
  Gelesen,   // the file's record
  Angelegt,  // no file (or an empty one): the defaults, written to a new file
  Standard,  // a short or unreadable file, or a failed creation: the defaults in memory only
};

// Puts the kind's defaults into Spaltenlayout (Druckrichtung stays as held,
// every other byte is the defaults' or zero) and writes them as the file's only record.
// False when the write failed; that was reported and the old file is whole.
bool Drucklayout_anlegen(qint32 art);
// Reads the kind's layout into Spaltenlayout. A missing or empty file gets
// the defaults; a file shorter than one record, or one that cannot be
// read, gives the defaults without touching the file. Of a longer file the
// first record counts. Layoutart always names the kind read.
Layoutlesung Drucklayout_lesen(qint32 art);
// Writes Spaltenlayout as the kind's file (created when missing), with
// Layoutart set to the kind. One try: on failure it is reported, false is
// returned, and Spaltenlayout and the old file stay as they were.
bool Drucklayout_speichern(qint32 art);

inline bool Konto_druck_anlegen() { return Drucklayout_anlegen(Layout_Konto); }
inline bool Konto_druck_speichern() { return Drucklayout_speichern(Layout_Konto); }
inline Layoutlesung Konto_druck_lesen() { return Drucklayout_lesen(Layout_Konto); }
inline bool Objekt_druck_anlegen() { return Drucklayout_anlegen(Layout_Objekt); }
inline bool Objekt_druck_speichern() { return Drucklayout_speichern(Layout_Objekt); }
inline Layoutlesung Objekt_druck_lesen() { return Drucklayout_lesen(Layout_Objekt); }
inline bool Hausenergie_druck_anlegen() { return Drucklayout_anlegen(Layout_Hausenergie); }
inline bool Hausenergie_druck_speichern() { return Drucklayout_speichern(Layout_Hausenergie); }
inline Layoutlesung Hausenergie_druck_lesen() { return Drucklayout_lesen(Layout_Hausenergie); }
