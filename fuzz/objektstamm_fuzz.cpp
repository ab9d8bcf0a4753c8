// A house's master file "<house>.sti": read when the house becomes active,
// its texts and appointment settings taken, and written back.
#include "fuzz/fuzzordner.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektstamm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray());
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg.sti"), bytes);
  AktivesObjekt = QStringLiteral("Haus Sonnenweg");
  const bool gelesen = stamminh_lesen();
  fuzz::Unveraendert(QStringLiteral("Haus Sonnenweg.sti"), bytes);
  if (!gelesen) return 0;
  for (int i = 0; i < ObjektStammSatz::Slots; ++i) fuzz::Verwenden(Objektstamm.text(ObjektStammSatz::Slot(i)));
  fuzz::Verwenden(QString::number(Objektstamm.zeilenhoehe()));
  (void)Objektstamm.int32(ObjektStammSatz::Termin_Nachlauftage);
  stamminh_speichern();
  return 0;
}
