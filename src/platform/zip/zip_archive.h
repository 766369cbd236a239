#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zip/zip_error.h"

// The largest entry extracted unless the caller allows more: 1 GiB.
inline constexpr uint64_t kZipDefaultMaxEntrySize = uint64_t(1) << 30;

// Zip compression methods the container reads.
inline constexpr int kZipStored = 0;
inline constexpr int kZipDeflated = 8;
inline constexpr int kZipBzip2 = 12;
inline constexpr int kZipLZMA = 14;
inline constexpr int kZipXZ = 95;
inline constexpr int kZipWavPack = 97;

// One entry as the archive's central directory describes it. The name is UTF-8 (names not flagged as UTF-8 are
// taken as code page 437 and converted); sizes are in bytes.
struct TZipEntryInfo {
  std::string FName;
  uint64_t FSize = 0;            // uncompressed, as declared
  uint64_t FCompressedSize = 0;  // as declared
  int FMethod = 0;               // zip compression method number
  uint32_t FCRC = 0;             // CRC-32 of the uncompressed data, as declared
  bool FEncrypted = false;
};

// An archive opened for reading, holding its own copy of the archive's bytes. Extraction checks the declared size
// against the caller's limit before allocating anything, stops as soon as the data runs past the declared size,
// and checks the size and the CRC-32 of what it produced. Every failure raises TZipError.
class TZipArchive {
public:
  virtual ~TZipArchive() = default;

  virtual std::size_t Count() const = 0;
  // Raises std::out_of_range for an index at or past Count().
  virtual TZipEntryInfo Entry(std::size_t AIndex) const = 0;

  // The whole uncompressed data of entry AIndex (std::out_of_range for an index past the end).
  std::vector<uint8_t> Extract(std::size_t AIndex, uint64_t AMaxSize = kZipDefaultMaxEntrySize) {
    return DoExtract(AIndex, AMaxSize);
  }
  // The first entry, whatever its name; an archive without entries raises TZipError::NoEntries().
  std::vector<uint8_t> ExtractFirst(uint64_t AMaxSize = kZipDefaultMaxEntrySize) {
    if (Count() == 0) throw TZipError::NoEntries();
    return DoExtract(0, AMaxSize);
  }

protected:
  virtual std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize) = 0;
};
