#pragma once

#include <array>
#include <functional>
#include <string>

#include "analysis/modify/modify_class.h"
#include "model/land/pasture_model.h"

class TFarm;
class TFarmData;
class TPlan;

// When a launch handler stops with "The farm is already feasible.": never, when the current plan's status is
// feasible after the status run (after), or only when the current farm's plan's status was unknown before that run
// and the current plan's is feasible after it (before and after).
enum class TModifyFeasibleTest { ftNone, ftAfter, ftBeforeAndAfter };

// One entry of the Modify menu: its tool, its menu item and design caption, its launch handler, the application-log
// text the handler writes and its already-feasible test.
struct TModifyEntry {
  TModifyKind Kind;
  const char* Item;
  const char* Caption;
  const char* Handler;
  const char* LogText;
  TModifyFeasibleTest Test;
};

// The six entries in menu order: growth, nitrogen, supplements, live weights, numbers, sales.
const std::array<TModifyEntry, 6>& ModifyEntries();
const TModifyEntry& ModifyEntry(TModifyKind AKind);

// What the Modify menu reads when it opens. Editable: there is a current plan, it is not locked, and the current
// farm is not read-only. Status: the pasture-model status of the current farm's plan. JustOptimised: the current
// plan's. LongTerm: the current farm's.
struct TModifyMenuInput {
  bool HasPlan = false;  // there is a current plan
  bool Editable = false;
  TModelStatus Status = msUnknown;
  bool JustOptimised = false;
  bool LongTerm = false;
};

// ACurrentPlan: the main window's current plan (none: nothing is editable); ACurrentFarm: the current farm.
TModifyMenuInput ReadModifyMenuInput(const TPlan* ACurrentPlan, const TFarm* ACurrentFarm);

struct TModifyMenuItemState {
  bool Visible = true;
  bool Enabled = false;
  std::string Caption;
};

// The menu's entries as it is prepared when it opens: "Calibrate Pasture..." and the six tools by kind. The growth
// and numbers captions carry a verb after the status: unknown "Adjust" for both; not feasible "Increase Pasture
// Growth..." and "Reduce Numbers..."; feasible "Reduce Pasture Growth..." and "Increase Numbers...". Sales are offered
// to short-term farms only, numbers to long-term ones only. The six tools are enabled whenever there is a current plan:
// one with nothing to do says so in words when chosen (see TModifyLauncher) rather than lying greyed without a reason.
struct TModifyMenuState {
  TModifyMenuItemState Calibrate;
  std::array<TModifyMenuItemState, 6> Tools;  // by TModifyKind
  const TModifyMenuItemState& Tool(TModifyKind AKind) const { return Tools[static_cast<size_t>(AKind)]; }
};

TModifyMenuState ModifyMenuState(const TModifyMenuInput& AInput);

// Whether a launch stops with "The farm is already feasible." (see TModifyFeasibleTest). ABefore is read before the
// status run, AAfter after it. The numbers tool opens on a plan already known to be feasible: it then increases.
bool ModifyAlreadyFeasible(TModifyFeasibleTest ATest, TModelStatus ABefore, TModelStatus AAfter);

// The model part of the status panel's click action: forces a run of the pasture model of every farmlet of APlan that
// has a model period list, then of all units, so that the model's status is known.
void RunModelStatus(TPlan& APlan);

// The main window's launch handlers of the six tools. Launch does nothing without a current farm; a tool with nothing
// to do answers in words through the installed message prompt and stops: a read-only farm ("The farm is open
// read-only: nothing to modify. Open it with File > Open to change it."), a locked plan ("The plan is locked: nothing
// to modify."), the growth or numbers tool on a plan a tool has just made feasible ("The plan is feasible: nothing to
// modify."). Otherwise it reads the current farm's plan's status, runs the status panel's click action (RunStatus;
// when unset, RunModelStatus on the current plan), applies the tool's already-feasible test (showing "The farm is
// already feasible." and stopping), writes the tool's log text to the application log and shows the tool's dialog for
// the current plan (ShowDialog).
class TModifyLauncher {
public:
  struct TEnv {
    std::function<TPlan*()> CurrentPlan;  // the main window's current plan
    std::function<void()> RunStatus;
    std::function<void(TModifyKind, TPlan&)> ShowDialog;
  };

  TModifyLauncher(TFarmData& AFarms, TEnv AEnv) : FFarms(AFarms), FEnv(std::move(AEnv)) {}

  // True when the dialog was shown.
  bool Launch(TModifyKind AKind);

private:
  TFarmData& FFarms;
  TEnv FEnv;
};
