#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The text of an INI file, held line by line so that a change rewrites one key and leaves every other line
// (comments, unknown sections, other keys, their order) as it was. Section and key names compare without regard to
// ASCII case; the first section of a name and the first key of a name in it count. Blanks and tabs around keys and
// values are not part of them. Any bytes parse: a line that is neither a section head nor "key=value" is kept but
// never read. Lines end with LF or CR LF; carriage returns at a line's end are not part of it. The text is written
// back with the break its first line had. Leading UTF-8 byte-order marks are dropped.
class TIniText {
public:
  TIniText() = default;
  explicit TIniText(std::string_view AText);

  // True when the first section of the name holds at least one key: a bare "[section]" line counts as missing.
  bool SectionExists(std::string_view ASection) const;
  // The number of "key=value" lines in the first section of the name (comments, blank and other lines not counted);
  // 0 when the section is missing.
  int KeyCount(std::string_view ASection) const;
  // The value of the key, or nothing when the section or the key is missing.
  std::optional<std::string> Find(std::string_view ASection, std::string_view AKey) const;

  // Replaces the key's value, adds the key at the end of its section, or adds the section at the end of the text.
  // Line breaks in the names or the value become blanks, since they would start a new line of the file.
  void Set(std::string_view ASection, std::string_view AKey, std::string_view AValue);
  // Removes every section of that name with all its lines.
  void EraseSection(std::string_view ASection);
  // The section with exactly these keys, in this order, in place of the old one (added at the end when missing).
  void ReplaceSection(std::string_view ASection, const std::vector<std::pair<std::string, std::string>>& AValues);

  std::string Text() const;

private:
  struct TRange {
    size_t Head;   // index of the "[section]" line
    size_t End;    // one past the section's last line
  };
  std::optional<TRange> FindSection(std::string_view ASection) const;
  std::optional<size_t> FindKey(const TRange& ARange, std::string_view AKey) const;
  size_t InsertPoint(const TRange& ARange) const;

  std::vector<std::string> FLines;
  std::string FLineBreak = "\n";
};
