#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// Plain routines on texts shared by many parts of the program. Texts are UTF-8; positions and lengths count
// characters, not bytes. None keeps state.

// The text without the spaces and control characters (every byte up to 32) at either end.
std::string TrimBlanks(std::string_view AText);
// The same part of AText, without a copy.
std::string_view TrimBlanksView(std::string_view AText);

// AText with every AFrom (not empty) replaced by ATo, from the left; a replacement is not searched again.
std::string ReplaceAll(std::string_view AText, std::string_view AFrom, std::string_view ATo);

// The characters of a UTF-8 text: its bytes less the continuation bytes.
size_t CharacterCount(std::string_view AText);

// Removes the last character (all of its bytes) of a UTF-8 text; an empty text stays empty.
void PopCharacter(std::string& AText);

// The file name without its folders: what follows the last "\" or "/" (farm files from Windows carry "\" paths).
std::string StripFolder(std::string_view AText);

// The file name without its extension and without a month-and-year ending such as "Jul05": for each month in turn,
// from the first occurrence of its short English name followed by "0", at most 99 characters are deleted.
std::string StripMonthYearSuffix(std::string_view AFileName);

// A caption split near its middle at a blank (dropped), "-" or "/" (kept at the end of line one), looking up to five
// characters either side of the middle; with no such character there, line one is the whole text and line two empty.
std::pair<std::string, std::string> SplitInTwoLines(std::string_view AText);

// The decimal value of the digits 0-9 in the text, in order, other characters skipped; 0 when there are none.
// Raises TConvertError when the value is beyond the 32-bit range.
int32_t DigitsToInt(std::string_view AText);

// -1, 0 or 1 ordering names so that numbers sort by value ("Paddock 2" before "paddock 10"): letters a-z count as
// capitals and blanks are ignored; equal that way, the texts themselves decide by character code.
int NaturalCompare(std::string_view A, std::string_view B);

// The first character, every character after a blank and the one after the last "\" in upper case (a-z only).
std::string CapitaliseWords(std::string_view AText);

// 'mm/dd/yyyy hh:nn' (24-hour clock), quotes included.
std::string SQLDateTime(double ADateTime);

// Text for HTML: the characters that would change the markup (& < > and ") written as entities, so the result stands
// as element text or inside a double-quoted attribute.
std::string EscapeHTML(std::string_view AText);

// The text without single or double quotes, between single quotes.
std::string SQLQuotedString(std::string_view AText);

// The text without the characters file names cannot hold (< > : " / \ | ? * and control characters) and, unless
// AKeepBlanks, without blanks. A result "." or ".." (names of folders, not files) becomes "_".
std::string MakeFileSafeName(std::string_view AText, bool AKeepBlanks);

// Every number in the text from AFirstYear to ALastYear, or from their last two digits to theirs, moved one year on
// ("Plan 20/21" with 2019-2021 gives "Plan 21/22"); a number is written back without leading zeros. A run of digits
// too long for 32 bits cannot be a year and stays as it is.
std::string IncYearsInText(std::string_view AText, int AFirstYear, int ALastYear);

// The 32-bit MurmurHash2 of the text's Windows-1252 bytes (characters the code page lacks count as "?").
uint32_t MurmurHash2(std::string_view AText, uint32_t ASeed);
