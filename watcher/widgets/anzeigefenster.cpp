/*
 * Shows due items one after another in a single window and tells the caller whether the message
 * loop must still run afterwards. Waechter_zeigen builds the window for the first item from the
 * style and options files, fills it for each item and then blocks in auf_Naechster_warten, which
 * processes events until the item may be left. The button and close handlers do not advance the
 * run themselves; they set Naechster_Signal, endeGewuenscht and scanLaeuft, which the wait and the
 * run test afterwards. The window is deleted on close, so the run holds it through the guarded
 * pointer Anzeige and must test that after each wait.
 */
#include "watcher/widgets/anzeigefenster.h"

#include "platform/core/files.h"
#include "platform/core/programme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QProcess>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "watcher/widgets/farbwahl.h"

namespace waechter {

qint32 Naechster_Signal = 0;
// Stays 0 while the first item is on show and turns 1 once that item was left; the run creates the
// window only while it is 0.
qint32 Fenster_erzeugt = 0;
qint32 Termin_angezeigt = 0;
QString Stilname;
QPointer<Tanzeigen> Anzeige;

namespace {

constexpr int kKnopfbreite = 75;
constexpr int kKnopfhoehe = 28;
constexpr int kLeistenhoehe = 45;

QLabel* Wertfeld(QWidget* parent) {
  auto* p = new QLabel(parent);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setMinimumSize(297, 23);
  p->setAlignment(Qt::AlignCenter);
  return p;
}

// The settings dialog offers 1 to 200 points; a damaged file may hold any
// number, which is cut to that before any sum.
constexpr qint32 kHoechstePunkte = 200;
// Cuts only the upper end: 5000 becomes 200, while 0 and negative numbers pass through.
qint32 Punkte(Int32Field feld) { return std::min(Optionen.int32(feld), kHoechstePunkte); }

// A size of 0 or less (a fresh Domivo record) means the default size.
void Groesse_setzen(QWidget* w, qint32 punkte) {
  QFont f = w->font();
  f.setPointSize(punkte > 0 ? punkte : QApplication::font().pointSize());
  w->setFont(f);
}

// An empty name keeps the family the constructor chose.
void Schriftname_setzen(QWidget* w, const QString& name) {
  if (name.isEmpty()) return;
  QFont f = w->font();
  f.setFamilies({name});
  w->setFont(f);
}

}  // namespace

void Schriftfarbe_setzen(QWidget* w, qint32 farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, Farbe(farbe));
  w->setPalette(p);
}

// CustomizeWindowHint drops the default frame buttons, so only the listed ones remain: a title, a
// system menu and a close box, but no minimize or maximize button.
Tanzeigen::Tanzeigen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("Tanzeigen"));
  auto* haupt = new QVBoxLayout(this);
  haupt->setContentsMargins(9, 6, 9, 0);
  haupt->setSpacing(4);

  QFont kopf(QStringLiteral("Times New Roman"));
  kopf.setBold(true);
  Label1 = new QLabel(QStringLiteral("Domivo"), this);
  Label2 = new QLabel(QStringLiteral("Terminwächter"), this);
  for (QLabel* l : {Label1, Label2}) {
    l->setFont(kopf);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(313);
    haupt->addWidget(l, 1);
  }

  QFont band(QStringLiteral("Microsoft Sans Serif"));
  band.setBold(true);
  // Addresses of the member pointers, so that the loop can create each label and store it in its
  // member: i = 0 fills Label3 and Panel3, i = 3 fills Label6 and Panel10.
  QLabel** beschriftung[] = {&Label3, &Label4, &Label5, &Label6};
  QLabel** wert[] = {&Panel3, &Panel5, &Panel7, &Panel10};
  for (int i = 0; i < 4; ++i) {
    auto* rahmen = new QFrame(this);
    rahmen->setFrameStyle(QFrame::Box | QFrame::Plain);
    rahmen->setMinimumHeight(60);
    auto* spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(14, 2, 14, 6);
    spalte->setSpacing(2);
    *beschriftung[i] = new QLabel(rahmen);
    (*beschriftung[i])->setFont(band);
    (*beschriftung[i])->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    *wert[i] = Wertfeld(rahmen);
    spalte->addWidget(*beschriftung[i]);
    spalte->addWidget(*wert[i]);
    haupt->addWidget(rahmen);
  }

  Label7 = new QLabel(this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setWordWrap(true);
  Label7->setAlignment(Qt::AlignCenter);
  // In 0x00BBGGRR order this is blue 0, green 0, red 192: a dark red.
  Schriftfarbe_setzen(Label7, 0x0000C0);
  Label7->hide();
  haupt->addWidget(Label7);

  // The bar has no layout of its own; Knoepfe_legen places the buttons by hand, so it has to run
  // again whenever the width changes.
  Knopfleiste = new QWidget(this);
  Knopfleiste->setFixedHeight(kLeistenhoehe);
  haupt->addWidget(Knopfleiste);
  Button1 = new QPushButton(QStringLiteral("Nächster"), Knopfleiste);
  Button2 = new QPushButton(QStringLiteral("Ändern"), Knopfleiste);
  Button4 = new QPushButton(QStringLiteral("Style/Schrift"), Knopfleiste);
  Button3 = new QPushButton(QStringLiteral("Beenden"), Knopfleiste);
  for (QPushButton* b : {Button1, Button2, Button4, Button3}) {
    b->setFixedSize(kKnopfbreite, kKnopfhoehe);
    b->setAutoDefault(false);
  }
  connect(Button1, &QPushButton::clicked, this, &Tanzeigen::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tanzeigen::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tanzeigen::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Tanzeigen::Button4Click);

  setMinimumSize(331, 365);
  // Must come last: it places the buttons and measures the finished layout.
  FormCreate();
}

// The + 1 rounds an odd width up: 313 gives a middle of 157, 312 gives 156.
void Tanzeigen::Knoepfe_legen() {
  // Around the middle of the window, 5 pixels apart.
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button4}, {Button3}}, (Knopfleiste->width() + 1) / 2);
}

// Runs again whenever fonts or the Label7 line change, because both alter the size the layout asks
// for. The window is then centred anew; r.x() and r.y() count because the usable area need not
// begin at 0.
void Tanzeigen::FormCreate() {
  adjustSize();
  Knoepfe_legen();
  if (const QScreen* s = screen()) {
    const QRect r = s->availableGeometry();
    move(r.x() + (r.width() - frameGeometry().width()) / 2, r.y() + (r.height() - frameGeometry().height()) / 2);
  }
}

void Tanzeigen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Knoepfe_legen();
}

void Tanzeigen::Daten_setzen() {
  style_lesen();
  opt_lesen();
  const qint32 kopf = Punkte(Optionssatz::Groesse_Ueberschrift);
  const qint32 termine = Punkte(Optionssatz::Groesse_Termine);
  Groesse_setzen(Label1, kopf + 5);
  Groesse_setzen(Label2, kopf);
  for (QLabel* l : Bandbeschriftungen() + Werte()) Groesse_setzen(l, termine);
  const QString schrift = Optionen.text(Optionssatz::Schriftname);
  for (QLabel* l : Ueberschriften() + Bandbeschriftungen() + Werte()) Schriftname_setzen(l, schrift);
  if (Optionen.int32(Optionssatz::Eigene_Farben) == 1) {
    for (QLabel* l : Ueberschriften()) Schriftfarbe_setzen(l, Optionen.int32(Optionssatz::Farbe_Ueberschrift));
    for (QLabel* l : Bandbeschriftungen())
      Schriftfarbe_setzen(l, Optionen.int32(Optionssatz::Farbe_Terminueberschrift));
    for (QLabel* l : Werte()) Schriftfarbe_setzen(l, Optionen.int32(Optionssatz::Farbe_Termine));
  }
  FormCreate();
}

void Tanzeigen::style_lesen() {
  // Only names the program offers are applied; anything else is the plain look.
  const QString name = Stildatei_lesen();
  Stilname = styles::isKnown(name) ? name : QStringLiteral("Windows");
  styles::apply(Stilname);
  // Clears just these two bits and keeps other window states, so that FormCreate sizes a normal
  // window.
  setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// An unknown name is not written, which leaves the file as it was.
void Tanzeigen::style_speichern() {
  if (styles::isKnown(Stilname)) Stildatei_schreiben(Stilname);
}

void Tanzeigen::hupen() {
  const QString pfad = files::resolve(Datenordner, QStringLiteral("termin.wav"));
  if (!QFileInfo(pfad).isFile()) return;
  using Spielen = QObject* (*)(QObject * klang, QObject * eltern, const QString& datei);
  // Being static, this loads the part once, on the first call that finds the sound file; a null
  // result is kept too, so a failed load is not tried again.
  static const auto spielen = reinterpret_cast<Spielen>(Teil_laden(QStringLiteral("Mahnwart_Klang"), "Klang_spielen"));
  // Handing klang_ back lets the part reuse its sound object. On the first call it is null, and
  // the new object becomes a child of this window and goes with it.
  if (spielen) klang_ = spielen(klang_, this, pfad);
}

void Tanzeigen::opt_lesen() { waechter::opt_lesen(); }
void Tanzeigen::opt_speichern() { waechter::opt_speichern(); }

void Tanzeigen::opt_anlegen() {
  waechter::opt_anlegen();
  if (dialog_) dialog_->Grundwerte_zeigen();
}

void Tanzeigen::Zeigen(const Faelliges& eintrag, const QString& titel) {
  setWindowTitle(titel);
  const QList<QLabel*> b = Bandbeschriftungen();
  const QList<QLabel*> w = Werte();
  // value(i) yields an empty text past the end of a list, so a short list blanks its band.
  for (int i = 0; i < 4; ++i) {
    b[i]->setText(eintrag.beschriftungen.value(i));
    w[i]->setText(eintrag.werte.value(i));
  }
}

void Tanzeigen::Lesefehler_zeigen(const QStringList& unlesbar) {
  Label7->setText(unlesbar.isEmpty() ? QString() : Lesefehler_Zeile(unlesbar));
  Label7->setVisible(!unlesbar.isEmpty());
  FormCreate();
}

TForm15* Tanzeigen::Einstellungen() const { return dialog_.data(); }

void Tanzeigen::Button1Click() { Naechster_Signal = 1; }

void Tanzeigen::Button2Click() {
  const int fehler = Programm_starten(files::resolve(Datenordner, QStringLiteral("Tessvik.exe")), Datenordner);
  if (fehler != 0) messages::information(Startfehlertext(fehler));
}

void Tanzeigen::Button3Click() {
  endeGewuenscht = true;
  // Must precede close(): while scanLaeuft is true, closeEvent refuses to close. Together with
  // endeGewuenscht it also makes the wait and the run stop at once.
  scanLaeuft = false;
  close();
  QCoreApplication::quit();
}

void Tanzeigen::Button4Click() {
  dialog_ = new TForm15(this);
  dialog_->show();
  dialog_->Oeffnen();
}

void Tanzeigen::closeEvent(QCloseEvent* event) {
  if (scanLaeuft) {
    // The scan goes on to its end; the program ends then.
    endeGewuenscht = true;
    event->ignore();
    return;
  }
  event->accept();
  QCoreApplication::quit();
}

void auf_Naechster_warten() {
  // Ends on the signal, after "Beenden", or when the window is gone. The close box alone does not
  // end it, since scanLaeuft stays true then.
  while (Naechster_Signal != 1 && !(Anzeige && Anzeige->endeGewuenscht && !Anzeige->scanLaeuft) && Anzeige)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Cleared so that one click leaves one item only.
  Naechster_Signal = 0;
}

bool Waechter_starten(const QDate& heute) {
  QStringList unlesbar;
  if (!waechter::opt_lesen()) unlesbar << Optionsdateiname();
  const QList<Faelliges> eintraege = Faellige_Eintraege(heute, unlesbar);
  return Waechter_zeigen(heute, eintraege, unlesbar);
}

bool Waechter_zeigen(const QDate& heute, const QList<Faelliges>& eintraege, const QStringList& unlesbar) {
  Fenster_erzeugt = 0;
  Termin_angezeigt = 0;
  Naechster_Signal = 0;
  // With both lists empty this is skipped, the loop shows nothing, and the run returns false
  // without a window.
  if (eintraege.isEmpty() && !unlesbar.isEmpty()) {
    messages::error(Lesefehler_Meldung(unlesbar), QStringLiteral("Mahnwart"));
    return false;
  }
  const QString titel = Fenstertitel(heute);
  for (const Faelliges& e : eintraege) {
    if (Fenster_erzeugt == 0) {
      Anzeige = new Tanzeigen;
      Anzeige->setAttribute(Qt::WA_DeleteOnClose);
      // Reads the options file into Optionen, so it must come before the Melodie test below.
      Anzeige->Daten_setzen();
      Anzeige->Lesefehler_zeigen(unlesbar);
      if (Optionen.int32(Optionssatz::Melodie) == 1) Anzeige->hupen();
      Anzeige->show();
    }
    Anzeige->scanLaeuft = true;
    Anzeige->Zeigen(e, titel);
    auf_Naechster_warten();
    if (!Anzeige || (Anzeige->endeGewuenscht && !Anzeige->scanLaeuft)) return false;  // "Beenden"
    Fenster_erzeugt = 1;
    if (e.art == Faelliges::Art::Termin) Termin_angezeigt = 1;
  }
  // Needed before either close() below, which closeEvent would otherwise ignore.
  if (Anzeige) Anzeige->scanLaeuft = false;
  switch (Laufende_bestimmen(eintraege)) {
    case Laufende::Sofort_beenden: return false;
    // One appointment among the items is enough: two bookings and an appointment end here, two
    // bookings alone keep the window.
    case Laufende::Nach_letztem_beenden:
      if (Anzeige) Anzeige->close();
      return false;
    case Laufende::Fenster_bleibt:
      // A press of the close box during the scan takes effect here, after the last item was left.
      if (Anzeige && Anzeige->endeGewuenscht) {
        Anzeige->close();
        return false;
      }
      return Anzeige != nullptr;
  }
  return false;
}

}  // namespace waechter
