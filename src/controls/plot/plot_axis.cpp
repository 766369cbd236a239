/*
 * Places the marks of one plot axis and draws them, with the axis line and captions, on a borrowed
 * canvas. Painting first builds a list of marks per kind, each with its value, pixel and text, and
 * then draws that list, so the placing itself needs no canvas. The pixel ends, location, scale and
 * canvas must be set before painting or measuring. Automatic steps and decimals are computed when
 * they are read and kept in mutable fields. Text is measured and drawn through the same effective
 * font, so the reserved space matches what is written.
 */
#include "controls/plot/plot_axis.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/canvas/system_colors.h"

namespace {

TFont ArialFont() {
  TFont font;
  font.Name = "Arial";
  font.Size = 8;
  return font;
}

// The integer part of a value as a list index; values beyond the int range give -1, which no list holds.
int IndexOf(double AValue) {
  // The test is negated so that NaN also gives -1; converting NaN or an oversized double to int is
  // undefined. The limit lies just below the largest int, 2147483647. The conversion cuts towards
  // zero, so 3.9 gives 3.
  if (!(std::fabs(AValue) < 2e9)) return -1;
  return static_cast<int>(AValue);
}

// An index into the twelve months of the list, wrapped into 0..11 (-1 is the month before the start).
int MonthSlot(int AIndex) { return ((AIndex % 12) + 12) % 12; }

}  // namespace

TPlotAxis::TPlotAxis() : FLabelFont(ArialFont()), FCaption1Font(ArialFont()), FCaption2Font(ArialFont()) {}

// The common path of the plain setters: an equal value returns before the notice, so an owner that
// repaints on OnChange does no needless work. The field is written first, so the handler already
// reads the new value.
template <typename T>
void TPlotAxis::Set(T& AField, const T& AValue) {
  if (AField == AValue) return;
  AField = AValue;
  Changed();
}

void TPlotAxis::Changed() {
  if (OnChange) OnChange(*this);
}

// Each setter raises its own OnChange, so one call can notify many times. The source's steps and
// decimals are read through its getters, which means an automatic source hands over the values
// computed from its own range. An axis whose auto flag is on ignores them and goes on computing.
void TPlotAxis::Assign(const TPlotAxis& ASource) {
  SetAutoMajorTick(ASource.GetAutoMajorTick());
  SetAutoMinorTick(ASource.GetAutoMinorTick());
  SetAutoGrid(ASource.GetAutoGrid());
  SetAutoLabel(ASource.GetAutoLabel());
  SetAutoDecimal(ASource.GetAutoDecimal());
  SetCaption1(ASource.GetCaption1());
  SetCaption2(ASource.GetCaption2());
  SetCaption1Font(ASource.GetCaption1Font());
  SetCaption2Font(ASource.GetCaption2Font());
  SetGapSize(ASource.GetGapSize());
  SetGridSpace(ASource.GetGridSpace());
  SetLabelDecimals(ASource.GetLabelDecimals());
  SetLabelFont(ASource.GetLabelFont());
  SetLabelSpace(ASource.GetLabelSpace());
  SetMajorTickSize(ASource.GetMajorTickSize());
  SetMajorTickSpace(ASource.GetMajorTickSpace());
  SetMaxValue(ASource.GetMaxValue());
  SetMinorTickSize(ASource.GetMinorTickSize());
  SetMinorTickSpace(ASource.GetMinorTickSpace());
  SetMinValue(ASource.GetMinValue());
  SetOffsetLabels(ASource.GetOffsetLabels());
  SetRotateCaptions(ASource.GetRotateCaptions());
  SetShowCaptions(ASource.GetShowCaptions());
  SetShowFrame(ASource.GetShowFrame());
  SetShowGrid(ASource.GetShowGrid());
  SetShowLabels(ASource.GetShowLabels());
  SetShowTickMarks(ASource.GetShowTickMarks());
}

void TPlotAxis::SetMinValue(float AValue) { Set(FMinValue, AValue); }
void TPlotAxis::SetMaxValue(float AValue) { Set(FMaxValue, AValue); }
void TPlotAxis::SetLabelFont(const TFont& AFont) { Set(FLabelFont, AFont); }
void TPlotAxis::SetCaption1Font(const TFont& AFont) { Set(FCaption1Font, AFont); }
void TPlotAxis::SetCaption2Font(const TFont& AFont) { Set(FCaption2Font, AFont); }
void TPlotAxis::SetAxisColor(TColour AColor) { Set(FAxisCol, AColor); }
void TPlotAxis::SetBackgroundColor(TColour AColor) { Set(FBackCol, AColor); }
void TPlotAxis::SetCaption1(const std::string& ACaption) { Set(FCaption1, ACaption); }
void TPlotAxis::SetCaption2(const std::string& ACaption) { Set(FCaption2, ACaption); }
void TPlotAxis::SetAutoMajorTick(bool AValue) { Set(FAutoMajor, AValue); }
void TPlotAxis::SetAutoMinorTick(bool AValue) { Set(FAutoMinor, AValue); }
void TPlotAxis::SetAutoGrid(bool AValue) { Set(FAutoGrid, AValue); }
void TPlotAxis::SetAutoLabel(bool AValue) { Set(FAutoLabel, AValue); }
void TPlotAxis::SetAutoDecimal(bool AValue) { Set(FAutoDecimal, AValue); }
void TPlotAxis::SetShowCaptions(bool AValue) { Set(FShowCaptions, AValue); }
void TPlotAxis::SetShowFrame(bool AValue) { Set(FShowFrame, AValue); }
void TPlotAxis::SetShowGrid(bool AValue) { Set(FShowGrid, AValue); }
void TPlotAxis::SetShowLabels(bool AValue) { Set(FShowLabels, AValue); }
void TPlotAxis::SetShowTickMarks(bool AValue) { Set(FShowTickMarks, AValue); }
void TPlotAxis::SetMajorTickSize(int AValue) { Set(FMajorSize, AValue); }
void TPlotAxis::SetMinorTickSize(int AValue) { Set(FMinorSize, AValue); }
void TPlotAxis::SetGapSize(int AValue) { Set(FGapSize, AValue); }
void TPlotAxis::SetOffsetLabels(bool AValue) { Set(FOffsetLabels, AValue); }
void TPlotAxis::SetOverlapLabels(bool AValue) { Set(FOverlapLabels, AValue); }

void TPlotAxis::SetRotateCaptions(bool AValue) {
  // Not done through Set, because the fonts have to change as well. Each font that really changes
  // raises its own OnChange, and a last one follows for the flag. Turning rotation off leaves both
  // captions in Arial.
  if (FRotateCaptions == AValue) return;
  FRotateCaptions = AValue;
  // Turned text needs a scalable face.
  if (AValue) {
    TFont font = FCaption1Font;
    font.Name = "Arial";
    SetCaption1Font(font);
    font = FCaption2Font;
    font.Name = "Arial";
    SetCaption2Font(font);
  }
  Changed();
}

// The computed step overwrites the stored one, so when the auto flag is later turned off the axis
// goes on with the step last read, not with one set before. The other step getters and the
// decimals work the same way.
float TPlotAxis::GetMajorTickSpace() const {
  if (FAutoMajor) FMajorSpace = AutoAxisStep(Range());
  return FMajorSpace;
}

void TPlotAxis::SetMajorTickSpace(float AValue) {
  if (!FAutoMajor) Set(FMajorSpace, AValue);
}

float TPlotAxis::GetMinorTickSpace() const {
  if (FAutoMinor) FMinorSpace = AutoAxisStep(Range()) / 2.0f;
  return FMinorSpace;
}

void TPlotAxis::SetMinorTickSpace(float AValue) {
  if (!FAutoMinor) Set(FMinorSpace, AValue);
}

float TPlotAxis::GetGridSpace() const {
  if (FAutoGrid) FGridSpace = AutoAxisStep(Range());
  return FGridSpace;
}

void TPlotAxis::SetGridSpace(float AValue) {
  if (!FAutoGrid) Set(FGridSpace, AValue);
}

float TPlotAxis::GetLabelSpace() const {
  if (FAutoLabel) FLabelSpace = AutoAxisStep(Range());
  return FLabelSpace;
}

void TPlotAxis::SetLabelSpace(float AValue) {
  if (!FAutoLabel) Set(FLabelSpace, AValue);
}

int TPlotAxis::GetLabelDecimals() const {
  // Goes through GetLabelSpace, so an automatic label step is brought up to date before its
  // decimals are counted.
  if (FAutoDecimal) FLabelDecimals = StepDecimals(GetLabelSpace());
  return FLabelDecimals;
}

void TPlotAxis::SetLabelDecimals(int AValue) {
  if (!FAutoDecimal) Set(FLabelDecimals, AValue);
}

void TPlotAxis::SetStartMonth(int AValue) {
  if (FStartMonth == AValue) return;
  FStartMonth = AValue;
  ApplyMonthScale();
  Changed();
}

void TPlotAxis::SetStartYear(int AValue) {
  if (FStartYear == AValue) return;
  FStartYear = AValue;
  ApplyMonthScale();
  Changed();
}

void TPlotAxis::SetTrueMonths(bool AValue) {
  if (FTrueMonths == AValue) return;
  FTrueMonths = AValue;
  ApplyMonthScale();
  Changed();
}

// Writes the fields directly and not through the setters, so the calling setter raises one
// OnChange for the whole rescaling. FMinValue is left alone. With a start month of 0 or less
// nothing is touched, so leaving the month scale does not bring back the earlier maximum, steps or
// auto flags.
void TPlotAxis::ApplyMonthScale() {
  if (FStartMonth <= 0) return;
  FOffsetLabels = true;
  if (!FTrueMonths) {
    FMaxValue = 12;
  } else {
    // The year that holds the axis's first February.
    const int februaryYear = FStartMonth <= 2 ? FStartYear : FStartYear + 1;
    // Twelve months from any start contain exactly one February, and its year decides the length.
    // Start month 3 in 2023 reaches February 2024, a leap year, so the axis is 366 long; start
    // month 1 in 2023 gives 365. A start year of 0 or less counts as no leap year.
    FMaxValue = FStartYear > 0 && IsLeapYear(februaryYear) ? 366 : 365;
  }
  // The auto flags must go off, or the next read of a step would replace the fixed ones below.
  FAutoMajor = FAutoMinor = FAutoGrid = FAutoLabel = false;
  FMajorSpace = 1;
  FMinorSpace = 0.5f;
  FGridSpace = 1;
  FLabelSpace = 1;
  BuildMonthLabels();
}

void TPlotAxis::BuildMonthLabels() {
  FMonthLabels.clear();
  // Start month 4 gives the months 4 to 12 and then 1 to 3; the modulo wraps after December.
  for (int k = 0; k < 12; ++k) FMonthLabels.push_back(ShortMonthName(((FStartMonth - 1 + k) % 12 + 12) % 12 + 1));
}

float TPlotAxis::Range() const { return std::fabs(FMaxValue - FMinValue); }

// The result is signed: it turns negative when exactly one of the value range and the pixel range
// runs backwards. An empty value range gives 0 instead of a division by zero.
float TPlotAxis::PixelsPerUnit() const {
  if (FMaxValue == FMinValue) return 0;
  return static_cast<float>(FMaxPos - FMinPos) / (FMaxValue - FMinValue);
}

int TPlotAxis::MajorTickSize1() const { return RoundToInt32(static_cast<float>(FMajorSize) * FPixelScale); }
int TPlotAxis::MinorTickSize1() const { return RoundToInt32(static_cast<float>(FMinorSize) * FPixelScale); }
int TPlotAxis::GapSize1() const { return RoundToInt32(static_cast<float>(FGapSize) * FPixelScale); }

int TPlotAxis::MaxTickSize1() const {
  if (!FShowTickMarks) return 0;
  return RoundToInt32(static_cast<float>(std::max(FMajorSize, FMinorSize)) * FPixelScale);
}

TFont TPlotAxis::EffectiveFont(const TFont& AFont) const {
  TFont font = AFont;
  // In print every axis text is 7 points, whatever size was set. Measuring and drawing both come
  // through here, so the layout follows the printed size.
  if (FPrinting) font.Size = 7;
  return font;
}

int TPlotAxis::MeasureTextHeight(int AKind) const {
  if (!FCanvas || !FShowCaptions) return 0;
  const TFont saved = FCanvas->GetFont();
  FCanvas->SetFont(EffectiveFont(AKind == 0 ? FLabelFont : AKind == 1 ? FCaption1Font : FCaption2Font));
  // The height of a digit stands for the whole font, so the result does not depend on the label or
  // caption text. The canvas font is put back, so callers may measure in the middle of drawing.
  const int height = FCanvas->TextHeight("0");
  FCanvas->SetFont(saved);
  return height;
}

int TPlotAxis::LabelHeight() const { return GetLabelSpace() > 0 && FShowLabels ? MeasureTextHeight(0) : 0; }
int TPlotAxis::Caption1Height() const { return !FCaption1.empty() && FShowCaptions ? MeasureTextHeight(1) : 0; }
int TPlotAxis::Caption2Height() const { return !FCaption2.empty() && FShowCaptions ? MeasureTextHeight(2) : 0; }

int TPlotAxis::CaptionWidth() const {
  if (!FShowCaptions || !FCanvas || (FCaption1.empty() && FCaption2.empty())) return 0;
  FCanvas->SetFont(EffectiveFont(FCaption1Font));
  const int first = std::max(FCanvas->TextWidth(FCaption1), 0);
  FCanvas->SetFont(EffectiveFont(FCaption2Font));
  return std::max(first, FCanvas->TextWidth(FCaption2));
}

// Walks from 0 outwards in label steps to the first multiple at or beyond each end and measures
// both texts. With step 2 and a range of -3 to 5 these are 6 and -4. Measuring both ends matters
// because a minus sign or an extra digit may make either one the wider. Date labels use one sample
// text instead.
int TPlotAxis::MaxLabelWidth() const {
  const float step = GetLabelSpace();
  // A step of 0 or less would never reach the ends.
  if (!(step > 0) || !FCanvas || !FShowLabels) return 0;
  FCanvas->SetFont(EffectiveFont(FLabelFont));
  if (FDayNumbers) return FCanvas->TextWidth("00 Jan 00");
  const int decimals = GetLabelDecimals();
  double high = 0;
  while (high < FMaxValue) high += step;
  double low = 0;
  while (low > FMinValue) low -= step;
  return std::max(FCanvas->TextWidth(FormatFixed7(high, decimals)), FCanvas->TextWidth(FormatFixed7(low, decimals)));
}

// Adds up what lies across the axis. Beside a horizontal axis that is text heights; beside a
// vertical one it is text widths, except that rotated captions lie on their side and again count
// with their heights.
int TPlotAxis::AxisSpace() const {
  int labels = 0;
  int captions = 0;
  if (IsHorizontalAxis(FAxisOrient)) {
    labels = LabelHeight();
    captions = Caption1Height() + Caption2Height();
  } else {
    labels = MaxLabelWidth();
    captions = FRotateCaptions ? Caption1Height() + Caption2Height() : CaptionWidth();
  }
  return AxisSpaceFor(MaxTickSize1(), labels, captions, GapSize1());
}

// On a vertical axis the pixels grow downwards while the values grow upwards, so the offset is
// taken from the lower end. With values 0 to 10 on pixels 20 to 220, the value 2.5 has an offset
// of 50: pixel 70 on a horizontal axis, 170 on a vertical one. An empty value range puts
// everything at FMinPos.
int TPlotAxis::Position(float AValue) const {
  if (FMaxValue == FMinValue) return FMinPos;
  const float f = (AValue - FMinValue) / Range();
  const float offset = f * static_cast<float>(FMaxPos - FMinPos);
  const int pixels = RoundToInt32(offset);
  return IsHorizontalAxis(FAxisOrient) ? FMinPos + pixels : FMaxPos - pixels;
}

// On the axis of 0 to 10 over pixels 20 to 220, pixel 170 of a vertical axis gives c = 0.75 and so
// 10 - 7.5 = 2.5. A pixel outside the ends gives a value outside the range. An axis of no length
// returns its minimum, which avoids a division by zero.
float TPlotAxis::Value(int APosition) const {
  if (FMaxPos == FMinPos) return FMinValue;
  const float c = static_cast<float>(APosition - FMinPos) / static_cast<float>(FMaxPos - FMinPos);
  return IsHorizontalAxis(FAxisOrient) ? FMinValue + c * (FMaxValue - FMinValue)
                                       : FMaxValue - c * (FMaxValue - FMinValue);
}

// Later rules replace earlier ones: the number gives way to a month name, that to a date, and the
// caller's labels win over all. Month names shrink to their first letter once the range exceeds 3
// months, or 90 days on an axis counted in days.
std::string TPlotAxis::LabelText(double AValue, int AMonthIndex) const {
  std::string text = FormatFixed7(AValue, GetLabelDecimals());
  const bool monthAxis = FStartMonth > 0 && FMonthLabels.size() == 12;
  if (monthAxis && !FTrueMonths) {
    text = FMonthLabels[static_cast<size_t>(MonthSlot(IndexOf(AValue)))];
    if (FMaxValue - FMinValue > 3) text = text.substr(0, 1);
  }
  if (monthAxis && FTrueMonths) {
    text = FMonthLabels[static_cast<size_t>(MonthSlot(AMonthIndex))];
    if (FMaxValue - FMinValue > 90) text = text.substr(0, 1);
  }
  if (FDayNumbers) text = FormatDateTime("dd mmm yy", AValue);
  if (FValueLabels) {
    const int index = IndexOf(AValue);
    // A value without an entry in the caller's list gets an empty text, not its number.
    text = index >= 0 && index < static_cast<int>(FValueLabels->size()) ? (*FValueLabels)[static_cast<size_t>(index)]
                                                                         : std::string();
  }
  return text;
}

void TPlotAxis::AddMarks(std::vector<TAxisMark>& AMarks, TMarkKind AKind, float AStep, bool AHalfStep) const {
  // A step of 0 or less, or NaN, would keep the loops below from ever reaching an end.
  if (!(AStep > 0)) return;
  const double step = AStep;
  // On a month axis the marks are counted from a January, so larger steps stay in line with the
  // calendar year: start month 4 puts the anchor at 9, nine months after April. Other axes count
  // from 0, which keeps marks on whole multiples of the step even when the range starts elsewhere.
  const double anchor = FStartMonth > 0 ? 13 - FStartMonth : 0;
  const double e = step / 10;
  const auto add = [&](double AValue, TMarkPass APass) {
    TAxisMark mark;
    mark.Kind = AKind;
    mark.Value = AValue;
    mark.Pixel = Position(static_cast<float>(AValue));
    mark.Pass = APass;
    if (AKind == mkLabel) mark.Text = LabelText(AValue, 0);
    AMarks.push_back(std::move(mark));
  };
  // No mark on either end or within a tenth of a step inside it; the anchor is visited by both passes.
  for (double v = AHalfStep ? step / 2 : anchor; v + e < FMaxValue; v += step)
    if (v > FMinValue) add(v, mpUp);
  // The down pass can place every mark. On a month axis starting in January the anchor is 12, the
  // maximum, so the up pass adds nothing and this one gives 11 down to 1. With half steps the
  // passes start at step / 2 and -step / 2 and share no mark.
  for (double v = AHalfStep ? -step / 2 : anchor; v - e > FMinValue; v -= step)
    if (v < FMaxValue) add(v, mpDown);
}

// Adds up real month lengths, so the marks are unevenly spaced and the step settings play no part.
// From January 2001 the grid falls on 31, 59 and 90, and the labels on 16, 44 and 75. All marks
// belong to the up pass.
void TPlotAxis::AddMonthMarks(std::vector<TAxisMark>& AMarks, TMarkKind AKind) const {
  // Ticks and grid lines at month ends, labels and minor ticks 15 days before them.
  const double offset = AKind == mkMinorTick || AKind == mkLabel ? -15 : 0;
  // A start year of 0 is counted as 2001, no leap year, which agrees with the 365 days
  // ApplyMonthScale gives such an axis.
  int year = FStartYear == 0 ? 2001 : FStartYear;
  int month = FStartMonth;
  double v = offset;
  for (int k = 0;; ++k) {
    v += DaysInMonth(year, month);
    if (v < FMaxValue) {
      TAxisMark mark;
      mark.Kind = AKind;
      mark.Value = v;
      mark.Pixel = Position(static_cast<float>(v));
      mark.MonthIndex = k;
      if (AKind == mkLabel) mark.Text = LabelText(v, k);
      AMarks.push_back(std::move(mark));
    }
    if (++month > 12) {
      month = 1;
      ++year;
    }
    // The only way out of the loop. A mark exactly on the maximum is not added, and one more month
    // is then counted before the loop ends.
    if (v > FMaxValue) break;
  }
}

std::vector<TAxisMark> TPlotAxis::Marks(TMarkKind AKind) const {
  std::vector<TAxisMark> marks;
  // Only day-counted month axes take this way, which is why AddMarks can pass month index 0 to
  // LabelText.
  if (FTrueMonths && FStartMonth > 0) {
    AddMonthMarks(marks, AKind);
    return marks;
  }
  switch (AKind) {
    case mkMajorTick:
      AddMarks(marks, AKind, GetMajorTickSpace(), false);
      break;
    case mkMinorTick:
      AddMarks(marks, AKind, GetMinorTickSpace(), false);
      break;
    case mkLabel:
      AddMarks(marks, AKind, GetLabelSpace(), FOffsetLabels);
      break;
    case mkGrid:
      AddMarks(marks, AKind, GetGridSpace(), false);
      break;
  }
  return marks;
}

void TPlotAxis::Paint() {
  if (!FCanvas) return;
  std::vector<TMarkKind> kinds;
  if (FShowTickMarks) kinds.insert(kinds.end(), {mkMajorTick, mkMinorTick});
  if (FShowLabels) kinds.push_back(mkLabel);
  if (FShowGrid) kinds.push_back(mkGrid);
  for (const TMarkKind kind : kinds) {
    // Each kind gets a fresh overlap record, restarted when the marks change from the up pass to
    // the down pass, because the second pass begins again near the anchor and moves the other way.
    TLabelOverlap overlap(FAxisOrient, FMinPos, FMaxPos);
    overlap.Start(mpUp);
    TMarkPass pass = mpUp;
    for (const TAxisMark& mark : Marks(kind)) {
      if (mark.Pass != pass) {
        pass = mark.Pass;
        overlap.Start(pass);
      }
      DrawMark(mark, overlap);
    }
  }
  if (FShowFrame) DrawAxisLine();
  if (FShowCaptions) DrawCaptions();
}

void TPlotAxis::RedrawFrame() {
  if (FShowFrame && FCanvas) DrawAxisLine();
}

// Places the grid marks again and only calls the owner's handler, so it works without a canvas.
void TPlotAxis::RedrawGrid() {
  if (!FShowGrid) return;
  for (const TAxisMark& mark : Marks(mkGrid)) DrawGridLine(mark.Pixel);
}

void TPlotAxis::DrawGridLine(int APos) {
  if (OnDrawGrid) OnDrawGrid(*this, IsHorizontalAxis(FAxisOrient), APos);
}

void TPlotAxis::DrawMark(const TAxisMark& AMark, TLabelOverlap& AOverlap) {
  switch (AMark.Kind) {
    case mkMajorTick:
      DrawTick(AMark.Pixel, MajorTickSize1());
      break;
    case mkMinorTick:
      DrawTick(AMark.Pixel, MinorTickSize1());
      break;
    case mkLabel: {
      const int half = LabelHalf(AMark.Text);
      // When overlap is allowed the record is not consulted at all. The overlap test comes before
      // the end test, so a label dropped at the axis end has already been offered to the record.
      if (!FOverlapLabels && !AOverlap.Admit(AMark.Pass, AMark.Pixel, half)) return;
      if (LabelPassesEnd(FAxisOrient, AMark.Pixel, half, FMaxPos)) return;
      WriteLabel(AMark.Pixel, AMark.Text, half);
      break;
    }
    case mkGrid:
      DrawGridLine(AMark.Pixel);
      break;
  }
}

// Ticks point away from the plot: a left axis at 50 with length 4 draws from 50 to 45. Pen and
// brush are set on each call, since labels and the owner's grid handler may have changed the
// canvas in between.
void TPlotAxis::DrawTick(int APos, int ALength) {
  FCanvas->SetBrushColour(FBackCol);
  FCanvas->SetPenColour(FAxisCol);
  FCanvas->SetPenWidth(1);
  FCanvas->SetPenStyle(TPenStyle::psSolid);
  switch (FAxisOrient) {
    case aoLeft:
      FCanvas->MoveTo(FLocation, APos);
      FCanvas->LineTo(FLocation - ALength - 1, APos);
      break;
    case aoBottom:
      FCanvas->MoveTo(APos, FLocation);
      FCanvas->LineTo(APos, FLocation + ALength + 1);
      break;
    case aoRight:
      FCanvas->MoveTo(FLocation, APos);
      FCanvas->LineTo(FLocation + ALength + 1, APos);
      break;
    case aoTop:
      FCanvas->MoveTo(APos, FLocation);
      FCanvas->LineTo(APos, FLocation - ALength - 1);
      break;
  }
}

// Half of the label's extent along the axis: its height on a vertical axis, its width on a
// horizontal one. The overlap test, the end test and the centring all use this number. The
// horizontal case needs a bound canvas.
int TPlotAxis::LabelHalf(const std::string& AText) const {
  if (!IsHorizontalAxis(FAxisOrient)) return LabelHeight() / 2;
  FCanvas->SetFont(EffectiveFont(FLabelFont));
  return FCanvas->TextWidth(AText) / 2;
}

void TPlotAxis::PrepareLabel() {
  // Texts stand on the background colour, as a solid brush writes them.
  FCanvas->SetBrushStyle(TBrushStyle::bsSolid);
  FCanvas->SetBrushColour(FBackCol);
  FCanvas->SetBackgroundColour(FBackCol);
  FCanvas->SetBackgroundMode(TBackgroundMode::bmOpaque);
  FCanvas->SetFont(EffectiveFont(FLabelFont));
}

void TPlotAxis::WriteLabel(int APos, const std::string& AText, int AHalf) {
  const int height = FAxisOrient == aoTop ? LabelHeight() : 0;
  PrepareLabel();
  // The distance counts the longer of the two tick sizes, so labels clear both kinds of tick.
  const int d = MaxTickSize1() + GapSize1();
  switch (FAxisOrient) {
    case aoLeft:
      // Right-aligned against the ticks. The width is measured after PrepareLabel because that
      // call selects the label font.
      FCanvas->TextOut(FLocation - d - FCanvas->TextWidth(AText), APos - AHalf, AText);
      break;
    case aoBottom:
      FCanvas->TextOut(APos - AHalf, FLocation + d, AText);
      break;
    case aoRight:
      FCanvas->TextOut(FLocation + d, APos - AHalf, AText);
      break;
    case aoTop:
      FCanvas->TextOut(APos - AHalf, FLocation - d - height, AText);
      break;
  }
}

void TPlotAxis::DrawCustomLabel(int APos, const std::string& ALabel) {
  if (!FCanvas) return;
  const int half = LabelHalf(ALabel);
  if (LabelPassesEnd(FAxisOrient, APos, half, FMaxPos)) return;
  WriteLabel(APos, ALabel, half);
}

void TPlotAxis::DrawAxisLine() {
  FCanvas->SetBrushColour(FBackCol);
  FCanvas->SetPenColour(FAxisCol);
  FCanvas->SetPenWidth(1);
  FCanvas->SetPenStyle(TPenStyle::psSolid);
  if (IsHorizontalAxis(FAxisOrient)) {
    FCanvas->MoveTo(FMaxPos, FLocation);
    FCanvas->LineTo(FMinPos, FLocation);
    return;
  }
  FCanvas->MoveTo(FLocation, FMaxPos);
  FCanvas->LineTo(FLocation, FMinPos);
  // Carries on from the pen position at the top end, so the axis line has to be drawn from FMaxPos
  // to FMinPos. The extra line runs outwards across the whole axis space.
  if (FFrameTop && FAxisOrient == aoLeft) FCanvas->LineTo(FLocation - AxisSpace(), FMinPos);
}

void TPlotAxis::DrawCaptions() {
  // A trial run leaves out the captions only; Paint still draws marks and the axis line.
  if (!FCanvas || (FCaption1.empty() && FCaption2.empty()) || FTrialRun) return;
  const int m = (FMinPos + FMaxPos) / 2;
  FCanvas->SetFont(EffectiveFont(FCaption1Font));
  const int w1 = FCanvas->TextWidth(FCaption1) / 2;
  FCanvas->SetFont(EffectiveFont(FCaption2Font));
  const int w2 = FCanvas->TextWidth(FCaption2) / 2;
  const int h1 = Caption1Height();
  const int h2 = Caption2Height();
  const int width = CaptionWidth();
  const int space = AxisSpace();
  const bool rotated = FRotateCaptions && !IsHorizontalAxis(FAxisOrient);
  const auto write = [&](const TFont& AFont, TPoint AAt, const std::string& AText) {
    PrepareLabel();
    TFont font = EffectiveFont(AFont);
    if (rotated) font.Escapement = 900;  // reads from bottom to top
    FCanvas->SetFont(font);
    FCanvas->TextOut(AAt.X, AAt.Y, AText);
  };
  TPoint first;
  TPoint second;
  switch (FAxisOrient) {
    case aoBottom:
      // The captions take the outer edge of the axis space, the second one outermost. With the
      // axis at 200, a space of 40 and heights of 12, they start at 216 and 228 and end at 240.
      first = {m - w1, FLocation + space - h2 - h1};
      second = {m - w2, FLocation + space - h2};
      break;
    case aoTop:
      first = {m - w1, FLocation - space};
      second = {m - w2, FLocation - space + h1};
      break;
    case aoLeft:
    case aoRight:
      if (rotated) {
        const int x0 = FAxisOrient == aoLeft ? FLocation - space : FLocation + space - h1 - h2;
        // Rotated text runs upwards from its anchor, so half its width is added to the middle to
        // centre it. The first caption is the left column on both sides.
        first = {x0, m + w1};
        second = {x0 + h1, m + w2};
      } else {
        const int c = FAxisOrient == aoLeft ? FLocation - space + width / 2 : FLocation + space - width / 2;
        // A single first caption is centred on the middle; with two, the first ends at the middle
        // and the second starts there.
        first = {c - w1, FCaption2.empty() ? m - h1 / 2 : m - h1};
        second = {c - w2, m};
      }
      break;
  }
  write(FCaption1Font, first, FCaption1);
  write(FCaption2Font, second, FCaption2);
  // The last caption leaves its turned font on the canvas; without this reset, later text drawn
  // with that font would be turned too.
  if (rotated) {
    TFont font = FCanvas->GetFont();
    font.Escapement = 0;
    FCanvas->SetFont(font);
  }
}

// Works on copies because the setters compare with the stored font; a change made in place would
// look like no change and raise no OnChange. Up to three notices follow, one for each font that
// differs.
void TPlotAxis::ChangeFonts(const std::function<void(TFont&)>& AChange) {
  TFont font = FLabelFont;
  AChange(font);
  SetLabelFont(font);
  font = FCaption1Font;
  AChange(font);
  SetCaption1Font(font);
  font = FCaption2Font;
  AChange(font);
  SetCaption2Font(font);
}

void TPlotAxis::InitFonts() {
  ChangeFonts([](TFont& AFont) {
    AFont.Name = "Arial";
    AFont.Size = 8;
  });
}

void TPlotAxis::ScaleFonts(int ADelta) {
  // The delta is added to each font's own size, so differences between the fonts remain: 8 and 10
  // with a delta of 2 become 10 and 12.
  ChangeFonts([ADelta](TFont& AFont) { AFont.Size += ADelta; });
}

void TPlotAxis::FadeFonts(bool AFaded) {
  // Ending the fade sets black and does not bring back a colour chosen earlier.
  ChangeFonts([AFaded](TFont& AFont) { AFont.Color = AFaded ? clSilver : clBlack; });
}
