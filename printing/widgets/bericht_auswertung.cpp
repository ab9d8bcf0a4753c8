// The printed cost evaluations of the active flat and of every flat.
#include "printing/widgets/bericht_auswertung.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/auswertung.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"

// Carries the selection from Auswertung_drucken to the report methods, which take no arguments of
// their own: both headings build their period line from it and zeitraum_berechnen its criteria.
Auswertungswahl Auswertungsbericht;

namespace {

// Only the side effect of the initialiser matters: it registers the callback that resets the
// selection to its defaults.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Auswertungsbericht = Auswertungswahl(); });

const QColor kBandfarbe(233, 231, 224);
const QString kKeineDaten = QStringLiteral("Es sind keine Daten vorhanden.");

// The band and the column headings below the title lines; Druck_Y is on
// the heading line.
void Kopfband(const Druckeintrag& e) {
  const int m = e.Linker_Rand;
  Stiftbreite(e.Linienstaerke);
  Pinselfarbe(kBandfarbe);
  Rechteck(0, 90, Seite::PageWidth, 130);
  struct Spalte {
    QString text;
    int schritt;  // added before the heading
  };
  const Spalte spalten[] = {{QStringLiteral("Nr."), 0},     {Beschriftungen.slot(1), 60},
                            {Beschriftungen.slot(2), 140},  {Beschriftungen.slot(3), 140},
                            {Beschriftungen.slot(6), 140},  {Beschriftungen.slot(5), 120},
                            {QStringLiteral("Gesamt"), 120}};
  Druck_X = Seite::MarginLeft - 80 + m;
  for (const Spalte& s : spalten) {
    Druck_X += s.schritt;
    // Druck_X already contains the left margin, and it is added once more here. The rows do the
    // same, so a changed margin shifts headings and cells by the same amount.
    Text_ausgeben(m + Druck_X, Druck_Y, s.text);
  }
  Pinselfarbe(Qt::white);
}

void Infozeile(const Druckeintrag& e, int y, const QString& name, const QString& wert) {
  Text_ausgeben(e.Linker_Rand + 8, y, name);
  Text_ausgeben(e.Linker_Rand + 90, y, QStringLiteral(": ") + wert);
}

}  // namespace

// Puts the chosen kind of evaluation into one line for the heading. Kind 4 with year 2023 and
// criterion "Strom" gives "Berechnen für Jahr 2023 Rubrik > Strom". A kind outside 1 to 8 gives an
// empty line.
QString Zeitraumzeile(const Auswertungswahl& w) {
  const QString jahr = QString::number(w.Berechnungsjahr);
  const QString kriterium = QStringLiteral(" Rubrik > ") + w.Kriterium;
  const QString monat = QStringLiteral("Berechnen für Monat ") + w.Auswahlmonatsname;
  switch (w.Berechnungsart) {
    case 1: return monat + QStringLiteral(" und Jahr ") + jahr;
    // The month is named too: only that month is listed.
    case 2: return monat + QStringLiteral(" und Jahr ") + jahr + kriterium;
    case 3: return QStringLiteral("Berechnen für Jahr ") + jahr;
    case 4: return QStringLiteral("Berechnen für Jahr ") + jahr + kriterium;
    case 5: return QStringLiteral("Berechnen vom ") + w.Von_Text + QStringLiteral(" bis ") + w.Bis_Text;
    case 6:
      return QStringLiteral("Berechnen von Rubrik ") + w.Kriterium + QStringLiteral(" vom ") + w.Von_Text +
             QStringLiteral(" bis ") + w.Bis_Text;
    // A month within a range would otherwise print without saying what it lists.
    case 7: return monat + QStringLiteral(" vom ") + w.Von_Text + QStringLiteral(" bis ") + w.Bis_Text;
    case 8: return monat + QStringLiteral(" vom ") + w.Von_Text + QStringLiteral(" bis ") + w.Bis_Text + kriterium;
    default: return {};
  }
}

// Knows three captions and compares them exactly, letter case included. For another caption the
// result is empty, and the heading then shows only the period line.
QString Alle_Wohnungen_Titel(const QString& einheit) {
  if (einheit == QStringLiteral("Wohnung")) return QStringLiteral("Alle Wohnungen berechnen");
  if (einheit == QStringLiteral("Kostenstelle")) return QStringLiteral("Alle Kostenstellen berechnen");
  if (einheit == QStringLiteral("Konto")) return QStringLiteral("Alle Konten berechnen");
  return {};
}

// Draws the top of a page for one flat and leaves Druck_Y on the line of the column headings, not
// on the first row; zeitraum_berechnen takes the step down. It needs an open page.
void TForm14::Kopfzeile_zeitraum_aktuelle_wohnung_berechnen() {
  const Druckeintrag e = Druckeintrag_von(Druck_Wohnung);
  Druckdatum = dates::format(QDate::currentDate());
  Textausrichtung(0);
  Stiftbreite(e.Linienstaerke);
  const QString zeile = Zeitraumzeile(Auswertungsbericht);
  ++Seitennummer;

  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  // Measured in the bold title font, so the heading position below follows the size of the title.
  Zeilenhoehe = Texthoehe(zeile);
  Text_ausgeben((Seite::PageWidth - Textbreite(zeile)) / 2, Seite::MarginTop - 71, zeile);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Infozeile(e, 45, QStringLiteral("Erstellt am"), Druckdatum);
  Infozeile(e, 60, QStringLiteral("Objektname"), AktivesObjekt);
  Infozeile(e, 75, Beschriftungen.slot(1), AktiveWohnung);
  Text_ausgeben(720, 75, QStringLiteral("Seite ") + QString::number(Seitennummer));

  // Has to be set before Kopfband, which writes the column headings at Druck_Y.
  Druck_Y = Seite::MarginTop - 71 + Zeilenhoehe + 60;
  Kopfband(e);
}

// Counterpart for all flats: it has two centred lines, the title and the period, and no line
// naming a flat. Like the other heading it counts the page and leaves Druck_Y on the column
// headings.
void TForm14::Kopfzeile_zeitraum_alle_wohnung_berechnen() {
  const Druckeintrag e = Druckeintrag_von(Druck_Alle_Wohnungen);
  Druckdatum = dates::format(QDate::currentDate());
  Textausrichtung(0);
  Stiftbreite(e.Linienstaerke);
  const QString zeile = Zeitraumzeile(Auswertungsbericht);
  ++Seitennummer;

  const QString titel = Alle_Wohnungen_Titel(Beschriftungen.slot(1));
  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  Text_ausgeben((Seite::PageWidth - Textbreite(titel)) / 2, Seite::MarginTop - 71, titel);
  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 1, true);
  // Only the period line is measured, in a font one size above the rows; the title above it does
  // not enter Zeilenhoehe.
  Zeilenhoehe = Texthoehe(zeile);
  Text_ausgeben((Seite::PageWidth - Textbreite(zeile)) / 2, Seite::MarginTop - 50, zeile);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Infozeile(e, 60, QStringLiteral("Erstellt am"), Druckdatum);
  Infozeile(e, 75, QStringLiteral("Objektname"), AktivesObjekt);
  Text_ausgeben(720, 75, QStringLiteral("Seite ") + QString::number(Seitennummer));

  Druck_Y = Seite::MarginTop - 50 + Zeilenhoehe + 45;
  Kopfband(e);
}

void TForm14::zeitraum_aktuelle_wohnung_berechnen() { zeitraum_berechnen(false); }

void TForm14::zeitraum_alle_wohnung_berechnen() { zeitraum_berechnen(true); }

// Evaluates everything first and draws afterwards, so the number of rows is known before the first
// page is opened. Both scopes share this method and differ in print settings, heading and scope
// value.
void TForm14::zeitraum_berechnen(bool alle_wohnungen) {
  Form14 = this;
  Seitennummer = 0;
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(alle_wohnungen ? Druck_Alle_Wohnungen : Druck_Wohnung);
  const int m = e.Linker_Rand;
  // Chosen once, so the first page and every page break draw the same heading.
  const auto kopfzeile = alle_wohnungen ? &TForm14::Kopfzeile_zeitraum_alle_wohnung_berechnen
                                        : &TForm14::Kopfzeile_zeitraum_aktuelle_wohnung_berechnen;
  if (Auswertungsbericht.Titel) setWindowTitle(*Auswertungsbericht.Titel);

  // The same evaluation as on screen; a booking without a valid date
  // belongs to no period and is named once below.
  Auswertungswahl wahl = Auswertungsbericht;
  // Set on a copy, so the shared selection stays as handed over; the scope follows the method that
  // was called.
  wahl.Wohnungsbereich = alle_wohnungen ? 1 : 0;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const Auswertungsergebnis ergebnis = Auswertung_berechnen(AktivesObjekt, Auswertungskriterien_von(wahl));
  const QString waehrung = QLatin1Char(' ') + Optionen.text(Optionssatz::Waehrungstext);

  NicePreview1->Clear();
  // This report is always upright, whatever the printer was set to before, and the setting must
  // precede BeginPage to hold for the first page.
  Aktueller_Drucker().setPageOrientation(QPageLayout::Portrait);
  NicePreview1->BeginPage();
  (this->*kopfzeile)();
  // Steps from the heading line to the first row: 17 below the line height here, the configured
  // row spacing on later pages.
  Druck_Y += Zeilenhoehe + 17;

  // Every row counts twice against the rows per page. The break waits for
  // the next row, so a report that fills its last page ends there.
  int auf_seite = 0;
  for (int i = 0; i < ergebnis.anzahl(); ++i) {
    // With Anzahl_Zeilen at 50 the break comes before the 26th row, since 25 rows count as 50. The
    // test for more than 0 keeps a setting of 0 from breaking before the first row; such a report
    // gets one row per page.
    if (auf_seite > 0 && auf_seite >= e.Anzahl_Zeilen) {
      Neue_Seite(e);
      auf_seite = 0;
      (this->*kopfzeile)();
      Druck_Y += Zeilenhoehe + e.Zeilenabstand;
    }
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Druck_X = Seite::MarginLeft - 90 + m;
    const auto zelle = [&](int schritt, int ausrichtung, const QString& text) {
      // Each step is relative to the cell before, so the calls below must keep their order, and a
      // changed step moves all cells to its right.
      Druck_X += schritt;
      Textausrichtung(ausrichtung);
      Text_ausgeben(m + Druck_X, Druck_Y, text);
    };
    // The rows are numbered through the whole report, starting at 1, and do not restart on a new
    // page.
    zelle(30, 2, numbers::format(u"%4d", {i + 1}));
    zelle(20, 0, numbers::format(u"%-25s", {ergebnis.text(i, kSpalteWohnung)}));
    zelle(140, 0, numbers::format(u"%-25s", {ergebnis.text(i, kSpalteRubrik)}));
    zelle(140, 0, numbers::format(u"%-25s", {ergebnis.text(i, kSpalteBezeichnung)}));
    zelle(150, 0, numbers::format(u"%10s", {ergebnis.text(i, kSpalteDatum)}));
    zelle(180, 2, numbers::formatN(ergebnis.betrag(i), 10, 2) + waehrung);
    zelle(120, 2, numbers::formatN(ergebnis.gesamt(i), 10, 2) + waehrung);
    auf_seite += 2;
    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
  }
  NicePreview1->EndPage();
  Textausrichtung(0);
  // Lifted before the messages below, which wait for the user.
  QGuiApplication::restoreOverrideCursor();

  const QString luecken = Auswertungsluecken_Text(ergebnis);
  // By now a page with nothing but the heading has been drawn, so Anzeigen is cleared. The lack of
  // data is reported first and the gaps after it, which tells the user when bookings were left out
  // for want of a valid date.
  if (ergebnis.leer()) {
    Anzeigen = false;
    messages::information(kKeineDaten);
    if (!luecken.isEmpty()) messages::hint(luecken);
    Datenbild_wieder_zeigen();
    return;
  }
  if (!luecken.isEmpty()) messages::hint(luecken);
}

TForm14* Auswertung_drucken(const Auswertungswahl& wahl) {
  // Stored before Bericht_zeigen, because the report methods read it. Only scope 1 selects the
  // report of all flats; any other value prints the active flat.
  Auswertungsbericht = wahl;
  return TForm14::Bericht_zeigen(wahl.Wohnungsbereich == 1 ? &TForm14::zeitraum_alle_wohnung_berechnen
                                                           : &TForm14::zeitraum_aktuelle_wohnung_berechnen);
}
