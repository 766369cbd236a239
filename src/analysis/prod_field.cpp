/*
 * Keeps the twelve amounts of one quantity in a single array and derives incoming, outgoing, start
 * and gain from them on request. GetByIndex takes the slot order while names follow the child
 * order, and kSlotChild leads from one to the other. The switches are looked up in the owning tree
 * at each call, so changing one alters the derived amounts without a new fill.
 */
#include "analysis/prod_field.h"

#include <cmath>

#include "analysis/prod_data.h"
#include "analysis/prod_period.h"

namespace {

// Child positions of the slots, by slot.
constexpr int kSlotChild[TProdField::kValueCount] = {0, 1, 2, 3, 5, 7, 9, 10, 11, 6, 4, 8};

}  // namespace

// The order must match the getters' positions in FValues, since a name's index is also its child's
// index.
const char* const TProdField::kValueNames[kValueCount] = {"Initial", "Bought", "TrIn", "WeanIn", "Found",   "Died",
                                                          "Lost",    "Sold",   "Shear", "TrOut", "WeanOut", "Final"};

TProdField::TProdField(TProdPeriod* APeriod)
    : TDataNode(static_cast<TDataNode*>(APeriod)),
      FPeriod(APeriod),
      FValues{TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this),
              TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this),
              TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this), TDataNodeParent(this)} {}

TProdField::~TProdField() = default;

TProdData* TProdField::GetOwner() const { return FPeriod ? FPeriod->GetOwner() : nullptr; }

std::string TProdField::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kValueCount ? kValueNames[AIndex] : std::string();
}

TDataNode* TProdField::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < kValueCount ? &FValues[static_cast<size_t>(AIndex)] : nullptr;
}

TProdValue* TProdField::GetByIndex(int AIndex) const {
  // Slot pvShear is 11 and kSlotChild[11] is 8, the position GetShear reads.
  return AIndex >= 0 && AIndex < kValueCount ? &FValues[static_cast<size_t>(kSlotChild[AIndex])] : nullptr;
}

float TProdField::GetIncoming() const {
  const TProdData* owner = GetOwner();
  double sum = static_cast<double>(GetBought().GetValue()) + GetTrIn().GetValue() + GetWeanIn().GetValue();
  if (owner && owner->ValueLostFound) sum += GetFound().GetValue();
  return static_cast<float>(sum);
}

float TProdField::GetOutgoing() const {
  const TProdData* owner = GetOwner();
  double sum = static_cast<double>(GetSold().GetValue()) + GetShear().GetValue() + GetTrOut().GetValue() +
               GetWeanOut().GetValue();
  if (owner && owner->ValueDeaths) sum += GetDied().GetValue();
  if (owner && owner->ValueLostFound) sum += GetLost().GetValue();
  return static_cast<float>(sum);
}

float TProdField::GetStart() const {
  return static_cast<float>(static_cast<double>(GetInitial().GetValue()) + GetIncoming() - GetOutgoing());
}

float TProdField::GetGain() const {
  // With Initial 100, incoming 20 and outgoing 30, Start is 90, so a Final of 95 gives a gain of
  // 5.
  const float gain = static_cast<float>(static_cast<double>(GetFinal().GetValue()) - GetStart());
  return std::fabs(gain) < 0.01f ? 0.0f : gain;
}

bool TProdField::GetAny() const {
  // Deaths, losses and finds count here only while their switches are on.
  return GetInitial().GetValue() > 0 || GetIncoming() > 0 || GetOutgoing() > 0 || GetFinal().GetValue() > 0;
}

void TProdField::IncFrom(const TProdField& AFrom, bool AIsFirst, bool AIsLast) {
  for (int i = 0; i < kValueCount; ++i) {
    // Flows add up, but opening and closing stock do not: months running 100 to 110 and 110 to 115
    // give Initial 100 and Final 115.
    if (i == 0 && !AIsFirst) continue;
    if (i == kValueCount - 1 && !AIsLast) continue;
    FValues[static_cast<size_t>(i)].Inc(AFrom.FValues[static_cast<size_t>(i)].GetValue());
  }
}
