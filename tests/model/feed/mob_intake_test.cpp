/*
 * Checks a mob's diet, which is stored as energy eaten. An intake holds a pasture item at index 0
 * and supplement items after it, and an item keeps ME eaten by month code and part of the month,
 * separately for field and shed. Removed energy and dry matter are worked out from that one amount
 * through quality and utilisation. The tests fill in amounts, sum them over the supplements, let
 * pasture meet the rest of the demand, extend the run and pass the diet through its stored forms.
 */
#include "model/feed/mob_intake.h"

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/series/annual_single.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/feed_list.h"
#include "platform/canvas/system_colors.h"
#include "support/fake_clock.h"
#include "support/fake_diet_mob.h"

namespace {

// A mob's diet in a plan of a farm whose run is July 2025 to June 2026, with a feed of ME 10.5 and 80 % utilisation;
// the plan's controlled pasture is worth 11.5 MJ ME/kg DM.
class MobIntakeTest : public ::testing::Test {
protected:
  // The run is set before a diet gets amounts. Among the figures given by position, the hay's 9 is
  // its ME and 50 its utilisation: 18 MJ is 2 kg eaten and 4 kg removed.
  MobIntakeTest() {
    FFarm.GetCalendar().GetRun().SetStart1Code(202507);
    FFarm.GetCalendar().GetRun().SetCount(12);
    FBaleage = &FFarm.GetFeeds().AddFeed("Baleage", fcConserved, "big bales", 525, 38, 10.5f, 80, 85, 50, 15, 75, 0,
                                          32, 1500, 0);
    FHay = &FFarm.GetFeeds().AddFeed("Hay", fcConserved, "big bales", 270, 85, 9, 50, 85, 50, 15, 75, 0, 32, 0, 0);
  }

  TMobIntake& Intake() { return *FMob.Intake; }
  TDietItem& Supplement(TFeed* AFeed) {
    TDietItem& item = Intake().AddDietItem();
    item.SetFeed(AFeed);
    return item;
  }

  TFakeClock FClock{46000.5};
  // The declaration order matters: the plan is built on the farm and the mob on the plan.
  TFarm FFarm{nullptr};
  TFakePastureQualityPlan FPlan{&FFarm};
  TFakeDietMob FMob{&FPlan};
  TFeed* FBaleage = nullptr;
  TFeed* FHay = nullptr;
};

}  // namespace

TEST_F(MobIntakeTest, EatenRemovedAndDryMatterFollowQualityAndUtilisation) {
  TDietItem& item = Supplement(FBaleage);
  EXPECT_FLOAT_EQ(item.GetUtilisation(), 0.8f);
  TDietSubItem& field = item.GetField();
  // Only energy eaten is set. Removed energy is 40 / 0.8 = 50, dry matter eaten 40 / 10.5 = 3.81
  // kg and dry matter removed 3.81 / 0.8 = 4.76 kg.
  field.SetMEEaten(202508, 1, 40);
  EXPECT_FLOAT_EQ(field.GetMERemoved(202508, 1), 50);
  EXPECT_FLOAT_EQ(field.GetDMEaten(202508, 1), 40 / 10.5f);
  EXPECT_FLOAT_EQ(field.GetDMRemoved(202508, 1), 40 / 10.5f / 0.8f);
  EXPECT_EQ(field.GetMEEaten(202508, 2), 0);
  // The other setters convert to ME eaten: 60 removed gives 60 × 0.8 = 48, 2 kg eaten gives 2 ×
  // 10.5 = 21, and 5 kg removed gives 5 × 0.8 × 10.5 = 42.
  field.SetMERemoved(202508, 2, 60);
  EXPECT_FLOAT_EQ(field.GetMEEaten(202508, 2), 48);
  field.SetDMEaten(202508, 3, 2);
  EXPECT_FLOAT_EQ(field.GetMEEaten(202508, 3), 21);
  field.SetDMRemoved(202509, 1, 5);
  EXPECT_FLOAT_EQ(field.GetMEEaten(202509, 1), 42);

  // Measure 0 is dry matter and 1 is energy; basis 0 is removed and 1 is eaten. A pair outside
  // these, as in the last two rows, reads 0.
  const struct {
    int measure, basis;
    float want;
  } kIntakes[] = {{0, 0, 40 / 10.5f / 0.8f}, {0, 1, 40 / 10.5f}, {1, 0, 50}, {1, 1, 40}, {2, 1, 0}, {1, 2, 0}};
  for (const auto& c : kIntakes) {
    SCOPED_TRACE(c.measure * 10 + c.basis);
    EXPECT_FLOAT_EQ(field.GetIntake(202508, 1, c.measure, c.basis), c.want);
    field.SetIntake(202510, 1, c.measure, c.basis, 8);
  }
  EXPECT_FLOAT_EQ(field.GetMEEaten(202510, 1), 8);  // the last valid pair, ME eaten, wrote it

  // A feed with no energy has no dry matter eaten.
  TFeed& empty = FFarm.GetFeeds().AddFeed("Empty", fcBought, "t", 1000, 100, 0, 100, 85, 50, 0, 0, 0, 0, 0, 0);
  TDietItem& none = Supplement(&empty);
  // Converting this energy to dry matter would divide by a quality of 0, so both figures must come
  // back as 0.
  none.GetShed().SetMEEaten(202508, 1, 10);
  EXPECT_EQ(none.GetShed().GetDMEaten(202508, 1), 0);
  EXPECT_EQ(none.GetShed().GetDMRemoved(202508, 1), 0);
}

TEST_F(MobIntakeTest, ItemsDescribeThemselves) {
  TDietItem& pasture = *Intake().GetPasture();
  TDietItem& feed = Supplement(FBaleage);
  TDietItem& bare = Intake().AddDietItem();
  EXPECT_EQ(pasture.GetCaption(), "Pasture");
  EXPECT_EQ(feed.GetCaption(), "Baleage");
  EXPECT_EQ(bare.GetCaption(), "?");
  EXPECT_EQ(pasture.GetColor(), 0xB9D7C5u);
  EXPECT_EQ(feed.GetColor(), FBaleage->GetColor());
  EXPECT_EQ(bare.GetColor(), clWhite);
  EXPECT_EQ(pasture.GetUtilisation(), 1);
  EXPECT_EQ(bare.GetUtilisation(), 1);
  EXPECT_EQ(pasture.GetQuality(202508, 1), 11.5f);
  EXPECT_EQ(feed.GetQuality(202508, 1), 10.5f);
  EXPECT_EQ(bare.GetQuality(202508, 1), 10.8f);
  EXPECT_EQ(pasture.GetByLocation(0), &pasture.GetField());
  EXPECT_EQ(pasture.GetByLocation(1), &pasture.GetShed());
  EXPECT_EQ(pasture.GetByLocation(2), nullptr);
  EXPECT_TRUE(Intake().GetInUse(FBaleage));
  EXPECT_FALSE(Intake().Using(FHay));
  // Index 1 is the baleage, so its reference must not be used from here on. The bare item moves
  // down and keeps its address.
  Intake().DeleteDietItem(1);
  EXPECT_FALSE(Intake().GetInUse(FBaleage));
  EXPECT_EQ(Intake().GetDietItem(1), &bare);
}

TEST_F(MobIntakeTest, ChangingTheFeedEmptiesEveryMonth) {
  TDietItem& item = Supplement(FBaleage);
  item.GetField().SetMEEaten(202508, 1, 40);
  item.GetShed().SetMEEaten(202603, 3, 12);
  item.SetFeed(FBaleage);  // the same feed keeps the amounts
  EXPECT_EQ(item.GetField().GetMEEaten(202508, 1), 40);
  // Another feed drops the stored series of both locations instead of converting the energy; a
  // part that is not stored reads as 0.
  item.SetFeed(FHay);
  EXPECT_EQ(item.GetFeed(), FHay);
  EXPECT_EQ(item.GetField().GetME().GetCount(), 0);
  EXPECT_EQ(item.GetShed().GetME().GetCount(), 0);
  EXPECT_EQ(item.GetShed().GetMEEaten(202603, 3), 0);
}

TEST_F(MobIntakeTest, SupplementSumsLeavePastureOutAndTotalsTakeIt) {
  // With no supplement eaten a weighted mean would be 0 / 0, hence the fallbacks of 10.8 and 1.
  EXPECT_EQ(Intake().GetSuppQuality(0, 202508, 1), 10.8f);
  EXPECT_EQ(Intake().GetSuppUtilisation(0, 202508, 1), 1);
  Intake().GetPasture()->GetField().SetMEEaten(202508, 1, 100);
  Supplement(FBaleage).GetField().SetMEEaten(202508, 1, 21);  // 2 kg DM eaten, 2.5 removed
  Supplement(FHay).GetField().SetMEEaten(202508, 1, 18);      // 2 kg DM eaten, 4 removed
  Intake().GetDietItem(2)->GetShed().SetMEEaten(202508, 1, 9);
  EXPECT_FLOAT_EQ(Intake().GetSuppMEEaten(0, 202508, 1), 39);
  EXPECT_FLOAT_EQ(Intake().GetSuppDMEaten(0, 202508, 1), 4);
  EXPECT_FLOAT_EQ(Intake().GetSuppDMRemoved(0, 202508, 1), 6.5f);
  // The means are weighted by dry matter: 39 MJ over 4 kg eaten is 9.75, and 4 kg eaten over 6.5
  // kg removed is 0.615.
  EXPECT_FLOAT_EQ(Intake().GetSuppQuality(0, 202508, 1), 9.75f);
  EXPECT_FLOAT_EQ(Intake().GetSuppUtilisation(0, 202508, 1), 4 / 6.5f);
  EXPECT_FLOAT_EQ(Intake().GetSuppMEEaten(1, 202508, 1), 9);
  EXPECT_FLOAT_EQ(Intake().GetPastMEEaten(0, 202508, 1), 100);
  EXPECT_FLOAT_EQ(Intake().GetPastDMEaten(0, 202508, 1), 100 / 11.5f);
  EXPECT_FLOAT_EQ(Intake().GetPastDMRemoved(0, 202508, 1), 100 / 11.5f);
  EXPECT_FLOAT_EQ(Intake().GetTotal(0, 202508, 1, 1, 1), 139);
  EXPECT_FLOAT_EQ(Intake().GetTotal(0, 202508, 1, 0, 1), 4 + 100 / 11.5f);
  EXPECT_EQ(Intake().GetSuppMEEaten(2, 202508, 1), 0);  // no such location
}

// Field pasture becomes demand less field supplement, with a floor of 0: 120 - 30 = 90, while 120
// - 130 gives 0. In December, without a demand, the old 99 is overwritten with 0. Shed pasture is
// left alone.
TEST_F(MobIntakeTest, UpdateDemandFillsPastureWithWhatSupplementsLeave) {
  TDietSubItem& pasture = Intake().GetPasture()->GetField();
  Intake().GetPasture()->GetShed().SetMEEaten(202508, 1, 7);
  TDietItem& feed = Supplement(FBaleage);
  feed.GetField().SetMEEaten(202508, 1, 30);
  feed.GetField().SetMEEaten(202508, 2, 130);
  FMob.Demand[{202508, 1}] = 120;
  FMob.Demand[{202508, 2}] = 120;
  FMob.Demand[{202606, 3}] = 55;
  pasture.SetMEEaten(202512, 1, 99);
  const int changes = FMob.Changes;
  Intake().UpdateDemand();
  EXPECT_EQ(FMob.Changes, changes);  // held off meanwhile
  EXPECT_FALSE(FMob.GetSuppressed());
  EXPECT_EQ(pasture.GetMEEaten(202508, 1), 90);
  EXPECT_EQ(pasture.GetMEEaten(202508, 2), 0);
  EXPECT_EQ(pasture.GetMEEaten(202606, 3), 55);
  EXPECT_EQ(pasture.GetMEEaten(202512, 1), 0);
  EXPECT_EQ(Intake().GetPasture()->GetShed().GetMEEaten(202508, 1), 7);
}

TEST_F(MobIntakeTest, ExtendCopiesFromTheSameCalendarMonthOfTheTemplatesRun) {
  // This run has grown to two years; the template's is the first of them.
  FFarm.GetCalendar().GetRun().SetCount(24);
  TFarm templateFarm(nullptr);
  templateFarm.GetCalendar().GetRun().SetStart1Code(202507);
  templateFarm.GetCalendar().GetRun().SetCount(12);
  TFakeDietMob templateMob(&templateFarm);
  // The template's intake holds no amounts: it supplies the run in which the matching month is
  // looked up, and the figures come from the intake being extended. July 2025 thus fills July
  // 2026.
  TDietItem& feed = Supplement(FBaleage);
  Intake().GetPasture()->GetField().SetMEEaten(202507, 2, 80);
  feed.GetField().SetMEEaten(202507, 1, 20);
  feed.GetShed().SetMEEaten(202603, 3, 15);
  Intake().Extend(*templateMob.Intake, 12);
  EXPECT_EQ(Intake().GetPasture()->GetField().GetMEEaten(202607, 2), 80);
  EXPECT_EQ(feed.GetField().GetMEEaten(202607, 1), 20);
  EXPECT_EQ(feed.GetShed().GetMEEaten(202703, 3), 15);
  EXPECT_EQ(feed.GetShed().GetMEEaten(202703, 2), 0);

  // With two of a calendar month in the template's run, the second-last is taken.
  feed.GetField().SetMEEaten(202607, 1, 33);
  TFakeDietMob longTemplate(&FFarm);
  // The template stands on the same farm, so its run has 36 months too, with Julys in 2025, 2026
  // and 2027. The second-last, July 2026, gives its 33 to July 2027.
  FFarm.GetCalendar().GetRun().SetCount(36);
  Intake().Extend(*longTemplate.Intake, 12);
  EXPECT_EQ(feed.GetField().GetMEEaten(202707, 1), 33);
}

TEST_F(MobIntakeTest, TaggedAndJSONRoundTripsResolveTheFeed) {
  Supplement(FHay).GetField().SetMEEaten(202508, 1, 18);
  TMemoryStream tagged, json;
  Intake().WriteStream2(tagged);
  Intake().WriteJSON(json, "", "", "", "");
  for (TMemoryStream* stream : {&tagged, &json}) {
    TFakeDietMob copy(&FPlan);
    stream->SetPosition(0);
    if (stream == &tagged)
      copy.Intake->ReadStream2(*stream);
    else
      copy.Intake->ReadJSON(*stream);
    // A new intake already has a pasture item, so a count of 2 shows that reading does not add a
    // second.
    ASSERT_EQ(copy.Intake->GetCount(), 2);
    EXPECT_TRUE(copy.Intake->GetDietItem(0)->GetIsPasture());
    EXPECT_EQ(copy.Intake->GetDietItem(1)->GetFeed(), FHay);
    EXPECT_EQ(copy.Intake->GetDietItem(1)->GetField().GetMEEaten(202508, 1), 18);
  }
}
