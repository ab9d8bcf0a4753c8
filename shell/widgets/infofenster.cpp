/*
 * Builds and shows the program's information windows. The static Oeffnen methods share one course:
 * prepare the command, create the dialog under the main window, fill and colour it, then show it
 * and delete it on return. The acknowledgement has no such method and is opened from a button of
 * the about box. Web pages go through Webseite_oeffnen, which handles an unconfigured address and
 * lets an installed opener take the browser's place. Sizes are measured from the texts, so texts
 * have to be set before a window is measured and its buttons are placed.
 */
#include "shell/widgets/infofenster.h"

#include <QDesktopServices>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/version.h"
#include "records/widgets/befehlsrahmen.h"
#include "shell/core/netzadressen.h"

namespace {

const QString kKeineAdresse = QStringLiteral(
    "Für diese Seite ist keine Internetadresse eingerichtet.\n"
    "Die Adressen stehen in der Datei Adressen.ini im Programmordner.");

const QString kBeschreibung = QStringLiteral(
    "Haus- und Wohnungsverwaltung für Hausbesitzer und Vermieter:\n"
    "Einnahmen und Ausgaben, Energieverbrauch, Auswertungen,\n"
    "Termine und Belege.");

const QString kDank = QStringLiteral(
    "Danksagung\n\n"
    "Domivo dankt allen, die das Programm erproben, Fehler melden und Verbesserungen vorschlagen.\n\n"
    "Die Fenster, Diagramme und der Druck beruhen auf dem Qt-Framework; die Tests auf GoogleTest.\n\n"
    "Vielen Dank auch an alle Hausbesitzer und Vermieter, deren Fragen das Programm geformt haben.");

// One entry for each label in TSonder::Zeilen, eight in all. Oeffnen counts by the labels and
// indexes this array, so a label added there without a line here would read past its end. The
// first line starts in lower case because it continues the greeting "Hallo,".
const char* const kAngebot[] = {
    "schön, dass Sie Domivo verwenden.",
    "",
    "Domivo verwaltet Ihre Häuser und Wohnungen:",
    "Buchungen, Energieverbrauch, Auswertungen und Termine.",
    "Zu Domivo gehört Mahnwart, der Sie an fällige Termine erinnert.",
    "",
    "Neue Versionen finden Sie auf der Webseite des Projekts.",
    "Mit „Angebot anschauen“ gelangen Sie direkt dorthin.",
};

// The opener lives inside the function, so it is constructed at first use and can be set from
// other static initialisation. An empty function stands for the desktop's browser.
Webseitenoeffner& oeffner() {
  static Webseitenoeffner o;
  return o;
}

// A label that wraps at the width its layout gives it, for the longer sentences of TProgramm.
QLabel* text(const QString& t, QWidget* eltern, const QString& name) {
  QLabel* l = Beschriftung(t, eltern, name);
  l->setWordWrap(true);
  return l;
}

// Nothing is kept here between calls: each window or click asks for the addresses of the current
// Datenordner.
Netzadressen adressen() { return Netzadressen_lesen(Datenordner); }

}  // namespace

// Passing an empty function brings the desktop's browser back.
void Webseitenoeffner_setzen(Webseitenoeffner o) { oeffner() = std::move(o); }

void Webseite_oeffnen(const QUrl& adresse) {
  // The empty address is handled before the opener is asked, so an installed recorder never sees
  // it.
  if (adresse.isEmpty()) {
    messages::information(kKeineAdresse);
    return;
  }
  if (oeffner()) {
    oeffner()(adresse);
    return;
  }
  // A browser that does not start says nothing, as the shell did.
  QDesktopServices::openUrl(adresse);
}

// --- TInv --------------------------------------------------------------------------

TInv::TInv(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TInv"));
  setWindowTitle(QStringLiteral("Info"));
  setAutoFillBackground(true);
  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Label2 = Beschriftung(QString(), Panel1, QStringLiteral("Label2"));
  QFont gross = Label2->font();
  // The heading grows with the label's own font: from 10 points it becomes 18.
  gross.setPointSize(gross.pointSize() + 8);
  gross.setBold(true);
  Label2->setFont(gross);
  Label4 = Beschriftung(QString(), Panel1, QStringLiteral("Label4"));
  Label5 = Beschriftung(QString(), Panel1, QStringLiteral("Label5"));
  Label6 = Beschriftung(QString(), Panel1, QStringLiteral("Label6"));
  Label7 = Beschriftung(QString(), Panel1, QStringLiteral("Label7"));
  // Lines as written, so that the box grows to hold them.
  Label3 = Beschriftung(QStringLiteral("Autor:"), Panel1, QStringLiteral("Label3"));
  Label9 = Beschriftung(QString(), Panel1, QStringLiteral("Label9"));
  Label10 = Beschriftung(QString(), Panel1, QStringLiteral("Label10"));
  Label11 = Beschriftung(QString(), Panel1, QStringLiteral("Label11"));
  Button2 = Knopf(QStringLiteral("Homepage des Autors besuchen."), Panel1, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Weitere Programme des Autors."), Panel1, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Auf verfügbare Updates überprüfen."), Panel1, QStringLiteral("Button4"));
  Button6 = Knopf(QStringLiteral("Danksagung"), Panel1, QStringLiteral("Button6"));
  auto* l = new QVBoxLayout(Panel1);
  l->setContentsMargins(16, 12, 16, 12);
  l->addWidget(Label2);
  l->addWidget(Label4);
  l->addSpacing(6);
  l->addWidget(Label5);
  l->addSpacing(10);
  l->addWidget(Label3);
  for (QLabel* z : {Label6, Label7, Label9, Label10, Label11}) l->addWidget(z);
  l->addStretch(1);
  for (QPushButton* b : {Button2, Button3, Button4, Button6}) l->addWidget(b);
  QFrame* leiste = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Beenden"), leiste, QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TInv::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TInv::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TInv::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TInv::Button4Click);
  connect(Button6, &QPushButton::clicked, this, &TInv::Button6Click);
  // Comes last because it measures the labels and places Button1, which all have to exist. Most
  // labels are still empty here, so Oeffnen calls it again after filling them.
  FormCreate();
}

// Measures the box from its present texts and fixes its size. It can be run repeatedly, and has to
// be run again after a text or the visibility of a label changes.
void TInv::FormCreate() {
  // Style and fonts must be applied before the size hints are read, or the labels would be
  // measured with the wrong font.
  ensurePolished();
  // The texts may have grown since the last time.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // With its own hint as minimum, no label can be squeezed below its text by the layout.
  for (QLabel* l : {Label2, Label4, Label5, Label6, Label7, Label3, Label9, Label10, Label11})
    l->setMinimumSize(l->sizeHint());
  // Discards the layout's cached sizes, so that the hint below counts the new label minimums.
  layout()->invalidate();
  layout()->activate();
  // The larger value wins in each direction: a hint of 380 × 450 gives a window of 420 × 450.
  setFixedSize(sizeHint().expandedTo(QSize(420, 400)));
  // Needs the final width, so it follows the fixing of the size.
  Knoepfe_um_Mitte({{Button1}}, numbers::half(width()));
  Fenster_mittig_platzieren(this, 50);
}

void TInv::Oeffnen(const Befehle& befehle) {
  Befehl_vorbereiten(true);
  // The main window is the parent, but the pointer deletes the box at the end of this call;
  // otherwise each "Info" would leave one more child behind.
  const auto box = std::make_unique<TInv>(Hauptfenster());
  box->Befehle_ = befehle;
  const Netzadressen a = adressen();
  box->Label2->setText(QStringLiteral("Domivo"));
  box->Label4->setText(QStringLiteral("Version ") + Versionstext);
  box->Label5->setText(kBeschreibung);
  // The author line falls back to the project's name, so it is never empty when no author is
  // configured. Telephone, homepage and e-mail instead drop their prefix along with the missing
  // value, which lets the loop below recognise them by their empty text.
  box->Label6->setText(a.Autor.isEmpty() ? QStringLiteral("Das Domivo-Projekt") : a.Autor);
  box->Label7->setText(a.Anschrift);
  box->Label9->setText(a.Telefon.isEmpty() ? QString() : QStringLiteral("Tel. ") + a.Telefon);
  box->Label10->setText(a.Homepage.isEmpty() ? QString() : QStringLiteral("Homepage: ") + a.Homepage.toString());
  box->Label11->setText(a.EMail.isEmpty() ? QString() : QStringLiteral("e-Mail: ") + a.EMail);
  // A hidden label takes no room in the layout. This must therefore happen before FormCreate
  // measures the box, or missing details would leave gaps.
  for (QLabel* z : {box->Label7, box->Label9, box->Label10, box->Label11}) z->setVisible(!z->text().isEmpty());
  Hintergrund_setzen(box->Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(box.get(), Rollenfarbe(Farbsatz::Umrandung));
  box->FormCreate();
  Dialog_zeigen(box.get(), false);
}

void TInv::Button1Click() { reject(); }

void TInv::Button2Click() {
  // Closes the box first, so that the command does not start behind it. The object itself stays
  // alive until Oeffnen gets control back, so Befehle_ can still be read after reject().
  reject();
  // Calling an empty std::function throws, so a command that was not supplied makes the button
  // merely close the box.
  if (Befehle_.Homepage) Befehle_.Homepage();
}

void TInv::Button3Click() {
  reject();
  if (Befehle_.Weitere_Programme) Befehle_.Weitere_Programme();
}

void TInv::Button4Click() {
  // Unlike the neighbouring buttons this one leaves the box open while the command runs.
  if (Befehle_.Updates) Befehle_.Updates();
}

void TInv::Button6Click() {
  reject();
  Befehl_vorbereiten(true);
  // Its parent is the main window, not the about box just closed, which would hide it as well.
  // Being a local object, it is destroyed when its showing ends, before the parent.
  TForm25 dank(Hauptfenster());
  Hintergrund_setzen(dank.Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(dank.Memo1, Rollenfarbe(Farbsatz::Innenflaechen));
  Fenster_mittig_platzieren(&dank, 50);
  Dialog_zeigen(&dank, false);
}

// --- TForm25 -----------------------------------------------------------------------

TForm25::TForm25(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm25"));
  setWindowTitle(QStringLiteral("Danksagung"));
  setAutoFillBackground(true);
  Memo1 = Benannt(new QPlainTextEdit(this), QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setPlainText(kDank);
  Memo1->setAccessibleName(QStringLiteral("Danksagung"));
  Memo1->setAutoFillBackground(true);
  // Adding Memo1 to this panel's layout also makes the panel its parent in place of the dialog.
  auto* innen = Farbpanel(this, QStringLiteral("Innen"));
  (new QVBoxLayout(innen))->addWidget(Memo1);
  Panel1 = Dialograhmen(this, innen, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, &TForm25::Button1Click);
  ensurePolished();
  // The size is final from here on, so the button is placed once and no resizeEvent is needed.
  setFixedSize(sizeHint().expandedTo(QSize(460, 320)));
  Knoepfe_um_Mitte({{Button1}}, numbers::half(width()));
}

void TForm25::Button1Click() {
  reject();
  Titel_setzen();
}

// --- TSonder -----------------------------------------------------------------------

TSonder::TSonder(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TSonder"));
  setWindowTitle(QStringLiteral("Angebot"));
  setAutoFillBackground(true);
  auto* innen = Farbpanel(this, QStringLiteral("Innen"));
  Panel1 = Beschriftung(QStringLiteral("Domivo"), innen, QStringLiteral("Panel1"));
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setMinimumHeight(40);
  QFont gross = Panel1->font();
  gross.setPointSize(gross.pointSize() + 6);
  gross.setBold(true);
  Panel1->setFont(gross);
  Label1 = Beschriftung(QStringLiteral("Hallo"), innen, QStringLiteral("Label1"));
  auto* l = new QVBoxLayout(innen);
  l->addWidget(Panel1);
  l->addSpacing(8);
  l->addWidget(Label1);
  // The numbers follow the object names while the list counts from zero: Label2 is Zeilen[0] and
  // shows kAngebot[0], Label9 is Zeilen[7].
  for (int i = 2; i <= 9; ++i) {
    QLabel* z = Beschriftung(QString(), innen, QStringLiteral("Label%1").arg(i));
    Zeilen << z;
    l->addWidget(z);
  }
  l->addStretch(1);
  QFrame* leiste = Dialograhmen(this, innen, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Angebot anschauen"), leiste, QStringLiteral("Button1"));
  Button1->setFixedWidth(130);
  Button2 = Balkenknopf(QStringLiteral("Beenden"), leiste, QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &TSonder::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TSonder::Button2Click);
}

void TSonder::Oeffnen() {
  Befehl_vorbereiten(false);
  const auto fenster = std::make_unique<TSonder>(Hauptfenster());
  // The comma joins the greeting to the first offer line, which goes on in the same sentence.
  fenster->Label1->setText(QStringLiteral("Hallo,"));
  for (int i = 0; i < fenster->Zeilen.size(); ++i) fenster->Zeilen[i]->setText(QString::fromUtf8(kAngebot[i]));
  // Stretched over the window's width, the lines read centred.
  for (QLabel* z : QList<QLabel*>{fenster->Label1} + fenster->Zeilen) z->setAlignment(Qt::AlignCenter);
  Hintergrund_setzen(fenster.get(), Rollenfarbe(Farbsatz::Umrandung));
  fenster->ensurePolished();
  // Measured here and not in the constructor, where the offer lines are still empty. A hint of 500
  // × 300 becomes 500 × 360.
  fenster->setFixedSize(fenster->sizeHint().expandedTo(QSize(460, 360)));
  Knoepfe_um_Mitte({{fenster->Button1}, {fenster->Button2}}, numbers::half(fenster->width()));
  Fenster_mittig_platzieren(fenster.get(), 50);
  Dialog_zeigen(fenster.get(), false);
}

// The window stays open behind the browser; the same holds for the page buttons of TProgramm.
void TSonder::Button1Click() { Webseite_oeffnen(adressen().Angebot); }

void TSonder::Button2Click() { reject(); }

// --- TProgramm ---------------------------------------------------------------------

TProgramm::TProgramm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TProgramm"));
  setWindowTitle(QStringLiteral("Weitere Software des Autors."));
  setAutoFillBackground(true);
  auto* innen = Farbpanel(this, QStringLiteral("Innen"));
  Panel1 = Farbpanel(innen, QStringLiteral("Panel1"));
  Label1 = text(QStringLiteral("Hier finden Sie weitere Software des Autors. Bitte besuchen Sie unsere Webseite."),
                Panel1, QStringLiteral("Label1"));
  (new QVBoxLayout(Panel1))->addWidget(Label1);
  Panel4 = Farbpanel(innen, QStringLiteral("Panel4"));
  Label2 = text(QStringLiteral("Domivo – Haus- und Wohnungsverwaltung"), Panel4, QStringLiteral("Label2"));
  Label3 = text(QStringLiteral("Mahnwart – die Terminerinnerung zu Domivo"), Panel4, QStringLiteral("Label3"));
  Button3 = Knopf(QStringLiteral("Webseite"), Panel4, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Webseite"), Panel4, QStringLiteral("Button4"));
  // Both buttons carry the same caption, so a screen reader needs these names to tell them apart.
  Button3->setAccessibleName(QStringLiteral("Webseite von Domivo"));
  Button4->setAccessibleName(QStringLiteral("Webseite von Mahnwart"));
  auto* g = new QGridLayout(Panel4);
  g->addWidget(Label2, 0, 0);
  g->addWidget(Button3, 0, 1);
  g->addWidget(Label3, 1, 0);
  g->addWidget(Button4, 1, 1);
  // The text column takes all spare width, which keeps the two buttons at the right edge.
  g->setColumnStretch(0, 1);
  Label14 = text(QStringLiteral("Sie können jedes Programm unverbindlich, ausführlich und intensiv testen. "), innen,
                 QStringLiteral("Label14"));
  Label15 = text(QStringLiteral("Mit dem Button >Webseite< gelangen Sie  direkt auf unsere Webseite. "), innen,
                 QStringLiteral("Label15"));
  auto* l = new QVBoxLayout(innen);
  l->addWidget(Panel1);
  l->addWidget(Panel4, 1);
  l->addWidget(Label14);
  l->addWidget(Label15);
  QFrame* leiste = Dialograhmen(this, innen, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Webseite"), leiste, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), leiste, QStringLiteral("Button2"));
  Button15 = Balkenknopf(QStringLiteral("Hilfe"), leiste, QStringLiteral("Button15"));
  connect(Button1, &QPushButton::clicked, this, &TProgramm::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TProgramm::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TProgramm::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TProgramm::Button4Click);
  connect(Button15, &QPushButton::clicked, this, &TProgramm::Button15Click);
  FormCreate();
}

void TProgramm::FormCreate() {
  ensurePolished();
  // The texts are complete once the constructor has run, so one measurement is enough. The buttons
  // are not placed here: the first showing delivers the resize event that does it.
  setFixedSize(sizeHint().expandedTo(QSize(480, 320)));
  Fenster_mittig_platzieren(this, 70);
}

void TProgramm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The three buttons lie outside any layout run here, so their places are worked out again from
  // the new width.
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button15}}, numbers::half(width()));
}

void TProgramm::Oeffnen() {
  Befehl_vorbereiten(true);
  // The constructor has already measured and placed the window; just the colours remain to be set.
  const auto fenster = std::make_unique<TProgramm>(Hauptfenster());
  Hintergrund_setzen(fenster->Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(fenster->Panel4, Rollenfarbe(Farbsatz::Umrandung));
  Dialog_zeigen(fenster.get(), false);
}

// The address is looked up at the click, not when the window opens. An address left empty leads to
// the message of Webseite_oeffnen.
void TProgramm::Button1Click() { Webseite_oeffnen(adressen().Homepage); }
void TProgramm::Button3Click() { Webseite_oeffnen(adressen().Seite_Domivo); }
void TProgramm::Button4Click() { Webseite_oeffnen(adressen().Seite_Mahnwart); }

void TProgramm::Button2Click() {
  reject();
  Titel_setzen();
}

void TProgramm::Button15Click() { Hilfe_aufrufen(2800); }
