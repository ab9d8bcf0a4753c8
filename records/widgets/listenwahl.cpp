#include "records/widgets/listenwahl.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/energiefenster.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/objektdialoge.h"

TBtnRightDlg2* BtnRightDlg2 = nullptr;

namespace {

const QString kKeineRubriken =
    QStringLiteral("      Keine Daten vorhanden.      \n                                        ");
const QString kKeineEnergiedaten =
    QStringLiteral("     Noch keine Energiedaten vorhanden.      \n Bitte geben Sie Ihre Energiedaten ein. ");
const QString kNichtsMarkiert = QStringLiteral(" Bitte einen Eintrag markieren. ");

bool Energiemodus(qint32 modus) { return modus >= 3 && modus <= 8; }

// A call of the energy book, or, while it has none, the data screen back:
// the command put it away for a window that does not come.
void anrufen(const std::function<void()>& fenster) {
  if (fenster)
    fenster();
  else
    Datenbild_wieder_zeigen();
}

}  // namespace

TBtnRightDlg2::TBtnRightDlg2(QWidget* parent) : QDialog(parent) {
  BtnRightDlg2 = this;
  setObjectName(QStringLiteral("TBtnRightDlg2"));
  setWindowTitle(QStringLiteral("Auswählen"));
  QFont fett = font();
  fett.setBold(true);
  setFont(fett);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 = Beschriftung(QString(), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QString(), Panel2, QStringLiteral("Label2"));
  for (QLabel* l : {Label1, Label2}) {
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(260);
  }
  ListBox1 = Benannt(new QListView(Panel2), QStringLiteral("ListBox1"));
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setMinimumSize(273, 244);
  ListBox1->setModel(&TBtnRightDlg2_ListBox1);
  ListBox1->viewport()->installEventFilter(this);

  auto* innen = new QVBoxLayout(Panel2);
  innen->setContentsMargins(0, 10, 0, 0);
  innen->setSpacing(2);
  innen->addWidget(Label1);
  innen->addWidget(Label2);
  innen->addSpacing(8);
  innen->addWidget(ListBox1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Panel1->setFixedHeight(48);
  Button1 = Balkenknopf(QStringLiteral("Weiter >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  // Three bar buttons of one width fit the narrow window side by side: 75
  // pixels, or what the widest caption needs.
  int breite = 75;
  for (QPushButton* k : {Button1, Button2, Button3}) breite = std::max(breite, k->sizeHint().width());
  for (QPushButton* k : {Button1, Button2, Button3}) k->setFixedSize(breite, 25);

  connect(Button1, &QPushButton::clicked, this, &TBtnRightDlg2::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TBtnRightDlg2::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TBtnRightDlg2::Button3Click);
  // The keyboard moves the choice as a click does; the list emptied after
  // a choice leaves the choice as it was.
  connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (isVisible()) ListBox1Click();
  });

  FormCreate();
}

TBtnRightDlg2::~TBtnRightDlg2() {
  if (BtnRightDlg2 == this) BtnRightDlg2 = nullptr;
}

void TBtnRightDlg2::FormCreate() {
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(273, 337)));
  Dialog_platzieren(this);
  Knoepfe_legen();
}

void TBtnRightDlg2::Knoepfe_legen() {
  // About the middle M of the bar: "Weiter >>" at M - (1.5 w + 15), "Beenden"
  // at M - (w / 2 + 10), "Hilfe" at M + w / 3 + 10, each term rounded.
  const int m = numbers::half(width());  // the bar spans the window
  const double w = Button1->width();
  const int y = numbers::half(Panel1->height() - Button1->height());
  Button1->move(m - int(numbers::roundHalfEven(1.5 * w) + 15), y);
  Button2->move(m - int(numbers::roundHalfEven(w / 2) + 10), y);
  Button3->move(m + int(numbers::roundHalfEven(w / 3) + 10), y);
}

void TBtnRightDlg2::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- opening ------------------------------------------------------------------------

void TBtnRightDlg2::Oeffnen(qint32 modus) {
  if (modus != 1 && !Energiemodus(modus)) {
    Datenbild_wieder_zeigen();
    return;
  }
  Listenwahlart = modus;
  const int eintraege = Liste_fuellen();
  Beschriften();
  Farben_setzen();
  ListBox1->setVisible(true);
  Button1->setVisible(true);
  if (eintraege == 0) {
    messages::information(modus == 1 ? kKeineRubriken : kKeineEnergiedaten);
    Datenbild_wieder_zeigen();
    return;
  }
  Dialog_platzieren(this);
  // "Weiter >>" leaves the data screen to the window of its mode, which
  // puts it away or brings it back itself; every other way out brings it back.
  if (exec() != QDialog::Accepted) Datenbild_wieder_zeigen();
}

int TBtnRightDlg2::Liste_fuellen() {
  if (Listenwahlart == 1) {
    // The Rubrik values come with the booking dialogs' pick lists.
    Auswahllisten_fuellen();
  } else {
    TBtnRightDlg2_ListBox1.leeren();
    TBtnRightDlg2_ListBox1.alle_aufnehmen(Energiebuecher(AktivesObjekt, AktiveWohnung), true);
  }
  ListBox1->clearSelection();
  ListBox1->setCurrentIndex(QModelIndex());
  Button1->setEnabled(false);
  return TBtnRightDlg2_ListBox1.size();
}

void TBtnRightDlg2::Beschriften() {
  Button1->setText(QStringLiteral("Weiter >>"));
  QString titel = QStringLiteral("Energiedatei auswählen");
  QString erste = QStringLiteral("  Bitte eine Energiedatei ");
  QString zweite = QStringLiteral(" zum bearbeiten auswählen.");
  switch (Listenwahlart) {
    case 1:
      titel = Beschriftungen.slot(2) + QStringLiteral(" auswählen");
      erste = QStringLiteral("  Bitte eine ") + Beschriftungen.slot(2);
      zweite = QStringLiteral("zum bearbeiten auswählen.");
      break;
    case 4:
      erste = QStringLiteral("  Bitte eine Hausenergiedatei ");
      zweite = QStringLiteral("      zum suchen auswählen.");
      break;
    case 6:
    case 8: zweite = QStringLiteral(" zum berechnen auswählen."); break;
    default: break;
  }
  setWindowTitle(titel);
  Label1->setText(erste);
  Label2->setText(zweite);
  // The two prompt lines say what the list asks for.
  ListBox1->setAccessibleName(erste.simplified() + QLatin1Char(' ') + zweite.simplified());
}

void TBtnRightDlg2::Farben_setzen() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Listenwahlart == 1 ? Farbsatz::Umrandung : Farbsatz::Innenflaechen));
  Listenaussehen_setzen(ListBox1);
}

// --- choosing -----------------------------------------------------------------------

QString TBtnRightDlg2::Eintrag(int zeile) const {
  if (zeile < 0 || zeile >= TBtnRightDlg2_ListBox1.size()) return QString();
  return TBtnRightDlg2_ListBox1.werte().at(zeile);
}

bool TBtnRightDlg2::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ListBox1->viewport()) {
    // Also a click on the empty part of the list, which chooses nothing.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      ListBox1Click();
    else if (event->type() == QEvent::MouseButtonDblClick &&
             static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      // The mode may have emptied the list under the view: the view does
      // nothing more with this click.
      ListBox1DblClick();
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

void TBtnRightDlg2::ListBox1Click() {
  const QModelIndexList gewaehlt = ListBox1->selectionModel()->selectedIndexes();
  Listenindex = gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
  if (Listenindex < 0) return;
  const QString eintrag = Eintrag(Listenindex);
  switch (Listenwahlart) {
    case 1: Kriterium = eintrag; break;
    case 3:
    case 5: Energiedateiname = eintrag; break;
    case 6:
    case 7:
      setWindowTitle(eintrag);
      Energieendung = eintrag.right(4);
      if (const std::optional<Energiesorte> sorte = Energiesorte_von(eintrag)) {
        const Energiefenster fenster = Energiefenster_holen();
        if (fenster.Zeitraum_betiteln) fenster.Zeitraum_betiteln(Zeitraumtitel(*sorte));
      }
      break;
    default: break;
  }
  Button1->setEnabled(true);
}

void TBtnRightDlg2::ListBox1DblClick() {
  ListBox1Click();
  Button1Click();
}

void TBtnRightDlg2::Button1Click() {
  const QString eintrag = Eintrag(Listenindex);
  if (Listenindex < 0 || eintrag.isEmpty()) {
    messages::beep();
    messages::information(kNichtsMarkiert);
    return;
  }
  const qint32 modus = Listenwahlart;
  accept();
  Modus_ausfuehren(modus, eintrag);
  // The dialog never runs a mode again without its opener.
  Listenwahlart = 0;
  hide();
  TBtnRightDlg2_ListBox1.leeren();
}

void TBtnRightDlg2::Modus_ausfuehren(qint32 modus, const QString& eintrag) {
  const Energiefenster fenster = Energiefenster_holen();
  if (modus >= 4 && modus <= 8) {
    Energiebuch_waehlen(modus, eintrag);
    if (fenster.Energiebuch_lesen) fenster.Energiebuch_lesen();
  }
  switch (modus) {
    case 1:
      if (bearbeiten)
        bearbeiten->Rubrik_oeffnen();
      else
        Datenbild_wieder_zeigen();
      break;
    case 3: anrufen(fenster.Bearbeiten); break;
    case 4:
      Befehl_vorbereiten();
      anrufen(fenster.Suchen);
      break;
    case 5:
      Befehl_vorbereiten();
      anrufen(fenster.Drucken);
      break;
    case 6:
      Befehl_vorbereiten();
      anrufen(fenster.Gesamt_berechnen);
      break;
    case 7:
      Befehl_vorbereiten();
      anrufen(fenster.Alle_Jahre_vergleichen);
      break;
    case 8:
      // The yearly totals report is printed with the booking dialogs' pick lists read anew.
      Auswahllisten_fuellen();
      Befehl_vorbereiten(true);
      anrufen(fenster.Gesamt_drucken);
      break;
    default: Datenbild_wieder_zeigen(); break;
  }
}

void TBtnRightDlg2::Button2Click() { reject(); }

void TBtnRightDlg2::Button3Click() { Hilfe_aufrufen(2950); }
