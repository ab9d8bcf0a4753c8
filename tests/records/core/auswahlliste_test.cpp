#include <gtest/gtest.h>

#include "records/core/auswahlliste.h"

namespace {

TEST(PickList, TakesEachValueOnceInItsFirstSpelling) {
  Auswahlliste liste;
  const struct {
    const char* wert;
    bool aufgenommen;
  } faelle[] = {
      {"Heizung", true}, {"heizung", false}, {"HEIZUNG", false}, {"", false},      {" ", false},
      {"  ", true},      {"Äpfel", true},    {"äpfel", false},   {"ÄPFEL", false}, {"Apfel", true},
      {"Straße", true},  {"STRASSE", true},  {"Heizung ", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    EXPECT_EQ(liste.aufnehmen(QString::fromUtf8(f.wert)), f.aufgenommen);
  }
  EXPECT_EQ(liste.werte(), (QStringList{"Heizung", "  ", QStringLiteral("Äpfel"), "Apfel", QStringLiteral("Straße"),
                                        "STRASSE", "Heizung "}));
  EXPECT_EQ(liste.rowCount(), 7);
  EXPECT_EQ(liste.data(liste.index(2)).toString(), QStringLiteral("Äpfel"));
}

TEST(PickList, SortsAsGermanUsersExpect) {
  Auswahlliste liste;
  for (const char* w :
       {"Zaun", "öl", "Ofen", "Äpfel", "apfel", "Müll", "Mull", "Abwasser", "Übergabe", "Ufer", "Strom"})
    liste.aufnehmen(QString::fromUtf8(w));
  liste.sortieren();
  QStringList erwartet;
  for (const char* w :
       {"Abwasser", "apfel", "Äpfel", "Mull", "Müll", "Ofen", "öl", "Strom", "Übergabe", "Ufer", "Zaun"})
    erwartet << QString::fromUtf8(w);
  EXPECT_EQ(liste.werte(), erwartet);
}

TEST(PickList, SortedListKeepsEveryNewValueInOrder) {
  Auswahlliste liste;
  for (const char* w : {"Zaun", "Abwasser"}) liste.aufnehmen(QString::fromUtf8(w));
  liste.setSortiert(true);
  EXPECT_EQ(liste.werte(), (QStringList{"Abwasser", "Zaun"}));
  for (const char* w : {"Müll", "mull", "Ofen", "zaun", "Äpfel"}) liste.aufnehmen(QString::fromUtf8(w));
  EXPECT_EQ(liste.werte(),
            (QStringList{"Abwasser", QStringLiteral("Äpfel"), "mull", QStringLiteral("Müll"), "Ofen", "Zaun"}));
}

TEST(PickList, EmptyingForgetsTheValues) {
  Auswahlliste liste;
  liste.aufnehmen(QStringLiteral("Miete"));
  liste.leeren();
  EXPECT_EQ(liste.rowCount(), 0);
  EXPECT_TRUE(liste.aufnehmen(QStringLiteral("miete")));
}

}  // namespace
