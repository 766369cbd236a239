#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Windows-1252, the single-byte code page of stored texts. Texts are UTF-8 at every interface and single-byte only
// inside stored values; a character the code page lacks becomes "?". Bytes with no character in Windows-1252
// (81, 8D, 8F, 90, 9D) map to the control characters of the same number, as Windows does, so they survive a round trip.

// The Unicode code point of a Windows-1252 byte.
uint32_t Cp1252ToCodePoint(uint8_t AByte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int CodePointToCp1252(uint32_t ACodePoint);

std::string Cp1252ToUtf8(std::string_view ABytes);
// Invalid UTF-8 sequences become "?" too.
std::string Utf8ToCp1252(std::string_view AText);

// Decodes one UTF-8 sequence at APos (advancing it); an invalid sequence gives U+FFFD and skips one byte.
uint32_t NextCodePoint(std::string_view AText, size_t& APos);
void AppendUtf8(std::string& AText, uint32_t ACodePoint);
// Writes the 1 to 4 bytes of ACodePoint in UTF-8 at AOut; returns the end of what it wrote.
char* PutUtf8(char* AOut, uint32_t ACodePoint);
