/*
 * Tests the dialog for a house's master data (Tstammd), which shows the text slots of one
 * fixed-size record in line edits on several tab pages. Each test starts with a known .sti file in
 * the data folder and the matching house active, opens the dialog through Oeffnen and compares
 * three things: the fields, the bytes of the file and the record in memory, Objektstamm. The table
 * kFelder ties each field to its slot and drives most of the loops. Steps inside the dialog are
 * registered before Oeffnen, which returns only once the dialog is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "platform/core/cp1252.h"
#include "platform/core/numbers.h"
#include "platform/core/record.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"
#include "records/widgets/objekt_stammdaten.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kHaus = QStringLiteral("Haus Sonnenweg");
// Must stay the name in kHaus plus ".sti", because the dialog is told only the active house and
// finds the file from that.
const QString kDatei = QStringLiteral("Haus Sonnenweg.sti");

// The texts of tests/data/house_sonnenweg.sti, slot by slot.
const char16_t* const kSlots[ObjektStammSatz::Slots] = {
    u"Brandt",
    u"Helga",
    u"Sonnenweg 12",
    u"79098",
    u"Freiburg im Breisgau",
    u"0761 204411",
    u"0761 204412",
    u"0171 5566778",
    u"DE44 6805 0101 0012 3456 78",
    u"Sparkasse Freiburg",
    u"IBAN",
    u"Bank",
    u"Immobilienverwaltung Kaiser KG",
    u"Jörg",
    u"Rathausgasse 3",
    u"79100",
    u"Freiburg-Wiehre",
    u"0761 88990",
    u"0761 88991",
    u"0160 4455667",
    u"Mo–Do 8–16 Uhr",
    u"0761 88999",
    u"Bürozeiten",
    u"Notdienst",
    u"Haus Sonnenweg",
    u"reserviert",
    u"Sonnenweg 14",
    u"79104",
    u"Freiburg-Herdern",
    u"3",
    u"1958",
    u"Öl-Zentralheizung",
    u"2019",
    u"Doppelgarage",
    u"€ 4.800",
    u"Baujahr",
    u"Heizung",
    u"Dach erneuert",
    u"Garage",
    u"Rücklage",
};

// Names a field by pointer to member, so the table can be constant and exist before there is a
// dialog; edit() below joins it with the current one.
struct Feld {
  int slot;
  QLineEdit* Tstammd::*edit;
  bool begrenzt;  // typing stops at 30 characters
};

// Every field of the dialog with the slot it shows.
const Feld kFelder[] = {
    {0, &Tstammd::Edit1, true},    {1, &Tstammd::Edit2, true},    {2, &Tstammd::Edit3, true},
    {3, &Tstammd::Edit4, true},    {4, &Tstammd::Edit30, false},  {5, &Tstammd::Edit5, true},
    {6, &Tstammd::Edit6, true},    {7, &Tstammd::Edit7, true},    {8, &Tstammd::Edit8, true},
    {9, &Tstammd::Edit9, true},    {10, &Tstammd::Edit46, false}, {11, &Tstammd::Edit47, false},
    {12, &Tstammd::Edit19, true},  {13, &Tstammd::Edit20, true},  {14, &Tstammd::Edit21, true},
    {15, &Tstammd::Edit22, true},  {16, &Tstammd::Edit31, false}, {17, &Tstammd::Edit23, true},
    {18, &Tstammd::Edit24, true},  {19, &Tstammd::Edit25, true},  {20, &Tstammd::Edit26, true},
    {21, &Tstammd::Edit27, true},  {22, &Tstammd::Edit52, false}, {23, &Tstammd::Edit53, false},
    {24, &Tstammd::Edit10, true},  {26, &Tstammd::Edit11, true},  {27, &Tstammd::Edit12, true},
    {28, &Tstammd::Edit29, false}, {29, &Tstammd::Edit13, true},  {30, &Tstammd::Edit14, true},
    {31, &Tstammd::Edit15, true},  {32, &Tstammd::Edit16, true},  {33, &Tstammd::Edit17, true},
    {34, &Tstammd::Edit18, true},  {35, &Tstammd::Edit48, false}, {36, &Tstammd::Edit49, false},
    {37, &Tstammd::Edit50, false}, {38, &Tstammd::Edit51, false}, {39, &Tstammd::Edit28, false},
};
// 40 slots, 39 fields: slot 25 is stored in the record but has no field. The check covers the
// number of entries, so a new field needs its right slot entered by hand.
static_assert(std::size(kFelder) == ObjektStammSatz::Slots - 1, "every slot but 25");

// Reads a slot from raw file bytes. Only the pointer is passed on, so the caller must supply a
// complete record.
QString text_bei(const QByteArray& datei, int slot) { return readText(datei.constData(), ObjektStammSatz::Slot(slot)); }

// Puts the sample file and the active house in place for each test and counts the calls that bring
// back the data screen.
class HouseMasterDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { ++datenbild_; },
        .Hilfe = [this](int k) { hilfe_ = k; },
    });
    AktivesObjekt = kHaus;
    // Kept unchanged as the reference for tests in which file or record must stay the same.
    original_ = fixture(QStringLiteral("house_sonnenweg.sti"));
    writeFile(kDatei, original_);
    dialog_ = std::make_unique<Tstammd>();
  }
  void TearDown() override {
    dialog_.reset();
    DialogTest::TearDown();
  }

  // unique_ptr has no ->* operator, hence the detour through *dialog_. The field still belongs to
  // the dialog.
  QLineEdit* edit(const Feld& f) const { return (*dialog_).*f.edit; }
  // Opens the dialog as its command does and runs `schritte` in it.
  void oeffnen(std::function<void()> schritte) {
    // The steps may capture the test's local variables by reference, since Oeffnen returns only
    // after they have run.
    Im_Dialog(*dialog_, std::move(schritte));
    dialog_->Oeffnen();
  }

  QByteArray original_;
  std::unique_ptr<Tstammd> dialog_;
  int datenbild_ = 0;
  // -1 means that help was never asked for.
  int hilfe_ = -1;
};

// The fixture itself, read without the record layout: slot i at 31 · i.
TEST_F(HouseMasterDialogTest, FixtureHoldsEachSlotAtItsOffset) {
  // 40 slots of 31 bytes make 1240; the other 448 bytes follow behind them.
  ASSERT_EQ(original_.size(), 1688);
  for (int i = 0; i < ObjektStammSatz::Slots; ++i) {
    SCOPED_TRACE(i);
    // In code page 1252 umlauts, the dash and the euro sign take one byte each: "Mo–Do 8–16 Uhr"
    // is 14 bytes long, while UTF-8 would need 18.
    const QByteArray text = cp1252::encode(QString::fromUtf16(kSlots[i]));
    // A slot is a length byte followed by room for 30 characters. For "Brandt" in slot 0, byte 0
    // holds 6 and the text fills bytes 1 to 6.
    EXPECT_EQ(quint8(original_[31 * i]), text.size());
    EXPECT_EQ(original_.mid(31 * i + 1, text.size()), text);
  }
}

TEST_F(HouseMasterDialogTest, OpensOnTheHousePageWithEverySlotInItsField) {
  // Two clearly different colours, so that a panel painted with the wrong one of them is noticed.
  Farbwerte.setInt32(Farbsatz::Umrandung, 0x0000FF);
  Farbwerte.setInt32(Farbsatz::Innenflaechen, 0x00FF00);
  // Starts from another page and with old texts, so the test fails if opening does not reset both.
  dialog_->PageControl1->setCurrentWidget(dialog_->TabSheet4);
  for (const Feld& f : kFelder) edit(f)->setText(QStringLiteral("von vorher"));
  // Proves that the steps ran. If the dialog never opened, the checks inside would be skipped
  // without a failure.
  bool gesehen = false;
  oeffnen([&] {
    gesehen = true;
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Stammdaten "));
    EXPECT_EQ(dialog_->PageControl1->currentWidget(), dialog_->TabSheet1);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit10);
    for (const Feld& f : kFelder) {
      SCOPED_TRACE(f.slot);
      EXPECT_EQ(edit(f)->text(), QString::fromUtf16(kSlots[f.slot]));
    }
    EXPECT_EQ(dialog_->Panel2->palette().color(QPalette::Window), Farbe(0x0000FF));
    for (QFrame* p : {dialog_->Panel1, dialog_->Panel3, dialog_->Panel10, dialog_->Panel16})
      EXPECT_EQ(p->palette().color(QPalette::Window), Farbe(0x00FF00)) << p->objectName().toStdString();
    QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
  });
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(Objektstamm.bytes(), original_);
}

// A new text in every field: exactly the 39 slots change, slot 25 and
// everything behind the slots stay as the record held them.
TEST_F(HouseMasterDialogTest, SaveStoresTheThirtyNineSlotsAndKeepsTheRest) {
  oeffnen([&] {
    // The slot number in the text makes two swapped fields show up in the file.
    for (const Feld& f : kFelder) edit(f)->setText(QStringLiteral("Neu %1").arg(f.slot));
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
  });
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), 1688);
  for (int i = 0; i < ObjektStammSatz::Slots; ++i) {
    SCOPED_TRACE(i);
    // Slot 25 is compared as raw bytes, 775 to 805, so that bytes behind its text count too.
    if (i == 25)
      EXPECT_EQ(datei.mid(31 * i, 31), original_.mid(31 * i, 31));
    else
      EXPECT_EQ(text_bei(datei, i), QStringLiteral("Neu %1").arg(i));
  }
  // 1240 is 40 · 31, the first byte behind the slots.
  EXPECT_EQ(datei.mid(1240), original_.mid(1240));
  // The file is read back into the record.
  EXPECT_EQ(Objektstamm.bytes(), datei);
  EXPECT_EQ(Objektstamm_Objekt, kHaus);
  // The data screen must come back, but how often is left open.
  EXPECT_GE(datenbild_, 1);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// "Beenden" and the close box throw the edits away.
TEST_F(HouseMasterDialogTest, ClosingWithoutSavingLeavesFileAndRecordAlone) {
  // Both ways out must end alike, so the loop runs the same checks for each.
  for (const bool schliessfeld : {false, true}) {
    SCOPED_TRACE(schliessfeld);
    datenbild_ = 0;
    oeffnen([&] {
      for (const Feld& f : kFelder) edit(f)->setText(QStringLiteral("geändert"));
      if (schliessfeld)
        dialog_->close();
      else
        QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
    });
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_EQ(readFile(kDatei), original_);
    EXPECT_EQ(Objektstamm.bytes(), original_);
    EXPECT_GE(datenbild_, 1);
  }
}

// Typing 35 characters into every field: the limited fields stop at 30, the
// towns and the free lines' own labels take all; the file gets 30 of each.
TEST_F(HouseMasterDialogTest, TypingLimitsAndStoredLength) {
  // Repeats the two-digit slot number 18 times and cuts the 36 characters to 35. Slot 7 gives
  // "0707…" ending in 0, a text no other slot has.
  const auto getippt = [](int slot) {
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')).repeated(18).left(35);
  };
  oeffnen([&] {
    for (const Feld& f : kFelder) {
      QLineEdit* e = edit(f);
      // Opening has filled the field from the file, and typed keys would be added to that text.
      e->clear();
      // A field on a hidden page takes keys as well.
      QTest::keyClicks(e, getippt(f.slot));
      SCOPED_TRACE(f.slot);
      EXPECT_EQ(e->text(), getippt(f.slot).left(f.begrenzt ? 30 : 35));
    }
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
  });
  const QByteArray datei = readFile(kDatei);
  for (const Feld& f : kFelder) {
    SCOPED_TRACE(f.slot);
    // Fields without a typing limit showed 35 characters, yet a slot has room for 30, so the rest
    // is cut off when saving.
    EXPECT_EQ(text_bei(datei, f.slot), getippt(f.slot).left(30));
  }
}

TEST_F(HouseMasterDialogTest, AFailedWriteKeepsTheDialogTheFileAndTheRecord) {
  oeffnen([&] {
    dialog_->Edit1->setText(QStringLiteral("Neu"));
    {
      // The limit of 100 is far below the 1688 bytes of the record, so the write fails. It applies
      // inside this block only; closing the dialog and reading the file back run without it.
      FileSizeLimit limit(100);
      ASSERT_TRUE(limit.ok());
      dialog_->Button1Click();
    }
    // After a failed write the dialog stays open with the edits, so saving can be tried again,
    // while the record in memory still holds the old state.
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->Edit1->text(), QStringLiteral("Neu"));
    EXPECT_EQ(writeErrors_.size(), 1);
    EXPECT_EQ(Objektstamm.bytes(), original_);
    QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
  });
  EXPECT_EQ(readFile(kDatei), original_);
  EXPECT_EQ(Objektstamm.bytes(), original_);
}

// Without an active house (or with a name no file can carry) nothing opens
// and no master file is made, also when "Speichern >>" is reached anyway.
TEST_F(HouseMasterDialogTest, NoHouseNoDialogAndNoFile) {
  // The data folder one level down, so that a name climbing out of it
  // would leave a file where the test sees it.
  QFile::remove(path(kDatei));
  // Both folders must be free of files for the checks in the loop, which is why the master file
  // was removed first.
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("daten")));
  Datenordner = dir_.path() + QStringLiteral("/daten/");
  for (const QString& name : {QString(), QStringLiteral("../Haus"), QStringLiteral(" Haus")}) {
    SCOPED_TRACE(name.toStdString());
    AktivesObjekt = name;
    datenbild_ = 0;
    // No steps are registered here, since Oeffnen has to return at once without showing the
    // dialog.
    dialog_->Oeffnen();
    EXPECT_FALSE(dialog_->isVisible());
    // The data screen comes back exactly once even though nothing was opened.
    EXPECT_EQ(datenbild_, 1);
    dialog_->Edit1->setText(QStringLiteral("Brandt"));
    dialog_->Button1Click();
    EXPECT_TRUE(QDir(Datenordner).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // "../Haus" would land in this upper folder. The subfolder "daten" does not disturb the check,
    // because only files are listed.
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
}

// A house without a master file gets one, with empty fields.
TEST_F(HouseMasterDialogTest, AHouseWithoutMasterFileShowsEmptyFields) {
  QFile::remove(path(kDatei));
  // Old texts from an earlier house must not appear under one that has no file yet.
  for (const Feld& f : kFelder) edit(f)->setText(QStringLiteral("von vorher"));
  oeffnen([&] {
    for (const Feld& f : kFelder) EXPECT_TRUE(edit(f)->text().isEmpty()) << f.slot;
    dialog_->Edit10->setText(kHaus);
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
  });
  const QByteArray datei = readFile(kDatei);
  // One filled field is enough for a complete record to be written.
  ASSERT_EQ(datei.size(), 1688);
  EXPECT_EQ(text_bei(datei, 24), kHaus);
}

TEST_F(HouseMasterDialogTest, KeysPagesAndHelp) {
  oeffnen([&] {
    // Stops the test if the focus is elsewhere, as the following key presses build on this
    // starting point.
    ASSERT_EQ(QApplication::focusWidget(), dialog_->Edit10);
    QTest::keyClick(dialog_->Edit10, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit11);
    QTest::keyClick(dialog_->Edit11, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit12);
    QTest::keyClick(dialog_->Edit12, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit11);
    // The owner page puts the focus on the street.
    dialog_->PageControl1->setCurrentWidget(dialog_->TabSheet2);
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit3);
    dialog_->PageControl1->setCurrentWidget(dialog_->TabSheet1);
    // Coming back to the first page sets the focus again, even though Edit11 had it last there.
    EXPECT_EQ(QApplication::focusWidget(), dialog_->Edit10);
    QTest::mouseClick(dialog_->Button3, Qt::LeftButton);
    // Help is reached through the service with its context number and leaves the dialog open.
    EXPECT_EQ(hilfe_, 2250);
    EXPECT_TRUE(dialog_->isVisible());
    QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
  });
}

TEST_F(HouseMasterDialogTest, ButtonsStandAroundTheMiddle) {
  const Tstammd& d = *dialog_;
  // With a dialog 800 wide and buttons 100 wide, the buttons start at 400 - 150 - 15 = 235, 400 -
  // 50 - 10 = 340 and 400 + 50 - 5 = 445, which leaves gaps of 5 between them.
  const int w = numbers::half(d.width());
  // Half values round to the even neighbour: a button 75 wide gives 112.5 and so 112.
  EXPECT_EQ(d.Button1->x(), w - int(numbers::roundHalfEven(1.5 * d.Button1->width())) - 15);
  EXPECT_EQ(d.Button2->x(), w - numbers::half(d.Button2->width()) - 10);
  // Uses the width of Button2, because Button3 starts to the right of it.
  EXPECT_EQ(d.Button3->x(), w + numbers::half(d.Button2->width()) - 5);
  EXPECT_EQ(d.Button1->text(), QStringLiteral("Speichern >>"));
  EXPECT_EQ(d.Button2->text(), QStringLiteral("Beenden"));
  EXPECT_EQ(d.Button3->text(), QStringLiteral("Hilfe"));
}

// The panels name their fields with the dialog's own texts.
TEST_F(HouseMasterDialogTest, FieldNames) {
  // The leading blanks in some names belong to the labels and are compared as well.
  const struct {
    QLineEdit* Tstammd::*edit;
    const char* name;
  } faelle[] = {
      {&Tstammd::Edit10, "Objekt Bezeichnung"},
      {&Tstammd::Edit11, "Strasse"},
      {&Tstammd::Edit12, "Plz/Ort"},
      {&Tstammd::Edit13, "Anz. Wohnungen"},
      {&Tstammd::Edit1, " Name"},
      {&Tstammd::Edit2, " Vorname"},
      {&Tstammd::Edit3, " Strasse"},
      {&Tstammd::Edit4, " PLZ/Ort"},
      {&Tstammd::Edit5, " Telefon"},
      {&Tstammd::Edit6, " Fax"},
      {&Tstammd::Edit7, "Mobiltelefon"},
      {&Tstammd::Edit19, " Name"},
      {&Tstammd::Edit20, " Vorname"},
      {&Tstammd::Edit21, " Strasse"},
      {&Tstammd::Edit22, " PLZ/Ort"},
      {&Tstammd::Edit23, " Telefon"},
      {&Tstammd::Edit24, " Fax"},
      {&Tstammd::Edit25, "Mobiltelefon"},
  };
  for (const auto& f : faelle) {
    QLineEdit* e = (*dialog_).*f.edit;
    // A label is found by its object name, "Panel_" followed by that of its field, so renaming
    // either one breaks the search.
    const auto* name = dialog_->findChild<QLabel*>(QStringLiteral("Panel_") + e->objectName());
    ASSERT_NE(name, nullptr) << e->objectName().toStdString();
    EXPECT_EQ(name->text(), QString::fromUtf8(f.name));
    // The buddy link ties the label to its field, beyond the matching names.
    EXPECT_EQ(name->buddy(), e);
  }
  const QStringList seiten = {QStringLiteral("Stammdaten Objekt"), QStringLiteral("Stammdaten Inhaber"),
                              QStringLiteral("Stammdaten Verwalter")};
  for (int i = 0; i < seiten.size(); ++i) EXPECT_EQ(dialog_->PageControl1->tabText(i), seiten[i]);
  // Page index and sheet number differ: the third page is TabSheet4.
  EXPECT_EQ(dialog_->PageControl1->widget(2), dialog_->TabSheet4);
}

}  // namespace
