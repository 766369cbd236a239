#include "model/periods/land_period_list.h"

#include <algorithm>

#include "model/periods/period_match.h"

TLandPeriodList::TLandPeriodList(TUndoObject* AParent)
    : TTypedPeriodList(AParent), FTempSet(std::make_unique<TLandPeriodSet>(this)) {}

TLandPeriodList::~TLandPeriodList() = default;

TLandPeriodSet& TLandPeriodList::FindOrCreateToMatch(int AStartDate, int AEndDate, bool AFirstTime) {
  FTempSet->Clear();
  const bool split = MatchPeriods<TLandPeriod>(*this, FLastPeriod, AStartDate, AEndDate, AFirstTime,
                                               [this](TLandPeriod& APeriod) {
                                                 FTempSet->AddPointer(&APeriod);
                                                 FTempSet->UpdateDays();
                                               });
  if (split) RefreshSets();
  return *FTempSet;
}

float TLandPeriodList::AvgAreaBetween(char ACode, int ADate1, int ADate2) {
  RunIfNeeded();
  if (ADate2 < ADate1 || GetCount() == 0) return 0;
  // Days outside the list have no period and are not counted, so the walk covers only the list's span.
  const int first = std::max(ADate1, GetItem(0)->GetStartDateInt());
  const int last = std::min(ADate2, GetItem(GetCount() - 1)->GetEndDateInt());
  // Each day with a period adds that period's area, in date order; periods follow each other in date order without
  // overlap, so walking them from the first that ends on or after the first day adds the same values in the same
  // order as a walk day by day.
  double sum = 0;
  int days = 0;
  int low = 0, high = GetCount();
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (GetItem(mid)->GetEndDateInt() < first)
      low = mid + 1;
    else
      high = mid;
  }
  for (int i = low; i < GetCount(); ++i) {
    const auto* period = static_cast<const TLandPeriod*>(GetItem(i));
    if (period->GetStartDateInt() > last) break;
    const int from = std::max(first, period->GetStartDateInt());
    const int to = std::min(last, period->GetEndDateInt());
    if (from > to) continue;
    const float area = period->GetData().GetArea().GetByCode(ACode);
    for (int day = from; day <= to; ++day) sum += area;
    days += to - from + 1;
  }
  return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}
