#include "model/core/farm_set_rules.h"

#include "common/month_code.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

int AddMonthsToCode(int ACode, int AMonths) {
  const int index = MonthCodeYear(ACode) * 12 + MonthCodeMonth(ACode) - 1 + AMonths;
  const int year = index >= 0 ? index / 12 : (index - 11) / 12;
  return year * 100 + (index - year * 12) + 1;
}

TMonthSpan AlignedDisplayRange(int ARunStart, int ARunEnd, int ALatestStart, int AEarliestEnd) {
  const int shared = MonthCodeDiff(ALatestStart, AEarliestEnd) + 1;
  TMonthSpan display{ALatestStart, shared == 24 ? 24 : 12};
  const int last = AddMonthsToCode(display.Start1Code, display.Count - 1);
  const auto inRun = [&](int ACode) { return ACode >= ARunStart && ACode <= ARunEnd; };
  if (!inRun(display.Start1Code) || !inRun(last)) display = {ARunStart, MonthCodeDiff(ARunStart, ARunEnd) + 1};
  return display;
}

bool NameBeginsWithFarmName(std::string_view AName, std::string_view AFarmName) {
  if (AName.size() < AFarmName.size()) return false;
  for (size_t i = 0; i < AFarmName.size(); ++i)
    if (UpperAscii(AName[i]) != UpperAscii(AFarmName[i])) return false;
  return true;
}
