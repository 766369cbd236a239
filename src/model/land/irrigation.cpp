/*
 * Holds one irrigation as a start day, a number of days, a daily depth and a strip given by its
 * start and area. The last day, the strip's end and the water totals are worked out on each call
 * and not stored. Setting either end goes through SetDays or SetArea, so their limits apply there
 * too.
 */
#include "model/land/irrigation.h"

#include "common/persist/memory_stream.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"

namespace {

const char* const kIrrigationChildNames[] = {"Area", "Comment", "Date1", "Days", "Depth", "MapPos1"};

constexpr double kLitresPerMmHa = 10000;

}  // namespace

TIrrigation::TIrrigation(TUndoObject* AParent)
    : TLandEvent(AParent),
      FArea(std::make_unique<TUndoSingle>(this)),
      FComment(std::make_unique<TUndoString>(this)),
      FDate1(std::make_unique<TUndoDate>(this)),
      FDays(std::make_unique<TUndoInteger>(this)),
      FDepth(std::make_unique<TUndoSingle>(this)),
      FMapPos1(std::make_unique<TUndoSingle>(this)) {
  FMapPos1->SetSuppressed(true);
  FDays->SetValue(1);
  FDepth->SetValue(10);
  // Without a calendar the date stays as its leaf was made.
  if (const TCalendar* cal = GetCal()) FDate1->SetValue(cal->GetDisplay().GetFirstByCalMonth(9));
}

TIrrigation::~TIrrigation() = default;

std::string TIrrigation::GetComment() const { return FComment->GetValue(); }

void TIrrigation::SetComment(std::string_view AValue) { FComment->SetValue(AValue); }

float TIrrigation::GetDepthPerDay() const { return FDepth->GetValue(); }

void TIrrigation::SetDepthPerDay(float AValue) {
  // A NaN fails this comparison too, so it is ignored like a negative depth.
  if (AValue >= 0) FDepth->SetValue(AValue);
}

float TIrrigation::GetArea() const { return FArea->GetValue(); }

double TIrrigation::GetDate1() const { return FDate1->GetValue(); }

// Both ends count: a start on day 100 with 3 days ends on day 102.
double TIrrigation::GetDate2() const { return GetDate1() + GetDays() - 1; }

int TIrrigation::GetDays() const { return FDays->GetValue(); }

float TIrrigation::GetMapPos1() const { return FMapPos1->GetValue(); }

float TIrrigation::GetMapPos2() const { return static_cast<float>(double{GetMapPos1()} + GetArea()); }

void TIrrigation::SetArea(float AValue) { FArea->SetValue(LimitArea(AValue)); }

void TIrrigation::SetDate1(double AValue) { FDate1->SetValue(AValue); }

// SetDays drops a count outside its range and the old end stays: with Date1 100, an end of 300
// would need 201 days.
void TIrrigation::SetDate2(double AValue) { SetDays(DaysThrough(GetDate1(), AValue)); }

void TIrrigation::SetDays(int AValue) {
  if (AValue >= 1 && AValue <= 199) FDays->SetValue(AValue);
}

void TIrrigation::SetMapPos1(float AValue) { FMapPos1->SetValue(AValue); }

// Measured from the current MapPos1, so a caller moving both ends must set MapPos1 first. With
// MapPos1 at 2, an end of 5 asks for 3 ha.
void TIrrigation::SetMapPos2(float AValue) { SetArea(static_cast<float>(double{AValue} - GetMapPos1())); }

float TIrrigation::GetTotDepth() const { return GetDepthPerDay() * static_cast<float>(GetDays()); }

// Widened to double before multiplying: 10 mm over 2 ha is 200000 litres a day.
double TIrrigation::GetLitresPerDay() const { return double{GetDepthPerDay()} * GetArea() * kLitresPerMmHa; }

double TIrrigation::GetTotLitres() const { return GetLitresPerDay() * GetDays(); }

TUndoObject* TIrrigation::GetChild(int AIndex) const {
  // The base class's children come first; an index below its count turns negative here and falls
  // through to the base.
  switch (AIndex - TLandEvent::GetChildCount()) {
    case 0: return FArea.get();
    case 1: return FComment.get();
    case 2: return FDate1.get();
    case 3: return FDays.get();
    case 4: return FDepth.get();
    case 5: return FMapPos1.get();
    default: return TLandEvent::GetChild(AIndex);
  }
}

std::string TIrrigation::GetChildName(int AIndex) const {
  const int i = AIndex - TLandEvent::GetChildCount();
  return i >= 0 && i < 6 ? kIrrigationChildNames[i] : TLandEvent::GetChildName(AIndex);
}

// The record's order differs from the child order and must stay the same as in WriteStream, as the
// fields are told apart by position alone.
void TIrrigation::ReadStream(TMemoryStream& AStream) {
  TLandEvent::ReadStream(AStream);  // the name
  FDate1->ReadStream(AStream);
  FDays->ReadStream(AStream);
  FDepth->ReadStream(AStream);
  FArea->ReadStream(AStream);
  FMapPos1->ReadStream(AStream);
  FComment->ReadStream(AStream);
}

void TIrrigation::WriteStream(TMemoryStream& AStream) const {
  TLandEvent::WriteStream(AStream);
  FDate1->WriteStream(AStream);
  FDays->WriteStream(AStream);
  FDepth->WriteStream(AStream);
  FArea->WriteStream(AStream);
  FMapPos1->WriteStream(AStream);
  FComment->WriteStream(AStream);
}
