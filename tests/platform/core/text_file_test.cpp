/*
 * Checks textfile::writeLines and textfile::readLines against real files: the bytes written, the
 * line ends accepted, the bounded read and a write that fails. The tests lay down raw bytes with
 * writeFile and look at results with readFile, so reader and writer are each held to bytes and
 * never to each other.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/core/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

class TextFileTest : public Testordner {};

TEST_F(TextFileTest, WritesWindows1252WithCrLf) {
  ASSERT_TRUE(textfile::writeLines(path("farb.txt"), {QStringLiteral("Größe 12 €"), QString(), QStringLiteral("x")}));
  // The literal is split because a hex escape swallows every hex digit behind it, and the e of
  // "Größe" is one.
  EXPECT_EQ(readFile("farb.txt"), QByteArray("Gr\xF6\xDF"
                                             "e 12 \x80\r\n\r\nx\r\n"));
}

TEST_F(TextFileTest, ReadsCrLfAndLfAndALastLineWithoutEnd) {
  writeFile("Styledat.txt", QByteArray("Carbon\r\nAqua Light Slate\nKr\xFC"
                                       "ger"));
  EXPECT_EQ(textfile::readLines(path("Styledat.txt")),
            (QStringList{"Carbon", "Aqua Light Slate", QStringLiteral("Krüger")}));
  writeFile("leer.txt", {});
  // An empty file gives an empty list and a missing one nullopt, so callers can tell them apart.
  EXPECT_EQ(textfile::readLines(path("leer.txt")), QStringList{});
  EXPECT_EQ(textfile::readLines(path("fehlt.txt")), std::nullopt);
}

// A bound that fits the file's use: only lines that end within it are
// taken, a line the bound cuts is dropped, the rest is never read.
TEST_F(TextFileTest, BoundedReadTakesTheWholeLinesWithinTheBound) {
  const struct {
    const char* fall;
    QByteArray inhalt;
    // Counted in bytes: Carbon and its line end take 8, so 10 keeps Carbon and drops the cut "Lu".
    qint64 grenze;
    QStringList zeilen;
  } faelle[] = {
      {"shorter than the bound", "Carbon\r\nLuna", 100, {"Carbon", "Luna"}},
      {"exactly the bound, no end", "Carbon\r\nLuna", 12, {"Carbon", "Luna"}},
      {"bound inside the second line", "Carbon\r\nLuna\r\n", 10, {"Carbon"}},
      {"bound right behind a line end", "Carbon\r\nLuna\r\n", 8, {"Carbon"}},
      {"bound inside the first line", "Carbon\r\nLuna\r\n", 4, {}},
      {"one long line", QByteArray(5000, 'x'), 512, {}},
      {"no bytes allowed", "Carbon\r\n", 0, {}},
      {"negative bound", "Carbon\r\n", -5, {}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    writeFile("Styledat.txt", f.inhalt);
    EXPECT_EQ(textfile::readLines(path("Styledat.txt"), f.grenze), f.zeilen);
  }
  EXPECT_EQ(textfile::readLines(path("fehlt.txt"), 100), std::nullopt);
}

// A huge style file (here 300 MB, sparse) costs the bound, not its size.
TEST_F(TextFileTest, BoundedReadOfAHugeFileReadsOnlyTheBound) {
  writeFile("Styledat.txt", "Carbon\r\n");
  QFile f(path("Styledat.txt"));
  ASSERT_TRUE(f.resize(qint64(300) << 20));
  EXPECT_EQ(textfile::readLines(path("Styledat.txt"), 512), QStringList{"Carbon"});
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
  writeFile("Styledat.txt", "Carbon\r\n");
  bool ok;
  {
    // Windows and its line end need 9 bytes, more than these 4, so the write must fail. The block
    // ends the limit's life before the checks.
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.ok());
    ok = textfile::writeLines(path("Styledat.txt"), {QStringLiteral("Windows")});
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(readFile("Styledat.txt"), QByteArray("Carbon\r\n"));
  EXPECT_EQ(writeErrors_.size(), 1);
}

}  // namespace
