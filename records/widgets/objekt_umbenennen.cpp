/*
 * Guides the user from an entry in the house list to a renamed house. Oeffnen builds a dialog,
 * lets Vorbereiten fill and measure it, and shows it. A selected entry puts its name into Edit2,
 * text in Edit1 enables the button, and Button1Click hands both names to Objekt_umbenennen and
 * then resets the dialog for the next rename. The selection handler and the button share
 * verweigert_, because the active house stays selected in the list after it has been refused.
 */
#include "records/widgets/objekt_umbenennen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <memory>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objekte.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/objektdialoge.h"

namespace {

// Serves both as the maximum length of Edit1 and as the limit of the key filter. The two must
// agree, or the hint would come too early or not at all.
constexpr int kGrenze = 30;

const QString kMarkieren = QStringLiteral(" Bitte markieren Sie ein Objekt.  ");
const QString kAktiv = QStringLiteral(" Sie dürfen nicht das aktive Objekt auswählen.  ");

// Built on the first call and then shared: the memo shows these lines and Anleitung_einpassen
// measures the same ones, so a changed text needs no new size.
const QStringList& Anleitung() {
  static const QStringList zeilen{
      QStringLiteral("Machen Sie vor dem umbenennen bitte "),
      QStringLiteral("unbedingt eine Datensicherung."),
      QString(),
      QStringLiteral("Bitte markieren Sie das Objekt das "),
      QStringLiteral("Sie umbenennen möchten in der Liste."),
      QStringLiteral("Der Name wird im Feld "),
      QStringLiteral("'Altes Objekt' angezeigt. "),
      QStringLiteral("Bitte geben Sie im Feld"),
      QStringLiteral("'Neues Objekt' einen neuen "),
      QStringLiteral("Namen für das Objekt ein."),
      QStringLiteral("Die Dateiendung *.kvd darf nicht mit "),
      QStringLiteral("eingegeben werden."),
      QStringLiteral("Sie wird automatisch angehängt."),
      QStringLiteral("Klicken Sie jetzt auf die Schaltfläche 'Umbenennen'. "),
      QStringLiteral("Das alte Objekt wird umbenannt "),
      QStringLiteral("und die Objektliste  wird sofort "),
      QStringLiteral("aktualisiert."),
  };
  return zeilen;
}

}  // namespace

TForm23::TForm23(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm23"));
  setWindowTitle(QStringLiteral("Medorin umbenennen"));

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Memo1 = Benannt(new QPlainTextEdit(Panel1), QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Anleitung"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setPlainText(Anleitung().join(QLatin1Char('\n')));
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FileListBox1 = Objektliste(Panel1);
  Edit2 = Benannt(new QLineEdit(Panel1), QStringLiteral("Edit2"));
  Edit2->setReadOnly(true);
  Label3 = Beschriftung(QStringLiteral("Alter Objektname"), Panel1, QStringLiteral("Label3"), Edit2);
  Edit1 = Benannt(new QLineEdit(Panel1), QStringLiteral("Edit1"));
  // Pasting stops at the limit too.
  Edit1->setMaxLength(kGrenze);
  Label1 = Beschriftung(QStringLiteral("Neuer Objektname"), Panel1, QStringLiteral("Label1"), Edit1);
  Label2 = Beschriftung(QStringLiteral("Bitte ohne Dateiendung *.kvd eingeben."), Panel1, QStringLiteral("Label2"));

  auto* rechts = new QVBoxLayout;
  rechts->setSpacing(4);
  rechts->addWidget(FileListBox1, 1);
  rechts->addSpacing(6);
  rechts->addWidget(Label3);
  rechts->addWidget(Edit2);
  rechts->addSpacing(6);
  rechts->addWidget(Label1);
  rechts->addWidget(Edit1);
  rechts->addWidget(Label2);
  auto* innen = new QHBoxLayout(Panel1);
  innen->setContentsMargins(10, 10, 10, 10);
  innen->setSpacing(10);
  innen->addWidget(Memo1, 1);
  innen->addLayout(rechts);

  Panel2 = Dialograhmen(this, Panel1, QStringLiteral("Panel2"));
  Button1 = Balkenknopf(QStringLiteral("Umbenennen"), Panel2, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel2, QStringLiteral("Button2"));

  Edit1->installEventFilter(this);
  connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TForm23::FileListBox1Click);
  // Typed or pasted, the new name decides whether "Umbenennen" can be pressed.
  connect(Edit1, &QLineEdit::textChanged, this, &TForm23::Edit1KeyUp);
  connect(Button1, &QPushButton::clicked, this, &TForm23::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm23::Button2Click);

  // Comes last because it measures the finished layout and places both buttons.
  FormCreate();
}

void TForm23::FormCreate() {
  // The style must have set its fonts before the note is measured, otherwise the fixed size would
  // rest on the wrong font.
  ensurePolished();
  Anleitung_einpassen();
  setFixedSize(sizeHint());
  Knoepfe_legen();
}

// Two buttons: the first ends 10 pixels left of the middle, the second
// starts 5 pixels left of it.
void TForm23::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}}, numbers::half(width()), 5); }

void TForm23::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TForm23::Oeffnen() {
  // The main window is the parent, but the pointer owns the dialog and deletes it once
  // Dialog_zeigen returns.
  const std::unique_ptr<TForm23> dialog = std::make_unique<TForm23>(Hauptfenster());
  dialog->Vorbereiten();
  Dialog_zeigen(dialog.get(), true, 45);
}

void TForm23::Vorbereiten() {
  Objektliste_lesen(FileListBox1);
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  Listenaussehen_setzen(FileListBox1);
  Listenaussehen_setzen(Memo1);
  Listenaussehen_setzen(Edit2, false);
  Button1->setEnabled(false);
  Anleitung_einpassen();
  // The list's font may have grown: the window takes the room it needs.
  // Before the first show the layouts hear of no new size by themselves.
  Panel1->layout()->invalidate();
  Panel1->updateGeometry();
  layout()->invalidate();
  setFixedSize(sizeHint());
}

void TForm23::Anleitung_einpassen() {
  // Every line of the note shows whole, in the font it has now.
  const QFontMetrics m(Memo1->font());
  int breite = 0;
  for (const QString& zeile : Anleitung()) breite = qMax(breite, m.horizontalAdvance(zeile));
  // Frame and document margin count on both sides, with 4 pixels to spare: a frame of 1 and a
  // margin of 4 give 2 * 5 + 4 = 14. Lines don't wrap and the horizontal scroll bar is off, so a
  // narrower memo would cut off text.
  const int rand = 2 * (Memo1->frameWidth() + int(Memo1->document()->documentMargin())) + 4;
  // One line more than the note holds: the text layout adds a little to each line.
  Memo1->setMinimumSize(breite + rand, m.lineSpacing() * int(Anleitung().size() + 1) + rand);
}

void TForm23::FileListBox1Click() {
  // Each new selection starts unrefused. Clearing the list also ends up here, with nothing
  // selected, and then leaves Edit2 as it is.
  verweigert_ = false;
  const QString name = Gewaehltes_Objekt(FileListBox1);
  if (name.isEmpty()) return;
  Edit2->setText(name);
  Edit1->setFocus();
  if (!Ist_aktives_Objekt(name)) return;
  // The entry remains selected, so Gewaehltes_Objekt would still return the active house. This
  // flag is what makes Button1Click turn it down.
  verweigert_ = true;
  Edit2->clear();
  FileListBox1->setFocus();
  messages::beep();
  messages::information(kAktiv);
}

// Compares by character code: an empty text or a single blank leaves the button disabled, "Haus"
// enables it. The list selection plays no part here, so Button1Click checks it.
void TForm23::Edit1KeyUp() { Button1->setEnabled(Edit1->text() > QStringLiteral(" ")); }

bool TForm23::Edit1KeyPress(const QKeyEvent* taste) { return Namensgrenze_erreicht(Edit1, taste, kGrenze); }

void TForm23::Button1Click() {
  const QString alt = Gewaehltes_Objekt(FileListBox1);
  if (alt.isEmpty() || verweigert_) {
    messages::beep();
    messages::information(kMarkieren);
    return;
  }
  const Objektergebnis ergebnis = Objekt_umbenennen(alt, Edit1->text());
  if (ergebnis.status == Objektstatus::Name_unzulaessig)
    messages::hint(ergebnis.meldung);
  else if (!ergebnis.meldung.isEmpty())
    messages::information(ergebnis.meldung);
  // Runs after success and failure alike, so a rejected name has to be typed again. Reading the
  // list anew also drops the selection, and the next rename starts with choosing a house.
  Objektliste_lesen(FileListBox1);
  verweigert_ = false;
  Edit2->clear();
  Edit1->clear();
  Edit1->setFocus();
  Button1->setEnabled(false);
}

void TForm23::Button2Click() {
  reject();
  Titel_setzen();
}

bool TForm23::eventFilter(QObject* objekt, QEvent* event) {
  // The type is checked before the cast. Returning true keeps the key from Edit1, so the hint
  // appears where the maximum length alone would drop the character silently.
  if (objekt == Edit1 && event->type() == QEvent::KeyPress && Edit1KeyPress(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(objekt, event);
}
