/*
 * Operates dialogs that block their caller: a zero-interval timer polls from within the running
 * event loop until the dialog shows, runs the steps once and closes whatever they leave open. Both
 * helpers must therefore be called before the code that opens the dialog. The fixture sends
 * message boxes to the scripted answerer while a test runs.
 */
#include "tests/support/dialog_test.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

void Im_Dialog(QDialog& dialog, std::function<void()> schritte) {
  // Polled: code before the dialog's own loop may let events run already.
  auto* warten = new QTimer(&dialog);
  warten->setInterval(0);
  QObject::connect(warten, &QTimer::timeout, &dialog, [&dialog, warten, schritte] {
    if (!dialog.isVisible()) return;
    // Stopped before the steps, which may run an event loop themselves; another timeout would then
    // start them a second time.
    warten->stop();
    warten->deleteLater();
    QApplication::setActiveWindow(&dialog);
    schritte();
    if (dialog.isVisible()) {
      ADD_FAILURE() << "dialog left open";
      dialog.done(QDialog::Rejected);
    }
  });
  warten->start();
}

void Im_neuen_Dialog(const char* klasse, std::function<void(QDialog&)> schritte) {
  auto* warten = new QTimer(qApp);
  warten->setInterval(0);
  auto* frist = new QElapsedTimer;
  frist->start();
  const QByteArray name(klasse);
  QObject::connect(warten, &QTimer::timeout, qApp, [warten, frist, name, schritte] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const bool da = dialog && dialog->inherits(name.constData());
    if (!da && frist->elapsed() < 5000) return;
    warten->stop();
    warten->deleteLater();
    delete frist;
    if (!da) {
      ADD_FAILURE() << name.constData() << " never showed";
      return;
    }
    schritte(*dialog);
    if (dialog->isVisible()) {
      ADD_FAILURE() << name.constData() << " left open";
      dialog->done(QDialog::Rejected);
    }
  });
  warten->start();
}

void DialogTest::SetUp() {
  DataFolderTest::SetUp();
  messages::setAnswerer(&answerer_);
}

void DialogTest::TearDown() {
  // answerer_ dies with the fixture, so its address must not stay registered.
  messages::setAnswerer(nullptr);
  DataFolderTest::TearDown();
}
