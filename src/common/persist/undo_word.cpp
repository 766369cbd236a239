/*
 * Stores a 16-bit number whose setter is also the way in for both readers.
 */
#include "common/persist/undo_word.h"

#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

void TUndoWord::SetValue(int64_t AValue) {
  // Cut before comparing: 65536 becomes 0 and -1 becomes 65535, so setting 65536 over 0 is no
  // change.
  const auto value = static_cast<uint16_t>(AValue);
  if (value == FValue) return;
  RecordOld(FValue);
  FValue = value;
  Change();
}

void TUndoWord::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadUInt16()); }

void TUndoWord::WriteStream(TMemoryStream& AStream) const { AStream.WriteUInt16(FValue); }

void TUndoWord::Undo(double ABackTo) {
  // With records 5 and 7 and a current 9, undoing both restores 7, then 5, and gives three
  // notices.
  const uint16_t before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) {
    FValue = static_cast<const TUndoWordItem&>(AItem).Value;
    Change();
  });
  if (FValue != before) Change();
}

char TUndoWord::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  if (content != "null") SetValue(value_text::ParseInteger(content));
  return delimiter;
}
