#include "common/code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Code points of bytes 80-9F; the five undefined bytes keep their own number.
constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Bytes below 80 are the same characters in Windows-1252 and UTF-8. Where the run of them that starts at AFrom ends
// (the text's size when it runs to the end), looked at eight at a time: long texts (a text file read whole) are mostly
// ASCII, and the conversions copy each run whole.
size_t AsciiRunEnd(std::string_view AText, size_t AFrom) {
  const char* const begin = AText.data();
  const size_t size = AText.size();
  size_t pos = AFrom;
  for (; size - pos >= sizeof(uint64_t); pos += sizeof(uint64_t)) {
    uint64_t word;
    std::memcpy(&word, begin + pos, sizeof word);
    if (word & 0x8080808080808080ULL) break;
  }
  while (pos < size && static_cast<uint8_t>(begin[pos]) < 0x80) ++pos;
  return pos;
}

bool IsAscii(std::string_view AText) { return AsciiRunEnd(AText, 0) == AText.size(); }

}  // namespace

uint32_t Cp1252ToCodePoint(uint8_t AByte) {
  if (AByte >= 0x80 && AByte < 0xA0) return kHigh[AByte - 0x80];
  return AByte;
}

int CodePointToCp1252(uint32_t ACodePoint) {
  if (ACodePoint < 0x80 || (ACodePoint >= 0xA0 && ACodePoint <= 0xFF)) return static_cast<int>(ACodePoint);
  // The other characters of the code page, by code point, found by halving: every text written passes here for each
  // of its characters beyond Latin-1, and most of those (U+FFFD among them) are past the last.
  static constexpr auto kByCodePoint = [] {
    std::array<std::pair<uint16_t, uint8_t>, 32> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = {kHigh[i], static_cast<uint8_t>(0x80 + i)};
    std::sort(table.begin(), table.end());
    return table;
  }();
  if (ACodePoint > kByCodePoint.back().first) return -1;
  const auto* found = std::lower_bound(kByCodePoint.begin(), kByCodePoint.end(), ACodePoint,
                                       [](const std::pair<uint16_t, uint8_t>& AEntry, uint32_t ACode) {
                                         return AEntry.first < ACode;
                                       });
  return found != kByCodePoint.end() && found->first == ACodePoint ? found->second : -1;
}

uint32_t NextCodePoint(std::string_view AText, size_t& APos) {
  const auto b0 = static_cast<uint8_t>(AText[APos]);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++APos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++APos;
    return 0xFFFD;
  }
  if (APos + extra >= AText.size()) {
    ++APos;
    return 0xFFFD;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<uint8_t>(AText[APos + i]);
    if ((b & 0xC0) != 0x80) {
      ++APos;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++APos;
    return 0xFFFD;
  }
  APos += extra + 1;
  return cp;
}

char* PutUtf8(char* AOut, uint32_t ACodePoint) {
  if (ACodePoint < 0x80) {
    *AOut++ = static_cast<char>(ACodePoint);
  } else if (ACodePoint < 0x800) {
    *AOut++ = static_cast<char>(0xC0 | (ACodePoint >> 6));
    *AOut++ = static_cast<char>(0x80 | (ACodePoint & 0x3F));
  } else if (ACodePoint < 0x10000) {
    *AOut++ = static_cast<char>(0xE0 | (ACodePoint >> 12));
    *AOut++ = static_cast<char>(0x80 | ((ACodePoint >> 6) & 0x3F));
    *AOut++ = static_cast<char>(0x80 | (ACodePoint & 0x3F));
  } else {
    *AOut++ = static_cast<char>(0xF0 | (ACodePoint >> 18));
    *AOut++ = static_cast<char>(0x80 | ((ACodePoint >> 12) & 0x3F));
    *AOut++ = static_cast<char>(0x80 | ((ACodePoint >> 6) & 0x3F));
    *AOut++ = static_cast<char>(0x80 | (ACodePoint & 0x3F));
  }
  return AOut;
}

void AppendUtf8(std::string& AText, uint32_t ACodePoint) {
  char bytes[4];
  AText.append(bytes, static_cast<size_t>(PutUtf8(bytes, ACodePoint) - bytes));
}

std::string Cp1252ToUtf8(std::string_view ABytes) {
  // Most stored texts (names, codes) are plain ASCII: one copy.
  if (IsAscii(ABytes)) return std::string(ABytes);
  // Written into room for the longest result (three bytes a character), then cut to what was written.
  std::string result(ABytes.size() * 3, '\0');
  char* const begin = result.data();
  char* out = begin;
  size_t pos = 0;
  while (pos < ABytes.size()) {
    const size_t end = AsciiRunEnd(ABytes, pos);
    std::memcpy(out, ABytes.data() + pos, end - pos);
    out += end - pos;
    if (end == ABytes.size()) break;
    out = PutUtf8(out, Cp1252ToCodePoint(static_cast<uint8_t>(ABytes[end])));
    pos = end + 1;
  }
  result.resize(static_cast<size_t>(out - begin));
  return result;
}

std::string Utf8ToCp1252(std::string_view AText) {
  if (IsAscii(AText)) return std::string(AText);
  std::string result(AText.size(), '\0');  // a character is never shorter in UTF-8
  char* const begin = result.data();
  char* out = begin;
  size_t pos = 0;
  while (pos < AText.size()) {
    const size_t end = AsciiRunEnd(AText, pos);
    std::memcpy(out, AText.data() + pos, end - pos);
    out += end - pos;
    pos = end;
    if (pos == AText.size()) break;
    const int b = CodePointToCp1252(NextCodePoint(AText, pos));
    *out++ = b < 0 ? '?' : static_cast<char>(b);
  }
  result.resize(static_cast<size_t>(out - begin));
  return result;
}
