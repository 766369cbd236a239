/*
 * Tests the Modify menu from its table of tools to the launch of one. The current plan and farm
 * are read into a plain input, from which captions, visibility and enabling are worked out without
 * touching the model. A launch first turns away plans that cannot be modified, then runs the model
 * and weighs the status before and after against the tool's feasibility test. Only a tool that
 * passes is logged and handed to the callback that opens its dialog. The status stays in the
 * plan's model between launches, so the order of launches matters.
 */
#include "app/plantools/modify_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/plantools/farm_generator.h"
#include "common/app/app_log.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "support/fake_message_prompt.h"
#include "support/farm_set_env.h"
#include "support/standard_farm.h"

namespace modify_menu_test {

TEST(ModifyMenu, EntriesNameTheirHandlersAndLogTexts) {
  const struct {
    TModifyKind kind;
    const char* caption;
    const char* handler;
    const char* log;
    TModifyFeasibleTest test;
  } kWant[] = {
      {TModifyKind::mkPGR, "Adjust Pasture Growth...", "ShowAutoPGR", "Modify PGR", TModifyFeasibleTest::ftNone},
      {TModifyKind::mkNitrogen, "Add Nitrogen...", "ShowAutoNitr", "Modify Nitrogen", TModifyFeasibleTest::ftAfter},
      {TModifyKind::mkSupp, "Feed Supplements...", "ShowAutoSupp", "Modify Supp", TModifyFeasibleTest::ftAfter},
      {TModifyKind::mkLwt, "Reduce Live Weights...", "ShowAutoLwt", "Modify Lwt", TModifyFeasibleTest::ftAfter},
      {TModifyKind::mkNumbers, "Reduce Numbers...", "ShowAutoNumbers", "Modify Numbers",
       TModifyFeasibleTest::ftBeforeAndAfter},
      {TModifyKind::mkSell, "Sell Stock...", "ShowAutoSale", "Modify Sales", TModifyFeasibleTest::ftAfter},
  };
  // A fatal check, because the loop below indexes the table by the expected count.
  ASSERT_EQ(ModifyEntries().size(), std::size(kWant));
  for (size_t i = 0; i < std::size(kWant); ++i) {
    SCOPED_TRACE(kWant[i].handler);
    const TModifyEntry& entry = ModifyEntries()[i];
    EXPECT_EQ(entry.Kind, kWant[i].kind);
    // Comparing addresses shows that the lookup by kind returns the table's own entry, not a copy.
    EXPECT_EQ(&ModifyEntry(kWant[i].kind), &entry);
    EXPECT_EQ(std::string(entry.Caption), kWant[i].caption);
    EXPECT_EQ(std::string(entry.Handler), kWant[i].handler);
    EXPECT_EQ(std::string(entry.LogText), kWant[i].log);
    EXPECT_EQ(entry.Test, kWant[i].test);
  }
}

// The menu by status (unknown, not feasible, feasible), term, editability and the plan's JustOptimised flag. The tools
// are enabled whenever there is a plan: one with nothing to do answers in words when chosen.
TEST(ModifyMenu, StateFollowsStatusTermAndEditability) {
  const struct {
    const char* name;
    // The values are, in order: a plan exists, it is editable, the model status, just optimised,
    // long term.
    TModifyMenuInput input;
    const char* growth;
    const char* numbers;
    // Editability governs only calibration here: the read-only case turns that off and leaves the
    // tools enabled. Only the case without a plan disables the tools.
    bool calibrate, growthOn, afterOn, numbersOn, salesShown, numbersShown;
  } kCases[] = {
      {"unknown", {true, true, msUnknown, false, true}, "Adjust Pasture Growth...", "Adjust Numbers...", true, true,
       true, true, false, true},
      {"not feasible", {true, true, msNotFeasible, false, true}, "Increase Pasture Growth...", "Reduce Numbers...",
       true, true, true, true, false, true},
      {"feasible", {true, true, msFeasible, false, true}, "Reduce Pasture Growth...", "Increase Numbers...", true,
       true, true, true, false, true},
      {"short term", {true, true, msNotFeasible, false, false}, "Increase Pasture Growth...", "Reduce Numbers...",
       true, true, true, true, true, false},
      {"just optimised", {true, true, msFeasible, true, true}, "Reduce Pasture Growth...", "Increase Numbers...", true,
       true, true, true, false, true},
      {"read-only or locked", {true, false, msNotFeasible, false, false}, "Increase Pasture Growth...",
       "Reduce Numbers...", false, true, true, true, true, false},
      {"no plan", {false, false, msUnknown, false, false}, "Adjust Pasture Growth...", "Adjust Numbers...", false,
       false, false, false, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TModifyMenuState state = ModifyMenuState(c.input);
    EXPECT_TRUE(state.Calibrate.Visible);
    EXPECT_EQ(state.Calibrate.Enabled, c.calibrate);
    EXPECT_EQ(state.Calibrate.Caption, "Calibrate Pasture...");
    // The growth and numbers captions turn with the status, in opposite directions: an infeasible
    // plan needs more growth or fewer animals, a feasible one has room for less growth or more
    // animals. An unknown status gives the neutral "Adjust".
    EXPECT_EQ(state.Tool(TModifyKind::mkPGR).Caption, c.growth);
    EXPECT_EQ(state.Tool(TModifyKind::mkNumbers).Caption, c.numbers);
    EXPECT_EQ(state.Tool(TModifyKind::mkPGR).Enabled, c.growthOn);
    EXPECT_EQ(state.Tool(TModifyKind::mkNumbers).Enabled, c.numbersOn);
    for (const TModifyKind kind : {TModifyKind::mkNitrogen, TModifyKind::mkLwt, TModifyKind::mkSupp,
                                   TModifyKind::mkSell}) {
      EXPECT_EQ(state.Tool(kind).Enabled, c.afterOn) << ModifyEntry(kind).Handler;
      // These tools keep the table's caption whatever the status is.
      EXPECT_EQ(state.Tool(kind).Caption, ModifyEntry(kind).Caption);
    }
    // Sales and numbers take each other's place: a long-term plan shows the numbers tool, any
    // other plan the sales tool.
    EXPECT_EQ(state.Tool(TModifyKind::mkSell).Visible, c.salesShown);
    EXPECT_EQ(state.Tool(TModifyKind::mkNumbers).Visible, c.numbersShown);
    for (const TModifyKind kind : {TModifyKind::mkPGR, TModifyKind::mkNitrogen, TModifyKind::mkLwt,
                                   TModifyKind::mkSupp})
      EXPECT_TRUE(state.Tool(kind).Visible);
  }
}

// ftNone never stops a tool, and ftAfter looks at the status after the run alone. ftBeforeAndAfter
// stops only when an unknown status turns out feasible, so a plan already known to be feasible or
// infeasible lets the tool open.
TEST(ModifyMenu, AlreadyFeasibleByTest) {
  const struct {
    TModifyFeasibleTest test;
    TModelStatus before, after;
    bool want;
  } kCases[] = {
      {TModifyFeasibleTest::ftNone, msUnknown, msFeasible, false},
      {TModifyFeasibleTest::ftAfter, msUnknown, msFeasible, true},
      {TModifyFeasibleTest::ftAfter, msFeasible, msNotFeasible, false},
      {TModifyFeasibleTest::ftBeforeAndAfter, msUnknown, msFeasible, true},
      {TModifyFeasibleTest::ftBeforeAndAfter, msFeasible, msFeasible, false},  // opens to increase
      {TModifyFeasibleTest::ftBeforeAndAfter, msNotFeasible, msFeasible, false},
      {TModifyFeasibleTest::ftBeforeAndAfter, msUnknown, msNotFeasible, false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(ModifyAlreadyFeasible(c.test, c.before, c.after), c.want)
        << static_cast<int>(c.test) << " " << static_cast<int>(c.before) << " " << static_cast<int>(c.after);
}

// A standard farm of 2026 (long-term), its growth brought to the stock's demand, as the current farm of the set.
struct TLaunchScene : TStandardFarmScene {
  TLaunchScene() : TStandardFarmScene(2026, {{0, 1000}}) {
    // With growth matched to demand the first model run comes out feasible; the tests below rely
    // on this.
    Plan().MatchGrowthToDemand();
    Env.Set().SetCurrent(&Farm);
  }
  TPlan& Plan() const { return *Farm.GetPlan(); }
  // Each call builds a new launcher, so nothing carries over between launches except what the
  // plan, the log and the prompt hold. The callbacks capture the scene, which must outlive the
  // launcher. The middle callback is left empty, which the launcher has to accept.
  TModifyLauncher Launcher() {
    return TModifyLauncher(Env.Set(), {[this] { return &Plan(); }, {}, [this](TModifyKind AKind, TPlan& APlan) {
                                         Shown.push_back(AKind);
                                         EXPECT_EQ(&APlan, &Plan());
                                       }});
  }
  // Item 1 is the latest line; the log gives an empty string when it has none.
  std::string LastLog() const { return Env.Set().GetAppLog().GetRecentLogItem(1); }

  // The launcher is not handed this prompt, yet its messages arrive here, so the fake must exist
  // while a launch runs.
  TFakeMessagePrompt Prompt;
  std::vector<TModifyKind> Shown;
};

TEST(ModifyMenu, TheMenuReadsTheCurrentPlanAndFarm) {
  TLaunchScene scene;
  TModifyMenuInput input = ReadModifyMenuInput(&scene.Plan(), &scene.Farm);
  EXPECT_TRUE(input.Editable);
  EXPECT_TRUE(input.LongTerm);
  EXPECT_FALSE(input.JustOptimised);
  // Reading the input does not run the model: the status stays unknown until RunModelStatus is
  // called.
  EXPECT_EQ(input.Status, msUnknown);
  RunModelStatus(scene.Plan());
  EXPECT_NE(ReadModifyMenuInput(&scene.Plan(), &scene.Farm).Status, msUnknown);
  scene.Plan().SetJustOptimised(true);
  EXPECT_TRUE(ReadModifyMenuInput(&scene.Plan(), &scene.Farm).JustOptimised);
  EXPECT_FALSE(ReadModifyMenuInput(nullptr, &scene.Farm).Editable);
  scene.Plan().SetLocked(true);
  EXPECT_FALSE(ReadModifyMenuInput(&scene.Plan(), &scene.Farm).Editable);
  // The lock is lifted first, so that the read-only flag alone accounts for the next result.
  scene.Plan().SetLocked(false);
  scene.Farm.SetReadOnly(true);
  EXPECT_FALSE(ReadModifyMenuInput(&scene.Plan(), &scene.Farm).Editable);
}

TEST(ModifyMenu, LaunchWithoutAFarmDoesNothing) {
  TFarmSetEnv env;
  TFakeMessagePrompt prompt;
  bool ran = false, shown = false;
  TModifyLauncher launcher(env.Set(), {[] { return nullptr; }, [&] { ran = true; },
                                       [&](TModifyKind, TPlan&) { shown = true; }});
  // With no plan from the first callback, the launch returns false before any callback, message or
  // log line.
  EXPECT_FALSE(launcher.Launch(TModifyKind::mkLwt));
  EXPECT_FALSE(ran);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(prompt.Shown().empty());
  EXPECT_EQ(env.Set().GetAppLog().GetRecentLogItem(1), "");
}

TEST(ModifyMenu, AFeasibleFarmStopsTheAfterToolsAndTheNumbersToolOnlyRightAfterOpening) {
  TLaunchScene scene;
  // Status unknown before the run, feasible after it: the numbers tool stops too.
  EXPECT_FALSE(scene.Launcher().Launch(TModifyKind::mkNumbers));
  ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
  EXPECT_EQ(scene.Prompt.Shown()[0].Text, "The farm is already feasible.");
  // The stopped launch still ran the model and left its status behind. That is why the same tool,
  // launched again further down, finds a known feasible plan and opens.
  EXPECT_EQ(scene.Plan().GetModel().GetStatus(), msFeasible);
  for (const TModifyKind kind : {TModifyKind::mkLwt, TModifyKind::mkNitrogen, TModifyKind::mkSupp,
                                 TModifyKind::mkSell}) {
    EXPECT_FALSE(scene.Launcher().Launch(kind)) << ModifyEntry(kind).Handler;
    EXPECT_EQ(scene.Prompt.Shown().back().Text, "The farm is already feasible.");
  }
  // One message from the numbers tool and one from each of the four others.
  EXPECT_EQ(scene.Prompt.Shown().size(), 5u);
  EXPECT_TRUE(scene.Shown.empty());
  // Known to be feasible: the numbers tool opens (to increase); the growth tool has no test.
  for (const TModifyKind kind : {TModifyKind::mkNumbers, TModifyKind::mkPGR}) {
    EXPECT_TRUE(scene.Launcher().Launch(kind));
    EXPECT_EQ(scene.Shown.back(), kind);
    EXPECT_TRUE(scene.LastLog().ends_with(std::string(" ") + ModifyEntry(kind).LogText)) << scene.LastLog();
  }
  EXPECT_EQ(scene.Prompt.Shown().size(), 5u);
}

// A tool with nothing to do says so and stops: no model run, no dialog, no log line.
TEST(ModifyMenu, NothingToDoIsSaidInWords) {
  const char* const kReadOnly = "The farm is open read-only: nothing to modify. Open it with File > Open to change it.";
  const char* const kLocked = "The plan is locked: nothing to modify.";
  const char* const kFeasible = "The plan is feasible: nothing to modify.";
  const struct {
    const char* name;
    bool readOnly, locked, optimised;
    TModifyKind kind;
    const char* want;
  } kCases[] = {
      {"read-only, growth", true, false, false, TModifyKind::mkPGR, kReadOnly},
      {"read-only, sales", true, false, false, TModifyKind::mkSell, kReadOnly},
      {"locked, growth", false, true, false, TModifyKind::mkPGR, kLocked},
      {"just optimised, growth", false, false, true, TModifyKind::mkPGR, kFeasible},
      {"just optimised, numbers", false, false, true, TModifyKind::mkNumbers, kFeasible},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case starts with an unknown status and an empty prompt, so a model run
    // or a stray message from one case cannot show up in the next.
    TLaunchScene scene;
    scene.Farm.SetReadOnly(c.readOnly);
    scene.Plan().SetLocked(c.locked);
    // The flag alone brings the "feasible" answer, since the status is still unknown. It stops the
    // growth tool too, although that tool has no feasibility test.
    scene.Plan().SetJustOptimised(c.optimised);
    EXPECT_FALSE(scene.Launcher().Launch(c.kind));
    ASSERT_EQ(scene.Prompt.Shown().size(), 1u);
    EXPECT_EQ(scene.Prompt.Shown()[0].Text, c.want);
    EXPECT_TRUE(scene.Shown.empty());
    EXPECT_EQ(scene.Plan().GetModel().GetStatus(), msUnknown) << "no model run";
    // Setting up the scene may log lines of its own, so only a Modify entry is ruled out.
    EXPECT_EQ(scene.LastLog().find("Modify"), std::string::npos) << scene.LastLog();
  }
}

TEST(ModifyMenu, AnInfeasibleFarmOpensTheToolAndLogsIt) {
  TLaunchScene scene;
  // Growth was matched to the unscaled stock, so half as much stock again asks for more than the
  // pasture grows. The run then ends not feasible, and the ftAfter test lets the tool open.
  TFarmGenerator::ScaleEnterprise(*scene.Enterprises[0], 1.5);
  EXPECT_TRUE(scene.Launcher().Launch(TModifyKind::mkLwt));
  EXPECT_EQ(scene.Plan().GetModel().GetStatus(), msNotFeasible);
  ASSERT_EQ(scene.Shown.size(), 1u);
  EXPECT_EQ(scene.Shown[0], TModifyKind::mkLwt);
  EXPECT_TRUE(scene.LastLog().ends_with(" Modify Lwt")) << scene.LastLog();
  EXPECT_TRUE(scene.Prompt.Shown().empty());
}

}  // namespace modify_menu_test
