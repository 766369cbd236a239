/*
 * Turns a stored transaction line into named text fields. Parse has SplitLine cut the line into
 * items, picks the field order by the leading "*", and passes each item through CleanField.
 * SplitLine protects blanks as underscores and CleanField turns them back, so the two belong
 * together.
 */
#include "model/links/crs_fields.h"

#include <cstdint>
#include <iterator>

#include "common/number_format.h"

namespace {

// The cast keeps bytes above 127 from being negative. A zero byte is not a blank here and becomes
// part of an item.
bool IsCRSBlank(char AChar) {
  const auto c = static_cast<unsigned char>(AChar);
  return c >= 1 && c <= 32;
}

}  // namespace

int TCRSFields::GetNumber() const {
  int32_t value = 0;
  if (!TryParseInt32(NumberAsString, value)) return 0;
  // INT32_MIN has no positive counterpart in 32 bits, so the largest value stands in for it; "-12"
  // simply gives 12.
  if (value == INT32_MIN) return INT32_MAX;
  return value < 0 ? -value : value;
}

// For example, *,"a ""b""",,c gives the four items *, a_"b", an empty one and c.
std::vector<std::string> TCRSFields::SplitLine(std::string_view ALine) {
  std::string text(ALine);
  for (char& c : text)
    if (c == ' ') c = '_';
  std::vector<std::string> items;
  size_t p = 0;
  const size_t n = text.size();
  while (p < n && IsCRSBlank(text[p])) ++p;
  if (p >= n) return items;
  for (;;) {
    std::string item;
    if (text[p] == '"') {
      ++p;
      for (;;) {
        // A quoted item without a closing quote takes the rest of the line.
        if (p >= n) break;
        if (text[p] == '"') {
          if (p + 1 < n && text[p + 1] == '"') {
            item += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        item += text[p++];
      }
    } else {
      while (p < n && text[p] != ',' && !IsCRSBlank(text[p])) item += text[p++];
    }
    items.push_back(std::move(item));
    while (p < n && IsCRSBlank(text[p])) ++p;
    if (p >= n) break;
    if (text[p] == ',') {
      ++p;
      if (p >= n) {
        items.emplace_back();
        break;
      }
      while (p < n && IsCRSBlank(text[p])) ++p;
      if (p >= n) break;
    }
  }
  return items;
}

std::string TCRSFields::CleanField(std::string_view AField) {
  std::string text(AField);
  // The comma goes before the trimming, so that blanks in front of it are trimmed too:
  // "_Main_Farm_," becomes "Main Farm".
  if (!text.empty() && text.back() == ',') text.pop_back();
  for (char& c : text)
    if (c == '_') c = ' ';
  size_t first = 0;
  while (first < text.size() && static_cast<unsigned char>(text[first]) <= 32) ++first;
  size_t last = text.size();
  while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) --last;
  return text.substr(first, last - first);
}

void TCRSFields::Parse(std::string_view AFieldList) {
  const std::vector<std::string> items = SplitLine(AFieldList);
  const bool current = !AFieldList.empty() && AFieldList.front() == '*';
  std::string* const kCurrent[] = {&UID,   &Date,       &EventType,  &Species,   &StockClass, &Value,
                                   &NumberAsString, &Weight, &Enterprise, &OtherCode, &OtherName,  &Note};
  std::string* const kOlder[] = {&UID,    &Date,       &EventType, &StockClass, &Value, &NumberAsString,
                                 &Weight, &Enterprise, &OtherCode, &OtherName,  &Note};
  // The current list names all twelve fields, so Species is emptied too when an older line, which
  // has none, is parsed.
  for (std::string* field : kCurrent) field->clear();
  // In the current form the "*" is joined to the first range date, so items 0 and 1 are skipped:
  // "*20260101,20260131,77" puts "77" in UID.
  const size_t first = current ? 2 : 0;
  const size_t count = current ? std::size(kCurrent) : std::size(kOlder);
  for (size_t i = 0; i < count; ++i) {
    if (first + i >= items.size()) break;
    *(current ? kCurrent[i] : kOlder[i]) = CleanField(items[first + i]);
  }
}
