/*
 * The tests drive the dialog that renames a house together with its files, and they do so through
 * its real widgets. The fixture fills the data folder, makes one house active, swaps the main
 * window's callbacks for recorders and builds the dialog last. A test then clicks and types, and
 * afterwards compares the folder, the list, the fields and the messages collected in answerer_.
 * One test opens a dialog of its own through the static Oeffnen, because parent, position and
 * deletion show only there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/widgets/objekt_umbenennen.h"
#include "tests/support/dialog_test.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

// The messages are compared character by character, so the blanks at both ends and around the line
// breaks are part of what is expected.
const QString kMarkieren = s8(" Bitte markieren Sie ein Objekt.  ");
const QString kAktiv = s8(" Sie dürfen nicht das aktive Objekt auswählen.  ");
const QString kVorhanden =
    s8(" Dieser Dateiname ist bereits vorhanden, \n   wählen Sie bitte einen anderen Namen.  \n");

// The names pick the cases. Three .kvd files give three list entries. Gartenhaus has five files,
// which a rename must carry along together. Termin.trm belongs to no house and must stay as it is.
const QStringList kDateien = {
    "Gartenhaus.kvd",        "Gartenhaus.sti",        "Gartenhaus_EG.Bew",  "Gartenhaus_EG.Seg",
    "Gartenhaus_EG.Ste",     "Haus Sonnenweg.kvd",    "Haus Sonnenweg.sti", "Haus Sonnenweg_EG.Bew",
    "Haus Sonnenweg_OG.Bew", "Haus Sonnenweg_DG.Bew", "Altbau.kvd",         "Termin.trm"};

class HouseRenameDialogTest : public DialogTest {
 protected:
  // The folder, the active house and the callbacks must stand before the dialog is built, because
  // after Vorbereiten the tests already expect the houses in the list. Each file holds its own
  // name as content, so a moved file can still be told by its size.
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    farben_lesen();
    for (const QString& n : kDateien) writeFile(n, n.toUtf8());
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    Hauptfenster_Dienste_setzen({
        .Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
        .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
    });
    dialog_ = std::make_unique<TForm23>();
    dialog_->Vorbereiten();
  }
  // The dialog goes before the base class tears down, so no widget outlives the surroundings it
  // was built in.
  void TearDown() override {
    dialog_.reset();
    DialogTest::TearDown();
  }

  // Shown and active, as the modal dialog is: the focus moves within it.
  void zeigen() {
    dialog_->show();
    // Qt reports hasFocus only for a widget in the active window. Without this line the focus
    // checks would fail even if the dialog had set the focus correctly.
    QApplication::setActiveWindow(dialog_.get());
  }
  QStringList eintraege() const {
    QStringList e;
    for (int i = 0; i < dialog_->FileListBox1->count(); ++i) e << dialog_->FileListBox1->item(i)->text();
    return e;
  }
  // Picks an entry with a real mouse click, so the dialog's own selection handling runs. The
  // ASSERT ends only this helper; the calling test goes on after a failure.
  void waehlen(const QString& eintrag) {
    const auto treffer = dialog_->FileListBox1->findItems(eintrag, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << eintrag.toStdString();
    QListWidget* liste = dialog_->FileListBox1;
    // visualItemRect answers in viewport coordinates, so the click must be sent to the viewport
    // and not to the list itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer.first()).center());
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // The files of the houses and the program, without the captions and colours read at set-up.
  QStringList ordner() const {
    // The names come back in case-sensitive order, the same that QStringList::sort gives. Expected
    // lists therefore have to be sorted before they are compared.
    QStringList o = QDir(Datenordner).entryList(QDir::Files, QDir::Name);
    o.removeAll(QStringLiteral("Beschriftung.men"));
    o.removeAll(QStringLiteral("farben.frb"));
    return o;
  }

  std::unique_ptr<TForm23> dialog_;
  // Names of the main window's callbacks in the order they were called.
  QStringList folge_;
};

TEST_F(HouseRenameDialogTest, ShowsTheHousesTheNoteAndItsColoursWithRenameDisabled) {
  TForm23& d = *dialog_;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Medorin umbenennen"));
  // Termin.trm and the .sti, .Bew, .Seg and .Ste files must not appear; a house is listed once, by
  // its .kvd file.
  EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("Altbau.kvd"), QStringLiteral("Gartenhaus.kvd"),
                                      QStringLiteral("Haus Sonnenweg.kvd")}));
  EXPECT_FALSE(d.Button1->isEnabled());
  EXPECT_EQ(d.Memo1->toPlainText(),
            s8("Machen Sie vor dem umbenennen bitte \nunbedingt eine Datensicherung.\n\n"
               "Bitte markieren Sie das Objekt das \nSie umbenennen möchten in der Liste.\nDer Name wird im Feld \n"
               "'Altes Objekt' angezeigt. \nBitte geben Sie im Feld\n'Neues Objekt' einen neuen \n"
               "Namen für das Objekt ein.\nDie Dateiendung *.kvd darf nicht mit \neingegeben werden.\n"
               "Sie wird automatisch angehängt.\nKlicken Sie jetzt auf die Schaltfläche 'Umbenennen'. \n"
               "Das alte Objekt wird umbenannt \nund die Objektliste  wird sofort \naktualisiert."));
  EXPECT_TRUE(d.Memo1->isReadOnly());
  EXPECT_TRUE(d.Edit2->isReadOnly());
  // The expected colours come from the same settings record the dialog uses, so the test does not
  // depend on particular colour values.
  const QColor grund = Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund));
  const QColor schrift = Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift));
  // The casts give the braced list one common element type. The loop could not deduce it from
  // three different widget classes.
  for (QWidget* w :
       {static_cast<QWidget*>(d.FileListBox1), static_cast<QWidget*>(d.Memo1), static_cast<QWidget*>(d.Edit2)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_EQ(w->palette().color(QPalette::Base), grund);
    EXPECT_EQ(w->palette().color(QPalette::Text), schrift);
  }
  for (QWidget* w : {static_cast<QWidget*>(d.FileListBox1), static_cast<QWidget*>(d.Memo1)}) {
    EXPECT_EQ(w->font().family(), Farbwerte.text(Farbsatz::Listbox_Schriftart));
    EXPECT_EQ(w->font().pointSize(), Farbwerte.int32(Farbsatz::Listbox_Groesse));
  }
  EXPECT_EQ(d.Panel2->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Umrandung)));
  EXPECT_EQ(d.Panel1->palette().color(QPalette::Window), Farbe(Farbwerte.int32(Farbsatz::Innenflaechen)));
}

// Oeffnen creates its own dialog and returns only when that is closed, so the checks have to run
// from a timer inside its event loop. The fixture's dialog_ plays no part here.
TEST_F(HouseRenameDialogTest, OpensANewDialogUnderTheMainWindow45PixelsLowAndDropsIt) {
  QWidget haupt;
  Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { folge_ << QStringLiteral("Titel"); },
                               .Datenbild_zeigen = [this] { folge_ << QStringLiteral("Datenbild"); },
                               .Fenster = &haupt});
  QPointer<TForm23> offen;
  auto* warten = new QTimer(&haupt);
  // With interval 0 the timer fires on every pass of the event loop, and it returns without effect
  // until the dialog is the active modal widget.
  warten->setInterval(0);
  QObject::connect(warten, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TForm23*>(QApplication::activeModalWidget());
    if (!d) return;
    // Stopped before the checks, so that they run once; the state of the timer later tells whether
    // the dialog was seen.
    warten->stop();
    offen = d;
    EXPECT_EQ(d->parentWidget(), &haupt);
    EXPECT_FALSE(d->Button1->isEnabled());
    EXPECT_EQ(d->FileListBox1->count(), 3);
    // Centred across, and 45 pixels below the centre downwards. On a screen of 800 x 600 a frame
    // of 400 x 300 belongs at left 200 and top 150 + 45 = 195. The tolerance of 2 absorbs the
    // rounding of the halves.
    const QRect schirm = QApplication::primaryScreen()->geometry();
    const QRect f = d->frameGeometry();
    EXPECT_NEAR(f.left(), (schirm.width() - f.width()) / 2, 2);
    EXPECT_NEAR(f.top(), (schirm.height() - f.height()) / 2 + 45, 2);
    QTest::mouseClick(d->Button2, Qt::LeftButton);
  });
  warten->start();
  TForm23::Oeffnen();
  // A timer still running would mean that no dialog was found and the checks above never ran.
  ASSERT_FALSE(warten->isActive());
  // A QPointer turns null when its object is destroyed, so this shows that Oeffnen deletes the
  // dialog it made.
  EXPECT_TRUE(offen.isNull());
  EXPECT_EQ(folge_, (QStringList{QStringLiteral("Titel"), QStringLiteral("Datenbild")}));
}

TEST_F(HouseRenameDialogTest, RenamesTheChosenHouseWithAllItsFilesAndReadsTheListAnew) {
  TForm23& d = *dialog_;
  zeigen();
  waehlen(QStringLiteral("Gartenhaus.kvd"));
  // The pick puts the name without its extension into the old-name field and moves the focus on to
  // the new name.
  EXPECT_EQ(d.Edit2->text(), QStringLiteral("Gartenhaus"));
  EXPECT_TRUE(d.Edit1->hasFocus());
  QTest::keyClicks(d.Edit1, QStringLiteral("Gartenhof"));
  EXPECT_TRUE(d.Button1->isEnabled());
  QTest::mouseClick(d.Button1, Qt::LeftButton);
  EXPECT_TRUE(answerer_.shown.isEmpty()) << texte().join(u'|').toStdString();
  QStringList erwartet = kDateien;
  // "Gartenhaus" has ten letters, so replacing ten from position 0 turns "Gartenhaus_EG.Seg" into
  // "Gartenhof_EG.Seg" and keeps the rest.
  for (QString& n : erwartet)
    if (n.startsWith(QStringLiteral("Gartenhaus"))) n.replace(0, 10, QStringLiteral("Gartenhof"));
  erwartet.sort();
  EXPECT_EQ(ordner(), erwartet);
  // The file was written with its old name as content, 17 bytes. The new name has 16, so a size of
  // 17 shows that the content was moved and not written anew.
  EXPECT_EQ(QFile(path(QStringLiteral("Gartenhof_EG.Seg"))).size(), QByteArray("Gartenhaus_EG.Seg").size());
  EXPECT_EQ(eintraege(), (QStringList{QStringLiteral("Altbau.kvd"), QStringLiteral("Gartenhof.kvd"),
                                      QStringLiteral("Haus Sonnenweg.kvd")}));
  EXPECT_TRUE(d.Edit1->text().isEmpty());
  EXPECT_TRUE(d.Edit2->text().isEmpty());
  EXPECT_FALSE(d.Button1->isEnabled());
  EXPECT_TRUE(d.Edit1->hasFocus());
}

// The active house is refused twice. The click in the list brings the first message and leaves the
// old-name field empty. The button, although enabled by the typed name, then finds no house taken
// and asks for one.
TEST_F(HouseRenameDialogTest, TheActiveHouseIsRefusedAtTheListAndAtTheButton) {
  TForm23& d = *dialog_;
  zeigen();
  waehlen(QStringLiteral("Haus Sonnenweg.kvd"));
  EXPECT_EQ(texte(), QStringList{kAktiv});
  EXPECT_TRUE(d.Edit2->text().isEmpty());
  EXPECT_TRUE(d.FileListBox1->hasFocus());
  QTest::keyClicks(d.Edit1, QStringLiteral("Neuer Weg"));
  QTest::mouseClick(d.Button1, Qt::LeftButton);
  EXPECT_EQ(texte(), (QStringList{kAktiv, kMarkieren}));
  EXPECT_EQ(ordner(), [] {
    QStringList o = kDateien;
    o.sort();
    return o;
  }());
  // Another house chosen afterwards is taken.
  waehlen(QStringLiteral("Altbau.kvd"));
  EXPECT_EQ(d.Edit2->text(), QStringLiteral("Altbau"));
  // "Neuer Weg" is still in the new-name field, since a refusal for want of a chosen house keeps
  // the typed text. That is why this click renames Altbau without more typing.
  QTest::mouseClick(d.Button1, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("Neuer Weg.kvd"))));
  // Still the two messages from before: the successful rename says nothing.
  EXPECT_EQ(answerer_.shown.size(), 2);
}

TEST_F(HouseRenameDialogTest, RefusedRenamesSayWhyAndTouchNoFile) {
  // The cases cover no choice, a name in use, the same name in other letter case, and three
  // malformed names: with a slash, with an underscore and with a blank at the end. The underscore
  // also separates house and flat in names such as Gartenhaus_EG.Bew.
  const struct {
    const char* eintrag;  // null: none chosen
    const char* neu;
    messages::Kind art;
    QString meldung;
  } faelle[] = {
      {nullptr, "Neu", messages::Kind::Information, kMarkieren},
      {"Altbau.kvd", "Gartenhaus", messages::Kind::Information, kVorhanden},
      {"Altbau.kvd", "gartenHAUS", messages::Kind::Information, kVorhanden},
      {"Altbau.kvd", "Alt/bau", messages::Kind::Hint, Objektname_Fehler(QStringLiteral("Alt/bau"))},
      {"Altbau.kvd", "Alt_bau", messages::Kind::Hint, Objektname_Fehler(QStringLiteral("Alt_bau"))},
      {"Altbau.kvd", "Altbau ", messages::Kind::Hint, Objektname_Fehler(QStringLiteral("Altbau "))},
  };
  TForm23& d = *dialog_;
  zeigen();
  QStringList vorher = kDateien;
  vorher.sort();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.neu);
    answerer_.shown.clear();
    // The first case leaves "Neu" in the field. Without clearing, the second would type on behind
    // it and try "NeuGartenhaus".
    d.Edit1->clear();
    if (f.eintrag) waehlen(s8(f.eintrag));
    QTest::keyClicks(d.Edit1, s8(f.neu));
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown.at(0).kind, f.art);
    EXPECT_EQ(answerer_.shown.at(0).text, f.meldung);
    EXPECT_EQ(ordner(), vorher);
    // A rename that was tried leaves the fields empty and the list read anew.
    if (!f.eintrag) continue;
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    EXPECT_TRUE(d.Edit2->text().isEmpty());
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_TRUE(d.FileListBox1->selectedItems().isEmpty());
  }
}

// The results are those of comparing the whole text with a single blank. "" and " " are not
// greater and keep the button disabled. "!" follows the blank in the character table, and two
// blanks are greater because they are longer, so both enable it.
TEST_F(HouseRenameDialogTest, RenameIsEnabledByANewNameAboveABlank) {
  const struct {
    const char* text;
    bool an;
  } faelle[] = {{"", false}, {" ", false}, {"!", true}, {"  ", true}, {" x", true}, {"Neu", true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    dialog_->Edit1->setText(s8(f.text));
    EXPECT_EQ(dialog_->Button1->isEnabled(), f.an);
  }
}

// The thirtieth character passes silently, and the next one is refused with a hint and leaves the
// text alone.
TEST_F(HouseRenameDialogTest, NewNameTakesThirtyCharactersAndBackspaceAlwaysPasses) {
  QLineEdit* feld = dialog_->Edit1;
  QTest::keyClicks(feld, QString(30, QLatin1Char('n')));
  EXPECT_TRUE(answerer_.shown.isEmpty());
  QTest::keyClick(feld, Qt::Key_X);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown.at(0).kind, messages::Kind::Hint);
  EXPECT_EQ(answerer_.shown.at(0).text, s8("Es sind nur 30 Zeichen zugelassen."));
  EXPECT_EQ(feld->text(), QString(30, QLatin1Char('n')));
  // At full length Backspace must still work, or the name could not be shortened: 30 becomes 29
  // and no second hint appears.
  QTest::keyClick(feld, Qt::Key_Backspace);
  EXPECT_EQ(feld->text(), QString(29, QLatin1Char('n')));
  EXPECT_EQ(answerer_.shown.size(), 1);
  feld->clear();
  // insert does not go through the key handling, so this tests the field's own limit: 35
  // characters are cut to 30.
  feld->insert(QString(35, QLatin1Char('p')));
  EXPECT_EQ(feld->text(), QString(30, QLatin1Char('p')));
}

}  // namespace
