/*
 * Runs the footer editor on real text files and compares the files, the list, the text box and the
 * global Fusszeilenname after each step. A test writes its footers, opens the editor with a name,
 * then acts through the list, the button handlers or mouse clicks. The save dialog and the main
 * window services are replaced by lambdas over fixture members, while message boxes take their
 * answers from answerer_.script and are recorded in answerer_.shown. The chosen file name and the
 * answers must therefore be set before the click that uses them.
 */
#include "printing/widgets/fusszeilen_editor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

class FooterEditorTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Both lambdas capture the fixture, so TearDown has to replace them before the fixture is
    // destroyed.
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; }, .Hilfe = [this](int k) { hilfe_ = k; }});
    editor_ = std::make_unique<TErweiterteFusszeilen>();
    // Reads speichername_ at the moment of the call, so a test can change the answer between two
    // saves without installing a new chooser.
    editor_->Speichername_waehlen = [this] { return speichername_; };
  }
  // Reverse order of SetUp: the editor goes while the services it was built with are still set,
  // then the services that point into this fixture are cleared.
  void TearDown() override {
    editor_.reset();
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }
  // Names in row order, so a comparison with this list checks the sorting as well as the content.
  QStringList liste() const {
    QStringList namen;
    for (int i = 0; i < editor_->ListBox1->count(); ++i) namen << editor_->ListBox1->item(i)->text();
    return namen;
  }
  // Picks a footer through the list, as a user would, which makes the editor load it. The ASSERT
  // leaves just this helper on failure; the calling test runs on.
  void waehlen(const QString& name) {
    const QList<QListWidgetItem*> treffer = editor_->ListBox1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << name.toStdString();
    editor_->ListBox1->setCurrentItem(treffer.first());
  }
  // Texts of the boxes recorded since answerer_.shown was last cleared; a test with several steps
  // clears it in between.
  QStringList meldungen() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::unique_ptr<TErweiterteFusszeilen> editor_;
  // Starts out empty, which the editor takes as a cancelled save dialog.
  std::optional<QString> speichername_;
  // Counts the refreshes of the main window title, whereas hilfe_ keeps the last help context
  // requested.
  int titel_ = 0;
  int hilfe_ = 0;
};

// The opening lists the footers, loads the one the settings name with its
// lines and the empty caret line below, and enables "Löschen".
TEST_F(FooterEditorTest, OpeningShowsTheChosenFooter) {
  writeFile(QStringLiteral("Bank.txt"), "Sparkasse\r\nIBAN DE00\r\n");
  writeFile(QStringLiteral("Miete.txt"), "Miete bis zum 3.\r\n");
  // This file and "Styledat1.txt" lie in the same folder and also end in .txt, but hold settings
  // and must not appear in the list.
  writeFile(QStringLiteral("farb.txt"), "Farbe1=FF0000\r\n");
  writeFile(QStringLiteral("Styledat1.txt"), "Carbon");
  editor_->Oeffnen(QStringLiteral("Bank.txt"));
  EXPECT_TRUE(editor_->isVisible());
  EXPECT_FALSE(editor_->isModal());
  EXPECT_EQ(liste(), (QStringList{"Bank.txt", "Miete.txt"}));
  EXPECT_EQ(editor_->Memo1->toPlainText(), QStringLiteral("Sparkasse\nIBAN DE00\n"));
  EXPECT_TRUE(editor_->Button2->isEnabled());
  EXPECT_EQ(Fusszeilenname, QStringLiteral("Bank.txt"));

  // A footer chosen in the list is loaded; a settings name that does not
  // exist loads nothing and leaves "Löschen" off.
  waehlen(QStringLiteral("Miete.txt"));
  EXPECT_EQ(editor_->Memo1->toPlainText(), QStringLiteral("Miete bis zum 3.\n"));
  EXPECT_EQ(Fusszeilenname, QStringLiteral("Miete.txt"));
  editor_->Oeffnen(QStringLiteral("weg.txt"));
  EXPECT_EQ(editor_->Memo1->toPlainText(), QString());
  EXPECT_FALSE(editor_->Button2->isEnabled());
  // The name is kept although no such file exists; the missing file shows in the empty text and
  // the disabled button.
  EXPECT_EQ(Fusszeilenname, QStringLiteral("weg.txt"));
}

struct SaveCase {
  const char* name;
  std::optional<QString> gewaehlt;  // the save dialog's answer; none = cancelled
  // Answers for the boxes of one save; empty where no question is expected.
  QList<messages::Answer> antworten;
  QByteArray bank_danach;  // "Bank.txt" afterwards
  // In QDir's default order, by name ignoring case, which puts "farb.txt" before "Neu.txt".
  QStringList dateien;     // the folder afterwards
  QStringList meldungen;
};

// "Speichern" with the editor on "Bank.txt", holding two new lines.
TEST_F(FooterEditorTest, SaveCancelOverwriteAndRefusedNames) {
  const QByteArray alt = "Alte Bank\r\n";
  const QByteArray neu = "Zeile A\r\nZeile B\r\n";
  const QString ersetzen = QStringLiteral("Die Datei Bank.txt ist bereits vorhanden.\nWollen Sie sie ersetzen?");
  // 47 + 4 = 51 characters, one more than the 50 allowed.
  const QString lang = QString(47, u'x') + QStringLiteral(".txt");
  const SaveCase faelle[] = {
      {"NewName", QStringLiteral("Neu.txt"), {}, alt, {"Bank.txt", "farb.txt", "Neu.txt"}, {}},
      // Cancel writes nothing, not even the footer chosen before.
      {"Cancel", std::nullopt, {}, alt, {"Bank.txt", "farb.txt"}, {}},
      {"OverwriteAnsweredYes",
       QStringLiteral("Bank.txt"),
       {messages::Answer::Yes},
       neu,
       {"Bank.txt", "farb.txt"},
       {ersetzen}},
      {"OverwriteAnsweredNo",
       QStringLiteral("Bank.txt"),
       {messages::Answer::No},
       alt,
       {"Bank.txt", "farb.txt"},
       {ersetzen}},
      {"SettingsFileRefused",
       QStringLiteral("farb.txt"),
       {},
       alt,
       {"Bank.txt", "farb.txt"},
       {"Die Datei \"farb.txt\" enthält Einstellungen des Programms\n"
        "und kann nicht als Fusszeilentext gespeichert werden."}},
      {"NameTooLong",
       lang,
       {},
       alt,
       {"Bank.txt", "farb.txt"},
       {"Der Dateiname darf höchstens 50 Zeichen lang sein\n"
        "und nur Zeichen enthalten, die ein Ausdruck wiedergeben kann."}},
  };
  for (const SaveCase& c : faelle) {
    SCOPED_TRACE(c.name);
    // The cases share one folder. Without this, "Neu.txt" from the first case would show up in the
    // listings of the later ones.
    for (const QString& n : QDir(Datenordner).entryList(QDir::Files)) QFile::remove(path(n));
    writeFile(QStringLiteral("Bank.txt"), alt);
    writeFile(QStringLiteral("farb.txt"), "Farbe1=FF0000\r\n");
    editor_->Oeffnen(QStringLiteral("Bank.txt"));
    // Has to follow Oeffnen, which loads "Bank.txt" into the box and would replace the typed
    // lines.
    editor_->Memo1->setPlainText(QStringLiteral("Zeile A\nZeile B\n"));
    answerer_.shown.clear();
    answerer_.script = c.antworten;
    speichername_ = c.gewaehlt;

    editor_->Button1Click();

    EXPECT_EQ(readFile(QStringLiteral("Bank.txt")), c.bank_danach);
    EXPECT_EQ(QDir(Datenordner).entryList(QDir::Files), c.dateien);
    EXPECT_EQ(meldungen(), c.meldungen);
    if (c.dateien.contains(QStringLiteral("Neu.txt"))) {
      EXPECT_EQ(readFile(QStringLiteral("Neu.txt")), neu);
      // The refresh lists the new file and returns to the settings' footer.
      EXPECT_EQ(liste(), (QStringList{"Bank.txt", "Neu.txt"}));
      // The typed lines are now in "Neu.txt" alone; the box shows the unchanged "Bank.txt" again.
      EXPECT_EQ(editor_->Memo1->toPlainText(), QStringLiteral("Alte Bank\n"));
      EXPECT_EQ(Fusszeilenname, QStringLiteral("Bank.txt"));
    }
  }
  // Checked once for all cases: a refused name or a cancel is no write error.
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// A line longer than the window's width is saved as the one line typed,
// and saving a loaded footer unchanged writes the same bytes.
TEST_F(FooterEditorTest, LongLinesAreSavedAsTyped) {
  // The first line has 305 characters, far wider than the window. The bytes FC and 80 are not
  // valid UTF-8 here, so they survive only if loading and saving use the same single-byte
  // encoding. The blank line must be kept too.
  const QByteArray inhalt = QByteArray(300, 'w') + " Ende\r\nK\xFChn \x80\r\n\r\nletzte\r\n";
  writeFile(QStringLiteral("Bank.txt"), inhalt);
  editor_->Oeffnen(QStringLiteral("Bank.txt"));
  editor_->show();
  // Lets the event loop lay out the window, so that the long line is wrapped on screen before it
  // is saved.
  QTest::qWait(20);
  speichername_ = QStringLiteral("Kopie.txt");
  editor_->Button1Click();
  EXPECT_EQ(readFile(QStringLiteral("Kopie.txt")), inhalt);

  // An empty editor gives an empty footer.
  editor_->Memo1->clear();
  speichername_ = QStringLiteral("leer.txt");
  editor_->Button1Click();
  EXPECT_EQ(readFile(QStringLiteral("leer.txt")), QByteArray());
}

// A failed write is reported, and the editor keeps what was typed.
TEST_F(FooterEditorTest, FailedSaveIsReportedAndKeepsTheText) {
  editor_->Oeffnen(QString());
  editor_->Memo1->setPlainText(QStringLiteral("Wichtig\n"));
  speichername_ = QStringLiteral("Bank.txt");
  {
    // Lives for this one click, so the checks below run after the simulated fault object is gone.
    const Dateifehler_simulieren simuliert(Dateifehler::Ordner_schreibgeschuetzt);
    editor_->Button1Click();
  }
  // ASSERT, because the next line reads element 0.
  ASSERT_EQ(writeErrors_.size(), 1);
  EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"Bank.txt\" konnte nicht gespeichert")));
  EXPECT_EQ(editor_->Memo1->toPlainText(), QStringLiteral("Wichtig\n"));
  // The failed save must not leave an empty or partial file behind.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bank.txt"))));
}

// Deleting acts on the footer last chosen, here "Miete.txt" and not the "Bank.txt" the editor was
// opened with. No keeps the file; Yes removes it, refreshes the list and returns to "Bank.txt".
TEST_F(FooterEditorTest, DeleteAsksAndNeverTouchesSettingsFiles) {
  writeFile(QStringLiteral("Bank.txt"), "x\r\n");
  writeFile(QStringLiteral("Miete.txt"), "y\r\n");
  editor_->Oeffnen(QStringLiteral("Bank.txt"));
  waehlen(QStringLiteral("Miete.txt"));

  answerer_.script = {messages::Answer::No};
  editor_->Button2Click();
  EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Wollen Sie Miete.txt wirklich löschen?")});
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("Miete.txt"))));

  answerer_.shown.clear();
  answerer_.script = {messages::Answer::Yes};
  editor_->Button2Click();
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Miete.txt"))));
  EXPECT_EQ(liste(), QStringList{QStringLiteral("Bank.txt")});
  EXPECT_EQ(Fusszeilenname, QStringLiteral("Bank.txt"));
  EXPECT_EQ(editor_->Memo1->toPlainText(), QStringLiteral("x\n"));

  // No footer of that name: the error, and nothing is asked or deleted.
  for (const char* name : {"", "Styledat.txt"}) {
    SCOPED_TRACE(name);
    writeFile(QStringLiteral("Styledat.txt"), "Carbon\r\n");
    // Set directly instead of through the list, to reach the delete handler with an empty name and
    // with the name of an existing settings file.
    Fusszeilenname = QString::fromLatin1(name);
    answerer_.shown.clear();
    editor_->Button2Click();
    // Exactly one box, and it is the error, which proves that no question came before it.
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Error);
    EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("Datei-E/A-Fehler"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Styledat.txt"))));
  }
}

// The bar: four 90-pixel buttons 5 pixels apart around the middle;
// "Beenden" refreshes the main window, the close box does not; "Hilfe"
// opens context 9022.
TEST_F(FooterEditorTest, ButtonsAndWaysOut) {
  editor_->Oeffnen(QString());
  QTest::qWait(20);
  const int h = editor_->width() / 2;
  // The offsets from h are -195, -100, -5 and +90: each step is 95, a 90-pixel button plus the
  // 5-pixel gap.
  EXPECT_EQ(editor_->Button1->x(), h - (2 * 90 + 15));
  EXPECT_EQ(editor_->Button2->x(), h - (90 + 10));
  EXPECT_EQ(editor_->Button3->x(), h - 5);
  EXPECT_EQ(editor_->Button4->x(), h + 90);
  QTest::mouseClick(editor_->Button4, Qt::LeftButton);
  EXPECT_EQ(hilfe_, 9022);
  editor_->close();
  EXPECT_FALSE(editor_->isVisible());
  // Still 0 after the close box, so the 1 at the end comes from "Beenden" alone.
  EXPECT_EQ(titel_, 0);
  editor_->Oeffnen(QString());
  QTest::mouseClick(editor_->Button3, Qt::LeftButton);
  EXPECT_FALSE(editor_->isVisible());
  EXPECT_EQ(titel_, 1);
}

}  // namespace
