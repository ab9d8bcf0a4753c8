#include <gtest/gtest.h>

#include "platform/core/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/testordner.h"

namespace {

class TextFileTest : public Testordner {};

TEST_F(TextFileTest, WritesWindows1252WithCrLf) {
  ASSERT_TRUE(textfile::writeLines(path("farb.txt"), {QStringLiteral("Größe 12 €"), QString(), QStringLiteral("x")}));
  EXPECT_EQ(readFile("farb.txt"), QByteArray("Gr\xF6\xDF"
                                             "e 12 \x80\r\n\r\nx\r\n"));
}

TEST_F(TextFileTest, ReadsCrLfAndLfAndALastLineWithoutEnd) {
  writeFile("Styledat.txt", QByteArray("Carbon\r\nAqua Light Slate\nKr\xFC"
                                       "ger"));
  EXPECT_EQ(textfile::readLines(path("Styledat.txt")),
            (QStringList{"Carbon", "Aqua Light Slate", QStringLiteral("Krüger")}));
  writeFile("leer.txt", {});
  EXPECT_EQ(textfile::readLines(path("leer.txt")), QStringList{});
  EXPECT_EQ(textfile::readLines(path("fehlt.txt")), std::nullopt);
}

TEST_F(TextFileTest, FailedWriteKeepsTheOldFile) {
  writeFile("Styledat.txt", "Carbon\r\n");
  bool ok;
  {
    FileSizeLimit limit(4);
    ASSERT_TRUE(limit.ok());
    ok = textfile::writeLines(path("Styledat.txt"), {QStringLiteral("Windows")});
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(readFile("Styledat.txt"), QByteArray("Carbon\r\n"));
  EXPECT_EQ(writeErrors_.size(), 1);
}

}  // namespace
