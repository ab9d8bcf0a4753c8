/*
 * Tests the print settings dialog, which edits one entry of the printer file at a time. A report
 * button first stores the fields shown and then loads its own entry, so every switch is also a
 * save, and a failed save has to keep the old entry on screen. The tests change fields as a user
 * would, then compare the global Druckersatz and the file Drucker.drk with copies taken before.
 * Where the dialog must really be open, Im_Dialog is given the steps first and Oeffnen runs
 * afterwards; those steps have to close the dialog.
 */
#include "printing/widgets/druckeinstellung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/termine.h"
#include "tests/support/bericht_test.h"
#include "tests/support/file_faults.h"

namespace {

const QString kDatei = QStringLiteral("Drucker.drk");
const QString kZweiZeichen = QStringLiteral("Es sind nur 2 Zeichen zugelassen.");
// Compared character by character with the message shown, so the blanks and line breaks are part
// of the expectation.
const QString kGrundeinstellung = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderten\n"
    "Druckereinstellungen gelöscht und die in der Grundeinstellung \n"
    "                     vordefinierten Werte eingestellt.           \n"
    "          Möchten Sie die Grundeinstellung vornehmen.??      \n");

// The entries lie one after the other from the start of the file, each Size bytes long: entry 3
// begins at 3 * Size. Comparing raw bytes also catches changes that reading single fields would
// miss.
QByteArray eintragsbytes(const QByteArray& datei, int k) {
  return datei.mid(Druckeintrag::Size * k, Druckeintrag::Size);
}

class PrintSettingsDialogTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    Datenhaltung_Zuruecksetzen();
    // Must be set before the dialog is created, because its constructor already writes Drucker.drk
    // into this folder.
    Datenordner = dir_.path() + QLatin1Char('/');
    // The callbacks only count or note their calls, so tests can see what the dialog asks of the
    // main window.
    Hauptfenster_Dienste_setzen({.Titel_setzen = [this] { ++titel_; },
                                 .Datenbild_zeigen = [this] { ++datenbild_; },
                                 .Hilfe = [this](int k) { hilfe_ = k; }});
    dialog_ = std::make_unique<TForm15>();
  }
  void TearDown() override {
    // The dialog goes first, while the services it may call still exist. The services are cleared
    // next, as their lambdas capture this fixture.
    dialog_.reset();
    Hauptfenster_Dienste_setzen({});
    Spaltenlayout_oeffnen = nullptr;
    BerichtTest::TearDown();
  }

  // What a user types into a number field after clearing it.
  static void eingeben(QSpinBox* feld, const QString& text) {
    // Clearing is a step of its own because a full two-digit field refuses a digit even when its
    // whole content is selected. With an empty text the field simply stays empty.
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
  }
  QStringList meldungen() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // Order of the values: font size, line width, rows per page, line spacing, left margin. The
  // expected lists in the tests follow it.
  std::vector<int> felder() const {
    const TForm15& d = *dialog_;
    return {d.RxSpinEdit1->value(), d.RxSpinEdit2->value(), d.RxSpinEdit3->value(), d.RxSpinEdit4->value(),
            d.RxSpinEdit5->value()};
  }

  std::unique_ptr<TForm15> dialog_;
  int titel_ = 0;
  int datenbild_ = 0;
  // No help context asked for yet.
  int hilfe_ = -1;
};

TEST_F(PrintSettingsDialogTest, CreatingTheDialogWritesTheDefaultsIntoAFreshFolder) {
  // No click has happened up to here; SetUp's construction of the dialog alone must have produced
  // the file.
  const QByteArray datei = readFile(kDatei);
  ASSERT_EQ(datei.size(), Druckersatzdaten::Size);
  Druckersatzdaten gelesen;
  gelesen.assign(datei);
  EXPECT_EQ(gelesen.Eintrag(Druck_Termine), (Druckeintrag{8, 1, 0, 53, 0, QStringLiteral("Microsoft Sans Serif")}));
  EXPECT_GT(dialog_->ComboBox1->count(), 0);
  EXPECT_GE(dialog_->width(), 510);
  EXPECT_GE(dialog_->height(), 233);
}

TEST_F(PrintSettingsDialogTest, EachFieldEditedIsStoredIntoTheEntryShownAndNowhereElse) {
  const struct {
    const char* fall;
    QSpinBox* TForm15::*feld;  // null: the font
    const char* text;
    // Gives the position of the field within entry k, so the stored value is read from the record
    // independently of the dialog. It is null for the font, which is text and not a number.
    Int32Field (*eintragsfeld)(int);
    qint32 wert;
  } faelle[] = {
      {"font size", &TForm15::RxSpinEdit1, "12", &Druckersatzdaten::Zeichengroesse, 12},
      {"line width", &TForm15::RxSpinEdit2, "3", &Druckersatzdaten::Linienstaerke, 3},
      {"rows per page", &TForm15::RxSpinEdit3, "120", &Druckersatzdaten::Anzahl_Zeilen, 120},
      {"line spacing", &TForm15::RxSpinEdit4, "15", &Druckersatzdaten::Zeilenabstand, 15},
      {"left margin", &TForm15::RxSpinEdit5, "25", &Druckersatzdaten::Linker_Rand, 25},
      {"negative spacing", &TForm15::RxSpinEdit4, "-2", &Druckersatzdaten::Zeilenabstand, -2},
      {"font", nullptr, "DejaVu Serif", nullptr, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    ASSERT_TRUE(Drucker_anlegen());
    // Baseline for the other entries, taken just before the dialog is used.
    const QByteArray vorher = readFile(kDatei);
    dialog_->Button15Click();  // "Termine drucken"
    if (f.feld) {
      eingeben(dialog_.get()->*f.feld, QString::fromLatin1(f.text));
    } else {
      dialog_->ComboBox1->setEditText(QString::fromLatin1(f.text));
    }
    dialog_->Button1Click();  // "Speichern >>"

    const QByteArray nachher = readFile(kDatei);
    Druckersatzdaten gelesen;
    gelesen.assign(nachher);
    if (f.eintragsfeld) {
      EXPECT_EQ(gelesen.int32(f.eintragsfeld(Druck_Termine)), f.wert);
    } else {
      EXPECT_EQ(gelesen.text(Druckersatzdaten::Schriftart(Druck_Termine)), QString::fromLatin1(f.text));
    }
    // An offset error when storing would land in a neighbouring entry, so all entries except the
    // edited one are compared.
    for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
      if (k != Druck_Termine) {
        EXPECT_EQ(eintragsbytes(nachher, k), eintragsbytes(vorher, k)) << "entry " << k;
      }
    }
    // Everything from the reserved area to the end of the file has to survive a save as well.
    EXPECT_EQ(nachher.mid(Druckersatzdaten::Reserviert), vorher.mid(Druckersatzdaten::Reserviert));
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
}

TEST_F(PrintSettingsDialogTest, TheAppointmentListPrintsWithTheFontSizeRowsAndMarginChosen) {
  QByteArray termine;
  for (int i = 1; i <= 45; ++i) {
    TerminSatz t;
    t.setText(TerminSatz::Name, QStringLiteral("Mieterin %1").arg(i));
    // Keeps the day between 01 and 28, padded to two digits: i = 28 gives 01.03.2026 and i = 45
    // gives 18.03.2026.
    t.setText(TerminSatz::Datum, QStringLiteral("%1.03.2026").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    t.setText(TerminSatz::Uhrzeit, QStringLiteral("10:00"));
    termine += t.bytes();
  }
  writeFile(QStringLiteral("Termin.trm"), termine);
  TForm14 vorher;
  vorher.Termine_Drucken();
  // 45 rows are fewer than the default 53, so all fit on one page; this is the state the new
  // settings are compared with.
  ASSERT_EQ(vorher.NicePreview1->PageCount(), 1);
  const QList<Wort> wa = Woerter(pdf(vorher, QStringLiteral("vorher.pdf")));

  dialog_->Button15Click();
  eingeben(dialog_->RxSpinEdit1, QStringLiteral("12"));
  eingeben(dialog_->RxSpinEdit3, QStringLiteral("20"));
  eingeben(dialog_->RxSpinEdit5, QStringLiteral("15"));
  dialog_->Button1Click();
  ASSERT_TRUE(answerer_.shown.isEmpty());

  TForm14 nachher;
  nachher.Termine_Drucken();
  const QString datei = pdf(nachher, QStringLiteral("nachher.pdf"));
  // 45 rows at 20 a page.
  EXPECT_EQ(nachher.NicePreview1->PageCount(), 3);
  // Pages of 20, 20 and 5 rows, counted in the PDF and not only in the preview.
  ASSERT_EQ(Seitentexte(datei).size(), 3);
  EXPECT_EQ(Seitentexte(datei).value(0).count(QStringLiteral("Mieterin")), 20);
  const QList<Wort> wb = Woerter(datei);
  // A row's text is 12 points instead of 8.
  const Wort a = Erstes_Wort(wa, "Mieterin"), b = Erstes_Wort(wb, "Mieterin");
  EXPECT_NEAR((b.y1 - b.y0) / (a.y1 - a.y0), 12.0 / 8.0, 0.15);
  // The margin moves the row cells by twice its value.
  const double k = massstab(wa, "Erstellt");
  // 15 applied twice is 30 page units, brought to PDF coordinates by k. The scale comes from the
  // first PDF and serves for both.
  EXPECT_NEAR(b.x0 - a.x0, 30 * k, 0.5);
}

// Saving is all or nothing: one field that cannot be read as a number stops the whole entry. The
// left margin is missing from the table because an empty one is accepted there.
TEST_F(PrintSettingsDialogTest, ANumberThatIsNoWholeNumberStoresNothingOfTheEntry) {
  const struct {
    const char* fall;
    QSpinBox* TForm15::*feld;
    const char* text;
    const char* meldung;
  } faelle[] = {
      {"empty font size", &TForm15::RxSpinEdit1, "", "'' ist kein gültiger Integerwert"},
      {"empty line width", &TForm15::RxSpinEdit2, "", "'' ist kein gültiger Integerwert"},
      {"a minus alone in the rows", &TForm15::RxSpinEdit3, "-", "'-' ist kein gültiger Integerwert"},
      {"empty line spacing", &TForm15::RxSpinEdit4, "", "'' ist kein gültiger Integerwert"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    ASSERT_TRUE(Drucker_anlegen());
    // A new dialog for each case, since the unreadable field left by the case before would block
    // the switch to another entry.
    dialog_ = std::make_unique<TForm15>();
    dialog_->Button5Click();  // "Wohnung berechnen", entry 4
    const QByteArray vorher = readFile(kDatei);
    // A copy by value, to show later that the record in memory was not changed halfway either.
    const Druckersatzdaten imSpeicher = Druckersatz;
    const QString titel = dialog_->windowTitle();
    // The good values of the other fields, stored before or after the bad
    // one, reach neither the entry nor the file.
    for (QSpinBox* TForm15::*anderes : {&TForm15::RxSpinEdit1, &TForm15::RxSpinEdit2, &TForm15::RxSpinEdit3,
                                        &TForm15::RxSpinEdit4, &TForm15::RxSpinEdit5}) {
      // 11 is used because it is valid in every field, including those limited to two digits. The
      // bad field is skipped here and filled last.
      if (anderes != f.feld) eingeben(dialog_.get()->*anderes, QStringLiteral("11"));
    }
    dialog_->ComboBox1->setEditText(QStringLiteral("DejaVu Serif"));
    eingeben(dialog_.get()->*f.feld, QString::fromLatin1(f.text));
    answerer_.shown.clear();

    // Makes sure the text really arrived in the field; otherwise the save would be tested with a
    // good number.
    EXPECT_EQ((dialog_.get()->*f.feld)->cleanText(), QString::fromLatin1(f.text));
    dialog_->Button1Click();
    // Exactly one message, quoting the text as it was typed.
    EXPECT_EQ(meldungen(), QStringList{QString::fromUtf8(f.meldung)});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Error);
    EXPECT_EQ(readFile(kDatei), vorher);
    EXPECT_TRUE(Druckersatz == imSpeicher);

    // A report button does not switch either: the fields still belong to entry 4.
    answerer_.shown.clear();
    dialog_->Button9Click();
    EXPECT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(dialog_->windowTitle(), titel);
    // 8 is the selection number of "Wohnung berechnen", entry 4. A switch would have made it 9.
    EXPECT_EQ(Druckauswahl, 8);
    EXPECT_EQ(readFile(kDatei), vorher);
    EXPECT_TRUE(Druckersatz == imSpeicher);
    EXPECT_EQ(dialog_->ComboBox1->currentText(), QStringLiteral("DejaVu Serif"));
  }
}

TEST_F(PrintSettingsDialogTest, AnEmptyLeftMarginIsStoredAsZero) {
  dialog_->Button15Click();
  // 12 is saved first so that the 0 found at the end must come from the second save and not from
  // the default.
  eingeben(dialog_->RxSpinEdit5, QStringLiteral("12"));
  dialog_->Button1Click();
  eingeben(dialog_->RxSpinEdit5, QString());
  dialog_->Button1Click();
  EXPECT_TRUE(answerer_.shown.isEmpty());
  // The field itself is also brought to 0, so the screen agrees with the file.
  EXPECT_EQ(dialog_->RxSpinEdit5->text(), QStringLiteral("0"));
  Druckersatzdaten gelesen;
  gelesen.assign(readFile(kDatei));
  EXPECT_EQ(gelesen.int32(Druckersatzdaten::Linker_Rand(Druck_Termine)), 0);
}

TEST_F(PrintSettingsDialogTest, EveryReportButtonShowsItsEntryUnderItsCaption) {
  // Each entry different, so that the fields show which one was loaded.
  for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
    // The tens tell the field and the remainder the entry: entry 3 holds 23, 33, 43, 53 and 63,
    // entry 10 holds 30, 40, 50, 60 and 70.
    Druckersatz.setInt32(Druckersatzdaten::Zeichengroesse(k), 20 + k);
    Druckersatz.setInt32(Druckersatzdaten::Linienstaerke(k), 30 + k);
    Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(k), 40 + k);
    Druckersatz.setInt32(Druckersatzdaten::Zeilenabstand(k), 50 + k);
    Druckersatz.setInt32(Druckersatzdaten::Linker_Rand(k), 60 + k);
    Druckersatz.setText(Druckersatzdaten::Schriftart(k), QStringLiteral("Schrift %1").arg(k));
  }
  // Saved before the first click, since the buttons are checked against both the record in memory
  // and the file.
  ASSERT_TRUE(Drucker_speichern());
  const QString objekt = QStringLiteral("Einstellungen für selbst konfigurierte Objekt/Konto-Ausdrucke");
  const struct {
    QPushButton* TForm15::*knopf;
    const char* beschriftung;
    const char* titel;  // null: the Objekt/Konto caption
    // Position in the file, which is not the selection number beside it: "Termine drucken" is
    // selection 15 but entry 3, "Wohnung berechnen" selection 8 but entry 4.
    int eintrag;
    qint32 auswahl;
  } faelle[] = {
      {&TForm15::Button8, "Energie berechnen", "Einstellung für \"Energie berechnen drucken\"", 0, 4},
      {&TForm15::Button7, "Energiedatendatei drucken", "Einstellung für \"Energie Datendatei drucken\"", 1, 5},
      {&TForm15::Button4, "Energie Gesamt berechnen", "Einstellung für \"Energie gesamt berechnen drucken\"", 2, 6},
      {&TForm15::Button15, "Termine drucken", "Einstellung für \"Termine drucken\"", 3, 15},
      {&TForm15::Button5, "Wohnung berechnen", "Einstellung für \"Wohnung berechnen drucken\"", 4, 8},
      {&TForm15::Button9, "Datensatz", "Einstellung für \"Datensatz drucken\"", 5, 9},
      {&TForm15::Button6, "A. Wohnungen berechnen", "Einstellung für \"Alle Wohnungen berechnen drucken\"", 6, 10},
      {&TForm15::Button12, "Auswahl Objekt drucken", nullptr, 8, 12},
      {&TForm15::Button13, "Auswahl Hausenergie drucken", "Einstellungen für selbst konfigurierte Energie-Ausdrucke", 9,
       13},
      {&TForm15::Button10, "Auswahl Konto drucken", nullptr, 10, 14},
  };
  const QByteArray datei = readFile(kDatei);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.beschriftung);
    QPushButton* knopf = dialog_.get()->*f.knopf;
    EXPECT_EQ(knopf->text(), QString::fromUtf8(f.beschriftung));
    // Stores the entry shown before and then loads this one, so the loop also writes the entries
    // back one after the other.
    knopf->click();
    EXPECT_EQ(dialog_->windowTitle(), f.titel ? QString::fromUtf8(f.titel) : objekt);
    EXPECT_EQ(Druckauswahl, f.auswahl);
    // The mapping function is checked against the table too, because the dialog's title and fields
    // alone would not show an error in it.
    EXPECT_EQ(Druckauswahl_Eintrag(Druckauswahl), f.eintrag);
    const int k = f.eintrag;
    EXPECT_EQ(felder(), (std::vector<int>{20 + k, 30 + k, 40 + k, 50 + k, 60 + k}));
    EXPECT_EQ(dialog_->ComboBox1->currentText(), QStringLiteral("Schrift %1").arg(k));
  }
  // Switching through every entry unchanged stores each as it was.
  EXPECT_EQ(readFile(kDatei), datei);
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(PrintSettingsDialogTest, ChoosingAnotherReportStoresTheEntryShownBefore) {
  dialog_->Button5Click();  // entry 4
  // No explicit save follows; the click on the next report alone has to store the 33.
  eingeben(dialog_->RxSpinEdit3, QStringLiteral("33"));
  dialog_->Button9Click();  // "Datensatz"
  Druckersatzdaten gelesen;
  gelesen.assign(readFile(kDatei));
  EXPECT_EQ(gelesen.int32(Druckersatzdaten::Anzahl_Zeilen(Druck_Wohnung)), 33);
  // The fields must already show the defaults of "Datensatz", not the values just typed for the
  // entry before.
  EXPECT_EQ(felder(), (std::vector<int>{10, 1, 60, 10, 0}));
  // Entry 7 belongs to no button and keeps its defaults.
  EXPECT_EQ(gelesen.Eintrag(Druck_unbenutzt), (Druckeintrag{7, 1, 0, 34, 2, QStringLiteral("Microsoft Sans Serif")}));
}

TEST_F(PrintSettingsDialogTest, AFontNameIsStoredWithItsFirstThirtyCharacters) {
  // 36 characters long, so the cut at 30 falls within a word and leaves "Eine Schrift mit sehr
  // langem N".
  const QString lang = QStringLiteral("Eine Schrift mit sehr langem Namen Ä");
  ASSERT_GT(lang.size(), 30);
  dialog_->Button15Click();
  dialog_->ComboBox1->setEditText(lang);
  dialog_->Button1Click();
  // Going to another report and back reloads the font from the stored entry; without it the box
  // might still show what was typed.
  dialog_->Button9Click();
  dialog_->Button15Click();
  EXPECT_EQ(dialog_->ComboBox1->currentText(), lang.left(30));
  Druckersatzdaten gelesen;
  gelesen.assign(readFile(kDatei));
  EXPECT_EQ(gelesen.text(Druckersatzdaten::Schriftart(Druck_Termine)), lang.left(30));
}

// The limit is checked on each key press and looks at the length already in the field before it
// looks at the key. A full field therefore answers even a letter with the message, while a short
// field drops a letter silently.
TEST_F(PrintSettingsDialogTest, FontSizeAndLineWidthTakeAtMostTwoDigits) {
  const struct {
    const char* fall;
    QSpinBox* TForm15::*feld;
    const char* vorher;
    bool alles_gewaehlt;
    Qt::Key taste;
    char zeichen;  // 0: the key alone
    const char* nachher;
    bool meldung;
  } faelle[] = {
      {"second digit", &TForm15::RxSpinEdit1, "1", false, Qt::Key_2, '2', "12", false},
      {"third digit", &TForm15::RxSpinEdit1, "12", false, Qt::Key_3, '3', "12", true},
      {"third digit over a selection", &TForm15::RxSpinEdit2, "12", true, Qt::Key_3, '3', "12", true},
      {"a letter in a short field", &TForm15::RxSpinEdit1, "1", false, Qt::Key_A, 'a', "1", false},
      {"a minus in a short field", &TForm15::RxSpinEdit2, "", false, Qt::Key_Minus, '-', "", false},
      {"a letter in a full field", &TForm15::RxSpinEdit2, "12", false, Qt::Key_A, 'a', "12", true},
      {"backspace in a full field", &TForm15::RxSpinEdit1, "12", false, Qt::Key_Backspace, 0, "1", false},
      {"rows take more digits", &TForm15::RxSpinEdit3, "100", false, Qt::Key_5, '5', "1005", false},
      {"the margin too", &TForm15::RxSpinEdit5, "100", false, Qt::Key_5, '5', "1005", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QSpinBox* feld = dialog_.get()->*f.feld;
    eingeben(feld, QString::fromLatin1(f.vorher));
    // Filling the field must not count; only messages caused by the key under test are wanted.
    answerer_.shown.clear();
    if (f.alles_gewaehlt) {
      feld->selectAll();
    } else {
      // Puts the caret behind the last digit, where a typed character is appended and Backspace
      // removes the last one.
      QTest::keyClick(feld, Qt::Key_End);
    }
    if (f.zeichen) {
      QTest::keyClick(feld, f.zeichen);
    } else {
      QTest::keyClick(feld, f.taste);
    }
    EXPECT_EQ(feld->cleanText(), QString::fromLatin1(f.nachher));
    if (f.meldung) {
      ASSERT_EQ(answerer_.shown.size(), 1);
      EXPECT_EQ(answerer_.shown[0].text, kZweiZeichen);
      EXPECT_EQ(answerer_.shown[0].title, QStringLiteral("Hinweis"));
      EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Error);
    } else {
      EXPECT_TRUE(answerer_.shown.isEmpty());
    }
  }
}

TEST_F(PrintSettingsDialogTest, AFailedWriteIsReportedAndLeavesFileAndMemoryAsTheyWere) {
  dialog_->Button15Click();
  const QByteArray vorher = readFile(kDatei);
  const Druckersatzdaten imSpeicher = Druckersatz;
  eingeben(dialog_->RxSpinEdit3, QStringLiteral("20"));
  {
    // The simulated full disk lasts as long as this object, so the block around it sets which
    // calls fail.
    Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
    dialog_->Button1Click();
    // Changing the report also saves first, which makes it the second failure and keeps the dialog
    // on the appointment list.
    dialog_->Button9Click();
  }
  EXPECT_EQ(writeErrors_.size(), 2);
  EXPECT_EQ(readFile(kDatei), vorher);
  EXPECT_TRUE(Druckersatz == imSpeicher);
  // The fields stay with the entry they belong to, for another try.
  EXPECT_EQ(Druckauswahl, 15);
  // The value typed must not be lost, so that the save can simply be repeated once the disk
  // accepts it.
  EXPECT_EQ(dialog_->RxSpinEdit3->value(), 20);
  dialog_->Button1Click();
  Druckersatzdaten gelesen;
  gelesen.assign(readFile(kDatei));
  EXPECT_EQ(gelesen.int32(Druckersatzdaten::Anzahl_Zeilen(Druck_Termine)), 20);

  // Opened on a file that cannot be written, the dialog stays with entry 3.
  dialog_->Button9Click();
  writeErrors_.clear();
  QString titel;
  std::vector<int> gezeigt;
  // Only registers the steps; they run while Oeffnen has the dialog open. What the dialog shows is
  // copied into locals and compared after it has closed.
  Im_Dialog(*dialog_, [&] {
    titel = dialog_->windowTitle();
    gezeigt = felder();
    dialog_->Button14->click();
  });
  {
    Dateifehler_simulieren voll(Dateifehler::Datentraeger_voll);
    // Opening writes as well, so the fault must already be active when it is called.
    dialog_->Oeffnen();
  }
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_EQ(titel, QStringLiteral("Einstellung für \"Termine drucken\""));
  // The 20 is the value stored by the repeated save above; the other four are the defaults of
  // entry 3.
  EXPECT_EQ(gezeigt, (std::vector<int>{8, 1, 20, 0, 0}));
  EXPECT_EQ(Druckauswahl, 7);
}

// --- opened as the print options command opens it --------------------------------------

TEST_F(PrintSettingsDialogTest, OpeningShowsEntryTwoAndBeendenLeavesTheFileAsItWas) {
  // The file is given values that differ from the defaults, so that a dialog that rewrote it with
  // defaults would be noticed.
  Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(Druck_Termine), 20);
  Druckersatz.setText(Druckersatzdaten::Schriftart(Druck_Termine), QStringLiteral("Nicht installiert"));
  QByteArray datei = Druckersatz.bytes();
  datei[Druckersatzdaten::Reserviert + 3] = char(0x5A);  // reserved bytes are kept
  writeFile(kDatei, datei);
  // Leaves a stale selection and a stale field value behind. Opening must not store that 77 into
  // the entry the old selection points to.
  Druckauswahl = 12;
  dialog_->RxSpinEdit1->setValue(77);

  // Opened twice, because the dialog object is kept between uses and the second opening must start
  // from entry 2 just like the first.
  for (int mal = 0; mal < 2; ++mal) {
    SCOPED_TRACE(mal);
    QString titel;
    std::vector<int> gezeigt;
    qint32 auswahl = 0;
    int x[4] = {};
    int w = 0;
    Im_Dialog(*dialog_, [&] {
      titel = dialog_->windowTitle();
      gezeigt = felder();
      auswahl = Druckauswahl;
      const QPushButton* knoepfe[] = {dialog_->Button1, dialog_->Button14, dialog_->Button2, dialog_->Button3};
      // Positions are read while the dialog is open and compared afterwards.
      for (int i = 0; i < 4; ++i) x[i] = knoepfe[i]->x();
      w = dialog_->Button1->width();
      dialog_->Button14->click();
    });
    titel_ = 0;
    dialog_->Oeffnen();
    EXPECT_EQ(titel, QStringLiteral("Einstellung für \"Energie gesamt berechnen drucken\""));
    // The defaults of entry 2, which the changes made to entry 3 above leave alone.
    EXPECT_EQ(gezeigt, (std::vector<int>{8, 2, 55, 2, 0}));
    EXPECT_EQ(auswahl, 6);
    // The buttons are placed from the middle. With a width of 510 and buttons of 100, m is 255 and
    // they stand at 40, 145, 250 and 355.
    const int m = dialog_->width() / 2;
    EXPECT_GE(w, 100);
    EXPECT_EQ(x[0], m - (2 * w + 15));
    EXPECT_EQ(x[1], m - (w + 10));
    EXPECT_EQ(x[2], m - 5);
    EXPECT_EQ(x[3], m + w);
    EXPECT_EQ(readFile(kDatei), datei);
    // The main window's title is set once for each opening, not once for each button used.
    EXPECT_EQ(titel_, 1);
  }
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(PrintSettingsDialogTest, GrundeinstellungAsksThenRestoresTheDefaultsOrNothingAndCloses) {
  for (const bool ja : {false, true}) {
    SCOPED_TRACE(ja ? "Ja" : "Nein");
    // Brings the record in memory in line with the file before it is changed, so the second round
    // does not build on what the first left in memory.
    Drucker_lesen();
    // 5 is not the default of the entries checked below (53 and 34), so a restored value can be
    // told from an untouched one.
    for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(k), 5);
    ASSERT_TRUE(Drucker_speichern());
    const QByteArray vorher = readFile(kDatei);
    answerer_.shown.clear();
    // The answer has to be in place before the button is clicked, since the question waits for it.
    answerer_.script = {ja ? messages::Answer::Yes : messages::Answer::No};
    std::vector<int> danach;
    Im_Dialog(*dialog_, [&] {
      dialog_->Button2->click();
      danach = felder();
    });
    datenbild_ = 0;
    dialog_->Oeffnen();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].text, kGrundeinstellung);
    EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::InformationQuestion);
    // Nothing in the steps closes the dialog, so the button itself must have done it, after No as
    // well as after Yes.
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_GE(datenbild_, 1);
    // The fields keep what they showed.
    EXPECT_EQ(danach[2], 5);
    Druckersatzdaten gelesen;
    gelesen.assign(readFile(kDatei));
    if (ja) {
      EXPECT_EQ(gelesen.int32(Druckersatzdaten::Anzahl_Zeilen(Druck_Termine)), 53);
      // The entry without a button is reset too; the defaults cover the whole record and not just
      // the entry on screen.
      EXPECT_EQ(gelesen.Eintrag(Druck_unbenutzt),
                (Druckeintrag{7, 1, 0, 34, 2, QStringLiteral("Microsoft Sans Serif")}));
    } else {
      EXPECT_EQ(readFile(kDatei), vorher);
    }
  }
}

TEST_F(PrintSettingsDialogTest, AusdruckeKonfigurierenClosesAndOpensTheColumnLayoutDialog) {
  int geoeffnet = 0;
  bool offen_beim_aufruf = true;
  Spaltenlayout_oeffnen = [&] {
    ++geoeffnet;
    // Noted at the moment of the call, because after Oeffnen returns the dialog is closed in any
    // case.
    offen_beim_aufruf = dialog_->isVisible();
  };
  Im_Dialog(*dialog_, [&] {
    // An unsaved change that the later comparison with the file would reveal if this way out
    // stored it.
    eingeben(dialog_->RxSpinEdit3, QStringLiteral("11"));
    dialog_->Button11->click();
  });
  // Counting starts here, so that calls made before the dialog was opened do not matter.
  datenbild_ = 0;
  const QByteArray vorher = readFile(kDatei);
  dialog_->Oeffnen();
  EXPECT_EQ(geoeffnet, 1);
  EXPECT_FALSE(offen_beim_aufruf);
  // The layout dialog takes the screen over; the unsaved value is dropped.
  EXPECT_EQ(datenbild_, 0);
  EXPECT_EQ(readFile(kDatei), vorher);
}

TEST_F(PrintSettingsDialogTest, HilfeOpensItsContextAndTheKeysStepThroughTheTabOrder) {
  // The help button needs no open dialog; only the context number passed on is checked.
  dialog_->Button3->click();
  EXPECT_EQ(hilfe_, 2050);

  Im_Dialog(*dialog_, [&] {
    TForm15& d = *dialog_;
    // Focus can be tested only in a visible window, so these checks run inside the open dialog.
    d.RxSpinEdit1->setFocus();
    const int wert = d.RxSpinEdit1->value();
    // A spin box would normally count down on this key. Here it goes to the next field, and the
    // value has to stay the same.
    QTest::keyClick(d.RxSpinEdit1, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), d.RxSpinEdit2);
    EXPECT_EQ(d.RxSpinEdit1->value(), wert);
    QTest::keyClick(d.RxSpinEdit2, Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), d.RxSpinEdit1);
    // Enter takes the same step as the down key.
    QTest::keyClick(d.RxSpinEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.RxSpinEdit2);
    // The font list leads the tab order; Enter in its input moves on too.
    d.ComboBox1->setFocus();
    // Sent to the widget that holds the focus at this moment, as a real key press would be, and
    // not to the combo box by name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Button4);
    // Enter on a button moves on rather than pressing it.
    d.Button1->setFocus();
    // Button1 saves when it is pressed, so an Enter that triggered it would store the entry
    // without the user meaning to.
    QTest::keyClick(d.Button1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.Button2);
    EXPECT_TRUE(d.isVisible());
    // Ends the open dialog; without it Oeffnen would not return and the test would hang.
    d.Button14->click();
  });
  dialog_->Oeffnen();
}

}  // namespace
