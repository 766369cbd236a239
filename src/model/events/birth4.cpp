/*
 * Stores a count and a weight of young as undoable child values and works out on request which mob
 * and which birth event they came from. GetNearestBirth3 starts from GetDamMob, which walks the
 * mob list afresh on each call and caches nothing, so the answer follows later edits to matings
 * and transfers. Both need this record to sit in an event list whose mob belongs to a mob list.
 * The legacy stream is positional, so reading and writing must keep the same order.
 */
#include "model/events/birth4.h"

#include <cmath>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_single.h"
#include "model/core/farm_context.h"
#include "model/events/birth3.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_event.h"
#include "model/events/mating_list.h"
#include "model/events/mob_owner_query.h"
#include "model/events/transfer_out.h"
#include "model/events/transfer_resolve.h"

TBirth4::TBirth4(TUndoObject* AParent)
    : TMobEvent(AParent), FNumber(std::make_unique<TUndoInteger>(this)), FWeight(std::make_unique<TUndoSingle>(this)) {
  SetNumber(0);
  SetWeight(0);
}

TBirth4::~TBirth4() = default;

int32_t TBirth4::GetNumber() const { return FNumber->GetValue(); }
void TBirth4::SetNumber(int32_t AValue) { FNumber->SetValue(AValue); }
float TBirth4::GetWeight() const { return FWeight->GetValue(); }
void TBirth4::SetWeight(float AValue) { FWeight->SetValue(AValue); }

// Two passes over the mob list: a mating that weans into this mob wins over a transfer, even when
// the transferring mob comes earlier in the list.
TMobOwnerQuery* TBirth4::GetDamMob() const {
  const TEventList* list = GetList();
  // The event list's parent is the mob as a plain object, the form in which it is compared by
  // address with a mating's female mob.
  const TUndoObject* self = list ? list->GetParent() : nullptr;
  const TMobOwnerQuery* mob = GetMob();
  const TUndoList* mobs = mob ? mob->GetMobList() : nullptr;
  if (!self || !mobs) return nullptr;
  for (int i = 0; i < mobs->GetCount(); ++i) {
    auto* other = dynamic_cast<TMobOwnerQuery*>(mobs->GetItem(i));
    const TMatingList* matings = other ? other->GetMatings() : nullptr;
    if (!matings) continue;
    for (int m = 0; m < matings->Count(); ++m)
      if (matings->GetMating(m)->GetWean().GetMobFemale() == self) return other;
  }
  // No mating weans into this mob: the dams are those of a mob that transfers its young here.
  for (int i = 0; i < mobs->GetCount(); ++i) {
    auto* other = dynamic_cast<TMobOwnerQuery*>(mobs->GetItem(i));
    const TEventList* events = other ? other->GetMobEvents() : nullptr;
    if (!events) continue;
    for (TMobEvent* e : events->GetAll().GetEvents()) {
      // The type test must come before the static_cast below, which checks nothing itself.
      if (e->GetIsNull() || e->GetEventType() != etTransferOut) continue;
      auto* out = static_cast<TTransferOut*>(e);
      if (out->GetIsOffspring() && ResolvedRemoteMob(out->GetDest()) == mob) return other;
    }
  }
  return nullptr;
}

// Distance is absolute, so a birth after the record counts like one before it. For a record on day
// 100 and births on days 97 and 103, both are 3 days away and the strict comparison keeps
// whichever comes first.
TBirth3* TBirth4::GetNearestBirth3() const {
  const TMobOwnerQuery* dam = GetDamMob();
  const TEventList* events = dam ? dam->GetMobEvents() : nullptr;
  if (!events) return nullptr;
  TBirth3* nearest = nullptr;
  double best = 0;
  for (TMobEvent* e : events->GetAll().GetEvents()) {
    if (e->GetIsNull() || e->GetEventType() != etBirth3) continue;
    const double distance = std::fabs(e->GetEventDate() - GetEventDate());
    if (!nearest || distance < best) {
      nearest = static_cast<TBirth3*>(e);
      best = distance;
    }
  }
  return nearest;
}

std::string TBirth4::GetBirthLabel() const { return std::string(SpeciesLabel(*this, "Lambing", "Calving", "", "")); }

std::string TBirth4::GetTailLabel() const {
  const TFarmContext* context = FindFarmContext(this);
  const std::string sheep = context ? context->GetLabelTailing() : "Tailing";
  return std::string(SpeciesLabel(*this, sheep, "Marking", "", ""));
}

TUndoObject* TBirth4::GetChild(int AIndex) const {
  switch (AIndex - TMobEvent::GetChildCount()) {
    case 0:
      return FNumber.get();
    case 1:
      return FWeight.get();
    default:
      return TMobEvent::GetChild(AIndex);
  }
}

std::string TBirth4::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Number", "Weight"};
  // Indexes of the base event give a negative i and fall through to the base class.
  const int i = AIndex - TMobEvent::GetChildCount();
  return i >= 0 && i < 2 ? kNames[i] : TMobEvent::GetChildName(AIndex);
}

void TBirth4::ReadStream(TMemoryStream& AStream) {
  TMobEvent::ReadStream(AStream);
  FNumber->ReadStream(AStream);
  FWeight->ReadStream(AStream);
}

void TBirth4::WriteStream(TMemoryStream& AStream) const {
  TMobEvent::WriteStream(AStream);
  FNumber->WriteStream(AStream);
  FWeight->WriteStream(AStream);
}
