/*
 * Drives the main window's handlers for the about box, the program list, the offer and the contact
 * details. Nothing leaves the test: web pages go to geoeffnet_, help calls to hilfe_, and message
 * boxes are answered by script. Steps for a dialog are registered before the handler that opens it
 * is called, because the handler returns only when the dialog is done. Tests that need web
 * addresses or contact details write Adressen.ini first.
 */
#include "shell/widgets/infofenster.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/core/numbers.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

// Compared as a whole, so the padding blanks and the line breaks count as well.
const QString kHomepagefrage = QStringLiteral(
    "  Im Internet finden Sie immer die neusten Versionen  \n"
    "  all unserer Programme zum sofortigen Download.       \n"
    "  Sie können von hier aus direkt ins Internet wechseln, \n"
    "  um nach neuen Updates zu schauen.                   \n\n"
    "  Möchten Sie jetzt unsere Homepage aufrufen?         \n");
const QString kKeineAdresse = QStringLiteral(
    "Für diese Seite ist keine Internetadresse eingerichtet.\n"
    "Die Adressen stehen in der Datei Adressen.ini im Programmordner.");

class InfoWindowTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    haupt_ = std::make_unique<TForm1>();
    // Taken after the main window has been created and changed in one member only, so the other
    // services stay as they were.
    Hauptfenster_Dienste d = Hauptfenster_Dienste_holen();
    d.Hilfe = [this](int k) { hilfe_ = k; };
    Hauptfenster_Dienste_setzen(d);
    Webseitenoeffner_setzen([this](const QUrl& u) { geoeffnet_ << u.toString(); });
    // Lets events queued while the window was created run now. Boxes they may show are then
    // cleared, so a test sees only its own.
    QCoreApplication::processEvents();
    answerer_.shown.clear();
  }
  void TearDown() override {
    // The opener captures this fixture, so it is removed before the fixture goes away.
    Webseitenoeffner_setzen({});
    haupt_.reset();
    DialogTest::TearDown();
  }
  void adressen() {
    writeFile(QStringLiteral("Adressen.ini"),
              "Homepage=https://domivo.example/\nAngebot=https://domivo.example/angebot\n"
              "Seite_Domivo=https://domivo.example/domivo\nSeite_Mahnwart=https://domivo.example/mahnwart\n"
              "Autor=Anna Beispiel\nAnschrift=Sonnenweg 1, 12345 Musterstadt\nTelefon=0123 4567\n"
              "EMail=anna@domivo.example\n");
  }
  // The texts in the order shown. Comparing the whole list also proves that no further box
  // appeared.
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::unique_ptr<TForm1> haupt_;
  QStringList geoeffnet_;
  // Number of the last help call; 0 means that help was not called.
  int hilfe_ = 0;
};

TEST_F(InfoWindowTest, TheAboutBoxShowsThisProgramAndLeadsToTheHomePage) {
  adressen();
  answerer_.script = {messages::Answer::Yes};
  Im_neuen_Dialog("TInv", [&](QDialog& d) {
    auto& box = static_cast<TInv&>(d);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Info"));
    EXPECT_EQ(box.Label2->text(), QStringLiteral("Domivo"));
    EXPECT_EQ(box.Label4->text(), QStringLiteral("Version 4.03"));
    EXPECT_EQ(box.Label6->text(), QStringLiteral("Anna Beispiel"));
    EXPECT_EQ(box.Label11->text(), QStringLiteral("e-Mail: anna@domivo.example"));
    // Leads to the question about the home page, which the script answers with "Ja".
    box.Button2->click();
  });
  haupt_->Info1Click();
  EXPECT_EQ(texte(), QStringList{kHomepagefrage});
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Question);
  EXPECT_EQ(geoeffnet_, QStringList{QStringLiteral("https://domivo.example/")});

  // "Nein": nothing opens; without the file no address is configured.
  answerer_.shown.clear();
  answerer_.script = {messages::Answer::No};
  haupt_->WebseitedesAutorsbesuchen1Click();
  EXPECT_EQ(geoeffnet_.size(), 1);
  // The file vanishes while the main window stays open, so the address has to be looked up at the
  // moment of the click.
  ASSERT_TRUE(QFile::remove(Datenordner + QStringLiteral("Adressen.ini")));
  answerer_.shown.clear();
  answerer_.script = {messages::Answer::Yes};
  haupt_->WebseitedesAutorsbesuchen1Click();
  // The question still comes first; only after "Ja" does the missing address matter.
  EXPECT_EQ(texte(), (QStringList{kHomepagefrage, kKeineAdresse}));
  // The one page is still that of the first "Ja", so neither later call opened anything.
  EXPECT_EQ(geoeffnet_.size(), 1);
}

TEST_F(InfoWindowTest, TheAboutBoxLeadsToTheProgramsAndTheAcknowledgement) {
  // If the inner dialog never appeared, its steps would simply not run. The flag turns that into a
  // failure. This test writes no address file, so both windows must also open without one.
  bool programme = false;
  Im_neuen_Dialog("TInv", [&](QDialog& d) {
    // Registered inside the about box's steps and before the click, because Button3 opens the next
    // dialog while the about box is still open.
    Im_neuen_Dialog("TProgramm", [&](QDialog& p) {
      programme = true;
      static_cast<TProgramm&>(p).Button2->click();
    });
    static_cast<TInv&>(d).Button3->click();
  });
  haupt_->Info1Click();
  EXPECT_TRUE(programme);

  bool dank = false;
  Im_neuen_Dialog("TInv", [&](QDialog& d) {
    Im_neuen_Dialog("TForm25", [&](QDialog& f) {
      dank = true;
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Danksagung"));
      EXPECT_FALSE(static_cast<TForm25&>(f).Memo1->toPlainText().isEmpty());
      static_cast<TForm25&>(f).Button1->click();
    });
    static_cast<TInv&>(d).Button6->click();
  });
  haupt_->Info1Click();
  EXPECT_TRUE(dank);
}

TEST_F(InfoWindowTest, TheProgramListOpensEachPageAndItsHelp) {
  adressen();
  Im_neuen_Dialog("TProgramm", [&](QDialog& d) {
    auto& p = static_cast<TProgramm&>(d);
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Weitere Software des Autors."));
    // The first three clicks each open a page, in the order checked below and without asking
    // first. The last one calls the help.
    p.Button1->click();
    p.Button3->click();
    p.Button4->click();
    p.Button15->click();
    // "Webseite", "Beenden", "Hilfe" about the middle.
    const int m = numbers::half(p.width());
    const int w = p.Button1->width();
    EXPECT_EQ(p.Button1->x(), m - numbers::roundHalfEven(1.5 * w) - 15);
    EXPECT_EQ(p.Button2->x(), m - numbers::roundHalfEven(0.5 * w) - 10);
    EXPECT_EQ(p.Button15->x(), m + numbers::roundHalfEven(0.5 * w) - 5);
    // Comes last, since it closes the window whose buttons and positions are used above.
    p.Button2->click();
  });
  haupt_->WeitereProgrammedesAutors2Click();
  EXPECT_EQ(geoeffnet_,
            (QStringList{QStringLiteral("https://domivo.example/"), QStringLiteral("https://domivo.example/domivo"),
                         QStringLiteral("https://domivo.example/mahnwart")}));
  EXPECT_EQ(hilfe_, 2800);
}

TEST_F(InfoWindowTest, TheOfferAndTheMakersContact) {
  adressen();
  Im_neuen_Dialog("TSonder", [&](QDialog& d) {
    auto& s = static_cast<TSonder&>(d);
    EXPECT_TRUE(s.Label1->text().startsWith(QStringLiteral("Hallo")));
    EXPECT_EQ(s.Zeilen.size(), 8);
    s.Button1->click();
    s.Button2->click();
  });
  haupt_->SpeedButton17Click();
  // Exactly one page: of the two buttons, only one opens the offer.
  EXPECT_EQ(geoeffnet_, QStringList{QStringLiteral("https://domivo.example/angebot")});

  haupt_->Autor2Click();
  // The text is put together from the entries of Adressen.ini. It is the only box in the list, so
  // the offer window showed none.
  EXPECT_EQ(texte(), QStringList{QStringLiteral("Anna Beispiel\nSonnenweg 1, 12345 Musterstadt\n  Tel. 0123 4567\n"
                                                "  Homepage: https://domivo.example/\n  e-Mail: anna@domivo.example")});
}

}  // namespace
