/*
 * Checks how a mob's histogram is set up from its species, how animals are counted from fractional
 * bins, and how a live weight is taken. Live weight is body weight plus fleece and pregnancy
 * weight, and a weight out of range leaves the mob as it was.
 */
#include "model/stock/mob_hist.h"

#include <gtest/gtest.h>

#include "model/stock/hist.h"

namespace {

TEST(MobHist, BinsFollowTheSpeciesAndHoldWholeAnimals) {
  const struct {
    TSpecies Species;
    float Units;
  } kCases[] = {{spSheep, 1}, {spBeef, 10}, {spDeer, 3}, {spDairy, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.Species));
    TMobHist adults(c.Species);
    EXPECT_FLOAT_EQ(adults.GetHist().GetUnitsPerBin(), c.Units);
    EXPECT_TRUE(adults.GetHist().GetDiscrete());
    EXPECT_FALSE(adults.GetAny());
  }
}

TEST(MobHist, NumberRoundsHalvesToEvenAndALiveWeight2000KgOrMoreEitherSideOfNothingIsIgnored) {
  TMobHist adults(spSheep);
  // Discrete bins hold whole animals, so the setting goes off before half an animal is stored.
  adults.GetHist().SetDiscrete(false);
  adults.GetHist().SetData(40, 2.5f);
  EXPECT_EQ(adults.GetNumber(), 2);
  adults.GetHist().SetData(41, 1);
  EXPECT_EQ(adults.GetNumber(), 4);  // 3.5

  TMobHist mob(spSheep);
  mob.GetHist().SetNormal(40, 4, 100);
  mob.SetLiveWt(45);
  EXPECT_NEAR(mob.GetLiveWt(), 45, 1e-3);
  mob.SetLiveWt(2000);
  EXPECT_NEAR(mob.GetLiveWt(), 45, 1e-3);
  mob.WoolWt = 3;
  mob.PregWt = 2;
  // 45 less 3 of wool and 2 of pregnancy is 40.
  EXPECT_NEAR(mob.GetBodyWt(), 40, 1e-3);
  // A fleece far heavier than the animal leaves a live weight of billions below nothing: more bins than it can hold.
  mob.SetLiveWt(-8.8e9f);
  EXPECT_NEAR(mob.GetLiveWt(), 45, 1e-3);
  mob.SetLiveWt(-1999);
  EXPECT_LT(mob.GetLiveWt(), 0);
  mob.Clear();
  EXPECT_EQ(mob.GetNumber(), 0);
  EXPECT_EQ(mob.WoolWt, 0);
  EXPECT_EQ(mob.PregWt, 0);
}

}  // namespace
