#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/zip/zip_container.h"
#include "platform/zip/zip_error.h"

// A zip container that keeps its archives in a table instead of compressing anything. An archive's bytes are
// 50 4B 03 04 (the zip signature, which the stored forms test for) followed by a serial number; Open() looks them up
// and raises TZipError::Damaged() for bytes it never made. Installed for its lifetime; the libzip container comes
// back after. A test can make an archive of several entries, or one whose entry fails with a given error.
class TFakeZipContainer : public TZipContainer {
public:
  struct TEntry {
    std::string FName;
    std::vector<uint8_t> FData;
    std::string FError;  // when set, extracting this entry raises TZipError with this message
  };

  TFakeZipContainer() { SetZipContainer(this); }
  ~TFakeZipContainer() override { SetZipContainer(nullptr); }
  TFakeZipContainer(const TFakeZipContainer&) = delete;
  TFakeZipContainer& operator=(const TFakeZipContainer&) = delete;

  std::vector<uint8_t> AddArchive(std::vector<TEntry> AEntries) const {
    const uint32_t serial = static_cast<uint32_t>(FArchives.size());
    std::vector<uint8_t> bytes = {0x50, 0x4B, 0x03, 0x04, static_cast<uint8_t>(serial), static_cast<uint8_t>(serial >> 8),
                                  static_cast<uint8_t>(serial >> 16), static_cast<uint8_t>(serial >> 24)};
    FArchives[Key(bytes)] = std::move(AEntries);
    return bytes;
  }

  std::vector<uint8_t> Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const override {
    ++FWrites;
    return AddArchive({TEntry{AEntryName, std::vector<uint8_t>(APayload.begin(), APayload.end()), {}}});
  }

  std::unique_ptr<TZipArchive> Open(std::vector<uint8_t> ABytes) const override {
    const auto found = FArchives.find(Key(ABytes));
    if (found == FArchives.end()) throw TZipError::Damaged();
    return std::make_unique<TArchive>(found->second);
  }

  // The entries of the archive ABytes (an archive this fake made), or nullptr.
  const std::vector<TEntry>* Entries(const std::vector<uint8_t>& ABytes) const {
    const auto found = FArchives.find(Key(ABytes));
    return found == FArchives.end() ? nullptr : &found->second;
  }
  int Writes() const { return FWrites; }

private:
  class TArchive : public TZipArchive {
  public:
    explicit TArchive(std::vector<TEntry> AEntries) : FEntries(std::move(AEntries)) {}
    std::size_t Count() const override { return FEntries.size(); }
    TZipEntryInfo Entry(std::size_t AIndex) const override {
      const TEntry& e = FEntries.at(AIndex);
      TZipEntryInfo info;
      info.FName = e.FName;
      info.FSize = e.FData.size();
      info.FCompressedSize = e.FData.size();
      info.FMethod = kZipStored;
      return info;
    }

  protected:
    std::vector<uint8_t> DoExtract(std::size_t AIndex, uint64_t AMaxSize, const TZipHeadCheck& AHeadCheck) override {
      const TEntry& e = FEntries.at(AIndex);
      if (!e.FError.empty()) throw TZipError(e.FError);
      if (e.FData.size() > AMaxSize) throw TZipError::EntryTooLarge(e.FName, e.FData.size(), AMaxSize);
      if (AHeadCheck)
        AHeadCheck(std::span<const uint8_t>(e.FData.data(), std::min<std::size_t>(e.FData.size(), kZipHeadBytes)));
      return e.FData;
    }

  private:
    std::vector<TEntry> FEntries;
  };

  // Keyed by the archive's bytes as text.
  static std::string Key(std::span<const uint8_t> ABytes) { return std::string(ABytes.begin(), ABytes.end()); }

  mutable std::map<std::string, std::vector<TEntry>> FArchives;
  mutable int FWrites = 0;
};
