/*
 * Condenses a plan's land, stock and financial results into one flat set of figures and lays them
 * out as a table of amounts and ratios. ReadKPIReportFigures does all the reading from the plan;
 * Update then stores a copy, and the cell methods work from that copy alone, so a changed plan
 * shows only after both have run again. Ratios are not stored: DataCell divides at drawing time,
 * choosing the divisor by column and species. The month codes from KPIRangeItems are the ones
 * ReadKPIReportFigures accepts.
 */
#include "reports/analysis/kpi_report.h"

#include <type_traits>

#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/finance/financial_parameter.h"
#include "model/finance/plan_financial_data.h"
#include "model/finance/plan_financial_period_list.h"
#include "model/finance/plan_financial_period_list_set.h"
#include "model/finance/plan_financial_period_set.h"
#include "model/finance/stock_financial_data.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/simple_field.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/livestock_species.h"

namespace {

// The set of a list for the whole display range (AMonthCode 0) or for one month; none when the list has none.
template <class TList>
auto* RangeSet(TList* AList, int AMonthCode) {
  using TSet = std::remove_reference_t<decltype(AList->GetDisplay())>;
  // The cast is needed because the return type is deduced: both returns must yield the same
  // pointer type, and a bare nullptr has none to deduce.
  if (!AList) return static_cast<TSet*>(nullptr);
  // The display set is a member reached by reference and so is present whenever the list is; the
  // month lookup can give null, which callers test for.
  return AMonthCode == 0 ? &AList->GetDisplay() : AList->GetMonthByCode(AMonthCode, 0);
}

// Adds in double but rounds back to float, so a running total is rounded after each step.
float Add(float ASum, float AValue) { return static_cast<float>(double{ASum} + AValue); }

}  // namespace

// One month code selects the land, stock and financial sets, so all figures cover the same period.
// Each source is tested by itself: a missing one leaves its own fields at 0 while the others are
// still read. The product figures are derived from carcass, wool and velvet and therefore have to
// come after both the enterprise loop and the stock block.
TKPIReportFigures ReadKPIReportFigures(TPlan& APlan, int AMonthCode, char ADenom, int AUnit) {
  TKPIReportFigures f;
  TLandPeriodSet* land = RangeSet(APlan.GetLandPeriods() ? APlan.GetLandPeriods()->GetAllUnits() : nullptr, AMonthCode);
  TStockPeriodSet* stock =
      RangeSet(APlan.GetStockPeriods() ? APlan.GetStockPeriods()->GetAllUnits() : nullptr, AMonthCode);
  TPlanFinancialPeriodSet* money =
      RangeSet(APlan.GetFinancialPeriods() ? APlan.GetFinancialPeriods()->GetAllUnits() : nullptr, AMonthCode);

  // Conserved dry matter is fetched by month code rather than from a period set, so the whole
  // range has to be summed month by month; without a calendar it stays 0.
  if (AMonthCode != 0) {
    f.Cons = APlan.GetPastoralBlocks().GetConsDM(AMonthCode);
  } else if (const TCalendar* cal = APlan.GetCal()) {
    const TMonthList& months = cal->GetDisplay().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i)
      f.Cons = Add(f.Cons, APlan.GetPastoralBlocks().GetConsDM(months.GetMonth(i)->GetCode()));
  }

  TEnterpriseList& enterprises = APlan.GetEnterprises();
  for (int i = 0; i < enterprises.GetCount(); ++i) {
    TEnterprise* ent = enterprises.GetEnterprise(i);
    // An enterprise with no set for the period is skipped and leaves the species sums as they are.
    TStockPeriodSet* set = ent ? RangeSet(ent->GetStockPeriods().GetAllUnits(), AMonthCode) : nullptr;
    if (!set) continue;
    const TStockSubData& onFarm = set->GetData().GetOnFarm();
    const float cwt = onFarm.GetCarcassWtChange();
    const float dm = onFarm.GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetTotal();
    switch (ent->GetSpecies()) {
      case spSheep:
        f.CwtSheep = Add(f.CwtSheep, cwt);
        f.DMSheep = Add(f.DMSheep, dm);
        break;
      case spBeef:
        f.CwtBeef = Add(f.CwtBeef, cwt);
        f.DMBeef = Add(f.DMBeef, dm);
        break;
      case spDeer:
        f.CwtDeer = Add(f.CwtDeer, cwt);
        f.DMDeer = Add(f.DMDeer, dm);
        break;
      default: break;  // dairy enterprises add to no species row
    }
  }

  // The farm totals come from the plan's own set, not from the species sums above. With dairy
  // enterprises, which enter no species sum, the Total rows can therefore differ from sheep, beef
  // and deer added together.
  if (stock) {
    f.Days = static_cast<float>(stock->GetDays());
    // The area is taken over the stock set's own dates. Without a stock set it stays 0, which
    // leaves the per-hectare column empty.
    f.Area = APlan.GetDenom(ADenom, stock->GetStartDateInt(), stock->GetEndDateInt(), AUnit);
    const TStockSubData& onFarm = stock->GetData().GetOnFarm();
    // Needs Days from above: 1,500 kg a day over a 30-day set gives 45,000 kg.
    f.DMAll = static_cast<float>(double{onFarm.GetDemandInclShed().GetTotal().GetEaten().GetStdDM().GetDaily()} * f.Days);
    f.CwtAll = onFarm.GetCarcassWtChange();
    // Net growth is the change in wool carried plus the wool shorn. If the flock ends with 100 kg
    // less on its back and 400 kg was shorn, 300 kg was grown.
    f.Wool = Add(onFarm.GetWoolWtChange(), onFarm.GetWoolShorn().GetTotal());
    f.Velvet = onFarm.GetVelvet().GetTotal();
  }
  if (land) f.PGR = land->GetData().GetPGRAdjusted().GetTotal();

  // All wool is credited to sheep and all velvet to deer, while beef product is carcass alone. The
  // farm's product starts from the farm's own carcass gain, so it is not the sum of the three
  // species either.
  f.ProdSheep = Add(f.CwtSheep, f.Wool);
  f.ProdBeef = f.CwtBeef;
  f.ProdDeer = Add(f.CwtDeer, f.Velvet);
  f.ProdAll = Add(Add(f.CwtAll, f.Wool), f.Velvet);

  if (money) {
    const TPlanFinancialData& data = money->GetData();
    f.GIAll = data.GetRevenue().GetDollars();
    f.GISheep = data.GetSheep().GetRevenue().GetDollars();
    f.GIBeef = data.GetBeef().GetRevenue().GetDollars();
    f.GIDeer = data.GetDeer().GetRevenue().GetDollars();
    f.GMAll = data.GetMargin().GetDollars();
    f.GMSheep = data.GetSheep().GetMargin().GetDollars();
    f.GMBeef = data.GetBeef().GetMargin().GetDollars();
    f.GMDeer = data.GetDeer().GetMargin().GetDollars();
  }
  return f;
}

std::vector<TKPIRangeItem> KPIRangeItems(const TMonthRange& ADisplay) {
  std::vector<TKPIRangeItem> items{{"All", 0}};
  const TMonthList& months = ADisplay.GetMonths();
  for (int i = 0; i < months.GetCount(); ++i)
    if (const TMonth* month = months.GetMonth(i)) items.push_back({month->GetShortCaption(), month->GetCode()});
  return items;
}

std::string KPIAreaNote(char ADenom, float AArea) {
  const char* text = nullptr;
  switch (ADenom) {
    case 'A': text = "[1] total area (including non-pastoral) = "; break;
    case 'E': text = "[1] effective area (excluding cash crops) = "; break;
    case 'F': text = "[1] farm area (excluding non-pastoral) = "; break;
    case 'G': text = "[1] grazing area (excluding conservation and crops) = "; break;
    default: return std::string();
  }
  return text + FormatPattern(AArea, "0.0") + " ha";
}

std::string KPIGrowthNote(float APGR) {
  return "[2] total potential pasture growth rate * grazing area = " + FormatPattern(APGR, "0") + " kg DM";
}

void TKPIReportCells::Update(const TKPIReportFigures& AFigures, const std::string& ADenomCaption) {
  FFigures = AFigures;
  FDenomCaption = ADenomCaption;
}

void TKPIReportCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetColor(kHeaderCellColor);
  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == 1) frame.Bottom().Show();
  if (col == 0) frame.Left().Show();
  if (col == kMaxCol) frame.Right().Shadow();
  const char* const kUpper[] = {"", "", "Total", "", "/kg", "/kg DM", "/kg DM"};
  const char* const kLower[] = {"", "", "", "[1]", "product", "eaten", "potential [2]"};
  // The column test has to precede any use of the two heading arrays, which hold exactly the
  // columns 0 to 6.
  if (col < 0 || col > kMaxCol) return;
  if (row == 0) {
    // The cells of columns 0 and 2 span both header rows, so their lower border is set here; the
    // row 1 cells beneath them are covered. In columns 4 to 6 the border between the rows is
    // hidden from both sides, making the two lines read as one heading.
    switch (col) {
      case 0:
        ACell.SetColSpan(2);
        ACell.SetRowSpan(2);
        frame.Bottom().Show();
        break;
      case 2:
        ACell.SetRowSpan(2);
        frame.Bottom().Show();
        break;
      case 3: ACell.SetText(FDenomCaption); break;
      default: frame.Bottom().Hide(); break;
    }
    // Column 3 already has its caption, which the empty entry in the array would overwrite.
    if (col != 3) ACell.SetText(kUpper[col]);
  } else if (row == 1) {
    if (col >= 4) frame.Top().Hide();
    ACell.SetText(kLower[col]);
  }
}

void TKPIReportCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col < 0 || col > kMaxCol || row < 0 || row >= kRowCount) return;
  ACell.SetColor(kDataRowColor);
  ACell.SetBlankZero(true);
  switch (col) {
    case 2:
      ACell.SetWideStr("1,000,000");
      ACell.SetDecimals(0);
      break;
    case 3:
      ACell.SetDecimals(1);
      ACell.SetWideStr("000.0");
      break;
    case 4:
      ACell.SetDecimals(2);
      ACell.SetWideStr("00.00");
      break;
    case 5:
    case 6:
      ACell.SetDecimals(5);
      ACell.SetWideStr("-0.0000");
      break;
    default: break;
  }
  if (col >= 2) ACell.SetAlignment(caCenterRight);

  TCellFrame& frame = ACell.Frame();
  frame.SetVisible(false);
  if (row == 0) frame.Top().Show();
  if (row == kRowCount - 1) frame.Bottom().Shadow();
  if (col == 0) frame.Left().Show();
  if (col == kMaxCol) frame.Right().Shadow();
  // Each rule between blocks is set on both cells that share it: the bottom of row 3 and the top
  // of row 4 part dry matter eaten from carcass gain. The two lists therefore change together, and
  // with the row order of kRows below.
  for (int r : {3, 7, 8, 9, 13, 17, 21})
    if (row == r) frame.Bottom().Show();
  for (int r : {4, 8, 9, 10, 14, 18, 22})
    if (row == r) frame.Top().Show();
  // The labels of rows 4 to 7 and 10 to 13 are spread over separate cells instead of one spanning
  // cell, so the borders inside each group are hidden to make it look like a single box.
  if (col == 0) {
    frame.Show();
    if (row == 4 || row == 10) frame.Bottom().Hide();
    if (row == 5 || row == 6 || row == 11 || row == 12) {
      frame.Top().Hide();
      frame.Bottom().Hide();
    }
    if (row == 7 || row == 13) frame.Top().Hide();
  }
  if (col == 1) {
    frame.Left().Show();
    frame.Right().Show();
  }
  if (col == 2) frame.Left().Show();

  // The order of these values is also the index into products, dryMatter and kSpecies below, so
  // all four must stay in step.
  enum TSpeciesRow { srSheep, srBeef, srDeer, srTotal };
  struct TRowDef {
    const char* Label;
    int LabelSpan;
    TSpeciesRow Species;
    float Value;
  };
  const TKPIReportFigures& f = FFigures;
  // The position in this table is the row number that the border lists above and the row tests in
  // columns 4 and 5 rely on. It is rebuilt for each cell because it holds the current figures. The
  // species of a row decides its divisors: wool is set against sheep, velvet against deer and
  // conserved dry matter against the whole farm.
  const TRowDef kRows[kRowCount] = {
      {"kg DM Eaten", 4, srSheep, f.DMSheep}, {"", 1, srBeef, f.DMBeef},
      {"", 1, srDeer, f.DMDeer},              {"", 1, srTotal, f.DMAll},
      {"", 1, srSheep, f.CwtSheep},           {"kg Carcass", 1, srBeef, f.CwtBeef},
      {"Net Growth", 1, srDeer, f.CwtDeer},   {"", 1, srTotal, f.CwtAll},
      {"kg Wool Net Growth", 1, srSheep, f.Wool}, {"kg Velvet", 1, srDeer, f.Velvet},
      {"", 1, srSheep, f.ProdSheep},          {"kg Total", 1, srBeef, f.ProdBeef},
      {"Product", 1, srDeer, f.ProdDeer},     {"", 1, srTotal, f.ProdAll},
      {"Gross Income", 4, srSheep, f.GISheep}, {"", 1, srBeef, f.GIBeef},
      {"", 1, srDeer, f.GIDeer},              {"", 1, srTotal, f.GIAll},
      {"Gross Margin", 4, srSheep, f.GMSheep}, {"", 1, srBeef, f.GMBeef},
      {"", 1, srDeer, f.GMDeer},              {"", 1, srTotal, f.GMAll},
      {"kg DM Conserved", 1, srTotal, f.Cons},
  };
  const TRowDef& def = kRows[row];
  const float products[] = {f.ProdSheep, f.ProdBeef, f.ProdDeer, f.ProdAll};
  const float dryMatter[] = {f.DMSheep, f.DMBeef, f.DMDeer, f.DMAll};
  const float product = products[def.Species];
  const float dm = dryMatter[def.Species];
  const double value = def.Value;
  const auto ratio = [&ACell, value](float ADivisor) {
    if (ADivisor > 0) ACell.SetAsFloat(value / ADivisor);
  };
  switch (col) {
    case 0:
      ACell.SetBold(true);
      ACell.SetText(def.Label);
      if (def.LabelSpan > 1) ACell.SetRowSpan(def.LabelSpan);
      break;
    case 1: {
      static const char* const kSpecies[] = {"Sheep", "Beef", "Deer", "Total"};
      ACell.SetText(kSpecies[def.Species]);
      ACell.SetBold(def.Species == srTotal);
      break;
    }
    case 2: ACell.SetAsFloat(value); break;
    // The area is the same for each row, so a species figure is per hectare of the whole chosen
    // area: 30,000 kg from sheep on 200 ha shows as 150.0.
    case 3: ratio(f.Area); break;
    case 4:
      // These rows are the product itself, so a ratio to product would be 1 throughout. One cell
      // starting at row 10 spans the block, and rows 11 to 13 write nothing because it covers
      // them.
      if (row >= 10 && row <= 13) {
        if (row == 10) {
          ACell.SetRowSpan(4);
          if (f.ProdSheep > 0) ACell.SetText("1");
        }
      } else {
        // Sheep income of $60,000 over 20,000 kg of sheep product gives 3.00.
        ratio(product);
      }
      break;
    case 5:
      if (row <= 3) {
        if (row == 0) {
          ACell.SetRowSpan(4);
          if (f.DMSheep > 0) ACell.SetText("1");
        }
      } else {
        ratio(dm);
      }
      break;
    // As with the area, the divisor is the whole farm's potential growth for species rows too,
    // unlike columns 4 and 5.
    case 6: ratio(f.PGR); break;
    default: break;
  }
}
