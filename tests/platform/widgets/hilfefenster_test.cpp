/*
 * Checks the help window against the built help file and against the Markdown pages under hilfe/
 * in the source tree. The first tests compare three sets of numbers: the contexts the program
 * sources open, the pages Hilfeseiten lists in the built file, and the links inside the Markdown.
 * The others drive the window through Hilfe_zeigen and inspect its widgets. The window is shared
 * through the accessor Hilfefenster(), so the fixture deletes it after each test.
 */
#include "platform/widgets/hilfefenster.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

const QString kHilfe = QStringLiteral(DOMIVO_HILFEDATEI);

// Context 0 is read from inhalt.md, any other from its number, so 250 reads hilfe/250.md. A file
// that cannot be opened gives an empty string, which then fails the title check.
QString seite(int kontext) {
  QFile f(QStringLiteral(DOMIVO_QUELLEN "/hilfe/") +
          (kontext == 0 ? QStringLiteral("inhalt") : QString::number(kontext)) + QStringLiteral(".md"));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The context numbers the programs' sources open: every literal number
// handed to a help call or given as a window's help context.
QSet<int> Kontexte_im_Code() {
  // Group 1 takes a plain number that ends a help call's arguments, group 2 the number a
  // Hilfekontext override returns. [^;] also matches line breaks, so a call spread over lines is
  // found, but the search stops at the end of the statement.
  static const QRegularExpression aufruf(
      QStringLiteral("Hilfe_(?:aufrufen|Aufrufen|zeigen)\\((?:[^;]*?,\\s*)?(\\d+)\\)|Hilfe_Aufrufen\\(\\)|"
                     "Hilfekontext\\(\\) const override \\{ return (\\d+);"));
  QSet<int> kontexte;
  // A new source folder has to be added here before its help calls are checked.
  for (const char* ordner : {"platform", "records", "printing", "shell", "watcher", "energy"}) {
    QDirIterator it(QStringLiteral(DOMIVO_QUELLEN "/") + QLatin1String(ordner),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (!f.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(f.readAll());
      for (auto m = aufruf.globalMatch(text); m.hasNext();) {
        const auto treffer = m.next();
        // At most one group takes part in a match, so joining both gives its number. Both are
        // empty for Hilfe_Aufrufen() without arguments, which counts as 0, the contents.
        const QString zahl = treffer.captured(1) + treffer.captured(2);
        kontexte << (zahl.isEmpty() ? 0 : zahl.toInt());
      }
    }
  }
  return kontexte;
}

class HelpTest : public ::testing::Test {
 protected:
  // Deleting a null pointer does nothing, so a test that opened no window needs no special case.
  void TearDown() override { delete Hilfefenster(); }
};

TEST_F(HelpTest, EveryContextTheCodeOpensHasItsPage) {
  const QList<int> seiten = Hilfeseiten(kHilfe);
  ASSERT_FALSE(seiten.isEmpty()) << "no help built at " << kHilfe.toStdString();
  const QSet<int> kontexte = Kontexte_im_Code();
  // The walk finds the calls (the main window's contents, the booking entry, Mahnwart's settings).
  for (const int k : {0, 150, 2900, 1600, 250}) EXPECT_TRUE(kontexte.contains(k)) << k;
  for (const int k : kontexte) EXPECT_TRUE(seiten.contains(k)) << "no page for context " << k;
}

TEST_F(HelpTest, EveryPageHasATitleIsInTheContentsAndLinksOnlyToPages) {
  const QList<int> seiten = Hilfeseiten(kHilfe);
  ASSERT_FALSE(seiten.isEmpty());
  // Takes the number from a link such as [Text](450.md). A link to inhalt.md has no number and is
  // not checked.
  static const QRegularExpression verweis(QStringLiteral("\\]\\((\\d+)\\.md\\)"));
  QSet<int> im_inhalt;
  for (auto m = verweis.globalMatch(seite(0)); m.hasNext();) im_inhalt << m.next().captured(1).toInt();
  for (const int k : seiten) {
    SCOPED_TRACE(k);
    const QString text = seite(k);
    EXPECT_TRUE(text.startsWith(QStringLiteral("# "))) << "a page starts with its title";
    // The contents page need not list itself.
    if (k != 0) {
      EXPECT_TRUE(im_inhalt.contains(k)) << "not in the contents";
    }
    for (auto m = verweis.globalMatch(text); m.hasNext();) {
      const int ziel = m.next().captured(1).toInt();
      EXPECT_TRUE(seiten.contains(ziel)) << "a link to the missing page " << ziel;
    }
  }
}

TEST_F(HelpTest, OpensAtTheContextsPageOrTheContents) {
  const struct {
    int kontext;
    int gezeigt;
    const char* titel;
  } faelle[] = {
      {2900, 2900, "So beginnen Sie"},
      {250, 250, "Buchung erfassen"},
      {0, 0, "Inhalt"},
      {4711, 0, "Inhalt"},  // a context without a page of its own
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.kontext);
    ASSERT_TRUE(Hilfe_zeigen(kHilfe, f.kontext));
    THilfefenster* h = Hilfefenster();
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->Kontext(), f.gezeigt);
    EXPECT_TRUE(h->Seite->toPlainText().startsWith(QString::fromUtf8(f.titel)))
        << h->Seite->toPlainText().left(60).toStdString();
    // The list's selection has to follow the page; each entry carries its context number under
    // UserRole.
    EXPECT_EQ(h->Inhalt->currentItem()->data(Qt::UserRole).toInt(), f.gezeigt);
  }
  // One window for every call.
  THilfefenster* erstes = Hilfefenster();
  Hilfe_zeigen(kHilfe, 150);
  EXPECT_EQ(Hilfefenster(), erstes);
}

TEST_F(HelpTest, AMissingOrForeignFileOpensNothing) {
  QTemporaryDir ordner;
  const QString fremd = ordner.filePath(QStringLiteral("Domivo-Hilfe.chm"));
  QFile f(fremd);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("ITSF\x03\x00\x00\x00 no help in here");
  // Closing flushes the buffered bytes to disk before the help code opens the same path.
  f.close();
  for (const QString& datei : {ordner.filePath(QStringLiteral("fehlt.chm")), fremd}) {
    SCOPED_TRACE(datei.toStdString());
    EXPECT_TRUE(Hilfeseiten(datei).isEmpty());
    EXPECT_FALSE(Hilfe_zeigen(datei, 2900));
    EXPECT_EQ(Hilfefenster(), nullptr);
  }
  // The real file opens again after a foreign one.
  EXPECT_TRUE(Hilfe_zeigen(kHilfe, 2900));
}

TEST_F(HelpTest, LinksBackAndSearch) {
  ASSERT_TRUE(Hilfe_zeigen(kHilfe, 2900));
  THilfefenster& h = *Hilfefenster();
  // Stands in for a click on a link. The relative address is the form the Markdown pages use.
  Q_EMIT h.Seite->anchorClicked(QUrl(QStringLiteral("450.md")));
  EXPECT_EQ(h.Kontext(), 450);
  EXPECT_TRUE(h.Zurueck->isEnabled());
  h.Zurueck->click();
  EXPECT_EQ(h.Kontext(), 2900);

  // The list keeps the pages holding the word; the page shown moves to one.
  h.Suche->setText(QStringLiteral("Zählerstand"));
  // setText does not emit returnPressed, so the search has to be started here.
  Q_EMIT h.Suche->returnPressed();
  int sichtbar = 0;
  for (int i = 0; i < h.Inhalt->count(); ++i) {
    // The expected hits come from the Markdown source of each page: an entry must be visible
    // exactly when its source holds the word in any case.
    const int k = h.Inhalt->item(i)->data(Qt::UserRole).toInt();
    const bool trifft = seite(k).contains(QStringLiteral("Zählerstand"), Qt::CaseInsensitive);
    EXPECT_EQ(!h.Inhalt->item(i)->isHidden(), trifft) << k;
    sichtbar += trifft;
  }
  EXPECT_GT(sichtbar, 1);
  EXPECT_TRUE(h.Seite->toPlainText().contains(QStringLiteral("Zählerstand"), Qt::CaseInsensitive));
  EXPECT_TRUE(h.Seite->textCursor().hasSelection());

  // An empty search brings the whole list back.
  h.Suche->clear();
  Q_EMIT h.Suche->returnPressed();
  for (int i = 0; i < h.Inhalt->count(); ++i) EXPECT_FALSE(h.Inhalt->item(i)->isHidden());
}

}  // namespace
