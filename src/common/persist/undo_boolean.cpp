/*
 * Changes a flag through SetValue, also when reading, so that reads are recorded and notified like
 * edits; Undo alone writes FValue directly.
 */
#include "common/persist/undo_boolean.h"

#include "common/persist/memory_stream.h"

void TUndoBoolean::SetValue(bool AValue) {
  if (AValue == FValue) return;
  // The old value must be recorded before it is overwritten; an equal value leaves neither record
  // nor notice.
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

void TUndoBoolean::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadByte() != 0); }

void TUndoBoolean::WriteStream(TMemoryStream& AStream) const { AStream.WriteByte(FValue ? 1 : 0); }

void TUndoBoolean::Undo(double ABackTo) {
  const bool before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoBooleanItem&>(AItem).Value; });
  // Compared once after all records are undone: true, false, true sends no notice.
  if (FValue != before) Change();
}

char TUndoBoolean::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  if (content != "null") SetValue(content == "true");
  return delimiter;
}
