// A file of the sibling program Kalvento picked for the take-over: read and
// checked as its energy records, the checked records written as the flat's
// book and scanned there; the same bytes read as its master record of
// electricity and heating oil.
#include "energy/core/energieuebernahme.h"
#include "fuzz/fuzzordner.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");
  Energieendung = QStringLiteral(".Seg");
  Energiedateiname = QStringLiteral("Haus_EG.Seg");
  const QString quelle = fuzz::Datei_schreiben(QStringLiteral("Kalvento.Seg"), bytes);
  const Quelldaten d = Kalvento_Energiedaten_lesen(quelle, Energiebuchpfad());
  fuzz::Unveraendert(QStringLiteral("Kalvento.Seg"), bytes);
  if (d.status == Pruefstatus::Gut) {
    if (d.saetze < 1 || d.buch.size() != d.saetze * Energiedatensatz::Size) std::abort();
    if (!Energiebuch_ersetzen(Energiebuchpfad(), d)) std::abort();
    if (!Energiebuch_lesen() || Energiesaetze != d.saetze) std::abort();
    // Only plausible months and years reach the book.
    if (Jahr_min_Energie < kJahr_min || Jahr_bis > kJahr_max || Folgemonat < 1) std::abort();
    for (const QString& b : Energiebemerkungen) fuzz::Verwenden(b);
  } else if (!d.buch.isEmpty()) {
    std::abort();
  }

  const QString stamm = fuzz::Datei_schreiben(QStringLiteral("Kalvento.Sth"), bytes);
  for (const char* endung : {".Seg", ".Heg"}) {
    EnergieStammdaten = EnergieStammsatz::Vorgabe();
    const Stammuebernahme s = Kalvento_Stammdaten_uebernehmen(stamm, QString::fromLatin1(endung));
    if ((s == Stammuebernahme::Erledigt) != (bytes.size() >= Uebernahme_Stammsatz::Size)) std::abort();
    const qint32 einheit = EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit);
    if (einheit < 1 || einheit > 3) std::abort();
    fuzz::Verwenden(QString::number(EnergieStammdaten.number(EnergieStammsatz::Preis_Heizoel)) +
                    QString::number(EnergieStammdaten.number(EnergieStammsatz::Abschlag_Strom)));
  }
  return 0;
}
