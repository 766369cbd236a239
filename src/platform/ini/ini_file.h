#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An INI file on disk with no buffering: every read reads the file and every write rewrites it, so another program
// sees each change at once and a change by another program is seen by the next read. A file that is missing or
// cannot be read reads as empty, so every read gives its default. A write replaces the file through a temporary file
// in the same folder, so a failed write leaves the old file whole; it raises TIniWriteError ("Unable to write to
// <file>") when the folder is missing or refuses the write, or when the file exists but cannot be read (rewriting it
// would lose its other keys). An owner-only file is created readable and writable by its owner alone, and rewriting
// it restores those rights. Names compare without regard to ASCII case (see TIniText).
class TIniFile {
public:
  explicit TIniFile(std::string AFileName, bool AOwnerOnly = false);

  const std::string& FileName() const { return FFileName; }

  std::string ReadString(std::string_view ASection, std::string_view AKey, std::string_view ADefault) const;
  // Decimal text with an optional sign; a missing, empty, malformed or out-of-range value gives the default.
  int32_t ReadInteger(std::string_view ASection, std::string_view AKey, int32_t ADefault) const;
  // An integer other than 0 is true; anything that is not an integer gives the default.
  bool ReadBool(std::string_view ASection, std::string_view AKey, bool ADefault) const;
  // True when the section holds at least one key.
  bool SectionExists(std::string_view ASection) const;

  void WriteString(std::string_view ASection, std::string_view AKey, std::string_view AValue);
  void WriteInteger(std::string_view ASection, std::string_view AKey, int32_t AValue);
  // "1" or "0".
  void WriteBool(std::string_view ASection, std::string_view AKey, bool AValue);
  void EraseSection(std::string_view ASection);
  // The section with exactly these keys in this order, written in one rewrite of the file.
  void ReplaceSection(std::string_view ASection, const std::vector<std::pair<std::string, std::string>>& AValues);

private:
  std::string Load() const;
  std::string LoadForWrite() const;
  void Store(const std::string& AText) const;

  std::string FFileName;
  bool FOwnerOnly;
};
