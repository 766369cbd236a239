#include "common/series/missing_integer.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

TMissingInteger::TMissingInteger(TUndoObject* AParent)
    : TMissingObject(AParent), FValue(this) {}

void TMissingInteger::SetValue(int32_t AValue) {
  FValue.SetValue(AValue);
  SetExists(true);
}

void TMissingInteger::SetAsDate(double ADate) {
  // Whole days toward zero; a date-time outside the 32-bit day range is clamped rather than overflowing.
  double days = std::trunc(ADate);
  if (std::isnan(days)) days = 0;
  if (days < std::numeric_limits<int32_t>::min()) days = std::numeric_limits<int32_t>::min();
  if (days > std::numeric_limits<int32_t>::max()) days = std::numeric_limits<int32_t>::max();
  SetValue(static_cast<int32_t>(days));
}

std::string TMissingInteger::GetAsString() const { return GetMissing() ? std::string() : FValue.AsString(); }

void TMissingInteger::SetAsString(std::string_view AText) {
  if (IsBlank(AText)) {
    SetMissing(true);
    return;
  }
  // Converted before anything is stored, so a text that is not a number leaves flag and value as they were.
  SetValue(value_text::ParseInteger(AText));
}

void TMissingInteger::Annul() {
  TMissingObject::Annul();
  FValue.SetValue(0);
}

void TMissingInteger::Assign(const TMissingObject& AOther) {
  const auto* other = dynamic_cast<const TMissingInteger*>(&AOther);
  if (!other) throw std::invalid_argument("TMissingInteger.Assign needs a TMissingInteger");
  FValue.SetValue(other->GetValue());
  TMissingObject::Assign(AOther);
}

void TMissingInteger::ReadValueOnly(TMemoryStream& AStream) {
  FValue.ReadStream(AStream);
  SetExists(FValue.GetValue() > 0);
}

void TMissingInteger::WriteValueOnly(TMemoryStream& AStream) const { FValue.WriteStream(AStream); }

TUndoObject* TMissingInteger::GetChild(int AIndex) const {
  // The value is a part of the object; a caller that holds it const still reaches it to walk the tree.
  return AIndex == 1 ? const_cast<TUndoInteger*>(&FValue) : TMissingObject::GetChild(AIndex);
}

void TMissingInteger::ReadStream(TMemoryStream& AStream) {
  TMissingObject::ReadStream(AStream);
  FValue.ReadStream(AStream);
}

void TMissingInteger::WriteStream(TMemoryStream& AStream) const {
  TMissingObject::WriteStream(AStream);
  FValue.WriteStream(AStream);
}
