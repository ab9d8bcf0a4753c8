/*
 * Drives the chart selection dialog through its widgets and then inspects the chart window it
 * leaves behind. The fixture writes a house with five flats and three years of bookings to disk,
 * installs callbacks that log requests to the main window in ablauf_, and builds one dialog that a
 * test may open several times. oeffnen hands over the steps to perform inside the dialog and runs
 * the command; those steps must end by closing the dialog with Button1 or Button2. Afterwards the
 * tests read Letztes_Diagramm(), the log and the message boxes.
 */
#include "records/widgets/diagrammauswahl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBarSet>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHorizontalStackedBarSeries>
#include <QLineEdit>
#include <QLineSeries>
#include <QListView>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "platform/widgets/eingabefelder.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/auswahlliste.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/objektdatei.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "records/core/wohnung.h"
#include "records/widgets/diagrammrahmen.h"
#include "records/widgets/kostendiagramm_fenster.h"
#include "tests/support/dialog_test.h"
#include "tests/support/pdf_text.h"

namespace {

const QString kHaus = QStringLiteral("Haus Sonnenweg");
// The order matters: the list box and the chart labels are compared with this list element by
// element. The position also sets the amounts, so DG at 0 has the lowest rent and the smallest
// heating expense.
const QStringList kWohnungen = {QStringLiteral("DG"), QStringLiteral("EG links"), QStringLiteral("EG rechts"),
                                QStringLiteral("OG links"), QStringLiteral("OG rechts")};

class ChartDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = kHaus;
    Jahrtext = QStringLiteral("2026");
    // The callbacks only write to ablauf_, so a test can check which were called and in what
    // order. They capture this and are valid only while this fixture lives; the next SetUp
    // installs new ones.
    Hauptfenster_Dienste_setzen({
        .Datenbild_zeigen = [this] { ablauf_ << QStringLiteral("Datenbild"); },
        .Befehl_vorbereiten =
            [this](bool titel) { ablauf_ << (titel ? QStringLiteral("weg+Titel") : QStringLiteral("weg")); },
        .Hilfe = [this](int k) { ablauf_ << QStringLiteral("Hilfe %1").arg(k); },
    });
    // Five flats over three years: rent every month, heating every quarter
    // (an expense), one undated booking.
    QByteArray bytes;
    const auto buchung = [&bytes](const QString& w, const QString& r, const QString& datum, double betrag) {
      Objektsatz s;
      s.setText(Objektsatz::Wohnung, w);
      s.setText(Objektsatz::Rubrik, r);
      // The month is cut from the date, so "01.02.2021" with "Miete" gives "Miete 02".
      s.setText(Objektsatz::Bezeichnung, QString(r + QStringLiteral(" ") + datum.mid(3, 2)));
      s.setText(Objektsatz::Zahlungspartner,
                r == QStringLiteral("Miete") ? QStringLiteral("Mieter") : QStringLiteral("Stadtwerke"));
      s.setText(Objektsatz::Datum, datum);
      // A blank date mask: the dots stay and the digits are spaces.
      s.setText(Objektsatz::Termindatum, QStringLiteral("  .  .    "));
      s.setNumber(Objektsatz::Betrag, betrag);
      bytes += s.bytes();
    };
    for (int j = 2021; j <= 2023; ++j)
      for (int m = 1; m <= 12; ++m)
        for (int n = 0; n < kWohnungen.size(); ++n) {
          // For EG rechts (n = 2) this books 540 a month and -380 a quarter, so a year comes to 12
          // × 540 − 4 × 380 = 4960. The last booking is dated 15.12.2023, which the dialog later
          // offers as the end date.
          buchung(kWohnungen[n], QStringLiteral("Miete"), QString::asprintf("01.%02d.%04d", m, j), 500 + 20 * n);
          if (m % 3 == 0)
            buchung(kWohnungen[n], QStringLiteral("Heizung"), QString::asprintf("15.%02d.%04d", m, j), -300 - 40 * n);
        }
    writeFile(kHaus + QStringLiteral(".kvd"), bytes);
    for (const QString& w : kWohnungen)
      writeFile(QString(kHaus + QLatin1Char('_') + w + QStringLiteral(".Bew")), WohnungsSatz().bytes());
    // Built last, so that the options, the active house and the files are in place for whatever
    // the dialog reads.
    dialog_ = std::make_unique<TDiagr>();
  }
  void TearDown() override {
    // Chart windows outlive the dialog run that made them, so those still open are deleted here.
    // The cast spares other top-level widgets, above all the dialog, which dialog_ owns and would
    // otherwise delete a second time.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TForm17*>(w)) delete w;
    dialog_.reset();
    DialogTest::TearDown();
  }

  // The steps are registered before the command runs because the callers check the outcome as soon
  // as this returns. The command takes no argument and has to find the dialog itself.
  void oeffnen(std::function<void()> schritte) {
    // The way the main window's chart command opens it.
    Im_Dialog(*dialog_, std::move(schritte));
    Kostendiagramm_Befehl();
  }

  // Returns every box since the list was last cleared, so comparing it with a one-element list
  // also proves that no second message appeared.
  QStringList meldungen() const {
    QStringList out;
    for (const messages::Box& b : answerer_.shown) out << b.text;
    return out;
  }

  static QStringList beschriftungen(const TForm17& f) {
    QStringList l;
    for (const Diagrammpunkt& p : f.Diagramm().Bild.Punkte) l << p.Beschriftung;
    return l;
  }

  // Kept for the whole test, so text left in a field can carry over from one opening to the next.
  std::unique_ptr<TDiagr> dialog_;
  QStringList ablauf_;
};

TEST_F(ChartDialogTest, OpensWithThePresetsAndChartsEveryFlatOfTheFirstYear) {
  TDiagr& d = *dialog_;
  // Set before opening to prove that the presets leave the search term alone.
  d.Edit1->setText(QStringLiteral("vom letzten Mal"));
  oeffnen([&] {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Diagrammauswahl  Objekt"));
    EXPECT_TRUE(d.RadioButton6->isChecked());
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_TRUE(d.RadioButton8->isChecked());
    EXPECT_EQ(d.RxSpinEdit3->value(), 2021);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2021);
    EXPECT_EQ(d.RxSpinEdit2->value(), 2023);
    EXPECT_EQ(d.DateEdit1->Text(), QStringLiteral("01.01.2021"));
    EXPECT_EQ(d.DateEdit2->Text(), QStringLiteral("15.12.2023"));
    // These belong to choices that are off at the start: ListBox1 to RadioButton7, the two year
    // fields to RadioButton9, the date fields and their buttons to RadioButton10.
    for (QWidget* w :
         {static_cast<QWidget*>(d.ListBox1), static_cast<QWidget*>(d.RxSpinEdit1), static_cast<QWidget*>(d.RxSpinEdit2),
          static_cast<QWidget*>(d.DateEdit1), static_cast<QWidget*>(d.DateEdit2), static_cast<QWidget*>(d.SpeedButton1),
          static_cast<QWidget*>(d.SpeedButton2)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(d.ComboBox1->isEnabled());
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("vom letzten Mal"));
    EXPECT_EQ(d.RadioButton1->text(), QStringLiteral("Wohnung"));
    EXPECT_EQ(d.RadioButton4->text(), QStringLiteral("Gezahlt an"));
    EXPECT_EQ(d.GroupBox3->title(), QStringLiteral("Wohnung"));
    EXPECT_EQ(TDiagr_ListBox1.werte(), kWohnungen);
    // The month box offers the twelve names and the whole year, nothing typed.
    EXPECT_FALSE(d.ComboBox1->isEditable());
    EXPECT_EQ(d.ComboBox1->count(), 13);
    EXPECT_EQ(d.ComboBox1->currentText(), QString());
    QTest::mouseClick(d.Button1, Qt::LeftButton);
  });
  // A run that ends in a chart does not ask the main window to show its data again; leaving with
  // Button2 does, as the later tests check.
  ASSERT_FALSE(ablauf_.isEmpty());
  EXPECT_EQ(ablauf_.first(), QStringLiteral("weg+Titel"));
  EXPECT_FALSE(ablauf_.contains(QStringLiteral("Datenbild")));
  TForm17* f = d.Letztes_Diagramm();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Kosten für Wohnung im gewählten Zeitraum"));
  EXPECT_EQ(beschriftungen(*f), kWohnungen);
  EXPECT_EQ(f->Diagramm().Bild.Titel, QStringLiteral("Berechnung von Jahr 2021 für Objekt Haus Sonnenweg"));
  // DG: 12 × 500 − 4 × 300.
  EXPECT_DOUBLE_EQ(f->Diagramm().Bild.Punkte[0].Wert, 4800.0);
  // A chart over all entries uses horizontal bars, Series1; a chart of a single entry uses Series2
  // or Series3.
  EXPECT_EQ(f->Chart1->Zeichnung()->Reihe(), f->Chart1->Zeichnung()->Series1);
}

// A booking whose date does not convert is left out, the bookings after
// it still count, and the window says so once.
TEST_F(ChartDialogTest, ABookingWithoutDateIsSkippedAndNamed) {
  Objektsatz s;
  s.setText(Objektsatz::Wohnung, QStringLiteral("DG"));
  s.setText(Objektsatz::Datum, QStringLiteral("31.02.2021"));
  s.setNumber(Objektsatz::Betrag, -999.0);
  // The bad booking goes in front of the existing ones, so stopping at it would lose all the
  // others. The old content is read before the file is rewritten.
  writeFile(kHaus + QStringLiteral(".kvd"), s.bytes() + readFile(kHaus + QStringLiteral(".kvd")));
  TDiagr& d = *dialog_;
  oeffnen([&] { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  TForm17* f = d.Letztes_Diagramm();
  ASSERT_TRUE(f);
  // Counting the bad booking would give 4800 − 999 = 3801.
  EXPECT_DOUBLE_EQ(f->Diagramm().Bild.Punkte[0].Wert, 4800.0);
  EXPECT_EQ(meldungen(), QStringList{QStringLiteral("Die gefundenen Daten sind nicht vollständig.\n"
                                                    "Eine Buchung wurde übergangen, weil ihr Datum kein gültiges "
                                                    "Datum ist.")});
}

TEST_F(ChartDialogTest, ChecksKeepTheDialogOpen) {
  TDiagr& d = *dialog_;
  struct Fall {
    const char* name;
    std::function<void()> waehlen;
    QString meldung;
  };
  const QString kDatum = QStringLiteral("Bitte beide Datumsfelder mit einem gültigen Datum ausfüllen.");
  // Each case makes one check fail, and the expected text tells which one it was.
  const Fall faelle[] = {
      {"single entry without a term",
       [&] {
         d.RadioButton7->click();
         d.Edit1->clear();
       },
       QStringLiteral("Bitte wählen Sie noch einen Begriff aus.")},
      {"whole house, a date cleared",
       [&] {
         // The range is chosen first because the clear button is disabled under the opening
         // presets, and a disabled button ignores the click.
         d.RadioButton10->click();
         QTest::mouseClick(d.SpeedButton2, Qt::LeftButton);
       },
       kDatum},
      {"single entry, no date",
       [&] {
         d.RadioButton7->click();
         // A term is filled in so that the missing-term check passes and only the date can be
         // refused. 31 February has the form of a date but does not exist.
         d.Edit1->setText(QStringLiteral("DG"));
         d.RadioButton10->click();
         d.DateEdit1->Setzen(QStringLiteral("31.02.2022"));
       },
       kDatum},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Without this the message of the previous case would still be in the list and the comparison
    // would fail.
    answerer_.shown.clear();
    oeffnen([&] {
      f.waehlen();
      QTest::mouseClick(d.Button1, Qt::LeftButton);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(meldungen(), QStringList{f.meldung});
      // The refused Button1 left the dialog open, so it has to be cancelled before the next case
      // can open it.
      QTest::mouseClick(d.Button2, Qt::LeftButton);
    });
    EXPECT_FALSE(d.Letztes_Diagramm());
    ASSERT_FALSE(ablauf_.isEmpty());
    EXPECT_EQ(ablauf_.last(), QStringLiteral("Datenbild"));
  }
}

TEST_F(ChartDialogTest, SingleEntryChartsAndTheSeriesOfTheChartKind) {
  TDiagr& d = *dialog_;
  struct Fall {
    const char* name;
    // 1 draws a single entry as vertical bars, 2 as a line.
    qint32 diagrammart;
    int zeitraum;  // 1 month/year, 2 years, 3 dates
    QString monat;
    QStringList beschriftungen;
  };
  const QStringList monate = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  const Fall faelle[] = {
      {"twelve months as bars", 1, 1, QString(), monate},
      {"twelve months as a line", 2, 1, QString(), monate},
      {"one month", 1, 1, QStringLiteral("Oktober"), {"Okt"}},
      {"years", 1, 2, QString(), {"2021", "2022", "2023"}},
      {"dates as a line", 2, 3, QString(), {"2021", "2022", "2023"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Optionen.setInt32(Optionssatz::Diagrammart, f.diagrammart);
    oeffnen([&] {
      d.RadioButton2->click();
      EXPECT_EQ(d.GroupBox3->title(), QStringLiteral("Rubrik"));
      // Miete is booked first in the file, yet Heizung must come first here: the list is sorted,
      // and the click on row 0 below relies on it.
      EXPECT_EQ(TDiagr_ListBox1.werte(), QStringList({"Heizung", "Miete"}));
      d.RadioButton7->click();
      EXPECT_TRUE(d.ListBox1->isEnabled());
      QListView* l = d.ListBox1;
      // An item view receives mouse events on its viewport, so the click goes there, at the centre
      // of the first row.
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualRect(l->model()->index(0, 0)).center());
      EXPECT_EQ(d.Edit1->text(), QStringLiteral("Heizung"));
      // Index 12 is the thirteenth entry, the empty one that stands for the whole year.
      d.ComboBox1->setCurrentIndex(f.monat.isEmpty() ? 12 : d.ComboBox1->findText(f.monat));
      // Counts only for the month and year choice. The other two periods keep their preset limits
      // from 2021 to 2023 and so give three yearly points.
      d.RxSpinEdit3->setValue(2022);
      if (f.zeitraum == 2) d.RadioButton9->click();
      if (f.zeitraum == 3) d.RadioButton10->click();
      QTest::mouseClick(d.Button1, Qt::LeftButton);
    });
    TForm17* fenster = d.Letztes_Diagramm();
    ASSERT_TRUE(fenster);
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Kosten für Rubrik im gewählten Zeitraum"));
    EXPECT_EQ(beschriftungen(*fenster), f.beschriftungen);
    Diagrammzeichnung* z = fenster->Chart1->Zeichnung();
    const int n = int(f.beschriftungen.size());
    EXPECT_EQ(z->Punktzahl(), n);
    if (f.diagrammart == 2) {
      EXPECT_EQ(z->Reihe(), z->Series3);
      EXPECT_EQ(z->Series3->count(), n);
    } else {
      EXPECT_EQ(z->Reihe(), z->Series2);
      EXPECT_EQ(z->Series2->barSets().at(0)->count(), n);
      // The series not in use has its bar set but no values in it.
      EXPECT_EQ(z->Series1->barSets().at(0)->count(), 0);
    }
    // Heating is an expense: every point but the empty months is negative.
    EXPECT_EQ(z->Wertetexte().first().endsWith(QStringLiteral(" €")), true);
    EXPECT_EQ(z->Fusszeile(), fenster->Diagramm().Bild.Fusszeile);
    // Removed by hand so that the next case cannot pick up this window.
    delete fenster;
  }
}

TEST_F(ChartDialogTest, ClearButtonsStayEnabledAfterLeavingTheDateRange) {
  TDiagr& d = *dialog_;
  oeffnen([&] {
    d.RadioButton10->click();
    EXPECT_TRUE(d.SpeedButton1->isEnabled());
    EXPECT_TRUE(d.DateEdit1->hasFocus());
    d.RadioButton8->click();
    EXPECT_TRUE(d.SpeedButton1->isEnabled());
    EXPECT_TRUE(d.SpeedButton2->isEnabled());
    EXPECT_FALSE(d.DateEdit1->isEnabled());
    // Help leaves the dialog open, which is why Button2 is still needed to end the run.
    QTest::mouseClick(d.Button3, Qt::LeftButton);
    QTest::mouseClick(d.Button2, Qt::LeftButton);
  });
  EXPECT_TRUE(ablauf_.contains(QStringLiteral("Hilfe 2100")));
}

TEST_F(ChartDialogTest, WindowButtonsEndOrStartAnewAndHelp) {
  TDiagr& d = *dialog_;
  oeffnen([&] { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  // The window deletes itself when closed; QPointer then turns null instead of dangling.
  QPointer<TForm17> f = d.Letztes_Diagramm();
  ASSERT_TRUE(f);
  QTest::mouseClick(f->Button4, Qt::LeftButton);
  EXPECT_EQ(ablauf_.value(ablauf_.size() - 1), QStringLiteral("Hilfe 2150"));
  // "Neues Diagramm ?" closes this window and opens the selection again.
  ablauf_.clear();
  // Registered before the click, because the click itself opens the dialog again and oeffnen is
  // not involved.
  Im_Dialog(d, [&] {
    EXPECT_FALSE(f->isVisible());
    QTest::mouseClick(d.Button2, Qt::LeftButton);
  });
  QTest::mouseClick(f->Button2, Qt::LeftButton);
  // A deferred deletion waits for the event loop, which is not running here. Delivering the event
  // by hand makes f null before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f);
  EXPECT_EQ(ablauf_, QStringList({"weg+Titel", "Datenbild"}));

  oeffnen([&] { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  f = d.Letztes_Diagramm();
  ASSERT_TRUE(f);
  ablauf_.clear();
  QTest::mouseClick(f->Button3, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f);
  // Ending only brings the data view back; a "weg+Titel" here would mean the selection had been
  // opened again.
  EXPECT_EQ(ablauf_, QStringList{"Datenbild"});
}

// The chart prints on a landscape sheet of the current printer; the
// printer is portrait again for the next report.
TEST_F(ChartDialogTest, PrintsLandscapeAndLeavesThePrinterAsItWas) {
  TDiagr& d = *dialog_;
  oeffnen([&] { QTest::mouseClick(d.Button1, Qt::LeftButton); });
  TForm17* f = d.Letztes_Diagramm();
  ASSERT_TRUE(f);

  // This is the shared printer that later output uses too, so it is switched to a PDF file for the
  // test and back again afterwards.
  QPrinter& drucker = Aktueller_Drucker();
  const QString diagramm = path(QStringLiteral("diagramm.pdf"));
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(diagramm);
  // A known starting point, without which the portrait check after printing would prove nothing.
  drucker.setPageOrientation(QPageLayout::Portrait);
  QTest::mouseClick(f->Button1, Qt::LeftButton);
  drucker.setOutputFormat(QPrinter::NativeFormat);
  drucker.setOutputFileName(QString());
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join(u'\n').toStdString();

  // Reads width and height from the page size line, so "Page size: 842 x 595" gives 842 × 595.
  // Without a match both are 0, and the strict comparisons of the callers fail as well.
  // ASSERT_TRUE cannot be used because the lambda returns a value.
  const auto seite = [](const QString& datei) {
    const QString info = Pdfinfo(datei);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
    EXPECT_TRUE(m.hasMatch()) << info.toStdString();
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  };
  const QSizeF quer = seite(diagramm);
  EXPECT_GT(quer.width(), quer.height());
  const QString text = Pdftext(diagramm);
  EXPECT_TRUE(text.contains(QStringLiteral("Berechnung von Jahr 2021 für Objekt Haus Sonnenweg")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("4800,0 €"))) << text.toStdString();

  TerminSatz t;
  t.setText(TerminSatz::Terminbezeichnung, QStringLiteral("Zählerablesung"));
  t.setText(TerminSatz::Datum, QStringLiteral("01.03.2024"));
  writeFile(QStringLiteral("Termin.trm"), t.bytes());
  // A real report after the chart shows that the landscape setting did not carry over.
  // Termine_Drucken must run first, since Pdf_schreiben writes what it prepared.
  TForm14 bericht;
  bericht.Termine_Drucken();
  const QString termine = path(QStringLiteral("termine.pdf"));
  ASSERT_TRUE(bericht.Pdf_schreiben(termine));
  const QSizeF hoch = seite(termine);
  EXPECT_LT(hoch.width(), hoch.height());

  // The PDF of the chart alone is landscape too.
  const QString pdf = path(QStringLiteral("diagramm2.pdf"));
  ASSERT_TRUE(Diagramm_als_Pdf(*f->Chart1, pdf));
  EXPECT_GT(seite(pdf).width(), seite(pdf).height());
}

}  // namespace
