/*
 * Tests the report window on its own: fitting the page onto paper, paging through the preview, the
 * button bar, writing a PDF and closing. Testbericht draws a small report through the same global
 * drawing functions the real reports use, with Form14 naming the window they draw into. The PDF
 * tests then go through the save button or Pdf_schreiben and read the file back, with
 * PdfDateiWaehlen standing in for the file dialog. Form14 and the current printer are shared by
 * the whole process, so tests that touch them also check or restore them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "printing/widgets/berichtsfenster.h"
#include "records/core/hauptfenster_dienste.h"
#include "tests/support/bericht_test.h"
#include "tests/support/file_faults.h"

namespace {

// --- page frame maths ------------------------------------------------------

struct Papier {
  const char* name;
  // Printable area in device pixels, so the same sheet gives different sizes at different
  // resolutions.
  QSizeF pixel;
};

// Found by GoogleTest through argument lookup; a failing case is then reported by its name instead
// of a dump of the struct's bytes.
void PrintTo(const Papier& p, std::ostream* os) { *os << p.name; }

class Seitenabbildung_Test : public ::testing::TestWithParam<Papier> {};

TEST_P(Seitenabbildung_Test, ScalesUniformlyAndCentresThePage) {
  const QSizeF flaeche = GetParam().pixel;
  const QTransform t = Seitenabbildung(flaeche);
  // Where the whole logical page lands on the paper; the checks below look at this rectangle
  // instead of at single matrix entries.
  const QRectF seite = t.mapRect(QRectF(0, 0, Seite::PageWidth, Seite::PageHeight));

  EXPECT_FALSE(t.isRotating());
  EXPECT_DOUBLE_EQ(t.m11(), t.m22()) << "one scale for both axes";
  EXPECT_NEAR(seite.width() / seite.height(), 816.0 / 1056.0, 1e-9);
  // Fits on the paper and fills it along the tighter axis.
  EXPECT_GE(seite.left(), -1e-6);
  EXPECT_GE(seite.top(), -1e-6);
  EXPECT_LE(seite.right(), flaeche.width() + 1e-6);
  EXPECT_LE(seite.bottom(), flaeche.height() + 1e-6);
  // At least one side has to touch the paper edge, otherwise the page would fit but be smaller
  // than it could be.
  EXPECT_TRUE(std::abs(seite.width() - flaeche.width()) < 1e-6 || std::abs(seite.height() - flaeche.height()) < 1e-6);
  EXPECT_NEAR(seite.center().x(), flaeche.width() / 2, 1e-6);
  EXPECT_NEAR(seite.center().y(), flaeche.height() / 2, 1e-6);
}

// Worked through for portrait at 300 dpi: 2480 / 816 = 3.04 is less than 3508 / 1056 = 3.32, so
// the width decides, the page becomes about 3209 high and about 149 pixels stay free above and
// below. In landscape the height decides with 2480 / 1056 = 2.35, leaving about 796 pixels on the
// left and right.
INSTANTIATE_TEST_SUITE_P(A4, Seitenabbildung_Test,
                         ::testing::Values(Papier{"portrait 300 dpi", {2480, 3508}},
                                           Papier{"landscape 300 dpi", {3508, 2480}},
                                           Papier{"portrait 1200 dpi", {9921, 14031}},
                                           Papier{"landscape 1200 dpi", {14031, 9921}}));

TEST(Seitenabbildung, LetterPortraitAt96DpiIsTheIdentity) {
  // 8.5 by 11 inches at 96 dpi are exactly 816 by 1056 pixels, the logical page size, so neither
  // scaling nor shifting is left.
  EXPECT_TRUE(Seitenabbildung(QSizeF(816, 1056)).isIdentity());
}

// --- a small report drawn through the frame -------------------------------

// Three pages: a centred title, the page number, a band and a few rows.
void Testbericht(TForm14& fenster, int seiten) {
  // The drawing functions take no window argument, so this has to come before the first of them.
  // It stays set after the function returns, and the window must therefore outlive any later
  // drawing.
  Form14 = &fenster;
  const Druckeintrag eintrag{10, 1, 0, 3, 10, QStringLiteral("Arial")};
  fenster.NicePreview1->Clear();
  fenster.NicePreview1->BeginPage();
  for (Seitennummer = 1; Seitennummer <= seiten; ++Seitennummer) {
    // BeginPage has already opened page 1; calling Neue_Seite for it as well would leave an
    // additional page in front.
    if (Seitennummer > 1) Neue_Seite(eintrag);
    Schrift_setzen(eintrag.Schriftart, eintrag.Zeichengroesse + 3, true);
    const QString titel = QStringLiteral("Prüfbericht Übersicht");
    // Centring measures the title in the font just set, so Schrift_setzen has to come before
    // Textbreite.
    Text_ausgeben((Seite::PageWidth - Textbreite(titel)) / 2, Seite::MarginTop - 70, titel);
    // Taken while the larger title font is still active, so the row step below is based on the
    // title's height and not on that of the row text.
    Zeilenhoehe = Texthoehe(titel);
    Schrift_setzen(eintrag.Schriftart, eintrag.Zeichengroesse, false);
    Text_ausgeben(700, 60, QStringLiteral("Seite %1").arg(Seitennummer));
    Pinselfarbe(QColor(233, 231, 224));
    Rechteck(0, 90, Seite::PageWidth, 115);
    Text_ausgeben(6, 95, QStringLiteral("Spalte"));
    // The brush stays set until it is changed, so the band's colour is taken back before the rows
    // are drawn.
    Pinselfarbe(Qt::white);
    Druck_Y = 120;
    for (int z = 1; z <= 3; ++z) {
      // Advancing before drawing puts the first row one step below 120, clear of the band that
      // ends at 115.
      Druck_Y += Zeilenhoehe + eintrag.Zeilenabstand;
      // Set again in every row, because the number column of the row before left the alignment at
      // 2.
      Textausrichtung(0);
      Text_ausgeben(6, Druck_Y, QStringLiteral("Zeile %1.%2").arg(Seitennummer).arg(z));
      Textausrichtung(2);
      Text_ausgeben(500, Druck_Y, QStringLiteral("1.234,5%1").arg(z));
    }
    Linie(0, 1000, Seite::PageWidth, 1000);
  }
  fenster.NicePreview1->EndPage();
}

// --- navigation ------------------------------------------------------------

struct Schritt {
  const char* name;
  // A pointer to a member function, so one table can run through all four navigation methods.
  void (TNicePreview::*aktion)();
  int erwartet;
};

TEST(Vorschau, NavigationStaysWithinThePages) {
  TForm14 fenster;
  Testbericht(fenster, 3);
  TNicePreview& v = *fenster.NicePreview1;
  ASSERT_EQ(v.PageCount(), 3);
  ASSERT_EQ(v.CurrentPage(), 0);
  // The steps build on each other: each expected page holds only after all steps above it have
  // run. Prior on page 0 and next on page 2 must stay where they are.
  const Schritt folge[] = {
      {"prior on the first", &TNicePreview::PriorPage, 0},
      {"next", &TNicePreview::NextPage, 1},
      {"next", &TNicePreview::NextPage, 2},
      {"next on the last", &TNicePreview::NextPage, 2},
      {"prior", &TNicePreview::PriorPage, 1},
      {"first", &TNicePreview::FirstPage, 0},
      {"last", &TNicePreview::LastPage, 2},
      {"first", &TNicePreview::FirstPage, 0},
  };
  for (const Schritt& s : folge) {
    SCOPED_TRACE(s.name);
    (v.*s.aktion)();
    EXPECT_EQ(v.CurrentPage(), s.erwartet);
  }
}

TEST(Vorschau, ClearDropsPagesAndAnEmptyPreviewPrintsNothing) {
  TForm14 fenster;
  Testbericht(fenster, 3);
  // Leaves the current page at 2, so that the reset to 0 after Clear can be seen.
  fenster.NicePreview1->LastPage();
  fenster.NicePreview1->Clear();
  EXPECT_EQ(fenster.NicePreview1->PageCount(), 0);
  EXPECT_EQ(fenster.NicePreview1->CurrentPage(), 0);
  // With no pages the last index would be -1; the current page has to stay 0.
  fenster.NicePreview1->LastPage();
  EXPECT_EQ(fenster.NicePreview1->CurrentPage(), 0);

  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("leer.pdf"));
  QPrinter pdf;
  pdf.setOutputFormat(QPrinter::PdfFormat);
  pdf.setOutputFileName(datei);
  // Nothing to print counts as success, and no empty file may be created for it.
  EXPECT_TRUE(fenster.NicePreview1->PrintAll(pdf));
  EXPECT_FALSE(QFile::exists(datei));
}

TEST(Vorschau, ViewButtonsReplaceEachOther) {
  TForm14 fenster;
  Testbericht(fenster, 1);
  fenster.show();
  EXPECT_TRUE(fenster.Button1->isVisible());
  // Button1 and Button4 share one place in the bar, so exactly one of them may be visible at a
  // time.
  EXPECT_FALSE(fenster.Button4->isVisible());
  QTest::mouseClick(fenster.Button1, Qt::LeftButton);
  EXPECT_FALSE(fenster.Button1->isVisible());
  EXPECT_TRUE(fenster.Button4->isVisible());
  EXPECT_TRUE(fenster.NicePreview1->TwoPages());
  QTest::mouseClick(fenster.Button4, Qt::LeftButton);
  EXPECT_TRUE(fenster.Button1->isVisible());
  EXPECT_FALSE(fenster.Button4->isVisible());
  EXPECT_FALSE(fenster.NicePreview1->TwoPages());
}

TEST(Vorschau, ButtonsStandAroundTheMiddleOfTheBar) {
  TForm14 fenster;
  fenster.resize(1000, 700);
  fenster.show();
  // Positions are counted from the middle. With c = 500 and all buttons 75 wide, Button1 stands at
  // 335, Button2 at 415, Button3 at 495 and Button6 at 575, which leaves 5 pixels between
  // neighbours.
  const int c = fenster.Panel1->width() / 2;
  // Each button at least 75 wide; a wider caption widens it.
  for (QPushButton* b : {fenster.Button1, fenster.Button2, fenster.Button3, fenster.Button4, fenster.Button6})
    EXPECT_GE(b->width(), 75) << b->text().toStdString();
  EXPECT_EQ(fenster.Button1->x(), c - (2 * fenster.Button1->width() + 15));
  EXPECT_EQ(fenster.Button4->x(), fenster.Button1->x());
  EXPECT_EQ(fenster.Button2->x(), c - (fenster.Button2->width() + 10));
  EXPECT_EQ(fenster.Button3->x(), c - 5);
  EXPECT_EQ(fenster.Button6->x(), c + fenster.Button6->width());
  // No two buttons overlap.
  EXPECT_LT(fenster.Button1->geometry().right(), fenster.Button2->x());
  EXPECT_LT(fenster.Button2->geometry().right(), fenster.Button3->x());
  EXPECT_LT(fenster.Button3->geometry().right(), fenster.Button6->x());
  // QRect::right is the last pixel inside the rectangle, so a panel flush with the bar ends at
  // width - 1.
  EXPECT_EQ(fenster.Panel2->geometry().right(), fenster.Panel1->width() - 1);
}

// --- PDF -------------------------------------------------------------------

class PdfTest : public DialogTest {
 protected:
  // The current printer outlives the test, and a landscape setting left on it would reach the
  // tests that follow.
  void TearDown() override {
    Aktueller_Drucker().setPageOrientation(QPageLayout::Portrait);
    DialogTest::TearDown();
  }
};

TEST_F(PdfTest, WritesEveryPageWithItsTexts) {
  TForm14 fenster;
  Testbericht(fenster, 3);
  const QString datei = path(QStringLiteral("bericht.pdf"));
  // Replaces the file dialog, which would otherwise wait for a user.
  fenster.PdfDateiWaehlen = [&] { return datei; };
  QTest::mouseClick(fenster.Button6, Qt::LeftButton);

  ASSERT_TRUE(QFile::exists(datei));
  EXPECT_TRUE(answerer_.shown.isEmpty());
  // The extracted text ends each page with a form feed, so the parts are the pages; the empty part
  // after the last one is skipped.
  const QStringList seiten = Pdftext(datei).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(seiten.size(), 3);
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(s + 1);
    EXPECT_TRUE(seiten[s].contains(QStringLiteral("Prüfbericht Übersicht")));
    EXPECT_TRUE(seiten[s].contains(QStringLiteral("Seite %1").arg(s + 1)));
    EXPECT_TRUE(seiten[s].contains(QStringLiteral("Zeile %1.3").arg(s + 1)));
    // Guards against pages running together: page 1 must not contain "Zeile 2.1".
    EXPECT_FALSE(seiten[s].contains(QStringLiteral("Zeile %1.1").arg(s + 2)));
  }
  EXPECT_TRUE(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")).match(Pdfinfo(datei)).hasMatch());
}

TEST_F(PdfTest, LandscapeKeepsThePrinterAndItsOrientation) {
  QPrinter& drucker = Aktueller_Drucker();
  drucker.setPageOrientation(QPageLayout::Landscape);
  // Remembered for comparison after the PDF has been written.
  const QString name = drucker.printerName();
  TForm14 fenster;
  Testbericht(fenster, 1);
  const QString datei = path(QStringLiteral("quer.pdf"));
  fenster.PdfDateiWaehlen = [&] { return datei; };
  QTest::mouseClick(fenster.Button6, Qt::LeftButton);

  ASSERT_TRUE(QFile::exists(datei));
  const QString info = Pdfinfo(datei);
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  // Width is the first number of the page size and height the second, so landscape means the first
  // is larger.
  EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape sheet";
  EXPECT_TRUE(Pdftext(datei).contains(QStringLiteral("Prüfbericht Übersicht")));
  // The PDF went through its own printer: the current one is untouched.
  EXPECT_EQ(&Aktueller_Drucker(), &drucker);
  EXPECT_EQ(drucker.printerName(), name);
  EXPECT_TRUE(drucker.outputFileName().isEmpty());
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PdfTest, CancelWritesNothing) {
  TForm14 fenster;
  Testbericht(fenster, 2);
  bool gefragt = false;
  fenster.PdfDateiWaehlen = [&] {
    gefragt = true;
    // An empty name is how the chooser reports that the user cancelled.
    return QString();
  };
  QTest::mouseClick(fenster.Button6, Qt::LeftButton);
  EXPECT_TRUE(gefragt);
  EXPECT_TRUE(QDir(path(QString())).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(PdfTest, AnUnwritableFileIsReportedNotSilent) {
  TForm14 fenster;
  Testbericht(fenster, 1);
  // The folder "fehlt" does not exist, so no file can be created in it. Exactly one message is
  // expected.
  fenster.PdfDateiWaehlen = [&] { return path(QStringLiteral("fehlt/bericht.pdf")); };
  QTest::mouseClick(fenster.Button6, Qt::LeftButton);
  ASSERT_EQ(answerer_.shown.size(), 1);
}

// The printer writes its file in place: it gets a fresh file beside the
// chosen one, so a link there is never written through, a pipe never
// opened, and an older PDF stays whole until the new one is complete.
TEST_F(PdfTest, ALinkOrPipeUnderTheChosenNameIsRefusedAndAnOldPdfReplacedWhole) {
  TForm14 fenster;
  Testbericht(fenster, 1);
  const QString draussen = path(QStringLiteral("draussen.pdf"));
  struct Fall {
    const char* name;
    bool pipe;
    const char* grund;
  } const faelle[] = {
      {"link", false, "Sie ist eine symbolische Verknüpfung; durch eine Verknüpfung wird nicht geschrieben."},
      {"pipe", true, "Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Messages pile up in the answerer across cases; without clearing, the count of one below
    // would fail in the second.
    answerer_.shown.clear();
    const QString datei = path(QString::fromLatin1(f.name) + QStringLiteral(".pdf"));
    // This is the file the link points to. Its content must still read "fremd" afterwards, which
    // shows that nothing went through the link.
    writeFile(QStringLiteral("draussen.pdf"), "fremd");
    if (f.pipe)
      ASSERT_TRUE(Pipe_anlegen(datei));
    else
      ASSERT_TRUE(QFile::link(draussen, datei));
    EXPECT_FALSE(fenster.Pdf_schreiben(datei));
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].text,
              QStringLiteral("Die PDF-Datei \"%1\" konnte nicht geschrieben werden.\n").arg(datei) +
                  QString::fromUtf8(f.grund));
    EXPECT_EQ(readFile(QStringLiteral("draussen.pdf")), "fremd");
    // The refused link or pipe itself must still be there, neither deleted nor replaced by a
    // regular file.
    EXPECT_TRUE(f.pipe ? Ist_Pipe(datei) : QFileInfo(datei).isSymLink());
  }
  // An older PDF of that name is replaced, and no fresh file stays behind.
  writeFile(QStringLiteral("alt.pdf"), "alte Fassung");
  // Taken before writing, since the replacement is a different file and has to receive the old
  // one's permissions.
  const QFileDevice::Permissions rechte = QFileInfo(path(QStringLiteral("alt.pdf"))).permissions();
  ASSERT_TRUE(fenster.Pdf_schreiben(path(QStringLiteral("alt.pdf"))));
  EXPECT_TRUE(readFile(QStringLiteral("alt.pdf")).startsWith("%PDF"));
  EXPECT_EQ(QFileInfo(path(QStringLiteral("alt.pdf"))).permissions(), rechte) << "not the fresh file's 0600";
  // Hidden and system entries are included so that a leftover temporary file would show up and the
  // pipe is listed. The order is that of QDir's default sorting by name.
  EXPECT_EQ(QDir(path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            (QStringList{"alt.pdf", "draussen.pdf", "link.pdf", "pipe.pdf"}));
}

TEST_F(PdfTest, BeendenHidesTheWindowAndReleasesForm14) {
  TForm14 fenster;
  Testbericht(fenster, 1);
  fenster.show();
  ASSERT_EQ(Form14, &fenster);
  QTest::mouseClick(fenster.Button3, Qt::LeftButton);
  EXPECT_FALSE(fenster.isVisible());
  // A null Form14 keeps later code from drawing into a window that has been closed.
  EXPECT_EQ(Form14, nullptr);
}

// --- window ----------------------------------------------------------------

TEST_F(BerichtTest, BeendenHandsTheMainWindowBackAndFreesAWindowThatAskedForIt) {
  // Collects the calls to the main window in their order: the data view has to be shown before the
  // title is set.
  QStringList folge;
  Hauptfenster_Dienste_setzen({{}, [&] { folge << "Titel"; }, [&] { folge << "Datenbild"; }});
  // QPointer turns null by itself when the window is destroyed, which is how the deletion is
  // observed below without touching a dangling pointer.
  QPointer<TForm14> fenster = new TForm14;
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  Form14 = fenster;
  fenster->Termine_Drucken();
  fenster->show();
  QTest::mouseClick(fenster->Button3, Qt::LeftButton);
  EXPECT_EQ(folge, QStringList({"Datenbild", "Titel"}));
  EXPECT_EQ(Form14, nullptr);
  // Deletion on close is only posted, and no event loop runs here to deliver it, so the deferred
  // delete events are sent by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenster.isNull());
  // The services hold references to the local folge and must be dropped before it goes out of
  // scope.
  Hauptfenster_Dienste_setzen({});
}

TEST(Standarddrucker, TheSystemDefaultBecomesCurrentAgain) {
  QPrinter& drucker = Aktueller_Drucker();
  const QString vorher = drucker.printerName();
  Standarddrucker_lesen();
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  // Without a system default printer the name has to stay what it was.
  EXPECT_EQ(drucker.printerName(), standard.isNull() ? vorher : standard.printerName());
  EXPECT_EQ(&Aktueller_Drucker(), &drucker);
}

}  // namespace
