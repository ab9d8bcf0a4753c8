// Every kind of file the program writes, under every write fault: the
// write fails with one message naming the file and what happened, and the
// file, the data folder and whatever a link points to keep every byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "records/core/auswertung.h"
#include "records/core/auswertungskriterien.h"
#include "records/core/beschriftung.h"
#include "records/core/buchungsscans.h"
#include "records/core/buchungssuche.h"
#include "records/core/datenbild.h"
#include "records/core/datenbild_ansichten.h"
#include "records/core/datenhaltung.h"
#include "records/core/farben.h"
#include "records/core/listenwahl.h"
#include "records/core/objektdatei.h"
#include "records/core/objektstamm.h"
#include "records/core/optionen.h"
#include "records/core/termine.h"
#include "records/core/version.h"
#include "records/core/wohnung.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

// A booking with only the two fields the write tests need. The ö in the text makes sure a
// character outside ASCII is in the record too.
Objektsatz buchung(const QString& datum) {
  Objektsatz s;
  s.setText(Objektsatz::Bezeichnung, QStringLiteral("Heizöl"));
  s.setText(Objektsatz::Datum, datum);
  return s;
}

TerminSatz termin(const QString& datum) {
  TerminSatz s;
  s.setText(TerminSatz::Name, QStringLiteral("Schornsteinfeger"));
  s.setText(TerminSatz::Datum, datum);
  return s;
}

// Filler the size of a whole record, so a row gets old content of full length without building a
// real record. The checks only compare bytes, so it need not make sense as a record.
QByteArray muster(int groesse, char zeichen) { return QByteArray(groesse, zeichen); }

// One row of the fault table. For each fault the test puts the old content in place, runs the
// preparation, then the write, and compares what is left with the old content. One name may stand
// in several rows, as Haus.kvd does for storing, changing and sorting.
struct Dateiart {
  const char* name;  // the file in the data folder
  // Besides being the expected content afterwards, its length sets the size limit of one fault:
  // the limit is half of it. A new row therefore needs old content short enough that the new file
  // grows past that half.
  QByteArray vorher;
  // Runs after the reset and before the listing of the folder, so it may set the program's global
  // state but should leave the file itself alone.
  std::function<void()> vorbereiten;  // the state the write starts from
  // Has to return the write's own result, since the test expects false from it under every fault.
  std::function<bool()> schreiben;
  // Null for a row whose write must leave no other entry behind. If set, the entry may be there or
  // not; both pass.
  const char* daneben = nullptr;  // a file the write may leave beside it by design
};

class WriteFaultTableTest : public DataFolderTest {
 protected:
  // The System filter is needed because Qt leaves pipes and links to nowhere out of a listing
  // without it, and Hidden shows leftovers whose names begin with a dot. Without these two, a lost
  // pipe or a forgotten temporary file would go unnoticed.
  QStringList eintraege() const {
    return QDir(Datenordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Removing a link takes away the link and not its target, so the outside file outlives this.
  // Folders are not removed; the write table creates none.
  void leeren() const {
    for (const QString& n : eintraege()) QFile::remove(Datenordner + n);
  }
  QString aussen(const QString& name) const { return aussen_.path() + QLatin1Char('/') + name; }
  // Gives a marker text when the file cannot be opened, so a vanished target is told apart from an
  // emptied one in the failure message.
  QByteArray aussen_lesen() const {
    QFile f(aussen(QStringLiteral("ziel")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
  }
  // A second temporary folder apart from the data folder, so that what a link points to truly lies
  // outside it and never shows up in the folder's listing.
  QTemporaryDir aussen_;
};

TEST_F(WriteFaultTableTest, EveryFileKindUnderEveryWriteFault) {
  ASSERT_TRUE(aussen_.isValid());
  const Dateiart arten[] = {
      {"Domivo.opt", muster(Optionssatz::Size, '\x07'), [] { Optionen.setText(Optionssatz::Waehrungstext, u"EUR"); },
       [] { return opt_speichern(); }},
      {"Beschriftung.men", muster(Beschriftungssatz::Size, 'b'),
       [] { Beschriftungen.setText(Beschriftungssatz::Slot(1), u"Wohnung"); }, [] { return Menuetexte_speichern(); }},
      {"farben.frb", muster(Farbsatz::Size, 'f'), [] {}, [] { return farben_speichern(); }},
      {"Datenbild.dtb", muster(Datenbildsatz::Size, 'd'), [] {}, [] { return Datenbild_speichern(); }},
      {"Haus.kvd", buchung(QStringLiteral("31.12.2030")).bytes(),
       [] {
         // The file's name comes from this state: the object gives Haus.kvd, and with a flat set
         // as well Haus_EG.Bew. It must agree with the name in the row, or the fault would sit on
         // a file the write never touches.
         AktivesObjekt = QStringLiteral("Haus");
         Neuer_Objektsatz = buchung(QStringLiteral("01.01.2026"));
       },
       [] { return Objektsatz_speichern(); }},
      {"Haus.sti", muster(ObjektStammSatz::Size, 's'),
       [] {
         AktivesObjekt = QStringLiteral("Haus");
         Objektstamm_Objekt = AktivesObjekt;
       },
       [] { return stamminh_speichern(); }},
      {"Haus_EG.Bew", muster(WohnungsSatz::Size, 'w'),
       [] {
         AktivesObjekt = QStringLiteral("Haus");
         AktiveWohnung = QStringLiteral("EG");
       },
       [] { return Bew_speichern(); }},
      {"Termin.trm", termin(QStringLiteral("31.12.2030")).bytes(),
       [] { Terminpuffer = termin(QStringLiteral("01.01.2026")); }, [] { return Termin_speichern(); }},
      {"Styledat.txt", "Carbon\r\n", [] { Stilname = QStringLiteral("Aqua Light Slate"); },
       [] { return style_speichern(); }},
      {"farb.txt", "Farbe1=FF0000\r\n", [] {},
       [] {
         return Eigene_Farben_speichern(Farbliste{0x112233, 0x445566});
       }},
      {"Version.ver", muster(Versionssatz::Size, 'v'), [] { Programmversion = 7; }, [] { return Version_speichern(); }},
      // A changed booking: removed and put in at its new place, one rewrite.
      {"Haus.kvd", buchung(QStringLiteral("31.12.2030")).bytes() + buchung(QStringLiteral("31.12.2031")).bytes(),
       [] {
         AktivesObjekt = QStringLiteral("Haus");
         // Later than both stored dates, so the changed booking leaves first place and belongs
         // behind the other one.
         Neuer_Objektsatz = buchung(QStringLiteral("01.01.2032"));
       },
       [] { return Objektsatz_ersetzen(0); }},
      {"Haus.kvd", buchung(QStringLiteral("31.12.2031")).bytes() + buchung(QStringLiteral("31.12.2030")).bytes(),
       [] { AktivesObjekt = QStringLiteral("Haus"); }, [] { return Objektdatei_sortieren(); },
       "Sortdatei.kvz"},  // the file as it was before the sort
  };
  const QByteArray aussen_vorher = "ausserhalb des Datenordners";
  for (const Dateiart& art : arten) {
    for (const Dateifehler fehler : kAlleDateifehler) {
      SCOPED_TRACE(std::string(art.name) + " × " + Fehlername(fehler));
      Datenhaltung_Zuruecksetzen();
      // Set anew after the reset and ending in a slash, since file names are appended to it
      // directly. It must also come before the folder is emptied, as the emptying deletes whatever
      // this path holds.
      Datenordner = dir_.path() + QLatin1Char('/');
      leeren();
      // The messages collect over the whole test. Without this, the count of exactly one below
      // would fail from the second round on.
      writeErrors_.clear();
      const QString name = QString::fromLatin1(art.name);
      const QString pfad = Datenordner + name;
      // The pipe and the link take the file's place, so the old content is stored only for the
      // other faults.
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Dateifehler::Verknuepfung_nach_aussen: {
          QFile f(aussen(QStringLiteral("ziel")));
          // The target is written afresh for each row, so damage done by one write cannot spill
          // into the next round.
          ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
          f.write(aussen_vorher);
          // Closed before the write under test, so that the text has left the buffer and is really
          // in the file.
          f.close();
          ASSERT_TRUE(QFile::link(aussen(QStringLiteral("ziel")), pfad));
          break;
        }
        default: writeFile(name, art.vorher); break;
      }
      art.vorbereiten();
      // Taken last before the write, with the pipe, link or old file already in place; only what
      // the write itself adds or removes can make a difference.
      const QStringList vorher = eintraege();
      bool geschrieben;
      {
        // Tied to this block: the fault ends with it, so the checks below read the folder and the
        // files undisturbed.
        const Dateifehler_simulieren simuliert(fehler);
        // This fault also needs a real limit from the system. For Styledat.txt the old content has
        // 8 bytes, so the limit is 4, and the new style name of 16 letters breaks off on the way.
        if (fehler == Dateifehler::Groessengrenze) {
          // Midway through the new file.
          const FileSizeLimit grenze(rlim_t(art.vorher.size() / 2));
          ASSERT_TRUE(grenze.ok());
          geschrieben = art.schreiben();
        } else {
          geschrieben = art.schreiben();
        }
      }
      EXPECT_FALSE(geschrieben);
      // Stops the test here if the count is wrong, because the next line takes the first message
      // without looking.
      ASSERT_EQ(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
      const QString& meldung = writeErrors_[0];
      EXPECT_TRUE(meldung.startsWith(QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.\n").arg(name)))
          << meldung.toStdString();
      // The reason must fit the fault that was set; a general failure text alone does not pass.
      EXPECT_TRUE(meldung.contains(files::failureReason(Fehlernummer(fehler)))) << meldung.toStdString();
      QStringList danach = eintraege();
      // Takes out nothing if the entry is missing. All other additions, such as a half-written
      // temporary file, still make the lists differ.
      if (art.daneben) danach.removeOne(QString::fromLatin1(art.daneben));
      EXPECT_EQ(danach, vorher) << "the folder changed";
      switch (fehler) {
        // Only the kind of entry is checked. Reading the pipe to compare content would wait for a
        // writer that does not exist.
        case Dateifehler::Pipe_statt_Datei: EXPECT_TRUE(Ist_Pipe(pfad)); break;
        case Dateifehler::Verknuepfung_nach_aussen:
          // Looks at the link itself, which catches a write that replaces the link by a plain
          // file; the next check catches one that writes through it.
          EXPECT_TRUE(QFileInfo(pfad).isSymLink());
          EXPECT_EQ(aussen_lesen(), aussen_vorher);
          break;
        default: EXPECT_EQ(readFile(name), art.vorher); break;
      }
    }
  }
}

// The trace of a failure prints the value as a number, 0 for the pipe up to 3 for the link to an
// outside file, so a new kind is best added at the end.
enum class Eintrag { Pipe, Ordner, Verknuepfung_ins_Leere, Verknuepfung_nach_aussen };

// Every reader of a file kind on what is no plain file of the folder:
// it returns at once (a pipe never blocks), works with its defaults, and
// leaves the entry and whatever a link points to as they were. A reader
// that writes back is refused with at most one message.
TEST_F(WriteFaultTableTest, ReadersPassByWhatIsNoPlainFileAndChangeNothing) {
  ASSERT_TRUE(aussen_.isValid());
  // The name says where the odd entry is put, and the call must be one that meets this file under
  // the object Haus and the flat EG set below.
  struct Leser {
    const char* name;
    std::function<void()> lesen;
  };
  const Leser leser[] = {
      {"Domivo.opt", [] { opt_lesen(); }},
      {"Beschriftung.men", [] { Menuetexte_lesen(); }},
      {"farben.frb", [] { farben_lesen(); }},
      {"Datenbild.dtb", [] { Datenbild_lesen(); }},
      {"Haus.sti", [] { stamminh_lesen(); }},
      {"Haus_EG.Bew", [] { Bew_lesen(); }},
      {"Styledat.txt", [] { Stilname_lesen(); }},
      {"farb.txt", [] { Eigene_Farben_lesen(); }},
      {"Termin.trm", [] { Termin_lesen(1); }},
      {"Haus.kvd", [] { Objektsaetze_zaehlen(); }},
      {"Haus.kvd", [] { Suchlisten_alle_Objekte(); }},
      {"Haus.kvd", [] { Objekt_durchsuchen(QStringLiteral("Haus"), Suchkriterium{}); }},
      {"Haus_EG.Ste", [] { Heizoel_Einheit_lesen(QStringLiteral("Haus"), QStringLiteral("EG")); }},
      {"Haus.kvd", [] { Auswertung_berechnen(QStringLiteral("Haus"), Auswertungskriterien{}); }},
      {"Haus.kvd", [] { Kriterienwerte_lesen(QStringLiteral("Haus"), 0, TForm5_ListBox1); }},
      {"Haus.kvd", [] { Einheiten_berechnen(Objektdateiname(), {QStringLiteral("EG")}); }},
      {"Haus.kvd", [] { Garantien_sammeln(Objektdateiname(), QDate(2024, 6, 15)); }},
      {"Termin.trm", [] { Termine_sammeln(Termindateiname(), QDate(2024, 6, 15), 7); }},
  };
  const QByteArray aussen_vorher = muster(4000, 'a');
  for (const Leser& l : leser) {
    for (const Eintrag e :
         {Eintrag::Pipe, Eintrag::Ordner, Eintrag::Verknuepfung_ins_Leere, Eintrag::Verknuepfung_nach_aussen}) {
      SCOPED_TRACE(std::string(l.name) + " × " + std::to_string(int(e)));
      Datenhaltung_Zuruecksetzen();
      Datenordner = dir_.path() + QLatin1Char('/');
      for (const QString& n : eintraege()) {
        // Two steps, as each covers what the other cannot: this one removes the folder of an
        // earlier round, the next one plain files, pipes and links.
        QDir(Datenordner + n).removeRecursively();
        QFile::remove(Datenordner + n);
      }
      // The round before may have left the target behind. The link to nowhere needs it gone, and
      // its last check needs it absent.
      QFile::remove(aussen(QStringLiteral("ziel")));
      writeErrors_.clear();
      AktivesObjekt = QStringLiteral("Haus");
      AktiveWohnung = QStringLiteral("EG");
      // Gives the object an empty booking file for the readers whose own file is another one. If
      // the row is about Haus.kvd itself, the removal below clears the place again for the pipe,
      // folder or link.
      writeFile(QStringLiteral("Haus.kvd"), {});
      const QString pfad = Datenordner + QString::fromLatin1(l.name);
      QFile::remove(pfad);
      switch (e) {
        case Eintrag::Pipe: ASSERT_TRUE(Pipe_anlegen(pfad)); break;
        case Eintrag::Ordner: ASSERT_TRUE(QDir().mkdir(pfad)); break;
        case Eintrag::Verknuepfung_ins_Leere: ASSERT_TRUE(QFile::link(aussen(QStringLiteral("ziel")), pfad)); break;
        case Eintrag::Verknuepfung_nach_aussen: {
          QFile f(aussen(QStringLiteral("ziel")));
          ASSERT_TRUE(f.open(QIODevice::WriteOnly));
          f.write(aussen_vorher);
          f.close();
          ASSERT_TRUE(QFile::link(aussen(QStringLiteral("ziel")), pfad));
          break;
        }
      }
      const QStringList vorher = eintraege();
      // A reader that opened the pipe and waited for data would hang here, as nobody ever writes
      // to it.
      l.lesen();
      EXPECT_LE(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
      // Compares names only; the checks below see to it that the entry also kept its kind.
      EXPECT_EQ(eintraege(), vorher);
      switch (e) {
        case Eintrag::Pipe: EXPECT_TRUE(Ist_Pipe(pfad)); break;
        case Eintrag::Ordner: EXPECT_TRUE(QFileInfo(pfad).isDir()); break;
        case Eintrag::Verknuepfung_ins_Leere:
          EXPECT_TRUE(QFileInfo(pfad).isSymLink());
          // This check follows the path to the target: a default file written back through the
          // link would have come into being there.
          EXPECT_FALSE(QFileInfo::exists(aussen(QStringLiteral("ziel")))) << "created through the link";
          break;
        case Eintrag::Verknuepfung_nach_aussen:
          EXPECT_TRUE(QFileInfo(pfad).isSymLink());
          EXPECT_EQ(aussen_lesen(), aussen_vorher);
          break;
      }
    }
  }
}

}  // namespace
