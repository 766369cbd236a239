/*
 * Turns a selected model object into pointers and flags, from which the remaining methods compute
 * table cells and plot geometry on demand. Refresh has to run first: it picks the calendar and
 * period lists, derives the flags from them and ends by building the legend. The const methods
 * then read that shared state and draw nothing themselves; they return text, numbers, or pieces,
 * steps and marks placed by day. Missing lists or months give an empty or zero result, apart from
 * the fixed fallback of the value axis.
 */
#include "reports/pasture/cover_report.h"

#include <cmath>

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/aggregate_plan.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/pastoral_block.h"
#include "model/periods/area_data.h"
#include "model/periods/cover_field.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/land_period_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/month_cover.h"
#include "model/periods/pasture_data.h"
#include "platform/canvas/system_colors.h"
#include "reports/pasture/plot_table_pattern.h"

// Options must be set before the call, since FBlockMean, FCorvith and FSmooth are read here. Each
// branch needs both the dynamic type and the matching code letter. When no branch matches, the
// pointers and FCode stay as they were, while FUnit, FTenDaily and FRangeWarning already hold the
// new call's values.
void TCoverReport::Refresh(TUndoObject* ASelection, int AUnit, bool ATenDaily) {
  FTenDaily = ATenDaily;
  FUnit = AUnit;
  const char code = ASelection ? ASelection->GetCode() : '?';
  FRangeWarning = false;
  if (auto* farms = dynamic_cast<TFarmData*>(ASelection); farms && code == 'A') {
    FCode = code;
    FFarm = nullptr;
    FPlan = nullptr;
    FBlock = nullptr;
    FCal = &farms->GetCal();
    // The farm set has no single farm, plan or block, so its lists come from the combined
    // aggregate. FInclTarget is left alone here because the target methods exclude the farm set by
    // themselves.
    FModelPeriods = &farms->GetCombined().GetModelPeriods();
    FModelPeriodsForMinCover = FModelPeriods;
    FLandPeriods = &farms->GetCombined().GetLandPeriods();
    FRangeWarning = farms->RangeWarning();
  } else if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && code == 'B') {
    FCode = code;
    FBlock = block;
    FPlan = TPlan::GetOwnerPlan(block);
    // A block may have no owner plan, or a plan whose farm is not a TFarm; the calendar then comes
    // from the block.
    FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->GetFarm()) : nullptr;
    FCal = FFarm ? FFarm->GetCal() : block->GetCal();
    FModelPeriods = &block->GetModelPeriods();
    FModelPeriodsForMinCover = FModelPeriods;
    FLandPeriods = block->GetLandPeriods().GetAllUnits();
    FInclTarget = false;
  } else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F' && farm->GetPlan()) {
    FCode = code;
    FFarm = farm;
    FPlan = farm->GetPlan();
    FBlock = nullptr;
    FCal = farm->GetCal();
    TModelPeriodListSet& models = *FPlan->GetModelPeriods();
    // Only the cover line and the start, finish and average columns follow FBlockMean. The minimum
    // cover keeps reading the all-units list, which is why two period pointers exist.
    FModelPeriods = FBlockMean ? models.GetAllUnitsAvg() : models.GetAllUnits();
    FModelPeriodsForMinCover = models.GetAllUnits();
    FLandPeriods = FPlan->GetLandPeriods()->GetAllUnits();
    FInclTarget = true;
  } else if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') {
    FCode = code;
    FPlan = plan;
    FFarm = dynamic_cast<TFarm*>(plan->GetFarm());
    FBlock = nullptr;
    FCal = FFarm ? FFarm->GetCal() : plan->GetCal();
    FModelPeriods = plan->GetModelPeriods()->GetByUnit(AUnit);
    FModelPeriodsForMinCover = FModelPeriods;
    FLandPeriods = plan->GetLandPeriods()->GetByUnit(AUnit);
    // A negative unit means the whole plan; the target is not drawn for a single management unit.
    FInclTarget = AUnit < 0;
  }
  // Without a calendar there is no display range to derive anything from, so the flags below and
  // the legend keep their earlier values.
  if (!FCal) return;

  const auto* farms = dynamic_cast<const TFarmData*>(ASelection);
  // This cast is null when the selection did not match and the farm set's scope was kept, hence
  // the null tests on farms.
  FIsOffset = IsFarmSet() && farms && farms->GetAlignYears();
  bool hideMinimum = false;
  if (IsFarmSet())
    hideMinimum = farms && farms->GetHideMinCover();
  else
    hideMinimum = FFarm && FFarm->GetHideMinCover();
  // The farm's wish to hide the minimum counts only when FCorvith is set, whereas siHide removes
  // the line in either case.
  FInclMinimum = !(FCorvith && hideMinimum) && FSmooth != siHide;

  const TMonthRange& display = FCal->GetDisplay();
  FMaxRow = TableMaxRow(display.GetCount(), FTenDaily);
  FTargetStatus = IsFarmSet() || !FFarm ? tsNone : FFarm->GetTarget().GetStatus();
  const TMonthList& months = display.GetMonths();
  // The two flags are independent: a range that starts in a past month and ends in a future one
  // sets both. An empty month list clears both, except that the farm set always counts as actual
  // and never as forecast.
  FActual = IsFarmSet() || (months.GetFirst() && months.GetFirst()->GetEra() != meFuture);
  FForecast = !IsFarmSet() && months.GetLast() && months.GetLast()->GetEra() == meFuture;
  FNotFeasible = !FModelPeriods || !FModelPeriods->GetDisplay().GetFeasible();
  FMeasured = false;
  if (!IsFarmSet() && FPlan) {
    const TCoverLog& covers = FPlan->GetCovers();
    // One reading within the display range is enough, so the loop stops at the first hit.
    for (int i = 0; i < covers.GetCount() && !FMeasured; ++i)
      FMeasured = display.GetDateInRange(covers.GetPoint(i)->GetDate());
  }
  FillLegend();
}

void TCoverReport::FillLegend() {
  FLegend.clear();
  AddCoverLegend(FLegend, FTargetStatus, FActual, FForecast, FInclMinimum, FNotFeasible);
  if (FMeasured) FLegend.push_back({"Measurements", kMeasuredBlue, lsDot});
}

std::string TCoverReport::HeaderText(int ACol, int ARow) const {
  if (ARow == 0) {
    switch (ACol) {
      case 0: return "Month";
      case 1: return "Minimum";
      case 2: return FTargetStatus == tsRange ? "Target Range" : "Target";
      case 3: return "Start";
      case 4: return "Finish";
      case 5: return "Average";
      case 6: return "Grazing Area";
      default: return "";
    }
  }
  if (ACol >= 1 && ACol <= 5) return "kgDM/ha";
  return ACol == 6 ? "ha" : "";
}

namespace {

// The month code and part of a data row; false beyond the display range.
bool RowCode(const TCalendar* ACal, int ARow, bool ATenDaily, int& ACode, int& APart) {
  // On false the output arguments are left unwritten, so callers must return before using them.
  if (!ACal) return false;
  const TTableRowPeriod period = TableRowPeriod(ARow, ATenDaily);
  const TMonth* month = ACal->GetDisplay().GetMonths().GetMonth(period.MonthIndex);
  if (!month) return false;
  ACode = month->GetCode();
  APart = period.Part;
  return true;
}

}  // namespace

// Column 2 is text and comes from TargetCellText; asked for here, it falls through to 0. The
// minimum reads FModelPeriodsForMinCover and the other covers read FModelPeriods, so one row can
// combine two lists.
float TCoverReport::CellValue(int ACol, int ARow) const {
  int code = 0, part = 0;
  if (!RowCode(FCal, ARow, FTenDaily, code, part)) return 0;
  if (ACol == 1) {
    TModelPeriodSet* set = FModelPeriodsForMinCover ? FModelPeriodsForMinCover->GetMonthByCode(code, part) : nullptr;
    return MonthCover(set).MinimumFinish;
  }
  if (ACol >= 3 && ACol <= 5) {
    const TMonthCover cover = MonthCover(FModelPeriods ? FModelPeriods->GetMonthByCode(code, part) : nullptr);
    if (ACol == 3) return cover.Start;
    if (ACol == 4) return cover.Finish;
    return cover.Average;
  }
  if (ACol == 6) {
    TLandPeriodSet* set = FLandPeriods ? FLandPeriods->GetMonthByCode(code, part) : nullptr;
    return set ? set->GetData().GetArea().GetPasture() : 0;
  }
  return 0;
}

std::string TCoverReport::TargetCellText(int ARow) const {
  int code = 0, part = 0;
  if (!RowCode(FCal, ARow, FTenDaily, code, part) || !FLandPeriods) return "";
  TLandPeriodSet* set = FLandPeriods->GetMonthByCode(code, part);
  if (!set) return "";
  const TLandData& data = set->GetData();
  return TargetText(data.GetTargetCoverMin().GetFinishPerGrazeHa(), data.GetTargetCoverMax().GetFinishPerGrazeHa());
}

std::string TCoverReport::TargetText(float AMin, float AMax) {
  // nearbyint follows the current rounding mode, by default halves to even, so 1800.5 becomes 1800
  // and 1801.5 becomes 1802. lround then merely converts the whole number to an integer.
  const long low = std::lround(std::nearbyint(AMin));
  const long high = std::lround(std::nearbyint(AMax));
  // The comparison uses the rounded values: 1800.2 and 1800.4 give "1800", while 0 and 1500 give
  // "0 - 1500". Two zeros give an empty text.
  if (low != high) return std::to_string(low) + " - " + std::to_string(high);
  return low > 0 ? std::to_string(low) : std::string();
}

float TCoverReport::AxisDays() const { return FCal ? static_cast<float>(FCal->GetDisplay().GetDays()) : 0; }

float TCoverReport::AxisMax() const { return FModelPeriods ? FModelPeriods->GetDisplay().MaxCover1() : 3000; }

bool TCoverReport::DrawTargetRange() const {
  return FLandPeriods && FInclTarget && !IsFarmSet() && FTargetStatus == tsRange;
}

bool TCoverReport::DrawTargetLine() const {
  return FLandPeriods && FInclTarget && !IsFarmSet() && FTargetStatus == tsLine;
}

std::vector<TTargetBandPiece> TCoverReport::GetTargetBand() const {
  // Both drawing modes share the same pieces. Either test being true also proves that FLandPeriods
  // is set, which the dereference below relies on.
  if (!DrawTargetRange() && !DrawTargetLine()) return {};
  return TargetBand(*FLandPeriods, nullptr);
}

std::vector<TLineStep> TCoverReport::GetMinCoverPath() const {
  if (!FInclMinimum || !FModelPeriodsForMinCover || !FCal) return {};
  // The smoother gets the calendar's run range, while the spans come from the display periods
  // only.
  const TMinCoverSmoother smoother(*FModelPeriodsForMinCover, FCal->GetRun(), FSmooth);
  const auto place = [](int ADay) { return static_cast<float>(ADay); };
  return MinCoverPath(MinCoverSpans(FModelPeriodsForMinCover->GetDisplay(), smoother, FSmooth, place));
}

std::vector<TCoverStep> TCoverReport::GetCoverLine() const {
  if (!FModelPeriods || !FCal) return {};
  const auto place = [](int ADay) { return static_cast<float>(ADay); };
  return CoverLineSteps(FModelPeriods->GetDisplay(), FCal->GetRun(), IsFarmSet(), place);
}

std::vector<TCoverMark> TCoverReport::GetMeasurements() const {
  std::vector<TCoverMark> marks;
  if (!FCal || !FPlan) return marks;
  const bool ofBlock = FCode == 'B' && FBlock;
  // Plan-wide readings belong to the whole farm or plan, so a selected unit (FUnit of 0 or more)
  // gets no marks. A block uses its own log whatever the unit.
  if (!ofBlock && !((FCode == 'F' || FCode == 'P') && FUnit < 0)) return marks;
  const TMonthRange& display = FCal->GetDisplay();
  const int first = display.GetStartDateInt();
  const TCoverLog& covers = ofBlock ? FBlock->GetCovers() : FPlan->GetCovers();
  for (int i = 0; i < covers.GetCount(); ++i) {
    const TCoverPoint& point = *covers.GetPoint(i);
    const int date = point.GetDate();
    if (!display.GetDateInRange(date)) continue;
    TCoverMark mark;
    // The first display day is at x = 1, not 0: a reading dated 3 days after the start is placed
    // at 4.
    mark.X = static_cast<float>(date - first + 1);
    if (ofBlock) {
      mark.Y = point.GetDisplay();
      if (mark.Y <= 0) continue;
      // A block's point is plotted at its display value. With no positive mass of its own it is
      // marked as derived and gets the grey button colour instead of the measurement blue.
      mark.Derived = point.GetMass() <= 0;
      mark.Colour = mark.Derived ? clBtnFace : kMeasuredBlue;
    } else {
      mark.Y = point.GetMass();
      mark.Colour = kMeasuredBlue;
    }
    marks.push_back(mark);
  }
  return marks;
}
