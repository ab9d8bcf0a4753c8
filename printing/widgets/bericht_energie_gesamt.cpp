// "Voruzazavizazer Gesamtberechnen": the yearly totals of one energy book,
// a row per year and the sums row. The values are those of the window
// "Gesamt berechnen": both take them from Energie_gesamt_berechnen.
#include <QDate>

#include "energy/core/energiegesamt.h"
#include "platform/core/numbers.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

// drucken_gesamtberechnen loads the master data and printer settings, draws the first header, then
// steps through the years returned by Energie_gesamt_berechnen and ends with a sums band.
// kopf_zeile_gesamtberechnen draws the title, headings and information lines and leaves Druck_Y
// just below the headings, so rows can follow directly. Each row moves Druck_Y down before it
// draws, and the sums do the same after the last one. The header only prints Seitennummer;
// counting pages is left to the caller.
const QString kTitel = QStringLiteral("Voruzazavizazer Gesamtberechnen");
const QColor kBandfarbe(233, 231, 224);

// Heating oil in kWh reads "kWh" as in the other energy reports.
QString Einheit(const QString& art) {
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas")) return QStringLiteral("kWh");
  if (art == QLatin1String("Wasser")) return QStringLiteral("m³");
  // The unit number comes from the shared EnergieStammdaten, so the result depends on which flat
  // was loaded last. Any other number gives an empty unit; the price heading then shows the
  // currency alone.
  if (art == QStringLiteral("Heizöl")) {
    switch (EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)) {
      case 1: return QStringLiteral("Liter");
      case 2: return QStringLiteral("kWh");
      case 3: return QStringLiteral("h");
      default: break;
    }
  }
  return {};
}

// A year without advance payments has no percentage.
QString Prozent(const std::optional<double>& p, const QString& vorne, const char16_t* format) {
  // The optional is tested before it is read, and an empty one prints a dash without a percent
  // sign. The prefix goes in front of the padded number: the sums use "Ø" with width 8, which
  // together fill the same 9 characters as a year's value.
  return p ? vorne + numbers::format(format, {*p}) + QStringLiteral(" %") : QStringLiteral("–");
}

}  // namespace

void TForm14::kopf_zeile_gesamtberechnen() {
  const Druckeintrag e = Druckeintrag_von(Druck_Energie_gesamt);
  const int lr = e.Linker_Rand;
  const int ml = Seite::MarginLeft;
  Druckdatum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  Stiftbreite(1);
  Textausrichtung(0);
  Pinselfarbe(Qt::white);
  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  // Measured in the large bold title font. The rows keep this height as their step, although their
  // own font is smaller.
  Zeilenhoehe = Texthoehe(kTitel);
  Text_ausgeben((Seite::PageWidth - Textbreite(kTitel)) / 2, Seite::MarginTop - 70, kTitel);
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Pinselfarbe(kBandfarbe);
  Rechteck(0, 90, Seite::PageWidth, 120);
  // Sets the heading line from the top of the page, whatever Druck_Y held before. A title height
  // of 20 puts it exactly at MarginTop.
  Druck_Y = Seite::MarginTop - 70 + Zeilenhoehe + 50;
  const QString w = Optionen.text(Optionssatz::Waehrungstext).trimmed();
  const struct {
    QString text;
    int x;
  } kopf[] = {{QStringLiteral("Jahr"), -80},       {QStringLiteral("Monate"), -40},
              {QStringLiteral("Verbrauch"), 20},   {w + QLatin1Char(' ') + Einheit(Energieart), 115},
              {QStringLiteral("Grundpr."), 200},   {QStringLiteral("Gesamt"), 285},
              {QStringLiteral("Abschlag"), 375},   {QStringLiteral("Gut/Nach"), 455},
              {QStringLiteral("Diff. ") + w, 545}, {QStringLiteral("Diff. %"), 635}};
  for (const auto& k : kopf) Text_ausgeben(ml + k.x + lr, Druck_Y, k.text);
  Pinselfarbe(Qt::white);
  Druck_Y += 10;
  const QString d = QStringLiteral(": ");
  Text_ausgeben(720, 70, QStringLiteral("Seite ") + QString::number(Seitennummer));
  Text_ausgeben(lr + 8, 40, QStringLiteral("Energieart"));
  Text_ausgeben(lr + 120, 40, d + Energieart);
  Text_ausgeben(lr + 8, 55, QStringLiteral("Voruzazavizazer"));
  Text_ausgeben(lr + 120, 55, d + Energiedateiname);
  Text_ausgeben(lr + 8, 70, QStringLiteral("Erstellt am"));
  Text_ausgeben(lr + 120, 70, d + Druckdatum);
  // With the 10 added above, Druck_Y ends 15 below the headings. For a title height of 20 and a
  // Zeilenabstand of 4 the first row then stands at MarginTop + 35.
  Druck_Y += 5;
}

void TForm14::drucken_gesamtberechnen() {
  Form14 = this;
  // The header's unit and the tax come from this flat's master data (the
  // defaults for a flat without), never from the flat read before.
  Ste_lesen();
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(Druck_Energie_gesamt);
  const int lr = e.Linker_Rand;
  const int ml = Seite::MarginLeft;
  NicePreview1->Clear();
  Seitennummer = 1;
  setWindowTitle(kTitel);
  NicePreview1->BeginPage();
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  kopf_zeile_gesamtberechnen();

  // Given the master data loaded at the start of the method, so the Ste_lesen call has to stay
  // ahead of this line.
  const Energiegesamt g = Energie_gesamt_berechnen(Energiebuchpfad(), Energieart, EnergieStammdaten);
  const QString w = Optionen.text(Optionssatz::Waehrungstext);
  // Two decimals unless the caller asks for more; the average price is printed with four.
  const auto geld = [&](double v, int breite, int stellen = 2) { return numbers::formatM(v, breite, stellen, w); };
  const QString einheit = QLatin1Char(' ') + Einheit(Energieart);
  // The declared return type makes this a finished QString even where Qt's string builder turns +
  // into a temporary expression.
  const auto verbrauch = [&](double v) -> QString { return numbers::formatN(v, 6, 2) + einheit; };
  Zeilen_auf_Seite = 0;
  for (const Gesamtjahr& j : g.jahre) {
    ++Zeilen_auf_Seite;
    // The step comes before the drawing, so Druck_Y rests on the last drawn row and not below it.
    // The sums band relies on this and takes the same step once more.
    Druck_Y += Zeilenhoehe + e.Zeilenabstand - 4;
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Pinselfarbe(Qt::white);
    Textausrichtung(0);
    // The width of 3 is only a minimum, so a year such as 2023 prints in full.
    Text_ausgeben(ml - 80 + lr, Druck_Y, numbers::format(u"%-3d", {j.jahr}));
    Textausrichtung(2);
    const struct {
      QString text;
      int x;
    } zellen[] = {{numbers::format(u"%4d", {j.saetze}), -10},
                  {verbrauch(j.verbrauch), 80},
                  {geld(j.mittelpreis(), 8, 4), 160},
                  {geld(j.grundpreis, 9), 240},
                  {geld(j.gessumme, 9), 330},
                  {geld(j.abschlag, 9), 420},
                  {geld(j.guthaben, 9), 490},
                  {geld(j.diff, 9), 580},
                  {Prozent(j.prozent(), {}, u"%9.2f"), 670}};
    for (const auto& c : zellen) Text_ausgeben(ml + c.x + lr, Druck_Y, c.text);
    Textausrichtung(0);
    ++Zeilen_auf_Seite;
    if (Zeilen_auf_Seite >= e.Anzahl_Zeilen) {
      Neue_Seite(e);
      Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
      // Has to happen before the header is drawn again, because the header prints the number as it
      // finds it.
      ++Seitennummer;
      Zeilen_auf_Seite = 0;
      kopf_zeile_gesamtberechnen();
    }
  }

  // The sums have the same type as a year, so average price and percentage come from the same
  // methods, called on the totals; the yearly values are not averaged here. The row is drawn even
  // when there are no years.
  const Gesamtjahr& s = g.summe;
  Druck_Y += Zeilenhoehe + e.Zeilenabstand - 4;
  Stiftbreite(1);
  Pinselfarbe(kBandfarbe);
  // The band is drawn first and the text over it, 7 below its upper edge. In the opposite order
  // the filled rectangle would cover the figures.
  Rechteck(0, Druck_Y, Seite::PageWidth, Druck_Y + 30);
  Druck_Y += 7;
  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Textausrichtung(0);
  Text_ausgeben(ml - 90 + lr, Druck_Y, numbers::format(u"%-20s", {QStringLiteral("Summen")}));
  Textausrichtung(2);
  // The horizontal offsets repeat those of the year rows, from -10 to 670. A column moved there
  // has to be moved here as well, or its total no longer stands under it.
  const struct {
    QString text;
    int x;
  } summen[] = {{numbers::format(u"%3d", {s.saetze}), -10},
                {verbrauch(s.verbrauch), 80},
                {QStringLiteral("Ø ") + geld(s.mittelpreis(), 8, 4), 160},
                {geld(s.grundpreis, 9), 240},
                {geld(s.gessumme, 9), 330},
                {geld(s.abschlag, 9), 420},
                {geld(s.guthaben, 9), 490},
                {geld(s.diff, 9), 580},
                {Prozent(s.prozent(), QStringLiteral("Ø"), u"%8.2f"), 670}};
  for (const auto& c : summen) Text_ausgeben(ml + c.x + lr, Druck_Y, c.text);
  // Alignment and brush go back to 0 and white, so that the settings of the sums band do not carry
  // over into later drawing.
  Textausrichtung(0);
  Pinselfarbe(Qt::white);
  NicePreview1->EndPage();

  // A book that is there but cannot be read must not pass for one without records.
  if (g.lesefehler)
    messages::error(QStringLiteral("Beim Lesen von \"%1\" trat ein Fehler auf; der Ausdruck ist unvollständig.")
                        .arg(Energiedateiname));
}
