/*
 * Keeps a mob's weaning destination rules in order and allots weaned calves to them. AddCalves
 * first makes sure a dmrAll rule closes the list, then walks the rules, and each takes what it can
 * and records the day in its item; the totals are summed from those records. After the run gains a
 * year the order is Extend, FindWeanMobs, TidyUpAfterExtend, because the newly-created mark set by
 * the first is read by the second and cleared by the third. The initialised flag sits beside the
 * items, so streams, snapshots, purges and undo handle it separately.
 */
#include "model/stock/dest_mob_list.h"

#include <cmath>
#include <typeinfo>

#include "common/month_code.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month_range.h"
#include "model/core/farm_object.h"
#include "model/stock/wean_mob_query.h"

TDestMobList::TDestMobList(TUndoObject* AParent)
    : TUndoList(AParent, &TDestMobItem::ClassInfo()), FInitialised(std::make_unique<TUndoBoolean>(this)) {}

TDestMobList::~TDestMobList() = default;

bool TDestMobList::GetInitialised() const { return FInitialised->GetValue(); }
void TDestMobList::SetInitialised(bool AValue) { FInitialised->SetValue(AValue); }

TDestMobItem* TDestMobList::AddMob() {
  // The constructor names TDestMobItem as the item class, which is what the static cast relies on.
  auto* item = static_cast<TDestMobItem*>(AddItem());
  SetInitialised(true);
  return item;
}

TDestMobItem* TDestMobList::GetMob(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TDestMobItem::ClassInfo())) throw std::bad_cast();
  return static_cast<TDestMobItem*>(item);
}

TDestMobItem* TDestMobList::GetLastMob() const { return GetCount() > 0 ? GetMob(GetCount() - 1) : nullptr; }

void TDestMobList::Assign(const TUndoObject& ASource) {
  const auto* list = dynamic_cast<const TDestMobList*>(&ASource);
  if (!list) {
    TUndoList::Assign(ASource);
    return;
  }
  // Assigning a list to itself must stop here, since Clear would empty the source before it is
  // copied.
  if (list == this) return;
  Clear();
  // AddItem is used instead of AddMob, so a copy leaves this list's initialised flag as it was.
  for (int i = 0; i < list->GetCount(); ++i) static_cast<TDestMobItem*>(AddItem())->Assign(*list->GetMob(i));
}

void TDestMobList::Initialise(bool AIsFemale, int32_t ACalves, std::string_view ABobbyName,
                              std::string_view AHeiferName) {
  Clear();
  if (AIsFemale) {
    TDestMobItem* heifers = AddMob();
    heifers->SetRule(dmrNumber);
    // 100 calves give 28; 10 calves give 2.8, rounded to 3.
    heifers->SetNumber(static_cast<int32_t>(std::nearbyint(ACalves * 0.28)));
    heifers->SetName(AHeiferName);
  }
  TDestMobItem* rest = AddMob();
  rest->SetRule(dmrAll);
  rest->SetName(ABobbyName);
  SetInitialised(true);
}

void TDestMobList::TidyUp() {
  for (int i = 0; i < GetCount(); ++i) {
    // Rules behind the first dmrAll one can receive no calf. They are deleted from the end, so the
    // index of the rule that stays does not move.
    if (GetMob(i)->GetRule() != dmrAll) continue;
    while (GetCount() > i + 1) DeleteItem(GetCount() - 1);
    return;
  }
  // Plain AddItem leaves the initialised flag alone, so allotting calves to an untouched list does
  // not make it look set up.
  static_cast<TDestMobItem*>(AddItem())->SetRule(dmrAll);
}

void TDestMobList::AddCalves(double ADate, int32_t ANumber) {
  TidyUp();
  int32_t left = ANumber;
  for (int i = 0; i < GetCount(); ++i) {
    TDestMobItem& item = *GetMob(i);
    switch (item.GetRule()) {
      case dmrAll:
        item.AddCalves(ADate, left);
        item.SetUntilDate(ADate);
        return;
      case dmrNumber: {
        // Room is what the rule's number leaves after the calves already recorded. With a number
        // of 28 and 20 weaned, a lot of 15 puts 8 here and passes 7 on to the next rules.
        const int32_t room = item.GetNumber() - item.GetWeaned();
        // A full rule is left before its until-date is set, so that date stays at the last day it
        // took calves.
        if (room <= 0) break;
        item.SetUntilDate(ADate);
        // Equal room and remainder also end here, so no empty lot is passed on.
        if (room >= left) {
          item.AddCalves(ADate, left);
          return;
        }
        item.AddCalves(ADate, room);
        left -= room;
        break;
      }
      case dmrDate:
        // A date rule takes the whole remainder or none of it. Its until-date is the condition
        // itself, so it is not moved to ADate as in the other two cases.
        if (item.GetUntilDate() >= ADate) {
          item.AddCalves(ADate, left);
          return;
        }
        break;
    }
  }
}

// Needed before calves are allotted afresh: a number rule measures its room from the recorded
// days, so old ones would use it up. The until-dates stay as they are.
void TDestMobList::ClearDays() {
  for (int i = 0; i < GetCount(); ++i) GetMob(i)->ClearDays();
}

int32_t TDestMobList::GetWeaned() const {
  int32_t total = 0;
  for (int i = 0; i < GetCount(); ++i) total += GetMob(i)->GetWeaned();
  return total;
}

bool TDestMobList::Includes(std::string_view AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->GetName() == AName) return true;
  return false;
}

void TDestMobList::Update(std::string_view AName, double ADate) {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->GetUntilDate() == ADate) {
      GetMob(i)->SetName(AName);
      return;
    }
  // GetMobOn compares dates and not positions, so the new rule needs no place in date order.
  auto* item = static_cast<TDestMobItem*>(AddItem());
  item->SetUntilDate(ADate);
  item->SetName(AName);
}

std::string TDestMobList::GetMobOn(double ADate) const {
  const TDestMobItem* found = nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    const TDestMobItem* item = GetMob(i);
    if (item->GetUntilDate() > ADate) continue;
    // Here a date acts as the day from which a mob applies: with dates 10, 20 and 30, day 25 gives
    // the mob of 20.
    if (!found || item->GetUntilDate() > found->GetUntilDate()) found = item;
  }
  return found ? found->GetName() : std::string();
}

bool TDestMobList::IsEndOfPeriod(double ADate) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetMob(i)->GetUntilDate() == ADate + 1) return true;
  return false;
}

void TDestMobList::ConvertScheme() {
  SetInitialised(true);
  if (GetCount() == 0) {
    TidyUp();
    return;
  }
  // Old items hold the day a mob starts and the new rules the day it ends, so the dates move up
  // one place. Going forwards reads each date before it is overwritten: 10, 20 and 30 become born
  // by 20, born by 30 and the rest.
  for (int i = 0; i + 1 < GetCount(); ++i) {
    GetMob(i)->SetRule(dmrDate);
    GetMob(i)->SetUntilDate(GetMob(i + 1)->GetUntilDate());
  }
  GetLastMob()->SetRule(dmrAll);
}

void TDestMobList::LastTakesTheRest() {
  if (TDestMobItem* last = GetLastMob()) last->SetRule(dmrAll);
}

void TDestMobList::Extend(const TDestMobList& ATemplate, int AMonths) {
  if (AMonths != 12) return;
  const TFarmObject* farm = TFarmObject::FindFarm(this);
  const TCalendar* cal = farm ? farm->GetCal() : nullptr;
  if (!cal) return;
  const double runEnd = cal->GetRun().GetEndDate();
  // The former catch-all must end where the added year begins. The run is expected to include the
  // new year already, so its end less 12 months is the old end.
  if (TDestMobItem* last = GetLastMob()) {
    last->SetRule(dmrDate);
    last->SetUntilDate(IncMonth(runEnd, -12));
  }
  const double twoYearsBack = IncMonth(runEnd, -24);
  int start = 0;
  for (int i = 0; i < ATemplate.GetCount(); ++i) {
    const TDestMobItem* item = ATemplate.GetMob(i);
    // A date rule ending two years or more before the run's end belongs to an earlier season.
    // Start lands behind the last such rule, so it and those in front of it are not repeated.
    if (item->GetRule() == dmrDate && item->GetUntilDate() <= twoYearsBack) start = i + 1;
  }
  // With the list as its own template, the rules added here are passed over.
  for (int i = start; i < ATemplate.GetCount(); ++i) {
    const TDestMobItem* source = ATemplate.GetMob(i);
    if (source->GetNewlyCreated()) continue;
    auto* added = static_cast<TDestMobItem*>(AddItem());
    added->SetNewlyCreated(true);
    added->SetRule(source->GetRule());
    added->SetNumber(source->GetNumber());
    added->SetName(source->GetName());
    added->SetUntilDate(IncMonth(source->GetUntilDate(), 12));
  }
  // Closes the list again: the last added rule takes the rest or, if none was added, the rule
  // given an end date above goes back to doing so.
  LastTakesTheRest();
}

void TDestMobList::TidyUpAfterExtend() {
  for (int i = 0; i < GetCount(); ++i) GetMob(i)->SetNewlyCreated(false);
}

void TDestMobList::FindWeanMobs() {
  const TWeanMobQuery* query = TWeanMobQuery::Find(static_cast<const TUndoObject*>(this));
  if (!query) return;
  for (int i = 0; i < GetCount(); ++i) {
    TDestMobItem* item = GetMob(i);
    if (!item->GetNewlyCreated()) continue;
    // The lookup expects the name as copied from the template, and the loop passes over unmarked
    // rules, so this has to run after Extend and before TidyUpAfterExtend. Without a match the
    // copied name stays.
    if (const auto name = query->FindMobByTemplateName(item->GetName())) item->SetName(*name);
  }
}

void TDestMobList::DropBefore(int ACode) {
  if (GetCount() == 0) return;
  int last = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const TDestMobItem* item = GetMob(i);
    if (item->GetRule() == dmrDate && item->GetMonthCode() <= ACode) last = i;
  }
  // Deleting downwards keeps the lower indexes valid. The list may end up empty, in which case
  // LastTakesTheRest does nothing.
  for (int i = last; i >= 0; --i) DeleteItem(i);
  LastTakesTheRest();
}

void TDestMobList::DropAfter(int ACode) {
  int from = -1;
  const int monthEnd = SubMonthEndDay(ACode, 0);
  // Going backwards leaves from at the lowest date rule past the month. A date rule that ends with
  // the month becomes the catch-all, as the rules that took later calves are being cut.
  for (int i = GetCount() - 1; i >= 0; --i) {
    TDestMobItem* item = GetMob(i);
    if (item->GetRule() != dmrDate) continue;
    if (item->GetMonthCode() > ACode)
      from = i;
    else if (static_cast<int>(item->GetUntilDate()) == monthEnd)
      item->SetRule(dmrAll);
  }
  // Still -1 when no date rule ends after the month; then nothing is deleted.
  if (from >= 0)
    while (GetCount() > from) DeleteItem(GetCount() - 1);
  LastTakesTheRest();
}

int TDestMobList::GetSize() const { return TUndoList::GetSize() + FInitialised->GetSize(); }

void TDestMobList::ReadStream(TMemoryStream& AStream) {
  TUndoList::ReadStream(AStream);
  const uint16_t version = GetStreamVersion();
  if (version > 6340) FInitialised->ReadStream(AStream);
  // Has to wait until all items are read, since each rule takes its date from the next one.
  if (version < 6341) ConvertScheme();
}

void TDestMobList::WriteStream(TMemoryStream& AStream) const {
  TUndoList::WriteStream(AStream);
  FInitialised->WriteStream(AStream);
}

void TDestMobList::ReadStream2(TMemoryStream& AStream) {
  TUndoList::ReadStream2(AStream);
  FInitialised->ReadStream2(AStream);
}

void TDestMobList::WriteStream2(TMemoryStream& AStream) const {
  TUndoList::WriteStream2(AStream);
  FInitialised->WriteStream2(AStream);
}

void TDestMobList::SaveSnapshot() {
  TUndoList::SaveSnapshot();
  FInitialised->SaveSnapshot();
}

void TDestMobList::Purge(double ABefore) {
  TUndoList::Purge(ABefore);
  FInitialised->Purge(ABefore);
}

void TDestMobList::Undo(double ABackTo) {
  TUndoList::Undo(ABackTo);
  FInitialised->Undo(ABackTo);
}
