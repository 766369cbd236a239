/*
 * Keeps a cell's value as one text and derives the number, boolean and date views from it at every
 * reading. A date is a day number in that same text plus the FIsDate flag: SetAsDate writes both,
 * Text formats the number, and SetText or SetAsBoolean drops the flag. AsFloat does the parsing
 * for the other views, so its message can appear from them as well.
 */
#include "controls/grid/report_cell_edit.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/text/date_time_format.h"
#include "platform/prompt/message_prompt.h"

std::string TrimCellText(const std::string& AText) {
  size_t first = 0, last = AText.size();
  while (first < last && static_cast<unsigned char>(AText[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(AText[last - 1]) <= ' ') --last;
  return AText.substr(first, last - first);
}

std::string TReportCellEdit::Text() const {
  if (!FIsDate) return FText;
  // Read before the caption test, so a stored text that does not parse is reported even when the
  // result is empty.
  const double value = AsFloat();
  if (!FDateChecked && !FDateCaption.empty()) return std::string();
  return FormatDateTime(FFormat.empty() ? "dd mmm yyyy" : FFormat, value);
}

void TReportCellEdit::SetText(const std::string& AText) {
  FText = AText;
  FIsDate = false;
}

double TReportCellEdit::AsFloat() const {
  std::string text = TrimCellText(FText);
  // Commas go wherever they stand: "1,234.5" reads as 1234.5 and "1,2" as 12.
  std::erase(text, ',');
  if (text.empty()) return 0;
  double value = 0;
  if (TryParseNumber(text, value)) return value;
  MessageOK("'" + FText + "' is not a valid " + (FIsDate ? "date" : "number") + ".");
  return 0;
}

int TReportCellEdit::AsInteger() const {
  // Through single precision, as the grid has always read integers: 16777217 reads as 16777216.
  const double read = AsFloat();
  // Beyond the integers: the nearest end (the narrowing below is only defined within single precision's range).
  if (read <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (read >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  const double value = static_cast<float>(read);
  const double rounded = value < 0 ? std::trunc(value - 0.5) : std::trunc(value + 0.5);
  // Checked again because single precision can round past the range: 2147483646 becomes
  // 2147483648, and casting that to int is undefined.
  if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(rounded);
}

bool TReportCellEdit::AsBoolean() const {
  const std::string text = Text();
  if (TrimCellText(text).empty()) return false;
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return !(lower == "false" || lower == "f" || text == "0");
}

void TReportCellEdit::SetAsBoolean(bool AValue) {
  FIsDate = false;
  FText = AValue ? "TRUE" : "";
}

void TReportCellEdit::SetAsDate(double AValue) {
  if (FMinDate > 0 && AValue < FMinDate) AValue = FMinDate;
  if (FMaxDate > 0 && AValue > FMaxDate) AValue = FMaxDate;
  // Four decimals of a day keep the time in steps of 8.64 seconds.
  SetText(FormatPattern(AValue, "0.0000"));
  FIsDate = true;  // after the text, which clears it
}

void TReportCellEdit::ResetValue() {
  FFormat.clear();
  FText.clear();
  FIsDate = false;
  FDateCaption.clear();
  FDateChecked = false;
  FRangeErr = false;
}
