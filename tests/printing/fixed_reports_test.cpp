/*
 * Prints the appointment list and the single booking through TForm14, writes the pages to a PDF
 * and reads that back with pdftotext. Record files and print settings go into the data folder
 * first, and globals such as Satznummer, AktivesObjekt, Beschriftungen and Optionen must be set
 * before the print call that uses them. Checks then compare page counts, the order of texts within
 * a line, and word positions in PDF points, scaled by two header words whose page units are known.
 * The remaining tests cover the number format, closing the window and the current printer.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "platform/core/dates.h"
#include "printing/core/drucker.h"
#include "printing/core/zahltext.h"
#include "printing/widgets/tform14.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "tests/support/data_folder.h"

namespace {

// --- the general number format ---------------------------------------------

TEST(Zahl_allgemein, GermanDigitsWithoutGroupingOrTrailingZeros) {
  // Small numbers change form between the cases 0.00001, which stays 0,00001, and 0.0000012, which
  // becomes 1,2E-6. Exponents carry neither a plus sign nor leading zeros. The literal in the last
  // case already rounds to the double 10 when it is compiled.
  const struct {
    double wert;
    const char* text;
  } faelle[] = {
      {-12.5, "-12,5"},
      {100, "100"},
      {0, "0"},
      {1234567.891, "1234567,891"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {-1.5e20, "-1,5E20"},
      {0.00001, "0,00001"},
      {0.0000012, "1,2E-6"},
      {9.9999999999999999, "10"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Zahl_allgemein(f.wert), QString::fromUtf8(f.text));
  }
}

// --- reading the PDF back --------------------------------------------------

QString ausfuehren(const QString& programm, const QStringList& argumente) {
  // Works without an event loop and waits at most 30 seconds. If the program cannot be started the
  // result is an empty string, so the failure shows in the caller's checks for text.
  QProcess p;
  p.start(programm, argumente);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Page texts of a PDF, one entry per page.
QStringList seitentexte(const QString& datei) {
  // pdftotext ends every page with a form feed, and skipping empty parts drops the piece behind
  // the last one. A page without any text drops out too, so the list counts only pages that carry
  // some. The layout option keeps columns side by side, which the checks of column order depend
  // on.
  return ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), datei, QStringLiteral("-")})
      .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// The box runs from the upper left to the lower right corner, with y growing downward: a larger y0
// stands lower on the page.
struct Wort {
  QString text;
  double x0, y0, x1, y1;
};

// Every word of page 1 with its box in PDF points.
QList<Wort> woerter(const QString& datei) {
  const QString html =
      ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                               QStringLiteral("-l"), QStringLiteral("1"), datei, QStringLiteral("-")});
  // The text is the fifth group but the first member of Wort. It stays escaped as in HTML, so a
  // word with an ampersand would not be found by its plain spelling.
  static const QRegularExpression wort(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  QList<Wort> liste;
  for (const auto& m : wort.globalMatch(html))
    liste.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                  m.captured(4).toDouble()});
  return liste;
}

// Takes the first exact match, so a word that occurs twice gives its earlier place. A missing word
// is recorded as a failure and yields zero coordinates, because a function with a return value
// cannot use ASSERT.
Wort erstesWort(const QList<Wort>& liste, const QString& text) {
  for (const Wort& w : liste)
    if (w.text == text) return w;
  ADD_FAILURE() << "no word " << text.toStdString();
  return {};
}

// PDF points per page unit, from two left-aligned texts of the header whose
// x the report fixes: "Seite" at 720 and another text at 8.
double massstab(const QList<Wort>& liste, const char* bei8) {
  // The two left edges are 720 - 8 = 712 units apart.
  return (erstesWort(liste, "Seite").x0 - erstesWort(liste, bei8).x0) / 712.0;
}

class BerichtTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Druckersatz is global, so margins or row counts set by an earlier test would otherwise carry
    // over into this one.
    Druckersatz = Druckersatzdaten();
  }

  // One value of a print settings entry, stored in "Drucker.drk".
  void einstellen(Druckbericht k, Int32Field (*feld)(int), qint32 wert) {
    // Loading the stored settings first means that saving changes this one field and writes the
    // others back. The function passed as feld turns the report's entry number into the field to
    // set.
    Drucker_lesen();
    Druckersatz.setInt32(feld(k), wert);
    ASSERT_TRUE(Drucker_speichern());
  }

  // The PDF lands in the data folder. A test that compares two printouts must pass different
  // names, or the second would replace the first.
  QString pdf(TForm14& fenster, const QString& name = QStringLiteral("bericht.pdf")) {
    const QString datei = path(name);
    EXPECT_TRUE(fenster.Pdf_schreiben(datei));
    return datei;
  }
};

// --- appointment list ------------------------------------------------------

TerminSatz termin(int i, int vorlauf = 7) {
  // The number i makes each record's texts unique and moves its date i days past 1 January 2023,
  // so termin(1) falls on 02.01.2023, the date later tests look for.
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
  // Records follow each other with no header or separator. With n = 0 this still writes a file, an
  // empty one, which is a different case from no file at all.
  void termineSchreiben(int n) {
    QByteArray b;
    for (int i = 1; i <= n; ++i) b += termin(i).bytes();
    writeFile(QStringLiteral("Termin.trm"), b);
  }
};

TEST_F(TermineTest, PagesBreakAtTheRowsPerPageWithoutAnEmptyLastPage) {
  // The edges lie at full pages: 53 rows fill one page, 54 need a second, and 106 = 2 × 53 must
  // not open an empty third.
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
    // Both files go before each case, since one that keeps the default of 53 must not find the row
    // count stored by another.
    QFile::remove(path(QStringLiteral("Termin.trm")));
    QFile::remove(path(QStringLiteral("Drucker.drk")));
    if (f.termine >= 0) termineSchreiben(f.termine);
    if (f.zeilen != 0) einstellen(Druck_Termine, &Druckersatzdaten::Anzahl_Zeilen, f.zeilen);

    TForm14 fenster;
    fenster.Termine_Drucken();
    // Page count and text pages are asserted, not just expected, because the loop below indexes by
    // page.
    ASSERT_EQ(fenster.NicePreview1->PageCount(), f.seiten);
    const QStringList seiten = seitentexte(pdf(fenster));
    ASSERT_EQ(seiten.size(), f.seiten);
    const int jeSeite = f.zeilen > 0 ? f.zeilen : f.zeilen < 0 ? 1 : 53;
    int gesehen = 0;
    for (int s = 0; s < f.seiten; ++s) {
      SCOPED_TRACE(s + 1);
      EXPECT_TRUE(seiten[s].contains(QStringLiteral("Termine Gesamtübersicht")));
      // The word boundary keeps "Seite 1" from matching a page numbered 10 or higher.
      EXPECT_TRUE(seiten[s].contains(QRegularExpression(QStringLiteral("Seite %1\\b").arg(s + 1))));
      // Each row ends in its lead time, such as "7 Tage", and no heading contains that word, so
      // counting it counts the rows.
      const int zeilen = seiten[s].count(QStringLiteral(" Tage"));
      // A page holds the full count or what is left. With 54 appointments, page 1 has min(53, 54)
      // = 53 rows and page 2 has min(53, 54 - 53) = 1.
      EXPECT_EQ(zeilen, std::min(jeSeite, std::max(0, f.termine) - gesehen));
      if (f.termine > 0) {
        EXPECT_GT(zeilen, 0) << "a page without rows";
      }
      gesehen += zeilen;
    }
    EXPECT_EQ(gesehen, std::max(0, f.termine));
    // A missing or empty file is an ordinary state and must not bring up a message.
    EXPECT_TRUE(answerer_.shown.isEmpty());
  }
}

TEST_F(TermineTest, RowsShowTheFieldsInTheirColumns) {
  QByteArray b = termin(1, 7).bytes();
  // The second record holds the unusual values: a time mask without digits, a past date and a lead
  // time of three digits.
  TerminSatz lang = termin(2, 123);
  lang.setText(TerminSatz::Uhrzeit, QStringLiteral("  :  "));
  lang.setText(TerminSatz::Datum, QStringLiteral("01.01.2020"));  // the past prints like any other
  b += lang.bytes();
  writeFile(QStringLiteral("Termin.trm"), b);

  TForm14 fenster;
  fenster.Termine_Drucken();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Termine Gesamtübersicht"));
  const QString text = seitentexte(pdf(fenster)).value(0);

  const QStringList kopf = {"Datum", "Zeit", "Hinweis", "Für wen", "Termin", "Vorlauf"};
  const QString kopfzeile = text.split(QLatin1Char('\n')).filter(QStringLiteral("Hinweis")).value(0);
  // Each heading must start to the right of the one before. A heading that is missing gives -1,
  // which is not greater than the previous position either, so the same check catches it.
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

TEST_F(TermineTest, TheLeftMarginMovesCellsTwiceButNotTheInformationLine) {
  termineSchreiben(1);
  // This printout has to come before the margin is stored, as it serves as the reference for the
  // shift.
  TForm14 ohne;
  ohne.Termine_Drucken();
  const QString a = pdf(ohne, QStringLiteral("a.pdf"));
  einstellen(Druck_Termine, &Druckersatzdaten::Linker_Rand, 15);
  TForm14 mit;
  mit.Termine_Drucken();
  const QString b = pdf(mit, QStringLiteral("b.pdf"));

  const QList<Wort> wa = woerter(a), wb = woerter(b);
  // Both words used for the scale belong to the line the margin does not move, so either printout
  // would give the same factor.
  const double k = massstab(wa, "Erstellt");
  for (const char* wort : {"Datum", "Vorlauf", "02.01.2023", "Tage"}) {
    SCOPED_TRACE(wort);
    // A margin of 15 units counts twice for cells, which makes 30 units, converted to points by k.
    EXPECT_NEAR(erstesWort(wb, wort).x0 - erstesWort(wa, wort).x0, 30 * k, 0.5);
  }
  for (const char* wort : {"Seite", "Erstellt"}) {
    SCOPED_TRACE(wort);
    EXPECT_NEAR(erstesWort(wb, wort).x0, erstesWort(wa, wort).x0, 0.01);
  }
  // Rows stand below the band and the headings inside it.
  EXPECT_GT(erstesWort(wa, "02.01.2023").y0, erstesWort(wa, "Datum").y1);
}

TEST_F(TermineTest, AnUnreadableFileSaysThePrintoutIsIncompleteAndStillGivesThePage) {
  // A folder under the file's name cannot be opened as a file, yet it exists, so this is not the
  // silent case of a missing file.
  ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Termin.trm")));
  TForm14 fenster;
  fenster.Termine_Drucken();
  EXPECT_EQ(fenster.NicePreview1->PageCount(), 1);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("unvollständig")));
  EXPECT_TRUE(seitentexte(pdf(fenster)).value(0).contains(QStringLiteral("Termine Gesamtübersicht")));
}

// --- single booking --------------------------------------------------------

Objektsatz buchung(const QString& wohnung, double betrag, qint32 ueberwacht) {
  // Only the values that the tests vary are parameters. The appointment date is the empty input
  // mask, blanks around two dots, and not an empty text.
  Objektsatz b;
  b.setText(Objektsatz::Wohnung, wohnung);
  b.setText(Objektsatz::Rubrik, QStringLiteral("Heizung"));
  b.setText(Objektsatz::Bezeichnung, QStringLiteral("Wartung Brenner"));
  b.setText(Objektsatz::Zahlungspartner, QStringLiteral("Müller GmbH"));
  b.setNumber(Objektsatz::Betrag, betrag);
  b.setText(Objektsatz::Datum, QStringLiteral("15.03.2024"));
  b.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
  b.setText(Objektsatz::Belegbild, QStringLiteral("beleg1.jpg"));
  b.setText(Objektsatz::Sonstiges, QStringLiteral("Sonstwas"));
  b.setText(Objektsatz::Hersteller, QStringLiteral("Viessmann"));
  b.setText(Objektsatz::Kundendienst, QStringLiteral("Kundendienst Süd"));
  b.setInt32(Objektsatz::Termin_ueberwacht, ueberwacht);
  b.setInt32(Objektsatz::Vorlauf, 14);
  b.setText(Objektsatz::Bemerkung, QStringLiteral("jährlich"));
  return b;
}

class DatensatzTest : public BerichtTest {
 protected:
  void SetUp() override {
    BerichtTest::SetUp();
    // The active object's name also decides the booking file, "Haus Nord.kvd".
    AktivesObjekt = QStringLiteral("Haus Nord");
    // The empty entry at index 0 makes array index and caption slot agree. Slots 1 to 11 are set
    // anew for each test because the captions are global and one test renames the first.
    const char* standard[] = {"",           "Wohnung",     "Rubrik",     "Bezeichnung", "Gezahlt an", "Betrag",
                              "Gekauft am", "Termindatum", "Bild Beleg", "Sonstiges",   "Hersteller", "Kundendienst"};
    for (int i = 1; i <= 11; ++i) Beschriftungen.setSlot(i, QString::fromUtf8(standard[i]));
    Optionen.setText(Optionssatz::Waehrungstext, QStringLiteral("€"));
  }
  void buchungenSchreiben(const QList<Objektsatz>& saetze) {
    QByteArray b;
    for (const Objektsatz& s : saetze) b += s.bytes();
    writeFile(QStringLiteral("Haus Nord.kvd"), b);
  }
  // The text behind the colon of the row with that caption.
  static QString wert(const QString& text, const QString& beschriftung) {
    // The caption must fill the line from its start up to blanks and a colon. That way "Termin"
    // matches neither "Termindatum" nor "Terminvorlauf", whose next character is a letter.
    const auto m = QRegularExpression(QStringLiteral("^\\s*%1\\s+:(.*)$").arg(QRegularExpression::escape(beschriftung)),
                                      QRegularExpression::MultilineOption)
                       .match(text);
    // A row that is absent gives a marker of its own, so it cannot pass for a row that is present
    // with an empty value.
    return m.hasMatch() ? m.captured(1).trimmed() : QStringLiteral("<no row>");
  }
};

TEST_F(DatensatzTest, PrintsTheNumberedBookingRowByRow) {
  // A renamed first caption shows that the row takes its label from the current captions.
  Beschriftungen.setSlot(1, QStringLiteral("Konto"));
  buchungenSchreiben({buchung(QStringLiteral("EG links"), 100, 1), buchung(QStringLiteral("OG rechts"), -12.5, 0),
                      buchung(QStringLiteral("DG"), 1, 1)});
  // Booking numbers start at 1, so 2 means "OG rechts". Its neighbours on both sides differ, which
  // exposes an index that is off by one.
  Satznummer = 2;
  TForm14 fenster;
  fenster.datensatz_drucken();
  EXPECT_EQ(fenster.windowTitle(), QStringLiteral("Ausdruck Datensatz Nr. 2"));
  ASSERT_EQ(fenster.NicePreview1->PageCount(), 1);
  const QStringList seiten = seitentexte(pdf(fenster));
  ASSERT_EQ(seiten.size(), 1);
  const QString& text = seiten[0];

  EXPECT_TRUE(text.contains(QStringLiteral("Datensatz Nr. 2")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ausdruck Datensatz Nr. 2")));
  EXPECT_TRUE(text.contains(QStringLiteral(": Haus Nord.kvd")));
  EXPECT_TRUE(text.contains(QStringLiteral(": ") + dates::format(QDate::currentDate())));
  EXPECT_TRUE(text.contains(QStringLiteral("Seite 1")));
  // The empty date mask prints its two dots, which read back as ". .". The last caption brings a
  // colon of its own in front of the one that separates the value.
  const struct {
    const char* beschriftung;
    const char* wert;
  } zeilen[] = {
      {"Konto", "OG rechts"},
      {"Rubrik", "Heizung"},
      {"Bezeichnung", "Wartung Brenner"},
      {"Gezahlt an", "Müller GmbH"},
      {"Betrag", "-12,5 €"},
      {"Gekauft am", "15.03.2024"},
      {"Termindatum", ". ."},
      {"Bild Beleg", "beleg1.jpg"},
      {"Sonstiges", "Sonstwas"},
      {"Hersteller", "Viessmann"},
      {"Kundendienst", "Kundendienst Süd"},
      {"Termin", "Nein"},
      {"Terminvorlauf", "14"},
      {"Bemerkung:", "jährlich"},
  };
  for (const auto& z : zeilen) {
    SCOPED_TRACE(z.beschriftung);
    EXPECT_EQ(wert(text, QString::fromUtf8(z.beschriftung)), QString::fromUtf8(z.wert));
  }
  EXPECT_EQ(text.count(QStringLiteral("Sonstwas")), 1);
  EXPECT_FALSE(text.contains(QStringLiteral("EG links")));
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(DatensatzTest, AmountAndWatchFlag) {
  // Flag 1 prints Ja and 0 prints Nein, while another value such as 2 leaves the row empty.
  // Amounts use the general number format followed by the currency text.
  const struct {
    double betrag;
    qint32 flag;
    const char* betragText;
    const char* terminText;
  } faelle[] = {
      {100, 1, "100 €", "Ja"},
      {-1234.56, 0, "-1234,56 €", "Nein"},
      {0.1 + 0.2, 2, "0,3 €", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.betragText);
    buchungenSchreiben({buchung(QStringLiteral("EG"), f.betrag, f.flag)});
    Satznummer = 1;
    TForm14 fenster;
    fenster.datensatz_drucken();
    const QString text = seitentexte(pdf(fenster)).value(0);
    EXPECT_EQ(wert(text, QStringLiteral("Betrag")), QString::fromUtf8(f.betragText));
    EXPECT_EQ(wert(text, QStringLiteral("Termin")), QString::fromUtf8(f.terminText));
  }
}

TEST_F(DatensatzTest, ANumberThatNamesNoBookingPrintsNoStaleValues) {
  const struct {
    const char* name;
    bool datei;
    qint32 nummer;
  } faelle[] = {{"zero", true, 0}, {"past the end", true, 3}, {"no booking file", false, 1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    answerer_.shown.clear();
    QFile::remove(path(QStringLiteral("Haus Nord.kvd")));
    if (f.datei) buchungenSchreiben({buchung(QStringLiteral("EG"), 5, 1), buchung(QStringLiteral("OG"), 6, 1)});
    // A booking from elsewhere is put into the shared buffer first. If the failed read left it
    // there and the report printed it, its name or the 999 would appear.
    Objektpuffer = buchung(QStringLiteral("Fremdes Haus"), 999, 1);
    Satznummer = f.nummer;
    TForm14 fenster;
    fenster.datensatz_drucken();
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("Haus Nord.kvd")));
    const QString text = seitentexte(pdf(fenster)).value(0);
    EXPECT_FALSE(text.contains(QStringLiteral("Fremdes Haus")));
    EXPECT_FALSE(text.contains(QStringLiteral("999")));
    // The row must still be printed, only without a value: a missing row would give "<no row>" and
    // fail here.
    EXPECT_EQ(wert(text, QStringLiteral("Rubrik")), QString());
    EXPECT_EQ(wert(text, QStringLiteral("Bemerkung:")), QString());
  }
}

TEST_F(DatensatzTest, RowsStartBelowTheHeaderAndColonsFollowTheFontSize) {
  buchungenSchreiben({buchung(QStringLiteral("EG"), 5, 1)});
  Satznummer = 1;
  const struct {
    // With size 10 the colon stands at 201 + 10 = 211, with size 14 at 215, so it moves right by
    // one unit per unit of size.
    int groesse;
    int doppelpunkt;  // page units: 201 + size with no left margin
  } faelle[] = {{10, 211}, {14, 215}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.groesse);
    einstellen(Druck_Datensatz, &Druckersatzdaten::Zeichengroesse, f.groesse);
    TForm14 fenster;
    fenster.datensatz_drucken();
    const QString datei = pdf(fenster);
    const QList<Wort> w = woerter(datei);
    const Wort erste = erstesWort(w, "Wohnung");
    for (const char* kopf : {"Domivo", "Erstellt", "Ausdruck"}) {
      SCOPED_TRACE(kopf);
      // The first row's upper edge must lie below the lower edge of the header words, also at the
      // larger size.
      EXPECT_GT(erste.y0, erstesWort(w, kopf).y1);
    }
    // The colon of the first row and the caption's left edge, 190 + size apart.
    const Wort links = erstesWort(w, "Wohnung");
    // Stays at zero when no colon matches, which makes the distance below negative and fails the
    // check.
    Wort punkt{};
    // Every row has a colon, so only one whose upper edge is within a point of the first row's
    // counts.
    for (const Wort& x : w)
      if (x.text == QStringLiteral(":") && std::abs(x.y0 - erste.y0) < 1) punkt = x;
    const double k = massstab(w, "Domivo");
    // The caption starts at 11 units, so the distance is 211 - 11 = 200 for size 10 and 204 for
    // size 14.
    EXPECT_NEAR(punkt.x0 - links.x0, (f.doppelpunkt - 11) * k, 1.0);
  }
}

// --- window ----------------------------------------------------------------

TEST_F(BerichtTest, BeendenHandsTheMainWindowBackAndFreesAWindowThatAskedForIt) {
  QStringList folge;
  // Both callbacks only note that they ran, which records their order. They refer to the local
  // list and must be taken out again before the test returns.
  Hauptfenster_Dienste_setzen({{}, [&] { folge << "Titel"; }, [&] { folge << "Datenbild"; }});
  // QPointer turns null once the window is deleted, so the test can ask about it afterwards
  // without touching freed memory.
  QPointer<TForm14> fenster = new TForm14;
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  Form14 = fenster;
  fenster->Termine_Drucken();
  fenster->show();
  QTest::mouseClick(fenster->Button3, Qt::LeftButton);
  // The record image is handed back before the title, and the global Form14 no longer points at
  // the window after the click.
  EXPECT_EQ(folge, QStringList({"Datenbild", "Titel"}));
  EXPECT_EQ(Form14, nullptr);
  // Closing only schedules the deletion, and no event loop runs here to carry it out, so the
  // pending delete is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(fenster.isNull());
  Hauptfenster_Dienste_setzen({});
}

TEST(Standarddrucker, TheSystemDefaultBecomesCurrentAgain) {
  QPrinter& drucker = Aktueller_Drucker();
  const QString vorher = drucker.printerName();
  Standarddrucker_lesen();
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  // Without a default printer on the system the name has to stay as it was, so the test also holds
  // on a machine with no printer.
  EXPECT_EQ(drucker.printerName(), standard.isNull() ? vorher : standard.printerName());
  // The printer object is changed in place and not replaced, so a reference taken earlier stays
  // valid.
  EXPECT_EQ(&Aktueller_Drucker(), &drucker);
}

}  // namespace
