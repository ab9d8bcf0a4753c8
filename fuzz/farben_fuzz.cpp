// The colour record "farben.frb": read at start, the fonts of every screen
// class copied into the working sets, the colours taken, and written back.
#include "fuzz/fuzzordner.h"
#include "records/core/farben.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("farben.frb"), bytes);
  farben_lesen();
  fuzz::Unveraendert(QStringLiteral("farben.frb"), bytes);
  for (const auto& [breite, hoehe] : {std::pair{800, 600}, {1024, 768}, {1280, 1024}, {1920, 1200}, {640, 480}}) {
    for (int dpi : {96, 144}) {
      const int block = Schriftblock(breite, hoehe, dpi);
      Haupt_Schrift_aus_Block(block);
      Ausgabe_Schrift_aus_Block(block);
      fuzz::Verwenden(Farbwerte.text(Farbsatz::Haupt_Schrift.Daten_Schriftart));
      fuzz::Verwenden(Farbwerte.text(Farbsatz::Ausgabe_Schrift.Kopf_Schriftart));
    }
  }
  for (Int32Field feld : {Farbsatz::Hauptgrund, Farbsatz::Umrandung, Farbsatz::Innenflaechen, Farbsatz::Minusgrund})
    (void)Rollenfarbe(feld);
  fuzz::Verwenden(Farbwerte.text(Farbsatz::Hintergrundbild));
  fuzz::Verwenden(Farbwerte.text(Farbsatz::Listbox_Schriftart));
  farben_speichern();
  return 0;
}
