/*
 * Fills a grid of supplement fed per display month or ten-day part, with a column per supplement,
 * a total column and a total row, and writes typed figures back to the supplements. Update has to
 * run first, and again when the plan, units or mode change, since it stores the supplement list
 * that gives the columns their meaning. Amount is the common base: single figures and totals start
 * from it and become percentages only as the last step. Write runs the same conversion backwards.
 * The plan, stock list and supplements are held as plain pointers, so they have to stay alive
 * until the next Update.
 */
#include "reports/pasture/supp/supp_feeding_cells.h"

#include <algorithm>

#include "common/text/text_utils.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/periods/diet_field.h"
#include "model/periods/intake_field.h"
#include "model/periods/intake_sub_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"
#include "reports/pasture/supp/supp_rows.h"

namespace {

constexpr TColour kFeedingWhite = 0xFFFFFF;
constexpr double kFeedingLabelWidth = 1.5;

float FedOf(const TSuppPeriodSet& ASet) { return ASet.GetFedToMobs() + ASet.GetFedToUnits() + ASet.GetFedToFarm(); }

// The ME all stock eat over a set: off the farm too, in the shed too, pasture and supplement.
float EatenME(const TStockPeriodSet& ASet) {
  return ASet.GetData().GetInclOffFarm().GetDemandInclShed().GetTotal().GetEaten().GetME().GetTotal();
}

}  // namespace

void TSuppFeedingCells::Update(TPlan* APlan, TSuppUnits AUnits, bool ATenDaily, bool ALocked) {
  FPlan = APlan;
  FUnits = AUnits;
  FTenDaily = ATenDaily;
  FLocked = ALocked;
  // Cleared ahead of the early return, so no supplement of the previous plan stays behind when
  // there is no plan now.
  FSupps.clear();
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FStock = FPlan && FPlan->GetStockPeriods() ? FPlan->GetStockPeriods()->GetAllUnits() : nullptr;
  FRows = FCal ? supp_rows::RowCount(*FCal, FTenDaily) : 0;
  if (!FPlan) return;
  TSupplementList& supps = FPlan->GetSupps();
  // Refreshed before the loop, as the entries kept there fix the number and order of the columns
  // until the next Update.
  supps.Refresh();
  for (int i = 0; i < supps.GetCount(); ++i) {
    TSupplement* supp = supps.GetSupp(i);
    // Dropping supplements without a feed here is what lets HeaderCell and Write use GetFeed
    // without a null test.
    if (!supp || !supp->GetFeed() || supp->GetFeed()->GetFeedClass() == fcCashCrop) continue;
    if (!supp->GetIsDisplayEmpty()) FSupps.push_back(supp);
  }
}

std::string TSuppFeedingCells::UnitsCaption() const {
  static const char* const kCaptions[] = {"Units", "DM Offered", "DM Eaten", "Percent"};
  // The units value is the array index, so the captions have to keep the order of TSuppUnits; the
  // two caption arrays in HeaderCell depend on it too.
  return kCaptions[FUnits];
}

std::string TSuppFeedingCells::PageName() const {
  const TFarmContext* context = FPlan ? FPlan->GetContext() : nullptr;
  return (context ? context->GetLabelSupplement(false) : std::string("Supplement")) + " Feeding";
}

// Zero stands both for missing stock periods and for nothing eaten, so callers test for a value
// above 0 before they divide by it.
float TSuppFeedingCells::StockME(int ACode, int APart) const {
  if (!FStock) return 0;
  const TStockPeriodSet* set = FStock->GetMonthByCode(ACode, APart);
  return set ? EatenME(*set) : 0;
}

// In suPct mode this is the energy supplied (fmUtilME) and not yet a percentage. That keeps
// amounts of several supplements or months addable; Figure and the two totals divide by the energy
// eaten afterwards.
float TSuppFeedingCells::Amount(TSupplement& ASupp, int ACode, int APart) const {
  const TSuppPeriodSet* set = ASupp.GetPeriods().GetMonthByCode(ACode, APart);
  const TFeed* feed = ASupp.GetFeed();
  if (!set || !feed) return 0;
  const float fed = FedOf(*set);
  switch (FUnits) {
    case suUnits: return fed;
    case suDM: return feed->UnitsToMeasure(fed, ACode, fmTDM);
    case suUtilDM: return feed->UnitsToMeasure(fed, ACode, fmUtilTDM);
    case suPct: return feed->UnitsToMeasure(fed, ACode, fmUtilME);
  }
  return 0;
}

float TSuppFeedingCells::Figure(TSupplement& ASupp, int ACode, int APart) const {
  const float amount = Amount(ASupp, ACode, APart);
  if (FUnits != suPct) return amount;
  const float eaten = StockME(ACode, APart);
  // An amount of 500 against 2000 eaten gives 25. With nothing eaten the result is 0, which
  // SetFigure has the cell show as blank.
  return eaten > 0 ? amount * 100 / eaten : 0;
}

void TSuppFeedingCells::SetFigure(TReportCell& ACell, float AValue) const {
  ACell.SetBlankZero(true);
  ACell.SetDecimals(FUnits == suPct ? 1 : -3);
  ACell.SetAsFloat(AValue);
}

void TSuppFeedingCells::HeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetShrinkText(false);
  ACell.Frame().SetVisible(false);
  ACell.Frame().Left().Show();
  ACell.Frame().Right().Show();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  if (row == 0) ACell.Frame().Top().Show();
  if (row == HeaderRows() - 1) ACell.Frame().Bottom().Show();
  if (col == 0) {
    ACell.SetColWidth(kFeedingLabelWidth);
    static const char* const kFirst[] = {"Units Fed", "DM Offered", "DM Eaten", "Percent"};
    static const char* const kSecond[] = {"", "tonnes", "tonnes", "of Demand"};
    if (row == 0) ACell.SetText(kFirst[FUnits]);
    if (row == 1) ACell.SetText(kSecond[FUnits]);
    return;
  }
  if (col == TotCol()) {
    if (row == 0) {
      // The caption covers the first two header rows, so nothing is written for row 1, and the
      // unit row gets no text in this column.
      ACell.SetRowSpan(2);
      ACell.SetText("Total");
    }
    return;
  }
  // Supplement columns start at 1, so column 3 reads FSupps[2]; a column beyond the list has to
  // stop here, before the index runs past its end.
  if (col > static_cast<int>(FSupps.size())) return;
  const TFeed* feed = FSupps[static_cast<size_t>(col - 1)]->GetFeed();
  if (row == 2) {
    ACell.SetBold(false);
    ACell.SetSize(7);
    ACell.SetText(feed->GetUnitName());
    return;
  }
  const auto [first, second] = SplitInTwoLines(feed->GetCaption());
  ACell.SetText(row == 0 ? first : second);
}

TMonthEra TSuppFeedingCells::RowEra(int ARow) const { return supp_rows::RowEra(FCal, FTenDaily, ARow); }

void TSuppFeedingCells::DataCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  if (row == MaxRow()) ACell.Frame().Bottom().Show();
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  if (col == 0) ACell.SetColWidth(kFeedingLabelWidth);
  if (!FCal) return;
  const supp_rows::TRowMonth at = supp_rows::RowMonth(*FCal, FTenDaily, row);
  if (!at.Month) return;
  const int code = at.Month->GetCode();
  if (col == 0) {
    // SubCode 0 is a whole month and 1 its first third. The second and third thirds lie under the
    // caption's three-row span and get no text.
    if (at.SubCode <= 1) ACell.SetText(at.Month->GetShortCaption());
    if (at.SubCode == 1) {
      ACell.SetRowSpan(3);
      ACell.Frame().SetVisible(true);
    }
    return;
  }
  const int supps = static_cast<int>(FSupps.size());
  if (col <= supps) {
    SetFigure(ACell, Figure(*FSupps[static_cast<size_t>(col - 1)], code, at.SubCode));
    if (!FLocked) {
      ACell.SetState(csEditable);
      ACell.SetColor(kFeedingWhite);
    }
    return;
  }
  // Each supplement is counted in its own feed's unit, so a sum across supplements would mean
  // nothing in suUnits mode and the total stays blank.
  if (col != TotCol() || FUnits == suUnits) return;
  float sum = 0;
  for (TSupplement* supp : FSupps) sum += Amount(*supp, code, at.SubCode);
  // The division comes after the summing: 300 and 200 against 2000 eaten give 25.
  if (FUnits == suPct) {
    const float eaten = StockME(code, at.SubCode);
    sum = eaten > 0 ? sum * 100 / eaten : 0;
  }
  SetFigure(ACell, sum);
}

void TSuppFeedingCells::TotalCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  ACell.Frame().Bottom().Shadow();
  ACell.SetAlignment(caCenter);
  ACell.SetBlankZero(true);
  if (col == 0) {
    ACell.SetColWidth(kFeedingLabelWidth);
    ACell.SetText("Total");
    return;
  }
  if (!FCal || col > TotCol() || (col == TotCol() && FUnits == suUnits)) return;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  const int supps = static_cast<int>(FSupps.size());
  // A supplement column narrows the range to itself, column 3 giving 2 for both bounds, while the
  // total column runs over the whole list. With no supplements last is -1 and the loop does not
  // run.
  const int first = col == TotCol() ? 0 : col - 1;
  const int last = col == TotCol() ? supps - 1 : col - 1;
  // The sum reads each month as a whole (part 0) in ten-day mode too, so the total row does not
  // depend on the mode.
  float sum = 0;
  for (int s = first; s <= last; ++s)
    for (int m = 0; m < months.GetCount(); ++m)
      sum += Amount(*FSupps[static_cast<size_t>(s)], months.GetMonth(m)->GetCode(), 0);
  if (FUnits == suPct) {
    // The base is the energy eaten over the whole display range, so the result is not the mean of
    // the monthly percentages: months with a larger intake weigh more.
    const float eaten = FStock ? EatenME(FStock->GetDisplay()) : 0;
    sum = eaten > 0 ? sum * 100 / eaten : 0;
  }
  SetFigure(ACell, sum);
}

// Converts a typed figure to feed units and stores it as the amount fed to the farm for the row's
// month or third. It answers false, changing nothing, outside the supplement columns or where the
// row has no month.
bool TSuppFeedingCells::Write(int ACol, int ARow, double AValue) const {
  if (!FCal || ACol < 1 || ACol > static_cast<int>(FSupps.size())) return false;
  const supp_rows::TRowMonth at = supp_rows::RowMonth(*FCal, FTenDaily, ARow);
  if (!at.Month) return false;
  const int code = at.Month->GetCode();
  TSupplement& supp = *FSupps[static_cast<size_t>(ACol - 1)];
  const TFeed* feed = supp.GetFeed();
  const auto typed = static_cast<float>(AValue);
  // The figure becomes feed units before the farmlets' share, itself in feed units, is taken off.
  float units = typed;
  switch (FUnits) {
    case suUnits: break;
    case suDM: units = feed->MeasureToUnits(typed, code, fmTDM); break;
    case suUtilDM: units = feed->MeasureToUnits(typed, code, fmUtilTDM); break;
    case suPct: {
      // The reverse of Figure: 25 typed against 2000 eaten means 500 of energy, which the feed
      // turns into units. With nothing eaten a percentage has no base, so the units become 0.
      const float eaten = StockME(code, at.SubCode);
      units = eaten > 0 ? feed->MeasureToUnits(typed * eaten / 100, code, fmUtilME) : 0;
      break;
    }
  }
  const TSuppPeriodSet* set = supp.GetPeriods().GetMonthByCode(code, at.SubCode);
  // Typing 10 units where 4 are fed to units stores 6; typing 3 stores 0, as the floor keeps the
  // amount from going negative. A missing set counts as no such share.
  const float units1 = std::max(0.0f, units - (set ? set->GetFedToUnits() : 0.0f));
  supp.SetFedToFarm(code, at.SubCode, false, units1);
  supp.SetMarked(false);
  return true;
}
