/*
 * Keeps a double with undo. Stream and JSON input go through SetValue and so are recorded as
 * changes, while Undo assigns FValue directly to avoid recording its own steps.
 */
#include "common/persist/undo_double.h"

#include <cmath>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

// NaN never equals itself, so setting NaN over NaN is recorded and announced again.
void TUndoDouble::SetValue(double AValue) {
  // A zero keeps its sign: -0.0 equals 0.0 but is written apart, so a write, read and write must carry it.
  if (AValue == FValue && std::signbit(AValue) == std::signbit(FValue)) return;
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

void TUndoDouble::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadDouble()); }

void TUndoDouble::WriteStream(TMemoryStream& AStream) const { AStream.WriteDouble(FValue); }

void TUndoDouble::Undo(double ABackTo) {
  const double before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoDoubleItem&>(AItem).Value; });
  // For the same reason, an undo that starts or ends on NaN sends a notice.
  if (!(FValue == before)) Change();
}

char TUndoDouble::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  // JSONContent writes NaN and the infinities as null, so reading them back leaves the held value
  // alone.
  if (content != "null") SetValue(value_text::ParseNumber(content));
  return delimiter;
}

std::string TUndoDouble::XMLContent() const { return FormatGeneral(FValue); }

// JSON has no number form for NaN or the infinities.
std::string TUndoDouble::JSONContent() const { return std::isfinite(FValue) ? XMLContent() : "null"; }
