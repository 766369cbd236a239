/*
 * Holds one growth curve as a daily series, with a parallel series telling which months were set,
 * and turns it into points or bands for plotting. Monthly values go in through one setter that
 * updates both series together, and the drawing and total methods consult the second one to leave
 * gaps or give no total. One pair of drawing methods covers a fixed year of twelve equal months,
 * the other the calendar's display range. The stored properties are undo objects owned by the site
 * and reached as numbered children, and a changed mark is reported to the library.
 */
#include "model/land/pasture_site.h"

#include <algorithm>
#include <cmath>

#include "common/draw/color_utils.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"
#include "common/series/daily_boolean.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/land/pasture_library.h"
#include "model/land/pg_region.h"
#include "model/land/pg_region_list.h"

namespace {

// Twelve of these make 364.8, close to a 365-day year.
constexpr double kPlotMonthWidth = 30.4;  // days: one month of the year-long plot
constexpr int32_t kBandColor = 0x4FB054;
constexpr uint8_t kBandLighten = 70;  // %
constexpr uint8_t kBandDarken = 30;   // %
// February is fixed at 28 days, so the yearly total does not depend on a particular year.
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The calendar month at plot position AIndex (1-12) of a year from July, or from January in the United Kingdom.
int PlotMonth(int AIndex, bool AUK) {
  if (AUK) return AIndex;
  // Positions 1 to 6 give July to December and 7 to 12 give January to June: position 1 is month
  // 7, position 7 is month 1.
  return AIndex <= 6 ? AIndex + 6 : AIndex - 6;
}

// One part of the display range a curve is drawn over: its calendar month and part, and its first day and length
// counted from the range's first day.
struct TDrawPart {
  int Month;
  int Part;
  int Offset;
  int Days;
  // A part that starts 31 days in and lasts 28 days has its middle at 45.
  double Middle() const { return Offset + Days / 2.0; }
};

// The display range's months, or their thirds, in order.
std::vector<TDrawPart> DrawParts(const TCalendar& ACalendar, bool AThirds) {
  std::vector<TDrawPart> parts;
  const TMonthList& months = ACalendar.GetDisplay().GetMonths();
  // An empty range has no first month to count from; returning no parts makes the plots empty.
  if (months.GetCount() == 0) return parts;
  const int rangeStart = months.GetFirst()->GetStartDateInt();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    const int month = MonthCodeMonth(code);
    const int first = static_cast<int>(SubMonthStartDate(code, 0));
    // Part 0 stands for the whole month, parts 1 to 3 for its thirds.
    if (!AThirds) {
      parts.push_back({month, 0, first - rangeStart, SubMonthDays(code, 0)});
      continue;
    }
    for (int part = 1; part <= 3; ++part)
      parts.push_back(
          {month, part, static_cast<int>(SubMonthStartDate(code, part)) - rangeStart, SubMonthDays(code, part)});
  }
  return parts;
}

// The x of a day count from the range's start: the count itself for true months, else the display's scaled position
// (between two days in proportion).
double DrawX(const TCalendar& ACalendar, double AOffset, bool ATrueMonths) {
  if (ATrueMonths) return AOffset;
  const TMonthList& sub = ACalendar.GetDisplay().GetSubMonths();
  // Widths are known only for whole days, so a fraction is interpolated. With widths 100 at day 45
  // and 104 at day 46, an offset of 45.5 gives 102.
  const int day = static_cast<int>(std::floor(AOffset));
  const double w0 = sub.GetWidthByDay(day);
  const double w1 = sub.GetWidthByDay(day + 1);
  return w0 + (AOffset - day) * (w1 - w0);
}

}  // namespace

TPastureSite::TPastureSite(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCaption(std::make_unique<TUndoString>(this)),
      FName(std::make_unique<TUndoString>(this)),
      FData(std::make_unique<TDailySingle>(this)),
      FMarked(std::make_unique<TUndoBoolean>(this)),
      FColor(std::make_unique<TUndoInteger>(this)),
      FStatus(std::make_unique<TUndoByte>(this)),
      FTimeStep(std::make_unique<TUndoByte>(this)),
      FExists(std::make_unique<TDailyBoolean>(this)),
      FRangeMin(std::make_unique<TDailySingle>(this)),
      FRangeMax(std::make_unique<TDailySingle>(this)),
      FNote(std::make_unique<TUndoString>(this)) {}

TPastureSite::~TPastureSite() = default;

std::string TPastureSite::GetCaption() const { return FCaption->GetValue(); }
void TPastureSite::SetCaption(std::string_view AValue) { FCaption->SetValue(AValue); }
std::string TPastureSite::GetName() const { return FName->GetValue(); }
void TPastureSite::SetName(std::string_view AValue) { FName->SetValue(AValue); }
std::string TPastureSite::GetNote() const { return FNote->GetValue(); }
void TPastureSite::SetNote(std::string_view AValue) { FNote->SetValue(AValue); }

void TPastureSite::SetByMonth(int AMonth, int APart, float AValue) {
  // Existence is recorded apart from the rate because 0 is a valid rate and cannot mean that a
  // value is missing.
  FExists->SetByMonth(AMonth, APart, true);
  FData->SetDailyByMonth(AMonth, APart, AValue);
}

// The year is ignored, so values of several years for the same month and part overwrite one
// another and the last one stays.
void TPastureSite::AddByCode(int /*AYear*/, int AMonth, int APart, float AValue) { SetByMonth(AMonth, APart, AValue); }

float TPastureSite::GetByMonth(int AMonth, int APart) const { return FData->GetDailyByMonth(AMonth, APart); }

bool TPastureSite::GetHasValue(int AMonth, int APart) const { return FExists->GetByMonth(AMonth, APart); }

void TPastureSite::InitByMonth(const std::array<float, 12>& AValues, std::string_view ANote) {
  for (int m = 1; m <= 12; ++m) SetByMonth(m, 0, AValues[static_cast<size_t>(m - 1)]);
  SetNote(ANote);
}

void TPastureSite::InitByMonth1(const std::array<float, 12>& AValues, std::string_view ANote) {
  // The values run from July: entry 0 goes to month 7 and entry 6 to month 1.
  for (int i = 1; i <= 12; ++i) SetByMonth(PlotMonth(i, false), 0, AValues[static_cast<size_t>(i - 1)]);
  SetNote(ANote);
}

std::string TPastureSite::GetName1() const {
  std::string name = GetName();
  // The suffix is added to the returned copy only; the stored name stays plain.
  if (name == "Mean" || name == "Range") name += " (all available years)";
  return name;
}

std::string TPastureSite::GetRange(int AMonth, int APart) const {
  return FormatPattern(FRangeMin->GetDailyByMonth(AMonth, APart), "0.0") + " - " +
         FormatPattern(FRangeMax->GetDailyByMonth(AMonth, APart), "0.0");
}

double TPastureSite::GetTotDM() const {
  double total = 0;
  for (int m = 1; m <= 12; ++m) {
    // One missing month makes the whole total 0, so a part of a year is never given as a yearly
    // figure. GetTotDMAsString turns that 0 into empty text.
    if (!GetHasValue(m, 0)) return 0;
    // A daily rate times the days of the month, divided by 1000 to give tonnes: a rate of 40 in
    // January adds 40 / 1000 * 31 = 1.24.
    total += GetByMonth(m, 0) / 1000.0 * kMonthDays[m - 1];
  }
  return total;
}

std::string TPastureSite::GetTotDMAsString() const {
  const double total = GetTotDM();
  return total == 0 ? std::string() : FormatPattern(total, "0.00 t/ha/yr ");
}

int TPastureSite::GetYAxisRange() const {
  // A spread site is drawn from its range series, so its axis must fit the upper limit and not the
  // plain data.
  TDailySingle& series = GetStatus() == ssSpread ? *FRangeMax : *FData;
  // Starting at 0 means that negative rates cannot pull the axis top down.
  double largest = 0;
  for (int m = 1; m <= 12; ++m) largest = std::max(largest, static_cast<double>(series.GetDailyByMonth(m, 0)));
  // A growth file can hold any single: an axis top beyond what an int holds is clamped to it.
  return TruncToInt32(std::trunc(largest / 10) * 10 + 10);
}

int32_t TPastureSite::GetColor() const { return FColor->GetValue(); }
void TPastureSite::SetColor(int32_t AValue) { FColor->SetValue(AValue); }

int32_t TPastureSite::GetDrawColor() const {
  // The stored colour is left alone; a spread site is only lightened as it is drawn.
  const int32_t color = GetColor();
  return GetStatus() == ssSpread ? static_cast<int32_t>(LightenColor(static_cast<TColour>(color), kBandLighten))
                                 : color;
}

bool TPastureSite::GetMarked() const { return FMarked->GetValue(); }

void TPastureSite::SetMarked(bool AValue) {
  // An unchanged mark returns early, which spares the library from dropping and rebuilding its
  // marked list.
  if (AValue == GetMarked()) return;
  FMarked->SetValue(AValue);
  // A site without a region has no library to tell. With one, the cached list must be dropped
  // here, or it would go on showing the old marks.
  if (TPastureLibrary* library = FRegion ? FRegion->GetLibrary() : nullptr) library->InvalidateMarked();
}

TSiteStatus TPastureSite::GetStatus() const { return static_cast<TSiteStatus>(FStatus->GetValue()); }
void TPastureSite::SetStatus(TSiteStatus AValue) { FStatus->SetValue(AValue); }
TSiteTimeStep TPastureSite::GetTimeStep() const { return static_cast<TSiteTimeStep>(FTimeStep->GetValue()); }
void TPastureSite::SetTimeStep(TSiteTimeStep AValue) { FTimeStep->SetValue(AValue); }

void TPastureSite::Select() {
  if (FRegion) FRegion->SetSelSite(this);
}

TSitePlot TPastureSite::Draw1(bool AUK) const {
  TSitePlot plot;
  for (int i = 1; i <= 12; ++i) {
    const int month = PlotMonth(i, AUK);
    if (GetHasValue(month, 0))
      plot.AddPoint((i - 0.5) * kPlotMonthWidth, GetByMonth(month, 0));
    else
      plot.Break();
  }
  return plot;
}

TSitePlot TPastureSite::DrawSpread1(bool AUK) {
  // Overwrites the site's stored colour, which is why this method is not const. The line colour is
  // then derived from it, and the fill from the line.
  SetColor(kBandColor);
  const int32_t line = GetDrawColor();
  const int32_t fill = static_cast<int32_t>(DarkenColor(static_cast<TColour>(line), kBandDarken));
  TSitePlot plot;
  // Starts at the second position because each band joins the middle of the previous month to the
  // middle of this one: position 2 spans 15.2 to 45.6.
  for (int i = 2; i <= 12; ++i) {
    const int previous = PlotMonth(i - 1, AUK);
    const int month = PlotMonth(i, AUK);
    if (!GetHasValue(month, 0)) continue;
    plot.Bands.push_back({(i - 1.5) * kPlotMonthWidth, FRangeMin->GetDailyByMonth(previous, 0),
                          FRangeMax->GetDailyByMonth(previous, 0), (i - 0.5) * kPlotMonthWidth,
                          FRangeMin->GetDailyByMonth(month, 0), FRangeMax->GetDailyByMonth(month, 0), line, fill,
                          plot.Bands.empty(), i == 12});
  }
  return plot;
}

TSitePlot TPastureSite::Draw2(const TCalendar& ACalendar, TSmoothInterval AInterval, bool ATrueMonths) const {
  TSitePlot plot;
  if (AInterval == siHide) return plot;
  for (const TDrawPart& part : DrawParts(ACalendar, AInterval == siTenDaily)) {
    if (!GetHasValue(part.Month, 0)) {
      plot.Break();
      continue;
    }
    // Monthly and ten-day curves take one point in the middle of each part; only the daily curve
    // goes on to the loop below.
    if (AInterval != siDaily) {
      plot.AddPoint(DrawX(ACalendar, part.Middle(), ATrueMonths), GetByMonth(part.Month, part.Part));
      continue;
    }
    // Each day gives two points of equal height, at its start and its end. The next day begins at
    // the same x, so the curve is drawn as steps. In a part at offset 31, day 1 runs from 31 to
    // 32.
    for (int day = 1; day <= part.Days; ++day) {
      const float value = FData->GetByMonthAndDay(part.Month, day);
      const int offset = part.Offset + day - 1;
      plot.AddPoint(DrawX(ACalendar, offset, ATrueMonths), value);
      plot.AddPoint(DrawX(ACalendar, offset + 1, ATrueMonths), value);
    }
  }
  return plot;
}

TSitePlot TPastureSite::DrawSpread2(const TCalendar& ACalendar, TSmoothInterval AInterval, bool /*ATrueMonths*/) {
  TSitePlot plot;
  // Bands are drawn for monthly and ten-day intervals only; others return an empty plot before the
  // stored colour is touched.
  if (AInterval != siMonthly && AInterval != siTenDaily) return plot;
  SetColor(kBandColor);
  const int32_t line = GetDrawColor();
  const int32_t fill = static_cast<int32_t>(DarkenColor(static_cast<TColour>(line), kBandDarken));
  const std::vector<TDrawPart> parts = DrawParts(ACalendar, AInterval == siTenDaily);
  // Each band needs a previous part, so a range of one part or none gives no bands.
  for (size_t i = 1; i < parts.size(); ++i) {
    const TDrawPart& previous = parts[i - 1];
    const TDrawPart& part = parts[i];
    if (!GetHasValue(part.Month, 0)) continue;
    plot.Bands.push_back({previous.Middle(), FRangeMin->GetDailyByMonth(previous.Month, previous.Part),
                          FRangeMax->GetDailyByMonth(previous.Month, previous.Part), part.Middle(),
                          FRangeMin->GetDailyByMonth(part.Month, part.Part),
                          FRangeMax->GetDailyByMonth(part.Month, part.Part), line, fill, plot.Bands.empty(),
                          i + 1 == parts.size()});
  }
  return plot;
}

TUndoObject* TPastureSite::GetChild(int AIndex) const {
  // These numbers must keep the same order as the table in GetChildName, since a child's name is
  // looked up by the same index.
  switch (AIndex) {
    case 0: return FCaption.get();
    case 1: return FName.get();
    case 2: return FData.get();
    case 3: return FMarked.get();
    case 4: return FColor.get();
    case 5: return FStatus.get();
    case 6: return FTimeStep.get();
    case 7: return FExists.get();
    case 8: return FRangeMin.get();
    case 9: return FRangeMax.get();
    case 10: return FNote.get();
    default: return TUndoObject::GetChild(AIndex);
  }
}

std::string TPastureSite::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Caption", "Name",   "Data",     "Marked",   "Color", "Status",
                                       "TimeStep", "Exists", "RangeMin", "RangeMax", "Note"};
  // The bound equals the length of the table, so a new child needs a name, a case in GetChild and
  // a higher bound together. Other indexes go to the base class.
  return AIndex >= 0 && AIndex < 11 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}
