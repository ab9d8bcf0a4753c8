// The print settings "Drucker.drk": read before every report, each
// report's entry taken, and written back.
#include "fuzz/fuzzordner.h"
#include "printing/core/drucker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Drucker.drk"), bytes);
  Drucker_lesen();
  // An empty file holds nothing to keep: it gets the defaults.
  if (!bytes.isEmpty()) fuzz::Unveraendert(QStringLiteral("Drucker.drk"), bytes);
  for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
    const Druckeintrag e = Druckersatz.Eintrag(k);
    fuzz::Verwenden(e.Schriftart);
  }
  Drucker_speichern();
  return 0;
}
