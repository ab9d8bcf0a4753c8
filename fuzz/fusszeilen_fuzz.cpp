// A footer text as the reports print it and the footer editor loads and
// saves it again.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "printing/core/fusszeilen.h"
#include "records/core/optionen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString name = QStringLiteral("Bank.txt");
  fuzz::Datei_schreiben(name, bytes);
  Optionen.setText(Optionssatz::Fusszeilendatei, name);
  const Fusszeilendruck druck = Fusszeilen_zum_Drucken();
  if (druck.stand != Fusszeilendruck::Gelesen) std::abort();
  for (const QString& zeile : druck.zeilen) fuzz::Verwenden(zeile);
  fuzz::Unveraendert(name, bytes);

  // The editor's load and save: the lines read back as written.
  const std::optional<QStringList> zeilen = Fusszeile_lesen(name);
  if (!zeilen || *zeilen != druck.zeilen) std::abort();
  if (!Fusszeile_speichern(name, *zeilen)) std::abort();
  if (Fusszeile_lesen(name) != zeilen) std::abort();
  return 0;
}
