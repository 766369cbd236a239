/*
 * Holds twelve monthly fees as separate undoable values and offers them by month number, as named
 * children and as a legacy record. Months count from 1 while the array counts from 0, so the
 * accessors subtract 1. The child methods place the fees straight after the base class's children,
 * with LifetimeID last; the three must agree on that order.
 */
#include "model/finance/monthly_contract.h"

#include <string>
#include <vector>

#include "common/persist/undo_single.h"
#include "model/core/lifetime_id.h"

TMonthlyContract::TMonthlyContract(TUndoObject* AParent) : TContract(AParent) {
  for (auto& fee : FMonthlyFee) fee = std::make_unique<TUndoSingle>(this);
}

TMonthlyContract::~TMonthlyContract() = default;

// Month 0 wraps to a huge index, so at() rejects it just as it does 13.
float TMonthlyContract::GetMonthlyFee(int AMonth) const { return FMonthlyFee.at(AMonth - 1)->GetValue(); }

void TMonthlyContract::SetMonthlyFee(int AMonth, float AValue) { FMonthlyFee.at(AMonth - 1)->SetValue(AValue); }

void TMonthlyContract::SetMonthlyFeeAndCarryForward(int AMonth, float AValue) {
  // Read before the write, since the old fee decides how far the change runs. With fees 5, 5, 7, 5
  // from January, setting January to 6 gives 6, 6, 7, 5.
  const float old = GetMonthlyFee(AMonth);
  SetMonthlyFee(AMonth, AValue);
  for (int m = AMonth + 1; m <= 12 && GetMonthlyFee(m) == old; ++m) SetMonthlyFee(m, AValue);
}

std::string TMonthlyContract::GetQAString() const {
  std::vector<float> fees;
  for (const auto& fee : FMonthlyFee) fees.push_back(fee->GetValue());
  return JoinFees(fees);
}

TUndoObject* TMonthlyContract::GetChild(int AIndex) const {
  const int own = AIndex - TContract::GetChildCount();
  if (own >= 0 && own < 12) return FMonthlyFee[own].get();
  if (own == 12) return FLifetimeID.get();
  return TContract::GetChild(AIndex);
}

int TMonthlyContract::GetChildID(int AIndex) const {
  // The twelve fees keep the base class's ids; LifetimeID has a fixed tag instead of one that
  // follows its position.
  return AIndex - TContract::GetChildCount() == 12 ? kLifetimeIDTag : TContract::GetChildID(AIndex);
}

std::string TMonthlyContract::GetChildName(int AIndex) const {
  const int own = AIndex - TContract::GetChildCount();
  if (own >= 0 && own < 12) return "MonthlyFee" + std::to_string(own + 1);
  if (own == 12) return "LifetimeID";
  return TContract::GetChildName(AIndex);
}

// The reserved word is read whatever the version, unlike the other contracts'.
void TMonthlyContract::ReadStream(TMemoryStream& AStream) {
  ReadLegacyHead(AStream, true);
  // Same January-first order as WriteStream.
  for (auto& fee : FMonthlyFee) fee->ReadStream(AStream);
}

void TMonthlyContract::WriteStream(TMemoryStream& AStream) const {
  WriteLegacyHead(AStream);
  for (const auto& fee : FMonthlyFee) fee->WriteStream(AStream);
}
