// The enterprise's stored forms and the operations on all its mobs at once: merging another enterprise in.
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "model/core/farm.h"
#include "model/core/lifetime_id.h"
#include "model/core/plan.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/stock/ent_exclusions.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"
#include "model/stock/mob_list.h"

namespace {

// Farms saved by 6.5.3.83 and later hold the enterprise's own schedule pointer; older ones the plan's index.
constexpr int32_t kSavedBySchedulePointer = 650383;

// Sets a flag for the time of one operation and clears it again, also when the operation fails.
class TFlagGuard {
public:
  // The flag is raised on construction and the setter is kept for the destructor, so one class
  // serves both the loading and the merging flag. The destructor writes false rather than an
  // earlier value, so guards on the same flag should not be nested.
  TFlagGuard(TEnterprise& AEnt, void (TEnterprise::*ASet)(bool)) : FEnt(AEnt), FSet(ASet) { (FEnt.*FSet)(true); }
  ~TFlagGuard() { (FEnt.*FSet)(false); }
  // A copy would lower the flag when it died, while the first guard was still in use.
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  TEnterprise& FEnt;
  void (TEnterprise::*FSet)(bool);
};

void SkipInts(TMemoryStream& AStream, int ACount) {
  for (int i = 0; i < ACount; ++i) AStream.ReadInt32();
}

}  // namespace

// Fields follow each other without tags, so every version test must consume exactly what that
// version wrote; one integer too many or too few shifts everything after it.
void TEnterprise::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  const TFlagGuard loading(*this, &TEnterprise::SetLoading);
  FLifetimeID->Clear();
  if (v > 6302) AStream.ReadInt32();
  TFarmObject::ReadStream(AStream);
  FMobs->ReadStream(AStream);
  if (v > 6131) FCorvithShow->ReadStream(AStream);
  // The species is taken from the first mob, so this has to follow the mob list's read. With no
  // mobs the enterprise keeps the species it had.
  if (FMobs->GetCount() > 0) SetSpecies(FMobs->GetMob(0)->GetSpecies());
  // Version 6326 holds six integers here and 6327 to 6404 hold eight; they are read only to move
  // past them.
  if (v > 6325 && v < 6405) SkipInts(AStream, v > 6326 ? 8 : 6);
  if (v > 6305) {
    FCategory->ReadStream(AStream);
    FExclusions->ReadStream(AStream);
    FFutureExpansion1->ReadStream(AStream);
    const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
    if (farm && farm->GetSavedByAsInt() >= kSavedBySchedulePointer) {
      FSchedule->ReadStream(AStream);
    } else {
      // The older form's stored integer is dropped and the plan's schedule index used, or -1 when
      // there is no plan.
      AStream.ReadInt32();
      const TPlan* plan = TPlan::GetOwnerPlan(this);
      FSchedule->SetPIndex(plan ? plan->GetScheduleIndex() : -1);
    }
    // Both branches leave only a stored reference, which is turned into the schedule here.
    FSchedule->Resolve();
  }
  if (v > 6353 && v < 6405) AStream.ReadInt32();
}

void TEnterprise::WriteStream(TMemoryStream& AStream) const {
  const bool layout6371 = GetLegacyLayout6371();
  // Fills the place of the integer that ReadStream discards for versions above 6302.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FMobs->WriteStream(AStream);
  FCorvithShow->WriteStream(AStream);
  if (layout6371)
    for (int i = 0; i < 8; ++i) AStream.WriteInt32(0);
  FCategory->WriteStream(AStream);
  FExclusions->WriteStream(AStream);
  FFutureExpansion1->WriteStream(AStream);
  FSchedule->WriteStream(AStream);
  if (layout6371) AStream.WriteInt32(0);
}

void TEnterprise::ReadStream2(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
  FSchedule->Resolve();
}

char TEnterprise::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  const char result = TFarmObject::ReadJSON(AStream);
  FSchedule->Resolve();
  return result;
}

TMobOwnerQuery* TEnterprise::AddSpeciesMob(const TMobOwnerQuery& AMob) {
  // When AMob is not a TMob, the new mob is returned without anything copied into it.
  TMob* made = FMobs->AddSpeciesItem(GetSpecies());
  if (const auto* source = dynamic_cast<const TMob*>(&AMob); made && source) {
    made->Assign(*source);
    // Both stay in the plan: the copy is a mob of its own, not its source under a second name.
    TLifetimeID::InitialiseAll(made);
  }
  return made;
}

void TEnterprise::Extend(int AMonths) {
  for (TMob* mob : MobsInOrder()) mob->Extend(AMonths);
  FExclusions->Extend(AMonths);
}

// Each pass covers all mobs before the next starts, so a mob's outgoing transfers are resolved
// with every mob's incoming ones already marked, whatever the mobs' order. The list is taken once,
// giving all three passes the same mobs.
void TEnterprise::ResolveTransfers() {
  const std::vector<TMob*> mobs = MobsInOrder();
  for (TMob* mob : mobs) mob->MarkTransfersIn();
  for (TMob* mob : mobs) mob->ResolveTransfersOut();
  for (TMob* mob : mobs) mob->ResolveTransfersIn();
}

void TEnterprise::MergeFrom(TEnterprise& AEnt) {
  TMobList& from = AEnt.GetMobs();
  std::vector<TMob*> olds, copies;
  // All copies are made before any link is mended, because a mob may point to one later in the
  // list. The two vectors run in parallel: olds[i] was copied to copies[i].
  for (int m = 0; m < from.GetCount(); ++m) {
    TMob* old = from.GetMob(m);
    TMob* copy = FMobs->AddSpeciesItem(GetSpecies());
    copy->Assign(*old);
    olds.push_back(old);
    copies.push_back(copy);
  }
  // The links of the copies still name positions in AEnt's list: point them at the copies.
  const auto copyOf = [&olds, &copies](const TUndoObject* AOld) -> TMob* {
    for (size_t i = 0; i < olds.size(); ++i)
      if (olds[i] == AOld) return copies[i];
    return nullptr;
  };
  for (size_t i = 0; i < olds.size(); ++i) {
    // A link to a mob outside AEnt's list becomes null here. For example, if olds[0] points to
    // olds[2], copies[0] is pointed to copies[2].
    copies[i]->SetOtherMob(copyOf(olds[i]->GetOtherMobObject()));
    copies[i]->GetGrazeSourcePointer().SetObject(copyOf(olds[i]->GetGrazeSourcePointer().GetObject()));
    TMatingList* oldMatings = olds[i]->GetMatings();
    TMatingList* newMatings = copies[i]->GetMatings();
    if (!oldMatings || !newMatings) continue;
    for (int j = 0; j < oldMatings->Count() && j < newMatings->Count(); ++j) {
      const TMateWean& oldWean = oldMatings->GetMating(j)->GetWean();
      TMateWean& newWean = newMatings->GetMating(j)->GetWean();
      // Unlike the two links above, a female or male that is not in AEnt's list leaves the copy's
      // link as Assign made it.
      if (TMob* female = copyOf(oldWean.GetMobFemale())) newWean.SetMobFemale(female);
      if (TMob* male = copyOf(oldWean.GetMobMale())) newWean.SetMobMale(male);
    }
  }
  const TFlagGuard merging(AEnt, &TEnterprise::SetMerging);
  AEnt.SetName(GetName());
}
