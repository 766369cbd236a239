#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/periods/period_set.h"

class TPeriodList;

// The month sets (sub-code 0) and ten-day-part sets (sub-codes 1 to 3) of one list, indexed by position from an origin
// month: (year − origin year) × 48 + (month − origin month) × 4 + sub-code. A set is created on first request and
// owned here until Clear. Only requested positions are held, so any month code costs one set at most; the positions of
// the first twenty years (where a list's run lies) are found by index, any later one by search. Clear renews the sets of
// those years and keeps them at their positions, each handed out again (as a new set) on the next request there: a
// list refreshes its sets after every fill, mostly with the same months, and the sets keep their room for periods.
class TPeriodSets {
public:
  TPeriodSets(TPeriodList* AParent, TPeriodSetClass AClass);
  ~TPeriodSets();
  TPeriodSets(const TPeriodSets&) = delete;
  TPeriodSets& operator=(const TPeriodSets&) = delete;

  // The set of that month code and sub-code, created on first use; null for a month before the origin. Inline for a
  // set made already: every refresh of a list asks for each of its month and part sets again.
  TPeriodSet* GetItem(int ACode, int ASubCode) {
    const int64_t position = (static_cast<int64_t>(ACode / 100) - FStartYear) * 48 +
                             (static_cast<int64_t>(ACode % 100) - FStartMonth) * 4 + ASubCode;
    if (position >= 0 && static_cast<uint64_t>(position) < FNear.size())
      if (TNearSlot& near = FNear[static_cast<size_t>(position)]; near.Set) {
        if (!near.Held) Hold(near, ACode, ASubCode);
        return near.Set.get();
      }
    return MakeItem(position, ACode, ASubCode);
  }
  // As GetItem, with the code moved on by the parent list's OffsetYears when AIsOffset; null when the moved code
  // leaves the 32-bit range.
  TPeriodSet* GetOffset(int ACode, int ASubCode, bool AIsOffset);
  void Clear();
  void UpdateDays();

  int GetStartYear() const { return FStartYear; }
  int GetStartMonth() const { return FStartMonth; }
  void SetOrigin(int AYear, int AMonth);

  // Visits every existing set in position order.
  template <class F>
  void ForEach(F AVisit) const {
    for (const auto& slot : FNear)
      if (slot.Held) AVisit(*slot.Set);
    for (const auto& [position, set] : FFar) AVisit(*set);
  }

private:
  static constexpr int64_t kNearCount = 20 * 48;  // positions held by index

  // A near position's set, kept once made; Held from its request until the next Clear (which renews it).
  struct TNearSlot {
    std::unique_ptr<TPeriodSet> Set;
    bool Held = false;
  };

  // Hands out a kept set again as the set of ACode and ASubCode.
  static void Hold(TNearSlot& ASlot, int ACode, int ASubCode) {
    ASlot.Set->SetCode(ACode);
    ASlot.Set->SetSubcode(ASubCode);
    ASlot.Held = true;
  }
  // GetItem for a position whose set is not made yet, or lies far or before the origin.
  TPeriodSet* MakeItem(int64_t APosition, int ACode, int ASubCode);

  TPeriodSetClass FClass;
  std::vector<TNearSlot> FNear;  // by position, up to the highest requested below kNearCount
  std::map<int64_t, std::unique_ptr<TPeriodSet>> FFar;  // from kNearCount on
  TPeriodList* FParent;
  int FStartYear = 0;
  int FStartMonth = 0;
};
