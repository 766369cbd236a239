/*
 * Prices a contract from a table of fees by age in months, each fee an undoable value of its own.
 * FeeByAge turns an age into a table index. The fees and the LifetimeID follow the inherited
 * children, while the legacy record holds the head and the fees without the LifetimeID.
 */
#include "model/finance/agewise_contract.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/persist/stream_version.h"
#include "common/persist/undo_single.h"
#include "model/core/lifetime_id.h"

TAgewiseContract::TAgewiseContract(TUndoObject* AParent) : TContract(AParent) {
  for (auto& fee : FGrazingFee) fee = std::make_unique<TUndoSingle>(this);
}

TAgewiseContract::~TAgewiseContract() = default;

float TAgewiseContract::GetGrazingFee(int AIndex) const { return FGrazingFee.at(AIndex)->GetValue(); }

void TAgewiseContract::SetGrazingFee(int AIndex, float AValue) { FGrazingFee.at(AIndex)->SetValue(AValue); }

float TAgewiseContract::FeeByAge(float AAgeMonths) const {
  // Halves go to the even month, as the stored ages were always rounded.
  const double age = std::nearbyint(double{AAgeMonths});
  // Written as a negation so that NaN also gives 0. An age of -0.4 rounds to zero and still gets
  // fee 0.
  if (!(age >= 0) || age >= 1000) return 0;
  if (age < 5) return GetGrazingFee(0);
  // Month 5 gives index 1 and month 23 index 19. An age of 4.5 rounds to 4 and takes fee 0, while
  // 5.5 rounds to 6 and takes fee 2.
  if (age <= 23) return GetGrazingFee(static_cast<int>(age) - 4);
  return GetGrazingFee(kFees - 1);
}

void TAgewiseContract::SetGrazingFeeAndCarryForward(int AIndex, float AValue) {
  // The old fee must be read before it is overwritten, as the loop compares against it. With fees
  // 5, 5, 5, 7, setting index 0 to 6 gives 6, 6, 6, 7.
  const float old = GetGrazingFee(AIndex);
  SetGrazingFee(AIndex, AValue);
  for (int i = AIndex + 1; i < kFees && GetGrazingFee(i) == old; ++i) SetGrazingFee(i, AValue);
}

bool TAgewiseContract::IsFixedPrice(float APrice) const {
  for (const auto& fee : FGrazingFee)
    if (fee->GetValue() != APrice) return false;
  return true;
}

std::string TAgewiseContract::GetQAString() const {
  std::vector<float> fees;
  for (const auto& fee : FGrazingFee) fees.push_back(fee->GetValue());
  return JoinFees(fees);
}

TUndoObject* TAgewiseContract::GetChild(int AIndex) const {
  const int own = AIndex - TContract::GetChildCount();
  if (own >= 0 && own < kFees) return FGrazingFee[own].get();
  if (own == kFees) return FLifetimeID.get();
  return TContract::GetChild(AIndex);
}

int TAgewiseContract::GetChildID(int AIndex) const {
  // The LifetimeID has a fixed id instead of one that follows from its position.
  return AIndex - TContract::GetChildCount() == kFees ? kLifetimeIDTag : TContract::GetChildID(AIndex);
}

std::string TAgewiseContract::GetChildName(int AIndex) const {
  const int own = AIndex - TContract::GetChildCount();
  if (own >= 0 && own < kFees) return "GrazingFee" + std::to_string(own);
  if (own == kFees) return "LifetimeID";
  return TContract::GetChildName(AIndex);
}

void TAgewiseContract::ReadStream(TMemoryStream& AStream) {
  ReadLegacyHead(AStream, GetStreamVersion() >= 6303);
  for (auto& fee : FGrazingFee) fee->ReadStream(AStream);
}

void TAgewiseContract::WriteStream(TMemoryStream& AStream) const {
  WriteLegacyHead(AStream);
  for (const auto& fee : FGrazingFee) fee->WriteStream(AStream);
}
