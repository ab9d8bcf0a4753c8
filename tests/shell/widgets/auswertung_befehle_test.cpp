/*
 * Runs the evaluation commands of the main window through the criteria dialog to the result grid
 * or a printed report, and compares the two totals. SetUp hands the commands their calculation and
 * printing as callbacks; the printing ones leave the report in bericht_, where a test can write it
 * to a PDF and read the text back. The input for the dialog has to be prepared before the command
 * is called, which ausfuehren takes care of. A report closed by its Button3 frees itself, so
 * bericht_ must be set to null afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <functional>
#include <memory>

#include "platform/core/numbers.h"
#include "printing/widgets/bericht_auswahl.h"
#include "printing/widgets/bericht_auswertung.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "records/core/optionen.h"
#include "records/widgets/auswertungsdialog.h"
#include "records/widgets/auswertungsergebnis.h"
#include "shell/widgets/hauptfenster.h"
#include "tests/support/auswertung_haus.h"
#include "tests/support/dialog_test.h"
#include "tests/support/pdf_text.h"

namespace {

using namespace auswertung_haus;

class EvaluationCommandTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Datenhaltung_Initialisieren(dir_.path());
    quitOnClose_ = QApplication::quitOnLastWindowClosed();
    // The tests close windows again and again; with this setting on, closing the last visible one
    // would ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    fenster_ = std::make_unique<TForm1>();
    kriterien_ = std::make_unique<TForm5>(fenster_.get());
    ergebnis_ = std::make_unique<TForm7>(fenster_.get());
    Auswertungsfenster f;
    f.Berechnen = Auswertung_zeigen;
    f.Drucken = [this](const Auswertungswahl& w) { bericht_ = Auswertung_drucken(w); };
    f.Auswahl_Wohnung_drucken = [this](const Auswertungswahl& w) { bericht_ = Auswahl_drucken(w, false); };
    f.Auswahl_Objekt_drucken = [this](const Auswertungswahl& w) { bericht_ = Auswahl_drucken(w, true); };
    Auswertungsfenster_setzen(f);
    writeFile(QStringLiteral("Haus.kvd"), datei(kHaus));
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    fenster_->Titel_setzen();
    // Messages from the setup are dropped, so that a test counts only its own.
    answerer_.shown.clear();
  }
  void TearDown() override {
    delete bericht_;
    Auswertungsfenster_setzen({});
    // Both windows were built on the main window and go before it; as its Qt children they would
    // otherwise be deleted by it and then once more by their unique_ptr.
    ergebnis_.reset();
    kriterien_.reset();
    fenster_.reset();
    QApplication::setQuitOnLastWindowClosed(quitOnClose_);
    DialogTest::TearDown();
  }

  // Runs `befehl` with `waehlen` done in the criteria dialog before "Berechnen >>".
  void ausfuehren(void (TForm1::*befehl)(), const std::function<void(TForm5&)>& waehlen) {
    // The command opens the dialog and does not return until it is closed, so the input is lined
    // up first and runs while the dialog is open.
    Im_Dialog(*kriterien_, [&] {
      waehlen(*kriterien_);
      kriterien_->Button1->click();
    });
    (fenster_.get()->*befehl)();
  }
  bool datenbild() const { return !fenster_->Panel2->isHidden(); }

  std::unique_ptr<TForm1> fenster_;
  std::unique_ptr<TForm5> kriterien_;
  std::unique_ptr<TForm7> ergebnis_;
  TForm14* bericht_ = nullptr;
  bool quitOnClose_ = true;
};

// The last running total of a printed report.
QString letzte_summe(const QString& pdf) {
  // Matches an amount and the euro sign at the end of a line, with dots for thousands and a minus
  // if there is one: from "-1.234,56 €" it captures "-1.234,56". The loop keeps the last match; a
  // report without amounts gives an empty string.
  static const QRegularExpression summe(QStringLiteral("(-?[\\d.]+,\\d\\d) €\\s*$"),
                                        QRegularExpression::MultilineOption);
  QString letzte;
  for (auto it = summe.globalMatch(Pdftext(pdf)); it.hasNext();) letzte = it.next().captured(1);
  return letzte;
}

// The same choice on screen and on paper gives the same rows and the same
// total, for the flat and for every flat.
TEST_F(EvaluationCommandTest, PrintedTotalsEqualTheResultGrid) {
  // The month buttons keep their state from the last use.
  const auto jahr = [](int j) {
    return [j](TForm5& d) {
      d.RxSpinEdit1->setValue(j);
      // Index 13 selects the whole year; monat below uses the month number itself as the index, 3
      // for March.
      d.RadioButton[13]->click();
    };
  };
  const auto monat = [](int m, int j) {
    return [m, j](TForm5& d) {
      d.RxSpinEdit1->setValue(j);
      d.RadioButton[size_t(m)]->click();
    };
  };
  const auto rubrik = [](int j, const char* text) {
    return [j, text](TForm5& d) {
      d.RxSpinEdit1->setValue(j);
      d.RadioButton[13]->click();
      d.ComboBox1->setCurrentIndex(0);
      d.Edit1->setText(QString::fromUtf8(text));
      d.RadioButton16->setChecked(false);
    };
  };
  const struct {
    const char* name;
    bool alle;
    std::function<void(TForm5&)> waehlen;
    int zeilen;
    double summe;  // worked out from the fixture
  } faelle[] = {
      {"flat, year 2023", false, jahr(2023), 3, 500 - 310 - 20},
      {"flat, March 2022", false, monat(3, 2022), 1, -89.9},
      {"every flat, year 2022", true, jahr(2022), 5, 500 - 1234.56 - 89.9 + 650 - 45.5},
      {"every flat, Rubrik Heizung 2024", true, rubrik(2024, "Heizung"), 1, -1000},
  };
  // Rows and totals can be followed by hand: every flat in 2022 has five bookings, 500 - 1234.56 -
  // 89.9 + 650 - 45.5 = -219.96, and the flat in 2023 has three, 500 - 310 - 20 = 170.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto befehl_bildschirm =
        f.alle ? &TForm1::AlleWohnungendesObjektesberechnen1Click : &TForm1::Wohnungberechnen1Click;
    const auto befehl_druck = f.alle ? &TForm1::AlleWohnungenberechnen1Click : &TForm1::Wohnungdrucken1Click;

    ausfuehren(befehl_bildschirm, f.waehlen);
    ASSERT_TRUE(ergebnis_->isVisible());
    const TFilterGrid& g = *ergebnis_->FilterGrid1;
    ASSERT_EQ(g.RowCount() - g.FixedRows(), f.zeilen);
    // The grid has no sum row of its own; the running total in the last booking row is the total.
    const QString auf_dem_schirm = g.Cells(kSpalteGesamt, g.RowCount() - 1).trimmed();
    EXPECT_EQ(auf_dem_schirm, numbers::money(f.summe, QStringLiteral("€")));
    ergebnis_->close();

    // Starting from null, a report found after the command can only come from that command.
    delete bericht_;
    bericht_ = nullptr;
    ausfuehren(befehl_druck, f.waehlen);
    ASSERT_NE(bericht_, nullptr);
    EXPECT_TRUE(bericht_->isVisible());
    EXPECT_FALSE(datenbild());
    const QString pdf = path(QStringLiteral("bericht.pdf"));
    // A file left by the previous case must not pass for this one.
    QFile::remove(pdf);
    ASSERT_TRUE(bericht_->Pdf_schreiben(pdf));
    EXPECT_EQ(letzte_summe(pdf) + QStringLiteral(" €"), auf_dem_schirm) << Pdftext(pdf).toStdString();
    // Two euro amounts per row, the last on the line being the running total, and none elsewhere:
    // five rows give ten.
    EXPECT_EQ(Pdftext(pdf).count(QStringLiteral(" €")), 2 * f.zeilen);

    // "Beenden" gives the main window back.
    bericht_->Button3->click();
    bericht_ = nullptr;  // freed on close
    QApplication::processEvents();
    EXPECT_TRUE(datenbild());
  }
}

// The self-configured prints from the main window: the scope of the
// command whatever the dialog offers, the window shown, and the same total
// as the result grid for the same choice.
TEST_F(EvaluationCommandTest, SelfConfiguredPrintsTotalWhatTheResultGridTotals) {
  const auto jahr = [](int j) {
    return [j](TForm5& d) {
      d.RxSpinEdit1->setValue(j);
      d.RadioButton[13]->click();
      // The other scope cannot be chosen.
      EXPECT_FALSE((d.RadioButton17->isChecked() ? d.RadioButton18 : d.RadioButton17)->isEnabled());
    };
  };
  const struct {
    const char* name;
    bool alle;
    int jahr;
    const char* titel;
  } faelle[] = {
      {"flat, year 2023", false, 2023, "Wohnung berechnen für Jahr 2023"},
      {"every flat, year 2022", true, 2022, "Alle Wohnungen berechnen für Jahr 2022"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ausfuehren(f.alle ? &TForm1::AlleWohnungendesObjektesberechnen1Click : &TForm1::Wohnungberechnen1Click,
               [&](TForm5& d) {
                 d.RxSpinEdit1->setValue(f.jahr);
                 d.RadioButton[13]->click();
               });
    ASSERT_TRUE(ergebnis_->isVisible());
    const TFilterGrid& g = *ergebnis_->FilterGrid1;
    const QString auf_dem_schirm = g.Cells(kSpalteGesamt, g.RowCount() - 1).trimmed();
    ergebnis_->close();

    delete bericht_;
    bericht_ = nullptr;
    ausfuehren(f.alle ? &TForm1::AuswahlObjektberechnendrucken1Click : &TForm1::AuswahlWohnungberechnendrucken1Click,
               jahr(f.jahr));
    ASSERT_NE(bericht_, nullptr);
    EXPECT_TRUE(bericht_->isVisible());
    EXPECT_FALSE(datenbild());
    EXPECT_EQ(bericht_->windowTitle(), QString::fromUtf8(f.titel));
    const QString pdf = path(QStringLiteral("auswahl.pdf"));
    QFile::remove(pdf);
    ASSERT_TRUE(bericht_->Pdf_schreiben(pdf));
    const QString text = Pdftext(pdf);
    // This report names its total "Summe:", so the pattern looks for the label instead of the line
    // end and leaves the euro sign open.
    const auto summe = QRegularExpression(QStringLiteral("Summe:\\s+(-?[\\d.]+,\\d\\d)")).match(text);
    ASSERT_TRUE(summe.hasMatch()) << text.toStdString();
    EXPECT_EQ(summe.captured(1) + QStringLiteral(" €"), auf_dem_schirm);
    // One euro amount per row here, against two in the report of the test above.
    EXPECT_EQ(Pdftext(pdf).count(QStringLiteral(" €")), g.RowCount() - g.FixedRows());

    bericht_->Button3->click();
    bericht_ = nullptr;  // freed on close
    QApplication::processEvents();
    EXPECT_TRUE(datenbild());
  }
}

TEST_F(EvaluationCommandTest, PrintCommandsPresetTheScopeAndHideTheTitleForTheFlat) {
  const struct {
    const char* name;
    void (TForm1::*befehl)();
    bool alle;
    bool titel_weg;
  } faelle[] = {
      {"flat", &TForm1::Wohnungdrucken1Click, false, true},
      {"every flat", &TForm1::AlleWohnungenberechnen1Click, true, false},
      {"self-configured flat", &TForm1::AuswahlWohnungberechnendrucken1Click, false, false},
      {"self-configured house", &TForm1::AuswahlObjektberechnendrucken1Click, true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    bool alle = false, titel_sichtbar = true;
    // Scope and title are read while the dialog is open; it is then left by Button2 instead of the
    // calculating Button1, and the data screen has to return.
    Im_Dialog(*kriterien_, [&] {
      alle = kriterien_->RadioButton18->isChecked();
      titel_sichtbar = !fenster_->Label1->isHidden();
      kriterien_->Button2->click();
    });
    // The first command hides the title; shown again here, it cannot carry over into the next
    // case.
    fenster_->Label1->show();
    (fenster_.get()->*f.befehl)();
    EXPECT_EQ(alle, f.alle);
    EXPECT_EQ(Wohnungsbereich, f.alle ? 1 : 0);
    EXPECT_EQ(titel_sichtbar, !f.titel_weg);
    EXPECT_TRUE(datenbild());
  }
}

TEST_F(EvaluationCommandTest, NothingToPrintGivesTheDataScreenBack) {
  // The first run uses the same year with the flat EG, so the only thing changed for the second
  // run is the flat.
  ausfuehren(&TForm1::Wohnungdrucken1Click, [](TForm5& d) { d.RxSpinEdit1->setValue(2022); });
  // EG has one booking in 2022 at least; a flat without bookings has none.
  delete bericht_;
  bericht_ = nullptr;
  AktiveWohnung = QStringLiteral("DG");
  answerer_.shown.clear();
  ausfuehren(&TForm1::Wohnungdrucken1Click, [](TForm5& d) { d.RxSpinEdit1->setValue(2022); });
  EXPECT_EQ(bericht_, nullptr);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].text, QStringLiteral("Es sind keine Daten vorhanden."));
  EXPECT_TRUE(datenbild());
}

}  // namespace
