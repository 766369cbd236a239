/*
 * Builds a plan's monthly financial results in passes over one list, each pass relying on the ones
 * before. Months and their feed money come first, then feed interest, stock results and nitrogen,
 * then the expenses, and last the stock costs scaled to those expenses. Period sets keep sums of
 * the months, so they are marked out of date between passes that write months and passes that read
 * sums. One table of expense sources ties each expense to its category and model value, and serves
 * both the fill and ModelAmount.
 */
#include "model/finance/plan_financial_fill.h"

#include <functional>
#include <memory>
#include <vector>

#include "common/flag_scope.h"
#include "common/month_code.h"
#include "model/feed/feed.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/expense_field.h"
#include "model/finance/expense_kinds.h"
#include "model/finance/expense_model.h"
#include "model/finance/expense_plan.h"
#include "model/finance/expense_year.h"
#include "model/finance/expense_year_list.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/plan_financial_source.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/periods/period_sets.h"
#include "model/stock/livestock_species.h"
#include "platform/cursor/busy_cursor.h"

namespace {

using TModelValue = float (*)(const TPlanFinancialData& AData);

// Regrassing has an expense line of its own, so it is taken out of the conservation, cash crop and
// forage crop costs to keep it from being charged twice. A cost of 900 with 150 of regrassing
// gives 750.
float ClassCostLessRegrassing(const TFeedClassFinancialData& AClass) {
  return static_cast<float>(double{AClass.GetCost().GetDollars()} - AClass.GetRegrassingCost().GetDollars());
}

// An expense figure, the expense-year category behind it, and its model value (nullptr: none).
struct TExpenseSource {
  TExpFinancialData::TExpense Expense;
  TExpenseCategory Category;
  TModelValue Model;
};

// A model value is used only where the year's field is set to edModel; otherwise, and for a
// nullptr entry, the entered amount counts. Inventory is not in the table, as SetExpenses derives
// it from the feed's capital values.
const TExpenseSource kExpenseSources[] = {
    {TExpFinancialData::exWages, ecWages, nullptr},
    {TExpFinancialData::exMgtWage, ecMgtWage, nullptr},
    {TExpFinancialData::exHealth, ecHealth,
     [](const TPlanFinancialData& D) { return D.GetStock().GetModelHealth().GetDollars(); }},
    {TExpFinancialData::exShearing, ecShearing,
     [](const TPlanFinancialData& D) { return D.GetStock().GetModelShearing().GetDollars(); }},
    {TExpFinancialData::exVelveting, ecVelveting,
     [](const TPlanFinancialData& D) { return D.GetStock().GetModelVelveting().GetDollars(); }},
    {TExpFinancialData::exConservation, ecConservation,
     [](const TPlanFinancialData& D) { return ClassCostLessRegrassing(D.GetFeed().GetConservation()); }},
    {TExpFinancialData::exCashCrop, ecCashCrop,
     [](const TPlanFinancialData& D) { return ClassCostLessRegrassing(D.GetFeed().GetCashCrop()); }},
    {TExpFinancialData::exForageCrop, ecForageCrop,
     [](const TPlanFinancialData& D) { return ClassCostLessRegrassing(D.GetFeed().GetFeedCrop()); }},
    {TExpFinancialData::exBoughtFeed, ecBoughtFeed,
     [](const TPlanFinancialData& D) { return D.GetFeed().GetBoughtFeed().GetCost().GetDollars(); }},
    {TExpFinancialData::exRegrassing, ecRegrassing,
     [](const TPlanFinancialData& D) {
       // NonCashCrop gets its regrassing cost in AddStockAndNitrogen, so this value is complete
       // only after that pass.
       return static_cast<float>(double{D.GetFeed().GetNonCashCrop().GetRegrassingCost().GetDollars()} +
                                 D.GetFeed().GetCashCrop().GetRegrassingCost().GetDollars());
     }},
    {TExpFinancialData::exGrazingOff, ecGrazing,
     [](const TPlanFinancialData& D) { return D.GetStock().GetModelGrazingOff().GetDollars(); }},
    {TExpFinancialData::exFertiliser, ecFertExclN, nullptr},
    {TExpFinancialData::exNitrogen, ecNitrogen,
     [](const TPlanFinancialData& D) { return D.GetFeed().GetModelNitrogenCost().GetDollars(); }},
    {TExpFinancialData::exLime, ecLime, nullptr},
    {TExpFinancialData::exIrrigation, ecIrrigation, nullptr},
    {TExpFinancialData::exWeedPest, ecWeedPest, nullptr},
    {TExpFinancialData::exVehicles, ecVehicles, nullptr},
    {TExpFinancialData::exFuel, ecFuel, nullptr},
    {TExpFinancialData::exRMLand, ecRM, nullptr},
    {TExpFinancialData::exFreight, ecFreight, nullptr},
    {TExpFinancialData::exElectricity, ecElectricity, nullptr},
    {TExpFinancialData::exOtherWorking, ecMisc, nullptr},
    {TExpFinancialData::exAdmin, ecAdmin, nullptr},
    {TExpFinancialData::exInsurance, ecInsurance, nullptr},
    {TExpFinancialData::exACC, ecACC, nullptr},
    {TExpFinancialData::exRates, ecRates, nullptr},
    {TExpFinancialData::exDepreciation, ecDepreciation, nullptr},
    {TExpFinancialData::exLease, ecLease, nullptr},
    {TExpFinancialData::exInterest, ecInterest, nullptr},
    {TExpFinancialData::exPrincipal, ecPrincipal, nullptr},
    {TExpFinancialData::exDrawings, ecDrawings, nullptr},
    {TExpFinancialData::exTaxation, ecTaxation, nullptr},
};

// The four groups that GroupOf can return. NonCashCrop overlaps three of them and gets no interest
// in this fill.
constexpr TFeedFinancialData::TFeedClassNode kInterestGroups[] = {
    TFeedFinancialData::fnConservation, TFeedFinancialData::fnCashCrop, TFeedFinancialData::fnFeedCrop,
    TFeedFinancialData::fnBoughtFeed};

// Feed and forage crops share one group, and a class not listed here counts as bought feed.
TFeedFinancialData::TFeedClassNode GroupOf(TFeedClass AClass) {
  switch (AClass) {
    case fcConserved:
      return TFeedFinancialData::fnConservation;
    case fcCashCrop:
      return TFeedFinancialData::fnCashCrop;
    case fcFeed:
    case fcForage:
      return TFeedFinancialData::fnFeedCrop;
    default:
      return TFeedFinancialData::fnBoughtFeed;
  }
}

// A species other than sheep, beef and deer goes to the dairy node.
TPlanFinancialData::TStockNode SpeciesNode(TSpecies ASpecies) {
  switch (ASpecies) {
    case spSheep:
      return TPlanFinancialData::snSheep;
    case spBeef:
      return TPlanFinancialData::snBeef;
    case spDeer:
      return TPlanFinancialData::snDeer;
    default:
      return TPlanFinancialData::snDairy;
  }
}

// Marks the sums of every set of a list out of date and keeps the sets: once a list's sets are built, a change of its
// periods' results needs no more, and building them again would make every month's records anew.
template <class TSet>
void TouchSums(TPeriodList& AList) {
  // The casts are unchecked, so TSet must be the set type the list really builds.
  static_cast<TSet&>(AList.GetAll()).TouchData();
  static_cast<TSet&>(AList.GetDisplay()).TouchData();
  AList.GetMonthsByCode().ForEach([](TPeriodSet& ASet) { static_cast<TSet&>(ASet).TouchData(); });
}

class TPlanFinancialFill {
public:
  TPlanFinancialFill(TPlanFinancialSource& ASource, TPlanFinancialPeriodList& AList)
      : FSource(ASource), FList(AList), FUnit(AList.GetUnitIndex() < 0 ? -1 : AList.GetUnitIndex()) {}

  // The order of the passes matters. Sets must exist before SetFeedInterest looks months up in
  // them, stock and nitrogen must be in before SetExpenses reads the model values, and the
  // whole-run ratios need every month's expenses.
  void Run() {
    FPlan = FSource.GetExpensePlan();
    // Marks left by an earlier fill are dropped first, so that afterwards the marked years are
    // those UseYear picked in this run.
    if (FPlan) FPlan->GetYears().ClearInUseFlags();
    AddMonths();
    FList.RefreshSets();
    SetFeedInterest();
    FSource.RunUnitLists(FUnit);
    FList.SetIntact(true);
    // SetFeedInterest read the month sums before its interest was written, so they are marked out
    // of date here.
    TouchSums<TPlanFinancialPeriodSet>(FList);
    AddStockAndNitrogen();
    SetExpenses();
    // ApplyWholeRunRatios reads the whole-run sum, which must now take in the expenses just set.
    TouchSums<TPlanFinancialPeriodSet>(FList);
    ApplyWholeRunRatios();
    RefreshStockLists();
    // The last ratios changed the species' charged costs in the months, so the sums are out of
    // date once more.
    TouchSums<TPlanFinancialPeriodSet>(FList);
  }

private:
  TPlanFinancialPeriod& Period(int AIndex) const { return static_cast<TPlanFinancialPeriod&>(*FList.GetItem(AIndex)); }

  // The month's expense year, marked in use and given the plan; a blank year of the fill's own without an expense
  // plan.
  TExpenseYear& UseYear(int ACode) {
    TExpenseYear* year = FPlan ? FPlan->GetYears().GetNearestByCode(ACode) : nullptr;
    if (!year) {
      // Made once and shared by the months that find no year. FYears keeps plain pointers to it,
      // so it has to live as long as the fill.
      if (!FBlankYear) {
        FBlankYear = std::make_unique<TExpenseYear>(nullptr);
        FBlankYear->SetModelFlags(true);
      }
      year = FBlankYear.get();
    }
    year->SetInUse(true);
    year->SetPlan(FSource.GetExpensePlanQuery());
    return *year;
  }

  // The part of a month's feed money and entered expenses that falls to the unit. A unit that ate
  // 250 of 1000 gets 0.25, so an entered 400 becomes 100. The stock list is checked first, so a
  // unit without one gets 0 even in a month when nothing was eaten.
  double Share(int ACode) {
    if (FUnit < 0) return 1;
    if (!FSource.GetHasStockList(FUnit)) return 0;
    const double all = FSource.GetEnergyEaten(ACode, -1);
    // Also keeps the division below from a zero total.
    if (all <= 0) return 1;
    return FSource.GetEnergyEaten(ACode, FUnit) / all;
  }

  // Adds one period per run month and appends its share and expense year in the same step.
  // SetExpenses later finds them by the period's index, so the three must stay in step.
  void AddMonths() {
    for (const int code : FSource.GetRunMonthCodes()) {
      TPlanFinancialPeriod& period = FList.Add();
      period.SetStartDate(SubMonthStartDate(code, 0));
      period.SetEndDate(SubMonthEndDate(code, 0));
      const double share = Share(code);
      FShares.push_back(share);
      FYears.push_back(&UseYear(code));
      FSource.RefreshSupplements();
      const TFeedFinancialData& feed = period.GetData().GetFeed();
      const int count = FSource.GetSupplementCount();
      for (int i = 0; i < count; ++i) {
        const TFeedClass feedClass = FSource.GetSupplementFeedClass(i);
        const TSupplementMonthMoney money = FSource.GetSupplementMonth(i, code);
        AddSupplement(feed.Get(GroupOf(feedClass)), money, share, true);
        // Feed other than cash crops goes into its own group and into NonCashCrop as well. The
        // costs are held back here because AddStockAndNitrogen sums them from the groups.
        if (feedClass != fcCashCrop) AddSupplement(feed.GetNonCashCrop(), money, share, false);
      }
    }
  }

  // AAll: every value; else the capital values, the income and the dry matter sold only.
  static void AddSupplement(TFeedClassFinancialData& AGroup, const TSupplementMonthMoney& AMoney, double AShare,
                            bool AAll) {
    const auto scaled = [AShare](float AValue) { return static_cast<float>(AValue * AShare); };
    AGroup.GetCapValStart().AddValue(scaled(AMoney.OpenCapValue));
    AGroup.GetCapValEnd().AddValue(scaled(AMoney.CloseCapValue));
    AGroup.GetIncome().AddValue(scaled(AMoney.SellIncome));
    AGroup.SetDMSold(static_cast<float>(double{AGroup.GetDMSold()} + scaled(AMoney.DMSold)));
    if (!AAll) return;
    AGroup.GetCost().AddValue(scaled(AMoney.TotCost));
    AGroup.GetProdCost1().AddValue(scaled(AMoney.ProdCost));
    AGroup.GetRegrassingCost().AddValue(scaled(AMoney.RegrassingCost));
    AGroup.GetBuyCost().AddValue(scaled(AMoney.BuyCost));
  }

  // Interest on the mean value of each group's feed over the month, for its days (29 counted as 28).
  void SetFeedInterest() {
    for (int i = 0; i < FList.GetCount(); ++i) {
      const int code = Period(i).GetMonthCode();
      // The month's set supplies the mean feed value and the number of days, while the interest is
      // written to the month's first period, from which the sums take it up.
      auto* month = static_cast<TPlanFinancialPeriodSet*>(FList.GetMonthsByCode().GetItem(code, 0));
      if (!month || month->GetNone()) continue;
      const TPlanFinancialPeriod& first = *month->GetPeriod(0);
      // The year was already marked in use by AddMonths, so asking for it again changes nothing in
      // the marks.
      const double rate = UseYear(code).GetModel().GetInterestRate();
      // The interest runs on a 365-day year, so counting 29 days as 28 gives a leap February the
      // same interest as another. A mean value of 36500 at 10 percent over 28 days gives 36500 *
      // 10 / 100 * 28 / 365 = 280.
      const int days = month->GetDays() == 29 ? 28 : month->GetDays();
      const TFeedFinancialData& feed = month->GetData().GetFeed();
      for (const auto group : kInterestGroups)
        first.GetData().GetFeed().Get(group).GetInterest().SetValue(
            static_cast<float>(feed.Get(group).GetCapValMean() * rate / 100 * days / 365));
    }
  }

  // Collects each month's stock results from the enterprises, completes the NonCashCrop costs and
  // adds the nitrogen cost. The model values used by SetExpenses rest on these figures.
  void AddStockAndNitrogen() {
    const int enterprises = FSource.GetEnterpriseCount();
    const int blocks = FSource.GetPastoralBlockCount();
    for (int i = 0; i < FList.GetCount(); ++i) {
      const TPlanFinancialData& data = Period(i).GetData();
      const int code = Period(i).GetMonthCode();
      for (int e = 0; e < enterprises; ++e) {
        TStockFinancialPeriodList* list = FSource.GetEnterpriseFinancial(e, FUnit);
        const TStockFinancialPeriodSet* month = list ? list->GetMonthByCode(code, 0) : nullptr;
        // An enterprise without a list for the unit, or without this month, adds nothing.
        if (!month) continue;
        const TStockFinancialData& stock = month->GetData();
        // Each enterprise is added twice, to the stock of all enterprises and to its species, so
        // the first covers all the species nodes.
        data.GetStock().AddFrom(stock, false);
        data.Get(SpeciesNode(FSource.GetEnterpriseSpecies(e))).AddFrom(stock, false);
      }
      // An enterprise's record still holds the charged costs the plan's last fill wrote into it until its list is
      // filled again, which an edit of other enterprises does not make it: the stock of all enterprises, which no
      // later pass writes, keeps none of them, so its figures are a first fill's whatever ran before.
      for (const auto value : {TStockFinancialData::svGrazingOff, TStockFinancialData::svHealth,
                               TStockFinancialData::svShearing, TStockFinancialData::svVelveting,
                               TStockFinancialData::svInterest})
        data.GetStock().Get(value).ClearValue();
      const TFeedFinancialData& feed = data.GetFeed();
      for (const auto value : {TFeedClassFinancialData::fvBuyCost, TFeedClassFinancialData::fvProdCost1,
                               TFeedClassFinancialData::fvRegrassingCost, TFeedClassFinancialData::fvCost}) {
        // Cleared and then rebuilt from the three groups other than cash crop. With costs of 300,
        // 200 and 100 the sum is 600.
        TFinancialParameter& sum = feed.GetNonCashCrop().Get(value);
        sum.ClearValue();
        for (const auto group :
             {TFeedFinancialData::fnConservation, TFeedFinancialData::fnFeedCrop, TFeedFinancialData::fnBoughtFeed})
          sum.AddValue1(feed.Get(group).Get(value));
      }
      // The unit is part of the query, so the month's share is not applied to this cost.
      for (int b = 0; b < blocks; ++b) feed.GetModelNitrogenCost().AddValue(FSource.GetBlockNitrogenCost(b, code, FUnit));
    }
  }

  // Every stock record of the enterprises and mobs for the unit in the period starting on ADate.
  void ForEachStockPeriod(double ADate, const std::function<void(TStockFinancialData&)>& AVisit) {
    // Skips a missing list, and a list with no period starting on the date, so the visitor gets
    // existing records only.
    const auto visit = [&](TStockFinancialPeriodList* AList) {
      if (!AList) return;
      if (TStockFinancialPeriod* period = AList->GetByDate(ADate)) AVisit(period->GetData());
    };
    const int enterprises = FSource.GetEnterpriseCount();
    for (int e = 0; e < enterprises; ++e) {
      visit(FSource.GetEnterpriseFinancial(e, FUnit));
      const int mobs = FSource.GetMobCount(e);
      for (int m = 0; m < mobs; ++m) visit(FSource.GetMobFinancial(e, m, FUnit));
    }
  }

  // Takes the ratios from one record and charges the stock of another period with them:
  // SetExpenses passes the month's own record, ApplyWholeRunRatios that of the whole run. The node
  // for all stock is left out, since it serves as the base of the ratios and keeps no charged
  // costs.
  void UpdateStockCosts(const TPlanFinancialData& ARatios, const TPlanFinancialPeriod& APeriod) {
    const TPlanFinancialData& data = APeriod.GetData();
    for (const auto node : {TPlanFinancialData::snSheep, TPlanFinancialData::snBeef, TPlanFinancialData::snDeer,
                            TPlanFinancialData::snDairy})
      ARatios.UpdateExpenses(data.Get(node));
    ForEachStockPeriod(APeriod.GetStartDate(), [&](TStockFinancialData& AData) { ARatios.UpdateExpenses(AData); });
  }

  // Sets each month's expenses and then charges the stock costs with the month's own ratios. Those
  // charges are provisional, because ApplyWholeRunRatios writes the same records again.
  void SetExpenses() {
    for (int i = 0; i < FList.GetCount(); ++i) {
      const TPlanFinancialPeriod& period = Period(i);
      const TPlanFinancialData& data = period.GetData();
      const int code = period.GetMonthCode();
      const TExpenseYear& year = *FYears[static_cast<size_t>(i)];
      const double share = FShares[static_cast<size_t>(i)];
      const TExpFinancialData& expenses = data.GetExpenses();
      for (const TExpenseSource& source : kExpenseSources) {
        // A model value comes from records already filled for the unit and is taken as it is,
        // while an entered total is scaled by the share: 1200 at a share of 0.25 gives 300.
        const TExpenseField& field = year.GetField(source.Category);
        const float value = source.Model && field.GetDenom() == edModel
                                ? source.Model(data)
                                : static_cast<float>(field.GetTotalByMonth(code, FUnit) * share);
        expenses.Get(source.Expense).SetValue(value);
      }
      // The unit's feed values carry its share already.
      expenses.GetInventory().SetValue(-data.GetFeed().GetCapValChangeAll().GetDollars());
      // Has to follow the loop above, as the ratios divide the expenses just written by the model
      // costs.
      UpdateStockCosts(data, period);
    }
  }

  // One ratio for the whole run evens out months whose entries and model costs do not match. With
  // 100 and 300 entered against model costs of 200 and 200, the monthly ratios are 0.5 and 1.5,
  // but the run's is 400 / 400 = 1, so each month is charged 200. The loop writes neither expenses
  // nor model costs, so the ratios hold steady while it runs.
  void ApplyWholeRunRatios() {
    const TPlanFinancialData& whole = static_cast<TPlanFinancialPeriodSet&>(FList.TPeriodList::GetAll()).GetData();
    for (int i = 0; i < FList.GetCount(); ++i) UpdateStockCosts(whole, Period(i));
  }

  // UpdateStockCosts wrote into the periods of the enterprise and mob lists, so the sums of their
  // sets are marked out of date too.
  void RefreshStockLists() {
    const int enterprises = FSource.GetEnterpriseCount();
    for (int e = 0; e < enterprises; ++e) {
      if (TStockFinancialPeriodList* list = FSource.GetEnterpriseFinancial(e, FUnit))
        TouchSums<TStockFinancialPeriodSet>(*list);
      const int mobs = FSource.GetMobCount(e);
      for (int m = 0; m < mobs; ++m)
        if (TStockFinancialPeriodList* list = FSource.GetMobFinancial(e, m, FUnit))
          TouchSums<TStockFinancialPeriodSet>(*list);
    }
  }

  TPlanFinancialSource& FSource;
  TPlanFinancialPeriodList& FList;
  // -1 stands for all units; any negative index of the list is brought to that value.
  const int FUnit;
  TExpensePlan* FPlan = nullptr;
  std::unique_ptr<TExpenseYear> FBlankYear;
  // One share per period, in list order, as are the years in FYears.
  std::vector<double> FShares;
  // Not owned: each points to a year of the expense plan or to FBlankYear.
  std::vector<TExpenseYear*> FYears;
};

}  // namespace

void FillPlanFinancialPeriods(TPlanFinancialSource& ASource, TPlanFinancialPeriodList& AList) {
  // Checked before the list is cleared, so a nested call leaves the periods that the running fill
  // may be working on.
  if (ASource.GetRunningFinancials()) {
    AList.LeaveStale();
    return;
  }
  // AddMonths only appends, so months of an earlier fill would otherwise stay in front of the new
  // ones.
  AList.Clear();
  TBusyCursorGuard cursor;
  // Set until this function is left, which is what the check at the top sees in a nested call.
  TFlagScope running(ASource.RunningFinancials());
  TPlanFinancialFill(ASource, AList).Run();
}

// Looks only at the table, not at the year's field, so it gives the model's amount even where the
// expense itself was entered.
float ModelAmount(TExpenseCategory ACategory, const TPlanFinancialData& AData) {
  for (const TExpenseSource& source : kExpenseSources)
    if (source.Category == ACategory && source.Model) return source.Model(AData);
  return 0;
}
