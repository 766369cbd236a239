#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/console/seekable_output.h"
#include "platform/zip/zip_archive.h"

// The zip container seam: writes an archive of one entry, in memory or to an output, and opens archives held in
// memory for reading. The stored
// forms of the object tree, the help archive and the backups reach it through GetZipContainer(); tests install a fake.
class TZipContainer {
public:
  virtual ~TZipContainer() = default;

  // A complete archive holding one entry named AEntryName (UTF-8) with APayload, deflated at normal strength, or
  // stored when deflating does not make it smaller. Raises TZipError::WriteFailed() if the library fails.
  virtual std::vector<uint8_t> Write(const std::string& AEntryName, std::span<const uint8_t> APayload) const = 0;
  // The same archive written to AOutput, which must be empty, as it is made (a container that cannot do so makes it
  // in memory first). An error AOutput raises passes unchanged.
  virtual void WriteTo(const std::string& AEntryName, std::span<const uint8_t> APayload,
                       TSeekableOutput& AOutput) const {
    AOutput.Write(Write(AEntryName, APayload));
  }

  // A payload made by a writer rather than held whole (a large tree's stored form): AProduce hands the payload's
  // bytes to the sink it is given, in order, in pieces of any size. It may be called more than once and must give
  // the same bytes each time. ASizeHint is the size the payload is expected to have. The archive is the one the
  // writer above makes of the same payload, though a container may deflate it in other pieces; this one makes the
  // payload in memory and writes it as above.
  using TPayloadSink = std::function<void(std::span<const uint8_t>)>;
  using TPayloadProducer = std::function<void(const TPayloadSink&)>;
  virtual void WriteTo(const std::string& AEntryName, uint64_t ASizeHint, const TPayloadProducer& AProduce,
                       TSeekableOutput& AOutput) const {
    std::vector<uint8_t> payload;
    payload.reserve(static_cast<std::size_t>(ASizeHint));
    AProduce([&payload](std::span<const uint8_t> APiece) { payload.insert(payload.end(), APiece.begin(), APiece.end()); });
    WriteTo(AEntryName, std::span<const uint8_t>(payload), AOutput);
  }

  // Opens the archive held in ABytes. A damaged archive, or bytes that are no zip archive, raise
  // TZipError::Damaged(); an archive without entries opens, with Count() 0.
  virtual std::unique_ptr<TZipArchive> Open(std::vector<uint8_t> ABytes) const = 0;
  // The same over bytes the caller keeps, unchanged, for the archive's whole life, so that nothing need be copied
  // (a container that cannot read in place opens a copy).
  virtual std::unique_ptr<TZipArchive> OpenInPlace(std::span<const uint8_t> ABytes) const {
    return Open(std::vector<uint8_t>(ABytes.begin(), ABytes.end()));
  }
};

// The program's zip container: the libzip one unless a test has installed another. SetZipContainer(nullptr)
// restores it.
TZipContainer& GetZipContainer();
void SetZipContainer(TZipContainer* AContainer);
