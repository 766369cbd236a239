/*
 * Steps a pasture through a run day by day: animals eat, the controlled fraction is updated,
 * pasture grows and senesces, and an active measured cover replaces the modelled total. Months,
 * their three parts and the model periods wrap this loop. The pools, the carried energy deficit
 * and the period's sums live in the shared state object, so each stage works on what the one
 * before it left. The sums are cleared when a grazed period opens and turned into its results when
 * it closes. The pools must be set before the run, which does not initialise them.
 */
#include "model/land/pasture_step.h"

#include <algorithm>
#include <utility>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_event_list.h"
#include "model/land/cover_log.h"
#include "model/land/decay_list.h"
#include "model/land/decay_record.h"
#include "model/land/farm_day.h"
#include "model/land/farm_day_list.h"
#include "model/land/growth_multiplier.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_state.h"
#include "model/periods/compound_field.h"
#include "model/periods/cover_field.h"
#include "model/periods/diet.h"
#include "model/periods/feed_data.h"
#include "model/periods/input_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/pasture_gsd.h"
#include "model/periods/period_sets.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"

namespace {

// Converts between energy and standard dry matter, so 108 MJ ME counts as 10 kg of standard DM
// whatever the real quality of the pasture eaten.
constexpr double kStepStdQuality = 10.8;  // MJ ME/kg DM
constexpr float kStepMaxGrowth = 999;     // kg DM/ha/day
constexpr float kStepMaxSenescence = 1000;  // kg DM/ha moved by one senescence step in a day

float StepF(double AValue) { return static_cast<float>(AValue); }

TPools StepPools(const TPastureGSD& AValues) {
  TPools result;
  result.SetPools(AValues.GetGreen(), AValues.GetStem(), AValues.GetDead());
  return result;
}

// The mean energy density of the pools (MJ ME/kg DM) at the pool qualities; the standard quality without mass.
float StepQuality(const TPools& AMass, const TPastureGSD& AQuality) {
  const double total = AMass.GetTotal();
  if (total <= 0) return static_cast<float>(kStepStdQuality);
  return StepF((static_cast<double>(AMass.GetGreen()) * AQuality.GetGreen() +
                static_cast<double>(AMass.GetStem()) * AQuality.GetStem() +
                static_cast<double>(AMass.GetDead()) * AQuality.GetDead()) /
               total);
}

}  // namespace

TPastureStep::TPastureStep(TPastureState& AState, TModelPeriodList& APeriods) : FState(AState), FPeriods(APeriods) {}

TPastureStep TPastureStep::ForPlan(TPastureState& AState, TModelPeriodList& APeriods, TPlan& APlan,
                                   bool AAllowNegativePGRs) {
  TPastureStep step(AState, APeriods);
  step.SetUK(APlan.GetContext() && APlan.GetContext()->GetUK());
  step.SetAllowNegativePGRs(AAllowNegativePGRs);
  step.SetDecay(&APlan.GetDecay());
  step.SetMeasurements(&APlan.GetCovers(), &APlan.GetCoverEventList());
  TPastoralBlockList* blocks = &APlan.GetPastoralBlocks();
  // The callback keeps a raw pointer to the plan's block list, as the step does to the decay list
  // and the cover records, so the plan must outlive the step.
  step.SetOnControlPct([blocks](const TModelPeriod& APeriod, float ACover, float AControlled) {
    return blocks->GetControlPct(APeriod.GetStartDateInt(), ACover, AControlled);
  });
  return step;
}

void TPastureStep::SetMeasurements(TCoverLog* ACovers, TCoverEventList* AEvents) {
  FCovers = ACovers;
  FCoverEvents = AEvents;
}

// Starts from whatever pools and controlled fraction the state holds on entry. With AUseInputs the
// growth rates come from the period inputs, otherwise from the rates fitted into the day records,
// which must then exist already.
void TPastureStep::RunMonths(bool AUseInputs) {
  FState.SetDeficit(0);
  FState.SetAnyActuals(false);
  const TMonthRange& run = FPeriods.FindCal().GetRun();
  int code = run.GetStart1Code();
  for (int m = 0; m < run.GetCount(); ++m, code = NextMonthCode(code)) {
    StartMonth(code);
    for (int sub = 1; sub <= 3; ++sub) {
      StartMonthPart(code, sub);
      // The sets of the list as it stands: the list is being filled, so no reader may ask for a fill.
      auto* set = static_cast<TModelPeriodSet*>(FPeriods.GetMonthsByCode().GetOffset(code, sub, false));
      if (!set) continue;
      for (int i = 0; i < set->GetCount(); ++i) {
        TModelPeriod& period = *set->GetPeriod(i);
        const bool hasGraze = StartPeriod(period);
        if (hasGraze) {
          const int n = period.GetDays();
          for (int l = 0; l < n; ++l) {
            // A one-day period is first and last day at once, so it sets both ends of the minimum
            // cover.
            GrazeDay(period, l, l == 0, l == n - 1);
            UpdateControl(period);
            GrowDay(period, l, AUseInputs);
            // Last in the day, so that the measurement overrides the modelled cover and the next
            // day's grazing starts from it.
            ApplyMeasurement(period.GetStartDateInt() + l);
          }
        }
        // Called without a grazed area too, since crop residue can still bring mass to a period
        // that had no grazing.
        EndPeriod(period, hasGraze);
      }
    }
  }
}

// An energy deficit is not carried over a month boundary. The cover recorded here, and per part in
// StartMonthPart, is the one before the first grazing of that span.
void TPastureStep::StartMonth(int ACode) {
  FState.SetDeficit(0);
  if (FDecay)
    if (TDecayRecord* entry = FDecay->GetByCode(ACode, 0)) entry->SetCover(FState.GetMass().GetTotal());
}

void TPastureStep::StartMonthPart(int ACode, int ASubCode) {
  if (FDecay)
    if (TDecayRecord* entry = FDecay->GetByCode(ACode, ASubCode)) entry->SetCover(FState.GetMass().GetTotal());
}

// Opens a period and tells whether its days are to be simulated. Without grazed area it settles
// the period at once: any demand is wholly unmet, the pools are emptied and control is back at 1,
// so a later grazed period starts bare unless crop residue or a measured cover adds mass.
bool TPastureStep::StartPeriod(TModelPeriod& APeriod) {
  TModelData& data = APeriod.GetData();
  TFeedData& feed = data.GetFeed();
  // CropResidual adds to these totals, so they must start from zero or a repeated pass would count
  // the residue twice.
  feed.SetLeafTotal(TFeedData::flCropResidualDM, 0);
  feed.SetLeafTotal(TFeedData::flCropResidual1ME, 0);
  feed.SetLeafTotal(TFeedData::flCropResidual1DM, 0);
  const float ga = data.GetGrazeArea(ppMean);
  if (ga == 0) {
    const float demand = data.GetInput().GetDemand().GetTotal();
    if (demand != 0) {
      APeriod.SetDemandMet(0);
      feed.SetSimpleTotal(TFeedData::sfDeficit, demand);
    } else {
      APeriod.SetDemandMet(1);
      feed.SetSimpleTotal(TFeedData::sfDeficit, 0);
    }
    FState.GetMass().Clear();
    FState.SetControlled(1);
    APeriod.SetControlled(1);
    return false;
  }
  FState.SetDecay(0);
  FState.SetEaten(0);
  FState.SetEatenStdDM(0);
  FState.SetMEIntakeSum(0);
  FState.SetMEDemandSum(0);
  APeriod.SetControlled(FState.GetControlled());
  const TPools& mass = FState.GetMass();
  TPastureData& pasture = data.GetPasture();
  for (const auto& [cover, pool] : {std::pair{TPastureData::pcGreen, mass.GetGreen()},
                                    std::pair{TPastureData::pcDead, mass.GetDead()},
                                    std::pair{TPastureData::pcStem, mass.GetStem()}}) {
    TPastureData::TCoverValues values = pasture.GetCoverValues(cover);
    // Pools are per hectare, period covers are for the whole grazed area: 1500 kg DM/ha on 40 ha
    // is stored as 60000 kg. PeriodResults fills in the finish and the total.
    values.Start = StepF(static_cast<double>(pool) * ga);
    pasture.SetCoverValues(cover, values);
  }
  return true;
}

// Feeds one day's demand from the accessible part of the pools. Offer and intake are worked out
// per animal and turned into amounts per hectare by the animal number only at the end. AShare
// scales that number, so a share of 0.5 removes half the day's intake from the pools.
void TPastureStep::GrazeDay(TModelPeriod& APeriod, int ADay, bool AFirst, bool ALast, float AShare) {
  TModelData& data = APeriod.GetData();
  const TInputData& input = data.GetInput();
  TPools& mass = FState.GetMass();
  const int n = APeriod.GetDays();
  const float ga = data.GetGrazeArea(ppMean);
  TDiet offer, demand, eaten;

  // Accessibility is taken at the middle of the day on the line from start to finish: in a ten-day
  // period the first day has t = 0.05 and the last 0.95.
  const double t = (ADay + 0.5) / n;
  const TPastureData::TCoverValues access = data.GetPasture().GetCoverValues(TPastureData::pcAccessibility);
  const float acc = StepF(access.Start * (1 - t) + access.Finish * t);

  demand.GetME().AssignPools(StepPools(input.GetDemand()));
  demand.GetME().FixNegatives();

  // Pasture greener than the period's control share raises the offer in proportion: 1.25 times the
  // green share offers a quarter more. Without a control share or mass the factor stays 1, which
  // also avoids a division by zero.
  float ratio = 1;
  if (APeriod.GetCtrlPct().GetGreen() > 0 && mass.GetTotal() > 0)
    ratio = StepF(static_cast<double>(mass.GetPctGreen()) / APeriod.GetCtrlPct().GetGreen());

  const float demandME = demand.GetME().GetTotal();
  // Leaves pools, deficit and sums as they are: a day without demand neither repays nor adds to
  // the deficit.
  if (input.GetNumber() < 0 || demandME <= 0 || AShare == 0) return;

  // The demanded energy weights the pools on offer.
  offer.GetDM().AssignProduct(demand.GetME(), mass);
  offer.GetDM().FixNegatives();
  // The products above only set the proportions between the pools; the amount comes from here.
  // Accessibility 0.01 on a cover of 2500 with ratio 1 offers 25 kg DM.
  offer.GetDM().SetTotal(StepF(static_cast<double>(acc) * mass.GetTotal() * ratio));
  offer.GetME().AssignProduct(offer.GetDM(), StepPools(input.GetQuality()));
  offer.GetME().FixNegatives();

  float minCover = 0;
  const float q = offer.GetQualTotal();
  // The cover at which the accessible pasture just meets the day's own demand, leaving out the
  // deficit and the green ratio: 200 MJ at accessibility 0.01 and 10 MJ/kg DM needs 2000 kg DM/ha.
  if (q > 0 && acc > 0) minCover = StepF(static_cast<double>(demandME) / (static_cast<double>(acc) * q));
  TPastureData& pasture = data.GetPasture();
  TPastureData::TCoverValues minValues = pasture.GetCoverValues(TPastureData::pcMin);
  const float minArea = StepF(static_cast<double>(minCover) * ga);
  if (AFirst) {
    minValues.Start = minArea;
    minValues.Total = 0;
  }
  if (ALast) minValues.Finish = minArea;
  // The total adds up the daily minimum covers over the grazed area, which is why the first day
  // clears it before this line.
  minValues.Total = StepF(static_cast<double>(minValues.Total) + minArea);
  pasture.SetCoverValues(TPastureData::pcMin, minValues);

  const float need = StepF(static_cast<double>(demandME) + FState.GetDeficit());
  const float offerME = offer.GetME().GetTotal();
  // When the offer falls short all of it is eaten. The deficit can still shrink: with 10 MJ
  // carried, a demand of 50 and an offer of 55, need is 60 and 5 MJ remain. The test for an empty
  // offer keeps the scale below from dividing by zero.
  if (need > offerME || offerME == 0) {
    eaten.GetME().AssignPools(offer.GetME());
    eaten.GetDM().AssignPools(offer.GetDM());
    eaten.GetME().FixNegatives();
    eaten.GetDM().FixNegatives();
    FState.SetDeficit(StepF(static_cast<double>(FState.GetDeficit()) + demandME - eaten.GetME().GetTotal()));
  } else {
    // A day of plenty also makes up the deficit carried from earlier days of the month.
    const float scale = StepF(static_cast<double>(need) / offerME);
    eaten.GetME().AssignPools(offer.GetME());
    eaten.GetDM().AssignPools(offer.GetDM());
    eaten.GetME().ScaleBy(scale);
    eaten.GetDM().ScaleBy(scale);
    eaten.GetME().FixNegatives();
    eaten.GetDM().FixNegatives();
    FState.SetDeficit(0);
  }

  const double number = static_cast<double>(input.GetNumber()) * AShare;
  const double eatenME = eaten.GetME().GetTotal();
  // Intake includes energy that repays earlier days while the demand sum holds only each day's own
  // demand, so intake can exceed demand on a single day; PeriodResults levels this out over the
  // period.
  FState.SetMEIntakeSum(StepF(FState.GetMEIntakeSum() + eatenME * number));
  FState.SetMEDemandSum(StepF(FState.GetMEDemandSum() + static_cast<double>(demandME) * number));
  FState.SetEaten(StepF(FState.GetEaten() + static_cast<double>(eaten.GetDM().GetTotal()) * number));
  FState.SetEatenStdDM(StepF(FState.GetEatenStdDM() + eatenME * number / kStepStdQuality));
  // Scaled only after the sums above, which multiply by the number themselves; scaling earlier
  // would count it twice in the eaten total. The pools lose the amount per hectare.
  eaten.GetDM().ScaleBy(StepF(number));
  mass.SubtractPools(eaten.GetDM());
}

// Works on half-months numbered 1 to 24. The controlled fraction is recalculated in half 1 and
// from 17 on and otherwise keeps its value.
void TPastureStep::UpdateControl(TModelPeriod& APeriod) {
  int half = APeriod.GetHalfMonth();
  if (FUK) {
    // The UK year is shifted by six months: half 5 is treated as 17, and half 13 becomes 25 and
    // wraps to 1.
    half += 12;
    if (half > 24) half -= 24;
  }
  if ((half == 1 || half >= 17) && FOnControlPct)
    FState.SetControlled(FOnControlPct(APeriod, FState.GetMass().GetTotal(), FState.GetControlled()));
  // Comes after the callback so that it wins: through every day of a period that starts half 17 on
  // the first of the month the pasture counts as fully controlled.
  if (half == 17 && APeriod.GetStartDay() == 1) FState.SetControlled(1);
}

// Adds a day's growth to the green pool, lets the pools age towards their targets and applies
// decay. The pools and the period's decay sum are updated even when the date has no day record;
// only the record is then left out and null returned.
TFarmDay* TPastureStep::GrowDay(TModelPeriod& APeriod, int ADay, bool AUseInputs) {
  const TInputData& input = APeriod.GetData().GetInput();
  TPools& mass = FState.GetMass();
  const int doy = APeriod.GetDayNumber() + ADay;
  const int date = APeriod.GetStartDateInt() + ADay;
  TFarmDayList& days = FState.GetDays();
  // The span is fetched once and reused for every later day of this step object, so the run must
  // not change while the step is in use.
  if (!FRunSpan) FRunSpan = days.GetRunSpan();
  const TFarmDayList::TRunSpan span = *FRunSpan;

  float rate = 0;
  if (AUseInputs) {
    rate = input.GetPGRWithN();
  } else if (const TFarmDay* fitted = days.GetByDate(date, span)) {
    // The second pass grows the fitted rate, read before this step overwrites the record.
    rate = StepF(static_cast<double>(fitted->GetGrowthRate2()) + fitted->GetNBoost());
  }
  // The limits apply to the rate before losses. A date with no fitted record arrives here with a
  // rate of 0.
  if (rate > kStepMaxGrowth) rate = kStepMaxGrowth;
  if (rate < 0 && !FAllowNegativePGRs) rate = 0;

  const float m0 = mass.GetTotal();
  const float g0 = mass.GetGreen();
  const float grown = ApplyGrowthLosses(rate, m0, g0, doy, APeriod.GetMonth(), FUK, input.GetNoLoss());
  // Taken after grazing but before the new growth joins the green pool; the second reading below
  // follows senescence and precedes the return of undecayed mass.
  const float qualityPre = StepQuality(mass, input.GetQuality());
  mass.SetGreen(StepF(static_cast<double>(mass.GetGreen()) + grown));

  const float total = mass.GetTotal();
  TPools& target = FState.GetTarget();
  // Targets are shares of the cover including today's growth. Dead takes the rest, so the three
  // targets add up to the total.
  const float targetGreen = StepF(static_cast<double>(total) * input.TargetGreen(ADay, FState.GetControlled()));
  const float targetStem = StepF(static_cast<double>(total) * input.TargetStem(ADay, FState.GetControlled()));
  target.SetPools(targetGreen, targetStem, StepF(static_cast<double>(total) - targetGreen - targetStem));
  Senesce();
  const float qualityPost = StepQuality(mass, input.GetQuality());

  // What senescence removed is dead mass; the decay rule says how much of it leaves, the rest returns to green.
  const float removed = StepF(static_cast<double>(m0) + grown - mass.GetTotal());
  float decay = StepF(static_cast<double>(removed) * (1 - static_cast<double>(input.GetNoDecay())));
  const float userDecay = FDecay ? FDecay->GetDecayOn(date) : -1;
  // A user's figure replaces the calculated one outright, and 0 counts as a figure since -1 stands
  // for none. If it exceeds what senescence removed, the difference comes out of green.
  if (userDecay >= 0) decay = userDecay;
  mass.SetGreen(StepF(static_cast<double>(mass.GetGreen()) + removed - decay));
  FState.SetDecay(StepF(static_cast<double>(FState.GetDecay()) + decay));

  TFarmDay* day = days.GetByDate(date, span);
  if (!day) return nullptr;
  day->SetNoLoss(input.GetNoLoss());
  day->SetQualityPre(qualityPre);
  day->SetQualityPost(qualityPost);
  day->SetCoverPre1(m0);
  // The modelled cover at the end of the day, stored before ApplyMeasurement may replace the
  // running total.
  day->SetCoverPost2(mass.GetTotal());
  day->SetGrowthRate1(input.GetPGR());
  day->SetNBoost(input.GetNGR());
  day->SetNetGrowth2(StepF(static_cast<double>(mass.GetTotal()) - m0));
  day->SetDecay1(decay);
  day->SetDecay2A(decay);
  day->SetDecay2B(0);
  day->SetHasUserDecay(FMarkUserDecay && userDecay >= 0);
  // The green share as a fraction after grazing and before growth. On bare ground the record keeps
  // its former value.
  if (m0 > 0) day->SetGreenPct(StepF(static_cast<double>(g0) / m0));
  return day;
}

// Passes each pool's excess over its target down from green to stem to dead, in that order so that
// a later step sees what it has just received. Only the last step takes mass out. With pools 500,
// 250, 250 and targets 600, 250, 150, just 100 kg of dead leave; green is not topped up here.
void TPastureStep::Senesce() {
  TPools& mass = FState.GetMass();
  const TPools& target = FState.GetTarget();
  float x = std::min(StepF(static_cast<double>(mass.GetGreen()) - target.GetGreen()), kStepMaxSenescence);
  if (x > 0) {
    mass.SetGreen(StepF(static_cast<double>(mass.GetGreen()) - x));
    mass.SetStem(StepF(static_cast<double>(mass.GetStem()) + x));
  }
  x = std::min(StepF(static_cast<double>(mass.GetStem()) - target.GetStem()), kStepMaxSenescence);
  if (x > 0) {
    mass.SetStem(StepF(static_cast<double>(mass.GetStem()) - x));
    mass.SetDead(StepF(static_cast<double>(mass.GetDead()) + x));
  }
  x = std::min(StepF(static_cast<double>(mass.GetDead()) - target.GetDead()), kStepMaxSenescence);
  if (x > 0) mass.SetDead(StepF(static_cast<double>(mass.GetDead()) - x));
}

// Does nothing unless both the cover log and its events are set. A cover of zero or less means
// that the day was not measured.
void TPastureStep::ApplyMeasurement(int ADate) {
  if (!FCovers || !FCoverEvents) return;
  const float measured = FCovers->GetMassOn(ADate);
  if (measured <= 0) return;
  // A measured day counts as its point reports it: active unless its event was switched off. A day without an
  // event yet is active, the state its event takes when a reader makes it, so the result does not hang on whether
  // some other reader of the point came first.
  const TCoverEvent* event = FCoverEvents->GetByDate(ADate);
  if (event && !event->GetActive()) return;
  FState.GetDays().ApplyCoverEvent(ADate, measured);
  FState.GetMass().SetTotal(measured);
  FState.SetAnyActuals(true);
}

void TPastureStep::PeriodResults(TModelPeriod& APeriod) {
  TModelData& data = APeriod.GetData();
  TFeedData& feed = data.GetFeed();
  TPastureData& pasture = data.GetPasture();
  const TPools& mass = FState.GetMass();
  const double ga = data.GetGrazeArea(ppMean);
  const double n = APeriod.GetDays();

  for (const auto& [cover, pool] : {std::pair{TPastureData::pcGreen, mass.GetGreen()},
                                    std::pair{TPastureData::pcDead, mass.GetDead()},
                                    std::pair{TPastureData::pcStem, mass.GetStem()}}) {
    TPastureData::TCoverValues values = pasture.GetCoverValues(cover);
    values.Finish = StepF(pool * ga);
    // Mean of both ends times the days: from 60000 to 50000 kg over 10 days gives 550000 kg-days.
    values.Total = StepF(n * (static_cast<double>(values.Start) + values.Finish) / 2);
    pasture.SetCoverValues(cover, values);
  }

  float demandMet = 1;
  feed.SetSimpleTotal(TFeedData::sfDeficit, 0);
  if (FState.GetMEDemandSum() > 0) {
    demandMet = StepF(static_cast<double>(FState.GetMEIntakeSum()) / FState.GetMEDemandSum());
    // Above 99 % counts as fully met, which also holds the ratio at 1 when repaid deficits push
    // intake past demand. A period without demand keeps 1.
    if (demandMet > 0.99f) demandMet = 1;
  }
  APeriod.SetDemandMet(demandMet);
  APeriod.SetDecay(StepF(FState.GetDecay() / n));
  APeriod.SetEaten(StepF(FState.GetEaten() / n));
  APeriod.SetEatenStdDM(StepF(FState.GetEatenStdDM() / n));

  const double eaten = FState.GetEaten();
  feed.SetLeafTotal(TFeedData::flEatenPastureDM, StepF(eaten * ga));
  feed.SetLeafTotal(TFeedData::flEatenPastureME, StepF(FState.GetEatenStdDM() * kStepStdQuality * ga));
  if (demandMet > 0)
    feed.SetLeafTotal(TFeedData::flDeficitPastureDM, StepF((eaten / demandMet - eaten) * ga));
  else
    feed.SetLeafTotal(TFeedData::flDeficitPastureDM, StepF(FState.GetMEDemandSum() / kStepStdQuality * ga));
  feed.SetSimpleTotal(TFeedData::sfDeficit,
                      StepF((1 - static_cast<double>(demandMet)) * feed.GetSimpleTotal(TFeedData::sfDMNet)));
  feed.SetLeafTotal(TFeedData::flDecay, StepF(FState.GetDecay() * ga));
}

// Spreads crop residue into the cover by area and books the change in cover per hectare as feed.
void TPastureStep::CropResidual(TModelPeriod& APeriod, bool ABareToTargets) {
  const double area = APeriod.GetCropResidualArea();
  if (area <= 0) return;
  TModelData& data = APeriod.GetData();
  TPools& mass = FState.GetMass();
  const double ga = data.GetGrazeArea(ppMean);
  const float m0 = mass.GetTotal();
  const double residual = APeriod.GetCropResidualTot() / area;  // kg DM/ha
  if (ga + area <= 0) return;
  // An empty pasture has no proportions for the new total to follow, so the pools first take the
  // target shares of the period's first day, which add up to 1.
  if (m0 == 0 && ABareToTargets) {
    const TInputData& input = data.GetInput();
    const float green = input.TargetGreen(0, FState.GetControlled());
    const float stem = input.TargetStem(0, FState.GetControlled());
    mass.SetPools(green, stem, StepF(1 - static_cast<double>(green) - stem));
  }
  // Weighted by area: 2000 kg DM/ha on 30 ha with 500 on 10 ha gives 1625. A residue thinner than
  // the pasture thus lowers the cover and makes the added amount negative.
  mass.SetTotal(StepF((static_cast<double>(m0) * ga + residual * area) / (ga + area)));
  const double added = static_cast<double>(mass.GetTotal()) - m0;
  TFeedData& feed = data.GetFeed();
  feed.SetLeafTotal(TFeedData::flCropResidualDM,
                    StepF((feed.GetLeafTotal(TFeedData::flCropResidualDM) + added) * ga));
  feed.SetLeafTotal(TFeedData::flCropResidual1DM, StepF(feed.GetLeafTotal(TFeedData::flCropResidual1DM) + added));
  // Derived from the dry matter total just written, so it must follow that line.
  feed.SetLeafTotal(TFeedData::flCropResidual1ME,
                    StepF(feed.GetLeafTotal(TFeedData::flCropResidual1DM) * kStepStdQuality));
}

// The order matters: the finishing pools are stored before crop residue is mixed in, while the
// final cover includes it.
void TPastureStep::EndPeriod(TModelPeriod& APeriod, bool AHasGraze) {
  if (AHasGraze) PeriodResults(APeriod);
  CropResidual(APeriod, true);
  APeriod.GetData().GetPasture().SetFinalCover(FState.GetMass().GetTotal());
}
