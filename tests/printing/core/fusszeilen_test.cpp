/*
 * Runs the footer functions against real entries in the fixture's data folder and compares return
 * values, directory listings and file bytes. Saving, reading and deleting take the footer's name
 * directly, while printing takes it from the global Optionen, so a test that prints has to set
 * that option first. The fixture's writeErrors_ list shows whether a save was reported as failed.
 * It tells a refused name, which leaves the list empty, from a write that failed on disk, which
 * adds one message.
 */
#include "printing/core/fusszeilen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"

namespace {

class FooterFilesTest : public DataFolderTest {
 protected:
  // QDir::System is needed because QDir otherwise leaves out pipes and links to nowhere, and a
  // stray hidden file would go unnoticed without QDir::Hidden.
  QStringList eintraege() const {
    return QDir(Datenordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
};

// Only footers are offered: the settings files sharing the extension are
// left out in every letter case, as are other extensions, folders and
// names that could not serve as a path; the rest sorted by name.
TEST_F(FooterFilesTest, ListOffersOnlyFooterFiles) {
  // The last two names fail by form alone: one starts with a blank, the other is an extension
  // without a dot or stem.
  for (const char* name : {"farb.txt", "Styledat.txt", "STYLEDAT1.TXT", "Farb.TXT", "zins.txt", "Bank.txt", "miete.TXT",
                           "notiz.doc", " blank.txt", "txt"})
    writeFile(QString::fromUtf8(name), "x\r\n");
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("ordner.txt")));
  // Bank, miete, zins come in this order with or without regard to letter case, so the test does
  // not fix which comparison sorts them.
  EXPECT_EQ(Fusszeilendateien(), (QStringList{"Bank.txt", "miete.TXT", "zins.txt"}));
}

TEST_F(FooterFilesTest, NamesThatCannotBeSavedAreRefused) {
  // 46 letters plus the four of ".txt" make 50 characters, the longest name accepted; the case
  // with a "b" in front has 51.
  const QString fuenfzig = QString(46, u'a') + QStringLiteral(".txt");
  // Names must also fit Windows-1252: ü and € have codes there and pass, Ω has none and is
  // refused.
  const struct {
    QString name;
    bool erlaubt;
  } faelle[] = {
      {QStringLiteral("Bank.txt"), true},
      {QStringLiteral("Küche €.TXT"), true},
      {fuenfzig, true},
      // The options hold 50 characters: a longer name would never print.
      {QStringLiteral("b") + fuenfzig, false},
      {QStringLiteral("farb.txt"), false},
      {QStringLiteral("STYLEDAT.TXT"), false},
      {QStringLiteral("Styledat1.txt"), false},
      {QStringLiteral("bank.doc"), false},
      {QStringLiteral("a/b.txt"), false},
      {QStringLiteral(" bank.txt"), false},
      {QStringLiteral(".."), false},
      {QString(), false},
      {QStringLiteral("Ωmega.txt"), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name.toStdString());
    // The name check and the save have to agree: an empty error text means the save succeeds and
    // leaves exactly one entry, otherwise nothing may be created.
    EXPECT_EQ(Fusszeilenname_Fehler(f.name).isEmpty(), f.erlaubt);
    EXPECT_EQ(Fusszeile_speichern(f.name, {QStringLiteral("Zeile")}), f.erlaubt);
    EXPECT_EQ(eintraege().size(), f.erlaubt ? 1 : 0);
    // Emptying the folder lets the entry count of the next case start at zero.
    for (const QString& n : eintraege()) QFile::remove(path(n));
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

// Lines are stored in Windows-1252, each ended by CR LF, and read back
// whole, however long; a file with LF alone reads too, an empty one has no
// lines.
TEST_F(FooterFilesTest, LinesRoundTripByteExact) {
  // 400 characters are more than a single length byte could count, so a reader that cuts lines at
  // 255 would show.
  const QString lang = QString(400, u'x');
  ASSERT_TRUE(Fusszeile_speichern(QStringLiteral("Bank.txt"),
                                  {QStringLiteral("Zeile A"), QStringLiteral("Kühn\t100 €"), QString(), lang}));
  // ü and € take one byte each, FC and 80, and the empty third line is a bare CR LF. The four
  // lines come to 9 + 12 + 2 + 402 = 425 bytes.
  EXPECT_EQ(readFile(QStringLiteral("Bank.txt")),
            QByteArray("Zeile A\r\nK\xFChn\t100 \x80\r\n\r\n") + QByteArray(400, 'x') + "\r\n");
  // The name in capitals must find the file saved as Bank.txt.
  EXPECT_EQ(Fusszeile_lesen(QStringLiteral("BANK.TXT")),
            (QStringList{QStringLiteral("Zeile A"), QStringLiteral("Kühn\t100 €"), QString(), lang}));

  writeFile(QStringLiteral("lf.txt"), "eins\ntwo\n");
  // The last LF ends the second line and does not open an empty third one.
  EXPECT_EQ(Fusszeile_lesen(QStringLiteral("lf.txt")), (QStringList{"eins", "two"}));
  writeFile(QStringLiteral("leer.txt"), {});
  // An empty list and nullopt mean different things: a footer without lines, and no footer to
  // read.
  EXPECT_EQ(Fusszeile_lesen(QStringLiteral("leer.txt")), QStringList());
  EXPECT_EQ(Fusszeile_lesen(QStringLiteral("fehlt.txt")), std::nullopt);
  // A settings file is never read as a footer.
  writeFile(QStringLiteral("farb.txt"), "Farbe1=FF0000\r\n");
  EXPECT_EQ(Fusszeile_lesen(QStringLiteral("farb.txt")), std::nullopt);
}

TEST_F(FooterFilesTest, DeleteRemovesOnlyFooters) {
  writeFile(QStringLiteral("Bank.txt"), "x\r\n");
  writeFile(QStringLiteral("Styledat.txt"), "Carbon\r\n");
  ASSERT_TRUE(QDir(Datenordner).mkdir(QStringLiteral("ordner.txt")));
  EXPECT_TRUE(Fusszeile_loeschen(QStringLiteral("Bank.txt")));
  // The second delete finds nothing left and has to return false.
  EXPECT_FALSE(Fusszeile_loeschen(QStringLiteral("Bank.txt")));
  EXPECT_FALSE(Fusszeile_loeschen(QStringLiteral("Styledat.txt")));
  EXPECT_FALSE(Fusszeile_loeschen(QStringLiteral("ordner.txt")));
  EXPECT_FALSE(Fusszeile_loeschen(QString()));
  // QDir sorts without regard to letter case by default, which puts "ordner.txt" before
  // "Styledat.txt".
  EXPECT_EQ(eintraege(), (QStringList{"ordner.txt", "Styledat.txt"}));
}

// What a report prints at its end, by the options' footer name.
TEST_F(FooterFilesTest, ReportGetsTheFooterTheOptionsName) {
  writeFile(QStringLiteral("Bank.txt"), "Sparkasse\r\nIBAN DE00\r\n");
  writeFile(QStringLiteral("leer.txt"), {});
  writeFile(QStringLiteral("farb.txt"), "Farbe1=FF0000\r\n");
  // No name and an empty file both give no lines, so only the state tells them apart. When the
  // footer is missing, the lines carry a notice that names the file.
  const struct {
    const char* name;
    Fusszeilendruck::Stand stand;
    QStringList zeilen;
  } faelle[] = {
      {"", Fusszeilendruck::Keine, {}},
      {"Bank.txt", Fusszeilendruck::Gelesen, {"Sparkasse", "IBAN DE00"}},
      {"leer.txt", Fusszeilendruck::Gelesen, {}},
      {"weg.txt", Fusszeilendruck::Fehlt, {"Datei weg.txt ist nicht vorhanden."}},
      {"farb.txt", Fusszeilendruck::Fehlt, {"Datei farb.txt ist nicht vorhanden."}},
      // A name that could lead out of the folder is never opened.
      {"../Bank.txt", Fusszeilendruck::Fehlt, {"Datei ../Bank.txt ist nicht vorhanden."}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Optionen.setText(Optionssatz::Fusszeilendatei, QString::fromLatin1(f.name));
    const Fusszeilendruck druck = Fusszeilen_zum_Drucken();
    EXPECT_EQ(druck.stand, f.stand);
    EXPECT_EQ(druck.zeilen, f.zeilen);
  }
}

// A failed save is reported once, returns false, and leaves the old file.
TEST_F(FooterFilesTest, EveryWriteFaultIsReportedAndKeepsTheOldFooter) {
  // The link's target lies in a folder of its own, so it does not count among the entries of the
  // data folder.
  QTemporaryDir aussen;
  ASSERT_TRUE(aussen.isValid());
  const QString ziel = aussen.filePath(QStringLiteral("ziel"));
  const QString name = QStringLiteral("Bank.txt");
  // These 37 bytes give a size limit of 18 below, which the 42 bytes of the new footer exceed, so
  // that save cannot finish.
  const QByteArray vorher = "Alte Bank\r\nIBAN DE11 2222 3333 4444\r\n";
  for (const Dateifehler fehler : kAlleDateifehler) {
    SCOPED_TRACE(Fehlername(fehler));
    // Removing a link leaves its target alone; the link case truncates and refills the target
    // itself.
    for (const QString& n : eintraege()) QFile::remove(path(n));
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
    const QStringList zeilen{QStringLiteral("Neue Bank"), QStringLiteral("IBAN DE99 8888 7777 6666 5555")};
    bool geschrieben;
    {
      // The inner block ends the life of the fault object, and of the size limit, before the
      // checks below open any file.
      const Dateifehler_simulieren simuliert(fehler);
      if (fehler == Dateifehler::Groessengrenze) {
        const FileSizeLimit grenze(rlim_t(vorher.size() / 2));
        ASSERT_TRUE(grenze.ok());
        geschrieben = Fusszeile_speichern(name, zeilen);
      } else {
        geschrieben = Fusszeile_speichern(name, zeilen);
      }
    }
    EXPECT_FALSE(geschrieben);
    // Stops the test here when no message came, because the next lines index the first one.
    ASSERT_EQ(writeErrors_.size(), 1) << writeErrors_.join(u'\n').toStdString();
    EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"Bank.txt\" konnte nicht gespeichert")));
    EXPECT_TRUE(writeErrors_[0].contains(files::failureReason(Fehlernummer(fehler)))) << writeErrors_[0].toStdString();
    // A pipe is only checked for still being one: opening it to read would block without a writer.
    if (fehler == Dateifehler::Pipe_statt_Datei) {
      EXPECT_TRUE(Ist_Pipe(path(name)));
    } else if (fehler == Dateifehler::Verknuepfung_nach_aussen) {
      // Reads the target directly to show that the save did not write through the link.
      QFile f(ziel);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), vorher);
    } else {
      EXPECT_EQ(readFile(name), vorher);
    }
    // Any temporary file left behind by the failed save would appear as a second entry.
    EXPECT_EQ(eintraege(), QStringList{name});
  }
}

// The readers on what is no plain file: they return at once, read no
// footer, and change nothing.
TEST_F(FooterFilesTest, ReadersPassByWhatIsNoPlainFile) {
  const QString name = QStringLiteral("Bank.txt");
  Optionen.setText(Optionssatz::Fusszeilendatei, name);
  // 0 is a pipe, 1 a folder, 2 a link whose target does not exist.
  for (const int art : {0, 1, 2}) {
    SCOPED_TRACE(art);
    for (const QString& n : eintraege()) {
      // Both calls are needed: the first clears a folder, the second a pipe or a link.
      QDir(path(n)).removeRecursively();
      QFile::remove(path(n));
    }
    if (art == 0) {
      ASSERT_TRUE(Pipe_anlegen(path(name)));
    }
    if (art == 1) {
      ASSERT_TRUE(QDir(Datenordner).mkdir(name));
    }
    if (art == 2) {
      ASSERT_TRUE(QFile::link(path(QStringLiteral("nirgends")), path(name)));
    }
    const QStringList vorher = eintraege();
    EXPECT_EQ(Fusszeile_lesen(name), std::nullopt);
    // The option holds a name, so the state has to be Fehlt and not Keine.
    EXPECT_EQ(Fusszeilen_zum_Drucken().stand, Fusszeilendruck::Fehlt);
    EXPECT_FALSE(Fusszeilendateien().contains(name));
    EXPECT_EQ(eintraege(), vorher);
  }
  EXPECT_TRUE(writeErrors_.isEmpty());
}

}  // namespace
