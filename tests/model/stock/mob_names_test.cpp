// The mob's names, its ageing links and the dependencies between mobs, over real enterprises and mob lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_out.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"
#include "support/enterprise_plan.h"
#include "support/fake_message_prompt.h"

// A name set at a month code holds from that month on. GetName joins the names that fall in the
// display range with an arrow, while a call given a month takes the one name in force then.
TEST(MobNamesTest, TheNameCombinesTheNamesOfTheDisplayRange) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise(spSheep, "Flock");
  TMob& ewes = S.AddMob(ent, "Ewes");
  ewes.GetNames().SetByCode(202101, "Old ewes");
  EXPECT_EQ(ewes.GetName(), "Ewes -> Old ewes");
  EXPECT_EQ(ewes.LongName(), "Flock: Ewes -> Old ewes");
  EXPECT_EQ(ewes.QualifiedName(false, true, 202102), "Flock: Old ewes");
  EXPECT_EQ(ewes.QualifiedName(false, false, 202007), "Ewes");
  EXPECT_EQ(ewes.NameWithPlan(), "Plan Ewes -> Old ewes");
  // Six months from July 2020 end in December, before the January name starts.
  S.Farm->GetCalendar().GetDisplay().SetCount(6);
  EXPECT_EQ(ewes.GetName(), "Ewes");
  EXPECT_EQ(ewes.GetIDString(), "M0E0");
  EXPECT_EQ(S.AddMob(S.AddEnterprise(), "Steers").GetIDString(), "M0E1");
}

TEST(MobNamesTest, ANewMobsNameIsMadeUniqueAtTheRunsFirstMonth) {
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  S.AddMob(ent, "Ewes");
  S.AddMob(ent, "Ewes 2");
  // The number is taken off before a free one is sought, so the second Ewes 2 becomes Ewes 3
  // rather than Ewes 2 2. A name with no clash, such as Lambs, is left alone.
  TMob& copy = S.AddMob(ent, "Ewes 2");
  copy.MakeNameUnique();
  EXPECT_EQ(copy.GetNames().GetByCode(S.FirstCode()), "Ewes 3");
  TMob& lambs = S.AddMob(ent, "Lambs");
  lambs.MakeNameUnique();
  EXPECT_EQ(lambs.GetNames().GetByCode(S.FirstCode()), "Lambs");
}

TEST(MobNamesTest, TheEssentialNameDropsBlanksAndTrailingDigits) {
  TEnterprisePlan S;
  // The trailing 2019 goes with the blanks around it; the 1 in R1 stays since it isn't at the end.
  TMob& mob = S.AddMob(S.AddEnterprise(), "  R1 Ewes 2019 ");
  EXPECT_EQ(mob.GetEssentialName(S.FirstCode()), "R1 Ewes");
}

// A name that no mob carries changes nothing, whether the state was None or Hoggets. A known name
// sets the link and the aged state together, and None clears both.
TEST(MobNamesTest, TheOpenStateIsSetByTheNameOfAnotherMob) {
  TEnterprisePlan S;
  S.SetLongTerm(true);
  TEnterprise& ent = S.AddEnterprise();
  TMob& hoggets = S.AddMob(ent, "Hoggets");
  TMob& ewes = S.AddMob(ent, "Ewes");
  EXPECT_EQ(ewes.GetOpenStateAsString(), "None");
  ewes.SetOpenStateAsString("Nobody");
  EXPECT_EQ(ewes.GetOpenStateAsString(), "None");
  EXPECT_EQ(ewes.GetOtherMobObject(), nullptr);
  ewes.SetOpenStateAsString("Hoggets");
  EXPECT_EQ(ewes.GetOtherMobObject(), &hoggets);
  EXPECT_EQ(ewes.GetOpenState(), osAged);
  EXPECT_EQ(ewes.GetOpenStateAsString(), "Hoggets");
  ewes.SetOpenStateAsString("Nobody");
  EXPECT_EQ(ewes.GetOpenStateAsString(), "Hoggets");
  ewes.SetOpenStateAsString("None");
  EXPECT_EQ(ewes.GetOtherMobObject(), nullptr);
  EXPECT_EQ(ewes.GetRawOpenState(), osNone);
}

TEST(MobNamesTest, TheOpenStateMenuOffersOnlyMobsThatCanBeAgedFrom) {
  TEnterprisePlan S;
  S.SetLongTerm(true);
  TEnterprise& ent = S.AddEnterprise();
  const auto add = [&](const char* AName, TSexType ASex, bool AMixedAge) -> TMob& {
    TMob& mob = S.AddMob(ent, AName);
    mob.GetMobClass().GetSex().SetSex(ASex);
    mob.SetMixedAge(AMixedAge);
    return mob;
  };
  TMob& hoggets = add("Hoggets", sxEwe, false);
  TMob& twoTooth = add("Two-tooth", sxEwe, false);
  TMob& fourTooth = add("Four-tooth", sxEwe, false);
  add("Mixed", sxEwe, true);
  add("Rams", sxRam, false);
  TMob& lambs = add("Lambs", sxEwe, false);
  TMob& taken = add("Taken", sxEwe, false);
  TMob& other = add("Other", sxEwe, false);
  twoTooth.SetOtherMob(&hoggets);
  twoTooth.SetOpenState(osAged);
  fourTooth.SetOtherMob(&twoTooth);
  fourTooth.SetOpenState(osAged);
  other.SetOtherMob(&taken);
  other.SetOpenState(osAged);
  std::vector<std::string> items{"stale"};
  // Two-tooth ages from Hoggets and Four-tooth from Two-tooth, so offering either would close a
  // loop. Mixed is of mixed age, Rams differs in sex, and Taken already has Other ageing from it.
  hoggets.FillOpenStateMenu(items);
  EXPECT_EQ(items, (std::vector<std::string>{"Lambs", "Other", "None"}));
  // For Lambs, Four-tooth is free as nothing ages from it, while Hoggets and Two-tooth are both
  // spoken for.
  lambs.FillOpenStateMenu(items);
  EXPECT_EQ(items, (std::vector<std::string>{"Four-tooth", "Other", "None"}));
}

TEST(MobNamesTest, DependenciesFollowAgeingLinksAndTransfers) {
  TEnterprisePlan S;
  S.SetLongTerm(true);
  TEnterprise& ent = S.AddEnterprise();
  TMob& lambs = S.AddMob(ent, "Lambs");
  TMob& hoggets = S.AddMob(ent, "Hoggets");
  TMob& ewes = S.AddMob(ent, "Ewes");
  hoggets.SetOtherMob(&lambs);
  hoggets.SetOpenState(osAged);
  AddTestTransfer(hoggets, "Ewes", EncodeDate(2021, 3, 1));
  // GetDependsOn looks at ageing links and not at transfers, which GetDependsOn1 does count.
  EXPECT_TRUE(hoggets.GetDependsOn(&lambs));
  EXPECT_FALSE(ewes.GetDependsOn(&hoggets));
  EXPECT_TRUE(ewes.HasTransfersFromMob(&hoggets));
  EXPECT_TRUE(ewes.HasTransfersFrom(&ent));
  EXPECT_FALSE(hoggets.HasTransfersFrom(&ent));
  EXPECT_TRUE(ewes.GetDependsOn1(&hoggets));
  S.Plan.ClearTempFlags();
  EXPECT_TRUE(ewes.GetDependsOn2(&hoggets));
  // Ewes reaches Lambs in two steps, by the transfer from Hoggets and then by the ageing from
  // Lambs; the chain doesn't run backwards.
  EXPECT_TRUE(ewes.DependsOnMob(&lambs));
  EXPECT_FALSE(lambs.DependsOnMob(&ewes));
}

// Cows sends its animals to Calves, and Heifers ages from Calves, so Cows affects Heifers through
// both links. Outside the long term even a mob's effect on itself is denied.
TEST(MobNamesTest, AffectsNumbersOfFollowsAgeingAndConvertsTransfersOfAll) {
  TFakeMessagePrompt prompt;
  TEnterprisePlan S;
  TEnterprise& ent = S.AddEnterprise();
  TMob& cows = S.AddMob(ent, "Cows");
  TMob& heifers = S.AddMob(ent, "Heifers");
  TMob& calves = S.AddMob(ent, "Calves");
  heifers.SetOtherMob(&calves);
  heifers.SetOpenState(osAged);
  TTransferOut& transfer = AddTestTransfer(cows, "Calves", EncodeDate(2021, 3, 1));
  transfer.GetSell().SetVerb(svAll);
  transfer.GetAdult().SetModelNum(37);
  EXPECT_FALSE(cows.AffectsNumbersOf(&cows, 0, false));
  S.SetLongTerm(true);
  EXPECT_TRUE(cows.AffectsNumbersOf(&cows, 0, false));
  EXPECT_TRUE(calves.AffectsNumbersOf(&heifers, 0, false));
  EXPECT_FALSE(heifers.AffectsNumbersOf(&calves, 0, false));
  EXPECT_TRUE(cows.AffectsNumbersOf(&heifers, 0, false));
  // Counting from the transfer's own date leaves that transfer out.
  EXPECT_FALSE(cows.AffectsNumbersOf(&heifers, transfer.GetDateInt(), false));
  EXPECT_TRUE(prompt.Shown().empty());

  // With the last argument true the svAll transfer is turned into a fixed 37, the model number set
  // above, and one message is shown. That breaks the chain, so the answer is false now and stays
  // false when asked again without converting.
  EXPECT_FALSE(cows.AffectsNumbersOf(&heifers, 0, true));
  EXPECT_EQ(transfer.GetSell().GetVerb(), svNumber);
  EXPECT_FLOAT_EQ(transfer.GetSell().GetAmount(), 37);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "The " + transfer.DateAsString() +
                                        " transfer from Cows has been converted from \"All\" to a fixed number.  This "
                                        "is done to protect calf numbers from a feedback loop.");
  EXPECT_FALSE(cows.AffectsNumbersOf(&heifers, 0, false));
}
