/*
 * Holds a farm's target cover and the range tolerated below and above it as three month-keyed
 * series, and derives a month's upper and lower cover from them. Edits go to the series, and their
 * change notices climb to Change, which has the farm touch its plans. The opening month, one
 * before the run's first, has entries of its own, so trimming keeps it. The tagged form trims
 * older entries before it is sized and written, while the legacy form stores the series as they
 * stand.
 */
#include "model/land/target.h"

#include <algorithm>

#include "common/month_code.h"
#include "common/persist/stream_version.h"
#include "common/series/monthly_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/land/cover_log.h"
#include "model/land/old_target_point.h"
#include "model/land/target_cover_query.h"

namespace {

// In the order of GetChild's cases 0 to 2; both methods first take off the base class's child
// count.
const char* const kTargetChildNames[] = {"TargetCover", "RangeBelow", "RangeAbove"};

// The code of the month before the run's first month.
int OpeningCode(const TCalendar& ACal) { return PrevMonthCode(ACal.GetRun().GetStart1Code()); }

}  // namespace

TTarget::TTarget(TUndoObject* AParent)
    : TFarmObject(AParent),
      FTargetCover(std::make_unique<TMonthlySingle>(this)),
      FRangeBelow(std::make_unique<TMonthlySingle>(this)),
      FRangeAbove(std::make_unique<TMonthlySingle>(this)) {
  // Only the target is a month-end value; the two ranges keep the series' default data type.
  FTargetCover->SetDataType(dtEndPoint);
}

TTarget::~TTarget() = default;

float TTarget::GetTargetCover(int AMonthCode) const { return FTargetCover->GetByCode(AMonthCode); }

float TTarget::GetTargetCover1(int AMonthCode, int ASubCode) const {
  return FTargetCover->GetByCode1(AMonthCode, ASubCode);
}

float TTarget::GetRangeAbove(int AMonthCode) const { return FRangeAbove->GetByCode(AMonthCode); }

float TTarget::GetRangeBelow(int AMonthCode) const { return FRangeBelow->GetByCode(AMonthCode); }

void TTarget::SetTargetCover(int AMonthCode, float AValue) { FTargetCover->SetByCode(AMonthCode, AValue); }

void TTarget::SetTargetCover1(int AMonthCode, int ASubCode, float AValue) {
  FTargetCover->SetByCode1(AMonthCode, ASubCode, AValue);
}

void TTarget::SetRangeAbove(int AMonthCode, float AValue) { FRangeAbove->SetByCode(AMonthCode, AValue); }

void TTarget::SetRangeBelow(int AMonthCode, float AValue) { FRangeBelow->SetByCode(AMonthCode, AValue); }

float TTarget::GetMaxCover(int AMonthCode) const { return GetTargetCover(AMonthCode) + GetRangeAbove(AMonthCode); }

// A target of 100 with a range below of 300 gives 0, not -200.
float TTarget::GetMinCover(int AMonthCode) const {
  return std::max(0.0f, GetTargetCover(AMonthCode) - GetRangeBelow(AMonthCode));
}

// A target alone does not count: 2000 with both ranges 0 compares 2000 with 2000. With 200 above
// and 300 below, 2200 is over 1700 and the search ends at that month.
bool TTarget::GetAny() const {
  const TCalendar* cal = GetCal();
  if (!cal) return false;
  const TMonthList& months = cal->GetRun().GetMonths();
  if (GetMaxCover(OpeningCode(*cal)) > GetMinCover(OpeningCode(*cal))) return true;
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    if (GetMaxCover(code) > GetMinCover(code)) return true;
  }
  return false;
}

TTargetStatus TTarget::GetStatus() const {
  const TCalendar* cal = GetCal();
  if (!cal) return tsNone;
  const TMonthList& months = cal->GetDisplay().GetMonths();
  if (months.GetCount() < 2) return tsNone;
  TTargetStatus status = tsNone;
  // A range overrides a line found earlier, but a line is taken only while nothing has been found,
  // so the order of the months does not affect the result.
  const auto examine = [&](int ACode) {
    if (GetMaxCover(ACode) > GetMinCover(ACode))
      status = tsRange;
    else if (GetMaxCover(ACode) > 0 && status == tsNone)
      status = tsLine;
  };
  // Targets are month-end values, so the end of the month before the first is where the display
  // starts. For a display of July to June the months examined are the June before it up to May.
  examine(PrevMonthCode(months.GetMonth(0)->GetCode()));
  for (int i = 0; i + 1 < months.GetCount(); ++i) examine(months.GetMonth(i)->GetCode());
  return status;
}

void TTarget::Clear() {
  FTargetCover->Clear();
  FRangeBelow->Clear();
  FRangeAbove->Clear();
}

void TTarget::MoveYear(int AYears) {
  FTargetCover->MoveYear(AYears);
  FRangeBelow->MoveYear(AYears);
  FRangeAbove->MoveYear(AYears);
}

void TTarget::DropAfter(int ACode) {
  FTargetCover->DropAfter(ACode);
  FRangeBelow->DropAfter(ACode);
  FRangeAbove->DropAfter(ACode);
}

void TTarget::DropBefore(int ACode) {
  const int opening = PrevMonthCode(ACode);
  FTargetCover->DropBefore(opening);
  FRangeBelow->DropBefore(opening);
  FRangeAbove->DropBefore(opening);
}

// The calendar's run must already include the new months, since they are taken from its end: a run
// of 24 months grown by 12 fills indexes 12 to 23. When AMonths exceeds the run, the lower bound
// of 0 keeps the index valid.
void TTarget::Extend(int AMonths) {
  const TCalendar* cal = GetCal();
  const TCalendar* templateCal = FExtendTemplate ? FExtendTemplate->GetCal() : nullptr;
  if (!cal || !templateCal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  for (int i = std::max(0, months.GetCount() - AMonths); i < months.GetCount(); ++i) {
    const TMonth& month = *months.GetMonth(i);
    const TMonth* from = templateCal->GetRun().GetSecondLastByCalMonth(month.GetMonth());
    // A calendar month the template's run cannot supply leaves the new month's entries as they
    // are.
    if (!from) continue;
    // Read all three first: the template may be this target.
    const float cover = FExtendTemplate->GetTargetCover(from->GetCode());
    const float above = FExtendTemplate->GetRangeAbove(from->GetCode());
    const float below = FExtendTemplate->GetRangeBelow(from->GetCode());
    SetTargetCover(month.GetCode(), cover);
    SetRangeAbove(month.GetCode(), above);
    SetRangeBelow(month.GetCode(), below);
  }
}

void TTarget::Convert() {
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  const TCalendar* cal = GetCal();
  if (!farm || !cal) return;
  const TGeneral& general = farm->GetGeneral();
  TPlan* plan = farm->GetPlan();
  const int opening = OpeningCode(*cal);
  SetRangeAbove(opening, general.GetRangeAbove(0));
  SetRangeBelow(opening, general.GetRangeBelow(0));
  SetTargetCover(opening, FCoverQuery ? FCoverQuery->GetInitialCover() : 0);
  const TMonthList& months = cal->GetRun().GetMonths();
  // Index i counts positions in the run, not calendar months: in a run that starts in July, the
  // settings of index 1 go to July. A run shorter than twelve months ends the loop early.
  for (int i = 1; i <= 12 && i <= months.GetCount(); ++i) {
    const int code = months.GetMonth(i - 1)->GetCode();
    SetRangeAbove(code, general.GetRangeAbove(i));
    SetRangeBelow(code, general.GetRangeBelow(i));
    SetTargetCover(code, FCoverQuery ? FCoverQuery->GetEndCover(code) : 0);
  }
  // Emptied once, after the twelfth month, so that every month can take its recorded cover.
  plan->GetCovers().Clear();
}

// The notice goes up first. While this object is suppressed, the farm's plans are not touched.
void TTarget::Change() {
  TFarmObject::Change();
  if (GetSuppressed()) return;
  if (TFarmObject* farm = GetFarm()) farm->TouchAll();
}

TUndoObject* TTarget::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FTargetCover.get();
    case 1: return FRangeBelow.get();
    case 2: return FRangeAbove.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TTarget::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 3 ? kTargetChildNames[i] : TFarmObject::GetChildName(AIndex);
}

// Can be const because only the series behind the pointers change. Each series is suppressed
// during its drop, so that sizing or saving a farm does not announce an edit and make its plans
// recalculate.
void TTarget::DropBeforeOpening() const {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  for (TMonthlySingle* series : {FTargetCover.get(), FRangeBelow.get(), FRangeAbove.get()}) {
    series->SetSuppressed(true);
    series->DropBefore(OpeningCode(*cal));
    series->SetSuppressed(false);
  }
}

// The size must be taken from the same trimmed series that WriteStream2 writes, or it would count
// entries that never reach the stream.
int TTarget::GetSize() const {
  DropBeforeOpening();  // as the tagged write will hold them
  return TFarmObject::GetSize();
}

void TTarget::WriteStream2(TMemoryStream& AStream) const {
  // Repeated here so that the written form does not depend on GetSize having been called first; a
  // second drop finds nothing more to remove.
  DropBeforeOpening();
  TFarmObject::WriteStream2(AStream);
}

// The series carry no names in this form, so their order must match WriteStream. The base class's
// reader is not called, as the record holds no name.
void TTarget::ReadStream(TMemoryStream& AStream) {
  if (GetStreamVersion() < 6136) {
    ReadOldRecords(AStream);
    return;
  }
  FTargetCover->ReadStream(AStream);
  FRangeBelow->ReadStream(AStream);
  FRangeAbove->ReadStream(AStream);
}

void TTarget::ReadOldRecords(TMemoryStream& AStream) {
  const TCalendar* cal = GetCal();
  for (int i = 0; i <= 12; ++i) {
    // A temporary without a parent, used only to take one record's three values off the stream.
    TOldTargetPoint point(nullptr);
    point.ReadStream(AStream);
    // Skipped only after the read: all thirteen records must be consumed, even when their values
    // have nowhere to go, or whatever follows in the stream would be read from the wrong place.
    if (!cal) continue;
    // Record 0 is the opening month, record i the run's month of calendar month i.
    int code = OpeningCode(*cal);
    if (i > 0) {
      const TMonth* month = cal->GetRun().GetCalMonth(i);
      // The run has no such calendar month, so this record's values are dropped.
      if (!month) continue;
      code = month->GetCode();
    }
    SetTargetCover(code, point.GetTargetCover());
    SetRangeBelow(code, point.GetRangeBelow());
    SetRangeAbove(code, point.GetRangeAbove());
  }
}

void TTarget::WriteStream(TMemoryStream& AStream) const {
  FTargetCover->WriteStream(AStream);
  FRangeBelow->WriteStream(AStream);
  FRangeAbove->WriteStream(AStream);
}
