#include "common/series/month_keyed_item.h"

#include "common/persist/stream_version.h"
#include "common/persist/memory_stream.h"
#include "common/persist/tagged_scan.h"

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

void TMonthKeyedItem::ReadStream2(TMemoryStream& AStream) {
  // A farm reads an entry for every month its series hold, each written as its parts in order: read so, each goes
  // straight into its part. Any other form (an older or damaged one) is read again from its start by the general
  // reader; the leaves read a second time take the same values again.
  const size_t start = AStream.Position();
  const bool inOrder = ReadTaggedPartsInOrder(AStream, GetChildCount(), [&](int AID) {
    if (AID == 0)
      FMonthCode.TUndoInteger::ReadStream(AStream);
    else if (AID == 1)
      FSubCode.TUndoInteger::ReadStream(AStream);
    else if (AID == 2)
      FValid.TUndoBoolean::ReadStream(AStream);
    else
      GetChild(AID)->ReadStream2(AStream);
  });
  if (inOrder) return;
  AStream.SetPosition(start);
  TUndoObject::ReadStream2(AStream);
}
