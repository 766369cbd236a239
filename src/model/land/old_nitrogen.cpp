/*
 * Loads and saves the inherited record, then four 4-byte integers in array order; both methods
 * must keep the same layout.
 */
#include "model/land/old_nitrogen.h"

#include "common/persist/memory_stream.h"

void TOldNitrogen::ReadStream(TMemoryStream& AStream) {
  TStoreObject::ReadStream(AStream);
  for (int32_t& value : FValues) value = AStream.ReadInt32();
}

void TOldNitrogen::WriteStream(TMemoryStream& AStream) const {
  TStoreObject::WriteStream(AStream);
  for (const int32_t value : FValues) AStream.WriteInt32(value);
}
