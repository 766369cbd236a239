/*
 * Stores an indicator's records by period and reduces those matching a filter to a total,
 * denominator, mean, start or finish. FindOrCreateByPeriod supplies the records, whose values are
 * then set from outside. The text getters first ask GetAnyItems, then format the matching number,
 * so an empty text means no record while "0" can be a real result.
 */
#include "analysis/kpi.h"

#include <utility>

#include "common/number_format.h"

TKPI::TKPI(TKPIData* AParent, std::string AName, std::string AUnits, int32_t ADecimals, bool AMeanOnly)
    : FParent(AParent), FName(std::move(AName)), FUnits(std::move(AUnits)), FDecimals(ADecimals),
      FMeanOnly(AMeanOnly) {}

TKPI::~TKPI() { Clear(); }

std::string TKPI::GetCaption() const { return FUnits.empty() ? FName : FName + " (" + FUnits + ")"; }

std::string TKPI::GetCode() const {
  std::string code;
  for (char c : FName)
    if (c != ' ') code += c;
  return code;
}

void TKPI::Clear() {
  while (!FItems.empty()) FItems.pop_back();
}

TKPIField* TKPI::FindByPeriod(int32_t ACode, int32_t ASubCode) const {
  for (const auto& item : FItems)
    if (item->MonthCode == ACode && item->SubCode == ASubCode) return item.get();
  return nullptr;
}

// Searching before adding is what keeps one record per pair of codes. Records live on the heap, so
// a returned reference survives later additions, until Clear.
TKPIField& TKPI::FindOrCreateByPeriod(int32_t ACode, int32_t ASubCode) {
  if (TKPIField* found = FindByPeriod(ACode, ASubCode)) return *found;
  auto& item = *FItems.emplace_back(std::make_unique<TKPIField>(this));
  item.MonthCode = ACode;
  item.SubCode = ASubCode;
  return item;
}

bool TKPI::GetAnyItems(int32_t ACode, int32_t ASubCode) const {
  for (const auto& item : FItems)
    if (Matches(*item, ACode, ASubCode)) return true;
  return false;
}

float TKPI::GetTotal(int32_t ACode, int32_t ASubCode) const {
  float sum = 0;
  for (const auto& item : FItems)
    if (Matches(*item, ACode, ASubCode)) sum = static_cast<float>(double{sum} + item->Total);
  return sum;
}

float TKPI::GetDenom(int32_t ACode, int32_t ASubCode) const {
  float sum = 0;
  for (const auto& item : FItems)
    if (Matches(*item, ACode, ASubCode)) sum = static_cast<float>(double{sum} + item->Denom);
  return sum;
}

// Divides the sums rather than averaging the records' own means: totals 300 and 500 over
// denominators 10 and 30 give 800 / 40 = 20.
float TKPI::GetMean(int32_t ACode, int32_t ASubCode) const {
  const float denom = GetDenom(ACode, ASubCode);
  return denom > 0 ? static_cast<float>(double{GetTotal(ACode, ASubCode)} / denom) : 0.0f;
}

// Compares period codes because the records stand in creation order, which need not be date order.
float TKPI::GetStart(int32_t ACode, int32_t ASubCode) const {
  const TKPIField* taken = nullptr;
  for (const auto& item : FItems)
    if (Matches(*item, ACode, ASubCode) && (!taken || item->GetPeriodCode() < taken->GetPeriodCode()))
      taken = item.get();
  return taken ? taken->Start : 0.0f;
}

float TKPI::GetFinish(int32_t ACode, int32_t ASubCode) const {
  const TKPIField* taken = nullptr;
  for (const auto& item : FItems)
    if (Matches(*item, ACode, ASubCode) && item->GetPeriodCode() > (taken ? taken->GetPeriodCode() : 0))
      taken = item.get();
  return taken ? taken->Finish : 0.0f;
}

// Two decimals give ",0.00". Zero or negative decimals take the short form, so a negative count
// never reaches the conversion to size_t, where it would become huge.
std::string TKPI::MeanFormat() const {
  return FDecimals <= 0 ? ",0" : ",0." + std::string(static_cast<size_t>(FDecimals), '0');
}

std::string TKPI::GetTotalAsString(int32_t ACode, int32_t ASubCode) const {
  return GetAnyItems(ACode, ASubCode) ? FormatPattern(GetTotal(ACode, ASubCode), "0") : std::string();
}

std::string TKPI::GetDenomAsString(int32_t ACode, int32_t ASubCode) const {
  return GetAnyItems(ACode, ASubCode) ? FormatPattern(GetDenom(ACode, ASubCode), "0") : std::string();
}

std::string TKPI::GetMeanAsString(int32_t ACode, int32_t ASubCode) const {
  return GetAnyItems(ACode, ASubCode) ? FormatPattern(GetMean(ACode, ASubCode), MeanFormat()) : std::string();
}

std::string TKPI::GetStartAsString(int32_t ACode, int32_t ASubCode) const {
  // The mean-only test belongs to start and finish alone; totals, denominators and means are still
  // written for such an indicator.
  if (FMeanOnly || !GetAnyItems(ACode, ASubCode)) return std::string();
  return FormatPattern(GetStart(ACode, ASubCode), MeanFormat());
}

std::string TKPI::GetFinishAsString(int32_t ACode, int32_t ASubCode) const {
  if (FMeanOnly || !GetAnyItems(ACode, ASubCode)) return std::string();
  return FormatPattern(GetFinish(ACode, ASubCode), MeanFormat());
}
