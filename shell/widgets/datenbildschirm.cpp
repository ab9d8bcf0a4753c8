/*
 * Builds the data screen panel, with a caption bar, a table and two rows of buttons, and switches
 * the table between four views numbered 1 to 4. A view button stores its number in Optionen, saves
 * it and has the table filled; Datenbild_setzen later reads the number back, places the panel and
 * shows that view again. The filling is done by the callbacks given to Ansichten_setzen, and a
 * view without one shows a cleared table. Whatever changes the panel's size or the kind bar's
 * visibility has to be followed by anordnen, which gives the table the height the bars leave.
 */
#include "shell/widgets/datenbildschirm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenbild.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "shell/widgets/stil.h"

namespace {

constexpr qint32 kGedrueckt = 128;  // dark red
constexpr qint32 kNormal = 0;       // black
constexpr int kKnopfhoehe = 25;
// The label slot whose text stands both on Button12 and in the caption of view 4. Both are read
// again at every switch to that view, so a changed label shows from then on.
constexpr int kSlotTermindatum = 7;

QFrame* neue_leiste(QWidget* eltern, const QString& name) {
  QFrame* leiste = Farbpanel(eltern, name);
  leiste->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return leiste;
}

// Changes only the ButtonText role, on a copy of the palette, so that the button's other colours
// survive.
void schriftfarbe(QPushButton* knopf, qint32 farbwert) {
  QPalette p = knopf->palette();
  p.setColor(QPalette::ButtonText, Farbe(farbwert));
  knopf->setPalette(p);
}

// One button of a row pressed (dark red), the others black; none pressed
// when `gedrueckt` is null.
void knoepfe_faerben(const std::array<QPushButton*, 4>& knoepfe, const QPushButton* gedrueckt) {
  for (QPushButton* k : knoepfe) schriftfarbe(k, k == gedrueckt ? kGedrueckt : kNormal);
}

// Device pixels in widget coordinates.
int logisch(int pixel, double faktor) { return faktor == 1.0 ? pixel : int(numbers::roundHalfEven(pixel / faktor)); }

}  // namespace

// Builds the widgets and gives them a first layout, but fills no view and reads no option; that
// waits for Datenbild_setzen or a button click.
TDatenbildschirm::TDatenbildschirm(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Panel2"));
  setFrameStyle(QFrame::NoFrame);  // the bars span the whole panel width
  setAutoFillBackground(true);

  Panel4 = new QLabel(QStringLiteral("Datenbildschirm"), this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel4->setAlignment(Qt::AlignCenter);
  Panel4->setAutoFillBackground(true);
  QFont kopf = Panel4->font();
  kopf.setBold(true);
  Panel4->setFont(kopf);

  FilterGrid1 = new TFilterGrid(this);
  FilterGrid1->setObjectName(QStringLiteral("FilterGrid1"));
  // Named for good: the caption bar above it follows the view.
  FilterGrid1->setAccessibleName(QStringLiteral("Datenbildschirm"));
  FilterGrid1->setColCount(8);
  // Three rows with two of them fixed leave a single data row until a view sets its own.
  FilterGrid1->setRowCount(3);
  FilterGrid1->setFixedRows(2);
  FilterGrid1->setFixedCols(0);
  // Column sizing is missing from these options; FilterGrid1Click adds it with the first click on
  // the table.
  FilterGrid1->setOptions(goFixedLines | goCellLines | goRowSelect);
  FilterGrid1->setDrawingStyle(gdsGradient);

  Panel6 = neue_leiste(this, QStringLiteral("Panel6"));
  Button3 = Knopf(QStringLiteral("Strom"), Panel6, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Gas"), Panel6, QStringLiteral("Button4"));
  Button5 = Knopf(QStringLiteral("Wasser"), Panel6, QStringLiteral("Button5"));
  Button6 = Knopf(QStringLiteral("Heizöl"), Panel6, QStringLiteral("Button6"));
  // The kind bar belongs to view 1 alone. It must be hidden explicitly, since anordnen keeps room
  // for it as long as isHidden() is false.
  Panel6->hide();

  Panel5 = neue_leiste(this, QStringLiteral("Panel5"));
  Button2 = Knopf(QStringLiteral("Objekt"), Panel5, QStringLiteral("Button2"));
  Button1 = Knopf(QStringLiteral("Energie"), Panel5, QStringLiteral("Button1"));
  Button11 = Knopf(QStringLiteral("Termine"), Panel5, QStringLiteral("Button11"));
  Button12 = Knopf(QStringLiteral("Garantie"), Panel5, QStringLiteral("Button12"));

  // Until the first layout the buttons stand in their order, 5 pixels apart.
  for (const auto& [knoepfe, breite] :
       {std::pair{ansichtsknoepfe(), Ansichtsknopfbreite}, std::pair{artknoepfe(), Artknopfbreite}}) {
    // With a width of 80, say, the left edges come out at 5, 90, 175 and 260. Datenbild_setzen
    // replaces them with rows set about the middle.
    int links = 5;
    for (QPushButton* k : knoepfe) {
      k->setGeometry(links, (Leistenhoehe - kKnopfhoehe) / 2, breite, kKnopfhoehe);
      links += breite + 5;
    }
  }

  connect(Button1, &QPushButton::clicked, this, &TDatenbildschirm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TDatenbildschirm::Button2Click);
  connect(Button11, &QPushButton::clicked, this, &TDatenbildschirm::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &TDatenbildschirm::Button12Click);
  connect(Button3, &QPushButton::clicked, this, &TDatenbildschirm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TDatenbildschirm::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TDatenbildschirm::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TDatenbildschirm::Button6Click);
  connect(FilterGrid1, &TFilterGrid::Click, this, &TDatenbildschirm::FilterGrid1Click);
  connect(FilterGrid1, &TFilterGrid::DblClick, this, &TDatenbildschirm::FilterGrid1DblClick);

  anordnen();
}

// Replaces the whole set of callbacks and refills nothing; the table keeps its content until a
// view is next called.
void TDatenbildschirm::Ansichten_setzen(Datenbildschirm_Ansichten ansichten) { ansichten_ = std::move(ansichten); }

// --- layout -------------------------------------------------------------------

// Caption bar on top, the view bar at the foot with the kind bar above it,
// the table in between. The buttons keep the places Datenbild_setzen (or the
// layout editor) gave them.
void TDatenbildschirm::anordnen() {
  const int w = width();
  int unten = height();
  Panel4->setGeometry(0, 0, w, Kopfhoehe);
  unten -= Leistenhoehe;
  Panel5->setGeometry(0, unten, w, Leistenhoehe);
  // isHidden() and not isVisible(): the latter is also false while the window itself is not yet
  // shown, and the bar would then get no place in a layout made before that.
  if (!Panel6->isHidden()) {
    unten -= Leistenhoehe;
    Panel6->setGeometry(0, unten, w, Leistenhoehe);
  }
  // With both bars the table gets the height less Kopfhoehe and twice Leistenhoehe. On a panel too
  // low for the bars this would be negative, hence the limit at 0.
  FilterGrid1->setGeometry(0, Kopfhoehe, w, std::max(0, unten - Kopfhoehe));
}

void TDatenbildschirm::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  anordnen();
}

void TDatenbildschirm::Panel6_zeigen(bool sichtbar) {
  // The visibility goes first because anordnen reads it to share out the height.
  Panel6->setVisible(sichtbar);
  anordnen();
}

// Takes size and factor from the primary screen but the density from the screen the window is on.
// A null window falls back to the primary screen, and without any screen the default values of
// Bildschirmmass are returned.
Bildschirmmass TDatenbildschirm::Bildschirm_messen(const QWidget* fenster) {
  const QScreen* primaer = QGuiApplication::primaryScreen();
  const QScreen* eigener = fenster && fenster->screen() ? fenster->screen() : primaer;
  Bildschirmmass mass;
  if (!primaer || !eigener) return mass;
  // Sizes and density of the device, as the font blocks count them; one
  // integer density for both rules.
  mass.faktor = primaer->devicePixelRatio();
  const QSize groesse = primaer->geometry().size();
  // Qt reports widget coordinates, so the factor turns them back into device pixels: 1280 by 720
  // at a factor of 1.5 gives 1920 by 1080.
  mass.breite = int(std::lround(groesse.width() * mass.faktor));
  mass.hoehe = int(std::lround(groesse.height() * mass.faktor));
  // A logical density of 96 on a screen with ratio 1.5 counts as 144.
  mass.dpi = int(std::lround(eigener->logicalDotsPerInch() * eigener->devicePixelRatio()));
  return mass;
}

void TDatenbildschirm::Datenbild_setzen() { Datenbild_setzen(Bildschirm_messen(window())); }

// Sets the panel to place `k` of the table and returns its width in device pixels, not in widget
// coordinates, because Datenbild_setzen computes the button rows from it. At a factor of 1.5 a
// width of 1000 makes the panel 667 wide, yet 1000 is returned.
int TDatenbildschirm::Platzieren(const Bildschirmmass& bildschirm, int k) {
  // A factor of 0 or below would spoil the division in logisch, so it counts as 1.
  const double f = bildschirm.faktor > 0 ? bildschirm.faktor : 1.0;
  const QRect platz = Datenbild_Platz(Datenbild, k, bildschirm.breite, bildschirm.hoehe);
  // A damaged table may hold a negative size; the panel then has none.
  const int breite = std::max(0, platz.width());
  setGeometry(logisch(platz.x(), f), logisch(platz.y(), f), logisch(breite, f),
              logisch(std::max(0, platz.height()), f));
  // Called directly because a mere move brings no resize event, and a hidden panel gets its event
  // only when it is shown.
  anordnen();
  return breite;
}

// Moves a kind button sideways only. `links` is in device pixels, while the height within the bar
// stays as it is.
void TDatenbildschirm::Artknopf_setzen(QPushButton* knopf, int links, const Bildschirmmass& bildschirm) {
  const double f = bildschirm.faktor > 0 ? bildschirm.faktor : 1.0;
  knopf->move(logisch(links, f), knopf->y());
}

// Restores the whole data screen for the given screen: first the panel's place, then the stored
// view, then both button rows and at last the column widths.
void TDatenbildschirm::Datenbild_setzen(const Bildschirmmass& bildschirm) {
  const double f = bildschirm.faktor > 0 ? bildschirm.faktor : 1.0;
  const int k = Datenbild_Index(bildschirm.breite, bildschirm.hoehe, bildschirm.dpi);
  const int breite = Platzieren(bildschirm, k);

  // The numbers are those the view buttons store. Nothing is saved here, and any other number
  // leaves caption, table and button colours as they are while the rows below are still placed.
  switch (Optionen.int32(Optionssatz::Datenbildansicht)) {
    case 1:
      Panel6_zeigen(true);
      Panel4->setText(QStringLiteral("Datenbildschirm Energie"));
      datenbildschirm_energie();
      knoepfe_faerben(ansichtsknoepfe(), Button1);
      break;
    case 2:
      Panel6_zeigen(false);
      Panel4->setText(QStringLiteral("Datenbildschirm Objekt"));
      datenbildschirm_objekte();
      knoepfe_faerben(ansichtsknoepfe(), Button2);
      break;
    case 3:
      Panel6_zeigen(false);
      Panel4->setText(QStringLiteral("Datenbildschirm Termine"));
      Dir_lesen_term();
      knoepfe_faerben(ansichtsknoepfe(), Button11);
      break;
    case 4:
      Panel6_zeigen(false);
      Panel4->setText(Garantietitel());
      Button12->setText(Beschriftungen.slot(kSlotTermindatum));
      datenbildschirm_garantie();
      knoepfe_faerben(ansichtsknoepfe(), Button12);
      break;
    default: break;
  }

  // Both rows about the middle: the view buttons about the view bar's, the
  // kind buttons about the panel's. The view bar spans the panel, so both
  // halves are the panel's, in device pixels.
  const int m = numbers::half(breite);
  const int vb = Ansichtsknopfbreite;
  const int ab = Artknopfbreite;
  // Left edges in device pixels. With m = 500 and vb = 90 they are 305, 400, 495 and 590, which
  // leaves 5 pixels between neighbours.
  const std::array<int, 4> ansicht_links = {m - (2 * vb + 15), m - (vb + 10), m - 5, m + vb};
  // With m = 500 and ab = 60 the edges are 370, 435, 505 and 575, so the gaps are 5, 10 and 10
  // pixels.
  const std::array<int, 4> art_links = {m - (2 * ab + 10), m - (ab + 5), m + 5, m + ab + 15};
  // Only the left edge and the width are converted; the bar height and kKnopfhoehe already are
  // widget coordinates. Halves go to the even number: at a factor of 2 the edge 305 becomes 152
  // and 495 becomes 248.
  const auto setzen = [f](const std::array<QPushButton*, 4>& knoepfe, const std::array<int, 4>& links, int b) {
    for (size_t i = 0; i < knoepfe.size(); ++i)
      knoepfe[i]->setGeometry(logisch(links[i], f), (Leistenhoehe - kKnopfhoehe) / 2, logisch(b, f), kKnopfhoehe);
  };
  setzen(ansichtsknoepfe(), ansicht_links, vb);
  setzen(artknoepfe(), art_links, ab);

  // Stands after the switch so that it works on the cells of the view just filled.
  FilterGrid1->ColSetMaxWidths();
}

// A slot text of "Frist" gives "Datenbildschirm >Frist<".
QString TDatenbildschirm::Garantietitel() const {
  return QStringLiteral("Datenbildschirm >") + Beschriftungen.slot(kSlotTermindatum) + QLatin1Char('<');
}

// --- view buttons ---------------------------------------------------------------

void TDatenbildschirm::Button1Click() {
  // Only this view button also makes the table visible; the other three leave that as it is.
  FilterGrid1->setVisible(true);
  Panel6_zeigen(true);
  // Must precede opt_speichern, or the previous view would be saved as the current one.
  Optionen.setInt32(Optionssatz::Datenbildansicht, 1);
  Panel4->setText(QStringLiteral("Datenbildschirm Energie"));
  opt_speichern();
  knoepfe_faerben(ansichtsknoepfe(), Button1);
  datenbildschirm_energie();
}

void TDatenbildschirm::Button2Click() {
  // Hiding the kind bar before the filling gives the table its final height first.
  Panel6_zeigen(false);
  Optionen.setInt32(Optionssatz::Datenbildansicht, 2);
  Panel4->setText(QStringLiteral("Datenbildschirm Objekt"));
  opt_speichern();
  knoepfe_faerben(ansichtsknoepfe(), Button2);
  datenbildschirm_objekte();
  FilterGrid1->ColSetMaxWidths();
}

void TDatenbildschirm::Button11Click() {
  Panel6_zeigen(false);
  Optionen.setInt32(Optionssatz::Datenbildansicht, 3);
  Panel4->setText(QStringLiteral("Datenbildschirm Termine"));
  opt_speichern();
  knoepfe_faerben(ansichtsknoepfe(), Button11);
  Dir_lesen_term();
}

void TDatenbildschirm::Button12Click() {
  Panel6_zeigen(false);
  Optionen.setInt32(Optionssatz::Datenbildansicht, 4);
  Panel4->setText(Garantietitel());
  Button12->setText(Beschriftungen.slot(kSlotTermindatum));
  opt_speichern();
  knoepfe_faerben(ansichtsknoepfe(), Button12);
  datenbildschirm_garantie();
}

// --- energy kind buttons ----------------------------------------------------------

void TDatenbildschirm::Energieart_waehlen(const QString& endung, QPushButton* knopf) {
  // Must be set before the view is filled, since Artknoepfe_faerben goes by it when no callback is
  // installed.
  Energieendung = endung;
  datenbildschirm_energie();
  Optionen.setText(Optionssatz::Energieendung_gespeichert, Energieendung);
  opt_speichern();
  // Without a callback the view has coloured the row already; with one, this call makes sure the
  // chosen button is marked.
  knoepfe_faerben(artknoepfe(), knopf);
}

// The endings of these four handlers must agree with the list in Artknoepfe_faerben, which finds
// the button belonging to the current ending.
void TDatenbildschirm::Button3Click() { Energieart_waehlen(QStringLiteral(".Seg"), Button3); }
void TDatenbildschirm::Button4Click() { Energieart_waehlen(QStringLiteral(".Geg"), Button4); }
void TDatenbildschirm::Button5Click() { Energieart_waehlen(QStringLiteral(".Weg"), Button5); }
void TDatenbildschirm::Button6Click() { Energieart_waehlen(QStringLiteral(".Heg"), Button6); }

// Marks the kind button that belongs to Energieendung, whatever its case: ".seg" finds the first
// button like ".Seg". An empty or unknown ending leaves the colours unchanged.
void TDatenbildschirm::Artknoepfe_faerben() {
  static const QString kEndungen[4] = {QStringLiteral(".Seg"), QStringLiteral(".Geg"), QStringLiteral(".Weg"),
                                       QStringLiteral(".Heg")};
  // List and buttons are paired by index, so artknoepfe() has to keep the order of the endings
  // above.
  const std::array<QPushButton*, 4> knoepfe = artknoepfe();
  for (size_t i = 0; i < knoepfe.size(); ++i)
    if (Energieendung.compare(kEndungen[i], Qt::CaseInsensitive) == 0) {
      knoepfe_faerben(knoepfe, knoepfe[i]);
      return;
    }
}

// --- views ------------------------------------------------------------------------

// A view without its filler: the empty table in the data-screen look.
void TDatenbildschirm::leere_Ansicht() {
  Aussehen_vor_Fuellen();
  FilterGrid1->clearCells();
  Aussehen_nach_Fuellen();
  // ColInfo_Set follows once all columns have their features.
  for (int c = 0; c < FilterGrid1->ColCount(); ++c) Spaltenmerkmale(c, alZentriert, alLinks, ' ');
  FilterGrid1->ColInfo_Set();
}

void TDatenbildschirm::datenbildschirm_energie() {
  // An installed callback takes over the whole view, including the bar's background and the
  // marking of the kind button; the lines below then do not run.
  if (ansichten_.datenbildschirm_energie) return ansichten_.datenbildschirm_energie();
  leere_Ansicht();
  Hintergrund_setzen(Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));
  Artknoepfe_faerben();
}

void TDatenbildschirm::datenbildschirm_objekte() {
  if (ansichten_.datenbildschirm_objekte) return ansichten_.datenbildschirm_objekte();
  leere_Ansicht();
  Hintergrund_setzen(Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));
}

void TDatenbildschirm::Dir_lesen_term() {
  if (ansichten_.Dir_lesen_term) return ansichten_.Dir_lesen_term();
  // Unlike the other three views, which colour Panel6 here, this one colours the panel itself with
  // its caption and view bar.
  Datenbildgrund_setzen();
  leere_Ansicht();
}

void TDatenbildschirm::datenbildschirm_garantie() {
  if (ansichten_.datenbildschirm_garantie) return ansichten_.datenbildschirm_garantie();
  leere_Ansicht();
  Hintergrund_setzen(Panel6, Rollenfarbe(Farbsatz::Haupt_Datengrund));
}

void TDatenbildschirm::Datenbildgrund_setzen() {
  const std::optional<qint32> grund = Rollenfarbe(Farbsatz::Datenbildgrund);
  // The list type is spelled out because the three pointers differ in type and no common one would
  // be deduced. An empty `grund` is passed on as it is.
  for (QWidget* w : std::initializer_list<QWidget*>{this, Panel4, Panel5}) Hintergrund_setzen(w, grund);
}

// --- look -------------------------------------------------------------------------

void TDatenbildschirm::schrift(int schriftblock) {
  FilterGrid1->setFixedColor(Farbe(Farbsatz::Ausgabe_Kopfgrund));
  FilterGrid1->setColor(Farbe(Farbsatz::Ausgabe_Datengrund));
  FilterGrid1->setFontColor(Farbe(Farbsatz::Ausgabe_Datenschrift));
  // A block number outside the list still gets the output colours set above, but keeps the present
  // font.
  if (schriftblock < 0 || schriftblock >= int(Farbsatz::Schriftsaetze.size())) return;
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(schriftblock)];
  QFont schrift = FilterGrid1->font();
  const QString name = Farbwerte.text(block.Ausgabe_Datenschriftart);
  // An empty font name, and likewise a size of 0 or less below, keeps what the table has.
  if (!name.isEmpty()) schrift.setFamily(name);
  const qint32 groesse = Schriftgroesse(block.Ausgabe_Datengroesse);
  if (groesse > 0) schrift.setPointSize(groesse);
  FilterGrid1->setFont(schrift);
}

void TDatenbildschirm::Bildschirm() {
  // Without own colours the caption keeps its present text colour; the row height is set in either
  // case.
  if (Eigene_Farben_aktiv()) {
    QPalette p = Panel4->palette();
    p.setColor(QPalette::WindowText, Farbe(Farbsatz::Haupt_Kopfschrift));
    Panel4->setPalette(p);
  }
  FilterGrid1->setDefaultRowHeight(Optionen.int32(Optionssatz::Zeilenhoehe));
}

// Sets the plain colours before the cells are filled. Aussehen_nach_Fuellen goes over the header
// and data colours again and adds the gradients.
void TDatenbildschirm::Aussehen_vor_Fuellen() {
  FilterGrid1->setColor(Farbe(Farbsatz::Haupt_Datengrund));
  FilterGrid1->setFontColor(Farbe(Farbsatz::Haupt_Datenschrift));
  FilterGrid1->setFixedColor(Farbe(Farbsatz::Haupt_Kopfgrund));
  FilterGrid1->setSelectRowColor(Farbe(Farbsatz::Auswahlzeile_Grund));
}

void TDatenbildschirm::Aussehen_nach_Fuellen() {
  const QColor kopf = Farbe(Farbsatz::Haupt_Kopfgrund);
  const QColor daten = Farbe(Farbsatz::Haupt_Datengrund);
  const QColor ende = Farbe(Farbsatz::Haupt_Endfarbe);
  // Only the value 1 selects the gradient header; any other gives the flat one.
  if (Farbwerte.int32(Farbsatz::Haupt_Kopf3D) == 1) {
    FilterGrid1->setDrawingStyle(gdsGradient);
    FilterGrid1->setFixedColor(kopf);
    FilterGrid1->setGradientStartColor(kopf);
    FilterGrid1->setGradientEndColor(ende);
  } else {
    FilterGrid1->setDrawingStyle(gdsClassic);
    FilterGrid1->setFixedColor(kopf);
  }
  if (Farbwerte.int32(Farbsatz::Haupt_Daten3D) == 1) {
    FilterGrid1->setGradientToAllCells(true);
    FilterGrid1->setColor(daten);
    FilterGrid1->setGradientEndColor(ende);
  } else {
    // Switched off explicitly, since the table would otherwise keep the gradient from an earlier
    // call made under other settings.
    FilterGrid1->setGradientToAllCells(false);
    FilterGrid1->setColor(daten);
  }
}

// Gives one column the main window's fonts and colours in the first call and its data type in the
// second. Both get the same data alignment.
void TDatenbildschirm::Spaltenmerkmale(int spalte, int titelAusrichtung, int datenAusrichtung, char typ) {
  const Schriftwahl& s = Farbsatz::Haupt_Schrift;
  NewColFeatures(*FilterGrid1, spalte, Schriftgroesse(s.Kopf_Groesse), Schriftgroesse(s.Daten_Groesse),
                 Farbe(Farbsatz::Haupt_Kopfschrift), Farbe(Farbsatz::Haupt_Kopfgrund),
                 Farbe(Farbsatz::Haupt_Datenschrift), Farbe(Farbsatz::Haupt_Datengrund), titelAusrichtung,
                 datenAusrichtung, Farbwerte.text(s.Kopf_Schriftart), Farbwerte.text(s.Daten_Schriftart));
  NewColFeatures1(*FilterGrid1, spalte, datenAusrichtung, typ);
}

// Works on the grid passed in, not on FilterGrid1, and keeps no state of its own.
void TDatenbildschirm::NewColFeatures(TFilterGrid& grid, int spalte, int titelGroesse, int datenGroesse,
                                      const QColor& titelSchrift, const QColor& titelGrund, const QColor& datenSchrift,
                                      const QColor& datenGrund, int titelAusrichtung, int datenAusrichtung,
                                      const QString& titelSchriftart, const QString& datenSchriftart) {
  Spalte_gestalten(grid, spalte, titelGroesse, datenGroesse, titelSchrift, titelGrund, datenSchrift, datenGrund,
                   titelAusrichtung, datenAusrichtung, titelSchriftart, datenSchriftart);
}

void TDatenbildschirm::NewColFeatures1(TFilterGrid& grid, int spalte, int datenAusrichtung, char typ) {
  Spaltenart_setzen(grid, spalte, datenAusrichtung, typ);
}

// --- table events -----------------------------------------------------------------

void TDatenbildschirm::FilterGrid1Click() {
  // Replaces the whole set, so the constructor's options are repeated here with goColSizing added;
  // it stays on after that.
  FilterGrid1->setOptions(goFixedLines | goCellLines | goColSizing | goRowSelect);
}

void TDatenbildschirm::FilterGrid1DblClick() {
  // Calling an empty std::function would throw, so without a callback the double click does
  // nothing.
  if (ansichten_.FilterGrid1DblClick) ansichten_.FilterGrid1DblClick();
}
