/*
 * Creates sets on request and stores them by position, in a vector for near positions and a map
 * for far ones. GetItem answers for near sets already made and leaves the rest to MakeItem. After
 * Clear, near sets wait in their slots to be handed out again, while far sets are freed, so
 * pointers to those must not be kept.
 */
#include "model/periods/period_sets.h"

#include <limits>

#include "model/periods/period_list.h"

TPeriodSets::TPeriodSets(TPeriodList* AParent, TPeriodSetClass AClass) : FClass(AClass), FParent(AParent) {}

TPeriodSets::~TPeriodSets() {
  FNear.clear();
  FFar.clear();
}

TPeriodSet* TPeriodSets::MakeItem(int64_t APosition, int ACode, int ASubCode) {
  if (APosition < 0) return nullptr;
  if (APosition < kNearCount) {
    // Growing the vector moves only the owning pointers, so sets handed out earlier stay where
    // they are.
    if (static_cast<size_t>(APosition) >= FNear.size()) FNear.resize(static_cast<size_t>(APosition) + 1);
    TNearSlot& near = FNear[static_cast<size_t>(APosition)];
    if (!near.Set) near.Set = FClass(FParent);
    if (!near.Held) Hold(near, ACode, ASubCode);
    return near.Set.get();
  }
  std::unique_ptr<TPeriodSet>& slot = FFar[APosition];
  if (!slot) {
    slot = FClass(FParent);
    slot->SetCode(ACode);
    slot->SetSubcode(ASubCode);
  }
  return slot.get();
}

TPeriodSet* TPeriodSets::GetOffset(int ACode, int ASubCode, bool AIsOffset) {
  int64_t code = ACode;
  // Codes are year × 100 + month, so an offset of 2 years turns 202007 into 202207; 64 bits keep
  // the sum from overflowing before the range check.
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

// Stored sets are not moved to match a new origin, so change it only while no set is held, before
// the first request or after Clear.
void TPeriodSets::SetOrigin(int AYear, int AMonth) {
  FStartYear = AYear;
  FStartMonth = AMonth;
}
