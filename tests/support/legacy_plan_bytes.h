#pragma once

#include "common/persist/memory_stream.h"
#include "support/legacy_bytes.h"

// The pastoral part of a plan's legacy record of file version AVersion for a plan without pastoral blocks: the empty
// block list, then the actual end covers those versions carried (twelve singles for 6112-6135, an empty series for
// 6136-6383).
inline TMemoryStream NoPastoralBlocks(int AVersion) {
  TLegacyBytes bytes;
  bytes.Int(0);
  if (AVersion >= 6112 && AVersion <= 6135)
    bytes.Zeros(12 * 4);
  else if (AVersion >= 6136 && AVersion <= 6383)
    bytes.Int(0);
  return bytes.Stream();
}
