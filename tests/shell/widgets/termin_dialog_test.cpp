/*
 * Tests the appointment dialog TTermi by what it leaves in Termin.trm, a file of fixed-size
 * records kept in date order. Button1Click saves according to the open tab: the entry tab adds a
 * record, the change tab rewrites the one numbered by the global Satznummer, which counts from 1.
 * The first fixture calls the dialog's handlers directly and needs no event loop for most of this;
 * the second opens the dialog through the main window, where the command blocks and the steps have
 * to be queued before it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/record_file.h"
#include "platform/widgets/eingabefelder.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/termin_dialog.h"
#include "tests/support/dialog_test.h"

namespace {

const QString kDatei = QStringLiteral("Termin.trm");
const QString kVeraltet = QStringLiteral(
    "Dieser Termin wurde inzwischen geändert oder gelöscht.\n"
    "Es wurde nichts gespeichert; angezeigt wird jetzt der aktuelle Stand der Termindatei.");
const QString kDatumFehlt = QStringLiteral("Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ).");

struct Termin {
  const char* name;
  const char* ort;
  const char* bezeichnung;
  const char* datum;
  const char* zeit;
  qint32 vorlauf;
};

// Builds the record a correct save should produce, so whole files can be compared byte for byte
// and stray bytes in unused parts of a record are noticed as well.
TerminSatz satz(const Termin& t) {
  TerminSatz s;
  s.setText(TerminSatz::Name, QString::fromUtf8(t.name));
  s.setText(TerminSatz::Ort, QString::fromUtf8(t.ort));
  s.setText(TerminSatz::Terminbezeichnung, QString::fromUtf8(t.bezeichnung));
  s.setText(TerminSatz::Datum, QString::fromUtf8(t.datum));
  s.setText(TerminSatz::Uhrzeit, QString::fromUtf8(t.zeit));
  s.setInt32(TerminSatz::Vorlauf, t.vorlauf);
  return s;
}

// Named in date order, A before B before C. kC has the empty time mask, two blanks on each side of
// the colon, because an appointment may be stored without a time.
const Termin kA{"Anna", "Berlin", "Zahnarzt", "01.02.2026", "09:30", 2};
const Termin kB{"Bernd", "Köln", "Heizung warten", "15.03.2026", "14:00", 0};
const Termin kC{"Carla", "Bonn", "Zählerstand", "20.11.2026", "  :  ", 7};

class AppointmentDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog_ = std::make_unique<TTermi>();
  }
  void TearDown() override {
    dialog_.reset();
    DialogTest::TearDown();
  }

  // Writes the records in the order given, without sorting, and replaces the file. Called again
  // while the dialog is open, it plays the part of another program.
  void store(const std::vector<Termin>& termine) {
    QByteArray bytes;
    for (const Termin& t : termine) bytes += satz(t).bytes();
    writeFile(kDatei, bytes);
  }
  QStringList names() const {
    QStringList out;
    const RecordScan scan(path(kDatei), TerminSatz::Size);
    for (qint64 i = 0; i < scan.count(); ++i) out << readText(scan.record(i), TerminSatz::Name);
    return out;
  }
  // The entry tab filled as the user would.
  void eingeben(const Termin& t) {
    TTermi& d = *dialog_;
    // The tab decides what Button1Click does, so it is chosen here and not left to the caller.
    d.PageControl1->setCurrentIndex(0);
    d.Edit1->setText(QString::fromUtf8(t.name));
    d.ComboBox1->setEditText(QString::fromUtf8(t.ort));
    d.Edit3->setText(QString::fromUtf8(t.bezeichnung));
    d.DateEdit1->Setzen(QString::fromUtf8(t.datum));
    d.MaskEdit2->Setzen(QString::fromUtf8(t.zeit));
    d.RxSpinEdit1->setValue(t.vorlauf);
  }
  // The change tab showing record `nummer`.
  void zeigen(qint32 nummer) {
    // Changing the tab by code loads nothing (see ClickOnTheChangeTabShowsRecordOne), so the
    // number is set and the record shown explicitly. With nummer 2 and the file A, B, C this shows
    // Bernd.
    dialog_->PageControl1->setCurrentIndex(1);
    Satznummer = nummer;
    dialog_->Datensatz_zeigen();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  std::unique_ptr<TTermi> dialog_;
};

// --- entering ---------------------------------------------------------------------------

TEST_F(AppointmentDialogTest, EnteredOutOfDateOrderAreStoredInDateOrder) {
  // Middle, last, first: the second save has to append and the third has to insert before both
  // records already there.
  for (const Termin& t : {kB, kC, kA}) {
    eingeben(t);
    dialog_->Button1Click();
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    // The inputs are empty again for the next appointment.
    EXPECT_TRUE(dialog_->Edit1->text().isEmpty());
    EXPECT_EQ(dialog_->DateEdit1->Text(), TDateEdit::leer());
    EXPECT_EQ(dialog_->RxSpinEdit1->value(), 0);
  }
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), 3 * TerminSatz::Size);
  const Termin erwartet[] = {kA, kB, kC};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(erwartet[i].name);
    const char* r = datei.constData() + i * TerminSatz::Size;
    EXPECT_EQ(readText(r, TerminSatz::Name), QString::fromUtf8(erwartet[i].name));
    EXPECT_EQ(readText(r, TerminSatz::Ort), QString::fromUtf8(erwartet[i].ort));
    EXPECT_EQ(readText(r, TerminSatz::Terminbezeichnung), QString::fromUtf8(erwartet[i].bezeichnung));
    EXPECT_EQ(readText(r, TerminSatz::Datum), QString::fromUtf8(erwartet[i].datum));
    EXPECT_EQ(readText(r, TerminSatz::Uhrzeit), QString::fromUtf8(erwartet[i].zeit));
    EXPECT_EQ(readInt32(r, TerminSatz::Vorlauf), erwartet[i].vorlauf);
    // Written whole and clean: the same bytes as a record made field by field.
    EXPECT_EQ(datei.mid(i * TerminSatz::Size, TerminSatz::Size), satz(erwartet[i]).bytes());
  }
}

TEST_F(AppointmentDialogTest, EntryTabCutsTextsToItsLimits) {
  TTermi& d = *dialog_;
  d.PageControl1->setCurrentIndex(0);
  // 40 characters are typed into each field; 25 of the name and 30 each of the place and the
  // description may reach the file.
  QTest::keyClicks(d.Edit1, QString(40, QLatin1Char('n')));
  QTest::keyClicks(d.ComboBox1->lineEdit(), QString(40, QLatin1Char('o')));
  QTest::keyClicks(d.Edit3, QString(40, QLatin1Char('b')));
  d.DateEdit1->Setzen(QStringLiteral("01.05.2026"));
  d.Button1Click();
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), TerminSatz::Size);
  EXPECT_EQ(readText(datei.constData(), TerminSatz::Name), QString(25, QLatin1Char('n')));
  EXPECT_EQ(readText(datei.constData(), TerminSatz::Ort), QString(30, QLatin1Char('o')));
  EXPECT_EQ(readText(datei.constData(), TerminSatz::Terminbezeichnung), QString(30, QLatin1Char('b')));
  // The time was not touched and is stored as the empty mask, not as an empty text.
  EXPECT_EQ(readText(datei.constData(), TerminSatz::Uhrzeit), TTimeEdit::leer());
}

TEST_F(AppointmentDialogTest, ADateIsRequiredOnBothTabs) {
  store({kA});
  const struct {
    const char* fall;
    int seite;
    const char* datum;
  } faelle[] = {
      {"empty, entry", 0, "  .  .    "},
      {"no such day, entry", 0, "31.02.2026"},
      {"half typed, entry", 0, "12.0 .2026"},
      {"emptied, change", 1, "  .  .    "},
  };
  const QByteArray vorher = readFile(kDatei);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    answerer_.shown.clear();
    // Clears what an earlier save or case left, so that the 0 expected below shows that this click
    // did not accept the dialog.
    dialog_->setResult(0);
    if (f.seite == 0) {
      eingeben({"Neu", "", "", f.datum, "  :  ", 0});
    } else {
      zeigen(1);
      dialog_->DateEdit2->Setzen(QString::fromUtf8(f.datum));
    }
    dialog_->Button1Click();
    EXPECT_EQ(texte(), QStringList{kDatumFehlt});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Hint);
    // The file already holds kA, so a refused save must neither add a record nor rewrite the
    // existing one.
    EXPECT_EQ(readFile(kDatei), vorher);
    // The dialog stays open with what was typed.
    EXPECT_EQ(dialog_->result(), 0);
    EXPECT_FALSE((f.seite == 0 ? dialog_->Edit1 : dialog_->Edit4)->text().isEmpty());
  }
}

TEST_F(AppointmentDialogTest, AnEmptiedAdvanceFieldStopsTheSave) {
  eingeben(kA);
  dialog_->RxSpinEdit1->selectAll();
  QTest::keyClick(dialog_->RxSpinEdit1, Qt::Key_Backspace);
  dialog_->Button1Click();
  // The message quotes the text of the field, which is empty here, hence nothing between the
  // quotes. The emptied field must not pass as 0.
  EXPECT_EQ(texte(), QStringList{QStringLiteral("'' ist kein gültiger Integerwert")});
  EXPECT_FALSE(QFile::exists(path(kDatei)));
}

TEST_F(AppointmentDialogTest, PlaceListsTakeEachPlaceOnceAndKeepTheTypedText) {
  // "berlin" differs from "Berlin" only in case and is dropped in favour of the spelling met
  // first; the place made of one blank is left out. Four records thus give two entries.
  store({kA, {"X", "berlin", "", "02.02.2026", "  :  ", 0}, kB, {"Y", " ", "", "03.02.2026", "  :  ", 0}});
  dialog_->ComboBox1->setEditText(QStringLiteral("getippt"));
  dialog_->Terminorte_lesen();
  // The second call proves that the lists are filled anew and not extended.
  dialog_->Terminorte_lesen();
  for (QComboBox* liste : {dialog_->ComboBox1, dialog_->ComboBox2}) {
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i) eintraege << liste->itemText(i);
    EXPECT_EQ(eintraege, (QStringList{QStringLiteral("Berlin"), QStringLiteral("Köln")}));
  }
  EXPECT_EQ(dialog_->ComboBox1->currentText(), QStringLiteral("getippt"));
  EXPECT_TRUE(dialog_->ComboBox2->currentText().isEmpty());
}

// --- changing and deleting ----------------------------------------------------------------

TEST_F(AppointmentDialogTest, ChangedDateMovesTheRecordInOneRewrite) {
  store({kA, kB, kC});
  zeigen(1);
  EXPECT_EQ(dialog_->Edit4->text(), QStringLiteral("Anna"));
  // Sorting by the text would put 01.12.2026 right after 01.02.2026 and before 15.03.2026. Anna is
  // expected last, so the order has to follow the date itself.
  dialog_->DateEdit2->Setzen(QStringLiteral("01.12.2026"));
  dialog_->Edit6->setText(QStringLiteral("Zahnarzt, verlegt"));
  dialog_->Button1Click();
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(names(), (QStringList{QStringLiteral("Bernd"), QStringLiteral("Carla"), QStringLiteral("Anna")}));
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), 3 * TerminSatz::Size);
  // The two records that were not edited must come through the rewrite unchanged, byte for byte.
  EXPECT_EQ(datei.left(2 * TerminSatz::Size), satz(kB).bytes() + satz(kC).bytes());
  EXPECT_EQ(datei.mid(2 * TerminSatz::Size),
            satz({"Anna", "Berlin", "Zahnarzt, verlegt", "01.12.2026", "09:30", 2}).bytes());
}

struct Loeschfall {
  const char* fall;
  qint32 nummer;
  QStringList bleiben;
  const char* danach;  // shown after the deletion
  const char* zaehler;
};

TEST_F(AppointmentDialogTest, DeleteShowsTheRecordNowAtThatPlace) {
  // The number stays where it was, so the next record moves into view: after deleting 2 of 3 it is
  // Carla, now "2 von 2". Only after deleting the last one does the number step back, from 3 to 2.
  const Loeschfall faelle[] = {
      {"first", 1, {"Bernd", "Carla"}, "Bernd", "1 von 2"},
      {"middle", 2, {"Anna", "Carla"}, "Carla", "2 von 2"},
      {"last", 3, {"Anna", "Bernd"}, "Bernd", "2 von 2"},
  };
  for (const Loeschfall& f : faelle) {
    SCOPED_TRACE(f.fall);
    store({kA, kB, kC});
    answerer_.shown.clear();
    answerer_.script = {messages::Answer::Yes};
    zeigen(f.nummer);
    dialog_->Button4Click();
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??")});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Warning);
    EXPECT_EQ(names(), f.bleiben);
    EXPECT_EQ(dialog_->Edit4->text(), QString::fromUtf8(f.danach));
    EXPECT_EQ(dialog_->Label15->text() + QStringLiteral(" von ") + dialog_->Label17->text(),
              QString::fromUtf8(f.zaehler));
    // The dialog stays open after a deletion.
    EXPECT_EQ(dialog_->result(), 0);
  }
}

TEST_F(AppointmentDialogTest, DeleteAnsweredNoOrOfTheLastRecord) {
  store({kA});
  answerer_.script = {messages::Answer::No};
  zeigen(1);
  dialog_->Button4Click();
  EXPECT_EQ(names(), QStringList{QStringLiteral("Anna")});

  answerer_.script = {messages::Answer::Yes};
  // Record 1 is still the current one after the "Nein", so the second attempt needs no new zeigen.
  dialog_->Button4Click();
  EXPECT_EQ(readFile(kDatei).size(), 0);
  // Nothing of the file is left to show.
  EXPECT_TRUE(dialog_->Edit4->text().isEmpty());
  EXPECT_EQ(dialog_->DateEdit2->Text(), TDateEdit::leer());
  EXPECT_EQ(dialog_->Label17->text(), QStringLiteral("0"));
}

TEST_F(AppointmentDialogTest, SaveAfterDeleteKeepsEveryOtherAppointment) {
  store({kA, kB, kC});
  answerer_.script = {messages::Answer::Yes};
  zeigen(2);
  dialog_->Button4Click();
  ASSERT_EQ(dialog_->Edit4->text(), QStringLiteral("Carla"));
  // Carla has moved from place 3 to place 2. Saving her unchanged must write to the new place and
  // must not bring Bernd back, so the file has to stay A, C.
  dialog_->Button1Click();
  EXPECT_EQ(readFile(kDatei), satz(kA).bytes() + satz(kC).bytes());
}

TEST_F(AppointmentDialogTest, StaleRecordNumberWritesNothingAndSaysSo) {
  const struct {
    const char* fall;
    bool loeschen;
    std::vector<Termin> danach;  // the file as another program left it
    const char* gezeigt;         // what the change tab shows afterwards
  } faelle[] = {
      {"save, record replaced", false, {kA, {"Dora", "Ulm", "", "01.06.2026", "  :  ", 0}, kC}, "Dora"},
      {"save, file shortened", false, {kA}, "Anna"},
      {"delete, record replaced", true, {kA, {"Dora", "Ulm", "", "01.06.2026", "  :  ", 0}, kC}, "Dora"},
      {"delete, file shortened", true, {kA}, "Anna"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    store({kA, kB, kC});
    answerer_.shown.clear();
    zeigen(2);
    dialog_->Edit6->setText(QStringLiteral("geändert"));
    // Changes the file behind the open dialog. Number 2 now belongs to Dora or lies beyond the
    // end, and writing by number alone would hit a record the user never saw.
    store(f.danach);
    const QByteArray vorher = readFile(kDatei);
    if (f.loeschen) {
      answerer_.script = {messages::Answer::Yes};
      dialog_->Button4Click();
    } else {
      dialog_->Button1Click();
    }
    EXPECT_EQ(readFile(kDatei), vorher);
    // Only the last message is compared, because a deletion asks its question first.
    EXPECT_EQ(texte().value(texte().size() - 1), kVeraltet);
    // The dialog reloads after the warning: Dora, who now stands at number 2, or Anna, when one
    // record is left and the number has to come down to 1.
    EXPECT_EQ(dialog_->Edit4->text(), QString::fromUtf8(f.gezeigt));
    EXPECT_EQ(dialog_->result(), 0);
  }
}

TEST_F(AppointmentDialogTest, NavigationButtonsFollowTheRecordNumber) {
  const struct {
    int anzahl;
    qint32 nummer;
    bool zurueck, vor;
  } faelle[] = {{3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}, {1, 1, true, false}};
  // In the row for one record, number 1 is both first and last; the state expected is that of the
  // last, with the back buttons on and the forward buttons off.
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.nummer << " of " << f.anzahl);
    std::vector<Termin> termine = {kA, kB, kC};
    termine.resize(size_t(f.anzahl));
    store(termine);
    zeigen(f.nummer);
    EXPECT_EQ(dialog_->Button7->isEnabled(), f.zurueck);
    EXPECT_EQ(dialog_->Button8->isEnabled(), f.zurueck);
    EXPECT_EQ(dialog_->Button9->isEnabled(), f.vor);
    EXPECT_EQ(dialog_->Button10->isEnabled(), f.vor);
  }
}

TEST_F(AppointmentDialogTest, StepsThroughTheFile) {
  store({kA, kB, kC});
  zeigen(1);
  const struct {
    QPushButton* TTermi::*knopf;
    const char* name;
  } schritte[] = {{&TTermi::Button10, "Carla"}, {&TTermi::Button9, "Carla"}, {&TTermi::Button8, "Bernd"},
                  {&TTermi::Button7, "Anna"},   {&TTermi::Button8, "Anna"},  {&TTermi::Button9, "Bernd"}};
  // Button7 and Button10 go to the first and last record, Button8 and Button9 one step back or on.
  // At either end a further step changes nothing, as the second and fifth rows show. The walk ends
  // on Bernd, number 2.
  for (const auto& s : schritte) {
    (dialog_.get()->*s.knopf)->click();
    EXPECT_EQ(dialog_->Edit4->text(), QString::fromUtf8(s.name));
  }
  EXPECT_EQ(dialog_->ComboBox2->currentText(), QStringLiteral("Köln"));
  EXPECT_EQ(dialog_->MaskEdit4->Text(), QStringLiteral("14:00"));
  EXPECT_EQ(dialog_->Label15->text(), QStringLiteral("2"));
}

TEST_F(AppointmentDialogTest, ClickOnTheChangeTabShowsRecordOne) {
  store({kA, kB});
  dialog_->show();
  QTabBar* reiter = dialog_->PageControl1->tabBar();
  // Set to 2 so that the expected record 1 can only come from the click.
  Satznummer = 2;
  QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(1).center());
  EXPECT_EQ(dialog_->PageControl1->currentIndex(), 1);
  EXPECT_EQ(dialog_->Edit4->text(), QStringLiteral("Anna"));
  EXPECT_EQ(dialog_->Label17->text(), QStringLiteral("2"));
  // A click back on the entry tab loads nothing; the keyboard neither.
  dialog_->Edit4->setText(QStringLiteral("getippt"));
  QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(0).center());
  // Changes the tab without the mouse, so the typed text must survive; a reload would put "Anna"
  // back.
  dialog_->PageControl1->setCurrentIndex(1);
  EXPECT_EQ(dialog_->Edit4->text(), QStringLiteral("getippt"));
  dialog_->hide();
}

TEST_F(AppointmentDialogTest, ArrowKeysStepThroughTheInputs) {
  TTermi& d = *dialog_;
  d.show();
  d.activateWindow();
  // Keyboard focus is given only in an active window; without this wait the focus checks below
  // could fail for reasons outside the dialog.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  const struct {
    int seite;
    QWidget* von;
    Qt::Key taste;
    QWidget* nach;  // nullptr: the focus stays
  } faelle[] = {
      {0, d.Edit1, Qt::Key_Up, nullptr},
      {0, d.Edit1, Qt::Key_Down, d.ComboBox1},
      {0, d.Edit3, Qt::Key_Up, d.ComboBox1},
      {0, d.Edit3, Qt::Key_Down, d.DateEdit1},
      {0, d.MaskEdit2, Qt::Key_Up, d.DateEdit1},
      {0, d.MaskEdit2, Qt::Key_Down, d.RxSpinEdit1},
      {0, d.RxSpinEdit1, Qt::Key_Up, d.MaskEdit2},
      {0, d.RxSpinEdit1, Qt::Key_Down, nullptr},
      {1, d.Edit4, Qt::Key_Up, nullptr},
      {1, d.Edit4, Qt::Key_Down, d.ComboBox2},
      {1, d.Edit6, Qt::Key_Up, d.ComboBox2},
      {1, d.Edit6, Qt::Key_Down, d.DateEdit2},
      {1, d.MaskEdit4, Qt::Key_Up, d.DateEdit2},
      {1, d.MaskEdit4, Qt::Key_Down, d.RxSpinEdit2},
      // The date edits have no key handler.
      {0, d.DateEdit1, Qt::Key_Up, nullptr},
      {0, d.DateEdit1, Qt::Key_Down, nullptr},
      {1, d.DateEdit2, Qt::Key_Up, nullptr},
      {1, d.DateEdit2, Qt::Key_Down, nullptr},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.von->objectName().toStdString() << " key " << f.taste);
    // The page has to be in front before setFocus, since a widget on a hidden page cannot take the
    // focus.
    d.PageControl1->setCurrentIndex(f.seite);
    f.von->setFocus();
    ASSERT_TRUE(f.von->hasFocus());
    QTest::keyClick(f.von, f.taste);
    EXPECT_EQ(QApplication::focusWidget(), f.nach ? f.nach : f.von);
  }
  d.hide();
}

TEST_F(AppointmentDialogTest, BottomButtonsStandFivePixelsApartAroundTheMiddle) {
  const TTermi& d = *dialog_;
  ASSERT_EQ(d.Button1->width(), 90);
  // The middle button's centre 10 pixels left of the dialog's middle.
  EXPECT_LE(std::abs(d.Button2->x() + 45 - (d.width() / 2.0 - 10)), 0.5);
  EXPECT_EQ(d.Button2->x() - (d.Button1->x() + d.Button1->width()), 5);
  EXPECT_EQ(d.Button3->x() - (d.Button2->x() + d.Button2->width()), 5);
  EXPECT_EQ(d.Button1->y(), d.Button3->y());
}

TEST_F(AppointmentDialogTest, SaveNeverWritesAMasterRecordNotReadForTheActiveHouse) {
  const QByteArray fremd(ObjektStammSatz::Size, 'x');
  writeFile(QStringLiteral("Haus.sti"), fremd);
  AktivesObjekt = QStringLiteral("Haus");
  // The house is active but its master record in memory is empty. A save that wrote it along with
  // the appointment would replace the bytes in Haus.sti.
  Objektstamm_leeren();  // nothing read for this house
  eingeben(kA);
  dialog_->Button1Click();
  ASSERT_EQ(names(), QStringList{QStringLiteral("Anna")});
  EXPECT_EQ(readFile(QStringLiteral("Haus.sti")), fremd);
}

// --- through the main window --------------------------------------------------------------

class AppointmentCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    fenster_ = std::make_unique<TForm1>();
    // The main window is the parent and owns the dialog, so dialog_ is a plain pointer and
    // TearDown deletes only fenster_.
    dialog_ = new TTermi(fenster_.get());
  }
  void TearDown() override {
    fenster_.reset();
    DialogTest::TearDown();
  }
  std::unique_ptr<TForm1> fenster_;
  TTermi* dialog_ = nullptr;
};

TEST_F(AppointmentCommandTest, EntryCommandOpensTheEntryTabWithTheCaptions) {
  Optionen.setText(Optionssatz::Terminspalte_1, QStringLiteral("Für wen"));
  Optionen.setText(Optionssatz::Terminspalte_2, QStringLiteral("Wo"));
  Optionen.setText(Optionssatz::Terminspalte_3, QString());
  writeFile(kDatei, satz(kB).bytes());
  // Leaves the dialog on the wrong tab with old text in it, which the command has to put right
  // before it opens.
  dialog_->PageControl1->setCurrentIndex(1);
  dialog_->Edit1->setText(QStringLiteral("alt"));

  struct Gesehen {
    // The starting values are ones the expectations reject, so the test fails if the queued steps
    // never run.
    int seite = -1;
    QStringList beschriftungen;
    QStringList orte;
    bool datenbild = true;
  } gesehen;
  // Runs inside the dialog's event loop, as erminerfassen1Click returns only after the dialog is
  // closed. What is seen is stored in gesehen and compared afterwards.
  QTimer::singleShot(0, [&] {
    TTermi& d = *dialog_;
    gesehen.seite = d.PageControl1->currentIndex();
    for (QLabel* l : {d.Label1, d.Label2, d.Label3, d.Label12, d.Label13, d.Label14})
      gesehen.beschriftungen << l->text();
    for (int i = 0; i < d.ComboBox1->count(); ++i) gesehen.orte << d.ComboBox1->itemText(i);
    // isHidden asks about the panel itself; isVisible would also depend on whether the main window
    // is shown.
    gesehen.datenbild = !fenster_->Panel2->isHidden();
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    d.Edit1->setText(QStringLiteral("Anna"));
    d.ComboBox1->setEditText(QStringLiteral("Berlin"));
    d.DateEdit1->Setzen(QStringLiteral("01.02.2026"));
    d.Button1->click();
  });
  fenster_->erminerfassen1Click();

  EXPECT_EQ(gesehen.seite, 0);
  // The third caption is not set: its field keeps a name rather than an empty label.
  EXPECT_EQ(gesehen.beschriftungen,
            (QStringList{QStringLiteral("Für wen"), QStringLiteral("Wo"), QStringLiteral("Termin"),
                         QStringLiteral("Für wen"), QStringLiteral("Wo"), QStringLiteral("Termin")}));
  EXPECT_EQ(gesehen.orte, QStringList{QStringLiteral("Köln")});
  EXPECT_FALSE(gesehen.datenbild);
  // Anna's date lies before Bernd's, so her record goes in front. The time and the advance were
  // not entered and are stored as the empty mask and 0.
  EXPECT_EQ(readFile(kDatei), satz({"Anna", "Berlin", "", "01.02.2026", "  :  ", 0}).bytes() + satz(kB).bytes());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_FALSE(fenster_->Panel2->isHidden());
  EXPECT_EQ(fenster_->Panel4->text(), QStringLiteral("Übersicht aktuelle Termine."));
}

TEST_F(AppointmentCommandTest, BeendenAndSpeichernBringTheDataScreenBackUnlessItIsSwitchedOff) {
  const struct {
    const char* fall;
    qint32 aus;
    bool speichern;
    bool datenbild;  // the data screen shows afterwards
  } faelle[] = {
      {"Beenden, screen on", 0, false, true},
      {"Speichern, screen on", 0, true, true},
      {"Beenden, screen off", 1, false, false},
      {"Speichern, screen off", 1, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Optionen.setInt32(Optionssatz::Datenbild_aus, f.aus);
    // A case with the screen switched off leaves the panel hidden, so it is shown again to let
    // each case start alike.
    fenster_->Panel2->show();
    bool waehrenddessen = true;
    QTimer::singleShot(0, [&] {
      waehrenddessen = !fenster_->Panel2->isHidden();
      if (f.speichern) {
        // A date is the only input a save insists on, so this is enough for Button1 to store the
        // appointment and close the dialog.
        dialog_->DateEdit1->Setzen(QStringLiteral("01.02.2026"));
        dialog_->Button1->click();
      } else {
        dialog_->Button2->click();
      }
    });
    fenster_->erminerfassen1Click();
    EXPECT_FALSE(waehrenddessen);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(!fenster_->Panel2->isHidden(), f.datenbild);
  }
  // Optionen outlives the test, so the switch goes back to 0 for those that follow.
  Optionen.setInt32(Optionssatz::Datenbild_aus, 0);
}

}  // namespace
