// A house's booking file "<house>.kvd" as the self-configured booking
// reports read it: the default layouts and one naming every caption, for
// one flat and every flat, with and without a criterion, every cell made.
//
// Rules the results keep: the rows are those of the evaluation for the
// same criteria, in its order, with its amounts, one cell per column;
// the file is never changed.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzzordner.h"
#include "printing/core/auswahlbericht.h"
#include "printing/core/drucklayout.h"
#include "records/core/auswertung.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

namespace {

const QString kObjekt = QStringLiteral("Haus Sonnenweg");

bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(kObjekt + QStringLiteral(".kvd"), bytes);
  AktivesObjekt = kObjekt;

  std::vector<std::vector<Auswahlspalte>> layouts;
  for (const qint32 art : {Layout_Konto, Layout_Objekt}) {
    Drucklayout_lesen(art);
    layouts.push_back(Auswahlspalten(Spaltenlayout));
  }
  Drucklayout alle;
  for (int k = 1; k <= kAuswahlspalten; ++k) alle.setText(Drucklayout::Spaltenname(k), Beschriftungen.slot(k + 2));
  alle.setText(Drucklayout::Spaltenname(1), Beschriftungen.slot(1));
  layouts.push_back(Auswahlspalten(alle));

  const QDate tag = fuzz::Stichtag(bytes, Objektsatz::Size, Objektsatz::Datum.offset, Objektsatz::Datum.length);
  Objektsatz erster;
  erster.assign(bytes);
  Auswertungskriterien k;
  k.Wohnung = erster.text(Objektsatz::Wohnung);
  k.Auswahlmonat = tag.month();
  k.Berechnungsjahr = tag.year();
  k.Datum_von = tag.addDays(-40);
  k.Datum_bis = tag.addDays(40);
  k.Kriterium = erster.text(Objektsatz::Rubrik);
  for (const Auswertungsbereich bereich : {Auswertungsbereich::Wohnung, Auswertungsbereich::Alle_Wohnungen}) {
    k.Bereich = bereich;
    for (const qint32 art : {3, 4, 5, 6}) {
      k.Berechnungsart = art;
      const Auswertungsergebnis auswertung = Auswertung_berechnen(kObjekt, k);
      for (const auto& spalten : layouts) {
        int i = 0;
        const Auswertungsergebnis e =
            Auswahlbericht_lesen(kObjekt, k, spalten, QStringLiteral("€"), [&](const QStringList& z, double betrag) {
              if (z.size() != qsizetype(spalten.size()) || i >= auswertung.anzahl() ||
                  !gleich(betrag, auswertung.betrag(i)))
                std::abort();
              for (const QString& t : z) fuzz::Verwenden(t);
              ++i;
            });
        if (i != auswertung.anzahl() || !gleich(e.Saldo, auswertung.Saldo)) std::abort();
      }
      fuzz::Verwenden(Auswahlbericht_Titel(bereich == Auswertungsbereich::Alle_Wohnungen, Beschriftungen.slot(1), art,
                                           QStringLiteral("März"), k.Berechnungsjahr, k.Kriterium,
                                           QStringLiteral("01.01.2020"), QStringLiteral("31.12.2020")));
    }
  }
  fuzz::Unveraendert(kObjekt + QStringLiteral(".kvd"), bytes);
  return 0;
}
