#include "common/persist/undo_single.h"

#include <cmath>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

void TUndoSingle::SetValue(float AValue) {
  // A zero keeps its sign: -0.0 equals 0.0 but is written apart, so a write, read and write must carry it.
  if (Holds(AValue)) return;
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

void TUndoSingle::ReadStream(TMemoryStream& AStream) {
  const float value = AStream.ReadSingle();
  if (!std::isnan(value)) SetValue(value);
}

void TUndoSingle::WriteStream(TMemoryStream& AStream) const { AStream.WriteSingle(FValue); }

void TUndoSingle::Undo(double ABackTo) {
  const float before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoSingleItem&>(AItem).Value; });
  if (!(FValue == before)) Change();
}

char TUndoSingle::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  if (content != "null") SetValue(static_cast<float>(value_text::ParseNumber(content)));
  return delimiter;
}

std::string TUndoSingle::XMLContent() const {
  const double value = FValue;
  // Rounding to 8 decimals goes through a 64-bit whole number, which holds it only below 9.2E10.
  if (!std::isfinite(value) || std::fabs(value) >= 9.2e10) return FormatGeneral(value);
  return FormatGeneral(RoundHalfEven(value * 1e8) / 1e8);
}

std::string TUndoSingle::JSONContent() const { return std::isfinite(FValue) ? XMLContent() : "null"; }
