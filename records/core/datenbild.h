#pragma once
// Size and place of the main window's data screen, "Datenbild.dtb": one
// 160-byte record of ten entries, one per screen class and pixel density.
// An entry holds the panel's width and height and its offset from the
// centred position.
#include <QList>
#include <QRect>

#include "platform/core/record.h"

class Datenbildsatz : public FixedRecord<160> {
 public:
  static constexpr int Eintraege = 10;
  static constexpr Int32Field Breite(int k) { return Int32Field{0 + 4 * k}; }
  static constexpr Int32Field Hoehe(int k) { return Int32Field{40 + 4 * k}; }
  static constexpr Int32Field Oben(int k) { return Int32Field{80 + 4 * k}; }    // positive moves it down
  static constexpr Int32Field Links(int k) { return Int32Field{120 + 4 * k}; }  // positive moves it right
};
static_assert(Datenbildsatz::Links(Datenbildsatz::Eintraege - 1).end() == Datenbildsatz::Size);

// The table in use: zero until the first Datenbild_lesen.
extern Datenbildsatz Datenbild;
// 1 while the layout editor's opener fills its fields; its change handlers
// then do nothing.
extern qint32 Datenbild_Sperre;

// Reads the file into Datenbild. A missing or empty file is created with
// the defaults. A file shorter than one record keeps its bytes (the rest
// reads as zeros); a file that cannot be read leaves the defaults in
// memory and the file as it is.
void Datenbild_lesen();
// Writes Datenbild as the file's first record and keeps what lies behind
// it; a missing file is created.
bool Datenbild_speichern();
// Sets Datenbild to the defaults and writes it as the file's only record.
bool Datenbild_anlegen();

// The entries of every screen class that holds for a screen of `breite` ×
// `hoehe` pixels, in the order of the class tests: class 1 exactly 800 × 600,
// 2 at least 1024 × 768, 3 at least 1280 × 1024, 4 at least 1600 × 1200,
// class 0 only when none holds. Entry = 2 × class + 1 at 96 pixels per inch
// or less, + 0 above. The layout editor changes all of them.
QList<int> Datenbild_Eintraege(int breite, int hoehe, double pixelProZoll);
// The entry that places the panel: that of the last class that holds.
int Datenbild_Index(int breite, int hoehe, double pixelProZoll);
// The panel for entry `k` of `satz` on a screen of `breite` × `hoehe`:
// centred, each half rounded to the nearest integer (a half to the even
// neighbour), then moved by the entry's offsets. Nothing keeps the panel on
// the screen; a damaged entry's numbers are cut to what a widget can hold
// (±16777215), so that neither the place nor its sum with the size wraps.
QRect Datenbild_Platz(const Datenbildsatz& satz, int k, int breite, int hoehe);
