/*
 * Copies the data folder to a backup folder and brings chosen files back, from one dialog with a
 * page for each direction. Both pages share Button1 and the fields Quelle, Ziel and
 * Sicherungsmodus, so a prepare method must run before a page is used and sets all three for its
 * direction. Picks in the folder trees then change them, and Button1 starts the copy that the mode
 * names. Both copies run through Mit_Fortschritt(), which keeps the dialog locked and open
 * meanwhile. A restore into the data folder ends the program without saving.
 */
#include "shell/widgets/sicherung_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"
#include "records/widgets/aussehen.h"
#include "records/widgets/befehlsrahmen.h"
#include "shell/core/datensicherung.h"

// Set by the constructor and cleared by the destructor, so users of the pointer must test it for
// null.
TBack5* Back5 = nullptr;

namespace {

// The two indexes must match the order of the addTab() calls in the constructor, as
// PageControl1Change() picks the mode by them.
constexpr int kSeiteSicherung = 0;
constexpr int kSeiteWiederherstellung = 1;
// The options record holds the backup target in 70 characters.
constexpr int kZiellaenge = 70;

const QString kWiederherstellfrage = QStringLiteral(
    "   Sie haben Dateien Wiederherstellen gewählt. \n"
    "   Falls Sie ein älteres Backup kopieren, werden   \n"
    "Ihre aktuellen Daten mit älteren Daten überschrieben.   \n"
    "        Möchten Sie den Kopiervorgang ausführen.      \n");
const QString kKeineAuswahl = QStringLiteral("Bitte wählen Sie die Dateien, die wiederhergestellt werden sollen.");
const QString kNeustart = QStringLiteral(
    "Domivo wird jetzt beendet, damit beim nächsten Start die wiederhergestellten Daten gelesen werden.\n"
    "Bitte starten Sie das Programm danach wieder.");

// Gives a path the form for display: "/srv/daten/" becomes "/srv/daten" with the separators of the
// platform. A lone "/" stays, because the loop stops at one character.
QString anzeige(QString pfad) {
  while (pfad.size() > 1 && pfad.endsWith(QLatin1Char('/'))) pfad.chop(1);
  return QDir::toNativeSeparators(pfad);
}

QLineEdit* pfadfeld(QWidget* eltern, const QString& name, bool nur_lesen) {
  auto* e = Benannt(new QLineEdit(eltern), name);
  e->setReadOnly(nur_lesen);
  return e;
}

QTreeView* ordnerbaum(QWidget* eltern, const QString& name, QFileSystemModel* modell) {
  // Only folders and drives appear in the tree. The files of a folder are listed separately in
  // RzFileListBox1.
  modell->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  modell->setRootPath(QDir::rootPath());
  auto* baum = Benannt(new QTreeView(eltern), name);
  baum->setModel(modell);
  // Column 0 holds the name; the other columns of the model are hidden.
  for (int spalte = 1; spalte < modell->columnCount(); ++spalte) baum->hideColumn(spalte);
  baum->setHeaderHidden(true);
  baum->setAccessibleName(QStringLiteral("Verzeichnisse"));
  // The folder shown is brought into view once its parents are read.
  QObject::connect(modell, &QFileSystemModel::directoryLoaded, baum,
                   [baum] { baum->scrollTo(baum->currentIndex(), QAbstractItemView::PositionAtCenter); });
  return baum;
}

void Listenfarben(QWidget* w) {
  QPalette p = w->palette();
  if (Eigene_Farben_aktiv()) {
    p.setColor(QPalette::Base, Farbe(Farbsatz::Listbox_Grund));
    p.setColor(QPalette::Text, Farbe(Farbsatz::Listbox_Schrift));
  } else {
    // A default palette drops colours set by an earlier call, so switching the own colours off
    // takes effect the next time a page is prepared.
    p = QPalette();
  }
  w->setPalette(p);
}

void Listenschrift(QWidget* w) {
  QFont f = QApplication::font(w);
  const QString schriftart = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  if (!schriftart.isEmpty()) f.setFamily(schriftart);
  // A size of zero or less keeps the application's point size, just as an empty font name keeps
  // its family.
  const qint32 groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  if (groesse > 0) f.setPointSize(groesse);
  w->setFont(f);
}

// Climbs from the given path to the first folder that exists, then selects it. With
// "/srv/daten/neu" wanted and only "/srv/daten" present, the latter is selected. Selecting it this
// way emits no clicked signal, so the tree's click handler does not run.
void Ordner_zeigen(QTreeView* baum, const QString& pfad) {
  auto* modell = static_cast<QFileSystemModel*>(baum->model());
  QString p = QDir::cleanPath(pfad);
  // The nearest folder that exists: a target not made yet shows its parent.
  while (!p.isEmpty() && !QFileInfo(p).isDir()) {
    const QString oben = QFileInfo(p).path();
    // At the root, path() returns the root again; without this exit a missing root would loop
    // forever.
    if (oben == p) break;
    p = oben;
  }
  const QModelIndex index = modell->index(p);
  if (!index.isValid()) return;
  baum->setCurrentIndex(index);
  baum->scrollTo(index);
}

// Returns an empty string when nothing is selected or the selected entry is no longer a folder on
// disk. The click handlers take that as "do nothing".
QString Baumordner(const QTreeView* baum) {
  const auto* modell = static_cast<const QFileSystemModel*>(baum->model());
  const QModelIndex index = baum->currentIndex();
  if (!index.isValid()) return {};
  const QString pfad = modell->filePath(index);
  return QFileInfo(pfad).isDir() ? pfad : QString();
}

// The stored target, or the default where none is stored or it names no
// folder here; without the trailing "/".
QString Gespeichertes_Ziel() {
  // The size test keeps a target that is only "/" from becoming empty.
  QString ziel = Sicherungsordner(Optionen.text(Optionssatz::Sicherungsziel));
  if (ziel.size() > 1) ziel.chop(1);
  return ziel;
}

}  // namespace

// Builds both pages and the button bar, connects the handlers and then publishes the dialog in
// Back5. The fields get their contents later, from the prepare methods.
TBack5::TBack5(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TBack5"));
  setWindowTitle(QStringLiteral("Domivo Datensicherung"));
  setAutoFillBackground(true);

  Innen = Farbpanel(this, QStringLiteral("Innen"));
  PageControl1 = Seitenreiter(Innen, QStringLiteral("PageControl1"));

  // --- backup page ---
  TabSheet1 = Benannt(new QWidget, QStringLiteral("TabSheet1"));
  Panel2 = Seitenpanel(TabSheet1, QStringLiteral("Panel2"));
  Panel4 = Beschriftung(QStringLiteral("Bitte wählen Sie bei Bedarf ein anderes Zielverzeichnis."), Panel2,
                        QStringLiteral("Panel4"));
  Panel4->setFrameShape(QFrame::StyledPanel);
  Panel4->setAlignment(Qt::AlignCenter);
  Panel4->setMinimumHeight(24);
  ordner_sicherung_ = new QFileSystemModel(this);
  RzShellTree2 = ordnerbaum(Panel2, QStringLiteral("RzShellTree2"), ordner_sicherung_);
  CheckBox1 = Benannt(new QCheckBox(QStringLiteral("Automatische Datensicherung nach Programmende."), Panel2),
                      QStringLiteral("CheckBox1"));
  Edit1 = pfadfeld(Panel2, QStringLiteral("Edit1"), true);
  Label3 =
      Beschriftung(QStringLiteral("Kopiere Dateien von Quellverzeichnis:"), Panel2, QStringLiteral("Label3"), Edit1);
  Edit2 = pfadfeld(Panel2, QStringLiteral("Edit2"), false);
  // The limit matches the options record. It also cuts text set by the program, which is why
  // RzShellTree2Click() checks the length of a picked folder first.
  Edit2->setMaxLength(kZiellaenge);
  Label4 = Beschriftung(
      QStringLiteral("Kopiere Dateien nach Zielverzeichnis:          (Das Datum wird automatisch angefügt)"), Panel2,
      QStringLiteral("Label4"), Edit2);
  auto* s = new QVBoxLayout(Panel2);
  s->setSpacing(4);
  s->addWidget(Panel4);
  s->addWidget(RzShellTree2, 1);
  s->addWidget(CheckBox1);
  s->addSpacing(4);
  s->addWidget(Label3);
  s->addWidget(Edit1);
  s->addWidget(Label4);
  s->addWidget(Edit2);
  PageControl1->addTab(TabSheet1, QStringLiteral("Datensicherung"));

  // --- restore page ---
  TabSheet2 = Benannt(new QWidget, QStringLiteral("TabSheet2"));
  Panel3 = Seitenpanel(TabSheet2, QStringLiteral("Panel3"));
  Panel5 = Beschriftung(QStringLiteral("Bitte wählen Sie das Backupverzeichnis:"), Panel3, QStringLiteral("Panel5"));
  Panel5->setFrameShape(QFrame::StyledPanel);
  Panel5->setAlignment(Qt::AlignCenter);
  Panel5->setMinimumHeight(24);
  ordner_wiederherstellung_ = new QFileSystemModel(this);
  RzShellTree1 = ordnerbaum(Panel3, QStringLiteral("RzShellTree1"), ordner_wiederherstellung_);
  RzFileListBox1 = Benannt(new QListWidget(Panel3), QStringLiteral("RzFileListBox1"));
  RzFileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  RzFileListBox1->setAccessibleName(QStringLiteral("Dateien"));
  RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Eine oder mehrere Dateien wiederherstellen."), Panel3),
                         QStringLiteral("RadioButton1"));
  RadioButton2 = Benannt(new QRadioButton(QStringLiteral("Alle Dateien gemeinsam wiederherstellen."), Panel3),
                         QStringLiteral("RadioButton2"));
  RadioButton1->setChecked(true);
  Edit3 = pfadfeld(Panel3, QStringLiteral("Edit3"), true);
  Label5 =
      Beschriftung(QStringLiteral("Kopiere Dateien von Backup Verzeichnis:"), Panel3, QStringLiteral("Label5"), Edit3);
  Edit4 = pfadfeld(Panel3, QStringLiteral("Edit4"), true);
  Label6 =
      Beschriftung(QStringLiteral("Kopiere Dateien nach Zielverzeichnis:  "), Panel3, QStringLiteral("Label6"), Edit4);
  auto* w = new QGridLayout(Panel3);
  w->setSpacing(4);
  w->addWidget(Panel5, 0, 0, 1, 2);
  w->addWidget(RzShellTree1, 1, 0);
  w->addWidget(RzFileListBox1, 1, 1);
  w->setRowStretch(1, 1);
  w->addWidget(RadioButton1, 2, 0, 1, 2);
  w->addWidget(RadioButton2, 3, 0, 1, 2);
  w->addWidget(Label5, 4, 0, 1, 2);
  w->addWidget(Edit3, 5, 0, 1, 2);
  w->addWidget(Label6, 6, 0, 1, 2);
  w->addWidget(Edit4, 7, 0, 1, 2);
  PageControl1->addTab(TabSheet2, QStringLiteral("Datenwiederherstellung"));

  Panel1 = Dialograhmen(this, Innen, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Daten sichern >>"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Hilfe ?"), Panel1, QStringLiteral("Button3"));
  // Room for the longer of its two captions.
  const QFontMetrics m(Button1->font());
  // Button1 changes its caption with the mode, so its width is fixed once for both. With captions
  // 96 and 104 pixels wide it becomes at least 104 + 24 = 128.
  Button1->setFixedWidth(std::max(Button1->width(), std::max(m.horizontalAdvance(QStringLiteral("Daten sichern >>")),
                                                             m.horizontalAdvance(QStringLiteral("Wiederherstellen"))) +
                                                        24));

  connect(Button1, &QPushButton::clicked, this, &TBack5::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TBack5::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TBack5::Button3Click);
  connect(CheckBox1, &QCheckBox::clicked, this, &TBack5::CheckBox1Click);
  // textEdited reports typing only. Text set by the program does not reach Edit2KeyUp(), so such
  // code must update Ziel and the option itself.
  connect(Edit2, &QLineEdit::textEdited, this, &TBack5::Edit2KeyUp);
  for (auto signal : {&QTreeView::clicked, &QTreeView::activated}) {
    connect(RzShellTree1, signal, this, &TBack5::RzShellTree1Click);
    connect(RzShellTree2, signal, this, &TBack5::RzShellTree2Click);
  }
  connect(RzFileListBox1, &QListWidget::itemClicked, this, &TBack5::RzFileListBox1Click);
  connect(RzFileListBox1, &QListWidget::itemDoubleClicked, this, &TBack5::RzFileListBox1Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &TBack5::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TBack5::RadioButton2Click);
  // Connected after both addTab() calls: adding the first page emits currentChanged, which would
  // prepare a dialog that is only half built.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TBack5::PageControl1Change);
  // finished follows accept() as well as reject(), so Beim_Schliessen() runs for either way of
  // ending the dialog.
  connect(this, &QDialog::finished, this, &TBack5::Beim_Schliessen);

  Back5 = this;
  FormCreate();
}

TBack5::~TBack5() {
  // Clears the pointer only if it still names this dialog; one built later keeps its own entry.
  if (Back5 == this) Back5 = nullptr;
}

void TBack5::FormCreate() {
  // The style and fonts must be applied before sizeHint() is asked, or the fixed size would be
  // worked out from the wrong font.
  ensurePolished();
  // 518 x 455 is the least; larger fonts get the room they need.
  setFixedSize(sizeHint().expandedTo(QSize(518, 455)));
  Fenster_mittig_platzieren(this, 50);
  Knoepfe_legen();
}

// Places the buttons around the middle of the current width, so it has to run again after each
// resize.
void TBack5::Knoepfe_legen() { Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}}, numbers::half(width())); }

void TBack5::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

// --- what the openers call -----------------------------------------------------------

void TBack5::Oeffnen() {
  // The preparation runs even if the dialog is already open, which puts it back on the backup
  // page. It is shown only while Backup_anzeigen is 1; PageControl1Change() sets that to 0 for the
  // restore page and closing sets it back.
  Sicherung_vorbereiten();
  if (Backup_anzeigen == 1 && !isVisible()) Dialog_zeigen(this, false);
}

// Puts the dialog into backup mode: from the data folder to the stored target. It also runs when
// the user returns to the first page, so it has to reset whatever the restore page changed, such
// as the title, the caption of Button1 and the read-only state of Edit2.
void TBack5::Sicherung_vorbereiten() {
  Befehl_vorbereiten(true);
  // Lets pending repaints through before the work starts, while clicks and keys wait so that no
  // second command begins in between.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Sicherungsmodus = 0;
  // The repairs of the options, never the house chooser in the middle.
  ::opt_lesen();
  Quelle = Datenordner;
  // The stored target stays; a default only when none is stored.
  Ziel = Gespeichertes_Ziel();
  // A target of blanks counts as none. The default goes into the options here, but this method
  // does not save them; closing the dialog does.
  if (Optionen.text(Optionssatz::Sicherungsziel).trimmed().isEmpty())
    Optionen.setText(Optionssatz::Sicherungsziel, Ziel);

  setWindowTitle(QStringLiteral("Domivo Datensicherung"));
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Innen, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Haupt_Datengrund));
  for (QWidget* w : {static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)})
    Listenfarben(w);
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Listbox_Grund));
  Listenschrift(RzShellTree2);
  Listenschrift(RzFileListBox1);

  Edit1->setText(anzeige(Quelle));
  Edit1->setReadOnly(true);
  Edit2->setReadOnly(false);
  Edit2->setText(Ziel);
  Panel4->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Zielverzeichnis."));
  Label4->setText(
      QStringLiteral("Kopiere Dateien nach Zielverzeichnis:          (Das Datum wird automatisch angefügt)"));
  Button1->setText(QStringLiteral("Daten sichern >>"));
  Button1->setEnabled(true);
  CheckBox1->setChecked(Optionen.int32(Optionssatz::Automatische_Sicherung) == 1);
  Ordner_zeigen(RzShellTree2, Ziel);
  // Without the blocker, the change of page would emit currentChanged and call this method again
  // through PageControl1Change().
  const QSignalBlocker still(PageControl1);
  PageControl1->setCurrentIndex(kSeiteSicherung);
}

// Puts the dialog into restore mode with the direction turned round: Quelle is now the stored
// backup target and Ziel the data folder.
void TBack5::Datenwiederherstellung_vorbereiten() {
  Befehl_vorbereiten(true);
  // Override cursors are stacked, so this call needs its counterpart at the end of the method; an
  // early return in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Sicherungsmodus = 1;
  Quelle = Gespeichertes_Ziel();
  Edit3->setText(anzeige(Quelle));
  Hintergrund_setzen(this, Rollenfarbe(Farbsatz::Haupt_Datengrund));
  Hintergrund_setzen(Innen, Rollenfarbe(Farbsatz::Umrandung));
  Listenfarben(Edit3);
  Listenfarben(Edit4);
  Listenschrift(RzShellTree1);
  setWindowTitle(QStringLiteral("Domivo Datenwiederherstellung"));
  Button1->setText(QStringLiteral("Wiederherstellen"));
  Button1->setEnabled(true);
  Ziel = Datenordner;
  RadioButton1->setChecked(true);
  Panel5->setText(QStringLiteral("Wählen Sie bei Bedarf ein anderes Backupverzeichnis."));
  for (QLabel* l : {Label5, Label6}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
  }
  Edit1->setReadOnly(true);
  Edit2->setReadOnly(true);
  Label4->setText(QStringLiteral("Kopiere Dateien nach Zielverzeichnis:    (Das Datum wird automatisch angefügt)"));
  Edit4->setText(anzeige(Datenordner));
  // The list stays empty until a folder is clicked in the tree. Pressing Button1 before that only
  // brings the hint that files must be chosen.
  RzFileListBox1->clear();
  Ordner_zeigen(RzShellTree1, Quelle);
  {
    // Blocked for the same reason as on the backup page: the handler for a page change calls this
    // method.
    const QSignalBlocker still(PageControl1);
    PageControl1->setCurrentIndex(kSeiteWiederherstellung);
  }
  Panel3->show();
  QApplication::restoreOverrideCursor();
}

// --- handlers ----------------------------------------------------------------------

void TBack5::Button1Click() {
  // The mode decides, not the visible page, so each prepare method must set it.
  if (Sicherungsmodus == 0)
    Daten_sichern();
  else
    Dateien_zuruecklegen();
}

// Checks the target, saves the options, asks before writing into an existing folder, then copies
// the whole data folder. A failed check or a no ends it before any file is copied.
void TBack5::Daten_sichern() {
  // The date is read once, so the check and the folder name agree even if midnight passes in
  // between.
  const QDate heute = QDate::currentDate();
  const QString ziel = Edit2->text().trimmed();
  if (const QString fehler = Sicherungsziel_Fehler(ziel, Datenordner, heute); !fehler.isEmpty()) {
    messages::hint(fehler);
    return;
  }
  Optionen.setText(Optionssatz::Sicherungsziel, ziel);
  // Written first, so that the backup holds the settings as they are now.
  opt_speichern();
  // Off from here on, so a second press cannot start another backup. Declining to overwrite turns
  // it on again, since nothing was copied.
  Button1->setEnabled(false);
  const QString ordner = Handsicherungsordner(ziel, heute);
  if (files::entryExists(ordner) &&
      !messages::question(QStringLiteral("Das Verzeichnis %1 ist bereits vorhanden.\n"
                                         "Sollen gleichnamige Dateien darin durch die aktuellen ersetzt werden?")
                              .arg(anzeige(ordner)))) {
    Button1->setEnabled(true);
    return;
  }
  // The lambda may capture by reference because Mit_Fortschritt() calls it before returning.
  const Kopierstatus status = Mit_Fortschritt(QStringLiteral("Die Daten werden gesichert …"),
                                              [&](const Kopiermelder& m) { return CopyDir(Datenordner, ordner, m); });
  switch (status.Ergebnis) {
    case Kopierergebnis::Erledigt:
      messages::information(QStringLiteral("Ihr Verzeichnis wurde komplett gesichert"));
      break;
    case Kopierergebnis::Abgebrochen:
      // Files copied before the stop remain in the folder, so the message names it as incomplete.
      messages::information(QStringLiteral("Die Datensicherung wurde abgebrochen.\n"
                                           "Die Sicherung in %1 ist unvollständig.")
                                .arg(anzeige(ordner)));
      break;
    case Kopierergebnis::Fehler:
      messages::error(status.Meldung +
                      QStringLiteral("\n\nDie Sicherung in %1 ist unvollständig.").arg(anzeige(ordner)));
      break;
  }
  Backup_anzeigen = 1;
  opt_speichern();
  Titel_setzen();
  // Only a complete backup closes the dialog; after a stop or an error it stays open with the
  // target still shown.
  if (status.ok()) accept();
}

// Copies the selected files from Quelle to Ziel. The list holds bare names, so Quelle must still
// be the folder they were read from; RzShellTree1Click() changes both together.
void TBack5::Dateien_zuruecklegen() {
  QStringList namen;
  for (int i = 0; i < RzFileListBox1->count(); ++i)
    if (RzFileListBox1->item(i)->isSelected()) namen << RzFileListBox1->item(i)->text();
  if (namen.isEmpty()) {
    messages::hint(kKeineAuswahl);
    return;
  }
  if (!messages::informationQuestion(kWiederherstellfrage)) return;
  const Kopierstatus status =
      Mit_Fortschritt(QStringLiteral("Die Dateien werden wiederhergestellt …"),
                      [&](const Kopiermelder& m) { return Dateien_wiederherstellen(Quelle, namen, Ziel, m); });
  switch (status.Ergebnis) {
    case Kopierergebnis::Erledigt: messages::information(QStringLiteral("Dateien wurden wieder hergestellt")); break;
    case Kopierergebnis::Abgebrochen:
      // status.Kopiert holds the files finished before the stop: 3 entries with 10 names selected
      // give "3 von 10".
      messages::information(QStringLiteral("Die Wiederherstellung wurde abgebrochen.\n"
                                           "%1 von %2 Dateien wurden wiederhergestellt.")
                                .arg(status.Kopiert.size())
                                .arg(namen.size()));
      break;
    case Kopierergebnis::Fehler: messages::error(status.Meldung); break;
  }
  if (QListWidgetItem* aktuell = RzFileListBox1->currentItem())
    Edit3->setText(anzeige(Quelle + QLatin1Char('/') + aktuell->text()));
  Edit4->setText(anzeige(Datenordner));
  Button1->setEnabled(false);
  // The records in memory are older than the restored files: written back
  // at the next save or exit, they would undo the restore.
  if (!status.Kopiert.isEmpty() && files::samePath(Ziel, Datenordner)) {
    // Must be set before reject(), which runs Beim_Schliessen() at once. Otherwise opt_speichern()
    // there would write the old options over the restored ones. One restored file is enough to get
    // here, even after a stop or an error.
    wiederhergestellt_ = true;
    messages::information(kNeustart);
    reject();
    if (Ohne_Speichern_beenden) Ohne_Speichern_beenden();
  }
}

void TBack5::Button2Click() {
  reject();
  // Takes off a wait cursor that may still be set; with none set the call does nothing.
  QApplication::restoreOverrideCursor();
  Titel_setzen();
}

// Runs after every end of the dialog. It allows the dialog to be shown again and saves the
// options, including a target that was only typed or picked.
void TBack5::Beim_Schliessen() {
  Backup_anzeigen = 1;
  // The target shown is the one kept, also for the automatic backup.
  if (!wiederhergestellt_) opt_speichern();
}

// Escape and the Beenden button arrive here. While files are copied the call is dropped, because
// Mit_Fortschritt() still uses this dialog further up the call stack.
void TBack5::reject() {
  if (kopiert_) return;
  QDialog::reject();
}

void TBack5::closeEvent(QCloseEvent* event) {
  if (kopiert_) {
    // An ignored close event leaves the window open until the copy has ended.
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TBack5::Button3Click() { Hilfe_aufrufen(Sicherungsmodus == 0 ? 1850 : 1900); }

// Connected to clicked, so the setChecked() of the prepare method does not come here and saves
// nothing. Both flags change together and are saved at once, unlike a target that is typed.
void TBack5::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    Optionen.setInt32(Optionssatz::Automatische_Sicherung, 1);
    Optionen.setInt32(Optionssatz::Sicherung_Merker, 1);
    // The target shown stays; a default only when there is none.
    if (Edit2->text().trimmed().isEmpty()) Edit2->setText(Standard_Sicherungsziel());
    Optionen.setText(Optionssatz::Sicherungsziel, Edit2->text().trimmed());
    Button1->setEnabled(true);
  } else {
    Optionen.setInt32(Optionssatz::Automatische_Sicherung, 0);
    Optionen.setInt32(Optionssatz::Sicherung_Merker, 0);
  }
  opt_speichern();
}

// Ziel keeps the text as typed, the option gets it without outer blanks. Nothing is written to
// disk per key; Daten_sichern() or closing the dialog saves it.
void TBack5::Edit2KeyUp() {
  Ziel = Edit2->text();
  Optionen.setText(Optionssatz::Sicherungsziel, Edit2->text().trimmed());
}

void TBack5::RzShellTree2Click() {
  const QString pfad = Baumordner(RzShellTree2);
  if (pfad.isEmpty()) return;
  // A path of 70 characters is accepted, one of 71 refused. Edit2 would otherwise cut it and the
  // backup would go to a different folder.
  if (pfad.size() > kZiellaenge) {
    messages::hint(QStringLiteral("Der Pfad dieses Verzeichnisses ist länger als %1 Zeichen.\n"
                                  "Bitte wählen Sie ein Verzeichnis mit kürzerem Pfad.")
                       .arg(kZiellaenge));
    return;
  }
  Edit2->setText(pfad);
  Ziel = pfad;
  Optionen.setText(Optionssatz::Sicherungsziel, pfad);
}

// Reads the files of the picked folder and makes it the source. List, Quelle and Ziel have to
// change together, as the restore joins the names to Quelle.
void TBack5::RzShellTree1Click() {
  const QString pfad = Baumordner(RzShellTree1);
  if (pfad.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  RzFileListBox1->clear();
  // Hidden files are listed too, so that "all files" includes them.
  RzFileListBox1->addItems(
      QDir(pfad).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware));
  Edit3->setText(anzeige(pfad));
  Quelle = pfad;
  // The destination is worked out from the picked folder and need not be the data folder.
  // Dateien_zuruecklegen() therefore compares the two before it ends the program.
  Ziel = Wiederherstellungsziel(pfad, Datenordner);
  Edit4->setText(anzeige(Ziel));
  Button1->setEnabled(true);
  // The new rows start unselected, so the choice "all files" has to be applied again for each
  // folder.
  if (RadioButton2->isChecked()) RzFileListBox1->selectAll();
  QApplication::restoreOverrideCursor();
}

void TBack5::RzFileListBox1Click() {
  if (QListWidgetItem* aktuell = RzFileListBox1->currentItem())
    Edit3->setText(anzeige(Quelle + QLatin1Char('/') + aktuell->text()));
  Button1->setEnabled(true);
}

void TBack5::RadioButton1Click() { RzFileListBox1->clearSelection(); }

// Selects the rows listed now. If no folder has been picked yet there are none, and
// RzShellTree1Click() makes the selection later.
void TBack5::RadioButton2Click() {
  Sicherungsmodus = 1;
  RzFileListBox1->selectAll();
}

// Reached when the page changes without a blocker, as by a click on a tab. Each branch prepares
// its page afresh, so entries from an earlier visit are replaced by the stored values.
void TBack5::PageControl1Change(int seite) {
  if (seite == kSeiteSicherung) {
    Sicherung_vorbereiten();
    return;
  }
  Backup_anzeigen = 0;
  Datenwiederherstellung_vorbereiten();
  Edit3->setText(anzeige(Quelle));
  Edit4->setText(anzeige(Datenordner));
}

// --- copying -----------------------------------------------------------------------

Kopierstatus TBack5::Mit_Fortschritt(const QString& titel,
                                     const std::function<Kopierstatus(const Kopiermelder&)>& kopie) {
  // Progress is counted in thousandths because the bar takes an int, while the byte counts are 64
  // bits wide and can exceed it.
  constexpr int kSchritte = 1000;
  QProgressDialog fortschritt(titel, QStringLiteral("Abbrechen"), 0, kSchritte, this);
  fortschritt.setObjectName(QStringLiteral("Fortschritt"));
  fortschritt.setWindowTitle(windowTitle());
  fortschritt.setMinimumDuration(300);
  fortschritt.setMinimumWidth(420);
  // Left on, these two would reset and hide the window as soon as the bar reached its maximum,
  // although the copy may not have returned yet.
  fortschritt.setAutoClose(false);
  fortschritt.setAutoReset(false);
  // Nothing of this dialog is pressed twice, nor closed, while it copies.
  kopiert_ = true;
  // Only the two panels are disabled. The progress window belongs to the dialog itself, so its
  // Abbrechen button can still be pressed.
  Innen->setEnabled(false);
  Panel1->setEnabled(false);
  Kopiermelder melder;
  melder.Fortschritt = [&](const Kopierstand& stand) {
    // Bytes come first: 1500 of 6000 give 250. If all files are empty, the file index counts
    // instead: index 1 of 4 also gives 250. With neither, the bar is full, and no division by zero
    // can occur.
    const qint64 teil = stand.Bytes_gesamt > 0 ? stand.Bytes * kSchritte / stand.Bytes_gesamt
                        : stand.Dateien > 0    ? qint64(stand.Datei) * kSchritte / stand.Dateien
                                               : kSchritte;
    // The index starts at 0, so the label adds 1: the first of 12 files reads "Datei 1 von 12".
    if (!stand.Quelle.isEmpty())
      fortschritt.setLabelText(titel + QStringLiteral("\n") +
                               QStringLiteral("Datei %1 von %2: %3")
                                   .arg(stand.Datei + 1)
                                   .arg(stand.Dateien)
                                   .arg(QFileInfo(stand.Quelle).fileName()));
    fortschritt.setValue(int(teil));
    // The copy runs on the same thread as the window, so a press of Abbrechen is only noticed
    // here. This is also why the dialog needs its lock: other events are handled too.
    QCoreApplication::processEvents();
    return !fortschritt.wasCanceled();
  };
  const Kopierstatus status = kopie(melder);
  // Has to be lifted before returning, since reject() does nothing while it is set and a restore
  // closes the dialog right afterwards.
  kopiert_ = false;
  Innen->setEnabled(true);
  Panel1->setEnabled(true);
  // Needed because closing by itself was switched off. Closing also counts as a cancel for the
  // progress window, but the result is already held in status.
  fortschritt.close();
  return status;
}
