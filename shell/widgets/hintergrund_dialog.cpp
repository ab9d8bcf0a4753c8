/*
 * Lets the user choose a background bitmap and keeps the choice in the shared record Farbwerte. A
 * click on the list checks the name, puts it into Farbwerte and reloads the preview from there, so
 * record and preview follow the same path. "Speichern" writes the record and refreshes the main
 * window; "Beenden" just closes and leaves Farbwerte as the last click set it. The constructor
 * builds an empty window, and Oeffnen fills list, status and preview each time it is shown.
 */
#include "shell/widgets/hintergrund_dialog.h"

#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/core/numbers.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/farben_dialog.h"

// Set by the constructor and cleared by the destructor only if it still points to that window, so
// a newer window is not forgotten when an older one goes.
TF_Hb* F_Hb = nullptr;

namespace {

const QString kOrdner = QStringLiteral("Hintergrund/");
// The 50 is fixed text, while the check below uses the length of the record field; whoever changes
// the field must change this sentence too.
const QString kZuLang = QStringLiteral(
    "Der Name dieses Bildes ist länger als 50 Zeichen\n"
    "und kann nicht gespeichert werden.\n"
    "Bitte geben Sie der Datei einen kürzeren Namen.");
const QString kUnsicher = QStringLiteral(
    "Dieser Name kann nicht als Dateiname dienen.\n"
    "Er darf weder \"/\" noch \"\\\" noch Steuerzeichen enthalten, nicht \".\" oder \"..\" lauten\n"
    "und nicht mit einem Leerzeichen beginnen oder enden.");

}  // namespace

QStringList Hintergrundbilder(const QString& ordner) {
  QStringList bilder;
  for (const QString& name : files::listBySuffix(ordner, QStringLiteral(".bmp")))
    if (files::isSafeName(name)) bilder << name;
  return bilder;
}

QString Hintergrundbild_Fehler(const QString& name) {
  // The unsafe name is tested first, so a name that is both unsafe and too long gets the text
  // about the characters.
  if (!files::isSafeName(name)) return kUnsicher;
  // Cut to the field, the name would lead to another file or to none.
  if (name.size() > Farbsatz::Hintergrundbild.length) return kZuLang;
  return QString();
}

TF_Hb::TF_Hb(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TF_Hb"));
  setWindowTitle(QStringLiteral("Hauptbildschirm verändern"));
  setModal(false);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  auto* zeile = new QHBoxLayout(Panel2);
  zeile->setContentsMargins(0, 0, 0, 0);
  Image1 = Benannt(new QLabel(Panel2), QStringLiteral("Image1"));
  Image1->setScaledContents(true);
  Image1->setMinimumSize(320, 260);
  Image1->setAccessibleName(QStringLiteral("Vorschau"));
  zeile->addWidget(Image1, 1);
  Panel3 = Farbpanel(Panel2, QStringLiteral("Panel3"));
  Panel3->setFixedWidth(160);
  auto* rechts = new QVBoxLayout(Panel3);
  rechts->setContentsMargins(0, 0, 0, 0);
  FileListBox1 = Benannt(new QListWidget(Panel3), QStringLiteral("FileListBox1"));
  FileListBox1->setAccessibleName(QStringLiteral("Hintergrundbilder"));
  rechts->addWidget(FileListBox1, 1);
  Panel5 = Benannt(new QLabel(Panel3), QStringLiteral("Panel5"));
  Panel5->setFrameShape(QFrame::Panel);
  Panel5->setFrameShadow(QFrame::Sunken);
  Panel5->setWordWrap(true);
  rechts->addWidget(Panel5);
  zeile->addWidget(Panel3);

  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(Panel2, 1);
  Panel1 = Farbpanel(this, QStringLiteral("Panel1"));
  Panel1->setFixedHeight(50);
  spalte->addWidget(Panel1);
  Button1 = Knopf(QStringLiteral("Speichern"), Panel1, QStringLiteral("Button1"));
  Button2 = Knopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button2"));
  for (QPushButton* b : {Button1, Button2}) b->setFixedSize(85, 35);

  connect(FileListBox1, &QListWidget::itemClicked, this, &TF_Hb::FileListBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TF_Hb::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TF_Hb::Button2Click);

  F_Hb = this;
  // A window not yet shown receives its resize event only on showing, so the buttons are also
  // placed directly here.
  resize(sizeHint());
  Knoepfe_legen();
}

TF_Hb::~TF_Hb() {
  if (F_Hb == this) F_Hb = nullptr;
}

void TF_Hb::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_legen();
}

void TF_Hb::Knoepfe_legen() {
  // "Speichern" ends 10 pixels left of the middle, "Beenden" starts 5 pixels left of it.
  Knoepfe_um_Mitte({{Button1}, {Button2}}, numbers::half(width()), 5);
  // The helper is used for the horizontal places; this keeps x and sets y. With 35-pixel buttons
  // in the 50-pixel panel, 8 leaves 7 below.
  for (QPushButton* b : {Button1, Button2}) b->move(b->x(), 8);
}

void TF_Hb::Liste_lesen() {
  // Oeffnen runs this at each showing; without clearing, the names would pile up.
  FileListBox1->clear();
  FileListBox1->addItems(Hintergrundbilder(Datenordner + kOrdner));
}

QImage Hintergrundbild_laden() {
  const QString name = Farbwerte.text(Farbsatz::Hintergrundbild);
  // The name comes from the record and not necessarily from a click here, so it is tested again
  // before it becomes part of a path.
  if (!files::isSafeName(name)) return QImage();
  // Through the one open: a pipe in the picture's place never blocks.
  QFile datei;
  if (!files::openRead(datei, files::resolve(Datenordner + kOrdner, name)).ok()) return QImage();
  QImageReader leser(&datei);
  // The content decides the format, so a picture of another readable format with the ending ".bmp"
  // still loads.
  leser.setDecideFormatFromContent(true);
  return leser.read();
}

void TF_Hb::Bild_laden() {
  const QImage bild = Hintergrundbild_laden();
  // The colours dialog is told before the null test, so its preview is also renewed when the
  // picture cannot be loaded.
  if (Farbdialog) Farbdialog->Vorschaubild_laden();
  if (bild.isNull()) {
    Image1->clear();
    return;
  }
  Image1->setPixmap(QPixmap::fromImage(bild));
  Image1->show();
}

void TF_Hb::Oeffnen() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Panel5->setText(Farbwerte.text(Farbsatz::Hintergrundbild));
  Liste_lesen();
  Bild_laden();
  // Centred across, 50 pixels below the middle.
  Dialog_platzieren(this, 50);
  show();
  raise();
  activateWindow();
}

void TF_Hb::FileListBox1Click() {
  const QListWidgetItem* eintrag = FileListBox1->currentItem();
  if (!eintrag) return;
  const QString name = eintrag->text();
  // A refused name leaves record, status line and preview as they were.
  if (const QString fehler = Hintergrundbild_Fehler(name); !fehler.isEmpty()) {
    messages::hint(fehler);
    return;
  }
  // This must come before Bild_laden, which takes the name from Farbwerte and not from the list.
  Farbwerte.setText(Farbsatz::Hintergrundbild, name);
  Panel5->setText(name);
  Bild_laden();
}

void TF_Hb::Button1Click() {
  farben_speichern();
  close();
  // The main window tiles the picture now; its data screen as the options say.
  Hauptfenster_Farben_setzen();
  Datenbild_wieder_zeigen();
}

void TF_Hb::Button2Click() { close(); }
