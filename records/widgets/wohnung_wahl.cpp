/*
 * Shows a modal list of the active house's flats and acts on the one picked: makes it the active
 * flat or copies one of two kinds of data from it. Oeffnen is the way in: it stores the mode in
 * the global Wechselart, builds the dialog, then colours, captions and fills it before showing it.
 * Button1Click reads the same global to choose the action, so the mode has to be set before the
 * captions are built and must hold until the choice is made.
 */
#include "records/widgets/wohnung_wahl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/core/wohnung.h"
#include "records/core/wohnungen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/befehlsrahmen.h"

// Shared by Oeffnen, Beschriften and Button1Click. The start value 0 belongs to no action, so
// Button1Click changes nothing while it stands.
qint32 Wechselart = 0;

namespace {

// The initialiser is run for its effect: it registers the reset of Wechselart while the program's
// statics are set up. The constant itself is not read, hence the attribute.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Wechselart = 0; });

}  // namespace

TWWechseln::TWWechseln(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TWWechseln"));
  setWindowTitle(QStringLiteral("Wohnung auswählen"));
  setAutoFillBackground(true);

  // The panels are made before their labels, list and buttons, which take them as parent.
  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 = Beschriftung(QStringLiteral("Bitte wählen Sie "), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QStringLiteral("aus dem Objekt"), Panel2, QStringLiteral("Label2"));
  Label3 = Beschriftung(QString(), Panel2, QStringLiteral("Label3"));
  QFont fett = Label3->font();
  fett.setBold(true);
  Label3->setFont(fett);
  ListBox1 = Benannt(new QListWidget(Panel2), QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Label4 = Beschriftung(QStringLiteral("eine  Wohnung aus."), Panel2, QStringLiteral("Label4"));
  // A screen reader takes no label's text for a list: the list says what it asks.
  ListBox1->setAccessibleName(windowTitle());

  auto* zeile = new QHBoxLayout;
  zeile->setSpacing(0);
  zeile->addWidget(Label1);
  zeile->addWidget(Label2);
  zeile->addStretch();
  auto* innen = new QVBoxLayout(Panel2);
  innen->setContentsMargins(12, 10, 12, 12);
  innen->setSpacing(4);
  innen->addLayout(zeile);
  innen->addWidget(Label3);
  innen->addWidget(Label4);
  innen->addSpacing(4);
  innen->addWidget(ListBox1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Wechseln >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  connect(Button1, &QPushButton::clicked, this, &TWWechseln::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TWWechseln::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TWWechseln::Button3Click);
  // A click, or the keyboard moving the choice.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TWWechseln::ListBox1Click);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TWWechseln::ListBox1DblClick);

  // Comes last, because it measures the finished layout and places the three buttons, which have
  // to exist by then.
  FormCreate();
}

void TWWechseln::FormCreate() {
  // Style and fonts must be applied first, or the size hint would be measured with the wrong
  // metrics.
  ensurePolished();
  // At least 320 by 330, and larger where the content asks for it: a hint of 400 by 300 gives 400
  // by 330. Centring needs this final size, so it follows.
  setFixedSize(sizeHint().expandedTo(QSize(320, 330)));
  Fenster_mittig_platzieren(this);
  Knoepfe_legen();
}

// The buttons are placed by hand around the middle of the dialog's width, so each change of size
// has to come through here again.
void TWWechseln::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TWWechseln::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TWWechseln::Oeffnen(qint32 wechselart) {
  Wechselart = wechselart;
  // The pointer deletes the dialog when Oeffnen returns; its destructor also takes it off the main
  // window's children, so the parent does not delete it a second time.
  const std::unique_ptr<TWWechseln> wahl = std::make_unique<TWWechseln>(Hauptfenster());
  wahl->Farben_setzen();
  wahl->Beschriften();
  wahl->Liste_fuellen();
  Dialog_zeigen(wahl.get(), false);
}

// The list is built from a fresh reading each time. Names with equal sort keys keep the order in
// which they were read.
void TWWechseln::Liste_fuellen() {
  QStringList namen = Wohnungen_lesen();
  // In German dictionary order, without regard to case.
  std::stable_sort(namen.begin(), namen.end(),
                   [](const QString& a, const QString& b) { return numbers::textKey(a) < numbers::textKey(b); });
  ListBox1->clear();
  ListBox1->addItems(namen);
  // A refilled list has no choice yet. ListBox1Click can only enable the button, so it has to be
  // disabled here.
  Button1->setEnabled(false);
}

void TWWechseln::Beschriften() {
  Label3->setText(AktivesObjekt);
  // The energy dialogs name only the house.
  if (Wechselart == 2) return;
  // The unit term is the user's caption for a flat. "Kostenstelle" gives "eine Kostenstelle aus.",
  // "Konto" gives "ein Konto aus."; for another term Label4 keeps the constructor's text.
  const QString t = Beschriftungen.slot(1);
  if (t == QLatin1String("Wohnung") || t == QLatin1String("Kostenstelle"))
    Label4->setText(QStringLiteral("eine ") + t + QStringLiteral(" aus."));
  else if (t == QLatin1String("Konto"))
    Label4->setText(QStringLiteral("ein ") + t + QStringLiteral(" aus."));
  setWindowTitle(QStringLiteral("Wählen Sie eine ") + t + QStringLiteral(" aus."));
  // Set again because the constructor copied the earlier title.
  ListBox1->setAccessibleName(windowTitle());
  Button1->setText(QStringLiteral("Wechseln >>"));
}

void TWWechseln::Farben_setzen() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  QPalette p = ListBox1->palette();
  if (Eigene_Farben_aktiv()) {
    p.setColor(QPalette::Base, Farbe(Farbsatz::Listbox_Grund));
    p.setColor(QPalette::Text, Farbe(Farbsatz::Listbox_Schrift));
  } else {
    // An empty palette drops colours set before, so the list follows the application's palette
    // again.
    p = QPalette();
  }
  ListBox1->setPalette(p);
  QFont f = ListBox1->font();
  const QString schriftart = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  // An empty family or a size of zero or less leaves that part of the list's font as it is.
  if (!schriftart.isEmpty()) f.setFamily(schriftart);
  const qint32 groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  if (groesse > 0) f.setPointSize(groesse);
  ListBox1->setFont(f);
}

void TWWechseln::ListBox1Click() {
  if (!ListBox1->selectedItems().isEmpty()) Button1->setEnabled(true);
}

void TWWechseln::ListBox1DblClick() { Button1Click(); }

void TWWechseln::Button1Click() {
  const QList<QListWidgetItem*> gewaehlt = ListBox1->selectedItems();
  // A double click gets here without passing the button's enabled state, so the choice is checked
  // again.
  if (gewaehlt.isEmpty()) return;
  const QString wohnung = gewaehlt.first()->text();
  switch (Wechselart) {
    case 1:
      // The active flat is changed and saved before the title and the house overview are
      // refreshed.
      AktiveWohnung = wohnung;
      Optionen.setText(Optionssatz::Wohnung_gespeichert, wohnung);
      opt_speichern();
      accept();
      Titel_setzen();
      Objektuebersicht_auffrischen();
      break;
    case 2: {
      const Uebernahme u = Energiestammdaten_uebernehmen(wohnung);
      // The energy master data dialog shows the active flat's record, refilled when it is open.
      if (u == Uebernahme::Kopiert || u == Uebernahme::Selbst) Befehl_Energie_Stammdaten();
      accept();
      break;
    }
    case 3: {
      const Uebernahme u = Bewohner_uebernehmen(wohnung);
      accept();
      // The flat dialog, open beneath, shows what the active flat's file holds now.
      if (u == Uebernahme::Kopiert || u == Uebernahme::Selbst) Befehl_Stammdaten_Wohnung();
      break;
    }
    // With another mode the dialog stays open and nothing is changed.
    default: break;
  }
}

void TWWechseln::Button2Click() { reject(); }

void TWWechseln::Button3Click() { Hilfe_aufrufen(400); }
