/*
 * Turns the records of one energy book into a monthly table with sums and a mean price. The period
 * globals are gathered into one value, then the book is scanned once in file order: each record is
 * computed first and only afterwards tested against the period, because its reading is the base of
 * the next record's consumption. Titles, cells and export lines are made from the finished result
 * alone, so they need no file access and share one set of numbers.
 */
#include "energy/core/energieberechnung.h"

#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "records/core/datenhaltung.h"

qint32 Zeitraumart = 0;
qint32 Jahr_von = 0;
qint32 Monat_von = 0;
qint32 Monat_bis = 0;
QString Monatsname_von;
QString Monatsname_bis;
QString Energieart_Auswahl;

namespace {

// The constant exists only for its initializer, which registers the reset during static
// initialization. A further global of this file needs its own line in the lambda; Jahr_bis is
// reset in energiebuch.cpp, where it is defined.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Zeitraumart = 0;
  Jahr_von = 0;
  Monat_von = 0;
  Monat_bis = 0;
  Monatsname_von.clear();
  Monatsname_bis.clear();
  Energieart_Auswahl.clear();
});

// Adds p percent on top: 100 at 19 gives 100 / 100 * 19 + 100 = 119.
double erhoehen(double x, double p) { return x / 100 * p + x; }

// Meter and consumption units of the cells, by the book's kind.
QString Zaehlereinheit(const QString& art) {
  if (art == QLatin1String("Strom")) return QStringLiteral("kWh");
  if (art == QLatin1String("Gas") || art == QLatin1String("Wasser")) return QStringLiteral(" m³");
  return {};
}

// Gas differs from the meter unit: the meter counts m³, but the consumption has already been
// multiplied by the gas factor and is shown in kWh.
QString Verbrauchseinheit(const QString& art) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral(" m³");
  return {};
}

// Heating oil takes its unit from the master record; a number outside 1 to 3 yields an empty text,
// which also leaves the price column's title empty.
QString Preiseinheit(const QString& auswahl, qint32 heizoel_einheit) {
  if (auswahl == QLatin1String("Strom") || auswahl == QLatin1String("Gas")) return QStringLiteral("/kWh");
  if (auswahl == QLatin1String("Wasser")) return QStringLiteral("/m³");
  if (auswahl == QStringLiteral("Heizöl")) {
    switch (heizoel_einheit) {
      case 1: return QStringLiteral("/Liter");
      case 2: return QStringLiteral("/kWh");
      case 3: return QStringLiteral("/h");
      default: break;
    }
  }
  return {};
}

}  // namespace

// Copies the globals, so later changes to them do not touch a running calculation. Jahr_bis is
// also overwritten by Energiebuch_lesen with the book's largest year, so a scan between the
// dialog's choice and this call would change the end of a year range.
Energiezeitraum Energiezeitraum_gewaehlt() {
  return {.art = Zeitraumart,
          .jahr_von = Jahr_von,
          .jahr_bis = Jahr_bis,
          .monat_von = Monat_von,
          .monat_bis = Monat_bis,
          .energieart = Energieart_Auswahl};
}

// The kind is compared exactly, including case, before the period is looked at. An art outside 3
// to 8, such as the reset value 0, matches no record.
bool Im_Zeitraum(const Energiezeitraum& z, qint32 jahr, int monat, const QString& art) {
  if (art != z.energieart) return false;
  switch (z.art) {
    case 3: return jahr == z.jahr_von;
    case 4: return z.jahr_von <= jahr && jahr <= z.jahr_bis;
    case 5: return monat == z.monat_von && jahr == z.jahr_von;
    case 6: return monat == z.monat_von && z.jahr_von <= jahr && jahr <= z.jahr_bis;
    case 7: return z.monat_von <= monat && monat <= z.monat_bis && jahr == z.jahr_von;
    case 8: {
      // (year, month) between both ends: the middle years belong to the
      // range, and one year with "März" to "Mai" takes only those months.
      const qint64 m = qint64(jahr) * 12 + monat;
      // Counting months since year 0 makes both ends comparable: November 2022 is 24275, February
      // 2024 is 24290, and March 2023 with 24279 lies between them. 64 bits keep a damaged year
      // from overflowing the product.
      return qint64(z.jahr_von) * 12 + z.monat_von <= m && m <= qint64(z.jahr_bis) * 12 + z.monat_bis;
    }
    default: return false;
  }
}

double Mehrwertsteuer_von(const QString& energieart, const EnergieStammsatz& stamm) {
  if (energieart == QLatin1String("Strom")) return stamm.number(EnergieStammsatz::MwSt_Strom);
  if (energieart == QLatin1String("Gas")) return stamm.number(EnergieStammsatz::MwSt_Gas);
  if (energieart == QLatin1String("Wasser")) return stamm.number(EnergieStammsatz::MwSt_Wasser);
  if (energieart == QStringLiteral("Heizöl")) return stamm.number(EnergieStammsatz::MwSt_Heizoel);
  return 0;
}

// `vorher` is input and output: records must be passed in file order with the same variable, or
// the consumption is measured from the wrong reading.
Energiezeile Energiesatz_berechnen(const char* s, double& vorher, bool gas, double p) {
  const qint32 z_ganz = readInt32(s, Energiedatensatz::Zaehlerstand_ganz);
  const qint32 a_ganz = readInt32(s, Energiedatensatz::Anfangszaehlerstand_ganz);
  const double stand = z_ganz > 0 ? double(z_ganz) : readDouble(s, Energiedatensatz::Zaehlerstand);
  const double anfang = a_ganz != 0 ? double(a_ganz) : readDouble(s, Energiedatensatz::Anfangszaehlerstand);
  // An initial reading replaces the running one, as after a meter change: with 9800 before, an
  // initial reading of 0 and a reading of 150, the consumption is 150 and not -9650. 0 is
  // therefore a real reading; only exactly -1.0 means none.
  if (anfang != -1.0) vorher = anfang;
  Energiezeile e;
  e.jahr = readInt32(s, Energiedatensatz::Jahr);
  e.monat = readText(s, Energiedatensatz::Monat);
  e.art = readText(s, Energiedatensatz::Art);
  e.zaehlerstand = stand;
  const double roh = stand - vorher;
  e.verbrauch = gas ? roh * readDouble(s, Energiedatensatz::Gasfaktor) : roh;
  const double preis = readDouble(s, Energiedatensatz::Preis);
  const double grund = readDouble(s, Energiedatensatz::Grundpreis);
  e.zwsumme = e.verbrauch * preis;
  e.gessumme = e.verbrauch * preis + grund;
  e.preis = preis;
  e.grundpreis = grund;
  e.abschlag = readDouble(s, Energiedatensatz::Abschlag);
  e.guthaben = readDouble(s, Energiedatensatz::Guthaben);
  // Must be copied before the VAT block below overwrites both values.
  e.preis_gespeichert = e.preis;
  e.guthaben_gespeichert = e.guthaben;
  e.bemerkung = readText(s, Energiedatensatz::Bemerkung);
  if (p > 0) {
    // The VAT amount needs the net total, so it is taken before gessumme is raised. Example: 100
    // units at 0.30 plus 10 base price are 40 net; 19 percent gives 7.60 VAT and a total of 47.60.
    e.mwst_betrag = e.gessumme / 100 * p;
    e.gessumme = erhoehen(e.gessumme, p);
    e.grundpreis = erhoehen(e.grundpreis, p);
    e.abschlag = erhoehen(e.abschlag, p);
    e.preis = erhoehen(e.preis, p);
    e.guthaben = erhoehen(e.guthaben, p);
    e.zwsumme = erhoehen(e.zwsumme, p);
  }
  // Uses the raised amounts, or the stored ones when the rate is not above 0. An advance of 50
  // raised to 59.50 against a total of 47.60 without credit leaves 11.90; a negative result means
  // the advance did not cover the costs.
  e.diff = e.abschlag - e.gessumme + e.guthaben;
  vorher = stand;
  return e;
}

Energieberechnung Energie_berechnen(const QString& pfad, const Energiezeitraum& z, const QString& energieart,
                                    const EnergieStammsatz& stamm) {
  Energieberechnung b;
  b.energieart = energieart;
  b.auswahl = z.energieart;
  b.mwst = Mehrwertsteuer_von(energieart, stamm);
  b.heizoel_einheit = stamm.int32(EnergieStammsatz::Heizoel_Einheit);
  // Kind, VAT and oil unit are already set here, so column titles can still be built for a book
  // that is not there.
  if (pfad.isEmpty()) return b;
  const RecordScan scan(pfad, Energiedatensatz::Size);
  if (!scan.exists()) return b;
  b.vorhanden = !scan.unreadable();
  b.lesefehler = scan.unreadable();
  const bool gas = z.energieart == QLatin1String("Gas");
  const double p = b.mwst;
  double vorher = 0;
  int monat = 0;
  for (qint64 i = 0; i < scan.count(); ++i) {
    const char* s = scan.record(i);
    const int m = Monatsnummer(readText(s, Energiedatensatz::Monat));
    // A record with an unknown month name inherits the month of the record before it, even when
    // that one lies outside the period. Einfuegestelle in energiebuch.cpp follows the same rule.
    if (m != 0) monat = m;
    // Runs for records outside the period too: skipping them would leave `vorher` at an older
    // reading and charge their consumption to the first row of the period.
    const Energiezeile e = Energiesatz_berechnen(s, vorher, gas, p);
    b.letzte_art = e.art;
    if (Im_Zeitraum(z, e.jahr, monat, e.art)) {
      b.verbrauch += e.verbrauch;
      b.preis += e.preis;
      b.grundpreis += e.grundpreis;
      b.zwsumme += e.zwsumme;
      b.abschlag += e.abschlag;
      b.guthaben += e.guthaben;
      b.diff += e.diff;
      b.zahlbar += e.gessumme - e.guthaben;
      b.zeilen.append(e);
    }
  }
  // Each row weighs the same whatever its consumption: prices 0.20 and 0.40 give 0.30. Without
  // rows the price stays 0 instead of dividing by zero.
  if (!b.zeilen.isEmpty()) b.preis /= double(b.zeilen.size());
  // Both parts are already raised by the VAT, so this equals the sum of the rows' totals apart
  // from rounding.
  b.gessumme = b.zwsumme + b.grundpreis;
  return b;
}

QString Energiespaltentitel(const Energieberechnung& b, int spalte, const QString& waehrung) {
  switch (spalte) {
    case 0: return QStringLiteral(" Jahr ");
    case 1: return QStringLiteral("Monat");
    case 2: return QStringLiteral("Energieart");
    case 3: return QStringLiteral("Zähler");
    case 4: return QStringLiteral("Verbrauch");
    case 5: {
      const QString einheit = Preiseinheit(b.auswahl, b.heizoel_einheit);
      return einheit.isEmpty() ? QString() : waehrung + einheit;
    }
    case 6: return QStringLiteral("Zw-Summe");
    case 7: return QStringLiteral("Grundpreis");
    case 8: return QStringLiteral("Ges.Summe");
    case 9: return QStringLiteral("Abschlag");
    case 10: return QStringLiteral("Guth./Nachz.");
    case 11: return QStringLiteral("Diff ") + waehrung;
    default: return {};
  }
}

// Rows run from 0 to zeilen.size() inclusive, the last being the sum row; anything else gives an
// empty text. Prices are formatted with 4 places, other amounts with 2.
QString Energiezelle(const Energieberechnung& b, int zeile, int spalte, const QString& waehrung) {
  const auto geld = [&](double v, int stellen = 2) { return numbers::formatM(v, 6, stellen, waehrung); };
  const QString blank = QStringLiteral(" ");
  if (zeile < 0 || zeile > b.zeilen.size()) return {};
  if (zeile == b.zeilen.size()) {
    switch (spalte) {
      case 0: return QStringLiteral("Sum.");
      // The kind comes from the last record of the whole file, which need not lie in the period or
      // match its kind.
      case 2: return numbers::format(u"%7s", {b.letzte_art});
      case 4: return numbers::formatN(b.verbrauch, 6, 2) + blank + Verbrauchseinheit(b.energieart);
      case 5: return QStringLiteral("Ø ") + geld(b.preis, 4);
      case 6: return geld(b.zwsumme);
      case 7: return geld(b.grundpreis);
      case 8: return geld(b.gessumme);
      case 9: return geld(b.abschlag);
      case 10: return geld(b.guthaben);
      case 11: return geld(b.diff) + QStringLiteral("  ");
      default: return {};
    }
  }
  const Energiezeile& e = b.zeilen[zeile];
  switch (spalte) {
    case 0: return numbers::format(u"%4d", {e.jahr});
    case 1: return e.monat;
    case 2: return numbers::format(u"%7s", {e.art});
    case 3: return numbers::formatN(e.zaehlerstand, 6, 2) + blank + Zaehlereinheit(b.energieart);
    case 4: return numbers::formatN(e.verbrauch, 6, 2) + blank + Verbrauchseinheit(b.energieart);
    case 5: return geld(e.preis, 4);
    case 6: return geld(e.zwsumme);
    case 7: return geld(e.grundpreis);
    case 8: return geld(e.gessumme);
    case 9: return geld(e.abschlag);
    case 10: return geld(e.guthaben);
    case 11: return geld(e.diff) + QStringLiteral("  ");
    default: return {};
  }
}

QStringList Energieexportzeilen(const Energieberechnung& b, const QString& waehrung) {
  QStringList zeilen;
  const auto zeile = [&](auto zelle) {
    QString z;
    for (int c = 0; c < kEnergiespalten; ++c) {
      // A "#" inside a cell would shift the columns of every reader.
      QString t = zelle(c).trimmed();
      t.replace(QLatin1Char('#'), QLatin1Char('?'));
      z += t + QLatin1Char('#');
    }
    zeilen << z;
  };
  zeile([&](int c) { return Energiespaltentitel(b, c, waehrung); });
  // The bound includes zeilen.size() to reach the sum row; a period without records still exports
  // the title line and the sum line.
  for (int r = 0; r <= b.zeilen.size(); ++r) zeile([&](int c) { return Energiezelle(b, r, c, waehrung); });
  return zeilen;
}
