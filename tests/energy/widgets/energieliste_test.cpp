/*
 * Runs the energy list window, its search dialog and its edit dialog against book files written
 * into a test folder. The fixture sets the global variables for object, flat and book first, then
 * builds the list and the edit dialog on top of them. Each test writes a book, opens the list
 * directly or through a search, and reads grid columns, message boxes and exported files back.
 * Work inside a dialog is handed to Im_Dialog before the call that opens the dialog.
 */
#include "energy/widgets/energieliste.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_aendern.h"
#include "energy/widgets/energie_suchen.h"
#include "platform/widgets/filter_grid.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

// Composed of AktivesObjekt, an underscore, AktiveWohnung and the ending ".Seg"; a change to
// either name in SetUp has to be repeated here.
const QString kBuch = QStringLiteral("Haus Sonnenweg_EG links.Seg");
// The odd spaces and the line break count, because tests compare the whole message text.
const QString kKeineDaten =
    QStringLiteral("  Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. ");
const QString kExportiert = QStringLiteral(" Die Daten wurden exportiert.  ");

struct Monat {
  const char* monat;
  qint32 jahr;
  const char* bemerkung;
};

Energiedatensatz satz(const Monat& m) {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, QString::fromUtf8(m.monat));
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setText(Energiedatensatz::Bemerkung, QString::fromUtf8(m.bemerkung));
  s.setInt32(Energiedatensatz::Jahr, m.jahr);
  s.setNumber(Energiedatensatz::Zaehlerstand, 4712.3);
  s.setNumber(Energiedatensatz::Preis, 0.3012);
  s.setNumber(Energiedatensatz::Abschlag, 45.0);
  s.setNumber(Energiedatensatz::Grundpreis, 12.5);
  return s;
}

class EnergielisteTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Bew"), QByteArray(4096, '\0'));
    // The kind another command left behind; the list takes the book's own.
    Energieart = QStringLiteral("Gas");
    Energieendung = QStringLiteral(".Geg");
    Energiedateiname = kBuch;
    liste_ = std::make_unique<TE_bearbeiten>();
    // The name is read from exportname_ at the moment of the click, so a test sets the member
    // before Button4Click. An empty string plays the user who chose no file.
    liste_->Exportdatei_waehlen = [this](const QString&) { return exportname_; };
    aendern_ = std::make_unique<Te_aendern>();
  }
  // The dialogs go before the base class takes down the environment they were built in.
  void TearDown() override {
    aendern_.reset();
    liste_.reset();
    DialogTest::TearDown();
  }
  // Records follow one another without a header. At 440 bytes each, record n starts at (n - 1) *
  // 440, which the tests use to patch or cut the file.
  void buch(std::initializer_list<Monat> monate) {
    QByteArray b;
    for (const Monat& m : monate) b += satz(m).bytes();
    writeFile(kBuch, b);
  }
  // Starts below the fixed header rows and trims each cell, so padding does not matter to the
  // comparison.
  QStringList spalte(int c) const {
    QStringList out;
    const TFilterGrid& g = *liste_->FilterGrid1;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(c, r).trimmed();
    return out;
  }
  // Holds the texts since answerer_.shown was last cleared; tests that loop clear it in each
  // round.
  QStringList meldungen() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  std::unique_ptr<TE_bearbeiten> liste_;
  std::unique_ptr<Te_aendern> aendern_;
  QString exportname_;
};

TEST_F(EnergielisteTest, ListExportsHeaderAndRowsAsAHandMadeFile) {
  buch({{"Januar", 2022, "Rohr #2"}, {"Februar", 2022, "Zählerwechsel"}});
  {
    // The second record is taken over: its whole reading stands for the meter reading.
    QByteArray b = readFile(kBuch);
    Energiedatensatz s;
    s.assign(b.mid(440, 440));
    s.setInt32(Energiedatensatz::Zaehlerstand_ganz, 1234);
    s.setNumber(Energiedatensatz::Preis, 0.31);
    s.setNumber(Energiedatensatz::Guthaben, -12.34);
    // Old and new record have the same length, so the record borders stay where they were.
    b.replace(440, 440, s.bytes());
    writeFile(kBuch, b);
  }
  Energieliste_oeffnen();
  ASSERT_TRUE(liste_->isVisible());
  EXPECT_EQ(Energieart, QStringLiteral("Strom"));
  EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
  EXPECT_EQ(spalte(4), (QStringList{QStringLiteral("4.712,30 kWh"), QStringLiteral("1.234,00 kWh")}));
  EXPECT_EQ(liste_->FilterGrid1->Cells(5, 0), QStringLiteral("kw/h"));

  exportname_ = path(QStringLiteral("energie"));  // no extension: ".csv" is added
  liste_->Button4Click();
  EXPECT_EQ(meldungen(), QStringList{kExportiert});
  // The bytes are Windows-1252: \xe4 is "ä" and \x80 is the euro sign. Every field, the last one
  // too, ends with "#", so the "#" inside "Rohr #2" has to become "?" or it would add a column.
  const QByteArray erwartet =
      "Jahr#Monat#Energieart#Z\xe4hler#\x80 Kwh#Abschlag#Grundpreis#Guth./Nachz.#Bemerkung#\r\n"
      "2022#Januar#Strom#4.712,30 kWh#0,3012 \x80#45,00 \x80#12,50 \x80#0,00 \x80#Rohr ?2#\r\n"
      "2022#Februar#Strom#1.234,00 kWh#0,3100 \x80#45,00 \x80#12,50 \x80#-12,34 \x80#Z\xe4hlerwechsel#\r\n";
  EXPECT_EQ(readFile(QStringLiteral("energie.csv")), erwartet);
}

TEST_F(EnergielisteTest, FailedExportIsReportedNeverAsSuccess) {
  buch({{"Januar", 2022, ""}});
  Energieliste_oeffnen();
  struct Fall {
    const char* name;
    QString datei;
    bool begrenzt;
  };
  const Fall faelle[] = {{"folder missing", path(QStringLiteral("fehlt/liste.csv")), false},
                         {"disk full", path(QStringLiteral("voll.csv")), true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    writeErrors_.clear();
    answerer_.shown.clear();
    exportname_ = f.datei;
    {
      // Being optional, the limit exists in the second case only, and it ends with the block,
      // before the results are checked.
      std::optional<FileSizeLimit> grenze;
      if (f.begrenzt) {
        // The header line alone is longer than 40 bytes, so the export breaks off before the first
        // record.
        grenze.emplace(40);
        ASSERT_TRUE(grenze->ok());
      }
      liste_->Button4Click();
    }
    EXPECT_EQ(writeErrors_.size(), 1);
    EXPECT_FALSE(meldungen().contains(kExportiert));
    // A broken export must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(f.datei));
  }
  // No name, or no book: nothing happens.
  answerer_.shown.clear();
  exportname_.clear();
  liste_->Button4Click();
  QFile::remove(path(kBuch));
  exportname_ = path(QStringLiteral("ohne.csv"));
  liste_->Button4Click();
  EXPECT_TRUE(answerer_.shown.empty());
  EXPECT_FALSE(QFile::exists(exportname_));
}

// The first round runs before anything has written the book, the second with a file of zero bytes;
// swapping them would lose the missing-file case.
TEST_F(EnergielisteTest, MissingOrEmptyBookSaysThereAreNoData) {
  for (const bool leer : {false, true}) {
    SCOPED_TRACE(leer);
    answerer_.shown.clear();
    if (leer) writeFile(kBuch, {});
    Energieliste_oeffnen();
    EXPECT_FALSE(liste_->isVisible());
    EXPECT_EQ(meldungen(), QStringList{kKeineDaten});
  }
}

TEST_F(EnergielisteTest, SearchDialogListsHitsAndEditOpensTheRecordTheRowNames) {
  buch({{"Januar", 2019, "Wasserrohr"},
        {"Februar", 2019, "Ablesung"},
        {"März", 2020, "Kaltwasser"},
        {"April", 2020, ""},
        {"Mai", 2021, "wasser"}});
  Energiebuch_lesen();
  Energieendung = QStringLiteral(".Seg");  // as the chooser leaves it
  TE_such such;
  Im_Dialog(such, [&] {
    EXPECT_EQ(such.windowTitle(), QStringLiteral("Daten suchen für Energieart > Strom"));
    EXPECT_FALSE(such.Button1->isEnabled());
    EXPECT_EQ(such.RxSpinEdit1->value(), 2019);
    EXPECT_EQ(such.RxSpinEdit2->value(), 2021);
    such.RadioButton2->click();
    EXPECT_TRUE(such.ListBox2->isVisible());
    // Five records give four entries, because the empty comment of April is not listed.
    EXPECT_EQ(such.ListBox2->count(), 4);  // the book's distinct comments
    such.Edit1->setText(QStringLiteral("wasser"));
    such.Button1->click();
  });
  such.Oeffnen();
  ASSERT_TRUE(liste_->isVisible());
  // The search ignores case and matches inside words: Wasserrohr, Kaltwasser and wasser. Column 0
  // keeps the record's number in the book, not its place in the list.
  EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));

  // Without a click the first listed record; after a click the record its row names.
  for (const auto& [zeile, nummer] : {std::pair{-1, 1}, std::pair{1, 3}}) {
    SCOPED_TRACE(nummer);
    liste_->suchenlauf();
    // Row 1 is the second hit and holds record 3, so an edit that went by row position would open
    // record 2 and fail here.
    if (zeile >= 0) {
      liste_->FilterGrid1->setRow(liste_->FilterGrid1->FixedRows() + zeile);
      liste_->FilterGrid1Click();
    }
    // No record has number 0, so a dialog that never opens fails the comparison too.
    qint32 gezeigt = 0;
    Im_Dialog(*aendern_, [&] {
      gezeigt = aendern_->Label13->text().toInt();
      aendern_->reject();
    });
    liste_->Button1Click();
    EXPECT_EQ(gezeigt, nummer);
  }

  // Year range ticked: ticking it unticks the search kind, so the years alone decide.
  Im_Dialog(such, [&] {
    such.RadioButton1->click();
    such.CheckBox2->click();
    EXPECT_FALSE(such.RadioButton1->isChecked());
    // With the upper year at 2021, records 3 and 4 (2020) and 5 (2021) remain; April is found
    // despite its empty comment.
    such.RxSpinEdit1->setValue(2020);
    such.Button1->click();
  });
  such.Oeffnen();
  EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}));
}

TEST_F(EnergielisteTest, ARowWhoseRecordChangedOpensNothingAndTheListFollowsWrites) {
  buch({{"Januar", 2022, ""}, {"Februar", 2022, ""}, {"März", 2022, ""}});
  Energieliste_oeffnen();
  ASSERT_EQ(spalte(0).size(), 3);
  // Changed behind the list's back: the row no longer shows what the book holds.
  QByteArray b = readFile(kBuch);
  // Cuts the book from 1320 to 880 bytes, which removes März while its row is still in the grid.
  b.truncate(2 * 440);
  writeFile(kBuch, b);
  liste_->FilterGrid1->setRow(liste_->FilterGrid1->FixedRows() + 2);
  liste_->FilterGrid1Click();
  bool geoeffnet = false;
  // The callback runs only if the dialog opens, so the flag shows whether the click was refused.
  Im_Dialog(*aendern_, [&] {
    geoeffnet = true;
    aendern_->reject();
  });
  answerer_.shown.clear();
  liste_->Button1Click();
  EXPECT_FALSE(geoeffnet);
  EXPECT_EQ(answerer_.shown.size(), 1);
  aendern_->reject();
  EXPECT_EQ(spalte(0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

  // A write through the book's routines refreshes an open list.
  Energiebuch_lesen();
  ASSERT_EQ(Energiesatz_loeschen(1, *Energiesatz_lesen(1)), Energiesatzstatus::Erledigt);
  // Lets the event loop run, so that a refresh waiting there is done before the grid is read.
  QTest::qWait(20);
  // Januar was deleted just now and März was cut off earlier, which leaves one row.
  EXPECT_EQ(spalte(2), QStringList{QStringLiteral("Februar")});
}

}  // namespace
