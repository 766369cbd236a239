#pragma once

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_string_list.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/qa_issue_list.h"
#include "model/feed/feed.h"
#include "model/feed/feed_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/dressing_out.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/sheep.h"
#include "model/stock/wool_type.h"
#include "support/legacy_block_bytes.h"
#include "support/legacy_bytes.h"
#include "support/old_mob_bytes.h"

// A farm file of version 6212, the last the older binary form stores without the plan's quality-check list (or, given
// 6213, the first with it: the plan then ends with the exceptions "6Ewes" and "0Actual", and the mob's record holds
// the grazing flag and price of 6213-6299), laid out byte by byte as that version's readers take it: no signature or
// file code; a calendar running July 2020 to June 2022; farm class 3; the general settings (identifier "TV-6212",
// range above 250 in the first month); three older pasture records ("Ryegrass", "Kikuyu", "Clover"); no price sets;
// the feed "Hay" (conserved, bales of 500 kg, 85 % DM, 10.5 MJ ME/kg DM); a dressing-out table with a bull percentage
// of 53.5 at item 5; one plan holding the pastoral block "Old" (two paddocks of 12 and 8 ha, pasture type "Clover",
// control 0.8, 70 % green and 20 % dead), the enterprise "Flock" with the mixed-age sheep mob "Ewes" (super-fine wool,
// wool adjustment 1.2) and a supplement of "Hay" (12 on hand at the start, 4 at the end); a target of 1800 kg DM/ha
// opening the run and 2100 at the end of September 2020, 300 below and 400 above it, its series kept as these
// versions kept monthly series (no sub-codes); no notes. The farm takes its name from its file's, as files of this
// age do.
namespace legacy_farm_6212 {

inline constexpr uint16_t kVersion = 6212;

// A monthly series of singles in its legacy form: its count, then per value its month code, sub-code and value.
inline TMemoryStream EmptyMonthly() {
  TMemoryStream stream;
  TMonthlySingle series(nullptr);
  series.WriteStream(stream);
  return stream;
}

inline TMemoryStream PlanRecord(uint16_t AVersion = kVersion) {
  TFarm scratchFarm(nullptr);
  TMob& scratch = *static_cast<TEnterprise*>(scratchFarm.GetPlan()->GetEnterprises().AddItem())
                       ->GetMobs()
                       .AddSpeciesItem(spSheep);
  TLegacyBytes b;
  b.Text("Plan 6212").Bool(true).Bool(false).Bool(false).Bool(true).Int(-1);
  // The pastoral blocks, then the end covers these versions kept (an empty series) and the older covers.
  const auto monthlyGrowth = [](TLegacyBytes& AB) {
    TMonthlySingle series(nullptr);
    series.SetSubCount(3);
    TMemoryStream stream;
    series.WriteStream(stream);
    AB.Append(stream);
  };
  b.Int(1).Append(LegacyBlockBytes({AVersion, monthlyGrowth})).Int(0);
  b.Int(0).Int(0);
  // The enterprise: name, its mob list (species byte, the mob's record and the sheep's own part: start fleece
  // weight, wool type, wool adjustment), the view switch.
  b.Int(1).Text("Flock").Int(1).Byte(spSheep);
  b.Append(OldMobBytes(scratch, {.Version = AVersion, .Name = "Ewes"}).Stream());
  b.Single(3.5f).Byte(wtSuperFine).Single(1.2f).Bool(true);
  // The supplement: fed to the farm, bought and sold (empty), the feed by position, on hand at start and end.
  b.Int(1).Append(EmptyMonthly()).Append(EmptyMonthly()).Append(EmptyMonthly()).Int(0).Single(12).Single(4);
  if (AVersion > 6212) b.Int(2).Text("6Ewes").Text("0Actual");
  return b.Stream();
}

// The whole file's stream (not zipped).
inline TMemoryStream Bytes(uint16_t AVersion = kVersion) {
  TLegacyBytes b;
  b.Word(AVersion);
  TCalendar cal(nullptr);
  for (TMonthRange* range : {&cal.GetRun(), &cal.GetDisplay()}) {
    range->SetStart1Code(202007);
    range->SetCount(24);
  }
  TMemoryStream calendar;
  cal.WriteStream(calendar);
  b.Append(calendar).Int(3);
  {
    TFarm scratch(nullptr);
    scratch.SetName("Stored name");
    scratch.GetGeneral().SetTovvrelID("TV-6212");
    scratch.GetGeneral().SetRangeAbove(1, 250);
    TMemoryStream general;
    scratch.GetGeneral().WriteStream(general);
    b.Append(general);
  }
  b.Int(3);
  for (const char* name : {"Ryegrass", "Kikuyu", "Clover"}) b.Text(name).Zeros(4 * 12 * 7).Bool(false);
  b.Int(0);  // no price sets
  // The feed: name, unit, unit size, DM, ME, cost per unit, cost per hectare, default yield, cash price, class,
  // system flag, on hand at start, sell surplus; then the default feed.
  b.Int(1).Text("Hay").Text("bales").Single(500).Single(85).Single(10.5f).Single(20).Single(0).Single(0).Single(25);
  b.Byte(fcConserved).Bool(false).Single(0).Bool(false).Int(0);
  TDressingOut table(nullptr);
  table.GetBull().SetPct(5, 53.5f);
  TMemoryStream dressingOut;
  for (int i = 0; i < TDressingOut::kItems; ++i) table.GetItemByIndex(i).WriteStream(dressingOut);
  b.Append(dressingOut);
  b.Int(1).Append(PlanRecord(AVersion));
  // The target: its covers, the ranges below and above; each a count, then a month code and a value per entry.
  b.Int(2).Int(202006).Single(1800).Int(202009).Single(2100);
  b.Int(1).Int(202009).Single(300);
  b.Int(1).Int(202009).Single(400);
  b.Int(0);  // no notes
  return b.Stream();
}

// What a farm read from Bytes(AVersion) holds.
inline void Expect(TFarm& AFarm, uint16_t AVersion = kVersion) {
  EXPECT_EQ(AFarm.GetFarmClass(), 3);
  EXPECT_EQ(AFarm.GetCalendar().GetRun().GetStart1Code(), 202007);
  EXPECT_EQ(AFarm.GetCalendar().GetRun().GetCount(), 24);
  EXPECT_EQ(AFarm.GetGeneral().GetTovvrelID(), "TV-6212");
  EXPECT_EQ(AFarm.GetGeneral().GetRangeAbove(1), 250);
  ASSERT_EQ(AFarm.GetPastureTypes().GetCount(), 3);
  EXPECT_EQ(AFarm.GetPastureTypes().GetPastureType(2)->GetName(), "Clover");
  ASSERT_EQ(AFarm.GetFeeds().GetCount(), 1);
  const TFeed& hay = *AFarm.GetFeeds().GetFeed(0);
  EXPECT_EQ(hay.GetName(), "Hay");
  EXPECT_EQ(hay.GetFeedClass(), fcConserved);
  EXPECT_FLOAT_EQ(hay.GetDM(), 85);
  EXPECT_EQ(AFarm.GetDressingOut().GetBull().GetPct(5), 53.5f);
  ASSERT_EQ(AFarm.GetPlans().GetCount(), 1);
  TPlan& plan = *AFarm.GetPlan();
  ASSERT_EQ(plan.GetPastoralBlocks().GetCount(), 1);
  TPastoralBlock& block = *plan.GetPastoralBlocks().GetBlock(0);
  EXPECT_EQ(block.GetName(), "Old");
  EXPECT_FLOAT_EQ(block.GetArea(), 20);
  EXPECT_EQ(block.GetPastureType(), AFarm.GetPastureTypes().GetPastureType(2));
  EXPECT_FLOAT_EQ(block.GetInitialControl(), 0.8f);
  EXPECT_FLOAT_EQ(block.GetInitialPctGreen(), 70);
  EXPECT_FLOAT_EQ(block.GetInitialPctDead(), 20);
  ASSERT_EQ(plan.GetEnterprises().GetCount(), 1);
  TEnterprise& flock = *plan.GetEnterprises().GetEnterprise(0);
  EXPECT_EQ(flock.GetName(), "Flock");
  EXPECT_EQ(flock.GetSpecies(), spSheep);
  ASSERT_EQ(flock.GetMobs().GetCount(), 1);
  auto* ewes = dynamic_cast<TSheep*>(flock.GetMobs().GetMob(0));
  ASSERT_NE(ewes, nullptr);
  EXPECT_EQ(ewes->GetNames().GetMostRecent1(202007), "Ewes");
  EXPECT_TRUE(ewes->GetMixedAge());
  EXPECT_EQ(ewes->GetWoolType(), wtSuperFine);
  EXPECT_FLOAT_EQ(ewes->GetAdjustWool(), 1.2f);
  ASSERT_EQ(plan.GetSupps().GetCount(), 1);
  const TSupplement& supp = *plan.GetSupps().GetSupp(0);
  EXPECT_EQ(supp.GetFeed(), &hay);
  EXPECT_FLOAT_EQ(supp.GetOpenOnHand(), 12);
  EXPECT_FLOAT_EQ(supp.GetCloseOnHand(), 4);
  const TTarget& target = AFarm.GetTarget();
  EXPECT_FLOAT_EQ(target.GetTargetCover(202006), 1800);
  EXPECT_FLOAT_EQ(target.GetTargetCover(202009), 2100);
  EXPECT_FLOAT_EQ(target.GetMinCover(202009), 1800);
  EXPECT_FLOAT_EQ(target.GetMaxCover(202009), 2500);
  EXPECT_FLOAT_EQ(target.GetRangeBelow(202008), 0);
  const TUndoStringList& exceptions = plan.GetQA().GetExceptions();
  ASSERT_EQ(exceptions.GetCount(), AVersion > 6212 ? 2 : 0);
  if (AVersion > 6212) {
    EXPECT_EQ(exceptions.GetItem(1), "0Actual");
  }
}

}  // namespace legacy_farm_6212
