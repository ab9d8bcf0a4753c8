/*
 * Drives a TWebs window with simulated clicks and checks what it then shows or asks of its
 * surroundings. Click sequences go through a parameterised test that compares the visible text,
 * the caption of Button4 and the picture with the expected end state. The other tests cover the
 * program list, the focus, closing, and the hooks Webseite and Download, which are replaced by
 * lambdas that record their calls. One closing test runs the window's modal loop with a watcher on
 * the main window, to fix the order of the two closings.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "records/core/hauptfenster_dienste.h"
#include "shell/widgets/nachrichten.h"

namespace {

enum Klick { Programmversionen, Angebot, HilfeZurueck };
enum Text { Erster = 1, Zweiter = 2, Hilfetext = 3 };

struct Umschaltfall {
  const char* name;
  std::vector<Klick> klicks;
  Text sichtbar;
  const char* knopftext;
  int bild;  // 1 shown, 0 hidden, -1 not looked at
};

void PrintTo(const Umschaltfall& fall, std::ostream* os) { *os << fall.name; }

class NewsWindowToggles : public ::testing::TestWithParam<Umschaltfall> {};

TEST_P(NewsWindowToggles, OneTextVisibleAndHelpCaption) {
  const Umschaltfall& fall = GetParam();
  TWebs fenster;
  // isVisible() is false for children of a window that is not shown, so the checks below need
  // show() first.
  fenster.show();
  for (Klick k : fall.klicks) {
    // The casts give both branches one type, since the conditional operator does not convert two
    // different button pointers to their common base.
    QWidget* knopf = k == Programmversionen ? static_cast<QWidget*>(fenster.SpeedButton1)
                     : k == Angebot         ? static_cast<QWidget*>(fenster.SpeedButton2)
                                            : static_cast<QWidget*>(fenster.Button4);
    QTest::mouseClick(knopf, Qt::LeftButton);
  }
  EXPECT_EQ(fenster.Memo1->isVisible(), fall.sichtbar == Erster);
  EXPECT_EQ(fenster.Memo2->isVisible(), fall.sichtbar == Zweiter);
  EXPECT_EQ(fenster.Memo3->isVisible(), fall.sichtbar == Hilfetext);
  EXPECT_EQ(fenster.Button4->text(), QString::fromUtf8(fall.knopftext));
  if (fall.bild >= 0) {
    EXPECT_EQ(fenster.Image1->isVisible(), fall.bild == 1);
  }
}

// Back from the help leads to the first text, not to the one shown before it: offer_help_back goes
// Zweiter, Hilfetext, Erster and ends with the caption Hilfe.
INSTANTIATE_TEST_SUITE_P(
    Sequences, NewsWindowToggles,
    ::testing::Values(
        Umschaltfall{"as_created", {}, Erster, "Hilfe", 0}, Umschaltfall{"offer", {Angebot}, Zweiter, "Hilfe", 1},
        Umschaltfall{"offer_twice", {Angebot, Angebot}, Zweiter, "Hilfe", 1},
        Umschaltfall{"offer_then_versions", {Angebot, Programmversionen}, Erster, "Hilfe", 0},
        Umschaltfall{"versions_on_first_text", {Programmversionen}, Erster, "Hilfe", 0},
        Umschaltfall{"versions_offer_versions_offer",
                     {Programmversionen, Angebot, Programmversionen, Angebot},
                     Zweiter,
                     "Hilfe",
                     1},
        Umschaltfall{"help", {HilfeZurueck}, Hilfetext, "Zurück", -1},
        Umschaltfall{"help_back", {HilfeZurueck, HilfeZurueck}, Erster, "Hilfe", -1},
        Umschaltfall{"offer_help", {Angebot, HilfeZurueck}, Hilfetext, "Zurück", -1},
        Umschaltfall{"offer_help_back", {Angebot, HilfeZurueck, HilfeZurueck}, Erster, "Hilfe", -1},
        // While the help is up neither text button may bring a second text over it.
        Umschaltfall{"help_offer", {HilfeZurueck, Angebot}, Hilfetext, "Zurück", -1},
        Umschaltfall{"offer_help_versions", {Angebot, HilfeZurueck, Programmversionen}, Hilfetext, "Zurück", -1},
        Umschaltfall{"help_back_help", {HilfeZurueck, HilfeZurueck, HilfeZurueck}, Hilfetext, "Zurück", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewsWindow, HelpTextIsOurOwnAndReadOnly) {
  TWebs fenster;
  for (QPlainTextEdit* memo : {fenster.Memo1, fenster.Memo2, fenster.Memo3}) {
    SCOPED_TRACE(memo->objectName().toStdString());
    EXPECT_TRUE(memo->isReadOnly());
  }
  EXPECT_FALSE(fenster.Memo3->toPlainText().trimmed().isEmpty());
}

TEST(NewsWindow, ShowsNoProgramListWithoutConfiguredPrograms) {
  TWebs fenster;
  fenster.show();
  EXPECT_FALSE(fenster.GroupBox1->isVisible());
  const auto knoepfe = fenster.GroupBox1->findChildren<QRadioButton*>();
  EXPECT_EQ(knoepfe.size(), 21);
  // isHidden() asks the button itself. isVisible() would be false for each one anyway while the
  // group box is hidden.
  for (QRadioButton* knopf : knoepfe) {
    SCOPED_TRACE(knopf->objectName().toStdString());
    EXPECT_TRUE(knopf->isHidden());
  }
}

// The exit handler shows the window modally; "Schliessen" must end that
// modal loop and ask the main window to close.
// The main window's close seen from outside: when it came and what the news
// window showed then.
class Schliessbeobachter : public QObject {
 public:
  explicit Schliessbeobachter(const QWidget& nachrichten) : nachrichten_(nachrichten) {}
  int geschlossen = 0;
  // Starts as true so that a close event that never comes also fails the check for false.
  bool sichtbar_beim_schliessen = true;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override {
    if (event->type() == QEvent::Close) {
      ++geschlossen;
      sichtbar_beim_schliessen = nachrichten_.isVisible();
    }
    // The base class returns false, which lets the close event go on to the main window.
    return QObject::eventFilter(objekt, event);
  }

 private:
  const QWidget& nachrichten_;
};

TEST(NewsWindow, CloseEndsTheModalWindowAndClosesTheMainWindow) {
  QWidget haupt;
  haupt.show();
  Hauptfenster_Dienste_setzen({.Fenster = &haupt});
  TWebs fenster;
  Schliessbeobachter beobachter(fenster);
  haupt.installEventFilter(&beobachter);
  // exec() blocks, so the click is queued here and runs once the modal loop is turning.
  QTimer::singleShot(0, &fenster, [&] {
    if (!fenster.isVisible()) return;
    QTest::mouseClick(fenster.Button3, Qt::LeftButton);
    // Without done() a window that ignored the button would keep exec() from returning, and the
    // test would hang instead of failing.
    if (fenster.isVisible()) {
      ADD_FAILURE() << "window left open";
      fenster.done(QDialog::Rejected);
    }
  });
  fenster.exec();
  // The services hold the address of haupt, a local of this test, so they are emptied before it
  // goes out of scope.
  Hauptfenster_Dienste_setzen({});
  EXPECT_EQ(beobachter.geschlossen, 1);
  EXPECT_FALSE(beobachter.sichtbar_beim_schliessen);
  EXPECT_FALSE(haupt.isVisible());
  EXPECT_FALSE(fenster.isVisible());
  // Closing the window leaves the memo's own hidden flag alone, so this needs Memo1 to have been
  // hidden itself.
  EXPECT_TRUE(fenster.Memo1->isHidden());
}

TEST(NewsWindow, CloseWithoutMainWindowHookOnlyCloses) {
  TWebs fenster;
  fenster.show();
  QTest::mouseClick(fenster.Button3, Qt::LeftButton);
  EXPECT_FALSE(fenster.isVisible());
}

TEST(NewsWindow, WebsiteAsksTheMainWindow) {
  TWebs fenster;
  fenster.show();
  int gefragt = 0;
  fenster.Webseite = [&] { ++gefragt; };
  QTest::mouseClick(fenster.Button1, Qt::LeftButton);
  EXPECT_EQ(gefragt, 1);
  EXPECT_TRUE(fenster.isVisible());
}

struct Downloadfall {
  const char* name;
  int angewaehlt;  // 0: none
  std::vector<int> erwartet;
};

TEST(NewsWindow, DownloadOpensThePageOfTheCheckedProgramOnly) {
  const Downloadfall faelle[] = {
      {"none_checked", 0, {}},
      {"first", 1, {1}},
      {"without_focus_handler", 16, {16}},
      {"last", 21, {21}},
  };
  for (const Downloadfall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    TWebs fenster;
    fenster.show();
    std::vector<int> geoeffnet;
    fenster.Download = [&](int programm) { geoeffnet.push_back(programm); };
    if (fall.angewaehlt > 0)
      fenster.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(fall.angewaehlt))->setChecked(true);
    QTest::mouseClick(fenster.Button2, Qt::LeftButton);
    // Comparing the whole list also catches a second call for the same click: {16, 16} is not
    // {16}.
    EXPECT_EQ(geoeffnet, fall.erwartet);
  }
}

TEST(NewsWindow, DownloadWithoutHookDoesNothing) {
  TWebs fenster;
  fenster.show();
  fenster.RadioButton3->setChecked(true);
  QTest::mouseClick(fenster.Button2, Qt::LeftButton);
  EXPECT_TRUE(fenster.isVisible());
}

TEST(NewsWindow, ChoosingAProgramMovesTheFocusToDownload) {
  for (int nummer = 1; nummer <= 21; ++nummer) {
    SCOPED_TRACE(nummer);
    TWebs fenster;
    fenster.show();
    // The focus starts on Button1, so a program that moves it ends on Button2, while number 16
    // must leave it where it was.
    fenster.Button1->setFocus();
    fenster.findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(nummer))->click();
    QWidget* erwartet = nummer == 16 ? static_cast<QWidget*>(fenster.Button1) : fenster.Button2;
    // The window's own focusWidget() is used, which does not depend on the window being the active
    // one on the desktop.
    EXPECT_EQ(fenster.focusWidget(), erwartet);
  }
}

}  // namespace
