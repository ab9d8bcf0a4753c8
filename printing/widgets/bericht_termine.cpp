// "Termine Gesamtübersicht": every appointment of "Termin.trm" as one row,
// in the order of the file.
#include <QDate>
#include <QFileInfo>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/termine.h"

namespace {

const QString kTitel = QStringLiteral("Termine Gesamtübersicht");
const QColor kBandfarbe(233, 231, 224);

}  // namespace

void TForm14::Kopfzeile_Termine_Drucken() {
  const Druckeintrag e = Druckeintrag_von(Druck_Termine);
  const int m = e.Linker_Rand;
  Druckdatum = dates::format(QDate::currentDate()).left(10);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse + 3, true);
  Zeilenhoehe = Texthoehe(kTitel);
  Textausrichtung(0);
  Text_ausgeben((Seite::PageWidth - Textbreite(kTitel)) / 2, Seite::MarginTop - 70, kTitel);

  Schrift_setzen(e.Schriftart, e.Zeichengroesse, false);
  Pinselfarbe(kBandfarbe);
  Stiftbreite(1);
  Rechteck(0, 60, Seite::PageWidth, 90);

  Druck_Y = (Seite::MarginTop - 70) + Zeilenhoehe + 23;
  struct Spalte {
    const char* text;
    int schritt;  // added before the heading
  };
  static const Spalte kSpalten[] = {{"Datum", 10},    {"Zeit", 85},    {"Hinweis", 80},
                                    {"Für wen", 220}, {"Termin", 160}, {"Vorlauf", 130}};
  Druck_X = Seite::MarginLeft - 90 + m;
  for (const Spalte& s : kSpalten) {
    Druck_X += s.schritt;
    Text_ausgeben(m + Druck_X, Druck_Y, QString::fromUtf8(s.text));
  }

  Pinselfarbe(Qt::white);
  Druck_Y += 10;
  Text_ausgeben(720, 40, QStringLiteral("Seite ") + QString::number(Seitennummer));
  Text_ausgeben(8, 40, QStringLiteral("Erstellt am:"));
  Text_ausgeben(100, 40, Druckdatum);
  Druck_Y += 10;
}

void TForm14::Termine_Drucken() {
  Form14 = this;
  Drucker_lesen();
  const Druckeintrag e = Druckeintrag_von(Druck_Termine);
  const int m = e.Linker_Rand;
  NicePreview1->Clear();
  Seitennummer = 1;
  setWindowTitle(kTitel);

  NicePreview1->BeginPage();
  Zeilennummer = 0;
  Zeilen_auf_Seite = 0;
  Druck_Y = 0;
  Kopfzeile_Termine_Drucken();

  const QString datei = Termindateiname();
  const RecordScan termine(datei, TerminSatz::Size);
  for (qint64 i = 0; i < termine.count(); ++i) {
    // The break waits for the next row, so a list that fills its last page
    // exactly ends there and not with a page of only the header. With no
    // positive row count every row gets a page of its own.
    if (Zeilen_auf_Seite > 0 && Zeilen_auf_Seite >= e.Anzahl_Zeilen) {
      Neue_Seite(e);
      ++Seitennummer;
      Zeilen_auf_Seite = 0;
      Kopfzeile_Termine_Drucken();
      Zeilen_auf_Seite = 0;
    }
    const char* satz = termine.record(i);
    ++Zeilennummer;
    ++Zeilen_auf_Seite;
    Textausrichtung(0);
    Druck_X = Seite::MarginLeft - 90 + m;
    Druck_Y += Zeilenhoehe + e.Zeilenabstand - 2;

    const auto zelle = [&](const QString& text, int schritt) {
      Text_ausgeben(m + Druck_X, Druck_Y, text);
      Druck_X += schritt;
    };
    zelle(numbers::format(u"%10s", {readText(satz, TerminSatz::Datum)}).trimmed(), 80);
    zelle(numbers::format(u"%10s", {readText(satz, TerminSatz::Uhrzeit)}).trimmed(), 50);
    zelle(numbers::format(u"%-25s", {readText(satz, TerminSatz::Ort)}), 220);
    zelle(numbers::format(u"%-30s", {readText(satz, TerminSatz::Name)}), 160);
    zelle(numbers::format(u"%-30s", {readText(satz, TerminSatz::Terminbezeichnung)}), 150);
    zelle(numbers::format(u"%8d", {readInt32(satz, TerminSatz::Vorlauf)}) + QStringLiteral(" Tage"), 100);
  }
  NicePreview1->EndPage();

  // The rows drawn so far stay; the user must not take them for the whole list.
  const qint64 erwartet = termine.exists() ? QFileInfo(datei).size() / TerminSatz::Size : 0;
  if (termine.unreadable() || termine.count() < erwartet)
    messages::error(QStringLiteral("Beim Lesen von \"%1\" trat ein Fehler auf; der Ausdruck ist unvollständig.")
                        .arg(QFileInfo(datei).fileName()));
}
