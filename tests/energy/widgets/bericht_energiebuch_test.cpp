/*
 * Prints the report of an energy book to PDF and checks the text of its pages. Each test writes a
 * book and the flat's master data with buch, then creates TForm14, calls Drucken and reads the
 * pages back through pdf and Seitentexte. The report finds its input through the global names that
 * buch sets, so buch has to run before Drucken. Expected amounts are written out as printed,
 * including value added tax.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "energy/core/energiebuch.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/bericht_test.h"

namespace {

Energiedatensatz satz(const char* monat, const char* art, double abschlag, const char* bemerkung = "") {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, QString::fromUtf8(monat));
  s.setText(Energiedatensatz::Art, QString::fromUtf8(art));
  s.setText(Energiedatensatz::Bemerkung, QString::fromUtf8(bemerkung));
  s.setInt32(Energiedatensatz::Jahr, 2023);
  s.setNumber(Energiedatensatz::Preis, 0.3);
  s.setNumber(Energiedatensatz::Abschlag, abschlag);
  s.setNumber(Energiedatensatz::Grundpreis, 10.0);
  s.setNumber(Energiedatensatz::Zaehlerstand, 4712.3);
  return s;
}

class EnergiebuchBerichtTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
  }
  // The book of `endung` with `saetze`, and the flat's master data.
  void buch(const QString& endung, const QList<Energiedatensatz>& saetze, double mwst, qint32 heizoel = 1) {
    Energieendung = endung;
    Energieart = Energieart_von_Endung(endung);
    Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + endung;
    QByteArray b;
    for (const Energiedatensatz& s : saetze) b += s.bytes();
    writeFile(Energiedateiname, b);
    EnergieStammdaten = EnergieStammsatz::Vorgabe();
    // The four kinds get the same rate, so the expected amounts do not depend on which kind is
    // printed.
    for (DoubleField f : {EnergieStammsatz::MwSt_Strom, EnergieStammsatz::MwSt_Gas, EnergieStammsatz::MwSt_Wasser,
                          EnergieStammsatz::MwSt_Heizoel})
      EnergieStammdaten.setNumber(f, mwst);
    EnergieStammdaten.setInt32(EnergieStammsatz::Heizoel_Einheit, heizoel);
    // A failing ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(Ste_speichern());
    EnergieStammdaten = EnergieStammsatz::Vorgabe();  // the report reads them itself
  }
};

TEST_F(EnergiebuchBerichtTest, RowsCarryTaxOnPaymentsAndTheTakenOverReading) {
  Energiedatensatz uebernommen = satz("Februar", "Strom", 50.0, "Zählerwechsel");
  // This record holds both readings, 4712.3 and the whole number 1234. The text "1.234,00" can
  // come from the whole one alone.
  uebernommen.setInt32(Energiedatensatz::Zaehlerstand_ganz, 1234);
  buch(QStringLiteral(".Seg"), {satz("Januar", "Strom", 50.0, "Ablesung"), uebernommen}, 19.0);
  TForm14 fenster;
  fenster.Drucken();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Gesamtübersicht"));
  const QStringList seiten = Seitentexte(pdf(fenster));
  ASSERT_EQ(seiten.size(), 1);
  const QString& s = seiten[0];
  for (const char* text : {"Gesamtübersicht", "Seite 1", "Energieart", ": Strom", "Voruzazavizazer",
                           ": Haus Sonnenweg_EG links.Seg", "Erstellt am", "€ kWh", "Grundpr.", "Gut/Nach", "Bemerkung",
                           "4.712,30", "1.234,00", "0,3000 €", "59,50 €", "11,90 €", "0,00 €", "Zählerwechsel"}) {
    EXPECT_TRUE(s.contains(QString::fromUtf8(text))) << text;
  }
  // The advance of 50 must appear as 50 * 1.19 = 59.50 and not untaxed as well.
  EXPECT_FALSE(s.contains(QStringLiteral("50,00 €")));
  EXPECT_EQ(s.count(QStringLiteral("2023")), 2);
}

TEST_F(EnergiebuchBerichtTest, PriceHeadingAndTaxByKind) {
  struct Fall {
    const char* endung;
    const char* art;
    double mwst;
    qint32 einheit;
    const char* ueberschrift;
    const char* abschlag;
  };
  // With 7 % the advance of 50 becomes 53.50. A negative rate counts as no tax, so -5 leaves
  // 50.00. For heating oil the heading follows the unit in the master data: 1 is litres, 2 kWh and
  // 3 hours.
  const Fall faelle[] = {{".Geg", "Gas", 7.0, 1, "€ kWh", "53,50 €"},
                         {".Weg", "Wasser", 0.0, 1, "€ m³", "50,00 €"},
                         {".Heg", "Heizöl", -5.0, 1, "€ / Liter", "50,00 €"},
                         {".Heg", "Heizöl", 19.0, 2, "€ / kWh", "59,50 €"},
                         {".Heg", "Heizöl", 19.0, 3, "€ / h", "59,50 €"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ueberschrift);
    buch(QString::fromLatin1(f.endung), {satz("Mai", f.art, 50.0)}, f.mwst, f.einheit);
    TForm14 fenster;
    fenster.Drucken();
    const QStringList seiten = Seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), 1);
    // The text layout may drop the narrow blanks of a short heading.
    EXPECT_TRUE(QString(seiten[0])
                    .remove(QLatin1Char(' '))
                    .contains(QString::fromUtf8(f.ueberschrift).remove(QLatin1Char(' '))))
        << seiten[0].toStdString();
    EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(f.abschlag)));
  }
}

TEST_F(EnergiebuchBerichtTest, PagesBreakAtTheRowsPerPage) {
  struct Fall {
    const char* name;
    int saetze;  // -1: no book
    int seiten;
  };
  // With three rows to a page, 3 records still fit on one, the fourth opens a second, and 7 need
  // three. A missing or empty book still gives one page.
  const Fall faelle[] = {
      {"no book", -1, 1}, {"empty book", 0, 1}, {"a full page", 3, 1}, {"one more", 4, 2}, {"three pages", 7, 3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QList<Energiedatensatz> saetze;
    // The -1 for no book is raised to 0 here, so the list stays empty.
    for (int i = 0; i < std::max(f.saetze, 0); ++i) saetze << satz("Juni", "Strom", 1.0);
    buch(QStringLiteral(".Seg"), saetze, 0.0);
    // buch is called in this case too, since it also sets the names and master data; the book is
    // then taken away.
    if (f.saetze < 0) QFile::remove(path(Energiedateiname));
    einstellen(Druck_Energiedatendatei, &Druckersatzdaten::Anzahl_Zeilen, 3);
    TForm14 fenster;
    fenster.Drucken();
    const QStringList seiten = Seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), f.seiten);
    for (int p = 0; p < f.seiten; ++p) {
      EXPECT_TRUE(seiten[p].contains(QStringLiteral("Gesamtübersicht")));
      // The word boundary keeps "Seite 1" from matching a page 10 or higher.
      EXPECT_TRUE(seiten[p].contains(QRegularExpression(QStringLiteral("Seite %1\\b").arg(p + 1))));
    }
    // A missing book is not reported to the user either.
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
}

}  // namespace
