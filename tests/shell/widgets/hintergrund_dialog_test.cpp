/*
 * Tests the dialog that picks a background picture: which files it lists, which names it accepts,
 * and when a choice reaches the file. A click changes the global Farbwerte, and saving writes that
 * whole record to farben.frb, so the tests compare memory and file separately. The main window's
 * services are replaced by counters. Picture files must exist before Oeffnen() or Liste_lesen(),
 * since these read the folder.
 */
#include "shell/widgets/hintergrund_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>
#include <memory>

#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/hauptfenster_dienste.h"
#include "tests/support/dialog_test.h"

namespace {

class PictureChooserTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    farben_lesen();
    // Bild() saves into this folder, and saving a picture does not create missing folders.
    ASSERT_TRUE(QDir(Datenordner).mkpath(QStringLiteral("Hintergrund")));
    Hauptfenster_Dienste_setzen({.Datenbild_zeigen = [this] { ++datenbild_; }, .Farben_setzen = [this] { ++farben_; }});
    dialog_ = std::make_unique<TF_Hb>();
  }
  // The dialog goes first, while the services are still set. The services capture this fixture, so
  // they are emptied before it is destroyed.
  void TearDown() override {
    dialog_.reset();
    Hauptfenster_Dienste_setzen({});
    DialogTest::TearDown();
  }
  // Always writes bitmap data, whatever the name says. The format is given explicitly because a
  // name like "bmp" has no ending from which Qt could derive it.
  void Bild(const QString& name) const {
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::darkCyan);
    ASSERT_TRUE(bild.save(Datenordner + QStringLiteral("Hintergrund/") + name, "BMP"));
  }
  void Klick(const QString& name) {
    const auto treffer = dialog_->FileListBox1->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(treffer.size(), 1) << name.toStdString();
    dialog_->FileListBox1->setCurrentItem(treffer.first());
    // Called directly, because setting the current item from code is not a click.
    dialog_->FileListBox1Click();
  }

  std::unique_ptr<TF_Hb> dialog_;
  int datenbild_ = 0, farben_ = 0;
};

// The list shows the bitmaps of the data folder's picture folder, wherever
// the program was started from.
TEST_F(PictureChooserTest, ListReadsThePictureFolderOfTheDataFolder) {
  // Three of the six belong in the list. The others have a different ending, a leading blank, or
  // no dot before "bmp"; the capitals in "B_Holz.BMP" do no harm.
  for (const char* name : {"marbl24m.bmp", "B_Holz.BMP", "a.bmp", "foto.png", " blank.bmp", "bmp"}) Bild(name);
  // A folder whose name fits the pattern must not be listed as a picture.
  ASSERT_TRUE(QDir(Datenordner).mkpath(QStringLiteral("Hintergrund/ordner.bmp")));
  QTemporaryDir anderswo;
  const QString vorher = QDir::currentPath();
  // With a different current folder, a relative path would find no pictures. The old folder is
  // restored before the checks and before the temporary one is deleted.
  ASSERT_TRUE(QDir::setCurrent(anderswo.path()));
  dialog_->Oeffnen();
  QDir::setCurrent(vorher);

  QStringList gezeigt;
  for (int i = 0; i < dialog_->FileListBox1->count(); ++i) gezeigt << dialog_->FileListBox1->item(i)->text();
  // Sorted without regard to case; otherwise the capital B would come before "a.bmp".
  EXPECT_EQ(gezeigt, (QStringList{"a.bmp", "B_Holz.BMP", "marbl24m.bmp"}));
  EXPECT_EQ(dialog_->Panel5->text(), QStringLiteral("marbl24m.bmp"));
  EXPECT_FALSE(dialog_->Image1->pixmap().isNull());
  EXPECT_TRUE(dialog_->isVisible());
  // Not being modal, the window lets Oeffnen() return, so the tests operate it directly
  // afterwards.
  EXPECT_FALSE(dialog_->isModal());
}

TEST_F(PictureChooserTest, NamesThatCannotBeStoredAreRefused) {
  struct Fall {
    QString name;
    bool erlaubt;
  };
  const Fall faelle[] = {
      {QString(46, QLatin1Char('x')) + QStringLiteral(".bmp"), true},   // 50 characters
      {QString(47, QLatin1Char('x')) + QStringLiteral(".bmp"), false},  // 51 characters
      {QStringLiteral("a/b.bmp"), false},
      {QStringLiteral(" a.bmp"), false},
      {QStringLiteral(".."), false},
      {QStringLiteral("Wiese.bmp"), true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name.toStdString());
    // An empty text means the name is allowed; otherwise the text holds the reason.
    EXPECT_EQ(Hintergrundbild_Fehler(f.name).isEmpty(), f.erlaubt);
  }

  // In the window: nothing is stored, and the user is told why.
  const QString lang = faelle[1].name;
  Bild(lang);
  dialog_->Oeffnen();
  // The list does show the overlong name, since Klick() insists on finding it. The refusal comes
  // with the click, and the previous choice stays.
  Klick(lang);
  EXPECT_EQ(Farbwerte.text(Farbsatz::Hintergrundbild), QStringLiteral("marbl24m.bmp"));
  EXPECT_EQ(dialog_->Panel5->text(), QStringLiteral("marbl24m.bmp"));
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].title, QStringLiteral("Hinweis"));
  EXPECT_TRUE(answerer_.shown[0].text.contains(QStringLiteral("50 Zeichen")));

  const QString genau = faelle[0].name;
  Bild(genau);
  // The window is already open and its list was read before this file existed, so the folder has
  // to be read again.
  dialog_->Liste_lesen();
  Klick(genau);
  EXPECT_EQ(Farbwerte.text(Farbsatz::Hintergrundbild), genau);
}

TEST_F(PictureChooserTest, PickingADeletedFileStoresTheNameButShowsNoPicture) {
  Bild(QStringLiteral("weg.bmp"));
  dialog_->Oeffnen();
  // Deleted after the list was read, so the entry can still be clicked. The click judges the name
  // and not the file, and only the preview stays empty.
  ASSERT_TRUE(QFile::remove(Datenordner + QStringLiteral("Hintergrund/weg.bmp")));
  Klick(QStringLiteral("weg.bmp"));
  EXPECT_EQ(Farbwerte.text(Farbsatz::Hintergrundbild), QStringLiteral("weg.bmp"));
  EXPECT_EQ(dialog_->Panel5->text(), QStringLiteral("weg.bmp"));
  EXPECT_TRUE(dialog_->Image1->pixmap().isNull());
}

// "Speichern" writes the whole record, the colours dialog's unsaved changes
// too; "Beenden" keeps the choice in memory only.
TEST_F(PictureChooserTest, SaveWritesTheWholeRecordAndBeendenNothing) {
  Bild(QStringLiteral("Holz.bmp"));
  const QByteArray vorher = readFile(QStringLiteral("farben.frb"));
  dialog_->Oeffnen();
  Klick(QStringLiteral("Holz.bmp"));
  dialog_->Button2->click();
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(readFile(QStringLiteral("farben.frb")), vorher);
  EXPECT_EQ(Farbwerte.text(Farbsatz::Hintergrundbild), QStringLiteral("Holz.bmp"));

  // Changed in memory only, as by another dialog. The three low bytes differ, so a wrong byte
  // order in the file would be noticed.
  Farbwerte.setInt32(Farbsatz::Umrandung, 0x0A0B0C);
  Farbwerte.setInt32(Farbsatz::Hintergrundart, 0);
  dialog_->Oeffnen();
  dialog_->Button1->click();
  const QByteArray datei = readFile(QStringLiteral("farben.frb"));
  // Must hold before the reads below, which reach up to byte 1353.
  ASSERT_EQ(datei.size(), Farbsatz::Size);
  // Text is stored as a length byte followed by the characters: 8 for "Holz.bmp", nine bytes
  // together. The name was chosen before "Beenden" and not clicked again, so it came from memory.
  EXPECT_EQ(datei.mid(1344, 9), QByteArray("\x08Holz.bmp"));
  EXPECT_EQ(qFromLittleEndian<qint32>(datei.constData() + 44), 0x0A0B0C);
  EXPECT_EQ(qFromLittleEndian<qint32>(datei.constData() + 1300), 0);
  EXPECT_FALSE(dialog_->isVisible());
  // Counted over both openings: choosing, leaving with "Beenden" and saving together call each
  // service once.
  EXPECT_EQ(farben_, 1);
  EXPECT_EQ(datenbild_, 1);
}

}  // namespace
