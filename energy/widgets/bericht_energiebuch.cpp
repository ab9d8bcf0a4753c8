// "Gesamtübersicht": every monthly record of the book Energiedateiname as one
// row, in the order of the file; advance payment, base price and credit with
// the kind's VAT added, the price per unit as stored.
#include <QDate>
#include <QFileInfo>

#include "energy/core/energiebuch.h"
#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

namespace {

const QString kTitel = QStringLiteral("Gesamtübersicht");
const QColor kBandfarbe(233, 231, 224);

// A kind word outside these four yields 0, with which the report prints the amounts as stored.
double Steuersatz(const QString& art) {
  if (art == QLatin1String("Strom")) return EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom);
  if (art == QLatin1String("Gas")) return EnergieStammdaten.number(EnergieStammsatz::MwSt_Gas);
  if (art == QLatin1String("Wasser")) return EnergieStammdaten.number(EnergieStammsatz::MwSt_Wasser);
  if (art == QStringLiteral("Heizöl")) return EnergieStammdaten.number(EnergieStammsatz::MwSt_Heizoel);
  return 0.0;
}

// The currency text with the kind's unit; a heating-oil book of no known
// unit gets the currency text alone.
QString Preisueberschrift(const QString& art, qint32 heizoel_einheit) {
  QString einheit;
  if (art == QLatin1String("Strom") || art == QLatin1String("Gas"))
    einheit = QStringLiteral(" kWh");
  else if (art == QLatin1String("Wasser"))
    einheit = QStringLiteral(" m³");
  else if (art == QStringLiteral("Heizöl") && heizoel_einheit == 1)
    einheit = QStringLiteral(" / Liter");
  else if (art == QStringLiteral("Heizöl") && heizoel_einheit == 2)
    einheit = QStringLiteral(" / kWh");
  else if (art == QStringLiteral("Heizöl") && heizoel_einheit == 3)
    einheit = QStringLiteral(" / h");
  // The units bring their own leading blank, because nothing is put between them and the currency
  // text.
  return Optionen.text(Optionssatz::Waehrungstext) + einheit;
}

}  // namespace

// Draws the head of the current page and leaves Druck_Y where the rows continue. It prints the
// window title and Seitennummer, so both must be set before the call.
void TForm14::Kopfzeile_Drucken() {
  const Druckeintrag e = Druckeintrag_von(Druck_Energiedatendatei);
  const int lr = e.Linker_Rand;
  Druckdatum = dates::format(QDate::currentDate()).left(10);

  const QString titel = windowTitle();
  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  // Measured in the bold title font, three sizes larger than the row font. Drucken uses the same
  // height as the step between rows, so a change to the title font also moves the rows.
  Zeilenhoehe = Texthoehe(titel);
  Textausrichtung(0);
  // Centred by the measured width: on a page 800 wide, a title of 200 starts at 300. The left
  // margin setting has no part in it.
  Text_ausgeben((Seite::PageWidth - Textbreite(titel)) / 2, Seite::MarginTop - 70, titel);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  // The band colour stays on through the column titles and goes back to white below, before the
  // details and the rows are drawn.
  Pinselfarbe(kBandfarbe);
  const QString preis = Preisueberschrift(Energieart, EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit));
  Druck_X = Seite::MarginLeft - 90 + lr;
  Rechteck(0, 90, Seite::PageWidth, 120);

  Druck_Y = Seite::MarginTop - 70 + Zeilenhoehe + 50;
  const std::pair<QString, int> ueberschriften[] = {
      {QStringLiteral("Jahr"), 10},     {QStringLiteral("Monat"), 70},
      {QStringLiteral("Zähler"), 90},   {preis, 65},
      {QStringLiteral("Abschlag"), 80}, {QStringLiteral("Grundpr."), 80},
      {QStringLiteral("Gut/Nach"), 85}, {QStringLiteral("Bemerkung"), 150}};
  // The numbers are steps from the previous title, not positions. From the starting edge the
  // titles stand at 10, 80, 170, 235, 315, 395, 480 and 630, so changing one step shifts every
  // title after it.
  for (const auto& [text, schritt] : ueberschriften) {
    Druck_X += schritt;
    Text_ausgeben(Druck_X, Druck_Y, text);
  }

  Pinselfarbe(Qt::white);
  // With the 5 added at the end, this leaves Druck_Y 15 below the column titles. The texts between
  // use fixed heights and do not depend on it.
  Druck_Y += 10;
  Text_ausgeben(720, 70, QStringLiteral("Seite ") + QString::number(Seitennummer));
  Text_ausgeben(lr + 8, 40, QStringLiteral("Energieart"));
  Text_ausgeben(lr + 120, 40, QStringLiteral(": ") + Energieart);
  Text_ausgeben(lr + 8, 55, QStringLiteral("Voruzazavizazer"));
  Text_ausgeben(lr + 120, 55, QStringLiteral(": ") + Energiedateiname);
  Text_ausgeben(lr + 8, 70, QStringLiteral("Erstellt am"));
  Text_ausgeben(lr + 120, 70, QStringLiteral(": ") + Druckdatum);
  Druck_Y += 5;
}

// Builds the whole report in the preview, page by page. The book is walked once, and a page head
// is drawn on the first page and after each break.
void TForm14::Drucken() {
  Form14 = this;
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(Druck_Energiedatendatei);
  const int lr = e.Linker_Rand;
  // Cleared first, so a second run does not add its pages to those of the first.
  NicePreview1->Clear();
  Seitennummer = 1;
  // Must come before the first Kopfzeile_Drucken, which prints the window title as the heading.
  setWindowTitle(kTitel);

  // Stays ahead of Steuersatz and the page head: the VAT rate and the heating-oil unit are both
  // taken from EnergieStammdaten.
  Ste_lesen();
  const double steuer = Steuersatz(Energieart);
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);

  NicePreview1->BeginPage();
  Zeilennummer = 0;
  Zeilen_auf_Seite = 0;
  Druck_Y = 0;
  Kopfzeile_Drucken();

  const QString datei = Energiebuchpfad();
  const RecordScan buch(datei, Energiedatensatz::Size);
  Energiedatensatz satz;
  for (qint64 i = 0; i < buch.count(); ++i) {
    // The break waits for the next row, so a book that fills its last page
    // exactly ends there and not with a page of only the header.
    if (Zeilen_auf_Seite > 0 && Zeilen_auf_Seite >= e.Anzahl_Zeilen) {
      // With 40 rows a page and 80 records there is one break, before record 41. As the test also
      // wants a row on the page, a setting of 0 gives one row per page instead of an empty first
      // page.
      Neue_Seite(e);
      Druck_X = Seite::MarginLeft - 90 + lr;
      // Raised before the head is drawn, since the head prints it.
      ++Seitennummer;
      Zeilen_auf_Seite = 0;
      Kopfzeile_Drucken();
      Zeilen_auf_Seite = 0;
    }
    satz.assign(buch.record(i), Energiedatensatz::Size);
    ++Zeilennummer;
    ++Zeilen_auf_Seite;
    Textausrichtung(0);
    Druck_X = Seite::MarginLeft - 90 + lr;
    // The step is taken before drawing, so the first row also keeps its distance from the head. A
    // height of 20 and a spacing of 6 move each row down by 22.
    Druck_Y += Zeilenhoehe + e.Zeilenabstand - 4;
    // Reads from the record of the current row. At a rate of 19, 50.00 becomes 59.50 and a credit
    // of -20.00 becomes -23.80; a rate of 0 or below leaves the stored amount.
    const auto brutto = [&](DoubleField f) {
      const double wert = satz.number(f);
      return steuer > 0 ? wert + wert / 100 * steuer : wert;
    };
    const QString zellen[] = {numbers::format(u"%4d", {satz.int32(Energiedatensatz::Jahr)}),
                              numbers::format(u"%-9s", {satz.text(Energiedatensatz::Monat)}),
                              numbers::formatN(satz.Stand(), 8, 2),
                              numbers::formatM(satz.number(Energiedatensatz::Preis), 3, 4, waehrung),
                              numbers::formatM(brutto(Energiedatensatz::Abschlag), 8, 2, waehrung),
                              numbers::formatM(brutto(Energiedatensatz::Grundpreis), 7, 2, waehrung),
                              numbers::formatM(brutto(Energiedatensatz::Guthaben), 8, 2, waehrung),
                              numbers::format(u"%-40s", {satz.text(Energiedatensatz::Bemerkung)}).trimmed()};
    // Steps again, giving 10, 75, 165, 235, 315, 395, 475 and 545. They are kept apart from the
    // title steps, so a column that moves needs a change in both lists.
    constexpr int kSchritte[] = {10, 65, 90, 70, 80, 80, 80, 70};
    // The 8 has to agree with the length of both arrays above.
    for (int c = 0; c < 8; ++c) {
      Druck_X += kSchritte[c];
      Text_ausgeben(Druck_X, Druck_Y, zellen[c]);
    }
  }
  // Reached for an empty or missing book too, which then shows one page with just the head.
  NicePreview1->EndPage();

  // The rows drawn so far stay; the user must not take them for the whole book.
  const qint64 erwartet = buch.exists() ? QFileInfo(datei).size() / Energiedatensatz::Size : 0;
  // The expected number is the file size in whole records, so a torn rest at the end does not
  // count. A book that does not exist expects 0 and does not fail the comparison.
  if (buch.unreadable() || buch.count() < erwartet)
    messages::error(QStringLiteral("Beim Lesen von \"%1\" trat ein Fehler auf; der Ausdruck ist unvollständig.")
                        .arg(QFileInfo(datei).fileName()));
}
