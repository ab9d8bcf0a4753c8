// A house's booking file "<house>.kvd" as both programs read it: Mahnwart's
// scan for watched due dates, Domivo's scans (the house's span and flats,
// the pick lists of every dialog, the count of houses), the amounts and
// dates as the windows show them, the booking search by text, amount and
// date, then an insert in date order, a change and the sort.
#include "fuzz/fuzzordner.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "printing/core/zahltext.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "watcher/core/waechter.h"

namespace {

const QString kObjekt = QStringLiteral("Haus Sonnenweg");

void waechter_scan(const QByteArray& bytes) {
  const QDate heute =
      fuzz::Stichtag(bytes, Objektsatz::Size, Objektsatz::Termindatum.offset, Objektsatz::Termindatum.length);
  for (const waechter::Faelliges& f : waechter::Faellige_Eintraege(heute))
    for (const QString& wert : f.werte) fuzz::Verwenden(wert);
}

void werte_zeigen() {
  const RecordScan scan(Objektdateiname(), Objektsatz::Size);
  for (qint64 i = 0; i < scan.count(); ++i) {
    const char* satz = scan.record(i);
    const double betrag = readDouble(satz, Objektsatz::Betrag);
    fuzz::Verwenden(numbers::money(betrag, QStringLiteral("€")));
    fuzz::Verwenden(numbers::formatN(betrag, 12));
    fuzz::Verwenden(Zahl_allgemein(betrag));
    (void)Buchungstag(satz);
    (void)numbers::numberKey(numbers::grouped(betrag));
  }
}

void suchen() {
  Suchkriterium text;
  text.Suchbegriff = QStringLiteral("EG");
  Suchkriterium betrag;
  betrag.Suchmodus = kBetragBis;
  betrag.Suchbetrag = -1250;
  Suchkriterium datum;
  datum.Suchmodus = kDatumAb;
  datum.Datum_von = QDate(2024, 1, 1);
  Suchkriterium jahr;
  jahr.Suchmodus = kJahr;
  for (const Suchkriterium& k : {text, betrag, datum, jahr}) {
    const Objekttreffer t = Objekt_durchsuchen(kObjekt, k);
    fuzz::Verwenden(Suchluecken_Text(t.uebergangen, t.unlesbar ? QStringList{t.dateiname} : QStringList{}));
  }
  for (const Objekttreffer& t : Objekte_durchsuchen({kObjekt}, text)) fuzz::Verwenden(t.dateiname);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(kObjekt + QStringLiteral(".kvd"), bytes);
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg_EG links.Bew"), QByteArray(840, '\0'));
  waechter_scan(bytes);

  AktivesObjekt = kObjekt;
  Objektdateien_zaehlen();
  Objektsaetze_zaehlen();
  Objektwerte_sammeln();
  Auswahllisten_fuellen();
  Suchlisten_fuellen();
  Suchlisten_alle_Objekte();
  for (Auswahlliste* liste : TForm9_Listen.alle()) liste->sortieren();
  fuzz::Verwenden(Jahr_min + Jahr_max + Datum_erstes + Datum_letztes);
  werte_zeigen();
  suchen();
  fuzz::Unveraendert(kObjekt + QStringLiteral(".kvd"), bytes);

  Neuer_Objektsatz.clear();
  Neuer_Objektsatz.setText(Objektsatz::Wohnung, u"EG links");
  Neuer_Objektsatz.setText(Objektsatz::Datum, u"15.06.2026");
  Neuer_Objektsatz.setNumber(Objektsatz::Betrag, -249.9);
  Objektsatz_speichern();
  Objektsatz_ersetzen(0);
  Objektdatei_sortieren();
  Buchungsscans_Zuruecksetzen();
  return 0;
}
