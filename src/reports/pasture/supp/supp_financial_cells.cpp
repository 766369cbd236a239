/*
 * Turns the money figures of a plan's supplements into report cells: a two-row heading, a line for
 * each listed supplement and a line of sums. Update has to run first, because it gathers the
 * supplement pointers, the longest feed name and the currency sign that the cell methods read.
 * Data and total cells both take their numbers from Figure, which maps a column to a value of the
 * supplement's display period set. The sums are therefore made from unrounded figures, and
 * supp_rows::Shown is applied just before a number goes into its cell.
 */
#include "reports/pasture/supp/supp_financial_cells.h"

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "reports/pasture/supp/supp_rows.h"

// The list and the wide name are reset before the plan is tested, so a null plan leaves no
// pointers from the previous plan behind.
void TSuppFinancialCells::Update(TPlan* APlan) {
  FPlan = APlan;
  FSupps.clear();
  FWideName = "Feed";
  const TFarmContext* context = FPlan ? FPlan->GetContext() : nullptr;
  FDollarSign = context ? context->GetDollarSign() : "$";
  if (!FPlan) return;
  TSupplementList& supps = FPlan->GetSupps();
  for (int i = 0; i < supps.GetCount(); ++i) {
    TSupplement* supp = supps.GetSupp(i);
    // Entries without a feed are dropped here, which lets the lines below read the feed's name
    // without another test.
    if (!supp || !supp->GetFeed() || supp->GetIsDisplayEmpty()) continue;
    FSupps.push_back(supp);
    // Length is counted in characters, not drawn width, and "Feed" is the minimum: after "Maize"
    // (5) a later "Hay" (3) changes nothing.
    if (supp->GetFeed()->GetName().size() > FWideName.size()) FWideName = supp->GetFeed()->GetName();
  }
}

std::string TSuppFinancialCells::PageName() const {
  const TFarmContext* context = FPlan ? FPlan->GetContext() : nullptr;
  return (context ? context->GetLabelSupplement(false) : std::string("Supplement")) + " Financial";
}

float TSuppFinancialCells::Figure(TSupplement& ASupp, int ACol) {
  const TSuppPeriodSet& set = ASupp.GetPeriods().GetDisplay();
  switch (ACol) {
    case 1: return set.GetOpenCapValue();
    case 2: return set.GetCloseCapValue();
    case 3: return set.GetBuyCost();
    case 4: return set.GetProdCost();
    case 5: return set.GetRegrassingCost();
    case 6: return set.GetTotCost();
    case 7: return set.GetSellIncome();
    default: return 0;
  }
}

float TSuppFinancialCells::TotalFigure(int ACol) const {
  float sum = 0;
  for (TSupplement* supp : FSupps) sum += Figure(*supp, ACol);
  return sum;
}

void TSuppFinancialCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  // The whole frame is hidden first and single edges are then switched back on, so this call must
  // stay ahead of them.
  ACell.Frame().SetVisible(false);
  if (col == 0) ACell.Frame().Left().Show();
  if (row == 0) ACell.Frame().Top().Show();
  if (row == 1) ACell.Frame().Bottom().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  if (col == 0) {
    ACell.SetColWidth(2);
    if (row == 0) {
      ACell.SetRowSpan(2);
      ACell.Frame().Bottom().Show();
      ACell.SetText(FDollarSign);
    }
    return;
  }
  // Both arrays are indexed by column, so they need kMaxCol + 1 entries. "Capital Value" spans
  // columns 1 and 2, which is why entry 2 of the top row is empty.
  static const char* const kTop[] = {"", "Capital Value", "", "Purchase", "Production", "Regrassing", "Total", "Sale"};
  static const char* const kBottom[] = {"", "Open", "Close", "Cost", "Cost", "Cost", "Cost", "Income"};
  if (row == 0 && col == 1) ACell.SetColSpan(2);
  ACell.SetText(row == 0 ? kTop[col] : kBottom[col]);
}

void TSuppFinancialCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.Frame().SetVisible(false);
  if (col == 0) ACell.Frame().Left().Show();
  if (row == 0) ACell.Frame().Top().Show();
  if (row == MaxRow()) ACell.Frame().Bottom().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  if (col > 0) ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  if (col == 0) {
    ACell.SetColWidth(2);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(FWideName);
  }
  // With no supplements MaxRow is -1, so even row 0 returns here with its looks set and the list
  // is not indexed.
  if (row < 0 || row > MaxRow()) return;
  TSupplement& supp = *FSupps[static_cast<size_t>(row)];
  if (col == 0)
    ACell.SetText(supp.GetName());
  else
    ACell.SetAsFloat(supp_rows::Shown(Figure(supp, col), 0));
}

void TSuppFinancialCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  if (col == 0) ACell.Frame().Left().Show();
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetBlankZero(true);
  ACell.SetDecimals(0);
  // The total line continues the striping of the data rows: after three supplements (rows 0 to 2)
  // it counts as row 3, which is odd and shaded.
  const int row = static_cast<int>(FSupps.size());
  if (col > 0) ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  if (col == 0) {
    supp_rows::NameCell(ACell, FWideName, "Total");
    return;
  }
  ACell.SetAsFloat(supp_rows::Shown(TotalFigure(col), 0));
}
