#include "platform/ini/ini_text.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view TrimBlanks(std::string_view AText) {
  size_t first = 0;
  while (first < AText.size() && (AText[first] == ' ' || AText[first] == '\t')) ++first;
  size_t last = AText.size();
  while (last > first && (AText[last - 1] == ' ' || AText[last - 1] == '\t')) --last;
  return AText.substr(first, last - first);
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (LowerAscii(A[i]) != LowerAscii(B[i])) return false;
  return true;
}

// The name of a "[section]" line; a head without its closing bracket runs to the end of the line.
bool SectionHead(std::string_view ALine, std::string_view& AName) {
  const std::string_view line = TrimBlanks(ALine);
  if (line.empty() || line.front() != '[') return false;
  const size_t close = line.find(']');
  AName = TrimBlanks(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
  return true;
}

// A "key=value" line; comments (";") and lines without "=" or without a key are not keys.
bool KeyLine(std::string_view ALine, std::string_view& AKey, std::string_view& AValue) {
  const std::string_view line = TrimBlanks(ALine);
  if (line.empty() || line.front() == ';' || line.front() == '[') return false;
  const size_t eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  AKey = TrimBlanks(line.substr(0, eq));
  AValue = TrimBlanks(line.substr(eq + 1));
  return !AKey.empty();
}

std::string OneLine(std::string_view AText) {
  std::string result(AText);
  for (char& c : result)
    if (c == '\r' || c == '\n') c = ' ';
  return result;
}

std::string KeyText(std::string_view AKey, std::string_view AValue) {
  return OneLine(AKey) + "=" + OneLine(AValue);
}

// Appended piece by piece: a literal put before a string ("[" + name) makes GCC 12 warn falsely of overlapping copies
// in optimised builds (-Wrestrict, GCC bug 105329).
std::string SectionLine(std::string_view ASection) {
  std::string line = "[";
  line += OneLine(ASection);
  line += ']';
  return line;
}

}  // namespace

TIniText::TIniText(std::string_view AText) {
  // Every mark goes, not only the first: the text is written back without one, and a second mark left at the start
  // of the first line would be taken for the mark the next time, so that the line read differently.
  while (AText.substr(0, kBom.size()) == kBom) AText.remove_prefix(kBom.size());
  const size_t firstBreak = AText.find('\n');
  if (firstBreak != std::string_view::npos && firstBreak > 0 && AText[firstBreak - 1] == '\r') FLineBreak = "\r\n";
  size_t start = 0;
  while (start < AText.size()) {
    size_t end = AText.find('\n', start);
    if (end == std::string_view::npos) end = AText.size();
    std::string_view line = AText.substr(start, end - start);
    // Every carriage return at the end of a line goes, also on a last line without LF: one kept would be written
    // back before the line break and read the next time as part of a CR LF, so that the line changed its meaning.
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    FLines.emplace_back(line);
    start = end + 1;
  }
}

std::optional<TIniText::TRange> TIniText::FindSection(std::string_view ASection) const {
  std::string_view name;
  for (size_t i = 0; i < FLines.size(); ++i) {
    if (!SectionHead(FLines[i], name) || !SameName(name, ASection)) continue;
    size_t end = i + 1;
    while (end < FLines.size() && !SectionHead(FLines[end], name)) ++end;
    return TRange{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> TIniText::FindKey(const TRange& ARange, std::string_view AKey) const {
  std::string_view key, value;
  for (size_t i = ARange.Head + 1; i < ARange.End; ++i)
    if (KeyLine(FLines[i], key, value) && SameName(key, AKey)) return i;
  return std::nullopt;
}

// After the section's last line that is not blank, so that a blank line before the next section stays there.
size_t TIniText::InsertPoint(const TRange& ARange) const {
  size_t point = ARange.End;
  while (point > ARange.Head + 1 && TrimBlanks(FLines[point - 1]).empty()) --point;
  return point;
}

bool TIniText::SectionExists(std::string_view ASection) const {
  const auto range = FindSection(ASection);
  if (!range) return false;
  std::string_view key, value;
  for (size_t i = range->Head + 1; i < range->End; ++i)
    if (KeyLine(FLines[i], key, value)) return true;
  return false;
}

int TIniText::KeyCount(std::string_view ASection) const {
  const auto range = FindSection(ASection);
  if (!range) return 0;
  int count = 0;
  std::string_view key, value;
  for (size_t i = range->Head + 1; i < range->End; ++i)
    if (KeyLine(FLines[i], key, value)) ++count;
  return count;
}

std::optional<std::string> TIniText::Find(std::string_view ASection, std::string_view AKey) const {
  const auto range = FindSection(ASection);
  if (!range) return std::nullopt;
  const auto index = FindKey(*range, AKey);
  if (!index) return std::nullopt;
  std::string_view key, value;
  KeyLine(FLines[*index], key, value);
  return std::string(value);
}

void TIniText::Set(std::string_view ASection, std::string_view AKey, std::string_view AValue) {
  const auto range = FindSection(ASection);
  if (!range) {
    FLines.push_back(SectionLine(ASection));
    FLines.push_back(KeyText(AKey, AValue));
    return;
  }
  if (const auto index = FindKey(*range, AKey)) {
    FLines[*index] = KeyText(AKey, AValue);
    return;
  }
  FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(InsertPoint(*range)), KeyText(AKey, AValue));
}

void TIniText::EraseSection(std::string_view ASection) {
  while (const auto range = FindSection(ASection))
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(range->Head),
                 FLines.begin() + static_cast<std::ptrdiff_t>(range->End));
}

void TIniText::ReplaceSection(std::string_view ASection,
                              const std::vector<std::pair<std::string, std::string>>& AValues) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : AValues) lines.push_back(KeyText(key, value));
  const auto range = FindSection(ASection);
  if (!range) {
    FLines.push_back(SectionLine(ASection));
    FLines.insert(FLines.end(), lines.begin(), lines.end());
    return;
  }
  const size_t first = range->Head + 1;
  const size_t last = InsertPoint(*range);
  FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(first), FLines.begin() + static_cast<std::ptrdiff_t>(last));
  FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(first), lines.begin(), lines.end());
}

std::string TIniText::Text() const {
  std::string result;
  for (const auto& line : FLines) {
    result += line;
    result += FLineBreak;
  }
  return result;
}
