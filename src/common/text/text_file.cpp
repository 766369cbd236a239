/*
 * Loads a whole file into memory, converts its bytes to UTF-8 and, if asked, cuts the text into
 * lines. The steps run in that order because line ends can be searched as single bytes only once
 * UTF-16 has been converted. DecodeText picks the converter from the byte-order mark and drops the
 * mark; the file readers add only the reading and its errors.
 */
#include "common/text/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/code_page.h"
#include "common/persist/read_error.h"

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

std::string ValidUtf8(std::string_view AText) {
  std::string text;
  text.reserve(AText.size());
  size_t pos = 0;
  while (pos < AText.size()) {
    // Plain ASCII runs are copied as they stand; only other bytes need decoding.
    const size_t start = pos;
    while (pos < AText.size() && static_cast<uint8_t>(AText[pos]) < 0x80) ++pos;
    text.append(AText.substr(start, pos - start));
    // The loop relies on NextCodePoint moving pos past what it decoded.
    if (pos < AText.size()) AppendUtf8(text, NextCodePoint(AText, pos));
  }
  return text;
}

std::string Utf16ToUtf8(std::string_view ABytes, bool ABigEndian) {
  // Written into room for the longest result (three bytes a unit, a pair's four bytes from two units), then cut.
  std::string text(ABytes.size() / 2 * 3 + 3, '\0');
  char* const begin = text.data();
  char* out = begin;
  auto unit = [&](size_t APos) -> uint32_t {
    const auto a = static_cast<uint8_t>(ABytes[APos]);
    const auto b = static_cast<uint8_t>(ABytes[APos + 1]);
    return ABigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  size_t pos = 0;
  // Rounded down to an even length so that unit() never reads past the last byte; an odd byte left
  // over is handled after the loop.
  const size_t end = ABytes.size() & ~size_t{1};
  while (pos < end) {
    uint32_t code = unit(pos);
    pos += 2;
    if (code < 0x80) {
      *out++ = static_cast<char>(code);
      continue;
    }
    if (code >= 0xD800 && code < 0xDC00) {
      if (pos < end && unit(pos) >= 0xDC00 && unit(pos) < 0xE000) {
        // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. In the other branch pos
        // stays put, so the unit after a lone high surrogate is still decoded by itself.
        code = 0x10000 + ((code - 0xD800) << 10) + (unit(pos) - 0xDC00);
        pos += 2;
      } else {
        code = kReplacement;
      }
    } else if (code >= 0xDC00 && code < 0xE000) {
      code = kReplacement;
    }
    out = PutUtf8(out, code);
  }
  if (end < ABytes.size()) out = PutUtf8(out, kReplacement);
  text.resize(static_cast<size_t>(out - begin));
  return text;
}

// The line ends are found with memchr, which looks at many bytes at a time: a text is mostly long runs between them.
std::vector<std::string> SplitLines(std::string_view AText) {
  std::vector<std::string> lines;
  const char* const begin = AText.data();
  const size_t size = AText.size();
  auto next = [&](char AEnd, size_t AFrom) {
    const void* found = AFrom < size ? std::memchr(begin + AFrom, AEnd, size - AFrom) : nullptr;
    return found ? static_cast<size_t>(static_cast<const char*>(found) - begin) : size;
  };
  // Both hold the next such byte at or after start, or size when there is none. Each is searched
  // again only once start has passed it, so a text without CR is scanned for CR just once.
  size_t cr = next('\r', 0), lf = next('\n', 0);
  size_t start = 0;
  while (start < size) {
    const size_t end = std::min(cr, lf);
    if (end == size) break;
    lines.emplace_back(AText.substr(start, end - start));
    // CR LF counts as one end. For a CR in the last byte, lf is size and the step is also 2: "a\r"
    // leaves start at 3 with size 2, which next() and the loop test both allow.
    start = end + ((end == cr && end + 1 == lf) ? 2 : 1);
    if (cr < start) cr = next('\r', start);
    if (lf < start) lf = next('\n', start);
  }
  if (start < size) lines.emplace_back(AText.substr(start));
  return lines;
}

// The bytes of the whole file. Raises TReadError naming the file when it cannot be opened or read, or is a folder.
std::string ReadFileBytes(const std::string& AFileName) {
  const int fd = ::open(AFileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw TReadError(AFileName, "The file could not be opened.");
  struct stat status {};
  // A folder can be opened read-only, so it is detected here. If fstat fails, the zeroed status is
  // not a folder and the general message is used.
  if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    ::close(fd);
    if (S_ISDIR(status.st_mode)) throw TReadError(AFileName, "The path is a folder, not a file.");
    throw TReadError(AFileName, "The file could not be read.");
  }
  std::string bytes;
  // The size is only a hint for the allocation; reading goes on until read returns 0, so a file
  // that grows meanwhile or a pipe is read to its end.
  if (S_ISREG(status.st_mode)) bytes.reserve(static_cast<size_t>(status.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the call before any data came, so it is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      throw TReadError(AFileName, "The file could not be read.");
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

}  // namespace

std::string DecodeText(std::string_view ABytes) {
  if (ABytes.starts_with("\xEF\xBB\xBF")) return ValidUtf8(ABytes.substr(3));
  if (ABytes.starts_with("\xFF\xFE")) return Utf16ToUtf8(ABytes.substr(2), false);
  if (ABytes.starts_with("\xFE\xFF")) return Utf16ToUtf8(ABytes.substr(2), true);
  return Cp1252ToUtf8(ABytes);
}

// SplitLines views the temporary text, which lives until the call returns; each line is copied
// into its own string.
std::vector<std::string> DecodeTextLines(std::string_view ABytes) { return SplitLines(DecodeText(ABytes)); }

std::vector<std::string> ReadTextFileLines(const std::string& AFileName) {
  return DecodeTextLines(ReadFileBytes(AFileName));
}

std::string ReadTextFile(const std::string& AFileName) { return DecodeText(ReadFileBytes(AFileName)); }
