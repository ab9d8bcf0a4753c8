/*
 * Report data is prepared in two stages. Auswahlspalten first matches the layout's column names
 * against the global Beschriftungen and keeps the matching slot numbers; Auswahlbericht_lesen then
 * runs the evaluation, rereads each listed record and passes its cells to the caller's callback.
 * Captions are consulted only in the first stage, so columns must be built again after a caption
 * or layout change. The title is built separately from its arguments alone.
 */
#include "printing/core/auswahlbericht.h"

#include "platform/core/cp1252.h"
#include "platform/core/numbers.h"
#include "platform/core/record.h"
#include "platform/core/record_file.h"
#include "printing/core/drucklayout.h"
#include "records/core/beschriftung.h"
#include "records/core/objektdatei.h"

namespace {

constexpr int kInhaltsslots = 12;  // slots 13 and higher have no field

// The characters start one byte after the field's offset, while the length is worked out from the
// field's own start and its capacity.
QString feldtext(const char* satz, TextField feld) {
  const char* f = satz + feld.offset;
  return cp1252::decode(f + 1, kurztextLength(f, feld.length));
}

}  // namespace

std::vector<Auswahlspalte> Auswahlspalten(const Drucklayout& layout) {
  std::vector<Auswahlspalte> spalten;
  for (int k = 1; k <= kAuswahlspalten; ++k) {
    Auswahlspalte s;
    s.name = layout.name(k);
    s.schritt = layout.position(k);
    for (int slot = 1; slot <= kInhaltsslots; ++slot) {
      if (Beschriftungen.slot(slot) != s.name) continue;
      s.slots.push_back(slot);
      // Slots are visited in ascending order and other slots leave the alignment alone: a caption
      // shared by 5 and 9 stays right-aligned, one shared by 5 and 6 ends up centred.
      if (slot == 5) s.ausrichtung = Ausrichtung_Rechts;
      if (slot == 6 || slot == 7) s.ausrichtung = Ausrichtung_Mitte;
    }
    // A column that matched no slot is kept too, so cell k of a row always belongs to column k.
    spalten.push_back(std::move(s));
  }
  return spalten;
}

QString Auswahlzelle(const char* satz, int slot, const QString& waehrung) {
  const auto getrimmt = [satz](TextField f) { return feldtext(satz, f).trimmed(); };
  switch (slot) {
    case 1: return getrimmt(Objektsatz::Wohnung);
    case 2: return getrimmt(Objektsatz::Rubrik);
    case 3: return getrimmt(Objektsatz::Bezeichnung);
    case 4: return getrimmt(Objektsatz::Zahlungspartner);
    case 5: return numbers::formatM(readDouble(satz, Objektsatz::Betrag), 12, 2, waehrung);
    // Dates are padded rather than trimmed: an 8-character text gets two leading blanks, and one
    // longer than 10 is not cut.
    case 6: return feldtext(satz, Objektsatz::Datum).rightJustified(10, QLatin1Char(' '));
    case 7: return feldtext(satz, Objektsatz::Termindatum).rightJustified(10, QLatin1Char(' '));
    case 8: return getrimmt(Objektsatz::Belegbild);
    case 9: return getrimmt(Objektsatz::Sonstiges);
    case 10: return getrimmt(Objektsatz::Hersteller);
    case 11: return getrimmt(Objektsatz::Kundendienst);
    case 12: return getrimmt(Objektsatz::Bemerkung);
    default: return QString();
  }
}

Auswertungsergebnis Auswahlbericht_lesen(const QString& objekt, const Auswertungskriterien& kriterien,
                                         const std::vector<Auswahlspalte>& spalten, const QString& waehrung,
                                         const std::function<void(const QStringList& zellen, double betrag)>& zeile) {
  Auswertungsergebnis e = Auswertung_berechnen(objekt, kriterien);
  if (e.leer()) return e;
  // The evaluation keeps only some fields of a row; the others are read
  // from the same file by the record numbers it listed.
  const RecordScan scan(e.pfad, Objektsatz::Size);
  QStringList zellen;
  for (int i = 0; i < e.anzahl(); ++i) {
    const qint64 nummer = e.satznummer(i);
    // Record numbers count from 1 and the scan from 0, so a number equal to count() is still the
    // last record. Rows already handed to the callback are not taken back when this stops the
    // loop.
    if (scan.unreadable() || nummer > scan.count()) {
      e.unlesbar = true;
      return e;
    }
    const char* satz = scan.record(nummer - 1);
    zellen.clear();
    for (const Auswahlspalte& s : spalten) {
      QString text;
      for (const int slot : s.slots) {
        // The blank depends only on what was collected so far: "", "A", "B" gives "A B".
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += Auswahlzelle(satz, slot, waehrung);
      }
      zellen << text;
    }
    // The list is cleared and refilled for the next booking, so a callback that keeps the cells
    // must copy them.
    zeile(zellen, e.betrag(i));
  }
  return e;
}

QString Auswahlbericht_Titel(bool alle, const QString& einheit, qint32 art, const QString& monatsname, qint32 jahr,
                             const QString& kriterium, const QString& von, const QString& bis) {
  QString vorsatz;
  if (einheit == QStringLiteral("Wohnung")) vorsatz = alle ? QStringLiteral("Alle Wohnungen") : einheit;
  if (einheit == QStringLiteral("Kostenstelle")) vorsatz = alle ? QStringLiteral("Alle Kostenstellen") : einheit;
  if (einheit == QStringLiteral("Konto")) vorsatz = alle ? QStringLiteral("Alle Konten") : einheit;
  // An unknown unit term ends here, whatever the period kind. Otherwise "Konto" with alle set,
  // kind 3 and year 2024 gives "Alle Konten berechnen für Jahr 2024".
  if (vorsatz.isEmpty()) return {};
  const QString j = QString::number(jahr);
  switch (art) {
    case 1: return vorsatz + QStringLiteral(" berechnen für Monat ") + monatsname + QStringLiteral(" und Jahr ") + j;
    // The month is named: only that month is listed.
    case 2:
      return vorsatz + QStringLiteral(" berechnen für Monat ") + monatsname + QStringLiteral(" und Jahr ") + j +
             QStringLiteral(" Rubrik ") + kriterium;
    case 3: return vorsatz + QStringLiteral(" berechnen für Jahr ") + j;
    case 4: return vorsatz + QStringLiteral(" berechnen für Jahr ") + j + QStringLiteral(" Rubrik ") + kriterium;
    case 5: return vorsatz + QStringLiteral(" berechnen vom ") + von + QStringLiteral(" bis ") + bis;
    case 6:
      return vorsatz + QStringLiteral(" berechnen von Rubrik ") + kriterium + QStringLiteral(" vom ") + von +
             QStringLiteral(" bis ") + bis;
    default: return {};
  }
}
