// Text files of other programs read as UTF-8 lines: byte-order marks, the code page, line ends and read errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/persist/read_error.h"
#include "common/text/text_file.h"
#include "support/fake_folders.h"
#include "support/text_files.h"

// A byte-order mark selects UTF-8 or UTF-16; without one the bytes are taken as Windows-1252. CR
// LF counts as one line end, while CR or LF alone also ends a line.
TEST(TextFile, EncodingsAndLineEnds) {
  using TLines = std::vector<std::string>;
  const struct {
    const char* name;
    // Rows with zero bytes pass an explicit length, since a plain literal would stop at the first
    // zero. The UTF-8 mark is a separate literal because a following "a" would otherwise be read
    // as part of the hex escape.
    std::string bytes;
    // A final line end adds no empty line. The pair D83D DE00 joins into U+1F600, while a lone
    // surrogate or a leftover odd byte becomes U+FFFD.
    TLines want;
  } kCases[] = {
      {"Windows-1252, CR LF", "Caf\xE9\r\n\x80 2\r\n", {"Café", "€ 2"}},
      {"UTF-8 with its mark, LF, no end", "\xEF\xBB\xBF" "a\nb", {"a", "b"}},
      {"CR alone, an empty line kept", "a\r\rb\r", {"a", "", "b"}},
      {"LF then CR: two line ends", "a\n\rb\r\n\r\nc", {"a", "", "b", "", "c"}},
      {"Windows-1252 past the first eight bytes", "0123456789\xE9", {"0123456789é"}},
      {"UTF-16 LE", std::string("\xFF\xFE" "a\0\r\0\n\0\xE9\0", 10), {"a", "é"}},
      {"UTF-16 BE with a pair", std::string("\xFE\xFF\xD8\x3D\xDE\x00\0\n", 8), {"\U0001F600"}},
      {"UTF-16, a lone surrogate and an odd byte", std::string("\xFF\xFE\x00\xD8x", 5), {"\uFFFD\uFFFD"}},
      {"a stray byte in UTF-8", "\xEF\xBB\xBF" "a\xFF", {"a\uFFFD"}},
      {"empty", "", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeTextLines(c.bytes), c.want);
  }
}

TEST(TextFile, ReadErrorsNameTheFile) {
  TFakeFolders folders;
  const std::string path = folders.Temp() + "/lines.txt";
  WriteText(path, "one\r\ntwo");
  EXPECT_EQ(ReadTextFileLines(path), (std::vector<std::string>{"one", "two"}));
  const struct {
    std::string path;
    const char* message;
  } kErrors[] = {{folders.Temp() + "/missing.txt", "The file could not be opened."},
                 {folders.Temp(), "The path is a folder, not a file."}};
  for (const auto& e : kErrors) {
    try {
      ReadTextFileLines(e.path);
      // Reached only when the read returns instead of throwing.
      ADD_FAILURE() << e.path;
    } catch (const TReadError& error) {
      EXPECT_EQ(error.Message(), e.message);
      EXPECT_EQ(error.FileName(), e.path);
    }
  }
}
