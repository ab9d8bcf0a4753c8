// Every energy file the program writes, under every write fault: the write
// fails with one message naming the file and what happened, and the file,
// the data folder and whatever a link points to keep every byte. Every
// reader passes by what is no plain file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "energy/core/energieberechnung.h"
#include "energy/core/energiebuch.h"
#include "energy/core/energiegesamt.h"
#include "energy/core/energieuebernahme.h"
#include "records/core/datenhaltung.h"
#include "records/core/listenwahl.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

// Both names are built from the object "Haus" and the flat "EG" that haus() makes active.
const QString kBuch = QStringLiteral("Haus_EG.Seg");
const QString kStamm = QStringLiteral("Haus_EG.Ste");

Energiedatensatz satz(const QString& monat) {
  Energiedatensatz s = Energiedatensatz::Neu();
  s.setText(Energiedatensatz::Monat, monat);
  s.setText(Energiedatensatz::Art, u"Strom");
  s.setInt32(Energiedatensatz::Jahr, 2024);
  // The reading follows from the month, so February gets 200 and April 400. Calling satz again
  // with the same month yields an equal record, which the change and delete cases pass as the
  // record they expect to find.
  s.setNumber(Energiedatensatz::Zaehlerstand, 100.0 * Monatsnummer(monat));
  return s;
}

QByteArray vier_monate() {
  QByteArray b;
  // March is left out so that the insert case has a gap to fill. February is record 2 and April
  // record 3, the numbers used by the change and delete cases.
  for (const char* m : {"Januar", "Februar", "April", "Mai"}) b += satz(QString::fromUtf8(m)).bytes();
  return b;
}

// Adds a second temporary folder outside the data folder, which holds the targets of links and the
// file to take over.
class EnergieSchreibfehlerTest : public DataFolderTest {
 protected:
  QStringList eintraege() const {
    // Hidden and System make the listing include leftover hidden files, pipes and links that lead
    // nowhere; without them the folder comparisons would miss these.
    return QDir(Datenordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  void leeren() const {
    for (const QString& n : eintraege()) {
      // The first call clears directories, the second plain files, pipes and links. Removing a
      // link leaves its target alone.
      QDir(Datenordner + n).removeRecursively();
      QFile::remove(Datenordner + n);
    }
  }
  // Has to run after leeren, which would delete the two files written here.
  void haus() const {
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
    Energieendung = QStringLiteral(".Seg");
    Energiedateiname = kBuch;
    writeFile(QStringLiteral("Haus.kvd"), {});
    writeFile(QStringLiteral("Haus_EG.Bew"), QByteArray(4096, '\0'));
  }
  QString aussen(const QString& name) const { return aussen_.path() + QLatin1Char('/') + name; }
  QByteArray aussen_lesen() const {
    QFile f(aussen(QStringLiteral("ziel")));
    // The marker text keeps a target that cannot be opened apart from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
  }
  QTemporaryDir aussen_;
};

// Runs each kind of write against each fault on a freshly built folder, then checks the result,
// the single message, the folder listing and the bytes of the target.
TEST_F(EnergieSchreibfehlerTest, EveryEnergyWriteUnderEveryWriteFault) {
  ASSERT_TRUE(aussen_.isValid());
  // A Kalvento file outside the data folder, for the take-over.
  {
    Uebernahme_Energiesatz k;
    k.setText(Uebernahme_Energiesatz::Monat, u"Juni");
    k.setInt32(Uebernahme_Energiesatz::Jahr, 2023);
    QFile f(aussen(QStringLiteral("kalvento.Seg")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 0; i < 3; ++i) f.write(k.bytes());
  }
  const QString kalvento = aussen(QStringLiteral("kalvento.Seg"));
  // One kind of write: the file it aims at, the bytes that file holds beforehand, and the call
  // reduced to true for success, since the functions report in different status types.
  struct Dateiart {
    const char* was;
    QString name;
    QByteArray vorher;
    std::function<bool()> schreiben;
  };
  const Dateiart arten[] = {
      {"insert", kBuch, vier_monate(),
       [] { return Energiesatz_einfuegen(satz(u"März"_qs)) == Energiesatzstatus::Erledigt; }},
      {"change", kBuch, vier_monate(),
       [] {
         // Only the reading differs from the stored record, 250 instead of 200.
         Energiedatensatz neu = satz(u"Februar"_qs);
         neu.setNumber(Energiedatensatz::Zaehlerstand, 250.0);
         return Energiesatz_aendern(2, satz(u"Februar"_qs), neu) == Energiesatzstatus::Erledigt;
       }},
      {"delete", kBuch, vier_monate(),
       [] { return Energiesatz_loeschen(3, satz(u"April"_qs)) == Energiesatzstatus::Erledigt; }},
      {"new book", kBuch, vier_monate(), [] { return Energiebuch_anlegen(u"EG"_qs) == Buchanlage::Angelegt; }},
      {"take-over", kBuch, vier_monate(),
       [kalvento] { return Energiebuch_ersetzen(Energiebuchpfad(), Kalvento_Energiedaten_lesen(kalvento, {})); }},
      {"master record", kStamm, QByteArray(EnergieStammsatz::Size, 's'),
       [] {
         EnergieStammdaten.setNumber(EnergieStammsatz::Preis_Strom, 0.31);
         return Ste_speichern();
       }},
  };
  for (const Dateiart& art : arten) {
    for (const Dateifehler fehler : kAlleDateifehler) {
      SCOPED_TRACE(std::string(art.was) + " × " + Fehlername(fehler));
      // The reset comes first because the folder and the active flat are set after it, and leeren
      // needs Datenordner to be right.
      Datenhaltung_Zuruecksetzen();
      Datenordner = dir_.path() + QLatin1Char('/');
      leeren();
      haus();
      writeErrors_.clear();
      const QString pfad = Datenordner + art.name;
      // Puts the pipe or the link in place of the target for those two faults; for the others the
      // target is a plain file with the earlier bytes.
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Dateifehler::Verknuepfung_nach_aussen: {
          // The file's own bytes behind the link: only the write may refuse.
          QFile f(aussen(QStringLiteral("ziel")));
          ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
          f.write(art.vorher);
          f.close();
          ASSERT_TRUE(QFile::link(aussen(QStringLiteral("ziel")), pfad));
          break;
        }
        default: writeFile(art.name, art.vorher); break;
      }
      // Taken after the set-up and before the write, so any difference later comes from the write.
      const QStringList vorher = eintraege();
      bool geschrieben;
      {
        // The fault lasts only for this block, so the checks below read the files under normal
        // conditions.
        const Dateifehler_simulieren simuliert(fehler);
        if (fehler == Dateifehler::Groessengrenze) {
          // An empty new book never reaches a limit.
          if (QByteArray(art.was) == "new book") continue;
          // Half of the four-record book is two records, so even the three records that remain
          // after a delete do not fit.
          const FileSizeLimit grenze(rlim_t(art.vorher.size() / 2));
          ASSERT_TRUE(grenze.ok());
          geschrieben = art.schreiben();
        } else {
          geschrieben = art.schreiben();
        }
      }
      EXPECT_FALSE(geschrieben);
      // Must stop the test on failure, because the first message is accessed next.
      ASSERT_EQ(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
      const QString& meldung = writeErrors_[0];
      // The message names the bare file name, without its folder.
      EXPECT_TRUE(
          meldung.startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.\n").arg(art.name)))
          << meldung.toStdString();
      EXPECT_TRUE(meldung.contains(files::failureReason(Fehlernummer(fehler)))) << meldung.toStdString();
      // Catches a temporary or backup file left behind by the failed write.
      EXPECT_EQ(eintraege(), vorher) << "the folder changed";
      switch (fehler) {
        // Only the type is checked, since opening a pipe for reading without a writer would block.
        case Dateifehler::Pipe_statt_Datei: EXPECT_TRUE(Ist_Pipe(pfad)); break;
        case Dateifehler::Verknuepfung_nach_aussen:
          // A write that replaced the path would turn the link into a plain file, and one that
          // followed it would alter the target; both are ruled out here.
          EXPECT_TRUE(QFileInfo(pfad).isSymLink());
          EXPECT_EQ(aussen_lesen(), art.vorher);
          break;
        default: EXPECT_EQ(readFile(art.name), art.vorher); break;
      }
    }
  }
}

// What can stand at a path in place of a plain file.
enum class Eintrag { Pipe, Ordner, Verknuepfung_ins_Leere };

// Each reader has to report its file as absent, stay silent and leave the entry as it was. A
// reader that simply opened the pipe would hang the test.
TEST_F(EnergieSchreibfehlerTest, ReadersPassByWhatIsNoPlainFileAndChangeNothing) {
  ASSERT_TRUE(aussen_.isValid());
  struct Leser {
    QString name;
    std::function<void()> lesen;
  };
  const Leser leser[] = {
      {kBuch,
       [] {
         EXPECT_FALSE(Energiebuch_lesen());
         // The shared record count must be 0 as well, not a number left from another book.
         EXPECT_EQ(Energiesaetze, 0);
       }},
      {kBuch, [] { EXPECT_FALSE(Energiesatz_lesen(1)); }},
      {kBuch,
       [] {
         const Energieberechnung b =
             Energie_berechnen(Energiebuchpfad(), {4, 1900, 2100, 1, 12, u"Strom"_qs}, u"Strom"_qs, EnergieStammdaten);
         EXPECT_FALSE(b.vorhanden);
         EXPECT_TRUE(b.zeilen.isEmpty());
       }},
      {kBuch,
       [] {
         const Energiegesamt g = Energie_gesamt_berechnen(Energiebuchpfad(), u"Strom"_qs, EnergieStammdaten);
         EXPECT_FALSE(g.vorhanden);
         EXPECT_TRUE(g.jahre.isEmpty());
         const Jahresvergleich v = Alle_Jahre_vergleichen(Energiebuchpfad(), u"Strom"_qs, EnergieStammdaten);
         EXPECT_FALSE(v.vorhanden);
         EXPECT_TRUE(v.jahre.isEmpty());
       }},
      {QStringLiteral("kalvento.Seg"),
       [] {
         EXPECT_EQ(Kalvento_Energiedaten_lesen(Datenordner + u"kalvento.Seg"_qs, Energiebuchpfad()).status,
                   Pruefstatus::Fehlt);
       }},
      {QStringLiteral("kalvento.Sts"),
       [] {
         EXPECT_EQ(Kalvento_Stammdaten_uebernehmen(Datenordner + u"kalvento.Sts"_qs, u".Seg"_qs),
                   Stammuebernahme::Fehlt);
       }},
      {kStamm,
       [] {
         EnergieStammdaten.setNumber(EnergieStammsatz::MwSt_Strom, 19.0);
         // Whatever the shared master record held before, a failed read must leave it equal to the
         // defaults.
         EXPECT_EQ(Ste_lesen(), Stammdatenstatus::Vorgabe);
         EXPECT_EQ(EnergieStammdaten, EnergieStammsatz::Vorgabe());
       }},
  };
  for (const Leser& l : leser) {
    for (const Eintrag e : {Eintrag::Pipe, Eintrag::Ordner, Eintrag::Verknuepfung_ins_Leere}) {
      // The trace shows the kind of entry as a number: 0 pipe, 1 directory, 2 link to nothing.
      SCOPED_TRACE(l.name.toStdString() + " × " + std::to_string(int(e)));
      Datenhaltung_Zuruecksetzen();
      Datenordner = dir_.path() + QLatin1Char('/');
      leeren();
      // The link leads nowhere only while this target is missing, so it is removed again in each
      // round.
      QFile::remove(aussen(QStringLiteral("ziel")));
      haus();
      writeErrors_.clear();
      const QString pfad = Datenordner + l.name;
      switch (e) {
        case Eintrag::Pipe: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Eintrag::Ordner: ASSERT_TRUE(QDir().mkdir(pfad)); break;
        case Eintrag::Verknuepfung_ins_Leere: ASSERT_TRUE(QFile::link(aussen(QStringLiteral("ziel")), pfad)); break;
      }
      const QStringList vorher = eintraege();
      l.lesen();
      // Unlike a failed write, a file that cannot be read produces no message.
      EXPECT_TRUE(writeErrors_.isEmpty()) << writeErrors_.join(u'\n').toStdString();
      EXPECT_EQ(eintraege(), vorher);
      switch (e) {
        case Eintrag::Pipe: EXPECT_TRUE(Ist_Pipe(pfad)); break;
        case Eintrag::Ordner: EXPECT_TRUE(QFileInfo(pfad).isDir()); break;
        case Eintrag::Verknuepfung_ins_Leere:
          EXPECT_TRUE(QFileInfo(pfad).isSymLink());
          // A reader that opened the link for writing would have created the target.
          EXPECT_FALSE(QFileInfo::exists(aussen(QStringLiteral("ziel"))));
          break;
      }
    }
  }
}

}  // namespace
