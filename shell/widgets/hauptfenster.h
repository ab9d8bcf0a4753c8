#pragma once
// The main window TForm1: the menu, the toolbar, the data screen (or the
// program name over the background when the data screen is off) and the
// status bar. Every command of the program starts from here.
//
// Command frame: every command that opens a window runs the same steps; the
// window's own entry does the rest (see DEVELOPING.md):
//
//   void TForm1::Irgendwas1Click() {
//     Befehl_vorbereiten(true);                // 1. data screen away (true: the title labels too)
//     if (AktivesObjekt.isEmpty()) {            // 2. the command's checks
//       messages::information(...);
//       Datenbild_wieder_zeigen();             //    the data screen back after a message
//       return;
//     }
//     Irgendwas->Oeffnen();                    // 3. the window fills its controls, shows itself
//   }                                          //    and gives the data screen back when closed
//
// Every window reaches the main window only through the services it
// installs (records/core/hauptfenster_dienste.h).
#include <QMainWindow>
#include <QPixmap>
#include <array>
#include <functional>

#include "shell/core/programmende.h"
#include "shell/widgets/datenbildschirm.h"

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QListView;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QStatusBar;
class QToolButton;
class TFilterGrid;

// Full path of the help file "Domivo-Hilfe.chm", set when the main window is created.
extern QString Hilfedatei;
// 1 while a new house is being set up (its first flat must then be created).
extern qint32 Neuobjekt;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // --- command frame -------------------------------------------------------

  // Step 1: hides the data screen, and the three title labels when asked.
  void Befehl_vorbereiten(bool Titel_ausblenden = false);
  // Step 6: the data screen again unless it is switched off (Optionen +240
  // is 1); when it is off, the program name shows instead.
  void Datenbild_wieder_zeigen();

  // --- start-up -------------------------------------------------------------

  // The start-up code calls this once every dialog exists; from then on
  // opt_lesen offers the house chooser when no house is active.
  void Alle_Dialoge_erstellt();
  // What "Ja" to the no-house question opens: the house chooser, or the
  // new-house dialog when the folder holds no house.
  std::function<void()> Objektwahl_oeffnen;
  // What "Beenden" needs besides the options and the version record.
  Beenden_Dienste Beendendienste;

  // --- routines behind the services and the start-up code ------------------

  void opt_lesen();
  void opt_lesen1();
  // Caption, colours, status line, data-screen switch; ends with Datenbild_setzen.
  void Titel_setzen();
  // The panels in the colours of the colour record, or in the visual
  // style's own when a named style is active.
  void Farben_setzen();
  // Status panel 0; with `rot` in red until the next text.
  void Statustext(const QString& text, bool rot = false);
  void Datenbild_setzen();
  // Two views of the data screen that other windows refresh directly.
  void datenbildschirm_objekte();
  // The two hidden lists emptied (after a flat switch).
  void Listen_leeren();
  void Dir_lesen_term();
  void Bildschirm();
  void schrift();
  // Opens the help file; `Kontext` is the help context (0: the contents).
  void Hilfe_Aufrufen(int Kontext = 0);
  // The background: the tiled picture, or the colour Hauptgrund.
  void FormPaint(QPainter& canvas);
  // The window colour (VCL Color).
  QColor Color() const;
  void setColor(const QColor& farbe);
  // The German text for a failed start by its shell error number ("" when unknown).
  static QString Startfehlertext(int fehler);
  // The sixteen toolbar buttons, left to right.
  QList<QToolButton*> Werkzeugknoepfe() const;
  // Gives every toolbar button this width, and their captions a size that fits it.
  void Knopfbreite_setzen(int breite);

  // --- controls -------------------------------------------------------------

  QMenuBar* MainMenu1;
  QFrame* Panel1;
  QToolButton* SpeedButton1;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton6;
  QToolButton* SpeedButton7;
  QToolButton* SpeedButton8;
  QToolButton* SpeedButton9;
  QToolButton* SpeedButton10;
  QToolButton* SpeedButton11;
  QToolButton* SpeedButton12;
  QToolButton* SpeedButton13;
  QToolButton* SpeedButton14;
  QToolButton* SpeedButton16;
  QToolButton* SpeedButton17;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  // The data screen, and the parts of it other windows reach through the
  // main window.
  TDatenbildschirm* Panel2;
  QLabel* Panel4;        // caption bar
  QFrame* Panel5;        // view buttons
  QFrame* Panel6;        // energy-kind buttons
  QPushButton* Button5;  // "Wasser"
  QPushButton* Button6;  // "Heizöl"
  TFilterGrid* FilterGrid1;
  QStatusBar* StatusBar1;
  std::array<QLabel*, 2> StatusBar1_Panels;  // 0: active house and flat; 1: right-aligned notices
  QLabel* Image1;                            // hidden; holds the background picture
  QListView* ListBox1;                       // hidden; the flats of the active house
  QListView* ListBox2;                       // hidden scratch list

  // Menu: the spacer, then the menus in order, then the four top-level commands.
  QAction* Abstand1;
  QMenu* DatenerfassenMenue;
  QAction* Datenerfassen1;
  QAction* Energieerfassen1;
  QAction* erminerfassen1;
  QMenu* DateiMenue;
  QAction* Objektwechseln1;
  QAction* Wohnungwechseln1;
  QAction* NeuesObjektanlegen1;
  QAction* NeueWohnunganlegen1;
  QAction* NeuesEnergiebuchanlegen1;
  QAction* Objektlschen1;
  QAction* Wohnunglschen1;
  QAction* Energiedateilschen1;
  QAction* ermindateilschen1;
  QAction* AktuellesObjektsortieren1;
  QAction* Objektumbenennen1;
  QMenu* BearbeitenMenue;
  QAction* Objektbearbeiten1;
  QAction* Wohnungbearbeiten1;
  QAction* Rubrikbearbeiten1;
  QAction* Hausenergiedateibearbeiten1;
  QAction* BewohnerWohnungndern1;
  QAction* erminlisteanzeigenbearbeiten1;
  QMenu* BerechnenMenue;
  QAction* Wohnungberechnen1;
  QAction* AlleWohnungendesObjektesberechnen1;
  QAction* Gesamtberechnen1;
  QAction* Hausenergieberechnen1;
  QAction* HausenergieGesamtberechnen1;
  QAction* HausenergieGesamtberechnungnachJahrundMonaten1;
  QMenu* SuchenMenue;
  QAction* Objektsuchen1;
  QAction* DateninallenObjektensuchen1;
  QAction* Hausenergiesuchen1;
  QMenu* DruckenMenue;
  QAction* Wohnungdrucken1;
  QAction* AlleWohnungenberechnen1;
  QAction* Energiedateiberechnendrucken1;
  QAction* EnergiedateiGesamtberechnendrucken1;
  QAction* Energiedateidrucken1;
  QAction* AuswahlWohnungberechnendrucken1;
  QAction* AuswahlObjektberechnendrucken1;
  QAction* AuswahlHausenergiedrucken1;
  QAction* erminedrucken1;
  QAction* Druckoptionen1;
  QMenu* DiagrammMenue;
  QAction* Kosten1;
  QAction* Diagrammauswhlen1;
  QAction* Diagrammartauswhlen1;
  QMenu* SonstigesMenue;
  QAction* Stammdaten1;
  QAction* StammdatenMieter1;
  QAction* HausenergieStammdaten1;
  QAction* Einstellungen1;
  QAction* PasswortEinstellungen1;
  QAction* Eingabefeldbeschriftungndern1;
  QAction* Datensicherung2;
  QAction* DatenbildschirmEinAus1;
  QAction* Datenbildschirmbewegen1;
  QAction* FarbenSchrifteneinstellen1;
  QAction* AufverfgbareUpdatesprfen2;
  QAction* Sonderangebot1;
  QAction* Autor2;
  QAction* WebseitedesAutorsbesuchen1;
  QAction* WeitereProgrammedesAutors2;
  QAction* EnergiedatenausKalventobernehmen1;
  QAction* AufneueUpdatesprfen1;
  QAction* SobeginnenSie1;
  QMenu* HilfeMenue;
  QAction* Inhalt1;
  QAction* Allgemein1;
  QAction* Info1;
  QAction* WeitereProgramme1;

 public Q_SLOTS:
  // This window.
  void FormCreate();
  void DatenbildschirmEinAus1Click();
  void FarbenSchrifteneinstellen1Click();
  void Info1Click();
  void Inhalt1Click();
  void Allgemein1Click();
  void SobeginnenSie1Click();
  void AufverfgbareUpdatesprfen2Click();
  void AufneueUpdatesprfen1Click();

  // Toolbar.
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void SpeedButton13Click();
  void SpeedButton14Click();
  void SpeedButton16Click();
  void SpeedButton17Click();
  void WeitereProgramme1Click();

  // The commands of the other windows (hauptfenster_befehle.cpp).
  void Datenerfassen1Click();
  void Objektbearbeiten1Click();
  void Wohnungbearbeiten1Click();
  void Rubrikbearbeiten1Click();
  void Objektsuchen1Click();
  void DateninallenObjektensuchen1Click();
  void Kosten1Click();
  void Eingabefeldbeschriftungndern1Click();
  void Energieerfassen1Click();
  void NeuesEnergiebuchanlegen1Click();
  void Energiedateilschen1Click();
  void Hausenergiedateibearbeiten1Click();
  void Hausenergieberechnen1Click();
  void HausenergieGesamtberechnen1Click();
  void HausenergieGesamtberechnungnachJahrundMonaten1Click();
  void Hausenergiesuchen1Click();
  void Energiedateiberechnendrucken1Click();
  void EnergiedateiGesamtberechnendrucken1Click();
  void Energiedateidrucken1Click();
  void AuswahlHausenergiedrucken1Click();
  void Diagrammauswhlen1Click();
  void Diagrammartauswhlen1Click();
  void HausenergieStammdaten1Click();
  void EnergiedatenausKalventobernehmen1Click();
  void erminerfassen1Click();
  void ermindateilschen1Click();
  void erminlisteanzeigenbearbeiten1Click();
  void erminedrucken1Click();
  void Objektwechseln1Click();
  void Wohnungwechseln1Click();
  void NeuesObjektanlegen1Click();
  void NeueWohnunganlegen1Click();
  void Objektlschen1Click();
  void Wohnunglschen1Click();
  void AktuellesObjektsortieren1Click();
  void Objektumbenennen1Click();
  void BewohnerWohnungndern1Click();
  void Stammdaten1Click();
  void StammdatenMieter1Click();
  void Wohnungberechnen1Click();
  void AlleWohnungendesObjektesberechnen1Click();
  void Gesamtberechnen1Click();
  void Wohnungdrucken1Click();
  void AlleWohnungenberechnen1Click();
  void AuswahlWohnungberechnendrucken1Click();
  void AuswahlObjektberechnendrucken1Click();
  void Druckoptionen1Click();
  void Einstellungen1Click();
  void PasswortEinstellungen1Click();
  void Datensicherung2Click();
  void Autor2Click();
  void WebseitedesAutorsbesuchen1Click();
  void WeitereProgrammedesAutors2Click();
  void Datenbildschirmbewegen1Click();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;
  // F12 released anywhere in the window.
  void FormKeyUp(int taste);

 private:
  // The checks of the house and flat commands: an active house, and an
  // active flat whose file exists; otherwise the message and the data
  // screen back. No command makes a file for an empty name.
  bool Objekt_vorhanden();
  bool Wohnung_vorhanden();
  void Werkzeugleiste_bauen();
  void Menue_bauen();
  void Beschriftungen_setzen();
  void Datenbild_schalten();
  // The background picture when it can be shown, else null; read again
  // only when its name or its file changes.
  const QPixmap* Hintergrundbild();

  QWidget* Hauptflaeche_;
  bool dialoge_erstellt_ = false;

  QString bildschluessel_;
  QPixmap bild_;
};
