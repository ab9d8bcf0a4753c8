/*
 * Tests the command that opens the booking dialog: without an active house it shows only a
 * message, with one it opens the dialog with cleared inputs and the list of flats. The dialog
 * object lives through the whole test and is reused by the command, so old inputs are left in it
 * on purpose. Since the command blocks in the dialog's modal loop, the look inside runs from a
 * timer that wennOffen starts beforehand; it only notes what it sees, and the test compares that
 * after the command returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "platform/widgets/eingabefelder.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/wohnung.h"
#include "records/widgets/buchung_erfassen.h"
#include "shell/widgets/datenbildschirm.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// Compared character by character, so the padding blanks and line breaks are part of the expected
// message.
const QString kKeinObjekt = QStringLiteral(
    "                         Es ist kein aktives Objekt vorhanden.\n   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" "
    "ein Objekt aus,  \n    oder legen Sie im Menüpunkt >Datei< \"Neues Objekt anlegen\"    \n"
    "                                    ein neues Objekt an.\n"
    "                                                                ");

class BookingCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    sane_.emplace(false);  // no scanner: the source search at creation ends at once
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    fenster_ = std::make_unique<TForm1>();
    dialog_ = std::make_unique<TForm2>();
    // Lets the scanner search finish, so that it cannot end in the middle of a test.
    dialog_->Scanner1->Warten();
    // The services are set as a whole; fetching them first keeps the others and replaces only the
    // help call, which now records its context number.
    Hauptfenster_Dienste dienste = Hauptfenster_Dienste_holen();
    dienste.Hilfe = [this](int kontext) { hilfe_ << kontext; };
    Hauptfenster_Dienste_setzen(dienste);
    fenster_->Titel_setzen();
  }
  void TearDown() override {
    // The dialog holds the scanner object, so it goes before the scanner configuration it was
    // created under.
    dialog_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    sane_.reset();
    DialogTest::TearDown();
  }
  bool datenbild() const { return !fenster_->Panel2->isHidden(); }
  // Runs `was` once the dialog's modal loop runs (the command may let
  // events through before it gets there).
  void wennOffen(std::function<void()> was) {
    auto* t = new QTimer(dialog_.get());
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [this, t, was] {
      // With interval 0 the timer fires on each pass of the event loop and simply waits for the
      // dialog to show. It stops itself before `was` runs, since `was` may handle events and would
      // otherwise be entered again.
      if (!dialog_->isVisible()) return;
      t->stop();
      // Still inside the timer's own signal, so it must not be deleted directly.
      t->deleteLater();
      was();
    });
    t->start();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::optional<SaneKonfiguration> sane_;
  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TForm2> dialog_;
  QList<int> hilfe_;
  bool quitOnClose_ = true;
};

TEST_F(BookingCommandTest, NoHouseShowsTheMessageAndNoDialog) {
  AktivesObjekt.clear();
  answerer_.shown.clear();
  fenster_->Datenerfassen1Click();
  EXPECT_EQ(texte(), QStringList{kKeinObjekt});
  EXPECT_FALSE(dialog_->isVisible());
  // Lets events still queued by the command run before the data screen is checked.
  QApplication::processEvents();
  EXPECT_TRUE(datenbild());
}

TEST_F(BookingCommandTest, OpensWithFreshInputsAndTheFlatList) {
  AktivesObjekt = QStringLiteral("Haus");
  for (const char* w : {"OG", "EG"}) {
    AktiveWohnung = QString::fromUtf8(w);
    ASSERT_TRUE(Bew_anlegen());
  }
  AktiveWohnung = QStringLiteral("OG");
  // What an earlier opening left behind.
  dialog_->EBezeichnung->setText(QStringLiteral("alt"));
  dialog_->EBemerkung->setText(QStringLiteral("alt"));
  dialog_->DateEdit2->Setzen(QStringLiteral("01.01.2020"));
  dialog_->RadioButton2->setChecked(true);
  dialog_->CheckBox1->setChecked(true);
  dialog_->CheckBox1Click();
  dialog_->EHersteller->setText(QStringLiteral("Bosch"));
  dialog_->Hersteller_oeffnen();

  // The defaults are the opposite of what is expected, so the checks also fail if the timer's code
  // never runs.
  struct Gesehen {
    bool sichtbar = false, datenbild = true, ausgaben = false, eingaben_leer = false, zurueck_versteckt = false;
    bool scanner_aus = false, tage_aus = false, flats = false;
    QString titel, listentitel, betrag, zahlungspartner;
  } g;
  answerer_.shown.clear();
  wennOffen([&] {
    TForm2& d = *dialog_;
    g.sichtbar = d.isVisible();
    g.datenbild = datenbild();
    g.titel = d.windowTitle();
    g.listentitel = d.GroupBox3->title();
    g.ausgaben = d.RadioButton1->isChecked();
    g.betrag = d.CurrencyEdit1->text();
    g.zahlungspartner = d.Lgekauft_bei->text();
    g.eingaben_leer = d.EBezeichnung->text().isEmpty() && d.EBemerkung->text().isEmpty() &&
                      d.EHersteller->text().isEmpty() && d.DateEdit2->Text() == TDateEdit::leer();
    g.zurueck_versteckt = d.Button4->isHidden() && !d.Button2->isHidden() && !d.GroupBox2->isHidden() &&
                          d.GroupBox1->isHidden() && d.Button1->isEnabled();
    g.scanner_aus = !d.SpeedButton6->isEnabled() && !d.Button9->isEnabled();
    g.tage_aus = !d.RxSpinEdit1->isEnabled() && !d.Label34->isEnabled();
    g.flats = d.ListBox1->isVisibleTo(&d) && !d.ListBox2->isVisibleTo(&d) && d.ListBox1->model()->rowCount() == 2;
    // Together the two clicks have to give one help request with context 250 and a closed dialog;
    // without the closing, Datenerfassen1Click would not return.
    QTest::mouseClick(d.Button3, Qt::LeftButton);
    QTest::mouseClick(d.Button2, Qt::LeftButton);
  });
  fenster_->Datenerfassen1Click();
  EXPECT_TRUE(g.sichtbar);
  EXPECT_FALSE(g.datenbild);
  EXPECT_EQ(g.titel, QStringLiteral("Daten eingeben"));
  EXPECT_EQ(g.listentitel, QStringLiteral("Wohnung"));
  EXPECT_TRUE(g.ausgaben);
  EXPECT_EQ(g.betrag, QStringLiteral("0,00"));
  EXPECT_EQ(g.zahlungspartner, QStringLiteral("Gezahlt an"));
  EXPECT_TRUE(g.eingaben_leer);
  EXPECT_TRUE(g.zurueck_versteckt);
  EXPECT_TRUE(g.scanner_aus);
  EXPECT_TRUE(g.tage_aus);
  EXPECT_TRUE(g.flats);
  EXPECT_EQ(hilfe_, QList<int>{250});
  EXPECT_EQ(texte(), QStringList{});
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(datenbild());
}

}  // namespace
