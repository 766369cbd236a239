/*
 * Checks an object that holds one sex: its name, species and kind, its likeness to another sex,
 * and how it reports changes and is stored. The expected table is compared with the number of
 * sexes, so a new sex needs a row here.
 */
#include "model/stock/sex_object.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "support/test_tree.h"

TEST(SexObjectTest, EveryRowOfTheSexTable) {
  enum TKind { F, M, N, X };
  const struct { TSexType sex; const char* name; TSpecies species; TKind kind; } kRows[] = {
      {sxEwe, "Ewe", spSheep, F},           {sxRam, "Ram", spSheep, M},          {sxWether, "Wether", spSheep, N},
      {sxHeifer, "Cow/Heifer", spBeef, F},  {sxBull, "Bull", spBeef, M},         {sxSteer, "Steer", spBeef, N},
      {sxHind, "Hind", spDeer, F},          {sxStag, "Stag", spDeer, M},         {sxMixedSheep, "Mixed", spSheep, X},
      {sxMixedBeef, "Mixed", spBeef, X},    {sxMixedDeer, "Mixed", spDeer, X},   {sxDairyHeifer, "Cow/Heifer", spDairy, F},
      {sxDairyBull, "Bull", spDairy, M},    {sxMixedDairy, "Mixed", spDairy, X},
  };
  ASSERT_EQ(std::size(kRows), static_cast<size_t>(kSexCount));
  for (const auto& row : kRows) {
    SCOPED_TRACE(static_cast<int>(row.sex));
    const TSexObject sex(nullptr, row.sex);
    EXPECT_EQ(sex.GetName(), row.name);
    EXPECT_EQ(sex.GetSpecies(), row.species);
    EXPECT_EQ(sex.IsFemale(), row.kind == F);
    EXPECT_EQ(sex.IsMale(), row.kind == M);
    EXPECT_EQ(sex.IsNeuter(), row.kind == N);
    EXPECT_EQ(sex.IsMixed(), row.kind == X);
  }
  // A value outside the table, as a damaged record could give, has an empty name and belongs to no
  // kind.
  const TSexObject damaged(nullptr, static_cast<TSexType>(99));
  EXPECT_EQ(damaged.GetName(), "");
  EXPECT_FALSE(damaged.IsFemale() || damaged.IsMale() || damaged.IsNeuter() || damaged.IsMixed());
}

TEST(SexObjectTest, IsLike) {
  const struct { TSexType self, other; bool want; } kCases[] = {
      {sxRam, sxWether, true},        {sxEwe, sxRam, false},          {sxBull, sxSteer, true},
      {sxStag, sxSteer, true},        {sxWether, sxRam, true},        {sxSteer, sxDairyBull, true},
      {sxSteer, sxHeifer, false},     {sxEwe, sxEwe, true},           {sxMixedSheep, sxBull, true},
      {sxHind, sxStag, false},        {sxDairyHeifer, sxHeifer, false}, {sxRam, sxBull, false},
  };
  // A male and a neuter are alike even across species, as stag and steer, but ram and bull, both
  // entire males, are not. Females of different species differ too, beef and dairy included. A
  // mixed sex is like whatever it is asked about.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.self) + " about " + std::to_string(c.other));
    EXPECT_EQ(TSexObject(nullptr, c.self).GetIsLike(c.other), c.want);
  }
  // The same holds the other way round: asked about a mixed sex of whatever species, every sex
  // answers yes.
  for (int s = 0; s < kSexCount; ++s)
    for (TSexType mixed : {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy})
      EXPECT_TRUE(TSexObject(nullptr, static_cast<TSexType>(s)).GetIsLike(mixed)) << s;
}

TEST(SexObjectTest, SettingNotifiesTheTreeAndTheLegacyFormIsOneByte) {
  TTestObject root(nullptr);
  auto* sex = root.Add<TSexObject>("Sex");
  sex->SetSex(sxEwe);
  // Setting the ewe on the new object raises no notice; the change to stag raises exactly one.
  EXPECT_EQ(root.Notices, 0);
  sex->SetSex(sxStag);
  EXPECT_EQ(root.Notices, 1);
  EXPECT_EQ(sex->GetChildName(0), "Sex");

  TMemoryStream out;
  sex->WriteStream(out);
  ASSERT_EQ(out.Size(), 1u);
  // Writing leaves the position at the end, so it goes back to the start before the read.
  out.SetPosition(0);
  TSexObject copy(nullptr);
  copy.ReadStream(out);
  EXPECT_EQ(copy.GetSex(), sxStag);
}
