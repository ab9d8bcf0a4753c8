// An energy book drawn as every chart: each period kind and content over
// the years the scan found, the points' labels and value texts. The yearly
// chart never walks more years than its range holds and never charts more
// records than the book has; the book keeps its bytes.
#include "energy/core/energiebuch.h"
#include "energy/core/energiediagramm.h"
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
  for (qint32 zeitraum = 1; zeitraum <= 4; ++zeitraum)
    for (qint32 inhalt = 1; inhalt <= 8; ++inhalt) {
      Energiediagrammwahl w;
      w.zeitraumart = zeitraum;
      w.inhalt = inhalt;
      w.jahr_von = Jahr_min_Energie;
      w.jahr_bis = Jahr_bis;
      w.monat_von = zeitraum == 3 ? 1 : 3;
      w.monat_bis = 12;
      w.energieart = w.auswahl = QStringLiteral("Strom");
      w.waehrung = QStringLiteral("€");
      const Diagrammbild b = Energiediagramm_berechnen(Energiebuchpfad(), w, stamm);
      const qint64 grenze = zeitraum == 4 ? qint64(Jahr_bis) - Jahr_min_Energie + 2 : qint64(Energiesaetze) + 1;
      if (qint64(b.Punkte.size()) > grenze) std::abort();
      if (b.Werttexte.size() != b.Punkte.size() || b.Werttexte2.size() != b.Punkte2.size()) std::abort();
      for (const Diagrammpunkt& p : b.Punkte) fuzz::Verwenden(p.Beschriftung);
      for (const QString& t : b.Werttexte) fuzz::Verwenden(t);
      fuzz::Verwenden(b.Titel + b.Achsentitel + b.Fusszeile);
    }
  fuzz::Unveraendert(name, bytes);
  return 0;
}
