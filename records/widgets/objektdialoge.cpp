/*
 * Turns house names into list entries and back, and gives the house dialogs a common look and a
 * common name limit. Entries carry the extension that Objektliste_lesen appends and
 * Objekt_aus_Eintrag cuts off again.
 */
#include "records/widgets/objektdialoge.h"

#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/messages.h"
#include "records/core/farben.h"
#include "records/core/hausdateien.h"
#include "records/widgets/aussehen.h"

namespace {
// Its four characters are the 4 that Objekt_aus_Eintrag removes; a longer or shorter extension
// needs both changed.
const QString kBuchungsendung = QStringLiteral(".kvd");
}  // namespace

QListWidget* Objektliste(QWidget* eltern) {
  auto* liste = Benannt(new QListWidget(eltern), QStringLiteral("FileListBox1"));
  liste->setAccessibleName(QStringLiteral("Objekte"));
  liste->setSelectionMode(QAbstractItemView::SingleSelection);
  return liste;
}

void Objektliste_lesen(QListWidget* liste) {
  liste->clear();
  for (const QString& name : Objektnamen()) liste->addItem(name + kBuchungsendung);
}

// "Haus.kvd" gives "Haus"; an entry of four characters or fewer gives an empty name.
QString Objekt_aus_Eintrag(const QString& eintrag) { return eintrag.chopped(qMin(eintrag.size(), 4)); }

QString Gewaehltes_Objekt(const QListWidget* liste) {
  const QList<QListWidgetItem*> gewaehlt = liste->selectedItems();
  return gewaehlt.isEmpty() ? QString() : Objekt_aus_Eintrag(gewaehlt.first()->text());
}

void Listenaussehen_setzen(QWidget* w, bool mit_schrift) {
  if (Eigene_Farben_aktiv()) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Farbe(Farbsatz::Listbox_Grund));
    p.setColor(QPalette::Text, Farbe(Farbsatz::Listbox_Schrift));
    w->setPalette(p);
  } else {
    // An empty palette drops colours set earlier, so the widget takes those of its surroundings
    // again.
    w->setPalette(QPalette());
  }
  if (!mit_schrift) return;
  QFont f = w->font();
  const QString name = Farbwerte.text(Farbsatz::Listbox_Schriftart);
  // An empty font name or a size of 0 or less keeps what the widget has.
  if (!name.isEmpty()) f.setFamily(name);
  const int groesse = Schriftgroesse(Farbsatz::Listbox_Groesse);
  if (groesse > 0) f.setPointSize(groesse);
  w->setFont(f);
}

bool Namensgrenze_erreicht(const QLineEdit* feld, const QKeyEvent* taste, int grenze) {
  if (taste->key() == Qt::Key_Backspace || taste->text().isEmpty() || !taste->text().at(0).isPrint() ||
      (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
    return false;
  // A character typed over a selection replaces it.
  if (feld->text().size() - feld->selectedText().size() + taste->text().size() <= grenze) return false;
  messages::hint(QStringLiteral("Es sind nur %1 Zeichen zugelassen.").arg(grenze));
  return true;
}
