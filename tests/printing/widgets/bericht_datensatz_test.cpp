/*
 * Prints single bookings and checks the page row by row, from the caption before the colon to the
 * value behind it. buchung() fills a record, buchungenSchreiben() writes a list of them as the
 * booking file of the active object, and the global Satznummer picks the one that
 * datensatz_drucken() prints. File, captions and Satznummer must be set before that call. wert()
 * then finds a row in the PDF text by its caption. Numbers that name no booking and the layout at
 * two font sizes are covered as well.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "platform/core/dates.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "tests/support/bericht_test.h"

namespace {

// --- single booking --------------------------------------------------------

Objektsatz buchung(const QString& wohnung, double betrag, qint32 ueberwacht) {
  // Flat, amount and watch flag vary between tests; the rest is fixed so that expected texts can
  // be written out.
  Objektsatz b;
  b.setText(Objektsatz::Wohnung, wohnung);
  b.setText(Objektsatz::Rubrik, QStringLiteral("Heizung"));
  b.setText(Objektsatz::Bezeichnung, QStringLiteral("Wartung Brenner"));
  b.setText(Objektsatz::Zahlungspartner, QStringLiteral("Müller GmbH"));
  b.setNumber(Objektsatz::Betrag, betrag);
  b.setText(Objektsatz::Datum, QStringLiteral("15.03.2024"));
  // The mask of a date left blank, as wide as dd.MM.yyyy. In the text read from the PDF it comes
  // back as ". .".
  b.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
  b.setText(Objektsatz::Belegbild, QStringLiteral("beleg1.jpg"));
  b.setText(Objektsatz::Sonstiges, QStringLiteral("Sonstwas"));
  b.setText(Objektsatz::Hersteller, QStringLiteral("Viessmann"));
  b.setText(Objektsatz::Kundendienst, QStringLiteral("Kundendienst Süd"));
  b.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht);
  b.setInt32(Objektsatz::Vorlauf, 14);
  b.setText(Objektsatz::Bemerkung, QStringLiteral("jährlich"));
  return b;
}

class DatensatzTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    AktivesObjekt = QStringLiteral("Haus Nord");
    // Caption slots count from 1, so the entry at index 0 is only a filler and the loop starts
    // behind it.
    const char* standard[] = {"",           "Wohnung",     "Rubrik",     "Bezeichnung", "Gezahlt an", "Betrag",
                              "Gekauft am", "Termindatum", "Bild Beleg", "Sonstiges",   "Hersteller", "Kundendienst"};
    for (int i = 1; i <= 11; ++i) Beschriftungen.setSlot(i, QString::fromUtf8(standard[i]));
    // The currency text is printed behind the amount, which is why the expected values end in "€".
    Optionen.setText(Optionssatz::Waehrungstext, QStringLiteral("€"));
  }
  void buchungenSchreiben(const QList<Objektsatz>& saetze) {
    QByteArray b;
    // Records are joined without separators, so the position in the list, counted from 1, is the
    // number that Satznummer refers to.
    for (const Objektsatz& s : saetze) b += s.bytes();
    writeFile(QStringLiteral("Haus Nord.kvd"), b);
  }
  // The text behind the colon of the row with that caption.
  static QString wert(const QString& text, const QString& beschriftung) {
    // The caption must open the line and be followed by blanks and a colon, so "Termin" finds
    // neither the "Termindatum" nor the "Terminvorlauf" row. It is escaped because it goes into a
    // pattern.
    const auto m = QRegularExpression(QStringLiteral("^\\s*%1\\s+:(.*)$").arg(QRegularExpression::escape(beschriftung)),
                                      QRegularExpression::MultilineOption)
                       .match(text);
    // A row with nothing behind its colon gives an empty text, a missing row gives "<no row>".
    // Tests that expect an empty value thus also prove that the row was printed.
    return m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("<no row>");
  }
};

// The wanted booking stands between two others, so an offset of one in either direction would
// print a different flat, amount and flag. Slot 1 is renamed to show that the first caption comes
// from the settings.
TEST_F(DatensatzTest, PrintsTheNumberedBookingRowByRow) {
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  buchungenSchreiben({buchung(QStringLiteral("EG links"), 100, 1), buchung(QStringLiteral("OG rechts"), -12.5, 0),
                      buchung(QStringLiteral("DG"), 1, 1)});
  Satznummer = 2;
  TForm14 fenster;
  fenster.datensatz_drucken();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Ausdruck Datensatz Nr. 2"));
  ASSERT_EQ(fenster.NicePreview1->PageCount(), 1);
  const QStringList seiten = Seitentexte(pdf(fenster));
  ASSERT_EQ(seiten.size(), 1);
  const QString& text = seiten[0];

  EXPECT_TRUE(text.contains(QStringLiteral("Datensatz Nr. 2")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ausdruck Datensatz Nr. 2")));
  EXPECT_TRUE(text.contains(QStringLiteral(": Haus Nord.kvd")));
  EXPECT_TRUE(text.contains(QStringLiteral(": ") + dates::format(QDate::currentDate())));
  EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
  const struct {
    const char* beschriftung;
    const char* wert;
  } zeilen[] = {
      {"Konto", "OG rechts"},
      {"Rubrik", "Heizung"},
      {"Bezeichnung", "Wartung Brenner"},
      {"Gezahlt an", "Müller GmbH"},
      {"Betrag", "-12,5 €"},
      {"Gekauft am", "15.03.2024"},
      {"Termindatum", ". ."},
      {"Bild Beleg", "beleg1.jpg"},
      {"Sonstiges", "Sonstwas"},
      {"Hersteller", "Viessmann"},
      {"Kundendienst", "Kundendienst Süd"},
      {"Termin", "Nein"},
      {"Terminvorlauf", "14"},
      {"Bemerkung:", "jährlich"},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.beschriftung);
    EXPECT_EQ(wert(text, QString::fromUtf8(z.beschriftung)), QString::fromUtf8(z.wert));
  }
  // The text must appear once on the page, in its own row and nowhere else.
  EXPECT_EQ(text.count(QStringLiteral("Sonstwas")), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("EG links")));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// Amounts are printed with as many decimals as they need and without grouping: 100 stays "100 €"
// and -1234.56 has no thousands point. 0.1 + 0.2 is slightly more than 0.3 in binary and must
// still print as "0,3 €". Flag 1 gives "Ja", 0 gives "Nein", and another value such as 2 leaves
// the row blank.
TEST_F(DatensatzTest, AmountAndWatchFlag) {
  const struct {
    double betrag;
    qint32 flag;
    const char* betragText;
    const char* terminText;
  } faelle[] = {
      {100, 1, "100 €", "Ja"},
      {-1234.56, 0, "-1234,56 €", "Nein"},
      {0.1 + 0.2, 2, "0,3 €", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.betragText);
    buchungenSchreiben({buchung(QStringLiteral("EG"), f.betrag, f.flag)});
    Satznummer = 1;
    TForm14 fenster;
    fenster.datensatz_drucken();
    const QString text = Seitentexte(pdf(fenster)).value(0);
    EXPECT_EQ(wert(text, QStringLiteral("Betrag")), QString::fromUtf8(f.betragText));
    EXPECT_EQ(wert(text, QStringLiteral("Termin")), QString::fromUtf8(f.terminText));
  }
}

// With two bookings in the file, 0 and 3 lie just outside the valid numbers on either side. The
// third case has no file at all.
TEST_F(DatensatzTest, ANumberThatNamesNoBookingPrintsNoStaleValues) {
  const struct {
    const char* name;
    bool datei;
    qint32 nummer;
  } faelle[] = {{"zero", true, 0}, {"past the end", true, 3}, {"no booking file", false, 1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // Removed first in each case, as the file of the case before would otherwise still be there
    // when none is wanted.
    QFile::remove(path(QStringLiteral("Haus Nord.kvd")));
    if (f.datei) buchungenSchreiben({buchung(QStringLiteral("EG"), 5, 1), buchung(QStringLiteral("OG"), 6, 1)});
    // Fills the shared record buffer with a foreign booking. If printing took over what an earlier
    // read left behind, "Fremdes Haus" or 999 would show up on the page.
    Objektpuffer = buchung(QStringLiteral("Fremdes Haus"), 999, 1);
    Satznummer = f.nummer;
    TForm14 fenster;
    fenster.datensatz_drucken();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("Haus Nord.kvd")));
    // A page is still printed after the message, with its captions but without values.
    const QString text = Seitentexte(pdf(fenster)).value(0);
    EXPECT_FALSE(text.contains(QStringLiteral("Fremdes Haus")));
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
    // A null QString equals an empty one, so this passes for a blank row and fails for "<no row>".
    EXPECT_EQ(wert(text, QStringLiteral("Rubrik")), QString());
    EXPECT_EQ(wert(text, QStringLiteral("Bemerkung:")), QString());
  }
}

TEST_F(DatensatzTest, RowsStartBelowTheHeaderAndColonsFollowTheFontSize) {
  buchungenSchreiben({buchung(QStringLiteral("EG"), 5, 1)});
  Satznummer = 1;
  const struct {
    int groesse;
    // Size 10 gives 201 + 10 = 211, size 14 gives 215.
    int doppelpunkt;  // page units: 201 + size with no left margin
  } faelle[] = {{10, 211}, {14, 215}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.groesse);
    einstellen(Druck_Datensatz, &Druckersatzdaten::Zeichengroesse, f.groesse);
    TForm14 fenster;
    fenster.datensatz_drucken();
    const QString datei = pdf(fenster);
    const QList<Wort> w = Woerter(datei);
    const Wort erste = Erstes_Wort(w, "Wohnung");
    for (const char* kopf : {"Domivo", "Erstellt", "Ausdruck"}) {
      SCOPED_TRACE(kopf);
      // y grows down the page, so the top of the first row must lie below the bottom of each
      // header word.
      EXPECT_GT(erste.y0, Erstes_Wort(w, kopf).y1);
    }
    // The colon of the first row and the caption's left edge, 190 + size apart.
    const Wort links = Erstes_Wort(w, "Wohnung");
    // Each row has a colon, so the one wanted is picked by its height on the page, within 1 unit
    // of the first caption. If none matches, the zeroed word remains and the distance check fails.
    Wort punkt{};
    for (const Wort& x : w)
      if (x.text == QStringLiteral(":") && std::abs(x.y0 - erste.y0) < 1) punkt = x;
    const double k = massstab(w, "Domivo");
    // The caption starts at 11 page units, so the distance is 211 - 11 = 200 at size 10 and 204 at
    // size 14, scaled to PDF units.
    EXPECT_NEAR(punkt.x0 - links.x0, (f.doppelpunkt - 11) * k, 1.0);
  }
}

}  // namespace
