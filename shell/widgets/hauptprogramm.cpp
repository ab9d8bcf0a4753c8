/*
 * Runs the program from the first checks to the end of the event loop. It first makes sure that
 * the options can be read and the folder written, since nothing may be built or stored otherwise.
 * It then creates the main window and the dialogs as local objects of one function and connects
 * them through callbacks, so that they reach each other without direct calls. The house question,
 * the password and the first filling of the data screen follow while the main window is still
 * hidden. The order matters: storage comes before the windows, and the windows come before the
 * first step that may open one.
 */
#include "shell/widgets/hauptprogramm.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTemporaryFile>
#include <memory>

#include "energy/core/energiebuch.h"
#include "energy/widgets/diagrammart_dialog.h"
#include "energy/widgets/energie_aendern.h"
#include "energy/widgets/energie_auswahl.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/energie_erfassen.h"
#include "energy/widgets/energie_gesamt.h"
#include "energy/widgets/energie_stammdaten.h"
#include "energy/widgets/energie_suchen.h"
#include "energy/widgets/energie_uebernahme.h"
#include "energy/widgets/energieansicht_anzeige.h"
#include "energy/widgets/energiebuch_anlegen.h"
#include "energy/widgets/energiediagramm_auswahl.h"
#include "energy/widgets/energieliste.h"
#include "platform/core/files.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/bericht_auswahl.h"
#include "printing/widgets/bericht_auswertung.h"
#include "printing/widgets/druckeinstellung.h"
#include "printing/widgets/fusszeilen_editor.h"
#include "printing/widgets/spaltenlayout_dialog.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/startpasswort.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "records/widgets/bildanzeige.h"
#include "records/widgets/buchung_aendern.h"
#include "records/widgets/buchung_erfassen.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/diagrammauswahl.h"
#include "records/widgets/eingabefeldbeschriftung.h"
#include "records/widgets/energieansicht.h"
#include "records/widgets/listenwahl.h"
#include "records/widgets/objekt_anlegen.h"
#include "records/widgets/objekt_stammdaten.h"
#include "records/widgets/objekt_wechseln.h"
#include "records/widgets/objektsuche.h"
#include "records/widgets/suchdialog.h"
#include "records/widgets/wohnung_stammdaten.h"
#include "shell/widgets/datenbild_aendern.h"
#include "shell/widgets/datensicherung.h"
#include "shell/widgets/einstellungen.h"
#include "shell/widgets/farben_dialog.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/hintergrund_dialog.h"
#include "shell/widgets/nachrichten.h"
#include "shell/widgets/passwort_dialoge.h"
#include "shell/widgets/sicherung_dialog.h"
#include "shell/widgets/startbild.h"
#include "shell/widgets/stil.h"
#include "shell/widgets/termin_dialog.h"
#include "shell/widgets/terminliste.h"

namespace {

// Every data file lives beside the program file; without write access
// nothing could be kept.
bool ordner_beschreibbar(const QString& ordner) {
  // Needs the folder with its closing slash, or the probe would land in the parent folder. Qt
  // replaces the six X with random characters, so an existing file is not touched, and the
  // destructor removes the probe.
  QTemporaryFile probe(ordner + QStringLiteral(".domivo-probe-XXXXXX"));
  return probe.open();
}

// While the program starts, every reader and writer that meets one damaged
// file would bring a box of its own: each text is shown once.
void Meldungen_einmal_zeigen() {
  // Shared ownership, because the handler stays installed after this function has returned and
  // needs the set until it is replaced.
  auto gezeigt = std::make_shared<QSet<QString>>();
  files::setWriteErrorHandler([gezeigt](const QString& text) {
    if (gezeigt->contains(text)) return;
    // Noted before the box opens, so the same text reported while the box is still up is dropped
    // too.
    gezeigt->insert(text);
    messages::error(text);
  });
}

}  // namespace

// Takes the folder without a closing slash. Returns 1 when a start check fails, 0 when the
// password is not accepted or no main loop is wanted, and otherwise the exit code of the event
// loop.
int Hauptprogramm(QApplication& app, const QString& datenordner, bool hauptschleife) {
  QApplication::setApplicationName(QStringLiteral("Domivo"));
  // A QLocale built without arguments is German from here on, whatever the system is set to:
  // 1234.5 becomes "1.234,5".
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Meldungen_einmal_zeigen();

  const QString ordner = datenordner + QLatin1Char('/');
  // Settings that cannot be read could hide a start password: the program
  // does not start, and writes nothing.
  if (const QString fehler = Optionsdatei_Lesefehler(ordner); !fehler.isEmpty()) {
    messages::error(fehler);
    return 1;
  }
  // Tested only after the options were read, because the probe itself already writes to the
  // folder.
  if (!ordner_beschreibbar(ordner)) {
    messages::error(QStringLiteral("In den Programmordner\n%1\nkann nicht geschrieben werden.\n\n"
                                   "Domivo speichert alle Daten in seinem Programmordner. Bitte kopieren Sie "
                                   "das Programm in einen eigenen Ordner und starten Sie es dort.")
                        .arg(ordner));
    return 1;
  }
  // Must run before the main window is built, as its constructor already depends on the options.
  Datenhaltung_Initialisieren(datenordner);

  // The main window reads the options without asking anything yet.
  TForm1 hauptfenster;
  TWebs nachrichten(&hauptfenster);
  // The captured reference holds during the event loop, because this function does not return
  // before the loop has ended.
  hauptfenster.Beendendienste.Nachrichten_zeigen = [&nachrichten] { nachrichten.Nachrichten_zeigen(); };
  hauptfenster.hide();

  // Held by pointer so that it can be destroyed in the middle of the function, before the password
  // is asked.
  std::unique_ptr<TSplash> splash = std::make_unique<TSplash>();
  splash->show();
  // No event loop is running yet, so the picture is painted at once and pending events are handled
  // by hand.
  splash->repaint();
  QCoreApplication::processEvents();

  // The dialogs are children of the main window and also local objects. They are declared after it
  // and so destroyed before it, which takes them off its child list; declared earlier, they would
  // be deleted twice.
  TPassw passwortdialog(&hauptfenster);
  TForm3 feldbeschriftung(&hauptfenster);
  TFarbe farbdialog(&hauptfenster);
  // An empty or missing style name means the program's own colours.
  style_lesen(&hauptfenster);
  // Comes after the style is read, since the panel colours depend on whether a named style is
  // active.
  hauptfenster.Farben_setzen();

  TBild bildanzeige;
  TForm2 buchungseingabe(&hauptfenster);
  TTermi termindialog(&hauptfenster);
  TTerm_anz terminliste(&hauptfenster);
  Tbearbeiten buchungsliste;
  TForm13 buchungsaenderung(&hauptfenster);
  TBtnRightDlg2 listenwahl(&hauptfenster);
  TForm9 buchungssuche(&hauptfenster);
  Tobj_such objektsuche(&hauptfenster);
  TForm5 auswertungsdialog(&hauptfenster);
  TForm7 auswertungsergebnis(&hauptfenster);
  TForm15 druckeinstellung(&hauptfenster);
  TDiagr diagrammauswahl(&hauptfenster);
  // "Berechnen >>" of the criteria dialog shows its evaluation in the result
  // grid or prints it.
  Auswertungsfenster auswertungen = Auswertungsfenster_holen();
  // The set of callbacks is fetched, changed and stored again, so entries not assigned here keep
  // their value.
  auswertungen.Berechnen = Auswertung_zeigen;
  auswertungen.Drucken = [](const Auswertungswahl& wahl) { Auswertung_drucken(wahl); };
  // The flag picks the scope: false prints the selection for a flat, true for a house.
  auswertungen.Auswahl_Wohnung_drucken = [](const Auswertungswahl& wahl) { Auswahl_drucken(wahl, false); };
  auswertungen.Auswahl_Objekt_drucken = [](const Auswertungswahl& wahl) { Auswahl_drucken(wahl, true); };
  Auswertungsfenster_setzen(auswertungen);
  Auswahl_Energiedruck = [] { Auswahl_Energie_drucken(); };
  TAnlegen objektanlage(&hauptfenster);
  TE_Anlegen energiebuchanlage(&hauptfenster);
  TE_stamm energiestammdaten(&hauptfenster);
  TE_energie energieerfassung(&hauptfenster);
  Te_aendern energieaenderung(&hauptfenster);
  TE_ausw energiezeitraum(&hauptfenster);
  TE_berech energieberechnung(&hauptfenster);
  TE_Dia_ausw energiediagrammwahl(&hauptfenster);
  TE_Diagr_art diagrammart(&hauptfenster);
  // The data screen's energy view shows the active flat's book per year; a
  // double click computes the year clicked.
  Energieansicht_setzen({.fuellen = [](TFilterGrid& grid) { datenbildschirm_energie(grid); },
                         .Doppelklick =
                             [tabelle = QPointer<TFilterGrid>(hauptfenster.Panel2->FilterGrid1)](const QString&) {
                               // The installed callback may outlive the grid; QPointer turns null
                               // when the grid is destroyed, and the double click then does
                               // nothing. The text passed along is ignored.
                               if (tabelle) Energieansicht_Doppelklick(*tabelle);
                             }});
  // The list chooser's energy modes scan the chosen book through the energy book.
  Energiefenster energiefenster = Energiefenster_holen();
  energiefenster.Energiebuch_lesen = [] { Energiebuch_lesen(); };
  Energiefenster_setzen(energiefenster);
  TE_bearbeiten energieliste(&hauptfenster);
  TE_such energiesuche(&hauptfenster);
  TE_uebern energieuebernahme(&hauptfenster);
  Energieliste_anmelden();
  TE_ges energiegesamt(&hauptfenster);
  Tallesvergleichen energievergleich(&hauptfenster);
  Energiegesamt_anmelden();
  TWechseln objektwahl(&hauptfenster);
  Tstammd objektstammdaten(&hauptfenster);
  Tmieter wohnungsstammdaten(&hauptfenster);
  TDatensicherung datensicherung(&hauptfenster);
  TEinst einstellungen(&hauptfenster);
  TForm52 datenbildeditor(&hauptfenster, hauptfenster.Panel2);
  TBack5 sicherungsdialog(&hauptfenster);
  sicherungsdialog.Ohne_Speichern_beenden = [&hauptfenster] { hauptfenster.close(); };
  TErweiterteFusszeilen fusszeileneditor(&hauptfenster);
  Fusszeileneditor_oeffnen = [](const QString& name) {
    // The pointer is tested at each call, so a request without an editor is dropped.
    if (ErweiterteFusszeilen) ErweiterteFusszeilen->Oeffnen(name);
  };
  Ta_druck spaltenlayout(&hauptfenster);
  Druckeinstellung_aufrufen_setzen([fenster = QPointer<TForm1>(&hauptfenster)] {
    // Goes through the menu command, so both ways of opening the print settings run the same
    // steps.
    if (fenster) fenster->Druckoptionen1Click();
  });
  // Opened from the colours dialog, which stays usable behind it.
  TF_Hb hintergrundwahl(&farbdialog);
  // Looks the backup window up only when called, and skips the backup if there is none.
  hauptfenster.Beendendienste.Automatische_Sicherung = [] {
    if (Datensicherung) Datensicherung->Lesen();
  };

  // Every dialog exists now: the no-house question may be asked.
  hauptfenster.Alle_Dialoge_erstellt();
  // Called before the line above, this would not offer the house chooser when no house is active.
  hauptfenster.opt_lesen();
  // The appointment views read settings of the active house's master record.
  stamminh_lesen();

  splash->hide();
  splash.reset();
  QCoreApplication::processEvents();

  TPasswort login(&hauptfenster);
  // The outcome is not returned but read from Passwort_ok further down.
  login.FormCreate();

  hauptfenster.datenbildschirm_objekte();
  hauptfenster.Panel2->FilterGrid1->ColSetMaxWidths();
  hauptfenster.Titel_setzen();
  QCoreApplication::processEvents();

  // Any value but 1 ends the program before the main window has been shown.
  if (Passwort_ok != 1) return 0;
  // Replaces the start-up handler: from now on a repeated write error is shown each time, and the
  // set of texts already shown is released.
  files::setWriteErrorHandler([](const QString& text) { messages::error(text); });
  hauptfenster.showMaximized();
  // Without the main loop the whole start still runs, handles the pending events once and then
  // closes everything down.
  if (!hauptschleife) {
    QCoreApplication::processEvents();
    return 0;
  }
  return app.exec();
}
