/*
 * Prints the energy calculation and compares rows, sums and summary in the PDF with figures that
 * Erwartet() works out from the same test books. SetUp writes the books for electricity and gas
 * along with the master data. Each test then chooses book, energy type and period through globals,
 * which must be set before drucken_energie_berechnen() runs. Page breaks and a book that does not
 * exist are checked at the end.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/bericht_test.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

class EnergieberichtTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    writeFile(u"Haus Sonnenweg_EG links.Seg"_s, Buchbytes(Strom()));
    writeFile(u"Haus Sonnenweg_EG links.Geg"_s, Buchbytes(Gas()));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    // Book name and energy type are separate globals, so a test that switches to gas has to change
    // both.
    Energiedateiname = u"Haus Sonnenweg_EG links.Seg"_s;
    Energieart = Energieart_Auswahl = u"Strom"_s;
    Datumtext = u"27.12.2026"_s;
  }
  void zeitraum(qint32 art, qint32 jv, qint32 jb, qint32 mv, qint32 mb) {
    Zeitraumart = art;
    Jahr_von = jv;
    Jahr_bis = jb;
    Monat_von = mv;
    Monat_bis = mb;
    // Month 0 means no month was chosen and gives an empty name; otherwise 1 to 12 maps to index 0
    // to 11.
    Monatsname_von = mv ? QString::fromUtf8(kMonate[mv - 1]) : QString();
    Monatsname_bis = mb ? QString::fromUtf8(kMonate[mb - 1]) : QString();
  }
  // The money texts of the PDF with their blanks squeezed.
  static QString kompakt(QString t) { return t.replace(QChar(0xA0), u' ').simplified(); }
};

// Expected amounts for rows, sums and summary all go through this one formatter, so the checks
// agree on decimals and currency sign.
QString geld(double v) { return numbers::formatM(v, 0, 2, u"€"_s); }

TEST_F(EnergieberichtTest, RowsSumsAndSummaryCarryTheNumbersOfTheTable) {
  const struct {
    const char* name;
    const char* art;
    qint32 zeitraumart, jv, jb, mv, mb;
    // Tells which readings, by year and month, belong to the period. It states the expected
    // selection apart from the period kind handed to the report.
    std::function<bool(qint32, int)> im;
    const char* monat;
    const char* jahr;
  } faelle[] = {
      {"year", "Strom", 3, 2022, 0, 0, 0, [](qint32 j, int) { return j == 2022; }, "Alle Monate", "2022"},
      {"months of a year", "Strom", 7, 2021, 0, 3, 5, [](qint32 j, int m) { return j == 2021 && m >= 3 && m <= 5; },
       "März bis Mai", "2021"},
      {"across the new year", "Strom", 8, 2021, 2022, 11, 2,
       [](qint32 j, int m) { return j * 100 + m >= 202111 && j * 100 + m <= 202202; }, "November bis Februar",
       "2021 bis 2022"},
      {"gas", "Gas", 3, 2022, 0, 0, 0, [](qint32, int) { return true; }, "Alle Monate", "2022"},
  };
  // The case across the new year compares year * 100 + month: November 2021 is 202111 and February
  // 2022 is 202202, so the four months between these bounds count. Comparing months alone would
  // fail, as 11 is greater than 2.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString art = QString::fromUtf8(f.art);
    Energieart = Energieart_Auswahl = art;
    Energiedateiname = art == u"Gas"_s ? u"Haus Sonnenweg_EG links.Geg"_s : u"Haus Sonnenweg_EG links.Seg"_s;
    zeitraum(f.zeitraumart, f.jv, f.jb, f.mv, f.mb);
    const Ergebnis e = Erwartet(art == u"Gas"_s ? Gas() : Strom(), art, art == u"Gas"_s ? 7 : 19, f.im);
    TForm14 fenster;
    fenster.drucken_energie_berechnen();
    const QStringList seiten = Seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), 1);
    // Joins the whole page into one line with single blanks, so labels and values can be searched
    // whatever their spacing.
    const QString text = kompakt(seiten[0]);
    EXPECT_TRUE(text.contains(u"Hausenergiedatei berechnen"_s));
    EXPECT_TRUE(text.contains(u"Energieart : "_s + art));
    EXPECT_TRUE(text.contains(u"Monat : "_s + QString::fromUtf8(f.monat)));
    EXPECT_TRUE(text.contains(u"Jahr : "_s + QString::fromUtf8(f.jahr)));
    EXPECT_TRUE(text.contains(QRegularExpression(u"Seite :\\s*1"_s)));
    EXPECT_TRUE(text.contains(u"Erstellt am : 27.12.2026"_s));
    EXPECT_TRUE(text.contains(u"€/kWh"_s));
    // Split from the raw text, because kompakt() also turns line breaks into blanks and the rows
    // could no longer be told apart.
    const QStringList zeilen = seiten[0].split(u'\n');
    for (const Zeile& z : e.zeilen) {
      SCOPED_TRACE(z.monat);
      const QString monat = QString::fromUtf8(kMonate[z.monat - 1]);
      const QStringList treffer =
          zeilen.filter(QRegularExpression(u"^\\s*%1\\s+%2\\s"_s.arg(z.jahr).arg(QRegularExpression::escape(monat))));
      // Year and month at the start of a line identify a row, and it must be there exactly once: a
      // missing row fails as well as a doubled one.
      ASSERT_EQ(treffer.size(), 1);
      const QString zeile = kompakt(treffer[0]);
      for (const QString& wert :
           {numbers::grouped(z.stand), numbers::grouped(z.verbrauch), numbers::grouped(z.preis, 4), geld(z.zw),
            geld(z.grund), geld(z.ges), geld(z.abschlag), geld(z.guthaben), geld(z.diff)})
        EXPECT_TRUE(zeile.contains(wert)) << wert.toStdString() << " in " << zeile.toStdString();
    }
    // value(0) yields an empty text when no sums line exists, so the checks below fail with a
    // message instead of indexing past the end.
    const QString summen = kompakt(zeilen.filter(u"Summen"_s).value(0));
    for (const QString& wert :
         QStringList{numbers::grouped(e.verbrauch), u"Ø "_s + numbers::grouped(e.preis, 4), geld(e.zw), geld(e.grund),
                     geld(e.ges), geld(e.abschlag), geld(e.guthaben), geld(e.diff)})
      EXPECT_TRUE(summen.contains(wert)) << wert.toStdString() << " in " << summen.toStdString();
    // The total payable is the sum of costs less the credit, not the bare sum.
    EXPECT_TRUE(text.contains(u"Zahlbar Gesamt : "_s + geld(e.ges - e.guthaben)));
    EXPECT_TRUE(text.contains(u"Bereits gezahlt : "_s + geld(e.abschlag)));
    // The sign of the difference chooses the label: below zero it reads "Noch zu zahlen", from
    // zero upwards "Guthaben". The amount keeps its sign in both cases and is escaped for the
    // pattern.
    EXPECT_TRUE(text.contains(QRegularExpression((e.diff < 0 ? u"Noch zu zahlen :\\s*"_s : u"Guthaben :\\s*"_s) +
                                                 QRegularExpression::escape(geld(e.diff)))));
  }
}

TEST_F(EnergieberichtTest, PagesBreakAtTheRowsPerPageAndAMissingBookPrintsTheHeader) {
  einstellen(Druck_Energieberechnung, &Druckersatzdaten::Anzahl_Zeilen, 12);
  // Kind 4 with both years gives 24 monthly rows, which fill two pages of 12 exactly.
  zeitraum(4, 2021, 2022, 0, 0);
  {
    TForm14 fenster;
    fenster.drucken_energie_berechnen();
    // 24 rows of 12: the sums stand on a third page under a fresh header.
    const QStringList seiten = Seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), 3);
    for (int s = 0; s < 3; ++s)
      EXPECT_TRUE(kompakt(seiten[s]).contains(QRegularExpression(u"Seite :\\s*%1"_s.arg(s + 1))));
    EXPECT_TRUE(seiten[2].contains(u"Summen"_s));
    // The second page is already full, so the sums must not be squeezed in below its last row.
    EXPECT_FALSE(seiten[1].contains(u"Summen"_s));
  }
  // SetUp writes no book under this name. The report must still give one page with its header,
  // without sums and without a message.
  Energiedateiname = u"Haus Sonnenweg_EG links.Weg"_s;
  TForm14 fenster;
  fenster.drucken_energie_berechnen();
  const QStringList seiten = Seitentexte(pdf(fenster));
  ASSERT_EQ(seiten.size(), 1);
  EXPECT_TRUE(seiten[0].contains(u"Hausenergiedatei berechnen"_s));
  EXPECT_FALSE(seiten[0].contains(u"Summen"_s));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

}  // namespace
