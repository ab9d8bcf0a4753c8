/*
 * Checks the way from the chart selection to the drawn and printed chart. TE_Dia_ausw turns ticks
 * and radio buttons into a period and a content, its first button opens a TE_diagr window
 * reachable through E_diagr, and the fixture compares the points shown there with a direct
 * calculation from the same choice. The chart kind comes from the stored options, which
 * TE_Diagr_art changes. Selection, chart window and options share globals, so the tests reset the
 * stored kind where it matters and remove a chart that is still open at the end.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineSeries>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiediagramm.h"
#include "energy/widgets/diagrammart_dialog.h"
#include "energy/widgets/energie_berechnen.h"
#include "energy/widgets/energiediagramm_auswahl.h"
#include "energy/widgets/energiediagramm_fenster.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "records/widgets/diagrammrahmen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/energiebuecher.h"
#include "tests/support/pdf_text.h"
#include "tests/support/zugaenglichkeit.h"

namespace {

using namespace energiebuecher;
using namespace Qt::StringLiterals;

class EnergiediagrammDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    AktivesObjekt = u"Haus Sonnenweg"_s;
    AktiveWohnung = u"EG links"_s;
    writeFile(u"Haus Sonnenweg.kvd"_s, {});
    for (const char* w : {"EG links", "OG", "DG"})
      writeFile(u"Haus Sonnenweg_%1.Bew"_s.arg(QLatin1String(w)), QByteArray(4096, '\0'));
    writeFile(u"Haus Sonnenweg_EG links.Seg"_s, Buchbytes(Strom()));
    writeFile(u"Haus Sonnenweg_EG links.Heg"_s, Buchbytes(Heizoel()));
    writeFile(u"Haus Sonnenweg_EG links.Ste"_s, Stammbytes());
    // Loads EnergieStammdaten from the file just written; erwartet() hands this global to the
    // calculation.
    Ste_lesen();
    Hauptfenster_Dienste_setzen({.Datenbild_zeigen = [this] { ++datenbild_; }});
  }
  // A test may end with its chart still open. The window goes before the base class clears up, and
  // E_diagr has to be null once a closed window is freed, or it would be deleted twice here.
  void TearDown() override {
    delete E_diagr;
    DialogTest::TearDown();
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // A real mouse click near the left edge, where the box itself is. Unlike setChecked it emits
  // clicked, and a disabled box ignores it.
  static void klick(QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, c->height() / 2)); }
  // The chart that "Berechnen " draws after `schritte` in the selection of `arten`.
  TE_diagr* zeichnen(TE_Dia_ausw& d, const std::function<void()>& schritte, QStringList arten = {u"Strom"_s}) {
    Im_Dialog(d, [&] {
      schritte();
      if (d.isVisible()) d.Button1Click();
      if (d.isVisible()) d.Button2Click();
    });
    d.Oeffnen(arten);
    return E_diagr;
  }
  // The points the core computes for the choice the dialog left.
  static Diagrammbild erwartet(const TE_Dia_ausw& d) {
    Energiediagrammwahl w = d.Wahl();
    // The kind is read from the options, not from the dialog. Drawing turns a stored 0 into 1, so
    // this has to be called after the chart was drawn.
    w.diagrammart = Optionen.int32(Optionssatz::Diagrammart);
    return Energiediagramm_berechnen(Energiebuchpfad(), w, EnergieStammdaten);
  }
  static void gleich(const Diagrammbild& a, const Diagrammbild& b) {
    // Ends only this helper on a mismatch, which keeps the loop from reading past the shorter
    // list. Of the second series just the length is compared.
    ASSERT_EQ(a.Punkte.size(), b.Punkte.size());
    for (size_t i = 0; i < a.Punkte.size(); ++i) {
      EXPECT_EQ(a.Punkte[i].Beschriftung, b.Punkte[i].Beschriftung);
      EXPECT_DOUBLE_EQ(a.Punkte[i].Wert, b.Punkte[i].Wert);
    }
    EXPECT_EQ(a.Punkte2.size(), b.Punkte2.size());
    EXPECT_EQ(a.Titel, b.Titel);
  }
  int datenbild_ = 0;
};

TEST_F(EnergiediagrammDialogTest, TheKindChoicePresetsTheDialogAndTheTicksExcludeEachOther) {
  TE_Dia_ausw d;
  Im_Dialog(d, [&] {
    EXPECT_EQ(d.windowTitle(), u"Daten als Diagramm ausgeben"_s);
    EXPECT_EQ(d.RxSpinEdit1->value(), 2022);
    EXPECT_EQ(d.RxSpinEdit2->value(), 2021);
    EXPECT_EQ(d.RxSpinEdit3->value(), 2022);
    EXPECT_TRUE(d.RadioButton1->isChecked());
    EXPECT_EQ(d.RadioButton1->text(), u"Verbrauch in kWh"_s);
    EXPECT_EQ(d.RadioButton6->text(), u"Preisentwicklung per kWh"_s);
    // Without a ticked period there is nothing to draw yet.
    EXPECT_FALSE(d.Button1->isEnabled());
    EXPECT_EQ(Zeitraumart, 0);
    klick(d.CheckBox2);  // "Monat" ticks "Jahr"
    EXPECT_TRUE(d.CheckBox4->isChecked());
    klick(d.CheckBox5);  // "Jahr von" clears "Jahr"
    EXPECT_FALSE(d.CheckBox4->isChecked());
    klick(d.CheckBox3);  // "Monat von" clears "Monat" and "Jahr von", which it disables
    EXPECT_FALSE(d.CheckBox2->isChecked());
    EXPECT_FALSE(d.CheckBox5->isChecked());
    EXPECT_FALSE(d.CheckBox5->isEnabled());
    // "Monat von" needs a year and has ticked "Jahr" again, which the click before had cleared.
    EXPECT_TRUE(d.CheckBox4->isChecked());
    // Content 8 disables the single month.
    d.RadioButton8->click();
    EXPECT_EQ(Diagramminhalt, 8);
    EXPECT_FALSE(d.CheckBox2->isEnabled());
    d.RadioButton2->click();
    EXPECT_TRUE(d.CheckBox2->isEnabled());
    // Heating oil in operating hours.
    d.ComboBox1->setCurrentIndex(1);
    d.ComboBox1Click();
    EXPECT_EQ(Energieendung, u".Heg"_s);
    EXPECT_EQ(d.RadioButton1->text(), u"Verbrauch in /h"_s);
    EXPECT_EQ(d.RadioButton6->text(), u"Preisentwicklung per /h"_s);
    EXPECT_EQ(Energieeinheit, u"€ h"_s);
    // Changing the kind also takes back the chosen period: "Jahr" was still ticked before.
    EXPECT_FALSE(d.CheckBox4->isChecked());
    d.Button2Click();
  });
  d.Oeffnen({u"Strom"_s, u"Heizöl"_s});
  EXPECT_EQ(datenbild_, 1);
}

TEST_F(EnergiediagrammDialogTest, EveryPeriodDrawsTheChartOfTheCalculation) {
  // Each case names its ticks, then the expected Zeitraumart, the content to click and the number
  // of points. A year alone counts as period 3, like a range of months. The content also affects
  // the number: the same years give 3 points with content 4 but 2 with content 7.
  const struct {
    const char* name;
    std::function<void(TE_Dia_ausw&)> ticks;
    qint32 zeitraum;
    qint32 inhalt;
    size_t punkte;
  } faelle[] = {
      {"Monat und Jahr", [](TE_Dia_ausw& d) { klick(d.CheckBox2); }, 1, 1, 2},
      {"Monat über Jahre",
       [](TE_Dia_ausw& d) {
         klick(d.CheckBox2);
         klick(d.CheckBox5);
       },
       2, 3, 3},
      {"Monat von bis",
       [](TE_Dia_ausw& d) {
         klick(d.CheckBox3);
         d.ComboBox3->setCurrentIndex(2);
         d.ComboBox4->setCurrentIndex(4);
       },
       3, 5, 4},
      {"Jahr allein", [](TE_Dia_ausw& d) { klick(d.CheckBox4); }, 3, 8, 12},
      {"Jahre", [](TE_Dia_ausw& d) { klick(d.CheckBox5); }, 4, 4, 3},
      {"Jahre Abschlag", [](TE_Dia_ausw& d) { klick(d.CheckBox5); }, 4, 7, 2},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each drawing stores 1, so without this reset only the first case would start with an
    // unchosen kind.
    Optionen.setInt32(Optionssatz::Diagrammart, 0);
    TE_Dia_ausw d;
    Diagrammbild soll;
    TE_diagr* fenster = zeichnen(d, [&] {
      // The period comes first, because some contents disable ticks: content 8 locks the single
      // month.
      f.ticks(d);
      // The content number is also the number in the button's object name, so content 8 clicks
      // RadioButton8.
      d.findChild<QRadioButton*>(u"RadioButton%1"_s.arg(f.inhalt))->click();
    });
    ASSERT_TRUE(fenster);
    EXPECT_EQ(Zeitraumart, f.zeitraum);
    EXPECT_EQ(Diagramminhalt, f.inhalt);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->Bild().Punkte.size(), f.punkte);
    gleich(fenster->Bild(), erwartet(d));
    EXPECT_EQ(fenster->Chart1->Zeichnung()->title(), Diagrammtitel);
    // A chart drawn with the stored kind 0 is a bar chart, and 1 is stored.
    EXPECT_EQ(Optionen.int32(Optionssatz::Diagrammart), 1);
    // A QPointer becomes null when its object is destroyed, so it can be asked after the window is
    // gone.
    QPointer<TE_diagr> zu = fenster;
    fenster->Button3Click();
    // Freeing is deferred and no event loop is running here, so the pending deletion has to be
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(zu);  // a closed chart window is freed
  }
  EXPECT_EQ(Jahr_bis_Diagramm, 2022);
}

TEST_F(EnergiediagrammDialogTest, WrongPeriodsAreRefusedAndTheDialogStaysOpen) {
  TE_Dia_ausw d;
  Im_Dialog(d, [&] {
    klick(d.CheckBox2);
    // The first click ticked "Monat" and with it "Jahr"; this one removes only "Jahr". The button
    // stays enabled, so the refusal has to come when it is pressed.
    klick(d.CheckBox4);  // the year away again: the month has none
    EXPECT_TRUE(d.Button1->isEnabled());
    d.Button1Click();
    EXPECT_TRUE(d.isVisible());
    // Clears "Monat" again, leaving "Jahr von" as the period. From 2022 to 2021 runs backwards and
    // is refused.
    klick(d.CheckBox2);
    klick(d.CheckBox5);
    d.RxSpinEdit2->setValue(2022);
    d.RxSpinEdit3->setValue(2021);
    d.Button1Click();  // a reversed range of years
    EXPECT_TRUE(d.isVisible());
    // Closes the dialog, which both refusals left open; otherwise Oeffnen would not return.
    d.Button2Click();
  });
  d.Oeffnen({u"Strom"_s});
  // One message for each refusal, in the order of the attempts.
  ASSERT_EQ(texte().size(), 2);
  EXPECT_EQ(texte()[0], u" Sie müssen erst noch ein Jahr auswählen.  "_s);
  EXPECT_TRUE(texte()[1].contains(u"\"Jahr von\""_s));
  EXPECT_EQ(E_diagr, nullptr);
}

TEST_F(EnergiediagrammDialogTest, AChartWithoutTextsCarriesNoOldTitleAndANewChartOpensTheSelection) {
  TE_Dia_ausw d;
  TE_diagr* erstes = zeichnen(d, [&] { klick(d.CheckBox4); });
  ASSERT_TRUE(erstes);
  // The first chart needs a title of its own, or the empty one further down would prove nothing.
  const QString titel = erstes->Chart1->Zeichnung()->title();
  EXPECT_EQ(titel, u"Berechnungen für Strom monatlich im Jahr 2022."_s);
  // Content 8 of a single month: "Monat" ticked before content 8 stays.
  Im_Dialog(d, [&] {
    klick(d.CheckBox2);
    d.RadioButton8->click();
    d.Button1Click();
  });
  erstes->Button2Click();  // closes and opens the selection again
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TE_diagr* zweites = E_diagr;
  ASSERT_TRUE(zweites);
  EXPECT_NE(zweites, erstes);
  // This choice gives no points and no texts, so title and footer have to be emptied and not kept
  // from the chart before.
  EXPECT_TRUE(zweites->Bild().Punkte.empty());
  EXPECT_TRUE(zweites->Chart1->Zeichnung()->title().isEmpty());
  EXPECT_TRUE(zweites->Chart1->Zeichnung()->Fusszeile().isEmpty());
}

TEST_F(EnergiediagrammDialogTest, TheChartPrintsLandscapeAndTheNextReportIsPortrait) {
  TE_Dia_ausw d;
  TE_diagr* f = zeichnen(d, [&] {
    klick(d.CheckBox5);
    d.RadioButton2->click();
  });
  ASSERT_TRUE(f);
  QPrinter& drucker = Aktueller_Drucker();
  const QString datei = path(u"diagramm.pdf"_s);
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(datei);
  // Starts in portrait, so the check after printing shows that the chart has put the orientation
  // back.
  drucker.setPageOrientation(QPageLayout::Portrait);
  QTest::mouseClick(f->Button1, Qt::LeftButton);
  // The printer is shared, so output format and file name are reset before anything else prints.
  drucker.setOutputFormat(QPrinter::NativeFormat);
  drucker.setOutputFileName(QString());
  EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_TRUE(texte().isEmpty()) << texte().join(u'\n').toStdString();
  // Reads width and height from the "Page size" line. If the line is missing, both are 0, and the
  // comparisons below fail as well, being strict.
  const auto seite = [](const QString& pdf) {
    const QRegularExpressionMatch m = QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+)"_s).match(Pdfinfo(pdf));
    EXPECT_TRUE(m.hasMatch());
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
  };
  EXPECT_GT(seite(datei).width(), seite(datei).height());
  const QString text = Pdftext(datei);
  EXPECT_TRUE(text.contains(u"Berechnungen für Strom jährlich"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Ø Jahre"_s)) << text.toStdString();

  // A report printed after the chart shows whether landscape has leaked into the next job.
  TerminSatz t;
  t.setText(TerminSatz::Terminbezeichnung, u"Zählerablesung"_s);
  t.setText(TerminSatz::Datum, u"01.03.2024"_s);
  writeFile(u"Termin.trm"_s, t.bytes());
  TForm14 bericht;
  bericht.Termine_Drucken();
  const QString termine = path(u"termine.pdf"_s);
  ASSERT_TRUE(bericht.Pdf_schreiben(termine));
  EXPECT_LT(seite(termine).width(), seite(termine).height());

  // Writing the chart straight to a PDF is a second way out and has to give landscape too.
  const QString pdf = path(u"diagramm2.pdf"_s);
  ASSERT_TRUE(Diagramm_als_Pdf(*f->Chart1, pdf));
  EXPECT_GT(seite(pdf).width(), seite(pdf).height());
}

TEST_F(EnergiediagrammDialogTest, TheKindDialogStoresBarsOrLinesAtOnce) {
  Optionen.setInt32(Optionssatz::Diagrammart, 0);
  TE_Diagr_art d;
  // Reads the options back from disk, so a choice counts only once it is written. Bytes behind the
  // option record are cut off.
  const auto gespeichert = [&] {
    Optionssatz o;
    o.assign(readFile(u"Domivo.opt"_s).left(Optionssatz::Size));
    return o.int32(Optionssatz::Diagrammart);
  };
  Im_Dialog(d, [&] {
    EXPECT_FALSE(d.RadioButton1->isChecked());  // never chosen: neither
    EXPECT_FALSE(d.RadioButton2->isChecked());
    d.RadioButton2->click();
    // Checked while the dialog is still open: the click itself stores the choice, with no
    // confirmation.
    EXPECT_EQ(gespeichert(), 2);
    d.RadioButton1->click();
    EXPECT_EQ(gespeichert(), 1);
    d.RadioButton2->click();
    d.reject();  // the close box keeps the choice and the data screen away
  });
  // The steps above ended with reject(), which neither takes the choice back nor opens the data
  // screen; the second opening below leaves by the button and does.
  d.Oeffnen();
  EXPECT_EQ(gespeichert(), 2);
  EXPECT_EQ(datenbild_, 0);
  Im_Dialog(d, [&] {
    EXPECT_TRUE(d.RadioButton2->isChecked());
    d.Button1Click();
  });
  d.Oeffnen();
  EXPECT_EQ(datenbild_, 1);

  // The next chart is a line chart.
  TE_Dia_ausw a;
  // The stored 2 is still in force and selects the line form, where a stored 0 would have become
  // bars.
  TE_diagr* f = zeichnen(a, [&] { klick(a.CheckBox4); });
  ASSERT_TRUE(f);
  EXPECT_EQ(f->Bild().Form, Diagrammform::Linie);
  // The cast brings both sides to the same pointer type; compared is the identity of the series,
  // not its content.
  EXPECT_EQ(f->Chart1->Zeichnung()->Reihe(), static_cast<QAbstractSeries*>(f->Chart1->Zeichnung()->Series3));
}

// Writes no books, so the three windows have to be buildable without energy data.
class EnergiediagrammFensterNamen : public DialogTest, public ::testing::WithParamInterface<Fensterbau> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
  }
};

TEST_P(EnergiediagrammFensterNamen, EveryInputAndTheWindowCarryAName) { Alle_Eingaben_benannt(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Fenster, EnergiediagrammFensterNamen,
                         ::testing::Values(Bau<TE_Dia_ausw>("TE_Dia_ausw"), Bau<TE_diagr>("TE_diagr"),
                                           Bau<TE_Diagr_art>("TE_Diagr_art")));

}  // namespace
