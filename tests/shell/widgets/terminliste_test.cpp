/*
 * Tests the appointment list window together with its edit and print commands. The tests put fixed
 * records into the appointment file, call the main window's menu handlers or the list's own
 * handlers, and compare grid cells, the chosen row, recorded message texts or the text of a PDF.
 * The main window is the parent of both child windows, so its lifetime bounds theirs. An edit
 * dialog blocks its caller, so the steps that read and close it are queued on a timer before the
 * call that opens it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/core/record_file.h"
#include "platform/widgets/filter_grid.h"
#include "printing/widgets/berichtsfenster.h"
#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "shell/widgets/hauptfenster.h"
#include "shell/widgets/termin_dialog.h"
#include "shell/widgets/terminliste.h"
#include "tests/support/dialog_test.h"
#include "tests/support/pdf_text.h"

namespace {

const QString kDatei = QStringLiteral("Termin.trm");
const QString kKeineTermine = QStringLiteral("   Noch keine Termine vorhanden. \n Bitte geben Sie Ihre Termine ein. ");
const QString kListeVeraltet = QStringLiteral(
    "Die Termindatei wurde inzwischen geändert.\n"
    "Die Liste zeigt jetzt ihren aktuellen Stand; bitte wählen Sie den Termin noch einmal.");

// The time is fixed and the Terminbezeichnung comes from the name, so satz("Anna", ...) yields
// "Termin Anna" at 08:15.
TerminSatz satz(const char* name, const char* datum, const char* ort = "", qint32 vorlauf = 0) {
  TerminSatz s;
  s.setText(TerminSatz::Name, QString::fromUtf8(name));
  s.setText(TerminSatz::Ort, QString::fromUtf8(ort));
  s.setText(TerminSatz::Terminbezeichnung, QString(QStringLiteral("Termin ") + QString::fromUtf8(name)));
  s.setText(TerminSatz::Datum, QString::fromUtf8(datum));
  s.setText(TerminSatz::Uhrzeit, QStringLiteral("08:15"));
  s.setInt32(TerminSatz::Vorlauf, vorlauf);
  return s;
}

class AppointmentListTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Has to follow the base SetUp, whose reset of the data layer would otherwise undo it, and
    // precede the windows that use the data.
    Datenhaltung_Initialisieren(dir_.path());
    Hilfedatei.clear();
    fenster_ = std::make_unique<TForm1>();
    // Both windows are children of fenster_, which deletes them; the raw pointers are invalid once
    // it is reset.
    dialog_ = new TTermi(fenster_.get());
    liste_ = new TTerm_anz(fenster_.get());
  }
  void TearDown() override {
    // The windows go before the base TearDown detaches the scripted answerer and resets the data
    // layer.
    fenster_.reset();
    DialogTest::TearDown();
  }
  // Joins the records in the given order and writes the file directly instead of through
  // Termin_speichern, so an open list hears nothing of it. An empty vector gives an empty file.
  void store(const std::vector<TerminSatz>& saetze) {
    QByteArray bytes;
    for (const auto& s : saetze) bytes += s.bytes();
    writeFile(kDatei, bytes);
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }
  // Text cells are padded with blanks to 30 characters, hence the trim.
  QString name_in_zeile(int zeile) const { return liste_->FilterGrid1->Cells(3, zeile).trimmed(); }

  std::unique_ptr<TForm1> fenster_;
  TTermi* dialog_ = nullptr;
  TTerm_anz* liste_ = nullptr;
};

TEST_F(AppointmentListTest, RowsShowEveryAppointmentInFileOrder) {
  Optionen.setText(Optionssatz::Terminspalte_1, QStringLiteral("Für wen"));
  Optionen.setText(Optionssatz::Terminspalte_2, QStringLiteral("Wo"));
  Optionen.setText(Optionssatz::Terminspalte_3, QStringLiteral("Was"));
  store({satz("Anna", "01.02.2026", "Berlin", 0), satz("Bernd", "15.03.2026", "Köln", 14)});
  fenster_->erminlisteanzeigenbearbeiten1Click();
  TFilterGrid& g = *liste_->FilterGrid1;
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_EQ(liste_->windowTitle(), QStringLiteral("Termine bearbeiten"));
  EXPECT_TRUE(fenster_->Panel2->isHidden());
  EXPECT_EQ(g.Rows(0), (QStringList{QStringLiteral("Nr. "), QStringLiteral("Datum"), QStringLiteral("Zeit"),
                                    QStringLiteral("Für wen"), QStringLiteral("Wo"), QStringLiteral("Was"),
                                    QStringLiteral("Vorlauf")}));
  // The header counts as a row, so two appointments make three; the checks below need them to
  // exist.
  ASSERT_EQ(g.RowCount(), 3);
  EXPECT_EQ(g.Rows(1),
            (QStringList{QStringLiteral("1 "), QStringLiteral("01.02.2026"), QStringLiteral("08:15"),
                         QStringLiteral("Anna").leftJustified(30), QStringLiteral("Berlin").leftJustified(30),
                         QStringLiteral("Termin Anna").leftJustified(30), QStringLiteral("0 Tage    ")}));
  EXPECT_EQ(g.Cells(0, 2), QStringLiteral("2 "));
  // The lead time is padded to ten characters: "14 Tage" takes three blanks, "0 Tage" in row 1
  // takes four.
  EXPECT_EQ(g.Cells(6, 2), QStringLiteral("14 Tage   "));
  EXPECT_EQ(g.ColInfo(0).DatAlign, alRechts);
  EXPECT_EQ(g.ColInfo(0).Typ, 'I');
  EXPECT_EQ(g.ColInfo(4).DatAlign, alLinks);
  EXPECT_EQ(g.ColInfo(4).TitAlign, alZentriert);
  EXPECT_TRUE(liste_->Button1->isEnabled());
  // 0 means that no row has been chosen yet; appointments count from 1.
  EXPECT_EQ(liste_->Gewaehlt(), 0);
  liste_->close();
}

TEST_F(AppointmentListTest, RowHeightFromTheOptionsAboveTen) {
  store({satz("Anna", "01.02.2026")});
  const struct {
    qint32 option;
    // Option values up to 10 give the default of 22, larger ones apply as they stand: 10 leads to
    // 22, but 11 to 11.
    int hoehe;
  } faelle[] = {{0, 22}, {10, 22}, {11, 11}, {30, 30}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.option);
    Optionen.setInt32(Optionssatz::Zeilenhoehe, f.option);
    liste_->Liste_fuellen();
    EXPECT_EQ(liste_->FilterGrid1->DefaultRowHeight(), f.hoehe);
  }
}

TEST_F(AppointmentListTest, WithoutAppointmentsTellsSoInsteadOfTheWindow) {
  const struct {
    const char* fall;
    // The missing file must come first, since the second case creates a file that stays for the
    // rest of the test.
    bool datei;
  } faelle[] = {{"missing file", false}, {"empty file", true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Boxes pile up in the answerer; without clearing, the second pass would compare two messages
    // with one.
    answerer_.shown.clear();
    if (f.datei) store({});
    fenster_->erminlisteanzeigenbearbeiten1Click();
    EXPECT_EQ(texte(), QStringList{kKeineTermine});
    EXPECT_FALSE(liste_->isVisible());
    EXPECT_FALSE(liste_->Button1->isEnabled());
    EXPECT_FALSE(fenster_->Panel2->isHidden());
  }
}

TEST_F(AppointmentListTest, ButtonsStandFivePixelsApartAroundTheMiddle) {
  // Qt holds back the resize event of a hidden widget, so the window must be showing before its
  // width changes.
  liste_->show();
  const struct {
    int breite;
    int links;  // of "Bearbeiten >>"
  } faelle[] = {{1280, 445}, {1281, 445}, {1283, 447}, {1000, 305}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.breite);
    liste_->resize(f.breite, 600);
    EXPECT_EQ(liste_->Button1->x(), f.links);
    // QRect::right() is the last pixel inside the button, so 1 leads to the first one outside and
    // 5 is the gap.
    EXPECT_EQ(liste_->Button2->x(), liste_->Button1->geometry().right() + 1 + 5);
    EXPECT_EQ(liste_->Button3->x(), liste_->Button2->geometry().right() + 1 + 5);
  }
  liste_->close();
}

TEST_F(AppointmentListTest, OpenListFollowsEveryWriteOfTheFile) {
  store({satz("Anna", "01.02.2026"), satz("Bernd", "15.03.2026")});
  fenster_->erminlisteanzeigenbearbeiten1Click();
  liste_->FilterGrid1->setRow(2);
  liste_->FilterGrid1Click();
  ASSERT_EQ(liste_->Gewaehlt(), 2);

  // 10.01.2026 lies before both stored dates, so Clara takes row 1 and Bernd moves from row 2 to
  // 3.
  Terminpuffer = satz("Clara", "10.01.2026");
  ASSERT_TRUE(Termin_speichern());
  ASSERT_EQ(liste_->FilterGrid1->RowCount(), 4);
  EXPECT_EQ(name_in_zeile(1), QStringLiteral("Clara"));
  // The chosen appointment keeps its choice under its new number.
  EXPECT_EQ(liste_->Gewaehlt(), 3);
  EXPECT_EQ(name_in_zeile(3), QStringLiteral("Bernd"));

  // A hidden list waits for its next command.
  liste_->close();
  Terminpuffer = satz("Dora", "10.01.2027");
  ASSERT_TRUE(Termin_speichern());
  // A refreshed list would count five rows here: the header and four appointments.
  EXPECT_EQ(liste_->FilterGrid1->RowCount(), 4);
}

TEST_F(AppointmentListTest, EditOpensTheChosenOrElseTheFirstAppointment) {
  store({satz("Anna", "01.02.2026"), satz("Bernd", "15.03.2026"), satz("Clara", "20.04.2026")});
  const struct {
    const char* fall;
    int zeile;  // 0: no click
    bool doppelt;
    const char* name;
  } faelle[] = {{"no click", 0, false, "Anna"}, {"click", 3, false, "Clara"}, {"double click", 2, true, "Bernd"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // Needed in each pass, because opening the dialog hides the list.
    fenster_->erminlisteanzeigenbearbeiten1Click();
    if (f.zeile) {
      liste_->FilterGrid1->setRow(f.zeile);
      if (f.doppelt)
        liste_->FilterGrid1DblClick();
      else
        liste_->FilterGrid1Click();
    }
    // Start values that the expectations reject, so a dialog that never opens fails the test.
    QString gezeigt;
    int seite = -1;
    bool listeOffen = true;
    // click() returns only after the dialog has closed. The timer fires inside the dialog's event
    // loop, reads the state there and ends the loop through Button2.
    QTimer::singleShot(0, [&] {
      gezeigt = dialog_->Edit4->text();
      seite = dialog_->PageControl1->currentIndex();
      listeOffen = liste_->isVisible();
      dialog_->Button2->click();
    });
    liste_->Button1->click();
    EXPECT_EQ(gezeigt, QString::fromUtf8(f.name));
    EXPECT_EQ(seite, 1);
    EXPECT_FALSE(listeOffen);
    EXPECT_FALSE(fenster_->Panel2->isHidden());
  }
}

TEST_F(AppointmentListTest, ListChangedByAnotherProgramIsReadAgainBeforeOpening) {
  store({satz("Anna", "01.02.2026"), satz("Bernd", "15.03.2026")});
  fenster_->erminlisteanzeigenbearbeiten1Click();
  liste_->FilterGrid1->setRow(2);
  liste_->FilterGrid1Click();
  // Written behind the program's back: no write notice.
  store({satz("Anna", "01.02.2026"), satz("Erik", "02.03.2026"), satz("Bernd", "15.03.2026")});
  bool dialogGeoeffnet = false;
  QTimer::singleShot(0, [&] {
    if (!dialog_->isVisible()) return;
    dialogGeoeffnet = true;
    dialog_->reject();
  });
  liste_->Button1Click();
  // If no dialog ran a loop, the timer is still pending; it must fire here, before the flag is
  // checked and while the captured local still exists.
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialogGeoeffnet);
  // value() returns an empty string for index -1, so a missing message fails the comparison
  // instead of reading out of range.
  EXPECT_EQ(texte().value(texte().size() - 1), kListeVeraltet);
  EXPECT_TRUE(liste_->isVisible());
  EXPECT_EQ(name_in_zeile(2), QStringLiteral("Erik"));
  // The choice stays with the appointment the user picked.
  EXPECT_EQ(liste_->Gewaehlt(), 3);
  liste_->close();
}

// --- printing -----------------------------------------------------------------------------

TEST_F(AppointmentListTest, PrintCommandShowsAReportOfTheAppointments) {
  store({satz("Anna", "01.02.2026", "Berlin"), satz("Bernd", "15.03.2026", "Köln")});
  fenster_->erminedrucken1Click();
  const QList<TForm14*> berichte = fenster_->findChildren<TForm14*>();
  // first() needs a non-empty list, so the test stops here if no report was created.
  ASSERT_EQ(berichte.size(), 1);
  TForm14* bericht = berichte.first();
  EXPECT_TRUE(bericht->isVisible());
  EXPECT_FALSE(bericht->isModal());
  // The report deletes itself after closing: the test neither deletes it nor touches the pointer
  // after close().
  EXPECT_TRUE(bericht->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(fenster_->Panel2->isHidden());

  QTemporaryDir ausgabe;
  const QString pdf = ausgabe.filePath(QStringLiteral("termine.pdf"));
  ASSERT_TRUE(bericht->Pdf_schreiben(pdf));
  const QString text = Pdftext(pdf);
  for (const char* erwartet : {"Anna", "Berlin", "01.02.2026", "Bernd", "Köln", "15.03.2026"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << text.toStdString();
  bericht->close();
}

}  // namespace
