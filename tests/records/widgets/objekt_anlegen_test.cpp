/*
 * Drives the dialog for a new house (TAnlegen) with real key and mouse events and checks what it
 * leaves behind: files in the data folder, the active house and flat, the messages shown and the
 * calls to the main window. The fixture replaces the main window's services with recorders that
 * append to one list, so a test can compare their order. Oeffnen returns only after the dialog has
 * closed, so the steps to run inside it are handed to Im_Dialog beforehand and the results are
 * checked afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "platform/core/record_file.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/widgets/objekt_anlegen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

// Compared character by character, so the blanks and line breaks around the words count as well.
const QString kNameFehlt =
    s8(" Sie müssen Ihrem neuen Objekt zuerst einen \n Namen geben bevor Sie es speichern könnnen.    \n");
const QString kVorhanden =
    s8(" Dieser Dateiname ist bereits vorhanden, \n   wählen Sie bitte einen anderen Namen.  \n");
const QString kGrenze = s8("Es sind nur 20 Zeichen zugelassen.");

// Holds one dialog per test together with the state it works on: the active house and flat, the
// recorded service calls and the messages shown.
class NewHouseDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    farben_lesen();
    opt_anlegen();
    // A house and a flat are active from the start, so a test can tell state left alone ("Alt",
    // "EG") from state that was replaced or cleared.
    AktivesObjekt = QStringLiteral("Alt");
    AktiveWohnung = QStringLiteral("EG");
    // The services share one list, which makes the order between them visible. The lambdas capture
    // the fixture, and Neue_Wohnung also reads dialog_, which is still null here and must be set
    // before that service runs.
    Hauptfenster_Dienste_setzen({
        .Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
        .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
        .Hilfe = [this](int k) { folge_ << QStringLiteral("Hilfe %1").arg(k); },
        .Neue_Wohnung =
            [this] {
              // What the flat dialog finds when it opens.
              folge_ << QStringLiteral("Neue_Wohnung ") + AktivesObjekt + QStringLiteral(" / ") + AktiveWohnung +
                            (dialog_->isVisible() ? QStringLiteral(" offen") : QString());
            },
    });
    dialog_ = std::make_unique<TAnlegen>();
  }
  void TearDown() override {
    // The dialog goes before the base class clears up; as a member it would otherwise live on
    // until the fixture itself is destroyed.
    dialog_.reset();
    DialogTest::TearDown();
  }

  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // Sees the .kvd files only, so an empty list means that no house file exists, not that the
  // folder is empty.
  QStringList dateien() const { return QDir(Datenordner).entryList({QStringLiteral("*.kvd")}, QDir::Files); }
  // Types the name and presses "Speichern >>" in the open dialog.
  void speichern(const QString& name) {
    // The steps are registered first because Oeffnen below does not return while the dialog is
    // open.
    Im_Dialog(*dialog_, [&] {
      // Keys are added to what the field holds. This gives the plain name on a second call too,
      // because opening the dialog empties the field.
      QTest::keyClicks(dialog_->Edit1, name);
      QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
      // A refused name leaves the dialog open for another.
      if (dialog_->isVisible()) dialog_->Button2Click();
    });
    dialog_->Oeffnen();
  }

  std::unique_ptr<TAnlegen> dialog_;
  QStringList folge_;
};

TEST_F(NewHouseDialogTest, OpensWithItsColoursAnEmptyNameAndCentredLow) {
  // Old text in the field shows that opening clears it, not just that a new dialog starts empty.
  dialog_->Edit1->setText(QStringLiteral("vorher"));
  Im_Dialog(*dialog_, [&] {
    EXPECT_TRUE(dialog_->Edit1->text().isEmpty());
    EXPECT_EQ(dialog_->Panel1->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Umrandung)));
    EXPECT_EQ(dialog_->Panel2->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Innenflaechen)));
    // Placed before its first show, while its frame is not known yet.
    const QRect schirm = QApplication::primaryScreen()->geometry();
    // Expected is the centre, moved down by 50: on a screen 800 high, a dialog 300 high has its
    // top at (800 - 300) / 2 + 50 = 300. The tolerance of 2 allows for the frame.
    const QRect f = dialog_->frameGeometry();
    EXPECT_NEAR(f.left(), (schirm.width() - f.width()) / 2, 2);
    EXPECT_NEAR(f.top(), (schirm.height() - f.height()) / 2 + 50, 2);
    dialog_->Button2Click();
  });
  dialog_->Oeffnen();
  // "Abbrechen" refreshes the main window; the data screen comes back once.
  EXPECT_EQ(folge_, (QStringList{QStringLiteral("Titel"), QStringLiteral("Datenbild")}));
  EXPECT_TRUE(dateien().isEmpty());
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
}

TEST_F(NewHouseDialogTest, CreatesTheHouseThenAsksForItsFirstFlatThenStoresTheOptions) {
  speichern(QStringLiteral("Haus Sonnenweg"));
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(texte(), (QStringList{s8(" Zu jedem neuen Objekt muss mindestens eine Wohnung \n"
                                     "               für die Dateneingabe angelegt werden.  \n")}));
  EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::Information);
  // The flat dialog opens for the new house, with no flat of the old one
  // active, after this dialog has closed; then the main window shows the
  // new house, however the flat dialog was left.
  EXPECT_EQ(folge_, (QStringList{QStringLiteral("Neue_Wohnung Haus Sonnenweg / "), QStringLiteral("Titel"),
                                 QStringLiteral("Datenbild")}));
  EXPECT_EQ(dateien(), QStringList{QStringLiteral("Haus Sonnenweg.kvd")});
  // A new house starts with an empty .kvd file, while its .sti file already holds one complete
  // record.
  EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg.kvd")).size(), 0);
  EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg.sti")).size(), ObjektStammSatz::Size);
  // Written after the flat dialog: the new house, no flat.
  Optionssatz gelesen;
  // An assertion that stops the test, since the lines below would otherwise compare a record that
  // was never read.
  ASSERT_TRUE(RecordFile(path(QStringLiteral("Domivo.opt")), Optionssatz::Size).readFirst(gelesen));
  EXPECT_EQ(gelesen.text(Optionssatz::Objekt_gespeichert), QStringLiteral("Haus Sonnenweg"));
  EXPECT_TRUE(gelesen.text(Optionssatz::Wohnung_gespeichert).isEmpty());
}

TEST_F(NewHouseDialogTest, FirstUnitMessageFollowsTheUnitTerm) {
  // Three terms have a wording of their own, with the matching article. "Einheit" and the
  // lower-case "konto" both get the general text with the comma after "Wohnung", so the term must
  // match exactly, including case.
  const struct {
    const char* einheit;
    const char* meldung;
  } faelle[] = {
      {"Wohnung",
       " Zu jedem neuen Objekt muss mindestens eine Wohnung \n               für die Dateneingabe angelegt werden.  \n"},
      {"Kostenstelle",
       " Zu jedem neuen Objekt muss mindestens eine Kostenstelle \n               für die Dateneingabe angelegt "
       "werden.  \n"},
      {"Konto",
       " Zu jedem neuen Objekt muss mindestens ein Konto \n               für die Dateneingabe angelegt werden.  \n"},
      {"Einheit",
       " Zu jedem neuen Objekt muss mindestens eine Wohnung, \n               für die Dateneingabe angelegt werden.  "
       "\n"},
      {"konto",
       " Zu jedem neuen Objekt muss mindestens eine Wohnung, \n               für die Dateneingabe angelegt werden.  "
       "\n"},
  };
  int i = 0;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einheit);
    // The term has to be in slot 1 before the dialog opens, as the message is built during that
    // run.
    Beschriftungen.setSlot(1, s8(f.einheit));
    answerer_.shown.clear();
    // Gives "Haus 1" to "Haus 5". Each round needs a new name, since a house that exists would be
    // refused with another message.
    speichern(QStringLiteral("Haus %1").arg(++i));
    EXPECT_EQ(texte(), QStringList{s8(f.meldung)});
  }
  EXPECT_EQ(folge_.filter(QStringLiteral("Neue_Wohnung")).size(), 5);
}

TEST_F(NewHouseDialogTest, RefusedNamesKeepTheDialogOpenAndChangeNothing) {
  // An empty file is enough to make the name taken. The table then tries it in lower and upper
  // case, both of which must count as the same name.
  writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
  // For the last three names the expected text comes from Objektname_Fehler itself, so the test
  // ties the dialog to that check and not to its wording.
  const struct {
    const char* name;
    messages::Kind art;
    QString meldung;
  } faelle[] = {
      {"", messages::Kind::Information, kNameFehlt},
      {"haus sonnenweg", messages::Kind::Information, kVorhanden},
      {"HAUS SONNENWEG", messages::Kind::Information, kVorhanden},
      {"../Haus", messages::Kind::Hint, Objektname_Fehler(QStringLiteral("../Haus"))},
      {" Haus", messages::Kind::Hint, Objektname_Fehler(QStringLiteral(" Haus"))},
      {"Haus_2", messages::Kind::Hint, Objektname_Fehler(QStringLiteral("Haus_2"))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    folge_.clear();
    Im_Dialog(*dialog_, [&] {
      QTest::keyClicks(dialog_->Edit1, s8(f.name));
      QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
      EXPECT_TRUE(dialog_->isVisible());
      // Another name can be typed at once.
      EXPECT_EQ(dialog_->Edit1->text(), s8(f.name));
      dialog_->Button2Click();
    });
    dialog_->Oeffnen();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.at(0).kind, f.art);
    EXPECT_EQ(answerer_.shown.at(0).text, f.meldung);
    // Guards the table: an empty text would mean that Objektname_Fehler accepts the name.
    EXPECT_FALSE(f.meldung.isEmpty());
    // Both entries come from leaving with Button2Click; the refused name itself adds none.
    EXPECT_EQ(folge_, (QStringList{QStringLiteral("Titel"), QStringLiteral("Datenbild")}));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("Haus Sonnenweg.kvd")});
    EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
    EXPECT_EQ(AktiveWohnung, QStringLiteral("EG"));
  }
}

TEST_F(NewHouseDialogTest, AHouseWhoseFilesCannotBeWrittenStaysUnmade) {
  {
    // The limit of 1000 lies below the 1688 bytes of the master record, but the empty .kvd file
    // would fit. That is why the test checks below that no .kvd file stays behind. The block ends
    // the limit before the checks.
    FileSizeLimit voll(1000);
    ASSERT_TRUE(voll.ok());
    speichern(QStringLiteral("Neu"));
  }
  EXPECT_EQ(writeErrors_.size(), 1);
  // The file layer has told the user; the dialog adds nothing and asks for no flat.
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_TRUE(folge_.filter(QStringLiteral("Neue_Wohnung")).isEmpty());
  EXPECT_TRUE(dateien().isEmpty());
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Alt"));
}

TEST_F(NewHouseDialogTest, NameTakesTwentyCharactersAndBackspaceAlwaysPasses) {
  QLineEdit* feld = dialog_->Edit1;
  // Exactly 20 characters pass without a message; the next key is the first one refused.
  QTest::keyClicks(feld, QString(20, QLatin1Char('a')));
  EXPECT_TRUE(answerer_.shown.isEmpty());
  QTest::keyClick(feld, Qt::Key_B);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::Hint);
  EXPECT_EQ(answerer_.shown.at(0).text, kGrenze);
  EXPECT_EQ(feld->text(), QString(20, QLatin1Char('a')));
  QTest::keyClick(feld, Qt::Key_Backspace);
  EXPECT_EQ(feld->text(), QString(19, QLatin1Char('a')));
  QTest::keyClick(feld, Qt::Key_C);
  // Backspace made room, so this key brings the text back to 20 characters without a second
  // message.
  EXPECT_EQ(feld->text(), QString(19, QLatin1Char('a')) + QLatin1Char('c'));
  EXPECT_EQ(answerer_.shown.size(), 1);
  // Pasted text stops at the limit too.
  feld->clear();
  // Pasting does not go through single keys, so it is tested separately: of 25 characters the
  // first 20 arrive.
  QApplication::clipboard()->setText(QString(25, QLatin1Char('p')));
  feld->paste();
  EXPECT_EQ(feld->text(), QString(20, QLatin1Char('p')));
}

TEST_F(NewHouseDialogTest, HelpOpensItsContext) {
  // Calls the handler directly, without opening the dialog; the list then holds the help context
  // and nothing else.
  dialog_->Button3Click();
  EXPECT_EQ(folge_, QStringList{QStringLiteral("Hilfe 450")});
}

}  // namespace
