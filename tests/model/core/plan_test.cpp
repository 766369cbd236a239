/*
 * Tests the plan held by a farm: its defaults, the values it derives from the farm's region and
 * run, its change notices, and its three stored forms, which are legacy binary, tagged and JSON.
 * The stored-form tests typically write a plan or build the bytes by hand, rewind the stream, read
 * it into a second plan of the same farm and compare. The legacy layout depends on the stream
 * version, so those tests set it with a guard before reading. A legacy reader that leaves no bytes
 * over has kept in step with the layout.
 */
#include "model/core/plan.h"

#include <string>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_object_pointer.h"
#include "common/series/missing_integer.h"
#include "common/persist/undo_string_list.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/general.h"
#include "model/core/tovrel_header.h"
#include "model/calendar/month_range.h"
#include "model/core/plan_list.h"
#include "model/core/qa_issue_list.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/account.h"
#include "model/finance/account_expenses.h"
#include "model/finance/account_income.h"
#include "model/finance/account_item.h"
#include "model/finance/account_list.h"
#include "model/finance/account_misc.h"
#include "model/finance/dairy_share.h"
#include "model/finance/dairy_share_list.h"
#include "model/finance/dressing_out.h"
#include "model/land/legacy_pasture.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pasture_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/periods/period_list.h"
#include "support/fake_clock.h"
#include "support/form_seeds.h"
#include "support/legacy_bytes.h"
#include "support/legacy_plan_bytes.h"
#include "support/plan_supplements.h"
#include "support/temp_settings_store.h"

namespace {

// A farm on 15 March 2023: its run is July 2023 to June 2024.
class PlanTest : public ::testing::Test {
protected:
  // The clock comes before the farm because members are built in order: the farm must find the
  // fixed date when it chooses its run, and the clock must outlive it.
  TFakeClock FClock{45000.5};
  TFarm FFarm{nullptr};

  TPlan& Plan() { return *FFarm.GetPlan(); }

  // The plan's legacy record of the 7011 layout as the reader expects it, for a plan of the given values.
  static TLegacyBytes Record7011(const std::string& AName, bool AUnlocked, uint8_t AMethod, int32_t AMonthCode) {
    TLegacyBytes bytes;
    // The first flag is stored as unlocked, the reverse of GetLocked. Of the three after it the
    // middle one is IsPlan, with IsActual and Current around it; the 3 is the schedule index.
    bytes.Text(AName).Bool(AUnlocked).Bool(true).Bool(false).Bool(true).Int(3);
    bytes.Append(NoPastoralBlocks(7011));
    bytes.Int(0).Int(0);  // no older covers
    bytes.Int(0);  // no enterprises
    bytes.Int(0);  // no supplements
    bytes.Int(0);  // no quality-check exceptions
    bytes.Byte(AMethod).Int(AMonthCode);
    // The two -1 values are the expense plan and the sharing scheme, both pointing nowhere, and
    // the 0 after them is the account count. 11 and 12 are read and dropped; being other than
    // zero, they would upset a reader that took them for counts.
    bytes.Int(-1).Int(-1).Int(0).Int(11).Int(12).Int(0).Int(0).Int(0).Int(0);  // no accounts
    bytes.Bool(false).Int(0);  // no Overseer region
    return bytes;
  }
};

}  // namespace

TEST_F(PlanTest, NewPlanDefaults) {
  TPlan& plan = Plan();
  EXPECT_EQ(plan.GetName(), "Plan");
  EXPECT_FALSE(plan.GetLocked());
  EXPECT_TRUE(plan.GetFixSubstitution());
  EXPECT_EQ(plan.GetCapValMethod(), cmTax);
  // Month codes are year * 100 + month. The default is the last month of the run, June 2024.
  EXPECT_EQ(plan.GetCapValMonthCode(), 202406);
  EXPECT_EQ(plan.GetScheduleIndex(), 0);
  EXPECT_FALSE(plan.GetUseBlockAvg());
  EXPECT_FALSE(plan.GetExpanded());
  EXPECT_FALSE(plan.GetJustOptimised());
  EXPECT_EQ(plan.GetDropDownX(), 0);
  EXPECT_EQ(plan.GetDenomSUYear(), 0);
  EXPECT_EQ(plan.GetCode(), 'P');
  EXPECT_EQ(plan.GetOverrideLabel(), "Actual");
  EXPECT_FALSE(plan.GetCanDelete() || plan.GetCanDuplicate() || plan.GetCanRename());
  EXPECT_EQ(TPlan::GetOwnerPlan(&plan), &plan);
  EXPECT_EQ(plan.GetOwnerFarm(), &FFarm);
}

TEST_F(PlanTest, NewPlanInTheUnitedKingdomValuesAtPercentOfMarket) {
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // The plan is added after the region is set, as the default method depends on the region at that
  // time.
  TPlan* plan = FFarm.GetPlans().AddPlan();
  EXPECT_EQ(plan->GetCapValMethod(), cmDefra);
}

TEST_F(PlanTest, PlanOutsideAFarmSkipsTheCalendarDefault) {
  // With no owner there is no calendar to take a month from, so the code stays 0, and no region to
  // move the method away from the tax value.
  TPlan plan(nullptr);
  EXPECT_EQ(plan.GetCapValMonthCode(), 0);
  EXPECT_EQ(plan.GetCapValMethod(), cmTax);
  EXPECT_EQ(plan.GetCaption(), "");
  EXPECT_TRUE(plan.GetActive());
}

TEST_F(PlanTest, ARunWithoutMonthsGivesNoMonthCode) {
  // As a damaged file may leave it: the plan neither fails nor makes up a month.
  FFarm.GetCalendar().GetRun().SetCount(0);
  EXPECT_EQ(FFarm.GetPlans().AddPlan()->GetCapValMonthCode(), 0);
  TStreamVersionGuard version(6385);
  TPlan* plan = FFarm.GetPlans().AddPlan();
  // A month other than 0 is set first, so that the 0 after the read can only come from the reader.
  // Version 6385 does not store the month: the reader takes the last month of the run, and an
  // empty run has none.
  plan->SetCapValMonthCode(202310);
  TMemoryStream stream = TLegacyBytes().Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0)
                             .Append(NoPastoralBlocks(6385))
                             .Int(0).Int(0).Int(0).Int(0).Int(0).Byte(cmTax)
                             .Int(-1).Int(-1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(false).Int(0)
                             .Stream();
  plan->ReadStream(stream);
  EXPECT_EQ(plan->GetCapValMonthCode(), 0);
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  // In this region the code is looked up in the run at each call, and an empty run offers neither
  // an April nor a first month.
  EXPECT_EQ(plan->GetCapValMonthCode(), 0);
}

TEST_F(PlanTest, ARunBeyondEveryDateStillGivesMonthCodes) {
  // The run starts in month 03 of year 2181723 and has twelve months, so it ends in month 02 of
  // the next year, 218172402. Its first April is 218172304. The codes must be worked out as plain
  // numbers, without going through a calendar date.
  FFarm.GetCalendar().GetRun().SetStart1Code(218172303);
  EXPECT_EQ(FFarm.GetPlans().AddPlan()->GetCapValMonthCode(), 218172402);
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  EXPECT_EQ(FFarm.GetPlan()->GetCapValMonthCode(), 218172304);
}

TEST_F(PlanTest, DefraReadsAsFixedMonthStorePriceOutsideTheUnitedKingdom) {
  Plan().SetCapValMethod(cmDefra);
  // The method is translated only when it is read. The stored value stays cmDefra, which is why it
  // shows again once the region changes, without being set a second time.
  EXPECT_EQ(Plan().GetCapValMethod(), cmStoreFixed);
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  EXPECT_EQ(Plan().GetCapValMethod(), cmDefra);
}

// The plan's constructor sets its own values: none of that reaches the farm as a change.
TEST_F(PlanTest, NothingHappensWhileThePlanIsBeingConstructed) {
  FFarm.SetSaved(true);
  ASSERT_TRUE(FFarm.GetSaved());
  // The farm is the owner, so a notice sent from the constructor would reach it and clear the
  // saved flag. The later SetName shows that the same path does work once the plan is built.
  TPlan plan(&FFarm);
  EXPECT_EQ(plan.GetName(), "Plan");
  EXPECT_TRUE(FFarm.GetSaved());
  plan.SetName("Changed");
  EXPECT_FALSE(FFarm.GetSaved());
}

// The money lists of the enterprises and their mobs hold capital values of the method: a new method marks them stale.
TEST_F(PlanTest, ANewCapitalValueMethodMarksTheEnterprisesAndMobsMoneyStale) {
  const TTempSettingsStore settings;  // a new mob reads the settings
  TEnterprise& enterprise = *Plan().GetEnterprises().FindOrCreateEnterprise1("Romney", spSheep);
  TMob& mob = *enterprise.GetMobs().AddSpeciesItem(spSheep);
  TPeriodList& enterpriseMoney = *enterprise.GetFinancialPeriods().GetAllUnits();
  TPeriodList& mobMoney = *mob.GetFinancialPeriods().GetAllUnits();
  // Each method differs from the one before it, cmTax to cmZero to cmStore, so each turn is a real
  // change. Both lists are marked intact again first, because the turn before left them stale.
  for (TCapValMethod method : {cmZero, cmStore}) {
    SCOPED_TRACE(CapValMethodCaption(method));
    enterpriseMoney.SetIntact(true);
    mobMoney.SetIntact(true);
    Plan().SetCapValMethod(method);
    EXPECT_FALSE(enterpriseMoney.GetIntact());
    EXPECT_FALSE(mobMoney.GetIntact());
  }
}

TEST_F(PlanTest, CapValMonthCodeIsTheRunsFirstAprilInTheUnitedKingdom) {
  // The stored December is returned as it is until the region changes; after that it is ignored
  // and the run decides. July 2023 to June 2024 has its April in 2024, and a run without April
  // falls back on its first month.
  Plan().SetCapValMonthCode(202312);
  EXPECT_EQ(Plan().GetCapValMonthCode(), 202312);
  FFarm.GetContext().SetRegion(TFarmContext::kRegionUK);
  EXPECT_EQ(Plan().GetCapValMonthCode(), 202404);
  FFarm.GetCalendar().GetRun().SetCount(6);  // July to December: no April
  EXPECT_EQ(Plan().GetCapValMonthCode(), 202307);
}

TEST_F(PlanTest, WithoutEnterprisesScheduleAndSpeciesAreEmpty) {
  EXPECT_EQ(Plan().GetScheduleName(), "");
  EXPECT_EQ(Plan().GetSpeciesList(), "");
  // GetScheduleIndex starts at 0, but GetScheduleIndex1 has no schedule to point at here and
  // answers -1.
  EXPECT_EQ(Plan().GetScheduleIndex1(), -1);
}

TEST_F(PlanTest, CapValMethodCaptions) {
  const struct {
    int method;
    const char* caption;
  } kCases[] = {{cmStoreFixed, "Fixed Month Store Price"}, {cmTax, "Tax Value"}, {cmStore, "Store Price"},
                {cmZero, "Zero"},                          {cmDefra, "% of Market"}, {5, ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.method);
    EXPECT_EQ(CapValMethodCaption(c.method), c.caption);
  }
}

// A plan reads as locked when its own flag, its farm's read-only state or the read-only session
// says so. The test turns on one source at a time with the others off, so that each is shown to be
// enough alone.
TEST_F(PlanTest, LockedFollowsTheFlagAndTheFarmsReadOnlyState) {
  Plan().SetLocked(true);
  EXPECT_TRUE(Plan().GetLocked());
  Plan().SetLocked(false);
  FFarm.SetReadOnly(true);
  EXPECT_TRUE(Plan().GetLocked());
  FFarm.SetReadOnly(false);
  TFarm::SetReadOnlySession(true);
  EXPECT_TRUE(Plan().GetLocked());
  // The session flag is static and outlives this farm. Left on, it would lock the plans of the
  // tests that run after this one.
  TFarm::SetReadOnlySession(false);
  EXPECT_FALSE(Plan().GetLocked());
}

TEST_F(PlanTest, ChangeClearsJustOptimisedAndReachesTheFarm) {
  Plan().SetJustOptimised(true);
  FFarm.SetSaved(true);
  // One setter has two effects: the plan forgets that it was just optimised, and the notice goes
  // up to the farm, which is then no longer saved.
  Plan().SetScheduleIndex(4);
  EXPECT_FALSE(Plan().GetJustOptimised());
  EXPECT_FALSE(FFarm.GetSaved());
  FFarm.SetSaved(true);
  Plan().SetUseBlockAvg(true);
  EXPECT_FALSE(FFarm.GetSaved());
  FFarm.SetSaved(true);
  // Setting the value it already has is no change, so the farm stays saved.
  Plan().SetUseBlockAvg(true);
  EXPECT_TRUE(FFarm.GetSaved());
}

// The table fixes the order, number, name and JSON use of the plan's children. After the name,
// whose ID is 0, the ID is the index plus 4, from 1 and 5 for the accounts to 25 and 29 for the
// decay. A child put in the middle would shift the rows below it.
TEST_F(PlanTest, ChildTable) {
  const struct {
    int index;
    int id;
    const char* name;
    bool built;
    bool json;
  } kCases[] = {{0, 0, "Name", true, false},           {1, 5, "Accounts", true, false},
                {2, 6, "Unlocked", true, false},       {3, 7, "OldBlocks", true, true},
                {4, 8, "CapValMethod", true, true},    {5, 9, "CapValMonthCode", true, true},
                {6, 10, "Cover", true, true},          {7, 11, "Current", true, false},
                {8, 12, "Enterprises", true, true},    {9, 13, "ExpensePlan", true, true},
                {10, 14, "IsActual", true, false},     {11, 15, "IsPlan", true, false},
                {12, 16, "Sharing", true, false},      {13, 17, "Show", true, false},
                {14, 18, "ScheduleIndex", true, true}, {15, 19, "Supps", true, true},
                {16, 20, "QA", true, true},            {17, 21, "Overseer", true, true},
                {18, 22, "FixSubstitution", true, true}, {19, 23, "Farmlets", true, true},
                {20, 24, "MobSystems", true, true},    {21, 25, "Paddocks2", true, true},
                {22, 26, "Covers", true, true},       {23, 27, "CoverEvents", true, true},
                {24, 28, "Blocks", true, true},       {25, 29, "Decay", true, true}};
  TPlan& plan = Plan();
  // The first row expects the name to stay out of the JSON, and that is with an empty name.
  plan.SetName("");
  ASSERT_EQ(plan.GetChildCount(), 26);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(plan.GetChildID(c.index), c.id);
    EXPECT_EQ(plan.GetChildName(c.index), c.name);
    EXPECT_EQ(plan.GetChild(c.index) != nullptr, c.built);
    EXPECT_EQ(plan.GetIncludeChildInJSON(c.index), c.json);
  }
}

TEST_F(PlanTest, LegacyRecordOf7011RoundTrips) {
  TStreamVersionGuard version(7011);
  TPlan& plan = Plan();
  plan.SetName("Hill");
  plan.SetLocked(true);
  plan.SetCapValMethod(cmZero);
  plan.SetCapValMonthCode(202312);
  plan.GetOverseer().GetRegion().SetValue(16);
  TMemoryStream stream;
  plan.WriteStream(stream);
  // The schedule index is written as ScheduleIndex1: -1 without enterprises and schedules.
  TLegacyBytes want;
  // The plan is locked, so the first flag, which means unlocked, is false.
  want.Text("Hill").Bool(false).Bool(false).Bool(false).Bool(false).Int(-1);
  want.Int(0);  // no pastoral blocks
  want.Int(0).Int(0).Int(0).Int(0).Int(0).Byte(cmZero).Int(202312);  // no older covers, enterprises, supps, exceptions
  want.Int(-1).Int(-1).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(true).Int(16);  // no accounts
  EXPECT_EQ(stream.Bytes(), want.Stream().Bytes());
  // Writing changes the plan itself: the index was 0 by default and now holds the -1 that went
  // into the stream.
  EXPECT_EQ(plan.GetScheduleIndex(), -1);

  TPlan* copy = FFarm.GetPlans().AddPlan();
  // Writing leaves the position at the end, so the stream has to be rewound before it is read.
  stream.SetPosition(0);
  copy->ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(copy->GetName(), "Hill");
  EXPECT_TRUE(copy->GetLocked());
  EXPECT_EQ(copy->GetCapValMethod(), cmZero);
  EXPECT_EQ(copy->GetCapValMonthCode(), 202312);
  // The 7011 layout has no place for this flag, and the legacy reader clears it: a new plan starts
  // with true, and the copy ends with false.
  EXPECT_FALSE(copy->GetFixSubstitution());
  EXPECT_EQ(copy->GetOverseer().GetRegionAsString(), "Southland");
}

// The enterprises sit between the older covers and the supplements, in every stored form of the plan.
TEST_F(PlanTest, EveryFormHoldsTheEnterprises) {
  TPlan& plan = Plan();
  plan.SetName("Hill");
  auto& flock = *static_cast<TEnterprise*>(plan.GetEnterprises().AddItem());
  flock.SetName("Flock");
  flock.SetCategory(4);
  TMemoryStream list;
  {
    TStreamVersionGuard version(7011);
    plan.GetEnterprises().WriteStream(list);
    TMemoryStream stream;
    plan.WriteStream(stream);
    TLegacyBytes head;
    // After the name, the four flags and the schedule index come three empty counts, one for the
    // pastoral blocks and two for the older covers. The size of this head is where the enterprise
    // list must begin.
    head.Text("Hill").Bool(false).Bool(false).Bool(false).Bool(false).Int(-1).Int(0).Int(0).Int(0);
    // The four zero bytes after the list are the empty supplement count, so the comparison pins
    // both ends of the enterprises.
    EXPECT_EQ(stream.AsString().substr(head.Size(), list.Size() + 4), list.AsString() + std::string(4, '\0'));
  }
  for (const uint8_t form : {0, 1, 2}) {
    SCOPED_TRACE(form);
    TPlan& copy = *FFarm.GetPlans().AddPlan();
    TStreamVersionGuard version(7011);
    CopyThroughForm(plan, copy, form);
    // The next lines use enterprise 0, so the test must stop here if the copy has none.
    ASSERT_EQ(copy.GetEnterprises().GetCount(), 1);
    EXPECT_EQ(copy.GetEnterprises().GetEnterprise(0)->GetName(), "Flock");
    EXPECT_EQ(copy.GetEnterprises().GetEnterprise(0)->GetCategory(), 4);
  }
}

// The Overseer region ends the record; files up to 6361 do not hold it.
TEST_F(PlanTest, LegacyReaderTakesTheOverseerRegionAfter6361) {
  const auto record = [](bool ARegion) {
    TLegacyBytes bytes;
    bytes.Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(6361));
    bytes.Int(0).Int(0).Int(0).Int(0).Int(0).Byte(cmTax).Int(-1).Int(-1);  // no older covers ... or exceptions
    bytes.Int(0).Int(0).Int(0);  // no accounts
    bytes.Int(0).Int(0).Int(0).Int(0);
    // The region takes five bytes, a one-byte flag that it exists and a four-byte number.
    if (ARegion) bytes.Bool(true).Int(17);
    return bytes.Stream();
  };
  const struct {
    uint16_t version;
    bool region;
    const char* want;
  } kCases[] = {{6361, false, ""}, {6362, true, "High Country (> 300m)"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.version);
    TStreamVersionGuard version(c.version);
    TPlan* plan = FFarm.GetPlans().AddPlan();
    TMemoryStream stream = record(c.region);
    plan->ReadStream(stream);
    // This holds the border from both sides: a reader that wanted the region at 6361 would run
    // past the end, and one that skipped it at 6362 would leave five bytes.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(plan->GetOverseer().GetRegion().GetExists(), c.region);
    EXPECT_EQ(plan->GetOverseer().GetRegionAsString(), c.want);
  }
}

TEST_F(PlanTest, OverseerFieldsTravelInTaggedAndJSONForms) {
  TPlan& plan = Plan();
  plan.GetOverseer().GetRegion().SetValue(3);
  TMemoryStream tagged;
  plan.WriteStream2(tagged);
  TPlan* fromTagged = FFarm.GetPlans().AddPlan();
  tagged.SetPosition(0);
  fromTagged->ReadStream2(tagged);
  EXPECT_EQ(fromTagged->GetOverseer().GetRegionAsString(), "Waikato / Coromandel");

  TMemoryStream json;
  plan.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"overseer\""), std::string::npos);
  TPlan* fromJSON = FFarm.GetPlans().AddPlan();
  json.SetPosition(0);
  fromJSON->ReadJSON(json);
  EXPECT_EQ(fromJSON->GetOverseer().GetRegion().GetValue(), 3);
  // The flag that a region is set has to come back along with its number, or the value 3 would
  // read as no region.
  EXPECT_TRUE(fromJSON->GetOverseer().GetRegion().GetExists());
}

TEST_F(PlanTest, SupplementsTravelInEveryForm) {
  TStreamVersionGuard version(ProgramVersion);
  plan_supplements::Fill(Plan());
  const TSupplement& source = *Plan().GetSupps().GetSupp(0);
  // The same checks serve all three forms. A failed ASSERT leaves only this lambda, so the other
  // forms are still tried. The copies belong to the same farm as the source, so the feed must
  // resolve to the same one.
  const auto check = [&source](TPlan& ARead) {
    ASSERT_EQ(ARead.GetSupps().GetCount(), 1);
    TSupplement& read = *ARead.GetSupps().GetSupp(0);
    EXPECT_EQ(read.GetFeed(), source.GetFeed());
    EXPECT_EQ(read.GetOpenOnHand(), 12);
    EXPECT_EQ(read.GetCloseOnHand(), 4);
    EXPECT_FLOAT_EQ(read.GetFedToFarm(202309, 0, false), 6.2f);
    EXPECT_FLOAT_EQ(read.GetBought(202308, 1), 5);
    EXPECT_FLOAT_EQ(read.GetSold(202310, 3), 1.5f);
  };
  {
    // The legacy form comes first, and alone of the three it is also checked for bytes left over.
    TMemoryStream stream;
    Plan().WriteStream(stream);
    TPlan* copy = FFarm.GetPlans().AddPlan();
    stream.SetPosition(0);
    copy->ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    check(*copy);
  }
  {
    TMemoryStream stream;
    Plan().WriteStream2(stream);
    TPlan* copy = FFarm.GetPlans().AddPlan();
    stream.SetPosition(0);
    copy->ReadStream2(stream);
    check(*copy);
  }
  {
    TMemoryStream stream;
    Plan().WriteJSON(stream, "", "", "", "");
    EXPECT_NE(stream.AsString().find("\"supps\""), std::string::npos);
    TPlan* copy = FFarm.GetPlans().AddPlan();
    stream.SetPosition(0);
    copy->ReadJSON(stream);
    check(*copy);
  }
}

// The farm's dressing-out table, its older pasture list (one record, "Ryegrass"), no price sets and its feed list
// ("Hay") as plans before 6112 carry them.
TLegacyBytes OldDressingOutAndPastures() {
  // The order is dressing-out, pastures, price sets, feeds. The 41 comes back as the lamb
  // percentage, and the Bool that ends the pasture record is its system flag.
  TLegacyBytes bytes = OldDressingOut(41);
  bytes.Int(1).Text("Ryegrass").Zeros(4 * 12 * 7).Bool(true);
  return bytes.Int(0).Append(OldFeeds().Stream());
}

TEST_F(PlanTest, LegacyReaderFollowsTheVersion) {
  const struct {
    const char* name;
    uint16_t version;
    TLegacyBytes bytes;
    const char* wantName;
    bool wantLocked;
    int32_t wantSchedule;
    int32_t wantMonthCode;
    bool wantFlags;
  } kCases[] = {
      {"6111: the farm's dressing-out, no name, no flags", 6111,
       OldDressingOutAndPastures().Append(NoPastoralBlocks(6111)).Int(0), "Plan", false, 0, 202406, false},
      {"6112: name and flags", 6112,
       TLegacyBytes().Text("P2").Bool(false).Bool(true).Bool(false).Bool(true).Int(3).Append(NoPastoralBlocks(6112)).Int(0),
       "P2", true, 3, 202406, true},
      {"6385: the last run month", 6385,
       TLegacyBytes().Text("P3").Bool(true).Bool(true).Bool(false).Bool(true).Int(3).Append(NoPastoralBlocks(6385))
           .Int(0).Int(0).Int(0).Int(0).Int(0).Byte(cmStore)
           .Int(-1).Int(-1)
           .Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(false).Int(0),
       "P3", false, 3, 202406, true},
      {"6386: the stored month", 6386, Record7011("P4", true, cmStore, 202310), "P4", false, 3, 202310, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TStreamVersionGuard version(c.version);
    TPlan* plan = FFarm.GetPlans().AddPlan();
    // The 9 is in none of the records. The 6111 row holds no schedule index and still expects 0,
    // so the reader must reset the value and not keep the old one.
    plan->SetScheduleIndex(9);
    TMemoryStream stream = c.bytes.Stream();
    plan->ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(plan->GetName(), c.wantName);
    EXPECT_EQ(plan->GetLocked(), c.wantLocked);
    EXPECT_EQ(plan->GetScheduleIndex(), c.wantSchedule);
    EXPECT_EQ(plan->GetCapValMonthCode(), c.wantMonthCode);
    EXPECT_EQ(plan->GetIsActual(), c.wantFlags);
    EXPECT_EQ(plan->GetCurrent(), c.wantFlags);
    EXPECT_FALSE(plan->GetIsPlan());
    EXPECT_FALSE(plan->GetFixSubstitution());
    // These older records carry tables that belong to the farm, so reading one plan fills the
    // farm's own lists.
    if (c.version < 6112) {
      EXPECT_EQ(FFarm.GetDressingOut().GetLamb().GetPct(1), 41);
      ASSERT_EQ(FFarm.GetPastures().GetCount(), 1);
      EXPECT_EQ(FFarm.GetPastures().GetPasture(0)->GetName(), "Ryegrass");
      EXPECT_TRUE(FFarm.GetPastures().GetPasture(0)->GetSystem());
      ASSERT_EQ(FFarm.GetFeeds().GetCount(), 1);
      EXPECT_EQ(FFarm.GetFeeds().GetFeed(0)->GetName(), "Hay");
    }
  }
}

TEST_F(PlanTest, LegacyReaderResolvesThePointersAndDropsTheOldSeries) {
  TStreamVersionGuard version(7011);
  TLegacyBytes bytes = Record7011("P", true, cmTax, 202310);
  TMemoryStream stream = bytes.Stream();
  TPlan* plan = FFarm.GetPlans().AddPlan();
  plan->ReadStream(stream);
  // Both pointers were stored as -1, which must resolve to no object.
  EXPECT_EQ(plan->GetExpensePlanPointer().GetObject(), nullptr);
  EXPECT_EQ(plan->GetSharingPointer().GetObject(), nullptr);
  EXPECT_EQ(stream.Remaining(), 0u);
}

// Files from 6306 on hold the account list between the sharing scheme and the spare integers.
TEST_F(PlanTest, LegacyReaderTakesTheAccountsFrom6306) {
  // This account has no owner and is given no name, so an empty name is expected after the read.
  // It is written once and its bytes are put into the 6306 record.
  TAccount account(nullptr);
  account.SetDuration(12);
  account.GetIncome().GetOther().SetAccountValue(250);
  TMemoryStream accountBytes;
  account.WriteStream(accountBytes);
  const auto record = [&](int AVersion) {
    TLegacyBytes bytes;
    bytes.Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
    bytes.Int(0).Int(0).Int(0).Int(0).Int(0);  // no older covers, enterprises, supplements or exceptions
    // From 6306 on there is a count, the accounts themselves and two spare integers. The 6305
    // record stops before the count, so a reader that asked for it there would run off the end.
    if (AVersion > 6305) bytes.Int(1).Append(accountBytes).Int(0).Int(0);
    return bytes.Stream();
  };
  for (const int version : {6305, 6306}) {
    SCOPED_TRACE(version);
    TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TPlan* plan = FFarm.GetPlans().AddPlan();
    TMemoryStream stream = record(version);
    plan->ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    ASSERT_EQ(plan->GetAccounts().GetCount(), version > 6305 ? 1 : 0);
    if (version > 6305) {
      const TAccount& read = *plan->GetAccounts().GetAccount(0);
      EXPECT_EQ(read.GetName(), "");
      EXPECT_EQ(read.GetDuration(), 12);
      EXPECT_FLOAT_EQ(read.GetIncome().GetOther().GetAccountValue(), 250);
    }
  }
}

TEST_F(PlanTest, TheLegacyWriterPutsTheAccountsBeforeTheSpareIntegers) {
  TStreamVersionGuard version(7011);
  // A new plan has no accounts and writes a count of 0. GetTheAccount adds the one that makes the
  // count 1 here.
  TAccount& account = *Plan().GetAccounts().GetTheAccount();
  account.SetStartMonth(202307);
  TMemoryStream accountBytes;
  account.WriteStream(accountBytes);
  TMemoryStream stream;
  Plan().WriteStream(stream);
  TLegacyBytes want;
  // The index is -1 because the plan has no enterprises, although GetScheduleIndex would give 0
  // before the write.
  want.Text("Plan").Bool(true).Bool(false).Bool(false).Bool(false).Int(-1);
  want.Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Byte(cmTax).Int(202406);  // no older covers ... or exceptions
  want.Int(-1).Int(-1).Int(1).Append(accountBytes).Int(0).Int(0).Int(0).Int(0).Int(0).Int(0).Bool(false).Int(0);
  EXPECT_EQ(stream.Bytes(), want.Stream().Bytes());
}

TEST_F(PlanTest, TheTaggedFormCarriesTheAccounts) {
  TAccount& account = *Plan().GetAccounts().GetTheAccount();
  account.SetStartMonth(202307);
  account.GetExpenses().GetRent().SetAccountValue(900);
  // With UseParvolin off, GetValue gives the account's own figure, the 900 expected below.
  account.GetExpenses().GetRent().SetUseParvolin(false);
  account.GetMisc().GetNumPaddocks().SetAccountValue(24);
  TMemoryStream stream;
  FFarm.WriteStream2(stream);
  stream.SetPosition(0);
  // The whole farm is written and read into a fresh one, so the accounts must arrive through the
  // farm's own form and not only through the plan's.
  TFarm copy(nullptr);
  copy.ReadStream2(stream);
  ASSERT_EQ(copy.GetPlan()->GetAccounts().GetCount(), 1);
  const TAccount& read = *copy.GetPlan()->GetAccounts().GetAccount(0);
  EXPECT_EQ(read.GetName(), "Account");
  EXPECT_EQ(read.GetStartMonth(), 202307);
  EXPECT_FLOAT_EQ(read.GetExpenses().GetRent().GetValue(), 900);
  EXPECT_FLOAT_EQ(read.GetMisc().GetNumPaddocks().GetAccountValue(), 24);
}

TEST_F(PlanTest, SharingIsOneOfTheFarmsSchemes) {
  TPlan* plan = FFarm.GetPlan();
  TDairyShare* none = FFarm.GetDairyShares().GetShare(0);
  // The farm already has a scheme at place 0, so the added one comes after it. A new plan points
  // at neither.
  auto* half = static_cast<TDairyShare*>(FFarm.GetDairyShares().AddItem());
  EXPECT_EQ(plan->GetSharingPointer().GetDataList(), &FFarm.GetDairyShares());
  EXPECT_EQ(plan->GetSharing(), nullptr);
  plan->SetSharing(half);
  EXPECT_EQ(plan->GetSharing(), half);
  plan->SetSharing(none);
  EXPECT_EQ(plan->GetSharing(), none);
  TMemoryStream stream;
  plan->GetSharingPointer().WriteStream(stream);
  // The pointer is stored as the place in the farm's list. The scheme at place 0 therefore writes
  // 0, which is not the same as no scheme, written as -1 in the plan's record.
  EXPECT_EQ(stream.AsString(), TLegacyBytes().Int(0).Stream().AsString());
  plan->SetSharing(nullptr);
  EXPECT_EQ(plan->GetSharing(), nullptr);
}

TEST_F(PlanTest, APlanOlderThan5600CarriesTheFarmsHeaderAndGeneralSettings) {
  TLegacyBytes bytes;
  // The old header of version 5599: name, no audit items, nine bytes passed over, lock, farmer, description, flags.
  bytes.Text("Header").Int(0).Zeros(9).Byte(1).Double(45000).Text("F-1").Text("Old file").Bool(false).Bool(true);
  // The general settings of 5599: name, run start (month, year), identifier, farm name, price index, long term,
  // auto-run, a byte passed over, four arrays of 24 floats, the current calendar month.
  bytes.Text("").Int(7).Int(2022).Text("TV-1").Text("Old Farm").Int(0).Bool(false).Bool(false).Zeros(1);
  bytes.Zeros(4 * 24 * 4).Int(0);
  bytes.Append(OldDressingOut(39).Stream()).Int(0);  // and no older pasture records
  bytes.Int(0).Append(OldFeeds().Stream());           // no price sets, the feed "Hay"
  bytes.Append(NoPastoralBlocks(5599)).Int(0);  // and no enterprises
  TStreamVersionGuard version(5599);
  TMemoryStream stream = bytes.Stream();
  TPlan* plan = FFarm.GetPlans().AddPlan();
  plan->ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(FFarm.GetName(), "Old Farm");
  EXPECT_EQ(FFarm.GetGeneral().GetTovvrelID(), "TV-1");
  EXPECT_EQ(FFarm.GetTovrelNotUsed().GetDescription(), "Old file");
  // The month 7 and the year 2022 of the old settings become the code 202207, in place of the
  // farm's own start of July 2023.
  EXPECT_EQ(FFarm.GetCalendar().GetRun().GetStart1Code(), 202207);
  EXPECT_EQ(FFarm.GetDressingOut().GetLamb().GetPct(3), 39);
  EXPECT_EQ(FFarm.GetDressingOut().GetCow().GetPct(3), 50);
  // This layout stores no plan name, so the default one stays.
  EXPECT_EQ(plan->GetName(), "Plan");

  // A plan without a farm has nowhere to put the header, settings and lists, yet it must still
  // read past them to the end of the record.
  TPlan outside(nullptr);
  stream.SetPosition(0);
  outside.ReadStream(stream);
  EXPECT_EQ(stream.Remaining(), 0u);
}

TEST_F(PlanTest, SavingIn6371LayoutTurnsStorePriceIntoFixedAndLeavesOutTheMonth) {
  Plan().SetCapValMethod(cmStore);
  TMemoryStream current;
  Plan().WriteStream(current);
  // Writing the current layout leaves the method alone, which shows that the change below comes
  // from the old layout.
  EXPECT_EQ(Plan().GetCapValMethod(), cmStore);
  TMemoryStream old;
  {
    // The writer changes the plan itself and not only the bytes, so the plan still has the fixed
    // method after the guard has gone.
    TLegacyLayoutGuard layout(true, true, true);
    Plan().WriteStream(old);
  }
  EXPECT_EQ(Plan().GetCapValMethod(), cmStoreFixed);
  // The month is left out; the pastoral blocks' actual end covers (an empty series) are put in.
  EXPECT_EQ(old.Size(), current.Size());
  // Name "Plan", four flags, schedule index, no blocks or end covers, no older covers, enterprises, supplements or
  // quality-check exceptions.
  old.SetPosition(4 + 4 + 4 + 4 + 4 + 4 + 8 + 4 + 4 + 4);
  EXPECT_EQ(old.ReadByte(), cmStoreFixed);
  EXPECT_EQ(old.ReadInt32(), -1);  // the expense plan, straight after the method
}

TEST_F(PlanTest, TaggedReadClearsFixSubstitutionAndJSONDoesNot) {
  TMemoryStream tagged;
  Plan().WriteStream2(tagged);
  TMemoryStream json;
  Plan().WriteJSON(json, "", "", "", "");

  TPlan* fromTagged = FFarm.GetPlans().AddPlan();
  tagged.SetPosition(0);
  // The source is changed after it was written, so the true found in the copy can only come from
  // the stream.
  Plan().SetFixSubstitution(false);
  fromTagged->ReadStream2(tagged);
  EXPECT_TRUE(fromTagged->GetFixSubstitution());  // the stream held true

  TPlan* fromJSON = FFarm.GetPlans().AddPlan();
  fromJSON->SetFixSubstitution(true);
  // The JSON reader touches only the keys it finds: the index is read, and the flag that is not
  // mentioned keeps its value.
  TMemoryStream noFlag(std::string("{\r\n  \"scheduleIndex\": 2\r\n}\r\n"));
  fromJSON->ReadJSON(noFlag);
  EXPECT_TRUE(fromJSON->GetFixSubstitution());
  EXPECT_EQ(fromJSON->GetScheduleIndex(), 2);

  TPlan* fromTagged2 = FFarm.GetPlans().AddPlan();
  // A single zero byte is a tagged form without any fields. The plan starts with the flag true, so
  // the false shows that the reader clears it before looking at the stream.
  TMemoryStream empty(std::string(1, '\0'));
  fromTagged2->ReadStream2(empty);
  EXPECT_FALSE(fromTagged2->GetFixSubstitution());
}

TEST_F(PlanTest, JSONLeavesOutTheStoredFlagsAndAccounts) {
  TMemoryStream json;
  Plan().WriteJSON(json, "", "", "", "");
  const std::string text = json.AsString();
  // These are the children marked as not for JSON in the child table. The key is added to the
  // message because the loop has no trace of its own.
  for (const char* key : {"\"accounts\"", "\"unlocked\"", "\"current\"", "\"isActual\"", "\"isPlan\"", "\"sharing\"",
                          "\"show\""})
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  // The method is written as its caption, Tax Value, and not as a number, so changing a caption
  // changes the stored form too.
  for (const char* key : {"\"name\"", "Tax Value", "\"capValMonthCode\"", "\"expensePlan\"",
                          "\"scheduleIndex\"", "\"fixSubstitution\""})
    EXPECT_NE(text.find(key), std::string::npos) << key;
}

TEST_F(PlanTest, FarmletsAreTheOwnerQuerysAndTravelInTaggedAndJSONForms) {
  TPlan& plan = Plan();
  ASSERT_EQ(plan.GetFarmletData(), &plan.GetFarmlets());
  EXPECT_EQ(plan.GetFarmlets().Count(), 1);
  EXPECT_EQ(TPlanQuery::FindPlan(&plan.GetFarmlets()), &plan);
  // A new plan already has one farmlet at place 0, so the added one is unit 1.
  plan.GetFarmlets().GetList().AddItem();
  plan.GetFarmlets().GetUnit(1)->SetName("Hill block");

  TMemoryStream tagged;
  plan.WriteStream2(tagged);
  TPlan* fromTagged = FFarm.GetPlans().AddPlan();
  tagged.SetPosition(0);
  fromTagged->ReadStream2(tagged);
  // The new plan had a farmlet of its own before the read. A count of 2 and not 3 shows that
  // reading replaces the list instead of adding to it.
  ASSERT_EQ(fromTagged->GetFarmlets().Count(), 2);
  EXPECT_EQ(fromTagged->GetFarmlets().GetUnit(1)->GetName(), "Hill block");

  TMemoryStream json;
  plan.WriteJSON(json, "", "", "", "");
  EXPECT_NE(json.AsString().find("\"farmlets\""), std::string::npos);
  TPlan* fromJSON = FFarm.GetPlans().AddPlan();
  json.SetPosition(0);
  fromJSON->ReadJSON(json);
  ASSERT_EQ(fromJSON->GetFarmlets().Count(), 2);

  plan.Clear();
  // Clear leaves no farmlet at all, not even the one a new plan starts with.
  EXPECT_EQ(plan.GetFarmlets().Count(), 0);
}

// A plan without blocks answers the count and the area with zero values, but asking for a block by
// its place throws instead of giving a null pointer.
TEST_F(PlanTest, OwnerQueryHasNoBlocks) {
  EXPECT_EQ(Plan().GetBlockCount(0), 0);
  EXPECT_EQ(Plan().GetFarmletAreaAsString(0), "0 ha");
  EXPECT_THROW(Plan().GetBlock(0, 0), std::out_of_range);
}

// The quality-check exceptions follow the supplements in files after 6212.
TEST_F(PlanTest, TheLegacyRecordHoldsTheExceptionsAfter6212) {
  const auto record = [](int AVersion) {
    TLegacyBytes bytes;
    bytes.Text("P").Bool(true).Bool(false).Bool(false).Bool(false).Int(0).Append(NoPastoralBlocks(AVersion));
    // Two of the four zeros are the older covers; the enterprises and the supplements have one
    // each.
    bytes.Int(0).Int(0).Int(0).Int(0);  // no older covers, no enterprises, no supplements
    // The 6212 record ends at the supplements, so both versions must read to the last byte, one
    // with two exceptions and the other with none.
    if (AVersion > 6212) bytes.Int(2).Text("6Ewes").Text("0Actual");
    return bytes.Stream();
  };
  for (const int version : {6212, 6213}) {
    SCOPED_TRACE(version);
    const TStreamVersionGuard guard(static_cast<uint16_t>(version));
    TPlan* plan = FFarm.GetPlans().AddPlan();
    TMemoryStream stream = record(version);
    plan->ReadStream(stream);
    EXPECT_EQ(stream.Remaining(), 0u);
    const TUndoStringList& exceptions = plan->GetQA().GetExceptions();
    ASSERT_EQ(exceptions.GetCount(), version > 6212 ? 2 : 0);
    if (version > 6212) {
      EXPECT_EQ(exceptions.GetItem(0), "6Ewes");
    }
  }
  TMemoryStream json;
  // This goes to the farm's first plan, which none of the reads above touched, so the text found
  // below comes from this entry.
  Plan().GetQA().GetExceptions().Add("6Ewes");
  Plan().WriteJSON(json, "", "", "", "");
  // Only the first letter of a child's name is lowered for its key, which turns QA into qA.
  EXPECT_NE(json.AsString().find("\"qA\": {"), std::string::npos) << json.AsString();
  EXPECT_NE(json.AsString().find("\"exceptions\":"), std::string::npos);
  EXPECT_NE(json.AsString().find("\"6Ewes\""), std::string::npos);
}
