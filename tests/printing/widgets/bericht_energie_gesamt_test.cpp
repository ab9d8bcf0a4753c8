/*
 * Checks the printed yearly energy summary by printing it to PDF and reading the page text back.
 * SetUp puts a master file and a book into the test folder, and buch points the global object,
 * ending and file name at the book to be printed. Each call of seiten then prints whatever those
 * globals name at that moment, so a test changes the book or the print settings first and calls
 * seiten afterwards. The expected rows are rebuilt from the same calculation the report is about,
 * so layout and numbers are compared together.
 */
#include <gtest/gtest.h>

#include "energy/core/energiebuch.h"
#include "energy/core/energiegesamt.h"
#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/bericht_test.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

class GesamtberichtTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    buch(u".Seg"_s, Buchbytes(Jahresbuch()));
  }
  // Sets the ending, the kind derived from it and the file name together, because the report finds
  // its book through these globals. AktivesObjekt and AktiveWohnung must be set before, as the
  // name is built from them: "Haus Sonnenweg_EG links" plus ".Seg".
  void buch(const QString& endung, const QByteArray& bytes) {
    Energieendung = endung;
    Energieart = Energieart_von_Endung(endung);
    Energiedateiname = AktivesObjekt + u"_"_s + AktiveWohnung + endung;
    writeFile(Energiedateiname, bytes);
  }
  QStringList seiten() {
    TForm14 fenster;
    fenster.drucken_gesamtberechnen();
    EXPECT_EQ(fenster.windowTitle(), u"Voruzazavizazer Gesamtberechnen"_s);
    // The PDF's text holds "ff" as one ligature.
    QStringList s = Seitentexte(pdf(fenster));
    for (QString& seite : s) seite.replace(u"ﬀ"_s, u"ff"_s);
    return s;
  }
};

// The words of one printed line: the line of the page that starts with `anfang`.
QString Zeile(const QString& seite, const QString& anfang) {
  // Returns the first match with runs of blanks reduced to one, so column padding plays no part in
  // comparisons. Without a match the result is an empty string, which then fails the caller's
  // comparison.
  for (const QString& z : seite.split(u'\n'))
    if (z.trimmed().startsWith(anfang)) return z.simplified();
  return {};
}

TEST_F(GesamtberichtTest, EveryYearRowAndTheSumsEqualTheTable) {
  const QStringList s = seiten();
  ASSERT_EQ(s.size(), 1);
  for (const char* text : {"Voruzazavizazer Gesamtberechnen", "Seite 1", "Energieart", ": Strom", "Voruzazavizazer",
                           ": Haus Sonnenweg_EG links.Seg", "Erstellt am", "Monate", "€ kWh", "Grundpr.", "Gut/Nach",
                           "Diff. €", "Diff. %"})
    EXPECT_TRUE(s[0].contains(QString::fromUtf8(text))) << text;
  // The window's numbers, year by year: months, consumption, mean price, base
  // price, total, advance, credit, difference, percentage.
  Ste_lesen();
  const Energiegesamt g = Energie_gesamt_berechnen(Energiebuchpfad(), u"Strom"_s, EnergieStammdaten);
  ASSERT_EQ(g.jahre.size(), 4);
  const QString w = u"€"_s;
  // The index runs one past the last year on purpose: with four years, i = 4 stands for the sums
  // row, in g.summe as well as in Gesamtzelle.
  for (int i = 0; i <= g.jahre.size(); ++i) {
    const bool summen = i == g.jahre.size();
    const Gesamtjahr& j = summen ? g.summe : g.jahre[i];
    SCOPED_TRACE(j.jahr);
    QStringList teile = {summen ? u"Summen"_s : QString::number(j.jahr),
                         QString::number(j.saetze),
                         Gesamtzelle(g, i, 3, w).simplified(),
                         (summen ? u"Ø "_s : QString()) + numbers::formatM(j.mittelpreis(), 0, 4, w),
                         Gesamtzelle(g, i, 6, w).simplified(),
                         Gesamtzelle(g, i, 7, w).simplified(),
                         Gesamtzelle(g, i, 8, w).simplified(),
                         Gesamtzelle(g, i, 9, w).simplified(),
                         Gesamtzelle(g, i, 10, w).simplified()};
    // A year without a percentage prints a dash. In the sums row the sign stands directly before a
    // number padded to 8 places, so a five-character value leaves three blanks between them, which
    // simplified reduces to one.
    const std::optional<double> p = j.prozent();
    teile << (p ? (summen ? u"Ø"_s : QString()) + numbers::format(summen ? u"%8.2f" : u"%9.2f", {*p}) + u" %"_s
                : u"–"_s);
    EXPECT_EQ(Zeile(s[0], teile[0]).toStdString(), teile.join(u' ').simplified().toStdString());
  }
  // The gap year prints no percentage; the year 2023 has advances.
  EXPECT_TRUE(Zeile(s[0], u"2021"_s).endsWith(u"–"_s));
}

TEST_F(GesamtberichtTest, EmptyAndDamagedBooksPrintNoStrayYears) {
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList jahre;
  } faelle[] = {
      {"empty book", QByteArray(), {}},
      {"year 0 and a huge year beside 2022",
       Buchbytes({{0, 1, u"Strom"_s, 100, -1, 0.3, 40, 9, 0, 0},
                  {2022, 2, u"Strom"_s, 200, -1, 0.3, 40, 9, 0, 0},
                  {2147483647, 3, u"Strom"_s, 300, -1, 0.3, 40, 9, 0, 0}}),
       {u"2022"_s}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The ending is the one SetUp used, so this replaces that book, whose 2021 row must not turn
    // up below.
    buch(u".Seg"_s, f.bytes);
    const QStringList s = seiten();
    ASSERT_EQ(s.size(), 1);
    QStringList jahre;
    for (const QString& z : s[0].split(u'\n')) {
      const QString t = z.trimmed();
      // Picks out year rows by a blank after four characters: "2022 1 ..." gives "2022", while a
      // line starting with a date such as 01.02.2024 has a digit at index 4 and is passed over.
      if (t.size() > 4 && t[0].isDigit() && t[4] == u' ') jahre << t.left(4);
    }
    EXPECT_EQ(jahre, f.jahre);
    EXPECT_FALSE(s[0].contains(u"2021"_s));
    EXPECT_FALSE(s[0].contains(u"-100"_s));
    EXPECT_TRUE(Zeile(s[0], u"Summen"_s).startsWith(u"Summen"_s));
  }
}

TEST_F(GesamtberichtTest, RowsBreakToNewPagesAndHeatingOilInKwhReadsKwh) {
  // A limit of 4 fits two years, so the setting does not count years.
  einstellen(Druck_Energie_gesamt, &Druckersatzdaten::Anzahl_Zeilen, 4);
  const QStringList s = seiten();
  // Two years on each page; the break after the last year leaves the sums alone on the next.
  ASSERT_EQ(s.size(), 3);
  EXPECT_TRUE(s[0].contains(u"2020"_s) && s[0].contains(u"2021"_s) && !s[0].contains(u"2022"_s));
  EXPECT_TRUE(s[1].contains(u"Seite 2"_s) && s[1].contains(u"2023"_s) && !s[1].contains(u"Summen"_s));
  // The blank after 2023 limits the check to a table row; the bare digits could also end a date on
  // the page.
  EXPECT_TRUE(s[2].contains(u"Seite 3"_s) && s[2].contains(u"Summen"_s) && !s[2].contains(u"2023 "_s));

  // The master file is rewritten with heating oil unit 2 before the book changes to ".Heg"; the
  // 2022 row must then give its amount in kWh.
  EnergieStammsatz st = EnergieStammsatz::Vorgabe();
  st.setInt32(EnergieStammsatz::Heizoel_Einheit, 2);
  writeFile(u"Haus Sonnenweg_EG links.Ste"_s, st.bytes());
  buch(u".Heg"_s, Buchbytes(Heizoel()));
  const QStringList h = seiten();
  ASSERT_EQ(h.size(), 1);
  EXPECT_TRUE(h[0].contains(u"€ kWh"_s));
  EXPECT_FALSE(h[0].contains(u"kW/h"_s));
  EXPECT_TRUE(Zeile(h[0], u"2022"_s).contains(u"900,00 kWh"_s));
}

}  // namespace
