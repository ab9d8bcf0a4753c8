/*
 * Lets the user pick a file from Kalvento and takes its energy records, its master data or both
 * into the active flat. Oeffnen runs the dialog modally; Button1Click turns the ending of the
 * picked file into the current kind of energy and then runs the ticked steps one after the other.
 * The steps share the globals Energieendung, Energiedateiname and Energieart, so these are set
 * before the target path is asked for. Existing records are replaced only after the source was
 * checked and the user agreed.
 */
#include "energy/widgets/energie_uebernahme.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "energy/core/energiebuch.h"
#include "energy/core/energieuebernahme.h"
#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/core/record_file.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"

TE_uebern* E_uebern = nullptr;

namespace {

const QString kKeineDaten = QStringLiteral("\n  Es wurden keine Daten übernommen.  ");

QString Eigenes_Buch_Text() {
  return QStringLiteral("  Die gewählte Datei ist die Energiedatei dieser Wohnung selbst.  ") + kKeineDaten;
}
QString Falsche_Groesse_Text(const QString& datei) {
  return QStringLiteral("  Die Datei \"%1\" ist keine Energiedatei aus Kalvento.  ").arg(datei) + kKeineDaten;
}
QString Unplausibel_Text(const QString& datei, qint64 satz) {
  return QStringLiteral("  Die Datei \"%1\" enthält im Datensatz %2 keinen gültigen Monat oder kein gültiges Jahr.  ")
             .arg(datei)
             .arg(satz) +
         kKeineDaten;
}
QString Ersetzen_Frage(const QString& buch, qint64 vorhanden, qint64 neu) {
  return QStringLiteral(
             "  Die Energiedatei \"%1\" enthält bereits %2 Datensätze.  \n"
             "  Sollen sie durch die %3 Datensätze aus Kalvento ersetzt werden?  ")
      .arg(buch)
      .arg(vorhanden)
      .arg(neu);
}

}  // namespace

TE_uebern::TE_uebern(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TE_uebern"));
  setWindowTitle(QStringLiteral("Daten übernehmen"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  Label1 = Beschriftung(QStringLiteral("Kreuzen Sie an, welche Daten Sie übernehmen möchten, "), Panel2,
                        QStringLiteral("Label1"));
  Label2 =
      Beschriftung(QStringLiteral("und wählen Sie in der folgenden Dateiübersicht "), Panel2, QStringLiteral("Label2"));
  Label3 = Beschriftung(QStringLiteral("die Datei aus Kalvento aus, "), Panel2, QStringLiteral("Label3"));
  Label4 = Beschriftung(QStringLiteral("deren Daten Sie übernehmen möchten."), Panel2, QStringLiteral("Label4"));
  CheckBox1 =
      Benannt(new QCheckBox(QStringLiteral("Daten aus Kalvento übernehmen"), Panel2), QStringLiteral("CheckBox1"));
  CheckBox2 =
      Benannt(new QCheckBox(QStringLiteral("Stammdaten aus Kalvento übernehmen"), Panel2), QStringLiteral("CheckBox2"));
  auto* v = new QVBoxLayout(Panel2);
  v->setContentsMargins(20, 14, 20, 14);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label3),
                     static_cast<QWidget*>(Label4)})
    v->addWidget(w);
  v->addSpacing(12);
  v->addWidget(CheckBox1);
  v->addWidget(CheckBox2);
  v->addStretch(1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Übernehmen"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));
  connect(Button1, &QPushButton::clicked, this, &TE_uebern::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TE_uebern::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TE_uebern::Button3Click);

  // Datenordner is read when the chooser opens, not when the dialog is built, so a data folder
  // changed in between is used.
  Datei_waehlen = [this] { return QFileDialog::getOpenFileName(this, windowTitle(), Datenordner); };

  E_uebern = this;
  // Polishing first applies the style's fonts and margins, so that the size hint below already
  // counts them.
  ensurePolished();
  setFixedSize(sizeHint().expandedTo(QSize(440, 260)));
  Fenster_mittig_platzieren(this, 50);
  // The buttons are not in a layout, so they are placed by hand here and again on each resize.
  Knoepfe_legen();
}

TE_uebern::~TE_uebern() {
  // The pointer is cleared only while it still names this dialog; one built later keeps its entry.
  if (E_uebern == this) E_uebern = nullptr;
}

void TE_uebern::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TE_uebern::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// The dialog lives on between openings: CheckBox1 is ticked afresh each time, while CheckBox2
// keeps its last state. The colours are set here so that a changed colour set shows at the next
// opening.
void TE_uebern::Oeffnen() {
  Ste_lesen();
  CheckBox1->setChecked(true);
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));
  exec();
}

// Both ways out bring the data screen back and close with accept, also after a cancelled file
// choice or a source that was refused.
void TE_uebern::Button1Click() {
  hide();
  const QString gewaehlt = Datei_waehlen ? Datei_waehlen() : QString();
  if (gewaehlt.isEmpty()) {
    Datenbild_wieder_zeigen();
    accept();
    return;
  }
  // The last four characters include the dot: a name ending in ".Seg" gives ".Seg". If no kind
  // belongs to them, the file is treated as a master data file.
  const QString ext4 = gewaehlt.right(4);
  const bool energiedatei = !Energieart_von_Endung(ext4).isEmpty();
  if (energiedatei) {
    // This has to come before the conversion, because energiedaten_konvertieren gets only the
    // source and asks Energiebuchpfad for the target.
    Energieendung = ext4;
    Energiedateiname = AktivesObjekt + QLatin1Char('_') + AktiveWohnung + ext4;
    Energieart = Energieart_von_Endung(ext4);
  }
  if (CheckBox1->isChecked() && energiedatei) energiedaten_konvertieren(gewaehlt);
  if (CheckBox2->isChecked()) {
    QString stammdatei = gewaehlt;
    QString endung;
    // From an energy book the name of its master file is derived; otherwise the picked file is the
    // master file and the ending is derived from it. An empty result leaves Energieendung as it
    // was.
    if (energiedatei) {
      stammdatei = Kalvento_Stammdatei(gewaehlt);
      endung = ext4;
    } else {
      endung = Endung_von_Kalvento_Stammdatei(gewaehlt);
      if (!endung.isEmpty()) Energieendung = endung;
    }
    Kalvento_Stammdaten_uebernehmen(stammdatei, endung);
  }
  Datenbild_wieder_zeigen();
  accept();
}

void TE_uebern::energiedaten_konvertieren(const QString& quelle) {
  const QString ziel = Energiebuchpfad();
  // The target is passed along as well, so that the flat's own book can be recognised as the
  // source.
  const Quelldaten daten = Kalvento_Energiedaten_lesen(quelle, ziel);
  const QString name = QFileInfo(quelle).fileName();
  // Each status but Gut leaves before Energiebuch_ersetzen. Fehlt returns without a message from
  // here; the others name their reason.
  switch (daten.status) {
    case Pruefstatus::Gut: break;
    case Pruefstatus::Fehlt: return;
    case Pruefstatus::Eigenes_Buch: messages::hint(Eigenes_Buch_Text()); return;
    case Pruefstatus::Falsche_Groesse: messages::hint(Falsche_Groesse_Text(name)); return;
    case Pruefstatus::Unplausibel: messages::hint(Unplausibel_Text(name, daten.fehlerhaft)); return;
  }
  const RecordScan vorhanden(ziel, Energiedatensatz::Size);
  // A book that is there but cannot be read is never written over unseen.
  if (vorhanden.unreadable()) {
    files::reportWriteError(ziel, QFileDevice::OpenError, vorhanden.error());
    return;
  }
  // With 36 records in the book and 24 read, the question names both numbers, and a "no" keeps the
  // 36. A count of 0 skips the question.
  if (vorhanden.count() > 0 &&
      !messages::question(Ersetzen_Frage(QFileInfo(ziel).fileName(), vorhanden.count(), daten.saetze)))
    return;
  Energiebuch_ersetzen(ziel, daten);
}

void TE_uebern::Button2Click() {
  reject();
  Datenbild_wieder_zeigen();
  Titel_setzen();
}

void TE_uebern::Button3Click() { Hilfe_aufrufen(2850); }
