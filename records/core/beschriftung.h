#pragma once
// The captions of the booking input fields, "Beschriftung.men": 16 slots of
// 20 characters. Slot 1 is the word for a unit of a house ("Wohnung",
// "Kostenstelle" or "Konto").
#include "platform/core/record.h"

class Beschriftungssatz : public FixedRecord<336> {
 public:
  static constexpr int Slots = 16;
  static constexpr TextField Slot(int i) { return TextField{21 * i, 20}; }
  QString slot(int i) const { return text(Slot(i)); }
  void setSlot(int i, QStringView value) { setText(Slot(i), value); }
};

extern Beschriftungssatz Beschriftungen;

// Reads the file; a missing file is created with the default captions.
void Menuetexte_lesen();
// Writes the default captions to the file and into Beschriftungen.
bool Menuetexte_anlegen();
bool Menuetexte_speichern();
