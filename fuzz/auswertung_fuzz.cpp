// A house's booking file "<house>.kvd" as the cost evaluation reads it:
// the whole-house total, one flat and every flat in each period mode, with
// and without a criterion in each criterion field, every cell as the
// result grid shows it and the note on what the result lacks. The periods
// and the flat and criterion are taken from the file's own first booking,
// so that the evaluations find rows.
//
// Rules the results keep: the whole-house total lists every record; a
// period evaluation lists a part of it, in file order, never a booking it
// left out for its date; each running total is the one before plus the
// row's amount; the file is never changed.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzzordner.h"
#include "platform/core/dates.h"
#include "platform/core/record.h"
#include "records/core/auswahlliste.h"
#include "records/core/auswertung.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

namespace {

const QString kObjekt = QStringLiteral("Haus Sonnenweg");

bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

void pruefen(const Auswertungsergebnis& e, const Auswertungsergebnis& gesamt) {
  if (e.anzahl() + e.uebergangen > e.saetze || e.saetze != gesamt.saetze) std::abort();
  double summe = 0;
  qint32 vorige = 0;
  for (int i = 0; i < e.anzahl(); ++i) {
    const qint32 nr = e.satznummer(i);
    if (nr <= vorige || nr > gesamt.anzahl()) std::abort();
    vorige = nr;
    summe += e.betrag(i);
    if (!gleich(e.gesamt(i), summe) || !gleich(e.betrag(i), gesamt.betrag(nr - 1))) std::abort();
    // A row of a period always has a date.
    if (e.bereich != Auswertungsbereich::Gesamt && !dates::parse(e.text(i, kSpalteDatum))) std::abort();
    for (int s = 0; s < kAuswertungsspalten; ++s) fuzz::Verwenden(Auswertungszelle(e, i, s, QStringLiteral("€")));
  }
  if (!gleich(e.Saldo, summe)) std::abort();
  fuzz::Verwenden(Auswertungsluecken_Text(e));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(kObjekt + QStringLiteral(".kvd"), bytes);
  AktivesObjekt = kObjekt;

  Auswertungskriterien k;
  k.Bereich = Auswertungsbereich::Gesamt;
  if (!Auswertung_ausfuehren(k) && Auswertung.saetze > 0) std::abort();
  const Auswertungsergebnis gesamt = Auswertung;
  if (gesamt.anzahl() != gesamt.saetze || gesamt.uebergangen != 0) std::abort();
  pruefen(gesamt, gesamt);

  const QDate tag = fuzz::Stichtag(bytes, Objektsatz::Size, Objektsatz::Datum.offset, Objektsatz::Datum.length);
  Objektsatz erster;
  erster.assign(bytes);
  k.Wohnung = erster.text(Objektsatz::Wohnung);
  k.Auswahlmonat = tag.month();
  k.Berechnungsjahr = tag.year();
  k.Datum_von = tag.addDays(-40);
  k.Datum_bis = tag.addDays(40);
  for (const Auswertungsbereich bereich : {Auswertungsbereich::Wohnung, Auswertungsbereich::Alle_Wohnungen}) {
    k.Bereich = bereich;
    for (qint32 art = 0; art <= 9; ++art) {
      k.Berechnungsart = art;
      for (const qint32 feld : {-1, 0, 1, 2, 3}) {
        k.Kriterienfeld = feld;
        const TextField felder[] = {Objektsatz::Rubrik, Objektsatz::Bezeichnung, Objektsatz::Zahlungspartner,
                                    Objektsatz::Hersteller};
        k.Kriterium = erster.text(felder[feld < 0 ? 0 : feld]);
        pruefen(Auswertung_berechnen(kObjekt, k), gesamt);
        if (art % 2 == 1) break;  // the field counts only with a criterion
      }
    }
  }
  // The criteria dialog's value list of each field.
  for (qint32 position = -1; position <= 4; ++position) {
    Auswahlliste werte;
    Kriterienwerte_lesen(kObjekt, position, werte);
    for (const QString& w : werte.werte()) fuzz::Verwenden(w);
  }
  fuzz::Unveraendert(kObjekt + QStringLiteral(".kvd"), bytes);
  return 0;
}
