/*
 * Turns a plan into the plain numbers behind the KPI cards. Gather forces the model run, reads the
 * money totals and then passes one record, which starts at zero, through three helpers for
 * matings, production and lamb events. The helpers walk the plan's enterprises, two of them going
 * on to the mobs, and add what they find to that shared record. Means are derived last, from
 * finished sums, and stay zero where there is nothing to divide by.
 */
#include "analysis/zelk_figures.h"

#include <stdexcept>

#include "analysis/prod_data.h"
#include "analysis/prod_field.h"
#include "analysis/prod_period.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/events/birth3.h"
#include "model/events/dispose_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_mate.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_event_type.h"
#include "model/events/sale.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/land/blocks.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

constexpr float kLambMonths = 12;      // younger than this a sheep sells as a lamb
constexpr double kDaysPerMonth = 30.4;  // an age in months taken to days

// Single-precision sums, each addition formed in double.
void Add(float& ASum, double AValue) { ASum = static_cast<float>(ASum + AValue); }

// Returns a pointer into the caller's own record, so adding through it changes AFigures directly;
// callers must test for nullptr before using it.
TZelkFigures::TSpeciesFigures* SpeciesOf(TZelkFigures& AFigures, TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep: return &AFigures.Sheep;
    case spBeef: return &AFigures.Beef;
    case spDeer: return &AFigures.Deer;
    default: return nullptr;  // dairy counts nowhere
  }
}

// The matings of every mob weaned in Start ≤ W < End, each counted where its mob's species says.
void GatherMatings(TZelkFigures& AFigures, const TPlan& APlan) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TMobList& mobs = enterprises.GetEnterprise(e)->GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      TMob& mob = *mobs.GetMob(m);
      TZelkFigures::TSpeciesFigures* species = SpeciesOf(AFigures, mob.GetSpecies());
      const TMatingList* matings = mob.GetMatings();
      if (!species || !matings) continue;
      for (int i = 0; i < matings->Count(); ++i) {
        TMating& mating = *matings->GetMating(i);
        // The weaning date alone decides whether a mating counts, so one mated before Start is
        // still included when its weaning falls in the range.
        const double weaned = mating.GetWeanDate();
        if (weaned < AFigures.Start || weaned >= AFigures.End) continue;
        const int32_t mated = mating.GetWean().GetMatedCount();
        const int32_t weanNum = mating.GetWean().GetWeanNum();
        species->Mated += mated;
        // Weighting by head lets MateWt / Mated give a true mean: 100 dams at 60 kg and 50 at 66
        // kg add up to 9300 kg, and 9300 / 150 is 62 kg, not the plain average of 63.
        Add(species->MateWt, static_cast<double>(mated) * mating.GetMate().GetMateWt());
        species->Weaned += weanNum;
        Add(species->WeanWt, static_cast<double>(weanNum) * mating.GetWean().GetWtMean());
        // Comparing addresses is enough to test the species, because SpeciesOf returns the address
        // of this very member for sheep.
        if (species != &AFigures.Sheep) continue;
        species->TailMated += mating.GetBirth().GetMatedCount();
        species->Tailed += mating.GetBirth().GetTailNum();
        // Rounding happens per mating, before summing: two matings of 33 ewes at 141 % give 46.53
        // each, so 47 + 47 = 94, where rounding the total of 93.06 would give 93.
        species->Scanned += RoundToInt32(static_cast<double>(mated) * mating.GetMate().GetPregPct() / 100);
      }
    }
  }
}

// A production tree valuing neither deaths nor losses and finds, at the recorded weights, adults and young.
void SetUpProduction(TProdData& AProduction) {
  AProduction.ValueDeaths = false;
  AProduction.ValueLostFound = false;
  AProduction.UseModelWts = false;
  AProduction.InclAdult = true;
  AProduction.InclMinor = true;
  AProduction.Code = pcLwt;
}

void GatherProduction(TZelkFigures& AFigures, TPlan& APlan) {
  TProdData production;
  SetUpProduction(production);
  production.FillFromPlan(APlan, -1, false);
  // These are the whole plan's results, and the loop below refills the same tree for each
  // enterprise, so the gains must be copied out before it starts.
  const TProdPeriod& whole = production.GetDisplay();
  AFigures.CarcassGain = whole.GetCarcWt().GetGain();
  AFigures.FleeceGain = whole.GetWoolWt().GetGain();
  AFigures.VelvetGain = whole.GetVelvWt().GetGain();
  AFigures.NetProduction = AFigures.CarcassGain;
  Add(AFigures.NetProduction, AFigures.FleeceGain);
  Add(AFigures.NetProduction, AFigures.VelvetGain);

  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    TZelkFigures::TSpeciesFigures* species = SpeciesOf(AFigures, enterprise.GetSpecies());
    // Skipping an enterprise here affects only the species sums; the plan-wide gains have already
    // been taken.
    if (!species) continue;
    production.FillFromEnterprise(enterprise, -1, false);
    Add(species->LiveWtGain, production.GetDisplay().GetLiveWt().GetGain());
    const TStockData& stock = enterprise.GetStockPeriods().GetAllUnits()->GetDisplay().GetData();
    // Means of separate enterprises over the same range add up: 1200 and 800 head give 2000 for
    // the species.
    Add(species->MeanHead, stock.GetOnFarm().GetNumber().GetDaily());
  }
}

// Lambs sold to works and lambs born, from the display events of the sheep enterprises' mobs.
void GatherLambs(TZelkFigures& AFigures, const TPlan& APlan) {
  const TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int e = 0; e < enterprises.GetCount(); ++e) {
    const TEnterprise& enterprise = *enterprises.GetEnterprise(e);
    if (enterprise.GetSpecies() != spSheep) continue;
    const TMobList& mobs = enterprise.GetMobs();
    for (int m = 0; m < mobs.GetCount(); ++m) {
      const TMob& mob = *mobs.GetMob(m);
      for (TMobEvent* event : mob.GetEvents().GetDisplay().GetEvents()) {
        if (event->GetIsNull()) continue;
        if (event->GetEventType() == etSale) {
          // The cast is not checked at run time; the event type tested just above is what makes it
          // valid, as for births below.
          const auto& sale = static_cast<const TSale&>(*event);
          if (sale.GetDest() != sdWorks) continue;
          const float age = mob.GetAgeByDate(sale.GetEventDate());
          // The age is taken at the sale date, not at the end of the range, and an animal of
          // exactly 12 months no longer counts.
          if (age >= kLambMonths) continue;
          const int32_t head = sale.GetAdult().GetNumber();
          AFigures.LambsSold += head;
          Add(AFigures.LambsSoldLiveWt, sale.GetAdult().GetTotalLiveWt());
          Add(AFigures.LambsSoldAge, static_cast<double>(head) * age);
        } else if (event->GetEventType() == etBirth3) {
          const auto& birth = static_cast<const TBirth3&>(*event);
          const int32_t born = birth.GetNumBorn();
          AFigures.LambsBorn += born;
          Add(AFigures.LambsBornWt, static_cast<double>(born) * birth.GetBirthWt());
        }
      }
    }
  }
  if (AFigures.LambsSold > 0) {
    // Widening the sum makes the division run in double, with a single rounding when the result is
    // stored.
    AFigures.MeanSaleLiveWt = static_cast<float>(double{AFigures.LambsSoldLiveWt} / AFigures.LambsSold);
    // With 200 lambs sold at 5 months and 100 at 8, the sum is 1800; 1800 × 30.4 / 300 gives a
    // mean of 182.4 days.
    AFigures.MeanSaleAge = static_cast<float>(AFigures.LambsSoldAge * kDaysPerMonth / AFigures.LambsSold);
  }
  if (AFigures.LambsBorn > 0)
    AFigures.MeanBirthWt = static_cast<float>(double{AFigures.LambsBornWt} / AFigures.LambsBorn);
}

}  // namespace

TZelkFigures TZelkFigures::Gather(TPlan& APlan) {
  TFarm* farm = APlan.GetOwnerFarm();
  // The calendar comes from the farm, so this test stands before any model run or reading of
  // figures.
  if (!farm) throw std::runtime_error("The KPI cards can only be worked out for a plan of a farm.");
  TZelkFigures figures;
  const TMonthRange& display = farm->GetCalendar().GetDisplay();
  figures.Start = display.GetStartDate();
  figures.End = display.GetEndDate();
  // Both end days count: a range from day 100 to day 464 has 365 days.
  figures.Days = static_cast<int32_t>(figures.End - figures.Start) + 1;
  figures.Range = FormatDateTime("mmm yy", figures.Start) + " - " + FormatDateTime("mmm yy", figures.End);
  // A plan without a context keeps the default sign of the record.
  if (const TFarmContext* context = APlan.GetContext()) figures.DollarSign = context->GetDollarSign();

  TStockPeriodList* stock = APlan.GetStockPeriods()->GetAllUnits();
  TModelPeriodList* model = APlan.GetModelPeriods()->GetAllUnits();
  // The run and the pasture quality update come before the money, production and stock results are
  // read, so that those readings follow the forced run.
  model->ForceRun(false);
  model->UpdatePastureQuality(stock);

  const TPlanFinancialData& money = APlan.GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
  const TExpFinancialData& expenses = money.GetExpenses();
  figures.Revenue = money.GetRevenue1().GetDollars();
  figures.Expenses = expenses.GetTotCash().GetDollars();
  // This subtracts the operating total, not the cash total kept in Expenses, so EFS need not equal
  // Revenue less Expenses.
  figures.EFS = static_cast<float>(double{figures.Revenue} - expenses.GetTotOperating().GetDollars());
  figures.MgtWage = expenses.GetMgtWage().GetDollars();
  // With revenue of 500000, operating expenses of 380000 and a wage of 50000, EFS is 120000 and
  // EBIT 70000.
  figures.EBIT = static_cast<float>(double{figures.EFS} - figures.MgtWage);
  figures.Area = APlan.GetBlocks().GetAreaTotal(-1);

  GatherMatings(figures, APlan);
  GatherProduction(figures, APlan);
  GatherLambs(figures, APlan);

  // The flags ask the plan itself instead of testing the sums above, so a species can be present
  // although its figures are all zero.
  figures.AnyBeef = APlan.GetAnyBySpecies(spBeef, -1);
  figures.AnySheep = APlan.GetAnyBySpecies(spSheep, -1);
  figures.AnyDeer = APlan.GetAnyBySpecies(spDeer, -1);
  return figures;
}
