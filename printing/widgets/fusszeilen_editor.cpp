/*
 * Lets the user pick a footer text from a list, edit it, save it under a name or delete it.
 * Oeffnen remembers the chosen footer and hands over to Auffrischen, which rebuilds the list,
 * loads that footer and shows the window. A selection in the list loads another footer and moves
 * the global Fusszeilenname to it, the name that deleting works on. Saving and deleting both end
 * in Auffrischen, so the editor then returns to the footer of the opening.
 */
#include "printing/widgets/fusszeilen_editor.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/core/files.h"
#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "platform/widgets/styles.h"
#include "printing/core/fusszeilen.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"

QString Fusszeilenname;
TErweiterteFusszeilen* ErweiterteFusszeilen = nullptr;

namespace {

[[maybe_unused]] const bool kZurueckgesetzt = Zuruecksetzen_anmelden([] { Fusszeilenname.clear(); });

constexpr int kHilfe = 9022;
const QString kEaFehler = QStringLiteral("Datei-E/A-Fehler");

// Colours follow the user's own set only while that is active, but font family and size come from
// the record either way. An empty family or a size of 0 or less leaves that part of the widget's
// font as it is.
void Listenfarben(QWidget* w) {
  QPalette p = w->palette();
  if (Eigene_Farben_aktiv()) {
    p.setColor(QPalette::Base, Farbe(Farbwerte.int32(Farbsatz::Listbox_Grund)));
    p.setColor(QPalette::Text, Farbe(Farbwerte.int32(Farbsatz::Listbox_Schrift)));
  } else {
    // A default palette drops colours set by an earlier call, so the widget takes its inherited
    // ones again once own colours are switched off.
    p = QPalette();
  }
  w->setPalette(p);
  QFont f = w->font();
  const QString schriftart = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  if (!schriftart.isEmpty()) f.setFamily(schriftart);
  const qint32 groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  if (groesse > 0) f.setPointSize(groesse);
  w->setFont(f);
}

}  // namespace

TErweiterteFusszeilen::TErweiterteFusszeilen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TErweiterteFusszeilen"));
  setWindowTitle(QStringLiteral("Fusszeilen erstellen / ändern oder löschen."));
  Flaeche = Farbpanel(this, QStringLiteral("Flaeche"));
  Memo1 = Benannt(new QPlainTextEdit(Flaeche), QStringLiteral("Memo1"));
  Memo1->setAccessibleName(QStringLiteral("Fusszeilentext"));
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(false);
  ListBox1 = Benannt(new QListWidget(Flaeche), QStringLiteral("ListBox1"));
  ListBox1->setAccessibleName(QStringLiteral("Fusszeilendateien"));
  ListBox1->setFixedHeight(97);
  auto* spalte = new QVBoxLayout(Flaeche);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  spalte->addWidget(Memo1, 1);
  spalte->addWidget(ListBox1);

  Panel1 = Dialograhmen(this, Flaeche, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Speichern"), Panel1, QStringLiteral("Button1"));
  Button2 = Balkenknopf(QStringLiteral("Löschen"), Panel1, QStringLiteral("Button2"));
  Button3 = Balkenknopf(QStringLiteral("Beenden"), Panel1, QStringLiteral("Button3"));
  Button4 = Balkenknopf(QStringLiteral("Hilfe"), Panel1, QStringLiteral("Button4"));
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TErweiterteFusszeilen::ListBox1Click);
  connect(Button1, &QPushButton::clicked, this, &TErweiterteFusszeilen::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TErweiterteFusszeilen::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TErweiterteFusszeilen::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TErweiterteFusszeilen::Button4Click);

  Speichername_waehlen = [this]() -> std::optional<QString> {
    QFileDialog dialog(this, QStringLiteral("Speichern unter"), Datenordner, QStringLiteral("Textdatei (*.Txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets one: "Gruss" comes back as "Gruss.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // The editor asks itself, and only about footers of the data folder.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // Just the bare name is handed on, so a folder changed in the dialog has no effect.
    return QFileInfo(dialog.selectedFiles().first()).fileName();
  };

  setFixedSize(802, 361);
  ErweiterteFusszeilen = this;
  FormCreate();
}

TErweiterteFusszeilen::~TErweiterteFusszeilen() {
  // An older dialog destroyed later must leave a newer one's entry alone.
  if (ErweiterteFusszeilen == this) ErweiterteFusszeilen = nullptr;
}

void TErweiterteFusszeilen::FormCreate() { Dialog_platzieren(this, 30); }

void TErweiterteFusszeilen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Knoepfe_um_Mitte({{Button1}, {Button2}, {Button3}, {Button4}}, width() / 2);
}

void TErweiterteFusszeilen::Farben_setzen() {
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Umrandung));
  Listenfarben(Memo1);
  Listenfarben(ListBox1);
}

// On failure Memo1 keeps its text, so a caller that wants it empty clears it first, as Auffrischen
// does. A footer without lines loads as empty text and still counts as success.
bool TErweiterteFusszeilen::Laden(const QString& name) {
  const std::optional<QStringList> zeilen = Fusszeile_lesen(name);
  if (!zeilen) return false;
  // Each line followed by a break: the caret line stays empty below them.
  QString text;
  for (const QString& zeile : *zeilen) text += zeile + QLatin1Char('\n');
  Memo1->setPlainText(text);
  return true;
}

// Undoes what Laden adds: the lines A and B are shown with a break after each, which splits into
// A, B and an empty piece, and that piece is dropped. Just one goes, so a blank line typed before
// the final break is kept.
QStringList TErweiterteFusszeilen::Zeilen() const {
  const QString text = Memo1->toPlainText();
  if (text.isEmpty()) return {};
  QStringList zeilen = text.split(QLatin1Char('\n'));
  if (zeilen.last().isEmpty()) zeilen.removeLast();
  return zeilen;
}

void TErweiterteFusszeilen::Oeffnen(const QString& gewaehlt) {
  gewaehlt_ = gewaehlt;
  Auffrischen();
}

void TErweiterteFusszeilen::Auffrischen() {
  {
    // Without the blocker, clearing a list with a selected entry could call ListBox1Click, which
    // would load an empty name and overwrite Fusszeilenname.
    const QSignalBlocker blocker(ListBox1);
    ListBox1->clear();
    Memo1->clear();
    Farben_setzen();
    ListBox1->setVisible(true);
    ListBox1->addItems(Fusszeilendateien());
  }
  Button2->setEnabled(false);
  if (Laden(gewaehlt_)) Button2->setEnabled(true);
  Fusszeilenname = gewaehlt_;
  show();
  raise();
  activateWindow();
}

void TErweiterteFusszeilen::ListBox1Click() {
  const QList<QListWidgetItem*> gewaehlt = ListBox1->selectedItems();
  const QString name = gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
  if (Laden(name)) Button2->setEnabled(true);
  Fusszeilenname = name;
}

void TErweiterteFusszeilen::Button1Click() {
  // Cancelled: nothing is written, not even the footer chosen before.
  const std::optional<QString> name = Speichername_waehlen();
  if (!name) return;
  if (const QString fehler = Fusszeilenname_Fehler(*name); !fehler.isEmpty()) {
    messages::hint(fehler);
    return;
  }
  if (files::existsAnyCase(Datenordner, *name) &&
      !messages::question(QStringLiteral("Die Datei ") + *name +
                          QStringLiteral(" ist bereits vorhanden.\nWollen Sie sie ersetzen?")))
    return;
  // Set after the last refusal, so cancelling, a bad name or a No to replacing leaves the former
  // name in force. After a good save Auffrischen puts the opening's name back: opened on a.txt and
  // saved as b.txt, the editor returns to a.txt.
  Fusszeilenname = *name;
  // A failed write has been reported by the file layer; the editor keeps
  // the text so that nothing typed is lost.
  if (!Fusszeile_speichern(Fusszeilenname, Zeilen())) return;
  Auffrischen();
}

void TErweiterteFusszeilen::Button2Click() {
  if (!Fusszeile_vorhanden(Fusszeilenname)) {
    messages::error(kEaFehler);
    return;
  }
  if (!messages::question(QStringLiteral("Wollen Sie ") + Fusszeilenname + QStringLiteral(" wirklich löschen?")))
    return;
  if (!Fusszeile_loeschen(Fusszeilenname)) {
    messages::error(kEaFehler);
    return;
  }
  Memo1->clear();
  // When the footer of the opening was the one deleted, Laden finds nothing there: the text stays
  // empty and deleting is switched off.
  Auffrischen();
}

void TErweiterteFusszeilen::Button3Click() {
  hide();
  Titel_setzen();
}

void TErweiterteFusszeilen::Button4Click() { Hilfe_aufrufen(kHilfe); }
