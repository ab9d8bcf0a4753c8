/*
 * Drives the flat master-data dialog Tmieter through its widgets and checks what it leaves behind:
 * the flat files on disk, the messages shown, the calls to the main-window services and globals
 * such as AktiveWohnung. The tests work in house "H", where a flat is the file H_<flat>.Bew.
 * Neu_oeffnen() and Stammdaten_oeffnen() block while the dialog runs, so a script is handed to
 * Im_Dialog first and has to end the dialog itself, with Button1 to save or Button2 to leave.
 * Other tests show the dialog without blocking, call its handlers directly and hide it again.
 */
#include "records/widgets/wohnung_stammdaten.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "platform/core/record_file.h"
#include "platform/widgets/eingabefelder.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/widgets/wohnung_wahl.h"
#include "tests/support/dialog_test.h"

namespace {

// Literals with umlauts or "²" go through here, so they are decoded as UTF-8 and compare equal to
// the dialog's texts.
QString s8(const char* s) { return QString::fromUtf8(s); }

// The blanks and the line break belong to the expected text: the tests compare whole strings, so
// trimming them here makes the comparison fail.
const QString kVorhanden = s8("  Der Name ist bereits vorhanden. \n    Bitte ändern Sie den Namen.   ");
const QString kLeer = s8("     Das Eingabefeld ist leer.      \n Bitte geben Sie einen Namen ein.   ");
const QString kGrenze = s8("Es sind nur 15 Zeichen zugelassen.");

// Builds a record with known values that later checks count on: the rent of 650 is what must
// remain when the rent input is left empty. Equal arguments give equal bytes, so a test can store
// the record again and still compare with bytes read earlier.
WohnungsSatz flat(const QString& wohnung, const QString& name) {
  WohnungsSatz s;
  s.setText(WohnungsSatz::Wohnungsname, wohnung);
  s.setText(WohnungsSatz::Name, name);
  s.setText(WohnungsSatz::Vorname, QStringLiteral("Erika"));
  s.setText(WohnungsSatz::Telefon, QStringLiteral("0761 4711"));
  s.setNumber(WohnungsSatz::Miete, 650.0);
  s.setInt32(WohnungsSatz::Schluessel, 2);
  return s;
}

// Gives each test a house without flats, a newly built dialog and recorders for the service calls.
// Tests add flats with store() and choose one through AktiveWohnung before they open the master
// data.
class FlatDialogTest : public DialogTest {
 protected:
  // The order matters: the base class comes first, then captions, options, the active house and
  // its file, then the services, and the dialog last, so that all of these are in place when its
  // constructor runs.
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("H");
    writeFile(QStringLiteral("H.kvd"), {});
    // The callbacks capture the fixture and write into its members, so they may be called only
    // while the fixture lives.
    Hauptfenster_Dienste_setzen({
        .Statustext = [this](const QString& t) { status_ = t; },
        .Titel_setzen = [this] { ++titel_; },
        .Hilfe = [this](int k) { hilfe_ = k; },
        .Stammdaten_Wohnung =
            [] {
              // Goes through the global mieter instead of dialog_, and does nothing while that
              // pointer is null.
              if (mieter) mieter->Stammdaten_oeffnen();
            },
    });
    dialog_ = std::make_unique<Tmieter>();
  }
  // The dialog goes first, while everything the base class set up still exists.
  void TearDown() override {
    dialog_.reset();
    DialogTest::TearDown();
  }

  // Texts of the messages shown so far, in order. Comparing the whole list also checks their
  // number, which is why tests clear answerer_.shown between steps.
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // The flat's name here makes the file name only. The name inside the record comes from the
  // bytes, so callers have to keep the two equal.
  void store(const QString& wohnung, const QByteArray& bytes) {
    writeFile(QStringLiteral("H_") + wohnung + QStringLiteral(".Bew"), bytes);
  }
  void store(const QString& wohnung, const WohnungsSatz& s) { store(wohnung, s.bytes()); }
  QByteArray flatFile(const QString& wohnung) const {
    return readFile(QStringLiteral("H_") + wohnung + QStringLiteral(".Bew"));
  }
  // The master data of the active flat in the dialog, shown without blocking.
  void offen_zeigen() {
    // The dialog is made visible before the call, which then fills the inputs and returns. The
    // caller hides the dialog when done, so that the next round starts from a closed one.
    dialog_->show();
    dialog_->Stammdaten_oeffnen();
  }
  // A flat created through the new-flat page, as the user would.
  void anlegen(const QString& name) {
    // The text is set in one go rather than typed, so names with umlauts or blanks need no key
    // events. Whether the flat was created is for the caller to check, since refused names take
    // this path too.
    dialog_->Edit1->setText(name);
    dialog_->Button4->click();
  }

  std::unique_ptr<Tmieter> dialog_;
  // Last text sent to the status line; a later call overwrites it.
  QString status_;
  // Counts the requests to set the title, so a test can tell one from several.
  int titel_ = 0;
  // Starts at -1, which no test expects as a help context, so a help button that does nothing is
  // noticed.
  int hilfe_ = -1;
};

// ---------------------------------------------------------------- a new flat

TEST_F(FlatDialogTest, NewFlatIsCreatedAndTheDialogMovesToItsMasterData) {
  Tmieter& d = *dialog_;
  // The state at opening is noted inside the script and checked after it. Both start values are
  // the opposite of what is expected, so the test also fails if the script never runs.
  struct {
    int seite = -1;
    bool speichern = true;
  } zuerst;
  Im_Dialog(d, [&] {
    zuerst.seite = d.PageControl1->currentIndex();
    zuerst.speichern = d.Button1->isEnabled();
    d.Edit1->setFocus();
    QTest::keyClicks(d.Edit1, QStringLiteral("W1"));
    // This click alone creates the file. The script leaves through Button2 afterwards, so the
    // record checked below does not come from saving the master data.
    d.Button4->click();
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabShee2);
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    EXPECT_EQ(d.Edit12->text(), QStringLiteral("W1"));
    EXPECT_EQ(d.Edit13->text(), QStringLiteral("W1"));
    d.Button2->click();
  });
  d.Neu_oeffnen();

  EXPECT_EQ(zuerst.seite, 0);
  EXPECT_FALSE(zuerst.speichern);
  const QByteArray datei = flatFile(QStringLiteral("W1"));
  // An ASSERT, because the next line reads from the raw bytes and needs a complete record.
  ASSERT_EQ(datei.size(), WohnungsSatz::Size);
  EXPECT_EQ(readText(datei.constData(), WohnungsSatz::Wohnungsname), QStringLiteral("W1"));
  // The active flat is also kept in the options file: at offset 90 stands a 2, the length of "W1",
  // then the two characters. The size 3 is given explicitly. The escape \x02 ends before the W
  // because W is no hex digit; a name starting with A to F would be swallowed by it.
  EXPECT_EQ(readFile(QStringLiteral("Domivo.opt")).mid(90, 3), QByteArray("\x02W1", 3));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("W1"));
  EXPECT_EQ(status_, QStringLiteral("  Aktives Objekt:  H >>> Wohnung: W1"));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// Taken names are refused whatever their case, at the full length of 15 characters too, as are an
// empty name and names that cannot be used. Each refusal gives exactly one message and changes
// neither files nor the active flat.
TEST_F(FlatDialogTest, RefusedNamesLeaveEveryFileAsItWas) {
  const QByteArray vorhanden = flat(QStringLiteral("W1"), QStringLiteral("Meier")).bytes();
  store(QStringLiteral("W1"), vorhanden);
  store(QString(15, QLatin1Char('L')), flat(QString(15, QLatin1Char('L')), QStringLiteral("Lang")).bytes());
  AktiveWohnung = QStringLiteral("W1");
  const struct {
    const char* name;
    messages::Kind art;
    // For "a/b" and " W2" the expected text comes from Wohnungsname_Fehler(), so this table checks
    // that the dialog passes that text on, not its wording.
    QString text;
  } faelle[] = {
      {"W1", messages::Kind::Information, kVorhanden},
      {"w1", messages::Kind::Information, kVorhanden},
      {"LLLLLLLLLLLLLLL", messages::Kind::Information, kVorhanden},
      {"lllllllllllllll", messages::Kind::Information, kVorhanden},
      {"", messages::Kind::Information, kLeer},
      {"a/b", messages::Kind::Hint, Wohnungsname_Fehler(QStringLiteral("a/b"))},
      {" W2", messages::Kind::Hint, Wohnungsname_Fehler(QStringLiteral(" W2"))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // Set again in each round, so that a refusal that wrongly turned the page cannot influence the
    // next case.
    dialog_->PageControl1->setCurrentIndex(0);
    anlegen(s8(f.name));
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].kind, f.art);
    EXPECT_EQ(answerer_.shown[0].text, f.text);
    EXPECT_EQ(flatFile(QStringLiteral("W1")), vorhanden);
    // The list comes back with the L name first although W1 was stored first, so the expectation
    // does not follow the order of storing.
    EXPECT_EQ(Wohnungen_lesen(), (QStringList{QString(15, QLatin1Char('L')), QStringLiteral("W1")}));
    EXPECT_EQ(AktiveWohnung, QStringLiteral("W1"));
    // The dialog stays on the new-flat page with the name as typed.
    EXPECT_EQ(dialog_->PageControl1->currentIndex(), 0);
    EXPECT_EQ(dialog_->Edit1->text(), s8(f.name));
  }
}

// Creates two flats one after the other in the same dialog. The number and address of the first
// stay in the inputs for the second, while resident, amounts, dates and counts start empty.
TEST_F(FlatDialogTest, SecondFlatKeepsNumberAndAddressAndSavesThem) {
  stamminh_lesen();
  // The address is set in the global record in memory, from which the dialog takes it on opening.
  // The postcode differs from the 79100 typed below, so the check can tell which of the two won.
  Objektstamm.setText(ObjektStammSatz::Objekt_Strasse, QStringLiteral("Sonnenweg 12"));
  Objektstamm.setText(ObjektStammSatz::Objekt_PLZ, QStringLiteral("79098"));
  Objektstamm.setText(ObjektStammSatz::Objekt_Ort, QStringLiteral("Freiburg"));
  Tmieter& d = *dialog_;
  // Only the empty address fields take the house's address.
  d.Edit6->setText(QStringLiteral("79100"));
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.Edit5->text(), QStringLiteral("Sonnenweg 12"));
    EXPECT_EQ(d.Edit6->text(), QStringLiteral("79100"));
    EXPECT_EQ(d.Edit7->text(), QStringLiteral("Freiburg"));
    // Creating the flat turns to its master data, so the inputs that follow belong to W1 and
    // Button1 saves them there and closes the dialog.
    anlegen(QStringLiteral("W1"));
    d.Edit2->setText(QStringLiteral("7"));
    d.Edit3->setText(QStringLiteral("Anna"));
    d.Edit4->setText(QStringLiteral("Schmidt"));
    d.Edit8->setText(QStringLiteral("0761 1"));
    d.Edit11->setText(QStringLiteral("anna@beispiel.de"));
    d.Edit14->setText(QStringLiteral("EG"));
    d.CurrencyEdit3->setText(QStringLiteral("700,00"));
    d.CurrencyEdit1->setText(QStringLiteral("3"));
    d.RxSpinEdit5->setValue(4);
    d.DateEdit1->Setzen(QStringLiteral("01.03.2024"));
    d.Button1->click();
  });
  d.Neu_oeffnen();
  // Makes sure the first flat really was saved with its data; otherwise the empty inputs found for
  // W2 would prove nothing.
  ASSERT_EQ(readText(flatFile(QStringLiteral("W1")).constData(), WohnungsSatz::Vorname), QStringLiteral("Anna"));

  Im_Dialog(d, [&] {
    anlegen(QStringLiteral("W2"));
    // displayText() is what the user sees, so an empty date is expected as its two points with
    // blanks around them.
    const struct {
      QLineEdit* feld;
      const char* text;
    } gezeigt[] = {{d.Edit2, "7"},
                   {d.Edit5, "Sonnenweg 12"},
                   {d.Edit6, "79100"},
                   {d.Edit7, "Freiburg"},
                   {d.Edit3, ""},
                   {d.Edit4, ""},
                   {d.Edit8, ""},
                   {d.Edit11, ""},
                   {d.Edit14, ""},
                   {d.CurrencyEdit3, "0,00"},
                   {d.CurrencyEdit4, "0,00"},
                   {d.CurrencyEdit5, "0,00"},
                   {d.CurrencyEdit1, "0"},
                   {d.CurrencyEdit2, "0"},
                   {d.DateEdit1, "  .  .    "}};
    for (const auto& g : gezeigt) EXPECT_EQ(g.feld->displayText(), s8(g.text)) << g.feld->objectName().toStdString();
    // The spin edits are no QLineEdit and cannot stand in the table. The second one held 4 for W1,
    // so 0 shows that it was reset.
    EXPECT_EQ(d.RxSpinEdit1->text(), QStringLiteral("0"));
    EXPECT_EQ(d.RxSpinEdit5->text(), QStringLiteral("0"));
    d.Button1->click();
  });
  d.Neu_oeffnen();

  // Reads the file back into a record of its own, so the checks see what was written and not what
  // the inputs show.
  WohnungsSatz w2;
  w2.assign(flatFile(QStringLiteral("W2")));
  EXPECT_EQ(w2.text(WohnungsSatz::Wohnungsname), QStringLiteral("W2"));
  EXPECT_EQ(w2.text(WohnungsSatz::Nr), QStringLiteral("7"));
  EXPECT_EQ(w2.text(WohnungsSatz::Strasse), QStringLiteral("Sonnenweg 12"));
  EXPECT_EQ(w2.text(WohnungsSatz::PLZ), QStringLiteral("79100"));
  EXPECT_EQ(w2.text(WohnungsSatz::Ort), QStringLiteral("Freiburg"));
  EXPECT_EQ(w2.text(WohnungsSatz::Vorname), QString());
  EXPECT_EQ(w2.number(WohnungsSatz::Miete), 0.0);
  EXPECT_EQ(w2.int32(WohnungsSatz::Schluessel), 0);
  EXPECT_EQ(w2.text(WohnungsSatz::Vermietet_am), QStringLiteral("  .  .    "));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("W2"));
}

// The limit holds for typing, pasting and inserting alike. Text that would exceed it leaves the
// input unchanged, with a message when typed or pasted.
TEST_F(FlatDialogTest, NameInputTakesFifteenCharactersHoweverTheyCome) {
  Tmieter& d = *dialog_;
  d.show();
  d.PageControl1->setCurrentIndex(0);
  d.Edit1->setFocus();
  // Exactly 15 characters: 12 for the word, one blank and two letters. The limit itself must pass
  // without a message.
  QTest::keyClicks(d.Edit1, QStringLiteral("Dachgeschoss li"));
  ASSERT_EQ(d.Edit1->text().size(), 15);
  EXPECT_TRUE(answerer_.shown.isEmpty());

  // The sixteenth character is dropped and reported once.
  QTest::keyClick(d.Edit1, Qt::Key_X);
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("Dachgeschoss li"));
  ASSERT_EQ(texte(), QStringList{kGrenze});
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);

  // Backspace always passes; a typed character replacing a selection fits.
  QTest::keyClick(d.Edit1, Qt::Key_Backspace);
  EXPECT_EQ(d.Edit1->text().size(), 14);
  d.Edit1->selectAll();
  QTest::keyClick(d.Edit1, Qt::Key_X);
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("x"));

  // Pasted or inserted text over the limit is refused whole.
  answerer_.shown.clear();
  // 22 characters, which would make 23 with the "x" already there. None of them may arrive, not
  // even the 14 that would still fit.
  QGuiApplication::clipboard()->setText(QStringLiteral("Hinterhaus oben rechts"));
  QTest::keySequence(d.Edit1, QKeySequence::Paste);
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("x"));
  EXPECT_EQ(texte(), QStringList{kGrenze});
  d.Edit1->insert(QStringLiteral("Hinterhaus oben rechts"));
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("x"));
  // Four characters behind the "x" make five, so this paste passes. A blank at its start is no
  // obstacle here because it ends up inside the name.
  QGuiApplication::clipboard()->setText(QStringLiteral(" Hof"));
  QTest::keySequence(d.Edit1, QKeySequence::Paste);
  EXPECT_EQ(d.Edit1->text(), QStringLiteral("x Hof"));
  d.hide();
}

// ---------------------------------------------------------------- master data

TEST_F(FlatDialogTest, MasterDataAreShownInGermanAndSavedByteForByte) {
  // The record comes from a stored sample file, not from flat(), so the byte layout is checked
  // against data this test did not write itself.
  writeFile(QStringLiteral("H_EG links.Bew"), fixture(QStringLiteral("flat.Bew")));
  AktiveWohnung = QStringLiteral("EG links");
  Tmieter& d = *dialog_;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabShee2);
    EXPECT_EQ(d.PageControl1->tabText(1), QStringLiteral("Stammdaten Wohnung"));
    // Amounts of money show two decimals and a point between thousands, as in 1.950,00. The plain
    // numbers show just the decimals they have, as in 3,5.
    const struct {
      QLineEdit* feld;
      const char* text;
    } gezeigt[] = {{d.Edit12, "EG links"},
                   {d.Edit13, "EG links"},
                   {d.Edit2, "W-07"},
                   {d.Edit3, "Jürgen"},
                   {d.Edit4, "Müller"},
                   {d.Edit5, "Schloßallee 123, Hinterhaus 4"},
                   {d.Edit11, "jmueller.eg-links@beispiel-hausverwaltung-linde.de"},
                   {d.Edit14, "Erdgeschoss, Eingang über Hof"},
                   {d.CurrencyEdit3, "650,00"},
                   {d.CurrencyEdit4, "180,50"},
                   {d.CurrencyEdit5, "1.950,00"},
                   {d.CurrencyEdit1, "3,5"},
                   {d.CurrencyEdit2, "78,25"},
                   {d.DateEdit1, "01.04.2019"},
                   {d.DateEdit2, "  .  .    "}};
    for (const auto& g : gezeigt) EXPECT_EQ(g.feld->displayText(), s8(g.text)) << g.feld->objectName().toStdString();
    EXPECT_EQ(d.RxSpinEdit1->text(), QStringLiteral("2"));
    EXPECT_EQ(d.RxSpinEdit5->value(), 3);

    // Edit9 and CurrencyEdit5 are emptied on purpose, and Edit8, Edit10, Edit12 and Edit13 are
    // left alone, so the expected file also fixes what becomes of emptied and untouched inputs.
    const struct {
      QLineEdit* feld;
      const char* text;
    } eingaben[] = {{d.Edit2, "W-08"},
                    {d.Edit4, "Meier"},
                    {d.Edit3, "Eva"},
                    {d.Edit5, "Hof 2"},
                    {d.Edit6, "79098"},
                    {d.Edit7, "Freiburg"},
                    {d.Edit9, ""},
                    {d.Edit11, "eva.meier@beispiel.de"},
                    {d.Edit14, "1. OG"},
                    {d.CurrencyEdit3, "1.250,00"},
                    {d.CurrencyEdit4, "99,5"},
                    {d.CurrencyEdit5, ""},
                    {d.CurrencyEdit1, "4"},
                    {d.CurrencyEdit2, "80,75"}};
    for (const auto& e : eingaben) e.feld->setText(s8(e.text));
    d.DateEdit1->Setzen(QStringLiteral("15.05.2024"));
    d.DateEdit2->Setzen(QStringLiteral("31.12.2025"));
    d.RxSpinEdit1->setValue(3);
    d.RxSpinEdit5->setValue(5);
    // Typed into the new-flat page: never the stored flat's name.
    d.Edit1->setText(QStringLiteral("Neu"));
    d.Button1->click();
  });
  // Blocks until the script above has clicked Button1; the checks below then look at the finished
  // save.
  d.Stammdaten_oeffnen();

  EXPECT_EQ(d.result(), QDialog::Accepted);
  const QByteArray gespeichert = readFile(QStringLiteral("H_EG links.Bew"));
  const QByteArray erwartet = fixture(QStringLiteral("flat_saved.Bew"));
  ASSERT_EQ(gespeichert.size(), erwartet.size());
  // Compared byte by byte so that a failure names its offset. The sizes were asserted before,
  // which keeps the index within both arrays; the cast keeps bytes above 127 from turning
  // negative.
  for (int i = 0; i < erwartet.size(); ++i) EXPECT_EQ(quint8(gespeichert[i]), quint8(erwartet[i])) << "byte " << i;
  // After saving, the global buffer must equal the file, as code that reads the buffer does not
  // look at the disk.
  EXPECT_EQ(Wohnungspuffer.bytes(), erwartet);
  EXPECT_EQ(titel_, 1);
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// Checks which number texts are taken. A comma starts the decimals and a point only groups
// thousands: "1.250,00" and "1250,00" both store 1250, while "12.5" is refused. An empty input
// keeps the stored 650.
TEST_F(FlatDialogTest, NumbersAreReadAsGermanNumbersOrRefused) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  AktiveWohnung = QStringLiteral("W1");
  const struct {
    const char* fall;
    // A function that picks the input from the dialog. The lambdas capture nothing, so they
    // convert to this plain pointer type.
    QLineEdit* (*feld)(Tmieter&);
    const char* text;
    bool angenommen;
    double miete;  // stored rent when taken
    // Caption the refusal has to name between > and <; left empty for texts that are taken.
    const char* name;
  } faelle[] = {
      {"grouped", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "1.250,00", true, 1250.0, ""},
      {"plain", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "1250,00", true, 1250.0, ""},
      {"negative", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "-3", true, -3.0, ""},
      {"empty keeps", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "", true, 650.0, ""},
      {"letters", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "sechshundert", false, 0, "Miete"},
      {"English point", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit3; }, "12.5", false, 0, "Miete"},
      {"two commas", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit4; }, "1,2,3", false, 0, "Nebenkosten"},
      {"area", [](Tmieter& d) -> QLineEdit* { return d.CurrencyEdit2; }, "78 m2", false, 0, "Wohnfläche"},
  };
  // Serves as the expectation for every refused case, since each round stores the same record
  // again.
  const QByteArray vorher = flatFile(QStringLiteral("W1"));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Accepted cases change the file, so each round writes the initial record and opens the dialog
    // anew to load it.
    store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
    answerer_.shown.clear();
    offen_zeigen();
    QLineEdit* feld = f.feld(*dialog_);
    // The inputs in the table lie on page 1. Starting from page 2 shows that a refusal turns back
    // to the page with the wrong input.
    dialog_->PageControl1->setCurrentIndex(2);
    feld->setText(s8(f.text));
    dialog_->Button1Click();
    if (f.angenommen) {
      EXPECT_TRUE(answerer_.shown.isEmpty());
      EXPECT_FALSE(dialog_->isVisible());
      EXPECT_EQ(readDouble(flatFile(QStringLiteral("W1")).constData(), WohnungsSatz::Miete), f.miete);
    } else {
      ASSERT_EQ(answerer_.shown.size(), 1);
      EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
      EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral(">") + s8(f.name) + QStringLiteral("<")))
          << answerer_.shown[0].text.toStdString();
      EXPECT_EQ(flatFile(QStringLiteral("W1")), vorher);
      // The dialog stays open on the field's page, the field focused.
      EXPECT_TRUE(dialog_->isVisible());
      EXPECT_EQ(dialog_->PageControl1->currentWidget(), dialog_->TabShee2);
      // Asks the dialog for its focus child instead of using hasFocus(), which would also need the
      // window to be active.
      EXPECT_EQ(dialog_->focusWidget(), feld);
      EXPECT_EQ(feld->text(), s8(f.text));
    }
    dialog_->hide();
  }
}

TEST_F(FlatDialogTest, SpinEditsTakeGermanNumbersOrRefuseHalfTypedOnes) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  AktiveWohnung = QStringLiteral("W1");
  const QByteArray vorher = flatFile(QStringLiteral("W1"));

  offen_zeigen();
  // The spin edit keeps its text in a child line edit. Writing there leaves text as if typed,
  // which setValue() with its finished number cannot do.
  QLineEdit* personen = dialog_->RxSpinEdit1->findChild<QLineEdit*>();
  ASSERT_TRUE(personen);
  personen->setText(QStringLiteral("2,5"));
  dialog_->Button1Click();
  // The number of persons is stored as a double, so the half survives; the number of keys is a
  // whole number in the record.
  EXPECT_EQ(readDouble(flatFile(QStringLiteral("W1")).constData(), WohnungsSatz::Personen), 2.5);

  const struct {
    const char* fall;
    // Chooses the input: true for the keys in RxSpinEdit5, false for the persons in RxSpinEdit1.
    bool schluessel;
    const char* text;
    const char* name;
  } faelle[] = {{"persons, only a minus", false, "-", "Anz. Personen"},
                {"keys, only a minus", true, "-", "Anz. Schlüssel"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Replaces the file saved with 2,5 persons above, so that it equals vorher again.
    store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
    answerer_.shown.clear();
    offen_zeigen();
    QLineEdit* eingabe =
        f.schluessel ? dialog_->RxSpinEdit5->findChild<QLineEdit*>() : dialog_->RxSpinEdit1->findChild<QLineEdit*>();
    eingabe->setText(s8(f.text));
    dialog_->Button1Click();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral(">") + s8(f.name) + QStringLiteral("<")));
    EXPECT_EQ(flatFile(QStringLiteral("W1")), vorher);
    EXPECT_TRUE(dialog_->isVisible());
    dialog_->hide();
  }
}

// The dialog may still hold the inputs of one flat while another has become active. Saving then
// must do nothing, or the data of W1 would end up in the file of W2.
TEST_F(FlatDialogTest, InputsOfAnotherFlatAreNeverSavedForTheActiveOne) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  store(QStringLiteral("W2"), flat(QStringLiteral("W2"), QStringLiteral("Schulz")));
  const QByteArray w2 = flatFile(QStringLiteral("W2"));
  AktiveWohnung = QStringLiteral("W1");
  // Fills the inputs from W1; hiding the dialog keeps them.
  offen_zeigen();
  dialog_->hide();
  // Another flat becomes active; the new-flat command leaves W1's inputs.
  AktiveWohnung = QStringLiteral("W2");
  Im_Dialog(*dialog_, [&] {
    // Turning to the page must not reload the inputs either: they still show Meier and not Schulz,
    // the resident of the active flat.
    dialog_->PageControl1->setCurrentWidget(dialog_->TabSheet2);
    EXPECT_EQ(dialog_->Edit4->text(), QStringLiteral("Meier"));
    EXPECT_FALSE(dialog_->Button1->isEnabled());
    // Called directly because click() does nothing on a disabled button. The handler has to refuse
    // by itself, which shows in the dialog staying open.
    dialog_->Button1Click();
    EXPECT_TRUE(dialog_->isVisible());
    dialog_->Button2->click();
  });
  dialog_->Neu_oeffnen();
  EXPECT_EQ(flatFile(QStringLiteral("W2")), w2);
}

// Each button clears its own date: after the first click the second date must still be there.
TEST_F(FlatDialogTest, ClearButtonsEmptyTheDates) {
  Tmieter& d = *dialog_;
  d.DateEdit1->Setzen(QStringLiteral("01.04.2019"));
  d.DateEdit2->Setzen(QStringLiteral("31.03.2024"));
  d.SpeedButton5->click();
  EXPECT_EQ(d.DateEdit1->Text(), TDateEdit::leer());
  EXPECT_EQ(d.DateEdit2->Text(), QStringLiteral("31.03.2024"));
  d.SpeedButton7->click();
  EXPECT_EQ(d.DateEdit2->Text(), TDateEdit::leer());
}

TEST_F(FlatDialogTest, HelpFollowsThePageShownLast) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  AktiveWohnung = QStringLiteral("W1");
  offen_zeigen();
  // Page 0 comes up again between the other two, so the context has to change in both directions.
  // Pages 1 and 2 share one.
  const struct {
    int seite;
    int kontext;
  } schritte[] = {{0, 500}, {1, 2300}, {0, 500}, {2, 2300}};
  for (const auto& s : schritte) {
    dialog_->PageControl1->setCurrentIndex(s.seite);
    dialog_->Button3->click();
    EXPECT_EQ(hilfe_, s.kontext) << s.seite;
  }
  dialog_->hide();
}

// The captions are built around the unit term, with the article and ending it needs: "die Wohnung"
// but "das Konto", "anderer Kostenstelle" but "anderem Konto". With "Einheit" the copy button
// still says "Wohnung", while the other captions follow the term.
TEST_F(FlatDialogTest, CaptionsFollowTheUnitTerm) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  AktiveWohnung = QStringLiteral("W1");
  Optionen.setText(Optionssatz::Waehrungstext, QStringLiteral("EUR"));
  const struct {
    const char* begriff;
    const char* label7;
    const char* button5;  // the copy button, as designed for another term
  } faelle[] = {
      {"Wohnung", "für die Wohnung ein. Die Wohnung wird dem aktuellen Objekt zugeordnet.",
       "Stammdaten von anderer Wohnung übernehmen"},
      {"Kostenstelle", "für die Kostenstelle ein. Die Kostenstelle wird dem aktuellen Objekt zugeordnet.",
       "Stammdaten von anderer Kostenstelle übernehmen"},
      {"Konto", "für das Konto ein. Das Konto wird dem aktuellen Objekt zugeordnet.",
       "Stammdaten von anderem Konto übernehmen"},
      {"Einheit", "für die Einheit ein. Die Einheit wird dem aktuellen Objekt zugeordnet.",
       "Stammdaten von anderer Wohnung übernehmen"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.begriff);
    // A new dialog for each term, so that no caption is left over from the previous round.
    dialog_ = std::make_unique<Tmieter>();
    const QString t = s8(f.begriff);
    // The term changes after the dialog was built and before it opens, so the captions have to be
    // made on opening and not in the constructor.
    Beschriftungen.setSlot(1, t);
    offen_zeigen();
    Tmieter& d = *dialog_;
    EXPECT_EQ(d.Label3->text(), QStringLiteral("H"));
    EXPECT_EQ(d.Label4->text(), t + QStringLiteral(" erfassen"));
    EXPECT_EQ(d.PageControl1->tabText(0), t + QStringLiteral(" erfassen"));
    EXPECT_EQ(d.PageControl1->tabText(1), QStringLiteral("Stammdaten ") + t);
    EXPECT_EQ(d.PageControl1->tabText(2), QStringLiteral("Stammdaten Bewohner"));
    EXPECT_EQ(d.Button4->text(), t + QStringLiteral(" speichern"));
    EXPECT_EQ(d.Label7->text(), s8(f.label7));
    EXPECT_EQ(d.Button5->text(), s8(f.button5));
    EXPECT_EQ(d.Label21->text(), s8(" m²"));
    for (QLabel* l : {d.Label25, d.Label26, d.Label27}) EXPECT_EQ(l->text(), QStringLiteral("EUR"));
    d.hide();
  }
}

// One arrow stroke can move the focus twice, once on the press and once on the release. From
// CurrencyEdit4, Down moves to the deposit on the press; the release arrives there and moves on to
// CurrencyEdit1.
TEST_F(FlatDialogTest, ArrowKeysStepAndTheReleaseTableStepsAgain) {
  Tmieter& d = *dialog_;
  d.show();
  d.activateWindow();
  // Keyboard focus exists only in an active window; without waiting, hasFocus() and
  // QApplication::focusWidget() below would fail.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  // A value other than the default, so that the check at the end notices an arrow key that steps
  // the number.
  d.RxSpinEdit1->setValue(2);
  const struct {
    QWidget* seite;
    QWidget* von;
    Qt::Key taste;
    QWidget* nach;
  } faelle[] = {
      // Pressed: the next or previous control; released there: its row of the table.
      {d.TabShee2, d.CurrencyEdit3, Qt::Key_Down, d.CurrencyEdit4},  // service: no row
      {d.TabShee2, d.CurrencyEdit4, Qt::Key_Down, d.CurrencyEdit1},  // deposit: next once more
      {d.TabShee2, d.CurrencyEdit4, Qt::Key_Up, d.CurrencyEdit3},    // rent: nothing upwards
      {d.TabShee2, d.CurrencyEdit1, Qt::Key_Up, d.CurrencyEdit4},    // deposit: previous once more
      {d.TabShee2, d.CurrencyEdit2, Qt::Key_Down, d.RxSpinEdit5},    // keys: no row
      {d.TabShee2, d.RxSpinEdit5, Qt::Key_Up, d.CurrencyEdit1},      // area: previous once more
      {d.TabShee2, d.DateEdit1, Qt::Key_Down, d.DateEdit2},
      {d.TabSheet2, d.Edit2, Qt::Key_Down, d.Edit4},       // first name: next once more
      {d.TabSheet2, d.Edit10, Qt::Key_Down, d.Edit11},     // e-mail: nothing downwards
      {d.TabSheet2, d.Edit10, Qt::Key_Up, d.Edit8},        // fax: previous once more
      {d.TabSheet2, d.RxSpinEdit1, Qt::Key_Up, d.Edit10},  // e-mail: previous once more
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.von->objectName().toStdString() << " key " << f.taste);
    // The page comes first, because an input on a hidden page cannot take the focus.
    d.PageControl1->setCurrentWidget(f.seite);
    f.von->setFocus();
    ASSERT_TRUE(f.von->hasFocus());
    // Press and release are sent apart, since keyClick() would send both to the same widget and
    // miss the second step.
    QTest::keyPress(f.von, f.taste);
    // The key comes up where the focus is then.
    QTest::keyRelease(QApplication::focusWidget(), f.taste);
    EXPECT_EQ(QApplication::focusWidget(), f.nach) << QApplication::focusWidget()->objectName().toStdString();
  }
  // The arrows move the focus only, never a spin edit's value.
  EXPECT_EQ(d.RxSpinEdit1->value(), 2.0);
  d.hide();
}

// ---------------------------------------------------------------- taking data over

TEST_F(FlatDialogTest, ResidentsOfAnotherFlatAppearInTheOpenDialog) {
  store(QStringLiteral("W1"), flat(QStringLiteral("W1"), QStringLiteral("Meier")));
  // First and last name both differ from those of W1, so the checks can tell whose data arrived.
  WohnungsSatz zweite = flat(QStringLiteral("W2"), QStringLiteral("Schulz"));
  zweite.setText(WohnungsSatz::Vorname, QStringLiteral("Hans"));
  store(QStringLiteral("W2"), zweite);
  const QByteArray w2 = flatFile(QStringLiteral("W2"));
  AktiveWohnung = QStringLiteral("W1");
  Tmieter& d = *dialog_;
  // Noted while the chooser is open, because it may be gone when the checks after the dialog run.
  QString titel, label4;
  Im_Dialog(d, [&] {
    d.PageControl1->setCurrentWidget(d.TabSheet2);
    // Typed but not saved; the residents taken over must replace it.
    d.Edit4->setText(QStringLiteral("getippt"));
    // Set up before Button5 is clicked, since that click opens the chooser and blocks until it
    // closes. The cast below relies on the class name given here.
    Im_neuen_Dialog("TWWechseln", [&](QDialog& w) {
      auto& wahl = static_cast<TWWechseln&>(w);
      titel = wahl.windowTitle();
      label4 = wahl.Label4->text();
      EXPECT_EQ(Wechselart, 3);
      // The choice can be confirmed only after a row is selected, hence the order of the next two
      // steps.
      EXPECT_FALSE(wahl.Button1->isEnabled());
      wahl.ListBox1->setCurrentRow(1);  // "W2"
      wahl.Button1->click();
    });
    d.Button5->click();
    // Still open, refilled from the file the chooser wrote.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Edit4->text(), QStringLiteral("Schulz"));
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("Hans"));
    // The flat keeps its own name; only the data of its residents come from W2.
    EXPECT_EQ(d.Edit12->text(), QStringLiteral("W1"));
    // An input changed after the takeover must be saved along with the data taken over. The new
    // number differs from the one flat() puts into both records.
    d.Edit8->setText(QStringLiteral("0761 999"));
    d.Button1->click();
  });
  d.Stammdaten_oeffnen();

  EXPECT_EQ(titel, s8("Wählen Sie eine Wohnung aus."));
  EXPECT_EQ(label4, QStringLiteral("eine Wohnung aus."));
  WohnungsSatz w1;
  w1.assign(flatFile(QStringLiteral("W1")));
  EXPECT_EQ(w1.text(WohnungsSatz::Wohnungsname), QStringLiteral("W1"));
  EXPECT_EQ(w1.text(WohnungsSatz::Name), QStringLiteral("Schulz"));
  EXPECT_EQ(w1.text(WohnungsSatz::Vorname), QStringLiteral("Hans"));
  EXPECT_EQ(w1.text(WohnungsSatz::Telefon), QStringLiteral("0761 999"));
  EXPECT_EQ(flatFile(QStringLiteral("W2")), w2);
}

// Choosing the active flat itself as the source must not rewrite its file in a shorter or tidied
// form.
TEST_F(FlatDialogTest, TakingOverFromItselfLeavesTheFileAsItWas) {
  // Bytes behind the record and behind each text must survive too.
  QByteArray bytes = fixture(QStringLiteral("flat.Bew"));
  // Makes the file four bytes longer than the sample; writing back just the record would lose
  // them.
  bytes += "rest";
  writeFile(QStringLiteral("H_EG links.Bew"), bytes);
  store(QStringLiteral("W2"), flat(QStringLiteral("W2"), QStringLiteral("Schulz")));
  AktiveWohnung = QStringLiteral("EG links");
  Tmieter& d = *dialog_;
  Im_Dialog(d, [&] {
    Im_neuen_Dialog("TWWechseln", [&](QDialog& w) {
      auto& wahl = static_cast<TWWechseln&>(w);
      // Row 0 has to be the active flat itself; with another row the test would check an ordinary
      // takeover.
      ASSERT_EQ(wahl.ListBox1->item(0)->text(), QStringLiteral("EG links"));
      wahl.ListBox1->setCurrentRow(0);
      wahl.Button1->click();
    });
    d.Button5->click();
    EXPECT_EQ(d.Edit4->text(), s8("Müller"));
    // Leaves without saving, so the comparison below shows the effect of the takeover alone.
    d.Button2->click();
  });
  d.Stammdaten_oeffnen();
  EXPECT_EQ(readFile(QStringLiteral("H_EG links.Bew")), bytes);
}

}  // namespace
