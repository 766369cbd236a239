#pragma once

#include <functional>
#include <optional>

#include "model/land/farm_day_list.h"

class TCoverEventList;
class TCoverLog;
class TDecayList;
class TFarmDay;
class TModelPeriod;
class TModelPeriodList;
class TPastureState;
class TPlan;

// One pass of the daily pasture engine over a run: each day the stock graze the pools, the pasture grows into green,
// senescence moves green to stem to dead and removes dead mass, and a measured cover resets the total; every model
// period gets its results. It works on a TPastureState (the whole-farm model's or a block's) and the model periods
// whose inputs were prepared (PrepareInputs, PrepareBlockInputs); both must outlive it.
//
// The whole-farm model runs RunMonths; the multi-block model steps its blocks together with the pieces
// (StartPeriod, GrazeDay, UpdateControl, GrowDay, EndPeriod), one step object per block, configured for a block
// (ControlPct from the block, no user-decay marks, no cover measurements of its own).
class TPastureStep {
public:
  // The controlled fraction of a period given the mass total and the current fraction (never raised).
  using TControlPctEvent = std::function<float(const TModelPeriod& APeriod, float ACover, float AControlled)>;

  TPastureStep(TPastureState& AState, TModelPeriodList& APeriods);

  // The whole-farm configuration of APlan: its decay list, cover log and cover events, the pastoral block list's
  // control percent, the farm's United Kingdom flag and negative growth rates as given.
  static TPastureStep ForPlan(TPastureState& AState, TModelPeriodList& APeriods, TPlan& APlan,
                              bool AAllowNegativePGRs);

  // Settings of the pass.
  void SetUK(bool AValue) { FUK = AValue; }
  void SetAllowNegativePGRs(bool AValue) { FAllowNegativePGRs = AValue; }
  // The decay list whose entries get the cover at each month part and give the user decay; may be null.
  void SetDecay(TDecayList* AValue) { FDecay = AValue; }
  // Whole-farm measurements: a day with a mass above 0 in ACovers resets the pools unless its cover event in AEvents
  // is switched off (a day without an event counts as active, as its point does). Null (the default): the pass applies no measurements itself.
  void SetMeasurements(TCoverLog* ACovers, TCoverEventList* AEvents);
  // Without it the controlled fraction stays as it is in the control half-months.
  void SetOnControlPct(TControlPctEvent AValue) { FOnControlPct = std::move(AValue); }
  // Whether a day's decay from a user entry marks the day record (HasUserDecay); off for blocks.
  void SetMarkUserDecay(bool AValue) { FMarkUserDecay = AValue; }
  TPastureState& GetState() const { return FState; }

  // One pass over the run range. With AUseInputs the growth rates come from the periods' inputs; without, from the
  // fitted rates of the day records (a second pass after measured covers were fitted in).
  void RunMonths(bool AUseInputs);

  // A month starts (code ACode): the deficit restarts and the decay entry (ACode, 0) takes the cover.
  void StartMonth(int ACode);
  // A month part starts: the decay entry (ACode, ASubCode) takes the cover.
  void StartMonthPart(int ACode, int ASubCode);
  // Clears the crop residual results; a period without graze area is settled here (demand met, deficit, empty
  // pools, fully controlled); one with graze area has its accumulators and start covers set. True when it has
  // graze area (then the days follow).
  bool StartPeriod(TModelPeriod& APeriod);
  // Stock take their demand from the pools on day ADay (0 the first) of the period; AShare scales the stock number
  // (a block's share of its unit's stock; 0: nothing is eaten and nothing counted).
  void GrazeDay(TModelPeriod& APeriod, int ADay, bool AFirst, bool ALast, float AShare = 1);
  void UpdateControl(TModelPeriod& APeriod);
  // Grows, senesces and decays the pools; returns the day's record (null outside the run range).
  TFarmDay* GrowDay(TModelPeriod& APeriod, int ADay, bool AUseInputs);
  void Senesce();
  // The whole-farm measurement of ADate, when there is one: fitted into the days, pools reset.
  void ApplyMeasurement(int ADate);
  // The period's results (only for a period with graze area).
  void PeriodResults(TModelPeriod& APeriod);
  // Crop residual returning to pasture; ABareToTargets: a bare pasture first takes the target fractions (else the
  // blend all goes into green).
  void CropResidual(TModelPeriod& APeriod, bool ABareToTargets);
  // Results (when AHasGraze), crop residual and the final cover.
  void EndPeriod(TModelPeriod& APeriod, bool AHasGraze);

private:
  TPastureState& FState;
  TModelPeriodList& FPeriods;
  TDecayList* FDecay = nullptr;
  TCoverLog* FCovers = nullptr;
  TCoverEventList* FCoverEvents = nullptr;
  TControlPctEvent FOnControlPct;
  bool FUK = false;
  bool FAllowNegativePGRs = false;
  bool FMarkUserDecay = true;
  // The run's range of the state's days, read on the first day grown: the calendar holds still for a pass.
  std::optional<TFarmDayList::TRunSpan> FRunSpan;
};
