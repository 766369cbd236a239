/*
 * Keeps three single values as undoable children, numbered after the inherited ones, and streams
 * them in that same order. The getters pass on the children's current values, and with no setters
 * here the values arrive through the readers.
 */
#include "model/land/old_target_point.h"

#include "common/persist/undo_single.h"

TOldTargetPoint::TOldTargetPoint(TUndoObject* AParent)
    : TFarmObject(AParent),
      FRangeAbove(std::make_unique<TUndoSingle>(this)),
      FRangeBelow(std::make_unique<TUndoSingle>(this)),
      FTargetCover(std::make_unique<TUndoSingle>(this)) {}

TOldTargetPoint::~TOldTargetPoint() = default;

float TOldTargetPoint::GetRangeAbove() const { return FRangeAbove->GetValue(); }

float TOldTargetPoint::GetRangeBelow() const { return FRangeBelow->GetValue(); }

float TOldTargetPoint::GetTargetCover() const { return FTargetCover->GetValue(); }

TUndoObject* TOldTargetPoint::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0: return FRangeAbove.get();
    case 1: return FRangeBelow.get();
    case 2: return FTargetCover.get();
    default: return TFarmObject::GetChild(AIndex);
  }
}

std::string TOldTargetPoint::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"RangeAbove", "RangeBelow", "TargetCover"};
  // An inherited index gives a negative number here, so both bounds are tested before the table is
  // used.
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 3 ? kNames[i] : TFarmObject::GetChildName(AIndex);
}

void TOldTargetPoint::ReadStream(TMemoryStream& AStream) {
  // The inherited part is skipped because this form holds no name; the order must match
  // WriteStream.
  FRangeAbove->ReadStream(AStream);
  FRangeBelow->ReadStream(AStream);
  FTargetCover->ReadStream(AStream);
}

void TOldTargetPoint::WriteStream(TMemoryStream& AStream) const {
  FRangeAbove->WriteStream(AStream);
  FRangeBelow->WriteStream(AStream);
  FTargetCover->WriteStream(AStream);
}
