#include "platform/zip/lib_zip_container.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <exception>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <span>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include <libdeflate.h>
#include <sched.h>
#include <zip.h>
#include <zlib.h>

#include "platform/console/memory_output.h"
#include "platform/zip/crc32.h"
#include "platform/zip/zip_decoders.h"
#include "platform/zip/zip_error.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr uint32_t kNormalDeflateLevel = 6;
// The end of central directory record alone is 22 bytes; anything shorter is no archive.
constexpr std::size_t kSmallestArchive = 22;

TZipContainer* gContainer = nullptr;

[[noreturn]] void ThrowEntryError(zip_error_t* AError, const std::string& AEntryName, int AMethod) {
  switch (zip_error_code_zip(AError)) {
    case ZIP_ER_CRC: throw TZipError::EntryChecksum(AEntryName);
    case ZIP_ER_COMPNOTSUPP: throw TZipError::EntryMethod(AEntryName, AMethod);
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: throw TZipError::EntryEncrypted(AEntryName);
    case ZIP_ER_MEMORY: throw std::bad_alloc();
    default: throw TZipError::EntryDamaged(AEntryName);
  }
}

class TZipFile {
public:
  explicit TZipFile(zip_file_t* AFile) : FFile(AFile) {}
  ~TZipFile() {
    if (FFile) zip_fclose(FFile);
  }
  TZipFile(const TZipFile&) = delete;
  TZipFile& operator=(const TZipFile&) = delete;
  zip_file_t* Get() const { return FFile; }

private:
  zip_file_t* FFile;
};

struct TZipDiscard {
  void operator()(zip_t* AZip) const { zip_discard(AZip); }
};

class TLibZipArchive : public TZipArchive {
public:
  explicit TLibZipArchive(std::vector<uint8_t> ABytes);
  explicit TLibZipArchive(std::span<const uint8_t> ABytes);

  std::size_t Count() const override { return FEntries.size(); }
  TZipEntryInfo Entry(std::size_t AIndex) const override { return FEntries.at(AIndex); }

protected:
  std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize, const TZipHeadCheck& AHeadCheck) override;

private:
  void OpenBytes();
  std::vector<uint8_t> Inflate(std::size_t AIndex, const TZipEntryInfo& AEntry, const TZipHeadCheck& AHeadCheck);
  void ReadDecoded(std::size_t AIndex, const TZipEntryInfo& AEntry, TZipSink& ASink);
  std::vector<uint8_t> ReadRaw(std::size_t AIndex, const TZipEntryInfo& AEntry);
  std::span<const uint8_t> RawInPlace(std::size_t AIndex, const TZipEntryInfo& AEntry) const;

  std::vector<uint8_t> FOwned;        // the archive's bytes when it holds its own copy
  std::span<const uint8_t> FBytes;    // libzip reads the archive in place
  std::unique_ptr<zip_t, TZipDiscard> FZip;
  std::vector<TZipEntryInfo> FEntries;
};

TLibZipArchive::TLibZipArchive(std::vector<uint8_t> ABytes) : FOwned(std::move(ABytes)), FBytes(FOwned) {
  OpenBytes();
}

TLibZipArchive::TLibZipArchive(std::span<const uint8_t> ABytes) : FBytes(ABytes) { OpenBytes(); }

void TLibZipArchive::OpenBytes() {
  if (FBytes.size() < kSmallestArchive) throw TZipError::Damaged();
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(FBytes.data(), FBytes.size(), 0, &error);
  if (!source) {
    zip_error_fini(&error);
    throw std::bad_alloc();
  }
  FZip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
  zip_error_fini(&error);
  if (!FZip) {
    zip_source_free(source);
    throw TZipError::Damaged();
  }
  const zip_int64_t count = zip_get_num_entries(FZip.get(), 0);
  if (count < 0) throw TZipError::Damaged();
  FEntries.reserve(static_cast<std::size_t>(count));
  constexpr zip_uint64_t kNeeded = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(FZip.get(), static_cast<zip_uint64_t>(i), 0, &stat) < 0 || (stat.valid & kNeeded) != kNeeded)
      throw TZipError::Damaged();
    TZipEntryInfo entry;
    if ((stat.valid & ZIP_STAT_NAME) && stat.name) entry.FName = stat.name;
    entry.FSize = stat.size;
    entry.FCompressedSize = stat.comp_size;
    entry.FMethod = stat.comp_method;
    entry.FCRC = stat.crc;
    entry.FEncrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    FEntries.push_back(std::move(entry));
  }
}

std::vector<uint8_t> TLibZipArchive::DoExtract(std::size_t AIndex, uint64_t AMaxSize, const TZipHeadCheck& AHeadCheck) {
  const TZipEntryInfo& entry = FEntries.at(AIndex);
  if (entry.FEncrypted) throw TZipError::EntryEncrypted(entry.FName);
  if (entry.FSize > AMaxSize) throw TZipError::EntryTooLarge(entry.FName, entry.FSize, AMaxSize);
  // The compressed data lies inside the archive: a larger declared size is a lie, never a reason to read on or to
  // allocate.
  if (entry.FCompressedSize > FBytes.size()) throw TZipError::EntryDamaged(entry.FName);
  std::vector<uint8_t> data;
  std::vector<uint8_t> raw;
  switch (entry.FMethod) {
    case kZipDeflated: return Inflate(AIndex, entry, AHeadCheck);
    case kZipStored:
    case kZipBzip2: break;
    case kZipLZMA:
    case kZipXZ:
    case kZipWavPack: raw = ReadRaw(AIndex, entry); break;
    default: throw TZipError::EntryMethod(entry.FName, entry.FMethod);
  }
  TZipSink sink(entry.FSize, entry.FCompressedSize, entry.FName, AHeadCheck, raw.size());
  try {
    switch (entry.FMethod) {
      case kZipLZMA: DecodeZipLZMA(raw, sink); break;
      case kZipXZ: DecodeZipXZ(raw, sink); break;
      case kZipWavPack: DecodeZipWavPack(raw, sink); break;
      default: ReadDecoded(AIndex, entry, sink); break;
    }
    data = sink.Take();
  } catch (...) {
    NoteHeld(sink.PeakBytes());
    throw;
  }
  NoteHeld(sink.PeakBytes());
  if (data.size() != entry.FSize) throw TZipError::EntryShorter(entry.FName);
  // Checked here for every method, libzip's own entries too: libzip hands back an entry whose directory record
  // declares no compressed data as empty without checking it, so an empty entry with the checksum of other contents
  // would pass.
  if (Crc32(data) != entry.FCRC) throw TZipError::EntryChecksum(entry.FName);
  return data;
}

namespace {

// Entries up to this size are inflated whole before their head is checked: a buffer of this size is harmless whatever
// the file, and zlib need not inflate the head a second time on its own.
constexpr uint64_t kWholeBeforeHeadBytes = uint64_t(1) << 20;

// What inflating a deflated entry into a buffer of its declared size found.
enum class TInflated { Whole, Longer, Damaged, Shorter, BadChecksum };

TInflated InflateInto(std::span<const uint8_t> ARaw, std::vector<uint8_t>& AData, uint32_t ACRC) {
  libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
  if (!decompressor) throw std::bad_alloc();
  std::size_t produced = 0;
  const libdeflate_result result =
      libdeflate_deflate_decompress(decompressor, ARaw.data(), ARaw.size(), AData.data(), AData.size(), &produced);
  libdeflate_free_decompressor(decompressor);
  switch (result) {
    case LIBDEFLATE_SUCCESS: break;
    case LIBDEFLATE_INSUFFICIENT_SPACE: return TInflated::Longer;
    default: return TInflated::Damaged;
  }
  if (produced != AData.size()) return TInflated::Shorter;
  if (libdeflate_crc32(0, AData.data(), AData.size()) != ACRC) return TInflated::BadChecksum;
  return TInflated::Whole;
}

void ThrowUnlessWhole(TInflated AInflated, const std::string& AName) {
  switch (AInflated) {
    case TInflated::Whole: return;
    case TInflated::Longer: throw TZipError::EntryLonger(AName);
    case TInflated::Damaged: throw TZipError::EntryDamaged(AName);
    case TInflated::Shorter: throw TZipError::EntryShorter(AName);
    case TInflated::BadChecksum: throw TZipError::EntryChecksum(AName);
  }
}

}  // namespace

// A deflated entry, read raw and inflated whole by libdeflate straight into one buffer of its declared size. The
// head check sees the first bytes, inflated by zlib, before that buffer exists; an entry of at most
// kWholeBeforeHeadBytes is inflated whole first instead, and its head checked from there. Should that inflation
// fail, the entry goes the long way, so the head check still comes first and the same error is reported.
std::vector<uint8_t> TLibZipArchive::Inflate(std::size_t AIndex, const TZipEntryInfo& AEntry,
                                             const TZipHeadCheck& AHeadCheck) {
  // The compressed bytes where they lie in the archive, or a copy when they cannot be found there.
  std::vector<uint8_t> copy;
  std::span<const uint8_t> raw = RawInPlace(AIndex, AEntry);
  if (raw.size() != AEntry.FCompressedSize) {
    copy = ReadRaw(AIndex, AEntry);
    raw = copy;
  }
  const std::size_t held = copy.size();
  NoteHeld(held);
  // Deflate turns one byte into at most 1032 (two one-bit codes for a copy of 258): a declared size beyond that can
  // never be reached, and is refused before a buffer of that size exists.
  constexpr uint64_t kMostDeflateExpansion = 1032;
  if (AEntry.FSize > raw.size() * kMostDeflateExpansion) throw TZipError::EntryShorter(AEntry.FName);
  if (AHeadCheck && AEntry.FSize <= kWholeBeforeHeadBytes) {
    std::vector<uint8_t> data(static_cast<std::size_t>(AEntry.FSize));
    NoteHeld(held + data.size());
    if (InflateInto(raw, data, AEntry.FCRC) == TInflated::Whole) {
      AHeadCheck(std::span<const uint8_t>(data).first(std::min<std::size_t>(data.size(), kZipHeadBytes)));
      return data;
    }
  }
  if (AHeadCheck) {
    std::vector<uint8_t> head(static_cast<std::size_t>(std::min<uint64_t>(AEntry.FSize, kZipHeadBytes)));
    NoteHeld(held + head.size());
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) throw std::bad_alloc();
    stream.next_in = const_cast<uint8_t*>(raw.data());
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(raw.size(), UINT32_MAX));
    stream.next_out = head.data();
    stream.avail_out = static_cast<uInt>(head.size());
    int ret = Z_OK;
    while (ret == Z_OK && stream.avail_out > 0 && stream.avail_in > 0) ret = inflate(&stream, Z_SYNC_FLUSH);
    const std::size_t got = head.size() - stream.avail_out;
    inflateEnd(&stream);
    if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) throw TZipError::EntryDamaged(AEntry.FName);
    head.resize(got);
    AHeadCheck(head);
  }
  std::vector<uint8_t> data(static_cast<std::size_t>(AEntry.FSize));
  NoteHeld(held + data.size());
  ThrowUnlessWhole(InflateInto(raw, data, AEntry.FCRC), AEntry.FName);
  return data;
}

void TLibZipArchive::ReadDecoded(std::size_t AIndex, const TZipEntryInfo& AEntry, TZipSink& ASink) {
  TZipFile file(zip_fopen_index(FZip.get(), AIndex, 0));
  if (!file.Get()) ThrowEntryError(zip_get_error(FZip.get()), AEntry.FName, AEntry.FMethod);
  std::vector<uint8_t> chunk(kChunkBytes);
  for (;;) {
    const zip_int64_t n = zip_fread(file.Get(), chunk.data(), chunk.size());
    if (n < 0) {
      zip_error_t* error = zip_file_get_error(file.Get());
      // libzip checks the length of the data at its end and calls a difference an inconsistency.
      if (zip_error_code_zip(error) == ZIP_ER_INCONS && ASink.Size() < AEntry.FSize)
        throw TZipError::EntryShorter(AEntry.FName);
      ThrowEntryError(error, AEntry.FName, AEntry.FMethod);
    }
    if (n == 0) break;
    ASink.Append(chunk.data(), static_cast<std::size_t>(n));
  }
}

namespace zipfields {

uint16_t Get16(std::span<const uint8_t> ABytes, std::size_t AAt) {
  return static_cast<uint16_t>(ABytes[AAt] | ABytes[AAt + 1] << 8);
}

uint32_t Get32(std::span<const uint8_t> ABytes, std::size_t AAt) {
  return static_cast<uint32_t>(Get16(ABytes, AAt)) | static_cast<uint32_t>(Get16(ABytes, AAt + 2)) << 16;
}

}  // namespace zipfields

// The compressed data of entry AIndex where it lies in the archive's bytes, found through the end record, the
// central directory and the local header (the layout libzip has read already; its entries keep the directory's
// order). Empty when any of them is not where and what it should be, or needs zip64 fields: the caller then reads a
// copy through libzip.
std::span<const uint8_t> TLibZipArchive::RawInPlace(std::size_t AIndex, const TZipEntryInfo& AEntry) const {
  using zipfields::Get16;
  using zipfields::Get32;
  const std::span<const uint8_t> bytes = FBytes;
  constexpr std::size_t kEndRecord = 22, kDirectoryRecord = 46, kLocalHeader = 30;
  constexpr uint32_t kNoValue = 0xFFFFFFFF;  // the field is in the zip64 extra field
  // The end record: the last one within reach of the end (its comment is at most 64 KiB).
  std::size_t end = bytes.size() - kEndRecord + 1;
  const std::size_t lowest = bytes.size() > kEndRecord + 0xFFFF ? bytes.size() - kEndRecord - 0xFFFF : 0;
  do {
    if (end == lowest) return {};
    --end;
  } while (Get32(bytes, end) != 0x06054B50);
  const std::size_t count = Get16(bytes, end + 10);
  const uint32_t directorySize = Get32(bytes, end + 12);
  const uint32_t directory = Get32(bytes, end + 16);
  if (count != FEntries.size() || directory == kNoValue || uint64_t(directory) + directorySize > end) return {};
  std::size_t at = directory;
  for (std::size_t i = 0;; ++i) {
    if (at + kDirectoryRecord > end || Get32(bytes, at) != 0x02014B50) return {};
    if (i == AIndex) break;
    at += kDirectoryRecord + Get16(bytes, at + 28) + Get16(bytes, at + 30) + Get16(bytes, at + 32);
  }
  const uint32_t compressed = Get32(bytes, at + 20);
  const uint32_t local = Get32(bytes, at + 42);
  if (compressed == kNoValue || local == kNoValue || compressed != AEntry.FCompressedSize) return {};
  if (uint64_t(local) + kLocalHeader > directory || Get32(bytes, local) != 0x04034B50) return {};
  const uint64_t data = uint64_t(local) + kLocalHeader + Get16(bytes, local + 26) + Get16(bytes, local + 28);
  if (data + compressed > directory) return {};
  return bytes.subspan(static_cast<std::size_t>(data), compressed);
}

std::vector<uint8_t> TLibZipArchive::ReadRaw(std::size_t AIndex, const TZipEntryInfo& AEntry) {
  TZipFile file(zip_fopen_index(FZip.get(), AIndex, ZIP_FL_COMPRESSED));
  if (!file.Get()) ThrowEntryError(zip_get_error(FZip.get()), AEntry.FName, AEntry.FMethod);
  std::vector<uint8_t> raw(static_cast<std::size_t>(AEntry.FCompressedSize));
  std::size_t filled = 0;
  while (filled < raw.size()) {
    const zip_int64_t n = zip_fread(file.Get(), raw.data() + filled, raw.size() - filled);
    if (n < 0) ThrowEntryError(zip_file_get_error(file.Get()), AEntry.FName, AEntry.FMethod);
    if (n == 0) throw TZipError::EntryDamaged(AEntry.FName);
    filled += static_cast<std::size_t>(n);
  }
  return raw;
}

// Entries from this size on are deflated in blocks on several cores.
constexpr std::size_t kParallelFrom = std::size_t(4) << 20;
constexpr std::size_t kSmallestBlock = std::size_t(1) << 20;
constexpr std::size_t kWindowBytes = 32 * 1024;

// Deflated bytes in a buffer sized for the worst case, of which only the first FSize are written: the rest is never
// touched, so it costs address space and no memory.
struct TDeflatedPiece {
  std::unique_ptr<uint8_t[]> FData;
  std::size_t FSize = 0;
};

// One block of a stream deflated in pieces, by zlib: primed with the 32 KiB before it, so that matches reach across
// the cut, and ended with a sync flush (an empty stored block: byte-aligned, final bit clear), or finished when it is
// the last, so that the blocks simply follow each other as one valid deflate stream.
TDeflatedPiece DeflateBlock(std::span<const uint8_t> APayload, std::size_t AStart, std::size_t AEnd, bool ALast) {
  z_stream stream{};
  if (deflateInit2(&stream, kNormalDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::bad_alloc();
  if (AStart > 0) {
    const std::size_t from = AStart - std::min(AStart, kWindowBytes);
    deflateSetDictionary(&stream, APayload.data() + from, static_cast<uInt>(AStart - from));
  }
  const std::size_t bound = deflateBound(&stream, AEnd - AStart) + 16;
  TDeflatedPiece piece{std::make_unique_for_overwrite<uint8_t[]>(bound), 0};
  stream.next_in = const_cast<uint8_t*>(APayload.data() + AStart);
  stream.avail_in = static_cast<uInt>(AEnd - AStart);
  stream.next_out = piece.FData.get();
  stream.avail_out = static_cast<uInt>(bound);
  const int ret = deflate(&stream, ALast ? Z_FINISH : Z_SYNC_FLUSH);
  piece.FSize = bound - stream.avail_out;
  deflateEnd(&stream);
  if (ret != (ALast ? Z_STREAM_END : Z_OK) || stream.avail_in != 0) throw TZipError::WriteFailed();
  return piece;
}

// APayload as raw deflate at normal strength, in pieces that follow each other: libdeflate in one piece, or for a
// large payload on several cores, blocks deflated side by side (pigz's method).
std::vector<TDeflatedPiece> Deflate(std::span<const uint8_t> APayload) {
  const unsigned cores = TLibZipContainer::UsableCores();
  std::vector<TDeflatedPiece> pieces;
  if (cores < 2 || APayload.size() < kParallelFrom) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kNormalDeflateLevel);
    if (!compressor) throw std::bad_alloc();
    const std::size_t bound = libdeflate_deflate_compress_bound(compressor, APayload.size());
    TDeflatedPiece& piece = pieces.emplace_back(TDeflatedPiece{std::make_unique_for_overwrite<uint8_t[]>(bound), 0});
    piece.FSize = libdeflate_deflate_compress(compressor, APayload.data(), APayload.size(), piece.FData.get(), bound);
    libdeflate_free_compressor(compressor);
    if (piece.FSize == 0) throw TZipError::WriteFailed();
    return pieces;
  }
  const std::size_t blockBytes = std::max(kSmallestBlock, (APayload.size() + cores - 1) / cores);
  const std::size_t count = (APayload.size() + blockBytes - 1) / blockBytes;
  pieces.resize(count);
  std::vector<std::exception_ptr> errors(count);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < count; ++i)
    threads.emplace_back([&, i] {
      try {
        const std::size_t start = i * blockBytes;
        pieces[i] = DeflateBlock(APayload, start, std::min(APayload.size(), start + blockBytes), i + 1 == count);
      } catch (...) {
        errors[i] = std::current_exception();
      }
    });
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
  return pieces;
}

// A libzip source of data deflated already, read piece after piece: its stat carries the method, both sizes and the
// CRC-32, so libzip copies the bytes as they are instead of compressing them again.
struct TDeflatedSource {
  const std::vector<TDeflatedPiece>* FPieces = nullptr;
  uint64_t FCompressedSize = 0;
  uint64_t FSize = 0;
  uint32_t FCRC = 0;
  std::size_t FPiece = 0;
  std::size_t FPosition = 0;  // in the current piece
  zip_error_t FError{};

  static zip_int64_t Call(void* AState, void* AData, zip_uint64_t ALength, zip_source_cmd_t ACommand) {
    TDeflatedSource& s = *static_cast<TDeflatedSource*>(AState);
    switch (ACommand) {
      case ZIP_SOURCE_OPEN:
        s.FPiece = 0;
        s.FPosition = 0;
        return 0;
      case ZIP_SOURCE_READ: {
        uint8_t* out = static_cast<uint8_t*>(AData);
        std::size_t done = 0;
        while (done < ALength && s.FPiece < s.FPieces->size()) {
          const TDeflatedPiece& piece = (*s.FPieces)[s.FPiece];
          const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(ALength) - done, piece.FSize - s.FPosition);
          if (n) std::memcpy(out + done, piece.FData.get() + s.FPosition, n);
          done += n;
          s.FPosition += n;
          if (s.FPosition == piece.FSize) {
            ++s.FPiece;
            s.FPosition = 0;
          }
        }
        return static_cast<zip_int64_t>(done);
      }
      case ZIP_SOURCE_CLOSE: return 0;
      case ZIP_SOURCE_STAT: {
        zip_stat_t* stat = static_cast<zip_stat_t*>(AData);
        zip_stat_init(stat);
        stat->size = s.FSize;
        stat->comp_size = s.FCompressedSize;
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = s.FCRC;
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        return sizeof(zip_stat_t);
      }
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.FError, AData, ALength);
      case ZIP_SOURCE_FREE: return 0;
      case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
      default: zip_error_set(&s.FError, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
  }
};

// The total size of deflated pieces.
uint64_t DeflatedSize(const std::vector<TDeflatedPiece>& APieces) {
  uint64_t total = 0;
  for (const TDeflatedPiece& piece : APieces) total += piece.FSize;
  return total;
}

// The libzip target of a write: the caller's output, which holds no archive yet. An error the output raises is kept
// and raised again once libzip has given up, so that the caller sees the output's own message.
struct TOutputSource {
  TSeekableOutput* FOutput = nullptr;
  zip_error_t FError{};
  std::exception_ptr FFailure;

  static zip_int64_t Call(void* AState, void* AData, zip_uint64_t ALength, zip_source_cmd_t ACommand) {
    TOutputSource& s = *static_cast<TOutputSource*>(AState);
    switch (ACommand) {
      case ZIP_SOURCE_STAT: zip_error_set(&s.FError, ZIP_ER_READ, ENOENT); return -1;  // a new archive
      case ZIP_SOURCE_BEGIN_WRITE:
      case ZIP_SOURCE_COMMIT_WRITE:
      case ZIP_SOURCE_ROLLBACK_WRITE:
      case ZIP_SOURCE_REMOVE:
      case ZIP_SOURCE_CLOSE:
      case ZIP_SOURCE_FREE: return 0;
      case ZIP_SOURCE_WRITE:
        try {
          s.FOutput->Write(std::span<const uint8_t>(static_cast<const uint8_t*>(AData), static_cast<std::size_t>(ALength)));
          return static_cast<zip_int64_t>(ALength);
        } catch (...) {
          s.FFailure = std::current_exception();
          zip_error_set(&s.FError, ZIP_ER_WRITE, 0);
          return -1;
        }
      case ZIP_SOURCE_SEEK_WRITE: {
        const zip_int64_t to = zip_source_seek_compute_offset(s.FOutput->Position(), s.FOutput->Size(), AData,
                                                              ALength, &s.FError);
        if (to < 0) return -1;
        s.FOutput->SetPosition(static_cast<uint64_t>(to));
        return 0;
      }
      case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(s.FOutput->Position());
      case ZIP_SOURCE_ERROR: return zip_error_to_data(&s.FError, AData, ALength);
      case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
      default: zip_error_set(&s.FError, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
  }
};

// Owns the libzip objects of one write, so that every failure path frees them.
class TZipWriteJob {
public:
  explicit TZipWriteJob(TSeekableOutput& AOutput) {
    if (AOutput.Size() != 0) throw std::logic_error("A zip archive is written to an empty output");
    FTarget.FOutput = &AOutput;
    zip_error_init(&FTarget.FError);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_function_create(&TOutputSource::Call, &FTarget, &error);
    if (target) FZip = zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!FZip) {
      if (target) zip_source_free(target);
      zip_error_fini(&FTarget.FError);
      throw TZipError::WriteFailed();
    }
  }
  ~TZipWriteJob() {
    if (FZip) zip_discard(FZip);
    zip_error_fini(&FTarget.FError);
  }
  TZipWriteJob(const TZipWriteJob&) = delete;
  TZipWriteJob& operator=(const TZipWriteJob&) = delete;

  // An archive of the one entry AEntryName: APayload stored, or ADeflated (APayload deflated) copied as it is.
  void Run(const std::string& AEntryName, std::span<const uint8_t> APayload,
           const std::vector<TDeflatedPiece>* ADeflated) {
    TDeflatedSource deflated;
    zip_source_t* payload = nullptr;
    if (ADeflated) {
      deflated.FPieces = ADeflated;
      deflated.FCompressedSize = DeflatedSize(*ADeflated);
      deflated.FSize = APayload.size();
      deflated.FCRC = libdeflate_crc32(0, APayload.data(), APayload.size());
      zip_error_init(&deflated.FError);
      payload = zip_source_function(FZip, &TDeflatedSource::Call, &deflated);
    } else {
      payload = zip_source_buffer(FZip, APayload.data(), APayload.size(), 0);
    }
    if (!payload) throw TZipError::WriteFailed();
    const zip_int64_t index = zip_file_add(FZip, AEntryName.c_str(), payload, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(payload);
      throw TZipError::WriteFailed();
    }
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(index), ADeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 0) < 0)
      throw TZipError::WriteFailed();
    const int closed = zip_close(FZip);
    if (ADeflated) zip_error_fini(&deflated.FError);
    if (closed < 0) {
      if (FTarget.FFailure) std::rethrow_exception(FTarget.FFailure);
      throw TZipError::WriteFailed();
    }
    FZip = nullptr;
  }

private:
  TOutputSource FTarget;
  zip_t* FZip = nullptr;
};


// A stream deflated block after block on a few threads as its blocks are given, each block primed with the 32 KiB
// before it and ended with a sync flush (the last finished), as DeflateBlock does; the deflated blocks are taken
// back in order. At most a fixed number of blocks are queued or being deflated at once, so that what is held stays
// small whatever the stream's size.
class TBlockDeflater {
public:
  explicit TBlockDeflater(unsigned AThreads) : FMaxInFlight(AThreads + 1) {
    for (unsigned i = 0; i < AThreads; ++i) FThreads.emplace_back([this] { Work(); });
  }
  ~TBlockDeflater() {
    {
      // Blocks no thread has started are dropped: a write that stops half-way wants none of them.
      std::lock_guard lock(FMutex);
      FStopping = true;
      FWaiting.clear();
    }
    FChanged.notify_all();
    for (std::thread& t : FThreads) t.join();
  }
  TBlockDeflater(const TBlockDeflater&) = delete;
  TBlockDeflater& operator=(const TBlockDeflater&) = delete;

  bool Full() const { return FJobs.size() >= FMaxInFlight; }
  bool Empty() const { return FJobs.empty(); }

  // Queues the next block: AInput holds ADictionary bytes of what came before, then the block.
  void Submit(std::vector<uint8_t> AInput, std::size_t ADictionary, bool ALast) {
    auto job = std::make_shared<TJob>();
    job->FInput = std::move(AInput);
    job->FDictionary = ADictionary;
    job->FLast = ALast;
    {
      std::lock_guard lock(FMutex);
      FJobs.push_back(job);
      FWaiting.push_back(std::move(job));
    }
    FChanged.notify_all();
  }

  // Whether the oldest block is deflated already.
  bool OldestDone() {
    std::lock_guard lock(FMutex);
    return !FJobs.empty() && FJobs.front()->FDone;
  }

  // The oldest block's deflated bytes, once they are ready; a failure deflating it is raised here.
  std::vector<uint8_t> TakeOldest() {
    std::unique_lock lock(FMutex);
    FChanged.wait(lock, [this] { return FJobs.front()->FDone; });
    const std::shared_ptr<TJob> job = std::move(FJobs.front());
    FJobs.pop_front();
    lock.unlock();
    if (job->FError) std::rethrow_exception(job->FError);
    return std::move(job->FOutput);
  }

private:
  struct TJob {
    std::vector<uint8_t> FInput;
    std::size_t FDictionary = 0;
    bool FLast = false;
    std::vector<uint8_t> FOutput;
    std::exception_ptr FError;
    bool FDone = false;
  };

  // One thread: a zlib stream of its own, reset for each block it takes.
  void Work() {
    z_stream stream{};
    const bool ready = deflateInit2(&stream, kNormalDeflateLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    for (;;) {
      std::shared_ptr<TJob> job;
      {
        std::unique_lock lock(FMutex);
        FChanged.wait(lock, [this] { return FStopping || !FWaiting.empty(); });
        if (FWaiting.empty()) break;
        job = std::move(FWaiting.front());
        FWaiting.pop_front();
      }
      try {
        if (!ready) throw std::bad_alloc();
        Deflate(stream, *job);
      } catch (...) {
        job->FError = std::current_exception();
      }
      job->FInput = std::vector<uint8_t>();
      {
        std::lock_guard lock(FMutex);
        job->FDone = true;
      }
      FChanged.notify_all();
    }
    if (ready) deflateEnd(&stream);
  }

  static void Deflate(z_stream& AStream, TJob& AJob) {
    if (deflateReset(&AStream) != Z_OK) throw TZipError::WriteFailed();
    if (AJob.FDictionary &&
        deflateSetDictionary(&AStream, AJob.FInput.data(), static_cast<uInt>(AJob.FDictionary)) != Z_OK)
      throw TZipError::WriteFailed();
    const std::size_t count = AJob.FInput.size() - AJob.FDictionary;
    AJob.FOutput.resize(deflateBound(&AStream, count) + 16);
    AStream.next_in = AJob.FInput.data() + AJob.FDictionary;
    AStream.avail_in = static_cast<uInt>(count);
    AStream.next_out = AJob.FOutput.data();
    AStream.avail_out = static_cast<uInt>(AJob.FOutput.size());
    const int ret = deflate(&AStream, AJob.FLast ? Z_FINISH : Z_SYNC_FLUSH);
    if (ret != (AJob.FLast ? Z_STREAM_END : Z_OK) || AStream.avail_in != 0) throw TZipError::WriteFailed();
    AJob.FOutput.resize(AJob.FOutput.size() - AStream.avail_out);
  }

  const std::size_t FMaxInFlight;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<std::shared_ptr<TJob>> FJobs;     // every block not yet taken back, oldest first
  std::deque<std::shared_ptr<TJob>> FWaiting;  // those no thread has started
  bool FStopping = false;
  std::vector<std::thread> FThreads;
};

// The blocks a streamed payload is deflated in, and the most threads that deflate them: each block in flight holds
// its input and output (about 300 KiB), each thread its zlib state (about 270 KiB).
constexpr std::size_t kStreamedBlock = std::size_t(128) << 10;
constexpr unsigned kStreamThreads = 8;

void PutUInt16(std::vector<uint8_t>& ABytes, uint32_t AValue) {
  ABytes.push_back(static_cast<uint8_t>(AValue));
  ABytes.push_back(static_cast<uint8_t>(AValue >> 8));
}

void PutUInt32(std::vector<uint8_t>& ABytes, uint32_t AValue) {
  PutUInt16(ABytes, AValue & 0xFFFF);
  PutUInt16(ABytes, AValue >> 16);
}

// The one entry of an archive written by hand, laid out as libzip lays out the archives it writes: the entry's
// local header, its data, the central directory and its end record.
struct TEntryHeader {
  std::string FName;
  uint16_t FMethod = ZIP_CM_DEFLATE;
  uint16_t FTime = 0, FDate = 0;  // the time of writing, in local time (MS-DOS form)
  uint32_t FCRC = 0;
  uint64_t FCompressedSize = 0;
  uint64_t FSize = 0;

  uint16_t Flags() const {
    // Bit 11: the name is UTF-8 (a plain ASCII name needs no flag).
    return std::any_of(FName.begin(), FName.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
               ? 0x0800
               : 0;
  }
  uint16_t Needed() const { return FMethod == ZIP_CM_STORE ? 10 : 20; }

  // Both sizes as the 32-bit fields hold them.
  void CheckSizes() const {
    constexpr uint64_t kMost = std::numeric_limits<uint32_t>::max();
    if (FCompressedSize >= kMost || FSize >= kMost) throw TZipError::WriteFailed();
  }

  // The fields the local header and the directory's record share, from the version needed to the name's length.
  void PutShared(std::vector<uint8_t>& ABytes) const {
    PutUInt16(ABytes, Needed());
    PutUInt16(ABytes, Flags());
    PutUInt16(ABytes, FMethod);
    PutUInt16(ABytes, FTime);
    PutUInt16(ABytes, FDate);
    PutUInt32(ABytes, FCRC);
    PutUInt32(ABytes, static_cast<uint32_t>(FCompressedSize));
    PutUInt32(ABytes, static_cast<uint32_t>(FSize));
    PutUInt16(ABytes, static_cast<uint32_t>(FName.size()));
  }

  std::vector<uint8_t> Local() const {
    std::vector<uint8_t> bytes;
    PutUInt32(bytes, 0x04034B50);
    PutShared(bytes);
    PutUInt16(bytes, 0);  // extra field
    bytes.insert(bytes.end(), FName.begin(), FName.end());
    return bytes;
  }

  // The central directory of this entry alone, then the end record, for the directory written at AOffset.
  std::vector<uint8_t> Directory(uint64_t AOffset) const {
    std::vector<uint8_t> bytes;
    PutUInt32(bytes, 0x02014B50);
    PutUInt16(bytes, (3u << 8) | 63u);  // made on Unix, by version 6.3 of the zip format
    PutShared(bytes);
    PutUInt16(bytes, 0);  // extra field
    PutUInt16(bytes, 0);  // comment
    PutUInt16(bytes, 0);  // disk
    PutUInt16(bytes, 0);  // internal attributes
    PutUInt32(bytes, 0100666u << 16);  // a regular file, readable and writable by all
    PutUInt32(bytes, 0);  // the local header's offset
    bytes.insert(bytes.end(), FName.begin(), FName.end());
    const uint32_t directorySize = static_cast<uint32_t>(bytes.size());
    if (AOffset >= std::numeric_limits<uint32_t>::max()) throw TZipError::WriteFailed();
    PutUInt32(bytes, 0x06054B50);
    PutUInt16(bytes, 0);
    PutUInt16(bytes, 0);
    PutUInt16(bytes, 1);
    PutUInt16(bytes, 1);
    PutUInt32(bytes, directorySize);
    PutUInt32(bytes, static_cast<uint32_t>(AOffset));
    PutUInt16(bytes, 0);
    return bytes;
  }
};

// The present time in the MS-DOS form of zip headers, in local time.
void StampNow(TEntryHeader& AHeader) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!::localtime_r(&now, &local) || local.tm_year < 80) {
    AHeader.FTime = 0;
    AHeader.FDate = (1 << 5) | 1;  // 1 January 1980
    return;
  }
  AHeader.FTime = static_cast<uint16_t>((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
  AHeader.FDate = static_cast<uint16_t>(((local.tm_year - 80) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
}

}  // namespace

unsigned TLibZipContainer::UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  return std::max(1u, std::thread::hardware_concurrency());
}

void TLibZipContainer::WriteTo(const std::string& AEntryName, uint64_t ASizeHint, const TPayloadProducer& AProduce,
                               TSeekableOutput& AOutput) const {
  const unsigned cores = UsableCores();
  // A small payload costs little held whole, and one core gains nothing from blocks: the archive of the whole payload.
  if (cores < 2 || ASizeHint < kParallelFrom || ASizeHint >= std::numeric_limits<uint32_t>::max() / 2)
    return TZipContainer::WriteTo(AEntryName, ASizeHint, AProduce, AOutput);
  if (AOutput.Size() != 0) throw std::logic_error("A zip archive is written to an empty output");

  TEntryHeader header;
  header.FName = AEntryName;
  StampNow(header);
  // The local header now, to be filled in once the data is written.
  const std::vector<uint8_t> placeholder = header.Local();
  AOutput.Write(placeholder);
  const uint64_t dataStart = AOutput.Position();
  {
    TBlockDeflater deflater(std::min(cores, kStreamThreads));
    const auto writeOldest = [&] {
      const std::vector<uint8_t> deflated = deflater.TakeOldest();
      AOutput.Write(deflated);
      header.FCompressedSize += deflated.size();
    };
    std::vector<uint8_t> block;
    std::size_t dictionary = 0;
    block.reserve(kStreamedBlock);
    // A full block goes once more bytes come (so that the last block is known when the payload ends), primed with
    // the end of the block before it.
    const auto submit = [&](bool ALast) {
      std::vector<uint8_t> next;
      next.reserve(kWindowBytes + kStreamedBlock);
      const std::size_t carried = std::min(kWindowBytes, block.size());
      next.insert(next.end(), block.end() - static_cast<std::ptrdiff_t>(carried), block.end());
      while (deflater.Full()) writeOldest();
      deflater.Submit(std::move(block), dictionary, ALast);
      while (deflater.OldestDone()) writeOldest();
      block = std::move(next);
      dictionary = carried;
    };
    AProduce([&](std::span<const uint8_t> APiece) {
      header.FCRC = libdeflate_crc32(header.FCRC, APiece.data(), APiece.size());
      header.FSize += APiece.size();
      while (!APiece.empty()) {
        if (block.size() - dictionary == kStreamedBlock) submit(false);
        const std::size_t n = std::min(APiece.size(), kStreamedBlock - (block.size() - dictionary));
        block.insert(block.end(), APiece.begin(), APiece.begin() + static_cast<std::ptrdiff_t>(n));
        APiece = APiece.subspan(n);
      }
    });
    submit(true);
    while (!deflater.Empty()) writeOldest();
  }
  if (header.FCompressedSize >= header.FSize) {
    // Deflating did not make it smaller: the payload is made again and stored in place of what was written.
    AOutput.SetPosition(dataStart);
    header.FMethod = ZIP_CM_STORE;
    header.FCRC = 0;
    header.FSize = 0;
    AProduce([&](std::span<const uint8_t> APiece) {
      header.FCRC = libdeflate_crc32(header.FCRC, APiece.data(), APiece.size());
      header.FSize += APiece.size();
      AOutput.Write(APiece);
    });
    header.FCompressedSize = header.FSize;
    AOutput.Truncate(dataStart + header.FSize);
  }
  header.CheckSizes();
  const uint64_t directoryAt = AOutput.Position();
  AOutput.SetPosition(0);
  AOutput.Write(header.Local());
  AOutput.SetPosition(directoryAt);
  AOutput.Write(header.Directory(directoryAt));
}

std::vector<uint8_t> TLibZipContainer::Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const {
  TMemoryOutput output;
  WriteTo(AEntryName, APayload, output);
  return output.Take();
}

void TLibZipContainer::WriteTo(const std::string& AEntryName, std::span<const uint8_t> APayload,
                               TSeekableOutput& AOutput) const {
  const std::vector<TDeflatedPiece> deflated = Deflate(APayload);
  TZipWriteJob(AOutput).Run(AEntryName, APayload, DeflatedSize(deflated) < APayload.size() ? &deflated : nullptr);
}

std::unique_ptr<TZipArchive> TLibZipContainer::Open(std::vector<uint8_t> ABytes) const {
  return std::make_unique<TLibZipArchive>(std::move(ABytes));
}

std::unique_ptr<TZipArchive> TLibZipContainer::OpenInPlace(std::span<const uint8_t> ABytes) const {
  return std::make_unique<TLibZipArchive>(ABytes);
}

TZipContainer& GetZipContainer() {
  static TLibZipContainer libZip;
  return gContainer ? *gContainer : libZip;
}

void SetZipContainer(TZipContainer* AContainer) { gContainer = AContainer; }
