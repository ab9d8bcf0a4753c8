// A house's booking file "<house>.kvd" as the cost chart reads it: every
// grouping, both scopes and every period kind, with the first booking's
// own texts and year as the chart's entry and period, every value as the
// chart writes it and the note on what the chart lacks.
//
// Rules the charts keep: a whole-house chart has at most one point per
// entry and none of zero; a single-entry chart has one point per year or
// month asked for; the bookings left out for their date are never more
// than the records; the file is never changed.
#include <cstdlib>

#include "fuzz/fuzzordner.h"
#include "platform/core/dates.h"
#include "platform/core/record.h"
#include "records/core/datenhaltung.h"
#include "records/core/kostendiagramm.h"
#include "records/core/objektdatei.h"

namespace {

const QString kObjekt = QStringLiteral("Haus Sonnenweg");

void pruefen(const Kostendiagramm& k) {
  if (k.uebergangen > k.saetze) std::abort();
  for (const Diagrammpunkt& p : k.Bild.Punkte) {
    if (p.Negativ != (p.Wert < 0)) std::abort();
    fuzz::Verwenden(p.Beschriftung + Diagrammzahl(p.Wert, 2) + Diagrammzahl(p.Wert, 4));
  }
  fuzz::Verwenden(k.Bild.Titel + k.Bild.Fusszeile + k.Bild.Achsentitel);
  fuzz::Verwenden(Diagrammluecken_Text(k, kObjekt));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(kObjekt + QStringLiteral(".kvd"), bytes);
  AktivesObjekt = kObjekt;

  const QDate tag = fuzz::Stichtag(bytes, Objektsatz::Size, Objektsatz::Datum.offset, Objektsatz::Datum.length);
  Objektsatz erster;
  erster.assign(bytes);
  const TextField felder[] = {Objektsatz::Wohnung, Objektsatz::Rubrik, Objektsatz::Bezeichnung,
                              Objektsatz::Zahlungspartner};
  const QString jahr = QString::number(tag.year());
  for (qint32 gruppe = 1; gruppe <= 4; ++gruppe) {
    Diagrammwahl w;
    w.Gruppe = gruppe;
    w.Begriff = erster.text(felder[gruppe - 1]);
    w.Eintraege = {w.Begriff, w.Begriff + QLatin1Char(' '), QStringLiteral("EG")};
    w.Datum_von = tag.addDays(-400);
    w.Datum_bis = tag.addDays(400);
    w.Datumstext_von = dates::format(w.Datum_von);
    w.Datumstext_bis = dates::format(w.Datum_bis);
    for (qint32 bereich = 1; bereich <= 2; ++bereich)
      for (qint32 zeitraum = 1; zeitraum <= 3; ++zeitraum)
        for (const QString& monat : {QString(), QStringLiteral("Mai")}) {
          w.Bereich = bereich;
          w.Zeitraum = zeitraum;
          w.Zeitraum_von = zeitraum == 1 ? monat : QString::number(tag.year() - 1);
          w.Zeitraum_bis = zeitraum == 1 ? jahr : QString::number(tag.year() + 1);
          const Kostendiagramm k = Kostendiagramm_berechnen(kObjekt, w);
          pruefen(k);
          if (bereich == 1 && k.Bild.Punkte.size() > size_t(w.Eintraege.size())) std::abort();
          const size_t punkte = zeitraum != 1 ? 3 : monat.isEmpty() ? 12 : 1;
          if (bereich == 2 && k.vorhanden && !k.unlesbar && k.Bild.Punkte.size() != punkte) std::abort();
          if (zeitraum != 1) break;
        }
  }
  fuzz::Unveraendert(kObjekt + QStringLiteral(".kvd"), bytes);
  return 0;
}
