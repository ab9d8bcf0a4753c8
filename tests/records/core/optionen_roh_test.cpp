#include <gtest/gtest.h>

#include <QFile>

#include "records/core/optionen.h"
#include "records/core/optionen_roh.h"
#include "tests/support/data_folder.h"

namespace {

const QString kOpt = QStringLiteral("Domivo.opt");
constexpr int kFeld = 802;  // Passworttext: length byte, then 50 bytes

class OptionenRohTest : public DataFolderTest {};

// --- the raw read of the options -------------------------------------------

TEST_F(OptionenRohTest, RawReadTakesTheRecordAsItIs) {
  // Row height 0, no currency, no tax: all of them repaired by the normal read.
  QByteArray roh(1076, '\0');
  roh[kFeld] = 3;
  roh.replace(kFeld + 1, 3, "abc");
  writeFile(kOpt, roh);
  opt_lesen1();
  EXPECT_EQ(Optionen.bytes(), roh);
  EXPECT_EQ(readFile(kOpt), roh);

  writeFile(kOpt, roh.left(kFeld + 2));  // cut inside the password field
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 99);
  opt_lesen1();
  EXPECT_EQ(Optionen.bytes(), roh.left(kFeld + 2) + QByteArray(1076 - kFeld - 2, '\0'));
  EXPECT_EQ(readFile(kOpt).size(), kFeld + 2);

  QFile::remove(path(kOpt));
  Optionen.setInt32(Optionssatz::Zeilenhoehe, 99);
  opt_lesen1();
  EXPECT_EQ(Optionen.int32(Optionssatz::Zeilenhoehe), 99);
  EXPECT_FALSE(QFile::exists(path(kOpt)));
  EXPECT_TRUE(writeErrors_.isEmpty());
}

}  // namespace
