#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/persist/memory_stream.h"
#include "common/persist/undo_object.h"

// The seeds of the fuzz targets that read one object in each of its stored forms: a byte that picks the form
// (0 legacy, 1 tagged, 2 JSON), then the object in that form.
struct TFormSeed {
  const char* FFile;
  uint8_t FForm;
};

inline constexpr TFormSeed kFormSeeds[] = {{"legacy", 0}, {"tagged", 1}, {"json", 2}};

inline std::filesystem::path FuzzCorpusFolder(const std::string& ATarget) {
  return std::filesystem::path(TOVREL_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / ATarget;
}

inline std::vector<uint8_t> WriteFormSeed(const TUndoObject& AObject, uint8_t AForm) {
  TMemoryStream s;
  s.WriteByte(AForm);
  if (AForm == 0) AObject.WriteStream(s);
  if (AForm == 1) AObject.WriteStream2(s);
  if (AForm == 2) AObject.WriteJSON(s, "", "", "", "");
  const std::string bytes = s.AsString();
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// The seed file's bytes, form byte first; empty when the file is missing.
inline std::vector<uint8_t> ReadSeedFile(const std::filesystem::path& APath) {
  std::ifstream in(APath, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void ReadFormSeed(TUndoObject& AObject, TMemoryStream& AStream, uint8_t AForm) {
  if (AForm == 0) AObject.ReadStream(AStream);
  if (AForm == 1) AObject.ReadStream2(AStream);
  if (AForm == 2) AObject.ReadJSON(AStream);
}

// Copies ASource into ATarget through form AForm (0 legacy, 1 tagged, 2 JSON); returns the bytes the reader left
// unread (JSON leaves its last line end).
inline size_t CopyThroughForm(const TUndoObject& ASource, TUndoObject& ATarget, uint8_t AForm) {
  const std::vector<uint8_t> bytes = WriteFormSeed(ASource, AForm);
  TMemoryStream s(std::string(bytes.begin() + 1, bytes.end()));
  ReadFormSeed(ATarget, s, AForm);
  return s.Remaining();
}

inline void WriteFormSeeds(const std::string& ATarget, std::vector<uint8_t> (*ASeed)(uint8_t)) {
  std::filesystem::create_directories(FuzzCorpusFolder(ATarget));
  for (const auto& seed : kFormSeeds) {
    const std::vector<uint8_t> bytes = ASeed(seed.FForm);
    std::ofstream out(FuzzCorpusFolder(ATarget) / seed.FFile, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}
