#pragma once

#include "platform/zip/zip_container.h"

// The zip container over libzip. libzip writes the archives and reads store, deflate and bzip2 entries; entries
// stored with LZMA, XZ or WavPack, which Debian's libzip does not decode, are read raw and decoded with liblzma and
// libwavpack. The size and CRC-32 of every extracted entry are checked here, whoever decoded it. A large payload
// given by a writer is deflated on several cores as it is made, and its archive written here as the pieces come,
// so that neither the payload nor its deflated form is ever held whole.
class TLibZipContainer : public TZipContainer {
public:
  std::vector<uint8_t> Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const override;
  void WriteTo(const std::string& AEntryName, std::span<const uint8_t> APayload,
               TSeekableOutput& AOutput) const override;
  void WriteTo(const std::string& AEntryName, uint64_t ASizeHint, const TPayloadProducer& AProduce,
               TSeekableOutput& AOutput) const override;
  std::unique_ptr<TZipArchive> Open(std::vector<uint8_t> ABytes) const override;
  std::unique_ptr<TZipArchive> OpenInPlace(std::span<const uint8_t> ABytes) const override;

  // The cores this process may run on. With fewer than two, a large entry is deflated whole and its archive written
  // once the payload is made.
  static unsigned UsableCores();
};
