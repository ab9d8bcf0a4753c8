/*
 * Prints the energy report for a chosen period, turns it into a PDF and compares the text of its
 * pages with rows, sums and a payment line worked out separately. The fixture writes a book and a
 * master data file and puts period, column layout and footer name into shared variables, which the
 * report takes instead of arguments, so a test sets them before it calls drucken(). Expected cells
 * come either from Energie_berechnen() for the same choice or from amounts written out by hand.
 * folge() and zaehlen() then look for them in the page texts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPageLayout>
#include <QRegularExpression>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "printing/core/drucklayout.h"
#include "printing/widgets/bericht_auswahl.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/bericht_test.h"
#include "tests/support/energiebuecher.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

// Every column kind once, in an order no default has.
const struct {
  const char* name;
  // A step, not a place on the page: 170 is followed by 80, yet the columns are expected from left
  // to right in this order.
  qint32 schritt;
} kDreizehn[] = {{"Jahr", 4},        {"Monat", 28},    {"Bemerkung", 170},  {"Zählerst.", 80}, {"Verbr. Monat", 58},
                 {"Preis kw/h", 52}, {"Grundpr.", 48}, {"Zwischens.", 52},  {"Mwst.", 48},     {"Gesamts.", 52},
                 {"Abschlag", 55},   {"Diff.", 62},    {"Guth./Nachz.", 62}};

// A book with a comment in every month.
QByteArray mit_bemerkungen(const QList<Monat>& buch) {
  const QByteArray roh = Buchbytes(buch);
  QByteArray bytes;
  // Records lie back to back, so record i starts at i * Size. The comment numbers every record
  // from 1 whatever its kind of energy, which lets a test tell exactly which records were printed.
  for (qsizetype i = 0; i < buch.size(); ++i) {
    Energiedatensatz s;
    s.assign(roh.mid(i * Energiedatensatz::Size, Energiedatensatz::Size));
    s.setText(Energiedatensatz::Bemerkung, u"Ablesung %1"_s.arg(i + 1));
    bytes += s.bytes();
  }
  return bytes;
}

class SelfConfiguredEnergyReportTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    writeFile(u"Haus Sonnenweg_EG links.Seg"_s, mit_bemerkungen(Strom()));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    Energiedateiname = u"Haus Sonnenweg_EG links.Seg"_s;
    Energieart = Energieart_Auswahl = u"Strom"_s;
    Datumtext = u"27.12.2026"_s;
  }
  // art decides which of the other values count: 3 is one year, 4 a span of years, 5 one month of
  // one year, 6 the same month in several years, 8 from a month of one year to a month of another.
  // Unused values are passed as 0, and month 0 gets an empty name without asking Monatsname().
  void zeitraum(qint32 art, qint32 jv, qint32 jb, qint32 mv, qint32 mb) {
    Zeitraumart = art;
    Jahr_von = jv;
    Jahr_bis = jb;
    Monat_von = mv;
    Monat_bis = mb;
    Monatsname_von = mv ? Monatsname(mv) : QString();
    Monatsname_bis = mb ? Monatsname(mb) : QString();
  }
  // value() gives an empty name and step 0 past the end of a list, so a shorter list leaves the
  // remaining columns blank. The record is read before it is changed, so fields not set here go
  // back as they were read. A failed ASSERT_TRUE leaves only this function; the calling test runs
  // on.
  void layout(const QStringList& namen, const QList<qint32>& schritte, qint32 richtung = Richtung_Hoch) {
    Hausenergie_druck_lesen();
    for (int k = 1; k <= Drucklayout::Spalten; ++k) {
      Spaltenlayout.setText(Drucklayout::Spaltenname(k), namen.value(k - 1));
      Spaltenlayout.setInt32(Drucklayout::Druckposition(k), schritte.value(k - 1));
    }
    Spaltenlayout.setInt32(Drucklayout::Druckrichtung, richtung);
    ASSERT_TRUE(Hausenergie_druck_speichern());
  }
  // The kinds in their default order up to "Diff.".
  void zwoelf_spalten() {
    layout(Hausenergie_Spaltennamen().mid(0, 12), {10, 75, 85, 75, 70, 75, 70, 65, 75, 65, 70, 70});
  }
  void dreizehn_spalten() {
    QStringList namen;
    QList<qint32> schritte;
    // The comma operator puts both appends into the one loop body, so a name and its step keep the
    // same index.
    for (const auto& s : kDreizehn) namen << QString::fromUtf8(s.name), schritte << s.schritt;
    layout(namen, schritte);
    einstellen(Druck_Auswahl_Hausenergie, &Druckersatzdaten::Zeichengroesse, 6);
    einstellen(Druck_Auswahl_Hausenergie, &Druckersatzdaten::Linker_Rand, 2);
  }
  // The report is calculated first and written to the PDF second. One string comes back per page,
  // so the list's size is the page count.
  QStringList drucken(TForm14& fenster) {
    fenster.auswahl_drucken_energie_berechnen();
    return Seitentexte(pdf(fenster));
  }
  // A null array stands for a missing file: the name goes into the options, but nothing is
  // written.
  void fusszeile(const QString& name, const QByteArray& inhalt) {
    if (!inhalt.isNull()) writeFile(name, inhalt);
    Optionen.setText(Optionssatz::Fusszeilendatei, name);
  }
  // Shrinks each run of white space, line breaks included, to one blank, so sums can be compared
  // as "Summen 0,00 Ø 0,0000" whatever the gaps between columns.
  static QString kompakt(QString t) { return t.replace(QChar(0xA0), u' ').simplified(); }
};

QString geld(double v) { return numbers::formatM(v, 0, 2, u"€"_s); }

// A line of the page text holding `texte` in this order and nothing else.
QRegularExpression folge(const QStringList& texte) {
  // escape() makes characters such as the dot in "Diff." literal. \s also matches a line break, so
  // the texts may wrap, but nothing except white space may stand between them.
  QStringList teile;
  for (const QString& t : texte) teile << QRegularExpression::escape(t);
  return QRegularExpression(u"^\\s*"_s + teile.join(u"\\s+"_s) + u"\\s*$"_s, QRegularExpression::MultilineOption);
}

// Matches are sought within one page at a time and added up. A pattern that ends in a number needs
// \b, or "Ablesung 1" would count "Ablesung 12" as well.
qsizetype zaehlen(const QStringList& seiten, const QString& muster) {
  const QRegularExpression r(muster);
  qsizetype n = 0;
  for (const QString& s : seiten) {
    for (auto it = r.globalMatch(s); it.hasNext(); it.next()) ++n;
  }
  return n;
}

TEST_F(SelfConfiguredEnergyReportTest, ThirteenColumnsInLayoutOrderAndTheCalculationsTotals) {
  dreizehn_spalten();
  const struct {
    const char* name;
    qint32 art, jv, jb, mv, mb;
    // Rows the period must give: the twelve months of 2021, then October 2021 to March 2022 as 3 +
    // 3 = 6, then December of both years as 2.
    qsizetype zeilen;
  } faelle[] = {{"year with a credit month", 3, 2021, 0, 0, 0, 12},
                {"across the new year", 8, 2021, 2022, 10, 3, 6},
                {"one month over two years", 6, 2021, 2022, 12, 0, 2}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    zeitraum(f.art, f.jv, f.jb, f.mv, f.mb);
    EnergieStammsatz stamm;
    stamm.assign(Stammbytes());
    // Energiezeitraum_gewaehlt() takes no argument and relies on what zeitraum() has set, so that
    // call must come first.
    const Energieberechnung b =
        Energie_berechnen(path(Energiedateiname), Energiezeitraum_gewaehlt(), u"Strom"_s, stamm);
    ASSERT_EQ(b.zeilen.size(), f.zeilen);
    TForm14 fenster;
    const QStringList seiten = drucken(fenster);
    ASSERT_EQ(seiten.size(), 1);
    // pdftotext reads the "ff" of "Diff." as a ligature.
    const QString text = QString(seiten[0]).replace(QChar(0xFB00), u"ff"_s);
    EXPECT_EQ(fenster.windowTitle(), u"Auswahl Hausenergie berechnen"_s);
    EXPECT_TRUE(text.contains(u"Auswahl Hausenergie berechnen"_s));
    EXPECT_TRUE(text.contains(
        folge({u"Jahr"_s, u"Monat"_s, u"Bemerkung"_s, u"Zählerst."_s, u"Verbr. Monat"_s, u"Preis kw/h"_s, u"Grundpr."_s,
               u"Zwischens."_s, u"Mwst."_s, u"Gesamts."_s, u"Abschlag"_s, u"Diff."_s, u"Guth./Nachz."_s})))
        << text.toStdString();
    double zw = 0, mwst = 0, guthaben = 0, diff = 0, preis = 0;
    for (const Energiezeile& z : b.zeilen) {
      SCOPED_TRACE(z.monat.toStdString());
      // Credit and difference as the table on screen has them.
      const double d = z.diff;
      EXPECT_TRUE(text.contains(
          folge({QString::number(z.jahr), z.monat, z.bemerkung, numbers::grouped(z.zaehlerstand),
                 numbers::grouped(z.verbrauch), numbers::grouped(z.preis_gespeichert, 4), geld(z.grundpreis),
                 geld(z.zwsumme), geld(z.mwst_betrag), geld(z.gessumme), geld(z.abschlag), geld(d), geld(z.guthaben)})))
          << text.toStdString();
      zw += z.zwsumme, mwst += z.mwst_betrag, guthaben += z.guthaben, diff += d;
      // Summed for the Ø, which is the plain mean of the row prices and not weighted by
      // consumption: 0.30 and 0.40 in two rows give 0,3500.
      preis += z.preis_gespeichert;
    }
    // The sums are the calculation's, the intermediate sum that of the printed rows.
    EXPECT_DOUBLE_EQ(zw, b.zwsumme);
    // Differences of both signs can cancel to almost nothing, where the relative bound of
    // EXPECT_DOUBLE_EQ would be too tight, hence a fixed tolerance.
    EXPECT_NEAR(diff, b.diff, 1e-9);
    EXPECT_NEAR(guthaben, b.guthaben, 1e-9);
    // The sums keep an order of their own: Abschlag comes before the intermediate sum and the
    // credit before the difference, while the rows above follow the layout.
    EXPECT_TRUE(text.contains(
        folge({u"Summen"_s, numbers::grouped(b.verbrauch), u"Ø"_s, numbers::grouped(preis / double(f.zeilen), 4),
               geld(b.abschlag), geld(zw), geld(mwst), geld(b.gessumme), geld(guthaben), geld(diff)})))
        << text.toStdString();
    // The amount payable is the total less the credit. The label hangs on the sign of the
    // difference: below zero something is still owed, and exactly zero counts as Guthaben.
    EXPECT_TRUE(
        text.contains(folge({u"Zahlbar Gesamt :"_s, geld(b.gessumme - guthaben), u"Bereits gezahlt :"_s,
                             geld(b.abschlag), diff < 0 ? u"Noch zu zahlen :"_s : u"Guthaben :"_s, geld(diff)})))
        << text.toStdString();
  }
}

// The worked month of a 19 % book, the same without VAT, and gas.
TEST_F(SelfConfiguredEnergyReportTest, OneMonthsCellsByTaxAndKind) {
  zwoelf_spalten();
  const struct {
    const char* name;
    const char* art;
    const char* endung;
    bool stammdaten;
    double gasfaktor;
    // At 19 %: 100 * 0.30 * 1.19 = 35.70, tax 19 % of 30 + 10 = 7.60, total 35.70 + 11.90 = 47.60,
    // difference 59.50 - 47.60 = 11.90. Gas first turns 100 into 100 * 10.5 = 1050; then 1050 *
    // 0.30 * 1.07 = 337.05, and the difference is 53.50 - 347.75 = -294.25.
    QStringList zelle;  // Zählerst. to Diff. in the default order
    QString zw_summe;
  } faelle[] = {
      {"tax 19",
       "Strom",
       ".Seg",
       true,
       0,
       {u"100,00"_s, u"100,00"_s, u"0,3000"_s, u"59,50 €"_s, u"35,70 €"_s, u"7,60 €"_s, u"47,60 €"_s, u"11,90 €"_s,
        u"0,00 €"_s, u"11,90 €"_s},
       u"35,70 €"_s},
      {"no master data: no tax",
       "Strom",
       ".Seg",
       false,
       0,
       {u"100,00"_s, u"100,00"_s, u"0,3000"_s, u"50,00 €"_s, u"30,00 €"_s, u"0,00 €"_s, u"40,00 €"_s, u"10,00 €"_s,
        u"0,00 €"_s, u"10,00 €"_s},
       u"30,00 €"_s},
      {"gas factor 10.5 at 7 %",
       "Gas",
       ".Geg",
       true,
       10.5,
       {u"100,00"_s, u"1.050,00"_s, u"0,3000"_s, u"53,50 €"_s, u"337,05 €"_s, u"22,75 €"_s, u"347,75 €"_s, u"10,70 €"_s,
        u"0,00 €"_s, u"-294,25 €"_s},
       u"337,05 €"_s},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const QString art = QString::fromUtf8(f.art);
    Energieart = Energieart_Auswahl = art;
    Energiedateiname = u"Haus Sonnenweg_EG links"_s + QLatin1String(f.endung);
    writeFile(Energiedateiname, Buchbytes({{2023, 5, art, 100, -1, 0.30, 50, 10, 0, f.gasfaktor}}));
    // Each round brings the master data file into the state it needs, as the round before may have
    // written or removed it. Without the file the cells stay net: 50,00 instead of 59,50.
    if (f.stammdaten)
      writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    else
      QFile::remove(path(u"Haus Sonnenweg_EG links.Ste"_s));
    // What another flat's master data left in memory never counts.
    EnergieStammdaten.assign(Stammbytes());
    zeitraum(5, 2023, 0, 5, 0);
    TForm14 fenster;
    const QStringList seiten = drucken(fenster);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(folge(QStringList{u"Mai"_s, u"2023"_s} + f.zelle))) << seiten[0].toStdString();
    // value(0) yields an empty string when no line holds "Summen", so the checks below fail
    // instead of reading past the list.
    const QString summen = kompakt(seiten[0].split(u'\n').filter(u"Summen"_s).value(0));
    EXPECT_TRUE(summen.contains(f.zw_summe)) << summen.toStdString();
    EXPECT_TRUE(summen.contains(u"Ø 0,3000"_s)) << summen.toStdString();
  }
}

TEST_F(SelfConfiguredEnergyReportTest, LayoutNamesAreExactAndTheLastRowPrintsFourDecimals) {
  // Column 13 carries the meter reading here and is expected as 103,0000, while the one-month test
  // has it in an earlier column with two decimals, 100,00.
  layout({u"Monat"_s, u"jahr"_s, u"Diff. "_s, u"Abschlag"_s, u"Abschlag"_s, {}, {}, {}, {}, {}, {}, {}, u"Zählerst."_s},
         {20, 60, 80, 80, 80, 40, 40, 40, 40, 40, 40, 40, 40}, Richtung_Quer);
  zeitraum(5, 2021, 0, 1, 0);
  TForm14 fenster;
  const QStringList seiten = drucken(fenster);
  EXPECT_EQ(Aktueller_Drucker().pageLayout().orientation(), QPageLayout::Landscape);
  ASSERT_EQ(seiten.size(), 1);
  // "jahr" and "Diff. " name no kind: their columns stay empty; a name
  // used twice prints twice.
  EXPECT_TRUE(seiten[0].contains(folge({u"Januar"_s, u"59,50 €"_s, u"59,50 €"_s, u"103,0000"_s})))
      << seiten[0].toStdString();

  // Both windows use the same printer, so the landscape set above must not carry over. No PDF is
  // made this time: the report call alone has to set portrait.
  zwoelf_spalten();
  TForm14 hoch;
  hoch.auswahl_drucken_energie_berechnen();
  EXPECT_EQ(Aktueller_Drucker().pageLayout().orientation(), QPageLayout::Portrait);
}

// Rows, sums, payment line and footer never end below the bottom margin:
// each page repeats the header and the last one carries the footer.
TEST_F(SelfConfiguredEnergyReportTest, PagesBreakWithTheHeaderAndNothingFallsOffThePage) {
  dreizehn_spalten();
  QStringList fuss;
  for (int i = 1; i <= 30; ++i) fuss << u"Fußzeile %1"_s.arg(i);
  fusszeile(u"Abrechnung.txt"_s, (fuss.join(u"\r\n"_s) + u"\r\n"_s).toLatin1());
  const struct {
    const char* name;
    qint32 anzahl_zeilen, zeilenabstand;
    // A lower bound. With 12 rows a page the months of 2021 alone fill the first one. Two years of
    // monthly rows stay under a limit of 50, so in the other cases the page's height has to force
    // the break.
    qsizetype seiten_mindestens;
  } faelle[] = {{"the rows per page fill each page", 12, 0, 3},
                {"rows that would run below the margin", 50, 20, 2},
                {"a footer longer than the page's rest", 50, 4, 2}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    einstellen(Druck_Auswahl_Hausenergie, &Druckersatzdaten::Anzahl_Zeilen, f.anzahl_zeilen);
    einstellen(Druck_Auswahl_Hausenergie, &Druckersatzdaten::Zeilenabstand, f.zeilenabstand);
    zeitraum(4, 2021, 2022, 0, 0);
    TForm14 fenster;
    const QStringList seiten = drucken(fenster);
    EXPECT_GE(seiten.size(), f.seiten_mindestens);
    for (qsizetype s = 0; s < seiten.size(); ++s) {
      SCOPED_TRACE(s + 1);
      EXPECT_TRUE(seiten[s].contains(QRegularExpression(u"Seite\\s+:\\s*%1\\b"_s.arg(s + 1))));
      EXPECT_TRUE(seiten[s].contains(u"Auswahl Hausenergie berechnen"_s));
      EXPECT_TRUE(seiten[s].contains(QRegularExpression(u"Jahr\\s+Monat\\s+Bemerkung"_s)));
    }
    // Every row, the sums and every footer line once, in this order.
    const QList<Monat> buch = Strom();
    // Records of another kind of energy must not appear at all, the others exactly once; a row
    // lost or repeated at a page break shows up here.
    for (qsizetype i = 0; i < buch.size(); ++i)
      EXPECT_EQ(zaehlen(seiten, u"Ablesung %1\\b"_s.arg(i + 1)), buch[i].art == u"Strom"_s ? 1 : 0) << i + 1;
    EXPECT_EQ(zaehlen(seiten, u"Summen"_s), 1);
    EXPECT_EQ(zaehlen(seiten, u"Zahlbar Gesamt"_s), 1);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(zaehlen(seiten, u"Fußzeile %1\\b"_s.arg(i)), 1) << i;
    // One string over all pages makes positions on different pages comparable.
    const QString alles = seiten.join(u"\f"_s);
    EXPECT_LT(alles.indexOf(u"Ablesung 25"_s), alles.indexOf(u"Summen"_s));
    EXPECT_LT(alles.indexOf(u"Zahlbar Gesamt"_s), alles.indexOf(u"Fußzeile 1"_s));
    EXPECT_TRUE(seiten.last().contains(u"Fußzeile 30"_s));
    // Nothing of the first page below its bottom margin, measured from two
    // header texts whose places the report fixes.
    const QList<Wort> woerter = Woerter(path(u"bericht.pdf"_s));
    const Wort erstellt = Erstes_Wort(woerter, u"Erstellt"_s);
    // The two words stand 596 report units apart, so this gives PDF units per report unit: a
    // measured distance of 447 would mean 0.75. The lower edge is then counted from "Erstellt",
    // which is taken to stand 40 units down the page.
    const double massstab = (Erstes_Wort(woerter, u"Seite"_s).x0 - erstellt.x0) / 596.0;
    const double unterkante = erstellt.y0 + (Seite::PageHeight - Seite::MarginBottom - 40) * massstab;
    for (const Wort& w : woerter) EXPECT_LE(w.y1, unterkante + 2) << w.text.toStdString();
  }
}

TEST_F(SelfConfiguredEnergyReportTest, TheFooterOrItsMissingLineFollowsThePaymentLine) {
  zwoelf_spalten();
  zeitraum(3, 2022, 0, 0, 0);
  const struct {
    const char* name;
    const char* datei;
    // Latin-1 bytes. The literal is split before "en" because a hex escape takes in every hex
    // digit that follows, and the e would become part of \xdf. An empty initializer is a null
    // array, for which fusszeile() writes no file.
    QByteArray inhalt;
    QStringList zeilen;
  } faelle[] = {{"footer",
                 "Mieter.txt",
                 "Mit freundlichen Gr\xfc\xdf"
                 "en\r\nIhre Verwaltung\r\n",
                 {u"Mit freundlichen Grüßen"_s, u"Ihre Verwaltung"_s}},
                {"missing footer", "Weg.txt", {}, {u"Datei Weg.txt ist nicht vorhanden."_s}},
                {"no footer", "", {}, {}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    fusszeile(QString::fromLatin1(f.datei), f.inhalt);
    TForm14 fenster;
    const QStringList seiten = drucken(fenster);
    ASSERT_EQ(seiten.size(), 1);
    const QStringList zeilen = seiten[0].split(u'\n');
    // The line the next text has to follow: first the payment line, then each footer line in turn.
    // A text that is not found leaves bei at -1, which can never be greater, so the check fails.
    qsizetype vorher = -1;
    for (qsizetype i = 0; i < zeilen.size(); ++i)
      if (zeilen[i].contains(u"Zahlbar Gesamt"_s)) vorher = i;
    ASSERT_GE(vorher, 0);
    for (const QString& z : f.zeilen) {
      qsizetype bei = -1;
      for (qsizetype i = 0; i < zeilen.size(); ++i)
        if (zeilen[i].trimmed() == z) bei = i;
      EXPECT_GT(bei, vorher) << z.toStdString();
      vorher = bei;
    }
    // Without a file name there is neither a footer nor a line about a missing file.
    EXPECT_FALSE(seiten[0].contains(u"nicht vorhanden"_s) && f.zeilen.isEmpty());
  }
}

TEST_F(SelfConfiguredEnergyReportTest, AMissingBookPrintsTheHeaderAndAnEmptyPeriodZeroSums) {
  zwoelf_spalten();
  // The book has no rows for 2030, so the average has nothing to divide by and must still print as
  // 0,0000.
  zeitraum(3, 2030, 0, 0, 0);
  {
    TForm14 fenster;
    const QStringList seiten = drucken(fenster);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(kompakt(seiten[0]).contains(u"Summen 0,00 Ø 0,0000 0,00 € 0,00 €"_s)) << seiten[0].toStdString();
    EXPECT_TRUE(kompakt(seiten[0]).contains(u"Guthaben : 0,00 €"_s));
    EXPECT_TRUE(kompakt(seiten[0]).contains(u"Jahr : 2030"_s));
  }
  Energiedateiname = u"Haus Sonnenweg_EG links.Weg"_s;
  TForm14 fenster;
  const QStringList seiten = drucken(fenster);
  ASSERT_EQ(seiten.size(), 1);
  EXPECT_TRUE(seiten[0].contains(u"Hausenergiedatei"_s));
  EXPECT_FALSE(seiten[0].contains(u"Summen"_s));
  // A missing book still gives a page to show, and no message appears.
  EXPECT_TRUE(fenster.Anzeigen);
  EXPECT_TRUE(answerer_.shown.isEmpty());

  // A book that is there but cannot be read is said so, never shown as empty.
  Energiedateiname = u"Haus Sonnenweg_EG links.Heg"_s;
  // A folder of that name exists but cannot be read as a file. This case relies on the ones before
  // it having shown no message, since exactly one is expected below.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(Energiedateiname));
  TForm14 unlesbar;
  unlesbar.auswahl_drucken_energie_berechnen();
  EXPECT_FALSE(unlesbar.Anzeigen);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(Energiedateiname));
}

}  // namespace
