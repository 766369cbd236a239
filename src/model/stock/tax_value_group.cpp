/*
 * Stores a fixed set of numbers as undo objects owned by the group, reached by index, as named
 * children after the inherited ones, or as a plain run of values in a stream. Reading and writing
 * walk the same array, so its order is the record's format.
 */
#include "model/stock/tax_value_group.h"

#include <string>

#include "common/persist/undo_single.h"

TTaxValueGroup::TTaxValueGroup(TUndoObject* AParent) : TFarmObject(AParent) {
  for (auto& value : FValues) value = std::make_unique<TUndoSingle>(this);
}

TTaxValueGroup::~TTaxValueGroup() = default;

float TTaxValueGroup::GetByIndex(int AIndex) const {
  return AIndex >= 0 && AIndex < kValues ? FValues[static_cast<size_t>(AIndex)]->GetValue() : 0.0f;
}

void TTaxValueGroup::SetByIndex(int AIndex, float AValue) {
  if (AIndex >= 0 && AIndex < kValues) FValues[static_cast<size_t>(AIndex)]->SetValue(AValue);
}

void TTaxValueGroup::Clear() {
  for (auto& value : FValues) value->SetValue(0);
}

// A suppressed group, or one without a farm, skips the farm's notice, but the change still goes on
// to the base class.
void TTaxValueGroup::Change() {
  if (!GetSuppressed())
    if (TFarmObject* farm = GetFarm()) farm->TouchFinancial();
  TFarmObject::Change();
}

TUndoObject* TTaxValueGroup::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  // Lower indexes belong to the base class, so they are passed on unshifted.
  if (i >= 0 && i < kValues) return FValues[static_cast<size_t>(i)].get();
  return TFarmObject::GetChild(AIndex);
}

std::string TTaxValueGroup::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kValues) return "TaxValues" + std::to_string(i);
  return TFarmObject::GetChildName(AIndex);
}

void TTaxValueGroup::ReadStream(TMemoryStream& AStream) {
  for (auto& value : FValues) value->ReadStream(AStream);
}

void TTaxValueGroup::WriteStream(TMemoryStream& AStream) const {
  for (const auto& value : FValues) value->WriteStream(AStream);
}
