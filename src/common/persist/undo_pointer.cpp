/*
 * Every real change follows one order: the old pointer is recorded, the new one stored, then
 * owners are notified; Undo notifies once, after all restoring.
 */
#include "common/persist/undo_pointer.h"

void TUndoPointer::SetValue(void* AValue) {
  if (AValue == FValue) return;
  RecordOld(FValue);
  FValue = AValue;
  Change();
}

void TUndoPointer::Undo(double ABackTo) {
  void* const before = FValue;
  UndoRecords(ABackTo, [this](const TUndoItem& AItem) { FValue = static_cast<const TUndoPointerItem&>(AItem).Value; });
  if (FValue != before) Change();
}

char TUndoPointer::ReadJSON(TMemoryStream& AStream) {
  std::string content;
  return ReadJSONItem(AStream, content);
}
