#include "printing/widgets/spaltenlayout_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "printing/core/drucklayout.h"
#include "printing/widgets/druckeinstellung.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

const QString kKonto = QStringLiteral("konto_druck.ald");
const QString kObjekt = QStringLiteral("Objekt_druck.ald");
const QString kEnergie = QStringLiteral("Hausenergie_druck.ald");

qint32 int32Lesen(const QByteArray& b, int offset) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | quint8(b[offset + i]);
  return qint32(v);
}
QByteArray namensfeld(const QByteArray& datei, int i) {
  const int o = 112 + 31 * (i - 1);
  return datei.mid(o + 1, quint8(datei[o]));
}

class ColumnLayoutDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(Menuetexte_anlegen());
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; }, .Hilfe = [this](int k) { hilfe_ = k; }});
    dialog_ = std::make_unique<Ta_druck>();
  }
  void TearDown() override {
    dialog_.reset();
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }
  // A layout file of `art` whose column i is "Eigen i" at step i, with the
  // orientation and kind given.
  void layout_schreiben(qint32 art, qint32 richtung, qint32 gespeicherte_art) {
    Drucklayout satz;
    for (int i = 1; i <= 14; ++i) {
      satz.setText(Drucklayout::Spaltennummer(i), QString::number(i));
      satz.setText(Drucklayout::Spaltenname(i), QStringLiteral("Eigen %1").arg(i));
      satz.setInt32(Drucklayout::Druckposition(i), i);
    }
    satz.setInt32(Drucklayout::Druckrichtung, richtung);
    satz.setInt32(Drucklayout::Layoutart, gespeicherte_art);
    writeFile(Layoutdatei(art), satz.bytes());
  }
  // The print settings' "Ausdrucke konfigurieren".
  void oeffnen() {
    ASSERT_TRUE(Spaltenlayout_oeffnen);
    Spaltenlayout_oeffnen();
  }
  QStringList namen() const {
    QStringList n;
    for (int i = 1; i <= 14; ++i) n << dialog_->C(i)->currentText();
    return n;
  }

  std::unique_ptr<Ta_druck> dialog_;
  int titel_ = 0;
  int hilfe_ = 0;
};

// The print settings' way in on an empty folder: the account file is
// created with its defaults, the rows show them, the dialog stands open
// without a modal wait with the focus in the first column box.
TEST_F(ColumnLayoutDialogTest, OpeningCreatesAndShowsTheAccountDefaults) {
  oeffnen();
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_FALSE(dialog_->isModal());
  const QByteArray datei = readFile(kKonto);
  ASSERT_EQ(datei.size(), 1612);
  EXPECT_EQ(int32Lesen(datei, 1608), Layout_Konto);
  EXPECT_EQ(int32Lesen(datei, 48), 2);
  EXPECT_EQ(int32Lesen(datei, 52), 100);
  EXPECT_EQ(namensfeld(datei, 1), QByteArray("Wohnung"));
  EXPECT_EQ(namen().mid(0, 9), (QStringList{"Wohnung", "Rubrik", "Bezeichnung", "Gezahlt an", "Betrag", "Gekauft am",
                                            "Termindatum", "Bild Beleg", ""}));
  EXPECT_EQ(dialog_->k(5)->value(), 190);
  EXPECT_EQ(dialog_->N(14)->text(), QStringLiteral("14"));
  EXPECT_EQ(dialog_->C(1)->count(), 14);
  EXPECT_EQ(dialog_->C(1)->itemText(12), QStringLiteral("Erhalten von"));
  EXPECT_TRUE(dialog_->RadioButton3->isChecked());
  EXPECT_TRUE(dialog_->RadioButton2->isChecked());
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Auswahl Wohnung drucken"));
  EXPECT_EQ(dialog_->focusWidget(), dialog_->C(1));
}

// "Ausdrucke konfigurieren" of the print settings closes them and opens
// this dialog on the account layout.
TEST_F(ColumnLayoutDialogTest, PrintSettingsOpenItOnTheAccountLayout) {
  TForm15 druckeinstellung;
  Im_Dialog(druckeinstellung, [&] { QTest::mouseClick(druckeinstellung.Button11, Qt::LeftButton); });
  druckeinstellung.Oeffnen();
  EXPECT_FALSE(druckeinstellung.isVisible());
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_TRUE(dialog_->RadioButton3->isChecked());
  EXPECT_EQ(readFile(kKonto).size(), 1612);
  // Gone, the dialog leaves nothing behind for the button to call.
  dialog_.reset();
  EXPECT_FALSE(Spaltenlayout_oeffnen);
}

// Each kind button loads its layout with its caption; the account caption
// takes the unit term.
TEST_F(ColumnLayoutDialogTest, KindButtonsLoadTheirLayouts) {
  Beschriftungen.setSlot(1, u"Kostenstelle");
  dialog_->show();
  const struct {
    QRadioButton* knopf;
    const char* titel;
    const char* spalte1;
    qint32 position4;
  } faelle[] = {
      {dialog_->RadioButton5, "Auswahl Hausenergie drucken", "Monat", 80},
      {dialog_->RadioButton4, "Auswahl Objekt drucken", "Kostenstelle", 140},
      {dialog_->RadioButton3, "Auswahl Kostenstelle drucken", "Kostenstelle", 130},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.titel);
    QTest::mouseClick(f.knopf, Qt::LeftButton);
    EXPECT_TRUE(f.knopf->isChecked());
    EXPECT_EQ(dialog_->windowTitle(), QString::fromUtf8(f.titel));
    EXPECT_EQ(dialog_->C(1)->currentText(), QString::fromUtf8(f.spalte1));
    EXPECT_EQ(dialog_->k(4)->value(), f.position4);
  }
  EXPECT_EQ(dialog_->C(3)->itemText(2), QStringLiteral("Bezeichnung"));
  EXPECT_TRUE(QFile::exists(path(kKonto)) && QFile::exists(path(kObjekt)) && QFile::exists(path(kEnergie)));
}

// "Speichern": a step of exactly "0" switches the column off, a typed
// name is kept as typed (cut to 30 characters), and the file holds the
// rows, the orientation and its kind.
TEST_F(ColumnLayoutDialogTest, SaveStoresTheRows) {
  oeffnen();
  dialog_->k(3)->setValue(0);
  dialog_->C(9)->setEditText(QStringLiteral("Nicht vorhanden und viel zu lang für das Feld"));
  dialog_->k(9)->setValue(55);
  QTest::mouseClick(dialog_->RadioButton1, Qt::LeftButton);
  QTest::mouseClick(dialog_->Button1, Qt::LeftButton);

  const QByteArray datei = readFile(kKonto);
  EXPECT_EQ(quint8(datei[174]), 0);  // column 3's name
  EXPECT_EQ(dialog_->C(3)->currentText(), QString());
  EXPECT_EQ(namensfeld(datei, 9), QByteArray("Nicht vorhanden und viel zu la"));
  EXPECT_EQ(int32Lesen(datei, 48 + 4 * 8), 55);
  EXPECT_EQ(int32Lesen(datei, 1604), Richtung_Hoch);
  EXPECT_EQ(int32Lesen(datei, 1608), Layout_Konto);
  EXPECT_EQ(datei.mid(0, 3), QByteArray("\x01"
                                        "1\0",
                                        3));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// A box without a number refuses the save and writes nothing.
TEST_F(ColumnLayoutDialogTest, AnEmptyStepRefusesTheSave) {
  oeffnen();
  const QByteArray vorher = readFile(kKonto);
  dialog_->k(2)->findChild<QLineEdit*>()->clear();
  dialog_->k(3)->setValue(0);
  dialog_->Button1Click();
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Error);
  EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("'' ist kein gültiger Integerwert"));
  EXPECT_EQ(readFile(kKonto), vorher);
  EXPECT_EQ(dialog_->C(3)->currentText(), QStringLiteral("Bezeichnung"));
}

// Switching kind and saving keeps each file's own orientation and leaves
// no row of the layout shown before in it.
TEST_F(ColumnLayoutDialogTest, SwitchingKindsKeepsEachLayoutsOwnRows) {
  layout_schreiben(Layout_Hausenergie, Richtung_Hoch, Layout_Hausenergie);
  layout_schreiben(Layout_Objekt, Richtung_Quer, Layout_Objekt);
  QByteArray objekt = readFile(kObjekt);
  dialog_->show();
  QTest::mouseClick(dialog_->RadioButton5, Qt::LeftButton);
  EXPECT_TRUE(dialog_->RadioButton1->isChecked());
  QTest::mouseClick(dialog_->RadioButton4, Qt::LeftButton);
  EXPECT_TRUE(dialog_->RadioButton2->isChecked());
  EXPECT_EQ(dialog_->C(14)->currentText(), QStringLiteral("Eigen 14"));
  dialog_->Button1Click();
  EXPECT_EQ(readFile(kObjekt), objekt);

  // A value naming no orientation checks neither and is kept.
  layout_schreiben(Layout_Konto, 7, Layout_Konto);
  QTest::mouseClick(dialog_->RadioButton3, Qt::LeftButton);
  EXPECT_FALSE(dialog_->RadioButton1->isChecked());
  EXPECT_FALSE(dialog_->RadioButton2->isChecked());
  dialog_->Button1Click();
  EXPECT_EQ(int32Lesen(readFile(kKonto), 1604), 7);
}

// Two files that name each other's kind load once each, as the kind
// chosen, and are not rewritten by loading.
TEST_F(ColumnLayoutDialogTest, FilesPointingAtEachOtherDoNotLoop) {
  layout_schreiben(Layout_Konto, Richtung_Quer, Layout_Objekt);
  layout_schreiben(Layout_Objekt, Richtung_Quer, Layout_Konto);
  const QByteArray konto = readFile(kKonto);
  oeffnen();
  EXPECT_TRUE(dialog_->RadioButton3->isChecked());
  EXPECT_FALSE(dialog_->RadioButton4->isChecked());
  QTest::mouseClick(dialog_->RadioButton4, Qt::LeftButton);
  EXPECT_TRUE(dialog_->RadioButton4->isChecked());
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Auswahl Objekt drucken"));
  EXPECT_EQ(readFile(kKonto), konto);
  // Saved, the file names its own kind.
  dialog_->Button1Click();
  EXPECT_EQ(int32Lesen(readFile(kObjekt), 1608), Layout_Objekt);
}

// "Grundeinst." rewrites the checked kind's file at once, without a
// question, and the rows show the defaults.
TEST_F(ColumnLayoutDialogTest, DefaultsRestoreTheCheckedKind) {
  layout_schreiben(Layout_Hausenergie, Richtung_Quer, Layout_Hausenergie);
  dialog_->show();
  QTest::mouseClick(dialog_->RadioButton5, Qt::LeftButton);
  EXPECT_EQ(dialog_->C(1)->currentText(), QStringLiteral("Eigen 1"));
  QTest::mouseClick(dialog_->Button4, Qt::LeftButton);
  EXPECT_TRUE(answerer_.shown.isEmpty());
  const QByteArray datei = readFile(kEnergie);
  EXPECT_EQ(datei.mid(112, 6), QByteArray("\x05Monat"));
  EXPECT_EQ(namen(), (QStringList{"Monat", "Jahr", "Zählerst.", "Verbr. Monat", "Preis kw/h", "Abschlag", "Zwischens.",
                                  "Mwst.", "Gesamts.", "Grundpr.", "Guth./Nachz.", "", "", ""}));
}

// A failed write is reported once; the rows keep what was typed.
TEST_F(ColumnLayoutDialogTest, FailedSaveIsReportedOnceAndKeepsTheRows) {
  oeffnen();
  const QByteArray vorher = readFile(kKonto);
  dialog_->C(2)->setEditText(QStringLiteral("Neu"));
  {
    const Dateifehler_simulieren simuliert(Dateifehler::Datentraeger_voll);
    dialog_->Button1Click();
  }
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_EQ(readFile(kKonto), vorher);
  EXPECT_EQ(dialog_->C(2)->currentText(), QStringLiteral("Neu"));
  EXPECT_EQ(Spaltenlayout.name(2), QStringLiteral("Neu"));
}

// The arrow keys in the row numbers follow the tab order.
TEST_F(ColumnLayoutDialogTest, ArrowKeysFollowTheTabOrder) {
  oeffnen();
  QApplication::setActiveWindow(dialog_.get());
  const struct {
    QWidget* von;
    Qt::Key taste;
    QWidget* nach;
  } faelle[] = {
      {dialog_->N(1), Qt::Key_Down, dialog_->N(2)},  {dialog_->N(1), Qt::Key_Up, dialog_->N(1)},
      {dialog_->N(8), Qt::Key_Down, dialog_->C(1)},  {dialog_->N(3), Qt::Key_Up, dialog_->N(2)},
      {dialog_->N(9), Qt::Key_Up, dialog_->Button5}, {dialog_->N(9), Qt::Key_Down, dialog_->C(9)},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.von->objectName().toStdString() + " " + std::to_string(f.taste));
    f.von->setFocus();
    QTest::keyClick(f.von, f.taste);
    EXPECT_EQ(QApplication::focusWidget(), f.nach) << QApplication::focusWidget()->objectName().toStdString();
  }
}

// The bar and the ways out: four 80-pixel buttons 5 apart around the
// middle; "Beenden" hides and refreshes the main window; "Hilfe" opens
// context 4300; "Druckereinstellung aufrufen" runs the print settings
// command and leaves the dialog open.
TEST_F(ColumnLayoutDialogTest, ButtonsAndWaysOut) {
  int druckeinstellung = 0;
  Druckeinstellung_aufrufen_setzen([&] { ++druckeinstellung; });
  oeffnen();
  const int h = dialog_->width() / 2;
  EXPECT_EQ(dialog_->Button1->x(), h - (2 * 80 + 15));
  EXPECT_EQ(dialog_->Button2->x(), h - (80 + 10));
  EXPECT_EQ(dialog_->Button3->x(), h - 5);
  EXPECT_EQ(dialog_->Button4->x(), h + 80);
  QTest::mouseClick(dialog_->Button5, Qt::LeftButton);
  EXPECT_EQ(druckeinstellung, 1);
  EXPECT_TRUE(dialog_->isVisible());
  QTest::mouseClick(dialog_->Button3, Qt::LeftButton);
  EXPECT_EQ(hilfe_, 4300);
  QTest::keyClick(dialog_.get(), Qt::Key_Escape);
  EXPECT_TRUE(dialog_->isVisible());
  EXPECT_EQ(titel_, 0);
  QTest::mouseClick(dialog_->Button2, Qt::LeftButton);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(titel_, 1);
  Druckeinstellung_aufrufen_setzen({});
}

}  // namespace
