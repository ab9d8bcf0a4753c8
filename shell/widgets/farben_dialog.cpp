/*
 * Builds and runs the dialog in which the user picks the program's colours, fonts, background and
 * style, with a preview beside the buttons. Every choice goes straight into the shared Farbwerte
 * record, and the preview is then redrawn from that record, so widgets hold no settings of their
 * own. Five pages share one window: Seite_zeigen swaps preview and button panel together, and a
 * font page takes the button panel's place for pages 1 to 4. Choices live in memory until
 * Button18Click saves them. While a handler fills controls from stored values, fuellen_ keeps the
 * change handlers from writing back.
 */
#include "shell/widgets/farben_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/filter_grid.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/befehlsrahmen.h"
#include "shell/widgets/farbknopf.h"
#include "shell/widgets/hintergrund_dialog.h"
#include "shell/widgets/stil.h"

// Set at the end of the part of the constructor that builds the widgets and cleared by the
// destructor, so it is null whenever no dialog exists. Code that uses it must test it first.
TFarbe* Farbdialog = nullptr;

namespace {

// Asked by Button21Click before all colours are reset; declining leaves Farbwerte and the open
// dialog as they are.
const QString kGrundeinstellung = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderte\n"
    "  Farbeinstellungen gelöscht und die in der Grundeinstellung \n"
    "                     vordefinierten Farben eingestellt.           \n"
    "           Möchten Sie die Grundeinstellung vornehmen.??      \n");
const QString kListenprobe = QStringLiteral("        Listboxschriftfarbe");

// A colour that shows whatever the visual style: swatches and previews show
// the colour being chosen.
void Flaeche(QWidget* w, qint32 wert) {
  // Without this flag a child widget shows its parent's background and the Window colour set below
  // would not be painted.
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, Farbe(wert));
  w->setPalette(p);
}
// Sets both text roles because labels draw with WindowText while input and list widgets draw with
// Text; one helper then serves either kind.
void Schriftfarbe(QWidget* w, qint32 wert) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Farbe(wert));
  p.setColor(QPalette::Text, Farbe(wert));
  w->setPalette(p);
}
// Reads the list colours from Farbwerte at the time of the call, so it has to be called again
// after either colour changes. Seitenvorschau does that through Listenseite_faerben.
void Listenfarben(QListWidget* liste) {
  QPalette p = liste->palette();
  p.setColor(QPalette::Base, Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund)));
  p.setColor(QPalette::Text, Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift)));
  liste->setPalette(p);
}
// An empty name or a size of 0 or less leaves that property of the base font alone. For example,
// an empty name with size 12 gives the base family in 12 points. QFont does not accept point sizes
// of 0 or below.
QFont Schrift(const QString& name, qint32 groesse, QFont basis = QFont()) {
  if (!name.isEmpty()) basis.setFamily(name);
  if (groesse > 0) basis.setPointSize(groesse);
  return basis;
}

// A preview grid as high as its rows and no higher.
void Zeilen_einpassen(TFilterGrid& grid) {
  // The sum is both frame edges, the room for a horizontal scroll bar, the header if it is shown,
  // and each row. With a frame of 1, a scroll bar of 17 and four rows of 24 that is 2 + 17 + 96 =
  // 115. The scroll bar is counted even when hidden, so it covers no row if it appears.
  int hoehe = 2 * grid.frameWidth() + grid.horizontalScrollBar()->sizeHint().height();
  if (grid.horizontalHeader()->isVisible()) hoehe += grid.horizontalHeader()->height();
  for (int r = 0; grid.model() && r < grid.model()->rowCount(); ++r) hoehe += grid.rowHeight(r);
  // The lower bound of 60 applies when the grid has no model or hardly any rows. The height is
  // fixed, so this must run again whenever fonts change the row heights.
  grid.setFixedHeight(std::max(hoehe, 60));
}

}  // namespace

// --- chart preview ---------------------------------------------------------------------

TVorschaudiagramm::TVorschaudiagramm(QWidget* parent) : QWidget(parent) { setMinimumSize(260, 260); }

// Paints the whole chart by hand from the public fields: background, title, three walls, bars with
// names, footer, axis title. It changes no field, so a caller sets the fields and then calls
// update().
void TVorschaudiagramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Umrandung);
  const QFontMetrics titelmass(Titelschrift);
  const QFontMetrics fussmass(Fussschrift);
  const QFontMetrics achsenmass(Achsenschrift);
  p.setFont(Titelschrift);
  p.setPen(Titelfarbe);
  p.drawText(QRect(0, 4, width(), titelmass.height()), Qt::AlignCenter, Titel);
  const int tiefe = 12;
  // The left side keeps room for the upright axis title plus 80 pixels for the bar names; the
  // right side keeps 12 plus the wall depth. With an axis font 16 high and a width of 260, the
  // wall starts at 96 and is 260 - 16 - 80 - 12 - 12 = 140 wide. The height of 0 is a placeholder
  // until the bottom edge is set.
  const QRect wand(achsenmass.height() + 80, titelmass.height() + 12 + tiefe,
                   width() - achsenmass.height() - 80 - 12 - tiefe, 0);
  QRect flaeche = wand;
  // setBottom moves only the lower edge and keeps the top, so this line gives the rectangle its
  // height. The footer, a margin of 12 and the depth stay free below it.
  flaeche.setBottom(height() - fussmass.height() - 12 - tiefe);
  // The back wall behind, the left wall and the floor towards the viewer.
  p.fillRect(flaeche.translated(tiefe, -tiefe), Rueckwand);
  // A parallelogram between the front edge and the same edge shifted by the depth, 12 to the right
  // and 12 up. The shift must match that of the back wall, or gaps show between the walls.
  QPainterPath links;
  links.moveTo(flaeche.topLeft());
  links.lineTo(flaeche.topLeft() + QPoint(tiefe, -tiefe));
  links.lineTo(flaeche.bottomLeft() + QPoint(tiefe, -tiefe));
  links.lineTo(flaeche.bottomLeft());
  links.closeSubpath();
  p.fillPath(links, Linke_Wand);
  // The floor uses the same shift along the lower edge, so it meets the left wall at the bottom
  // left corner.
  QPainterPath boden;
  boden.moveTo(flaeche.bottomLeft());
  boden.lineTo(flaeche.bottomLeft() + QPoint(tiefe, -tiefe));
  boden.lineTo(flaeche.bottomRight() + QPoint(tiefe, -tiefe));
  boden.lineTo(flaeche.bottomRight());
  boden.closeSubpath();
  p.fillPath(boden, Boden);

  // Horizontal bars from the left wall, one row per value.
  double groesster = 1;
  // Bars are scaled to the largest absolute value. Starting from 1 avoids a division by zero when
  // all values are 0, and it also means that values below 1 never fill the width.
  for (const Balken& b : Series1) groesster = std::max(groesster, std::abs(b.Wert));
  const int n = int(Series1.size());
  if (n > 0) {
    // Kept as a double so the rounding error does not add up over the rows; each bar is rounded on
    // its own from the exact position.
    const double zeile = double(flaeche.height()) / n;
    QFont namenschrift = font();
    p.setFont(namenschrift);
    for (int i = 0; i < n; ++i) {
      const Balken& b = Series1[size_t(i)];
      // Each row is split into 20 percent gap, 60 percent bar and 20 percent gap. At a height of
      // 177 and five bars a row is 35.4, so the second bar starts int(35.4 + 7.08) = 42 below the
      // top and is 21 high.
      const int y = flaeche.top() + int(zeile * i + zeile * 0.2);
      // At least one pixel, so that a bar is still drawn when very many values share the height.
      const int h = std::max(1, int(zeile * 0.6));
      // A negative value is drawn to the right like a positive one; only its colour can tell them
      // apart. With a largest value of 20 and a width of 140, the value 5 gives 35 pixels.
      const int w = int(flaeche.width() * std::abs(b.Wert) / groesster);
      p.fillRect(QRect(flaeche.left(), y, w, h), b.Farbe);
      p.setPen(Qt::black);
      // The name box is 74 wide and ends 4 pixels left of the wall, inside the 80 pixels reserved
      // for it above. Longer names are cut off at the box.
      p.drawText(QRect(flaeche.left() - 78, y, 74, h), Qt::AlignRight | Qt::AlignVCenter, b.Name);
    }
  }
  p.setFont(Fussschrift);
  p.setPen(Fussfarbe);
  p.drawText(QRect(0, height() - fussmass.height() - 4, width(), fussmass.height()), Qt::AlignCenter, Fusstext);
  // The rotation below affects everything drawn later, so the painter state is saved and restored
  // around it.
  p.save();
  p.setFont(Achsenschrift);
  p.setPen(Achsenfarbe);
  // After moving to the middle of the wall's height and turning by -90 degrees, the x axis runs up
  // the screen. The text rectangle therefore takes the wall's height as its width and is centred
  // around 0.
  p.translate(4, flaeche.center().y());
  p.rotate(-90);
  p.drawText(QRect(-flaeche.height() / 2, 0, flaeche.height(), achsenmass.height()), Qt::AlignCenter, Achsentitel);
  p.restore();
}

// --- the dialog --------------------------------------------------------------------------

const std::vector<TFarbe::Farbknopfeintrag>& TFarbe::Farbknoepfe() {
  // One row per colour button: object name, caption, the field it edits, its page, and whether it
  // uses colored() instead of farbe_waehlen(). The table is static because the click handlers keep
  // references to its rows. Names must stay unique, since Farbknopf and Farbknopf_geklickt tell
  // the buttons apart by name. A doubled ampersand shows as a single one.
  static const std::vector<Farbknopfeintrag> knoepfe{
      {"Button7", "Hintergrund Tabelle Überschriften", Farbsatz::Haupt_Kopfgrund, 1, false},
      {"Button6", "Schriftfarbe Tabelle Überschriften", Farbsatz::Haupt_Kopfschrift, 1, false},
      {"Button9", "Hintergrund Tabelle Datenausgabe", Farbsatz::Haupt_Datengrund, 1, false},
      {"Button8", "Schriftfarbe Tabelle Datenausgabe", Farbsatz::Haupt_Datenschrift, 1, false},
      {"Button2", "Schriftfarbe Domivo", Farbsatz::Titelschrift, 1, true},
      {"Button38", "Farbe für Minus im Datenbildschirm", Farbsatz::Minusgrund, 1, false},
      {"Button24", "Hintergrund Menübar", Farbsatz::Menueleiste, 1, true},
      {"Button37", "Hauptbildschirmhintergrund als Farbe", Farbsatz::Hauptgrund, 1, true},
      {"Button10", "Umrandungen", Farbsatz::Umrandung, 2, false},
      {"Button11", "Listboxhintergrund", Farbsatz::Listbox_Grund, 2, false},
      {"Button12", "Listboxschriftfarbe", Farbsatz::Listbox_Schrift, 2, false},
      {"Button5", "Farbe Fensterinnnenflächen", Farbsatz::Innenflaechen, 2, false},
      {"Button14", "Hintergrundfarbe Überschrift", Farbsatz::Ausgabe_Kopfgrund, 3, false},
      {"Button13", "Hintergrundfarbe Datenbereich", Farbsatz::Ausgabe_Datengrund, 3, false},
      {"Button15", "Schriftfarbe Überschrift", Farbsatz::Ausgabe_Kopfschrift, 3, false},
      {"Button31", "Schriftfarbe Datenfelder", Farbsatz::Ausgabe_Datenschrift, 3, false},
      {"Button19", "Hintergrund markierte Zeile", Farbsatz::Auswahlzeile_Grund, 3, false},
      {"Button20", "Schriftfarbe markierte Zeile", Farbsatz::Auswahlzeile_Schrift, 3, false},
      {"Button32", "Hintergrund Summenzeile", Farbsatz::Summengrund, 3, true},
      {"Button3", "Farbe Umrandung", Farbsatz::Chart_Umrandung, 4, false},
      {"Button16", "Farbe Hintergrund", Farbsatz::Chart_Hintergrund, 4, false},
      {"Button33", "Farbe Linke Wand", Farbsatz::Chart_Linke_Wand, 4, false},
      {"Button34", "Farbe Bodenplatte", Farbsatz::Chart_Bodenplatte, 4, false},
      {"Button17", "Farbe Chartbalken Wert positiv", Farbsatz::Chart_Positiv, 4, false},
      {"Button35", "Farbe Chartbalken Wert negativ", Farbsatz::Chart_Negativ, 4, false},
      {"Button4", "Schriftfarbe Titel Überschrift", Farbsatz::Chart_Titelfarbe, 4, false},
      {"Button36", "Schriftfarbe Titel Links && Unten", Farbsatz::Chart_Achsentitelfarbe, 4, true},
  };
  return knoepfe;
}

// Creates all pages at once, connects them, then measures each page to find one window size.
// Colours and stored values are not filled in here but in Oeffnen and the page handlers, so a new
// dialog must be shown through Oeffnen.
TFarbe::TFarbe(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TFarbe"));
  setWindowTitle(QStringLiteral("Farbwahl"));
  setAutoFillBackground(true);

  QFrame* innen = Farbpanel(this, QStringLiteral("Panel4"));
  auto* spalte = new QVBoxLayout(innen);
  spalte->setContentsMargins(4, 4, 4, 4);
  Panel10 = Farbpanel(innen, QStringLiteral("Panel10"));
  Panel10->setFrameShape(QFrame::StyledPanel);
  Panel10_Text = Benannt(new QLabel(QStringLiteral("Hauptbildschirm"), Panel10), QStringLiteral("Panel10_Text"));
  QFont titelschrift = Panel10_Text->font();
  titelschrift.setBold(true);
  Panel10_Text->setFont(titelschrift);
  Panel10_Text->setAlignment(Qt::AlignCenter);
  (new QVBoxLayout(Panel10))->addWidget(Panel10_Text);
  spalte->addWidget(Panel10);
  auto* zeile = new QHBoxLayout;
  spalte->addLayout(zeile, 1);

  // Left: the previews, one at a time.
  Panel8 = Farbpanel(innen, QStringLiteral("Panel8"));
  Panel8->setMinimumWidth(280);
  auto* links = new QVBoxLayout(Panel8);
  links->setContentsMargins(0, 0, 0, 0);
  zeile->addWidget(Panel8, 1);
  // Right: the page selector over the page's buttons.
  auto* rechts = new QVBoxLayout;
  zeile->addLayout(rechts);
  Panel2 = Farbpanel(innen, QStringLiteral("Panel2"));
  auto* wahl = new QVBoxLayout(Panel2);
  RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Hauptbildschirm"), Panel2), QStringLiteral("RadioButton1"));
  RadioButton2 =
      Benannt(new QRadioButton(QStringLiteral("Listboxen und  Umrandung"), Panel2), QStringLiteral("RadioButton2"));
  RadioButton3 = Benannt(new QRadioButton(QStringLiteral("Datenausgabe"), Panel2), QStringLiteral("RadioButton3"));
  RadioButton4 = Benannt(new QRadioButton(QStringLiteral("Chartausgabe"), Panel2), QStringLiteral("RadioButton4"));
  RadioButton5 = Benannt(new QRadioButton(QStringLiteral("Style oder Farbe"), Panel2), QStringLiteral("RadioButton5"));
  // All five are unlinked from Qt's own grouping because Seite_zeigen sets the state of each one,
  // including unchecking the last one.
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5}) {
    r->setAutoExclusive(false);  // each page handler checks its own and unchecks the others
    wahl->addWidget(r);
  }
  rechts->addWidget(Panel2);

  // Creates an empty button panel in the right column. All of these panels sit in the same column
  // with the same stretch; they do not compete for room because one at a time is visible.
  auto knopfpanel = [&](const QString& name) {
    QFrame* p = Farbpanel(innen, name);
    auto* l = new QVBoxLayout(p);
    l->setSpacing(3);
    rechts->addWidget(p, 1);
    return p;
  };
  // Adds the colour buttons of one page in table order. The panel must come from knopfpanel, which
  // gives it the layout used here.
  auto farbknopf_zu = [&](QFrame* panel, int seite) {
    for (const Farbknopfeintrag& e : Farbknoepfe()) {
      if (e.seite != seite) continue;
      QPushButton* b = Knopf(QString::fromUtf8(e.text), panel, QString::fromLatin1(e.name));
      panel->layout()->addWidget(b);
      farbknoepfe_ << b;
      // The reference to the table row stays valid after the constructor ends because the table is
      // static. Copying the table into a local list here would leave the handler with a dangling
      // reference.
      connect(b, &QPushButton::clicked, this, [this, &e] { Farbknopf_geklickt(e); });
    }
  };
  const QString schriftknopf = QStringLiteral("Schriftart && Schriftgrösse");

  // Page 1.
  Panel3 = Farbpanel(Panel8, QStringLiteral("Panel3"));
  links->addWidget(Panel3);
  // Belongs to no layout, so that it can lie behind the other widgets of the page. Its position is
  // set by the event filter and by Vorschaubild_laden, and the picture is stretched to the label's
  // size.
  Image1 = Benannt(new QLabel(Panel3), QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->hide();
  auto* s1 = new QVBoxLayout(Panel3);
  auto* titel = new QHBoxLayout;
  Label1 = Benannt(new QLabel(QStringLiteral("Do"), Panel3), QStringLiteral("Label1"));
  Label2 = Benannt(new QLabel(QStringLiteral("mi"), Panel3), QStringLiteral("Label2"));
  Label27 = Benannt(new QLabel(QStringLiteral("vo"), Panel3), QStringLiteral("Label27"));
  // Three labels side by side in one font read as a single title; Hauptvorschau_faerben gives them
  // the same colour.
  for (QLabel* l : {Label1, Label2, Label27}) {
    QFont f(QStringLiteral("Book Antiqua"));
    f.setPointSize(22);
    f.setItalic(true);
    l->setFont(f);
    titel->addWidget(l);
  }
  titel->addStretch();
  s1->addLayout(titel);
  Label3 = Benannt(new QLabel(QStringLiteral("Bestandsübersicht"), Panel3), QStringLiteral("Label3"));
  Label3->setAutoFillBackground(true);
  Label3->setAlignment(Qt::AlignCenter);
  s1->addWidget(Label3);
  FilterGrid1 = Benannt(new TFilterGrid(Panel3), QStringLiteral("FilterGrid1"));
  FilterGrid1->setAccessibleName(QStringLiteral("Bestandsübersicht"));
  FilterGrid1->setColCount(5);
  FilterGrid1->setRowCount(4);
  FilterGrid1->setFixedRows(1);
  // With no fixed column, Farben_setzen treats each column of this grid as a data column; only the
  // first row is a heading.
  FilterGrid1->setFixedCols(0);
  s1->addWidget(FilterGrid1);
  CheckBox1 = Benannt(new QCheckBox(QStringLiteral("Tabellenüberschriften im 3D-Look  anzeigen."), Panel3),
                      QStringLiteral("CheckBox1"));
  CheckBox2 =
      Benannt(new QCheckBox(QStringLiteral("Datenbereich auch in 3D anzeigen."), Panel3), QStringLiteral("CheckBox2"));
  s1->addWidget(CheckBox1);
  s1->addWidget(CheckBox2);
  // Makes a framed box with a text in it, used as a colour swatch for the heading and the data
  // background. The label lets the box's own colour show through.
  auto feld = [](QWidget* eltern, const QString& name, const QString& text) {
    QFrame* p = Farbpanel(eltern, name);
    p->setFrameShape(QFrame::Box);
    auto* l = new QVBoxLayout(p);
    l->setContentsMargins(4, 2, 4, 2);
    l->addWidget(new QLabel(text, p));
    return p;
  };
  Panel41 = feld(Panel3, QStringLiteral("Panel41"), QStringLiteral("Hintergrundfarbe Überschriften"));
  Panel42 = feld(Panel3, QStringLiteral("Panel42"), QStringLiteral("Hintergrundfarbe Datenbereich"));
  ColorButton1 = Benannt(new TColorButton(QStringLiteral("Endfarbe wählen"), Panel3), QStringLiteral("ColorButton1"));
  // Push buttons in a QDialog are auto-default, so without this the Enter key could open the
  // colour choice.
  ColorButton1->setAutoDefault(false);
  s1->addWidget(Panel41);
  s1->addWidget(Panel42);
  s1->addWidget(ColorButton1);
  s1->addStretch();
  // The filter reads Image1 and calls Button1Click, so it is installed once the widgets of this
  // page exist.
  Panel3->installEventFilter(this);

  Panel9 = knopfpanel(QStringLiteral("Panel9"));
  farbknopf_zu(Panel9, 1);
  Button27 = Knopf(schriftknopf, Panel9, QStringLiteral("Button27"));
  Button1 = Knopf(QStringLiteral("Hauptbildschirmhintergrund als Bild"), Panel9, QStringLiteral("Button1"));
  Button25 = Knopf(QStringLiteral("Datenbildschirm Umrandung aussen"), Panel9, QStringLiteral("Button25"));
  for (QPushButton* b : {Button27, Button1, Button25}) Panel9->layout()->addWidget(b);
  // The stretch at the end keeps the buttons together at the top. The cast is needed because
  // layout() returns the base class, which has no addStretch.
  static_cast<QVBoxLayout*>(Panel9->layout())->addStretch();

  // Page 2.
  Panel12 = Farbpanel(Panel8, QStringLiteral("Panel12"));
  links->addWidget(Panel12);
  auto* s2 = new QVBoxLayout(Panel12);
  ListBox1 = Benannt(new QListWidget(Panel12), QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Listbox"));
  s2->addWidget(ListBox1, 1);
  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Farbe Fensterinnenflächen"), Panel12), QStringLiteral("GroupBox1"));
  GroupBox1->setAutoFillBackground(true);
  auto* g = new QGridLayout(GroupBox1);
  int r = 0;
  // Four sample input rows that show how the chosen inner colour looks around labels and fields.
  // Nothing reads what is typed into them.
  for (const char* name : {"Datum", "Betrag", "Zuzahlung", "Menge"}) {
    auto* e = Benannt(new QLineEdit(GroupBox1), QStringLiteral("Probe_") + QString::fromLatin1(name));
    g->addWidget(Beschriftung(QString::fromUtf8(name), GroupBox1, QStringLiteral("Probetext_%1").arg(r), e), r, 0);
    g->addWidget(e, r, 1);
    ++r;
  }
  s2->addWidget(GroupBox1);
  Panel11 = knopfpanel(QStringLiteral("Panel11"));
  farbknopf_zu(Panel11, 2);
  Button29 = Knopf(schriftknopf, Panel11, QStringLiteral("Button29"));
  Panel11->layout()->addWidget(Button29);
  static_cast<QVBoxLayout*>(Panel11->layout())->addStretch();

  // Page 3.
  Panel25 = Farbpanel(Panel8, QStringLiteral("Panel25"));
  links->addWidget(Panel25);
  auto* s3 = new QVBoxLayout(Panel25);
  FilterGrid2 = Benannt(new TFilterGrid(Panel25), QStringLiteral("FilterGrid2"));
  FilterGrid2->setAccessibleName(QStringLiteral("Datenausgabe"));
  FilterGrid2->setColCount(4);
  FilterGrid2->setRowCount(4);
  FilterGrid2->setFixedRows(1);
  // The fixed first column makes Farben_setzen1 draw column 0 in heading font and colours, unlike
  // the grid on page 1.
  FilterGrid2->setFixedCols(1);
  // Adds row selection to the options already set, so a selected row shows its colours over the
  // full width.
  FilterGrid2->setOptions(FilterGrid2->Options() | goRowSelect);
  s3->addWidget(FilterGrid2);
  CheckBox3 = Benannt(new QCheckBox(QStringLiteral("Tabellenüberschriften im 3D-Look  anzeigen."), Panel25),
                      QStringLiteral("CheckBox3"));
  CheckBox4 =
      Benannt(new QCheckBox(QStringLiteral("Datenbereich auch in 3D anzeigen."), Panel25), QStringLiteral("CheckBox4"));
  Panel6 = feld(Panel25, QStringLiteral("Panel6"), QStringLiteral("Hintergrundfarbe Überschriften"));
  Panel7 = feld(Panel25, QStringLiteral("Panel7"), QStringLiteral("Hintergrundfarbe Datenbereich"));
  ColorButton2 = Benannt(new TColorButton(QStringLiteral("Endfarbe wählen"), Panel25), QStringLiteral("ColorButton2"));
  ColorButton2->setAutoDefault(false);
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox3, CheckBox4, Panel6, Panel7, ColorButton2})
    s3->addWidget(w);
  s3->addStretch();
  Panel16 = knopfpanel(QStringLiteral("Panel16"));
  farbknopf_zu(Panel16, 3);
  Button28 = Knopf(schriftknopf, Panel16, QStringLiteral("Button28"));
  Panel16->layout()->addWidget(Button28);
  static_cast<QVBoxLayout*>(Panel16->layout())->addStretch();
  // Nothing keeps this colour: the sum row is not drawn anywhere.
  Farbknopf(QStringLiteral("Button32"))->hide();
  // Farbknopf returns null for an unknown name, so both calls must come after the page 3 buttons
  // were made and rely on the table row staying in place. A disabled button also ignores click().
  Farbknopf(QStringLiteral("Button32"))->setEnabled(false);

  // Page 4.
  Panel14 = Farbpanel(Panel8, QStringLiteral("Panel14"));
  links->addWidget(Panel14);
  Chart1 = Benannt(new TVorschaudiagramm(Panel14), QStringLiteral("Chart1"));
  Chart1->setAccessibleName(QStringLiteral("Chartausgabe"));
  (new QVBoxLayout(Panel14))->addWidget(Chart1);
  Panel17 = knopfpanel(QStringLiteral("Panel17"));
  farbknopf_zu(Panel17, 4);
  Button30 = Knopf(schriftknopf, Panel17, QStringLiteral("Button30"));
  Panel17->layout()->addWidget(Button30);
  static_cast<QVBoxLayout*>(Panel17->layout())->addStretch();

  // Page 5.
  Panel44 = Farbpanel(Panel8, QStringLiteral("Panel44"));
  links->addWidget(Panel44);
  auto* s5 = new QVBoxLayout(Panel44);
  Panel45 = Farbpanel(Panel44, QStringLiteral("Panel45"));
  Panel22 = Benannt(new QLabel(Panel45), QStringLiteral("Panel22"));
  (new QVBoxLayout(Panel45))->addWidget(Panel22);
  s5->addWidget(Panel45);
  ListBox2 = Benannt(new QListWidget(Panel44), QStringLiteral("ListBox2"));
  ListBox2->setAccessibleName(QStringLiteral("Style"));
  // Sorted insertion puts each style in its place, whatever order styles::names() delivers.
  ListBox2->setSortingEnabled(true);
  s5->addWidget(ListBox2, 1);
  Style_Button = Knopf(QStringLiteral("Style aktivieren"), Panel44, QStringLiteral("Style_Button"));
  s5->addWidget(Style_Button);
  Panel21 = knopfpanel(QStringLiteral("Panel21"));
  Button39 = Knopf(QStringLiteral("Eigene farben aktivieren"), Panel21, QStringLiteral("Button39"));
  Panel21->layout()->addWidget(Button39);
  static_cast<QVBoxLayout*>(Panel21->layout())->addStretch();

  // The font page.
  Panel18 = knopfpanel(QStringLiteral("Panel18"));
  // Builds one font group and hands the new widgets back through the reference parameters. The
  // number n sets the object names: 4 gives Label4 to Label6, ComboBox1 and RxSpinEdit1; 7 gives
  // Label7 to Label9, ComboBox2 and RxSpinEdit2.
  auto gruppe = [&](const QString& name, QLabel*& titel, QLabel*& artname, QComboBox*& art, QLabel*& groessename,
                    QSpinBox*& groesse, int n) {
    QFrame* p = Farbpanel(Panel18, name);
    auto* l = new QGridLayout(p);
    titel = Benannt(new QLabel(p), QStringLiteral("Label%1").arg(n));
    l->addWidget(titel, 0, 0, 1, 2);
    art = Benannt(new QComboBox(p), QStringLiteral("ComboBox%1").arg(n == 4 ? 1 : 2));
    artname = Beschriftung(QStringLiteral("Schriftart"), p, QStringLiteral("Label%1").arg(n + 1), art);
    groesse = Benannt(new QSpinBox(p), QStringLiteral("RxSpinEdit%1").arg(n == 4 ? 1 : 2));
    // A stored size outside 0 to 100 is shown clamped. Schriftseite_oeffnen therefore fills the
    // field with its signals blocked, so the clamped value is not stored.
    groesse->setRange(0, 100);
    groessename = Beschriftung(QStringLiteral("Schriftgrösse"), p, QStringLiteral("Label%1").arg(n + 2), groesse);
    l->addWidget(artname, 1, 0);
    l->addWidget(art, 1, 1);
    l->addWidget(groessename, 2, 0);
    l->addWidget(groesse, 2, 1);
    Panel18->layout()->addWidget(p);
    return p;
  };
  Panel19 = gruppe(QStringLiteral("Panel19"), Label4, Label5, ComboBox1, Label6, RxSpinEdit1, 4);
  Panel20 = gruppe(QStringLiteral("Panel20"), Label7, Label8, ComboBox2, Label9, RxSpinEdit2, 7);
  Button26 = Knopf(QStringLiteral("Zurück"), Panel18, QStringLiteral("Button26"));
  Panel18->layout()->addWidget(Button26);
  static_cast<QVBoxLayout*>(Panel18->layout())->addStretch();

  Panel5 = Dialograhmen(this, innen, QStringLiteral("Panel5"));
  Button18 = Balkenknopf(QStringLiteral("Speichern >>"), Panel5, QStringLiteral("Button18"));
  Button21 = Balkenknopf(QStringLiteral("Grundeinstellung"), Panel5, QStringLiteral("Button21"));
  Button22 = Balkenknopf(QStringLiteral("Beenden"), Panel5, QStringLiteral("Button22"));
  Button23 = Balkenknopf(QStringLiteral("Hilfe"), Panel5, QStringLiteral("Button23"));

  // The clicked signal comes from the user and not from setChecked, so Seite_zeigen can set the
  // buttons without starting a page handler again. With toggled the handlers would call each
  // other.
  connect(RadioButton1, &QRadioButton::clicked, this, &TFarbe::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFarbe::RadioButton2Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &TFarbe::RadioButton3Click);
  connect(RadioButton4, &QRadioButton::clicked, this, &TFarbe::RadioButton4Click);
  connect(RadioButton5, &QRadioButton::clicked, this, &TFarbe::RadioButton5Click);
  connect(CheckBox1, &QCheckBox::clicked, this, &TFarbe::CheckBox1Click);
  connect(CheckBox2, &QCheckBox::clicked, this, &TFarbe::CheckBox2Click);
  connect(CheckBox3, &QCheckBox::clicked, this, &TFarbe::CheckBox3Click);
  connect(CheckBox4, &QCheckBox::clicked, this, &TFarbe::CheckBox4Click);
  connect(ColorButton1, &QPushButton::clicked, this, &TFarbe::ColorButton1Click);
  connect(ColorButton2, &QPushButton::clicked, this, &TFarbe::ColorButton2Click);
  connect(Button27, &QPushButton::clicked, this, &TFarbe::Button27Click);
  connect(Button29, &QPushButton::clicked, this, &TFarbe::Button29Click);
  connect(Button28, &QPushButton::clicked, this, &TFarbe::Button28Click);
  connect(Button30, &QPushButton::clicked, this, &TFarbe::Button30Click);
  // The activated signal is sent on a user's choice and not on setCurrentIndex, so filling the
  // lists triggers nothing.
  connect(ComboBox1, &QComboBox::activated, this, &TFarbe::ComboBox1Click);
  connect(ComboBox2, &QComboBox::activated, this, &TFarbe::ComboBox2Click);
  // Unlike the lists, valueChanged is also sent when code sets the value; each setValue from
  // stored data needs a signal blocker or fuellen_.
  connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TFarbe::RxSpinEdit1Change);
  connect(RxSpinEdit2, &QSpinBox::valueChanged, this, &TFarbe::RxSpinEdit2Change);
  connect(Button26, &QPushButton::clicked, this, &TFarbe::Button26Click);
  connect(Button1, &QPushButton::clicked, this, &TFarbe::Button1Click);
  connect(Button25, &QPushButton::clicked, this, &TFarbe::Button25Click);
  // Shares the handler of Button25: both go back to the style named Windows, under which the
  // user's own colours are wanted.
  connect(Button39, &QPushButton::clicked, this, &TFarbe::Button25Click);
  connect(ListBox2, &QListWidget::itemClicked, this, &TFarbe::ListBox2Click);
  connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TFarbe::ListBox2DblClick);
  connect(Style_Button, &QPushButton::clicked, this, &TFarbe::Style_ButtonClick);
  connect(Button18, &QPushButton::clicked, this, &TFarbe::Button18Click);
  connect(Button21, &QPushButton::clicked, this, &TFarbe::Button21Click);
  connect(Button22, &QPushButton::clicked, this, &TFarbe::Button22Click);
  connect(Button23, &QPushButton::clicked, this, &TFarbe::Button23Click);
  // The selected row of both previews in the selected-row font colour.
  auto auswahl = [](const TFilterGrid&, TGridDrawState state, int, int, TCellLook& look) {
    // Reads the colour when a cell is drawn, so a newly chosen colour appears with the next
    // repaint and the handler need not be set again.
    if (state.gdSelected) look.FontColor = Farbe(Farbwerte.int32(Farbsatz::Auswahlzeile_Schrift));
  };
  FilterGrid1->setOnRowColor(auswahl);
  FilterGrid2->setOnRowColor(auswahl);

  // The bar's captions are read whole: one width for the four buttons.
  int knopfbreite = 0;
  for (QPushButton* b : {Button18, Button21, Button22, Button23})
    knopfbreite = std::max(knopfbreite, b->sizeHint().width());
  // All four get the widest caption's width, but at least 90. Hints of 84, 121, 70 and 66 give 121
  // for each. Equal fixed widths are set before Knoepfe_legen places the buttons.
  for (QPushButton* b : {Button18, Button21, Button22, Button23}) b->setFixedWidth(std::max(90, knopfbreite));

  Farbdialog = this;
  // Applies style and font before measuring; size hints taken earlier could be based on other
  // metrics.
  ensurePolished();
  // One size for every page and the font page: the window never jumps.
  QSize groesse(640, 560);
  // Hidden widgets do not count in a layout's size hint, so each page has to be shown in turn.
  // expandedTo takes the larger value per direction: 640 x 560 with a page of 700 x 520 becomes
  // 700 x 560.
  for (int s = 1; s <= 5; ++s) {
    Seite_zeigen(s);
    groesse = groesse.expandedTo(sizeHint());
  }
  Seite_zeigen(1);
  // The font page is measured next to the preview of page 1, with Panel18 in the place of Panel9.
  // The Seite_zeigen call afterwards puts the normal state back.
  Panel9->hide();
  Panel18->show();
  groesse = groesse.expandedTo(sizeHint());
  Seite_zeigen(1);
  setFixedSize(groesse);
  Fenster_mittig_platzieren(this, 30);
  // Placed last because the positions depend on width(), which is final only after setFixedSize.
  Knoepfe_legen();
}

// Clears the global pointer only if it still points here, so that destroying an older dialog does
// not disconnect a newer one.
TFarbe::~TFarbe() {
  if (Farbdialog == this) Farbdialog = nullptr;
}

// Searches by object name and returns null if there is no such button. The list is filled by the
// constructor, so a lookup before that finds nothing.
QPushButton* TFarbe::Farbknopf(const QString& name) const {
  for (QPushButton* b : farbknoepfe_)
    if (b->objectName() == name) return b;
  return nullptr;
}

// Gives the index of the font block that fits the screen this dialog is on. Callers use it
// directly as an index into Farbsatz::Schriftsaetze.
int TFarbe::Schriftblock_aktuell() const { return Schriftblock(this); }

void TFarbe::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// Sets the four bottom buttons around the middle of the window. They are placed by coordinates, so
// each change of width has to come through here.
void TFarbe::Knoepfe_legen() {
  Knoepfe_um_Mitte({{Button18}, {Button21}, {Button22}, {Button23}}, numbers::half(width()));
}

bool TFarbe::eventFilter(QObject* objekt, QEvent* event) {
  // A click on the page-1 preview picks the background picture.
  // The picture lies under the preview, as the main window's background.
  if (objekt == Panel3 && event->type() == QEvent::Resize) {
    // The panel already has its new size when the resize event arrives, so rect() is current. The
    // event is not consumed and the panel still handles it as usual.
    Image1->setGeometry(Panel3->rect());
    Image1->lower();
  }
  if (objekt == Panel3 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Button1Click();
    // Consumes the release, so the panel does not handle the click a second time. Other buttons
    // and other objects go on to the base class.
    return true;
  }
  return QDialog::eventFilter(objekt, event);
}

void TFarbe::closeEvent(QCloseEvent* event) {
  // The next opening starts colored() at black again instead of at the last colour chosen in this
  // session.
  dialogfarbe_ = Qt::black;
  QDialog::closeEvent(event);
}

// --- opening -----------------------------------------------------------------------------

void TFarbe::Vorschaubild_laden() {
  // Hidden first, so that each early return below leaves the page without an outdated picture.
  Image1->hide();
  // The value 0 stands for a picture as background, as Button1Click sets it; Button37 sets 1 for a
  // plain colour, and then no picture is loaded.
  if (Farbwerte.int32(Farbsatz::Hintergrundart) != 0) return;
  const QImage bild = Hintergrundbild_laden();
  if (bild.isNull()) return;
  Image1->setPixmap(QPixmap::fromImage(bild));
  Image1->setGeometry(Panel3->rect());
  Image1->lower();
  Image1->show();
}

// Redraws page 1 entirely from Farbwerte and can be called as often as needed. The grid-wide
// colours are set first; Farben_setzen then sets fonts and colours per column and repaints.
void TFarbe::Hauptvorschau_faerben() {
  for (QLabel* l : {Label1, Label2, Label27}) Schriftfarbe(l, Farbwerte.int32(Farbsatz::Titelschrift));
  Flaeche(Panel3, Farbwerte.int32(Farbsatz::Hauptgrund));
  Flaeche(Label3, Farbwerte.int32(Farbsatz::Datenbildgrund));
  Schriftfarbe(Label3, Farbwerte.int32(Farbsatz::Haupt_Kopfschrift));
  Flaeche(Panel41, Farbwerte.int32(Farbsatz::Haupt_Kopfgrund));
  Flaeche(Panel42, Farbwerte.int32(Farbsatz::Haupt_Datengrund));
  ColorButton1->setColor(Farbe(Farbwerte.int32(Farbsatz::Haupt_Endfarbe)));
  const QColor kopf = Farbe(Farbwerte.int32(Farbsatz::Haupt_Kopfgrund));
  FilterGrid1->setFixedColor(kopf);
  FilterGrid1->setColor(Farbe(Farbwerte.int32(Farbsatz::Haupt_Datengrund)));
  // The gradient starts in the heading background and runs to the separately chosen end colour, so
  // changing the heading background also moves the start of the gradient.
  FilterGrid1->setGradientStartColor(kopf);
  FilterGrid1->setGradientEndColor(Farbe(Farbwerte.int32(Farbsatz::Haupt_Endfarbe)));
  FilterGrid1->setSelectRowColor(Farbe(Farbwerte.int32(Farbsatz::Auswahlzeile_Grund)));
  Farben_setzen();
}

// Brings the dialog into a defined state before it is shown, since the same object is opened again
// and again. Everything that may have been left from last time is set anew: page, enabled buttons,
// colours, sample texts, boxes and picture.
void TFarbe::Oeffnen() {
  Seite_zeigen(1);
  RadioButton2->setEnabled(true);
  // Schriftseite_oeffnen disables this button; a dialog closed on the font page would otherwise
  // come back with it disabled.
  Button21->setEnabled(true);
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Panel10), static_cast<QWidget*>(Panel5)})
    Hintergrund_setzen(w, Rollenfarbe(Farbsatz::Umrandung));
  for (QWidget* w : {Panel2, Panel9, Panel11, Panel16, Panel17, Panel18, Panel21})
    Hintergrund_setzen(w, Rollenfarbe(Farbsatz::Innenflaechen));
  for (int c = 0; c < 5; ++c) {
    FilterGrid1->setCells(c, 0, QStringLiteral("Überschrift"));
    for (int r = 1; r <= 3; ++r) FilterGrid1->setCells(c, r, QStringLiteral("Daten"));
  }
  // Marks the boxes as being filled from stored values, so that Kopfkasten and Datenkasten would
  // return without writing to Farbwerte.
  fuellen_ = true;
  CheckBox1->setChecked(Farbwerte.int32(Farbsatz::Haupt_Kopf3D) == 1);
  CheckBox2->setChecked(Farbwerte.int32(Farbsatz::Haupt_Daten3D) == 1);
  fuellen_ = false;
  FilterGrid1->setDrawingStyle(CheckBox1->isChecked() ? gdsGradient : gdsClassic);
  FilterGrid1->setGradientToAllCells(CheckBox2->isChecked());
  // A gradient in the data area is offered only together with one in the headings; Kopfkasten
  // keeps the same rule while the dialog is open.
  CheckBox2->setEnabled(CheckBox1->isChecked());
  Vorschaubild_laden();
  // The data screen's sizes of the screen's block; its names stay as they are.
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  // Both sizes must be copied before Hauptvorschau_faerben, because Farben_setzen reads them from
  // Haupt_Schrift and not from the screen's block.
  Farbwerte.setInt32(Farbsatz::Haupt_Schrift.Kopf_Groesse, Farbwerte.int32(block.Kopf_Groesse));
  Farbwerte.setInt32(Farbsatz::Haupt_Schrift.Daten_Groesse, Farbwerte.int32(block.Daten_Groesse));
  Hauptvorschau_faerben();
  Fenster_mittig_platzieren(this, 30);
  Dialog_zeigen(this, false);
}

// --- pages --------------------------------------------------------------------------------

void TFarbe::Seite_zeigen(int seite) {
  // Pages are counted from 1 and the title is read at seite - 1, so seite must lie between 1 and
  // 5; there is no check.
  static const char* const titel[] = {"Hauptbildschirm", "Listbox, Umrandung & Fensterinnenflächen", "Datenausgabe",
                                      "Chartausgabe", "Style oder Farben"};
  // The three lists run in page order and must match each other and the titles: entry 0 is page 1.
  // A new page needs an entry in each of them and a higher loop limit.
  const QList<QFrame*> vorschau{Panel3, Panel12, Panel25, Panel14, Panel44};
  const QList<QFrame*> knoepfe{Panel9, Panel11, Panel16, Panel17, Panel21};
  const QList<QRadioButton*> wahl{RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5};
  // Choosing any page also closes the font page, which would otherwise stand beside the page's
  // buttons.
  Panel18->hide();
  for (int i = 0; i < 5; ++i) {
    vorschau[i]->setVisible(i + 1 == seite);
    knoepfe[i]->setVisible(i + 1 == seite);
    wahl[i]->setChecked(i + 1 == seite);
  }
  Panel10_Text->setText(QString::fromUtf8(titel[seite - 1]));
}

// Colours page 2 and also the page selector and the button panel of the dialog itself, so a new
// inner colour is seen there at once. The list's font is not set here but in Seitenvorschau.
void TFarbe::Listenseite_faerben() {
  Flaeche(Panel12, Farbwerte.int32(Farbsatz::Umrandung));
  Listenfarben(ListBox1);
  Flaeche(GroupBox1, Farbwerte.int32(Farbsatz::Innenflaechen));
  Flaeche(Panel11, Farbwerte.int32(Farbsatz::Innenflaechen));
  Flaeche(Panel2, Farbwerte.int32(Farbsatz::Innenflaechen));
}

// Copies colours and fonts into the chart's public fields and asks for a repaint. The bars are
// left alone: each carries its own colour, given when it is added and changed in
// Farbknopf_geklickt.
void TFarbe::Diagramm_faerben() {
  Chart1->Umrandung = Farbe(Farbwerte.int32(Farbsatz::Chart_Umrandung));
  Chart1->Rueckwand = Farbe(Farbwerte.int32(Farbsatz::Chart_Hintergrund));
  Chart1->Linke_Wand = Farbe(Farbwerte.int32(Farbsatz::Chart_Linke_Wand));
  Chart1->Boden = Farbe(Farbwerte.int32(Farbsatz::Chart_Bodenplatte));
  Chart1->Titelfarbe = Farbe(Farbwerte.int32(Farbsatz::Chart_Titelfarbe));
  Chart1->Achsenfarbe = Farbe(Farbwerte.int32(Farbsatz::Chart_Achsentitelfarbe));
  // The footer has no setting of its own; it follows the axis title in colour here and in font
  // below.
  Chart1->Fussfarbe = Chart1->Achsenfarbe;
  Chart1->Titelschrift = Schrift(Farbwerte.text(Farbsatz::Chart_Titelschriftart),
                                 Schriftgroesse(Farbsatz::Chart_Titelgroesse), Chart1->font());
  Chart1->Achsenschrift = Schrift(Farbwerte.text(Farbsatz::Chart_Achsenschriftart),
                                  Schriftgroesse(Farbsatz::Chart_Achsengroesse), Chart1->font());
  Chart1->Fussschrift = Chart1->Achsenschrift;
  Chart1->update();
}

// Redraws the preview of one page after a setting changed, without switching pages or filling in
// sample data. Page 5 has no colour fields and falls to the default.
void TFarbe::Seitenvorschau(int seite) {
  switch (seite) {
    case 1: Hauptvorschau_faerben(); break;
    case 2:
      Listenseite_faerben();
      ListBox1->setFont(
          Schrift(Farbwerte.text(Farbsatz::Listbox_Schriftart), Schriftgroesse(Farbsatz::Listbox_Groesse), font()));
      break;
    case 3: Ausgabevorschau_setzen(); break;
    case 4: Diagramm_faerben(); break;
    default: break;
  }
}

void TFarbe::RadioButton1Click() {
  Seite_zeigen(1);
  Hauptvorschau_faerben();
}

void TFarbe::RadioButton2Click() {
  Seite_zeigen(2);
  Listenseite_faerben();
  ListBox1->addItem(kListenprobe);
}

// Fills the sample grid, takes the two gradient boxes from Farbwerte and then colours the preview.
// Row 3 gets only its number and column 3 no heading, so empty cells can be judged as well.
void TFarbe::RadioButton3Click() {
  Seite_zeigen(3);
  for (int r = 1; r <= 3; ++r) FilterGrid2->setCells(0, r, QStringLiteral("   %1").arg(r));
  FilterGrid2->setCells(1, 0, QStringLiteral("Über"));
  FilterGrid2->setCells(2, 0, QStringLiteral("Schrift"));
  for (int c = 1; c <= 3; ++c) FilterGrid2->setCells(c, 1, QStringLiteral("Farbe"));
  for (int c = 1; c <= 2; ++c) FilterGrid2->setCells(c, 2, QStringLiteral("Farbe"));
  // The same guard as in Oeffnen: showing the stored state of the boxes must not count as a change
  // by the user.
  fuellen_ = true;
  CheckBox3->setChecked(Farbwerte.int32(Farbsatz::Ausgabe_Kopf3D) == 1);
  CheckBox4->setChecked(Farbwerte.int32(Farbsatz::Ausgabe_Daten3D) == 1);
  fuellen_ = false;
  FilterGrid2->setDrawingStyle(CheckBox3->isChecked() ? gdsGradient : gdsClassic);
  FilterGrid2->setGradientToAllCells(CheckBox4->isChecked());
  CheckBox4->setEnabled(CheckBox3->isChecked());
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  // Sets the grid's general font from the screen's block; the column fonts set later in
  // Farben_setzen1 come from Ausgabe_Schrift.
  FilterGrid2->setFont(
      Schrift(Farbwerte.text(block.Ausgabe_Datenschriftart), Schriftgroesse(block.Ausgabe_Datengroesse), font()));
  Ausgabevorschau_setzen();
}

void TFarbe::RadioButton4Click() {
  Seite_zeigen(4);
  struct Probe {
    const char* name;
    double wert;
  };
  // The bars are added in sets of five, and Farbknopf_geklickt counts on this length when it
  // recolours them. A different number of samples needs a change there too. All sample values are
  // positive, so they start in the positive colour.
  for (const Probe& p : {Probe{"Omnic 0,4", 10}, Probe{"Tamsublock", 10}, Probe{"Doxazosin", 5},
                         Probe{"Inflanefran", 20}, Probe{"Sisare", 15}})
    Chart1->Series1.push_back(
        {QString::fromUtf8(p.name), p.wert,
         Farbe(Farbwerte.int32(p.wert >= 0 ? Farbsatz::Chart_Positiv : Farbsatz::Chart_Negativ))});
  Chart1->Achsentitel = QStringLiteral("Linker Titel");
  Chart1->Fusstext = QStringLiteral("Unterer Titel");
  Flaeche(Panel17, Farbwerte.int32(Farbsatz::Innenflaechen));
  Flaeche(Panel14, Farbwerte.int32(Farbsatz::Innenflaechen));
  Diagramm_faerben();
}

void TFarbe::RadioButton5Click() {
  Seite_zeigen(5);
  for (QFrame* p : {Panel12, Panel21, Panel45}) Flaeche(p, Farbwerte.int32(Farbsatz::Umrandung));
  Listenfarben(ListBox1);
  Listenfarben(ListBox2);
  // Emptied before it is refilled, since the page can be visited many times.
  ListBox2->clear();
  // Stays disabled until a style is picked in the list; ListBox2Click enables it.
  Style_Button->setEnabled(false);
  // A name that styles::names() gives more than once is entered once.
  for (const QString& name : styles::names())
    if (ListBox2->findItems(name, Qt::MatchExactly).isEmpty()) ListBox2->addItem(name);
  Panel22->setText(QStringLiteral("Aktiver Style > ") + Stilname);
}

// --- colours --------------------------------------------------------------------------------

qint32 TFarbe::colored() {
  // Lets the user pick a colour starting from the last one used. On cancel it returns that last
  // colour, which looks like a normal result, so callers have to check Farbwahl_abgebrochen before
  // they store anything.
  Farbwahl_abgebrochen = 0;
  // Loaded before the dialog is created and saved only after it was accepted; a cancelled dialog
  // skips the save.
  Eigene_Farben_laden();
  QColorDialog dialog(dialogfarbe_, this);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (dialog.exec() != QDialog::Accepted) {
    Farbwahl_abgebrochen = 1;
    return Farbwert(dialogfarbe_);
  }
  dialogfarbe_ = dialog.selectedColor();
  Eigene_Farben_sichern();
  return Farbwert(dialogfarbe_);
}

// Handles all colour buttons: choose a colour, store it in the row's field, redraw the page's
// preview, then do the extra work of a few buttons. A new button that only needs a field and a
// preview takes just a table row.
void TFarbe::Farbknopf_geklickt(const Farbknopfeintrag& e) {
  const QString name = QString::fromLatin1(e.name);
  // The background is a colour from now on, whether a colour is chosen or not.
  if (name == QLatin1String("Button37")) Farbwerte.setInt32(Farbsatz::Hintergrundart, 1);
  qint32 farbe = Farbwerte.int32(e.feld);
  bool gewaehlt;
  // The two ways start from different colours: colored() from the last one used in this dialog,
  // farbe_waehlen from the field's present value, which it replaces through the reference.
  if (e.eigene_farbe) {
    farbe = colored();
    gewaehlt = Farbwahl_abgebrochen == 0;
    // Reset at once, so that a cancelled choice is not taken for the result of a later one.
    Farbwahl_abgebrochen = 0;
  } else {
    gewaehlt = farbe_waehlen(farbe, this);
  }
  if (!gewaehlt) return;
  Farbwerte.setInt32(e.feld, farbe);
  // A choice on pages 1 to 3 becomes the next start colour for colored(). On page 4 only Button36
  // has that effect, because colored() sets dialogfarbe_ itself.
  if (e.seite != 4) dialogfarbe_ = Farbe(farbe);
  Seitenvorschau(e.seite);
  // The sample bars show a new bar colour: the positive one on every bar of
  // a set, the negative one on all but its first.
  if (name == QLatin1String("Button17") || name == QLatin1String("Button35")) {
    // With i % 5 != 0 the negative colour skips the bars 0, 5, 10 and so on, the first of each set
    // added by RadioButton4Click. With one set, bars 1 to 4 change and bar 0 keeps its colour.
    for (size_t i = 0; i < Chart1->Series1.size(); ++i)
      if (name == QLatin1String("Button17") || i % 5 != 0) Chart1->Series1[i].Farbe = Farbe(farbe);
    Chart1->update();
  }
  // What the main window shows of these fields changes at once.
  if (name == QLatin1String("Button37")) {
    // A plain colour replaces the picture, so the picture must go from the preview too, or it
    // would cover the new colour.
    Image1->hide();
    Hauptfenster_Farben_setzen();
  } else if (name == QLatin1String("Button6") || name == QLatin1String("Button2")) {
    Hauptfenster_Farben_setzen();
  } else if (name == QLatin1String("Button24")) {
    Hauptfenster_Farben_setzen();
    Titel_setzen();
  }
}

// The end colour is not in the button table, so it is stored and shown here: in the gradient of
// the grid and on the button itself. Cancelling changes nothing.
void TFarbe::ColorButton1Click() {
  qint32 farbe = Farbwerte.int32(Farbsatz::Haupt_Endfarbe);
  if (!farbe_waehlen(farbe, this)) return;
  Farbwerte.setInt32(Farbsatz::Haupt_Endfarbe, farbe);
  FilterGrid1->setGradientEndColor(Farbe(farbe));
  ColorButton1->setColor(Farbe(farbe));
}

void TFarbe::ColorButton2Click() {
  qint32 farbe = Farbwerte.int32(Farbsatz::Ausgabe_Endfarbe);
  if (!farbe_waehlen(farbe, this)) return;
  Farbwerte.setInt32(Farbsatz::Ausgabe_Endfarbe, farbe);
  FilterGrid2->setGradientEndColor(Farbe(farbe));
  ColorButton2->setColor(Farbe(farbe));
}

// Gives each column of the page 1 grid its heading and data look. A fixed column uses the heading
// font and colours for its data cells as well. Sizes and names come from Haupt_Schrift, so
// handlers that change a block must copy the value there before calling this.
void TFarbe::Farben_setzen() {
  const Schriftwahl& s = Farbsatz::Haupt_Schrift;
  for (int c = 0; c < FilterGrid1->ColCount(); ++c) {
    const bool fest = c < FilterGrid1->FixedCols();
    const QColor kopfschrift = Farbe(Farbwerte.int32(Farbsatz::Haupt_Kopfschrift));
    const QColor kopfgrund = Farbe(Farbwerte.int32(Farbsatz::Haupt_Kopfgrund));
    Spalte_gestalten(*FilterGrid1, c, Schriftgroesse(s.Kopf_Groesse),
                     Schriftgroesse(fest ? s.Kopf_Groesse : s.Daten_Groesse), kopfschrift, kopfgrund,
                     fest ? kopfschrift : Farbe(Farbwerte.int32(Farbsatz::Haupt_Datenschrift)),
                     fest ? kopfgrund : Farbe(Farbwerte.int32(Farbsatz::Haupt_Datengrund)), alZentriert, -1,
                     Farbwerte.text(s.Kopf_Schriftart), Farbwerte.text(fest ? s.Kopf_Schriftart : s.Daten_Schriftart));
  }
  // Called after the loop, once every column is described; the grid height is measured after that,
  // because fonts decide the row heights.
  FilterGrid1->ColInfo_Set();
  Zeilen_einpassen(*FilterGrid1);
  FilterGrid1->viewport()->update();
}

// The counterpart for the page 3 grid, reading the Ausgabe fields. Here column 0 is fixed, so its
// cells are drawn like headings.
void TFarbe::Farben_setzen1() {
  const Schriftwahl& s = Farbsatz::Ausgabe_Schrift;
  for (int c = 0; c < FilterGrid2->ColCount(); ++c) {
    const bool fest = c < FilterGrid2->FixedCols();
    const QColor kopfschrift = Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Kopfschrift));
    const QColor kopfgrund = Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Kopfgrund));
    Spalte_gestalten(*FilterGrid2, c, Schriftgroesse(s.Kopf_Groesse),
                     Schriftgroesse(fest ? s.Kopf_Groesse : s.Daten_Groesse), kopfschrift, kopfgrund,
                     fest ? kopfschrift : Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Datenschrift)),
                     fest ? kopfgrund : Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Datengrund)), alZentriert, -1,
                     Farbwerte.text(s.Kopf_Schriftart), Farbwerte.text(fest ? s.Kopf_Schriftart : s.Daten_Schriftart));
  }
  FilterGrid2->ColInfo_Set();
  Zeilen_einpassen(*FilterGrid2);
  FilterGrid2->viewport()->update();
}

// Redraws page 3 from Farbwerte: grid-wide colours, swatches and end colour first, then the
// columns through Farben_setzen1, which also repaints.
void TFarbe::Ausgabevorschau_setzen() {
  const QColor kopf = Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Kopfgrund));
  FilterGrid2->setFixedColor(kopf);
  FilterGrid2->setColor(Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Datengrund)));
  FilterGrid2->setFontColor(Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Datenschrift)));
  FilterGrid2->setSelectRowColor(Farbe(Farbwerte.int32(Farbsatz::Auswahlzeile_Grund)));
  FilterGrid2->setGradientStartColor(kopf);
  FilterGrid2->setGradientEndColor(Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Endfarbe)));
  Flaeche(Panel6, Farbwerte.int32(Farbsatz::Ausgabe_Kopfgrund));
  Flaeche(Panel7, Farbwerte.int32(Farbsatz::Ausgabe_Datengrund));
  ColorButton2->setColor(Farbe(Farbwerte.int32(Farbsatz::Ausgabe_Endfarbe)));
  Farben_setzen1();
}

// --- gradient boxes ---------------------------------------------------------------------------

void TFarbe::Kopfkasten(QCheckBox* kopf, QCheckBox* daten, QFrame* kopffeld, QFrame* datenfeld, Int32Field kopf3d,
                        Int32Field daten3d, TFilterGrid* grid) {
  // Serves the heading box of both pages; the caller passes the widgets and fields that belong
  // together. The guard keeps filling from stored values from being written back.
  if (fuellen_) return;
  if (kopf->isChecked()) {
    Farbwerte.setInt32(kopf3d, 1);
    grid->setDrawingStyle(gdsGradient);
  } else {
    Farbwerte.setInt32(kopf3d, 0);
    grid->setDrawingStyle(gdsClassic);
    // Without a gradient in the headings there is none in the data. setChecked sends no clicked
    // signal, so Datenkasten does not run and the stored value and the grid must be changed here
    // as well. With both boxes ticked, unticking the heading box stores 0 in both fields.
    daten->setChecked(false);
    Farbwerte.setInt32(daten3d, 0);
    grid->setGradientToAllCells(false);
  }
  kopffeld->setEnabled(kopf->isChecked());
  daten->setEnabled(kopf->isChecked());
  // The data swatch always follows the heading swatch, so the two are enabled or greyed together.
  datenfeld->setEnabled(kopffeld->isEnabled());
}

void TFarbe::Datenkasten(QCheckBox* daten, QFrame* kopffeld, QFrame* datenfeld, Int32Field daten3d, TFilterGrid* grid) {
  if (fuellen_) return;
  // Can be reached by the user only while the heading box is ticked, since Kopfkasten disables
  // this one otherwise. That keeps a data gradient without a heading gradient out of Farbwerte.
  Farbwerte.setInt32(daten3d, daten->isChecked() ? 1 : 0);
  grid->setGradientToAllCells(daten->isChecked());
  kopffeld->setEnabled(!daten->isChecked());
  datenfeld->setEnabled(kopffeld->isEnabled());
}

void TFarbe::CheckBox1Click() {
  Kopfkasten(CheckBox1, CheckBox2, Panel41, Panel42, Farbsatz::Haupt_Kopf3D, Farbsatz::Haupt_Daten3D, FilterGrid1);
}
void TFarbe::CheckBox2Click() { Datenkasten(CheckBox2, Panel41, Panel42, Farbsatz::Haupt_Daten3D, FilterGrid1); }
void TFarbe::CheckBox3Click() {
  Kopfkasten(CheckBox3, CheckBox4, Panel6, Panel7, Farbsatz::Ausgabe_Kopf3D, Farbsatz::Ausgabe_Daten3D, FilterGrid2);
}
void TFarbe::CheckBox4Click() { Datenkasten(CheckBox4, Panel6, Panel7, Farbsatz::Ausgabe_Daten3D, FilterGrid2); }

// --- the font page ------------------------------------------------------------------------------

void TFarbe::Schriftarten_fuellen(QComboBox* liste, const QString& name) {
  // Refills the list and selects the given font. If the name is empty, nothing is selected.
  liste->clear();
  QStringList namen = QFontDatabase::families();
  // The stored name stays selectable even where the screen lacks the font:
  // opening the page changes nothing.
  if (!name.isEmpty() && !namen.contains(name)) namen << name;
  // Sorted after the stored name was added, so that it stands in alphabetical place; the index is
  // looked up only then.
  namen.sort(Qt::CaseInsensitive);
  liste->addItems(namen);
  liste->setCurrentIndex(liste->findText(name));
}

void TFarbe::Schriftseite_oeffnen(qint32 modus) {
  // Remembers which fonts are being edited: 1 main screen, 2 list boxes, 3 data output, 4 chart.
  // The spin edit and combo box handlers choose their fields by it, so it is set before any
  // control is filled.
  Schriftmodus = modus;
  for (QFrame* p : {Panel9, Panel11, Panel16, Panel17}) p->hide();
  Panel18->show();
  // Enabled again by Button26Click and by Oeffnen.
  Button21->setEnabled(false);
  const bool diagramm = modus == 4;
  Label4->setText(diagramm ? QStringLiteral("Oberer Titel") : QStringLiteral("Überschrift"));
  Label7->setText(diagramm     ? QStringLiteral("Titel links & Unten")
                  : modus == 2 ? QStringLiteral("Datenfeld")
                               : QStringLiteral("Datenfelder"));
  // List boxes have one font only, so the upper group is greyed and the lower one is used for it.
  Panel19->setEnabled(modus != 2);
  Panel20->setEnabled(true);
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  QString name1, name2;
  qint32 groesse1 = 0, groesse2 = 0;
  switch (modus) {
    case 1:
      // Brings Haupt_Schrift in line with the screen's block, so the preview and the fields shown
      // here start from the same values.
      Haupt_Schrift_aus_Block(Schriftblock_aktuell());
      name1 = Farbwerte.text(block.Kopf_Schriftart);
      groesse1 = Farbwerte.int32(block.Kopf_Groesse);
      name2 = Farbwerte.text(block.Daten_Schriftart);
      groesse2 = Farbwerte.int32(block.Daten_Groesse);
      break;
    case 2:
      name2 = Farbwerte.text(Farbsatz::Listbox_Schriftart);
      groesse2 = Farbwerte.int32(Farbsatz::Listbox_Groesse);
      break;
    case 3:
      name1 = Farbwerte.text(block.Ausgabe_Kopfschriftart);
      groesse1 = Farbwerte.int32(block.Ausgabe_Kopfgroesse);
      name2 = Farbwerte.text(block.Ausgabe_Datenschriftart);
      groesse2 = Farbwerte.int32(block.Ausgabe_Datengroesse);
      break;
    default:
      name1 = Farbwerte.text(Farbsatz::Chart_Titelschriftart);
      groesse1 = Farbwerte.int32(Farbsatz::Chart_Titelgroesse);
      name2 = Farbwerte.text(Farbsatz::Chart_Achsenschriftart);
      groesse2 = Farbwerte.int32(Farbsatz::Chart_Achsengroesse);
      break;
  }
  // Showing the stored values stores nothing: a size beyond the range the
  // spin edit shows is kept unless the user changes it.
  fuellen_ = true;
  {
    // Blocks valueChanged while the values are set. A stored size of 120 shows as 100, but
    // Farbwerte still holds 120. The blockers end with this inner scope, before fuellen_ is
    // cleared.
    const QSignalBlocker a(RxSpinEdit1), b(RxSpinEdit2);
    if (modus != 2) {
      Schriftarten_fuellen(ComboBox1, name1);
      RxSpinEdit1->setValue(groesse1);
    }
    Schriftarten_fuellen(ComboBox2, name2);
    RxSpinEdit2->setValue(groesse2);
  }
  fuellen_ = false;
}

// The button numbers do not follow the page order: 29 belongs to page 2 and 28 to page 3.
void TFarbe::Button27Click() { Schriftseite_oeffnen(1); }
void TFarbe::Button29Click() { Schriftseite_oeffnen(2); }
void TFarbe::Button28Click() { Schriftseite_oeffnen(3); }
void TFarbe::Button30Click() { Schriftseite_oeffnen(4); }

// Stores the upper size in two places for modes 1 and 3: in the block of this screen, which is
// looked up at the next opening, and in the shared font set that the preview reads. Leaving out
// either one makes the two differ. Mode 2 has no upper group and falls to the default.
void TFarbe::RxSpinEdit1Change() {
  if (fuellen_) return;
  const qint32 wert = RxSpinEdit1->value();
  const int k = Schriftblock_aktuell();
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(k)];
  switch (Schriftmodus) {
    case 1: {
      Farbwerte.setInt32(block.Kopf_Groesse, wert);
      Farbwerte.setInt32(Farbsatz::Haupt_Schrift.Kopf_Groesse, wert);
      // Selecting the stored font again is not a choice by the user, so the list's signals are
      // held back until the end of this case.
      const QSignalBlocker b(ComboBox1);
      ComboBox1->setCurrentIndex(ComboBox1->findText(Farbwerte.text(block.Kopf_Schriftart)));
      Farben_setzen();
      Label3->setText(QStringLiteral("Bestandsübersicht"));
      break;
    }
    case 3:
      Farbwerte.setInt32(block.Ausgabe_Kopfgroesse, wert);
      Farbwerte.setInt32(Farbsatz::Ausgabe_Schrift.Kopf_Groesse, wert);
      if (k == 2)
        Farbwerte.setText(Farbsatz::Ausgabe_Schrift.Kopf_Schriftart, Farbwerte.text(block.Ausgabe_Kopfschriftart));
      Farben_setzen1();
      break;
    case 4:
      Farbwerte.setInt32(Farbsatz::Chart_Titelgroesse, wert);
      Diagramm_faerben();
      break;
    default: break;
  }
}

// The lower size, for data cells, list boxes or the chart's axis title. As with the upper one,
// modes 1 and 3 write both the screen's block and the shared set; modes 2 and 4 have a single
// field for all screens.
void TFarbe::RxSpinEdit2Change() {
  if (fuellen_) return;
  const qint32 wert = RxSpinEdit2->value();
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  switch (Schriftmodus) {
    case 1: {
      Farbwerte.setInt32(block.Daten_Groesse, wert);
      Farbwerte.setInt32(Farbsatz::Haupt_Schrift.Daten_Groesse, wert);
      // The font name is copied along with the size, so that the preview shows the block's font
      // and not a name left in the shared set.
      Farbwerte.setText(Farbsatz::Haupt_Schrift.Daten_Schriftart, Farbwerte.text(block.Daten_Schriftart));
      const QSignalBlocker b(ComboBox2);
      ComboBox2->setCurrentIndex(ComboBox2->findText(Farbwerte.text(block.Daten_Schriftart)));
      Farben_setzen();
      Label3->setText(QStringLiteral("Bestandsübersicht"));
      break;
    }
    case 2:
      Farbwerte.setInt32(Farbsatz::Listbox_Groesse, wert);
      Seitenvorschau(2);
      break;
    case 3:
      Farbwerte.setInt32(block.Ausgabe_Datengroesse, wert);
      Farbwerte.setInt32(Farbsatz::Ausgabe_Schrift.Daten_Groesse, wert);
      Farben_setzen1();
      break;
    case 4:
      Farbwerte.setInt32(Farbsatz::Chart_Achsengroesse, wert);
      Diagramm_faerben();
      break;
    default: break;
  }
}

// Takes the upper font name. It goes to the same pair of places as the size in RxSpinEdit1Change;
// the chart title has one field for all screens.
void TFarbe::ComboBox1Click() {
  if (fuellen_) return;
  const QString name = ComboBox1->currentText();
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  switch (Schriftmodus) {
    case 1:
      Farbwerte.setText(block.Kopf_Schriftart, name);
      Farbwerte.setText(Farbsatz::Haupt_Schrift.Kopf_Schriftart, name);
      Farben_setzen();
      break;
    case 3:
      Farbwerte.setText(block.Ausgabe_Kopfschriftart, name);
      Farbwerte.setText(Farbsatz::Ausgabe_Schrift.Kopf_Schriftart, name);
      break;
    case 4:
      Farbwerte.setText(Farbsatz::Chart_Titelschriftart, name);
      Diagramm_faerben();
      break;
    default: break;
  }
}

// Takes the lower font name for the area given by Schriftmodus, stored in the same way as the size
// in RxSpinEdit2Change.
void TFarbe::ComboBox2Click() {
  if (fuellen_) return;
  const QString name = ComboBox2->currentText();
  const Schriftsatz& block = Farbsatz::Schriftsaetze[size_t(Schriftblock_aktuell())];
  switch (Schriftmodus) {
    case 1:
      Farbwerte.setText(block.Daten_Schriftart, name);
      Farbwerte.setText(Farbsatz::Haupt_Schrift.Daten_Schriftart, name);
      Farben_setzen();
      break;
    case 2:
      Farbwerte.setText(Farbsatz::Listbox_Schriftart, name);
      Seitenvorschau(2);
      break;
    case 3:
      Farbwerte.setText(block.Ausgabe_Datenschriftart, name);
      Farbwerte.setText(Farbsatz::Ausgabe_Schrift.Daten_Schriftart, name);
      break;
    case 4:
      Farbwerte.setText(Farbsatz::Chart_Achsenschriftart, name);
      Diagramm_faerben();
      break;
    default: break;
  }
}

// Leads back to page 1, whichever page the font page was opened from, and redraws it because its
// fonts may have changed.
void TFarbe::Button26Click() {
  Button21->setEnabled(true);
  Seite_zeigen(1);
  Hauptvorschau_faerben();
}

// --- background -----------------------------------------------------------------------------------

void TFarbe::Button1Click() {
  // Must be 0 before the preview is loaded, as Vorschaubild_laden does nothing for other values.
  // If no picture can be loaded, the preview stays without one.
  Farbwerte.setInt32(Farbsatz::Hintergrundart, 0);
  if (F_Hb) F_Hb->Oeffnen();
  Vorschaubild_laden();
}

void TFarbe::Button37Click() {
  // Goes through the button itself, so this takes the same path through Farbknopf_geklickt as a
  // click by the user.
  if (QPushButton* b = Farbknopf(QStringLiteral("Button37"))) b->click();
}

// --- style ------------------------------------------------------------------------------------------

void TFarbe::ListBox2Click() {
  // Only notes the picked style and enables the button; nothing is applied until Style_uebernehmen
  // runs.
  if (!ListBox2->currentItem()) return;
  Stilname = ListBox2->currentItem()->text();
  Style_Button->setEnabled(true);
}

// Closes the dialog, applies the style, stores the result and then refreshes the main window.
// Callers may pass Stilname itself, so name can change with the assignment below and should not be
// used after it.
void TFarbe::Style_uebernehmen(const QString& name) {
  close();
  // The name returned by apply is kept and saved, not the one asked for; this must come before
  // style_speichern and before the caption is set.
  Stilname = styles::apply(name);
  style_speichern();
  Panel22->setText(QStringLiteral("Aktiver Style > ") + Stilname);
  // The main window keeps its sizeable border; it fills the screen again.
  if (QWidget* h = Hauptfenster()) h->setWindowState((h->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  // The windows' own colours return, or give way to the style's.
  Hauptfenster_Farben_setzen();
  Titel_setzen();
}

void TFarbe::ListBox2DblClick() {
  // Run first so that Stilname holds the double-clicked style before it is applied.
  ListBox2Click();
  Style_uebernehmen(Stilname);
}

void TFarbe::Style_ButtonClick() { Style_uebernehmen(Stilname); }

void TFarbe::Button25Click() { Style_uebernehmen(QStringLiteral("Windows")); }

// --- bottom bar ---------------------------------------------------------------------------------------

void TFarbe::Button18Click() {
  // Saves the settings and shows them in the main window. The screen is refreshed only after a
  // successful save, while the main window's colours are set in either case, because Farbwerte
  // holds the new values in memory anyway.
  close();
  // A failed write has been reported; the changes stay in memory then.
  if (farben_speichern()) Bildschirm_auffrischen();
  Hauptfenster_Farben_setzen();
  Titel_setzen();
}

void TFarbe::Button21Click() {
  if (!messages::informationQuestion(kGrundeinstellung)) return;
  close();
  // Overwrites the values in Farbwerte with the defaults; the calls after it read the record and
  // so must come later.
  farben_anlegen(Farbwerte);
  Hauptfenster_Farben_setzen();
  Titel_setzen();
  Bildschirm_auffrischen();
}

// Ends the dialog without saving. Values already placed in Farbwerte are not taken back here.
void TFarbe::Button22Click() { close(); }

void TFarbe::Button23Click() { Hilfe_aufrufen(2600); }
