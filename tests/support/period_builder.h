#pragma once

#include <memory>

#include "common/day_number.h"
#include "model/calendar/calendar.h"
#include "model/periods/period.h"
#include "model/periods/period_list.h"

// Appends a period from AStart to AEnd (dates, set in that order) to AList and returns it.
inline TPeriod& AddTestPeriod(TPeriodList& AList, double AStart, double AEnd) {
  auto period = std::make_unique<TPeriod>(&AList);
  period->SetStartDate(AStart);
  period->SetEndDate(AEnd);
  TPeriod& result = *period;
  AList.Add(std::move(period));
  return result;
}

inline double Day(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }
// The same day as the whole day number the period lists keep.
inline int D(int AYear, int AMonth, int ADay) { return static_cast<int>(Day(AYear, AMonth, ADay)); }

// A parentless calendar whose run and display ranges start at the given month codes.
inline std::unique_ptr<TCalendar> MakeTestCalendar(int ARunStart, int ARunCount, int ADisplayStart, int ADisplayCount) {
  auto cal = std::make_unique<TCalendar>(nullptr);
  cal->GetRun().SetStart1Code(ARunStart);
  cal->GetRun().SetCount(ARunCount);
  cal->GetDisplay().SetStart1Code(ADisplayStart);
  cal->GetDisplay().SetCount(ADisplayCount);
  return cal;
}
