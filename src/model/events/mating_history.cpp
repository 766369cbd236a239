/*
 * Keeps a dated list of dairy matings together with a once-a-day flag, and shifts, scales,
 * searches and copies them. Dates move by calendar months through IncMonth, in MoveYear as in
 * AssignWithWrap. The flag is held beside the items, so the storage and undo steps run the list's
 * part first and the flag's second, and reading has to follow the order of writing.
 */
#include "model/events/mating_history.h"

#include <cmath>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/events/acquire.h"
#include "model/events/acquire_age.h"
#include "model/events/birth_spread.h"
#include "model/events/dairy_mating.h"
#include "model/events/submission.h"

TMatingHistory::TMatingHistory(TUndoObject* AParent)
    : TFarmList(AParent, &TDairyMating::ClassInfo()), FOnceADay(std::make_unique<TUndoBoolean>(this)) {}

TMatingHistory::~TMatingHistory() = default;

TDairyMating* TMatingHistory::AddMating() { return static_cast<TDairyMating*>(AddItem()); }

TDairyMating* TMatingHistory::GetMating(int AIndex) const { return static_cast<TDairyMating*>(GetItem(AIndex)); }

void TMatingHistory::DeleteMating(TDairyMating* AMating) {
  // A mating that is not in the list is left alone.
  if (const int i = IndexOf(AMating); i >= 0) DeleteItem(i);
}

void TMatingHistory::Clear() {
  TFarmList::Clear();
  FOnceADay->SetValue(false);
  FNumber = 0;
}

void TMatingHistory::SortByDate() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const double a = static_cast<const TDairyMating*>(A)->GetEventDate();
    const double b = static_cast<const TDairyMating*>(B)->GetEventDate();
    return a < b ? -1 : (a > b ? 1 : 0);
  });
}

void TMatingHistory::ExtendBy(int AMonths) {
  for (int i = 0; i < GetCount(); ++i)
    GetMating(i)->SetEventDate(IncMonth(GetMating(i)->GetEventDate(), AMonths));
}

void TMatingHistory::MoveYear(int AYears) { ExtendBy(12 * AYears); }

void TMatingHistory::ConvertToPercentages() {
  for (int i = 0; i < GetCount(); ++i) {
    TDairyMating* m = GetMating(i);
    m->GetSpread().ConvertToPercentages(static_cast<float>(m->GetNumMated()));
    m->GetSubmission().ConvertToPercentages(static_cast<float>(m->GetNumMated()));
  }
}

void TMatingHistory::Scale(int32_t ANew, int32_t AOld) {
  if (AOld == 0) return;
  for (int i = 0; i < GetCount(); ++i) {
    TDairyMating* m = GetMating(i);
    // Widened to double before the multiplication, as the product of two large head counts can
    // overflow 32 bits. 50 cows scaled from 200 to 300 become 75.
    m->SetNumMated(RoundToInt32(static_cast<double>(m->GetNumMated()) * ANew / AOld));
  }
}

TDairyMating* TMatingHistory::FindOrCreateByNearestDate(double ADate) {
  TDairyMating* best = nullptr;
  double bestDiff = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TDairyMating* m = GetMating(i);
    const double diff = ADate - m->GetEventDate();
    if (diff < 0 || diff >= 140) continue;
    // For day 1000, matings on days 900 and 950 lie 100 and 50 days back, so the second wins.
    if (!best || diff < bestDiff) {
      best = m;
      bestDiff = diff;
    }
  }
  if (best) return best;
  TDairyMating* made = AddMating();
  made->SetEventDate(ADate);
  made->GetSpread().SetAutoValidate(false);
  made->GetSpread().Clear();
  return made;
}

void TMatingHistory::AssignWithWrap(const TMatingHistory& AOther, int AYears) {
  // Any other AYears adds to what is there, so a caller collecting several years must start with
  // 1.
  if (AYears == 1) Clear();
  const TCalendar* cal = GetCal();
  // The cutoff is held against the source's own date, before the shift. Without a calendar it is
  // day 0.
  const double cutOff = cal ? IncMonth(cal->GetRun().GetStartDate(), -12) : 0;
  for (int i = 0; i < AOther.GetCount(); ++i) {
    const TDairyMating* source = AOther.GetMating(i);
    if (source->GetEventDate() < cutOff) continue;
    TDairyMating* copy = AddMating();
    copy->Assign(*source);
    copy->SetEventDate(IncMonth(source->GetEventDate(), -12 * AYears));
  }
  SetOnceADay(AOther.GetOnceADay());
  // Copies the plain field, which GetNumber does not answer while the parent is a stock-in event.
  FNumber = AOther.FNumber;
}

bool TMatingHistory::GetOnceADay() const { return FOnceADay->GetValue(); }

void TMatingHistory::SetOnceADay(bool AValue) { FOnceADay->SetValue(AValue); }

int32_t TMatingHistory::GetNumber() const {
  const TUndoObject* parent = GetParent();
  if (parent && parent->InheritsFrom(TAcquire::ClassInfo()))
    return static_cast<const TAcquire*>(parent)->GetAdult().GetNumber();
  return FNumber;
}

// Matches what WriteStream2 writes; the 8 reserved bytes of the legacy form are not in it.
int TMatingHistory::GetSize() const { return TFarmList::GetSize() + FOnceADay->GetSize(); }

void TMatingHistory::ReadStream(TMemoryStream& AStream) {
  TFarmList::ReadStream(AStream);
  FOnceADay->ReadStream(AStream);
  // Read and dropped, to leave the stream at the start of whatever follows.
  AStream.ReadInt32();
  AStream.ReadInt32();
}

void TMatingHistory::WriteStream(TMemoryStream& AStream) const {
  TFarmList::WriteStream(AStream);
  FOnceADay->WriteStream(AStream);
  AStream.WriteInt32(0);
  AStream.WriteInt32(0);
}

void TMatingHistory::ReadStream2(TMemoryStream& AStream) {
  TFarmList::ReadStream2(AStream);
  FOnceADay->ReadStream2(AStream);
}

void TMatingHistory::WriteStream2(TMemoryStream& AStream) const {
  TFarmList::WriteStream2(AStream);
  FOnceADay->WriteStream2(AStream);
}

// The list's own handling does not reach the flag, so snapshot, purge and undo each pass the call
// on; otherwise the flag would fall out of step with the matings.
void TMatingHistory::SaveSnapshot() {
  TFarmList::SaveSnapshot();
  FOnceADay->SaveSnapshot();
}

void TMatingHistory::Purge(double ABefore) {
  TFarmList::Purge(ABefore);
  FOnceADay->Purge(ABefore);
}

void TMatingHistory::Undo(double ABackTo) {
  TFarmList::Undo(ABackTo);
  FOnceADay->Undo(ABackTo);
}
