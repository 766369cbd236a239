// The news banner's replies and cache, outside bytes; the first byte picks the reader: 0 the latest-banner reply,
// 1 the picture reply written to a file (its size never above the reply's), 2 the cache text file. Anything else (a
// crash, a sanitizer report, an exception) is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cloud/cloud_banner.h"
#include "cloud/cloud_connect.h"
#include "support/fuzz_globals.h"
#include "support/fuzz_target.h"

FUZZ_TARGET(cloud_banner)(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const TFuzzGlobals globals;
  static TCloudConnect connect(nullptr);
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("cloud_banner_fuzz" + std::to_string(getpid()))).string();
  TCloudBanner banner(connect);
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: banner.Latest().ReadReply(text); break;
    case 1: {
      std::filesystem::remove(path);
      if (TCloudBanner::WriteImageReply(text, path) && std::filesystem::file_size(path) > text.size()) std::abort();
      break;
    }
    default: {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
      banner.Current().ReadFromFile(path);
      if (banner.Current().URL.size() > text.size()) std::abort();
      break;
    }
  }
  return 0;
}
