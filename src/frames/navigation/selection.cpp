/*
 * Answers questions about the selected object by reading its code letter, then casting the object
 * itself or climbing to an ancestor. Nothing derived is cached, so the getters follow a new
 * pointer at once. Both setters store first and notify last, which lets a listener read the new
 * state through the same getters.
 */
#include "frames/navigation/selection.h"

#include <cstring>

#include "common/persist/store_list.h"
#include "common/persist/store_object.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/block.h"
#include "model/land/pastoral_block.h"
#include "model/stock/enterprise.h"
#include "model/stock/mob.h"

namespace {

// strchr also finds the terminating zero, so without the first test a code of 0 would count as a
// member of every set.
bool IsOneOf(char ACode, const char* ACodes) { return ACode != 0 && std::strchr(ACodes, ACode) != nullptr; }

}  // namespace

void TSelection::SetSelObject(TStoreObject* AObject) {
  if (AObject == FSelObject) return;
  FSelObject = AObject;
  const char code = Code();
  // Farm() and FarmData() read FSelObject, so it has to be stored before this point. The farm
  // becomes current before DoChange, so listeners that ask the set for its current farm get the
  // new one.
  if (code != '?' && code != 'A')
    if (TFarmData* set = FarmData()) set->SetCurrent(Farm());
  DoChange();
}

void TSelection::SetSelUnit(int AUnit) {
  if (AUnit == FSelUnit) return;
  FSelUnit = AUnit;
  DoChange();
}

void TSelection::Clear() {
  FSelObject = nullptr;
  FSelUnit = -1;
}

void TSelection::Change() { DoChange(); }

void TSelection::DoChange() {
  if (FOnChange) FOnChange(*this);
}

char TSelection::Code() const { return FSelObject ? FSelObject->GetCode() : '?'; }

std::string TSelection::Name() const { return FSelObject ? FSelObject->GetName() : std::string(); }

TStoreList* TSelection::List() const {
  if (!IsOneOf(Code(), "BEM")) return nullptr;
  // Gives null when the parent is some other kind of object, so callers must test the result even
  // for B, E and M.
  return dynamic_cast<TStoreList*>(FSelObject->GetParent());
}

TFarmData* TSelection::FarmData() const {
  const char code = Code();
  if (code == 'A') return static_cast<TFarmData*>(FSelObject);
  if (!IsOneOf(code, "BEFGMPW")) return nullptr;
  return FSelObject->GetAncestor<TFarmData>();
}

TFarm* TSelection::Farm() const {
  if (!IsOneOf(Code(), "BEFGMPW")) return nullptr;
  return FSelObject->GetAncestor<TFarm>();
}

TPlan* TSelection::Plan() const {
  switch (Code()) {
    case 'P': return static_cast<TPlan*>(FSelObject);
    case 'F': return static_cast<TFarm*>(FSelObject)->GetPlan();
    case 'B':
    case 'E':
    case 'G':
    case 'M':
    case 'W': return FSelObject->GetAncestor<TPlan>();
    default: return nullptr;
  }
}

TEnterprise* TSelection::Enterprise() const {
  switch (Code()) {
    case 'E': return static_cast<TEnterprise*>(FSelObject);
    case 'M': return FSelObject->GetAncestor<TEnterprise>();
    default: return nullptr;
  }
}

TMob* TSelection::Mob() const { return Code() == 'M' ? static_cast<TMob*>(FSelObject) : nullptr; }

TBlock* TSelection::Block() const { return Code() == 'B' ? static_cast<TBlock*>(FSelObject) : nullptr; }

TPastoralBlock* TSelection::PastoralBlock() const { return dynamic_cast<TPastoralBlock*>(Block()); }

TCalendar* TSelection::Cal() const {
  switch (Code()) {
    case '?': return nullptr;
    case 'A': return &FarmData()->GetCal();
    default: {
      TFarm* farm = Farm();
      return farm ? &farm->GetCalendar() : nullptr;
    }
  }
}

TFarmContext& TSelection::Context() const {
  if (Code() == 'A') return FarmData()->GetContext();
  // With nothing selected, or an object that has no farm above it, control falls through to the
  // program's own set.
  if (TFarm* farm = Farm()) return farm->GetContext();
  return GetFarmData().GetContext();
}
