#include "export/dumps/cover_report3.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/version_info.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_type_list.h"
#include "model/land/target.h"
#include "platform/console/text_output.h"
#include "support/cover_table_lines.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/flat_farm.h"

namespace {

// A farm of the set of open farms without stock: run July 2025 to June 2026, display as given.
class CoverReport3 : public ::testing::Test {
protected:
  void SetUp() override {
    SetRange(FFarm.GetCalendar().GetRun(), 202507);
    SetRange(FFarm.GetCalendar().GetDisplay(), 202507);
    FFarm.GetPastureTypes().Clear();
    FFarm.GetPastureTypes().LoadDefaults();
  }
  static void SetRange(TMonthRange& ARange, int AStartCode) {
    ARange.SetStart1Code(AStartCode);
    ARange.SetCount(12);
  }
  // A pastoral block of AArea ha in the first farmlet with the first pasture type, from AInitialCover kg DM/ha.
  void AddBlock(float AArea, float AInitialCover) {
    auto& block = static_cast<TPastoralBlock&>(*FFarm.GetPlan()->GetPastoralBlocks().AddItem());
    block.SetArea(AArea);
    block.SetInitialUnit(0);
    block.SetPastureType(FFarm.GetPastureTypes().GetPastureType(0));
    block.SetInitialCover(AInitialCover);
  }
  std::vector<std::string> Lines() { return CoverTableLines(FFarm); }

  TFakeClock FClock{EncodeDate(2025, 3, 1) + 0.5};
  TFarmSetEnv FEnv;
  TFarm& FFarm = FEnv.Set().AddFarm();
};

const char* const kHeading1 = "Month,Minimum,\"Target Range\",Start,Finish,Average,\"Grazing Area\"";
const char* const kHeading2 = ",kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,kgDM/ha,ha";

TEST_F(CoverReport3, AFarmWithoutBlocksHasAZeroLineForEachDisplayMonth) {
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], kHeading1);
  EXPECT_EQ(lines[1], kHeading2);
  const char* const months[] = {"Jul 25", "Aug 25", "Sep 25", "Oct 25", "Nov 25", "Dec 25",
                                "Jan 26", "Feb 26", "Mar 26", "Apr 26", "May 26", "Jun 26"};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(lines[2 + i], '"' + std::string(months[i]) + "\",0,,0,0,0,0.0");
  EXPECT_EQ(lines[14], "");
  EXPECT_EQ(lines[15], GetNameAndVersion());
}

// "Flat Farm" of the cover tables (tests/support/flat_farm.h). A line shows the targets at its month's first day,
// which are the previous month's end targets.
TEST_F(CoverReport3, EachLineShowsTheTargetsAtItsFirstDayAndTheModelledCovers) {
  flat_farm::BuildCovered(FFarm);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 16u);
  const char* const kTargets[] = {"1400 - 1800", "1400 - 1800", "1400 - 1800", "1400 - 1800", "1500", "1500",
                                  "1500",        "1500",        "1500",        "1500",        "",     ""};
  EXPECT_EQ(lines[2].rfind("\"Jul 25\",0,\"1400 - 1800\",2000,", 0), 0u) << lines[2];
  std::string previousFinish;
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(lines[2 + i]);
    const std::vector<std::string> parts = CoverTableItems(lines[2 + i]);
    ASSERT_EQ(parts.size(), 7u);
    EXPECT_EQ(parts[1], "0");  // no stock, no demand
    const std::string want = kTargets[i];
    EXPECT_EQ(parts[2], want.find(' ') != std::string::npos ? "\"" + want + "\"" : want);
    EXPECT_EQ(parts[6], "10.0");
    if (i > 0) {
      EXPECT_EQ(parts[3], previousFinish);
    }
    previousFinish = parts[4];
  }
}

// The target bounds round halves to the even neighbour: 2500.5 gives 2500, where the covers' format would give 2501.
TEST_F(CoverReport3, TargetBoundsRoundHalvesToEven) {
  AddBlock(10, 2000);
  for (int code = 202506; code <= 202606; code = code % 100 == 12 ? code + 89 : code + 1)
    FFarm.GetTarget().SetTargetCover(code, 2500.5f);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 16u);
  for (int i = 2; i < 14; ++i) EXPECT_EQ(CoverTableItems(lines[i])[2], "2500") << lines[i];
}

TEST_F(CoverReport3, DisplayMonthsBeforeTheRunAreEmptyMonths) {
  SetRange(FFarm.GetCalendar().GetDisplay(), 202505);
  AddBlock(10, 2000);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[2], "\"May 25\",0,,0,0,0,0.0");
  EXPECT_EQ(lines[3], "\"Jun 25\",0,,0,0,0,0.0");
  // The rest as usual: each month of the run with its own caption and the block's area.
  const char* const months[] = {"Jul 25", "Aug 25", "Sep 25", "Oct 25", "Nov 25",
                                "Dec 25", "Jan 26", "Feb 26", "Mar 26", "Apr 26"};
  for (int i = 0; i < 10; ++i) {
    const std::vector<std::string> items = CoverTableItems(lines[4 + i]);
    ASSERT_EQ(items.size(), 7u) << lines[4 + i];
    EXPECT_EQ(items[0], '"' + std::string(months[i]) + "\"");
    EXPECT_EQ(items[6], "10.0");
  }
  EXPECT_EQ(lines[14], "");
}

// A farm measurement in the plan's cover log, with no cover event made yet: the first run resets the whole-farm cover
// on its day, so the table is the same on the first run, on a second, and after a JSON round trip.
TEST_F(CoverReport3, AFarmMeasurementWithoutItsEventCountsOnTheFirstRun) {
  AddBlock(10, 2000);
  AddBlock(30, 1800);
  TPlan& plan = *FFarm.GetPlan();
  plan.GetCovers().SetMassOn(static_cast<int>(EncodeDate(2025, 9, 15)), 1750);
  plan.GetCovers().SetMassOn(static_cast<int>(EncodeDate(2026, 3, 31)), 1950);
  ASSERT_EQ(plan.GetCoverEventList().GetCount(), 0);

  const std::vector<std::string> first = Lines();
  ASSERT_EQ(first.size(), 16u);
  // 31 March is the last day of its month: the month finishes at the measurement.
  EXPECT_EQ(CoverTableItems(first[10])[4], "1950") << first[10];

  plan.TouchAll();
  EXPECT_EQ(Lines(), first);

  TMemoryStream json;
  FFarm.WriteJSON(json, "", "", "", "");
  json.SetPosition(0);
  TFarm& copy = FEnv.Set().AddFarm();
  copy.ReadJSON(json);
  EXPECT_EQ(CoverTableLines(copy), first);
}

// Display months before the run have no land data: the opening cover still weighs each block by its area, in the
// run's first month.
TEST_F(CoverReport3, TheOpeningCoverWeighsTheBlocksWhenTheDisplayStartsBeforeTheRun) {
  SetRange(FFarm.GetCalendar().GetDisplay(), 202505);
  AddBlock(10, 2000);
  AddBlock(30, 1600);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 16u);
  const std::vector<std::string> july = CoverTableItems(lines[4]);
  ASSERT_EQ(july.size(), 7u) << lines[4];
  EXPECT_EQ(july[0], "\"Jul 25\"");
  EXPECT_EQ(july[3], "1700");
  EXPECT_EQ(july[6], "40.0");
}

TEST(CoverReport3WithoutFarm, IsAProgrammingError) {
  TCoverReport3 report;
  TTextOutput output{TOutputTarget("unused.csv")};
  EXPECT_THROW(report.WriteTo(output), std::logic_error);
  EXPECT_EQ(output.Text(), "");
}

}  // namespace
