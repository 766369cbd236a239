/*
 * Keeps a transfer's four-part reference to a mob and reports how far it resolves and whether the
 * transfer counts as a sale. The parts are chained by their change handlers, so no later part
 * keeps a target that was found through an older one. Names go in and out as one display string,
 * which is also the legacy stream form, while targets are looked up on demand and cached.
 * SanityCheck drops cached targets that have left their holders.
 */
#include "model/events/remote_mob.h"

#include "common/code_page.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mob_event.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/farm_settings.h"

namespace {

TMobOwnerQuery* NearestMob(TUndoObject* AObject) {
  for (TUndoObject* o = AObject; o; o = o->GetParent())
    if (auto* mob = dynamic_cast<TMobOwnerQuery*>(o)) return mob;
  return nullptr;
}

// Compares addresses only and never dereferences AFarm, so it can be asked about a pointer whose
// farm is already gone.
bool FarmIsOpen(const TUndoObject* AFarm) {
  const TFarmData* set = FindFarmData();
  if (!set || !AFarm) return false;
  const TOpenFarmList& farms = set->GetFarms();
  for (int i = 0; i < farms.GetCount(); ++i)
    if (farms.GetItem(i) == AFarm) return true;
  return false;
}

// The object a farm target answers the enterprise question through: the target itself, or a farm's plan.
const TEnterpriseOwnerQuery* EnterpriseOwnerOf(TUndoObject* AFarm) {
  if (auto* query = dynamic_cast<const TEnterpriseOwnerQuery*>(AFarm)) return query;
  if (AFarm && AFarm->InheritsFrom(TFarm::ClassInfo()))
    return dynamic_cast<const TEnterpriseOwnerQuery*>(static_cast<TFarm*>(AFarm)->GetPlan());
  return nullptr;
}

}  // namespace

TUndoObject* RemoteParentOfEvent(TUndoObject* AEvent) {
  TUndoObject* list = AEvent->GetParent();
  TUndoObject* mob = list ? list->GetParent() : nullptr;
  return mob ? mob : AEvent;
}

TRemoteMob::TRemoteMob(TUndoObject* AParent)
    : TUndoObject(AParent),
      FFarm(std::make_unique<TResolveObject>(this)),
      FEnterprise(std::make_unique<TResolveObject>(this)),
      FMob(std::make_unique<TResolveObject>(this)),
      FEvent(std::make_unique<TResolveObject>(this)),
      FParentMob(NearestMob(AParent)) {
  FFarm->SetOnChanged([this](TResolveObject*) { FEnterprise->Touch(); });
  FEnterprise->SetOnChanged([this](TResolveObject*) { FMob->Touch(); });
  FMob->SetOnChanged([this](TResolveObject*) { FEvent->Touch(); });
}

TRemoteMob::~TRemoteMob() {
  // The handlers reach into sibling parts, and members are destroyed in reverse order, event
  // first. Detaching them keeps a late change from touching a part that no longer exists.
  FFarm->SetOnChanged(nullptr);
  FEnterprise->SetOnChanged(nullptr);
  FMob->SetOnChanged(nullptr);
}

std::string TRemoteMob::GetName() const {
  std::string name;
  if (!FFarm->GetName().empty()) name += '[' + FFarm->GetName() + "] ";
  if (!FEnterprise->GetName().empty()) name += FEnterprise->GetName() + ": ";
  name += FMob->GetName();
  return GetOffFarm() ? "Off-Farm" : name;
}

void TRemoteMob::SetName(std::string_view AValue) {
  // An unchanged display name keeps the targets already resolved.
  if (AValue == GetName()) return;
  FFarm->SetName("");
  FEnterprise->SetName("");
  FMob->SetName("");
  // The event keeps its name and only forgets its target. The explicit call is needed because
  // clearing a part that is already empty resets nothing.
  FEvent->Touch();
  if (AValue == "Off-Farm") return;
  std::string s(AValue);
  // Example: in "[Hill] Ewes: Hoggets" the bracket is at 5, so the farm is "Hill" and 7 characters
  // go, blank included. The colon is then at 4, so the enterprise is "Ewes", and after 6 more
  // characters "Hoggets" is left for the mob.
  if (const size_t p = s.find(']'); p != std::string::npos && p > 0) {
    FFarm->SetName(s.substr(1, p - 1));
    s.erase(0, std::min(s.size(), p + 2));
  }
  if (const size_t q = s.find(':'); q != std::string::npos && q > 0) {
    FEnterprise->SetName(s.substr(0, q));
    s.erase(0, std::min(s.size(), q + 2));
  }
  FMob->SetName(s);
}

bool TRemoteMob::GetOffFarm() const {
  return FFarm->GetName().empty() && FEnterprise->GetName().empty() && FMob->GetName().empty();
}

TResolveStatus TRemoteMob::GetStatus() const {
  // Only a reference that names a farm can be inactive. This test comes before any target is asked
  // for, so it starts no lookup.
  if (!FFarm->GetName().empty()) {
    const TFarmObject* holder = TFarmObject::FindFarm(this);
    if (holder && holder->InheritsFrom(TFarm::ClassInfo()) && !static_cast<const TFarm*>(holder)->GetActive())
      return rsInactive;
  }
  if (GetOffFarm()) return rsOffFarm;
  // The first part without a target decides the status, so the order runs from farm down to event.
  // An empty farm name does not skip the farm test.
  if (!FFarm->GetTarget()) return rsNoFarm;
  if (!FEnterprise->GetTarget()) return rsNoEnterprise;
  if (!FMob->GetTarget()) return rsNoMob;
  if (!FEvent->GetTarget()) return rsNoEvent;
  return rsFound;
}

std::string TRemoteMob::GetStatusAsString() const {
  const TResolveStatus status = GetStatus();
  std::string text;
  switch (status) {
    case rsNoFarm:
      text = "Farm not loaded";
      break;
    case rsNoEnterprise:
      text = "Enterprise not found";
      break;
    case rsNoMob:
      text = "Mob not found";
      break;
    case rsNoEvent:
      text = "Event not found";
      break;
    // Returned at once, so this text never takes the prefix. Found and off-farm use the default
    // and give an empty string.
    case rsInactive:
      return "Not resolved (inactive)";
    default:
      break;
  }
  if (!text.empty() && !FPrefix.empty()) text = FPrefix + " " + text;
  return text;
}

TResolveSaleStatus TRemoteMob::GetSaleStatus() const {
  const TFarmObject* holder = TFarmObject::FindFarm(this);
  const bool grazeOnValue = holder && holder->InheritsFrom(TFarm::ClassInfo()) &&
                            static_cast<const TFarm*>(holder)->GetSettings().GetGrazeOnValue();
  // Without this setting a grazed-on mob at either end rules out a sale, even when the other farm
  // is not loaded, because the test comes before the status.
  if (!grazeOnValue) {
    if (FParentMob && FParentMob->GetOwnership() == osGrazedOn) return rssNone;
    if (const auto* target = dynamic_cast<const TMobOwnerQuery*>(FMob->GetTarget());
        target && target->GetOwnership() == osGrazedOn)
      return rssNone;
  }
  const TResolveStatus status = GetStatus();
  if (status == rsNoFarm) return rssExternal;
  // An inactive reference passes on purpose: it has a farm name, so the next test makes it
  // external.
  if (status != rsFound && status != rsInactive) return rssNone;
  if (!FFarm->GetName().empty()) return rssExternal;
  if (!FEnterprise->GetName().empty()) return rssInternal;
  // With no farm or enterprise named, only the units can tell the two mobs apart. They are
  // compared on the counterpart event's date: different units make an internal sale, the same unit
  // none.
  const auto* targetMob = dynamic_cast<const TMobOwnerQuery*>(FMob->GetTarget());
  TUndoObject* event = FEvent->GetTarget();
  if (!targetMob || !event || !event->InheritsFrom(TMobEvent::ClassInfo()) || !FParentMob) return rssNone;
  const double day = static_cast<const TMobEvent*>(event)->GetEventDate();
  return FParentMob->GetUnitOn(day) != targetMob->GetUnitOn(day) ? rssInternal : rssNone;
}

// The counterpart event is missing although the farm was found; a farm that is not loaded makes no
// orphan. Asking may run the handlers.
bool TRemoteMob::GetOrphan1() const { return FFarm->GetFound() && FEvent->GetNotFound() && !GetOffFarm(); }

void TRemoteMob::Touch() {
  FFarm->Touch();
  FEnterprise->Touch();
  FMob->Touch();
  FEvent->Touch();
}

// Unlike setting the name to "Off-Farm", this also empties the event's name.
void TRemoteMob::Clear() {
  FFarm->Clear();
  FEnterprise->Clear();
  FMob->Clear();
  FEvent->Clear();
}

void TRemoteMob::SanityCheck() {
  // The farm may be looked up here; the later parts are read from the cache, so checking them
  // starts no lookup. The checks run downwards because each part is tested against its holder, and
  // the first failure ends them.
  TUndoObject* farm = FFarm->GetTarget();
  if (!farm || !FarmIsOpen(farm)) {
    FFarm->Touch();
    FEvent->Touch();
    return;
  }
  TUndoObject* enterprise = FEnterprise->GetCachedTarget();
  if (enterprise) {
    const TEnterpriseOwnerQuery* owner = EnterpriseOwnerOf(farm);
    if (owner && !owner->HoldsEnterprise(enterprise)) {
      FEnterprise->Touch();
      FEvent->Touch();
      return;
    }
  }
  TUndoObject* mob = FMob->GetCachedTarget();
  if (mob) {
    const auto* holder = dynamic_cast<const TMobHolderQuery*>(enterprise);
    if (holder && !holder->HoldsMob(mob)) {
      FMob->Touch();
      FEvent->Touch();
      return;
    }
  }
  TUndoObject* event = FEvent->GetCachedTarget();
  if (!event) return;
  const auto* targetMob = dynamic_cast<const TMobOwnerQuery*>(mob);
  // Without a mob that supplies an event list the event cannot be confirmed, so its target is
  // forgotten as well.
  const TEventList* events = targetMob ? targetMob->GetMobEvents() : nullptr;
  if (events && events->IndexOf(event) >= 0) return;
  FEvent->Touch();
}

TUndoObject* TRemoteMob::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FFarm.get();
    case 1:
      return FEnterprise.get();
    case 2:
      return FMob.get();
    case 3:
      return FEvent.get();
    default:
      return nullptr;
  }
}

std::string TRemoteMob::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Farm", "Enterprise", "Mob", "Event"};
  return AIndex >= 0 && AIndex < 4 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TRemoteMob::ReadStream(TMemoryStream& AStream) {
  const int32_t n = AStream.ReadInt32();
  // The sign is tested first, because a negative length would turn into a huge size_t in the
  // comparison.
  if (n < 0 || static_cast<size_t>(n) > AStream.Remaining())
    throw TReadError("A transfer's mob reference is longer than the data that holds it.");
  SetName(Cp1252ToUtf8(AStream.ReadString(static_cast<size_t>(n))));
}

void TRemoteMob::WriteStream(TMemoryStream& AStream) const {
  const std::string name = GetName();
  std::string bytes;
  size_t pos = 0;
  while (pos < name.size()) {
    // Example: é (U+00E9) is written as E9 and survives a round trip, but the euro sign (U+20AC)
    // is written as AC and reads back as a different character.
    const uint32_t cp = NextCodePoint(name, pos);
    if (cp >= 0x10000) {
      // A code point above U+FFFF is two UTF-16 units and so two bytes: U+1F600 is D83D DE00 and
      // gives 3D 00.
      const uint32_t v = cp - 0x10000;
      bytes += static_cast<char>((0xD800 + (v >> 10)) & 0xFF);
      bytes += static_cast<char>((0xDC00 + (v & 0x3FF)) & 0xFF);
    } else {
      bytes += static_cast<char>(cp & 0xFF);
    }
  }
  // The length counts the bytes written, not the UTF-8 size of the name: 1 for "é", not 2.
  AStream.WriteInt32(static_cast<int32_t>(bytes.size()));
  AStream.WriteString(bytes);
}

void TRemoteMob::ReadStream2(TMemoryStream& AStream) {
  TUndoObject::ReadStream2(AStream);
  // Reading may have replaced the names, so targets found for the old ones are dropped.
  Touch();
}

char TRemoteMob::ReadJSON(TMemoryStream& AStream) {
  const char result = TUndoObject::ReadJSON(AStream);
  Touch();
  return result;
}
