/*
 * Keeps a day number as an undoable double. Stream and JSON input pass through SetValue, which
 * records the old value before replacing it; Undo assigns FValue itself and sends at most one
 * notice, after the last record is put back.
 */
#include "common/persist/undo_date.h"

#include <cmath>
#include <limits>

#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

void TUndoDate::SetValue(double AValue) {
  // A zero keeps its sign, as the other number types keep it: -0.0 equals 0.0 but is written apart.
  if (AValue == FValue && std::signbit(AValue) == std::signbit(FValue)) return;
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

int32_t TUndoDate::AsInt() const {
  // The negated test also catches NaN, which fails every comparison and gives 0x7FFFFFFF; casting
  // such a value to int32_t would be undefined behaviour.
  if (!(std::fabs(FValue) < 2147483647.0)) return FValue < 0 ? std::numeric_limits<int32_t>::min() : 0x7FFFFFFF;
  // The cast cuts toward zero: 2.75 gives 2 and -1.25 gives -1.
  return static_cast<int32_t>(FValue);
}

void TUndoDate::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadDouble()); }

void TUndoDate::WriteStream(TMemoryStream& AStream) const { AStream.WriteDouble(FValue); }

void TUndoDate::Undo(double ABackTo) {
  const double before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoDateItem&>(AItem).Value; });
  if (!(FValue == before)) Change();
}

char TUndoDate::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // A null is skipped, so the value already held stays.
  if (content != "null") SetValue(value_text::ParseDate(content));
  return delimiter;
}

std::string TUndoDate::XMLContent() const { return FValue == 0 ? std::string() : value_text::FormatDate(FValue); }

std::string TUndoDate::JSONContent() const {
  const std::string text = XMLContent();
  return text.empty() ? "null" : value_text::InQuotes(text);
}
