#pragma once

#include <bit>
#include <cstdint>

// What filling one stock record from a mob period reads besides the mob period itself: the mob's unit that day, the
// mob's own supplements in the field and the shed, the plan's shares of the unit's and the whole farm's supplements
// with their qualities and utilisations, and the mob's pasture. Read once for the on-farm and the all-stock record
// of a period. Two readings are the same when every value has the same bits, so that a record filled from one is
// the record the other would fill.
struct TStockFillInputs {
  bool InUnit = true;  // the period's first day is in the unit the list is filled for
  int Unit = 0;        // the mob's unit on the period's first day
  float SuppMEEaten = 0;      // MJ ME per head per day, the mob's own supplements in the field
  float SuppQuality = 0;      // MJ ME/kg DM
  float SuppUtilisation = 0;  // fraction
  float ShedUtilisation = 0;  // fraction, in the shed
  bool HasPlan = false;       // the mob has a plan to answer the unit's and farm's supplements
  float UnitShare = 0;        // of the demand left after the mob's own supplements
  float FarmShare = 0;
  float UnitQuality = 0;
  float UnitUtilisation = 0;
  float FarmQuality = 0;
  float FarmUtilisation = 0;  // percent
  bool HasPasture = false;    // the mob has a pasture item
  float PastureQuality = 0;
  float PastureUtilisation = 0;

  friend bool operator==(const TStockFillInputs& A, const TStockFillInputs& B) {
    const auto same = [](float AX, float AY) {
      return std::bit_cast<std::uint32_t>(AX) == std::bit_cast<std::uint32_t>(AY);
    };
    return A.InUnit == B.InUnit && A.Unit == B.Unit && same(A.SuppMEEaten, B.SuppMEEaten) &&
           same(A.SuppQuality, B.SuppQuality) && same(A.SuppUtilisation, B.SuppUtilisation) &&
           same(A.ShedUtilisation, B.ShedUtilisation) && A.HasPlan == B.HasPlan && same(A.UnitShare, B.UnitShare) &&
           same(A.FarmShare, B.FarmShare) && same(A.UnitQuality, B.UnitQuality) &&
           same(A.UnitUtilisation, B.UnitUtilisation) && same(A.FarmQuality, B.FarmQuality) &&
           same(A.FarmUtilisation, B.FarmUtilisation) && A.HasPasture == B.HasPasture &&
           same(A.PastureQuality, B.PastureQuality) && same(A.PastureUtilisation, B.PastureUtilisation);
  }
};
