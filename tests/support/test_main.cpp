/*
 * Starts Qt headless with a German default locale, then hands control to GoogleTest.
 */
#include <gtest/gtest.h>

#include <QLocale>

#ifdef DOMIVO_TEST_WIDGETS
#include <QApplication>
using Anwendung = QApplication;
#else
#include <QCoreApplication>
using Anwendung = QCoreApplication;
#endif

int main(int argc, char** argv) {
  // Has to come before the application object, whose constructor picks the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  Anwendung app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
