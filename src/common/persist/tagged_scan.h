#pragma once

#include <cstddef>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// Looks into a stored tagged form without making anything: whether it holds a child, and what that child's form
// holds. A reader that would otherwise build defaults only to have the stored form replace them asks first. Both
// raise TReadError on a form that cannot be walked; the caller restores the position. And the quick path of a reader
// whose children are held in place.

// A compact integer of the tagged form, as TUndoObject::ReadInt reads it: most take one byte, read here in place.
inline int ReadTaggedInt(TMemoryStream& AStream) {
  const bool oneByte = AStream.Remaining() > 0 && AStream.Bytes()[AStream.Position()] < 254;
  return oneByte ? static_cast<int>(AStream.ReadByte()) : TUndoObject::ReadInt(AStream);
}

// The tagged id of AChild among AOwner's children; -1 when it is none of them.
inline int TaggedIDOf(const TUndoObject& AOwner, const TUndoObject& AChild) {
  for (int i = 0, n = AOwner.GetChildCount(); i < n; ++i)
    if (AOwner.GetChild(i) == &AChild) return AOwner.GetChildID(i);
  return -1;
}

// Whether the tagged form at the stream's position holds child AID, some stored copy of it passing AHolds (called
// at that copy's form, free to move the position). The position then stands after the form.
template <class THolds>
bool TaggedFormHoldsChild(TMemoryStream& AStream, int AID, const THolds& AHolds) {
  bool held = false;
  const int count = ReadTaggedInt(AStream);
  for (int k = 0; k < count; ++k) {
    const int size = ReadTaggedInt(AStream);
    const int id = ReadTaggedInt(AStream);
    const size_t at = AStream.Position();
    if (!held && id == AID) {
      held = AHolds(AStream);
      AStream.SetPosition(at);
    }
    AStream.Seek(size);
  }
  return held;
}

// Reads a tagged form that holds AParts children written in the order of their ids 0 .. AParts - 1, handing each id to
// AReadPart at that child's form. False for any other form (another count, a child out of order or larger than the
// data left), the position then wherever the walk stopped: the caller reads the form again from its start through
// the general reader, which finds each child by its id.
template <class TReadPart>
bool ReadTaggedPartsInOrder(TMemoryStream& AStream, int AParts, const TReadPart& AReadPart) {
  if (ReadTaggedInt(AStream) != AParts) return false;
  for (int k = 0; k < AParts; ++k) {
    const int size = ReadTaggedInt(AStream);
    if (ReadTaggedInt(AStream) != k || static_cast<size_t>(size) > AStream.Remaining()) return false;
    AReadPart(k);
  }
  return true;
}
