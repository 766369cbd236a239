/*
 * Holds a run's days by position and answers means over dates, months and parts of months. A date
 * becomes an index by subtracting the run's first day, and days not yet reached are added on the
 * way, so even asking for a mean can lengthen the list. The plan and the flags for new records are
 * remembered from first use until Clear, which therefore has to come before a new run.
 * ApplyCoverEvent rewrites the fitted series of the days leading up to a measured cover.
 */
#include "model/land/farm_day_list.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "common/month_code.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/pasture_type_list.h"

TFarmDayList::TFarmDayList(TUndoObject* AParent) : TUndoObject(AParent) {}

TFarmDayList::~TFarmDayList() { Clear(); }

TPlan* TFarmDayList::GetPlan() const {
  // Only a plan that was found is kept; while there is none, each call searches again.
  if (!FPlan) FPlan = TPlan::GetOwnerPlan(this);
  return FPlan;
}

TFarmDay& TFarmDayList::Add() {
  if (!FDayFlags) {
    TDayFlags flags;
    if (TPlan* plan = GetPlan()) {
      if (TFarm* farm = plan->GetOwnerFarm()) {
        flags.UK = farm->GetContext().GetUK();
        flags.AllowNegative = farm->GetPastureTypes().GetNoLoss();
      }
    }
    FDayFlags = flags;
  }
  // Assigning a new day over kept storage resets every field left from the earlier run. Records
  // are held by pointer, so references to them stay valid when the vector grows.
  if (FCount < FList.size())
    *FList[FCount] = TFarmDay(FDayFlags->UK, FDayFlags->AllowNegative);
  else
    FList.push_back(std::make_unique<TFarmDay>(FDayFlags->UK, FDayFlags->AllowNegative));
  return *FList[FCount++];
}

void TFarmDayList::Clear() {
  FCount = 0;
  FPlan = nullptr;
  FDayFlags.reset();
}

TFarmDay& TFarmDayList::GetDay(int AIndex) const {
  // Checked against FCount, not the vector's size, as the storage beyond it can still hold days of
  // an earlier run.
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FCount) throw std::out_of_range("No farm day at this index.");
  return *FList[static_cast<size_t>(AIndex)];
}

TFarmDayList::TRunSpan TFarmDayList::GetRunSpan() const {
  TPlan* plan = GetPlan();
  TCalendar* cal = plan ? plan->GetCal() : nullptr;
  if (!cal) return {};
  return {true, cal->GetRun().GetStartDateInt(), cal->GetRun().GetEndDateInt()};
}

namespace {

// The day of the list at ADate of a run starting on ARunStart, made (with those before it) when missing.
TFarmDay& DayInRun(TFarmDayList& AList, int ADate, int ARunStart) {
  // ADate must not be before ARunStart. Records added on the way to it keep date 0 until they are
  // asked for themselves.
  const int index = ADate - ARunStart;
  while (AList.Count() <= index) AList.Add();
  TFarmDay& day = AList.GetDay(index);
  day.SetDate(ADate);
  return day;
}

}  // namespace

TFarmDay* TFarmDayList::GetByDate(int ADate) { return GetByDate(ADate, GetRunSpan()); }

TFarmDay* TFarmDayList::GetByDate(int ADate, const TRunSpan& ASpan) {
  // A span of another run would map the date to the wrong record.
  assert(ASpan == GetRunSpan());
  if (!ASpan.Known || ADate < ASpan.First || ADate > ASpan.Last) return nullptr;
  return &DayInRun(*this, ADate, ASpan.First);
}

float TFarmDayList::GetByRange(TFarmDayCode ACode, int ADate1, int ADate2) {
  return GetByRange(ACode, ADate1, ADate2, GetRunSpan());
}

float TFarmDayList::GetByRange(TFarmDayCode ACode, int ADate1, int ADate2, const TRunSpan& ASpan) {
  assert(ASpan == GetRunSpan());
  if (ADate2 < ADate1) return 0;
  double sum = 0;
  // Days outside the run have no day and add nothing.
  if (ASpan.Known)
    for (int date = std::max(ADate1, ASpan.First); date <= std::min(ADate2, ASpan.Last); ++date)
      sum += DayInRun(*this, date, ASpan.First).GetByCode(ACode);
  // For a run starting on day 100, days 91 to 110 at 40 each give 11 × 40 / 20 = 22.
  return static_cast<float>(sum / (static_cast<double>(ADate2) - ADate1 + 1));
}

void TFarmDayList::GetMeansByRange(std::span<const TFarmDayCode> ACodes, std::span<float> AMeans, int ADate1,
                                   int ADate2, const TRunSpan& ASpan) {
  assert(ASpan == GetRunSpan());
  // Checked before anything is written, as the sums below sit in a fixed array of kMaxMeans
  // places.
  if (ACodes.size() != AMeans.size() || ACodes.size() > kMaxMeans)
    throw std::logic_error("Day means need one place per code and at most 32 codes.");
  if (ADate2 < ADate1) {
    std::fill(AMeans.begin(), AMeans.end(), 0.0f);
    return;
  }
  // Each code's sum takes its days in date order, as GetByRange adds them.
  double sums[kMaxMeans] = {};
  if (ASpan.Known)
    for (int date = std::max(ADate1, ASpan.First); date <= std::min(ADate2, ASpan.Last); ++date) {
      DayInRun(*this, date, ASpan.First).AddByCodes(ACodes, sums);
    }
  const double days = static_cast<double>(ADate2) - ADate1 + 1;
  for (size_t c = 0; c < ACodes.size(); ++c) AMeans[c] = static_cast<float>(sums[c] / days);
}

float TFarmDayList::GetByMonth(TFarmDayCode ACode, int AMonthCode) { return GetBySubMonth(ACode, AMonthCode, 0); }

float TFarmDayList::GetBySubMonth(TFarmDayCode ACode, int AMonthCode, int ASubCode) {
  const int month = MonthCodeMonth(AMonthCode);
  if (month < 1 || month > 12) return 0;
  const int part = ASubCode >= 1 && ASubCode <= 3 ? ASubCode : 0;
  return GetByRange(ACode, SubMonthStartDay(AMonthCode, part), SubMonthEndDay(AMonthCode, part));
}

// With a fitted cover of 2000, a measured 2100 and the last measurement five days earlier, n is 5
// and share 20: the covers rise by 20, 40, 60, 80 and 100 and each day's net growth by 20. A day's
// opening cover thus rises as much as the closing cover of the day before, which keeps the series
// joined.
void TFarmDayList::ApplyCoverEvent(int ADate, float ACover) {
  const TRunSpan span = GetRunSpan();
  if (!span.Known) return;
  const int runStart = span.First;
  const int monthBefore = SubMonthStartDay(PrevMonthCode(DayToMonthCode(ADate)), 0);
  // A known span means that GetPlan found a plan. The + 1 leaves the day of the previous
  // measurement as it was fitted.
  int previous = GetPlan()->GetCovers().GetPreviousActiveDate(ADate) + 1;
  if (previous < runStart) previous = runStart;
  const int first = std::max(previous, monthBefore);
  // An event before the run's first day ends here.
  if (ADate < first) return;
  TFarmDay* measured = GetByDate(ADate, span);
  if (!measured) return;
  const int n = ADate - first + 1;
  const float share = static_cast<float>((static_cast<double>(ACover) - measured->GetCoverPost2()) / n);
  for (int k = 1; k <= n; ++k) {
    TFarmDay* d = GetByDate(first + k - 1, span);
    if (!d) continue;
    // Read before the cover, net growth and decay change, since it is derived from all three.
    const float rateBefore = d->GetGrowthRate2();
    d->SetCoverPost2(static_cast<float>(d->GetCoverPost2() + static_cast<double>(k) * share));
    d->SetFittedCover(d->GetCoverPost2());
    d->SetNetGrowth2(static_cast<float>(static_cast<double>(d->GetNetGrowth2()) + share));
    // Cleared first so that the rate read below is free of an earlier fit's share. If the rate was
    // 40 and the fit makes it 35, Decay2B becomes 5 and the rate is 40 again.
    d->SetDecay2B(0);
    if (d->GetHasUserDecay()) {
      // A user's decay holds the potential rate: the fitted change is carried by decay instead.
      d->SetDecay2B(static_cast<float>(static_cast<double>(rateBefore) - d->GetGrowthRate2()));
      // Total decay stops at 0: with Decay2A at 8 and Decay2B at −12, Decay2B becomes −8, and the
      // potential rate then ends 4 higher instead of being held.
      if (d->GetDecay2() < 0) d->SetDecay2B(-d->GetDecay2A());
    }
  }
}
