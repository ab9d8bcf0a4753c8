/*
 * Tests the picture viewer TBild, the print rectangle and the conversion of a fresh scan into a
 * JPEG receipt. Small generated pictures are written to the Belege folder, the global Belegname
 * selects one, and the tests then look at the window, at the files left on disk or at a printed
 * PDF turned back into pixels. The print scale lives in the global options and reaches Domivo.opt
 * only when the print button is pressed. Refusals are checked from both sides: what the user is
 * told and that no file appeared or changed.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/record.h"
#include "records/core/beleg.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/widgets/bildanzeige.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_faults.h"

namespace {

// The yellow mark covers the top left quarter of width and height; on 40 x 30 that is 10 x 7
// pixels, since the division drops the rest.
QImage picture(int w, int h, QColor colour = Qt::darkGreen) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(colour);
  // A mark in one corner, so that a picture stored upside down or cut shows.
  for (int y = 0; y < h / 4; ++y)
    for (int x = 0; x < w / 4; ++x) img.setPixel(x, y, qRgb(250, 250, 0));
  return img;
}

QByteArray encode(const QImage& img, const char* format, int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // A negative quality leaves the format's default in place, which is what the bitmaps use.
  if (quality >= 0) writer.setQuality(quality);
  EXPECT_TRUE(writer.write(img));
  return bytes;
}

class PictureViewerTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The options are global and would otherwise carry a scale over from the test before.
    Optionen.clear();
    ASSERT_TRUE(QDir().mkpath(path("Belege")));
  }

  void writeReceipt(const QString& name, const QByteArray& bytes) { writeFile("Belege/" + name, bytes); }
  bool hasReceipt(const QString& name) const { return QFile::exists(path("Belege/" + name)); }

  // Counts error boxes alone, so hints and questions do not disturb the expected numbers.
  int errorsShown() const {
    int n = 0;
    for (const auto& box : answerer_.shown) n += box.kind == messages::Kind::Error;
    return n;
  }
};

// The top left corner stays at (200, 100) whatever the scale, and a scale below 1 prints like 1.
// QRect's two-point form includes both corners, so 200 to 3399 is 3200 wide, 640 times 5. In the
// last case 30000 times 1000000 does not fit an int; the size is capped at half of INT_MAX, which
// leaves room for adding the origin.
TEST(PrintRectangle, OriginFixedAndSizeScaled) {
  struct Case {
    QSize picture;
    qint32 scale;
    QRect expected;
  } cases[] = {
      {{640, 480}, 5, QRect(QPoint(200, 100), QPoint(3399, 2499))},  // width 3200, height 2400
      {{640, 480}, 1, QRect(200, 100, 640, 480)},
      {{640, 480}, 0, QRect(200, 100, 640, 480)},  // a new options file holds 0
      {{640, 480}, -4, QRect(200, 100, 640, 480)},
      {{1, 1}, 3, QRect(200, 100, 3, 3)},
      {{30000, 20000}, 1000000, QRect(200, 100, INT_MAX / 2, INT_MAX / 2)},  // no overflow
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height() << " scale " << c.scale);
    EXPECT_EQ(Druckrechteck(c.picture, c.scale), c.expected);
  }
}

TEST_F(PictureViewerTest, ShowsReceiptFilesAndRefusesMissingOrBrokenOnes) {
  writeReceipt("rechnung.bmp", encode(picture(64, 48), "bmp"));
  writeReceipt("quittung.JPG", encode(picture(50, 40), "jpg", 90));
  writeReceipt("kaputt.jpg", QByteArray("kein Bild, nur Text"));
  writeFile("rechnung.bmp", encode(picture(64, 48), "bmp"));  // outside the receipt folder
  // Opening a named pipe for reading waits until somebody writes to it. The viewer therefore has
  // to look at the kind of file before it opens one, or this test would hang.
  ASSERT_TRUE(Pipe_anlegen(path("Belege/rohr.jpg")));
  ASSERT_TRUE(QDir().mkdir(path("Belege/ordner.jpg")));
  struct Case {
    const char* name;
    bool shown;
    QSize size;
    int errors;
  } cases[] = {
      {"rechnung.bmp", true, {64, 48}, 0}, {"quittung.jpg", true, {50, 40}, 0},  // found whatever the letter case
      {"fehlt.jpg", false, {}, 0},                                               // missing: nothing, no message
      {"kaputt.jpg", false, {}, 1},        {"../rechnung.bmp", false, {}, 0},    // never used as a path
      {"rohr.jpg", false, {}, 1},          {"ordner.jpg", false, {}, 1},         // no plain file: never blocks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new viewer for each case, so that the title of a refused receipt is the initial one and
    // not left over from the case before.
    TBild viewer;
    answerer_.shown.clear();
    Belegname = QString::fromUtf8(c.name);
    EXPECT_EQ(viewer.Belegdatei_anzeigen(), c.shown);
    EXPECT_EQ(errorsShown(), c.errors);
    EXPECT_EQ(viewer.isVisible(), c.shown);
    if (c.shown) {
      EXPECT_EQ(viewer.windowTitle(), "Angezeigtes Bild = " + Belegname);
      EXPECT_EQ(viewer.Image1->pixmap().size(), c.size);
    } else {
      EXPECT_EQ(viewer.windowTitle(), "Bild anzeigen.");
    }
  }
}

// A scan waits as a picture in memory until it is converted. Nothing but the .jpg may remain
// afterwards, while Belegname keeps its .bmp ending; switching the name is not part of the
// conversion.
TEST_F(PictureViewerTest, PendingScanBecomesJpegOfQuality20) {
  const QImage scan = picture(80, 60);
  Belegname = "Heizung.bmp";
  int refreshed = 0;
  EXPECT_EQ(Scan_umwandeln(scan, "Heizung", true, Belegname, [&] { ++refreshed; }), Umwandlung::Umgewandelt);

  EXPECT_FALSE(hasReceipt("Heizung.bmp"));
  const QByteArray jpg = readFile("Belege/Heizung.jpg");
  const QImage decoded = QImage::fromData(jpg, "jpg");
  ASSERT_FALSE(decoded.isNull());
  EXPECT_EQ(decoded.size(), scan.size());
  // Same encoder and picture: the bytes only match at the same quality.
  EXPECT_EQ(jpg, encode(QImage::fromData(encode(scan, "bmp"), "bmp"), "jpg", 20));
  EXPECT_NE(jpg, encode(QImage::fromData(encode(scan, "bmp"), "bmp"), "jpg", 75));
  // The callback runs twice during one successful conversion.
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(Belegname, "Heizung.bmp");
}

// A receipt file may belong to another booking, so a name taken as .jpg or .bmp, in whatever
// letter case, stops the conversion. The last three cases have no such file and stop for other
// reasons: nothing pending, a receipt name that does not fit the scan, or an empty scan name. In
// all six the folder must look as it did before.
TEST_F(PictureViewerTest, ConversionNeverTouchesExistingReceipts) {
  const QByteArray otherJpg = encode(picture(20, 20, Qt::red), "jpg", 90);
  const QByteArray otherBmp = encode(picture(20, 20, Qt::blue), "bmp");
  struct Case {
    const char* label;
    const char* existing;  // a receipt of another booking, or nothing
    QString scanname;
    bool pending;
    QString belegname;
    Umwandlung expected;
  } cases[] = {
      {"jpg of that name exists", "Dach.jpg", "Dach", true, "Dach.bmp", Umwandlung::Keine},
      {"jpg in other case exists", "DACH.JPG", "Dach", true, "Dach.bmp", Umwandlung::Keine},
      {"bmp of that name exists", "Dach.bmp", "Dach", true, "Dach.bmp", Umwandlung::Keine},
      {"no scan pending", nullptr, "Dach", false, "Dach.bmp", Umwandlung::Keine},
      {"receipt is another picture", nullptr, "Dach", true, "Keller.jpg", Umwandlung::Keine},
      {"empty scan name", nullptr, "", true, ".bmp", Umwandlung::Keine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts with an empty folder, because the list of files left over is compared as a
    // whole.
    QDir(path("Belege")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(path("Belege")));
    QByteArray before;
    if (c.existing) {
      before = QString(c.existing).endsWith("bmp", Qt::CaseInsensitive) ? otherBmp : otherJpg;
      writeReceipt(c.existing, before);
    }
    EXPECT_EQ(Scan_umwandeln(picture(80, 60), c.scanname, c.pending, c.belegname), c.expected);
    const QStringList left = QDir(path("Belege")).entryList(QDir::Files);
    EXPECT_EQ(left, c.existing ? QStringList{c.existing} : QStringList{});
    if (c.existing) {
      EXPECT_EQ(readFile(QString("Belege/") + c.existing), before);
    }
  }
}

// The scan name becomes part of a file name, so separators, "..", control characters and blanks at
// either end are refused with a hint. The receipt name is made to fit and the scan is pending,
// which leaves the name itself as the only reason. An empty name, by contrast, is passed over
// without a message.
TEST_F(PictureViewerTest, UnsafeScanNamesAreRefused) {
  for (const QString name : {"../Dach", "Unter/Dach", "Dach ", " Dach", "Da\tch", ".."}) {
    SCOPED_TRACE(name.toStdString());
    answerer_.shown.clear();
    EXPECT_EQ(Scan_umwandeln(picture(8, 8), name, true, name + ".bmp"), Umwandlung::Abgelehnt);
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].title, "Hinweis");
  }
  EXPECT_TRUE(QDir(path("Belege")).entryList(QDir::Files).isEmpty());
  // The names with ".." would land outside Belege, so the data folder and the folder above it are
  // searched as well.
  EXPECT_TRUE(QDir(Datenordner).entryList({"*.jpg", "*.bmp"}, QDir::Files).isEmpty());
  EXPECT_FALSE(QFile::exists(dir_.path() + "/../Dach.jpg"));
}

// Image1 shows the picture fitted to the window, Image2 the file in its own size, and they take
// turns as the widget of one scroll area. QScrollArea deletes a widget that setWidget replaces, so
// the old one has to be taken out before the other goes in.
TEST_F(PictureViewerTest, OriginalSizeAndWholeViewSwitch) {
  writeReceipt("gross.jpg", encode(picture(1600, 1200), "jpg", 90));
  Belegname = "gross.jpg";
  TBild viewer;
  viewer.Anzeigen(picture(30, 20));
  // States everything that makes up the whole view, so that each way back to it is held to the
  // same conditions.
  auto wholeView = [&] {
    EXPECT_TRUE(viewer.ScrollBox1->isVisible());
    EXPECT_EQ(viewer.ScrollBox1->widget(), viewer.Image1);
    EXPECT_TRUE(viewer.Image1->isVisible());
    EXPECT_FALSE(viewer.Image2->isVisible());
    EXPECT_TRUE(viewer.Button3->isVisible());
    EXPECT_FALSE(viewer.Button4->isVisible());
  };
  {
    SCOPED_TRACE("opened");
    wholeView();
    EXPECT_EQ(viewer.Image1->pixmap().size(), QSize(30, 20));  // the dialog's thumbnail, stretched
    EXPECT_EQ(viewer.Image1->size(), viewer.ScrollBox1->viewport()->size());
  }

  QTest::mouseClick(viewer.Button3, Qt::LeftButton);
  EXPECT_EQ(viewer.ScrollBox1->widget(), viewer.Image2);
  EXPECT_TRUE(viewer.Image2->isVisible());
  EXPECT_FALSE(viewer.Image1->isVisible());
  EXPECT_EQ(viewer.Image2->size(), QSize(1600, 1200));  // unscaled, from the file
  EXPECT_FALSE(viewer.Button3->isVisible());
  EXPECT_TRUE(viewer.Button4->isVisible());

  QTest::mouseClick(viewer.Button4, Qt::LeftButton);
  {
    SCOPED_TRACE("Gesamtansicht");
    wholeView();
  }

  // Closed by its close box in the unscaled view: the next opening starts whole.
  QTest::mouseClick(viewer.Button3, Qt::LeftButton);
  viewer.close();
  viewer.Anzeigen(picture(30, 20));
  {
    SCOPED_TRACE("reopened after close box");
    wholeView();
  }

  QTest::mouseClick(viewer.Button3, Qt::LeftButton);
  QTest::mouseClick(viewer.Button2, Qt::LeftButton);
  EXPECT_FALSE(viewer.isVisible());
  // isHidden() is the stricter check here: isVisible() is already false for every child of a
  // closed window, while isHidden() shows that the scroll area itself was hidden.
  EXPECT_TRUE(viewer.ScrollBox1->isHidden());
  EXPECT_EQ(viewer.ScrollBox1->widget(), viewer.Image1);
  // Opening with a null picture still has to bring the window back in the whole view.
  viewer.Anzeigen(QImage());
  {
    SCOPED_TRACE("reopened after Beenden");
    wholeView();
  }
}

// The thumbnail comes from the caller, so the window can be open without a file behind it. The
// button then changes the buttons but leaves the thumbnail in the scroll area, and no error is
// shown.
TEST_F(PictureViewerTest, OriginalSizeOfMissingFileOnlySwapsButtons) {
  Belegname = "weg.jpg";
  TBild viewer;
  viewer.Anzeigen(picture(30, 20));
  QTest::mouseClick(viewer.Button3, Qt::LeftButton);
  EXPECT_FALSE(viewer.Button3->isVisible());
  EXPECT_TRUE(viewer.Button4->isVisible());
  EXPECT_EQ(viewer.ScrollBox1->widget(), viewer.Image1);
  EXPECT_TRUE(viewer.Image1->isVisible());
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(PictureViewerTest, SpinEditKeepsScaleInMemoryUntilPrint) {
  Optionen.setInt32(Optionssatz::Bildmassstab, 3);
  Belegname = "x.jpg";
  TBild viewer;
  viewer.Anzeigen(QImage());
  EXPECT_EQ(viewer.RxSpinEdit1->value(), 3);
  viewer.RxSpinEdit1->setValue(7);
  // Turning the spin box changes the options in memory at once. The options file does not exist
  // yet at this point, and the print button creates it.
  EXPECT_EQ(Optionen.int32(Optionssatz::Bildmassstab), 7);
  EXPECT_FALSE(QFile::exists(path("Domivo.opt")));

  // Nothing to print, yet the scale is kept for the next run.
  QTest::mouseClick(viewer.Button1, Qt::LeftButton);
  const QByteArray opt = readFile("Domivo.opt");
  // The scale occupies the four bytes from 244 to 247, so a shorter file could not be read at that
  // place.
  ASSERT_GE(opt.size(), 248);
  EXPECT_EQ(readInt32(opt.constData() + 244), 7);
}

// Renders page 1 of a PDF at `dpi` and returns the box of its dark pixels.
QRect darkBox(const QString& pdf, int dpi) {
  QProcess p;
  // Without an output name pdftoppm writes the page to standard output. In a grey PGM each pixel
  // is one byte, which the loop below relies on.
  p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-f", "1", "-l", "1", pdf});
  // A program that is missing or runs longer than 30 seconds gives an empty rectangle, and the
  // comparisons on it then fail.
  if (!p.waitForFinished(30000)) return {};
  const QImage page = QImage::fromData(p.readAllStandardOutput(), "pgm");
  QRect box;
  for (int y = 0; y < page.height(); ++y) {
    const uchar* line = page.constScanLine(y);
    for (int x = 0; x < page.width(); ++x)
      if (line[x] < 128) box |= QRect(x, y, 1, 1);
  }
  return box;
}

// Belegname names the JPEG, yet the bitmap with the same base name is printed too, each as a job
// of its own. Printing and rendering both use 300 dpi on the full page, so one printer unit is one
// pixel and the print rectangle can be read straight off the picture.
TEST_F(PictureViewerTest, PrintsBitmapThenJpegAtTheScaleOnThePage) {
  QTemporaryDir out;
  writeReceipt("Beleg.bmp", encode(picture(40, 30, Qt::black), "bmp"));
  writeReceipt("Beleg.jpg", encode(picture(20, 10, Qt::black), "jpg", 95));
  Belegname = "Beleg.jpg";
  TBild viewer;
  QStringList jobs;
  viewer.Drucker_erzeugen = [&] {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setFullPage(true);
    printer->setResolution(300);
    // The number of jobs so far makes the file name. The list is cleared for each scale, so the
    // two files are written anew every time.
    jobs.append(out.filePath(QString("job%1.pdf").arg(jobs.size())));
    printer->setOutputFileName(jobs.last());
    return printer;
  };
  struct Case {
    qint32 scale;
    QSize bmp, jpg;
  } cases[] = {
      {0, {40, 30}, {20, 10}},
      {1, {40, 30}, {20, 10}},
      {5, {200, 150}, {100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale);
    jobs.clear();
    viewer.RxSpinEdit1->setValue(c.scale);
    QTest::mouseClick(viewer.Button1, Qt::LeftButton);
    ASSERT_EQ(jobs.size(), 2);
    const QRect bmp = darkBox(jobs[0], 300), jpg = darkBox(jobs[1], 300);
    // The yellow corner mark is light; the dark part starts right of and below it.
    EXPECT_NEAR(bmp.right() + 1, 200 + c.bmp.width(), 1);
    EXPECT_NEAR(bmp.bottom() + 1, 100 + c.bmp.height(), 1);
    // The box still reaches the left and top edges despite the light mark, because the rows below
    // it and the columns beside it are dark right up to the edge.
    EXPECT_NEAR(bmp.left(), 200, 1);
    EXPECT_NEAR(bmp.top(), 100, 1);
    EXPECT_NEAR(jpg.right() + 1, 200 + c.jpg.width(), 1);
    EXPECT_NEAR(jpg.bottom() + 1, 100 + c.jpg.height(), 1);
    EXPECT_EQ(readInt32(readFile("Domivo.opt").constData() + 244), c.scale);
  }
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

}  // namespace
