#pragma once

#include <cstdint>
#include <string>

class TKPI;

// One record of an indicator: the figures of one period, a month (sub-code 0) or one of its ten-day parts (1 days
// 1-10, 2 days 11-20, 3 day 21 to the month's end). Amounts are 32-bit floats, as every result of the model; the
// owning indicator outlives it.
class TKPIField {
public:
  explicit TKPIField(TKPI* AParent) : FParent(AParent) {}

  TKPI* GetParent() const { return FParent; }
  int32_t MonthCode = 0;
  int32_t SubCode = 0;
  float Total = 0;   // the summed quantity of the period
  float Denom = 0;   // its denominator (days, area × days...)
  float Start = 0;   // the value at the period's start
  float Finish = 0;  // the value at its end

  // Month code × 10 + sub-code (2021072 for 11-20 July 2021): orders the records in time.
  int32_t GetPeriodCode() const { return MonthCode * 10 + SubCode; }
  // Total ÷ Denom; 0 when Denom is not above 0.
  float GetValue() const { return Denom > 0 ? static_cast<float>(double{Total} / Denom) : 0.0f; }

  // The record as a line of the indicator database's write procedure: "exec kpi.p_WriteKPI 'Total Area', 'ha', 1,
  // AFid, period code, merit, total, denominator, start, finish"; quotes are taken out of the texts, the floats are
  // in the general number format, and a mean-only indicator writes NULL for start and finish. Text only: nothing
  // runs it.
  std::string GetSQLWrite(int32_t AFid) const;

private:
  TKPI* FParent;
};
