/*
 * Checks record files on a real folder: what the readers see, what bytes a write leaves and what
 * remains when a write fails. A case usually sets up one data file from letters, runs a single
 * operation and compares the complete file with the expected bytes. The folder listing is compared
 * as well, so a forgotten temporary file is noticed. Cases of one test share the folder, so each
 * must remove or overwrite the file of the case before it. The last tests cover the helpers that
 * find, list and vet file names.
 */
#include "platform/core/record_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <cerrno>
#include <functional>

#include "platform/core/files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

constexpr int kSize = 8;

// Records of kSize bytes, each filled with one letter: "ab" is 8 × 'a', 8 × 'b'.
QByteArray records(const char* letters) {
  // Stops at the terminating zero, so "" gives no bytes at all. A null pointer must not get here,
  // since the loop reads through it at once.
  QByteArray out;
  for (const char* p = letters; *p; ++p) out.append(QByteArray(kSize, *p));
  return out;
}

Record rec(char letter) {
  Record r(kSize);
  r.assign(QByteArray(kSize, letter));
  return r;
}

// Content of a data file: whole records, then a tail shorter than a record
// (as left by a program that died while writing). Null records: no file.
struct Content {
  const char* letters;
  const char* tail = "";
  // Only null means that there is no file; "" stands for a file that exists and is empty. Ask this
  // before calling bytes(), which passes letters on to records() unchecked.
  bool exists() const { return letters != nullptr; }
  QByteArray bytes() const { return records(letters) + QByteArray(tail); }
};
constexpr Content kMissing{nullptr};

class RecordFileTest : public Testordner {
 protected:
  // Builds a new object on each call, so a check made after a write does not lean on anything the
  // writing object may have remembered.
  RecordFile file() const { return RecordFile(path(kName), kSize); }
  // Leaves the folder alone when the content is missing. It does not delete an older file, which
  // is why the loops call QFile::remove first.
  void prepare(const Content& c) const {
    if (c.exists()) writeFile(kName, c.bytes());
  }
  // Hidden and system entries are listed too, so a leftover file shows up whatever its name or
  // attributes.
  QStringList folderEntries() const {
    return QDir(path(QString())).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  static inline const QString kName = QStringLiteral("DATEN.DAT");
};

struct WholeCase {
  const char* what;
  Content content;
  const char* whole;  // the records every reader must see
};

// Runs the three ways of reading, RecordFile, RecordScan and RecordBlocks, over the same file and
// expects the same records from each.
TEST_F(RecordFileTest, ReadersSeeOnlyWholeRecords) {
  const WholeCase cases[] = {
      {"missing", kMissing, ""},
      {"empty", {""}, ""},
      {"shorter than a record", {"", "abc"}, ""},
      {"one record", {"a"}, "a"},
      {"partial tail", {"ab", "zzzzz"}, "ab"},
      {"several blocks and a partial one", {"abcde", "zz"}, "abcde"},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path(kName));
    prepare(c.content);
    const QByteArray whole = records(c.whole);
    // Only whole records count: "ab" with the tail "zzzzz" is 21 bytes on disk but n is 2.
    const qint64 n = whole.size() / kSize;
    const RecordFile f = file();

    EXPECT_EQ(f.exists(), c.content.exists());
    EXPECT_EQ(f.count(), n);
    EXPECT_EQ(f.readAll(), whole);
    Record r(kSize);
    for (qint64 i = 0; i < n; ++i) {
      ASSERT_TRUE(f.read(i, r));
      EXPECT_EQ(r.bytes(), whole.mid(i * kSize, kSize));
    }
    // With a partial tail, index n points at bytes that do exist, and the read must still be
    // refused.
    EXPECT_FALSE(f.read(n, r)) << "record behind the last whole one";
    EXPECT_FALSE(f.read(-1, r));

    const RecordScan scan(path(kName), kSize);
    EXPECT_EQ(scan.exists(), c.content.exists());
    // Fatal on purpose: the comparisons below take n * kSize bytes from the scan's memory and
    // would run past its end if it held fewer records.
    ASSERT_EQ(scan.count(), n);
    // Without records there is no last one, and n - 1 would ask for record -1.
    if (n > 0) {
      EXPECT_EQ(QByteArray(scan.data(), n * kSize), whole);
      EXPECT_EQ(QByteArray(scan.record(n - 1), kSize), whole.right(kSize));
    }

    // At most two records per block, so "abcde" takes several calls, the last of which cannot be
    // full.
    RecordBlocks blocks(path(kName), kSize, 2);
    EXPECT_EQ(blocks.exists(), c.content.exists());
    EXPECT_FALSE(blocks.unreadable());
    EXPECT_EQ(blocks.count(), n);
    QByteArray seen;
    const char* block = nullptr;
    // next() returns the number of records in the block and points block at them. The count is in
    // records, hence the factor kSize when the bytes are appended.
    for (qint64 k; (k = blocks.next(block)) > 0;) {
      EXPECT_LE(k, 2);
      seen.append(block, k * kSize);
    }
    EXPECT_EQ(seen, whole);
    // The loop ends on zero and on a negative count alike, so the flag is asked again once reading
    // is over.
    EXPECT_FALSE(blocks.unreadable());
  }
}

struct ReadFirstCase {
  const char* what;
  Content content;
  bool ok;
  QByteArray first;
};

// Only a missing file makes readFirst return false; an empty or short one succeeds, with zeros for
// the bytes it lacks. The record is zero in the missing case as well.
TEST_F(RecordFileTest, ReadFirstFillsAShortFileWithZeros) {
  // The length is given explicitly for "xyz" because the constructor would otherwise stop at the
  // first zero byte.
  const ReadFirstCase cases[] = {
      {"missing", kMissing, false, QByteArray(kSize, '\0')},
      {"empty", {""}, true, QByteArray(kSize, '\0')},
      {"shorter than a record", {"", "xyz"}, true, QByteArray("xyz\0\0\0\0\0", kSize)},
      {"longer than a record", {"ab", "q"}, true, records("a")},
  };
  for (const ReadFirstCase& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path(kName));
    prepare(c.content);
    Record r(kSize);
    EXPECT_EQ(file().readFirst(r), c.ok);
    EXPECT_EQ(r.bytes(), c.first);
  }
}

// The state before, one operation, and the complete file content after it, a remaining tail
// included.
struct WriteCase {
  const char* what;
  Content before;
  std::function<bool(const RecordFile&)> write;
  QByteArray after;
};

TEST_F(RecordFileTest, WritesLeaveExactlyTheExpectedBytes) {
  // In removeAndInsert the second index counts after the removal: taking record 1 out of "abcde"
  // leaves "acde", and inserting at 2 gives "acBde". Inserting, appending and changing drop a
  // partial tail, but replaceFirst overwrites only the first record and keeps what follows, even
  // "tail".
  const WriteCase cases[] = {
      {"insert into missing file", kMissing, [](auto& f) { return f.insert(0, rec('X')); }, records("X")},
      {"insert at front", {"ab"}, [](auto& f) { return f.insert(0, rec('X')); }, records("Xab")},
      {"insert in the middle", {"abc"}, [](auto& f) { return f.insert(1, rec('X')); }, records("aXbc")},
      {"insert at end", {"ab"}, [](auto& f) { return f.insert(2, rec('X')); }, records("abX")},
      {"insert drops partial tail", {"ab", "zz"}, [](auto& f) { return f.insert(1, rec('X')); }, records("aXb")},
      {"insert at end over partial tail", {"ab", "zz"}, [](auto& f) { return f.insert(2, rec('X')); }, records("abX")},
      {"append to missing file", kMissing, [](auto& f) { return f.append(rec('X')); }, records("X")},
      {"append", {"ab"}, [](auto& f) { return f.append(rec('X')); }, records("abX")},
      {"append over partial tail", {"ab", "zzz"}, [](auto& f) { return f.append(rec('X')); }, records("abX")},
      {"replaceFirst of missing file", kMissing, [](auto& f) { return f.replaceFirst(rec('X')); }, records("X")},
      {"replaceFirst of short file", {"", "zz"}, [](auto& f) { return f.replaceFirst(rec('X')); }, records("X")},
      {"replaceFirst keeps the rest",
       {"ab", "tail"},
       [](auto& f) { return f.replaceFirst(rec('X')); },
       records("Xb") + "tail"},
      {"rewrite shorter", {"abcd"}, [](auto& f) { return f.rewrite(records("xy")); }, records("xy")},
      {"rewrite drops partial record",
       {"a"},
       [](auto& f) { return f.rewrite(QByteArray(records("xy") + "z")); },
       records("xy")},
      {"create empties", {"ab"}, [](auto& f) { return f.create(); }, QByteArray()},
      {"insert several", {"ab"}, [](auto& f) { return f.insert(1, records("XY")); }, records("aXYb")},
      {"remove first", {"abc"}, [](auto& f) { return f.remove(0); }, records("bc")},
      {"remove middle", {"abc"}, [](auto& f) { return f.remove(1); }, records("ac")},
      {"remove last", {"abc"}, [](auto& f) { return f.remove(2); }, records("ab")},
      {"remove only", {"a"}, [](auto& f) { return f.remove(0); }, QByteArray()},
      {"remove beyond the end changes nothing", {"ab"}, [](auto& f) { return f.remove(2); }, records("ab")},
      {"move a record back",
       {"abcd"},
       [](auto& f) { return f.removeAndInsert(0, 3, rec('A').bytes()); },
       records("bcdA")},
      {"move a record forward",
       {"abcd"},
       [](auto& f) { return f.removeAndInsert(3, 0, rec('D').bytes()); },
       records("Dabc")},
      {"change in place", {"abcd"}, [](auto& f) { return f.removeAndInsert(1, 1, rec('B').bytes()); }, records("aBcd")},
      {"change across the removed place",
       {"abcde"},
       [](auto& f) { return f.removeAndInsert(1, 2, rec('B').bytes()); },
       records("acBde")},
      {"change drops partial tail",
       {"abc", "zz"},
       [](auto& f) { return f.removeAndInsert(2, 0, rec('C').bytes()); },
       records("Cab")},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(path(kName));
    prepare(c.before);
    // Success is expected in each case, also for removing a record beyond the end, which counts as
    // done and leaves the file as it was.
    EXPECT_TRUE(c.write(file()));
    // Matters where nothing is left: create and the removal of the only record must leave an empty
    // file, not a missing one.
    EXPECT_TRUE(file().exists());
    EXPECT_EQ(readFile(kName), c.after);
    EXPECT_EQ(folderEntries(), QStringList{kName});
  }
  EXPECT_TRUE(writeErrors_.isEmpty()) << writeErrors_.join(u'\n').toStdString();
}

struct FailedWriteCase {
  const char* what;
  std::function<bool(const RecordFile&)> write;
};

// The old file is 32 bytes; with writes limited to that size every one of
// these needs a bigger new file and must fail without touching the old one.
TEST_F(RecordFileTest, FailedWriteKeepsTheOldFileAndReportsOnce) {
  // The new sizes all exceed 32 bytes: six records make 48, an insert makes 40, and replacing one
  // record by two also makes 40. The rewrite of 1 << 20 bytes is a megabyte, so it cannot pass
  // just by sitting in a small buffer.
  const FailedWriteCase cases[] = {
      {"rewrite, small", [](auto& f) { return f.rewrite(records("abcdef")); }},
      {"rewrite, beyond the write buffer", [](auto& f) { return f.rewrite(QByteArray(1 << 20, 'x')); }},
      {"insert at front", [](auto& f) { return f.insert(0, rec('X')); }},
      {"insert in the middle", [](auto& f) { return f.insert(2, rec('X')); }},
      {"change of a record", [](auto& f) { return f.removeAndInsert(0, 3, QByteArray(records("AB"))); }},
  };
  const QByteArray before = records("abcd");
  for (const FailedWriteCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The file and the list of messages are reset for each case, so that exactly one new message
    // can be demanded below.
    writeFile(kName, before);
    writeErrors_.clear();
    bool written;
    {
      // The limit object lives only in this block, around the write under test; written is
      // declared outside so that it outlasts it. If the limit could not be set the write would
      // succeed and prove nothing, hence the ASSERT.
      const FileSizeLimit limit(before.size());
      ASSERT_TRUE(limit.ok());
      written = c.write(file());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(kName), before);
    // The size limit is named as what it is, not guessed as a full disk.
    EXPECT_EQ(writeErrors_, QStringList{files::writeErrorMessage(path(kName), QFileDevice::WriteError, EFBIG)})
        << writeErrors_.join(u'\n').toStdString();
    EXPECT_EQ(folderEntries(), QStringList{kName}) << "temporary file left behind";
  }
}

// Append writes in place; when the disk fills halfway through the record,
// the file is cut back to the records it had.
TEST_F(RecordFileTest, FailedAppendKeepsTheOldRecords) {
  writeFile(kName, records("ab"));
  bool written;
  {
    // 2 * 8 + 4 = 20 bytes: the two old records fill 16, so the new one has room for only half of
    // its 8 bytes.
    const FileSizeLimit limit(2 * kSize + kSize / 2);
    ASSERT_TRUE(limit.ok());
    written = file().append(rec('X'));
  }
  EXPECT_FALSE(written);
  // Exactly 16 bytes must remain; any part of the new record that reached the disk has to be gone
  // again.
  EXPECT_EQ(readFile(kName), records("ab"));
  EXPECT_EQ(writeErrors_.size(), 1);
}

class FilesTest : public Testordner {
 protected:
  QString folder() const { return path(QString()); }
};

// When nothing matches, resolve still returns a path, with the name as it was asked for. Its
// result therefore does not tell whether the file exists; existsAnyCase does.
TEST_F(FilesTest, ResolveFindsANameInAnyCase) {
  writeFile("HAUS.KVD", "x");
  EXPECT_EQ(files::resolve(folder(), "Haus.kvd"), path("HAUS.KVD"));
  EXPECT_TRUE(files::existsAnyCase(folder(), "Haus.kvd"));
  EXPECT_EQ(files::resolve(folder(), "Garage.kvd"), path("Garage.kvd"));
  EXPECT_FALSE(files::existsAnyCase(folder(), "Garage.kvd"));

  // On a case-sensitive file system the exact name wins.
  writeFile("Haus.kvd", "y");
  EXPECT_EQ(files::resolve(folder(), "Haus.kvd"), path("Haus.kvd"));
}

// The point belongs to the suffix, so "kvd" alone does not match, and a folder with a fitting name
// is left out. "A.kvd" comes before "a2.Kvd" because the point sorts before the digit 2.
TEST_F(FilesTest, ListBySuffixMatchesAnyCaseAndSortsWithoutCase) {
  for (const char* name : {"b.KVD", "c.kvd", "A.kvd", "a2.Kvd", "notes.txt", "kvd"}) writeFile(name, "x");
  ASSERT_TRUE(QDir(folder()).mkdir("Ordner.kvd"));
  EXPECT_EQ(files::listBySuffix(folder(), ".kvd"), (QStringList{"A.kvd", "a2.Kvd", "b.KVD", "c.kvd"}));
}

struct NameCase {
  const char16_t* name;
  bool safe;
};

// Both kinds of slash are refused, whichever the platform uses, as are control characters, blanks
// at either end, the empty name and the two dot names. A point inside a name is fine, as in "a.b".
TEST(Files, IsSafeNameRefusesWhatCouldLeaveTheFolder) {
  const NameCase cases[] = {
      {u"Haus 1", true}, {u"Müller-Straße", true}, {u"a.b", true},    {u"", false},         {u".", false},
      {u"..", false},    {u"a/b", false},          {u"a\\b", false},  {u"..\\Haus", false}, {u"a\tb", false},
      {u"a\nb", false},  {u"a\x7f", false},        {u" Haus", false}, {u"Haus ", false},
  };
  for (const NameCase& c : cases) {
    const QString name = QString::fromUtf16(c.name);
    EXPECT_EQ(files::isSafeName(name), c.safe) << '"' << name.toStdString() << '"';
  }
}

}  // namespace
