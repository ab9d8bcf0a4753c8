// A flat's energy master file "<house>_<flat>.Ste": read with its unit
// repaired, its values taken as the master dialog shows them, written back.
#include "energy/core/energiebuch.h"
#include "fuzz/fuzzordner.h"
#include "records/core/datenhaltung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString name = QStringLiteral("Haus_EG.Ste");
  fuzz::Datei_schreiben(name, bytes);
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");
  const Stammdatenstatus status = Ste_lesen();
  fuzz::Unveraendert(name, bytes);
  if (EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit) == 0) std::abort();  // 0 is read as 1
  if (status != Stammdatenstatus::Gelesen) return 0;
  for (const DoubleField f :
       {EnergieStammsatz::Preis_Strom, EnergieStammsatz::Gasfaktor, EnergieStammsatz::MwSt_Heizoel})
    fuzz::Verwenden(QString::number(EnergieStammdaten.number(f)));
  Ste_speichern();
  return 0;
}
