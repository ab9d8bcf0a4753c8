/*
 * Opens the flat chooser TWWechseln against a small house written to the test folder and checks
 * what it shows and what it changes. Tests go through oeffnen, which takes a snapshot of the
 * dialog as it first shows, then runs the test's own steps inside it. Afterwards they compare that
 * snapshot with the globals AktiveWohnung and Wechselart, the files on disk and the log of main
 * window services that were called. Mode 1 switches the active flat and mode 2 copies energy
 * master data into it; mode 3 is covered for its captions and for leaving things alone when
 * nothing is chosen.
 */
#include "records/widgets/wohnung_wahl.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "platform/widgets/dialogbausteine.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/core/wohnungen.h"
#include "tests/support/dialog_test.h"

namespace {

QString s8(const char* s) { return QString::fromUtf8(s); }

// The bytes step by 5 from the seed, so contents from different seeds can be told apart: seed 7
// begins 7, 12, 17 and seed 3 begins 3, 8, 13.
QByteArray energy(char seed) {
  QByteArray b(Energiestammdaten_Groesse, '\0');
  for (int i = 0; i < b.size(); ++i) b[i] = char(seed + i * 5);
  return b;
}

// What the chooser showed and what the main window was asked to do.
struct Gesehen {
  QString titel;
  QString haus;
  QString label4;
  QStringList liste;
  // Starts as true so that a chooser that never showed fails the EXPECT_FALSE checks instead of
  // passing them.
  bool wechseln = true;
};

class FlatChooserTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    // Has to be set before flatFile runs, which uses it as the first part of each file name, as in
    // "Haus Sonnenweg_EG links.Bew".
    AktivesObjekt = QStringLiteral("Haus Sonnenweg");
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), {});
    for (const char* w : {"EG links", "1. OG rechts", "Dachgeschoss"}) flatFile(s8(w));
    AktiveWohnung = QStringLiteral("EG links");
    // Each service only logs its name, so a test can compare which ones ran and in what order. The
    // lambdas hold this and must not be called once the fixture is gone.
    Hauptfenster_Dienste_setzen({
        .Titel_setzen = [this] { dienste_ << QStringLiteral("Titel"); },
        .Datenbild_zeigen = [this] { dienste_ << QStringLiteral("Datenbild"); },
        .Hilfe = [this](int k) { hilfe_ = k; },
        .Stammdaten_Wohnung = [this] { dienste_ << QStringLiteral("Stammdaten"); },
        .Energie_Stammdaten = [this] { dienste_ << QStringLiteral("Energie"); },
        .Objektuebersicht = [this] { dienste_ << QStringLiteral("Uebersicht"); },
    });
  }
  // Writes the flat's record for the active house. Empty bytes count as not given and are replaced
  // by a record with the flat's name and an occupant such as "Bewohner EG links".
  void flatFile(const QString& wohnung, const QByteArray& bytes = {}) {
    WohnungsSatz s;
    s.setText(WohnungsSatz::Wohnungsname, wohnung);
    s.setText(WohnungsSatz::Name, QString(QStringLiteral("Bewohner ") + wohnung));
    writeFile(AktivesObjekt + QLatin1Char('_') + wohnung + QStringLiteral(".Bew"), bytes.isEmpty() ? s.bytes() : bytes);
  }
  // Opens the chooser in `modus`; `schritte` run inside it once it shows.
  Gesehen oeffnen(qint32 modus, std::function<void(TWWechseln&)> schritte) {
    Gesehen g;
    // Registered before Oeffnen, because the callback fills g by reference while the chooser is
    // open and g is returned right after.
    Im_neuen_Dialog("TWWechseln", [&](QDialog& d) {
      auto& w = static_cast<TWWechseln&>(d);
      g.titel = w.windowTitle();
      g.haus = w.Label3->text();
      g.label4 = w.Label4->text();
      for (int i = 0; i < w.ListBox1->count(); ++i) g.liste << w.ListBox1->item(i)->text();
      // Read before schritte, so it tells whether the button was enabled with no flat chosen yet,
      // whatever the test does later.
      g.wechseln = w.Button1->isEnabled();
      schritte(w);
    });
    TWWechseln::Oeffnen(modus);
    return g;
  }
  // Demands exactly one match, so a missing or doubly listed flat fails here. The ASSERT leaves
  // only this function; the caller's steps still go on.
  static void waehlen(TWWechseln& w, const QString& wohnung) {
    const QList<QListWidgetItem*> treffer = w.ListBox1->findItems(wohnung, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << wohnung.toStdString();
    w.ListBox1->setCurrentItem(treffer.first());
  }

  QStringList dienste_;
  int hilfe_ = -1;
};

TEST_F(FlatChooserTest, SwitchMakesTheChosenFlatActive) {
  const Gesehen g = oeffnen(1, [](TWWechseln& w) {
    waehlen(w, QStringLiteral("Dachgeschoss"));
    EXPECT_TRUE(w.Button1->isEnabled());
    w.Button1->click();
  });
  EXPECT_EQ(g.titel, s8("Wählen Sie eine Wohnung aus."));
  EXPECT_EQ(g.haus, QStringLiteral("Haus Sonnenweg"));
  EXPECT_EQ(g.label4, QStringLiteral("eine Wohnung aus."));
  EXPECT_EQ(g.liste,
            (QStringList{QStringLiteral("1. OG rechts"), QStringLiteral("Dachgeschoss"), QStringLiteral("EG links")}));
  EXPECT_FALSE(g.wechseln);
  EXPECT_EQ(Wechselart, 1);
  EXPECT_EQ(AktiveWohnung, QStringLiteral("Dachgeschoss"));
  // The choice must also reach the options file, not just the global in memory.
  EXPECT_EQ(readText(readFile(QStringLiteral("Domivo.opt")).constData(), Optionssatz::Wohnung_gespeichert),
            QStringLiteral("Dachgeschoss"));
  EXPECT_EQ(dienste_,
            (QStringList{QStringLiteral("Titel"), QStringLiteral("Uebersicht"), QStringLiteral("Datenbild")}));
}

// The single click only selects the row and enables the button; the double click then accepts
// without the button. Row 0 is "1. OG rechts" because the list is sorted. The clicks go to the
// viewport, since visualItemRect gives viewport coordinates.
TEST_F(FlatChooserTest, DoubleClickChoosesToo) {
  oeffnen(1, [](TWWechseln& w) {
    const QListWidgetItem* eintrag = w.ListBox1->item(0);
    const QPoint mitte = w.ListBox1->visualItemRect(eintrag).center();
    QTest::mouseClick(w.ListBox1->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_TRUE(w.Button1->isEnabled());
    QTest::mouseDClick(w.ListBox1->viewport(), Qt::LeftButton, {}, mitte);
  });
  EXPECT_EQ(AktiveWohnung, QStringLiteral("1. OG rechts"));
}

TEST_F(FlatChooserTest, NothingHappensWithoutAChoiceInAnyMode) {
  // Gives mode 2 something to copy, so a row wrongly taken as chosen would leave a .Ste file for
  // "EG links".
  writeFile(QStringLiteral("Haus Sonnenweg_Dachgeschoss.Ste"), energy(1));
  const QByteArray optionen = readFile(QStringLiteral("Domivo.opt"));
  const QByteArray bewohner = readFile(QStringLiteral("Haus Sonnenweg_EG links.Bew"));
  for (qint32 modus : {1, 2, 3}) {
    SCOPED_TRACE(modus);
    // The three modes share one fixture, so the log of the mode before has to go.
    dienste_.clear();
    oeffnen(modus, [](TWWechseln& w) {
      // The keyboard may move the current row without choosing it.
      w.ListBox1->setFocus();
      // Called directly, because click() does nothing on a disabled button and would not reach the
      // handler's own check.
      w.Button1Click();
      EXPECT_TRUE(w.isVisible());
      w.Button2->click();
    });
    EXPECT_EQ(AktiveWohnung, QStringLiteral("EG links"));
    EXPECT_EQ(readFile(QStringLiteral("Domivo.opt")), optionen);
    EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg_EG links.Bew")), bewohner);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus Sonnenweg_EG links.Ste"))));
    // "Abbrechen" brings back the data screen, nothing else.
    EXPECT_EQ(dienste_, QStringList{QStringLiteral("Datenbild")});
  }
}

// In mode 2 the chosen flat is the source and the active flat the target: "EG links" ends up with
// the bytes of "Dachgeschoss" and stays active.
TEST_F(FlatChooserTest, EnergyMasterDataOfTheChosenFlatAreCopied) {
  writeFile(QStringLiteral("Haus Sonnenweg_Dachgeschoss.Ste"), energy(7));
  const Gesehen g = oeffnen(2, [](TWWechseln& w) {
    waehlen(w, QStringLiteral("Dachgeschoss"));
    w.Button1->click();
  });
  // The energy dialogs name only the house.
  EXPECT_EQ(g.titel, s8("Wohnung auswählen"));
  EXPECT_EQ(g.label4, QStringLiteral("eine  Wohnung aus."));
  EXPECT_EQ(g.haus, QStringLiteral("Haus Sonnenweg"));
  EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg_EG links.Ste")), energy(7));
  EXPECT_EQ(dienste_, (QStringList{QStringLiteral("Energie"), QStringLiteral("Datenbild")}));
  EXPECT_EQ(AktiveWohnung, QStringLiteral("EG links"));
}

TEST_F(FlatChooserTest, EnergyCopyFromAFlatWithoutMasterDataDoesNothing) {
  writeFile(QStringLiteral("Haus Sonnenweg_EG links.Ste"), energy(3));
  // Starts as true, so the check below fails if the steps never ran.
  bool offen = true;
  oeffnen(2, [&](TWWechseln& w) {
    waehlen(w, QStringLiteral("1. OG rechts"));
    w.Button1->click();
    offen = w.isVisible();
  });
  EXPECT_FALSE(offen);
  EXPECT_EQ(readFile(QStringLiteral("Haus Sonnenweg_EG links.Ste")), energy(3));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Haus Sonnenweg_1. OG rechts.Ste"))));
  // The chooser closes without a message, the target keeps its own data, and the energy service is
  // not called.
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(dienste_, QStringList{QStringLiteral("Datenbild")});
}

TEST_F(FlatChooserTest, LongFlatNamesAreListedAsTheHouseListGivesThem) {
  const QString lang = QStringLiteral("Dachgeschoss links hinten");  // 25 characters
  flatFile(lang);
  // A flat of the longer house "Haus Sonnenweg_Hof" is not this house's.
  writeFile(QStringLiteral("Haus Sonnenweg_Hof.kvd"), {});
  // This name also begins with "Haus Sonnenweg_", so matching on that prefix alone would list a
  // flat "Hof_Remise" here.
  writeFile(QStringLiteral("Haus Sonnenweg_Hof_Remise.Bew"), QByteArray(WohnungsSatz::Size, '\0'));
  const Gesehen g = oeffnen(1, [&](TWWechseln& w) {
    waehlen(w, lang);
    w.Button1->click();
  });
  // Whole, as the house's flat list gives it; sorted by name, not by file name
  // ("Dachgeschoss links hinten.Bew" comes before "Dachgeschoss.Bew").
  ASSERT_TRUE(Wohnungen_lesen().contains(lang));
  // By file name the space in the long name would sort before the dot of ".Bew"; by flat name the
  // shorter "Dachgeschoss" comes first.
  EXPECT_EQ(g.liste, (QStringList{QStringLiteral("1. OG rechts"), QStringLiteral("Dachgeschoss"), lang,
                                  QStringLiteral("EG links")}));
  EXPECT_EQ(AktiveWohnung, lang);
}

// The title puts the term after "eine" unchanged, while Label4 has a wording per known term and
// falls back to "eine  Wohnung aus." for others such as "Einheit". Mode 2 ignores the term in
// both.
TEST_F(FlatChooserTest, CaptionsFollowTheModeAndTheUnitTerm) {
  const struct {
    const char* begriff;
    qint32 modus;
    const char* titel;
    const char* label4;
  } faelle[] = {
      {"Wohnung", 1, "Wählen Sie eine Wohnung aus.", "eine Wohnung aus."},
      {"Kostenstelle", 1, "Wählen Sie eine Kostenstelle aus.", "eine Kostenstelle aus."},
      {"Konto", 1, "Wählen Sie eine Konto aus.", "ein Konto aus."},
      {"Einheit", 1, "Wählen Sie eine Einheit aus.", "eine  Wohnung aus."},
      {"Konto", 3, "Wählen Sie eine Konto aus.", "ein Konto aus."},
      {"Kostenstelle", 3, "Wählen Sie eine Kostenstelle aus.", "eine Kostenstelle aus."},
      {"Konto", 2, "Wohnung auswählen", "eine  Wohnung aus."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.begriff << " mode " << f.modus);
    // Set before opening, since the snapshot already holds the finished captions.
    Beschriftungen.setSlot(1, s8(f.begriff));
    const Gesehen g = oeffnen(f.modus, [](TWWechseln& w) {
      EXPECT_EQ(w.Button1->text(), QStringLiteral("Wechseln >>"));
      w.Button2->click();
    });
    EXPECT_EQ(g.titel, s8(f.titel));
    EXPECT_EQ(g.label4, s8(f.label4));
  }
}

TEST_F(FlatChooserTest, EachCallShowsAFreshChooserWithItsOwnHelp) {
  oeffnen(1, [this](TWWechseln& w) {
    const QRect schirm = QGuiApplication::primaryScreen()->geometry();
    // Placed before it shows, when the frame is not known yet.
    EXPECT_EQ(w.pos(), schirm.topLeft() + Mittelplatz(schirm.size(), w.size()));
    w.Button3->click();
    EXPECT_EQ(hilfe_, 400);
    // Chosen but then cancelled: the next chooser must start without a choice again.
    waehlen(w, QStringLiteral("EG links"));
    w.Button2->click();
  });
  // Added between the two openings, so it can appear only if the list is read anew for each.
  flatFile(QStringLiteral("Neu"));
  const Gesehen g = oeffnen(1, [](TWWechseln& w) { w.Button2->click(); });
  EXPECT_TRUE(g.liste.contains(QStringLiteral("Neu")));
  EXPECT_FALSE(g.wechseln);
}

}  // namespace
