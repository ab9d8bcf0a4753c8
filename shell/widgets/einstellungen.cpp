/*
 * Builds the three-page settings dialog and moves its values between the controls and two global
 * records, Optionen for the program and Objektstamm for the active house. Oeffnen fills every
 * field from the records and shows the dialog; Button1Click checks the inputs, copies them into
 * the records, writes both and refreshes the main window. If a write fails, the record copies
 * taken beforehand are put back and the dialog stays open. The toolbar width is the exception to
 * this path: RxSpinEdit4Change applies it and puts it into Optionen while the user is still
 * editing. The constructor has to create all controls before FormCreate, which measures and places
 * them.
 */
#include "shell/widgets/einstellungen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/objektdialoge.h"

// Set at the end of the constructor and cleared by the destructor, so it is null while no dialog
// exists.
TEinst* Einst = nullptr;
// Starts empty; Button8Click tests it before the call, because calling an empty std::function
// throws.
std::function<void(const QString&)> Fusszeileneditor_oeffnen;

namespace {

// Tab indices, given by the order of the addTab calls in the constructor: 0 settings, 1 footer
// texts, 2 appointments. Moving a page means changing these and the literal 1 in Button1Click.
constexpr int kSeiteEinstellungen = 0;
constexpr int kSeiteTermine = 2;

// The toolbar width the main window accepts; anything else gets the standard.
constexpr int kKleinsteKnopfbreite = 41;
// Both limits are themselves allowed: 41 and 119 are kept, while 40 and 120 are replaced by the
// standard of 70 in Knopfbreite_zeigen.
constexpr int kGroessteKnopfbreite = 119;
constexpr int kStandardknopfbreite = 70;

// Ranges that every stored number can be used with: no table row too low to
// read, no negative or absurd tax rate, no toolbar button too narrow.
struct Bereich {
  // Both ends belong to the range, as QSpinBox::setRange takes them.
  int von;
  int bis;
};
constexpr Bereich kZeilenhoehe{10, 100};
constexpr Bereich kMehrwertsteuer{0, 100};
constexpr Bereich kKnopfbreite{kKleinsteKnopfbreite, kGroessteKnopfbreite};
// A negative number of days is stored as none.
constexpr Bereich kNachlauftage{-3650, 3650};

// The range set here does two jobs: setValue pulls a stored number into it, and Zahlen_pruefen
// quotes it in its message.
QSpinBox* zahlfeld(QWidget* eltern, const QString& name, Bereich b) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  s->setRange(b.von, b.bis);
  s->setFixedWidth(80);
  return s;
}

// The middle of this text comes from the caption record, so Oeffnen builds it anew each time; the
// text given to CheckBox3 in the constructor only serves until then.
QString Minusfarbe_Objekttext() {
  return QStringLiteral("Minuswerte in Tabellen von Objekt und ") + Beschriftungen.slot(1) +
         QStringLiteral(" mit Farbe markieren");
}

// The style file and the custom colours lie beside the footer texts.
bool ist_programmdatei(const QString& name) {
  // Compared without regard to case, because the same file may be spelled differently on a Windows
  // disk, for instance "FARB.TXT".
  return name.compare(QLatin1String("farb.txt"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("Styledat.txt"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TEinst::TEinst(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TEinst"));
  setWindowTitle(QStringLiteral("Einstellungen"));
  setAutoFillBackground(true);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  PageControl1 = Seitenreiter(Panel1, QStringLiteral("PageControl1"));

  // --- "Einstellungen" ---
  TabSheet1 = Benannt(new QWidget, QStringLiteral("TabSheet1"));
  Panel3 = Seitenpanel(TabSheet1, QStringLiteral("Panel3"));
  Edit3 = Benannt(new QLineEdit(Panel3), QStringLiteral("Edit3"));
  // Four characters are the limit for typing; the text that Button4Click puts in has three and
  // fits.
  Edit3->setMaxLength(4);
  Edit3->setFixedWidth(60);
  Label1 = Beschriftung(QStringLiteral("Währungsbezeichnung"), Panel3, QStringLiteral("Label1"), Edit3);
  Button4 = Knopf(QStringLiteral("€"), Panel3, QStringLiteral("Button4"));
  Knopfhinweis(Button4, QStringLiteral("Euro als Währung."));
  Button4->setFixedWidth(32);
  RxSpinEdit1 = zahlfeld(Panel3, QStringLiteral("RxSpinEdit1"), kZeilenhoehe);
  Label2 = Beschriftung(QStringLiteral("Spaltenhöhe in Tabellen"), Panel3, QStringLiteral("Label2"), RxSpinEdit1);
  RxSpinEdit2 = zahlfeld(Panel3, QStringLiteral("RxSpinEdit2"), kMehrwertsteuer);
  Label3 = Beschriftung(QStringLiteral("Mehrwertsteuer"), Panel3, QStringLiteral("Label3"), RxSpinEdit2);
  Label4 = Beschriftung(QStringLiteral("%"), Panel3, QStringLiteral("Label4"));
  CheckBox2 = Benannt(new QCheckBox(QStringLiteral("Minuswerte im Hauptbildschirm mit Farbe markieren."), Panel3),
                      QStringLiteral("CheckBox2"));
  CheckBox3 = Benannt(new QCheckBox(QStringLiteral("Minuswerte in Energietabellen mit Farbe markieren"), Panel3),
                      QStringLiteral("CheckBox3"));
  CheckBox4 =
      Benannt(new QCheckBox(QStringLiteral("Minuswerte in Tabellen von Energiewerten mit Farbe markieren"), Panel3),
              QStringLiteral("CheckBox4"));
  Panel8 = Farbpanel(Panel3, QStringLiteral("Panel8"));
  RadioButton4 = Benannt(new QRadioButton(QStringLiteral("Weite der Programmbutton anpassen."), Panel8),
                         QStringLiteral("RadioButton4"));
  // One radio button alone: the dialog unticks it at every opening.
  RadioButton4->setAutoExclusive(false);
  RxSpinEdit4 = zahlfeld(Panel8, QStringLiteral("RxSpinEdit4"), kKnopfbreite);
  // The spin edit has no label of its own, so screen readers get the radio button's text as its
  // name.
  RxSpinEdit4->setAccessibleName(RadioButton4->text());
  auto* p8 = new QHBoxLayout(Panel8);
  p8->setContentsMargins(6, 4, 6, 4);
  p8->addWidget(RadioButton4);
  p8->addWidget(RxSpinEdit4);
  p8->addStretch();

  auto* g1 = new QGridLayout(Panel3);
  g1->setHorizontalSpacing(8);
  g1->setVerticalSpacing(6);
  // Puts one or two widgets at the left of a grid cell; the stretch takes up the rest, so that the
  // fixed-width fields are not spread out. A null second widget is left out.
  const auto mit = [](QWidget* a, QWidget* b) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    h->addWidget(a);
    if (b) h->addWidget(b);
    h->addStretch();
    return h;
  };
  g1->addWidget(Label1, 0, 0);
  g1->addLayout(mit(Edit3, Button4), 0, 1);
  g1->addWidget(Label2, 1, 0);
  g1->addLayout(mit(RxSpinEdit1, nullptr), 1, 1);
  g1->addWidget(Label3, 2, 0);
  g1->addLayout(mit(RxSpinEdit2, Label4), 2, 1);
  g1->addWidget(CheckBox2, 3, 0, 1, 2);
  g1->addWidget(CheckBox3, 4, 0, 1, 2);
  g1->addWidget(CheckBox4, 5, 0, 1, 2);
  g1->addWidget(Panel8, 6, 0, 1, 2);
  // The empty row 7 takes all spare height and keeps the rows above it together at the top.
  g1->setRowStretch(7, 1);
  g1->setColumnStretch(1, 1);
  PageControl1->addTab(TabSheet1, QStringLiteral("Einstellungen"));

  // --- "Fußzeilentexte" ---
  TabSheet2 = Benannt(new QWidget, QStringLiteral("TabSheet2"));
  Panel4 = Seitenpanel(TabSheet2, QStringLiteral("Panel4"));
  ListBox1 = Benannt(new QListWidget(Panel4), QStringLiteral("ListBox1"));
  Label5 = Beschriftung(QStringLiteral("Vorhandene Fußzeilentexte."), Panel4, QStringLiteral("Label5"), ListBox1);
  Label6 = Beschriftung(QStringLiteral("BItte wählen Sie einen Fußzeilentext für den Ausdruck aus."), Panel4,
                        QStringLiteral("Label6"));
  ListBox1->setAccessibleName(Label5->text());
  Edit1 = Benannt(new QLineEdit(Panel4), QStringLiteral("Edit1"));
  Edit1->setMaxLength(50);
  Label7 =
      Beschriftung(QStringLiteral("Dieser Text wird als Fusszeile gedruckt."), Panel4, QStringLiteral("Label7"), Edit1);
  SpeedButton1 = Leerknopf(Panel4, QStringLiteral("SpeedButton1"), Label7);
  Button8 = Knopf(QStringLiteral("Fusszeilentexte erstellen/ändern/löschen "), Panel4, QStringLiteral("Button8"));
  auto* g2 = new QVBoxLayout(Panel4);
  g2->setSpacing(4);
  g2->addWidget(Label5);
  g2->addWidget(Label6);
  g2->addWidget(ListBox1, 1);
  g2->addSpacing(6);
  g2->addWidget(Label7);
  auto* e1 = new QHBoxLayout;
  e1->setSpacing(4);
  e1->addWidget(Edit1, 1);
  e1->addWidget(SpeedButton1);
  g2->addLayout(e1);
  g2->addSpacing(6);
  g2->addWidget(Button8, 0, Qt::AlignLeft);
  PageControl1->addTab(TabSheet2, QStringLiteral("Fußzeilentexte"));

  // --- "Terminbezeichnungen" ---
  TabSheet3 = Benannt(new QWidget, QStringLiteral("TabSheet3"));
  Panel5 = Seitenpanel(TabSheet3, QStringLiteral("Panel5"));
  RxSpinEdit3 = zahlfeld(Panel5, QStringLiteral("RxSpinEdit3"), kNachlauftage);
  Label8 = Beschriftung(QStringLiteral("Termine bis "), Panel5, QStringLiteral("Label8"), RxSpinEdit3);
  Label9 = Beschriftung(QStringLiteral("Tage nach dem Termin im Datenbildschirm anzeigen."), Panel5,
                        QStringLiteral("Label9"));
  CheckBox1 = Benannt(new QCheckBox(QStringLiteral("Termine je nach Nähe des Termins mit Farben hinterlegen."), Panel5),
                      QStringLiteral("CheckBox1"));
  Edit2 = Benannt(new QLineEdit(Panel5), QStringLiteral("Edit2"));
  Label10 = Beschriftung(QStringLiteral("1) Für wen ist der Termin ."), Panel5, QStringLiteral("Label10"), Edit2);
  Edit4 = Benannt(new QLineEdit(Panel5), QStringLiteral("Edit4"));
  Label11 = Beschriftung(QStringLiteral("2) Wo findet der Temin statt."), Panel5, QStringLiteral("Label11"), Edit4);
  Edit5 = Benannt(new QLineEdit(Panel5), QStringLiteral("Edit5"));
  Label12 = Beschriftung(QStringLiteral("3) Hier können Sie einen  Begriff zum Termin eingeben. "), Panel5,
                         QStringLiteral("Label12"), Edit5);
  for (QLineEdit* e : {Edit2, Edit4, Edit5}) e->setMaxLength(50);
  auto* g3 = new QVBoxLayout(Panel5);
  g3->setSpacing(4);
  auto* tage = new QHBoxLayout;
  tage->setSpacing(4);
  tage->addWidget(Label8);
  tage->addWidget(RxSpinEdit3);
  tage->addWidget(Label9);
  tage->addStretch();
  g3->addLayout(tage);
  g3->addWidget(CheckBox1);
  g3->addSpacing(10);
  for (auto [l, e] : {std::pair<QLabel*, QLineEdit*>{Label10, Edit2}, {Label11, Edit4}, {Label12, Edit5}}) {
    g3->addWidget(l);
    g3->addWidget(e);
  }
  g3->addStretch();
  PageControl1->addTab(TabSheet3, QStringLiteral("Terminbezeichnungen"));
  // The tooltip is set by index, so this has to follow the addTab of the third page.
  PageControl1->setTabToolTip(kSeiteTermine, QStringLiteral("Hier können drei Menüpunkte in der Terminverwaltung \n"
                                                            "mit Texten Ihrer Wahl belegt werden."));

  Panel2 = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel2, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel2, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel2, QStringLiteral("Button3"));

  Tabfolge_setzen(
      {Edit3, Button4, RxSpinEdit1, RxSpinEdit2, CheckBox2, CheckBox3, CheckBox4, RadioButton4, RxSpinEdit4});
  Tabfolge_setzen({ListBox1, Edit1, SpeedButton1, Button8});
  Tabfolge_setzen({RxSpinEdit3, CheckBox1, Edit2, Edit4, Edit5});
  // These inputs pass their key presses through eventFilter first. ListBox1 is left out on purpose
  // of use: its arrow keys have to keep moving the selection.
  for (QWidget* w : std::initializer_list<QWidget*>{Edit3, Button4, RxSpinEdit1, RxSpinEdit2, CheckBox2, CheckBox3,
                                                    CheckBox4, RadioButton4, RxSpinEdit4, Edit1, Button8, RxSpinEdit3,
                                                    CheckBox1, Edit2, Edit4, Edit5})
    w->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &TEinst::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TEinst::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TEinst::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TEinst::Button4Click);
  connect(Button8, &QPushButton::clicked, this, &TEinst::Button8Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TEinst::ListBox1Click);
  connect(SpeedButton1, &QToolButton::clicked, this, &TEinst::SpeedButton1Click);
  connect(RadioButton4, &QRadioButton::clicked, this, &TEinst::RadioButton4Click);
  // Connected after setRange in zahlfeld, so the jump from the spin box's default 0 to the minimum
  // 41 does not reach RxSpinEdit4Change and overwrite the stored width.
  connect(RxSpinEdit4, &QSpinBox::valueChanged, this, &TEinst::RxSpinEdit4Change);

  Einst = this;
  FormCreate();
}

TEinst::~TEinst() {
  // The global is cleared only if it still points here, so a newer instance stays reachable.
  if (Einst == this) Einst = nullptr;
}

void TEinst::FormCreate() {
  ensurePolished();
  // The size hint is valid only after polishing, and the larger value counts in each direction: a
  // hint of 520 x 350 gives 520 x 380.
  setFixedSize(sizeHint().expandedTo(QSize(480, 380)));
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

// The middle is taken from the current width, so the buttons have to be laid out again after every
// change of size; resizeEvent sees to that.
void TEinst::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TEinst::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- opening -------------------------------------------------------------------------

void TEinst::Fusszeilen_lesen() {
  // Emptying first lets the method be called repeatedly without listing a file twice.
  ListBox1->clear();
  for (const QString& name : files::listBySuffix(Datenordner, QStringLiteral(".txt"))) {
    // A name that could not be a plain file of the folder is no footer.
    if (ist_programmdatei(name) || !files::isSafeName(name)) continue;
    ListBox1->addItem(name);
  }
}

void TEinst::Oeffnen() {
  ListBox1->clear();
  // Colours are fetched at every opening, since the one dialog instance outlives changes to the
  // colour record.
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  for (QFrame* p : {Panel1, Panel4, Panel5, Panel3, Panel8})
    Hintergrund_setzen(p, Rollenfarbe(Farbsatz::Innenflaechen));

  Edit3->setText(Optionen.text(Optionssatz::Waehrungstext));
  // setValue clamps to the field's range: a stored row height of 5 shows as 10, and 10 is what the
  // next save writes. The record itself is not touched here.
  RxSpinEdit1->setValue(Optionen.int32(Optionssatz::Zeilenhoehe));
  RxSpinEdit2->setValue(Optionen.int32(Optionssatz::Mehrwertsteuer));
  CheckBox2->setChecked(Optionen.int32(Optionssatz::Minusfarbe_Datenbild) == 1);
  // Renewed at each opening because the caption inside the text can have changed since the last
  // one.
  CheckBox3->setText(Minusfarbe_Objekttext());
  CheckBox3->setChecked(Optionen.int32(Optionssatz::Minusfarbe_Energietabellen) == 1);
  CheckBox4->setChecked(Optionen.int32(Optionssatz::Minusfarbe_Energiewerte) == 1);
  PageControl1->setCurrentIndex(kSeiteEinstellungen);

  Listenaussehen_setzen(ListBox1);

  Knopfbreite_zeigen();
  // The width field starts locked and opens only through RadioButton4Click, so the toolbar is not
  // changed by accident.
  RadioButton4->setChecked(false);
  RxSpinEdit4->setEnabled(false);

  Fusszeilen_lesen();

  // The days and the colouring belong to the active house: its own record.
  if (!AktivesObjekt.isEmpty()) stamminh_lesen();
  // Without an active house nothing is read beforehand, and the fields show what Objektstamm holds
  // at that moment.
  RxSpinEdit3->setValue(Objektstamm.int32(ObjektStammSatz::Termin_Nachlauftage));
  const qint32 farbig = Objektstamm.int32(ObjektStammSatz::Termine_farbig);
  // Only 1 and 0 set the box; with another stored value it keeps the state it had before.
  if (farbig == 1) CheckBox1->setChecked(true);
  if (farbig == 0) CheckBox1->setChecked(false);
  Edit1->setText(Optionen.text(Optionssatz::Fusszeilendatei));
  Edit2->setText(Optionen.text(Optionssatz::Terminspalte_1));
  Edit4->setText(Optionen.text(Optionssatz::Terminspalte_2));
  Edit5->setText(Optionen.text(Optionssatz::Terminspalte_3));

  // Comes last, so that the dialog appears with every field already filled.
  Dialog_zeigen(this, true);
}

// --- saving --------------------------------------------------------------------------

bool TEinst::Zahlen_pruefen() {
  const struct {
    QSpinBox* feld;
    int seite;
  } felder[] = {{RxSpinEdit1, kSeiteEinstellungen},
                {RxSpinEdit2, kSeiteEinstellungen},
                {RxSpinEdit4, kSeiteEinstellungen},
                {RxSpinEdit3, kSeiteTermine}};
  // Stops at the first field that fails, so the user gets one message at a time. The order follows
  // the pages, first the settings and then the appointments.
  for (const auto& f : felder) {
    // A spin box can hold text that is not yet a valid number, such as nothing at all or "5" where
    // the least is 10. value() would not show this, hence the test of the input itself.
    if (f.feld->hasAcceptableInput()) continue;
    // The page has to be in front before setFocus below, since a field on a hidden page cannot
    // take the focus visibly.
    PageControl1->setCurrentIndex(f.seite);
    messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert zwischen %2 und %3")
                        .arg(f.feld->cleanText())
                        .arg(f.feld->minimum())
                        .arg(f.feld->maximum()));
    f.feld->setFocus();
    // Selecting the whole text lets the next key typed replace the wrong input.
    f.feld->selectAll();
    return false;
  }
  return true;
}

void TEinst::Button1Click() {
  // Every value is checked before any is stored: nothing half saved.
  if (!Zahlen_pruefen()) return;
  const QString fusszeile = Edit1->text();
  // An empty name is allowed and means that no footer file is chosen; only a name that is given
  // goes through the check.
  if (!fusszeile.isEmpty()) {
    // The footer editor writes and deletes the file of this name.
    if (const QString fehler = Wohnungsname_Fehler(fusszeile); !fehler.isEmpty()) {
      PageControl1->setCurrentIndex(1);
      messages::hint(fehler);
      Edit1->setFocus();
      return;
    }
  }

  // What a failed write gives back, so that no later write stores it unasked.
  const Optionssatz optionen_vorher = Optionen;
  // Both records are copied before the first change, because the options and the house data are
  // altered together below but written one after the other.
  const ObjektStammSatz stamm_vorher = Objektstamm;
  Optionen.setText(Optionssatz::Waehrungstext, Edit3->text());
  Optionen.setInt32(Optionssatz::Zeilenhoehe, RxSpinEdit1->value());
  Optionen.setInt32(Optionssatz::Mehrwertsteuer, RxSpinEdit2->value());
  Optionen.setInt32(Optionssatz::Minusfarbe_Datenbild, CheckBox2->isChecked() ? 1 : 0);
  Optionen.setInt32(Optionssatz::Minusfarbe_Energietabellen, CheckBox3->isChecked() ? 1 : 0);
  Optionen.setInt32(Optionssatz::Minusfarbe_Energiewerte, CheckBox4->isChecked() ? 1 : 0);
  Optionen.setText(Optionssatz::Fusszeilendatei, fusszeile);
  // The field accepts negative days, but -5 is stored as 0 and 30 stays 30.
  Objektstamm.setInt32(ObjektStammSatz::Termin_Nachlauftage, std::max(0, RxSpinEdit3->value()));
  Objektstamm.setInt32(ObjektStammSatz::Termine_farbig, CheckBox1->isChecked() ? 1 : 0);
  Optionen.setText(Optionssatz::Terminspalte_1, Edit2->text());
  Optionen.setText(Optionssatz::Terminspalte_2, Edit4->text());
  Optionen.setText(Optionssatz::Terminspalte_3, Edit5->text());
  // Usually the same value that RxSpinEdit4Change has already put there; setting it again ties the
  // saved width to what the field shows.
  Optionen.setInt32(Optionssatz::Knopfbreite, RxSpinEdit4->value());
  // A failed write has been reported; the inputs stay for another try.
  if (!opt_speichern()) {
    // At this point neither record has been written, so both go back to their state before the
    // save.
    Optionen = optionen_vorher;
    Objektstamm = stamm_vorher;
    return;
  }
  // "Speichern" reaches the house's file at once, not at some later write
  // that a house switch would never bring.
  if (!AktivesObjekt.isEmpty() && Objektstamm_Objekt == AktivesObjekt && !stamminh_speichern()) {
    // Only the house record goes back here: the options were written successfully just before and
    // have to keep matching their file.
    Objektstamm = stamm_vorher;
    return;
  }

  // The dialog closes only after both writes are through. The calls below then redraw the main
  // window from the records, which already hold the new values.
  accept();
  Datenbild_wieder_zeigen();
  Titel_setzen();
  Bildschirm_auffrischen();
}

// --- other buttons -------------------------------------------------------------------

void TEinst::Button2Click() { reject(); }

void TEinst::Button3Click() { Hilfe_aufrufen(3150); }

// Changes only the field; the currency text reaches the options with "Speichern".
void TEinst::Button4Click() { Edit3->setText(QStringLiteral("€  ")); }

// Choosing a file just copies its name into Edit1, and Edit1 is what gets saved. The null test
// covers a list without a current entry.
void TEinst::ListBox1Click() {
  if (QListWidgetItem* eintrag = ListBox1->currentItem()) Edit1->setText(eintrag->text());
}

// An empty field passes the name check in Button1Click, so this is the way to save without a
// footer.
void TEinst::SpeedButton1Click() { Edit1->clear(); }

// Takes the name from the field, closes the dialog and only then opens the editor, so the two do
// not stand open together. Inputs not yet saved are not written on this path.
void TEinst::Button8Click() {
  const QString name = Edit1->text();
  reject();
  if (Fusszeileneditor_oeffnen) Fusszeileneditor_oeffnen(name);
}

// With autoExclusive off, a second click would untick the button while the field stays open;
// setting it again keeps the two in step.
void TEinst::RadioButton4Click() {
  RadioButton4->setChecked(true);
  RxSpinEdit4->setEnabled(true);
  Knopfbreite_zeigen();
}

// Corrects the record itself and not just the display: a stored 0 or 200 becomes 70 in Optionen,
// while 41 to 119 pass unchanged. The correction stays in memory until the options are next
// written.
void TEinst::Knopfbreite_zeigen() {
  const qint32 breite = Optionen.int32(Optionssatz::Knopfbreite);
  if (breite < kKleinsteKnopfbreite || breite > kGroessteKnopfbreite)
    Optionen.setInt32(Optionssatz::Knopfbreite, kStandardknopfbreite);
  // Showing the width is no change of it.
  const QSignalBlocker stumm(RxSpinEdit4);
  // Read again from the record, so a width corrected above is the one shown. Without the blocker,
  // this call could run RxSpinEdit4Change and resize the toolbar merely on opening.
  RxSpinEdit4->setValue(Optionen.int32(Optionssatz::Knopfbreite));
}

// Runs on each change of the number, so the toolbar follows as a live preview. The callback is
// optional; the record takes the width even when none is installed.
void TEinst::RxSpinEdit4Change(int breite) {
  // The spin edit reports only whole numbers of its range.
  if (Knopfbreite_anwenden) Knopfbreite_anwenden(breite);
  Optionen.setInt32(Optionssatz::Knopfbreite, breite);
}

// --- keys ----------------------------------------------------------------------------

bool TEinst::eventFilter(QObject* objekt, QEvent* event) {
  // Events other than key presses go on to the base class, as do all keys except the two arrows.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, event);
  const int taste = static_cast<QKeyEvent*>(event)->key();
  // In a spin box these keys would normally change the number, so they have to be caught before
  // the field sees them.
  if (taste != Qt::Key_Up && taste != Qt::Key_Down) return QDialog::eventFilter(objekt, event);
  // Up and down step through the inputs of the page.
  focusNextPrevChild(taste == Qt::Key_Down);
  // Returning true ends the handling here: Down in the row height field moves to the next input
  // and leaves the height as it was.
  return true;
}
