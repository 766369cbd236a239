/*
 * Keeps the green and dead percentages on two daily series and derives stem as the remainder, so
 * the three add up to 100. SetGreen hands over to SetStem, which lets SplitForStem settle the
 * shares and writes both series back. Day values are interpolated from whole-month values, either
 * straight from the series (ByDay) or from a copy of three months (MonthTargets, then ByDays);
 * both ways end in TargetByDay and so give the same answers. Loading chooses between whole series
 * and twelve floats by the stream version.
 */
#include "model/land/pasture_target.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/land/pasture_defaults.h"

namespace {

const int kDaysIn2001[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

void ReadTwelveMonths(TMemoryStream& AStream, TDailySingle& ASeries) {
  // Takes 48 bytes from the stream, one float a month, so two series read one after the other must
  // be called in their stored order.
  for (int m = 1; m <= 12; ++m) ASeries.SetDailyByMonth(m, 0, AStream.ReadSingle());
}

TPastureTarget::TPastureTarget(TUndoObject* AParent) : TPastureTarget(AParent, TWithoutDefaults()) { SetDefaultRows(); }

TPastureTarget::TPastureTarget(TUndoObject* AParent, TWithoutDefaults)
    : TFarmObject(AParent), FGreen(std::make_unique<TDailySingle>(this)), FDead(std::make_unique<TDailySingle>(this)) {}

void TPastureTarget::SetDefaultRows() {
  // A new target announces nothing: it is part of what its owner is made with.
  SetSuppressed(true);
  for (int m = 1; m <= 12; ++m) {
    FGreen->SetDailyByMonth(m, 0, 65);
    FDead->SetDailyByMonth(m, 0, 35);
  }
  SetSuppressed(false);
}

TPastureTarget::~TPastureTarget() = default;

float TPastureTarget::GetGreen(int AMonth, int APart) const { return FGreen->GetDailyByMonth(AMonth, APart); }

float TPastureTarget::GetDead(int AMonth, int APart) const { return FDead->GetDailyByMonth(AMonth, APart); }

void TPastureTarget::SetGreen(int AMonth, int APart, float AValue) {
  if (AValue < 0) {
    Change();
    return;
  }
  const float green = std::min(AValue, 95.0f);
  FGreen->SetDailyByMonth(AMonth, APart, green);
  // The dead read here is still the old one. From 65 green and 35 dead, a green of 50 asks for a
  // stem of 15 and dead stays 35; a green of 80 asks for -15, which becomes 0, and dead drops to
  // 20.
  SetStem(AMonth, APart, 100 - (green + GetDead(AMonth, APart)));
}

void TPastureTarget::SetStem(int AMonth, int APart, float AValue) {
  // Both shares are worked out before either series is written, because the split may lower the
  // green as well as the dead.
  const TSwardSplit split = SplitForStem(GetGreen(AMonth, APart), AValue);
  FDead->SetDailyByMonth(AMonth, APart, split.Dead);
  FGreen->SetDailyByMonth(AMonth, APart, split.Green);
}

namespace {

// A month's whole-month value interpolated to the start (AStart) or end of day ADay of a month of ADays days:
// AValue(-1), AValue(0) and AValue(1) give the previous, the same and the next month's values.
template <class TValue>
float TargetByDay(int ADays, int ADay, bool AStart, const TValue& AValue) {
  // The cast keeps the division from truncating to whole numbers. In a 30-day month the start of
  // day 1 gives c = 0 and equal weights, so 60 after a month of 70 yields 65; the end of day 15
  // gives c = 0.5 and the month's own 60.
  const double c = (AStart ? ADay - 1 : ADay) / static_cast<double>(ADays);
  if (c < 0.5) {
    const double e = c + 0.5;
    return static_cast<float>(AValue(0) * e + AValue(-1) * (1 - e));
  }
  const double e = 1.5 - c;
  return static_cast<float>(AValue(0) * e + AValue(1) * (1 - e));
}

// The calendar month AOffset months from AMonth, for an offset of -1, 0 or 1.
int TargetMonth(int AMonth, int AOffset) {
  if (AOffset < 0) return AMonth == 1 ? 12 : AMonth - 1;
  if (AOffset > 0) return AMonth == 12 ? 1 : AMonth + 1;
  return AMonth;
}

}  // namespace

int TPastureTarget::MonthDays(int AMonth) const {
  // Fallback length when there is no calendar or the run lacks the month; February then has 28
  // days. The modulo also maps month 0 to December and 13 to January.
  int days = kDaysIn2001[(AMonth - 1 + 12) % 12];
  if (const TCalendar* cal = GetCal())
    if (const TMonth* month = cal->GetRun().GetCalMonth(AMonth)) days = month->GetDays();
  return days;
}

float TPastureTarget::ByDay(int AMonth, int ADay, bool AStart, bool AStem) const {
  const int days = MonthDays(AMonth);
  return TargetByDay(days, ADay, AStart, [&](int AOffset) {
    const int month = TargetMonth(AMonth, AOffset);
    return AStem ? GetStem(month, 0) : GetGreen(month, 0);
  });
}

TPastureTarget::TMonthTargets TPastureTarget::MonthTargets(int AMonth) const {
  TMonthTargets targets{MonthDays(AMonth), {}, {}};
  for (int offset = -1; offset <= 1; ++offset) {
    const int month = TargetMonth(AMonth, offset);
    targets.Green[offset + 1] = GetGreen(month, 0);
    targets.Dead[offset + 1] = GetDead(month, 0);
  }
  return targets;
}

TPastureTarget::TDayTargets TPastureTarget::ByDays(const TMonthTargets& AMonth, int AFirst, int ALast) {
  // The stem is what GetStem makes of the green and dead.
  const auto green = [&](int AOffset) { return AMonth.Green[AOffset + 1]; };
  const auto stem = [&](int AOffset) { return 100 - (AMonth.Green[AOffset + 1] + AMonth.Dead[AOffset + 1]); };
  const int days = AMonth.Days;
  // Passing the same day as AFirst and ALast gives both edges of that one day.
  return {TargetByDay(days, AFirst, true, green), TargetByDay(days, AFirst, true, stem),
          TargetByDay(days, ALast, false, green), TargetByDay(days, ALast, false, stem)};
}

float TPastureTarget::GreenByDay(int AMonth, int ADay, bool AStart) const { return ByDay(AMonth, ADay, AStart, false); }

float TPastureTarget::StemByDay(int AMonth, int ADay, bool AStart) const { return ByDay(AMonth, ADay, AStart, true); }

void TPastureTarget::SetRows(const TSwardRows& ARows) { SetSwardRows(*this, ARows); }

void TPastureTarget::SetUncontrolledDefault() {
  if (const TSwardRows* rows = UncontrolledRowsForOwner(GetParent())) SetRows(*rows);
}

TUndoObject* TPastureTarget::GetChild(int AIndex) const {
  // An index below the inherited count turns negative here and falls to the default, which leaves
  // it to the base class.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FGreen.get();
    case 1:
      return FDead.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPastureTarget::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Green";
    case 1:
      return "Dead";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TPastureTarget::ReadStream(TMemoryStream& AStream) {
  if (GetStreamVersion() > 6400) {
    FGreen->ReadStream(AStream);
    FDead->ReadStream(AStream);
    return;
  }
  ReadTwelveMonths(AStream, *FGreen);
  ReadTwelveMonths(AStream, *FDead);
}

void TPastureTarget::WriteStream(TMemoryStream& AStream) const {
  // There is no version test: the twelve-value form is read but not written here.
  FGreen->WriteStream(AStream);
  FDead->WriteStream(AStream);
}
