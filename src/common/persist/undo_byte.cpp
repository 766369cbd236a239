/*
 * Holds a one-byte value whose changes can be undone. Stream and JSON reading both end in
 * SetValue, so loading goes through RecordOld and Change like any other edit, while Undo writes
 * FValue directly and so makes no new record.
 */
#include "common/persist/undo_byte.h"

#include "common/persist/memory_stream.h"
#include "common/persist/value_text.h"

void TUndoByte::SetValue(int64_t AValue) {
  // Narrowing comes before the comparison, so setting 256 over a held 0 counts as no change.
  const auto value = static_cast<uint8_t>(AValue);
  if (value == FValue) return;
  RecordOld(FValue);
  FValue = value;
  Change();
}

void TUndoByte::ReadStream(TMemoryStream& AStream) { SetValue(AStream.ReadByte()); }

void TUndoByte::WriteStream(TMemoryStream& AStream) const { AStream.WriteByte(FValue); }

void TUndoByte::Undo(double ABackTo) {
  const uint8_t before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoByteItem&>(AItem).Value; });
  if (FValue != before) Change();
}

char TUndoByte::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  size_t run = 0;
  while (run < content.size() && content[run] >= '0' && content[run] <= '9') ++run;
  // "3 (Open)" gives run 1 and stores 3; "null" or "-4" gives run 0 and stores 0.
  SetValue(run == 0 ? 0 : value_text::ParseInteger(std::string_view(content).substr(0, run)));
  return delimiter;
}

std::string TUndoByte::JSONContent() const {
  const std::string label = GetAltLabel();
  if (label.empty()) return XMLContent();
  return value_text::InQuotes(XMLContent() + " (" + json_text::Escape(label) + ")");
}
