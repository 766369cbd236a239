// The stored files of every object tree: recognising the stored form when reading, and the file and zip writers.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_object.h"
#include "common/persist/write_error.h"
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

// From the start: blanks, "{", blanks, a double quote. Tabs are not blanks here: a text with a tab there is no
// file this program wrote, and is read as a legacy stream.
bool LooksLikeJSON(const TMemoryStream& AStream) {
  const std::vector<uint8_t>& bytes = AStream.Bytes();
  size_t p = 0;
  const auto skipBlanks = [&] {
    while (p < bytes.size() && (bytes[p] == '\n' || bytes[p] == '\r' || bytes[p] == ' ')) ++p;
  };
  skipBlanks();
  if (p >= bytes.size() || bytes[p] != '{') return false;
  ++p;
  skipBlanks();
  return p < bytes.size() && bytes[p] == '"';
}

// The first entry of the archive held in AStream from APosition on, whatever its name.
TMemoryStream Unzip(const TMemoryStream& AStream, size_t APosition) {
  try {
    const std::vector<uint8_t>& bytes = AStream.Bytes();
    std::unique_ptr<TZipArchive> archive =
        GetZipContainer().Open(std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(APosition), bytes.end()));
    return TMemoryStream(archive->ExtractFirst());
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
  ATarget.Write(archive.data(), archive.size());
}

std::string SystemMessage(int AError) {
  std::string text = std::strerror(AError);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

// Replaces the file whole: the bytes go to a new file beside it, which is then renamed over it, so that a save that
// fails at any point leaves the old file as it was (and no temporary file behind).
void WriteFileAtomically(const std::string& AFileName, const TMemoryStream& AContent) {
  namespace fs = std::filesystem;
  const fs::path target(AFileName);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device random;
  std::FILE* file = nullptr;
  fs::path temporary;
  for (int attempt = 0; attempt < 100 && !file; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    // Appended piece by piece: "." + name makes GCC 12 warn falsely in optimised builds (-Wrestrict, GCC bug 105329).
    std::string name = ".";
    name += target.filename().string();
    name += '.';
    name += suffix;
    name += ".tmp";
    temporary = folder / name;
    file = std::fopen(temporary.c_str(), "wbx");  // "x": never opens a file that is already there
    if (!file && errno != EEXIST) break;
  }
  if (!file) throw TWriteError(AFileName, "The file could not be created. " + SystemMessage(errno));
  const std::vector<uint8_t>& bytes = AContent.Bytes();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const int writeError = errno;
  if (std::fclose(file) != 0 || !written) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw TWriteError(AFileName, "The file could not be written. " + SystemMessage(written ? errno : writeError));
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw TWriteError(AFileName, "The file could not be replaced. " + SystemMessage(error.value()));
  }
}

}  // namespace

// Reading.

void TUndoObject::LoadFromFile(const std::string& AFileName) {
  std::ifstream file(AFileName, std::ios::binary);
  if (!file) throw TReadError(AFileName, "The file could not be opened.");
  // Read in blocks into room for the whole file: a farm file can hold tens of megabytes.
  std::vector<uint8_t> bytes;
  std::error_code sizeError;
  if (const auto size = std::filesystem::file_size(AFileName, sizeError); !sizeError) bytes.reserve(size);
  std::vector<char> block(64 * 1024);
  while (file) {
    file.read(block.data(), static_cast<std::streamsize>(block.size()));
    bytes.insert(bytes.end(), block.data(), block.data() + file.gcount());
  }
  if (file.bad()) throw TReadError(AFileName, "The file could not be read.");
  TMemoryStream stream(std::move(bytes));
  try {
    ReadStreamZipped(stream);
  } catch (const TReadError& e) {
    throw e.WithFile(AFileName);
  }
}

void TUndoObject::ReadStreamZipped(TMemoryStream& AStream) {
  const size_t start = AStream.Position();
  if (NextIs(AStream, kZipMagic)) {
    TMemoryStream entry = Unzip(AStream, start);
    ReadStreamUnzipped(entry);
    return;
  }
  AStream.SetPosition(0);
  ReadStreamUnzipped(AStream);
}

void TUndoObject::ReadStreamUnzipped(TMemoryStream& AStream) {
  if (NextIs(AStream, kTaggedMagic)) {
    ReadStream2(AStream);
    return;
  }
  AStream.SetPosition(0);
  if (LooksLikeJSON(AStream))
    ReadJSON(AStream);
  else
    ReadStream(AStream);
}

void TUndoObject::ReadJSONZipped(TMemoryStream& AStream) {
  const size_t start = AStream.Position();
  if (NextIs(AStream, kZipMagic)) {
    TMemoryStream entry = Unzip(AStream, start);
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

void TUndoObject::WriteStreamZipped2(TMemoryStream& AStream) const {
  TMemoryStream payload;
  payload.Write(kTaggedMagic, 4);
  WriteStream2(payload);
  Zip(AStream, "data", payload);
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
  TMemoryStream content;
  try {
    WriteStreamZipped2(content);
  } catch (const TWriteError& e) {
    throw TWriteError(AFileName, e.what());
  }
  WriteFileAtomically(AFileName, content);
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
