/*
 * Builds the appointment dialog and moves records between its inputs and the appointment file. One
 * tab enters a new appointment, the other steps through the stored ones; eingaben_bauen lays out
 * both. Datensatz_zeigen reads the record at Satznummer into the second tab and keeps its number
 * and content in nummer_ and gezeigt_. Saving first packs the current tab into Terminpuffer
 * through Eingaben_uebernehmen, then changes the record shown or adds a new one. Changing and
 * deleting pass nummer_ and gezeigt_ along, so that a record that has changed meanwhile can be
 * reported and shown afresh.
 */
#include "shell/widgets/termin_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "shell/widgets/stil.h"

// Set by the constructor and cleared by the destructor; callers test it for null before they open
// the dialog.
TTermi* Termi = nullptr;

namespace {

// The page numbers follow the order of the two addTab calls in the constructor and must change
// with it.
constexpr int kSeiteErfassen = 0;
constexpr int kSeiteBearbeiten = 1;

const QString kLoeschfrage = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");
const QString kDatumFehlt = QStringLiteral("Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ).");
const QString kVeraltet = QStringLiteral(
    "Dieser Termin wurde inzwischen geändert oder gelöscht.\n"
    "Es wurde nichts gespeichert; angezeigt wird jetzt der aktuelle Stand der Termindatei.");

// A QSpinBox left alone stops at 99, so a stored lead of 120 days would appear, and be saved
// again, as 99.
QSpinBox* tagefeld(QWidget* eltern, const QString& name) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  // The file takes any 32-bit number of days.
  s->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  s->setValue(0);
  s->setFixedWidth(90);
  return s;
}

// The list must be editable: places are free text, and the constructor uses lineEdit(), which is
// null for a list that is not editable.
QComboBox* ortsliste(QWidget* eltern, const QString& name) {
  auto* c = Benannt(new QComboBox(eltern), name);
  c->setEditable(true);
  // A typed place joins the list only when the file is read again.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// References to the dialog's own pointers, so eingaben_bauen fills the members directly. The
// constructor lists them by position: two labels in the wrong order would still compile and end up
// in each other's row.
struct Eingabezeilen {
  QLabel*& name;
  QLineEdit*& nameFeld;
  QLabel*& ort;
  QComboBox*& ortFeld;
  QLabel*& bezeichnung;
  QLineEdit*& bezeichnungFeld;
  QLabel*& datum;
  TDateEdit*& datumFeld;
  QToolButton*& datumLeer;
  QLabel*& zeit;
  TTimeEdit*& zeitFeld;
  QToolButton*& zeitLeer;
  QLabel*& vorlauf;
  QSpinBox*& vorlaufFeld;
  QLabel*& tage;
};

// The object names for the same fields in the same order as Eingabezeilen; a shift in one list
// alone gives widgets the names of their neighbours.
struct Namen {
  const char* name;
  const char* nameFeld;
  const char* ort;
  const char* ortFeld;
  const char* bezeichnung;
  const char* bezeichnungFeld;
  const char* datum;
  const char* datumFeld;
  const char* datumLeer;
  const char* zeit;
  const char* zeitFeld;
  const char* zeitLeer;
  const char* vorlauf;
  const char* vorlaufFeld;
  const char* tage;
};

// The six inputs of one tab, label beside input, in the order of the record's use.
QGridLayout* eingaben_bauen(QWidget* p, const Eingabezeilen& z, const Namen& n) {
  const auto q = [](const char* s) { return QString::fromLatin1(s); };
  // Each input is made before its label because Beschriftung takes the input, and each clear
  // button after the label because Leerknopf takes that.
  z.nameFeld = Benannt(new QLineEdit(p), q(n.nameFeld));
  z.name = Beschriftung(QStringLiteral("Text 1"), p, q(n.name), z.nameFeld);
  z.ortFeld = ortsliste(p, q(n.ortFeld));
  z.ort = Beschriftung(QStringLiteral("Text 2"), p, q(n.ort), z.ortFeld);
  z.bezeichnungFeld = Benannt(new QLineEdit(p), q(n.bezeichnungFeld));
  z.bezeichnung = Beschriftung(QStringLiteral("Text 3"), p, q(n.bezeichnung), z.bezeichnungFeld);
  z.datumFeld = Benannt(new TDateEdit(p), q(n.datumFeld));
  z.datum = Beschriftung(QStringLiteral("Datum"), p, q(n.datum), z.datumFeld);
  z.datumLeer = Leerknopf(p, q(n.datumLeer), z.datum);
  z.zeitFeld = Benannt(new TTimeEdit(p), q(n.zeitFeld));
  z.zeit = Beschriftung(QStringLiteral("Uhrzeit"), p, q(n.zeit), z.zeitFeld);
  z.zeitLeer = Leerknopf(p, q(n.zeitLeer), z.zeit);
  z.vorlaufFeld = tagefeld(p, q(n.vorlaufFeld));
  z.vorlauf = Beschriftung(QStringLiteral("Terminvorlauf"), p, q(n.vorlauf), z.vorlaufFeld);
  z.tage = Beschriftung(QStringLiteral("Tage"), p, q(n.tage));

  const QFontMetrics m(z.datumFeld->font());
  // The sample text is one digit longer than a date such as 01.01.2000, and 16 pixels are added
  // for the frame and margins, so the width follows the font.
  z.datumFeld->setFixedWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  z.zeitFeld->setFixedWidth(m.horizontalAdvance(QStringLiteral("00:000")) + 16);

  auto* g = new QGridLayout(p);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(6);
  // Puts one label and input into row r. With a second widget both share a row of their own, and
  // the stretch at its end keeps them together on the left instead of spreading them over the
  // column.
  const auto zeile = [g](int r, QLabel* l, QWidget* feld, QWidget* danach) {
    g->addWidget(l, r, 0);
    if (!danach) {
      g->addWidget(feld, r, 1);
      return;
    }
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    h->addWidget(feld);
    h->addWidget(danach);
    h->addStretch();
    g->addLayout(h, r, 1);
  };
  zeile(0, z.name, z.nameFeld, nullptr);
  zeile(1, z.ort, z.ortFeld, nullptr);
  zeile(2, z.bezeichnung, z.bezeichnungFeld, nullptr);
  zeile(3, z.datum, z.datumFeld, z.datumLeer);
  zeile(4, z.zeit, z.zeitFeld, z.zeitLeer);
  zeile(5, z.vorlauf, z.vorlaufFeld, z.tage);
  g->setColumnStretch(1, 1);
  // Rows 0 to 5 are taken; the caller uses row 6 for what belongs below the inputs.
  return g;
}

}  // namespace

// Builds both tabs, then the button bar, the key order, the filters and the connections.
// FormCreate comes last because it measures the finished contents and places the bar's buttons.
TTermi::TTermi(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TTermi"));
  setWindowTitle(QStringLiteral("Termin erfassen"));
  setAutoFillBackground(true);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  PageControl1 = Seitenreiter(Panel1, QStringLiteral("PageControl1"));

  // Made without a parent; addTab hands the page to the tab widget, which then owns it.
  TabSheet1 = Benannt(new QWidget, QStringLiteral("TabSheet1"));
  Panel3 = Seitenpanel(TabSheet1, QStringLiteral("Panel3"));
  QGridLayout* g1 =
      eingaben_bauen(Panel3,
                     {Label1, Edit1, Label2, ComboBox1, Label3, Edit3, Label4, DateEdit1, SpeedButton1, Label5,
                      MaskEdit2, SpeedButton2, Label6, RxSpinEdit1, Label7},
                     {"Label1", "Edit1", "Label2", "ComboBox1", "Label3", "Edit3", "Label4", "DateEdit1",
                      "SpeedButton1", "Label5", "MaskEdit2", "SpeedButton2", "Label6", "RxSpinEdit1", "Label7"});
  // The empty row below the inputs takes the spare height, so the inputs stay together at the top.
  g1->setRowStretch(6, 1);
  Edit1->setMaxLength(25);
  ComboBox1->lineEdit()->setMaxLength(30);
  Edit3->setMaxLength(30);
  PageControl1->addTab(TabSheet1, QStringLiteral("Termin erfassen"));

  TabSheet2 = Benannt(new QWidget, QStringLiteral("TabSheet2"));
  Panel4 = Seitenpanel(TabSheet2, QStringLiteral("Panel4"));
  QGridLayout* g2 =
      eingaben_bauen(Panel4,
                     {Label12, Edit4, Label13, ComboBox2, Label14, Edit6, Label8, DateEdit2, SpeedButton4, Label10,
                      MaskEdit4, SpeedButton5, Label11, RxSpinEdit2, Label9},
                     {"Label12", "Edit4", "Label13", "ComboBox2", "Label14", "Edit6", "Label8", "DateEdit2",
                      "SpeedButton4", "Label10", "MaskEdit4", "SpeedButton5", "Label11", "RxSpinEdit2", "Label9"});
  Button4 = Knopf(QStringLiteral("Datensatz löschen"), Panel4, QStringLiteral("Button4"));
  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Datensatz wählen"), Panel4), QStringLiteral("GroupBox1"));
  Label18 = Beschriftung(QStringLiteral("Datensatz"), GroupBox1, QStringLiteral("Label18"));
  Label15 = Beschriftung(QStringLiteral("0"), GroupBox1, QStringLiteral("Label15"));
  Label16 = Beschriftung(QStringLiteral("von"), GroupBox1, QStringLiteral("Label16"));
  Label17 = Beschriftung(QStringLiteral("0"), GroupBox1, QStringLiteral("Label17"));
  Button7 = Knopf(QStringLiteral("<<"), GroupBox1, QStringLiteral("Button7"));
  Button8 = Knopf(QStringLiteral("<"), GroupBox1, QStringLiteral("Button8"));
  Button9 = Knopf(QStringLiteral(">"), GroupBox1, QStringLiteral("Button9"));
  Button10 = Knopf(QStringLiteral(">>"), GroupBox1, QStringLiteral("Button10"));
  auto* gruppe = new QHBoxLayout(GroupBox1);
  gruppe->setSpacing(4);
  for (QWidget* w : {static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label16),
                     static_cast<QWidget*>(Label17)})
    gruppe->addWidget(w);
  gruppe->addSpacing(8);
  for (QPushButton* b : {Button7, Button8, Button9, Button10}) {
    b->setFixedWidth(32);
    gruppe->addWidget(b);
  }
  auto* unten = new QHBoxLayout;
  unten->addWidget(Button4, 0, Qt::AlignBottom);
  unten->addStretch();
  unten->addWidget(GroupBox1);
  // Row 6 spans both columns and holds the delete button on the left and the record selection on
  // the right.
  g2->addLayout(unten, 6, 0, 1, 2);
  PageControl1->addTab(TabSheet2, QStringLiteral("Termin bearbeiten/löschen"));

  Panel2 = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel2, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel2, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel2, QStringLiteral("Button3"));

  // The arrow keys step through the inputs in this order.
  Tabfolge_setzen({Edit1, ComboBox1, Edit3, DateEdit1, MaskEdit2, RxSpinEdit1});
  Tabfolge_setzen({Edit4, ComboBox2, Edit6, DateEdit2, MaskEdit4, RxSpinEdit2});
  // Up and Down in these inputs go through eventFilter. The two combo boxes and RxSpinEdit2 are
  // not in the list and handle the arrow keys themselves.
  for (QWidget* w :
       {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit3),
        static_cast<QWidget*>(Edit6), static_cast<QWidget*>(MaskEdit2), static_cast<QWidget*>(MaskEdit4),
        static_cast<QWidget*>(RxSpinEdit1), static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2)})
    w->installEventFilter(this);
  // The tab bar covers only the tabs; a press on the strip beside them reaches PageControl1, so
  // both are watched.
  PageControl1->tabBar()->installEventFilter(this);
  PageControl1->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &TTermi::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TTermi::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TTermi::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TTermi::Button4Click);
  connect(Button7, &QPushButton::clicked, this, &TTermi::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TTermi::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &TTermi::Button9Click);
  connect(Button10, &QPushButton::clicked, this, &TTermi::Button10Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TTermi::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TTermi::SpeedButton2Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TTermi::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TTermi::SpeedButton5Click);

  Termi = this;
  FormCreate();
}

// Clears the pointer only if it still means this dialog; a dialog created later has put itself
// there and must stay reachable.
TTermi::~TTermi() {
  if (Termi == this) Termi = nullptr;
}

// Polishing first gives the widgets their final fonts and style, without which sizeHint would
// measure too early. The size is fixed from then on.
void TTermi::FormCreate() {
  ensurePolished();
  // 425 x 300 is the least; larger fonts get the room they need.
  setFixedSize(sizeHint().expandedTo(QSize(425, 300)));
  Mitte_platzieren();
  Knoepfe_legen();
}

void TTermi::Mitte_platzieren() { Fenster_mittig_platzieren(this, 50); }

void TTermi::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

// The bar's buttons are placed around half the dialog's width, so each new width needs them placed
// again.
void TTermi::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- what the openers call -----------------------------------------------------------

void TTermi::Terminorte_lesen() {
  ::Terminorte_lesen(orte_);
  for (QComboBox* liste : {ComboBox1, ComboBox2}) {
    // Adding to an empty list would put its first place into the input.
    const QString eingabe = liste->currentText();
    // Only places beyond those already listed are added: with 3 in the list and 5 in orte_, the
    // entries at 3 and 4. This relies on orte_ growing at its end; a change further up would not
    // reach the list.
    for (int i = liste->count(); i < orte_.size(); ++i) liste->addItem(orte_.at(i));
    liste->setEditText(eingabe);
  }
}

// Both tabs show the same three column names, which replace the "Text 1" to "Text 3" set when the
// inputs were built.
void TTermi::Spalten_beschriften() {
  const QString t1 = Terminspalte(1);
  const QString t2 = Terminspalte(2);
  const QString t3 = Terminspalte(3);
  Label1->setText(t1);
  Label12->setText(t1);
  Label2->setText(t2);
  Label13->setText(t2);
  Label3->setText(t3);
  Label14->setText(t3);
}

// Of the inputs only Edit1 is emptied here. The others are emptied after a successful save, so
// what was typed before leaving with "Beenden" is there again at the next opening.
void TTermi::Erfassen_oeffnen() {
  Terminorte_lesen();
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  Mitte_platzieren();
  stamminh_lesen();
  Spalten_beschriften();
  Hintergrund_setzen(Panel3, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(Panel4, Rollenfarbe(Farbsatz::Innenflaechen));
  Edit1->clear();
  PageControl1->setCurrentIndex(kSeiteErfassen);
  Dialog_zeigen(this, false);
}

// Opens the edit tab at record `nummer`. The number needs no check by the caller, since
// Datensatz_zeigen brings it into the range of the file.
void TTermi::Bearbeiten_oeffnen(qint32 nummer) {
  Satznummer = nummer;
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  PageControl1->setTabVisible(kSeiteBearbeiten, true);
  Spalten_beschriften();
  Hintergrund_setzen(Panel3, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(Panel4, Rollenfarbe(Farbsatz::Innenflaechen));
  ausgeben();
}

void TTermi::ausgeben() {
  Befehl_vorbereiten();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  // Changing the tab from code does not run PageControl1MouseDown, so the wanted number is kept
  // and not set back to 1.
  PageControl1->setCurrentIndex(kSeiteBearbeiten);
  Datensatz_zeigen();
  // An open dialog has its contents refreshed by now and must not be shown a second time.
  if (isVisible()) return;
  Dialog_zeigen(this, false);
}

// Shows the record at Satznummer and is the one place that sets nummer_, gezeigt_ and
// satz_gezeigt_. The count is read from the file each time. If the record cannot be read, the
// inputs keep their old contents and satz_gezeigt_ is false, which the save and delete buttons
// check.
void TTermi::Datensatz_zeigen() {
  const RecordFile datei(Termindateiname(), TerminSatz::Size);
  Satzanzahl = datei.exists() ? qint32(datei.count()) : 0;
  // The number stays within the file, which may have shrunk meanwhile.
  if (Satznummer > Satzanzahl) Satznummer = Satzanzahl;
  // This has to follow the upper limit: number 8 in a file of 5 becomes 5, while in an empty file
  // it becomes 0 first and 1 only here.
  if (Satznummer < 1) Satznummer = 1;
  nummer_ = Satznummer;
  satz_gezeigt_ = Termin_lesen(Satznummer);
  if (satz_gezeigt_) {
    // A copy, because the next Termin_lesen may fill the shared read buffer with another record,
    // while saving and deleting need the one on screen.
    gezeigt_ = Terminlesepuffer;
    Edit4->setText(gezeigt_.text(TerminSatz::Name));
    ComboBox2->setEditText(gezeigt_.text(TerminSatz::Ort));
    Edit6->setText(gezeigt_.text(TerminSatz::Terminbezeichnung));
    DateEdit2->Setzen(gezeigt_.text(TerminSatz::Datum));
    MaskEdit4->Setzen(gezeigt_.text(TerminSatz::Uhrzeit));
    RxSpinEdit2->setValue(gezeigt_.int32(TerminSatz::Vorlauf));
  }
  Label15->setText(QString::number(Satznummer));
  Label17->setText(QString::number(Satzanzahl));
  Knopfregel();
}

// The two back buttons switch together, and so do the two forward buttons: at 1 of 5 only forward
// is on, at 3 of 5 both pairs, at 5 of 5 only back.
void TTermi::Knopfregel() {
  const auto setzen = [this](bool zurueck, bool vor) {
    Button7->setEnabled(zurueck);
    Button8->setEnabled(zurueck);
    Button9->setEnabled(vor);
    Button10->setEnabled(vor);
  };
  if (Satznummer == 1) setzen(false, true);
  if (Satznummer > 1 && Satznummer < Satzanzahl) setzen(true, true);
  if (Satznummer == Satzanzahl) setzen(true, false);
}

// Needed when no record is left, because Datensatz_zeigen does not touch the inputs after a failed
// read.
void TTermi::Bearbeiten_leeren() {
  Edit4->clear();
  ComboBox2->setEditText(QString());
  Edit6->clear();
  DateEdit2->Leeren();
  MaskEdit4->Leeren();
  RxSpinEdit2->setValue(0);
}

// --- saving and deleting ----------------------------------------------------------------

bool TTermi::Eingaben_uebernehmen() {
  // The open tab alone decides which set of inputs is read; the other tab's contents are ignored.
  const bool neu = PageControl1->currentIndex() == kSeiteErfassen;
  QLineEdit* name = neu ? Edit1 : Edit4;
  QComboBox* ort = neu ? ComboBox1 : ComboBox2;
  QLineEdit* bezeichnung = neu ? Edit3 : Edit6;
  TDateEdit* datum = neu ? DateEdit1 : DateEdit2;
  TTimeEdit* zeit = neu ? MaskEdit2 : MaskEdit4;
  QSpinBox* vorlauf = neu ? RxSpinEdit1 : RxSpinEdit2;

  // A half-typed entry such as a lone minus sign is not a number yet; it is refused here, and the
  // focus returns to the field.
  if (!vorlauf->hasAcceptableInput()) {
    messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(vorlauf->cleanText()));
    vorlauf->setFocus();
    return false;
  }
  // Without a date an appointment has no place in the date order of the file.
  if (!dates::parse(datum->Text())) {
    messages::hint(kDatumFehlt);
    datum->setFocus();
    return false;
  }
  // The buffer is touched only after both checks, so refused input leaves it as it was. Clearing
  // it first keeps nothing of an earlier record. The time is not checked and may be empty.
  Terminpuffer.clear();
  Terminpuffer.setText(TerminSatz::Name, name->text());
  Terminpuffer.setText(TerminSatz::Ort, ort->currentText());
  Terminpuffer.setText(TerminSatz::Terminbezeichnung, bezeichnung->text());
  Terminpuffer.setText(TerminSatz::Datum, datum->Text());
  Terminpuffer.setText(TerminSatz::Uhrzeit, zeit->Text());
  Terminpuffer.setInt32(TerminSatz::Vorlauf, vorlauf->value());
  return true;
}

void TTermi::Eingaben_leeren() {
  Edit1->clear();
  Edit3->clear();
  ComboBox1->setEditText(QString());
  ComboBox2->setEditText(QString());
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  MaskEdit2->Leeren();
  MaskEdit4->Leeren();
  RxSpinEdit1->setValue(0);
  RxSpinEdit2->setValue(0);
}

// Shows the record now at the old number before the message appears, because the text says that
// the current state is already on screen.
void TTermi::Veraltet_melden() {
  Satznummer = nummer_;
  Datensatz_zeigen();
  messages::information(kVeraltet);
}

// Saves the open tab. Terminpuffer must be filled before either file call, as neither gets the
// inputs as arguments. On the edit tab with no record shown, the input is added as a new
// appointment. Every failure returns before the inputs are emptied and the dialog closes, so the
// user can correct and try again.
void TTermi::Button1Click() {
  if (!Eingaben_uebernehmen()) return;
  if (PageControl1->currentIndex() == kSeiteBearbeiten && satz_gezeigt_) {
    // One rewrite: the old record goes and the changed one goes in at the
    // place its date gives it, or nothing is written at all.
    switch (Termin_aendern(nummer_, gezeigt_)) {
      case Terminstatus::Erledigt: break;
      case Terminstatus::Nummer_fehlt:
      case Terminstatus::Satz_geaendert: Veraltet_melden(); return;
      case Terminstatus::Dateifehler:
        // The user has been told; the inputs stay for another try.
        return;
    }
  } else if (!Termin_speichern()) {
    return;
  }
  Eingaben_leeren();
  accept();
  Datenbild_wieder_zeigen();
  // Only a record read for the active house goes back into its file.
  if (!AktivesObjekt.isEmpty() && Objektstamm_Objekt == AktivesObjekt) stamminh_speichern();
  Datenbild_Ueberschrift_setzen(QStringLiteral("Übersicht aktuelle Termine."));
}

void TTermi::Button4Click() {
  // Nothing of the file is shown, so there is nothing to delete.
  if (!satz_gezeigt_) return;
  if (!messages::warningYesNo(kLoeschfrage)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Terminstatus status = Termin_loeschen(nummer_, gezeigt_);
  // Restored before the result is looked at, so that no message appears under the wait cursor. Qt
  // stacks these cursors, and each one set needs one restore.
  QApplication::restoreOverrideCursor();
  switch (status) {
    case Terminstatus::Erledigt:
      // The record now at this number (or the new last one) is shown, so
      // that a following save changes what the user sees.
      Satznummer = nummer_;
      // After deleting 3 of 5, the former number 4 is shown as 3; after deleting 5 of 5, the limit
      // in Datensatz_zeigen leads to 4. If the file is then empty, no record is read and the
      // inputs are cleared.
      Datensatz_zeigen();
      if (!satz_gezeigt_) Bearbeiten_leeren();
      break;
    case Terminstatus::Nummer_fehlt:
    case Terminstatus::Satz_geaendert: Veraltet_melden(); break;
    case Terminstatus::Dateifehler: break;
  }
}

// --- other buttons -----------------------------------------------------------------------

void TTermi::Button2Click() {
  Datenbild_wieder_zeigen();
  reject();
  Titel_setzen();
}

void TTermi::Button3Click() { Hilfe_aufrufen(250); }

void TTermi::Button7Click() {
  Satznummer = 1;
  Datensatz_zeigen();
}

void TTermi::Button8Click() {
  // Steps start from nummer_, the record on screen, and stop at the first one whatever state the
  // button has.
  if (nummer_ <= 1) return;
  Satznummer = nummer_ - 1;
  Datensatz_zeigen();
}

void TTermi::Button9Click() {
  if (nummer_ >= Satzanzahl) return;
  Satznummer = nummer_ + 1;
  Datensatz_zeigen();
}

void TTermi::Button10Click() {
  // In an empty file this is 0, which Datensatz_zeigen raises to 1.
  Satznummer = Satzanzahl;
  Datensatz_zeigen();
}

// Each press on the tab strip that leaves the edit tab open starts again at record 1, even if that
// tab was open before; changes not yet saved there are replaced.
void TTermi::PageControl1MouseDown() {
  if (PageControl1->currentIndex() != kSeiteBearbeiten) return;
  Satznummer = 1;
  Datensatz_zeigen();
}

void TTermi::SpeedButton1Click() { DateEdit1->Leeren(); }
void TTermi::SpeedButton2Click() { MaskEdit2->Leeren(); }
void TTermi::SpeedButton4Click() { DateEdit2->Leeren(); }
void TTermi::SpeedButton5Click() { MaskEdit4->Leeren(); }

// --- mouse and keys ----------------------------------------------------------------------

bool TTermi::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    bool aufReiter = objekt == PageControl1->tabBar();
    if (objekt == PageControl1) {
      // Presses on the pages' inputs and panels reach the page control too;
      // only the strip beside the tabs belongs to it.
      const QWidget* seite = PageControl1->currentWidget();
      // The top edge of the open page marks the end of the strip: if the page begins at y = 28, a
      // press at 10 counts and one at 60 does not. Without a page the whole height counts as
      // strip.
      const int oben = seite ? seite->mapTo(PageControl1, QPoint(0, 0)).y() : PageControl1->height();
      aufReiter = static_cast<QMouseEvent*>(event)->position().y() < oben;
    }
    if (aufReiter) {
      // The press selects its tab first; the handler sees the tab it chose.
      objekt->removeEventFilter(this);
      QCoreApplication::sendEvent(objekt, event);
      objekt->installEventFilter(this);
      PageControl1MouseDown();
      // The press has already been delivered above; passing it on would handle it twice.
      return true;
    }
    return QDialog::eventFilter(objekt, event);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, event);
  const int taste = static_cast<QKeyEvent*>(event)->key();
  if (taste != Qt::Key_Up && taste != Qt::Key_Down) return QDialog::eventFilter(objekt, event);

  // An arrow key that a line edit leaves unused would reach the dialog,
  // which moves the focus; here it does only what the handlers below say.
  if (objekt == DateEdit1 || objekt == DateEdit2) return true;

  bool zurueck = true;
  bool weiter = true;
  if (objekt == Edit1 || objekt == Edit4) zurueck = false;  // Edit1KeyDown
  if (objekt == RxSpinEdit1) weiter = false;                // RxSpinEdit1KeyDown
  // Up in Edit1 has no input before it: zurueck is false, neither branch runs, and the last line
  // swallows the key. Down in RxSpinEdit1 also skips both, but there the last line returns false
  // and the field counts down. Up in RxSpinEdit1 moves the focus back and does not count.
  if (taste == Qt::Key_Up && zurueck) {
    focusNextPrevChild(false);
    return true;
  }
  if (taste == Qt::Key_Down && weiter) {
    focusNextPrevChild(true);
    return true;
  }
  // The spin edit counts down with its own key.
  return objekt != RxSpinEdit1;
}
