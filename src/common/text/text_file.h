#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text files written by other programs, read as UTF-8 lines. A byte-order mark selects the encoding (UTF-8, UTF-16 LE
// or UTF-16 BE); without one the bytes are Windows-1252. Lines end with CR LF, LF or CR; a line end after the last
// line adds no empty line. Sequences that do not decode (a lone surrogate, a stray UTF-8 byte, the odd last byte of
// UTF-16 text) become U+FFFD.

// The lines of the bytes of a whole file.
std::vector<std::string> DecodeTextLines(std::string_view ABytes);
// The text of the bytes of a whole file, line ends and all, for a reader that looks at only some of its lines.
std::string DecodeText(std::string_view ABytes);

// The lines of the file. Raises TReadError naming the file when it cannot be opened or read, or is a folder; an empty
// file has no lines.
std::vector<std::string> ReadTextFileLines(const std::string& AFileName);
// The text of the file, as DecodeText gives it; raises TReadError as ReadTextFileLines does.
std::string ReadTextFile(const std::string& AFileName);
