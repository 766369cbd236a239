// The zip container over arbitrary bytes: open, list and extract every entry, whatever its method (the LZMA, XZ and
// WavPack entries go through our own decoders), and map every entry name into a folder. Only the container's own
// error may end a run; what extraction returns must have the declared size and CRC-32, and a mapped name must stay
// inside the folder.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/zip/crc32.h"
#include "platform/zip/lib_zip_container.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_folder.h"

namespace {

// Far below the program's limit. Decoding takes time in proportion to the output, which only the limit bounds (a few
// hundred bytes of bzip2 rightly unpack to megabytes of zeros); under the sanitizers 4 MiB stays well inside the
// fuzzer's 2-second timeout, and every seed is smaller.
constexpr uint64_t kFuzzMaxEntrySize = uint64_t(4) << 20;

void CheckEntryPath(const std::string& AName) {
  const std::filesystem::path folder = "/fuzz/unpacked";
  try {
    const std::filesystem::path path = ZipEntryPath(folder, AName);
    const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) std::abort();
  } catch (const TZipError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TLibZipContainer zip;
  std::unique_ptr<TZipArchive> archive;
  try {
    archive = zip.Open(std::vector<uint8_t>(data, data + size));
  } catch (const TZipError&) {
    return 0;
  }
  for (size_t i = 0; i < archive->Count(); ++i) {
    const TZipEntryInfo entry = archive->Entry(i);
    CheckEntryPath(entry.FName);
    try {
      const std::vector<uint8_t> bytes = archive->Extract(i, kFuzzMaxEntrySize);
      if (bytes.size() != entry.FSize || Crc32(bytes) != entry.FCRC) std::abort();
    } catch (const TZipError&) {
    }
  }
  return 0;
}
