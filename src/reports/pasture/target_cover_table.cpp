/*
 * Shows and edits a farm's monthly target cover and the range around it, and supplies the matching
 * band for a plot. Refresh sets the plan, calendar, farm and widths that the other methods read.
 * GetMonthCode turns a column into a month code, which reading and editing share. The figures stay
 * in the farm's TTarget and no copy is kept here, so a cell drawn after an edit shows the new
 * value.
 */
#include "reports/pasture/target_cover_table.h"

#include "common/app/undo_log.h"
#include "controls/grid/report_cell.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/target.h"
#include "reports/pasture/cover_cells.h"
#include "reports/pasture/cover_part_report.h"

namespace {

// Indexed by table row, with row 0 the heading; GetValue and Edit use the same row numbers.
const char* const kTargetRowLabels[] = {"", "Target", "Range Above", "Range Below"};

}  // namespace

void TTargetCoverTable::Refresh(TUndoObject* ASelection) {
  const char code = ASelection ? ASelection->GetCode() : '?';
  if (auto* farm = dynamic_cast<TFarm*>(ASelection); farm && code == 'F') FPlan = farm->GetPlan();
  if (auto* plan = dynamic_cast<TPlan*>(ASelection); plan && code == 'P') FPlan = plan;
  FCal = FPlan ? FPlan->GetCal() : nullptr;
  FFarm = FPlan ? dynamic_cast<TFarm*>(FPlan->GetFarm()) : nullptr;
  const TMonthList* months = FCal ? &FCal->GetDisplay().GetMonths() : nullptr;
  // The left margin is a fifth of the whole, which leaves the months their own width: months of
  // 360 give a total of 450 and a margin of 90.
  FTotWidth = months ? static_cast<float>(months->GetTotalWidth() * 5 / 4) : 0;
  FLeftMarginWidth = FTotWidth / 5;
  // Two columns stand before the months, so 12 months make 13 the last column.
  FMaxCol = (months ? months->GetCount() : 12) + 1;
}

double TTargetCoverTable::GetColWidth(int ACol) const {
  // The margin is split two to one between the labels and the "Start" column: 90 gives 60 and 30.
  if (ACol == 0) return double{FLeftMarginWidth} * 2 / 3;
  if (ACol == 1) return double{FLeftMarginWidth} / 3;
  const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(ACol - 2) : nullptr;
  return month ? month->GetWidth() : 1.0;
}

int TTargetCoverTable::GetMonthCode(int ACol) const {
  if (!FCal || ACol < 1) return 0;
  const TMonthList& months = FCal->GetDisplay().GetMonths();
  // The "Start" column stands for the month before the first one displayed, so an edit there
  // changes that month's figures. Code 0 means no month, for the callers too.
  if (ACol == 1) return months.GetCount() > 0 ? months.GetFirst()->GetPrevCode() : 0;
  const TMonth* month = months.GetMonth(ACol - 2);
  return month ? month->GetCode() : 0;
}

float TTargetCoverTable::GetValue(int ACol, int ARow) const {
  const int code = GetMonthCode(ACol);
  if (!FFarm || code == 0) return 0;
  const TTarget& target = FFarm->GetTarget();
  switch (ARow) {
    case 1:
      return target.GetTargetCover(code);
    case 2:
      return target.GetRangeAbove(code);
    case 3:
      return target.GetRangeBelow(code);
    default:
      return 0;
  }
}

bool TTargetCoverTable::GetEditable(int ACol, int ARow, bool ALocked) const {
  return !ALocked && FFarm && ARow >= 1 && ARow <= 3 && GetMonthCode(ACol) != 0;
}

bool TTargetCoverTable::Edit(int ACol, int ARow, float AValue, bool ALocked) {
  // A refused edit returns before anything is logged or saved.
  if (!GetEditable(ACol, ARow, ALocked)) return false;
  if (TUndoLog* log = FindUndoLog()) log->Add("", "Target Cover", "");
  // Taken before the setters run, so the snapshot holds the farm with its old figure.
  FFarm->SaveSnapshot();
  TTarget& target = FFarm->GetTarget();
  const int code = GetMonthCode(ACol);
  if (ARow == 1) target.SetTargetCover(code, AValue);
  if (ARow == 2) target.SetRangeAbove(code, AValue);
  if (ARow == 3) target.SetRangeBelow(code, AValue);
  return true;
}

void TTargetCoverTable::TableCell(TReportCell& ACell, bool ALocked) const {
  const int col = ACell.Col();
  const int row = ACell.Row();
  ACell.SetBold(false);
  ACell.SetBlankZero(false);
  ACell.Frame().SetVisible(false);
  ACell.SetColWidth(GetColWidth(col));
  if (row == 0) ACell.Frame().Top().Show();
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == 0) ACell.Frame().Left().Show();
  if (col == FMaxCol && ACell.Preview()) ACell.Frame().Right().Shadow();
  if (col <= 1) {
    ACell.SetColor(kCoverHeaderGrey);
    ACell.Frame().Show();
    // The two left cells of the heading row lose their top and the edge between them, so they look
    // like one open corner.
    if (row == 0) {
      ACell.Frame().Top().Hide();
      if (col == 0)
        ACell.Frame().Right().Hide();
      else
        ACell.Frame().Left().Hide();
    }
    // Set again because the whole frame has been shown since the first time.
    if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
    if (col == 0) {
      if (row >= 0 && row <= 3) ACell.SetText(kTargetRowLabels[row]);
      return;
    }
    if (row == 0) {
      ACell.SetText("Start");
      return;
    }
  } else {
    ACell.Frame().SetColor(kCoverHeaderGrey);
    ACell.SetColor(ACell.Preview() ? kCoverReadOnlyColor : 0xFFFFFF);
    if (col == FMaxCol && ACell.Preview()) ACell.Frame().Right().Shadow();
    const TMonth* month = FCal ? FCal->GetDisplay().GetMonths().GetMonth(col - 2) : nullptr;
    if (!month) return;
    if (row == 0) {
      ACell.SetColor(kCoverHeaderGrey);
      ACell.SetText(month->GetInitial());
      return;
    }
  }
  // Only figure cells get this far: labels, headings and columns past the last month have
  // returned.
  if (!FFarm) return;
  ACell.SetAsFloat(GetValue(col, row));
  if (GetEditable(col, row, ALocked)) {
    ACell.SetState(csEditable);
    // Replaces the header grey of the "Start" column and the read-only colour of a preview.
    ACell.SetColor(0xFFFFFF);
  }
}

float TTargetCoverTable::GetPlotWidth() const {
  // Covers the months without the left margin, on the same scale as the band's X values.
  return FCal ? static_cast<float>(FCal->GetDisplay().GetMonths().GetTotalWidth()) : 0;
}

std::vector<TTargetBandPiece> TTargetCoverTable::GetTargetBand() const {
  if (!FPlan || !FCal) return {};
  return TargetBand(*FPlan, FCal->GetDisplay().GetMonths());
}
