// The stored files of every object tree: recognising the stored form when reading, and the file and zip writers.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <span>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/persist/atomic_save.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stored_size.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_object.h"
#include "common/persist/write_error.h"
#include "platform/console/atomic_file_writer.h"
#include "platform/console/output_error.h"
#include "platform/zip/zip_container.h"
#include "platform/zip/zip_error.h"

namespace {

const uint8_t kZipMagic[4] = {0x50, 0x4B, 0x03, 0x04};
const uint8_t kTaggedMagic[4] = {0x54, 0x45, 0x04, 0x03};
const char kXMLDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The next 4 bytes, zeros when fewer are left (so a short stream never matches a magic number).
bool NextIs(TMemoryStream& AStream, const uint8_t (&AMagic)[4]) {
  uint8_t head[4] = {0, 0, 0, 0};
  if (AStream.TryRead(head, 4) < 4) return false;
  return std::memcmp(head, AMagic, 4) == 0;
}

// From the start: blanks, "{", blanks, a double quote: an object's form; for a list (AList), blanks, "[", blanks,
// "{" or "]": its items' objects, or none. Tabs are not blanks here: a text with a tab there is no file this program
// wrote, and is read as a legacy stream.
bool LooksLikeJSON(const TMemoryStream& AStream, bool AList) {
  const std::vector<uint8_t>& bytes = AStream.Bytes();
  size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < bytes.size() && (bytes[p] == '\n' || bytes[p] == '\r' || bytes[p] == ' ')) ++p;
  };
  skipBlanks();
  if (p >= bytes.size() || bytes[p] != (AList ? '[' : '{')) return false;
  ++p;
  skipBlanks();
  if (p >= bytes.size()) return false;
  return AList ? bytes[p] == '{' || bytes[p] == ']' : bytes[p] == '"';
}

// Whether AObject's JSON form is an array.
bool IsList(const TUndoObject& AObject) { return dynamic_cast<const TUndoList*>(&AObject) != nullptr; }

// The first entry of the archive held in AStream from APosition on, whatever its name. The archive is read where it
// lies; AHeadCheck sees the entry's first bytes before the rest is decompressed.
TMemoryStream Unzip(const TMemoryStream& AStream, size_t APosition, const TZipHeadCheck& AHeadCheck) {
  try {
    const std::vector<uint8_t>& bytes = AStream.Bytes();
    std::unique_ptr<TZipArchive> archive =
        GetZipContainer().OpenInPlace(std::span<const uint8_t>(bytes).subspan(APosition));
    return TMemoryStream(archive->ExtractFirst(kMaxStoredBytes, AHeadCheck));
  } catch (const TZipError& e) {
    throw TReadError(e.what());
  }
}

void Zip(TMemoryStream& ATarget, const std::string& AEntryName, const TMemoryStream& APayload) {
  std::vector<uint8_t> archive;
  try {
    archive = GetZipContainer().Write(AEntryName, std::span<const uint8_t>(APayload.Bytes()));
  } catch (const TZipError& e) {
    throw TWriteError(e.what());
  }
  if (ATarget.Size() == 0) {
    // The archive becomes the stream's buffer as it is.
    ATarget.Bytes().swap(archive);
    ATarget.SetPosition(ATarget.Size());
    return;
  }
  ATarget.Write(archive.data(), archive.size());
}

std::string SystemMessage(int AError) {
  std::string text = std::strerror(AError);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

// Replaces the file whole through the atomic writer (a save that fails at any point leaves the old file as it was,
// and no temporary file behind), its output errors told as a failed save of the file.
void SaveAtomically(const std::string& AFileName, const TAtomicFileWriter::TProducer& AProduce) {
  try {
    TAtomicFileWriter::Write(AFileName, AProduce);
  } catch (const TOutputError& e) {
    if (e.SystemError() == 0) throw TWriteError(AFileName, e.what());
    throw TWriteError(AFileName, "The file could not be written. " + SystemMessage(e.SystemError()));
  }
}

// Where a zip archive that starts at the front of ABytes ends, once all of it is there: its local entries, its central
// directory and its end record, read by their stated lengths. 0 while it is incomplete, or when its layout does not
// say where it ends (sizes given after the data, a 64-bit archive): the source is then read to its end.
size_t CompleteZipEnd(std::span<const uint8_t> ABytes) {
  const auto u16 = [&](size_t AAt) { return static_cast<size_t>(ABytes[AAt] | ABytes[AAt + 1] << 8); };
  const auto u32 = [&](size_t AAt) {
    return static_cast<uint32_t>(ABytes[AAt] | ABytes[AAt + 1] << 8 | ABytes[AAt + 2] << 16) |
           static_cast<uint32_t>(ABytes[AAt + 3]) << 24;
  };
  size_t at = 0;
  for (;;) {
    if (ABytes.size() - at < 4) return 0;
    const uint32_t signature = u32(at);
    if (signature == 0x04034B50) {  // a local entry: its head, name, extra field and data
      if (ABytes.size() - at < 30) return 0;
      const uint32_t compressed = u32(at + 18);
      if ((u16(at + 6) & 0x08) != 0 || compressed == 0xFFFFFFFF) return 0;
      at += 30 + u16(at + 26) + u16(at + 28) + compressed;
    } else if (signature == 0x02014B50) {  // an entry of the central directory
      if (ABytes.size() - at < 46) return 0;
      at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
    } else if (signature == 0x06054B50) {  // the end record, and its comment
      if (ABytes.size() - at < 22) return 0;
      const size_t end = at + 22 + u16(at + 20);
      return end <= ABytes.size() ? end : 0;
    } else {
      return 0;
    }
    if (at > ABytes.size()) return 0;
  }
}

// The first local entry of a zipped stream, as its head states it: an entry stated to unzip past the limit, or to take
// more bytes than the limit, is refused before the stream is read on. The central directory, at the stream's end,
// cannot be reached without reading all of it.
void CheckZipStreamHead(const std::string& AFileName, std::span<const uint8_t> AHead) {
  if (AHead.size() < 30) return;
  const auto u16 = [&](size_t AAt) { return static_cast<size_t>(AHead[AAt] | AHead[AAt + 1] << 8); };
  const auto u32 = [&](size_t AAt) {
    return static_cast<uint64_t>(AHead[AAt] | AHead[AAt + 1] << 8 | AHead[AAt + 2] << 16) |
           static_cast<uint64_t>(AHead[AAt + 3]) << 24;
  };
  const uint64_t compressed = u32(18), size = u32(22);
  const size_t nameLength = std::min(u16(26), AHead.size() - 30);
  const std::string name(reinterpret_cast<const char*>(AHead.data()) + 30, nameLength);
  if (size != 0xFFFFFFFF && size > kMaxStoredBytes)
    throw TReadError(AFileName, TZipError::EntryTooLarge(name, size, kMaxStoredBytes).what());
  if (compressed != 0xFFFFFFFF && compressed > kMaxStoredBytes) throw TReadError(AFileName, TooLargeMessage(0, true));
}

// Reads into ABytes from AFilled on until it is full or the source ends; returns the bytes now held.
size_t ReadInto(int AFd, std::vector<uint8_t>& ABytes, size_t AFilled, const std::string& AFileName) {
  while (AFilled < ABytes.size()) {
    const ssize_t n = ::read(AFd, ABytes.data() + AFilled, ABytes.size() - AFilled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw TReadError(AFileName, "The file could not be read.");
    if (n == 0) break;
    AFilled += static_cast<size_t>(n);
  }
  return AFilled;
}

struct TFileCloser {
  int Fd;
  ~TFileCloser() { ::close(Fd); }
};

// The whole file, its size and kind known before its bytes are read. A plain file is read straight into one buffer of
// its size (it grows only if the file grows while it is read); one past kMaxStoredBytes is refused at once. A stream
// (a pipe, a device) has its first bytes read and checked by AObject as a zip entry's head is, so that what cannot be
// a stored form of it is refused after a few KiB; the rest is read up to the limit, and a stream that runs on past it
// is refused there.
std::vector<uint8_t> ReadWholeFile(const std::string& AFileName, const TUndoObject& AObject) {
  const int fd = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TReadError(AFileName, "The file could not be opened.");
  const TFileCloser closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw TReadError(AFileName, "The file could not be read.");
  if (S_ISDIR(status.st_mode)) throw TReadError(AFileName, "The path is a folder, not a file.");
  std::vector<uint8_t> bytes;
  size_t filled = 0;
  bool zip = false;
  if (S_ISREG(status.st_mode)) {
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    if (size > kMaxStoredBytes) throw TReadError(AFileName, TooLargeMessage(size, false));
    bytes.resize(static_cast<size_t>(size));
    filled = ReadInto(fd, bytes, 0, AFileName);
  } else {
    // The room a stream may take is set aside at once, so that it grows in place; only what is read becomes resident.
    bytes.reserve(static_cast<size_t>(kMaxStoredBytes) + kZipHeadBytes);
    bytes.resize(kZipHeadBytes);
    filled = ReadInto(fd, bytes, 0, AFileName);
    if (filled > 0) {
      TMemoryStream head(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(filled)));
      zip = NextIs(head, kZipMagic);
      if (zip)
        CheckZipStreamHead(AFileName, std::span<const uint8_t>(bytes.data(), filled));
      else
        AObject.CheckHead(head.Bytes());
    }
  }
  // Reads on while the source does (a stream, or a file that grew), into a small probe first so that the usual end
  // costs no growth, up to the limit. A zipped stream is read up to the end of its archive: what follows (padding
  // that some programs write) is never read.
  uint8_t probe[4096];
  while (filled == bytes.size()) {
    if (zip) {
      if (const size_t end = CompleteZipEnd(std::span<const uint8_t>(bytes.data(), filled)); end > 0) {
        filled = end;
        break;
      }
    }
    ssize_t n = 0;
    while ((n = ::read(fd, probe, sizeof probe)) < 0 && errno == EINTR) {
    }
    if (n < 0) throw TReadError(AFileName, "The file could not be read.");
    if (n == 0) break;
    if (filled + static_cast<size_t>(n) > kMaxStoredBytes) throw TReadError(AFileName, TooLargeMessage(0, true));
    bytes.resize(std::min<size_t>(kMaxStoredBytes, std::max(filled + static_cast<size_t>(n),
                                                            filled + std::max<size_t>(filled / 2, sizeof probe))));
    std::memcpy(bytes.data() + filled, probe, static_cast<size_t>(n));
    filled = ReadInto(fd, bytes, filled + static_cast<size_t>(n), AFileName);
  }
  bytes.resize(filled);
  if (bytes.empty()) throw TReadError(AFileName, "The file is empty.");
  return bytes;
}

// ReadStreamZipped, freeing AStream's bytes once unzipped when ARelease.
void ReadZipped(TUndoObject& AObject, TMemoryStream& AStream, bool ARelease) {
  const size_t start = AStream.Position();
  if (NextIs(AStream, kZipMagic)) {
    TMemoryStream entry =
        Unzip(AStream, start, [&AObject](std::span<const uint8_t> AHead) { AObject.CheckHead(AHead); });
    if (ARelease) {
      std::vector<uint8_t>().swap(AStream.Bytes());
      // The tagged reader only moves forward: what it has read of the entry need not stay resident beside the tree.
      if (NextIs(entry, kTaggedMagic)) entry.ReleaseWhileReading();
      entry.SetPosition(0);
    }
    AObject.ReadStreamUnzipped(entry);
    return;
  }
  AStream.SetPosition(0);
  AObject.ReadStreamUnzipped(AStream);
}

// The farm file's entry: the tagged magic, then the tagged stream.
TMemoryStream TaggedEntry(const TUndoObject& AObject) {
  TMemoryStream payload;
  ReserveStoredForm(payload);
  payload.Write(kTaggedMagic, 4);
  AObject.WriteStream2(payload);
  return payload;
}

}  // namespace

void WriteFileAtomically(const std::string& AFileName, const TMemoryStream& AContent) {
  SaveAtomically(AFileName, [&AContent](TSeekableOutput& AOutput) {
    AOutput.Write(std::span<const uint8_t>(AContent.Bytes()));
  });
}

// Reading.

void TUndoObject::LoadFromFile(const std::string& AFileName) {
  try {
    TMemoryStream stream(ReadWholeFile(AFileName, *this));
    // The file's bytes are done with once unzipped: the tree is read beside the entry alone.
    ReadZipped(*this, stream, true);
  } catch (const TReadError& e) {
    throw e.WithFile(AFileName);
  }
}

void TUndoObject::CheckStreamHead(TMemoryStream&) const {}

void TUndoObject::CheckStream2Head(TMemoryStream&) const {}

void TUndoObject::CheckHead(std::span<const uint8_t> AHead) const {
  TMemoryStream head(std::vector<uint8_t>(AHead.begin(), AHead.end()));
  if (NextIs(head, kTaggedMagic)) {
    CheckStream2Head(head);
    return;
  }
  head.SetPosition(0);
  if (!LooksLikeJSON(head, IsList(*this))) CheckStreamHead(head);
}

void TUndoObject::ReadStreamZipped(TMemoryStream& AStream) { ReadZipped(*this, AStream, false); }

void TUndoObject::ReadStreamUnzipped(TMemoryStream& AStream) {
  if (NextIs(AStream, kTaggedMagic)) {
    ReadStream2(AStream);
    return;
  }
  AStream.SetPosition(0);
  if (LooksLikeJSON(AStream, IsList(*this)))
    ReadJSON(AStream);
  else
    ReadStream(AStream);
}

void TUndoObject::ReadJSONZipped(TMemoryStream& AStream) {
  const size_t start = AStream.Position();
  if (NextIs(AStream, kZipMagic)) {
    TMemoryStream entry = Unzip(AStream, start, {});
    ReadJSON(entry);
    return;
  }
  AStream.SetPosition(0);
  ReadJSON(AStream);
}

// Writing.

void TUndoObject::WriteStreamZipped(TMemoryStream& AStream) const {
  TMemoryStream payload;
  WriteStream(payload);
  Zip(AStream, "data", payload);
}

void TUndoObject::WriteStreamZipped2(TMemoryStream& AStream) const { Zip(AStream, "data", TaggedEntry(*this)); }

void TUndoObject::WriteStreamZipped2(TSeekableOutput& AOutput) const {
  const TMemoryStream entry = TaggedEntry(*this);
  try {
    GetZipContainer().WriteTo("data", std::span<const uint8_t>(entry.Bytes()), AOutput);
  } catch (const TZipError& e) {
    throw TWriteError(e.what());
  }
}

void TUndoObject::WriteJSONZipped(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                                  const std::string& AComma, const std::string& ACode) const {
  TMemoryStream payload;
  WriteJSON(payload, ATag, AIndent, AComma, ACode);
  Zip(AStream, "data.json", payload);
}

void TUndoObject::SaveToFile(const std::string& AFileName) {
  TMemoryStream content;
  WriteStream(content);
  WriteFileAtomically(AFileName, content);
}

void TUndoObject::SaveToZipFile(const std::string& AFileName) {
  TMemoryStream content;
  try {
    WriteStreamZipped(content);
  } catch (const TWriteError& e) {
    throw TWriteError(AFileName, e.what());
  }
  WriteFileAtomically(AFileName, content);
}

void TUndoObject::SaveToZipFile2(const std::string& AFileName) {
  // The archive goes to the new file as it is made.
  SaveAtomically(AFileName, [this, &AFileName](TSeekableOutput& AOutput) {
    try {
      WriteStreamZipped2(AOutput);
    } catch (const TWriteError& e) {
      throw TWriteError(AFileName, e.what());
    }
  });
}

void TUndoObject::SaveToJSONFile(const std::string& AFileName, const std::string& ACode) {
  TMemoryStream content;
  WriteJSON(content, "", "", "", ACode);
  WriteFileAtomically(AFileName, content);
}

void TUndoObject::SaveToZippedJSONFile(const std::string& AFileName, const std::string& ACode) {
  TMemoryStream content;
  try {
    WriteJSONZipped(content, "", "", "", ACode);
  } catch (const TWriteError& e) {
    throw TWriteError(AFileName, e.what());
  }
  WriteFileAtomically(AFileName, content);
}

void TUndoObject::SaveToXMLFile(const std::string& AFileName, const std::string& ARootTag) {
  TMemoryStream content;
  WriteXML(content, ARootTag.empty() ? "Root" : ARootTag, "", kXMLDeclaration);
  WriteFileAtomically(AFileName, content);
}
