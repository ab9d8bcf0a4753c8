/*
 * Asks for the name of a new house, has it created and leads on to its first flat. The one
 * instance is used again and again: Oeffnen colours it, empties the name field and shows it. The
 * length of the name is held by the field's own limit and by a key filter, while Objekt_anlegen
 * judges the name itself. If that fails, the dialog stays open with the typed name; if it
 * succeeds, the dialog closes before the flat command runs, and the settings are saved at the end.
 */
#include "records/widgets/objekt_anlegen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objekte.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/objektdialoge.h"

TAnlegen* Anlegen = nullptr;

namespace {

// The limit for the field and for the key filter. Label1 states the same number in its text, so
// the two have to be changed together.
constexpr int kGrenze = 20;

const QString kZweiteZeile = QStringLiteral("               für die Dateneingabe angelegt werden.  ");

// Why the new house needs a first unit, in the unit term's grammar.
QString Erste_Einheit(const QString& einheit) {
  // Both terms are feminine and take "eine"; "Konto" below takes "ein".
  if (einheit == QLatin1String("Wohnung") || einheit == QLatin1String("Kostenstelle"))
    return QStringLiteral(" Zu jedem neuen Objekt muss mindestens eine ") + einheit + QStringLiteral(" ") +
           QStringLiteral("\n") + kZweiteZeile + QStringLiteral("\n");
  if (einheit == QLatin1String("Konto"))
    return QStringLiteral(" Zu jedem neuen Objekt muss mindestens ein ") + einheit + QStringLiteral(" ") +
           QStringLiteral("\n") + kZweiteZeile + QStringLiteral("\n");
  // Any other term, an empty one included, gets this fixed sentence about a "Wohnung", because its
  // gender is not known here.
  return QStringLiteral(
      " Zu jedem neuen Objekt muss mindestens eine Wohnung, \n               für die Dateneingabe angelegt werden.  "
      "\n");
}

}  // namespace

TAnlegen::TAnlegen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAnlegen"));
  setWindowTitle(QStringLiteral("Neues Objekt anlegen."));

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 =
      Beschriftung(QStringLiteral("Bitte einen Dateinamen mit max. 20  Zeichen"), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QStringLiteral("ohne Dateiendung (kvd) eingeben."), Panel2, QStringLiteral("Label2"));
  // Made before Label3, which is handed the field as its partner.
  Edit1 = Benannt(new QLineEdit(Panel2), QStringLiteral("Edit1"));
  Label3 = Beschriftung(QStringLiteral("Dateiname"), Panel2, QStringLiteral("Label3"), Edit1);
  // Pasting stops at the limit too.
  Edit1->setMaxLength(kGrenze);
  auto* innen = new QVBoxLayout(Panel2);
  innen->setContentsMargins(16, 12, 16, 14);
  innen->setSpacing(4);
  innen->addWidget(Label1);
  innen->addWidget(Label2);
  innen->addSpacing(10);
  auto* zeile = new QHBoxLayout;
  zeile->setSpacing(8);
  zeile->addWidget(Label3);
  zeile->addWidget(Edit1, 1);
  innen->addLayout(zeile);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  // Lets eventFilter see the keys before the field does.
  Edit1->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &TAnlegen::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TAnlegen::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TAnlegen::Button3Click);

  Anlegen = this;
  FormCreate();
}

TAnlegen::~TAnlegen() {
  if (Anlegen == this) Anlegen = nullptr;
}

// Called at the end of the constructor, as sizeHint needs all controls in their layouts. The
// buttons are placed last because their positions depend on the final width.
void TAnlegen::FormCreate() {
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(320, 150)));
  Dialog_platzieren(this);
  Knoepfe_legen();
}

void TAnlegen::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TAnlegen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TAnlegen::Oeffnen() {
  // The colours are read at each opening: the dialog outlives a change of the colour record.
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  Edit1->clear();
  Edit1->setFocus();
  Dialog_zeigen(this, true);
}

void TAnlegen::Button1Click() {
  // The text is passed on just as typed; an empty name is for Objekt_anlegen to judge as well.
  const Objektergebnis ergebnis = Objekt_anlegen(Edit1->text());
  switch (ergebnis.status) {
    case Objektstatus::Erledigt: break;
    case Objektstatus::Name_unzulaessig:
      messages::hint(ergebnis.meldung);
      Edit1->setFocus();
      return;
    default:
      // The file layer has told of a failed write; a refused name is told here.
      if (!ergebnis.meldung.isEmpty()) messages::information(ergebnis.meldung);
      Edit1->setFocus();
      return;
  }
  // Closes this dialog first, so that the message and the flat dialog do not come up over it.
  accept();
  messages::information(Erste_Einheit(Beschriftungen.slot(1)));
  Befehl_Neue_Wohnung();
  // Saved only after the flat command has returned, so that settings changed by it are written
  // too.
  opt_speichern();
  // However the flat dialog was closed, the main window shows the new house.
  Titel_setzen();
}

void TAnlegen::Button2Click() {
  reject();
  Titel_setzen();
}

void TAnlegen::Button3Click() { Hilfe_aufrufen(450); }

bool TAnlegen::Edit1KeyPress(const QKeyEvent* taste) { return Namensgrenze_erreicht(Edit1, taste, kGrenze); }

// Returning true keeps the key from reaching Edit1; whatever Edit1KeyPress does not drop goes the
// usual way.
bool TAnlegen::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == Edit1 && event->type() == QEvent::KeyPress && Edit1KeyPress(static_cast<QKeyEvent*>(event)))
    return true;
  return QDialog::eventFilter(objekt, event);
}
