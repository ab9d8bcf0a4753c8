#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/widgets/eingabefelder.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/startpasswort.h"
#include "records/core/wohnung.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "shell/widgets/hauptprogramm.h"
#include "shell/widgets/passwort_dialoge.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kKeinObjekt = QStringLiteral("Es ist kein aktives Objekt vorhanden.");

class StartupTest : public DialogTest {
 protected:
  void TearDown() override { DialogTest::TearDown(); }
  int starten() { return Hauptprogramm(*qApp, dir_.path(), false); }
  int fragen(const QString& teil) const {
    int n = 0;
    for (const messages::Box& b : answerer_.shown) n += b.text.contains(teil) ? 1 : 0;
    return n;
  }
  Optionssatz optionen() const {
    Optionssatz s;
    s.assign(readFile("Domivo.opt"));
    return s;
  }
};

TEST_F(StartupTest, EmptyFolderGetsTheSettingsFilesAndOneNoHouseQuestion) {
  answerer_.script = {messages::Answer::No};
  EXPECT_EQ(starten(), 0);
  QStringList dateien = QDir(dir_.path()).entryList(QDir::Files);
  dateien.sort();
  EXPECT_EQ(dateien, (QStringList{"Beschriftung.men", "Datenbild.dtb", "Domivo.opt", "farben.frb"}));
  EXPECT_EQ(readFile("Beschriftung.men"), fixture("default_captions.men"));
  EXPECT_EQ(readFile("farben.frb"), fixture("default_colours.frb"));
  EXPECT_EQ(readFile("Datenbild.dtb"), fixture("default_layout.dtb"));
  const Optionssatz o = optionen();
  EXPECT_EQ(o.int32(Optionssatz::Zeilenhoehe), 22);
  EXPECT_EQ(o.int32(Optionssatz::Mehrwertsteuer), 19);
  EXPECT_EQ(o.text(Optionssatz::Waehrungstext), QStringLiteral("€"));
  EXPECT_EQ(fragen(kKeinObjekt), 1);
  EXPECT_EQ(Passwort_ok, 1);
}

// The house of the options was deleted meanwhile: the question is asked,
// and the stored names stay in the file.
TEST_F(StartupTest, VanishedHouseAsksAndKeepsTheStoredName) {
  Optionssatz o;
  o.assign(fixture("default_options.opt"));
  o.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Altbau"));
  o.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("DG"));
  writeFile("Domivo.opt", o.bytes());
  writeFile("Altbau_DG.Bew", QByteArray(840, '\0'));
  answerer_.script = {messages::Answer::No};
  starten();
  EXPECT_EQ(fragen(kKeinObjekt), 1);
  EXPECT_TRUE(AktivesObjekt.isEmpty());
  EXPECT_TRUE(AktiveWohnung.isEmpty());
  EXPECT_EQ(optionen().text(Optionssatz::Objekt_gespeichert), QStringLiteral("Altbau"));
  EXPECT_EQ(optionen().text(Optionssatz::Wohnung_gespeichert), QStringLiteral("DG"));
}

TEST_F(StartupTest, LoginDecidesWhetherTheProgramRuns) {
  const struct {
    const char* fall;
    const char* eingabe;
    int passwort_ok;
  } faelle[] = {{"right", "Geheim7", 1}, {"wrong", "geheim7", 0}, {"empty", "", 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    writeFile("Haus.kvd", {});
    Optionssatz o;
    o.assign(fixture("default_options.opt"));
    o.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
    o.setText(Optionssatz::Passworttext, Passwort_verschluesseln(u"Geheim7"));
    writeFile("Domivo.opt", o.bytes());
    Passwort_ok = 0;
    // The start lets queued events run before the login, so wait for it.
    bool gefragt = false;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
      auto* login = qobject_cast<TPasswort*>(QApplication::activeModalWidget());
      if (!login) return;
      warten.stop();
      gefragt = true;
      login->Edit1->setText(QString::fromUtf8(f.eingabe));
      login->Button1->click();
    });
    warten.start(5);
    starten();
    warten.stop();
    EXPECT_TRUE(gefragt);
    EXPECT_EQ(Passwort_ok, f.passwort_ok);
  }
}

// A new user in an empty folder: "Ja" to the no-house question leads to
// the new house and its first flat, with nothing typed twice.
TEST_F(StartupTest, NewUserCreatesTheFirstHouseAndFlatFromTheNoHouseQuestion) {
  answerer_.script = {messages::Answer::Yes};
  bool angelegt = false;
  Im_neuen_Dialog("TAnlegen", [&](QDialog& d) {
    auto& anlegen = static_cast<TAnlegen&>(d);
    QTest::keyClicks(anlegen.Edit1, QStringLiteral("Haus A"));
    Im_neuen_Dialog("Tmieter", [&](QDialog& m) {
      auto& mieter = static_cast<Tmieter&>(m);
      QTest::keyClicks(mieter.Edit1, QStringLiteral("EG links"));
      mieter.Button4->click();
      mieter.CurrencyEdit3->setText(QStringLiteral("1.250,00"));
      mieter.Button1->click();
      angelegt = true;
    });
    anlegen.Button1->click();
  });
  EXPECT_EQ(starten(), 0);
  EXPECT_TRUE(angelegt);

  EXPECT_EQ(fragen(kKeinObjekt), 1);
  EXPECT_EQ(fragen(QStringLiteral("Zu jedem neuen Objekt muss mindestens eine Wohnung")), 1);
  EXPECT_EQ(readFile("Haus A.kvd").size(), 0);
  EXPECT_EQ(readFile("Haus A.sti").size(), 1688);
  WohnungsSatz wohnung;
  wohnung.assign(readFile("Haus A_EG links.Bew"));
  EXPECT_EQ(wohnung.text(WohnungsSatz::Wohnungsname), QStringLiteral("EG links"));
  EXPECT_EQ(wohnung.number(WohnungsSatz::Miete), 1250.0);
  const Optionssatz o = optionen();
  EXPECT_EQ(o.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Haus A"));
  EXPECT_EQ(o.text(Optionssatz::Wohnung_gespeichert), QStringLiteral("EG links"));
}

}  // namespace
