/*
 * Turns a selected block or farm into the table cells, plot lines and edits of the potential
 * pasture growth page. Refresh has to run first: it keeps borrowed pointers to the plan, calendar,
 * model periods and decay list and derives the rows, widths and legend that the other methods
 * read. GetCell combines a row's kind with its column's sub-month, and EditCell asks GetCell
 * whether a cell takes input before it writes. Growth rates are read from the model periods, while
 * edits go to the daily growth input or the decay list.
 */
#include "reports/pasture/pasture_growth_report.h"

#include <algorithm>
#include <cmath>

#include "common/app/undo_log.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/decay_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/land/pasture_site.h"
#include "model/land/pasture_type_list.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"

namespace {

constexpr float kGrowthAxisFloor = 50;  // kg DM/ha/day
constexpr float kFlatRateBelow = 1e-7f;  // kg DM/ha/day: a current rate this small is set, not scaled
constexpr float kShowsZeroBelow = 0.0001f;

// Gives null for a missing list or month, so callers need one null test to cover an unset period
// list and a column without a sub-month.
TModelPeriodSet* GrowthSetOf(TModelPeriodList* AList, const TMonth* AMonth) {
  return AList && AMonth ? AList->GetMonthByCode(AMonth->GetCode(), AMonth->GetSubCode()) : nullptr;
}

void SetValue(TGrowthCell& ACell, float AValue, int ADecimals = 1) {
  ACell.HasValue = true;
  ACell.Value = AValue;
  ACell.Decimals = ADecimals;
}

// A decay: blank when zero, values too small to mean anything as 0.
void SetDecay(TGrowthCell& ACell, float AValue) {
  // Rounding to exactly 0 is what lets BlankZero work: 0.00005 would otherwise show as 0.0. The
  // absolute value keeps larger negative decays.
  SetValue(ACell, std::fabs(AValue) < kShowsZeroBelow ? 0 : AValue);
  ACell.BlankZero = true;
}

}  // namespace

// For rates from -10 to 60 the spread is 70, so the axis runs from -17 to 67. For 5 to 40 the top
// would be 43.5 and is raised to 50, and the bottom is 0.
TGrowthAxis GrowthAxis(float AHi, float ALo) {
  const float spread = AHi - ALo;
  TGrowthAxis axis;
  axis.Max = std::max(kGrowthAxisFloor, AHi + spread * 0.1f);
  axis.Min = ALo >= 0 ? 0 : ALo - spread * 0.1f;
  return axis;
}

// The order built here is the table's row order, because GetRowKind indexes this list. The header
// is always row 0, and the result has two to five rows.
std::vector<int> GrowthRows(bool AIncludeBase, bool AIncludeDecay, bool ABlockWithoutFarmlets) {
  std::vector<int> rows{gkHeader};
  if (AIncludeBase) {
    rows.push_back(gkBase);
    if (AIncludeDecay) rows.push_back(gkBaseDecay);
    rows.push_back(gkAdjusted);
    if (AIncludeDecay) rows.push_back(gkAdjustedDecay);
  } else {
    rows.push_back(gkGrowth);
    if (AIncludeDecay) rows.push_back(ABlockWithoutFarmlets ? gkBaseDecay : gkDecay);
  }
  return rows;
}

// Compares the rates as rounded tenths, not by their distance: 12.26 and 12.34 both give 123 and
// agree, while 12.34 and 12.36 give 123 and 124 and do not.
bool GrowthRateEditable(float APot1, float APot2) {
  return std::lround(APot1 * 10) == std::lround(APot2 * 10);
}

// When the selection fits neither branch the pointers stay, but the rows, calendar, widths and
// legend are still rebuilt from them. The kept plan must therefore still exist when this is
// called.
void TPastureGrowthReport::Refresh(TUndoObject* ASelection) {
  const char code = ASelection ? ASelection->GetCode() : '?';
  if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && code == 'B') {
    TPlan* plan = TPlan::GetOwnerPlan(block);
    // The owner plan serves only to reach the farm, and FPlan becomes the farm's own plan. If a
    // step on the way gives null, the members are left as they were.
    auto* farm = plan ? dynamic_cast<TFarm*>(plan->GetFarm()) : nullptr;
    if (farm && farm->GetPlan()) {
      FBlock = block;
      FFarm = farm;
      FPlan = farm->GetPlan();
      FIncludeDecay = block->GetEditDecay();
      FDecay = &block->GetDecay();
      // The same farmlet setting picks the period list here and the kind of decay row in
      // GrowthRows below, so the two must change together.
      FPeriods = farm->GetShowFarmlets() ? &block->GetModelPeriods() : &block->GetModelPeriods2();
    }
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->GetPlan()) {
    FFarm = farm;
    FPlan = farm->GetPlan();
    FBlock = nullptr;
    FPeriods = FPlan->GetModelPeriods()->GetAllUnits();
    FDecay = &FPlan->GetDecay();
    FDecay->Build();
    const TPastoralBlockList& blocks = FPlan->GetPastoralBlocks();
    // A farm shows decay rows only if it has at least one block and all its blocks have decay
    // editing on; a single block without it hides them.
    FIncludeDecay = blocks.GetCount() > 0;
    for (int i = 0; i < blocks.GetCount(); ++i)
      if (!blocks.GetBlock(i)->GetEditDecay()) FIncludeDecay = false;
  }
  FRows = GrowthRows(FIncludeBase, FIncludeDecay, FBlock && FFarm && !FFarm->GetShowFarmlets());
  FMaxRow = static_cast<int>(FRows.size()) - 1;
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  const TMonthList* subMonths = FCal ? &FCal->GetDisplay().GetSubMonths() : nullptr;
  // The left margin is a fifth of the total, which equals a quarter of the months' width: 120
  // units of months give a total of 150 and a margin of 30.
  FTotWidth = subMonths ? static_cast<float>(subMonths->GetTotalWidth() * 5 / 4) : 0;
  FLeftMarginWidth = FTotWidth / 5;
  // Columns 0 to 2 hold the labels and the annual total, so the last column is the sub-month count
  // plus 2. Without a calendar, 12 months are assumed, giving 14.
  FMaxCol = (subMonths ? subMonths->GetCount() : 12) + 2;
  FLegend.clear();
  if (FIncludeBase) {
    FLegend.emplace_back("Base Growth", kGrowthBaseColour);
    FLegend.emplace_back("Adjusted Growth", kGrowthAdjustedColour);
  } else {
    FLegend.emplace_back("Potential Growth", kGrowthAdjustedColour);
  }
}

// An index outside the list gives gkNone, which GetCell turns into a blank cell that EditCell
// refuses.
int TPastureGrowthReport::GetRowKind(int ARow) const {
  return ARow >= 0 && ARow < static_cast<int>(FRows.size()) ? FRows[static_cast<size_t>(ARow)] : gkNone;
}

// The three shares, 3, 5 and 4 twelfths, add up to the whole left margin: a margin of 30 splits
// into 7.5, 12.5 and 10. A month column without a sub-month gets width 1.
double TPastureGrowthReport::GetColWidth(int ACol) const {
  if (ACol == 0) return double{FLeftMarginWidth} * 3 / 12;
  if (ACol == 1) return double{FLeftMarginWidth} * 5 / 12;
  if (ACol == 2) return double{FLeftMarginWidth} * 4 / 12;
  const TMonth* month = GetSubMonth(ACol);
  return month ? month->GetWidth() : 1.0;
}

// Splits the margin evenly, but to the same sum as GetColWidth, so the plot's month columns stay
// in line with the table's.
double TPastureGrowthReport::GetPlotColWidth(int ACol) const {
  return ACol <= 2 ? double{FLeftMarginWidth} / 3 : GetColWidth(ACol);
}

TMonth* TPastureGrowthReport::GetSubMonth(int ACol) const {
  if (!FCal || ACol < 3) return nullptr;
  return FCal->GetDisplay().GetSubMonths().GetMonth(ACol - 3);
}

// Counts display months rather than sub-month columns, because the annual figures are scaled by
// months out of twelve.
int TPastureGrowthReport::GetDisplayMonthCount() const { return FCal ? FCal->GetDisplay().GetMonths().GetCount() : 0; }

float TPastureGrowthReport::GetRate(int ACol, int AType) const {
  const TModelPeriodSet* set = GrowthSetOf(FPeriods, GetSubMonth(ACol));
  return set ? set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(static_cast<TPGRType>(AType)) : 0;
}

// Scales the display range's total to twelve months: 15000 over 18 months gives 15000 * 12 / 18 =
// 10000. An empty range gives 0 and avoids the division by zero.
float TPastureGrowthReport::GetAnnual(int AType) const {
  const int months = GetDisplayMonthCount();
  if (!FPeriods || months == 0) return 0;
  const TGrowthData& growth = FPeriods->GetDisplay().GetData().GetPasture().GetGrowth();
  return growth.GetByType(static_cast<TPGRType>(AType)).GetByCode('F') * 12 / static_cast<float>(months);
}

// A decay of 44 on a start cover of 2200 gives 2 %. A start cover of zero or below gives 0 instead
// of dividing by it.
float TPastureGrowthReport::GetModelDecay(int ACol) const {
  const TModelPeriodSet* set = GrowthSetOf(FPeriods, GetSubMonth(ACol));
  if (!set) return 0;
  const TPastureData& pasture = set->GetData().GetPasture();
  const float start = pasture.GetStartCover();
  return start > 0 ? pasture.GetGrowth().GetByType(pgrDecay2).GetByCode('G') * 100 / start : 0;
}

// An annual edit changes the whole display range, so one sub-month whose growth cannot be edited
// blocks it. A block is checked against its own covers, a farm against the plan's.
bool TPastureGrowthReport::GetAnnualEditable() const {
  if (!FPlan || !FCal) return false;
  const TCoverLog& covers = FBlock ? FBlock->GetCovers() : FPlan->GetCovers();
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  for (int i = 0; i < subMonths.GetCount(); ++i) {
    const TMonth& month = *subMonths.GetMonth(i);
    if (!covers.GetCanEditGrowth(month.GetCode(), month.GetSubCode())) return false;
  }
  return true;
}

// Columns 0 and 1 are labels, column 2 is the annual total and later columns are sub-months. A row
// kind without a case leaves the cell at its defaults, blank and not editable.
TGrowthCell TPastureGrowthReport::GetCell(int ACol, int ARow, bool ALocked) const {
  TGrowthCell cell;
  const int kind = GetRowKind(ARow);
  if (ACol == 0 || ACol == 1) {
    switch (kind) {
      case gkHeader:
        cell.Text = ACol == 0 ? "Potential Growth" : "";
        cell.ColSpan = ACol == 0 ? 2 : 1;
        break;
      case gkGrowth:
        cell.Text = ACol == 0 ? "kgDM/ha/d" : "";
        cell.ColSpan = ACol == 0 ? 2 : 1;
        break;
      case gkDecay:
        cell.Text = ACol == 0 ? "Decay %" : "";
        cell.ColSpan = ACol == 0 ? 2 : 1;
        break;
      case gkBase:
        cell.Text = ACol == 0 ? "Base" : "kgDM/ha/d";
        // The label spans the decay row beneath, so that row's own column 0 stays empty.
        if (ACol == 0 && FIncludeDecay) cell.RowSpan = 2;
        break;
      case gkBaseDecay:
        // With base growth hidden, this row stands under the plain growth row, where no label
        // spans down to it, so it carries "Base" itself.
        cell.Text = ACol == 0 ? (FIncludeBase ? "" : "Base") : "Decay %";
        break;
      case gkAdjusted:
        cell.Text = ACol == 0 ? "Adj." : "kgDM/ha/d";
        if (ACol == 0 && FIncludeDecay) cell.RowSpan = 2;
        break;
      case gkAdjustedDecay:
        cell.Text = ACol == 0 ? "" : "Decay %";
        break;
      default:
        break;
    }
    return cell;
  }
  if (ACol == 2) {
    switch (kind) {
      case gkHeader:
        cell.Text = "kgDM/ha";
        break;
      case gkGrowth:
        SetValue(cell, GetAnnual(pgrPot2), 0);
        cell.Selectable = true;
        cell.Editable = !FIncludeBase && !ALocked && GetAnnualEditable();
        break;
      case gkBase:
        SetValue(cell, GetAnnual(pgrPot1), 0);
        cell.Selectable = true;
        cell.Editable = !ALocked && FPlan != nullptr;
        break;
      case gkAdjusted:
        SetValue(cell, GetAnnual(pgrPot2), 0);
        cell.Selectable = true;
        break;
      default:
        break;
    }
    return cell;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return cell;
  const int code = month->GetCode();
  const int sub = month->GetSubCode();
  switch (kind) {
    case gkHeader:
      cell.Text = month->GetInitial();
      // Sub code 1 is the first of a month's three parts, so its initial spans all three columns;
      // a whole month has sub code 0 and keeps one.
      if (sub == 1) cell.ColSpan = 3;
      break;
    case gkGrowth: {
      const float pot2 = GetRate(ACol, pgrPot2);
      SetValue(cell, pot2);
      cell.Selectable = true;
      // The cell shows the adjusted rate, but EditCell scales by the base rate. Allowing edits
      // only where both agree at the shown precision keeps the typed number meaningful.
      cell.Editable = !ALocked && !FIncludeBase && GrowthRateEditable(GetRate(ACol, pgrPot1), pot2);
      break;
    }
    case gkDecay:
    case gkAdjustedDecay:
      SetDecay(cell, GetModelDecay(ACol));
      cell.Grey = !FDecay || !FDecay->GetHasDecay(code, sub);
      // Replaces the setting made by SetDecay: a zero shows as 0 where the user has set a decay
      // and stays blank where not.
      cell.BlankZero = cell.Grey;
      cell.Selectable = true;
      cell.Editable = kind == gkDecay && !FIncludeBase && !ALocked;
      break;
    case gkBase:
      SetValue(cell, GetRate(ACol, pgrPot1));
      cell.Selectable = true;
      cell.Editable = !ALocked;
      break;
    case gkBaseDecay:
      // Without a user value 0 is passed, which SetDecay shows as blank.
      SetDecay(cell, FDecay && FDecay->GetHasDecay(code, sub) ? FDecay->GetDecayPct(code, sub) : 0);
      cell.Selectable = true;
      cell.Editable = !ALocked;
      break;
    case gkAdjusted:
      SetValue(cell, GetRate(ACol, pgrPot2));
      cell.Selectable = true;
      break;
    default:
      break;
  }
  return cell;
}

std::vector<TPastoralBlock*> TPastureGrowthReport::EditedBlocks() const {
  if (FBlock) return {FBlock};
  std::vector<TPastoralBlock*> blocks;
  if (!FPlan) return blocks;
  const TPastoralBlockList& list = FPlan->GetPastoralBlocks();
  for (int i = 0; i < list.GetCount(); ++i) blocks.push_back(list.GetBlock(i));
  return blocks;
}

// Must run before the data changes, so that the snapshot holds the old state. The log is optional,
// but FPlan is used without a test, so callers check it first.
void TPastureGrowthReport::NoteEdit(const std::string& AElement) {
  if (TUndoLog* log = FindUndoLog()) {
    const std::string name = FBlock ? FBlock->GetName() : FFarm ? FFarm->GetName() : "";
    log->Add("", AElement, name);
  }
  FPlan->SaveSnapshot();
}

bool TPastureGrowthReport::EditCell(int ACol, int ARow, float AValue, bool ACleared, bool ALocked) {
  if (!FPlan || !FCal) return false;
  // Asking GetCell applies the lock and the row's own rules here too, so display and input cannot
  // disagree on what is editable.
  const TGrowthCell cell = GetCell(ACol, ARow, ALocked);
  if (!cell.Editable) return false;
  const int kind = GetRowKind(ARow);
  float value = AValue;
  if (value < 0 && !(FFarm && FFarm->GetPastureTypes().GetNoLoss())) value = 0;
  if (ACol == 2 && (kind == gkGrowth || kind == gkBase)) {
    // One call before the loop makes an edit of many blocks a single undo step.
    NoteEdit("Annual Pasture Growth");
    const TMonthRange& display = FCal->GetDisplay();
    const int first = display.GetStartDateInt();
    const int last = display.GetEndDateInt();
    // All edited blocks get one common factor, which keeps the ratios between them: raising 10000
    // to 12000 scales by 1.2. With a current total of 0 there is nothing to scale, so a flat daily
    // rate is set instead: 7300 a year over 24 months of 730 days gives 7300 * 24 / 12 / 730 = 20.
    const float current = GetAnnual(pgrPot1);
    const int days = display.GetDays();
    for (TPastoralBlock* block : EditedBlocks()) {
      if (current != 0)
        block->GetPGRDaily().ScaleBetween(first, last, value / current);
      else if (days > 0)
        block->GetPGRDaily().SetDailyBetween(
            first, last, value * static_cast<float>(GetDisplayMonthCount()) / 12 / static_cast<float>(days));
    }
    return true;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return false;
  if (kind == gkGrowth || kind == gkBase) {
    NoteEdit("Pasture Growth");
    const int first = month->GetStartDateInt();
    const int last = static_cast<int>(month->GetEndDate());
    // Typing 25 over a rate of 20 scales the days by 1.25 and keeps their pattern within the
    // period. A rate near zero or negative is replaced by a flat one, as dividing by it would give
    // a huge or sign-changing factor.
    const float current = GetRate(ACol, pgrPot1);
    for (TPastoralBlock* block : EditedBlocks()) {
      if (current < kFlatRateBelow)
        block->GetPGRDaily().SetDailyBetween(first, last, value);
      else
        block->GetPGRDaily().ScaleBetween(first, last, value / current);
    }
    return true;
  }
  // Decay is stored from AValue as typed; the limit at 0 above applies to growth only.
  if ((kind == gkDecay || kind == gkBaseDecay) && FDecay) {
    NoteEdit("Pasture Decay");
    if (ACleared)
      FDecay->SetHasDecay(month->GetCode(), month->GetSubCode(), false);
    else
      FDecay->SetDecayPct(month->GetCode(), month->GetSubCode(), AValue);
    return true;
  }
  return false;
}

float TPastureGrowthReport::GetPlotWidth() const {
  return FCal ? static_cast<float>(FCal->GetDisplay().GetSubMonths().GetTotalWidth()) : 0;
}

// Both rates count even when base growth is hidden, so the axis does not jump when that option is
// switched.
TGrowthAxis TPastureGrowthReport::GetAxis() const {
  if (!FPeriods) return GrowthAxis(0, 0);
  const TModelPeriodSet& shown = FPeriods->GetDisplay();
  const float hi = std::max(shown.GetMaxGrowthRate(pgrPot1), shown.GetMaxGrowthRate(pgrPot2));
  const float lo = std::min(shown.GetMinGrowthRate(pgrPot1), shown.GetMinGrowthRate(pgrPot2));
  return GrowthAxis(hi, lo);
}

// Daily lines get two points per model period, which draws flat steps; the other intervals get one
// point per month or third, joined by sloping lines. No periods, no calendar or a hidden plot
// gives an empty list.
std::vector<TGrowthLine> TPastureGrowthReport::GetLines() const {
  std::vector<TGrowthLine> lines;
  if (!FPeriods || !FCal || FSmooth == siHide) return lines;
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  const TMonthRange& run = FCal->GetRun();
  std::vector<std::pair<TPGRType, TColour>> series;
  if (FIncludeBase) series.emplace_back(pgrPot1, kGrowthBaseColour);
  series.emplace_back(pgrPot2, kGrowthAdjustedColour);
  // The era is looked up in the run range by month code; a month not found there is drawn solid.
  const auto dashedOf = [&run](int ACode) {
    const TMonth* month = run.GetMonthByCode(ACode);
    return month && month->GetEra() == meFuture;
  };
  for (const auto& [type, colour] : series) {
    TGrowthLine line;
    line.Colour = colour;
    // Counts days from the start of the display range and restarts for each line, so both lines
    // share the same X scale.
    int day = 0;
    if (FSmooth == siDaily) {
      TModelPeriodSet& shown = FPeriods->GetDisplay();
      line.Steps.reserve(static_cast<size_t>(shown.GetCount()) * 2);
      for (int i = 0; i < shown.GetCount(); ++i) {
        const TModelPeriod& period = *shown.GetPeriod(i);
        // The end of one period is the start of the next, so consecutive steps meet at the same X
        // and the line rises or falls vertically there.
        const float x0 = static_cast<float>(subMonths.GetWidthByDay(day));
        day += period.GetDays();
        const float x1 = static_cast<float>(subMonths.GetWidthByDay(day));
        const float y = period.GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(type);
        const bool dashed = dashedOf(period.GetMonthCode());
        line.Steps.push_back({x0, y, i == 0, dashed});
        line.Steps.push_back({x1, y, false, dashed});
      }
    } else {
      const TMonthList& months = FCal->GetDisplay().GetMonths();
      // Parts 1 to 3 are the thirds of a month, and part 0 is the whole month.
      const std::vector<int> parts = FSmooth == siTenDaily ? std::vector<int>{1, 2, 3} : std::vector<int>{0};
      for (int m = 0; m < months.GetCount(); ++m) {
        const int code = months.GetMonth(m)->GetCode();
        for (const int part : parts) {
          const TModelPeriodSet* set = FPeriods->GetMonthByCode(code, part);
          if (!set) continue;
          const float x0 = static_cast<float>(subMonths.GetWidthByDay(day));
          day += set->GetDays();
          const float x1 = static_cast<float>(subMonths.GetWidthByDay(day));
          const float y = set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(type);
          // The point sits in the middle of its period: edges at 40 and 50 give 45. Testing for an
          // empty list, not for the first month, makes the first period found start the line even
          // if earlier ones have no data.
          line.Steps.push_back({(x0 + x1) / 2, y, line.Steps.empty(), dashedOf(code)});
        }
      }
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

// Covers the run range, not just the months on display. A farm selection is refused before
// NoteEdit, so it leaves no undo step.
bool TPastureGrowthReport::ApplySite(const TPastureSite& ASite) {
  if (!FBlock || !FPlan || !FCal) return false;
  NoteEdit("Pasture Growth");
  const TMonthList& months = FCal->GetRun().GetMonths();
  TDailySingle& daily = FBlock->GetPGRDaily();
  for (int m = 0; m < months.GetCount(); ++m) {
    const TMonth& month = *months.GetMonth(m);
    // Values are written by month code but read from the site by month number, so run months that
    // share a number get the same site values.
    for (int part = 1; part <= 3; ++part)
      daily.SetDailyByMonth(month.GetCode(), part, ASite.GetByMonth(month.GetMonth(), part));
  }
  return true;
}
