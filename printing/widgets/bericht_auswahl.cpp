// The self-configured booking reports of the active flat and of every flat.
#include "printing/widgets/bericht_auswahl.h"

#include <QDate>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/messages.h"
#include "printing/core/auswahlbericht.h"
#include "printing/core/drucklayout.h"
#include "printing/core/fusszeilen.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"

Auswertungswahl Auswahlbericht;

// Nothing is drawn below the bottom margin: a row, a band or a footer line
// that would end there goes to a new page.
int Auswahl_Unterkante() { return Seite::PageHeight - Seite::MarginBottom; }

void Auswahlspalten_ausgeben(const Druckeintrag& e, const std::vector<Auswahlspalte>& spalten,
                             const QStringList& texte) {
  const int l = e.Linker_Rand;
  Druck_X = Seite::MarginLeft - 90 + l;
  for (size_t k = 0; k < spalten.size(); ++k) {
    const Auswahlspalte& s = spalten[k];
    Textausrichtung(s.ausrichtung);
    // The left margin is added once at the start and again with each step. With a margin of 10 the
    // first column stands at MarginLeft - 70 plus its step, and each further column moves 10 more
    // than its step. An empty text still takes its step, so the columns after it keep their place.
    Druck_X += l + s.schritt;
    // The caller must pass at least as many texts as there are columns, since at() may not be
    // asked beyond the end.
    const QString& text = texte.at(qsizetype(k));
    if (!text.isEmpty()) Text_ausgeben(Druck_X, Druck_Y, text);
  }
}

void Auswahl_Fusszeilen_ausgeben(const Druckeintrag& e, const std::function<void(int hoehe)>& passend) {
  // The footer, or the line that it is missing, where the footer stands.
  const Fusszeilendruck fuss = Fusszeilen_zum_Drucken();
  Stiftbreite(e.Linienstaerke);
  for (const QString& zeile : fuss.zeilen) {
    // This has to run before Druck_Y is used: a page break draws a new heading and moves Druck_Y
    // below it.
    passend(Zeilenhoehe);
    Text_ausgeben(Seite::MarginLeft - 90 + 2 * e.Linker_Rand, Druck_Y, zeile);
    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
  }
}

namespace {

// The constant exists only so that its initialiser runs and registers the callback that puts the
// selection back to its defaults.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Auswahlbericht = Auswertungswahl(); });

const QColor kBandfarbe(233, 231, 224);

Druckeintrag eintrag(bool alle) { return Druckeintrag_von(alle ? Druck_Auswahl_Objekt : Druck_Auswahl_Konto); }

// The columns of the layout read last, with the running x of the rows.
std::vector<Auswahlspalte> g_spalten;

// Headings and rows both go through here with the same columns, which keeps each heading over its
// cells.
void Spalten_ausgeben(const Druckeintrag& e, const QStringList& texte) { Auswahlspalten_ausgeben(e, g_spalten, texte); }

}  // namespace

void TForm14::Kopfzeile_auswahl_zeitraum_aktuelle_wohnung_berechnen() { auswahl_kopfzeile(false); }

void TForm14::Kopfzeile_auswahl_zeitraum_alle_wohnungen_berechnen() { auswahl_kopfzeile(true); }

// Draws the top of a page and leaves Druck_Y on the first row. It needs an open page and a filled
// g_spalten, and it runs again after each page break.
void TForm14::auswahl_kopfzeile(bool alle) {
  const Druckeintrag e = eintrag(alle);
  const int l = e.Linker_Rand;
  const Auswertungswahl& w = Auswahlbericht;
  Druckdatum = dates::format(QDate::currentDate());
  Textausrichtung(Ausrichtung_Links);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  const QString titel = Auswahlbericht_Titel(alle, Beschriftungen.slot(1), w.Berechnungsart, w.Auswahlmonatsname,
                                             w.Berechnungsjahr, w.Kriterium, w.Von_Text, w.Bis_Text);
  // Without a title of its own the caption the caller gave stands as title.
  if (!titel.isEmpty()) setWindowTitle(titel);
  const QString zeile = windowTitle();
  // Taken while the bold title font is set, three sizes above the row font. The heading offsets
  // below and the row steps in auswahl_berechnen are computed from Zeilenhoehe.
  Zeilenhoehe = Texthoehe(zeile);
  Text_ausgeben((Seite::PageWidth - Textbreite(zeile)) / 2, Seite::MarginTop - 70, zeile);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Stiftbreite(e.Linienstaerke);
  // Counted here, once per heading, which is why auswahl_berechnen starts from 0 and its page
  // break does not count.
  ++Seitennummer;
  const auto info = [l](int y, const QString& name, const QString& wert) {
    Text_ausgeben(l + 4, y, name);
    Text_ausgeben(l + 100, y, QStringLiteral(": ") + wert);
  };
  info(50, QStringLiteral("Erstellt am"), Druckdatum);
  info(65, QStringLiteral("Objektname"), AktivesObjekt);
  info(80, Beschriftungen.slot(1), AktiveWohnung);
  Text_ausgeben(l + 700, 80, QStringLiteral("Seite"));
  Text_ausgeben(l + 750, 80, QStringLiteral(": ") + QString::number(Seitennummer));

  Pinselfarbe(kBandfarbe);
  Rechteck(0, 100, Seite::PageWidth, 130);
  Druck_Y = Seite::MarginTop - 70 + Zeilenhoehe + 65;
  QStringList namen;
  for (const Auswahlspalte& s : g_spalten) namen << s.name;
  Spalten_ausgeben(e, namen);
  Druck_Y += Zeilenhoehe + 10;
  Pinselfarbe(Qt::white);
  Textausrichtung(Ausrichtung_Links);
}

void TForm14::auswahl_zeitraum_aktuelle_wohnung_berechnen() { auswahl_berechnen(false); }

void TForm14::auswahl_zeitraum_alle_wohnungen_berechnen() { auswahl_berechnen(true); }

// Draws the whole report in one pass: printer and layout are read first, then the page is opened,
// the rows are drawn as the bookings are read, and the total and footer follow.
void TForm14::auswahl_berechnen(bool alle) {
  Form14 = this;
  Seitennummer = 0;
  Drucker_lesen();
  Drucklayout_lesen(alle ? Layout_Objekt : Layout_Konto);
  // Must be filled before the first heading, which prints the column names from it.
  g_spalten = Auswahlspalten(Spaltenlayout);
  const Druckeintrag e = eintrag(alle);
  const int l = e.Linker_Rand;
  const qint32 richtung = Spaltenlayout.int32(Drucklayout::Druckrichtung);
  // Set before BeginPage so that the first page already has it; a layout value other than these
  // two leaves the printer's orientation alone.
  if (richtung == Richtung_Quer) Aktueller_Drucker().setPageOrientation(QPageLayout::Landscape);
  if (richtung == Richtung_Hoch) Aktueller_Drucker().setPageOrientation(QPageLayout::Portrait);
  // Comes before the heading, because a heading without a title of its own prints the window
  // title.
  if (Auswahlbericht.Titel) setWindowTitle(*Auswahlbericht.Titel);

  NicePreview1->Clear();
  NicePreview1->BeginPage();
  auswahl_kopfzeile(alle);

  int auf_seite = 0;
  const auto umbruch = [&] {
    Neue_Seite(e);
    auf_seite = 0;
    auswahl_kopfzeile(alle);
  };
  // Whatever ends below the bottom margin starts a page of its own, so no
  // row, total or footer line falls off the paper.
  const auto passend = [&](int hoehe) {
    if (Druck_Y + hoehe > Auswahl_Unterkante()) umbruch();
  };

  // The bookings and their total are the evaluation's for the report's
  // own scope; a booking without a valid date is left out and named below.
  Auswertungswahl wahl = Auswahlbericht;
  // The scope is set on a copy, so the selection the headings read stays as it was handed over.
  wahl.Wohnungsbereich = alle ? 1 : 0;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const Auswertungsergebnis ergebnis =
      Auswahlbericht_lesen(AktivesObjekt, Auswertungskriterien_von(wahl), g_spalten,
                           Optionen.text(Optionssatz::Waehrungstext), [&](const QStringList& zellen, double) {
                             // The first row of a page is drawn even if it does not fit: a fresh
                             // page offers no more room, and breaking again would only leave a
                             // page with nothing but its heading.
                             if (auf_seite > 0) passend(Zeilenhoehe);
                             Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
                             Spalten_ausgeben(e, zellen);
                             ++auf_seite;
                             // The break follows the row that fills the page at once. With
                             // Anzahl_Zeilen at 20, a report of exactly 20 rows therefore prints
                             // its total on page 2, under a new heading.
                             if (auf_seite >= e.Anzahl_Zeilen)
                               umbruch();
                             else
                               Druck_Y += Zeilenhoehe + e.Zeilenabstand;
                           });

  // If the bookings are absent or unreadable, neither total nor footer is printed, so an
  // incomplete sum never appears as the total.
  if (ergebnis.vorhanden && !ergebnis.unlesbar) {
    // 28 is the height of the band drawn below; the check keeps it in one piece on the page.
    passend(28);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, true);
    Pinselfarbe(kBandfarbe);
    Stiftbreite(e.Linienstaerke);
    Rechteck(0, Druck_Y, Seite::PageWidth, Druck_Y + 28);
    Druck_Y += 5;
    Textausrichtung(Ausrichtung_Rechts);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse + 1, true);
    Text_ausgeben(Seite::MarginLeft - 2 + 2 * l, Druck_Y, numbers::format(u"%-10s", {QStringLiteral("Summe:")}));
    Text_ausgeben(Seite::MarginLeft + 78 + 2 * l, Druck_Y, numbers::formatN(ergebnis.Saldo, 9, 2));
    // Leaves the band before the footer starts. With a row height of 20 and a spacing of 2,
    // Druck_Y ends 5 + 20 + 2 + 25 = 52 below the band's top, 24 below its lower edge.
    Druck_Y += Zeilenhoehe + e.Zeilenabstand + 25;
    Pinselfarbe(Qt::white);
    Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
    Textausrichtung(Ausrichtung_Links);

    Auswahl_Fusszeilen_ausgeben(e, passend);
  }
  NicePreview1->EndPage();
  Textausrichtung(Ausrichtung_Links);
  // The wait cursor goes before the hint opens, so the message is not shown under it.
  QGuiApplication::restoreOverrideCursor();

  const QString luecken = Auswertungsluecken_Text(ergebnis);
  if (!luecken.isEmpty()) messages::hint(luecken);
}

TForm14* Auswahl_drucken(const Auswertungswahl& wahl, bool alle_wohnungen) {
  // The report methods take no selection and read this global, so it must be set before
  // Bericht_zeigen is given one of them.
  Auswahlbericht = wahl;
  Auswahlbericht.Wohnungsbereich = alle_wohnungen ? 1 : 0;
  return TForm14::Bericht_zeigen(alle_wohnungen ? &TForm14::auswahl_zeitraum_alle_wohnungen_berechnen
                                                : &TForm14::auswahl_zeitraum_aktuelle_wohnung_berechnen);
}
