/*
 * Shows one record of the current energy book in a form and changes or deletes it. Oeffnen sets
 * the shared record number, reads the book and calls ausgeben, which fills the fields and keeps
 * the record as read in gezeigt_. The navigator slots only move Satznummer and call ausgeben
 * again, so inputs that were not saved are replaced by the newly read record. Saving and deleting
 * hand gezeigt_ on with the number; when the book no longer matches, Veraltet reads it again and
 * shows its present state. Satznummer and Energiesaetze live outside the class, so the book has to
 * be read before they are compared.
 */
#include "energy/widgets/energie_aendern.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "energy/widgets/energiefelder.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"

// Null until the constructor has run and again after the destructor; code that uses it has to
// allow for null.
Te_aendern* E_aendern = nullptr;

namespace {

const QString kMonatFehlt = QStringLiteral("  Es muss ein Monat ausgewählt werden. \n");
const QString kLoeschfrage = QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??");
// Shown for a changed record and for a missing book alike, as both end in Veraltet.
const QString kVeraltet = QStringLiteral(
    "Dieser Datensatz wurde inzwischen geändert oder gelöscht.\n"
    "Es wurde nichts gespeichert; angezeigt wird jetzt der aktuelle Stand der Energiedatei.");
const QString kEinschalten = QStringLiteral(
    "  Hier darf nur beim ersten einzugebenden Datensatz oder bei einem   \n"
    "  Zählerwechsel der letzte Zählerstand vor dem Zählerstand dieses    \n"
    "  Datensatzes eingegeben werden um den ersten Datensatz berechnen    \n"
    "  zu können.                                                         \n\n"
    "  Möchten Sie jetzt den Zählerstand eingeben?                        \n");

}  // namespace

// Builds the form once for the whole run. Whatever can differ between two openings (colours,
// currency, units, enabled fields) is left to Oeffnen and ausgeben, so the labels for it start
// empty here.
Te_aendern::Te_aendern(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Te_aendern"));
  setWindowTitle(QStringLiteral("Daten ändern"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  // Parent of the inputs created below: Qt deletes them with the panel, and the class members are
  // plain pointers that own nothing.
  QWidget* p = Panel2;
  Edit1 = Benannt(new QLineEdit(p), QStringLiteral("Edit1"));
  Edit1->setReadOnly(true);
  Label2 = Beschriftung(QStringLiteral("Energieart"), p, QStringLiteral("Label2"), Edit1);
  Edit2 = Benannt(new QLineEdit(p), QStringLiteral("Edit2"));
  Edit2->setMaxLength(15);
  Label3 = Beschriftung(QStringLiteral("Monat"), p, QStringLiteral("Label3"), Edit2);
  RxSpinEdit1 = Benannt(new QSpinBox(p), QStringLiteral("RxSpinEdit1"));
  // The spin box forces every value into this range. A record with a year outside it appears with
  // the nearest end, and Button1Click would store that year, because it reads the box.
  RxSpinEdit1->setRange(kJahr_min, kJahr_max);
  Label4 = Beschriftung(QStringLiteral("Jahr"), p, QStringLiteral("Label4"), RxSpinEdit1);
  CurrencyEdit3 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit3"));
  Label5 = Beschriftung(QStringLiteral("Zählerstand"), p, QStringLiteral("Label5"), CurrencyEdit3);
  Label12 = Beschriftung(QStringLiteral("kWh"), p, QStringLiteral("Label12"));
  CurrencyEdit1 = Benannt(new TEnergiezahl(4, p), QStringLiteral("CurrencyEdit1"));
  Label6 = Beschriftung(QStringLiteral("Preis per kWh"), p, QStringLiteral("Label6"), CurrencyEdit1);
  Label10 = Beschriftung(QString(), p, QStringLiteral("Label10"));
  CurrencyEdit2 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit2"));
  Label7 = Beschriftung(QStringLiteral("Abschlagsbetrag"), p, QStringLiteral("Label7"), CurrencyEdit2);
  Label11 = Beschriftung(QString(), p, QStringLiteral("Label11"));
  CurrencyEdit4 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit4"));
  Label16 = Beschriftung(QStringLiteral("Grundpreis"), p, QStringLiteral("Label16"), CurrencyEdit4);
  Label17 = Beschriftung(QString(), p, QStringLiteral("Label17"));
  CurrencyEdit6 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit6"));
  Label9 = Beschriftung(QStringLiteral("Guthaben/Nachz."), p, QStringLiteral("Label9"), CurrencyEdit6);
  Label21 = Beschriftung(QString(), p, QStringLiteral("Label21"));
  CurrencyEdit7 = Benannt(new TEnergiezahl(6, p), QStringLiteral("CurrencyEdit7"));
  Label20 = Beschriftung(QStringLiteral("Umrechnungsfaktor"), p, QStringLiteral("Label20"), CurrencyEdit7);
  Edit3 = Benannt(new QLineEdit(p), QStringLiteral("Edit3"));
  Edit3->setMaxLength(60);
  Label8 = Beschriftung(QStringLiteral("Bemerkung"), p, QStringLiteral("Label8"), Edit3);
  CurrencyEdit5 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit5"));
  Label18 = Beschriftung(QStringLiteral("Anfangszählerstand"), p, QStringLiteral("Label18"), CurrencyEdit5);
  Label19 = Beschriftung(QString(), p, QStringLiteral("Label19"));
  Button9 = Knopf(QStringLiteral("Einschalten"), p, QStringLiteral("Button9"));

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Datensatz wählen"), p), QStringLiteral("GroupBox1"));
  Label1 = Beschriftung(QStringLiteral("Datensatz "), GroupBox1, QStringLiteral("Label1"));
  Label13 = Beschriftung(QStringLiteral("0"), GroupBox1, QStringLiteral("Label13"));
  Label14 = Beschriftung(QStringLiteral("von"), GroupBox1, QStringLiteral("Label14"));
  Label15 = Beschriftung(QStringLiteral("0"), GroupBox1, QStringLiteral("Label15"));
  Button8 = Knopf(QStringLiteral("<<"), GroupBox1, QStringLiteral("Button8"));
  Button7 = Knopf(QStringLiteral("<"), GroupBox1, QStringLiteral("Button7"));
  Button6 = Knopf(QStringLiteral(">"), GroupBox1, QStringLiteral("Button6"));
  Button5 = Knopf(QStringLiteral(">>"), GroupBox1, QStringLiteral("Button5"));
  Knopfhinweis(Button8, QStringLiteral("Erster Datensatz."));
  Knopfhinweis(Button7, QStringLiteral("Vorheriger Datensatz."));
  Knopfhinweis(Button6, QStringLiteral("Nächster Datensatz."));
  Knopfhinweis(Button5, QStringLiteral("Letzter Datensatz."));
  auto* nav = new QHBoxLayout(GroupBox1);
  nav->setSpacing(4);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label13), static_cast<QWidget*>(Label14),
                     static_cast<QWidget*>(Label15)})
    nav->addWidget(w);
  nav->addSpacing(8);
  // The button numbers run against the screen order: Button8 "<<" stands first, Button5 ">>" last.
  for (QPushButton* b : {Button8, Button7, Button6, Button5}) {
    b->setFixedWidth(32);
    nav->addWidget(b);
  }

  GroupBox3 = Benannt(new QGroupBox(QStringLiteral("Monat"), p), QStringLiteral("GroupBox3"));
  ListBox1 = Benannt(new QListWidget(GroupBox3), QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Monat"));
  // Filled in calendar order, so row 0 is month 1 and row 11 is month 12. ListBox1Click takes the
  // text of the row, not its number.
  for (int m = 1; m <= 12; ++m) ListBox1->addItem(Monatsname(m));
  (new QVBoxLayout(GroupBox3))->addWidget(ListBox1);
  GroupBox3->setFixedWidth(150);

  // One row per input: label, field and, where there is one, the unit label. The rows follow the
  // same order as reihe further down; a new field belongs in both.
  QGridLayout* g = Formzeilen({{Label2, Edit1},
                               {Label3, Edit2},
                               {Label4, RxSpinEdit1},
                               {Label5, CurrencyEdit3, Label12},
                               {Label6, CurrencyEdit1, Label10},
                               {Label7, CurrencyEdit2, Label11},
                               {Label16, CurrencyEdit4, Label17},
                               {Label9, CurrencyEdit6, Label21},
                               {Label20, CurrencyEdit7},
                               {Label8, Edit3},
                               {Label18, CurrencyEdit5, Label19}},
                              Button9);
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(GroupBox3, 1);
  auto* h = new QHBoxLayout;
  // The form takes the spare width, as the month group beside it is fixed at 150.
  h->addLayout(g, 1);
  h->addSpacing(10);
  h->addLayout(rechts);
  auto* v = new QVBoxLayout(p);
  v->setContentsMargins(12, 10, 12, 10);
  v->addLayout(h);
  v->addWidget(GroupBox1, 0, Qt::AlignRight);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Löschen !!"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button3"));
  Button4 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button4"));

  connect(Button1, &QPushButton::clicked, this, &Te_aendern::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Te_aendern::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Te_aendern::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Te_aendern::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &Te_aendern::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &Te_aendern::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &Te_aendern::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &Te_aendern::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &Te_aendern::Button9Click);
  // itemClicked comes from the mouse only; moving through the list with the arrow keys does not
  // change the month field.
  connect(ListBox1, &QListWidget::itemClicked, this, &Te_aendern::ListBox1Click);

  // All eleven inputs from top to bottom. The second list passed to Formtasten leaves out Edit1,
  // Edit3 and CurrencyEdit5.
  const QList<QWidget*> reihe = {Edit1,         Edit2,         RxSpinEdit1,   CurrencyEdit3,
                                 CurrencyEdit1, CurrencyEdit2, CurrencyEdit4, CurrencyEdit6,
                                 CurrencyEdit7, Edit3,         CurrencyEdit5};
  new Formtasten(
      this, reihe,
      {Edit2, RxSpinEdit1, CurrencyEdit3, CurrencyEdit1, CurrencyEdit2, CurrencyEdit4, CurrencyEdit6, CurrencyEdit7});
  // Only the month and the comment field switch the side panel. Entering another field leaves the
  // panel as it was.
  for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3)}) w->installEventFilter(this);

  E_aendern = this;
  // Style settings must be applied before sizeHint is asked, otherwise the fixed size could be
  // worked out from the wrong fonts and margins.
  ensurePolished();
  // At least 520 by 420, each direction on its own: a hint of 480 by 450 gives 520 by 450.
  setFixedSize(sizeHint().expandedTo(QSize(520, 420)));
  Fenster_mittig_platzieren(this, 50);
  // Qt delivers the resize event of a hidden window only when it is shown, so the buttons are
  // placed once by hand.
  Knoepfe_legen();
}

Te_aendern::~Te_aendern() {
  // Cleared only while it still points here, so destroying one instance does not take away the
  // pointer of another created later.
  if (E_aendern == this) E_aendern = nullptr;
}

void Te_aendern::Knoepfe_legen() {
  // Takes the current width, so it has to run again after each change of size; resizeEvent sees to
  // that.
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}, {Button4}}, numbers::half(width()));
}

void Te_aendern::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// Prepares the long-lived dialog for one opening. The order matters: the number is set first, then
// the book is read, then ausgeben brings the number into the range of the book.
void Te_aendern::Oeffnen(qint32 satznummer) {
  Satznummer = satznummer;
  Befehl_vorbereiten();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  GroupBox3->setTitle(QStringLiteral("Monat"));
  // The initial reading is locked at each opening, whatever the last one left behind; only
  // Button9Click unlocks it.
  for (QWidget* w :
       {static_cast<QWidget*>(CurrencyEdit5), static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label19)})
    w->setEnabled(false);
  // Fetched at each opening, so a currency changed in the options meanwhile shows up in all four
  // labels.
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (QLabel* l : {Label10, Label11, Label17, Label21}) l->setText(waehrung);
  Energiebuch_lesen();
  // False means there was no record to show and the dialog never appeared, so the data screen has
  // to be brought back here.
  if (!ausgeben(true)) Datenbild_wieder_zeigen();
}

void Te_aendern::Knoepfe_setzen() {
  // At record 1 of 1 all four are off; at 1 of 3 only the two forward buttons are on.
  Button8->setEnabled(Satznummer > 1);
  Button7->setEnabled(Satznummer > 1);
  Button6->setEnabled(Satznummer < Energiesaetze);
  Button5->setEnabled(Satznummer < Energiesaetze);
}

bool Te_aendern::ausgeben(bool zeigen) {
  // The number stays within the book, which may have shrunk meanwhile.
  if (Satznummer > Energiesaetze) Satznummer = Energiesaetze;
  // Must follow the upper limit: an empty book first lowers the number to 0, and this raises it to
  // 1. In a book of 5 records, number 7 becomes 5.
  if (Satznummer < 1) Satznummer = 1;
  Label13->setText(QString::number(Satznummer));
  Label15->setText(QString::number(Energiesaetze));
  Knoepfe_setzen();
  const std::optional<Energiedatensatz> satz = Energiesatz_lesen(Satznummer);
  // The callers decide what follows: Oeffnen returns to the data screen, Veraltet closes the
  // dialog.
  if (!satz) return false;
  // Kept unchanged until the next record is read. It is the base of the copy in Button1Click and
  // the state that the book is compared with on saving and deleting.
  gezeigt_ = *satz;
  const QString art = satz->text(Energiedatensatz::Art);
  Edit1->setText(art);
  GroupBox3->setTitle(QStringLiteral("Monat"));
  ListBox1->show();
  // The defaults hold for every kind not named below. They are set anew on each call, so no unit
  // is carried over from the record shown before.
  QString einheit = QStringLiteral("kWh"), preis = QStringLiteral("Preis per kWh");
  const bool gas = art == QLatin1String("Gas");
  // Only the reading changes its unit for gas; the price stays per kWh, and the conversion factor
  // is enabled for this kind alone.
  if (gas) {
    einheit = QStringLiteral("m ³");
  } else if (art == QLatin1String("Wasser")) {
    einheit = QStringLiteral("m ³");
    preis = QStringLiteral("Preis per m ³");
  } else if (art == QStringLiteral("Heizöl")) {
    // The unit keeps its leading space because it is appended to "Preis per": setting 1 gives
    // "Preis per Liter" and, trimmed, "Liter" beside the initial reading. An unknown setting
    // leaves the unit empty.
    QString e;
    switch (EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)) {
      case 1: e = QStringLiteral(" Liter"); break;
      case 2: e = QStringLiteral(" kW/h"); break;
      case 3: e = QStringLiteral(" h"); break;
      default: break;
    }
    einheit = e;
    preis = QStringLiteral("Preis per") + e;
    Label19->setText(e.trimmed());
  }
  // A record without a kind leaves the title as it was.
  if (!art.isEmpty()) setWindowTitle(QStringLiteral("Daten ändern für Energieart > ") + art);
  Label12->setText(einheit);
  Label6->setText(preis);
  CurrencyEdit7->setEnabled(gas);
  Label20->setEnabled(gas);

  Edit2->setText(satz->text(Energiedatensatz::Monat));
  RxSpinEdit1->setValue(satz->int32(Energiedatensatz::Jahr));
  CurrencyEdit5->Wert_setzen(satz->Anfangsstand());
  CurrencyEdit3->Wert_setzen(satz->Stand());
  CurrencyEdit1->Wert_setzen(satz->number(Energiedatensatz::Preis));
  CurrencyEdit2->Wert_setzen(satz->number(Energiedatensatz::Abschlag));
  CurrencyEdit4->Wert_setzen(satz->number(Energiedatensatz::Grundpreis));
  CurrencyEdit6->Wert_setzen(satz->number(Energiedatensatz::Guthaben));
  CurrencyEdit7->Wert_setzen(satz->number(Energiedatensatz::Gasfaktor));
  Edit3->setText(satz->text(Energiedatensatz::Bemerkung));
  // The navigator and Veraltet pass false, as the dialog is already open then; the visibility test
  // keeps it from being shown a second time.
  if (zeigen && !isVisible()) Dialog_zeigen(this, false);
  return true;
}

// Called when the stored record no longer matches gezeigt_ or the book is gone. The user's inputs
// are given up for the stored record. If the last of 5 records was removed, number 5 becomes 4 and
// that record appears; with nothing left to show the dialog closes.
void Te_aendern::Veraltet() {
  messages::information(kVeraltet);
  Energiebuch_lesen();
  if (!ausgeben(false)) reject();
}

// Checks the inputs, builds the new record and stores it. Each return before Energiesatz_aendern
// leaves the dialog open, the inputs in place and the book untouched.
void Te_aendern::Button1Click() {
  if (Edit2->text().isEmpty()) {
    messages::information(kMonatFehlt);
    return;
  }
  // Read even while the field is locked, since the stored record needs the value either way.
  const std::optional<double> anfang = Anfangsstand_aus_Text(CurrencyEdit5->text());
  if (!anfang) {
    messages::hint(Keine_Zahl_Text());
    CurrencyEdit5->setFocus();
    return;
  }
  // Starts as a copy, so whatever the form has no input for keeps its stored value, and gezeigt_
  // stays as read for the comparison.
  Energiedatensatz neu = gezeigt_;
  neu.setNumber(Energiedatensatz::Anfangszaehlerstand, *anfang);
  neu.setText(Energiedatensatz::Art, Edit1->text());
  neu.setText(Energiedatensatz::Monat, Edit2->text());
  neu.setInt32(Energiedatensatz::Jahr, RxSpinEdit1->value());
  const QList<std::pair<TEnergiezahl*, DoubleField>> zahlen = {
      {CurrencyEdit3, Energiedatensatz::Zaehlerstand}, {CurrencyEdit1, Energiedatensatz::Preis},
      {CurrencyEdit2, Energiedatensatz::Abschlag},     {CurrencyEdit4, Energiedatensatz::Grundpreis},
      {CurrencyEdit6, Energiedatensatz::Guthaben},     {CurrencyEdit7, Energiedatensatz::Gasfaktor}};
  // False when a number cannot be taken over; the changes made so far are in the local copy only
  // and vanish with it.
  if (!Zahlen_uebernehmen(neu, zahlen)) return;
  neu.setText(Energiedatensatz::Bemerkung, Edit3->text());
  Aenderung_vorbereiten(neu);
  // The number says where to write, gezeigt_ what must still stand there. Only Erledigt goes on to
  // close the dialog.
  switch (Energiesatz_aendern(Satznummer, gezeigt_, neu)) {
    case Energiesatzstatus::Erledigt: break;
    case Energiesatzstatus::Veraltet:
    case Energiesatzstatus::Buch_fehlt: Veraltet(); return;
    default: return;  // reported; the inputs stay
  }
  // Any negative initial reading is shown as -1, so an entry of -5 turns into -1 in the field.
  if (*anfang < 0) CurrencyEdit5->setText(QStringLiteral("-1"));
  // The dialog closes first, so the list does not come up while this window is still modal.
  accept();
  // Back to the book's list where there is one.
  if (const auto bearbeiten = Energiefenster_holen().Bearbeiten) bearbeiten();
}

void Te_aendern::Button2Click() {
  if (!messages::warningYesNo(kLoeschfrage)) return;
  // The shown record goes along with the number: after a change in the book the same number may
  // belong to another record.
  switch (Energiesatz_loeschen(Satznummer, gezeigt_)) {
    case Energiesatzstatus::Erledigt: break;
    case Energiesatzstatus::Veraltet:
    case Energiesatzstatus::Buch_fehlt: Veraltet(); return;
    default: return;
  }
  // Leaves the same way as "Abbrechen", so the title is set again as well.
  Button3Click();
}

void Te_aendern::Button3Click() {
  reject();
  Titel_setzen();
}

void Te_aendern::Button4Click() { Hilfe_aufrufen(800); }

void Te_aendern::Button8Click() {
  Satznummer = 1;
  ausgeben(false);
}

void Te_aendern::Button7Click() {
  // The limit is checked here too, independent of the button's enabled state.
  if (Satznummer > 1) --Satznummer;
  ausgeben(false);
}

void Te_aendern::Button6Click() {
  if (Satznummer < Energiesaetze) ++Satznummer;
  ausgeben(false);
}

void Te_aendern::Button5Click() {
  // In an empty book this is 0; ausgeben raises it to 1 and finds no record.
  Satznummer = Energiesaetze;
  ausgeben(false);
}

void Te_aendern::Button9Click() {
  if (!messages::question(kEinschalten)) return;
  // Stays unlocked while the user moves through the book, as ausgeben does not touch it; the next
  // Oeffnen locks it again.
  for (QWidget* w :
       {static_cast<QWidget*>(CurrencyEdit5), static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label19)})
    w->setEnabled(true);
  CurrencyEdit5->setFocus();
}

// Takes the clicked month over and empties the side panel. The list returns when the month field
// gets the focus or a click.
void Te_aendern::ListBox1Click() {
  if (QListWidgetItem* i = ListBox1->currentItem()) Edit2->setText(i->text());
  GroupBox3->setTitle(QStringLiteral("Bemerkung"));
  ListBox1->hide();
  // Comes after hiding, because Qt moves the focus on by itself when the focused widget
  // disappears; this settles where it ends up.
  CurrencyEdit3->setFocus();
}

bool Te_aendern::eventFilter(QObject* o, QEvent* e) {
  // The book's comments are not offered here: the side panel is the month list or empty.
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
    // The mouse press is handled besides the focus, since a click into a field that already has
    // the focus brings no FocusIn.
    GroupBox3->setTitle(o == Edit3 ? QStringLiteral("Bemerkung") : QStringLiteral("Monat"));
    ListBox1->setVisible(o != Edit3);
  }
  if (e->type() == QEvent::KeyPress && o == Edit3) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Returning true swallows the key, so the comment field never receives it.
    if (Bemerkung_voll(Edit3, k)) return true;
  }
  return QDialog::eventFilter(o, e);
}
