/*
 * Holds a farm's pasture types and fills the list from a stream, from the built-in defaults or
 * from legacy monthly records. Each of these paths clears the list first, adds types through
 * AddNamedItem or AddItem, then overwrites the rows that differ from the starting ones. Readers go
 * through GetPastureType, which checks the class of an item before handing it out. Change is the
 * point where the farm's results are marked stale, so bulk work suppresses it and calls it once at
 * the end.
 */
#include "model/land/pasture_type_list.h"

#include <memory>
#include <typeinfo>

#include "common/persist/suppressed_notices.h"
#include "model/core/farm.h"
#include "model/core/farm_context.h"
#include "model/land/legacy_pasture.h"
#include "model/land/legacy_pasture_target.h"
#include "model/land/pasture_defaults.h"
#include "model/land/pasture_list.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"

TPastureTypeList::TPastureTypeList(TUndoObject* AParent) : TFarmList(AParent, &TPastureType::ClassInfo()) {}

TPastureType* TPastureTypeList::GetPastureType(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  // A null item ends in the same std::bad_cast as one of another class, so callers such as CopyTo
  // can dereference the result without a check.
  if (!item || !item->InheritsFrom(TPastureType::ClassInfo())) throw std::bad_cast();
  return static_cast<TPastureType*>(item);
}

TUndoObject* TPastureTypeList::AddItem() {
  auto* type = static_cast<TPastureType*>(
      AddNamedItem("Pasture", std::make_unique<TPastureType>(this, TWithoutDefaults())));
  // The type is built without default rows and gets them here, once it has been named and added.
  type->SetNewTypeDefaults();
  return type;
}

void TPastureTypeList::ReadStream2(TMemoryStream& AStream) {
  Clear();
  const int count = ReadInt(AStream);
  // The count comes from the stream itself, so it is checked before the loop relies on it.
  CheckStoredCount(count, AStream);
  for (int k = 0; k < count; ++k) {
    // The targets' default rows are made only when the stored type leaves some series out: a stored series takes
    // the place of what its series held.
    auto* type = static_cast<TPastureType*>(
        AddNamedItem("Pasture", std::make_unique<TPastureType>(this, TWithoutDefaults())));
    // HoldsAllRows looks at the stored type that ReadStream2 then reads from the same stream, so
    // it must leave the read position where it was.
    if (!type->HoldsAllRows(AStream)) {
      type->SetTargetDefaults();
      type->SetRows(DefaultPasture(dpMedium), DefaultEnergy());
    }
    type->ReadStream2(AStream);
  }
}

// AddItem first gives the type an automatic name and the medium sward; the name is replaced here,
// and LoadDefaults replaces the rows through the returned pointer.
TPastureType* TPastureTypeList::AddDefault(const char* AName) {
  auto* type = static_cast<TPastureType*>(AddItem());
  type->SetName(AName);
  type->SetSystem(true);
  return type;
}

namespace {

// A list with no farm, or whose farm object is not a TFarm, counts as not in the UK and so gets
// the three quality types.
bool OnUKFarm(const TPastureTypeList& AList) {
  const auto* farm = dynamic_cast<const TFarm*>(AList.GetFarm());
  return farm && farm->GetContext().GetUK();
}

}  // namespace

void TPastureTypeList::LoadDefaults() {
  Clear();
  if (OnUKFarm(*this)) {
    AddDefault("UK")->SetRows(DefaultPasture(dpUK), UKEnergy());
    return;
  }
  for (const TDefaultPastureKind kind : {dpLow, dpMedium, dpHigh}) {
    const TDefaultPasture& rows = DefaultPasture(kind);
    AddDefault(rows.Name)->SetRows(rows, DefaultEnergy());
  }
}

// Must stay in step with LoadDefaults: one type on the UK path, and one for each of the three
// kinds its loop runs through.
int TPastureTypeList::GetDefaultCount() const { return OnUKFarm(*this) ? 1 : 3; }

bool TPastureTypeList::GetNoLoss() const {
  for (int i = 0; i < GetCount(); ++i) {
    const TPastureType* type = GetPastureType(i);
    // Types not in use are skipped, so a list where nothing is in use gives true. A type in use
    // with NoLoss but without NoDecay is enough for false.
    if (type->GetIsInUse() && !(type->GetNoLoss() && type->GetNoDecay())) return false;
  }
  return true;
}

void TPastureTypeList::Change() {
  // Suppression holds back only the farm-wide TouchAll; the base class's Change runs either way.
  if (!GetSuppressed())
    if (TFarmObject* farm = GetFarm()) farm->TouchAll();
  TFarmList::Change();
}

void TPastureTypeList::CopyTo(TPastureList& AList) const {
  AList.Clear();
  // Each record is named before the next comes, as a read names its items: the names learnt once for all.
  const TItemsRead copying(AList);
  for (int i = 0; i < GetCount(); ++i) {
    const TPastureType& type = *GetPastureType(i);
    auto& record = *static_cast<TLegacyPasture*>(AList.AddItem());
    record.SetName(type.GetName());
    record.SetSystem(type.GetSystem());
    // Months run from 1, and part 0 addresses the whole month, so the record receives one figure
    // per month and no ten-day detail.
    for (int m = 1; m <= 12; ++m) {
      record.SetQualGreen(m, 0, type.GetQualGreen(m, 0));
      record.SetQualStem(m, 0, type.GetQualStem(m, 0));
      record.SetQualDead(m, 0, type.GetQualDead(m, 0));
      record.GetControlled().SetGreen(m, 0, type.GetControlled().GetGreen(m, 0));
      record.GetControlled().SetStem(m, 0, type.GetControlled().GetStem(m, 0));
      record.GetUnControlled().SetGreen(m, 0, type.GetUnControlled().GetGreen(m, 0));
      record.GetUnControlled().SetStem(m, 0, type.GetUnControlled().GetStem(m, 0));
    }
  }
}

void TPastureTypeList::CopyFrom(const TPastureList& AList) {
  {
    // Every daily value set would otherwise make the whole farm's results stale again: one notice at the end does.
    const TSuppressedNotices guard(*this);
    Clear();
    // Each type is named before the next comes, as a read names its items: the names learnt once for all.
    const TItemsRead copying(*this);
    for (int i = 0; i < AList.GetCount(); ++i) {
      const TLegacyPasture& record = *AList.GetPasture(i);
      // AddItem fills in the usual starting rows, and the loop below overwrites the monthly ones.
      // What the loop does not set, such as the energies, keeps its default.
      auto& type = *static_cast<TPastureType*>(AddItem());
      // Quiets the type as well as the list while 12 months of 7 values, 84 in all, are set.
      const TSuppressedNotices quiet(type);
      type.SetName(record.GetName());
      type.SetSystem(record.GetSystem());
      for (int m = 1; m <= 12; ++m) {
        type.SetQualGreen(m, 0, record.GetQualGreen(m));
        type.SetQualStem(m, 0, record.GetQualStem(m));
        type.SetQualDead(m, 0, record.GetQualDead(m));
        type.GetControlled().SetGreen(m, 0, record.GetControlled().GetGreen(m));
        type.GetControlled().SetStem(m, 0, record.GetControlled().GetStem(m));
        type.GetUnControlled().SetGreen(m, 0, record.GetUnControlled().GetGreen(m));
        type.GetUnControlled().SetStem(m, 0, record.GetUnControlled().GetStem(m));
      }
    }
  }
  // Stands outside the inner scope on purpose: while the guard was alive, Change would have
  // skipped TouchAll and the farm's results would have stayed marked as current.
  Change();
}
