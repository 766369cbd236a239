/*
 * Arithmetic on four stock totals in which each step scales, adds, clears or copies all four
 * together. The weights per head are derived from the totals on reading, so they need no updating
 * of their own. The opening and closing flags decide whether a balance is left whole or skipped,
 * and no step here changes them.
 */
#include "model/periods/transaction.h"

#include <stdexcept>

namespace {

// A negative count, which a subtraction can leave, gives 0 just as an empty one does.
float PerHead(float ATotal, float ACount) { return ACount > 0 ? static_cast<float>(static_cast<double>(ATotal) / ACount) : 0.0f; }

// The days of a split, which must be positive.
double SplitDays(float ADays) {
  const double days = ADays;
  // The negated comparison refuses NaN days as well as zero and negative ones.
  if (!(days > 0)) throw std::logic_error("Only a node of at least one day can be split.");
  return days;
}

}  // namespace

float TTransaction::GetLiveWt() const { return PerHead(FTotLiveWt, FCount); }
float TTransaction::GetCarcWt() const { return PerHead(FTotCarcWt, FCount); }
float TTransaction::GetWoolWt() const { return PerHead(FTotWoolWt, FCount); }

void TTransaction::Scale(double AFactor) {
  FCount = static_cast<float>(FCount * AFactor);
  FTotLiveWt = static_cast<float>(FTotLiveWt * AFactor);
  FTotCarcWt = static_cast<float>(FTotCarcWt * AFactor);
  FTotWoolWt = static_cast<float>(FTotWoolWt * AFactor);
}

void TTransaction::AddAdjacent(const TTransaction& ASource, bool AIsFirst, bool AIsLast) {
  // An opening balance takes the first period's value only, a closing balance the last period's.
  if ((FIsInitial && !AIsFirst) || (FIsFinal && !AIsLast)) return;
  AddScaled(ASource, 1);
}

void TTransaction::Clear() {
  FCount = 0;
  FTotLiveWt = 0;
  FTotCarcWt = 0;
  FTotWoolWt = 0;
}

void TTransaction::CopyFrom(const TTransaction& ASource) {
  FCount = ASource.FCount;
  FTotLiveWt = ASource.FTotLiveWt;
  FTotCarcWt = ASource.FTotCarcWt;
  FTotWoolWt = ASource.FTotWoolWt;
}

void TTransaction::KeepFirst(float AKeep, float ADays) {
  if (FIsInitial) return;
  // Keeping 3 of 12 days scales each total by 0.25.
  Scale(AKeep / SplitDays(ADays));
}

void TTransaction::KeepLast(float AKeep, float ADays) {
  if (FIsFinal) return;
  Scale(AKeep / SplitDays(ADays));
}
