#pragma once

#include <cstdint>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// An object's tagged stream, as a farm file holds it: for comparing a tree before and after a change.
inline std::vector<uint8_t> TaggedStream(const TUndoObject& AObject) {
  TMemoryStream stream;
  AObject.WriteStream2(stream);
  return stream.Bytes();
}
