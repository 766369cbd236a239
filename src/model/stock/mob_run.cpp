// The mob run: one mob through the plan's run range, month by month in ten-day (or fifteen-day) parts, its events
// applied in date order to a running state, its time cut into mob periods at every event date.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "common/number_format.h"
#include "common/persist/derived_writes.h"
#include "common/series/daily_byte.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "common/series/monthly_single_item.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/allocation.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/acquire_repro.h"
#include "model/events/birth3.h"
#include "model/events/death.h"
#include "model/events/dispose_age.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_scan.h"
#include "model/events/mating.h"
#include "model/events/mating_count.h"
#include "model/events/mating_list.h"
#include "model/events/mating_numbers.h"
#include "model/events/mating_weight.h"
#include "model/events/mob_event_type.h"
#include "model/events/month_final.h"
#include "model/events/purchase.h"
#include "model/events/shear.h"
#include "model/events/shed_move.h"
#include "model/events/tail3.h"
#include "model/events/transfer_cache.h"
#include "model/events/transfer_out.h"
#include "model/events/unit_move2.h"
#include "model/events/weight.h"
#include "model/feed/mob_intake.h"
#include "model/stock/farm_settings.h"
#include "model/stock/herd.h"
#include "model/stock/hist.h"
#include "model/stock/lactation.h"
#include "model/stock/mob.h"
#include "model/stock/mob_hist.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_state.h"
#include "model/stock/run_stability_query.h"
#include "model/stock/stability.h"
#include "model/stock/velvet.h"

namespace {

constexpr float kMaxBwg = 2.5f;   // kg per head per day
constexpr float kMinBwg = -5.0f;  // kg per head per day

// Adds an event's totals to one member of a period's event totals.
void AddTotals(TEventWeights& AWeights, float ALiveWt, float ACarcWt, float AWoolWt, int32_t ANumber) {
  AWeights.LiveWtInc(ALiveWt);
  AWeights.CarcWtInc(ACarcWt);
  AWeights.WoolWtInc(AWoolWt);
  AWeights.NumberInc(ANumber);
}

float DefaultBirthWt(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return 5;
    case spBeef:
      return 25;
    case spDeer:
      return 10;
    default:
      return 0;
  }
}

}  // namespace

// What one run carries from event to event besides the stock.
struct TMob::TRunContext {
  TRunContext(TSpecies ASpecies, TMobPeriodList& AList, TStability& AStability)
      : State(ASpecies), List(AList), Stability(AStability) {}
  TMobState State;
  TMobPeriodList& List;
  TStability& Stability;
  bool FirstTime = false;
  bool Constrain = false;
  bool GatherNumbers = false;
  int32_t Unit = 0;
  int32_t WeighAnchor = 0;  // day from which a weighing's correction is spread
  // kg per head: what the corrections the weighings since WeighAnchor's restocking have just changed add to the
  // weight of a later weighing on the next pass.
  double WeighCarried = 0;
  int32_t DragAnchor = 0;   // day from which a dragged opening weight's correction is spread
  TMonthFinal* MonthFinal = nullptr;  // the last event applied, when it closed a month
  TMobPeriod* Period = nullptr;
  int32_t PeriodEnd = 0;  // the current period's provisional last day
  // The supplements eaten a day per head (field ME and DM, shed ME and DM) in the month part read last: the periods
  // of a part open on the same, and the run writes no diet.
  struct TSuppEaten {
    int Code = 0;
    int Sub = -1;
    float Values[4] = {};
  } Supp;
};

TMob::TMonthParts TMob::SplitMonth(int32_t AMonthStart, int32_t AMonthEnd, bool AFifteenDay) {
  if (AFifteenDay) return {{{AMonthStart - 1, AMonthStart + 14}, {AMonthStart + 14, AMonthEnd}, {}}, 2};
  return {{{AMonthStart - 1, AMonthStart + 9}, {AMonthStart + 9, AMonthStart + 19}, {AMonthStart + 19, AMonthEnd}}, 3};
}

TStability& TMob::GetRunStability() {
  // Asked at every weighing and ageing a run makes: the owner found is kept while no parent changes.
  if (TRunStabilityQuery* query =
          FRunStabilityQuery.Get([this] { return TRunStabilityQuery::Find<TUndoObject>(this); }))
    return query->GetRunStability();
  // A mob outside the open farms is still run by the global set's cluster.
  if (TFarmData* set = FindFarmData()) return set->GetStability();
  if (!FOwnStability) FOwnStability = std::make_unique<TStability>();
  return *FOwnStability;
}

void TMob::SetBwg(int ACode, int ASub, float AValue) {
  FBWG->SetDailyByMonth(ACode, ASub, AValue);
  TMobPeriodList* list = FMobPeriods->GetAllUnits();
  // Inside a run the list is running: a second run must not start, so the value is only written.
  if (!list || list->GetRunning()) return;
  list->ForceRun(true);
  FBWG->SetDailyByMonth(ACode, ASub, AValue);
}

void TMob::RunWhileDragging() {
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  list.MarkAsRunning();
  try {
    RunMob(true, true, false);
  } catch (...) {
    list.MarkAsIntact();
    FMobPeriods->RefreshSets();
    throw;
  }
  list.MarkAsIntact();
  FMobPeriods->RefreshSets();
}

bool TMob::NeedsBalancedFleece() {
  const TEventSet& all = FEvents->GetAll();
  return FSpecies == spSheep && GetMixedAge() && GetLongTerm() && GetOpenState() == osNone &&
         all.CountByType(etShear) > 0 && all.HasAnyCompleteShearings() &&
         FEvents->GetInitialEvent().GetAdult().GetLiveWt() > 0;
}

bool TMob::NeedsBalancedRepro() const {
  return FSpecies == spDairy && GetMixedAge() && GetOpenState() == osNone;
}

void TMob::UpdateAllocation(TAllocation& AAllocation) {
  AAllocation.Clear();
  const TCalendar* cal = AAllocation.GetCal();
  if (!cal) return;
  TDailyByte& units = AAllocation.GetUnits();
  units.SetValueAt(cal->GetRun().GetStartDateInt(), static_cast<uint8_t>(GetInitialUnit()));
  for (TMobEvent* event : FEvents->GetAll().GetEvents())
    if (event->GetEventType() == etUnitMove2)
      units.SetValueAt(event->GetDateInt(),
                       static_cast<uint8_t>(static_cast<const TUnitMove2*>(event)->GetDestIndex()));
}

void TMob::BwgToLegacy() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  std::vector<std::pair<int, float>> gains;
  gains.reserve(static_cast<size_t>(months.GetCount()));
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    // Read without the series' cache: a save asks every mob once, and the cells would outlive it for nothing.
    gains.emplace_back(code, FBWG->GetDailyByMonthUncached(code, 0));
  }
  // A tagged write sizes the mob once for each of its owners before writing it, and each time asks for the legacy
  // gains: when the series already holds exactly these entries, clearing and setting them again would change nothing
  // but cost the entries' undo records.
  const auto holds = [&](const std::pair<int, float>& AGain) {
    const auto* item = static_cast<const TMonthlySingleItem*>(FLegacyBwg->FindSubItem(AGain.first, 0));
    return item && item->GetValid() && item->GetMonthCode() == AGain.first && item->GetSubCode() == 0 &&
           std::bit_cast<uint32_t>(item->GetValue()) == std::bit_cast<uint32_t>(AGain.second);
  };
  if (FLegacyBwg->GetValidCount() == static_cast<int>(gains.size()) && std::all_of(gains.begin(), gains.end(), holds))
    return;
  WithoutNotices([&] {
    FLegacyBwg->Clear();
    for (const auto& [code, gain] : gains) FLegacyBwg->SetByCode1(code, 0, gain);
  });
}

void TMob::BwgFromLegacy() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  WithoutNotices([&] {
    FBWG->Clear();
    for (int i = 0; i < months.GetCount(); ++i) {
      const int code = months.GetMonth(i)->GetCode();
      for (int sub = 1; sub <= 3; ++sub) FBWG->SetDailyByMonth(code, sub, FLegacyBwg->GetByCode1(code, sub));
    }
  });
}

void TMob::RunMob(bool AFirstTime, bool AConstrain, bool AGatherNumbers) {
  TCalendar* cal = GetCal();
  if (!cal) throw std::logic_error("A mob runs only under a farm with a calendar.");
  const TMonthRange& run = cal->GetRun();
  TMobPeriodList& list = *FMobPeriods->GetAllUnits();
  ++FPeriodRuns;
  FTempDiag.clear();
  FLastWeanDay = 0;
  FWeanFeedback = false;
  const TFarm* farm = GetOwnerFarm();
  const bool fifteenDay = farm && farm->GetSettings().GetFifteenDay();

  TPurchase& initial = FEvents->GetInitialEvent();
  initial.CanEdit = true;
  FMatings->NormaliseOverrides();
  TStability& stability = GetRunStability();
  if (GetOpenState() == osAged && GetLongTerm() && GetOtherMobObject()) {
    // The opening of an aged mob is the other mob's close, which every run derives again: no edit of the user's.
    const TDerivedWrites derived;
    const TMob& other = *GetOtherMobObject();
    SetStartAge(RoundToInt32(other.GetAgeByDate(run.GetEndDate())));
    TAcquireAge& adult = initial.GetAdult();
    adult.SetLiveWt(other.FFinalLiveWt);
    adult.SetLiveCV(other.FFinalLiveCV);
    adult.SetWoolWt(other.FFinalWoolWt);
    // Adopting the other mob's number is the run's doing, not the user's: the number-change handler stays out.
    const TAcquire::TChangeNumberEvent handler = initial.GetOnChangeNumber();
    initial.SetOnChangeNumber(nullptr);
    try {
      const int32_t number = RoundToInt32(other.FFinalNumber);
      stability.GetAgeing().AnalyseDifference(this, initial.GetEventDate(), "Initial Num",
                                              static_cast<float>(adult.GetNumber()), static_cast<float>(number));
      adult.SetNumber(number);
    } catch (...) {
      initial.SetOnChangeNumber(handler);
      throw;
    }
    initial.SetOnChangeNumber(handler);
    initial.CanDelete1 = false;
    initial.CanEdit = false;
  }

  const double openDate = initial.GetEventDate();
  TAcquireRepro& preg = initial.GetPreg();
  TAcquireRepro& lact = initial.GetLact();
  preg.SetMissing(true);
  lact.SetMissing(true);
  preg.DefPct = FMatings->GetPregPctOn(openDate);
  lact.DefPct = FMatings->GetLactPctOn(openDate);
  FMatings->UpdateAcquirePreg(openDate, preg);
  if (lact.DefPct > 0) {
    const int day = static_cast<int>(openDate);
    const float male = FMatings->GetLambLwtMaleOn(day);
    const float female = FMatings->GetLambLwtFemaleOn(day);
    TAcquireAge& young = initial.GetOffspring();
    young.SetLiveWt((male + female) / 2);
    young.LiveWtM = male;
    young.LiveWtF = female;
  }
  FEvents->UpdateSystemEvents();
  list.ClearForRun();

  TRunContext ctx(FSpecies, list, stability);
  ctx.FirstTime = AFirstTime;
  ctx.Constrain = AConstrain;
  ctx.GatherNumbers = AGatherNumbers;
  ctx.WeighAnchor = run.GetStartDateInt();
  ctx.DragAnchor = ctx.WeighAnchor;
  // The opening is set: the periods take the mob's age sources from the run until it closes.
  FRunAgeSource = AskAgeSource();
  FRunAgeSourceHeld = true;
  // A cluster runs its mobs pass after pass and refreshes their sets once it has settled: a pass's sets are made
  // only when something reads them.
  const auto closing = [this, &list] {
    FRunAgeSourceHeld = false;
    FMatings->ClearConvertedFlags();
    list.UpdatePeriodLengths();
    FMobPeriods->RefreshSetsWhenRead();
    FMatings->ResetLWGs();
  };
  try {
    ctx.State.Clear();
    FMatings->ResetLWGs();
    ctx.State.SavePreEventData(initial);
    ctx.State.AcquireStock(initial);
    ctx.State.SavePostEventData(initial);
    ctx.Unit = GetInitialUnit();
    const TMonthList& months = run.GetMonths();
    // The events and the periods' energy read the matings at every step; the run changes none of what they are
    // seen from.
    const TMatingList::THeldApparent held(*FMatings);
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      TEventSet* set = FEvents->GetMonthByCode(month.GetCode(), 0);
      if (set) set->SortByDate();
      const float gain = GetBwg(month.GetCode(), 0);
      if (gain > kMaxBwg)
        SetBwg(month.GetCode(), 0, kMaxBwg);
      else if (gain < kMinBwg)
        SetBwg(month.GetCode(), 0, kMinBwg);
      const TMonthParts parts = SplitMonth(month.GetStartDateInt(), month.GetEndDateInt(), fifteenDay);
      const int32_t longest = fifteenDay ? 16 : 11;
      for (size_t k = 0; k < parts.size(); ++k) {
        int32_t before = parts[k].Before;
        const int32_t last = parts[k].Last;
        do {
          const int32_t first = before + 1;
          OpenPeriod(ctx, first, std::min(before + longest, last));
          // An event applied may have the list refresh its month sets, which fills this set's vector again: the
          // walk goes by position over the events the set held when it began, reading the vector afresh each step.
          const size_t count = set ? set->GetEvents().size() : 0;
          for (size_t e = 0; e < count && e < set->GetEvents().size(); ++e) {
            TMobEvent* event = set->GetEvents()[e];
            const int32_t day = event->GetDateInt();
            if (day < first || day > ctx.PeriodEnd || event->GetIsNull()) continue;
            if (day > ctx.Period->GetStartDateInt()) CutPeriod(ctx, day);
            ApplyEvent(ctx, *event);
          }
          ClosePeriod(ctx);
          before = ctx.PeriodEnd;
        } while (before < last);
        if (k == 0) ctx.State.Smooth(last);
        if (ctx.MonthFinal) FillMonthFinal(ctx, *ctx.MonthFinal);
      }
    }
    RunEnd(ctx);
  } catch (...) {
    closing();
    throw;
  }
  closing();
}

void TMob::SetPeriodOpening(TRunContext& ARun, TMobPeriod& APeriod) {
  const TMobHist& main = ARun.State.GetMain();
  const THerd& young = ARun.State.GetOffspring();
  APeriod.SetUnitIndex(ARun.Unit);
  const TMobHist::TSummary adults = main.GetSummary();
  APeriod.SetInitialLiveWt(adults.LiveWt);
  APeriod.SetInitialFleeceWt(main.WoolWt);
  APeriod.SetInitialBodyWt(adults.LiveWt - main.WoolWt - main.PregWt);
  APeriod.SetInitialStDev(adults.StDev);
  APeriod.SetInitialNumber(adults.Number);
  APeriod.SetInitialOffspring(young.GetNumber(hsAll));
  const double start = APeriod.GetStartDate();
  const TMatingList::TLambLwgs gains = FMatings->GetLambLwgs(start);
  APeriod.GetOffspringMale().SetLWG(gains.Male);
  APeriod.GetOffspringFemale().SetLWG(gains.Female);
  const int code = APeriod.GetMonthCode();
  const int sub = APeriod.GetSubCode();
  TRunContext::TSuppEaten& supp = ARun.Supp;
  if (supp.Code != code || supp.Sub != sub) {
    supp.Code = code;
    supp.Sub = sub;
    supp.Values[0] = FIntake->GetSuppMEEaten(0, code, sub);
    supp.Values[1] = FIntake->GetSuppDMEaten(0, code, sub);
    supp.Values[2] = FIntake->GetSuppMEEaten(1, code, sub);
    supp.Values[3] = FIntake->GetSuppDMEaten(1, code, sub);
  }
  APeriod.GetSuppField().SetDailyMEPerHead(supp.Values[0]);
  APeriod.GetSuppField().SetDailyDMPerHead(supp.Values[1]);
  APeriod.GetSuppShed().SetDailyMEPerHead(supp.Values[2]);
  APeriod.GetSuppShed().SetDailyDMPerHead(supp.Values[3]);
}

void TMob::OpenPeriod(TRunContext& ARun, int32_t AStart, int32_t AEnd) {
  TMobPeriod& period = ARun.List.Add();
  ARun.Period = &period;
  ARun.PeriodEnd = AEnd;
  period.SetStartDay(AStart);
  period.SetEndDay(AEnd);
  period.SetInitialUnitIndex(ARun.Unit);
  SetPeriodOpening(ARun, period);
  TMobHist& main = ARun.State.GetMain();
  const THerd& young = ARun.State.GetOffspring();
  // The opening has just read the live weight and number of the same stock.
  period.SetStartPregWt(main.PregWt);
  period.SetStartLiveWt(period.GetInitialLiveWt());
  period.SetPregPct(FMatings->GetIsPregnantRetro(AStart) ? FMatings->GetPregPctOn1(AStart)
                                                         : ARun.State.GetPreg().Percent());
  period.SetNumber(period.GetInitialNumber());
  period.SetNumShed(ARun.State.GetNumShed());
  const THerd::TSexTallies sexes = young.GetSexTallies();
  period.GetOffspringMale().SetNumber(sexes.Male.Number);
  period.GetOffspringMale().SetStartLwt(sexes.Male.LwtMean);
  period.GetOffspringFemale().SetNumber(sexes.Female.Number);
  period.GetOffspringFemale().SetStartLwt(sexes.Female.LwtMean);
  period.SetStartFleeceWt(main.WoolWt);
  if (FSpecies != spDairy) {
    const float conceptus = FMatings->GetConceptusWt(AStart);
    period.SetStartPregWt(conceptus);
    if (conceptus > 0) main.PregWt = conceptus;
  }
}

void TMob::CutPeriod(TRunContext& ARun, int32_t ADay) {
  TMobPeriod& period = *ARun.Period;
  TMobHist& main = ARun.State.GetMain();
  THerd& young = ARun.State.GetOffspring();
  const int32_t start = period.GetStartDateInt();
  period.SetEndDay(ADay - 1);
  period.SetBodyWtGain(FBWG->GetDailyBetween(start, ADay - 1));
  main.PregWt = FMatings->GetConceptusWt(ADay);
  period.SetEndPregWt(main.PregWt);
  if (ARun.Constrain && period.ConstrainLWG(FEstablishingDefaultLwg))
    FBWG->SetDailyBetween(start, ADay - 1, period.GetBodyWtGain());
  // The period's end values go back into the state before the event: live weight, young, conceptus, wool.
  const TMobPeriod::TEndWeights end = period.GetEndWeights();
  main.SetLiveWt(end.LiveWt);
  young.SetLwtMean(hsFemale, period.GetOffspringFemale().GetEndLwt());
  young.SetLwtMean(hsMale, period.GetOffspringMale().GetEndLwt());
  main.PregWt = period.GetEndPregWt();
  main.WoolWt = end.FleeceWt;

  TMobPeriod& next = ARun.List.Add();
  ARun.Period = &next;
  next.SetStartDay(ADay);
  next.SetEndDay(ARun.PeriodEnd);
  next.SetInitialUnitIndex(ARun.Unit);
  SetPeriodOpening(ARun, next);
}

void TMob::ClosePeriod(TRunContext& ARun) {
  TMobPeriod& period = *ARun.Period;
  TMobHist& main = ARun.State.GetMain();
  THerd& young = ARun.State.GetOffspring();
  const int32_t start = period.GetStartDateInt();
  const int32_t last = ARun.PeriodEnd;
  period.SetEndDay(last);
  period.SetBodyWtGain(FBWG->GetDailyBetween(start, last));
  if (FMatings->GetIsPregnant(last)) main.PregWt = FMatings->GetConceptusWt(last);
  period.SetEndPregWt(main.PregWt);
  if (ARun.Constrain && period.ConstrainLWG(FEstablishingDefaultLwg))
    FBWG->SetDailyBetween(start, last, period.GetBodyWtGain());
  const TMobPeriod::TEndWeights end = period.GetEndWeights();
  main.SetLiveWt(end.LiveWt);
  main.PregWt = period.GetEndPregWt();
  main.WoolWt = end.FleeceWt;
  young.SetLwtMean(hsMale, period.GetOffspringMale().GetEndLwt());
  young.SetLwtMean(hsFemale, period.GetOffspringFemale().GetEndLwt());
}

namespace {

// The stock written into a month opening or closing or a unit move: the adults, the tallies' percentages and the
// young.
TAcquire::TRunStock RunStockOf(const TMobState& AState) {
  const TMobHist& main = AState.GetMain();
  const TMobHist::TSummary adults = main.GetSummary();
  const THerd::TAllTally all = AState.GetOffspring().GetAllTally();
  return {.Number = adults.Number,
          .LiveWt = adults.LiveWt,
          .WoolWt = main.WoolWt,
          .LiveCV = adults.CV,
          .PregPct = AState.GetPreg().Percent(),
          .LactPct = AState.GetLact().Percent(),
          .OffspringNumber = all.Number,
          .OffspringLiveWt = all.LwtMean,
          .OffspringLiveCV = all.LwtCV};
}

// The state written into a month opening or a unit move: the adults as the period opened.
void FillOpeningEvent(TAcquire& AEvent, const TMobState& AState, float AInitialLiveWt) {
  TAcquire::TRunStock stock = RunStockOf(AState);
  stock.LiveWt = AInitialLiveWt;
  AEvent.SetRunStock(stock);
}

}  // namespace

void TMob::FillMonthFinal(TRunContext& ARun, TMonthFinal& AEvent) {
  const THerd& young = ARun.State.GetOffspring();
  const TLactation& preg = ARun.State.GetPreg();
  AEvent.SetRunStock(RunStockOf(ARun.State));
  const THerd::TSexTallies sexes = young.GetSexTallies();
  const int32_t counts[TMonthFinal::kCounts] = {sexes.Female.Number, sexes.Male.Number, preg.GetDries(),
                                                preg.GetSingles(),   preg.GetTwins(),   preg.GetTriplets()};
  for (int i = 0; i < TMonthFinal::kCounts; ++i) AEvent.SetCount(i, counts[i]);
}

void TMob::ApplyEvent(TRunContext& ARun, TMobEvent& AEvent) {
  TMobState& state = ARun.State;
  TMobHist& main = state.GetMain();
  THerd& young = state.GetOffspring();
  TMobPeriod& period = *ARun.Period;
  const double date = AEvent.GetEventDate();
  const int32_t day = AEvent.GetDateInt();
  state.SavePreEventData(AEvent);
  ARun.MonthFinal = nullptr;

  const TMobEventType type = AEvent.GetEventType();
  switch (type) {
    case etSale:
    case etTransferOut:
    case etLost: {
      // What the animals leaving take (their numbers, weights and wool) every run derives again: no edit of the user's.
      const TDerivedWrites derived;
      auto& sale = static_cast<TDisposeEvent&>(AEvent);
      const float live = main.GetLiveWt();
      const double ratio = live > 0 ? main.WoolWt / live : 0;
      sale.IsLactating = state.GetLactating();
      DraftHist(sale, state);
      TDisposeAge& adult = sale.GetAdult();
      TDisposeAge& offspring = sale.GetOffspring();
      adult.WoolWt = 0;
      offspring.WoolWt = 0;
      if (FSpecies == spSheep) {
        if (offspring.GetAny())
          offspring.WoolWt = static_cast<float>(
              std::max(0.0, 0.125 * (period.GetLactDay() / 30.4) - 0.75 + 0.041 * offspring.GetLiveWt()));
        main.WoolWt = static_cast<float>(main.GetLiveWt() * ratio);
        adult.WoolWt = static_cast<float>(adult.ModelLiveWt * ratio);
      }
      if (ARun.GatherNumbers) FMatings->RecordSaleOn(date, adult.GetNumber(), sale.GetIsEmptyDry());
      TEventWeights* total = nullptr;
      TEventWeights* adultTotal = nullptr;
      TEventGroup* adults = period.GetEventsAdult();
      if (type == etSale) {
        total = &period.GetEvents().GetSold();
        if (adults) adultTotal = &adults->GetSold();
      } else if (type == etTransferOut && !static_cast<TTransferOut&>(sale).GetDeadEvent()) {
        total = &period.GetEvents().GetTrOut();
        if (adults) adultTotal = &adults->GetTrOut();
      }
      if (total)
        AddTotals(*total, sale.GetTotalLiveWt(), sale.GetTotalCarcWt(), sale.GetTotalWoolWt(), sale.GetNumber());
      if (adultTotal)
        AddTotals(*adultTotal, adult.GetTotalLiveWt(), adult.GetTotalCarcWt(), adult.GetTotalWoolWt(),
                  adult.GetNumber());
      if (type == etTransferOut) {
        auto& transfer = static_cast<TTransferOut&>(sale);
        transfer.GetCacheMain().Set(adult.GetNumber(), adult.GetLiveWt(), adult.WeightCV, adult.WoolWt);
        transfer.GetCacheOffspring().Set(offspring.GetNumber(), offspring.GetLiveWt(), offspring.WeightCV,
                                         offspring.WoolWt);
        transfer.CacheInitialised = true;
        transfer.UpdateDestEvent();
        if (transfer.GetIsOffspring())
          if (TMating* mating = FMatings->GetLactatingOn(date)) {
            TMatingNumbers& numbers = mating->GetNumbers();
            numbers.GetWean().SetModelCount(main.GetNumber());
            numbers.GetWean().SetCountKnown(true);
            if (main.GetAny()) {
              numbers.GetWeanWt().SetModelWeight(main.GetBodyWt());
              numbers.GetWeanWt().SetWeightKnown(true);
            }
            period.SetMating(mating);
            if (FWeanFeedback) {
              const int32_t predicted = mating->GetBirth().GetTailNumPredicted();
              if (predicted > 0) mating->GetBirth().SetTailNumActual(predicted);
            }
          }
      }
      break;
    }
    case etPurchase:
    case etWeanIn:
    case etTransferIn:
    case etFound: {
      auto& acquire = static_cast<TAcquire&>(AEvent);
      if (main.GetNumber() == 0) {
        ARun.WeighAnchor = day;
        ARun.WeighCarried = 0;
        ARun.DragAnchor = day;
      }
      acquire.GetPreg().DefPct = FMatings->GetPregPctOn(date);
      acquire.GetLact().DefPct = FMatings->GetLactPctOn(date);
      state.AcquireStock(acquire);
      const TAcquireAge& adult = acquire.GetAdult();
      if (acquire.GetAny() && ARun.GatherNumbers) FMatings->RecordPurchaseOn(date, adult.GetNumber(), acquire.GetDry());
      TEventGroup* adults = period.GetEventsAdult();
      TEventWeights* total = nullptr;
      TEventWeights* adultTotal = nullptr;
      if (type == etPurchase) {
        total = &period.GetEvents().GetBought();
        if (adults) adultTotal = &adults->GetBought();
      } else if (type == etWeanIn) {
        total = &period.GetEvents().GetWeanIn();
        if (adults) adultTotal = &adults->GetWeanIn();
      } else if (type == etTransferIn) {
        total = &period.GetEvents().GetTrIn();
        if (adults) adultTotal = &adults->GetTrIn();
      }
      if (total)
        AddTotals(*total, acquire.GetTotLiveWt(), acquire.GetTotCarcWt(), acquire.GetTotWoolWt(), acquire.GetNumber());
      if (adultTotal)
        AddTotals(*adultTotal, adult.GetTotLiveWt(), adult.GetTotCarcWt(), adult.GetTotWoolWt(), adult.GetNumber());
      break;
    }
    case etShear: {
      auto& shear = static_cast<TShear&>(AEvent);
      shear.InitialCount = main.GetNumber();
      shear.InitialFleece = main.WoolWt;
      shear.UpdateModelFleeceWeight();
      const float residual = shear.GetResidualFleece();
      main.SetLiveWt(main.GetLiveWt() - main.WoolWt + residual);
      main.WoolWt = residual;
      period.SetWoolShorn(period.GetWoolShorn() + shear.GetTotalFleece());
      period.SetWoolShornModel(period.GetWoolShornModel() + shear.GetTotalFleeceModel());
      break;
    }
    case etDeath: {
      const TDerivedWrites derived;
      auto& death = static_cast<TDeath&>(AEvent);
      death.LiveWt = main.GetLiveWt();
      death.WoolWt = main.WoolWt;
      death.IsLactating = state.GetLactating();
      if (death.Repro) {
        death.BuildReproDeath(young.GetNumber(hsAll));
        DraftHist(death, state);
        if (death.ReproDied >= 0) {
          state.GetLact().SetOffspring(death.ReproResid);
          young.ScaleTo(death.ReproResid, FMatings->GetLambLwtOn(day));
        }
      } else {
        DraftHist(death, state);
      }
      const TDisposeAge& adult = death.GetAdult();
      if (ARun.GatherNumbers) FMatings->RecordDeathsOn(date, adult.GetNumber());
      AddTotals(period.GetEvents().GetDied(), death.GetTotalLiveWt(), death.GetTotalCarcWt(), death.GetTotalWoolWt(),
                death.GetNumber());
      if (TEventGroup* adults = period.GetEventsAdult())
        AddTotals(adults->GetDied(), adult.GetTotalLiveWt(), adult.GetTotalCarcWt(), adult.GetTotalWoolWt(),
                  adult.GetNumber());
      break;
    }
    case etMate: {
      TMating* mating = static_cast<TMate&>(AEvent).Mating;
      if (!mating) break;
      TMatingNumbers& numbers = mating->GetNumbers();
      numbers.GetMate().SetModelCount(main.GetNumber());
      numbers.GetMate().SetCountKnown(true);
      if (main.GetAny()) {
        numbers.GetMateWt().SetModelWeight(main.GetBodyWt());
        numbers.GetMateWt().SetWeightKnown(true);
      }
      const TMateScan& scan = mating->GetScan();
      if (scan.GetScanned() && scan.GetAny())
        state.GetPreg().BuildFromScan(main.GetNumber(), scan.GetNumber0(), scan.GetNumber1(), scan.GetNumber2(),
                                      scan.GetNumber3());
      else
        state.GetPreg().Build(main.GetNumber(),
                              RoundToInt32(main.GetNumber() * static_cast<double>(mating->GetMate().GetPregPct()) / 100));
      break;
    }
    case etWeight: {
      auto& weight = static_cast<TWeight&>(AEvent);
      weight.Delta = weight.GetLiveWeight() > 0 ? weight.GetLiveWeight() - main.GetLiveWt() : 0;
      if (weight.GetOperative() && main.GetAny()) {
        if (!weight.GetNearEnough()) {
          // A miss that still changes from pass to pass keeps the cluster running; a stalled one only corrects.
          if (!weight.GetStalled()) ARun.Stability.GetWeights().MakeUnstable();
          weight.LastDelta = weight.Delta;
        }
        CorrectForWeighing(weight, ARun.WeighAnchor, day, ARun.WeighCarried);
        ARun.WeighAnchor = day;
        ARun.DragAnchor = day;
      }
      break;
    }
    case etVelvet: {
      auto& velvet = static_cast<TVelvet&>(AEvent);
      velvet.LiveWt = main.GetLiveWt();
      velvet.ModelNumberVelveted = main.GetNumber();
      velvet.AdjustYield();
      main.SetLiveWt(main.GetLiveWt() - velvet.GetAvgVelvetRemoved());
      period.SetVelvet(period.GetVelvet() + velvet.GetTotalVelvet());
      break;
    }
    case etMonthInitial:
    case etSubMonthInitial: {
      auto& opening = static_cast<TAcquire&>(AEvent);
      FillOpeningEvent(opening, state, period.GetInitialLiveWt());
      if (type != etMonthInitial) break;
      const int code = AEvent.GetMonthCode();
      if (code == FDragCode) {
        const float d = FDragLwt - opening.GetAdult().GetLiveWt();
        // Spread only a miss of more than 0.1 kg (sheep) or 1 kg (others).
        if (std::fabs(d) * 10000 > (FSpecies == spSheep ? 1000 : 10000)) {
          FBWG->ApplyDeltaBetween(ARun.DragAnchor, day, d);
          FBWGStore->ApplyDeltaBetween(ARun.DragAnchor, day, d);
        }
        ARun.DragAnchor = day;
      }
      if (GetFixedStartLwt(code)) ARun.DragAnchor = day;
      break;
    }
    case etMonthFinal:
    case etSubMonthFinal:
      ARun.MonthFinal = static_cast<TMonthFinal*>(&AEvent);
      break;
    case etBirth3: {
      auto& birth = static_cast<TBirth3&>(AEvent);
      const TMating* mating = birth.Mating;
      main.SetLiveWt(main.GetLiveWt() -
                     (mating && mating->GetCompatibilityMode() ? FMatings->GetConceptusWt(date) : main.PregWt));
      main.PregWt = 0;
      if (birth.GetBirthWt() == 0) birth.SetBirthWt(DefaultBirthWt(FSpecies));
      TLactation& lact = state.GetLact();
      if (birth.Temporary) {
        if (state.GetPreg().Offspring() > 0) lact.Assign(state.GetPreg());
        const int32_t n = lact.Offspring();
        birth.SetNumFemale(RoundToInt32(n * static_cast<double>(birth.WeanPctFemale) / 100));
        birth.SetNumMale(n - birth.GetNumFemale());
        state.GetPreg().Clear();
      } else if (main.GetAny()) {
        // The dams that give birth are in the tally already (as dries, from the opening and the acquisitions):
        // they take the young born rather than coming in a second time, which would halve the percentage.
        if (lact.Adults() > 0)
          lact.Build(lact.Adults(), lact.Offspring() + birth.GetNumBorn());
        else
          lact.Add(main.GetNumber(), static_cast<float>(birth.GetNumBorn() * 100.0 / main.GetNumber()));
      }
      young.AddNormal(birth.GetBirthWtFemale(), 0.15f, birth.GetNumFemale(), true);
      young.AddNormal(birth.GetBirthWtMale(), 0.15f, birth.GetNumMale(), false);
      break;
    }
    case etTail3: {
      auto& tail = static_cast<TTail3&>(AEvent);
      if (tail.GetHasActual()) {
        state.GetLact().SetOffspring(tail.GetNumActual());
        young.ScaleTo(tail.GetNumActual(), 10);
      }
      tail.TailNum = state.GetLact().Offspring();
      if (TMating* mating = tail.Mating) {
        mating->GetNumbers().GetTail().SetModelCount(main.GetNumber());
        mating->GetNumbers().GetTail().SetCountKnown(true);
      }
      break;
    }
    case etShedMove:
      state.ShedMoveStock(static_cast<TShedMove&>(AEvent));
      break;
    case etUnitMove2: {
      auto& move = static_cast<TUnitMove2&>(AEvent);
      move.SourceIndex = ARun.Unit;
      ARun.Unit = move.GetDestIndex();
      period.SetUnitIndex(ARun.Unit);
      FillOpeningEvent(move, state, period.GetInitialLiveWt());
      break;
    }
    default:
      break;
  }

  // The month and part-month openings and closings only read the stock.
  if (type == etMonthInitial || type == etSubMonthInitial || type == etMonthFinal || type == etSubMonthFinal)
    state.SaveUnchangedPostEventData(AEvent);
  else
    state.SavePostEventData(AEvent);
  if (FSpecies != spSheep) main.WoolWt = 0;
  period.SetStartPregWt(main.PregWt);
  const TMobHist::TSummary adults = main.GetSummary();
  period.SetStartLiveWt(adults.LiveWt);
  period.SetNumber(adults.Number);
  period.SetNumShed(state.GetNumShed());
  const THerd::TSexTallies sexes = young.GetSexTallies();
  period.GetOffspringMale().SetNumber(sexes.Male.Number);
  period.GetOffspringMale().SetStartLwt(sexes.Male.LwtMean);
  period.GetOffspringFemale().SetNumber(sexes.Female.Number);
  period.GetOffspringFemale().SetStartLwt(sexes.Female.LwtMean);
  period.SetStartFleeceWt(main.WoolWt);
  const float pct = FMatings->GetPregPctOn1(date);
  period.SetPregPct(pct >= 0 ? pct : state.GetPreg().Percent());
}

void TMob::CorrectForWeighing(TWeight& AWeight, int32_t AFrom, int32_t ADay, double& ACarried) {
  const int32_t days = ADay - AFrom;
  if (days <= 0) return;
  // The correction is worked out again on every pass from the one the pass ran with and the miss it left, and held
  // on a grid: the miss is near linear in it, so the passes settle on the grid point nearest the gain that meets the
  // weight, whatever gains they started from. Stopping as soon as the miss was small enough would leave the gains
  // wherever the corrections had reached, and a run after an edit would settle apart from a fresh run.
  // The miss counted is what is left of it once the corrections of the weighings before have moved the weight on the
  // next pass: counted whole, a miss of the first weighing would be met by the next ones too, and the passes would
  // swing about the weights until the overshoots died away. Once settled nothing moves, and the grid point is the
  // same.
  // A weight the mob cannot reach (its gains held by what it can eat, or by the model's bounds) leaves the same miss
  // whatever the correction: the correction stops at the widest change of gain the model knows, where the passes
  // settle, instead of growing by the miss on every pass until the cluster's limit.
  constexpr double kGrid = 65536;  // steps per kg a day
  const bool sameSpan = AWeight.CorrectedFrom == AFrom;
  const float ran = sameSpan ? AWeight.Correction : 0.0f;  // the correction this pass ran with
  // The earlier weighings' moved corrections raise this weighing's weight by what they add over their spans: the
  // part of the miss they take away is left to them.
  const double miss = double{AWeight.Delta} - ACarried;
  constexpr double kWidest = double{kMaxBwg} - kMinBwg;
  const auto onGrid = [&](double APerDay) {
    return static_cast<float>(
        std::clamp(std::nearbyint((double{AWeight.Correction} + APerDay) * kGrid) / kGrid, -kWidest, kWidest));
  };
  float corrected = onGrid(miss / days);
  // Where the feed holds the gains back, a kilogram a day more meets less than its kilograms: the response the last
  // two passes showed scales the step, so the passes reach the grid point in fewer steps. The point they stop at is
  // the one the plain step stops at, as a correction the plain step keeps is kept.
  if (corrected != AWeight.Correction && sameSpan && AWeight.HasPrevious && ACarried == 0 &&
      AWeight.PreviousCarried == 0 && AWeight.PreviousCorrection != ran) {
    const double response = (double{AWeight.PreviousDelta} - AWeight.Delta) /
                            ((double{ran} - AWeight.PreviousCorrection) * days);
    if (response > 0.5 && response < 2) {
      const float scaled = onGrid(miss / days / response);
      if (scaled != AWeight.Correction) corrected = scaled;
    }
  }
  const float step = corrected - ran;
  if (step != 0) {
    FBWG->AddBetween(AFrom, ADay, step);
    FBWGStore->AddBetween(AFrom, ADay, step);
  }
  // A pass that ran without any correction of this weighing gives a point of the same span too.
  AWeight.HasPrevious = sameSpan || AWeight.CorrectedFrom == 0;
  AWeight.PreviousCorrection = ran;
  AWeight.PreviousDelta = AWeight.Delta;
  AWeight.PreviousCarried = static_cast<float>(ACarried);
  ACarried += double{step} * days;
  AWeight.Correction = corrected;
  AWeight.CorrectedFrom = AFrom;
}

void TMob::StartWeighingCorrections() {
  for (TMobEvent* event : FEvents->GetAll().GetEvents())
    if (event->GetEventType() == etWeight) {
      auto& weight = static_cast<TWeight&>(*event);
      weight.Correction = 0;
      weight.CorrectedFrom = 0;
      weight.HasPrevious = false;
    }
}

void TMob::RebuildBWGStore() {
  struct TSpan {
    int32_t From, To;
    float Step;
    bool operator<(const TSpan& A) const { return std::tie(To, From, Step) < std::tie(A.To, A.From, A.Step); }
  };
  std::vector<TSpan> spans;
  for (TMobEvent* event : FEvents->GetAll().GetEvents())
    if (event->GetEventType() == etWeight) {
      const auto& weight = static_cast<const TWeight&>(*event);
      if (weight.Correction != 0 && weight.CorrectedFrom > 0)
        spans.push_back({weight.CorrectedFrom, weight.GetDateInt(), weight.Correction});
    }
  std::sort(spans.begin(), spans.end());
  FBWGStore->Assign(*FBWGStart);
  for (const TSpan& span : spans) FBWGStore->AddBetween(span.From, span.To, span.Step);
}

void TMob::RunEnd(TRunContext& ARun) {
  const TMobHist& main = ARun.State.GetMain();
  FFinalNumber = static_cast<float>(main.GetNumber());
  FFinalLiveWt = main.GetLiveWt();
  FFinalLiveCV = main.GetCV();
  FFinalPregPct = ARun.State.GetPreg().Percent();
  FFinalLactPct = ARun.State.GetLact().Percent();
  FFinalWoolWt = main.WoolWt;

  TStableItem& ageing = ARun.Stability.GetAgeing();
  if (const TMob* into = GetAgesIntoMob()) {
    const TPurchase& opening = into->GetEvents().GetInitialEvent();
    ageing.AnalyseDifference(this, opening.GetEventDate(), "Final Num",
                             static_cast<float>(opening.GetAdult().GetNumber()), FFinalNumber);
  }
  TPurchase& initial = FEvents->GetInitialEvent();
  TAcquireAge& adult = initial.GetAdult();
  bool rebalanced = false;
  if (FSpecies == spSheep && NeedsBalancedFleece() && adult.GetLiveWt() > 0 && FFinalLiveWt > 0) {
    // The opening wool follows the wool the mob ends with, per kg of live weight, on every pass: the passes go on
    // until it no longer moves, so a later run starts from the balance and finds it.
    const float wool = adult.GetLiveWt() * FFinalWoolWt / FFinalLiveWt;
    rebalanced = !(adult.GetWoolWt() == wool);
    adult.SetWoolWt(wool);
  }
  if (GetLongTerm() && GetMixedAge()) {
    const double date = initial.GetEventDate();
    ageing.AnalyseDifference(this, date, "Init Preg", initial.GetPreg().GetPct(), FFinalPregPct);
    initial.GetPreg().SetPct(FFinalPregPct);
    ageing.AnalyseDifference(this, date, "Init Lact", initial.GetLact().GetPct(), FFinalLactPct);
    initial.GetLact().SetPct(FFinalLactPct);
  }
  // A comparison overwrites the item's level, so a rebalanced opening wool is marked last: the cluster must run
  // another pass with it.
  if (rebalanced) ageing.MakeUnstable();
}
