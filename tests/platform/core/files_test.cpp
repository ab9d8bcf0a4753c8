/*
 * Tests the layer that reads and writes data files, together with the record and text file classes
 * built on it. Readers meet every kind of directory entry under one file name, and writers meet a
 * table of simulated faults. After each failure the tests check the reported cause, the old
 * content and that nothing else was left in the folder. Faults come from an injector, from a file
 * size limit or from real permissions; each has to be lifted before the result is read back.
 */
#include "platform/core/files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>

#include "platform/core/record_file.h"
#include "platform/core/text_file.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

// The record length for all tests here; the limits in the writer table are chosen to fit it.
constexpr int kSize = 8;

// Turns each letter into one record filled with it: "ab" gives eight "a" and eight "b", 16 bytes.
// An empty string gives an empty array.
QByteArray records(const char* letters) {
  QByteArray out;
  for (const char* p = letters; *p; ++p) out.append(QByteArray(kSize, *p));
  return out;
}

// Works with two folders: the one from Testordner holds the file under test, and outside_ holds
// link targets and copies, so that changes made through a link can be seen.
class FileLayerTest : public Testordner {
 protected:
  // The injector is not part of the fixture object and would stay set for the next test, even when
  // an ASSERT has ended this one early.
  void TearDown() override {
    files::setFaultInjector({});
    Testordner::TearDown();
  }
  QString outside(const QString& name) const { return outside_.path() + QLatin1Char('/') + name; }
  // Hidden and System are needed to see leftovers with a leading dot as well as pipes, sockets and
  // dangling links.
  QStringList entries(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Returns a marker instead of an empty array, so a target that vanished differs from one that
  // was emptied.
  QByteArray readOutside(const QString& name) const {
    QFile f(outside(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void clear() const {
    for (const QString& n : entries(path(QString()))) {
      const QString p = path(n);
      // isDir() follows links. Without the second condition a link to a folder would have the
      // contents of its target deleted.
      if (QFileInfo(p).isDir() && !QFileInfo(p).isSymLink())
        QDir(p).removeRecursively();
      else
        QFile::remove(p);
    }
  }
  // Binding creates the entry in the file system, and the entry stays after the descriptor is
  // closed.
  bool makeSocket(const QString& p) const {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(p);
    // The name must be shorter than sun_path, which leaves room for the closing zero that the
    // zeroed structure supplies.
    if (s < 0 || size_t(name.size()) >= sizeof(a.sun_path)) return false;
    std::memcpy(a.sun_path, name.constData(), size_t(name.size()));
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0;
    ::close(s);
    return ok;
  }

  QTemporaryDir outside_;
  static inline const QString kName = QStringLiteral("DATEN.DAT");
};

// What is found under the name of a data file.
enum class Entry { Missing, Regular, Fifo, Folder, Socket, DanglingLink, LinkToRegular, LinkToFifo };

// exists and errnum are kept apart because ENOENT alone is ambiguous: a missing file and a
// dangling link both give it, but only the link counts as existing and thus as unreadable.
struct ReadCase {
  const char* what;
  Entry entry;
  bool exists;
  int errnum;  // what openRead says
};

// A reader never blocks on a special file and never takes one for empty:
// it is there, and it is unreadable.
TEST_F(FileLayerTest, ReadersRefuseEverythingButARegularFileWithoutBlocking) {
  const ReadCase cases[] = {
      {"missing", Entry::Missing, false, ENOENT},
      {"regular file", Entry::Regular, true, 0},
      {"FIFO", Entry::Fifo, true, files::kNotRegularFile},
      {"folder", Entry::Folder, true, files::kNotRegularFile},
      {"socket", Entry::Socket, true, files::kNotRegularFile},
      {"dangling link", Entry::DanglingLink, true, ENOENT},
      {"link to a regular file", Entry::LinkToRegular, true, 0},
      {"link to a FIFO", Entry::LinkToFifo, true, files::kNotRegularFile},
  };
  ASSERT_TRUE(outside_.isValid());
  // Two full records and four spare bytes, 20 in all. The record classes must count 20 / 8 = 2 and
  // pass over the rest, while openRead delivers all 20 bytes.
  const QByteArray content = records("ab") + "tail";
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same name, so the entry of the previous round has to go first.
    clear();
    const QString p = path(kName);
    switch (c.entry) {
      case Entry::Missing: break;
      case Entry::Regular: writeFile(kName, content); break;
      case Entry::Fifo: ASSERT_TRUE(Pipe_anlegen(p)); break;
      case Entry::Folder: ASSERT_TRUE(QDir().mkdir(p)); break;
      case Entry::Socket: ASSERT_TRUE(makeSocket(p)); break;
      case Entry::DanglingLink: ASSERT_TRUE(QFile::link(outside("fehlt"), p)); break;
      case Entry::LinkToRegular: {
        QFile f(outside("echt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        ASSERT_TRUE(QFile::link(outside("echt"), p));
        break;
      }
      case Entry::LinkToFifo:
        ASSERT_TRUE(Pipe_anlegen(outside("pipe")));
        ASSERT_TRUE(QFile::link(outside("pipe"), p));
        break;
    }
    // False for the missing file as well, although that one is not "unreadable" either; hence the
    // checks below combine it with exists.
    const bool readable = c.errnum == 0;

    QFile f;
    const files::ReadOpen open = files::openRead(f, p);
    EXPECT_EQ(open.exists, c.exists);
    EXPECT_EQ(open.errnum, c.errnum);
    EXPECT_EQ(open.unreadable(), c.exists && !readable);
    EXPECT_EQ(f.isOpen(), readable);
    if (readable) {
      EXPECT_EQ(f.readAll(), content);
    }

    const RecordScan scan(p, kSize);
    EXPECT_EQ(scan.exists(), c.exists);
    EXPECT_EQ(scan.unreadable(), c.exists && !readable);
    EXPECT_EQ(scan.error(), c.errnum);
    EXPECT_EQ(scan.count(), readable ? 2 : 0);

    RecordBlocks blocks(p, kSize);
    EXPECT_EQ(blocks.exists(), c.exists);
    EXPECT_EQ(blocks.unreadable(), c.exists && !readable);
    const char* block = nullptr;
    // Both records arrive in a single block, and the return value is their number.
    EXPECT_EQ(blocks.next(block), readable ? 2 : 0);

    const RecordFile file(p, kSize);
    EXPECT_EQ(file.exists(), c.exists);
    EXPECT_EQ(file.count(), readable ? 2 : 0);
    Record r(kSize);
    EXPECT_EQ(file.readFirst(r), readable);
    // Indexes start at 0, so this asks for the second record.
    EXPECT_EQ(file.read(1, r), readable);
    EXPECT_EQ(file.readAll(), readable ? records("ab") : QByteArray());
    EXPECT_EQ(textfile::readLines(p).has_value(), readable);

    // Copying it (a backup) fails and leaves nothing behind.
    EXPECT_EQ(files::copyFile(p, outside("kopie")), c.errnum);
    EXPECT_EQ(QFileInfo::exists(outside("kopie")), readable);
    // Otherwise the copy from a readable case would still be there when a later case expects none.
    QFile::remove(outside("kopie"));

    if (c.exists && !readable) {
      EXPECT_EQ(
          files::readErrorMessage(p, open.errnum),
          QStringLiteral("Die Datei \"DATEN.DAT\" kann nicht gelesen werden.\n") + files::failureReason(open.errnum));
    }
  }
}

// A file the system refuses to open (as a permission would, even for root):
// there, unreadable, and the reason is the system's.
TEST_F(FileLayerTest, ARefusedOpenIsUnreadableWithItsCause) {
  writeFile(kName, records("ab"));
  // A return value of 0 lets the access go ahead, so writing stays allowed and the insert below
  // fails purely because the old content cannot be read.
  files::setFaultInjector([](const QString&, files::Access a) { return a == files::Access::Read ? EACCES : 0; });
  QFile f;
  const files::ReadOpen open = files::openRead(f, path(kName));
  EXPECT_TRUE(open.unreadable());
  EXPECT_EQ(open.errnum, EACCES);
  const RecordScan scan(path(kName), kSize);
  EXPECT_TRUE(scan.unreadable());
  EXPECT_TRUE(RecordBlocks(path(kName), kSize).unreadable());
  EXPECT_EQ(textfile::readLines(path(kName)), std::nullopt);
  // An insert must not take the file for empty.
  EXPECT_FALSE(RecordFile(path(kName), kSize).insert(0, QByteArrayView(records("X"))));
  files::setFaultInjector({});
  EXPECT_EQ(readFile(kName), records("ab"));
  // The refused reads above report nothing through the handler; the one message comes from the
  // insert.
  ASSERT_EQ(writeErrors_.size(), 1);
  EXPECT_EQ(writeErrors_[0], QStringLiteral("Die Datei \"DATEN.DAT\" konnte nicht gespeichert werden.\n"
                                            "Die bisherige Datei konnte nicht gelesen werden.\n"
                                            "Der Zugriff wurde verweigert (fehlende Berechtigung für die Datei oder "
                                            "ihren Ordner).\nDer bisherige Inhalt der Datei ist unverändert."));
  EXPECT_EQ(files::readErrorMessage(path(kName), EACCES),
            QStringLiteral("Die Datei \"DATEN.DAT\" kann nicht gelesen werden.\nDer Zugriff wurde verweigert "
                           "(fehlende Berechtigung für die Datei oder ihren Ordner)."));
}

// One writer of the file layer on DATEN.DAT, old content "abcd" (32 bytes).
struct Writer {
  // Serves as a key too: the test below compares it with "fresh file by name", so renaming that
  // row means changing both places.
  const char* what;
  // The call; true when it wrote.
  std::function<bool(const QString& path)> write;
  // Compared only where a writer gets through, which is the in-place writer in a read-only folder;
  // every other combination must fail.
  QByteArray after;      // the file when the write succeeds
  // Lies below the size the write needs. Rewriting six records takes 48 bytes against a limit of
  // 20; appending grows the file from 32 to 40 bytes against 36, so it stops after half a record
  // and must restore the old length.
  rlim_t sizeLimit;      // reached midway through the write
  bool inPlace = false;  // writes into the existing file: a read-only folder is no obstacle
  bool reports = true;   // reports through the write error handler (else the caller does)
};

// Every writer × every fault: the write fails, the message names the file
// and says what happened, and the file, the folder and whatever a link
// points to outside keep every byte.
TEST_F(FileLayerTest, EveryWriterRefusesEveryFaultAndKeepsEveryByte) {
  ASSERT_TRUE(outside_.isValid());
  const QByteArray before = records("abcd");
  // Six records with other letters than the four in the old file, so a partial copy would show in
  // length and in content.
  const QByteArray copySource = records("uvwxyz");
  {
    QFile src(outside("quelle"));
    ASSERT_TRUE(src.open(QIODevice::WriteOnly));
    src.write(copySource);
  }
  // Two of the writers return an error number instead of reporting. Their lambdas store it here by
  // reference, and each round resets it.
  int returned = 0;
  // The expected contents show how positions count: insert at 2 goes before the third record,
  // giving "abXcd", and removeAndInsert(0, 3, ...) counts after the removal, so "bcd" is followed
  // by "A".
  const Writer writers[] = {
      {"rewrite", [](const QString& p) { return RecordFile(p, kSize).rewrite(records("xyzxyz")); }, records("xyzxyz"),
       20},
      {"append", [](const QString& p) { return RecordFile(p, kSize).append(QByteArrayView(records("X"))); },
       records("abcdX"), 32 + kSize / 2, true},
      {"insert in the middle",
       [](const QString& p) { return RecordFile(p, kSize).insert(2, QByteArrayView(records("X"))); }, records("abXcd"),
       20},
      {"change of a record",
       [](const QString& p) { return RecordFile(p, kSize).removeAndInsert(0, 3, QByteArrayView(records("A"))); },
       records("bcdA"), 20},
      {"replace the first record",
       [](const QString& p) {
         Record r(kSize);
         r.assign(records("F"));
         return RecordFile(p, kSize).replaceFirst(r);
       },
       records("Fbcd"), 20},
      {"text file", [](const QString& p) { return textfile::writeLines(p, {QStringLiteral("Carbon Aqua Light")}); },
       "Carbon Aqua Light\r\n", 10},
      {"copy onto it", [&](const QString& p) { return (returned = files::copyFile(outside("quelle"), p)) == 0; },
       copySource, 20, false, false},
      {"fresh file by name",
       [&](const QString& p) {
         // The callback gets the name of a file to fill and can answer only true or false. The
         // flush belongs to the answer: the 48 bytes may still sit in the buffer when write()
         // returns, and a size limit would go unnoticed.
         returned = files::writeFresh(p, [](const QString& neu) {
           QFile f(neu);
           return f.open(QIODevice::WriteOnly) && f.write(records("pdfpdf")) == 6 * kSize && f.flush();
         });
         return returned == 0;
       },
       records("pdfpdf"), 20, false, false},
  };
  for (const Writer& w : writers) {
    for (const Dateifehler fehler : kAlleDateifehler) {
      SCOPED_TRACE(std::string(w.what) + " × " + Fehlername(fehler));
      clear();
      // clear() covers the test folder only, so the link target from an earlier round is removed
      // separately.
      QFile::remove(outside("ziel"));
      writeErrors_.clear();
      returned = 0;
      const QString p = path(kName);
      const QByteArray outsideBefore = "outside, never to be changed";
      // The scene is set before the fault becomes active, so that the fault strikes the writer and
      // not the preparation.
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: ASSERT_TRUE(Pipe_anlegen(p)); break;
        case Dateifehler::Verknuepfung_nach_aussen: {
          QFile f(outside("ziel"));
          ASSERT_TRUE(f.open(QIODevice::WriteOnly));
          f.write(outsideBefore);
          f.close();
          ASSERT_TRUE(QFile::link(outside("ziel"), p));
          break;
        }
        default: writeFile(kName, before); break;
      }
      bool ok;
      {
        // Lives to the end of the block, as does the size limit inside it; the checks that follow
        // then read the files undisturbed.
        const Dateifehler_simulieren simuliert(fehler);
        // This fault needs a limit of its own for each writer, so it is set here from the table
        // row.
        if (fehler == Dateifehler::Groessengrenze) {
          const FileSizeLimit limit(w.sizeLimit);
          ASSERT_TRUE(limit.ok());
          ok = w.write(p);
        } else {
          ok = w.write(p);
        }
      }
      if (fehler == Dateifehler::Ordner_schreibgeschuetzt && w.inPlace) {
        // Writing into an existing file needs no right on its folder.
        EXPECT_TRUE(ok);
        EXPECT_EQ(readFile(kName), w.after);
        continue;
      }
      EXPECT_FALSE(ok);
      // The one entry allowed is the data file itself; a temporary file left by a failed write
      // would appear as a second.
      EXPECT_EQ(entries(path(QString())), QStringList{kName}) << "something left behind";
      // A write that replaced the entry instead of refusing would turn the pipe or the link into a
      // regular file, so its kind is checked as well as the bytes.
      switch (fehler) {
        case Dateifehler::Pipe_statt_Datei: EXPECT_TRUE(Ist_Pipe(p)); break;
        case Dateifehler::Verknuepfung_nach_aussen:
          EXPECT_TRUE(QFileInfo(p).isSymLink());
          EXPECT_EQ(readOutside("ziel"), outsideBefore);
          break;
        default: EXPECT_EQ(readFile(kName), before); break;
      }
      // The producer of a fresh file cannot say why its own write failed.
      const bool knowsWhy = !(fehler == Dateifehler::Groessengrenze && std::strcmp(w.what, "fresh file by name") == 0);
      // One failure must give exactly one message, which names the file and contains the reason
      // for the error number behind the fault.
      if (w.reports) {
        ASSERT_EQ(writeErrors_.size(), 1);
        EXPECT_TRUE(writeErrors_[0].startsWith(QStringLiteral("Die Datei \"DATEN.DAT\" konnte nicht gespeichert")))
            << writeErrors_[0].toStdString();
        EXPECT_TRUE(writeErrors_[0].contains(files::failureReason(Fehlernummer(fehler))))
            << writeErrors_[0].toStdString();
      } else {
        // These writers leave the message to their caller, so the handler must stay silent and the
        // cause travel in the return value.
        EXPECT_TRUE(writeErrors_.isEmpty());
        if (knowsWhy)
          EXPECT_EQ(returned, Fehlernummer(fehler));
        else
          EXPECT_NE(returned, 0);
      }
    }
  }
}

// Real permissions, where they hold (not for root): Qt calls a read-only
// file a write error, which the message must not take for a full disk.
TEST_F(FileLayerTest, RealPermissionsAreNamedAsSuch) {
  if (::geteuid() == 0) GTEST_SKIP() << "root passes every permission; the seam rows cover this";
  const QString reason = files::failureReason(EACCES);
  writeFile(kName, records("ab"));
  // First half: the folder is writable but the file is not, and both a rewrite and an append have
  // to respect that.
  ASSERT_TRUE(QFile::setPermissions(path(kName), QFile::ReadOwner));
  EXPECT_FALSE(RecordFile(path(kName), kSize).rewrite(records("x")));
  EXPECT_FALSE(RecordFile(path(kName), kSize).append(QByteArrayView(records("x"))));
  ASSERT_TRUE(QFile::setPermissions(path(kName), QFile::ReadOwner | QFile::WriteOwner));
  // Second half: the file is writable but its folder is not. A rewrite and a new text file must
  // fail; an append is not tried, since it works in the existing file and would succeed.
  ASSERT_TRUE(QFile::setPermissions(path(QString()), QFile::ReadOwner | QFile::ExeOwner));
  EXPECT_FALSE(RecordFile(path(kName), kSize).rewrite(records("x")));
  EXPECT_FALSE(textfile::writeLines(path(QStringLiteral("neu.txt")), {QStringLiteral("x")}));
  // Gives the folder its rights back, without which its contents could not be deleted during
  // cleanup.
  ASSERT_TRUE(QFile::setPermissions(path(QString()), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  EXPECT_EQ(readFile(kName), records("ab"));
  // Two refusals for the read-only file and two for the read-only folder.
  ASSERT_EQ(writeErrors_.size(), 4);
  for (const QString& m : writeErrors_) EXPECT_TRUE(m.contains(reason)) << m.toStdString();
}

// Outside the fault table: a folder in place of the file and a link to
// a file that does not exist yet (writing through it would create it).
TEST_F(FileLayerTest, AFolderOrALinkToNowhereIsNeverWritten) {
  ASSERT_TRUE(outside_.isValid());
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "link to nowhere" : "folder");
    clear();
    writeErrors_.clear();
    const QString p = path(kName);
    if (link)
      ASSERT_TRUE(QFile::link(outside("neu"), p));
    else
      ASSERT_TRUE(QDir().mkdir(p));
    EXPECT_FALSE(RecordFile(p, kSize).rewrite(records("ab")));
    EXPECT_FALSE(RecordFile(p, kSize).append(QByteArrayView(records("c"))));
    EXPECT_FALSE(textfile::writeLines(p, {QStringLiteral("x")}));
    // Writing through the link would have created its target, so the target must still be absent
    // after all three writers.
    EXPECT_FALSE(QFileInfo::exists(outside("neu")));
    const QString reason = files::failureReason(link ? files::kSymbolicLink : files::kNotRegularFile);
    ASSERT_EQ(writeErrors_.size(), 3);
    for (const QString& m : writeErrors_) EXPECT_TRUE(m.contains(reason)) << m.toStdString();
    // The entry keeps its kind: the link is still a link, and the folder has not become one.
    EXPECT_EQ(link, QFileInfo(p).isSymLink());
  }
}

// The message says what happened instead of guessing a full disk.
TEST(FileMessages, EachCauseHasItsOwnText) {
  struct Case {
    int errnum;
    const char* reason;
  };
  // EACCES and EPERM share one text on purpose of the table, and 0 stands for an unknown cause,
  // for which the general sentence about writing is kept.
  const Case cases[] = {
      {EACCES, "Der Zugriff wurde verweigert (fehlende Berechtigung für die Datei oder ihren Ordner)."},
      {EPERM, "Der Zugriff wurde verweigert (fehlende Berechtigung für die Datei oder ihren Ordner)."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {ENOSPC, "Der Datenträger ist voll."},
      {EFBIG, "Die Datei würde größer, als das System für eine Datei erlaubt."},
      {files::kNotRegularFile,
       "Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket."},
      {files::kSymbolicLink, "Sie ist eine symbolische Verknüpfung; durch eine Verknüpfung wird nicht geschrieben."},
      // Unknown: the operation's own text stays.
      {0, "Beim Schreiben ist ein Fehler aufgetreten (Datenträger voll?)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errnum);
    // The message shows the last part of the path only, without the folder.
    EXPECT_EQ(files::writeErrorMessage(QStringLiteral("/daten/Domivo.opt"), QFileDevice::WriteError, c.errnum),
              QStringLiteral("Die Datei \"Domivo.opt\" konnte nicht gespeichert werden.\n") +
                  QString::fromUtf8(c.reason) + QStringLiteral("\nDer bisherige Inhalt der Datei ist unverändert."));
  }
  // A failed read of the old file keeps saying so, with its cause.
  EXPECT_EQ(files::writeErrorMessage(QStringLiteral("Haus.kvd"), QFileDevice::ReadError, files::kNotRegularFile),
            QStringLiteral("Die Datei \"Haus.kvd\" konnte nicht gespeichert werden.\n"
                           "Die bisherige Datei konnte nicht gelesen werden.\n"
                           "Sie ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein "
                           "Socket.\nDer bisherige Inhalt der Datei ist unverändert."));
}

}  // namespace
