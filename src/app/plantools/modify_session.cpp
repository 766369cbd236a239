/*
 * Carries one Modify search from its undo moment to its being kept or undone. Begin records the
 * moment, creates the tool and detaches the farm set's change handler; the row ticks then pass
 * through ListClick into the tool's items, which Go hands to the worker. The running and finished
 * flags decide whether ticks flow from the rows to the items or back. Before the plan is undone or
 * the tool freed, the worker is joined, since it changes that same plan. The change handler stays
 * detached through OK and Cancel until End restores it.
 */
#include "app/plantools/modify_session.h"

#include <algorithm>

#include "analysis/modify/modify.h"
#include "analysis/modify/modify_object.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_property.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "platform/prompt/message_prompt.h"

// FSetup is made from FClass, so FClass must stay declared before it.
TModifySession::TModifySession(TPlan& APlan, TModifyKind AKind)
    : FPlan(APlan), FClass(AKind), FSetup(FClass.Setup(APlan)) {}

TModifySession::~TModifySession() {
  StopAndJoin();
  End();
}

// Null when the plan has no owner farm or the farm no set; each caller tests for it.
TFarmData* TModifySession::Set() const {
  const TFarm* farm = FPlan.GetOwnerFarm();
  return farm ? farm->GetFarmSet() : nullptr;
}

bool TModifySession::DisplayFeasible() const {
  return FPlan.GetModelPeriods()->GetAllUnits()->GetDisplay().GetFeasible();
}

bool TModifySession::Begin() {
  TFarm* farm = FPlan.GetOwnerFarm();
  // The moment comes first, so that the entry, the deleted covers and every step of the search are undone by it.
  FTimeStamp = TakeUndoMoment();
  if (TUndoLog* log = FindUndoLog()) {
    log->Add("", FSetup.UndoString, "");
    log->Ratify();
    // The earlier of the two moments is kept, so that Cancel's log undo reaches this entry even if
    // it began before FTimeStamp.
    FLogBegan = std::min(FTimeStamp, log->GetItem(log->GetCount() - 1)->Began());
  }
  if (farm) farm->SaveSnapshot();
  FRunning = false;
  FFinished = false;
  TCoverLog& covers = FPlan.GetCovers();
  if (covers.GetAnyInDisplay()) {
    // Refusing returns before the handler is detached and before FBegun is set, so a later End
    // does nothing.
    if (!WarningOKCancel("Warning: " + FPlan.GetOverrideLabel() + " covers will be deleted.")) return false;
    covers.DeleteItemsWhere([](const TUndoObject&) { return true; });
  }
  FTool = FClass.Create(FPlan);
  if (TFarmData* set = Set()) {
    FTmpEvent = set->GetOnChange();
    set->SetOnChange(nullptr);
  }
  FBegun = true;
  FTool->FillObjectList();
  FTool->UpdateDisplayData();
  return true;
}

// The flag is cleared first, which makes a second call, such as the destructor's after the
// dialog's own, return at once. The worker is joined before the handler returns, so the handler is
// not exposed to a running search.
void TModifySession::End() {
  if (!FBegun) return;
  FBegun = false;
  StopAndJoin();
  if (TFarmData* set = Set()) {
    set->SetOnChange(FTmpEvent);
    // One notice for the whole dialog, which also drops one the change timer still held.
    set->NotifyChangeNow();
  }
  FTmpEvent = nullptr;
  FTool.reset();
}

void TModifySession::ListClick(std::vector<bool>& AChecks, int& ASelected) {
  const int count = FTool ? FTool->Count() : 0;
  // Rows and items are brought to the same count, new rows unticked; without a tool both the ticks
  // and the selection are emptied.
  AChecks.resize(static_cast<size_t>(count), false);
  if (ASelected >= count) ASelected = -1;
  if (FRunning || FFinished) {
    for (int i = 0; i < count; ++i) AChecks[static_cast<size_t>(i)] = FTool->GetItem(i)->GetSelected();
  } else if (!FSetup.AllowMultipleObjects) {
    if (ASelected >= 0) AChecks[static_cast<size_t>(ASelected)] = true;
    // A row is newly ticked when its box is on but its item is not yet selected. With item 0
    // selected and boxes 0 and 2 on, row 0 is passed over and row 2 wins, leaving only box 2 on.
    // If several are new, the lowest row wins.
    for (int i = 0; i < count; ++i)
      if (AChecks[static_cast<size_t>(i)] && !FTool->GetItem(i)->GetSelected()) {
        ASelected = i;
        for (int j = 0; j < count; ++j) AChecks[static_cast<size_t>(j)] = j == i;
        break;
      }
  }
  if (!FRunning && !FFinished)
    for (int i = 0; i < count; ++i) FTool->GetItem(i)->SetSelected(AChecks[static_cast<size_t>(i)]);
  FSelected = ASelected;
}

void TModifySession::SetAll(std::vector<bool>& AChecks, int& ASelected, bool ATicked) {
  // ListClick has the last word: during or after a search it restores the items' ticks, and in
  // single-choice mode it cuts newly ticked rows down to one.
  std::fill(AChecks.begin(), AChecks.end(), ATicked);
  ListClick(AChecks, ASelected);
}

void TModifySession::SetEnterprise(std::vector<bool>& AChecks, int& ASelected, bool ATicked) {
  const TEnterpriseList& enterprises = FPlan.GetEnterprises();
  // Row numbers are used directly as mob numbers, so a mob tool must list its items in the order
  // of the plan's mobs.
  if (GetMobTool() && ASelected >= 0 && ASelected < enterprises.GetMobCount()) {
    const TEnterprise* enterprise = enterprises.GetMob(ASelected)->GetEnterprise();
    for (size_t i = 0; i < AChecks.size() && static_cast<int>(i) < enterprises.GetMobCount(); ++i)
      if (enterprises.GetMob(static_cast<int>(i))->GetEnterprise() == enterprise) AChecks[i] = ATicked;
  }
  ListClick(AChecks, ASelected);
}

std::string TModifySession::EnterpriseName(int ARow) const {
  const TEnterpriseList& enterprises = FPlan.GetEnterprises();
  if (!GetMobTool() || ARow < 0 || ARow >= enterprises.GetMobCount()) return std::string();
  const TEnterprise* enterprise = enterprises.GetMob(ARow)->GetEnterprise();
  return enterprise ? enterprise->GetName() : std::string();
}

bool TModifySession::GoEnabled() const { return FTool && FTool->AnySelected(); }

void TModifySession::Go() {
  if (!FTool || FRunning || FFinished) return;
  // Set before the start, because Finished ignores a call that comes while this flag is false.
  FRunning = true;
  FTool->Start();
}

void TModifySession::StopAndJoin() {
  if (!FTool) return;
  // The stop request must precede the join, or this thread would wait for the whole search.
  FTool->RequestStop();
  FTool->Join();
  // What the worker's changes announced reaches the set now, on this thread (its change handler is detached).
  if (TFarmData* set = Set()) set->ResumeNotices();
}

void TModifySession::Finished() {
  // After Cancel has cleared the flag, a late finish notice is dropped here and does not mark the
  // session finished.
  if (!FRunning) return;
  if (FTool) {
    FTool->Join();
    if (TFarmData* set = Set()) set->ResumeNotices();
  }
  FRunning = false;
  FFinished = true;
}

// Launch later reads this flag to turn away the growth and numbers tools.
void TModifySession::OK() { FPlan.SetJustOptimised(DisplayFeasible()); }

void TModifySession::Cancel() {
  // The worker must have ended before the undo, or it could go on changing the plan that is being
  // restored.
  if (FRunning) StopAndJoin();
  FRunning = false;
  if (TFarm* farm = FPlan.GetOwnerFarm()) farm->Undo(FTimeStamp);
  if (TUndoLog* log = FindUndoLog()) log->Undo(FLogBegan);
}

// The plural is made by adding "s", so ObjectName must be a singular that allows it: "mob" gives
// "mobs".
std::string TModifySession::ReadyHelp() const {
  return "Select " + FSetup.ObjectName + "s to be " + FSetup.ActionName +
         " by ticking the boxes, then click the Go button.\r(right-click on the list to select all).";
}

std::string TModifySession::WorkingHelp() const {
  if (!FSetup.AllowMultipleObjects) return "Working...";
  return "Working... Click on a " + FSetup.ObjectName + " to watch its progress.";
}

// Feasibility is read at the time of the call, so the text is right only once the search has
// ended.
std::string TModifySession::FinishedHelp() const {
  return std::string(DisplayFeasible() ? "The farm is now feasible." : "The farm is still not feasible.") +
         " Click OK to keep the changes, or Cancel to undo them.";
}
