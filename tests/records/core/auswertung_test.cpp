/*
 * Checks the evaluation of booking files: which bookings are listed for a scope, period and
 * criterion, their running totals, the text of the grid cells and the notice about bookings left
 * out. The fixture writes the bookings of kHaus to a data folder before each test. For the table
 * of cases the expected rows are derived twice, by hand in kFaelle and by the plain rules
 * im_umfang, zaehlt and uebergangen, and the two must agree before Auswertung_berechnen is
 * measured against them. Further tests cover long texts, invalid dates, missing or incomplete
 * files, and the global result that Auswertung_ausfuehren leaves behind.
 */
#include "records/core/auswertung.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <functional>
#include <vector>

#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "tests/support/auswertung_haus.h"
#include "tests/support/data_folder.h"

namespace {

using namespace auswertung_haus;

class EvaluationTest : public DataFolderTest {
 protected:
  // Runs before each test, so a test may overwrite Haus.kvd without affecting the others.
  void SetUp() override {
    DataFolderTest::SetUp();
    writeFile(QStringLiteral("Haus.kvd"), datei(kHaus));
    writeFile(QStringLiteral("Haus_EG.Bew"), QByteArray(840, '\0'));
    writeFile(QStringLiteral("Haus_OG.Bew"), QByteArray(840, '\0'));
  }
};

using B = Auswertungsbereich;

struct Fall {
  const char* name;
  B bereich;
  const char16_t* wohnung;
  // Odd modes ignore the criterion, and the even mode after each one applies it: 1 and 2 take a
  // month of a year, 3 and 4 a year, 5 and 6 a date range, 7 and 8 one month within a date range.
  // Other values list nothing unless the scope is the whole house.
  qint32 art;
  qint32 monat;
  qint32 jahr;
  QDate von, bis;
  // Selects the text the criterion is compared with. In the table 0 is Rubrik, 1 Bezeichnung, 2
  // the payee and 3 Hersteller; the rows with -1 and 7 expect Rubrik as well.
  qint32 feld;
  const char16_t* kriterium;
  std::vector<qint32> zeilen;  // the record numbers expected, worked out by hand
  // Bookings that fit scope and criterion but have no valid date. The row for "Garten" in March
  // 2023 expects no records and 1 here: an undated booking has no month to test, so the chosen
  // period cannot rule it out.
  qint64 uebergangen;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of the case in its
// messages instead of the bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Within the scope and the criterion of a period evaluation, whatever its
// date: the rules of the evaluation written out plainly over the fixture.
bool im_umfang(const Fall& f, const Buchung& b) {
  // Both callers deal with B::Gesamt themselves, so a mode outside 1 to 8 can exclude the booking
  // here without emptying the whole-house list.
  if (f.art < 1 || f.art > 8) return false;
  // The comparison is exact: "eg" and "EG" are different flats.
  if (f.bereich == B::Wohnung && QString::fromUtf16(b.wohnung) != QString::fromUtf16(f.wohnung)) return false;
  // An odd mode is settled by the first half, so a criterion that happens to be filled in has no
  // effect: mode 3 with "Heizung" still lists records 13 and 15 of flat OG for 2024.
  return f.art % 2 != 0 || b.feld(f.feld) == QString::fromUtf16(f.kriterium);
}
// Listed: the whole house lists everything; a period needs the booking's
// own day, month and year.
bool zaehlt(const Fall& f, const Buchung& b) {
  if (f.bereich == B::Gesamt) return true;
  if (!im_umfang(f, b) || !b.datiert()) return false;
  if (f.art <= 4 && b.jahr != f.jahr) return false;
  // Modes 1, 2, 7 and 8 look at the month. With mode 8, month 3 and a range from 2022 to 2024,
  // March bookings of different years pass, and the criterion "Miete März" leaves records 4 and
  // 11.
  if ((f.art <= 2 || f.art >= 7) && b.monat != f.monat) return false;
  // Modes 1 to 4 are settled by the checks above; for 5 to 8 the range decides, with both bounds
  // included.
  return f.art <= 4 || (b.datum() >= f.von && b.datum() <= f.bis);
}
// An undated booking that would count but for its date.
bool uebergangen(const Fall& f, const Buchung& b) { return f.bereich != B::Gesamt && im_umfang(f, b) && !b.datiert(); }

// Takes day, month and year in the order the table writes them; QDate wants them the other way
// round.
const QDate d(int t, int m, int j) { return QDate(j, m, t); }
// Has to be defined ahead of kFaelle, which copies it during dynamic initialisation: objects of
// one source file are initialised in the order of their definitions. Record numbers start at 1.
const std::vector<qint32> kAlle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// clang-format off
const Fall kFaelle[] = {
  // name                                        scope            flat   art mon year  from            to           field criterion        rows             undated
  {"flat_year",                                  B::Wohnung,        u"EG", 3, 0, 2023, {}, {}, 0, u"",                                  {6, 8, 12},       0},
  {"flat_year_rubrik_exact_case_and_blank",      B::Wohnung,        u"EG", 4, 0, 2023, {}, {}, 0, u"Heizung",                           {8},              0},
  {"flat_in_lower_case_is_another_flat",         B::Wohnung,        u"eg", 3, 0, 2023, {}, {}, 0, u"",                                  {10},             0},
  {"all_year_rubrik",                            B::Alle_Wohnungen, u"",   4, 0, 2023, {}, {}, 0, u"Heizung",                           {8, 10},          0},
  {"all_year_rubrik_lower_case",                 B::Alle_Wohnungen, u"",   4, 0, 2022, {}, {}, 0, u"heizung",                           {3},              0},
  {"all_month_of_year_undated_left_out",         B::Alle_Wohnungen, u"",   1, 3, 2023, {}, {}, 0, u"",                                  {8, 10, 11},      1},
  {"all_month_rubrik_of_the_undated_only",       B::Alle_Wohnungen, u"",   2, 3, 2023, {}, {}, 0, u"Garten",                            {},               1},
  {"flat_month_rubrik",                          B::Wohnung,        u"EG", 2, 1, 2024, {}, {}, 0, u"Miete",                             {14},             0},
  {"all_range_bounds_included",                  B::Alle_Wohnungen, u"",   5, 0, 0, d(1, 1, 2022), d(31, 12, 2022), 0, u"",             {1, 2, 3, 4, 5},  1},
  {"flat_range_of_the_other_flat",               B::Wohnung,        u"OG", 5, 0, 0, d(16, 1, 2022), d(1, 1, 2024), 0, u"",              {4, 7, 11, 13},   1},
  {"all_range_hersteller",                       B::Alle_Wohnungen, u"",   6, 0, 0, d(31, 3, 2022), d(1, 3, 2024), 3, u"Brenner AG",    {8, 10, 15},      0},
  {"all_range_payee",                            B::Alle_Wohnungen, u"",   6, 0, 0, d(1, 1, 2022), d(31, 12, 2024), 2, u"Öl-Müller",    {2, 7, 8, 15},    0},
  {"all_month_within_range",                     B::Alle_Wohnungen, u"",   7, 1, 0, d(1, 1, 2022), d(31, 12, 2023), 0, u"",             {1, 2, 6},        1},
  {"all_month_within_range_bezeichnung",         B::Alle_Wohnungen, u"",   8, 3, 0, d(1, 1, 2022), d(31, 12, 2024), 1, u"Miete März",   {4, 11},          0},
  {"flat_no_field_chosen_means_rubrik",          B::Wohnung,        u"OG", 4, 0, 2023, {}, {}, -1, u"HEIZUNG",                          {7},              0},
  {"all_typed_field_means_rubrik",               B::Alle_Wohnungen, u"",   4, 0, 2024, {}, {}, 7, u"Heizung",                           {15},             0},
  {"criterion_ignored_without_criterion_mode",   B::Wohnung,        u"OG", 3, 0, 2024, {}, {}, 0, u"Heizung",                           {13, 15},         1},
  {"criterion_no_booking_can_hold",              B::Alle_Wohnungen, u"",   4, 0, 2023, {}, {}, 0, u"Heizung ✓",                         {},               0},
  {"year_without_bookings",                      B::Wohnung,        u"EG", 3, 0, 2025, {}, {}, 0, u"",                                  {},               0},
  {"flat_without_bookings",                      B::Wohnung,        u"DG", 3, 0, 2023, {}, {}, 0, u"",                                  {},               0},
  {"no_period_mode",                             B::Alle_Wohnungen, u"",   0, 3, 2023, {}, {}, 0, u"",                                  {},               0},
  {"unknown_period_mode",                        B::Wohnung,        u"EG", 9, 3, 2023, {}, {}, 0, u"",                                  {},               0},
  {"whole_house_lists_every_booking",            B::Gesamt,         u"",   0, 0, 0,    {}, {}, 0, u"",                                  kAlle,            0},
  {"whole_house_ignores_period_and_criterion",   B::Gesamt,         u"EG", 4, 0, 2023, {}, {}, 0, u"Heizung",                           kAlle,            0},
};
// clang-format on

class EvaluationCases : public EvaluationTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(EvaluationCases, RowsAndTotalsAsTheFixtureGivesThem) {
  const Fall& f = GetParam();
  Auswertungskriterien k;
  k.Bereich = f.bereich;
  k.Wohnung = QString::fromUtf16(f.wohnung);
  k.Berechnungsart = f.art;
  k.Auswahlmonat = f.monat;
  k.Berechnungsjahr = f.jahr;
  k.Datum_von = f.von;
  k.Datum_bis = f.bis;
  k.Kriterienfeld = f.feld;
  k.Kriterium = QString::fromUtf16(f.kriterium);

  // Worked out from the fixture alone.
  std::vector<qint32> erwartet;
  // Running totals, one per listed booking. They are added up in file order because they are
  // compared exactly below, and another order of additions could round differently.
  std::vector<double> summen;
  double summe = 0, einnahmen = 0, ausgaben = 0;
  qint64 ohne_datum = 0;
  for (size_t i = 0; i < kHaus.size(); ++i) {
    const Buchung& b = kHaus[i];
    // Counted ahead of the continue, because a booking left out for its date is not listed and
    // would be skipped there.
    ohne_datum += uebergangen(f, b);
    if (!zaehlt(f, b)) continue;
    erwartet.push_back(qint32(i + 1));
    summe += b.betrag;
    summen.push_back(summe);
    (b.betrag > 0 ? einnahmen : ausgaben) += b.betrag;
  }
  // The table and the rules agree, so neither is wrong alone.
  ASSERT_EQ(erwartet, f.zeilen);
  ASSERT_EQ(ohne_datum, f.uebergangen);

  const Auswertungsergebnis e = Auswertung_berechnen(QStringLiteral("Haus"), k);
  EXPECT_TRUE(e.vorhanden);
  EXPECT_FALSE(e.unlesbar);
  // Counts the records of the file, not the rows listed, so it is the same for each case.
  EXPECT_EQ(e.saetze, qint64(kHaus.size()));
  EXPECT_EQ(e.uebergangen, f.uebergangen);
  ASSERT_EQ(e.anzahl(), int(erwartet.size()));
  for (int i = 0; i < e.anzahl(); ++i) {
    SCOPED_TRACE(i);
    // Goes from the record number back to the index: record 8 is kHaus[7].
    const Buchung& b = kHaus[size_t(erwartet[size_t(i)] - 1)];
    EXPECT_EQ(e.satznummer(i), erwartet[size_t(i)]);
    EXPECT_EQ(e.text(i, kSpalteWohnung), QString::fromUtf16(b.wohnung));
    EXPECT_EQ(e.text(i, kSpalteRubrik), QString::fromUtf16(b.rubrik));
    EXPECT_EQ(e.text(i, kSpalteBezeichnung), QString::fromUtf16(b.bezeichnung));
    EXPECT_EQ(e.text(i, kSpalteDatum), b.datumstext());
    EXPECT_EQ(e.betrag(i), b.betrag);
    EXPECT_EQ(e.gesamt(i), summen[size_t(i)]);
  }
  EXPECT_EQ(e.Einnahmen, einnahmen);
  EXPECT_EQ(e.Ausgaben, ausgaben);
  EXPECT_EQ(e.Saldo, summe);
  // The notice has to be empty exactly when nothing was left out.
  EXPECT_EQ(Auswertungsluecken_Text(e).isEmpty(), f.uebergangen == 0);
}

// The names of the rows become part of the test names, so they must be unique and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EvaluationCases, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EvaluationTest, CellsAsTheGridShowsThem) {
  Menuetexte_anlegen();
  Auswertungskriterien k;
  k.Bereich = B::Alle_Wohnungen;
  k.Berechnungsart = 4;
  k.Berechnungsjahr = 2023;
  k.Kriterium = QStringLiteral("Heizung");
  // The same choice as the table row all_year_rubrik, so the two rows are records 8 and 10.
  const Auswertungsergebnis alle = Auswertung_berechnen(QStringLiteral("Haus"), k);
  ASSERT_EQ(alle.anzahl(), 2);
  const QString euro = QStringLiteral("€");
  // The first column numbers the listed rows, not the records: record 8 shows as 1. With all flats
  // in scope the flat is aligned right, Rubrik and Bezeichnung left.
  const QStringList zeile1 = {QStringLiteral("    1"),
                              QStringLiteral("                       EG"),
                              QStringLiteral("Heizung                  "),
                              QStringLiteral("Heizöl                   "),
                              QStringLiteral("01.03.2023"),
                              QStringLiteral("     -310,00 €"),
                              QStringLiteral("     -310,00 €")};
  // The last column carries the total on: -310,00 less 60,00 gives -370,00.
  const QStringList zeile2 = {QStringLiteral("    2"),
                              QStringLiteral("                       eg"),
                              QStringLiteral("Heizung                  "),
                              QStringLiteral("Wartung                  "),
                              QStringLiteral("15.03.2023"),
                              QStringLiteral("      -60,00 €"),
                              QStringLiteral("     -370,00 €")};
  for (int s = 0; s < kAuswertungsspalten; ++s) {
    EXPECT_EQ(Auswertungszelle(alle, 0, s, euro), zeile1[s]) << s;
    EXPECT_EQ(Auswertungszelle(alle, 1, s, euro), zeile2[s]) << s;
  }

  // One flat and the whole house: the flat left-aligned in 15; income
  // keeps its sign, thousands are grouped.
  k.Bereich = B::Gesamt;
  // Mode, year and criterion are still set from above; the whole house ignores them and lists the
  // 16 records.
  const Auswertungsergebnis gesamt = Auswertung_berechnen(QStringLiteral("Haus"), k);
  ASSERT_EQ(gesamt.anzahl(), 16);
  EXPECT_EQ(Auswertungszelle(gesamt, 0, kSpalteWohnung, euro), QStringLiteral("EG             "));
  EXPECT_EQ(Auswertungszelle(gesamt, 0, kSpalteBetrag, euro), QStringLiteral("      500,00 €"));
  // Amounts fill twelve characters ahead of the currency: "-1.234,56" has nine and gets three
  // blanks.
  EXPECT_EQ(Auswertungszelle(gesamt, 1, kSpalteBetrag, euro), QStringLiteral("   -1.234,56 €"));
  // The total after two rows: 500,00 less 1.234,56.
  EXPECT_EQ(Auswertungszelle(gesamt, 1, kSpalteGesamt, euro), QStringLiteral("     -734,56 €"));
  // Row 8 is record 9, an undated booking: the points of the date stay and blanks take the place
  // of the digits.
  EXPECT_EQ(Auswertungszelle(gesamt, 8, kSpalteDatum, euro), QStringLiteral("  .  .    "));

  // The headings of the date and amount columns come from Beschriftungen, where their order is
  // reversed: slot 6 is the date, slot 5 the amount.
  const QStringList titel = {QStringLiteral("Nr"),          QStringLiteral("Wohnung"), QStringLiteral("Rubrik"),
                             QStringLiteral("Bezeichnung"), Beschriftungen.slot(6),    Beschriftungen.slot(5),
                             QStringLiteral("Gesamt")};
  for (int s = 0; s < kAuswertungsspalten; ++s) EXPECT_EQ(Auswertungsspaltentitel(s), titel[s]) << s;
}

TEST_F(EvaluationTest, TextsPaddedNeverCut) {
  // The flat has 25 characters where the whole-house scope pads to 15, so it must come through
  // whole. The amount rounds to 1.234.567,89, which is exactly the twelve characters shorter
  // amounts are padded to.
  std::vector<Buchung> lang = {{u"Dachgeschoss links hinten", u"Instandhaltung der Heizungsanlage",
                                u"Bezeichnung mit vierzig Zeichen genau ab", u"", u"", 2, 5, 2023, 1234567.891}};
  writeFile(QStringLiteral("Lang.kvd"), datei(lang));
  Auswertungskriterien k;
  k.Bereich = B::Gesamt;
  const Auswertungsergebnis e = Auswertung_berechnen(QStringLiteral("Lang"), k);
  ASSERT_EQ(e.anzahl(), 1);
  EXPECT_EQ(Auswertungszelle(e, 0, kSpalteWohnung, QStringLiteral("EUR")), QStringLiteral("Dachgeschoss links hinten"));
  EXPECT_EQ(Auswertungszelle(e, 0, kSpalteRubrik, QStringLiteral("EUR")),
            QStringLiteral("Instandhaltung der Heizungsanlage"));
  EXPECT_EQ(Auswertungszelle(e, 0, kSpalteBetrag, QStringLiteral("EUR")), QStringLiteral("1.234.567,89 EUR"));
}

// A booking whose date does not convert never takes the date of the booking
// before it: not in the same file, not from an earlier evaluation.
TEST_F(EvaluationTest, UndatedBookingsBelongToNoPeriod) {
  // The undated booking follows one from the last day of 2022, so a date carried over would bring
  // it into both the year and the range tested below.
  const std::vector<Buchung> haus = {
      {u"EG", u"Heizung", u"A", u"", u"", 31, 12, 2022, -10.0},
      {u"EG", u"Heizung", u"B", u"", u"", 0, 0, 0, -20.0},
  };
  QByteArray bytes = datei(haus);
  // A date text that looks like one but is none.
  Objektsatz falsch;
  // Starts as a copy of the dated booking, so that only its date text sets it apart.
  falsch.assign(satz(haus[0]));
  falsch.setText(Objektsatz::Datum, QStringLiteral("31.02.2023"));
  // The file now has three records, one with a valid date and two without, which gives the one row
  // and the 2 left out below.
  bytes += falsch.bytes();
  writeFile(QStringLiteral("Haus.kvd"), bytes);

  Auswertungskriterien jahr;
  jahr.Bereich = B::Wohnung;
  jahr.Wohnung = QStringLiteral("EG");
  jahr.Berechnungsart = 3;
  jahr.Berechnungsjahr = 2022;
  Auswertungskriterien zeitraum = jahr;
  zeitraum.Berechnungsart = 5;
  // The range opens on the date of the valid booking, which is still listed because the bounds are
  // included.
  zeitraum.Datum_von = QDate(2022, 12, 31);
  zeitraum.Datum_bis = QDate(2023, 12, 31);
  for (const Auswertungskriterien& k : {jahr, zeitraum}) {
    // Twice: the second run must not start from the first run's last date.
    for (int lauf = 0; lauf < 2; ++lauf) {
      const Auswertungsergebnis e = Auswertung_berechnen(QStringLiteral("Haus"), k);
      ASSERT_EQ(e.anzahl(), 1);
      EXPECT_EQ(e.satznummer(0), 1);
      EXPECT_EQ(e.Saldo, -10.0);
      EXPECT_EQ(e.uebergangen, 2);
      EXPECT_EQ(Auswertungsluecken_Text(e),
                QStringLiteral("Die gefundenen Daten sind nicht vollständig.\n"
                               "2 Buchungen wurden übergangen, weil ihr Datum kein gültiges Datum ist."));
    }
  }
  // Out of the flat's scope, an undated booking is nothing to mention.
  jahr.Wohnung = QStringLiteral("OG");
  EXPECT_EQ(Auswertung_berechnen(QStringLiteral("Haus"), jahr).uebergangen, 0);
}

TEST_F(EvaluationTest, FilesThatGiveNoRows) {
  Auswertungskriterien k;
  k.Bereich = B::Gesamt;
  struct Fall {
    const char* name;
    // Called just before the evaluation of its row. The rows share one data folder, so each one
    // that writes uses a name of its own.
    std::function<void()> vorbereiten;
    QString objekt;
    bool vorhanden, unlesbar;
    int zeilen;
  };
  // An empty file is present and readable but has no rows; a folder bearing the name of the file
  // is present and unreadable; a name with a path in it counts as missing.
  const std::vector<Fall> faelle = {
      {"missing", [] {}, QStringLiteral("Fehlt"), false, false, 0},
      {"name_that_names_no_file", [] {}, QStringLiteral("../Haus"), false, false, 0},
      {"empty", [&] { writeFile(QStringLiteral("Leer.kvd"), {}); }, QStringLiteral("Leer"), true, false, 0},
      {"folder_in_place", [] { QDir(Datenordner).mkdir(QStringLiteral("Ordner.kvd")); }, QStringLiteral("Ordner"), true,
       true, 0},
      {"part_record_behind_the_last",
       [&] {
         // The 1999 further bytes do not make up a full record and are ignored: two rows remain,
         // and the file still counts as readable.
         writeFile(QStringLiteral("Kurz.kvd"), datei({kHaus[0], kHaus[1]}) + QByteArray(1999, 'x'));
       },
       QStringLiteral("Kurz"), true, false, 2},
      {"other_letter_case", [&] { writeFile(QStringLiteral("KLEIN.KVD"), datei({kHaus[0]})); }, QStringLiteral("klein"),
       true, false, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.vorbereiten();
    const Auswertungsergebnis e = Auswertung_berechnen(f.objekt, k);
    EXPECT_EQ(e.vorhanden, f.vorhanden);
    EXPECT_EQ(e.unlesbar, f.unlesbar);
    EXPECT_EQ(e.anzahl(), f.zeilen);
    // The notice names the file that could not be read, and only the folder row has one.
    EXPECT_EQ(Auswertungsluecken_Text(e).contains(QStringLiteral("Ordner.kvd")), f.unlesbar);
  }
}

TEST_F(EvaluationTest, TheLastEvaluationIsKeptUntilReset) {
  // Auswertung_ausfuehren is given no object name: it evaluates the active object and stores the
  // result in the global Auswertung.
  AktivesObjekt = QStringLiteral("Haus");
  Auswertungskriterien k;
  k.Bereich = B::Wohnung;
  k.Wohnung = QStringLiteral("OG");
  k.Berechnungsart = 3;
  k.Berechnungsjahr = 2024;
  ASSERT_TRUE(Auswertung_ausfuehren(k));
  EXPECT_EQ(Auswertung.anzahl(), 2);
  EXPECT_EQ(Auswertung.objekt, QStringLiteral("Haus"));
  k.Berechnungsjahr = 2030;
  // Finding no row is reported as false, and the empty result replaces the earlier one, so the two
  // rows of 2024 do not remain.
  EXPECT_FALSE(Auswertung_ausfuehren(k));
  EXPECT_TRUE(Auswertung.leer());
  k.Berechnungsjahr = 2024;
  // Filled again so that the reset has something to clear.
  ASSERT_TRUE(Auswertung_ausfuehren(k));
  Datenhaltung_Zuruecksetzen();
  EXPECT_TRUE(Auswertung.leer());
  EXPECT_TRUE(Auswertung.objekt.isEmpty());
}

}  // namespace
