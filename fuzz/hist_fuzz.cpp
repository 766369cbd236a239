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

namespace {

const std::string& TemporaryFile() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("hist_fuzz_" + std::to_string(getpid()) + ".bin")).string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TFuzzGlobals globals;
  const std::string& path = TemporaryFile();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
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
