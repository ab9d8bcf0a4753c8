/*
 * Tests TForm13, the dialog that changes, deletes, prints and steps through the bookings of one
 * house. Each test writes a complete Haus.kvd, opens a booking by its one-based number with
 * oeffnen(), presses real buttons and compares the file bytes, the messages shown and the state of
 * the dialog. Global variables carry the active house, the house to return to, the record number
 * and the pending scan, so their values before and after a click are part of what is checked. The
 * scanner is replaced by hand-sent signals, and the opening of the booking list is only counted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/dates.h"
#include "platform/core/record_file.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/styles.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beleg.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/widgets/buchung_aendern.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/pdf_text.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// The messages are compared as whole strings, including their line breaks and the blanks used as
// padding.
const QString kPreis = QStringLiteral("Sie müssen noch einen Preis für     \ndiesen Artikel eingeben.         ");
const QString kDatum = QStringLiteral("   Bitte geben Sie ein gültiges Datum ein.     \n") + QString(91, ' ');
const QString kBild =
    QStringLiteral("      Der Bildname ist nicht vorhanden.     \n      Ändern oder löschen Sie den Namen.    \n") +
    QString(44, ' ');
const QString kLoeschen = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");
const QString kScanVorhanden = QStringLiteral(
    "  Der gewählte Dateiname im Eingabefeld >Bild Beleg< \n"
    "                       ist bereits vorhanden.          \n"
    "       Bitte ändern Sie den eingegebenen Namen.        \n");

// The default amount is an expense. Names and dates are read as Latin-1, so plain ASCII is
// expected here.
struct Buchung {
  const char* datum;
  const char* name;
  double betrag = -10.0;
};

QImage bild() {
  QImage b(40, 30, QImage::Format_RGB32);
  b.fill(Qt::darkCyan);
  return b;
}

class BookingChangeTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Has to be in place before the dialog exists, since creating TForm13 starts the search for
    // scanners. Warten() below lets that search end before a test begins.
    sane_.emplace(false);  // no scanner: the source search at creation ends at once
    Menuetexte_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    dlg_ = std::make_unique<TForm13>();
    dlg_->Scanner1->Warten();
    Hauptfenster_Dienste_setzen({.Buchungsliste_oeffnen = [this] { ++listen_; }});
  }
  void TearDown() override {
    // The dialog goes before the scanner configuration it was created under. Report windows have
    // no owner and would live on into the next test, so those still open are deleted in between.
    dlg_.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TForm14*>(w)) delete w;
    sane_.reset();
    DialogTest::TearDown();
  }

  // All bookings belong to flat "A" and carry an empty due date. Fields not set here keep what a
  // new Objektsatz holds.
  static Objektsatz satz(const Buchung& b) {
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, QStringLiteral("A"));
    s.setText(Objektsatz::Bezeichnung, QString::fromLatin1(b.name));
    s.setText(Objektsatz::Datum, QString::fromLatin1(b.datum));
    s.setText(Objektsatz::Termindatum, TDateEdit::leer());
    s.setNumber(Objektsatz::Betrag, b.betrag);
    return s;
  }
  // Replaces the whole file, so every case in a loop starts from known content. ASSERT_TRUE leaves
  // only this helper; the calling test goes on.
  void anlegen(const std::vector<Buchung>& buchungen) {
    QByteArray bytes;
    for (const Buchung& b : buchungen) bytes += satz(b).bytes();
    ASSERT_TRUE(RecordFile(path("Haus.kvd"), Objektsatz::Size).rewrite(bytes));
  }
  // Ten bookings on ten days, "B1" to "B10".
  void zehn() {
    std::vector<Buchung> b;
    static const char* daten[] = {"01.01.2024", "02.01.2024", "03.01.2024", "04.01.2024", "05.01.2024",
                                  "06.01.2024", "07.01.2024", "08.01.2024", "09.01.2024", "10.01.2024"};
    static const char* namen[] = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"};
    for (int i = 0; i < 10; ++i) b.push_back({daten[i], namen[i]});
    anlegen(b);
  }
  // The number has to be set before Vorbereiten() and ausgeben(), which bring the booking with
  // that number into the fields.
  void oeffnen(qint32 nummer) {
    Satznummer = nummer;
    dlg_->Vorbereiten();
    dlg_->ausgeben();
    dlg_->show();
  }

  QByteArray datei() const { return readFile(QStringLiteral("Haus.kvd")); }
  // Counts from zero, unlike Satznummer. Past the end of the file it returns an empty array.
  QByteArray satzbytes(int i) const { return datei().mid(i * Objektsatz::Size, Objektsatz::Size); }
  QStringList namen() const {
    QStringList n;
    const QByteArray d = datei();
    // The condition asks for a full record, so a cut-off rest at the end of the file would not be
    // read.
    for (qsizetype i = 0; i + Objektsatz::Size <= d.size(); i += Objektsatz::Size)
      n << readText(d.constData() + i, Objektsatz::Bezeichnung);
    return n;
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  void klick(QAbstractButton* k) { QTest::mouseClick(k, Qt::LeftButton); }
  // Searches all top-level windows, as the dialog hands out no pointer to the report it opens.
  // Null means that none is open.
  TForm14* bericht() const {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TForm14*>(w)) return f;
    return nullptr;
  }

  std::optional<SaneKonfiguration> sane_;
  std::unique_ptr<TForm13> dlg_;
  // Counts the requests to open the booking list, which are expected after a save or a delete but
  // not after printing or a refusal.
  int listen_ = 0;
};

QStringList liste(std::initializer_list<const char*> n) {
  QStringList l;
  for (const char* s : n) l << QLatin1String(s);
  return l;
}

// A saved booking is taken out and put back behind the last one whose date is not later. With B2,
// B3 and B4 on the same day, saving B2 unchanged gives B1, B3, B4, B2, B5, whereas B4 already
// stands last of its day and stays.
TEST_F(BookingChangeTest, SaveMovesTheBookingToItsDatePlaceInOneRewrite) {
  struct Fall {
    const char* was;
    std::vector<Buchung> buchungen;
    qint32 nummer;
    const char* neues_datum;  // null: saved unchanged
    QStringList erwartet;
  } faelle[] = {
      {"later than all", {}, 3, "01.02.2024", liste({"B1", "B2", "B4", "B5", "B6", "B7", "B8", "B9", "B10", "B3"})},
      {"earlier than all", {}, 5, "01.12.2023", liste({"B5", "B1", "B2", "B3", "B4", "B6", "B7", "B8", "B9", "B10"})},
      {"unchanged goes behind its day",
       {{"01.01.2024", "B1"}, {"02.01.2024", "B2"}, {"02.01.2024", "B3"}, {"02.01.2024", "B4"}, {"03.01.2024", "B5"}},
       2,
       nullptr,
       liste({"B1", "B3", "B4", "B2", "B5"})},
      {"last of its day keeps its place",
       {{"01.01.2024", "B1"}, {"02.01.2024", "B2"}, {"02.01.2024", "B3"}, {"02.01.2024", "B4"}, {"03.01.2024", "B5"}},
       4,
       nullptr,
       liste({"B1", "B2", "B3", "B4", "B5"})},
  };
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    if (f.buchungen.empty())
      zehn();
    else
      anlegen(f.buchungen);
    const QByteArray vorher = datei();
    listen_ = 0;
    oeffnen(f.nummer);
    ASSERT_EQ(dlg_->EBezeichnung->text().toStdString(), "B" + std::to_string(f.nummer));
    if (f.neues_datum) dlg_->DateEdit1->Setzen(QLatin1String(f.neues_datum));
    klick(dlg_->Button1);

    EXPECT_EQ(datei().size(), vorher.size());
    EXPECT_EQ(namen(), f.erwartet);
    // Every other booking is still byte for byte what it was.
    const QStringList n = namen();
    for (int i = 0; i < n.size(); ++i) {
      // Works out the old position from the name: "B10" was at index 9. The edited booking is left
      // out, the others must have moved without a changed byte.
      const int alt = n[i].mid(1).toInt() - 1;
      if (alt != f.nummer - 1) {
        EXPECT_EQ(satzbytes(i), vorher.mid(alt * Objektsatz::Size, Objektsatz::Size)) << i;
      }
    }
    EXPECT_FALSE(dlg_->isVisible());
    EXPECT_EQ(listen_, 1);
    EXPECT_TRUE(writeErrors_.isEmpty());
  }
}

// The record is built with texts of 30 to 60 characters, a filled Reservetext and a raw byte at
// 1500. Since the file is compared as a whole, a save that shortened a text or rebuilt the record
// from the visible fields alone would show up here.
TEST_F(BookingChangeTest, SavingUnchangedKeepsLongTextsAndReservedBytes) {
  Objektsatz s = satz({"01.01.2024", "B1"});
  const QString vierzig(40, 'r');
  s.setText(Objektsatz::Rubrik, vierzig);
  s.setText(Objektsatz::Hersteller, vierzig);
  s.setText(Objektsatz::Hersteller_Name, vierzig);
  s.setText(Objektsatz::Kundendienst_Strasse, QString(30, 's'));
  s.setText(Objektsatz::Bemerkung, QString(60, 'b'));
  s.setText(Objektsatz::Reservetext, QStringLiteral("frei"));
  s.data()[1500] = 'x';
  ASSERT_TRUE(RecordFile(path("Haus.kvd"), Objektsatz::Size).rewrite(s.bytes()));
  oeffnen(1);
  klick(dlg_->Button1);
  EXPECT_EQ(datei(), s.bytes());
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// Covers the first, middle and last booking, the only one, and a refused question. Deleting the
// only booking leaves an existing file without records, not a missing file.
TEST_F(BookingChangeTest, DeleteRemovesExactlyThatBooking) {
  struct Fall {
    int anzahl;
    qint32 nummer;
    bool ja;
    QStringList erwartet;
  } faelle[] = {
      {3, 1, true, liste({"B2", "B3"})},        {3, 2, true, liste({"B1", "B3"})},
      {3, 3, true, liste({"B1", "B2"})},        {1, 1, true, {}},
      {3, 2, false, liste({"B1", "B2", "B3"})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.anzahl << "/" << f.nummer << (f.ja ? " yes" : " no"));
    std::vector<Buchung> b = {{"01.01.2024", "B1"}, {"02.01.2024", "B2"}, {"03.01.2024", "B3"}};
    b.resize(size_t(f.anzahl));
    anlegen(b);
    listen_ = 0;
    answerer_.shown.clear();
    oeffnen(f.nummer);
    // The answer has to be ready before the click, because the question is asked while the click
    // is still being handled.
    answerer_.script = {f.ja ? messages::Answer::Yes : messages::Answer::No};
    klick(dlg_->Button4);
    ASSERT_EQ(texte(), QStringList{kLoeschen});
    EXPECT_EQ(namen(), f.erwartet);
    EXPECT_EQ(QFile::exists(path("Haus.kvd")), true);
    EXPECT_EQ(dlg_->isVisible(), !f.ja);
    EXPECT_EQ(listen_, f.ja ? 1 : 0);
  }
}

TEST_F(BookingChangeTest, StepButtonsFollowTheRealRecordCount) {
  struct Fall {
    int anzahl;
    qint32 nummer;
    bool zurueck, vor;
  } faelle[] = {{1, 1, false, false}, {3, 1, false, true}, {3, 2, true, true}, {3, 3, true, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.nummer << " of " << f.anzahl);
    std::vector<Buchung> b = {{"01.01.2024", "B1"}, {"02.01.2024", "B2"}, {"03.01.2024", "B3"}};
    b.resize(size_t(f.anzahl));
    anlegen(b);
    // A counter that ran ahead of the file does not widen the range.
    Objektsaetze = 99;
    oeffnen(f.nummer);
    // Opening counts the records in the file again and overwrites the wrong 99, so the buttons and
    // the "of" label agree with what can be read.
    EXPECT_EQ(Objektsaetze, f.anzahl);
    EXPECT_EQ(dlg_->Label38->text(), QString::number(f.nummer));
    EXPECT_EQ(dlg_->Label40->text(), QString::number(f.anzahl));
    EXPECT_EQ(dlg_->Button11->isEnabled(), f.zurueck);
    EXPECT_EQ(dlg_->Button12->isEnabled(), f.zurueck);
    EXPECT_EQ(dlg_->Button13->isEnabled(), f.vor);
    EXPECT_EQ(dlg_->Button14->isEnabled(), f.vor);
  }
  // Stepping shows the stored bookings.
  oeffnen(1);
  klick(dlg_->Button14);
  EXPECT_EQ(dlg_->EBezeichnung->text(), "B3");
  klick(dlg_->Button12);
  EXPECT_EQ(dlg_->EBezeichnung->text(), "B2");
  klick(dlg_->Button11);
  EXPECT_EQ(dlg_->EBezeichnung->text(), "B1");
  klick(dlg_->Button13);
  EXPECT_EQ(dlg_->Label38->text(), "2");
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

// A record number is only valid as long as nobody else writes to the file. After an insert at the
// front, number 5 is B4 and number 10 is B9, so writing by number alone would hit the wrong
// booking. The dialog has to notice this, leave the file alone and show what now stands at its
// number; if the number is gone, as after the removal of one of ten records, it shows the last
// booking, B10.
TEST_F(BookingChangeTest, ABookingChangedElsewhereIsNeitherSavedNorDeleted) {
  struct Fall {
    const char* was;
    bool loeschen;
    std::function<void()> aendern;  // the write behind the dialog
    QString danach_gezeigt;
  } faelle[] = {
      {"save after an insert before it", false,
       [] {
         Neuer_Objektsatz = satz({"01.12.2023", "Neu"});
         ASSERT_TRUE(Objektsatz_speichern());
       },
       "B4"},
      {"delete after an insert before it", true,
       [] {
         Neuer_Objektsatz = satz({"01.12.2023", "Neu"});
         ASSERT_TRUE(Objektsatz_speichern());
       },
       "B9"},
      {"delete after the file got shorter", true,
       [] { ASSERT_TRUE(RecordFile(Objektdateiname(), Objektsatz::Size).remove(0)); }, "B10"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    zehn();
    answerer_.shown.clear();
    listen_ = 0;
    oeffnen(f.loeschen ? 10 : 5);
    // Gives the dialog something to save, so that an unchanged file means the save was refused and
    // not that there was nothing to do.
    dlg_->ERubrik->setText(QStringLiteral("geändert"));
    f.aendern();
    const QByteArray vorher = datei();
    if (f.loeschen) answerer_.script = {messages::Answer::Yes};
    klick(f.loeschen ? dlg_->Button4 : dlg_->Button1);
    EXPECT_EQ(datei(), vorher);
    // The delete case asks its question first, therefore the last message is the one that counts.
    EXPECT_TRUE(texte().constLast().contains("an anderer Stelle geändert")) << texte().join('|').toStdString();
    EXPECT_TRUE(dlg_->isVisible());
    EXPECT_EQ(listen_, 0);
    EXPECT_EQ(dlg_->EBezeichnung->text(), f.danach_gezeigt);
    EXPECT_EQ(dlg_->Label40->text(), QString::number(datei().size() / Objektsatz::Size));
  }
}

TEST_F(BookingChangeTest, AFailedWriteLeavesTheFileAndTheDialog) {
  for (bool loeschen : {false, true}) {
    SCOPED_TRACE(loeschen ? "delete" : "save");
    zehn();
    writeErrors_.clear();
    oeffnen(3);
    dlg_->DateEdit1->Setzen(QStringLiteral("01.02.2024"));
    const QByteArray vorher = datei();
    if (loeschen) answerer_.script = {messages::Answer::Yes};
    {
      // The ten records take more than 15,000 bytes, so neither the full rewrite nor the nine left
      // after a delete fit into 4000 bytes. The old content has to survive a write that breaks off
      // halfway.
      FileSizeLimit grenze(4000);
      ASSERT_TRUE(grenze.ok());
      klick(loeschen ? dlg_->Button4 : dlg_->Button1);
    }
    EXPECT_EQ(datei(), vorher);
    EXPECT_FALSE(writeErrors_.isEmpty());
    EXPECT_TRUE(dlg_->isVisible());
    EXPECT_EQ(listen_, 0);
  }
}

// The user may type an amount with or without a minus; the chosen direction alone sets the sign in
// the file. Typing "12,50" into an expense stores -12.5, and "-20" in an income stores 20. The
// amounts can be held exactly as doubles, so they are compared without tolerance.
TEST_F(BookingChangeTest, TheDirectionDecidesTheSignOnSave) {
  struct Fall {
    const char* was;
    double gespeichert;
    const char* getippt;  // null: as shown
    int radio;            // 0 none, 1 "Ausgaben", 2 "Einnahmen"
    double erwartet;
  } faelle[] = {
      {"expense retyped positive", -12.5, "12,50", 0, -12.5},
      {"expense turned into income", -12.5, nullptr, 2, 12.5},
      {"income retyped negative", 20.0, "-20", 0, 20.0},
      {"income turned into expense", 1234.5, nullptr, 1, -1234.5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    anlegen({{"01.01.2024", "B1", f.gespeichert}});
    oeffnen(1);
    EXPECT_EQ(dlg_->RadioButton2->isChecked(), f.gespeichert > 0);
    if (f.getippt) dlg_->CurrencyEdit1->setText(QLatin1String(f.getippt));
    if (f.radio) klick(f.radio == 1 ? dlg_->RadioButton1 : dlg_->RadioButton2);
    if (f.radio == 2) {
      // Choosing income also drops the minus from the field at once and renames the payee label;
      // choosing expense brings back the configured caption.
      EXPECT_EQ(dlg_->CurrencyEdit1->text(), "12,5");
      EXPECT_EQ(dlg_->Lgekauft_bei->text(), "Erhalten von");
    }
    if (f.radio == 1) {
      EXPECT_EQ(dlg_->Lgekauft_bei->text(), Beschriftungen.slot(4));
    }
    klick(dlg_->Button1);
    ASSERT_EQ(datei().size(), Objektsatz::Size);
    EXPECT_EQ(readDouble(datei().constData(), Objektsatz::Betrag), f.erwartet);
  }
}

// Each case breaks one rule and expects exactly one message. An amount of 0,00 counts as missing
// just like an empty field, and 31.02.2024 has the right form but is no day of the calendar.
TEST_F(BookingChangeTest, ARefusedSaveWritesNothingAndKeepsTheInput) {
  struct Fall {
    const char* was;
    std::function<void(TForm13&)> eingabe;
    QString meldung;
  } faelle[] = {
      {"empty amount", [](TForm13& d) { d.CurrencyEdit1->clear(); }, kPreis},
      {"zero amount", [](TForm13& d) { d.CurrencyEdit1->setText("0,00"); }, kPreis},
      {"invalid date", [](TForm13& d) { d.DateEdit1->Setzen("31.02.2024"); }, kDatum},
      {"empty flat", [](TForm13& d) { d.EWohnung->clear(); },
       QStringLiteral("       Das Eingabefeld Wohnung enthält noch keinen Eintrag.    \n"
                      " Bitte wählen Sie einen Eintrag aus der Liste.    \n")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    anlegen({{"01.01.2024", "B1"}, {"02.01.2024", "B2"}});
    const QByteArray vorher = datei();
    answerer_.shown.clear();
    // Set so that a return to this house would be visible. Only leaving the dialog may switch to
    // it.
    Gemerktes_Objekt = QStringLiteral("Alt");
    oeffnen(1);
    f.eingabe(*dlg_);
    // Taken after the faulty input, so the comparison below shows that the refusal neither
    // corrects nor resets the fields.
    const QStringList stand = {dlg_->EWohnung->text(), dlg_->CurrencyEdit1->text(), dlg_->DateEdit1->Text()};
    klick(dlg_->Button1);
    EXPECT_EQ(texte(), QStringList{f.meldung});
    EXPECT_EQ(datei(), vorher);
    EXPECT_TRUE(dlg_->isVisible());
    EXPECT_EQ((QStringList{dlg_->EWohnung->text(), dlg_->CurrencyEdit1->text(), dlg_->DateEdit1->Text()}), stand);
    // A refused save does not leave the dialog: the hit's house stays active.
    EXPECT_EQ(AktivesObjekt, "Haus");
    EXPECT_EQ(Gemerktes_Objekt, "Alt");
    // The dialog was not left, so the remembered house is still set and has to be cleared by hand
    // before the next round.
    Gemerktes_Objekt.clear();
  }
}

TEST_F(BookingChangeTest, APayeePickClearsTheAmountSoTheSaveWaitsForANewOne) {
  Objektsatz s = satz({"01.01.2024", "B1", -80.0});
  s.setText(Objektsatz::Zahlungspartner, QStringLiteral("Stadtwerke"));
  ASSERT_TRUE(RecordFile(path("Haus.kvd"), Objektsatz::Size).rewrite(s.bytes()));
  oeffnen(1);
  QAbstractItemModel* liste = dlg_->ListBox4->model();
  ASSERT_GE(liste->rowCount(), 1);
  // The list offers payees already used in bookings, here the one just written. Picking it fills
  // in the name and sets the amount to 0,00, which the save then refuses as a missing price.
  dlg_->ListBox4Click(liste->index(0, 0));
  EXPECT_EQ(dlg_->EGekauft_bei->text(), "Stadtwerke");
  EXPECT_EQ(dlg_->CurrencyEdit1->text(), "0,00");

  klick(dlg_->Button1);
  EXPECT_EQ(texte(), QStringList{kPreis});
  EXPECT_EQ(datei(), s.bytes());
  EXPECT_TRUE(dlg_->isVisible());

  dlg_->CurrencyEdit1->setText(QStringLiteral("95,10"));
  klick(dlg_->Button1);
  EXPECT_FALSE(dlg_->isVisible());
  // "95,10" was typed without a sign, yet the booking is still an expense after the amount had
  // been cleared, so -95.1 is stored.
  EXPECT_EQ(readDouble(datei().constData(), Objektsatz::Betrag), -95.1);
}

// The user's own colours apply only under the style "Windows": panels take the inner colour, input
// fields the list colour and the bar the border colour. Four clearly different colours make a
// mix-up between them visible.
TEST_F(BookingChangeTest, TheColourRecordReachesTheRecordBarAndTheFlat) {
  anlegen({{"01.01.2024", "B1"}});
  const QColor innen(0x12, 0x34, 0x56);
  const QColor listen(0xAB, 0xCD, 0xEF);
  const QColor balken(0x40, 0x40, 0x40);
  Farbwerte.setInt32(Farbsatz::Innenflaechen, Farbwert(innen));
  Farbwerte.setInt32(Farbsatz::Listbox_Grund, Farbwert(listen));
  Farbwerte.setInt32(Farbsatz::Umrandung, Farbwert(balken));
  Farbwerte.setInt32(Farbsatz::Listbox_Schrift, Farbwert(Qt::black));
  Stilname = QStringLiteral("Windows");
  oeffnen(1);
  EXPECT_EQ(dlg_->Panel3->palette().color(QPalette::Window), innen);
  EXPECT_EQ(dlg_->GroupBox2->palette().color(QPalette::Window), innen);
  EXPECT_EQ(dlg_->EWohnung->palette().color(QPalette::Base), listen);
  EXPECT_EQ(dlg_->Panel1->palette().color(QPalette::Window), balken);

  // Under a named style the style's palette stays.
  Stilname = QStringLiteral("Carbon");
  oeffnen(1);
  // A default QPalette is the application's own, so this also shows that the colour set by the
  // first opening has been taken back.
  EXPECT_EQ(dlg_->Panel3->palette().color(QPalette::Window), QPalette().color(QPalette::Window));
}

TEST_F(BookingChangeTest, AMissingReceiptIsReportedBeforeAnythingIsWritten) {
  QDir().mkpath(path("Belege"));
  ASSERT_TRUE(bild().save(path("Belege/r.jpg"), "JPG"));
  Objektsatz s = satz({"01.01.2024", "B1"});
  s.setText(Objektsatz::Belegbild, QStringLiteral("r.jpg"));
  ASSERT_TRUE(RecordFile(path("Haus.kvd"), Objektsatz::Size).rewrite(s.bytes()));
  oeffnen(1);
  EXPECT_EQ(Belegname, "r.jpg");
  EXPECT_FALSE(dlg_->Vorschau().isNull());
  // The receipt disappears only after the dialog has loaded it. The preview is still in memory, so
  // the save has to look at the disk again.
  ASSERT_TRUE(QFile::remove(path("Belege/r.jpg")));

  klick(dlg_->Button1);
  EXPECT_EQ(texte(), QStringList{kBild});
  EXPECT_EQ(datei(), s.bytes());
  EXPECT_TRUE(dlg_->isVisible());
  EXPECT_EQ(dlg_->EBild_Beleg->text(), "r.jpg");

  // Emptied by the user, the booking is saved without a receipt.
  dlg_->EBild_Beleg->clear();
  klick(dlg_->Button1);
  EXPECT_FALSE(dlg_->isVisible());
  EXPECT_EQ(readText(datei().constData(), Objektsatz::Belegbild), "");
}

// Stepping on asks only if the input really differs from the stored booking. "-10" typed over the
// shown amount has the same value and raises no question; a ticked box counts as a change just
// like a text. The number stays at 2 if the user declines and becomes 3 otherwise.
TEST_F(BookingChangeTest, UnsavedInputIsOnlyDroppedWhenTheUserSaysSo) {
  struct Fall {
    const char* was;
    std::function<void(TForm13&)> eingabe;
    std::optional<messages::Answer> antwort;  // none: no question
    const char* danach;                       // the number shown afterwards
  } faelle[] = {
      {"no change", [](TForm13&) {}, std::nullopt, "3"},
      {"same amount retyped", [](TForm13& d) { d.CurrencyEdit1->setText("-10"); }, std::nullopt, "3"},
      {"changed, stay", [](TForm13& d) { d.ERubrik->setText("neu"); }, messages::Answer::No, "2"},
      {"changed, discard", [](TForm13& d) { d.ERubrik->setText("neu"); }, messages::Answer::Yes, "3"},
      {"watch ticked, stay", [](TForm13& d) { d.CheckBox1->click(); }, messages::Answer::No, "2"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    anlegen({{"01.01.2024", "B1"}, {"02.01.2024", "B2"}, {"03.01.2024", "B3"}});
    answerer_.shown.clear();
    oeffnen(2);
    f.eingabe(*dlg_);
    if (f.antwort) answerer_.script = {*f.antwort};
    klick(dlg_->Button13);
    EXPECT_EQ(answerer_.shown.size(), f.antwort ? 1 : 0);
    EXPECT_EQ(dlg_->Label38->text(), f.danach);
    // The case with the ticked box changes no text, so it is left out of this check.
    if (f.antwort == messages::Answer::No && QString(f.was).startsWith("changed")) {
      EXPECT_EQ(dlg_->ERubrik->text(), "neu");
    }
  }
}

// The report is made from the record in the file, so unsaved input must be given up first and the
// user is asked. Printing also leaves the dialog: the remembered house becomes active again, but
// the booking list is not opened, as the report window takes its place.
TEST_F(BookingChangeTest, PrintingShowsTheStoredBookingInAReportWindow) {
  anlegen({{"01.01.2024", "B1"}, {"02.01.2024", "Gespeichert"}});
  Gemerktes_Objekt = QStringLiteral("Alt");
  oeffnen(2);
  dlg_->EBezeichnung->setText(QStringLiteral("Ungespeichert"));
  // "Nein" keeps the dialog with the input.
  answerer_.script = {messages::Answer::No};
  klick(dlg_->Button5);
  EXPECT_EQ(bericht(), nullptr);
  EXPECT_TRUE(dlg_->isVisible());

  answerer_.script = {messages::Answer::Yes};
  klick(dlg_->Button5);
  TForm14* f = bericht();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  // Nobody keeps a pointer to the report window, so it has to delete itself when it is closed.
  EXPECT_TRUE(f->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_EQ(f->NicePreview1->PageCount(), 1);
  EXPECT_FALSE(dlg_->isVisible());
  EXPECT_EQ(AktivesObjekt, "Alt");
  EXPECT_EQ(listen_, 0);

  const QString pdf = path("bericht.pdf");
  ASSERT_TRUE(f->Pdf_schreiben(pdf));
  const QString text = Pdftext(pdf, false);
  EXPECT_TRUE(text.contains("Gespeichert")) << text.toStdString();
  // The search is case-sensitive. "Ungespeichert" contains only a small "gespeichert", so neither
  // check can be met by the other word.
  EXPECT_FALSE(text.contains("Ungespeichert"));
}

// Whichever way the dialog is left, Gemerktes_Objekt moves into AktivesObjekt and is emptied. The
// emptying matters: a later close would otherwise switch the house a second time.
TEST_F(BookingChangeTest, LeavingMakesTheSavedHouseActiveAgainOnce) {
  struct Fall {
    const char* was;
    std::function<void()> verlassen;
  } faelle[] = {
      {"Beenden", [this] { klick(dlg_->Button2); }},
      {"close box", [this] { dlg_->close(); }},
      {"save", [this] { klick(dlg_->Button1); }},
      {"delete",
       [this] {
         answerer_.script = {messages::Answer::Yes};
         klick(dlg_->Button4);
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    anlegen({{"01.01.2024", "B1"}});
    AktivesObjekt = QStringLiteral("Haus");
    Gemerktes_Objekt = QStringLiteral("Alt");
    oeffnen(1);
    f.verlassen();
    EXPECT_FALSE(dlg_->isVisible());
    EXPECT_EQ(AktivesObjekt, "Alt");
    EXPECT_TRUE(Gemerktes_Objekt.isEmpty());
    // The house that was active in the dialog got the write.
    AktivesObjekt = QStringLiteral("Haus");
  }
}

// The typed ending is cut off whatever its letter case and .bmp is put on, so "X.JPG" becomes
// "X.bmp". A name is refused if a .jpg or a .bmp with that base name exists, because the scan is
// turned into a JPEG later: "z.bmp" fails on z.jpg, and "w.jpg" fails on W.BMP.
TEST_F(BookingChangeTest, AScanIsStoredUnderTheReceiptNameWithoutItsExtension) {
  struct Fall {
    const char* getippt;
    const char* vorhanden;  // a receipt file already there, or null
    const char* belegname;  // null: refused
  } faelle[] = {
      {"x.bmp", nullptr, "x.bmp"},     {"X.JPG", nullptr, "X.bmp"}, {"y.Bmp", nullptr, "y.bmp"},
      {"beleg", nullptr, "beleg.bmp"}, {"z.bmp", "z.jpg", nullptr}, {"w.jpg", "W.BMP", nullptr},
  };
  anlegen({{"01.01.2024", "B1"}});
  oeffnen(1);
  // Claims a successful start without touching a device. The signal below reports one source,
  // which the scan buttons need.
  dlg_->Scan_starten = [](const QString&) { return true; };
  Q_EMIT dlg_->Scanner1->Quellen_gefunden({{"test:0", "Noname frontend-tester"}});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.getippt);
    answerer_.shown.clear();
    if (f.vorhanden) {
      QDir().mkpath(path("Belege"));
      // Writes bitmap data even under a .jpg name; for this check only the name of the file
      // matters.
      ASSERT_TRUE(bild().save(path(QStringLiteral("Belege/") + f.vorhanden), "BMP"));
    }
    dlg_->EBild_Beleg->setText(QLatin1String(f.getippt));
    dlg_->SpeedButton6Click();
    if (!f.belegname) {
      EXPECT_EQ(texte(), QStringList{kScanVorhanden});
      EXPECT_FALSE(dlg_->Scan_laeuft());
      continue;
    }
    ASSERT_TRUE(dlg_->Scan_laeuft());
    // Delivers the finished picture by hand, with an empty error text, as the scanner would at the
    // end of a scan.
    Q_EMIT dlg_->Scanner1->Fertig(bild(), QString());
    EXPECT_EQ(Belegname, f.belegname);
    EXPECT_EQ(dlg_->EBild_Beleg->text(), f.belegname);
    // Scanname is kept without an ending. Together with Scan_offen at 1 it marks a picture that
    // still waits to be stored.
    EXPECT_EQ(Scanname + ".bmp", f.belegname);
    EXPECT_EQ(Scan_offen, 1);
  }
}

// A scan whose driver never answers: after the time limit the user is told,
// the scan buttons come back, and a picture that arrives late is dropped.
TEST_F(BookingChangeTest, AScanThatDoesNotEndIsReportedAndNotAwaited) {
  anlegen({{"01.01.2024", "B1"}});
  oeffnen(1);
  int gestartet = 0;
  // The comma operator counts the start first and then returns true, so the dialog believes a scan
  // is running.
  dlg_->Scan_starten = [&](const QString&) { return ++gestartet, true; };
  // Shortens the time limit to 20 ms. The wait below runs the event loop, without which the timer
  // could not fire, and allows 5 seconds for slow machines.
  dlg_->Scan_frist_ms = 20;
  Q_EMIT dlg_->Scanner1->Quellen_gefunden({{"test:0", "Noname frontend-tester"}});
  answerer_.shown.clear();
  dlg_->EBild_Beleg->setText(QStringLiteral("haengt.bmp"));
  dlg_->SpeedButton6Click();
  ASSERT_TRUE(dlg_->Scan_laeuft());
  EXPECT_FALSE(dlg_->SpeedButton6->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !answerer_.shown.isEmpty(); }, 5000));
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("Der Scanner hat den Scan nicht beendet.")));
  EXPECT_FALSE(dlg_->Scan_laeuft());
  EXPECT_TRUE(dlg_->SpeedButton6->isEnabled());
  // The late picture must leave Scan_offen at 0, or the next save would store a scan the user was
  // told had failed. The counter shows that no second scan was started on its own.
  Q_EMIT dlg_->Scanner1->Fertig(bild(), QString());
  EXPECT_EQ(Scan_offen, 0);
  EXPECT_EQ(gestartet, 1);
}

}  // namespace
