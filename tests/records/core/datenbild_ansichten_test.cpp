/*
 * Checks the rows behind three data views: sums per unit, coming appointments and watched due
 * dates. Each test writes a data file from records made by the small builders, calls the
 * collecting function with a path and, where days matter, a fixed "today", and compares both the
 * raw numbers and the formatted cells. Cells are joined with "|" so that padding and alignment are
 * part of the comparison. Record numbers count places in the file from 1, including records that
 * the view leaves out.
 */
#include "records/core/datenbild_ansichten.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <vector>

#include "platform/core/dates.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/termine.h"
#include "tests/support/data_folder.h"

namespace {

// The bars make the column borders visible, so a missing or surplus blank in a padded cell fails
// the comparison.
std::string zeile(const QStringList& zellen) { return zellen.join(QStringLiteral("|")).toStdString(); }

// The due date is set to the blank mask and the watched flag is not set; faellig builds on this
// and fills in both.
Objektsatz buchung(const char* wohnung, const char* rubrik, double betrag, const char* datum = "01.03.2024") {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QString::fromUtf8(wohnung));
  s.setText(Objektsatz::Rubrik, QString::fromUtf8(rubrik));
  s.setText(Objektsatz::Bezeichnung, QStringLiteral("Beschreibung"));
  s.setText(Objektsatz::Datum, QString::fromUtf8(datum));
  s.setText(Objektsatz::Termindatum, QString::fromLatin1(dates::kEmptyMask));
  s.setNumber(Objektsatz::Betrag, betrag);
  return s;
}

Objektsatz faellig(const char* wohnung, const char* termin, qint32 ueberwacht) {
  Objektsatz s = buchung(wohnung, "Heizung", -100);
  s.setText(Objektsatz::Termindatum, QString::fromUtf8(termin));
  s.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht);
  return s;
}

TerminSatz termin(const char* name, const char* datum) {
  TerminSatz t;
  t.setText(TerminSatz::Name, QString::fromUtf8(name));
  t.setText(TerminSatz::Ort, QStringLiteral("Büro"));
  t.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Wartung"));
  t.setText(TerminSatz::Datum, QString::fromUtf8(datum));
  t.setText(TerminSatz::Uhrzeit, QStringLiteral("10:30"));
  return t;
}

// Joins records of either type into the content of a data file, with nothing between them.
template <class Satz>
QByteArray bytes_von(const std::vector<Satz>& saetze) {
  QByteArray b;
  for (const auto& s : saetze) b += s.bytes();
  return b;
}

// A fixed day keeps the expected day counts independent of the date on which the tests run.
const QDate kHeute(2024, 6, 15);

class DataScreenViewsTest : public DataFolderTest {
 protected:
  QString kvd() const { return path(QStringLiteral("Haus Sonnenweg.kvd")); }
};

// Three flats: one with income and costs in categories that repeat in other
// letter case, one with costs only, one with nothing but a booking of 0;
// a booking of a unit not listed and one in another letter case of a
// listed name count for nobody.
TEST_F(DataScreenViewsTest, UnitViewSumsEachUnitAndTheHouse) {
  // "EG links" has five bookings but two categories: "Miete" and "miete" are one, and the blank
  // and empty categories are not counted, though their amounts of -10 and -5 are. Its costs are
  // therefore -120.5 - 10 - 5 = -135.5. Letter case is ignored for categories but not for units,
  // so "og" does not add its -999 to "OG".
  writeFile(QStringLiteral("Haus Sonnenweg.kvd"), bytes_von<Objektsatz>({
                                                      buchung("EG links", "Miete", 800),
                                                      buchung("EG links", "Heizung", -120.5),
                                                      buchung("OG", "Wasser", -40),
                                                      buchung("EG links", "miete", 800),
                                                      buchung("EG links", " ", -10),
                                                      buchung("EG links", "", -5),
                                                      buchung("DG", "Sonstiges", 0),
                                                      buchung("Garage", "Miete", 50),
                                                      buchung("og", "Wasser", -999),
                                                      buchung("OG", "WASSER", -60),
                                                  }));
  const Einheitenuebersicht u = Einheiten_berechnen(kvd(), {"EG links", "OG", "DG"});
  ASSERT_TRUE(u.vorhanden);
  // Asserted because the loop below indexes three units.
  ASSERT_EQ(u.Einheiten.size(), 3u);

  const struct {
    qint32 buchungen, rubriken;
    double einnahmen, ausgaben, prozent;
  } erwartet[] = {
      {5, 2, 1600, -135.5, (1600 - 135.5) / 1600 * 100},
      {2, 1, 0, -100, -100},  // costs only: no income
      {1, 1, 0, 0, -100},     // nothing: the no-income rule still holds
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(u.Einheiten[i].Einheit.toStdString());
    EXPECT_EQ(u.Einheiten[i].Buchungen, erwartet[i].buchungen);
    EXPECT_EQ(u.Einheiten[i].Rubriken, erwartet[i].rubriken);
    EXPECT_DOUBLE_EQ(u.Einheiten[i].Einnahmen, erwartet[i].einnahmen);
    EXPECT_DOUBLE_EQ(u.Einheiten[i].Ausgaben, erwartet[i].ausgaben);
    EXPECT_DOUBLE_EQ(u.Einheiten[i].Prozent(), erwartet[i].prozent);
  }
  // The house totals are the sums over the listed units, so neither the 50 of "Garage" nor the
  // -999 of "og" is in them: 1600 - 235.5 = 1364.5.
  EXPECT_DOUBLE_EQ(u.Einnahmen, 1600);
  EXPECT_DOUBLE_EQ(u.Ausgaben, -235.5);
  EXPECT_DOUBLE_EQ(u.Differenz, 1364.5);

  const QString euro = QStringLiteral("€");
  // The name is padded to 40 characters, the counts and amounts are right-aligned to 10 and the
  // percentage to 12. 1464.5 / 1600 gives 91.53 %.
  EXPECT_EQ(zeile(Einheitenzellen(u.Einheiten[0], euro)),
            "EG links" + std::string(32, ' ') + "|         5|         2|1.600,00 €| -135,50 €|1.464,50 €|     91,53 %");
  // Cutting off the first 40 bytes skips the padded name; this works by bytes because "OG" has no
  // umlaut.
  EXPECT_EQ(zeile(Einheitenzellen(u.Einheiten[1], euro)).substr(40),
            "|         2|         1|    0,00 €| -100,00 €| -100,00 €|   -100,00 %");
  // The two count columns stay empty in the sum row and its label is not padded. 1364.5 / 1600
  // gives 85.28 %.
  EXPECT_EQ(zeile(Einheitensummenzellen(u, euro)), "Summen|||1.600,00 €| -235,50 €|1.364,50 €|     85,28 %");
}

TEST_F(DataScreenViewsTest, PercentRulesOfUnitAndSumRow) {
  // With income, both rules give difference / income * 100, as in 50 / 200 = 25 %. Without income
  // a loss of 30 gives -100 in both, and only the order of the checks separates them when both
  // numbers are 0.
  const struct {
    double differenz, einnahmen, einheit, summe;
  } faelle[] = {
      {50, 200, 25, 25},
      {-30, 0, -100, -100},
      {0, 0, -100, 0},  // the unit rule asks for income first, the sum row for a difference
      {0, 100, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.differenz << " / " << f.einnahmen);
    EXPECT_DOUBLE_EQ(Einheitenprozent(f.differenz, f.einnahmen), f.einheit);
    EXPECT_DOUBLE_EQ(Summenprozent(f.differenz, f.einnahmen), f.summe);
  }
}

TEST_F(DataScreenViewsTest, UnitViewWithoutOrWithAnUnreadableFileCountsNothing) {
  // A missing file still returns the requested units, with zero counts; vorhanden is what tells it
  // from a file that exists but holds nothing usable.
  Einheitenuebersicht u = Einheiten_berechnen(kvd(), {"EG"});
  EXPECT_FALSE(u.vorhanden);
  ASSERT_EQ(u.Einheiten.size(), 1u);
  EXPECT_EQ(u.Einheiten[0].Buchungen, 0);

  // A file shorter than one record holds no booking.
  writeFile(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray(100, 'x'));
  u = Einheiten_berechnen(kvd(), {"EG"});
  EXPECT_TRUE(u.vorhanden);
  EXPECT_EQ(u.Einheiten[0].Buchungen, 0);
}

// Days after 0 and 7 against appointments of three days ago, yesterday,
// today, in a month, and two records whose date is no date; numbers are
// places in the file.
TEST_F(DataScreenViewsTest, AppointmentViewShowsWhatIsNotTooOldWithItsPlaceInTheFile) {
  writeFile(QStringLiteral("Termin.trm"), bytes_von<TerminSatz>({
                                              termin("Alt", "12.06.2024"),
                                              termin("Gestern", "14.06.2024"),
                                              termin("Leer", dates::kEmptyMask),
                                              termin("Heute", "15.06.2024"),
                                              termin("Falsch", "31.02.2024"),
                                              termin("Bald", "15.07.2024"),
                                          }));
  // A row stays while its day count is at least minus nachlauf: with 1, yesterday (-1) is kept and
  // the appointment of three days ago (-3) is not. Records 3 and 5 have no valid date and appear
  // in no list, yet they still use up their numbers.
  const struct {
    qint32 nachlauf;
    std::vector<qint32> nummern;
    std::vector<qint64> tage;
  } faelle[] = {
      {0, {4, 6}, {0, 30}},
      {1, {2, 4, 6}, {-1, 0, 30}},
      {7, {1, 2, 4, 6}, {-3, -1, 0, 30}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.nachlauf);
    const std::vector<Terminzeile> z = Termine_sammeln(path(QStringLiteral("Termin.trm")), kHeute, f.nachlauf);
    std::vector<qint32> nummern;
    std::vector<qint64> tage;
    for (const Terminzeile& t : z) {
      nummern.push_back(t.Nummer);
      tage.push_back(t.Tage);
    }
    EXPECT_EQ(nummern, f.nummern);
    EXPECT_EQ(tage, f.tage);
  }
  const std::vector<Terminzeile> z = Termine_sammeln(path(QStringLiteral("Termin.trm")), kHeute, 7);
  // The text is padded on the right to 10 characters, while time and days are right-aligned to 10.
  EXPECT_EQ(zeile(z.front().Zellen), "1|Alt|Büro|Wartung   |12.06.2024|     10:30|        -3");
  EXPECT_TRUE(Termine_sammeln(path(QStringLiteral("fehlt.trm")), kHeute, 7).empty());
}

TEST_F(DataScreenViewsTest, DueDateViewShowsWatchedDatesFromTodayOn) {
  writeFile(QStringLiteral("Haus Sonnenweg.kvd"), bytes_von<Objektsatz>({
                                                      faellig("EG", "14.06.2024", 1),  // past
                                                      faellig("EG", "15.06.2024", 1),  // today
                                                      faellig("OG", "20.06.2024", 0),  // not watched
                                                      faellig("OG", "20.06.2024", 1),
                                                      faellig("DG", dates::kEmptyMask, 1),
                                                      faellig("DG", "", 1),
                                                      faellig("DG", "30.02.2025", 1),  // no date
                                                      faellig("DG", "1.7.2024", 1),
                                                  }));
  // Four records drop out for want of a valid or current date and one because it is not watched,
  // leaving 2, 4 and 8. Today itself still counts, with 0 days left.
  const std::vector<Garantiezeile> z = Garantien_sammeln(kvd(), kHeute);
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].Satznummer, 2);
  EXPECT_EQ(z[0].Tage, 0);
  EXPECT_EQ(z[1].Satznummer, 4);
  EXPECT_EQ(z[1].Einheit, QStringLiteral("OG"));
  EXPECT_EQ(z[2].Satznummer, 8);
  // "1.7.2024" is accepted without leading zeros and lies 16 days after 15.06.2024.
  EXPECT_EQ(z[2].Tage, 16);
  // The fourth column is the booking date and the fifth the due date; the three texts before them
  // are padded to 40 characters.
  EXPECT_EQ(zeile(z[0].Zellen), "EG" + std::string(38, ' ') + "|Heizung" + std::string(33, ' ') + "|Beschreibung" +
                                    std::string(28, ' ') + "|01.03.2024|15.06.2024|         0");
  // Each row carries the whole record. Record 3 differs from this one in the watched flag alone,
  // so comparing bytes shows that the right one was taken.
  EXPECT_EQ(z[1].Satz, faellig("OG", "20.06.2024", 1).bytes());
}

// Digits count up to the first other character, after leading blanks, and a text that starts with
// none gives 0. Eleven nines come back as nine nines, a value that still fits a qint32.
TEST_F(DataScreenViewsTest, LeadingNumberOfAKey) {
  const struct {
    const char* text;
    qint32 nummer;
  } faelle[] = {{"12", 12}, {" 7 ", 7}, {"3a", 3}, {"", 0}, {"Summen", 0}, {"99999999999", 999999999}};
  for (const auto& f : faelle) EXPECT_EQ(Fuehrende_Nummer(QString::fromUtf8(f.text)), f.nummer) << f.text;
}

}  // namespace
