/*
 * Month-code arithmetic and name matching that depend on their arguments alone; the display range
 * takes its last month from AddMonthsToCode and its fallback count from ClampToInt.
 */
#include "model/core/farm_set_rules.h"

#include <algorithm>
#include <limits>

#include "common/month_code.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int ClampToInt(int64_t AValue) {
  return static_cast<int>(std::clamp<int64_t>(AValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int AddMonthsToCode(int ACode, int AMonths) {
  const int64_t index = int64_t{MonthCodeYear(ACode)} * 12 + MonthCodeMonth(ACode) - 1 + AMonths;
  // Rounds down for a negative index too, so the month stays within 1 to 12. For 202311 plus 3,
  // index 24289 gives year 2024 and remainder 1, hence 202402.
  const int64_t year = index >= 0 ? index / 12 : (index - 11) / 12;
  return ClampToInt(year * 100 + (index - year * 12) + 1);
}

TMonthSpan AlignedDisplayRange(int ARunStart, int ARunEnd, int ALatestStart, int AEarliestEnd) {
  // Both end months count, hence the plus one: 202307 to 202506 share 24 months.
  const int64_t shared = int64_t{MonthCodeDiff(ALatestStart, AEarliestEnd)} + 1;
  TMonthSpan display{ALatestStart, shared == 24 ? 24 : 12};
  const int last = AddMonthsToCode(display.Start1Code, display.Count - 1);
  const auto inRun = [&](int ACode) { return ACode >= ARunStart && ACode <= ARunEnd; };
  if (!inRun(display.Start1Code) || !inRun(last))
    display = {ARunStart, ClampToInt(int64_t{MonthCodeDiff(ARunStart, ARunEnd)} + 1)};
  return display;
}

bool NameBeginsWithFarmName(std::string_view AName, std::string_view AFarmName) {
  // Keeps the loop from indexing past a shorter name.
  if (AName.size() < AFarmName.size()) return false;
  for (size_t i = 0; i < AFarmName.size(); ++i)
    if (UpperAscii(AName[i]) != UpperAscii(AFarmName[i])) return false;
  return true;
}
