/*
 * Checks a plan's list of supplements, which ties feeds to the amounts fed, bought and sold and
 * weighs them against the energy the mobs need. Demand is summed from the mobs' periods by month
 * and part, and supplement amounts are expressed as a percentage of it. Changes pass from a
 * supplement to its periods, the list's demand sums and the plan unless notices are suppressed.
 * The list also gathers its members from crops and diets, purges those without a use on writing,
 * reads several older stream layouts, extends itself from a template and takes over rations.
 */
#include "model/feed/supplement_list.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/core/saving_backup.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/feed/diet_item.h"
#include "model/feed/diet_sub_item.h"
#include "model/feed/mob_intake.h"
#include "model/feed/ration.h"
#include "model/feed/ration_item.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "support/legacy_bytes.h"
#include "support/period_builder.h"
#include "support/supp_scene.h"

namespace {

class SupplementListTest : public ::testing::Test {
protected:
  TSuppScene S;

  // A mob eating AME MJ of hay per head a day in the field over July 2023 part 1, with 100 head (10 in the shed),
  // a demand of 150 MJ per head a day and 30 MJ of field supplement per head.
  TTestMob& HayMob(float AME) {
    TTestMob& mob = S.Mobs->AddMob();
    TDietItem& item = mob.GetIntake().AddDietItem();
    item.SetFeed(S.Hay);
    item.GetField().SetMEEaten(202307, 1, AME);
    S.Mobs->FillPeriods(mob, {{202307, 1, 100, 10, 150, 30}});
    return mob;
  }
  TCrop& AddCrop(TFeed* AFeed) {
    TPastoralBlockList& blocks = S.Plan().GetPastoralBlocks();
    // The first crop creates the block and later ones would share it. Its area of 100 exceeds the
    // crop's 5, and the dates lie inside the run.
    auto& block = blocks.GetCount() > 0 ? *blocks.GetBlock(0) : static_cast<TPastoralBlock&>(*blocks.AddItem());
    block.SetArea(100);
    auto& crop = *static_cast<TCrop*>(block.GetCrops().AddItem());
    crop.SetFeed(AFeed);
    crop.SetDate1(D(2023, 9, 1));
    crop.SetDate2(D(2023, 12, 31));
    crop.SetArea(5);
    return crop;
  }
};

}  // namespace

TEST_F(SupplementListTest, MobDemandAndThePercentagesOfIt) {
  HayMob(0);
  TSupplementList& list = S.Supps();
  list.CalculateMobDemands();
  // The whole mob counts here: 100 head × 150 MJ × 10 days = 150000. The net demand takes the 90
  // head in the field less their supplement: 90 × (150 - 30) × 10 = 108000.
  EXPECT_FLOAT_EQ(list.GetMobDemandME(202307, 1), 150000);
  EXPECT_FLOAT_EQ(list.GetNetDemandME(202307, 1), 108000);
  EXPECT_EQ(list.GetMobDemandME(202307, 2), 0);
  TSupplement& hay = S.Supp(S.Hay);
  // 1000 kg of standard dry matter is 10800 MJ, which is 7.2 % of 150000. Hay is the one
  // supplement fed, so its category shows the same share.
  hay.SetFedToFarmStdDM(202307, 1, true, 1000);
  EXPECT_NEAR(hay.GetTotalPctOfDemand(202307, 1), 7.2, 0.001);
  EXPECT_NEAR(list.GetPctOfDemand1(202307, 1, S.Hay->GetNewCategoryAsInteger()), 7.2, 0.001);
  // A part without mob periods: no demand and no percentages.
  hay.SetFedToFarm(202308, 1, false, 3);
  EXPECT_EQ(hay.GetTotalPctOfDemand(202308, 1), 0);
  EXPECT_EQ(list.GetPctOfDemand1(202308, 1, S.Hay->GetNewCategoryAsInteger()), 0);
  EXPECT_FLOAT_EQ(list.MaxDemand(), static_cast<float>(150000 / 10.8));

  // The setter works back from the share to an amount: 20 % of 150000 MJ is 30000 MJ, or 2777.8 kg
  // of standard dry matter.
  hay.SetTotalPctOfDemand(202307, 1, 20);
  EXPECT_NEAR(hay.GetTotalPctOfDemand(202307, 1), 20, 0.01);
}

// The sums add again what each mob's periods gave them while the periods stand: a mob whose periods are laid out
// anew (here by the test's table, not by a mob run) is read again, and a mob taken away adds nothing.
TEST_F(SupplementListTest, MobDemandFollowsTheMobsWhosePeriodsAreLaidOutAgain) {
  HayMob(0);  // 150 MJ a head a day, 100 head (90 in the field, 30 MJ of field supplement) over ten days
  TTestMob& hoggets = S.Mobs->AddMob("Hoggets");
  S.Mobs->FillPeriods(hoggets, {{202307, 1, 50, 0, 100, 0}});
  TSupplementList& list = S.Supps();
  list.CalculateMobDemands();
  EXPECT_FLOAT_EQ(list.GetMobDemandME(202307, 1), 150000 + 50000);
  EXPECT_FLOAT_EQ(list.GetNetDemandME(202307, 1), 108000 + 50000);

  // The hoggets now need 50 × 120 × 10 = 60000 in part 1, but with 20 MJ of supplement the net
  // stays at 50 × 100 × 10 = 50000. The touch then marks the sums stale before they are calculated
  // again.
  S.Mobs->FillPeriods(hoggets, {{202307, 1, 50, 0, 120, 20}, {202307, 2, 50, 0, 120, 0}});
  list.TouchMobDemands();
  list.CalculateMobDemands();
  EXPECT_FLOAT_EQ(list.GetMobDemandME(202307, 1), 150000 + 60000);
  EXPECT_FLOAT_EQ(list.GetNetDemandME(202307, 1), 108000 + 50000);
  EXPECT_FLOAT_EQ(list.GetMobDemandME(202307, 2), 60000);

  S.Mobs->Mobs->DeleteItem(0);  // the hay mob
  list.TouchMobDemands();
  list.CalculateMobDemands();
  // What remains is the hoggets' own share, without a trace of the removed mob's 150000 and
  // 108000.
  EXPECT_FLOAT_EQ(list.GetMobDemandME(202307, 1), 60000);
  EXPECT_FLOAT_EQ(list.GetNetDemandME(202307, 1), 50000);
}

TEST_F(SupplementListTest, SetTotalPctOfDemandNeverFeedsANegativeAmount) {
  HayMob(300);  // far more than 10 % of the demand
  TSupplement& hay = S.Supp(S.Hay);
  // The diet alone gives 300 MJ a head against a demand of 150, so reaching 10 % would take a
  // negative amount fed to the farm. The 4 is cut to 0 and the total stays above the target.
  hay.SetFedToFarm(202307, 1, false, 4);
  hay.SetTotalPctOfDemand(202307, 1, 10);
  EXPECT_EQ(hay.GetFedToFarm(202307, 1, false), 0);
  EXPECT_GT(hay.GetTotalPctOfDemand(202307, 1), 10);
}

TEST_F(SupplementListTest, QualityAndUtilisationOfAllSupplementFed) {
  TSupplementList& list = S.Supps();
  // With nothing fed, quality falls back to 10.8 and utilisation to 100, here in percent. Reading
  // them first also fills the cache that the next change has to drop.
  EXPECT_FLOAT_EQ(list.GetQuality(202307, 1), 10.8f);
  EXPECT_FLOAT_EQ(list.GetUtilisation(202307, 1), 100);
  TSupplement& hay = S.Supp(S.Hay);
  hay.SetFedToFarm(202307, 1, false, 2);
  EXPECT_FLOAT_EQ(list.GetQuality(202307, 1), 12);  // the change dropped the cached values
  EXPECT_FLOAT_EQ(list.GetUtilisation(202307, 1), 80);
  EXPECT_FLOAT_EQ(list.GetPctBought(202307, 1), 0);
  S.Supp(S.Barley).SetFedToFarm(202307, 1, false, 1);
  // Weighted by DM: 850 kg of hay bought nowhere, 850 kg of bought barley.
  EXPECT_FLOAT_EQ(list.GetPctBought(202307, 1), 0.5f);
  EXPECT_NEAR(list.GetFedToFarmStdDM(202307, 1, false), 850 * 12 / 10.8 + 850 * 12.5 / 10.8, 0.1);
}

TEST_F(SupplementListTest, RefreshAddsCropAndDietFeedsAndDropsSupplementsWithoutAFeed) {
  AddCrop(S.Kale);
  TTestMob& mob = S.Mobs->AddMob();
  mob.GetIntake().AddDietItem().SetFeed(S.Barley);
  mob.GetIntake().AddDietItem();  // no feed
  TSupplementList& list = S.Supps();
  list.AddItem();  // no feed
  // Reading the plan's flag also clears it, so the later check sees just what Refresh does.
  S.PlanNotified();
  list.Refresh();
  EXPECT_TRUE(list.GetIntact());
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetSupp(0)->GetFeed(), S.Kale);
  // The qualified call goes past an override and shows that the base object's own name was set as
  // well.
  EXPECT_EQ(list.GetSupp(0)->TFarmObject::GetName(), "Kale");
  EXPECT_EQ(list.GetSupp(1)->GetFeed(), S.Barley);
  EXPECT_FALSE(S.PlanNotified());  // rebuilding the members does not touch the plan
  list.TouchAll();
  EXPECT_FALSE(list.GetIntact());
}

TEST_F(SupplementListTest, PurgeKeepsMarkedAndDietUsedSupplements) {
  // Each supplement has a different claim to stay: barley is in a diet, hay is marked, oats have
  // opening stock, and kale has none of these.
  TSupplementList& list = S.Supps();
  S.Mobs->AddMob().GetIntake().AddDietItem().SetFeed(S.Barley);
  S.Supp(S.Barley);
  S.Supp(S.Hay).SetMarked(true);
  S.Supp(S.Kale);
  TFeed& oats = S.Farm.GetFeeds().AddFeed("Oats", fcConserved, "tonnes", 1000, 85, 11, 80, 70, 40, 0, 300, 0, 0, 0, 0);
  S.Supp(&oats).SetOpenOnHand(3);
  const auto feeds = [&list] {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetSupp(i)->GetName());
    return names;
  };
  list.SetNoPurge(true);
  list.PurgeEmptySupplements();
  EXPECT_EQ(list.GetCount(), 4);
  list.SetNoPurge(false);
  {
    // A backup writes the list as it stands.
    SetSavingBackup(true);
    TMemoryStream stream;
    list.WriteStream2(stream);
    SetSavingBackup(false);
    EXPECT_EQ(list.GetCount(), 4);
  }
  TMemoryStream json;
  // Writing JSON leaves the list as it is, whereas the plain stream write below purges it and
  // drops the kale.
  list.WriteJSON(json, "supps", "", "", "");
  EXPECT_EQ(list.GetCount(), 4);
  TMemoryStream stream;
  list.WriteStream(stream);
  EXPECT_EQ(feeds(), (std::vector<std::string>{"Barley", "Hay", "Oats"}));
  list.UnmarkAll();
  list.PurgeEmptySupplements();
  EXPECT_EQ(feeds(), (std::vector<std::string>{"Barley", "Oats"}));
  // Purging by feed removes the barley even though a diet still uses it.
  list.PurgeSupplementForFeed(S.Barley);
  EXPECT_EQ(feeds(), (std::vector<std::string>{"Oats"}));
}

TEST_F(SupplementListTest, TheTaggedSizeCountsWhatThePurgeLeaves) {
  TSupplementList& list = S.Supps();
  S.Supp(S.Hay).SetOpenOnHand(2);
  S.Supp(S.Kale);
  // The size is asked for while the unused kale is still in the list, and it must already match
  // the bytes written after the purge.
  const int size = list.GetSize();
  TMemoryStream stream;
  list.WriteStream2(stream);
  EXPECT_EQ(static_cast<int>(stream.Size()), size);
  EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(SupplementListTest, LegacyStreamRoundTripsThePartTotals) {
  // Writer and reader both depend on the stream version, so one guard covers the whole round trip.
  TStreamVersionGuard version(ProgramVersion);
  TSupplement& hay = S.Supp(S.Hay);
  hay.SetOpenOnHand(7);
  hay.SetCloseOnHand(2);
  hay.SetFedToFarm(202308, 2, false, 5);
  hay.SetFedToFarm(202309, 0, false, 9);
  hay.SetBought(202310, 3, 4);
  hay.SetSold(202311, 1, 1);
  TMemoryStream stream;
  S.Supps().WriteStream(stream);

  // The copy hangs on the same plan, so the stored feed index leads back to the same feed object.
  TSupplementList copy(&S.Plan());
  stream.SetPosition(0);
  copy.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  ASSERT_EQ(copy.GetCount(), 1);
  TSupplement& read = *copy.GetSupp(0);
  EXPECT_EQ(read.GetFeed(), S.Hay);
  EXPECT_EQ(read.GetName(), "Hay");
  EXPECT_FLOAT_EQ(read.GetOpenOnHand(), 7);
  EXPECT_FLOAT_EQ(read.GetCloseOnHand(), 2);
  EXPECT_FLOAT_EQ(read.GetFedToFarm(202308, 2, false), 5);
  EXPECT_FLOAT_EQ(read.GetFedToFarm(202309, 0, false), 9);
  // A purchase sits on the first day of its part, the 21st for part 3, with its full amount
  // instead of being spread over the days.
  EXPECT_FLOAT_EQ(read.GetBoughtSeries().GetValueAt(D(2023, 10, 21)), 4);
  // A sale sits on the last day of its part, the 10th for part 1.
  EXPECT_FLOAT_EQ(read.GetSoldSeries().GetValueAt(D(2023, 11, 10)), 1);
  // Writing the copy again must give identical bytes, which also covers values not checked singly.
  TMemoryStream again;
  copy.WriteStream(again);
  EXPECT_EQ(again.Bytes(), stream.Bytes());
}

TEST_F(SupplementListTest, LegacyReaderFollowsTheVersion) {
  const int hayIndex = 0;
  // The bytes below name the hay by its index, so its place in the feed list is asserted first.
  ASSERT_EQ(S.Farm.GetFeeds().IndexOf(S.Hay), hayIndex);
  // Ends a record in the cases below: feed index, opening stock of 6 and closing stock of 1.
  const auto tail = [&](TLegacyBytes& ABytes) { ABytes.Int(hayIndex).Single(6).Single(1); };
  struct TCase {
    const char* name;
    int version;
    TLegacyBytes bytes;
    float july, bought, sold;
  };
  std::vector<TCase> cases;
  {
    TLegacyBytes b;
    b.Int(1).Single(0).Single(0).Single(0).Single(0).Single(0).Single(0).Single(31).Single(0).Single(0).Single(0)
        .Single(0).Single(0);  // twelve months from January: July holds 31
    tail(b);
    b.Int(0).Int(0);  // two spare words
    cases.push_back({"6135: twelve monthly floats", 6135, b, 31, 0, 0});
  }
  {
    TLegacyBytes b;
    // The first 1 counts supplements and the second the entries that follow, here a single pair of
    // month code and amount.
    b.Int(1).Int(1).Int(202307).Single(10);  // whole months: these files knew no parts
    tail(b);
    b.Int(0).Int(0);
    cases.push_back({"6202: no bought or sold", 6202, b, 10, 0, 0});
  }
  {
    TLegacyBytes b;
    // Three such lists follow one another: fed to the farm, bought and sold, with 10, 3 and 2 in
    // July.
    b.Int(1).Int(1).Int(202307).Single(10).Int(1).Int(202307).Single(3).Int(1).Int(202307).Single(2);
    tail(b);
    b.Int(0).Int(0);
    cases.push_back({"6207: two spare words", 6207, b, 10, 3, 2});
  }
  {
    TLegacyBytes b;
    b.Int(1).Single(0).Single(0).Single(0).Single(0).Single(0).Single(0).Single(12).Single(0).Single(0).Single(0)
        .Single(0).Single(0);
    tail(b);
    b.Int(0);  // one spare word
    cases.push_back({"6123: one spare word", 6123, b, 12, 0, 0});
  }
  for (TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TStreamVersionGuard version(static_cast<uint16_t>(c.version));
    TSupplementList list(&S.Plan());
    TMemoryStream stream = c.bytes.Stream();
    list.ReadStream(stream);
    // The number of spare words differs by version, so a misjudged layout would show up as bytes
    // left over.
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(list.GetCount(), 1);
    TSupplement& supp = *list.GetSupp(0);
    EXPECT_EQ(supp.GetFeed(), S.Hay);
    EXPECT_FLOAT_EQ(supp.GetOpenOnHand(), 6);
    // The monthly floats carry no year; the reader places them in the matching month of the run,
    // here July 2023. Part 0 reads that month as a whole.
    EXPECT_FLOAT_EQ(supp.GetFedToFarm(202307, 0, false), c.july);
    EXPECT_FLOAT_EQ(supp.GetBought(202307, 0), c.bought);
    EXPECT_FLOAT_EQ(supp.GetSold(202307, 0), c.sold);
  }
}

TEST_F(SupplementListTest, LegacyReaderRefusesAPartOfAMonthThatDoesNotExist) {
  TStreamVersionGuard version(ProgramVersion);
  TLegacyBytes bytes;
  // In the current layout an entry has a part between month and amount. The record needs no
  // ending, because reading stops at the bad part.
  bytes.Int(1).Int(1).Int(202307).Int(7).Single(4);  // fed to the farm in "part 7" of July
  TSupplementList list(&S.Plan());
  TMemoryStream stream = bytes.Stream();
  try {
    list.ReadStream(stream);
    FAIL() << "read";
  } catch (const TReadError& e) {
    EXPECT_STREQ(e.what(), "A supplement's stored amounts name a part of a month that does not exist.");
  }
}

TEST_F(SupplementListTest, TaggedAndJSONFormsCarryTheSevenChildren) {
  TSupplement& hay = S.Supp(S.Hay);
  ASSERT_EQ(hay.GetChildCount(), 8);
  const char* const kNames[] = {"Name", "FedToFarm", "Bought", "Sold", "Feed", "OpenOnHand", "CloseOnHand",
                                "SellSurplus"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(hay.GetChildName(i), kNames[i]);
  hay.SetOpenOnHand(3);
  hay.SetCloseOnHand(1);
  hay.SetSellSurplus(true);
  hay.SetFedToFarm(202309, 1, false, 2);
  hay.SetBought(202310, 2, 5);
  hay.SetSold(202312, 3, 1);
  // Both stored forms go through the same checks, so a value lost in one of them is noticed.
  const auto check = [&](TSupplement& ARead) {
    EXPECT_EQ(ARead.GetFeed(), S.Hay);
    EXPECT_FLOAT_EQ(ARead.GetOpenOnHand(), 3);
    EXPECT_FLOAT_EQ(ARead.GetCloseOnHand(), 1);
    EXPECT_TRUE(ARead.GetSellSurplus());
    EXPECT_FLOAT_EQ(ARead.GetFedToFarm(202309, 1, false), 2);
    EXPECT_FLOAT_EQ(ARead.GetBought(202310, 2), 5);
    EXPECT_FLOAT_EQ(ARead.GetSold(202312, 3), 1);
  };
  {
    TMemoryStream stream;
    S.Supps().WriteStream2(stream);
    TSupplementList copy(&S.Plan());
    stream.SetPosition(0);
    copy.ReadStream2(stream);
    ASSERT_EQ(copy.GetCount(), 1);
    check(*copy.GetSupp(0));
  }
  {
    TMemoryStream stream;
    S.Supps().WriteJSON(stream, "supps", "", "", "");
    const std::string text = stream.AsString();
    EXPECT_NE(text.find("\"fedToFarm\""), std::string::npos);
    EXPECT_NE(text.find("\"sellSurplus\""), std::string::npos);
    TSupplementList copy(&S.Plan());
    // The writer puts the key in front of the array, while the reader expects the value alone, so
    // the text is cut at the first bracket.
    TMemoryStream value(text.substr(text.find('[')));
    copy.ReadJSON(value);
    ASSERT_EQ(copy.GetCount(), 1);
    check(*copy.GetSupp(0));
  }
}

TEST_F(SupplementListTest, NoticesTouchThePlanUnlessSuppressedAndUndoMarksTheDemandStale) {
  TSupplementList& list = S.Supps();
  TSupplement& hay = S.Supp(S.Hay);
  // Asking for the count lays out the periods. Unless they are intact beforehand, finding them
  // stale after the change would prove nothing.
  hay.GetPeriods().Count();
  list.CalculateMobDemands();
  S.PlanNotified();
  hay.SetFedToFarm(202307, 1, false, 1);
  EXPECT_TRUE(S.PlanNotified());
  EXPECT_FALSE(hay.GetPeriods().GetIntact());
  EXPECT_FALSE(list.GetMobDemandsIntact());

  hay.GetPeriods().Count();
  // While suppressed, a change reaches neither the plan nor the periods, which stay marked intact
  // although the amount fed is now 2.
  list.SetSuppressed(true);
  hay.SetFedToFarm(202307, 1, false, 2);
  list.SetSuppressed(false);
  EXPECT_FALSE(S.PlanNotified());
  EXPECT_TRUE(hay.GetPeriods().GetIntact());

  hay.GetPeriods().Count();
  S.Plan().TouchSupplements();  // the plan results query's touch
  EXPECT_FALSE(hay.GetPeriods().GetIntact());

  list.CalculateMobDemands();
  list.Undo(0);  // takes the supplement away again
  // The undo changes the members of the list, so the demand sums must be stale afterwards; the hay
  // reference is no longer used here.
  EXPECT_FALSE(list.GetMobDemandsIntact());
}

TEST_F(SupplementListTest, AFeedIsInUseWhileItHasASupplement) {
  EXPECT_FALSE(S.Hay->GetIsInUse());
  // Having a supplement is enough, even one without amounts, and it also blocks deletion of the
  // feed.
  S.Supp(S.Hay);
  EXPECT_TRUE(S.Hay->GetIsInUse());
  EXPECT_FALSE(S.Hay->GetCanDelete());
  S.Supps().PurgeSupplementForFeed(S.Hay);
  EXPECT_FALSE(S.Hay->GetIsInUse());
}

TEST_F(SupplementListTest, ExtendCopiesTheTemplatesSecondLastMatchingMonth) {
  TFarm other{nullptr};
  TCalendar& cal = other.GetCalendar();
  cal.GetRun().SetStart1Code(202207);
  cal.GetRun().SetCount(24);
  // This hay is an object of the other farm; the extended supplement must hang on the hay of the
  // farm being extended.
  TFeed& hay = other.GetFeeds().AddFeed("Hay", fcConserved, "bales", 500, 85, 12, 80, 70, 50, 0, 50, 0, 0, 0, 0);
  TSupplement& source = other.GetPlan()->GetSupps().FindOrCreateByFeed(&hay);
  source.SetFedToFarm(202208, 0, false, 9);  // the second-last August of the template
  source.SetFedToFarm(202308, 0, false, 1);  // the last: not used
  source.SetBought(202208, 1, 4);
  source.SetSold(202208, 3, 2);

  // The run has to grow before Extend is called, which fills its last two months. August 2024
  // takes the 9 of August 2022, while July has nothing to copy and stays 0.
  S.Farm.GetCalendar().GetRun().SetCount(14);  // the run grew by two months, July and August 2024
  TSupplementList& list = S.Supps();
  list.SetExtendTemplate(&other.GetPlan()->GetSupps());
  list.Extend(2);
  TSupplement* extended = list.FindByFeed(S.Hay);
  ASSERT_NE(extended, nullptr);
  EXPECT_FLOAT_EQ(extended->GetFedToFarm(202408, 0, false), 9);
  EXPECT_FLOAT_EQ(extended->GetBought(202408, 0), 4);
  EXPECT_FLOAT_EQ(extended->GetSold(202408, 0), 2);
  EXPECT_EQ(extended->GetFedToFarm(202407, 0, false), 0);
  EXPECT_EQ(extended->GetFedToFarm(202308, 0, false), 0);
  // The other farm is destroyed before the scene, so the list must not keep a pointer to its
  // supplements.
  list.SetExtendTemplate(nullptr);
}

TEST_F(SupplementListTest, ConvertFromRationsRaisesEachMonthsFedToFarmByBothHalves) {
  TTestMob& ewes = S.Mobs->AddMob("Ewes");
  TTestMob& hoggets = S.Mobs->AddMob("Hoggets");
  // July 2023: 100 ewes and 50 hoggets all month, at a demand high enough never to cap the amounts.
  const std::vector<TFakePlanMobs::TPart> ewesJuly = {
      {202307, 1, 100, 0, 500, 0}, {202307, 2, 100, 0, 500, 0}, {202307, 3, 100, 0, 500, 0}};
  const std::vector<TFakePlanMobs::TPart> hoggetsJuly = {
      {202307, 1, 50, 0, 500, 0}, {202307, 2, 50, 0, 500, 0}, {202307, 3, 50, 0, 500, 0}};
  // Half-months 13 and 14 are July: 2 bales a day for the ewes in the first half, 0.02 a head in the second; 1 a
  // day for the hoggets in the first half.
  TRation& ewesFirst = ewes.GetRation(13);
  ewesFirst.SetAmountTotal(S.Hay, 2);
  // The item is added by hand because the amount setters would turn it into a daily total.
  TRationItem& perHead = *static_cast<TRationItem*>(ewes.GetRation(14).AddItem());
  perHead.SetFeed(S.Hay);
  perHead.SetRule(rrDailyPerHead);
  perHead.SetValue(0.02f);
  hoggets.GetRation(13).SetAmountTotal(S.Hay, 1);
  S.Mobs->FillPeriods(ewes, ewesJuly);
  S.Mobs->FillPeriods(hoggets, hoggetsJuly);
  S.Supps().ConvertFromRations();
  // No hay supplement was made beforehand, so finding one shows that the conversion creates it.
  TSupplement* hay = S.Supps().FindByFeed(S.Hay);
  ASSERT_NE(hay, nullptr);
  // 2 × 15 + 0.02 × 100 × 16 + 1 × 15.
  EXPECT_NEAR(hay->GetFedToFarm(202307, 0, false), 30 + 32 + 15, 1e-3);
  // The month's 77 bales are spread evenly over 31 days, about 2.48 a day, so the difference
  // between the two halves is not kept.
  EXPECT_NEAR(hay->GetFedToFarmSeries().GetValueAt(D(2023, 7, 20)), 77.0 / 31, 1e-5);
}
