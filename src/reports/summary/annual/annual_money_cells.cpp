// The money tabs of the annual report: "Financial" (income and margin against pasture, feed eaten and product) and
// the farm's accounts ("Profit", "Indices", "Capital", "Expenditure").
#include "controls/grid/report_cell.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/finance/annual_financial.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/blocks.h"
#include "reports/summary/annual/annual_cell_kit.h"

namespace annual_kit {
namespace {

// Lays out two header rows over five columns. The corner spans columns 0 and 1 and both rows,
// matching the block label and row caption columns below it. Columns 2 to 4 carry an area name in
// row 0 and the word "Area" in row 1, and c - 2 indexes the names unchecked, so the tab must not
// grow past column 4 without a new name.
void FinancialHeader(TReportCell& ACell) {
  const int r = ACell.Row(), c = ACell.Col();
  if (r == 0 && c == 0) {
    ACell.SetColSpan(2);
    ACell.SetRowSpan(2);
    ACell.SetBold(false);
  } else if (r == 0 && c == 1) {
    // This cell lies under the corner's span, but it still sets the width of the caption column
    // and the line to its right.
    ACell.SetColWidth(2);
    Side(ACell, 'R');
  } else if (c >= 2) {
    static const char* const kAreas[] = {"Grazing", "Effective", "Total"};
    ACell.SetText(r == 0 ? kAreas[c - 2] : "Area");
  }
  OuterSides(ACell, 2, 5, 1);
}

// A run of rows sharing one label in column 0; First and Last are both inclusive.
struct TFinancialBlock {
  const char* Label;
  int First;
  int Last;
};
// The runs must stay contiguous from 0 to 26, because the spans, the block lines and the row tests
// in FinancialData rest on the same numbers. Moving a row means changing the captions and the
// value switch there too.
constexpr TFinancialBlock kFinancialBlocks[] = {{"GFI", 0, 2},     {"GM", 3, 5},     {"Sheep", 6, 9},
                                                {"Beef", 10, 13}, {"Deer", 14, 17}, {"Diagnostic", 18, 26}};

// Fills one body cell by column: 0 is the block label, 1 the row caption, 2 to 4 the figures per
// area. Only rows 2 and 5 divide by the column's area, so the other rows show the same figure in
// all three area columns.
void FinancialData(TReportCell& ACell, const TAnnualSource& ASource) {
  const int r = ACell.Row(), c = ACell.Col();
  if (c == 0) {
    for (const TFinancialBlock& block : kFinancialBlocks)
      if (r == block.First) {
        // Only the first row of a block gets the span and label, e.g. Beef runs from 10 to 13 and
        // spans 13 - 10 + 1 = 4 rows.
        ACell.SetRowSpan(block.Last - block.First + 1);
        Caption(ACell, block.Label);
      }
    ACell.Frame().SetVisible(true);
    // Must come after the span is set: the Diagnostic label sits in row 18 with a span of 9, so
    // its last row is 18 + 9 - 1 = 26 and it carries the table's bottom line.
    if (r + ACell.RowSpan() - 1 >= 26) Side(ACell, 'B', 2);
    return;
  }
  OuterSides(ACell, 27, 5, 2);
  for (const TFinancialBlock& block : kFinancialBlocks) {
    // A block boundary is drawn from both neighbours, as the bottom of one row and the top of the
    // next. Rows 0 and 26 are left out because OuterSides has already dealt with the table's edge.
    if (r == block.Last && r != 26) Side(ACell, 'B');
    if (r == block.First && r != 0) Side(ACell, 'T');
  }
  const std::string& cent = ASource.Cent;
  if (c == 1) {
    Side(ACell, 'L');
    Side(ACell, 'R');
    std::string text;
    if (r == 0 || r == 3) text = cent + "/kg Pot. Pasture DM";
    else if (r == 1 || r == 4) text = cent + "/kg DM Eaten";
    else if (r == 2 || r == 5) text = ASource.Dollar + "/ha";
    else if (r >= 6 && r <= 17) {
      // The three species blocks repeat the same four rows, so the remainder picks the measure:
      // row 11 gives (11 - 6) % 4 = 1, the gross margin per kg eaten. The value switch further
      // down uses the same remainder and must keep the same order.
      switch ((r - 6) % 4) {
        case 0: text = "GI / DM Eaten (" + cent + "/kg)"; break;
        case 1: text = "GM / DM Eaten (" + cent + "/kg)"; break;
        case 2: text = "kg DM Eaten / kg Product"; break;
        default: text = "GI / Product (" + cent + "/kg)"; break;
      }
    } else {
      static const char* const kDiagnostic[] = {"GI (ex.Cash Crop)", "GM (ex.Cash Crop)", "Pot DM (unweighted)",
                                                "Start Cover",       "End Cover",         "Cover Change",
                                                "Area (ha)",         "Cover Change * Area", "Pot DM (less Cover Change)"};
      if (r >= 18 && r <= 26) text = kDiagnostic[r - 18];
    }
    Caption(ACell, text, 2);
    return;
  }
  if (c == 2) Side(ACell, 'L');
  // Set before the plan check, so cells left empty for want of a plan have the same number format.
  ACell.SetDecimals(1);
  if (!ASource.Plan) return;
  const TAnnualFigures& f = ASource.Figures;
  // Columns 2, 3 and 4 become area indexes 0, 1 and 2, in the order of the header's names.
  const double area = ASource.Areas.Get(c - 2);
  if (r >= 6 && r <= 17) {
    // Integer division picks the species and the remainder picks the measure. Row 13 gives 7 / 4 =
    // 1 for beef and 7 % 4 = 3 for income over product. The four arrays must therefore list sheep,
    // beef and deer in block order.
    const int species = (r - 6) / 4;
    const float gi[] = {f.FGISheep, f.FGIBeef, f.FGIDeer};
    const float gm[] = {f.FGMSheep, f.FGMBeef, f.FGMDeer};
    const float dm[] = {f.FDMSheep, f.FDMBeef, f.FDMDeer};
    const float prod[] = {f.FProdSheep, f.FProdBeef, f.FProdDeer};
    switch ((r - 6) % 4) {
      // The factor 100 turns dollars into cents to suit the caption: 50,000 of income on 400,000
      // kg eaten shows 12.5.
      case 0: Ratio(ACell, gi[species] * 100.0, dm[species], 1); break;
      case 1: Ratio(ACell, gm[species] * 100.0, dm[species], 1); break;
      // One weight over another, so no factor of 100 here.
      case 2: Ratio(ACell, dm[species], prod[species], 1); break;
      default: Ratio(ACell, gi[species] * 100.0, prod[species], 1); break;
    }
    return;
  }
  switch (r) {
    // Rows 0 and 3 divide by FPGR2, the figure shown in row 26, not by the unweighted FPGR of row
    // 20.
    case 0: Ratio(ACell, f.FGINoCashCrop * 100.0, f.FPGR2, 1); break;
    case 1: Ratio(ACell, f.FGINoCashCrop * 100.0, f.FDMAll, 1); break;
    // Stays in dollars per hectare, hence no factor of 100 and no decimals.
    case 2: Ratio(ACell, f.FGINoCashCrop, area, 0); break;
    case 3: Ratio(ACell, f.FGMNoCashCrop * 100.0, f.FPGR2, 1); break;
    case 4: Ratio(ACell, f.FGMNoCashCrop * 100.0, f.FDMAll, 1); break;
    case 5: Ratio(ACell, f.FGMNoCashCrop, area, 0); break;
    case 18: Value(ACell, f.FGINoCashCrop, 0); break;
    case 19: Value(ACell, f.FGMNoCashCrop, 0); break;
    case 20: Value(ACell, f.FPGR, 0); break;
    case 21: Value(ACell, f.FCoverStart, 0); break;
    case 22: Value(ACell, f.FCoverEnd, 0); break;
    // Widening to double first makes the subtraction run in double, not in float.
    case 23: Value(ACell, double{f.FCoverEnd} - f.FCoverStart, 0); break;
    case 24: Value(ACell, f.FArea, 0); break;
    // Derived as the difference of the two pasture totals, not as row 23 times row 24. Row 20 less
    // row 25 therefore gives row 26: 500,000 - 20,000 = 480,000.
    case 25: Value(ACell, double{f.FPGR} - f.FPGR2, 0); break;
    case 26: Value(ACell, f.FPGR2, 0); break;
    default: break;
  }
}

// The accounts' sources: the farm's record and the plan's financial data of the display range.
struct TAccounts {
  // Both pointers refer to data held elsewhere and either can be null on its own, so a caller must
  // test the ones it reads.
  TAnnualFinancial* AF = nullptr;
  const TPlanFinancialData* F = nullptr;
  float AreaTotal = 0;
};

// Collects the sources afresh for each cell. Without a plan it returns the empty defaults; with
// one, a missing farm leaves AF null and a missing financial set leaves F null, while the area is
// still filled in.
TAccounts AccountsOf(const TAnnualSource& ASource) {
  TAccounts result;
  if (!ASource.Plan) return result;
  if (TFarm* farm = ASource.Plan->GetOwnerFarm()) result.AF = &farm->GetAnnualFinancial();
  if (TPlanFinancialPeriodSet* set = AnnualDisplayFinancial(*ASource.Plan)) result.F = &set->GetData();
  result.AreaTotal = ASource.Plan->GetBlocks().GetAreaTotal(-1);
  return result;
}

// The divisor of a money column: 1 for totals, the total block area per ha, tonnes of FPGR2 per tDM.
double Divisor(int AColumnKind, const TAccounts& AAccounts, const TAnnualSource& ASource) {
  switch (AColumnKind) {
    case 0: return 1;
    case 1: return AAccounts.AreaTotal;
    default: return ASource.Figures.FPGR2 / 1000.0;
  }
}

// Writes the single header row of the four accounts tabs. "Capital" needs its own captions because
// it has two closing columns before the ratios, five columns in all; "Profit" and "Expenditure"
// share the default set of four. The captions are indexed by column unchecked, so a tab's column
// count must not exceed its list.
void AccountsHeader(TReportCell& ACell, const TAnnualSource& ASource, int ACols) {
  const int c = ACell.Col();
  const std::string& d = ASource.Dollar;
  std::string text;
  switch (ACell.Group()) {
    case agIndices: text = c == 0 ? "Index" : "Value"; break;
    case agCapital: {
      // Built on each call, not static, because the currency text comes from the source.
      const std::string kCaptions[] = {"", "Last Year Close " + d, "This Year Close " + d, d + " / ha", d + " / tDM"};
      text = kCaptions[c];
      break;
    }
    default: {
      const std::string kCaptions[] = {"", "Total " + d, d + " / ha", d + " / tDM"};
      text = kCaptions[c];
      break;
    }
  }
  if (c == 0) ACell.SetColWidth(2);
  ACell.SetText(text);
  if (ACell.Group() != agCapital) ACell.Frame().SetColor(0x000000);
  Side(ACell, 'T');
  Side(ACell, 'B');
  if (c == 0) Side(ACell, 'L');
  // The right edge depends on the tab, which is why the caller passes in the column count.
  if (c == ACols - 1) Side(ACell, 'R', 2);
}

// The rows after which a block line runs, by tab; −1 ends each list.
void BlockLines(TReportCell& ACell, const int* ALastRows) {
  for (const int* last = ALastRows; *last >= 0; ++last) {
    if (ACell.Row() == *last) Side(ACell, 'B');
    if (ACell.Row() == *last + 1) Side(ACell, 'T');
  }
}

// Column 0 holds captions; columns 1 to 3 show one amount as a total, per hectare and per tDM. The
// amount is chosen by row first and divided once at the end, so the three columns stay consistent.
void ProfitCell(TReportCell& ACell, const TAnnualSource& ASource) {
  // These last rows are the gross sheep, beef and deer incomes and the total income; the captions,
  // bold rows and value switch use the same numbering.
  static const int kBlocks[] = {3, 6, 10, 13, -1};
  static const char* const kCaptions[] = {
      "Sheep Sales - Purchases", "Wool Income", "Sheep Capital Value Change", "Gross Sheep Income",
      "Beef Sales - Purchases", "Beef Capital Value Change", "Gross Beef Income", "Deer Sales - Purchases", "Velvet",
      "Deer Capital Value Change", "Gross Deer Income", "Gross Farm(Stock) Income", "Other Income", "Total Income",
      "Farm Working Expenses", "Economic Farm Surplus"};
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 16, 4, 1);
  BlockLines(ACell, kBlocks);
  if (c == 0) {
    Caption(ACell, r < 16 ? kCaptions[r] : "", 2);
    ACell.SetBold(r == 3 || r == 6 || r == 10 || r == 13 || r == 15);
    return;
  }
  ACell.SetBlankZero(true);
  const TAccounts a = AccountsOf(ASource);
  // Both sources are required, since the gross sheep income mixes plan figures with the farm's
  // accounts. If either is absent, the value cells stay empty.
  if (!a.F || !a.AF) return;
  const TPlanFinancialData& f = *a.F;
  TAnnualFinancial& af = *a.AF;
  const double woolIncome = af.GetWool().Income;
  const double otherIncome = af.GetOtherIncome().Total();
  const double working = af.GetExpenditure().TotWorking();
  // Takes the plan's wool dollars out of sheep revenue and puts in the accounts' wool income, so
  // that wool counts once and agrees with row 1. With revenue 100,000, plan wool 12,000 and
  // accounts wool 15,000 the result is 103,000.
  const double grossSheep = double{f.GetSheep().GetRevenue().GetDollars()} - f.GetSheep().GetWool().GetDollars() + woolIncome;
  // Uses the adjusted sheep figure, so the wool replacement carries through to rows 11, 13 and 15.
  const double grossStock = grossSheep + f.GetBeef().GetRevenue().GetDollars() + f.GetDeer().GetRevenue().GetDollars();
  double value = 0;
  switch (r) {
    case 0: value = f.GetSheep().GetNetSales().GetDollars(); break;
    case 1: value = woolIncome; break;
    case 2: value = f.GetSheep().GetCapValChange().GetDollars(); break;
    case 3: value = grossSheep; break;
    case 4: value = f.GetBeef().GetNetSales().GetDollars(); break;
    case 5: value = f.GetBeef().GetCapValChange().GetDollars(); break;
    // Beef and deer gross income come straight from revenue and are not added up from the rows
    // above them.
    case 6: value = f.GetBeef().GetRevenue().GetDollars(); break;
    case 7: value = f.GetDeer().GetNetSales().GetDollars(); break;
    case 8: value = f.GetDeer().GetVelvet().GetDollars(); break;
    case 9: value = f.GetDeer().GetCapValChange().GetDollars(); break;
    case 10: value = f.GetDeer().GetRevenue().GetDollars(); break;
    case 11: value = grossStock; break;
    case 12: value = otherIncome; break;
    case 13: value = otherIncome + grossStock; break;
    case 14: value = working; break;
    // With other income 20,000, stock income 300,000 and working expenses 200,000, row 13 shows
    // 320,000 and this row 120,000.
    case 15: value = otherIncome + grossStock - working; break;
    default: return;
  }
  // Columns 1, 2 and 3 map to divisor kinds 0, 1 and 2. Totals are shown in whole units and the
  // two ratios with two decimals.
  Ratio(ACell, value, Divisor(c - 1, a, ASource), c == 1 ? 0 : 2, true);
}

// Shows ready-made annual figures and ratios between them in one value column. The farm's accounts
// supply only the expenses of rows 0 and 1, yet without them the whole column stays empty.
void IndicesCell(TReportCell& ACell, const TAnnualSource& ASource) {
  static const char* const kCaptions[] = {"Farm Working Exp. as % GFI", "Interest and Rent as % GFI", "Return on Capital",
                                          "Return on Equity", "Equity Change", "Capital Value / GFI", "GFI", "EFS",
                                          "Capital", "Equity"};
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 10, 2, 2);
  // Sets the plain amounts in rows 6 to 9 apart from the indices above, which use them as
  // numerators or divisors.
  ACell.SetItalic(r >= 6);
  if (c == 0) {
    Caption(ACell, r < 10 ? kCaptions[r] : "", 2);
    return;
  }
  ACell.SetBlankZero(true);
  const TAccounts a = AccountsOf(ASource);
  if (!a.AF) return;
  TAnnualFinancial& af = *a.AF;
  const TAnnualFigures& f = ASource.Figures;
  switch (r) {
    case 0: Ratio(ACell, af.GetExpenditure().TotWorking() * 100.0, f.FGFI, 1); break;
    case 1: Ratio(ACell, af.GetExpenditure().InterestAndRent() * 100.0, f.FGFI, 1); break;
    // A percentage: a surplus of 90,000 on capital of 3,000,000 shows 3.0. Row 5 below is a plain
    // multiple and so has no factor of 100.
    case 2: Ratio(ACell, f.FEFS * 100.0, f.FCapital, 1); break;
    case 3: Ratio(ACell, f.FEFS * 100.0, f.FEquity, 1); break;
    case 4: Value(ACell, f.FEquityChange, 0); break;
    case 5: Ratio(ACell, f.FCapital, f.FGFI, 1); break;
    case 6: Value(ACell, f.FGFI, 0); break;
    case 7: Value(ACell, f.FEFS, 0); break;
    case 8: Value(ACell, f.FCapital, 0); break;
    case 9: Value(ACell, f.FEquity, 0); break;
    default: break;
  }
}

// Column 1 shows the opening value and columns 2 to 4 the closing value as a total, per hectare
// and per tDM. On-farm stock comes from the plan's financial data, off-farm stock from the
// accounts' grazings, and the remaining rows from the accounts.
void CapitalCell(TReportCell& ACell, const TAnnualSource& ASource) {
  static const int kBlocks[] = {9, 10, 13, -1};
  static const char* const kCaptions[] = {
      "Land & Buildings", "Plant & Machinery", "Other Assets", "Capital Value of Sheep (on farm)",
      "Capital Value of Sheep (off farm)", "Capital Value of Beef (on farm)", "Capital Value of Beef (off farm)",
      "Capital Value of Deer (on farm)", "Capital Value of Deer (off farm)", "Total Assets", "Total Liabilities",
      "Crop Income", "Crop Expenditure", "Crop Gross Margin", "Other Income (incl. Rent)",
      "Total \"Other\" Income"};
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 16, 5, 2);
  BlockLines(ACell, kBlocks);
  if (c == 0) {
    Caption(ACell, r < 16 ? kCaptions[r] : "", 2);
    ACell.SetBold(r == 9 || r == 10 || r == 13 || r == 15);
    return;
  }
  ACell.SetBlankZero(true);
  const TAccounts a = AccountsOf(ASource);
  if (!a.F || !a.AF) return;
  // Rows 11 to 15 are income figures with no opening and closing pair, so they appear once, in
  // column 1.
  if (r >= 11 && c > 1) return;
  const TPlanFinancialData& f = *a.F;
  TAnnualFinancial& af = *a.AF;
  const bool open = c == 1;
  const TAFCapital& capital = open ? af.GetCapitalOpen() : af.GetCapitalClose();
  const TAFGrazingList& grazings = af.GetGrazings();
  // Picks the opening or closing value of a stock class to suit the column, so the on-farm rows
  // and the asset total make the same choice.
  const auto stock = [&](const TStockFinancialData& AData) {
    return open ? AData.GetCapValStart().GetDollars() : AData.GetCapValEnd().GetDollars();
  };
  double value = 0;
  switch (r) {
    case 0: value = capital.Land; break;
    case 1: value = capital.Plant; break;
    case 2: value = capital.Other; break;
    case 3: value = stock(f.GetSheep()); break;
    case 4: value = open ? grazings.GetCapValOpenSheep() : grazings.GetCapValCloseSheep(); break;
    case 5: value = stock(f.GetBeef()); break;
    case 6: value = open ? grazings.GetCapValOpenBeef() : grazings.GetCapValCloseBeef(); break;
    case 7: value = stock(f.GetDeer()); break;
    case 8: value = open ? grazings.GetCapValOpenDeer() : grazings.GetCapValCloseDeer(); break;
    case 9:
      // Adds the sources' own totals, not rows 0 to 8. A change to how one of those rows is read
      // does not reach this total by itself.
      value = double{capital.Assets()} + stock(f.GetStock()) + (open ? grazings.GetCapValOpen() : grazings.GetCapValClose());
      break;
    case 10: value = capital.Liabilities; break;
    case 11: value = af.GetOtherIncome().CropSales; break;
    case 12: value = af.GetOtherIncome().CropExp; break;
    case 13: value = af.GetOtherIncome().CropGM(); break;
    case 14: value = af.GetOtherIncome().Other; break;
    case 15: value = af.GetOtherIncome().Total(); break;
    default: return;
  }
  // Opening values and the income rows are printed undivided; only closing values go on to the
  // divisor.
  if (open) {
    Value(ACell, value, 0);
    return;
  }
  // Here the shift is 2, so columns 2, 3 and 4 give kinds 0, 1 and 2. Only the per tDM column has
  // decimals.
  Ratio(ACell, value, Divisor(c - 2, a, ASource), c == 4 ? 2 : 0, true);
}

// Shows farm expenses with the same three value columns as the profit tab. It needs only the
// accounts, so a missing financial set does not empty it.
void ExpenditureCell(TReportCell& ACell, const TAnnualSource& ASource) {
  static const int kBlocks[] = {7, 12, 16, 19, -1};
  static const char* const kCaptions[] = {
      "Wages", "Animal Health", "Electricity", "Freight", "Feed Costs", "Shearing", "Vehicle Expenses", "Fertiliser",
      "Fencing R&M", "Tracks & Dam R&M", "Building R&M", "Other R&M", "Total R&M", "Insurance", "Rates",
      "Other Standing Charges", "Total Standing Charges", "Administration", "Depreciation",
      "Total Farm Working Expenses", "Interest & Rent"};
  const int r = ACell.Row(), c = ACell.Col();
  OuterSides(ACell, 21, 4, 2);
  BlockLines(ACell, kBlocks);
  if (c == 0) {
    Caption(ACell, r < 21 ? kCaptions[r] : "", 2);
    ACell.SetBold(r == 12 || r == 16 || r == 19);
    return;
  }
  ACell.SetBlankZero(true);
  const TAccounts a = AccountsOf(ASource);
  if (!a.AF) return;
  const TAFExpenditure& e = a.AF->GetExpenditure();
  // Runs parallel to the captions, with the subtotals at 12, 16 and 19 where the bold rows and
  // block lines expect them. Insert a new expense in both lists and shift those numbers. Entries
  // must be float, since a double variable or call result would be a narrowing error inside the
  // braces.
  const float kValues[] = {e.Wages,     e.Health,   e.Power,         e.Freight,        e.Feed,
                           e.Shear,     e.Vehicle,  e.Fertiliser,    e.Fence,          e.Track,
                           e.Building,  e.OtherRM,  e.TotRM(),       e.Insurance,      e.Rates,
                           e.OtherStanding, e.TotStanding(), e.Administration, e.Depreciation, e.TotWorking(),
                           e.InterestAndRent()};
  // Keeps rows beyond the 21 entries from indexing past the array.
  if (r >= 21) return;
  Ratio(ACell, kValues[r], Divisor(c - 1, a, ASource), c == 1 ? 0 : 2, true);
}

}  // namespace

// Any band other than the header is treated as data.
void FinancialCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  if (ABand == abHeader)
    FinancialHeader(ACell);
  else
    FinancialData(ACell, ASource);
}

void AccountsCell(TAnnualBand ABand, TReportCell& ACell, const TAnnualSource& ASource) {
  if (ABand == abHeader) {
    // Only the column count is used here, to find the right edge of a tab whose width varies.
    const int cols = AnnualGroupShape(ACell.Group(), 0, 0).Cols;
    AccountsHeader(ACell, ASource, cols);
    return;
  }
  switch (ACell.Group()) {
    case agProfit: ProfitCell(ACell, ASource); break;
    case agIndices: IndicesCell(ACell, ASource); break;
    case agCapital: CapitalCell(ACell, ASource); break;
    case agExpenditure: ExpenditureCell(ACell, ASource); break;
    default: break;
  }
}

}  // namespace annual_kit
