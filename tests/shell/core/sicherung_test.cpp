/*
 * Exercises the manual backup from judging a target to restoring single files, on a real folder
 * tree inside the test's own directory. Sicherungsziel_Fehler judges a target,
 * Handsicherungsordner turns it into a dated folder, and CopyDir fills that folder while reporting
 * to a callback that may cancel. On the way back, Wiederherstellungsziel works out where a chosen
 * backup folder belongs, and Dateien_wiederherstellen copies the named files there. SetUp builds
 * the same data folder for each test and points HOME into the test directory, so that the target
 * suggested in messages is known.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "shell/core/datensicherung.h"
#include "shell/core/sicherung.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

const QDate kTag(2026, 12, 15);

// A data folder with a file of every kind, receipts and a background
// picture, beside a place for backups; the home is the test's own.
class HandsicherungTest : public Testordner {
 protected:
  void SetUp() override {
    Testordner::SetUp();
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("daten/Belege/2026")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("daten/Hintergrund")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("home")));
    // Ends with a slash, unlike the backup paths: names are appended to it directly, and the
    // expected restore targets have the same form.
    daten_ = dir_.path() + QStringLiteral("/daten/");
    home_ = qgetenv("HOME");
    // HOME belongs to the whole process, so the old value is kept and TearDown puts it back for
    // later tests.
    qputenv("HOME", (dir_.path() + QStringLiteral("/home")).toLocal8Bit());
    const char* namen[] = {
        "Haus Sonnenweg.kvd",
        "Haus Sonnenweg.sti",
        "Haus Sonnenweg_EG.Bew",
        "Haus Sonnenweg_OG.Bew",
        "Haus Sonnenweg_DG.Bew",
        "Haus Sonnenweg_EG.Seg",
        "Haus Sonnenweg_EG.Ste",
        "Haus Sonnenweg_EG.Geg",
        "Haus Sonnenweg_EG.Weg",
        "Haus Sonnenweg_EG.Heg",
        "Domivo.opt",
        "Beschriftung.men",
        "Datenbild.dtb",
        "Termin.trm",
        "Version.ver",
        "Drucker.drk",
        "farben.frb",
        "Styledat.txt",
        "konto_druck.ald",
        "Belege/2026/Rechnung 1.jpg",
        "Belege/Quittung.bmp",
        "Hintergrund/Wolken.bmp",
        ".versteckt",
    };
    int i = 0;
    for (const char* n : namen) {
      ++i;
      // Size and fill letter differ from file to file, so that swapped or cut contents show up:
      // the first file is its name plus 1000 times 'b', the twenty-third its name plus 23000 times
      // 'x'.
      daten(QString::fromUtf8(n), QByteArray(n) + QByteArray(1000 * i, char('a' + i % 26)));
    }
  }
  void TearDown() override {
    qputenv("HOME", home_);
    Testordner::TearDown();
  }
  void daten(const QString& name, const QByteArray& inhalt) const {
    writeFile(QStringLiteral("daten/") + name, inhalt);
  }
  static QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    // A file that cannot be opened gives a marker text instead of empty bytes, so a missing file
    // is not taken for an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
  }
  static QString diff(const QString& a, const QString& b) {
    QProcess p;
    p.start(QStringLiteral("diff"), {QStringLiteral("-r"), a, b});
    p.waitForFinished();
    // Differences are printed before the exit code, so only two equal trees give exactly "0".
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::number(p.exitCode());
  }

  QString daten_;
  QByteArray home_;
};

TEST_F(HandsicherungTest, TheWholeDataFolderGoesToTheDatedFolder) {
  const QString ziel = dir_.path() + QStringLiteral("/Sicherung");
  const QString ordner = Handsicherungsordner(ziel, kTag);
  EXPECT_EQ(ordner, dir_.path() + QStringLiteral("/Sicherung_15_12_2026"));
  // A trailing slash and blank in the typed target make no difference to the dated folder.
  EXPECT_EQ(Handsicherungsordner(ziel + QStringLiteral("/ "), kTag), ordner);

  int gemeldet = 0;
  qint64 bytes = 0;
  const Kopierstatus s = CopyDir(daten_, ordner, {.Fortschritt = [&](const Kopierstand& k) {
                                   ++gemeldet;
                                   // Overwritten at each report, so after the copy it holds the
                                   // last one, which has to cover all bytes.
                                   bytes = k.Bytes;
                                   EXPECT_EQ(k.Dateien, 23);
                                   return true;
                                 }});
  ASSERT_TRUE(s.ok()) << s.Meldung.toStdString();
  EXPECT_EQ(s.Kopiert.size(), 23);
  EXPECT_EQ(gemeldet, 24);  // before each file, and once when all are done
  qint64 gesamt = 0;
  for (const Kopierpaar& p : Ordnerdateien(daten_, ordner)) gesamt += p.Groesse;
  // Guards the comparison below against an empty listing: the fill alone is 1000 * (1 + 2 + ... +
  // 23) = 276000 bytes.
  EXPECT_GT(gesamt, 23 * 1000);
  EXPECT_EQ(bytes, gesamt);
  EXPECT_EQ(diff(daten_, ordner), QStringLiteral("0"));
}

// A cancel stops before the next file; a failed copy stops with the file's
// name and the reason; files copied before stay.
TEST_F(HandsicherungTest, CancelAndFailureStopTheCopy) {
  const QString ordner = dir_.path() + QStringLiteral("/Sicherung_15_12_2026");
  int dateien = 0;
  // Calls one to three return true and let one file each be copied; the fourth returns false, so
  // three files are there when the copy stops.
  Kopierstatus s = CopyDir(daten_, ordner, {.Fortschritt = [&](const Kopierstand&) { return ++dateien <= 3; }});
  EXPECT_EQ(s.Ergebnis, Kopierergebnis::Abgebrochen);
  EXPECT_EQ(s.Kopiert.size(), 3);

  // At 300000 bytes this is the one file over the limit below; the largest from SetUp has about
  // 23000.
  daten(QStringLiteral("Gross.kvd"), QByteArray(300000, 'g'));
  {
    FileSizeLimit limit(200000);
    ASSERT_TRUE(limit.ok());
    s = CopyDir(daten_, ordner);
  }
  EXPECT_EQ(s.Ergebnis, Kopierergebnis::Fehler);
  // Only the start is compared, since the text after the line break is the reason and depends on
  // the system. daten_ brings its own slash, ordner does not.
  EXPECT_TRUE(s.Meldung.startsWith(
      QStringLiteral("Die Datei %1Gross.kvd konnte nicht nach %2/Gross.kvd kopiert werden.\n").arg(daten_, ordner)))
      << s.Meldung.toStdString();
  EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Gross.kvd")));
  // No half copy is left behind under another name either.
  EXPECT_TRUE(QDir(ordner).entryList({QStringLiteral("*Gross*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

  // A link in the backup's place is never written through.
  writeFile(QStringLiteral("fremd.txt"), "fremd");
  // The stopped copy may or may not have reached this file, so the result of the removal is not
  // checked; the link needs the name free.
  QFile::remove(ordner + QStringLiteral("/Termin.trm"));
  ASSERT_TRUE(QFile::link(dir_.path() + QStringLiteral("/fremd.txt"), ordner + QStringLiteral("/Termin.trm")));
  s = CopyDir(daten_, ordner);
  EXPECT_EQ(s.Ergebnis, Kopierergebnis::Fehler);
  EXPECT_EQ(readFile(QStringLiteral("fremd.txt")), "fremd");
}

TEST_F(HandsicherungTest, TargetsThatAreRefused) {
  const QString standard = dir_.path() + QStringLiteral("/home/Domivo-Sicherung");
  const QString innen = QStringLiteral(
                            "Das Zielverzeichnis liegt im Datenverzeichnis %1.\n"
                            "Bitte wählen Sie ein Zielverzeichnis außerhalb davon.")
                            .arg(dir_.path() + QStringLiteral("/daten"));
  const QString relativ = QStringLiteral(
                              "Bitte geben Sie das Zielverzeichnis mit seinem vollständigen Pfad an,\n"
                              "zum Beispiel %1.")
                              .arg(standard);
  ASSERT_TRUE(QFile::link(daten_, dir_.path() + QStringLiteral("/verweis")));
  const struct {
    QString ziel;
    QString fehler;
  } faelle[] = {
      {QString(), QStringLiteral("Bitte geben Sie ein Zielverzeichnis für die Datensicherung an.")},
      {QStringLiteral("   "), QStringLiteral("Bitte geben Sie ein Zielverzeichnis für die Datensicherung an.")},
      {QStringLiteral("Sicherung"), relativ},
      {QStringLiteral("../Sicherung"), relativ},
      {QStringLiteral("C:\\Domivo"), relativ},
      {daten_, innen},
      {daten_ + QStringLiteral("Sicherung"), innen},
      {daten_ + QStringLiteral("Belege/neu/tief"), innen},
      {dir_.path() + QStringLiteral("/verweis/Sicherung"), innen},  // through a link
      {dir_.path() + QStringLiteral("/daten/../daten/x"), innen},
      {dir_.path() + QStringLiteral("/Sicherung"), QString()},
      {dir_.path() + QStringLiteral("/daten2"), QString()},  // only a neighbour
      {dir_.path(), QString()},                              // the data folder's parent: the backup lands beside it
  };
  // An empty fehler means the target is accepted. The cases rule out a plain text comparison:
  // "/daten2" begins like the data folder but lies beside it, while the path through the link
  // leads inside without beginning like it. Belege/neu/tief is refused although it does not exist
  // yet.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ziel.toStdString());
    EXPECT_EQ(Sicherungsziel_Fehler(f.ziel, daten_, kTag), f.fehler);
  }
}

// Files go back where they came from, relative to the backup's root.
TEST_F(HandsicherungTest, TheRestoreTargetFollowsTheBackupsLayout) {
  const QString s = dir_.path() + QStringLiteral("/Sicherung_15_12_2026");
  const QString auto_ = dir_.path() + QStringLiteral("/Auto/16_12_2026");
  const QString fremd = dir_.path() + QStringLiteral("/Fremd/Haus");
  ASSERT_TRUE(CopyDir(daten_, s).ok());
  ASSERT_TRUE(QDir().mkpath(auto_ + QStringLiteral("/Belege")));
  ASSERT_TRUE(QDir().mkpath(fremd + QStringLiteral("/Belege")));
  // This one data file marks Fremd/Haus as a backup, so that its Belege maps to Belege; leer has
  // none, and leer/unter falls back to the data folder itself.
  writeFile(QStringLiteral("Fremd/Haus/A.kvd"), "x");
  ASSERT_TRUE(QDir().mkpath(dir_.path() + QStringLiteral("/leer/unter")));
  const struct {
    QString ordner;
    QString ziel;
  } faelle[] = {
      {s, daten_},
      {s + QStringLiteral("/"), daten_},
      {s + QStringLiteral("/Belege"), daten_ + QStringLiteral("Belege/")},
      {s + QStringLiteral("/Belege/2026"), daten_ + QStringLiteral("Belege/2026/")},
      {s + QStringLiteral("/Hintergrund"), daten_ + QStringLiteral("Hintergrund/")},
      {auto_, daten_},
      {auto_ + QStringLiteral("/Belege"), daten_ + QStringLiteral("Belege/")},
      {fremd, daten_},  // a folder of data files without a dated name
      {fremd + QStringLiteral("/Belege"), daten_ + QStringLiteral("Belege/")},
      {dir_.path() + QStringLiteral("/leer/unter"), daten_},  // no backup at all
      {fremd + QStringLiteral("/Belege/a/b"), daten_},        // deeper than a backup goes
      {QStringLiteral("/"), daten_},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ordner.toStdString());
    EXPECT_EQ(Wiederherstellungsziel(f.ordner, daten_), f.ziel);
  }
}

// After a backup the data folder changes; restoring two chosen files brings
// back exactly their bytes and leaves every other file as it is now.
TEST_F(HandsicherungTest, RestoringChosenFilesBringsBackTheirBytes) {
  const QString s = Handsicherungsordner(dir_.path() + QStringLiteral("/Sicherung"), kTag);
  ASSERT_TRUE(CopyDir(daten_, s).ok());
  const QByteArray alt_kvd = lesen(daten_ + QStringLiteral("Haus Sonnenweg.kvd"));
  const QByteArray alt_bild = lesen(daten_ + QStringLiteral("Belege/Quittung.bmp"));
  // Four files now differ from the backup: two overwritten, two deleted. Only Haus Sonnenweg.sti
  // is not restored below and has to keep "neu".
  daten(QStringLiteral("Haus Sonnenweg.kvd"), "verdorben");
  daten(QStringLiteral("Haus Sonnenweg.sti"), "neu");
  ASSERT_TRUE(QFile::remove(daten_ + QStringLiteral("Termin.trm")));
  ASSERT_TRUE(QFile::remove(daten_ + QStringLiteral("Belege/Quittung.bmp")));

  Kopierstatus k = Dateien_wiederherstellen(s, {QStringLiteral("Haus Sonnenweg.kvd"), QStringLiteral("Termin.trm")},
                                            Wiederherstellungsziel(s, daten_));
  ASSERT_TRUE(k.ok()) << k.Meldung.toStdString();
  // The subfolder gets a call of its own: names count from the chosen folder, and the target
  // follows it to daten/Belege/.
  k = Dateien_wiederherstellen(s + QStringLiteral("/Belege"), {QStringLiteral("Quittung.bmp")},
                               Wiederherstellungsziel(s + QStringLiteral("/Belege"), daten_));
  ASSERT_TRUE(k.ok()) << k.Meldung.toStdString();

  EXPECT_EQ(lesen(daten_ + QStringLiteral("Haus Sonnenweg.kvd")), alt_kvd);
  EXPECT_EQ(lesen(daten_ + QStringLiteral("Termin.trm")), lesen(s + QStringLiteral("/Termin.trm")));
  EXPECT_EQ(lesen(daten_ + QStringLiteral("Belege/Quittung.bmp")), alt_bild);
  EXPECT_EQ(lesen(daten_ + QStringLiteral("Haus Sonnenweg.sti")), "neu");
  // The files land in the data folder itself, not in a copy of the dated folder inside it.
  EXPECT_FALSE(QFileInfo::exists(daten_ + QStringLiteral("Sicherung_15_12_2026")));
  // A name that would lead out of the chosen folder is never copied.
  k = Dateien_wiederherstellen(s, {QStringLiteral("../x"), QStringLiteral("..")}, daten_);
  EXPECT_TRUE(k.Kopiert.isEmpty());
}

}  // namespace
