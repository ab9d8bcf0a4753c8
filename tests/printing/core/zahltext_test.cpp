/*
 * Compares Zahl_allgemein with a table of doubles and their expected German texts.
 */
#include <gtest/gtest.h>

#include "printing/core/zahltext.h"

namespace {

// Fifteen significant digits count: 0.1 + 0.2 gives 0,3, and 123456789012345 prints whole while
// 1e15 takes an exponent.
TEST(Zahl_allgemein, GermanDigitsWithoutGroupingOrTrailingZeros) {
  const struct {
    double wert;
    const char* text;
  } faelle[] = {
      {-12.5, "-12,5"},
      {100, "100"},
      {0, "0"},
      {1234567.891, "1234567,891"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3, "0,333333333333333"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {-1.5e20, "-1,5E20"},
      {0.00001, "0,00001"},
      {0.0000012, "1,2E-6"},
      {9.9999999999999999, "10"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(Zahl_allgemein(f.wert), QString::fromUtf8(f.text));
  }
}

}  // namespace
