/*
 * Checks the scans that read a house's booking file and fill the selection lists, the span of
 * years and dates, and the booking count. The scans take their input from globals such as
 * AktivesObjekt and Jahrtext and leave their results in globals too, so a test stores bookings,
 * sets the globals, runs a scan and compares. Objektwerte_sammeln starts its results afresh,
 * whereas Suchlisten_fuellen adds to what is already there. Suchlisten_alle_Objekte builds on that
 * to gather all houses into one set of lists. The fixture resets the shared state around each
 * test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "tests/support/data_folder.h"

namespace {

QStringList texte(std::initializer_list<const char*> werte) {
  QStringList out;
  for (const char* w : werte) out << QString::fromUtf8(w);
  return out;
}

// Lists compared as one line of text, so that a failure reads as text.
std::string zeile(const QStringList& werte) { return werte.join(QStringLiteral(" | ")).toStdString(); }

// Builds a record from a date text and the listed fields; the date is stored as given, so a text
// that is no valid date can be used on purpose. Fields not listed keep what a new Objektsatz
// holds.
Objektsatz buchung(const char* datum, std::initializer_list<std::pair<TextField, const char*>> felder = {}) {
  Objektsatz s;
  s.setText(Objektsatz::Datum, QString::fromUtf8(datum));
  for (const auto& [feld, wert] : felder) s.setText(feld, QString::fromUtf8(wert));
  return s;
}

class BookingScansTest : public DataFolderTest {
 protected:
  // The lists and counters are globals and outlive a test, so they are reset before the defaults
  // are set. Jahrtext supplies the year from which the smallest year is searched downwards, which
  // is why 2024 turns up in expectations without any booking of that year.
  void SetUp() override {
    DataFolderTest::SetUp();
    Buchungsscans_Zuruecksetzen();
    Jahrtext = QStringLiteral("2024");
    AktivesObjekt = QStringLiteral("Haus");
  }
  void TearDown() override {
    Buchungsscans_Zuruecksetzen();
    DataFolderTest::TearDown();
  }
  // Puts the records back to back in the given order, which is the file order the unsorted lists
  // must show. An empty vector still creates a file, of length zero, which is not the same case as
  // having none.
  void store(const QString& objekt, const std::vector<Objektsatz>& saetze) {
    QByteArray bytes;
    for (const auto& s : saetze) bytes += s.bytes();
    writeFile(objekt + QStringLiteral(".kvd"), bytes);
  }
};

// The hand-made file holds, in every listed field, the field's letter and
// "Zaun", "Abwasser", "Müll", "zaun" in file order; the second booking's
// date does not convert. Each list must come from its own offset, in the
// order that list shows, with the repeat in other letter case left out and
// the booking behind the bad date still read.
TEST_F(BookingScansTest, EachListTakesItsFieldInTheOrderItShows) {
  writeFile(QStringLiteral("Haus.kvd"), fixture(QStringLiteral("scan_fields.kvd")));
  // Each of the three scans fills its own group of lists, so all must run before the table below
  // is checked.
  Objektwerte_sammeln();
  Suchlisten_fuellen();
  Auswahllisten_fuellen();

  // Sortiert expects alphabetical order, Dateifolge the order of first appearance, and Leer a list
  // without entries.
  enum Folge { Sortiert, Dateifolge, Leer };
  const struct {
    const char* name;
    const Auswahlliste& liste;
    const char* buchstabe;
    Folge folge;
  } faelle[] = {
      {"TForm1.ListBox1", TForm1_ListBox1, "W", Dateifolge},
      {"TForm9.ListBox1", TForm9_Listen.ListBox1, "W", Sortiert},
      {"TForm9.ListBox2", TForm9_Listen.ListBox2, "R", Sortiert},
      {"TForm9.ListBox3", TForm9_Listen.ListBox3, "B", Sortiert},
      {"TForm9.ListBox4", TForm9_Listen.ListBox4, "Z", Sortiert},
      {"TForm9.ListBox5", TForm9_Listen.ListBox5, "L", Dateifolge},
      {"TForm9.ListBox6", TForm9_Listen.ListBox6, "S", Dateifolge},
      {"TForm9.ListBox7", TForm9_Listen.ListBox7, "H", Dateifolge},
      {"TForm9.ListBox8", TForm9_Listen.ListBox8, "K", Dateifolge},
      {"TForm5.ListBox1", TForm5_ListBox1, "R", Sortiert},
      {"TForm2.ListBox1", TForm2_Listen.ListBox1, "", Leer},
      {"TForm2.ListBox2", TForm2_Listen.ListBox2, "R", Sortiert},
      {"TForm2.ListBox3", TForm2_Listen.ListBox3, "B", Sortiert},
      {"TForm2.ListBox4", TForm2_Listen.ListBox4, "Z", Sortiert},
      {"TForm2.ListBox5", TForm2_Listen.ListBox5, "S", Sortiert},
      {"TForm2.ListBox6", TForm2_Listen.ListBox6, "H", Sortiert},
      {"TForm2.ListBox7", TForm2_Listen.ListBox7, "K", Sortiert},
      {"TForm2.ListBox8", TForm2_Listen.ListBox8, "H", Sortiert},
      {"TForm2.ListBox9", TForm2_Listen.ListBox9, "K", Sortiert},
      {"TForm13.ListBox1", TForm13_Listen.ListBox1, "", Leer},
      {"TForm13.ListBox2", TForm13_Listen.ListBox2, "R", Sortiert},
      {"TForm13.ListBox3", TForm13_Listen.ListBox3, "B", Sortiert},
      {"TForm13.ListBox4", TForm13_Listen.ListBox4, "Z", Sortiert},
      {"TForm13.ListBox5", TForm13_Listen.ListBox5, "S", Sortiert},
      {"TForm13.ListBox6", TForm13_Listen.ListBox6, "H", Sortiert},
      {"TForm13.ListBox7", TForm13_Listen.ListBox7, "K", Sortiert},
      {"TForm13.ListBox8", TForm13_Listen.ListBox8, "H", Sortiert},
      {"TForm13.ListBox9", TForm13_Listen.ListBox9, "K", Sortiert},
      {"TBtnRightDlg2.ListBox1", TBtnRightDlg2_ListBox1, "R", Sortiert},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // For the letter W the sorted expectation is "W Abwasser", "W Müll", "W Zaun", and in file
    // order "W Zaun", "W Abwasser", "W Müll". A list that read another field would show that
    // field's letter. For Leer the expectation stays empty.
    const QString b = QString::fromLatin1(f.buchstabe) + QLatin1Char(' ');
    QStringList erwartet;
    if (f.folge == Sortiert) erwartet = {b + "Abwasser", b + QStringLiteral("Müll"), b + "Zaun"};
    if (f.folge == Dateifolge) erwartet = {b + "Zaun", b + "Abwasser", b + QStringLiteral("Müll")};
    EXPECT_EQ(zeile(f.liste.werte()), zeile(erwartet));
  }
  // The read buffer holds the last record read.
  EXPECT_EQ(Objektpuffer.text(Objektsatz::Rubrik), QStringLiteral("R zaun"));
}

TEST_F(BookingScansTest, ListsTakeEachValueOnceInItsFirstSpelling) {
  const struct {
    const char* name;
    std::vector<const char*> werte;  // Sonstiges, in file order
    QStringList dateifolge, sortiert;
  } faelle[] = {
      {"case-only duplicates", {"Heizung", "heizung", "HEIZUNG", "Heizung"}, texte({"Heizung"}), texte({"Heizung"})},
      {"one blank is no value, two blanks are", {" ", "", "  ", " "}, texte({"  "}), texte({"  "})},
      {"umlauts fold with their case",
       {"Ärger", "ärger", "ÄRGER", "Arger"},
       texte({"Ärger", "Arger"}),
       texte({"Arger", "Ärger"})},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The search lists keep their entries from one scan to the next, so without this the values of
    // the previous case would still be there.
    Buchungsscans_Zuruecksetzen();
    std::vector<Objektsatz> saetze;
    for (const char* w : f.werte) saetze.push_back(buchung("01.01.2020", {{Objektsatz::Sonstiges, w}}));
    store(QStringLiteral("Haus"), saetze);
    Suchlisten_fuellen();
    Auswahllisten_fuellen();
    // Both lists take the field Sonstiges, one in file order and the other sorted, so one stored
    // file checks both orders.
    EXPECT_EQ(zeile(TForm9_Listen.ListBox6.werte()), zeile(f.dateifolge));
    EXPECT_EQ(zeile(TForm2_Listen.ListBox5.werte()), zeile(f.sortiert));
  }
}

// Objektwerte_sammeln from stale values: which of them it sets, and to what.
TEST_F(BookingScansTest, SpanOfTheActiveHouse) {
  const struct {
    const char* name;
    std::optional<std::vector<const char*>> daten;  // none: no booking file
    qint32 objektsaetze;
    const char *jahr_min, *jahr_max, *erstes, *letztes;
  } faelle[] = {
      {"in date order", {{"03.01.2020", "15.06.2021", "31.12.2022"}}, 3, "2020", "2022", "03.01.2020", "31.12.2022"},
      {"out of order; of equal days the first text stays, though written with one digit",
       {{"05.05.2021", "1.2.2020", "01.02.2020", "05.05.2021"}},
       4,
       "2020",
       "2021",
       "1.2.2020",
       "05.05.2021"},
      {"every booking after 2036", {{"01.06.2041", "01.01.2040"}}, 2, "2024", "2041", "01.01.2040", "01.06.2041"},
      {"first date does not convert",
       {{"31.02.2020", "05.05.2021", "06.06.2022"}},
       3,
       "2021",
       "2022",
       "05.05.2021",
       "06.06.2022"},
      {"blank date in the middle",
       {{"01.01.2020", "  .  .    ", "02.02.2021"}},
       3,
       "2020",
       "2021",
       "01.01.2020",
       "02.02.2021"},
      {"no date converts", {{"", "31.02.2020"}}, 2, "2024", "1955", "alt", "alt"},
      {"empty booking file", std::vector<const char*>{}, 0, "2024", "1955", "alt", "alt"},
      {"no booking file", std::nullopt, 0, "2024", "1955", "alt", "alt"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The cases share one folder, so the previous case's file has to go before the case that
    // expects none.
    QFile::remove(path(QStringLiteral("Haus.kvd")));
    if (f.daten) {
      std::vector<Objektsatz> saetze;
      for (const char* d : *f.daten) saetze.push_back(buchung(d));
      store(QStringLiteral("Haus"), saetze);
    }
    // Stale values tell a reset from a value left alone: count and years must be replaced in each
    // case, while the two date texts keep "alt" when no date converts.
    Objektsaetze = 99;
    Jahr_min = Jahr_max = QStringLiteral("x");
    Datum_erstes = Datum_letztes = QStringLiteral("alt");
    Objektwerte_sammeln();
    EXPECT_EQ(Objektsaetze, f.objektsaetze);
    EXPECT_EQ(Jahr_min, QString::fromLatin1(f.jahr_min));
    EXPECT_EQ(Jahr_max, QString::fromLatin1(f.jahr_max));
    EXPECT_EQ(Datum_erstes, QString::fromLatin1(f.erstes));
    EXPECT_EQ(Datum_letztes, QString::fromLatin1(f.letztes));
  }
}

// The list scans bring the years and the count on from what the caller
// set; Auswahllisten_fuellen starts the smallest year afresh.
TEST_F(BookingScansTest, YearsAndCountOfTheListScans) {
  // 31.02.2031 is no calendar date, so 2031 must not become the largest year, yet the booking is
  // counted.
  store(QStringLiteral("Haus"), {buchung("10.10.2019"), buchung("11.11.2022"), buchung("31.02.2031")});
  const struct {
    const char* name;
    void (*scan)();
    const char *jahr_min, *jahr_max;
    qint32 objektsaetze;
    const char *jahr_min_danach, *jahr_max_danach;
    qint32 objektsaetze_danach;
  } faelle[] = {
      {"search from the opener's \"0000\"", Suchlisten_fuellen, "0000", "1955", 0, "0000", "2022", 3},
      {"search resets nothing", Suchlisten_fuellen, "3000", "2030", 5, "2019", "2030", 8},
      {"entry lists from a stale minimum", Auswahllisten_fuellen, "0000", "1955", 7, "2019", "2022", 7},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Jahr_min = QString::fromLatin1(f.jahr_min);
    Jahr_max = QString::fromLatin1(f.jahr_max);
    Objektsaetze = f.objektsaetze;
    f.scan();
    EXPECT_EQ(Jahr_min, QString::fromLatin1(f.jahr_min_danach));
    EXPECT_EQ(Jahr_max, QString::fromLatin1(f.jahr_max_danach));
    EXPECT_EQ(Objektsaetze, f.objektsaetze_danach);
  }
}

// Without a booking file: the search lists keep what the caller left, the
// entry dialog's lists and the chooser's are emptied.
TEST_F(BookingScansTest, MissingBookingFile) {
  AktivesObjekt = QStringLiteral("Fehlt");
  const struct {
    const char* name;
    void (*scan)();
    std::vector<Auswahlliste*> listen;
    bool geleert;
  } faelle[] = {
      {"Suchlisten_fuellen",
       Suchlisten_fuellen,
       {&TForm9_Listen.ListBox1, &TForm9_Listen.ListBox8, &TForm5_ListBox1},
       false},
      {"Auswahllisten_fuellen",
       Auswahllisten_fuellen,
       {&TForm2_Listen.ListBox2, &TForm2_Listen.ListBox9, &TForm13_Listen.ListBox1, &TForm13_Listen.ListBox7,
        &TBtnRightDlg2_ListBox1},
       true},
      {"Objektwerte_sammeln", Objektwerte_sammeln, {&TForm1_ListBox1}, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The lists are seeded through pointers to the globals, so that an emptied list can be told
    // from one that was left alone.
    for (Auswahlliste* l : f.listen) l->aufnehmen(QStringLiteral("von vorher"));
    f.scan();
    for (Auswahlliste* l : f.listen) EXPECT_EQ(zeile(l->werte()), f.geleert ? "" : "von vorher");
  }
  // The count is kept as well when the search finds no file, whereas Objektwerte_sammeln sets it
  // to 0 in that case.
  Objektsaetze = 5;
  Suchlisten_fuellen();
  EXPECT_EQ(Objektsaetze, 5);
}

// Houses are read in name order; a value met again in another house, in
// other letter case, keeps the spelling of the first.
TEST_F(BookingScansTest, SearchOverAllHousesLeavesTheActiveHouse) {
  const TextField W = Objektsatz::Wohnung, R = Objektsatz::Rubrik, S = Objektsatz::Sonstiges;
  // The second house repeats EG and Wasser in lower case, so the expected lists show whether the
  // first house's spelling wins.
  store(QStringLiteral("Altbau"), {buchung("01.03.2019", {{W, "EG"}, {R, "Wasser"}, {S, "b"}}),
                                   buchung("01.04.2019", {{W, "OG"}, {R, "Strom"}, {S, "a"}})});
  store(QStringLiteral("Neubau"), {buchung("01.05.2023", {{W, "DG"}, {R, "wasser"}, {S, "c"}}),
                                   buchung("01.06.2023", {{W, "eg"}, {R, "Abwasser"}})});
  AktivesObjekt = QStringLiteral("Altbau");
  Jahr_min = QStringLiteral("0000");
  Jahr_max = QStringLiteral("1955");

  Suchlisten_alle_Objekte();

  // The scan goes through the houses by way of the active one, so the caller's house must be back
  // in place afterwards; Gemerktes_Objekt still holds its name.
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Altbau"));
  EXPECT_EQ(Gemerktes_Objekt, QStringLiteral("Altbau"));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox1.werte()), zeile(texte({"DG", "EG", "OG"})));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox2.werte()), zeile(texte({"Abwasser", "Strom", "Wasser"})));
  EXPECT_EQ(zeile(TForm5_ListBox1.werte()), zeile(texte({"Abwasser", "Strom", "Wasser"})));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox6.werte()), zeile(texte({"b", "a", "c"})));  // houses by name, then file order
  EXPECT_EQ(Objektsaetze, 4);
  EXPECT_EQ(Jahr_max, QStringLiteral("2023"));
}

// The search over all houses sorts once at the end; its lists must be the
// ones a sort after every house gave: each house scanned on its own, in
// name order, into the same lists. Values recur across houses in other
// spellings; one house has a file too short for a booking, one has none.
TEST_F(BookingScansTest, SearchOverAllHousesGivesTheListsOfHouseByHouse) {
  const TextField W = Objektsatz::Wohnung, R = Objektsatz::Rubrik, B = Objektsatz::Bezeichnung,
                  Z = Objektsatz::Zahlungspartner, L = Objektsatz::Belegbild, S = Objektsatz::Sonstiges,
                  H = Objektsatz::Hersteller, K = Objektsatz::Kundendienst;
  // Stored out of name order on purpose: Altbau is read before Cäsar, so its "eg" and "bosch" set
  // the spelling although Cäsar's "EG" and "Bosch" are written first.
  store(QStringLiteral("Cäsar"),
        {buchung("01.03.2019", {{W, "EG"}, {R, "Müll"}, {B, "Öl"}, {Z, "Straße"}, {L, "b.jpg"}, {S, "z"}}),
         buchung("01.04.2019", {{W, "1. OG"}, {R, "Wasser"}, {B, " Zins"}, {H, "Bosch"}, {K, "Kurt"}})});
  store(QStringLiteral("Altbau"),
        {buchung("01.05.2023", {{W, "eg"}, {R, "MULL"}, {B, "Ol"}, {Z, "STRASSE"}, {L, "a.jpg"}, {S, "y"}}),
         buchung("01.06.2023", {{W, "DG"}, {R, "Abwasser"}, {B, "Ärger"}, {H, "bosch"}, {K, "Anna"}}),
         buchung("xx.xx.xxxx", {{W, "10. OG"}, {R, "wasser"}, {B, "arg"}, {Z, "Ufer"}, {S, "Z"}})});
  store(QStringLiteral("Neubau"),
        {buchung("01.01.2001", {{W, "Dg"}, {R, "Übergabe"}, {B, "Zins"}, {Z, "Über"}, {L, "A.JPG"}, {K, "kurt"}})});
  // Ten bytes hold no complete booking. Kurz is still visited as a house but adds neither values
  // nor to the count.
  writeFile(QStringLiteral("Kurz.kvd"), QByteArray(10, 'x'));
  writeFile(QStringLiteral("Leer_EG.Bew"), QByteArray(100, '\0'));

  // Snapshot of everything the two runs must agree on. The lists are copied as text because the
  // globals are overwritten by the second run.
  struct Stand {
    std::vector<std::string> listen;
    qint32 saetze;
    QString jahr_min, jahr_max;
    bool operator==(const Stand&) const = default;
  };
  const auto stand = [] {
    Stand s{{}, Objektsaetze, Jahr_min, Jahr_max};
    for (const Auswahlliste* l : TForm9_Listen.alle()) s.listen.push_back(zeile(l->werte()));
    s.listen.push_back(zeile(TForm5_ListBox1.werte()));
    return s;
  };
  // Gives both runs the same start. Years and count are set by hand because the search carries
  // them on rather than resetting them.
  const auto anfangen = [] {
    Buchungsscans_Zuruecksetzen();
    Objektsaetze = 0;
    Jahr_min = QStringLiteral("2024");
    Jahr_max = QStringLiteral("1955");
  };

  anfangen();
  // The houses have to be listed in name order here, since that order decides which spelling is
  // kept and how the unsorted lists run.
  for (const char* objekt : {"Altbau", "Cäsar", "Kurz", "Neubau"}) {
    AktivesObjekt = QString::fromUtf8(objekt);
    Suchlisten_fuellen();
  }
  const Stand einzeln = stand();

  anfangen();
  // Starts with the last house active, which must influence neither the reading order nor the
  // result.
  AktivesObjekt = QStringLiteral("Neubau");
  Suchlisten_alle_Objekte();
  const Stand alle = stand();

  // Comparing list by list first names the one that differs; the comparison of the whole state
  // after it also covers count and years.
  for (size_t i = 0; i < alle.listen.size(); ++i) EXPECT_EQ(alle.listen[i], einzeln.listen[i]) << "Liste " << i;
  EXPECT_EQ(alle, einzeln);
  // Three bookings from Altbau, two from Cäsar and one from Neubau; the one dated xx.xx.xxxx is
  // included.
  EXPECT_EQ(alle.saetze, 6);
  EXPECT_EQ(alle.jahr_max, QStringLiteral("2023"));
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Neubau"));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox1.werte()), zeile(texte({"1. OG", "10. OG", "DG", "eg"})));
  // A leading blank makes " Zins" a different value from "Zins" and sorts it to the front. Umlauts
  // sort next to their base letter, so Ärger stands between arg and Ol instead of after Zins.
  EXPECT_EQ(zeile(TForm9_Listen.ListBox3.werte()), zeile(texte({" Zins", "arg", "Ärger", "Ol", "Öl", "Zins"})));
  // Straße and STRASSE remain two entries, because ignoring case does not equate ß with SS.
  EXPECT_EQ(zeile(TForm9_Listen.ListBox4.werte()), zeile(texte({"STRASSE", "Straße", "Über", "Ufer"})));
  EXPECT_EQ(zeile(TForm5_ListBox1.werte()), zeile(texte({"Abwasser", "MULL", "Müll", "Übergabe", "wasser"})));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox5.werte()), zeile(texte({"a.jpg", "b.jpg"})));  // houses by name, file order
  EXPECT_EQ(zeile(TForm9_Listen.ListBox7.werte()), zeile(texte({"bosch"})));
  EXPECT_EQ(zeile(TForm9_Listen.ListBox8.werte()), zeile(texte({"Anna", "Kurt"})));
}

// House "A_B" is not a part of house "A": each house's scan reads its own
// booking file, whatever flat files lie beside it.
TEST_F(BookingScansTest, HousesWhoseNamesStartAlike) {
  store(QStringLiteral("A"), {buchung("01.01.2020", {{Objektsatz::Wohnung, "EG"}})});
  store(QStringLiteral("A_B"),
        {buchung("01.01.2021", {{Objektsatz::Wohnung, "OG"}}), buchung("01.02.2021", {{Objektsatz::Wohnung, "DG"}})});
  writeFile(QStringLiteral("A_EG.Bew"), QByteArray(100, '\0'));
  writeFile(QStringLiteral("A_B_OG.Bew"), QByteArray(100, '\0'));

  const struct {
    const char* objekt;
    QStringList wohnungen;
    qint32 buchungen;
  } faelle[] = {
      {"A", texte({"EG"}), 1},
      {"A_B", texte({"OG", "DG"}), 2},
      {"A", texte({"EG"}), 1},  // the flats of the house scanned before are gone
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.objekt);
    AktivesObjekt = QString::fromLatin1(f.objekt);
    Objektwerte_sammeln();
    EXPECT_EQ(zeile(TForm1_ListBox1.werte()), zeile(f.wohnungen));
    EXPECT_EQ(Objektsaetze, f.buchungen);
  }

  AktivesObjekt = QStringLiteral("A");
  // The search adds to the count, so it has to start at 0 for the result to be the 1 + 2 bookings
  // of both houses.
  Objektsaetze = 0;
  Suchlisten_alle_Objekte();
  EXPECT_EQ(zeile(TForm9_Listen.ListBox1.werte()), zeile(texte({"DG", "EG", "OG"})));
  EXPECT_EQ(Objektsaetze, 3);
  EXPECT_EQ(AktivesObjekt, QStringLiteral("A"));
}

TEST_F(BookingScansTest, CountsTheHouses) {
  const struct {
    const char* name;
    std::vector<const char*> dateien;
    qint32 anzahl;
  } faelle[] = {
      {"none", {}, 0},
      {"booking files in any case, nothing else",
       {"A.kvd", "b.KVD", "Sortdatei.kvz", "A_EG.Bew", "c.kvd.bak", "Domivo.opt"},
       2},
      {"a name that cannot be a house", {" Leer.kvd"}, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Clears what the previous case created, since the count covers the whole data folder.
    for (const QString& alt : QDir(Datenordner).entryList(QDir::Files)) QFile::remove(path(alt));
    for (const char* d : f.dateien) writeFile(QString::fromLatin1(d), {});
    // A count of 0 must be written too; starting from -1 shows that it was. The files are empty
    // because only their names matter here.
    Objektdateianzahl = -1;
    Objektdateien_zaehlen();
    EXPECT_EQ(Objektdateianzahl, f.anzahl);
  }
}

}  // namespace
