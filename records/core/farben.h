#pragma once
// The colour record "farben.frb": every colour, font and font size of the
// windows and the choice of the main window's background. Also the custom
// colours of the colour dialog ("farb.txt", shared with the watcher) and the
// name of the visual style ("Styledat.txt").
//
// Colours are Windows colour values 0x00BBGGRR (red in the low byte).
#include <QString>
#include <array>
#include <optional>

#include "platform/core/record.h"

// Font names and sizes for one screen class and DPI class (100 bytes).
struct Schriftsatz {
  static constexpr int Size = 100;
  TextField Daten_Schriftart;         // data screen: data font
  TextField Kopf_Schriftart;          // data screen: header font
  TextField Ausgabe_Kopfschriftart;   // table grids: header font
  TextField Ausgabe_Datenschriftart;  // table grids: data font, also the grids' general font
  Int32Field Daten_Groesse;
  Int32Field Kopf_Groesse;
  Int32Field Ausgabe_Kopfgroesse;
  Int32Field Ausgabe_Datengroesse;  // also the grids' general font size
};

// The fonts a grid draws with now, copied from the current Schriftsatz (52 bytes).
struct Schriftwahl {
  static constexpr int Size = 52;
  Int32Field Kopf_Groesse;
  Int32Field Daten_Groesse;
  TextField Kopf_Schriftart;
  TextField Daten_Schriftart;
};

namespace farben_detail {
constexpr Schriftsatz schriftsatz_bei(int o) {
  return {{o, 20}, {o + 21, 20}, {o + 42, 20}, {o + 63, 20}, {o + 84}, {o + 88}, {o + 92}, {o + 96}};
}
constexpr Schriftwahl schriftwahl_bei(int o) { return {{o}, {o + 4}, {o + 8, 20}, {o + 29, 20}}; }
template <int N>
constexpr std::array<Int32Field, N> int32_folge(int o) {
  std::array<Int32Field, N> a{};
  for (int i = 0; i < N; ++i) a[i] = Int32Field{o + 4 * i};
  return a;
}
template <int N>
constexpr std::array<TextField, N> text_folge(int o, int laenge) {
  std::array<TextField, N> a{};
  for (int i = 0; i < N; ++i) a[i] = TextField{o + (laenge + 1) * i, laenge};
  return a;
}
constexpr std::array<Schriftsatz, 8> schriftsaetze() {
  std::array<Schriftsatz, 8> a{};
  for (int k = 0; k < 8; ++k) a[k] = schriftsatz_bei(316 + Schriftsatz::Size * k);
  return a;
}
}  // namespace farben_detail

class Farbsatz : public FixedRecord<1976> {
 public:
  static constexpr Int32Field Hauptgrund{0};
  static constexpr Int32Field Reservefarbe{4};
  static constexpr Int32Field Datenbildgrund{8};
  static constexpr Int32Field Haupt_Kopfgrund{12};
  static constexpr Int32Field Haupt_Kopfschrift{16};
  static constexpr Int32Field Haupt_Datengrund{20};
  static constexpr Int32Field Haupt_Datenschrift{24};
  static constexpr Int32Field Minusgrund{28};
  static constexpr Int32Field Innenflaechen{32};
  static constexpr Int32Field Titelschrift{36};
  static constexpr Int32Field Menueleiste{40};
  static constexpr Int32Field Umrandung{44};
  static constexpr Int32Field Listbox_Grund{48};
  static constexpr Int32Field Listbox_Schrift{52};
  static constexpr Int32Field Summengrund{56};
  static constexpr Int32Field Auswahlzeile_Grund{60};
  static constexpr Int32Field Auswahlzeile_Schrift{64};
  static constexpr Int32Field Ausgabe_Datengrund{68};
  static constexpr Int32Field Ausgabe_Kopfgrund{72};
  static constexpr Int32Field Ausgabe_Datenschrift{76};
  static constexpr Int32Field Ausgabe_Kopfschrift{80};
  static constexpr TextField Reserveschrift1{84, 30};
  static constexpr TextField Reserveschrift2{115, 30};
  static constexpr TextField Listbox_Schriftart{146, 30};
  static constexpr TextField Chart_Titelschriftart{177, 30};
  static constexpr TextField Chart_Achsenschriftart{208, 30};
  // 239: alignment gap
  static constexpr Int32Field Reservegroesse1{240};
  static constexpr Int32Field Reservegroesse2{244};
  static constexpr Int32Field Reservegroesse3{248};
  static constexpr Int32Field Listbox_Groesse{252};
  static constexpr Int32Field Chart_Titelgroesse{256};
  static constexpr Int32Field Chart_Achsengroesse{260};
  static constexpr Int32Field Chart_Umrandung{264};
  static constexpr Int32Field Chart_Hintergrund{268};
  static constexpr Int32Field Chart_Linke_Wand{272};
  static constexpr Int32Field Chart_Bodenplatte{276};
  static constexpr Int32Field Chart_Positiv{280};
  static constexpr Int32Field Chart_Negativ{284};
  static constexpr Int32Field Chart_Achsentitelfarbe{288};
  static constexpr Int32Field Chart_Titelfarbe{292};
  static constexpr std::array<Int32Field, 5> Reservewerte = farben_detail::int32_folge<5>(296);
  // Block k = 2 × screen class + DPI class, see Schriftblock().
  static constexpr std::array<Schriftsatz, 8> Schriftsaetze = farben_detail::schriftsaetze();
  static constexpr Schriftwahl Ausgabe_Schrift = farben_detail::schriftwahl_bei(1116);
  static constexpr Schriftwahl Haupt_Schrift = farben_detail::schriftwahl_bei(1168);
  static constexpr std::array<Int32Field, 20> Reserve_1220 = farben_detail::int32_folge<20>(1220);
  static constexpr Int32Field Hintergrundart{1300};  // 0 tiled picture, otherwise the colour Hauptgrund
  static constexpr std::array<Int32Field, 10> Reserve_1304 = farben_detail::int32_folge<10>(1304);
  static constexpr TextField Hintergrundbild{1344, 50};  // in Datenordner + "Hintergrund/"
  static constexpr std::array<TextField, 10> Reservetexte = farben_detail::text_folge<10>(1395, 50);
  // 1905 to 1907: alignment gap
  static constexpr Int32Field Haupt_Endfarbe{1908};
  static constexpr Int32Field Ausgabe_Endfarbe{1912};
  static constexpr Int32Field Haupt_Kopf3D{1916};
  static constexpr Int32Field Ausgabe_Kopf3D{1920};
  static constexpr Int32Field Haupt_Daten3D{1924};
  static constexpr Int32Field Ausgabe_Daten3D{1928};
  // Has no default: the basic settings leave it as it is.
  static constexpr Int32Field Reserve_1932{1932};
  static constexpr std::array<DoubleField, 5> Reserve_1936{{{1936}, {1944}, {1952}, {1960}, {1968}}};
};

// The record in use; zero until farben_lesen().
extern Farbsatz Farbwerte;
// The active visual style, "Windows" for the program's own colours.
extern QString Stilname;
// True while the program's own colours apply: no visual style, "Windows".
// Under a named style the style's palette colours the windows.
bool Eigene_Farben_aktiv();
// The colour value a window gives a surface now: `wert` while the
// program's own colours apply, none under a named style (the style's own).
std::optional<qint32> Eigene_Farbe(qint32 wert);
// The same for the colour of a field of Farbwerte.
std::optional<qint32> Rollenfarbe(Int32Field feld);
// 1 after a colour choice was cancelled; the caller sets it back to 0.
extern qint32 Farbwahl_abgebrochen;

// The font dialog offers sizes up to this; a damaged file may hold any
// number, and the windows add to it.
inline constexpr qint32 Hoechste_Schriftgroesse = 200;
// A font size field of Farbwerte, cut to Hoechste_Schriftgroesse; 0 or less
// still means the window's own size.
qint32 Schriftgroesse(Int32Field feld);

// Sets every field of `satz` that has a default to it (Reserve_1932 keeps
// its value), writes it as the only record of "farben.frb" and makes it the
// record in use. Farbwerte holds the defaults even when the write fails.
bool farben_anlegen(Farbsatz& satz);
// Reads "farben.frb" into Farbwerte; a missing file is created with the
// defaults. A file shorter than one record keeps its bytes (the rest reads
// as zeros). A file that cannot be read is left alone and the defaults are
// used for this run.
void farben_lesen();
// Writes Farbwerte as the first record of "farben.frb", keeping any bytes
// behind it; creates the file when it has gone.
bool farben_speichern();

// Screen class of a screen of `breite` × `hoehe` pixels: 0 for 800 × 600,
// 1 from 1024 × 768, 2 from 1280 × 1024, 3 from 1600 × 1200; the largest that
// fits wins, and a screen that fits none counts as 2.
int Bildschirmklasse(int breite, int hoehe);
// Index into Farbsatz::Schriftsaetze for that screen at `dpi` pixels per inch.
int Schriftblock(int breite, int hoehe, int dpi);
// The working copies from block `block` of Farbwerte: Haupt_Schrift takes the
// data screen's pairs, Ausgabe_Schrift the table grids' pairs.
void Haupt_Schrift_aus_Block(int block);
void Ausgabe_Schrift_aus_Block(int block);

// The sixteen custom colours "ColorA" to "ColorP" of the colour dialog;
// an empty slot holds no colour.
using Farbliste = std::array<std::optional<qint32>, 16>;
// "farb.txt": missing file, unknown lines and unreadable values give empty slots.
Farbliste Eigene_Farben_lesen();
bool Eigene_Farben_speichern(const Farbliste& farben);

// "Styledat.txt": its first line into Stilname; a missing file or an empty
// line gives "Windows".
void Stilname_lesen();
// Writes Stilname as the file's only line.
bool style_speichern();
