#include "printing/core/drucklayout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "records/core/beschriftung.h"
#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

struct Art {
  qint32 art;
  const char* datei;
  const char* fixture;
};
const Art kArten[] = {
    {Layout_Konto, "konto_druck.ald", "default_account_layout.ald"},
    {Layout_Objekt, "Objekt_druck.ald", "default_object_layout.ald"},
    {Layout_Hausenergie, "Hausenergie_druck.ald", "default_energy_layout.ald"},
};

void int32Setzen(QByteArray& b, int offset, qint32 wert) {
  for (int i = 0; i < 4; ++i) b[offset + i] = char((quint32(wert) >> (8 * i)) & 0xFF);
}
qint32 int32Lesen(const QByteArray& b, int offset) {
  quint32 v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | quint8(b[offset + i]);
  return qint32(v);
}

// A layout laid out by hand: column i is named "Spalte i" with step 10i,
// portrait, of `art`; every byte no field covers holds a marker, so a
// writer that drops or shifts them shows.
QByteArray eigenerSatz(qint32 art) {
  QByteArray b(1612, '\xA5');
  for (int i = 1; i <= 14; ++i) {
    const QByteArray nummer = QByteArray::number(i);
    b[3 * (i - 1)] = char(nummer.size());
    b.replace(3 * (i - 1) + 1, nummer.size(), nummer);
    int32Setzen(b, 48 + 4 * (i - 1), 10 * i);
    const QByteArray name = "Spalte " + QByteArray::number(i);
    b[112 + 31 * (i - 1)] = char(name.size());
    b.replace(112 + 31 * (i - 1) + 1, name.size(), name);
  }
  int32Setzen(b, 1604, 1);
  int32Setzen(b, 1608, art);
  return b;
}

class ColumnLayoutTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_TRUE(Menuetexte_anlegen());
    QFile::remove(path(QStringLiteral("Beschriftung.men")));
  }
  QStringList dateien() const {
    return QDir(Datenordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  void leeren() const {
    for (const QString& n : dateien()) {
      QDir(Datenordner + n).removeRecursively();
      QFile::remove(Datenordner + n);
    }
  }
};

// A first use of each layout in an empty folder creates its file with the
// defaults, checked byte by byte against the hand-made record.
TEST_F(ColumnLayoutTest, FirstReadCreatesEachKindsDefaults) {
  for (const Art& a : kArten) {
    SCOPED_TRACE(a.datei);
    leeren();
    Spaltenlayout = Drucklayout();
    const QByteArray erwartet = fixture(QString::fromLatin1(a.fixture));
    ASSERT_EQ(erwartet.size(), 1612);
    EXPECT_EQ(Drucklayout_lesen(a.art), Layoutlesung::Angelegt);
    EXPECT_EQ(dateien(), QStringList{QString::fromLatin1(a.datei)});
    EXPECT_EQ(readFile(QString::fromLatin1(a.datei)), erwartet);
    EXPECT_EQ(Spaltenlayout.bytes(), erwartet);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// The defaults take the captions as they are now, and the orientation the
// layout in memory held.
TEST_F(ColumnLayoutTest, DefaultsTakeTheCurrentCaptionsAndKeepTheOrientation) {
  Beschriftungen.setSlot(1, u"Kostenstelle");
  Beschriftungen.setSlot(5, u"Summe");
  Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Hoch);
  ASSERT_TRUE(Objekt_druck_anlegen());
  EXPECT_EQ(Spaltenlayout.name(1), QStringLiteral("Kostenstelle"));
  EXPECT_EQ(Spaltenlayout.name(5), QStringLiteral("Summe"));
  EXPECT_EQ(Spaltenlayout.position(5), 195);
  EXPECT_EQ(Spaltenlayout.name(9), QString());
  EXPECT_EQ(Spaltenlayout.int32(Drucklayout::Druckrichtung), Richtung_Hoch);
  EXPECT_EQ(readFile(QStringLiteral("Objekt_druck.ald")), Spaltenlayout.bytes());
}

// Each column's three fields come from their own offsets.
TEST_F(ColumnLayoutTest, EachColumnReadsItsFieldsAtTheirOffsets) {
  writeFile(QStringLiteral("konto_druck.ald"), eigenerSatz(Layout_Konto));
  ASSERT_EQ(Konto_druck_lesen(), Layoutlesung::Gelesen);
  for (int i = 1; i <= Drucklayout::Spalten; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Spaltenlayout.text(Drucklayout::Spaltennummer(i)), QString::number(i));
    EXPECT_EQ(Spaltenlayout.position(i), 10 * i);
    EXPECT_EQ(Spaltenlayout.name(i), QStringLiteral("Spalte %1").arg(i));
  }
  EXPECT_EQ(Spaltenlayout.int32(Drucklayout::Druckrichtung), Richtung_Hoch);
  EXPECT_EQ(Spaltenlayout.int32(Drucklayout::Layoutart), Layout_Konto);
}

struct ReadCase {
  const char* name;
  const char* datei;
  QByteArray inhalt;
  Layoutlesung lesung;
  QByteArray erwartet;      // Spaltenlayout afterwards
  QByteArray datei_danach;  // the file afterwards
};

// Read over the energy layout in memory, so that a reader which kept
// another kind's columns shows.
TEST_F(ColumnLayoutTest, ReadGivesTheFilesLayoutOrThisKindsDefaults) {
  const QByteArray eigen = eigenerSatz(Layout_Objekt);
  const QByteArray standard = fixture(QStringLiteral("default_object_layout.ald"));
  QByteArray fremde_art = eigen;
  int32Setzen(fremde_art, 1608, Layout_Konto);
  QByteArray kurz_erwartet = standard;
  kurz_erwartet.replace(1604, 4, QByteArray("\x01\0\0\0", 4));  // the orientation held
  const ReadCase faelle[] = {
      {"WholeRecord", "Objekt_druck.ald", eigen, Layoutlesung::Gelesen, eigen, eigen},
      {"LongerFileGivesItsFirstRecordAndStays", "Objekt_druck.ald", eigen + QByteArray(30, '\x7F'),
       Layoutlesung::Gelesen, eigen, eigen + QByteArray(30, '\x7F')},
      {"FileInOtherLetterCase", "OBJEKT_DRUCK.ALD", eigen, Layoutlesung::Gelesen, eigen, eigen},
      // A record naming another kind is this kind's layout all the same.
      {"KindOfTheFileDecides", "Objekt_druck.ald", fremde_art, Layoutlesung::Gelesen, eigen, fremde_art},
      // Less than one record: this kind's defaults, the file left for the user.
      {"ShortFileGivesThisKindsDefaults", "Objekt_druck.ald", eigen.left(500), Layoutlesung::Standard, kurz_erwartet,
       eigen.left(500)},
      {"OneByteShort", "Objekt_druck.ald", eigen.left(1611), Layoutlesung::Standard, kurz_erwartet, eigen.left(1611)},
      {"EmptyFileGetsTheDefaults", "Objekt_druck.ald", QByteArray(), Layoutlesung::Angelegt, kurz_erwartet,
       kurz_erwartet},
  };
  for (const ReadCase& c : faelle) {
    SCOPED_TRACE(c.name);
    leeren();
    const QString name = QString::fromLatin1(c.datei);
    writeFile(name, c.inhalt);
    Spaltenlayout.assign(eigenerSatz(Layout_Hausenergie));

    EXPECT_EQ(Objekt_druck_lesen(), c.lesung);

    const QByteArray& erwartet = c.erwartet;
    EXPECT_EQ(Spaltenlayout.bytes().left(1604), erwartet.left(1604));
    EXPECT_EQ(Spaltenlayout.int32(Drucklayout::Druckrichtung), int32Lesen(erwartet, 1604));
    EXPECT_EQ(Spaltenlayout.int32(Drucklayout::Layoutart), Layout_Objekt);
    EXPECT_EQ(dateien(), QStringList{name});
    EXPECT_EQ(readFile(name), c.datei_danach);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// Read, change one column, write: only its bytes differ, every reserved
// byte and the bytes behind each text are written back as read.
TEST_F(ColumnLayoutTest, ReadChangeWriteKeepsUntouchedBytes) {
  writeFile(QStringLiteral("Hausenergie_druck.ald"), eigenerSatz(Layout_Hausenergie));
  ASSERT_EQ(Hausenergie_druck_lesen(), Layoutlesung::Gelesen);
  Spaltenlayout.setInt32(Drucklayout::Druckposition(3), 0);
  ASSERT_TRUE(Hausenergie_druck_speichern());

  QByteArray erwartet = eigenerSatz(Layout_Hausenergie);
  int32Setzen(erwartet, 48 + 8, 0);
  EXPECT_EQ(readFile(QStringLiteral("Hausenergie_druck.ald")), erwartet);
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// A save after the file was deleted meanwhile writes the edited layout,
// never the defaults, and marks it with the kind it is saved as.
TEST_F(ColumnLayoutTest, SaveAfterTheFileVanishedWritesTheEditedLayout) {
  ASSERT_EQ(Konto_druck_lesen(), Layoutlesung::Angelegt);
  Spaltenlayout.setText(Drucklayout::Spaltenname(2), u"Eigene Spalte");
  Spaltenlayout.setInt32(Drucklayout::Layoutart, Layout_Hausenergie);
  ASSERT_TRUE(QFile::remove(path(QStringLiteral("konto_druck.ald"))));

  ASSERT_TRUE(Konto_druck_speichern());

  Spaltenlayout = Drucklayout();
  ASSERT_EQ(Konto_druck_lesen(), Layoutlesung::Gelesen);
  EXPECT_EQ(Spaltenlayout.name(2), QStringLiteral("Eigene Spalte"));
  EXPECT_EQ(readFile(QStringLiteral("konto_druck.ald")).mid(1608), QByteArray("\x01\0\0\0", 4));
}

// Under every write fault the save is tried once: one message naming the
// file and the reason, false, the edited layout still in memory, and the
// file (or what a link points to) keeps every byte. Creating the defaults
// is refused the same way.
TEST_F(ColumnLayoutTest, EveryWriteFaultIsReportedOnceAndKeepsFileAndLayout) {
  QTemporaryDir aussen;
  ASSERT_TRUE(aussen.isValid());
  const QString ziel = aussen.filePath(QStringLiteral("ziel"));
  const QString name = QStringLiteral("konto_druck.ald");
  const QByteArray vorher = eigenerSatz(Layout_Konto);
  for (const bool anlegen : {false, true}) {
    for (const Dateifehler fehler : kAlleDateifehler) {
      SCOPED_TRACE(std::string(anlegen ? "create × " : "save × ") + Fehlername(fehler));
      leeren();
      writeErrors_.clear();
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(path(name))); break;
        case Dateifehler::Verknuepfung_nach_aussen: {
          QFile f(ziel);
          ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
          f.write(vorher);
          f.close();
          ASSERT_TRUE(QFile::link(ziel, path(name)));
          break;
        }
        default: writeFile(name, vorher); break;
      }
      QByteArray bearbeitet = eigenerSatz(Layout_Konto);
      bearbeitet[113] = 'X';
      Spaltenlayout.assign(bearbeitet);
      bool geschrieben;
      {
        const Dateifehler_simulieren simuliert(fehler);
        if (fehler == Dateifehler::Groessengrenze) {
          const FileSizeLimit grenze(rlim_t(vorher.size() / 2));
          ASSERT_TRUE(grenze.ok());
          geschrieben = anlegen ? Konto_druck_anlegen() : Konto_druck_speichern();
        } else {
          geschrieben = anlegen ? Konto_druck_anlegen() : Konto_druck_speichern();
        }
      }
      EXPECT_FALSE(geschrieben);
      ASSERT_EQ(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
      EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert").arg(name)));
      EXPECT_TRUE(writeErrors_[0].contains(files::failureReason(Fehlernummer(fehler))))
          << writeErrors_[0].toStdString();
      if (!anlegen) {
        EXPECT_EQ(Spaltenlayout.bytes(), bearbeitet);
      }
      if (fehler == Dateifehler::Pipe_statt_Datei) {
        EXPECT_TRUE(Ist_Pipe(path(name)));
      } else if (fehler == Dateifehler::Verknuepfung_nach_aussen) {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), vorher);
      } else {
        EXPECT_EQ(readFile(name), vorher);
      }
      EXPECT_EQ(dateien(), QStringList{name});
    }
  }
}

enum class Eintrag { Pipe, Ordner, Verknuepfung_ins_Leere, Verknuepfung_nach_aussen };

// The reader on what is no plain file: it returns at once (a pipe never
// blocks), works with the kind's defaults, and leaves the entry and what a
// link points to as they were, with at most one message.
TEST_F(ColumnLayoutTest, ReaderPassesByWhatIsNoPlainFileAndChangesNothing) {
  QTemporaryDir aussen;
  ASSERT_TRUE(aussen.isValid());
  const QString ziel = aussen.filePath(QStringLiteral("ziel"));
  const QByteArray aussen_vorher(4000, 'a');
  const QByteArray standard = fixture(QStringLiteral("default_energy_layout.ald"));
  for (const Eintrag e :
       {Eintrag::Pipe, Eintrag::Ordner, Eintrag::Verknuepfung_ins_Leere, Eintrag::Verknuepfung_nach_aussen}) {
    SCOPED_TRACE(int(e));
    leeren();
    QFile::remove(ziel);
    writeErrors_.clear();
    const QString pfad = path(QStringLiteral("Hausenergie_druck.ald"));
    switch (e) {
      case Eintrag::Pipe: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
      case Eintrag::Ordner: ASSERT_TRUE(QDir().mkdir(pfad)); break;
      case Eintrag::Verknuepfung_ins_Leere: ASSERT_TRUE(QFile::link(ziel, pfad)); break;
      case Eintrag::Verknuepfung_nach_aussen: {
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(aussen_vorher);
        f.close();
        ASSERT_TRUE(QFile::link(ziel, pfad));
        break;
      }
    }
    const QStringList vorher = dateien();
    Spaltenlayout.assign(eigenerSatz(Layout_Konto));
    Spaltenlayout.setInt32(Drucklayout::Druckrichtung, Richtung_Quer);
    const Layoutlesung lesung = Hausenergie_druck_lesen();
    EXPECT_LE(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
    EXPECT_EQ(dateien(), vorher);
    if (e == Eintrag::Verknuepfung_nach_aussen) {
      // Reading may follow a link to a plain file; its first record counts.
      EXPECT_EQ(lesung, Layoutlesung::Gelesen);
      EXPECT_EQ(Spaltenlayout.bytes().left(1608), aussen_vorher.left(1608));
    } else {
      EXPECT_EQ(lesung, Layoutlesung::Standard);
      EXPECT_EQ(Spaltenlayout.bytes().left(1604), standard.left(1604));
    }
    QFile f(ziel);
    if (e == Eintrag::Verknuepfung_nach_aussen) {
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), aussen_vorher);
    } else {
      EXPECT_FALSE(f.exists());
    }
  }
}

// The column boxes offer the captions of slots 1 to 13, or the thirteen
// energy names, and one empty entry.
TEST_F(ColumnLayoutTest, ChoiceListsOfTheKinds) {
  const QStringList konto = Layout_Auswahlliste(Layout_Konto);
  ASSERT_EQ(konto.size(), 14);
  EXPECT_EQ(konto.first(), QStringLiteral("Wohnung"));
  EXPECT_EQ(konto.at(12), QStringLiteral("Erhalten von"));
  EXPECT_EQ(konto.last(), QString());
  const QStringList energie = Layout_Auswahlliste(Layout_Hausenergie);
  ASSERT_EQ(energie.size(), 14);
  EXPECT_EQ(energie.at(2), QStringLiteral("Zählerst."));
  EXPECT_EQ(energie.at(12), QStringLiteral("Bemerkung"));
  EXPECT_EQ(energie.last(), QString());
  EXPECT_EQ(Layoutdatei(0), QString());
  EXPECT_FALSE(Drucklayout_speichern(4));
  EXPECT_TRUE(dateien().isEmpty());
}

}  // namespace
