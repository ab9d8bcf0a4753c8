/*
 * The tests drive the dialog that makes another house the active one. Im_Dialog is given the steps
 * before Oeffnen is called, and they run while the dialog is open. They must close it, or Oeffnen
 * does not return. The outcome is read from the active house and flat, the loaded master record,
 * the options file and folge_, which keeps the main window's callbacks in order.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/core/record_file.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/widgets/objekt_wechseln.h"
#include "tests/support/dialog_test.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

class HouseChooserTest : public DialogTest {
 protected:
  // Gartenhaus with flat EG is set both in the globals and in the options record, so a switch has
  // to change both places.
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    farben_lesen();
    opt_anlegen();
    // altbau.kvd in lower case tests the sorting, and " Leer.kvd" begins with a blank and is not
    // expected in the list. Haus Sonnenweg has a flat EG as well, the same name as the active
    // flat.
    for (const char* n : {"Gartenhaus.kvd", "Gartenhaus_EG.Bew", "altbau.kvd", " Leer.kvd", "Termin.trm",
                          "Haus Sonnenweg_EG.Bew", "Haus Sonnenweg_OG.Bew", "Haus Sonnenweg_DG.Bew"})
      writeFile(s8(n), {});
    // Four empty records, so that the record count after the switch must be 4. The other houses
    // get files of length zero.
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray(4 * Objektsatz::Size, '\0'));
    stamm_.setText(ObjektStammSatz::Objekt_Bezeichnung, QStringLiteral("Sonnenweg 12"));
    writeFile(QStringLiteral("Haus Sonnenweg.sti"), stamm_.bytes());
    AktivesObjekt = QStringLiteral("Gartenhaus");
    AktiveWohnung = QStringLiteral("EG");
    Optionen.setText(Optionssatz::Objekt_gespeichert, AktivesObjekt);
    Optionen.setText(Optionssatz::Wohnung_gespeichert, AktiveWohnung);
    // The recorder for Wohnung_wechseln notes house and flat as they are at the call and adds "
    // offen" if this dialog is still visible. An expected entry without that word therefore proves
    // the dialog was closed first.
    Hauptfenster_Dienste_setzen({
        .Statustext = [this](const QString& t) { folge_ << QStringLiteral("Status ") + t; },
        .Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
        .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
        .Hilfe = [this](int k) { folge_ << QStringLiteral("Hilfe %1").arg(k); },
        .Wohnung_wechseln =
            [this] {
              // What the flat chooser finds when it opens.
              folge_ << QStringLiteral("Wohnung_wechseln ") + AktivesObjekt + QStringLiteral(" / ") + AktiveWohnung +
                            (dialog_->isVisible() ? QStringLiteral(" offen") : QString());
            },
    });
    // The list is not prepared here. Tests that need it open the dialog or call Vorbereiten
    // themselves.
    dialog_ = std::make_unique<TWechseln>();
  }
  void TearDown() override {
    dialog_.reset();
    DialogTest::TearDown();
  }

  QStringList eintraege() const {
    QStringList e;
    for (int i = 0; i < dialog_->FileListBox1->count(); ++i) e << dialog_->FileListBox1->item(i)->text();
    return e;
  }
  // Null if the entry is not listed, so callers have to check or be certain of it.
  QListWidgetItem* eintrag(const QString& text) const {
    const auto treffer = dialog_->FileListBox1->findItems(text, Qt::MatchExactly);
    return treffer.isEmpty() ? nullptr : treffer.first();
  }
  // Clicks the middle of the entry in viewport coordinates; with doppelt a double click follows at
  // the same point.
  void klicken(const QString& text, bool doppelt = false) {
    QListWidgetItem* e = eintrag(text);
    ASSERT_TRUE(e) << text.toStdString();
    QListWidget* liste = dialog_->FileListBox1;
    const QPoint mitte = liste->visualItemRect(e).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    // Qt Test's double click alone, without the click before it, reaches no item.
    if (doppelt) QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
  }

  // Kept as written to the .sti file, to be compared byte for byte with the record the switch
  // loads.
  ObjektStammSatz stamm_;
  std::unique_ptr<TWechseln> dialog_;
  QStringList folge_;
};

TEST_F(HouseChooserTest, ListsTheHousesOfTheDataFolderInItsColours) {
  // Changed after the dialog was built. Finding 13 in the open dialog shows that the settings are
  // read at opening and not only at creation.
  Farbwerte.setInt32(Farbsatz::Listbox_Groesse, 13);
  Im_Dialog(*dialog_, [&] {
    // "altbau.kvd" comes first, so letter case does not count in the order; a plain comparison of
    // character codes would put it last.
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("altbau.kvd"), QStringLiteral("Gartenhaus.kvd"),
                                        QStringLiteral("Haus Sonnenweg.kvd")}));
    EXPECT_TRUE(dialog_->FileListBox1->selectedItems().isEmpty());
    const QPalette p = dialog_->FileListBox1->palette();
    EXPECT_EQ(p.color(QPalette::Base), Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund)));
    EXPECT_EQ(p.color(QPalette::Text), Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift)));
    EXPECT_EQ(dialog_->FileListBox1->font().pointSize(), 13);
    EXPECT_EQ(dialog_->FileListBox1->font().family(), Farbwerte.text(Farbsatz::Listbox_Schriftart));
    EXPECT_EQ(dialog_->Panel1->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Umrandung)));
    EXPECT_EQ(dialog_->Panel2->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Innenflaechen)));
    // Closes the dialog so that Oeffnen below returns.
    dialog_->Button2Click();
  });
  const QPoint platz = dialog_->pos();
  dialog_->Oeffnen();
  // It keeps the place its creation gave it.
  EXPECT_EQ(dialog_->pos(), platz);
}

TEST_F(HouseChooserTest, SwitchClearsTheFlatEvenOfTheSameNameThenTheFlatChooserFollows) {
  // Both ways of choosing run on the same dialog object, which also shows that it can be opened
  // again after a switch.
  for (const bool doppelt : {false, true}) {
    SCOPED_TRACE(doppelt ? "double click" : "Wechseln >>");
    // The first pass has changed house, flat and master record. Without the reset the second could
    // pass on what the first left behind.
    AktivesObjekt = QStringLiteral("Gartenhaus");
    AktiveWohnung = QStringLiteral("EG");
    Objektstamm_leeren();
    folge_.clear();
    Im_Dialog(*dialog_, [&] {
      klicken(QStringLiteral("Haus Sonnenweg.kvd"), doppelt);
      // The double click has to switch by itself; only the single click needs the button.
      if (!doppelt) QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
    });
    dialog_->Oeffnen();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The order matters: the status line comes first, then the flat chooser, which already finds
    // the new house, no flat and this dialog closed. Title and data screen follow last.
    EXPECT_EQ(folge_, (QStringList{s8("Status   Aktives Objekt:  Haus Sonnenweg >>> Wohnung: "),
                                   QStringLiteral("Wohnung_wechseln Haus Sonnenweg / "), QStringLiteral("Titel"),
                                   QStringLiteral("Datenbild")}));
    EXPECT_EQ(AktivesObjekt, QStringLiteral("Haus Sonnenweg"));
    EXPECT_TRUE(AktiveWohnung.isEmpty());
    EXPECT_EQ(Objektsaetze, 4);
    EXPECT_EQ(Objektstamm.bytes(), stamm_.bytes());
    // Read back from the disk and not from the global Optionen, so that a switch which was never
    // saved would be noticed.
    Optionssatz gelesen;
    ASSERT_TRUE(RecordFile(path(QStringLiteral("Domivo.opt")), Optionssatz::Size).readFirst(gelesen));
    EXPECT_EQ(gelesen.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Haus Sonnenweg"));
    EXPECT_TRUE(gelesen.text(Optionssatz::Wohnung_gespeichert).isEmpty());
  }
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(HouseChooserTest, StatusLineNamesTheUnitTerm) {
  // The word for a flat is a caption that can be changed. The status line has to take it from
  // there: "altbau >>> Konto: " and not "Wohnung".
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  // Fills the list without opening the dialog, so the handler below can be called directly with no
  // modal loop.
  dialog_->Vorbereiten();
  eintrag(QStringLiteral("altbau.kvd"))->setSelected(true);
  dialog_->Button1Click();
  EXPECT_EQ(folge_.first(), s8("Status   Aktives Objekt:  altbau >>> Konto: "));
}

// The button without a selected entry must leave the dialog open, so the steps have to close it
// themselves.
TEST_F(HouseChooserTest, WithoutASelectionNothingHappens) {
  Im_Dialog(*dialog_, [&] {
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
    EXPECT_TRUE(dialog_->isVisible());
    dialog_->Button2Click();
  });
  dialog_->Oeffnen();
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Gartenhaus"));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
  // "Abbrechen": the data screen back once, nothing else.
  EXPECT_EQ(folge_, QStringList{QStringLiteral("Datenbild")});
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// The file disappears between the selection and the button. The dialog reports it, reads its list
// again and stays open for another choice.
TEST_F(HouseChooserTest, AHouseGoneSinceTheListWasReadIsNotSwitchedTo) {
  Im_Dialog(*dialog_, [&] {
    klicken(QStringLiteral("altbau.kvd"));
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("altbau.kvd"))));
    QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("Gartenhaus.kvd"), QStringLiteral("Haus Sonnenweg.kvd")}));
    dialog_->Button2Click();
  });
  dialog_->Oeffnen();
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown.at(0).text, s8(" Das Objekt \"altbau\" ist nicht mehr vorhanden.  "));
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Gartenhaus"));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
  // Only the flat chooser is ruled out here, since leaving with Button2 still refreshes the data
  // screen.
  EXPECT_TRUE(folge_.filter(QStringLiteral("Wohnung_wechseln")).isEmpty());
}

// The handler works without opening the dialog; the number goes on to the main window's help
// callback.
TEST_F(HouseChooserTest, HelpOpensItsContext) {
  dialog_->Button3Click();
  EXPECT_EQ(folge_, QStringList{QStringLiteral("Hilfe 350")});
}

}  // namespace
