/*
 * Turns mobs' stock periods and blocks' nitrogen applications into emissions per month, per
 * ten-day part and over the display range. A fill starts with Begin, which empties the tree and
 * makes the periods, then adds mobs or blocks to months and parts separately, and ends with
 * BuildDisplay, which reads the months and so has to come last. Fert, Stock and FProduction are
 * scratch members overwritten for each fertiliser share, stock period or mob, so their contents
 * mean nothing between steps. Without a calendar the tree stays without periods, but Name, Operand
 * and Farmlet are still set.
 */
#include "analysis/gh_data.h"

#include "analysis/prod_data.h"
#include "common/day_number.h"
#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/livestock_group.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/compound_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_period.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "model/stock/ownership.h"

namespace {

bool OnFarm(const TMob& AMob) { return AMob.GetOwnership() != osGrazedOff; }

TGHPeriodData::TChild SpeciesCH4(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return TGHPeriodData::gcSheepCH4;
    case spBeef: return TGHPeriodData::gcBeefCH4;
    case spDeer: return TGHPeriodData::gcDeerCH4;
    case spDairy: break;
  }
  // Dairy leaves the switch and lands here, as would a value outside the enumeration, so the
  // function returns a valid child in either case.
  return TGHPeriodData::gcDairyCH4;
}

TGHPeriodData::TChild SpeciesN2O(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return TGHPeriodData::gcSheepN2O;
    case spBeef: return TGHPeriodData::gcBeefN2O;
    case spDeer: return TGHPeriodData::gcDeerN2O;
    case spDairy: break;
  }
  return TGHPeriodData::gcDairyN2O;
}

// Adds in double but rounds to float at every step, so the order in which periods are added can
// change the last digits.
float AddTo(float ASum, float AValue) { return static_cast<float>(static_cast<double>(ASum) + AValue); }

// DM and ME eaten on the farm with the shed's, and the mean head on the farm, over a set of stock periods: the figures
// of the set's summed results, added up here from its periods so that no summed tree is built for them.
void ReadOnFarmIntake(const TStockPeriodSet& ASet, TGHGStock& AStock) {
  float pastureDM = 0, supplementDM = 0, pastureME = 0, supplementME = 0, number = 0;
  for (int i = 0; i < ASet.GetCount(); ++i) {
    const TStockSubData& onFarm = ASet.GetPeriod(i)->GetData().GetOnFarm();
    const TDietField& diet = onFarm.GetDemandInclShed();
    pastureDM = AddTo(pastureDM, diet.GetPasture().GetEaten().GetDM().GetTotal());
    supplementDM = AddTo(supplementDM, diet.GetSupplement().GetEaten().GetDM().GetTotal());
    pastureME = AddTo(pastureME, diet.GetPasture().GetEaten().GetME().GetTotal());
    supplementME = AddTo(supplementME, diet.GetSupplement().GetEaten().GetME().GetTotal());
    number = AddTo(number, onFarm.GetNumber().GetTotal());
  }
  AStock.DMEaten = AddTo(pastureDM, supplementDM);
  AStock.MEEaten = AddTo(pastureME, supplementME);
  // The summed number is spread over the days of the set: two periods with totals 1000 and 2000 in
  // a set of 30 days give 3000 / 30 = 100 head. A set without days gives 0 instead of a division
  // by zero.
  const int days = ASet.GetDays();
  AStock.HeadCount = days > 0 ? static_cast<float>(static_cast<double>(number) / days) : 0.0f;
}

}  // namespace

TGHData::TGHData() = default;

// Leaves Name, Operand, Farmlet and UnknownFerts as they are; Begin sets the last three before it
// calls this.
void TGHData::Clear() {
  FMonths.Clear();
  FSubMonths.Clear();
  FDisplay.GetData().Clear();
}

// Makes one month and its three parts per step, in calendar order. AddMobPeriods finds its targets
// by position in these lists, so the order, the three parts per month and the choice of range must
// stay the same in both methods, and KPIExtract must not change during a fill.
void TGHData::MakePeriods(const TCalendar& ACal) {
  const TMonthRange& range = KPIExtract ? ACal.GetRun() : ACal.GetDisplay();
  FMonths.Clear();
  FSubMonths.Clear();
  int code = range.GetStart1Code();
  for (int i = 0; i < range.GetCount(); ++i, code = NextMonthCode(code)) {
    const int first = SubMonthStartDay(code, 0);
    const int last = SubMonthEndDay(code, 0);
    TGHPeriod& month = FMonths.Add();
    month.StartDate = first;
    month.EndDate = last;
    month.MonthCode = code;
    // Both ends are inclusive, so the first two parts have ten days and the last takes the rest:
    // 11 days in a month of 31, 8 in a February of 28.
    const int bounds[3][2] = {{first, first + 9}, {first + 10, first + 19}, {first + 20, last}};
    for (int part = 1; part <= 3; ++part) {
      TGHPeriod& sub = FSubMonths.Add();
      sub.StartDate = bounds[part - 1][0];
      sub.EndDate = bounds[part - 1][1];
      sub.MonthCode = code;
      sub.SubCode = part;
    }
  }
  // The old display sums came from months that are now gone.
  FDisplay.GetData().Clear();
}

// Farmlet and Operand are what the period data later pass on when they are asked for a
// denominator, so they have to describe the same object and unit that the fill adds.
void TGHData::Begin(const TCalendar* ACal, TDenomSource* AOperand, int AUnit) {
  UnknownFerts = 0;
  Operand = AOperand;
  Farmlet = AUnit;
  Clear();
  if (ACal) MakePeriods(*ACal);
}

void TGHData::FillFromBlock(TPastoralBlock& ABlock, int AUnit) {
  const TCalendar* cal = ABlock.GetCal();
  Begin(cal, &ABlock, AUnit);
  // Runs without a calendar too: there is then no period to add to, but unrecognised fertilisers
  // are still counted.
  AddBlock(ABlock, AUnit);
  if (cal) BuildDisplay(*cal);
  Name = ABlock.GetName();
}

void TGHData::FillFromMob(TMob& AMob, int AUnit) {
  const TCalendar* cal = AMob.GetCal();
  Begin(cal, &AMob, AUnit);
  if (cal) {
    // No ownership test here, unlike the fills that walk over several mobs: a mob asked for by
    // itself is shown even when it is grazed off.
    AddMob(*cal, AMob, AUnit);
    BuildDisplay(*cal);
  }
  Name = AMob.GetName();
}

void TGHData::FillFromEnterprise(TEnterprise& AEnt, int AUnit) {
  const TCalendar* cal = AEnt.GetCal();
  Begin(cal, &AEnt, AUnit);
  if (cal) {
    TMobList& mobs = AEnt.GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i)
      if (OnFarm(*mobs.GetMob(i))) AddMob(*cal, *mobs.GetMob(i), AUnit);
    BuildDisplay(*cal);
  }
  Name = AEnt.GetName();
}

void TGHData::FillFromGroup(TSpeciesGroup& AGroup, int AUnit) {
  const TCalendar* cal = AGroup.GetCal();
  Begin(cal, &AGroup, AUnit);
  if (cal) {
    for (int e = 0; e < AGroup.GetCount(); ++e) {
      TMobList& mobs = AGroup.GetEnterprise(e)->GetMobs();
      for (int i = 0; i < mobs.GetCount(); ++i)
        if (OnFarm(*mobs.GetMob(i))) AddMob(*cal, *mobs.GetMob(i), AUnit);
    }
    BuildDisplay(*cal);
  }
  Name = AGroup.GetName();
}

// ASpecies counts only when AOneSpecies is true; callers that want every species pass an arbitrary
// one. Species is tested per enterprise, ownership per mob.
void TGHData::AddPlanMobs(TPlan& APlan, const TCalendar& ACal, int AUnit, bool AOneSpecies, TSpecies ASpecies) {
  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& ent = *enterprises.GetEnterprise(e);
    if (AOneSpecies && ent.GetSpecies() != ASpecies) continue;
    TMobList& mobs = ent.GetMobs();
    for (int i = 0; i < mobs.GetCount(); ++i)
      if (OnFarm(*mobs.GetMob(i))) AddMob(ACal, *mobs.GetMob(i), AUnit);
  }
}

void TGHData::AddPlanBlocks(TPlan& APlan, int AUnit) {
  TPastoralBlockList& blocks = APlan.GetPastoralBlocks();
  for (int i = 0; i < blocks.GetCount(); ++i) AddBlock(*blocks.GetPastoralBlock(i), AUnit);
}

void TGHData::FillFromPlan(TPlan& APlan, int AUnit) {
  const TCalendar* cal = APlan.GetCal();
  Begin(cal, &APlan, AUnit);
  if (cal) {
    AddPlanMobs(APlan, *cal, AUnit, false, spSheep);
    AddPlanBlocks(APlan, AUnit);
    BuildDisplay(*cal);
  }
  Name = "Farm";
}

// Blocks are left out because their fertiliser emissions are not tied to a species. The operand is
// still the whole plan, so denominators are asked of the plan and not of the species.
void TGHData::FillFromPlan1(TPlan& APlan, int AUnit, TSpecies ASpecies) {
  const TCalendar* cal = APlan.GetCal();
  Begin(cal, &APlan, AUnit);
  if (cal) {
    AddPlanMobs(APlan, *cal, AUnit, true, ASpecies);
    BuildDisplay(*cal);
  }
  Name = "Farm";
}

// Periods are made once from the shared calendar, and every farm adds to the same months, so the
// farms' emissions accumulate. The combined plan only answers denominators; the mobs and blocks
// come from the farms' own plans.
void TGHData::FillFromAllFarms(TFarmData& AData) {
  const TCalendar& cal = AData.GetCal();
  Begin(&cal, &AData.GetCombined(), -1);
  TOpenFarmList& farms = AData.GetFarms();
  for (int f = 0; f < farms.GetCount(); ++f) {
    TPlan& plan = *farms.GetFarm(f)->GetPlan();
    AddPlanMobs(plan, cal, -1, false, spSheep);
    AddPlanBlocks(plan, -1);
  }
  BuildDisplay(cal);
  Name = "Combined";
}

// Can be called again without a new fill, since it clears the display and reads only the month
// periods. Months are looked up by code and not by position, because with KPIExtract the list
// follows the run range, which may start elsewhere than the display range.
void TGHData::BuildDisplay(const TCalendar& ACal) {
  TGHPeriodData& display = FDisplay.GetData();
  display.Clear();
  const TMonthRange& range = ACal.GetDisplay();
  FDisplay.StartDate = range.GetStartDateInt();
  FDisplay.EndDate = range.GetEndDateInt();
  // Day counts kept by the value nodes follow the new range.
  display.SetDays(-1);
  const int count = range.GetCount();
  int code = range.GetStart1Code();
  // The two flags mark the first and last month of the range. A display of three months passes
  // true/false, false/false and false/true; a single month passes true for both.
  for (int i = 0; i < count; ++i, code = NextMonthCode(code))
    if (const TGHPeriod* month = FMonths.GetByCode(code, 0))
      display.AddAdjacent(month->GetData(), i == 0, i == count - 1);
}

void TGHData::AddBlock(TPastoralBlock& ABlock, int AUnit) {
  // A block belongs as a whole to its initial unit: with AUnit 2 a block of unit 0 adds nothing,
  // while a negative AUnit takes every block.
  if (AUnit >= 0 && AUnit != ABlock.GetInitialUnit()) return;
  TNitrogenList& list = ABlock.GetNitrogen();
  for (int i = 0; i < list.GetCount(); ++i) {
    const TNitrogen& nitrogen = *list.GetNitrogen(i);
    // Counted before the period lookup, so an application outside the tree's months counts as
    // well.
    if (nitrogen.GetUnknownType()) ++UnknownFerts;
    // The same application goes once into its month and once into its ten-day part. The two lists
    // are parallel views, and the display reads only the months, so nothing is doubled.
    if (TGHPeriod* month = FMonths.GetByCode(nitrogen.GetMonthCode(), 0)) AddNitrogen(month->GetData(), nitrogen);
    if (TGHPeriod* part = FSubMonths.GetByCode(nitrogen.GetMonthCode(), nitrogen.GetSubCode()))
      AddNitrogen(part->GetData(), nitrogen);
  }
}

// Splits the nitrogen into a urea and a non-urea share and runs the calculator for each. Rate 50
// on area 10 with a urea proportion of 0.25 gives 500 applied, 125 as urea and 375 as the rest.
void TGHData::AddNitrogen(TGHPeriodData& AData, const TNitrogen& ANitrogen) {
  using C = TGHPeriodData;
  const double applied = static_cast<double>(ANitrogen.GetRate()) * ANitrogen.GetArea();
  const double urea = ANitrogen.GetUreaProportion();
  // Reads Fert at the time of the call, so FertiliserN and IsUrea must be set first. It adds to
  // the fields that both shares have in common; the urea and non-urea fields are filled separately
  // below.
  const auto addN2O = [&] {
    AData.Field(C::gcDirectN2O).Inc(Fert.GetN2ODirect());
    AData.Field(C::gcVolatileN2O).Inc(Fert.GetN2OVolatilisation());
    AData.Field(C::gcLeachingN2O).Inc(Fert.GetN2OLeaching());
    AData.Field(C::gcFertiliserN2O).Inc(Fert.GetN2OTotal());
  };

  Fert.Clear();
  Fert.FertiliserN = static_cast<float>(applied * urea);
  Fert.IsUrea = true;
  AData.NUrea = static_cast<float>(static_cast<double>(AData.NUrea) + Fert.FertiliserN);
  addN2O();
  // Only the urea share releases carbon dioxide by hydrolysis, so the second half has no such
  // line.
  AData.Field(C::gcHydrolysisCO2).Inc(Fert.GetCO2Hydrolysis());
  AData.Field(C::gcUreaD).Inc(Fert.GetN2ODirect());
  AData.Field(C::gcUreaV).Inc(Fert.GetN2OVolatilisation());
  AData.Field(C::gcUreaL).Inc(Fert.GetN2OLeaching());

  // Starts the calculator afresh so that nothing of the urea share carries over into the second
  // one.
  Fert.Clear();
  Fert.FertiliserN = static_cast<float>(applied * (1 - urea));
  Fert.IsUrea = false;
  AData.NNonUrea = static_cast<float>(static_cast<double>(AData.NNonUrea) + Fert.FertiliserN);
  addN2O();
  AData.Field(C::gcNonUreaD).Inc(Fert.GetN2ODirect());
  AData.Field(C::gcNonUreaV).Inc(Fert.GetN2OVolatilisation());
  AData.Field(C::gcNonUreaL).Inc(Fert.GetN2OLeaching());
}

// The order matters: the model periods are run and the stock's pasture quality updated before the
// mob periods are run, and the results are read only after both. A plan or model list that is
// absent just skips its step.
void TGHData::AddMob(const TCalendar& ACal, TMob& AMob, int AUnit) {
  TStockPeriodList* stock = AMob.GetStockPeriods().GetByUnit(AUnit);
  if (TPlan* plan = TPlan::GetOwnerPlan(&AMob))
    if (TModelPeriodListSet* models = plan->GetModelPeriods())
      if (TModelPeriodList* model = models->GetByUnit(AUnit)) {
        model->ForceRun(false);
        model->UpdatePastureQuality(stock);
      }
  if (TMobPeriodList* mobs = AMob.GetMobPeriods().GetAllUnits()) mobs->ForceRun(false);
  // Without mob periods for the unit nothing could be added, so the production tree is not built.
  if (!AMob.GetMobPeriods().GetByUnit(AUnit)) return;
  // The mob's gains, from its events over the whole run; one tree serves the months and their parts alike, and the
  // next mob's tree keeps its periods.
  TProdData& production = FProduction;
  production.ValueDeaths = production.ValueLostFound = true;
  production.InclAdult = production.InclMinor = true;
  // Set whatever this tree's own KPIExtract is; the periods wanted from the production tree are
  // picked by code later.
  production.KPIExtract = true;
  production.UseModelWts = false;
  production.Code = pcPwt;
  production.FillFromMob(AMob, AUnit, false);
  AddMobPeriods(ACal, AMob, FMonths, AUnit, true, production);
  AddMobPeriods(ACal, AMob, FSubMonths, AUnit, false, production);
}

// Walks the months, or the three parts of each, in step with MakePeriods and hands each period
// that has both mob and stock data to AddStockPeriod. Mob, stock and production periods are found
// by code, the target by position.
void TGHData::AddMobPeriods(const TCalendar& ACal, TMob& AMob, TGHPeriodList& AList, int AUnit, bool AIsMonthList,
                            const TProdData& AProduction) {
  TMobPeriodList* mobList = AMob.GetMobPeriods().GetByUnit(AUnit);
  if (!mobList) return;
  TStockPeriodList* stockList = AMob.GetStockPeriods().GetByUnit(AUnit);
  const TProdPeriodList& prodList = AIsMonthList ? AProduction.GetMonths() : AProduction.GetSubMonths();

  const TMonthRange& range = KPIExtract ? ACal.GetRun() : ACal.GetDisplay();
  const int firstSub = AIsMonthList ? 0 : 1;
  const int lastSub = AIsMonthList ? 0 : 3;
  int position = 0;
  int code = range.GetStart1Code();
  // The position advances in the loop header, so a skipped period still moves it on. For parts it
  // is 3 * m + sub - 1: the second part of the third month has m = 2 and sub = 2, so position 7.
  for (int m = 0; m < range.GetCount(); ++m, code = NextMonthCode(code))
    for (int sub = firstSub; sub <= lastSub; ++sub, ++position) {
      const TMobPeriodSet* mobSet = mobList->GetMonthByCode(code, sub);
      const TStockPeriodSet* stockSet = stockList ? stockList->GetMonthByCode(code, sub) : nullptr;
      TGHPeriod* target = AList.GetPeriod(position);
      // Both sets must hold something: AddStockPeriod reads the first mob period without a test. A
      // missing production period is no reason to skip, as it only sets the gains to zero.
      if (!mobSet || !stockSet || !target || !mobSet->Any() || !stockSet->GetAny()) continue;
      AddStockPeriod(AMob, *mobSet, *stockSet, prodList.GetByCode(code, sub), target->GetData());
    }
}

// Loads the scratch calculator with one mob's period and adds its emissions to the target. The
// same emissions are entered by source, by species and by pathway, so these fields are alternative
// views and must not be summed together.
void TGHData::AddStockPeriod(const TMob& AMob, const TMobPeriodSet& AMobSet, const TStockPeriodSet& AStockSet,
                             const TProdPeriod* AProdPeriod, TGHPeriodData& ATarget) {
  using C = TGHPeriodData;
  TGHGStock& s = Stock;
  s.Clear();
  int year = 0, month = 0, day = 0;
  DecodeDate(AMobSet.GetStartDate(), year, month, day);
  s.Year = year;
  s.Month = month;
  s.Days = AMobSet.GetDays();
  s.Species = AMob.GetSpecies();
  // A lamb is a sheep from a mob that is not of mixed age and whose age in the set's first month
  // is at most 12; 12 still counts, 13 does not.
  s.IsLamb = s.Species == spSheep && !AMob.GetMixedAge() && AMob.GetAge1(AMobSet.First()->GetMonthCode()) <= 12;
  ReadOnFarmIntake(AStockSet, s);
  s.MilkProtein = 0;
  s.LWGain = AProdPeriod ? AProdPeriod->GetLiveWt().GetGain() : 0;
  s.FWGain = AProdPeriod ? AProdPeriod->GetWoolWt().GetGain() : 0;
  s.VWGain = AProdPeriod ? AProdPeriod->GetVelvWt().GetGain() : 0;

  ATarget.Field(C::gcEntericCH4).Inc(s.GetCH4Enteric());
  ATarget.Field(C::gcManureCH4).Inc(s.GetCH4Manure());
  ATarget.Field(C::gcAnaerobicCH4).Inc(s.GetCH4Anaerobic());
  // The species field repeats the sum of the sources above. TGHPeriodData totals methane from the
  // three sources alone, so this does not count twice.
  ATarget.Field(SpeciesCH4(s.Species)).Inc(s.GetCH4Total());

  // Organic emissions are reported with the anaerobic ones here, and also by pathway in their own
  // fields below.
  ATarget.Field(C::gcAnaerobicN2O)
      .Inc(static_cast<double>(s.GetN2OAnaerobic().GetTotal()) + s.GetN2OOrganic().GetTotal());
  ATarget.Field(C::gcManureN2O).Inc(static_cast<double>(s.GetN2OUrine().GetTotal()) + s.GetN2ODung().GetTotal());

  // Direct, volatilised and leached are the three fields that the nitrous oxide total is made
  // from, and fertiliser adds to the same three. Anything meant to enter the total has to go
  // through them.
  const TN2O& total = s.GetN2OTotal();
  ATarget.Field(C::gcDirectN2O).Inc(total.Direct);
  ATarget.Field(C::gcVolatileN2O).Inc(total.Volatilisation);
  ATarget.Field(C::gcLeachingN2O).Inc(total.Leaching);
  ATarget.Field(SpeciesN2O(s.Species)).Inc(total.GetTotal());

  // From here to the organic fields each source is split by pathway for detail only; these amounts
  // are already in the totals above.
  const TN2O& urine = s.GetN2OUrine();
  ATarget.Field(C::gcUrineD).Inc(urine.Direct);
  ATarget.Field(C::gcUrineV).Inc(urine.Volatilisation);
  ATarget.Field(C::gcUrineL).Inc(urine.Leaching);
  const TN2O& dung = s.GetN2ODung();
  ATarget.Field(C::gcDungD).Inc(dung.Direct);
  ATarget.Field(C::gcDungV).Inc(dung.Volatilisation);
  ATarget.Field(C::gcDungL).Inc(dung.Leaching);
  ATarget.Field(C::gcLagoonV).Inc(s.GetN2OAnaerobic().Volatilisation);
  const TN2O& organic = s.GetN2OOrganic();
  ATarget.Field(C::gcOrganicD).Inc(organic.Direct);
  ATarget.Field(C::gcOrganicV).Inc(organic.Volatilisation);
  ATarget.Field(C::gcOrganicL).Inc(organic.Leaching);

  // Assigned and not added: when several mobs share a period, these inputs and nitrogen figures
  // are those of the last mob, while the emission fields above hold the sum.
  ATarget.Species = s.Species;
  ATarget.IsLamb = s.IsLamb;
  ATarget.Month = s.Month;
  ATarget.Year = s.Year;
  ATarget.Days = s.Days;
  ATarget.HeadCount = s.HeadCount;
  ATarget.DMEaten = s.DMEaten;
  ATarget.MEEaten = s.MEEaten;
  ATarget.LWGain = s.LWGain;
  ATarget.FWGain = s.FWGain;
  ATarget.VWGain = s.VWGain;
  ATarget.MilkProtein = s.MilkProtein;
  ATarget.FaecalDM = s.GetFaecalDM();
  ATarget.FaecalDMAnaerobic = s.GetFaecalDMLagoon();
  ATarget.NIntake = s.GetNIntake();
  ATarget.NLWG = s.GetNRetainedLWG();
  ATarget.NProduct = s.GetNRetainedProduct();
  ATarget.NExcreted = s.GetNExcreted();
  ATarget.NUrine = s.GetNExcretedUrine();
  ATarget.NDung = s.GetNExcretedDung();
  ATarget.NLagoon = s.GetNExcretedLagoon();
}
