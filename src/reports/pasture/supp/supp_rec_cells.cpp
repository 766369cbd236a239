/*
 * Builds a reconciliation of a plan's supplements over the display range: opening stock, bought,
 * produced, sold, fed and closing stock, in the chosen measure. Update filters the supplements,
 * notes the longest feed name and adds up the total line as it goes. RowOf reads and converts one
 * supplement's figures, and Field picks a column from such a row, for data and total cells alike.
 * Data cells call RowOf again when they are filled, while the total cell uses the sums kept by
 * Update, so Update must run again after the model changes for the two to agree.
 */
#include "reports/pasture/supp/supp_rec_cells.h"

#include <cmath>

#include "common/draw/color_utils.h"
#include "controls/grid/report_cell.h"
#include "controls/palette/report_colors.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

constexpr float kSuppRecSmallest = 0.001f;  // smaller figures show blank

}  // namespace

void TSuppRecCells::Update(TPlan* APlan, TFeedMeasure AMeasure, bool AExcludeMilk, bool AExcludeCalf) {
  FPlan = APlan;
  FMeasure = AMeasure;
  // The list, the sums and the wide name are emptied before the plan is tested, so a null plan
  // gives an empty table with zero totals.
  FSupps.clear();
  FTotal.Clear();
  FWideName = "tonnes DM";
  if (!FPlan) return;
  TSupplementList& supps = FPlan->GetSupps();
  // Refreshed before the loop, so that the count and the figures are read from the refreshed list.
  supps.Refresh();
  for (int i = 0; i < supps.GetCount(); ++i) {
    TSupplement* supp = supps.GetSupp(i);
    const TFeed* feed = supp ? supp->GetFeed() : nullptr;
    if (!feed) continue;
    if (AExcludeMilk && feed->GetIsMilk()) continue;
    // Milk is governed by its own option alone: a milk feed of class fcCalfFeed stays in when calf
    // feeds are excluded but milk is not.
    if (AExcludeCalf && feed->GetFeedClass() == fcCalfFeed && !feed->GetIsMilk()) continue;
    if (supp->GetIsDisplayEmpty()) continue;
    FSupps.push_back(supp);
    if (feed->GetName().size() > FWideName.size()) FWideName = feed->GetName();
    // RowOf converts with FMeasure, which is why the measure is stored at the top of this method.
    // The sums are of converted figures.
    const TSuppRow row = RowOf(*supp);
    FTotal.FOpen += row.FOpen;
    FTotal.FBuy += row.FBuy;
    FTotal.FProduce += row.FProduce;
    FTotal.FSell += row.FSell;
    FTotal.FFeed += row.FFeed;
    FTotal.FClose += row.FClose;
  }
}

std::string TSuppRecCells::UnitsCaption() const {
  return FMeasure == fmTDM ? "tonnes DM" : FMeasure == fmTWM ? "tonnes" : "Units";
}

TSuppRow TSuppRecCells::RowOf(TSupplement& ASupp) const {
  TSuppRow row;
  const TFeed* feed = ASupp.GetFeed();
  if (!feed) return row;
  const TSuppPeriodSet& set = ASupp.GetPeriods().GetDisplay();
  // Amounts are held in feed units; each is converted with month code 0, as the figures cover the
  // whole range and not one month.
  const auto in = [&](float AUnits) { return feed->UnitsToMeasure(AUnits, 0, FMeasure); };
  row.FOpen = in(set.GetOpen());
  row.FBuy = in(set.GetBoughtInclAuto());
  row.FProduce = in(set.GetProduced());
  row.FSell = in(set.GetSold());
  // The three kinds of feeding are added before conversion, so one "Feed" column covers mobs,
  // farmlets and farm.
  row.FFeed = in(set.GetFedToMobs() + set.GetFedToUnits() + set.GetFedToFarm());
  row.FClose = in(set.GetClose());
  return row;
}

// Columns 0 and 1 hold the feed's name and unit as text, so figures start at column 2 and those
// two give 0.
float TSuppRecCells::Field(const TSuppRow& ARow, int ACol) {
  switch (ACol) {
    case 2: return ARow.FOpen;
    case 3: return ARow.FBuy;
    case 4: return ARow.FProduce;
    case 5: return ARow.FSell;
    case 6: return ARow.FFeed;
    case 7: return ARow.FClose;
    default: return 0;
  }
}

void TSuppRecCells::SetFigure(TReportCell& ACell, float AValue) {
  ACell.SetDecimals(-3);
  ACell.SetBlankZero(true);
  // The size is compared without its sign, so 0.0004 and -0.0004 both become 0 and show blank,
  // while -0.5 is kept.
  ACell.SetAsFloat(std::fabs(AValue) < kSuppRecSmallest ? 0.0f : AValue);
}

void TSuppRecCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.SetAlignment(caCenter);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Show();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  if (ACell.Row() == 0) ACell.SetRowSpan(2);
  switch (col) {
    case 0:
      ACell.SetColWidth(2);
      ACell.SetText(FMeasure == fmTDM ? "tonnes DM" : FMeasure == fmTWM ? "tonnes" : "Feed");
      return;
    case 1:
      // The unit name matters only when amounts are in feed units; in the other measures the
      // column stays in the numbering with width 0.
      ACell.SetColWidth(FMeasure == fmUnits ? 1 : 0);
      ACell.SetAlignment(caCenterLeft);
      ACell.SetText("Units");
      return;
    default: break;
  }
  static const char* const kHeadings[] = {"", "", "Open", "Buy", "Produce", "Sell", "Feed", "Close"};
  ACell.SetText(kHeadings[col]);
}

void TSuppRecCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.Frame().SetVisible(false);
  if (row == 0) ACell.Frame().Top().Show();
  if (row == MaxRow()) {
    // Without a total line the last data row is the table's lower edge and takes the shadow;
    // otherwise it gets a plain line and the total line carries the shadow.
    if (TotalRows() == 0)
      ACell.Frame().Bottom().Shadow();
    else
      ACell.Frame().Bottom().Show();
  }
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetColor(row % 2 == 1 ? GetRowShadingColor(ACell.Preview()) : kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  if (col == 0) {
    ACell.SetColWidth(2);
    ACell.SetAlignment(caCenterLeft);
    ACell.SetWideStr(FWideName);
  }
  if (col == 1) {
    ACell.SetColWidth(FMeasure == fmUnits ? 1 : 0);
    ACell.SetAlignment(caCenterLeft);
  }
  // The looks are already set at this point, so a row outside the list is drawn empty instead of
  // indexing past it.
  if (row < 0 || row > MaxRow()) return;
  TSupplement& supp = *FSupps[static_cast<size_t>(row)];
  const TFeed* feed = supp.GetFeed();
  if (col == 0) {
    ACell.SetText(feed ? feed->GetName() : supp.GetName());
    return;
  }
  if (col == 1) {
    if (feed) ACell.SetText(feed->GetUnitName());
    return;
  }
  SetFigure(ACell, Field(RowOf(supp), col));
}

void TSuppRecCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().SetVisible(false);
  ACell.Frame().Top().Show();
  ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetColor(kDataRowColor);
  ACell.SetAlignment(caCenterRight);
  ACell.SetWideStr("0000");
  if (col == 0) {
    supp_rows::NameCell(ACell, FWideName, "Total");
    return;
  }
  if (col == 1) {
    // The total line has no unit to name, so its cell in this column asks for width 0 and sets no
    // text.
    ACell.SetColWidth(0);
    return;
  }
  SetFigure(ACell, Field(FTotal, col));
}
