/*
 * Derives what all land events share from the dates, area and map position that each kind supplies
 * through virtual methods. Range tests compare those dates with the calendar's run and display
 * ranges, and the map methods compare the strip with the owning block. The block is found by
 * walking up through the parent list, so an event outside a block skips the block limits.
 * EnsureValidMapPos and LimitArea can move the strip through the kind's own setter.
 */
#include "model/feed/land_event.h"

#include <algorithm>
#include <cstdint>

#include "common/month_code.h"
#include "common/number_format.h"
#include "common/persist/undo_pointer_list.h"
#include "common/text/date_time_format.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/lifetime_id.h"
#include "model/land/block.h"

TLandEvent::TLandEvent(TUndoObject* AParent)
    : TFarmObject(AParent), FLifetimeID(std::make_unique<TLifetimeID>(this)) {}

TLandEvent::~TLandEvent() = default;

int TLandEvent::GetMonthCode1() const { return DateToMonthCode(GetDate1()); }

int TLandEvent::GetMonthCode2() const { return DateToMonthCode(GetDate2()); }

bool TLandEvent::GetInScope() const {
  const TCalendar* cal = GetCal();
  if (!cal) return true;
  // Both ends count: an event whose last day is the run's first day is in scope.
  return !(GetDate2() < cal->GetRun().GetStartDate() || GetDate1() > cal->GetRun().GetEndDate());
}

bool TLandEvent::GetVisible() const {
  const TCalendar* cal = GetCal();
  if (!cal) return true;
  const TMonthRange& display = cal->GetDisplay();
  if (!(GetDate2() < display.GetStartDate() || GetDate1() > display.GetEndDate())) return true;
  return !GetInScope();
}

bool TLandEvent::GetStartsInDisplay() const {
  const TCalendar* cal = GetCal();
  return !cal || (GetDate1() >= cal->GetDisplay().GetStartDate() && GetDate1() <= cal->GetDisplay().GetEndDate());
}

TBlock* TLandEvent::GetBlock() const {
  // The chain is event, list, block, so the block is two parents up. A list owned by something
  // else fails the cast and gives nullptr.
  const TUndoObject* list = GetParent();
  return list ? dynamic_cast<TBlock*>(list->GetParent()) : nullptr;
}

void TLandEvent::EnsureValidMapPos() {
  TBlock* block = GetBlock();
  if (!block) return;
  const float blockArea = block->GetArea();
  const float area = GetArea();
  // On a 20 ha block, a 5 ha strip at 18 would reach 23 and so moves to 15. A 25 ha strip goes to
  // 0.
  if (double{GetMapPos1()} + area > blockArea) SetMapPos1(blockArea > area ? blockArea - area : 0);
}

bool TLandEvent::Overlays(const TLandEvent& AEvent) const {
  // The strict comparisons let strips meet edge to edge: 0 to 5 ha and 5 to 10 ha do not collide.
  if (GetDate1() == AEvent.GetDate1() && GetDate2() == AEvent.GetDate2() && GetMapPos2() > AEvent.GetMapPos1() &&
      AEvent.GetMapPos2() > GetMapPos1())
    return true;
  return GetMapPos1() == AEvent.GetMapPos1() && GetMapPos2() == AEvent.GetMapPos2() &&
         GetDate2() > AEvent.GetDate1() && AEvent.GetDate2() > GetDate1();
}

void TLandEvent::Assign(const TUndoObject& ASource) {
  TFarmObject::Assign(ASource);
  // Must follow the base copy, which brings in the source's references; these are then redirected
  // to this event's own block.
  ResolvePaddocks();
}

void TLandEvent::ResolvePaddocks() {
  TUndoPointerList* paddocks = GetPaddocks();
  if (!paddocks) return;
  const TBlock* block = GetBlock();
  TUndoList* list = block ? block->GetPaddockList() : nullptr;
  paddocks->SetDataList(list);
  for (int i = 0; i < paddocks->GetCount(); ++i) paddocks->GetPointer(i)->SetDataList(list);
  // Without a paddock list there is nothing a reference could point at: every one goes.
  paddocks->Resolve();
}

bool TLandEvent::GetPrior() const {
  const TCalendar* cal = GetCal();
  // Date1 + Days is the day after the last one. With a run starting 1 July the limit is 1 January:
  // 31 days from 1 December reach it exactly and are not prior, while 30 days are.
  return cal && IncMonth(cal->GetRun().GetStartDate(), -6) > GetDate1() + GetDays();
}

std::string TLandEvent::GetDatedCaption() const {
  return '[' + FormatDateTime("mmm yy", GetDate1()) + "]   " + GetName();
}

std::string TLandEvent::GetDate1AsString() const { return FormatDateTime("[mmm yy]", GetDate1()); }

std::string TLandEvent::GetYear1AsString() const { return FormatDateTime("yy", GetDate1()); }

float TLandEvent::LimitArea(float AValue) {
  TBlock* block = GetBlock();
  if (!block) return std::max(AValue, 0.0f);
  const float blockArea = block->GetArea();
  AValue = std::max(std::min(AValue, blockArea), 0.0f);
  // Callers should expect MapPos1 to change as well: on a 20 ha block, asking for 10 ha at
  // position 12 moves the strip to 10.
  if (double{GetMapPos1()} + AValue > blockArea) SetMapPos1(blockArea - AValue);
  return AValue;
}

// Equal dates give 1 day, and an ADate2 one day before ADate1 gives 0.
int TLandEvent::DaysThrough(double ADate1, double ADate2) {
  // Far-off dates give a count the setters refuse rather than one that overflows.
  const double days = RoundHalfEven(ADate2 - ADate1) + 1;
  return static_cast<int>(std::clamp(days, double{INT32_MIN}, double{INT32_MAX}));
}
