// The transfer and farmlet-move editors' rules: the internal-price block, the read-only fields of a transfer out and
// a transfer in, the final wean numbers of an offspring transfer and the farmlet "To" list.
#include "frames/events/rules/transfer_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TStrings = std::vector<std::string>;

// All four flag combinations are listed. The prices follow the valued flag alone, the heading also
// needs a transfer that is not of offspring, and the override shows in every case.
TEST(TransferRulesTest, ThePriceBlockShowsForAValuedDestination) {
  const struct {
    bool valued, offspring, prices, heading;
  } kCases[] = {{false, false, false, false}, {false, true, false, false}, {true, false, true, true},
                {true, true, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.valued << c.offspring);
    const TTransferPriceShown shown = TransferPriceShown(c.valued, c.offspring);
    EXPECT_EQ(shown.Prices, c.prices);
    EXPECT_EQ(shown.Heading, c.heading);
    EXPECT_TRUE(shown.Override);
  }
  EXPECT_EQ(std::string(TransferCarcassCaption(false)), "Transfer");
  EXPECT_EQ(std::string(TransferCarcassCaption(true)), "Wean");
}

// The amount can be edited only under a rule that needs one, so svAll and svNone both lock it. A
// lock closes every field, except that system offspring keep their actual prices, numbers and
// weights open until the farm itself is read-only.
TEST(TransferRulesTest, TheReadOnlyFieldsOfATransferOut) {
  const struct {
    const char* name;
    // Filled by position, so reordering the fields of either struct would change the meaning of
    // the rows without a compile error wherever the types still fit.
    TTransferOutAccess access;
    TTransferOutReadOnly want;
  } kCases[] = {
      {"open, by number", {false, false, svNumber, false, false}, {false, false, false, false, false}},
      {"the rule takes all", {false, false, svAll, false, false}, {false, false, true, false, false}},
      {"no rule", {false, false, svNone, false, false}, {false, false, true, false, false}},
      {"locked", {true, false, svNumber, false, false}, {true, true, true, true, true}},
      {"from FarmIQ", {false, true, svNumber, false, false}, {false, true, true, false, true}},
      {"system offspring", {true, false, svNumber, true, false}, {true, true, true, false, false}},
      {"system offspring, farm read-only", {true, false, svNumber, true, true}, {true, true, true, true, true}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TTransferOutReadOnly got = TransferOutReadOnly(c.access);
    EXPECT_EQ(got.Draft, c.want.Draft);
    EXPECT_EQ(got.Rule, c.want.Rule);
    EXPECT_EQ(got.Amount, c.want.Amount);
    EXPECT_EQ(got.ActualPrices, c.want.ActualPrices);
    EXPECT_EQ(got.ActualNumWt, c.want.ActualNumWt);
  }
}

// The lock wins over the other two flags. Within the farm nothing but the comment and prices can
// be edited, and those only while the source resolves.
TEST(TransferRulesTest, WhatATransferInLetsBeEdited) {
  const struct {
    const char* name;
    bool locked, offFarm, resolves;
    TTransferInAccess want;
  } kCases[] = {
      {"off the farm", false, true, false, {true, true, true}},
      {"in-farm, resolved", false, false, true, {false, false, true}},
      {"in-farm, unresolved", false, false, false, {false, false, false}},
      {"locked", true, true, true, {false, false, false}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TTransferInAccess got = TransferInAccess(c.locked, c.offFarm, c.resolves);
    EXPECT_EQ(got.DateEditable, c.want.DateEditable);
    EXPECT_EQ(got.ReproEditable, c.want.ReproEditable);
    EXPECT_EQ(got.CommentAndPricesEditable, c.want.CommentAndPricesEditable);
  }
}

TEST(TransferRulesTest, FinalWeanNumbersOfAnOffspringTransfer) {
  // The first number belongs to the sex being transferred and replaces that sex's figure; the
  // other sex keeps its own. Here 40 replaces 35 for females and males stay at 30.
  const auto female = FinalWeanNums(dpsOffspringFemale, 40, 35, 30);
  // ASSERT ends the test on an empty result, before the lines below dereference it.
  ASSERT_TRUE(female);
  EXPECT_EQ(female->Female, 40);
  EXPECT_EQ(female->Male, 30);
  const auto male = FinalWeanNums(dpsOffspringMale, 25, 35, 30);
  ASSERT_TRUE(male);
  EXPECT_EQ(male->Female, 35);
  EXPECT_EQ(male->Male, 25);
  // A group that is not a single sex gives no result, since one number cannot be split between
  // females and males.
  EXPECT_FALSE(FinalWeanNums(dpsOffspringAll, 25, 35, 30));
  EXPECT_FALSE(FinalWeanNums(dpsAll, 25, 35, 30));
}

TEST(TransferRulesTest, TheFarmletToList) {
  const TStrings farmlets = {"Hill", "Flat", "River"};
  // Dropping the source shifts the rest: "Flat" is at 0 in this list but at 1 among the farmlets,
  // so positions in the two must not be mixed.
  EXPECT_EQ(UnitMoveDestItems(farmlets, 0, 1), (TStrings{"Flat", "River"}));
  // The source is kept when it is also the destination; otherwise the current choice would vanish
  // from its own list.
  EXPECT_EQ(UnitMoveDestItems(farmlets, 1, 1), (TStrings{"Hill", "Flat", "River"})) << "the source is the destination";
  EXPECT_EQ(UnitMoveDestItems(farmlets, -1, 2), farmlets) << "no source farmlet";
  // "Hill" stands at 0 and 2, and the later position is returned; a name that is not found gives
  // -1.
  EXPECT_EQ(UnitMoveDestIndex({"Hill", "Flat", "Hill"}, "Hill"), 2) << "the last of the name";
  EXPECT_EQ(UnitMoveDestIndex(farmlets, "Ridge"), -1);
}
