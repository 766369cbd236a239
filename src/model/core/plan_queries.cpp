// The plan's queries of its own results: areas and stock units for the expense years, stock presence, breeding
// statistics, display-range totals and the annualised model costs.

#include <algorithm>
#include <vector>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mating_year.h"
#include "model/events/mating_year_list.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/expense_year.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_fill.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/blocks.h"
#include "model/periods/area_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/periods/transaction_field.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_class.h"
#include "model/stock/mob_list.h"
#include "model/stock/mob_system.h"
#include "model/stock/mob_system_list.h"
#include "model/stock/ownership.h"
#include "model/stock/sex_object.h"

namespace {

// Unit codes from here up mean mob systems, numbered from their index: 1002 is the system at index
// 2. Lower codes are left to the blocks.
constexpr int kFirstSystemUnit = 1000;
constexpr float kStdDMPerStockUnit = 550;  // kg DM a stock unit eats in a year
constexpr float kMEPerStockUnit = 6000;    // MJ ME a stock unit eats in a year

// The enterprises of a species, in order.
std::vector<TEnterprise*> EnterprisesOf(const TPlan& APlan, TSpecies ASpecies) {
  // The pointers are borrowed from the plan's list, so the vector is for immediate use and must
  // not outlive a change to that list.
  std::vector<TEnterprise*> result;
  const TEnterpriseList& list = APlan.GetEnterprises();
  for (int e = 0; e < list.GetCount(); ++e)
    if (list.GetEnterprise(e)->GetSpecies() == ASpecies) result.push_back(list.GetEnterprise(e));
  return result;
}

// The plan's own mobs of a species (not grazed off), with AFemales only the female ones.
std::vector<TMob*> OwnMobsOf(const TPlan& APlan, TSpecies ASpecies, bool AFemales) {
  std::vector<TMob*> result;
  for (TEnterprise* enterprise : EnterprisesOf(APlan, ASpecies)) {
    const TMobList& mobs = enterprise->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob* mob = mobs.GetMob(m);
      // Dropped whatever AFemales says, so callers never see grazed-off mobs in either mode.
      if (mob->GetOwnership() == osGrazedOff) continue;
      if (AFemales && !mob->GetMobClass().GetSex().IsFemale()) continue;
      result.push_back(mob);
    }
  }
  return result;
}

// Visits every apparent mating of the plan's own female mobs of a species. A mating year hands out its mating with
// its own dates written in, so each is read at once.
template <class F>
void ForEachFemaleMating(const TPlan& APlan, TSpecies ASpecies, F AVisit) {
  for (TMob* mob : OwnMobsOf(APlan, ASpecies, true)) {
    TMatingList* matings = mob->GetMatings();
    // A mob may have no mating list and a year may have no mating; both are passed over, so AVisit
    // always gets a real mating.
    if (!matings) continue;
    TMatingYearList& years = matings->GetApparent();
    for (int i = 0; i < years.Count(); ++i)
      if (TMating* mating = years.GetItem(i)->GetMating()) AVisit(*mating);
  }
}

bool InDisplay(const TPlan& APlan, double ADate) {
  // Without a calendar no date counts as displayed, and the breeding statistics that filter
  // through here come out as 0.
  const TCalendar* cal = APlan.GetCal();
  return cal && cal->GetDisplay().GetDateInRange(ADate);
}

// A weighted mean held in single precision, as the breeding statistics are: 0 while the weights sum to nothing.
class TSingleMean {
public:
  // Weights of 100 and 300 with values 120 and 140 give 54000 / 400 = 135.
  void Add(float AWeight, float AValue) {
    FWeights += AWeight;
    FSum += AWeight * AValue;
  }
  float Get() const { return FWeights > 0 ? FSum / FWeights : 0.0f; }

private:
  float FWeights = 0;
  float FSum = 0;
};

// The whole stock's diet on the farm over the display range of a stock list, shed feeding included.
const TIntakeSubField& EatenOnFarm(TStockPeriodList& AList) {
  return AList.GetDisplay().GetData().GetOnFarm().GetDemandInclShed().GetTotal().GetEaten();
}

}  // namespace

// Areas and stock units

float TPlan::GetDenomArea(int AUnit) {
  // A system code past the end of the list gives an area of 0 instead of reading outside it.
  if (AUnit >= kFirstSystemUnit) {
    const int index = AUnit - kFirstSystemUnit;
    const TMobSystemList& systems = GetMobSystems();
    return index < systems.GetCount() ? systems.GetSystem(index)->GetArea() : 0.0f;
  }
  return GetBlocks().GetAreaFarm(AUnit);
}

float TPlan::GetArea(int AUnit, char ACode) {
  // These two codes take the denominator area for the unit; any other code is read from the unit's
  // land periods over the display range, with 0 when the unit has no list.
  if (ACode == 'A' || ACode == 'F') return GetDenom(ACode, 0, 0, AUnit);
  TLandPeriodList* land = GetLandPeriods()->GetByUnit(AUnit);
  return land ? land->GetDisplay().GetData().GetArea().GetByCode(ACode) : 0.0f;
}

// Turns the dry matter eaten in the twelve-month block around a month into stock units, for the
// whole stock and with off-farm feeding included. Blocks are counted from the start of the run,
// not from a calendar month.
float TPlan::GetDenomSU(int AMonthCode) {
  const TCalendar* cal = GetCal();
  if (!cal) return 0;
  const TMonthList& months = cal->GetRun().GetMonths();
  const int count = months.GetCount();
  // A code that matches no month leaves index at 0 and so selects the first block; if a code
  // occurs more than once, the last match wins.
  int index = 0;
  for (int m = 0; m < count; ++m)
    if (months.GetMonth(m)->GetCode() == AMonthCode) index = m;
  // Integer division finds the block: month index 17 gives first 12 and last 23.
  int first = 12 * (index / 12);
  int last = first + 11;
  // A block that overruns the run is replaced by the run's last twelve months. In a run of 18
  // months, index 14 would give 12 to 23 and becomes 6 to 17. A run of 10 months gives 0 to 9, as
  // first is held at 0.
  if (last >= count) {
    last = count - 1;
    first = std::max(last - 11, 0);
  }
  // One result is kept at a time, keyed by the adjusted first month. Asking for a month in another
  // block recomputes it and replaces the kept one, so both the intact flag and the key have to
  // match.
  if (FDenomSU.GetIntact() && FDenomSUYear == first) return FDenomSU.GetValue();
  TStockPeriodList& stock = *GetStockPeriods()->GetAllUnits();
  double eaten = 0;  // kg DM
  // Months without a period set add nothing, and the divisor stays a full year's intake.
  for (int m = first; m <= last; ++m)
    if (const TStockPeriodSet* month = stock.GetMonthByCode(months.GetMonth(m)->GetCode(), 0))
      eaten += month->GetData().GetInclOffFarm().GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
  // 1,100,000 kg DM eaten gives 2000 stock units.
  FDenomSU.SetValue(static_cast<float>(eaten / kStdDMPerStockUnit));
  FDenomSU.SetIntact(true);
  FDenomSUYear = first;
  return FDenomSU.GetValue();
}

// Stock presence

bool TPlan::GetAnyStock() { return GetAnyStock(-1); }

bool TPlan::GetAnyStock(int AUnit) const {
  const TEnterpriseList& list = GetEnterprises();
  for (int e = 0; e < list.GetCount(); ++e)
    if (list.GetEnterprise(e)->GetAnyStock(AUnit)) return true;
  return false;
}

bool TPlan::GetAnyBySpecies(TSpecies ASpecies, int AUnit) const {
  for (const TEnterprise* enterprise : EnterprisesOf(*this, ASpecies))
    if (enterprise->GetAnyStock(AUnit)) return true;
  return false;
}

// Breeding statistics

float TPlan::GetBirthPct(TSpecies ASpecies) {
  TSingleMean mean;
  ForEachFemaleMating(*this, ASpecies, [&](TMating& AMating) {
    if (InDisplay(*this, AMating.GetWeanDate()))
      mean.Add(static_cast<float>(AMating.GetBirth().GetMatedCount()), AMating.GetBirth().GetTailPct());
  });
  return mean.Get();
}

// Dates are averaged as single-precision numbers and only widened to double on return, so the
// result is no finer than a float. It is 0, not a usable date, when no mating qualifies.
double TPlan::GetBirthDate(TSpecies ASpecies) {
  TSingleMean mean;
  ForEachFemaleMating(*this, ASpecies, [&](TMating& AMating) {
    const double date = AMating.GetBirthDate();
    if (InDisplay(*this, date))
      mean.Add(static_cast<float>(AMating.GetBirth().GetMatedCount()), static_cast<float>(date));
  });
  return mean.Get();
}

// Weighted by the weaning record's mated count, where GetBirthDate uses the birth record's.
double TPlan::GetWeanDate(TSpecies ASpecies) {
  TSingleMean mean;
  ForEachFemaleMating(*this, ASpecies, [&](TMating& AMating) {
    const double date = AMating.GetWeanDate();
    if (InDisplay(*this, date))
      mean.Add(static_cast<float>(AMating.GetWean().GetMatedCount()), static_cast<float>(date));
  });
  return mean.Get();
}

// Uses the same selection and weights as GetWeanDate, so the mean weight and the mean date
// describe the same matings.
float TPlan::GetWeanWt(TSpecies ASpecies) {
  TSingleMean mean;
  ForEachFemaleMating(*this, ASpecies, [&](TMating& AMating) {
    if (InDisplay(*this, AMating.GetWeanDate()))
      mean.Add(static_cast<float>(AMating.GetWean().GetMatedCount()), AMating.GetWean().GetWtMean());
  });
  return mean.Get();
}

// Losses from the mixed-age female mobs over the display range, as a percentage of their opening
// number. With 20 died, 150 sold and 30 transferred out of 1000, the result is 20.
float TPlan::GetReplacementPct(TSpecies ASpecies) {
  float out = 0, opening = 0;
  for (TMob* mob : OwnMobsOf(*this, ASpecies, true)) {
    // Skipping here keeps other mobs out of both the losses and the opening number, so the ratio
    // compares like with like.
    if (!mob->GetMixedAge()) continue;
    const TStockSubData& data = mob->GetStockPeriods().GetAllUnits()->GetDisplay().GetData().GetInclOffFarm();
    out += data.GetTransaction(TStockSubData::tkDied).GetCount() + data.GetTransaction(TStockSubData::tkSold).GetCount() +
           data.GetTransaction(TStockSubData::tkTransferOut).GetCount();
    opening += data.GetCompoundDaily(TStockSubData::cmNumber, ppStart);
  }
  return opening > 0 ? 100 * out / opening : 0.0f;
}

// Display-range totals

float TPlan::GetRevisedStockUnits(TSpecies ASpecies) {
  // Summed in double and narrowed once at the end. 1,200,000 MJ ME gives 200 stock units; the
  // divisor is a year's intake whatever the length of the display range.
  double eaten = 0;  // MJ ME
  for (TEnterprise* enterprise : EnterprisesOf(*this, ASpecies))
    eaten += EatenOnFarm(*enterprise->GetStockPeriods().GetAllUnits()).GetME().GetTotal();
  return static_cast<float>(eaten / kMEPerStockUnit);
}

float TPlan::GetDisplayTotalWool() {
  double total = 0;  // kg
  // Passing false brings in males as well as females; grazed-off mobs stay out.
  for (TMob* mob : OwnMobsOf(*this, spSheep, false)) total += mob->GetTotalWool();
  return static_cast<float>(total);
}

float TPlan::GetDisplayTotalVelvet() {
  double total = 0;  // kg
  for (TMob* mob : OwnMobsOf(*this, spDeer, false)) total += mob->GetTotalVelvet();
  return static_cast<float>(total);
}

int TPlan::OverseerAnimalTypeFedTo() {
  // Indexed by the species value itself, so the three species must keep the values 0 to 2.
  double eaten[3] = {0, 0, 0};  // kg DM of sheep, beef and deer
  for (const TSpecies species : {spSheep, spBeef, spDeer})
    for (TEnterprise* enterprise : EnterprisesOf(*this, species))
      eaten[species] += EatenOnFarm(*enterprise->GetStockPeriods().GetAllUnits()).GetStdDM().GetTotal();
  // Sheep must beat both others outright, so a tie with beef at the top gives 3. Beef must in turn
  // beat deer, so a tie between those two, or nothing eaten at all, gives 4.
  if (eaten[spSheep] > eaten[spBeef] && eaten[spSheep] > eaten[spDeer]) return 2;
  return eaten[spBeef] > eaten[spDeer] ? 3 : 4;
}

// Annualised model costs

namespace {

// The model amount of a category in a unit's financial list: the month's, or for code 0 the display range's × 12 ÷
// its months, cached for the unit.
float ModelCost(TPlan& APlan, TUnitCache& ACache, TExpenseCategory ACategory, int AMonthCode, int AUnit) {
  TPlanFinancialPeriodList& list = *APlan.GetFinancialPeriods()->GetByUnit(AUnit);
  // A single month is returned as it stands, neither annualised nor cached, and is 0 when the list
  // has no such month.
  if (AMonthCode != 0) {
    const TPlanFinancialPeriodSet* month = list.GetMonthByCode(AMonthCode, 0);
    return month ? ModelAmount(ACategory, month->GetData()) : 0.0f;
  }
  TCacheSingle& cache = ACache.GetByUnit(AUnit);
  if (cache.GetIntact()) return cache.GetValue();
  const TCalendar* cal = APlan.GetCal();
  const int months = cal ? cal->GetDisplay().GetCount() : 0;
  const float amount = ModelAmount(ACategory, list.GetDisplay().GetData());
  // An amount of 9000 over an 18-month display becomes 6000. With no calendar or an empty display
  // the result is 0, and that 0 is cached too.
  cache.SetValue(months > 0 ? static_cast<float>(double{amount} * 12 / months) : 0.0f);
  cache.SetIntact(true);
  return cache.GetValue();
}

}  // namespace

// This getter and the ones below differ only in their cache and category. Each category needs a
// cache of its own, because entries are told apart by unit alone and a shared one would return
// another category's cost.
float TPlan::GetModelConservation(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelConservation, ecConservation, AMonthCode, AUnit);
}

float TPlan::GetModelCashCrop(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelCashCrop, ecCashCrop, AMonthCode, AUnit);
}

float TPlan::GetModelForage(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelForage, ecForageCrop, AMonthCode, AUnit);
}

float TPlan::GetModelFeed(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelFeed, ecBoughtFeed, AMonthCode, AUnit);
}

float TPlan::GetModelGrazing(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelGrazing, ecGrazing, AMonthCode, AUnit);
}

float TPlan::GetModelNitrogen(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelNitrogen, ecNitrogen, AMonthCode, AUnit);
}

float TPlan::GetModelRegrassing(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelRegrassing, ecRegrassing, AMonthCode, AUnit);
}

float TPlan::GetModelHealth(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelHealth, ecHealth, AMonthCode, AUnit);
}

float TPlan::GetModelShear(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelShear, ecShearing, AMonthCode, AUnit);
}

float TPlan::GetModelVelvet(int AMonthCode, int AUnit) {
  return ModelCost(*this, FModelVelvet, ecVelveting, AMonthCode, AUnit);
}

// How many dollars of shearing expense there are for each dollar the model predicts: 12,000
// against 10,000 gives 1.2.
float TPlan::ShearCostRatio() {
  // Taken from the whole run and all units, so the ratio does not move with the display range.
  const TPlanFinancialData& whole = GetFinancialPeriods()->GetAllUnits()->GetAll().GetData();
  const float model = whole.GetStock().GetModelShearing().GetDollars();
  // A model cost of 0 gives a ratio of 0, not 1, and avoids the division.
  return model != 0 ? whole.GetExpenses().GetShearing().GetDollars() / model : 0.0f;
}
