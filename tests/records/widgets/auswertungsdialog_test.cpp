/*
 * Drives the criteria dialog TForm5 from opening to closing and checks what it presets, refuses
 * and hands on. SetUp writes five bookings to "Haus.kvd", from which the dialog takes its years,
 * dates and value lists on opening. A test passes its steps to oeffnen, which queues them and then
 * opens the dialog; the steps end by confirming or cancelling, so that the opening call can
 * return. Results arrive by three ways: the main window services append to ablauf_, the report
 * hooks fill ziel_ and wahl_, and messages collect in answerer_. Choices are also mirrored in
 * globals, which the tests compare with the values handed over.
 */
#include "records/widgets/auswertungsdialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/widgets/eingabefelder.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "tests/support/dialog_test.h"

namespace {

using B = Auswertungsbefehl;

// The blanks and the line break belong to the message and are compared as they stand.
const QString kUnvollstaendig =
    QStringLiteral("      Die Datumseingaben sind      \n               unvollständig.      ");

// Plain UTF-8 literals, converted only when the file is written. A date is the text of the input
// mask, so "  .  .    " is a date left blank.
struct Buchung {
  const char *wohnung, *rubrik, *bezeichnung, *zahlungspartner, *datum;
};

// Two flats over three years, case-variant Rubrik texts and one booking
// whose date does not convert; the first and last dates are not the first
// and last records.
const std::vector<Buchung> kHaus = {
    {"EG", "Wasser", "Abschlag", "Stadtwerke", "15.03.2022"},    {"OG", "Müll", "Tonne", "Stadt", "03.01.2021"},
    {"EG", "wasser", "Nachzahlung", "Stadtwerke", "15.12.2023"}, {"OG", "Miete", "Januar", "Mieter OG", "  .  .    "},
    {"EG", "Abwasser", "Abschlag", "Stadtwerke", "01.07.2022"},
};

class CriteriaDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    Jahrtext = QStringLiteral("2026");
    // The services capture this fixture, so each test installs its own. They only note their call,
    // which turns the order of hiding, help and return to the data screen into a list that can be
    // compared.
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { ablauf_ << QStringLiteral("Datenbild"); },
        .Befehl_vorbereiten =
            [this](bool titel) { ablauf_ << (titel ? QStringLiteral("weg+Titel") : QStringLiteral("weg")); },
        .Hilfe = [this](int k) { ablauf_ << QStringLiteral("Hilfe %1").arg(k); },
    });
    buchungen(kHaus);
    dialog_ = std::make_unique<TForm5>();
  }
  void TearDown() override {
    // The dialog is destroyed while the base fixture is still set up, not after its clean-up.
    dialog_.reset();
    DialogTest::TearDown();
  }

  // Replaces the whole file. The dialog reads the bookings when it opens, not when it is built, so
  // a test may call this after SetUp and still see its own bookings.
  void buchungen(const std::vector<Buchung>& liste) {
    QByteArray bytes;
    for (const Buchung& b : liste) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, QString::fromUtf8(b.wohnung));
      s.setText(Objektsatz::Rubrik, QString::fromUtf8(b.rubrik));
      s.setText(Objektsatz::Bezeichnung, QString::fromUtf8(b.bezeichnung));
      s.setText(Objektsatz::Zahlungspartner, QString::fromUtf8(b.zahlungspartner));
      s.setText(Objektsatz::Datum, QString::fromUtf8(b.datum));
      // The second date of a booking stays blank, so the years and ranges the dialog presets can
      // only come from Datum.
      s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
      bytes += s.bytes();
    }
    writeFile(QStringLiteral("Haus.kvd"), bytes);
  }

  // Every hook installed; each records what it was handed.
  void alle_anschliessen() {
    // Builds one hook per name. The returned function keeps only the pointer to the name, which
    // works because the callers pass literals. The choice is copied into wahl_ and can be checked
    // after the dialog has closed.
    const auto merken = [this](const char* name) {
      return [this, name](const Auswertungswahl& w) {
        ziel_ = QString::fromLatin1(name);
        wahl_ = w;
      };
    };
    Auswertungsfenster_setzen({.Berechnen = merken("Berechnen"),
                               .Drucken = merken("Drucken"),
                               .Auswahl_Wohnung_drucken = merken("Auswahl_Wohnung_drucken"),
                               .Auswahl_Objekt_drucken = merken("Auswahl_Objekt_drucken")});
  }

  // The steps must be queued first: Oeffnen comes back only when the dialog is closed, so steps
  // given afterwards would come too late.
  void oeffnen(B befehl, std::function<void()> schritte) {
    Im_Dialog(*dialog_, std::move(schritte));
    dialog_->Oeffnen(befehl);
  }

 public:
  // Public because steps call it through a reference to CriteriaDialogTest, and C++ lets a derived
  // test class reach protected members only through its own type. The row is looked up by exact
  // spelling; a missing value ends the helper with a failure before a row of -1 is used. The click
  // goes to the viewport, whose coordinates visualRect uses.
  void wert_klicken(const QString& wert) {
    const int zeile = int(TForm5_ListBox1.werte().indexOf(wert));
    ASSERT_GE(zeile, 0) << wert.toStdString();
    QListView* l = dialog_->ListBox1;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(zeile, 0)).center());
  }
  // Setting the index in code does not raise Qt's signal for a user's choice, so the handler is
  // called directly. The positions follow the box: 0 Rubrik, 1 Bezeichnung, 2 Gezahlt an, 3
  // Hersteller.
  void feld_waehlen(int position) {
    dialog_->ComboBox1->setCurrentIndex(position);
    dialog_->ComboBox1Click();
  }

 protected:
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }

  std::unique_ptr<TForm5> dialog_;
  QStringList ablauf_;
  QString ziel_;
  // Empty means that no hook was called, which a default choice could not tell apart from a real
  // one.
  std::optional<Auswertungswahl> wahl_;
};

TEST_F(CriteriaDialogTest, PresetsComeFromTheBookingsRead) {
  TForm5& d = *dialog_;
  // Left over from an earlier opening: the presets replace it.
  d.ComboBox1->addItem(QStringLiteral("alt"));
  d.Edit1->setText(QStringLiteral("alt"));
  d.RadioButton16->setChecked(false);
  oeffnen(B::Wohnung_berechnen, [&] {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Berechnungskriterien wählen"));
    // The newest date, 15.12.2023, is in the third record and the oldest, 03.01.2021, in the
    // second. Taking the first or last record would give wrong limits, and the blank date of the
    // fourth must be passed over.
    EXPECT_EQ(Jahr_max, QStringLiteral("2023"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 2023);
    EXPECT_EQ(d.DateEdit1->Text(), QStringLiteral("03.01.2021"));
    EXPECT_EQ(d.DateEdit2->Text(), QStringLiteral("15.12.2023"));
    EXPECT_TRUE(d.RadioButton14->isChecked());
    EXPECT_TRUE(d.RadioButton16->isChecked());
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    EXPECT_TRUE(d.RxSpinEdit1->isEnabled());
    EXPECT_TRUE(d.Label3->isEnabled());
    // The year is the preset period, so the inputs of the date range are filled already but locked
    // until the range is chosen. The casts give the list one common element type.
    for (QWidget* w : {static_cast<QWidget*>(d.DateEdit1), static_cast<QWidget*>(d.DateEdit2),
                       static_cast<QWidget*>(d.Label4), static_cast<QWidget*>(d.Label5),
                       static_cast<QWidget*>(d.SpeedButton1), static_cast<QWidget*>(d.SpeedButton3)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    QStringList felder;
    for (int i = 0; i < d.ComboBox1->count(); ++i) felder << d.ComboBox1->itemText(i);
    EXPECT_EQ(felder, QStringList({"Rubrik", "Bezeichnung", "Gezahlt an", "Hersteller"}));
    EXPECT_TRUE(d.ComboBox1->currentText().isEmpty());
    EXPECT_FALSE(d.ListBox1->isEnabled());
    EXPECT_EQ(TForm5_ListBox1.werte(), QStringList({"Abwasser", "Miete", "Müll", "Wasser"}));
    // The search lists' fill does not count the bookings twice.
    EXPECT_EQ(Objektsaetze, 5);
    d.Button2Click();
  });
  // Opening hides the data screen and cancelling brings it back, with nothing in between.
  EXPECT_EQ(ablauf_, QStringList({"weg", "Datenbild"}));
}

TEST_F(CriteriaDialogTest, EachCommandSetsActionScopeAndCaptions) {
  // The unit term goes into caption slot 1. titel_weg says whether the title is hidden with the
  // data screen, and the last two flags say which scope buttons can be used.
  struct Fall {
    B befehl;
    const char* einheit;
    qint32 aktion;
    qint32 bereich;
    const char* r17;
    const char* r18;
    bool titel_weg;
    bool r17_frei, r18_frei;
  };
  // Captions are compared character by character, double blanks included. The term does not act
  // alike everywhere: "Konto" changes only the second caption of Wohnung_berechnen, both of
  // Wohnung_drucken and none of Alle_Wohnungen_berechnen.
  const Fall faelle[] = {
      {B::Wohnung_berechnen, "Wohnung", 0, 0, "Aktuelle Wohnung berechnen", "Alle Wohnungen  berechnen", false, true,
       true},
      {B::Wohnung_berechnen, "Konto", 0, 0, "Aktuelle Wohnung berechnen", "Alle Konten berechnen", false, true, true},
      {B::Wohnung_berechnen, "Raum", 0, 0, "Aktuelle Wohnung berechnen", "Alle Wohnungen  berechnen", false, true,
       true},
      {B::Alle_Wohnungen_berechnen, "Konto", 0, 1, "Aktuelle Wohnung  berechnen", "Alle Wohnungen berechnen", false,
       true, true},
      {B::Wohnung_drucken, "Konto", 4, 0, "Aktuelle Konto  berechnen", "Alle Konten berechnen", true, true, true},
      {B::Wohnung_drucken, "Kostenstelle", 4, 0, "Aktuelle Kostenstelle  berechnen", "Alle Kostenstellen  berechnen",
       true, true, true},
      {B::Alle_Wohnungen_drucken, "Wohnung", 4, 1, "Aktuelle Wohnung  berechnen", "Alle Wohnungen berechnen", false,
       true, true},
      {B::Auswahl_Wohnung_drucken, "Wohnung", 7, 0, "Aktuelle Wohnung  berechnen", "Alle Wohnungen  berechnen", false,
       true, false},
      {B::Auswahl_Objekt_drucken, "Raum", 8, 1, "Aktuelle Raum  berechnen", "Alle Raumen  berechnen", false, false,
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.einheit) + " " + std::to_string(int(f.befehl)));
    dialog_ = std::make_unique<TForm5>();
    ablauf_.clear();
    Beschriftungen.setSlot(1, QString::fromLatin1(f.einheit));
    // Starts from the opposite scope, 1 where 0 is expected and the reverse, so a command that
    // forgot to set it would fail. The term is set after the dialog was built, so the captions
    // have to be made on opening.
    Wohnungsbereich = 1 - f.bereich;
    TForm5& d = *dialog_;
    oeffnen(f.befehl, [&] {
      EXPECT_EQ(Aktion, f.aktion);
      EXPECT_EQ(Wohnungsbereich, f.bereich);
      EXPECT_EQ(Berechnungsansicht, f.bereich);
      EXPECT_EQ((f.bereich == 0 ? d.RadioButton17 : d.RadioButton18)->isChecked(), true);
      EXPECT_EQ(d.RadioButton17->text(), QString::fromUtf8(f.r17));
      EXPECT_EQ(d.RadioButton18->text(), QString::fromUtf8(f.r18));
      EXPECT_EQ(d.RadioButton17->isEnabled(), f.r17_frei);
      EXPECT_EQ(d.RadioButton18->isEnabled(), f.r18_frei);
      d.Button2Click();
    });
    // value(0) gives an empty text when nothing was noted, so a missing call fails the comparison
    // instead of reading past the list.
    EXPECT_EQ(ablauf_.value(0), f.titel_weg ? QStringLiteral("weg+Titel") : QStringLiteral("weg"));
  }
}

TEST_F(CriteriaDialogTest, WhatEachChoiceHandsOver) {
  // In the expected values monat 0 means no month. feld is the position in the field box and is 0
  // as well when no field was chosen. An empty titel means that the dialog hands over no title at
  // all, which is not the same as a blank one.
  struct Fall {
    const char* name;
    B befehl;
    const char* einheit;
    std::function<void(CriteriaDialogTest&, TForm5&)> schritte;
    const char* ziel;
    qint32 art, monat, jahr;
    const char* von;
    const char* bis;
    const char* kriterium;
    qint32 feld;
    std::optional<QString> titel;
  };
  // Chooses the range before the dates are entered, since its inputs are locked while the year is
  // the chosen period.
  const auto zeitraum = [](const char* von, const char* bis) {
    return [von, bis](CriteriaDialogTest&, TForm5& d) {
      d.RadioButton15->click();
      d.DateEdit1->Setzen(QString::fromLatin1(von));
      d.DateEdit2->Setzen(QString::fromLatin1(bis));
    };
  };
  // Runs a before b, and the order counts: choosing the range drops a month, so a month has to be
  // clicked after it to be kept. Both are captured as copies, so results can be nested.
  const auto und = [](auto a, auto b) {
    return [a, b](CriteriaDialogTest& t, TForm5& d) {
      a(t, d);
      b(t, d);
    };
  };
  const auto maerz = [](CriteriaDialogTest&, TForm5& d) { d.RadioButton[3]->click(); };
  // The text alone has no effect while "Alles berechnen" is on, so that button is switched off as
  // well. A row of the table leaves it on to show that the text is then ignored.
  const auto getippt = [](const char* text) {
    return [text](CriteriaDialogTest&, TForm5& d) {
      d.Edit1->setText(QString::fromUtf8(text));
      d.RadioButton16->setChecked(false);
    };
  };
  const auto jahr = [](int j) { return [j](CriteriaDialogTest&, TForm5& d) { d.RxSpinEdit1->setValue(j); }; };
  // Goes the way of the list: the click on a value fills the criterion and switches "Alles
  // berechnen" off by itself, so nothing else has to be set.
  const auto rubrik_wasser = [](CriteriaDialogTest& t, TForm5&) {
    t.feld_waehlen(0);
    t.wert_klicken(QStringLiteral("Wasser"));
  };
  const auto alle = [](CriteriaDialogTest&, TForm5& d) { d.RadioButton18->click(); };
  const QString bereich = QStringLiteral("Zeitraum vom 01.02.2022 bis 30.06.2022 berechnen.");
  // The kind of calculation follows from the period, and a criterion adds one to it: month and
  // year 1 or 2, year alone 3 or 4, range 5 or 6, range with month 7 or 8. "Müll" with March thus
  // gives 2, and "Wasser" with the range and March gives 8. Rows that do not touch the year expect
  // 2023, the newest booking year.
  const Fall faelle[] = {
      {"year", B::Wohnung_berechnen, "Wohnung", jahr(2022), "Berechnen", 3, 0, 2022, "", "", "", 0,
       QStringLiteral("Berechnen Jahr 2022")},
      {"month and year", B::Wohnung_berechnen, "Wohnung", maerz, "Berechnen", 1, 3, 2023, "", "", "", 0,
       QStringLiteral("Berechnen Monat März/Jahr 2023")},
      {"year and a value of the list", B::Wohnung_berechnen, "Wohnung", rubrik_wasser, "Berechnen", 4, 0, 2023, "", "",
       "Wasser", 0, QStringLiteral("Berechnen Jahr 2023")},
      {"month, year and criterion", B::Wohnung_berechnen, "Wohnung", und(maerz, getippt("Müll")), "Berechnen", 2, 3,
       2023, "", "", "Müll", 0, QStringLiteral("Berechnen Monat März/Jahr 2023")},
      {"typed criterion, no field: Rubrik", B::Wohnung_berechnen, "Wohnung", getippt("Miete"), "Berechnen", 4, 0, 2023,
       "", "", "Miete", 0, QStringLiteral("Berechnen Jahr 2023")},
      {"typed criterion of the payee", B::Wohnung_berechnen, "Wohnung",
       und([](CriteriaDialogTest& t, TForm5&) { t.feld_waehlen(2); }, getippt("Stadt")), "Berechnen", 4, 0, 2023, "",
       "", "Stadt", 2, QStringLiteral("Berechnen Jahr 2023")},
      {"criterion text ignored under Alles berechnen", B::Wohnung_berechnen, "Wohnung",
       [](CriteriaDialogTest&, TForm5& d) { d.Edit1->setText(QStringLiteral("Miete")); }, "Berechnen", 3, 0, 2023, "",
       "", "", 0, QStringLiteral("Berechnen Jahr 2023")},
      {"range", B::Wohnung_berechnen, "Wohnung", zeitraum("01.02.2022", "30.06.2022"), "Berechnen", 5, 0, 2023,
       "01.02.2022", "30.06.2022", "", 0, bereich},
      {"range and criterion", B::Wohnung_berechnen, "Wohnung",
       und(zeitraum("01.02.2022", "30.06.2022"), getippt("Wasser")), "Berechnen", 6, 0, 2023, "01.02.2022",
       "30.06.2022", "Wasser", 0, bereich},
      {"range, then a month", B::Wohnung_berechnen, "Wohnung", und(zeitraum("01.02.2022", "30.06.2022"), maerz),
       "Berechnen", 7, 3, 2023, "01.02.2022", "30.06.2022", "", 0, bereich},
      {"range, month and criterion", B::Wohnung_berechnen, "Wohnung",
       und(und(zeitraum("01.02.2022", "30.06.2022"), maerz), getippt("Wasser")), "Berechnen", 8, 3, 2023, "01.02.2022",
       "30.06.2022", "Wasser", 0, bereich},
      {"flat report", B::Wohnung_drucken, "Wohnung", jahr(2021), "Drucken", 3, 0, 2021, "", "", "", 0,
       QStringLiteral("> Aktuelle Wohnung  berechen <")},
      {"all accounts report", B::Wohnung_drucken, "Konto", alle, "Drucken", 3, 0, 2023, "", "", "", 0,
       QStringLiteral("> Alle Konten berechen <")},
      {"active account over a range", B::Wohnung_drucken, "Konto", zeitraum("01.02.2022", "30.06.2022"), "Drucken", 5,
       0, 2023, "01.02.2022", "30.06.2022", "", 0, QStringLiteral("> Aktuelles Konto  berechen <")},
      {"all flats report, other unit term", B::Alle_Wohnungen_drucken, "Raum", jahr(2022), "Drucken", 3, 0, 2022, "",
       "", "", 0, std::nullopt},
      {"self-configured flat", B::Auswahl_Wohnung_drucken, "Wohnung", maerz, "Auswahl_Wohnung_drucken", 1, 3, 2023, "",
       "", "", 0, QStringLiteral("> Aktuelle Wohnung  berechen <")},
      {"self-configured house", B::Auswahl_Objekt_drucken, "Wohnung", jahr(2022), "Auswahl_Objekt_drucken", 3, 0, 2022,
       "", "", "", 0, QStringLiteral("> Alle Wohnungen  berechen <")},
  };
  alle_anschliessen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A fresh dialog for every row, because a chosen month stays in the dialog between openings.
    // March from one row would otherwise turn the next row's 3 into 1.
    dialog_ = std::make_unique<TForm5>();
    // Cleared so that a row whose hook is not called cannot pass with the result of the row
    // before.
    ziel_.clear();
    wahl_.reset();
    Beschriftungen.setSlot(1, QString::fromLatin1(f.einheit));
    TForm5& d = *dialog_;
    oeffnen(f.befehl, [&] {
      f.schritte(*this, d);
      d.Button1Click();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(ziel_, QString::fromLatin1(f.ziel));
    // Has to stop the test here, as the next line reads the choice.
    ASSERT_TRUE(wahl_);
    const Auswertungswahl& w = *wahl_;
    EXPECT_EQ(w.Berechnungsart, f.art);
    // The choice handed over and the global of the same name must agree, since the dialog sets
    // both. The same holds for the month and the criterion.
    EXPECT_EQ(Berechnungsart, f.art);
    EXPECT_EQ(w.Auswahlmonat, f.monat);
    EXPECT_EQ(Auswahlmonat, f.monat);
    if (f.monat) {
      EXPECT_EQ(w.Auswahlmonatsname, QStringLiteral("März"));
    }
    // With a range the year plays no part, so the 2023 given in those rows is not checked.
    if (f.art <= 4) {
      EXPECT_EQ(w.Berechnungsjahr, f.jahr);
    }
    // An empty text converts to a null date, and two null dates are equal. Rows without a range
    // therefore demand that no dates are handed over, even though the date inputs hold presets.
    EXPECT_EQ(w.Datum_von, QDate::fromString(QString::fromLatin1(f.von), QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(w.Datum_bis, QDate::fromString(QString::fromLatin1(f.bis), QStringLiteral("dd.MM.yyyy")));
    // The global dates are compared for the range kinds only; for the others the test asks nothing
    // of them.
    if (f.art >= 5) {
      EXPECT_EQ(Datum_von, w.Datum_von);
      EXPECT_EQ(Datum_bis, w.Datum_bis);
    }
    EXPECT_EQ(w.Kriterium, QString::fromUtf8(f.kriterium));
    EXPECT_EQ(Kriterium, w.Kriterium);
    EXPECT_EQ(w.Kriterienfeld, f.feld);
    EXPECT_EQ(w.Titel, f.titel);
    EXPECT_TRUE(meldungen().isEmpty());
  }
}

TEST_F(CriteriaDialogTest, ChecksKeepTheDialogOpenWithTheirMessage) {
  struct Fall {
    const char* name;
    const char* von;
    const char* bis;
    messages::Kind art;
    QString meldung;
    const char* fokus;
  };
  // A date left blank gives the information that the input is incomplete, while one with digits
  // that form no date gives an error quoting the text, as with the half-typed "12.0 .2022". The
  // focus goes to the date at fault, and to the first when both are blank.
  const Fall faelle[] = {
      {"second date blank", "01.02.2022", "  .  .    ", messages::Kind::Information, kUnvollstaendig, "DateEdit2"},
      {"first date blank", "  .  .    ", "30.06.2022", messages::Kind::Information, kUnvollstaendig, "DateEdit1"},
      {"both blank", "  .  .    ", "  .  .    ", messages::Kind::Information, kUnvollstaendig, "DateEdit1"},
      {"partly typed date", "12.0 .2022", "30.06.2022", messages::Kind::Error,
       QStringLiteral("'12.0 .2022' ist kein gültiges Datum"), "DateEdit1"},
      {"no such day", "01.02.2022", "31.02.2022", messages::Kind::Error,
       QStringLiteral("'31.02.2022' ist kein gültiges Datum"), "DateEdit2"},
  };
  alle_anschliessen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // The kinds run from 1 to 8, so a 0 found at the end shows that the refused input did not
    // store one. The same dialog serves all rows, which is why the messages are cleared as well.
    Berechnungsart = 0;
    TForm5& d = *dialog_;
    oeffnen(B::Wohnung_berechnen, [&] {
      d.RadioButton15->click();
      d.DateEdit1->Setzen(QString::fromLatin1(f.von));
      d.DateEdit2->Setzen(QString::fromLatin1(f.bis));
      d.Button1Click();
      EXPECT_TRUE(d.isVisible());
      ASSERT_EQ(answerer_.shown.size(), 1);
      EXPECT_EQ(answerer_.shown[0].kind, f.art);
      EXPECT_EQ(answerer_.shown[0].text, f.meldung);
      ASSERT_TRUE(d.focusWidget());
      EXPECT_EQ(d.focusWidget()->objectName(), QString::fromLatin1(f.fokus));
      // The refused confirmation left the dialog open, so the steps have to cancel it.
      d.Button2Click();
    });
    EXPECT_TRUE(ziel_.isEmpty());
    EXPECT_EQ(Berechnungsart, 0);
  }
}

TEST_F(CriteriaDialogTest, AYearThatIsNoNumberIsRefused) {
  alle_anschliessen();
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    // Clearing removes only the text. The message quotes that text, hence the empty quotation
    // marks.
    d.RxSpinEdit1->clear();
    d.Button1Click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(meldungen(), QStringList({QStringLiteral("'' ist kein gültiger Integerwert")}));
    d.Button2Click();
  });
  EXPECT_TRUE(ziel_.isEmpty());
}

TEST_F(CriteriaDialogTest, TheYearStaysWithinTheBookingYears) {
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    // The bookings span 2021 to 2023: 2030 falls to 2023, 1990 rises to 2021 and 2022 stays. The
    // first entry names std::pair so that the list has an element type for the plain braces after
    // it.
    for (auto [getippt, gezeigt] : {std::pair{2030, 2023}, {1990, 2021}, {2022, 2022}}) {
      d.RxSpinEdit1->setValue(getippt);
      EXPECT_EQ(d.RxSpinEdit1->value(), gezeigt) << getippt;
    }
    // Typed, not yet confirmed: "Berechnen >>" takes it bounded too.
    d.RxSpinEdit1->selectAll();
    // The selected text is replaced by the typed digits. No other input takes the focus before the
    // confirmation, so the confirmation itself has to apply the limit and turn 2099 into 2023.
    QTest::keyClicks(d.RxSpinEdit1, QStringLiteral("2099"));
    d.Button1Click();
  });
  EXPECT_EQ(Berechnungsjahr, 2023);
}

TEST_F(CriteriaDialogTest, WithoutADatedBookingTheYearLimitEndsAndKeepsTheYear) {
  // The only booking has a blank date, so there is no year to limit by. The box then shows 1955
  // but accepts 2030 unchanged, unlike with dated bookings.
  buchungen({{"EG", "Miete", "Januar", "Mieter", "  .  .    "}});
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    EXPECT_EQ(Jahr_max, QStringLiteral("1955"));
    EXPECT_EQ(d.RxSpinEdit1->value(), 1955);
    d.RxSpinEdit1->setValue(2030);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2030);
    d.Button2Click();
  });
}

TEST_F(CriteriaDialogTest, TheValueListFollowsTheChosenField) {
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    // Bezeichnung has five entries in the file but four values, as "Abschlag" occurs twice and is
    // listed once.
    feld_waehlen(1);
    EXPECT_TRUE(d.ListBox1->isEnabled());
    EXPECT_EQ(TForm5_ListBox1.werte(), QStringList({"Abschlag", "Januar", "Nachzahlung", "Tonne"}));
    feld_waehlen(0);
    // Of the spellings "Wasser" and "wasser" the first in the file is listed.
    EXPECT_EQ(TForm5_ListBox1.werte(), QStringList({"Abwasser", "Miete", "Müll", "Wasser"}));
    wert_klicken(QStringLiteral("Müll"));
    // One click must reach the global, the text box and the "Alles berechnen" button together; if
    // one were left out, the criterion shown and the one used would differ.
    EXPECT_EQ(Kriterium, QStringLiteral("Müll"));
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("Müll"));
    EXPECT_FALSE(d.RadioButton16->isChecked());
    // "Alles berechnen" again: the criterion text goes.
    d.RadioButton16->click();
    EXPECT_TRUE(d.RadioButton16->isChecked());
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    // A typed field name lists nothing; no field text disables the list.
    d.ComboBox1->setEditText(QStringLiteral("Betrag"));
    d.ComboBox1Click();
    EXPECT_TRUE(TForm5_ListBox1.werte().isEmpty());
    // The handler is not called here: emptying the text has to disable the list by itself.
    d.ComboBox1->setEditText(QString());
    EXPECT_FALSE(d.ListBox1->isEnabled());
    d.Button2Click();
  });
}

TEST_F(CriteriaDialogTest, PeriodButtonsSwitchTheirInputsAndTheClearButtonsEmpty) {
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    // A month is chosen first so that there is something to drop. Choosing the range moves the
    // check to entry 13, outside the months 1 to 12.
    d.RadioButton[5]->click();
    d.RadioButton15->click();
    EXPECT_TRUE(d.RadioButton[13]->isChecked());
    EXPECT_FALSE(d.RxSpinEdit1->isEnabled());
    EXPECT_TRUE(d.DateEdit1->isEnabled());
    EXPECT_TRUE(d.SpeedButton3->isEnabled());
    EXPECT_EQ(d.focusWidget(), d.DateEdit1);
    d.SpeedButton1->click();
    d.SpeedButton3->click();
    EXPECT_EQ(d.DateEdit1->Text(), TDateEdit::leer());
    EXPECT_EQ(d.DateEdit2->Text(), TDateEdit::leer());
    d.RadioButton14->click();
    EXPECT_TRUE(d.RxSpinEdit1->isEnabled());
    EXPECT_FALSE(d.DateEdit2->isEnabled());
    // Help does not close the dialog, so the cancel is still needed, and the list below shows help
    // between hiding and return.
    d.Button3Click();
    d.Button2Click();
  });
  EXPECT_EQ(ablauf_, QStringList({"weg", "Hilfe 1150", "Datenbild"}));
}

TEST_F(CriteriaDialogTest, TheMonthChoiceOutlastsTheDialog) {
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    d.RadioButton[8]->click();
    d.Button2Click();
  });
  // The same dialog object is opened again, with another command. The month is kept, while the
  // period and "Alles berechnen" are preset anew on each opening.
  oeffnen(B::Alle_Wohnungen_berechnen, [&] {
    EXPECT_TRUE(d.RadioButton[8]->isChecked());
    d.Button2Click();
  });
}

// The year and range choices lie inside the month box: neither a second
// click on the chosen month nor a month chosen unchecks the other choice.
TEST_F(CriteriaDialogTest, ClickingTheChosenMonthAgainKeepsMonthAndYear) {
  alle_anschliessen();
  TForm5& d = *dialog_;
  oeffnen(B::Wohnung_berechnen, [&] {
    // On the button's indicator, as a user clicks it.
    const auto klicken = [](QRadioButton* k) { QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(6, k->height() / 2)); };
    klicken(d.RadioButton[3]);
    klicken(d.RadioButton[3]);
    EXPECT_TRUE(d.RadioButton[3]->isChecked());
    EXPECT_TRUE(d.RadioButton14->isChecked());
    klicken(d.RadioButton[5]);
    EXPECT_FALSE(d.RadioButton[3]->isChecked());
    EXPECT_TRUE(d.RadioButton14->isChecked());
    d.Button1->click();
  });
  // Month and year without a criterion give kind 1, and the month is the last one clicked, 5 and
  // not 3.
  ASSERT_TRUE(wahl_);
  EXPECT_EQ(wahl_->Berechnungsart, 1);
  EXPECT_EQ(wahl_->Auswahlmonat, 5);
}

TEST_F(CriteriaDialogTest, WithoutAHookOrForTheOtherScopeTheDataScreenComesBack) {
  // An empty bereich leaves the scope set by the command. mit_fenster decides whether the report
  // hooks are there to be called.
  struct Fall {
    B befehl;
    bool mit_fenster;
    std::function<void(TForm5&)> bereich;
  };
  const Fall faelle[] = {
      {B::Wohnung_berechnen, false, {}},
      {B::Wohnung_drucken, false, {}},
      {B::Auswahl_Objekt_drucken, false, {}},
      // The self-configured reports have one scope each; should the other
      // be chosen all the same, nothing is printed.
      {B::Auswahl_Wohnung_drucken, true,
       [](TForm5& d) {
         // This command disables RadioButton18, and Qt ignores click() on a disabled button. The
         // state is therefore set and the handler called directly. The house report does the same
         // with RadioButton17.
         d.RadioButton18->setChecked(true);
         d.RadioButton18Click();
       }},
      {B::Auswahl_Objekt_drucken, true,
       [](TForm5& d) {
         d.RadioButton17->setChecked(true);
         d.RadioButton17Click();
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int(f.befehl));
    // Passing an empty set takes away the hooks of an earlier row, so the rows without hooks do
    // not depend on their place in the table.
    Auswertungsfenster_setzen({});
    if (f.mit_fenster) alle_anschliessen();
    ziel_.clear();
    ablauf_.clear();
    TForm5& d = *dialog_;
    oeffnen(f.befehl, [&] {
      if (f.bereich) f.bereich(d);
      d.Button1Click();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(ziel_.isEmpty());
    // With no report to show, the screen hidden on opening must come back as the last step, or the
    // user would be left without one.
    EXPECT_EQ(ablauf_.last(), QStringLiteral("Datenbild"));
  }
}

}  // namespace
