/*
 * Gathers what the pasture cover table and plot show for one block or a whole plan, and writes
 * typed covers back. Refresh settles the plan, calendar and model periods, then derives the rows,
 * widths and legend from them, and the getters read these fields without storing anything. FBlock
 * decides the source throughout: when set, covers and measurements come from that block, otherwise
 * from the plan. Edits go through EditCell, which changes the model but not these fields, so a
 * Refresh is needed for flags and legend to follow.
 */
#include "reports/pasture/cover_part_report.h"

#include <algorithm>

#include "common/app/undo_log.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/cover_point.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/cover_field.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/month_cover.h"
#include "model/periods/pasture_data.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr float kAxisFloor = 2000;  // kg DM/ha

// Null for a missing list or month, so callers can pass the result of GetSubMonth unchecked.
TModelPeriodSet* SetOf(TModelPeriodList* AList, const TMonth* AMonth) {
  return AList && AMonth ? AList->GetMonthByCode(AMonth->GetCode(), AMonth->GetSubCode()) : nullptr;
}

}  // namespace

void TCoverPartReport::Refresh(TUndoObject* ASelection, bool AShowAny) {
  const char code = ASelection ? ASelection->GetCode() : '?';
  if (auto* block = dynamic_cast<TPastoralBlock*>(ASelection); block && code == 'B') {
    FBlock = block;
    FPlan = TPlan::GetOwnerPlan(block);
    FCal = FPlan ? FPlan->GetCal() : nullptr;
    FModelPeriods = &block->GetModelPeriods();
    FAnyComputed = block->GetCovers().GetAnyComputed();
    FAnyMeasured = block->GetCovers().GetAnyMeasured();
  } else if ((code == 'F' || code == 'P') && ASelection) {
    auto* farm = dynamic_cast<TFarm*>(ASelection);
    TPlan* plan = farm ? farm->GetPlan() : dynamic_cast<TPlan*>(ASelection);
    // A farm without a plan changes nothing here, so the objects of the last refresh stay in use.
    if (plan) {
      // The null block is what switches the later methods to whole-farm covers.
      FBlock = nullptr;
      FPlan = plan;
      FCal = plan->GetCal();
      FModelPeriods = plan->GetModelPeriods()->GetAllUnits();
      FAnyComputed = plan->GetCovers().GetAnyComputed();
      FAnyMeasured = plan->GetCovers().GetAnyMeasured();
    }
  }
  // From here on everything is worked out from the kept or new plan and calendar, so these steps
  // also run for a selection that matched no branch.
  FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->GetFarm()) : nullptr;
  FLongTerm = FPlan && FPlan->GetLongTerm();
  FTargetStatus = FFarm ? FFarm->GetTarget().GetStatus() : tsNone;

  const TMonthList* months = FCal ? &FCal->GetDisplay().GetMonths() : nullptr;
  const TMonthList* subMonths = FCal ? &FCal->GetDisplay().GetSubMonths() : nullptr;
  FAnyActual = true;
  FAnyForecast = false;
  if (months && months->GetCount() > 0) {
    // Just the two end months are looked at, which relies on the months being in date order. A
    // display that starts in the past and ends in the future sets both flags.
    FAnyActual = months->GetFirst()->GetEra() != meFuture;
    FAnyForecast = months->GetLast()->GetEra() == meFuture;
  }
  // When neither plot nor table shows, the flag keeps its earlier value.
  if (AShowAny) FAnyNotFeasible = FModelPeriods && !FModelPeriods->GetDisplay().GetFeasible();

  FRows = {ckHeader, ckCover, ckMinimum};
  if (FShowPGR) FRows.push_back(ckGrowth);
  // The last row index: 2 without the growth row, 3 with it.
  FMaxRow = static_cast<int>(FRows.size()) - 1;

  // The months take four fifths of the width. If they total 400 units, the whole is 500 and the
  // left margin 100.
  FTotWidth = subMonths ? static_cast<float>(subMonths->GetTotalWidth() * 5 / 4) : 0;
  FLeftMarginWidth = FTotWidth / 5;
  // Two label columns come before the months, so 12 sub-months make column 13 the last. A month
  // split into thirds adds two more.
  FMaxCol = (subMonths ? subMonths->GetCount() : 12) + 1;
  // Comes last because the legend depends on the target status and the flags set above.
  FillLegend();
}

// The order of the tests is the order of the legend rows. A target status other than line or range
// adds no target row.
void AddCoverLegend(std::vector<TCoverLegendEntry>& ALegend, TTargetStatus AStatus, bool AActual, bool AForecast,
                    bool AMinimum, bool ANotFeasible) {
  if (AStatus == tsLine) ALegend.push_back({"Target", kTargetGreen, lsLine});
  if (AStatus == tsRange) ALegend.push_back({"Target Range", kTargetGreen, lsSquare});
  if (AActual) ALegend.push_back({"Actual Cover", kCoverGreen, lsLine});
  if (AForecast) ALegend.push_back({"Forecast Cover", kCoverGreen, lsDashed});
  if (!AMinimum) return;
  if (ANotFeasible) {
    ALegend.push_back({"Min.(Feasible)", kMinCoverFeasible, lsLine});
    ALegend.push_back({"Min.(Not Feasible)", kMinCoverRed, lsLine});
  } else {
    ALegend.push_back({"Minimum Cover", kMinCoverFeasible, lsLine});
  }
}

void TCoverPartReport::FillLegend() {
  // AddCoverLegend appends, so without clearing each refresh would repeat the rows.
  FLegend.clear();
  AddCoverLegend(FLegend, FTargetStatus, FAnyActual, FAnyForecast, FSmooth != siHide, FAnyNotFeasible);
  if (FAnyMeasured) FLegend.push_back({"Measured", kMeasuredBlue, lsDot});
  if (FAnyComputed) FLegend.push_back({"Derived", clBtnFace, lsDot});
}

// Gives -1 outside the table, which matches no row kind. The kind is not the row index: the growth
// row is row 3 but its kind is 4.
int TCoverPartReport::GetRowKind(int ARow) const {
  return ARow >= 0 && ARow < static_cast<int>(FRows.size()) ? FRows[static_cast<size_t>(ARow)] : -1;
}

double TCoverPartReport::GetColWidth(int ACol) const {
  // The margin is split two to one between the labels and "Start": a margin of 90 gives 60 and 30.
  if (ACol == 0) return double{FLeftMarginWidth} * 2 / 3;
  if (ACol == 1) return double{FLeftMarginWidth} / 3;
  const TMonth* month = GetSubMonth(ACol);
  return month ? month->GetWidth() : 1.0;
}

TMonth* TCoverPartReport::GetSubMonth(int ACol) const {
  // Columns 0 and 1 are labels, so column 2 is the first sub-month, index 0.
  if (!FCal || ACol < 2) return nullptr;
  return FCal->GetDisplay().GetSubMonths().GetMonth(ACol - 2);
}

int TCoverPartReport::GetEditDate(int ACol) const {
  const TMonth* month = GetSubMonth(ACol);
  // The 0 stands for no month. EditCell does not record on it, since GetCellEditable has already
  // turned such a column down.
  return month ? month->GetEndDateInt() : 0;
}

float TCoverPartReport::GetAxisMax() const {
  return FModelPeriods ? std::max(kAxisFloor, FModelPeriods->GetDisplay().MaxCover1()) : kAxisFloor;
}

bool TCoverPartReport::GetCellEditable(int ACol, int ARow, bool ALocked) const {
  if (ALocked || FLongTerm || !FPlan || GetRowKind(ARow) != ckCover) return false;
  return ACol == 1 || GetSubMonth(ACol) != nullptr;
}

bool TCoverPartReport::GetCellActual(int ACol) const {
  const TMonth* month = GetSubMonth(ACol);
  return month && month->GetEra() != meFuture;
}

bool TCoverPartReport::GetCellInfeasible(int ACol) const {
  if (FSmooth == siHide || !FModelPeriods) return false;
  if (ACol == 1) {
    // "Start" has no month of its own, so the first display period stands in for it. GetAny is
    // checked first because an empty set has no period 0.
    TModelPeriodSet& shown = FModelPeriods->GetDisplay();
    return shown.GetAny() && !shown.GetPeriod(0)->GetFeasible();
  }
  const TModelPeriodSet* set = SetOf(FModelPeriods, GetSubMonth(ACol));
  return set && !set->GetFeasible();
}

float TCoverPartReport::GetCellValue(int ACol, int ARow) const {
  if (!FModelPeriods || ACol < 1) return 0;
  const int kind = GetRowKind(ARow);
  if (ACol == 1) {
    // The start values come from the display set as a whole, and a growth row has none.
    const TMonthCover cover = MonthCover(&FModelPeriods->GetDisplay());
    if (kind == ckCover) return cover.Start;
    if (kind == ckMinimum) return cover.MinimumStart;
    return 0;
  }
  const TMonth* month = GetSubMonth(ACol);
  if (!month) return 0;
  if (kind == ckCover) {
    // End covers are asked of the block or the plan's blocks, while the minimum and the growth
    // rate below come from the model period set of the month.
    if (FBlock) return FBlock->GetDisplayEndCover(month->GetCode(), month->GetSubCode());
    return FPlan ? FPlan->GetPastoralBlocks().GetDisplayEndCover(month->GetCode(), month->GetSubCode()) : 0;
  }
  const TModelPeriodSet* set = SetOf(FModelPeriods, month);
  // The 0 returned here is shown as a blank cell, as the table blanks zeros.
  if (!set) return 0;
  if (kind == ckMinimum) return MonthCover(set).MinimumFinish;
  if (kind == ckGrowth) return set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2);
  return 0;
}

std::string TCoverPartReport::GetRowLabel(int ARow) const {
  switch (GetRowKind(ARow)) {
    case ckHeader:
      return "(kgDM/ha)";
    case ckCover:
      return "Forecast/Actual";
    case ckMinimum:
      return "Minimum";
    case ckGrowth:
      return "Potential Growth (kgDM/ha/d)";
    default:
      return "";
  }
}

bool TCoverPartReport::EditCell(int ACol, int ARow, float AValue, bool ALocked) {
  // This check also guarantees a plan, and a month for columns other than "Start", so the code
  // below uses both without testing them.
  if (!GetCellEditable(ACol, ARow, ALocked)) return false;
  TUndoLog* log = FindUndoLog();
  if (ACol == 1) {
    if (log) log->Add("", "Initial Cover", "");
    // The snapshot has to be taken before the write, or it would already hold the new cover. A
    // missing undo log only drops the entry; the edit still goes through.
    FPlan->SaveSnapshot();
    if (FBlock)
      FBlock->SetInitialCover(AValue);
    else
      FPlan->GetPastoralBlocks().SetInitialCover(AValue);
    return true;
  }
  if (log) log->Add("", "Actual Cover", "");
  FPlan->SaveSnapshot();
  TCoverLog& covers = FBlock ? FBlock->GetCovers() : FPlan->GetCovers();
  covers.SetMassOn(GetEditDate(ACol), AValue);
  return true;
}

float TCoverPartReport::GetPlotWidth() const {
  // The months alone, without the left margin that FTotWidth includes.
  return FCal ? static_cast<float>(FCal->GetDisplay().GetSubMonths().GetTotalWidth()) : 0;
}

std::vector<TTargetBandPiece> TCoverPartReport::GetTargetBand() const {
  if (!FPlan || !FCal || FTargetStatus == tsNone) return {};
  return TargetBand(*FPlan, FCal->GetDisplay().GetSubMonths());
}

std::vector<TLineStep> TCoverPartReport::GetMinCoverPath() const {
  if (FSmooth == siHide || !FModelPeriods || !FCal || !FPlan) return {};
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  // The smoother works from the plan's list of all units even when a block is shown, while the
  // spans it is applied to come from the selection's own display set.
  TModelPeriodList& planList = *FPlan->GetModelPeriods()->GetAllUnits();
  const TMinCoverSmoother smoother(planList, FCal->GetRun(), FSmooth);
  const auto place = [&subMonths](int ADay) { return static_cast<float>(subMonths.GetWidthByDay(ADay)); };
  return MinCoverPath(MinCoverSpans(FModelPeriods->GetDisplay(), smoother, FSmooth, place));
}

std::vector<TCoverStep> CoverLineSteps(TModelPeriodSet& AShown, const TMonthRange& ARun, bool ANeverDashed,
                                       const std::function<float(int)>& APlace) {
  std::vector<TCoverStep> steps;
  steps.reserve(static_cast<size_t>(AShown.GetCount()) * 2);
  // Days count on from period to period: two periods of 10 days give x at days 0, 10, 10 and 20.
  // The repeated day 10 draws a vertical piece if the finish and the next start cover differ.
  int day = 0;
  for (int i = 0; i < AShown.GetCount(); ++i) {
    const TModelPeriod& period = *AShown.GetPeriod(i);
    const TPastureData& pasture = period.GetData().GetPasture();
    const float x0 = APlace(day);
    day += period.GetDays();
    // The month is looked up in the run passed in. A period whose month is not found there is
    // drawn solid.
    const TMonth* month = ARun.GetMonthByCode(period.GetMonthCode());
    const bool dashed = !ANeverDashed && month && month->GetDashed();
    // Only the first step is a move, so the line is unbroken across periods.
    steps.push_back({x0, pasture.GetStartCover(), i == 0, dashed});
    steps.push_back({APlace(day), pasture.GetFinishCover(), false, dashed});
  }
  return steps;
}

std::vector<TCoverStep> TCoverPartReport::GetCoverLine() const {
  if (!FModelPeriods || !FCal) return {};
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  const auto place = [&subMonths](int ADay) { return static_cast<float>(subMonths.GetWidthByDay(ADay)); };
  return CoverLineSteps(FModelPeriods->GetDisplay(), FCal->GetRun(), false, place);
}

std::vector<TCoverMark> TCoverPartReport::GetCoverMarks() const {
  std::vector<TCoverMark> marks;
  if (!FCal || !FPlan) return marks;
  const TMonthRange& display = FCal->GetDisplay();
  const TMonthList& subMonths = display.GetSubMonths();
  const int first = display.GetStartDateInt();
  const TCoverLog& covers = FBlock ? FBlock->GetCovers() : FPlan->GetCovers();
  for (int i = 0; i < covers.GetCount(); ++i) {
    const TCoverPoint& point = *covers.GetPoint(i);
    const int date = point.GetDate();
    if (!display.GetDateInRange(date)) continue;
    TCoverMark mark;
    // The added 1 puts the mark at the end of its day. A cover on the last day of a 31-day first
    // month lands at day 31, where the cover line ends that month.
    mark.X = static_cast<float>(subMonths.GetWidthByDay(date - first + 1));
    if (FBlock) {
      mark.Y = point.GetDisplay();
      // Points without a positive cover get no mark, here and for the plan below.
      if (mark.Y <= 0) continue;
      mark.Derived = point.GetFrom() == cfModel;
      mark.Colour = mark.Derived ? clBtnFace : kMeasuredBlue;
    } else {
      // A plan's points show the mass as logged and can be blobs but not derived; a block's points
      // can be derived but not blobs.
      mark.Y = point.GetMass();
      if (mark.Y <= 0) continue;
      mark.Blob = !point.GetEvent().GetActive();
      mark.Colour = mark.Blob ? kInactiveSilver : kMeasuredBlue;
    }
    marks.push_back(mark);
  }
  return marks;
}
