/*
 * Holds an old velvet record of three stored values, plus a head count and a yield per head that
 * live only in memory. CalculateYield fills the yield from weight and age, and the total
 * multiplies it by the head count. The getters for head and yield check the Exists flag, so
 * clearing it hides the figures without erasing them.
 */
#include "model/stock/old_velvet.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"

TOldVelvet::TOldVelvet(TUndoObject* AParent)
    : TUndoObject(AParent),
      FAdjustVelvet(std::make_unique<TUndoSingle>(this)),
      FExists(std::make_unique<TUndoBoolean>(this)),
      FVelvetDate(std::make_unique<TUndoInteger>(this)) {
  FAdjustVelvet->SetValue(1);
  FVelvetDate->SetValue(1);
}

TOldVelvet::~TOldVelvet() = default;

float TOldVelvet::GetAdjustVelvet() const { return FAdjustVelvet->GetValue(); }
void TOldVelvet::SetAdjustVelvet(float AValue) { FAdjustVelvet->SetValue(AValue); }
bool TOldVelvet::GetExists() const { return FExists->GetValue(); }
void TOldVelvet::SetExists(bool AValue) { FExists->SetValue(AValue); }
int32_t TOldVelvet::GetVelvetDate() const { return FVelvetDate->GetValue(); }
void TOldVelvet::SetVelvetDate(int32_t AValue) { FVelvetDate->SetValue(AValue); }

int TOldVelvet::GetNumberVelveted() const { return GetExists() ? FNumberVelveted : 0; }

float TOldVelvet::GetYieldPerHead() const { return GetExists() ? FYieldPerHead : 0.0f; }

float TOldVelvet::GetYieldTotal() const { return static_cast<float>(GetNumberVelveted()) * GetYieldPerHead(); }

// Wraps round the year: 1 gives 24, while 5 gives 4.
int32_t TOldVelvet::PreVelvetHm() const { return GetVelvetDate() == 1 ? 24 : GetVelvetDate() - 1; }

// With an adjustment of 1, a 24-month stag is expected to weigh 24 * 3.54 + 34.2 = 119.16 kg. At
// 139.16 kg it gains 20 * 0.005 = 0.1 on top of 24 * 0.048 = 1.152, giving 1.252 kg.
void TOldVelvet::CalculateYield(float ALwt, int AAge, bool AMixedAge) {
  const float age = AMixedAge ? 48.0f : static_cast<float>(AAge);  // months
  float byWeight = 0;
  // Up to and including 20 months weight plays no part, so age alone sets the yield.
  if (age > 20) {
    const float expected = AMixedAge ? 190.0f : age * 3.54f + 34.2f;  // kg live weight
    byWeight = (ALwt - expected) * 0.005f;
  }
  FYieldPerHead = std::max(0.0f, GetAdjustVelvet() * (age * 0.048f + byWeight));
}

TUndoObject* TOldVelvet::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FAdjustVelvet.get();
    case 1: return FExists.get();
    case 2: return FVelvetDate.get();
    default: return nullptr;
  }
}

std::string TOldVelvet::GetChildName(int AIndex) const {
  switch (AIndex) {
    case 0: return "AdjustVelvet";
    case 1: return "Exists";
    case 2: return "VelvetDate";
    default: return TUndoObject::GetChildName(AIndex);
  }
}

// The stream puts VelvetDate before Exists, unlike the child order, so neither order can be
// derived from the other.
void TOldVelvet::ReadStream(TMemoryStream& AStream) {
  FAdjustVelvet->ReadStream(AStream);
  FVelvetDate->ReadStream(AStream);
  FExists->ReadStream(AStream);
}

void TOldVelvet::WriteStream(TMemoryStream& AStream) const {
  FAdjustVelvet->WriteStream(AStream);
  FVelvetDate->WriteStream(AStream);
  FExists->WriteStream(AStream);
}
