/*
 * Checks that the captions in the global Beschriftungen and the file Beschriftung.men agree after
 * reading and saving. Each test prepares the file, or leaves it absent, calls Menuetexte_lesen and
 * then looks at single slots and at the bytes on disk.
 */
#include <gtest/gtest.h>

#include "records/core/beschriftung.h"
#include "tests/support/data_folder.h"

namespace {

class CaptionsTest : public DataFolderTest {};

TEST_F(CaptionsTest, MissingFileIsCreatedWithTheDefaults) {
  Menuetexte_lesen();
  EXPECT_EQ(readFile(QStringLiteral("Beschriftung.men")), fixture(QStringLiteral("default_captions.men")));
  EXPECT_EQ(Beschriftungen.slot(1), QStringLiteral("Wohnung"));
  EXPECT_EQ(Beschriftungen.slot(13), QStringLiteral("Erhalten von"));
}

TEST_F(CaptionsTest, StoredCaptionsAreReadAndCutToTwentyCharacters) {
  Beschriftungssatz satz;
  satz.setSlot(1, QStringLiteral("Konto"));
  satz.setSlot(2, QStringLiteral("Kategorie"));
  writeFile(QStringLiteral("Beschriftung.men"), satz.bytes());
  Menuetexte_lesen();
  EXPECT_EQ(Beschriftungen.slot(1), QStringLiteral("Konto"));

  Beschriftungen.setSlot(3, QStringLiteral("Beschreibung der Buchung"));
  ASSERT_TRUE(Menuetexte_speichern());
  // Emptying the global first ensures that the slots checked below come from the file. The 24
  // characters put into slot 3 return as the first 20.
  Beschriftungen.clear();
  Menuetexte_lesen();
  EXPECT_EQ(Beschriftungen.slot(3), QStringLiteral("Beschreibung der Buc"));
  EXPECT_EQ(Beschriftungen.slot(2), QStringLiteral("Kategorie"));
  EXPECT_EQ(readFile(QStringLiteral("Beschriftung.men")).size(), 336);
}

TEST_F(CaptionsTest, ShortFileIsNotReplacedWithDefaults) {
  Beschriftungssatz satz;
  satz.setSlot(1, QStringLiteral("Konto"));
  // The 40 bytes still cover slot 1, while slot 2 reads as empty; the file must stay byte for byte
  // as it was.
  const QByteArray kurz = satz.bytes().left(40);
  writeFile(QStringLiteral("Beschriftung.men"), kurz);
  Menuetexte_lesen();
  EXPECT_EQ(Beschriftungen.slot(1), QStringLiteral("Konto"));
  EXPECT_EQ(Beschriftungen.slot(2), QString());
  EXPECT_EQ(readFile(QStringLiteral("Beschriftung.men")), kurz);
}

}  // namespace
