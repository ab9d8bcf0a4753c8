/*
 * Tests the dialogs that create an energy book, edit master data, and enter, change or delete
 * records. The books are built byte by byte from 440-byte records, and most checks compare the
 * file after a dialog closes with the bytes expected. Steps for a modal dialog are handed to
 * Im_Dialog before Oeffnen is called. Questions to the user are answered from answerer_.script in
 * the order they come up, and the boxes shown are collected in answerer_.shown. The names of
 * house, flat and book are globals that the fixture sets.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_aendern.h"
#include "energy/widgets/energie_erfassen.h"
#include "energy/widgets/energie_stammdaten.h"
#include "energy/widgets/energie_suchen.h"
#include "energy/widgets/energie_uebernahme.h"
#include "energy/widgets/energiebuch_anlegen.h"
#include "energy/widgets/energiefelder.h"
#include "energy/widgets/energieliste.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/wohnung_wahl.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/zugaenglichkeit.h"

namespace {

// The fixture's electricity book and the flat's master data, which are shared by its books of the
// different kinds.
const QString kBuch = QStringLiteral("Haus Sonnenweg_EG links.Seg");
const QString kStamm = QStringLiteral("Haus Sonnenweg_EG links.Ste");
const QString kMonatFehlt = QStringLiteral(
    " Zum speichern der Daten muss mindestens ein Monat   \n       und der Zählerstand eingegeben werden. \n");

// Fields not set here keep the values of Neu(), among them an initial reading of -1, which means
// none.
Energiedatensatz satz(const QString& monat, qint32 jahr, double stand) {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, monat);
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setInt32(Energiedatensatz::Jahr, jahr);
  s.setNumber(Energiedatensatz::Zaehlerstand, stand);
  return s;
}

// Twelve records in calendar order, 5280 bytes in all. The readings rise from 1100 in January to
// 2200 in December, so each record can be told from the others.
QByteArray zwoelf_monate(qint32 jahr) {
  QByteArray b;
  for (int m = 1; m <= 12; ++m) b += satz(Monatsname(m), jahr, 1000.0 + 100 * m).bytes();
  return b;
}

class EnergieDialogTest : public DialogTest {
 protected:
  // Creates the house and its three flats but no book and no master data; a test that needs them
  // writes them itself.
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    Optionen.setText(Optionssatz::Wohnung_gespeichert, AktiveWohnung);
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(QStringLiteral("Haus Sonnenweg_%1.Bew").arg(QLatin1String(w)), QByteArray(4096, '\0'));
    Energieendung = QStringLiteral(".Seg");
    Energiedateiname = kBuch;
  }
  // Reads record n of the book, counted from 1 as in the dialogs. Record 2 is bytes 440 to 879 and
  // needs a file of at least 880 bytes; a number outside the book gives nullopt.
  std::optional<Energiedatensatz> lesen(qint32 n) const {
    const QByteArray b = readFile(kBuch);
    if (n < 1 || n * 440 > b.size()) return std::nullopt;
    Energiedatensatz s;
    s.assign(b.mid((n - 1) * 440, 440));
    return s;
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
};

// --- new book -------------------------------------------------------------------

TEST_F(EnergieDialogTest, NewBookOfEachKindIsEmptyAndStoredInTheOptions) {
  // One dialog serves the four kinds in turn, so it also has to work when opened again.
  TE_Anlegen d;
  const std::pair<QRadioButton * TE_Anlegen::*, const char*> arten[] = {{&TE_Anlegen::RadioButton1, ".Seg"},
                                                                        {&TE_Anlegen::RadioButton2, ".Geg"},
                                                                        {&TE_Anlegen::RadioButton3, ".Weg"},
                                                                        {&TE_Anlegen::RadioButton4, ".Heg"}};
  for (const auto& [knopf, endung] : arten) {
    SCOPED_TRACE(endung);
    // Cleared in each round, because exactly one question is expected per new book.
    answerer_.shown.clear();
    answerer_.script = {messages::Answer::No};  // no master data taken over
    d.Oeffnen();
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("EG links"));
    EXPECT_EQ(d.Label3->text(), QStringLiteral("Wohnung"));
    (d.*knopf)->setChecked(true);
    // Calls the handler directly; the book is made for the kind whose radio button is set.
    d.Button1Click();
    const QString name = QStringLiteral("Haus Sonnenweg_EG links") + QLatin1String(endung);
    EXPECT_TRUE(QFileInfo::exists(path(name)));
    EXPECT_EQ(readFile(name).size(), 0);
    EXPECT_EQ(Optionen.text(Optionssatz::Energieendung_gespeichert), QLatin1String(endung));
    EXPECT_FALSE(d.isVisible());
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].text,
              QStringLiteral(
                  "  Möchten Sie die Energie-Stammdaten von einer\n               anderen Wohnung übernehmen?     \n"));
  }
  // The name of the book in use is not changed here.
  EXPECT_EQ(Energiedateiname, kBuch);
}

TEST_F(EnergieDialogTest, AnExistingBookIsEmptiedOnlyOnYes) {
  writeFile(kBuch, zwoelf_monate(2024));
  TE_Anlegen d;
  d.Oeffnen();
  // "No" keeps both the book and the dialog, so another kind or flat can still be chosen.
  answerer_.script = {messages::Answer::No};
  d.Button1Click();
  EXPECT_EQ(readFile(kBuch), zwoelf_monate(2024));
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.startsWith(QStringLiteral("   Die von Ihnen gewählte Energiedatei ist bereits")));
  // Two questions now come in this order: the first allows the existing book to be emptied, the
  // second declines to take over master data.
  answerer_.script = {messages::Answer::Yes, messages::Answer::No};
  d.Button1Click();
  EXPECT_EQ(readFile(kBuch).size(), 0);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(EnergieDialogTest, NewBookTakesOverAnotherFlatsMasterData) {
  writeFile(QStringLiteral("Haus Sonnenweg_OG.Ste"), fixture(QStringLiteral("energy_master.Ste")));
  TE_Anlegen d;
  d.Oeffnen();
  answerer_.script = {messages::Answer::Yes};
  // The flat chooser is created inside Button1Click, so there is no object to hand over yet; it is
  // recognised by its class name, and the steps must be set up before the click.
  Im_neuen_Dialog("TWWechseln", [&](QDialog& w) {
    auto& wahl = static_cast<TWWechseln&>(w);
    EXPECT_EQ(wahl.Button1->text(), QStringLiteral("Übernehmen"));
    EXPECT_FALSE(wahl.Button1->isEnabled());
    const QList<QListWidgetItem*> og = wahl.ListBox1->findItems(QStringLiteral("OG"), Qt::MatchExactly);
    ASSERT_EQ(og.size(), 1);
    wahl.ListBox1->setCurrentItem(og[0]);
    // Selecting the entry from code does not stand for the user's click, so its handler is called
    // as well.
    wahl.ListBox1Click();
    wahl.Button1Click();
  });
  d.Button1Click();
  // The other flat's file arrives byte for byte under this flat's name.
  EXPECT_EQ(readFile(kStamm), fixture(QStringLiteral("energy_master.Ste")));
  EXPECT_EQ(Wechselart, 2);
  // The master data in memory are the copied ones.
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 19.0);
}

TEST_F(EnergieDialogTest, NoBookForAFlatThatIsNotThere) {
  TE_Anlegen d;
  d.Oeffnen();
  // "Keller" is not among the three flats the fixture created, so the dialog shows a hint, stays
  // open and makes no file.
  d.Edit1->setText(QStringLiteral("Keller"));
  d.Button1Click();
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Haus Sonnenweg_Keller.Seg"))));
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
  EXPECT_TRUE(d.isVisible());
}

// --- master data ------------------------------------------------------------------

TEST_F(EnergieDialogTest, MasterDataSavedFieldByField) {
  writeFile(kStamm, fixture(QStringLiteral("energy_master.Ste")));
  TE_stamm d;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Energie-Stammdaten für Wohnung EG links"));
    EXPECT_EQ(d.CurrencyEdit[1]->text(), QStringLiteral("0,3012"));
    EXPECT_EQ(d.CurrencyEdit[7]->text(), QStringLiteral("10,123456"));
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_EQ(d.Label15->text(), QStringLiteral("Preis per Liter"));
    // An emptied input is saved as 0, for a price as well as for a tax rate.
    d.CurrencyEdit[8]->clear();                        // water price
    d.CurrencyEdit[9]->setText(QStringLiteral("30"));  // water advance
    d.CurrencyEdit[16]->clear();                       // water VAT
    // A blank is accepted between the thousands, so this is read as 1234.5678.
    d.CurrencyEdit[4]->setText(QStringLiteral("1 234,5678"));
    // Choosing the third unit changes the labels at once and is saved as 3.
    d.RadioButton3->click();
    EXPECT_EQ(d.Label15->text(), QStringLiteral("Preis per h"));
    EXPECT_EQ(d.Label22->text(), QStringLiteral("h"));
    d.Button1Click();
  });
  d.Oeffnen();
  // Loads the file again, so the checks below see what was stored and not what the dialog left in
  // memory.
  Ste_lesen();
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Wasser), 0.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Abschlag_Wasser), 30.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Wasser), 0.0);
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::Preis_Gas), 1234.5678);
  // An input nobody touched keeps its value from the file.
  EXPECT_DOUBLE_EQ(EnergieStammdaten.number(EnergieStammsatz::MwSt_Strom), 19.0);
  EXPECT_EQ(EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit), 3);
  EXPECT_EQ(readFile(kStamm).at(208), 1);  // written back as read
}

TEST_F(EnergieDialogTest, MasterDataClosedWithoutSavingWritesNothing) {
  TE_stamm d;
  Im_Dialog(d, [&] {
    // A flat without master data shows the defaults.
    EXPECT_EQ(d.CurrencyEdit[1]->text(), QStringLiteral("0,0000"));
    // A changed input makes sure there is something to lose; closing must still not create the
    // file.
    d.CurrencyEdit[1]->setText(QStringLiteral("9"));
    d.Button2Click();
  });
  d.Oeffnen();
  EXPECT_FALSE(QFileInfo::exists(path(kStamm)));
}

// --- entry -------------------------------------------------------------------------

TEST_F(EnergieDialogTest, EntryProposesTheMonthAfterDecemberAndReadsGermanNumbers) {
  writeFile(kStamm, fixture(QStringLiteral("energy_master.Ste")));
  // The proposal follows the last record: December 2023 leads to January 2024.
  writeFile(kBuch, satz(u"Dezember"_qs, 2023, 900.0).bytes());
  // Must come after the master file is written, since price, advance and base price are proposed
  // from the data in memory.
  Ste_lesen();
  TE_energie d;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Dateneingabe für Energieart > Strom"));
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Januar"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 2024);
    EXPECT_EQ(d.CurrencyEdit1->text(), QStringLiteral("0,3012"));  // the master price
    EXPECT_FALSE(d.CurrencyEdit7->isEnabled());
    d.CurrencyEdit3->setText(QStringLiteral("4712,3"));
    // The dot groups thousands and the comma marks decimals, so this is 1234.5.
    d.CurrencyEdit1->setText(QStringLiteral("1.234,5"));
    d.CurrencyEdit6->setText(QStringLiteral("-12,5"));
    d.Edit3->setText(QStringLiteral("Ablesung"));
    d.Button1Click();
    // After saving, the dialog moves on one month. The reading goes back to 0 because it belongs
    // to one month, and the button stays grey until something is entered.
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Februar"));
    EXPECT_EQ(d.CurrencyEdit3->text(), QStringLiteral("0"));
    EXPECT_EQ(d.CurrencyEdit1->text(), QStringLiteral("1.234,5"));  // kept for the next month
    EXPECT_FALSE(d.Button1->isEnabled());
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
  ASSERT_EQ(readFile(kBuch).size(), 2 * 440);
  Energiedatensatz erwartet = satz(u"Januar"_qs, 2024, 4712.3);
  erwartet.setNumber(Energiedatensatz::Preis, 1234.5);
  // Advance, base price and gas factor were not typed in; they come from the master data.
  erwartet.setNumber(Energiedatensatz::Abschlag, 45.0);
  erwartet.setNumber(Energiedatensatz::Grundpreis, 12.5);
  erwartet.setNumber(Energiedatensatz::Guthaben, -12.5);
  erwartet.setNumber(Energiedatensatz::Gasfaktor, 10.123456);
  erwartet.setText(Energiedatensatz::Bemerkung, u"Ablesung");
  // Comparing the bytes covers fields without a check of their own. Record 2 exists, because the
  // size was asserted above.
  EXPECT_EQ(lesen(2)->bytes(), erwartet.bytes());
}

TEST_F(EnergieDialogTest, TwelveMonthsEnteredOneAfterAnother) {
  writeFile(kBuch, {});
  TE_energie d;
  Im_Dialog(d, [&] {
    // Month and year are set once; the loop then depends on the dialog moving on by itself after
    // each save.
    d.Edit2->setText(QStringLiteral("Januar"));
    d.RxSpinEdit1->setValue(2024);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(d.Edit2->text(), Monatsname(m));
      d.CurrencyEdit3->setText(QString::number(1000 + 100 * m));
      d.Button1Click();
    }
    // After December the year is raised as well.
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Januar"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 2025);
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
  const QByteArray b = readFile(kBuch);
  ASSERT_EQ(b.size(), 12 * 440);
  for (int m = 1; m <= 12; ++m) {
    Energiedatensatz s;
    s.assign(b.mid((m - 1) * 440, 440));
    EXPECT_EQ(s.text(Energiedatensatz::Monat), Monatsname(m));
    EXPECT_DOUBLE_EQ(s.number(Energiedatensatz::Zaehlerstand), 1000 + 100 * m);
    // No initial reading was entered in any month, which is stored as -1 and not as 0.
    EXPECT_DOUBLE_EQ(s.number(Energiedatensatz::Anfangszaehlerstand), -1.0);
  }
}

TEST_F(EnergieDialogTest, EntryNeedsAReadingOrAnInitialReadingAndZeroIsAReading) {
  writeFile(kBuch, {});
  TE_energie d;
  Im_Dialog(d, [&] {
    d.Edit2->setText(QStringLiteral("März"));
    d.RxSpinEdit1->setValue(2024);
    d.Button1Click();  // meter "0", no initial reading
    EXPECT_EQ(texte(), QStringList({kMonatFehlt}));
    EXPECT_EQ(readFile(kBuch).size(), 0);
    answerer_.script = {messages::Answer::Yes};
    // Entering an initial reading has to be confirmed with "Yes" before its input is opened.
    d.Button4Click();
    EXPECT_TRUE(d.CurrencyEdit5->isEnabled());
    d.CurrencyEdit5->setText(QStringLiteral("0"));
    d.CurrencyEdit3->setText(QStringLiteral("60"));
    d.Button1Click();
    // The initial reading applies to one record: after saving, the input is back at -1 and locked.
    EXPECT_EQ(d.CurrencyEdit5->text(), QStringLiteral("-1"));
    EXPECT_FALSE(d.CurrencyEdit5->isEnabled());
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
  ASSERT_TRUE(lesen(1));
  // 0 is stored as a real initial reading, distinct from the -1 for none.
  EXPECT_DOUBLE_EQ(lesen(1)->number(Energiedatensatz::Anfangszaehlerstand), 0.0);
}

TEST_F(EnergieDialogTest, AnInputThatIsNoNumberIsRefusedAndNothingWritten) {
  writeFile(kBuch, {});
  TE_energie d;
  Im_Dialog(d, [&] {
    d.Edit2->setText(QStringLiteral("Mai"));
    d.CurrencyEdit3->setText(QStringLiteral("100"));
    // Month and reading are valid, so the price alone causes the refusal.
    d.CurrencyEdit1->setText(QStringLiteral("1.2.3"));
    d.Button1Click();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
    EXPECT_EQ(readFile(kBuch).size(), 0);
    EXPECT_EQ(d.CurrencyEdit3->text(), QStringLiteral("100"));  // the inputs stay
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
}

TEST_F(EnergieDialogTest, AFailedInsertKeepsTheInputsAndSaysSo) {
  writeFile(kBuch, satz(u"Januar"_qs, 2024, 100.0).bytes());
  TE_energie d;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Februar"));
    d.CurrencyEdit3->setText(QStringLiteral("200"));
    d.Edit3->setText(QStringLiteral("Ablesung"));
    {
      // The braces end the life of voll right after the save, so the simulated full disk affects
      // this one write.
      const Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
      d.Button1Click();
    }
    EXPECT_EQ(writeErrors_.size(), 1);
    // The dialog must not move on to March, or the user would have to enter February again.
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Februar"));
    EXPECT_EQ(d.CurrencyEdit3->text(), QStringLiteral("200"));
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("Ablesung"));
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
  // The failed insert also leaves the record that was already there intact.
  EXPECT_EQ(readFile(kBuch), satz(u"Januar"_qs, 2024, 100.0).bytes());
}

TEST_F(EnergieDialogTest, TheFortyFirstCommentCharacterIsRefused) {
  writeFile(kBuch, {});
  TE_energie d;
  Im_Dialog(d, [&] {
    d.Edit3->setFocus();
    // 40 characters are still accepted. The limit belongs to this dialog; the record's field takes
    // up to 60.
    d.Edit3->setText(QString(40, QLatin1Char('x')));
    QTest::keyClick(d.Edit3, Qt::Key_Y);
    EXPECT_EQ(d.Edit3->text().size(), 40);
    EXPECT_EQ(texte(), QStringList({QStringLiteral("\n  Es sind nur 40 Zeichen möglich.  \n")}));
    // With the limit reached, deleting must still work.
    QTest::keyClick(d.Edit3, Qt::Key_Backspace);
    EXPECT_EQ(d.Edit3->text().size(), 39);
    d.Button2Click();
  });
  d.Oeffnen({QStringLiteral("Strom")});
}

// --- change and delete -----------------------------------------------------------

class EnergieAenderungTest : public EnergieDialogTest {
 protected:
  void SetUp() override {
    EnergieDialogTest::SetUp();
    // The dialogs for changing and deleting need existing records, so each test starts with a full
    // year.
    writeFile(kBuch, zwoelf_monate(2024));
  }
};

TEST_F(EnergieAenderungTest, NavigatorAndChangeInPlace) {
  Te_aendern d;
  Im_Dialog(d, [&] {
    // Label15 shows the number of records and Label13 the position of the current one.
    EXPECT_EQ(d.Label15->text(), QStringLiteral("12"));
    EXPECT_TRUE(d.Button8->isEnabled());
    // The dialog opens at record 12, the last, so there is no next one. At the first record the
    // button for the previous one is grey in the same way.
    EXPECT_FALSE(d.Button6->isEnabled());
    d.Button8Click();
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Januar"));
    EXPECT_FALSE(d.Button7->isEnabled());
    d.Button6Click();
    d.Button6Click();
    EXPECT_EQ(d.Label13->text(), QStringLiteral("3"));
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("März"));
    EXPECT_EQ(d.CurrencyEdit5->text(), QStringLiteral("-1,00"));
    // July already exists as record 7; the changed record is accepted all the same and is not
    // moved.
    d.Edit2->setText(QStringLiteral("Juli"));
    d.CurrencyEdit3->setText(QStringLiteral("4712,3"));  // a decimal comma, not a blank
    d.CurrencyEdit5->setText(QStringLiteral("0"));       // a reading of 0 is a reading
    d.Button1Click();
  });
  d.Oeffnen(12);
  const QByteArray b = readFile(kBuch);
  ASSERT_EQ(b.size(), 12 * 440);
  EXPECT_EQ(lesen(3)->text(Energiedatensatz::Monat), QStringLiteral("Juli"));  // kept at its place
  EXPECT_DOUBLE_EQ(lesen(3)->number(Energiedatensatz::Zaehlerstand), 4712.3);
  EXPECT_DOUBLE_EQ(lesen(3)->number(Energiedatensatz::Anfangszaehlerstand), 0.0);
  // Record 3 covers bytes 880 to 1319. Whatever lies before and after it must be unchanged.
  EXPECT_EQ(b.left(2 * 440), zwoelf_monate(2024).left(2 * 440));
  EXPECT_EQ(b.mid(3 * 440), zwoelf_monate(2024).mid(3 * 440));
}

TEST_F(EnergieAenderungTest, DeleteFirstMiddleAndLast) {
  // First, middle and last, because the records after the deleted one have to move up and each
  // place has a different number of them: 11, 6 and 0.
  for (const qint32 n : {1, 6, 12}) {
    SCOPED_TRACE(n);
    writeFile(kBuch, zwoelf_monate(2024));
    answerer_.script = {messages::Answer::Yes};
    Te_aendern d;
    Im_Dialog(d, [&] { d.Button2Click(); });
    d.Oeffnen(n);
    QByteArray erwartet = zwoelf_monate(2024);
    // For n = 6 this cuts out bytes 2200 to 2639.
    erwartet.remove((n - 1) * 440, 440);
    EXPECT_EQ(readFile(kBuch), erwartet);
    static_cast<void>(d);
  }
}

TEST_F(EnergieAenderungTest, AStaleRecordIsNeitherChangedNorDeleted) {
  Te_aendern d;
  Im_Dialog(d, [&] {
    // Meanwhile another window removed the first record.
    QByteArray kuerzer = zwoelf_monate(2024).mid(440);
    writeFile(kBuch, kuerzer);
    // A changed reading, so that writing to the old position would show in the file: February now
    // stands where January was.
    d.CurrencyEdit3->setText(QStringLiteral("1"));
    d.Button1Click();
    EXPECT_EQ(readFile(kBuch), kuerzer);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_TRUE(answerer_.shown[0].text.startsWith(QStringLiteral("Dieser Datensatz wurde inzwischen")));
    // The dialog shows what the book holds now.
    EXPECT_EQ(d.Label15->text(), QStringLiteral("11"));
    // The book changes once more, so the record at the shown place is no longer the one on screen.
    // "Yes" is ready as an answer, and still nothing may be deleted.
    writeFile(kBuch, zwoelf_monate(2025));
    answerer_.script = {messages::Answer::Yes};
    d.Button2Click();
    EXPECT_EQ(readFile(kBuch), zwoelf_monate(2025));
    d.Button3Click();
  });
  d.Oeffnen(1);
}

// --- names -----------------------------------------------------------------------

class EnergyWindowNames : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
  }
};

TEST_P(EnergyWindowNames, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

// Add a new energy dialog to this list so that the names of its inputs are checked too.
INSTANTIATE_TEST_SUITE_P(Fenster, EnergyWindowNames,
                         ::testing::Values(Bau<TE_Anlegen>("TE_Anlegen"), Bau<TE_stamm>("TE_stamm"),
                                           Bau<TE_energie>("TE_energie"), Bau<Te_aendern>("Te_aendern"),
                                           Bau<TE_bearbeiten>("TE_bearbeiten"), Bau<TE_such>("TE_such"),
                                           Bau<TE_uebern>("TE_uebern")));

}  // namespace
