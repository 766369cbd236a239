// The plan's land: its own paddocks, the farm cover log, the cover events and the blocks, in every stored form.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_guid.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "model/core/tree_view_util.h"
#include "model/land/block_display_list.h"
#include "model/land/cover_point_p.h"
#include "model/land/decay_list.h"
#include "model/land/decay_record.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_group.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "support/fake_clock.h"
#include "support/fake_text_measurer.h"
#include "support/form_seeds.h"
#include "support/plan_land.h"
#include "support/test_farm.h"

namespace {


// Exercises the land a plan holds by filling it with one known set of paddocks, covers, events and
// blocks, then writing, reading back, clearing, editing and querying it. The round-trip tests
// share one checker, ExpectPlanLand, whose numbers must agree with what plan_land::Fill makes.
// Other tests add blocks by hand where a smaller case shows the rule better. Order matters in
// several of them: writing a plan also refreshes its older covers and gives new blocks their
// display positions, so a test compares streams from before and after such a step.
class PlanLandTest : public ::testing::Test {
protected:
  // gtest builds a new fixture for each test, so the clock exists before the body creates its
  // farms and outlives them.
  TFakeClock FClock{45000.5};
};

// Every stored value of the land plan_land::Fill makes, read back into APlan.
void ExpectPlanLand(const TPlan& APlan) {
  // A failed ASSERT in this helper leaves the helper and not the test, so a caller's loop still
  // goes on to the next form. Counts are asserted wherever later lines index into the list.
  const TPaddockList& paddocks = APlan.GetPaddocks2();
  ASSERT_EQ(paddocks.GetCount(), 2);
  const TPaddock& north = *paddocks.GetPaddock(0);
  EXPECT_EQ(north.GetName(), "North Flat 12");
  EXPECT_EQ(north.GetAbbrev(), "NF12");
  EXPECT_EQ(north.GetArea(), 12.5f);
  EXPECT_EQ(north.GetWalkOrder(), 2);
  EXPECT_EQ(north.GetCDaxID(), 31);
  EXPECT_EQ(north.GetIDs().GetValueFor("CX"), "31");
  EXPECT_EQ(north.GetIDs().GetCount(), 1);
  EXPECT_EQ(north.GetOldCovers().GetCoverByDate(plan_land::Day(2023, 6, 20)), 1650);
  EXPECT_EQ(north.GetCovers().GetMassOn(plan_land::Day(2023, 9, 15)), 2100);
  EXPECT_EQ(north.GetLifetimeID().GetGUID()->GetAsString(), "00000000-0000-0000-0000-000000000410");
  const TPaddock& creek = *paddocks.GetPaddock(1);
  EXPECT_EQ(creek.GetInitialCover(), 1750);
  EXPECT_EQ(creek.GetCovers().GetMassOn(plan_land::Day(2023, 8, 1)), 1500);
  // The point is dereferenced without a null check, so a cover lost in the round trip may crash
  // the test here rather than fail an expectation.
  const TCoverPoint& height = *creek.GetCovers().GetByDate(plan_land::Day(2023, 9, 15));
  EXPECT_EQ(height.GetMethod(), cmGenericHeight);
  EXPECT_EQ(height.GetSupplied(), 8);
  // The point keeps the reading it was given and derives its mass from it: 8 x 865 / 10 = 692.
  // Checking both shows that the reading, and not the converted mass, came back as the supplied
  // value.
  EXPECT_FLOAT_EQ(height.GetMass(), 8 * (640 + 225) / 10.0f);
  EXPECT_FALSE(creek.GetCovers().GetEmpty());
  const TCoverEventList& events = APlan.GetCoverEventList();
  EXPECT_FALSE(events.GetEmpty());
  const TCoverEvent& event = *events.GetByDate(plan_land::Day(2023, 9, 15));
  EXPECT_EQ(event.GetMethod(), cmPlateMeter);
  EXPECT_EQ(event.GetSource(), "Farm IQ");
  EXPECT_EQ(event.GetStoredSlope(), 22.5f);
  EXPECT_EQ(event.GetStoredIntercept(), 640);
  EXPECT_TRUE(event.GetActive());
  EXPECT_FALSE(events.GetByDate(plan_land::Day(2023, 8, 1))->GetActive());
  const TCoverLog& farm = APlan.GetCovers();
  EXPECT_FALSE(farm.GetEmpty());
  EXPECT_EQ(farm.GetCount(), 3);
  EXPECT_EQ(farm.GetByDate(plan_land::Day(2023, 10, 1))->GetSupplied(), 1900);
  // A read that made a plain cover point would still have the right mass, so the concrete class of
  // the first point is checked as well.
  EXPECT_NE(dynamic_cast<const TCoverPointP*>(farm.GetPoint(0)), nullptr);
  // 1 August: (1800 x 12.5 + 1500 x 7.5) / 20.
  EXPECT_FLOAT_EQ(farm.GetMassOn(plan_land::Day(2023, 8, 1)), 1687.5f);
  const TBlocks& blocks = APlan.GetBlocks();
  ASSERT_EQ(blocks.GetForestry().GetCount(), 1);
  const auto& forest = static_cast<const TForestryBlock&>(*blocks.GetForestry().GetBlock(0));
  EXPECT_EQ(forest.GetName(), "Forestry");
  EXPECT_EQ(forest.GetTreeType(), ttIndigenous);
  EXPECT_EQ(forest.GetPlanted(), 1998);
  EXPECT_EQ(forest.GetNotes(), "Totara");
  ASSERT_EQ(blocks.GetUndeveloped().GetCount(), 1);
  EXPECT_EQ(blocks.GetUndeveloped().GetBlock(0)->GetName(), "Other");
  const TPastoralBlockList& pastoral = APlan.GetPastoralBlocks();
  ASSERT_EQ(pastoral.GetCount(), 2);
  TPastoralBlock& flats = *pastoral.GetBlock(0);
  EXPECT_EQ(flats.GetName(), "Flats");
  EXPECT_EQ(flats.GetArea(), 100);
  ASSERT_EQ(flats.GetCrops().GetCount(), 1);
  EXPECT_EQ(flats.GetCrops().GetCrop(0)->GetArea(), 12);
  ASSERT_EQ(flats.GetNitrogen().GetCount(), 1);
  EXPECT_EQ(flats.GetNitrogen().GetNitrogen(0)->GetRate(), 30);
  EXPECT_EQ(flats.GetIrrigation().GetCount(), 1);
  EXPECT_EQ(flats.GetDecay().GetDecayPct(202402, 3), 9);
  EXPECT_EQ(pastoral.GetBlock(1)->GetName(), "Hill");
  EXPECT_EQ(pastoral.GetBlock(1)->GetDecay().GetDecayPct(202402, 3), 9);
  // Unit -1 stands for the whole plan. The farm area is the pastoral land, 100 for Flats and 50
  // for Hill; the total adds 25 for the forestry and undeveloped blocks, 5 of it being Other.
  EXPECT_EQ(blocks.GetAreaTotal(-1), 175);
  EXPECT_EQ(blocks.GetAreaFarm(-1), 150);
  ASSERT_EQ(blocks.GetDisplay().GetCount(), 4);
  // Addresses are compared, not names: the display list must refer to the same objects as the
  // groups, not to copies. Its order runs across the groups, so Flats, first of the pastoral list,
  // stands at position 2.
  EXPECT_EQ(blocks.GetDisplay().GetBlock(0), &forest);
  EXPECT_EQ(blocks.GetDisplay().GetBlock(2), &flats);
  // The older covers, with the farm log's supplied cover of 1 October added before writing.
  const TOldCoverData& old = APlan.GetOldCovers();
  ASSERT_EQ(old.GetPaddocks().GetCount(), 2);
  EXPECT_EQ(old.GetPaddocks().GetPaddock(1)->GetName(), "Creek");
  EXPECT_EQ(old.GetPaddocks().GetPaddock(1)->GetWalkOrder(), 1);
  ASSERT_EQ(old.GetEvents().GetCount(), 3);
  const TCoverEvent1& august = *old.GetEvents().GetEvent(0);
  ASSERT_EQ(august.GetPaddocks().GetCount(), 2);
  // The event's paddock must point to the master paddock of the plan just read. A reference left
  // unset, or still pointing into the source plan, fails here.
  EXPECT_EQ(august.GetPaddocks().GetPaddock(1)->GetStoredMaster(), old.GetPaddocks().GetPaddock(1));
  EXPECT_FLOAT_EQ(august.GetAverageCover(), 1687.5f);
  EXPECT_TRUE(old.GetEvents().GetEvent(1)->GetSource().ContainsID("F-9"));
  EXPECT_EQ(old.GetEvents().GetEvent(2)->GetBestCover(), 1900);
  ASSERT_EQ(APlan.GetDecay().GetCount(), 1);
  EXPECT_EQ(APlan.GetDecay().GetRecord(0)->GetDays(), 9);
}

}  // namespace

TEST_F(PlanLandTest, RoundTripsTaggedAndJSON) {
  // Declared ahead of the plans that take its address, so it is destroyed after them.
  TTestFarm farm;
  TPlan plan(&farm);
  plan_land::Fill(plan);
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    // A new copy for each form keeps values read in the first from satisfying the checks of the
    // second.
    TPlan copy(&farm);
    CopyThroughForm(plan, copy, form);
    ExpectPlanLand(copy);
  }
}

TEST_F(PlanLandTest, AStreamWithoutCoversLeavesTheFarmLogEmptyAndTheLegacyStreamHoldsOnlyTheOlderCovers) {
  TTestFarm farm;
  TPlan bare(&farm);
  TMemoryStream before;
  // Written before Fill, on the same plan, so that whatever differs between the two streams comes
  // from the land alone.
  bare.WriteStream(before);
  plan_land::Fill(bare);
  TMemoryStream after;
  bare.WriteStream(after);
  // The pastoral blocks and the older covers, refreshed from the farm log, stand after the schedule index (in place
  // of an empty list and an empty record).
  TMemoryStream pastoral;
  bare.GetPastoralBlocks().WriteStream(pastoral);
  // Taken after the plan's own write, which brings the older covers up to date with the farm log;
  // the bytes compared below need that refreshed state.
  TMemoryStream old;
  bare.GetOldCovers().WriteStream(old);
  // Sixteen bytes stand ahead of the land: 8 for the name, 4 for the flags and 4 for the index.
  const size_t at = 4 + 4 + 4 + 4;  // name "Plan", four flags, schedule index
  // The expected stream is the bare one with two pieces swapped: its first 16 bytes, the pastoral
  // blocks, the older covers, then the bare stream from byte 28 on, past the 4 bytes of the empty
  // list and the 8 of the empty record. Own paddocks, cover events, forestry or a farm log leaking
  // into this form would break the equality.
  EXPECT_EQ(after.AsString(), before.AsString().substr(0, at) + pastoral.AsString() + old.AsString() +
                                  before.AsString().substr(at + 4 + 8));
  // Read back, the legacy stream gives the pastoral blocks.
  TPlan legacy(&farm);
  // Writing left the position at the end, so the stream is rewound before it is read.
  after.SetPosition(0);
  legacy.ReadStream(after);
  ASSERT_EQ(legacy.GetPastoralBlocks().GetCount(), 2);
  EXPECT_EQ(legacy.GetPastoralBlocks().GetBlock(1)->GetName(), "Hill");
  EXPECT_EQ(legacy.GetPastoralBlocks().GetBlock(0)->GetCrops().GetCount(), 1);
  TPlan copy(&farm);
  TMemoryStream nothing;
  // A tagged stream begins with its number of children; zero makes a valid plan that names no
  // covers at all.
  TUndoObject::WriteInt(nothing, 0);
  nothing.SetPosition(0);
  copy.ReadStream2(nothing);
  EXPECT_TRUE(copy.GetCovers().GetEmpty());
  EXPECT_TRUE(copy.GetCoverEventList().GetEmpty());
}

TEST_F(PlanLandTest, RoundTripsInsideAFarmWithNothingLeftUnread) {
  TFarm farm(nullptr);
  plan_land::Fill(*farm.GetPlan());
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TFarm copy(nullptr);
    CopyThroughForm(farm, copy, form);
    ExpectPlanLand(*copy.GetPlan());
  }
}

// Uses a record made by hand on an otherwise unfilled plan, so the decay list is tested apart from
// blocks and covers.
TEST_F(PlanLandTest, ThePlansDecayListRoundTripsWithItsSpansAndNothingUnread) {
  TFarm farm(nullptr);
  TDecayList& decay = farm.GetPlan()->GetDecay();
  EXPECT_TRUE(decay.GetIsPlan());
  auto& record = static_cast<TDecayRecord&>(*decay.AddItem());
  record.SetMonthCode(202402);
  record.SetSubCode(3);
  record.SetDecayPct(9);
  for (const uint8_t form : {1, 2}) {
    SCOPED_TRACE(form);
    TFarm copy(nullptr);
    CopyThroughForm(farm, copy, form);
    const TDecayList& read = copy.GetPlan()->GetDecay();
    EXPECT_TRUE(read.GetIsPlan());
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.GetDecayPct(202402, 3), 9);
    // No day count was set on the record, so the 9 is worked out from its month and sub code: it
    // fits the days of February 2024 after the 20th, 29 - 20. That the decay percentage is also 9
    // is a coincidence of the numbers.
    EXPECT_EQ(read.GetRecord(0)->GetDays(), 9);
  }
  farm.GetPlan()->Clear();
  // The reference was taken before Clear, so this also relies on Clear emptying the list in place
  // instead of replacing it.
  EXPECT_EQ(decay.GetCount(), 0);
}

TEST_F(PlanLandTest, ClearEmptiesTheLandAndTheQueryAnswersTheBlockGroups) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  plan_land::Fill(plan);
  // The first argument picks the group: 0 pastoral, 1 forestry, 2 undeveloped. The second is the
  // position within that group.
  ASSERT_EQ(plan.GetBlockCount(0), 2);
  EXPECT_EQ(plan.GetBlock(0, 0).GetName(), "Flats");
  EXPECT_EQ(plan.GetBlock(0, 1).GetName(), "Hill");
  EXPECT_EQ(plan.GetFarmletAreaAsString(0), "150 ha");
  // A unit without blocks answers a zero area instead of throwing.
  EXPECT_EQ(plan.GetFarmletAreaAsString(1), "0 ha");
  ASSERT_EQ(plan.GetBlockCount(1), 1);
  ASSERT_EQ(plan.GetBlockCount(2), 1);
  EXPECT_EQ(plan.GetBlock(1, 0).GetName(), "Forestry");
  EXPECT_EQ(plan.GetBlock(2, 0).GetName(), "Other");
  EXPECT_EQ(plan.GetBlock(2, 0).GetAreaAsString(), "5.0 ha");
  // Index 2 is one past the last of two blocks; the query throws there instead of returning a
  // block.
  EXPECT_THROW(plan.GetBlock(0, 2), std::out_of_range);
  EXPECT_TRUE(plan.GetHasOwnPaddocks());
  plan.Clear();
  EXPECT_EQ(plan.GetBlockCount(0), 0);
  EXPECT_EQ(plan.GetCovers().GetCount(), 0);
  EXPECT_EQ(plan.GetCoverEventList().GetCount(), 0);
  EXPECT_EQ(plan.GetPaddocks2().GetCount(), 0);
  EXPECT_EQ(plan.GetBlockCount(1), 0);
  EXPECT_EQ(plan.GetBlocks().GetDisplay().GetCount(), 0);
}

TEST_F(PlanLandTest, AFarmletMeasuresOnlyTheBlocksAllocatedToIt) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  // The farm already has a unit 0, so the farmlet added here becomes unit 1, the one the forestry
  // block is given below.
  auto* hill = static_cast<TFarmlet*>(plan.GetFarmlets().GetList().AddItem());
  hill->SetName("Hill");
  auto& forest = static_cast<TForestryBlock&>(*plan.GetBlocks().GetForestry().GetList().AddItem());
  forest.SetName("Pines");
  forest.SetArea(20);
  forest.SetInitialUnit(1);
  auto& other = static_cast<TUndevelopedBlock&>(*plan.GetBlocks().GetUndeveloped().GetList().AddItem());
  other.SetName("Scrubland");
  other.SetArea(5);
  TFakeTextMeasurer measurer;
  TTreeViewUtil& util = hill->GetTreeViewUtil();
  util.SetCanvas(&measurer);
  // The fake measurer gives 10 per character, so the 5 letters of the forestry name make 50. Were
  // the undeveloped block counted here too, its 9 letters would give 90.
  EXPECT_EQ(util.GetMaxNameWidth(), 50);  // "Pines"
  EXPECT_EQ(util.GetMaxAreaWidth(), 50);  // "20 ha"
  TTreeViewUtil& first = plan.GetFarmlets().GetUnit(0)->GetTreeViewUtil();
  first.SetCanvas(&measurer);
  // The undeveloped block was given no unit and so falls to unit 0. The area text is the longer
  // one for the smaller block, as 5 is shown with a decimal: 6 characters against 5.
  EXPECT_EQ(first.GetMaxNameWidth(), 90);  // "Scrubland"
  EXPECT_EQ(first.GetMaxAreaWidth(), 60);  // "5.0 ha"
}

TEST_F(PlanLandTest, PastoralBlocksOfAFileAreReadFromEitherChild) {
  TFarm farm(nullptr);
  TMemoryStream json(std::string(
      "{\"name\": \"Hill\", \"plan\": {\"name\": \"Farm\", \"blocks\": {\"pastoral\": [{\"name\": \"Flats\"}], "
      "\"other\": [{\"name\": \"Scrub\", \"area\": 4}]}}}"));
  // The JSON holds the pastoral blocks under "blocks" alone, which covers one of the two places;
  // the tagged stream further down covers the other.
  farm.ReadJSON(json);
  ASSERT_EQ(farm.GetPlan()->GetBlockCount(0), 1);
  EXPECT_EQ(farm.GetPlan()->GetBlock(0, 0).GetName(), "Flats");
  ASSERT_EQ(farm.GetPlan()->GetBlockCount(2), 1);
  EXPECT_EQ(farm.GetPlan()->GetBlock(2, 0).GetName(), "Scrub");
  // Both tagged children hold the pastoral list; a plan holding only "OldBlocks" reads its blocks from there.
  TPlan& plan = *farm.GetPlan();
  EXPECT_EQ(plan.GetChildName(3), "OldBlocks");
  EXPECT_EQ(plan.GetChildID(3), 7);
  EXPECT_EQ(plan.GetChild(3), &plan.GetPastoralBlocks());
  EXPECT_TRUE(plan.GetIncludeChildInJSON(3));
  TMemoryStream written;
  plan.WriteJSON(written, "", "", "", "");
  EXPECT_NE(written.AsString().find("\"oldBlocks\":"), std::string::npos) << written.AsString();
  EXPECT_NE(written.AsString().find("\"pastoral\":"), std::string::npos) << written.AsString();
  TMemoryStream tagged;
  // Builds a tagged plan by hand with a single child: the count, then the child's size, its ID and
  // its content. The ID must be the one GetChildID gave above, and the size must match the bytes
  // WriteStream2 adds.
  TUndoObject::WriteInt(tagged, 1);
  TUndoObject::WriteInt(tagged, plan.GetPastoralBlocks().GetSize());
  TUndoObject::WriteInt(tagged, 7);
  plan.GetPastoralBlocks().WriteStream2(tagged);
  tagged.SetPosition(0);
  TPlan copy(&farm);
  copy.ReadStream2(tagged);
  ASSERT_EQ(copy.GetBlockCount(0), 1);
  EXPECT_EQ(copy.GetBlock(0, 0).GetName(), "Flats");
  // The block must also reach the display list, although the stream had no "Blocks" child to bring
  // it there.
  EXPECT_EQ(copy.GetBlocks().GetDisplay().GetCount(), 1);
}

// "OldBlocks" holds the pastoral list again ahead of "Blocks": blocks added since the last write take their display
// positions before either copy is written, so both copies agree and a second write gives the same bytes.
TEST_F(PlanLandTest, BlocksAddedSinceTheLastWriteAreWrittenAtTheirDisplayPositionsInBothCopies) {
  // Each writer takes the plan as const, yet the first write still settles the blocks' sort
  // positions, as the check after it shows.
  const struct {
    const char* name;
    std::function<void(const TPlan&, TMemoryStream&)> write;
  } kForms[] = {
      {"tagged", [](const TPlan& APlan, TMemoryStream& AStream) { APlan.WriteStream2(AStream); }},
      {"JSON", [](const TPlan& APlan, TMemoryStream& AStream) { APlan.WriteJSON(AStream, "", "", "", ""); }},
      {"XML", [](const TPlan& APlan, TMemoryStream& AStream) { APlan.WriteXML(AStream, "plan", "", ""); }},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    // A new plan for each form, so that its first write really is the first one since the blocks
    // were added.
    TTestFarm farm;
    TPlan plan(&farm);
    plan.GetPastoralBlocks().AddItem();
    plan.GetPastoralBlocks().AddItem();
    TMemoryStream first;
    form.write(plan, first);
    // Positions count from 0, so the second block added gets 1. The value is read between the two
    // writes to show that the first one set it.
    EXPECT_EQ(plan.GetPastoralBlocks().GetBlock(1)->GetSortIndex(), 1);
    TMemoryStream second;
    form.write(plan, second);
    // Had the first copy of the list gone out before the positions were set, the first stream
    // would hold the old positions there and the second the new ones.
    EXPECT_EQ(first.AsString(), second.AsString());
  }
}

TEST_F(PlanLandTest, ThePlanAnswersItsBlocksQuestionsFromThePastoralList) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  plan_land::Fill(plan);
  TPastoralBlockList& blocks = plan.GetPastoralBlocks();
  TPastoralBlock& flats = *blocks.GetBlock(0);
  TPastoralBlock& hill = *blocks.GetBlock(1);
  // The decay lists: the plan's own and the blocks' with their areas, which Build weighs.
  EXPECT_EQ(plan.GetPlanDecay(), &plan.GetDecay());
  ASSERT_EQ(plan.GetDecayBlockCount(), 2);
  EXPECT_EQ(&plan.GetBlockDecay(1), &hill.GetDecay());
  EXPECT_EQ(plan.GetDecayBlockArea(0), 100);
  hill.GetDecay().SetDecayPct(202403, 0, 12);
  flats.GetDecay().SetDecayPct(202403, 0, 6);
  // Asserted because the next line calls the handler directly, in place of whatever would normally
  // start a build.
  ASSERT_TRUE(plan.GetDecay().GetOnBuild());
  plan.GetDecay().GetOnBuild()(plan.GetDecay());
  // The blocks' percentages are weighted by area: (100 x 6 + 50 x 12) / 150 = 8. A plain mean
  // would give 9.
  EXPECT_FLOAT_EQ(plan.GetDecay().GetDecayPct(202403, 0), 8);
  // The intake's controlled pasture quality is the list's.
  EXPECT_EQ(plan.GetControlledQuality(202403, 2), blocks.GetControlledQuality(202403, 2));
  // The logs below the farm log: the blocks' own, and the paddocks of the plan and of the blocks.
  flats.GetPaddocks().AddPaddock()->SetName("Swamp");
  EXPECT_EQ(plan.GetPastoralLogCount(), 2);
  EXPECT_EQ(plan.GetPastoralLog(1), &hill.GetCovers());
  EXPECT_THROW(plan.GetPastoralLog(2), std::out_of_range);
  EXPECT_EQ(plan.GetPaddockListByBlockName("Flats"), &flats.GetPaddocks());
  // An unknown block name answers the plan's own paddocks, not null, so a caller can't use the
  // result to tell whether the block exists.
  EXPECT_EQ(plan.GetPaddockListByBlockName("Nowhere"), &plan.GetPaddocks2());
  // Deleting a block clears the master paddocks' references to it, and only those.
  TMasterPaddockList& masters = plan.GetOldCovers().GetPaddocks();
  masters.GetPaddock(0)->SetBlock(&flats);
  masters.GetPaddock(1)->SetBlock(&hill);
  // Removes Flats, so Hill moves to index 0. A master paddock still holding Flats would refer to a
  // block no longer in the list, which is why the deletion has to reach the older covers too.
  blocks.DeleteItem(0);
  EXPECT_EQ(masters.GetPaddock(0)->GetBlock(), nullptr);
  EXPECT_EQ(masters.GetPaddock(1)->GetBlock(), &hill);
  EXPECT_EQ(plan.GetBlockCount(0), 1);
}

// Inside a scope the plan keeps each unit's land list as it answers without one: none for a unit no block lies in,
// the all-units list when every block lies in it alone, else the unit's own list. An edit of the blocks' units between
// two scopes (as between two model runs) is seen by the next.
TEST_F(PlanLandTest, AUnitsLandListKeptInAScopeFollowsTheBlocksUnitsInTheNextScope) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  // With the unit 0 a farm starts with, these two farmlets make units 0 to 2.
  for (const char* name : {"Hill", "Flat"})
    static_cast<TFarmlet*>(plan.GetFarmlets().GetList().AddItem())->SetName(name);
  TPastoralBlockList& blocks = plan.GetPastoralBlocks();
  const auto add = [&blocks](int AUnit) -> TPastoralBlock& {
    auto& block = static_cast<TPastoralBlock&>(*blocks.AddItem());
    block.SetArea(10);
    block.SetInitialUnit(AUnit);
    return block;
  };
  TPastoralBlock& first = add(0);
  add(1);
  TLandPeriodListSet& lands = *plan.GetLandPeriods();
  // AWant is indexed by unit + 1, so its first entry belongs to unit -1. The scope ends when the
  // lambda returns, which puts each edit below between two scopes. Each unit is asked twice:
  // against the expected list, then against the answer worked out without a scope.
  const auto check = [&](const std::vector<TLandPeriodList*>& AWant) {
    const TPlan::TLandSourceScope scope(plan);
    for (int unit = -1; unit <= 2; ++unit) {
      SCOPED_TRACE("unit " + std::to_string(unit));
      EXPECT_EQ(plan.GetSourceLandList(unit), AWant[static_cast<size_t>(unit + 1)]);
      EXPECT_EQ(plan.GetSourceLandList(unit), lands.GetByUnit(unit));
    }
  };
  TLandPeriodList* all = lands.GetByUnit(-1);
  // Gives a unit's own list whether or not a block lies in the unit, unlike GetByUnit, which
  // chooses between that list, the all-units list and null.
  const auto own = [&lands](int AUnit) { return static_cast<TLandPeriodList*>(lands.GetUnitList(AUnit)); };
  check({all, own(0), own(1), nullptr});
  // The edits build on one another, so their order counts. The blocks' units go from 0, 1 to 2, 1,
  // then 2, 1, 2, then 2, 2, where unit 2 holds every block and answers the all-units list, and
  // last 2, 2, 0, where it answers its own list again.
  const struct {
    const char* Name;
    std::function<void()> Edit;
    std::vector<int> Want;  // per unit -1 to 2: -2 none, -1 the all-units list, else that unit's own list
  } kEdits[] = {
      {"a block moved to a unit no block lay in", [&] { first.SetInitialUnit(2); }, {-1, -2, 1, 2}},
      {"a block added to that unit", [&] { add(2); }, {-1, -2, 1, 2}},
      {"the only block of a unit deleted", [&] { blocks.DeleteItem(1); }, {-1, -2, -2, -1}},
      {"a block added to an empty unit", [&] { add(0); }, {-1, 0, -2, 2}},
  };
  for (const auto& edit : kEdits) {
    SCOPED_TRACE(edit.Name);
    edit.Edit();
    std::vector<TLandPeriodList*> want;
    for (const int code : edit.Want)
      want.push_back(code == -2 ? nullptr : code == -1 ? all : own(code));
    check(want);
  }
  // Scopes nest: the inner one answers what the outer one kept, and its end drops nothing.
  const TPlan::TLandSourceScope outer(plan);
  TLandPeriodList* kept = plan.GetSourceLandList(0);
  {
    const TPlan::TLandSourceScope inner(plan);
    EXPECT_EQ(plan.GetSourceLandList(0), kept);
  }
  // Asked again after the inner scope has ended, while the outer one is still open.
  EXPECT_EQ(plan.GetSourceLandList(0), kept);
  // The last edit left one block of three in unit 0, so the unit has its own list, neither null
  // nor the all-units one.
  EXPECT_EQ(kept, own(0));
}
