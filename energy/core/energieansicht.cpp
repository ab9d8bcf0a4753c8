/*
 * Turns one energy book into a table of yearly figures and hands it out as text, cell by cell.
 * Energieansicht_berechnen walks the record file once, gathers the months per year, raises the
 * amounts by the VAT rate and adds a totals row if a month was counted. The title and cell
 * functions only read that result, so it has to be computed first. Energieansicht_zeilen decides
 * how many rows exist, and the cell function relies on it before it touches the totals.
 */
#include "energy/core/energieansicht.h"

#include <QMap>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiegesamt.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"

namespace {

// Adds p percent: 100 at 19 gives 119. A rate of zero or below leaves x as it is.
double erhoehen(double x, double p) { return p > 0 ? x + x / 100 * p : x; }

// The test for a zero abschlag comes first because it is the divisor; so a year with neither
// prepayment nor difference shows -100, not 0.
double prozent(double differenz, double abschlag) {
  if (abschlag == 0) return -100;
  if (differenz == 0) return 0;
  return differenz / abschlag * 100;
}

QString Einheit(const QString& art, qint32 heizoel) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral("m³");
  if (art == QStringLiteral("Heizöl")) {
    switch (heizoel) {
      case 1: return QStringLiteral("Ltr.");
      case 2: return QStringLiteral("kW/h");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return {};
}

}  // namespace

Energieansicht Energieansicht_berechnen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm) {
  Energieansicht a;
  a.art = energieart;
  a.einheit = Einheit(energieart, stamm.int32(EnergieStammsatz::Heizoel_Einheit));
  if (pfad.isEmpty()) return a;
  // Both early returns leave the rows empty, but art and unit are already set.
  const RecordScan scan(pfad, Energiedatensatz::Size);
  if (!scan.exists() || scan.unreadable()) return a;
  a.vorhanden = true;
  const double p = Mehrwertsteuer_von(energieart, stamm);
  const bool gas = energieart == QLatin1String("Gas");
  // One walk over the book: the reading before a record is that of the
  // record before it in the file, whatever its year.
  QMap<qint32, Energiejahr> jahre;
  Jahresbereich bereich;
  double vorher = 0;
  for (qint64 i = 0; i < scan.count(); ++i) {
    // The monthly formula, unraised: the view raises its costs per year.
    const Energiezeile e = Energiesatz_berechnen(scan.record(i), vorher, gas, 0);
    // Taken before the filter below, so a year without a single reading can still widen the range
    // of rows.
    bereich.nehmen(e.jahr);
    // A month without a reading adds nothing to its year.
    if (e.jahr >= kJahr_min && e.jahr <= kJahr_max && e.zaehlerstand > 0) {
      Energiejahr& j = jahre[e.jahr];
      ++j.monate;
      j.verbrauch += e.verbrauch;
      j.kosten += e.gessumme;
      j.abschlag += e.abschlag;
      // The credit is raised here month by month, costs and prepayments once per year further
      // down; raising j.guthaben there too would count the tax twice.
      j.guthaben += erhoehen(e.guthaben, p);
    }
  }
  // A book without records of a valid year shows the one row of year 0.
  if (bereich.leer()) bereich.von = bereich.bis = 0;
  Energiejahr summe;
  for (qint32 y = bereich.von; y <= bereich.bis; ++y) {
    // A year inside the range that has no entry gets a default one, so gaps still appear as rows.
    Energiejahr j = jahre.value(y);
    j.jahr = y;
    j.kosten = erhoehen(j.kosten, p);
    j.abschlag = erhoehen(j.abschlag, p);
    // Positive means more was paid than used: prepayments 1200, costs 1190 and credit 50 give 60,
    // which is 5 percent of 1200.
    j.differenz = j.abschlag - j.kosten + j.guthaben;
    j.prozent = prozent(j.differenz, j.abschlag);
    a.jahre.append(j);
    summe.monate += j.monate;
    summe.verbrauch += j.verbrauch;
    summe.kosten += j.kosten;
    summe.abschlag += j.abschlag;
    summe.guthaben += j.guthaben;
  }
  if (summe.monate > 0) {
    summe.differenz = summe.abschlag - summe.kosten + summe.guthaben;
    // Worked out from the totals, since the yearly percentages cannot be added up.
    summe.prozent = prozent(summe.differenz, summe.abschlag);
    a.summen = summe;
  }
  return a;
}

int Energieansicht_zeilen(const Energieansicht& a) { return int(a.jahre.size()) + (a.summen ? 1 : 0); }

// The heading has two lines: row 0 carries the art above most columns, any other row gives the
// second line. In column 5 they read together as "Guthaben/" and "Nachzahlung".
QString Energieansicht_titel(const Energieansicht& a, int zeile, int spalte) {
  if (zeile == 0) {
    if (spalte == 0) return QStringLiteral("Jahr");
    if (spalte == 5) return QStringLiteral("Guthaben/");
    return spalte > 0 && spalte < kEnergieansichtspalten ? a.art : QString();
  }
  static const char* const kZeile1[] = {"",         "Monate",      "Verbrauch", " Kosten",
                                        "Abschlag", "Nachzahlung", "Differenz", "% Differenz"};
  return spalte >= 0 && spalte < kEnergieansichtspalten ? QString::fromLatin1(kZeile1[spalte]) : QString();
}

// Here row 0 is the first year, not a heading line.
QString Energieansicht_zelle(const Energieansicht& a, int zeile, int spalte, const QString& waehrung) {
  const QString blank = QStringLiteral(" ");
  if (zeile < 0 || zeile >= Energieansicht_zeilen(a)) return {};
  if (zeile < a.jahre.size()) {
    const Energiejahr& j = a.jahre[zeile];
    switch (spalte) {
      case 0: return QString::number(j.jahr);
      case 1: return numbers::format(u"%3d", {j.monate});
      case 2: return numbers::formatN(j.verbrauch, 6, 2) + blank + a.einheit;
      case 3: return numbers::formatM(j.kosten, 10, 2, waehrung);
      case 4: return numbers::formatM(j.abschlag, 10, 2, waehrung);
      case 5: return numbers::formatM(j.guthaben, 3, 2, waehrung);
      case 6: return numbers::formatM(j.differenz, 6, 2, waehrung);
      case 7: return numbers::formatN(j.prozent, 8, 2) + QStringLiteral(" %");
      default: return {};
    }
  }
  // The range check above lets a row behind the years through only if summen is set, so the
  // dereference holds.
  const Energiejahr& s = *a.summen;
  const QString w = waehrung.trimmed();
  switch (spalte) {
    case 0: return numbers::format(u"%6s", {QStringLiteral("Summen")});
    case 1: return numbers::format(u"%4d", {s.monate});
    case 2: return numbers::formatN(s.verbrauch, 10, 2) + blank + a.einheit;
    case 3: return numbers::formatN(s.kosten, 10, 2) + blank + w;
    case 4: return numbers::formatN(s.abschlag, 10, 2) + blank + w;
    case 5: return numbers::formatM(s.guthaben, 8, 2, waehrung);
    case 6: return numbers::formatM(s.differenz, 8, 2, waehrung);
    case 7: return numbers::formatN(s.prozent, 8, 2) + QStringLiteral(" %");
    default: return {};
  }
}
