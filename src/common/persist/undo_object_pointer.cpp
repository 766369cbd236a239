/*
 * Converts a reference between a live pointer and a list position. The writers recompute FIndex
 * from the pointer through StoredIndex, while the readers set FIndex alone and leave the pointer
 * as it was. Resolve must therefore run before the next write, which would otherwise replace the
 * position just read.
 */
#include "common/persist/undo_object_pointer.h"

#include <typeinfo>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_string.h"
#include "common/persist/value_text.h"

int32_t TUndoObjectPointer::StoredIndex() const {
  const TUndoObject* target = GetObject();
  // Refreshes the mutable FIndex even in const writers, so GetPIndex then agrees with what was
  // written.
  FIndex = target && FDataList ? FDataList->IndexOf(target) : -1;
  return FIndex;
}

void TUndoObjectPointer::Resolve() {
  // A stored -1 fails this test and clears the pointer.
  if (FDataList && FIndex >= 0 && FIndex < FDataList->GetCount())
    SetValue(FDataList->GetItem(FIndex));
  else
    SetValue(nullptr);
}

std::string TUndoObjectPointer::GetAltLabel() const {
  const TUndoObject* target = GetObject();
  if (!target || !FDataList || !FDataList->Holds(target)) return std::string();
  const TUndoObject* name = target->GetChildByName("name");
  if (!name) return std::string();
  const auto* text = dynamic_cast<const TUndoString*>(name);
  if (!text) throw std::bad_cast();
  return text->GetValue();
}

void TUndoObjectPointer::ReadStream(TMemoryStream& AStream) { FIndex = AStream.ReadInt32(); }

void TUndoObjectPointer::WriteStream(TMemoryStream& AStream) const { AStream.WriteInt32(StoredIndex()); }

int32_t TUndoObjectPointer::ParseJSONIndex(const std::string& AText) {
  size_t run = 0;
  while (run < AText.size() && (AText[run] == '-' || (AText[run] >= '0' && AText[run] <= '9'))) ++run;
  // For "12 (Barn)" the run stops at the blank with length 2, giving 12.
  return run == 0 ? -1 : value_text::ParseInteger(std::string_view(AText).substr(0, run));
}

char TUndoObjectPointer::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  const char delimiter = ReadJSONItem(AStream, content);
  FIndex = ParseJSONIndex(content);
  return delimiter;
}

std::string TUndoObjectPointer::XMLContent() const { return std::to_string(StoredIndex()); }

std::string TUndoObjectPointer::JSONContent() const {
  const std::string index = std::to_string(StoredIndex());
  const std::string label = GetAltLabel();
  if (label.empty()) return index;
  // The blank after the index keeps digits in the label out of ParseJSONIndex's run.
  return "\"" + index + " (" + json_text::Escape(label) + ")\"";
}
