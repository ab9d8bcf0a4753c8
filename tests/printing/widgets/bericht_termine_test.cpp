/*
 * Prints the appointment list from a Termin.trm written by the test and checks page breaks,
 * columns, margin and the handling of a file that cannot be read. The records are built by termin,
 * joined without separators and written to the test folder; Termine_Drucken then fills the
 * preview, which is turned into a PDF whose text or word positions are examined. Print settings
 * come from Drucker.drk, so they have to be changed before the report is drawn.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "platform/core/dates.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "tests/support/bericht_test.h"

namespace {

// --- appointment list ------------------------------------------------------

TerminSatz termin(int i, int vorlauf = 7) {
  // The number i runs through all texts and also moves the date, counted from 1 January 2023: i =
  // 1 gives 02.01.2023. That makes each record recognisable on the page.
  TerminSatz t;
  t.setText(TerminSatz::Ort, QStringLiteral("Büro Weiß %1").arg(i));
  t.setText(TerminSatz::Name, QStringLiteral("Mieterin Jürgens %1").arg(i));
  t.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Zählerablesung %1").arg(i));
  t.setText(TerminSatz::Datum, dates::format(QDate(2023, 1, 1).addDays(i)));
  t.setText(TerminSatz::Uhrzeit, QStringLiteral("14:30"));
  t.setInt32(TerminSatz::Vorlauf, vorlauf);
  return t;
}

class TermineTest : public BerichtTest {
 protected:
  // With n = 0 this still writes a file, an empty one, which is a different case from having no
  // file at all.
  void termineSchreiben(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += termin(i).bytes();
    writeFile(QStringLiteral("Termin.trm"), b);
  }
};

TEST_F(TermineTest, PagesBreakAtTheRowsPerPageWithoutAnEmptyLastPage) {
  const struct {
    const char* name;
    int termine;  // -1: no file
    int zeilen;   // rows per page of entry 3; 0 keeps the default 53
    int seiten;
  } faelle[] = {
      {"no file", -1, 0, 1},
      {"empty file", 0, 0, 1},
      {"one", 1, 0, 1},
      {"a full page", 53, 0, 1},
      {"one more", 54, 0, 2},
      {"two full pages", 106, 0, 2},
      {"three rows of 20", 60, 20, 3},
      {"no positive count: one row a page", 3, -1, 3},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // All cases share one test folder. Both files are removed first, or a case would inherit the
    // appointments or the row limit of the one before.
    QFile::remove(path(QStringLiteral("Termin.trm")));
    QFile::remove(path(QStringLiteral("Drucker.drk")));
    if (f.termine >= 0) termineSchreiben(f.termine);
    if (f.zeilen != 0) einstellen(Druck_Termine, &Druckersatzdaten::Anzahl_Zeilen, f.zeilen);

    TForm14 fenster;
    fenster.Termine_Drucken();
    ASSERT_EQ(fenster.NicePreview1->PageCount(), f.seiten);
    const QStringList seiten = Seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), f.seiten);
    // Mirrors the rule for the limit: a positive value counts as it is, a negative one means one
    // row a page, and 0 in the table leaves the default of 53.
    const int jeSeite = f.zeilen > 0 ? f.zeilen : f.zeilen < 0 ? 1 : 53;
    int gesehen = 0;
    for (int s = 0; s < f.seiten; ++s) {
      SCOPED_TRACE(s + 1);
      EXPECT_TRUE(seiten[s].contains(QStringLiteral("Termine Gesamtübersicht")));
      EXPECT_TRUE(seiten[s].contains(QRegularExpression(QStringLiteral("Seite %1\\b").arg(s + 1))));
      const int zeilen = seiten[s].count(QStringLiteral(" Tage"));
      // Expects full pages and then the rest. With 54 appointments page 1 has min(53, 54) = 53
      // rows and page 2 has min(53, 54 - 53) = 1. The max turns the -1 for a missing file into 0
      // rows.
      EXPECT_EQ(zeilen, std::min(jeSeite, std::max(0, f.termine) - gesehen));
      if (f.termine > 0) {
        EXPECT_GT(zeilen, 0) << "a page without rows";
      }
      gesehen += zeilen;
    }
    EXPECT_EQ(gesehen, std::max(0, f.termine));
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
}

TEST_F(TermineTest, RowsShowTheFieldsInTheirColumns) {
  QByteArray b = termin(1, 7).bytes();
  TerminSatz lang = termin(2, 123);
  // A time of blanks around the colon is a time left unfilled; the row must still be printed.
  lang.setText(TerminSatz::Uhrzeit, QStringLiteral("  :  "));
  lang.setText(TerminSatz::Datum, QStringLiteral("01.01.2020"));  // the past prints like any other
  b += lang.bytes();
  writeFile(QStringLiteral("Termin.trm"), b);

  TForm14 fenster;
  fenster.Termine_Drucken();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Termine Gesamtübersicht"));
  const QString text = Seitentexte(pdf(fenster)).value(0);

  const QStringList kopf = {"Datum", "Zeit", "Hinweis", "Für wen", "Termin", "Vorlauf"};
  const QString kopfzeile = text.split(QLatin1Char('\n')).filter(QStringLiteral("Hinweis")).value(0);
  // Starting at -1 makes a missing heading fail too, since indexOf returns -1 for it and -1 is not
  // greater than any earlier position.
  qsizetype vorher = -1;
  for (const QString& k : kopf) {
    SCOPED_TRACE(k.toStdString());
    const qsizetype pos = kopfzeile.indexOf(k);
    EXPECT_GT(pos, vorher);
    vorher = pos;
  }
  EXPECT_TRUE(text.contains(QStringLiteral("Erstellt am:")));
  EXPECT_TRUE(text.contains(dates::format(QDate::currentDate())));

  // Text 2 (offset 0) under "Hinweis", Text 1 under "Für wen", Text 3 under "Termin".
  const QStringList zeilen = text.split(QLatin1Char('\n')).filter(QStringLiteral(" Tage"));
  ASSERT_EQ(zeilen.size(), 2);
  const QStringList folge = {"02.01.2023", "14:30", "Büro Weiß 1", "Mieterin Jürgens 1", "Zählerablesung 1", "7 Tage"};
  vorher = -1;
  for (const QString& t : folge) {
    SCOPED_TRACE(t.toStdString());
    const qsizetype pos = zeilen[0].indexOf(t);
    EXPECT_GT(pos, vorher);
    vorher = pos;
  }
  EXPECT_TRUE(zeilen[1].contains(QStringLiteral("01.01.2020")));
  EXPECT_TRUE(zeilen[1].contains(QStringLiteral("123 Tage")));
}

// The same appointment is printed twice, first with the default margin and then with 15, and the
// word positions are compared. The first report must be drawn before einstellen changes the
// settings.
TEST_F(TermineTest, TheLeftMarginMovesCellsTwiceButNotTheInformationLine) {
  termineSchreiben(1);
  TForm14 ohne;
  ohne.Termine_Drucken();
  const QString a = pdf(ohne, QStringLiteral("a.pdf"));
  einstellen(Druck_Termine, &Druckersatzdaten::Linker_Rand, 15);
  TForm14 mit;
  mit.Termine_Drucken();
  const QString b = pdf(mit, QStringLiteral("b.pdf"));

  const QList<Wort> wa = Woerter(a), wb = Woerter(b);
  // Scale between the report's page units and the PDF's word coordinates. A margin of 15 applied
  // twice is 30 page units, so the cells must move by 30 * k.
  const double k = massstab(wa, "Erstellt");
  for (const char* wort : {"Datum", "Vorlauf", "02.01.2023", "Tage"}) {
    SCOPED_TRACE(wort);
    EXPECT_NEAR(Erstes_Wort(wb, wort).x0 - Erstes_Wort(wa, wort).x0, 30 * k, 0.5);
  }
  for (const char* wort : {"Seite", "Erstellt"}) {
    SCOPED_TRACE(wort);
    EXPECT_NEAR(Erstes_Wort(wb, wort).x0, Erstes_Wort(wa, wort).x0, 0.01);
  }
  // Rows stand below the band and the headings inside it.
  EXPECT_GT(Erstes_Wort(wa, "02.01.2023").y0, Erstes_Wort(wa, "Datum").y1);
}

TEST_F(TermineTest, AnUnreadableFileSaysThePrintoutIsIncompleteAndStillGivesThePage) {
  // A folder under the file's name exists but cannot be read as a file, which separates this case
  // from a missing file, where no message is shown.
  ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Termin.trm")));
  TForm14 fenster;
  fenster.Termine_Drucken();
  EXPECT_EQ(fenster.NicePreview1->PageCount(), 1);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("unvollständig")));
  EXPECT_TRUE(Seitentexte(pdf(fenster)).value(0).contains(QStringLiteral("Termine Gesamtübersicht")));
}

}  // namespace
