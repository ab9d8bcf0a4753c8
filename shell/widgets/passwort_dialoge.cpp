/*
 * Provides the password prompt at program start and the window in which a password is set or
 * removed. TPasswort::FormCreate decides whether to ask at all and, if so, blocks until the one
 * attempt is made or given up. TPassw mirrors its two fields into the shared Eingabe1 and
 * Eingabe2, and on saving calls Passwort_aendern, whose result picks the message. Both dialogs
 * consult the option Datenbild_aus when they hand the screen back to the main window.
 */
#include "shell/widgets/passwort_dialoge.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/core/optionen_roh.h"
#include "records/core/startpasswort.h"
#include "shell/widgets/stil.h"

// Points to the TPassw built last, or is null: the constructor sets it and the destructor clears
// it. It doesn't own the window.
TPassw* Passw = nullptr;

namespace {

// Typed characters shown as "#".
const QString kVerdeckt = QStringLiteral("QLineEdit { lineedit-password-character: 35; }");

// At most the characters a password may have. A longer paste is refused
// whole rather than cut, so what is stored is always what was entered.
class Laengengrenze : public QValidator {
 public:
  using QValidator::QValidator;
  // Invalid makes the line edit drop the change and keep its previous text; Intermediate would let
  // the long text in. An empty text is acceptable, so the fields can be cleared.
  State validate(QString& text, int&) const override {
    return text.size() <= Passwort_Hoechstlaenge ? Acceptable : Invalid;
  }
};

// The "#" appears only in password echo mode, which is left to the caller: TPasswort sets it once,
// TPassw switches it with CheckBox1.
QLineEdit* passwortfeld(QWidget* eltern, const QString& name) {
  auto* feld = new QLineEdit(eltern);
  feld->setObjectName(name);
  feld->setStyleSheet(kVerdeckt);
  return feld;
}

}  // namespace

// --- TPasswort ---------------------------------------------------------------

TPasswort::TPasswort(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPasswort"));
  setWindowTitle(QStringLiteral("Domivo Zugangskontrolle"));
  setAutoFillBackground(true);
  Hintergrund_setzen(this, Eigene_Farbe(0xAEAEAE));
  setMinimumSize(316, 179);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label2 = new QLabel(QStringLiteral("Passwort vorhanden."), Panel2);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit1 = passwortfeld(Panel2, QStringLiteral("Edit1"));
  Edit1->setEchoMode(QLineEdit::Password);
  Label1 = new QLabel(QStringLiteral("Bitte geben Sie das Passwort ein."), Panel2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setBuddy(Edit1);
  // A buddy alone gets the focus by a shortcut, not by a click; the filter adds the click.
  Label1->installEventFilter(this);
  auto* oben = new QVBoxLayout(Panel2);
  oben->addWidget(Label2);
  oben->addWidget(Edit1);
  oben->addWidget(Label1);
  oben->addStretch();

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Button1 = new QPushButton(QStringLiteral("Weiter >>"), Panel1);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Return in the password field presses this button. Button2 has autoDefault off so that it can't
  // take over that role.
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Beenden"), Panel1);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button2->setAutoDefault(false);
  auto* unten = new QHBoxLayout(Panel1);
  unten->addStretch();
  unten->addWidget(Button1);
  unten->addWidget(Button2);
  unten->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel2, 1);
  layout->addWidget(Panel1);

  connect(Button1, &QPushButton::clicked, this, &TPasswort::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TPasswort::Button2Click);
}

// Must be called after construction to run the prompt. If no password is needed it returns without
// showing the dialog, and style_lesen and Befehl_vorbereiten are skipped too.
void TPasswort::FormCreate() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Dialog_platzieren(this, 0);
  opt_lesen1();
  Edit1->clear();
  if (!Passwort_abfragen_noetig()) return;
  style_lesen(Hauptfenster());
  Befehl_vorbereiten();
  exec();
}

void TPasswort::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Edit1->setFocus();
}

bool TPasswort::eventFilter(QObject* objekt, QEvent* event) {
  // The event is still passed on afterwards, so the label handles the click as usual.
  if (objekt == Label1 && event->type() == QEvent::MouseButtonRelease) Edit1->setFocus();
  return QDialog::eventFilter(objekt, event);
}

// The dialog is closed first in both outcomes, so the data screen or the error message doesn't
// appear beneath it.
void TPasswort::Button1Click() {
  if (Passwort_anmelden(Edit1->text())) {
    accept();
    // A value of 1 keeps the data screen away; with another value it is shown.
    if (Optionen.int32(Optionssatz::Datenbild_aus) != 1)
      Datenbild_wieder_zeigen();
    else
      Befehl_vorbereiten();
    // Adding the flag with | keeps the window's other states, where setting it alone would drop
    // them.
    if (QWidget* f = Hauptfenster()) f->setWindowState(f->windowState() | Qt::WindowMaximized);
    return;
  }
  // No second try: Passwort_ok stays 0 and the main block ends the program.
  reject();
  // Reported as an error, but under the default title of a warning.
  messages::error(QStringLiteral("\n               Das Paßwort ist falsch.        \n"
                                 "  Die Programmausführung wird abgebrochen.   \n"),
                  messages::defaultTitle(messages::Kind::Warning));
}

// Gives up without calling Passwort_anmelden, so no password is tried.
void TPasswort::Button2Click() { reject(); }

// --- TPassw ------------------------------------------------------------------

TPassw::TPassw(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TPassw"));
  setWindowTitle(QStringLiteral("Passwort erstellen"));

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  PageControl1 = new QTabWidget(Panel1);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Passwort"));
  auto* rahmen = new QVBoxLayout(Panel1);
  rahmen->addWidget(PageControl1);

  Panel3 = Farbpanel(TabSheet1, QStringLiteral("Panel3"));
  auto* seite = new QVBoxLayout(TabSheet1);
  seite->addWidget(Panel3);

  const QColor zierfarbe = Farbe(0xCFB78F);
  // Makes the thin coloured bars above and below the form. The frame is removed because its lines
  // would eat into the height of 6 pixels.
  auto zierpanel = [&](const QString& name) {
    QFrame* panel = Farbpanel(Panel3, name);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setFixedHeight(6);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, zierfarbe);
    panel->setPalette(p);
    return panel;
  };
  Panel4 = zierpanel(QStringLiteral("Panel4"));
  Panel5 = zierpanel(QStringLiteral("Panel5"));

  Label17 = Beschriftung(QStringLiteral("Bitte das Passwort mit max. 10 Zeichen eingeben."), Panel3,
                         QStringLiteral("Label17"));
  // Label6 and Label4 stay empty until Oeffnen, which fills them according to whether a password
  // exists.
  Label6 = Beschriftung(QString(), Panel3, QStringLiteral("Label6"));
  Label4 = Beschriftung(QString(), Panel3, QStringLiteral("Label4"));
  Label3 = Beschriftung(QStringLiteral("Passwort eingeben            "), Panel3, QStringLiteral("Label3"));
  Label5 = Beschriftung(QStringLiteral("Passwort wiederholen"), Panel3, QStringLiteral("Label5"));
  // Wide enough for either instruction, so the window keeps its size.
  Label4->setMinimumWidth(Label4->fontMetrics().horizontalAdvance(
      QStringLiteral("Zum ändern des Passwortes bitte das gültige Passwort 2 x eingeben:")));
  QFont fett = Label6->font();
  fett.setBold(true);
  Label6->setFont(fett);

  // One validator serves both fields. It holds no state, and the dialog owns it, since a line edit
  // doesn't take ownership.
  auto* grenze = new Laengengrenze(this);
  Edit1 = passwortfeld(Panel3, QStringLiteral("Edit1"));
  Edit2 = passwortfeld(Panel3, QStringLiteral("Edit2"));
  for (QLineEdit* feld : {Edit1, Edit2}) {
    feld->setValidator(grenze);
    feld->setMinimumWidth(160);
  }
  Label3->setBuddy(Edit1);
  Label5->setBuddy(Edit2);
  CheckBox1 = new QCheckBox(QStringLiteral("Passwort verdeckt eingeben"), Panel3);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setChecked(true);

  auto* felder = new QGridLayout;
  felder->addWidget(Label3, 0, 0);
  felder->addWidget(Edit1, 0, 1);
  felder->addWidget(CheckBox1, 1, 1);
  felder->addWidget(Label5, 2, 0);
  felder->addWidget(Edit2, 2, 1);
  felder->setColumnStretch(2, 1);

  auto* innen = new QVBoxLayout(Panel3);
  innen->addWidget(Panel4);
  innen->addWidget(Label17);
  innen->addSpacing(6);
  innen->addWidget(Label6);
  innen->addWidget(Label4);
  innen->addSpacing(6);
  innen->addLayout(felder);
  innen->addStretch();
  innen->addWidget(Panel5);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Button1 = new QPushButton(QStringLiteral("Speichern >>"), Panel2);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(QStringLiteral("Beenden"), Panel2);
  Button2->setObjectName(QStringLiteral("Button2"));
  Button3 = new QPushButton(QStringLiteral("Hilfe"), Panel2);
  Button3->setObjectName(QStringLiteral("Button3"));
  // The buttons sit around the window's middle, 5 pixels apart. Return in a
  // field presses none of them: a half-filled form is never saved.
  auto* knoepfe = new QHBoxLayout(Panel2);
  knoepfe->setSpacing(5);
  knoepfe->addStretch();
  for (QPushButton* knopf : {Button1, Button2, Button3}) {
    knopf->setAutoDefault(false);
    knopf->setMinimumWidth(85);
    knoepfe->addWidget(knopf);
  }
  knoepfe->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel1, 1);
  layout->addWidget(Panel2);

  // The arrow keys use this order too, as the event filter moves along the focus chain: Down from
  // Edit1 reaches CheckBox1, then Edit2.
  Tabfolge_setzen({Edit1, CheckBox1, Edit2, Button1, Button2, Button3});

  // Arrow up and down move between the controls, before a control sees them.
  for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(Edit2),
                     static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
    w->installEventFilter(this);

  // The entries are the fields' own texts, whatever way they were typed,
  // pasted or edited: hidden typing only changes what the fields show.
  connect(Edit1, &QLineEdit::textChanged, this, [](const QString& t) { Eingabe1 = t; });
  connect(Edit2, &QLineEdit::textChanged, this, [](const QString& t) { Eingabe2 = t; });
  connect(CheckBox1, &QCheckBox::clicked, this, &TPassw::CheckBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TPassw::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TPassw::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TPassw::Button3Click);
  // Called directly because setChecked doesn't emit clicked; without this call both fields would
  // start in readable mode although the box is ticked.
  CheckBox1Click();
  Dialog_platzieren(this, 50);
  Passw = this;
}

TPassw::~TPassw() {
  // If a newer window has registered itself in the meantime, its pointer is left alone.
  if (Passw == this) Passw = nullptr;
}

// Runs at each opening and not in the constructor, so colours changed in between take effect.
void TPassw::Farben_setzen() {
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(Panel3, Rollenfarbe(Farbsatz::Innenflaechen));
}

// The window is reused, so everything left from the last time is reset before it is shown:
// colours, place, entries and instructions. Blocks until it is closed.
void TPassw::Oeffnen() {
  Befehl_vorbereiten();
  Farben_setzen();
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QStringLiteral("Passwort"));
  Dialog_platzieren(this, 50);
  Edit1->clear();
  Edit2->clear();
  // Clearing a field that is already empty emits no textChanged, so the shared entries are emptied
  // explicitly and can't keep an older password.
  Eingabe1.clear();
  Eingabe2.clear();
  if (Passwort_vorhanden()) {
    Label4->setText(QStringLiteral("Zum ändern des Passwortes bitte das gültige Passwort 2 x eingeben:"));
    Label6->setText(QStringLiteral("     Passwort vorhanden"));
  } else {
    Label4->setText(QStringLiteral("Neues Passwort eingeben und wiederholen."));
    Label6->setText(QStringLiteral("Kein Passwort vorhanden"));
  }
  PageControl1->setCurrentWidget(TabSheet1);
  exec();
}

void TPassw::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The last opening may have left the focus on a button; each showing starts in the first field.
  Edit1->setFocus();
}

// Returning true keeps the arrow key from the control, which could otherwise act on it as well.
// Other keys go the normal way.
bool TPassw::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
      focusNextPrevChild(taste == Qt::Key_Down);
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

// Only the display changes; the texts, and so Eingabe1 and Eingabe2, stay as they are. Both fields
// get the same mode.
void TPassw::CheckBox1Click() {
  const QLineEdit::EchoMode modus = CheckBox1->isChecked() ? QLineEdit::Password : QLineEdit::Normal;
  Edit1->setEchoMode(modus);
  Edit2->setEchoMode(modus);
  Edit1->setFocus();
}

// The window closes after each result, mismatch and wrong password included, so another attempt
// means opening it again. Replacing a password takes two rounds: entering the valid one twice
// deletes it, and at the next opening Oeffnen finds none and asks for a new one.
void TPassw::Button1Click() {
  switch (Passwort_aendern()) {
    case Passwortaenderung::Abweichend:
      messages::information(QStringLiteral("\n   Die Passwörter stimmen nicht überein.     \n"));
      break;
    case Passwortaenderung::Geloescht:
      messages::information(
          QStringLiteral("\n                 Das Passwort war richtig.       \n"
                         "           Das alte Passwort wurde gelöscht.           "));
      break;
    case Passwortaenderung::Gespeichert:
      messages::information(QStringLiteral("\n    Neues Passwort gespeichert.      \n"));
      break;
    case Passwortaenderung::Falsch:
      messages::information(
          QStringLiteral("\n                 Das Passwort war falsch.     \n"
                         "         Das alte Passwort wurde nicht gelöscht.           "));
      break;
    case Passwortaenderung::Keine:
    case Passwortaenderung::Schreibfehler:  // the write error was shown already
      break;
  }
  // accept() doesn't pass through the reject() below, so the data screen has to be settled here as
  // well.
  Datenbild_nach_Einstellung();
  accept();
  Bildschirm_auffrischen();
}

void TPassw::Button2Click() { reject(); }

// Overridden because Escape and the title bar's close button end here too, not just Button2; each
// way of cancelling thus restores the data screen.
void TPassw::reject() {
  Datenbild_nach_Einstellung();
  QDialog::reject();
}

void TPassw::Button3Click() { Hilfe_aufrufen(2400); }

// Applies the same rule as TPasswort::Button1Click after a correct password: 1 keeps the data
// screen away, another value brings it back.
void TPassw::Datenbild_nach_Einstellung() {
  if (Optionen.int32(Optionssatz::Datenbild_aus) != 1)
    Datenbild_wieder_zeigen();
  else
    Befehl_vorbereiten();
}
