/*
 * Checks the data screen panel against a layout table loaded from a fixture and against records
 * that each test changes by hand. The settings live in program-wide records (layout, options,
 * captions, colours), so a test first writes the numbers it needs and then lets the panel take
 * them up through a refresh, a font call or a button click. Results are read from widget geometry,
 * palettes, grid properties and the bytes of the saved options file. Recording callbacks stand in
 * for the view fillers, so that a test can tell which view was asked for. The look tests add a
 * colour record with a different value in each field, which makes a mixed-up field show.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/optionen.h"
#include "shell/widgets/datenbildschirm.h"
#include "shell/widgets/stil.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kOpt = QStringLiteral("Domivo.opt");
const QColor kDunkelrot(128, 0, 0);
const QColor kSchwarz(0, 0, 0);

// Reads four bytes, lowest first, as a signed number: 04 01 00 00 gives 4 + 1 × 256 = 260. Each
// byte passes through quint8 first, because a plain char may be signed and 0x80 would otherwise
// spread ones over the higher bytes.
qint32 int32_bei(const QByteArray& bytes, int offset) {
  return qint32(quint32(quint8(bytes[offset])) | quint32(quint8(bytes[offset + 1])) << 8 |
                quint32(quint8(bytes[offset + 2])) << 16 | quint32(quint8(bytes[offset + 3])) << 24);
}

// The pressed state is told by the text colour alone, so the tests compare this palette entry
// instead of a checked flag.
QColor schriftfarbe(const QPushButton* knopf) { return knopf->palette().color(QPalette::ButtonText); }

class DataScreenTest : public DialogTest {
 protected:
  // The records are filled before the panel is built, and the base set-up comes before both.
  // Loading the layout again for each test undoes the numbers that an earlier test wrote into the
  // shared table.
  void SetUp() override {
    DialogTest::SetUp();
    Datenbild.assign(fixture(QStringLiteral("default_layout.dtb")));
    opt_lesen();
    Menuetexte_lesen();
    fenster_ = std::make_unique<QWidget>();
    fenster_->resize(1280, 1024);
    // The window owns the panel as its Qt parent. This pointer only borrows it and dangles once
    // fenster_ is reset.
    panel_ = new TDatenbildschirm(fenster_.get());
  }
  void TearDown() override {
    // Destroying the window also destroys the panel, together with the callbacks that hold this
    // fixture, while the base fixture is still set up.
    fenster_.reset();
    DialogTest::TearDown();
  }

  // Records which view filler ran.
  void mitschreiben() {
    // The order of the list matters: energy, units, appointments, due dates, then the double click
    // on the table. gelaufen_ only grows, so a test that looks at one step clears it first.
    panel_->Ansichten_setzen(
        {[this] { gelaufen_ << QStringLiteral("energie"); }, [this] { gelaufen_ << QStringLiteral("objekte"); },
         [this] { gelaufen_ << QStringLiteral("termine"); }, [this] { gelaufen_ << QStringLiteral("garantie"); },
         [this] { gelaufen_ << QStringLiteral("doppelklick"); }});
  }

  // Left to right as the buttons stand on the bar, which is not the order of the view numbers:
  // Button2 stores view 2 and stands before Button1, which stores view 1.
  std::array<QPushButton*, 4> ansichtsknoepfe() const {
    return {panel_->Button2, panel_->Button1, panel_->Button11, panel_->Button12};
  }
  // Left to right on the kind bar, so that an index here matches the expected positions in the
  // layout test.
  std::array<QPushButton*, 4> artknoepfe() const {
    return {panel_->Button3, panel_->Button4, panel_->Button5, panel_->Button6};
  }
  // Only `gedrueckt` of the row is dark red, the others black.
  static void nur_gedrueckt(const std::array<QPushButton*, 4>& knoepfe, const QPushButton* gedrueckt) {
    for (const QPushButton* k : knoepfe) {
      SCOPED_TRACE(k->objectName().toStdString());
      EXPECT_EQ(schriftfarbe(k), k == gedrueckt ? kDunkelrot : kSchwarz);
    }
  }

  std::unique_ptr<QWidget> fenster_;
  // Not owned; deleted with fenster_.
  TDatenbildschirm* panel_ = nullptr;
  QStringList gelaufen_;
};

// Looks at the panel as the constructor leaves it, before any refresh or click. That is why the
// title is still the bare word without a view and Button12 still carries its first caption.
TEST_F(DataScreenTest, ControlsCarryTheirNamesAndCaptions) {
  struct Knopf {
    QPushButton* knopf;
    const char* name;
    QString text;
    QWidget* leiste;
  };
  const Knopf knoepfe[] = {
      {panel_->Button2, "Button2", QStringLiteral("Objekt"), panel_->Panel5},
      {panel_->Button1, "Button1", QStringLiteral("Energie"), panel_->Panel5},
      {panel_->Button11, "Button11", QStringLiteral("Termine"), panel_->Panel5},
      {panel_->Button12, "Button12", QStringLiteral("Garantie"), panel_->Panel5},
      {panel_->Button3, "Button3", QStringLiteral("Strom"), panel_->Panel6},
      {panel_->Button4, "Button4", QStringLiteral("Gas"), panel_->Panel6},
      {panel_->Button5, "Button5", QStringLiteral("Wasser"), panel_->Panel6},
      {panel_->Button6, "Button6", QStringLiteral("Heizöl"), panel_->Panel6},
  };
  for (const Knopf& k : knoepfe) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.knopf->objectName(), QString::fromLatin1(k.name));
    EXPECT_EQ(k.knopf->text(), k.text);
    // The parent decides which bar a button disappears with: hiding Panel6 takes the four kind
    // buttons along and leaves the view buttons standing.
    EXPECT_EQ(k.knopf->parentWidget(), k.leiste);
  }
  EXPECT_EQ(panel_->objectName(), QStringLiteral("Panel2"));
  EXPECT_EQ(panel_->Panel4->objectName(), QStringLiteral("Panel4"));
  EXPECT_EQ(panel_->Panel4->text(), QStringLiteral("Datenbildschirm"));
  EXPECT_EQ(panel_->Panel5->objectName(), QStringLiteral("Panel5"));
  EXPECT_EQ(panel_->Panel6->objectName(), QStringLiteral("Panel6"));
  EXPECT_EQ(panel_->FilterGrid1->objectName(), QStringLiteral("FilterGrid1"));
  EXPECT_EQ(panel_->FilterGrid1->ColCount(), 8);
  EXPECT_EQ(panel_->FilterGrid1->FixedRows(), 2);
  EXPECT_EQ(panel_->FilterGrid1->FixedCols(), 0);
  EXPECT_TRUE(panel_->FilterGrid1->Options().testFlag(goRowSelect));
  EXPECT_EQ(panel_->FilterGrid1->DrawingStyle(), gdsGradient);
}

// Expected places worked out by hand from the default table.
TEST_F(DataScreenTest, PanelIsPlacedByTheEntryOfTheScreen) {
  // platz is written as centred position plus offset. For 1024 × 768 at 96 and a panel of 696 ×
  // 452, the centre gives (1024 − 696) / 2 = 164 and (768 − 452) / 2 = 158; the offsets −9 and +20
  // make it (155, 178).
  struct Fall {
    const char* name;
    Bildschirmmass bildschirm;
    QRect platz;
  };
  // The cases cover both sides of each choice: the screen size picks the class, and a density
  // above 96 picks the other entry of that class. In the scaled case all four numbers are divided
  // by 1.25, so 277 becomes 221.6 and is rounded to 222, while 870 × 500 becomes 696 × 400.
  const Fall faelle[] = {
      // entry 5: 696 × 452, top +20, left −9
      {"1024x768At96", {1024, 768, 96}, {164 - 9, 158 + 20, 696, 452}},
      {"1366x768At96IsClass2", {1366, 768, 96}, {335 - 9, 158 + 20, 696, 452}},
      // entry 4: 850 × 480, +15, −7
      {"1024x768At120", {1024, 768, 120}, {87 - 7, 144 + 15, 850, 480}},
      // entry 7: 830 × 460, 0, −12
      {"1280x1024At96", {1280, 1024, 96}, {225 - 12, 282, 830, 460}},
      {"1920x1080IsClass3", {1920, 1080, 96}, {545 - 12, 310, 830, 460}},
      // entry 6: 870 × 500, +15, −20; 97 pixels per inch are above 96
      {"1280x1024At120", {1280, 1024, 120}, {205 - 20, 262 + 15, 870, 500}},
      {"1280x1024At97", {1280, 1024, 97}, {205 - 20, 262 + 15, 870, 500}},
      // entry 3: 650 × 380, +10, −15
      {"800x600At96", {800, 600, 96}, {75 - 15, 110 + 10, 650, 380}},
      // entry 9: 1000 × 650, +15, −10; entry 8: 1050 × 650, +15, −12
      {"1600x1200At96", {1600, 1200, 96}, {300 - 10, 275 + 15, 1000, 650}},
      {"1600x1200At120", {1600, 1200, 120}, {275 - 12, 275 + 15, 1050, 650}},
      // no class: entry 1 (800 × 430, +15, −25) and entry 0 (900 × 460, +15, −25)
      {"1024x600At96", {1024, 600, 96}, {112 - 25, 85 + 15, 800, 430}},
      {"1280x720At120", {1280, 720, 120}, {190 - 25, 130 + 15, 900, 460}},
      // narrower than the panel: nothing holds the left edge on the screen
      {"640x480LeftEdgeNegative", {640, 480, 96}, {-80 - 25, 25 + 15, 800, 430}},
      // device pixels shown at 1.25: entry 6 at (185, 277) in widget units
      {"ScaledScreen", {1280, 1024, 120, 1.25}, {148, 222, 696, 400}},
  };
  // One panel goes through all cases, so each call must replace the earlier placement completely,
  // bars included.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    panel_->Datenbild_setzen(f.bildschirm);
    EXPECT_EQ(panel_->geometry(), f.platz);
    // The bars span the panel, the view bar at its foot.
    EXPECT_EQ(panel_->Panel5->geometry(), QRect(0, f.platz.height() - TDatenbildschirm::Leistenhoehe, f.platz.width(),
                                                TDatenbildschirm::Leistenhoehe));
    EXPECT_EQ(panel_->Panel4->geometry(), QRect(0, 0, f.platz.width(), TDatenbildschirm::Kopfhoehe));
  }
}

// (W − width) / 2 and (H − height) / 2 with a half left over: rounded to the
// even neighbour before the offset is added.
TEST_F(DataScreenTest, HalfPixelsRoundToEven) {
  // eintrag has to be the entry that bildschirm selects, otherwise the numbers written below would
  // go unused. The odd offsets tell the order of the steps: 214.5 → 214, then −13, gives 201,
  // whereas adding first would give 201.5 and round to 202.
  struct Fall {
    const char* name;
    Bildschirmmass bildschirm;
    int eintrag;
    int breite, hoehe, links, oben;
    QPoint ecke;
  };
  const Fall faelle[] = {
      // 214.5 → 214, 281.5 → 282, then the odd offsets
      {"DownToEvenThenOffset", {1280, 1024, 96}, 7, 851, 461, -13, 7, {201, 289}},
      // 215.5 → 216, 282.5 → 282
      {"UpToEven", {1280, 1024, 96}, 7, 849, 459, 0, 0, {216, 282}},
      // −25.5 → −26, −5.5 → −6
      {"NegativeAwayToEven", {800, 600, 96}, 3, 851, 611, 0, 0, {-26, -6}},
      // −24.5 → −24, −6.5 → −6
      {"NegativeTowardsEven", {800, 600, 96}, 3, 849, 613, 0, 0, {-24, -6}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Overwrites the entry in the shared table; the next Datenbild_setzen() reads it from there.
    Datenbild.setInt32(Datenbildsatz::Breite(f.eintrag), f.breite);
    Datenbild.setInt32(Datenbildsatz::Hoehe(f.eintrag), f.hoehe);
    Datenbild.setInt32(Datenbildsatz::Links(f.eintrag), f.links);
    Datenbild.setInt32(Datenbildsatz::Oben(f.eintrag), f.oben);
    panel_->Datenbild_setzen(f.bildschirm);
    EXPECT_EQ(panel_->geometry(), QRect(f.ecke, QSize(f.breite, f.hoehe)));
  }
}

// A damaged layout file: the panel is placed without any number wrapping on
// its way to the widget, a negative size becomes none.
TEST_F(DataScreenTest, ExtremeLayoutNumbersReachTheWidgetBounded) {
  // The extremes are chosen because plain 32-bit arithmetic fails on them: 1280 − kMin is already
  // larger than kMax. The −1 covers a small negative size and offset, for which nothing overflows.
  constexpr qint32 kMax = std::numeric_limits<qint32>::max(), kMin = std::numeric_limits<qint32>::min();
  const qint32 werte[] = {kMax, kMin, -1};
  // Size and offset are paired in all nine ways, since a huge size and a huge offset can push the
  // position past the limit together or pull against each other.
  for (const qint32 groesse : werte)
    for (const qint32 versatz : werte) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(groesse).arg(versatz).toStdString());
      Datenbild.setInt32(Datenbildsatz::Breite(7), groesse);
      Datenbild.setInt32(Datenbildsatz::Hoehe(7), groesse);
      Datenbild.setInt32(Datenbildsatz::Links(7), versatz);
      Datenbild.setInt32(Datenbildsatz::Oben(7), versatz);
      // Even after division by 1.5 the largest size is about 1431655765, far above
      // QWIDGETSIZE_MAX, so scaling alone does not bring it into range.
      panel_->Datenbild_setzen({1280, 1024, 96, 1.5});
      const QRect g = panel_->geometry();
      EXPECT_GE(g.width(), 0);
      // Qt allows a widget no more than QWIDGETSIZE_MAX, which is 16777215, in either direction.
      // The position is held to the same bound on both sides of zero.
      EXPECT_LE(g.width(), QWIDGETSIZE_MAX);
      EXPECT_LE(std::abs(g.x()), QWIDGETSIZE_MAX);
      EXPECT_LE(std::abs(g.y()), QWIDGETSIZE_MAX);
    }
}

// View buttons 100 and kind buttons 70 pixels wide about the panel's middle
// m: "Objekt", "Energie", "Termine", due date 5 pixels apart; "Strom",
// "Gas", "Wasser", "Heizöl" with gaps of 5, 10 and 10.
TEST_F(DataScreenTest, ButtonsAreLaidOutAboutTheMiddle) {
  struct Fall {
    const char* name;
    int breite;
    std::array<int, 4> ansicht;
    std::array<int, 4> art;
  };
  // The left edges are fixed distances from m. For the views they are m − 215, m − 110, m − 5 and
  // m + 100; for the kinds m − 150, m − 75, m + 5 and m + 85. With 830 pixels m is 415, which
  // gives 200 and 265 for the first buttons. Odd widths leave a half, and m goes to the even
  // neighbour.
  const Fall faelle[] = {
      {"EvenWidth830", 830, {200, 305, 410, 515}, {265, 340, 420, 500}},
      // m = 425.5 → 426
      {"OddWidth851", 851, {211, 316, 421, 526}, {276, 351, 431, 511}},
      // m = 424.5 → 424
      {"OddWidth849", 849, {209, 314, 419, 524}, {274, 349, 429, 509}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Only the width is changed, because the horizontal places depend on nothing else in the
    // entry.
    Datenbild.setInt32(Datenbildsatz::Breite(7), f.breite);
    panel_->Datenbild_setzen({1280, 1024, 96});
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ansichtsknoepfe()[i]->x(), f.ansicht[i]);
      EXPECT_EQ(ansichtsknoepfe()[i]->width(), 100);
      EXPECT_EQ(artknoepfe()[i]->x(), f.art[i]);
      EXPECT_EQ(artknoepfe()[i]->width(), 70);
    }
  }
}

// Follows one click through everything it sets off: the view number goes into the options record
// and its file, the title and the kind bar change, one filler runs, and the dark red moves to the
// clicked button.
TEST_F(DataScreenTest, ViewButtonsStoreTheViewAndMarkThemselves) {
  Beschriftungen.setSlot(7, u"Fällig am");
  // isVisible() is false for a child of a hidden window, so the check of the kind bar needs the
  // window shown.
  fenster_->show();
  panel_->Datenbild_setzen({1280, 1024, 96});
  mitschreiben();
  struct Fall {
    QPushButton* knopf;
    qint32 ansicht;
    QString titel;
    bool artleiste;
    QString gelaufen;
  };
  // The cases build on each other. The last one repeats the first after three views without the
  // kind bar, to see that the bar is shown again and not merely left standing.
  const Fall faelle[] = {
      {panel_->Button1, 1, QStringLiteral("Datenbildschirm Energie"), true, QStringLiteral("energie")},
      {panel_->Button2, 2, QStringLiteral("Datenbildschirm Objekt"), false, QStringLiteral("objekte")},
      {panel_->Button11, 3, QStringLiteral("Datenbildschirm Termine"), false, QStringLiteral("termine")},
      {panel_->Button12, 4, QStringLiteral("Datenbildschirm >Fällig am<"), false, QStringLiteral("garantie")},
      // back to the energy view: the kind bar returns
      {panel_->Button1, 1, QStringLiteral("Datenbildschirm Energie"), true, QStringLiteral("energie")},
  };
  // Filling the caption slot and refreshing do not rename the button yet; that takes the due-date
  // view.
  EXPECT_EQ(panel_->Button12->text(), QStringLiteral("Garantie"));
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.titel.toStdString());
    gelaufen_.clear();
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    // The view number is stored at byte 512 of the options file. Reading it back from disk shows
    // that the click saved the record, while the next check covers the copy in memory.
    EXPECT_EQ(int32_bei(readFile(kOpt), 512), f.ansicht);
    EXPECT_EQ(Optionen.int32(Optionssatz::Datenbildansicht), f.ansicht);
    EXPECT_EQ(panel_->Panel4->text(), f.titel);
    EXPECT_EQ(panel_->Panel6->isVisible(), f.artleiste);
    // The whole list is compared, so a filler that ran twice or a second view's filler would fail
    // here.
    EXPECT_EQ(gelaufen_, QStringList{f.gelaufen});
    nur_gedrueckt(ansichtsknoepfe(), f.knopf);
  }
  // The due-date button keeps the caption of the due-date field from then on.
  EXPECT_EQ(panel_->Button12->text(), QStringLiteral("Fällig am"));
  EXPECT_TRUE(writeErrors_.isEmpty());
}

TEST_F(DataScreenTest, KindButtonsStoreTheExtensionAndKeepTheView) {
  // A kind button must keep the view that is stored, so view 1 is put into the record and the file
  // before the first click.
  Optionen.setInt32(Optionssatz::Datenbildansicht, 1);
  opt_speichern();
  // Starts on the extension that the last case selects, so each of the four clicks has to change
  // the value.
  Energieendung = QStringLiteral(".Seg");
  fenster_->show();
  panel_->Datenbild_setzen({1280, 1024, 96});
  mitschreiben();
  struct Fall {
    QPushButton* knopf;
    QString endung;
  };
  const Fall faelle[] = {
      {panel_->Button5, QStringLiteral(".Weg")},
      {panel_->Button6, QStringLiteral(".Heg")},
      {panel_->Button4, QStringLiteral(".Geg")},
      {panel_->Button3, QStringLiteral(".Seg")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.endung.toStdString());
    gelaufen_.clear();
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    EXPECT_EQ(Energieendung, f.endung);
    const QByteArray datei = readFile(kOpt);
    // The text field at byte 220 begins with a length byte, followed by the characters: for
    // \".Weg\" that is a 4 and then the four letters. The text is compared with its case.
    EXPECT_EQ(datei.mid(220, 5), QByteArray("\x04") + f.endung.toLatin1());
    EXPECT_EQ(int32_bei(datei, 512), 1);
    // A kind button runs the energy filler once, since the table has to show the data of the other
    // kind.
    EXPECT_EQ(gelaufen_, QStringList{QStringLiteral("energie")});
    nur_gedrueckt(artknoepfe(), f.knopf);
  }
}

// The refresh shows the stored view without writing the options.
TEST_F(DataScreenTest, RefreshShowsTheStoredView) {
  Beschriftungen.setSlot(7, u"Fällig am");
  struct Fall {
    const char* name;
    qint32 ansicht;
    QString titel;
    QPushButton* gedrueckt;
    bool artleiste;
    QStringList gelaufen;
  };
  // The order counts: the last two cases expect title, button and bar exactly as the due-date case
  // left them, and no filler at all. Moved to the front, they would meet a different state.
  const Fall faelle[] = {
      {"Energy", 1, QStringLiteral("Datenbildschirm Energie"), panel_->Button1, true, {QStringLiteral("energie")}},
      {"Units", 2, QStringLiteral("Datenbildschirm Objekt"), panel_->Button2, false, {QStringLiteral("objekte")}},
      {"Appointments",
       3,
       QStringLiteral("Datenbildschirm Termine"),
       panel_->Button11,
       false,
       {QStringLiteral("termine")}},
      {"DueDates",
       4,
       QStringLiteral("Datenbildschirm >Fällig am<"),
       panel_->Button12,
       false,
       {QStringLiteral("garantie")}},
      // anything else leaves caption, buttons and bars as the last view left them
      {"NoView0", 0, QStringLiteral("Datenbildschirm >Fällig am<"), panel_->Button12, false, {}},
      {"NoView7", 7, QStringLiteral("Datenbildschirm >Fällig am<"), panel_->Button12, false, {}},
  };
  fenster_->show();
  mitschreiben();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The number is written into the record directly, without a button, so that the refresh alone
    // has to bring the view on screen.
    Optionen.setInt32(Optionssatz::Datenbildansicht, f.ansicht);
    opt_speichern();
    // Taken after the save, so the file already holds the new view number. The comparison at the
    // end then expects the same bytes after the refresh.
    const QByteArray vorher = readFile(kOpt);
    gelaufen_.clear();
    panel_->Datenbild_setzen({1280, 1024, 96});
    EXPECT_EQ(panel_->Panel4->text(), f.titel);
    EXPECT_EQ(panel_->Panel6->isVisible(), f.artleiste);
    EXPECT_EQ(gelaufen_, f.gelaufen);
    nur_gedrueckt(ansichtsknoepfe(), f.gedrueckt);
    EXPECT_EQ(readFile(kOpt), vorher);
  }
}

// Without fillers the views show their empty table; a stored view number
// that is none leaves the table as it was.
TEST_F(DataScreenTest, ViewWithoutFillerEmptiesTheTable) {
  TFilterGrid& grid = *panel_->FilterGrid1;
  // Fills one title cell and one data cell: with two fixed rows, row 2 is the first row of data.
  // Together they show whether a view empties the titles as well as the data.
  const auto fuellen = [&grid] {
    grid.setCells(0, 0, QStringLiteral("Jahr"));
    grid.setCells(0, 2, QStringLiteral("2024"));
  };
  fuellen();
  fenster_->show();
  // View 9 does not exist, so the refresh must leave the cells alone. This comes before the
  // clicks, because they store valid views.
  Optionen.setInt32(Optionssatz::Datenbildansicht, 9);
  panel_->Datenbild_setzen({1280, 1024, 96});
  EXPECT_EQ(grid.Cells(0, 2), QStringLiteral("2024"));
  for (QPushButton* knopf : ansichtsknoepfe()) {
    SCOPED_TRACE(knopf->objectName().toStdString());
    // Filled again for each button; otherwise the first click would have emptied the table for all
    // that follow.
    fuellen();
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(grid.Cells(0, 0), QString());
    EXPECT_EQ(grid.Cells(0, 2), QString());
  }
}

// The stored extension is matched without regard to case: \".heg\" marks the same button that
// itself stores \".Heg\".
TEST_F(DataScreenTest, EnergyViewMarksTheStoredKind) {
  struct Fall {
    const char* endung;
    QPushButton* knopf;
  };
  const Fall faelle[] = {
      {".Geg", panel_->Button4}, {".heg", panel_->Button6},  // as an older book may be named
  };
  // The kind is marked as part of the energy view, so view 1 has to be stored before the refresh.
  Optionen.setInt32(Optionssatz::Datenbildansicht, 1);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.endung);
    Energieendung = QString::fromLatin1(f.endung);
    panel_->Datenbild_setzen({1280, 1024, 96});
    nur_gedrueckt(artknoepfe(), f.knopf);
  }
}

class DataScreenLookTest : public DataScreenTest {
 protected:
  // The panel already exists when these colours are written, so it still has its earlier look. A
  // test sees them only after a refresh, a call of schrift() or a click.
  void SetUp() override {
    DataScreenTest::SetUp();
    Farbwerte.setInt32(Int32Field{8}, 0x00102030);       // panel, appointments view
    Farbwerte.setInt32(Int32Field{12}, 0x00C08040);      // title background
    Farbwerte.setInt32(Int32Field{16}, 0x00000080);      // title font
    Farbwerte.setInt32(Int32Field{20}, 0x00E0F0FF);      // data background
    Farbwerte.setInt32(Int32Field{24}, 0x00203040);      // data font
    Farbwerte.setInt32(Int32Field{60}, 0x0000FFFF);      // highlighted row
    Farbwerte.setInt32(Int32Field{68}, 0x00AAAAAA);      // table data background
    Farbwerte.setInt32(Int32Field{72}, 0x00BBBBBB);      // table title background
    Farbwerte.setInt32(Int32Field{76}, 0x00CCCCCC);      // table font
    Farbwerte.setInt32(Int32Field{1168}, 13);            // title font size
    Farbwerte.setInt32(Int32Field{1172}, 9);             // data font size
    // A text field takes one byte more than its 20 characters, which puts the next one at 1176 +
    // 21 = 1197.
    Farbwerte.setText(TextField{1176, 20}, u"Tahoma");   // title font
    Farbwerte.setText(TextField{1197, 20}, u"Verdana");  // data font
    Farbwerte.setInt32(Int32Field{1908}, 0x00FFFFFF);    // gradient end
  }
  // Turns a number of the colour record into a QColor, so the tests can name the same values that
  // SetUp() wrote.
  static QColor c(qint32 wert) { return Farbe(wert); }
};

TEST_F(DataScreenLookTest, ViewsGiveTheTableTheLookOfTheColourRecord) {
  // The two switches act separately. kopf3d alone decides the drawing style, and daten3d alone
  // decides whether the gradient covers all cells; that is why the third case stays classic
  // although its cells have the gradient switched on.
  struct Fall {
    const char* name;
    qint32 kopf3d, daten3d;
    TGridDrawingStyle stil;
  };
  const Fall faelle[] = {
      {"Classic", 0, 0, gdsClassic},
      {"GradientTitles", 1, 0, gdsGradient},
      {"GradientCellsOnly", 0, 1, gdsClassic},
      {"GradientEverywhere", 1, 1, gdsGradient},
  };
  TFilterGrid& grid = *panel_->FilterGrid1;
  Optionen.setInt32(Optionssatz::Datenbildansicht, 2);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Farbwerte.setInt32(Int32Field{1916}, f.kopf3d);
    Farbwerte.setInt32(Int32Field{1924}, f.daten3d);
    // Red occurs nowhere in the record and so marks a colour that was not set. With only daten3d
    // on, the start stays red and the end becomes 0x00FFFFFF; with both switches off, both stay
    // red.
    grid.setGradientStartColor(Qt::red);
    grid.setGradientEndColor(Qt::red);
    panel_->Datenbild_setzen({1280, 1024, 96});

    EXPECT_EQ(grid.DrawingStyle(), f.stil);
    EXPECT_EQ(grid.GradientToAllCells(), f.daten3d == 1);
    EXPECT_EQ(grid.FixedColor(), c(0x00C08040));
    EXPECT_EQ(grid.Color(), c(0x00E0F0FF));
    EXPECT_EQ(grid.FontColor(), c(0x00203040));
    EXPECT_EQ(grid.SelectRowColor(), c(0x0000FFFF));
    EXPECT_EQ(grid.GradientStartColor(), f.kopf3d == 1 ? c(0x00C08040) : QColor(Qt::red));
    EXPECT_EQ(grid.GradientEndColor(), f.kopf3d == 1 || f.daten3d == 1 ? c(0x00FFFFFF) : QColor(Qt::red));
    for (int spalte = 0; spalte < grid.ColCount(); ++spalte) {
      SCOPED_TRACE(spalte);
      const TColInfo* info = grid.findColInfo(spalte);
      // Ends the test here when a column has no info, because the checks below dereference the
      // pointer.
      ASSERT_NE(info, nullptr);
      EXPECT_EQ(info->TitColor, c(0x00C08040));
      EXPECT_EQ(info->TitFont.Color, c(0x00000080));
      EXPECT_EQ(info->TitFont.Font.pointSize(), 13);
      EXPECT_EQ(info->TitFont.Font.family(), QStringLiteral("Tahoma"));
      EXPECT_EQ(info->TitAlign, alZentriert);
      EXPECT_EQ(info->DatColor, c(0x00E0F0FF));
      EXPECT_EQ(info->DatFont.Color, c(0x00203040));
      EXPECT_EQ(info->DatFont.Font.pointSize(), 9);
      EXPECT_EQ(info->DatFont.Font.family(), QStringLiteral("Verdana"));
    }
  }
}

TEST_F(DataScreenLookTest, AppointmentViewColoursThePanels) {
  QTest::mouseClick(panel_->Button11, Qt::LeftButton);
  // The list type is spelled out because the pointers have different widget types, from which the
  // compiler could not deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{panel_, panel_->Panel4, panel_->Panel5}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->palette().color(QPalette::Window), c(0x00102030));
  }
}

TEST_F(DataScreenLookTest, RefreshTakesRowHeightAndCaptionColour) {
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 31);
  // This refresh takes no screen, so only the row height from the options and the title colour
  // from the colour record are looked at.
  panel_->Bildschirm();
  EXPECT_EQ(panel_->FilterGrid1->DefaultRowHeight(), 31);
  EXPECT_EQ(panel_->Panel4->palette().color(QPalette::WindowText), c(0x00000080));
}

// The table's font at creation is the fourth of the screen's font block:
// 1280 × 1024 at 120 pixels per inch is the block at +316 + 100 × 5.
TEST_F(DataScreenLookTest, TableFontComesFromTheFontBlockOfTheScreen) {
  // The block begins at 316 + 500 = 816. Its four names are 21 bytes apart and fill 84 bytes, so
  // the sizes start at 900, four bytes each.
  constexpr int kBlock = 316 + 100 * 5;
  const char16_t* namen[] = {u"Arial", u"Courier New", u"Georgia", u"DejaVu Sans"};
  // Each slot gets its own name and size, 8 to 11, so that taking the wrong one of the four is
  // noticed.
  for (int i = 0; i < 4; ++i) {
    Farbwerte.setText(TextField{kBlock + 21 * i, 20}, namen[i]);
    Farbwerte.setInt32(Int32Field{kBlock + 84 + 4 * i}, 8 + i);
  }
  struct Fall {
    const char* name;
    qint32 groesse;
    int erwartet;
  };
  // The second case needs the first: a size of 0 leaves the font as it is, and the expected 11 is
  // what the first case set.
  const Fall faelle[] = {
      {"FourthSize", 11, 11},
      {"ZeroSizeKeepsTheFont", 0, 11},
  };
  TFilterGrid& grid = *panel_->FilterGrid1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The fourth size lies at 84 + 4 × 3 = 96 from the start of the block.
    Farbwerte.setInt32(Int32Field{kBlock + 96}, f.groesse);
    panel_->schrift(Schriftblock(1280, 1024, 120));
    EXPECT_EQ(grid.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(grid.font().pointSize(), f.erwartet);
    // Here the colours come from the table fields at 68, 72 and 76, not from the title and data
    // fields that a view applies later.
    EXPECT_EQ(grid.FixedColor(), c(0x00BBBBBB));
    EXPECT_EQ(grid.Color(), c(0x00AAAAAA));
    EXPECT_EQ(grid.FontColor(), c(0x00CCCCCC));
  }
}

TEST_F(DataScreenTest, TableClicksReachTheirHandlers) {
  mitschreiben();
  fenster_->show();
  panel_->Datenbild_setzen({1280, 1024, 96});
  TFilterGrid& grid = *panel_->FilterGrid1;
  grid.setCells(0, 2, QStringLiteral("2024"));
  grid.applyPendingChanges();
  // visualRect() answers in viewport coordinates, so the clicks below are sent to the viewport and
  // not to the grid itself.
  const QPoint zelle = grid.visualRect(grid.model()->index(0, 0)).center();
  // Column sizing has to be off beforehand, or the options found after the click would not prove
  // that its handler ran.
  ASSERT_FALSE(grid.Options().testFlag(goColSizing));

  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, zelle);
  EXPECT_EQ(grid.Options(), goFixedLines | goCellLines | goColSizing | goRowSelect);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, zelle);
  // The list has not been cleared since the callbacks were set, so this also demands that neither
  // the refresh nor the single click ran a filler.
  EXPECT_EQ(gelaufen_, QStringList{QStringLiteral("doppelklick")});
}

}  // namespace
