/*
 * Turns the calculated lines of one energy book into chart points, value texts and three captions,
 * and draws nothing itself. Energiediagramm_berechnen builds the captions first, with Monatstexte
 * or Jahrestexte, and an empty result there ends the work before the book is read. After that
 * Monatspunkte adds a point per calculated line, or Jahrespunkte a point per year, and both go
 * through punkt so that points and value texts stay parallel. The global variables below take no
 * part in this: the selection comes in through the Energiediagrammwahl argument.
 */
#include "energy/core/energiediagramm.h"

#include <QMap>
#include <cmath>

#include "energy/core/energieberechnung.h"
#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"

qint32 Jahr_bis_Diagramm = 0;
qint32 Diagramminhalt = 1;
QString Diagrammtitel;
QString Diagrammachse;
QString Diagrammfuss;

namespace {

// The bool exists only so that the registration runs during static initialisation. The function
// repeats the start values of the five variables above, so a new global or a changed start value
// has to be entered here as well, or it would survive a reset.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] {
  Jahr_bis_Diagramm = 0;
  Diagramminhalt = 1;
  Diagrammtitel.clear();
  Diagrammachse.clear();
  Diagrammfuss.clear();
});

QString zahl(qint32 n) { return QString::number(n); }

// The label of a record in a chart of one year: the long month names shortened.
QString Monatsbeschriftung(const QString& monat) {
  // Only these four names are shortened. Any other text, even an empty one, passes through
  // unchanged.
  if (monat == QLatin1String("September")) return QStringLiteral("Sept.");
  if (monat == QLatin1String("Oktober")) return QStringLiteral("Okt.");
  if (monat == QLatin1String("November")) return QStringLiteral("Nov.");
  if (monat == QLatin1String("Dezember")) return QStringLiteral("Dez.");
  return monat;
}

// Appends a point with its value text to the first or the second series.
void punkt(Diagrammbild& bild, bool zweite_reihe, const QString& beschriftung, double wert, bool zweite_farbe,
           int stellen) {
  (zweite_reihe ? bild.Punkte2 : bild.Punkte)
      .push_back(Diagrammpunkt{.Beschriftung = beschriftung, .Wert = wert, .Negativ = zweite_farbe});
  (zweite_reihe ? bild.Werttexte2 : bild.Werttexte).push_back(Energiediagrammzahl(wert, stellen));
}

// The end of the price foot: " per kWh Strom." ...
QString Preisende(const QString& art, const QString& einheit) {
  // The three known kinds bring their own unit; einheit counts only in the last line, which every
  // other kind reaches. With "Liter" that line gives " per Liter Heizöl."
  if (art == QLatin1String("Strom")) return QStringLiteral(" per kWh Strom.");
  if (art == QLatin1String("Gas")) return QStringLiteral(" per kWh Gas.");
  if (art == QLatin1String("Wasser")) return QStringLiteral(" per m³ Wasser.");
  return QStringLiteral(" per ") + einheit + QStringLiteral(" Heizöl.");
}

struct Texte {
  QString titel, achse, fuss;
};

// Serves period kinds 1 to 3, with u as the unit text from Diagrammeinheit. An empty optional
// means that this content has no chart for the period, and the caller then reads no records.
std::optional<Texte> Monatstexte(const Energiediagrammwahl& w, const QString& u, qint32 heizoel_einheit) {
  const QString& k = w.energieart;
  const QString& wa = w.waehrung;
  const QString verbrauch = k + QStringLiteral("verbrauch");
  const QString kosten = k + QStringLiteral("kosten");
  // True for a range of months within one year, in spite of its name; the yearly chart takes its
  // texts from Jahrestexte.
  const bool jahr = w.zeitraumart == 3;
  const bool gas = k == QLatin1String("Gas");
  const bool heizoel = k == QStringLiteral("Heizöl");
  if (w.inhalt == 8 && !jahr) return std::nullopt;
  Texte t;
  const QString monatlich = QStringLiteral("Berechnungen für ") + k + QStringLiteral(" monatlich im Jahr ") +
                            zahl(w.jahr_von) + QLatin1Char('.');
  // A single month is named in the title only for contents 1 to 4. For Strom in Mai 2020, content
  // 2 gives "Berechnungen für Strom im Monat Mai 2020", while content 6 falls back to
  // "Berechnungen für Strom monatlich im Jahr 2020."
  if (w.zeitraumart == 1)
    t.titel = w.inhalt <= 4 ? QStringLiteral("Berechnungen für ") + k + QStringLiteral(" im Monat ") + w.monatstext +
                                  QLatin1Char(' ') + zahl(w.jahr_von)
                            : monatlich;
  else if (w.zeitraumart == 2)
    t.titel = QStringLiteral("Berechnungen für ") + k + QStringLiteral(" für Monat ") + w.monatstext +
              QStringLiteral(" von Jahr ") + w.jahr_von_text + QStringLiteral(" bis ") + w.jahr_bis_text;
  else
    t.titel = monatlich;
  const QString ohne = QStringLiteral(" ohne Berücksichtigung von Guthaben oder Nachzahlung.");
  switch (w.inhalt) {
    case 1:
      t.achse = u + (jahr ? QStringLiteral(" / Monat") : QStringLiteral(" Monat"));
      // Heating oil picks its foot by unit code because the sentence needs an inflected word: code
      // 1 has "Liter" on the axis but "Litern" here. The other kinds can insert u as it is.
      if (heizoel && heizoel_einheit == 1)
        t.fuss = QStringLiteral("Monatlicher Heizölverbrauch in Litern.");
      else if (heizoel && heizoel_einheit == 2)
        t.fuss = QStringLiteral("Monatlicher Heizölverbrauch in kW/h.");
      else if (heizoel && heizoel_einheit == 3)
        t.fuss = w.zeitraumart == 1 ? QStringLiteral("Monatlicher Heizölverbrauch in Betriebstunden.")
                                    : QStringLiteral("Monatlicher Heizölverbrauch in Betriebsstunden.");
      else
        t.fuss = QStringLiteral("Monatlicher ") + verbrauch + QStringLiteral(" in ") + u + QLatin1Char('.');
      break;
    case 2:
      t.achse = QStringLiteral("Werte in  ") + wa + QStringLiteral(" im Monat");
      t.fuss = (k == QLatin1String("Strom") || gas ? QStringLiteral("Monatliche Kosten in  ")
                                                   : QStringLiteral("Monatliche Kosten in ")) +
               wa + QStringLiteral(" für ") + verbrauch + QLatin1Char('.');
      break;
    case 3:
      t.achse = QStringLiteral("Differenz in ") + wa + QStringLiteral(" im Monat.");
      // The clause in ohne fits the monthly difference, which Monatspunkte takes as abschlag minus
      // gessumme, with guthaben left out.
      if (jahr)
        t.fuss = QStringLiteral("Differenz in ") + wa + QStringLiteral(" zwischen Kosten für monatlichen ") +
                 verbrauch + QStringLiteral(" und gezahltem Abschlag") + ohne;
      else
        t.fuss = QStringLiteral("Differenz in ") + wa + QStringLiteral("zwischen Kosten für monatlichen ") + verbrauch +
                 QStringLiteral(" und gezahltem Abschlag.");
      break;
    case 4:
      t.achse = QStringLiteral("Differenz in %  per Monat.");
      t.fuss = QStringLiteral("Differenz in % zwischen Kosten für monatlichen ") + verbrauch +
               QStringLiteral(" und gezahltem Abschlag") + (jahr ? ohne : QStringLiteral("."));
      break;
    case 5:
      t.achse = (jahr ? QStringLiteral("Verbrauch in kWh & Kosten in  ")
                      : QStringLiteral("Darstellung Verbrauch in kWh & Kosten in  ")) +
                wa + QStringLiteral(" per Monat.");
      t.fuss =
          QStringLiteral("Darstellung von monatlichen ") + verbrauch + QStringLiteral(" und den monatlichen Kosten.");
      break;
    case 6:
      t.achse = wa + QStringLiteral(" per ") + u;
      t.fuss =
          (jahr ? QStringLiteral("Preisentwicklung ") : QStringLiteral("Preisdarstellung ")) + wa + Preisende(k, u);
      break;
    case 7:
      t.achse = QStringLiteral("Kosten & Abschlag in  ") + wa + QStringLiteral(" per Monat.");
      t.fuss = QStringLiteral("Darstellung von monatlichen ") + kosten + QStringLiteral(" und monatlichem Abschlag.");
      break;
    // Reached with period kind 3 only, since the check at the top has already turned the others
    // away.
    case 8:
      t.achse = QStringLiteral("Werte in ") + wa;
      t.fuss = (gas ? QStringLiteral("Monatliche Guthaben oder Nachzahlungen in  ")
                    : QStringLiteral("Monatliche Guthaben oder Nachzahlungen in ")) +
               wa + QStringLiteral(" für ") + verbrauch + QStringLiteral(" von Jahr ");
      break;
    default: return std::nullopt;
  }
  return t;
}

// Yearly counterpart of Monatstexte, which also accepts content 8 without a further condition. The
// span in jahre, such as " von Jahr 2018 bis 2022", closes the foot of contents 1 to 4 and 8;
// contents 5 to 7 do without it.
std::optional<Texte> Jahrestexte(const Energiediagrammwahl& w, const QString& u) {
  const QString& k = w.energieart;
  const QString& wa = w.waehrung;
  const QString verbrauch = k + QStringLiteral("verbrauch");
  const QString kosten = k + QStringLiteral("kosten");
  const bool gas = k == QLatin1String("Gas");
  const bool nachsc = k == QLatin1String("Wasser") || k == QStringLiteral("Heizöl");
  const QString jahre = QStringLiteral(" von Jahr ") + zahl(w.jahr_von) + QStringLiteral(" bis ") + zahl(w.jahr_bis);
  Texte t;
  t.titel = QStringLiteral("Berechnungen für ") + k + QStringLiteral(" jährlich");
  switch (w.inhalt) {
    case 1:
      t.achse = u + QStringLiteral(" Jahr");
      t.fuss = QStringLiteral("Jährlicher ") + verbrauch + QStringLiteral(" in ") + u + jahre;
      break;
    case 2:
      t.achse = QStringLiteral("Werte in ") + wa;
      t.fuss = (gas ? QStringLiteral("Jährliche Kosten in  ") : QStringLiteral("Jährliche Kosten in ")) + wa +
               QStringLiteral(" für ") + verbrauch + jahre;
      break;
    case 3:
      t.achse = QStringLiteral("Werte in ") + wa;
      t.fuss = (nachsc ? QStringLiteral("Differenz ") : QStringLiteral("Differenz in ")) + wa +
               QStringLiteral(" zwischen Kosten für jährlichen ") + verbrauch +
               QStringLiteral(" und gezahltem Abschlag inkl. Guthaben oder ") +
               (nachsc ? QStringLiteral("Nachsczahlung") : QStringLiteral("Nachzahlung")) + jahre;
      break;
    case 4:
      t.achse = QStringLiteral("% Differenz Jahr");
      t.fuss = QStringLiteral("Differenz in % zwischen Kosten für jährlichen ") + verbrauch +
               QStringLiteral(" und gezahltem Abschlag inkl. Guthaben oder Nachzahlung") + jahre;
      break;
    case 5:
      t.achse =
          QStringLiteral("Verbrauch in ") + u + QStringLiteral(" & Kosten in  ") + wa + QStringLiteral(" per Jahr.");
      t.fuss =
          QStringLiteral("Darstellung von jährlichem ") + verbrauch + QStringLiteral(" und den jährlichen Kosten.");
      break;
    case 6:
      t.achse = wa + QStringLiteral(" per ") + u;
      t.fuss = QStringLiteral("Preisentwicklung ") + wa + Preisende(k, u);
      break;
    case 7:
      t.achse = QStringLiteral("Kosten & Abschlag in  ") + wa + QStringLiteral(" per Jahr.");
      t.fuss = QStringLiteral("Darstellung von jährlichen ") + kosten + QStringLiteral(" und jährlichem Abschlag.");
      break;
    case 8:
      t.achse = QStringLiteral("Werte in ") + wa;
      t.fuss = (gas ? QStringLiteral("Jährliche Guthaben oder Nachzahlungen in  ")
                    : QStringLiteral("Jährliche Guthaben oder Nachzahlungen in ")) +
               wa + QStringLiteral(" für ") + verbrauch + jahre;
      break;
    default: return std::nullopt;
  }
  return t;
}

// Decimals of a content's first and second series.
int Stellen(qint32 inhalt, bool zweite) {
  // These are upper limits, because Energiediagrammzahl strips trailing zeros. Content 5 is the
  // one case where the two series differ: whole numbers for the consumption, two decimals for the
  // costs.
  switch (inhalt) {
    case 1: return 0;
    case 5: return zweite ? 2 : 0;
    case 6: return 4;
    default: return 2;
  }
}

// Adds one point per line, in the order Energie_berechnen returns them. Contents 1 to 6 close with
// an average point, contents 7 and 8 do not.
void Monatspunkte(Diagrammbild& bild, const QString& pfad, const Energiediagrammwahl& w,
                  const EnergieStammsatz& stamm) {
  // The monthly chart shows the amounts as entered: no VAT.
  EnergieStammsatz netto = stamm;
  // The rates are cleared on a copy, so the caller's master record keeps its own. A kind of energy
  // with a further rate would have to join this list, or its monthly chart would include VAT.
  for (const DoubleField f : {EnergieStammsatz::MwSt_Strom, EnergieStammsatz::MwSt_Gas, EnergieStammsatz::MwSt_Wasser,
                              EnergieStammsatz::MwSt_Heizoel})
    netto.setNumber(f, 0);
  // Adding 4 is valid only for zeitraumart 1 to 3, which Energiediagramm_berechnen has checked
  // before the call. The energieart field carries the Art to select, while the kind of the book
  // goes to Energie_berechnen as an argument of its own.
  Energiezeitraum z{.art = w.zeitraumart + 4,  // 5 a month, 6 a month over years, 7 a range of months
                    .jahr_von = w.jahr_von,
                    .jahr_bis = w.jahr_bis,
                    .monat_von = w.monat_von,
                    .monat_bis = w.monat_bis,
                    .energieart = w.auswahl};
  const Energieberechnung b = Energie_berechnen(pfad, z, w.energieart, netto);
  const qint32 c = w.inhalt;
  const int s1 = Stellen(c, false), s2 = Stellen(c, true);
  double summe = 0, verbrauch = 0;
  int n = 0;
  for (const Energiezeile& e : b.zeilen) {
    ++n;
    // Over a range of years each point belongs to the same month, so the year has to be in the
    // label to tell them apart, as in "Mai 2019" and "Mai 2020".
    const QString text = w.zeitraumart == 2 ? e.monat + QLatin1Char(' ') + zahl(e.jahr) : Monatsbeschriftung(e.monat);
    const double t = e.gessumme;
    const double d = e.abschlag - t;
    // A zero difference is tested first, so a line with neither costs nor abschlag gives 0 and not
    // a division by zero. Any other difference without an abschlag counts as -100. With abschlag
    // 80 and costs of 100, d is -20 and q is -25.
    const double q = d == 0 ? 0.0 : e.abschlag == 0 ? -100.0 : d / e.abschlag * 100;
    double wert = 0;
    // wert feeds both the single point and the sum for the average. For content 5 it holds the
    // costs, which makes summe the total of the second series there.
    switch (c) {
      case 1: wert = e.verbrauch; break;
      case 2: wert = t; break;
      case 3: wert = d; break;
      case 4: wert = q; break;
      case 5: wert = t; break;
      case 6: wert = e.preis; break;
      case 7: wert = t; break;
      case 8: wert = e.guthaben; break;
      default: break;
    }
    // The paired contents add one point to each series per line, which keeps the two series
    // aligned index by index. The second series is flagged throughout, whatever the sign of its
    // values.
    if (c == 5) {
      punkt(bild, false, text, e.verbrauch, false, s1);
      punkt(bild, true, text, t, true, s2);
    } else if (c == 7) {
      punkt(bild, false, text, t, false, s1);
      punkt(bild, true, text, e.abschlag, true, s2);
    } else {
      // In a single series the flag marks negative values, such as a difference of -20. Prices
      // over a range of years are left unflagged.
      const bool zweite = c == 6 && w.zeitraumart == 2 ? false : wert < 0;
      punkt(bild, false, text, wert, zweite, s1);
    }
    if (c <= 6) summe += wert;
    // Needed for content 5 alone, whose first series has to be averaged separately from summe.
    verbrauch += e.verbrauch;
  }
  if (c > 6) return;
  // Without any line the average point is still added, with the value 0. Values of 10, 20 and 60
  // give 30.
  const double a = n > 0 ? summe / n : 0.0;
  const QString o = QStringLiteral("Ø Monat");
  if (c == 5) {
    punkt(bild, false, o, n > 0 ? verbrauch / n : 0.0, false, s1);
    punkt(bild, true, o, a, true, s2);
  } else {
    punkt(bild, false, o, a, c == 6 ? false : a < 0, s1);
  }
}

// Gathers the lines by year first and then walks the whole range, so that a year without records
// still gets its point, with zero values.
void Jahrespunkte(Diagrammbild& bild, const QString& pfad, const Energiediagrammwahl& w,
                  const EnergieStammsatz& stamm) {
  // A reversed range, or one beyond the years a record may carry, walks no year.
  if (w.jahr_von > w.jahr_bis || w.jahr_von < 0 || w.jahr_bis > kJahr_max) return;
  // Here stamm goes in unchanged, so its VAT rates apply, and energieart is the kind of the book
  // where the monthly chart passes w.auswahl.
  Energiezeitraum z{.art = 4, .jahr_von = w.jahr_von, .jahr_bis = w.jahr_bis, .energieart = w.energieart};
  const Energieberechnung b = Energie_berechnen(pfad, z, w.energieart, stamm);
  // No book, no year: there is nothing to average either.
  if (!b.vorhanden && !b.lesefehler) return;
  // Running sums of one year. n counts its lines and serves as the divisor of the mean price.
  struct Jahr {
    int n = 0;
    double preis = 0, verbrauch = 0, guthaben = 0, kosten = 0, abschlag = 0;
  };
  QMap<qint32, Jahr> jahre;
  for (const Energiezeile& e : b.zeilen) {
    Jahr& j = jahre[e.jahr];
    ++j.n;
    j.preis += e.preis;
    j.verbrauch += e.verbrauch;
    j.guthaben += e.guthaben;
    j.kosten += e.gessumme;
    j.abschlag += e.abschlag;
  }
  const qint32 c = w.inhalt;
  const int s1 = Stellen(c, false), s2 = Stellen(c, true);
  double summe = 0;
  int gegangen = 0;
  for (qint32 y = w.jahr_von; y <= w.jahr_bis; ++y) {
    // value() returns a zeroed Jahr for a year without lines and leaves the map as it is.
    const Jahr j = jahre.value(y);
    ++gegangen;
    // The difference and its percentage on the raised amounts, as the yearly totals show them.
    const double d = j.abschlag - j.kosten + j.guthaben;
    // A year without abschlag gives 0 here, where the monthly chart gives -100. With abschlag
    // 1200, costs of 1300 and guthaben 40, d is -60 and p is -5.
    const double p = d != 0 && j.abschlag != 0 ? d / j.abschlag * 100 : 0.0;
    // Rounded before it is drawn and summed, so the average is built from the same whole numbers
    // the chart shows.
    const double verbrauch = std::round(j.verbrauch);
    // A plain mean over the lines of the year, not weighted by consumption: prices of 0.30, 0.30
    // and 0.36 give 0.32.
    const double mittel = j.preis != 0 && j.n > 0 ? j.preis / j.n : 0.0;
    const QString text = zahl(y);
    double wert = 0;
    // Contents 5 and 7 are missing because they take both of their values straight from j below.
    switch (c) {
      case 1: wert = verbrauch; break;
      case 2: wert = j.kosten; break;
      case 3: wert = d; break;
      case 4: wert = p; break;
      case 6: wert = mittel; break;
      case 8: wert = j.guthaben; break;
      default: break;
    }
    if (c == 5) {
      punkt(bild, false, text, verbrauch, false, s1);
      punkt(bild, true, text, j.kosten, true, s2);
    } else if (c == 7) {
      punkt(bild, false, text, j.kosten, false, s1);
      punkt(bild, true, text, j.abschlag, true, s2);
    } else {
      punkt(bild, false, text, wert, c == 6 ? false : wert < 0, s1);
    }
    if (c <= 4 || c == 6) summe += wert;
  }
  // Divides by the years walked, empty ones included: 300, 0 and 600 over three years average 300,
  // not 450. The average may show two decimals even for content 1, whose yearly points show none.
  if (c <= 4 && gegangen > 0) {
    const double a = summe / gegangen;
    punkt(bild, false, QStringLiteral("Ø Jahre"), a, a < 0, 2);
  }
}

}  // namespace

// Infinity and NaN are written as zero, so a label always holds a number.
QString Energiediagrammzahl(double wert, int hoechstens) {
  if (!std::isfinite(wert)) return numbers::grouped(0, 0);
  QString t = numbers::grouped(wert, hoechstens);
  // Zeros may go only behind a decimal comma; with no decimals the loop would turn "100" into "1".
  // It stops at the comma, which is then removed too: "12,50" becomes "12,5" and "100,00" becomes
  // "100".
  if (hoechstens > 0) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
  }
  // A small negative value such as -0.001 can round to "-0,00" and be stripped to "-0"; the sign
  // is dropped.
  if (t == QLatin1String("-0")) t = QStringLiteral("0");
  return t;
}

// The kind is compared letter by letter, and the unit code matters for Heizöl alone. An unknown
// kind or code yields an empty text, which the captions insert as it is.
QString Diagrammeinheit(const QString& energieart, qint32 heizoel_einheit) {
  if (energieart == QLatin1String("Strom")) return QStringLiteral("kwh");
  if (energieart == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (energieart == QLatin1String("Wasser")) return QStringLiteral("m ³");
  if (energieart == QStringLiteral("Heizöl")) {
    switch (heizoel_einheit) {
      case 1: return QStringLiteral("Liter");
      case 2: return QStringLiteral("kW/h");
      case 3: return QStringLiteral("h");
      default: return {};
    }
  }
  return {};
}

Diagrammbild Energiediagramm_berechnen(const QString& pfad, const Energiediagrammwahl& w,
                                       const EnergieStammsatz& stamm) {
  Diagrammbild bild;
  const qint32 art = w.diagrammart == 0 ? 1 : w.diagrammart;
  // Anything but 2 takes the bar form, including kinds that get no points further down.
  bild.Form = art == 2 ? Diagrammform::Linie : Diagrammform::Balken_senkrecht;
  const qint32 einheit = stamm.int32(EnergieStammsatz::Heizoel_Einheit);
  const QString u = Diagrammeinheit(w.energieart, einheit);
  const bool jaehrlich = w.zeitraumart == 4;
  const std::optional<Texte> t = jaehrlich ? Jahrestexte(w, u) : Monatstexte(w, u, einheit);
  // The range check is needed besides the empty optional, because Monatstexte builds texts for any
  // period kind it is handed. It also guards the offset of 4 in Monatspunkte.
  if (!t || w.zeitraumart < 1 || w.zeitraumart > 4) return bild;
  bild.Texte = true;
  bild.Titel = t->titel;
  bild.Achsentitel = t->achse;
  bild.Fusszeile = t->fuss;
  // Placed after the captions are copied, so an unsupported chart kind still returns its texts.
  if (art != 1 && art != 2) return bild;
  if (jaehrlich)
    Jahrespunkte(bild, pfad, w, stamm);
  else
    Monatspunkte(bild, pfad, w, stamm);
  return bild;
}
