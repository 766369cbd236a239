// The farm and its plan answer which of their slots are reserved, so that what a file holds for classes not built
// yet is noted on the farm rather than lost without a word.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/persist/memory_stream.h"
#include "model/core/block_query.h"
#include "model/core/calendar.h"
#include "model/core/farm.h"
#include "model/core/month_range.h"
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
#include "support/fake_clock.h"
#include "support/test_tree.h"

namespace {

using TNames = std::vector<std::string>;

// The clock is a fixture member, so it exists before a test body builds its farm and outlives that
// farm.
class FarmUnreadContentTest : public ::testing::Test {
protected:
  TFakeClock FClock{45000.5};
};

// Reads one JSON farm that mixes built children, reserved slots with data, a null child and an
// unknown key. Of these, just the reserved slots with data are to be noted.
TEST_F(FarmUnreadContentTest, JSONNotesReservedSlotsOfTheFarmAndThePlanThatHoldData) {
  // The unknown key notYetInvented stands ahead of target, so finding the target's name later
  // shows that the unknown array was passed over whole and reading went on behind it.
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
  TFarm farm(nullptr);
  TMemoryStream stream(text);
  farm.ReadJSON(stream);
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetDressingOut().GetLamb().GetPct(1), 41);  // a slot filled by its class, no longer reserved
  // The names noted are those of the slots, not the lower-case JSON keys. The null pastureTypes
  // and the unknown key add no entry. The extra parentheses keep the comma inside the braces from
  // splitting the macro's arguments.
  EXPECT_EQ(farm.GetUnreadContent(), (TNames{"Cloud", "Import"}));
  ASSERT_EQ(farm.GetExpensePlans().GetCount(), 1);  // read, no longer reserved
  EXPECT_EQ(farm.GetExpensePlans().GetPlan(0)->GetName(), "Fert");
  // The enterprises, the pastoral blocks and the supplements are read.
  ASSERT_EQ(farm.GetPlan()->GetEnterprises().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetEnterprises().GetEnterprise(0)->GetName(), "Flock");
  ASSERT_EQ(farm.GetPlan()->GetSupps().GetCount(), 1);
  EXPECT_EQ(farm.GetPlan()->GetSupps().GetSupp(0)->GetName(), "Hay");
  // The oldBlocks array is reached as block group 0 of the plan, so B1 is block 0 of group 0.
  ASSERT_EQ(farm.GetPlan()->GetBlockCount(0), 1);
  EXPECT_EQ(farm.GetPlan()->GetBlock(0, 0).GetName(), "B1");
  // The notes, the target, the pasture curves and the nutrient-model fields are read, not noted.
  EXPECT_EQ(farm.GetTarget().GetName(), "Aim");
  ASSERT_EQ(farm.GetPastureCurves().GetCount(), 1);
  EXPECT_EQ(farm.GetPastureCurves().GetSite(0)->GetName(), "Ruakura");
  EXPECT_TRUE(farm.GetPastureCurves().GetSite(0)->GetMarked());
  EXPECT_EQ(farm.GetNotes().LastNote(), "Rain");
  EXPECT_EQ(farm.GetPlan()->GetOverseer().GetRegionAsString(), "Bay of Plenty");

  // A later read starts afresh.
  TMemoryStream clean(std::string("{\"name\": \"Dale\", \"cloud\": {}}"));
  // Cloud is an empty object this time, which does not count as data. The Cloud and Import entries
  // of the first read must go as well, or they would be reported for a text that does not hold
  // them.
  farm.ReadJSON(clean);
  EXPECT_EQ(farm.GetUnreadContent(), TNames{});
}

// The binary counterpart of the JSON test: Cloud holds one integer here, which makes it larger
// than an empty object, so it has to be noted by name.
TEST_F(FarmUnreadContentTest, TaggedNotesAReservedChildLargerThanAnEmptyObject) {
  // The farm's head, then children written by a stand-in tree under the farm's ids: Name, MilkContracts1 (6) holding
  // a contract, Cloud (10) holding an item, PastureCurves (31) a curve.
  TTestObject source(nullptr);
  source.Add<TUndoString>("Name", 0)->SetValue("Hill");
  source.Add<TMilkContractList>("MilkContracts1", 6)->AddSimpleContract();
  source.Add<TTestObject>("Cloud", 10)->Add<TUndoInteger>()->SetValue(3);
  source.Add<TPastureSiteList>("PastureCurves", 31)->AddItem();
  TMemoryStream stream;
  // The head must precede the children, and the position must go back to 0 before the farm reads
  // the same stream.
  stream.WriteUInt16(8002);
  stream.WriteInt32(0);
  source.WriteStream2(stream);
  stream.SetPosition(0);
  TFarm farm(nullptr);
  farm.ReadStream2(stream);
  // Nothing may be left over. The reserved Cloud has to be passed over by its full length, or
  // PastureCurves behind it would be read from the wrong place.
  EXPECT_EQ(stream.Remaining(), 0u);
  EXPECT_EQ(farm.GetName(), "Hill");
  EXPECT_EQ(farm.GetUnreadContent(), TNames{"Cloud"});
  ASSERT_EQ(farm.GetMilkContracts().GetCount(), 1);
  EXPECT_EQ(farm.GetMilkContracts().GetContract(0)->GetName(), "Simple 1");
  EXPECT_EQ(farm.GetPastureCurves().GetCount(), 1);
}

// Writes a farm with a target value and a pasture type, then reads it into a second farm. What the
// writer leaves in the stream for reserved slots must not be taken for unread data.
TEST_F(FarmUnreadContentTest, AFarmOfBuiltClassesRoundTripsWithNothingUnread) {
  TFarm farm(nullptr);
  farm.SetName("Hill");
  farm.GetTarget().SetRangeAbove(farm.GetCal()->GetRun().GetStart1Code(), 150);
  farm.GetPastureTypes().AddItem();
  TMemoryStream stream;
  farm.WriteStream2(stream);
  stream.SetPosition(0);
  TFarm copy(nullptr);
  copy.ReadStream2(stream);
  EXPECT_EQ(copy.GetUnreadContent(), TNames{});
  // The month code is asked of the copy's own calendar, so the check also needs the copy's run to
  // start where the original's did.
  EXPECT_EQ(copy.GetTarget().GetRangeAbove(copy.GetCal()->GetRun().GetStart1Code()), 150);
  EXPECT_EQ(copy.GetPastureTypes().GetCount(), 1);
}

TEST_F(FarmUnreadContentTest, OnlyEmptySlotsAreReserved) {
  TFarm farm(nullptr);
  TNames reserved;
  // A reserved name may stand only on a slot without a child object. The reverse, that a null slot
  // has a reserved name, is checked for the plan further down.
  for (int i = 0; i < farm.GetChildCount(); ++i)
    if (!farm.GetReservedChildName(i).empty()) {
      EXPECT_EQ(farm.GetChild(i), nullptr) << i;
      reserved.push_back(farm.GetReservedChildName(i));
    }
  // The names were gathered in index order, so Cloud is the reserved slot with the lowest index.
  EXPECT_EQ(reserved.front(), "Cloud");
  for (const char* filled : {"Prices", "Schedules", "TaxYears", "ExpensePlans", "Exclusions", "MilkContracts1",
                             "Contracts", "Settings", "DairyShares1"})
    EXPECT_EQ(std::find(reserved.begin(), reserved.end(), filled), reserved.end()) << filled;
  // The index one past the last child is answered with an empty name instead of an error.
  EXPECT_EQ(farm.GetReservedChildName(farm.GetChildCount()), "");
  const TPlan& plan = *farm.GetPlan();
  for (int i = 0; i < plan.GetChildCount(); ++i) {
    // For the plan both directions hold: a built child gives an empty name, and a null child gives
    // its own name behind the prefix, so a null child called X would answer Plan.X.
    const std::string want = plan.GetChild(i) ? "" : "Plan." + plan.GetChildName(i);
    EXPECT_EQ(plan.GetReservedChildName(i), want) << i;
  }
}

}  // namespace
