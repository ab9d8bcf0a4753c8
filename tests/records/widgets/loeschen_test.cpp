#include "records/widgets/loeschen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "platform/core/record_file.h"
#include "platform/widgets/styles.h"
#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "records/core/loeschen.h"
#include "records/core/optionen.h"
#include "tests/support/dialog_test.h"
#include "tests/support/hausordner.h"

namespace {

using hausordner::Inhalte;
using hausordner::Ohne;
using messages::Answer;

const QString kOpt = QStringLiteral("Domivo.opt");

// The questions and refusals, built as the dialog's design gives them.
const QString kSchluss = QStringLiteral(" <  wirklich  l ö s c h e n  ??\n\n        \n       ");

QString hausfrage(const QString& objekt, const QString& c) {
  return QStringLiteral("  Wollen Sie das Objekt  >  ") + objekt +
         QStringLiteral(
             " <  wirklich  l ö s c h e n  ??\n\n"
             "Mit dem Löschen des angezeigten Objektes werden auch alle für dieses \n"
             "Objekt angelegten ") +
         c + QStringLiteral(" sowie dessen Energiedateien gelöscht !!! \n") + QString(69, QLatin1Char(' ')) +
         QStringLiteral("\n                        Möchten Sie das Objekt löschen ???           \n       ");
}

QString wohnungsfrage(const QString& datei) {
  return QStringLiteral("Wollen Sie die Wohnung >  ") + datei +
         QStringLiteral(
             " <  wirklich  l ö s c h e n  ??\n\n"
             "Mit dem Löschen dieser Datei werden auch die zugehörigen Energiedateien gelöscht !!! \n"
             "        \n       ");
}

const QString kAktivesObjekt = QStringLiteral(
    "                          Sie können ein aktives Objekt nicht löschen.        \n"
    " Bitte wählen erst im Menüpunkt >Datei< \"Objekt wechseln\" ein anderes Objekt aus,  \n"
    "          oder legen Sie erst im Menüpunkt >Datei< \"Neues Objekt anlegen\"     \n"
    "                                          ein neues Objekt an.                ");

QString aktive_wohnung(const QString& c) {
  return QStringLiteral("                          Sie können eine aktive ") + c +
         QStringLiteral(" nicht löschen.              \n Bitte wählen erst im Menüpunkt >Datei< \"") + c +
         QStringLiteral(" wechseln\" eine andere ") + c +
         QStringLiteral(" aus,  \n          oder legen Sie erst im Menüpunkt >Datei< \"Neue ") + c +
         QStringLiteral(" anlegen\"            \n                                          eine neue ") + c +
         QStringLiteral(" an.                      ");
}

QStringList zeilen(const QListWidget& liste) {
  QStringList out;
  for (int i = 0; i < liste.count(); ++i) out << liste.item(i)->text();
  return out;
}

class DeleteDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Menuetexte_anlegen();
    opt_anlegen();
    Stilname = QStringLiteral("Windows");
    Farbwerte.setInt32(Farbsatz::Umrandung, 0x112233);
    Farbwerte.setInt32(Farbsatz::Innenflaechen, 0x445566);
    Farbwerte.setInt32(Farbsatz::Listbox_Grund, 0xE3E1D2);
    Farbwerte.setInt32(Farbsatz::Listbox_Groesse, 11);
    Farbwerte.setText(Farbsatz::Listbox_Schriftart, QStringLiteral("DejaVu Sans"));
    hausordner::Alle_anlegen(Datenordner);
    AktivesObjekt = QStringLiteral("A");
    AktiveWohnung = QStringLiteral("EG");
    Hauptfenster_Dienste_setzen({
        .Titel_setzen = [this] { ++titel_; },
        .Datenbild_zeigen = [this] { ++datenbild_; },
        .Hilfe = [this](int k) { hilfe_ << k; },
        .Neues_Objekt = [this] { Neues_Objekt(); },
    });
  }
  void TearDown() override {
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }

  // The new-house command: notes what it found and creates the house the
  // user would type.
  void Neues_Objekt() {
    neues_objekt_ << AktivesObjekt + QLatin1Char('|') + Optionen.text(Optionssatz::Objekt_gespeichert);
    hausordner::Anlegen(Datenordner, {QStringLiteral("Neu.kvd")});
    AktivesObjekt = QStringLiteral("Neu");
    Optionen.setText(Optionssatz::Objekt_gespeichert, AktivesObjekt);
  }

  // Opens the dialog in `art` as the delete commands do and runs `schritte`
  // in it; the steps leave it open, and "Abbrechen" closes it afterwards.
  void Im_Loeschdialog(qint32 art, const std::function<void(Tloeschen&)>& schritte) {
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
      ASSERT_NE(loeschen, nullptr);
      Im_Dialog(*loeschen, [&] {
        schritte(*loeschen);
        gelaufen = true;
        EXPECT_TRUE(loeschen->isVisible()) << "the dialog stays open for further deletions";
        loeschen->Button2->click();
      });
    });
    Tloeschen::Oeffnen(art);
    EXPECT_TRUE(gelaufen);
    EXPECT_EQ(loeschen, nullptr) << "the dialog is deleted after it closed";
  }

  // A click on the list row `datei`, then on "Löschen !!".
  static void Waehlen_und_loeschen(Tloeschen& d, const QString& datei) {
    const QList<QListWidgetItem*> treffer = d.FileListBox1->findItems(datei, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << datei.toStdString();
    QTest::mouseClick(d.FileListBox1->viewport(), Qt::LeftButton, {},
                      d.FileListBox1->visualItemRect(treffer.first()).center());
    ASSERT_TRUE(d.Button1->isEnabled());
    QTest::mouseClick(d.Button1, Qt::LeftButton);
  }

  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  int titel_ = 0;
  int datenbild_ = 0;
  QList<int> hilfe_;
  QStringList neues_objekt_;
};

// What each delete command shows: caption, question, the files of its
// kind, the help page, and "Löschen !!" only after a choice.
TEST_F(DeleteDialogTest, EachModeShowsItsFilesCaptionLabelsAndHelp) {
  const struct {
    qint32 art;
    const char* titel;
    const char* label1;
    const char* label2;
    QStringList dateien;
    int hilfe;  // -1: none
  } faelle[] = {
      {1, "Objekt löschen !!", "Welches", "Objekt", {"A.kvd", "A_B.kvd", "AB.kvd", "B.kvd"}, 600},
      {2, "Energiedatei löschen", "Welche", "Energiedatei", {"A_EG.Seg", "A_EG.Weg"}, 700},
      // The flats of house A only, not those of house A_B.
      {3, "Wohnung löschen", "Welche", "Datei", {"A_DG.bew", "A_EG.Bew", "A_OG.Bew"}, 650},
      {4, "Termindatei löschen", "Welche", "Termindatei", {"Alt.trm", "Termin.trm"}, -1},
  };
  const auto vorher = Inhalte(Datenordner);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    hilfe_.clear();
    Im_Loeschdialog(f.art, [&](Tloeschen& d) {
      EXPECT_EQ(Loeschart, f.art);
      EXPECT_TRUE(d.isModal());
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8(f.titel));
      EXPECT_EQ(d.Label1->text(), QString::fromUtf8(f.label1));
      EXPECT_EQ(d.Label2->text(), QString::fromUtf8(f.label2));
      EXPECT_EQ(d.Label3->text(), QStringLiteral("möchten Sie "));
      EXPECT_EQ(d.Label4->text(), QStringLiteral("löschen ?"));
      EXPECT_EQ(d.FileListBox1->accessibleName(), QString::fromUtf8(f.label1) + QLatin1Char(' ') +
                                                      QString::fromUtf8(f.label2) +
                                                      QStringLiteral(" möchten Sie löschen ?"));
      EXPECT_EQ(zeilen(*d.FileListBox1), f.dateien);
      EXPECT_FALSE(d.Button1->isEnabled());
      // No row is chosen, nor looks chosen, until the user picks one.
      EXPECT_TRUE(d.FileListBox1->selectedItems().isEmpty());
      EXPECT_EQ(d.focusWidget(), d.Button2);
      // Without a choice the button does nothing, even when pressed in code.
      d.Button1Click();
      EXPECT_TRUE(answerer_.shown.isEmpty());
      d.Button3->click();
    });
    // (Counted, not compared as lists: Qt 6.4 compares two empty int lists
    // through a null pointer, which the sanitizer run stops at.)
    ASSERT_EQ(hilfe_.size(), f.hilfe < 0 ? 0 : 1);
    if (f.hilfe >= 0) {
      EXPECT_EQ(hilfe_.first(), f.hilfe);
    }
  }
  EXPECT_EQ(Inhalte(Datenordner).keys(), vorher.keys());
}

TEST_F(DeleteDialogTest, ListAndDeleteButtonAreRedTheListOnePointLarger) {
  Loeschart = 1;
  Tloeschen d;
  d.Einrichten();
  EXPECT_EQ(d.FileListBox1->font().pointSize(), 12);
  EXPECT_EQ(d.FileListBox1->font().family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(d.FileListBox1->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(d.FileListBox1->palette().color(QPalette::Base), Farbe(0xE3E1D2));
  EXPECT_EQ(d.Button1->palette().color(QPalette::Active, QPalette::ButtonText), QColor(255, 0, 0));
  // Disabled until a choice, it still looks disabled.
  EXPECT_NE(d.Button1->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(255, 0, 0));
  EXPECT_EQ(d.Panel1->palette().color(QPalette::Window), Farbe(0x112233));
  EXPECT_EQ(d.Panel2->palette().color(QPalette::Window), Farbe(0x445566));
}

// Deleting house A leaves every file of A_B (whose names start with "A_"
// too) and of B as it was; the energy master files go with the house.
TEST_F(DeleteDialogTest, DeletingAHouseTakesItsFilesOnly) {
  AktivesObjekt = QStringLiteral("B");
  Optionen.setText(Optionssatz::Objekt_gespeichert, AktivesObjekt);
  const auto vorher = Inhalte(Datenordner);
  Im_Loeschdialog(1, [&](Tloeschen& d) {
    answerer_.script = {Answer::Yes};
    Waehlen_und_loeschen(d, QStringLiteral("A.kvd"));
    EXPECT_EQ(texte(), QStringList{hausfrage(QStringLiteral("A"), QStringLiteral("Wohnung"))});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Warning);
    // The list read anew, nothing chosen.
    EXPECT_EQ(zeilen(*d.FileListBox1), (QStringList{"A_B.kvd", "AB.kvd", "B.kvd"}));
    EXPECT_FALSE(d.Button1->isEnabled());
  });
  auto erwartet = Ohne(vorher, hausordner::Dateien_A());
  // The options are written: the record whole, the active house kept.
  ASSERT_TRUE(erwartet.contains(kOpt));
  erwartet.remove(kOpt);
  auto jetzt = Inhalte(Datenordner);
  const QByteArray opt = jetzt.take(kOpt);
  EXPECT_EQ(jetzt, erwartet);
  ASSERT_EQ(opt.size(), Optionssatz::Size);
  EXPECT_EQ(readText(opt.constData(), Optionssatz::Objekt_gespeichert), QStringLiteral("B"));
  EXPECT_TRUE(neues_objekt_.isEmpty());
  EXPECT_EQ(titel_, 1);
}

TEST_F(DeleteDialogTest, TheActiveHouseAndTheActiveFlatAreRefused) {
  AktivesObjekt = QStringLiteral("A");
  AktiveWohnung = QStringLiteral("EG");
  const auto vorher = Inhalte(Datenordner);
  Im_Loeschdialog(1, [&](Tloeschen& d) {
    Waehlen_und_loeschen(d, QStringLiteral("A.kvd"));
    EXPECT_EQ(texte(), QStringList{kAktivesObjekt});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Information);
  });
  answerer_.shown.clear();
  Im_Loeschdialog(3, [&](Tloeschen& d) {
    Waehlen_und_loeschen(d, QStringLiteral("A_EG.Bew"));
    EXPECT_EQ(texte(), QStringList{aktive_wohnung(QStringLiteral("Wohnung"))});
    EXPECT_EQ(answerer_.shown.value(0).kind, messages::Kind::Information);
  });
  auto jetzt = Inhalte(Datenordner);
  jetzt.remove(kOpt);
  auto erwartet = vorher;
  erwartet.remove(kOpt);
  EXPECT_EQ(jetzt, erwartet);
}

// The refusal of the active flat names the unit term wherever it speaks of the flat.
TEST_F(DeleteDialogTest, FlatCaptionAndRefusalTakeTheUnitTerm) {
  for (const char* c : {"Wohnung", "Kostenstelle", "Konto"}) {
    const QString term = QString::fromUtf8(c);
    SCOPED_TRACE(c);
    Beschriftungen.setSlot(1, term);
    answerer_.shown.clear();
    Im_Loeschdialog(3, [&](Tloeschen& d) {
      EXPECT_EQ(d.windowTitle(), term + QStringLiteral(" löschen"));
      Waehlen_und_loeschen(d, QStringLiteral("A_EG.Bew"));
    });
    EXPECT_EQ(texte(), QStringList{aktive_wohnung(term)});
    // In each of its four lines, five times in all.
    EXPECT_EQ(texte().value(0).count(term), 5);
  }
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("A_EG.Bew"))));
}

TEST_F(DeleteDialogTest, AbortDeletesNothing) {
  AktivesObjekt = QStringLiteral("B");
  AktiveWohnung = QStringLiteral("EG");
  Optionen.setText(Optionssatz::Wohnung_gespeichert, QStringLiteral("anders"));
  const struct {
    qint32 art;
    const char* datei;
    const char* aktiv;
    QString frage;
  } faelle[] = {
      {1, "A.kvd", "B", hausfrage(QStringLiteral("A"), QStringLiteral("Wohnung"))},
      {2, "A_EG.Seg", "A", QStringLiteral("Wollen Sie die Energiedatei  >  A_EG.Seg") + kSchluss},
      {3, "A_OG.Bew", "A", wohnungsfrage(QStringLiteral("A_OG.Bew"))},
      {4, "Termin.trm", "A", QStringLiteral("Wollen Sie die Termindatei>  Termin.trm") + kSchluss},
  };
  auto vorher = Inhalte(Datenordner);
  vorher.remove(kOpt);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    AktivesObjekt = QString::fromUtf8(f.aktiv);
    answerer_.shown.clear();
    Im_Loeschdialog(f.art, [&](Tloeschen& d) {
      answerer_.script = {Answer::Abort};
      Waehlen_und_loeschen(d, QString::fromUtf8(f.datei));
      EXPECT_TRUE(zeilen(*d.FileListBox1).contains(QString::fromUtf8(f.datei)));
    });
    EXPECT_EQ(texte(), QStringList{f.frage});
    auto jetzt = Inhalte(Datenordner);
    jetzt.remove(kOpt);
    EXPECT_EQ(jetzt, vorher);
  }
  // Abort on a flat puts the active flat back into the stored options.
  const QByteArray opt = readFile(kOpt);
  ASSERT_EQ(opt.size(), Optionssatz::Size);
  EXPECT_EQ(readText(opt.constData(), Optionssatz::Wohnung_gespeichert), QStringLiteral("EG"));
}

// With no house left the new-house command opens; the deleted house was
// not the active one, and the stored one is emptied before.
TEST_F(DeleteDialogTest, DeletingTheLastHouseOpensTheNewHouseCommand) {
  for (const QString& name : Inhalte(Datenordner).keys()) QFile::remove(path(name));
  hausordner::Anlegen(Datenordner, {QStringLiteral("Z.kvd"), QStringLiteral("Z.sti"), QStringLiteral("Z_EG.Bew")});
  AktivesObjekt.clear();
  AktiveWohnung.clear();
  Optionen.setText(Optionssatz::Objekt_gespeichert, QStringLiteral("Z"));
  Im_Loeschdialog(1, [&](Tloeschen& d) {
    answerer_.script = {Answer::Yes};
    Waehlen_und_loeschen(d, QStringLiteral("Z.kvd"));
    EXPECT_EQ(neues_objekt_, QStringList{QStringLiteral("|")});
    // The house created there is listed and active.
    EXPECT_EQ(zeilen(*d.FileListBox1), QStringList{QStringLiteral("Neu.kvd")});
  });
  EXPECT_EQ(AktivesObjekt, QStringLiteral("Neu"));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Z.kvd"))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("Z_EG.Bew"))));
  const QByteArray opt = readFile(kOpt);
  ASSERT_EQ(opt.size(), Optionssatz::Size);
  EXPECT_EQ(readText(opt.constData(), Optionssatz::Objekt_gespeichert), QStringLiteral("Neu"));
}

TEST_F(DeleteDialogTest, TheChosenBookFlatOrAppointmentFileGoesAlone) {
  AktiveWohnung = QStringLiteral("EG");
  const struct {
    qint32 art;
    const char* datei;
    QString frage;
    QStringList weg;
    QStringList danach;  // the list afterwards
  } faelle[] = {
      {2,
       "A_EG.Weg",
       QStringLiteral("Wollen Sie die Energiedatei  >  A_EG.Weg") + kSchluss,
       {"A_EG.Weg"},
       {"A_EG.Seg"}},
      // A flat takes its energy books and energy master file along.
      {3,
       "A_OG.Bew",
       wohnungsfrage(QStringLiteral("A_OG.Bew")),
       {"A_OG.Bew", "A_OG.Heg", "A_OG.Ste"},
       {"A_DG.bew", "A_EG.Bew"}},
      {4, "Alt.trm", QStringLiteral("Wollen Sie die Termindatei>  Alt.trm") + kSchluss, {"Alt.trm"}, {"Termin.trm"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.art);
    auto vorher = Inhalte(Datenordner);
    vorher.remove(kOpt);
    answerer_.shown.clear();
    Im_Loeschdialog(f.art, [&](Tloeschen& d) {
      answerer_.script = {Answer::Yes};
      Waehlen_und_loeschen(d, QString::fromUtf8(f.datei));
      EXPECT_EQ(zeilen(*d.FileListBox1), f.danach);
    });
    EXPECT_EQ(texte(), QStringList{f.frage});
    auto jetzt = Inhalte(Datenordner);
    jetzt.remove(kOpt);
    EXPECT_EQ(jetzt, Ohne(vorher, f.weg));
  }
}

// A file that stays is named in an error message and stays in the list.
TEST_F(DeleteDialogTest, AFileThatCannotBeDeletedIsReported) {
  Dateientferner_setzen([](const QString& pfad) {
    return QFileInfo(pfad).fileName() != QLatin1String("Alt.trm") && QFile::remove(pfad);
  });
  Im_Loeschdialog(4, [&](Tloeschen& d) {
    answerer_.script = {Answer::Yes};
    Waehlen_und_loeschen(d, QStringLiteral("Alt.trm"));
    EXPECT_TRUE(zeilen(*d.FileListBox1).contains(QStringLiteral("Alt.trm")));
  });
  ASSERT_EQ(answerer_.shown.size(), 2);
  EXPECT_EQ(answerer_.shown[1].kind, messages::Kind::Error);
  EXPECT_EQ(answerer_.shown[1].text,
            QStringLiteral("Die Datei \"Alt.trm\" konnte nicht gelöscht werden.\n"
                           "Sie ist vielleicht schreibgeschützt oder von einem anderen Programm geöffnet."));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("Alt.trm"))));
}

TEST_F(DeleteDialogTest, AbbrechenClosesRefreshesTheTitleAndBringsTheDataScreenBack) {
  Im_Loeschdialog(4, [&](Tloeschen&) { EXPECT_EQ(datenbild_, 0); });
  EXPECT_EQ(titel_, 1);
  EXPECT_GE(datenbild_, 1);
}

// Escape closes it the same way: a deleted house is not left on the main window.
TEST_F(DeleteDialogTest, EscapeRefreshesTheTitleToo) {
  bool offen = false;
  QTimer::singleShot(0, [&] {
    ASSERT_NE(loeschen, nullptr);
    Im_Dialog(*loeschen, [&] {
      offen = true;
      QTest::keyClick(loeschen, Qt::Key_Escape);
    });
  });
  Tloeschen::Oeffnen(1);
  EXPECT_TRUE(offen);
  EXPECT_EQ(titel_, 1);
  EXPECT_GE(datenbild_, 1);
}

// Middle of the screen, 50 pixels low; the buttons about the middle at
// W - (1.5 w + 15), W - (w/2 + 10) and W + (w/3 + 10).
TEST_F(DeleteDialogTest, PlacedLowInTheMiddleWithTheButtonsAboutIt) {
  Loeschart = 1;
  Tloeschen d;
  d.Einrichten();
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE(std::abs(d.x() + d.frameGeometry().width() / 2.0 - schirm.width() / 2.0), 1.0);
  EXPECT_LE(std::abs(d.y() + d.frameGeometry().height() / 2.0 - schirm.height() / 2.0 - 50), 1.0);
  const int w = d.width() / 2;
  ASSERT_EQ(d.Button1->width(), 90);
  EXPECT_LE(std::abs(d.Button1->x() - (w - 150)), 1);
  EXPECT_LE(std::abs(d.Button2->x() - (w - 55)), 1);
  EXPECT_LE(std::abs(d.Button3->x() - (w + 40)), 1);
  EXPECT_EQ(d.Button1->y(), d.Button3->y());
  EXPECT_GE(d.Button2->x() - (d.Button1->x() + 90), 5);
  EXPECT_GE(d.Button3->x() - (d.Button2->x() + 90), 5);
}

}  // namespace
