/*
 * Picks the acquisition's or the full transfer's record when writing, by the stream layout in
 * force.
 */
#include "model/events/wean_in.h"

#include "common/persist/stream_version.h"

void TWeanIn::WriteStream(TMemoryStream& AStream) const {
  if (GetLegacyLayout6371())
    TAcquire::WriteStream(AStream);
  else
    TTransferIn::WriteStream(AStream);
}
