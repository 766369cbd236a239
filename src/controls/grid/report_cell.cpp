/*
 * Keeps the state of one grid cell and turns values into its text. Reset restores the defaults;
 * the value setters then format a number, store it as text and update the range error from the
 * number itself. The text getters work from that stored text or the item list, so settings such as
 * Decimals, BlankZero and the range must be in place before a value is set.
 */
#include "controls/grid/report_cell.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "common/number_format.h"
#include "platform/canvas/system_colors.h"

namespace {

bool IsListStyle(TCellStyle AStyle) { return AStyle == csList || AStyle == csCombo || AStyle == csList2; }

// The digits before the point less one, cut towards zero: 0 for 1..9.99, -1 for 0.1..0.999, 2 for 100..999.
int DecimalMagnitude(double AValue) {
  // The logarithm of 0 is minus infinity, and converting a non-finite result to int is undefined.
  if (AValue == 0 || !std::isfinite(AValue)) return 0;
  return static_cast<int>(std::trunc(std::log10(std::fabs(AValue))));
}

}  // namespace

TReportCell::TReportCell(TQuorReport* AReport)
    : TReportCellEdit(AReport), FFrame(std::make_unique<TCellFrame>(AReport)) {
  // Reset uses FFrame, so the frame has to be built in the initialiser list first.
  TReportCell::Reset();
}

void TReportCell::Reset() {
  ResetValue();
  FAlignment = caCenter;
  FBevel = false;
  FBlankZero = false;
  FBold = false;
  FButtonEnabled = true;
  FColor = clWhite;
  FColSpan = 1;
  FColWidth = 1.0;
  FDecimals = 0;
  FDropDown = false;
  FEllipsis = false;
  FFirstRow = false;
  FFrame->Reset();
  FGradientFill = false;
  FHideControl = false;
  FHighlight = true;
  FHTMLID.clear();
  FItalic = false;
  FItems.clear();
  FLastRow = false;
  FNeedsList = false;
  FOpaque = true;
  FOwnerDraw = false;
  FPrefix.clear();
  FPreview = true;
  FRangeColor = clRed;
  FRangeMax = 1.0E38;
  FRangeMin = -1.0E38;
  FRotateText = false;
  FRowSpan = 1;
  FSelected = false;
  FShaded = false;
  FShrinkText = true;
  FSize = 8;
  FSortMarker = 0;
  FState = csDisplay;
  FStyle = csText;
  FSuffix.clear();
  FTextColor = clBlack;
  FUnderline = false;
  FWideStr = "123456";
  FHideButton = false;
  FPrompt.clear();
}

std::string TReportCell::FloatFormat(double AValue) const {
  if (!Format().empty()) return Format();
  int decimals = FDecimals;
  // A negative count asks for that many significant digits. Zero has no magnitude: it gets no decimals.
  if (decimals < 0 && AValue == 0) decimals = 0;
  if (decimals < 0) {
    const int digits = -decimals;
    // Clamped at 0 because whole digits are never dropped: 1234 to two digits gives 2 - 3 - 1 =
    // -2, so no decimals.
    decimals = std::max(digits - DecimalMagnitude(AValue) - 1, 0);
    // Rounded in single precision, halves to even; a value that rounds up to the next power of ten loses a decimal
    // (9.97 to two digits is 10, not 10.0).
    const float factor = std::pow(10.0f, static_cast<float>(decimals));
    const double scaled = AValue * factor;
    // A product beyond float range, or NaN, skips the correction and keeps the first count.
    if (std::fabs(scaled) < FLT_MAX) {
      const float rounded =
          static_cast<float>(RoundHalfEven(static_cast<float>(scaled)) / static_cast<double>(factor));
      // For 9.97 to two digits, 99.7 rounds to 100, and 100 / 10 = 10 has magnitude 1, leaving 0
      // decimals.
      if (rounded != 0) decimals = std::max(digits - DecimalMagnitude(rounded) - 1, 0);
    }
  }
  std::string pattern = ",0";
  if (decimals > 0) pattern += '.' + std::string(static_cast<size_t>(decimals), '0');
  return pattern;
}

void TReportCell::SetAsFloat(double AValue) {
  SetIsDate(false);
  if (FBlankZero && AValue == 0)
    StoreText(std::string());
  else
    StoreText(FormatPattern(AValue, FloatFormat(AValue)));
  // Both limits are themselves in range, and NaN fails both comparisons, so it raises no range
  // error.
  SetRangeErr(AValue < FRangeMin || AValue > FRangeMax);
}

void TReportCell::SetAsInteger(int AValue) {
  SetIsDate(false);
  StoreText(FBlankZero && AValue == 0 ? std::string() : std::to_string(AValue));
  SetRangeErr(AValue < FRangeMin || AValue > FRangeMax);
}

std::string TReportCell::MultiLineText() const {
  std::string text = Text();
  // A list cell's items are choices rather than content, so they are not joined.
  if (text.empty() && !IsListStyle(FStyle))
    for (const std::string& item : FItems) text += item + " ";
  return TrimCellText(text);
}

std::string TReportCell::CommaFreeText() const {
  std::string text = MultiLineText();
  // Removes grouping, "1,234" to "1234", but also commas in ordinary text.
  std::erase(text, ',');
  return text;
}

std::string TReportCell::HTMLColor() const {
  // Resolved first: the raw value of a system colour would export as a near-black colour.
  const TColour plain = ColorToRGB(FColor);
  char buffer[8];
  // Red is the low byte, so 0x0000FF gives "#FF0000"; eight chars hold that and the terminator.
  std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", static_cast<unsigned>(plain & 0xFF),
                static_cast<unsigned>((plain >> 8) & 0xFF), static_cast<unsigned>((plain >> 16) & 0xFF));
  return buffer;
}

bool TReportCell::HasButton() const {
  const bool buttonStyle = IsListStyle(FStyle) || FStyle == csDate || FStyle == csDate1;
  return (FEllipsis || FDropDown || buttonStyle) && (FSelected || !FHideControl) && FPreview && !FHideButton;
}

void TReportCell::SetState(TCellState AState) {
  FState = AState;
  // Overwrites any earlier SetButtonEnabled, so an override has to follow this call.
  FButtonEnabled = AState == csEditable;
}
