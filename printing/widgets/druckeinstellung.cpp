/*
 * Lets the user edit the print settings, one entry of Druckersatz per report, in a single set of
 * fields shared by all reports. Druckauswahl says which entry the fields belong to. A report
 * button goes through Bericht_waehlen, which first stores the fields into the old entry and the
 * file and then loads the new entry, so switching reports saves as well. Oeffnen reads the file,
 * puts the dialog into a consistent starting state and runs it modally. An event filter gives the
 * arrows, Enter and two of the number fields their own key handling.
 */
#include "printing/widgets/druckeinstellung.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "printing/core/drucker.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"

// Selection number of the report in the fields; Druckauswahl_Eintrag turns it into an entry index.
// 0 means none, and then Button_was writes no entry.
qint32 Druckauswahl = 0;
// Hook that opens the column layout dialog. It may be empty, so it is tested before the call;
// calling an empty std::function throws.
std::function<void()> Spaltenlayout_oeffnen;
TForm15* Form15 = nullptr;

namespace {

// Exists for the side effect of its initialiser, which registers the reset of Druckauswahl while
// the program's static objects are set up.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Druckauswahl = 0; });

// Longest font name stored, in characters; Button_was cuts longer ones.
constexpr int kSchriftlaenge = 30;

const QString kGrundeinstellung = QStringLiteral(
    "Durch die Grundeinstellung werden von Ihnen bereits geänderten\n"
    "Druckereinstellungen gelöscht und die in der Grundeinstellung \n"
    "                     vordefinierten Werte eingestellt.           \n"
    "          Möchten Sie die Grundeinstellung vornehmen.??      \n");

QString einstellung_fuer(const char* bericht) {
  return QStringLiteral("Einstellung für \"%1\"").arg(QString::fromUtf8(bericht));
}

QSpinBox* zahlenfeld(QWidget* eltern, const QString& name) {
  auto* s = Benannt(new QSpinBox(eltern), name);
  // The file takes any 32-bit number; the reports cut what they cannot use.
  s->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
  s->setValue(0);
  return s;
}

QPushButton* berichtsknopf(const QString& text, QWidget* eltern, const QString& name) {
  QPushButton* k = Knopf(text, eltern, name);
  k->setMinimumWidth(170);
  return k;
}

}  // namespace

// Maps a selection number to an entry index: 4 gives 0, 6 gives 2, 14 gives 10, and 15 gives the
// appointments entry. Anything else, including the initial 0, gives -1. No button picks 7 or 11;
// Oeffnen sets 7 itself.
int Druckauswahl_Eintrag(qint32 auswahl) {
  if (auswahl >= 4 && auswahl <= 14) return auswahl - 4;
  if (auswahl == 15) return Druck_Termine;
  return -1;
}

// Builds the whole dialog in code. The order counts: the number fields come before the table that
// pairs them with labels, all controls come before the tab order and the event filter loop, and
// FormCreate runs last because it measures the finished layout.
TForm15::TForm15(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm15"));
  setWindowTitle(QStringLiteral("Druckereinstellung"));
  setAutoFillBackground(true);

  Panel7 = Farbpanel(this, QStringLiteral("Panel7"));

  // Left: each number under its label panel, the font list below them.
  RxSpinEdit1 = zahlenfeld(Panel7, QStringLiteral("RxSpinEdit1"));
  RxSpinEdit2 = zahlenfeld(Panel7, QStringLiteral("RxSpinEdit2"));
  RxSpinEdit3 = zahlenfeld(Panel7, QStringLiteral("RxSpinEdit3"));
  RxSpinEdit4 = zahlenfeld(Panel7, QStringLiteral("RxSpinEdit4"));
  RxSpinEdit5 = zahlenfeld(Panel7, QStringLiteral("RxSpinEdit5"));
  ComboBox1 = Benannt(new QComboBox(Panel7), QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // The user may type a font name that is not in the list; it is used as typed but not added. A
  // stored font missing on this system can therefore still be shown.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setAccessibleName(QStringLiteral("Schriftart"));
  ComboBox1->setMinimumWidth(200);

  // Panel and label are references to the member pointers, so the loop below fills the members
  // themselves. The field is copied as a pointer and has to exist already.
  const struct {
    QFrame*& panel;
    QLabel*& label;
    QSpinBox* feld;
    const char* panelname;
    const char* labelname;
    const char* text;
  } zeilen[] = {
      {Panel1, Label1, RxSpinEdit1, "Panel1", "Label1", "Zeichengröße"},
      {Panel2, Label2, RxSpinEdit2, "Panel2", "Label2", "Linienstärke"},
      {Panel3, Label3, RxSpinEdit3, "Panel3", "Label3", "Anzahl Zeilen"},
      {Panel4, Label4, RxSpinEdit4, "Panel4", "Label4", "Zeilenabstand"},
      {Panel5, Label5, RxSpinEdit5, "Panel5", "Label5", "Linker Rand"},
  };
  auto* links = new QGridLayout;
  links->setHorizontalSpacing(6);
  links->setVerticalSpacing(4);
  int r = 0;
  for (const auto& z : zeilen) {
    z.panel = Farbpanel(Panel7, QString::fromLatin1(z.panelname));
    z.label = Beschriftung(QString::fromUtf8(z.text), z.panel, QString::fromLatin1(z.labelname), z.feld);
    auto* innen = new QHBoxLayout(z.panel);
    innen->setContentsMargins(6, 2, 6, 2);
    innen->addWidget(z.label);
    // The label stands in its own panel, where Qt does not look for a buddy.
    z.feld->setAccessibleName(z.label->text());
    z.feld->setMinimumWidth(80);
    links->addWidget(z.panel, r, 0);
    links->addWidget(z.feld, r, 1);
    ++r;
  }
  links->addWidget(ComboBox1, r, 0, 1, 2);
  // After the five rows r is 5: the font list takes row 5, and the empty row 6 absorbs the spare
  // height so that the rows stay together at the top.
  links->setRowStretch(r + 1, 1);

  // Right: the report buttons in two columns.
  Panel6 = Farbpanel(Panel7, QStringLiteral("Panel6"));
  Button5 = berichtsknopf(QStringLiteral("Wohnung berechnen"), Panel6, QStringLiteral("Button5"));
  Button6 = berichtsknopf(QStringLiteral("A. Wohnungen berechnen"), Panel6, QStringLiteral("Button6"));
  Button8 = berichtsknopf(QStringLiteral("Energie berechnen"), Panel6, QStringLiteral("Button8"));
  Button4 = berichtsknopf(QStringLiteral("Energie Gesamt berechnen"), Panel6, QStringLiteral("Button4"));
  Button7 = berichtsknopf(QStringLiteral("Energiedatendatei drucken"), Panel6, QStringLiteral("Button7"));
  Button9 = berichtsknopf(QStringLiteral("Datensatz"), Panel6, QStringLiteral("Button9"));
  Button15 = berichtsknopf(QStringLiteral("Termine drucken"), Panel6, QStringLiteral("Button15"));
  Button10 = berichtsknopf(QStringLiteral("Auswahl Konto drucken"), Panel6, QStringLiteral("Button10"));
  Button12 = berichtsknopf(QStringLiteral("Auswahl Objekt drucken"), Panel6, QStringLiteral("Button12"));
  Button13 = berichtsknopf(QStringLiteral("Auswahl Hausenergie drucken"), Panel6, QStringLiteral("Button13"));
  Button11 = berichtsknopf(QStringLiteral("Ausdrucke konfigurieren"), Panel6, QStringLiteral("Button11"));
  auto* knoepfe = new QGridLayout(Panel6);
  knoepfe->setContentsMargins(6, 6, 6, 6);
  knoepfe->setSpacing(4);
  int zeile = 0;
  for (QPushButton* b : {Button5, Button6, Button8, Button4, Button7, Button9}) knoepfe->addWidget(b, zeile++, 0);
  zeile = 0;
  for (QPushButton* b : {Button15, Button10, Button12, Button13, Button11}) knoepfe->addWidget(b, zeile++, 1);
  // The longer column has six buttons in rows 0 to 5; row 6 takes the spare height.
  knoepfe->setRowStretch(6, 1);

  auto* flaeche = new QHBoxLayout(Panel7);
  flaeche->setContentsMargins(8, 8, 8, 8);
  flaeche->setSpacing(10);
  flaeche->addLayout(links);
  flaeche->addWidget(Panel6, 1);

  Panel8 = Dialograhmen(this, Panel7, QStringLiteral("Panel8"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel8, QStringLiteral("Button1"));
  Button14 = Balkenknopf(QStringLiteral("Beenden"), Panel8, QStringLiteral("Button14"));
  Button2 = Balkenknopf(QStringLiteral("Grundeinstellung"), Panel8, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel8, QStringLiteral("Button3"));
  // One width for the four, 100 pixels or what the longest caption needs.
  int breite = 100;
  for (QPushButton* b : {Button1, Button14, Button2, Button3}) breite = std::max(breite, b->sizeHint().width());
  for (QPushButton* b : {Button1, Button14, Button2, Button3}) b->setFixedWidth(breite);

  // This order also decides where the arrow keys and Enter lead, since the event filter moves the
  // focus along it. It starts with the font list and ends with "Beenden", unlike the order on
  // screen.
  Tabfolge_setzen({ComboBox1,   Button4,     Button5,     Button6,  Button7,  Button8,     Button9,
                   Button10,    Button11,    Button12,    Button13, Button15, RxSpinEdit5, RxSpinEdit1,
                   RxSpinEdit2, RxSpinEdit3, RxSpinEdit4, Button1,  Button2,  Button3,     Button14});
  // Every control sees the keys first: the arrows and Enter step through
  // the tab order, and two fields take at most two digits.
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &TForm15::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm15::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm15::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm15::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm15::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm15::Button6Click);
  connect(Button7, &QPushButton::clicked, this, &TForm15::Button7Click);
  connect(Button8, &QPushButton::clicked, this, &TForm15::Button8Click);
  connect(Button9, &QPushButton::clicked, this, &TForm15::Button9Click);
  connect(Button10, &QPushButton::clicked, this, &TForm15::Button10Click);
  connect(Button11, &QPushButton::clicked, this, &TForm15::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &TForm15::Button12Click);
  connect(Button13, &QPushButton::clicked, this, &TForm15::Button13Click);
  connect(Button14, &QPushButton::clicked, this, &TForm15::Button14Click);
  connect(Button15, &QPushButton::clicked, this, &TForm15::Button15Click);

  Form15 = this;
  FormCreate();
}

TForm15::~TForm15() {
  // Leaves the pointer alone when a newer dialog has taken it over.
  if (Form15 == this) Form15 = nullptr;
}

void TForm15::FormCreate() {
  // A missing file is created with the defaults.
  Drucker_lesen();

  // The fonts the printer can use are the system's own here.
  ComboBox1->clear();
  QStringList schriften = QFontDatabase::families();
  schriften.sort(Qt::CaseInsensitive);
  ComboBox1->addItems(schriften);

  // The style and its fonts must be applied before sizeHint is asked, or the fixed size could be
  // too small. The bar buttons are placed afterwards because their position depends on the final
  // width.
  ensurePolished();
  // 510 x 233 is the least; larger fonts get the room they need.
  setFixedSize(sizeHint().expandedTo(QSize(510, 233)));
  Knoepfe_legen();
  Dialog_platzieren(this, 50);
}

void TForm15::Knoepfe_legen() {
  // The middle is cut towards zero, the slots 5 pixels apart.
  Knoepfe_um_Mitte({{Button1}, {Button14}, {Button2}, {Button3}}, width() / 2);
}

void TForm15::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// Shows the dialog and returns when it is closed. The file is read and the colours are set on each
// opening, so changes made in between take effect.
void TForm15::Oeffnen() {
  Drucker_lesen();
  // Has to match the entry loaded into the fields below, because Button4Click first writes the
  // fields back to the entry this number names. After that call the selection is 6, or still 7 if
  // storing failed.
  Druckauswahl = 7;
  for (QFrame* p : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel8})
    Hintergrund_setzen(p, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel7, Rollenfarbe(Farbsatz::Innenflaechen));
  Eintrag_zeigen(Druck_Termine);
  // Should the file refuse the write below, the fields stay with entry 3,
  // and the caption says so.
  setWindowTitle(einstellung_fuer("Termine drucken"));
  // Druckauswahl 7 names entry 3, which the fields show: it is stored as it
  // is, and entry 2 is shown.
  Button4Click();
  Knoepfe_legen();
  Dialog_platzieren(this, 50);
  // Cleared before exec, since a true left from an earlier opening would keep the data screen from
  // coming back.
  konfigurieren_ = false;
  exec();
  // The column layout dialog takes the screen over; any other way out
  // brings the data screen back.
  if (!konfigurieren_) Datenbild_wieder_zeigen();
}

// Fills the fields from entry k but leaves Druckauswahl alone; the caller must set it to match, or
// the next store goes to another entry. Stored numbers appear whole, as the two-digit rule applies
// to typing.
void TForm15::Eintrag_zeigen(int k) {
  RxSpinEdit1->setValue(Druckersatz.int32(Druckersatzdaten::Zeichengroesse(k)));
  RxSpinEdit2->setValue(Druckersatz.int32(Druckersatzdaten::Linienstaerke(k)));
  RxSpinEdit3->setValue(Druckersatz.int32(Druckersatzdaten::Anzahl_Zeilen(k)));
  RxSpinEdit4->setValue(Druckersatz.int32(Druckersatzdaten::Zeilenabstand(k)));
  RxSpinEdit5->setValue(Druckersatz.int32(Druckersatzdaten::Linker_Rand(k)));
  ComboBox1->setEditText(Druckersatz.text(Druckersatzdaten::Schriftart(k)));
}

// Stores the fields into the entry of Druckauswahl and writes the file. True means the file was
// written; on false the settings in memory are as before and the user has had a message.
bool TForm15::Button_was() {
  // An empty left margin counts as 0, while the other four fields are refused when empty.
  if (RxSpinEdit5->cleanText().trimmed().isEmpty()) RxSpinEdit5->setValue(0);
  // Every number is checked before any reaches the entry: a refused field
  // leaves the entry and the file as they were.
  for (QSpinBox* feld : {RxSpinEdit1, RxSpinEdit2, RxSpinEdit3, RxSpinEdit4, RxSpinEdit5}) {
    // An empty field or a lone minus sign is an unfinished number and not acceptable input.
    if (feld->hasAcceptableInput()) continue;
    messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(feld->cleanText()));
    feld->setFocus();
    return false;
  }
  // Copy of all settings, put back below if the file cannot be written.
  const Druckersatzdaten vorher = Druckersatz;
  const int k = Druckauswahl_Eintrag(Druckauswahl);
  // Without a valid selection no entry changes, but the file is still written.
  if (k >= 0) {
    Druckersatz.setInt32(Druckersatzdaten::Zeichengroesse(k), RxSpinEdit1->value());
    Druckersatz.setInt32(Druckersatzdaten::Linienstaerke(k), RxSpinEdit2->value());
    Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(k), RxSpinEdit3->value());
    Druckersatz.setInt32(Druckersatzdaten::Zeilenabstand(k), RxSpinEdit4->value());
    Druckersatz.setInt32(Druckersatzdaten::Linker_Rand(k), RxSpinEdit5->value());
    Druckersatz.setText(Druckersatzdaten::Schriftart(k), ComboBox1->currentText().left(kSchriftlaenge));
  }
  if (Drucker_speichern()) return true;
  // The file layer has told the user; memory stays what the file holds, so
  // that no later store of another entry takes these values unasked.
  Druckersatz = vorher;
  return false;
}

// Switches the fields to another report. `eintrag` must be the index that Druckauswahl_Eintrag
// gives for `auswahl`, otherwise values shown from one entry would be stored into another.
void TForm15::Bericht_waehlen(int eintrag, const QString& titel, qint32 auswahl) {
  // Still uses the old Druckauswahl: with 6 selected the fields go to entry 2 before anything else
  // is loaded. When this fails, title, fields and selection all stay with the old report, so the
  // input can be corrected.
  if (!Button_was()) return;
  setWindowTitle(titel);
  Eintrag_zeigen(eintrag);
  // Changed last, once the fields hold the new entry.
  Druckauswahl = auswahl;
}

void TForm15::Button8Click() {
  Bericht_waehlen(Druck_Energieberechnung, einstellung_fuer("Energie berechnen drucken"), 4);
}
void TForm15::Button7Click() {
  Bericht_waehlen(Druck_Energiedatendatei, einstellung_fuer("Energie Datendatei drucken"), 5);
}
void TForm15::Button4Click() {
  Bericht_waehlen(Druck_Energie_gesamt, einstellung_fuer("Energie gesamt berechnen drucken"), 6);
}
// 15 lies outside the range that is mapped by subtracting 4 and has its own case in
// Druckauswahl_Eintrag.
void TForm15::Button15Click() { Bericht_waehlen(Druck_Termine, einstellung_fuer("Termine drucken"), 15); }
void TForm15::Button5Click() { Bericht_waehlen(Druck_Wohnung, einstellung_fuer("Wohnung berechnen drucken"), 8); }
void TForm15::Button9Click() { Bericht_waehlen(Druck_Datensatz, einstellung_fuer("Datensatz drucken"), 9); }
void TForm15::Button6Click() {
  Bericht_waehlen(Druck_Alle_Wohnungen, einstellung_fuer("Alle Wohnungen berechnen drucken"), 10);
}
// Selections 12, 13 and 14 of the self-configured reports lead to the entries 8, 9 and 10.
void TForm15::Button12Click() {
  Bericht_waehlen(Druck_Auswahl_Objekt, QStringLiteral("Einstellungen für selbst konfigurierte Objekt/Konto-Ausdrucke"),
                  12);
}
void TForm15::Button13Click() {
  Bericht_waehlen(Druck_Auswahl_Hausenergie, QStringLiteral("Einstellungen für selbst konfigurierte Energie-Ausdrucke"),
                  13);
}
void TForm15::Button10Click() {
  Bericht_waehlen(Druck_Auswahl_Konto, QStringLiteral("Einstellungen für selbst konfigurierte Objekt/Konto-Ausdrucke"),
                  14);
}

// Stores without closing the dialog. The result can be ignored because a failure has already been
// reported and undone.
void TForm15::Button1Click() {
  Datenbild_wieder_zeigen();
  Button_was();
}

void TForm15::Button2Click() {
  // Creates the defaults only after a yes; the dialog closes either way. The fields are not stored
  // on this way out, so they cannot overwrite the new defaults, and the next opening reads the
  // file again.
  if (messages::informationQuestion(kGrundeinstellung)) Drucker_anlegen();
  reject();
  Datenbild_wieder_zeigen();
}

void TForm15::Button3Click() { Hilfe_aufrufen(2050); }

void TForm15::Button14Click() {
  // Closes without Button_was: what was typed since the last store is dropped.
  reject();
  Titel_setzen();
}

void TForm15::Button11Click() {
  // Must be set before the dialog ends, because Oeffnen reads it once exec returns. reject() only
  // asks the event loop to stop, so the layout dialog is opened from here while Oeffnen still
  // waits.
  konfigurieren_ = true;
  reject();
  if (Spaltenlayout_oeffnen) Spaltenlayout_oeffnen();
}

// --- keys ----------------------------------------------------------------------------------

bool TForm15::Zwei_Zeichen_Regel(QSpinBox* feld, const QString& zeichen, bool rueckschritt) {
  // The result tells the event filter whether to swallow the key. Backspace passes because it
  // shortens the text.
  if (rueckschritt) return false;
  // isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9.
  const bool ziffer = zeichen.size() == 1 && zeichen.at(0).isDigit() && zeichen.at(0).unicode() < 128;
  // A third character is refused even when a selection would replace the
  // first two; a dropped character counts as typed.
  if (feld->cleanText().size() + 1 >= 3) {
    messages::error(QStringLiteral("Es sind nur 2 Zeichen zugelassen."), QStringLiteral("Hinweis"));
    return true;
  }
  // A character other than a digit is swallowed silently, the minus sign included, so no negative
  // number can be typed in these two fields.
  return !ziffer;
}

bool TForm15::eventFilter(QObject* objekt, QEvent* event) {
  // Anything but a key press goes on unchanged.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(objekt, event);
  auto* taste = static_cast<QKeyEvent*>(event);
  switch (taste->key()) {
    // Returning true ends the key here: the arrows neither step a number nor move through the font
    // list, and Enter presses no button.
    case Qt::Key_Up: focusNextPrevChild(false); return true;
    case Qt::Key_Down: focusNextPrevChild(true); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextPrevChild(true); return true;
    default: break;
  }
  QSpinBox* feld = nullptr;
  // The filter sits on the spin boxes as well as on focusable widgets inside them, such as the
  // line edit, so a key arriving at either counts for the field.
  for (QSpinBox* s : {RxSpinEdit1, RxSpinEdit2})
    if (objekt == s || objekt->parent() == s) feld = s;
  // Keys that type nothing (the cursor keys, Delete) pass.
  const QString zeichen = taste->text();
  const bool rueckschritt = taste->key() == Qt::Key_Backspace;
  if (!feld || (!rueckschritt && (zeichen.isEmpty() || zeichen.at(0) == QChar(0x7f)))) {
    return QDialog::eventFilter(objekt, event);
  }
  // Shortcuts such as Ctrl+C are commands and not typed characters, so they pass to the field
  // without the two-digit rule.
  if (!rueckschritt && taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    return QDialog::eventFilter(objekt, event);
  }
  if (Zwei_Zeichen_Regel(feld, zeichen, rueckschritt)) return true;
  return QDialog::eventFilter(objekt, event);
}
