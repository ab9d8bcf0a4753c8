/*
 * Checks how the choice of month, year, period and criterion becomes a calculation mode, and how
 * that mode then selects the result and report titles. Most tests walk a table of inputs and
 * expected results through functions that depend on their arguments alone. The Kriterienwerte
 * fixture instead writes a booking file into the test's data folder and has the distinct texts of
 * one field read back into a list. The mode numbers fixed by the first test are the same ones the
 * title tests pass in.
 */
#include "records/core/auswertungskriterien.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/core/auswahlliste.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "tests/support/data_folder.h"

namespace {

TEST(Berechnungsart, EveryCombinationOfMonthPeriodAndCriterion) {
  struct Fall {
    bool monat, jahr, zeitraum, kriterium;
    qint32 art;
  };
  // Modes come in pairs: the odd number is the plain calculation, the next even one adds the
  // criterion. Month with year gives 1, and the criterion raises it to 2; month with a period
  // gives 7 or 8.
  const Fall faelle[] = {
      {true, true, false, false, 1},
      {true, true, false, true, 2},
      {false, true, false, false, 3},
      {false, true, false, true, 4},
      {false, false, true, false, 5},
      {false, false, true, true, 6},
      {true, false, true, false, 7},
      {true, false, true, true, 8},
      // Neither a year nor a complete range: nothing to compute.
      {false, false, false, false, 0},
      {true, false, false, true, 0},
  };
  // The four flags are streamed on failure because the expected mode alone would not identify the
  // row: 0 occurs twice.
  for (const Fall& f : faelle)
    EXPECT_EQ(Berechnungsart_von(f.monat, f.jahr, f.zeitraum, f.kriterium), f.art)
        << f.monat << f.jahr << f.zeitraum << f.kriterium;
}

TEST(Jahr_begrenzt, HoldsTheYearWithinTheBookingYearsAndNeverContradictsItself) {
  struct Fall {
    qint32 jahr, min, max, erwartet;
  };
  // A year outside the range moves to the nearer bound, so 2030 in 2021 to 2023 becomes 2023 and
  // 999 becomes 2021. With min above max there is no range to hold to, and the input comes back
  // unchanged.
  const Fall faelle[] = {
      {2030, 2021, 2023, 2023},
      {1990, 2021, 2023, 2021},
      {2022, 2021, 2023, 2022},
      {2021, 2021, 2021, 2021},
      {999, 2021, 2023, 2021},
      // No dated booking: the scan leaves the current year as smallest and
      // 1955 as largest; the typed year stays.
      {2030, 2026, 1955, 2030},
      {1900, 2026, 1955, 1900},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Jahr_begrenzt(f.jahr, f.min, f.max), f.erwartet) << f.jahr;
}

// Only positions 0 to 3 stand for themselves. The fallback to 0 applies to comparing;
// Kriterienwerte_lesen treats the same two outside positions differently and lists nothing.
TEST(Kriterienfeld, APositionThatNamesNoFieldComparesTheRubrik) {
  EXPECT_EQ(Kriterienfeld_von(-1), 0);
  EXPECT_EQ(Kriterienfeld_von(4), 0);
  for (qint32 p = 0; p < 4; ++p) EXPECT_EQ(Kriterienfeld_von(p), p);
}

TEST(Monatsname, GermanNamesOfTheTwelveMonths) {
  EXPECT_EQ(Monatsname(1), QStringLiteral("Januar"));
  EXPECT_EQ(Monatsname(3), QStringLiteral("März"));
  EXPECT_EQ(Monatsname(12), QStringLiteral("Dezember"));
  // Months count from 1, so 0 and 13 lie just outside the range and yield an empty name.
  EXPECT_TRUE(Monatsname(0).isEmpty());
  EXPECT_TRUE(Monatsname(13).isEmpty());
}

TEST(Ergebnistitel, NamesThePeriodOfEachMode) {
  const QString von = QStringLiteral("01.02.2022");
  const QString bis = QStringLiteral("30.06.2022");
  const QString zeitraum = QStringLiteral("Zeitraum vom 01.02.2022 bis 30.06.2022 berechnen.");
  // Both modes of a pair share a title, since the criterion does not appear in it. Modes 7 and 8
  // show only the period, although a month name is passed.
  const std::vector<std::pair<qint32, QString>> faelle = {
      {1, QStringLiteral("Berechnen Monat März/Jahr 2023")},
      {2, QStringLiteral("Berechnen Monat März/Jahr 2023")},
      {3, QStringLiteral("Berechnen Jahr 2023")},
      {4, QStringLiteral("Berechnen Jahr 2023")},
      {5, zeitraum},
      {6, zeitraum},
      {7, zeitraum},
      {8, zeitraum},
  };
  for (const auto& [art, titel] : faelle)
    EXPECT_EQ(Ergebnistitel(art, QStringLiteral("März"), 2023, von, bis), titel) << art;
}

TEST(Berichtstitel, ByScopeModeAndUnitTerm) {
  struct Fall {
    qint32 bereich, art;
    const char* einheit;
    std::optional<QString> titel;
  };
  // Titles are compared character by character, blanks included. The unit term alters the wording
  // only in some modes: Konto gives "Aktuelle Konto" in mode 3 but "Aktuelles Konto" in mode 5. An
  // expected nullopt means that the combination has no title, which differs from an empty one.
  const Fall faelle[] = {
      {0, 3, "Wohnung", QStringLiteral("> Aktuelle Wohnung  berechen <")},
      {0, 3, "Konto", QStringLiteral("> Aktuelle Konto  berechen <")},
      {0, 1, "Raum", QStringLiteral("> Aktuelle Raum  berechen <")},
      {0, 5, "Wohnung", QStringLiteral("> Aktuelle Wohnung  berechen <")},
      {0, 5, "Konto", QStringLiteral("> Aktuelles Konto  berechen <")},
      {0, 5, "Kostenstelle", std::nullopt},
      {1, 3, "Wohnung", QStringLiteral("> Alle Wohnungen  berechen <")},
      {1, 5, "Kostenstelle", QStringLiteral("> Alle Kostenstellen  berechen <")},
      {1, 6, "Kostenstelle", std::nullopt},
      {1, 6, "Konto", QStringLiteral("> Alle Konten berechen <")},
      {1, 3, "Raum", std::nullopt},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Berichtstitel(f.bereich, f.art, QString::fromLatin1(f.einheit)), f.titel)
        << f.bereich << f.art << f.einheit;
}

class Kriterienwerte : public DataFolderTest {
 protected:
  struct Buchung {
    const char *rubrik, *bezeichnung, *zahlungspartner, *hersteller;
  };
  // Writes one record per entry, back to back and in list order, as the booking file of house
  // Haus. Flat and date are the same in each record, so only the four criterion fields vary.
  void buchungen(const std::vector<Buchung>& liste) {
    QByteArray bytes;
    for (const Buchung& b : liste) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, QStringLiteral("EG"));
      s.setText(Objektsatz::Rubrik, QString::fromUtf8(b.rubrik));
      s.setText(Objektsatz::Bezeichnung, QString::fromUtf8(b.bezeichnung));
      s.setText(Objektsatz::Zahlungspartner, QString::fromUtf8(b.zahlungspartner));
      s.setText(Objektsatz::Hersteller, QString::fromUtf8(b.hersteller));
      s.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
      bytes += s.bytes();
    }
    writeFile(QStringLiteral("Haus.kvd"), bytes);
  }
  Auswahlliste liste_;
};

TEST_F(Kriterienwerte, EachFieldListsItsTextsOnceInTheFirstSpellingSorted) {
  buchungen({
      {"wasser", "Abschlag", "Stadtwerke", ""},
      {"Müll", "Tonne", " ", "Bosch"},
      {"Wasser", "abschlag", "STADTWERKE", "bosch"},
      {" ", "", "Hausbank", "Vaillant"},
      {"Abwasser", "Zähler", "Stadtwerke", ""},
  });
  struct Fall {
    qint32 position;
    QStringList werte;
  };
  // For position 0 the file order is wasser, Müll, Wasser, a single blank, Abwasser. The blank is
  // dropped, Wasser repeats wasser, and sorting gives Abwasser, Müll, wasser.
  const Fall faelle[] = {
      {0, {"Abwasser", "Müll", "wasser"}},
      {1, {"Abschlag", "Tonne", "Zähler"}},
      {2, {"Hausbank", "Stadtwerke"}},
      {3, {"Bosch", "Vaillant"}},
      // A typed field name lists nothing.
      {-1, {}},
      {4, {}},
  };
  for (const Fall& f : faelle) {
    // The leftover entry shows that reading replaces the list's content, also for the positions
    // that list nothing.
    liste_.aufnehmen(QStringLiteral("von vorher"));
    Kriterienwerte_lesen(QStringLiteral("Haus"), f.position, liste_);
    EXPECT_EQ(liste_.werte(), f.werte) << f.position;
  }
}

TEST_F(Kriterienwerte, WithoutABookingFileTheListIsEmpty) {
  liste_.aufnehmen(QStringLiteral("von vorher"));
  Kriterienwerte_lesen(QStringLiteral("Haus"), 0, liste_);
  EXPECT_TRUE(liste_.werte().isEmpty());
}

}  // namespace
