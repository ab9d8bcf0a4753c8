// The style name files: Domivo's "Styledat.txt" (its first line names the
// visual style, which decides whether the program's own colours apply) and
// Mahnwart's "Styledat1.txt"; each read, then written back.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "records/core/farben.h"
#include "watcher/core/waechter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Styledat.txt"), bytes);
  fuzz::Datei_schreiben(QStringLiteral("Styledat1.txt"), bytes);
  // Each name written back reads back the same.
  Stilname_lesen();
  fuzz::Unveraendert(QStringLiteral("Styledat.txt"), bytes);
  (void)Eigene_Farbe(0x00FF00);
  const QString name = Stilname;
  if (style_speichern()) {
    Stilname_lesen();
    if (Stilname != name) std::abort();
  }
  const QString stil = waechter::Stildatei_lesen();
  fuzz::Unveraendert(QStringLiteral("Styledat1.txt"), bytes);
  if (waechter::Stildatei_schreiben(stil) && waechter::Stildatei_lesen() != stil) std::abort();
  return 0;
}
