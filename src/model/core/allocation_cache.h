#pragma once

#include <bitset>
#include <cstdint>

// The units that occur in an allocation over one range of days (the run or the display range): a set of the unit
// numbers 0-255 and its size. The allocation builds it; Clear empties it and leaves the intact flag as it was.
class TAllocationCache {
public:
  bool GetIntact() const { return FIntact; }
  void SetIntact(bool AValue) { FIntact = AValue; }
  const std::bitset<256>& GetUnitSet() const { return FUnitSet; }
  int GetUnitCount() const { return FUnitCount; }

  void Clear() {
    FUnitSet.reset();
    FUnitCount = 0;
  }
  // Adds unit AUnit to the set (once).
  void Include(uint8_t AUnit) {
    if (FUnitSet.test(AUnit)) return;
    FUnitSet.set(AUnit);
    ++FUnitCount;
  }
  // True for every AUnit below 0 (the whole farm), membership for 0-255, false above. It does not build the cache.
  bool GetIncludes(int AUnit) const { return AUnit < 0 || (AUnit <= 255 && FUnitSet.test(static_cast<size_t>(AUnit))); }
  // At most one unit occurs in the range.
  bool Exclusive() const { return FUnitCount < 2; }
  void Touch() { FIntact = false; }

private:
  bool FIntact = false;
  std::bitset<256> FUnitSet;
  int32_t FUnitCount = 0;
};
