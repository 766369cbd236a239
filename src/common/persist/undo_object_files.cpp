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
    return TMemoryStream(archive->ExtractFirst(kZipDefaultMaxEntrySize, AHeadCheck));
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

// The whole file, read straight into one buffer sized from the file (a farm file can hold tens of megabytes); the
// buffer grows only if the file grows while it is read.
std::vector<uint8_t> ReadWholeFile(const std::string& AFileName) {
  const int fd = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TReadError(AFileName, "The file could not be opened.");
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    ::close(fd);
    throw TReadError(AFileName, "The file could not be read.");
  }
  if (S_ISDIR(status.st_mode)) {
    ::close(fd);
    throw TReadError(AFileName, "The path is a folder, not a file.");
  }
  std::vector<uint8_t> bytes(S_ISREG(status.st_mode) ? static_cast<size_t>(status.st_size) : 0);
  size_t filled = 0;
  uint8_t probe[4096];
  for (;;) {
    // A full buffer reads on into a small probe first, so that the usual end of the file costs no growth.
    const bool full = filled == bytes.size();
    const ssize_t n = full ? ::read(fd, probe, sizeof probe) : ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw TReadError(AFileName, "The file could not be read.");
    }
    if (n == 0) break;
    if (full) {
      bytes.insert(bytes.end(), probe, probe + n);
      bytes.resize(std::max(bytes.size(), filled + std::max<size_t>(filled / 2, sizeof probe)));
    }
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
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
  payload.Reserve(4 + static_cast<size_t>(AObject.GetSize()));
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
  TMemoryStream stream(ReadWholeFile(AFileName));
  try {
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
  // The entry is handed to the container piece by piece as the tree writes it: a large tree's stored form is never
  // held whole beside the tree.
  constexpr size_t kPieceBytes = 64 * 1024;
  const auto produce = [this](const TZipContainer::TPayloadSink& ASink) {
    TMemoryStream stream;
    stream.HandOn(ASink, kPieceBytes);
    stream.Write(kTaggedMagic, 4);
    WriteStream2(stream);
    stream.Flush();
  };
  try {
    GetZipContainer().WriteTo("data", 4 + static_cast<uint64_t>(GetSize()), produce, AOutput);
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
