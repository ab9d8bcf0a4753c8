/*
 * Creates an empty energy book of the chosen kind for the active flat and then offers to copy
 * master data from another flat. Oeffnen fills and shows the form without blocking, and
 * Button1Click does the work. Energiebuch_anlegen is handed only the flat, so the kind reaches it
 * through the global Energieendung, which has to be set first. A failure leaves the form open,
 * while success stores the ending in the options and hides the form.
 */
#include "energy/widgets/energiebuch_anlegen.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "energy/core/energiebuch.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/wohnung_wahl.h"

TE_Anlegen* E_Anlegen = nullptr;

namespace {

const QString kUeberschreiben = QStringLiteral(
    "   Die von Ihnen gewählte Energiedatei ist bereits vorhanden und     \n"
    "     könnte Daten enthalten. Wenn Sie die Datei neu erstellen, \n"
    "             werden alle bereits vorhandenen Daten gelöscht !!           \n"
    "                       Wollen Sie die Datei neu anlegen.??                \n");

}  // namespace

TE_Anlegen::TE_Anlegen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TE_Anlegen"));
  setWindowTitle(QStringLiteral("Neue Hausenergiedatei anlegen."));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 =
      Beschriftung(QStringLiteral("Bitte wählen Sie aus, für welche Energieart "), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QStringLiteral("Sie eine Energiedatei legen wollen."), Panel2, QStringLiteral("Label2"));
  Edit1 = Benannt(new QLineEdit(Panel2), QStringLiteral("Edit1"));
  // The flat cannot be typed: Oeffnen writes it here from AktiveWohnung, and Button1Click reads it
  // back.
  Edit1->setReadOnly(true);
  Label3 = Beschriftung(QStringLiteral("Wohnung"), Panel2, QStringLiteral("Label3"), Edit1);
  RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Strom"), Panel2), QStringLiteral("RadioButton1"));
  RadioButton2 = Benannt(new QRadioButton(QStringLiteral("Gas"), Panel2), QStringLiteral("RadioButton2"));
  RadioButton3 = Benannt(new QRadioButton(QStringLiteral("Wasser"), Panel2), QStringLiteral("RadioButton3"));
  RadioButton4 = Benannt(new QRadioButton(QStringLiteral("Heizöl"), Panel2), QStringLiteral("RadioButton4"));
  RadioButton1->setChecked(true);

  auto* g = new QGridLayout(Panel2);
  g->setContentsMargins(16, 12, 16, 12);
  g->setVerticalSpacing(6);
  g->addWidget(Label1, 0, 0, 1, 2);
  g->addWidget(Label2, 1, 0, 1, 2);
  g->addWidget(Label3, 2, 0);
  g->addWidget(Edit1, 2, 1);
  int zeile = 3;
  for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) g->addWidget(r, zeile++, 1);
  // The four kinds take rows 3 to 6, so zeile is 7 here; this empty row absorbs spare height and
  // keeps the buttons together.
  g->setRowStretch(zeile, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  connect(Button1, &QPushButton::clicked, this, &TE_Anlegen::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_Anlegen::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_Anlegen::Button3Click);

  E_Anlegen = this;
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(330, 260)));
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

TE_Anlegen::~TE_Anlegen() {
  // Another form that has registered itself since then keeps its entry.
  if (E_Anlegen == this) E_Anlegen = nullptr;
}

void TE_Anlegen::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TE_Anlegen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// The form is built once and shown again, so the colours, the flat, the term for it and the chosen
// kind are set at each opening.
void TE_Anlegen::Oeffnen() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  Edit1->setText(AktiveWohnung);
  show();
  RadioButton1->setChecked(true);
  Label3->setText(Beschriftungen.slot(1));
  Button1->setFocus();
  Dialog_platzieren(this);
  // As the form does not block, it may still be open behind another window; these two calls bring
  // it to the front.
  raise();
  activateWindow();
}

void TE_Anlegen::Button1Click() {
  const QString wohnung = Edit1->text();
  // Without a flat no file name can be formed; the form stays open and nothing is created.
  if (wohnung.isEmpty()) {
    Titel_setzen();
    return;
  }
  const std::pair<QRadioButton*, const char*> arten[] = {
      {RadioButton1, ".Seg"}, {RadioButton2, ".Geg"}, {RadioButton3, ".Weg"}, {RadioButton4, ".Heg"}};
  // The radio buttons share one parent and so exclude each other, which leaves one match: "Gas"
  // sets ".Geg". Energieendung changes here already, before the question about overwriting.
  for (const auto& [knopf, endung] : arten)
    if (knopf->isChecked()) Energieendung = QString::fromLatin1(endung);
  // Object "Haus", flat "EG" and "Gas" give "Haus_EG.Geg".
  const QString name = AktivesObjekt + QLatin1Char('_') + wohnung + Energieendung;
  const bool vorhanden = QFileInfo::exists(Datenpfad(name));
  // The question comes only if the file exists. A "no" skips the creation and leaves the form
  // open.
  if (!vorhanden || messages::informationQuestion(kUeberschreiben)) {
    switch (Energiebuch_anlegen(wohnung)) {
      case Buchanlage::Angelegt: break;
      case Buchanlage::Keine_Wohnung:
        messages::hint(QStringLiteral("Die ") + Beschriftungen.slot(1) + QStringLiteral(" \"") + wohnung +
                       QStringLiteral("\" ist im aktiven Objekt nicht vorhanden."));
        return;
      case Buchanlage::Dateifehler: return;  // the file layer has told the user; the form stays
    }
    // Stored only after the book was created; both failure cases have returned by now and leave
    // the saved ending alone.
    Optionen.setText(Optionssatz::Energieendung_gespeichert, Energieendung);
    opt_speichern();
    hide();
    if (messages::question(QStringLiteral("  Möchten Sie die Energie-Stammdaten von einer\n               anderen ") +
                           Beschriftungen.slot(1) + QStringLiteral(" übernehmen?     ") + QStringLiteral("\n"))) {
      Daten_uebernehmen();
    }
  }
  // Comes after the possible copy, so that the master data in memory is read again from what is
  // now on disk.
  Ste_lesen();
  Titel_setzen();
}

void TE_Anlegen::Daten_uebernehmen() {
  // The mode is set before the chooser is built and filled, so that both steps already find it.
  Wechselart = 2;
  // The chooser lives on the stack and is gone when this method ends, so Dialog_zeigen may return
  // only once it is finished.
  TWWechseln wahl(Hauptfenster());
  wahl.Farben_setzen();
  wahl.Beschriften();
  wahl.Liste_fuellen();
  // Set after Beschriften, so that this text is the one that stands on the button.
  wahl.Button1->setText(QStringLiteral("Übernehmen"));
  Dialog_zeigen(&wahl, false);
}

void TE_Anlegen::Button2Click() {
  Datenbild_wieder_zeigen();
  hide();
}

void TE_Anlegen::Button3Click() { Hilfe_aufrufen(550); }
