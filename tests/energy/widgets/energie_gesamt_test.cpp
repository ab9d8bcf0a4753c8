/*
 * Checks two windows that evaluate an energy book year by year: TE_ges with a row of sums below
 * the years, and Tallesvergleichen with the months of a year side by side in one row. The fixture
 * writes a book and its master data to disk and sets the globals that name them; a test then lets
 * a window calculate and compares its grid with the result the window holds. File choice, message
 * boxes and main-window calls go through replaced callbacks or recorded lists, so a test can steer
 * and count them.
 */
#include "energy/widgets/energie_gesamt.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "energy/core/energiegesamt.h"
#include "energy/widgets/energie_berechnen.h"
#include "platform/core/cp1252.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/zugaenglichkeit.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

// The outer blanks belong to the message: the tests compare whole texts, so a changed blank would
// also let the check for a missing confirmation pass unnoticed.
const QString kExportiert = u" Die Daten wurden exportiert.  "_s;

class EnergiegesamtFensterTest : public DialogTest {
 protected:
  // AktivesObjekt and AktiveWohnung have to be set before buch(), which builds the file name from
  // them. The two services only count their calls in this fixture.
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    writeFile(u"Haus Sonnenweg.kvd"_s, {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(u"Haus Sonnenweg_%1.Bew"_s.arg(QLatin1String(w)), QByteArray(4096, '\0'));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    buch(u".Seg"_s, Buchbytes(Jahresbuch()));
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; }, .Datenbild_zeigen = [this] { ++datenbild_; }});
  }
  // Makes a book the current one: ending, kind and file name change together, so ".Seg" leads to
  // "Haus Sonnenweg_EG links.Seg". A second call with the same ending overwrites the file.
  void buch(const QString& endung, const QByteArray& bytes) {
    Energieendung = endung;
    Energieart = Energieart_von_Endung(endung);
    Energiedateiname = AktivesObjekt + u"_"_s + AktiveWohnung + endung;
    writeFile(Energiedateiname, bytes);
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // Splitting "a\r\nb\r\n" gives "a", "b" and an empty rest. The rest is taken off and checked, so
  // the returned count is the number of written lines.
  QStringList exportzeilen(const QString& name) {
    QStringList z = cp1252::decode(readFile(name)).split(u"\r\n"_s);
    EXPECT_EQ(z.takeLast(), QString());  // every line ends in CR LF
    return z;
  }
  int titel_ = 0;
  int datenbild_ = 0;
};

TEST_F(EnergiegesamtFensterTest, YearlyTotalsShowTheRoutinesCellsAndExportThem) {
  TE_ges f;
  QString datei = path(u"jahre"_s);
  // The lambda holds datei by reference, so assigning a new path further down redirects the next
  // export. The name given here has no ending; the file is read back as jahre.csv.
  f.Exportdatei_waehlen = [&](const QString&) { return datei; };
  f.daten_berechnen();
  ASSERT_TRUE(f.isVisible());
  EXPECT_EQ(f.windowTitle(), u"Hausenergie >Strom Gesamt berechnen<"_s);
  EXPECT_EQ(f.Button1->text(), u"Eine neue Auswahl? "_s);
  ASSERT_TRUE(f.Ergebnis());
  const Energiegesamt& g = *f.Ergebnis();
  const TFilterGrid& grid = *f.FilterGrid1;
  // One heading row, four years and the row of sums.
  ASSERT_EQ(grid.RowCount(), 1 + 4 + 1);
  // r = 4 is the row of sums. Cells takes the column first and counts the heading as row 0, hence
  // r + 1.
  for (int r = 0; r <= 4; ++r)
    for (int c = 0; c < kGesamtspalten; ++c) EXPECT_EQ(grid.Cells(c, r + 1), Gesamtzelle(g, r, c, u"€"_s)) << r << c;
  EXPECT_EQ(grid.Cells(0, 5), u"Summen"_s);
  EXPECT_EQ(grid.Cells(3, 0), u"Verbrauch/kWh"_s);

  f.Button4Click();
  const QStringList zeilen = exportzeilen(u"jahre.csv"_s);
  ASSERT_EQ(zeilen.size(), 6);
  // A line holds the trimmed cells, each followed by "#", and one more "#" at its end, so it
  // closes with "##".
  for (int r = 0; r < grid.RowCount(); ++r) {
    QString erwartet;
    for (int c = 0; c < kGesamtspalten; ++c) erwartet += grid.Cells(c, r).trimmed() + u"#"_s;
    EXPECT_EQ(zeilen[r], erwartet + u"#"_s);
  }
  EXPECT_EQ(texte().last(), kExportiert);

  // A failed write is reported and never confirmed.
  for (const bool voll : {false, true}) {
    SCOPED_TRACE(voll);
    answerer_.shown.clear();
    writeErrors_.clear();
    // Two ways to fail: the folder "fehlt" does not exist, so the file cannot be created, while
    // voll.csv can be opened but hits the size limit during writing.
    datei = voll ? path(u"voll.csv"_s) : path(u"fehlt/jahre.csv"_s);
    // Lives for one pass of the loop, so the limit ends with it and cannot disturb later writes.
    std::optional<FileSizeLimit> grenze;
    if (voll) grenze.emplace(40);
    f.Button4Click();
    EXPECT_EQ(writeErrors_.size(), 1);
    EXPECT_FALSE(texte().contains(kExportiert));
  }

  f.Button2Click();
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.Ergebnis());
  EXPECT_EQ(datenbild_, 1);
}

TEST_F(EnergiegesamtFensterTest, BooksWithoutYearsSayThereAreNoDataAndShowNoWindow) {
  // The first book is empty, the second holds a record that yields no year; both have to end in
  // the same messages.
  for (const QByteArray& bytes : {QByteArray(), Buchbytes({{0, 1, u"Strom"_s, 5, -1, 1, 1, 1, 0, 0}})}) {
    answerer_.shown.clear();
    datenbild_ = 0;
    buch(u".Seg"_s, bytes);
    TE_ges f;
    f.daten_berechnen();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(texte(), QStringList{Keine_Hausenergiedaten_Text});
    Tallesvergleichen v;
    v.daten_ansehen();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(texte().last(), Keine_Energiedaten_Text);
    // Each of the two windows goes back to the data screen once, which is why the counter is reset
    // for each book.
    EXPECT_EQ(datenbild_, 2);
  }
}

TEST_F(EnergiegesamtFensterTest, ComparisonShowsFiftyFiveColumnsAndARowClickNamesItsYear) {
  Tallesvergleichen v;
  QString datei = path(u"vergleich"_s);
  v.Exportdatei_waehlen = [&](const QString&) { return datei; };
  v.daten_ansehen();
  ASSERT_TRUE(v.isVisible());
  EXPECT_EQ(v.windowTitle(), u"Alle Jahre vergleichen für Datei Haus Sonnenweg.Seg Energieart: Strom"_s);
  const TFilterGrid& grid = *v.FilterGrid1;
  ASSERT_EQ(grid.ColCount(), kVergleichsspalten);
  // Two heading rows here, so year z stands in grid row z + 2.
  ASSERT_EQ(grid.FixedRows(), 2);
  ASSERT_EQ(grid.RowCount(), 2 + 4);
  const Jahresvergleich& r = *v.Ergebnis();
  for (int z = 0; z < 4; ++z)
    for (int c = 0; c < kVergleichsspalten; ++c) EXPECT_EQ(grid.Cells(c, z + 2), Vergleichszelle(r, z, c, u"€"_s));
  EXPECT_EQ(grid.Cells(5, 0), u"Februar"_s);
  EXPECT_EQ(grid.Cells(53, 1), u"Gesamt €"_s);

  // Row 4 less two heading rows is index 2, the third year after 2020 and 2021. Satznummer takes
  // the year itself, not the row.
  v.FilterGrid1->setRow(4);
  v.FilterGrid1Click();
  EXPECT_EQ(Satznummer, 2022);
  // The list shows the clicked row turned on its side, one entry for each column.
  EXPECT_EQ(v.ListBox1->count(), kVergleichsspalten);
  EXPECT_EQ(v.ListBox1->item(49)->text(), grid.Cells(49, 4));

  v.Button4Click();
  const QStringList zeilen = exportzeilen(u"vergleich.csv"_s);
  ASSERT_EQ(zeilen.size(), 6);
  // Unlike the yearly totals, a line has no additional "#" at its end, and the two heading rows
  // are exported too.
  for (const QString& z : zeilen) EXPECT_EQ(z.count(u'#'), kVergleichsspalten);
  EXPECT_EQ(texte().last(), kExportiert);

  v.Button2Click();
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(titel_, 1);
}

TEST_F(EnergiegesamtFensterTest, MinusValuesAreColouredOnlyWhenSwitchedOn) {
  TE_ges f;
  f.daten_berechnen();
  Tallesvergleichen v;
  v.daten_ansehen();
  const QColor minus = QColor(0x12, 0x34, 0x56);
  // The stored number keeps red in the lowest byte: 0x563412 is red 0x12, green 0x34, blue 0x56,
  // the same colour as minus.
  Farbwerte.setInt32(Farbsatz::Minusgrund, 0x563412);
  // 2020's difference is below 0 in both tables; its positive consumption never is coloured.
  ASSERT_LT(f.Ergebnis()->jahre[0].diff, 0);
  for (const int an : {0, 1}) {
    SCOPED_TRACE(an);
    // The option is switched while both windows are open and nothing is calculated again, so the
    // colour has to be decided when the cell is drawn.
    Optionen.setInt32(Optionssatz::Minusfarbe_Energiewerte, an);
    const auto farbe = [](TFilterGrid& g, int zeile, int spalte) {
      g.applyPendingChanges();
      // The model counts without heading rows and takes the row first, so row 0 is 2020 in both
      // tables.
      return g.model()->index(zeile, spalte).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // Comparing two truth values covers both directions: no colour with 0, the colour with 1.
    EXPECT_EQ(farbe(*f.FilterGrid1, 0, 10) == minus, an == 1);
    EXPECT_EQ(farbe(*f.FilterGrid1, 0, 11) == minus, an == 1);
    EXPECT_NE(farbe(*f.FilterGrid1, 0, 3), minus);
    EXPECT_EQ(farbe(*v.FilterGrid1, 0, 53) == minus, an == 1);
    EXPECT_NE(farbe(*v.FilterGrid1, 0, 49), minus);
  }
}

TEST_F(EnergiegesamtFensterTest, ANewChoiceClosesTheWindowAndOpensTheChooserAgain) {
  TE_ges f;
  Tallesvergleichen v;
  QList<int> gewaehlt;
  // 6 and 7 are mere marks; the list shows that each window called its own chooser once and in
  // which order.
  f.Neue_Auswahl = [&] { gewaehlt << 6; };
  v.Neue_Auswahl = [&] { gewaehlt << 7; };
  f.daten_berechnen();
  v.daten_ansehen();
  f.Button1Click();
  v.Button1Click();
  EXPECT_EQ(gewaehlt, (QList<int>{6, 7}));
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(v.isVisible());
  EXPECT_EQ(datenbild_, 0);  // the chooser follows; the data screen stays away
}

// Needs no book: the windows are only built and searched for inputs without a name, for which
// texts and options suffice.
class EnergiegesamtFensterNamen : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
  }
};

TEST_P(EnergiegesamtFensterNamen, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fenster, EnergiegesamtFensterNamen,
                         ::testing::Values(Bau<TE_ges>("TE_ges"), Bau<Tallesvergleichen>("Tallesvergleichen")));

}  // namespace
