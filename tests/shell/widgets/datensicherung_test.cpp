/*
 * Runs the automatic backup against temporary folders and checks its answer, the messages told,
 * the files copied and whether its window appeared. A test sets the switch and the target in the
 * options record and then calls Lesen(), which does the whole backup and returns true when the
 * caller may go on. An event filter counts how often the window was shown, because it is closed
 * again by the time Lesen() returns. The failures are provoked with real obstacles: a file where a
 * folder is needed, and a limit on the file size.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "shell/core/datensicherung.h"
#include "shell/widgets/datensicherung.h"
#include "tests/support/dialog_test.h"
#include "tests/support/file_size_limit.h"

namespace {

// Counts how often the window was shown.
class Zeigezaehler : public QObject {
 public:
  int gezeigt = 0;
  // Returning false passes the event on, so counting does not change how the window behaves.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++gezeigt;
    return false;
  }
};

class BackupWindowTest : public DialogTest {
 protected:
  // HOME is redirected before the window is built, and the old value is kept for TearDown(). The
  // three files have different sizes and fill letters, so a copy can be told from the others by
  // its content.
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(ziel_.isValid());
    // The default target lies in the home, which must never be the user's.
    home_ = qgetenv("HOME");
    qputenv("HOME", ziel_.path().toLocal8Bit());
    writeFile(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray(2000, 'k'));
    writeFile(QStringLiteral("Haus Sonnenweg.sti"), QByteArray(1688, 's'));
    writeFile(QStringLiteral("Domivo.opt"), QByteArray(1076, 'o'));
    fenster_ = std::make_unique<TDatensicherung>();
    fenster_->installEventFilter(&zaehler_);
  }
  void TearDown() override {
    // The window goes first, while its event filter and the redirected home still exist.
    fenster_.reset();
    qputenv("HOME", home_);
    DialogTest::TearDown();
  }
  // Changes only the record in memory, which is where Lesen() finds the settings; no options file
  // is written.
  void einstellen(qint32 an, const QString& ziel) {
    Optionen.setInt32(Optionssatz::Automatische_Sicherung, an);
    Optionen.setText(Optionssatz::Sicherungsziel, ziel);
  }
  // The backup makes a folder named after the day below the target. The path ends with a slash
  // because file names are appended to it directly.
  QString tagesordner() const {
    return ziel_.path() + QStringLiteral("/Sicherung/") + Datumsordner(QDate::currentDate()) + QLatin1Char('/');
  }
  QStringList texte() const {
    QStringList t;
    for (const messages::Box& b : answerer_.shown) t << b.text;
    return t;
  }

  QTemporaryDir ziel_;
  QByteArray home_;
  Zeigezaehler zaehler_;
  std::unique_ptr<TDatensicherung> fenster_;
};

// A backup that is switched off counts as success, so the caller goes on. The target is a usable
// path here, and still no folder may be created.
TEST_F(BackupWindowTest, SwitchedOffDoesNothing) {
  einstellen(0, ziel_.path() + QStringLiteral("/Sicherung"));
  EXPECT_TRUE(fenster_->Lesen());
  EXPECT_EQ(zaehler_.gezeigt, 0);
  EXPECT_TRUE(QDir(ziel_.path()).isEmpty());
  EXPECT_TRUE(answerer_.shown.isEmpty());
}

TEST_F(BackupWindowTest, SwitchedOnShowsEachFileAndCopies) {
  einstellen(1, ziel_.path() + QStringLiteral("/Sicherung"));
  EXPECT_TRUE(fenster_->Lesen());
  // One showing serves all three files; the window is not opened again for each copy.
  EXPECT_EQ(zaehler_.gezeigt, 1);
  EXPECT_FALSE(fenster_->isVisible());
  EXPECT_TRUE(answerer_.shown.isEmpty());
  EXPECT_EQ(QDir(tagesordner()).entryList(QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("Domivo.opt"), QStringLiteral("Haus Sonnenweg.kvd"),
                         QStringLiteral("Haus Sonnenweg.sti")}));
  QFile kopie(tagesordner() + QStringLiteral("Haus Sonnenweg.sti"));
  ASSERT_TRUE(kopie.open(QIODevice::ReadOnly));
  EXPECT_EQ(kopie.readAll(), QByteArray(1688, 's'));
  // The last file copied (the options come after the house files) stays in the fields.
  EXPECT_EQ(fenster_->Edit1->text(), Datenordner + QStringLiteral("Domivo.opt"));
  EXPECT_EQ(fenster_->Edit2->text(), tagesordner() + QStringLiteral("Domivo.opt"));
  EXPECT_EQ(fenster_->windowTitle(), QStringLiteral("Automatische Datensicherung"));
  EXPECT_GE(fenster_->width(), 366);
  EXPECT_GE(fenster_->height(), 174);
}

// Every failure is told and answered with false, so that the sort that
// asked for the backup does not go ahead; the window closes.
TEST_F(BackupWindowTest, AFailedBackupIsToldAndAnsweredWithFalse) {
  // A plain file named \"datei\" stands where the first part of a path should be, so no folder can
  // be created below it.
  QFile datei(ziel_.path() + QStringLiteral("/datei"));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  const QString tag = Datumsordner(QDate::currentDate());
  ASSERT_TRUE(QDir(ziel_.path()).mkdir(QStringLiteral("belegt")));
  // Here the target folder exists, but a file already bears the name of the day's folder. This
  // fails one step later than the case above and has its own message.
  QFile belegt(ziel_.path() + QStringLiteral("/belegt/") + tag);
  ASSERT_TRUE(belegt.open(QIODevice::WriteOnly));
  belegt.close();
  // gezeigt tells how far the backup came: drive A is refused before the window appears, the other
  // two fail with it open. The targets are given without a final slash, yet the messages show them
  // with one.
  const struct {
    const char* fall;
    QString ziel;
    messages::Kind art;
    QString text;
    int gezeigt;
  } faelle[] = {
      {"drive A", QStringLiteral("A:\\Sicherung"), messages::Kind::Information,
       QStringLiteral("Keine Diskette im Laufwerk A"), 0},
      {"target below a file", ziel_.path() + QStringLiteral("/datei/x"), messages::Kind::Information,
       QStringLiteral("Beim Anlegen von ") + ziel_.path() + QStringLiteral("/datei/x/ ist ein Fehler aufgetreten!"), 1},
      {"day's folder taken by a file", ziel_.path() + QStringLiteral("/belegt"), messages::Kind::Information,
       QStringLiteral("Verzeichnis ") + ziel_.path() + QStringLiteral("/belegt/") + tag +
           QStringLiteral("/ kann nicht erstellt werden. \n\nLesen Sie bitte die Hilfedatei über Datensicherung.\n"),
       1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The cases share one window and one message list, so both counts start again from nothing.
    answerer_.shown.clear();
    zaehler_.gezeigt = 0;
    einstellen(1, f.ziel);
    EXPECT_FALSE(fenster_->Lesen());
    ASSERT_EQ(answerer_.shown.size(), 1);
    EXPECT_EQ(answerer_.shown[0].kind, f.art);
    EXPECT_EQ(answerer_.shown[0].text, f.text);
    EXPECT_EQ(zaehler_.gezeigt, f.gezeigt);
    EXPECT_FALSE(fenster_->isVisible());
  }
}

// The house file is the first to be copied, and its failure ends the backup: the small files,
// which would fit under the limit, are not in the day's folder either.
TEST_F(BackupWindowTest, AFailedCopyIsAnError) {
  einstellen(1, ziel_.path() + QStringLiteral("/Sicherung"));
  writeFile(QStringLiteral("Haus Sonnenweg.kvd"), QByteArray(300000, 'k'));
  // Starts as true, so that a false afterwards can only come from Lesen().
  bool ergebnis = true;
  {
    // The file of 300000 bytes exceeds the limit of 100000, so writing its copy breaks off part
    // way. The block keeps the limit object alive only for the call.
    FileSizeLimit limit(100000);
    ASSERT_TRUE(limit.ok());
    ergebnis = fenster_->Lesen();
  }
  EXPECT_FALSE(ergebnis);
  ASSERT_EQ(answerer_.shown.size(), 1);
  EXPECT_EQ(answerer_.shown[0].kind, messages::Kind::Error);
  // Only the beginning is compared, which names the full path of the source file.
  EXPECT_TRUE(answerer_.shown[0].text.startsWith(QStringLiteral("Die Datei ") + Datenordner +
                                                 QStringLiteral("Haus Sonnenweg.kvd konnte nicht")));
  // No half copy is left behind.
  EXPECT_TRUE(QDir(tagesordner()).isEmpty());
  EXPECT_FALSE(fenster_->isVisible());
}

}  // namespace
