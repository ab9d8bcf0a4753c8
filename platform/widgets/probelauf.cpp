#include "platform/widgets/probelauf.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// The window the user would answer first: the modal one, else any shown one.
QWidget* wartendes_fenster() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return w;
  return nullptr;
}

QString Probelauf_Zeile(const QString& titel, const QString& text) {
  QString zeile = QStringLiteral("Probelauf: wartet: ") + titel;
  if (!text.isEmpty()) zeile += QStringLiteral(" | ") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return zeile;
}

}  // namespace

void Probelauf_einrichten() {
  if (!qEnvironmentVariableIsSet("DOMIVO_PROBELAUF")) return;
  QAbstractEventDispatcher* verteiler = QAbstractEventDispatcher::instance();
  if (!verteiler) return;
  // The loop is about to sleep until the next event: whatever start-up does
  // without the user is done. A loop that sleeps with no window shown (a
  // timer still to fire) goes on.
  QObject::connect(verteiler, &QAbstractEventDispatcher::aboutToBlock, [] {
    QWidget* fenster = wartendes_fenster();
    if (!fenster) return;
    const auto* box = qobject_cast<const QMessageBox*>(fenster);
    const QByteArray zeile = Probelauf_Zeile(fenster->windowTitle(), box ? box->text() : QString()).toUtf8() + '\n';
    std::fwrite(zeile.constData(), 1, size_t(zeile.size()), stderr);
    std::fflush(stderr);
    // No destructor runs: they belong to a user's ending of the program.
    std::_Exit(0);
  });
}
