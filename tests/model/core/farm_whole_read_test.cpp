// Every child of the farm, its plans and their mobs is built: a file's content is read whole, and a child the farm
// does not know is skipped.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/links/cloud_info.h"
#include "model/core/block_query.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/dressing_out.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_plan_list.h"
#include "model/finance/milk_contract.h"
#include "model/finance/milk_contract_list.h"
#include "model/land/note_list.h"
#include "model/land/overseer_plan_fields.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_site_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "support/fake_clock.h"
#include "support/temp_settings_store.h"
#include "support/test_tree.h"

namespace {

// Both members are in place before a test body builds its farm and are destroyed after it.
class FarmWholeReadTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
  TTempSettingsStore FSettings;  // a new mob reads the settings
};

// Passes one JSON text through ReadJSON and then looks into the children it should have filled.
// The import object and the null pastureTypes have no check of their own; they must just not
// disturb the reading of the rest.
TEST_F(FarmWholeReadTest, JSONReadsEveryChildOfTheFarmAndThePlan) {
  const std::string text =
      "{\r\n"
      "  \"name\": \"Hill\",\r\n"
      "  \"expensePlans\": [{\"name\": \"Fert\"}],\r\n"
      "  \"cloud\": {\"farmID\": 4},\r\n"
      "  \"pastureCurves\": [{\"name\": \"Ruakura\", \"marked\": true}],\r\n"
      "  \"pastureTypes\": null,\r\n"
      "  \"dressingOut\": {\"lamb\": {\"pct1\": 41}},\r\n"
      "  \"notes\": [{\"content\": \"Rain\"}],\r\n"
      "  \"plan\": {\"name\": \"Farm\", \"oldBlocks\": [{\"name\": \"B1\"}], \"enterprises\": [{\"name\": \"Flock\"}],\r\n"
      "    \"supps\": [{\"name\": \"Hay\"}],\r\n"
      "    \"overseer\": {\"region\": {\"exists\": true, \"value\": 4}}},\r\n"
      "  \"notYetInvented\": [1],\r\n"
      "  \"target\": {\"name\": \"Aim\", \"rangeAbove\": [{\"monthCode\": 202310, \"value\": 150}]},\r\n"
      "  \"import\": {\"x\": 1}\r\n"
      "}\r\n";
  // The farm comes with its plan, so the text fills that plan and GetPlan can be used below
  // without adding one.
  TFarm farm(nullptr);
  TMemoryStream stream(text);
  farm.ReadJSON(stream);
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetDressingOut().GetLamb().GetPct(1), 41);
  // farmID is the one field the text gives for cloud, so the 4 shows that the object reached its
  // class.
  EXPECT_EQ(farm.GetCloud().GetFarmID(), 4);
  // The ASSERT on a count ends the test before index 0 is used on an empty list; the lists below
  // are guarded the same way.
  ASSERT_EQ(farm.GetExpensePlans().GetCount(), 1);
  EXPECT_EQ(farm.GetExpensePlans().GetPlan(0)->GetName(), "Fert");
  // The enterprises, the pastoral blocks and the supplements are read.
  ASSERT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetName(), "Flock");
  ASSERT_EQ(farm.GetPlan()->GetSupps().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetSupps().GetSupp(0)->GetName(), "Hay");
  ASSERT_EQ(farm.GetPlan()->GetBlockCount(0), 1);
  EXPECT_EQ(farm.GetPlan()->GetBlock(0, 0).GetName(), "B1");
  // The notes, the target, the pasture curves and the nutrient-model fields are read.
  EXPECT_EQ(farm.GetTarget().GetName(), "Aim");
  ASSERT_EQ(farm.GetPastureCurves().GetCount(), 1);
  EXPECT_EQ(farm.GetPastureCurves().GetSite(0)->GetName(), "Ruakura");
  EXPECT_TRUE(farm.GetPastureCurves().GetSite(0)->GetMarked());
  EXPECT_EQ(farm.GetNotes().LastNote(), "Rain");
  // The text stores the region as the number 4 beside an exists flag, and the accessor turns that
  // number into a name.
  EXPECT_EQ(farm.GetPlan()->GetOverseer().GetRegionAsString(), "Bay of Plenty");
}

// The binary counterpart of the JSON test: the children are laid down under ids with gaps between
// them, and the farm has to put each into the right slot.
TEST_F(FarmWholeReadTest, TaggedReadsTheChildrenByTheirIds) {
  // The farm's head, then children written by a stand-in tree under the farm's ids: Name, MilkContracts1 (6) holding
  // a contract, Cloud (10) holding its farm id, PastureCurves (31) a curve.
  TTestObject source(nullptr);
  source.Add<TUndoString>("Name", 0)->SetValue("Hill");
  source.Add<TMilkContractList>("MilkContracts1", 6)->AddSimpleContract();
  // A plain test object stands in for the cloud class. Its single integer, added without a name or
  // id, must be taken as the farm id, so the 3 comes back from GetFarmID.
  source.Add<TTestObject>("Cloud", 10)->Add<TUndoInteger>()->SetValue(3);
  source.Add<TPastureSiteList>("PastureCurves", 31)->AddItem();
  TMemoryStream stream;
  stream.WriteUInt16(8002);
  stream.WriteInt32(0);
  // The children follow the head written by hand above; the rewind after this lets the farm read
  // from the head on.
  source.WriteStream2(stream);
  stream.SetPosition(0);
  TFarm farm(nullptr);
  farm.ReadStream2(stream);
  // A remainder would mean that some child was read short of its end.
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetCloud().GetFarmID(), 3);
  ASSERT_EQ(farm.GetMilkContracts().GetCount(), 1);
  EXPECT_EQ(farm.GetMilkContracts().GetContract(0)->GetName(), "Simple 1");
  EXPECT_EQ(farm.GetPastureCurves().GetCount(), 1);
}

TEST_F(FarmWholeReadTest, AFarmRoundTripsItsChildren) {
  TFarm farm(nullptr);
  farm.SetName("Hill");
  // Taking the code from the calendar puts the value on the first month of the run, whichever
  // month that is.
  farm.GetTarget().SetRangeAbove(farm.GetCal()->GetRun().GetStart1Code(), 150);
  farm.GetPastureTypes().AddItem();
  TMemoryStream stream;
  farm.WriteStream2(stream);
  stream.SetPosition(0);
  // The copy shares no object with the first farm, so the two values compared below have to travel
  // through the stream.
  TFarm copy(nullptr);
  copy.ReadStream2(stream);
  EXPECT_EQ(copy.GetTarget().GetRangeAbove(copy.GetCal()->GetRun().GetStart1Code()), 150);
  EXPECT_EQ(copy.GetPastureTypes().GetCount(), 1);
}

// Goes over the direct children of a farm, a plan and a mob. A null child or a nonempty reserved
// name would mark a slot without a class.
TEST_F(FarmWholeReadTest, NoChildOfTheFarmThePlanOrAMobIsReserved) {
  TFarm farm(nullptr);
  TPlan& plan = *farm.GetPlan();
  // AddItem returns a base pointer, hence the cast. The enterprise is given its species before a
  // mob of that same species is added.
  auto& flock = *static_cast<TEnterprise*>(plan.GetEnterprises().AddItem());
  flock.SetSpecies(spSheep);
  const TMob* mob = flock.GetMobs().AddSpeciesItem(spSheep);
  // The casts give the three pointers one type, without which the type of the braced list could
  // not be deduced.
  for (const TUndoObject* object : {static_cast<const TUndoObject*>(&farm), static_cast<const TUndoObject*>(&plan),
                                    static_cast<const TUndoObject*>(mob)})
    for (int i = 0; i < object->GetChildCount(); ++i) {
      // Puts the child's name into the failure message, which an index alone would leave hard to
      // place.
      SCOPED_TRACE(object->GetChildName(i));
      EXPECT_NE(object->GetChild(i), nullptr);
      EXPECT_EQ(object->GetReservedChildName(i), "");
    }
}

}  // namespace
