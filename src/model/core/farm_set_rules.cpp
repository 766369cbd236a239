#include "model/core/farm_set_rules.h"

#include "common/month_code.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int AddMonths(int ACode, int AMonths) {
  for (int i = 0; i < AMonths; ++i) ACode = NextMonthCode(ACode);
  return ACode;
}

}  // namespace

TMonthSpan AlignedDisplayRange(int ARunStart, int ARunEnd, int ALatestStart, int AEarliestEnd) {
  const int shared = MonthCodeDiff(ALatestStart, AEarliestEnd) + 1;
  TMonthSpan display{ALatestStart, shared == 24 ? 24 : 12};
  const int last = AddMonths(display.Start1Code, display.Count - 1);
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
