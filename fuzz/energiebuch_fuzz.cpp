// An energy book "<house>_<flat>.Seg": the scan with its years, counts,
// comments and the proposed month, every record read as the change dialog
// shows it, then an insert at its month place, a change in place and a
// removal.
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
  for (const QString& b : Energiebemerkungen) fuzz::Verwenden(b);
  fuzz::Verwenden(Monatsname(Folgemonat) + QString::number(Folgejahr) + QString::number(Jahr_min_Energie) +
                  QString::number(Jahr_bis));
  for (qint32 n = 1; n <= Energiesaetze; ++n) {
    const std::optional<Energiedatensatz> s = Energiesatz_lesen(n);
    if (!s) std::abort();  // the scan counted it
    fuzz::Verwenden(s->text(Energiedatensatz::Monat) + s->text(Energiedatensatz::Art) +
                    s->text(Energiedatensatz::Bemerkung) + QString::number(s->Stand() - s->Anfangsstand()));
  }
  fuzz::Unveraendert(name, bytes);

  Energiedatensatz neu = Energiedatensatz::Neu();
  neu.setText(Energiedatensatz::Monat, u"März");
  neu.setText(Energiedatensatz::Art, u"Strom");
  neu.setInt32(Energiedatensatz::Jahr, 2024);
  neu.setNumber(Energiedatensatz::Zaehlerstand, 4712.3);
  if (Energiesatz_einfuegen(neu) != Energiesatzstatus::Erledigt) return 0;
  if (fuzz::Datei_lesen(name).size() != (bytes.size() / Energiedatensatz::Size + 1) * Energiedatensatz::Size)
    std::abort();  // exactly one record more, whole records only
  if (const std::optional<Energiedatensatz> erster = Energiesatz_lesen(1)) {
    Energiedatensatz geaendert = *erster;
    Aenderung_vorbereiten(geaendert);
    geaendert.setText(Energiedatensatz::Bemerkung, u"Ablesung");
    Energiesatz_aendern(1, *erster, geaendert);
  }
  if (const std::optional<Energiedatensatz> zweiter = Energiesatz_lesen(2)) Energiesatz_loeschen(2, *zweiter);
  return 0;
}
