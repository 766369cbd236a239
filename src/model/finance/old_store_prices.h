#pragma once

#include <array>
#include <memory>

#include "model/core/farm_object.h"

class TUndoSingle;

// The store price table of old farm files: $/kg live weight by stock class code (0 ewe lamb to 29 stag) and
// two-month period (1 Jan-Feb to 6 Nov-Dec; month m lies in period (m + 1) / 2). All 0 at creation. A price set
// keeps one to convert old files and for the store price page; no current form stores it beyond its legacy record.
// Variation (twelve percentages, 100 at creation) is neither stored nor used by any price.
//
// Legacy record: the name, then the rows of codes 0-28 (six values each, period order); files after 5546 add the row
// of code 29, which older ones leave 0.
class TOldStorePrices : public TFarmObject {
  UNDO_CLASS(TOldStorePrices, TFarmObject)
public:
  static constexpr int kCodes = 30;
  static constexpr int kPeriods = 6;

  explicit TOldStorePrices(TUndoObject* AParent);
  ~TOldStorePrices() override;

  // Codes 30-35 stand for the mixed classes of an older numbering and read their male class's row (30 → 3, 31 → 13,
  // 32 → 25, 33 → 5, 34 → 16, 35 → 29). Another code or a period outside 1-6 reads 0.
  float GetDollars(int ACode, int APeriod) const;
  // Codes 0-29, periods 1-6; others are ignored.
  void SetDollars(int ACode, int APeriod, float AValue);
  int GetVariation(int AMonth) const;  // AMonth 1-12; 0 outside

  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::array<std::unique_ptr<TUndoSingle>, kCodes * kPeriods> FDollars;
  std::array<int, 12> FVariation;
};
