/*
 * Runs the automatic backup and shows a small window with the current source and target path while
 * it works. Lesen checks the option, hands two callbacks to Automatische_Datensicherung and turns
 * the returned status into a message and a bool. Beginn colours, empties and shows the window;
 * Datei fills the two path fields. The window has no event loop of its own during the run, so both
 * callbacks end with Zeichnen_lassen to get it painted.
 */
#include "shell/widgets/datensicherung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/optionen.h"
#include "shell/core/datensicherung.h"

TDatensicherung* Datensicherung = nullptr;

namespace {

QLineEdit* pfadfeld(QWidget* eltern, const QString& name) {
  auto* e = Benannt(new QLineEdit(eltern), name);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// Both roles have to be present, since one custom colour alone could meet an unsuitable default.
// Without the pair, the empty palette also drops colours set by an earlier run.
void Listenfarben_setzen(QLineEdit* e) {
  const std::optional<qint32> grund = Rollenfarbe(Farbsatz::Listbox_Grund);
  const std::optional<qint32> schrift = Rollenfarbe(Farbsatz::Listbox_Schrift);
  if (!grund || !schrift) {
    e->setPalette(QPalette());
    return;
  }
  QPalette p = e->palette();
  p.setColor(QPalette::Base, Farbe(*grund));
  p.setColor(QPalette::Text, Farbe(*schrift));
  e->setPalette(p);
}

// The window repaints between two files; what the user clicks meanwhile
// waits until the backup is done, so that no command runs in the middle of it.
void Zeichnen_lassen() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

TDatensicherung::TDatensicherung(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TDatensicherung"));
  setWindowTitle(QStringLiteral("Automatische Datensicherung"));
  // CustomizeWindowHint with only the title hint leaves out the close button, so the title bar
  // offers no way to shut the window during the copying.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAutoFillBackground(true);

  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Label1 = Beschriftung(QStringLiteral("Die automatische Datensicherung wird ausgeführt."), Panel1,
                        QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  Edit1 = pfadfeld(Panel1, QStringLiteral("Edit1"));
  Label2 = Beschriftung(QStringLiteral("Quellverzeichniss"), Panel1, QStringLiteral("Label2"), Edit1);
  Edit2 = pfadfeld(Panel1, QStringLiteral("Edit2"));
  Label4 = Beschriftung(QStringLiteral("Zielverzeichnis"), Panel1, QStringLiteral("Label4"), Edit2);
  Label3 = Beschriftung(QStringLiteral("Bitte warten . . ."), Panel1, QStringLiteral("Label3"));

  auto* p = new QVBoxLayout(Panel1);
  p->setContentsMargins(12, 10, 12, 10);
  p->setSpacing(3);
  p->addWidget(Label1);
  p->addSpacing(8);
  p->addWidget(Label2);
  p->addWidget(Edit1);
  p->addSpacing(4);
  p->addWidget(Label4);
  p->addWidget(Edit2);
  p->addStretch(1);
  p->addWidget(Label3);

  auto* rand = new QVBoxLayout(this);
  rand->setContentsMargins(6, 6, 6, 6);
  rand->addWidget(Panel1);

  Datensicherung = this;
  FormCreate();
}

TDatensicherung::~TDatensicherung() {
  // Only the instance the global points to clears it; deleting another one leaves the pointer as
  // it is.
  if (Datensicherung == this) Datensicherung = nullptr;
}

// Polishing comes first because the size hint depends on the final font and style. expandedTo
// takes the larger value in each direction: a hint of 340 x 190 becomes 366 x 190.
void TDatensicherung::FormCreate() {
  ensurePolished();
  // 366 x 174 is the least; Qt scales it for screens of more pixels per inch.
  setFixedSize(sizeHint().expandedTo(QSize(366, 174)));
}

bool TDatensicherung::Lesen() {
  if (Optionen.int32(Optionssatz::Automatische_Sicherung) != 1) return true;

  Sicherungsmelder melder;
  // Reading the colours here and not in the constructor lets each run follow the colour record as
  // it then stands. show() returns at once, unlike exec(), so the copying can go on.
  melder.Beginn = [this] {
    Fenster_mittig_platzieren(this);
    Listenfarben_setzen(Edit1);
    Listenfarben_setzen(Edit2);
    Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
    Edit1->clear();
    Edit2->clear();
    show();
    Zeichnen_lassen();
  };
  melder.Datei = [this](const QString& quelle, const QString& ziel) {
    Edit1->setText(QDir::toNativeSeparators(quelle));
    Edit2->setText(QDir::toNativeSeparators(ziel));
    Zeichnen_lassen();
  };
  const Sicherungsstatus status = Automatische_Datensicherung(Optionen.text(Optionssatz::Sicherungsziel), Datenordner,
                                                              QDate::currentDate(), melder);
  switch (status.Ergebnis) {
    case Sicherungsergebnis::Erledigt: break;
    case Sicherungsergebnis::Datumsordnerfehler:
      messages::beep();
      messages::information(status.Meldung);
      break;
    case Sicherungsergebnis::Keine_Diskette:
    case Sicherungsergebnis::Zielfehler: messages::information(status.Meldung); break;
    case Sicherungsergebnis::Kopierfehler: messages::error(status.Meldung); break;
  }
  // Every outcome, good or bad, reaches this close, so the window does not stay behind after the
  // run.
  close();
  return status.ok();
}
