/*
 * Defines both statements as tables in which each line carries its captions, its flags and a
 * function that reads its amount from a month's results. Each statement is joined from its own top
 * part, the shared working expenses and its own bottom part. The joined table is built once and
 * handed out as a view, and a line's index in it serves as the row's tag. The order of the entries
 * is therefore both the printed order and the key by which a line is found again.
 */
#include "reports/finance/statements/statement_lines.h"

#include "model/finance/exp_financial_data.h"
#include "model/finance/feed_class_financial_data.h"
#include "model/finance/feed_financial_data.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/stock_financial_data.h"

#include <iterator>
#include <vector>

namespace statement_line_sources {

using D = const TPlanFinancialData&;

// The lines call this through lambdas without captures, because the table stores plain function
// pointers; each lambda therefore has to name its expense kind itself.
float Exp(D AData, TExpFinancialData::TExpense AExpense) { return AData.GetExpenses().Get(AExpense).GetDollars(); }

// Revenue less the operating expenses (the economic farm surplus), and less rent and interest (the profit).
float Surplus(D d) { return d.GetRevenue1().GetDollars() - d.GetExpenses().GetTotOperating().GetDollars(); }
// Starts from the surplus, so a change there carries through to the profit: revenue of 50000 less
// operating expenses of 30000 gives a surplus of 20000, and interest of 5000 and a lease of 4000
// leave a profit of 11000.
float Profit(D d) {
  return Surplus(d) - d.GetExpenses().GetInterest().GetDollars() - d.GetExpenses().GetLease().GetDollars();
}
// Stock and feed are added here, and the sum serves both the total revenue line and the surplus
// line of the cash statement, which keeps the two in agreement.
float CashRevenue(D d) {
  return d.GetStock().GetCashRevenue().GetDollars() + d.GetFeed().GetCashRevenue().GetDollars();
}
// The first part is the figure the profit and loss statement shows as its total farm working
// expense; the second adds the model's total of other expenses. As with the revenue, the total
// line and the surplus line share this sum.
float CashExpenses(D d) {
  return d.GetExpenses().GetTotCash().GetDollars() + d.GetExpenses().GetTotOther().GetDollars();
}
// Spacer lines need a real function because the source of every line is called without a null
// check. Returning 0 keeps the row's sum at 0.
float Nothing(D) { return 0; }

// The expense lines both statements share (profit and loss lines 19 to 44, cash lines 12 to 37).
const TStatementLine kWorking[] = {
    {7, "Expenses", "Wages", "Wages", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exWages); }},
    {7, "Expenses", "Wages", "Management Wage", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exMgtWage); }},
    {8, "Expenses", "Stock", "Animal Health", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exHealth); }},
    {8, "Expenses", "Stock", "Shearing", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exShearing); }},
    {8, "Expenses", "Stock", "Velveting", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exVelveting); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Conservation", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exConservation); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Cash Crops", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exCashCrop); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Forage Crops", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exForageCrop); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Purchased Feeds", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exBoughtFeed); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Regrassing", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exRegrassing); }},
    {10, "Expenses", "Feed/Crop/Grazing", "Grazing", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exGrazingOff); }},
    {11, "Expenses", "Fertiliser", "Fertiliser (Excl. N & Lime)", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exFertiliser); }},
    {11, "Expenses", "Fertiliser", "Nitrogen", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exNitrogen); }},
    {11, "Expenses", "Fertiliser", "Lime", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exLime); }},
    {12, "Expenses", "Other Farm Working", "Irrigation Charges", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exIrrigation); }},
    {12, "Expenses", "Other Farm Working", "Weed & Pest Control", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exWeedPest); }},
    {12, "Expenses", "Other Farm Working", "Vehicle Expenses", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exVehicles); }},
    {12, "Expenses", "Other Farm Working", "Fuel", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exFuel); }},
    {12, "Expenses", "Other Farm Working", "Repairs & Maintenance", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exRMLand); }},
    {12, "Expenses", "Other Farm Working", "Freight & Cartage", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exFreight); }},
    {12, "Expenses", "Other Farm Working", "Electricity", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exElectricity); }},
    {12, "Expenses", "Other Farm Working", "Other Expenses", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exOtherWorking); }},
    {14, "Expenses", "Standing Charges", "Administration Expenses", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exAdmin); }},
    {14, "Expenses", "Standing Charges", "Insurance", sfDelete,
     [](D d) { return Exp(d, TExpFinancialData::exInsurance); }},
    {14, "Expenses", "Standing Charges", "ACC Levies", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exACC); }},
    {14, "Expenses", "Standing Charges", "Rates", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exRates); }},
};

// For the subtotals of a species or of crop and feed: the row may be removed while it is empty,
// and it is marked as a total only once a month has brought data.
constexpr int kTotalAfter = sfDelete | sfTotalAfterData;

const TStatementLine kProfitLossTop[] = {
    {1, "Revenue", "Sheep", "Sales - Purchases", sfDelete, [](D d) { return d.GetSheep().GetNetSales().GetDollars(); }},
    {1, "Revenue", "Sheep", "Contract Grazing", sfDelete, [](D d) { return d.GetSheep().GetGrazingOn().GetDollars(); }},
    {1, "Revenue", "Sheep", "Wool", sfDelete, [](D d) { return d.GetStock().GetWool().GetDollars(); }},
    {1, "Revenue", "Sheep", "Capital Value Change", sfDelete,
     [](D d) { return d.GetSheep().GetCapValChange().GetDollars(); }},
    {1, "Revenue", "Sheep", "Total", kTotalAfter, [](D d) { return d.GetSheep().GetRevenue1().GetDollars(); }},
    {2, "Revenue", "Beef", "Sales - Purchases", sfDelete, [](D d) { return d.GetBeef().GetNetSales().GetDollars(); }},
    {2, "Revenue", "Beef", "Contract Grazing", sfDelete, [](D d) { return d.GetBeef().GetGrazingOn().GetDollars(); }},
    {2, "Revenue", "Beef", "Capital Value Change", sfDelete,
     [](D d) { return d.GetBeef().GetCapValChange().GetDollars(); }},
    {2, "Revenue", "Beef", "Total", kTotalAfter, [](D d) { return d.GetBeef().GetRevenue1().GetDollars(); }},
    {3, "Revenue", "Deer", "Sales - Purchases", sfDelete, [](D d) { return d.GetDeer().GetNetSales().GetDollars(); }},
    {3, "Revenue", "Deer", "Contract Grazing", sfDelete, [](D d) { return d.GetDeer().GetGrazingOn().GetDollars(); }},
    {3, "Revenue", "Deer", "Velvet", sfDelete, [](D d) { return d.GetStock().GetVelvet().GetDollars(); }},
    {3, "Revenue", "Deer", "Capital Value Change", sfDelete,
     [](D d) { return d.GetDeer().GetCapValChange().GetDollars(); }},
    {3, "Revenue", "Deer", "Total", kTotalAfter, [](D d) { return d.GetDeer().GetRevenue1().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Cash Crops", sfDelete,
     [](D d) { return d.GetFeed().GetCashCrop().GetIncome().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Surplus Feeds", sfDelete,
     [](D d) { return d.GetFeed().GetNonCashCrop().GetIncome().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Capital Value Change", sfDelete,
     [](D d) { return d.GetFeed().GetCapValChangeAll().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Total", kTotalAfter, [](D d) { return d.GetFeed().GetRevenue().GetDollars(); }},
    {5, "Revenue", "Total Revenue", "", sfTotal, [](D d) { return d.GetRevenue1().GetDollars(); }},
};

const TStatementLine kProfitLossBottom[] = {
    {15, "Expenses", "Total Farm Working Expense", "", sfTotal,
     [](D d) { return d.GetExpenses().GetTotCash().GetDollars(); }},
    {16, "Expenses", "Depreciation", "", sfNone, [](D d) { return Exp(d, TExpFinancialData::exDepreciation); }},
    {17, "Expenses", "Total Farm Expenses", "", sfTotal,
     [](D d) { return d.GetExpenses().GetTotOperating().GetDollars(); }},
    {18, "Economic Farm Surplus (EFS)", "", "", sfTotal, Surplus},
    {19, "Other Expenses", "", "Rent/Leases", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exLease); }},
    {19, "Other Expenses", "", "Interest", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exInterest); }},
    {20, "Farm Profit before Tax", "", "", sfTotal, Profit},
    {20, "", "", "", sfNone, Nothing},
    {21, "Farm Profit per ha before Tax", "", "", sfTotal | sfPerArea, Profit},
};

const TStatementLine kCashTop[] = {
    {1, "Revenue", "Sheep", "Sales - Purchases", sfDelete, [](D d) { return d.GetSheep().GetNetSales().GetDollars(); }},
    {1, "Revenue", "Sheep", "Contract Grazing", sfDelete, [](D d) { return d.GetSheep().GetGrazingOn().GetDollars(); }},
    {1, "Revenue", "Sheep", "Wool", sfDelete, [](D d) { return d.GetStock().GetWool().GetDollars(); }},
    {2, "Revenue", "Beef", "Sales - Purchases", sfDelete, [](D d) { return d.GetBeef().GetNetSales().GetDollars(); }},
    {2, "Revenue", "Beef", "Contract Grazing", sfDelete, [](D d) { return d.GetBeef().GetGrazingOn().GetDollars(); }},
    {3, "Revenue", "Deer", "Sales - Purchases", sfDelete, [](D d) { return d.GetDeer().GetNetSales().GetDollars(); }},
    {3, "Revenue", "Deer", "Contract Grazing", sfDelete, [](D d) { return d.GetDeer().GetGrazingOn().GetDollars(); }},
    {3, "Revenue", "Deer", "Velvet", sfDelete, [](D d) { return d.GetStock().GetVelvet().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Cash Crops", sfDelete,
     [](D d) { return d.GetFeed().GetCashCrop().GetIncome().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Surplus Feeds", sfDelete,
     [](D d) { return d.GetFeed().GetNonCashCrop().GetIncome().GetDollars(); }},
    {4, "Revenue", "Crop & Feed", "Total", sfDelete, [](D d) { return d.GetFeed().GetCashRevenue().GetDollars(); }},
    {5, "Revenue", "Total Cash Revenue", "", sfTotal, CashRevenue},
};

const TStatementLine kCashBottom[] = {
    {15, "Expenses", "Other", "Rent/Lease", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exLease); }},
    {15, "Expenses", "Other", "Interest", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exInterest); }},
    {15, "Expenses", "Other", "Principal", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exPrincipal); }},
    {15, "Expenses", "Other", "Drawings", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exDrawings); }},
    {15, "Expenses", "Other", "Taxation", sfDelete, [](D d) { return Exp(d, TExpFinancialData::exTaxation); }},
    {16, "Expenses", "Total Cash Expenses", "", sfTotal, CashExpenses},
    {18, "Cash Surplus/Deficit", "", "", sfTotal, [](D d) { return CashRevenue(d) - CashExpenses(d); }},
    {18, "", "", "", sfNone, Nothing},
};

// Copying the lines is cheap and leaves nothing dangling: the captions are string literals and the
// sources are plain functions, both of which last as long as the program.
std::vector<TStatementLine> Join(std::span<const TStatementLine> ATop, std::span<const TStatementLine> ABottom) {
  std::vector<TStatementLine> lines(ATop.begin(), ATop.end());
  lines.insert(lines.end(), std::begin(kWorking), std::end(kWorking));
  lines.insert(lines.end(), ABottom.begin(), ABottom.end());
  return lines;
}

// The parts count 19, 26 and 9 lines. Adding or removing one stops the build here, a reminder that
// the indices given in the comments and the cut of the last line depend on the count.
static_assert(std::size(kProfitLossTop) + std::size(kWorking) + std::size(kProfitLossBottom) == 54);
// Here the parts count 12, 26 and 8. A new shared expense breaks both checks, since it lengthens
// both statements.
static_assert(std::size(kCashTop) + std::size(kWorking) + std::size(kCashBottom) == 46);

}  // namespace statement_line_sources

std::span<const TStatementLine> ProfitLossLines() {
  // Built on the first call and kept until the program ends, so the returned view stays valid
  // after the call. The language makes this initialisation run once even when several threads call
  // together.
  static const std::vector<TStatementLine> kLines =
      statement_line_sources::Join(statement_line_sources::kProfitLossTop, statement_line_sources::kProfitLossBottom);
  return kLines;
}

std::span<const TStatementLine> CashLines() {
  // Kept apart from the other table, so a tag has meaning only with the table it came from: tag 19
  // is wages in the profit and loss statement but forage crops in this one.
  static const std::vector<TStatementLine> kLines =
      statement_line_sources::Join(statement_line_sources::kCashTop, statement_line_sources::kCashBottom);
  return kLines;
}

float StatementLineValue(std::span<const TStatementLine> ALines, int ATag, const TPlanFinancialData& AData) {
  // The negative test has to come before the cast to size_t, which would turn -1 into a huge
  // index. With the 54 profit and loss lines, tag 53 is the last accepted and 54 gives 0.
  if (ATag < 0 || ATag >= static_cast<int>(ALines.size())) return 0;
  return ALines[static_cast<size_t>(ATag)].Source(AData);
}
