/*
 * Runs the main window TForm1 on the fixture's own data folder and checks what it puts into
 * labels, menus, files and pixels. Much of the state is global (Optionen, Beschriftungen,
 * Farbwerte, AktivesObjekt), so a test usually sets it first, then builds the window with
 * fenster() and, where needed, calls Titel_setzen() or zeigen(). Message boxes wait for no user:
 * answerer_ records them and takes replies from a script. Option results are read back from the
 * file, not from memory. The last two fixtures cover the painted background and the change of
 * visual style.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/record.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/hilfefenster.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/kodierer.h"
#include "records/core/optionen.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/befehlsrahmen.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/stil.h"
#include "shell/widgets/termin_dialog.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

// Compared character for character, including padding blanks and line breaks. A changed blank in
// the program's text makes the count in the start-up test drop to 0.
const QString kKeinObjekt = QStringLiteral(
    "            Es ist kein aktives Objekt vorhanden.      \n   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein   \n"
    "   Objekt aus, oder legen Sie im Menüpunkt >Datei<     \n   \"Neues Objekt anlegen\" ein neues Objekt an.         \n"
    "          Möchten Sie ein neues Objekt auswählen?      \n");
const QString kNichtGefunden = QStringLiteral("Datei wurde nicht gefunden.");
const QString kUngueltig =
    QStringLiteral("Ungültige ausführbare Datei. Entweder keine Windows-Anwendung oder Fehler in der EXE-Datei.");

// Owns at most one main window at a time and puts the application-wide quit setting back after
// each test.
class MainWindowTest : public DialogTest {
 protected:
  // The base class goes first because the data folder it provides is handed to the data layer.
  // Hilfedatei is global and could still name a help file found by an earlier test.
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    // A closing main window must not end the test program's event loops.
    QApplication::setQuitOnLastWindowClosed(false);
  }
  // The window goes before the quit setting returns and before the base class cleans up, so its
  // destructor still runs with the test's surroundings in place.
  void TearDown() override {
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }

  // Destroys the old window before building the new one. Assigning alone would construct the
  // second while the first still lives, and the old destructor would then run after the new window
  // had set itself up. References from an earlier call dangle after this.
  TForm1& fenster() {
    fenster_.reset();
    fenster_ = std::make_unique<TForm1>();
    return *fenster_;
  }
  // The options as the file holds them.
  qint32 gespeichert(Int32Field feld) const {
    Optionssatz datei;
    datei.assign(readFile(QStringLiteral("Domivo.opt")));
    return datei.int32(feld);
  }
  // Changes both the record in memory and the file. A failed ASSERT leaves only this helper, not
  // the calling test, although the test is still marked as failed.
  void speichere_option(Int32Field feld, qint32 wert) {
    Optionen.setInt32(feld, wert);
    ASSERT_TRUE(opt_speichern());
  }
  // Lists the box texts in order of appearance since shown was last cleared. Tests that compare
  // the whole list clear it first, because building a window can itself report a missing help
  // file.
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // Shown and laid out, so that geometry and painting are real.
  void zeigen(TForm1& w) {
    w.show();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TForm1> fenster_;
  bool quitOnClose_ = true;
};

// Uses isHidden() rather than isVisible(): a child of a window that was never shown is not
// visible, yet it counts as hidden only if it was hidden itself.
bool titel_sichtbar(const TForm1& w) { return !w.Label1->isHidden() && !w.Label2->isHidden() && !w.Label3->isHidden(); }
// Not the opposite of titel_sichtbar(): with one label hidden and two showing, both functions
// return false. Tests check both to catch such a mixed state.
bool titel_verborgen(const TForm1& w) { return w.Label1->isHidden() && w.Label2->isHidden() && w.Label3->isHidden(); }

// --- caption and status line ----------------------------------------------------------

TEST_F(MainWindowTest, RefreshWritesCaptionStatusLineAndNotices) {
  const struct {
    const char* fall;
    const char* einheit;
    const char* objekt;
    const char* wohnung;
    const char* panel0;
  } faelle[] = {
      {"flat", "Wohnung", "Haus Lindenweg", "EG links", "  Aktives Objekt:  Haus Lindenweg >>> Wohnung: EG links"},
      {"account", "Konto", "Firma", "4711", "  Aktives Objekt:  Firma >>> Konto: 4711"},
      {"no active flat", "Wohnung", "Haus Lindenweg", "", "  Aktives Objekt:  Haus Lindenweg >>> Wohnung: "},
  };
  // One window serves all rows, so each refresh must also replace what the row before it left
  // behind.
  TForm1& w = fenster();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Beschriftungen.setSlot(1, QString::fromUtf8(f.einheit));
    AktivesObjekt = QString::fromUtf8(f.objekt);
    AktiveWohnung = QString::fromUtf8(f.wohnung);
    // A marker put in before the refresh. If decoding the notices left its own result in this
    // global, the comparison further down would fail.
    Kodiertext = QStringLiteral("vom Passwort");
    w.Titel_setzen();
    EXPECT_EQ(w.StatusBar1_Panels[0]->text(), QString::fromUtf8(f.panel0));
    EXPECT_EQ(w.StatusBar1_Panels[1]->text(),
              QStringLiteral("Domivo – Haus- und Wohnungsverwaltung     Datensicherung im Menü >Sonstiges<  "));
    // The notices are decoded without disturbing what the encoder holds for others.
    EXPECT_EQ(Kodiertext, QStringLiteral("vom Passwort"));
    const QDate heute = QDate::currentDate();
    EXPECT_EQ(w.windowTitle(), Titelzeile(heute));
    EXPECT_EQ(Jahrtext, QString::number(heute.year()));
    EXPECT_EQ(Datumtext, heute.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  }
}

TEST_F(MainWindowTest, DataRoutinesReachTheWindowThroughTheServices) {
  TForm1& w = fenster();
  Statustext_zeigen(QStringLiteral("Bitte warten . . .Datendatei wird sortiert."));
  EXPECT_EQ(w.StatusBar1_Panels[0]->text(), QStringLiteral("Bitte warten . . .Datendatei wird sortiert."));
  AktivesObjekt = QStringLiteral("Haus");
  ::Titel_setzen();
  EXPECT_TRUE(w.StatusBar1_Panels[0]->text().startsWith(QStringLiteral("  Aktives Objekt:  Haus >>> ")));
  // Nothing is expected of the two calls that follow except that they return; a service still
  // holding the destroyed window would be calling into freed memory.
  fenster_.reset();
  // A closed window is no longer called.
  ::Titel_setzen();
  Statustext_zeigen(QStringLiteral("x"));
}

// --- the data-screen switch -------------------------------------------------------------

TEST_F(MainWindowTest, DataScreenFollowsTheSwitchInTheOptions) {
  // The stored value is inverted: 0 shows the data screen and 1 turns it off. Panel2 and the three
  // title labels take turns, and the menu text names the action that a click would perform.
  const struct {
    const char* fall;
    qint32 aus;
    bool panel2;
    bool titel;
    bool haken;
    const char* eintrag;
  } faelle[] = {
      {"on", 0, true, false, true, "Datenbildschirm ausschalten"},
      {"off", 1, false, true, false, "Datenbildschirm einschalten"},
      // Any other value only hides the data screen; item and labels stay as designed.
      {"other value", 7, false, true, true, "Datenbildschirm Ein/Aus"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    speichere_option(Optionssatz::Datenbild_aus, f.aus);
    TForm1& w = fenster();
    w.Titel_setzen();
    EXPECT_EQ(!w.Panel2->isHidden(), f.panel2);
    EXPECT_EQ(titel_sichtbar(w), f.titel);
    // Together with the line before, this demands that the three labels agree. One label left over
    // would make both helpers false and fail one of the checks.
    EXPECT_EQ(titel_verborgen(w), !f.titel);
    EXPECT_EQ(w.DatenbildschirmEinAus1->isChecked(), f.haken);
    EXPECT_EQ(w.DatenbildschirmEinAus1->text(), QString::fromUtf8(f.eintrag));
  }
}

TEST_F(MainWindowTest, MenuItemSwitchesTheDataScreenAndSavesIt) {
  TForm1& w = fenster();
  w.Titel_setzen();
  // With nothing saved by the test the data screen starts switched on, which makes the first
  // trigger below a switch to off.
  ASSERT_TRUE(w.DatenbildschirmEinAus1->isChecked());

  // Triggering a checkable action flips its check mark before the handler runs. The mark goes from
  // set to clear, the file gets 1, and the second trigger brings everything back with 0.
  w.DatenbildschirmEinAus1->trigger();
  EXPECT_EQ(gespeichert(Optionssatz::Datenbild_aus), 1);
  EXPECT_TRUE(w.Panel2->isHidden());
  EXPECT_TRUE(titel_sichtbar(w));
  EXPECT_FALSE(w.DatenbildschirmEinAus1->isChecked());
  EXPECT_EQ(w.DatenbildschirmEinAus1->text(), QStringLiteral("Datenbildschirm einschalten"));

  w.DatenbildschirmEinAus1->trigger();
  EXPECT_EQ(gespeichert(Optionssatz::Datenbild_aus), 0);
  EXPECT_FALSE(w.Panel2->isHidden());
  EXPECT_TRUE(titel_verborgen(w));
  EXPECT_TRUE(w.DatenbildschirmEinAus1->isChecked());
  EXPECT_EQ(w.DatenbildschirmEinAus1->text(), QStringLiteral("Datenbildschirm ausschalten"));
}

// --- menu -----------------------------------------------------------------------------------

TEST_F(MainWindowTest, MenuBarHoldsTheMenusAndCommandsInOrder) {
  TForm1& w = fenster();
  QStringList oben;
  // actions() returns the entries in menu bar order, so a new, moved or renamed menu shows up as a
  // difference. Blanks and mnemonic signs are part of the compared text.
  for (QAction* a : w.MainMenu1->actions()) oben << a->text();
  EXPECT_EQ(oben, (QStringList{"  ", "Daten &erfassen  ", "&Datei", "Bearbeiten", "&Berechnen", "S&uchen", "Dr&ucken  ",
                               "Diagramm", "&Sonstiges", "Auf neue Updates prüfen", "So beginnen Sie", "&Hilfe", "Info",
                               "Weitere Programme"}));

  const struct {
    QMenu* menue;
    QStringList namen;
  } menues[] = {
      {w.DatenerfassenMenue, {"Datenerfassen1", "Energieerfassen1", "erminerfassen1"}},
      {w.DateiMenue,
       {"Objektwechseln1", "Wohnungwechseln1", "NeuesObjektanlegen1", "NeueWohnunganlegen1", "NeuesEnergiebuchanlegen1",
        "Objektlschen1", "Wohnunglschen1", "Energiedateilschen1", "ermindateilschen1", "AktuellesObjektsortieren1",
        "Objektumbenennen1"}},
      {w.BearbeitenMenue,
       {"Objektbearbeiten1", "Wohnungbearbeiten1", "Rubrikbearbeiten1", "Hausenergiedateibearbeiten1",
        "BewohnerWohnungndern1", "erminlisteanzeigenbearbeiten1"}},
      {w.BerechnenMenue,
       {"Wohnungberechnen1", "AlleWohnungendesObjektesberechnen1", "Gesamtberechnen1", "Hausenergieberechnen1",
        "HausenergieGesamtberechnen1", "HausenergieGesamtberechnungnachJahrundMonaten1"}},
      {w.SuchenMenue, {"Objektsuchen1", "DateninallenObjektensuchen1", "Hausenergiesuchen1"}},
      {w.DruckenMenue,
       {"Wohnungdrucken1", "AlleWohnungenberechnen1", "Energiedateiberechnendrucken1",
        "EnergiedateiGesamtberechnendrucken1", "Energiedateidrucken1", "AuswahlWohnungberechnendrucken1",
        "AuswahlObjektberechnendrucken1", "AuswahlHausenergiedrucken1", "erminedrucken1", "Druckoptionen1"}},
      {w.DiagrammMenue, {"Kosten1", "Diagrammauswhlen1", "Diagrammartauswhlen1"}},
      {w.SonstigesMenue,
       {"Stammdaten1", "StammdatenMieter1", "HausenergieStammdaten1", "Einstellungen1", "PasswortEinstellungen1",
        "Eingabefeldbeschriftungndern1", "Datensicherung2", "DatenbildschirmEinAus1", "Datenbildschirmbewegen1",
        "FarbenSchrifteneinstellen1", "AufverfgbareUpdatesprfen2", "Sonderangebot1", "Autor2",
        "WebseitedesAutorsbesuchen1", "WeitereProgrammedesAutors2", "EnergiedatenausKalventobernehmen1"}},
      {w.HilfeMenue, {"Inhalt1", "Allgemein1"}},
  };
  for (const auto& m : menues) {
    SCOPED_TRACE(m.menue->title().toStdString());
    // Collects object names because the captions change with the unit term. A separator is an
    // action too and would appear here, normally as an empty name.
    QStringList namen;
    for (QAction* a : m.menue->actions()) namen << a->objectName();
    EXPECT_EQ(namen, m.namen);
  }

  // Texts with doubled blanks, a trailing blank or a literal "&".
  const struct {
    // In an action text a single & marks the mnemonic and && stands for a visible ampersand.
    // text() returns the raw string, so the expectations carry these signs as well.
    QAction* eintrag;
    const char* text;
  } texte[] = {
      {w.Datensicherung2, "&Datensicherung && Wiederherstellung"},
      {w.FarbenSchrifteneinstellen1, "Farben && Schriften einstellen"},
      {w.Eingabefeldbeschriftungndern1, "Eingabefeldbeschriftung  bearbeiten"},
      {w.Datenbildschirmbewegen1, "Datenbildschirm  ausrichten"},
      {w.Diagrammartauswhlen1, "Diagrammart auswählen "},
      {w.HausenergieStammdaten1, "Stammdaten Hausenergie "},
      {w.EnergiedatenausKalventobernehmen1, "Energiedaten aus  Kalvento übernehmen."},
      {w.Druckoptionen1, "Druck&optionen"},
      {w.Inhalt1, "&Inhalt"},
  };
  for (const auto& t : texte) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(t.eintrag->text(), QString::fromUtf8(t.text));
  }
  EXPECT_TRUE(w.DatenbildschirmEinAus1->isCheckable());
}

TEST_F(MainWindowTest, CaptionsFollowTheUnitTerm) {
  // Expected texts are spelled out because the endings do not follow one rule: Wohnung gives Neue
  // and Wohnungen, Konto gives Neues and Konten. An unknown term just gets "en" appended, as in
  // kontoen.
  const struct {
    const char* einheit;
    const char* neu;
    const char* aktuelle;
    const char* alle;
    const char* gesamt;
    const char* alle_drucken;
    const char* auswahl_drucken;
    const char* auswahl_objekt;
  } faelle[] = {
      {"Wohnung", "Neue Wohnung anlegen", "Aktuelle Wohnung des Objektes berechnen",
       "Alle Wohnungen des Objektes berechnen", "Alle Wohnungen des Objektes gesamt berechnen",
       "Alle Wohnung berechnen drucken", "Aktuelle Wohnung berechnen drucken", "Alle Wohnung berechnen drucken"},
      {"Kostenstelle", "Neue Kostenstelle anlegen", "Aktuelle Kostenstelle des Objektes berechnen",
       "Alle Kostenstellen des Objektes berechnen", "Alle Kostenstellen des Objektes gesamt berechnen",
       "Alle Kostenstellen berechnen drucken", "Aktuelle Kostenstellen berechnen drucken",
       "Alle Kostenstellen berechnen drucken"},
      {"Konto", "Neues Konto anlegen", "Aktuelles Konto des Objektes berechnen", "Alle Konten des Objektes berechnen",
       "Alle Konten des Objektes gesamt berechnen", "Alle Konten berechnen drucken",
       "Aktuelles Konten berechnen drucken", "Alle Konten berechnen drucken"},
      // Compared exactly: a term in other letter case is another term and keeps the designed texts.
      {"konto", "Neue Wohnung anlegen", "Aktuelle konto berechnen", "Alle kontoen des Objektes berechnen",
       "Alle kontoen des Objektes gesamt berechnen", "Alle Wohnungen berechnen drucken",
       "Auswahl Wohnung berechnen drucken", "Auswahl Objekt berechnen drucken"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.einheit);
    const QString U = QString::fromUtf8(f.einheit);
    // The terms must be in place before the window is built: no refresh is called here, so the
    // captions checked are those the constructor composed.
    Beschriftungen.setSlot(1, U);
    Beschriftungen.setSlot(2, QStringLiteral("Rubrik"));
    TForm1& w = fenster();
    EXPECT_EQ(w.NeueWohnunganlegen1->text(), QString::fromUtf8(f.neu));
    EXPECT_EQ(w.Wohnungberechnen1->text(), QString::fromUtf8(f.aktuelle));
    EXPECT_EQ(w.AlleWohnungendesObjektesberechnen1->text(), QString::fromUtf8(f.alle));
    EXPECT_EQ(w.Gesamtberechnen1->text(), QString::fromUtf8(f.gesamt));
    EXPECT_EQ(w.AlleWohnungenberechnen1->text(), QString::fromUtf8(f.alle_drucken));
    EXPECT_EQ(w.AuswahlObjektberechnendrucken1->text(), QString::fromUtf8(f.auswahl_objekt));
    EXPECT_EQ(w.AuswahlWohnungberechnendrucken1->text(), QString::fromUtf8(f.auswahl_drucken));
    EXPECT_EQ(w.SpeedButton3->text(), U);
    EXPECT_EQ(w.Wohnungwechseln1->text(), U + QStringLiteral(" wechseln"));
    EXPECT_EQ(w.BewohnerWohnungndern1->text(), QStringLiteral("Bewohner/") + U + QStringLiteral(" ändern"));
    EXPECT_EQ(w.Rubrikbearbeiten1->text(), QStringLiteral("Rubrik bearbeiten"));
  }
}

// --- toolbar ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, ToolbarButtonsInOrderWithTheirTextsAndHints) {
  TForm1& w = fenster();
  // Positions and heights are meaningful only once the layout has run, which takes a shown window
  // and processed events.
  zeigen(w);
  const struct {
    QToolButton* knopf;
    const char* text;
    const char* hinweis;
  } knoepfe[] = {
      {w.SpeedButton1, "Erfassen", "Wohnungsdaten erfassen."},
      {w.SpeedButton2, "Objekt", "Objekt ansehen und bearbeiten."},
      {w.SpeedButton3, "Wohnung", "Eine Wohnung bearbeiten."},
      {w.SpeedButton14, "Objekt", ""},
      {w.SpeedButton11, "Wohnung", "Wohnung wechseln."},
      {w.SpeedButton4, "Berechnen", "Wohnung berechnen."},
      {w.SpeedButton5, "Gesamt", "Alle Wohnungen berechnen."},
      {w.SpeedButton8, "Suchen", "Verschiedenes suchen"},
      {w.SpeedButton6, "Objekt", "Einen Raum berechnen und drucken."},
      {w.SpeedButton7, "Gesamt", "Alle Räume berechnen und drucken."},
      {w.SpeedButton9, "Diagramm", "Diagramm einstellen."},
      {w.SpeedButton12, "Gestallten", "Farben & Schriften ändern."},
      {w.SpeedButton16, "Einstellungen", "Einstelungen anzeigen & ändern"},
      {w.SpeedButton13, "Backup", "Daten sichern & Wiederherstellen."},
      {w.SpeedButton17, "Angebot", ""},
      {w.SpeedButton10, "Beenden", "Programm beenden."},
  };
  EXPECT_EQ(w.Panel1->height(), 89);
  // Starts at -1 so that a first button at x = 0 passes. From then on each button must lie further
  // right than the one before it in the table.
  int links = -1;
  for (const auto& k : knoepfe) {
    SCOPED_TRACE(k.knopf->objectName().toStdString());
    EXPECT_EQ(k.knopf->text(), QString::fromUtf8(k.text));
    EXPECT_EQ(k.knopf->toolTip(), QString::fromUtf8(k.hinweis));
    EXPECT_EQ(k.knopf->height(), 83);
    EXPECT_EQ(k.knopf->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_GT(k.knopf->x(), links);
    links = k.knopf->x();
  }
  // The loop finds a missing or displaced button but not an additional one; the count does that.
  EXPECT_EQ(w.Panel1->findChildren<QToolButton*>().size(), 16);
}

TEST_F(MainWindowTest, ButtonWidthFromTheOptionsWithinItsRange) {
  const struct {
    qint32 gespeichert;
    // The bounds themselves are excluded: 41 and 119 are kept, while 40, 120, zero and negative
    // values fall back to 70.
    qint32 breite;
  } faelle[] = {{40, 70}, {41, 41}, {119, 119}, {120, 70}, {0, 70}, {-5, 70}};
  // The longest unit term, on the button of the unit.
  Beschriftungen.setSlot(1, QStringLiteral("Kostenstelle"));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    speichere_option(Optionssatz::Knopfbreite, f.gespeichert);
    TForm1& w = fenster();
    for (QToolButton* k : w.Werkzeugknoepfe()) {
      SCOPED_TRACE(k->text().toStdString());
      // Every button takes the same width, whatever the length of its caption.
      EXPECT_EQ(k->width(), f.breite);
      // From the standard width on, no caption is cut.
      if (f.breite >= 70) {
        // Four pixels are kept free, so at width 70 a caption may measure at most 66. Narrower
        // settings such as 41 are exempt because they may cut the text.
        EXPECT_LE(QFontMetrics(k->font()).horizontalAdvance(k->text()), k->width() - 4);
      }
    }
    // The corrected width is also written back: after starting with 40, the file holds 70.
    EXPECT_EQ(gespeichert(Optionssatz::Knopfbreite), f.breite);
  }
}

TEST_F(MainWindowTest, ExitButtonRecordsTheExitAndCloses) {
  TForm1& w = fenster();
  zeigen(w);
  // A real click on the visible button, so the connection from button to exit steps is tested as
  // well. The files are read only after it has been handled.
  QTest::mouseClick(w.SpeedButton10, Qt::LeftButton);
  Optionssatz datei;
  datei.assign(readFile(QStringLiteral("Domivo.opt")));
  EXPECT_EQ(datei.text(Optionssatz::Nachrichtendatum), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  // The number compared is an int32 found 16 bytes into the file.
  EXPECT_EQ(readInt32(readFile(QStringLiteral("Version.ver")).constData() + 16), 403);
  EXPECT_FALSE(w.isVisible());
}

// The close box ends the program without the steps of "Beenden".
TEST_F(MainWindowTest, CloseBoxWritesNeitherTheExitDateNorTheVersion) {
  TForm1& w = fenster();
  zeigen(w);
  // Taken after the window was built, because construction can write the options itself, for
  // instance a corrected button width. What is compared is the effect of closing alone.
  const QByteArray vorher = readFile(QStringLiteral("Domivo.opt"));
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(readFile(QStringLiteral("Domivo.opt")), vorher);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Version.ver"))));
}

// --- command frame -----------------------------------------------------------------------------

TEST_F(MainWindowTest, CommandFrameHidesTheDataScreenWhileItsDialogIsOpen) {
  const struct {
    const char* fall;
    // The stored data-screen switch: 0 on, 1 off. It decides whether Panel2 or the title labels
    // return once the dialog is gone.
    qint32 aus;
    bool zentrieren;
    bool annehmen;
    bool panel2_danach;
    bool titel_danach;
  } faelle[] = {
      {"data screen on, accepted", 0, true, true, true, false},
      {"data screen on, closed without OK", 0, true, false, true, false},
      {"data screen off", 1, true, true, false, true},
      {"left where it was", 0, false, true, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    speichere_option(Optionssatz::Datenbild_aus, f.aus);
    TForm1& w = fenster();
    w.Titel_setzen();
    QDialog dialog;
    dialog.resize(401, 301);
    // Shown once before, as the program's dialogs are: its frame is known.
    dialog.show();
    QCoreApplication::processEvents();
    dialog.hide();
    // An unmistakable starting place. In the row without centring the dialog must still be exactly
    // there when it opens.
    dialog.move(7, 9);
    bool lief = false;
    // Dialog_zeigen() blocks until the dialog ends, so the checks have to run from inside its
    // event loop. The timer is set beforehand and fires there; done() then closes the dialog and
    // lets the call return.
    QTimer::singleShot(0, &dialog, [&] {
      lief = true;
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(w.Panel2->isHidden());
      // While the dialog is open neither the data screen nor the title labels may show, whichever
      // of them was there before.
      EXPECT_TRUE(titel_verborgen(w));
      const QPoint erwartet = f.zentrieren ? Befehlsplatz(QGuiApplication::primaryScreen()->geometry().size(),
                                                          dialog.frameGeometry().size())
                                           : QPoint(7, 9);
      EXPECT_EQ(dialog.pos(), erwartet);
      dialog.done(f.annehmen ? QDialog::Accepted : QDialog::Rejected);
    });
    // Has to come before Dialog_zeigen(): this call hides the data screen, and the return from the
    // dialog brings it back without a further call.
    w.Befehl_vorbereiten(true);
    const int ergebnis = Dialog_zeigen(&dialog, f.zentrieren);
    // Without this flag a dialog that ended before the timer fired would skip the checks in the
    // lambda unnoticed.
    EXPECT_TRUE(lief);
    EXPECT_EQ(ergebnis, f.annehmen ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(!w.Panel2->isHidden(), f.panel2_danach);
    EXPECT_EQ(titel_sichtbar(w), f.titel_danach);
  }
}

TEST_F(MainWindowTest, CommandEndingOnAMessageBringsTheDataScreenBack) {
  for (qint32 aus : {0, 1}) {
    SCOPED_TRACE(aus);
    speichere_option(Optionssatz::Datenbild_aus, aus);
    TForm1& w = fenster();
    w.Titel_setzen();
    w.Befehl_vorbereiten(true);
    // Hidden in both cases at this point, with the switch at 0 by the preparation just made. Only
    // the restoring call below tells the two apart.
    ASSERT_TRUE(w.Panel2->isHidden());
    w.Datenbild_wieder_zeigen();
    // Restoring means going back to the saved switch, not simply showing: with 1 Panel2 stays
    // hidden and the labels return.
    EXPECT_EQ(w.Panel2->isHidden(), aus == 1);
    EXPECT_EQ(titel_sichtbar(w), aus == 1);
  }
}

// --- start-up question --------------------------------------------------------------------------

TEST_F(MainWindowTest, NoHouseQuestionOnlyOnceTheDialogsExist) {
  // The question needs two conditions at once: the saved house has no file, and
  // Alle_Dialoge_erstellt() has been called. The first row lacks the second condition, the last
  // row the first.
  const struct {
    const char* fall;
    bool objekt_da;
    bool dialoge;
    std::optional<messages::Answer> antwort;  // none: no question
    bool waehler;
  } faelle[] = {
      {"while the window is created", false, false, std::nullopt, false},
      {"no house, yes", false, true, messages::Answer::Yes, true},
      {"no house, no", false, true, messages::Answer::No, false},
      {"house active", true, true, std::nullopt, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Removes the file of an earlier row. An empty file is enough afterwards for the house to
    // count as present.
    QFile::remove(path(QStringLiteral("Haus.kvd")));
    if (f.objekt_da) writeFile(QStringLiteral("Haus.kvd"), QByteArray());
    Optionen.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Haus"));
    ASSERT_TRUE(opt_speichern());
    answerer_.shown.clear();
    TForm1& w = fenster();
    w.Titel_setzen();
    int geoeffnet = 0;
    // Replaces the opening of the chooser with a counter, so no dialog blocks the test. As no
    // dialog closes either, Panel2 stays hidden after a yes.
    w.Objektwahl_oeffnen = [&] { ++geoeffnet; };
    if (f.dialoge) w.Alle_Dialoge_erstellt();
    if (f.antwort) answerer_.script = {*f.antwort};
    // Set to 1 so that the check for 0 below proves that opt_lesen() resets it, even in rows
    // without a question.
    Neuobjekt = 1;
    w.opt_lesen();
    // Counts this one text instead of comparing the list, since building the window also reports
    // the missing help file.
    EXPECT_EQ(texte().count(kKeinObjekt), f.antwort ? 1 : 0);
    EXPECT_EQ(geoeffnet, f.waehler ? 1 : 0);
    EXPECT_EQ(w.Panel2->isHidden(), f.waehler);
    EXPECT_EQ(Neuobjekt, 0);
    // The saved name becomes the active house only if its file exists; otherwise the active house
    // ends up empty, whatever the answer was.
    EXPECT_EQ(AktivesObjekt, f.objekt_da ? QStringLiteral("Haus") : QString());
  }
}

// --- help --------------------------------------------------------------------------------------------

// A red notice stays red until the next text; the title refresh writes the
// active house in the normal colour again.
TEST_F(MainWindowTest, TheStatusLineTurnsRedForANoticeAndBackForTheNextText) {
  TForm1& w = fenster();
  QLabel* panel = w.StatusBar1_Panels[0];
  // The second argument asks for red. It applies to this text alone: the refresh and the later
  // call without it both clear the style sheet, which gives the label its normal colour back.
  Statustext_zeigen(QStringLiteral("Datensatz erfolgreich gespeichert."), true);
  EXPECT_EQ(panel->text(), QStringLiteral("Datensatz erfolgreich gespeichert."));
  EXPECT_TRUE(panel->styleSheet().contains(QStringLiteral("255, 0, 0")));
  w.Titel_setzen();
  EXPECT_TRUE(panel->text().contains(QStringLiteral("Aktives Objekt")));
  EXPECT_TRUE(panel->styleSheet().isEmpty());
  Statustext_zeigen(QStringLiteral("gespeichert"));
  EXPECT_TRUE(panel->styleSheet().isEmpty());
}

TEST_F(MainWindowTest, HelpOpensTheShippedHelpAtTheMenusContexts) {
  const QString hilfe = path(QStringLiteral("Domivo-Hilfe.chm"));

  TForm1& ohne = fenster();
  // Building the window already reports the missing file with its full path. The menu entry later
  // gives the shorter general message.
  EXPECT_EQ(texte(), QStringList{QStringLiteral("Hilfe-Datei nicht gefunden\r") + hilfe});
  answerer_.shown.clear();
  ohne.Inhalt1->trigger();
  EXPECT_EQ(texte(), QStringList{kNichtGefunden});
  EXPECT_EQ(Hilfefenster(), nullptr);

  // A file of that name that holds no help is no help either.
  writeFile(QStringLiteral("Domivo-Hilfe.chm"), "ITSF");
  answerer_.shown.clear();
  // CHM files begin with the letters ITSF, so this four-byte file has the right start and nothing
  // more. The window is built without complaint, and the failure comes only when help is opened.
  TForm1& fremd = fenster();
  EXPECT_TRUE(texte().isEmpty());
  fremd.SobeginnenSie1->trigger();
  EXPECT_EQ(texte(), QStringList{kNichtGefunden});
  EXPECT_EQ(Hilfefenster(), nullptr);

  // QFile::copy() does not overwrite, so the stub must go before the real help file can take its
  // place.
  QFile::remove(hilfe);
  ASSERT_TRUE(QFile::copy(QStringLiteral(DOMIVO_HILFEDATEI), hilfe));
  answerer_.shown.clear();
  TForm1& mit = fenster();
  // The global path was cleared in SetUp() and is filled again by building the window.
  EXPECT_EQ(Hilfedatei, hilfe);
  const struct {
    QAction* eintrag;
    // The help page expected for the entry. Going through 0, 150 and 2900 in turn also shows that
    // an open help window moves on to the next page.
    int kontext;
  } faelle[] = {{mit.Inhalt1, 0}, {mit.Allgemein1, 150}, {mit.SobeginnenSie1, 2900}};
  for (const auto& f : faelle) {
    f.eintrag->trigger();
    ASSERT_NE(Hilfefenster(), nullptr);
    EXPECT_TRUE(Hilfefenster()->isVisible());
    EXPECT_EQ(Hilfefenster()->Kontext(), f.kontext);
  }
  EXPECT_TRUE(texte().isEmpty());

  // Each window's "Hilfe" opens its own page through the main window.
  TForm5 kriterien(&mit);
  // These windows are children of the main window but live on the stack. They are destroyed at the
  // end of the test, before TearDown() deletes the parent, so none is deleted twice.
  TForm7 ergebnis(&mit);
  TTermi termin(&mit);
  const struct {
    QPushButton* knopf;
    int kontext;
  } knoepfe[] = {{kriterien.Button3, 1150}, {ergebnis.Button3, 1200}, {termin.Button3, 250}};
  for (const auto& k : knoepfe) {
    SCOPED_TRACE(k.kontext);
    k.knopf->click();
    ASSERT_NE(Hilfefenster(), nullptr);
    EXPECT_EQ(Hilfefenster()->Kontext(), k.kontext);
  }
  EXPECT_TRUE(texte().isEmpty());
  // Deleted explicitly so that the help window does not stay open into later tests.
  delete Hilfefenster();
}

// --- F12: the updater ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, F12StartsOnlyAnExecutableUpdaterAndThenEnds) {
  // Three stages: no file, a file without execute permission, and one that can run. Only the last
  // may close the window; the other two report and leave it open.
  const struct {
    const char* fall;
    bool datei;
    bool ausfuehrbar;
    QString meldung;  // empty: none, the updater runs
  } faelle[] = {
      {"missing", false, false, kNichtGefunden},
      {"not executable", true, false, kUngueltig},
      {"executable", true, true, QString()},
  };
  const QString marke = path(QStringLiteral("lief.txt"));
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    QFile::remove(path(QStringLiteral("Update.Exe")));
    QFile::remove(marke);
    if (f.datei) {
      // A shell script stands in for the updater. It writes its working directory to a relative
      // path, so both the place and the content of the file show where it was started.
      writeFile(QStringLiteral("Update.Exe"), "#!/bin/sh\npwd > lief.txt\n");
      QFile::Permissions rechte = QFile::ReadOwner | QFile::WriteOwner;
      if (f.ausfuehrbar) rechte |= QFile::ExeOwner;
      ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("Update.Exe")), rechte));
    }
    TForm1& w = fenster();
    zeigen(w);
    // Dismisses the report about the missing help file made while the window was built; otherwise
    // the comparisons below would find one box too many.
    answerer_.shown.clear();
    // Released on a control deep inside the window.
    QTest::keyRelease(w.FilterGrid1, Qt::Key_F12);
    if (f.meldung.isEmpty()) {
      EXPECT_TRUE(texte().isEmpty());
      EXPECT_FALSE(w.isVisible());
      // The updater runs as a separate process, so its file turns up some time after the window
      // has closed.
      QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marke), 5000);
      QFile lief(marke);
      // The shell creates the file before pwd writes into it. Existence alone could therefore mean
      // an empty file, hence the second wait.
      QTRY_VERIFY_WITH_TIMEOUT(lief.size() > 0, 5000);
      ASSERT_TRUE(lief.open(QIODevice::ReadOnly));
      // The line break from pwd is trimmed, and the paths are compared as directories rather than
      // as strings.
      EXPECT_EQ(QDir(QString::fromLocal8Bit(lief.readAll().trimmed())), QDir(Datenordner));
    } else {
      EXPECT_EQ(texte(), QStringList{f.meldung});
      EXPECT_TRUE(w.isVisible());
      // Gives a process started by mistake a moment to leave its marker before its absence is
      // checked.
      QTest::qWait(50);
      EXPECT_FALSE(QFile::exists(marke));
    }
  }
}

// --- background ----------------------------------------------------------------------------------------

class BackgroundTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(QDir(Datenordner).mkpath(QStringLiteral("Hintergrund")));
    // The record keeps red in the lowest byte: 0x33 is blue, 0x66 green and 0x99 red. Painted,
    // this is the QRgb 0x996633 that the tests expect as the plain colour.
    Farbwerte.setInt32(Farbsatz::Hauptgrund, 0x00336699);  // 0x00BBGGRR
    // The title labels and the data screen away from the corner that is looked at.
    speichere_option(Optionssatz::Datenbild_aus, 1);
  }
  // The name is relative to the picture folder, so "../aussen.png" lands beside it. The format is
  // given explicitly and does not depend on the file name.
  void bild_schreiben(const QString& name, const QImage& bild) {
    ASSERT_TRUE(bild.save(path(QStringLiteral("Hintergrund/") + name), "PNG"));
  }
  // The first pixels of the bottom row of the client area.
  QList<QRgb> ecke(TForm1& w) {
    // Grabbing repaints the widget, so changed settings show without an update request. The mask
    // drops the alpha byte and allows comparison with plain 0xRRGGBB values.
    const QImage bild = w.centralWidget()->grab().toImage();
    QList<QRgb> pixel;
    for (int x = 0; x < 3; ++x) pixel << (bild.pixel(x, bild.height() - 1) & 0xFFFFFF);
    return pixel;
  }
};

// Builds a 2x2 picture with column 0 in a and column 1 in b. Both rows are alike, so the bottom
// row looks the same whatever the window height; three pixels then read a, b, a when tiled.
QImage streifen(QRgb a, QRgb b) {
  QImage bild(2, 2, QImage::Format_RGB32);
  for (int y = 0; y < 2; ++y) {
    bild.setPixel(0, y, a);
    bild.setPixel(1, y, b);
  }
  return bild;
}

TEST_F(BackgroundTest, PictureIsTiledAndEverythingElseGivesTheColour) {
  const QRgb farbe = 0x996633;
  const QRgb rot = 0xff0000, gruen = 0x00ff00;
  bild_schreiben(QStringLiteral("streifen.png"), streifen(rot, gruen));
  // Starts with the PNG signature but contains no picture data, so a check of the first bytes
  // alone would accept it.
  writeFile(QStringLiteral("Hintergrund/kaputt.png"), QByteArray("\x89PNG\r\n\x1a\n kein Bild"));
  writeFile(QStringLiteral("Hintergrund/leer.png"), QByteArray());
  // A perfectly readable picture outside the folder. If the plain colour appears for it, the name
  // was refused, not the content.
  bild_schreiben(QStringLiteral("../aussen.png"), streifen(rot, gruen));
  // Opening a pipe for reading normally waits for a writer. Nobody writes here, so a plain open
  // would hang the test instead of failing it.
  ASSERT_TRUE(Pipe_anlegen(path(QStringLiteral("Hintergrund/pipe.png"))));
  const struct {
    const char* fall;
    qint32 art;
    const char* name;
    QList<QRgb> pixel;
  } faelle[] = {
      {"picture", 0, "streifen.png", {rot, gruen, rot}},
      {"colour chosen", 1, "streifen.png", {farbe, farbe, farbe}},
      {"missing picture", 0, "fehlt.png", {farbe, farbe, farbe}},
      {"not a picture", 0, "kaputt.png", {farbe, farbe, farbe}},
      {"empty file", 0, "leer.png", {farbe, farbe, farbe}},
      {"no name", 0, "", {farbe, farbe, farbe}},
      {"name leading out of the folder", 0, "../aussen.png", {farbe, farbe, farbe}},
      {"a pipe in the picture's place", 0, "pipe.png", {farbe, farbe, farbe}},
  };
  // The same window paints all rows. Settings change only in Farbwerte, so each grab must follow
  // them, and the picture from the first row must not linger.
  TForm1& w = fenster();
  zeigen(w);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Farbwerte.setInt32(Farbsatz::Hintergrundart, f.art);
    Farbwerte.setText(Farbsatz::Hintergrundbild, QString::fromUtf8(f.name));
    EXPECT_EQ(ecke(w), f.pixel);
  }
}

TEST_F(BackgroundTest, ReplacedPictureShowsAtTheNextPaint) {
  const QRgb rot = 0xff0000, gruen = 0x00ff00, blau = 0x0000ff;
  bild_schreiben(QStringLiteral("bild.png"), streifen(rot, gruen));
  Farbwerte.setInt32(Farbsatz::Hintergrundart, 0);
  Farbwerte.setText(Farbsatz::Hintergrundbild, QStringLiteral("bild.png"));
  TForm1& w = fenster();
  zeigen(w);
  EXPECT_EQ(ecke(w), (QList<QRgb>{rot, gruen, rot}));

  bild_schreiben(QStringLiteral("bild.png"), streifen(blau, rot));
  QFile datei(path(QStringLiteral("Hintergrund/bild.png")));
  ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
  // Moves the modification time five seconds ahead, so the replacement differs from the first
  // picture even where file times are coarse and both were written within one tick. setFileTime()
  // needs the file to be open.
  ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
  datei.close();
  // Neither the name nor the settings changed; only the content and time of the file did, and the
  // next grab must already show the new stripes.
  EXPECT_EQ(ecke(w), (QList<QRgb>{blau, rot, blau}));
}

}  // namespace

// --- colours under a visual style ------------------------------------------------

namespace {

// Builds on DialogTest directly and creates its own window. A style applies to the whole
// application, so TearDown() goes back to "Windows" even when a test stops early.
class StyleColoursTest : public DialogTest {
 protected:
  void TearDown() override {
    styles::apply(QStringLiteral("Windows"));
    DialogTest::TearDown();
  }
};

// "Windows" shows the colour record's colours; a named style its own.
TEST_F(StyleColoursTest, NamedStyleColoursThePanelsInsteadOfTheColourRecord) {
  Datenhaltung_Initialisieren(dir_.path());
  farben_anlegen(Farbwerte);
  TForm1 w;
  // The expected colour comes from the colour record, so the test does not depend on particular
  // default values.
  const QColor leiste = Farbe(Farbwerte.int32(Farbsatz::Menueleiste));
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());

  // The style name must be set before Farben_setzen() is called, as the source of the panel
  // colours depends on it.
  Stilname = styles::apply(QStringLiteral("Carbon"));
  w.Farben_setzen();
  QCoreApplication::processEvents();  // the new application palette reaches the widgets
  EXPECT_NE(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());
  // Differing from the record's colour is not enough: under a named style the panel has to match
  // the application palette.
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), QApplication::palette().color(QPalette::Window).rgb());

  // The way back is tested too: the panel must return to the record's colour and not keep the
  // palette of the style.
  Stilname = styles::apply(QStringLiteral("Windows"));
  w.Farben_setzen();
  QCoreApplication::processEvents();
  EXPECT_EQ(w.Panel1->palette().color(QPalette::Window).rgb(), leiste.rgb());
}

}  // namespace
