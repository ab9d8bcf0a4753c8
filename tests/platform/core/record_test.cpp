#include "platform/core/record.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/core/cp1252.h"

namespace {

// A record as it might come from disk: no byte is zero, so a setter that
// touches more than its field shows up in a byte comparison.
QByteArray patterned(int size) {
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i) b[i] = char(0x20 + (i * 7) % 0x5F);
  return b;
}

TEST(Record, TextIsLengthByteThenCharactersInWindows1252) {
  Record r(16);
  r.setText({2, 10}, u"Müller €");
  QByteArray expected(16, '\0');
  expected[2] = 8;
  expected.replace(3, 8, "M\xFCller \x80");
  EXPECT_EQ(r.bytes(), expected);
  EXPECT_EQ(r.text({2, 10}).toStdString(), "Müller €");
}

struct CutCase {
  const char16_t* value;
  const char16_t* stored;
};

TEST(Record, SetTextCutsToTheFieldLengthInCharacters) {
  const CutCase cases[] = {
      {u"ABCDE", u"ABCDE"},    // exactly full
      {u"ABCDEF", u"ABCDE"},   // one too many
      {u"ÄÖÜßäöü", u"ÄÖÜßä"},  // umlauts are one byte each
      {u"ab😀cdef", u"ab?cd"},  // an emoji counts as one character
      {u"", u""},
  };
  const TextField f{1, 5};
  for (const CutCase& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.value).toStdString());
    Record r(8);
    r.assign(QByteArray(8, '#'));
    r.setText(f, c.value);
    const QString stored = QString::fromUtf16(c.stored);
    EXPECT_EQ(quint8(r.data()[1]), stored.size());
    EXPECT_EQ(r.text(f).toStdString(), stored.toStdString());
    EXPECT_EQ(r.data()[0], '#');
    EXPECT_EQ(r.data()[f.end()], '#') << "wrote behind the field";
  }
}

TEST(Record, DamagedLengthByteReadsNoMoreThanTheField) {
  // Field of 4 characters; the bytes behind it belong to the next field.
  const QByteArray raw = QByteArray(
      "\xFF"
      "abcd"
      "NEXT",
      9);
  EXPECT_EQ(readText(raw.constData(), {0, 4}).toStdString(), "abcd");

  Record r(5);
  r.assign(
      QByteArray("\x05"
                 "wxyz",
                 5));
  EXPECT_EQ(r.text({0, 4}).toStdString(), "wxyz");
}

TEST(Record, ChangingFieldsKeepsEveryOtherByte) {
  const QByteArray original = patterned(40);
  Record r(40);
  r.assign(original);

  const TextField name{0, 10};   // the old bytes behind "Neu" stay
  const Int32Field count{12};    // 11 is a gap no field covers
  const DoubleField amount{20};  // 16..19 reserved
  r.setText(name, u"Neu");
  r.setInt32(count, 403);
  r.setNumber(amount, -12.5);

  QByteArray expected = original;
  expected[0] = 3;
  expected.replace(1, 3, "Neu");
  expected.replace(12, 4, QByteArray::fromHex("93010000"));
  expected.replace(20, 8, QByteArray::fromHex("00000000000029c0"));
  EXPECT_EQ(r.bytes(), expected);
}

struct IntCase {
  qint32 value;
  const char* hex;
};

TEST(Record, Int32IsLittleEndian) {
  const IntCase cases[] = {
      {403, "93010000"},
      {-1, "ffffffff"},
      {std::numeric_limits<qint32>::min(), "00000080"},
      {std::numeric_limits<qint32>::max(), "ffffff7f"},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.value);
    Record r(8);
    r.setInt32({3}, c.value);  // unaligned on purpose
    EXPECT_EQ(r.bytes().mid(3, 4).toHex(), QByteArray(c.hex));
    EXPECT_EQ(r.int32({3}), c.value);
  }
}

struct DoubleCase {
  double value;
  const char* hex;
};

TEST(Record, DoubleIsLittleEndianIeee) {
  const DoubleCase cases[] = {
      {-12.5, "00000000000029c0"},
      {1.0, "000000000000f03f"},
      {0.1, "9a9999999999b93f"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.value);
    Record r(12);
    r.setNumber({1}, c.value);
    EXPECT_EQ(r.bytes().mid(1, 8).toHex(), QByteArray(c.hex));
    EXPECT_EQ(r.number({1}), c.value);
  }
}

TEST(Record, AssignTakesRecordSizeAndZeroFillsAShortSource) {
  Record r(6);
  r.assign(QByteArray("abcdefgh"));
  EXPECT_EQ(r.bytes(), QByteArray("abcdef"));

  r.assign(QByteArray("xy"));
  EXPECT_EQ(r.bytes(), QByteArray("xy\0\0\0\0", 6));
}

}  // namespace
