/*
 * Builds the modal criteria dialog, presets it from the active object's bookings and turns the
 * user's choice into one Auswertungswahl. Oeffnen sets Aktion, scans the bookings, resets the
 * controls and runs the modal loop; the click handlers keep controls and shared state such as
 * Wohnungsbereich and Kriterium in step. Button1Click checks the input, works out the mode, closes
 * the dialog and calls the function that Auswertungsfenster_holen supplies for this Aktion. The
 * data screen must come back on each way out that opens no other window, so both Oeffnen and
 * Button1Click take care of it.
 */
#include "records/widgets/auswertungsdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/core/dates.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/widgets/objektdialoge.h"

TForm5* Form5 = nullptr;

namespace {

const QString kUnvollstaendig =
    QStringLiteral("      Die Datumseingaben sind      \n               unvollständig.      ");

QRadioButton* knopf(const QString& text, QWidget* eltern, const QString& name) {
  return Benannt(new QRadioButton(text, eltern), name);
}

// Reads the year texts of the scan; a text that is no whole number, an empty one for instance,
// yields `sonst`, so each caller names its own fallback.
qint32 jahrzahl(const QString& text, qint32 sonst) {
  bool ok = false;
  const int jahr = text.toInt(&ok);
  return ok ? jahr : sonst;
}

}  // namespace

// Controls come first, then the connections, then FormCreate, which measures the finished layout
// and places the buttons. The buttons are checked here without running a handler, since clicked is
// not emitted by setChecked; Oeffnen therefore calls the handlers itself.
TForm5::TForm5(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm5"));
  setWindowTitle(QStringLiteral("Berechnungskriterien wählen"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));

  Panel3 = Farbpanel(Panel2, QStringLiteral("Panel3"));
  Panel3->setFrameShape(QFrame::StyledPanel);
  RadioButton17 = knopf(QStringLiteral("Aktuelle Wohnung  berechnen"), Panel3, QStringLiteral("RadioButton17"));
  RadioButton18 = knopf(QStringLiteral("Alle Wohnungen berechnen"), Panel3, QStringLiteral("RadioButton18"));
  RadioButton17->setChecked(true);
  auto* bereich = new QHBoxLayout(Panel3);
  bereich->setContentsMargins(10, 6, 10, 6);
  bereich->addWidget(RadioButton17);
  bereich->addSpacing(20);
  bereich->addWidget(RadioButton18);
  bereich->addStretch();

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Monat wählen"), Panel2), QStringLiteral("GroupBox1"));
  GroupBox1->setAutoFillBackground(true);
  auto* monate = new QGridLayout(GroupBox1);
  monate->setHorizontalSpacing(12);
  monate->setVerticalSpacing(4);
  for (int n = 1; n <= 12; ++n) {
    RadioButton[size_t(n)] = knopf(Monatsname(n), GroupBox1, QStringLiteral("RadioButton%1").arg(n));
    // Three months to a row: August, n = 8, lands in row 7 / 3 = 2 and column 7 % 3 = 1. The
    // months fill rows 0 to 3, which leaves row 4 for "Alle Monate" and row 5 for the year and
    // range box.
    monate->addWidget(RadioButton[size_t(n)], (n - 1) / 3, (n - 1) % 3);
  }
  RadioButton[13] = knopf(QStringLiteral("Alle Monate"), GroupBox1, QStringLiteral("RadioButton13"));
  RadioButton[13]->setChecked(true);
  monate->addWidget(RadioButton[13], 4, 0, 1, 3);
  // A group of their own: the year and range choices lie inside the month
  // box, and as plain siblings a click on the chosen month would uncheck it
  // while a year choice is checked.
  auto* monatsgruppe = new QButtonGroup(GroupBox1);
  for (int n = 1; n <= 13; ++n) monatsgruppe->addButton(RadioButton[size_t(n)]);

  // A radio group of its own inside the month box.
  GroupBox2 = Benannt(new QGroupBox(QStringLiteral("Jahr / Zeitraum"), GroupBox1), QStringLiteral("GroupBox2"));
  GroupBox2->setAutoFillBackground(true);
  RadioButton14 = knopf(QStringLiteral("Daten für ein Jahr berechnen."), GroupBox2, QStringLiteral("RadioButton14"));
  RxSpinEdit1 = Benannt(new QSpinBox(GroupBox2), QStringLiteral("RxSpinEdit1"));
  // Wide on purpose: the narrower limits depend on the bookings scanned at each opening and are
  // applied in RxSpinEdit1Change.
  RxSpinEdit1->setRange(0, 9999);
  // The year is held within the booking years once it is typed, not at
  // every digit: "2" on the way to "2024" is no year to correct.
  RxSpinEdit1->setKeyboardTracking(false);
  RxSpinEdit1->setFixedWidth(80);
  Label3 = Beschriftung(QStringLiteral("Jahr"), GroupBox2, QStringLiteral("Label3"), RxSpinEdit1);
  RadioButton15 =
      knopf(QStringLiteral("Daten für einen Zeitraum berechnen"), GroupBox2, QStringLiteral("RadioButton15"));
  DateEdit1 = Benannt(new TDateEdit(GroupBox2), QStringLiteral("DateEdit1"));
  Label4 = Beschriftung(QStringLiteral("von"), GroupBox2, QStringLiteral("Label4"), DateEdit1);
  SpeedButton1 = Leerknopf(GroupBox2, QStringLiteral("SpeedButton1"), Label4);
  DateEdit2 = Benannt(new TDateEdit(GroupBox2), QStringLiteral("DateEdit2"));
  Label5 = Beschriftung(QStringLiteral("bis"), GroupBox2, QStringLiteral("Label5"), DateEdit2);
  SpeedButton3 = Leerknopf(GroupBox2, QStringLiteral("SpeedButton3"), Label5);
  const QFontMetrics m(DateEdit1->font());
  // The sample has one digit more than a full date, and 16 pixels are added for the frame and
  // margins around the text.
  for (TDateEdit* d : {DateEdit1, DateEdit2}) d->setFixedWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  RadioButton14->setChecked(true);

  auto* periode = new QGridLayout(GroupBox2);
  periode->setHorizontalSpacing(6);
  periode->setVerticalSpacing(6);
  periode->addWidget(RadioButton14, 0, 0, 1, 6);
  auto* jahr = new QHBoxLayout;
  jahr->addSpacing(20);
  jahr->addWidget(Label3);
  jahr->addWidget(RxSpinEdit1);
  jahr->addStretch();
  periode->addLayout(jahr, 1, 0, 1, 6);
  periode->addWidget(RadioButton15, 2, 0, 1, 6);
  auto* zeitraum = new QHBoxLayout;
  zeitraum->setSpacing(4);
  zeitraum->addSpacing(20);
  zeitraum->addWidget(Label4);
  zeitraum->addWidget(DateEdit1);
  zeitraum->addWidget(SpeedButton1);
  zeitraum->addSpacing(8);
  zeitraum->addWidget(Label5);
  zeitraum->addWidget(DateEdit2);
  zeitraum->addWidget(SpeedButton3);
  zeitraum->addStretch();
  periode->addLayout(zeitraum, 3, 0, 1, 6);
  monate->addWidget(GroupBox2, 5, 0, 1, 3);

  GroupBox3 = Benannt(new QGroupBox(QStringLiteral("Berechnen nach"), Panel2), QStringLiteral("GroupBox3"));
  GroupBox3->setAutoFillBackground(true);
  ComboBox1 = Benannt(new QComboBox(GroupBox3), QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // A typed text must not become an entry: the positions in this list stand for the booking
  // fields, and Feldposition relies on them.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setAccessibleName(QStringLiteral("Berechnen nach"));
  // The model is shared state outside the dialog and the view does not own it; Oeffnen empties it
  // and ComboBox1Click has it filled.
  TForm5_ListBox1.setSortiert(true);
  ListBox1 = Benannt(new QListView(GroupBox3), QStringLiteral("ListBox1"));
  ListBox1->setModel(&TForm5_ListBox1);
  ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setAccessibleName(QStringLiteral("Werte"));
  ListBox1->setMinimumWidth(200);
  Edit1 = Benannt(new QLineEdit(GroupBox3), QStringLiteral("Edit1"));
  Edit1->setAccessibleName(QStringLiteral("Kriterium"));
  RadioButton16 = knopf(QStringLiteral("Alles berechnen"), GroupBox3, QStringLiteral("RadioButton16"));
  // Alone in its box: only the program and a click on a value deselect it.
  RadioButton16->setAutoExclusive(false);
  RadioButton16->setChecked(true);
  auto* kriterium = new QVBoxLayout(GroupBox3);
  kriterium->addWidget(ComboBox1);
  kriterium->addWidget(ListBox1, 1);
  kriterium->addWidget(Edit1);
  kriterium->addWidget(RadioButton16);

  auto* innen = new QGridLayout(Panel2);
  innen->setContentsMargins(6, 6, 6, 6);
  innen->setSpacing(6);
  innen->addWidget(Panel3, 0, 0, 1, 2);
  innen->addWidget(GroupBox1, 1, 0);
  innen->addWidget(GroupBox3, 1, 1);
  innen->setColumnStretch(1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Berechnen >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  connect(RadioButton17, &QRadioButton::clicked, this, &TForm5::RadioButton17Click);
  connect(RadioButton18, &QRadioButton::clicked, this, &TForm5::RadioButton18Click);
  connect(RadioButton14, &QRadioButton::clicked, this, &TForm5::RadioButton14Click);
  connect(RadioButton15, &QRadioButton::clicked, this, &TForm5::RadioButton15Click);
  // Without auto-exclusion a click on the checked button would switch it off, so the click sets it
  // again before the criterion text is cleared. It can then be left only by choosing a value in
  // the list.
  connect(RadioButton16, &QRadioButton::clicked, this, [this] {
    RadioButton16->setChecked(true);
    RadioButton16Click();
  });
  connect(RxSpinEdit1, &QSpinBox::valueChanged, this, &TForm5::RxSpinEdit1Change);
  connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm5::SpeedButton3Click);
  // activated reports a choice by the user, while editTextChanged also follows changes made by the
  // program; that is why Oeffnen blocks the box's signals while it refills it.
  connect(ComboBox1, &QComboBox::activated, this, &TForm5::ComboBox1Click);
  connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm5::ComboBox1Change);
  connect(ListBox1, &QListView::clicked, this, &TForm5::ListBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TForm5::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm5::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm5::Button3Click);

  Form5 = this;
  FormCreate();
}

TForm5::~TForm5() {
  // Another dialog may have taken over the pointer since; only the one it names resets it.
  if (Form5 == this) Form5 = nullptr;
}

// The window size is fixed once, so it is measured with long captions in place, and the real ones
// are put back afterwards. A later change of caption in Bereich_beschriften then does not resize
// the dialog.
void TForm5::FormCreate() {
  // Room for the longest captions a unit term gives the scope buttons.
  const QString r17 = RadioButton17->text();
  const QString r18 = RadioButton18->text();
  RadioButton17->setText(QStringLiteral("Aktuelle Kostenstelle  berechnen"));
  RadioButton18->setText(QStringLiteral("Alle Kostenstellen  berechnen"));
  // The size hint depends on the fonts and margins of the style, which must be applied before
  // measuring.
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(560, 420)));
  RadioButton17->setText(r17);
  RadioButton18->setText(r18);
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

// The buttons lie in no layout, so their places are worked out from half the window width, again
// after each resize.
void TForm5::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TForm5::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- opening ---------------------------------------------------------------------------

void TForm5::Bereich_beschriften(Auswertungsbefehl befehl) {
  // The unit term is configurable, so the captions are built from it at each opening.
  const QString u = Beschriftungen.slot(1);
  // Plurals differ by term: "Wohnung" takes "en", "Kostenstelle" takes "n" and "Konto" becomes
  // "Konten". For other terms the caller's own caption is used.
  const auto alle = [&u](const QString& sonst) -> QString {
    if (u == QStringLiteral("Wohnung")) return QStringLiteral("Alle ") + u + QStringLiteral("en  berechnen");
    if (u == QStringLiteral("Kostenstelle")) return QStringLiteral("Alle ") + u + QStringLiteral("n  berechnen");
    if (u == QStringLiteral("Konto")) return QStringLiteral("Alle Konten berechnen");
    return sonst;
  };
  switch (befehl) {
    case Auswertungsbefehl::Wohnung_berechnen:
      RadioButton17->setText(QStringLiteral("Aktuelle Wohnung berechnen"));
      RadioButton18->setText(alle(QStringLiteral("Alle Wohnungen  berechnen")));
      break;
    case Auswertungsbefehl::Wohnung_drucken:
    case Auswertungsbefehl::Auswahl_Wohnung_drucken:
    case Auswertungsbefehl::Auswahl_Objekt_drucken:
      RadioButton17->setText(QStringLiteral("Aktuelle ") + u + QStringLiteral("  berechnen"));
      RadioButton18->setText(alle(QStringLiteral("Alle ") + u + QStringLiteral("en  berechnen")));
      break;
    // These two commands change no caption; the buttons keep the texts of the constructor or of
    // the last opening.
    case Auswertungsbefehl::Alle_Wohnungen_berechnen:
    case Auswertungsbefehl::Alle_Wohnungen_drucken: break;
  }
}

// The order matters: the scan supplies year and dates, the controls take them over, and only then
// do the handlers run that copy control values into the shared state. The call returns when the
// modal loop has ended, which includes any window function Button1Click has called.
void TForm5::Oeffnen(Auswertungsbefehl befehl) {
  using B = Auswertungsbefehl;
  Befehl_vorbereiten(befehl == B::Wohnung_drucken);
  const bool alle_wohnungen = befehl == B::Alle_Wohnungen_berechnen || befehl == B::Alle_Wohnungen_drucken ||
                              befehl == B::Auswahl_Objekt_drucken;
  // Aktion is what Button1Click later uses to pick the receiving function: 0 for the result grid,
  // 4, 7 and 8 for the reports.
  switch (befehl) {
    case B::Wohnung_berechnen:
    case B::Alle_Wohnungen_berechnen: Aktion = 0; break;
    case B::Wohnung_drucken:
    case B::Alle_Wohnungen_drucken: Aktion = 4; break;
    case B::Auswahl_Wohnung_drucken: Aktion = 7; break;
    case B::Auswahl_Objekt_drucken: Aktion = 8; break;
  }

  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  for (QWidget* w : {static_cast<QWidget*>(ListBox1), static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(Edit1)})
    Listenaussehen_setzen(w);
  if (befehl != B::Alle_Wohnungen_berechnen)
    for (QWidget* w : {static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(GroupBox2),
                       static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(Panel3), static_cast<QWidget*>(Panel2)})
      Hintergrund_setzen(w, Rollenfarbe(Farbsatz::Innenflaechen));

  // The presets come from the bookings this scan reads. The search lists
  // it fills on the way are the search dialog's, which fills them anew
  // when it opens; the count stays the file's, not twice it.
  Objektwerte_sammeln();
  // The second pass over the bookings may change the count, so it is kept here and written back
  // afterwards.
  const qint32 saetze = Objektsaetze;
  for (Auswahlliste* l : TForm9_Listen.alle()) l->leeren();
  TForm5_ListBox1.leeren();
  Suchlisten_fuellen();
  Objektsaetze = saetze;

  {
    // The year shown is the largest booking year, as the scan found it.
    const QSignalBlocker still(RxSpinEdit1);
    RxSpinEdit1->setValue(jahrzahl(Jahr_max, RxSpinEdit1->value()));
  }
  DateEdit1->Setzen(Datum_erstes);
  DateEdit2->Setzen(Datum_letztes);
  RadioButton14->setChecked(true);
  // Called by hand because setChecked emits no clicked. It has to follow the year preset above,
  // since it copies the box's value into Berechnungsjahr.
  RadioButton14Click();
  // Only a criterion left over from an earlier opening needs the reset. With "Alles berechnen"
  // still checked, text standing in Edit1 does no harm, as Button1Click ignores it.
  if (!RadioButton16->isChecked()) {
    RadioButton16->setChecked(true);
    RadioButton16Click();
  }

  // The self-configured reports have one scope each.
  RadioButton17->setEnabled(befehl != B::Auswahl_Objekt_drucken);
  RadioButton18->setEnabled(befehl != B::Auswahl_Wohnung_drucken);
  if (alle_wohnungen) {
    // Here too the handler must be called, or Wohnungsbereich and Berechnungsansicht would keep
    // the scope of the last opening.
    RadioButton18->setChecked(true);
    RadioButton18Click();
  } else {
    RadioButton17->setChecked(true);
    RadioButton17Click();
  }
  Bereich_beschriften(befehl);

  {
    const QSignalBlocker still(ComboBox1);
    ComboBox1->clear();
    // The order fixes the meaning of the positions: captions 2, 3, 4 and 10 become entries 0 to 3,
    // and Feldposition hands out exactly these.
    for (int slot : {2, 3, 4, 10}) ComboBox1->addItem(Beschriftungen.slot(slot));
    // No field is chosen until the user chooses one.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
  }
  // There are no values to pick before a field is chosen; ComboBox1Click enables the list.
  ListBox1->setEnabled(false);

  if (befehl == B::Wohnung_berechnen || befehl == B::Alle_Wohnungen_berechnen) Dialog_platzieren(this);
  // "Berechnen >>" leaves the data screen to the window it hands over to;
  // every other way out brings it back.
  if (exec() != QDialog::Accepted) Datenbild_wieder_zeigen();
}

// --- handlers ----------------------------------------------------------------------------

void TForm5::RadioButton17Click() {
  // Wohnungsbereich goes into the Auswertungswahl, while Berechnungsansicht decides which help
  // topic the result window opens. The two must change together.
  Wohnungsbereich = 0;
  Berechnungsansicht = 0;
}

void TForm5::RadioButton18Click() {
  Wohnungsbereich = 1;
  Berechnungsansicht = 1;
}

void TForm5::RadioButton14Click() {
  // Exactly one of the two input groups is enabled at a time; RadioButton15Click is the mirror
  // image of this.
  RxSpinEdit1->setEnabled(true);
  Label3->setEnabled(true);
  for (QWidget* w :
       {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(DateEdit1),
        static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3)})
    w->setEnabled(false);
  // Taken over at once, but Button1Click reads the box again, so a year edited later still counts.
  Berechnungsjahr = RxSpinEdit1->value();
}

void TForm5::RadioButton15Click() {
  RxSpinEdit1->setEnabled(false);
  Label3->setEnabled(false);
  for (QWidget* w :
       {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(DateEdit1),
        static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton3)})
    w->setEnabled(true);
  // Choosing a date range drops a month picked earlier, which would otherwise be passed to
  // Berechnungsart_von along with the range.
  RadioButton[13]->setChecked(true);
  DateEdit1->setFocus();
}

void TForm5::RadioButton16Click() { Edit1->clear(); }

// An emptied date makes the range incomplete: Button1Click then asks for both dates instead of
// reading one as open.
void TForm5::SpeedButton1Click() { DateEdit1->Leeren(); }
void TForm5::SpeedButton3Click() { DateEdit2->Leeren(); }

void TForm5::RxSpinEdit1Change() {
  // Setting the bounded year changes the value again; that change is not
  // bounded once more.
  if (begrenzt_) return;
  // If the scan left no usable year, the box's own limits stand in, 0 below and 9999 above.
  const qint32 jahr = Jahr_begrenzt(RxSpinEdit1->value(), jahrzahl(Jahr_min, RxSpinEdit1->minimum()),
                                    jahrzahl(Jahr_max, RxSpinEdit1->maximum()));
  if (jahr == RxSpinEdit1->value()) return;
  // setValue emits valueChanged before it returns, so this slot is entered again while the flag is
  // set and leaves at its first line.
  begrenzt_ = true;
  RxSpinEdit1->setValue(jahr);
  begrenzt_ = false;
}

// Compares the text instead of asking for the current index, because in an editable box the user
// can overtype the text while an entry remains the current one. With equal captions the first
// position wins.
int TForm5::Feldposition() const {
  const QString text = ComboBox1->currentText();
  for (int i = 0; i < ComboBox1->count(); ++i)
    if (ComboBox1->itemText(i) == text) return i;
  return -1;
}

void TForm5::ComboBox1Click() {
  // The values are read from the active object's bookings at each choice, so the list shows those
  // of the field now named in the box.
  Kriterienwerte_lesen(AktivesObjekt, Feldposition(), TForm5_ListBox1);
  ListBox1->setEnabled(!ComboBox1->currentText().isEmpty());
}

void TForm5::ComboBox1Change() {
  // Disables only; a typed text does not enable the list, that takes a choice from the drop-down.
  if (ComboBox1->currentText().isEmpty()) ListBox1->setEnabled(false);
}

void TForm5::ListBox1Click() {
  const QModelIndex i = ListBox1->currentIndex();
  if (!i.isValid()) return;
  Kriterium = i.data().toString();
  Edit1->setText(Kriterium);
  // From here on Button1Click uses the text in Edit1. The user may still edit that text, and the
  // edited version is the one that counts.
  RadioButton16->setChecked(false);
}

void TForm5::Button1Click() {
  // A year typed and not yet confirmed counts as typed, bounded like any other.
  RxSpinEdit1->interpretText();

  // Cleared before the checks, so an attempt that stops at an input error leaves no mode of an
  // earlier run in the shared state.
  Auswahlmonat = 0;
  Berechnungsart = 0;
  bool monat = false;
  bool jahr = false;
  bool zeitraum = false;
  // Button 13, "Alle Monate", is left out: with it checked, Auswahlmonat stays 0 and `monat`
  // false.
  for (int n = 1; n <= 12; ++n)
    if (RadioButton[size_t(n)]->isChecked()) {
      Auswahlmonat = n;
      Auswahlmonatsname = Monatsname(n);
      monat = true;
    }
  if (RadioButton14->isChecked()) {
    // An emptied year box is such a case. The dialog stays open, with the focus on the field to
    // correct.
    if (!RxSpinEdit1->hasAcceptableInput()) {
      messages::error(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(RxSpinEdit1->cleanText()));
      RxSpinEdit1->setFocus();
      return;
    }
    jahr = true;
    Berechnungsjahr = RxSpinEdit1->value();
  }
  if (RadioButton15->isChecked()) {
    // With a date missing, `zeitraum` stays false and the focus goes to the first empty field.
    if (!DateEdit1->Leer() && !DateEdit2->Leer()) {
      const std::optional<QDate> von = dates::parse(DateEdit1->Text());
      // The second date is parsed only if the first one is valid, so the message names the first
      // wrong field. If both are wrong, that is DateEdit1.
      const std::optional<QDate> bis = von ? dates::parse(DateEdit2->Text()) : std::nullopt;
      if (!von || !bis) {
        TDateEdit* falsch = von ? DateEdit2 : DateEdit1;
        messages::error(QStringLiteral("'%1' ist kein gültiges Datum").arg(falsch->Text()));
        falsch->setFocus();
        return;
      }
      zeitraum = true;
      // Written only after both dates have been parsed, so the shared range does not end up half
      // changed.
      Datum_von = *von;
      Datum_bis = *bis;
    } else {
      (DateEdit1->Leer() ? DateEdit1 : DateEdit2)->setFocus();
      messages::information(kUnvollstaendig);
    }
  }
  Kriterium = RadioButton16->isChecked() ? QString() : Edit1->text();
  // The mode follows from which of month, year, range and criterion are given. 0 stands for a
  // combination without a mode, and the dialog then simply stays open.
  const qint32 art = Berechnungsart_von(monat, jahr, zeitraum, !Kriterium.isEmpty());
  if (art == 0) return;
  if (Aktion != 0 && Aktion != 4 && Aktion != 7 && Aktion != 8) return;
  Kriterienfeld = Kriterienfeld_von(Feldposition());

  // Closing comes before the hand-over, so the receiving window is not shown behind a modal
  // dialog. Oeffnen will now see Accepted and leave the data screen alone, which makes the rest of
  // this method responsible for it.
  accept();
  // The shared copy is needed besides `wahl`: the result window can also build its criteria from
  // this state.
  Berechnungsart = art;
  Auswertungswahl wahl;
  wahl.Aktion = Aktion;
  wahl.Wohnungsbereich = Wohnungsbereich;
  wahl.Berechnungsart = art;
  wahl.Auswahlmonat = Auswahlmonat;
  wahl.Auswahlmonatsname = Auswahlmonatsname;
  wahl.Berechnungsjahr = Berechnungsjahr;
  // Outside range mode Datum_von and Datum_bis may still hold the dates of an earlier run, so they
  // are not passed on.
  if (zeitraum) {
    wahl.Datum_von = Datum_von;
    wahl.Datum_bis = Datum_bis;
  }
  wahl.Von_Text = DateEdit1->Text();
  wahl.Bis_Text = DateEdit2->Text();
  wahl.Kriterium = Kriterium;
  wahl.Kriterienfeld = Kriterienfeld;

  const Auswertungsfenster fenster = Auswertungsfenster_holen();
  // Stays empty if no receiver is registered or if Aktion and scope do not fit together; the end
  // of the method checks for that.
  std::function<void(const Auswertungswahl&)> ziel;
  if (Aktion == 0) {
    wahl.Titel = Ergebnistitel(art, Auswahlmonatsname, Berechnungsjahr, DateEdit1->Text(), DateEdit2->Text());
    ziel = fenster.Berechnen;
  } else {
    wahl.Titel = Berichtstitel(Wohnungsbereich, art, Beschriftungen.slot(1));
    // A self-configured report of the other scope has nothing to print.
    if (Aktion == 4) ziel = fenster.Drucken;
    if (Aktion == 7 && Wohnungsbereich == 0) ziel = fenster.Auswahl_Wohnung_drucken;
    if (Aktion == 8 && Wohnungsbereich == 1) ziel = fenster.Auswahl_Objekt_drucken;
    if (ziel) {
      // Depends on report and mode: Aktion 7 with mode 4 gives true, with mode 2 false, while
      // Aktion 8 gives true for mode 3 alone.
      const bool titel_weg =
          (Aktion == 7 && (art == 1 || art == 3 || art == 4 || art == 5)) || (Aktion == 8 && art == 3);
      Befehl_vorbereiten(titel_weg);
    }
  }
  // An empty function must not be called. Without a receiver no window follows, so the data screen
  // is brought back here.
  if (ziel)
    ziel(wahl);
  else
    Datenbild_wieder_zeigen();
}

// The opener brings the data screen back (or the title labels, as the
// options say) once the dialog is closed.
void TForm5::Button2Click() { reject(); }

void TForm5::Button3Click() { Hilfe_aufrufen(1150); }
