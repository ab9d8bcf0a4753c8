// The custom colours of the colour dialog "farb.txt", shared with
// Mahnwart: read and written back.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "records/core/farben.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("farb.txt"), bytes);
  const Farbliste farben = Eigene_Farben_lesen();
  fuzz::Unveraendert(QStringLiteral("farb.txt"), bytes);
  // What was written reads back the same.
  if (Eigene_Farben_speichern(farben) && Eigene_Farben_lesen() != farben) std::abort();
  return 0;
}
