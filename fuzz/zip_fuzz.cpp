// The zip container over arbitrary bytes: open (a copy, and in place), list and extract every entry, whatever its
// method (the LZMA, XZ and WavPack entries go through our own decoders), and map every entry name into a folder. Only
// the container's own error may end a run; what extraction returns must have the declared size and CRC-32, and a
// mapped name must stay inside the folder. Extracting in place hands the entry's head to a check first: the head must
// be the start of what extraction returns, and a check that refuses ends the extraction with its own error.
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/zip/crc32.h"
#include "platform/zip/lib_zip_container.h"
#include "platform/zip/zip_error.h"
#include "platform/zip/zip_folder.h"
#include "support/fuzz_target.h"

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

// Extracts every entry of the archive over AData in place, through a head check that refuses heads starting with
// ARefused.
void ExtractInPlace(const TLibZipContainer& AZip, std::span<const uint8_t> AData, uint8_t ARefused) {
  std::unique_ptr<TZipArchive> archive;
  try {
    archive = AZip.OpenInPlace(AData);
  } catch (const TZipError&) {
    return;
  }
  for (size_t i = 0; i < archive->Count(); ++i) {
    std::vector<uint8_t> head;
    bool checked = false;
    const TZipHeadCheck check = [&](std::span<const uint8_t> AHead) {
      if (checked || AHead.size() > kZipHeadBytes) std::abort();
      checked = true;
      head.assign(AHead.begin(), AHead.end());
      if (!head.empty() && head[0] == ARefused) throw std::runtime_error("refused");
    };
    try {
      const std::vector<uint8_t> bytes = archive->Extract(i, kFuzzMaxEntrySize, check);
      const size_t want = std::min<size_t>(bytes.size(), kZipHeadBytes);
      if (!checked || head.size() != want || !std::equal(head.begin(), head.end(), bytes.begin())) std::abort();
    } catch (const TZipError&) {
    } catch (const std::runtime_error& e) {
      if (!checked || std::string(e.what()) != "refused") throw;
    }
  }
}

}  // namespace

FUZZ_TARGET(zip)(const uint8_t* data, size_t size) {
  const TLibZipContainer zip;
  ExtractInPlace(zip, std::span<const uint8_t>(data, size), size > 0 ? data[size - 1] : 0);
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
