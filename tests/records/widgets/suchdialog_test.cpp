/*
 * The tests search bookings in the active house (kind 1) or in all houses (kind 2). suchen fills
 * in the dialog and starts it; hits of kind 1 appear in the grid of liste_, those of kind 2 in
 * that of such_, and from either a hit can be opened in aendern_. The windows share global state,
 * above all AktivesObjekt, which is another house while one of its hits is being changed. After
 * searches of all houses, wie_vorher therefore checks that the active house, the title and the
 * options file are as before.
 */
#include "records/widgets/suchdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/core/record_file.h"
#include "platform/widgets/eingabefelder.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/objektsuche.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sane_konfiguration.h"

namespace {

// The fields of a booking that the tests vary. The texts are UTF-16 because some contain umlauts,
// and a negative amount is an expense.
struct Buchung {
  const char16_t* wohnung;
  const char16_t* bezeichnung;
  double betrag;
  const char16_t* datum;
};

// Joins the bookings into the bytes of a house file. Their order matters: the position counted
// from 1 is the record number the hit lists show.
QByteArray buchungen(const std::vector<Buchung>& liste) {
  QByteArray b;
  for (const Buchung& x : liste) {
    Objektsatz s;
    s.setText(Objektsatz::Wohnung, QString::fromUtf16(x.wohnung));
    s.setText(Objektsatz::Rubrik, QStringLiteral("Garten"));
    s.setText(Objektsatz::Bezeichnung, QString::fromUtf16(x.bezeichnung));
    s.setNumber(Objektsatz::Betrag, x.betrag);
    s.setText(Objektsatz::Datum, QString::fromUtf16(x.datum));
    // A booking without an appointment gets the empty date mask here, not an empty text.
    s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
    b += s.bytes();
  }
  return b;
}

const QString kKeineTreffer =
    QStringLiteral(" Keine gesuchten Daten vorhanden.      \n                                        ");

// What the user does in the dialog before "Suchen >>".
struct Eingabe {
  int knopf = 1;  // the criterion's radio button
  QString text;   // Edit1, Edit2 or the date field, by the criterion
  // Index in the comparison box of the criterion: 0 is >=, 1 is <= and 2 is =. It counts only for
  // the amount and the two dates.
  int vergleich = 0;
  // Counts only for the criteria that search for a text.
  bool exakt = false;
};

class SearchDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    sane_.emplace(false);
    Menuetexte_anlegen();
    opt_anlegen();
    // Three houses; "B" is active. Bookings of "A" and "C" share texts with "B".
    writeFile(QStringLiteral("A.kvd"),
              buchungen({{u"EG", u"Gartenhaus", -150.0, u"01.02.2023"}, {u"OG", u"Keller", 12.5, u"15.02.2023"}}));
    // The values sit on the borders of the searches. "  haus " has blanks around it and
    // "Hausmeister" only contains the word. The amounts -12.5, 12.0, 12.5 and 99.99 lie on both
    // sides of the limits used.
    writeFile(QStringLiteral("B.kvd"), buchungen({{u"EG", u"Dach", -12.5, u"10.01.2023"},
                                                  {u"EG", u"  haus ", 12.0, u"15.02.2023"},
                                                  {u"OG", u"Äpfel", 12.5, u"15.02.2023"},
                                                  {u"OG", u"Hausmeister", 99.99, u"01.03.2024"}}));
    // The name is in capitals and the date has no leading zeros.
    writeFile(QStringLiteral("C.kvd"), buchungen({{u"DG", u"HAUS", 0.0, u"1.3.2024"}}));
    AktivesObjekt = QStringLiteral("B");
    AktiveWohnung = QStringLiteral("EG");
    // The bytes of the options file as set-up leaves them; wie_vorher compares against them later.
    optionen_ = readFile(QStringLiteral("Domivo.opt"));
    Hauptfenster_Dienste_setzen({.Statustext = [this](const QString& t) { status_ << t; },
                                 .Titel_setzen = [this] { titel_ << AktivesObjekt; }});
    // All four windows exist together, because a search leads from the dialog to a hit list and
    // from there to the change dialog.
    liste_ = std::make_unique<Tbearbeiten>();
    such_ = std::make_unique<Tobj_such>();
    aendern_ = std::make_unique<TForm13>();
    dialog_ = std::make_unique<TForm9>();
  }
  // The windows go in the reverse order of their creation. Only then are the callbacks emptied,
  // which hold this fixture and would otherwise outlive it.
  void TearDown() override {
    dialog_.reset();
    aendern_.reset();
    such_.reset();
    liste_.reset();
    Hauptfenster_Dienste_setzen({});
    sane_.reset();
    DialogTest::TearDown();
  }

  // Opens the dialog as the command does, makes the input and presses
  // "Suchen >>"; `danach` runs inside the dialog afterwards.
  void suchen(int suchart, const Eingabe& e, std::function<void()> danach = {}) {
    Im_Dialog(*dialog_, [&] {
      TForm9& d = *dialog_;
      // The criterion comes first, as a click on its radio button enables the inputs that belong
      // to it.
      d.RadioButton[size_t(e.knopf)]->click();
      if (e.knopf == 5) {
        d.ComboBox3->setCurrentIndex(e.vergleich);
        d.Edit2->setText(e.text);
      } else if (e.knopf == 6 || e.knopf == 7) {
        (e.knopf == 6 ? d.ComboBox1 : d.ComboBox2)->setCurrentIndex(e.vergleich);
        TDateEdit* feld = e.knopf == 6 ? d.DateEdit1 : d.DateEdit2;
        // An empty text leaves the date field untouched, which is how the case without a date is
        // made.
        if (!e.text.isEmpty()) feld->Setzen(e.text);
      } else if (e.knopf == 8) {
        d.RxSpinEdit1->setValue(e.text.toInt());
      } else {
        d.Edit1->setText(e.text);
        d.CheckBox1->setChecked(e.exakt);
      }
      d.Button1->click();
      // A search that is refused leaves the dialog open. danach then has to close it, or Oeffnen
      // never returns.
      if (danach) danach();
    });
    dialog_->Oeffnen(suchart);
    // Lets events still waiting run, so that the checks after this call see their effects.
    QCoreApplication::processEvents();
  }

  // The fixed rows hold the titles and are skipped. The cells are trimmed because amounts and some
  // texts carry blanks. Cells takes the column first and then the row.
  static QStringList spalte(const TFilterGrid& g, int c) {
    QStringList out;
    for (int r = g.FixedRows(); r < g.RowCount(); ++r) out << g.Cells(c, r).trimmed();
    return out;
  }
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }
  // The active house, the refreshes of the title and the options file are
  // as before the command.
  void wie_vorher() {
    EXPECT_EQ(AktivesObjekt, QStringLiteral("B"));
    EXPECT_TRUE(Gemerktes_Objekt.isEmpty());
    // Each entry is the house that was active when the title was refreshed. A refresh during a
    // temporary switch would leave "A" or "C" here, even with "B" active again by now.
    for (const QString& t : titel_) EXPECT_EQ(t, QStringLiteral("B"));
    EXPECT_EQ(readFile(QStringLiteral("Domivo.opt")), optionen_);
    // The flag is 1 while the dialog is open, so 0 shows that it was closed properly.
    EXPECT_EQ(Suchdialog_offen, 0);
  }

  // Optional, so that set-up and tear-down decide when it begins and ends, and not the order of
  // the members.
  std::optional<SaneKonfiguration> sane_;
  std::unique_ptr<Tbearbeiten> liste_;
  std::unique_ptr<Tobj_such> such_;
  std::unique_ptr<TForm13> aendern_;
  std::unique_ptr<TForm9> dialog_;
  QByteArray optionen_;
  // One entry for each refresh of the title.
  QStringList titel_;
  QStringList status_;
};

// The presets are read from the bookings of "B" when the dialog opens. Its four bookings name only
// the flats EG and OG, hence two entries in the first pick list.
TEST_F(SearchDialogTest, OpeningPresetsTheDialogFromTheBookingsRead) {
  // Differs from every year in the bookings, so a start value of 2023 can only come from them.
  Jahrtext = QStringLiteral("2026");
  Im_Dialog(*dialog_, [&] {
    TForm9& d = *dialog_;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Daten im aktuellen Objekt suchen"));
    EXPECT_EQ(Suchdialog_offen, 1);
    EXPECT_TRUE(d.RadioButton[1]->isChecked());
    EXPECT_EQ(d.RadioButton[1]->text(), QStringLiteral("Wohnung"));
    EXPECT_EQ(d.RadioButton[9]->text(), QStringLiteral("Bild Beleg"));
    EXPECT_EQ(d.RadioButton[8]->text(), QStringLiteral("Was wurde gekauft im Jahr >>>"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Bitte eine Wohnung auswählen."));
    EXPECT_EQ(d.GroupBox2->title(), QStringLiteral("Wohnung suchen"));
    EXPECT_EQ(d.Label2->text(), QStringLiteral("€"));
    EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("  >="));
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.DateEdit1->isEnabled());
    EXPECT_FALSE(d.RxSpinEdit1->isEnabled());
    EXPECT_TRUE(d.Edit1->isEnabled());
    // The year the bookings of "B" begin with, not "3000" or "0000".
    EXPECT_EQ(d.RxSpinEdit1->value(), 2023);
    EXPECT_FALSE(d.ListBox[2]->isVisible() && d.ListBox[1]->isVisible());
    // The pick lists hold the active house's values only.
    EXPECT_EQ(d.ListBox[1]->model()->rowCount(), 2);

    // Choosing criteria enables their inputs.
    d.RadioButton[5]->click();
    EXPECT_TRUE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.Edit1->isEnabled());
    d.RadioButton[3]->click();
    EXPECT_EQ(d.GroupBox2->title(), QStringLiteral("Bezeichnung suchen"));
    EXPECT_TRUE(d.ListBox[3]->isVisible());
    EXPECT_FALSE(d.ListBox[1]->isVisible());
    // A pick copies its entry into the search text.
    const QModelIndex i = d.ListBox[3]->model()->index(0, 0);
    d.ListBox[3]->setCurrentIndex(i);
    // Setting the current index is not a click, so the handler is called directly.
    d.ListBoxClick(3);
    EXPECT_EQ(d.Edit1->text(), i.data().toString());
    d.Button2->click();
  });
  dialog_->Oeffnen(1);
  EXPECT_EQ(Suchdialog_offen, 0);
}

TEST_F(SearchDialogTest, SearchInTheActiveHouseShowsItsHits) {
  struct Fall {
    const char* name;
    Eingabe eingabe;
    QStringList nummern;  // empty: no hits
  };
  // The numbers are the records of "B". "haus" is found in "  haus " (2) and "Hausmeister" (4),
  // whatever the letter case. The exact search for "HAUS" takes only record 2, so letter case and
  // outer blanks do not count there. An amount <= 12 finds -12.5 and 12.0; >= 12,01 finds 12.5 and
  // 99.99. "Keller" is only in house "A" and gives no hit.
  const Fall faelle[] = {
      {"text anywhere", {3, QStringLiteral("haus")}, {"2", "4"}},
      {"exact text", {3, QStringLiteral("HAUS"), 0, true}, {"2"}},
      {"amount = with cents", {5, QStringLiteral("12,50"), 2}, {"3"}},
      {"amount = an expense", {5, QStringLiteral("-12,50"), 2}, {"1"}},
      {"amount <= 12", {5, QStringLiteral("12"), 1}, {"1", "2"}},
      {"amount >= 12,01", {5, QStringLiteral("12,01"), 0}, {"3", "4"}},
      {"booking date >=", {6, QStringLiteral("15.02.2023"), 0}, {"2", "3", "4"}},
      {"booking date =", {6, QStringLiteral("10.01.2023"), 2}, {"1"}},
      {"year", {8, QStringLiteral("2024")}, {"4"}},
      {"no hits", {3, QStringLiteral("Keller")}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // Hidden before each case, so that a visible list can only come from this search.
    liste_->hide();
    suchen(1, f.eingabe);
    if (f.nummern.isEmpty()) {
      // Without a hit the user gets the message, and the list does not open.
      EXPECT_EQ(meldungen(), QStringList{kKeineTreffer});
      EXPECT_FALSE(liste_->isVisible());
      continue;
    }
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'|').toStdString();
    ASSERT_TRUE(liste_->isVisible());
    EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Datensatz bearbeiten"));
    EXPECT_EQ(Ansichtsart, 1);
    const TFilterGrid& g = *liste_->FilterGrid1;
    EXPECT_EQ(spalte(g, 0), f.nummern);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Nr"));
    EXPECT_EQ(g.findColInfo(5)->Typ, ' ');
    EXPECT_EQ(g.findColInfo(14)->Typ, 'I');
  }
  // The amount with its currency, as the search view shows it.
  suchen(1, {5, QStringLiteral("-12,50"), 2});
  // Read without trimming, because the padding on the left belongs to what is checked.
  EXPECT_EQ(liste_->FilterGrid1->Cells(5, 1), QStringLiteral("      -12,50 €"));
}

TEST_F(SearchDialogTest, TheDialogChecksItsInput) {
  struct Fall {
    const char* name;
    Eingabe eingabe;
    QString meldung;
  };
  // "12.50" is refused because the decimal sign is a comma; the point groups thousands, as in
  // -1.234,56.
  const Fall faelle[] = {
      {"no text",
       {3, QString()},
       QStringLiteral(
           "    Bitte einen Begriff zum suchen eingeben.   \n     Benutzen sie zur Info den Hilfebutton.    \n")},
      {"no date",
       {6, QString()},
       QStringLiteral(
           "    Bitte einen Begriff zum suchen eingeben.   \n     Benutzen sie zur Info den Hilfebutton.    \n")},
      {"an amount that is none",
       {5, QStringLiteral("12.50")},
       QStringLiteral("Bitte geben Sie einen gültigen Betrag ein, zum Beispiel 12,50 oder -1.234,56.")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    // The closure runs after "Suchen >>" and proves that the refusal kept the dialog open. Its
    // click on Button2 is what ends the modal loop.
    suchen(1, f.eingabe, [&] {
      // Told, and still open for a new input.
      EXPECT_TRUE(dialog_->isVisible());
      dialog_->Button2->click();
    });
    EXPECT_EQ(meldungen(), QStringList{f.meldung});
    EXPECT_FALSE(liste_->isVisible());
  }
  // A house without bookings.
  AktivesObjekt = QStringLiteral("Neu");
  // There is no file Neu.kvd, so the search meets a house without any booking.
  answerer_.shown.clear();
  suchen(1, {3, QStringLiteral("haus")}, [&] {
    EXPECT_TRUE(dialog_->isVisible());
    dialog_->Button2->click();
  });
  EXPECT_EQ(meldungen(),
            QStringList{QStringLiteral("      Keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ")});
}

// 31 February is not in the calendar and "kein Datum" is no date at all. Both bookings are left
// out and counted in one hint.
TEST_F(SearchDialogTest, BookingsWithADateThatDoesNotConvertAreSkippedAndReported) {
  writeFile(QStringLiteral("B.kvd"), buchungen({{u"EG", u"Dach", -12.5, u"31.02.2023"},
                                                {u"EG", u"Tür", 12.0, u"15.02.2023"},
                                                {u"EG", u"Fenster", 1.0, u"kein Datum"}}));
  suchen(1, {6, QStringLiteral("01.01.2023"), 0});
  // The booking keeps its record number 2; the skipped one before it does not move the count.
  EXPECT_EQ(spalte(*liste_->FilterGrid1, 0), QStringList{"2"});
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Hint);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("2 Buchungen wurden übergangen")));
}

// The open list has to follow the file, since its row numbers are used to reach the records.
TEST_F(SearchDialogTest, HitsInTheActiveHouseFollowAWriteToItsFile) {
  suchen(1, {3, QStringLiteral("haus")});
  ASSERT_EQ(spalte(*liste_->FilterGrid1, 0), (QStringList{"2", "4"}));
  // A booking goes in before them: the rows name the records anew.
  ASSERT_TRUE(RecordFile(path(QStringLiteral("B.kvd")), Objektsatz::Size)
                  .insert(0, QByteArrayView(buchungen({{u"EG", u"Neu", 1.0, u"01.01.2020"}}))));
  // The list learns of the write through the event loop, so without this call the old rows would
  // still stand there.
  QCoreApplication::processEvents();
  // The new booking in front pushes records 2 and 4 to 3 and 5. It is no hit itself, as "Neu" does
  // not contain "haus".
  EXPECT_EQ(spalte(*liste_->FilterGrid1, 0), (QStringList{"3", "5"}));
  EXPECT_EQ(liste_->FilterGrid1->Cells(0, 0), QStringLiteral("Nr"));
}

TEST_F(SearchDialogTest, SearchInAllHousesListsHitsInHouseOrder) {
  suchen(2, {3, QStringLiteral("haus")});
  ASSERT_TRUE(such_->isVisible());
  const TFilterGrid& g = *such_->FilterGrid1;
  // The houses follow each other by name, and the record numbers start again in each: 1 in A, 2
  // and 4 in B, 1 in C.
  EXPECT_EQ(spalte(g, 1), (QStringList{"A.kvd", "B.kvd", "B.kvd", "C.kvd"}));
  EXPECT_EQ(spalte(g, 0), (QStringList{"1", "2", "4", "1"}));
  EXPECT_EQ(spalte(g, 4), (QStringList{"Gartenhaus", "haus", "Hausmeister", "HAUS"}));
  const QStringList titel = g.Rows(0);
  EXPECT_EQ(titel.mid(0, 3), (QStringList{" Nr. ", "Objekt", "Wohnung"}));
  EXPECT_EQ(titel[10], QStringLiteral("Temin"));
  // The amount is in column 6 here and in column 5 of the single-house list, because the house
  // takes a column of its own.
  EXPECT_EQ(g.Cells(6, 1), QStringLiteral("     -150,00 €"));
  EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Daten in allen Objekten suchen"));
  // The pick lists hold every house's values.
  EXPECT_EQ(TForm9_Listen.ListBox1.rowCount(), 3);
  // Checked while the hits are still on screen: the house must be restored when the search is
  // over, not only when its window closes.
  wie_vorher();
  such_->Button2->click();
  EXPECT_FALSE(such_->isVisible());
  wie_vorher();
}

TEST_F(SearchDialogTest, EveryWayOutOfTheSearchInAllHousesLeavesTheHouseAsItWas) {
  struct Fall {
    const char* name;
    Eingabe eingabe;
    std::function<void()> im_dialog;  // instead of "Suchen >>"
    std::function<void()> danach;
  };
  // The first two cases leave the dialog without searching. The next two search and get no list,
  // one for want of hits and one for a date that does not exist. The last two reach the hits and
  // close them in two ways.
  const Fall faelle[] = {
      {"Beenden", {}, [this] { dialog_->Button2->click(); }, {}},
      {"the close box", {}, [this] { dialog_->close(); }, {}},
      {"no hits", {3, QStringLiteral("Keller im Mond")}, {}, {}},
      {"a date that does not convert", {6, QStringLiteral("31.02.2023")}, {}, {}},
      {"the hits' Beenden", {3, QStringLiteral("haus")}, {}, [this] { such_->Button2->click(); }},
      {"the hits' close box", {3, QStringLiteral("haus")}, {}, [this] { such_->close(); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Emptied for each case, so that wie_vorher judges only the title refreshes of this way out.
    titel_.clear();
    status_.clear();
    if (f.im_dialog) {
      Im_Dialog(*dialog_, [&] { f.im_dialog(); });
      dialog_->Oeffnen(2);
    } else {
      suchen(2, f.eingabe);
    }
    if (f.danach) {
      EXPECT_TRUE(such_->isVisible());
      f.danach();
    }
    EXPECT_FALSE(such_->isVisible());
    wie_vorher();
  }
}

TEST_F(SearchDialogTest, AHitOfAnotherHouseOpensInItsChangeDialog) {
  suchen(2, {3, QStringLiteral("haus")});
  ASSERT_TRUE(such_->isVisible());
  TFilterGrid& g = *such_->FilterGrid1;
  // Row 0 holds the titles and the hits are A 1, B 2, B 4 and C 1, so row 4 is the booking of "C".
  g.setRow(4);  // "HAUS" of house C
  QString gezeigt;
  QString aktiv;
  // House and text are noted inside the change dialog, because by the time Button1Click returns
  // "B" is active again.
  Im_Dialog(*aendern_, [&] {
    aktiv = AktivesObjekt;
    gezeigt = aendern_->EBezeichnung->text();
    aendern_->Button2->click();
  });
  such_->Button1Click();
  EXPECT_EQ(aktiv, QStringLiteral("C"));
  EXPECT_EQ(gezeigt, QStringLiteral("HAUS"));
  // The number counts within the hit's own house, where "HAUS" is the first record.
  EXPECT_EQ(Satznummer, 1);
  EXPECT_FALSE(such_->isVisible());
  wie_vorher();
}

TEST_F(SearchDialogTest, HitsOfAllHousesFollowAWriteToAHouseFile) {
  suchen(2, {3, QStringLiteral("haus")});
  // "Haustür" is a hit itself, so "C" now gives two rows: the new booking as number 1 and "HAUS"
  // moved to number 2.
  ASSERT_TRUE(RecordFile(path(QStringLiteral("C.kvd")), Objektsatz::Size)
                  .insert(0, QByteArrayView(buchungen({{u"EG", u"Haustür", 1.0, u"01.01.2020"}}))));
  QCoreApplication::processEvents();
  const TFilterGrid& g = *such_->FilterGrid1;
  EXPECT_EQ(spalte(g, 1), (QStringList{"A.kvd", "B.kvd", "B.kvd", "C.kvd", "C.kvd"}));
  EXPECT_EQ(spalte(g, 0), (QStringList{"1", "2", "4", "1", "2"}));
  such_->Button2->click();
}

}  // namespace

namespace {

// After sorting, a row no longer stands where the search put it, so the record has to be found
// from the row shown. Otherwise the wrong booking would be opened for change.
TEST_F(SearchDialogTest, BearbeitenOpensTheBookingOfTheRowShownAfterASort) {
  struct Fall {
    const char* name;
    int suchart;
    int spalte;  // sorted by, ascending
    int zeile;   // data row chosen
    QString haus;
    QString bezeichnung;
    qint32 nummer;
  };
  // By Bezeichnung, house "B" gives haus, Hausmeister, so row 2 is record 4. Over all houses the
  // order is Gartenhaus, haus, HAUS, Hausmeister; the two equal names stay in house order and row
  // 3 belongs to "C". By number the records come as 1, 1, 2, 4, and row 4 is Hausmeister in "B".
  const Fall faelle[] = {
      {"active house, by Bezeichnung", 1, 3, 2, QStringLiteral("B"), QStringLiteral("Hausmeister"), 4},
      {"all houses, by Bezeichnung", 2, 4, 3, QStringLiteral("C"), QStringLiteral("HAUS"), 1},
      {"all houses, by number", 2, 0, 4, QStringLiteral("B"), QStringLiteral("Hausmeister"), 4},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    suchen(f.suchart, {3, QStringLiteral("haus")});
    // Both kinds use the same grid class, so the sorting and the choice of row are shared from
    // here on.
    TFilterGrid& g = f.suchart == 1 ? *liste_->FilterGrid1 : *such_->FilterGrid1;
    g.sortBy(f.spalte, sdAufsteigend);
    g.setRow(f.zeile);
    QString aktiv;
    QString gezeigt;
    Im_Dialog(*aendern_, [&] {
      aktiv = AktivesObjekt;
      gezeigt = aendern_->EBezeichnung->text();
      aendern_->Button2->click();
    });
    if (f.suchart == 1) {
      // setRow is not a click, so the handler for the click is called before the button, in the
      // order a user would cause.
      liste_->FilterGrid1Click();
      liste_->Button1Click();
    } else {
      such_->FilterGrid1Click();
      such_->Button1Click();
    }
    EXPECT_EQ(aktiv, f.haus);
    EXPECT_EQ(gezeigt, f.bezeichnung);
    EXPECT_EQ(Satznummer, f.nummer);
    wie_vorher();
  }
}

// The amount 12,50 is found twice: Keller, the second booking of "A", and the third of "B".
TEST_F(SearchDialogTest, TheHitsOfAllHousesAreExportedWithTheirHouse) {
  suchen(2, {5, QStringLiteral("12,50"), 2});
  ASSERT_EQ(such_->Trefferzahl(), 2);
  const QString ziel = path(QStringLiteral("treffer"));
  // Takes the place of the file chooser. The name is given without an extension, and the export
  // adds .csv, as the file read below shows.
  such_->Exportdatei_waehlen = [&](const QString&) { return ziel; };
  answerer_.shown.clear();
  such_->Button4Click();
  EXPECT_EQ(meldungen(), QStringList{QStringLiteral(" Die Daten wurden exportiert.  ")});
  const QList<QByteArray> zeilen = readFile(QStringLiteral("treffer.csv")).split('\n');
  ASSERT_EQ(zeilen.size(), 4);  // three lines, each ended by CR LF
  EXPECT_TRUE(zeilen[0].startsWith("Objekt#Wohnung#Rubrik#Bezeichnung#Gezahlt an#Betrag#"));
  EXPECT_TRUE(zeilen[0].endsWith("Temin#Vorlauf#Sonstiges#Hersteller#Kundendienst#\r"));
  EXPECT_TRUE(zeilen[1].startsWith("A.kvd#OG#Garten#Keller#"));
  EXPECT_TRUE(zeilen[2].startsWith("B.kvd#OG#Garten#"));
  // Every field is followed by "#", the last one too, so 14 fields give 14 signs in the title line
  // and in both data lines.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zeilen[i].count('#'), 14);

  // A full disk: reported, no confirmation, and no partial file.
  answerer_.shown.clear();
  const QString voll = path(QStringLiteral("voll.csv"));
  such_->Exportdatei_waehlen = [&](const QString&) { return voll; };
  {
    // The start of the title line up to "Betrag#" already has 52 characters, so with 40 bytes the
    // export fails before any booking is complete. The block ends the life of the limit before the
    // checks.
    FileSizeLimit grenze(40);
    ASSERT_TRUE(grenze.ok());
    such_->Button4Click();
  }
  // The failure arrives in writeErrors_ and not among the messages, which is why meldungen stays
  // empty.
  EXPECT_EQ(writeErrors_.size(), 1);
  EXPECT_TRUE(meldungen().isEmpty());
  EXPECT_FALSE(QFile::exists(voll));
  such_->Button2->click();
}

}  // namespace

namespace {

// The hits belong to a criterion and not to a fixed house: when the active house changes, the same
// search runs on the new one.
TEST_F(SearchDialogTest, OpenHitsFollowTheActiveHouseWithTheSameCriterion) {
  suchen(1, {3, QStringLiteral("haus")});
  ASSERT_EQ(spalte(*liste_->FilterGrid1, 0), (QStringList{"2", "4"}));
  AktivesObjekt = QStringLiteral("C");
  // The list is told of the change by this call; the search dialog is not opened again. In "C"
  // only record 1, "HAUS", matches.
  liste_->Aktiv_gewechselt();
  EXPECT_EQ(spalte(*liste_->FilterGrid1, 0), QStringList{"1"});
  EXPECT_EQ(spalte(*liste_->FilterGrid1, 3), QStringList{"HAUS"});
  AktivesObjekt = QStringLiteral("B");
}

}  // namespace
