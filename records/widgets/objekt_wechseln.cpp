/*
 * Lets the user pick a house and makes it the active one through Objekt_wechseln. The one dialog
 * object is reused, so Oeffnen reads the list and colours again before each showing, while size
 * and place stay as FormCreate set them. A double click and the button take the same path: on
 * success the dialog closes and the choice of a flat follows, on failure it stays open with a
 * fresh list.
 */
#include "records/widgets/objekt_wechseln.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objekte.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/objektdialoge.h"

TWechseln* Wechseln = nullptr;

TWechseln::TWechseln(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TWechseln"));
  setWindowTitle(QStringLiteral("Objekt auswählen"));

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 = Beschriftung(QStringLiteral("Bitte wählen Sie ein"), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QStringLiteral("neues Objekt"), Panel2, QStringLiteral("Label2"));
  Label3 = Beschriftung(QStringLiteral("mit der Maus aus."), Panel2, QStringLiteral("Label3"));
  FileListBox1 = Objektliste(Panel2);
  FileListBox1->setMinimumSize(220, 160);
  auto* innen = new QVBoxLayout(Panel2);
  innen->setContentsMargins(16, 12, 16, 12);
  innen->setSpacing(2);
  for (QLabel* l : {Label1, Label2, Label3}) innen->addWidget(l);
  innen->addSpacing(8);
  innen->addWidget(FileListBox1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Wechseln >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  connect(Button1, &QPushButton::clicked, this, &TWechseln::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TWechseln::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TWechseln::Button3Click);
  connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TWechseln::FileListBox1DblClick);

  Wechseln = this;
  FormCreate();
}

TWechseln::~TWechseln() {
  // Clears the global pointer only if it still points here; a dialog created later may have taken
  // it over.
  if (Wechseln == this) Wechseln = nullptr;
}

void TWechseln::FormCreate() {
  FileListBox1->clear();
  ensurePolished();
  // Width and height are raised separately: a size hint of 280 x 340 becomes 320 x 340.
  setFixedSize(sizeHint().expandedTo(QSize(320, 300)));
  // Its place for the whole run: the command does not move it.
  Dialog_platzieren(this);
  Knoepfe_legen();
}

void TWechseln::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TWechseln::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TWechseln::Vorbereiten() {
  // Houses may have been added or renamed since the last showing. The new list has no selection,
  // so the button does nothing until an entry is chosen.
  Objektliste_lesen(FileListBox1);
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Listenaussehen_setzen(FileListBox1);
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
}

void TWechseln::Oeffnen() {
  Vorbereiten();
  FileListBox1->setFocus();
  Dialog_zeigen(this, false);
}

void TWechseln::Button1Click() {
  const QString name = Gewaehltes_Objekt(FileListBox1);
  if (name.isEmpty()) return;
  const Objektergebnis ergebnis = Objekt_wechseln(name);
  if (!ergebnis.ok()) {
    // The house has gone since the list was read.
    messages::information(ergebnis.meldung);
    Objektliste_lesen(FileListBox1);
    return;
  }
  // For the house "Haus" and a first label "Wohnung" the status line reads "  Aktives Objekt:
  // Haus >>> Wohnung: ", ready for the flat to be chosen next.
  Statustext_zeigen(QStringLiteral("  Aktives Objekt:  ") + name + QStringLiteral(" >>> ") + Beschriftungen.slot(1) +
                    QStringLiteral(": "));
  // Hides this dialog before the flat command runs. The title is set last, after that command has
  // returned.
  accept();
  Befehl_Wohnung_wechseln();
  Titel_setzen();
}

// The first press of the double click has already selected the entry, so Button1Click finds it
// through the selection.
void TWechseln::FileListBox1DblClick() { Button1Click(); }

// The data screen comes back (unless the options switch it off) as the
// dialog closes, through Dialog_zeigen.
void TWechseln::Button2Click() { reject(); }

void TWechseln::Button3Click() { Hilfe_aufrufen(350); }
