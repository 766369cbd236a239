/*
 * Computes the cells, header texts and plot lines of the feed comparison pages, with the page kind
 * choosing demand, supply or their difference. Refresh must run first to load the compared items.
 * A cell goes from CellValue to SourceValue, which fills FData from the matching stock and model
 * sets and reads the result through Value. FillLines does the same for each stock period. FData is
 * shared working storage that every Fill overwrites, so Value has to be read before the next Fill.
 */
#include "reports/summary/compare/feed_compare.h"

#include "common/month_code.h"
#include "frames/plot/smooth_day.h"
#include "frames/plot/smooth_day_list.h"
#include "frames/plot/smooth_line.h"
#include "frames/plot/smooth_line_list.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/plan.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_set.h"
#include "model/periods/stock_sub_data.h"

const TFeedCompareKind kFeedCompareDemand = {"Demand",      "comparedemand", 221, "comparedemand",
                                             "Feed Demand", fsDemand,        true, true};
const TFeedCompareKind kFeedCompareSupply = {"Supply",      "comparesupply", 237, "comparesupply",
                                             "Feed Supply", fsSupply,        true, true};
const TFeedCompareKind kFeedCompareSD = {"Supply-Demand",      "comparesd",         234,   "comparesd",
                                         "Supply less Demand", fsSupplyLessDemand, false, false};

void TFeedCompare::Refresh(TStoreObject* ASelObject, bool ATenDaily) {
  FillItems(ASelObject, ATenDaily, FKind.HasTotal, FKind.TickBoxes);
}

// Reads whatever the last Fill left in FData, so it has a meaning only straight after one.
float TFeedCompare::Value() const {
  switch (FKind.Source) {
    case fsDemand: return FData.GetDemand().Total();
    case fsSupply: return FData.GetSupply().Total();
    case fsSupplyLessDemand: return FData.GetSupply().Total() - FData.GetDemand().Total();
  }
  return 0;
}

// Finds the stock and model sets of the same month and part and fills FData from both. A missing
// list, calendar or set gives an empty result, which keeps "no data" apart from a true 0.
std::optional<float> TFeedCompare::SourceValue(const TCompareItem& AItem, int ACode, int APart, char ADenom) {
  TStockPeriodList* stock = AItem.GetStockPeriods();
  TModelPeriodList* model = AItem.GetModelPeriods();
  if (!stock || !model || !AItem.GetCal()) return std::nullopt;
  const TStockPeriodSet* stockSet = stock->GetMonthByCodeOffset(ACode, APart, FIsFarms);
  if (!stockSet) return std::nullopt;
  const TModelPeriodSet* modelSet = model->GetMonthByCodeOffset(ACode, APart, FIsFarms);
  if (!modelSet) return std::nullopt;
  // Filling one list may fill the other again: read the stock set after the model's look-up.
  stockSet = stock->GetMonthByCodeOffset(ACode, APart, FIsFarms);
  if (!stockSet) return std::nullopt;
  FData.Fill(stockSet->GetData().GetOnFarm().GetDemandField(), modelSet->GetData().GetFeed(), false, ADenom);
  // This test comes after the fill, so FData has changed even when the month lies outside the run
  // and nothing is returned.
  if (!AItem.GetCal()->GetRun().GetMonthCodeInRangeOffset(ACode, FIsFarms)) return std::nullopt;
  return Value();
}

// Sums the farmlets' whole values and divides once by the summed denominators, which weights each
// farmlet by its size. With 500 on 10 ha and 300 on 30 ha the result is 800 / 40 = 20, while
// averaging the two rates of 50 and 10 would give 30.
std::optional<float> TFeedCompare::TotalValue(int ACode, int APart, char ADenom) {
  if (!FPlan) return std::nullopt;
  double sum = 0;
  double denom = 0;
  bool any = false;
  const TFarmletData& farmlets = FPlan->GetFarmlets();
  for (int i = 0; i < farmlets.Count() && i < FItems.Count(); ++i) {
    const TFarmlet* farmlet = farmlets.GetUnit(i);
    const TCompareItem& item = FItems.GetItem(i);
    if (!farmlet || !farmlet->GetIncludeInReport() || !item.IsData() || !item.GetStockPeriods()) continue;
    // Asked with 'T' whatever the column's denominator is, as values already divided could not be
    // added up.
    const std::optional<float> daily = SourceValue(item, ACode, APart, 'T');
    if (!daily) continue;
    // Looked up after SourceValue, whose look-ups may fill the stock list again.
    const TStockPeriodSet* set = item.GetStockPeriods()->GetMonthByCodeOffset(ACode, APart, FIsFarms);
    if (!set) continue;
    const TStockSubData& onFarm = set->GetData().GetOnFarm();
    double part = 0;
    switch (ADenom) {
      case 'A': part = onFarm.GetTotalArea(ppMean); break;
      case 'F': part = onFarm.GetFarmArea(ppMean); break;
      case 'G': part = onFarm.GetGrazeArea(ppMean); break;
      case 'H': part = onFarm.GetHeadCount(ppMean); break;
      case 'T': break;  // the plain sum
      default: return std::nullopt;  // no summed denominator for this letter: the cell stays empty
    }
    // The value and its denominator are added together, so a farmlet skipped above affects neither
    // sum.
    sum += *daily;
    denom += part;
    any = true;
  }
  // The parts are all 0 for the plain sum, so a divisor of 1 lets it pass the test below
  // unchanged.
  if (ADenom == 'T') denom = 1;
  if (!any || denom <= 0) return std::nullopt;
  return static_cast<float>(sum / denom);
}

// Column 0 and columns past the items give an empty cell. A data item reads its own source,
// "Total" is summed over the farmlets, and what remains is the difference.
std::optional<float> TFeedCompare::CellValue(int ACol, int ARow, char ADenom) {
  if (ACol < 1 || ACol > FItems.Count()) return std::nullopt;
  const TRowMonth month = RowMonth(ARow);
  const TCompareItem& item = FItems.GetItem(ACol - 1);
  if (item.IsData()) return SourceValue(item, month.Code, month.Part, ADenom);
  if (item.GetTotal()) return TotalValue(month.Code, month.Part, ADenom);
  // The difference: the second source less the first, both in their runs.
  if (FItems.Count() < 2) return std::nullopt;
  // The fills add a difference only for exactly two data items and put those first, so items 0 and
  // 1 are its two sides. If either has no value the cell stays empty, as treating it as 0 would
  // show a false difference.
  const std::optional<float> first = SourceValue(FItems.GetItem(0), month.Code, month.Part, ADenom);
  if (!first) return std::nullopt;
  const std::optional<float> second = SourceValue(FItems.GetItem(1), month.Code, month.Part, ADenom);
  if (!second) return std::nullopt;
  return *second - *first;
}

std::string TFeedCompare::UnitCaption() const {
  // There is no default case; a code outside these four falls through to the empty text.
  switch (FData.GetCode()) {
    case icDM: return "kg DM";
    case icSM: return "kg StdDM";
    case icME: return "MJ ME";
    case icSU: return "Stock Units";
  }
  return {};
}

std::string TFeedCompare::DenomLine(const std::string& ADenomCaption) const {
  return FData.GetCode() == icSU ? ADenomCaption : ADenomCaption + "/d";
}

// Gives each stock period one flat value, repeated for every day in it, so a ten-day period adds
// ten equal points.
void TFeedCompare::FillLines(TSmoothLineList& ALines, char ADenom) {
  ALines.Clear();
  for (int i = 0; i < FItems.Count(); ++i) {
    const TCompareItem& item = FItems.GetItem(i);
    if (!item.IsData()) continue;
    // The line is added before the lists are checked, so a source without them still takes its
    // place and line i stays with item i.
    TSmoothLine& line = ALines.Add();
    TStockPeriodList* stock = item.GetStockPeriods();
    TModelPeriodList* model = item.GetModelPeriods();
    if (!stock || !model) continue;
    // Only farms can be shifted; for farmlets this is 0 and the days keep their own dates.
    const int years = FIsFarms && item.GetCal() ? item.GetCal()->GetOffsetYears() : 0;
    TStockPeriodSet& all = stock->GetAll();
    bool first = true;
    for (int k = 0; k < all.GetCount(); ++k) {
      const TStockPeriod& period = *all.GetPeriod(k);
      const int start = period.GetStartDateInt();
      const int end = period.GetEndDateInt();
      // The model set is matched to the stock period's own start and end, so both sides of the
      // value cover the same days. The flag is true only for the first period of each item.
      const TModelPeriodSet& match = model->FindOrCreateToMatch(start, end, first);
      first = false;
      FData.Fill(period.GetData().GetOnFarm().GetDemandField(), match.GetData().GetFeed(), false, ADenom);
      const float value = Value();
      // Both the start and the end day are included.
      for (int day = start; day <= end; ++day) {
        TSmoothDay& point = line.Days().Add();
        // The shift is made in months: a farm 2 years ahead is moved by −24 months, which lines
        // its days up with the compared calendar.
        point.DateInt = years ? static_cast<int32_t>(IncMonth(day, -12 * years)) : day;
        point.Value = value;
      }
    }
  }
}

float TFeedCompare::AxisMax(const TSmoothLineList& ALines) const {
  const TCalendar* cal = FItems.GetCal();
  // Leaves a tenth of room above the highest value: a largest value of 50 gives 55. Without a
  // calendar there is no display range to search, and the limit is 0.
  return cal ? 1.1f * ALines.MaxValue1(*cal) : 0.0f;
}

float TFeedCompare::AxisMin(const TSmoothLineList& ALines) const {
  const TCalendar* cal = FItems.GetCal();
  if (!cal || FKind.Source != fsSupplyLessDemand) return 0;
  // The margin is taken from the largest value and not from the smallest: −20 and 50 give −20 − 5
  // = −25.
  return ALines.MinValue1(*cal) - 0.1f * ALines.MaxValue1(*cal);
}
