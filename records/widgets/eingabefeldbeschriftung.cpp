/*
 * Edits the thirteen captions of the global record Beschriftungen, one line per slot. The
 * constructor ties caption, input, slot and default together in zeilen_, and loading, saving,
 * preview and reset loop over that list. Oeffnen copies the record into both sides of each line;
 * Eingaben_speichern takes the inputs back into the record, writes the file and undoes the change
 * in memory if writing fails. Key events pass through eventFilter first, which moves the focus,
 * limits typing and refreshes the preview. The preview touches labels, not the record.
 */
#include "records/widgets/eingabefeldbeschriftung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/widgets/befehlsrahmen.h"

TForm3* Form3 = nullptr;

namespace {

const QString kDateiNeu = QStringLiteral("\n         Datei wird neu angelegt  \n Bitte wiederhollen Sie den Aufruf.\n");
const QString kGrenze = QStringLiteral("\n  Es sind nur 18 Zeichen möglich.  \n");
const QString kGrundfrage = QStringLiteral(
    " Durch die Grundeinstellung werden eventuell von Ihnen\n"
    "   erstellte Eingabefeldbeschreibungstexte gelöscht.\n\n"
    "     Möchten Sie die Grundeinstellung vornehmen?\n");

// The typed limit of the inputs of lines 2 to 4 and 6 to 12.
constexpr int kTippgrenze = 18;
// Bounds three things: the length of most inputs, the cut made when saving, and the width reserved
// for the caption column.
constexpr int kFeldlaenge = 20;

// The terms that both Einheiten_ergaenzen and the reset offer. The list is built on the first call
// and lives until the program ends, so the reference stays valid.
const QStringList& Einheiten() {
  static const QStringList e{QStringLiteral("Wohnung"), QStringLiteral("Konto"), QStringLiteral("Kostenstelle")};
  return e;
}

}  // namespace

// The order matters: zeilen_ needs the finished controls, the layout loop needs zeilen_, and
// FormCreate comes last because it fixes the window at the size the complete layout asks for.
TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm3"));
  setWindowTitle(QStringLiteral("Eingabefeldbeschriftung ändern/erstellen"));
  setAutoFillBackground(true);
  // These flags replace the default ones, so title, system menu and close button have to be named.
  // The fixed-size hint acts on Windows; elsewhere setFixedSize in FormCreate keeps the size.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);

  GroupBox2 = Benannt(new QGroupBox(QStringLiteral("Eingabefeldbeschriftung ändern/erstellen"), this),
                      QStringLiteral("GroupBox2"));
  GroupBox2->setAutoFillBackground(true);
  Label14 = Beschriftung(QStringLiteral("Jetzige Beschriftung"), GroupBox2, QStringLiteral("Label14"));
  Label13 = Beschriftung(QStringLiteral("Neue Beschriftung"), GroupBox2, QStringLiteral("Label13"));
  QFont fett = Label14->font();
  fett.setBold(true);
  Label14->setFont(fett);
  Label13->setFont(fett);

  ComboBox1 = Benannt(new QComboBox(GroupBox2), QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  // Enter moves on; a typed term is stored, not added to the list.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  Label1 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label1"), ComboBox1);

  // The input itself takes 20 characters while eventFilter stops typing at 18, so pasted text or a
  // stored caption may still fill the last two places.
  const auto feld = [this](const QString& name) {
    auto* e = Benannt(new QLineEdit(GroupBox2), name);
    e->setMaxLength(kFeldlaenge);
    return e;
  };
  Edit2 = feld(QStringLiteral("Edit2"));
  Edit3 = feld(QStringLiteral("Edit3"));
  Edit4 = feld(QStringLiteral("Edit4"));
  Edit13 = feld(QStringLiteral("Edit13"));
  Edit5 = feld(QStringLiteral("Edit5"));
  Edit6 = feld(QStringLiteral("Edit6"));
  Edit7 = feld(QStringLiteral("Edit7"));
  Edit8 = feld(QStringLiteral("Edit8"));
  Edit9 = feld(QStringLiteral("Edit9"));
  Edit10 = feld(QStringLiteral("Edit10"));
  Edit11 = feld(QStringLiteral("Edit11"));
  Edit12 = feld(QStringLiteral("Edit12"));
  // These take any length; the file keeps the first 20 characters.
  Edit12->setMaxLength(32767);
  Edit13->setMaxLength(32767);
  Label2 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label2"), Edit2);
  Label3 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label3"), Edit3);
  Label4 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label4"), Edit4);
  Label15 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label15"), Edit13);
  Label5 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label5"), Edit5);
  Label6 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label6"), Edit6);
  Label7 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label7"), Edit7);
  Label8 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label8"), Edit8);
  Label9 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label9"), Edit9);
  Label10 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label10"), Edit10);
  Label11 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label11"), Edit11);
  Label12 = Beschriftung(QString(), GroupBox2, QStringLiteral("Label12"), Edit12);
  Label16 = Beschriftung(QStringLiteral("Für Ausgaben"), GroupBox2, QStringLiteral("Label16"));
  Label17 = Beschriftung(QStringLiteral("Für Einnahmen"), GroupBox2, QStringLiteral("Label17"));

  // The position in this list is the row on screen; the slot is stated separately and need not
  // follow it. Slot 13, for instance, stands fifth, between slots 4 and 5. A new line must name
  // its slot here, as loading and saving go by that number.
  zeilen_ = {
      {Label1, ComboBox1, 1, QStringLiteral("Wohnung")},     {Label2, Edit2, 2, QStringLiteral("Rubrik")},
      {Label3, Edit3, 3, QStringLiteral("Bezeichnung")},     {Label4, Edit4, 4, QStringLiteral("Gezahlt an")},
      {Label15, Edit13, 13, QStringLiteral("Erhalten von")}, {Label5, Edit5, 5, QStringLiteral("Betrag")},
      {Label6, Edit6, 6, QStringLiteral("Datum")},           {Label7, Edit7, 7, QStringLiteral("Termindatum")},
      {Label8, Edit8, 8, QStringLiteral("Bild Beleg")},      {Label9, Edit9, 9, QStringLiteral("Sonstiges")},
      {Label10, Edit10, 10, QStringLiteral("Hersteller")},   {Label11, Edit11, 11, QStringLiteral("Kundendienst")},
      {Label12, Edit12, 12, QStringLiteral("Bemerkung")}};

  // The caption beside an input changes with it: the input is named after its role.
  for (const Zeile& z : zeilen_)
    z.eingabe->setAccessibleName(QStringLiteral("Neue Beschriftung: ") + z.grundeinstellung);

  auto* g = new QGridLayout(GroupBox2);
  g->setHorizontalSpacing(12);
  g->setVerticalSpacing(4);
  g->addWidget(Label14, 0, 0);
  g->addWidget(Label13, 0, 1);
  // Row 0 holds the headings, so entry i goes to row i + 1.
  for (int i = 0; i < zeilen_.size(); ++i) {
    g->addWidget(zeilen_[i].beschriftung, i + 1, 0);
    g->addWidget(zeilen_[i].eingabe, i + 1, 1);
    // The captions are still empty when FormCreate fixes the window size. Without this minimum the
    // column would be no wider than its heading; half the width of twenty "W" reserves room for a
    // full caption.
    zeilen_[i].beschriftung->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(kFeldlaenge, u'W')) / 2);
    zeilen_[i].eingabe->setMinimumWidth(170);
  }
  // Rows 4 and 5 are the entries with index 3 and 4 of zeilen_, Edit4 and Edit13. Moving lines in
  // the list means moving these two notes as well.
  g->addWidget(Label16, 4, 2);
  g->addWidget(Label17, 5, 2);
  g->setColumnStretch(0, 1);

  Button1 = Knopf(QStringLiteral("Speichern >>"), this, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), this, QStringLiteral("Button2"));
  Button3 = Knopf(QStringLiteral("Grundeinstellung"), this, QStringLiteral("Button3"));
  Button4 = Knopf(QStringLiteral("Hilfe"), this, QStringLiteral("Button4"));
  auto* knoepfe = new QVBoxLayout;
  knoepfe->setSpacing(8);
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) {
    b->setMinimumWidth(110);
    knoepfe->addWidget(b);
  }
  knoepfe->addStretch();
  auto* aussen = new QHBoxLayout(this);
  aussen->setContentsMargins(8, 8, 8, 8);
  aussen->setSpacing(10);
  aussen->addWidget(GroupBox2, 1);
  aussen->addLayout(knoepfe);

  // Enter and the arrow keys follow this chain, not the rows on screen: from Edit4 the focus goes
  // to Edit5, past Edit13 between them, which follows Edit12.
  Tabfolge_setzen({Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13, ComboBox1,
                   Button1, Button2, Button3, Button4});
  for (const Zeile& z : zeilen_) z.eingabe->installEventFilter(this);
  // The box and the line edit inside it are both watched, since a key may be delivered to either;
  // Vorschau allows for both in the same way.
  ComboBox1->lineEdit()->installEventFilter(this);
  // With the filter on the buttons too, Enter on a focused button moves on and does not press it.
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm3::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm3::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm3::Button4Click);
  // Also fires when the program sets the text, so Eingabe_setzen on ComboBox1 leads into
  // Einheiten_ergaenzen.
  connect(ComboBox1, &QComboBox::editTextChanged, this, &TForm3::ComboBox1Change);

  Form3 = this;
  FormCreate();
}

// The global pointer is cleared just when it still names this dialog; a later instance that has
// taken it over keeps it.
TForm3::~TForm3() {
  if (Form3 == this) Form3 = nullptr;
}

void TForm3::FormCreate() {
  // Fonts and style have to be applied first, or the size hint could be taken from the wrong
  // metrics and then be fixed.
  ensurePolished();
  setFixedSize(sizeHint());
  Fenster_mittig_platzieren(this, 50);
}

// --- the lines ---------------------------------------------------------------------------

QString TForm3::Eingabetext(const Zeile& z) const {
  if (z.eingabe == ComboBox1) return ComboBox1->currentText();
  // The cast is unchecked: an input in zeilen_ other than ComboBox1 must be a QLineEdit. Another
  // kind of control needs its own branch here and in Eingabe_setzen.
  return static_cast<QLineEdit*>(z.eingabe)->text();
}

void TForm3::Eingabe_setzen(const Zeile& z, const QString& text) {
  if (z.eingabe == ComboBox1)
    ComboBox1->setEditText(text);
  else
    static_cast<QLineEdit*>(z.eingabe)->setText(text);
}

void TForm3::Einheiten_ergaenzen() {
  // The first item added to an empty combo box becomes the current one and replaces the text, so
  // the text is remembered before the loop.
  const QString eingabe = ComboBox1->currentText();
  bool neu = false;
  for (const QString& e : Einheiten()) {
    // Whole text and exact case: an entry "wohnung" would not count as "Wohnung".
    if (ComboBox1->findText(e, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0) continue;
    ComboBox1->addItem(e);
    neu = true;
  }
  // Also ends the recursion: adding items or restoring the text can raise ComboBox1Change, and
  // that call comes back here once no term is missing.
  if (!neu) return;
  ComboBox1->model()->sort(0);
  // Adding to the list must not change what the input holds.
  if (ComboBox1->currentText() != eingabe) ComboBox1->setEditText(eingabe);
}

// --- opening -------------------------------------------------------------------------------

bool TForm3::Oeffnen() {
  Menuetexte_lesen();
  if (!files::existsAnyCase(Datenordner, QStringLiteral("Beschriftung.men"))) {
    messages::information(kDateiNeu);
    Menuetexte_anlegen();
    Datenbild_wieder_zeigen();
    return false;
  }
  Einheiten_ergaenzen();
  Befehl_vorbereiten();
  // Colours and captions are fetched at each opening, because the dialog outlives a call and
  // either may have changed since.
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(GroupBox2, Rollenfarbe(Farbsatz::Innenflaechen));
  for (const Zeile& z : zeilen_) {
    // Both sides start with the stored caption, so a line left alone is saved with the text it
    // had.
    const QString text = Beschriftungen.slot(z.slot);
    z.beschriftung->setText(text);
    Eingabe_setzen(z, text);
  }
  Edit2->setFocus();
  Dialog_zeigen(this, false);
  return true;
}

// --- saving --------------------------------------------------------------------------------

bool TForm3::Eingaben_speichern() {
  // A copy of the whole record, since the loop overwrites all thirteen slots before it is known
  // whether the file can be written.
  const Beschriftungssatz vorher = Beschriftungen;
  // Each cut to the field; a character outside Windows-1252 is stored as "?".
  for (const Zeile& z : zeilen_) Beschriftungen.setSlot(z.slot, Eingabetext(z).left(kFeldlaenge));
  if (Menuetexte_speichern()) return true;
  // The windows keep showing what the file holds.
  Beschriftungen = vorher;
  return false;
}

void TForm3::Button1Click() {
  // A failed write has been reported; the inputs stay for another try.
  if (!Eingaben_speichern()) return;
  // Read back so that the captions in memory match what the file holds after cutting and
  // conversion.
  Menuetexte_lesen();
  accept();
  Titel_setzen();
}

// Drops typed text that was not saved. A reset confirmed earlier stays, because Button3Click has
// already tried to write it.
void TForm3::Button2Click() {
  reject();
  Titel_setzen();
}

void TForm3::Button3Click() {
  if (!messages::informationQuestion(kGrundfrage)) return;
  ComboBox1->clear();
  for (const QString& e : Einheiten()) ComboBox1->addItem(e);
  ComboBox1->model()->sort(0);
  for (const Zeile& z : zeilen_) Eingabe_setzen(z, z.grundeinstellung);
  Eingaben_speichern();
  // Taken from the record, not from the inputs: after a failed write the record is the old one
  // again, and the labels show it.
  for (const Zeile& z : zeilen_) z.beschriftung->setText(Beschriftungen.slot(z.slot));
}

void TForm3::Button4Click() { Hilfe_aufrufen(1050); }

void TForm3::ComboBox1Change() { Einheiten_ergaenzen(); }

void TForm3::Vorschau() {
  const QWidget* fokus = focusWidget();
  for (const Zeile& z : zeilen_) {
    // For the combo box the focus may be reported on the box or on its inner line edit. With a
    // button focused no line matches and the labels stay as they are.
    if (fokus != z.eingabe && !(z.eingabe == ComboBox1 && fokus == ComboBox1->lineEdit())) continue;
    z.beschriftung->setText(Eingabetext(z));
    return;
  }
}

// --- keys ----------------------------------------------------------------------------------

bool TForm3::eventFilter(QObject* objekt, QEvent* event) {
  const QEvent::Type art = event->type();
  if (art != QEvent::KeyPress && art != QEvent::KeyRelease) return QDialog::eventFilter(objekt, event);
  auto* taste = static_cast<QKeyEvent*>(event);
  // Edit12, Edit13 and ComboBox1 are left out: they have no typing limit, and of the three just
  // Edit12 reacts to an arrow key, Up.
  const bool getippt_begrenzt = objekt == Edit2 || objekt == Edit3 || objekt == Edit4 || objekt == Edit5 ||
                                objekt == Edit6 || objekt == Edit7 || objekt == Edit8 || objekt == Edit9 ||
                                objekt == Edit10 || objekt == Edit11;

  if (art == QEvent::KeyPress) {
    // The dialog sees every key first: Enter moves on and goes no further.
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
      focusNextPrevChild(true);
      return true;
    }
    // With 17 characters in the input one more makes 18 and passes; with 18 it would be 19 and is
    // refused. Control keys and Ctrl or Alt combinations carry on to the input, so pasting is
    // bounded by its maximum length instead.
    if (getippt_begrenzt && taste->key() != Qt::Key_Backspace && !taste->text().isEmpty() &&
        taste->text().at(0).isPrint() && !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // A selection the character would replace still counts.
      if (static_cast<QLineEdit*>(objekt)->text().size() + 1 > kTippgrenze) {
        messages::information(kGrenze);
        return true;
      }
    }
    return QDialog::eventFilter(objekt, event);
  }

  // A held key can deliver a series of releases; without this the focus would run on through the
  // lines.
  if (taste->isAutoRepeat()) return QDialog::eventFilter(objekt, event);
  // Done on release, when the input has already taken the character, and before an arrow key moves
  // the focus, so that the line being left gets its preview.
  Vorschau();
  if (taste->key() == Qt::Key_Up && (getippt_begrenzt || objekt == Edit12)) {
    focusNextPrevChild(false);
    return true;
  }
  // Edit12 is missing here though Up accepts it: Down does not lead on from that input.
  if (taste->key() == Qt::Key_Down && getippt_begrenzt) {
    focusNextPrevChild(true);
    return true;
  }
  return QDialog::eventFilter(objekt, event);
}
