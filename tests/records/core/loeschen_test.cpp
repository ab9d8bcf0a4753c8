#include "records/core/loeschen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "records/core/datenhaltung.h"
#include "tests/support/data_folder.h"
#include "tests/support/hausordner.h"

namespace {

using hausordner::Inhalte;
using hausordner::Ohne;

// The data folder lies one level below the temporary folder, so that a name
// climbing out of it would reach a file the test can see.
class DeleteFilesTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("daten")));
    Datenordner = dir_.path() + QStringLiteral("/daten/");
    hausordner::Alle_anlegen(Datenordner);
    Draussen_schreiben(QStringLiteral("draussen.kvd"), "outside");
    vorher_ = Inhalte(Datenordner);
  }
  // A file beside the data folder.
  QString draussen(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
  void Draussen_schreiben(const QString& name, const QByteArray& bytes) const {
    QFile f(draussen(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  QByteArray Draussen_lesen(const QString& name) const {
    QFile f(draussen(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QMap<QString, QByteArray> jetzt() const { return Inhalte(Datenordner); }
  // A remover that leaves the files of `bleiben` in place.
  static void Festhalten(const QStringList& bleiben) {
    Dateientferner_setzen([bleiben](const QString& pfad) {
      return !bleiben.contains(QFileInfo(pfad).fileName()) && QFile::remove(pfad);
    });
  }
  QMap<QString, QByteArray> vorher_;
};

QStringList sortiert(QStringList l) {
  l.sort();
  return l;
}

// Each house takes exactly its own files: house "A" never those of "A_B",
// whose names start with "A_" too, and a house's energy master files go
// with it. Every other file keeps its bytes.
TEST_F(DeleteFilesTest, AHouseTakesExactlyItsOwnFiles) {
  const struct {
    const char* objekt;
    QStringList weg;
  } faelle[] = {
      {"A", hausordner::Dateien_A()},
      {"A_B", hausordner::Dateien_A_B()},
      {"B", hausordner::Dateien_B()},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.objekt);
    Datenhaltung_Zuruecksetzen();
    Datenordner = dir_.path() + QStringLiteral("/daten/");
    hausordner::Alle_anlegen(Datenordner);
    const QMap<QString, QByteArray> vorher = jetzt();
    ASSERT_EQ(vorher, vorher_);

    const Loeschergebnis e = Objekt_loeschen(QString::fromUtf8(f.objekt));
    EXPECT_EQ(e.status, Loeschstatus::Erledigt);
    EXPECT_EQ(sortiert(e.geloescht), sortiert(f.weg));
    EXPECT_TRUE(e.nicht_geloescht.isEmpty());
    EXPECT_TRUE(e.Meldung().isEmpty());
    EXPECT_EQ(jetzt(), Ohne(vorher, f.weg));
  }
  EXPECT_EQ(Draussen_lesen(QStringLiteral("draussen.kvd")), "outside");
}

// A house named in other letters is the house whose booking file that
// name finds: all of its files go, not its booking and master file alone.
TEST_F(DeleteFilesTest, AHouseNamedInOtherLettersTakesAllItsFiles) {
  const Loeschergebnis e = Objekt_loeschen(QStringLiteral("b"));
  EXPECT_EQ(e.status, Loeschstatus::Erledigt);
  EXPECT_EQ(sortiert(e.geloescht), sortiert(hausordner::Dateien_B()));
  EXPECT_EQ(jetzt(), Ohne(vorher_, hausordner::Dateien_B()));
}

TEST_F(DeleteFilesTest, TheBookingFileGoesLast) {
  const Loeschergebnis e = Objekt_loeschen(QStringLiteral("A"));
  ASSERT_FALSE(e.geloescht.isEmpty());
  EXPECT_EQ(e.geloescht.last(), QStringLiteral("A.kvd"));
}

// The active house and the active flat are never deleted, however the
// routine is reached; names that cannot be part of a path are refused.
TEST_F(DeleteFilesTest, ActiveOrUnusableNamesDeleteNothing) {
  const struct {
    const char* fall;
    const char* aktives_objekt;
    const char* aktive_wohnung;
    std::function<Loeschergebnis()> loeschen;
    Loeschstatus status;
  } faelle[] = {
      {"active house", "A", "", [] { return Objekt_loeschen(QStringLiteral("A")); }, Loeschstatus::Aktiv},
      {"active house, blanks stored", "A  ", "", [] { return Objekt_loeschen(QStringLiteral("A")); },
       Loeschstatus::Aktiv},
      // Another letter case reaches the active house's booking file.
      {"active house in other letters", "A", "", [] { return Objekt_loeschen(QStringLiteral("a")); },
       Loeschstatus::Aktiv},
      {"active flat", "A", "EG", [] { return wohnung_loeschen(QStringLiteral("A"), QStringLiteral("EG")); },
       Loeschstatus::Aktiv},
      {"empty house", "", "", [] { return Objekt_loeschen(QString()); }, Loeschstatus::Name_unzulaessig},
      {"climbing house", "", "", [] { return Objekt_loeschen(QStringLiteral("../draussen")); },
       Loeschstatus::Name_unzulaessig},
      {"house with a blank", "", "", [] { return Objekt_loeschen(QStringLiteral(" A")); },
       Loeschstatus::Name_unzulaessig},
      {"dot house", "", "", [] { return Objekt_loeschen(QStringLiteral("..")); }, Loeschstatus::Name_unzulaessig},
      {"flat with a slash", "", "", [] { return wohnung_loeschen(QStringLiteral("A"), QStringLiteral("EG/..")); },
       Loeschstatus::Name_unzulaessig},
      {"flat of a climbing house", "", "",
       [] { return wohnung_loeschen(QStringLiteral("../x"), QStringLiteral("EG")); }, Loeschstatus::Name_unzulaessig},
      {"energy book outside", "", "", [] { return energie_loeschen(QStringLiteral("../A_EG.Seg")); },
       Loeschstatus::Name_unzulaessig},
      {"energy book that is a flat file", "", "", [] { return energie_loeschen(QStringLiteral("A_EG.Bew")); },
       Loeschstatus::Name_unzulaessig},
      {"energy book without a name", "", "", [] { return energie_loeschen(QStringLiteral(".Seg")); },
       Loeschstatus::Name_unzulaessig},
      {"appointment file that is a booking file", "", "", [] { return Termin_loeschen(QStringLiteral("A.kvd")); },
       Loeschstatus::Name_unzulaessig},
      {"appointment file outside", "", "", [] { return Termin_loeschen(QStringLiteral("../draussen.kvd")); },
       Loeschstatus::Name_unzulaessig},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    AktivesObjekt = QString::fromUtf8(f.aktives_objekt);
    AktiveWohnung = QString::fromUtf8(f.aktive_wohnung);
    const Loeschergebnis e = f.loeschen();
    EXPECT_EQ(e.status, f.status);
    EXPECT_TRUE(e.geloescht.isEmpty());
    EXPECT_EQ(jetzt(), vorher_);
  }
  EXPECT_EQ(Draussen_lesen(QStringLiteral("draussen.kvd")), "outside");
}

// A flat takes its flat file, energy books and energy master file, and
// nothing of a flat of the same name in another house.
TEST_F(DeleteFilesTest, AFlatTakesItsEnergyFilesAndNothingElse) {
  AktivesObjekt = QStringLiteral("A");
  AktiveWohnung = QStringLiteral("OG");
  const struct {
    const char* objekt;
    const char* wohnung;
    QStringList weg;
  } faelle[] = {
      {"A", "EG", {"A_EG.Seg", "A_EG.Weg", "A_EG.Ste", "A_EG.Bew"}},
      // Extensions in any letter case are the flat's files.
      {"A", "DG", {"A_DG.geg", "A_DG.bew"}},
      {"A_B", "EG", {"A_B_EG.Seg", "A_B_EG.Ste", "A_B_EG.Bew"}},
      // "A_B_DG.Bew" is a flat of house "A_B", not flat "B_DG" of "A".
      {"A", "B_DG", {}},
      // The flat of the active flat's name in another house.
      {"B", "OG", {}},
      {"B", "EG", {"B_EG.Geg", "B_EG.Ste", "B_EG.Bew"}},
  };
  QMap<QString, QByteArray> erwartet = vorher_;
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.objekt) + " " + f.wohnung);
    const Loeschergebnis e = wohnung_loeschen(QString::fromUtf8(f.objekt), QString::fromUtf8(f.wohnung));
    EXPECT_EQ(e.status, Loeschstatus::Erledigt);
    // The flat file last.
    EXPECT_EQ(e.geloescht, f.weg);
    erwartet = Ohne(erwartet, f.weg);
    EXPECT_EQ(jetzt(), erwartet);
  }
}

TEST_F(DeleteFilesTest, OneEnergyBookOrAppointmentFile) {
  const struct {
    const char* fall;
    std::function<Loeschergebnis()> loeschen;
    QStringList weg;
  } faelle[] = {
      {"energy book", [] { return energie_loeschen(QStringLiteral("A_EG.Seg")); }, {"A_EG.Seg"}},
      {"energy book, lower-case extension", [] { return energie_loeschen(QStringLiteral("A_DG.geg")); }, {"A_DG.geg"}},
      {"missing energy book", [] { return energie_loeschen(QStringLiteral("A_KG.Seg")); }, {}},
      {"appointment file", [] { return Termin_loeschen(QStringLiteral("Alt.trm")); }, {"Alt.trm"}},
      {"missing appointment file", [] { return Termin_loeschen(QStringLiteral("Neu.trm")); }, {}},
  };
  QMap<QString, QByteArray> erwartet = vorher_;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const Loeschergebnis e = f.loeschen();
    // A missing file is skipped without a failure.
    EXPECT_EQ(e.status, Loeschstatus::Erledigt);
    EXPECT_TRUE(e.Meldung().isEmpty());
    EXPECT_EQ(e.geloescht, f.weg);
    erwartet = Ohne(erwartet, f.weg);
    EXPECT_EQ(jetzt(), erwartet);
  }
}

// A file that stays is named, never claimed deleted; the other files are
// still deleted, but the booking file (or flat file) stays, so that what
// is left still belongs to its house and a second try finds it.
TEST_F(DeleteFilesTest, AFileThatCannotBeDeletedIsReportedAndKeepsItsHouse) {
  Festhalten({QStringLiteral("A_EG.Seg")});
  Loeschergebnis e = Objekt_loeschen(QStringLiteral("A"));
  EXPECT_EQ(e.status, Loeschstatus::Fehlgeschlagen);
  EXPECT_EQ(e.nicht_geloescht, QStringList{QStringLiteral("A_EG.Seg")});
  EXPECT_EQ(e.behalten, QStringLiteral("A.kvd"));
  EXPECT_FALSE(e.geloescht.contains(QStringLiteral("A_EG.Seg")));
  EXPECT_FALSE(e.geloescht.contains(QStringLiteral("A.kvd")));
  QStringList weg = hausordner::Dateien_A();
  weg.removeAll(QStringLiteral("A_EG.Seg"));
  weg.removeAll(QStringLiteral("A.kvd"));
  EXPECT_EQ(sortiert(e.geloescht), sortiert(weg));
  EXPECT_EQ(jetzt(), Ohne(vorher_, weg));
  EXPECT_EQ(e.Meldung(),
            QStringLiteral("Die Datei \"A_EG.Seg\" konnte nicht gelöscht werden.\n"
                           "Sie ist vielleicht schreibgeschützt oder von einem anderen Programm geöffnet.\n"
                           "Damit sie zugeordnet bleiben, wurde auch \"A.kvd\" nicht gelöscht.\n"
                           "Sie können das Löschen später wiederholen."));

  Dateientferner_setzen({});
  e = Objekt_loeschen(QStringLiteral("A"));
  EXPECT_EQ(e.status, Loeschstatus::Erledigt);
  EXPECT_EQ(e.geloescht, (QStringList{QStringLiteral("A_EG.Seg"), QStringLiteral("A.kvd")}));
  EXPECT_EQ(jetzt(), Ohne(vorher_, hausordner::Dateien_A()));
}

TEST_F(DeleteFilesTest, FailuresOfAFlatAndOfSeveralFilesAreNamed) {
  Festhalten({QStringLiteral("A_EG.Ste"), QStringLiteral("A_EG.Weg")});
  const Loeschergebnis e = wohnung_loeschen(QStringLiteral("A"), QStringLiteral("EG"));
  EXPECT_EQ(e.status, Loeschstatus::Fehlgeschlagen);
  EXPECT_EQ(e.geloescht, QStringList{QStringLiteral("A_EG.Seg")});
  EXPECT_EQ(e.behalten, QStringLiteral("A_EG.Bew"));
  EXPECT_EQ(jetzt(), Ohne(vorher_, {QStringLiteral("A_EG.Seg")}));
  EXPECT_EQ(e.Meldung(),
            QStringLiteral("Diese Dateien konnten nicht gelöscht werden:\n"
                           "    \"A_EG.Weg\"\n"
                           "    \"A_EG.Ste\"\n"
                           "Sie sind vielleicht schreibgeschützt oder von einem anderen Programm geöffnet.\n"
                           "Damit sie zugeordnet bleiben, wurde auch \"A_EG.Bew\" nicht gelöscht.\n"
                           "Sie können das Löschen später wiederholen."));
}

// Without any seam: an entry that is a folder cannot be removed as a file.
TEST_F(DeleteFilesTest, AFolderInPlaceOfABookIsReported) {
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("A_KG.Heg")));
  const Loeschergebnis e = energie_loeschen(QStringLiteral("A_KG.Heg"));
  EXPECT_EQ(e.status, Loeschstatus::Fehlgeschlagen);
  EXPECT_TRUE(e.geloescht.isEmpty());
  EXPECT_TRUE(e.Meldung().contains(QStringLiteral("\"A_KG.Heg\"")));
  EXPECT_TRUE(QFileInfo(Datenordner + QStringLiteral("A_KG.Heg")).isDir());
}

// A link among a house's files goes itself; the file it points to stays.
// A link whose file has gone is removed too.
TEST_F(DeleteFilesTest, LinksAreRemovedNotTheirTargets) {
  Draussen_schreiben(QStringLiteral("ziel.Seg"), "target");
  ASSERT_TRUE(QFile::link(draussen(QStringLiteral("ziel.Seg")), Datenordner + QStringLiteral("A_KG.Seg")));
  ASSERT_TRUE(QFile::link(draussen(QStringLiteral("fort.Ste")), Datenordner + QStringLiteral("A_KG.Ste")));
  ASSERT_TRUE(QFile::link(draussen(QStringLiteral("ziel.Seg")), Datenordner + QStringLiteral("B_KG.Seg")));

  const Loeschergebnis e = Objekt_loeschen(QStringLiteral("A"));
  EXPECT_EQ(e.status, Loeschstatus::Erledigt);
  EXPECT_TRUE(e.geloescht.contains(QStringLiteral("A_KG.Seg")));
  EXPECT_TRUE(e.geloescht.contains(QStringLiteral("A_KG.Ste")));
  EXPECT_FALSE(QFileInfo(Datenordner + QStringLiteral("A_KG.Seg")).isSymLink());
  EXPECT_FALSE(QFileInfo(Datenordner + QStringLiteral("A_KG.Ste")).isSymLink());
  EXPECT_EQ(Draussen_lesen(QStringLiteral("ziel.Seg")), "target");

  EXPECT_EQ(energie_loeschen(QStringLiteral("B_KG.Seg")).geloescht, QStringList{QStringLiteral("B_KG.Seg")});
  EXPECT_FALSE(QFileInfo(Datenordner + QStringLiteral("B_KG.Seg")).isSymLink());
  EXPECT_EQ(Draussen_lesen(QStringLiteral("ziel.Seg")), "target");
}

}  // namespace
