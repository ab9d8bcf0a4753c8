/*
 * Checks how the list of a book is read, searched and turned into cell texts. The search tests
 * write nine fixed records one after another into a book, let Energieliste_lesen filter them, and
 * compare the record numbers that come back. The remaining tests need no file: they build single
 * records with satz and check the cell texts, the price title and the export header. Since a
 * record's number is its place in the book, the order of kBuch is part of the expected results.
 */
#include "energy/core/energieliste.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"

namespace {

struct Eintrag {
  const char* monat;
  qint32 jahr;
  const char* bemerkung;
};

// Record n of the book is kBuch[n - 1].
const Eintrag kBuch[] = {{"Januar", 2019, "Wasserrohr"},
                         {"März", 2019, "Kaltwasser"},
                         {"Mai", 2019, "wasser"},
                         {"Juni", 2019, ""},
                         {"Juni", 2020, "Ablesung"},
                         {"Mai", 2020, " WASSER "},
                         {"Juni", 2021, "Zählerwechsel"},
                         {"März", 2021, ""},
                         {"Juni", 2022, ""}};

// Sets four fields and leaves the others as Neu() makes them, so a test that looks at amounts or
// readings has to set those itself.
Energiedatensatz satz(const Eintrag& e, const char* art = "Strom") {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, QString::fromUtf8(e.monat));
  s.setText(Energiedatensatz::Art, QString::fromUtf8(art));
  s.setText(Energiedatensatz::Bemerkung, QString::fromUtf8(e.bemerkung));
  s.setInt32(Energiedatensatz::Jahr, e.jahr);
  return s;
}

class EnergielisteTest : public DataFolderTest {
 protected:
  // The records are joined without header or separator. Inserting one anywhere but at the end
  // shifts the numbers expected below.
  QString buch() {
    QByteArray b;
    for (const Eintrag& e : kBuch) b += satz(e).bytes();
    writeFile(QStringLiteral("Haus_EG.Seg"), b);
    return path(QStringLiteral("Haus_EG.Seg"));
  }
};

// Keeps the order of the rows, so comparing the result also checks that hits come in the order of
// the book.
std::vector<qint32> nummern(const Energieliste& l) {
  std::vector<qint32> n;
  for (const Energielistenzeile& z : l.zeilen) n.push_back(z.nummer);
  return n;
}

TEST_F(EnergielisteTest, SearchByMonthOrCommentExactOrByPartWithinYears) {
  const QString pfad = buch();
  struct Fall {
    const char* name;
    // In order: the field searched (1 month, 2 comment, any other neither), the text, whether it
    // must match in full, whether years limit the search, and the first and last year, both
    // included. Values left out keep their defaults.
    Energiesuche suche;
    std::vector<qint32> treffer;
  };
  // Blanks around the text are ignored on both sides, so "wasser" in full also finds " WASSER " in
  // record 6 but not "Kaltwasser". With neither field chosen, an empty text lets all records
  // through and any other text none.
  const Fall faelle[] = {
      {"exact month", {1, QStringLiteral("Mai"), true}, {3, 6}},
      {"month blanks around", {1, QStringLiteral(" mai "), true}, {3, 6}},
      // Only a to z change case: ä stays, so "märz" matches März and "MÄRZ" does not.
      {"month small letters", {1, QStringLiteral("märz"), false}, {2, 8}},
      {"month capitals with umlaut", {1, QStringLiteral("MÄRZ"), false}, {}},
      {"comment by part", {2, QStringLiteral("wasser"), false}, {1, 2, 3, 6}},
      {"comment exact", {2, QStringLiteral("wasser"), true}, {3, 6}},
      {"month exact within years", {1, QStringLiteral("Juni"), true, true, 2019, 2021}, {4, 5, 7}},
      {"month by part within years", {1, QStringLiteral("un"), false, true, 2020, 2021}, {5, 7}},
      {"years only", {4, QString(), false, true, 2020, 2021}, {5, 6, 7, 8}},
      {"neither kind, no text", {4, QString(), false}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"neither kind, a text", {4, QStringLiteral("Juni"), false}, {}},
      {"empty comment exact", {2, QString(), true}, {4, 8, 9}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(nummern(Energieliste_lesen(pfad, &f.suche, QString(), 1)), f.treffer);
  }
  // A null search means no filter at all.
  const Energieliste alle = Energieliste_lesen(pfad, nullptr, QString(), 1);
  EXPECT_EQ(alle.zeilen.size(), 9u);
  EXPECT_TRUE(alle.vorhanden);
}

TEST_F(EnergielisteTest, MissingBookGivesNoRows) {
  const Energieliste l = Energieliste_lesen(path(QStringLiteral("fehlt.Seg")), nullptr, QStringLiteral("x"), 1);
  EXPECT_TRUE(l.zeilen.empty());
  EXPECT_FALSE(l.vorhanden);
  // No record decides the price title, so the text passed in comes back unchanged.
  EXPECT_EQ(l.preistitel, QStringLiteral("x"));
}

TEST(Energiezellen, CellsOfARecordWithTakenOverAndOwnReadings) {
  Energiedatensatz s = satz({"März", 2022, "Zählerwechsel"});
  s.setNumber(Energiedatensatz::Zaehlerstand, 4712.3);
  s.setNumber(Energiedatensatz::Preis, 0.3);
  s.setNumber(Energiedatensatz::Abschlag, 1234.5);
  s.setNumber(Energiedatensatz::Grundpreis, 12.5);
  s.setNumber(Energiedatensatz::Guthaben, -12.34);
  const QString euro = QStringLiteral("€");
  // The number is padded to four places, the price has four decimals and the amounts two. The
  // comment is filled up to 40 characters: 13 letters and 27 blanks.
  const QStringList erwartet = {
      QStringLiteral("   7"),         QStringLiteral("2022"),
      QStringLiteral("März"),         QStringLiteral("  Strom"),
      QStringLiteral("4.712,30 kWh"), QStringLiteral("0,3000 €"),
      QStringLiteral("1.234,50 €"),   QStringLiteral("12,50 €"),
      QStringLiteral("-12,34 €"),     QStringLiteral("Zählerwechsel") + QString(27, QLatin1Char(' '))};
  // The list above has ten texts, so a new column needs a new text here or the index runs past the
  // end.
  for (int c = 0; c < kEnergielistenspalten; ++c)
    EXPECT_EQ(Energielistenzelle(s, 7, c, QStringLiteral("Strom"), euro), erwartet[c]);
  // A whole reading taken over stands for the meter reading.
  s.setInt32(Energiedatensatz::Zaehlerstand_ganz, 1234);
  EXPECT_EQ(Energielistenzelle(s, 7, 4, QStringLiteral("Strom"), euro), QStringLiteral("1.234,00 kWh"));
  // The unit follows the kind passed in, not the one stored in the record, which is still Strom.
  EXPECT_EQ(Energielistenzelle(s, 7, 4, QStringLiteral("Gas"), euro), QStringLiteral("1.234,00  m³"));
  EXPECT_EQ(Energielistenzelle(s, 7, 4, QStringLiteral("Heizöl"), euro), QStringLiteral("1.234,00 "));
}

TEST(Energiezellen, PriceTitleFollowsTheKindWordAndTheHeatingOilUnit) {
  struct Fall {
    const char* art;
    qint32 einheit;
    const char* titel;
  };
  // Only Heizöl looks at the unit: Gas with unit 3 stays at kw/h. An unknown unit or kind keeps
  // the title given as the last argument.
  const Fall faelle[] = {{"Strom", 1, "kw/h"},  {"Gas", 3, "kw/h"}, {"Wasser", 1, "m³"},     {"Heizöl", 1, "Liter"},
                         {"Heizöl", 2, "kw/h"}, {"Heizöl", 3, "h"}, {"Heizöl", 0, "vorher"}, {"Kohle", 1, "vorher"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.art);
    EXPECT_EQ(Preistitel(satz({"Mai", 2020, ""}, f.art), f.einheit, QStringLiteral("vorher")),
              QString::fromUtf8(f.titel));
  }
}

TEST(Energiezellen, ExportHeaderNamesTheUnitText) {
  // The blanks around the unit text are cut off. The header has nine cells, as the record number
  // of the list is not exported.
  EXPECT_EQ(Energieexport_Kopf(QStringLiteral(" € Kwh ")),
            QStringLiteral("Jahr#Monat#Energieart#Zähler#€ Kwh#Abschlag#Grundpreis#Guth./Nachz.#Bemerkung#"));
}

}  // namespace
