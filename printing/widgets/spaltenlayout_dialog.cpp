/*
 * Edits the column layout of a printout: fourteen rows of name and print position plus the paper
 * orientation, for three kinds of printout. The shared record Spaltenlayout stands between file
 * and fields: Laden reads a kind into it and fills the fields from it, and saving puts the fields
 * back and writes the file. The kind buttons call Laden, so changing the kind replaces the rows.
 * The constructor hooks Konto_oeffnen into the print settings dialog's Spaltenlayout_oeffnen; the
 * way back is a command that must be set through Druckeinstellung_aufrufen_setzen.
 */
#include "printing/widgets/spaltenlayout_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <limits>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "printing/core/drucklayout.h"
#include "printing/widgets/druckeinstellung.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"

Ta_druck* a_druck = nullptr;

namespace {

constexpr int kHilfe = 4300;
// Rows count from 1, so entry 0 is a filler. The distances vary between 23 and 25 pixels, so no
// single step reproduces them. Row 14 ends at 338 + 21 = 359, just above Button5 at 366; a further
// row would need an entry here and room below.
constexpr int kZeilen_y[Ta_druck::Zeilen + 1] = {0, 25, 49, 73, 97, 121, 145, 169, 194, 217, 241, 266, 290, 314, 338};
constexpr int kZeilenhoehe = 21;

// A static inside the function is built on first use, so the command can be set or reset whatever
// order the program's globals are initialised in.
std::function<void()>& druckeinstellung() {
  static std::function<void()> befehl;
  return befehl;
}
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { druckeinstellung() = {}; });

// Checks a button without running its handler. Auto-exclusion may uncheck a neighbour whose
// signals are not blocked; that neighbour reports false, which the handlers ignore.
void Radio_setzen(QRadioButton* knopf, bool an) {
  const QSignalBlocker blocker(knopf);
  knopf->setChecked(an);
}

}  // namespace

void Druckeinstellung_aufrufen_setzen(std::function<void()> befehl) { druckeinstellung() = std::move(befehl); }

Ta_druck::Ta_druck(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Ta_druck"));
  setWindowTitle(QStringLiteral("Auswahl Konto drucken"));
  // No system menu and no buttons in the title bar: "Beenden" closes it.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont(QStringLiteral("Microsoft Sans Serif"), 8));
  setFixedSize(355, 515);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 355, 399);
  Panel3 = Farbpanel(this, QStringLiteral("Panel3"));
  Panel3->setGeometry(0, 399, 150, 70);
  Panel4 = Farbpanel(this, QStringLiteral("Panel4"));
  Panel4->setGeometry(150, 399, 205, 70);
  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Panel2->setGeometry(0, 469, 355, 46);

  Label1 = Beschriftung(QStringLiteral("Nr."), Panel1, QStringLiteral("Label1"));
  Label1->move(18, 8);
  Label3 = Beschriftung(QStringLiteral("Bezeichnung"), Panel1, QStringLiteral("Label3"));
  Label3->move(48, 8);
  Label2 = Beschriftung(QStringLiteral("Druckposition"), Panel1, QStringLiteral("Label2"));
  // Over the step boxes, ending with them: a wider font would run it off the window.
  Label2->adjustSize();
  Label2->move(348 - Label2->width(), 8);
  for (int i = 1; i <= Zeilen; ++i) {
    const QString nummer = QString::number(i);
    auto* n = Benannt(new QLineEdit(Panel1), (i <= 8 ? QStringLiteral("N") : QStringLiteral("n")) + nummer);
    // Read-only: nothing can be typed, and the two-digit numbers show whole.
    n->setReadOnly(true);
    n->setGeometry(18, kZeilen_y[i], 20, kZeilenhoehe);
    n->setAccessibleName(QStringLiteral("Nr. ") + nummer);
    n->installEventFilter(this);
    auto* c = Benannt(new QComboBox(Panel1), QStringLiteral("C") + nummer);
    // Editable, so that a stored name missing from the list can be shown and kept; NoInsert stops
    // Enter from adding typed text to the list.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(i == 1 ? 11 : 8);
    c->setGeometry(48, kZeilen_y[i], 225, kZeilenhoehe);
    c->setAccessibleName(QStringLiteral("Bezeichnung ") + nummer);
    auto* s = Benannt(new QSpinBox(Panel1), QStringLiteral("k") + nummer);
    // The default range of 0 to 99 would clip a stored position such as 120 to 99, and the next
    // save would write the 99.
    s->setRange(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    s->setAlignment(Qt::AlignRight);
    s->setGeometry(288, kZeilen_y[i], 60, kZeilenhoehe);
    s->setAccessibleName(QStringLiteral("Druckposition ") + nummer);
    nummern_[size_t(i)] = n;
    spalten_[size_t(i)] = c;
    positionen_[size_t(i)] = s;
  }
  Button5 = Knopf(QStringLiteral("Druckereinstellung aufrufen"), Panel1, QStringLiteral("Button5"));
  Button5->setGeometry(48, 366, 225, 25);

  // Radio buttons exclude one another within their parent: the orientation pair sits in Panel3 and
  // the three kinds in Panel4, which keeps the two choices independent. Moving a button to the
  // other panel would break this.
  RadioButton1 =
      Benannt(new QRadioButton(QStringLiteral("Druckrichtung Hoch"), Panel3), QStringLiteral("RadioButton1"));
  RadioButton1->setGeometry(10, 12, 135, 20);
  RadioButton2 =
      Benannt(new QRadioButton(QStringLiteral("Druckrichtung Quer"), Panel3), QStringLiteral("RadioButton2"));
  RadioButton2->setGeometry(10, 38, 135, 20);
  RadioButton3 =
      Benannt(new QRadioButton(QStringLiteral("Auswahl Wohnung drucken "), Panel4), QStringLiteral("RadioButton3"));
  RadioButton3->setGeometry(10, 4, 190, 20);
  RadioButton4 =
      Benannt(new QRadioButton(QStringLiteral("Auswahl Objekt drucken"), Panel4), QStringLiteral("RadioButton4"));
  RadioButton4->setGeometry(10, 25, 190, 20);
  RadioButton5 =
      Benannt(new QRadioButton(QStringLiteral("Auswahl Hausenergie "), Panel4), QStringLiteral("RadioButton5"));
  RadioButton5->setGeometry(10, 46, 190, 20);

  const auto leistenknopf = [this](const QString& text, const QString& name) {
    QPushButton* b = Knopf(text, Panel2, name);
    b->setFixedSize(80, 30);
    return b;
  };
  Button1 = leistenknopf(QStringLiteral("Speichern"), QStringLiteral("Button1"));
  Button2 = leistenknopf(QStringLiteral("Beenden"), QStringLiteral("Button2"));
  Button3 = leistenknopf(QStringLiteral("Hilfe"), QStringLiteral("Button3"));
  Button4 = leistenknopf(QStringLiteral("Grundeinst."), QStringLiteral("Button4"));

  // This order also steers the arrow keys in eventFilter, which move along the focus chain: Down
  // leads from N(3) to N(4), from N(8) to C(1) and from N(9) to C(9).
  QList<QWidget*> reihe;
  for (int i = 1; i <= 8; ++i) reihe << N(i);
  for (int i = 1; i <= 8; ++i) reihe << C(i);
  reihe << Button5;
  for (int i = 9; i <= 12; ++i) reihe << N(i) << C(i);
  reihe << RadioButton3 << RadioButton4 << RadioButton5 << RadioButton1 << RadioButton2;
  for (int i = 13; i <= 14; ++i) reihe << N(i) << C(i);
  for (int i = 1; i <= Zeilen; ++i) reihe << k(i);
  reihe << Button1 << Button2 << Button3 << Button4;
  Tabfolge_setzen(reihe);

  // The handlers run when the user checks a button; code that checks one
  // does so with its signals blocked and calls the handler itself where it
  // must.
  const auto wenn_gewaehlt = [this](QRadioButton* knopf, void (Ta_druck::*handler)()) {
    connect(knopf, &QRadioButton::toggled, this, [this, handler](bool an) {
      if (an) (this->*handler)();
    });
  };
  wenn_gewaehlt(RadioButton1, &Ta_druck::RadioButton1Click);
  wenn_gewaehlt(RadioButton3, &Ta_druck::RadioButton3Click);
  wenn_gewaehlt(RadioButton4, &Ta_druck::RadioButton4Click);
  wenn_gewaehlt(RadioButton5, &Ta_druck::RadioButton5Click);
  connect(Button1, &QPushButton::clicked, this, &Ta_druck::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Ta_druck::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Ta_druck::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &Ta_druck::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &Ta_druck::Button5Click);

  a_druck = this;
  // The stored function holds this dialog's pointer, so the destructor must empty it before the
  // dialog is gone.
  Spaltenlayout_oeffnen = [this] { Konto_oeffnen(); };
  FormCreate();
}

Ta_druck::~Ta_druck() {
  // A newer dialog has put itself into both globals; destroying an older one must not cut it off.
  if (a_druck != this) return;
  a_druck = nullptr;
  Spaltenlayout_oeffnen = {};
}

void Ta_druck::FormCreate() { Dialog_platzieren(this, 30); }

void Ta_druck::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}, {Button4}}, width() / 2);
}

// Sees the keys of the row numbers, the widgets it was installed on, before they do. True swallows
// the key; other keys, and Up in the first row, go on to the widget.
bool Ta_druck::eventFilter(QObject* objekt, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (int i = 1; i <= Zeilen; ++i) {
      if (objekt != N(i)) continue;
      const int taste = static_cast<QKeyEvent*>(event)->key();
      if (taste == Qt::Key_Down) {
        focusNextChild();
        return true;
      }
      // The first row number has no row above it.
      if (taste == Qt::Key_Up && i > 1) {
        focusPreviousChild();
        return true;
      }
    }
  }
  return QDialog::eventFilter(objekt, event);
}

void Ta_druck::Farben_setzen() {
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(Panel3, Rollenfarbe(Farbsatz::Innenflaechen));
  Hintergrund_setzen(Panel4, Rollenfarbe(Farbsatz::Innenflaechen));
}

// Fills the rows from the record in memory and reads no file, so callers must have loaded or
// created the layout before. The kind decides just which names the drop-down offers.
void Ta_druck::Zeilen_fuellen(qint32 art) {
  const QStringList liste = Layout_Auswahlliste(art);
  const bool eigene = Eigene_Farben_aktiv();
  for (int i = 1; i <= Zeilen; ++i) {
    QComboBox* c = C(i);
    c->clear();
    c->addItems(liste);
    // Adding items to an empty box selects the first one. The index goes back to -1 before the
    // name is set, since doing it afterwards would wipe the edit text.
    c->setCurrentIndex(-1);
    // The stored name, also one that is not in the list.
    c->setEditText(Spaltenlayout.name(i));
    N(i)->setText(QString::number(i));
    k(i)->setValue(Spaltenlayout.position(i));
    QPalette p = N(i)->palette();
    if (eigene) {
      p.setColor(QPalette::Base, Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund)));
      p.setColor(QPalette::Text, Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift)));
    } else {
      p = QPalette();
    }
    N(i)->setPalette(p);
  }
}

// When the record holds neither value, both buttons end up unchecked, and Button1Click then leaves
// the stored orientation as it is.
void Ta_druck::Richtung_zeigen() {
  const qint32 richtung = Spaltenlayout.int32(Drucklayout::Druckrichtung);
  // Unchecking both takes a group that is not exclusive for a moment.
  RadioButton1->setAutoExclusive(false);
  RadioButton2->setAutoExclusive(false);
  Radio_setzen(RadioButton1, richtung == Richtung_Hoch);
  Radio_setzen(RadioButton2, richtung == Richtung_Quer);
  RadioButton1->setAutoExclusive(true);
  RadioButton2->setAutoExclusive(true);
}

qint32 Ta_druck::Gewaehlte_art() const {
  if (RadioButton3->isChecked()) return Layout_Konto;
  if (RadioButton4->isChecked()) return Layout_Objekt;
  if (RadioButton5->isChecked()) return Layout_Hausenergie;
  return 0;
}

void Ta_druck::Konto_oeffnen() {
  hide();
  Farben_setzen();
  Konto_druck_lesen();
  Zeilen_fuellen(Layout_Konto);
  if (Spaltenlayout.int32(Drucklayout::Layoutart) == Layout_Konto)
    setWindowTitle(QStringLiteral("Auswahl Konto drucken"));
  Richtung_zeigen();
  // With another kind or none checked, the account layout goes through Laden as if the user had
  // chosen it. Blocking the signal and calling the handler by hand runs that load exactly once;
  // with the button already checked, the rows filled above stand.
  if (!RadioButton3->isChecked()) {
    Radio_setzen(RadioButton3, true);
    RadioButton3Click();
  }
  show();
  raise();
  activateWindow();
  C(1)->setFocus();
}

void Ta_druck::Laden(qint32 art) {
  Spaltenlayout.setInt32(Drucklayout::Layoutart, art);
  Drucklayout_lesen(art);
  Farben_setzen();
  // Every row, row 14 too: nothing of the layout shown before stays to be
  // saved into this one.
  Zeilen_fuellen(art);
  switch (art) {
    case Layout_Konto:
      setWindowTitle(QStringLiteral("Auswahl ") + Beschriftungen.slot(1) + QStringLiteral(" drucken"));
      break;
    case Layout_Objekt: setWindowTitle(QStringLiteral("Auswahl Objekt drucken")); break;
    case Layout_Hausenergie: setWindowTitle(QStringLiteral("Auswahl Hausenergie drucken")); break;
  }
  // The file's own kind is this kind (the reader sees to it), so checking
  // its button never leads to another load.
  Radio_setzen(RadioButton3, art == Layout_Konto);
  Radio_setzen(RadioButton4, art == Layout_Objekt);
  Radio_setzen(RadioButton5, art == Layout_Hausenergie);
  // Saved next, the orientation must be this layout's own.
  Richtung_zeigen();
  show();
  raise();
  activateWindow();
  C(1)->setFocus();
}

void Ta_druck::RadioButton1Click() { Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Hoch); }
void Ta_druck::RadioButton3Click() { Laden(Layout_Konto); }
void Ta_druck::RadioButton4Click() { Laden(Layout_Objekt); }
void Ta_druck::RadioButton5Click() { Laden(Layout_Hausenergie); }

void Ta_druck::Button1Click() {
  // Every number is checked before anything changes: a refused save
  // leaves the layout as it was.
  for (int i = 1; i <= Zeilen; ++i) {
    // An empty box or a lone minus sign is refused here.
    if (!k(i)->hasAcceptableInput()) {
      messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(k(i)->cleanText()));
      k(i)->setFocus();
      return;
    }
  }
  for (int i = 1; i <= Zeilen; ++i) {
    Spaltenlayout.setText(Drucklayout::Spaltennummer(i), QString::number(i));
    // A row at position 0 loses its name: with "Miete" at 0 the box is emptied and an empty name
    // is stored. This must come before the next line, which reads the box.
    if (k(i)->cleanText() == QLatin1String("0")) C(i)->setEditText(QString());
    Spaltenlayout.setText(Drucklayout::Spaltenname(i), C(i)->currentText());
    Spaltenlayout.setInt32(Drucklayout::Druckposition(i), k(i)->value());
  }
  if (RadioButton1->isChecked()) Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Hoch);
  if (RadioButton2->isChecked()) Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Quer);
  // Without a checked kind the record's own stands, so the kind to save is read back from the
  // record below and not taken from the buttons.
  if (const qint32 art = Gewaehlte_art()) Spaltenlayout.setInt32(Drucklayout::Layoutart, art);
  const qint32 art = Spaltenlayout.int32(Drucklayout::Layoutart);
  // A failed write was reported; the rows keep what was typed.
  if (Drucklayout_speichern(art)) Drucklayout_lesen(art);
}

// Without a chosen kind nothing happens. Refilling the rows afterwards replaces what was typed
// with the record's values.
void Ta_druck::Button4Click() {
  const qint32 art = Gewaehlte_art();
  if (!art) return;
  Drucklayout_anlegen(art);
  Zeilen_fuellen(art);
}

void Ta_druck::Button5Click() {
  // Calling an empty std::function throws, so the button does nothing until a command is set.
  if (druckeinstellung()) druckeinstellung()();
}

// The dialog is just hidden. Rows typed but not saved are not kept, since Konto_oeffnen fills them
// from the record again.
void Ta_druck::Button2Click() {
  hide();
  Titel_setzen();
}

void Ta_druck::Button3Click() { Hilfe_aufrufen(kHilfe); }
