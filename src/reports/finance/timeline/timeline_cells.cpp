/*
 * Works out what each cell of the farm timeline shows: the conversion between columns and month
 * codes, the frames and colours of the header and farm rows, and the marks of the reporting range.
 * Update has to come first, because the cell methods read the farms, years and range it stores.
 * Year cells and bars get only their span, text and base look here; the frame paints them month by
 * month through PartMonth and PartColor.
 */
#include "reports/finance/timeline/timeline_cells.h"

#include <string>

#include "common/draw/color_utils.h"
#include "common/month_code.h"
#include "controls/grid/report_cell.h"

namespace {

constexpr TColour kTimelineYellow = 0x00FFFF;
constexpr TColour kTimelineCream = 0xF0FBFF;
constexpr const char* kInitials = "JFMAMJJASOND";

}  // namespace

const TColour TTimelineCells::kHeaderOutside = 0xFFFFFF;
const TColour TTimelineCells::kHeaderInside = 0xE0E0E0;
const TColour TTimelineCells::kSilver = 0xC0C0C0;
const TColour TTimelineCells::kBarOutside = LightenColor(kTimelineYellow, 80);
const TColour TTimelineCells::kBarInside = kTimelineYellow;
const TColour TTimelineCells::kBarRule = DarkenColor(kTimelineYellow, 20);
const TColour TTimelineCells::kEmptyOutside = kTimelineCream;
const TColour TTimelineCells::kEmptyInside = DarkenColor(kTimelineCream, 10);
const TColour TTimelineCells::kRangeRule = DarkenColor(kTimelineCream, 20);

void TTimelineCells::Update(std::vector<TFarmRun> AFarms, int AYear1, int AYearCount, int AReport1, int AReport2) {
  FFarms = std::move(AFarms);
  FYear1 = AYear1;
  // A negative count becomes 0, which gives no columns, so both cell methods return at their range
  // test.
  FYearCount = AYearCount > 0 ? AYearCount : 0;
  FReport1 = AReport1;
  FReport2 = AReport2;
}

// With 2020 as the first year, column 14 gives (2020 + 1) * 100 + 2 + 1 = 202103.
int TTimelineCells::MonthCode(int ACol) const { return (FYear1 + ACol / 12) * 100 + ACol % 12 + 1; }

int TTimelineCells::ColOf(int ACode) const {
  const int col = (MonthCodeYear(ACode) - FYear1) * 12 + MonthCodeMonth(ACode) - 1;
  return col >= 0 && col < ColCount() ? col : -1;
}

bool TTimelineCells::IsRangeStart(int ACode) const {
  // A range of 202007 to 202106 puts marks at the left of 202007 and of 202107.
  return ACode == FReport1 || ACode == NextMonthCode(FReport2);
}

int TTimelineCells::PartMonth(int AFirstCode, int AIndex) {
  int code = AFirstCode;
  // Codes jump from month 12 to the next year's month 1, so months are stepped, not added: three
  // after 202011 is 202102.
  for (int i = 0; i < AIndex; ++i) code = NextMonthCode(code);
  return code;
}

TColour TTimelineCells::PartColor(int ACode, bool AIsBar) const {
  if (AIsBar) return InReport(ACode) ? kBarInside : kBarOutside;
  return InReport(ACode) ? kHeaderInside : kHeaderOutside;
}

void TTimelineCells::HeaderCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  if (c < 0 || c >= ColCount()) return;
  const int code = MonthCode(c);
  const int last = ColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  frame.Hide();
  ACell.SetShaded(false);
  if (c == 0) frame.Left().Show();
  if (r == 0) frame.Top().Show();
  if (r == 1) frame.Bottom().Show();
  if (c == last) frame.Right().Shadow();
  if (r == 0) {
    frame.Show();
    if (c == last) frame.Right().Shadow();
    if (c % 12 == 0) {
      ACell.SetColSpan(12);
      ACell.SetOwnerDraw(true);
      ACell.SetText(std::to_string(FYear1 + c / 12));
    }
    return;
  }
  ACell.SetText(std::string(1, kInitials[c % 12]));
  if (c % 12 == 0) frame.Left().Show();
  if (c % 12 == 11) frame.Right().Show();
  ACell.SetColor(InReport(code) ? kHeaderInside : kHeaderOutside);
  const auto silver = [](TFrameSide& ASide) {
    // A side that a year border already shows keeps its colour, so a range starting in January
    // gets no silver line.
    if (ASide.Visible()) return;
    ASide.Show();
    ASide.SetColor(kSilver);
  };
  if (IsRangeStart(code)) silver(frame.Left());
  if (IsRangeStart(NextMonthCode(code))) silver(frame.Right());
}

void TTimelineCells::DataCell(TReportCell& ACell) const {
  const int c = ACell.Col();
  const int r = ACell.Row();
  if (r < 0 || r >= RowCount() || c < 0 || c >= ColCount()) return;
  const TFarmRun& farm = Farm(r);
  const int code = MonthCode(c);
  const int last = ColCount() - 1;
  TCellFrame& frame = ACell.Frame();
  ACell.SetAlignment(caCenter);
  frame.Hide();
  if (c == 0) frame.Left().Show();
  if (r == 0) frame.Top().Show();
  if (c == last) frame.Right().Shadow();
  if (r == RowCount() - 1) frame.Bottom().Shadow();

  // The bar hangs on the run's first month and spans the rest, so that month must be among the
  // columns for the bar to show.
  if (code == farm.RunCode1) {
    frame.Show();
    ACell.SetOwnerDraw(true);
    ACell.SetColSpan(farm.Months);
    if (c + farm.Months - 1 >= last) frame.Right().Shadow();
    if (r == RowCount() - 1) frame.Bottom().Shadow();
    ACell.SetText(farm.Caption);
    ACell.SetColor(kBarOutside);
    return;
  }
  ACell.SetColor(InReport(code) ? kEmptyInside : kEmptyOutside);
  // The cells around a bar draw the edge they share with it.
  if (NextMonthCode(code) == farm.RunCode1) frame.Right().Show();
  if (PrevMonthCode(code) == farm.RunCode2) frame.Left().Show();
  if (r > 0 && Farm(r - 1).InRun(code)) frame.Top().Show();
  if (r < RowCount() - 1 && Farm(r + 1).InRun(code)) frame.Bottom().Show();
  if (IsRangeStart(code) && !frame.Left().Visible()) {
    frame.Left().Show();
    frame.Left().SetColor(kRangeRule);
  }
}
