// The figures a user reads do not depend on how often, or in which order, something asked for them: the demo farm
// read afresh, run again after TouchAll, after an edit and its undo, and saved and read again gives the same results
// bit for bit; reading every result leaves the farm unmodified.
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "common/persist/memory_stream.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "support/demo_farm.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/plan_results.h"
#include "support/undo_records.h"

namespace fs = std::filesystem;

namespace {

class FarmRerun : public ::testing::Test {
protected:
  FarmRerun() {
    TFarm& farm = Env.Set().AddFarm();
    BuildDemoFarm(farm);
    farm.SaveToZipFile2(File);
    Env.Set().CloseAll();
  }
  ~FarmRerun() override {
    Env.Set().CloseAll();
    fs::remove(File);
    fs::remove(Saved);
  }

  TFarm& Load(const std::string& AFile) {
    TFarm& farm = Env.Set().AddFarm();
    farm.LoadFromFile(AFile);
    Env.Set().SetCurrent(&farm);
    return farm;
  }

  static std::string Results(TFarm& AFarm) { return plan_results::RunAndDumpAll(*AFarm.GetPlan()); }

  static std::string Tagged(const TUndoObject& AObject) {
    TMemoryStream stream;
    AObject.WriteStream2(stream);
    return stream.AsString();
  }

  static TAcquireAge& Opening(TFarm& AFarm, const std::string& AMob) {
    TEnterpriseList& enterprises = AFarm.GetPlan()->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m)
      if (enterprises.GetMob(m)->GetName() == AMob) return enterprises.GetMob(m)->GetEvents().GetInitialEvent().GetAdult();
    throw std::logic_error("No mob " + AMob);
  }

  TFakeClock Clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv Env;
  const std::string Tag = std::to_string(::getpid());
  const std::string File = (fs::temp_directory_path() / ("tovrel_farm_rerun_" + Tag + ".tvx")).string();
  const std::string Saved = (fs::temp_directory_path() / ("tovrel_farm_rerun_saved_" + Tag + ".tvx")).string();
};

}  // namespace

TEST_F(FarmRerun, AFreshLoadARerunAnEditUndoneAndASavedCopyGiveTheSameFigures) {
  TFarm& fresh = Load(File);
  const std::string want = Results(fresh);
  {
    SCOPED_TRACE("a rerun after TouchAll");
    fresh.TouchAll();
    const std::string got = Results(fresh);
    EXPECT_TRUE(got == want) << plan_results::FirstDifference(want, got);
  }
  {
    SCOPED_TRACE("an edit and its undo");
    Clock.AdvanceSeconds(10);
    const double mark = Clock.Now();
    Clock.AdvanceSeconds(1);
    Env.UndoLog().Add("", "Opening", "Ewes");
    fresh.SaveSnapshot();
    TAcquireAge& ewes = Opening(fresh, "Ewes");
    ewes.SetNumber(ewes.GetNumber() + 100);
    EXPECT_NE(Results(fresh), want);
    Clock.AdvanceSeconds(10);
    fresh.Undo(mark);
    Env.UndoLog().Undo(mark);
    const std::string got = Results(fresh);
    EXPECT_TRUE(got == want) << plan_results::FirstDifference(want, got);
  }
  {
    SCOPED_TRACE("saved after the undo and read again");
    fresh.SaveToZipFile2(Saved);
    Env.Set().CloseAll();
    const std::string got = Results(Load(Saved));
    EXPECT_TRUE(got == want) << plan_results::FirstDifference(want, got);
  }
}

// Reading every result of a farm the user opened, with an undo entry begun but not yet confirmed, leaves it saved, its
// leaves without undo records and the entry unconfirmed.
TEST_F(FarmRerun, ReadingEveryResultLeavesTheFarmUnmodified) {
  TFarm& farm = Load(File);
  ASSERT_TRUE(farm.GetSaved());
  Env.UndoLog().Add("", "Opening", "Ewes");
  farm.SaveSnapshot();
  const int confirmed = Env.UndoLog().GetRatifiedCount();
  Results(farm);
  TPastoralBlockList& blocks = farm.GetPlan()->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    blocks.GetBlock(b)->GetInitialPctGreen();
    blocks.GetBlock(b)->GetInitialPctDead();
  }
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_EQ(UndoRecordCount(farm), 0u) << UndoRecordPaths(farm);
  EXPECT_EQ(Env.UndoLog().GetRatifiedCount(), confirmed);

  // What the runs derived is kept with the farm all the same: a save holds it, and the plan read back is the plan.
  farm.SaveToZipFile2(Saved);
  const std::string kept = Tagged(*farm.GetPlan());
  EXPECT_NE(kept, Tagged(*Load(File).GetPlan()));
  EXPECT_EQ(Tagged(*Load(Saved).GetPlan()), kept);
}

// A change of the demo farm's start month and its undo give back the farm's stored bytes, before and after a run,
// but for the mark of a farm with unsaved changes: the change and its undo are change notices, which leave the farm
// unsaved (the readers set the mark again when the file is opened).
TEST_F(FarmRerun, AnUndoneStartMonthChangeGivesBackTheStoredFarm) {
  TFarm& farm = Load(File);
  Results(farm);
  ASSERT_TRUE(farm.GetSaved());
  const std::string before = Tagged(farm);
  Clock.AdvanceSeconds(10);
  const double mark = Clock.Now();
  Clock.AdvanceSeconds(1);
  Env.UndoLog().Add("", "Start Month", "");
  farm.SaveSnapshot();
  farm.ShiftStartMonth(3);
  farm.UpdatePrices();
  Results(farm);
  ASSERT_NE(Tagged(farm), before);
  Clock.AdvanceSeconds(10);
  farm.Undo(mark);
  Env.UndoLog().Undo(mark);
  EXPECT_FALSE(farm.GetSaved());
  const auto firstByte = [&before](const std::string& AGot) {
    size_t at = 0;
    while (at < before.size() && at < AGot.size() && before[at] == AGot[at]) ++at;
    return "first difference at byte " + std::to_string(at) + " of " + std::to_string(before.size());
  };
  farm.SetSaved(true);
  std::string after = Tagged(farm);
  EXPECT_TRUE(after == before) << firstByte(after);
  Results(farm);
  after = Tagged(farm);
  EXPECT_TRUE(after == before) << firstByte(after);
}
