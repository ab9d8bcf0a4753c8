/*
 * Sums the records of one energy book by calendar year for two tables: the yearly totals, and a
 * comparison of all years month by month. Each calculation scans the book once in file order,
 * passes the records through Energiesatz_berechnen, gathers them in a hash by year and then walks
 * the span held by Jahresbereich, so that years without records appear as zero rows. The title and
 * cell functions turn a result into text by row and column, and the export functions join those
 * same texts with "#".
 */
#include "energy/core/energiegesamt.h"

#include <QHash>
#include <algorithm>

#include "energy/core/energieberechnung.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/auswertungskriterien.h"

namespace {

const QString kBlank = QStringLiteral(" ");
const QString kOhneProzent = QStringLiteral("–");

// An empty p prints the dash, which keeps a percentage that cannot be formed apart from a real 0.
QString Prozenttext(const std::optional<double>& p, int breite) {
  return p ? numbers::formatN(*p, breite, 2) + QStringLiteral(" %") : kOhneProzent;
}

// The unit behind the number in the consumption column. Heizöl gets none here; its unit stands in
// the column title from Gesamttitel3.
QString Gesamteinheit(const QString& art) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral(" m³");
  return {};
}

QString Gesamttitel3(const Energiegesamt& g) {
  if (g.energieart == QLatin1String("Strom") || g.energieart == QLatin1String("Gas"))
    return QStringLiteral("Verbrauch/kWh");
  if (g.energieart == QLatin1String("Wasser")) return QStringLiteral("Verbrauch/m³");
  if (g.energieart == QStringLiteral("Heizöl")) {
    switch (g.heizoel_einheit) {
      case 1: return QStringLiteral("Liter");
      case 2: return QStringLiteral("kWh");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return {};
}

// An empty result also acts as a signal: Gesamtspaltentitel then leaves the price title out, and
// Gesamtzelle the mean price in the sums row.
QString Preistitel(const Energiegesamt& g) {
  if (g.energieart == QLatin1String("Strom") || g.energieart == QLatin1String("Gas")) return QStringLiteral("/kWh");
  if (g.energieart == QLatin1String("Wasser")) return QStringLiteral("/m³");
  if (g.energieart == QStringLiteral("Heizöl")) {
    switch (g.heizoel_einheit) {
      case 1: return QStringLiteral("/Liter");
      case 2: return QStringLiteral("/kWh");
      case 3: return QStringLiteral("/h");
      default: break;
    }
  }
  return {};
}

// The comparison table has its own spellings, such as "Ltr.", so these texts cannot be swapped
// with those of the totals. There is no leading blank because Vergleichszelle puts one in.
QString Vergleichseinheit(const QString& art, qint32 heizoel) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral("m³");
  if (art == QStringLiteral("Heizöl")) {
    switch (heizoel) {
      case 1: return QStringLiteral("Ltr.");
      case 2: return QStringLiteral("kwh");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return {};
}

QString Exportzelle(QString t) {
  // A "#" inside a cell would shift the columns of every reader.
  t = t.trimmed();
  t.replace(QLatin1Char('#'), QLatin1Char('?'));
  // The separator has to be added after the replacement, or it would be turned into "?" as well. "
  // 5 #a " becomes "5 ?a#".
  return t + QLatin1Char('#');
}

}  // namespace

// Widens the span to include jahr. Years outside the limits are ignored, so one damaged record
// cannot stretch the later walk over the years. The order of the calls does not matter: 2019, 2015
// and 2021 give 2015 to 2021.
void Jahresbereich::nehmen(qint32 jahr) {
  if (jahr < kJahr_min || jahr > kJahr_max) return;
  if (leer()) {
    von = bis = jahr;
  } else {
    von = std::min(von, jahr);
    bis = std::max(bis, jahr);
  }
}

// Without an abschlag there is no percentage, even if the difference is 0 too, because that test
// comes first. A differenz of -30 on an abschlag of 120 gives -25.
std::optional<double> Energieprozent(double differenz, double abschlag) {
  if (abschlag == 0) return std::nullopt;
  if (differenz == 0) return 0.0;
  return differenz / abschlag * 100;
}

Energiegesamt Energie_gesamt_berechnen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm) {
  Energiegesamt g;
  // Kind and unit are set before the first return, so the column titles can be built even when
  // there is no book.
  g.energieart = energieart;
  g.heizoel_einheit = stamm.int32(EnergieStammsatz::Heizoel_Einheit);
  if (pfad.isEmpty()) return g;
  const RecordScan scan(pfad, Energiedatensatz::Size);
  // A missing file is not a read error: lesefehler needs a file that exists and cannot be read. In
  // both cases vorhanden stays false.
  g.lesefehler = scan.exists() && scan.unreadable();
  if (!scan.exists() || scan.unreadable()) return g;
  g.vorhanden = true;
  const double p = Mehrwertsteuer_von(energieart, stamm);
  const bool gas = energieart == QLatin1String("Gas");
  QHash<qint32, Gesamtjahr> jahre;
  Jahresbereich bereich;
  // Declared outside the loop so that the same variable goes into every call, in file order; do
  // not move it inside or reorder the scan.
  double vorher = 0;
  for (qint64 i = 0; i < scan.count(); ++i) {
    const Energiezeile e = Energiesatz_berechnen(scan.record(i), vorher, gas, p);
    // Set before the year check, so the last record of the file decides even when its year is
    // rejected. The sums row shows this text.
    g.letzte_art = e.art;
    bereich.nehmen(e.jahr);
    // Uses the same limits as Jahresbereich::nehmen, so the hash holds no year the walk below
    // would miss. The record has already been through the calculation by then, and only gezaehlt
    // and the sums pass it over.
    if (e.jahr < kJahr_min || e.jahr > kJahr_max) continue;
    Gesamtjahr& j = jahre[e.jahr];
    ++j.saetze;
    // monate counts only records with a meter reading above zero, while saetze counts every record
    // of the year.
    if (e.zaehlerstand > 0) ++j.monate;
    j.verbrauch += e.verbrauch;
    j.preis += e.preis;
    j.zwsumme += e.zwsumme;
    j.grundpreis += e.grundpreis;
    j.abschlag += e.abschlag;
    j.guthaben += e.guthaben;
    ++g.gezaehlt;
  }
  // The totals form a complete Gesamtjahr, so Gesamtzelle can call mittelpreis and prozent on them
  // just as on a single year.
  Gesamtjahr& s = g.summe;
  for (qint32 y = bereich.von; y <= bereich.bis; ++y) {
    Gesamtjahr j = jahre.value(y);
    j.jahr = y;
    // Both values are derived from the finished sums and must be set before j is appended, since
    // the list stores a copy. With zwsumme 900, grundpreis 120, abschlag 1000 and guthaben 50,
    // gessumme is 1020 and diff is 30.
    j.gessumme = j.zwsumme + j.grundpreis;
    j.diff = j.abschlag - j.gessumme + j.guthaben;
    g.jahre.append(j);
    s.monate += j.monate;
    s.saetze += j.saetze;
    s.verbrauch += j.verbrauch;
    s.preis += j.preis;
    s.zwsumme += j.zwsumme;
    s.grundpreis += j.grundpreis;
    s.gessumme += j.gessumme;
    s.abschlag += j.abschlag;
    s.guthaben += j.guthaben;
    s.diff += j.diff;
  }
  return g;
}

// The empty entries for columns 3 and 4 keep the array index equal to the column number; those two
// titles depend on the kind of energy and are built separately.
QString Gesamtspaltentitel(const Energiegesamt& g, int spalte, const QString& waehrung) {
  static const char* const kTitel[kGesamtspalten] = {"Jahr",     "Energieart",   "Monate",     "",
                                                     "",         "Zw-Summe",     "Grundpreis", "Ges.Summe",
                                                     "Abschlag", "Guth./Nachz.", "Diff",       "Diff/%"};
  if (spalte < 0 || spalte >= kGesamtspalten) return {};
  if (spalte == 3) return Gesamttitel3(g);
  if (spalte == 4) {
    const QString einheit = Preistitel(g);
    return einheit.isEmpty() ? QString() : waehrung + einheit;
  }
  return QString::fromLatin1(kTitel[spalte]);
}

// Rows 0 to size - 1 are years and the row after them holds the sums, which is why the check
// allows zeile to equal the size. With two years the sums are in row 2, and without any year in
// row 0.
QString Gesamtzelle(const Energiegesamt& g, int zeile, int spalte, const QString& waehrung) {
  if (zeile < 0 || zeile > g.jahre.size()) return {};
  const bool summen = zeile == g.jahre.size();
  const Gesamtjahr& j = summen ? g.summe : g.jahre[zeile];
  const auto geld = [&](double v) { return numbers::formatM(v, 6, 2, waehrung); };
  switch (spalte) {
    case 0: return summen ? numbers::format(u"%6s", {QStringLiteral("Summen")}) : numbers::format(u"%4d", {j.jahr});
    // The sums row names the Art found in the last record, the year rows the kind the calculation
    // was asked for.
    case 1: return numbers::format(u"%7s", {summen ? g.letzte_art : g.energieart});
    case 2: return numbers::format(u"%4d", {j.monate});
    case 3: return numbers::formatN(j.verbrauch, 6, 2) + kBlank + Gesamteinheit(g.energieart);
    case 4: {
      const QString preis = numbers::formatM(j.mittelpreis(), 6, 4, waehrung);
      if (!summen) return preis;
      // Without a known heating-oil unit the column has no title and no mean.
      return Preistitel(g).isEmpty() ? QString() : QStringLiteral("Ø ") + preis;
    }
    case 5: return geld(j.zwsumme);
    case 6: return geld(j.grundpreis);
    case 7: return geld(j.gessumme);
    case 8: return geld(j.abschlag);
    case 9: return geld(j.guthaben);
    case 10: return geld(j.diff);
    case 11: return Prozenttext(j.prozent(), 6);
    default: return {};
  }
}

// Gives a title line, a line per year and the sums line, so two years make four lines.
QStringList Gesamtexportzeilen(const Energiegesamt& g, const QString& waehrung) {
  QStringList zeilen;
  const auto zeile = [&](auto zelle) {
    QString z;
    for (int c = 0; c < kGesamtspalten; ++c) z += Exportzelle(zelle(c));
    // The last cell already ends in "#", so each line closes with "##". The lines of
    // Vergleichsexportzeilen have no such extra mark.
    zeilen << z + QLatin1Char('#');
  };
  zeile([&](int c) { return Gesamtspaltentitel(g, c, waehrung); });
  for (int r = 0; r <= g.jahre.size(); ++r) zeile([&](int c) { return Gesamtzelle(g, r, c, waehrung); });
  return zeilen;
}

// Follows the same scan as Energie_gesamt_berechnen but also splits each year by month. vorhanden
// stays false for an empty path, a missing file and an unreadable one alike.
Jahresvergleich Alle_Jahre_vergleichen(const QString& pfad, const QString& energieart, const EnergieStammsatz& stamm) {
  Jahresvergleich v;
  v.energieart = energieart;
  v.einheit = Vergleichseinheit(energieart, stamm.int32(EnergieStammsatz::Heizoel_Einheit));
  if (pfad.isEmpty()) return v;
  const RecordScan scan(pfad, Energiedatensatz::Size);
  if (!scan.exists() || scan.unreadable()) return v;
  v.vorhanden = true;
  const double p = Mehrwertsteuer_von(energieart, stamm);
  const bool gas = energieart == QLatin1String("Gas");
  QHash<qint32, Vergleichsjahr> jahre;
  Jahresbereich bereich;
  double vorher = 0;
  for (qint64 i = 0; i < scan.count(); ++i) {
    const Energiezeile e = Energiesatz_berechnen(scan.record(i), vorher, gas, p);
    bereich.nehmen(e.jahr);
    const int m = Monatsnummer(e.monat);
    // An m of 0 has to be skipped, as it would index slot -1 below. The year was already taken
    // into the span, so a year whose records all lack a usable month still shows up as a zero row.
    if (e.jahr < kJahr_min || e.jahr > kJahr_max || m == 0) continue;
    Vergleichsjahr& j = jahre[e.jahr];
    // The slots before this month read as empty months; the month adds into
    // its own slot, so the month cells always add up to the year's totals.
    j.monate = std::max(j.monate, m);
    Vergleichsmonat& mo = j.monat[size_t(m - 1)];
    mo.verbrauch += e.verbrauch;
    mo.kosten += e.gessumme;
    mo.abschlag += e.abschlag;
    j.verbrauch += e.verbrauch;
    j.kosten += e.gessumme;
    j.abschlag += e.abschlag;
    // Kept for the year only; the month slots have no counterpart, and the table shows it in
    // column 52.
    j.guthaben += e.guthaben;
    ++v.gezaehlt;
  }
  for (qint32 y = bereich.von; y <= bereich.bis; ++y) {
    Vergleichsjahr j = jahre.value(y);
    j.jahr = y;
    v.jahre.append(j);
  }
  return v;
}

// Two title rows over one layout: column 0 is the year, columns 1 to 48 hold four values for each
// month, and the yearly totals start at 49. Column 6 gives (6 + 3) / 4 = 2, the second month, and
// (6 - 1) % 4 = 1, "Kosten". The month name is repeated over all four of its columns.
QString Vergleichstitel(const Jahresvergleich&, int zeile, int spalte, const QString& waehrung) {
  if (spalte < 0 || spalte >= kVergleichsspalten) return {};
  if (spalte == 0) return zeile == 0 ? QStringLiteral(" Jahr ") : QString();
  if (spalte <= 48) {
    if (zeile == 0) return Monatsname((spalte + 3) / 4);
    static const char* const kArten[] = {"Verbrauch", "Kosten", "Abschlag", "Differenz"};
    return QString::fromLatin1(kArten[(spalte - 1) % 4]);
  }
  static const char* const kOben[] = {"Verbrauch", "Kosten", "Abschlag", "Guthaben/", "Differenz", "Differenz"};
  static const char* const kUnten[] = {"Gesamt", "Gesamt", "Gesamt", "Nachzahlung", "Gesamt ", "Gesamt %"};
  const QString t = QString::fromLatin1((zeile == 0 ? kOben : kUnten)[spalte - 49]);
  // Only column 53 gets the currency, which is why its entry in kUnten ends in a blank.
  return zeile == 1 && spalte == 53 ? t + waehrung : t;
}

// Splits the column number exactly as Vergleichstitel does; a change to the layout has to be made
// in both, or values end up under the wrong title.
QString Vergleichszelle(const Jahresvergleich& v, int zeile, int spalte, const QString& waehrung) {
  if (zeile < 0 || zeile >= v.jahre.size() || spalte < 0 || spalte >= kVergleichsspalten) return {};
  const Vergleichsjahr& j = v.jahre[zeile];
  if (spalte == 0) return QString::number(j.jahr);
  if (spalte <= 48) {
    const int m = (spalte + 3) / 4;
    // Months after the last recorded one stay blank, while gaps before it print zeros. With
    // records for May alone, January to April show zero and June onwards is empty.
    if (m > j.monate) return {};
    const Vergleichsmonat& mo = j.monat[size_t(m - 1)];
    switch ((spalte - 1) % 4) {
      case 0: return numbers::formatN(mo.verbrauch, 10, 2) + kBlank + v.einheit;
      case 1: return numbers::formatM(mo.kosten, 10, 2, waehrung);
      case 2: return numbers::formatM(mo.abschlag, 10, 2, waehrung);
      default: return numbers::formatM(mo.differenz(), 4, 2, waehrung);
    }
  }
  switch (spalte) {
    case 49: return numbers::formatN(j.verbrauch, 6, 2) + kBlank + v.einheit;
    case 50: return numbers::formatM(j.kosten, 4, 2, waehrung);
    case 51: return numbers::formatM(j.abschlag, 4, 2, waehrung);
    case 52: return numbers::formatM(j.guthaben, 4, 2, waehrung);
    case 53: return numbers::formatM(j.differenz(), 4, 2, waehrung);
    default: return Prozenttext(j.prozent(), 4);
  }
}

// Gives both title rows and then one line per year, with no sums line: three years make five
// lines.
QStringList Vergleichsexportzeilen(const Jahresvergleich& v, const QString& waehrung) {
  QStringList zeilen;
  const auto zeile = [&](auto zelle) {
    QString z;
    for (int c = 0; c < kVergleichsspalten; ++c) z += Exportzelle(zelle(c));
    zeilen << z;
  };
  for (int r = 0; r < 2; ++r) zeile([&](int c) { return Vergleichstitel(v, r, c, waehrung); });
  for (int r = 0; r < v.jahre.size(); ++r) zeile([&](int c) { return Vergleichszelle(v, r, c, waehrung); });
  return zeilen;
}
