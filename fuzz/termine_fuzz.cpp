// The appointment file "Termin.trm" as both programs read it: Mahnwart's
// scan for what falls due, then Domivo's places list, the read of every
// record, an insert in date order, a change and a removal.
#include "fuzz/fuzzordner.h"
#include "platform/core/record_file.h"
#include "records/core/termine.h"
#include "watcher/core/waechter.h"

namespace {

void waechter_scan(const QByteArray& bytes) {
  const QDate heute = fuzz::Stichtag(bytes, TerminSatz::Size, TerminSatz::Datum.offset, TerminSatz::Datum.length);
  const QList<waechter::Faelliges> faellig = waechter::Faellige_Eintraege(heute);
  for (const waechter::Faelliges& f : faellig)
    for (const QString& wert : f.werte) fuzz::Verwenden(wert);
  (void)waechter::Laufende_bestimmen(faellig);
  fuzz::Verwenden(waechter::Fenstertitel(heute));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Termin.trm"), bytes);
  waechter_scan(bytes);

  QStringList orte;
  Terminorte_lesen(orte);
  const qint32 anzahl = qint32(bytes.size() / TerminSatz::Size);
  for (qint32 n = 1; n <= anzahl; ++n) {
    if (!Termin_lesen(n)) break;
    fuzz::Verwenden(Terminlesepuffer.text(TerminSatz::Datum) + Terminlesepuffer.text(TerminSatz::Uhrzeit));
  }
  fuzz::Unveraendert(QStringLiteral("Termin.trm"), bytes);

  Terminpuffer.clear();
  Terminpuffer.setText(TerminSatz::Name, u"Schornsteinfeger");
  Terminpuffer.setText(TerminSatz::Datum, u"15.06.2026");
  Terminpuffer.setText(TerminSatz::Uhrzeit, u"10:30");
  Termin_speichern();
  if (Termin_lesen(1)) {
    const TerminSatz gezeigt = Terminlesepuffer;
    Terminpuffer.setText(TerminSatz::Datum, u"01.01.2020");
    Termin_aendern(1, gezeigt);
  }
  if (Termin_lesen(2)) {
    const TerminSatz gezeigt = Terminlesepuffer;
    Termin_loeschen(2, gezeigt);
  }
  return 0;
}
