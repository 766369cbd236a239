/*
 * Gathers text routines for names, captions, file names, SQL and HTML fragments, and hashing.
 * Routines that index or cut by character first widen UTF-8 to one element per code point with
 * ToChars and return through ToUtf8; those that look only for ASCII characters work on the bytes,
 * since no byte of a multi-byte character is below 0x80. The most involved path is NaturalCompare,
 * which normalises both names, finds the longest digit run and walks them through two
 * TPaddedCursor objects.
 */
#include "common/text/text_utils.h"

#include <algorithm>
#include <cmath>

#include "common/code_page.h"
#include "common/persist/read_error.h"
#include "common/text/date_time_format.h"

namespace {

std::u32string ToChars(std::string_view AText) {
  std::u32string result;
  result.reserve(AText.size());
  size_t pos = 0;
  while (pos < AText.size()) result += static_cast<char32_t>(NextCodePoint(AText, pos));
  return result;
}

std::string ToUtf8(std::u32string_view AChars) {
  std::string result;
  result.reserve(AChars.size());
  for (char32_t c : AChars) AppendUtf8(result, c);
  return result;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

// compare promises only the sign of its result, so it is reduced to -1, 0 or 1.
int CompareCodes(std::u32string_view A, std::u32string_view B) {
  const int c = A.compare(B);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Reads a text as if every run of digits shorter than AWidth had leading zeros in front to make it AWidth long,
// without making that copy: a long run beside many short ones would make it huge.
class TPaddedCursor {
public:
  // The cursor keeps only a view, so the text must outlive it. With width 3 the text "7" starts
  // with FPad 2 and reads as "007".
  TPaddedCursor(std::u32string_view AText, size_t AWidth) : FText(AText), FWidth(AWidth) { FPad = PadBefore(0); }

  bool AtEnd() const { return FPad == 0 && FPos == FText.size(); }
  size_t Pad() const { return FPad; }
  char32_t Current() const { return FPad > 0 ? U'0' : FText[FPos]; }
  // While padding remains, FPos stays on the first digit of the run. The padding is worked out
  // again only after a real character is passed, otherwise the same zeros would come back.
  void Next() {
    if (FPad > 0) {
      --FPad;
    } else {
      ++FPos;
      FPad = PadBefore(FPos);
    }
  }
  // ACount must not exceed Pad(), or the unsigned count wraps round.
  void SkipPad(size_t ACount) { FPad -= ACount; }

private:
  // Gives zeros only at the first digit of a run; inside a run, at another character or at the end
  // the answer is 0.
  size_t PadBefore(size_t APos) const {
    if (APos >= FText.size() || !IsDigit(FText[APos]) || (APos > 0 && IsDigit(FText[APos - 1]))) return 0;
    size_t end = APos;
    while (end < FText.size() && IsDigit(FText[end])) ++end;
    return end - APos < FWidth ? FWidth - (end - APos) : 0;
  }

  std::u32string_view FText;
  size_t FWidth;
  size_t FPos = 0;
  // Virtual zeros still to be read before FText[FPos].
  size_t FPad = 0;
};

// The texts compared by character code as if their digit runs were padded to AWidth.
int ComparePadded(std::u32string_view A, std::u32string_view B, size_t AWidth) {
  TPaddedCursor a(A, AWidth), b(B, AWidth);
  for (;;) {
    if (a.AtEnd() || b.AtEnd()) return a.AtEnd() && b.AtEnd() ? 0 : a.AtEnd() ? -1 : 1;
    // Zeros pending on both sides are equal, so they are dropped in one step. Every later round
    // reads a real character of at least one text, which keeps the work in line with the text
    // lengths however large AWidth is.
    if (a.Pad() > 0 && b.Pad() > 0) {
      const size_t both = std::min(a.Pad(), b.Pad());
      a.SkipPad(both);
      b.SkipPad(both);
      continue;
    }
    if (a.Current() != b.Current()) return a.Current() < b.Current() ? -1 : 1;
    a.Next();
    b.Next();
  }
}

size_t LongestDigitRun(std::u32string_view AText) {
  size_t longest = 0, run = 0;
  for (char32_t c : AText) {
    run = IsDigit(c) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return longest;
}

// The value of a run of decimal digits, false when it is beyond the 32-bit range.
bool DigitValue(std::u32string_view ADigits, int64_t& AValue) {
  int64_t value = 0;
  for (char32_t c : ADigits) {
    value = value * 10 + (c - U'0');
    // Tested after each digit, so value never exceeds ten times the 32-bit limit plus 9 and cannot
    // overflow 64 bits. AValue is left unchanged on failure.
    if (value > INT32_MAX) return false;
  }
  AValue = value;
  return true;
}

}  // namespace

std::string_view TrimBlanksView(std::string_view AText) {
  // Bytes are compared as unsigned, since UTF-8 bytes would otherwise be negative where char is
  // signed and count as blanks. A text of blanks only ends with first equal to last and gives an
  // empty view.
  size_t first = 0, last = AText.size();
  while (first < last && static_cast<unsigned char>(AText[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(AText[last - 1]) <= ' ') --last;
  return AText.substr(first, last - first);
}

std::string TrimBlanks(std::string_view AText) { return std::string(TrimBlanksView(AText)); }

// Built by appending into a new string: replacing in place makes GCC 12 warn falsely in optimised builds
// (-Wrestrict, GCC bug 105329).
std::string ReplaceAll(std::string_view AText, std::string_view AFrom, std::string_view ATo) {
  std::string result;
  size_t done = 0;
  // The search resumes behind each match, so replacing "aa" by "b" in "aaa" gives "ba". An empty
  // AFrom would never move done forward, and the loop would not end.
  for (size_t at = AText.find(AFrom); at != std::string_view::npos; at = AText.find(AFrom, done)) {
    result.append(AText.substr(done, at - done));
    result.append(ATo);
    done = at + AFrom.size();
  }
  result.append(AText.substr(done));
  return result;
}

size_t CharacterCount(std::string_view AText) {
  return static_cast<size_t>(std::count_if(AText.begin(), AText.end(), [](char AByte) {
    return (static_cast<unsigned char>(AByte) & 0xC0) != 0x80;
  }));
}

void PopCharacter(std::string& AText) {
  while (!AText.empty() && (static_cast<unsigned char>(AText.back()) & 0xC0) == 0x80) AText.pop_back();
  // The continuation bytes are gone by now, so this removes the lead byte, or the single byte of
  // an ASCII character.
  if (!AText.empty()) AText.pop_back();
}

std::string StripFolder(std::string_view AText) {
  const size_t cut = AText.find_last_of("\\/");
  return std::string(cut == std::string_view::npos ? AText : AText.substr(cut + 1));
}

std::string StripMonthYearSuffix(std::string_view AFileName) {
  std::u32string name = ToChars(AFileName);
  const size_t dot = name.find_last_of(U'.');
  const size_t folder = name.find_last_of(U"\\/");
  // A dot before the last separator belongs to a folder name and is no extension.
  if (dot != std::u32string::npos && (folder == std::u32string::npos || dot > folder)) name.erase(dot);
  for (int month = 1; month <= 12; ++month) {
    const std::u32string suffix = ToChars(ShortMonthName(month) + "0");
    const size_t at = name.find(suffix);
    // Example: "Plan Jul05.txt" has lost its extension by now, and "Jul0" is found at 5, leaving
    // "Plan " with its blank. Later months search the shortened name.
    if (at != std::u32string::npos) name.erase(at, 99);
  }
  return ToUtf8(name);
}

std::pair<std::string, std::string> SplitInTwoLines(std::string_view AText) {
  const std::u32string text = ToChars(AText);
  std::u32string one = text.substr(0, text.size() / 2);
  std::u32string two = text.substr(text.size() / 2);
  // k is the distance from the middle. Line one is tried first at each distance, so the left side
  // wins a tie.
  for (size_t k = 0; k <= 5; ++k) {
    if (one.size() > k) {
      // Position (length of line one - k), counted from 1.
      const size_t at = one.size() - k - 1;
      const char32_t c = one[at];
      if (c == U' ' || c == U'-' || c == U'/') {
        const size_t keep = c == U' ' ? at : at + 1;
        // Line two must take the tail before line one is cut. "Top-Dressing" starts as "Top-Dr"
        // and "essing"; at k = 2 the "-" is found, "Dr" moves over, and the result is "Top-" and
        // "Dressing".
        two = one.substr(at + 1) + two;
        one.erase(keep);
        return {ToUtf8(one), ToUtf8(two)};
      }
    }
    if (two.size() >= k + 1) {
      const char32_t c = two[k];
      if (c == U' ') {
        one += two.substr(0, k);
        two.erase(0, k + 1);
        return {ToUtf8(one), ToUtf8(two)};
      }
      if (c == U'-' || c == U'/') {
        one += two.substr(0, k + 1);
        two.erase(0, k + 1);
        return {ToUtf8(one), ToUtf8(two)};
      }
    }
  }
  return {std::string(AText), std::string()};
}

int32_t DigitsToInt(std::string_view AText) {
  int64_t value = 0;
  for (char c : AText) {
    // Skipped characters do not end the number: "12-3a4" gives 1234.
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    if (value > INT32_MAX) throw TConvertError("A number in the text is beyond the 32-bit range.");
  }
  return static_cast<int32_t>(value);
}

int NaturalCompare(std::string_view A, std::string_view B) {
  if (A == B) return 0;
  const std::u32string a = ToChars(A), b = ToChars(B);
  std::u32string ca, cb;
  for (char32_t c : a)
    if (c != U' ') ca += Upper(c);
  for (char32_t c : b)
    if (c != U' ') cb += Upper(c);
  // Leading zeros make every run of digits as long as the longest, so that numbers compare by value.
  const size_t width = ca.empty() || cb.empty() ? 0 : std::max(LongestDigitRun(ca), LongestDigitRun(cb));
  const int result = ComparePadded(ca, cb, width);
  // Names equal after normalising are still ordered by their original characters: "Bay 007" comes
  // before "Bay 7".
  return result != 0 ? result : CompareCodes(a, b);
}

std::string CapitaliseWords(std::string_view AText) {
  std::u32string text = ToChars(AText);
  // Returning here also protects text[0] and size() - 1, which would wrap round for an empty text.
  if (text.empty()) return std::string();
  text[0] = Upper(text[0]);
  for (size_t i = text.size() - 1; i >= 1; --i)
    if (text[i - 1] == U' ') text[i] = Upper(text[i]);
  const size_t slash = text.find_last_of(U'\\');
  if (slash != std::u32string::npos && slash + 1 < text.size()) text[slash + 1] = Upper(text[slash + 1]);
  return ToUtf8(text);
}

std::string SQLDateTime(double ADateTime) {
  // Appended piece by piece: "'" + text makes GCC 12 warn falsely in optimised builds (-Wrestrict, GCC bug 105329).
  std::string text = "'";
  // Without am/pm in the pattern the hour is on the 24-hour clock; "nn" is the minute.
  text += FormatDateTime("mm/dd/yyyy hh:nn", ADateTime);
  text += '\'';
  return text;
}

std::string EscapeHTML(std::string_view AText) {
  std::string out;
  out.reserve(AText.size());
  // Each input character is looked at once, so the "&" of an inserted entity is not escaped again.
  // Text that already holds "&lt;" becomes "&amp;lt;".
  for (const char c : AText) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string SQLQuotedString(std::string_view AText) {
  // Quotes are dropped, not doubled: O'Brien becomes 'OBrien', so the result can differ from the
  // stored name.
  std::string result = "'";
  for (char c : AText)
    if (c != '\'' && c != '"') result += c;
  return result + "'";
}

std::string MakeFileSafeName(std::string_view AText, bool AKeepBlanks) {
  static const std::u32string_view kUnsafe = U"<>:\"/\\|?*";
  std::u32string result;
  for (char32_t c : ToChars(AText)) {
    if (kUnsafe.find(c) != std::u32string_view::npos) continue;
    if (c < 0x20 || c == 0x7F) continue;
    if (c == U' ' && !AKeepBlanks) continue;
    result += c;
  }
  // Tested after the filtering, because removal can create these names: "./." becomes "..". A text
  // with nothing left gives an empty result.
  if (result == U"." || result == U"..") return "_";
  return ToUtf8(result);
}

std::string IncYearsInText(std::string_view AText, int AFirstYear, int ALastYear) {
  const std::u32string text = ToChars(AText);
  std::u32string result;
  size_t i = 0;
  while (i < text.size()) {
    const bool digits = IsDigit(text[i]);
    // Runs alternate between digits and other characters, so each number is seen whole.
    size_t j = i + 1;
    while (j < text.size() && IsDigit(text[j]) == digits) ++j;
    const std::u32string_view run = std::u32string_view(text).substr(i, j - i);
    int64_t v = 0;
    if (digits && DigitValue(run, v)) {
      // With 2019 to 2021, "2020" becomes 2021 by the first test, and 2021 is outside 19 to 21 for
      // the second. "20" fails the first test and becomes 21 by the second.
      if (AFirstYear <= v && v <= ALastYear) ++v;
      if (AFirstYear % 100 <= v && v <= ALastYear % 100) ++v;
      for (char c : std::to_string(v)) result += static_cast<char32_t>(c);
    } else {
      result.append(run);
    }
    i = j;
  }
  return ToUtf8(result);
}

uint32_t MurmurHash2(std::string_view AText, uint32_t ASeed) {
  // The hash covers the converted bytes, so length and blocks count Windows-1252 bytes; hashing
  // the UTF-8 form would change the result for accented letters.
  const std::string bytes = Utf8ToCp1252(AText);
  constexpr uint32_t m = 0x5BD1E995;
  constexpr int r = 24;
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  size_t len = bytes.size();
  uint32_t h = ASeed ^ static_cast<uint32_t>(len);
  while (len >= 4) {
    // Assembling the block byte by byte, lowest first, gives the same hash on machines of either
    // byte order. The casts come before the shifts so that a high top byte does not go through a
    // signed int.
    uint32_t k = static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                 static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
    k *= m;
    k ^= k >> r;
    k *= m;
    h *= m;
    h ^= k;
    data += 4;
    len -= 4;
  }
  // The one to three bytes left over are folded in by falling through the cases, and the
  // multiplication at the end runs once for them all.
  switch (len) {
    case 3:
      h ^= static_cast<uint32_t>(data[2]) << 16;
      [[fallthrough]];
    case 2:
      h ^= static_cast<uint32_t>(data[1]) << 8;
      [[fallthrough]];
    case 1:
      h ^= data[0];
      h *= m;
      break;
    default:
      break;
  }
  h ^= h >> 13;
  h *= m;
  h ^= h >> 15;
  return h;
}
