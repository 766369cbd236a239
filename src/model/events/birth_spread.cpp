/*
 * Keeps a distribution as weekly percentages from a start date and computes the daily, cumulative
 * and mean figures from them on each call. The day methods treat a week as seven equal parts. The
 * weeks may sum to something other than 100 while auto-validation is off; switching it back on
 * rescales them. DropPct and Merge rely on that, while DropBefore rescales by itself and the two
 * Convert methods bracket a spell in which the weeks hold head counts.
 */
#include "model/events/birth_spread.h"

#include <algorithm>
#include <cmath>

#include "common/day_number.h"
#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_single_list.h"
#include "common/text/date_time_format.h"

namespace {

// Turns AutoValidate off for a step and back on after it, also when the step fails.
class TAutoValidateOff {
public:
  explicit TAutoValidateOff(TBirthSpread& ASpread) : FSpread(ASpread) { FSpread.SetAutoValidate(false); }
  // The flag ends up on whatever it was before, so the weeks are also rescaled for a spread that
  // came in with it off.
  ~TAutoValidateOff() { FSpread.SetAutoValidate(true); }
  TAutoValidateOff(const TAutoValidateOff&) = delete;
  TAutoValidateOff& operator=(const TAutoValidateOff&) = delete;

private:
  TBirthSpread& FSpread;
};

}  // namespace

TBirthSpread::TBirthSpread(TUndoObject* AParent)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FPctByWeek(std::make_unique<TUndoSingleList>(this)),
      FStartDate(std::make_unique<TUndoDate>(this)) {
  FPctByWeek->Add(100);
}

TBirthSpread::~TBirthSpread() = default;

int TBirthSpread::GetWeeks() const { return FPctByWeek->GetCount(); }

float TBirthSpread::GetPctByWeek(int AWeek) const {
  // Reading a missing week as 0 lets SetPctByDay add to a week that does not exist yet.
  return AWeek >= 0 && AWeek < GetWeeks() ? FPctByWeek->GetItem(AWeek) : 0;
}

void TBirthSpread::SetPctByWeek(int AWeek, float AValue) {
  if (AWeek < 0) return;
  while (GetWeeks() <= AWeek) FPctByWeek->Add(0);
  FPctByWeek->SetItem(AWeek, AValue < 0 ? 0 : AValue);
}

void TBirthSpread::SetPctByDay(int ADay, float AValue) {
  const int week = ADay / 7;
  SetPctByWeek(week, GetPctByWeek(week) + AValue);
}

double TBirthSpread::GetStartDate() const { return FStartDate->GetValue(); }

void TBirthSpread::SetStartDate(double AValue) { FStartDate->SetValue(AValue); }

std::string TBirthSpread::GetStartDateAsString() const { return FormatDateTime("dd mmm yy", GetStartDate()); }

int TBirthSpread::GetStartMonth() const {
  int y = 0, m = 0, d = 0;
  DecodeDate(GetStartDate(), y, m, d);
  return m;
}

bool TBirthSpread::GetSystem() const { return FSystem->GetValue(); }

void TBirthSpread::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

// The sum is taken before the first write, since each write changes it. Weeks of 20 and 60 become
// 25 and 75; a sum of 0 or less leaves the weeks as they are and avoids dividing by zero.
void TBirthSpread::Normalise() {
  double sum = 0;
  for (int i = 0; i < GetWeeks(); ++i) sum += GetPctByWeek(i);
  if (sum <= 0) return;
  for (int i = 0; i < GetWeeks(); ++i) FPctByWeek->SetItem(i, static_cast<float>(GetPctByWeek(i) * 100 / sum));
}

void TBirthSpread::SetAutoValidate(bool AValue) {
  // Scaling happens only on the change from off to on; switching on a flag that is already on
  // leaves the weeks alone.
  if (AValue == FAutoValidate) return;
  if (AValue) Normalise();
  FAutoValidate = AValue;
}

float TBirthSpread::GetMaxPct() const {
  float result = 0;
  for (int i = 0; i < GetWeeks(); ++i) result = std::max(result, GetPctByWeek(i));
  return result;
}

// The share without a calving week. It turns negative when the weeks exceed 100: two weeks of 60
// give -20.
float TBirthSpread::GetEmptyPct() const {
  double sum = 0;
  for (int i = 0; i < GetWeeks(); ++i) sum += GetPctByWeek(i);
  return static_cast<float>(100 - sum);
}

// Negative weeks are left out, so the curve never falls, which NonRandomWeek's search depends on.
// A week past the end gives the full sum.
float TBirthSpread::GetCumPctByWeek(int AWeek) const {
  double sum = 0;
  for (int i = 0; i <= AWeek && i < GetWeeks(); ++i)
    if (GetPctByWeek(i) > 0) sum += GetPctByWeek(i);
  return static_cast<float>(sum);
}

// Each week counts at its middle: two weeks of 50 give 0.5 × 0.5 + 1.5 × 0.5 = 1.0. The divisor is
// 100, not the actual sum, so the result is a mean only while the weeks sum to 100.
double TBirthSpread::GetMeanWeek() const {
  double result = 0;
  for (int i = 0; i < GetWeeks(); ++i)
    if (const float p = GetPctByWeek(i); p > 0) result += (i + 0.5) * p / 100;
  return result;
}

std::string TBirthSpread::GetMeanWeekAsString() const { return FormatPattern(GetMeanWeek(), "0.0"); }

std::string TBirthSpread::GetMeanDateAsString() const { return FormatDateTime("dd mmm yy", GetMeanDate()); }

// Adds up the full length of each calendar month the spread touches. A start on 20 July with two
// weeks ends on 3 August and gives 31 + 31 = 62 days. The end date is the day after the last week,
// so an end on the first of a month brings that month in.
int TBirthSpread::GetMonthAxisDays() const {
  int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
  DecodeDate(GetStartDate(), y1, m1, d1);
  DecodeDate(GetEndDate(), y2, m2, d2);
  int days = 0;
  for (int code = y1 * 100 + m1; code <= y2 * 100 + m2; code = NextMonthCode(code))
    days += DaysInMonth(code / 100, code % 100);
  return days;
}

// A day that falls on ADate itself belongs to GetPctAfter, so the two methods split the spread
// without overlap.
float TBirthSpread::GetPctBefore(double ADate) const {
  double sum = 0;
  for (int i = 0; i < 7 * GetWeeks(); ++i)
    if (GetStartDate() + i < ADate) sum += GetPctByDay(i);
  return static_cast<float>(sum);
}

float TBirthSpread::GetPctAfter(double ADate) const {
  double sum = 0;
  for (int i = 0; i < 7 * GetWeeks(); ++i)
    if (GetStartDate() + i >= ADate) sum += GetPctByDay(i);
  return static_cast<float>(sum);
}

void TBirthSpread::Clear() { FPctByWeek->Clear(); }

void TBirthSpread::ClearWithoutUndo() { FPctByWeek->ClearWithoutUndo(); }

void TBirthSpread::ConvertToNumbers(float ATotal) {
  // Stays off on return, because the weeks now hold head counts that must not be scaled to 100: 20
  // % of 150 becomes 30. ConvertToPercentages switches it on again.
  SetAutoValidate(false);
  for (int i = 0; i < GetWeeks(); ++i) FPctByWeek->SetItem(i, ATotal * GetPctByWeek(i) / 100);
}

void TBirthSpread::ConvertToPercentages(float ATotal) {
  // A total of 0 or less skips the division; the switch below then scales whatever the weeks hold.
  if (ATotal > 0)
    for (int i = 0; i < GetWeeks(); ++i) FPctByWeek->SetItem(i, GetPctByWeek(i) * 100 / ATotal);
  SetAutoValidate(true);
}

void TBirthSpread::DropBefore(double ADate) {
  while (GetStartDate() < ADate && GetWeeks() > 0) {
    const double p = GetPctByWeek(0);
    // The remaining share is taken as 100 less the dropped week, so the weeks should sum to 100 on
    // entry. Dropping the 20 from 20, 40, 40 leaves 80, and the others become 50 and 50.
    const double a = 100 - p;
    FPctByWeek->DeleteItem(0);
    if (a > 0)
      for (int i = 0; i < GetWeeks(); ++i) FPctByWeek->SetItem(i, static_cast<float>(GetPctByWeek(i) * 100 / a));
    // Whole weeks go, so StartDate can end up to six days past ADate.
    SetStartDate(GetStartDate() + 7);
  }
}

// Takes APct off one end. Emptied weeks are set to 0, not deleted, so StartDate and the week count
// stay put. Dropping 25 from the start of 10, 30, 60 gives 0, 15, 60, which the guard scales to 0,
// 20, 80 on leaving.
void TBirthSpread::DropPct(float APct, bool AFromStart) {
  TAutoValidateOff off(*this);
  double s = 0;
  const int n = GetWeeks();
  for (int k = 0; k < n; ++k) {
    const int i = AFromStart ? k : n - 1 - k;
    const double p = GetPctByWeek(i);
    if (APct >= s + p) {
      FPctByWeek->SetItem(i, 0);
      s += p;
    } else {
      // A negative APct fails this test at the first week, so nothing is raised.
      if (APct >= s) FPctByWeek->SetItem(i, static_cast<float>(p - (APct - s)));
      break;
    }
  }
}

void TBirthSpread::DropEarliestPct(float APct) { DropPct(APct, true); }

void TBirthSpread::DropLatestPct(float APct) { DropPct(APct, false); }

void TBirthSpread::Merge(const TBirthSpread& AOther, float ARatio) {
  // A start date of 0 counts as unset on either side, and the other spread's date stands in for
  // it.
  if (GetStartDate() == 0) SetStartDate(AOther.GetStartDate());
  double otherStart = AOther.GetStartDate() == 0 ? GetStartDate() : AOther.GetStartDate();
  const int k = static_cast<int>(std::nearbyint(otherStart - GetStartDate()));
  // Days are gathered in a scratch spread because both sources must be read in full before this
  // one is rewritten. Its initial week of 100 is cleared first, or it would be added in.
  TBirthSpread work(nullptr);
  work.SetAutoValidate(false);
  work.ClearWithoutUndo();
  if (k < 0) {
    // The other spread starts earlier, so this one's days move later by -k. A shift of 3 days
    // splits a week of 70 into 40 and 30.
    for (int i = 0; i < 7 * GetWeeks(); ++i) work.SetPctByDay(i - k, GetPctByDay(i));
    for (int i = 0; i < 7 * AOther.GetWeeks(); ++i) work.SetPctByDay(i, AOther.GetPctByDay(i) * ARatio);
    SetStartDate(otherStart);
  } else {
    for (int i = 0; i < 7 * GetWeeks(); ++i) work.SetPctByDay(i, GetPctByDay(i));
    for (int i = 0; i < 7 * AOther.GetWeeks(); ++i) work.SetPctByDay(k + i, AOther.GetPctByDay(i) * ARatio);
  }
  // Lives until the method returns, so the scaling to 100 runs after the merged weeks are in
  // place.
  TAutoValidateOff off(*this);
  FPctByWeek->Clear();
  for (int i = 0; i < work.GetWeeks(); ++i) FPctByWeek->Add(work.GetPctByWeek(i));
}

// Places item AIndex of ACount along the cumulative curve without chance. With weeks of 50 and 50
// and four items, indexes 0 and 1 (0 and 25 %) fall in week 0, 2 and 3 (50 and 75 %) in week 1.
int TBirthSpread::NonRandomWeek(int ACount, int AIndex) const {
  if (ACount == 0) return 0;
  const double t = static_cast<double>(AIndex) / ACount * 100;
  for (int j = 0; j < GetWeeks(); ++j)
    if (GetCumPctByWeek(j) > t) return j;
  return std::max(GetWeeks() - 1, 0);
}

double TBirthSpread::NonRandomDay(int ACount, int AIndex) const {
  const double t = ACount == 0 ? 0 : static_cast<double>(AIndex) / ACount * 100;
  // Rounds to the nearest multiple of 7, forwards or back: serial 45000 becomes 45003.
  const double base = std::nearbyint(GetStartDate() / 7) * 7;
  double c = 0;
  const int days = 7 * GetWeeks();
  for (int j = 0; j < days; ++j) {
    c += GetPctByDay(j);
    // The tolerance absorbs the rounding error from summing sevenths of a week.
    if (t <= c + 0.01) return base + j;
  }
  return base + std::max(days - 1, 0);
}

TUndoObject* TBirthSpread::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSystem.get();
    case 1:
      return FPctByWeek.get();
    case 2:
      return FStartDate.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TBirthSpread::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"System", "PctByWeek", "StartDate"};
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 3 ? kNames[i] : TFarmObject::GetChildName(AIndex);
}

void TBirthSpread::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  if (GetStreamVersion() > 6313) {
    FPctByWeek->ReadStream(AStream);
    FStartDate->ReadStream(AStream);
  } else {
    // Removes the constructor's week of 100 before the fixed 24 are read.
    FPctByWeek->Clear();
    for (int i = 0; i < 24; ++i) FPctByWeek->Add(AStream.ReadSingle());
    while (GetWeeks() > 0 && !(GetPctByWeek(GetWeeks() - 1) > 0)) FPctByWeek->DeleteItem(GetWeeks() - 1);
  }
  // System comes last in the stream, although it is the first of the three children.
  FSystem->ReadStream(AStream);
}

void TBirthSpread::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FPctByWeek->WriteStream(AStream);
  FStartDate->WriteStream(AStream);
  FSystem->WriteStream(AStream);
}
