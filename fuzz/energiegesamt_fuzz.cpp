// An energy book totalled per year and compared month by month: every
// cell and export line as the windows and the report show them. A damaged
// year never widens the walk; the book keeps its bytes.
#include "energy/core/energiebuch.h"
#include "energy/core/energiegesamt.h"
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
  EnergieStammsatz stamm = EnergieStammsatz::Vorgabe();
  stamm.setNumber(EnergieStammsatz::MwSt_Gas, 19);
  const QString waehrung = QStringLiteral("€");
  for (const QString& art : {QStringLiteral("Gas"), QStringLiteral("Heizöl")}) {
    const Energiegesamt g = Energie_gesamt_berechnen(Energiebuchpfad(), art, stamm);
    if (g.jahre.size() > kJahr_max - kJahr_min + 1) std::abort();
    const QStringList gesamt = Gesamtexportzeilen(g, waehrung);
    if (gesamt.size() != g.jahre.size() + 2) std::abort();
    for (const QString& zeile : gesamt) fuzz::Verwenden(zeile);
    const Jahresvergleich v = Alle_Jahre_vergleichen(Energiebuchpfad(), art, stamm);
    if (v.jahre.size() > kJahr_max - kJahr_min + 1) std::abort();
    for (const Vergleichsjahr& j : v.jahre)
      if (j.monate < 0 || j.monate > 12) std::abort();
    for (const QString& zeile : Vergleichsexportzeilen(v, waehrung)) fuzz::Verwenden(zeile);
  }
  fuzz::Unveraendert(name, bytes);
  return 0;
}
