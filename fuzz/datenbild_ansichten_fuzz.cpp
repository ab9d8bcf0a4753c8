// The data screen's views over one input taken as a house's booking file
// and as the appointment file: the units of the file's own first bookings
// summed, the watched due dates and the coming appointments from a day
// taken from the file, every cell as the screen shows it.
//
// Rules the views keep: no unit counts more bookings than the file holds,
// nor more categories than bookings; the house's sums are the units' sums;
// every due-date and appointment row lies within the file, in file order,
// with the days it shows; neither file is changed.
#include <cmath>
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "platform/core/record.h"
#include "records/core/datenbild_ansichten.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"

namespace {

const QString kObjekt = QStringLiteral("Haus Sonnenweg");

void zellen(const QStringList& z) {
  for (const QString& t : z) fuzz::Verwenden(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  const QString kvd = fuzz::Datei_schreiben(kObjekt + QStringLiteral(".kvd"), bytes);
  const QString trm = fuzz::Datei_schreiben(QStringLiteral("Termin.trm"), bytes);
  AktivesObjekt = kObjekt;
  const qint64 buchungen = qint64(size) / Objektsatz::Size;

  QStringList einheiten;
  for (qint64 n = 0; n < buchungen && n < 4; ++n)
    einheiten << readText(bytes.constData() + n * Objektsatz::Size, Objektsatz::Wohnung);
  einheiten.removeDuplicates();
  const Einheitenuebersicht u = Einheiten_berechnen(kvd, einheiten);
  qint64 gezaehlt = 0;
  for (const Einheitensumme& e : u.Einheiten) {
    if (e.Rubriken > e.Buchungen || e.Einnahmen < 0 || e.Ausgaben > 0) std::abort();
    gezaehlt += e.Buchungen;
    fuzz::Verwenden(QString::number(e.Prozent()));
    zellen(Einheitenzellen(e, QStringLiteral("€")));
  }
  if (gezaehlt > buchungen) std::abort();
  zellen(Einheitensummenzellen(u, QStringLiteral("€")));

  const QDate heute =
      fuzz::Stichtag(bytes, Objektsatz::Size, Objektsatz::Termindatum.offset, Objektsatz::Termindatum.length);
  qint32 vorige = 0;
  for (const Garantiezeile& g : Garantien_sammeln(kvd, heute)) {
    if (g.Satznummer <= vorige || g.Satznummer > buchungen || g.Tage < 0 || g.Zellen.size() != 6) std::abort();
    vorige = g.Satznummer;
    zellen(g.Zellen);
  }

  const QDate tag = fuzz::Stichtag(bytes, TerminSatz::Size, TerminSatz::Datum.offset, TerminSatz::Datum.length);
  for (const qint32 nachlauf : {0, 7, -5}) {
    vorige = 0;
    for (const Terminzeile& t : Termine_sammeln(trm, tag, nachlauf)) {
      if (t.Nummer <= vorige || t.Nummer > qint64(size) / TerminSatz::Size || t.Tage + nachlauf < 0) std::abort();
      if (Fuehrende_Nummer(t.Zellen.front()) != t.Nummer) std::abort();
      vorige = t.Nummer;
      zellen(t.Zellen);
    }
  }
  fuzz::Unveraendert(kObjekt + QStringLiteral(".kvd"), bytes);
  fuzz::Unveraendert(QStringLiteral("Termin.trm"), bytes);
  return 0;
}
