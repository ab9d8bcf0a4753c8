/*
 * Builds and runs the program's main window: toolbar, menu, data screen, big title labels, status
 * line and painted background. The constructor creates the widgets, registers the callbacks
 * through which other modules reach the window, and last runs FormCreate, which reads the options
 * and applies sizes, colours and captions. Later refreshes go through Titel_setzen, while commands
 * clear the area with Befehl_vorbereiten and give it back with Datenbild_wieder_zeigen. The option
 * Datenbild_aus decides whether the data screen or the title labels are visible. Many toolbar
 * buttons forward to menu handlers, so both ways run the same code.
 */
#include "shell/widgets/hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/programme.h"
#include "platform/widgets/hilfefenster.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/auswahlliste.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/kodierer.h"
#include "records/core/optionen.h"
#include "records/core/optionen_roh.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/buchungsliste.h"
#include "shell/widgets/datenbild_ansichten.h"
#include "shell/widgets/knopfbilder.h"
#include "shell/widgets/stil.h"

// Set once the data folder is known, in FormCreate. Hilfe_Aufrufen does not read it but resolves
// the path afresh for each call.
QString Hilfedatei;
qint32 Neuobjekt = 0;

namespace {

const QString kHilfedatei = QStringLiteral("Domivo-Hilfe.chm");
const QString kUpdater = QStringLiteral("Update.Exe");
// The menu item names what the next click does, not the present state: the text for the
// switched-on screen therefore says "ausschalten", and the other one "einschalten".
const QString kDatenbildAn = QStringLiteral("Datenbildschirm ausschalten");
const QString kDatenbildAus = QStringLiteral("Datenbildschirm einschalten");
const QString kKeinObjekt = QStringLiteral(
    "            Es ist kein aktives Objekt vorhanden.      \n   Wählen im Menüpunkt >Datei< \"Objekt wechseln\" ein   \n"
    "   Objekt aus, oder legen Sie im Menüpunkt >Datei<     \n   \"Neues Objekt anlegen\" ein neues Objekt an.         \n"
    "          Möchten Sie ein neues Objekt auswählen?      \n");

// The two notices of status panel 1, kept in the encoded form:
// "Domivo – Haus- und Wohnungsverwaltung" and "Datensicherung im Menü >Sonstiges<".
const char* const kHinweise[] = {
    "xVhpSyo0RD93aVFYq7m3XjK!RFX0SVKYLkXEXkr7XWFHX5rBol**",
    "xVFmojKESjnIoyDYLkq3Sjm3ZjrBuCPf4WhBqQxzoWrEeP**",
};

constexpr int kWerkzeughoehe = 89;
constexpr int kKnopfhoehe = 83;
constexpr int kStandardknopfbreite = 70;
constexpr int kTitelgroesse = 80;

// The window the data routines reach; only it may take the services back.
TForm1* g_angemeldet = nullptr;

// The client area under the menu: the toolbar on top, the data screen and
// the title labels placed freely over the painted background.
class Hauptflaeche : public QWidget {
 public:
  explicit Hauptflaeche(TForm1* form) : QWidget(form), form_(form) { setObjectName(QStringLiteral("Hauptflaeche")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The painter is opened on this widget, so the device size that FormPaint reads is the area
    // under the menu and not the whole window.
    QPainter p(this);
    form_->FormPaint(p);
  }

 private:
  TForm1* form_;
};

// Prefers the screen the widget is on. The result is still null when there is no screen at all, so
// callers have to test it.
const QScreen* Bildschirm_von(const QWidget* w) {
  if (w && w->screen()) return w->screen();
  return QGuiApplication::primaryScreen();
}

QSize Hauptbildschirm() {
  const QScreen* s = QGuiApplication::primaryScreen();
  // The fixed size keeps the arithmetic of the callers going when no screen is reported.
  return s ? s->geometry().size() : QSize(1024, 768);
}

// A text colour that reads on `grund`.
QColor Kontrastfarbe(const QColor& grund) { return grund.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black); }

// Background of a panel. The texts and buttons on it get a colour that
// reads on it, whatever the visual style's palette says.
void Flaeche_faerben(QWidget* w, const QColor& farbe) {
  // Set before the branch, because the panel has to cover the painted background under a visual
  // style as well.
  w->setAutoFillBackground(true);
  if (!Eigene_Farben_aktiv()) {
    // A default palette holds no roles of its own, so the widget falls back to the colours of its
    // parent and style. This also removes colours given by an earlier call, for instance after the
    // user switches to a visual style.
    w->setPalette(QPalette());
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::Window, farbe);
  p.setColor(QPalette::Button, farbe);
  p.setColor(QPalette::WindowText, Kontrastfarbe(farbe));
  p.setColor(QPalette::ButtonText, Kontrastfarbe(farbe));
  w->setPalette(p);
}

void Schriftfarbe_setzen(QWidget* w, const QColor& farbe) {
  if (!Eigene_Farben_aktiv()) return;
  // Starts from the widget's present palette and replaces two text roles, so a background colour
  // set before stays. The order matters: Flaeche_faerben writes the same two roles, so calling it
  // afterwards would replace this colour with black or white.
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farbe);
  p.setColor(QPalette::ButtonText, farbe);
  w->setPalette(p);
}

// Changes the two bits for minimised and maximised and leaves the other window states as they are.
// A minimised window comes back maximised instead of staying in the task bar.
void maximieren(QWidget* w) { w->setWindowState((w->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); }

// Valid widths of the toolbar buttons; anything else gets the standard width.
int Knopfbreite_pruefen(int breite) { return breite <= 40 || breite >= 120 ? kStandardknopfbreite : breite; }

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Domivo"));

  // The area is created first because the toolbar, the labels, the data screen and the lists are
  // all its children. Children created later lie above earlier ones, so the data screen covers the
  // title labels where they overlap.
  Hauptflaeche_ = new Hauptflaeche(this);
  setCentralWidget(Hauptflaeche_);
  auto* spalte = new QVBoxLayout(Hauptflaeche_);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  Panel1 = new QFrame(Hauptflaeche_);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFixedHeight(kWerkzeughoehe);
  Panel1->setAutoFillBackground(true);
  spalte->addWidget(Panel1);
  // The stretch takes the remaining height and so holds the toolbar at the top. The labels and the
  // data screen are not in this layout; they are placed with move() and no layout pass shifts
  // them.
  spalte->addStretch(1);
  Werkzeugleiste_bauen();

  const QString titelteile[] = {QStringLiteral("Do"), QStringLiteral("mi"), QStringLiteral("vo")};
  // Addresses of the three members, so that the loop can fill them by index and the rest of the
  // class can use them by name.
  QLabel** labels[] = {&Label1, &Label2, &Label3};
  for (int i = 0; i < 3; ++i) {
    QLabel* l = new QLabel(titelteile[i], Hauptflaeche_);
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    QFont f;
    // Century Schoolbook's free twin where Century itself is missing.
    f.setFamilies({QStringLiteral("Century"), QStringLiteral("Century Schoolbook"), QStringLiteral("C059")});
    // Pixels instead of points: the labels are placed by fractions of the window size in pixels,
    // so their height should not vary with the screen's dots per inch.
    f.setPixelSize(kTitelgroesse);
    l->setFont(f);
    l->setAutoFillBackground(false);  // the background shows through
    // No layout sizes these labels, so they have to be fitted to their text here, after the font
    // is set. Fitted earlier, they would have the size for the default font and cut the big
    // letters.
    l->adjustSize();
    *labels[i] = l;
  }

  Panel2 = new TDatenbildschirm(Hauptflaeche_);
  // Copies of pointers that the data screen holds. They give this class short names for the same
  // widgets, so a change through either name shows in both places.
  Panel4 = Panel2->Panel4;
  Panel5 = Panel2->Panel5;
  Panel6 = Panel2->Panel6;
  Button5 = Panel2->Button5;
  Button6 = Panel2->Button6;
  FilterGrid1 = Panel2->FilterGrid1;
  // The callback runs the same handler as the menu item Wohnungbearbeiten1, so both ways into
  // editing stay alike.
  new Datenbildansichten(*Panel2, [this] { Wohnungbearbeiten1Click(); });

  // Hidden here; Hintergrundbild gives it each picture it loads, while the visible background is
  // tiled by FormPaint.
  Image1 = new QLabel(Hauptflaeche_);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->hide();
  ListBox1 = new QListView(Hauptflaeche_);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setModel(&TForm1_ListBox1);
  ListBox1->setAccessibleName(QStringLiteral("Wohnungen des Objekts"));
  ListBox1->hide();
  ListBox2 = new QListView(Hauptflaeche_);
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setAccessibleName(QStringLiteral("Hilfsliste"));
  // The view does not take ownership of its model, so the model gets the view as parent and is
  // deleted together with it. ListBox1 differs: it shows TForm1_ListBox1, which exists
  // independently of the view.
  ListBox2->setModel(new Auswahlliste(ListBox2));
  ListBox2->hide();

  StatusBar1 = statusBar();
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < 2; ++i) {
    StatusBar1_Panels[size_t(i)] = new QLabel(StatusBar1);
    StatusBar1_Panels[size_t(i)]->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
  }
  StatusBar1->addWidget(StatusBar1_Panels[0]);
  // The stretch factor gives this panel all the width that the first one leaves. The first gets a
  // fixed width in FormCreate.
  StatusBar1->addWidget(StatusBar1_Panels[1], 1);
  StatusBar1_Panels[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  Menue_bauen();

  // KeyPreview: keys reach the window before the control that has the focus.
  qApp->installEventFilter(this);

  // The callbacks capture this window, so they may be called only while it exists; the destructor
  // replaces them with an empty set for that reason. Each one calls a method of the window, which
  // lets the data routines refresh it without knowing its class.
  Hauptfenster_Dienste_setzen({
      .Statustext = [this](const QString& t) { Statustext(t); },
      .Titel_setzen = [this] { Titel_setzen(); },
      .Datenbild_zeigen = [this] { Datenbild_wieder_zeigen(); },
      .Befehl_vorbereiten = [this](bool titel) { Befehl_vorbereiten(titel); },
      .Hilfe = [this](int kontext) { Hilfe_Aufrufen(kontext); },
      .Bildschirm = [this] { Bildschirm(); },
      .Farben_setzen = [this] { Farben_setzen(); },
      .Datenbild_Ueberschrift = [this](const QString& text) { Panel4->setText(text); },
      .Buchungsliste_oeffnen = [this] { Objektbearbeiten1Click(); },
      .Neues_Objekt = [this] { NeuesObjektanlegen1Click(); },
      .Neue_Wohnung = [this] { NeueWohnunganlegen1Click(); },
      .Wohnung_wechseln = [this] { Wohnungwechseln1Click(); },
      .Stammdaten_Wohnung = [this] { StammdatenMieter1Click(); },
      .Energie_Stammdaten = [this] { HausenergieStammdaten1Click(); },
      .Objektuebersicht =
          [this] {
            // Both lists are emptied before the overview is built, so that no entries of the
            // former house remain beside it.
            Listen_leeren();
            datenbildschirm_objekte();
          },
      .Fenster = this,
      .Statustext_rot = [this](const QString& t) { Statustext(t, true); },
  });
  // "Ja" to the no-house question: the house chooser, or in a folder
  // without houses, where it would list nothing, the new-house dialog.
  Objektwahl_oeffnen = [this] {
    if (Objektnamen().isEmpty())
      NeuesObjektanlegen1Click();
    else
      Objektwechseln1Click();
  };
  g_angemeldet = this;
  // Has to be the last step: it reaches the labels, the panels, the menu items and the status
  // panels, all of which must exist by then, and data routines it calls may already use the
  // services set above.
  FormCreate();
}

TForm1::~TForm1() {
  // With two windows the later one holds the registration. If A is created, then B, and A is
  // destroyed first, g_angemeldet is B and the services keep pointing at B; clearing them here
  // would cut off a window that is still open.
  if (g_angemeldet != this) return;
  Hauptfenster_Dienste_setzen({});
  g_angemeldet = nullptr;
}

void TForm1::Werkzeugleiste_bauen() {
  // One row describes one button completely. The pointers to members name the field that receives
  // the button and the handler of its click, so a single loop can create them all. A new button
  // needs a row here and an entry in Werkzeugknoepfe.
  struct Werkzeug {
    QToolButton* TForm1::*knopf;
    const char* name;
    const char* text;
    const char* hinweis;
    Knopfbild bild;
    void (TForm1::*klick)();
  };
  // Left to right.
  const Werkzeug knoepfe[] = {
      {&TForm1::SpeedButton1, "SpeedButton1", "Erfassen", "Wohnungsdaten erfassen.", Knopfbild::Erfassen,
       &TForm1::SpeedButton1Click},
      {&TForm1::SpeedButton2, "SpeedButton2", "Objekt", "Objekt ansehen und bearbeiten.", Knopfbild::Objekt,
       &TForm1::SpeedButton2Click},
      {&TForm1::SpeedButton3, "SpeedButton3", "Wohnung", "Eine Wohnung bearbeiten.", Knopfbild::Einheit,
       &TForm1::SpeedButton3Click},
      {&TForm1::SpeedButton14, "SpeedButton14", "Objekt", "", Knopfbild::Objektwechsel, &TForm1::SpeedButton14Click},
      {&TForm1::SpeedButton11, "SpeedButton11", "Wohnung", "Wohnung wechseln.", Knopfbild::Wohnungswechsel,
       &TForm1::SpeedButton11Click},
      {&TForm1::SpeedButton4, "SpeedButton4", "Berechnen", "Wohnung berechnen.", Knopfbild::Berechnen,
       &TForm1::SpeedButton4Click},
      {&TForm1::SpeedButton5, "SpeedButton5", "Gesamt", "Alle Wohnungen berechnen.", Knopfbild::Gesamt,
       &TForm1::SpeedButton5Click},
      {&TForm1::SpeedButton8, "SpeedButton8", "Suchen", "Verschiedenes suchen", Knopfbild::Suchen,
       &TForm1::SpeedButton8Click},
      {&TForm1::SpeedButton6, "SpeedButton6", "Objekt", "Einen Raum berechnen und drucken.", Knopfbild::Drucken,
       &TForm1::SpeedButton6Click},
      {&TForm1::SpeedButton7, "SpeedButton7", "Gesamt", "Alle Räume berechnen und drucken.", Knopfbild::Alles_drucken,
       &TForm1::SpeedButton7Click},
      {&TForm1::SpeedButton9, "SpeedButton9", "Diagramm", "Diagramm einstellen.", Knopfbild::Diagramm,
       &TForm1::SpeedButton9Click},
      {&TForm1::SpeedButton12, "SpeedButton12", "Gestallten", "Farben & Schriften ändern.", Knopfbild::Gestalten,
       &TForm1::SpeedButton12Click},
      {&TForm1::SpeedButton16, "SpeedButton16", "Einstellungen", "Einstelungen anzeigen & ändern",
       Knopfbild::Einstellungen, &TForm1::SpeedButton16Click},
      {&TForm1::SpeedButton13, "SpeedButton13", "Backup", "Daten sichern & Wiederherstellen.", Knopfbild::Sicherung,
       &TForm1::SpeedButton13Click},
      {&TForm1::SpeedButton17, "SpeedButton17", "Angebot", "", Knopfbild::Angebot, &TForm1::SpeedButton17Click},
      {&TForm1::SpeedButton10, "SpeedButton10", "Beenden", "Programm beenden.", Knopfbild::Beenden,
       &TForm1::SpeedButton10Click},
  };
  auto* reihe = new QHBoxLayout(Panel1);
  // Splits the spare height: 89 - 83 = 6 gives 3 pixels above and (6 + 1) / 2 = 3 below. With an
  // odd remainder the added 1 puts the extra pixel at the bottom, so that the margins and the
  // button always add up to the bar's height.
  reihe->setContentsMargins(2, (kWerkzeughoehe - kKnopfhoehe) / 2, 2, (kWerkzeughoehe - kKnopfhoehe + 1) / 2);
  reihe->setSpacing(0);
  for (const Werkzeug& k : knoepfe) {
    auto* b = new QToolButton(Panel1);
    b->setObjectName(QString::fromLatin1(k.name));
    // The captions and hints contain umlauts and are therefore read as UTF-8; the object names are
    // plain ASCII, for which Latin-1 is enough.
    b->setText(QString::fromUtf8(k.text));
    b->setToolTip(QString::fromUtf8(k.hinweis));
    b->setIcon(Knopfbild_zeichnen(k.bild));
    b->setIconSize(QSize(40, 40));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    // A click on the toolbar leaves the keyboard focus where it was, so the user can go on typing
    // in the same control.
    b->setFocusPolicy(Qt::NoFocus);
    // The width is provisional, since Knopfbreite_setzen replaces it with the one from the
    // options. The height stays.
    b->setFixedSize(kStandardknopfbreite, kKnopfhoehe);
    connect(b, &QToolButton::clicked, this, k.klick);
    this->*k.knopf = b;
    reihe->addWidget(b);
  }
  reihe->addStretch(1);
}

void TForm1::Menue_bauen() {
  // A menu entry works like a toolbar row: aktion says which member receives the action, klick
  // which handler it runs. The members are filled here, so nothing may use them before this method
  // has run.
  struct Eintrag {
    QAction* TForm1::*aktion;
    const char* name;
    const char* text;
    void (TForm1::*klick)();
  };
  auto einhaengen = [this](QAction* a, const Eintrag& e) {
    a->setObjectName(QString::fromLatin1(e.name));
    // A null handler is allowed: the spacer does nothing, and the data screen switch is connected
    // separately at the end of this method.
    if (e.klick) connect(a, &QAction::triggered, this, e.klick);
    this->*e.aktion = a;
  };
  // Creates one drop-down menu with its entries in the order of the list and stores the menu in
  // the member given by ziel.
  auto menue = [&](QMenu* TForm1::*ziel, const char* name, const char* titel,
                   std::initializer_list<Eintrag> eintraege) {
    QMenu* m = MainMenu1->addMenu(QString::fromUtf8(titel));
    m->setObjectName(QString::fromLatin1(name));
    for (const Eintrag& e : eintraege) einhaengen(m->addAction(QString::fromUtf8(e.text)), e);
    this->*ziel = m;
  };
  // Puts the action directly on the menu bar, so that it runs on a click without opening a menu.
  auto befehl = [&](const Eintrag& e) { einhaengen(MainMenu1->addAction(QString::fromUtf8(e.text)), e); };

  befehl({&TForm1::Abstand1, "Abstand1", "  ", nullptr});
  menue(&TForm1::DatenerfassenMenue, "DatenerfassenMenue", "Daten &erfassen  ",
        {{&TForm1::Datenerfassen1, "Datenerfassen1", "Daten erfassen", &TForm1::Datenerfassen1Click},
         {&TForm1::Energieerfassen1, "Energieerfassen1", "Hausenergie erfassen", &TForm1::Energieerfassen1Click},
         {&TForm1::erminerfassen1, "erminerfassen1", "Termin erfassen", &TForm1::erminerfassen1Click}});
  menue(
      &TForm1::DateiMenue, "DateiMenue", "&Datei",
      {{&TForm1::Objektwechseln1, "Objektwechseln1", "Objekt wechseln", &TForm1::Objektwechseln1Click},
       {&TForm1::Wohnungwechseln1, "Wohnungwechseln1", "Wohnung wechseln", &TForm1::Wohnungwechseln1Click},
       {&TForm1::NeuesObjektanlegen1, "NeuesObjektanlegen1", "Neues Objekt anlegen", &TForm1::NeuesObjektanlegen1Click},
       {&TForm1::NeueWohnunganlegen1, "NeueWohnunganlegen1", "Neue Wohnung anlegen", &TForm1::NeueWohnunganlegen1Click},
       {&TForm1::NeuesEnergiebuchanlegen1, "NeuesEnergiebuchanlegen1", "Neue Hausenergiedatei anlegen",
        &TForm1::NeuesEnergiebuchanlegen1Click},
       {&TForm1::Objektlschen1, "Objektlschen1", "Objekt löschen", &TForm1::Objektlschen1Click},
       {&TForm1::Wohnunglschen1, "Wohnunglschen1", "Wohnung löschen", &TForm1::Wohnunglschen1Click},
       {&TForm1::Energiedateilschen1, "Energiedateilschen1", "Energiedatei löschen", &TForm1::Energiedateilschen1Click},
       {&TForm1::ermindateilschen1, "ermindateilschen1", "Termindatei löschen", &TForm1::ermindateilschen1Click},
       {&TForm1::AktuellesObjektsortieren1, "AktuellesObjektsortieren1", "Aktuelles Objekt sortieren",
        &TForm1::AktuellesObjektsortieren1Click},
       {&TForm1::Objektumbenennen1, "Objektumbenennen1", "Objekt umbenennen", &TForm1::Objektumbenennen1Click}});
  menue(&TForm1::BearbeitenMenue, "BearbeitenMenue", "Bearbeiten",
        {{&TForm1::Objektbearbeiten1, "Objektbearbeiten1", "Objekt bearbeiten", &TForm1::Objektbearbeiten1Click},
         {&TForm1::Wohnungbearbeiten1, "Wohnungbearbeiten1", "Wohnung bearbeiten", &TForm1::Wohnungbearbeiten1Click},
         {&TForm1::Rubrikbearbeiten1, "Rubrikbearbeiten1", "Rubrik bearbeiten", &TForm1::Rubrikbearbeiten1Click},
         {&TForm1::Hausenergiedateibearbeiten1, "Hausenergiedateibearbeiten1", "Hausenergiedatei bearbeiten",
          &TForm1::Hausenergiedateibearbeiten1Click},
         {&TForm1::BewohnerWohnungndern1, "BewohnerWohnungndern1", "Wohnung/Bewohner bearbeiten",
          &TForm1::BewohnerWohnungndern1Click},
         {&TForm1::erminlisteanzeigenbearbeiten1, "erminlisteanzeigenbearbeiten1", "Terminliste anzeigen/bearbeiten",
          &TForm1::erminlisteanzeigenbearbeiten1Click}});
  menue(
      &TForm1::BerechnenMenue, "BerechnenMenue", "&Berechnen",
      {{&TForm1::Wohnungberechnen1, "Wohnungberechnen1", "Aktuelle Wohnung berechnen", &TForm1::Wohnungberechnen1Click},
       {&TForm1::AlleWohnungendesObjektesberechnen1, "AlleWohnungendesObjektesberechnen1", "Alle Wohnungen berechnen",
        &TForm1::AlleWohnungendesObjektesberechnen1Click},
       {&TForm1::Gesamtberechnen1, "Gesamtberechnen1", "Alle Wohnungen gesamt berechnen",
        &TForm1::Gesamtberechnen1Click},
       {&TForm1::Hausenergieberechnen1, "Hausenergieberechnen1", "Hausenergie berechnen",
        &TForm1::Hausenergieberechnen1Click},
       {&TForm1::HausenergieGesamtberechnen1, "HausenergieGesamtberechnen1", "Hausenergie gesamt berechnen",
        &TForm1::HausenergieGesamtberechnen1Click},
       {&TForm1::HausenergieGesamtberechnungnachJahrundMonaten1, "HausenergieGesamtberechnungnachJahrundMonaten1",
        "Hausenergie Gesamtberechnung nach Jahr und Monaten",
        &TForm1::HausenergieGesamtberechnungnachJahrundMonaten1Click}});
  menue(&TForm1::SuchenMenue, "SuchenMenue", "S&uchen",
        {{&TForm1::Objektsuchen1, "Objektsuchen1", "Daten im aktuellen Objekt suchen", &TForm1::Objektsuchen1Click},
         {&TForm1::DateninallenObjektensuchen1, "DateninallenObjektensuchen1", "Daten in allen Objekten suchen",
          &TForm1::DateninallenObjektensuchen1Click},
         {&TForm1::Hausenergiesuchen1, "Hausenergiesuchen1", "Hausenergie suchen", &TForm1::Hausenergiesuchen1Click}});
  menue(&TForm1::DruckenMenue, "DruckenMenue", "Dr&ucken  ",
        {{&TForm1::Wohnungdrucken1, "Wohnungdrucken1", "Wohnung berechnen drucken", &TForm1::Wohnungdrucken1Click},
         {&TForm1::AlleWohnungenberechnen1, "AlleWohnungenberechnen1", "Alle Wohnungen berechnen drucken",
          &TForm1::AlleWohnungenberechnen1Click},
         {&TForm1::Energiedateiberechnendrucken1, "Energiedateiberechnendrucken1", "Energiedatei berechnen drucken",
          &TForm1::Energiedateiberechnendrucken1Click},
         {&TForm1::EnergiedateiGesamtberechnendrucken1, "EnergiedateiGesamtberechnendrucken1",
          "Energiedatei gesamt berechnen drucken", &TForm1::EnergiedateiGesamtberechnendrucken1Click},
         {&TForm1::Energiedateidrucken1, "Energiedateidrucken1", "Energiedatei drucken",
          &TForm1::Energiedateidrucken1Click},
         {&TForm1::AuswahlWohnungberechnendrucken1, "AuswahlWohnungberechnendrucken1",
          "Auswahl Wohnung berechnen drucken", &TForm1::AuswahlWohnungberechnendrucken1Click},
         {&TForm1::AuswahlObjektberechnendrucken1, "AuswahlObjektberechnendrucken1", "Auswahl Objekt berechnen drucken",
          &TForm1::AuswahlObjektberechnendrucken1Click},
         {&TForm1::AuswahlHausenergiedrucken1, "AuswahlHausenergiedrucken1", "Auswahl Hausenergie drucken",
          &TForm1::AuswahlHausenergiedrucken1Click},
         {&TForm1::erminedrucken1, "erminedrucken1", "Termine drucken", &TForm1::erminedrucken1Click},
         {&TForm1::Druckoptionen1, "Druckoptionen1", "Druck&optionen", &TForm1::Druckoptionen1Click}});
  menue(&TForm1::DiagrammMenue, "DiagrammMenue", "Diagramm",
        {{&TForm1::Kosten1, "Kosten1", "Diagramm Objekt", &TForm1::Kosten1Click},
         {&TForm1::Diagrammauswhlen1, "Diagrammauswhlen1", "Hausenergie Diagramm auswählen",
          &TForm1::Diagrammauswhlen1Click},
         {&TForm1::Diagrammartauswhlen1, "Diagrammartauswhlen1", "Diagrammart auswählen ",
          &TForm1::Diagrammartauswhlen1Click}});
  // In menu texts a single & marks the shortcut letter and && prints one ampersand, so "Farben &&
  // Schriften" appears as "Farben & Schriften". Sonderangebot1 shares the handler of a toolbar
  // button, the reverse of the usual direction.
  menue(&TForm1::SonstigesMenue, "SonstigesMenue", "&Sonstiges",
        {{&TForm1::Stammdaten1, "Stammdaten1", "Stammdaten Objekt/Inhaber/Verwalter", &TForm1::Stammdaten1Click},
         {&TForm1::StammdatenMieter1, "StammdatenMieter1", "Stammdaten Wohnung", &TForm1::StammdatenMieter1Click},
         {&TForm1::HausenergieStammdaten1, "HausenergieStammdaten1", "Stammdaten Hausenergie ",
          &TForm1::HausenergieStammdaten1Click},
         {&TForm1::Einstellungen1, "Einstellungen1", "Einstellungen", &TForm1::Einstellungen1Click},
         {&TForm1::PasswortEinstellungen1, "PasswortEinstellungen1", "Passwort", &TForm1::PasswortEinstellungen1Click},
         {&TForm1::Eingabefeldbeschriftungndern1, "Eingabefeldbeschriftungndern1",
          "Eingabefeldbeschriftung  bearbeiten", &TForm1::Eingabefeldbeschriftungndern1Click},
         {&TForm1::Datensicherung2, "Datensicherung2", "&Datensicherung && Wiederherstellung",
          &TForm1::Datensicherung2Click},
         // Qt ticks a checkable item before it reports the click; its handler
         // is connected below so that it sees the tick as it was.
         {&TForm1::DatenbildschirmEinAus1, "DatenbildschirmEinAus1", "Datenbildschirm Ein/Aus", nullptr},
         {&TForm1::Datenbildschirmbewegen1, "Datenbildschirmbewegen1", "Datenbildschirm  ausrichten",
          &TForm1::Datenbildschirmbewegen1Click},
         {&TForm1::FarbenSchrifteneinstellen1, "FarbenSchrifteneinstellen1", "Farben && Schriften einstellen",
          &TForm1::FarbenSchrifteneinstellen1Click},
         {&TForm1::AufverfgbareUpdatesprfen2, "AufverfgbareUpdatesprfen2", "Auf verfügbare Updates prüfen",
          &TForm1::AufverfgbareUpdatesprfen2Click},
         {&TForm1::Sonderangebot1, "Sonderangebot1", "Sonderangebot", &TForm1::SpeedButton17Click},
         {&TForm1::Autor2, "Autor2", "Autor", &TForm1::Autor2Click},
         {&TForm1::WebseitedesAutorsbesuchen1, "WebseitedesAutorsbesuchen1", "Webseite des Autors besuchen",
          &TForm1::WebseitedesAutorsbesuchen1Click},
         {&TForm1::WeitereProgrammedesAutors2, "WeitereProgrammedesAutors2", "&Weitere Programme des Autors",
          &TForm1::WeitereProgrammedesAutors2Click},
         {&TForm1::EnergiedatenausKalventobernehmen1, "EnergiedatenausKalventobernehmen1",
          "Energiedaten aus  Kalvento übernehmen.", &TForm1::EnergiedatenausKalventobernehmen1Click}});
  befehl({&TForm1::AufneueUpdatesprfen1, "AufneueUpdatesprfen1", "Auf neue Updates prüfen",
          &TForm1::AufneueUpdatesprfen1Click});
  befehl({&TForm1::SobeginnenSie1, "SobeginnenSie1", "So beginnen Sie", &TForm1::SobeginnenSie1Click});
  menue(&TForm1::HilfeMenue, "HilfeMenue", "&Hilfe",
        {{&TForm1::Inhalt1, "Inhalt1", "&Inhalt", &TForm1::Inhalt1Click},
         {&TForm1::Allgemein1, "Allgemein1", "&Allgemein", &TForm1::Allgemein1Click}});
  befehl({&TForm1::Info1, "Info1", "Info", &TForm1::Info1Click});
  befehl({&TForm1::WeitereProgramme1, "WeitereProgramme1", "Weitere Programme", &TForm1::WeitereProgramme1Click});

  DatenbildschirmEinAus1->setCheckable(true);
  // A starting value before the options are read; Datenbild_schalten sets the tick from
  // Datenbild_aus later.
  DatenbildschirmEinAus1->setChecked(true);
  connect(DatenbildschirmEinAus1, &QAction::triggered, this, [this] {
    // Undoes Qt's own change. With the screen on, the item is ticked, a click unticks it, this
    // line ticks it again, and the handler reads "was on" and stores 1. Calling setChecked emits
    // toggled but not triggered, so the lambda does not start itself again.
    DatenbildschirmEinAus1->setChecked(!DatenbildschirmEinAus1->isChecked());
    DatenbildschirmEinAus1Click();
  });
}

// --- creation ------------------------------------------------------------------

void TForm1::FormCreate() {
  // First, because the button width and the state of the data screen below come from the record it
  // reads. The question about a missing house is held back here, as Alle_Dialoge_erstellt has not
  // been called yet.
  opt_lesen();

  const QScreen* schirm = Bildschirm_von(this);
  const QRect frei = schirm ? schirm->availableGeometry() : QRect(QPoint(0, 0), Hauptbildschirm());
  // The size is set before the labels are placed, since their positions are fractions of it; the
  // window is maximised only at the end of this method. The available area leaves out task bars
  // and docks.
  move(frei.topLeft());
  resize(frei.size());

  const int W = width(), H = height();
  // The three parts run diagonally across the window, with fractions cut off. In a window of 1920
  // x 1040 they start at (192, 260), (384, 472) and (1200, 693). They are not placed again when
  // the window changes its size.
  Label1->move(int(W / 10.0), int(H / 4.0));
  Label2->move(int(W / 5.0), int(H / 2.2));
  Label3->move(int(W / 1.6), int(H / 1.5));

  // A missing help file is reported but does not stop the start; Hilfe_Aufrufen checks again when
  // help is wanted.
  Hilfedatei = files::resolve(Datenordner, kHilfedatei);
  if (!QFileInfo(Hilfedatei).isFile())
    messages::information(QStringLiteral("Hilfe-Datei nicht gefunden\r") + Hilfedatei);

  // The limits themselves are refused: 40 and 120 become 70, while 41 and 119 are kept. The
  // checked value is written back and saved, so the stored record holds a usable width from then
  // on.
  const int breite = Knopfbreite_pruefen(Optionen.int32(Optionssatz::Knopfbreite));
  Optionen.setInt32(Optionssatz::Knopfbreite, breite);
  opt_speichern();

  Panel2->show();
  Panel1->show();
  Farben_setzen();

  Beschriftungen_setzen();
  // After the captions: the unit term's caption takes part in the fitting.
  Knopfbreite_setzen(breite);
  // Follows the show() calls above, which would otherwise bring the data screen back for a user
  // who has switched it off.
  Datenbild_schalten();

  // Half of the full screen width, not of the available area used for the window size; without a
  // screen the fallback size serves.
  StatusBar1_Panels[0]->setFixedWidth((schirm ? schirm->geometry().width() : Hauptbildschirm().width()) / 2);
  QFont statusschrift = StatusBar1->font();
  statusschrift.setPointSize(10);
  for (QWidget* w : {static_cast<QWidget*>(StatusBar1), static_cast<QWidget*>(StatusBar1_Panels[0]),
                     static_cast<QWidget*>(StatusBar1_Panels[1])})
    w->setFont(statusschrift);

  schrift();
  maximieren(this);
}

void TForm1::Farben_setzen() {
  // Gives the title labels their colour from the record and leaves them alone under a visual
  // style. For the panels the order counts: each background comes first, and the caption colour of
  // Panel4 follows at the end, so that it is not overwritten.
  for (QLabel* l : {Label1, Label2, Label3}) Schriftfarbe_setzen(l, Farbe(Farbwerte.int32(Farbsatz::Titelschrift)));
  setColor(Farbe(Farbwerte.int32(Farbsatz::Hauptgrund)));
  Flaeche_faerben(Panel6, Farbe(Farbwerte.int32(Farbsatz::Haupt_Datengrund)));
  Flaeche_faerben(Panel5, Farbe(Farbwerte.int32(Farbsatz::Umrandung)));
  Flaeche_faerben(Panel1, Farbe(Farbwerte.int32(Farbsatz::Menueleiste)));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Datenbildgrund));
  Hintergrund_setzen(Panel4, Rollenfarbe(Farbsatz::Ausgabe_Datengrund));
  // The caption's font colour as Bildschirm gives it later, so that it reads
  // under any visual style from the start.
  Schriftfarbe_setzen(Panel4, Farbe(Farbwerte.int32(Farbsatz::Haupt_Kopfschrift)));
}

void TForm1::Beschriftungen_setzen() {
  // Slot 1 holds the user's word for a unit and slot 2 the one for a category. The menu texts are
  // composed around these words, with fixed forms for three known units and a general form for the
  // rest.
  const QString U = Beschriftungen.slot(1);
  const QString R = Beschriftungen.slot(2);
  // Compared exactly, letter case and length included.
  const bool wohnung = U == QLatin1String("Wohnung");
  const bool kostenstelle = U == QLatin1String("Kostenstelle");
  const bool konto = U == QLatin1String("Konto");
  // Steers the ending of the adjective: "Neue Wohnung" and "Neue Kostenstelle", but "Neues Konto".
  const bool weiblich = wohnung || kostenstelle;
  // One text per form; an empty text keeps the caption the item has.
  auto setzen = [](QAction* a, const QString& text) {
    // Tests for a null string, which QString() gives, so that leaving a caption alone is asked for
    // explicitly. With the unit "Garage" the item for a new unit gets such a string and stays as
    // it is.
    if (!text.isNull()) a->setText(text);
  };
  auto je_form = [&](const QString& w, const QString& k, const QString& ko, const QString& sonst) {
    // Picks the text for Wohnung, Kostenstelle, Konto or any other word, in that order. All four
    // texts are built before the call, so they must be valid expressions for every unit.
    return wohnung ? w : kostenstelle ? k : konto ? ko : sonst;
  };

  SpeedButton3->setText(U);
  setzen(Wohnungwechseln1, U + QStringLiteral(" wechseln"));
  setzen(NeueWohnunganlegen1, weiblich ? QStringLiteral("Neue ") + U + QStringLiteral(" anlegen")
                              : konto  ? QStringLiteral("Neues ") + U + QStringLiteral(" anlegen")
                                       : QString());
  setzen(Wohnunglschen1, U + QStringLiteral(" löschen"));
  setzen(StammdatenMieter1, QStringLiteral("Stammdaten ") + U);
  setzen(Wohnungbearbeiten1, U + QStringLiteral(" bearbeiten"));
  setzen(Rubrikbearbeiten1, R + QStringLiteral(" bearbeiten"));
  setzen(BewohnerWohnungndern1, QStringLiteral("Bewohner/") + U + QStringLiteral(" ändern"));
  // The unknown word gets a neutral sentence: "Konto" gives "Aktuelles Konto des Objektes
  // berechnen", "Garage" gives "Aktuelle Garage berechnen".
  setzen(Wohnungberechnen1, weiblich ? QStringLiteral("Aktuelle ") + U + QStringLiteral(" des Objektes berechnen")
                            : konto  ? QStringLiteral("Aktuelles ") + U + QStringLiteral(" des Objektes berechnen")
                                     : QStringLiteral("Aktuelle ") + U + QStringLiteral(" berechnen"));
  // The plural depends on the word: "Wohnung" takes "en" and becomes "Wohnungen", "Kostenstelle"
  // takes "n", and "Konto" changes to "Konten", which is why that text is written out. Other words
  // use the "en" form as well.
  const QString alle_en = QStringLiteral("Alle ") + U + QStringLiteral("en des Objektes berechnen");
  setzen(AlleWohnungendesObjektesberechnen1,
         je_form(alle_en, QStringLiteral("Alle ") + U + QStringLiteral("n des Objektes berechnen"),
                 QStringLiteral("Alle Konten des Objektes berechnen"), alle_en));
  const QString gesamt_en = QStringLiteral("Alle ") + U + QStringLiteral("en des Objektes gesamt berechnen");
  setzen(Gesamtberechnen1,
         je_form(gesamt_en, QStringLiteral("Alle ") + U + QStringLiteral("n des Objektes gesamt berechnen"),
                 QStringLiteral("Alle Konten des Objektes gesamt berechnen"), gesamt_en));
  const QString alle_drucken = je_form(QStringLiteral("Alle ") + U + QStringLiteral(" berechnen drucken"),
                                       QStringLiteral("Alle ") + U + QStringLiteral("n berechnen drucken"),
                                       QStringLiteral("Alle Konten berechnen drucken"), QString());
  setzen(AlleWohnungenberechnen1, alle_drucken);
  setzen(AuswahlWohnungberechnendrucken1,
         je_form(QStringLiteral("Aktuelle ") + U + QStringLiteral(" berechnen drucken"),
                 QStringLiteral("Aktuelle ") + U + QStringLiteral("n berechnen drucken"),
                 QStringLiteral("Aktuelles Konten berechnen drucken"), QString()));
  setzen(AuswahlObjektberechnendrucken1, alle_drucken);
  setzen(Wohnungdrucken1, U + QStringLiteral(" berechnen drucken"));
}

void TForm1::Datenbild_schalten() {
  // The option counts the other way round: 1 means switched off, 0 switched on. Labels and data
  // screen exclude each other, and tick and caption follow. Any other value changes nothing, so
  // the window stays as it was.
  switch (Optionen.int32(Optionssatz::Datenbild_aus)) {
    case 1:
      Panel2->hide();
      for (QLabel* l : {Label1, Label2, Label3}) l->show();
      DatenbildschirmEinAus1->setChecked(false);
      DatenbildschirmEinAus1->setText(kDatenbildAus);
      break;
    case 0:
      for (QLabel* l : {Label1, Label2, Label3}) l->hide();
      Panel2->show();
      DatenbildschirmEinAus1->setChecked(true);
      DatenbildschirmEinAus1->setText(kDatenbildAn);
      break;
    default: break;
  }
}

// Releases the question in opt_lesen. It has to be called once the dialogs exist, because a yes to
// the question opens one of them.
void TForm1::Alle_Dialoge_erstellt() { dialoge_erstellt_ = true; }

// Rereads the options and, if no house is active afterwards, offers to choose one. The leading ::
// calls the free function of the same name; without it the method would call itself without end.
void TForm1::opt_lesen() {
  ::opt_lesen();
  Neuobjekt = 0;
  // While the window is being created the chooser does not exist yet.
  if (!AktivesObjekt.isEmpty() || !dialoge_erstellt_) return;
  if (!messages::informationQuestion(kKeinObjekt)) return;
  // Clears the area before the chooser opens; a no above returns earlier and leaves the data
  // screen as it is.
  Panel2->hide();
  if (Objektwahl_oeffnen) Objektwahl_oeffnen();
}

void TForm1::opt_lesen1() { ::opt_lesen1(); }

// --- refresh ---------------------------------------------------------------------

void TForm1::Titel_setzen() {
  // From here on the window is brought in line with the current colours, date, active house and
  // options. The method can be called repeatedly, as it sets each value anew instead of building
  // on the previous one.
  setColor(Farbe(Farbwerte.int32(Farbsatz::Hauptgrund)));
  Flaeche_faerben(Panel1, Farbe(Farbwerte.int32(Farbsatz::Menueleiste)));

  const QDate heute = QDate::currentDate();
  // Jahrtext, Datumtext and the window title are all derived from one reading of the date, so they
  // agree even if midnight passes during the refresh.
  Jahrtext = heute.toString(QStringLiteral("yyyy"));

  // Decoding leaves its result in Kodiertext; whoever set it last keeps it.
  const QString gemerkt = Kodiertext;
  QStringList hinweise;
  for (const char* h : kHinweise) hinweise << Text_dekodieren(QString::fromLatin1(h));
  Kodiertext = gemerkt;
  // The blanks at the end keep the right-aligned text away from the edge of the status bar.
  StatusBar1_Panels[1]->setText(hinweise.join(QStringLiteral("     ")) + QStringLiteral("  "));

  Statustext(QStringLiteral("  Aktives Objekt:  ") + AktivesObjekt + QStringLiteral(" >>> ") + Beschriftungen.slot(1) +
             QStringLiteral(": ") + AktiveWohnung);

  // Hidden first and shown again only for the value 0. Unlike in Datenbild_schalten, a value other
  // than 0 or 1 therefore leaves the data screen hidden.
  Panel2->hide();
  switch (Optionen.int32(Optionssatz::Datenbild_aus)) {
    case 0: {
      DatenbildschirmEinAus1->setChecked(true);
      DatenbildschirmEinAus1->setText(kDatenbildAn);
      Panel2->show();
      for (QLabel* l : {Label1, Label2, Label3}) l->hide();
      const QSize schirm = Hauptbildschirm();
      // Centres the data screen by the size of the primary screen. Dividing by 2.0 keeps the half
      // for the rounding: with a width of 1920 and a panel of 1003 the result is 458.5, which an
      // integer division would already have cut.
      Panel2->move(int(numbers::roundHalfEven((schirm.width() - Panel2->width()) / 2.0)),
                   int(numbers::roundHalfEven((schirm.height() - Panel2->height()) / 2.0)));
      break;
    }
    case 1:
      DatenbildschirmEinAus1->setChecked(false);
      DatenbildschirmEinAus1->setText(kDatenbildAus);
      for (QLabel* l : {Label1, Label2, Label3}) l->show();
      break;
    default: break;
  }
  maximieren(this);

  Datumtext = dates::format(heute);
  setWindowTitle(Titelzeile(heute));
  maximieren(this);

  Datenbild_setzen();
  // The pointer may be null, in which case there is no one to tell that the active house or unit
  // may have changed.
  if (bearbeiten) bearbeiten->Aktiv_gewechselt();
}

void TForm1::Statustext(const QString& text, bool rot) {
  // The style sheet is set on every call, because a red message would otherwise colour the
  // following ones too. An empty sheet removes the rule, and the panel's normal text colour
  // returns.
  StatusBar1_Panels[0]->setStyleSheet(rot ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
  StatusBar1_Panels[0]->setText(text);
}

void TForm1::Datenbild_setzen() { Panel2->Datenbild_setzen(); }
void TForm1::datenbildschirm_objekte() { Panel2->datenbildschirm_objekte(); }

void TForm1::Listen_leeren() {
  TForm1_ListBox1.leeren();
  // model() returns the general base type, so the cast finds the list with leeren(). If the view
  // has been given another kind of model, the cast yields null and that model is left alone.
  if (auto* liste = qobject_cast<Auswahlliste*>(ListBox2->model())) liste->leeren();
}
void TForm1::Dir_lesen_term() { Panel2->Dir_lesen_term(); }

void TForm1::Bildschirm() {
  // The colours are read again before the data screen draws itself, so that it uses the stored
  // values and not those from the last refresh.
  farben_lesen();
  Panel2->Bildschirm();
}

void TForm1::schrift() { Panel2->schrift(Schriftblock(this)); }

// Returns the colour the palette shows, not the one last passed to setColor. Under a visual style
// setColor discards its argument, and the result is then the style's window colour.
QColor TForm1::Color() const { return Hauptflaeche_->palette().color(QPalette::Window); }

void TForm1::setColor(const QColor& farbe) {
  if (!Eigene_Farben_aktiv()) {
    Hauptflaeche_->setPalette(QPalette());
    Hauptflaeche_->update();
    return;
  }
  QPalette p = Hauptflaeche_->palette();
  p.setColor(QPalette::Window, farbe);
  Hauptflaeche_->setPalette(p);
  // Asked for explicitly, because FormPaint takes the picture and its mode from the colour record.
  // Either can change while the palette stays the same, and Qt would then see no reason to
  // repaint.
  Hauptflaeche_->update();
}

void TForm1::Knopfbreite_setzen(int breite) {
  // The longest caption decides, so that no caption is cut and all read alike.
  const QList<QToolButton*> knoepfe = Werkzeugknoepfe();
  // Starts from the application's font and not from the buttons' present one, so the captions can
  // grow again when the buttons are made wider.
  QFont schrift = QApplication::font(Panel1);
  // What remains for the text after the frame on both sides and 4 pixels of air. With a width of
  // 70 and a frame of 2 pixels this is 70 - 4 - 4 = 62.
  const int platz = breite - 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
  auto breiteste = [&](const QFont& f) {
    const QFontMetrics m(f);
    int w = 0;
    for (const QToolButton* b : knoepfe) w = std::max(w, m.horizontalAdvance(b->text()));
    return w;
  };
  // Goes down in steps of half a point until the longest caption fits or 6 points are reached. If
  // it needs 66 pixels at 9 points and 62 at 8.5, with 62 available, the loop ends at 8.5. A font
  // given in pixels reports -1 points, so the loop does not run and its size stays.
  for (qreal groesse = schrift.pointSizeF(); groesse > 6 && breiteste(schrift) > platz; groesse -= 0.5)
    schrift.setPointSizeF(groesse - 0.5);
  for (QToolButton* b : knoepfe) {
    b->setFixedWidth(breite);
    b->setFont(schrift);
  }
}

QList<QToolButton*> TForm1::Werkzeugknoepfe() const {
  // The same buttons in the same order as in Werkzeugleiste_bauen. One missing here would keep the
  // standard width and its own font, and its caption would not count in the fitting.
  return {SpeedButton1,  SpeedButton2,  SpeedButton3,  SpeedButton14, SpeedButton11, SpeedButton4,
          SpeedButton5,  SpeedButton8,  SpeedButton6,  SpeedButton7,  SpeedButton9,  SpeedButton12,
          SpeedButton16, SpeedButton13, SpeedButton17, SpeedButton10};
}

// --- background --------------------------------------------------------------------

const QPixmap* TForm1::Hintergrundbild() {
  // Returns the picture to tile, or null for a plain background. The pointer leads to the member
  // bild_, so the caller must not delete it and should not keep it beyond the next call, which may
  // load another picture.
  const QString name = Farbwerte.text(Farbsatz::Hintergrundbild);
  // A name from the colour record never leads out of the picture folder.
  if (!files::isSafeName(name)) return nullptr;
  const QString pfad = files::resolve(Datenordner + QStringLiteral("Hintergrund/"), name);
  const QFileInfo info(pfad);
  // The cached picture and its key stay untouched here, so a file that reappears unchanged is used
  // again without being decoded.
  if (!info.isFile()) return nullptr;
  // Path, size and time of the last change together identify the picture. Each paint compares
  // them, and the costly decoding runs only when one differs, so a replaced file appears at the
  // next repaint.
  const QString schluessel = pfad + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|') +
                             QString::number(info.lastModified().toMSecsSinceEpoch());
  if (schluessel != bildschluessel_) {
    // The key is stored before loading. A file that cannot be read or decoded is thus tried once
    // and not again at every paint, until it changes.
    bildschluessel_ = schluessel;
    // Through the one open: a pipe put in the picture's place must not block the paint.
    QFile datei;
    // The old picture is dropped first, so that a failed load falls back to the plain colour and
    // does not go on showing the former picture.
    bild_ = QPixmap();
    if (files::openRead(datei, pfad).ok()) {
      QImageReader leser(&datei);
      // The format is taken from the content, so a picture with the wrong file extension still
      // loads.
      leser.setDecideFormatFromContent(true);
      bild_ = QPixmap::fromImage(leser.read());
    }
    Image1->setPixmap(bild_);
  }
  // A picture that does not decode, or has no extent, cannot be tiled.
  return bild_.isNull() || bild_.width() <= 0 || bild_.height() <= 0 ? nullptr : &bild_;
}

void TForm1::FormPaint(QPainter& canvas) {
  // The whole area and not just the exposed part: the tiles then start at the top left corner
  // every time and the pattern does not jump in partial repaints. Qt clips the drawing to the part
  // that needs it.
  const QRect flaeche(0, 0, canvas.device()->width(), canvas.device()->height());
  // Only the value 0 asks for a picture. The record is read at each paint, so a change needs no
  // more than an update().
  const QPixmap* bild = Farbwerte.int32(Farbsatz::Hintergrundart) == 0 ? Hintergrundbild() : nullptr;
  if (!bild) {
    // A visual style paints the window in its own colour; a picture shows under any style.
    canvas.fillRect(flaeche, Eigene_Farben_aktiv() ? Farbe(Farbwerte.int32(Farbsatz::Hauptgrund))
                                                   : Hauptflaeche_->palette().color(QPalette::Window));
    return;
  }
  canvas.drawTiledPixmap(flaeche, *bild);
}

// --- keys, help, updates ------------------------------------------------------------

bool TForm1::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    // The filter sits on the application and sees the events of every object. Qt offers a key
    // first to the native window object, which is no QWidget; the cast gives null for it, so one
    // release of F12 does not count twice.
    auto* w = qobject_cast<QWidget*>(objekt);
    auto* taste = static_cast<QKeyEvent*>(event);
    // The window test leaves F12 alone in dialogs and other top-level windows, and the repeat test
    // drops the releases that a held key produces. Returning true ends the event's way, so the
    // focused control does not receive it.
    if (w && w->window() == this && taste->key() == Qt::Key_F12 && !taste->isAutoRepeat()) {
      FormKeyUp(taste->key());
      return true;
    }
  }
  return QMainWindow::eventFilter(objekt, event);
}

void TForm1::FormKeyUp(int taste) {
  if (taste == Qt::Key_F12) AufverfgbareUpdatesprfen2Click();
}

QString TForm1::Startfehlertext(int fehler) { return ::Startfehlertext(fehler); }

void TForm1::Hilfe_Aufrufen(int Kontext) {
  const QString pfad = files::resolve(Datenordner, kHilfedatei);
  // The viewer is called only if the file exists. A missing file and a viewer that fails both end
  // in the same message, so the user gets an answer either way.
  if (!QFileInfo(pfad).isFile() || !Hilfe_zeigen(pfad, Kontext)) messages::information(Startfehlertext(2));
}

void TForm1::Inhalt1Click() { Hilfe_Aufrufen(); }
void TForm1::Allgemein1Click() { Hilfe_Aufrufen(150); }
void TForm1::SobeginnenSie1Click() { Hilfe_Aufrufen(2900); }

void TForm1::AufverfgbareUpdatesprfen2Click() {
  // Zero means that the updater has started; any other value is an error code, which
  // Startfehlertext turns into the message.
  const int fehler = Programm_starten(files::resolve(Datenordner, kUpdater), Datenordner);
  if (fehler != 0) {
    // The program keeps running: nothing has taken over.
    messages::information(Startfehlertext(fehler));
    return;
  }
  // The updater replaces the program's files: end without the exit steps.
  close();
}

void TForm1::AufneueUpdatesprfen1Click() { AufverfgbareUpdatesprfen2Click(); }

// --- data screen switch --------------------------------------------------------------

void TForm1::DatenbildschirmEinAus1Click() {
  // Expects the tick to show the state before the click, which the connection in Menue_bauen takes
  // care of. If the screen was on, 1 is stored, the labels appear and the data screen goes;
  // Titel_setzen afterwards sets the tick and the caption from the new option.
  const bool war_an = DatenbildschirmEinAus1->isChecked();
  Optionen.setInt32(Optionssatz::Datenbild_aus, war_an ? 1 : 0);
  for (QLabel* l : {Label1, Label2, Label3}) l->setVisible(war_an);
  // Saved at once, so that the choice is still there at the next start.
  opt_speichern();
  Panel2->setVisible(!war_an);
  Titel_setzen();
}

// --- command frame ---------------------------------------------------------------------

void TForm1::Befehl_vorbereiten(bool Titel_ausblenden) {
  // Clears the area before a command opens its own view. With false the title labels stay as they
  // are. The option is not touched, so Datenbild_wieder_zeigen can restore the user's choice from
  // it.
  Panel2->hide();
  if (Titel_ausblenden)
    for (QLabel* l : {Label1, Label2, Label3}) l->hide();
}

void TForm1::Datenbild_wieder_zeigen() {
  // The counterpart of Befehl_vorbereiten. The labels need no hiding in the second case, as they
  // are already invisible while the data screen is switched on.
  if (Optionen.int32(Optionssatz::Datenbild_aus) == 1) {
    for (QLabel* l : {Label1, Label2, Label3}) l->show();
    return;
  }
  Panel2->show();
}

// --- toolbar and forwarders -------------------------------------------------------------

void TForm1::SpeedButton1Click() { Datenerfassen1Click(); }
void TForm1::SpeedButton2Click() { Objektbearbeiten1Click(); }
void TForm1::SpeedButton3Click() { Wohnungbearbeiten1Click(); }
void TForm1::SpeedButton4Click() { Wohnungberechnen1Click(); }
void TForm1::SpeedButton5Click() { Gesamtberechnen1Click(); }
void TForm1::SpeedButton6Click() { Wohnungdrucken1Click(); }
void TForm1::SpeedButton7Click() { AlleWohnungenberechnen1Click(); }
void TForm1::SpeedButton8Click() { Objektsuchen1Click(); }
void TForm1::SpeedButton9Click() { Kosten1Click(); }
void TForm1::SpeedButton11Click() { Wohnungwechseln1Click(); }
void TForm1::SpeedButton12Click() { FarbenSchrifteneinstellen1Click(); }
void TForm1::SpeedButton13Click() { Datensicherung2Click(); }
void TForm1::SpeedButton14Click() { Objektwechseln1Click(); }
void TForm1::SpeedButton16Click() { Einstellungen1Click(); }
void TForm1::WeitereProgramme1Click() { WeitereProgrammedesAutors2Click(); }

void TForm1::SpeedButton10Click() {
  // The exit steps run before close(), while the window and the services it registered still
  // exist. The updater's way out calls close() alone and skips them.
  Programm_beenden(QDate::currentDate(), Beendendienste);
  close();
}
