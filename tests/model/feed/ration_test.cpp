/*
 * Checks the ration a mob gets in a half-month of the calendar year. A ration holds items, each
 * with a feed, a rule and a value, and the amounts per head, per day and as a share of demand are
 * derived from these together with the mob's head count and demand. The tests therefore fill the
 * mob's periods before they rely on such an amount, then set, merge, scale and store items.
 * Standard dry matter, at 10.8 MJ a kg, is the common measure across feeds.
 */
#include "model/feed/ration.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "model/feed/ration_item.h"
#include "support/fake_message_prompt.h"
#include "support/legacy_bytes.h"
#include "support/supp_scene.h"

namespace {

// A mob of 100 head in July 2023 (half-months 13 and 14) with a demand of ADemand MJ ME per head a day.
class RationTest : public ::testing::Test {
protected:
  TSuppScene S;
  TTestMob& Mob = S.Mobs->AddMob();

  // Lays out the three parts of July with nobody in the shed. Part 2, the 11th to the 20th,
  // reaches into both half-months, so rations 13 and 14 need it alike. Calling it again replaces
  // the demand.
  void Fill(float ADemand) {
    S.Mobs->FillPeriods(Mob, {{202307, 1, 100, 0, ADemand, 0},
                                     {202307, 2, 100, 0, ADemand, 0},
                                     {202307, 3, 100, 0, ADemand, 0}});
  }
  // Hay in feed units of standard DM: 425 kg DM at 12 MJ is 472.2 kg of standard DM a bale.
  static double HayStdDM() { return 500 * 0.85 * 12 / 10.8; }
};

}  // namespace

TEST_F(RationTest, ADailyTotalIsSharedByTheHeadButNeverExceedsTheDemand) {
  TRation& ration = Mob.GetRation(13);
  // The total is set while the mob has no periods yet and is kept as given; head count and demand
  // come in when the amounts are read.
  ration.SetAmountTotal(S.Hay, 300);
  Fill(32400);  // 3000 kg of standard DM a head a day: 6.4 bales, above the 3 asked
  TRationItem& item = *ration.GetRationItem(0);
  EXPECT_FLOAT_EQ(item.GetAmountPerHead(), 3);
  EXPECT_FLOAT_EQ(item.GetAmountTotal(), 300);
  // The same item now reads lower without being set again: 540 / 10.8 = 50 kg a head, or 50 /
  // 472.2 = 0.106 bales.
  Fill(540);  // 50 kg of standard DM a head a day
  EXPECT_NEAR(item.GetAmountPerHead(), 50 / HayStdDM(), 1e-6);
  EXPECT_NEAR(item.GetAmountPercent(), 100, 1e-3);
}

TEST_F(RationTest, AmountSettersConvertToTheDailyTotal) {
  Fill(1080);  // 100 kg of standard DM a head a day
  TRation& ration = Mob.GetRation(14);
  // The 150 % is cut to the whole demand before it is stored: 100 kg × 100 head / 472.2 = 21.18
  // bales a day.
  ration.SetAmountPercent(S.Hay, 150);
  TRationItem& item = *ration.GetRationItem(0);
  EXPECT_EQ(item.GetRule(), rrDailyTotal);
  EXPECT_NEAR(item.GetValue(), 100 * 100 / HayStdDM(), 1e-3);  // 100 % of the demand, for 100 head
  EXPECT_NEAR(ration.GetAmountPercent(S.Hay), 100, 1e-3);
  ration.SetAmountPerHead(S.Hay, 0.1f);
  EXPECT_EQ(item.GetRule(), rrDailyTotal);
  EXPECT_FLOAT_EQ(item.GetValue(), 10);
  EXPECT_FLOAT_EQ(ration.GetAmountPerHead(S.Hay), 0.1f);
  // A negative value is refused and the old one stays.
  item.SetValue(-1);
  EXPECT_FLOAT_EQ(item.GetValue(), 10);
  EXPECT_EQ(ration.GetAmountPerHead(S.Barley), 0);
  // An amount is counted in units of its feed, so changing the feed resets it to 0.
  item.SetFeed(S.Barley);
  EXPECT_EQ(item.GetValue(), 0);
}

TEST_F(RationTest, HalfMonthsAndMonthSets) {
  const struct {
    int half, code, days;
  } kCases[] = {{3, 202402, 15}, {4, 202402, 14}, {4, 202302, 13}, {14, 202307, 16}, {12, 202306, 15}};
  // Odd halves are the first 15 days of a month and even halves the rest: 29 - 15 = 14 in February
  // 2024, 28 - 15 = 13 in 2023. The month code is needed for its year.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.half);
    EXPECT_EQ(RationHalfMonthDays(c.half, c.code), c.days);
  }
  EXPECT_EQ(Mob.GetRation(1).GetCalHm(), 1);
  EXPECT_EQ(Mob.GetRation(24).GetCalHm(), 24);
  EXPECT_EQ(Mob.GetRation(13).MonthSet(), Mob.GetRation(14).MonthSet());
}

TEST_F(RationTest, MergeAddsItemsOfOneFeed) {
  TRation& ration = Mob.GetRation(1);
  // Items are added directly because the amount setters reuse the item a feed already has and
  // would not make duplicates.
  for (float amount : {2.0f, 3.0f}) {
    auto& item = *static_cast<TRationItem*>(ration.AddItem());
    item.SetFeed(S.Hay);
    item.SetValue(amount);
  }
  auto& barley = *static_cast<TRationItem*>(ration.AddItem());
  barley.SetFeed(S.Barley);
  ration.MergeMultipleEntries();
  ASSERT_EQ(ration.GetCount(), 1);  // the barley item of 0 goes too
  EXPECT_FLOAT_EQ(ration.GetRationItem(0)->GetValue(), 5);
}

TEST_F(RationTest, MergeGivesEachFeedsFirstItemTheLaterAmountsInOrder) {
  TRation& ration = Mob.GetRation(2);
  const struct {
    TFeed* Feed;
    float Amount;
  } kItems[] = {{S.Barley, 1}, {S.Hay, 3}, {S.Barley, 0}, {S.Hay, 3}, {S.Barley, 2}, {S.Hay, 1e8f}};
  for (const auto& k : kItems) {
    auto& item = *static_cast<TRationItem*>(ration.AddItem());
    item.SetFeed(k.Feed);
    item.SetValue(k.Amount);
  }
  ration.MergeMultipleEntries();
  ASSERT_EQ(ration.GetCount(), 2);
  // Results stand in the order in which the feeds first appear; barley adds up to 1 + 0 + 2 = 3.
  EXPECT_EQ(ration.GetRationItem(0)->GetFeed(), S.Barley);
  EXPECT_EQ(ration.GetRationItem(0)->GetValue(), 3);
  EXPECT_EQ(ration.GetRationItem(1)->GetFeed(), S.Hay);
  // Summed in the items' order, each step kept as a single: 3 + 3 + 1e8 rounds to 100000008, where adding the
  // threes to 1e8 would lose them.
  EXPECT_EQ(ration.GetRationItem(1)->GetValue(), 100000008.0f);
}

// An empty ration has no shares to scale, so the default feed, given by its index in the farm's
// list, has to supply the item. Water has no energy to convert, so a message is shown and nothing
// is added.
TEST_F(RationTest, ScaleRationsOfAnEmptyRationNeedsACompleteDefaultFeed) {
  TFakeMessagePrompt prompt;
  TFeed& water = S.Farm.GetFeeds().AddFeed("Water", fcConserved, "litres", 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0);
  TRation& ration = Mob.GetRation(5);
  ration.SetDefaultFeed(S.Farm.GetFeeds().IndexOf(&water));
  ration.ScaleRations(2);
  EXPECT_EQ(ration.GetCount(), 0);
  ASSERT_EQ(prompt.Shown().size(), 1u);
  EXPECT_EQ(prompt.Shown()[0].Text, "Definition of Water is incomplete. Please check the Feeds Database.");

  ration.SetDefaultFeed(S.Farm.GetFeeds().IndexOf(S.Hay));
  ration.ScaleRations(2);
  ASSERT_EQ(ration.GetCount(), 1);
  EXPECT_EQ(ration.GetRationItem(0)->GetRule(), rrDailyPerHead);
  EXPECT_NEAR(ration.GetAsStdDM(), 0, 1e-6);  // no animals in March: nothing per head
  EXPECT_NEAR(ration.GetRationItem(0)->GetValue(), 2 / HayStdDM(), 1e-7);
  ration.ScaleRations(0);
  EXPECT_EQ(ration.GetCount(), 0);
  EXPECT_EQ(prompt.Shown().size(), 1u);
}

TEST_F(RationTest, ScaleRationsKeepsTheSharesOfTheFeeds) {
  // The demand is high enough not to cap either feed. One bale of hay a head is 472.2 kg and one
  // unit of barley 983.8 kg, so hay keeps a share of 0.324, or 6.49 of the 20 kg.
  Fill(32400);
  TRation& ration = Mob.GetRation(13);
  ration.SetAmountTotal(S.Hay, 100);
  ration.SetAmountTotal(S.Barley, 100);
  const float hay = ration.GetStdDMFeed(S.Farm.GetFeeds().IndexOf(S.Hay));
  const float barley = ration.GetStdDMFeed(S.Farm.GetFeeds().IndexOf(S.Barley));
  ration.SetAsString(" 20 ");
  EXPECT_NEAR(ration.GetAsStdDM(), 20, 1e-3);
  EXPECT_NEAR(ration.GetStdDMFeed(S.Farm.GetFeeds().IndexOf(S.Hay)) / 20, hay / (hay + barley), 1e-5);
  EXPECT_EQ(ration.GetAsString(), "20.0");
  ration.SetAsString("");
  EXPECT_EQ(ration.GetCount(), 0);
  EXPECT_EQ(ration.GetAsString(), "");
}

TEST_F(RationTest, LegacyItemReadsItsRuleByteFrom5556) {
  const int hay = S.Farm.GetFeeds().IndexOf(S.Hay);
  const struct {
    int version;
    TLegacyBytes bytes;
    TRationRule rule;
  } kCases[] = {
      {5555, TLegacyBytes().Int(1).Int(hay).Single(4), rrDailyPerHead},
      {5556, TLegacyBytes().Int(1).Int(hay).Byte(rrPercentOfDemand).Single(4), rrPercentOfDemand},
  };
  // Before 5556 there is no rule byte and the value is taken as a daily amount per head. The same
  // ration is reused, so it is cleared first.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TRation& ration = Mob.GetRation(2);
    ration.Clear();
    TMemoryStream stream = c.bytes.Stream();
    ration.ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(ration.GetCount(), 1);
    EXPECT_EQ(ration.GetRationItem(0)->GetFeed(), S.Hay);
    EXPECT_EQ(ration.GetRationItem(0)->GetRule(), c.rule);
    EXPECT_FLOAT_EQ(ration.GetRationItem(0)->GetValue(), 4);
  }
  // The ration still holds the item of the last case. An item written alone has no count in front
  // of it.
  TMemoryStream written;
  Mob.GetRation(2).GetRationItem(0)->WriteStream(written);
  EXPECT_EQ(written.Bytes(), TLegacyBytes().Int(hay).Byte(rrPercentOfDemand).Single(4).Stream().Bytes());
}

TEST_F(RationTest, TaggedFormOfAnItem) {
  TRation& ration = Mob.GetRation(3);
  ration.SetAmountTotal(S.Barley, 7);
  TRationItem& item = *ration.GetRationItem(0);
  EXPECT_EQ(item.GetChildName(1), "Amount");
  EXPECT_EQ(item.GetChildName(2), "Rule");
  EXPECT_EQ(item.GetChildName(3), "Feed");
  TMemoryStream stream;
  item.WriteStream2(stream);
  TRationItem copy(&ration);
  stream.SetPosition(0);
  copy.ReadStream2(stream);
  EXPECT_EQ(copy.GetFeed(), S.Barley);
  EXPECT_FLOAT_EQ(copy.GetValue(), 7);
  EXPECT_EQ(copy.GetRule(), rrDailyTotal);
}
