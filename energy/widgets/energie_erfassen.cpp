/*
 * Takes in monthly energy records and adds them to the book of the chosen kind. Choosing a kind
 * sets the global names of the book, reads it and fills the fields with proposals from the master
 * data and from Folgemonat and Folgejahr. Saving builds a record from the fields, checks it,
 * inserts it and reads the book again for the next proposal. Beside the fields one box shows
 * either the months or the earlier comments; the event filter switches between them by the field
 * in use and also releases the save button.
 */
#include "energy/widgets/energie_erfassen.h"

#include <QComboBox>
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
#include <algorithm>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energiefelder.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/befehlsrahmen.h"

// Points to the form built last and is null again once that form is destroyed.
TE_energie* E_energie = nullptr;

namespace {

// Shown in two cases: the month is empty, or neither a reading nor an initial reading was given.
const QString kMonatFehlt = QStringLiteral(
    " Zum speichern der Daten muss mindestens ein Monat   \n       und der Zählerstand eingegeben werden. \n");
const QString kBuchFehlt = QStringLiteral("  Die Energiedatei ist nicht vorhanden.  ");
const QString kEinschalten = QStringLiteral(
    "  Hier darf nur beim ersten einzugebenden Datensatz der letzte  \n"
    "  Zählerstand vor dem Zählerstand dieses Datensatzes eingegeben \n"
    "  werden um den ersten Datensatz berechnen zu können.            \n"
    "  Ebenso werden hier Eingaben bei einem Zählerwechsel getätigt.  \n\n"
    "  Für Eingaben bei einem Zählerwechsel lesen Sie bitte die Hilfe.\n\n"
    "  Möchten Sie jetzt den Zählerstand eingeben?                        \n");

}  // namespace

// The fields and lists are built first, then the layout, the bar and the signals. Size and button
// positions come last, because they depend on the finished layout.
TE_energie::TE_energie(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TE_energie"));
  setWindowTitle(QStringLiteral("Dateneingabe"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  QWidget* p = Panel2;
  ComboBox1 = Benannt(new QComboBox(p), QStringLiteral("ComboBox1"));
  Label1 = Beschriftung(QStringLiteral("Energieart"), p, QStringLiteral("Label1"), ComboBox1);
  Edit2 = Benannt(new QLineEdit(p), QStringLiteral("Edit2"));
  // The month is plain text that can also be typed, not just picked from ListBox1; Qt accepts no
  // more than 15 characters.
  Edit2->setMaxLength(15);
  Label2 = Beschriftung(QStringLiteral("Monat"), p, QStringLiteral("Label2"), Edit2);
  RxSpinEdit1 = Benannt(new QSpinBox(p), QStringLiteral("RxSpinEdit1"));
  RxSpinEdit1->setRange(kJahr_min, kJahr_max);
  Label3 = Beschriftung(QStringLiteral("Jahr"), p, QStringLiteral("Label3"), RxSpinEdit1);
  CurrencyEdit3 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit3"));
  Label4 = Beschriftung(QStringLiteral("Zählerstand"), p, QStringLiteral("Label4"), CurrencyEdit3);
  Label11 = Beschriftung(QStringLiteral("kwh"), p, QStringLiteral("Label11"));
  CurrencyEdit1 = Benannt(new TEnergiezahl(4, p), QStringLiteral("CurrencyEdit1"));
  Label5 = Beschriftung(QStringLiteral("Preis kwh"), p, QStringLiteral("Label5"), CurrencyEdit1);
  Label8 = Beschriftung(QString(), p, QStringLiteral("Label8"));
  CurrencyEdit2 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit2"));
  Label6 = Beschriftung(QStringLiteral("Abschlagsbetrag"), p, QStringLiteral("Label6"), CurrencyEdit2);
  Label10 = Beschriftung(QString(), p, QStringLiteral("Label10"));
  CurrencyEdit4 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit4"));
  Label12 = Beschriftung(QStringLiteral("Grundpreis"), p, QStringLiteral("Label12"), CurrencyEdit4);
  Label13 = Beschriftung(QString(), p, QStringLiteral("Label13"));
  CurrencyEdit6 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit6"));
  Label9 = Beschriftung(QStringLiteral("Guthaben/Nachz."), p, QStringLiteral("Label9"), CurrencyEdit6);
  Label16 = Beschriftung(QString(), p, QStringLiteral("Label16"));
  CurrencyEdit7 = Benannt(new TEnergiezahl(6, p), QStringLiteral("CurrencyEdit7"));
  // The factor is for display: Button1Click takes the value for the record from EnergieStammdaten,
  // not from this field.
  CurrencyEdit7->setReadOnly(true);
  Label17 = Beschriftung(QStringLiteral("Umrechnungsfaktor"), p, QStringLiteral("Label17"), CurrencyEdit7);
  Edit3 = Benannt(new QLineEdit(p), QStringLiteral("Edit3"));
  Label7 = Beschriftung(QStringLiteral("Bemerkung"), p, QStringLiteral("Label7"), Edit3);
  CurrencyEdit5 = Benannt(new TEnergiezahl(2, p), QStringLiteral("CurrencyEdit5"));
  Label14 = Beschriftung(QStringLiteral("Anfangszählerstand"), p, QStringLiteral("Label14"), CurrencyEdit5);
  Label15 = Beschriftung(QStringLiteral("kwh"), p, QStringLiteral("Label15"));
  Button4 = Knopf(QStringLiteral("Einschalten"), p, QStringLiteral("Button4"));

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Monat"), p), QStringLiteral("GroupBox1"));
  ListBox1 = Benannt(new QListWidget(GroupBox1), QStringLiteral("ListBox1"));
  for (int m = 1; m <= 12; ++m) ListBox1->addItem(Monatsname(m));
  ListBox1->setAccessibleName(QStringLiteral("Monat"));
  // Both lists share one group box and the comment list starts hidden; Monatsliste_zeigen and
  // Bemerkungsliste_zeigen show one and hide the other.
  ListBox2 = Benannt(new QListWidget(GroupBox1), QStringLiteral("ListBox2"));
  ListBox2->setAccessibleName(QStringLiteral("Bemerkung"));
  ListBox2->hide();
  auto* gl = new QVBoxLayout(GroupBox1);
  gl->addWidget(ListBox1);
  gl->addWidget(ListBox2);
  // A fixed width keeps the fields from shifting when the lists change places.
  GroupBox1->setFixedWidth(150);

  QGridLayout* g = Formzeilen({{Label1, ComboBox1},
                               {Label2, Edit2},
                               {Label3, RxSpinEdit1},
                               {Label4, CurrencyEdit3, Label11},
                               {Label5, CurrencyEdit1, Label8},
                               {Label6, CurrencyEdit2, Label10},
                               {Label12, CurrencyEdit4, Label13},
                               {Label9, CurrencyEdit6, Label16},
                               {Label17, CurrencyEdit7},
                               {Label7, Edit3},
                               {Label14, CurrencyEdit5, Label15}},
                              Button4);
  auto* h = new QHBoxLayout(p);
  h->setContentsMargins(12, 10, 12, 10);
  h->addLayout(g, 1);
  h->addSpacing(10);
  h->addWidget(GroupBox1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  // Qt sends activated for a choice by the user, not for setCurrentIndex, so Oeffnen has to call
  // ComboBox1Click itself.
  connect(ComboBox1, &QComboBox::activated, this, &TE_energie::ComboBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TE_energie::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_energie::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_energie::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TE_energie::Button4Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TE_energie::ListBox1Click);
  connect(ListBox2, &QListWidget::itemClicked, this, &TE_energie::ListBox2Click);

  const QList<QWidget*> reihe = {ComboBox1,     Edit2,         RxSpinEdit1,   CurrencyEdit3,
                                 CurrencyEdit1, CurrencyEdit2, CurrencyEdit4, CurrencyEdit6,
                                 CurrencyEdit7, Edit3,         CurrencyEdit5};
  tasten_ = new Formtasten(
      this, reihe,
      {Edit2, RxSpinEdit1, CurrencyEdit3, CurrencyEdit1, CurrencyEdit2, CurrencyEdit4, CurrencyEdit6, CurrencyEdit7});
  // Qt asks the filter installed last first, so this form sees a key before any filter put on the
  // same field earlier.
  for (QWidget* w : reihe) w->installEventFilter(this);

  E_energie = this;
  // The style has to be applied before sizeHint is asked, or the fixed size would be worked out
  // from the wrong fonts and margins.
  ensurePolished();
  // Each dimension takes the larger value: a hint of 600 x 380 becomes 600 x 400.
  setFixedSize(sizeHint().expandedTo(QSize(520, 400)));
  Fenster_mittig_platzieren(this, 50);
  // Qt holds back the resize event of a hidden window until it is shown, so the buttons are placed
  // once here.
  Knoepfe_legen();
}

TE_energie::~TE_energie() {
  if (E_energie == this) E_energie = nullptr;
}

// The three buttons are spread around the middle of the form, so this has to run again whenever
// the width changes.
void TE_energie::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TE_energie::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// The form is reused, so everything left from the last use is reset before Dialog_zeigen, which
// comes last because it shows the form modally.
void TE_energie::Oeffnen(const QStringList& arten) {
  ComboBox1->clear();
  ComboBox1->addItems(arten);
  Anfangsstand_ein = false;
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  for (QListWidget* l : {ListBox1, ListBox2}) {
    QPalette pal = l->palette();
    if (Eigene_Farben_aktiv()) {
      pal.setColor(QPalette::Base, Farbe(Farbsatz::Listbox_Grund));
      pal.setColor(QPalette::Text, Farbe(Farbsatz::Listbox_Schrift));
    } else {
      // A default palette removes colours set while the user's own colours were still active.
      pal = QPalette();
    }
    l->setPalette(pal);
  }
  // ComboBox1Click replaces the advance payment and the base price with the master data; the zeros
  // stay when it returns early, as with an empty kind list.
  CurrencyEdit3->setText(QStringLiteral("0"));
  CurrencyEdit2->setText(QStringLiteral("0"));
  CurrencyEdit4->setText(QStringLiteral("0"));
  CurrencyEdit6->setText(QStringLiteral("0"));
  Edit3->clear();
  if (!arten.isEmpty()) ComboBox1->setCurrentIndex(0);
  ComboBox1Click();
  Dialog_zeigen(this, true);
}

// -1 stands for "no initial reading", the same value Button1Click saves while the switch is off.
// Runs after a change of kind and after a save, so an initial reading applies to one record.
void TE_energie::Anfangsstand_aus() {
  Anfangsstand_ein = false;
  for (QWidget* w :
       {static_cast<QWidget*>(CurrencyEdit5), static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label15)})
    w->setEnabled(false);
  CurrencyEdit5->setText(QStringLiteral("-1"));
}

void TE_energie::Monatsliste_zeigen() {
  GroupBox1->setTitle(QStringLiteral("Monat"));
  ListBox2->hide();
  ListBox1->show();
}

void TE_energie::Bemerkungsliste_zeigen() {
  GroupBox1->setTitle(QStringLiteral("Bemerkung"));
  ListBox1->hide();
  ListBox2->show();
}

// Sorts a copy, so Energiebemerkungen keeps its order. Comments with the same text key stay in
// their original sequence, and clearing first prevents double entries when the book is read again.
void TE_energie::Bemerkungen_fuellen() {
  QStringList b = Energiebemerkungen;
  std::stable_sort(b.begin(), b.end(),
                   [](const QString& x, const QString& y) { return numbers::textKey(x) < numbers::textKey(y); });
  ListBox2->clear();
  ListBox2->addItems(b);
}

// Makes the chosen kind the active one for the whole program and fills the form for it. An empty
// or unknown kind leaves both the globals and the form as they are.
void TE_energie::ComboBox1Click() {
  const QString art = ComboBox1->currentText();
  const QString endung = Energieendung_von_Art(art);
  if (art.isEmpty() || endung.isEmpty()) return;
  Energieendung = endung;
  // The stored name is cut to 40 characters and has no extension, which is saved as an option of
  // its own; Energiedateiname below carries the full name.
  Optionen.setText(Optionssatz::Energiebuchname, QString(AktivesObjekt + QLatin1Char('_') + AktiveWohnung).left(40));
  Optionen.setText(Optionssatz::Energieendung_gespeichert, Energieendung);
  opt_speichern();
  Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
  Energieart = art;
  // Takes no arguments, so the globals that name the book are set above. The comment list and the
  // proposed month further down are filled after this read.
  Energiebuch_lesen();
  Bemerkungen_fuellen();

  setWindowTitle(QStringLiteral("Dateneingabe für Energieart > ") + art);
  Label1->setText(QStringLiteral("Energieart/") + art);
  const EnergieStammsatz& m = EnergieStammdaten;
  // Electricity is the starting choice and stays for an extension that none of the branches below
  // handles.
  DoubleField preis = EnergieStammsatz::Preis_Strom, abschlag = EnergieStammsatz::Abschlag_Strom,
              grund = EnergieStammsatz::Grundpreis_Strom;
  QString preistext = QStringLiteral("Preis kwh"), einheit = QStringLiteral("kwh");
  // Gas is read in m³ but priced per kwh, so the unit changes while the price label stays. It is
  // also the one kind that shows the conversion factor.
  const bool gas = endung == QLatin1String(".Geg");
  if (gas) {
    preis = EnergieStammsatz::Preis_Gas, abschlag = EnergieStammsatz::Abschlag_Gas,
    grund = EnergieStammsatz::Grundpreis_Gas;
    einheit = QStringLiteral("m³");
  } else if (endung == QLatin1String(".Weg")) {
    preis = EnergieStammsatz::Preis_Wasser, abschlag = EnergieStammsatz::Abschlag_Wasser,
    grund = EnergieStammsatz::Grundpreis_Wasser;
    preistext = QStringLiteral("Preis m³");
    einheit = QStringLiteral("m³");
  } else if (endung == QLatin1String(".Heg")) {
    preis = EnergieStammsatz::Preis_Heizoel, abschlag = EnergieStammsatz::Abschlag_Heizoel,
    grund = EnergieStammsatz::Grundpreis_Heizoel;
    // Values other than 2 and 3, an unset 0 among them, mean litres. The price label takes the
    // same word, for example "Preis Liter".
    switch (m.int32(EnergieStammsatz::Heizoel_Einheit)) {
      case 2: einheit = QStringLiteral("kW/h"); break;
      case 3: einheit = QStringLiteral("h"); break;
      default: einheit = QStringLiteral("Liter"); break;
    }
    preistext = QStringLiteral("Preis ") + einheit;
  }
  Label5->setText(preistext);
  Label11->setText(einheit);
  Label15->setText(einheit);
  // These are proposals: the user may overwrite them for a single record, and the master data
  // stays unchanged.
  CurrencyEdit1->Wert_setzen(m.number(preis));
  CurrencyEdit2->Wert_setzen(m.number(abschlag));
  CurrencyEdit4->Wert_setzen(m.number(grund));
  CurrencyEdit7->setEnabled(gas);
  Label17->setEnabled(gas);
  // For the other kinds the factor field is emptied, so no gas value from an earlier choice
  // remains visible.
  if (gas)
    CurrencyEdit7->Wert_setzen(m.number(EnergieStammsatz::Gasfaktor));
  else
    CurrencyEdit7->clear();

  Monatsliste_zeigen();
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (QLabel* l : {Label8, Label10, Label13, Label16}) l->setText(waehrung);
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Anfangsstand_aus();
  CurrencyEdit3->setText(QStringLiteral("0"));
  // A Folgejahr of 0 means there is no proposal, and the year shown stays. The month is likewise
  // left alone unless Folgemonat lies between 1 and 12.
  if (Folgejahr != 0) RxSpinEdit1->setValue(Folgejahr);
  if (Folgemonat >= 1 && Folgemonat <= 12) Edit2->setText(Monatsname(Folgemonat));
  Edit3->clear();
}

// The switch is true just after a Yes. Until then Button1Click saves -1, whatever the
// initial-reading field holds.
void TE_energie::Button4Click() {
  Anfangsstand_ein = false;
  if (!messages::question(kEinschalten)) return;
  for (QWidget* w :
       {static_cast<QWidget*>(CurrencyEdit5), static_cast<QWidget*>(Label14), static_cast<QWidget*>(Label15)})
    w->setEnabled(true);
  CurrencyEdit5->setFocus();
  Anfangsstand_ein = true;
}

// Checks first, then inserts, then prepares the next record. Apart from the empty month, a refusal
// returns with the inputs kept, so the user can correct them and save again.
void TE_energie::Button1Click() {
  // Clears what belongs to a single record and locks the save button, so a second click cannot
  // insert the same data again. The event filter or a click in one of the lists unlocks it.
  const auto abschliessen = [this] {
    Button1->setEnabled(false);
    Monatsliste_zeigen();
    Anfangsstand_aus();
    CurrencyEdit3->setText(QStringLiteral("0"));
    Edit3->clear();
  };
  if (Edit2->text().isEmpty()) {
    messages::information(kMonatFehlt);
    abschliessen();
    return;
  }
  Energiedatensatz satz = Energiedatensatz::Neu();
  double anfang = -1.0;
  if (Anfangsstand_ein) {
    // No value means the text is not a number; the switch stays on and the field gets the focus
    // for another try.
    const std::optional<double> a = Anfangsstand_aus_Text(CurrencyEdit5->text());
    if (!a) {
      messages::hint(Keine_Zahl_Text());
      CurrencyEdit5->setFocus();
      return;
    }
    anfang = *a;
    // A blank field was accepted, so it now shows the -1 that stands for no initial reading.
    if (CurrencyEdit5->text().trimmed().isEmpty()) CurrencyEdit5->setText(QStringLiteral("-1"));
  }
  satz.setNumber(Energiedatensatz::Anfangszaehlerstand, anfang);
  // Each field is paired with its place in the record. Zahlen_uebernehmen goes through the pairs,
  // and when it returns false nothing has been written to the book.
  const QList<std::pair<TEnergiezahl*, DoubleField>> betraege = {{CurrencyEdit1, Energiedatensatz::Preis},
                                                                 {CurrencyEdit2, Energiedatensatz::Abschlag},
                                                                 {CurrencyEdit4, Energiedatensatz::Grundpreis},
                                                                 {CurrencyEdit6, Energiedatensatz::Guthaben},
                                                                 {CurrencyEdit3, Energiedatensatz::Zaehlerstand}};
  if (!Zahlen_uebernehmen(satz, betraege)) return;
  // A record without a reading would count its whole meter as the next month's consumption.
  if (satz.number(Energiedatensatz::Zaehlerstand) <= 0 && anfang < 0) {
    messages::information(kMonatFehlt);
    CurrencyEdit3->setFocus();
    return;
  }
  // The factor is stored for each kind, since the field on the form is empty for anything but gas.
  satz.setNumber(Energiedatensatz::Gasfaktor, EnergieStammdaten.number(EnergieStammsatz::Gasfaktor));
  satz.setText(Energiedatensatz::Monat, Edit2->text());
  // The kind comes from the active extension, which also names the book, and not from the text in
  // the combo box.
  satz.setText(Energiedatensatz::Art, Energieart_von_Endung(Energieendung));
  satz.setInt32(Energiedatensatz::Jahr, RxSpinEdit1->value());
  satz.setText(Energiedatensatz::Bemerkung, Edit3->text());

  switch (Energiesatz_einfuegen(satz)) {
    case Energiesatzstatus::Erledigt: break;
    case Energiesatzstatus::Buch_fehlt: messages::hint(kBuchFehlt); return;
    default: return;  // reported by the file layer; the inputs stay for another try
  }
  // Has to come before the lines below, which use Folgemonat and Folgejahr to propose the next
  // record.
  Energiebuch_lesen();
  Bemerkungen_fuellen();
  // The year moves on just at the turn of the year: when December 2023 is the last record, January
  // and 2024 are proposed; after May the month becomes June and the year field is not touched.
  if (Folgemonat == 1) RxSpinEdit1->setValue(Folgejahr);
  Anfangsstand_aus();
  if (Folgemonat >= 1 && Folgemonat <= 12) Edit2->setText(Monatsname(Folgemonat));
  // The focus leaves the save button before abschliessen disables it; Qt would otherwise hand it
  // to the next widget in the tab order.
  CurrencyEdit3->setFocus();
  abschliessen();
}

void TE_energie::Button2Click() { reject(); }

void TE_energie::Button3Click() { Hilfe_aufrufen(300); }

// Picking a month leads on to the next step: the comments come into view and the cursor goes to
// the meter reading.
void TE_energie::ListBox1Click() {
  if (QListWidgetItem* i = ListBox1->currentItem()) Edit2->setText(i->text());
  Bemerkungsliste_zeigen();
  CurrencyEdit3->setFocus();
  Button1->setEnabled(true);
}

void TE_energie::ListBox2Click() {
  if (QListWidgetItem* i = ListBox2->currentItem()) Edit3->setText(i->text());
  ListBox1->hide();
  ListBox2->hide();
  Edit3->setFocus();
  Button1->setEnabled(true);
}

// Watches the fields listed in the constructor. Events go on to the fields, except a key that
// Bemerkung_voll refuses, so switching lists does not disturb typing.
bool TE_energie::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    // Covers fields reached by Tab or setFocus. Focus alone unlocks saving for the comment field
    // but not for the reading, because Button1Click puts the focus there after a save and the
    // button has to stay locked.
    case QEvent::FocusIn:
      if (o == Edit2) Monatsliste_zeigen();
      if (o == Edit3) {
        Bemerkungsliste_zeigen();
        Button1->setEnabled(true);
      }
      break;
    // A click into a field that already has the focus brings no FocusIn, so the list is switched
    // here as well.
    case QEvent::MouseButtonPress:
      if (o == Edit2 || o == CurrencyEdit3) Monatsliste_zeigen();
      if (o == Edit3) Bemerkungsliste_zeigen();
      Button1->setEnabled(true);
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      // The comment takes 40 characters; the 41st is refused with a word.
      if (o == Edit3 && Bemerkung_voll(Edit3, k)) return true;
      break;
    }
    // A key released in a watched field counts as input and unlocks saving.
    case QEvent::KeyRelease:
      if (o == Edit2) Monatsliste_zeigen();
      Button1->setEnabled(true);
      break;
    default: break;
  }
  return QDialog::eventFilter(o, e);
}
