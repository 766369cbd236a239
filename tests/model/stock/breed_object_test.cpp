/*
 * Checks the breed object: the fixed properties it looks up for its breed value, and its behaviour
 * as a node of the object tree. The first tests compare names, weights and factors with a second
 * copy of the breed table kept here. The later ones cover an out-of-range value, change notices,
 * undo and the one-byte legacy form. In that form the breed's number is stored as it is, so the
 * order of the breed values is part of the file format.
 */
#include "model/stock/breed_object.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "support/test_tree.h"

namespace {

// One expected row, looked up by its breed value, so the order of the rows does not matter. The
// last three columns are flags, written as 0 and 1 to keep the table narrow.
struct TBreedRow {
  TBreedType breed;
  const char* name;
  const char* shortName;
  TSpecies species;
  // Kept as a double so that quotients such as 535 / 0.7 are rounded only once, when they are cast
  // for the comparison.
  double female;  // kg, before rounding to single precision
  double wool, fecundity;
  // Codes repeat between species, and within dairy the three crosses share 1, so a code means
  // nothing without its species.
  int overseer;
  bool exotic, uk, deprecated;
};

// The breed table as published: cattle weights are the cow's weight over 0.7.
const TBreedRow kBreedRows[] = {
      {brRomney, "Romney", "Rom", spSheep, 80, 1.04, 0.92, 11, 0, 0, 0},
      {brCoopworth, "Coopworth", "Coop", spSheep, 90, 0.96, 1, 2, 0, 0, 0},
      {brPerendale, "Perendale", "Peren", spSheep, 70, 0.85, 0.96, 9, 0, 0, 0},
      {brCorriedale, "Corriedale", "Corr", spSheep, 75, 1.04, 0.92, 3, 0, 0, 0},
      {brMerino, "Merino", "Mer", spSheep, 74, 1.06, 0.88, 7, 0, 0, 0},
      {brOxford, "Oxford", "Oxfd", spSheep, 107, 0.75, 1, 8, 1, 0, 0},
      {brTexel, "Texel", "Texel", spSheep, 90, 0.66, 1, 14, 0, 0, 0},
      {brDorsetDown, "Dorset Down", "Dorst", spSheep, 100, 0.55, 1, 4, 1, 0, 0},
      {brSuffolk, "Suffolk", "Suff", spSheep, 100, 0.6, 1, 13, 1, 0, 0},
      {brPollDorset, "Poll Dorset", "Poll", spSheep, 95, 0.6, 1, 10, 1, 0, 0},
      {brSouthdown, "South Down", "SDown", spSheep, 75, 0.5, 1, 12, 1, 0, 0},
      {brBorderL, "Border Leicester", "Border", spSheep, 95, 0.88, 1, 0, 1, 0, 0},
      {brCheviot, "Cheviot", "Chev", spSheep, 55, 0.58, 1, 1, 0, 0, 0},
      {brBeefType, "Beef Type", "Beef", spBeef, 535 / 0.7, 1, 1, 1, 0, 0, 0},
      {brDairyCross, "Dairy Cross", "Dairy", spBeef, 600 / 0.7, 1, 1, 5, 0, 0, 0},
      {brFriesian, "Friesian", "Fries", spBeef, 650 / 0.7, 1, 1, 6, 0, 0, 0},
      {brAngus, "Angus", "Angus", spBeef, 520 / 0.7, 1, 1, 0, 0, 0, 0},
      {brHereford, "Hereford", "Herfd", spBeef, 550 / 0.7, 1, 1, 7, 0, 0, 0},
      {brSimmental, "Simmental", "Simtl", spBeef, 650 / 0.7, 1, 1, 11, 1, 0, 0},
      {brCharolais, "Charolais", "Char", spBeef, 675 / 0.7, 1, 1, 3, 1, 0, 0},
      {brSouthDevon, "South Devon", "SDvn", spBeef, 640 / 0.7, 1, 1, 12, 1, 0, 0},
      {brLimousin, "Limousin", "Lim", spBeef, 542.5 / 0.7, 1, 1, 9, 1, 0, 0},
      {brBlonde, "Blonde d'Aquitane", "Blond", spBeef, 650 / 0.7, 1, 1, 2, 1, 0, 0},
      {brMaineAnjou, "Maine Anjou", "Maine", spBeef, 700 / 0.7, 1, 1, 10, 1, 0, 0},
      {brChianina, "Chianina", "Chia", spBeef, 625 / 0.7, 1, 1, 4, 1, 0, 0},
      {brJersey, "Jersey", "Jersy", spBeef, 485 / 0.7, 1, 1, 8, 0, 0, 0},
      {brRedDeer, "Red Deer", "Red", spDeer, 130, 1, 1, 1, 0, 0, 0},
      {brRedxWap, "Red x Wapiti", "RxW", spDeer, 150, 1, 1, 2, 0, 0, 0},
      {brWapiti, "Wapiti", "Wap", spDeer, 170, 1, 1, 3, 0, 0, 0},
      {brFriesian1, "Friesian", "Fries", spDairy, 650 / 0.7, 1, 1, 0, 0, 0, 0},
      {brJersey1, "Jersey", "Jersy", spDairy, 485 / 0.7, 1, 1, 2, 0, 0, 0},
      {brKiwiX, "Kiwi X", "KiwiX", spDairy, 567.5 / 0.7, 1, 1, 1, 0, 0, 0},
      {brFriesianX, "Friesian X(F12J4)", "F12J4", spDairy, 608.5 / 0.7, 1, 1, 1, 0, 0, 0},
      {brJerseyX, "Jersey X (J12F4)", "J12F4", spDairy, 526 / 0.7, 1, 1, 1, 0, 0, 0},
      {brAyrshire, "Ayrshire", "Ayr", spDairy, 567.5 / 0.7, 1, 1, 3, 0, 0, 0},
      {brOtherDairy, "Other Dairy", "Other", spDairy, 567.5 / 0.7, 1, 1, 3, 0, 0, 0},
      {brUKSheep1, "60-69 kg", "60-69", spSheep, 80, 1, 1.07, 0, 0, 1, 0},
      {brUKSheep2, "70-99 kg", "70-79", spSheep, 90, 1, 1.21, 0, 0, 1, 0},
      {brUKSheep3, "80+ kg", "80+", spSheep, 100, 1, 1.28, 0, 0, 1, 0},
      {brUKBeef1, "<500 kg", "-500", spBeef, 225 / 0.7, 1, 1, 0, 0, 1, 1},
      {brUKBeef2, "500-600 kg", "5-600", spBeef, 275 / 0.7, 1, 1, 0, 0, 1, 1},
      {brUKBeef3, "600-700 kg", "6-700", spBeef, 325 / 0.7, 1, 1, 0, 0, 1, 1},
      {brUKBeef4, "<800 kg", "<800", spBeef, 375 / 0.7, 1, 1, 0, 0, 1, 0},
      {brUKBeef5, "800-1000 kg", "800-1K", spBeef, 450 / 0.7, 1, 1, 0, 0, 1, 0},
      {brUKBeef6, "1000-1200 kg", "1K-1200", spBeef, 550 / 0.7, 1, 1, 0, 0, 1, 0},
      {brUKBeef7, "1200+ kg", "1200+", spBeef, 625 / 0.7, 1, 1, 0, 0, 1, 0},
};

}  // namespace

TEST(BreedObjectTest, EveryRowOfTheBreedTable) {
  // A breed added to the program without a row here fails at this point instead of going untested.
  ASSERT_EQ(std::size(kBreedRows), static_cast<size_t>(kBreedCount));
  for (const auto& row : kBreedRows) {
    SCOPED_TRACE(row.name);
    // The properties come from the breed value alone, so the object needs no parent.
    const TBreedObject breed(nullptr, row.breed);
    EXPECT_EQ(breed.GetName(), row.name);
    EXPECT_EQ(breed.GetShortName(), row.shortName);
    EXPECT_EQ(breed.GetSpecies(), row.species);
    EXPECT_FLOAT_EQ(breed.MatureWtFemale(), static_cast<float>(row.female));
    EXPECT_FLOAT_EQ(breed.WoolGrowthFactor(), static_cast<float>(row.wool));
    EXPECT_FLOAT_EQ(breed.FecundityFactor(), static_cast<float>(row.fecundity));
    EXPECT_EQ(breed.OverseerBreed(), row.overseer);
    EXPECT_EQ(breed.IsExotic(), row.exotic);
    EXPECT_EQ(breed.UK(), row.uk);
    EXPECT_EQ(breed.Deprecated(), row.deprecated);
  }
}

TEST(BreedObjectTest, MaleAndNeuterWeightsBySpecies) {
  // For Angus the cow's weight is 520 / 0.7 = 742.86 kg, the male is 1.4 times that, 1040 kg, and
  // the neuter is the male's weight over 1.25, 832 kg. Sheep take both from the ewe: 80 kg gives
  // 104 and 92. Deer have a neuter weight of 0, so it must not be used as a divisor.
  const struct { TBreedType breed; float male, neuter; } kCases[] = {
      {brRomney, 104.0f, 92.0f},                                                     // x 1.3, x 1.15
      {brAngus, static_cast<float>(520 / 0.7 * 1.4), static_cast<float>(520 / 0.7 * 1.4 / 1.25)},
      {brKiwiX, static_cast<float>(567.5 / 0.7 * 1.4), static_cast<float>(567.5 / 0.7 * 1.4 / 1.25)},
      {brWapiti, 340.0f, 0.0f},                                                      // deer: x 2, no neuters
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.breed));
    const TBreedObject breed(nullptr, c.breed);
    EXPECT_FLOAT_EQ(breed.MatureWtMale(), c.male);
    EXPECT_FLOAT_EQ(breed.MatureWtNeuter(), c.neuter);
  }
  EXPECT_NEAR(TBreedObject(nullptr, brBeefType).MatureWtFemale(), 764.2857f, 1e-3f);
}

TEST(BreedObjectTest, ADamagedValueReadsAsANamelessBreedWithoutWeight) {
  TTestObject root(nullptr);
  auto* breed = root.Add<TBreedObject>("Breed");
  TMemoryStream bytes;
  // Breed values end at 45, so 200 matches no breed.
  bytes.WriteByte(200);
  // Writing leaves the position behind the byte, so the stream is rewound before it is read.
  bytes.SetPosition(0);
  breed->ReadStream(bytes);
  // Reading keeps the unknown value rather than rejecting or replacing it. Only the properties
  // fall back: an empty name, sheep as the species, weights of 0 and a wool factor of 1, which
  // leaves a product unchanged.
  EXPECT_EQ(breed->GetBreed(), 200);
  EXPECT_EQ(breed->GetName(), "");
  EXPECT_EQ(breed->GetSpecies(), spSheep);
  EXPECT_EQ(breed->MatureWtFemale(), 0.0f);
  EXPECT_EQ(breed->MatureWtMale(), 0.0f);
  EXPECT_EQ(breed->WoolGrowthFactor(), 1.0f);
}

TEST(BreedObjectTest, SettingANewBreedNotifiesTheTreeThenOnChangeOnce) {
  TTestObject root(nullptr);
  auto* breed = root.Add<TBreedObject>("Breed");
  std::vector<std::string> calls;
  breed->SetOnChange([&](TBreedObject& ASender) {
    // The text records the notice count at the moment of the call. If OnChange ran before the tree
    // was told, it would read "after 0 notice"; a second call would add a second entry.
    calls.push_back(ASender.GetName() + " after " + std::to_string(root.Notices) + " notice");
  });
  // A new object starts as brRomney, so this sets the value it already has and must stay silent.
  breed->SetBreed(brRomney);  // unchanged
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(root.Notices, 0);
  breed->SetBreed(brTexel);
  EXPECT_EQ(calls, std::vector<std::string>{"Texel after 1 notice"});

  // The snapshot holds Texel, so undoing goes back there and drops Merino.
  breed->SaveSnapshot();
  breed->SetBreed(brMerino);
  breed->Undo(0);
  EXPECT_EQ(breed->GetBreed(), brTexel);
}

TEST(BreedObjectTest, LegacyFormIsTheOneByteAndTheChildIsNamedBreed) {
  const TBreedObject breed(nullptr, brUKBeef7);
  TMemoryStream out;
  breed.WriteStream(out);
  EXPECT_EQ(out.Size(), 1u);
  out.SetPosition(0);
  // brUKBeef7 is the last of the 46 breeds, counted from 0. A breed inserted before it would
  // change the meaning of bytes already saved.
  EXPECT_EQ(out.ReadByte(), 45);
  ASSERT_EQ(breed.GetChildCount(), 1);
  EXPECT_EQ(breed.GetChildName(0), "Breed");

  // The copy starts as brRomney, so the final check can pass only if the byte was really read.
  TBreedObject copy(nullptr);
  out.SetPosition(0);
  copy.ReadStream(out);
  EXPECT_EQ(copy.GetBreed(), brUKBeef7);
}
