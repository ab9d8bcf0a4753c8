/*
 * Builds the booking search dialog and turns what the user enters there into the shared search
 * variables that the searching windows read. The constructor creates the widgets once, and Oeffnen
 * refills the pick lists, resets the inputs and shows the dialog modally. While it is open, clicks
 * on the radio buttons decide which inputs are enabled, and a click in a pick list copies the
 * entry into the search text. Button1Click checks the input, closes the dialog, stores the
 * criterion and then starts the search in the booking list or in the window over all houses. The
 * number of a radio button identifies the criterion throughout, so the table of text criteria and
 * the constants beside it must match the button numbers.
 */
#include "records/widgets/suchdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <optional>

#include "platform/core/dates.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/buchungsliste.h"
#include "records/widgets/objektdialoge.h"
#include "records/widgets/objektsuche.h"

// Set by the constructor and reset by the destructor, so it is null while no dialog exists.
TForm9* Form9 = nullptr;

namespace {

const QString kKeineBuchungen = QStringLiteral("      Keine Daten vorhanden. \n  Bitte geben Sie Ihre Daten ein. ");
const QString kBegriffFehlt = QStringLiteral(
    "    Bitte einen Begriff zum suchen eingeben.   \n     Benutzen sie zur Info den Hilfebutton.    \n");
const QString kDatumUngueltig = QStringLiteral("Bitte geben Sie ein gültiges Datum ein (TT.MM.JJJJ).");
const QString kBetragUngueltig =
    QStringLiteral("Bitte geben Sie einen gültigen Betrag ein, zum Beispiel 12,50 oder -1.234,56.");
const QString kJahrtext = QStringLiteral("Was wurde gekauft im Jahr >>>");

// A text criterion: its radio button, caption slot, pick list and booking field.
struct Textkriterium {
  int knopf;
  int slot;
  int liste;
  TextField feld;
};
// Buttons 1 to 4 use the caption slot of the same number. Button 8 is the year and has no slot, so
// from button 9 on the slot is one lower and the lists continue at 5: button 9 takes slot 8 and
// list 5, button 12 takes slot 11 and list 8.
constexpr Textkriterium kTextkriterien[] = {
    {1, 1, 1, Objektsatz::Wohnung},         {2, 2, 2, Objektsatz::Rubrik},         {3, 3, 3, Objektsatz::Bezeichnung},
    {4, 4, 4, Objektsatz::Zahlungspartner}, {9, 8, 5, Objektsatz::Belegbild},      {10, 9, 6, Objektsatz::Sonstiges},
    {11, 10, 7, Objektsatz::Hersteller},    {12, 11, 8, Objektsatz::Kundendienst},
};
// Button numbers of the four criteria that are not text. They must not appear in kTextkriterien,
// because a hit in that table is what makes a criterion a text search.
constexpr int kBetrag = 5;
constexpr int kDatum = 6;
constexpr int kTermin = 7;
constexpr int kJahrknopf = 8;

// Returns null for the amount, the two dates and the year; callers use that as the test for "not a
// text criterion".
const Textkriterium* textkriterium(int knopf) {
  for (const Textkriterium& t : kTextkriterien)
    if (t.knopf == knopf) return &t;
  return nullptr;
}

QComboBox* vergleich(QWidget* eltern, const QString& name, const QStringList& eintraege) {
  auto* c = Benannt(new QComboBox(eltern), name);
  // Only the three comparisons: a typed text would leave no kind of comparison.
  c->addItems(eintraege);
  return c;
}

// The comparison of a box: 0 ">=", 1 "<=", 2 "=".
int vergleichsart(const QComboBox* box) {
  // The box entries carry leading blanks, so the text is trimmed before it is compared: "  <="
  // becomes "<=" and gives 1. Whatever is neither "<=" nor "=" counts as ">=".
  const QString t = box->currentText().trimmed();
  return t == QLatin1String("<=") ? 1 : (t == QLatin1String("=") ? 2 : 0);
}

}  // namespace

// The widgets are created and laid out before FormCreate runs at the end, because FormCreate fixes
// the window size from the finished layout. Captions other than the year's, as well as colours and
// presets, are set by Oeffnen.
TForm9::TForm9(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm9"));
  setWindowTitle(QStringLiteral("Daten suchen"));
  setAutoFillBackground(true);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  GroupBox1 = Benannt(new QGroupBox(QStringLiteral("Auswahlkriterien"), this), QStringLiteral("GroupBox1"));
  GroupBox2 = Benannt(new QGroupBox(this), QStringLiteral("GroupBox2"));
  GroupBox3 = Benannt(new QGroupBox(QStringLiteral("Suchkriterien"), this), QStringLiteral("GroupBox3"));
  for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox3}) g->setAutoFillBackground(true);

  gruppe_ = new QButtonGroup(this);
  for (int n = 1; n <= 12; ++n) {
    RadioButton[size_t(n)] = Benannt(new QRadioButton(GroupBox1), QStringLiteral("RadioButton%1").arg(n));
    // The group id equals the array index, so idClicked hands RadioButtonClick the criterion
    // number and checkedId gives the same number to Kriterium.
    gruppe_->addButton(RadioButton[size_t(n)], n);
  }
  RadioButton[kJahrknopf]->setText(kJahrtext);
  ComboBox1 = vergleich(GroupBox1, QStringLiteral("ComboBox1"), {"  >=", "  <=", "  ="});
  ComboBox2 = vergleich(GroupBox1, QStringLiteral("ComboBox2"), {"  >=", "  <=", "  ="});
  ComboBox3 = vergleich(GroupBox1, QStringLiteral("ComboBox3"), {" >=", " <=", "  ="});
  Edit2 = Benannt(new TCurrencyEdit(GroupBox1), QStringLiteral("Edit2"));
  Label2 = Beschriftung(QString(), GroupBox1, QStringLiteral("Label2"));
  DateEdit1 = Benannt(new TDateEdit(GroupBox1), QStringLiteral("DateEdit1"));
  DateEdit2 = Benannt(new TDateEdit(GroupBox1), QStringLiteral("DateEdit2"));
  RxSpinEdit1 = Benannt(new QSpinBox(GroupBox1), QStringLiteral("RxSpinEdit1"));
  // The upper limit keeps the year within the four digits that Button1Click writes into
  // Suchbegriff.
  RxSpinEdit1->setRange(0, 9999);
  RxSpinEdit1->setAccessibleName(QStringLiteral("Jahr"));
  // Field widths follow the font: the widest expected text is measured and a margin for frame and
  // padding added, so a larger font does not cut off the input.
  const QFontMetrics m(DateEdit1->font());
  for (QWidget* w : {static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(DateEdit2)})
    w->setFixedWidth(m.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  Edit2->setFixedWidth(m.horizontalAdvance(QStringLiteral("-000.000,000")) + 16);
  RxSpinEdit1->setFixedWidth(m.horizontalAdvance(QStringLiteral("00000")) + 40);

  auto* g1 = new QGridLayout(GroupBox1);
  g1->setHorizontalSpacing(8);
  g1->setVerticalSpacing(3);
  // Rows 0 to 3 hold the eight text criteria in two columns; rows 4 to 7 pair a button with its
  // own input fields.
  const int links[] = {1, 2, 3, 4};
  const int rechts[] = {9, 10, 11, 12};
  for (int r = 0; r < 4; ++r) {
    g1->addWidget(RadioButton[size_t(links[r])], r, 0);
    g1->addWidget(RadioButton[size_t(rechts[r])], r, 1);
  }
  const auto zeile = [g1](int r, QWidget* knopf, std::initializer_list<QWidget*> felder) {
    g1->addWidget(knopf, r, 0);
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* f : felder) h->addWidget(f);
    h->addStretch();
    g1->addLayout(h, r, 1);
  };
  zeile(4, RadioButton[kBetrag], {ComboBox3, Edit2, Label2});
  zeile(5, RadioButton[kDatum], {ComboBox1, DateEdit1});
  zeile(6, RadioButton[kTermin], {ComboBox2, DateEdit2});
  zeile(7, RadioButton[kJahrknopf], {RxSpinEdit1});

  auto* g2 = new QVBoxLayout(GroupBox2);
  for (int n = 1; n <= 8; ++n) {
    QListView* l = Benannt(new QListView(GroupBox2), QStringLiteral("ListBox%1").arg(n));
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view assume one height for its rows instead of measuring every entry, which matters
    // for long lists.
    l->setUniformItemSizes(true);
    ListBox[size_t(n)] = l;
    g2->addWidget(l);
  }
  GroupBox2->setFixedWidth(206);
  const std::array<Auswahlliste*, 8> listen = TForm9_Listen.alle();
  for (int n = 1; n <= 8; ++n) {
    // The array of models counts from 0 and ListBox from 1, so listen[0] belongs to ListBox[1]. A
    // view does not take ownership of its model: the lists stay shared with the code that fills
    // them and must outlive the views.
    ListBox[size_t(n)]->setModel(listen[size_t(n - 1)]);
    connect(ListBox[size_t(n)], &QListView::clicked, this, [this, n] { ListBoxClick(n); });
  }

  Edit1 = Benannt(new QLineEdit(GroupBox3), QStringLiteral("Edit1"));
  Label1 = Beschriftung(QString(), GroupBox3, QStringLiteral("Label1"), Edit1);
  CheckBox1 = Benannt(new QCheckBox(QStringLiteral("Exakte Suche ?"), GroupBox3), QStringLiteral("CheckBox1"));
  Button1 = Knopf(QStringLiteral("Suchen >>"), GroupBox3, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), GroupBox3, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Hilfe"), GroupBox3, QStringLiteral("Button3"));
  auto* g3 = new QGridLayout(GroupBox3);
  g3->addWidget(Label1, 0, 0, 1, 3);
  g3->addWidget(Edit1, 1, 0, 1, 3);
  g3->addWidget(CheckBox1, 2, 0, 1, 3);
  g3->addWidget(Button1, 3, 0);
  g3->addWidget(Button2, 3, 1);
  g3->addWidget(Button3, 3, 2);

  auto* linksbau = new QVBoxLayout;
  linksbau->addWidget(GroupBox1);
  linksbau->addWidget(GroupBox3);
  linksbau->addStretch();
  auto* aufbau = new QHBoxLayout(this);
  aufbau->setContentsMargins(6, 6, 6, 6);
  aufbau->addLayout(linksbau, 1);
  aufbau->addWidget(GroupBox2);

  // idClicked reports clicks only. Checking a button with setChecked does not reach
  // RadioButtonClick.
  connect(gruppe_, &QButtonGroup::idClicked, this, &TForm9::RadioButtonClick);
  connect(Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm9::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm9::Button3Click);

  // Hides seven of the eight lists before the size is computed. Hidden widgets take no room in a
  // layout, so the height is that of one list and not of eight stacked ones.
  Liste_zeigen(1);
  Form9 = this;
  FormCreate();
}

TForm9::~TForm9() {
  // The pointer is cleared only if it still refers to this dialog, so a newer instance stays
  // registered.
  if (Form9 == this) Form9 = nullptr;
}

void TForm9::FormCreate() {
  // Room for the longest captions; 507 x 358 is the least.
  for (int n = 1; n <= 12; ++n)
    if (n != kJahrknopf) RadioButton[size_t(n)]->setText(QStringLiteral("Kundendienst"));
  // Applies the style and its fonts first; otherwise sizeHint could be computed with other metrics
  // than those shown.
  ensurePolished();
  // expandedTo takes the larger value for width and height separately: a hint of 480 x 400 gives
  // 507 x 400.
  setFixedSize(sizeHint().expandedTo(QSize(507, 358)));
  Dialog_platzieren(this);
}

// --- opening ---------------------------------------------------------------------------

void TForm9::Oeffnen(int suchart) {
  // The same dialog object is used for each opening, so the lists, inputs and enabled states are
  // brought back to a fixed start here. Button1Click and reject read Suchart later to decide which
  // search runs and whether the saved house has to be activated.
  Suchart = suchart;
  Suchdialog_offen = 1;
  // Count and years from the bookings this fill reads.
  Suchlisten_vorbereiten();
  if (suchart == 1) {
    // The lists are shared and keep their entries between openings, so they are emptied before the
    // active house fills them.
    for (Auswahlliste* l : TForm9_Listen.alle()) l->leeren();
    Suchlisten_fuellen();
  } else {
    Suchlisten_alle_Objekte();
  }
  Befehl_vorbereiten(false);

  const auto slot = [](int i) { return Beschriftungen.slot(i); };
  setWindowTitle(suchart == 1 ? QStringLiteral("Daten im aktuellen Objekt suchen")
                              : QStringLiteral("Daten in allen Objekten suchen"));
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  Listenaussehen_setzen(Edit1, false);
  Edit1->setEnabled(true);
  Edit1->clear();
  Edit2->clear();
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  CheckBox1->setChecked(false);
  Label1->setText(QStringLiteral("Bitte eine ") + slot(1) + QStringLiteral(" auswählen."));
  Label2->setText(Optionen.text(Optionssatz::Waehrungstext));
  Label2->setEnabled(true);
  // This does not trigger RadioButtonClick. The title, the visible list and the enabled inputs for
  // criterion 1 are therefore set by hand in this method and must stay consistent with
  // Eingaben_freigeben.
  RadioButton[1]->setChecked(true);
  for (QComboBox* c : {ComboBox1, ComboBox2, ComboBox3}) c->setCurrentIndex(0);
  for (QWidget* w :
       {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(DateEdit1), static_cast<QWidget*>(ComboBox2),
        static_cast<QWidget*>(DateEdit2), static_cast<QWidget*>(ComboBox3), static_cast<QWidget*>(Edit2)})
    w->setEnabled(false);
  // toInt gives 0 for a text that is not a number, which the range of the field still accepts.
  RxSpinEdit1->setValue(Suchjahr_Vorgabe().toInt());
  RxSpinEdit1->setEnabled(false);
  Label1->setEnabled(true);
  CheckBox1->setEnabled(true);

  GroupBox2->setTitle(slot(1) + QStringLiteral(" suchen"));
  Liste_zeigen(1);
  for (int n = 1; n <= 8; ++n) Listenaussehen_setzen(ListBox[size_t(n)]);
  for (QGroupBox* g : {GroupBox1, GroupBox2, GroupBox3}) Hintergrund_setzen(g, Rollenfarbe(Farbsatz::Innenflaechen));

  for (int n = 1; n <= 7; ++n) RadioButton[size_t(n)]->setText(slot(n));
  // The captions shift by one after the year button: button 9 shows slot 8.
  for (int n = 9; n <= 12; ++n) RadioButton[size_t(n)]->setText(slot(n - 1));
  ComboBox1->setAccessibleName(slot(6) + QStringLiteral(" Vergleich"));
  ComboBox2->setAccessibleName(slot(7) + QStringLiteral(" Vergleich"));
  ComboBox3->setAccessibleName(slot(5) + QStringLiteral(" Vergleich"));
  Edit2->setAccessibleName(slot(5));
  DateEdit1->setAccessibleName(slot(6));
  DateEdit2->setAccessibleName(slot(7));
  for (const Textkriterium& t : kTextkriterien) ListBox[size_t(t.liste)]->setAccessibleName(slot(t.slot));

  // Blocks until the dialog is closed. Button1Click starts the search from inside this call, so
  // Suchdialog_offen is still 1 at that moment.
  Dialog_zeigen(this, true);
  Suchdialog_offen = 0;
  if (suchart == 2 && Gemerktes_Objekt_aktivieren()) Titel_setzen();
}

// --- criteria --------------------------------------------------------------------------

int TForm9::Kriterium() const { return std::max(gruppe_->checkedId(), 1); }

void TForm9::Liste_zeigen(int liste) {
  for (int n = 1; n <= 8; ++n) ListBox[size_t(n)]->setVisible(n == liste);
}

// Enables the inputs of criterion `n` and disables those of the others, so just one group accepts
// input. The pick lists are not affected.
void TForm9::Eingaben_freigeben(int n) {
  const Textkriterium* text = textkriterium(n);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(CheckBox1)})
    w->setEnabled(text != nullptr);
  ComboBox3->setEnabled(n == kBetrag);
  Edit2->setEnabled(n == kBetrag);
  ComboBox1->setEnabled(n == kDatum);
  DateEdit1->setEnabled(n == kDatum);
  ComboBox2->setEnabled(n == kTermin);
  DateEdit2->setEnabled(n == kTermin);
  RxSpinEdit1->setEnabled(n == kJahrknopf);
}

void TForm9::RadioButtonClick(int n) {
  Eingaben_freigeben(n);
  // A text criterion switches the title and the visible list together. For the amount, dates and
  // year both stay as they were, and only the focus moves to the matching field.
  if (const Textkriterium* t = textkriterium(n)) {
    const QString titel = Beschriftungen.slot(t->slot) + QStringLiteral(" suchen");
    Label1->setText(titel);
    GroupBox2->setTitle(titel);
    Liste_zeigen(t->liste);
    if (n != 1) Edit1->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (n == kBetrag) Edit2->setFocus(Qt::OtherFocusReason);
  if (n == kDatum) DateEdit1->setFocus(Qt::OtherFocusReason);
  if (n == kTermin) DateEdit2->setFocus(Qt::OtherFocusReason);
  if (n == kJahrknopf) RxSpinEdit1->setFocus(Qt::OtherFocusReason);
}

void TForm9::ListBoxClick(int n) {
  const QModelIndex i = ListBox[size_t(n)]->currentIndex();
  // Without a current entry the search text is left unchanged.
  if (!i.isValid()) return;
  Edit1->setText(i.data().toString());
  Edit1->setFocus(Qt::OtherFocusReason);
}

// --- searching -------------------------------------------------------------------------

void TForm9::Button1Click() {
  // Works in two phases. Up to QDialog::accept each return leaves the dialog open and the search
  // variables untouched; after it the dialog is closed and the criterion is written before the
  // search starts.
  if (Objektsaetze < 1) {
    Befehl_vorbereiten(false);
    messages::information(kKeineBuchungen);
    Datenbild_wieder_zeigen();
    return;
  }
  const int n = Kriterium();
  const Textkriterium* text = textkriterium(n);
  // These are string comparisons. An empty text sorts before a single blank and a single blank is
  // equal to it, so neither counts as given. In the same way an unfilled date mask is not greater
  // than leeres_datum, while "01.02.2024" is, because a digit sorts after a blank.
  const QString leer = QStringLiteral(" ");
  const QString leeres_datum = QStringLiteral(" . .   ");
  bool gegeben = true;
  if (text) gegeben = Edit1->text() > leer;
  if (n == kBetrag) gegeben = Edit2->text() > leer;
  if (n == kDatum) gegeben = DateEdit1->Text() > leeres_datum;
  if (n == kTermin) gegeben = DateEdit2->Text() > leeres_datum;
  if (n == kJahrknopf) gegeben = RxSpinEdit1->text() > leer;
  if (!gegeben) {
    messages::information(kBegriffFehlt);
    return;
  }
  // An amount is checked with the other input: the dialog stays for a new one.
  std::optional<qint64> betrag;
  if (n == kBetrag) {
    betrag = Suchbetrag_lesen(Edit2->text());
    if (!betrag) {
      messages::hint(kBetragUngueltig);
      Edit2->setFocus(Qt::OtherFocusReason);
      return;
    }
  }

  // Closed, but not left: the search still needs the house saved before.
  QDialog::accept();
  // Written for every criterion. The year branch below replaces Suchbegriff, so this assignment
  // has to come first.
  Suchbegriff = Edit1->text();
  Exakte_Suche = CheckBox1->isChecked();
  if (text) {
    Suchmodus = kSucheText;
    Suchfeld = text->feld;
  } else if (n == kBetrag) {
    // The comparison is added to the first mode of its group, so the three modes must follow one
    // another in the order ">=", "<=", "=". With "<=" chosen the result is kBetragAb + 1. The two
    // date criteria work the same way.
    Suchmodus = kBetragAb + vergleichsart(ComboBox3);
    // The value is present here, because an unreadable amount has already returned above.
    Suchbetrag = *betrag;
  } else if (n == kDatum || n == kTermin) {
    const TDateEdit* feld = n == kDatum ? DateEdit1 : DateEdit2;
    const std::optional<QDate> tag = dates::parse(feld->Text());
    // The date is parsed only after the dialog has closed, so an unreadable one ends the search
    // instead of asking again. reject does not run on this path, which is why the saved house is
    // activated here.
    if (!tag) {
      messages::hint(kDatumUngueltig);
      if (Suchart == 2 && Gemerktes_Objekt_aktivieren()) Titel_setzen();
      Datenbild_wieder_zeigen();
      return;
    }
    if (n == kDatum) {
      // Datum_von carries the booking date for all three comparisons, not just as a lower limit;
      // the due date likewise always goes into Datum_bis. Suchmodus alone tells which one applies.
      Datum_von = *tag;
      Suchmodus = kDatumAb + vergleichsart(ComboBox1);
    } else {
      Datum_bis = *tag;
      Suchmodus = kTerminAb + vergleichsart(ComboBox2);
    }
  } else {
    Suchmodus = kJahr;
    // The year is passed on as text with leading zeros to four digits: 985 becomes "0985".
    Suchbegriff = QStringLiteral("%1").arg(RxSpinEdit1->value(), 4, 10, QLatin1Char('0'));
  }

  // The search runs in the window that shows its hits. If that window does not exist, nothing is
  // started.
  if (Suchart == 2) {
    if (obj_such) obj_such->Suche_oeffnen();
  } else if (bearbeiten) {
    bearbeiten->Suche_oeffnen();
  }
}

void TForm9::Button2Click() { reject(); }

// Qt also calls this virtual method for Escape and the close box, so each way of cancelling a
// search over all houses activates the saved house again. Button1Click closes through accept and
// so bypasses it.
void TForm9::reject() {
  QDialog::reject();
  if (Suchart == 2 && Gemerktes_Objekt_aktivieren()) Titel_setzen();
}

void TForm9::Button3Click() { Hilfe_aufrufen(1550); }
