/*
 * Shows and edits the master data of the active house on three pages: the house, its owner and its
 * manager. The constructor builds the pages with the helper Seite and enters each field with its
 * slot number in felder_, the table that both loading and saving walk through. Oeffnen reads the
 * record and fills the fields; Button1Click copies them back into the global record Objektstamm
 * and writes it, restoring the old record if that fails. Both first check that the record belongs
 * to the active house. An event filter moves the focus with the arrow keys and when a page is
 * shown.
 */
#include "records/widgets/objekt_stammdaten.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"
#include "records/widgets/befehlsrahmen.h"

// The dialog while it exists; the constructor sets it and the destructor clears it.
Tstammd* stammd = nullptr;

namespace {

constexpr int kFeldlaenge = 30;
constexpr int kHilfekontext = 2250;

// In pixels; the town takes the rest of the line.
constexpr int kPlzbreite = 60;

// A field of one slot. `begrenzt`: typing stops at the slot's length; the
// others take any text, which is stored cut to it.
QLineEdit* feld(QWidget* eltern, const char* name, bool begrenzt = true) {
  auto* e = Benannt(new QLineEdit(eltern), QString::fromLatin1(name));
  // The limit holds for pasted text and for setText too: a stored text longer than 30 characters
  // is shown cut.
  if (begrenzt) e->setMaxLength(kFeldlaenge);
  return e;
}

// The name of a field, drawn as a panel beside it.
QLabel* feldname(const QString& text, QWidget* eltern, QWidget* feld, int breite) {
  // The label's object name is made from the field's, "Panel_Edit10" for Edit10, so the field must
  // have its name already.
  QLabel* l = Beschriftung(text, eltern, QStringLiteral("Panel_") + feld->objectName(), feld);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Raised);
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  l->setFixedWidth(breite);
  return l;
}

// One page: a coloured panel with a grid of label column and field column.
class Seite {
 public:
  // `breite`: width of the label column, the panels and the free lines' own labels.
  Seite(QWidget* blatt, QFrame* panel, int breite) : panel_(panel), g_(new QGridLayout(panel)), breite_(breite) {
    // Seite is only a tool for building: the layouts belong to the page and the panel, so the
    // object may go out of scope once the lines are in.
    auto* rand = new QVBoxLayout(blatt);
    rand->setContentsMargins(0, 0, 0, 0);
    rand->addWidget(panel);
    g_->setContentsMargins(10, 10, 10, 10);
    g_->setHorizontalSpacing(6);
    g_->setVerticalSpacing(5);
    // All spare width goes to the field column; the label column keeps its fixed width.
    g_->setColumnStretch(1, 1);
  }
  QFrame* panel() const { return panel_; }

  void zeile(const QString& name, QLineEdit* e) {
    // The row number goes up only with the second call, so that label and field share a row.
    g_->addWidget(feldname(name, panel_, e, breite_), zeile_, 0);
    g_->addWidget(e, zeile_++, 1);
  }
  // Postcode (narrow) and town on one line.
  void plz_ort(const QString& name, QLineEdit* plz, QLineEdit* ort) {
    g_->addWidget(feldname(name, panel_, plz, breite_), zeile_, 0);
    plz->setFixedWidth(kPlzbreite);
    // The visible label names the postcode field, so the town needs a name of its own for screen
    // readers.
    ort->setAccessibleName(QStringLiteral("Ort"));
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(plz);
    h->addWidget(ort, 1);
    g_->addLayout(h, zeile_++, 1);
  }
  // A free line: the user's own label in the label column, its value beside.
  void frei(int nummer, QLineEdit* name, QLineEdit* wert) {
    // The user's label is itself an input field; given the width of the label column, it lines up
    // with the fixed names above it.
    name->setFixedWidth(breite_);
    name->setAccessibleName(QStringLiteral("Eigene Bezeichnung %1").arg(nummer));
    wert->setAccessibleName(QStringLiteral("Eigener Wert %1").arg(nummer));
    // The first free line uses up one extra empty row. On the house page the fixed lines take rows
    // 0 to 3, row 4 is the gap and the free lines follow in rows 5 to 9.
    if (!freie_begonnen_) {
      // The free lines stand a little apart from the fixed ones.
      g_->setRowMinimumHeight(zeile_++, 6);
      freie_begonnen_ = true;
    }
    g_->addWidget(name, zeile_, 0);
    g_->addWidget(wert, zeile_++, 1);
  }
  // To be called after the last line: the empty row below it takes all spare height, which keeps
  // the lines together at the top.
  void ende() { g_->setRowStretch(zeile_, 1); }

 private:
  QFrame* panel_;
  QGridLayout* g_;
  int breite_;
  int zeile_ = 0;
  bool freie_begonnen_ = false;
};

}  // namespace

// Order matters here: the fields have to exist before felder_ and the tab order are set up, since
// both take the pointers as they are at that moment. FormCreate comes last because it measures the
// finished layout.
Tstammd::Tstammd(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tstammd"));
  setWindowTitle(QStringLiteral("Stammdaten "));
  setAutoFillBackground(true);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  PageControl1 = Seitenreiter(Panel1, QStringLiteral("PageControl1"));

  // --- "Stammdaten Objekt" --------------------------------------------------
  TabSheet1 = Benannt(new QWidget, QStringLiteral("TabSheet1"));
  Panel3 = Farbpanel(TabSheet1, QStringLiteral("Panel3"));
  // The longest name fits its panel whatever the font.
  const int namenbreite = qMax(130, fontMetrics().horizontalAdvance(QStringLiteral("Objekt Bezeichnung")) + 16);
  // If the longest name measures 120 pixels, the column is 136 wide; at 100 it stays at the least
  // width of 130.
  Seite objekt(TabSheet1, Panel3, namenbreite);
  QWidget* p = objekt.panel();
  Edit10 = feld(p, "Edit10");
  Edit11 = feld(p, "Edit11");
  Edit12 = feld(p, "Edit12");
  // Unlimited in typing, like the labels of the free lines below; the values beside those labels
  // are limited.
  Edit29 = feld(p, "Edit29", false);
  Edit13 = feld(p, "Edit13");
  objekt.zeile(QStringLiteral("Objekt Bezeichnung"), Edit10);
  objekt.zeile(QStringLiteral("Strasse"), Edit11);
  objekt.plz_ort(QStringLiteral("Plz/Ort"), Edit12, Edit29);
  objekt.zeile(QStringLiteral("Anz. Wohnungen"), Edit13);
  Edit48 = feld(p, "Edit48", false);
  Edit14 = feld(p, "Edit14");
  Edit49 = feld(p, "Edit49", false);
  Edit15 = feld(p, "Edit15");
  Edit50 = feld(p, "Edit50", false);
  Edit16 = feld(p, "Edit16");
  Edit51 = feld(p, "Edit51", false);
  Edit17 = feld(p, "Edit17");
  Edit28 = feld(p, "Edit28", false);
  Edit18 = feld(p, "Edit18");
  objekt.frei(1, Edit48, Edit14);
  objekt.frei(2, Edit49, Edit15);
  objekt.frei(3, Edit50, Edit16);
  objekt.frei(4, Edit51, Edit17);
  objekt.frei(5, Edit28, Edit18);
  objekt.ende();
  PageControl1->addTab(TabSheet1, QStringLiteral("Stammdaten Objekt"));

  // --- "Stammdaten Inhaber" and "Stammdaten Verwalter": the same lines ------
  struct Person {
    // References to the dialog's pointer members, so that the lambda below sets the members
    // themselves. With plain pointers it would fill copies and the members would stay unset.
    QLineEdit*& name;
    QLineEdit*& vorname;
    QLineEdit*& strasse;
    QLineEdit*& plz;
    QLineEdit*& ort;
    QLineEdit*& telefon;
    QLineEdit*& fax;
    QLineEdit*& mobil;
    QLineEdit*& bezeichnung1;
    QLineEdit*& wert1;
    QLineEdit*& bezeichnung2;
    QLineEdit*& wert2;
  };
  // The object names for the same fields. Both structures are filled by position, so a field added
  // to one needs its partner at the same place in the other.
  struct Personennamen {
    const char* name;
    const char* vorname;
    const char* strasse;
    const char* plz;
    const char* ort;
    const char* telefon;
    const char* fax;
    const char* mobil;
    const char* bezeichnung1;
    const char* wert1;
    const char* bezeichnung2;
    const char* wert2;
  };
  // The structure is passed as const, yet the assignments work: const protects the references, not
  // the pointers they refer to.
  const auto person = [namenbreite](QWidget* blatt, QFrame* panel, const Person& f, const Personennamen& n) {
    Seite s(blatt, panel, namenbreite);
    f.name = feld(panel, n.name);
    f.vorname = feld(panel, n.vorname);
    f.strasse = feld(panel, n.strasse);
    f.plz = feld(panel, n.plz);
    f.ort = feld(panel, n.ort, false);
    f.telefon = feld(panel, n.telefon);
    f.fax = feld(panel, n.fax);
    f.mobil = feld(panel, n.mobil);
    f.bezeichnung1 = feld(panel, n.bezeichnung1, false);
    f.wert1 = feld(panel, n.wert1);
    f.bezeichnung2 = feld(panel, n.bezeichnung2, false);
    f.wert2 = feld(panel, n.wert2);
    s.zeile(QStringLiteral(" Name"), f.name);
    s.zeile(QStringLiteral(" Vorname"), f.vorname);
    s.zeile(QStringLiteral(" Strasse"), f.strasse);
    s.plz_ort(QStringLiteral(" PLZ/Ort"), f.plz, f.ort);
    s.zeile(QStringLiteral(" Telefon"), f.telefon);
    s.zeile(QStringLiteral(" Fax"), f.fax);
    s.zeile(QStringLiteral("Mobiltelefon"), f.mobil);
    s.frei(1, f.bezeichnung1, f.wert1);
    s.frei(2, f.bezeichnung2, f.wert2);
    s.ende();
  };

  TabSheet2 = Benannt(new QWidget, QStringLiteral("TabSheet2"));
  Panel10 = Farbpanel(TabSheet2, QStringLiteral("Panel10"));
  // The order is that of Person and not of the numbers: Edit30 is the town, Edit46 and Edit47 are
  // the labels of the free lines.
  person(
      TabSheet2, Panel10, {Edit1, Edit2, Edit3, Edit4, Edit30, Edit5, Edit6, Edit7, Edit46, Edit8, Edit47, Edit9},
      {"Edit1", "Edit2", "Edit3", "Edit4", "Edit30", "Edit5", "Edit6", "Edit7", "Edit46", "Edit8", "Edit47", "Edit9"});
  PageControl1->addTab(TabSheet2, QStringLiteral("Stammdaten Inhaber"));

  TabSheet4 = Benannt(new QWidget, QStringLiteral("TabSheet4"));
  Panel16 = Farbpanel(TabSheet4, QStringLiteral("Panel16"));
  // The same arrangement for the manager: Edit31 is the town, Edit52 and Edit53 are the free
  // labels.
  person(TabSheet4, Panel16,
         {Edit19, Edit20, Edit21, Edit22, Edit31, Edit23, Edit24, Edit25, Edit52, Edit26, Edit53, Edit27},
         {"Edit19", "Edit20", "Edit21", "Edit22", "Edit31", "Edit23", "Edit24", "Edit25", "Edit52", "Edit26", "Edit53",
          "Edit27"});
  PageControl1->addTab(TabSheet4, QStringLiteral("Stammdaten Verwalter"));

  // --- button bar -----------------------------------------------------------
  Panel2 = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel2, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel2, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel2, QStringLiteral("Button3"));

  // The slot of each field, in the order they are stored.
  felder_ = {
      {0, Edit1},   {1, Edit2},   {2, Edit3},   {3, Edit4},   {4, Edit30},  {5, Edit5},   {6, Edit6},   {7, Edit7},
      {8, Edit8},   {9, Edit9},   {10, Edit46}, {11, Edit47}, {24, Edit10}, {26, Edit11}, {27, Edit12}, {28, Edit29},
      {29, Edit13}, {30, Edit14}, {31, Edit15}, {32, Edit16}, {33, Edit17}, {34, Edit18}, {35, Edit48}, {36, Edit49},
      {37, Edit50}, {38, Edit51}, {39, Edit28}, {12, Edit19}, {13, Edit20}, {14, Edit21}, {15, Edit22}, {16, Edit31},
      {17, Edit23}, {18, Edit24}, {19, Edit25}, {20, Edit26}, {21, Edit27}, {22, Edit52}, {23, Edit53},
  };

  // The arrow keys step through the fields line by line.
  Tabfolge_setzen({Edit10, Edit11, Edit12, Edit29, Edit13, Edit48, Edit14, Edit49, Edit15, Edit50, Edit16, Edit51,
                   Edit17, Edit28, Edit18});
  // Each page has a chain of its own, in the order seen on the screen. This differs from the
  // slots: Edit46 (slot 10) comes before Edit8 (slot 8), because a free label stands to the left
  // of its value.
  Tabfolge_setzen({Edit1, Edit2, Edit3, Edit4, Edit30, Edit5, Edit6, Edit7, Edit46, Edit8, Edit47, Edit9});
  Tabfolge_setzen({Edit19, Edit20, Edit21, Edit22, Edit31, Edit23, Edit24, Edit25, Edit52, Edit26, Edit53, Edit27});
  // With the filter on each field, the arrow keys arrive in eventFilter before the field can use
  // them.
  for (const auto& [slot, e] : felder_) e->installEventFilter(this);
  // The pages are watched for their Show event, which sets the focus on a fixed field.
  TabSheet1->installEventFilter(this);
  TabSheet2->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &Tstammd::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tstammd::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tstammd::Button3Click);

  stammd = this;
  FormCreate();
}

Tstammd::~Tstammd() {
  // Another instance that has entered itself since then is left in place.
  if (stammd == this) stammd = nullptr;
}

void Tstammd::FormCreate() {
  ensurePolished();
  // At least 480 x 360, more if the largest page needs it. The size is fixed before the dialog is
  // centred and the buttons are laid out, since both depend on it.
  setFixedSize(sizeHint().expandedTo(QSize(480, 360)));
  Fenster_mittig_platzieren(this);
  Knoepfe_legen();
}

void Tstammd::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void Tstammd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- what the opener calls ---------------------------------------------------------------

void Tstammd::Oeffnen() {
  // Reads the record first, because the check below and the fields rely on what is then in memory.
  stamminh_lesen();
  // Only the active house's own record is shown, and only it can be saved.
  if (Stammdateiname().isEmpty() || Objektstamm_Objekt != AktivesObjekt) {
    // The dialog is not shown in this case, so the data screen has to be brought back here;
    // otherwise a button or the close box does it.
    Datenbild_wieder_zeigen();
    return;
  }
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  for (QFrame* panel : {Panel1, Panel16, Panel10, Panel3})
    Hintergrund_setzen(panel, Rollenfarbe(Farbsatz::Innenflaechen));
  // Slots 0 to 11 belong to the owner, 12 to 23 to the manager, and 24 and 26 to 39 to the house.
  // Text typed earlier but not saved is overwritten here.
  for (const auto& [slot, e] : felder_) e->setText(Objektstamm.text(ObjektStammSatz::Slot(slot)));
  // The dialog is kept between openings, so without this it would start on the page left open last
  // time.
  PageControl1->setCurrentWidget(TabSheet1);
  Dialog_zeigen(this, false);
}

// --- buttons -------------------------------------------------------------------------------

void Tstammd::Button1Click() {
  // Checked again before writing, since Objektstamm is shared: a record of another house must not
  // be saved as that of the active one.
  if (Stammdateiname().isEmpty() || Objektstamm_Objekt != AktivesObjekt) {
    // No house whose file could take the record: nothing is written.
    Button2Click();
    return;
  }
  // Slot 25 and the settings behind the slots keep what the record holds.
  const ObjektStammSatz vorher = Objektstamm;
  for (const auto& [slot, e] : felder_) Objektstamm.setText(ObjektStammSatz::Slot(slot), e->text());
  // The record has already been overwritten at this point, which is why the copy was taken before
  // the loop.
  if (!stamminh_speichern()) {
    // The user has been told; the record stays as the file has it, the
    // fields keep what was typed for another try.
    Objektstamm = vorher;
    return;
  }
  accept();
  Datenbild_wieder_zeigen();
  // Read back after saving, so that the shared record again matches the file.
  stamminh_lesen();
}

// Typed text is dropped simply by not being copied, as Objektstamm changes only in Button1Click.
// That method also comes here when there is no house to save for.
void Tstammd::Button2Click() {
  Datenbild_wieder_zeigen();
  reject();
}

void Tstammd::Button3Click() { Hilfe_aufrufen(kHilfekontext); }

// Replaces QDialog's own handling, which would go through reject. Accepting the event hides the
// window, and that ends the modal run.
void Tstammd::closeEvent(QCloseEvent* event) {
  Datenbild_wieder_zeigen();
  event->accept();
}

// --- pages and keys ------------------------------------------------------------------------

void Tstammd::TabSheet1Show() {
  // The focus is moved only if the page shown is really the current one.
  if (PageControl1->currentWidget() == TabSheet1) Edit10->setFocus();
}

void Tstammd::TabSheet2Show() {
  if (PageControl1->currentWidget() == TabSheet2) Edit3->setFocus();
}

// Up and down act like Shift+Tab and Tab along the chains set in the constructor. False means that
// the key was not used and goes on to the field.
bool Tstammd::FormKeyDown(int taste) {
  if (taste == Qt::Key_Up) return focusNextPrevChild(false);
  if (taste == Qt::Key_Down) return focusNextPrevChild(true);
  return false;
}

bool Tstammd::eventFilter(QObject* objekt, QEvent* event) {
  // A Show event is acted on but still passed on, as the page needs it itself.
  if (event->type() == QEvent::Show) {
    if (objekt == TabSheet1) TabSheet1Show();
    if (objekt == TabSheet2) TabSheet2Show();
  } else if (event->type() == QEvent::KeyPress) {
    const auto* taste = static_cast<QKeyEvent*>(event);
    // Arrows on the number pad carry the keypad modifier and count as well. With Shift, Ctrl or
    // Alt the key is left to the field.
    if (taste->modifiers() == Qt::NoModifier || taste->modifiers() == Qt::KeypadModifier)
      if (FormKeyDown(taste->key())) return true;
  }
  return QDialog::eventFilter(objekt, event);
}
