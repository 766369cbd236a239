// The money step of the Oresvane fill: the price of bought and harvested supplement, the interest and rent share of
// revenue, the operating profit margin and money amounts per hectare and per stock unit.

#include <string>

#include "analysis/ovn_data.h"
#include "analysis/ovn_results.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/periods/intake_types.h"
#include "model/stock/exclusions.h"

using ovn::Add;
using ovn::Hint;
using ovn::N;

// Reads dollar totals from the plan's display results, combines them with the feed made and bought
// in the supplement list, and passes each quotient to Set with a hint that shows its working. The
// expenses are held in locals because several indicators share them, and so that a hint prints the
// same numbers the value came from. Quotients are worked in double and narrowed to float when
// stored. A divisor that is zero or negative sets nothing, and a year excluded from the financial
// results ends the step before the plan is read.
void TOvnData::FillFinancial(const TContext& AContext) {
  if (AContext.Farm.GetExclusions().GetFinancialByYear(AContext.Year)) return;
  TPlan& plan = AContext.Plan;
  const TPlanFinancialData& results = plan.GetFinancialPeriods()->GetAllUnits()->GetDisplay().GetData();
  const TExpFinancialData& expenses = results.GetExpenses();
  const float conservation = expenses.GetConservation().GetDollars();
  const float forage = expenses.GetForageCrop().GetDollars();
  const float bought = expenses.GetBoughtFeed().GetDollars();
  const float regrassing = expenses.GetRegrassing().GetDollars();
  const float interest = expenses.GetInterest().GetDollars();
  const float lease = expenses.GetLease().GetDollars();
  const float operating = expenses.GetTotOperating().GetDollars();
  const float revenue = results.GetRevenue1().GetDollars();

  // Supplement price: the feed expenses over the dry matter made and bought; a cash crop's regrassing lowers the
  // share of the regrassing expense that feed carries.
  float dm = 0, regrassNonCash = 0, regrassAll = 0;
  TSupplementList& supps = plan.GetSupps();
  for (int s = 0; s < supps.GetCount(); ++s) {
    TSupplement& supp = *supps.GetSupp(s);
    const TSuppPeriodSet& periods = supp.GetPeriods().GetDisplay();
    const TFeed* feed = supp.GetFeed();
    // A supplement with no feed cannot be converted to dry matter and a cash crop is left out of
    // the feed, so neither adds to dm or to the non-cash regrassing. Their regrassing cost still
    // goes into regrassAll below, which is what shrinks the share.
    if (feed && feed->GetFeedClass() != fcCashCrop) {
      Add(dm, feed->UnitsToMeasure(static_cast<float>(double{periods.GetProduced()} + periods.GetBoughtInclAuto()), 0,
                                   fmDM));
      Add(regrassNonCash, periods.GetRegrassingCost());
    }
    Add(regrassAll, periods.GetRegrassingCost());
  }
  if (dm > 0) {
    // With a regrassing expense of 1000 and 300 of the supplements' 400 regrassing cost not from
    // cash crops, the share is 750. The test on regrassAll keeps the division from a zero divisor.
    const float share = regrassAll > 0 ? static_cast<float>(double{regrassing} * regrassNonCash / regrassAll)
                                       : regrassNonCash;
    const double cost = double{conservation} + forage + bought + share;
    // Costs of 2000, 3000, 4250 and a share of 750 over 50000 of dry matter give 0.2.
    Set(717, static_cast<float>(cost / dm),
        Hint("(", N(conservation), "[c] +", N(forage), "[f] +", N(bought), "[b] +", N(share), "[rg]) /", N(dm)));
  }

  if (revenue > 0) {
    Set(718, static_cast<float>((double{interest} + lease) * 100 / revenue),
        Hint("100 * (", N(interest), "[in] +", N(lease), "[ls]) /", N(revenue), "[rv]"));
    // Revenue of 200000 less 120000, 20000 and 10000 gives 25. The margin is not clamped, so costs
    // above revenue give a negative percentage.
    Set(719, static_cast<float>((double{revenue} - operating - interest - lease) * 100 / revenue),
        Hint("100 * (", N(revenue), "[rv]-", N(operating), "[op]-", N(interest), "[in]-", N(lease), "[ls]) /",
             N(revenue), "[rv]"));
  }

  // Per hectare and per stock unit.
  const auto amount = [this](int APerHa, int APerSU, double AAmount, const std::string& AHintHead) {
    // Narrowed before the divisions so that the default hint shows the number that is divided. A
    // caller's own hint head must end with the slash, since the divisor is appended straight to
    // it.
    const auto x = static_cast<float>(AAmount);
    const std::string head = AHintHead.empty() ? N(x) + "/" : AHintHead;
    if (FArea > 0) Set(APerHa, static_cast<float>(double{x} / FArea), head + N(FArea));
    if (FSU > 0) Set(APerSU, static_cast<float>(double{x} / FSU), head + N(FSU));
  };
  amount(722, 723, double{expenses.GetWages().GetDollars()} + expenses.GetMgtWage().GetDollars(), "");
  amount(726, 727, expenses.GetTotWorking().GetDollars(), "");
  // The whole regrassing expense counts here, unlike in indicator 717, which takes the non-cash
  // share.
  amount(730, 731, double{conservation} + forage + bought + regrassing, "");
  amount(734, 735,
         double{expenses.GetFertiliser().GetDollars()} + expenses.GetNitrogen().GetDollars() +
             expenses.GetLime().GetDollars(),
         "");
  amount(738, 739, revenue, "");
  amount(742, 743, double{interest} + lease, "");
  amount(746, 747, operating, "");
  amount(750, 751, double{revenue} - operating, Hint("(", N(revenue), "[rv] -", N(operating), "[op] ) /"));
}
