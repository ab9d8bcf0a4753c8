/*
 * Runs the modal dialog that deletes a house, an energy book, a flat or an appointment file. The
 * global Loeschart picks the captions, the list's contents, the question and the delete call, so
 * it has to be set before Einrichten and must keep its value while the dialog is open. A selection
 * in the list puts the row's text into gewaehlt_ and enables Button1. Button1Click hands that name
 * to the mode's own method, which asks first and reports a failure, and then reads the list again
 * so that the user can delete more.
 */
#include "records/widgets/loeschen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/hausdateien.h"
#include "records/core/loeschen.h"
#include "records/core/objekte.h"
#include "records/core/optionen.h"
#include "records/widgets/befehlsrahmen.h"
#include "records/widgets/objektdialoge.h"

// With 0 no mode is set: the switches in this dialog fall to their default, so the list stays
// empty and nothing is deleted.
qint32 Loeschart = 0;
// Set by the constructor and cleared by the destructor; the dialog itself is owned by Oeffnen.
Tloeschen* loeschen = nullptr;

namespace {

// The constant is there for its initialiser, which hands over a function that puts Loeschart back
// to 0. Its value is not read, hence the attribute.
[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Loeschart = 0; });

// The delete button and the list are red: Windows colour value 255.
constexpr qint32 kRot = 255;

const QString kQ = QStringLiteral("\"");

// Everything after the chosen name in the questions of modes 2 to 4.
const QString kFrageschluss = QStringLiteral(" <  wirklich  l ö s c h e n  ??") + QStringLiteral("\n") +
                              QStringLiteral("\n") + QStringLiteral("        ") + QStringLiteral("\n") +
                              QStringLiteral("       ");

// The user's term for a unit of a house, such as "Wohnung". It is read anew at each call, so the
// texts follow a changed term.
QString Unterbegriff() { return Beschriftungen.slot(1); }

// Expects the house name without ".kvd", as Haus_loeschen cuts it; the questions of the other
// modes show the whole file name.
QString Hausfrage(const QString& objekt) {
  return QStringLiteral("  Wollen Sie das Objekt  >  ") + objekt + QStringLiteral(" <  wirklich  l ö s c h e n  ??") +
         QStringLiteral("\n") + QStringLiteral("\n") +
         QStringLiteral("Mit dem Löschen des angezeigten Objektes werden auch alle für dieses ") +
         QStringLiteral("\n") + QStringLiteral("Objekt angelegten ") + Unterbegriff() +
         QStringLiteral(" sowie dessen Energiedateien gelöscht !!! ") + QStringLiteral("\n") +
         QString(69, QLatin1Char(' ')) + QStringLiteral("\n") +
         QStringLiteral("                        Möchten Sie das Objekt löschen ???           ") +
         QStringLiteral("\n") + QStringLiteral("       ");
}

QString Wohnungsfrage(const QString& datei) {
  // The flat's energy books and energy master file go with it, and the
  // question says so in a line of its own.
  return QStringLiteral("Wollen Sie die Wohnung >  ") + datei + QStringLiteral(" <  wirklich  l ö s c h e n  ??") +
         QStringLiteral("\n") + QStringLiteral("\n") +
         QStringLiteral("Mit dem Löschen dieser Datei werden auch die zugehörigen Energiedateien gelöscht !!! ") +
         QStringLiteral("\n") + QStringLiteral("        ") + QStringLiteral("\n") + QStringLiteral("       ");
}

QString Aktives_Objekt_Text() {
  return QStringLiteral(
             "                          Sie können ein aktives Objekt nicht löschen.        \n Bitte wählen erst im Menüpunkt >Datei< ") +
         kQ + QStringLiteral("Objekt wechseln") + kQ +
         QStringLiteral(" ein anderes Objekt aus,  \n          oder legen Sie erst im Menüpunkt >Datei< ") + kQ +
         QStringLiteral("Neues Objekt anlegen") + kQ +
         QStringLiteral("     \n                                          ein neues Objekt an.                ");
}

QString Aktive_Wohnung_Text() {
  const QString c = Unterbegriff();
  return QStringLiteral("                          Sie können eine aktive ") + c +
         QStringLiteral(" nicht löschen.              ") + QStringLiteral("\n") +
         QStringLiteral(" Bitte wählen erst im Menüpunkt >Datei< ") + kQ + c + QStringLiteral(" wechseln") + kQ +
         QStringLiteral(" eine andere ") + c + QStringLiteral(" aus,  ") + QStringLiteral("\n") +
         QStringLiteral("          oder legen Sie erst im Menüpunkt >Datei< ") + kQ + QStringLiteral("Neue ") + c +
         QStringLiteral(" anlegen") + kQ + QStringLiteral("            ") + QStringLiteral("\n") +
         QStringLiteral("                                          eine neue ") + c +
         QStringLiteral(" an.                      ");
}

// A failure is told; the list read afterwards shows what is left.
void Ergebnis_melden(const Loeschergebnis& ergebnis) {
  // Any other outcome passes without a message, as the entry missing from the list is answer
  // enough.
  if (ergebnis.status == Loeschstatus::Fehlgeschlagen) messages::error(ergebnis.Meldung());
}

// Text colour of the active and inactive states; a disabled control keeps
// its greyed text, so that it still reads as disabled.
void Schrift_rot(QWidget* w, QPalette::ColorRole rolle) {
  // The palette is changed as a copy and set back whole, so the widget's other roles and its
  // disabled group keep their colours.
  QPalette p = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) p.setColor(g, rolle, Farbe(kRot));
  w->setPalette(p);
}

}  // namespace

// Builds what the modes have in common. The texts set here are those of mode 1; Einrichten
// replaces them and fills the list, so a dialog that has only been constructed is not ready to be
// shown.
Tloeschen::Tloeschen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Tloeschen"));
  setWindowTitle(QStringLiteral("Objekt löschen !!"));
  setAutoFillBackground(true);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  // Made before the labels because Label2 is handed the list as its partner.
  FileListBox1 = Objektliste(Panel2);
  Label1 = Beschriftung(QStringLiteral("Welches"), Panel2, QStringLiteral("Label1"));
  Label2 = Beschriftung(QStringLiteral("Objekt"), Panel2, QStringLiteral("Label2"), FileListBox1);
  Label3 = Beschriftung(QStringLiteral("möchten Sie "), Panel2, QStringLiteral("Label3"));
  Label4 = Beschriftung(QStringLiteral("löschen ?"), Panel2, QStringLiteral("Label4"));
  // One line of words; "möchten Sie " brings its own blank before "löschen ?".
  auto* frage = new QHBoxLayout;
  frage->setSpacing(0);
  // The layout's own spacing is 0, so the gaps between the words are measured in the label's font
  // and grow with it.
  const int blank = Label1->fontMetrics().horizontalAdvance(QLatin1Char(' '));
  frage->addWidget(Label1);
  frage->addSpacing(blank);
  frage->addWidget(Label2);
  frage->addSpacing(blank);
  frage->addWidget(Label3);
  frage->addWidget(Label4);
  frage->addStretch();
  auto* innen = new QVBoxLayout(Panel2);
  innen->setContentsMargins(12, 10, 12, 12);
  innen->setSpacing(8);
  innen->addLayout(frage);
  innen->addWidget(FileListBox1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Löschen !!"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Abbrechen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button3"));

  // Bound to the change of selection and not to a mouse click, so that a row chosen with the
  // keyboard counts as well.
  connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &Tloeschen::FileListBox1Click);
  connect(Button1, &QPushButton::clicked, this, &Tloeschen::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &Tloeschen::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &Tloeschen::Button3Click);

  loeschen = this;
}

Tloeschen::~Tloeschen() {
  // The pointer is cleared only if it still means this dialog; one created later keeps its entry.
  if (loeschen == this) loeschen = nullptr;
}

void Tloeschen::Oeffnen(qint32 loeschart) {
  // The mode comes first, since Einrichten and the handlers read it. The dialog has the main
  // window as parent but belongs to the unique_ptr: when this method ends it is destroyed, and Qt
  // takes it out of its parent's children, so it is not deleted twice.
  Loeschart = loeschart;
  const std::unique_ptr<Tloeschen> dialog = std::make_unique<Tloeschen>(Hauptfenster());
  dialog->Einrichten();
  Dialog_zeigen(dialog.get(), false);
}

// --- what the openers set ------------------------------------------------------------

void Tloeschen::Einrichten() {
  // The common look of the list goes on first; the larger font and the red are then laid over it.
  Listenaussehen_setzen(FileListBox1);
  // The list of files to delete reads larger, and red.
  const qint32 groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  // A size of 0 or less is no valid point size and leaves the font as it is; a stored 10 gives 11.
  if (groesse > 0) {
    QFont schrift = FileListBox1->font();
    schrift.setPointSize(groesse + 1);
    FileListBox1->setFont(schrift);
  }
  Schrift_rot(FileListBox1, QPalette::Text);
  Schrift_rot(Button1, QPalette::ButtonText);
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Innenflaechen));

  // Only the caption and the first two labels change, as Label3 and Label4 fit each mode: mode 2
  // reads "Welche Energiedatei möchten Sie löschen ?".
  switch (Loeschart) {
    case 1:
      setWindowTitle(QStringLiteral("Objekt löschen !!"));
      Label1->setText(QStringLiteral("Welches"));
      Label2->setText(QStringLiteral("Objekt"));
      break;
    case 2:
      setWindowTitle(QStringLiteral("Energiedatei löschen"));
      Label1->setText(QStringLiteral("Welche"));
      Label2->setText(QStringLiteral("Energiedatei"));
      break;
    case 3:
      setWindowTitle(Unterbegriff() + QStringLiteral(" löschen"));
      Label1->setText(QStringLiteral("Welche"));
      Label2->setText(QStringLiteral("Datei"));
      break;
    case 4:
      setWindowTitle(QStringLiteral("Termindatei löschen"));
      Label1->setText(QStringLiteral("Welche"));
      Label2->setText(QStringLiteral("Termindatei"));
      break;
    default: break;
  }
  // The list is named by the whole question that stands above it.
  const QString frage =
      Label1->text() + QLatin1Char(' ') + Label2->text() + QLatin1Char(' ') + Label3->text() + Label4->text();
  FileListBox1->setAccessibleName(frage.simplified());
  Dateien_lesen();
  // The focus starts on "Abbrechen": no key deletes before a file is chosen,
  // and no row looks chosen before it is.
  Button2->setFocus();
  // Style and fonts have to be applied before sizeHint is asked, or the fixed size would be worked
  // out from the wrong font. The larger value counts for width and height separately: a hint of
  // 360 x 300 gives 360 x 320.
  ensurePolished();
  // 330 x 320 is the least; larger fonts get the room they need.
  setFixedSize(sizeHint().expandedTo(QSize(330, 320)));
  // Comes after the size is fixed, because both the place on the screen and the button positions
  // are worked out from it.
  Skalieren();
}

// Called by Einrichten and again after each run of a delete method. It leaves the dialog as it was
// at the start: no choice and a disabled delete button.
void Tloeschen::Dateien_lesen() {
  QStringList dateien;
  switch (Loeschart) {
    case 1:
      // The rows are made from the house names, so each one ends in the four characters that
      // Haus_loeschen cuts off again.
      for (const QString& objekt : Objektnamen()) dateien << objekt + QStringLiteral(".kvd");
      break;
    case 2: dateien = Energiedateien(AktivesObjekt, AktiveWohnung, false); break;
    case 3: dateien = Wohnungsdateien(AktivesObjekt); break;
    case 4:
      // Appointment files are looked up in the data folder itself and do not depend on the active
      // house. A name that files::isSafeName refuses is left out and so cannot be chosen.
      for (const QString& datei : files::listBySuffix(Datenordner, QStringLiteral(".trm")))
        if (files::isSafeName(datei)) dateien << datei;
      break;
    default: break;
  }
  FileListBox1->clear();
  FileListBox1->addItems(dateien);
  // A name left chosen would now stand for another row.
  gewaehlt_.clear();
  Button1->setEnabled(false);
}

void Tloeschen::Skalieren() {
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

// For a width of 330, W is 165 and the left edges come to 15, 110 and 205, which leaves 5 pixels
// between the buttons.
void Tloeschen::Knoepfe_legen() {
  // With buttons of 90 pixels this is W - (1.5 w + 15), W - (w/2 + 10) and
  // W + (w/3 + 10), W half the dialog's width.
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width()));
}

void Tloeschen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- handlers ---------------------------------------------------------------------------

void Tloeschen::FileListBox1Click() {
  // The selection can also become empty, for instance when the list is cleared; the name is then
  // emptied and the button goes off with it.
  const QList<QListWidgetItem*> gewaehlt = FileListBox1->selectedItems();
  gewaehlt_ = gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
  Button1->setEnabled(!gewaehlt_.isEmpty());
}

// The list is read again even if the user said no or the entry was refused, so a second try needs
// a new choice. An unknown mode leaves without touching the list.
void Tloeschen::Button1Click() {
  if (gewaehlt_.isEmpty()) return;
  switch (Loeschart) {
    case 1: Haus_loeschen(); break;
    case 2: Energiebuch_loeschen(); break;
    case 3: Wohnung_loeschen(); break;
    case 4: Termindatei_loeschen(); break;
    default: return;
  }
  Dateien_lesen();
}

void Tloeschen::Haus_loeschen() {
  // Takes off ".kvd": "Haus1.kvd" becomes "Haus1". Cutting four characters is sound here because
  // Dateien_lesen appended them itself.
  const QString objekt = gewaehlt_.chopped(4);
  // Either test is enough to refuse. The first compares the names without blanks at their ends,
  // the second leaves the decision to the house module.
  if (objekt.trimmed() == AktivesObjekt.trimmed() || Ist_aktives_Objekt(objekt)) {
    messages::information(Aktives_Objekt_Text());
  } else {
    if (messages::warningYesAbort(Hausfrage(objekt))) Ergebnis_melden(Objekt_loeschen(objekt));
    // Counted after a refused question too, so that the test for the last house works on a fresh
    // number.
    Objektdateien_zaehlen();
    if (Objektdateianzahl == 0) {
      // No house left: the new-house dialog makes the one it creates active.
      AktivesObjekt.clear();
      Optionen.setText(Optionssatz::Objekt_gespeichert, QString());
      Befehl_Neues_Objekt();
    }
  }
  // Stands behind the new-house command, so the settings are written with whatever that command
  // has left in them.
  opt_speichern();
}

void Tloeschen::Energiebuch_loeschen() {
  // Here the name goes on with its suffix, just as it stands in the list. The settings are saved
  // whatever the answer was.
  if (messages::warningYesAbort(QStringLiteral("Wollen Sie die Energiedatei  >  ") + gewaehlt_ + kFrageschluss))
    Ergebnis_melden(energie_loeschen(gewaehlt_));
  opt_speichern();
}

void Tloeschen::Wohnung_loeschen() {
  // A flat's file name is the house name, one separating character, the flat and a suffix of four
  // characters. With a house name of 5 characters the first 6 are skipped, so a file name of 15
  // leaves characters 7 to 11 as the flat.
  const QString wohnung = gewaehlt_.mid(AktivesObjekt.size() + 1).chopped(4);
  if (wohnung.trimmed() == AktiveWohnung.trimmed()) {
    messages::information(Aktive_Wohnung_Text());
    // Leaves without saving the settings, since nothing has changed; Button1Click still reads the
    // list again.
    return;
  }
  // If the user says no, the active flat is entered as the stored one before the settings are
  // written.
  if (messages::warningYesAbort(Wohnungsfrage(gewaehlt_)))
    Ergebnis_melden(wohnung_loeschen(AktivesObjekt, wohnung));
  else
    Optionen.setText(Optionssatz::Wohnung_gespeichert, AktiveWohnung);
  opt_speichern();
}

void Tloeschen::Termindatei_loeschen() {
  // Unlike in the other modes, a no ends the method here and the settings are not written.
  if (!messages::warningYesAbort(QStringLiteral("Wollen Sie die Termindatei>  ") + gewaehlt_ + kFrageschluss)) return;
  Ergebnis_melden(Termin_loeschen(gewaehlt_));
  opt_speichern();
}

void Tloeschen::Button2Click() {
  // The data screen is brought back before the dialog closes; the title then follows through
  // reject.
  Datenbild_wieder_zeigen();
  reject();
}

void Tloeschen::reject() {
  QDialog::reject();
  Titel_setzen();
}

void Tloeschen::Button3Click() {
  switch (Loeschart) {
    case 1: Hilfe_aufrufen(600); break;
    case 2: Hilfe_aufrufen(700); break;
    case 3: Hilfe_aufrufen(650); break;
    default: break;  // the appointment file has no help page
  }
}
