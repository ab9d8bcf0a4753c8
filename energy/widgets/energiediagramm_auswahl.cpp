/*
 * Collects what a chart is to show, namely a kind of energy, one of eight contents and a period,
 * and opens the chart window with it. Energiediagramm_waehlen finds the flat's kinds and hands
 * them to Oeffnen, which runs the dialog modally. Choosing a kind loads its book and resets the
 * other fields; the check box handlers then keep the period choices consistent with each other.
 * Button1Click turns the ticks into Zeitraumart and the year and month globals, which Wahl copies
 * for the chart. Wahl therefore has to run after they are set.
 */
#include "energy/widgets/energiediagramm_auswahl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/energiediagramm_fenster.h"
#include "energy/widgets/zeitraumfelder.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"

TE_Dia_ausw* E_Dia_ausw = nullptr;

namespace {

const QString kKeinJahr = QStringLiteral(" Sie müssen erst noch ein Jahr auswählen.  ");
const QString kJahre_verkehrt =
    QStringLiteral(" Das Jahr bei \"Jahr von\" liegt nach dem Jahr bei \"bis\".  \n Bitte wählen Sie die Jahre neu.  ");

}  // namespace

TE_Dia_ausw::TE_Dia_ausw(QWidget* parent) : QDialog(parent) {
  E_Dia_ausw = this;
  setObjectName(QStringLiteral("TE_Dia_ausw"));
  setWindowTitle(QStringLiteral("Daten berechnen"));
  setAutoFillBackground(true);

  Panel4 = Farbpanel(this, QStringLiteral("Panel4"));
  ComboBox1 = Benannt(new QComboBox(Panel4), QStringLiteral("ComboBox1"));
  QLabel* art = Beschriftung(QStringLiteral("Hausenergieart wählen"), Panel4, QStringLiteral("Label1"), ComboBox1);

  GroupBox3 = Benannt(new QGroupBox(QStringLiteral("Auswahl"), Panel4), QStringLiteral("GroupBox3"));
  const char* titel[] = {"Verbrauch",           "Kosten",     "Differenz Kosten",  "Differenz Prozent",
                         "Verbrauch/Ges-Summe", "Preis per ", "Kosten / Abschlag", "Guthaben / Nachzahlungen"};
  auto* g3 = new QGridLayout(GroupBox3);
  for (int i = 0; i < 8; ++i) {
    auto* r =
        Benannt(new QRadioButton(QString::fromUtf8(titel[i]), GroupBox3), QStringLiteral("RadioButton%1").arg(i + 1));
    // Two columns of four: i = 5, "Preis per ", lands in row 1 of column 1, counted from 0, and
    // reports content 6.
    g3->addWidget(r, i % 4, i / 4);
    connect(r, &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i + 1); });
    inhalte_ << r;
  }
  // The named pointers refer to the same buttons as inhalte_, so the number in the name is also
  // the number of the content.
  RadioButton1 = inhalte_[0];
  RadioButton2 = inhalte_[1];
  RadioButton3 = inhalte_[2];
  RadioButton4 = inhalte_[3];
  RadioButton5 = inhalte_[4];
  RadioButton6 = inhalte_[5];
  RadioButton7 = inhalte_[6];
  RadioButton8 = inhalte_[7];

  // Assigns only the Zeitraumfelder part of this object. The layout, the tab order and the
  // connections below use its widgets, so it has to come first.
  static_cast<Zeitraumfelder&>(*this) = Zeitraumfelder_bauen(Panel4);

  auto* innen = new QVBoxLayout(Panel4);
  innen->setContentsMargins(12, 10, 12, 10);
  innen->addWidget(art);
  innen->addWidget(ComboBox1);
  innen->addWidget(GroupBox3);
  innen->addWidget(GroupBox1);
  innen->addWidget(GroupBox2);

  Panel1 = Dialograhmen(this, Panel4, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Berechnen "), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  QList<QWidget*> folge{ComboBox1};
  for (QRadioButton* r : inhalte_) folge << r;
  folge << QList<QWidget*>{CheckBox2, ComboBox2,   CheckBox3,   ComboBox3, ComboBox4, CheckBox4, RxSpinEdit1,
                           CheckBox5, RxSpinEdit2, RxSpinEdit3, Button1,   Button2,   Button3};
  Tabfolge_setzen(folge);

  // Qt sends activated and clicked for the user's actions, not for setCurrentIndex or setChecked.
  // Code that changes a field must therefore call the handler itself, as Oeffnen and ankreuzen do.
  connect(ComboBox1, &QComboBox::activated, this, &TE_Dia_ausw::ComboBox1Click);
  connect(CheckBox2, &QCheckBox::clicked, this, &TE_Dia_ausw::CheckBox2Click);
  connect(CheckBox3, &QCheckBox::clicked, this, &TE_Dia_ausw::CheckBox3Click);
  connect(CheckBox4, &QCheckBox::clicked, this, &TE_Dia_ausw::CheckBox4Click);
  connect(CheckBox5, &QCheckBox::clicked, this, &TE_Dia_ausw::CheckBox5Click);
  connect(Button1, &QPushButton::clicked, this, &TE_Dia_ausw::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_Dia_ausw::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_Dia_ausw::Button3Click);

  adjustSize();
  setFixedSize(std::max(width(), 460), height());
  Dialog_platzieren(this);
}

TE_Dia_ausw::~TE_Dia_ausw() {
  if (E_Dia_ausw == this) E_Dia_ausw = nullptr;
}

void TE_Dia_ausw::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, width() / 2);
}

void TE_Dia_ausw::Oeffnen(const QStringList& arten) {
  ComboBox1->clear();
  ComboBox1->addItems(arten);
  // An empty list selects nothing; otherwise the first kind is preset, and the handler is called
  // by hand to load its book.
  ComboBox1->setCurrentIndex(arten.isEmpty() ? -1 : 0);
  ComboBox1Click();
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  for (QWidget* w : {static_cast<QWidget*>(Panel4), static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                     static_cast<QWidget*>(GroupBox3)})
    Hintergrund_setzen(w, Rollenfarbe(Farbsatz::Innenflaechen));
  // Not through the command frame's end: the data screen stays away while the chart is open.
  exec();
}

// Escape, the window's close button and "Beenden" come through here and bring the data screen
// back. accept does not, so the screen stays away when a chart opens.
void TE_Dia_ausw::reject() {
  QDialog::reject();
  Datenbild_wieder_zeigen();
}

// Makes the chosen kind the current one and puts the whole form back to its starting state, so
// period ticks made for the previous kind are lost. With an empty text nothing is saved and no
// book is read.
void TE_Dia_ausw::ComboBox1Click() {
  const QString text = ComboBox1->currentText();
  const QString endung = Energieendung_von_Art(text);
  // A text without a known ending keeps the previous Energieendung.
  if (!endung.isEmpty()) Energieendung = endung;
  if (!text.isEmpty()) {
    // The book name is stored without its ending, which has an option of its own.
    Optionen.setText(Optionssatz::Energiebuchname, QString(AktivesObjekt + QLatin1Char('_') + AktiveWohnung));
    Optionen.setText(Optionssatz::Energieendung_gespeichert, Energieendung);
    opt_speichern();
    Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + Energieendung;
  }
  const qint32 einheit = EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit);
  if (const std::optional<Energiesorte> sorte = Energiesorte_von(Energieendung)) {
    Energieart = Energieartwort(*sorte);
    if (const std::optional<QString> e =
            Energieeinheit_fuer(4, *sorte, Optionen.text(Optionssatz::Waehrungstext), einheit))
      Energieeinheit = *e;
  }
  if (!text.isEmpty()) Energiebuch_lesen();
  Zeitraumart = 0;
  Befehl_vorbereiten(false);
  setWindowTitle(QStringLiteral("Daten als Diagramm ausgeben"));
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));

  ComboBox2->setCurrentIndex(0);
  ComboBox3->setCurrentIndex(0);
  ComboBox4->setCurrentIndex(11);
  // The range goes before the values, because a spin box cuts a value to its current range. For a
  // book from 2015 to 2023 the single year starts at 2023 and the year range at 2015 to 2023.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3}) s->setRange(Jahr_min_Energie, Jahr_bis);
  RxSpinEdit1->setValue(Jahr_bis);
  RxSpinEdit2->setValue(Jahr_min_Energie);
  RxSpinEdit3->setValue(Jahr_bis);
  // Disabled directly, because ankreuzen returns at once for a box that is already off and its
  // handler would then not do it.
  for (QWidget* w :
       {static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(ComboBox4),
        static_cast<QWidget*>(RxSpinEdit1), static_cast<QWidget*>(RxSpinEdit2), static_cast<QWidget*>(RxSpinEdit3)})
    w->setEnabled(false);
  for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5}) ankreuzen(c, false);
  // setChecked alone sends no click, so the content is reported by the call that follows.
  RadioButton1->setChecked(true);
  RadioButtonClick(1);

  // These kWh texts stay for each kind not named below and for oil with a unit outside 1 to 3.
  // Unit 2 changes the consumption text only and keeps the price per kWh.
  QString verbrauch = QStringLiteral("Verbrauch in kWh"), preis = QStringLiteral("Preisentwicklung per kWh");
  if (Energieart == QLatin1String("Wasser")) {
    verbrauch = QStringLiteral("Verbrauch in m³");
    preis = QStringLiteral("Preisentwicklung per m³");
  } else if (Energieart == QStringLiteral("Heizöl")) {
    if (einheit == 1) {
      verbrauch = QStringLiteral("Verbrauch in Litern");
      preis = QStringLiteral("Preisentwicklung per Liter");
    } else if (einheit == 2) {
      verbrauch = QStringLiteral("Verbrauch in Kwh");
    } else if (einheit == 3) {
      verbrauch = QStringLiteral("Verbrauch in /h");
      preis = QStringLiteral("Preisentwicklung per /h");
    }
  }
  RadioButton1->setText(verbrauch);
  RadioButton6->setText(preis);
  ButtonCheck();
}

// Sets a box and runs its handler as a click would. The early return when nothing changes ends the
// chain, since the handlers switch each other's boxes through this method.
void TE_Dia_ausw::ankreuzen(QCheckBox* box, bool an) {
  if (box->isChecked() == an) return;
  box->setChecked(an);
  if (box == CheckBox2) CheckBox2Click();
  if (box == CheckBox3) CheckBox3Click();
  if (box == CheckBox4) CheckBox4Click();
  if (box == CheckBox5) CheckBox5Click();
}

// A single month excludes the month range and ticks the single year with it. The user can then
// tick CheckBox5 instead, which drops CheckBox4 but keeps the month: the same month over several
// years.
void TE_Dia_ausw::CheckBox2Click() {
  const bool an = CheckBox2->isChecked();
  if (an) ankreuzen(CheckBox3, false);
  ComboBox2->setEnabled(an && CheckBox2->isEnabled());
  ankreuzen(CheckBox4, an);
  ButtonCheck();
}

void TE_Dia_ausw::CheckBox3Click() {
  const bool an = CheckBox3->isChecked();
  if (an) {
    ankreuzen(CheckBox2, false);
    ankreuzen(CheckBox5, false);
  }
  ComboBox3->setEnabled(an);
  ComboBox4->setEnabled(an);
  // A month range goes with one year only, so the year range is locked while it is ticked.
  CheckBox5->setEnabled(!an);
  // Has to follow the unticking above: clearing CheckBox2 runs CheckBox2Click, which also clears
  // CheckBox4. With CheckBox2 and CheckBox4 ticked, a click on CheckBox3 thus ends with CheckBox3
  // and CheckBox4 ticked.
  ankreuzen(CheckBox4, an);
  ButtonCheck();
}

void TE_Dia_ausw::CheckBox4Click() {
  const bool an = CheckBox4->isChecked();
  // Single year and year range exclude each other; CheckBox5Click does the same the other way
  // round.
  if (an) ankreuzen(CheckBox5, false);
  RxSpinEdit1->setEnabled(an);
  ButtonCheck();
}

void TE_Dia_ausw::CheckBox5Click() {
  const bool an = CheckBox5->isChecked();
  if (an) ankreuzen(CheckBox4, false);
  RxSpinEdit2->setEnabled(an);
  RxSpinEdit3->setEnabled(an);
  ButtonCheck();
}

void TE_Dia_ausw::ButtonCheck() {
  // One tick is enough here, even a month without a year; Button1Click refuses that case.
  Button1->setEnabled(CheckBox2->isChecked() || CheckBox3->isChecked() || CheckBox4->isChecked() ||
                      CheckBox5->isChecked());
}

void TE_Dia_ausw::RadioButtonClick(qint32 inhalt) {
  Diagramminhalt = inhalt;
  // The credits have no chart of a single month; a tick made before stays.
  CheckBox2->setEnabled(inhalt != 8);
  // Since the tick survives content 8, going back to another content makes the month list usable
  // again without a new click.
  ComboBox2->setEnabled(inhalt != 8 && CheckBox2->isChecked());
}

// Takes a snapshot of the globals and the displayed texts; later changes to either do not reach
// the returned value.
Energiediagrammwahl TE_Dia_ausw::Wahl() const {
  Energiediagrammwahl w;
  w.zeitraumart = Zeitraumart;
  w.inhalt = Diagramminhalt;
  w.jahr_von = Jahr_von;
  w.jahr_bis = Jahr_bis_Diagramm;
  w.monat_von = Monat_von;
  w.monat_bis = Monat_bis;
  w.energieart = Energieart;
  w.auswahl = Energieart_Auswahl;
  w.waehrung = Optionen.text(Optionssatz::Waehrungstext).trimmed();
  w.monatstext = ComboBox2->currentText();
  w.jahr_von_text = RxSpinEdit2->text();
  w.jahr_bis_text = RxSpinEdit3->text();
  return w;
}

void TE_Dia_ausw::Button1Click() {
  Energieart_Auswahl = Energieart;
  const bool monat = CheckBox2->isChecked(), monat_von = CheckBox3->isChecked();
  const bool jahr = CheckBox4->isChecked(), jahr_von = CheckBox5->isChecked();
  // A text that yields month number 0 leaves the earlier month in place.
  if (monat)
    if (const int m = Monatsnummer(ComboBox2->currentText())) Monat_von = m;
  if (monat_von) {
    if (const int m = Monatsnummer(ComboBox3->currentText())) Monat_von = m;
    if (const int m = Monatsnummer(ComboBox4->currentText())) Monat_bis = m;
  }
  // Possible because the user can untick the year again after a month box has ticked it.
  if ((monat || monat_von) && !jahr && !jahr_von) {
    messages::beep();
    messages::information(kKeinJahr);
    return;
  }
  // Equal years pass, so 2020 to 2020 is a valid range, while 2021 to 2020 is refused and the
  // dialog stays open.
  if (jahr_von && RxSpinEdit2->value() > RxSpinEdit3->value()) {
    messages::hint(kJahre_verkehrt);
    return;
  }
  // The pairs with a month are tested before the year alone, which would match them too. CheckBox2
  // with CheckBox5 and 2018 to 2022 gives Zeitraumart 2, Jahr_von 2018 and Jahr_bis_Diagramm 2022.
  if (monat && jahr) {
    Zeitraumart = 1;
    Jahr_von = RxSpinEdit1->value();
  } else if (monat && jahr_von) {
    Zeitraumart = 2;
    Jahr_von = RxSpinEdit2->value();
    Jahr_bis_Diagramm = RxSpinEdit3->value();
  } else if (monat_von && jahr) {
    Zeitraumart = 3;
    Jahr_von = RxSpinEdit1->value();
  } else if (jahr) {
    // A whole year is treated as the month range 1 to 12 and shares Zeitraumart 3 with it.
    Zeitraumart = 3;
    Jahr_von = RxSpinEdit1->value();
    Jahr_bis_Diagramm = 0;
    Monat_von = 1;
    Monat_bis = 12;
  } else if (jahr_von) {
    Zeitraumart = 4;
    Jahr_von = RxSpinEdit2->value();
    Jahr_bis_Diagramm = RxSpinEdit3->value();
  } else {
    return;
  }
  const Energiediagrammwahl w = Wahl();
  accept();
  // Created on the heap with the main window as parent, so it outlives this method and is deleted
  // with the main window at the latest.
  auto* fenster = new TE_diagr(Hauptfenster());
  Hintergrund_setzen(fenster->Panel1, Rollenfarbe(Farbsatz::Umrandung));
  // Only a year range without months is drawn by year; Zeitraumart 1 to 3 go to the monthly chart.
  if (w.zeitraumart == 4)
    fenster->statistik_jahr(w);
  else
    fenster->statistik_monat(w);
}

void TE_Dia_ausw::Button2Click() { reject(); }

void TE_Dia_ausw::Button3Click() { Hilfe_aufrufen(2200); }

void Energiediagramm_waehlen() {
  Befehl_vorbereiten(true);
  const QStringList arten = Energiearten_der_Wohnung(AktivesObjekt, AktiveWohnung);
  // The dialog has to exist before this command runs. Without it, or without a book for the flat,
  // the data screen comes back; the message is shown only when books are lacking.
  if (arten.isEmpty() || !E_Dia_ausw) {
    if (arten.isEmpty()) messages::information(Keine_Energiedaten_Text);
    Datenbild_wieder_zeigen();
    return;
  }
  E_Dia_ausw->Oeffnen(arten);
}
