// The captions "Beschriftung.men": read at start, every slot taken as text.
#include "fuzz/fuzzordner.h"
#include "records/core/beschriftung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Beschriftung.men"), bytes);
  Menuetexte_lesen();
  // Must come before the save below, which may rewrite the file. Reading has to leave even an
  // empty input as it was.
  fuzz::Unveraendert(QStringLiteral("Beschriftung.men"), bytes);
  for (int i = 0; i < Beschriftungssatz::Slots; ++i) fuzz::Verwenden(Beschriftungen.slot(i));
  // Changes slot 1 only if it has outer whitespace, so the save runs on otherwise unaltered
  // captions.
  Beschriftungen.setSlot(1, Beschriftungen.slot(1).trimmed());
  Menuetexte_speichern();
  return 0;
}
