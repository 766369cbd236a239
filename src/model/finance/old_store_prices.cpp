/*
 * Stores the prices in one flat array of undoable values, six per class code, so period 2 of code
 * 13 sits at 13 * 6 + 2 - 1 = 79. Reading and writing the stream walk that array in order.
 */
#include "model/finance/old_store_prices.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"

TOldStorePrices::TOldStorePrices(TUndoObject* AParent) : TFarmObject(AParent) {
  for (auto& value : FDollars) value = std::make_unique<TUndoSingle>(this);
  FVariation.fill(100);
}

TOldStorePrices::~TOldStorePrices() = default;

float TOldStorePrices::GetDollars(int ACode, int APeriod) const {
  static constexpr int kMixed[] = {3, 13, 25, 5, 16, 29};
  // Remapping comes before the range check, which would otherwise reject these codes.
  if (ACode >= kCodes && ACode < kCodes + 6) ACode = kMixed[ACode - kCodes];
  if (ACode < 0 || ACode >= kCodes || APeriod < 1 || APeriod > kPeriods) return 0;
  return FDollars[ACode * kPeriods + APeriod - 1]->GetValue();
}

void TOldStorePrices::SetDollars(int ACode, int APeriod, float AValue) {
  if (ACode < 0 || ACode >= kCodes || APeriod < 1 || APeriod > kPeriods) return;
  FDollars[ACode * kPeriods + APeriod - 1]->SetValue(AValue);
}

int TOldStorePrices::GetVariation(int AMonth) const { return AMonth >= 1 && AMonth <= 12 ? FVariation[AMonth - 1] : 0; }

void TOldStorePrices::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  // An older file holds 29 rows, 174 values; reading 180 would consume what follows in the stream.
  // The last row is then zeroed, replacing anything held before.
  const int rows = GetStreamVersion() > 5546 ? kCodes : kCodes - 1;
  for (int i = 0; i < rows * kPeriods; ++i) FDollars[i]->ReadStream(AStream);
  for (int i = rows * kPeriods; i < kCodes * kPeriods; ++i) FDollars[i]->SetValue(0);
}

void TOldStorePrices::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  for (const auto& value : FDollars) value->WriteStream(AStream);
}
