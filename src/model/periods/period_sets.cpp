#include "model/periods/period_sets.h"

#include <limits>

#include "model/periods/period_list.h"

TPeriodSets::TPeriodSets(TPeriodList* AParent, TPeriodSetClass AClass) : FClass(AClass), FParent(AParent) {}

TPeriodSets::~TPeriodSets() {
  FNear.clear();
  FFar.clear();
}

TPeriodSet* TPeriodSets::GetItem(int ACode, int ASubCode) {
  const int64_t position = (static_cast<int64_t>(ACode / 100) - FStartYear) * 48 +
                           (static_cast<int64_t>(ACode % 100) - FStartMonth) * 4 + ASubCode;
  if (position < 0) return nullptr;
  if (position < kNearCount) {
    if (static_cast<size_t>(position) >= FNear.size()) FNear.resize(static_cast<size_t>(position) + 1);
    TNearSlot& near = FNear[static_cast<size_t>(position)];
    if (!near.Held) {
      if (!near.Set) near.Set = FClass(FParent);
      near.Set->SetCode(ACode);
      near.Set->SetSubcode(ASubCode);
      near.Held = true;
    }
    return near.Set.get();
  }
  std::unique_ptr<TPeriodSet>& slot = FFar[position];
  if (!slot) {
    slot = FClass(FParent);
    slot->SetCode(ACode);
    slot->SetSubcode(ASubCode);
  }
  return slot.get();
}

TPeriodSet* TPeriodSets::GetOffset(int ACode, int ASubCode, bool AIsOffset) {
  int64_t code = ACode;
  if (AIsOffset) code += static_cast<int64_t>(FParent->GetOffsetYears()) * 100;
  if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max()) return nullptr;
  return GetItem(static_cast<int>(code), ASubCode);
}

void TPeriodSets::Clear() {
  for (TNearSlot& slot : FNear)
    if (slot.Held) {
      slot.Set->Renew();
      slot.Held = false;
    }
  FFar.clear();
}

void TPeriodSets::UpdateDays() {
  ForEach([](TPeriodSet& ASet) { ASet.UpdateDays(); });
}

void TPeriodSets::SetOrigin(int AYear, int AMonth) {
  FStartYear = AYear;
  FStartMonth = AMonth;
}
