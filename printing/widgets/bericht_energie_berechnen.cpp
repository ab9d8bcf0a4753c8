// "Hausenergiedatei berechnen": the monthly calculation of one energy book
// over the chosen period, one row per month, the sums and what is still
// to pay. The rows are those of the calculation window: both take them
// from Energie_berechnen.
#include <QDate>
#include <QFileInfo>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

// drucken_energie_berechnen draws each month that Energie_berechnen returns as a row and closes
// with a band of sums and a line about the payments. kopf_zeile_energie_berechnen starts each
// page: it counts the page, writes the period and the energy kind and puts Druck_Y on the heading
// line, from which the rows step down. Nothing is added up here; rows and sums both come from the
// result object. Header and row loop share Seitennummer, Druck_Y and Zeilenhoehe, so a page break
// needs Neue_Seite, the header and the reset of the row count together.
const QString kTitel = QStringLiteral("Hausenergiedatei berechnen");
const QColor kBandfarbe(233, 231, 224);

QString Einheit(const QString& art) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral("m³");
  if (art == QStringLiteral("Heizöl")) {
    // Only heating oil has a choice of unit, kept in the shared EnergieStammdaten. A value outside
    // 1 to 3 leaves the switch and gives an empty unit, as an unknown energy kind does.
    switch (EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)) {
      case 1: return QStringLiteral("Liter");
      case 2: return QStringLiteral("kWh");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return {};
}

}  // namespace

// Turns the chosen kind of period into the two header texts, month first, then year. Only the
// globals that belong to the kind are read, so Jahr_bis has no effect in kinds 3, 5 and 7. A kind
// outside 3 to 8 gives two empty texts.
Energiezeitraumtexte Energiezeitraum_Kopftexte() {
  QString monat, jahr;
  const QString bis = QStringLiteral(" bis ");
  switch (Zeitraumart) {
    case 3: monat = QStringLiteral("Alle Monate"), jahr = QString::number(Jahr_von); break;
    case 4:
      monat = QStringLiteral("Alle Monate"), jahr = QString::number(Jahr_von) + bis + QString::number(Jahr_bis);
      break;
    case 5: monat = Monatsname_von, jahr = QString::number(Jahr_von); break;
    // The same month in several years: März with 2019 and 2021 gives "März" and "2019 bis 2021".
    case 6: monat = Monatsname_von, jahr = QString::number(Jahr_von) + bis + QString::number(Jahr_bis); break;
    case 7: monat = Monatsname_von + bis + Monatsname_bis, jahr = QString::number(Jahr_von); break;
    // From the first month of the first year to the last month of the last year.
    case 8:
      monat = Monatsname_von + bis + Monatsname_bis, jahr = QString::number(Jahr_von) + bis + QString::number(Jahr_bis);
      break;
    default: break;
  }
  return {monat, jahr};
}

void TForm14::kopf_zeile_energie_berechnen() {
  const Druckeintrag e = Druckeintrag_von(Druck_Energieberechnung);
  const int lr = e.Linker_Rand;
  const int ml = Seite::MarginLeft;
  Druckdatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  Stiftbreite(e.Linienstaerke);
  Textausrichtung(0);
  Pinselfarbe(Qt::white);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, false);
  Zeilenhoehe = Texthoehe(kTitel);
  Text_ausgeben((Seite::PageWidth - Textbreite(kTitel)) / 2, Seite::MarginTop - 71, kTitel);
  // The header counts the page itself. The caller therefore starts at 0, so the first page reads
  // 1, and must not count again at a break.
  ++Seitennummer;
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);

  const auto [monat, jahr] = Energiezeitraum_Kopftexte();
  const QString d = QStringLiteral(": ");
  Text_ausgeben(lr + 2, 40, QStringLiteral("Erstellt am"));
  Text_ausgeben(lr + 120, 40, d + Datumtext);
  Text_ausgeben(lr + 2, 55, QStringLiteral("Hausenergiedatei"));
  Text_ausgeben(lr + 120, 55, d + Energiedateiname);
  Text_ausgeben(lr + 2, 70, QStringLiteral("Energieart"));
  Text_ausgeben(lr + 120, 70, d + Energieart);
  Text_ausgeben(lr + 600, 40, QStringLiteral("Monat"));
  Text_ausgeben(lr + 650, 40, d + monat);
  Text_ausgeben(lr + 600, 55, QStringLiteral("Jahr"));
  Text_ausgeben(lr + 650, 55, d + jahr);
  Text_ausgeben(lr + 600, 70, QStringLiteral("Seite"));
  Text_ausgeben(lr + 650, 70, d + QString::number(Seitennummer));

  Pinselfarbe(kBandfarbe);
  Rechteck(0, 90, Seite::PageWidth, 130);
  // Sets Druck_Y outright, so whatever height the previous page ended at is dropped. A title
  // height of 20 puts the headings at MarginTop + 9, inside the band when that lies between 90 and
  // 130.
  Druck_Y = Seite::MarginTop - 71 + Zeilenhoehe + 60;
  // Heading of the price column, for example "EUR/kWh" for Strom with the currency text "EUR". The
  // currency is trimmed so that no blank comes before the slash.
  const QString preis = Optionen.text(Optionssatz::Waehrungstext).trimmed() + QLatin1Char('/') + Einheit(Energieart);
  const struct {
    QString text;
    int x;
  } kopf[] = {{QStringLiteral("Jahr"), -80},
              {QStringLiteral("Monat"), -40},
              {QStringLiteral("Zähler"), 35},
              {QStringLiteral("Verbr."), 115},
              {preis, 165},
              {QStringLiteral("Zw-Summe"), 220},
              {QStringLiteral("Grundpr."), 290},
              {QStringLiteral("Gesamt"), 360},
              {QStringLiteral("Abschlag"), 430},
              {QStringLiteral("Gut/Nachz"), 500},
              {QStringLiteral("Diff."), 590}};
  // The table shifts by twice the left margin setting, the information lines above by once: a
  // setting of 10 moves the columns by 20. Rows and sums use the same factor and must keep it to
  // stay under their headings.
  for (const auto& k : kopf) Text_ausgeben(ml + k.x + 2 * lr, Druck_Y, k.text);
  Pinselfarbe(Qt::white);
}

void TForm14::drucken_energie_berechnen() {
  Form14 = this;
  Seitennummer = 0;
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(Druck_Energieberechnung);
  const int lr = e.Linker_Rand;
  const int ml = Seite::MarginLeft;
  NicePreview1->Clear();
  // Landscape is chosen before the first page is begun, so that this page already has the width
  // for the eleven columns.
  Aktueller_Drucker().setPageOrientation(QPageLayout::Landscape);
  NicePreview1->BeginPage();
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  kopf_zeile_energie_berechnen();
  Druck_Y += Zeilenhoehe + 20;

  // A flat without master data computes with the defaults, as on screen.
  Ste_lesen();
  const QString pfad = Energiebuchpfad();
  // Remembers whether there is a book at all. Without one the sums and the read error message are
  // both left out.
  const bool da = !pfad.isEmpty() && QFileInfo::exists(pfad);
  const Energieberechnung b = Energie_berechnen(pfad, Energiezeitraum_gewaehlt(), Energieart, EnergieStammdaten);
  const QString w = Optionen.text(Optionssatz::Waehrungstext);
  // Amounts carry two decimals and the currency; the price column does not use this helper because
  // it needs four decimals and no currency.
  const auto geld = [&](double v, int breite) { return numbers::formatM(v, breite, 2, w); };
  Zeilen_auf_Seite = 0;
  for (const Energiezeile& z : b.zeilen) {
    // The row before ended in alignment 2, so the year and month columns have to switch back to 0.
    Textausrichtung(0);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Text_ausgeben(ml - 80 + 2 * lr, Druck_Y, numbers::format(u"%-4d", {z.jahr}));
    Text_ausgeben(ml - 40 + 2 * lr, Druck_Y, numbers::format(u"%-9s", {z.monat}));
    Textausrichtung(2);
    const struct {
      QString text;
      int x;
    } zellen[] = {{numbers::formatN(z.zaehlerstand, 8, 2), 80},
                  {numbers::formatN(z.verbrauch, 8, 2), 140},
                  {numbers::formatN(z.preis, 8, 4), 200},
                  {geld(z.zwsumme, 6), 260},
                  {geld(z.grundpreis, 7), 325},
                  {geld(z.gessumme, 8), 405},
                  {geld(z.abschlag, 8), 475},
                  {geld(z.guthaben, 8), 545},
                  {geld(z.diff, 8), 620}};
    for (const auto& c : zellen) Text_ausgeben(ml + c.x + 2 * lr, Druck_Y, c.text);
    ++Zeilen_auf_Seite;
    // Tested after the row is drawn, so a last row that fills the page still opens a new one, and
    // the sums then stand there below a fresh header. A limit of 0 or less breaks after each row.
    if (Zeilen_auf_Seite >= e.Anzahl_Zeilen) {
      Neue_Seite(e);
      kopf_zeile_energie_berechnen();
      // Together with the step below, the first row of a later page stands two title heights plus
      // Zeilenabstand under the headings. With a height of 18 and a spacing of 4 that is 40,
      // against 38 on the first page, where the step is 18 + 20.
      Druck_Y += Zeilenhoehe;
      Zeilen_auf_Seite = 0;
    }
    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
  }

  // The sums need both the file and a result that Energie_berechnen marks as present; otherwise
  // the page ends after the rows.
  if (da && b.vorhanden) {
    Textausrichtung(0);
    Stiftbreite(e.Linienstaerke);
    Pinselfarbe(kBandfarbe);
    Rechteck(0, Druck_Y, Seite::PageWidth, Druck_Y + 40);
    Druck_Y += 5;
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Textausrichtung(2);
    const struct {
      QString text;
      int x;
    } summen[] = {{numbers::format(u"%-10s", {QStringLiteral("Summen")}), -2},
                  {numbers::formatN(b.verbrauch, 8, 2), 138},
                  {QStringLiteral("Ø ") + numbers::formatN(b.preis, 2, 4), 199},
                  {geld(b.zwsumme, 6), 258},
                  {geld(b.grundpreis, 7), 323},
                  {geld(b.gessumme, 8), 405},
                  {geld(b.abschlag, 8), 475},
                  {geld(b.guthaben, 8), 543},
                  {geld(b.diff, 8), 621}};
    for (const auto& s : summen) Text_ausgeben(ml + s.x + 2 * lr, Druck_Y, s.text);

    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
    Schrift_setzen(e.Schriftart, e.Zeichengroesse + 1, true);
    // The sign of the difference picks the caption: -35.50 prints "Noch zu zahlen :", while 0 and
    // anything above prints "Guthaben :".
    const bool offen = b.diff < 0;
    Text_ausgeben(ml + 120 + 2 * lr, Druck_Y, numbers::format(u"%-20s", {QStringLiteral("Zahlbar Gesamt : ")}));
    Text_ausgeben(ml + 170 + 2 * lr, Druck_Y, geld(b.zahlbar, 8));
    Text_ausgeben(ml + 350 + 2 * lr, Druck_Y, numbers::format(u"%-20s", {QStringLiteral("Bereits gezahlt : ")}));
    Text_ausgeben(ml + 410 + 2 * lr, Druck_Y, geld(b.abschlag, 8));
    Text_ausgeben(
        ml + 590 + 2 * lr, Druck_Y,
        numbers::format(u"%-20s", {offen ? QStringLiteral("Noch zu zahlen :") : QStringLiteral("Guthaben :")}));
    // The longer caption of an open amount needs the figure further right, 640 instead of 595. The
    // difference is passed on unchanged, including a minus sign.
    Text_ausgeben(ml + (offen ? 640 : 595) + 2 * lr, Druck_Y, geld(b.diff, 8));
  }
  Textausrichtung(0);
  NicePreview1->EndPage();

  // The pages drawn so far stay; the user must not take them for the whole calculation.
  if (da && b.lesefehler)
    messages::error(QStringLiteral("Beim Lesen von \"%1\" trat ein Fehler auf; der Ausdruck ist unvollständig.")
                        .arg(QFileInfo(pfad).fileName()));
}
