/*
 * Tests the dialog for colours, fonts and styles against the record Farbwerte in memory, the file
 * "farben.frb" and the style name in "Styledat.txt". Controls change the record at once; saving
 * writes it to the file, while leaving with "Beenden" keeps the change in memory only. Steps are
 * queued first and run inside Oeffnen(), which returns when they have closed the dialog, so the
 * files are compared afterwards. The main window is replaced by counting callbacks, except in the
 * last test, which uses a real one.
 */
#include "shell/widgets/farben_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "platform/widgets/filter_grid.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/aussehen.h"
#include "shell/widgets/farbknopf.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/stil.h"
#include "tests/support/dialog_test.h"

namespace {

// Numbers in the file are little-endian whatever the host. The four bytes from offset must lie
// within bytes, as nothing is checked here.
qint32 Wert_bei(const QByteArray& bytes, int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); }

class ColoursDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Fills the colour record before the dialog is built, so each test starts from what this read
    // yields and not from the colours of the test before.
    farben_lesen();
    Stilname = QStringLiteral("Windows");
    // The lambdas hold this fixture's address, so TearDown has to take them out again before the
    // fixture is gone.
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; },
                                 .Hilfe = [this](int k) { hilfe_ = k; },
                                 .Bildschirm = [this] { ++bildschirm_; },
                                 .Farben_setzen = [this] { ++farben_; }});
    dialog_ = std::make_unique<TFarbe>();
  }
  void TearDown() override {
    dialog_.reset();
    // The style applies to the whole application; without this a test that chose "Carbon" would
    // pass it on to the next.
    styles::apply(QStringLiteral("Windows"));
    Stilname.clear();
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }
  // The next colour dialog answers with `farbe`, or is cancelled.
  static void Farbe_antworten(std::optional<QColor> farbe) {
    // farbe is captured by value because this function returns long before the colour dialog
    // opens. Call it ahead of the click, which does not return until that dialog is closed.
    Im_neuen_Dialog("QColorDialog", [farbe](QDialog& d) {
      if (!farbe) {
        d.reject();
        return;
      }
      static_cast<QColorDialog&>(d).setCurrentColor(*farbe);
      d.accept();
    });
  }
  QPushButton* knopf(const char* name) const { return dialog_->findChild<QPushButton*>(QString::fromLatin1(name)); }
  // Page n of the dialog is reached through RadioButton n.
  QRadioButton* seite(int n) const { return dialog_->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n)); }
  // Runs `schritte` in the opened dialog.
  void Geoeffnet(std::function<void()> schritte) {
    // The steps must end with something that closes the dialog, such as Button22 for leaving or
    // Button18 for saving, or Oeffnen() will not return.
    Im_Dialog(*dialog_, std::move(schritte));
    dialog_->Oeffnen();
  }

  std::unique_ptr<TFarbe> dialog_;
  int titel_ = 0, hilfe_ = -1, bildschirm_ = 0, farben_ = 0;
};

// Every colour button writes its field in memory; "Speichern >>" puts it at
// its offset of "farben.frb".
TEST_F(ColoursDialogTest, EachColourButtonLandsAtItsOffsetOnSave) {
  struct Fall {
    int seite;
    const char* knopf;
    int offset;
  };
  // Page that shows the button, the button's name, and the byte offset its colour must have in the
  // saved file.
  const Fall faelle[] = {
      {1, "Button7", 12},   {1, "Button6", 16},   {1, "Button9", 20},   {1, "Button8", 24},   {1, "Button2", 36},
      {1, "Button38", 28},  {1, "Button24", 40},  {1, "Button37", 0},   {2, "Button10", 44},  {2, "Button11", 48},
      {2, "Button12", 52},  {2, "Button5", 32},   {3, "Button14", 72},  {3, "Button13", 68},  {3, "Button15", 80},
      {3, "Button31", 76},  {3, "Button19", 60},  {3, "Button20", 64},  {4, "Button3", 264},  {4, "Button16", 268},
      {4, "Button33", 272}, {4, "Button34", 276}, {4, "Button17", 280}, {4, "Button35", 284}, {4, "Button4", 292},
      {4, "Button36", 288},
  };
  qint32 farbe = 0x102030;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.knopf);
    // Gives each button a colour of its own, so a value saved at a wrong offset is noticed. The
    // first is 0x112131 and the 26th 0x2A3A4A, so no colour byte carries into the next.
    farbe += 0x010101;
    const QColor gewaehlt = Farbe(farbe);
    Geoeffnet([&] {
      seite(f.seite)->click();
      ASSERT_TRUE(knopf(f.knopf));
      // A button on a page that is not showing would still react to click(), so the page number in
      // the table is checked here.
      ASSERT_TRUE(knopf(f.knopf)->isVisible());
      Farbe_antworten(gewaehlt);
      knopf(f.knopf)->click();
      knopf("Button18")->click();
    });
    EXPECT_EQ(Wert_bei(readFile(QStringLiteral("farben.frb")), f.offset), farbe);
    EXPECT_EQ(readFile(QStringLiteral("farben.frb")).size(), Farbsatz::Size);
  }
  EXPECT_GT(bildschirm_, 0);
}

TEST_F(ColoursDialogTest, BeendenKeepsTheChangeInMemoryAndLeavesTheFile) {
  const QByteArray vorher = readFile(QStringLiteral("farben.frb"));
  Geoeffnet([&] {
    Farbe_antworten(QColor(0x11, 0x22, 0x33));
    knopf("Button7")->click();
    // The end colour of the page-1 gradient too.
    Farbe_antworten(QColor(0x44, 0x55, 0x66));
    dialog_->ColorButton1->click();
    knopf("Button22")->click();
  });
  EXPECT_EQ(readFile(QStringLiteral("farben.frb")), vorher);
  // Colours are stored with red in the lowest byte: red 0x11, green 0x22 and blue 0x33 give
  // 0x332211.
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Kopfgrund), 0x332211);
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Endfarbe), 0x665544);
  EXPECT_EQ(dialog_->ColorButton1->Color(), QColor(0x44, 0x55, 0x66));
}

TEST_F(ColoursDialogTest, CancelledChoicesChangeNothingButTheBackgroundKind) {
  Farbwerte.setInt32(Farbsatz::Hintergrundart, 0);
  QByteArray vorher;
  Geoeffnet([&] {
    // As the opening leaves it: the working sizes taken from the screen's block.
    vorher = Farbwerte.bytes();
    for (const char* name : {"Button7", "Button2"}) {
      Farbe_antworten(std::nullopt);
      knopf(name)->click();
    }
    EXPECT_EQ(Farbwerte.bytes(), vorher);
    Farbe_antworten(std::nullopt);
    // Button37 sets the window background. Pressing it switches the background kind from picture
    // (0) to colour (1) even if the colour choice is then cancelled.
    knopf("Button37")->click();
    knopf("Button22")->click();
  });
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Hintergrundart), 1);
  // The expected record is the earlier one with this single field changed, so a change in any
  // other byte fails the comparison.
  Farbsatz erwartet;
  erwartet.assign(vorher);
  erwartet.setInt32(Farbsatz::Hintergrundart, 1);
  EXPECT_EQ(Farbwerte.bytes(), erwartet.bytes());
  EXPECT_EQ(Farbwahl_abgebrochen, 0);
}

// A save after "farben.frb" was removed writes the file again.
TEST_F(ColoursDialogTest, SaveAfterTheFileWasRemovedWritesItAgain) {
  // The removal has to succeed, which also shows that the file already exists after SetUp.
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("farben.frb"))));
  Geoeffnet([&] {
    Farbe_antworten(QColor(0x01, 0x02, 0x03));
    knopf("Button10")->click();
    knopf("Button18")->click();
  });
  const QByteArray datei = readFile(QStringLiteral("farben.frb"));
  // Must come before the reads at fixed offsets, which would run past the end of a shorter file.
  ASSERT_EQ(datei.size(), Farbsatz::Size);
  EXPECT_EQ(Wert_bei(datei, 44), 0x030201);
  // The header background was not touched in this test; finding its value shows that the whole
  // record is written, not just the changed field.
  EXPECT_EQ(Wert_bei(datei, 12), 0x8AACAC);
}

TEST_F(ColoursDialogTest, GradientBoxesFollowEachOther) {
  Geoeffnet([&] {
    ASSERT_TRUE(dialog_->CheckBox1->isChecked());
    ASSERT_TRUE(dialog_->CheckBox2->isChecked());
    // The data gradient depends on the header gradient: switching the header off also clears and
    // locks the data box and stores 0 for both.
    dialog_->CheckBox1->click();
    EXPECT_FALSE(dialog_->CheckBox2->isChecked());
    EXPECT_FALSE(dialog_->CheckBox2->isEnabled());
    EXPECT_FALSE(dialog_->Panel41->isEnabled());
    EXPECT_FALSE(dialog_->Panel42->isEnabled());
    EXPECT_EQ(dialog_->FilterGrid1->DrawingStyle(), gdsClassic);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Kopf3D), 0);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Daten3D), 0);
    // Switching the header on again only unlocks the data box. It stays unticked, which is why the
    // next click on it turns it on.
    dialog_->CheckBox1->click();
    EXPECT_TRUE(dialog_->CheckBox2->isEnabled());
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Kopf3D), 1);
    // The data box on: the header swatch gives way to the gradient.
    dialog_->CheckBox2->click();
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Daten3D), 1);
    EXPECT_FALSE(dialog_->Panel41->isEnabled());
    EXPECT_TRUE(dialog_->FilterGrid1->GradientToAllCells());

    seite(3)->click();
    // Page 3 has the same pair of boxes for the output colours, with fields of their own.
    dialog_->CheckBox3->click();
    EXPECT_FALSE(dialog_->CheckBox4->isChecked());
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Ausgabe_Kopf3D), 0);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Ausgabe_Daten3D), 0);
    knopf("Button22")->click();
  });
}

TEST_F(ColoursDialogTest, PagePreviewsAccumulateTheirSamples) {
  Geoeffnet([&] {
    // Each click adds a sample line, even when the page is already showing, so three clicks leave
    // three lines.
    for (int i = 0; i < 3; ++i) seite(2)->click();
    EXPECT_EQ(dialog_->ListBox1->count(), 3);
    EXPECT_EQ(dialog_->ListBox1->item(2)->text(), QStringLiteral("        Listboxschriftfarbe"));
    EXPECT_EQ(dialog_->Panel10_Text->text(), QStringLiteral("Listbox, Umrandung & Fensterinnenflächen"));
    seite(4)->click();
    seite(4)->click();
    // Each visit adds five points and does not clear the old ones: two clicks make 10.
    EXPECT_EQ(dialog_->Chart1->Series1.size(), 10u);
    EXPECT_EQ(dialog_->Chart1->Series1[3].Name, QStringLiteral("Inflanefran"));
    EXPECT_TRUE(seite(4)->isChecked());
    EXPECT_FALSE(seite(2)->isChecked());
    knopf("Button22")->click();
  });
}

// The font page edits the block of the screen the dialog shows on, in every
// handler, and the working copies with it.
TEST_F(ColoursDialogTest, FontPageEditsTheScreensBlockAndTheWorkingCopy) {
  // Index of the font block belonging to the screen the dialog is on. There are eight, so the test
  // must not assume a fixed one.
  const int k = Schriftblock(dialog_.get());
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(k)];
  const QByteArray vorher = Farbwerte.bytes();
  Geoeffnet([&] {
    knopf("Button27")->click();
    ASSERT_TRUE(dialog_->Panel18->isVisible());
    EXPECT_EQ(dialog_->RxSpinEdit1->value(), Farbwerte.int32(block.Kopf_Groesse));
    EXPECT_EQ(dialog_->RxSpinEdit2->value(), Farbwerte.int32(block.Daten_Groesse));
    EXPECT_EQ(dialog_->ComboBox1->currentText(), QStringLiteral("Arial"));
    // The basic settings button is locked while the font page is open and released when Button26
    // goes back.
    EXPECT_FALSE(dialog_->Button21->isEnabled());
    dialog_->RxSpinEdit1->setValue(14);
    dialog_->RxSpinEdit2->setValue(12);
    EXPECT_EQ(Farbwerte.int32(block.Kopf_Groesse), 14);
    // The same size must arrive twice, in the screen's block and in the working copy
    // Haupt_Schrift.
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Schrift.Kopf_Groesse), 14);
    EXPECT_EQ(Farbwerte.int32(block.Daten_Groesse), 12);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Haupt_Schrift.Daten_Groesse), 12);
    // No other block changes.
    for (int b = 0; b < 8; ++b) {
      if (b == k) continue;
      const Schriftsatz& anderer = Farbsatz::Schriftsaetze[size_t(b)];
      // A block starts at its Daten_Schriftart field, so Schriftsatz::Size bytes from that offset
      // cover all of it.
      EXPECT_EQ(Farbwerte.bytes().mid(anderer.Daten_Schriftart.offset, Schriftsatz::Size),
                vorher.mid(anderer.Daten_Schriftart.offset, Schriftsatz::Size))
          << "block " << b;
    }
    // An emptied size stores nothing.
    dialog_->RxSpinEdit2->findChild<QLineEdit*>()->clear();
    EXPECT_EQ(Farbwerte.int32(block.Daten_Groesse), 12);

    knopf("Button26")->click();
    EXPECT_TRUE(dialog_->Button21->isEnabled());
    EXPECT_TRUE(dialog_->Panel9->isVisible());

    // Chart fonts: mode 4 writes the chart fields.
    seite(4)->click();
    // The same two spin edits serve every font group; which fields they write depends on the page
    // the font page was opened from.
    knopf("Button30")->click();
    EXPECT_EQ(dialog_->Label4->text(), QStringLiteral("Oberer Titel"));
    dialog_->RxSpinEdit1->setValue(16);
    dialog_->RxSpinEdit2->setValue(9);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Chart_Titelgroesse), 16);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Chart_Achsengroesse), 9);

    // List fonts: group 1 is off, opening stores nothing.
    seite(2)->click();
    const QByteArray offen = Farbwerte.bytes();
    knopf("Button29")->click();
    EXPECT_FALSE(dialog_->Panel19->isEnabled());
    EXPECT_EQ(Farbwerte.bytes(), offen);
    // Lists have a single font, edited through the second group, so this size goes to
    // Listbox_Groesse.
    dialog_->RxSpinEdit2->setValue(11);
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Listbox_Groesse), 11);
    knopf("Button22")->click();
  });
}

// A size beyond the spin edit's range, read from the file, stays as it is
// when the page only shows it.
TEST_F(ColoursDialogTest, ShowingAnOutOfRangeSizeKeepsIt) {
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock(dialog_.get()))];
  Farbwerte.setInt32(block.Ausgabe_Kopfgroesse, 150);
  Geoeffnet([&] {
    seite(3)->click();
    knopf("Button28")->click();
    // The edit stops at 100. Loading 150 into it therefore changes the value, and a handler that
    // stored during loading would overwrite the 150 with 100.
    EXPECT_EQ(dialog_->RxSpinEdit1->value(), 100);
    EXPECT_EQ(Farbwerte.int32(block.Ausgabe_Kopfgroesse), 150);
    knopf("Button22")->click();
  });
}

TEST_F(ColoursDialogTest, BasicSettingsAskFirst) {
  Farbwerte.setInt32(Farbsatz::Umrandung, 0x123456);
  farben_speichern();
  // Replies are used up in order: the first click is refused and changes nothing, the second is
  // accepted.
  answerer_.script = {messages::Answer::No, messages::Answer::Yes};
  Geoeffnet([&] {
    knopf("Button21")->click();
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(Farbwerte.int32(Farbsatz::Umrandung), 0x123456);
    // No closing click follows, because accepting the basic settings saves them and closes the
    // dialog.
    knopf("Button21")->click();
  });
  ASSERT_EQ(answerer_.shown.size(), 2);
  EXPECT_TRUE(answerer_.shown[0].text.startsWith(
      QStringLiteral("Durch die Grundeinstellung werden von Ihnen bereits geänderte\n  Farbeinstellungen")));
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Umrandung), 0xA3DACF);
  EXPECT_EQ(Wert_bei(readFile(QStringLiteral("farben.frb")), 44), 0xA3DACF);
}

TEST_F(ColoursDialogTest, HelpOpensItsContext) {
  Geoeffnet([&] {
    knopf("Button23")->click();
    knopf("Button22")->click();
  });
  EXPECT_EQ(hilfe_, 2600);
}

// The style chosen is written to "Styledat.txt" and is the style of the
// next start.
TEST_F(ColoursDialogTest, StyleIsSavedAndShownAfterARestart) {
  Geoeffnet([&] {
    seite(5)->click();
    EXPECT_EQ(dialog_->ListBox2->count(), 40);
    EXPECT_FALSE(dialog_->Style_Button->isEnabled());
    EXPECT_EQ(dialog_->Panel22->text(), QStringLiteral("Aktiver Style > Windows"));
    const auto treffer = dialog_->ListBox2->findItems(QStringLiteral("Carbon"), Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1);
    dialog_->ListBox2->setCurrentItem(treffer.first());
    // Selecting an item from code emits no click, so the handler is called directly; it is what
    // enables the style button.
    dialog_->ListBox2Click();
    EXPECT_TRUE(dialog_->Style_Button->isEnabled());
    dialog_->Style_Button->click();
  });
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(readFile(QStringLiteral("Styledat.txt")), QByteArray("Carbon\r\n"));
  EXPECT_FALSE(Eigene_Farben_aktiv());
  EXPECT_GT(farben_, 0);

  // Restart: the name comes back from the file.
  styles::apply(QStringLiteral("Windows"));
  Stilname.clear();
  style_lesen();
  EXPECT_EQ(Stilname, QStringLiteral("Carbon"));

  // "Eigene farben aktivieren" brings the program's own colours back.
  Geoeffnet([&] {
    seite(5)->click();
    EXPECT_EQ(dialog_->Panel22->text(), QStringLiteral("Aktiver Style > Carbon"));
    // Goes back to the style "Windows", saves that name and closes the dialog.
    knopf("Button39")->click();
  });
  EXPECT_EQ(readFile(QStringLiteral("Styledat.txt")), QByteArray("Windows\r\n"));
  EXPECT_TRUE(Eigene_Farben_aktiv());
}

TEST_F(ColoursDialogTest, PreviewShowsTheBackgroundPictureOnlyWhenItIsThePicture) {
  ASSERT_TRUE(QDir(Datenordner).mkpath(QStringLiteral("Hintergrund")));
  QImage bild(8, 8, QImage::Format_RGB32);
  bild.fill(Qt::darkYellow);
  // The path is joined without a separator, so Datenordner has to end in one.
  ASSERT_TRUE(bild.save(Datenordner + QStringLiteral("Hintergrund/marbl24m.bmp"), "BMP"));
  for (const qint32 art : {0, 1}) {
    SCOPED_TRACE(art);
    Farbwerte.setInt32(Farbsatz::Hintergrundart, art);
    Geoeffnet([&] {
      // Kind 0 is the picture and 1 the plain colour. The file exists in both rounds, so only the
      // kind decides whether the preview appears.
      EXPECT_EQ(dialog_->Image1->isVisible(), art == 0);
      knopf("Button22")->click();
    });
  }
}

// The toolbar command opens the dialog on its first page, and the colours
// the dialog changes at once reach the real main window.
TEST_F(ColoursDialogTest, CommandOpensTheDialogAndTitleColourReachesTheMainWindow) {
  // The fixture's dialog has no main window behind it, so it makes way for one that belongs to a
  // real window.
  dialog_.reset();
  Datenhaltung_Initialisieren(dir_.path());
  TForm1 hauptfenster;
  // Declared after the window and so destroyed before it; the other way round the window would
  // delete a child that lives on the stack.
  TFarbe dialog(&hauptfenster);
  Im_Dialog(dialog, [&] {
    EXPECT_TRUE(dialog.RadioButton1->isChecked());
    EXPECT_TRUE(dialog.Panel9->isVisible());
    EXPECT_FALSE(dialog.Panel18->isVisible());
    Farbe_antworten(QColor(0x20, 0x40, 0x60));
    dialog.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("Button22"))->click();
  });
  // The command has to open the dialog itself, so Geoeffnet() is not used here.
  hauptfenster.FarbenSchrifteneinstellen1Click();
  EXPECT_EQ(Farbwerte.int32(Farbsatz::Titelschrift), 0x604020);
  auto* titel = hauptfenster.findChild<QLabel*>(QStringLiteral("Label1"));
  ASSERT_TRUE(titel);
  // The dialog was left without saving, so the label takes its colour from the change in memory.
  EXPECT_EQ(titel->palette().color(QPalette::WindowText), QColor(0x20, 0x40, 0x60));
}

}  // namespace
