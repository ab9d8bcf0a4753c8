// One booking of the active house on one page: every field the booking
// dialogs show, each with its caption.
#include <QDate>
#include <algorithm>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/messages.h"
#include "printing/core/zahltext.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"

namespace {

// datensatz_drucken names the window, begins the page, has Kopfzeile_datensatz_drucken draw the
// titles and the grey band, then reads the booking and writes one caption and value row below the
// other. Both methods work on the same Druck_Y and Zeilenhoehe, so the header has to run before
// the first row. The header also takes its first title from the window title and then replaces it,
// which ties it to the setWindowTitle call before it. All rows go on one page, without a check for
// a page break.
const QColor kBandfarbe(233, 231, 224);
// Top and bottom edge of the band. The bottom edge also limits how high the first row may stand,
// so moving it can move the rows as well.
constexpr int kBandOben = 80;
constexpr int kBandUnten = 110;

}  // namespace

void TForm14::Kopfzeile_datensatz_drucken() {
  const Druckeintrag e = Druckeintrag_von(Druck_Datensatz);
  const int s = e.Zeichengroesse;
  Druckdatum = dates::format(QDate::currentDate());
  Textausrichtung(0);

  Schrift_setzen(e.Schriftart, s + 3, true);
  const QString titel = windowTitle();
  // Half of the width left over goes to each side: a page 800 wide and a title 200 wide give x =
  // 300. The font is set first because the measured width depends on it.
  Text_ausgeben((Seite::PageWidth - Textbreite(titel)) / 2, Seite::MarginTop - 71, titel);
  Zeilenhoehe = Texthoehe(titel);

  Schrift_setzen(e.Schriftart, s - 1, false);
  Pinselfarbe(kBandfarbe);
  Stiftbreite(1);
  Rechteck(0, kBandOben, Seite::PageWidth, kBandUnten);

  setWindowTitle(QStringLiteral("Ausdruck Datensatz Nr. ") + QString::number(Satznummer));
  const QString zweiter = windowTitle();
  Schrift_setzen(e.Schriftart, s - 1, true);
  Zeilenhoehe = Texthoehe(zweiter);
  Text_ausgeben((Seite::PageWidth - Textbreite(zweiter)) / 2, Seite::MarginTop - 71 + Zeilenhoehe + 45, zweiter);

  Schrift_setzen(e.Schriftart, s - 1, false);
  Pinselfarbe(Qt::white);
  // Adds to the caller's Druck_Y instead of setting it: from 0, a Zeilenabstand of 10 gives 20.
  // With a Zeilenhoehe of 15 the caller then reaches 39, which it raises to 114.
  Druck_Y += 20 + (e.Zeilenabstand - 10);

  Text_ausgeben(720, 60, QStringLiteral("Seite ") + QString::number(Seitennummer));
  Text_ausgeben(8, 45, QStringLiteral("Domivo"));
  Text_ausgeben(150, 45, QStringLiteral(" :  ") + AktivesObjekt + QStringLiteral(".kvd"));
  Text_ausgeben(8, 60, QStringLiteral("Erstellt am:"));
  Text_ausgeben(150, 60, QStringLiteral(" : ") + Druckdatum);
}

void TForm14::datensatz_drucken() {
  Form14 = this;
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(Druck_Datensatz);
  const int s = e.Zeichengroesse;
  const int m = e.Linker_Rand;
  Druckdatum = dates::format(QDate::currentDate());
  NicePreview1->Clear();
  Seitennummer = 1;
  setWindowTitle(QStringLiteral("Datensatz Nr. ") + QString::number(Satznummer));

  NicePreview1->BeginPage();
  Druck_Y = 0;
  Kopfzeile_datensatz_drucken();
  Druck_Y += Zeilenhoehe + 4;
  // The first rows would otherwise stand on the information lines and the
  // band; below it the rows keep their own steps.
  Druck_Y = std::max(Druck_Y, kBandUnten + 4);

  // A number that names no booking prints the captions with empty values:
  // the shared buffer may hold another booking, even of another house.
  const QString datei = Objektdateiname();
  const RecordFile buchungen(datei, Objektsatz::Size);
  // Bookings count from 1 but are read from index 0, so booking 1 is read at 0. The range test
  // comes first and keeps 0 from turning into index -1.
  const bool gelesen = Satznummer >= 1 && buchungen.read(Satznummer - 1, Objektpuffer);
  if (!gelesen) {
    if (!buchungen.exists())
      messages::error(QStringLiteral("Die Buchungsdatei \"%1.kvd\" ist nicht vorhanden.").arg(AktivesObjekt));
    else
      messages::error(QStringLiteral("Der Datensatz Nr. %1 ist in der Buchungsdatei \"%2.kvd\" nicht vorhanden "
                                     "oder konnte nicht gelesen werden.")
                          .arg(Satznummer)
                          .arg(AktivesObjekt));
  }
  const Objektsatz& b = Objektpuffer;

  Schrift_setzen(e.Schriftart, s, false);
  // Writes one row in three columns and moves Druck_Y on for the next. With s = 10 and m = 0 the
  // caption stands at MarginLeft - 85, the colon at MarginLeft + 115 and the value at MarginLeft +
  // 135. A larger font pushes the value column right to make room for the captions.
  const auto zeile = [&](const QString& beschriftung, const QString& wert) {
    Druck_X = Seite::MarginLeft - 85 + m;
    Text_ausgeben(Druck_X, Druck_Y, beschriftung);
    Druck_X += 190 + s;
    Text_ausgeben(Druck_X, Druck_Y, QStringLiteral(":"));
    Druck_X += 20;
    if (gelesen) Text_ausgeben(Druck_X, Druck_Y, wert);
    Druck_Y += Zeilenhoehe + e.Zeilenabstand;
  };
  const auto text30 = [&](TextField f) { return numbers::format(u"%-30s", {b.text(f)}); };
  const auto beschriftung = [](int slot) { return Beschriftungen.slot(slot); };

  zeile(beschriftung(1), text30(Objektsatz::Wohnung));
  zeile(beschriftung(2), text30(Objektsatz::Rubrik));
  zeile(beschriftung(3), text30(Objektsatz::Bezeichnung));
  zeile(beschriftung(4), text30(Objektsatz::Zahlungspartner));
  Textausrichtung(0);
  zeile(beschriftung(5), Zahl_allgemein(b.number(Objektsatz::Betrag)) + QLatin1Char(' ') + Waehrung());
  zeile(beschriftung(6), b.text(Objektsatz::Datum));
  zeile(beschriftung(7), b.text(Objektsatz::Termindatum));
  zeile(beschriftung(8), b.text(Objektsatz::Belegbild));
  zeile(beschriftung(9), b.text(Objektsatz::Sonstiges));
  zeile(beschriftung(10), b.text(Objektsatz::Hersteller));
  zeile(beschriftung(11), b.text(Objektsatz::Kundendienst));
  const qint32 ueberwacht = b.int32(Objektsatz::Termin_ueberwacht);
  // A stored value other than 0 and 1 prints neither word, so the row shows its caption alone.
  zeile(QStringLiteral("Termin"), ueberwacht == 1   ? QStringLiteral("Ja")
                                  : ueberwacht == 0 ? QStringLiteral("Nein")
                                                    : QString());
  zeile(QStringLiteral("Terminvorlauf"), QString::number(b.int32(Objektsatz::Vorlauf)));
  zeile(QStringLiteral("Bemerkung:                   "), b.text(Objektsatz::Bemerkung));

  NicePreview1->EndPage();
}
