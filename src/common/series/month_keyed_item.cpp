#include "common/series/month_keyed_item.h"

#include "common/persist/stream_version.h"
#include "common/persist/memory_stream.h"

TMonthKeyedItem::TMonthKeyedItem(TUndoObject* AParent)
    : TUndoObject(AParent),
      FMonthCode(this),
      FSubCode(this),
      FValid(this) {
  FValid.SetValue(true);
}

void TMonthKeyedItem::CopyFrom(const TMonthKeyedItem& AOther) {
  SetMonthCode(AOther.GetMonthCode());
  SetSubCode(AOther.GetSubCode());
  SetValid(AOther.GetValid());
}

TUndoObject* TMonthKeyedItem::GetChild(int AIndex) const {
  // The children are parts of the entry; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TMonthKeyedItem*>(this);
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return &self->FMonthCode;
    case 1: return &self->FSubCode;
    case 2: return &self->FValid;
    default: return nullptr;
  }
}

void TMonthKeyedItem::ReadStream(TMemoryStream& AStream) {
  FMonthCode.ReadStream(AStream);
  // Sub-codes came with file version 6339.
  if (GetStreamVersion() >= 6339)
    FSubCode.ReadStream(AStream);
  else
    FSubCode.SetValue(0);
  FValid.SetValue(true);
}

void TMonthKeyedItem::WriteStream(TMemoryStream& AStream) const {
  FMonthCode.WriteStream(AStream);
  FSubCode.WriteStream(AStream);
}
