/*
 * Checks the main window's commands for recording energy, creating a book, editing master data and
 * deleting books, above all what they say when a flat, book or master record is absent. SetUp
 * writes a house with three flats but no books, so a test adds just the files its case needs.
 * Message boxes do not wait for a user: answerer_ records them in shown and takes replies from
 * script. Steps for a dialog are queued before the command, since they run while the command is
 * still inside its call.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_erfassen.h"
#include "energy/widgets/energie_stammdaten.h"
#include "energy/widgets/energiebuch_anlegen.h"
#include "energy/widgets/energiefelder.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/widgets/loeschen.h"
#include "records/widgets/wohnung_wahl.h"
#include "shell/widgets/befehlstexte.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/dialog_test.h"

namespace {

class EnergyCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    // These files decide which flats exist: the tests below use "Keller", which gets none, as a
    // flat that is not there.
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(QStringLiteral("Haus Sonnenweg_%1.Bew").arg(QLatin1String(w)), QByteArray(840, 0));
    fenster_ = std::make_unique<TForm1>();
    anlegen_ = std::make_unique<TE_Anlegen>(fenster_.get());
    stamm_ = std::make_unique<TE_stamm>(fenster_.get());
    erfassen_ = std::make_unique<TE_energie>(fenster_.get());
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    AktiveWohnung = QStringLiteral("EG links");
    Optionen.setText(Optionssatz::Wohnung_gespeichert, AktiveWohnung);
    // Drops whatever was recorded during the set-up, so that a count of 1 in a test means one box
    // from the command itself.
    answerer_.shown.clear();
  }
  void TearDown() override {
    // Children before their parent: the main window would delete windows still attached to it, and
    // their unique_ptrs would then delete them again.
    erfassen_.reset();
    stamm_.reset();
    anlegen_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TE_Anlegen> anlegen_;
  std::unique_ptr<TE_stamm> stamm_;
  std::unique_ptr<TE_energie> erfassen_;
  bool quitOnClose_ = true;
};

TEST_F(EnergyCommandTest, EntryWithoutABookOffersANewOne) {
  answerer_.script = {messages::Answer::Yes};
  fenster_->Energieerfassen1Click();
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].text,
            QStringLiteral("               Es ist keine aktive Hausenergiedatei vorhanden.        \n"
                           "  Sie können im Menüpunkt >Datei< \"Neue Hausenergiedatei anlegen\" \n"
                           "                          eine neue Hausenergiedatei anlegen.                  \n"
                           "               Möchten Sie eine neue Hausenergiedatei anlegen?           \n"));
  // The command has already returned and the window is still open, so it does not wait for it; the
  // test closes it by hand at the end.
  EXPECT_TRUE(anlegen_->isVisible());
  EXPECT_EQ(anlegen_->Edit1->text(), QStringLiteral("EG links"));
  EXPECT_EQ(Wechselart, 1);
  anlegen_->Button2Click();
}

TEST_F(EnergyCommandTest, EntryListsTheFlatsBooksAndSaysWhenMasterDataAreMissing) {
  // An empty file is enough for the list, which goes by name: the ending .Geg appears as "Gas",
  // and being the entry shown it is also stored as the current ending.
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Geg"), {});
  writeFile(QStringLiteral("Haus Sonnenweg_OG.Seg"), {});  // another flat's book
  Im_Dialog(*erfassen_, [&] {
    ASSERT_EQ(erfassen_->ComboBox1->count(), 1);
    EXPECT_EQ(erfassen_->ComboBox1->itemText(0), QStringLiteral("Gas"));
    EXPECT_EQ(Optionen.text(Optionssatz::Energieendung_gespeichert), QStringLiteral(".Geg"));
    EXPECT_TRUE(erfassen_->CurrencyEdit7->isEnabled());
    erfassen_->Button2Click();
  });
  fenster_->Energieerfassen1Click();
  // No .Ste file was written for the flat, hence the one message; the entry dialog still opens.
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("keine Energie-Stammdaten")));
}

TEST_F(EnergyCommandTest, NewBookOnlyForAFlatThatIsThere) {
  struct Fall {
    const char* einheit;
    const char* erste_zeile;
    const char* wort;
  };
  // The article and adjective follow the gender of the label ("kein aktives Konto", "keine aktive
  // Wohnung"). "Zimmer" is not a label the text knows, so it falls back to "Wohnung".
  const Fall faelle[] = {
      {"Wohnung", "                            Es ist keine aktive Wohnung vorhanden.\n", "Wohnung"},
      {"Konto", "                            Es ist kein aktives Konto vorhanden.\n", "Konto"},
      {"Kostenstelle", "                            Es ist keine aktive Kostenstelle vorhanden.\n", "Kostenstelle"},
      {"Zimmer", "                            Es ist keine aktive Wohnung vorhanden.\n", "Wohnung"},
  };
  AktiveWohnung = QStringLiteral("Keller");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.einheit);
    answerer_.shown.clear();
    Beschriftungen.setText(Beschriftungssatz::Slot(1), QString::fromUtf8(f.einheit));
    fenster_->NeuesEnergiebuchanlegen1Click();
    ASSERT_EQ(answerer_.shown.size(), 1);
    const QString t = answerer_.shown[0].text;
    EXPECT_TRUE(t.startsWith(QString::fromUtf8(f.erste_zeile))) << t.toStdString();
    // The opening line holds the word once, so the remaining text must hold it six times; a place
    // left with another label would lower the count.
    EXPECT_EQ(t.count(QString::fromUtf8(f.wort)), 7) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QString(64, QLatin1Char(' '))));
    EXPECT_FALSE(anlegen_->isVisible());
  }
}

TEST_F(EnergyCommandTest, MasterDataCommandShowsTheFlatsRecord) {
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Ste"), fixture(QStringLiteral("energy_master.Ste")));
  Im_Dialog(*stamm_, [&] {
    EXPECT_EQ(stamm_->windowTitle(), QStringLiteral("Energie-Stammdaten für Wohnung EG links"));
    // The amount comes from the fixture record and is shown with a decimal comma.
    EXPECT_EQ(stamm_->CurrencyEdit[14]->text(), QStringLiteral("19,00"));
    stamm_->Button2Click();
  });
  fenster_->HausenergieStammdaten1Click();
}

TEST_F(EnergyCommandTest, MasterDataWithoutAFlatSaysSoAndWritesNothing) {
  for (const char* wohnung : {"", "Keller"}) {
    SCOPED_TRACE(wohnung);
    answerer_.shown.clear();
    AktiveWohnung = QString::fromUtf8(wohnung);
    fenster_->HausenergieStammdaten1Click();
    // Comparing the whole list also proves that exactly one box appeared.
    EXPECT_EQ(texte(), QStringList({Keine_Wohnung_Text(QStringLiteral("Wohnung"))}));
    EXPECT_FALSE(stamm_->isVisible());
  }
  // File names join house and flat with an underscore, so this is the master file that a save with
  // nothing in the flat's place would create.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Haus Sonnenweg_.Ste"))));
}

TEST_F(EnergyCommandTest, DeleteCommandListsTheFlatsBooks) {
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Seg"), {});
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Weg"), {});
  writeFile(QStringLiteral("Haus Sonnenweg_OG.Seg"), {});
  // The command creates this dialog itself, so there is no pointer to queue steps on; it is
  // recognised by class name, which is also what makes the static_cast valid.
  Im_neuen_Dialog("Tloeschen", [&](QDialog& d) {
    auto& l = static_cast<Tloeschen&>(d);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Energiedatei löschen"));
    // Two of the three books belong to "EG links"; the one for "OG" must stay out.
    ASSERT_EQ(l.FileListBox1->count(), 2);
    EXPECT_FALSE(l.Button1->isEnabled());
    l.Button2Click();
  });
  fenster_->Energiedateilschen1Click();
  EXPECT_EQ(Loeschart, 2);
}

}  // namespace
