/*
 * Turns the choices of the evaluation dialog into a period mode, captions and the criteria that
 * Auswertung_berechnen takes, and holds the state shared with the result windows.
 * Berechnungsart_von yields the mode from which Ergebnistitel and Berichtstitel choose their
 * wording. A reset clears the shared values and the installed window calls alike, so the calls
 * must be installed again after it.
 */
#include "records/core/auswertungskriterien.h"

#include <QStringList>
#include <array>

#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "records/core/auswahlliste.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"

qint32 Wohnungsbereich = 0;
qint32 Berechnungsansicht = 0;
qint32 Auswahlmonat = 0;
QString Auswahlmonatsname;
qint32 Berechnungsjahr = 0;
qint32 Berechnungsart = 0;
qint32 Kriterienfeld = 0;

namespace {

Auswertungsfenster g_fenster;

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Wohnungsbereich = 0;
  Berechnungsansicht = 0;
  Auswahlmonat = 0;
  Auswahlmonatsname.clear();
  Berechnungsjahr = 0;
  Berechnungsart = 0;
  Kriterienfeld = 0;
  g_fenster = {};
});

}  // namespace

// The cast relies on the enumerators being numbered 0 to 3 without a gap.
std::optional<Kriterienart> Kriterienart_von(qint32 position) {
  if (position < 0 || position > 3) return std::nullopt;
  return Kriterienart(position);
}

qint32 Kriterienfeld_von(qint32 position) { return Kriterienart_von(position) ? position : 0; }

// A year takes precedence over a range. Month, range and criterion without a year give 7 + 1 = 8;
// a month alone gives 0.
qint32 Berechnungsart_von(bool monat, bool jahr, bool zeitraum, bool kriterium) {
  const qint32 k = kriterium ? 1 : 0;
  if (jahr) return (monat ? 1 : 3) + k;
  if (zeitraum) return (monat ? 7 : 5) + k;
  return 0;
}

QString Monatsname(qint32 monat) {
  static const std::array<const char*, 12> namen = {"Januar",    "Februar", "März",     "April",
                                                    "Mai",       "Juni",    "Juli",     "August",
                                                    "September", "Oktober", "November", "Dezember"};
  if (monat < 1 || monat > 12) return {};
  return QString::fromUtf8(namen[size_t(monat - 1)]);
}

qint32 Jahr_begrenzt(qint32 jahr, qint32 jahr_min, qint32 jahr_max) {
  // Must come first: with the bounds 2024 and 1955 a typed 2020 would otherwise become 1955.
  if (jahr_min > jahr_max) return jahr;
  if (jahr > jahr_max) return jahr_max;
  if (jahr < jahr_min) return jahr_min;
  return jahr;
}

void Kriterienwerte_lesen(const QString& objekt, qint32 position, Auswahlliste& liste) {
  // Emptied before any check, so that no early return leaves the values of another field or house
  // behind.
  liste.leeren();
  const std::optional<Kriterienart> art = Kriterienart_von(position);
  if (!art || objekt.isEmpty()) return;
  // Indexed by Kriterienart; the order must also match kKriterienfelder in the evaluation, or the
  // list would offer values of a field that is not compared.
  static constexpr std::array<TextField, 4> felder = {Objektsatz::Rubrik, Objektsatz::Bezeichnung,
                                                      Objektsatz::Zahlungspartner, Objektsatz::Hersteller};
  const TextField feld = felder[size_t(*art)];
  const RecordScan scan(Datenpfad(objekt + QStringLiteral(".kvd")), Objektsatz::Size);
  if (!scan.exists() || scan.unreadable()) return;
  QStringList werte;
  werte.reserve(qsizetype(scan.count()));
  for (qint64 i = 0; i < scan.count(); ++i) werte.push_back(readText(scan.record(i), feld));
  liste.alle_aufnehmen(werte, true);
}

QString Ergebnistitel(qint32 berechnungsart, const QString& monatsname, qint32 jahr, const QString& von,
                      const QString& bis) {
  switch (berechnungsart) {
    case 1:
    case 2: return QStringLiteral("Berechnen Monat ") + monatsname + QStringLiteral("/Jahr ") + QString::number(jahr);
    case 3:
    case 4: return QStringLiteral("Berechnen Jahr ") + QString::number(jahr);
    // Takes the range modes 5 to 8, but also 0 and any unknown mode.
    default:
      return QStringLiteral("Zeitraum vom ") + von + QStringLiteral(" bis ") + bis + QStringLiteral(" berechnen.");
  }
}

std::optional<QString> Berichtstitel(qint32 wohnungsbereich, qint32 berechnungsart, const QString& einheit) {
  const QString ende = QStringLiteral("  berechen <");
  if (wohnungsbereich == 0) {
    if (berechnungsart != 5 || einheit == QStringLiteral("Wohnung"))
      return QStringLiteral("> Aktuelle ") + einheit + ende;
    if (einheit == QStringLiteral("Konto")) return QStringLiteral("> Aktuelles ") + einheit + ende;
    return std::nullopt;
  }
  // The plural depends on the unit: "Wohnung" takes "en", "Kostenstelle" takes "n", and "Konten"
  // is written out. Any other unit gives no caption.
  if (einheit == QStringLiteral("Wohnung")) return QStringLiteral("> Alle ") + einheit + QStringLiteral("en") + ende;
  if (einheit == QStringLiteral("Kostenstelle")) {
    if (berechnungsart == 6) return std::nullopt;
    return QStringLiteral("> Alle ") + einheit + QStringLiteral("n") + ende;
  }
  if (einheit == QStringLiteral("Konto")) return QStringLiteral("> Alle Konten berechen <");
  return std::nullopt;
}

Auswertungskriterien Auswertungskriterien_von(const Auswertungswahl& wahl) {
  Auswertungskriterien k;
  // Only 1 selects every flat, any other value the active one; Gesamt never results from here.
  k.Bereich = wahl.Wohnungsbereich == 1 ? Auswertungsbereich::Alle_Wohnungen : Auswertungsbereich::Wohnung;
  // Read from the shared state at the time of the call, not from `wahl`, so the active flat must
  // already be the wanted one.
  k.Wohnung = AktiveWohnung;
  k.Berechnungsart = wahl.Berechnungsart;
  k.Auswahlmonat = wahl.Auswahlmonat;
  k.Berechnungsjahr = wahl.Berechnungsjahr;
  k.Datum_von = wahl.Datum_von;
  k.Datum_bis = wahl.Datum_bis;
  k.Kriterium = wahl.Kriterium;
  k.Kriterienfeld = Kriterienfeld_von(wahl.Kriterienfeld);
  return k;
}

// Replaces all four calls at once. To change a single one, fetch the set, alter it and install it
// again.
void Auswertungsfenster_setzen(Auswertungsfenster fenster) { g_fenster = std::move(fenster); }
Auswertungsfenster Auswertungsfenster_holen() { return g_fenster; }
