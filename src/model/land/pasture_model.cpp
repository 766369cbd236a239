/*
 * Models a plan's pasture as one area by stepping it through the days and writing the outcome into
 * the plan's model periods. A run goes in a fixed order: decay, periods, inputs and demand, start
 * cover, month stepping, results, and last the intact flag. Reading the days first brings stale
 * periods up to date, while asking for the status never starts a run and answers only from intact
 * periods.
 */
#include "model/land/pasture_model.h"

#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/period_pos.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/land/decay_list.h"
#include "model/land/farm_day_list.h"
#include "model/land/model_inputs.h"
#include "model/land/model_iterations.h"
#include "model/land/model_period_results.h"
#include "model/land/pasture_run_guard.h"
#include "model/land/pasture_step.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/date_cache.h"
#include "model/periods/feed_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/time_keeper.h"

TPastureModel::TPastureModel(TUndoObject* AParent)
    : TFarmObject(AParent), TPastureState(this), FWedgeModel(std::make_unique<TUndoBoolean>(this)) {
  FWedgeModel->SetValue(false);
}

TPastureModel::~TPastureModel() = default;

TPlan* TPastureModel::Plan() const { return TPlan::GetOwnerPlan(this); }

TDecayList* TPastureModel::GetDecayList() const {
  TPlan* plan = Plan();
  return plan ? &plan->GetDecay() : nullptr;
}

void TPastureModel::SetWedgeModel(bool AValue) { FWedgeModel->SetValue(AValue); }

bool TPastureModel::GetStoredWedgeModel() const { return FWedgeModel->GetValue(); }

TUndoObject* TPastureModel::GetChild(int AIndex) const {
  return AIndex == 1 ? FWedgeModel.get() : TFarmObject::GetChild(AIndex);
}

void TPastureModel::ReadStream(TMemoryStream& AStream) { FWedgeModel->ReadStream(AStream); }

void TPastureModel::WriteStream(TMemoryStream& AStream) const { FWedgeModel->WriteStream(AStream); }

float TPastureModel::GetDenom(char ACode, int ADate1, int ADate2, int AUnit) {
  TPlan* plan = Plan();
  return plan ? plan->GetDenom(ACode, ADate1, ADate2, AUnit) : TFarmObject::GetDenom(ACode, ADate1, ADate2, AUnit);
}

TFarmDayList& TPastureModel::GetDays() {
  // The periods are filled first, since that run is what fills the days returned below. Outside a
  // plan the days come back as they are.
  if (TPlan* plan = Plan())
    if (TModelPeriodList* periods = plan->GetPlanModelPeriods()) periods->ForceRun(false);
  return TPastureState::GetDays();
}

TModelStatus TPastureModel::GetStatus() const {
  if (!FPeriods || !FPeriods->GetIntact()) return msUnknown;
  return static_cast<const TModelPeriodSet&>(FPeriods->TPeriodList::GetAll()).GetFeasible() ? msFeasible
                                                                                             : msNotFeasible;
}

void TPastureModel::Run(TPeriodList& ASender) {
  TTimeKeeperTaskGuard task("Run (PastureModel)");
  // Kept before the suspension test, so the list is known to the status query even when the run is
  // put off.
  FPeriods = &static_cast<TModelPeriodList&>(ASender);
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  FAllowNegativePGRs = farm && farm->GetPastureTypes().GetNoLoss();
  if (farm && farm->GetSuspended()) {
    // Filled at a later read, once the farm's bulk work is over.
    ASender.LeaveStale();
    return;
  }
  TPlan* owner = Plan();
  if (!owner) throw std::logic_error("A pasture model runs only for its plan.");
  // Taken only after the suspension test, because the guard itself suspends the farm and the test
  // would otherwise stop every run.
  TPastureRunGuard guard(farm, true);
  TPlan& plan = *owner;
  plan.GetDecay().Build();
  // The qualified call goes straight to the state's days. This class's own GetDays would ask for
  // the very period list that is being filled.
  TPastureState::GetDays().Clear();
  // The periods must exist before the next two calls, which fill inputs and demand into them.
  BuildPeriods();
  PrepareInputs(plan, *FPeriods, *this);
  FillDemand(plan, *FPeriods);

  // Long-term mode begins from a fixed 3000; it has to be set before the state is started from its
  // initial values.
  if (GetLongTerm()) SetInitCover(3000);
  StartFromInitial();

  bool anyGrazed = false;
  for (int i = 0; i < FPeriods->GetCount() && !anyGrazed; ++i)
    anyGrazed = static_cast<const TModelPeriod*>(FPeriods->GetItem(i))->GetData().GetGrazeArea(ppMean) > 0;
  if (!anyGrazed) {
    // With no grazed area in any period nothing is stepped, yet the periods are marked intact so
    // that the next read does not run the model again.
    FPeriods->SetIntact(true);
    MarkDemandMet();
    return;
  }

  TPastureStep step = TPastureStep::ForPlan(*this, *FPeriods, plan, FAllowNegativePGRs);
  // Outside long-term mode one iteration. In long-term mode each iteration starts where the last ended, so the start
  // cover drifts towards one the farm sustains; the iteration after the cover is sustained (or the eleventh) is the
  // last.
  bool last = !GetLongTerm();
  int count = 0;
  bool done = false;
  while (!done) {
    SaveIterationStart();
    step.RunMonths(true);
    if (GetAnyActuals()) {
      // The second pass grows the fitted rates from the saved start, so the covers follow the measurements.
      RestoreIterationStart();
      step.RunMonths(false);
    }
    // Takes the flag as it stood before this iteration, so one more always follows the one that
    // sets it. If the cover is sustained after the third, the fourth is the last; if it never is,
    // the count passes 10 at the eleventh and the twelfth is the last. Outside long-term mode the
    // flag starts true and the loop runs once.
    done = last;
    ++count;
    if (plan.GetSustainable() || count > 10) last = true;
  }
  SetModelIterations(count);

  WriteResults();
  // Set only after the results are written, so an exception on the way does not mark a half-filled
  // list as intact.
  FPeriods->SetIntact(true);
}

void TPastureModel::BuildPeriods() {
  TPlan& plan = *Plan();
  const TMonthRange& run = GetCal()->GetRun();
  // Every start date is a mark on a day of the run, so dates that coincide give one period and the
  // loop below adds them in date order. If ten-day parts start on the 11th and 21st, a land period
  // starting on the 15th splits the first into 11 to 14 and 15 to 20.
  TDateCache marks(run.GetStartDateInt(), run.GetEndDateInt());
  marks.BuildTenDailyPeriods();
  if (TLandPeriodList* land = plan.GetPlanLandPeriods())
    for (int i = 0; i < land->Count(); ++i) marks.Add(land->GetPeriod(i)->GetStartDateInt());
  if (TStockPeriodList* stock = plan.GetPlanStockPeriods(-1))
    for (int i = 0; i < stock->Count(); ++i) marks.Add(stock->GetPeriod(i)->GetStartDateInt());
  FPeriods->Clear();
  for (int i = 0; i < marks.GetCount(); ++i)
    if (marks.GetValue(i)) FPeriods->Add().SetStartDate(marks.GetDate(i));
  // Lengths can be worked out only when all starts are in place, as a period ends where the next
  // begins.
  FPeriods->UpdatePeriodLengths();
  FPeriods->RefreshSets();
}

void TPastureModel::MarkDemandMet() {
  // Without stock there is no demand to call met, so the periods are left as they are.
  if (!Plan()->GetAnyStock()) return;
  for (int i = 0; i < FPeriods->GetCount(); ++i) {
    auto& period = static_cast<TModelPeriod&>(*FPeriods->GetItem(i));
    period.SetDemandMet(1);
    period.GetData().GetFeed().SetSimpleTotal(TFeedData::sfDeficit, 0);
  }
}

void TPastureModel::WriteResults() {
  auto& all = static_cast<TModelPeriodSet&>(FPeriods->TPeriodList::GetAll());
  for (int i = 0; i < all.GetCount(); ++i)
    WriteModelPeriodResults(static_cast<TModelPeriod&>(*all.GetPeriod(i)), TPastureState::GetDays(), true);
}
