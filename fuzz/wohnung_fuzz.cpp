// A flat's file "<house>_<flat>.Bew": read when the flat becomes active,
// its numbers as the windows show them, the house's flats listed, and its
// records and energy master record taken over by another flat.
#include "fuzz/fuzzordner.h"
#include "platform/core/numbers.h"
#include "printing/core/zahltext.h"
#include "records/core/datenhaltung.h"
#include "records/core/wohnung.h"
#include "records/core/wohnungen.h"

// Runs the bytes through two flats: "EG links" is read and saved back, then "OG rechts" takes its
// data over. The only explicit check is that the first read leaves the file unchanged; the other
// steps just have to get through.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Neuer_Lauf();
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray());
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg_EG links.Bew"), bytes);
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg_EG links.Ste"), bytes);
  AktivesObjekt = QStringLiteral("Haus Sonnenweg");
  AktiveWohnung = QStringLiteral("EG links");
  const bool gelesen = Bew_lesen();
  // Must stand before Bew_speichern, which may rewrite the file.
  fuzz::Unveraendert(QStringLiteral("Haus Sonnenweg_EG links.Bew"), bytes);
  if (gelesen) {
    // The numbers come from arbitrary input, so the three formatters may be given values no window
    // would normally show.
    for (DoubleField feld : {WohnungsSatz::Raeume, WohnungsSatz::Wohnflaeche, WohnungsSatz::Miete,
                             WohnungsSatz::Nebenkosten, WohnungsSatz::Kaution, WohnungsSatz::Personen}) {
      const double wert = Wohnungspuffer.number(feld);
      fuzz::Verwenden(numbers::grouped(wert));
      fuzz::Verwenden(numbers::money(wert, QStringLiteral("€")));
      fuzz::Verwenden(Zahl_allgemein(wert));
    }
    fuzz::Verwenden(Wohnungspuffer.text(WohnungsSatz::Name) + Wohnungspuffer.text(WohnungsSatz::Vermietet_am));
    Bew_speichern();
  }
  for (const QString& w : Wohnungen_lesen()) fuzz::Verwenden(w);
  // Puts the raw input back after the save above, so that the takeover starts from the same bytes
  // as the first read.
  fuzz::Datei_schreiben(QStringLiteral("Haus Sonnenweg_EG links.Bew"), bytes);
  // From here the active flat is the target and "EG links" the source.
  AktiveWohnung = QStringLiteral("OG rechts");
  Bewohner_uebernehmen(QStringLiteral("EG links"));
  Energiestammdaten_uebernehmen(QStringLiteral("EG links"));
  if (Bew_lesen()) fuzz::Verwenden(Wohnungspuffer.text(WohnungsSatz::Wohnungsname));
  return 0;
}
