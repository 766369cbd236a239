/*
 * Shows one supplement's stock movements as grid cells and writes typed figures back to it. Update
 * takes the supplement and display options and derives the feed, calendar and plan settings that
 * the other methods depend on. A data cell turns its row into a month and part, fetches that
 * period's set, picks the column's amount with Value and converts it from feed units in SetAmount.
 * Write goes the opposite way, from the display measure to feed units and then to the supplement's
 * setters.
 */
#include "reports/pasture/supp/supp_inventory_cells.h"

#include <algorithm>

#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

constexpr TColour kInventoryWhite = 0xFFFFFF;
constexpr double kInventoryLabelWidth = 1.5;

}  // namespace

void TSuppInventoryCells::Update(TSupplement* ASupp, TFeedMeasure AMeasure, bool ATenDaily, bool ALocked,
                                 bool ADiagnostic) {
  // A null supplement leaves the derived pointers null and the flags false, so no state of the
  // previous supplement survives.
  FSupp = ASupp;
  FFeed = ASupp ? ASupp->GetFeed() : nullptr;
  FCal = ASupp ? ASupp->GetCal() : nullptr;
  const TPlan* plan = ASupp ? TPlan::GetOwnerPlan(ASupp) : nullptr;
  FContext = plan ? plan->GetContext() : nullptr;
  FShowFarmlets = plan && plan->GetShowFarmlets();
  FUK = FContext && FContext->GetUK();
  FMeasure = AMeasure;
  FTenDaily = ATenDaily;
  FLocked = ALocked;
  FDiagnostic = ADiagnostic;
}

int TSuppInventoryCells::RowCount() const { return FCal && FFeed ? supp_rows::RowCount(*FCal, FTenDaily) : 0; }

std::string TSuppInventoryCells::UnitsCaption() const {
  switch (FMeasure) {
    case fmTDM: return "DM";
    case fmUtilTDM: return "Utilised DM";
    default: return FFeed ? FFeed->GetUnitName() : "Units";
  }
}

void TSuppInventoryCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  if (col == 0) {
    // The feed and the measure over two lines, one a row.
    ACell.SetColWidth(kInventoryLabelWidth);
    if (!FFeed) return;
    std::string caption = FFeed->GetCaption();
    if (FMeasure == fmTDM)
      caption += " (t DM)";
    else if (FMeasure == fmUtilTDM)
      caption += " (t utilised DM)";
    else
      caption += " (" + FFeed->GetUnitName() + ")";
    const auto [first, second] = SplitInTwoLines(caption);
    ACell.SetText(ACell.Row() == 0 ? first : second);
    return;
  }
  ACell.SetRowSpan(2);
  // Columns that do not apply get width 0 instead of being left out, so column numbers mean the
  // same in Value, Editable and Write whatever the settings. The data and total cells must repeat
  // the same widths.
  if (col == 5 && !FUK) ACell.SetColWidth(0);
  if (col == 6 && !FShowFarmlets) ACell.SetColWidth(0);
  static const char* const kHeadings[] = {"", "Open", "Buy", "Prod.", "Sell", "Fed to Mobs", "Fed to Farmlets", "",
                                          "Close"};
  if (col == 2 && FFeed && FFeed->GetName() == kColostrumMilk)
    ACell.SetText("Vat");
  else if (col == 7)
    ACell.SetText(FUK ? "Fed to Farm" : "Feed");
  else
    ACell.SetText(kHeadings[col]);
}

// Gives the amount in feed units; the caller converts it through SetAmount.
float TSuppInventoryCells::Value(const TSuppPeriodSet& ASet, int ACol, bool ATotal) const {
  switch (ACol) {
    case 1: return ASet.GetOpen();
    case 2: return ASet.GetBoughtInclAuto();
    case 3: return ASet.GetProduced();
    case 4: return ASet.GetSold();
    case 5: return ASet.GetFedToMobs();
    case 6: return ASet.GetFedToUnits();
    case 7: return FShowFarmlets || ATotal ? ASet.GetFedToFarm() : ASet.GetFedToFarm() + ASet.GetFedToUnits();
    case 8: return ASet.GetClose();
    default: return 0;
  }
}

void TSuppInventoryCells::SetAmount(TReportCell& ACell, float AUnits, int AMonthCode) const {
  const float shown = supp_rows::Shown(FFeed->UnitsToMeasure(AUnits, AMonthCode, FMeasure), 1);
  // The decimals are chosen from the figure as it will be shown, after conversion and Shown, not
  // from the raw feed units.
  ACell.SetDecimals(supp_rows::AmountDecimals(shown));
  ACell.SetAsFloat(shown);
}

bool TSuppInventoryCells::Editable(int ACol, int ARow) const {
  if (!FSupp || !FFeed || (ACol != 1 && ACol != 2 && ACol != 4 && ACol != 7)) return false;
  const supp_rows::TRowMonth at = supp_rows::RowMonth(*FCal, FTenDaily, ARow);
  if (!at.Month) return false;
  // This test comes before the lock and the feed class rules, so the diagnostic option overrides
  // both, but not the column and month tests above.
  if (FDiagnostic) return true;
  if (FLocked) return false;
  const bool forage = FFeed->GetFeedClass() == fcForage;
  switch (ACol) {
    // Later rows' opening stock is not open to typing outside the diagnostic option.
    case 1: return ARow == 0;
    case 7: return FFeed->GetFeedClass() != fcCashCrop;
    default: break;
  }
  if (!forage) return true;
  TSuppPeriodSet* set = FSupp->GetPeriods().GetMonthByCode(at.Month->GetCode(), at.SubCode);
  if (!set) return false;
  // For forage an existing amount can be changed but a new one not started: with 12 bought and 0
  // sold in the period, "Buy" can be edited and "Sell" cannot.
  return ACol == 2 ? set->GetBoughtInclAuto() > 0 : set->GetSold() > 0;
}

TMonthEra TSuppInventoryCells::RowEra(int ARow) const { return supp_rows::RowEra(FCal, FTenDaily, ARow); }

void TSuppInventoryCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetAlignment(caCenter);
  ACell.SetWideStr("0000");
  ACell.SetBlankZero(true);
  if (col == 0) ACell.SetColWidth(kInventoryLabelWidth);
  if (col == 5 && !FUK) ACell.SetColWidth(0);
  if (col == 6 && !FShowFarmlets) ACell.SetColWidth(0);
  // Widths and alignment are set above this return, so the grid keeps its layout when there is no
  // supplement.
  if (!FSupp || !FFeed) return;
  const supp_rows::TRowMonth at = supp_rows::RowMonth(*FCal, FTenDaily, row);
  if (!at.Month) return;
  if (col == 0) {
    // With ten-day parts the month's name is written at part 1 and spans three rows; the rows of
    // later parts set no text.
    if (at.SubCode <= 1) ACell.SetText(at.Month->GetShortCaption());
    if (at.SubCode == 1) ACell.SetRowSpan(3);
    return;
  }
  const int code = at.Month->GetCode();
  TSuppPeriodSet* set = FSupp->GetPeriods().GetMonthByCode(code, at.SubCode);
  if (!set) return;
  SetAmount(ACell, Value(*set, col, false), code);
  if (!Editable(col, row)) return;
  ACell.SetState(csEditable);
  // A forage feed's opening stock may be typed, but keeps the look of the figures around it.
  const bool keepsColour = col == 1 && FFeed->GetFeedClass() == fcForage;
  if (!keepsColour) ACell.SetColor(kInventoryWhite);
}

void TSuppInventoryCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  ACell.Frame().Bottom().Shadow();
  if (col == kMaxCol) ACell.Frame().Right().Shadow();
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  if (col == 5 && !FUK) ACell.SetColWidth(0);
  if (col == 6 && !FShowFarmlets) ACell.SetColWidth(0);
  if (col == 0) {
    ACell.SetColWidth(kInventoryLabelWidth);
    ACell.SetText("Total");
    return;
  }
  if (!FSupp || !FFeed) return;
  // The figures come from the set for the whole display range, not from adding up the rows, since
  // opening and closing stock cannot be summed over months.
  SetAmount(ACell, Value(FSupp->GetPeriods().GetDisplay(), col, true), 0);
}

// Checks the month and the column but not Editable, so neither the lock nor the forage rule is
// applied here; the caller has to ask Editable first.
bool TSuppInventoryCells::Write(int ACol, int ARow, double AValue) const {
  if (!FSupp || !FFeed || !FCal) return false;
  const supp_rows::TRowMonth at = supp_rows::RowMonth(*FCal, FTenDaily, ARow);
  if (!at.Month) return false;
  const int code = at.Month->GetCode();
  float units = FFeed->MeasureToUnits(static_cast<float>(AValue), code, FMeasure);
  switch (ACol) {
    case 1: FSupp->SetOpen(code, at.SubCode, units); return true;
    case 2: FSupp->SetBought(code, at.SubCode, units); return true;
    case 4: FSupp->SetSold(code, at.SubCode, units); return true;
    case 7: {
      // A negative figure is refused as the other setters refuse it (the supplement would store 0): the change
      // notice shows the old value again.
      if (units < 0) {
        // Leaving before the farmlets' share is taken off matters: the max below would turn a
        // typed -5 into 0 and overwrite the stored feeding.
        FSupp->Change();
        return true;
      }
      // Without the farmlets' column the figure typed is the whole farm's, farmlets included: the farmlets' share is
      // taken off.
      if (!FShowFarmlets) {
        const TSuppPeriodSet* set = FSupp->GetPeriods().GetMonthByCode(code, at.SubCode);
        // In feed units, 10 typed with 4 fed to farmlets stores 6 for the farm; 3 typed would give
        // -1 and is held at 0. A period without a set counts as no farmlet feeding.
        units = std::max(0.0f, units - (set ? set->GetFedToUnits() : 0.0f));
      }
      FSupp->SetFedToFarm(code, at.SubCode, false, units);
      return true;
    }
    default: return false;
  }
}

void TSuppInventoryCells::LogWrite() const {
  supp_rows::LogEdit("", "Supplements", FFeed ? FFeed->GetName() : std::string());
}

void TSuppInventoryCells::Clear() const {
  if (!FSupp) return;
  // Logged before the figures are cleared, so that the snapshot still holds them. Without a feed
  // the entry falls back on the supplement's own name.
  supp_rows::LogEdit("Clear", FFeed ? FFeed->GetCaption() : FSupp->GetName(), "");
  FSupp->Clear();
}
