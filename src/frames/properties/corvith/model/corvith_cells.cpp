/*
 * Writes the cells of a monthly planning table, turning rows of grid data into text, colours,
 * borders and edit states. Refresh copies the months, captions and current month out of the plan's
 * calendar, and the cell methods then read those copies, so they show the state of the last
 * Refresh. A month cell is built in layers: general defaults, then the rules of its row type, then
 * the limits on writing and the table's outer edge. Later layers override earlier ones, so the
 * order of the steps matters.
 */
#include "frames/properties/corvith/model/corvith_cells.h"

#include <algorithm>
#include <cmath>

#include "common/number_format.h"
#include "controls/grid/report_cell.h"
#include "frames/properties/corvith/model/corvith_view_rules.h"
#include "frames/properties/corvith/model/grid_data.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/corvith_info.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/land/cover_log.h"
#include "platform/canvas/system_colors.h"

namespace {

constexpr TColour kLabelColor = RGBColor(224, 224, 224);
constexpr TColour kPastColor = RGBColor(255, 253, 230);
constexpr TColour kCurrentColor = RGBColor(255, 255, 0);
constexpr TColour kFutureColor = RGBColor(255, 255, 255);
constexpr TColour kGreyText = RGBColor(128, 128, 128);

// A cell spanning ASpan rows from ARow whose span ends on the table's last row draws its bottom as a shadow.
void ShadowLastRow(TReportCell& ACell, int ARow, int ASpan, int AMaxRow) {
  // A span of 0 counts as one row. With ARow 5, a span of 3 and a last row of 7, 5 + 3 - 1 = 7, so
  // the bottom becomes a shadow.
  if (ARow + std::max(ASpan, 1) - 1 == AMaxRow) ACell.Frame().Bottom().Shadow();
}

void ShowSide(TFrameSide& ASide, bool AShown) {
  if (AShown)
    ASide.Show();
  else
    ASide.Hide();
}

}  // namespace

// Reads AData at once and keeps a reference to it, so the grid data must be built first and
// outlive this object; TFrameCorvith declares FGridData ahead of FCells for that reason.
TCorvithCells::TCorvithCells(TGridData& AData) : FData(AData) { Refresh(); }

// Clearing first means that a grid without a plan or calendar ends up with just the three caption
// columns and current month 0. A month given by SetCurrentMonth is overwritten here, while the
// lock stays as it was.
void TCorvithCells::Refresh() {
  FMonths.clear();
  FEndCaptions.clear();
  FInitials.clear();
  FFirstYear = FLastYear = 0;
  FCurrentMonth = 0;
  const TCalendar* cal = FData.ThePlan ? FData.ThePlan->GetCal() : nullptr;
  if (cal) {
    const TMonthList& months = cal->GetDisplay().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      FMonths.push_back(month.GetCode());
      // A month of a year 0 or less (a damaged calendar) has no dates to name.
      const bool dated = month.GetYear() > 0;
      // The three lists grow together, one entry a month, because the header uses one index for
      // all of them; an undated month therefore adds empty strings instead of being skipped.
      FEndCaptions.push_back(dated ? month.GetEndCaption() : std::string());
      FInitials.push_back(dated ? month.GetInitial() : std::string());
    }
    if (months.GetCount() > 0) {
      FFirstYear = months.GetMonth(0)->GetYear();
      FLastYear = months.GetMonth(months.GetCount() - 1)->GetYear();
    }
    FCurrentMonth = cal->GetCurrent1Code();
  }
  // An empty grid gives -1, which makes GetDataCell turn away any row.
  FMaxRow = FData.RowCount() - 1;
}

int TCorvithCells::MonthOfColumn(int ACol) const {
  // Column 3 is index 0, so column 5 gives the third month; columns 0 to 2 give a negative index
  // and so month 0.
  const int index = ACol - 3;
  return index >= 0 && index < static_cast<int>(FMonths.size()) ? FMonths[static_cast<size_t>(index)] : 0;
}

std::string TCorvithCells::YearRange() const {
  // Also covers a table without months, since Refresh leaves the first year at 0 then.
  if (FFirstYear <= 0) return std::string();
  if (FFirstYear == FLastYear) return std::to_string(FFirstYear);
  return std::to_string(FFirstYear) + " - " + std::to_string(FLastYear);
}

int TCorvithCells::FeedDecimals(double AValue) {
  double size = std::fabs(AValue);
  // Zero would stay below each limit and run on to the guard's 20 decimals.
  if (size == 0) return 0;
  // 5.25 is below 100 and 10 but not below 1, which gives 2 decimals; 0.05 is below 100, 10, 1 and
  // 0.1, which gives 4.
  int decimals = 0;
  // One more decimal for each factor of ten below 100; the guard keeps a denormal from looping long.
  for (double limit = 100; size < limit && decimals < 20; limit /= 10) ++decimals;
  return decimals;
}

void TCorvithCells::GetHeaderCell(TReportCell& ACell) const {
  const int col = ACell.Col();
  const int month = MonthOfColumn(col);
  // Caption columns have month 0 as well, so the column is tested too; a column past the months
  // leaves the cell untouched.
  if (col > 2 && month == 0) return;
  const bool printed = !ACell.Preview();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  ACell.SetShrinkText(true);
  switch (col) {
    case 0:
      ACell.SetBold(true);
      // On screen the narrow column 0 spans the three caption columns and carries the years. In
      // print it has no width, so column 1 takes the years over and spans columns 1 and 2.
      ACell.SetColWidth(printed ? 0 : 0.4);
      ACell.SetColSpan(printed ? 1 : 3);
      ACell.SetText(YearRange());
      break;
    case 1:
      ACell.SetColWidth(2.5);
      if (printed) {
        ACell.SetColSpan(2);
        ACell.SetText(YearRange());
      }
      break;
    case 2: ACell.SetColWidth(1.5); break;
    default: {
      const auto index = static_cast<size_t>(col - 3);
      ACell.SetColWidth(1);
      ACell.SetBold(true);
      // Up to 12 months show their end captions; from 13 on the columns show initials instead.
      ACell.SetText(FMonths.size() < 13 ? FEndCaptions[index] : FInitials[index]);
      break;
    }
  }
}

void TCorvithCells::GetDataCell(TReportCell& ACell) const {
  const int row = ACell.Row();
  const int col = ACell.Col();
  if (row < 0 || row > FMaxRow || col < 0 || col >= ColCount()) return;
  TGridRow* r = FData.GetRow(row);
  if (!r) return;
  ACell.SetState(csSelectable);
  ACell.SetShrinkText(true);
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
  const bool printed = !ACell.Preview();
  switch (col) {
    case 0: {
      const TGridGroup* group = r->Group();
      ACell.SetColWidth(printed ? 0 : 0.4);
      ACell.SetShaded(false);
      ACell.SetColor(group->Color());
      ACell.SetText(group->Caption());
      ACell.SetRowSpan(r->RowSpanGroup());
      ACell.SetRotateText(true);
      ACell.SetState(csDisplay);
      // Reads the span back from the cell, so it has to follow SetRowSpan.
      ShadowLastRow(ACell, row, ACell.RowSpan(), FMaxRow);
      return;
    }
    case 1: {
      ACell.SetColWidth(2.5);
      ACell.SetColor(kLabelColor);
      ACell.SetShrinkText(true);
      ACell.SetState(csSelectable);
      ShowSide(ACell.Frame().Top(), r->FrameTopSubGroup());
      ShowSide(ACell.Frame().Bottom(), r->FrameBottomSubGroup());
      ACell.SetRowSpan(r->RowSpanSubGroup());
      ACell.SetText(r->SubGroupCaption());
      // The area row has no sub-group of its own to show: its label replaces the caption and span
      // set just above and runs across columns 1 and 2.
      if (r->RowType == rtArea) {
        ACell.SetText("Grazing Area (ha)");
        ACell.SetColSpan(2);
        ACell.SetRowSpan(1);
      }
      // The range test relies on the order of the row type enum: a type inserted between rtMobOpen
      // and rtMobIntake would get the ellipsis too.
      const bool opensProperties = r->RowType == rtCrop || (r->RowType >= rtMobOpen && r->RowType <= rtMobIntake);
      if (opensProperties && !FLocked) ACell.SetEllipsis(true);
      ACell.SetOwnerDraw(true);
      ShadowLastRow(ACell, row, ACell.RowSpan(), FMaxRow);
      return;
    }
    case 2: {
      ACell.SetColWidth(1.5);
      ACell.SetColor(kLabelColor);
      ACell.SetText(r->Caption);
      // With event rows shown the number reads as the balance that closes them; without them it is
      // a plain count.
      if (r->RowType == rtMobNum) ACell.SetText(AnyEventRowShown() ? "Close" : "Number");
      if (r->RowType == rtCrop) {
        ACell.SetShaded(false);
        const TCrop* crop = r->Crop();
        ACell.SetText(FormatPattern(crop ? crop->GetArea() : 0, "0") + " ha");
        ACell.SetShrinkText(true);
        if (!FLocked) ACell.SetState(csEditable);
      }
      ShadowLastRow(ACell, row, 1, FMaxRow);
      return;
    }
    default: break;
  }
  ACell.SetColWidth(1);
  // The row's decimals are only a default, which GetMonthCell replaces for feed rows, so they must
  // be set before that call.
  ACell.SetDecimals(r->Decimals);
  ACell.SetHideControl(true);
  ACell.SetBlankZero(r->BlankZero);
  const int month = MonthOfColumn(col);
  if (month != 0) GetMonthCell(ACell, *r, month);
  // The view stores no entry past the writable months, so those cells take none: typed input would be lost.
  if (month != 0 && !IsWritableMonthColumn(col)) {
    // Greying comes before the state change because the editable state is what picks the cells to
    // grey. The ellipsis is removed whatever the state, so weighing and cover cells lose theirs
    // here as well.
    if (ACell.State() == csEditable && ACell.Preview()) ACell.SetTextColor(kGreyText);
    if (ACell.State() == csEditable) ACell.SetState(csSelectable);
    ACell.SetEllipsis(false);
  }
  // The table's shadow edge stays whatever the row's own sides say.
  if (row == FMaxRow) ACell.Frame().Bottom().Shadow();
  if (col == MaxCol()) ACell.Frame().Right().Shadow();
}

// Applies the row's Editable flag first, then the case of its type, which may undo it, and last
// the background. Month codes are compared as numbers, a larger one being later.
void TCorvithCells::GetMonthCell(TReportCell& ACell, TGridRow& ARow, int AMonth) const {
  const bool screen = ACell.Preview();
  const bool future = AMonth > FCurrentMonth;
  const auto greyOnScreen = [&ACell, screen]() {
    if (screen) ACell.SetTextColor(kGreyText);
  };
  ACell.SetColor(kFutureColor);
  if (!ARow.Editable) greyOnScreen();
  const float value = ARow.GetMonthData(AMonth);
  if (ARow.RowType == rtFeed) ACell.SetDecimals(FeedDecimals(value));
  if (ARow.Editable && !FLocked) ACell.SetState(csEditable);
  ACell.SetAsFloat(value);
  // A mob's weight, gain, intake and offspring mean nothing in a month it holds no animals.
  const auto blankWithoutAnimals = [&ACell, &ARow, AMonth]() {
    // Runs after the value is written, replacing its text, and takes back the editable state
    // granted above. An ellipsis already set on a weight cell stays.
    if (ARow.GetMobHasPeriod(AMonth)) return;
    ACell.SetText(std::string());
    ACell.SetState(csSelectable);
  };
  switch (ARow.RowType) {
    case rtArea: ACell.SetBold(true); break;
    case rtGrowth: {
      ACell.Frame().Bottom().Hide();
      // Black undoes the grey given to rows not marked Editable: for growth the month decides, and
      // the grey returns below if it cannot be edited.
      ACell.SetTextColor(clBlack);
      const bool canEdit = !FLocked && future && FData.ThePlan->GetCovers().GetCanEditGrowth(AMonth, 0);
      if (canEdit) {
        ACell.SetState(csEditable);
      } else {
        ACell.SetState(csSelectable);
        greyOnScreen();
      }
      break;
    }
    case rtNetGrowth: ACell.Frame().Top().Hide(); break;
    case rtCrop:
      ACell.SetText(std::string());
      ACell.SetOwnerDraw(true);
      ACell.SetState(csSelectable);
      break;
    // Area, rate and response form one block: the area hides its bottom, the rate both its top and
    // bottom, and the response its top.
    case rtNRate:
      ACell.Frame().Top().Hide();
      ACell.Frame().Bottom().Hide();
      break;
    case rtNArea:
      ACell.Frame().Bottom().Hide();
      ACell.SetBold(true);
      break;
    case rtNResp: ACell.Frame().Top().Hide(); break;
    case rtMobOpen:
    case rtMobSales:
    case rtMobPurchases:
    case rtMobWeans:
    case rtMobDeaths:
    case rtTransferIn:
    case rtTransferOut:
    case rtLostFound:
      ACell.SetOwnerDraw(true);
      SetMobBorders(ACell, ARow);
      break;
    case rtMobNum:
      ACell.SetBold(true);
      ACell.SetOwnerDraw(true);
      SetMobBorders(ACell, ARow);
      break;
    case rtMobLwt:
      // The weighings of a past or current month open also in a locked view.
      if (!future) ACell.SetEllipsis(true);
      SetMobBorders(ACell, ARow);
      blankWithoutAnimals();
      break;
    case rtMobLwg:
    case rtMobIntake:
      SetMobBorders(ACell, ARow);
      blankWithoutAnimals();
      break;
    case rtMobOffspring:
      SetMobBorders(ACell, ARow);
      // Closes the block below the offspring row even where SetMobBorders has just hidden that
      // side.
      ACell.Frame().Bottom().Show();
      blankWithoutAnimals();
      break;
    case rtTargetCover:
      ACell.SetOwnerDraw(true);
      ACell.Frame().Bottom().Hide();
      ACell.SetBold(true);
      break;
    case rtCover:
      ACell.Frame().Top().Hide();
      ACell.SetTextColor(clBlack);
      // A locked view keeps the selectable state from GetDataCell and black text, in future months
      // too.
      if (FLocked) break;
      // The reverse of growth: cover is entered for months up to the current one and only shown
      // for later ones.
      if (future) {
        ACell.SetState(csSelectable);
        greyOnScreen();
      } else {
        ACell.SetState(csEditable);
        ACell.SetEllipsis(true);
      }
      break;
    case rtDemand:
    case rtTotDemand:
      ACell.SetAlignment(caCenterRight);
      ACell.SetWideStr("00.0");
      break;
    default: break;
  }
  // Replaces the white set at the start. With current month code 100, month 99 gets the past
  // colour, 100 the current one and 101 the future one.
  ACell.SetColor(AMonth == FCurrentMonth ? kCurrentColor : future ? kFutureColor : kPastColor);
}

// Frames a mob's shown rows as one box, judging by the show flags and not by the rows in the
// table. With specs 0, 2 and 5 shown, row 0 gets the top, row 5 the bottom and row 2 neither.
void TCorvithCells::SetMobBorders(TReportCell& ACell, const TGridRow& ARow) const {
  const TCorvithInfo& flags = FData.Flags();
  const auto& specs = MobRowSpecs();
  size_t position = 0;
  while (position < specs.size() && specs[position].Type != ARow.RowType) ++position;
  bool above = false;
  bool below = false;
  for (size_t i = 0; i < specs.size(); ++i) {
    if (!(flags.*specs[i].Flag)) continue;
    if (i < position) above = true;
    if (i > position) below = true;
  }
  ShowSide(ACell.Frame().Top(), !above);
  ShowSide(ACell.Frame().Bottom(), !below);
}

// Looks only at the first kMobEventRows specs, so the event rows must stay at the head of that
// list.
bool TCorvithCells::AnyEventRowShown() const {
  const TCorvithInfo& flags = FData.Flags();
  const auto& specs = MobRowSpecs();
  for (int i = 0; i < kMobEventRows; ++i)
    if (flags.*specs[static_cast<size_t>(i)].Flag) return true;
  return false;
}

// The owner-drawn cell covers rows 0 to 2 of column 0, the title rows 0 and 1 of column 1, and the
// farm name starts at row 2. The sides between title and name are hidden so that they read as one
// block; other cells are left as they came.
void TCorvithCells::GetPageHeaderCell(TReportCell& ACell, const std::string& AFarmName) const {
  if (ACell.Col() == 0 && ACell.Row() == 0) {
    ACell.SetRowSpan(3);
    ACell.SetOwnerDraw(true);
    ACell.Frame().Show("R");
    ACell.SetColWidth(0.25);
  } else if (ACell.Col() == 1 && ACell.Row() == 0) {
    ACell.SetText("Corvith Report");
    ACell.SetSize(16);
    ACell.Frame().Left().Show();
    ACell.SetRowSpan(2);
    ACell.Frame().Bottom().Hide();
  } else if (ACell.Col() == 1 && ACell.Row() == 2) {
    ACell.SetText(AFarmName);
    ACell.SetSize(12);
    ACell.SetItalic(true);
    ACell.Frame().Left().Show();
    ACell.SetRowSpan(2);
    ACell.Frame().Top().Hide();
  }
}
