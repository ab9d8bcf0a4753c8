/*
 * Tests the self-configured report from layout to printed text. Auswahlspalten turns a layout into
 * columns with their caption slots, Auswahlzelle formats one slot of a booking, and
 * Auswahlbericht_lesen passes finished rows with their amounts to a callback. Rows and totals are
 * checked against Auswertung_berechnen run with the same criteria, and the title is tested on its
 * own. The fixture puts a booking file into the data folder before each test; some tests also set
 * the globals Beschriftungen or AktiveWohnung before calling the report code.
 */
#include "printing/core/auswahlbericht.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/core/numbers.h"
#include "printing/core/drucklayout.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "tests/support/auswertung_haus.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"

namespace {

using namespace auswertung_haus;

class SelfConfiguredReportTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running without the captions.
    ASSERT_TRUE(Menuetexte_anlegen());
    writeFile(QStringLiteral("Haus.kvd"), datei(kHaus));
  }
  // Layout columns count from 1 and the vector from 0: namen[2] goes to column 3 with print
  // position 30.
  static Drucklayout layout(const std::vector<QString>& namen) {
    Drucklayout l;
    for (size_t i = 0; i < namen.size(); ++i) {
      l.setText(Drucklayout::Spaltenname(int(i + 1)), namen[i]);
      l.setInt32(Drucklayout::Druckposition(int(i + 1)), int(10 * (i + 1)));
    }
    return l;
  }
};

// A column selects the slots whose caption equals its name exactly; the
// amount is right-aligned, the dates centred; rows 11 to 14 never print.
TEST_F(SelfConfiguredReportTest, ColumnsFollowTheCaptionsExactly) {
  Beschriftungen.setSlot(9, QStringLiteral("Betrag"));  // a caption twice: both slots
  // Near misses are mixed in: "rubrik" differs in case and "Rubrik " by a trailing blank, so both
  // match no slot. The eleventh name would match slot 2 but lies beyond the last printed column.
  Drucklayout l = layout({QStringLiteral("Betrag"), QStringLiteral("Gekauft am"), QStringLiteral("Termindatum"),
                          QStringLiteral("rubrik"), QString(), QStringLiteral("Rubrik "), QStringLiteral("Rubrik"),
                          QStringLiteral("Erhalten von"), QStringLiteral("Bemerkung"), QStringLiteral("Wohnung"),
                          QStringLiteral("Rubrik")});
  const std::vector<Auswahlspalte> s = Auswahlspalten(l);
  // Fatal, because the loop below indexes erwartet, which has ten entries, by the size of s.
  ASSERT_EQ(s.size(), 10u);
  const struct {
    int ausrichtung;
    // An empty list means the column stays in the report but no caption matched it.
    std::vector<int> slots;
  } erwartet[] = {{Ausrichtung_Rechts, {5, 9}}, {Ausrichtung_Mitte, {6}}, {Ausrichtung_Mitte, {7}},
                  {Ausrichtung_Links, {}},      {Ausrichtung_Links, {}},  {Ausrichtung_Links, {}},
                  {Ausrichtung_Links, {2}},     {Ausrichtung_Links, {}},  {Ausrichtung_Links, {12}},
                  {Ausrichtung_Links, {1}}};
  for (size_t k = 0; k < s.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(s[k].ausrichtung, erwartet[k].ausrichtung);
    EXPECT_EQ(s[k].slots, erwartet[k].slots);
    // The step is the print position from the layout, so column 3 gives 30.
    EXPECT_EQ(s[k].schritt, int(10 * (k + 1)));
    EXPECT_EQ(s[k].name, l.name(int(k + 1)));
  }
}

TEST_F(SelfConfiguredReportTest, EachSlotGivesItsFieldInItsFormat) {
  Objektsatz b;
  b.setText(Objektsatz::Wohnung, QStringLiteral("  EG  "));
  b.setText(Objektsatz::Rubrik, QStringLiteral("Heizung "));
  b.setText(Objektsatz::Bezeichnung, QStringLiteral("Heizöl"));
  b.setText(Objektsatz::Zahlungspartner, QStringLiteral("Öl-Müller"));
  b.setNumber(Objektsatz::Betrag, -1234.5);
  b.setText(Objektsatz::Datum, QStringLiteral("1.3.2023"));
  // A date without digits keeps its blanks, whereas the text fields lose theirs at both ends.
  b.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
  b.setText(Objektsatz::Belegbild, QStringLiteral("beleg 7.jpg"));
  b.setText(Objektsatz::Sonstiges, QStringLiteral(" Tank voll"));
  b.setText(Objektsatz::Hersteller, QStringLiteral("Brenner AG"));
  b.setText(Objektsatz::Kundendienst, QStringLiteral("Notdienst"));
  b.setText(Objektsatz::Bemerkung, QStringLiteral("Lieferung am Morgen"));
  // Entry slot - 1 belongs to slot. The amount fills twelve characters including the currency, and
  // the date 1.3.2023 is padded in front to ten. Slots 13 and 14 give empty cells.
  const char* zellen[] = {
      "EG",          "Heizung",   "Heizöl",     "Öl-Müller", " -1.234,50 €",        "  1.3.2023", "  .  .    ",
      "beleg 7.jpg", "Tank voll", "Brenner AG", "Notdienst", "Lieferung am Morgen", "",           ""};
  for (int slot = 1; slot <= 14; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Auswahlzelle(b.data(), slot, QStringLiteral("€")), QString::fromUtf8(zellen[slot - 1]));
  }
  // "%12.2m" pads a short amount in front, the currency within the width.
  b.setNumber(Objektsatz::Betrag, 5);
  // Four blanks, "5,00", a blank and "EUR" make up the twelve characters.
  EXPECT_EQ(Auswahlzelle(b.data(), 5, QStringLiteral("EUR")), QStringLiteral("    5,00 EUR"));
}

// The rows and the total are the evaluation's, each row's cells in the
// order of the layout.
TEST_F(SelfConfiguredReportTest, RowsAndTotalAreTheEvaluations) {
  const std::vector<Auswahlspalte> spalten =
      Auswahlspalten(layout({QStringLiteral("Betrag"), QStringLiteral("Wohnung"), QStringLiteral("Gezahlt an"),
                             QStringLiteral("Gekauft am"), QStringLiteral("Hersteller")}));
  // 0 takes the active flat alone, 1 takes every flat.
  for (const qint32 bereich : {0, 1}) {
    SCOPED_TRACE(bereich);
    Auswertungswahl w;
    w.Wohnungsbereich = bereich;
    w.Berechnungsart = 4;
    w.Berechnungsjahr = 2023;
    w.Kriterium = QStringLiteral("Heizung");
    w.Kriterienfeld = -1;  // no field chosen: the Rubrik
    // Set before the criteria are built; with range 0 the expected row is the one of this flat.
    AktiveWohnung = QStringLiteral("EG");
    const Auswertungskriterien k = Auswertungskriterien_von(w);
    std::vector<QStringList> zeilen;
    double summe = 0;
    const Auswertungsergebnis e = Auswahlbericht_lesen(QStringLiteral("Haus"), k, spalten, QStringLiteral("€"),
                                                       [&](const QStringList& z, double betrag) {
                                                         zeilen.push_back(z);
                                                         summe += betrag;
                                                       });
    const Auswertungsergebnis auswertung = Auswertung_berechnen(QStringLiteral("Haus"), k);
    ASSERT_EQ(int(zeilen.size()), auswertung.anzahl());
    EXPECT_EQ(e.Saldo, auswertung.Saldo);
    // Compared without tolerance: the amounts handed to the callback must add up to exactly the
    // balance of the evaluation.
    EXPECT_EQ(summe, auswertung.Saldo);
    // EG: booking 8 only; every flat: 8 and the flat typed "eg" (10).
    ASSERT_EQ(zeilen.size(), bereich == 0 ? 1u : 2u);
    // A row has ten cells even though the layout names five columns; the rest are empty strings.
    EXPECT_EQ(zeilen[0], (QStringList{QStringLiteral("   -310,00 €"), QStringLiteral("EG"), QStringLiteral("Öl-Müller"),
                                      QStringLiteral("01.03.2023"), QStringLiteral("Brenner AG"), QString(), QString(),
                                      QString(), QString(), QString()}));
  }
}

TEST_F(SelfConfiguredReportTest, TitleByUnitTermAndPeriod) {
  // Kinds 1 and 2 name month and year, 3 and 4 the year, 5 and 6 the date range; the even ones add
  // the Rubrik, which kind 6 puts before the dates. Kinds 7 and 8, an unknown unit and a unit in
  // the wrong letter case give an empty title.
  const struct {
    bool alle;
    const char* einheit;
    qint32 art;
    const char* titel;
  } faelle[] = {
      {false, "Wohnung", 1, "Wohnung berechnen für Monat März und Jahr 2023"},
      {true, "Wohnung", 2, "Alle Wohnungen berechnen für Monat März und Jahr 2023 Rubrik Heizung"},
      {false, "Konto", 3, "Konto berechnen für Jahr 2023"},
      {true, "Konto", 4, "Alle Konten berechnen für Jahr 2023 Rubrik Heizung"},
      {false, "Kostenstelle", 5, "Kostenstelle berechnen vom 01.03.2023 bis 31.03.2023"},
      {true, "Kostenstelle", 6, "Alle Kostenstellen berechnen von Rubrik Heizung vom 01.03.2023 bis 31.03.2023"},
      {true, "Wohnung", 7, ""},
      {false, "Wohnung", 8, ""},
      {false, "Raum", 3, ""},
      {true, "wohnung", 3, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.titel);
    // Every call passes all the values, so a kind must leave out what it does not use: kind 3
    // receives März but shows the year alone.
    EXPECT_EQ(
        Auswahlbericht_Titel(f.alle, QString::fromUtf8(f.einheit), f.art, QStringLiteral("März"), 2023,
                             QStringLiteral("Heizung"), QStringLiteral("01.03.2023"), QStringLiteral("31.03.2023")),
        QString::fromUtf8(f.titel));
  }
}

// The booking file as a pipe, a folder or a link to nowhere: no rows, at once,
// and nothing in the folder changes.
TEST_F(SelfConfiguredReportTest, ReaderPassesByWhatIsNoPlainFile) {
  const std::vector<Auswahlspalte> spalten = Auswahlspalten(layout({QStringLiteral("Betrag")}));
  Auswertungskriterien k;
  k.Bereich = Auswertungsbereich::Alle_Wohnungen;
  k.Berechnungsart = 3;
  k.Berechnungsjahr = 2023;
  const QString pfad = path(QStringLiteral("Haus.kvd"));
  for (const int art : {0, 1, 2}) {
    SCOPED_TRACE(art);
    // Clears what SetUp or the previous round left under this name. QFile::remove takes a file,
    // pipe or link but not a folder, which the next line deletes; otherwise creating the next
    // object would fail.
    QFile::remove(pfad);
    QDir(pfad).removeRecursively();
    if (art == 0) {
      // Opening a pipe for reading normally waits for a writer, so a reader that opened it
      // unchecked would hang here.
      ASSERT_TRUE(Pipe_anlegen(pfad));
    }
    if (art == 1) {
      ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("Haus.kvd")));
    }
    if (art == 2) {
      ASSERT_TRUE(QFile::link(path(QStringLiteral("nirgends")), pfad));
    }
    // Listed after the object is created, so that it is part of the comparison. QDir::System is
    // needed because pipes and links without a target are otherwise left out.
    const QStringList vorher = QDir(Datenordner).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    int zeilen = 0;
    const Auswertungsergebnis e = Auswahlbericht_lesen(QStringLiteral("Haus"), k, spalten, QStringLiteral("€"),
                                                       [&](const QStringList&, double) { ++zeilen; });
    EXPECT_EQ(zeilen, 0);
    EXPECT_TRUE(e.leer());
    EXPECT_EQ(QDir(Datenordner).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), vorher);
  }
  // Checked once after the loop, so it covers all three rounds.
  EXPECT_TRUE(writeErrors_.isEmpty());
}

}  // namespace
