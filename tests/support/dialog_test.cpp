#include "tests/support/dialog_test.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

void Im_Dialog(QDialog& dialog, std::function<void()> schritte) {
  // Polled: code before the dialog's own loop may let events run already.
  auto* warten = new QTimer(&dialog);
  warten->setInterval(0);
  QObject::connect(warten, &QTimer::timeout, &dialog, [&dialog, warten, schritte] {
    if (!dialog.isVisible()) return;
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

void DialogTest::SetUp() {
  DataFolderTest::SetUp();
  messages::setAnswerer(&answerer_);
}

void DialogTest::TearDown() {
  messages::setAnswerer(nullptr);
  DataFolderTest::TearDown();
}
