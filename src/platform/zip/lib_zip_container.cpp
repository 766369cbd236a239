#include "platform/zip/lib_zip_container.h"

#include <new>
#include <stdexcept>

#include <zip.h>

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

  std::size_t Count() const override { return FEntries.size(); }
  TZipEntryInfo Entry(std::size_t AIndex) const override { return FEntries.at(AIndex); }

protected:
  std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize) override;

private:
  std::vector<uint8_t> ReadDecoded(std::size_t AIndex, const TZipEntryInfo& AEntry);
  std::vector<uint8_t> ReadRaw(std::size_t AIndex, const TZipEntryInfo& AEntry);

  std::vector<uint8_t> FBytes;  // libzip reads the archive in place
  std::unique_ptr<zip_t, TZipDiscard> FZip;
  std::vector<TZipEntryInfo> FEntries;
};

TLibZipArchive::TLibZipArchive(std::vector<uint8_t> ABytes) : FBytes(std::move(ABytes)) {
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

std::vector<uint8_t> TLibZipArchive::DoExtract(std::size_t AIndex, uint64_t AMaxSize) {
  const TZipEntryInfo& entry = FEntries.at(AIndex);
  if (entry.FEncrypted) throw TZipError::EntryEncrypted(entry.FName);
  if (entry.FSize > AMaxSize) throw TZipError::EntryTooLarge(entry.FName, entry.FSize, AMaxSize);
  // The compressed data lies inside the archive: a larger declared size is a lie, never a reason to read on or to
  // allocate.
  if (entry.FCompressedSize > FBytes.size()) throw TZipError::EntryDamaged(entry.FName);
  std::vector<uint8_t> data;
  switch (entry.FMethod) {
    case kZipStored:
    case kZipDeflated:
    case kZipBzip2: data = ReadDecoded(AIndex, entry); break;
    case kZipLZMA: data = DecodeZipLZMA(ReadRaw(AIndex, entry), entry.FSize, entry.FName); break;
    case kZipXZ: data = DecodeZipXZ(ReadRaw(AIndex, entry), entry.FSize, entry.FName); break;
    case kZipWavPack: data = DecodeZipWavPack(ReadRaw(AIndex, entry), entry.FSize, entry.FName); break;
    default: throw TZipError::EntryMethod(entry.FName, entry.FMethod);
  }
  if (data.size() != entry.FSize) throw TZipError::EntryShorter(entry.FName);
  if (Crc32(data) != entry.FCRC) throw TZipError::EntryChecksum(entry.FName);
  return data;
}

std::vector<uint8_t> TLibZipArchive::ReadDecoded(std::size_t AIndex, const TZipEntryInfo& AEntry) {
  TZipFile file(zip_fopen_index(FZip.get(), AIndex, 0));
  if (!file.Get()) ThrowEntryError(zip_get_error(FZip.get()), AEntry.FName, AEntry.FMethod);
  TZipSink sink(AEntry.FSize, AEntry.FCompressedSize, AEntry.FName);
  std::vector<uint8_t> chunk(kChunkBytes);
  for (;;) {
    const zip_int64_t n = zip_fread(file.Get(), chunk.data(), chunk.size());
    if (n < 0) {
      zip_error_t* error = zip_file_get_error(file.Get());
      // libzip checks the length of the data at its end and calls a difference an inconsistency.
      if (zip_error_code_zip(error) == ZIP_ER_INCONS && sink.Size() < AEntry.FSize)
        throw TZipError::EntryShorter(AEntry.FName);
      ThrowEntryError(error, AEntry.FName, AEntry.FMethod);
    }
    if (n == 0) break;
    sink.Append(chunk.data(), static_cast<std::size_t>(n));
  }
  return sink.Take();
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

// Owns the libzip objects of one write, so that every failure path frees them.
class TZipWriteJob {
public:
  TZipWriteJob() {
    zip_error_t error;
    zip_error_init(&error);
    FTarget = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (FTarget) FZip = zip_open_from_source(FTarget, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!FZip) {
      if (FTarget) zip_source_free(FTarget);
      throw TZipError::WriteFailed();
    }
    zip_source_keep(FTarget);  // the archive's bytes stay in it after zip_close
  }
  ~TZipWriteJob() {
    if (FZip) zip_discard(FZip);
    zip_source_free(FTarget);
  }
  TZipWriteJob(const TZipWriteJob&) = delete;
  TZipWriteJob& operator=(const TZipWriteJob&) = delete;

  std::vector<uint8_t> Run(const std::string& AEntryName, std::span<const uint8_t> APayload, int32_t AMethod,
                           uint32_t ALevel) {
    zip_source_t* payload = zip_source_buffer(FZip, APayload.data(), APayload.size(), 0);
    if (!payload) throw TZipError::WriteFailed();
    const zip_int64_t index = zip_file_add(FZip, AEntryName.c_str(), payload, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(payload);
      throw TZipError::WriteFailed();
    }
    if (zip_set_file_compression(FZip, static_cast<zip_uint64_t>(index), AMethod, ALevel) < 0)
      throw TZipError::WriteFailed();
    if (zip_close(FZip) < 0) throw TZipError::WriteFailed();
    FZip = nullptr;
    return TargetBytes();
  }

private:
  std::vector<uint8_t> TargetBytes() {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(FTarget, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(FTarget) < 0)
      throw TZipError::WriteFailed();
    std::vector<uint8_t> bytes(static_cast<std::size_t>(stat.size));
    const zip_int64_t n = zip_source_read(FTarget, bytes.data(), bytes.size());
    zip_source_close(FTarget);
    if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) throw TZipError::WriteFailed();
    return bytes;
  }

  zip_source_t* FTarget = nullptr;
  zip_t* FZip = nullptr;
};

// The compressed size of the only entry of an archive this file has just written.
uint64_t OnlyEntryCompressedSize(const std::vector<uint8_t>& AArchive) {
  TLibZipArchive archive(AArchive);
  return archive.Entry(0).FCompressedSize;
}

}  // namespace

std::vector<uint8_t> TLibZipContainer::Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const {
  std::vector<uint8_t> deflated = TZipWriteJob().Run(AEntryName, APayload, ZIP_CM_DEFLATE, kNormalDeflateLevel);
  if (OnlyEntryCompressedSize(deflated) < APayload.size()) return deflated;
  return TZipWriteJob().Run(AEntryName, APayload, ZIP_CM_STORE, 0);
}

std::unique_ptr<TZipArchive> TLibZipContainer::Open(std::vector<uint8_t> ABytes) const {
  return std::make_unique<TLibZipArchive>(std::move(ABytes));
}

TZipContainer& GetZipContainer() {
  static TLibZipContainer libZip;
  return gContainer ? *gContainer : libZip;
}

void SetZipContainer(TZipContainer* AContainer) { gContainer = AContainer; }
