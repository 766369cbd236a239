#include "common/series/month_keyed_item.h"

#include "common/persist/stream_version.h"
#include "common/persist/memory_stream.h"

TMonthKeyedItem::TMonthKeyedItem(TUndoObject* AParent)
    : TUndoObject(AParent),
      FMonthCode(std::make_unique<TUndoInteger>(this)),
      FSubCode(std::make_unique<TUndoInteger>(this)),
      FValid(std::make_unique<TUndoBoolean>(this)) {
  FValid->SetValue(true);
}

void TMonthKeyedItem::CopyFrom(const TMonthKeyedItem& AOther) {
  SetMonthCode(AOther.GetMonthCode());
  SetSubCode(AOther.GetSubCode());
  SetValid(AOther.GetValid());
}

TUndoObject* TMonthKeyedItem::GetChild(int AIndex) const {
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0: return FMonthCode.get();
    case 1: return FSubCode.get();
    case 2: return FValid.get();
    default: return nullptr;
  }
}

void TMonthKeyedItem::ReadStream(TMemoryStream& AStream) {
  FMonthCode->ReadStream(AStream);
  // Sub-codes came with file version 6339.
  if (GetStreamVersion() >= 6339)
    FSubCode->ReadStream(AStream);
  else
    FSubCode->SetValue(0);
  FValid->SetValue(true);
}

void TMonthKeyedItem::WriteStream(TMemoryStream& AStream) const {
  FMonthCode->WriteStream(AStream);
  FSubCode->WriteStream(AStream);
}
