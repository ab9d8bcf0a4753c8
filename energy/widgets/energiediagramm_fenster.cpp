/*
 * Computes one energy chart from a selection, draws it and shows the window maximised. Both public
 * entries end in zeichnen, which completes the choice from the stored options, keeps the computed
 * chart in bild_, passes its texts on to the shared chart titles and only then hands it to the
 * chart frame. The buttons print the drawn chart, close the window for a new selection, or bring
 * the data screen back. E_diagr names the window created last and is emptied when that window is
 * destroyed.
 */
#include "energy/widgets/energiediagramm_fenster.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "energy/core/energiebuch.h"
#include "energy/widgets/energiediagramm_auswahl.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/diagrammrahmen.h"

TE_diagr* E_diagr = nullptr;

TE_diagr::TE_diagr(QWidget* parent) : QDialog(parent) {
  E_diagr = this;
  setObjectName(QStringLiteral("TE_diagr"));
  setWindowTitle(QStringLiteral("Diagramm"));
  // Every chart gets a window of its own: a closed one is freed, not kept hidden.
  Chart1 = Diagrammfenster_einrichten(this, Panel1);
  // The comparison matters when a newer chart window exists before an older one is freed: the
  // older one then leaves the pointer to the newer one alone.
  connect(this, &QObject::destroyed, [this] {
    if (E_diagr == this) E_diagr = nullptr;
  });
  const auto knopf = [this](const QString& text, const QString& name) {
    QPushButton* k = Knopf(text, Panel1, name);
    k->setFixedSize(140, 35);
    return k;
  };
  Button1 = knopf(QStringLiteral("Diagramm drucken"), QStringLiteral("Button1"));
  Button2 = knopf(QStringLiteral("Neues Diagramm zeigen"), QStringLiteral("Button2"));
  Button3 = knopf(QStringLiteral("Beenden"), QStringLiteral("Button3"));
  // 140 pixels each, or as wide as the longest text needs in the font in use.
  const int breite = std::max(140, Button2->sizeHint().width() + 8);
  // All three share one width: a hint of 150 gives 158 for each, a hint of 120 stays at 140.
  for (QPushButton* k : {Button1, Button2, Button3}) k->setFixedWidth(breite);

  connect(Button1, &QPushButton::clicked, this, &TE_diagr::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_diagr::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_diagr::Button3Click);
  FormCreate();
}

void TE_diagr::FormCreate() {
  const QScreen* bildschirm = QGuiApplication::primaryScreen();
  setGeometry(bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1024, 768));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
}

void TE_diagr::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(Panel1->width()));
}

void TE_diagr::zeichnen(Energiediagrammwahl wahl) {
  // The stored chart kind always replaces the one in `wahl`, while the currency is filled in only
  // if the caller left it empty.
  wahl.diagrammart = Optionen.int32(Optionssatz::Diagrammart);
  if (wahl.waehrung.isEmpty()) wahl.waehrung = Optionen.text(Optionssatz::Waehrungstext).trimmed();
  bild_ = Energiediagramm_berechnen(Energiebuchpfad(), wahl, EnergieStammdaten);
  // A chart never drawn before is a bar chart from its first point on.
  if (wahl.diagrammart == 0 && !bild_.Punkte.empty()) {
    // The picture above was still computed with kind 0; the stored 1 is read by the next call. A
    // chart without points leaves the 0 in place.
    Optionen.setInt32(Optionssatz::Diagrammart, 1);
    opt_speichern();
  }
  // Without texts of its own the chart leaves the shared titles as they were.
  if (bild_.Texte) {
    Diagrammtitel = bild_.Titel;
    Diagrammachse = bild_.Achsentitel;
    Diagrammfuss = bild_.Fusszeile;
  }
  // The energy charts write header, foot and axis title in the title colour and in fixed fonts.
  Diagrammaussehen aussehen = Diagrammaussehen_aus_Farbwerten();
  aussehen.Achsentitelfarbe = aussehen.Titelfarbe;
  aussehen.Titelschrift = QFont(QStringLiteral("Times New Roman"), 14);
  aussehen.Achsenschrift = QFont(QStringLiteral("Times New Roman"), 10, QFont::Bold);
  Chart1->Zeichnen(bild_, aussehen);
  showMaximized();
}

void TE_diagr::statistik_monat(Energiediagrammwahl wahl) { zeichnen(std::move(wahl)); }

// Forces period kind 4 whatever the caller set; statistik_monat passes the caller's kind on
// unchanged, so a 2 stays 2 there and becomes 4 here.
void TE_diagr::statistik_jahr(Energiediagrammwahl wahl) {
  wahl.zeitraumart = 4;
  zeichnen(std::move(wahl));
}

void TE_diagr::Button1Click() {
  if (!Diagramm_drucken(*Chart1, Aktueller_Drucker()))
    messages::error(
        QStringLiteral("Der Ausdruck konnte nicht gestartet werden.\n"
                       "Bitte prüfen Sie den gewählten Drucker."));
}

// The selection is opened by a free function, so no member of this window is used after close().
void TE_diagr::Button2Click() {
  close();
  Energiediagramm_waehlen();
}

void TE_diagr::Button3Click() {
  Datenbild_wieder_zeigen();
  close();
}
