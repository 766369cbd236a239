/*
 * Keeps the numbers and birth weights of females and males born, and derives the total and the
 * mean weight from them. Setting a total or a mean writes both sexes, so the split by sex is the
 * stored truth. It also adds up the individual birth records, across the mobs of the list, that
 * name this event as their nearest.
 */
#include "model/events/birth3.h"

#include <algorithm>
#include <limits>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_single.h"
#include "model/events/birth4.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_event.h"
#include "model/events/mob_owner_query.h"

TBirth3::TBirth3(TUndoObject* AParent)
    : TMobEvent(AParent),
      FNumFemale(std::make_unique<TUndoInteger>(this)),
      FNumMale(std::make_unique<TUndoInteger>(this)),
      FBirthWtFemale(std::make_unique<TUndoSingle>(this)),
      FBirthWtMale(std::make_unique<TUndoSingle>(this)) {}

TBirth3::~TBirth3() = default;

int32_t TBirth3::GetNumFemale() const { return FNumFemale->GetValue(); }
void TBirth3::SetNumFemale(int32_t AValue) { FNumFemale->SetValue(AValue); }
int32_t TBirth3::GetNumMale() const { return FNumMale->GetValue(); }
void TBirth3::SetNumMale(int32_t AValue) { FNumMale->SetValue(AValue); }
float TBirth3::GetBirthWtFemale() const { return FBirthWtFemale->GetValue(); }
void TBirth3::SetBirthWtFemale(float AValue) { FBirthWtFemale->SetValue(AValue); }
float TBirth3::GetBirthWtMale() const { return FBirthWtMale->GetValue(); }
void TBirth3::SetBirthWtMale(float AValue) { FBirthWtMale->SetValue(AValue); }

int32_t TBirth3::GetNumBorn() const {
  // Added in 64 bits and then cut to the 32-bit range, so two very large numbers give the limit
  // instead of overflowing.
  const int64_t born = static_cast<int64_t>(GetNumMale()) + GetNumFemale();
  return static_cast<int32_t>(
      std::clamp<int64_t>(born, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void TBirth3::SetNumBorn(int32_t AValue) {
  // Integer division gives the odd animal to the females: 7 becomes 3 males and 4 females. The
  // males must be stored first, because the next line takes them from the total.
  SetNumMale(AValue / 2);
  SetNumFemale(AValue - GetNumMale());
}

float TBirth3::GetBirthWt() const {
  const int32_t born = GetNumBorn();
  // Weighted by number: 40 males at 5 kg and 60 females at 4 kg give (200 + 240) / 100 = 4.4 kg.
  // With none born the plain mean is used, which avoids dividing by 0 and lets a weight from
  // SetBirthWt read back before numbers are entered.
  if (born > 0)
    return (GetBirthWtMale() * static_cast<float>(GetNumMale()) +
            GetBirthWtFemale() * static_cast<float>(GetNumFemale())) /
           static_cast<float>(born);
  return (GetBirthWtMale() + GetBirthWtFemale()) / 2;
}

void TBirth3::SetBirthWt(float AValue) {
  SetBirthWtMale(AValue);
  SetBirthWtFemale(AValue);
}

// Walks the events of the listed mobs anew on each call; nothing is cached.
int32_t TBirth3::GetRecordedCount() const {
  const TMobOwnerQuery* mob = GetMob();
  const TUndoList* mobs = mob ? mob->GetMobList() : nullptr;
  if (!mobs) return 0;
  int32_t n = 0;
  for (int i = 0; i < mobs->GetCount(); ++i) {
    // List items that are not mobs of this kind, and mobs without events, are passed over.
    const auto* other = dynamic_cast<const TMobOwnerQuery*>(mobs->GetItem(i));
    const TEventList* events = other ? other->GetMobEvents() : nullptr;
    if (!events) continue;
    for (const TMobEvent* e : events->GetAll().GetEvents()) {
      // The type test is what makes the static_cast below valid, so it has to stay ahead of it.
      if (e->GetIsNull() || e->GetEventType() != etBirth4) continue;
      const auto* record = static_cast<const TBirth4*>(e);
      // Compares identity, not date. A record names one nearest event, so its animals are not
      // counted for two births.
      if (record->GetNearestBirth3() == this) n += record->GetNumber();
    }
  }
  return n;
}

std::string TBirth3::GetCaption() const { return std::string(SpeciesLabel(*this, "Lambing", "Calving", "", "")); }

TUndoObject* TBirth3::GetChild(int AIndex) const {
  // The four children follow those of the base event, females before males, in the same order as
  // the record.
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FNumFemale.get();
    case 1:
      return FNumMale.get();
    case 2:
      return FBirthWtFemale.get();
    case 3:
      return FBirthWtMale.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TBirth3::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"NumFemale", "NumMale", "BirthWtFemale", "BirthWtMale"};
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 4 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TBirth3::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  FNumFemale->ReadStream(AStream);
  FNumMale->ReadStream(AStream);
  FBirthWtFemale->ReadStream(AStream);
  FBirthWtMale->ReadStream(AStream);
}

void TBirth3::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  FNumFemale->WriteStream(AStream);
  FNumMale->WriteStream(AStream);
  FBirthWtFemale->WriteStream(AStream);
  FBirthWtMale->WriteStream(AStream);
}
