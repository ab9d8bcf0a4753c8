/*
 * Computes a cost chart for the active house, shows it maximised and offers printing, a new chart
 * and the way back. The three public calculation methods set the range in their own copy of the
 * choice and pass it to berechnen, which adds the options, stores the result and hands its picture
 * to Chart1. Zeigen reads that stored result, so a calculation has to come before it.
 */
#include "records/widgets/kostendiagramm_fenster.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/widgets/diagrammauswahl.h"
#include "records/widgets/diagrammrahmen.h"

TForm17::TForm17(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form17"));
  setWindowTitle(QStringLiteral("Kosten"));
  // Every chart gets a window of its own: a closed one is freed, not kept hidden.
  Chart1 = Diagrammfenster_einrichten(this, Panel1);
  const auto knopf = [this](const QString& text, const QString& name) {
    QPushButton* k = Knopf(text, Panel1, name);
    k->setFixedSize(130, 35);
    return k;
  };
  Button1 = knopf(QStringLiteral("Diagramm drucken >>"), QStringLiteral("Button1"));
  Button2 = knopf(QStringLiteral("Neues Diagramm ?"), QStringLiteral("Button2"));
  Button3 = knopf(QStringLiteral("Beenden"), QStringLiteral("Button3"));
  Button4 = knopf(QStringLiteral("Hilfe"), QStringLiteral("Button4"));
  // 130 pixels each, or all as wide as the longest text needs in the font in use.
  const int breite = std::max(130, Button1->sizeHint().width() + 8);
  // A size hint of 140 for Button1, for example, gives 148 for all four; the hint is not affected
  // by the fixed size set before.
  for (QPushButton* k : {Button1, Button2, Button3, Button4}) k->setFixedWidth(breite);

  connect(Button1, &QPushButton::clicked, this, &TForm17::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm17::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm17::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm17::Button4Click);
  FormCreate();
}

void TForm17::FormCreate() {
  // The available area leaves out task bars; without a screen, 1024 by 768 is assumed.
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  const QRect arbeit = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768);
  setGeometry(arbeit);
  // Where the window goes when it is restored from maximised.
  Dialog_platzieren(this, 50);
}

void TForm17::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The buttons are placed by hand, so their row is centred anew on the panel at each resize.
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}, {Button4}}, numbers::half(Panel1->width()));
}

bool TForm17::berechnen(Diagrammwahl wahl) {
  // Chart type and currency come from the options, whatever the caller had put there.
  wahl.Diagrammart = Optionen.int32(Optionssatz::Diagrammart);
  wahl.Waehrung = Optionen.text(Optionssatz::Waehrungstext);
  // Kept in a local until the year is known to be valid: after a failure diagramm_ and the drawn
  // chart are still the previous ones.
  Kostendiagramm k = Kostendiagramm_berechnen(AktivesObjekt, wahl);
  if (!k.Jahr_gueltig) {
    messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(k.Jahr_ungueltig));
    return false;
  }
  diagramm_ = std::move(k);
  Chart1->Zeichnen(diagramm_.Bild, Diagrammaussehen_aus_Farbwerten());
  return true;
}

// Shows the window itself, while the two single-entry methods leave Zeigen to their caller.
void TForm17::Listbox_lesen(Diagrammwahl wahl) {
  wahl.Bereich = 1;
  berechnen(std::move(wahl));
  Zeigen();
}

bool TForm17::monatlich_berechnen(Diagrammwahl wahl) {
  wahl.Bereich = 2;
  wahl.Zeitraum = 1;
  return berechnen(std::move(wahl));
}

// Leaves Zeitraum as the caller set it, whereas monatlich_berechnen forces it to 1.
bool TForm17::jaehrlich_berechnen(Diagrammwahl wahl) {
  wahl.Bereich = 2;
  return berechnen(std::move(wahl));
}

void TForm17::Zeigen() {
  // Shown first, so that the message about gaps appears over the visible chart.
  showMaximized();
  const QString luecken = Diagrammluecken_Text(diagramm_, AktivesObjekt);
  if (!luecken.isEmpty()) messages::hint(luecken);
}

void TForm17::Button1Click() {
  if (!Diagramm_drucken(*Chart1, Aktueller_Drucker()))
    messages::error(
        QStringLiteral("Der Ausdruck konnte nicht gestartet werden.\n"
                       "Bitte prüfen Sie den gewählten Drucker."));
}

void TForm17::Button2Click() {
  // Closing frees the window, but not before control is back in the event loop, so the slot can
  // still start the command; it uses no member after this.
  close();
  Kostendiagramm_Befehl();
}

void TForm17::Button3Click() {
  Datenbild_wieder_zeigen();
  close();
}

void TForm17::Button4Click() { Hilfe_aufrufen(2150); }
