/*
 * Keeps a reference to a mob in two forms: a pair of stored indices and a live pointer. Resolve
 * turns indices into the pointer after a read, and each overridden write method turns the pointer
 * back into indices first. Both directions need an object on the parent chain that answers
 * TMobPositionQuery.
 */
#include "model/stock/persist_mob.h"

#include "common/persist/undo_integer.h"
#include "model/stock/mob.h"

TPersistMob::TPersistMob(TUndoObject* AParent)
    : TUndoObject(AParent),
      FEntIndex(std::make_unique<TUndoInteger>(this)),
      FMobIndex(std::make_unique<TUndoInteger>(this)) {
  FEntIndex->SetValue(-1);
  FMobIndex->SetValue(-1);
}

TPersistMob::~TPersistMob() = default;

int TPersistMob::GetEntIndex() const { return FEntIndex->GetValue(); }
int TPersistMob::GetMobIndex() const { return FMobIndex->GetValue(); }

void TPersistMob::SetIndices(int AEntIndex, int AMobIndex) {
  FEntIndex->SetValue(AEntIndex);
  FMobIndex->SetValue(AMobIndex);
}

// The pointer is cleared first, so a reference with no plan above it ends up as none rather than
// keeping an old mob.
void TPersistMob::Resolve() {
  FMob = nullptr;
  if (const TMobPositionQuery* plan = TMobPositionQuery::Find(this))
    FMob = plan->GetMobAt(GetEntIndex(), GetMobIndex());
}

TUndoObject* TPersistMob::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return FEntIndex.get();
    case 1:
      return FMobIndex.get();
    default:
      return nullptr;
  }
}

std::string TPersistMob::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0:
      return "EntIndex";
    case 1:
      return "MobIndex";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

// The stored indices follow the reference; refreshing them is part of writing, not an edit, so it sends no notice.
void TPersistMob::RefreshIndices() const {
  // Both stay -1 when there is no mob or no plan. A reference that was read but not resolved would
  // therefore be written as none, so Resolve has to come before any write.
  int ent = -1, mob = -1;
  if (FMob)
    if (const TMobPositionQuery* plan = TMobPositionQuery::Find(this))
      if (!plan->FindMobPosition(*FMob, ent, mob)) ent = mob = -1;
  for (auto [leaf, value] : {std::pair{FEntIndex.get(), ent}, std::pair{FMobIndex.get(), mob}}) {
    // An index that is already right is left untouched, so repeated writes set nothing.
    if (leaf->GetValue() == value) continue;
    leaf->SetSuppressed(true);
    leaf->SetValue(value);
    leaf->SetSuppressed(false);
  }
}

void TPersistMob::WriteStream2(TMemoryStream& AStream) const {
  RefreshIndices();
  TUndoObject::WriteStream2(AStream);
}

void TPersistMob::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                            const std::string& AComma, const std::string& ACode) const {
  RefreshIndices();
  TUndoObject::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TPersistMob::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                           const std::string& AHeader) const {
  RefreshIndices();
  TUndoObject::WriteXML(AStream, ATag, AIndent, AHeader);
}
