/*
 * Runs commands of the main window TForm1 against house and flat files in a test folder and checks
 * messages, files, options and the status line afterwards. The fixture builds the window and
 * several dialogs, and answerer_ supplies the answers to message boxes and keeps their texts.
 * Since a command does not return until its dialogs are closed, a test hands over the steps for
 * those dialogs first and calls the command last. The active house and flat are globals, which the
 * tests set beforehand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "platform/core/dates.h"
#include "platform/core/record_file.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/loeschen.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/objekt_stammdaten.h"
#include "records/widgets/objekt_wechseln.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "records/widgets/wohnung_wahl.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/datensicherung.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

class HouseCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    // Closing the last window could otherwise quit the application shared by the tests; the old
    // setting is kept in quitOnClose_ and put back in TearDown.
    QApplication::setQuitOnLastWindowClosed(false);
    fenster_ = std::make_unique<TForm1>();
    anlegen_ = std::make_unique<TAnlegen>(fenster_.get());
    wechseln_ = std::make_unique<TWechseln>(fenster_.get());
    stammd_ = std::make_unique<Tstammd>(fenster_.get());
    mieter_ = std::make_unique<Tmieter>(fenster_.get());
    sicherung_ = std::make_unique<TDatensicherung>(fenster_.get());
    fenster_->Titel_setzen();
    answerer_.shown.clear();  // the main window's own notices at its start
  }
  void TearDown() override {
    // The dialogs go before the window they were built with. A Qt parent deletes its children, so
    // the other order would leave these pointers to delete the dialogs a second time.
    sicherung_.reset();
    mieter_.reset();
    stammd_.reset();
    wechseln_.reset();
    anlegen_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }

  // A house with flats; each flat gets its flat file.
  void haus(const QString& name, const QStringList& wohnungen, const QByteArray& buchungen = {}) {
    // For Haus with the flat EG this makes Haus.kvd and Haus_EG.Bew; without buchungen the house
    // file is empty.
    writeFile(name + QStringLiteral(".kvd"), buchungen);
    for (const QString& w : wohnungen)
      writeFile(name + QLatin1Char('_') + w + QStringLiteral(".Bew"), QByteArray(840, 0));
  }
  QStringList dateien() const {
    // A house file made for the empty name would be called .kvd, which counts as hidden on
    // Unix-like systems, hence QDir::Hidden.
    QStringList d = QDir(Datenordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    d.removeAll(QStringLiteral("Domivo.opt"));
    return d;
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  QString status() const { return fenster_->StatusBar1_Panels[0]->text(); }
  // isHidden() looks at the panel's own state, so the answer holds even if the main window itself
  // is not shown.
  bool datenbild() const { return !fenster_->Panel2->isHidden(); }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TAnlegen> anlegen_;
  std::unique_ptr<TWechseln> wechseln_;
  std::unique_ptr<Tstammd> stammd_;
  std::unique_ptr<Tmieter> mieter_;
  std::unique_ptr<TDatensicherung> sicherung_;
  bool quitOnClose_ = true;
};

// The commands that work on the active house or flat say so when there is
// none, give the data screen back and never make a file for the empty name.
TEST_F(HouseCommandTest, CommandsWithoutAHouseOrFlatSayWhyAndMakeNoFile) {
  haus(QStringLiteral("Haus"), {QStringLiteral("EG")});
  struct Fall {
    const char* name;
    const char* objekt;
    const char* wohnung;
    void (TForm1::*befehl)();
    bool wohnungstext;
  };
  // A missing house is reported before a missing flat: with no house and EG as flat the house
  // message is due. Haus with OG counts as having no flat, because haus() above made a flat file
  // for EG alone.
  const Fall faelle[] = {
      {"HouseMasterData", "", "", &TForm1::Stammdaten1Click, false},
      {"NewFlat", "", "", &TForm1::NeueWohnunganlegen1Click, false},
      {"FlatChooser", "", "", &TForm1::Wohnungwechseln1Click, false},
      {"FlatMasterDataWithoutHouse", "", "EG", &TForm1::StammdatenMieter1Click, false},
      {"FlatMasterDataWithoutFlat", "Haus", "", &TForm1::StammdatenMieter1Click, true},
      {"FlatWhoseFileIsGone", "Haus", "OG", &TForm1::StammdatenMieter1Click, true},
      {"ResidentsWithoutFlat", "Haus", "", &TForm1::BewohnerWohnungndern1Click, true},
      {"Sort", "", "", &TForm1::AktuellesObjektsortieren1Click, false},
  };
  const QStringList vorher = dateien();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    AktivesObjekt = s8(f.objekt);
    AktiveWohnung = s8(f.wohnung);
    answerer_.shown.clear();
    (fenster_.get()->*f.befehl)();
    // The list must hold exactly one text, so a second message after the first would fail as well.
    EXPECT_EQ(texte(), QStringList{f.wohnungstext ? Keine_Wohnung_Text(Beschriftungen.slot(1)) : Kein_Objekt_Text()});
    EXPECT_EQ(dateien(), vorher);
    EXPECT_TRUE(datenbild());
  }
}

// The switch from the main window: the chooser makes the house active, the
// flat chooser follows, and caption, status line and data screen show the
// new house and flat at once.
TEST_F(HouseCommandTest, SwitchingTheHouseLeadsToTheFlatAndRefreshesTheMainWindow) {
  haus(QStringLiteral("Altbau"), {QStringLiteral("EG")});
  haus(QStringLiteral("Neubau"), {QStringLiteral("EG"), QStringLiteral("DG")});
  AktivesObjekt = QStringLiteral("Altbau");
  AktiveWohnung = QStringLiteral("EG");
  fenster_->Titel_setzen();

  // A failed ASSERT leaves just the lambda it stands in, so this flag shows that the inner steps
  // ran to their end.
  bool gewaehlt = false;
  Im_Dialog(*wechseln_, [&] {
    QListWidget& liste = *wechseln_->FileListBox1;
    const QList<QListWidgetItem*> treffer = liste.findItems(QStringLiteral("Neubau"), Qt::MatchStartsWith);
    ASSERT_EQ(treffer.size(), 1);
    liste.setCurrentItem(treffer.first());
    // These steps must be waiting before Button1 is clicked below, because that click opens the
    // flat chooser. It is named by class, as the test has no object of it yet.
    Im_neuen_Dialog("TWWechseln", [&](QDialog& d) {
      auto& wahl = static_cast<TWWechseln&>(d);
      // Right after the switch no flat is active, not even the "EG" the new house has too.
      EXPECT_TRUE(AktiveWohnung.isEmpty());
      const QList<QListWidgetItem*> dg = wahl.ListBox1->findItems(QStringLiteral("DG"), Qt::MatchExactly);
      ASSERT_EQ(dg.size(), 1);
      wahl.ListBox1->setCurrentItem(dg.first());
      wahl.Button1->click();
      gewaehlt = true;
    });
    wechseln_->Button1->click();
  });
  fenster_->Objektwechseln1Click();

  EXPECT_TRUE(gewaehlt);
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Neubau"));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("DG"));
  EXPECT_EQ(status(), QStringLiteral("  Aktives Objekt:  Neubau >>> Wohnung: DG"));
  EXPECT_TRUE(datenbild());
  // Read from the disk and not from Optionen, to show that the choice was really saved.
  Optionssatz o;
  o.assign(readFile("Domivo.opt"));
  EXPECT_EQ(o.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Neubau"));
  EXPECT_EQ(o.text(Optionssatz::Wohnung_gespeichert), QStringLiteral("DG"));
}

// "Aktuelles Objekt sortieren": the safety copy first, even with the
// backup on exit switched off, which it stays; a failed copy stops the sort.
TEST_F(HouseCommandTest, SortMakesItsSafetyCopyFirstAndStopsWhenItFails) {
  // The first record carries the latest date, so it alone tells the orders apart: 03.03.2024 in
  // front means unsorted, 01.01.2024 sorted.
  QByteArray unsortiert;
  for (const char* datum : {"03.03.2024", "01.01.2024", "02.02.2024"}) {
    Objektsatz s;
    s.setText(Objektsatz::Datum, s8(datum));
    unsortiert += s.bytes();
  }
  haus(QStringLiteral("Haus"), {QStringLiteral("EG")}, unsortiert);
  AktivesObjekt = QStringLiteral("Haus");
  AktiveWohnung = QStringLiteral("EG");
  // The copy lies in a folder named after the day, with underscores for dots, as in 03_03_2024.
  const QString heute = dates::format(QDate::currentDate()).replace(QLatin1Char('.'), QLatin1Char('_'));

  struct Fall {
    const char* name;
    messages::Answer antwort;
    bool ziel_ist_datei;
    bool sortiert;
  };
  const Fall faelle[] = {
      {"No", messages::Answer::No, false, false},
      {"TargetCannotBeMade", messages::Answer::Yes, true, false},
      {"Yes", messages::Answer::Yes, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Written anew, since a case that sorts would leave the next one with a sorted file.
    writeFile("Haus.kvd", unsortiert);
    const QString ziel = dir_.path() + QStringLiteral("/Sicherung_") + QString::fromLatin1(f.name);
    // A plain file at the target path keeps the backup from making its folder there.
    if (f.ziel_ist_datei) {
      QFile datei(ziel);
      ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    Optionen.setText(Optionssatz::Sicherungsziel, ziel);
    Optionen.setInt32(Optionssatz::Automatische_Sicherung, 0);
    answerer_.script = {f.antwort};
    answerer_.shown.clear();

    fenster_->AktuellesObjektsortieren1Click();

    const RecordScan scan(path(QStringLiteral("Haus.kvd")), Objektsatz::Size);
    ASSERT_EQ(scan.count(), 3);
    EXPECT_EQ(readText(scan.record(0), Objektsatz::Datum),
              f.sortiert ? QStringLiteral("01.01.2024") : QStringLiteral("03.03.2024"));
    // The copy holds the bookings as they were before the sort.
    const QString kopie = ziel + QLatin1Char('/') + heute + QStringLiteral("/Haus.kvd");
    // No copy may exist where nothing was sorted. The target is named after the case, so a copy
    // from another case cannot be mistaken for it.
    EXPECT_EQ(QFileInfo::exists(kopie), f.sortiert);
    if (f.sortiert) {
      QFile k(kopie);
      ASSERT_TRUE(k.open(QIODevice::ReadOnly));
      EXPECT_EQ(k.readAll(), unsortiert);
    }
    EXPECT_EQ(Optionen.int32(Optionssatz::Automatische_Sicherung), 0);
    if (f.ziel_ist_datei) {
      EXPECT_GE(answerer_.shown.size(), 3);  // question, backup failure, not sorted
    }
  }
}

// The last house deleted from "Objekt löschen" while none is active: the
// new-house dialog follows, and the house created there is the active one.
TEST_F(HouseCommandTest, DeletingTheLastHouseLeadsToANewHouse) {
  haus(QStringLiteral("Alt"), {QStringLiteral("EG")});
  AktivesObjekt.clear();
  AktiveWohnung.clear();
  answerer_.script = {messages::Answer::Yes};
  bool neu = false;
  Im_neuen_Dialog("Tloeschen", [&](QDialog& d) {
    auto& loeschen = static_cast<Tloeschen&>(d);
    const QList<QListWidgetItem*> alt = loeschen.FileListBox1->findItems(QStringLiteral("Alt"), Qt::MatchStartsWith);
    ASSERT_EQ(alt.size(), 1);
    loeschen.FileListBox1->setCurrentItem(alt.first());
    // Setting the current item in code sends no click, so the handler is called directly.
    loeschen.FileListBox1Click();
    // The steps for the new house are handed over before the two clicks below, which delete the
    // old one and bring up that dialog.
    Im_Dialog(*anlegen_, [&] {
      QTest::keyClicks(anlegen_->Edit1, QStringLiteral("Neu"));
      // The first flat is left for later.
      Im_neuen_Dialog("Tmieter", [](QDialog& m) { m.reject(); });
      anlegen_->Button1->click();
      neu = true;
    });
    loeschen.Button1->click();
    loeschen.Button2->click();
  });
  fenster_->Objektlschen1Click();

  EXPECT_TRUE(neu);
  const QStringList haeuser =
      QDir(Datenordner)
          .entryList({QStringLiteral("*.kvd"), QStringLiteral("*.sti"), QStringLiteral("*.Bew")}, QDir::Files,
                     QDir::Name);
  // Alt.kvd and Alt_EG.Bew are gone, and no .Bew exists for Neu because the flat dialog was
  // rejected.
  EXPECT_EQ(haeuser, (QStringList{QStringLiteral("Neu.kvd"), QStringLiteral("Neu.sti")}));
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Neu"));
  EXPECT_EQ(status(), QStringLiteral("  Aktives Objekt:  Neu >>> Wohnung: "));
}

}  // namespace
