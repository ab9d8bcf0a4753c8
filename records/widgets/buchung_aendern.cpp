/*
 * Shows one stored booking for changing, deleting or printing and steps through the others of the
 * object file. Oeffnen prepares the inputs, ausgeben fills them from record Satznummer and takes
 * two snapshots: the record's bytes in gezeigt_ and the inputs' texts in stand_. The texts tell
 * whether the user has changed something, which stepping and printing ask about; the bytes tell
 * whether the file has changed since, which saving, deleting and printing check first. Satznummer
 * counts from 1, record positions in the file from 0. Verlassen gives back the object remembered
 * in Gemerktes_Objekt.
 */
#include "records/widgets/buchung_aendern.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "platform/core/dates.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/eingabefelder.h"
#include "platform/widgets/messages.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beleg.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/widgets/bildanzeige.h"

// Set by the constructor and reset by the destructor, so it is null while no such dialog exists.
TForm13* Form13 = nullptr;

namespace {

QString Slot(int i) { return Beschriftungen.slot(i); }

const QString kErhalten = QStringLiteral("Erhalten von");

// Fifteen digits hide binary rounding: 0.1 + 0.2 becomes "0,3", not "0,30000000000000004".
QString Kuerzester_Text(double wert) {
  // A number's shortest text, with the decimal comma ("-12,5", "450").
  QString t = QString::number(wert, 'g', 15);
  t.replace(QLatin1Char('.'), QLatin1Char(','));
  return t;
}

}  // namespace

// Takes off one known suffix in any case: "Ofen.JPG" gives "Ofen", "a.jpg.bmp" gives "a.jpg", and
// "Ofen.png" stays as it is.
QString Scanbasis(const QString& belegname) {
  if (belegname.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ||
      belegname.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
    return belegname.left(belegname.size() - 4);
  return belegname;
}

// The base class has built the inputs by the time this body runs; here they get this dialog's
// limits and names, and the record bar is added. Panel3 and the step buttons must exist before
// Vorbereiten and ausgeben use them.
TForm13::TForm13(QWidget* parent) : TBuchungsformular(TForm13_Listen, parent) {
  setObjectName(QStringLiteral("Form13"));
  setWindowTitle(QStringLiteral("Artikeldaten ändern"));
  // Only a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  GroupBox2->setTitle(QStringLiteral("Daten ändern"));
  EBemerk = Bemerkungsfeld;
  EBemerk->setObjectName(QStringLiteral("EBemerk"));

  // The flat changes only by a pick from the flat list.
  EWohnung->setReadOnly(true);
  // Typing stops at 25 (60) characters with the message; a stored text may
  // be longer (40 characters) and must be shown whole, never cut.
  for (QLineEdit* e :
       {EWohnung, ERubrik, EBezeichnung, EGekauft_bei, EBild_Beleg, ESonstiges, EHersteller, EKundendienst})
    e->setMaxLength(40);
  // The contact inputs take as many characters as their booking fields.
  const std::pair<QLineEdit*, int> kontakte[] = {
      {Edit8, 40},  {Edit9, 25},  {Edit10, 40}, {Edit12, 30}, {Edit11, 30}, {Edit13, 20}, {Edit14, 20}, {Edit15, 20},
      {Edit16, 40}, {Edit17, 40}, {Edit18, 40}, {Edit19, 40}, {Edit20, 25}, {Edit21, 40}, {Edit23, 30}, {Edit22, 30},
      {Edit24, 20}, {Edit25, 20}, {Edit26, 20}, {Edit27, 40}, {Edit28, 40}, {Edit29, 40}};
  for (const auto& [feld, laenge] : kontakte) feld->setMaxLength(laenge);
  // The spin box clamps to this range, so a negative stored value would show as 0.
  RxSpinEdit1->setRange(0, std::numeric_limits<int>::max());
  Knopfhinweis(SpeedButton6, QStringLiteral("Bild Artikel einscannen"));
  // A click on a date changes nothing here.
  disconnect(DateEdit1, &TDateEdit::geklickt, this, &TBuchungsformular::DateEdit1Click);
  disconnect(DateEdit2, &TDateEdit::geklickt, this, &TBuchungsformular::DateEdit2Click);

  // Second names for buttons the base class created, not new buttons; Button4 and Button5 are this
  // dialog's own.
  Button1 = Speichernknopf;
  Button2 = Beendenknopf;
  Button3 = Zurueckknopf;
  Button6 = Hilfeknopf;
  Button4 = Leistenknopf(QStringLiteral("Löschen"), Panel1, QStringLiteral("Button4"));
  Button5 = Leistenknopf(QStringLiteral("Drucken"), Panel1, QStringLiteral("Button5"));
  for (QPushButton* k : {Button4, Button5}) k->installEventFilter(this);
  const std::pair<QPushButton*, const char*> namen[] = {
      {Button1, "Button1"}, {Button2, "Button2"}, {Button3, "Button3"}, {Button6, "Button6"}};
  for (const auto& [k, name] : namen) k->setObjectName(QLatin1String(name));
  Herstellerknopf->setObjectName(QStringLiteral("Herstellerknopf"));
  Kundendienstknopf->setObjectName(QStringLiteral("Kundendienstknopf"));
  connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm13::Button2Click);
  connect(Button4, &QPushButton::clicked, this, &TForm13::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm13::Button5Click);

  Satzleiste_bauen();

  Tabfolge_setzen({EWohnung, ERubrik, EBezeichnung, EGekauft_bei, EBild_Beleg, ESonstiges, EHersteller, EKundendienst,
                   EBemerk, CheckBox1, Kundendienstknopf, Herstellerknopf, Button9, RadioButton1, RadioButton2,
                   DateEdit1, DateEdit2, RxSpinEdit1, CurrencyEdit1});

  resize(1040, 720);
  Form13 = this;
}

TForm13::~TForm13() {
  // Another dialog created later may have taken the pointer over; that one stays registered.
  if (Form13 == this) Form13 = nullptr;
}

// Builds the line "Datensatz n von m" with its four step buttons, centred by a stretch at either
// end. The two numbers stay empty until ausgeben fills them. The panel goes in before the last
// entry of the base class's layout, so that layout has to exist already.
void TForm13::Satzleiste_bauen() {
  Panel3 = Farbpanel(this, QStringLiteral("Panel3"));
  auto* zeile = new QHBoxLayout(Panel3);
  Label38 = new QLabel(Panel3);
  Label38->setObjectName(QStringLiteral("Label38"));
  Label40 = new QLabel(Panel3);
  Label40->setObjectName(QStringLiteral("Label40"));
  auto schritt = [this](const char* text, const char* name) {
    QPushButton* k = Knopf(QLatin1String(text), Panel3, QLatin1String(name));
    k->setFixedWidth(40);
    // Puts the step buttons under the same eventFilter as the other buttons of the bar.
    k->installEventFilter(this);
    return k;
  };
  Button11 = schritt("<<", "Button11");
  Button12 = schritt("<", "Button12");
  Button13 = schritt(">", "Button13");
  Button14 = schritt(">>", "Button14");
  zeile->addStretch(1);
  zeile->addWidget(new QLabel(QStringLiteral("Datensatz"), Panel3));
  zeile->addWidget(Label38);
  zeile->addWidget(new QLabel(QStringLiteral("von"), Panel3));
  zeile->addWidget(Label40);
  zeile->addSpacing(20);
  for (QPushButton* k : {Button11, Button12, Button13, Button14}) zeile->addWidget(k);
  zeile->addStretch(1);
  connect(Button11, &QPushButton::clicked, this, &TForm13::Button11Click);
  connect(Button12, &QPushButton::clicked, this, &TForm13::Button12Click);
  connect(Button13, &QPushButton::clicked, this, &TForm13::Button13Click);
  connect(Button14, &QPushButton::clicked, this, &TForm13::Button14Click);
  // Between the inputs and the bottom bar.
  if (auto* gesamt = qobject_cast<QVBoxLayout*>(layout())) gesamt->insertWidget(gesamt->count() - 1, Panel3);
}

void TForm13::Knoepfe_platzieren() {
  // "<< Zurück" takes the place of "Beenden" while a contact panel is open.
  Knoepfe_um_Mitte({{Button1}, {Button2, Button3}, {Button4}, {Button5}, {Button6}}, numbers::half(width()));
}

QString TForm13::Tastentitel() const { return QStringLiteral("Datensatz ändern"); }

// --- opening and showing ------------------------------------------------------------------

void TForm13::Vorbereiten() {
  // The dialog can be opened again, so what the last showing left behind is reset. A scan still
  // marked as pending would otherwise be stored by Button1Click with the next booking.
  Scan_offen = 0;
  Bild_in_Liste = 0;
  Bild_vorhanden = false;
  Auswahllisten_fuellen();
  Wohnungsliste_fuellen();
  Belegliste_auffrischen();
  const Buchungsformular_Aussehen aussehen = Eingabe_Aussehen();
  // Comes before the two palettes below, which start from the widgets' present palettes and change
  // one colour each. Without own colours a default palette takes an earlier colouring back.
  Aussehen_setzen(aussehen);
  // The flat is picked from its list, and looks like one.
  QPalette p = aussehen.eigene_farben ? EWohnung->palette() : QPalette();
  if (aussehen.eigene_farben) p.setColor(QPalette::Base, aussehen.listen_grund);
  EWohnung->setPalette(p);
  // The record bar is an inner surface like the group boxes.
  QPalette leiste = aussehen.eigene_farben ? Panel3->palette() : QPalette();
  if (aussehen.eigene_farben) leiste.setColor(QPalette::Window, aussehen.innenflaechen);
  Panel3->setPalette(leiste);
  Beschriftungen_setzen();
  // The radio button keeps its state from the last showing, and its caption has to match until
  // ausgeben sets both from the amount.
  if (RadioButton2->isChecked()) Lgekauft_bei->setText(kErhalten);
  GroupBox5->setTitle(QStringLiteral("Bild Beleg"));
  GroupBox3->show();
  Liste_zeigen(ListBox1);
  // A contact panel left open by the close box does not come back.
  Eingabegruppe_zeigen();
  Scanknoepfe(false, false);
  // Gives the lower bound; the upper one depends on the file and is set in ausgeben.
  if (Satznummer < 1) Satznummer = 1;
}

// Counts the records in the file at each call; a missing file counts as empty.
qint32 TForm13::Satzanzahl_lesen() const {
  const RecordFile datei(Objektdateiname(), Objektsatz::Size);
  return datei.exists() ? qint32(datei.count()) : 0;
}

// On record 1 of 3 the two forward buttons are enabled; on 3 of 3 the two backward ones. With an
// empty file Satznummer and Objektsaetze are both 0 and all four are disabled.
void TForm13::Schrittknoepfe_setzen() {
  const bool zurueck = Satznummer > 1;
  const bool vor = Satznummer < Objektsaetze;
  Button11->setEnabled(zurueck);
  Button12->setEnabled(zurueck);
  Button13->setEnabled(vor);
  Button14->setEnabled(vor);
}

void TForm13::ausgeben() {
  // The count is the file's, never a counter that may have run ahead.
  Objektsaetze = Satzanzahl_lesen();
  // Brings the number into the file's range: 5 of 3 becomes 3, 0 of 3 becomes 1, and with an empty
  // file it is 0, which reads nothing below.
  if (Satznummer > Objektsaetze) Satznummer = Objektsaetze;
  if (Satznummer < 1) Satznummer = Objektsaetze > 0 ? 1 : 0;
  Label38->setText(QString::number(Satznummer));
  Label40->setText(QString::number(Objektsaetze));
  Label10->setText(Waehrung());
  SpeedButton6->setEnabled(false);
  Schrittknoepfe_setzen();

  // Emptied before reading, so a failed read counts as no record shown: Geaendert is then false
  // and Satz_unveraendert refuses to go on.
  gezeigt_.clear();
  const RecordFile datei(Objektdateiname(), Objektsatz::Size);
  if (Satznummer >= 1 && datei.read(Satznummer - 1, Objektpuffer)) {
    // Taken before the buffer is altered further down; these must be the bytes as they stand in
    // the file, or the later comparison would fail for an untouched record.
    gezeigt_ = Objektpuffer.bytes();
    const Objektsatz& s = Objektpuffer;
    EWohnung->setText(s.text(Objektsatz::Wohnung));
    ERubrik->setText(s.text(Objektsatz::Rubrik));
    EBezeichnung->setText(s.text(Objektsatz::Bezeichnung));
    EGekauft_bei->setText(s.text(Objektsatz::Zahlungspartner));
    ESonstiges->setText(s.text(Objektsatz::Sonstiges));
    EHersteller->setText(s.text(Objektsatz::Hersteller));
    EKundendienst->setText(s.text(Objektsatz::Kundendienst));
    EBemerk->setText(s.text(Objektsatz::Bemerkung));
    DateEdit1->Setzen(s.text(Objektsatz::Datum));
    DateEdit2->Setzen(s.text(Objektsatz::Termindatum));
    Kontakte_aus_Satz(s);

    const double betrag = s.number(Objektsatz::Betrag);
    // The amount goes in before the sign handlers run, because they read it from the input and
    // turn it round when it does not fit the chosen side.
    CurrencyEdit1->setText(numbers::formatN(betrag, 10, 2));
    // The handlers are called by hand, since setChecked emits no clicked signal. An amount of 0
    // has no side and leaves the radio buttons as they were.
    if (betrag > 0) {
      RadioButton2->setChecked(true);
      RadioButton2Click();
    } else if (betrag < 0) {
      RadioButton1->setChecked(true);
      RadioButton1Click();
    }

    // Also tells the viewer which receipt is meant, since TBild looks the file up under this name.
    Belegname = s.text(Objektsatz::Belegbild);
    EBild_Beleg->setText(Belegname);
    if (!Belegname.isEmpty()) {
      Liste_zeigen(FileListBox1);
      const QString ordner = Datenordner + QString::fromUtf16(Belegordner);
      // A name read from the file is never used as a path when unsafe.
      if (files::isSafeName(Belegname) && files::existsAnyCase(ordner, Belegname)) {
        const QImage bild = Bild_lesen(files::resolve(ordner, Belegname));
        if (!bild.isNull()) Vorschau_setzen(bild);
      }
    }

    // Any stored value other than 1 counts as not watched.
    if (s.int32(Objektsatz::Termin_ueberwacht) == 1) {
      CheckBox1->setChecked(true);
      CheckBox1Click();
      RxSpinEdit1->setValue(s.int32(Objektsatz::Vorlauf));
    } else {
      CheckBox1->setChecked(false);
      CheckBox1Click();
      // Changes the buffer alone; the file and gezeigt_ keep the stored value.
      Objektpuffer.setInt32(Objektsatz::Vorlauf, 0);
    }
  }
  wasistfocusiert();
  // Taken last, when every handler above has finished with the inputs. Taken earlier, their
  // changes would look like the user's.
  stand_ = Stand();
}

// The state of all inputs as a list of texts, compared by position with the list taken in
// ausgeben. An input missing here could be changed without the user being asked before the change
// is dropped.
QStringList TForm13::Stand() const {
  QStringList t;
  for (const QLineEdit* e :
       {EWohnung, ERubrik, EBezeichnung, EGekauft_bei, EBild_Beleg, ESonstiges, EHersteller, EKundendienst,
        EBemerk,  Edit8,   Edit9,        Edit10,       Edit11,      Edit12,     Edit13,      Edit14,
        Edit15,   Edit16,  Edit17,       Edit18,       Edit19,      Edit20,     Edit21,      Edit22,
        Edit23,   Edit24,  Edit25,       Edit26,       Edit27,      Edit28,     Edit29})
    t << e->text();
  t << DateEdit1->Text() << DateEdit2->Text();
  // The amount edit rewrites its text on leaving; its value counts.
  t << QString::number(CurrencyEdit1->Wert().value_or(0.0), 'g', 17);
  // The spin box counts as 0 while the check box is off, so a value without effect is not seen as
  // a change.
  t << QString::number(RadioButton2->isChecked()) << QString::number(CheckBox1->isChecked())
    << QString::number(CheckBox1->isChecked() ? RxSpinEdit1->value() : 0);
  return t;
}

// With no record shown there is nothing to lose, whatever the inputs hold.
bool TForm13::Geaendert() const { return !gezeigt_.isEmpty() && Stand() != stand_; }

// True means go on: either nothing was changed or the user agreed to drop the changes.
bool TForm13::Aenderungen_verwerfen() {
  if (!Geaendert()) return true;
  return messages::question(
      QStringLiteral("   Die Änderungen an diesem Datensatz sind noch nicht gespeichert.     \n"
                     "   Wollen Sie die Änderungen verwerfen?     \n"));
}

// Compares the whole record in the file with the bytes shown. This also notices that an earlier
// record was deleted elsewhere, because a different booking then stands at the same number. No
// record shown and a failed read count as changed too.
bool TForm13::Satz_unveraendert() {
  Record jetzt(Objektsatz::Size);
  const RecordFile datei(Objektdateiname(), Objektsatz::Size);
  if (!gezeigt_.isEmpty() && Satznummer >= 1 && datei.read(Satznummer - 1, jetzt) && jetzt.bytes() == gezeigt_)
    return true;
  messages::information(
      QStringLiteral("   Dieser Datensatz wurde inzwischen an anderer Stelle geändert.     \n"
                     "   Es wurde nichts gespeichert. Angezeigt wird jetzt der aktuelle Stand.     \n"));
  // Replaces the user's input with the stored record, so a caller has to stop when this returns
  // false.
  ausgeben();
  return false;
}

// Emptying Gemerktes_Objekt makes a second call do nothing, so the ways out of the dialog may
// overlap.
void TForm13::Verlassen() {
  if (Gemerktes_Objekt.isEmpty()) return;
  AktivesObjekt = Gemerktes_Objekt;
  Gemerktes_Objekt.clear();
  Titel_setzen();
}

void TForm13::Eingaben_leeren() {
  for (QLineEdit* e :
       {EWohnung, ERubrik, EBezeichnung, EGekauft_bei, EBild_Beleg, ESonstiges, EHersteller, EKundendienst, EBemerk})
    e->clear();
  DateEdit1->Leeren();
  DateEdit2->Leeren();
  Kontakte_leeren();
  CheckBox1->setChecked(false);
  // Called by hand because setChecked emits no clicked signal.
  CheckBox1Click();
  // From here on no record counts as shown, so the emptied inputs are not taken for changes.
  gezeigt_.clear();
}

// --- navigation ----------------------------------------------------------------------------

void TForm13::Schritt(qint32 nummer) {
  // Asked before Satznummer moves; if the user declines, number, inputs and snapshots still belong
  // together.
  if (!Aenderungen_verwerfen()) return;
  // May lie outside the file, which ausgeben corrects.
  Satznummer = nummer;
  ausgeben();
}

void TForm13::Button11Click() { Schritt(1); }
void TForm13::Button12Click() { Schritt(Satznummer - 1); }
void TForm13::Button13Click() { Schritt(Satznummer + 1); }
// Counted afresh, so the jump also reaches bookings added since the last showing.
void TForm13::Button14Click() { Schritt(Satzanzahl_lesen()); }

// --- saving, deleting, printing, leaving ---------------------------------------------------

void TForm13::Button1Click() {
  Bild_vorhanden = false;
  // A pending scan is stored before the inputs are checked. If that fails the dialog stays open
  // with the focus on the picture name, and the booking is not written.
  if (Scan_offen == 1 && !Scan_speichern()) {
    EBild_Beleg->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
    return;
  }
  // Each refusal shows its message, puts the focus on the input concerned and leaves the booking
  // unsaved. It returns nothing, which allows "return refuse(...)" below.
  auto refuse = [this](const QString& text, QWidget* fokus) {
    messages::information(text);
    fokus->setFocus(Qt::OtherFocusReason);
    wasistfocusiert();
  };

  // Datum_pruefen takes no argument, so the date has to be set here before the call.
  Pruefdatum = DateEdit1->Text();
  if (!Datum_pruefen())
    return refuse(QStringLiteral("   Bitte geben Sie ein gültiges Datum ein.     \n") + QString(91, QLatin1Char(' ')),
                  DateEdit1);
  // A due date is either left blank or a real date: the watcher reads it.
  if (!DateEdit2->Leer() && !dates::parse(DateEdit2->Text()))
    return refuse(QStringLiteral("   Bitte geben Sie im Feld ") + Slot(7) +
                      QStringLiteral(" ein gültiges Datum ein     \n   oder lassen Sie das Feld leer.     \n"),
                  DateEdit2);

  // Told before anything is written, so that the receipt is not lost
  // unseen: the user corrects or empties the name.
  Bild_vorhanden = Bild_pruefen();
  if (!Bild_vorhanden)
    return refuse(QStringLiteral("      Der Bildname ist nicht vorhanden.     \n"
                                 "      Ändern oder löschen Sie den Namen.    \n") +
                      QString(44, QLatin1Char(' ')),
                  EBild_Beleg);

  // No number typed is no amount.
  const double betrag = CurrencyEdit1->Wert().value_or(0.0);
  // Negative amounts pass, since the sign tells the two kinds of booking apart; just zero is
  // refused.
  if (betrag == 0.0)
    return refuse(QStringLiteral("Sie müssen noch einen Preis für     \ndiesen Artikel eingeben.         "),
                  CurrencyEdit1);
  if (EWohnung->text().isEmpty())
    return refuse(QStringLiteral("       Das Eingabefeld ") + Slot(1) +
                      QStringLiteral(" enthält noch keinen Eintrag.    \n") +
                      QStringLiteral(" Bitte wählen Sie einen Eintrag aus der Liste.    \n"),
                  EWohnung);

  // The last check before writing, placed after the messages above because the file may change
  // while one of them is open.
  if (!Satz_unveraendert()) return;

  // The booking keeps its own reserved bytes.
  Neuer_Objektsatz.assign(gezeigt_);
  // Laid over the old bytes, so the assignment has to come first or it would undo the input.
  Eingaben_in_Satz(Neuer_Objektsatz, betrag);

  // Out of its old place and into its new one in a single rewrite.
  const bool ok = Objektsatz_ersetzen(Satznummer - 1);
  if (!ok) {
    // The file layer has told the user; the file and the input stay.
    Button1->setFocus(Qt::OtherFocusReason);
    return;
  }
  Objektsaetze = Satzanzahl_lesen();
  Eingaben_leeren();
  // Hides the dialog and ends its modal loop, but exec() returns only after this handler does; the
  // calls below still run inside it.
  QDialog::accept();
  // Before the data screen and the booking list come back, so that both find AktivesObjekt
  // restored.
  Verlassen();
  Datenbild_wieder_zeigen();
  Buchungsliste_oeffnen();
}

void TForm13::Button4Click() {
  if (!messages::warningYesNo(QStringLiteral("Wollen Sie diesen Datensatz wirklich löschen ??"))) return;
  // Compared after the question, because the file may change while it is open; otherwise a
  // different booking at this position could be deleted.
  if (!Satz_unveraendert()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool ok = RecordFile(Objektdateiname(), Objektsatz::Size).remove(Satznummer - 1);
  // Directly after the removal and ahead of the early return, so a failure does not leave the wait
  // cursor on.
  QApplication::restoreOverrideCursor();
  if (!ok) return;  // reported; the booking is still there and shown
  Objektsaetze = Satzanzahl_lesen();
  gezeigt_.clear();
  QDialog::accept();
  Verlassen();
  Buchungsliste_oeffnen();
}

void TForm13::Button5Click() {
  // The report reads the stored booking: unsaved input would be lost.
  if (!Aenderungen_verwerfen()) return;
  if (!Satz_unveraendert()) return;
  // The base class's version on purpose: this dialog's own reject() would switch AktivesObjekt
  // back before the report is called. Verlassen therefore follows after the report.
  QDialog::reject();
  // Owned by the main window, so it goes with the program; the only report
  // whose bar keeps its own colour.
  TForm14::Bericht_zeigen(&TForm14::datensatz_drucken, false);
  Verlassen();
}

void TForm13::Button2Click() {
  EBemerk->clear();
  ESonstiges->clear();
  DateEdit1->Leeren();
  EKundendienst->clear();
  CurrencyEdit1->Wert_setzen(0.0);
  Verlassen();
  QDialog::reject();
  // Verlassen sets the title only when an object was remembered; this covers the other case.
  Titel_setzen();
}

// Escape and the close box come through here, so the remembered object is restored on these ways
// out too.
void TForm13::reject() {
  Verlassen();
  QDialog::reject();
}

// --- sign, picks, pictures -----------------------------------------------------------------

void TForm13::RadioButton1Click() {
  // Makes a positive amount negative, 12.5 to "-12,5". Negative amounts, zero and an input without
  // a number stay, so calling this again from ausgeben does not turn the sign twice.
  if (const auto w = CurrencyEdit1->Wert(); w && *w > 0) CurrencyEdit1->setText(Kuerzester_Text(-*w));
  Lgekauft_bei->setText(Slot(4));
}

void TForm13::RadioButton2Click() {
  // The opposite way: -450 becomes "450", and an amount above zero stays.
  if (const auto w = CurrencyEdit1->Wert(); w && *w < 0) CurrencyEdit1->setText(Kuerzester_Text(-*w));
  Lgekauft_bei->setText(kErhalten);
}

// Button1Click refuses an amount of zero, so after a pick the amount has to be typed anew.
void TForm13::Zahlungspartner_gewaehlt() { CurrencyEdit1->Wert_setzen(0.0); }

void TForm13::Scannamen_setzen(const QString& name) {
  // "x.bmp", "x.JPG" and "x" are all scanned into "x.bmp".
  Scanname = Scanbasis(name);
  // Scanname, Belegname and the input are kept in step: Scan_umwandeln converts a scan only while
  // the receipt name equals Scanname plus ".bmp".
  Belegname = Scanname + QStringLiteral(".bmp");
  EBild_Beleg->setText(Belegname);
}

QString TForm13::Scan_vorhanden_Meldung() const {
  return QStringLiteral("  Der gewählte Dateiname im Eingabefeld >") + Slot(8) +
         QStringLiteral(
             "< \n"
             "                       ist bereits vorhanden.          \n"
             "       Bitte ändern Sie den eingegebenen Namen.        \n");
}

QString TForm13::Bild_vorhanden_Meldung() const {
  return QStringLiteral(
      "  Der Name der Bilddatei ist im Verzeichnis >Bild Beleg<         \n"
      "  bereits vorhanden. Bitte ändern Sie vorher den Namen     \n"
      "  der Bilddatei da diese sonst nicht übernommen wird.            ");
}

void TForm13::SpeedButton8Click() {
  const Umwandlung r =
      Scan_umwandeln(Vorschau(), Scanname, Scan_offen == 1, Belegname, [this] { Belegliste_auffrischen(); });
  if (r == Umwandlung::Umgewandelt) {
    // The scan is stored now, as the JPEG; the booking names that file.
    Belegname = Scanname + QStringLiteral(".jpg");
    EBild_Beleg->setText(Belegname);
    // The scan is on disk, so Button1Click must not store it a second time.
    Scan_offen = 0;
  }
  // Runs after every outcome: without a conversion the viewer looks for the file Belegname already
  // names, and shows nothing when there is none.
  if (Bild) Bild->Belegdatei_anzeigen();
}

// --- keys and clicks -----------------------------------------------------------------------

bool TForm13::Pfeil_erlaubt(QWidget* feld, int taste) const {
  // The amount and Edit8 keep both arrow keys to themselves. EWohnung can be left downwards and
  // EBemerk upwards; other inputs allow both directions.
  if (feld == CurrencyEdit1 || feld == Edit8) return false;
  if (feld == EWohnung) return taste == Qt::Key_Down;
  if (feld == EBemerk) return taste == Qt::Key_Up;
  return true;
}

void TForm13::Eingabe_geklickt(QWidget* feld) {
  // A click on the amount leaves the pick list and the scan buttons alone.
  if (feld == CurrencyEdit1) return;
  TBuchungsformular::Eingabe_geklickt(feld);
}

void TForm13::EWohnungClick() { Eingabe_geklickt(EWohnung); }

bool TForm13::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == EWohnung && ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_Down) {
      // Down from the flat leaves the scan buttons as they are.
      setWindowTitle(Tastentitel());
      // Moves on as the Tab key would. Returning true below keeps the key from the base class's
      // filter and from the input itself.
      focusNextPrevChild(true);
      wasistfocusiert();
      return true;
    }
    // The flat is read only: typing needs no length message.
    if (!taste->text().isEmpty() && taste->text().at(0).isPrint()) {
      // Swallows keys that would type a character, such as "a". Tab, Enter and Escape carry no
      // printable text and go on to the base class.
      setWindowTitle(Tastentitel());
      return true;
    }
  }
  return TBuchungsformular::eventFilter(objekt, ereignis);
}

// --- the booking list's way in ---------------------------------------------------------------

void TForm13::Oeffnen() {
  // Has to come before ausgeben, which relies on the cleared scan state and lets the record
  // override the defaults set here.
  Vorbereiten();
  ausgeben();
  if (QScreen* schirm = screen()) {
    const QRect flaeche = schirm->availableGeometry();
    // Centred, then 50 pixels lower: a 1040 x 720 window on a free area of 1920 x 1040 starting at
    // (0, 0) lands at (440, 210).
    move(flaeche.x() + numbers::half(flaeche.width() - width()),
         flaeche.y() + numbers::half(flaeche.height() - height()) + 50);
  }
  // Starts the dialog as if the flat had just been clicked; this must precede exec(), which blocks
  // until the dialog is closed.
  EWohnungClick();
  exec();
}
