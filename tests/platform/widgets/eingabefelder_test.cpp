/*
 * Drives the masked date and time fields and the amount field with setters, texts and key presses,
 * then checks what they hand back: the mask's blank text when empty, and for amounts a number, or
 * nullopt when the text is none.
 */
#include "platform/widgets/eingabefelder.h"

#include <gtest/gtest.h>

#include <QTest>

TEST(MaskedInputs, EmptyTextsAreWhatRecordsStore) {
  TDateEdit datum;
  TTimeEdit zeit;
  EXPECT_EQ(datum.Text(), TDateEdit::leer());
  EXPECT_EQ(zeit.Text(), TTimeEdit::leer());
  EXPECT_TRUE(datum.Leer());

  datum.Setzen(QStringLiteral("01.02.2025"));
  EXPECT_EQ(datum.Text(), QStringLiteral("01.02.2025"));
  EXPECT_FALSE(datum.Leer());
  datum.Leeren();
  EXPECT_EQ(datum.Text(), TDateEdit::leer());

  // Typed digits fill the places from the left; the rest stays blank.
  datum.setFocus();
  // Typing starts at the cursor, so it has to stand before the day's first digit.
  datum.setCursorPosition(0);
  QTest::keyClicks(&datum, QStringLiteral("31"));
  EXPECT_EQ(datum.Text(), QStringLiteral("31.  .    "));
}

TEST(MaskedInputs, AmountReadsGermanNotation) {
  struct Fall {
    const char* text;
    std::optional<double> wert;
  } faelle[] = {{"12,50", 12.5},       {"1.234,56", 1234.56}, {"-12", -12.0},
                {" 1 234,5 ", 1234.5}, {"", std::nullopt},    {"abc", std::nullopt}};
  TCurrencyEdit betrag;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    betrag.setText(QString::fromUtf8(f.text));
    EXPECT_EQ(betrag.Wert(), f.wert);
  }
  betrag.Wert_setzen(-1234.5);
  EXPECT_EQ(betrag.text(), QStringLiteral("-1.234,50"));
}
