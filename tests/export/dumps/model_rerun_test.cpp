// The figures a user reads do not depend on how often, or in which order, something asked for them: the demo farm
// read afresh, run again after TouchAll, after an edit and its undo, and saved and read again gives the same results
// bit for bit and the same column dumps; reading every result leaves the farm unmodified, through the model and
// through the console.
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/undo_log.h"
#include "export/console/console_params.h"
#include "export/console/tovrel_console.h"
#include "export/dumps/column_dump.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/purchase.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "platform/console/text_output.h"
#include "support/demo_farm.h"
#include "support/dump_columns.h"
#include "support/fake_clock.h"
#include "support/farm_set_env.h"
#include "support/plan_results.h"
#include "support/undo_records.h"

namespace fs = std::filesystem;

namespace {

class ModelRerun : public ::testing::Test {
protected:
  ModelRerun() {
    TFarm& farm = Env.Set().AddFarm();
    BuildDemoFarm(farm);
    farm.SaveToZipFile2(File);
    Env.Set().CloseAll();
  }
  ~ModelRerun() override {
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

  // The monthly JSON column dumps of the console (/CMJ) of the farm, each block and each mob, in one document.
  std::string ColumnDumps(TFarm& AFarm) {
    std::vector<std::pair<TStoreObject*, std::string>> operands = {{&AFarm, "F"}};
    TPlan& plan = *AFarm.GetPlan();
    for (int b = 0; b < plan.GetPastoralBlocks().GetCount(); ++b)
      operands.emplace_back(plan.GetPastoralBlocks().GetBlock(b), "B" + std::to_string(b + 1));
    for (int m = 0; m < plan.GetEnterprises().GetMobCount(); ++m)
      operands.emplace_back(plan.GetEnterprises().GetMob(m), "M" + std::to_string(m + 1));
    TTextOutput output{TOutputTarget("unused.txt")};
    for (size_t i = 0; i < operands.size(); ++i) {
      TColumnDump dump;
      dump.SetOperand(operands[i].first);
      dump.SetOpCode(operands[i].second);
      dump.SetInterval(ciMonthly);
      dump.SetFormat(cfJSON);
      dump.SetParams(operands[i].second == "F" ? Columns : BlockOrMobColumns);
      dump.WriteTo(output, i == 0, i + 1 == operands.size());
    }
    return output.Text();
  }

  struct TFigures {
    std::string Results;
    std::string Dumps;
  };
  TFigures Read(TFarm& AFarm) { return {plan_results::RunAndDumpAll(*AFarm.GetPlan()), ColumnDumps(AFarm)}; }

  static void ExpectSame(const TFigures& AWant, const TFigures& AGot) {
    EXPECT_TRUE(AGot.Results == AWant.Results) << plan_results::FirstDifference(AWant.Results, AGot.Results);
    EXPECT_TRUE(AGot.Dumps == AWant.Dumps) << plan_results::FirstDifference(AWant.Dumps, AGot.Dumps);
  }

  static TAcquireAge& Opening(TFarm& AFarm, const std::string& AMob) {
    TEnterpriseList& enterprises = AFarm.GetPlan()->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m)
      if (enterprises.GetMob(m)->GetName() == AMob) return enterprises.GetMob(m)->GetEvents().GetInitialEvent().GetAdult();
    throw std::logic_error("No mob " + AMob);
  }

  TFakeClock Clock{EncodeDate(2026, 4, 1) + 0.5};
  TFarmSetEnv Env;
  const std::string Columns = TotalColumns({"land", "stock", "model", "financial"});
  const std::string BlockOrMobColumns = TotalColumns({"land", "stock", "financial"});
  const std::string Tag = std::to_string(::getpid());
  const std::string File = (fs::temp_directory_path() / ("tovrel_rerun_" + Tag + ".tvx")).string();
  const std::string Saved = (fs::temp_directory_path() / ("tovrel_rerun_saved_" + Tag + ".tvx")).string();
};

}  // namespace

TEST_F(ModelRerun, AFreshLoadARerunAnEditUndoneAndASavedCopyGiveTheSameFigures) {
  TFarm& fresh = Load(File);
  const TFigures want = Read(fresh);
  {
    SCOPED_TRACE("a rerun after TouchAll");
    fresh.TouchAll();
    ExpectSame(want, Read(fresh));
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
    const TFigures edited = Read(fresh);
    EXPECT_NE(edited.Results, want.Results);
    Clock.AdvanceSeconds(10);
    fresh.Undo(mark);
    Env.UndoLog().Undo(mark);
    ExpectSame(want, Read(fresh));
  }
  {
    SCOPED_TRACE("saved after the undo and read again");
    fresh.SaveToZipFile2(Saved);
    Env.Set().CloseAll();
    ExpectSame(want, Read(Load(Saved)));
  }
}

// Reading every result of a farm the user opened, with an undo entry begun but not yet confirmed, leaves it saved, its
// leaves without undo records and the entry unconfirmed.
TEST_F(ModelRerun, ReadingEveryResultLeavesTheFarmUnmodified) {
  TFarm& farm = Load(File);
  ASSERT_TRUE(farm.GetSaved());
  ASSERT_FALSE(farm.GetReadOnly());
  Env.UndoLog().Add("", "Opening", "Ewes");
  farm.SaveSnapshot();
  const int confirmed = Env.UndoLog().GetRatifiedCount();
  Read(farm);
  TPastoralBlockList& blocks = farm.GetPlan()->GetPastoralBlocks();
  for (int b = 0; b < blocks.GetCount(); ++b) {
    blocks.GetBlock(b)->GetInitialPctGreen();
    blocks.GetBlock(b)->GetInitialPctDead();
  }
  EXPECT_TRUE(farm.GetSaved());
  EXPECT_EQ(UndoRecordCount(farm), 0u);
  EXPECT_EQ(Env.UndoLog().GetRatifiedCount(), confirmed);
}

// The console reads the farm read-only; its column dumps of every operand leave no undo record and confirm nothing.
TEST_F(ModelRerun, TheConsolesDumpsLeaveTheFarmUnmodified) {
  Env.UndoLog().Add("", "Opening", "Ewes");
  const int confirmed = Env.UndoLog().GetRatifiedCount();
  const std::string out = (fs::temp_directory_path() / ("tovrel_rerun_out_" + Tag + ".json")).string();
  for (const std::vector<std::string>& operands :
       {std::vector<std::string>{}, {"/B*"}, {"/E*"}, {"/E*M*"}, {"/U*"}}) {
    TConsoleParams params(false);
    std::vector<std::string> args = {File, out, "/CMJ", operands.empty() ? Columns : BlockOrMobColumns};
    args.insert(args.end(), operands.begin(), operands.end());
    params.Fill(args);
    std::ostringstream errors;
    TTovrelConsole console(false, errors);
    ASSERT_EQ(console.Execute(params), ceDone) << errors.str();
    ASSERT_NE(Env.Set().GetCurrent(), nullptr);
    EXPECT_EQ(UndoRecordCount(*Env.Set().GetCurrent()), 0u);
    EXPECT_EQ(Env.UndoLog().GetRatifiedCount(), confirmed);
    Env.Set().CloseAll();
  }
  fs::remove(out);
}
