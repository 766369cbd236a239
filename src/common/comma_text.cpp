/*
 * Splits separated text into items in one pass from left to right, and writes a list back as comma
 * text. What JoinCommaText writes, SplitCommaText reads back as the same items.
 */
#include "common/comma_text.h"

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view AText) { return SplitDelimitedText(AText, ','); }

std::vector<std::string> SplitDelimitedText(std::string_view AText, char ASeparator) {
  std::vector<std::string> items;
  size_t p = 0;
  const size_t n = AText.size();
  while (p < n && IsBlank(AText[p])) ++p;
  while (p < n) {
    std::string item;
    if (AText[p] == '"') {
      ++p;
      // Without a closing quote the item runs to the end of the text.
      while (p < n) {
        if (AText[p] == '"') {
          if (p + 1 < n && AText[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += AText[p++];
      }
    } else {
      const size_t start = p;
      while (p < n && static_cast<unsigned char>(AText[p]) > ' ' && AText[p] != ASeparator) ++p;
      item.assign(AText.substr(start, p - start));
    }
    items.push_back(std::move(item));
    while (p < n && IsBlank(AText[p])) ++p;
    if (p < n && AText[p] == ASeparator) {
      // The loop stops with the text, so the empty item after a final separator is added here:
      // "a," gives "a" and an empty item, while "a, " gives only "a".
      if (p + 1 == n) items.emplace_back();
      ++p;
      while (p < n && IsBlank(AText[p])) ++p;
    }
  }
  return items;
}

std::string JoinCommaText(const std::vector<std::string>& AItems) {
  // Joined plainly, one empty item would give an empty text, which splits into no items at all.
  if (AItems.size() == 1 && AItems[0].empty()) return "\"\"";
  std::string out;
  for (size_t i = 0; i < AItems.size(); ++i) {
    const std::string& item = AItems[i];
    bool quote = false;
    for (char c : item)
      if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',') quote = true;
    if (i) out += ',';
    if (!quote) {
      out += item;
      continue;
    }
    out += '"';
    for (char c : item) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}
