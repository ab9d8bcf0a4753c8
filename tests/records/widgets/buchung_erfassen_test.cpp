/*
 * Drives the booking entry dialog TForm2 through simulated clicks and keys and checks what reaches
 * the disk, the message boxes and the shared globals. BookingEntryTest builds a house "Haus" with
 * three flats, opens the dialog without a scanner and offers helpers that fill the inputs, press
 * save and cut the booking file into records. ScanFlowTest adds a recorder in place of the real
 * scan start and emits the scanner's signals itself. State passes between dialog and tests through
 * globals such as Objektsaetze, Belegname, Scan_offen and Scanname, and the recorded messages pile
 * up until a test clears them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "platform/core/dates.h"
#include "platform/core/record.h"
#include "platform/widgets/eingabefelder.h"
#include "records/core/beleg.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/wohnung.h"
#include "records/widgets/buchung_erfassen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/sane_konfiguration.h"

namespace {

const QString kLaenge25 = QStringLiteral("\n  Es sind nur 25 Zeichen möglich.  \n");
// The run of blanks belongs to the expected text: messages are compared for equality, so one blank
// more or less fails the test.
const QString kDatum = QStringLiteral("   Bitte geben Sie ein gültiges Datum ein.     \n") + QString(91, ' ');
const QString kBild =
    QStringLiteral("      Der Bildname ist nicht vorhanden.     \n      Ändern oder löschen Sie den Namen.    \n") +
    QString(44, ' ');
// One text covers several faults: the tests expect it for an empty amount, for "0,00" and for a
// missing description.
const QString kBetrag = QStringLiteral(
                            " Zum Speichern der Daten müssen wenigstens der Betrag   \n"
                            " die Bezeichnung und Werte im Eingabefeld Wohnung vorhanden sein.    \n") +
                        QString(59, ' ');
const QString kZwanzig = QStringLiteral(
    "  Der Bildname darf nur 20 Zeichen ohne Dateiendung enthalten. \n"
    "  Bitte kürzen Sie den Namen durch Umbenennen entsprechend.    \n");
const QString kKeinScanner = QStringLiteral("  Es wurde kein Scanner gefunden.  \n");
const QString kScanVorhanden = QStringLiteral(
    "  Der gewählte Dateiname im Eingabefeld >Bild Beleg< \n"
    "                       ist bereits vorhanden.          \n"
    "       Bitte ändern Sie den eingegebenen Namen.        \n");

// The fixed 40 by 30 size is what tests compare after a picture was stored or previewed. JPG is
// lossy, so comparing pixels would not hold for each format used here.
QImage bild(QColor farbe = Qt::darkCyan) {
  QImage b(40, 30, QImage::Format_RGB32);
  b.fill(farbe);
  return b;
}

// Encodes the picture in memory, for tests that need a receipt which really decodes. The buffer
// has to be open for writing before save() can use it.
QByteArray jpg() {
  QByteArray bytes;
  QBuffer puffer(&bytes);
  puffer.open(QIODevice::WriteOnly);
  bild().save(&puffer, "JPG");
  return bytes;
}

// Fixture for the whole dialog. The house, the flats and the booking counter live in globals and
// files, so the helpers write there directly and the dialog sees the same state.
class BookingEntryTest : public DialogTest {
 protected:
  // The order matters. The SANE setup must stand before the dialog exists, because creating the
  // dialog starts the source search, and Warten() lets that search end before a test looks at
  // messages. The house name and the flat files come before Wohnungsliste_fuellen(), which is to
  // find A, B and C.
  void SetUp() override {
    DialogTest::SetUp();
    sane_.emplace(false);  // no scanner: the source search at creation ends at once
    Menuetexte_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    for (const char* w : {"A", "B", "C"}) wohnung(w, 0);
    dlg_ = std::make_unique<TForm2>();
    dlg_->Scanner1->Warten();
    dlg_->Wohnungsliste_fuellen();
    dlg_->Beschriftungen_setzen();
    dlg_->show();
  }
  // Undoes SetUp in reverse: the dialog goes first, so the SANE setup it was created under
  // outlasts it.
  void TearDown() override {
    dlg_.reset();
    sane_.reset();
    DialogTest::TearDown();
  }

  // Creates a flat through the globals that Bew_anlegen() works on: the active name and the record
  // buffer, emptied first so nothing of the previous flat is carried over. The active name is
  // cleared again so that a test does not start with a flat selected by accident.
  void wohnung(const QString& name, double miete) {
    AktiveWohnung = name;
    Wohnungspuffer_leeren();
    Wohnungspuffer.setText(WohnungsSatz::Wohnungsname, name);
    Wohnungspuffer.setNumber(WohnungsSatz::Miete, miete);
    ASSERT_TRUE(Bew_anlegen());
    AktiveWohnung.clear();
  }

  // A booking that passes every check.
  void fuellen(const QString& betrag = QStringLiteral("12,50")) {
    // The receipt name and the due date are left alone, so a test can set them, or scan, before
    // calling this and still save them with the booking.
    dlg_->EWohnung->setText(QStringLiteral("A"));
    dlg_->EBezeichnung->setText(QStringLiteral("Farbe"));
    dlg_->DateEdit1->Setzen(QStringLiteral("03.05.2024"));
    dlg_->CurrencyEdit1->setText(betrag);
  }
  // Goes through a real click instead of calling the handler, so a disabled save button stores
  // nothing here either.
  void speichern() { QTest::mouseClick(dlg_->Button1, Qt::LeftButton); }

  QByteArray buchungen() const { return readFile(QStringLiteral("Haus.kvd")); }
  // The file is a plain row of records of equal size, so the count is a division. It rounds down:
  // a record cut short at the end would not be counted.
  int anzahl() const { return int(buchungen().size() / Objektsatz::Size); }
  // Record i starts at i times the record size; satz(1) thus begins right behind the first record.
  QByteArray satz(int i) const { return buchungen().mid(i * Objektsatz::Size, Objektsatz::Size); }
  // Returns the texts in the order shown, since the start of the test or the last clear of
  // answerer_.shown. Comparing the whole list also proves that no further box appeared.
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // visualRect() gives viewport coordinates, so the click must go to the viewport and not to the
  // list itself. The row has to be laid out and in view.
  void klick(QListView* liste, int reihe) {
    const QRect r = liste->visualRect(liste->model()->index(reihe, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Finds the entry by its exact text, so the test does not depend on the sort order. The size
  // check guards treffer[0] against an empty result.
  void klick(QListWidget* liste, const QString& text) {
    const auto treffer = liste->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << text.toStdString();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treffer[0]).center());
  }
  // Puts a file into the receipt folder, creating the folder if needed. The default content is a
  // single byte and no picture, which is enough where just the name counts.
  void beleg(const QString& name, const QByteArray& bytes = "x") {
    QDir().mkpath(path(QStringLiteral("Belege")));
    writeFile(QStringLiteral("Belege/") + name, bytes);
  }

  // Optional, because its life has to start inside SetUp and end inside TearDown. Declared before
  // dlg_, so member destruction would also take the dialog down first.
  std::optional<SaneKonfiguration> sane_;
  std::unique_ptr<TForm2> dlg_;
};

// Runs typed amounts against both directions. The radio button decides the sign and the typed
// minus is ignored: "12,50" as an expense is stored as -12.5, "-12,50" as income as 12.5. The
// record is read at fixed byte offsets, which also pins the file layout.
TEST_F(BookingEntryTest, AmountSignFollowsTheDirection) {
  struct Fall {
    const char* getippt;
    bool einnahmen;
    double gespeichert;
  } faelle[] = {
      {"12,50", false, -12.5},
      {"12,50", true, 12.5},
      {"-12,50", true, 12.5},  // a typed minus does not turn income into an expense
      {"-1.234,5", false, -1234.5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.getippt << (f.einnahmen ? " Einnahmen" : " Ausgaben"));
    // Each case starts from no file and a zero counter, so satz(0) is the booking of this case and
    // not one left by the case before.
    QFile::remove(path(QStringLiteral("Haus.kvd")));
    Objektsaetze = 0;
    fuellen(QString::fromUtf8(f.getippt));
    (f.einnahmen ? dlg_->RadioButton2 : dlg_->RadioButton1)->setChecked(true);
    speichern();
    EXPECT_TRUE(answerer_.shown.isEmpty()) << texte().join("|").toStdString();
    ASSERT_EQ(anzahl(), 1);
    const QByteArray s = satz(0);
    // The amount is a raw double at byte 464 of the record. The values chosen are exact in binary,
    // so comparing for equality works.
    EXPECT_EQ(readDouble(s.constData() + 464), f.gespeichert);
    // A text field is a length byte followed by its characters: 0x0a for ten, then the date,
    // eleven bytes in all. The literal is split because a hex escape takes in each hex digit that
    // follows; "\x0a03" would be read as one escape.
    EXPECT_EQ(s.mid(287, 11), QByteArray("\x0a"
                                         "03.05.2024"));
    // An empty due date is stored as the blank date mask with length ten, not as a text of length
    // zero. The field follows the booking date directly: 287 + 11 = 298.
    EXPECT_EQ(s.mid(298, 11), QByteArray("\x0a"
                                         "  .  .    "));
    // Split for the same reason as the date: "A" is a hex digit too.
    EXPECT_EQ(s.mid(0, 2), QByteArray("\x01"
                                      "A"));
    // The watch flag stays 0 because the due date box was not ticked.
    EXPECT_EQ(readInt32(s.constData() + 396), 0);
    EXPECT_EQ(Objektsaetze, 1);
    // Ready for the next booking: inputs empty, the amount kept, the unit focused.
    EXPECT_TRUE(dlg_->EBezeichnung->text().isEmpty());
    EXPECT_EQ(dlg_->DateEdit1->Text(), TDateEdit::leer());
    EXPECT_FALSE(dlg_->CurrencyEdit1->text().isEmpty());
    EXPECT_EQ(dlg_->focusWidget(), dlg_->EWohnung);
  }
}

TEST_F(BookingEntryTest, DistributeAddsOneBookingPerFlat) {
  fuellen();
  // A name that is no flat shows that the input is ignored while distributing: the records carry
  // A, B and C, and none carries this text.
  dlg_->EWohnung->setText(QStringLiteral("irgendwas"));
  dlg_->CheckBox2->setChecked(true);
  speichern();
  ASSERT_EQ(anzahl(), 3);
  QStringList namen;
  for (int i = 0; i < 3; ++i) namen << readText(satz(i).constData(), Objektsatz::Wohnung);
  EXPECT_EQ(namen, QStringList({"A", "B", "C"}));
  EXPECT_EQ(Objektsaetze, 3);
  // The distribute choice survives the save, unlike the description and the dates.
  EXPECT_TRUE(dlg_->CheckBox2->isChecked());
}

// A house without flat files: "distribute" would store nothing, so it is
// refused and the inputs stay for the user.
TEST_F(BookingEntryTest, DistributeWithoutFlatsIsRefusedAndKeepsTheInput) {
  // The files go after the dialog has filled its list of flats in SetUp, so the refusal must come
  // from what is on disk at the time of saving.
  for (const char* w : {"A", "B", "C"})
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Haus_%1.Bew").arg(QLatin1String(w)))));
  fuellen();
  dlg_->CheckBox2->setChecked(true);
  speichern();
  EXPECT_EQ(anzahl(), 0);
  ASSERT_EQ(texte().size(), 1);
  EXPECT_TRUE(texte()[0].contains(QStringLiteral("Die Daten wurden nicht gespeichert.")));
  EXPECT_EQ(Objektsaetze, 0);
  EXPECT_EQ(dlg_->EBezeichnung->text(), QStringLiteral("Farbe"));
}

TEST_F(BookingEntryTest, WatchedDueDateStoresDaysAndFlag) {
  fuellen();
  // A click and not setChecked(): the days input is enabled by the click handler, and setChecked()
  // does not emit clicked().
  QTest::mouseClick(dlg_->CheckBox1, Qt::LeftButton);
  ASSERT_TRUE(dlg_->RxSpinEdit1->isEnabled());
  EXPECT_EQ(dlg_->RxSpinEdit1->value(), 1);
  dlg_->RxSpinEdit1->setValue(5);
  dlg_->DateEdit2->Setzen(QStringLiteral("01.06.2026"));
  speichern();
  ASSERT_EQ(anzahl(), 1);
  const QByteArray s = satz(0);
  // The number of days is a 32-bit integer at byte 392, directly before the flag at 396.
  EXPECT_EQ(readInt32(s.constData() + 392), 5);
  EXPECT_EQ(readInt32(s.constData() + 396), 1);
  EXPECT_EQ(s.mid(298, 11), QByteArray("\x0a"
                                       "01.06.2026"));
  // Saving turns watching off again and locks the days input, so the next booking does not inherit
  // it. The range of the input has to survive that reset.
  EXPECT_FALSE(dlg_->CheckBox1->isChecked());
  EXPECT_FALSE(dlg_->RxSpinEdit1->isEnabled());
  EXPECT_EQ(dlg_->RxSpinEdit1->maximum(), 300);
}

TEST_F(BookingEntryTest, ChecksComeInOrderAndStoreNothing) {
  // Starts with several faults at once. Each step below mends the one just reported, so the next
  // message shows which check comes after it.
  dlg_->CurrencyEdit1->clear();
  dlg_->EBild_Beleg->setText(QStringLiteral("fehlt.jpg"));
  // A complete date that the calendar does not have. It must be refused as invalid and not be
  // taken for an empty field.
  dlg_->DateEdit2->Setzen(QStringLiteral("31.02.2025"));
  struct Schritt {
    const char* name;
    std::function<void()> vorher;
    QString meldung;
  } schritte[] = {
      {"booking date", [] {}, kDatum},
      {"due date", [&] { dlg_->DateEdit1->Setzen(QStringLiteral("03.05.2024")); },
       QStringLiteral(
           "   Bitte geben Sie im Feld Termindatum ein gültiges Datum ein     \n   oder lassen Sie das Feld leer.     \n")},
      {"picture", [&] { dlg_->DateEdit2->Leeren(); }, kBild},
      {"empty amount", [&] { dlg_->EBild_Beleg->clear(); }, kBetrag},
      {"zero amount", [&] { dlg_->CurrencyEdit1->setText(QStringLiteral("0,00")); }, kBetrag},
      {"description", [&] { dlg_->CurrencyEdit1->setText(QStringLiteral("3")); }, kBetrag},
  };
  // The steps build on each other: no input is reset between them, so their order in the table is
  // part of the test.
  for (Schritt& s : schritte) {
    SCOPED_TRACE(s.name);
    s.vorher();
    answerer_.shown.clear();
    speichern();
    // Exactly one message per attempt: saving stops at the first failed check although later
    // faults are still present.
    ASSERT_EQ(texte(), QStringList{s.meldung});
    EXPECT_EQ(anzahl(), 0);
    EXPECT_EQ(Objektsaetze, 0);
  }
  // The description was the last thing missing, so the same inputs now pass and give the first
  // record.
  dlg_->EBezeichnung->setText(QStringLiteral("Farbe"));
  answerer_.shown.clear();
  speichern();
  EXPECT_TRUE(texte().isEmpty());
  EXPECT_EQ(anzahl(), 1);
}

TEST_F(BookingEntryTest, EmptyAmountNeverReusesThePreviousOne) {
  fuellen(QStringLiteral("8"));
  speichern();
  ASSERT_EQ(anzahl(), 1);
  // The dialog keeps the amount after a save, so the input is emptied here on purpose. Were the 8
  // remembered elsewhere, a second record would appear instead of the message.
  fuellen(QString());
  speichern();
  EXPECT_EQ(texte(), QStringList{kBetrag});
  EXPECT_EQ(anzahl(), 1);
}

// Fills each input to its limit key by key, then types one more. With a limit of 25, the 26th key
// leaves the text as it is and brings the message just for the inputs marked so.
TEST_F(BookingEntryTest, TypedLengthIsLimitedWithAMessage) {
  struct Fall {
    QLineEdit* feld;
    int grenze;
    bool meldung;
  } faelle[] = {
      {dlg_->ERubrik, 25, true}, {dlg_->EBemerkung, 60, true},
      {dlg_->Edit8, 25, false},  // contact inputs stop silently
      {dlg_->Edit13, 20, false}, {dlg_->Edit16, 30, false},
      {dlg_->Edit29, 40, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld->objectName().toStdString());
    answerer_.shown.clear();
    f.feld->clear();
    f.feld->setFocus();
    // Real key events are needed, because the message is tied to typing. Reaching the limit
    // exactly must stay silent.
    QTest::keyClicks(f.feld, QString(f.grenze, 'x'));
    EXPECT_TRUE(answerer_.shown.isEmpty());
    QTest::keyClicks(f.feld, QStringLiteral("y"));
    EXPECT_EQ(f.feld->text(), QString(f.grenze, 'x'));
    if (f.meldung)
      EXPECT_EQ(texte(), QStringList{QStringLiteral("\n  Es sind nur %1 Zeichen möglich.  \n").arg(f.grenze)});
    else
      EXPECT_TRUE(answerer_.shown.isEmpty());
    // Backspace must still work in a full input. It also leaves room for one character, which the
    // insertion below needs.
    QTest::keyClick(f.feld, Qt::Key_Backspace);
    EXPECT_EQ(f.feld->text().size(), f.grenze - 1);
    // Pasting cannot go past the limit either.
    f.feld->insert(QStringLiteral("abcdef"));
    // At a limit of 25 there are 24 characters left, so only the "a" of "abcdef" fits.
    EXPECT_EQ(f.feld->text().size(), f.grenze);
  }
  EXPECT_EQ(dlg_->windowTitle(), QStringLiteral("Daten Eingeben"));
}

TEST_F(BookingEntryTest, KeysMoveFocusAndStepDates) {
  dlg_->EWohnung->setFocus();
  QTest::keyClick(dlg_->EWohnung, Qt::Key_Return);
  EXPECT_EQ(dlg_->focusWidget(), dlg_->ERubrik);
  EXPECT_FALSE(dlg_->Button1->isDown());
  EXPECT_EQ(anzahl(), 0);  // Enter never saves
  QTest::keyClick(dlg_->ERubrik, Qt::Key_Down);
  EXPECT_EQ(dlg_->focusWidget(), dlg_->EBezeichnung);
  // The list beside the inputs follows the focus: the title and the visible list change with the
  // input, and the previous list is hidden.
  EXPECT_EQ(dlg_->GroupBox3->title(), QStringLiteral("Bezeichnung"));
  EXPECT_TRUE(dlg_->ListBox3->isVisibleTo(dlg_.get()));
  QTest::keyClick(dlg_->EBezeichnung, Qt::Key_Up);
  EXPECT_EQ(dlg_->focusWidget(), dlg_->ERubrik);
  EXPECT_TRUE(dlg_->ListBox2->isVisibleTo(dlg_.get()));
  EXPECT_FALSE(dlg_->ListBox3->isVisibleTo(dlg_.get()));

  // Stepping crosses month and year ends: one day before 01.03.2024 is the leap day. An empty date
  // counts from today, so plus gives tomorrow and minus yesterday.
  struct Fall {
    QString vorher;
    Qt::Key taste;
    QString nachher;
  } faelle[] = {
      {"01.03.2024", Qt::Key_Minus, "29.02.2024"},
      {"31.12.2024", Qt::Key_Plus, "01.01.2025"},
      {TDateEdit::leer(), Qt::Key_Plus, dates::format(QDate::currentDate().addDays(1))},
      {TDateEdit::leer(), Qt::Key_Minus, dates::format(QDate::currentDate().addDays(-1))},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.vorher.toStdString());
    dlg_->DateEdit1->Setzen(f.vorher);
    dlg_->DateEdit1->setFocus();
    QTest::keyClick(dlg_->DateEdit1, f.taste, Qt::KeypadModifier);
    EXPECT_EQ(dlg_->DateEdit1->Text(), f.nachher);
  }

  // Enter walks the inputs in their order; the buttons beside them come last.
  dlg_->CheckBox1->setChecked(true);
  // setChecked() above does not run the click handler, so it is called by hand. Without it the
  // days input would stay disabled and could not take the focus.
  dlg_->CheckBox1Click();
  struct Schritt {
    QWidget* von;
    QWidget* nach;
  } schritte[] = {
      {dlg_->EBemerkung, dlg_->CheckBox1},     {dlg_->CheckBox1, dlg_->RxSpinEdit1},
      {dlg_->RxSpinEdit1, dlg_->RadioButton1}, {dlg_->CheckBox2, dlg_->DateEdit1},
      {dlg_->DateEdit2, dlg_->CurrencyEdit1},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.von->objectName().toStdString());
    s.von->setFocus();
    // The key goes to whichever widget really has the focus, which may be an inner editor of the
    // input named in the table. The check below accepts a direct child of the target for the same
    // reason.
    QTest::keyClick(dlg_->focusWidget(), Qt::Key_Return);
    QWidget* jetzt = dlg_->focusWidget();
    EXPECT_TRUE(jetzt == s.nach || (jetzt && jetzt->parentWidget() == s.nach))
        << (jetzt ? jetzt->objectName().toStdString() : std::string("none"));
  }
}

// The proposal lies two years ahead on the same day. 29.02.2024 becomes 28.02.2026, as 2026 has no
// leap day, while 28.02.2026 stays the 28th in 2028 although that year has one.
TEST_F(BookingEntryTest, DueDateProposalSkipsTheMissingLeapDay) {
  const struct {
    QDate heute, vorschlag;
  } faelle[] = {{{2024, 2, 29}, {2026, 2, 28}},
                {{2026, 2, 28}, {2028, 2, 28}},
                {{2027, 2, 28}, {2029, 2, 28}},
                {{2025, 12, 31}, {2027, 12, 31}},
                {{2026, 3, 1}, {2028, 3, 1}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.heute.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(Terminvorschlag(f.heute), f.vorschlag);
  }

  // A click proposes it for today and turns the scanner buttons off.
  QTest::mouseClick(dlg_->DateEdit2, Qt::LeftButton);
  EXPECT_EQ(dlg_->DateEdit2->Text(), dates::format(Terminvorschlag(QDate::currentDate())));
  EXPECT_FALSE(dlg_->SpeedButton6->isEnabled());
  EXPECT_FALSE(dlg_->Button9->isEnabled());
}

TEST_F(BookingEntryTest, RentPickPrefillsFromAListedFlatOnly) {
  // Writes flat A again, now with a rent; SetUp created it with 0.
  wohnung(QStringLiteral("A"), 450);
  // The entry goes into the shared list behind ListBox2 and is its first row, which the click
  // below picks.
  TForm2_Listen.ListBox2.aufnehmen(QStringLiteral("Miete"));
  struct Fall {
    const char* wohnung;
    bool vorbelegt;
  } faelle[] = {{"A", true}, {"Tippfehler", false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wohnung);
    // Puts back what the previous case prefilled, so that the unlisted flat cannot pass or fail on
    // leftovers.
    dlg_->RadioButton1->setChecked(true);
    dlg_->EBezeichnung->clear();
    dlg_->CurrencyEdit1->Wert_setzen(0);
    dlg_->EWohnung->setText(QString::fromUtf8(f.wohnung));
    dlg_->ERubrik->setFocus();
    // Brings the side list in line with the focus, so ListBox2 is showing when it is clicked.
    dlg_->wasistfocusiert();
    klick(dlg_->ListBox2, 0);
    EXPECT_EQ(dlg_->ERubrik->text(), QStringLiteral("Miete"));
    EXPECT_EQ(dlg_->focusWidget(), dlg_->EBezeichnung);
    EXPECT_EQ(dlg_->RadioButton2->isChecked(), f.vorbelegt);
    // An empty amount would read as -1 and so differ from the 0 expected for the unlisted flat.
    EXPECT_EQ(dlg_->CurrencyEdit1->Wert().value_or(-1), f.vorbelegt ? 450.0 : 0.0);
    EXPECT_EQ(dlg_->EBezeichnung->text(), f.vorbelegt ? QStringLiteral("Miete") : QString());
    if (f.vorbelegt) {
      EXPECT_EQ(dlg_->Lgekauft_bei->text(), QStringLiteral("Erhalten von"));
    }
  }
  // Looking up the rent of a mistyped flat must not create a file for it.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus_Tippfehler.Bew"))));
}

TEST_F(BookingEntryTest, ReceiptPickKeepsTheTwentyCharacterRule) {
  // This one has real picture content because its preview is checked below. The other is refused
  // for its name, so its content does not matter.
  beleg(QStringLiteral("abcdefghijklmnopqrst.jpg"), jpg());  // 20 before the extension
  beleg(QStringLiteral("abcdefghijklmnopqrstu.BMP"));        // 21
  dlg_->EBild_Beleg->setFocus();
  dlg_->wasistfocusiert();
  ASSERT_TRUE(dlg_->FileListBox1->isVisibleTo(dlg_.get()));
  // Both files are listed, so the upper-case extension does not hide a receipt.
  ASSERT_EQ(dlg_->FileListBox1->count(), 2);

  klick(dlg_->FileListBox1, QStringLiteral("abcdefghijklmnopqrstu.BMP"));
  EXPECT_EQ(texte(), QStringList{kZwanzig});
  EXPECT_TRUE(dlg_->EBild_Beleg->text().isEmpty());

  answerer_.shown.clear();
  klick(dlg_->FileListBox1, QStringLiteral("abcdefghijklmnopqrst.jpg"));
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(dlg_->EBild_Beleg->text(), QStringLiteral("abcdefghijklmnopqrst.jpg"));
  // The global has to follow the input, since it carries the receipt name outside the dialog.
  EXPECT_EQ(Belegname, QStringLiteral("abcdefghijklmnopqrst.jpg"));
  EXPECT_EQ(dlg_->Vorschau().size(), bild().size());
  EXPECT_EQ(dlg_->focusWidget(), dlg_->ESonstiges);
}

TEST_F(BookingEntryTest, LoadingCopiesANewPictureAndNeverOverwrites) {
  QTemporaryDir anderswo;
  const QString quelle = anderswo.filePath(QStringLiteral("quittung.jpg"));
  QByteArray jpg;
  {
    // The inner block closes the file, so the whole picture is on disk before it is read back.
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bild().save(&f, "JPG"));
  }
  {
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    jpg = f.readAll();
  }
  // Stands in for the open dialog: the returned path is the user's choice, and an empty string
  // means cancelled.
  dlg_->Bilddatei_waehlen = [&] { return quelle; };

  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  EXPECT_TRUE(answerer_.shown.isEmpty());
  // Comparing bytes shows that the file is copied as it is; encoding the picture anew could change
  // them.
  EXPECT_EQ(readFile(QStringLiteral("Belege/quittung.jpg")), jpg);  // the file's own bytes
  EXPECT_EQ(dlg_->EBild_Beleg->text(), QStringLiteral("quittung.jpg"));
  EXPECT_EQ(Belegname, QStringLiteral("quittung.jpg"));
  EXPECT_FALSE(dlg_->Vorschau().isNull());

  // A receipt of that name exists already (another booking's): not taken.
  writeFile(QStringLiteral("Belege/quittung.jpg"), "alt");
  // Picks the same source again. The short text put in place of the first copy would be gone if
  // loading had overwritten it.
  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(
      answerer_.shown[0].text.startsWith(QStringLiteral("  Der Name der Bilddatei ist im Verzeichnis >Bild Beleg<")));
  EXPECT_EQ(readFile(QStringLiteral("Belege/quittung.jpg")), QByteArray("alt"));
  EXPECT_TRUE(dlg_->EBild_Beleg->text().isEmpty());
  EXPECT_TRUE(dlg_->Vorschau().isNull());

  // A cancelled open dialog changes nothing more than the emptied name.
  answerer_.shown.clear();
  // Disabled by hand beforehand, so a cancelled choice that switched it on would be noticed.
  dlg_->SpeedButton8->setEnabled(false);
  dlg_->EBild_Beleg->setText(QStringLiteral("quittung.jpg"));
  dlg_->Bilddatei_waehlen = [] { return QString(); };
  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_TRUE(dlg_->EBild_Beleg->text().isEmpty());
  EXPECT_FALSE(dlg_->SpeedButton8->isEnabled());

  // Names the 20-character rule refuses are not loaded either.
  answerer_.shown.clear();
  const QString lang = anderswo.filePath(QStringLiteral("abcdefghijklmnopqrstu.jpg"));
  // A copy of a valid picture, so the length of its name is the one thing that can refuse it.
  QFile::copy(quelle, lang);
  dlg_->Bilddatei_waehlen = [&] { return lang; };
  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  EXPECT_EQ(texte(), QStringList{kZwanzig});
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Belege/abcdefghijklmnopqrstu.jpg"))));
}

// A link to nowhere in the receipt folder under the picture's name: the
// copy is refused with its cause and nothing is created where it points;
// a pipe chosen as the picture is never opened.
TEST_F(BookingEntryTest, LoadingNeverWritesThroughALinkNorReadsAPipe) {
  QTemporaryDir anderswo;
  const QString quelle = anderswo.filePath(QStringLiteral("quittung.jpg"));
  {
    QFile f(quelle);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(bild().save(&f, "JPG"));
  }
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Belege"))));
  const QString draussen = anderswo.filePath(QStringLiteral("neu.jpg"));
  // The target does not exist, so QFileInfo::exists() reports false for the link and the name
  // looks free. Writing to it would create the target outside the receipt folder.
  ASSERT_TRUE(QFile::link(draussen, path(QStringLiteral("Belege/quittung.jpg"))));
  dlg_->Bilddatei_waehlen = [&] { return quelle; };
  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.endsWith(
      QStringLiteral("Sie ist eine symbolische Verknüpfung; durch eine Verknüpfung wird nicht geschrieben.")))
      << answerer_.shown[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(draussen));
  EXPECT_TRUE(dlg_->EBild_Beleg->text().isEmpty());

  answerer_.shown.clear();
  const QString rohr = anderswo.filePath(QStringLiteral("rohr.jpg"));
  // Opening a pipe for reading waits until somebody writes to it, so a dialog that opened it would
  // hang this test.
  ASSERT_TRUE(Pipe_anlegen(rohr));
  dlg_->Bilddatei_waehlen = [&] { return rohr; };
  QTest::mouseClick(dlg_->SpeedButton7, Qt::LeftButton);
  EXPECT_EQ(answerer_.shown.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Belege/rohr.jpg"))));
  EXPECT_TRUE(dlg_->EBild_Beleg->text().isEmpty());
}

// Separates the dialog's scan logic from any device: starts are recorded and results are sent by
// the tests, so failure and success can be played in turn.
class ScanFlowTest : public BookingEntryTest {
 protected:
  void SetUp() override {
    BookingEntryTest::SetUp();
    // Set after the base SetUp, which creates the dialog. Returning true tells the dialog that the
    // scan is running; the result comes later through Fertig.
    dlg_->Scan_starten = [this](const QString& name) {
      gestartet_ << name;
      return true;
    };
  }
  // Reports two sources as the search would. Each pairs the device name used for scanning with the
  // label shown in the list.
  void quellen() {
    Q_EMIT dlg_->Scanner1->Quellen_gefunden({{"test:0", "Noname frontend-tester"}, {"test:1", "Noname zweiter"}});
  }
  // The order is needed: the scanner button is off until the receipt input is clicked, and a click
  // on a disabled button does nothing.
  void scannen(const QString& name) {
    dlg_->EBild_Beleg->setText(name);
    QTest::mouseClick(dlg_->EBild_Beleg, Qt::LeftButton);  // enables the scanner buttons
    QTest::mouseClick(dlg_->SpeedButton6, Qt::LeftButton);
  }
  QStringList gestartet_;
};

TEST_F(ScanFlowTest, NoSourceTellsOnlyWhenAsked) {
  // SetUp has already waited for the search, so the empty result was known by now and still raised
  // no message.
  EXPECT_TRUE(answerer_.shown.isEmpty());  // nothing at creation
  EXPECT_EQ(dlg_->LBSources->count(), 0);
  scannen(QStringLiteral("neu"));
  EXPECT_EQ(texte(), QStringList{kKeinScanner});
  answerer_.shown.clear();
  ASSERT_TRUE(dlg_->Button9->isEnabled());
  QTest::mouseClick(dlg_->Button9, Qt::LeftButton);
  EXPECT_EQ(texte(), QStringList{kKeinScanner});
  EXPECT_TRUE(gestartet_.isEmpty());
  // Lets the scanner finish whatever the click started before TearDown destroys the dialog.
  dlg_->Scanner1->Warten();
}

TEST_F(ScanFlowTest, ChosenSourceScansAndOnlyAnArrivedPictureIsPending) {
  quellen();
  ASSERT_EQ(dlg_->LBSources->count(), 2);
  EXPECT_EQ(dlg_->LBSources->item(0)->text(), QStringLiteral("Noname frontend-tester"));
  QTest::mouseClick(dlg_->EBild_Beleg, Qt::LeftButton);  // enables "Scanner wählen"
  QTest::mouseClick(dlg_->Button9, Qt::LeftButton);
  ASSERT_TRUE(dlg_->LBSources->isVisibleTo(dlg_.get()));
  // Takes the second entry, so the check for "test:1" below tells a real choice from a default to
  // the first source.
  QTest::mouseClick(dlg_->LBSources->viewport(), Qt::LeftButton, {},
                    dlg_->LBSources->visualItemRect(dlg_->LBSources->item(1)).center());
  EXPECT_FALSE(dlg_->LBSources->isVisibleTo(dlg_.get()));

  scannen(QStringLiteral("neu"));
  // Read while the scan is running, to prove that a failed scan leaves the global as it was.
  const QString vorher = Belegname;
  EXPECT_EQ(gestartet_, QStringList{"test:1"});
  // While a scan runs, neither a second scan nor a save can be started. Both come back once Fertig
  // arrives, even after a failure.
  EXPECT_FALSE(dlg_->SpeedButton6->isEnabled());
  EXPECT_FALSE(dlg_->Button1->isEnabled());

  // Cancelled or failed: nothing is pending, no name changes.
  Q_EMIT dlg_->Scanner1->Fertig(QImage(), QStringLiteral("Der Scanner meldet einen Fehler."));
  EXPECT_EQ(texte(), QStringList{"Der Scanner meldet einen Fehler."});
  EXPECT_EQ(Scan_offen, 0);
  EXPECT_EQ(Belegname, vorher);
  EXPECT_TRUE(Scanname.isEmpty());
  EXPECT_TRUE(dlg_->SpeedButton6->isEnabled());
  EXPECT_TRUE(dlg_->Button1->isEnabled());

  scannen(QStringLiteral("neu"));
  Q_EMIT dlg_->Scanner1->Fertig(bild(), QString());
  // The picture is now pending: Scanname holds the name as typed, while Belegname already carries
  // the extension under which saving stores it.
  EXPECT_EQ(Scan_offen, 1);
  EXPECT_EQ(Scanname, QStringLiteral("neu"));
  EXPECT_EQ(Belegname, QStringLiteral("neu.bmp"));

  fuellen();
  speichern();
  ASSERT_EQ(anzahl(), 1);
  EXPECT_EQ(readText(satz(0).constData(), Objektsatz::Belegbild), QStringLiteral("neu.bmp"));
  // Saving is what writes the picture into the receipt folder, links it to the record and clears
  // the pending mark.
  const QImage gespeichert(path(QStringLiteral("Belege/neu.bmp")));
  EXPECT_EQ(gespeichert.size(), bild().size());
  EXPECT_EQ(Scan_offen, 0);
}

// A scan whose receipt name was emptied before the save is dropped with it:
// the next booking keeps the receipt it names.
TEST_F(ScanFlowTest, ScanWithoutANameIsNotLinkedToTheNextBooking) {
  quellen();
  scannen(QStringLiteral("neu"));
  Q_EMIT dlg_->Scanner1->Fertig(bild(), QString());
  ASSERT_EQ(Scan_offen, 1);
  fuellen();
  // Emptied after the picture arrived, so the scan is still pending but has no name to be stored
  // under.
  dlg_->EBild_Beleg->clear();
  speichern();
  ASSERT_EQ(anzahl(), 1);
  EXPECT_EQ(Scan_offen, 0);

  beleg(QStringLiteral("alt.jpg"), jpg());
  fuellen();
  dlg_->EBild_Beleg->setText(QStringLiteral("alt.jpg"));
  speichern();
  ASSERT_EQ(anzahl(), 2) << texte().join(QLatin1Char('|')).toStdString();
  QStringList belege;
  for (int i = 0; i < 2; ++i) belege << readText(satz(i).constData(), Objektsatz::Belegbild);
  // Looks for the name in either record, so the test does not depend on where the second booking
  // is placed in the file.
  EXPECT_TRUE(belege.contains(QStringLiteral("alt.jpg")));
  // The dropped scan left no file behind, neither at the first save nor at the second.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Belege/neu.bmp"))));
}

TEST_F(ScanFlowTest, ScanWithoutAReceiptNameAsksForOne) {
  quellen();
  scannen(QString());
  EXPECT_EQ(texte(), QStringList{QStringLiteral(" Bitte geben Sie zuerst im Eingabefeld \"Bild Beleg\" einen    \n"
                                                " Namen für das Bild ein, dass Sie einscannen möchten.    \n"
                                                " Bitte achten Sie darauf, dass der Name im Verzeichnis      \n"
                                                "          \".../Belege\" noch nicht vorhanden ist.             \n")});
  // The name is checked before the scanner is started, and the focus moves to the input that has
  // to be filled.
  EXPECT_TRUE(gestartet_.isEmpty());
  EXPECT_EQ(Scan_offen, 0);
  EXPECT_EQ(dlg_->focusWidget(), dlg_->EBild_Beleg);
}

TEST_F(ScanFlowTest, ExistingReceiptOfEitherKindBlocksTheScan) {
  quellen();
  // The scan would become alt.bmp, yet alt.jpg blocks it as well, and so does the extension in
  // capitals. What counts is the name before the extension.
  for (const char* vorhanden : {"alt.jpg", "alt.BMP"}) {
    SCOPED_TRACE(vorhanden);
    // Empties the folder so that each pass is blocked by its own file and not by the one from the
    // pass before.
    QDir(path("Belege")).removeRecursively();
    beleg(QString::fromUtf8(vorhanden), "bleibt");
    answerer_.shown.clear();
    scannen(QStringLiteral("alt"));
    EXPECT_EQ(texte(), QStringList{kScanVorhanden});
    EXPECT_TRUE(gestartet_.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("Belege/") + vorhanden), QByteArray("bleibt"));
  }
  // An unsafe name never reaches the file system.
  answerer_.shown.clear();
  scannen(QStringLiteral("../alt"));
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
  EXPECT_TRUE(gestartet_.isEmpty());
}

TEST_F(BookingEntryTest, ContactPanelsTakeThePlaceOfTheInputs) {
  // An empty manufacturer refuses the panel.
  QTest::mouseClick(dlg_->Button6, Qt::LeftButton);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(dlg_->GroupBox1->isHidden());

  // The last booking of that manufacturer fills the panel.
  Objektsatz alt;
  alt.setText(Objektsatz::Datum, QStringLiteral("01.01.2024"));
  // The stored name ends in a blank while the user types "Bosch" without one; the lookup must
  // match them all the same.
  alt.setText(Objektsatz::Hersteller, QStringLiteral("Bosch "));
  alt.setText(Objektsatz::Hersteller_Name, QStringLiteral("Erster"));
  Objektsatz neu = alt;
  neu.setText(Objektsatz::Hersteller_Name, QStringLiteral("Zweiter"));
  neu.setText(Objektsatz::Hersteller_Telefon, QStringLiteral("0711"));
  // Written straight to the booking file, with the newer record last. Its "Zweiter" must win over
  // "Erster" in the record before it.
  writeFile(QStringLiteral("Haus.kvd"), alt.bytes() + neu.bytes());
  TForm2_Listen.ListBox8.aufnehmen(QStringLiteral("Bosch"));

  dlg_->EHersteller->setText(QStringLiteral("Bosch"));
  QTest::mouseClick(dlg_->Button6, Qt::LeftButton);
  EXPECT_FALSE(dlg_->GroupBox1->isHidden());
  EXPECT_TRUE(dlg_->GroupBox2->isHidden());
  // While a panel is open, saving is off and Button4 stands where Button2 was.
  EXPECT_FALSE(dlg_->Button1->isEnabled());
  EXPECT_TRUE(dlg_->Button2->isHidden());
  EXPECT_FALSE(dlg_->Button4->isHidden());
  EXPECT_EQ(dlg_->GroupBox3->title(), QStringLiteral("Hersteller"));
  EXPECT_EQ(dlg_->focusWidget(), dlg_->Edit8);
  klick(dlg_->ListBox8, 0);
  EXPECT_EQ(dlg_->Edit8->text(), QStringLiteral("Zweiter"));
  EXPECT_EQ(dlg_->Edit13->text(), QStringLiteral("0711"));

  QTest::mouseClick(dlg_->Button4, Qt::LeftButton);
  // Closing a panel moves on to the input after the one it belongs to: from the manufacturer to
  // the customer service, and from there to the remark.
  EXPECT_EQ(dlg_->focusWidget(), dlg_->EKundendienst);
  EXPECT_TRUE(dlg_->Button1->isEnabled());

  dlg_->EKundendienst->setText(QStringLiteral("Service"));
  QTest::mouseClick(dlg_->Button5, Qt::LeftButton);
  dlg_->Edit19->setText(QStringLiteral("Meier"));
  QTest::mouseClick(dlg_->Button4, Qt::LeftButton);
  EXPECT_EQ(dlg_->focusWidget(), dlg_->EBemerkung);

  // Saving stores the panels with the booking and empties them.
  fuellen();
  speichern();
  ASSERT_EQ(anzahl(), 3);
  QByteArray gespeichert;
  // The new booking is found by its description, because its position among the three records is
  // not taken for granted.
  for (int i = 0; i < 3; ++i)
    if (readText(satz(i).constData(), Objektsatz::Bezeichnung) == QStringLiteral("Farbe")) gespeichert = satz(i);
  EXPECT_EQ(readText(gespeichert.constData(), Objektsatz::Hersteller_Name), QStringLiteral("Zweiter"));
  EXPECT_EQ(readText(gespeichert.constData(), Objektsatz::Kundendienst_Name), QStringLiteral("Meier"));
  // The panel is emptied by the save, so the next booking does not take over these contacts.
  EXPECT_TRUE(dlg_->Edit8->text().isEmpty());
}

TEST_F(BookingEntryTest, ButtonsSitAroundTheMiddle) {
  // Half the width, a half to the even neighbour.
  const struct { int breite, m; } faelle[] = {{1000, 500}, {1001, 500}, {1003, 502}, {1240, 620}};
  for (const auto& [breite, m] : faelle) {
    // The middle is rounded to the even number on a half: 1001 / 2 = 500.5 gives 500, while 1003 /
    // 2 = 501.5 gives 502.
    SCOPED_TRACE(breite);
    dlg_->resize(breite, 650);
    ASSERT_EQ(dlg_->Button1->width(), 100);
    ASSERT_EQ(dlg_->Button2->width(), 100);
    // Measured in the window, not in the button bar.
    auto x = [&](QWidget* w) { return w->mapTo(dlg_.get(), QPoint()).x(); };
    // At width 1000 the buttons start at 335, 440 and 545. With 100 pixels each for the first two,
    // that leaves gaps of 5. Button4 shares the place of Button2.
    EXPECT_EQ(x(dlg_->Button1), m - 165);
    EXPECT_EQ(x(dlg_->Button2), m - 60);
    EXPECT_EQ(x(dlg_->Button4), m - 60);
    EXPECT_EQ(x(dlg_->Button3), m + 45);
  }
}

// The whole road with SANE's own test scanner: the dialog lists its
// sources, "S" scans into the receipt name typed, "Speichern >>" stores the
// picture under that name and links it to the booking.
TEST_F(BookingEntryTest, TestScannerStoresThePictureUnderTheNameGiven) {
  // The dialog from SetUp searched without a scanner, so it is replaced by one created under the
  // new configuration. The steps repeat those of SetUp.
  dlg_.reset();
  SaneKonfiguration sane(true);
  dlg_ = std::make_unique<TForm2>();
  dlg_->Scanner1->Warten();
  dlg_->Wohnungsliste_fuellen();
  dlg_->Beschriftungen_setzen();
  dlg_->show();
  ASSERT_GE(dlg_->Quellen().size(), 1);
  EXPECT_EQ(dlg_->Quellen().first().name, QStringLiteral("test:0"));

  fuellen();
  dlg_->EBild_Beleg->setText(QStringLiteral("quittung"));
  QTest::mouseClick(dlg_->EBild_Beleg, Qt::LeftButton);
  ASSERT_TRUE(dlg_->SpeedButton6->isEnabled());
  QTest::mouseClick(dlg_->SpeedButton6, Qt::LeftButton);
  // The scan runs on its own, so the result must be awaited before the pending mark and the
  // preview are read.
  dlg_->Scanner1->Warten();
  ASSERT_EQ(Scan_offen, 1) << texte().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(dlg_->Vorschau().isNull());

  speichern();
  ASSERT_EQ(anzahl(), 1) << texte().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(readText(satz(0).constData(), Objektsatz::Belegbild), QStringLiteral("quittung.bmp"));
  const QImage gespeichert(path(QStringLiteral("Belege/quittung.bmp")));
  ASSERT_FALSE(gespeichert.isNull());
  // The size of the scan is not known beforehand, so the preview shown in the dialog serves as the
  // measure for the stored file.
  EXPECT_EQ(gespeichert.size(), dlg_->Vorschau().size());
  EXPECT_EQ(Scan_offen, 0);
}

}  // namespace
