#include "platform/widgets/probelauf.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// More message boxes than any start shows: a start that keeps asking ends.
constexpr int kHoechstens_Meldungen = 20;

// The window the user would answer first: the modal one, else any shown one.
QWidget* wartendes_fenster() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return w;
  return nullptr;
}

void zeile_schreiben(const QString& art, const QString& titel, const QString& text) {
  QString zeile = QStringLiteral("Probelauf: ") + art + QStringLiteral(": ") + titel;
  if (!text.isEmpty()) zeile += QStringLiteral(" | ") + QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QByteArray bytes = zeile.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
  std::fflush(stderr);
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
    static int meldungen = 0;
    static QPointer<QMessageBox> beantwortet;
    QWidget* fenster = wartendes_fenster();
    if (!fenster) return;
    auto* box = qobject_cast<QMessageBox*>(fenster);
    if (box && box == beantwortet) return;  // its answer is on its way
    if (box && box->escapeButton() && meldungen < kHoechstens_Meldungen) {
      // Answered as with Escape, the way a user leaves a question unsaid;
      // the click is queued, so that it wakes the loop about to sleep.
      ++meldungen;
      zeile_schreiben(QStringLiteral("Meldung"), box->windowTitle(), box->text());
      beantwortet = box;
      QMetaObject::invokeMethod(box->escapeButton(), &QAbstractButton::click, Qt::QueuedConnection);
      return;
    }
    zeile_schreiben(QStringLiteral("wartet"), fenster->windowTitle(), box ? box->text() : QString());
    // No destructor runs: they belong to a user's ending of the program.
    std::_Exit(0);
  });
}
