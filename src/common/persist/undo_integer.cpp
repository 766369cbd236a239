/*
 * Keeps a 32-bit integer with undo. SetValue is the way in for stream and JSON input, and it
 * records the old value before overwriting it; Undo bypasses it and sends its own notices.
 */
#include "common/persist/undo_integer.h"

#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

void TUndoInteger::SetValue(int32_t AValue) {
  if (AValue == FValue) return;
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

// Zero counts too, and so do recorded earlier values: a held -1 with a recorded 0 gives true.
bool TUndoInteger::AnyPositive() const {
  if (FValue >= 0) return true;
  for (size_t i = 0; i < GetRecordCount(); ++i)
    if (static_cast<const TUndoIntegerItem&>(GetRecord(i)).Value >= 0) return true;
  return false;
}

void TUndoInteger::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadInt32()); }

void TUndoInteger::WriteStream(TMemoryStream& AStream) const { AStream.WriteInt32(FValue); }

void TUndoInteger::Undo(double ABackTo) {
  const int32_t before = FValue;
  // Listeners get a notice for each record put back, with FValue already at that step's value, and
  // one more at the end if the result differs from the start.
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) {
    FValue = static_cast<const TUndoIntegerItem&>(AItem).Value;
    Change();
  });
  if (FValue != before) Change();
}

char TUndoInteger::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  size_t run = 0;
  while (run < content.size() && (content[run] == '-' || (content[run] >= '0' && content[run] <= '9'))) ++run;
  // "12 (Open)" stores 12; text without a leading digit or minus, such as "null", stores -1.
  SetValue(run == 0 ? -1 : value_text::ParseInteger(std::string_view(content).substr(0, run)));
  return delimiter;
}

std::string TUndoInteger::JSONContent() const {
  const std::string label = GetAltLabel();
  if (label.empty()) return AsString();
  return value_text::InQuotes(AsString() + " (" + json_text::Escape(label) + ")");
}
