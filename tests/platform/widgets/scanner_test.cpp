#include "platform/widgets/scanner.h"

#include <gtest/gtest.h>

#include "tests/support/sane_konfiguration.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <memory>
#include <optional>

namespace {

// A page the test backend takes about half a minute for: it sends 64 KiB
// every 200 ms, and this page has 9 MB at the 600 dpi that are its least.
const QByteArray kLangsameSeite = "read-delay true\nread-delay-duration 200000\nresolution_min 600\nbr_y 200\n";

// SANE with only its `test` backend, through the one configuration folder
// every test of the process shares.
class ScannerTest : public ::testing::Test {
 protected:
  void SetUp() override { sane_.emplace(true); }
  void TearDown() override { sane_.reset(); }

  void schreiben(const QString& name, const QByteArray& text) { ASSERT_TRUE(SaneKonfiguration::schreiben(name, text)); }
  void einrichten(const QByteArray& dll_conf) { schreiben(QStringLiteral("dll.conf"), dll_conf); }

  struct Empfang {
    QImage bild;
    QString fehler;
    bool auf_gui_faden = false;
    int anzahl = 0;
  };
  Empfang scannen(const QString& name) {
    Scanner scanner;
    Empfang e;
    QObject::connect(&scanner, &Scanner::Fertig, [&](const QImage& bild, const QString& fehler) {
      e.bild = bild;
      e.fehler = fehler;
      e.auf_gui_faden = QThread::currentThread() == qApp->thread();
      ++e.anzahl;
    });
    EXPECT_TRUE(scanner.Scannen(name));
    scanner.Warten();
    EXPECT_FALSE(scanner.Laeuft());
    QCoreApplication::processEvents();  // a late queued event must not send twice
    EXPECT_EQ(e.anzahl, 1);
    return e;
  }
  Empfang scannen_mit(const QByteArray& test_conf) {
    schreiben("test.conf", test_conf);
    return scannen("test:0");
  }

  std::optional<SaneKonfiguration> sane_;
};

TEST_F(ScannerTest, ListsTheTestSources) {
  const QList<Scannerquelle> quellen = Scannerquellen();
  ASSERT_EQ(quellen.size(), 2);
  EXPECT_EQ(quellen[0].name, "test:0");
  EXPECT_EQ(quellen[1].name, "test:1");
  for (const Scannerquelle& q : quellen) EXPECT_FALSE(q.produkt.trimmed().isEmpty());
}

TEST_F(ScannerTest, EmptyConfigurationListsNoSources) {
  einrichten("");
  EXPECT_TRUE(Scannerquellen().isEmpty());
  einrichten("test\n");
  EXPECT_EQ(Scannerquellen().size(), 2);
}

TEST_F(ScannerTest, SearchDeliversTheSameListOnTheGuiThread) {
  Scanner scanner;
  QList<Scannerquelle> gefunden;
  bool auf_gui_faden = false;
  int anzahl = 0;
  QObject::connect(&scanner, &Scanner::Quellen_gefunden, [&](const QList<Scannerquelle>& quellen) {
    gefunden = quellen;
    auf_gui_faden = QThread::currentThread() == qApp->thread();
    ++anzahl;
  });
  scanner.Quellen_suchen();
  scanner.Warten();
  QCoreApplication::processEvents();
  EXPECT_EQ(anzahl, 1);
  EXPECT_TRUE(auf_gui_faden);
  const QList<Scannerquelle> direkt = Scannerquellen();
  ASSERT_EQ(gefunden.size(), direkt.size());
  for (int i = 0; i < direkt.size(); ++i) {
    EXPECT_EQ(gefunden[i].name, direkt[i].name);
    EXPECT_EQ(gefunden[i].produkt, direkt[i].produkt);
  }
}

TEST_F(ScannerTest, ScanDeliversAPictureOnTheGuiThread) {
  QElapsedTimer uhr;
  uhr.start();
  Empfang e = scannen("test:0");
  EXPECT_LT(uhr.elapsed(), 2000);
  EXPECT_TRUE(e.fehler.isEmpty()) << e.fehler.toStdString();
  EXPECT_TRUE(e.auf_gui_faden);
  ASSERT_FALSE(e.bild.isNull());
  // The test backend's default page is 80 x 100 mm, scanned at 150 dpi.
  EXPECT_NEAR(e.bild.width(), 80 / 25.4 * 150, 2);
  EXPECT_NEAR(e.bild.height(), 100 / 25.4 * 150, 2);
  EXPECT_NEAR(e.bild.dotsPerMeterX(), 150 / 0.0254, 1);
}

TEST_F(ScannerTest, ScanDeliversTheSignalWithoutWarten) {
  Scanner scanner;
  QSignalSpy fertig(&scanner, &Scanner::Fertig);
  ASSERT_TRUE(scanner.Scannen("test:0"));
  EXPECT_TRUE(scanner.Laeuft());
  EXPECT_TRUE(fertig.wait(5000));
  EXPECT_EQ(fertig.count(), 1);
  EXPECT_FALSE(scanner.Laeuft());
}

TEST_F(ScannerTest, SecondScanWhileOneRunsIsRefused) {
  // Slow transfer so that the first scan surely still runs.
  schreiben("test.conf", "read-delay true\nread-delay-duration 2000\nread-limit true\nread-limit-size 4096\n");
  Scanner scanner;
  int anzahl = 0;
  QObject::connect(&scanner, &Scanner::Fertig, [&](const QImage&, const QString&) {
    ++anzahl;
    // The slot may start the next scan: the finished one no longer counts.
    EXPECT_FALSE(scanner.Laeuft());
  });
  ASSERT_TRUE(scanner.Scannen("test:0"));
  EXPECT_FALSE(scanner.Scannen("test:0"));
  EXPECT_FALSE(scanner.Scannen("test:1"));
  scanner.Warten();
  EXPECT_EQ(anzahl, 1);
  EXPECT_FALSE(scanner.Scannen(""));
  EXPECT_TRUE(scanner.Scannen("test:0"));
  scanner.Warten();
  EXPECT_EQ(anzahl, 2);
}

TEST_F(ScannerTest, DestroyingARunningScannerStopsIt) {
  schreiben("test.conf", kLangsameSeite);
  QElapsedTimer uhr;
  uhr.start();
  int anzahl = 0;
  {
    Scanner scanner;
    QObject::connect(&scanner, &Scanner::Fertig, [&](const QImage&, const QString&) { ++anzahl; });
    ASSERT_TRUE(scanner.Scannen("test:0"));
    QThread::msleep(50);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(anzahl, 0);
  EXPECT_LT(uhr.elapsed(), 3000);
}

// A scan that cannot end soon, here one waiting for SANE while a slow scan
// holds it, does not keep the destructor waiting. Left behind, it ends by
// itself without a signal once SANE is free, and the next scan works.
TEST_F(ScannerTest, DestroyingAScannerWhoseScanCannotEndLeavesItBehind) {
  schreiben("test.conf", kLangsameSeite);
  auto langsam = std::make_unique<Scanner>();
  ASSERT_TRUE(langsam->Scannen("test:0"));
  QThread::msleep(100);  // the slow scan has SANE now
  int anzahl = 0;
  QElapsedTimer uhr;
  uhr.start();
  {
    Scanner wartend;
    QObject::connect(&wartend, &Scanner::Fertig, [&](const QImage&, const QString&) { ++anzahl; });
    ASSERT_TRUE(wartend.Scannen("test:1"));
  }
  EXPECT_LT(uhr.elapsed(), 10000);
  langsam.reset();
  Empfang e = scannen_mit("");
  EXPECT_FALSE(e.bild.isNull()) << e.fehler.toStdString();
  QCoreApplication::processEvents();
  EXPECT_EQ(anzahl, 0);
}

TEST_F(ScannerTest, UnknownDeviceGivesAGermanError) {
  Empfang e = scannen("gibtsnicht:7");
  EXPECT_TRUE(e.bild.isNull());
  EXPECT_TRUE(e.auf_gui_faden);
  EXPECT_TRUE(e.fehler.startsWith("Der Scanner lässt sich nicht öffnen: ")) << e.fehler.toStdString();
}

// Solid pages in every mode and depth: format and brightness must come out
// right (in a 1-bit grey frame a set bit is black, in colour it is light).
TEST_F(ScannerTest, SolidPagesInEveryModeAndDepth) {
  struct Fall {
    const char* mode;
    int depth;
    const char* bild;
    QImage::Format format;
    QRgb farbe;
  };
  const Fall faelle[] = {
      {"Gray", 8, "Solid black", QImage::Format_Grayscale8, qRgb(0, 0, 0)},
      {"Gray", 8, "Solid white", QImage::Format_Grayscale8, qRgb(255, 255, 255)},
      {"Gray", 1, "Solid black", QImage::Format_Grayscale8, qRgb(0, 0, 0)},
      {"Gray", 1, "Solid white", QImage::Format_Grayscale8, qRgb(255, 255, 255)},
      {"Gray", 16, "Solid white", QImage::Format_Grayscale8, qRgb(255, 255, 255)},
      {"Color", 8, "Solid white", QImage::Format_RGB888, qRgb(255, 255, 255)},
      {"Color", 1, "Solid black", QImage::Format_RGB888, qRgb(0, 0, 0)},
      {"Color", 1, "Solid white", QImage::Format_RGB888, qRgb(255, 255, 255)},
      {"Color", 16, "Solid white", QImage::Format_RGB888, qRgb(255, 255, 255)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.mode) + " " + std::to_string(f.depth) + " " + f.bild);
    Empfang e = scannen_mit(QByteArray("mode ") + f.mode + "\ndepth " + QByteArray::number(f.depth) +
                            "\ntest-picture \"" + f.bild + "\"\n");
    ASSERT_FALSE(e.bild.isNull()) << e.fehler.toStdString();
    EXPECT_EQ(e.bild.format(), f.format);
    EXPECT_EQ(e.bild.pixel(0, 0), f.farbe);
    EXPECT_EQ(e.bild.pixel(e.bild.width() - 1, e.bild.height() - 1), f.farbe);
  }
}

// Ways of transferring the same page must give the same picture.
TEST_F(ScannerTest, TransferVariantsGiveTheSamePicture) {
  struct Fall {
    const char* name;
    const char* gewohnt;
    const char* variante;
  };
  const Fall faelle[] = {
      {"three frames in another order", "mode Color\ntest-picture \"Color pattern\"\n",
       "mode Color\ntest-picture \"Color pattern\"\nthree-pass true\nthree-pass-order GBR\n"},
      {"small uneven reads", "test-picture \"Grid\"\n",
       "test-picture \"Grid\"\nread-limit true\nread-limit-size 997\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Empfang gewohnt = scannen_mit(f.gewohnt);
    Empfang variante = scannen_mit(f.variante);
    ASSERT_FALSE(gewohnt.bild.isNull()) << gewohnt.fehler.toStdString();
    ASSERT_FALSE(variante.bild.isNull()) << variante.fehler.toStdString();
    EXPECT_EQ(variante.bild.size(), gewohnt.bild.size());
    EXPECT_EQ(variante.bild.convertToFormat(QImage::Format_RGB32), gewohnt.bild.convertToFormat(QImage::Format_RGB32));
  }
}

TEST_F(ScannerTest, UnknownHeightStillGivesTheWholePage) {
  Empfang e = scannen_mit("hand-scanner true\ntest-picture \"Grid\"\n");
  ASSERT_FALSE(e.bild.isNull()) << e.fehler.toStdString();
  EXPECT_TRUE(e.fehler.isEmpty());
  // A hand scanner is 11 cm wide; the test backend picks the length itself.
  EXPECT_NEAR(e.bild.width(), 110 / 25.4 * 150, 2);
  EXPECT_GT(e.bild.height(), 100);
}

}  // namespace
