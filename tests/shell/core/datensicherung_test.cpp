#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <utility>

#include <sys/stat.h>

#include "shell/core/datensicherung.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

const QDate kTag(2026, 12, 15);

// A data folder, a target folder and a home of the test's own: the default
// target lies in the home, which must never be the user's.
class BackupTest : public Testordner {
 protected:
  void SetUp() override {
    Testordner::SetUp();
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("daten")));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("home")));
    daten_ = dir_.path() + QStringLiteral("/daten/");
    ziel_ = dir_.path() + QStringLiteral("/ziel");
    home_ = qgetenv("HOME");
    qputenv("HOME", (dir_.path() + QStringLiteral("/home")).toLocal8Bit());
  }
  void TearDown() override {
    qputenv("HOME", home_);
    Testordner::TearDown();
  }

  void daten(const QString& name, const QByteArray& inhalt) const {
    writeFile(QStringLiteral("daten/") + name, inhalt);
  }
  QString tagesordner() const { return ziel_ + QStringLiteral("/15_12_2026/"); }
  QStringList gesichert() const {
    return QDir(tagesordner()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QByteArray sicherung(const QString& name) const {
    QFile f(tagesordner() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QString daten_;
  QString ziel_;
  QByteArray home_;
};

// Each kind of file of the data folder, and what becomes of it.
TEST_F(BackupTest, CopiesEveryKindInOrderWhateverTheirLetterCase) {
  const struct {
    const char* name;
    bool gesichert;
  } dateien[] = {
      {"Haus Sonnenweg.kvd", true},
      {"Haus Sonnenweg.sti", true},
      {"Haus Sonnenweg_EG.Bew", true},
      {"Haus Sonnenweg_EG.Geg", true},
      {"Haus Sonnenweg_EG.seg", true},
      {"Haus Sonnenweg_EG.WEG", true},
      {"Haus Sonnenweg_EG.Heg", true},
      {"Drucker.drk", true},
      {"Alt.cfg", true},
      {"farben.frb", true},
      {"Styledat.txt", true},
      {"farb.txt", true},
      {".kvd", true},  // the master file of a house without a name is a file like any other
      {"Domivo.opt", true},
      {"Termin.trm", true},
      {"Haus Sonnenweg_EG.Ste", true},
      {"konto_druck.ald", true},
      {"Version.ver", true},
      {"Beschriftung.men", true},
      {"Datenbild.dtb", true},
      {"Haus.kvd.alt", false},
      {"kvd", false},
  };
  for (const auto& d : dateien) daten(QString::fromUtf8(d.name), QByteArray(d.name) + QByteArray(300, 'x'));
  // Of the sub-folders only the receipts go with them, the whole folder;
  // a folder named like a kind stays out.
  ASSERT_TRUE(QDir(daten_).mkpath(QStringLiteral("Belege/2026")));
  daten(QStringLiteral("Belege/Notiz.txt"), "Beleg");
  daten(QStringLiteral("Belege/2026/Rechnung.jpg"), "Bild");
  ASSERT_TRUE(QDir(daten_).mkpath(QStringLiteral("Hintergrund")));
  daten(QStringLiteral("Hintergrund/Wolken.bmp"), "Hintergrund");
  ASSERT_TRUE(QDir(daten_).mkpath(QStringLiteral("Ordner.kvd")));

  QStringList gemeldet;
  const Sicherungsstatus s = Automatische_Datensicherung(
      ziel_, daten_, kTag, {.Datei = [&](const QString& q, const QString& z) { gemeldet << q << z; }});
  ASSERT_TRUE(s.ok()) << s.Meldung.toStdString();
  EXPECT_EQ(s.Ziel, tagesordner());
  const QStringList reihe = {
      ".kvd",
      "Haus Sonnenweg.kvd",
      "Haus Sonnenweg.sti",
      "Haus Sonnenweg_EG.Bew",
      "Haus Sonnenweg_EG.Geg",
      "Haus Sonnenweg_EG.seg",
      "Haus Sonnenweg_EG.WEG",
      "Haus Sonnenweg_EG.Heg",
      "Drucker.drk",
      "Alt.cfg",
      "farben.frb",
      "farb.txt",
      "Styledat.txt",
      "Termin.trm",
      "Haus Sonnenweg_EG.Ste",
      "konto_druck.ald",
      "Domivo.opt",
      "Beschriftung.men",
      "Datenbild.dtb",
      "Version.ver",
      "Belege/2026/Rechnung.jpg",
      "Belege/Notiz.txt",
  };
  EXPECT_EQ(s.Kopiert, reihe);
  QStringList erwartet_gemeldet;
  for (const QString& n : reihe) erwartet_gemeldet << daten_ + n << tagesordner() + n;
  EXPECT_EQ(gemeldet, erwartet_gemeldet);
  for (const auto& d : dateien) {
    SCOPED_TRACE(d.name);
    const QString n = QString::fromUtf8(d.name);
    EXPECT_EQ(QFile::exists(tagesordner() + n), d.gesichert);
    if (d.gesichert) {
      EXPECT_EQ(sicherung(n), QByteArray(d.name) + QByteArray(300, 'x'));
    }
  }
  QStringList alles = reihe.filter(QRegularExpression(QStringLiteral("^[^/]*$")));
  alles << QStringLiteral("Belege");
  alles.sort(Qt::CaseSensitive);
  QStringList da = gesichert();
  da.sort(Qt::CaseSensitive);
  EXPECT_EQ(da, alles);
}

TEST_F(BackupTest, TheDaysFolder) {
  EXPECT_EQ(Datumsordner(kTag), QStringLiteral("15_12_2026"));
  EXPECT_EQ(Datumsordner(QDate(2027, 1, 5)), QStringLiteral("05_01_2027"));
}

// A second run on the same day replaces the copies; a copy whose file has
// gone from the data folder stays; no temporary file is left behind.
TEST_F(BackupTest, SecondRunOnTheSameDayReplaces) {
  daten(QStringLiteral("Haus.kvd"), QByteArray(5000, 'a'));
  daten(QStringLiteral("Haus.sti"), "alt");
  ASSERT_TRUE(Automatische_Datensicherung(ziel_, daten_, kTag).ok());
  daten(QStringLiteral("Haus.kvd"), "kurz");
  ASSERT_TRUE(QFile::remove(daten_ + QStringLiteral("Haus.sti")));
  const Sicherungsstatus s = Automatische_Datensicherung(ziel_ + QStringLiteral("/"), daten_, kTag);
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.Kopiert, QStringList{QStringLiteral("Haus.kvd")});
  EXPECT_EQ(sicherung(QStringLiteral("Haus.kvd")), "kurz");
  EXPECT_EQ(sicherung(QStringLiteral("Haus.sti")), "alt");
  EXPECT_EQ(gesichert(), (QStringList{QStringLiteral("Haus.kvd"), QStringLiteral("Haus.sti")}));
}

// A folder that cannot be made: its message, no file copied.
TEST_F(BackupTest, ATargetThatCannotBeMadeCopiesNothing) {
  daten(QStringLiteral("Haus.kvd"), "Buchungen");
  writeFile(QStringLiteral("datei"), "keine Ordner");
  ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("belegt")));
  writeFile(QStringLiteral("belegt/15_12_2026"), "keine Ordner");
  const struct {
    const char* fall;
    QString ziel;
    Sicherungsergebnis ergebnis;
    QString meldung;
  } faelle[] = {
      {"target below a file", dir_.path() + QStringLiteral("/datei/Sicherung"), Sicherungsergebnis::Zielfehler,
       QStringLiteral("Beim Anlegen von ") + dir_.path() +
           QStringLiteral("/datei/Sicherung/ ist ein Fehler aufgetreten!")},
      {"day's folder taken by a file", dir_.path() + QStringLiteral("/belegt"), Sicherungsergebnis::Datumsordnerfehler,
       QStringLiteral("Verzeichnis ") + dir_.path() +
           QStringLiteral("/belegt/15_12_2026/ kann nicht erstellt werden. \n\n"
                          "Lesen Sie bitte die Hilfedatei über Datensicherung.\n")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    int gemeldet = 0;
    const Sicherungsstatus s = Automatische_Datensicherung(
        f.ziel, daten_, kTag, {.Datei = [&](const QString&, const QString&) { ++gemeldet; }});
    EXPECT_EQ(s.Ergebnis, f.ergebnis);
    EXPECT_EQ(s.Meldung, f.meldung);
    EXPECT_TRUE(s.Kopiert.isEmpty());
    EXPECT_EQ(gemeldet, 0);
  }
  EXPECT_EQ(readFile(QStringLiteral("belegt/15_12_2026")), "keine Ordner");
}

// The disk fills up while the second file is copied: the run stops there,
// the older copy of that file is whole and the file after it is not
// touched.
TEST_F(BackupTest, AFailedCopyKeepsTheOlderBackupAndStops) {
  daten(QStringLiteral("A.kvd"), "erste");
  daten(QStringLiteral("B.kvd"), QByteArray(200000, 'b'));
  daten(QStringLiteral("C.sti"), "dritte");
  ASSERT_TRUE(Automatische_Datensicherung(ziel_, daten_, kTag).ok());
  daten(QStringLiteral("A.kvd"), "erste neu");
  daten(QStringLiteral("B.kvd"), QByteArray(200000, 'n'));
  daten(QStringLiteral("C.sti"), "dritte neu");

  Sicherungsstatus s;
  {
    FileSizeLimit limit(100000);
    ASSERT_TRUE(limit.ok());
    s = Automatische_Datensicherung(ziel_, daten_, kTag);
  }
  EXPECT_EQ(s.Ergebnis, Sicherungsergebnis::Kopierfehler);
  EXPECT_EQ(s.Kopiert, QStringList{QStringLiteral("A.kvd")});
  EXPECT_EQ(s.Meldung, QStringLiteral("Die Datei %1B.kvd konnte nicht nach %2B.kvd kopiert werden.\n"
                                      "Die automatische Datensicherung wurde abgebrochen; "
                                      "eine ältere Sicherung dieser Datei ist unverändert.\n"
                                      "Die Datei würde größer, als das System für eine Datei erlaubt.")
                           .arg(daten_, tagesordner()))
      << s.Meldung.toStdString();
  EXPECT_EQ(sicherung(QStringLiteral("A.kvd")), "erste neu");
  EXPECT_EQ(sicherung(QStringLiteral("B.kvd")), QByteArray(200000, 'b'));
  EXPECT_EQ(sicherung(QStringLiteral("C.sti")), "dritte");
  EXPECT_EQ(gesichert(), (QStringList{QStringLiteral("A.kvd"), QStringLiteral("B.kvd"), QStringLiteral("C.sti")}));
}

// Only plain files: a link to nowhere and a pipe named like data files
// are passed by (reading the pipe would never end).
TEST_F(BackupTest, EntriesThatAreNoPlainFilesArePassedBy) {
  daten(QStringLiteral("A.kvd"), "erste");
  ASSERT_TRUE(QFile::link(daten_ + QStringLiteral("fehlt"), daten_ + QStringLiteral("B.kvd")));
  ASSERT_EQ(::mkfifo(QFile::encodeName(daten_ + QStringLiteral("Rohr.txt")).constData(), 0600), 0);
  const Sicherungsstatus s = Automatische_Datensicherung(ziel_, daten_, kTag);
  ASSERT_TRUE(s.ok()) << s.Meldung.toStdString();
  EXPECT_EQ(s.Kopiert, QStringList{QStringLiteral("A.kvd")});
  EXPECT_EQ(gesichert(), QStringList{QStringLiteral("A.kvd")});
}

// What lies in the backup folder under a data file's name is replaced only
// when it is a plain file: a link is never written through (its target
// keeps every byte), a pipe is never opened. The run stops there and says why.
TEST_F(BackupTest, ALinkOrPipeInTheBackupFolderIsNeverWrittenThrough) {
  const QString draussen = dir_.path() + QStringLiteral("/draussen.txt");
  for (const bool link : {true, false}) {
    SCOPED_TRACE(link ? "link" : "pipe");
    QDir(ziel_).removeRecursively();
    QFile::remove(draussen);
    writeFile(QStringLiteral("draussen.txt"), "fremd");
    daten(QStringLiteral("A.kvd"), "erste");
    ASSERT_TRUE(QDir().mkpath(tagesordner()));
    const QString stelle = tagesordner() + QStringLiteral("A.kvd");
    if (link)
      ASSERT_TRUE(QFile::link(draussen, stelle));
    else
      ASSERT_EQ(::mkfifo(QFile::encodeName(stelle).constData(), 0600), 0);
    const Sicherungsstatus s = Automatische_Datensicherung(ziel_, daten_, kTag);
    EXPECT_EQ(s.Ergebnis, Sicherungsergebnis::Kopierfehler);
    EXPECT_TRUE(s.Meldung.endsWith(link ? QStringLiteral("Sie ist eine symbolische Verknüpfung; durch eine "
                                                         "Verknüpfung wird nicht geschrieben.")
                                        : QStringLiteral("Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine "
                                                         "Pipe, ein Gerät oder ein Socket.")))
        << s.Meldung.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("draussen.txt")), "fremd");
    EXPECT_EQ(QFileInfo(stelle).isSymLink(), link);
    if (!link) {
      EXPECT_TRUE(Ist_Pipe(stelle));
    }
    EXPECT_TRUE(s.Kopiert.isEmpty());
  }
}

// A target on drive A: the drive has no disk here, so nothing is made.
TEST_F(BackupTest, ATargetOnDriveAEndsAtTheProbe) {
  daten(QStringLiteral("Haus.kvd"), "Buchungen");
  for (const char* ziel : {"A:\\x", "a:\\Sicherung", "A:"}) {
    SCOPED_TRACE(ziel);
    bool begonnen = false;
    const Sicherungsstatus s =
        Automatische_Datensicherung(QString::fromLatin1(ziel), daten_, kTag, {.Beginn = [&] { begonnen = true; }});
    EXPECT_EQ(s.Ergebnis, Sicherungsergebnis::Keine_Diskette);
    EXPECT_EQ(s.Meldung, QStringLiteral("Keine Diskette im Laufwerk A"));
    EXPECT_FALSE(begonnen);
    EXPECT_TRUE(s.Kopiert.isEmpty());
  }
  EXPECT_TRUE(QDir(dir_.path() + QStringLiteral("/home")).isEmpty());
}

TEST_F(BackupTest, TheFolderAStoredTargetNames) {
  const QString standard = dir_.path() + QStringLiteral("/home/Domivo-Sicherung/");
  EXPECT_EQ(Standard_Sicherungsziel() + QStringLiteral("/"), standard);
  const struct {
    const char* gespeichert;
    QString ordner;
  } faelle[] = {
      {"", standard},
      {"   ", standard},
      {"C:\\Domivo", standard},
      {"d:", standard},
      {"\\\\Server\\Sicherung", standard},
      {"Sicherung", standard},
      {"/media/usb\\Domivo\\Sicherung", QStringLiteral("/media/usb/Domivo/Sicherung/")},
      {"/srv/sicherung/", QStringLiteral("/srv/sicherung/")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    EXPECT_EQ(Sicherungsordner(QString::fromLatin1(f.gespeichert)), f.ordner);
  }
}

// An unusable stored target backs up into the default folder.
TEST_F(BackupTest, AWindowsTargetGoesToTheDefaultFolder) {
  daten(QStringLiteral("Haus.kvd"), "Buchungen");
  const Sicherungsstatus s = Automatische_Datensicherung(QStringLiteral("C:\\Domivo"), daten_, kTag);
  ASSERT_TRUE(s.ok());
  const QString ordner = dir_.path() + QStringLiteral("/home/Domivo-Sicherung/15_12_2026/");
  EXPECT_EQ(s.Ziel, ordner);
  QFile f(ordner + QStringLiteral("Haus.kvd"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "Buchungen");
}

// A target inside the data folder takes only the top level: the copies of
// an earlier run are not copied again.
TEST_F(BackupTest, ATargetInsideTheDataFolder) {
  daten(QStringLiteral("Haus.kvd"), "Buchungen");
  const QString innen = daten_ + QStringLiteral("Sicherung");
  ASSERT_TRUE(Automatische_Datensicherung(innen, daten_, kTag).ok());
  const Sicherungsstatus s = Automatische_Datensicherung(innen, daten_, kTag.addDays(1));
  ASSERT_TRUE(s.ok());
  EXPECT_EQ(s.Kopiert, QStringList{QStringLiteral("Haus.kvd")});
  EXPECT_EQ(QDir(innen + QStringLiteral("/16_12_2026")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("Haus.kvd")});
}

}  // namespace
