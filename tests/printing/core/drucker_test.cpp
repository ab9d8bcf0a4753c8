#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <limits>

#include "printing/core/drucker.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

const QString kDatei = QStringLiteral("Drucker.drk");

QByteArray standard() { return fixture(QStringLiteral("default_printer.drk")); }

void int32Setzen(QByteArray& b, int offset, qint32 wert) {
  for (int i = 0; i < 4; ++i) b[offset + i] = char((quint32(wert) >> (8 * i)) & 0xFF);
}

// A record laid out by hand: entry k holds 100k+1 … 100k+5 and the font
// "Schrift k"; every byte no field covers (behind the names, the alignment
// bytes, the reserved area) holds a marker, so a writer that drops or
// shifts them shows.
QByteArray eigenerSatz() {
  QByteArray b(680, '\xA5');
  for (int k = 0; k < 11; ++k) {
    const int basis = 52 * k;
    for (int f = 0; f < 5; ++f) int32Setzen(b, basis + 4 * f, 100 * k + f + 1);
    const QByteArray name = "Schrift " + QByteArray::number(k);
    b[basis + 20] = char(name.size());
    b.replace(basis + 21, name.size(), name);
  }
  return b;
}

class PrintSettingsTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    Druckersatz = Druckersatzdaten();
  }
  QStringList dateien() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
};

// A first report in an empty folder creates the file with the defaults,
// checked byte by byte against the hand-made record.
TEST_F(PrintSettingsTest, FirstReadCreatesTheDefaultFile) {
  ASSERT_EQ(standard().size(), 680);
  Drucker_lesen();
  EXPECT_EQ(readFile(kDatei), standard());
  EXPECT_EQ(Druckersatz.bytes(), standard());
  const Druckeintrag termine{8, 1, 0, 53, 0, QStringLiteral("Microsoft Sans Serif")};
  EXPECT_EQ(Druckersatz.Eintrag(Druck_Termine), termine);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// Every entry's six fields come from their own offsets.
TEST_F(PrintSettingsTest, EachEntryReadsItsFieldsAtTheirOffsets) {
  writeFile(kDatei, eigenerSatz());
  Drucker_lesen();
  for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
    SCOPED_TRACE(k);
    const Druckeintrag e = Druckersatz.Eintrag(k);
    EXPECT_EQ(e.Zeichengroesse, 100 * k + 1);
    EXPECT_EQ(e.Linienstaerke, 100 * k + 2);
    EXPECT_EQ(e.Linker_Rand, 100 * k + 3);
    EXPECT_EQ(e.Anzahl_Zeilen, 100 * k + 4);
    EXPECT_EQ(e.Zeilenabstand, 100 * k + 5);
    EXPECT_EQ(e.Schriftart, QStringLiteral("Schrift %1").arg(k));
  }
}

// A damaged file may hold any number; a report adds them line by line, so
// each reaches it cut to ±Druckeintrag::Grenze.
TEST_F(PrintSettingsTest, ExtremeNumbersReachTheReportsBounded) {
  const struct {
    qint32 gespeichert, gezeigt;
  } faelle[] = {
      {std::numeric_limits<qint32>::max(), Druckeintrag::Grenze},
      {std::numeric_limits<qint32>::min(), -Druckeintrag::Grenze},
      {-1, -1},
      {Druckeintrag::Grenze, Druckeintrag::Grenze},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.gespeichert);
    for (const Int32Field feld :
         {Druckersatzdaten::Zeichengroesse(3), Druckersatzdaten::Linienstaerke(3), Druckersatzdaten::Linker_Rand(3),
          Druckersatzdaten::Anzahl_Zeilen(3), Druckersatzdaten::Zeilenabstand(3)})
      Druckersatz.setInt32(feld, f.gespeichert);
    const Druckeintrag e = Druckersatz.Eintrag(3);
    for (const qint32 wert : {e.Zeichengroesse, e.Linienstaerke, e.Linker_Rand, e.Anzahl_Zeilen, e.Zeilenabstand})
      EXPECT_EQ(wert, f.gezeigt);
    // The record itself keeps what the file holds.
    EXPECT_EQ(Druckersatz.int32(Druckersatzdaten::Zeilenabstand(3)), f.gespeichert);
  }
}

struct ReadCase {
  const char* name;
  const char* datei;
  QByteArray inhalt;
  QByteArray erwartet;      // Druckersatz afterwards
  QByteArray datei_danach;  // the file afterwards
};

TEST_F(PrintSettingsTest, ReadKeepsWhatTheFileHolds) {
  const QByteArray eigen = eigenerSatz();
  const QByteArray kurz = eigen.left(100);
  const QByteArray lang = eigen + QByteArray(20, '\x7F');
  const ReadCase faelle[] = {
      {"WholeRecord", "Drucker.drk", eigen, eigen, eigen},
      {"LongerFileGivesItsFirstRecordAndStays", "Drucker.drk", lang, eigen, lang},
      // The user's settings are not thrown away because the file is short.
      {"ShortFileKeepsItsBytes", "Drucker.drk", kurz, kurz + QByteArray(580, '\0'), kurz},
      {"EmptyFileGetsTheDefaults", "Drucker.drk", QByteArray(), standard(), standard()},
      {"FileInOtherLetterCase", "DRUCKER.DRK", eigen, eigen, eigen},
  };
  for (const ReadCase& c : faelle) {
    SCOPED_TRACE(c.name);
    for (const QString& alt : dateien()) QFile::remove(path(alt));
    const QString name = QString::fromLatin1(c.datei);
    writeFile(name, c.inhalt);
    Druckersatz = Druckersatzdaten();

    Drucker_lesen();

    EXPECT_EQ(Druckersatz.bytes(), c.erwartet);
    EXPECT_EQ(dateien(), QStringList{name});
    EXPECT_EQ(readFile(name), c.datei_danach);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// A file that cannot be read stays; the reports print with the defaults.
TEST_F(PrintSettingsTest, UnreadableFileIsLeftAloneAndDefaultsServe) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kDatei));
  Druckersatz.assign(eigenerSatz());
  Drucker_lesen();
  EXPECT_TRUE(QFileInfo(path(kDatei)).isDir());
  for (int k = 0; k < Druckersatzdaten::Eintraege; ++k) {
    SCOPED_TRACE(k);
    const int basis = 52 * k;
    EXPECT_EQ(Druckersatz.bytes().mid(basis, 41), standard().mid(basis, 41));
  }
}

// The dialog changes entry 3's rows per page to 20 and saves: only those
// four bytes differ, entry 7, the bytes behind the names and the reserved
// area are written back as read.
TEST_F(PrintSettingsTest, ReadChangeWriteKeepsUntouchedBytes) {
  writeFile(kDatei, eigenerSatz());
  Drucker_lesen();
  Druckersatz.setInt32(Druckersatzdaten::Anzahl_Zeilen(Druck_Termine), 20);
  ASSERT_TRUE(Drucker_speichern());

  QByteArray erwartet = eigenerSatz();
  int32Setzen(erwartet, 156 + 12, 20);
  EXPECT_EQ(readFile(kDatei), erwartet);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// "Grundeinstellung": numbers and names go back to the defaults; the bytes
// behind the names, the alignment bytes and the reserved area stay as held,
// and the file then holds exactly the one record.
TEST_F(PrintSettingsTest, CreateResetsTheFieldsAndKeepsTheRest) {
  writeFile(kDatei, eigenerSatz() + QByteArray(20, '\x7F'));
  Drucker_lesen();
  ASSERT_TRUE(Drucker_anlegen());

  QByteArray erwartet = eigenerSatz();
  for (int k = 0; k < 11; ++k) {
    const int basis = 52 * k;
    erwartet.replace(basis, 41, standard().mid(basis, 41));  // numbers, length byte, 20 characters
  }
  EXPECT_EQ(Druckersatz.bytes(), erwartet);
  EXPECT_EQ(readFile(kDatei), erwartet);
}

// A failed write is reported and not taken for success.
TEST_F(PrintSettingsTest, FailedWriteIsReported) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(kDatei));
  Druckersatz.assign(eigenerSatz());
  EXPECT_FALSE(Drucker_speichern());
  EXPECT_FALSE(writeErrors_.isEmpty());
  writeErrors_.clear();
  EXPECT_FALSE(Drucker_anlegen());
  EXPECT_FALSE(writeErrors_.isEmpty());
  EXPECT_TRUE(QFileInfo(path(kDatei)).isDir());
}

// The print settings under every write fault: refused with one message
// naming the file and what happened; the file, and what a link points to
// outside the folder, keep every byte.
TEST_F(PrintSettingsTest, EveryWriteFaultKeepsTheFileAndSaysWhy) {
  QTemporaryDir aussen;
  ASSERT_TRUE(aussen.isValid());
  const QString ziel = aussen.filePath(QStringLiteral("ziel"));
  const QByteArray vorher = eigenerSatz();
  for (const Dateifehler fehler : kAlleDateifehler) {
    SCOPED_TRACE(Fehlername(fehler));
    QFile::remove(path(kDatei));
    writeErrors_.clear();
    switch (fehler) {
      case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(path(kDatei))); break;
      case Dateifehler::Verknuepfung_nach_aussen: {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(vorher);
        f.close();
        ASSERT_TRUE(QFile::link(ziel, path(kDatei)));
        break;
      }
      default: writeFile(kDatei, vorher); break;
    }
    Druckersatz = Druckersatzdaten();
    bool geschrieben;
    {
      const Dateifehler_simulieren simuliert(fehler);
      if (fehler == Dateifehler::Groessengrenze) {
        const FileSizeLimit grenze(rlim_t(vorher.size() / 2));
        ASSERT_TRUE(grenze.ok());
        geschrieben = Drucker_speichern();
      } else {
        geschrieben = Drucker_speichern();
      }
    }
    EXPECT_FALSE(geschrieben);
    ASSERT_EQ(writeErrors_.size(), 1);
    EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"Drucker.drk\" konnte nicht gespeichert")));
    EXPECT_TRUE(writeErrors_[0].contains(files::failureReason(Fehlernummer(fehler)))) << writeErrors_[0].toStdString();
    if (fehler == Dateifehler::Pipe_statt_Datei) {
      EXPECT_TRUE(Ist_Pipe(path(kDatei)));
    } else if (fehler == Dateifehler::Verknuepfung_nach_aussen) {
      QFile f(ziel);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), vorher);
    } else {
      EXPECT_EQ(readFile(kDatei), vorher);
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{kDatei});
  }
}

}  // namespace
