/*
 * Supplies the figures for calibrating a plan's pasture covers: a small monthly table, the lines
 * and handles of a graph, and the edits made through either. Refresh picks the plan from the
 * selection and caches its calendar, periods and column sizes, so it has to run before the other
 * methods. Those that read model results call ForceRun(false) first. Edits from the table and from
 * dragging both end in the plan's cover log, by month and sub-month code.
 */
#include "reports/pasture/calibration_report.h"

#include <algorithm>

#include "common/app/undo_log.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/pastoral_block.h"
#include "model/periods/growth_data.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"

namespace {

// Colours hold red in the low byte, so 0x0000FF is red.
constexpr TColour kCalibrationWhite = 0xFFFFFF;
constexpr TColour kCalibrationBlue = 0xFF0000;
constexpr TColour kCalibrationRed = 0x0000FF;
constexpr float kCalibrationAxisFloor = 2000;  // kg DM/ha
constexpr int kShortCaptionMonths = 12;

}  // namespace

// Hidden checks do not hold up the result, and a list with none visible counts as done.
bool CalibrationChecklistDone(const std::array<TCalibrationCheck, 6>& AChecks) {
  return std::all_of(AChecks.begin(), AChecks.end(),
                     [](const TCalibrationCheck& ACheck) { return !ACheck.Visible || ACheck.Checked; });
}

void TCalibrationReport::Refresh(TUndoObject* ASelection) {
  FPlan = nullptr;
  // With no selection the code is '?' and the casts give null, so no branch applies and the plan
  // stays null. Otherwise both the type and the code have to match.
  const char code = ASelection ? ASelection->GetCode() : '?';
  if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P')
    FPlan = plan;
  else if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F')
    FPlan = farm->GetPlan();
  else if (dynamic_cast<TPastoralBlock*>(ASelection) && code == 'B')
    FPlan = TPlan::GetOwnerPlan(ASelection);
  FFarm = FPlan ? FPlan->GetOwnerFarm() : nullptr;
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FModelPeriods = FPlan ? FPlan->GetModelPeriods()->GetAllUnits() : nullptr;
  const TMonthList* months = FCal ? &FCal->GetDisplay().GetSubMonths() : nullptr;
  // The total is a quarter wider than the months, and the label column takes a fifth of it: months
  // of 400 give 500 in all, 100 for the labels and the full 400 left over.
  FTotWidth = months ? static_cast<float>(months->GetTotalWidth()) * 5 / 4 : 0;
  FLeftMarginWidth = FTotWidth / 5;
  FMaxCol = months ? months->GetCount() : 0;
}

double TCalibrationReport::ColWidth(int ACol) const {
  if (ACol == 0) return FLeftMarginWidth;
  const TMonth* month = ColMonth(ACol);
  return month ? month->GetWidth() : 1;
}

// Column 0 holds the labels, so column 1 is month 0. Columns beyond the last month, or any column
// without a calendar, give null.
TMonth* TCalibrationReport::ColMonth(int ACol) const {
  if (!FCal || ACol < 1) return nullptr;
  const TMonthList& months = FCal->GetDisplay().GetSubMonths();
  return ACol - 1 < months.GetCount() ? months.GetMonth(ACol - 1) : nullptr;
}

std::string TCalibrationReport::StatusText() const { return FPlan ? FPlan->GetStatus() : std::string(); }

TColour TCalibrationReport::StatusColour() const {
  if (!FModelPeriods) return kCalibrationRed;
  // The run comes before feasibility is read, so that the colour goes with the current results.
  FModelPeriods->ForceRun(false);
  return FModelPeriods->GetDisplay().GetFeasible() ? kCalibrationBlue : kCalibrationRed;
}

void TCalibrationReport::TableCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetBold(false);
  ACell.SetColWidth(ColWidth(col));
  // Months fill columns 1 to FMaxCol, which makes this the right edge of the table.
  if (col == FMaxCol) ACell.Frame().Right().Shadow();
  if (row == 2) ACell.Frame().Bottom().Shadow();
  if (col == 0) {
    static const char* const kLabels[3] = {"", "Pasture Cover", "Pasture Growth"};
    if (row >= 0 && row < 3) ACell.SetText(kLabels[row]);
    return;
  }
  const TMonth* month = ColMonth(col);
  if (!month) return;
  if (row == 0) {
    // The choice depends on the entries of the display calendar, not on the number of sub-month
    // columns, which can differ.
    const bool few = FCal->GetDisplay().GetCount() <= kShortCaptionMonths;
    ACell.SetText(few ? month->GetShortCaption() : month->GetInitial());
    ACell.SetAlignment(caCenter);
    return;
  }
  if (!FModelPeriods) return;
  FModelPeriods->ForceRun(false);
  const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(month->GetCode(), month->GetSubCode());
  // A month without a period set keeps an empty cell.
  if (!set) return;
  if (row == 1) {
    ACell.SetAsFloat(set->GetData().GetPasture().GetFinishCover());
    // Only the cover row becomes editable, matching EditCell, which refuses every row but 1.
    if (FEnabled) {
      ACell.SetState(csEditable);
      ACell.SetColor(kCalibrationWhite);
    }
  } else if (row == 2) {
    ACell.SetDecimals(1);
    ACell.SetAsFloat(set->GetData().GetPasture().GetGrowth().GetDailyByCode(pgrPot2, 'F'));
  }
}

// Returns true only when a cover was stored; a locked plan, a disabled report or a column without
// a month changes nothing.
bool TCalibrationReport::EditCell(int ACol, int ARow, float AValue, bool ALocked) {
  const TMonth* month = ColMonth(ACol);
  if (ARow != 1 || !month || !FPlan || ALocked || !FEnabled) return false;
  FPlan->GetCovers().SetCoverByEndMonth(month->GetCode(), month->GetSubCode(), AValue);
  return true;
}

float TCalibrationReport::AxisMax() const {
  if (!FModelPeriods) return kCalibrationAxisFloor;
  FModelPeriods->ForceRun(false);
  // The axis never ends below the floor: a highest cover of 1800 gives 2000, one of 2600 gives
  // 2600.
  return std::max(kCalibrationAxisFloor, FModelPeriods->GetDisplay().MaxCover1());
}

std::vector<TLineStep> TCalibrationReport::MinCoverPath() const {
  if (FSmooth == siHide || !FModelPeriods || !FCal) return {};
  FModelPeriods->ForceRun(false);
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  // Unlike the cover pages, a neighbouring set counts here whenever the list has it.
  const TMinCoverSmoother smoother(*FModelPeriods, FCal->GetRun(), FSmooth, false);
  const auto place = [&subMonths](int ADay) { return static_cast<float>(subMonths.GetWidthByDay(ADay)); };
  // The leading :: is needed: inside this method the plain name would find the member itself,
  // which takes no arguments.
  std::vector<TLineStep> steps = ::MinCoverPath(MinCoverSpans(FModelPeriods->GetDisplay(), smoother, FSmooth, place));
  for (TLineStep& step : steps)
    if (step.Colour == kMinCoverFeasible) step.Colour = kCalibrationFeasible;
  return steps;
}

std::vector<TCoverStep> TCalibrationReport::CoverLine() const {
  if (!FModelPeriods || !FCal) return {};
  FModelPeriods->ForceRun(false);
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  TModelPeriodSet& shown = FModelPeriods->GetDisplay();
  std::vector<TCoverStep> steps;
  if (shown.GetCount() == 0) return steps;
  steps.reserve(static_cast<size_t>(shown.GetCount()) + 1);
  // The line opens with the first period's starting cover at position 0; every period then adds
  // its finishing cover, so n periods give n + 1 points.
  steps.push_back({0, shown.GetPeriod(0)->GetData().GetPasture().GetStartCover(), true, false});
  int day = 0;
  for (int i = 0; i < shown.GetCount(); ++i) {
    const TModelPeriod& period = *shown.GetPeriod(i);
    // Days are added up before the point is placed, as a finishing cover belongs to the period's
    // end: periods of 15 and 16 days put points at days 15 and 31.
    day += period.GetDays();
    steps.push_back({static_cast<float>(subMonths.GetWidthByDay(day)), period.GetData().GetPasture().GetFinishCover(),
                     false, false});
  }
  return steps;
}

std::vector<TCalibrationHandle> TCalibrationReport::Handles() const {
  std::vector<TCalibrationHandle> handles;
  if (!FEnabled || !FModelPeriods || !FCal) return handles;
  FModelPeriods->ForceRun(false);
  const TMonthList& subMonths = FCal->GetDisplay().GetSubMonths();
  TModelPeriodSet& shown = FModelPeriods->GetDisplay();
  handles.reserve(static_cast<size_t>(subMonths.GetCount()));
  int next = 0;  // the periods and the months both run forward
  for (int i = 0; i < subMonths.GetCount(); ++i) {
    const TMonth& month = *subMonths.GetMonth(i);
    const int last = static_cast<int>(month.GetEndDate());
    while (next < shown.GetCount() && shown.GetPeriod(next)->GetEndDateInt() < last) ++next;
    // A month gets a handle only if a period ends exactly on its last day. Since next never moves
    // back, both lists have to be in date order.
    if (next >= shown.GetCount() || shown.GetPeriod(next)->GetEndDateInt() != last) continue;
    const TModelPeriod& period = *shown.GetPeriod(next);
    // Month and sub-month codes are packed into one number, 7 and 1 becoming 71. EndDrag takes
    // them apart with / 10 and % 10, which works only while the sub-code is a single digit.
    handles.push_back({static_cast<float>(subMonths.GetWidthByDate(last)), period.GetData().GetPasture().GetFinishCover(),
                       month.GetCode() * 10 + month.GetSubCode()});
  }
  return handles;
}

// Logs the action and saves the snapshot before any cover changes, so it has to be called ahead of
// EndDrag. The log is optional; the snapshot is taken without it too.
bool TCalibrationReport::StartDrag(bool ALocked) {
  if (ALocked || !FEnabled || !FPlan) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("Calibrate", "Cover", FPlan->GetName());
  FPlan->SaveSnapshot();
  return true;
}

// Writes the cover of every handle passed, not just the dragged one. The dragged value goes last
// so that it replaces the old value the list may still hold for the same month.
void TCalibrationReport::EndDrag(const std::vector<TCalibrationHandle>& AHandles, int ADragCode, float ADragValue) {
  if (!FPlan) return;
  TCoverLog& covers = FPlan->GetCovers();
  for (const TCalibrationHandle& handle : AHandles)
    covers.SetCoverByEndMonth(handle.Code / 10, handle.Code % 10, handle.Y);
  covers.SetCoverByEndMonth(ADragCode / 10, ADragCode % 10, ADragValue);
}

// Works on the plan found by the last Refresh; without one nothing happens.
void TCalibrationReport::StripActuals() {
  if (FPlan) FPlan->StripActuals(true, false);
}
