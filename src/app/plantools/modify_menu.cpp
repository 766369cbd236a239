/*
 * Holds the table of Modify tools and uses it both to prepare the menu and to launch a tool. For
 * the menu, plan and farm are first read into a plain input, from which captions, visibility and
 * enabling are worked out without touching the model. A launch passes its refusals in turn, brings
 * the model's status up to date, weighs it against the status read beforehand, and only then logs
 * and opens the dialog.
 */
#include "app/plantools/modify_menu.h"

#include <stdexcept>

#include "common/app/app_log.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "platform/prompt/message_prompt.h"

namespace {

// The rows stand in menu order; a tool is looked up by its Kind, not by its place here.
const std::array<TModifyEntry, 6> kEntries = {{
    {TModifyKind::mkPGR, "itmModifyPasture", "Adjust Pasture Growth...", "ShowAutoPGR", "Modify PGR",
     TModifyFeasibleTest::ftNone},
    {TModifyKind::mkNitrogen, "itmModifyNitrogen", "Add Nitrogen...", "ShowAutoNitr", "Modify Nitrogen",
     TModifyFeasibleTest::ftAfter},
    {TModifyKind::mkSupp, "itmModifySupps", "Feed Supplements...", "ShowAutoSupp", "Modify Supp",
     TModifyFeasibleTest::ftAfter},
    {TModifyKind::mkLwt, "itmModifyWeights", "Reduce Live Weights...", "ShowAutoLwt", "Modify Lwt",
     TModifyFeasibleTest::ftAfter},
    {TModifyKind::mkNumbers, "itmModifyNumbers", "Reduce Numbers...", "ShowAutoNumbers", "Modify Numbers",
     TModifyFeasibleTest::ftBeforeAndAfter},
    {TModifyKind::mkSell, "itmModifySales", "Sell Stock...", "ShowAutoSale", "Modify Sales",
     TModifyFeasibleTest::ftAfter},
}};

// No plan counts as an unknown status, which leads to the "Adjust" captions.
TModelStatus StatusOf(const TPlan* APlan) { return APlan ? APlan->GetModel().GetStatus() : msUnknown; }

}  // namespace

const std::array<TModifyEntry, 6>& ModifyEntries() { return kEntries; }

// A kind without a row throws, since there would be no entry to refer to.
const TModifyEntry& ModifyEntry(TModifyKind AKind) {
  for (const TModifyEntry& entry : kEntries)
    if (entry.Kind == AKind) return entry;
  throw std::logic_error("no Modify entry of this kind");
}

TModifyMenuInput ReadModifyMenuInput(const TPlan* ACurrentPlan, const TFarm* ACurrentFarm) {
  TModifyMenuInput input;
  input.HasPlan = ACurrentPlan != nullptr;
  input.Editable = ACurrentPlan && !ACurrentPlan->GetLocked() && !(ACurrentFarm && ACurrentFarm->GetReadOnly());
  // The status is that of the plan the farm finds, while the other plan values come from
  // ACurrentPlan; callers must not assume the two are the same plan.
  input.Status = StatusOf(ACurrentFarm ? ACurrentFarm->FindPlan() : nullptr);
  input.JustOptimised = ACurrentPlan && ACurrentPlan->GetJustOptimised();
  input.LongTerm = ACurrentFarm && ACurrentFarm->GetLongTerm();
  return input;
}

TModifyMenuState ModifyMenuState(const TModifyMenuInput& AInput) {
  TModifyMenuState state;
  state.Calibrate = {true, AInput.Editable, "Calibrate Pasture..."};
  // The two verbs run in opposite directions, as more growth and fewer animals both ease a feed
  // shortage. A status that is neither unknown nor not feasible takes the last choice.
  const char* growthVerb = AInput.Status == msUnknown ? "Adjust" : AInput.Status == msNotFeasible ? "Increase" : "Reduce";
  const char* numbersVerb = AInput.Status == msUnknown ? "Adjust" : AInput.Status == msNotFeasible ? "Reduce" : "Increase";
  for (const TModifyEntry& entry : kEntries) {
    // The slot is the kind's numeric value, so the kinds must stay within 0 to 5.
    TModifyMenuItemState& item = state.Tools[static_cast<size_t>(entry.Kind)];
    item.Caption = entry.Caption;
    item.Enabled = AInput.HasPlan;
    switch (entry.Kind) {
      case TModifyKind::mkPGR:
        item.Caption = std::string(growthVerb) + " Pasture Growth...";
        break;
      case TModifyKind::mkNumbers:
        item.Visible = AInput.LongTerm;
        item.Caption = std::string(numbersVerb) + " Numbers...";
        break;
      case TModifyKind::mkSell:
        item.Visible = !AInput.LongTerm;
        break;
      default:
        break;
    }
  }
  return state;
}

// With ftBeforeAndAfter, unknown then feasible gives true, but feasible then feasible gives false,
// so the dialog opens. ftNone takes the default.
bool ModifyAlreadyFeasible(TModifyFeasibleTest ATest, TModelStatus ABefore, TModelStatus AAfter) {
  switch (ATest) {
    case TModifyFeasibleTest::ftAfter:
      return AAfter == msFeasible;
    case TModifyFeasibleTest::ftBeforeAndAfter:
      return ABefore == msUnknown && AAfter == msFeasible;
    default:
      return false;
  }
}

// A unit without a list is skipped, but the all-units list is run without a test and must exist.
void RunModelStatus(TPlan& APlan) {
  TModelPeriodListSet& model = *APlan.GetModelPeriods();
  for (int unit = 0; unit < APlan.GetFarmlets().Count(); ++unit)
    if (TModelPeriodList* list = model.GetByUnit(unit)) list->ForceRun(false);
  model.GetAllUnits()->ForceRun(false);
}

bool TModifyLauncher::Launch(TModifyKind AKind) {
  TFarm* farm = FFarms.GetCurrent();
  if (!farm) return false;
  const TModifyEntry& entry = ModifyEntry(AKind);
  // Read before the status run below, which can turn an unknown status into a known one;
  // ftBeforeAndAfter depends on that difference.
  const TModelStatus before = StatusOf(farm->FindPlan());
  TPlan* plan = FEnv.CurrentPlan ? FEnv.CurrentPlan() : nullptr;
  // Nothing to do is said in words: a choice that does nothing leaves the user guessing.
  if (plan && farm->GetReadOnly()) {
    MessageOK("The farm is open read-only: nothing to modify. Open it with File > Open to change it.");
    return false;
  }
  if (plan && plan->GetLocked()) {
    MessageOK("The plan is locked: nothing to modify.");
    return false;
  }
  // The already-feasible test further down would not stop these two: growth has ftNone, and
  // numbers passes when the status was already known to be feasible.
  if (plan && plan->GetJustOptimised() && (AKind == TModifyKind::mkPGR || AKind == TModifyKind::mkNumbers)) {
    MessageOK("The plan is feasible: nothing to modify.");
    return false;
  }
  if (FEnv.RunStatus)
    FEnv.RunStatus();
  else if (plan)
    RunModelStatus(*plan);
  // The plan pointer fetched above is used again here, so RunStatus must leave that plan alive.
  if (ModifyAlreadyFeasible(entry.Test, before, StatusOf(plan))) {
    MessageOK("The farm is already feasible.");
    return false;
  }
  FFarms.GetAppLog().LogToFile(entry.LogText);
  // Without a plan the refusals above do not apply and the log text is still written, but the
  // launch ends here with false.
  if (!plan || !FEnv.ShowDialog) return false;
  FEnv.ShowDialog(AKind, *plan);
  return true;
}
