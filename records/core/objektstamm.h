#pragma once
// The master file of a house, "<house>.sti": one 1688-byte record with the
// owner, manager and house data in 40 text slots, and three settings of the
// appointment views.
#include <QString>

#include "platform/core/record.h"

class ObjektStammSatz : public FixedRecord<1688> {
 public:
  static constexpr int Slots = 40;
  static constexpr TextField Slot(int i) { return TextField{31 * i, 30}; }

  // Owner ("Inhaber"), slots 0 to 11; two free values with their captions.
  static constexpr TextField Inhaber_Name{0, 30};
  static constexpr TextField Inhaber_Vorname{31, 30};
  static constexpr TextField Inhaber_Strasse{62, 30};
  static constexpr TextField Inhaber_PLZ{93, 30};
  static constexpr TextField Inhaber_Ort{124, 30};
  static constexpr TextField Inhaber_Telefon{155, 30};
  static constexpr TextField Inhaber_Fax{186, 30};
  static constexpr TextField Inhaber_Mobiltelefon{217, 30};
  static constexpr TextField Inhaber_Wert_1{248, 30};
  static constexpr TextField Inhaber_Wert_2{279, 30};
  static constexpr TextField Inhaber_Beschriftung_1{310, 30};
  static constexpr TextField Inhaber_Beschriftung_2{341, 30};
  // Manager ("Verwalter"), slots 12 to 23, in the same order.
  static constexpr TextField Verwalter_Name{372, 30};
  static constexpr TextField Verwalter_Vorname{403, 30};
  static constexpr TextField Verwalter_Strasse{434, 30};
  static constexpr TextField Verwalter_PLZ{465, 30};
  static constexpr TextField Verwalter_Ort{496, 30};
  static constexpr TextField Verwalter_Telefon{527, 30};
  static constexpr TextField Verwalter_Fax{558, 30};
  static constexpr TextField Verwalter_Mobiltelefon{589, 30};
  static constexpr TextField Verwalter_Wert_1{620, 30};
  static constexpr TextField Verwalter_Wert_2{651, 30};
  static constexpr TextField Verwalter_Beschriftung_1{682, 30};
  static constexpr TextField Verwalter_Beschriftung_2{713, 30};
  // The house.
  static constexpr TextField Objekt_Bezeichnung{744, 30};
  static constexpr TextField Reserveslot{775, 30};
  static constexpr TextField Objekt_Strasse{806, 30};
  static constexpr TextField Objekt_PLZ{837, 30};
  static constexpr TextField Objekt_Ort{868, 30};
  static constexpr TextField Anzahl_Wohnungen{899, 30};  // as text
  // Five free values of the house (slots 30 to 34) and their captions (35 to 39).
  static constexpr int Objektwerte = 5;
  static constexpr TextField Objekt_Wert(int i) { return Slot(30 + i); }
  static constexpr TextField Objekt_Beschriftung(int i) { return Slot(35 + i); }

  // 1240 to 1279 reserved.
  static constexpr Int32Field Terminzeilenhoehe{1280};  // 0 or less means 22
  // 1284 to 1295 reserved.
  static constexpr Int32Field Termin_Nachlauftage{1296};  // days a past appointment stays shown
  static constexpr Int32Field Termine_farbig{1300};       // 1 = coloured by nearness
  // 1304 to 1687 reserved.

  // Row height of the appointment tables as the views use it.
  int zeilenhoehe() const {
    const qint32 h = int32(Terminzeilenhoehe);
    return h > 0 ? h : 22;
  }
};
static_assert(ObjektStammSatz::Slot(ObjektStammSatz::Slots - 1).end() == 1240);

// The house master record in memory, and the house it belongs to: the
// house whose file it was read from or written to. It is never written into
// the file of another house.
extern ObjektStammSatz Objektstamm;
extern QString Objektstamm_Objekt;

// Path of the active house's master file; empty when there is no active
// house or its name cannot be part of a file name.
QString Stammdateiname();

// Each routine works on the master file of AktivesObjekt and returns false
// when the name is refused, the record belongs to another house or the file
// could not be read or written; a failed write is reported to the user.

// Writes Objektstamm as the file's only record, creating the file. A record
// of another house is not copied: the new file, and Objektstamm, get a
// cleared record.
bool stamminh_anlegen();
// Reads the file's first record into Objektstamm. A missing file is created
// with a cleared record. Without an active house nothing is read or
// created, and Objektstamm is cleared.
bool stamminh_lesen();
// Writes Objektstamm as the file's only record, when it belongs to the
// active house.
bool stamminh_speichern();

// Clears Objektstamm; it then belongs to no house.
void Objektstamm_leeren();
