/*
 * Builds the controls and frames that dialogs share and works out where buttons and windows stand.
 * Controls are created under the parent passed in, which then owns them, and get their object name
 * through Benannt. The larger pieces rest on the smaller ones: Dialograhmen makes the bar from a
 * Farbpanel, Balkenknopf gives a Knopf its fixed size, and Knoepfe_um_Mitte spreads finished
 * buttons. Window placing is split into a calculation on sizes alone and a function that applies
 * it to the primary screen.
 */
#include "platform/widgets/dialogbausteine.h"

#include <QDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/core/numbers.h"

QFrame* Farbpanel(QWidget* eltern, const QString& name) {
  auto* panel = Benannt(new QFrame(eltern), name);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  return panel;
}

QTabWidget* Seitenreiter(QFrame* rahmen, const QString& name) {
  auto* reiter = Benannt(new QTabWidget(rahmen), name);
  auto* l = new QVBoxLayout(rahmen);
  l->setContentsMargins(4, 4, 4, 4);
  l->addWidget(reiter);
  return reiter;
}

QFrame* Seitenpanel(QWidget* seite, const QString& name) {
  QFrame* panel = Farbpanel(seite, name);
  (new QVBoxLayout(seite))->addWidget(panel);
  return panel;
}

QPushButton* Knopf(const QString& text, QWidget* eltern, const QString& name) {
  auto* knopf = Benannt(new QPushButton(text, eltern), name);
  knopf->setAutoDefault(false);
  return knopf;
}

QToolButton* Leerknopf(QWidget* eltern, const QString& name, const QLabel* feldname) {
  auto* b = Benannt(new QToolButton(eltern), name);
  // The label's text is read once, so it must be set before; a later change does not reach the
  // button's name.
  b->setAccessibleName(feldname->text() + QStringLiteral(" leeren"));
  b->setIcon(eltern->style()->standardIcon(QStyle::SP_LineEditClearButton));
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(true);
  return b;
}

QLabel* Beschriftung(const QString& text, QWidget* eltern, const QString& name, QWidget* feld) {
  auto* label = Benannt(new QLabel(text, eltern), name);
  if (feld) label->setBuddy(feld);
  return label;
}

QFrame* Dialograhmen(QDialog* dialog, QFrame* innen, const QString& leistenname) {
  // Qt hides a visible window when its flags change, so this belongs before the dialog is shown.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
  QFrame* leiste = Farbpanel(dialog, leistenname);
  leiste->setFixedHeight(41);
  auto* spalte = new QVBoxLayout(dialog);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);
  // The stretch of 1 gives all spare height to the inner panel, while the bar keeps its fixed
  // height.
  spalte->addWidget(innen, 1);
  spalte->addWidget(leiste);
  return leiste;
}

QPushButton* Balkenknopf(const QString& text, QFrame* leiste, const QString& name) {
  QPushButton* knopf = Knopf(text, leiste, name);
  knopf->setFixedSize(90, 25);
  return knopf;
}

void Knopfhinweis(QWidget* knopf, const QString& hinweis) {
  knopf->setToolTip(hinweis);
  QString name = hinweis.trimmed();
  if (name.endsWith(QLatin1Char('.'))) name.chop(1);
  knopf->setAccessibleName(name);
}

void Tabfolge_setzen(const QList<QWidget*>& reihe) {
  for (int i = 1; i < reihe.size(); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);
}

// Works with the sizes the widgets have at the call, so the buttons and their bar must have their
// final sizes before.
void Knoepfe_um_Mitte(const QList<QList<QWidget*>>& plaetze, int mitte, int versatz) {
  const double n = plaetze.size();
  for (int k = 0; k < plaetze.size(); ++k) {
    // An empty slot shows nothing but still counts, so the others keep their places.
    if (plaetze[k].isEmpty()) continue;
    const int breite = plaetze[k].first()->width();
    // With five slots, width 90, `mitte` 300 and no `versatz`, slot 0 starts at 300 - 225 - 15 =
    // 60 and slot 1 at 300 - 135 - 10 = 155: 95 further, the width and the gap of 5.
    const int x = mitte + versatz + int(numbers::roundHalfEven((k - n / 2) * breite)) + 5 * (k - 3);
    for (QWidget* knopf : plaetze[k]) {
      const int hoehe = knopf->parentWidget() ? knopf->parentWidget()->height() : knopf->height();
      knopf->move(x, (hoehe - knopf->height()) / 2);
    }
  }
}

QPoint Befehlsplatz(QSize bildschirm, QSize fenster, int tiefer) {
  // Integer division cuts towards zero, also for a window wider than the screen.
  return QPoint((bildschirm.width() - fenster.width()) / 2, (bildschirm.height() - fenster.height()) / 2 + tiefer);
}

// A size set by an explicit resize is kept; otherwise the dialog is first fitted to its content,
// because centring needs the final size.
void Dialog_platzieren(QWidget* dialog, int tiefer) {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;
  // The size the dialog will show with.
  if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
  // This is the whole screen, including space a taskbar takes. Its corner is added below because
  // the primary screen need not begin at (0, 0).
  const QRect flaeche = schirm->geometry();
  dialog->move(flaeche.topLeft() + Befehlsplatz(flaeche.size(), dialog->frameGeometry().size(), tiefer));
}

// A 601 × 401 window on 1920 × 1080 goes to (660, 390), where Befehlsplatz gives (659, 389).
QPoint Mittelplatz(QSize bildschirm, QSize fenster, int tiefer) {
  return QPoint(numbers::half(bildschirm.width() - fenster.width()),
                numbers::half(bildschirm.height() - fenster.height()) + tiefer);
}

void Fenster_mittig_platzieren(QWidget* fenster, int tiefer) {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  if (!schirm) return;
  const QRect flaeche = schirm->geometry();
  fenster->move(flaeche.topLeft() + Mittelplatz(flaeche.size(), fenster->frameGeometry().size(), tiefer));
}
