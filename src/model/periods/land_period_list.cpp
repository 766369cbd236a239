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
  double sum = 0;
  int days = 0;
  for (int day = first; day <= last; ++day) {
    const auto* period = static_cast<const TLandPeriod*>(TPeriodList::GetByDate(day));
    if (!period) continue;
    sum += period->GetData().GetArea().GetByCode(ACode);
    ++days;
  }
  return days > 0 ? static_cast<float>(sum / days) : 0.0f;
}
