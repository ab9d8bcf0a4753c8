/*
 * Drives the settings dialog by its widgets and compares the result with the bytes of Domivo.opt
 * and of the house's .sti file, with the records in memory and with the messages shown. The first
 * fixture runs the dialog alone and puts recording lambdas in place of the main window's services;
 * the later two use a real main window, to see the toolbar, the captions and the data screen
 * follow. Optionen, Objektstamm and AktivesObjekt are globals shared by dialog, files and tests,
 * so a test sets them before it opens the dialog.
 */
#include "shell/widgets/einstellungen.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "platform/core/record.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/widgets/eingabefeldbeschriftung.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/bericht_test.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

// Types `text` over what the spin edit holds, as the user would: its own
// check drops what could never become a number of its range.
void tippen(QSpinBox* feld, const QString& text) {
  // Key events are used instead of setValue() because they can leave text that is no valid number,
  // such as an empty field or a lone minus, which the refusal test needs.
  feld->setFocus();
  feld->selectAll();
  // Removes the selected text even when `text` is empty; keyClicks() then sends nothing and the
  // field stays empty.
  QTest::keyClick(feld, Qt::Key_Backspace);
  QTest::keyClicks(feld, text);
}

// Literals with umlauts, such as "Für wen", are UTF-8 in the source and must not be read as
// Latin-1.
QString s8(const char* s) { return QString::fromUtf8(s); }

const QString kOpt = QStringLiteral("Domivo.opt");
const QString kHaus = QStringLiteral("Haus Sonnenweg");
const QString kSti = QStringLiteral("Haus Sonnenweg.sti");

// Dialog without a main window. The services it would call there are lambdas that note their call
// in folge_ or hilfe_, so a test can check which were used and in what order.
class SettingsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    opt_anlegen();
    // A toolbar width the opening keeps as it is.
    Optionen.setInt32(Optionssatz::Knopfbreite, 70);
    opt_speichern();
    writeFile(kHaus + QStringLiteral(".kvd"), {});
    // The house must be active before its master record is created, since the .sti file goes by
    // the name in AktivesObjekt.
    AktivesObjekt = kHaus;
    stamminh_anlegen();
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
                                 .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
                                 .Hilfe = [this](int k) { hilfe_ = k; },
                                 .Bildschirm = [this] { folge_ << QStringLiteral("Bildschirm"); }});
    dialog_ = std::make_unique<TEinst>();
  }
  void TearDown() override {
    dialog_.reset();
    // The hook is a global, and the footer button test sets it to a lambda that refers to that
    // test's locals, so it must not outlive the test.
    Fusszeileneditor_oeffnen = nullptr;
    DialogTest::TearDown();
  }
  // Runs `schritte` in the opened dialog; a dialog they leave open is closed with "Beenden".
  void im_Dialog(std::function<void()> schritte) {
    // The steps have to be handed over before Oeffnen(), which does not return until the dialog is
    // closed. A test that expects a refused save leaves the dialog open on purpose, and without
    // the closing call after the steps it would wait there for good.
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

  std::unique_ptr<TEinst> dialog_;
  // Names of the services in the order of their calls. "Titel" serves as the mark of a completed
  // save: it is expected after a good one and must be missing after a failed write.
  QStringList folge_;
  // -1 stands for no help requested; otherwise the number the dialog passed on.
  int hilfe_ = -1;
};

// --- saving ----------------------------------------------------------------------------

TEST_F(SettingsDialogTest, SpeichernStoresEveryFieldAtItsOffset) {
  im_Dialog([&] {
    TEinst& d = *dialog_;
    d.Button4->click();
    tippen(d.RxSpinEdit1, QStringLiteral("30"));
    tippen(d.RxSpinEdit2, QStringLiteral("7"));
    d.CheckBox2->setChecked(true);
    d.CheckBox3->setChecked(false);
    d.CheckBox4->setChecked(true);
    // Comes before the typing into RxSpinEdit4: the width field is disabled until this choice is
    // made, and a disabled field takes no keys.
    d.RadioButton4->click();
    tippen(d.RxSpinEdit4, QStringLiteral("95"));
    d.Edit1->setText(QStringLiteral("Fuss.txt"));
    tippen(d.RxSpinEdit3, QStringLiteral("14"));
    d.CheckBox1->setChecked(true);
    d.Edit2->setText(s8("Für wen"));
    d.Edit4->setText(QStringLiteral("Ort"));
    d.Edit5->setText(QStringLiteral("Anlass"));
    d.Button1->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_TRUE(texte().isEmpty());

  // The offsets as written out, not through the layout's names.
  const QByteArray opt = readFile(kOpt);
  ASSERT_EQ(opt.size(), 1076);
  // Record offsets are file positions here, as the file is one record of 1076 bytes. A text field
  // starts with its length byte: 03 at 215 counts the three bytes 80 20 20 behind it.
  const char* r = opt.constData();
  // The euro sign and two blanks: 0x80 in Windows-1252.
  EXPECT_EQ(opt.mid(215, 4), QByteArray("\x03\x80\x20\x20", 4));
  // Row height 30 at 136, tax 7 at 508, then CheckBox2, CheckBox3 and CheckBox4 as 1, 0, 1 at 232,
  // 236 and 248, and the width 95 at 520. The numbers are spelled out so that a shifted layout
  // fails here, even though program and layout would still agree with each other.
  const struct {
    int offset;
    qint32 wert;
  } zahlen[] = {{136, 30}, {508, 7}, {232, 1}, {236, 0}, {248, 1}, {520, 95}};
  for (const auto& z : zahlen) {
    SCOPED_TRACE(z.offset);
    EXPECT_EQ(readInt32(r + z.offset), z.wert);
  }
  // The three column texts lie 51 bytes apart (853, 904, 955): one length byte and room for 50
  // characters, the limit handed to readKurztext below.
  const struct {
    int offset;
    const char* text;
  } texte_[] = {{252, "Fuss.txt"}, {853, "Für wen"}, {904, "Ort"}, {955, "Anlass"}};
  for (const auto& t : texte_) {
    SCOPED_TRACE(t.offset);
    EXPECT_EQ(readKurztext(r + t.offset, 50), s8(t.text));
  }
  // The house's appointment settings are in its file at once.
  const QByteArray sti = readFile(kSti);
  ASSERT_EQ(sti.size(), 1688);
  // 1296 holds the days typed into RxSpinEdit3, 1300 the colouring switch of CheckBox1.
  EXPECT_EQ(readInt32(sti.constData() + 1296), 14);
  EXPECT_EQ(readInt32(sti.constData() + 1300), 1);
  EXPECT_EQ(folge_, (QStringList{QStringLiteral("Datenbild"), QStringLiteral("Titel"), QStringLiteral("Bildschirm"),
                                 QStringLiteral("Datenbild")}));
}

TEST_F(SettingsDialogTest, OpeningShowsTheStoredValues) {
  // Slot 1 replaces a word inside another label: the text of CheckBox3 below has to end up with
  // "Konto" in it.
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  Optionen.setText(Optionssatz::Waehrungstext, QStringLiteral("DM"));
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 25);
  Optionen.setInt32(Optionssatz::Mehrwertsteuer, 16);
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, 1);
  Optionen.setInt32(Optionssatz::Minusfarbe_Energietabellen, 0);
  Optionen.setInt32(Optionssatz::Minusfarbe_Energiewerte, 2);  // only 1 ticks
  Optionen.setInt32(Optionssatz::Knopfbreite, 88);
  Optionen.setText(Optionssatz::Fusszeilendatei, QStringLiteral("Brief.txt"));
  Optionen.setText(Optionssatz::Terminspalte_1, QStringLiteral("Wer"));
  Optionen.setText(Optionssatz::Terminspalte_2, QStringLiteral("Wo"));
  Optionen.setText(Optionssatz::Terminspalte_3, QStringLiteral("Was"));
  ASSERT_TRUE(opt_speichern());
  Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 3);
  Objektstamm.setInt32(ObjektStammSatz::Termine_farbig, 1);
  ASSERT_TRUE(stamminh_speichern());
  // What memory holds of another run is read again from the house's file.
  Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, 99);
  // Leaves the dialog on another page beforehand, so that page 0 in the steps shows that opening
  // goes back to the first page.
  dialog_->PageControl1->setCurrentIndex(2);

  im_Dialog([&] {
    TEinst& d = *dialog_;
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("DM"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 25);
    EXPECT_EQ(d.RxSpinEdit2->value(), 16);
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox3->isChecked());
    EXPECT_FALSE(d.CheckBox4->isChecked());
    EXPECT_EQ(d.CheckBox3->text(), QStringLiteral("Minuswerte in Tabellen von Objekt und Konto mit Farbe markieren"));
    EXPECT_EQ(d.RxSpinEdit4->value(), 88);
    // A stored width of 88 is shown but does not tick RadioButton4, so the field stays locked
    // until the user picks that choice.
    EXPECT_FALSE(d.RxSpinEdit4->isEnabled());
    EXPECT_FALSE(d.RadioButton4->isChecked());
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("Brief.txt"));
    EXPECT_EQ(d.RxSpinEdit3->value(), 3);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("Wer"));
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("Wo"));
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("Was"));
    // Asks for help; the number arrives in hilfe_ through the replaced service.
    d.Button3->click();
  });
  EXPECT_EQ(hilfe_, 3150);
}

TEST_F(SettingsDialogTest, ColouringSwitchOtherThanZeroOrOneLeavesTheBoxAsItWas) {
  // Neither 0 nor 1. It is saved to the file as well, because opening reads the house's record
  // from there again and would drop a value set in memory alone.
  Objektstamm.setInt32(ObjektStammSatz::Termine_farbig, 5);
  ASSERT_TRUE(stamminh_speichern());
  for (const bool vorher : {true, false}) {
    SCOPED_TRACE(vorher);
    dialog_->CheckBox1->setChecked(vorher);
    // Preset to the wrong answer, so the check cannot pass unless the steps ran.
    bool gezeigt = !vorher;
    im_Dialog([&] { gezeigt = dialog_->CheckBox1->isChecked(); });
    EXPECT_EQ(gezeigt, vorher);
  }
}

// The field accepts the minus sign, so the limit is applied on saving: -5 typed in becomes 0 both
// at offset 1296 of the file and in the record in memory.
TEST_F(SettingsDialogTest, NegativeDaysAreStoredAsNone) {
  im_Dialog([&] {
    tippen(dialog_->RxSpinEdit3, QStringLiteral("-5"));
    dialog_->Button1->click();
  });
  EXPECT_EQ(readInt32(readFile(kSti).constData() + 1296), 0);
  EXPECT_EQ(Objektstamm.int32(ObjektStammSatz::Termin_Nachlauftage), 0);
}

TEST_F(SettingsDialogTest, WithoutAnActiveHouseNoMasterFileIsWritten) {
  // With no active house the file name would shrink to the bare ending, so the test looks for a
  // stray ".sti" besides checking that the earlier house's file is unchanged. The save itself
  // still counts as done and the dialog is accepted.
  AktivesObjekt.clear();
  Objektstamm_leeren();
  const QByteArray sti = readFile(kSti);
  im_Dialog([&] {
    tippen(dialog_->RxSpinEdit3, QStringLiteral("9"));
    dialog_->Button1->click();
  });
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(readFile(kSti), sti);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral(".sti"))));
}

TEST_F(SettingsDialogTest, OutOfRangeOrEmptiedNumbersAreRefusedWithNothingStored) {
  const struct {
    const char* fall;
    // A pointer to member, so that one loop can type into a different field of the dialog for each
    // row of the table.
    QSpinBox* TEinst::*feld;
    const char* text;
    // The page the dialog must turn to, where the refused field lies: 0 for height, tax and width,
    // 2 for the days.
    int seite;
  } faelle[] = {
      {"row height emptied", &TEinst::RxSpinEdit1, "", 0}, {"row height below its range", &TEinst::RxSpinEdit1, "5", 0},
      {"tax emptied", &TEinst::RxSpinEdit2, "", 0},        {"width below its range", &TEinst::RxSpinEdit4, "20", 0},
      {"width emptied", &TEinst::RxSpinEdit4, "", 0},      {"days emptied", &TEinst::RxSpinEdit3, "", 2},
      {"days only a minus", &TEinst::RxSpinEdit3, "-", 2},
  };
  const QByteArray opt = readFile(kOpt);
  const QByteArray sti = readFile(kSti);
  // Copies taken before the loop. A save that took over the good fields before it reached the bad
  // one would show up as a difference in these bytes, even with both files untouched.
  const Optionssatz optionen = Optionen;
  const ObjektStammSatz stamm = Objektstamm;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    answerer_.shown.clear();
    bool offen = false;
    int seite = -1;
    bool fokus = false;
    im_Dialog([&] {
      TEinst& d = *dialog_;
      // Fields before and after the bad one are changed too.
      d.Edit3->setText(QStringLiteral("CHF"));
      d.Edit2->setText(QStringLiteral("neu"));
      d.CheckBox2->setChecked(true);
      // Unlocks the width field, without which the two width cases could not type anything.
      d.RadioButton4->click();
      tippen(d.*f.feld, QString::fromUtf8(f.text));
      // Makes sure the bad text really stands in the field. Had the spin edit dropped or corrected
      // it, the save would meet a valid number and the case would prove nothing.
      EXPECT_EQ((d.*f.feld)->cleanText(), QString::fromUtf8(f.text));
      d.Button1Click();
      offen = d.isVisible();
      // Opening starts on page 0, so a 2 in the days cases shows that the refusal itself turned
      // the page.
      seite = d.PageControl1->currentIndex();
      fokus = (d.*f.feld)->hasFocus();
    });
    EXPECT_TRUE(offen);
    EXPECT_EQ(seite, f.seite);
    EXPECT_TRUE(fokus);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::Error);
    EXPECT_EQ(readFile(kOpt), opt);
    EXPECT_EQ(readFile(kSti), sti);
    EXPECT_EQ(Optionen.bytes(), optionen.bytes());
    EXPECT_EQ(Objektstamm.bytes(), stamm.bytes());
  }
}

// Widths of 40 and less or 120 and more fall back to 70 in these cases, while 88 is kept in the
// test of the stored values. Memory is read while the dialog is still open, which shows that
// opening makes the correction, not a save.
TEST_F(SettingsDialogTest, StoredWidthOutsideTheRuleShowsTheStandardAndSetsItInMemory) {
  for (const qint32 gespeichert : {130, 40, 120, 0, -3}) {
    SCOPED_TRACE(gespeichert);
    Optionen.setInt32(Optionssatz::Knopfbreite, gespeichert);
    int gezeigt = 0;
    qint32 im_speicher = 0;
    im_Dialog([&] {
      gezeigt = dialog_->RxSpinEdit4->value();
      im_speicher = Optionen.int32(Optionssatz::Knopfbreite);
    });
    EXPECT_EQ(gezeigt, 70);
    EXPECT_EQ(im_speicher, 70);
  }
}

TEST_F(SettingsDialogTest, FailedWriteKeepsTheDialogOpenAndIsNoSuccess) {
  const QByteArray opt = readFile(kOpt);
  const QByteArray sti = readFile(kSti);
  const QByteArray optionen = Optionen.bytes();
  const QByteArray stamm = Objektstamm.bytes();
  bool offen = false;
  im_Dialog([&] {
    dialog_->Edit3->setText(QStringLiteral("CHF"));
    tippen(dialog_->RxSpinEdit3, QStringLiteral("9"));
    {
      // The block limits the simulated full disk to this one save; it ends before the dialog is
      // closed and the files are read back.
      Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
      dialog_->Button1Click();
    }
    offen = dialog_->isVisible();
  });
  EXPECT_TRUE(offen);
  EXPECT_FALSE(writeErrors_.isEmpty());
  EXPECT_EQ(readFile(kOpt), opt);
  EXPECT_EQ(readFile(kSti), sti);
  // The new currency and the 9 days must not stay in memory either, or the program would go on
  // with settings that no file holds.
  EXPECT_EQ(Optionen.bytes(), optionen);
  EXPECT_EQ(Objektstamm.bytes(), stamm);
  EXPECT_FALSE(folge_.contains(QStringLiteral("Titel")));
}

// --- footers -------------------------------------------------------------------------

TEST_F(SettingsDialogTest, FooterListHoldsTheTextFilesButTheProgramsOwn) {
  // Two of the six may appear. farb.txt and Styledat.txt are the program's own, Notiz.doc has
  // another ending, and the name with a leading blank is left out, in line with its refusal in the
  // next test.
  for (const char* n : {"farb.txt", "Styledat.txt", "Zweite.TXT", "fuss.txt", "Notiz.doc", " Blank.txt"})
    writeFile(QString::fromUtf8(n), "Text");
  QStringList liste;
  QString gewaehlt;
  // Not empty at the start, so an empty result can only come from the clearing button.
  QString geleert = QStringLiteral("x");
  im_Dialog([&] {
    TEinst& d = *dialog_;
    for (int i = 0; i < d.ListBox1->count(); ++i) liste << d.ListBox1->item(i)->text();
    // Brings the list's page to the front first, so that the entry has a place on screen for the
    // mouse click.
    d.PageControl1->setCurrentIndex(1);
    QListWidgetItem* eintrag = d.ListBox1->item(1);
    QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, d.ListBox1->visualItemRect(eintrag).center());
    gewaehlt = d.Edit1->text();
    d.SpeedButton1->click();
    geleert = d.Edit1->text();
  });
  // Shows two rules at once: the ending counts in either case (.TXT), and the order ignores case,
  // since by character code "Z" would come before "f".
  EXPECT_EQ(liste, (QStringList{QStringLiteral("fuss.txt"), QStringLiteral("Zweite.TXT")}));
  EXPECT_EQ(gewaehlt, QStringLiteral("Zweite.TXT"));
  EXPECT_TRUE(geleert.isEmpty());
}

TEST_F(SettingsDialogTest, FooterNameThatCannotBeAFileIsRefused) {
  const QByteArray opt = readFile(kOpt);
  // Names with a path separator, with a leading blank, or that mean a folder. They are refused
  // with a hint, where the bad numbers above give an error, and nothing is written.
  for (const char* name : {"../fuss.txt", "a/b.txt", " fuss.txt", ".."}) {
    SCOPED_TRACE(name);
    answerer_.shown.clear();
    bool offen = false;
    im_Dialog([&] {
      dialog_->Edit1->setText(QString::fromUtf8(name));
      dialog_->Button1Click();
      offen = dialog_->isVisible();
    });
    EXPECT_TRUE(offen);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::Hint);
    EXPECT_EQ(readFile(kOpt), opt);
  }
}

TEST_F(SettingsDialogTest, FooterButtonClosesTheDialogAndOpensTheEditorOnTheName) {
  QStringList geoeffnet;
  bool offen_dabei = true;
  // Stands in for the footer editor. It notes the name it gets and clears offen_dabei, which lets
  // the steps check that the call came within the button's click.
  Fusszeileneditor_oeffnen = [&](const QString& name) {
    geoeffnet << name;
    offen_dabei = false;
  };
  const QByteArray opt = readFile(kOpt);
  im_Dialog([&] {
    dialog_->Edit1->setText(QStringLiteral("Brief.txt"));
    dialog_->Button8->click();
    EXPECT_FALSE(offen_dabei);
  });
  EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("Brief.txt")});
  // Leaving by this button is no save: the name typed in goes to the editor, while the options
  // file keeps its old bytes.
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_EQ(readFile(kOpt), opt);
}

// --- from the main window ------------------------------------------------------------

class SettingsCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    fenster_ = std::make_unique<TForm1>();
    dialog_ = new TEinst(fenster_.get());
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }
  // Current widths in toolbar order, compared below with a list of sixteen equal numbers, so one
  // button left behind fails the test.
  QList<int> breiten() const {
    QList<int> b;
    for (const QToolButton* k : fenster_->Werkzeugknoepfe()) b << k->width();
    return b;
  }
  std::unique_ptr<TForm1> fenster_;
  TEinst* dialog_ = nullptr;
};

TEST_F(SettingsCommandTest, WidthActsOnTheToolbarAtOnceAndIsWrittenOnlyBySpeichern) {
  for (const bool speichern : {false, true}) {
    SCOPED_TRACE(speichern);
    Optionen.setInt32(Optionssatz::Knopfbreite, 70);
    ASSERT_TRUE(opt_speichern());
    // Puts the toolbar back to 70, like memory and file before it, so the second round does not
    // start from the 90 of the first.
    fenster_->Knopfbreite_setzen(70);
    const int neu = speichern ? 100 : 90;
    QList<int> waehrenddessen;
    bool datenbild = true;
    // Queued before the click, because the click does not return while the dialog is open; the
    // timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, [&] {
      datenbild = !fenster_->Panel2->isHidden();
      dialog_->RadioButton4->click();
      tippen(dialog_->RxSpinEdit4, QString::number(neu));
      waehrenddessen = breiten();
      (speichern ? dialog_->Button1 : dialog_->Button2)->click();
    });
    fenster_->SpeedButton16->click();
    EXPECT_FALSE(datenbild);
    EXPECT_EQ(waehrenddessen, QList<int>(16, neu));
    // After "Beenden" the toolbar keeps the 90 although the file still says 70: the width takes
    // effect while typing and is not taken back.
    EXPECT_EQ(breiten(), QList<int>(16, neu));
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(readInt32(readFile(kOpt).constData() + 520), speichern ? neu : 70);
    EXPECT_FALSE(fenster_->Panel2->isHidden());
  }
}

TEST_F(SettingsCommandTest, ClosingKeepsASwitchedOffDataScreenHidden) {
  Optionen.setInt32(Optionssatz::Datenbild_aus, 1);
  QTimer::singleShot(0, [&] { dialog_->close(); });
  fenster_->Einstellungen1Click();
  EXPECT_FALSE(dialog_->isVisible());
  // The counterpart to the test above, where closing shows Panel2 again: with the switch at 1 it
  // has to stay hidden.
  EXPECT_TRUE(fenster_->Panel2->isHidden());
  // Optionen is global and outlives this test, so the switch is put back.
  Optionen.setInt32(Optionssatz::Datenbild_aus, 0);
}

// --- the field captions from the main window ------------------------------------------

class FieldCaptionCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    fenster_ = std::make_unique<TForm1>();
    dialog_ = new TForm3(fenster_.get());
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }
  std::unique_ptr<TForm1> fenster_;
  TForm3* dialog_ = nullptr;
};

TEST_F(FieldCaptionCommandTest, NewCaptionsShowAtOnceInTheMainWindowAndInAReport) {
  bool datenbild = true;
  // Runs inside the dialog that the command below opens. ComboBox1 gives the word used for the
  // flat, Edit2 the one used for the category.
  QTimer::singleShot(0, [&] {
    datenbild = !fenster_->Panel2->isHidden();
    dialog_->ComboBox1->setEditText(QStringLiteral("Konto"));
    dialog_->Edit2->setText(QStringLiteral("Kategorie"));
    dialog_->Button1->click();
  });
  fenster_->Eingabefeldbeschriftungndern1Click();
  EXPECT_FALSE(datenbild);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(fenster_->SpeedButton3->text(), QStringLiteral("Konto"));
  EXPECT_EQ(fenster_->Wohnungbearbeiten1->text(), QStringLiteral("Konto bearbeiten"));
  EXPECT_EQ(fenster_->NeueWohnunganlegen1->text(), QStringLiteral("Neues Konto anlegen"));
  EXPECT_EQ(fenster_->Rubrikbearbeiten1->text(), QStringLiteral("Kategorie bearbeiten"));
  EXPECT_TRUE(fenster_->StatusBar1_Panels[0]->text().contains(QStringLiteral(">>> Konto: ")));
  EXPECT_FALSE(fenster_->Panel2->isHidden());

  // A report drawn now takes them too.
  AktivesObjekt = kHaus;
  // One record makes up the whole file, and Satznummer 1 picks it. Its values "EG" and "Heizung"
  // contain neither new caption, so a match in the report's text comes from the captions.
  Objektsatz b;
  b.setText(Objektsatz::Wohnung, QStringLiteral("EG"));
  b.setText(Objektsatz::Rubrik, QStringLiteral("Heizung"));
  writeFile(kHaus + QStringLiteral(".kvd"), b.bytes());
  Satznummer = 1;
  // Starts from default print settings, so the report does not depend on what an earlier test left
  // in this global.
  Druckersatz = Druckersatzdaten();
  TForm14 bericht;
  bericht.datensatz_drucken();
  const QString pdf = path(QStringLiteral("bericht.pdf"));
  ASSERT_TRUE(bericht.Pdf_schreiben(pdf));
  const QString text = Seitentexte(pdf).join(QLatin1Char('\n'));
  EXPECT_TRUE(text.contains(QStringLiteral("Kategorie"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Konto"))) << text.toStdString();
}

}  // namespace
