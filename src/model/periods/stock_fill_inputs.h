#pragma once

#include <bit>
#include <cstdint>

enum TSpecies : std::uint8_t;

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

// What filling a stock record reads of the mob period itself, each value the period's answer as it stands (the fill
// does the arithmetic over the record's own days). Read once for the on-farm and the all-stock record of a period:
// the period's answers are fixed between its runs and filling a record reads nothing back into them.
struct TStockFillFigures {
  // The transactions in the order the fill books them: Initial, Bought, Sold, Final, WeanIn, WeanOut, TransferIn,
  // TransferOut, Died.
  static constexpr int kTransactions = 9;

  TSpecies Species{};
  std::int32_t Number = 0;    // head
  std::int32_t NumShed = 0;   // head in the shed
  std::int32_t NumField = 0;  // head in the field
  float StartLiveWt = 0;      // kg per head
  float MeanLiveWt = 0;
  float EndLiveWt = 0;
  float BodyWtGain = 0;            // kg per head per day
  float DailyMEPerHead = 0;        // MJ ME, the whole demand at the mean
  float DailyMEWastePerHead = 0;   // MJ ME at the mean
  float MainPct = 0;               // the main energy's share of the whole demand
  float ShedDailyMEPerHead = 0;    // MJ ME of supplement in the shed
  float ShedDailyDMPerHead = 0;    // kg DM of supplement in the shed
  float PotDailyDMPerHead = 0;     // kg DM, potential intake for live-weight gain at the mean
  float Accessibility[3] = {};     // kg DM per day at the start, mean and finish
  float DailyDM = 0;               // kg DM per day for the mob at the mean
  std::int32_t TransactionNumber[kTransactions] = {};  // head
  float TransactionLiveWt[kTransactions] = {};         // kg
  float TransactionCarcassWt[kTransactions] = {};      // kg
  float TransactionWoolWt[kTransactions] = {};         // kg, sheep only
  float WoolShorn = 0;  // kg, sheep only
  float Velvet = 0;     // kg, deer only
};
