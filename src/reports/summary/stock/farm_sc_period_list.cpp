#include "reports/summary/stock/farm_sc_period_list.h"

#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"

TFarmSCPeriodList::TFarmSCPeriodList(const TCalendar* ACal) {
  if (!ACal) return;
  const TMonthList& months = ACal->GetDisplay().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    Add(month.GetStartDateInt(), month.GetEndDateInt(), month.GetCode());
  }
}

bool TFarmSCPeriodList::AnyByCode(int ACode) const {
  for (const auto& period : FList)
    if (period->FCode == ACode) return true;
  return false;
}

TFarmSCPeriod& TFarmSCPeriodList::Add(int ADay1, int ADay2, int ACode) {
  auto& period = *FList.emplace_back(std::make_unique<TFarmSCPeriod>());
  period.FDay1 = ADay1;
  period.FDay2 = ADay2;
  period.FCode = ACode;
  return period;
}

void TFarmSCPeriodList::EnsureExists(int ADay1, int ADay2) {
  // The later half is a copy of the whole period's data, so a sum made before the split stays with both halves.
  const auto splitAfter = [this](size_t AIndex, int ANewDay1) {
    TFarmSCPeriod& old = *FList[AIndex];
    auto half = std::make_unique<TFarmSCPeriod>();
    half->CopyDataFrom(old);
    half->FDay1 = ANewDay1;
    half->FDay2 = old.FDay2;
    old.FDay2 = ANewDay1 - 1;
    FList.insert(FList.begin() + static_cast<std::ptrdiff_t>(AIndex) + 1, std::move(half));
  };
  const size_t count = FList.size();
  for (size_t i = 0, step = 0; step < count && i < FList.size(); ++i, ++step) {
    const TFarmSCPeriod& p = *FList[i];
    if (p.FDay1 < ADay1 && ADay1 <= p.FDay2) {
      splitAfter(i, ADay1);
      ++i;  // the new half starts at ADay1 and need not be looked at again
    }
  }
  for (size_t i = 0; i < FList.size(); ++i) {
    const TFarmSCPeriod& p = *FList[i];
    if (p.FDay1 <= ADay2 && ADay2 < p.FDay2) splitAfter(i, ADay2 + 1);
  }
}
