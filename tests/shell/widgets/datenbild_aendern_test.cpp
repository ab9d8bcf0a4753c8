/*
 * Checks the editor for the data screen's layout table, in which each entry holds width, height,
 * left and top for a class of screens. Typing into one of the four spin boxes stores all four
 * values in the entries that fit the current screen and moves the panel at once; separate buttons
 * write the table to Datenbild.dtb or bring back the defaults. Datenbild and Datenbild_Sperre are
 * globals shared by editor, panel and tests. The first fixture uses a bare panel and an invented
 * screen size, the second the real main window and the real screen.
 */
#include "shell/widgets/datenbild_aendern.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <memory>
#include <set>

#include "platform/core/numbers.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

// The order of the fields matters, because the tests fill them by position: {900, 500, 5, -5} is
// width 900, height 500, left 5 and top -5.
struct Eintrag {
  qint32 breite, hoehe, links, oben;
  bool operator==(const Eintrag&) const = default;
};

Eintrag eintrag(const Datenbildsatz& s, int k) {
  return {s.int32(Datenbildsatz::Breite(k)), s.int32(Datenbildsatz::Hoehe(k)), s.int32(Datenbildsatz::Links(k)),
          s.int32(Datenbildsatz::Oben(k))};
}

// The panel and the editor are plain pointers because the window owns them as their Qt parent;
// resetting fenster_ deletes both.
class LayoutEditorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    opt_lesen();
    ASSERT_TRUE(Datenbild_anlegen());
    // Taken straight after the table is created, so this copy holds the defaults against which the
    // tests compare.
    grund_ = Datenbild;
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(1920, 1080);
    schirm_ = new TDatenbildschirm(fenster_.get());
    editor_ = new TForm52(fenster_.get(), schirm_);
    // The measure is fetched through this function, so a test changes the screen just by assigning
    // mass_.
    editor_->Bildschirm_geben = [this] { return mass_; };
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }

  // Each setValue() that really changes a field sets off the editor's handler by itself, so
  // intermediate combinations pass through the table before the last field is set.
  void eingeben(const Eintrag& e) {
    editor_->RxSpinEdit1->setValue(e.breite);
    editor_->RxSpinEdit2->setValue(e.hoehe);
    editor_->RxSpinEdit3->setValue(e.links);
    editor_->RxSpinEdit4->setValue(e.oben);
  }
  // QSpinBox keeps its lineEdit() accessor protected. The inner field is looked up as a child,
  // since only there can the text be emptied.
  static QLineEdit* textfeld(QSpinBox* s) { return s->findChild<QLineEdit*>(); }

  // This size at 96 dpi belongs to entries 5 and 7, and 7, as the last, places the panel.
  Bildschirmmass mass_{1920, 1080, 96};
  Datenbildsatz grund_;
  std::unique_ptr<QWidget> fenster_;
  TDatenbildschirm* schirm_ = nullptr;
  TForm52* editor_ = nullptr;
};

TEST_F(LayoutEditorTest, WindowHasItsCaptionFieldsAndButtons) {
  EXPECT_EQ(editor_->windowTitle(), QStringLiteral("Datenbildschirm verändern"));
  EXPECT_GE(editor_->width(), 423);
  EXPECT_GE(editor_->height(), 207);
  EXPECT_EQ(editor_->Label2->text(), QStringLiteral("Datenbildschirm  nach rechts oder links verschieben. "));
  EXPECT_EQ(editor_->RxSpinEdit1->maximum(), 100000);
  EXPECT_EQ(editor_->RxSpinEdit1->minimum(), 0);
  // Left may be any negative number, so that the panel can be moved out past the left edge,
  // whereas the width starts at 0.
  EXPECT_EQ(editor_->RxSpinEdit3->minimum(), std::numeric_limits<int>::min());
  EXPECT_EQ(editor_->Button2->text(), QStringLiteral("Grundeinstellung"));
}

// A change goes into the entry of every screen class that holds; the panel
// is placed by the last, and a height, left or top change moves "Wasser"
// and "Heizöl" about the panel's middle (100 pixels left in entry 0).
TEST_F(LayoutEditorTest, ChangeGoesIntoEveryEntryOfTheScreen) {
  // Several classes can hold at once: 1600x1200 at 96 dpi falls into 5, 7 and 9. At 120 dpi
  // 1920x1080 uses 4 and 6 instead of 5 and 7.
  const struct {
    Bildschirmmass mass;
    std::set<int> eintraege;
  } faelle[] = {
      {{1920, 1080, 96}, {5, 7}}, {{1920, 1080, 120}, {4, 6}}, {{800, 600, 96}, {3}},         {{800, 600, 120}, {2}},
      {{1024, 600, 120}, {0}},    {{1024, 600, 96}, {1}},      {{1600, 1200, 96}, {5, 7, 9}}, {{1366, 768, 96}, {5}},
  };
  const Eintrag neu{700, 400, -30, 12};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.mass.breite << "x" << f.mass.hoehe << "@" << f.mass.dpi);
    // The fields start from other values, so that each of the four changes.
    Datenbild_Sperre = 1;
    eingeben({1, 1, 1, 1});
    Datenbild_Sperre = 0;
    // The table goes back to the defaults after the fields were preset, so any difference found
    // below comes from entering neu.
    Datenbild = grund_;
    mass_ = f.mass;
    eingeben(neu);
    for (int k = 0; k < Datenbildsatz::Eintraege; ++k)
      EXPECT_EQ(eintrag(Datenbild, k), f.eintraege.count(k) ? neu : eintrag(grund_, k)) << "entry " << k;
    // The set is ordered, so its last element is the highest entry, the one that places the panel.
    const int letzter = *f.eintraege.rbegin();
    EXPECT_EQ(schirm_->geometry(), Datenbild_Platz(Datenbild, letzter, f.mass.breite, f.mass.hoehe));
    // Half of 700 is 350: Button6 stands at 350, and Button5 at 270, or at 250 when entry 0
    // applies.
    const int m = numbers::half(neu.breite);
    EXPECT_EQ(schirm_->Button5->x(), letzter == 0 ? m - 100 : m - 80);
    EXPECT_EQ(schirm_->Button6->x(), m);
  }
}

TEST_F(LayoutEditorTest, OpeningShowsTheCurrentEntryWithoutStoringIt) {
  Datenbild.setInt32(Datenbildsatz::Breite(5), 1);  // only in memory: the opener reads the file again
  Im_Dialog(*editor_, [&] {
    EXPECT_EQ(editor_->RxSpinEdit1->value(), 830);
    EXPECT_EQ(editor_->RxSpinEdit2->value(), 460);
    EXPECT_EQ(editor_->RxSpinEdit3->value(), -12);
    EXPECT_EQ(editor_->RxSpinEdit4->value(), 0);
    editor_->close();
  });
  editor_->Oeffnen();
  // Equality shows two things: the 1 in entry 5 was replaced by what the file holds, and filling
  // the fields did not store anything.
  EXPECT_EQ(Datenbild, grund_);
  // The lock has to be released again after opening, or later input would not reach the table.
  EXPECT_EQ(Datenbild_Sperre, 0);
}

// An emptied field stores none of the four, not even those before it, and
// leaves the panel where it is.
TEST_F(LayoutEditorTest, EmptiedFieldIsRefusedAndNothingIsStored) {
  eingeben({830, 460, -12, 0});
  // Entering the values has already changed the table, so it is set back before the refusal is
  // tested.
  Datenbild = grund_;
  const QRect platz = schirm_->geometry();
  textfeld(editor_->RxSpinEdit3)->clear();
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown.front().text, QStringLiteral("'' ist kein gültiger Integerwert"));
  // A valid change in another field is refused too as long as one field is empty, with a second
  // message. The 999 stays in its box and is stored together with the -7 further down.
  editor_->RxSpinEdit1->setValue(999);
  EXPECT_EQ(answerer_.shown.size(), 2);
  EXPECT_EQ(Datenbild, grund_);
  EXPECT_EQ(schirm_->geometry(), platz);

  textfeld(editor_->RxSpinEdit3)->setText(QStringLiteral("-7"));
  EXPECT_EQ(eintrag(Datenbild, 7), (Eintrag{999, 460, -7, 0}));
}

TEST_F(LayoutEditorTest, SaveWritesTheTableAgainAfterTheFileWasRemoved) {
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("Datenbild.dtb"))));
  eingeben({900, 500, 5, -5});
  // Hidden first, so the last check shows that saving brings the panel back on screen.
  schirm_->hide();
  editor_->Button1Click();
  const QByteArray datei = readFile(QStringLiteral("Datenbild.dtb"));
  ASSERT_EQ(datei.size(), Datenbildsatz::Size);
  Datenbildsatz gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(eintrag(gelesen, 7), (Eintrag{900, 500, 5, -5}));
  // Both entries of this screen must have reached the file, not just the one that places the
  // panel.
  EXPECT_EQ(eintrag(gelesen, 5), (Eintrag{900, 500, 5, -5}));
  EXPECT_FALSE(schirm_->isHidden());
}

TEST_F(LayoutEditorTest, DefaultsOnlyWhenTheUserSaysYes) {
  eingeben({900, 500, 5, -5});
  const Datenbildsatz geaendert = Datenbild;
  // Sets the answer for the next question box; with No, the table must stay exactly as it was
  // changed.
  answerer_.script = {messages::Answer::No};
  editor_->Button2Click();
  EXPECT_EQ(Datenbild, geaendert);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown.front().text.startsWith(
      QStringLiteral("Durch die Grundeinstellung werden von Ihnen bereits geänderte    \n")));

  editor_->Button1Click();  // stored, then back to the defaults
  answerer_.script = {messages::Answer::Yes};
  editor_->Button2Click();
  EXPECT_EQ(Datenbild, grund_);
  // The changed table was saved just before, so finding the defaults here shows that the file was
  // rewritten as well as the memory.
  EXPECT_EQ(readFile(QStringLiteral("Datenbild.dtb")), grund_.bytes());
  EXPECT_EQ(schirm_->geometry(), Datenbild_Platz(grund_, 7, 1920, 1080));
}

}  // namespace

namespace {

// Here Bildschirm_geben is left as it is, so the size of the machine running the test decides
// which entry is used.
class LayoutCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    opt_lesen();
    fenster_ = std::make_unique<TForm1>();
    editor_ = new TForm52(fenster_.get(), fenster_->Panel2);
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }
  std::unique_ptr<TForm1> fenster_;
  TForm52* editor_ = nullptr;
};

// The command shows the panel, hides the title labels and opens the editor
// on the entry the panel stands by.
TEST_F(LayoutCommandTest, CommandOpensTheEditorOnTheCurrentEntry) {
  const Bildschirmmass b = TDatenbildschirm::Bildschirm_messen(editor_);
  // The entry is worked out from the measured screen in the test itself, because its number
  // differs from machine to machine.
  const int k = Datenbild_Index(b.breite, b.hoehe, b.dpi);
  Datenbild.setInt32(Datenbildsatz::Breite(k), 777);
  // The editor reads the file again when it opens, so the 777 has to be saved and not just set in
  // memory.
  ASSERT_TRUE(Datenbild_speichern());
  fenster_->show();
  fenster_->Panel2->hide();
  Im_Dialog(*editor_, [&] {
    EXPECT_TRUE(fenster_->Panel2->isVisible());
    EXPECT_FALSE(fenster_->Label1->isVisible());
    EXPECT_EQ(editor_->RxSpinEdit1->value(), 777);
    editor_->RxSpinEdit1->setValue(701);
    // The table holds undivided pixels, while the panel's width is divided by the screen's factor
    // and cut to a whole number. With a factor of 1.25, 701 would give 560.8 and so 560; the table
    // still gets 701.
    EXPECT_EQ(fenster_->Panel2->width(), int(701 / b.faktor));
    editor_->close();
  });
  fenster_->Datenbildschirmbewegen1Click();
  EXPECT_EQ(Datenbild.int32(Datenbildsatz::Breite(k)), 701);
}

}  // namespace
