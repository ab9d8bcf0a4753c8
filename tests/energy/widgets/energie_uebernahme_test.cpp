/*
 * Checks that TE_uebern takes energy records and master data from files of another program into
 * the books of the current flat. The fixture sets up a flat with five filler records and a source
 * file with 24 monthly ones; uebernehmen() then opens the form, sets the two ticks and presses the
 * button with a given file picked. The tests look at the messages, at the globals for the current
 * book and at the files on disk, since refusing or cancelling must leave the old data as they
 * were.
 */
#include "energy/widgets/energie_uebernahme.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include "energy/core/energiebuch.h"
#include "energy/core/energieuebernahme.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "tests/support/dialog_test.h"

namespace {

// Written with a capital S while the source file ends in ".seg", so the tests notice a second book
// that differs only in letter case.
const QString kBuch = QStringLiteral("Haus Sonnenweg_EG links.Seg");
const QString kStamm = QStringLiteral("Haus Sonnenweg_EG links.Ste");

// Builds one source record with just the fields the tests need. The month is passed as text, which
// allows an invalid name as well.
QByteArray kalvento(const char* monat, qint32 jahr) {
  Uebernahme_Energiesatz k;
  k.setText(Uebernahme_Energiesatz::Monat, QString::fromUtf8(monat));
  k.setText(Uebernahme_Energiesatz::Art, u"Strom");
  k.setInt32(Uebernahme_Energiesatz::Jahr, jahr);
  k.setNumber(Uebernahme_Energiesatz::Abschlag, 45.0);
  return k.bytes();
}

class TakeOverTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    writeFile(QStringLiteral("Haus Sonnenweg_EG links.Bew"), QByteArray(4096, '\0'));
    // Another kind than that of the source file is current at first, so a take-over has to switch
    // ending, file name and kind.
    Energieendung = QStringLiteral(".Weg");
    Energiedateiname = QStringLiteral("Haus Sonnenweg_EG links.Weg");
    // Five records of 440 bytes. Their content does not matter; size and bytes show whether the
    // book was touched.
    writeFile(kBuch, QByteArray(5 * 440, '\x03'));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Kalvento"))));
    QByteArray quelle;
    // i = 0 gives January 2021, i = 12 January 2022 and i = 23 December 2022.
    for (int i = 0; i < 24; ++i) quelle += kalvento(Monatsname(i % 12 + 1).toUtf8().constData(), 2021 + i / 12);
    writeFile(QStringLiteral("Kalvento/strom.seg"), quelle);
  }
  // The form opened and "Übernehmen" pressed with `datei` picked.
  void uebernehmen(TE_uebern& d, const QString& datei, bool daten, bool stamm) {
    d.Datei_waehlen = [datei] { return datei; };
    // The steps have to be handed over before Oeffnen, because they run while the form is open.
    Im_Dialog(d, [&] {
      EXPECT_TRUE(d.CheckBox1->isChecked());
      d.CheckBox1->setChecked(daten);
      d.CheckBox2->setChecked(stamm);
      d.Button1->click();
    });
    d.Oeffnen();
  }
};

TEST_F(TakeOverTest, RecordsReplaceTheBookOfTheKindAfterTheQuestion) {
  // "No" has to come first: it leaves the five records in place, so the second pass meets the same
  // question. After "Yes" the book would hold 24.
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja);
    answerer_.shown.clear();
    answerer_.script = {ja ? messages::Answer::Yes : messages::Answer::No};
    TE_uebern d;
    uebernehmen(d, path(QStringLiteral("Kalvento/strom.seg")), true, false);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.front().text,
              QStringLiteral("  Die Energiedatei \"Haus Sonnenweg_EG links.Seg\" enthält bereits 5 Datensätze.  \n"
                             "  Sollen sie durch die 24 Datensätze aus Kalvento ersetzt werden?  "));
    // The kind of the picked file; its book is found in any letter case, never made twice.
    EXPECT_EQ(Energiedateiname, QStringLiteral("Haus Sonnenweg_EG links.seg"));
    EXPECT_EQ(Energieart, QStringLiteral("Strom"));
    EXPECT_EQ(readFile(kBuch).size(), ja ? 24 * 440 : 5 * 440);
    // The pattern covers every ending of the form ".?eg", so a new file such as "….seg" beside the
    // old "….Seg" would raise the count on a file system that tells them apart.
    EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.?eg")}, QDir::Files).size(), 1);
  }
  // An empty book is filled without a question.
  writeFile(kBuch, {});
  answerer_.shown.clear();
  TE_uebern d;
  uebernehmen(d, path(QStringLiteral("Kalvento/strom.seg")), true, false);
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(readFile(kBuch).size(), 24 * 440);
}

TEST_F(TakeOverTest, WrongFilesAreRefusedAndTheBookKeepsEveryByte) {
  const QByteArray vorher = readFile(kBuch);
  // Has the length of one book record, but its filler bytes are no source record.
  writeFile(QStringLiteral("Kalvento/buch.Seg"), QByteArray(440, '\x01'));
  // A valid record with three bytes too many: the file is refused whole, and its good part is not
  // taken over.
  writeFile(QStringLiteral("Kalvento/schief.Seg"), kalvento("Mai", 2022) + "xyz");
  // "Maerz" is not the month name "März". The message counts records from 1, and the valid first
  // record must not reach the book either.
  writeFile(QStringLiteral("Kalvento/fremd.Seg"), kalvento("Mai", 2022) + kalvento("Maerz", 2022));
  struct Fall {
    const char* name;
    QString datei;
    QString meldung;
  };
  const Fall faelle[] = {
      {"a book record", path(QStringLiteral("Kalvento/buch.Seg")),
       QStringLiteral("  Die Datei \"buch.Seg\" ist keine Energiedatei aus Kalvento.  \n"
                      "  Es wurden keine Daten übernommen.  ")},
      {"wrong size", path(QStringLiteral("Kalvento/schief.Seg")),
       QStringLiteral("  Die Datei \"schief.Seg\" ist keine Energiedatei aus Kalvento.  \n"
                      "  Es wurden keine Daten übernommen.  ")},
      {"no month", path(QStringLiteral("Kalvento/fremd.Seg")),
       QStringLiteral("  Die Datei \"fremd.Seg\" enthält im Datensatz 2 keinen gültigen Monat oder kein gültiges "
                      "Jahr.  \n  Es wurden keine Daten übernommen.  ")},
      {"the book itself", path(kBuch),
       QStringLiteral("  Die gewählte Datei ist die Energiedatei dieser Wohnung selbst.  \n"
                      "  Es wurden keine Daten übernommen.  ")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    TE_uebern d;
    uebernehmen(d, f.datei, true, false);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.front().text, f.meldung);
    // Compares content and not just size, so a rewritten book of equal length would be noticed.
    EXPECT_EQ(readFile(kBuch), vorher);
  }
  // Cancelled: nothing at all.
  answerer_.shown.clear();
  TE_uebern d;
  // An empty path stands for a cancelled file choice. Both ticks are set, yet neither the book nor
  // a master file may be written.
  uebernehmen(d, QString(), true, true);
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(readFile(kBuch), vorher);
  EXPECT_FALSE(QFile::exists(path(kStamm)));
}

TEST_F(TakeOverTest, MasterDataFromTheFileBesideTheRecordsOrPickedItself) {
  Uebernahme_Stammsatz s;
  s.setNumber(Uebernahme_Stammsatz::Preis, 0.31);
  s.setNumber(Uebernahme_Stammsatz::Abschlag, 60.0);
  // Lies beside strom.seg under the same base name, so the master data are found although only the
  // record file is picked.
  writeFile(QStringLiteral("Kalvento/strom.Sts"), s.bytes());
  // The same record is used again: the price changes to 1.1 and the unit is added, while the
  // advance payment of 60 stays in it.
  s.setInt32(Uebernahme_Stammsatz::Heizoel_Einheit, 3);
  s.setNumber(Uebernahme_Stammsatz::Preis, 1.1);
  writeFile(QStringLiteral("Kalvento/oel.Sth"), s.bytes());
  EnergieStammdaten = EnergieStammsatz::Vorgabe();
  // A value the source files do not set. It has to outlast both take-overs, which shows that
  // single fields are replaced and not the whole master record.
  EnergieStammdaten.setNumber(EnergieStammsatz::MwSt_Strom, 19.0);
  ASSERT_TRUE(Ste_speichern());

  // Needed because the book still holds its five records and the form asks before replacing them.
  answerer_.script = {messages::Answer::Yes};
  TE_uebern d;
  uebernehmen(d, path(QStringLiteral("Kalvento/strom.seg")), true, true);
  EXPECT_EQ(readFile(kBuch).size(), 24 * 440);
  // Reads the file again, so the checks below see what was stored and not what is left in memory.
  ASSERT_EQ(Ste_lesen(), Stammdatenstatus::Gelesen);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Strom), 0.31);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Abschlag_Strom), 60.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 19.0);

  // Only the master data of a picked master file: the book stays.
  const QByteArray buch = readFile(kBuch);
  uebernehmen(d, path(QStringLiteral("Kalvento/oel.Sth")), false, true);
  EXPECT_EQ(readFile(kBuch), buch);
  // The ending of the master file decides the kind: ".Sth" makes the heating oil book current,
  // although no records are taken.
  EXPECT_EQ(Energieendung, QStringLiteral(".Heg"));
  ASSERT_EQ(Ste_lesen(), Stammdatenstatus::Gelesen);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Heizoel), 1.1);
  EXPECT_EQ(EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit), 3);
  // The heating oil file carries a price of 1.1, which must not land in the field for electricity.
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Strom), 0.31);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 19.0);
}

}  // namespace
