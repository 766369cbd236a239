/*
 * Fills a gross margin statement month by month from fixed tables of lines. Both tables start with
 * the same 21 revenue rows; the plan table pairs its lines with functions that read a month's
 * amounts, while the enterprise rows are filled by index in FillFromEnterprise. Either fill first
 * lays out its table through LayOut, so row i stands for line i while the months of the calendar's
 * display range are added. Empty rows are left in place for the caller to remove.
 */
#include "reports/finance/grossmargin/gross_margin_farm.h"

#include <array>
#include <stdexcept>

#include "common/text/text_utils.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/finance/stock_financial_period_list.h"
#include "model/finance/stock_financial_period_list_set.h"
#include "model/finance/stock_financial_period_set.h"
#include "model/stock/enterprise.h"
#include "reports/finance/statements/statement_divisors.h"

namespace gross_margin_sources {

using D = const TPlanFinancialData&;

float Exp(D AData, TExpFinancialData::TExpense AExpense) { return AData.GetExpenses().Get(AExpense).GetDollars(); }
// Feed costs as the statement counts them: the model's feed total leaves nitrogen out.
float CropAndFeed(D d) { return d.GetExpenses().GetTotFeed().GetDollars() + Exp(d, TExpFinancialData::exNitrogen); }
// The margin and per-area lines go through this sum too, so they agree with the total expenses
// row: 300 feed, 200 stock costs and 50 interest make 550, and a revenue of 1000 leaves 450.
float Variable(D d) {
  return CropAndFeed(d) + d.GetExpenses().GetTotStock().GetDollars() + d.GetModelInterest().GetDollars();
}
float Margin(D d) { return d.GetRevenue().GetDollars() - Variable(d); }
float PlanDM(D d) { return d.GetDM(); }

constexpr int kDel = gfDelete;
// The value is 5, without the gfTotal bit, so LayOut leaves the row unmarked and the fill marks it
// as a total at the first month with data.
constexpr int kDelTotal = gfDelete | gfTotalWhenFilled;

// Rows 0 to 20, which both statements share.
constexpr std::array<TGrossMarginLine, 21> kRevenueLines = {{
    {1, "Revenue", "Sheep", "Sales - Purchases", kDel, [](D d) { return d.GetSheep().GetNetSales().GetDollars(); },
     nullptr},
    {1, "Revenue", "Sheep", "Internal Sales - Purchases", kDel,
     [](D d) { return d.GetSheep().GetNetInternalSales().GetDollars(); }, nullptr},
    {1, "Revenue", "Sheep", "Contract Grazing", kDel, [](D d) { return d.GetSheep().GetGrazingOn().GetDollars(); },
     nullptr},
    {1, "Revenue", "Sheep", "Wool", kDel, [](D d) { return d.GetStock().GetWool().GetDollars(); }, nullptr},
    {1, "Revenue", "Sheep", "Capital Value Change", kDel,
     [](D d) { return d.GetSheep().GetCapValChange().GetDollars(); }, nullptr},
    {1, "Revenue", "Sheep", "Total Sheep", kDelTotal, [](D d) { return d.GetSheep().GetRevenue().GetDollars(); },
     [](D d) { return d.GetSheep().GetDM(); }},
    {2, "Revenue", "Beef", "Sales - Purchases", kDel, [](D d) { return d.GetBeef().GetNetSales().GetDollars(); },
     nullptr},
    {2, "Revenue", "Beef", "Internal Sales - Purchases", kDel,
     [](D d) { return d.GetBeef().GetNetInternalSales().GetDollars(); }, nullptr},
    {2, "Revenue", "Beef", "Contract Grazing", kDel, [](D d) { return d.GetBeef().GetGrazingOn().GetDollars(); },
     nullptr},
    {2, "Revenue", "Beef", "Capital Value Change", kDel, [](D d) { return d.GetBeef().GetCapValChange().GetDollars(); },
     nullptr},
    {2, "Revenue", "Beef", "Total Beef", kDelTotal, [](D d) { return d.GetBeef().GetRevenue().GetDollars(); },
     [](D d) { return d.GetBeef().GetDM(); }},
    {3, "Revenue", "Deer", "Sales - Purchases", kDel, [](D d) { return d.GetDeer().GetNetSales().GetDollars(); },
     nullptr},
    {3, "Revenue", "Deer", "Internal Sales - Purchases", kDel,
     [](D d) { return d.GetDeer().GetNetInternalSales().GetDollars(); }, nullptr},
    {3, "Revenue", "Deer", "Contract Grazing", kDel, [](D d) { return d.GetDeer().GetGrazingOn().GetDollars(); },
     nullptr},
    {3, "Revenue", "Deer", "Velvet", kDel, [](D d) { return d.GetStock().GetVelvet().GetDollars(); }, nullptr},
    {3, "Revenue", "Deer", "Capital Value Change", kDel, [](D d) { return d.GetDeer().GetCapValChange().GetDollars(); },
     nullptr},
    {3, "Revenue", "Deer", "Total Deer", kDelTotal, [](D d) { return d.GetDeer().GetRevenue().GetDollars(); },
     [](D d) { return d.GetDeer().GetDM(); }},
    {4, "Revenue", "Crop & Feed", "Cash Crops", kDel,
     [](D d) { return d.GetFeed().GetCashCrop().GetIncome().GetDollars(); }, nullptr},
    {4, "Revenue", "Crop & Feed", "Surplus Feeds", kDel,
     [](D d) { return d.GetFeed().GetNonCashCrop().GetIncome().GetDollars(); }, nullptr},
    {4, "Revenue", "Crop & Feed", "Capital Value Change", kDel,
     [](D d) { return d.GetFeed().GetCapValChangeAll().GetDollars(); }, nullptr},
    {4, "Revenue", "Crop & Feed", "Total Feed", kDelTotal, [](D d) { return d.GetFeed().GetRevenue().GetDollars(); },
     PlanDM},
}};

// The two tables as one contiguous run of lines each: the shared revenue rows, then the statement's own.
template <size_t N1, size_t N2>
constexpr std::array<TGrossMarginLine, N1 + N2> Join(const std::array<TGrossMarginLine, N1>& AHead,
                                                     const std::array<TGrossMarginLine, N2>& ATail) {
  // With 21 revenue lines and 18 of its own a statement has 39, and the first tail line lands at
  // index 21.
  std::array<TGrossMarginLine, N1 + N2> lines{};
  for (size_t i = 0; i < N1; ++i) lines[i] = AHead[i];
  for (size_t i = 0; i < N2; ++i) lines[N1 + i] = ATail[i];
  return lines;
}

// The order fixes the row numbers: this table runs from 21 to 38, and TPlanRow names 21 and 35 to
// 38, so a line added or moved here needs those values changed too. The per-area line has to stay
// last, because a statement outside a comparison is cut by one line. The lines from the margin on
// lack gfDelete, which a comparison relies on when it counts rows from the end.
constexpr std::array<TGrossMarginLine, 18> kPlanTail = {{
    {5, "Revenue", "Total Revenue", "", gfTotal, [](D d) { return d.GetRevenue().GetDollars(); }, PlanDM},
    {8, "Expenses", "Crop & Feed", "Conservation", kDel, [](D d) { return Exp(d, TExpFinancialData::exConservation); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Cash Crops", kDel, [](D d) { return Exp(d, TExpFinancialData::exCashCrop); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Forage Crops", kDel, [](D d) { return Exp(d, TExpFinancialData::exForageCrop); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Purchased Feeds", kDel, [](D d) { return Exp(d, TExpFinancialData::exBoughtFeed); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Regrassing", kDel, [](D d) { return Exp(d, TExpFinancialData::exRegrassing); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Nitrogen", kDel, [](D d) { return Exp(d, TExpFinancialData::exNitrogen); },
     nullptr},
    {8, "Expenses", "Crop & Feed", "Off-Farm Grazing", kDel,
     [](D d) { return Exp(d, TExpFinancialData::exGrazingOff); }, nullptr},
    {8, "Expenses", "Crop & Feed", "Total Crop & Feed", kDelTotal, CropAndFeed, nullptr},
    {9, "Expenses", "Stock Costs", "Animal Health", kDel, [](D d) { return Exp(d, TExpFinancialData::exHealth); },
     nullptr},
    {9, "Expenses", "Stock Costs", "Shearing", kDel, [](D d) { return Exp(d, TExpFinancialData::exShearing); },
     nullptr},
    {9, "Expenses", "Stock Costs", "Velveting", kDel, [](D d) { return Exp(d, TExpFinancialData::exVelveting); },
     nullptr},
    {9, "Expenses", "Stock Costs", "Total Stock Costs", gfTotal,
     [](D d) { return d.GetExpenses().GetTotStock().GetDollars(); }, nullptr},
    {14, "Expenses", "Interest on Capital (livestock & feed)", "", kDel,
     [](D d) { return d.GetModelInterest().GetDollars(); }, nullptr},
    {15, "Expenses", "Total Variable Expenses", "", gfTotal, Variable, PlanDM},
    {16, "Gross Margin", "", "", gfTotal, Margin, PlanDM},
    {16, "", "", "", gfNone, nullptr, nullptr},
    {17, "Gross Margin per ", "", "", gfTotal | gfPerArea, Margin, nullptr},
}};
constexpr auto kPlanLines = Join(kRevenueLines, kPlanTail);

// No line of this tail has a source, since an enterprise's amounts come from another data type and
// are added by TEnterpriseRow index. Off-Farm Grazing is a stock cost here, at row 30, whereas the
// plan lists it under crop and feed at row 28. The crop and feed rows 23 to 29 get no amounts.
constexpr std::array<TGrossMarginLine, 18> kEnterpriseTail = {{
    {5, "Revenue", "Total Revenue", "", kDelTotal, nullptr, nullptr},
    {6, "Expenses", "", "", gfHeading, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Conservation", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Cash Crops", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Forage Crops", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Purchased Feeds", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Regrassing", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Nitrogen", kDel, nullptr, nullptr},
    {8, "Expenses", "Crop & Feed", "Total Crop & Feed", kDel, nullptr, nullptr},
    {9, "Expenses", "Stock Costs", "Off-Farm Grazing", kDel, nullptr, nullptr},
    {9, "Expenses", "Stock Costs", "Animal Health", kDel, nullptr, nullptr},
    {9, "Expenses", "Stock Costs", "Shearing", kDel, nullptr, nullptr},
    {9, "Expenses", "Stock Costs", "Velveting", kDel, nullptr, nullptr},
    {9, "Expenses", "Stock Costs", "Total Stock Costs", gfTotal, nullptr, nullptr},
    {14, "Expenses", "Interest", "", kDel, nullptr, nullptr},
    {15, "Expenses", "Total Expenses", "", gfTotal, nullptr, nullptr},
    {16, "Gross Margin", "", "", gfTotal, nullptr, nullptr},
    {16, "", "", "", gfNone, nullptr, nullptr},
}};
constexpr auto kEnterpriseLines = Join(kRevenueLines, kEnterpriseTail);

// The enterprise statement's rows by index.
enum TEnterpriseRow {
  // These values must match kEnterpriseLines: six sheep rows from 0, five beef rows from 6, six
  // deer rows from 11, and the tail from 21. The names after erGrazingOff count on from 30, so
  // erMargin is 37.
  erSheep = 0,
  erBeef = 6,
  erDeer = 11,
  erTotalRevenue = 21,
  erGrazingOff = 30,
  erHealth,
  erShearing,
  erVelveting,
  erTotalStock,
  erInterest,
  erTotalExpenses,
  erMargin
};

}  // namespace gross_margin_sources

std::span<const TGrossMarginLine> PlanGrossMarginLines() { return gross_margin_sources::kPlanLines; }
std::span<const TGrossMarginLine> EnterpriseGrossMarginLines() { return gross_margin_sources::kEnterpriseLines; }

// Each word ends in a space because "ha" follows directly; an unknown code gives "Gross Margin per
// ha".
const char* TGrossMarginFarm::AreaWord(char ADenomCode) {
  switch (ADenomCode) {
    case 'A':
      return "Total ";
    case 'E':
      return "Effective ";
    case 'F':
      return "Farm ";
    case 'G':
      return "Graze ";
    default:
      return "";
  }
}

void TGrossMarginFarm::LayOut(std::span<const TGrossMarginLine> ALines) {
  Clear();
  for (const TGrossMarginLine& line : ALines) {
    TReportRow& row = AddRow2(line.Category, line.Caption1, line.Caption2, line.Caption3, 0, 0, false);
    row.SetCanDelete((line.Flags & gfDelete) != 0);
    row.SetIsTotal((line.Flags & gfTotal) != 0);
    row.SetIsHeader((line.Flags & gfHeading) != 0);
  }
  // Tags are set while row and line positions still agree, so a row can be matched to its line
  // after empty rows have been removed.
  for (int i = 0; i < Count(); ++i) GetRow(i).SetTag(i);
}

// Lays out the rows, then runs the lines' functions over each month with data and adds the
// results, so a row ends as the sum of its months. If the unit has no period list, the name and
// captions are set but no amounts are added.
void TGrossMarginFarm::FillFromPlan(TPlan& APlan, bool AIsCompare, bool AIsOffset, int AUnit, char ADenomCode) {
  // Thrown before anything is changed, so the earlier rows and name are still there.
  if (!GetCal()) throw std::logic_error("A gross margin statement needs its calendar before it is filled.");
  FIsUnit = AUnit >= 0;
  NameAfter(APlan, AUnit);
  const std::span<const TGrossMarginLine> all = PlanGrossMarginLines();
  // Outside a comparison only 38 of the 39 lines are used. Row prPerArea then does not exist,
  // hence the test before its caption is set.
  const std::span<const TGrossMarginLine> lines = AIsCompare ? all : all.first(all.size() - 1);
  LayOut(lines);
  if (AIsCompare) GetRow(prPerArea).SetCaption(1, std::string("Gross Margin per ") + AreaWord(ADenomCode) + "ha");

  const float area = AIsCompare ? StatementUnitArea(APlan, AUnit, ADenomCode) : 0.0f;  // ha
  TPlanFinancialPeriodListSet* lists = APlan.GetFinancialPeriods();
  TPlanFinancialPeriodList* list = lists ? lists->GetByUnit(AUnit) : nullptr;
  if (!list) return;
  const TMonthList& months = GetCal()->GetDisplay().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    TPlanFinancialPeriodSet* set = list->GetMonthByCodeOffset(months.GetMonth(m)->GetCode(), 0, AIsOffset);
    if (!set || !set->GetAny()) continue;
    const TPlanFinancialData& data = set->GetData();
    for (int i = 0; i < Count(); ++i) {
      // Row and line share the index only because no row is removed between LayOut and this loop.
      const TGrossMarginLine& line = lines[static_cast<size_t>(i)];
      TReportRow& row = GetRow(i);
      if (line.Flags & gfPerArea) {
        // Dividing each month gives the same as dividing the sum, apart from rounding: margins of
        // 3000 and 1800 over 120 ha add 25 and 15, together 40 per ha. At an area of 0 nothing is
        // added, and the separate branch keeps the undivided margin out of the row.
        if (area > 0) row.Inc(line.Source(data) / area);
      } else if (line.Source) {
        row.Inc(line.Source(data));
      }
      if (line.DM) row.IncDM(line.DM(data));
      // Decided by the month having data, not by the amount, so a species total that comes to 0 is
      // marked as well.
      if (line.Flags & gfTotalWhenFilled) row.SetIsTotal(true);
    }
  }
}

// Adds the stock results of one enterprise month by month: its revenue to its species' rows and to
// the total, its costs scaled to what the plan charges. Unlike FillFromPlan it sets no column name
// and looks months up without the year offset.
void TGrossMarginFarm::FillFromEnterprise(TEnterprise& AEnt, int AUnit) {
  using namespace gross_margin_sources;
  if (!GetCal()) throw std::logic_error("A gross margin statement needs its calendar before it is filled.");
  FIsUnit = AUnit >= 0;
  LayOut(EnterpriseGrossMarginLines());
  TPlan* plan = TPlan::GetOwnerPlan(&AEnt);
  if (!plan) return;

  // The plan's charged over modelled cost of each kind over the display range, 1 where nothing was modelled.
  float grazing = 1, health = 1, shearing = 1, velveting = 1;
  // One ratio per kind of cost is taken for the whole display range and applied to every month.
  // Where the plan charges 1200 for health modelled at 1000 the ratio is 1.2, and a month's
  // modelled 50 becomes 60. With no plan periods for the unit the modelled costs stand as they
  // are.
  if (TPlanFinancialPeriodListSet* planLists = plan->GetFinancialPeriods())
    if (TPlanFinancialPeriodList* planList = planLists->GetByUnit(AUnit)) {
      const TPlanFinancialData& p = planList->GetDisplay().GetData();
      grazing = p.GetGrazingCostRatio();
      health = p.GetHealthCostRatio();
      shearing = p.GetShearingCostRatio();
      velveting = p.GetVelvetingCostRatio();
    }

  TStockFinancialPeriodList* list = AEnt.GetFinancialPeriods().GetByUnit(AUnit);
  if (!list) return;
  const TSpecies species = AEnt.GetSpecies();
  const TMonthList& months = GetCal()->GetDisplay().GetMonths();
  for (int m = 0; m < months.GetCount(); ++m) {
    TStockFinancialPeriodSet* set = list->GetMonthByCode(months.GetMonth(m)->GetCode(), 0);
    if (!set || !set->GetAny()) continue;
    const TStockFinancialData& d = set->GetData();
    const float revenue = d.GetRevenue().GetDollars();
    // ARow is a copy that moves down one row per value, so each list must follow the order of the
    // table's lines: for sheep, net sales go to row 0 and the revenue to row 5.
    const auto add = [this](int ARow, std::initializer_list<float> AValues) {
      for (float value : AValues) GetRow(ARow++).Inc(value);
    };
    switch (species) {
      case spSheep:
        add(erSheep, {d.GetNetSales().GetDollars(), d.GetNetInternalSales().GetDollars(), d.GetGrazingOn().GetDollars(),
                      d.GetWool().GetDollars(), d.GetCapValChange().GetDollars(), revenue});
        GetRow(erSheep + 5).SetIsTotal(true);
        break;
      case spBeef:
        add(erBeef, {d.GetNetSales().GetDollars(), d.GetNetInternalSales().GetDollars(), d.GetGrazingOn().GetDollars(),
                     d.GetCapValChange().GetDollars(), revenue});
        GetRow(erBeef + 4).SetIsTotal(true);
        break;
      case spDeer:
        add(erDeer, {d.GetNetSales().GetDollars(), d.GetNetInternalSales().GetDollars(), d.GetGrazingOn().GetDollars(),
                     d.GetVelvet().GetDollars(), d.GetCapValChange().GetDollars(), revenue});
        GetRow(erDeer + 5).SetIsTotal(true);
        break;
      // Another species has no rows of its own, but its revenue still counts in the total and the
      // margin.
      default:
        break;
    }
    // An enterprise has a single species, so the total repeats that species' revenue.
    GetRow(erTotalRevenue).Inc(revenue);
    GetRow(erTotalRevenue).SetIsTotal(true);
    // The order has to be that of rows 30 to 33, since the loop below adds costs[i] to row
    // erGrazingOff + i.
    const float costs[] = {d.GetModelGrazingOff().GetDollars() * grazing, d.GetModelHealth().GetDollars() * health,
                           d.GetModelShearing().GetDollars() * shearing,
                           d.GetModelVelveting().GetDollars() * velveting};
    float sum = 0;
    for (int i = 0; i < 4; ++i) {
      GetRow(erGrazingOff + i).Inc(costs[i]);
      sum += costs[i];
    }
    // Interest has no ratio and goes in at its modelled amount.
    const float interest = d.GetModelInterest().GetDollars();
    GetRow(erTotalStock).Inc(sum);
    GetRow(erInterest).Inc(interest);
    GetRow(erTotalExpenses).Inc(sum + interest);
    // With 5000 revenue, 1200 stock costs and 300 interest, total expenses are 1500 and the margin
    // 3500.
    GetRow(erMargin).Inc(revenue - sum - interest);
  }
}
