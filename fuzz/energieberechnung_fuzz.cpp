// An energy book computed month by month: every period kind over the
// years the scan found, every cell as the window shows it and the export
// lines. The computation only reads: the book keeps its bytes.
#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "fuzz/fuzzordner.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString name = QStringLiteral("Haus_EG.Seg");
  fuzz::Datei_schreiben(name, bytes);
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");
  Energieendung = QStringLiteral(".Seg");
  Energiedateiname = name;
  if (!Energiebuch_lesen()) return 0;
  EnergieStammsatz stamm = EnergieStammsatz::Vorgabe();
  stamm.setNumber(EnergieStammsatz::MwSt_Strom, 19);
  const QString waehrung = QStringLiteral("€");
  for (qint32 art = 3; art <= 8; ++art) {
    const Energiezeitraum z{art, Jahr_min_Energie, Jahr_bis, 3, 10, QStringLiteral("Strom")};
    const Energieberechnung b = Energie_berechnen(Energiebuchpfad(), z, QStringLiteral("Strom"), stamm);
    if (b.zeilen.size() > Energiesaetze) std::abort();  // never more rows than records
    const QStringList zeilen = Energieexportzeilen(b, waehrung);
    if (zeilen.size() != b.zeilen.size() + 2) std::abort();
    for (const QString& zeile : zeilen) fuzz::Verwenden(zeile);
  }
  fuzz::Unveraendert(name, bytes);
  return 0;
}
