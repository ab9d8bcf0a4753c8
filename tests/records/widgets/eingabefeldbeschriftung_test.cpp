/*
 * Drives the caption dialog TForm3 as a user would and checks what reaches its lines, the caption
 * file and the shared Beschriftungen record. The fixture creates a fresh dialog for each test, and
 * callbacks in place of the main window note what they are asked for. A test usually prepares the
 * file, hands its steps to im_Dialog, which runs them while the dialog is open, and then compares
 * file and memory. Steps that only make sense in an open dialog therefore belong inside the
 * lambda, and checks on the finished file after it.
 */
#include "records/widgets/eingabefeldbeschriftung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/core/record.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/buchung_erfassen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

// Literals with umlauts are UTF-8 bytes, so they are decoded explicitly before comparison.
QString s8(const char* s) { return QString::fromUtf8(s); }

const QString kDatei = QStringLiteral("Beschriftung.men");
const QString kGrenze = s8("\n  Es sind nur 18 Zeichen möglich.  \n");

// Line by line, top to bottom: the caption label, the input and its slot.
struct Zeile {
  // Pointers to members let one constant table serve the new dialog object of each test; they are
  // applied with dialog_.get()->*.
  QLabel* TForm3::*label;
  QLineEdit* TForm3::*feld;  // null: the unit-term list
  int slot;
};
// The order matters beyond the loops: the Grundeinstellung test pairs its texts with these rows by
// index. Index and slot differ, as slot 13 stands fifth, between slots 4 and 5.
const Zeile kZeilen[] = {
    {&TForm3::Label1, nullptr, 1},           {&TForm3::Label2, &TForm3::Edit2, 2},
    {&TForm3::Label3, &TForm3::Edit3, 3},    {&TForm3::Label4, &TForm3::Edit4, 4},
    {&TForm3::Label15, &TForm3::Edit13, 13}, {&TForm3::Label5, &TForm3::Edit5, 5},
    {&TForm3::Label6, &TForm3::Edit6, 6},    {&TForm3::Label7, &TForm3::Edit7, 7},
    {&TForm3::Label8, &TForm3::Edit8, 8},    {&TForm3::Label9, &TForm3::Edit9, 9},
    {&TForm3::Label10, &TForm3::Edit10, 10}, {&TForm3::Label11, &TForm3::Edit11, 11},
    {&TForm3::Label12, &TForm3::Edit12, 12},
};

class FieldCaptionDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    // folge_ collects the calls in the order they arrive, so a test can compare a whole sequence.
    // The help page goes to hilfe_ and stays out of that sequence.
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
                                 .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
                                 .Befehl_vorbereiten = [this](bool) { folge_ << QStringLiteral("vorbereiten"); },
                                 .Hilfe = [this](int k) { hilfe_ = k; }});
    dialog_ = std::make_unique<TForm3>();
  }
  void TearDown() override {
    // As a member the dialog would live until the fixture's destructor, which runs after TearDown;
    // the reset ends it before the base class cleans up.
    dialog_.reset();
    DialogTest::TearDown();
  }
  // A caption file whose every slot reads "S<slot>".
  void eigene_Beschriftungen() {
    Beschriftungssatz satz;
    // Fills the slots without a line in the dialog too, so that a save which disturbs them shows.
    // Distinct values also reveal two lines that were swapped.
    for (int i = 0; i < Beschriftungssatz::Slots; ++i) satz.setSlot(i, QStringLiteral("S%1").arg(i));
    writeFile(kDatei, satz.bytes());
  }
  // Slot `i` of the file, read at its offset.
  QString im_File(int i) const { return readKurztext(readFile(kDatei).constData() + 21 * i, 20); }
  QString eingabe(const Zeile& z) const {
    return z.feld ? (dialog_.get()->*z.feld)->text() : dialog_->ComboBox1->currentText();
  }
  // Sets the text from code rather than by key presses, so texts longer than the typing limit can
  // be entered. The combo box takes terms that are not in its list.
  void setzen(const Zeile& z, const QString& text) {
    if (z.feld)
      (dialog_.get()->*z.feld)->setText(text);
    else
      dialog_->ComboBox1->setEditText(text);
  }
  // Im_Dialog gets the steps before Oeffnen is called. An ASSERT that fails inside the steps
  // leaves only that lambda, so the check behind it still closes the dialog. Steps that closed the
  // dialog themselves are not followed by a second closing.
  void im_Dialog(std::function<void()> schritte) {
    Im_Dialog(*dialog_, [&] {
      schritte();
      if (dialog_->isVisible()) dialog_->Button2Click();
    });
    dialog_->Oeffnen();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::unique_ptr<TForm3> dialog_;
  QStringList folge_;
  // -1 means that no help page was asked for.
  int hilfe_ = -1;
};

TEST_F(FieldCaptionDialogTest, OpeningShowsEachSlotInItsLine) {
  eigene_Beschriftungen();
  im_Dialog([&] {
    for (const Zeile& z : kZeilen) {
      SCOPED_TRACE(z.slot);
      EXPECT_EQ((dialog_.get()->*z.label)->text(), QStringLiteral("S%1").arg(z.slot));
      EXPECT_EQ(eingabe(z), QStringLiteral("S%1").arg(z.slot));
    }
    // The offered terms stay fixed although the line itself shows "S1", which is not among them.
    QStringList liste;
    for (int i = 0; i < dialog_->ComboBox1->count(); ++i) liste << dialog_->ComboBox1->itemText(i);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Konto"), QStringLiteral("Kostenstelle"), QStringLiteral("Wohnung")}));
    EXPECT_EQ(dialog_->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Umrandung)));
    EXPECT_EQ(dialog_->GroupBox2->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Innenflaechen)));
    dialog_->Button4->click();
  });
  // The number arrives through the Hilfe callback when Button4 is clicked.
  EXPECT_EQ(hilfe_, 1050);
  // "Beenden" refreshes the main window.
  EXPECT_EQ(folge_, (QStringList{QStringLiteral("vorbereiten"), QStringLiteral("Titel"), QStringLiteral("Datenbild")}));
}

TEST_F(FieldCaptionDialogTest, SpeichernStoresEachLineInItsSlotAndLeavesTheOthers) {
  eigene_Beschriftungen();
  im_Dialog([&] {
    for (const Zeile& z : kZeilen) setzen(z, QStringLiteral("Neu %1").arg(z.slot));
    // Any term of the user's own, cut to the field.
    setzen(kZeilen[0], QStringLiteral("Abrechnungseinheit Nr. 12345"));
    dialog_->Button1->click();
    // A successful save closes the dialog by itself, so im_Dialog does not press Button2
    // afterwards and the result stays Accepted.
    EXPECT_FALSE(dialog_->isVisible());
  });
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  // 16 slots of 21 bytes each, the same step im_File uses, give 336.
  EXPECT_EQ(readFile(kDatei).size(), 336);
  // The term entered has 28 characters and a slot holds 20: the 18 of the word, the blank and the
  // "N".
  EXPECT_EQ(im_File(1), QStringLiteral("Abrechnungseinheit N"));
  for (int i = 2; i <= 13; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(im_File(i), QStringLiteral("Neu %1").arg(i));
    // The record in memory must follow the file, since other dialogs take their captions without a
    // restart.
    EXPECT_EQ(Beschriftungen.slot(i), QStringLiteral("Neu %1").arg(i));
  }
  // These slots have no line in the dialog. They keep their "S" values only if the save changes
  // the loaded record instead of writing a blank one.
  for (int i : {0, 14, 15}) EXPECT_EQ(im_File(i), QStringLiteral("S%1").arg(i));
  EXPECT_EQ(Beschriftungen.slot(1), QStringLiteral("Abrechnungseinheit N"));
  EXPECT_TRUE(folge_.contains(QStringLiteral("Titel")));
}

TEST_F(FieldCaptionDialogTest, BeendenStoresNothing) {
  eigene_Beschriftungen();
  const QByteArray vorher = readFile(kDatei);
  im_Dialog([&] {
    for (const Zeile& z : kZeilen) setzen(z, QStringLiteral("anders"));
    dialog_->Button2->click();
  });
  EXPECT_EQ(readFile(kDatei), vorher);
  // The shared record still holds what was read on opening; the edits stayed in the input fields.
  EXPECT_EQ(Beschriftungen.slot(3), QStringLiteral("S3"));
}

TEST_F(FieldCaptionDialogTest, SaveAfterTheFileWasRemovedWritesItAgain) {
  im_Dialog([&] {
    // The removal must succeed, otherwise the save would merely overwrite an existing file and the
    // test would prove nothing.
    ASSERT_TRUE(QFile::remove(path(kDatei)));
    dialog_->Edit2->setText(QStringLiteral("Kategorie"));
    dialog_->Button1->click();
  });
  ASSERT_TRUE(QFile::exists(path(kDatei)));
  EXPECT_EQ(im_File(2), QStringLiteral("Kategorie"));
  // A line nobody edited is written as well, so the new file holds more than the changed slot.
  EXPECT_EQ(im_File(1), QStringLiteral("Wohnung"));
}

TEST_F(FieldCaptionDialogTest, CaptionFileThatCannotBeMadeEndsTheCommandWithItsMessage) {
  ASSERT_TRUE(QFile::remove(path(kDatei)));
  bool gezeigt = false;
  {
    // The fault lasts as long as this object, so the enclosing braces decide which calls see a
    // write-protected folder.
    Dateifehler_simulieren schreibgeschuetzt(Dateifehler::Ordner_schreibgeschuetzt);
    // Should the dialog open against expectation, this closes it, so Oeffnen returns and the test
    // fails instead of hanging.
    QTimer::singleShot(0, [&] {
      gezeigt = dialog_->isVisible();
      dialog_->reject();
    });
    EXPECT_FALSE(dialog_->Oeffnen());
    // Lets the timer fire here if Oeffnen ran no event loop. Left pending, it would reject the
    // dialog that im_Dialog opens further down.
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(gezeigt);
  EXPECT_TRUE(texte().contains(s8("\n         Datei wird neu angelegt  \n Bitte wiederhollen Sie den Aufruf.\n")));
  // The data screen is back; the next call finds the file.
  EXPECT_EQ(folge_.value(folge_.size() - 1), QStringLiteral("Datenbild"));
  // With the fault gone the same command succeeds and shows the basic captions.
  im_Dialog([&] { EXPECT_EQ(dialog_->Edit2->text(), QStringLiteral("Rubrik")); });
  EXPECT_TRUE(QFile::exists(path(kDatei)));
}

TEST_F(FieldCaptionDialogTest, FailedWriteKeepsTheDialogOpen) {
  eigene_Beschriftungen();
  const QByteArray vorher = readFile(kDatei);
  bool offen = false;
  im_Dialog([&] {
    dialog_->Edit2->setText(QStringLiteral("Kategorie"));
    {
      Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
      // The slot is called directly so that the write surely falls within the life of the
      // simulated fault.
      dialog_->Button1Click();
    }
    // Noted here because im_Dialog closes the dialog right after the steps; a check after it would
    // find it closed in either case.
    offen = dialog_->isVisible();
  });
  EXPECT_TRUE(offen);
  EXPECT_FALSE(writeErrors_.isEmpty());
  EXPECT_EQ(readFile(kDatei), vorher);
  // Memory must not run ahead of the file: after the failed write both still hold the old
  // captions.
  EXPECT_EQ(Beschriftungen.bytes(), vorher);
}

TEST_F(FieldCaptionDialogTest, TypedInputStopsAtEighteenCharactersInTheLimitedLines) {
  im_Dialog([&] {
    QLineEdit* e = dialog_->Edit2;
    e->setFocus();
    // Exactly at the limit: the next letter is refused with a message, while Backspace still
    // works. After it 17 characters remain, so one more letter fits and makes 18 again.
    e->setText(QString(18, u'a'));
    e->end(false);
    QTest::keyClick(e, Qt::Key_B);
    EXPECT_EQ(e->text(), QString(18, u'a'));
    EXPECT_EQ(texte(), QStringList{kGrenze});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Information);
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), QString(17, u'a'));
    QTest::keyClick(e, Qt::Key_B);
    EXPECT_EQ(e->text(), QString(17, u'a') + u'b');
    // A selection the letter would replace still counts.
    e->selectAll();
    QTest::keyClick(e, Qt::Key_C);
    EXPECT_EQ(e->text(), QString(17, u'a') + u'b');
    EXPECT_EQ(answerer_.shown.size(), 2);

    // The last line takes any length and the file its first 20 characters.
    answerer_.shown.clear();
    dialog_->Edit12->setFocus();
    dialog_->Edit12->clear();
    QTest::keyClicks(dialog_->Edit12, QStringLiteral("Bemerkung zum Vorgang x"));
    EXPECT_TRUE(answerer_.shown.isEmpty());
    dialog_->Button1->click();
  });
  // 23 characters were typed; the file keeps 20 and drops the "g", the blank and the "x".
  EXPECT_EQ(im_File(12), QStringLiteral("Bemerkung zum Vorgan"));
}

TEST_F(FieldCaptionDialogTest, CaptionShowsTheNewTextWhileItIsTypedAndEnterMovesOn) {
  im_Dialog([&] {
    dialog_->Edit3->setFocus();
    dialog_->Edit3->clear();
    QTest::keyClicks(dialog_->Edit3, QStringLiteral("Titel"));
    EXPECT_EQ(dialog_->Label3->text(), QStringLiteral("Titel"));
    // The neighbouring caption stays, so typing changes only the label of its own line.
    EXPECT_EQ(dialog_->Label2->text(), QStringLiteral("Rubrik"));
    QTest::keyClick(dialog_->Edit3, Qt::Key_Return);
    // Enter must only move the focus; if it reached a default button, the dialog could save or
    // close here.
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit4);
    QTest::keyClick(dialog_->Edit4, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit3);
    // After line 13 (Edit12) comes the income line, then the unit term.
    dialog_->Edit12->setFocus();
    QTest::keyClick(dialog_->Edit12, Qt::Key_Return);
    // Edit13 stands fifth in kZeilen, but the focus reaches it from Edit12, so the key order is
    // not the order of that table.
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit13);
  });
  // Nothing typed reaches the file before "Speichern >>".
  EXPECT_EQ(im_File(3), QStringLiteral("Bezeichnung"));
}

TEST_F(FieldCaptionDialogTest, GrundeinstellungWritesTheBasicCaptionsAndStaysOpen) {
  eigene_Beschriftungen();
  const QByteArray vorher = readFile(kDatei);
  // Ordered like kZeilen, not by slot: grund[4], "Erhalten von", belongs to slot 13.
  const char* const grund[] = {"Wohnung",    "Rubrik",       "Bezeichnung", "Gezahlt an", "Erhalten von",
                               "Betrag",     "Datum",        "Termindatum", "Bild Beleg", "Sonstiges",
                               "Hersteller", "Kundendienst", "Bemerkung"};
  im_Dialog([&] {
    // The scripted answer stands in for the user's reply to the question; No must leave both the
    // file and the input lines alone.
    answerer_.script = {messages::Answer::No};
    dialog_->Button3->click();
    EXPECT_EQ(readFile(kDatei), vorher);
    EXPECT_EQ(dialog_->Edit2->text(), QStringLiteral("S2"));

    answerer_.script = {messages::Answer::Yes};
    dialog_->Button3->click();
    EXPECT_TRUE(dialog_->isVisible());
    for (size_t i = 0; i < std::size(kZeilen); ++i) {
      SCOPED_TRACE(kZeilen[i].slot);
      EXPECT_EQ(eingabe(kZeilen[i]), s8(grund[i]));
      EXPECT_EQ((dialog_.get()->*kZeilen[i].label)->text(), s8(grund[i]));
      // Read while the dialog is still open: the basic captions are written at once, without
      // "Speichern >>".
      EXPECT_EQ(im_File(kZeilen[i].slot), s8(grund[i]));
    }
  });
  // One question for each click and no further message after Yes.
  ASSERT_EQ(answerer_.shown.size(), 2);
  EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::InformationQuestion);
  EXPECT_EQ(answerer_.shown.at(0).text, s8(" Durch die Grundeinstellung werden eventuell von Ihnen\n"
                                           "   erstellte Eingabefeldbeschreibungstexte gelöscht.\n\n"
                                           "     Möchten Sie die Grundeinstellung vornehmen?\n"));
  for (int i : {0, 14, 15}) EXPECT_EQ(im_File(i), QStringLiteral("S%1").arg(i));
}

TEST_F(FieldCaptionDialogTest, NewCaptionsShowInTheEntryDialog) {
  im_Dialog([&] {
    dialog_->ComboBox1->setEditText(QStringLiteral("Konto"));
    dialog_->Edit2->setText(QStringLiteral("Kategorie"));
    dialog_->Edit13->setText(QStringLiteral("Eingang von"));
    dialog_->Button1->click();
  });
  // Created after the save and given no captions by the test, so it can only show the new ones by
  // way of the shared data.
  TForm2 eingabe;
  eingabe.Beschriftungen_setzen();
  EXPECT_EQ(eingabe.Lwohnung->text(), QStringLiteral("Konto"));
  EXPECT_EQ(eingabe.Lrubrik->text(), QStringLiteral("Kategorie"));
}

}  // namespace
