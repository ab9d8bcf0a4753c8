/*
 * A modal dialog for choosing between bar and line charts. The constructor builds the controls
 * once; Oeffnen then loads the stored choice and the colours and runs the dialog. A click on a
 * choice is written to Optionen and saved at once, so there is nothing to confirm or cancel. The
 * button differs from the close box only in that it also brings the data screen back.
 */
#include "energy/widgets/diagrammart_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/widgets/dialogbausteine.h"
#include "platform/widgets/styles.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/optionen.h"

// Points to the dialog built last, null when that one is gone.
TE_Diagr_art* E_Diagr_art = nullptr;

namespace {

// The small picture beside a choice: three bars, or a line through
// square points, with its word above.
QPixmap Bildchen(bool balken) {
  QPixmap bild(80, 75);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.drawText(QRect(0, 0, 80, 16), Qt::AlignCenter, balken ? QStringLiteral("Balken") : QStringLiteral("Linie"));
  p.drawLine(8, 68, 74, 68);
  p.drawLine(8, 20, 8, 68);
  if (balken) {
    const int hoehen[] = {22, 40, 30};
    for (int i = 0; i < 3; ++i) {
      // Each bar stands on the axis at y = 68: a height of 22 puts its top at 46. The left edges
      // are 16, 36 and 56.
      const QRect r(16 + i * 20, 68 - hoehen[i], 12, hoehen[i]);
      // The darker copy, moved by 4, is drawn first so that the bar covers most of it and the rest
      // looks like depth.
      p.fillRect(r.translated(4, -4), QColor(0, 90, 0));
      p.fillRect(r, QColor(0, 150, 0));
    }
  } else {
    const QPoint punkte[] = {{16, 56}, {34, 36}, {52, 46}, {70, 26}};
    p.setPen(QPen(QColor(0, 0, 170), 2));
    p.drawPolyline(punkte, 4);
    // Drawn after the line to lie on top of it; the offset of 3 centres each square of 6 on its
    // point.
    for (const QPoint& q : punkte) p.fillRect(q.x() - 3, q.y() - 3, 6, 6, QColor(200, 0, 0));
  }
  return bild;
}

}  // namespace

TE_Diagr_art::TE_Diagr_art(QWidget* parent) : QDialog(parent) {
  E_Diagr_art = this;
  setObjectName(QStringLiteral("TE_Diagr_art"));
  setWindowTitle(QStringLiteral("Diagrammart"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Panel2 = Farbpanel(this, QStringLiteral("Panel2"));
  RadioButton1 = Benannt(new QRadioButton(QStringLiteral("Balkendiagramm"), Panel2), QStringLiteral("RadioButton1"));
  RadioButton2 = Benannt(new QRadioButton(QStringLiteral("Liniendiagramm"), Panel2), QStringLiteral("RadioButton2"));
  Image1 = Benannt(new QLabel(Panel2), QStringLiteral("Image1"));
  Image2 = Benannt(new QLabel(Panel2), QStringLiteral("Image2"));
  Image1->setPixmap(Bildchen(true));
  Image2->setPixmap(Bildchen(false));
  Image1->setAccessibleName(QStringLiteral("Balkendiagramm"));
  Image2->setAccessibleName(QStringLiteral("Liniendiagramm"));
  auto* g = new QGridLayout(Panel2);
  g->setContentsMargins(30, 16, 30, 16);
  g->setHorizontalSpacing(30);
  g->addWidget(RadioButton1, 0, 0);
  g->addWidget(Image1, 0, 1);
  g->addWidget(RadioButton2, 1, 0);
  g->addWidget(Image2, 1, 1);

  Panel1 = Dialograhmen(this, Panel2, QStringLiteral("Panel1"));
  Button1 = Balkenknopf(QStringLiteral("Schliessen"), Panel1, QStringLiteral("Button1"));
  Tabfolge_setzen({RadioButton1, RadioButton2, Button1});

  connect(RadioButton1, &QRadioButton::clicked, this, &TE_Diagr_art::RadioButton1Click);
  connect(RadioButton2, &QRadioButton::clicked, this, &TE_Diagr_art::RadioButton2Click);
  connect(Button1, &QPushButton::clicked, this, &TE_Diagr_art::Button1Click);
  // 371 by 242 is the least size; longer texts or a larger font make the dialog grow. Placing it
  // follows in FormCreate, once this size is fixed.
  setFixedSize(std::max(371, sizeHint().width()), std::max(242, sizeHint().height()));
  FormCreate();
}

TE_Diagr_art::~TE_Diagr_art() {
  // A second dialog may have taken over the pointer already, and the end of the older one must not
  // clear it.
  if (E_Diagr_art == this) E_Diagr_art = nullptr;
}

void TE_Diagr_art::FormCreate() { Dialog_platzieren(this, 50); }

void TE_Diagr_art::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The button is in no layout that centres it, so its place is worked out anew with each new
  // width.
  Knoepfe_um_Mitte({{Button1}}, width() / 2);
}

void TE_Diagr_art::Oeffnen() {
  const qint32 art = Optionen.int32(Optionssatz::Diagrammart);
  // Neither checked for a kind never chosen: 0 counts as bars in the charts.
  RadioButton1->setAutoExclusive(false);
  // Qt refuses to uncheck the checked button of an exclusive group, so the old mark could not be
  // removed while this is on. It is turned on again below, or both choices could be checked by the
  // user.
  RadioButton2->setAutoExclusive(false);
  // Setting the mark from code emits no clicked signal, so opening the dialog does not save the
  // options.
  RadioButton1->setChecked(art == 1);
  RadioButton2->setChecked(art == 2);
  RadioButton1->setAutoExclusive(true);
  RadioButton2->setAutoExclusive(true);
  // Set at each opening and not in the constructor, so colours changed in the meantime show.
  Hintergrund_setzen(Panel2, Rollenfarbe(Farbsatz::Umrandung));
  Hintergrund_setzen(Panel1, Rollenfarbe(Farbsatz::Innenflaechen));
  // The close box leaves the data screen away; only "Schliessen" brings it back.
  exec();
}

// Stored right away; closing the dialog afterwards does not undo the choice.
void TE_Diagr_art::RadioButton1Click() {
  Optionen.setInt32(Optionssatz::Diagrammart, 1);
  opt_speichern();
}

void TE_Diagr_art::RadioButton2Click() {
  Optionen.setInt32(Optionssatz::Diagrammart, 2);
  opt_speichern();
}

void TE_Diagr_art::Button1Click() {
  // Called before accept() ends the exec() in Oeffnen.
  Datenbild_wieder_zeigen();
  accept();
}

// Gets the keys the focused control leaves over. Return and Enter move the focus on instead of
// reaching QDialog, which would press the default button. Escape goes to QDialog and closes like
// the close box, without the data screen.
void TE_Diagr_art::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up: focusNextPrevChild(false); return;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter: focusNextPrevChild(true); return;
    default: QDialog::keyPressEvent(event);
  }
}
