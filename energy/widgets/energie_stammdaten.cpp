/*
 * Builds, fills and saves the form for a flat's energy master record. The constructor creates the
 * inputs and spreads them over four tabs. Oeffnen calls Ste_lesen and then Fuellen, which copies
 * the shared EnergieStammdaten into the inputs; Button1Click takes the inputs back into that
 * record and has it written. The table kFelder links input, record field and decimals, so filling
 * and saving walk the same list. The heating-oil unit travels outside the table, through three
 * radio buttons and the numbers 1 to 3.
 */
#include "energy/widgets/energie_stammdaten.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energiefelder.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/wohnung_wahl.h"

TE_stamm* E_stamm = nullptr;

namespace {

// The seventeen edits and their fields in the order of the save.
struct Feld {
  // Index into CurrencyEdit, not the position in the table: input 14 stands fourth.
  int nummer;
  DoubleField feld;
  int stellen;
};
// Each number from 1 to 17 has to occur once: an input left out would be neither filled nor saved.
constexpr Feld kFelder[] = {
    {1, EnergieStammsatz::Preis_Strom, 4},       {2, EnergieStammsatz::Abschlag_Strom, 2},
    {3, EnergieStammsatz::Grundpreis_Strom, 2},  {14, EnergieStammsatz::MwSt_Strom, 2},
    {4, EnergieStammsatz::Preis_Gas, 4},         {5, EnergieStammsatz::Abschlag_Gas, 2},
    {6, EnergieStammsatz::Grundpreis_Gas, 2},    {7, EnergieStammsatz::Gasfaktor, 6},
    {15, EnergieStammsatz::MwSt_Gas, 2},         {8, EnergieStammsatz::Preis_Wasser, 4},
    {9, EnergieStammsatz::Abschlag_Wasser, 2},   {10, EnergieStammsatz::Grundpreis_Wasser, 2},
    {16, EnergieStammsatz::MwSt_Wasser, 2},      {11, EnergieStammsatz::Preis_Heizoel, 2},
    {12, EnergieStammsatz::Abschlag_Heizoel, 2}, {13, EnergieStammsatz::Grundpreis_Heizoel, 2},
    {17, EnergieStammsatz::MwSt_Heizoel, 2},
};

// Searches from the front: stellen_von(7) stops at the eighth entry and returns 6. The closing 2
// is for numbers outside the table, which the constructor's loop from 1 to 17 never asks for.
int stellen_von(int nummer) {
  for (const Feld& f : kFelder)
    if (f.nummer == nummer) return f.stellen;
  return 2;
}

}  // namespace

TE_stamm::TE_stamm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TE_stamm"));
  setWindowTitle(QStringLiteral("Stammdaten Hausenergie"));
  setAutoFillBackground(true);

  auto* innen = Farbpanel(this, QStringLiteral("Panel2"));
  PageControl1 = Benannt(new QTabWidget(innen), QStringLiteral("PageControl1"));
  (new QVBoxLayout(innen))->addWidget(PageControl1);
  CurrencyEdit[0] = nullptr;
  // The inputs start without a parent because their tabs do not exist yet; `reihe` below hands
  // each one to its panel. A number that no tab passes to `reihe` would stay without an owner.
  for (int i = 1; i <= 17; ++i)
    CurrencyEdit[i] = Benannt(new TEnergiezahl(stellen_von(i), nullptr), QStringLiteral("CurrencyEdit%1").arg(i));

  struct Seite {
    const char* titel;
    const char* preis;
    int preisfeld, abschlag, grundpreis, mwst;
  };
  // The four numbers are CurrencyEdit indexes in row order. VAT has 14 to 17, apart from the 1 to
  // 13 of the other inputs.
  const Seite seiten[] = {{"Strom", "Preis per kWh", 1, 2, 3, 14},
                          {"Gas", "Preis per kWh", 4, 5, 6, 15},
                          {"Wasser", "Preis per m3", 8, 9, 10, 16},
                          {"Heizöl", "Preis per Liter", 11, 12, 13, 17}};
  int n = 0;
  for (const Seite& s : seiten) {
    auto* tab = Benannt(new QWidget, QStringLiteral("TabSheet%1").arg(++n));
    // Gives Panel3 to Panel6, as 1 and 2 belong to the button bar and the inner panel. Fuellen
    // finds the panels by these names to colour them.
    auto* panel = Farbpanel(tab, QStringLiteral("Panel%1").arg(n + 2));
    (new QVBoxLayout(tab))->addWidget(panel);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(12, 10, 12, 10);
    g->setVerticalSpacing(6);
    int zeile = 0;
    // Puts caption, input and optional unit label into the next grid row and moves `zeile` on. The
    // caption is returned so that the heating-oil tab can keep its price caption for later
    // changes.
    const auto reihe = [&](const QString& text, int nummer, QLabel* einheit) {
      TEnergiezahl* feld = CurrencyEdit[nummer];
      feld->setParent(panel);
      QLabel* l = Beschriftung(text, panel, QStringLiteral("Label_%1").arg(nummer), feld);
      g->addWidget(l, zeile, 0);
      g->addWidget(feld, zeile, 1);
      if (einheit) g->addWidget(einheit, zeile, 2);
      ++zeile;
      return l;
    };
    // The label starts empty and is remembered in waehrung_, because Fuellen sets the currency
    // text each time. The "%" labels stay out of that list and so keep their text.
    const auto waehrung = [&](int nummer) {
      QLabel* w = Beschriftung(QString(), panel, QStringLiteral("Waehrung%1").arg(nummer));
      waehrung_ << w;
      return w;
    };
    QLabel* preis = reihe(QString::fromUtf8(s.preis), s.preisfeld, waehrung(s.preisfeld));
    reihe(QStringLiteral("Abschlagszahlung"), s.abschlag, waehrung(s.abschlag));
    reihe(QStringLiteral("Monatlicher Grundpreis"), s.grundpreis, waehrung(s.grundpreis));
    reihe(QStringLiteral("Mwst."), s.mwst,
          Beschriftung(QStringLiteral("%"), panel, QStringLiteral("Prozent%1").arg(n)));
    if (n == 1) {
      Button4 =
          Knopf(QStringLiteral("Energie-Stammdaten aus anderer Wohnung übernehmen."), panel, QStringLiteral("Button4"));
      g->addWidget(Button4, zeile++, 0, 1, 3);
    } else if (n == 2) {
      reihe(QStringLiteral("Umrechnungsfaktor"), 7, waehrung(7));
    } else if (n == 4) {
      // The radio button slots reword this caption together with Label22.
      Label15 = preis;
      // The unit beside the price's currency: "€" per "Liter".
      Label22 = Beschriftung(QStringLiteral("Liter"), panel, QStringLiteral("Label22"));
      // Row 0 is the price row; column 2 already holds the currency, so the unit goes into column
      // 3.
      g->addWidget(Label22, 0, 3);
      RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Erfassen und Berechnen per Liter"), panel),
                             QStringLiteral("RadioButton1"));
      RadioButton2 = Benannt(new QRadioButton(QStringLiteral("Erfassen und Berechnen per kW/h"), panel),
                             QStringLiteral("RadioButton2"));
      RadioButton3 = Benannt(new QRadioButton(QStringLiteral("Erfassen und Berechnen nach Betriebsstunden (h)"), panel),
                             QStringLiteral("RadioButton3"));
      // The shared parent panel makes the three exclude one another.
      for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) g->addWidget(r, zeile++, 0, 1, 3);
    }
    // `zeile` is now the first unused row; it takes the spare height and keeps the inputs together
    // at the top.
    g->setRowStretch(zeile, 1);
    g->setColumnStretch(1, 1);
    PageControl1->addTab(tab, QString::fromUtf8(s.titel));
  }

  Panel1 = Dialograhmen(this, innen, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  connect(Button1, &QPushButton::clicked, this, &TE_stamm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_stamm::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_stamm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TE_stamm::Button4Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &TE_stamm::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TE_stamm::RadioButton2Click);
  connect(RadioButton3, &QRadioButton::clicked, this, &TE_stamm::RadioButton3Click);

  // Up and Down step through every input of the form.
  QList<QWidget*> reihe;
  for (const Feld& f : kFelder) reihe << CurrencyEdit[f.nummer];
  new Formtasten(this, reihe, reihe);

  E_stamm = this;
  // Style and fonts must be applied before sizeHint() is asked, or the fixed size could be
  // measured with the wrong ones.
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(430, 330)));
  Fenster_mittig_platzieren(this, 50);
  // A hidden widget gets its resize event only when shown, so the buttons are placed here once by
  // hand.
  Knoepfe_legen();
}

TE_stamm::~TE_stamm() {
  // The pointer is cleared only if it still names this form, so a later instance stays reachable.
  if (E_stamm == this) E_stamm = nullptr;
}

void TE_stamm::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TE_stamm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TE_stamm::Oeffnen() {
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  if (Ste_lesen() == Stammdatenstatus::Vorgabe)
    Statustext_zeigen(
        QStringLiteral("Für diese Wohnung sind noch keine Energie-Stammdaten gespeichert: es gelten "
                       "Vorgabewerte."));
  // Has to follow Ste_lesen, as it shows what EnergieStammdaten holds. On a form already open it
  // replaces entries not yet saved.
  Fuellen();
  PageControl1->setCurrentIndex(0);
  setWindowTitle(QStringLiteral("Energie-Stammdaten für Wohnung ") + AktiveWohnung);
  // An open form must not be started a second time; refilling it was enough.
  if (isVisible()) return;
  Dialog_zeigen(this, false);
}

void TE_stamm::Fuellen() {
  const QString waehrung = Optionen.text(Optionssatz::Waehrungstext);
  for (QLabel* l : waehrung_) l->setText(waehrung);
  for (QWidget* p : findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel[2-6]$"))))
    Hintergrund_setzen(p, Rollenfarbe(Farbsatz::Innenflaechen));
  // setChecked does not emit clicked, so each case calls the slot itself to bring the captions
  // into line with the unit.
  switch (EnergieStammdaten.int32(EnergieStammsatz::Heizoel_Einheit)) {
    case 1:
      RadioButton1->setChecked(true);
      RadioButton1Click();
      break;
    case 2:
      RadioButton2->setChecked(true);
      RadioButton2Click();
      break;
    case 3:
      RadioButton3->setChecked(true);
      RadioButton3Click();
      break;
    default: break;
  }
  for (const Feld& f : kFelder) CurrencyEdit[f.nummer]->Wert_setzen(EnergieStammdaten.number(f.feld));
}

void TE_stamm::Button1Click() {
  // Starting from a copy keeps every value of the record that the form does not show, and also the
  // old unit if no radio button is checked.
  EnergieStammsatz neu = EnergieStammdaten;
  // An input without a value is stored as 0.
  for (const Feld& f : kFelder) neu.setNumber(f.feld, CurrencyEdit[f.nummer]->Wert().value_or(0.0));
  if (RadioButton1->isChecked()) neu.setInt32(EnergieStammsatz::Heizoel_Einheit, 1);
  if (RadioButton2->isChecked()) neu.setInt32(EnergieStammsatz::Heizoel_Einheit, 2);
  if (RadioButton3->isChecked()) neu.setInt32(EnergieStammsatz::Heizoel_Einheit, 3);
  const EnergieStammsatz alt = EnergieStammdaten;
  // Ste_speichern takes no argument, so the new values go into the shared record before the call;
  // `alt` brings the former ones back if it fails.
  EnergieStammdaten = neu;
  // A failed write has been reported: the inputs stay for another try.
  if (!Ste_speichern()) {
    EnergieStammdaten = alt;
    return;
  }
  Bildschirm_auffrischen();
  accept();
}

// The shared record is untouched until saving, so leaving needs no undoing; the next Oeffnen
// overwrites the inputs.
void TE_stamm::Button2Click() { reject(); }

void TE_stamm::Button3Click() { Hilfe_aufrufen(2350); }

void TE_stamm::Button4Click() {
  Wechselart = 2;
  Befehl_vorbereiten();
  // The chooser lives on the stack and must be coloured, captioned and filled before it is shown.
  // Dialog_zeigen may return only after it has closed.
  TWWechseln wahl(Hauptfenster());
  wahl.Farben_setzen();
  wahl.Beschriften();
  wahl.Liste_fuellen();
  Dialog_zeigen(&wahl, false);
}

// Like its two siblings, changes captions only: the price in the input is not converted, and the
// unit enters the record on saving.
void TE_stamm::RadioButton1Click() {
  Label15->setText(QStringLiteral("Preis per Liter"));
  Label22->setText(QStringLiteral("Liter"));
}

void TE_stamm::RadioButton2Click() {
  Label15->setText(QStringLiteral("Preis per kW/h"));
  Label22->setText(QStringLiteral("kW/h"));
}

void TE_stamm::RadioButton3Click() {
  Label15->setText(QStringLiteral("Preis per h"));
  Label22->setText(QStringLiteral("h"));
}
