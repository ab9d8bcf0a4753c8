/*
 * Lets the user put together a search in an energy book and starts it. Oeffnen resets the form and
 * the shared Aktuelle_Energiesuche, limits the years to those of the book and runs the dialog. The
 * radio buttons and the year box decide which inputs are open, and Button1Click writes the choice
 * into Aktuelle_Energiesuche before it accepts. Only then does Oeffnen call the list's suchenlauf;
 * otherwise the data screen comes back. Since one form serves all calls, whatever a search may
 * leave behind has to be reset in Oeffnen.
 */
#include "energy/widgets/energie_suchen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "energy/core/energieliste.h"
#include "energy/widgets/energieliste.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"

TE_such* E_such = nullptr;

TE_such::TE_such(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TE_such"));
  setWindowTitle(QStringLiteral("Daten suchen."));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  GroupBox2 = Benannt(new QGroupBox(QStringLiteral("Energieart > Strom"), Panel2), QStringLiteral("GroupBox2"));
  RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Monat"), GroupBox2), QStringLiteral("RadioButton1"));
  RadioButton2 = Benannt(new QRadioButton(QStringLiteral("Bemerkung"), GroupBox2), QStringLiteral("RadioButton2"));
  Edit1 = Benannt(new QLineEdit(GroupBox2), QStringLiteral("Edit1"));
  Label1 =
      Beschriftung(QStringLiteral("Suchbegriff eingeben oder auswählen."), GroupBox2, QStringLiteral("Label1"), Edit1);
  CheckBox1 = Benannt(new QCheckBox(QStringLiteral("Exakte suche."), GroupBox2), QStringLiteral("CheckBox1"));
  CheckBox2 = Benannt(new QCheckBox(QStringLiteral("Jahr"), GroupBox2), QStringLiteral("CheckBox2"));
  RxSpinEdit1 = Benannt(new QSpinBox(GroupBox2), QStringLiteral("RxSpinEdit1"));
  RxSpinEdit2 = Benannt(new QSpinBox(GroupBox2), QStringLiteral("RxSpinEdit2"));
  // Only a first, wide range; Oeffnen narrows it to the book at each call.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2}) s->setRange(kJahr_min, kJahr_max);
  Label2 = Beschriftung(QStringLiteral("von"), GroupBox2, QStringLiteral("Label2"), RxSpinEdit1);
  Label3 = Beschriftung(QStringLiteral("bis"), GroupBox2, QStringLiteral("Label3"), RxSpinEdit2);

  auto* g = new QGridLayout(GroupBox2);
  g->addWidget(RadioButton1, 0, 0);
  g->addWidget(RadioButton2, 0, 1);
  g->addWidget(Label1, 1, 0, 1, 4);
  g->addWidget(Edit1, 2, 0, 1, 4);
  g->addWidget(CheckBox1, 3, 0, 1, 2);
  g->addWidget(CheckBox2, 4, 0);
  auto* jahre = new QHBoxLayout;
  jahre->addWidget(Label2);
  jahre->addWidget(RxSpinEdit1);
  jahre->addWidget(Label3);
  jahre->addWidget(RxSpinEdit2);
  jahre->addStretch(1);
  g->addLayout(jahre, 4, 1, 1, 3);
  g->setRowStretch(5, 1);

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Monat"), Panel2), QStringLiteral("GroupBox1"));
  ListBox1 = Benannt(new QListWidget(GroupBox1), QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Monat"));
  // The entries are the month names themselves, since ListBoxClick copies an entry's text into the
  // search field.
  for (int m = 1; m <= 12; ++m) ListBox1->addItem(Monatsname(m));
  ListBox2 = Benannt(new QListWidget(GroupBox1), QStringLiteral("ListBox2"));
  ListBox2->setAccessibleName(QStringLiteral("Bemerkung"));
  // Both lists share this layout but one at a time is visible, and a hidden one takes no room.
  auto* listen = new QVBoxLayout(GroupBox1);
  listen->addWidget(ListBox1);
  listen->addWidget(ListBox2);
  // The fixed width keeps the left side in place when the lists change over.
  GroupBox1->setFixedWidth(220);

  auto* h = new QHBoxLayout(Panel2);
  h->setContentsMargins(12, 10, 12, 10);
  h->addWidget(GroupBox2, 1);
  h->addWidget(GroupBox1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Suchen >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  // clicked reports the user's clicks, not setChecked, so the resets in Oeffnen and
  // Suchfeld_freigeben do not run these slots.
  connect(RadioButton1, &QRadioButton::clicked, this, &TE_such::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TE_such::RadioButton2Click);
  connect(CheckBox2, &QCheckBox::clicked, this, &TE_such::CheckBox2Click);
  connect(ListBox1, &QListWidget::itemClicked, this, &TE_such::ListBoxClick);
  connect(ListBox2, &QListWidget::itemClicked, this, &TE_such::ListBoxClick);
  // textEdited fires for typing only; the clear() in Oeffnen therefore leaves "Suchen >>"
  // disabled.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Button1->setEnabled(true); });
  connect(Button1, &QPushButton::clicked, this, &TE_such::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_such::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_such::Button3Click);

  E_such = this;
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(560, 340)));
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

TE_such::~TE_such() {
  // A newer form may have taken over the pointer; then it is left alone.
  if (E_such == this) E_such = nullptr;
}

void TE_such::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TE_such::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TE_such::Oeffnen() {
  // Search kind and period start afresh, so a period from the last search does not carry over.
  Aktuelle_Energiesuche.Suchart = 1;
  Aktuelle_Energiesuche.Zeitraum = false;
  Satznummer = 0;
  // The chooser names the book; its kind words the captions and the list's units.
  if (const QString art = Energieart_von_Endung(Energieendung); !art.isEmpty()) Energieart = art;
  Ste_lesen();
  setWindowTitle(QStringLiteral("Daten suchen für Energieart > ") + Energieart);
  GroupBox2->setTitle(QStringLiteral("Energieart > ") + Energieart);
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  ListBox2->clear();
  // Sorted as a copy, so Energiebemerkungen keeps its own order.
  QStringList bemerkungen = Energiebemerkungen;
  bemerkungen.sort(Qt::CaseInsensitive);
  ListBox2->addItems(bemerkungen);
  ListBox1->show();
  ListBox1->setEnabled(false);
  ListBox2->hide();
  GroupBox1->setTitle(QStringLiteral("Monat"));
  // The boxes offer only the book's years.
  const qint32 von = Jahr_min_Energie > 0 ? Jahr_min_Energie : kJahr_min;
  // A last year before the first would give an empty range, so it is raised: with Jahr_min_Energie
  // 2015 and Jahr_bis 2012 both boxes offer just 2015.
  const qint32 bis = Jahr_bis >= von ? Jahr_bis : von;
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2}) {
    s->setRange(von, bis);
    s->setEnabled(false);
  }
  // The range has to be set first, because a spin box clamps its value to the range valid at that
  // moment. The start values span the whole book.
  RxSpinEdit1->setValue(von);
  RxSpinEdit2->setValue(bis);
  for (QAbstractButton* b : {static_cast<QAbstractButton*>(RadioButton1), static_cast<QAbstractButton*>(RadioButton2),
                             static_cast<QAbstractButton*>(CheckBox2)}) {
    // An exclusive radio button cannot be unchecked while it is the only one checked in its group.
    // Exclusion stays off from here on, so the slots below keep the two buttons apart themselves.
    b->setAutoExclusive(false);
    b->setChecked(false);
  }
  for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(CheckBox1),
                     static_cast<QWidget*>(Edit1)})
    w->setEnabled(false);
  Edit1->clear();
  // "Suchen >>" leaves the data screen away behind the list.
  if (exec() == QDialog::Accepted && E_bearbeiten)
    E_bearbeiten->suchenlauf();
  else
    Datenbild_wieder_zeigen();
}

// Sets both buttons outright: without exclusion, a second click on a checked button would switch
// it off, and the other would stay on. CheckBox2 is not touched, so a month or remark can be
// combined with a period.
void TE_such::Suchfeld_freigeben(bool monat) {
  RadioButton1->setChecked(monat);
  RadioButton2->setChecked(!monat);
  Button1->setEnabled(true);
  ListBox1->setVisible(monat);
  ListBox1->setEnabled(monat);
  ListBox2->setVisible(!monat);
  ListBox2->setEnabled(!monat);
  GroupBox1->setTitle(monat ? QStringLiteral("Monat") : QStringLiteral("Bemerkung"));
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(Edit1)})
    w->setEnabled(true);
  // A month name picked before would make no sense as a remark, nor the reverse.
  Edit1->clear();
}

void TE_such::RadioButton1Click() { Suchfeld_freigeben(true); }

void TE_such::RadioButton2Click() { Suchfeld_freigeben(false); }

void TE_such::ListBoxClick(QListWidgetItem* eintrag) {
  // Serves both lists. setText does not emit textEdited, but "Suchen >>" is already enabled, since
  // a list opens only through Suchfeld_freigeben.
  if (eintrag) Edit1->setText(eintrag->text());
}

void TE_such::CheckBox2Click() {
  Button1->setEnabled(true);
  const bool an = CheckBox2->isChecked();
  RxSpinEdit1->setEnabled(an);
  RxSpinEdit2->setEnabled(an);
  // Ticking the year drops the field choice and makes this a search by years alone. To combine
  // them, the radio button is clicked afterwards: year first, then "Monat", gives Suchart 1 with
  // Zeitraum set.
  if (an) {
    RadioButton1->setChecked(false);
    RadioButton2->setChecked(false);
  }
  Aktuelle_Energiesuche.Zeitraum = an;
}

void TE_such::Button1Click() {
  Energiesuche& s = Aktuelle_Energiesuche;
  // 1 stands for the month, 2 for the remark and 4 for neither button checked, as after ticking
  // only the year.
  s.Suchart = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : 4;
  if (CheckBox2->isChecked()) s.Zeitraum = true;
  s.Text = Edit1->text();
  s.Exakt = CheckBox1->isChecked();
  // The years are stored in every case; Zeitraum tells whether a period was chosen.
  s.Jahr_von = RxSpinEdit1->value();
  s.Jahr_bis = RxSpinEdit2->value();
  // Must come last: it ends exec() in Oeffnen, which goes straight on to suchenlauf.
  accept();
}

// Ends exec() without acceptance, so Oeffnen shows the data screen again; Escape takes the same
// way.
void TE_such::Button2Click() { reject(); }

void TE_such::Button3Click() { Hilfe_aufrufen(1700); }
