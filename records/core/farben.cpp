/*
 * Holds the program's colours and fonts in one record in memory, Farbwerte, and moves it between
 * memory and its file. farben_lesen fills it from the file or from built-in defaults; the block
 * functions copy font choices within it, and such changes reach the disk only when the record is
 * saved. The user's own colour list and the style name live in two small text files. The style
 * name decides whether the record's colours are handed out at all. The data folder must be set
 * before anything is read or written, since every path is built from it.
 */
#include "records/core/farben.h"

#include <algorithm>

#include "platform/core/record_file.h"
#include "platform/core/text_file.h"
#include "records/core/datenhaltung.h"

Farbsatz Farbwerte;
QString Stilname;
qint32 Farbwahl_abgebrochen = 0;

namespace {

// The constant exists only for its initialiser, which registers the reset during static
// initialisation. The lambda captures nothing, as it must convert to a plain function pointer. It
// resets memory only; the files stay as they are.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Farbwerte.clear();
  Stilname.clear();
  Farbwahl_abgebrochen = 0;
});

const QString kFarbdatei = QStringLiteral("farben.frb");
const QString kEigeneFarben = QStringLiteral("farb.txt");
const QString kStildatei = QStringLiteral("Styledat.txt");
// What each text file is read up to: a style name is a short line, the
// colour list 16 short lines. A larger file (damaged, or not ours) costs
// no more than that; the rest is ignored.
constexpr qint64 kStildateiGrenze = 512;
constexpr qint64 kEigeneFarbenGrenze = 4096;
const QString kWindows = QStringLiteral("Windows");

// Built anew for each access, so that a data folder set later takes effect.
RecordFile farbdatei() { return RecordFile(Datenpfad(kFarbdatei), Farbsatz::Size); }

// Pairs a number field with its default. Colours and sizes are both 32-bit integers in the record,
// so one loop can set them all.
struct Farbvorgabe {
  Int32Field feld;
  qint32 wert;
};

// clang-format off
constexpr Farbvorgabe kZahlen[] = {
  {Farbsatz::Hauptgrund, 0xC1E6DE},         {Farbsatz::Reservefarbe, 0xDAD5C0},
  {Farbsatz::Datenbildgrund, 0xA3DACF},     {Farbsatz::Haupt_Kopfgrund, 0x8AACAC},
  {Farbsatz::Haupt_Kopfschrift, 0x804000},  {Farbsatz::Haupt_Datengrund, 0xA3DACF},
  {Farbsatz::Haupt_Datenschrift, 0x804000}, {Farbsatz::Minusgrund, 0xDAD5C0},
  {Farbsatz::Innenflaechen, 0xC1E6DE},      {Farbsatz::Titelschrift, 0xEDECE0},
  {Farbsatz::Menueleiste, 0xA3DACF},        {Farbsatz::Umrandung, 0xA3DACF},
  {Farbsatz::Listbox_Grund, 0xE3E1D2},      {Farbsatz::Listbox_Schrift, 0xFF8080},
  {Farbsatz::Summengrund, 0xDAD5C0},        {Farbsatz::Auswahlzeile_Grund, 0xBBFFBB},
  {Farbsatz::Auswahlzeile_Schrift, 0x000080}, {Farbsatz::Ausgabe_Datengrund, 0xA3DACF},
  {Farbsatz::Ausgabe_Kopfgrund, 0x8AACAC},  {Farbsatz::Ausgabe_Datenschrift, 0x800000},
  {Farbsatz::Ausgabe_Kopfschrift, 0x800000},
  {Farbsatz::Reservegroesse1, 10},          {Farbsatz::Reservegroesse2, 12},
  {Farbsatz::Reservegroesse3, 10},          {Farbsatz::Listbox_Groesse, 8},
  {Farbsatz::Chart_Titelgroesse, 10},       {Farbsatz::Chart_Achsengroesse, 8},
  {Farbsatz::Chart_Umrandung, 0xDCD5C0},    {Farbsatz::Chart_Hintergrund, 0x80F0EB},
  {Farbsatz::Chart_Linke_Wand, 0x9FBEFF},   {Farbsatz::Chart_Bodenplatte, 0x9570ED},
  {Farbsatz::Chart_Positiv, 0x80FF80},      {Farbsatz::Chart_Negativ, 0xFF80FF},
  {Farbsatz::Chart_Achsentitelfarbe, 0x800080}, {Farbsatz::Chart_Titelfarbe, 0x0000FF},
  {Farbsatz::Hintergrundart, 0},
  {Farbsatz::Haupt_Endfarbe, 0x80F0EB},     {Farbsatz::Ausgabe_Endfarbe, 0x80F0EB},
  {Farbsatz::Haupt_Kopf3D, 1},              {Farbsatz::Ausgabe_Kopf3D, 1},
  {Farbsatz::Haupt_Daten3D, 1},             {Farbsatz::Ausgabe_Daten3D, 1},
};

// Daten_Groesse, Kopf_Groesse, Ausgabe_Kopfgroesse, Ausgabe_Datengroesse per block.
constexpr qint32 kBlockgroessen[8][4] = {
  {8, 10, 10, 8},   {7, 9, 8, 7},
  {8, 10, 11, 10},  {7, 9, 10, 8},
  {9, 11, 10, 8},   {8, 9, 10, 8},
  {12, 13, 13, 11}, {10, 11, 10, 8},
};
// clang-format on

void standardwerte_setzen(Farbsatz& satz) {
  // The record is not cleared first, so the reserve fields below are set as well; otherwise they
  // would keep what the caller's record held before.
  for (const Farbvorgabe& v : kZahlen) satz.setInt32(v.feld, v.wert);
  const QString times = QStringLiteral("Times New Roman");
  const QString verdana = QStringLiteral("Verdana");
  const QString arial = QStringLiteral("Arial");
  satz.setText(Farbsatz::Reserveschrift1, times);
  satz.setText(Farbsatz::Reserveschrift2, times);
  satz.setText(Farbsatz::Listbox_Schriftart, verdana);
  satz.setText(Farbsatz::Chart_Titelschriftart, verdana);
  satz.setText(Farbsatz::Chart_Achsenschriftart, verdana);
  for (Int32Field f : Farbsatz::Reservewerte) satz.setInt32(f, 10);
  // Row k of the size table belongs to font block k, numbered as Schriftblock counts them. Row 5,
  // for class 2 above 96 dots per inch, gives data 8, heading 9, report heading 10 and report data
  // 8.
  for (int k = 0; k < 8; ++k) {
    const Schriftsatz& b = Farbsatz::Schriftsaetze[k];
    for (TextField f : {b.Daten_Schriftart, b.Kopf_Schriftart, b.Ausgabe_Kopfschriftart, b.Ausgabe_Datenschriftart})
      satz.setText(f, arial);
    satz.setInt32(b.Daten_Groesse, kBlockgroessen[k][0]);
    satz.setInt32(b.Kopf_Groesse, kBlockgroessen[k][1]);
    satz.setInt32(b.Ausgabe_Kopfgroesse, kBlockgroessen[k][2]);
    satz.setInt32(b.Ausgabe_Datengroesse, kBlockgroessen[k][3]);
  }
  // The fonts in use start with fixed sizes that depend on no screen; Haupt_Schrift_aus_Block and
  // Ausgabe_Schrift_aus_Block replace them with those of a block.
  for (const Schriftwahl& w : {Farbsatz::Ausgabe_Schrift, Farbsatz::Haupt_Schrift}) {
    satz.setInt32(w.Kopf_Groesse, 10);
    satz.setInt32(w.Daten_Groesse, 8);
    satz.setText(w.Kopf_Schriftart, arial);
    satz.setText(w.Daten_Schriftart, arial);
  }
  for (Int32Field f : Farbsatz::Reserve_1220) satz.setInt32(f, 0);
  for (Int32Field f : Farbsatz::Reserve_1304) satz.setInt32(f, 0);
  satz.setText(Farbsatz::Hintergrundbild, QStringLiteral("marbl24m.bmp"));
  for (TextField f : Farbsatz::Reservetexte) satz.setText(f, QString());
  for (DoubleField f : Farbsatz::Reserve_1936) satz.setNumber(f, 0.0);
}

constexpr int kFarbnamen = 16;
// Slot 0 is "ColorA", slot 15 "ColorP".
QString farbname(int i) { return QStringLiteral("Color") + QChar(u'A' + i); }

}  // namespace

// The defaults hold in memory even when the write fails; the result tells only about the file.
// `satz` may be Farbwerte itself, as in farben_lesen, and is then assigned to itself.
bool farben_anlegen(Farbsatz& satz) {
  standardwerte_setzen(satz);
  const bool geschrieben = farbdatei().rewrite(satz.bytes());
  // What was just written is what the file holds: no need to read it back,
  // and a failed write must not lead back here.
  Farbwerte = satz;
  return geschrieben;
}

void farben_lesen() {
  const RecordFile datei = farbdatei();
  // Existence is tested apart from reading because the two failures differ: a missing file is
  // created, one that cannot be read is left alone.
  if (!datei.exists()) {
    farben_anlegen(Farbwerte);
    return;
  }
  if (!datei.readFirst(Farbwerte)) {
    // Unreadable for now: work with the defaults, but never replace the
    // user's file with them.
    standardwerte_setzen(Farbwerte);
  }
}

bool farben_speichern() { return farbdatei().replaceFirst(Farbwerte); }

// The tests run from small to large and the last one that holds wins; width and height must both
// reach the limit. 1920 × 1080 passes the second and third test but not the fourth, which gives 2,
// while 1366 × 768 gives 1. The numbers are one lower than the classes of the data screen's layout
// table.
int Bildschirmklasse(int breite, int hoehe) {
  int klasse = -1;
  if (breite == 800 && hoehe == 600) klasse = 0;
  if (breite >= 1024 && hoehe >= 768) klasse = 1;
  if (breite >= 1280 && hoehe >= 1024) klasse = 2;
  if (breite >= 1600 && hoehe >= 1200) klasse = 3;
  // A screen that fits no test, such as 1000 × 700, is treated as class 2.
  return klasse < 0 ? 2 : klasse;
}

// Gives 0 to 7: 1920 × 1080 is block 4 at 96 dots per inch and block 5 at 120. The low density
// takes the even number here, whereas the layout entries in Datenbild give it the odd one.
int Schriftblock(int breite, int hoehe, int dpi) { return 2 * Bildschirmklasse(breite, hoehe) + (dpi < 97 ? 0 : 1); }

void Haupt_Schrift_aus_Block(int block) {
  // at() refuses a block outside the table; a negative one turns into a huge index and is refused
  // too. The copy stays within Farbwerte, so it needs farben_speichern to last.
  const Schriftsatz& b = Farbsatz::Schriftsaetze.at(size_t(block));
  const Schriftwahl& w = Farbsatz::Haupt_Schrift;
  Farbwerte.setInt32(w.Kopf_Groesse, Farbwerte.int32(b.Kopf_Groesse));
  Farbwerte.setInt32(w.Daten_Groesse, Farbwerte.int32(b.Daten_Groesse));
  Farbwerte.setText(w.Kopf_Schriftart, Farbwerte.text(b.Kopf_Schriftart));
  Farbwerte.setText(w.Daten_Schriftart, Farbwerte.text(b.Daten_Schriftart));
}

void Ausgabe_Schrift_aus_Block(int block) {
  // Works like Haupt_Schrift_aus_Block, but takes the block's report fonts.
  const Schriftsatz& b = Farbsatz::Schriftsaetze.at(size_t(block));
  const Schriftwahl& w = Farbsatz::Ausgabe_Schrift;
  Farbwerte.setInt32(w.Kopf_Groesse, Farbwerte.int32(b.Ausgabe_Kopfgroesse));
  Farbwerte.setInt32(w.Daten_Groesse, Farbwerte.int32(b.Ausgabe_Datengroesse));
  Farbwerte.setText(w.Kopf_Schriftart, Farbwerte.text(b.Ausgabe_Kopfschriftart));
  Farbwerte.setText(w.Daten_Schriftart, Farbwerte.text(b.Ausgabe_Datenschriftart));
}

// Each line "ColorX=BBGGRR" with the colour as a hexadecimal Windows colour
// value; a name without a value is an empty slot.
Farbliste Eigene_Farben_lesen() {
  Farbliste farben;
  const auto zeilen = textfile::readLines(Datenpfad(kEigeneFarben), kEigeneFarbenGrenze);
  // Without a readable file every slot stays empty.
  if (!zeilen) return farben;
  for (const QString& zeile : *zeilen) {
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0) continue;
    const QString name = zeile.left(gleich).trimmed();
    // Lines may come in any order and letter case, because the name alone picks the slot. A name
    // outside the sixteen is skipped.
    int slot = -1;
    for (int i = 0; i < kFarbnamen; ++i)
      if (name.compare(farbname(i), Qt::CaseInsensitive) == 0) slot = i;
    if (slot < 0) continue;
    // "ColorB=0000FF" puts 255 into slot 1. An empty or invalid value leaves the slot as it was,
    // so after a repeated name the last valid value stands.
    const QString wert = zeile.mid(gleich + 1).trimmed();
    bool ok = false;
    const qulonglong v = wert.toULongLong(&ok, 16);
    // Values above 0xFFFFFF (system colours, "no colour" markers) are no
    // colour one could show; so is anything that is not hexadecimal.
    if (ok && wert.size() <= 8 && v <= 0xFFFFFF) farben[size_t(slot)] = qint32(v);
  }
  return farben;
}

bool Eigene_Farben_speichern(const Farbliste& farben) {
  QStringList zeilen;
  // All sixteen names are written, an empty slot as "ColorC=" with nothing behind it. Colours are
  // padded to six digits, 255 becoming "0000FF", which Eigene_Farben_lesen takes back unchanged.
  // The unsigned cast keeps a minus sign out of the text.
  for (int i = 0; i < kFarbnamen; ++i) {
    const auto& f = farben[size_t(i)];
    zeilen << farbname(i) + QLatin1Char('=') +
                  (f ? QStringLiteral("%1").arg(quint32(*f), 6, 16, QLatin1Char('0')).toUpper() : QString());
  }
  return textfile::writeLines(Datenpfad(kEigeneFarben), zeilen);
}

void Stilname_lesen() {
  const auto zeilen = textfile::readLines(Datenpfad(kStildatei), kStildateiGrenze);
  // Only the first line counts. A missing file, an empty one or an empty first line all lead to
  // "Windows", so after this call the name is never empty.
  Stilname = zeilen && !zeilen->isEmpty() ? zeilen->first() : QString();
  if (Stilname.isEmpty()) Stilname = kWindows;
}

bool style_speichern() { return textfile::writeLines(Datenpfad(kStildatei), {Stilname}); }

// An empty name counts as "Windows", so the own colours also apply before Stilname_lesen has run
// and after a reset. The comparison minds letter case.
bool Eigene_Farben_aktiv() { return Stilname.isEmpty() || Stilname == QLatin1String("Windows"); }

std::optional<qint32> Eigene_Farbe(qint32 wert) {
  // No value means that another style is chosen and the record's colour is not to be used.
  if (!Eigene_Farben_aktiv()) return std::nullopt;
  return wert;
}

// Reads Farbwerte on each call, so a changed colour shows at the next request.
std::optional<qint32> Rollenfarbe(Int32Field feld) { return Eigene_Farbe(Farbwerte.int32(feld)); }

// The cap keeps an oversized number from a damaged record from reaching the caller.
qint32 Schriftgroesse(Int32Field feld) { return std::min(Farbwerte.int32(feld), Hoechste_Schriftgroesse); }
