// A live-weight distribution's file of arbitrary bytes, written to a temporary file and loaded. Loading may fail with
// the read error only, and then leaves the distribution cleared; a loaded one must answer its statistics and write
// itself again.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "model/stock/hist.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(hist)(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string path = WriteFuzzInputFile("hist_fuzz_", ".bin", data, size);
  if (path.empty()) return 0;
  THist hist;
  try {
    hist.LoadFromFile(path);
  } catch (const TReadError&) {
    if (hist.GetBinRange() != 0 || hist.GetCarry() != 0) std::abort();
  }
  std::remove(path.c_str());
  volatile float sink = hist.GetCount() + hist.GetMean() + hist.GetStDev() + hist.GetMinimum() + hist.GetMaximum() +
                        hist.CountAbove(hist.GetMean());
  (void)sink;
  TMemoryStream out;
  hist.WriteTo(out);
  return 0;
}
