/*
 * Checks how an energy book is listed for a flat and what choosing it leaves behind. The ending of
 * the file name gives the kind of energy, the flat's .Ste file gives the unit for heating oil, and
 * the mode decides how currency and unit are joined. Energiebuch_waehlen brings these together for
 * the house and flat in AktivesObjekt and AktiveWohnung and writes the result to globals. The
 * fixture therefore sets both names before each test, and the choice test resets the result
 * globals before each case.
 */
#include "records/core/listenwahl.h"

#include <gtest/gtest.h>

#include "records/core/datenhaltung.h"
#include "records/core/optionen.h"
#include "tests/support/data_folder.h"

namespace {

using S = Energiesorte;

// Every cell of the unit-text table, with a currency text that carries blanks.
TEST(EnergyUnitText, EveryKindInEveryMode) {
  // The blanks around the currency must be gone in the result. Those in the expected texts belong
  // to the unit.
  const QString w = QStringLiteral(" € ");
  struct Fall {
    qint32 modus;
    S sorte;
    qint32 heizoel;
    const char* einheit;  // nullptr: the mode sets none
  };
  // Modes 4, 6 and 7 put the currency before the unit, 5 writes a price per unit, and 8 gives the
  // unit alone after a blank. Heating oil has no slash in mode 5, and its number picks Liter, kW/h
  // or h for 1, 2 and 3. Other modes and the numbers 0 and 4 set no unit.
  const Fall faelle[] = {
      {4, S::Strom, 1, "€ Kwh"},     {6, S::Strom, 1, "€ Kwh"},     {7, S::Strom, 1, "€ Kwh"},
      {5, S::Strom, 1, "€/Kwh"},     {8, S::Strom, 1, " Kwh"},      {4, S::Gas, 1, "€kWh"},
      {6, S::Gas, 1, "€kWh"},        {7, S::Gas, 1, "€kWh"},        {5, S::Gas, 1, "€/kWh"},
      {8, S::Gas, 1, " kWh"},        {4, S::Wasser, 1, "€ m³"},     {6, S::Wasser, 1, "€ m³"},
      {7, S::Wasser, 1, "€ m³"},     {5, S::Wasser, 1, "€/m³"},     {8, S::Wasser, 1, " m³"},
      {4, S::Heizoel, 1, "€ Liter"}, {5, S::Heizoel, 1, "€ Liter"}, {8, S::Heizoel, 1, " Liter"},
      {6, S::Heizoel, 2, "€ kW/h"},  {5, S::Heizoel, 2, "€ kW/h"},  {8, S::Heizoel, 2, " kW/h"},
      {7, S::Heizoel, 3, "€ h"},     {5, S::Heizoel, 3, "€ h"},     {8, S::Heizoel, 3, " h"},
      {3, S::Strom, 1, nullptr},     {3, S::Heizoel, 1, nullptr},   {1, S::Gas, 1, nullptr},
      {9, S::Wasser, 1, nullptr},    {4, S::Heizoel, 4, nullptr},   {8, S::Heizoel, 0, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "mode " << f.modus << " kind " << int(f.sorte) << " unit " << f.heizoel);
    const std::optional<QString> einheit = Energieeinheit_fuer(f.modus, f.sorte, w, f.heizoel);
    if (f.einheit)
      EXPECT_EQ(einheit, QString::fromUtf8(f.einheit));
    else
      EXPECT_FALSE(einheit.has_value());
  }
}

TEST(EnergyKind, FollowsTheLastFourCharactersInAnyCase) {
  // Empty braces mean no kind: an unknown letter, the master file's own ending, and a name shorter
  // than four characters.
  const std::pair<const char*, std::optional<S>> faelle[] = {
      {"Haus_EG.Seg", S::Strom}, {"Haus_EG.seg", S::Strom},  {"Haus_EG.SEG", S::Strom},
      {"Haus_EG.geg", S::Gas},   {"Haus_EG.Weg", S::Wasser}, {"Haus_EG.heg", S::Heizoel},
      {"Haus_EG.Xeg", {}},       {"Haus_EG.Ste", {}},        {"eg", {}},
  };
  for (const auto& [name, sorte] : faelle) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Energiesorte_von(QString::fromLatin1(name)), sorte);
  }
  EXPECT_EQ(Energieartwort(S::Heizoel), QStringLiteral("Heizöl"));
  EXPECT_EQ(Zeitraumtitel(S::Gas), QStringLiteral("Daten berechnen für Energieart > Gas"));
}

class EnergyBooks : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    opt_anlegen();
    AktivesObjekt = QStringLiteral("Haus");
    AktiveWohnung = QStringLiteral("EG");
  }
  // The contents are zero bytes, as the listing is tested by file names alone.
  void anlegen(const QStringList& namen) {
    for (const QString& n : namen) writeFile(n, QByteArray(440, '\0'));
  }
  // An energy master file whose heating-oil unit is `einheit`.
  void stammdaten(const QString& name, qint32 einheit, int groesse = 416) {
    // The unit is a 32-bit number at offset 408, lowest byte first, so 3 is stored as 3, 0, 0, 0.
    // It ends at byte 412, and a smaller file gets no unit, which also keeps the loop inside the
    // array.
    QByteArray b(groesse, '\0');
    if (groesse >= 412)
      for (int i = 0; i < 4; ++i) b[408 + i] = char((einheit >> (8 * i)) & 0xff);
    writeFile(name, b);
  }
};

TEST_F(EnergyBooks, TheFlatsBooksOfItsHouseInAnyCaseSorted) {
  // "Haus_EGK.Geg" begins like the books of flat EG but belongs to another flat. The .Ste, .Xeg
  // and .Bew files are not energy books.
  anlegen({"Haus.kvd", "Haus_EG.Weg", "Haus_EG.seg", "Haus_EG.HEG", "Haus_EG.Ste", "Haus_EG.Xeg", "Haus_EG.Bew",
           "Haus_OG.Geg", "Anders_EG.Geg", "Haus_EGK.Geg",
           // Flat "EG_Keller" of "Haus", or flat "Keller" of the house "Haus_EG": the longer house owns it.
           "Haus_EG.kvd", "Haus_EG_Keller.Seg"});
  struct Fall {
    const char* objekt;
    const char* wohnung;
    QStringList buecher;
  };
  // The order ignores case, as HEG, seg, Weg shows. Because Haus_EG.kvd makes "Haus_EG" a house of
  // its own, "EG_Keller" of "Haus" gets nothing, and an empty flat name gets nothing either.
  const Fall faelle[] = {
      {"Haus", "EG", {"Haus_EG.HEG", "Haus_EG.seg", "Haus_EG.Weg"}},
      {"Haus", "OG", {"Haus_OG.Geg"}},
      {"Haus", "EG_Keller", {}},
      {"Haus_EG", "Keller", {"Haus_EG_Keller.Seg"}},
      {"Haus", "DG", {}},
      {"Haus", "", {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.objekt << " / " << f.wohnung);
    EXPECT_EQ(Energiebuecher(QString::fromLatin1(f.objekt), QString::fromLatin1(f.wohnung)), f.buecher);
  }
}

TEST_F(EnergyBooks, HeatingOilUnitFromTheFlatsMasterFile) {
  stammdaten(QStringLiteral("Haus_EG.Ste"), 3);
  stammdaten(QStringLiteral("Haus_OG.ste"), 0);
  stammdaten(QStringLiteral("Haus_DG.Ste"), 2, 100);  // shorter than one record
  stammdaten(QStringLiteral("Haus_UG.Ste"), 2);
  // Litres, number 1, are the fallback: OG stores 0, the file of DG is too short and Keller has
  // none.
  const std::pair<const char*, qint32> faelle[] = {{"EG", 3}, {"OG", 1}, {"DG", 1}, {"UG", 2}, {"Keller", 1}};
  for (const auto& [wohnung, einheit] : faelle) {
    SCOPED_TRACE(wohnung);
    EXPECT_EQ(Heizoel_Einheit_lesen(QStringLiteral("Haus"), QString::fromLatin1(wohnung)), einheit);
  }
}

// What "Weiter >>" leaves for the energy window of each mode.
TEST_F(EnergyBooks, ChoosingABookSetsTheStateOfItsMode) {
  // Unit 3 makes the heating-oil cases below read "h" instead of the fallback "Liter".
  stammdaten(QStringLiteral("Haus_EG.Ste"), 3);
  struct Fall {
    qint32 modus;
    const char* eintrag;
    bool gewaehlt;
    const char* endung;
    const char* art;
    const char* einheit;
    qint32 aktion;
    qint32 satznummer;
  };
  // Before each case: the state another book left behind.
  const Fall faelle[] = {
      {4, "Haus_EG.seg", true, ".seg", "alt", "€ Kwh", 9, 0},   {5, "Haus_EG.Geg", true, ".Geg", "Gas", "€/kWh", 1, 7},
      {6, "Haus_EG.Weg", true, ".Weg", "Wasser", "€ m³", 9, 7}, {7, "Haus_EG.heg", true, ".heg", "Heizöl", "€ h", 9, 7},
      {8, "Haus_EG.Heg", true, ".Heg", "Heizöl", " h", 3, 7},   {8, "Haus_EG.geg", true, ".geg", "Gas", " kWh", 3, 7},
      {3, "Haus_EG.Seg", false, ".alt", "alt", "alt", 9, 7},    {5, "Haus_EG.Xeg", false, ".alt", "alt", "alt", 9, 7},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "mode " << f.modus << " " << f.eintrag);
    // These values differ from everything a successful choice sets, so a global that still holds
    // one was left alone. Mode 4 resets Satznummer to 0 and keeps Energieart, mode 5 sets Aktion
    // to 1 and mode 8 to 3. A refused choice changes none of them.
    Energieendung = QStringLiteral(".alt");
    Energieart = Energieeinheit = Energiedateiname = QStringLiteral("alt");
    Aktion = 9;
    Satznummer = 7;
    EXPECT_EQ(Energiebuch_waehlen(f.modus, QString::fromLatin1(f.eintrag)), f.gewaehlt);
    EXPECT_EQ(Energieendung, QString::fromUtf8(f.endung));
    EXPECT_EQ(Energieart, QString::fromUtf8(f.art));
    EXPECT_EQ(Energieeinheit, QString::fromUtf8(f.einheit));
    // The file name is put together from the active house, the flat and the ending, which keeps
    // its letter case from the chosen entry.
    EXPECT_EQ(Energiedateiname, f.gewaehlt ? QStringLiteral("Haus_EG") + Energieendung : QStringLiteral("alt"));
    EXPECT_EQ(Aktion, f.aktion);
    EXPECT_EQ(Satznummer, f.satznummer);
  }
}

// A flat without master data does not take the unit of the flat read before.
TEST_F(EnergyBooks, HeatingOilWithoutMasterDataIsCountedInLitres) {
  // Only the other flat has a master file, with hours as its unit. The active flat is EG, so an
  // hour in the result would come from the wrong flat.
  stammdaten(QStringLiteral("Haus_OG.Ste"), 3);
  // The book itself is not written to the folder; the choice works from the name.
  ASSERT_TRUE(Energiebuch_waehlen(6, QStringLiteral("Haus_EG.Heg")));
  EXPECT_EQ(Energieeinheit, QStringLiteral("€ Liter"));
}

}  // namespace
