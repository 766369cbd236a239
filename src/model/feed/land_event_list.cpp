/*
 * Runs operations over all the land events of one owner, usually reached as a block: trimming them
 * to the run, laying them out on the map, summing areas, repeating them into added months and
 * writing them out. Each event does its own date and area changes through its setters, and the
 * list decides which events to touch. Methods that delete while looping hold the index still after
 * a deletion, because the next event moves into the freed place. The writing methods and their
 * size share one filter that leaves out prior events.
 */
#include "model/feed/land_event_list.h"

#include <algorithm>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/feed/land_event.h"
#include "model/land/block.h"

TLandEvent* TLandEventList::GetEvent(int AIndex) const { return static_cast<TLandEvent*>(GetItem(AIndex)); }

TBlock* TLandEventList::GetBlock() const { return dynamic_cast<TBlock*>(GetParent()); }

void TLandEventList::ConstrainAreasTo(float AMaxArea) {
  for (int i = 0; i < GetCount(); ++i)
    if (TLandEvent* event = GetEvent(i); event->GetArea() > AMaxArea) event->SetArea(AMaxArea);
}

// Works in two passes: events starting after month ACode are deleted, then those still running
// past the run's end are cut back to it. The second pass goes by the calendar's run, not by ACode,
// and is skipped without a calendar.
void TLandEventList::DropAfter(int ACode) {
  for (int i = 0; i < GetCount();)
    if (GetEvent(i)->GetMonthCode1() > ACode)
      DeleteItem(i);
    else
      ++i;
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const double runEnd = cal->GetRun().GetEndDate();
  for (int i = 0; i < GetCount(); ++i)
    if (TLandEvent* event = GetEvent(i); event->GetDate2() > runEnd) event->SetDate2(runEnd);
}

void TLandEventList::EnsureValidMapPos() {
  for (int i = 0; i < GetCount(); ++i) GetEvent(i)->EnsureValidMapPos();
}

// Shifts AEvent by 10 days and a 35th of the block's area for each collision, so on a 70 ha block
// the step is 2 ha. Without a block only the dates shift.
void TLandEventList::OffsetIfNecessary(TLandEvent& AEvent) {
  TBlock* block = GetBlock();
  const double step = block ? double{block->GetArea()} / 35 : 0;
  bool moved = true;
  // A shift can land on an event already passed in this round, so rounds repeat until one finishes
  // without a move.
  while (moved) {
    moved = false;
    for (int i = 0; i < GetCount(); ++i) {
      const TLandEvent* other = GetEvent(i);
      if (other == &AEvent || !AEvent.Overlays(*other)) continue;
      // Days and area are read before the move and set again after it, because the date and
      // position setters of a kind may alter them.
      const int days = AEvent.GetDays();
      const float area = AEvent.GetArea();
      AEvent.SetDate1(AEvent.GetDate1() + 10);
      AEvent.SetDays(days);
      AEvent.SetMapPos1(static_cast<float>(AEvent.GetMapPos1() + step));
      AEvent.SetArea(area);
      moved = true;
    }
  }
}

void TLandEventList::PurgeOutOfRange() {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const double start = cal->GetRun().GetStartDate();
  const double end = cal->GetRun().GetEndDate();
  for (int i = 0; i < GetCount();) {
    const TLandEvent* event = GetEvent(i);
    if (event->GetDate2() < start || event->GetDate1() > end)
      DeleteItem(i);
    else
      ++i;
  }
}

void TLandEventList::SortByDate() {
  Sort([](const TUndoObject* A, const TUndoObject* B) {
    const double a = static_cast<const TLandEvent*>(A)->GetDate1();
    const double b = static_cast<const TLandEvent*>(B)->GetDate1();
    // Returns a sign instead of the difference, which as an int would turn a gap of half a day
    // into a tie.
    return a < b ? -1 : a > b ? 1 : 0;
  });
}

// Stacks the strips upwards in list order and starts again at 0 when the next would pass the top.
// On a 10 ha block, three events of 4 ha get positions 0, 4 and 0, since 8 + 4 exceeds 10.
void TLandEventList::SetDefaultMapPositions() {
  TBlock* block = GetBlock();
  const double blockArea = block ? block->GetArea() : 0;
  double position = 0;
  for (int i = 0; i < GetCount(); ++i) {
    TLandEvent* event = GetEvent(i);
    const float area = event->GetArea();
    event->SetMapPos1(position + area > blockArea ? 0 : static_cast<float>(position));
    // Continues from the position the event reports, which may differ from the one requested if
    // its setter adjusts it.
    position = double{event->GetMapPos1()} + area;
  }
}

void TLandEventList::MoveYear(int AYears) {
  for (int i = 0; i < GetCount(); ++i) {
    TLandEvent* event = GetEvent(i);
    event->SetDate1(IncMonth(event->GetDate1(), 12 * AYears));
  }
}

float TLandEventList::GetArea(int ACode, int AHalf) const {
  const TCalendar* cal = GetCal();
  const TMonth* month = cal ? cal->GetRun().GetMonthByCode(ACode) : nullptr;
  if (!month || (AHalf != 0 && AHalf != 1)) return 0;
  // The match is on the exact first day, so an event starting on neither the month's start date
  // nor its mid date is counted in neither half.
  return GetAreaAppliedOn(AHalf == 0 ? month->GetStartDate() : month->GetMidDate());
}

float TLandEventList::GetTotArea() const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i) sum += GetEvent(i)->GetArea();
  return sum;
}

float TLandEventList::GetAreaAppliedOn(double ADate) const {
  float sum = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (const TLandEvent* event = GetEvent(i); event->GetDate1() == ADate) sum += event->GetArea();
  return sum;
}

// Fills the last AMonths months of the run, each from the template run's second last month of the
// same calendar month. If both share a run of 36 months starting in July, the July at index 24 is
// filled from the one at index 12.
void TLandEventList::Extend(const TLandEventList& ATemplate, int AMonths) {
  const TCalendar* cal = GetCal();
  const TCalendar* templateCal = ATemplate.GetCal();
  if (!cal || !templateCal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  // The lower limit of 0 covers an AMonths larger than the run.
  for (int m = std::max(0, months.GetCount() - AMonths); m < months.GetCount(); ++m) {
    const TMonth& month = *months.GetMonth(m);
    const TMonth* from = templateCal->GetRun().GetSecondLastByCalMonth(month.GetMonth());
    if (!from) continue;
    // The template may be this list: its copies start in later months and are not met again.
    const int count = ATemplate.GetCount();
    for (int i = 0; i < count; ++i) {
      const TLandEvent& source = *ATemplate.GetEvent(i);
      if (source.GetMonthCode1() != from->GetCode()) continue;
      // Chosen before the copy joins the list, so the copy cannot clash with itself, and set after
      // Assign, which brings over the source's children.
      const std::string name = UniqueName(source.GetName(), true);
      auto* copy = static_cast<TLandEvent*>(AddItem());
      copy->Assign(source);
      copy->SetName(name);
      copy->SetDate1(IncMonth(source.GetDate1(), MonthCodeDiff(from->GetCode(), month.GetCode())));
      // Called last, so that it sees the copy with its final name and date.
      AfterExtendCopy(*copy);
    }
  }
}

// An event ending within month ACode itself stays.
void TLandEventList::DeleteEndingBefore(int ACode) {
  for (int i = 0; i < GetCount();)
    if (GetEvent(i)->GetMonthCode2() < ACode)
      DeleteItem(i);
    else
      ++i;
}

// This count is written ahead of the events, so its filter must match the loops in GetStoredSize,
// WriteStored and WriteStored2. With five events of which two are prior, it gives 3 and three
// events follow.
int TLandEventList::StoredCount() const {
  int count = 0;
  for (int i = 0; i < GetCount(); ++i)
    if (!GetEvent(i)->GetPrior()) ++count;
  return count;
}

int TLandEventList::GetStoredSize() const {
  int size = SizeOfInt(StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TLandEvent* event = GetEvent(i); !event->GetPrior()) size += event->GetSize();
  return size;
}

void TLandEventList::WriteStored(TMemoryStream& AStream) const {
  AStream.WriteInt32(StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TLandEvent* event = GetEvent(i); !event->GetPrior()) event->WriteStream(AStream);
}

void TLandEventList::WriteStored2(TMemoryStream& AStream) const {
  WriteInt(AStream, StoredCount());
  for (int i = 0; i < GetCount(); ++i)
    if (const TLandEvent* event = GetEvent(i); !event->GetPrior()) event->WriteStream2(AStream);
}
