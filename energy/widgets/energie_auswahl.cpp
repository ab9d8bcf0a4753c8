/*
 * Lets the user choose an energy kind and a period and then starts a calculation or a report with
 * them. Energiezeitraum_waehlen collects the kinds and calls Oeffnen, which runs ComboBox1Click to
 * load the book of the chosen kind and preset the period. The check box slots switch one another
 * through ankreuzen, and ButtonCheck turns the result into Zeitraumart. Button1Click writes the
 * period to variables outside the class and branches on Aktion, so those must be set before
 * anything is started.
 */
#include "energy/widgets/energie_auswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/zeitraumfelder.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

TE_ausw* E_Auswahl = nullptr;
// Empty until a report is installed; Button1Click tests it before the call.
std::function<void()> Auswahl_Energiedruck;

namespace {

// Exists only so that the registration runs at program start; the registered function empties the
// report hook again.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Auswahl_Energiedruck = nullptr; });

const QString kKeinJahr = QStringLiteral(" Sie müssen erst noch ein Jahr auswählen.  ");

}  // namespace

TE_ausw::TE_ausw(QWidget* parent) : QDialog(parent) {
  E_Auswahl = this;
  setObjectName(QStringLiteral("TE_ausw"));
  setWindowTitle(QStringLiteral("Hausenergiedaten berechnen"));
  setAutoFillBackground(true);

  Panel5 = Farbpanel(this, QStringLiteral("Panel5"));
  ComboBox1 = Benannt(new QComboBox(Panel5), QStringLiteral("ComboBox1"));
  QLabel* art = Beschriftung(QStringLiteral("Hausenergieart wählen"), Panel5, QStringLiteral("Label1"), ComboBox1);

  // Assigns only the base part of the dialog, which makes the built boxes available under their
  // own names. It has to come before the layout, the tab order and the connections, as all of them
  // use these pointers.
  static_cast<Zeitraumfelder&>(*this) = Zeitraumfelder_bauen(Panel5);

  auto* innen = new QVBoxLayout(Panel5);
  innen->setContentsMargins(12, 10, 12, 10);
  innen->addWidget(art);
  innen->addWidget(ComboBox1);
  innen->addWidget(GroupBox1);
  innen->addWidget(GroupBox2);

  Panel1 = Dialograhmen(this, Panel5, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Berechnen >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  Tabfolge_setzen({ComboBox1, CheckBox2, ComboBox2, CheckBox3, ComboBox3, ComboBox4, CheckBox4, RxSpinEdit1, CheckBox5,
                   RxSpinEdit2, RxSpinEdit3, Button1, Button2, Button3});

  // activated reports only a choice by the user, so filling the list in Oeffnen does not load a
  // book for each change; Oeffnen calls the slot itself, once.
  connect(ComboBox1, &QComboBox::activated, this, &TE_ausw::ComboBox1Click);
  // clicked stays silent when setChecked is called from code; that is why ankreuzen runs the slots
  // itself.
  connect(CheckBox2, &QCheckBox::clicked, this, &TE_ausw::CheckBox2Click);
  connect(CheckBox3, &QCheckBox::clicked, this, &TE_ausw::CheckBox3Click);
  connect(CheckBox4, &QCheckBox::clicked, this, &TE_ausw::CheckBox4Click);
  connect(CheckBox5, &QCheckBox::clicked, this, &TE_ausw::CheckBox5Click);
  connect(Button1, &QPushButton::clicked, this, &TE_ausw::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_ausw::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_ausw::Button3Click);

  adjustSize();
  setFixedSize(std::max(width(), 420), height());
  Dialog_platzieren(this);
}

TE_ausw::~TE_ausw() {
  if (E_Auswahl == this) E_Auswahl = nullptr;
}

void TE_ausw::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, width() / 2);
}

void TE_ausw::Oeffnen(const QStringList& arten, qint32 aktion) {
  ComboBox1->clear();
  ComboBox1->addItems(arten);
  // The index is -1 for an empty list, which gives an empty text, and ComboBox1Click then leaves
  // options and book alone.
  ComboBox1->setCurrentIndex(arten.isEmpty() ? -1 : 0);
  Aktion = aktion;
  ComboBox1Click();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel5, Rollenfarbe(Farbsatz::Innenflaechen));
  // Not through the command frame's end: after "Berechnen >>" the data
  // screen stays away while the table or the report is open.
  exec();
}

// Escape, the window's close button and "Beenden" all end here. accept does not, so Button1Click
// has to bring the data screen back itself where nothing is started.
void TE_ausw::reject() {
  QDialog::reject();
  Datenbild_wieder_zeigen();
}

void TE_ausw::ComboBox1Click() {
  const QString text = ComboBox1->currentText();
  const QString endung = Energieendung_von_Art(text);
  // A kind without a known ending keeps the previous one.
  if (!endung.isEmpty()) Energieendung = endung;
  if (!text.isEmpty()) {
    // Stored without the ending, which goes into a field of its own; Energiedateiname joins both.
    // Object "H1" and flat "W2" give "H1_W2" here and "H1_W2" plus the ending as the file name.
    Optionen.setText(Optionssatz::Energiebuchname, QString(AktivesObjekt + QLatin1Char('_') + AktiveWohnung));
    Optionen.setText(Optionssatz::Energieendung_gespeichert, Energieendung);
    opt_speichern();
    Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
    // Needs the new Energiedateiname and has to run before the year boxes below take their limits
    // from the book.
    Energiebuch_lesen();
  }
  if (const std::optional<Energiesorte> sorte = Energiesorte_von(Energieendung)) {
    Energieart = Energieartwort(*sorte);
    if (const std::optional<QString> einheit =
            Energieeinheit_fuer(4, *sorte, Optionen.text(Optionssatz::Waehrungstext),
                                EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)))
      Energieeinheit = *einheit;
  }
  // ButtonCheck sets this only when a matching box is checked, so the value of an earlier choice
  // must be cleared here.
  Zeitraumart = 0;
  Befehl_vorbereiten(false);
  setWindowTitle(QStringLiteral("Daten berechnen"));
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));

  ComboBox2->setCurrentIndex(0);
  ComboBox3->setCurrentIndex(0);
  ComboBox4->setCurrentIndex(11);
  // The year boxes hold the years of the book: a year outside is replaced by the nearest end.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3}) s->setRange(Jahr_min_Energie, Jahr_bis);
  // Set after the ranges, otherwise the limits of the previous book would cut the values. A book
  // from 2019 to 2023 presets 2023 as the single year and 2019 to 2023 as the range.
  RxSpinEdit1->setValue(Jahr_bis);
  RxSpinEdit2->setValue(Jahr_min_Energie);
  RxSpinEdit3->setValue(Jahr_bis);
  // Disabled directly, because ankreuzen does nothing for a box that is already unchecked and its
  // slot would not run.
  for (QWidget* w :
       {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4),
        static_cast<QWidget*>(RxSpinEdit1), static_cast<QWidget*>(RxSpinEdit2), static_cast<QWidget*>(RxSpinEdit3)})
    w->setEnabled(false);
  Button1->setEnabled(true);
  for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5}) ankreuzen(c, false);
  ButtonCheck();
}

void TE_ausw::ankreuzen(QCheckBox* box, bool an) {
  // Ends the mutual calls: a box already in the wanted state does not run its slot again.
  if (box->isChecked() == an) return;
  box->setChecked(an);
  if (box == CheckBox2) CheckBox2Click();
  if (box == CheckBox3) CheckBox3Click();
  if (box == CheckBox4) CheckBox4Click();
  if (box == CheckBox5) CheckBox5Click();
}

void TE_ausw::CheckBox2Click() {
  const bool an = CheckBox2->isChecked();
  // Has to come before CheckBox4 is set. With CheckBox3 and CheckBox4 on, unchecking CheckBox3
  // also takes CheckBox4 away, and the line further down checks it again; the other way round the
  // month would be left without a year.
  if (an) ankreuzen(CheckBox3, false);
  ComboBox2->setEnabled(an);
  // A month brings the single year with it and takes it away again. A year range chosen afterwards
  // in CheckBox5 remains when the month is unchecked.
  ankreuzen(CheckBox4, an);
  ButtonCheck();
}

void TE_ausw::CheckBox3Click() {
  const bool an = CheckBox3->isChecked();
  if (an) ankreuzen(CheckBox2, false);
  ComboBox3->setEnabled(an);
  ComboBox4->setEnabled(an);
  ankreuzen(CheckBox4, an);
  ButtonCheck();
}

void TE_ausw::CheckBox4Click() {
  const bool an = CheckBox4->isChecked();
  // Single year and year range exclude each other; the month boxes stay as they are, so a month
  // can go with either.
  if (an) ankreuzen(CheckBox5, false);
  RxSpinEdit1->setEnabled(an);
  ButtonCheck();
}

void TE_ausw::CheckBox5Click() {
  const bool an = CheckBox5->isChecked();
  if (an) {
    ankreuzen(CheckBox4, false);
    // Interim values only: Button1Click reads both boxes again, so later changes to the years
    // count.
    Jahr_von = RxSpinEdit2->value();
    Jahr_bis = RxSpinEdit3->value();
  }
  RxSpinEdit2->setEnabled(an);
  RxSpinEdit3->setEnabled(an);
  ButtonCheck();
}

void TE_ausw::ButtonCheck() {
  const bool monat = CheckBox2->isChecked(), monat_von = CheckBox3->isChecked();
  const bool jahr = CheckBox4->isChecked(), jahr_von = CheckBox5->isChecked();
  // Later lines override earlier ones: month and single year first give 3, then 5. Month range and
  // year range first give 4, then 8.
  if (jahr) Zeitraumart = 3;
  if (jahr_von) Zeitraumart = 4;
  if (monat && jahr) Zeitraumart = 5;
  if (monat && jahr_von) Zeitraumart = 6;
  if (monat_von && jahr) Zeitraumart = 7;
  if (monat_von && jahr_von) Zeitraumart = 8;
  Button1->setEnabled(monat || monat_von || jahr || jahr_von);
}

void TE_ausw::Button1Click() {
  // Closes the dialog first; the rest still runs before exec returns in Oeffnen.
  accept();
  Energieart_Auswahl = Energieart;
  Monatsname_von.clear();
  Monatsname_bis.clear();
  // The boxes keep their own values, so clearing these variables does not lose the chosen years.
  Jahr_min_Energie = 0;
  Jahr_bis = 0;
  // Reached with a month but no year, since the year can be unchecked on its own. Only then does
  // the message follow the beep.
  if (!CheckBox4->isChecked() && !CheckBox5->isChecked()) {
    messages::beep();
    if (CheckBox2->isChecked() || CheckBox3->isChecked()) messages::information(kKeinJahr);
    Datenbild_wieder_zeigen();
    return;
  }
  if (CheckBox2->isChecked()) {
    Monatsname_von = ComboBox2->currentText();
    // A name that yields 0 leaves the previous month number in place.
    if (const int m = Monatsnummer(Monatsname_von)) Monat_von = m;
  }
  // A range uses the same start variables as a single month and adds the end; for a single month
  // Monatsname_bis stays empty.
  if (CheckBox3->isChecked()) {
    Monatsname_von = ComboBox3->currentText();
    if (const int m = Monatsnummer(Monatsname_von)) Monat_von = m;
    Monatsname_bis = ComboBox4->currentText();
    if (const int m = Monatsnummer(Monatsname_bis)) Monat_bis = m;
  }
  // A single year 2023 gives Jahr_von 2023 and Jahr_bis 0; a range from 2019 to 2023 fills both.
  Jahr_von = CheckBox4->isChecked() ? RxSpinEdit1->value() : 0;
  Jahr_bis = 0;
  if (CheckBox5->isChecked()) {
    Jahr_von = RxSpinEdit2->value();
    Jahr_bis = RxSpinEdit3->value();
  }
  switch (Aktion) {
    case 0:
      // Without the calculation window nothing would be left on screen, hence the data screen in
      // the other branch.
      if (E_berechnen)
        E_berechnen->daten_berechnen();
      else
        Datenbild_wieder_zeigen();
      break;
    case 2:
      Befehl_vorbereiten(true);
      // The title is set only if a report window came back.
      if (TForm14* f = TForm14::Bericht_zeigen(&TForm14::drucken_energie_berechnen))
        f->setWindowTitle(QStringLiteral("> Voruzazavizazer berechen <"));
      break;
    case 9:
      Befehl_vorbereiten(true);
      if (Auswahl_Energiedruck)
        Auswahl_Energiedruck();
      else
        Datenbild_wieder_zeigen();
      break;
    default: break;
  }
}

void TE_ausw::Button2Click() { reject(); }

void TE_ausw::Button3Click() {
  if (Aktion == 0 || Aktion == 2) Hilfe_aufrufen(1350);
}

void Energiezeitraum_waehlen(qint32 aktion) {
  Befehl_vorbereiten(false);
  const QStringList arten = Energiearten_der_Wohnung(AktivesObjekt, AktiveWohnung);
  // The message appears only for a missing book; without the dialog just the data screen returns.
  // Oeffnen is therefore reached with at least one kind.
  if (arten.isEmpty() || !E_Auswahl) {
    if (arten.isEmpty()) messages::information(Keine_Energiedaten_Text);
    Datenbild_wieder_zeigen();
    return;
  }
  E_Auswahl->Oeffnen(arten, aktion);
}
